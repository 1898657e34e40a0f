// Bets handed over from outside: the receiver's text or bytes, the ranking window's lines.
#include "CheckWorkbench.h"
#include "WorkbenchParts.h"
#include "BetListModel.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "GameCheckEngine.h"
#include "ListAhead.h"
#include "LineText.h"
#include "MemoryTableModel.h"
#include "TControlColunas.h"
#include <QCheckBox>
#include <QPushButton>

using namespace WorkbenchParts;

void CheckWorkbench::LoadCheckedLines(CompactLines lines, BetMasks masks)
{
    LoadCheckedLines(ListAhead(nullptr, std::move(lines), std::move(masks)));
}

void CheckWorkbench::LoadCheckedLines(ListAhead &&ahead, Contests contests)
{
    const HourglassScope hourglass;
    ResetWorkbench(contests);   // settles a rebuild under way
    ListAhead::Ready ready = ahead.take();
    m_bets->setLines(std::move(ready.lines));
    pnlMarcarApostas->setEnabled(true);
    btnConferirTeste->setEnabled(true);
    GameCheckEngine *e = engine();
    if (ready.table.prepared && e) {
        ++m_rebuilds;   // a rebuild still reading the old list drops its table
        e->LoadPrepared(std::move(ready.table.prepared));
        afterTableLoaded(ready.table.pool);
        return;
    }
    m_listMasks = std::move(ready.masks);
    // A long list is read for the table while the window paints; a short one is quick.
    rebuildFromList();
}

void CheckWorkbench::setBetLines(const QStringList &lines, bool append)
{
    CompactLines compact;
    qsizetype bytes = 0;
    for (const QString &l : lines)
        bytes += l.size();
    compact.reserve(lines.size(), bytes);
    for (const QString &l : lines)
        compact.append(QStringView(l));
    setBetLines(std::move(compact), append);
}

void CheckWorkbench::setBetLines(CompactLines lines, bool append)
{
    settleRebuild();
    if (append)
        m_bets->appendLines(lines);
    else
        m_bets->setLines(std::move(lines));
}

void CheckWorkbench::TakeBetLines(CompactLines lines, const TControlColunas &mask)
{
    m_mask->CopyFrom(mask);
    setBetLines(std::move(lines), chkNaoApagarJogos->isChecked());
    showWholeList();
}

void CheckWorkbench::showWholeList()
{
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    m_filterText.clear();
    m_rowLines.clear();
    pnlMarcarApostas->setEnabled(!m_bets->isEmpty());
    btnConferirTeste->setEnabled(!m_bets->isEmpty());
    rebuildFromList();
}
