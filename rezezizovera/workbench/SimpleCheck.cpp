// The simple check: the bet table and its grids, one draw against the bets, the
// number panel and the draw statistics.
#include "CheckWorkbench.h"
#include "WorkbenchParts.h"
#include "FixedRowGridView.h"
#include "TFMostrarMarcadas.h"
#include "ParallelRanges.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "CheckEngines.h"
#include "ListAhead.h"
#include "WholeLists.h"
#include "DialogService.h"
#include "MemoryTableModel.h"
#include "TControlColunas.h"
#include "TFuncoes.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <algorithm>
#include <array>

using namespace WorkbenchParts;

namespace {

// Lists from this many lines are read for the bet table on another thread.
constexpr qsizetype kBackgroundLines = qsizetype(1) << 17;

// A number's column in the bet grid, as the window was drawn.
constexpr int kNumberColumn = 28;

} // namespace

void CheckWorkbench::RebuildBetTable(const QStringList &lines)
{
    if (GameCheckEngine *e = engine()) {
        try {
            e->LoadBets(lines);
        } catch (const CheckEngineError &err) {
            Dialogs::errorBox(err.message());
        }
    }
    afterTableLoaded(m_bets->isEmpty() ? QString() : poolOfLines(m_bets->lines()));
}

void readListTable(const GameCheckEngine *engine, const CompactLines &lines, BetMasks &masks, ListTable &table)
{
    if (!masks.made() || masks.lines != lines.count())
        masks = BetMasks();
    // Lines read with their masks hold two-digit numbers one blank apart: the pool is the
    // numbers they use.
    table.pool = lines.isEmpty() ? QString() : masks.made() ? QString::fromLatin1(masks.pool()) : poolOfLines(lines);
    if (engine)
        table.prepared = engine->PrepareBetLines(lines, masks.made() ? &masks : nullptr);
}

// The bet table from the list itself, read in place. A long list is read on another
// thread while the window keeps painting (its own controls wait); the table is then
// shown on this one.
void CheckWorkbench::rebuildFromList()
{
    const quint64 rebuild = ++m_rebuilds;
    GameCheckEngine *e = engine();
    const CompactLines &lines = m_bets->lines();
    // The masks its reading made, when they are of this list: the lines are not read again.
    BetMasks masks = std::exchange(m_listMasks, BetMasks());
    ListTable table;
    const auto read = [&] { readListTable(e, lines, masks, table); };
    try {
        if (lines.count() < kBackgroundLines) {
            read();
        } else {
            std::promise<void> reading;
            m_listRead = reading.get_future().share();
            struct Clear {
                std::shared_future<void> &f;
                ~Clear() { f = {}; }
            } clear{m_listRead};
            // The list is already the new one, so the table follows it whole: "Parar"
            // does not cut the reading short.
            BackgroundWork::run(this, QStringLiteral("Preparando as apostas..."), [&](BackgroundWork::Control &) {
                struct Done {
                    std::promise<void> &p;
                    ~Done() { p.set_value(); }
                } done{reading};
                read();
            });
        }
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
    }
    if (rebuild != m_rebuilds)
        return;   // a list that came meanwhile was shown in its place
    if (e)
        e->LoadPrepared(std::move(table.prepared));
    afterTableLoaded(table.pool);
}

void CheckWorkbench::settleRebuild()
{
    if (m_listRead.valid())
        m_listRead.wait();
    ++m_rebuilds;
}

void CheckWorkbench::afterTableLoaded(const QString &pool)
{
    // A table built afresh holds no check yet: no points, so no hits either.
    setChecked({});
    const int bets = m_bets->count();
    spinMarcarLinhas->setRange(bets > 0 ? 1 : 0, bets);
    spinMarcarLinhas->setValue(bets > 0 ? 1 : 0);
    setupBetGrid();
    showNumberPool(pool);
    showBetCount();
    dbgApostas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    updateFilterButtons();
}

