// Filtering the bet table by points and marking, keeping or dropping bets.
#include "CheckWorkbench.h"
#include "WorkbenchParts.h"
#include "FixedRowGridView.h"
#include "TFMostrarMarcadas.h"
#include "BetListModel.h"
#include "CheckEngines.h"
#include "DialogService.h"
#include "MemoryTableModel.h"
#include "TFFiltroApostas.h"
#include "Random.h"
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <algorithm>
#include <bit>

using namespace WorkbenchParts;

namespace {

// m draws among rows 1..n, each taking the k-th row still left (k from the process
// generator), as taking rows out of a list one by one does; the rows drawn, ascending.
// The rows left are a bit set. The k-th is found through counts of rows left: per word
// of 64 rows, and above that per 8 counts of the level below, so each level is a
// branch-free pass over 8 counts (3 levels for 100,000 rows, 6 for the whole Lotofácil
// space); then through the word's byte counts.
std::vector<int> drawRows(int n, int m)
{
    const int words = (n + 63) / 64;
    const int size = (words + 7) / 8 * 8;
    std::vector<quint64> left(size_t(size), 0);
    std::fill(left.begin(), left.begin() + words, ~quint64(0));
    if (n % 64)
        left[size_t(words - 1)] = (quint64(1) << (n % 64)) - 1;
    std::vector<std::vector<int>> levels;
    levels.emplace_back(size_t(size), 0);
    for (int w = 0; w < words; ++w)
        levels[0][size_t(w)] = std::popcount(left[size_t(w)]);
    while (levels.back().size() > 8) {
        const std::vector<int> &below = levels.back();
        std::vector<int> up((below.size() / 8 + 7) / 8 * 8, 0);
        for (size_t i = 0; i < below.size(); ++i)
            up[i / 8] += below[i];
        levels.push_back(std::move(up));
    }
    const int top = int(levels.size()) - 1;
    constexpr quint64 ones = 0x0101010101010101ULL;
    quint32 seed = Random::seed();
    for (int drawn = 0, rows = n; drawn < m; ++drawn, --rows) {
        seed = Random::next(seed);
        int k = Random::scale(seed, rows) + 1;   // the k-th row left
        int node = 0;
        for (int l = top; l >= 0; --l) {
            const int *counts = levels[size_t(l)].data() + node * 8;
            int child = 0, before = 0, sum = 0;
            for (int j = 0; j < 7; ++j) {
                sum += counts[j];
                const int past = -int(sum < k);   // all ones or none: no branch to mispredict
                child -= past;
                before += counts[j] & past;
            }
            k -= before;
            node = node * 8 + child;
        }
        // The bytes' counts of rows left and their running sums (each at most 64).
        const quint64 w = left[size_t(node)];
        quint64 c = w - ((w >> 1) & 0x5555555555555555ULL);
        c = (c & 0x3333333333333333ULL) + ((c >> 2) & 0x3333333333333333ULL);
        c = (c + (c >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
        const quint64 sums = c * ones;
        // Bytes whose running sum is below k come before the k-th row's byte.
        const quint64 earlier = ((quint64(k - 1) * ones | 0x8080808080808080ULL) - sums) & 0x8080808080808080ULL;
        const int byte = int(((earlier >> 7) * ones) >> 56);
        const int skipped = byte ? int((sums >> (8 * (byte - 1))) & 0xFF) : 0;
        quint64 bits = (w >> (8 * byte)) & 0xFF;
        for (int r = k - skipped; r > 1; --r)
            bits &= bits - 1;
        left[size_t(node)] &= ~(quint64(1) << (8 * byte + std::countr_zero(bits)));
        for (int l = 0, i = node; l <= top; ++l, i /= 8)
            --levels[size_t(l)][size_t(i)];
    }
    Random::setSeed(seed);
    std::vector<int> picks;
    picks.reserve(size_t(m));
    for (int x = 0; x < words; ++x) {
        quint64 taken = ~left[size_t(x)];
        if (x == words - 1 && n % 64)
            taken &= (quint64(1) << (n % 64)) - 1;
        for (; taken; taken &= taken - 1)
            picks.push_back(x * 64 + std::countr_zero(taken) + 1);
    }
    return picks;
}

} // namespace

int CheckWorkbench::lineOfRow(int nr) const
{
    const int row = nr - 1;
    if (row < 0)
        return -1;
    if (m_rowLines.empty())
        return row < m_bets->count() ? row : -1;
    return size_t(row) < m_rowLines.size() ? m_rowLines[size_t(row)] : -1;
}

void CheckWorkbench::updateFilterButtons()
{
    GameCheckEngine *e = engine();
    const bool open = e && e->cdsAposta.isOpen();
    const bool on = open && (e->cdsAposta.isFiltered() || (e->BetCount() > 0 && lboxSorteados->count() > 0));
    for (QPushButton *b : {btnFiltrarApostas, btnSalvarFiltradas, btnFixarFiltradas, btnRecarregarOriginais})
        b->setEnabled(on);
}

// The bet table shows TOTAL and the bets whose points the filter text names.
void CheckWorkbench::applyFilter()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    if (m_filterText.isEmpty()) {
        e->cdsAposta.setFiltered(false);
        return;
    }
    const QSet<int> kept = pointsOfFilter(m_filterText);
    e->cdsAposta.setFilter([kept](const Row &r) {
        return r.isNull(1) ? r.string(0) == QLatin1String("TOTAL") : kept.contains(int(r.integer(1)));
    });
    e->cdsAposta.setFiltered(true);
}

void CheckWorkbench::rebuildTable()
{
    if (m_rowLines.empty()) {
        rebuildFromList();
    } else {
        QStringList lines;
        lines.reserve(qsizetype(m_rowLines.size()));
        for (int l : m_rowLines)
            lines << m_bets->text(l);
        RebuildBetTable(lines);
    }
    applyFilter();
}

void CheckWorkbench::btnFiltrarApostasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || !FFiltroApostas)
        return;
    QString text;
    FFiltroApostas->AskPointsFilter(m_game->drawnPerContest, text);
    m_filterText = text;
    applyFilter();
    showBetCount();
    CountColumnHits();
    updateFilterButtons();
}

