#include "BetListModel.h"
#include "CompositeCombiner.h"
#include "CompositeMarking.h"
#include "LongLoop.h"
#include "Random.h"
#include "RowPickDialog.h"

void CompositeCombiner::RunMatrixPass(const QString &keep, const QString &build)
{
    if (m_building || !m_matrices)
        return;
    names().setChecked(keep, true);
    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    struct Restore {
        bool &flag;
        bool was;
        ~Restore() { flag = was; }
    } restore{SkipCountQuestion, SkipCountQuestion};
    // Each line's pick, draw and build would recolour the pad and redo the window's work.
    const ViewDeferral deferral(this);
    BetListModel &list = matrices();
    const int lines = list.count();
    for (int i = 0; i < lines && i < list.count(); ++i) {
        list.setItemIndex(i);
        Listbox_matrizesClick();
        btnSortearGruposClick();
        SkipCountQuestion = true;
        BuildCancelled = false;   // a refused build leaves it as it was
        names().press(build);
        // "Parar" ends the whole run; the lines built before stay.
        if (BuildCancelled || loop.closeRequested())
            break;
    }
}

void CompositeCombiner::PickQuadras(RowPickDialog *d, bool perQuadra, const std::vector<std::vector<int>> &quadras)
{
    if (m_building || !d)
        return;
    d->perRow->setVisible(perQuadra);
    d->equal->setVisible(!perQuadra);
    for (int q = 2; q <= int(quadras.size()); ++q)
        if (Controls::SpinEdit *s = d->rowSpin(q))
            s->setVisible(perQuadra);
    btnDesmarcarTodasClick();
    // Closed by its close box, the dialog answered nothing (its counts may be an earlier answer's).
    if (d->exec() != QDialog::Accepted)
        return;
    // Distinct places from an urn, one reseed for the click.
    Random::OneReseedScope once;
    for (int q = 1; q <= int(quadras.size()); ++q) {
        const int chosen = d->RowCount(q);
        const int k = perQuadra ? chosen : (chosen > 0 ? d->CommonCount() : 0);
        for (int n : Groups::PickDistinct(quadras[size_t(q - 1)], k))
            SetNumberState(n, Groups::CombinerPad::Pool);
    }
}