void CheckWorkbench::setupBetGrid()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    QList<MemoryTableModel::Column> cols;
    cols.append({QStringLiteral("nr"), QStringLiteral("Aposta"), Qt::AlignRight | Qt::AlignVCenter});
    cols.append({QStringLiteral("pontos"), QStringLiteral("Pontos"), {}});
    const int fields = e->cdsAposta.fieldCount();
    for (int f = 2; f < fields; ++f)
        cols.append({e->cdsAposta.fields().at(f).name, QStringLiteral("D") + twoDigits(f - 1), Qt::AlignCenter});
    m_betModel->setColumns(cols);
    dbgApostas->setColumnWidth(0, numberColumnWidth(dbgApostas, 40, QStringLiteral("TOTAL"), e->cdsAposta.recordCount()));
    // The points grid numbers the same bets, TOTAL under them, in a column sized to its caption.
    dbgPontos->setColumnWidth(0, numberColumnWidth(dbgPontos, dbgPontos->horizontalHeader()->sectionSize(0),
                                                   QStringLiteral("TOTAL"), e->cdsAposta.recordCount()));
    dbgApostas->setColumnWidth(1, 40);
    for (int c = 2; c < fields; ++c) {
        dbgApostas->setColumnWidth(c, kNumberColumn);
        dbgApostas->setColumnHidden(c, m_mask->Positions().contains(c - 1));
    }
    dbgApostas->horizontalHeader()->setVisible(true);
}

// A check writes in the TOTAL row, under each number, how many bets hold a drawn number
// there: up to the number of bets, wider than a number on a long list.
void CheckWorkbench::fitNumberColumnsToTotals()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    const int width = numberColumnWidth(dbgApostas, kNumberColumn, QString(), e->BetCount());
    for (int c = 2; c < e->cdsAposta.fieldCount(); ++c)
        dbgApostas->setColumnWidth(c, width);
}

void CheckWorkbench::setupPointsGrid()
{
    const int d = m_game->drawnPerContest;
    QList<MemoryTableModel::Column> cols;
    auto pts = [](int k) { return QStringLiteral("pts%1").arg(k); };
    auto ponto = [](int k) { return k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k); };
    switch (m_game->code) {
    case GameCode::Lotofacil:
        cols.append({QStringLiteral("nr"), QStringLiteral("Concurso"), {}});
        for (int k = d; k >= 0; --k)
            cols.append({pts(k), ponto(k), {}});
        break;
    case GameCode::Lotomania:
        cols.append({QStringLiteral("nr"), QStringLiteral("Aposta"), {}});
        cols.append({pts(0), QStringLiteral("0 Ac"), {}});
        for (int k = d; k >= 1; --k)
            cols.append({pts(k), QStringLiteral("%1 Ac").arg(k), {}});
        break;
    default:
        cols.append({QStringLiteral("nr"), QStringLiteral(" Aposta"), {}});
        for (int k = 0; k <= d; ++k)
            cols.append({pts(k), ponto(k), {}});
        break;
    }
    m_pointsModel->setColumns(cols);
}

QString CheckWorkbench::betCountText() const
{
    return lblNumJogos->text();
}

