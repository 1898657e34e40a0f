// The "Matrizes" tab at work: block bets, their grids and checks, and the lines
// handed between the blocks and the simple check.
#include "CheckWorkbench.h"
#include "WorkbenchParts.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "DialogService.h"
#include "LineText.h"
#include "MemoryTableModel.h"
#include "PlayerFile.h"
#include "TControlColunas.h"
#include "TCriptografia.h"
#include "Random.h"
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <array>

using namespace WorkbenchParts;

namespace {

// The filter for saving bets and unions from this tab offers text only. It limits what the dialog
// lists; saveLinesAs still decides the form from the extension of the final name.
const QString kTextFilter = QStringLiteral("Texto (*.txt)");

} // namespace

// Gives the block results one column per possible hit count, in the same order per game as the
// range grid of the advanced check. m_blockPointsModel must already exist when this runs.
void CheckWorkbench::setupBlockPointsGrid()
{
    const int d = m_game->drawnPerContest;
    QList<MemoryTableModel::Column> cols{{QStringLiteral("nr"), QStringLiteral("Matriz"), {}}};
    auto pts = [](int k) { return QStringLiteral("pts%1").arg(k); };
    auto ac = [](int k) { return QStringLiteral("%1 AC").arg(k); };
    switch (m_game->code) {
    case GameCode::Lotofacil:
        for (int k = d; k >= 0; --k)
            cols.append({pts(k), ac(k), {}});
        break;
    case GameCode::Lotomania:
        // Zero hits comes first and the loop ends at 1, so that column appears once.
        cols.append({pts(0), ac(0), {}});
        for (int k = d; k >= 1; --k)
            cols.append({pts(k), ac(k), {}});
        break;
    default:
        for (int k = 0; k <= d; ++k)
            cols.append({pts(k), k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k), {}});
        break;
    }
    m_blockPointsModel->setColumns(cols);
}

// The block bets: "Aposta", then one narrow centred column per number.
void CheckWorkbench::SetupBlockGrid()
{
    GameCheckEngine *e = engine();
    if (!e || !m_blockBetModel)
        return;
    const MemoryTable &t = e->cdsApostasMatrizes;
    QList<MemoryTableModel::Column> cols{{QStringLiteral("nr"), QStringLiteral("Aposta"), Qt::AlignRight | Qt::AlignVCenter}};
    // The columns follow the table's fields, so this has to run after the bets are loaded. Field 0
    // is the bet's number and the rest are its drawn-out numbers: a table of 7 fields gives
    // "Aposta" and six number columns. A closed table leaves just the first column.
    const int fields = t.isOpen() ? t.fieldCount() : 1;
    for (int f = 1; f < fields; ++f)
        cols.append({t.fields().at(f).name, QStringLiteral("D") + twoDigits(f), Qt::AlignCenter});
    m_blockBetModel->setColumns(cols);
    dbgMatrizes->setColumnWidth(0, 40);
    for (int c = 1; c < fields; ++c)
        dbgMatrizes->setColumnWidth(c, 28);
}

// Replaces the block bets and then shows them. The version without arguments redraws from
// m_blockLines after a method has changed that list in place.
void CheckWorkbench::LoadBlockBets(const QStringList &lines)
{
    m_blockLines = lines;
    LoadBlockBets();
}