namespace {
// The numbers of the rows the table shows, but TOTAL, one blank apart.
QStringList shownLines(const MemoryTable &t)
{
    QStringList out;
    const int rows = t.recordCount();
    for (int r = 0; r < rows; ++r) {
        const Row row = t.rowAt(r);
        if (row.string(0) == QLatin1String("TOTAL"))
            continue;
        QStringList numbers;
        for (int f = 2; f < t.fieldCount(); ++f) {
            const QString v = row.string(f);
            if (!v.isEmpty())
                numbers << v;
        }
        out << numbers.join(QLatin1Char(' ')).trimmed();
    }
    return out;
}
} // namespace

void CheckWorkbench::btnSalvarFiltradasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() == 0) {
        Dialogs::messageDlg(QStringLiteral("Você precisa ter jogos para salvar"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    saveLinesAs(shownLines(e->cdsAposta), QStringLiteral(" já existe. Deseja sobregravar."));
}

void CheckWorkbench::btnFixarFiltradasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() < 2)
        return;
    std::vector<int> subset;
    const MemoryTable &t = e->cdsAposta;
    for (int r = 0; r < t.recordCount(); ++r) {
        const Row row = t.rowAt(r);
        if (row.string(0) == QLatin1String("TOTAL"))
            continue;
        const int line = lineOfRow(row.string(0).toInt());
        if (line >= 0)
            subset.push_back(line);
    }
    m_filterText.clear();
    e->cdsAposta.setFiltered(false);
    m_rowLines = std::move(subset);
    rebuildTable();
    CountColumnHits();
}

void CheckWorkbench::btnRecarregarOriginaisClick()
{
    m_filterText.clear();
    m_rowLines.clear();
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    rebuildTable();
    RecheckBets();
}

