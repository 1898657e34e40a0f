// The contest-range analysis grids: the grid built from a range of draws (counts,
// repeats, totals, Lotomania's 00), the list of draws, and the five windows on a
// fixture database (contest lists, filter, painting, sending, refusals).
#include "BetSender.h"
#include "ConfIni.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "HandoffSender.h"
#include "IniFile.h"
#include "RangeAnalysis.h"
#include "RangeGridWindow.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTableView>
#include <QToolBar>
#include <QFontMetrics>
#include <QTest>

namespace {

using RangeAnalysis::Draw;

// Lets pending window work finish before a test looks at the result. It runs three rounds because
// handling one event can post others, such as a close that leads to a deferred delete.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        // processEvents leaves deferred deletes alone when no event loop is running, so they are
        // sent by hand; without this a closed window would stay alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Builds one contest as the analysis takes it, keeping the numbers in the order given. The default
// date is the one the grid shows as 02/01/2021.
Draw draw(int contest, const QList<int> &numbers, const QDate &date = QDate(2021, 1, 2))
{
    Draw d{contest, date.startOfDay(), {}};
    for (int n : numbers)
        d.numbers << n;
    return d;
}

// Both ends are included, so range(1, 19) has 19 numbers; an end below the start gives an empty
// list.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int n = from; n <= to; ++n)
        out << n;
    return out;
}

} // namespace

// Lets GameCode travel through the test data columns and QFETCH. It must stand at global scope,
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(GameCode)

class RangeGridTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    // The data module works on the database in m_folder, and the windows work on the data module,
    // so the three are built in this order and taken down in reverse by cleanup.
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFrm_texto> m_main;
    // This pointer and the two below only watch objects that are installed elsewhere. They are set
    // anew by init for each test and must not be deleted here or used after cleanup.
    ScriptedDialogs *m_dialogs = nullptr;
    Handoff::RecordingSender *m_sender = nullptr;
    Services::RecordingProcessStarter *m_starter = nullptr;

    // Three Lotofácil contests; 1 and 2 share 01 02 03 05 17.
    QList<QList<int>> lotofacilDraws()
    {
        return {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17},
                {1, 2, 3, 5, 17, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25},
                {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2, 4}};
    }

    // Writes one table row per contest; contests and numbers run in parallel and need the same
    // length. Contest c is dated c days after 1 January 2021, so contest 10 falls on 11 January.
    // The given numbers go to the draw named by the last parameter. A game's other draw gets each
    // number plus one, with the highest wrapping round to 1: in Dupla Sena 6 becomes 7 and 50
    // becomes 1. That makes it visible which draw a window has read.
    void seed(GameCode game, const QList<int> &contests, const QList<QList<int>> &numbers, int draw = 1)
    {
        const GameInfo &g = gameInfo(game);
        QList<QVariantMap> rows;
        for (int i = 0; i < contests.size(); ++i) {
            QVariantMap r{{g.contestColumnName(), contests[i]},
                          {g.dateColumnName(), QDate(2021, 1, 1).addDays(contests[i]).startOfDay()}};
            for (int d = 1; d <= g.drawsPerContest; ++d)
                for (int p = 1; p <= g.drawnPerContest; ++p)
                    r.insert(g.numberColumn(p, d),
                             d == draw ? numbers[i].value(p - 1) : numbers[i].value(p - 1) % g.lastNumber + 1);
            rows << r;
        }
        m_folder->insertRows(g.drawTableName(), rows);
    }

    // Opens the window by its class name, as the program does, and gives null if what opens is not
    // a range grid. It settles first, so the caller sees the window with its pending events
    // handled.
    RangeGridWindow *open(GameCode game)
    {
        auto *w = qobject_cast<RangeGridWindow *>(OpenToolWindow(QLatin1String(rangeGridGame(game).windowClass)));
        settle();
        return w;
    }

    // The texts are contest numbers as the lists show them. A combo box that is not editable
    // ignores a text it does not hold, so pick contests that were seeded.
    void select(RangeGridWindow *w, const QString &first, const QString &last)
    {
        w->cbInicial->setCurrentText(first);
        w->cbFinal->setCurrentText(last);
    }