void CheckWorkbench::showBetCount()
{
    GameCheckEngine *e = engine();
    int n = 0;
    int k = 0;
    bool open = false;
    if (e) {
        open = e->cdsAposta.isOpen();
        n = e->BetCount();
        k = e->BetNumberCount();
    } else {
        // Without an engine the list itself is the table.
        open = !m_bets->isEmpty();
        n = m_bets->count();
        for (int i = 0; i < n; ++i)
            k = std::max(k, int(m_bets->text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
    }
    QString text = n == 0 ? QStringLiteral("Nenhuma aposta")
                 : n == 1 ? QStringLiteral("Uma aposta")
                          : QString::number(n) + QStringLiteral(" apostas");
    if (open)
        text += QStringLiteral(" de ") + QString::number(k) + QStringLiteral(" dezenas");
    lblNumJogos->setText(text);
}

void CheckWorkbench::ResetWorkbench(Contests contests)
{
    settleRebuild();
    m_listMasks = BetMasks();
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    if (GameCheckEngine *e = engine()) {
        e->ClearResults();
        // Contests saved in the main program since the last look reach the lists.
        if (contests == Contests::Reread && e->RefreshLatest())
            fillContestLists();
    }
    dbgApostas->horizontalHeader()->setVisible(false);
    lboxSorteados->clear();
    setChecked({});
    m_bets->clear();
    for (int i = 0; i < lvwDistrPedras->topLevelItemCount(); ++i)
        lvwDistrPedras->topLevelItem(i)->setText(1, QString());
    for (QLabel *l : {sttDataConcurso, lblTodasPedrasMatriz, lblTotalPedrasMatriz, lblAcertosMatriz, lblNumJogos,
                      sttSorteadosParaTestes, lblNumMatrizes})
        l->clear();
    // The panel's "Total de Dezenas:" counts the drawn list, emptied above.
    sttQteSorteados->setText(QStringLiteral("0"));
    lblNrPedrasSorteadas->setText(QStringLiteral("0"));
    spinMarcarLinhas->setRange(0, 0);
    spinMarcarLinhas->setValue(0);
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    chkNaoApagarJogos->setChecked(false);
    m_rowLines.clear();
    m_filterText.clear();
    // The engine's table outlives the window: a filter left on would hide the next list.
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    if (FMostrarMarcadas && FMostrarMarcadas->boundTable() == (engine() ? &engine()->cdsMarcadas : nullptr))
        FMostrarMarcadas->hide();
    cboxConcursos->setCurrentIndex(-1);
    chkAcumular->setChecked(false);
    btnConferirTeste->setEnabled(false);
    paintPanel();
}

QStringList CheckWorkbench::betLines() const
{
    QStringList out;
    out.reserve(m_bets->count());
    for (int i = 0; i < m_bets->count(); ++i)
        out << m_bets->text(i);
    return out;
}

void CheckWorkbench::btnOrdenarDezenasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    // A whole game's list: sorted off the window's thread; "Parar" leaves it as it was.
    CompactLines sorted;
    const BackgroundWork::Outcome outcome =
        BackgroundWork::run(this, QStringLiteral("Ordenando as dezenas..."),
                            [&](BackgroundWork::Control &control) { sorted = eachLineSorted(m_bets->lines(), control); });
    if (outcome == BackgroundWork::Outcome::Stopped || sorted.count() != m_bets->count())
        return;
    m_bets->setTexts(std::move(sorted));
    e->SortBetNumbers();
    CountColumnHits();
    dbgApostas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CheckWorkbench::btnOrdenarApostasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    if (!m_rowLines.empty()) {
        // A fixed subset: the table is built again from the subset's lines in their
        // new order (the engine rewrites only a table of the whole list).
        QHash<QString, int> wanted;
        for (int l : m_rowLines)
            ++wanted[m_bets->text(l)];
        m_bets->setSorted(true);
        std::vector<int> subset;
        for (int i = 0; i < m_bets->count(); ++i) {
            auto it = wanted.find(m_bets->text(i));
            if (it != wanted.end() && it.value() > 0) {
                --it.value();
                subset.push_back(i);
            }
        }
        m_rowLines = std::move(subset);
        rebuildTable();
        e->cdsAposta.first();
        showBetCount();
        return;
    }
    // The list sorted and the bet table read again from it off the window's thread, in a
    // copy that shares the list's bytes: "Parar" leaves both as they were.
    CompactLines sorted = m_bets->lines();
    const bool wasSorted = m_bets->isSorted();
    bool moved = false;
    std::shared_ptr<GameCheckEngine::PreparedBets> table;
    const BackgroundWork::Outcome outcome =
        BackgroundWork::run(this, QStringLiteral("Ordenando as apostas..."), [&](BackgroundWork::Control &control) {
            if (!wasSorted)
                moved = sorted.sort([&control] { return control.stopRequested(); });
            if (!control.stopRequested())
                table = e->PrepareRewrite(sorted);
        });
    if (outcome == BackgroundWork::Outcome::Stopped)
        return;
    if (moved)
        m_bets->setLines(std::move(sorted));
    m_bets->setSorted(true);
    try {
        if (!e->RewritePrepared(std::move(table), m_bets->count()))
            e->RewriteBets(m_bets->lines());
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
    }
    e->cdsAposta.first();
    // Every bet is rewritten with 0 points: under a filter the bets shown change.
    showBetCount();
}

void CheckWorkbench::btnLimparTudoClick()
{
    ResetWorkbench();
}

void CheckWorkbench::betGridClicked(int row)
{
    GameCheckEngine *e = engine();
    if (!e || row < 0 || row >= e->cdsAposta.recordCount())
        return;
    const auto r = e->cdsAposta.rowAt(row);
    bool isBet = false;
    const int nr = r.string(0).toInt(&isBet);
    if (!isBet)
        return;
    QStringList numbers;
    for (int f = 2; f < e->cdsAposta.fieldCount(); ++f)
        if (!dbgApostas->isColumnHidden(f) && !r.isNull(f) && !r.string(f).isEmpty())
            numbers << r.string(f);
    ppmnuMostrarAposta->clear();
    ppmnuMostrarAposta->addAction(QStringLiteral("Aposta nr. ") + QString::number(nr));
    ppmnuMostrarAposta->addAction(numbers.join(QLatin1Char(' ')));
    if (isVisible())
        ppmnuMostrarAposta->popup(lblNumJogos->mapToGlobal(QPoint(0, lblNumJogos->height())));
}

QStringList CheckWorkbench::drawnNumbers() const
{
    QStringList out;
    for (int i = 0; i < lboxSorteados->count(); ++i)
        out << lboxSorteados->item(i)->text();
    return out;
}

void CheckWorkbench::setDrawn(const QStringList &numbers)
{
    lboxSorteados->clear();
    for (const QString &n : numbers)
        if (!n.trimmed().isEmpty())
            lboxSorteados->addItem(n.trimmed());
}

void CheckWorkbench::cboxConcursosChange()
{
    GameCheckEngine *e = engine();
    if (!e || cboxConcursos->currentIndex() < 0)
        return;
    const int contest = cboxConcursos->currentText().toInt();
    if (!e->LoadContest(contest)) {
        // A contest missing from the results would show an empty date and no numbers.
        sttDataConcurso->clear();
        Dialogs::messageDlg(QStringLiteral("O concurso %1 não foi encontrado no banco de dados").arg(contest),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    sttDataConcurso->setText(e->DrawDate());
    // The check below fills the points table itself: its rows of zeros are not made first.
    resetPointsTable(m_bets->isEmpty() || e->BetCount() == 0);
    setDrawn(e->DrawnNumbers());
    ShowDrawStats();
    ShowPoolHits();
    if (!m_bets->isEmpty())
        RecheckBets();
}

void CheckWorkbench::RecheckBets()
{
    GameCheckEngine *e = engine();
    // A filter that shows no bet still leaves bets to check: the table has its TOTAL row.
    if (!e || !e->cdsAposta.isOpen() || (e->BetCount() == 0 && !e->cdsAposta.isFiltered())
        || lboxSorteados->count() == 0)
        return;
    // The engine compares with the draw on its side; a typed draw reaches it as text.
    checkText(drawnNumbers().join(QLatin1Char(' ')));
    showPointsTab();
}

void CheckWorkbench::checkText(const QString &draw)
{
    GameCheckEngine *e = engine();
    if (!e)
        return;
    e->CheckWithText(draw, chkAcumular->isChecked());
    setChecked(e->DrawnNumbers());
    // New points move bets in or out of a filter: the count and the column totals
    // follow what the grid shows, as after "Filtrar".
    if (e->cdsAposta.isFiltered()) {
        showBetCount();
        CountColumnHits();
    }
    fitNumberColumnsToTotals();
    RefreshMarkedPoints();
    updateFilterButtons();
    dbgApostas->viewport()->update();
    dbgPontos->viewport()->update();
}

void CheckWorkbench::showPointsTab()
{
    PageControl2->setCurrentIndex(0);
}

void CheckWorkbench::resetPointsTable(bool fill)
{
    lboxSorteados->clear();
    if (GameCheckEngine *e = engine(); e && fill)
        e->ZeroPointsRows(m_bets->count());
    if (lboxDisponiveis->count() > 0)
        lboxDisponiveis->setCurrentRow(0);
    ShowDrawStats();
}

void CheckWorkbench::CountColumnHits()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() == 0)
        return;
    // The hits of the check that gave the points; a table not checked yet has none.
    if (m_checked.isEmpty())
        return;
    e->WriteColumnTotals(e->ColumnHits(m_checked));
}

void CheckWorkbench::RefreshMarkedPoints()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsMarcadas.isOpen() || e->cdsMarcadas.recordCount() == 0 || !e->cdsAposta.isOpen())
        return;
    if (e->MarkedFollowBets()) {
        // The marked rows read their points from the bets themselves.
        e->cdsMarcadas.sourcesChanged();
        return;
    }
    // Rows are found by their nr, whatever filter or order the bet table shows.
    MemoryTable &m = e->cdsMarcadas;
    QStringList nrs;
    for (int r = 1; r < m.recordCount(); ++r)
        nrs << m.rowAt(r - 1).string(0);
    const std::vector<qint64> points = e->PointsOfBets(nrs);
    MemoryTable::UpdateHold hold(m);
    MemoryTable::KeepPosition keep(m);
    for (int r = 1; r < m.recordCount(); ++r) {
        m.setRecNo(r);
        if (points[size_t(r - 1)] < 0 || m.string(0) == QLatin1String("TOTAL"))
            continue;
        m.edit();
        m.setInteger(1, points[size_t(r - 1)]);
        m.post();
    }
}

