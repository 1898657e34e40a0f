/*
 * Opens a dialog to choose quadras, then puts numbers drawn from each chosen one in the pad's
 * pool. The pad is unmarked before the dialog opens, so cancelling leaves it unmarked.
 */
#include "QuadraPick.h"
#include "CompositeCombiner.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "TSorteio.h"

namespace Groups {

void PickQuadras(CompositeCombiner &w, RowPickDialog &d, bool perRow, int lastSpin,
                 const std::function<std::array<int, 4>(int)> &quadra, const std::function<int(int)> &equalCount)
{
    d.perRow->setVisible(perRow);
    d.equal->setVisible(!perRow);
    for (int q = 2; q <= lastSpin; ++q)
        if (Controls::SpinEdit *s = d.rowSpin(q))
            s->setVisible(perRow);
    w.btnDesmarcarTodasClick();
    if (d.exec() != QDialog::Accepted)
        return;
    Random::OneReseedScope once;
    for (int q = 1; q <= d.config().rows; ++q) {
        const int chosen = d.RowCount(q);
        if (chosen <= 0)
            continue;
        // A count of 6 is cut to 4, the places a quadra has.
        const int k = qMin(perRow ? chosen : equalCount(q), 4);
        if (k <= 0)
            continue;
        // With TenColumnQuadra, quadra 7 gives 23, 24, 33 and 34; a draw of 3 from the urn then
        // marks 33.
        const std::array<int, 4> numbers = quadra(q);
        TSorteio urn(1, 4);
        for (int i = 0; i < k; ++i)
            w.pad().SetNumberState(numbers[size_t(urn.DrawNumber() - 1)], CombinerPad::Pool);
    }
    w.syncGrids();
}

} // namespace Groups