private slots:
    void init()
    {
        // The scripted dialogs go in first, so that a message raised while the data module or main
        // window starts is recorded instead of stopping the run.
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        m_dm = std::make_unique<TDM>();
        m_dm->DataModuleCreate();
        QVERIFY(m_dm->connected());
        m_main = std::make_unique<TFrm_texto>();
        m_main->resize(1200, 900);
        m_main->show();
        settle();
        // Drops whatever was shown during the start, so a test that expects no dialog, or an exact
        // list of texts, counts only its own.
        m_dialogs->clear();
        auto sender = std::make_unique<Handoff::RecordingSender>();
        // The plain pointer is taken before the move, which hands ownership over and leaves the
        // local pointer empty. The process starter below is handled the same way.
        m_sender = sender.get();
        Handoff::install(std::move(sender));
        auto starter = std::make_unique<Services::RecordingProcessStarter>();
        m_starter = starter.get();
        Services::install(std::move(starter));
        BetSender::setStartWait(0);
    }
    void cleanup()
    {
        // Tool windows go first, and settle delivers their deferred deletes while the main window
        // and data module still exist. The folder goes last of the three, after the data module
        // that uses its database.
        CloseAllToolWindows();
        settle();
        m_main.reset();
        m_dm.reset();
        m_folder.reset();
        Handoff::install(nullptr);
        // The null pointer is typed because install also accepts a browser; a bare nullptr would
        // fit both.
        Services::install(std::unique_ptr<Services::ProcessStarter>());
        Dialogs::install(nullptr);
    }

    // ---------------------------------------------------------------- the grid

    void captionsOfEveryGame_data()
    {
        QTest::addColumn<GameCode>("game");
        // Two leading columns, one for each number and seven counts: 25 + 9 = 34 for Lotofácil,
        // 100 + 9 = 109 for Lotomania.
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("head");   // columns 0 and 1
        QTest::addColumn<QStringList>("tail");   // the seven count columns
        QTest::newRow("LF") << GameCode::Lotofacil << 34 << QStringList{"Concurso", "Data"}
                            << QStringList{"QT Par", "QT Ímpar", "<= 12", "> 12", "Qt Igual Anterior",
                                           "Números Iguais Anterior", "Soma"};
        QTest::newRow("QN") << GameCode::Quina << 89 << QStringList{"RESULTADO", "DATA"}
                            << QStringList{"QT Par", "QT Ímpar", "<= 40", "> 40", "Qt Igual Anterior",
                                           "Números Iguais Anterior", "Soma dos resultados"};
        // Mega-Sena's last caption is empty, but its column still counts towards the 69.
        QTest::newRow("MS") << GameCode::MegaSena << 69 << QStringList{"Concurso", "DATA"}
                            << QStringList{"QT Par", "QT Ímpar", "<= 30", "> 30", "Qt Igual Anterior",
                                           "Números Iguais Anterior", ""};
        QTest::newRow("DS") << GameCode::DuplaSena << 59 << QStringList{"Concurso", "DATA"}
                            << QStringList{"QT Par", "QT Ímpar", "<= 25", "> 25", "Qt Igual Anterior",
                                           "Números Iguais Anterior", "Soma dos Resultados"};
        QTest::newRow("LM") << GameCode::Lotomania << 109 << QStringList{"RESULTADO", "DATA"}
                            << QStringList{"QT Par", "QT Ímpar", "<= 50", "> 50", "Qt Igual Anterior",
                                           "Números Iguais Anterior", "Soma dos Resultados"};
    }
    // Pins the column layout that the other tests index by hand. With m numbers in the game,
    // number x stands in column x + 1, the counts start at m + 2, the list of repeated numbers is
    // m + 7 and the sum is m + 8.
    void captionsOfEveryGame()
    {
        QFETCH(GameCode, game);
        QFETCH(int, columns);
        QFETCH(QStringList, head);
        QFETCH(QStringList, tail);
        const RangeGridGame &g = rangeGridGame(game);
        const QStringList c = RangeAnalysis::captions(g);
        QCOMPARE(int(c.size()), columns);
        QCOMPARE(c.mid(0, 2), head);
        QCOMPARE(c.mid(columns - 7), tail);
        const int m = g.numbers();
        for (int x = 1; x < m; ++x)
            QCOMPARE(c[x + 1], QStringLiteral("B%1").arg(x));
        // The last number is checked apart from the loop because Lotomania captions its hundred
        // B00, not B100.
        QCOMPARE(c[m + 1], game == GameCode::Lotomania ? QStringLiteral("B00") : QStringLiteral("B%1").arg(m));

        // The reset grid: captions and one empty contest row with zero counts.
        const RangeAnalysis::Grid r = RangeAnalysis::resetGrid(g);
        QCOMPARE(r.rowCount(), 2);
        // Only the five columns m + 2 to m + 6 hold zeros, 27 to 31 in Lotofácil. The list of
        // repeats and the sum stay blank, as do the contest, date and number columns.
        for (int col = 0; col < columns; ++col)
            QCOMPARE(r.cell(col, 1), col >= m + 2 && col <= m + 6 ? QStringLiteral("0") : QString());
    }

    // Works one small Lotofácil range through by hand. Cells are addressed column first, then row;
    // row 0 is the captions, rows 1 to 3 the contests and row 4 the totals.
    void repeatsCountsAndTotals()
    {
        const RangeGridGame &g = rangeGridGame(GameCode::Lotofacil);
        QList<Draw> draws;
        const auto numbers = lotofacilDraws();
        draws << draw(1, numbers[0]) << draw(2, numbers[1]) << draw(3, numbers[2]);
        const RangeAnalysis::Grid grid = RangeAnalysis::build(g, draws);
        QCOMPARE(grid.rowCount(), 5);
        QCOMPARE(grid.contestRows(), 3);
        QCOMPARE(grid.cell(0, 1), QStringLiteral("1"));
        QCOMPARE(grid.cell(1, 1), QStringLiteral("02/01/2021"));
        // Number 5 stands in column 6, written with two digits.
        QCOMPARE(grid.cell(6, 1), QStringLiteral("05"));
        QVERIFY(grid.cell(17, 1).isEmpty());   // 16 not drawn

        // Row 1: no previous row. Row 2 repeats five numbers, in column order.
        QCOMPARE(grid.cell(31, 1), QStringLiteral("0"));
        QVERIFY(grid.cell(32, 1).isEmpty());
        QCOMPARE(grid.cell(31, 2), QStringLiteral("5"));
        QCOMPARE(grid.cell(32, 2), QStringLiteral("01 02 03 05 17"));
        // Counts of row 1: 1..14 and 17: seven even, eight odd, twelve up to 12, three above.
        QCOMPARE(grid.cell(27, 1), QStringLiteral("7"));
        QCOMPARE(grid.cell(28, 1), QStringLiteral("8"));
        QCOMPARE(grid.cell(29, 1), QStringLiteral("12"));
        QCOMPARE(grid.cell(30, 1), QStringLiteral("3"));
        // 1 to 14 add up to 105, and 17 makes it 122.
        QCOMPARE(grid.cell(33, 1), QString::number(105 + 17));

        // TOTAL: number columns add up to the numbers drawn; counts add up their columns.
        QCOMPARE(grid.cell(0, 4), QStringLiteral("TOTAL"));
        QCOMPARE(grid.cell(1, 4), QStringLiteral("-"));
        int drawn = 0;
        // An empty cell converts to 0, so numbers missing from the range add nothing to the count.
        for (int c = 2; c <= 26; ++c)
            drawn += grid.cell(c, 4).toInt();
        QCOMPARE(drawn, 15 * 3);
        QCOMPARE(grid.cell(2 + 5 - 1, 4), QStringLiteral("3"));   // 05 in all three
        QCOMPARE(grid.cell(2 + 16 - 1, 4), QStringLiteral("1"));
        // Columns 27 to 31 are the five that can be added up. The even column, for example, has 7,
        // 6 and 2 in the three contests, so its total is 15.
        for (int c = 27; c <= 31; ++c) {
            int sum = 0;
            for (int r = 1; r <= 3; ++r)
                sum += grid.cell(c, r).toInt();
            QCOMPARE(grid.cell(c, 4).toInt(), sum);
        }
        // Each number is either even or odd, so the two totals must make up all that were drawn:
        // 15 + 30 = 45.
        QCOMPARE(grid.cell(27, 4).toInt() + grid.cell(28, 4).toInt(), drawn);
        // The list of repeats is text and the sum gets no total, so both cells stay blank in the
        // last row.
        QVERIFY(grid.cell(32, 4).isEmpty());
        QVERIFY(grid.cell(33, 4).isEmpty());

        // Only a selected contest row's repeated numbers are marked, never the first row's.
        QVERIFY(RangeAnalysis::repeatsAbove(g, grid, 6, 2));
        QVERIFY(RangeAnalysis::repeatsAbove(g, grid, 18, 2));
        // 16 is drawn in contest 2 but not in contest 1, so being drawn is not enough to be
        // marked.
        QVERIFY(!RangeAnalysis::repeatsAbove(g, grid, 17, 2));
        // Two filled cells, one above the other, do not make a repeat here: above row 1 stands the
        // caption, and the total 3 stands below a drawn 05. Both rows must be ruled out by their
        // kind.
        QVERIFY(!RangeAnalysis::repeatsAbove(g, grid, 6, 1));
        QVERIFY(!RangeAnalysis::repeatsAbove(g, grid, 6, 4));
        QVERIFY(RangeAnalysis::isTotalRow(grid, 4));

        const QStringList lines = RangeAnalysis::lines(g, draws);
        QCOMPARE(lines.size(), 3);
        // The line keeps the order of the draw, with 17 before 15, and ends in four spaces. The
        // repeats cell above is different: it follows the columns.
        QCOMPARE(lines[1], QStringLiteral("01 02 03 05 17 15 16 18 19 20 21 22 23 24 25    "));
    }

    // Lotomania's 100 arrives as 0. It must land in the last number column, 101, and read 00,
    // while the counts and the sum treat it as 0. The two contests share nothing else.
    void lotomaniaZeroIsItsHundred()
    {
        const RangeGridGame &g = rangeGridGame(GameCode::Lotomania);
        QList<int> first = range(1, 19);
        first << 0;
        QList<int> second = range(51, 69);
        second << 0;
        const QDate date(2022, 2, 3);
        const QList<Draw> draws{draw(10, first, date), draw(11, second, date)};
        const RangeAnalysis::Grid grid = RangeAnalysis::build(g, draws);
        QCOMPARE(grid.cell(101, 1), QStringLiteral("00"));
        QCOMPARE(grid.cell(1, 1), Formats::date(date));
        // Row 3 is the total here, since there are only two contests: 00 came up in both.
        QCOMPARE(grid.cell(101, 3), QStringLiteral("2"));
        QCOMPARE(grid.cell(106, 2), QStringLiteral("1"));
        QCOMPARE(grid.cell(107, 2), QStringLiteral("00"));
        // 00 counts as 0: even, up to 50, adds nothing to the sum.
        QCOMPARE(grid.cell(102, 1), QStringLiteral("10"));   // 2..18 even, and 0
        // All twenty are at most 50: 1 to 19 and the 0.
        QCOMPARE(grid.cell(104, 1), QStringLiteral("20"));
        // 1 to 19 add up to 190; counting 00 as a hundred would give 290.
        QCOMPARE(grid.cell(108, 1), QString::number(190));
        // In the second contest only 00 is in the lower half; 51 to 69 are the nineteen above it.
        QCOMPARE(grid.cell(104, 2), QStringLiteral("1"));
        QCOMPARE(grid.cell(105, 2), QStringLiteral("19"));
        const QStringList lines = RangeAnalysis::lines(g, draws);
        // 00 stays last, where the draw has it, and is not sorted to the front as a plain 0 would
        // be.
        QVERIFY(lines[0].endsWith(QStringLiteral(" 19 00    ")));
        QVERIFY(lines[0].startsWith(QStringLiteral("01 02 ")));
    }

    // ---------------------------------------------------------------- the windows

    void windowsOpenWithTheirLists_data()
    {
        QTest::addColumn<GameCode>("game");
        for (const RangeGridGame &g : rangeGridGames())
            QTest::newRow(g.windowClass) << g.game;
    }
    // Follows each window through its whole life: the state on opening, a filter over the full
    // range, and the close that must delete it and hide its side button.
    void windowsOpenWithTheirLists()
    {
        QFETCH(GameCode, game);
        const RangeGridGame &g = rangeGridGame(game);
        const int n = gameInfo(game).drawnPerContest;
        // The contests are stored out of order, so the sorted lists and rows below cannot come
        // from insertion order. Contest 10 gets the second set of numbers, 2 to n + 1.
        seed(game, {30, 10, 20}, {range(1, n), range(2, n + 1), range(3, n + 2)});
        // The window's button stands on the game's side panel while the window is open
        // (a stand-in while the main window has no such button of its own).
        QAction *sideButton = nullptr;
        if (!m_main->findChild<QObject *>(QLatin1String(g.sideButton))) {
            sideButton = new QAction(QLatin1String(g.sideButton), m_main.get());
            sideButton->setObjectName(QLatin1String(g.sideButton));
            // Starts hidden, so finding it visible later proves that opening the window showed it.
            sideButton->setVisible(false);
        }

        RangeGridWindow *w = open(game);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), QString(g.windowClass));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(g.caption));
        QCOMPARE(w->query->objectName(), QString(g.queryName));
        QStringList first, last;
        for (int i = 0; i < w->cbInicial->count(); ++i) {
            first << w->cbInicial->itemText(i);
            last << w->cbFinal->itemText(i);
        }
        // The initial list runs upwards and the final one downwards, so the first entry of each
        // together select the whole range.
        QCOMPARE(first, (QStringList{"10", "20", "30"}));
        QCOMPARE(last, (QStringList{"30", "20", "10"}));
        QCOMPARE(w->cbInicial->currentText(), QStringLiteral("10"));
        QCOMPARE(w->cbFinal->currentText(), QStringLiteral("30"));
        // Before the first filter the window shows the reset grid: the captions and one empty
        // contest row.
        QCOMPARE(w->rowCount(), 2);
        QCOMPARE(w->columnCount(), g.columnCount());
        // The design's widths, wider only where the caption needs it with our font.
        const QFontMetrics fm(w->sgDetalhe->font());
        for (int i = 0; i < 7; ++i) {
            const int c = g.numbers() + 2 + i;
            const int width = w->sgDetalhe->columnWidth(c);
            QVERIFY(width >= g.countWidths[size_t(i)]);
            // A column is either exactly as designed or widened to fit its caption, with at most
            // 12 pixels to spare.
            QVERIFY(width == g.countWidths[size_t(i)] || width <= fm.horizontalAdvance(w->cell(c, 0)) + 12);
        }
        QVERIFY(!sideButton || sideButton->isVisible());
        QVERIFY(!m_main->findChild<QToolBar *>(QLatin1String(g.sidePanel))->isHidden());
        // Button and list exist only in the windows that can send; in the others the pointers are
        // null, so they are tested before use.
        QCOMPARE(bool(w->SpeedButton2), g.sends);
        QCOMPARE(bool(w->ListBox1), g.sends);
        if (g.sends) {
            QCOMPARE(w->SpeedButton2->text(), QStringLiteral("Simulação de Conferência de resultados anteriores"));
            QVERIFY(w->SpeedButton3->isHidden());
            QVERIFY(w->ListBox1->isHidden());
        }
        QCOMPARE(bool(w->rb_primeiro), game == GameCode::DuplaSena);

        w->bFiltrarClick();
        QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
        QCOMPARE(w->rowCount(), 5);
        QCOMPARE(w->cell(0, 1), QStringLiteral("10"));
        QCOMPARE(w->cell(0, 3), QStringLiteral("30"));
        QCOMPARE(w->cell(1, 1), Formats::date(QDate(2021, 1, 11)));
        QCOMPARE(w->cell(0, 4), QStringLiteral("TOTAL"));
        // The widths hold for the new grid too (wider where its texts need it).
        QVERIFY(w->sgDetalhe->columnWidth(g.numbers() + 7) >= g.countWidths[5]);
        if (g.sends) {
            QCOMPARE(w->lines().size(), 3);
            // The list must be known to have an entry before first is called on it; a failed check
            // leaves the test here.
            QVERIFY(!RangeAnalysis::lines(g, {draw(10, range(2, n + 1))}).isEmpty());
            QCOMPARE(w->lines().first(), RangeAnalysis::lines(g, {draw(10, range(2, n + 1))}).first());
        }

        // The guarded pointer turns null when the window is destroyed, which shows that closing
        // deletes it and does not just hide it.
        QPointer<RangeGridWindow> guard(w);
        w->close();
        settle();
        QVERIFY(!guard);
        QVERIFY(!sideButton || !sideButton->isVisible());
    }

    // Repeats are painted only in the selected contest row. Mega-Sena has 60 numbers, so column 66
    // counts the repeats and column 67 lists them.
    void selectedRowPaintsItsRepeats()
    {
        // Contests 1 and 2 share 05 and 17 and nothing else.
        seed(GameCode::MegaSena, {1, 2, 3}, {{5, 17, 20, 30, 40, 50}, {1, 2, 3, 5, 17, 60}, {7, 8, 9, 10, 11, 12}});
        RangeGridWindow *w = open(GameCode::MegaSena);
        w->bFiltrarClick();
        QCOMPARE(w->cell(66, 2), QStringLiteral("2"));
        QCOMPARE(w->cell(67, 2), QStringLiteral("05 17"));
        QCOMPARE(w->cell(66, 3), QStringLiteral("0"));
        QCOMPARE(w->cell(66, 4), QStringLiteral("2"));
        QCOMPARE(w->selectedRow(), -1);

        using P = RangeGridWindow::CellPaint;
        // Collects the columns of a row that would be painted as repeated, by asking the drawing
        // rule for each cell and not by looking at pixels.
        auto painted = [w](int row) {
            QList<int> cols;
            for (int c = 0; c < w->columnCount(); ++c)
                if (w->sgDetalheDrawCell(c, row) == P::Repeated)
                    cols << c;
            return cols;
        };
        QVERIFY(painted(2).isEmpty());   // nothing selected yet
        w->sgDetalhe->setCurrentIndex(w->sgDetalhe->model()->index(2, 0));
        QCOMPARE(w->selectedRow(), 2);
        // 05 and 17 stand in columns 6 and 18. Selecting the first cell is enough, since the whole
        // row counts as selected.
        QCOMPARE(painted(2), (QList<int>{6, 18}));
        w->sgDetalhe->setCurrentIndex(w->sgDetalhe->model()->index(1, 9));
        QVERIFY(painted(1).isEmpty());
        for (int c = 0; c < w->columnCount(); ++c)
            QCOMPARE(w->sgDetalheDrawCell(c, 4), P::Total);
        // Row 3 is neither selected nor the total row, so it stays plain.
        QCOMPARE(w->sgDetalheDrawCell(0, 3), P::Plain);

        // A new filter forgets the selected row.
        w->bFiltrarClick();
        QCOMPARE(w->selectedRow(), -1);
    }

    // Every text of the grid shows whole in its column (the grid cuts, it does not elide):
    // the captions, a long list of repeated numbers and the "TOTAL" row included; no
    // column is narrower than the design gives it.
    void textsShowWhole()
    {
        const auto numbers = lotofacilDraws();
        // Contests 1 and 2 get the same numbers, so all fifteen repeat and the list of repeats is
        // as long as Lotofácil can make it.
        seed(GameCode::Lotofacil, {1, 2, 3}, {numbers[0], numbers[0], numbers[2]});
        RangeGridWindow *w = open(GameCode::Lotofacil);
        w->bFiltrarClick();
        settle();
        QCOMPARE(w->cell(0, 4), QStringLiteral("TOTAL"));
        QCOMPARE(w->cell(31, 2), QStringLiteral("15"));
        const QFontMetrics fm(w->sgDetalhe->font());
        for (int r = 0; r < w->sgDetalhe->model()->rowCount(); ++r)
            for (int c = 0; c < w->columnCount(); ++c) {
                const QString text = w->cell(c, r);
                // Asks for 4 pixels beyond the text, so that it does not touch the edge of its
                // cell.
                QVERIFY2(fm.horizontalAdvance(text) + 4 <= w->sgDetalhe->columnWidth(c),
                         qPrintable(QStringLiteral("\"%1\" cut in column %2").arg(text).arg(c)));
            }
        // The designed widths of columns 27 to 33, in order; wider is allowed, narrower is not.
        const int widths[] = {40, 50, 40, 30, 85, 180, 30};
        for (int i = 0; i < 7; ++i)
            QVERIFY(w->sgDetalhe->columnWidth(27 + i) >= widths[i]);
    }

    // Scrolled down to the "TOTAL" row of a long range, every column still shows its
    // caption: the caption row stays at the top as the contests scroll under it.
    void captionsStayInSightScrolled_data()
    {
        QTest::addColumn<GameCode>("game");
        for (const RangeGridGame &g : rangeGridGames())
            QTest::newRow(g.windowClass) << g.game;
    }
    void captionsStayInSightScrolled()
    {
        QFETCH(GameCode, game);
        const int n = gameInfo(game).drawnPerContest;
        QList<int> contests;
        QList<QList<int>> numbers;
        for (int c = 1; c <= 60; ++c) {
            contests << c;
            // The block of numbers shifts with the contest: contest 1 has 2 to n + 1, contest 2
            // has 3 to n + 2 and contest 3 has 1 to n, so neighbouring rows differ.
            numbers << range(1 + c % 3, n + c % 3);
        }
        seed(game, contests, numbers);
        RangeGridWindow *w = open(game);
        QVERIFY(w);
        w->bFiltrarClick();
        settle();
        QCOMPARE(w->cell(0, 61), QStringLiteral("TOTAL"));
        w->sgDetalhe->scrollToBottom();
        settle();
        // The first contest must really be out of view; if all rows fitted in the window, the
        // caption check below would prove nothing.
        QVERIFY(!w->sgDetalhe->viewport()->rect().intersects(w->sgDetalhe->visualRect(w->sgDetalhe->model()->index(1, 0))));
        QAbstractItemModel *m = w->sgDetalhe->model();
        const QHeaderView *titles = w->sgDetalhe->horizontalHeader();
        for (int c = 0; c < w->columnCount(); ++c) {
            const QString caption = w->cell(c, 0);
            // A caption counts as in sight if its row 0 cell is in view or the visible header
            // carries the same text. For the header only the text is compared, so columns beyond
            // the right edge pass too.
            const bool rowShown = w->sgDetalhe->viewport()->rect().intersects(w->sgDetalhe->visualRect(m->index(0, c)));
            const bool titled = titles->isVisible() && m->headerData(c, Qt::Horizontal).toString() == caption;
            QVERIFY2(rowShown || titled, qPrintable(QStringLiteral("column %1 \"%2\" out of sight").arg(c).arg(caption)));
        }
    }

    void oneContestAndAnEmptyRange()
    {
        seed(GameCode::Quina, {5, 6}, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}});
        RangeGridWindow *w = open(GameCode::Quina);
        // Contest 5 shares 01 to 04 with contest 6 but lies outside the range. The first row
        // therefore counts no repeats: the comparison is with the row above, not with the previous
        // contest in the table.
        select(w, "6", "6");
        w->bFiltrarClick();
        QCOMPARE(w->rowCount(), 3);
        QCOMPARE(w->cell(86, 1), QStringLiteral("0"));
        QVERIFY(w->cell(87, 1).isEmpty());
        QCOMPARE(w->lines(), QStringList{QStringLiteral("01 02 03 04 06    ")});

        // Initial above final: no contest, the reset grid, an empty list.
        select(w, "6", "5");
        w->bFiltrarClick();
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(w->rowCount(), 2);
        QCOMPARE(w->cell(0, 1), QString());
        QCOMPARE(w->cell(82, 1), QStringLiteral("0"));
        QVERIFY(w->cell(88, 1).isEmpty());
        // The line from the filter before must be gone, or it could still be sent.
        QVERIFY(w->lines().isEmpty());
    }

    // No contest is seeded here, so both lists stay empty. Filtering must give a message and leave
    // the reset grid standing.
    void emptyTableRefusesToFilter()
    {
        RangeGridWindow *w = open(GameCode::MegaSena);
        QCOMPARE(w->cbInicial->count(), 0);
        QCOMPARE(w->cbFinal->count(), 0);
        w->bFiltrarClick();
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("Não há concursos cadastrados para filtrar.")});
        QVERIFY(!m_dialogs->shown().isEmpty());
        QCOMPARE(m_dialogs->shown().first().kind, Dialogs::Kind::Message);
        QCOMPARE(w->rowCount(), 2);
        // Nothing to send: the sender's empty-list warning, after the start-first start.
        m_dialogs->clear();
        w->SpeedButton2Click();
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        // The program is started before the list is checked, so there is one start although
        // nothing is sent.
        QCOMPARE(m_starter->starts.size(), 1);
        QVERIFY(m_sender->sent.isEmpty());
    }

    void duplaSenaReadsTheChosenDraw()
    {
        // These numbers go to the first draw; seed fills the second with each number plus one, so
        // contest 1 reads 2 to 7 there.
        seed(GameCode::DuplaSena, {1, 2}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}});
        RangeGridWindow *w = open(GameCode::DuplaSena);
        QVERIFY(w->rb_primeiro->isChecked());
        QCOMPARE(w->rb_primeiro->text(), QStringLiteral("Primeiro Sorteio"));
        QCOMPARE(w->rb_segundo->text(), QStringLiteral("Segundo Sorteio"));
        w->bFiltrarClick();
        QCOMPARE(w->cell(2, 1), QStringLiteral("01"));
        QVERIFY(!w->lines().isEmpty());
        QCOMPARE(w->lines().first(), QStringLiteral("01 02 03 04 05 06    "));

        // Choosing the second draw changes nothing until "Filtrar".
        w->rb_segundo->setChecked(true);
        QCOMPARE(w->cell(2, 1), QStringLiteral("01"));
        w->bFiltrarClick();
        // 01 belongs only to the first draw of contest 1, so its cell empties once the second is
        // read.
        QVERIFY(w->cell(2, 1).isEmpty());
        QCOMPARE(w->cell(3, 1), QStringLiteral("02"));   // first-draw numbers + 1
        QVERIFY(!w->lines().isEmpty());
        QCOMPARE(w->lines().first(), QStringLiteral("02 03 04 05 06 07    "));
        QCOMPARE(w->cell(58, 1), QString::number(2 + 3 + 4 + 5 + 6 + 7));

        // Neither checked: "Filtrar" does nothing.
        w->rb_segundo->setAutoExclusive(false);
        w->rb_segundo->setChecked(false);
        w->rb_primeiro->setAutoExclusive(false);
        w->rb_primeiro->setChecked(false);
        w->bFiltrarClick();
        // Captions, two contests and the total: the grid of the second draw is still there,
        // neither rebuilt nor reset.
        QCOMPARE(w->rowCount(), 4);
        QCOMPARE(w->cell(3, 1), QStringLiteral("02"));
    }

    void sendsTheRange_data()
    {
        QTest::addColumn<GameCode>("game");
        // True where sending starts the program and does not raise a window; false where it raises
        // the window once and starts nothing.
        QTest::addColumn<bool>("startFirst");
        QTest::newRow("QN") << GameCode::Quina << false;
        QTest::newRow("MS") << GameCode::MegaSena << true;
        QTest::newRow("DS") << GameCode::DuplaSena << false;
        QTest::newRow("LM") << GameCode::Lotomania << false;
    }
    // Filters two contests and compares what the recording sender received, byte for byte, with
    // the lines built straight from the same draws.
    void sendsTheRange()
    {
        QFETCH(GameCode, game);
        QFETCH(bool, startFirst);
        const int n = gameInfo(game).drawnPerContest;
        QList<int> second = range(31, 30 + n);
        // Turns the last number, 50, into the stored 0, so that the hundred is sent as 00 as well.
        if (game == GameCode::Lotomania)
            second.last() = 0;
        seed(game, {1, 2}, {range(1, n), second});
        RangeGridWindow *w = open(game);
        w->bFiltrarClick();
        w->SpeedButton2Click();
        QCOMPARE(m_sender->sent.size(), 1);
        QCOMPARE(m_sender->sent[0].gameCode, quint32(game));
        QByteArray expected;
        // The text is Latin-1 with a carriage return and line feed after each line, the last
        // included. The four spaces that end a line are sent too.
        for (const QString &l : RangeAnalysis::lines(rangeGridGame(game), {draw(1, range(1, n)), draw(2, second)}))
            expected += l.toLatin1() + "\r\n";
        QCOMPARE(m_sender->sent[0].text, expected);
        if (game == GameCode::Lotomania)
            QVERIFY(m_sender->sent[0].text.contains(" 00    \r\n"));
        QCOMPARE(m_starter->starts.size(), startFirst ? 1 : 0);
        QCOMPARE(m_sender->raiseCalls, startFirst ? 0 : 1);
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void videoPage()
    {
        auto browser = std::make_unique<Services::RecordingBrowser>();
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        // The address is written before the window opens, so it is in place whenever the window
        // comes to read it.
        IniFile(ConfIni::path()).writeString(QStringLiteral("ENDERECOS"), QStringLiteral("VideoAmostragemQuina"),
                                            QStringLiteral("https://example.org/quina"));
        RangeGridWindow *w = open(GameCode::Quina);
        w->spb_videos->Click();
        // Comparing the whole list also proves that one click opens one page.
        QCOMPARE(b->urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/quina"))});
        Services::install(std::unique_ptr<Services::Browser>());
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any widget does, and being declared before the test
    // object it also outlives it.
    GuardedApplication app(argc, argv);
    RangeGridTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_range_grid.moc"