void CheckWorkbench::ShowDrawStats()
{
    const Member &mb = *memberOf(m_game->codeValue());
    const QStringList drawn = drawnNumbers();
    sttQteSorteados->setText(QString::number(drawn.size()));
    lblNrPedrasSorteadas->setText(QString::number(drawn.size()));
    QList<int> counts(lvwDistrPedras->topLevelItemCount(), 0);
    for (const QString &t : drawn) {
        int n = t.toInt();
        if (n == 0 && m_game->hundredStoredAsZero)
            n = 100;
        ++counts[n % 2 ? 0 : 1];
        const int range = 2 + (n - 1) / mb.rangeSize;
        if (n >= 1 && range < counts.size())
            ++counts[range];
    }
    for (int i = 0; i < counts.size(); ++i)
        lvwDistrPedras->topLevelItem(i)->setText(1, twoDigits(counts[i]));
    paintPanel();
}

void CheckWorkbench::showNumberPool(const QString &pool)
{
    lblTodasPedrasMatriz->setText(pool);
    ShowPoolHits();
}

void CheckWorkbench::ShowPoolHits()
{
    const QString pool = lblTodasPedrasMatriz->text();
    if (pool.isEmpty())
        return;
    lblTotalPedrasMatriz->setText(QString::number(pool.split(QLatin1Char(' '), Qt::SkipEmptyParts).size())
                                  + QStringLiteral(" pedras"));
    const QStringList drawn = drawnNumbers();
    if (drawn.isEmpty())
        return;
    const int k = TFuncoes::CountHitsLines(pool, drawn.join(QLatin1Char(' ')));
    lblAcertosMatriz->setText(k == 0 ? QStringLiteral("Nenhum acerto")
                              : k == 1 ? QStringLiteral("Um acerto")
                                       : QString::number(k) + QStringLiteral(" acertos"));
}