// The results of the last test are cleared first, because they describe the old bets. Callers that
// want fresh ones run btnTestarPorMatrizClick afterwards.
void CheckWorkbench::LoadBlockBets()
{
    lboxTestesGerados->clear();
    lboxMatrizes->clear();
    lblNumMatrizes->clear();
    if (GameCheckEngine *e = engine()) {
        try {
            if (m_blockLines.isEmpty()) {
                // The engine keeps an empty list's tables as they were: empty them here.
                for (MemoryTable *t : {&e->cdsApostasMatrizes, &e->cdsPontosMatriz})
                    if (t->isOpen())
                        t->emptyTable();
            } else {
                e->LoadMatrixBets(m_blockLines);
            }
        } catch (const CheckEngineError &err) {
            Dialogs::errorBox(err.message());
        }
    }
    SetupBlockGrid();
    // The size shown is taken from the first bet alone: "01 05 09 22 33 41" counts as 6, and
    // repeated blanks do not add to it. An empty list gives 0.
    const int k = m_blockLines.isEmpty() ? 0 : int(m_blockLines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    lboxNumApostasMatrizes->clear();
    lboxNumApostasMatrizes->addItem(QString::number(m_blockLines.size()) + QStringLiteral(" apostas de"));
    lboxNumApostasMatrizes->addItem(QString::number(k) + QStringLiteral(" dezenas cada"));
    dbgMatrizes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CheckWorkbench::btnAbrirJogosMatrizesClick()
{
    QString name;
    if (!askBetFileName(name))
        return;
    // Taken after the file dialog has closed, and held until the method ends, so it covers both
    // the reading and the loading of the grid.
    const HourglassScope hourglass;
    BetFileRead read = readBetFileFrom(name, *m_game);
    if (!read.file.ok()) {
        Dialogs::errorBox(read.file.message);
        return;
    }
    BetFileLines &reading = read.reading;
    // An empty file empties the blocks without a word; a line that is no bet changes nothing.
    if (!reading.ok() && !reading.empty) {
        Dialogs::messageDlg(reading.error, Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    QStringList lines;
    lines.reserve(reading.lines.count());
    for (qsizetype i = 0; i < reading.lines.count(); ++i)
        lines << reading.lines.text(i);
    LoadBlockBets(lines);
}

void CheckWorkbench::btnSalvarApostaaMatrizesClick()
{
    if (m_blockLines.isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Nenhuma aposta para salvar em arquivo"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    saveLinesAs(m_blockLines, QStringLiteral(" já existe. Deseja sobrepor ?"), QStringLiteral("Salvando Apostas"),
                kTextFilter);
}

void CheckWorkbench::btnSalvarListaMatrizesClick()
{
    // The unions are read from the list on screen, which is filled by a block test and emptied
    // whenever the bets are reloaded; until a test has run there is nothing to save.
    QStringList unions;
    for (int i = 0; i < lboxMatrizes->count(); ++i)
        unions << lboxMatrizes->item(i)->text();
    if (unions.isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Nenhuma matriz para salvar em arquivo"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    saveLinesAs(unions, QStringLiteral(" já existe. Deseja sobrepor ?"), QStringLiteral("Salvando Matrizes"), kTextFilter);
}

void CheckWorkbench::btnZerarAcumulado2Click()
{
    if (GameCheckEngine *e = engine())
        e->ZeroAccum(e->cdsPremiacaoMatrizes);
}

void CheckWorkbench::btnEnviarSimplesParaMatrizesClick()
{
    LoadBlockBets(betLines());
    // The page is found by its object name, so the tab has to keep the name "tabMatrizes" for this
    // switch to work.
    PageControl1->setCurrentWidget(PageControl1->findChild<QWidget *>(QStringLiteral("tabMatrizes")));
}

// Runs the block test on m_blockLines with the block size from the spin box, then shows the unions
// and the draws it returned. An engine error returns early and leaves the lists and the label as
// they were.
void CheckWorkbench::btnTestarPorMatrizClick()
{
    GameCheckEngine *e = engine();
    if (!e || m_blockLines.isEmpty())
        return;
    QList<GameCheckEngine::BlockLine> lines;
    lines.reserve(m_blockLines.size());
    for (const QString &l : m_blockLines)
        lines.append({l, false});
    QStringList draws;
    try {
        e->MatrixTest(lines, spinApostasPorMatriz->value(), chkAcumular2->isChecked(), draws, spinCondicao2->value());
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
        return;
    }
    // A long list in long blocks counts five digits and more in a column.
    fitColumnsToTotals(dbgPontosMatriz);
    // Fetched after the test so that they match the blocks just checked.
    // btnAddPedrasApostaMatrizClick later relies on there being one union per block.
    const QStringList unions = e->BlockUnions();
    lboxMatrizes->clear();
    lboxMatrizes->addItems(unions);
    const int firstSize = unions.isEmpty() ? 0 : int(unions.first().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    lblNumMatrizes->setText(QString::number(unions.size()) + QStringLiteral(" matrizes / ") + spinApostasPorMatriz->text()
                            + QStringLiteral(" apostas / ") + QString::number(firstSize) + QStringLiteral(" dezenas"));
    lboxTestesGerados->clear();
    // The running numbers are padded to the width of the largest one, so the dashes line up in a
    // fixed-width font: with 120 draws the width is 3 and the first line starts with two blanks
    // before its 1.
    const int width = int(QString::number(draws.size()).size());
    for (int i = 0; i < draws.size(); ++i)
        draws[i] = QString::number(i + 1).rightJustified(width, QLatin1Char(' ')) + QStringLiteral(" - ") + draws[i];
    lboxTestesGerados->addItems(draws);
}

// Thins every whole block at random, either down to c bets or by c bets, then reloads and tests
// again. With neither option chosen, or with c below 1, nothing happens.
void CheckWorkbench::btnDeixarExcluirApostasMatrizesClick()
{
    const bool keep = radioDeixarApostasMatriz->isChecked();
    if (!keep && !radioExcluirApostasMatriz->isChecked())
        return;
    const int c = spinDeixarExcluirApostasMatrizes->value();
    if (c < 1)
        return;
    const int p = spinApostasPorMatriz->value();
    // Keeping more than a block holds deletes nothing (d < 0) and makes the blocks c long.
    const int d = keep ? p - c : c;
    // Can be true only when deleting, since keeping gives d = p - c, which is below p. Blocks of 5
    // with 6 to delete are refused; deleting all 5 is let through.
    if (p < d) {
        Dialogs::messageDlg(QStringLiteral("Nr. de apostas a excluir não pode ser maior que apostas por maatriz"),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    if (d > 0) {
        // One pass: each whole block keeps the positions not drawn for deletion.
        const int whole = int(m_blockLines.size()) / p;
        QStringList kept;
        kept.reserve(m_blockLines.size());
        std::vector<char> drop(static_cast<size_t>(p));
        for (int b = 0; b < whole; ++b) {
            std::fill(drop.begin(), drop.end(), 0);
            // left holds the positions not drawn yet. Each drawn one is removed, so d draws hit d
            // different positions, and as d is at most p the list cannot run out before the last
            // draw. Marking them in drop, instead of erasing bets, keeps the survivors in their
            // order.
            std::vector<int> left(static_cast<size_t>(p));
            for (int i = 0; i < p; ++i)
                left[size_t(i)] = i;
            for (int n = 0; n < d; ++n) {
                const int k = Random::below(int(left.size()));
                drop[size_t(left[size_t(k)])] = 1;
                left.erase(left.begin() + k);
            }
            for (int i = 0; i < p; ++i)
                if (!drop[size_t(i)])
                    kept << m_blockLines[b * p + i];
        }
        for (int i = whole * p; i < m_blockLines.size(); ++i)
            kept << m_blockLines[i];
        m_blockLines = kept;
    }
    // The new block size has to be set before the test, which reads it from this spin box. With
    // blocks of 10 and d = 7 it becomes 3.
    spinApostasPorMatriz->setValue(p - d);   // the spin keeps it at 1 at least
    LoadBlockBets();
    btnTestarPorMatrizClick();
}

// Adds k random numbers to every bet, taken from the union of its block and not yet in the bet. It
// needs the unions of an earlier test, and ends by reloading the bets and testing them again.
void CheckWorkbench::btnAddPedrasApostaMatrizClick()
{
    const int k = spinAddPedrasApostaMatriz->value();
    if (k <= 0 || m_blockLines.isEmpty())
        return;
    GameCheckEngine *e = engine();
    const QStringList unions = e ? e->BlockUnions() : QStringList();
    const int p = spinApostasPorMatriz->value();
    // Rounds up so that an incomplete last block counts as well: 23 bets in blocks of 5 give (23 +
    // 4) / 5 = 5 blocks.
    const int blocks = (int(m_blockLines.size()) + p - 1) / p;
    // Bet i looks up union i / p below, so there must be one union for each block; a different
    // count would lead to an index outside the lists.
    if (unions.size() != blocks) {
        Dialogs::messageDlg(QStringLiteral("Teste as matrizes antes de adicionar pedras."), Dialogs::DlgType::Warning,
                            Dialogs::Ok);
        return;
    }
    // The numbers of every union, and for a bet the positions of its union's numbers
    // it lacks (a set of 100 slots per bet, no text copies).
    std::vector<QStringList> unionNumbers(static_cast<size_t>(unions.size()));
    // The same numbers as unionNumbers, as integers and at the same positions: the values serve
    // the comparison and the texts are what gets written into the bet.
    std::vector<std::vector<int>> unionValues(static_cast<size_t>(unions.size()));
    for (qsizetype b = 0; b < unions.size(); ++b) {
        unionNumbers[size_t(b)] = unions[b].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &n : unionNumbers[size_t(b)])
            unionValues[size_t(b)].push_back(n.toInt());
    }
    std::vector<int> pool;
    // Fills pool with positions in the union, not with the numbers themselves. For a union of 01
    // 04 09 12 and the bet 04 12 the pool is 0 and 2, which stand for 01 and 09. A union value
    // outside 0 to 99 has no slot in own and counts as lacking.
    auto freeOf = [&](int i) {
        std::array<bool, 100> own{};
        for (QStringView n : QStringView(m_blockLines[i]).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const int v = n.toInt(); v >= 0 && v < 100)
                own[size_t(v)] = true;
        pool.clear();
        const std::vector<int> &values = unionValues[size_t(i / p)];
        for (size_t j = 0; j < values.size(); ++j)
            if (values[j] < 0 || values[j] >= 100 || !own[size_t(values[j])])
                pool.push_back(int(j));
    };
    // Every bet is checked before any changes.
    for (int i = 0; i < m_blockLines.size(); ++i) {
        freeOf(i);
        if (int(pool.size()) < k) {
            Dialogs::messageDlg(QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."),
                                Dialogs::DlgType::Warning, Dialogs::Ok);
            return;
        }
    }
    for (int i = 0; i < m_blockLines.size(); ++i) {
        // The pool is shared and still holds the last bet of the first loop, so it must be filled
        // again for each bet here.
        freeOf(i);
        const QStringList &numbers = unionNumbers[size_t(i / p)];
        QString line = LineText::trimmed(m_blockLines[i]);
        // Room for a blank and two digits per added number.
        line.reserve(line.size() + 3 * k);
        for (int n = 0; n < k; ++n) {
            // A position leaves the pool once used, so a bet does not get the same position twice.
            // The first loop made sure that at least k are there. New numbers go at the end of the
            // line, in the order drawn.
            const int at = Random::below(int(pool.size()));
            line += QLatin1Char(' ');
            line += numbers[pool[size_t(at)]];
            pool.erase(pool.begin() + at);
        }
        m_blockLines[i] = line;
    }
    LoadBlockBets();
    btnTestarPorMatrizClick();
}

// Makes the given lines the simple check's bet list and opens the first page. An empty source is
// ignored without a message, and lines of unequal length are refused before anything changes.
void CheckWorkbench::handBackToSimple(const QStringList &source)
{
    if (source.isEmpty())
        return;
    // Length in characters stands for the count of numbers, which holds while numbers have two
    // digits and single blanks between them: 6 numbers take 17 characters and 7 take 20. Unions of
    // different sizes are therefore turned away.
    const int size = int(source.first().trimmed().size());
    for (const QString &l : source)
        if (int(l.trimmed().size()) != size) {
            Dialogs::messageDlg(QStringLiteral("Conferência não pode ser efetuada.\rHá divergência no nr. de dezenas entre "
                                               "matrizes."),
                                Dialogs::DlgType::Information, Dialogs::Ok);
            return;
        }
    m_mask->ClearMask();
    setBetLines(source, false);
    showWholeList();
    PageControl1->setCurrentIndex(0);
}

void CheckWorkbench::btnApostasMatzParaConfSimplesClick()
{
    handBackToSimple(m_blockLines);
}

void CheckWorkbench::btnEnviarMatrizesParaRezezizoverAimplesClick()
{
    // Here each union becomes one bet, taken from the list on screen. Unions often differ in size,
    // and handBackToSimple then refuses the whole set.
    QStringList unions;
    for (int i = 0; i < lboxMatrizes->count(); ++i)
        unions << lboxMatrizes->item(i)->text();
    handBackToSimple(unions);
}