void CheckWorkbench::btnMarcarLinhasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    const int n = e->BetCount();
    const int m = spinMarcarLinhas->value();
    if (n < m) {
        Dialogs::messageDlg(QStringLiteral("Nr. de apostas a marcar maior que quantidade de apostas,"),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    int firstShown = 0;
    const std::vector<char> shownBefore = shownMarks(firstShown);
    const QScopedValueRollback byRow(m_marksRepaintedByRow, true);
    m_bets->clearSelection();
    const std::vector<int> picks = drawRows(n, m);
    {
        BetListModel::Batch batch(*m_bets);
        // Only the marked table changes: the bet grid keeps its rows and is repainted
        // below, not reset. The marked-bets window's grid follows the table once, when
        // the hold ends, not also for its emptying.
        MemoryTable::UpdateHold hold(e->cdsMarcadas);
        e->cdsMarcadas.emptyTable();
        e->MarkBetsWithTotal(picks);
        // Rows read from the bets have nr = their bet's place + 1.
        const bool byPlace = e->MarkedFollowBets();
        for (int row : picks) {
            const Row r = e->cdsAposta.rowAt(row - 1);
            const int line = lineOfRow(byPlace ? int(r.id()) + 1 : r.string(0).toInt());
            if (line >= 0)
                m_bets->setSelected(line, true);
        }
    }
    if (FMostrarMarcadas)
        FMostrarMarcadas->ShowMarkedBets(m_checked.join(QLatin1Char(' ')), e->cdsMarcadas,
                                         [e](const QSet<QString> &drawn) { return e->WriteMarkedTotals(drawn); });
    repaintChangedMarks(firstShown, shownBefore);
}

std::vector<char> CheckWorkbench::shownMarks(int &firstRow) const
{
    std::vector<char> marks;
    const QAbstractItemModel *grid = dbgApostas->model();
    firstRow = dbgApostas->verticalScrollBar()->value();   // the grid scrolls a row at a time
    if (!grid)
        return marks;
    const int last = std::min(grid->rowCount() - 1, firstRow + dbgApostas->viewport()->height() / dbgApostas->rowHeight());
    for (int r = firstRow; r <= last; ++r) {
        const int line = lineOfRow(grid->index(r, 0).data().toInt());
        marks.push_back(line >= 0 && line < m_bets->count() && m_bets->isSelected(line));
    }
    return marks;
}

void CheckWorkbench::repaintChangedMarks(int firstRow, const std::vector<char> &before)
{
    int first = 0;
    const std::vector<char> after = shownMarks(first);
    if (first != firstRow || after.size() != before.size()) {
        dbgApostas->viewport()->update();
        return;
    }
    // A mark recolours its row only: the rows whose mark stayed are not painted again.
    QRegion changed;
    const int width = dbgApostas->viewport()->width();
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed += QRect(0, int(i) * dbgApostas->rowHeight(), width, dbgApostas->rowHeight());
    if (!changed.isEmpty())
        dbgApostas->viewport()->update(changed);
}

void CheckWorkbench::btnDesmarcarTodasClick()
{
    m_bets->clearSelection();
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // The spin is an edit that takes any value from code; its bounds apply to the player.
    spinMarcarLinhas->setMinimum(0);
    spinMarcarLinhas->setValue(0);
    if (GameCheckEngine *e = engine(); e && e->cdsMarcadas.isOpen())
        e->cdsMarcadas.emptyTable();
    if (FMostrarMarcadas)
        FMostrarMarcadas->hide();
    dbgApostas->viewport()->update();
}

void CheckWorkbench::btnExcluirMarcadosOuNaoClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() < 2)
        return;
    const int choice = saveChoice();
    if (choice != 0) {
        // The chosen lines go from the whole list, closed up in place; the table is built
        // again from what remains (a fixed subset stays fixed, a filter stays set).
        const int lines = m_bets->count();
        std::vector<bool> drop(static_cast<size_t>(lines));
        for (int i = 0; i < lines; ++i) {
            const bool marked = m_bets->isSelected(i);
            drop[size_t(i)] = (choice == 1 && marked) || (choice == 2 && !marked);
        }
        // A table of the whole list as loaded knows the kept bets already: the table of
        // what remains is made from them, the lines are not read again.
        BetMasks keptMasks;
        if (m_rowLines.empty() && e->BetCount() == lines)
            keptMasks = e->MasksOfBets(drop);
        std::vector<int> subset;
        if (!m_rowLines.empty()) {
            std::vector<int> newIndex(size_t(lines), -1);
            for (int i = 0, kept = 0; i < lines; ++i)
                if (!drop[size_t(i)])
                    newIndex[size_t(i)] = kept++;
            for (int l : m_rowLines)
                if (newIndex[size_t(l)] >= 0)
                    subset.push_back(newIndex[size_t(l)]);
        }
        const bool wasFixed = !m_rowLines.empty();
        m_bets->removeRows(drop);
        m_bets->clearSelection();
        m_bets->setItemIndex(-1);
        m_listMasks = std::move(keptMasks);
        m_rowLines = std::move(subset);
        if (m_bets->isEmpty() || (wasFixed && m_rowLines.empty())) {
            if (m_bets->isEmpty()) {
                ResetWorkbench();
                showBetCount();
                return;
            }
        }
        if (wasFixed && m_rowLines.empty()) {
            // Nothing of the subset is left: the table shows the whole list again.
            m_filterText.clear();
        }
        rebuildTable();
        if (lboxSorteados->count() > 0)
            checkText(drawnNumbers().join(QLatin1Char(' ')));
    } else {
        m_bets->clearSelection();
    }
    if (e->cdsMarcadas.isOpen())
        e->cdsMarcadas.emptyTable();
    showBetCount();
    dbgApostas->viewport()->update();
}