int CheckWorkbench::QuadrantOf(int number) const
{
    const int split = memberOf(m_game->codeValue())->quadrantSplit;
    if (!split)
        return 0;
    const int d = number % 10;
    const bool low = d >= 1 && d <= 5;
    return number <= split ? (low ? 1 : 2) : (low ? 3 : 4);
}

QPushButton *CheckWorkbench::padButton(int number) const
{
    return number >= 0 && number < m_padIndex.size() ? m_padIndex[number] : nullptr;
}

QString CheckWorkbench::panelCellText(int row, int column) const
{
    const QTableWidgetItem *item = grdPainelPedras->item(row, column);
    return item ? item->text() : QString();
}

void CheckWorkbench::paintPanel()
{
    const QStringList drawn = drawnNumbers();
    const int cols = grdPainelPedras->columnCount();
    for (int n = m_game->firstNumber, i = 0; n <= m_game->lastNumber; ++n, ++i) {
        QTableWidgetItem *item = grdPainelPedras->item(i / cols, i % cols);
        if (!item)
            continue;
        const QString text = numberText(n);
        const bool isDrawn = drawn.contains(text);
        item->setBackground(isDrawn ? QBrush(QColor(192, 192, 192)) : QBrush());
        item->setForeground(isDrawn ? (n % 2 ? QColor(Qt::red) : QColor(Qt::blue)) : QColor(Qt::gray));
        const int q = QuadrantOf(n);
        const bool shown = q == 0 || m_quadrants.value(q - 1)->isChecked();
        item->setText(shown ? text : QString());
    }
}

void CheckWorkbench::btnDisponiveis2SorteadosClick()
{
    const QList<QListWidgetItem *> chosen = lboxDisponiveis->selectedItems();
    const int draw = m_game->drawnPerContest;
    const int free = draw - lboxSorteados->count();
    if (chosen.isEmpty() || lboxSorteados->count() >= draw || free < chosen.size())
        return;
    const QStringList drawn = drawnNumbers();
    for (QListWidgetItem *i : chosen)
        if (!drawn.contains(i->text().trimmed()))
            lboxSorteados->addItem(i->text().trimmed());
    ShowDrawStats();
    lboxDisponiveis->clearSelection();
}

void CheckWorkbench::btnExcluiSorteadoClick()
{
    for (QListWidgetItem *i : lboxSorteados->selectedItems())
        delete i;
    ShowDrawStats();
}

void CheckWorkbench::btnLimparResultadoClick()
{
    lboxSorteados->clear();
    ShowDrawStats();
}

void CheckWorkbench::btnConferirMeuResultadoClick()
{
    if (m_bets->isEmpty() || lboxSorteados->count() == 0)
        return;
    checkText(drawnNumbers().join(QLatin1Char(' ')));
}

void CheckWorkbench::btnConferirTesteClick()
{
    if (m_bets->isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Abra um arquivo para fazer testes"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    GameCheckEngine *e = engine();
    if (!e)
        return;
    cboxConcursos->setCurrentIndex(-1);
    sttDataConcurso->clear();
    const QString draw = e->RandomDraw(lblTodasPedrasMatriz->text(), spinCondicaoTeste->value());
    sttSorteadosParaTestes->setText(draw);
    setDrawn(draw.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    ShowPoolHits();
    ShowDrawStats();
    checkText(draw);
}

void CheckWorkbench::btnMatrizParaConferenciaClick()
{
    const QString pool = lblTodasPedrasMatriz->text();
    if (pool.isEmpty())
        return;
    setBetLines({pool}, false);
    // A subset fixed from the former list names lines that are gone.
    m_rowLines.clear();
    rebuildFromList();
    if (!m_bets->isEmpty() && lboxSorteados->count() > 0) {
        checkText(drawnNumbers().join(QLatin1Char(' ')));
        showPointsTab();
    }
}

void CheckWorkbench::btnZerarAcumuladoClick()
{
    if (GameCheckEngine *e = engine())
        e->ZeroAccum(e->cdsPremiacao);
}

void CheckWorkbench::radioSorteioClick(int draw)
{
    if (GameCheckEngine *e = engine())
        e->SelectDraw(draw);
}
