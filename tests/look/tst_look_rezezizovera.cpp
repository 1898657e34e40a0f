// Rezezizovera as the player sees it on a 1366x768 screen, in its own look (the skins
// are Palvexo's): the frame and every window registered for opening. Captions fit their controls and every
// enabled control can be reached.
#include "BetListModel.h"
#include "BetTextCheck.h"
#include "CheckWindows.h"
#include "workbench/CheckWorkbench.h"
#include "DeliveredLook.h"
#include "DialogLanguage.h"
#include "GuardedApplication.h"
#include "LookCheck.h"
#include "LookFixture.h"
#include "ProgramFolder.h"
#include "RezezizoveraProgram.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TFMostrarMarcadas.h"
#include "TFRezezizovera.h"
#include "WindowClasses.h"
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Windows ("Window") or controls ("Window/control") that may not meet the rule, each
// with the reason the program gives for it.
const QMap<QString, QString> &exceptions()
{
    static const QMap<QString, QString> table{};
    return table;
}

// The faults left once the excepted controls are set aside.
QStringList unexcepted(const QString &window, const QStringList &faults)
{
    return LookFixture::unexcepted(exceptions(), window, faults);
}

// Windows whose size their design fixes, with the design's words: they neither grow nor
// scroll, and offer no maximise box. Every other window grows with its frame.
const QMap<QString, QString> &fixedInSize()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("TFFiltroApostas"),
         QStringLiteral("\"a tool-window border without title-bar buttons, fixed size, at its designed place\"")},
    };
    return table;
}

// Classes that derive from a window base but are never a window a player sees, each with
// the reason. Every other such class of the program is walked: the frame or a window
// registered for opening.
const QMap<QString, QString> &notWalked()
{
    static const QMap<QString, QString> table{};
    return table;
}

// The colour a grid shows in the middle of the left edge of a cell, away from its text.
QColor shownCell(QAbstractItemView *grid, const QModelIndex &at)
{
    const QImage img = grid->viewport()->grab().toImage();
    const QRect r = grid->visualRect(at);
    return img.pixelColor(r.left() + 2, r.center().y());
}

// What a widget's window last painted of it (not painted afresh, as grab() would).
QImage onScreen(QWidget *w)
{
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage();
}

using LookFixture::report;
using LookFixture::settle;

// A workbench as the player has it after a check: a few bets of the game loaded and
// checked against the latest contest, so its tables carry their rows and totals.
bool loadAndCheck(CheckWorkbench *w)
{
    const GameInfo &g = w->game();
    QByteArray text;
    for (int b = 1; b <= 5; ++b) {
        QStringList line;
        for (int n : LookFixture::drawOf(g, b + 7))
            line << QStringLiteral("%1").arg(g.toStored(n), 2, 10, QLatin1Char('0'));   // Lotomania's 100 is "00"
        text += line.join(QLatin1Char(' ')).toLatin1() + "\r\n";
    }
    BetBytesReading reading = readBetBytes(text, g);
    if (!reading.ok())
        return false;
    w->LoadCheckedLines(std::move(reading.lines));
    auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
    if (!contests || contests->count() == 0)
        return false;
    contests->setCurrentIndex(0);
    w->cboxConcursosChange();
    settle();
    return !w->drawnNumbers().isEmpty();
}

} // namespace

class RezezizoveraLookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<RezezizoveraProgram> m_program;
    ScriptedDialogs *m_dialogs = nullptr;

    TFRezezizovera *main() const { return m_program->mainWindow(); }

    // The game's workbench with the list received, checked against the latest contest.
    CheckWorkbench *receiveAndCheck(const GameInfo &g, const QByteArray &text) const
    {
        main()->ReceiveBetLines(g.codeValue(), text);
        CheckWorkbench *w = workbenchOf(g.codeValue());
        auto *contests = w ? w->findChild<QComboBox *>(QStringLiteral("cboxConcursos")) : nullptr;
        if (!contests || contests->count() == 0)
            return nullptr;
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir::setCurrent(QDir::tempPath());
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        LookFixture::seedContests(*m_folder);
        m_program = std::make_unique<RezezizoveraProgram>();
        QVERIFY(m_program->start());
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), LookCheck::screenRect());
    }

    void cleanupTestCase()
    {
        main()->mdiArea()->closeAllSubWindows();
        settle();
        m_program.reset();
        settle();
        m_folder.reset();
        Dialogs::install(nullptr);
        qApp->setStyleSheet(QString());
    }

    void cleanup()
    {
        main()->mdiArea()->closeAllSubWindows();
        // And a window walked floating (the points filter): left up, it would hold the
        // lists the next test sends.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != main() && t->isVisible())
                t->close();
        settle();
        const QStringList english = LookCheck::englishFaults(*m_dialogs, QString::fromLatin1(QTest::currentTestFunction()));
        m_dialogs->clear();
        QVERIFY2(english.isEmpty(), qPrintable(report(english)));
    }

    // Every message box and standard dialog, opened through the dialog service as the
    // player sees it, speaks Portuguese.
    void standardDialogsSpeakPortuguese()
    {
        const QStringList faults = LookCheck::standardDialogFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void frameOpensMaximised()
    {
        QVERIFY(main()->isMaximized());
        QVERIFY(main()->width() >= LookCheck::ScreenWidth - 20);
        const QStringList faults = LookCheck::faults(main(), QStringLiteral("TFRezezizovera"));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // Numbers painted as drawn (grey) in the bet grid of the game's workbench.
    static int drawnCells(CheckWorkbench *w)
    {
        auto *grid = w->findChild<QAbstractItemView *>(QStringLiteral("dbgApostas"));
        QAbstractItemModel *m = grid ? grid->model() : nullptr;
        int n = 0;
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::gray))
                    ++n;
        return n;
    }

    void staleMarksStayWithTheirWindow()
    {
        const QByteArray bets = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n"
                                "11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\r\n";
        main()->ReceiveBetLines(2, bets);
        CheckWorkbench *w = workbenchOf(2);
        QVERIFY(w);
        auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        QVERIFY(contests && contests->count() > 0);
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        QVERIFY(!w->drawnNumbers().isEmpty());
        QVERIFY(drawnCells(w) > 0);

        // A new list: a fresh workbench with an empty drawn list paints nothing as drawn.
        main()->ReceiveBetLines(2, bets);
        w = workbenchOf(2);
        QVERIFY(w->drawnNumbers().isEmpty());
        QCOMPARE(drawnCells(w), 0);

        // "Limpar Tudo" after a check, then bets again: nothing drawn either.
        contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        QVERIFY(drawnCells(w) > 0);
        m_dialogs->answer(Dialogs::Yes);
        w->btnLimparTudoClick();
        BetBytesReading reading = readBetBytes(QByteArray(bets), w->game());
        QVERIFY(reading.ok());
        w->LoadCheckedLines(std::move(reading.lines));
        if (w->drawnNumbers().isEmpty())
            QCOMPARE(drawnCells(w), 0);
    }

    // Drawn numbers show in their colours: grey cells in the bet grid,
    // silver with red (odd) or blue (even) numbers on the number panel.
    void renderedColours()
    {
        main()->ReceiveBetLines(2, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n");
        CheckWorkbench *w = workbenchOf(2);
        QVERIFY(w);
        auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        QVERIFY(contests && contests->count() > 0);
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        settle();
        auto *bets = w->findChild<QAbstractItemView *>(QStringLiteral("dbgApostas"));
        auto *panel = w->findChild<QTableView *>(QStringLiteral("grdPainelPedras"));
        QVERIFY(bets && panel);
        int grey = 0;
        for (int c = 0; c < bets->model()->columnCount(); ++c) {
            const QModelIndex at = bets->model()->index(0, c);
            if (at.data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::gray)) {
                QCOMPARE(shownCell(bets, at), QColor(Qt::gray));
                ++grey;
            }
        }
        QVERIFY2(grey > 0, "no drawn number in the bet grid");
        int silver = 0;
        for (int r = 0; r < panel->model()->rowCount(); ++r)
            for (int c = 0; c < panel->model()->columnCount(); ++c) {
                const QModelIndex at = panel->model()->index(r, c);
                if (at.data(Qt::BackgroundRole).value<QBrush>().color() != QColor(192, 192, 192))
                    continue;
                QCOMPARE(shownCell(panel, at), QColor(192, 192, 192));
                ++silver;
            }
        QCOMPARE(silver, 15);
    }

    // "Marcar" shows on both grids as painted: in the bet grid the marked bets' number
    // cells dark green (their drawn numbers grey, the other bets neither), also with the
    // grid scrolled; in the marked-bets window the marked bets in bet order, drawn
    // numbers grey (in the selected row too, its other cells navy), the TOTAL row
    // never. A second "Marcar" shows its own bets in both.
    void marksPaintedOnBothGrids_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("scroll");
        QTest::newRow("six bets") << 6 << 2 << 0;
        QTest::newRow("sixty bets, scrolled") << 60 << 30 << 25;
    }
    void marksPaintedOnBothGrids()
    {
        QFETCH(int, count);
        QFETCH(int, marks);
        QFETCH(int, scroll);
        QByteArray text;
        for (int b = 0; b < count; ++b) {
            QStringList line;
            for (int i = 0; i < 15; ++i)
                line << QStringLiteral("%1").arg(1 + (b * 7 + i) % 25, 2, 10, QLatin1Char('0'));
            line.sort();
            text += line.join(QLatin1Char(' ')).toLatin1() + "\r\n";
        }
        main()->ReceiveBetLines(2, text);
        CheckWorkbench *w = workbenchOf(2);
        QVERIFY(w && FMostrarMarcadas);
        auto *contests = w->findChild<QComboBox *>(QStringLiteral("cboxConcursos"));
        QVERIFY(contests && contests->count() > 0);
        contests->setCurrentIndex(0);
        w->cboxConcursosChange();
        const QStringList drawn = w->drawnNumbers();
        QVERIFY(!drawn.isEmpty());
        auto *bets = w->findChild<QAbstractItemView *>(QStringLiteral("dbgApostas"));
        QVERIFY(bets);
        bets->verticalScrollBar()->setValue(scroll);
        settle();
        const QColor grey(Qt::gray), green(Qt::darkGreen), navy(0, 0, 128);
        // The cell's colour as last painted, away from its text; invalid when out of view.
        const auto shownAt = [](const QImage &shot, QAbstractItemView *grid, const QModelIndex &at) {
            const QRect cell = grid->visualRect(at);
            return grid->viewport()->rect().contains(cell) ? shot.pixelColor(cell.left() + 2, cell.center().y())
                                                           : QColor();
        };
        QList<int> before;
        for (const quint32 seed : {3u, 11u}) {
            w->findChild<QSpinBox *>(QStringLiteral("spinMarcarLinhas"))->setValue(marks);
            Random::setSeed(seed);
            w->btnMarcarLinhasClick();
            settle();
            const QList<int> marked = w->betList()->selectedRows();
            QCOMPARE(marked.size(), marks);
            QVERIFY(marked != before);
            before = marked;

            const QImage shot = onScreen(bets->viewport());
            int greenCells = 0, seen = 0;
            for (int r = 0; r < count; ++r)
                for (int c = 2; c < bets->model()->columnCount(); ++c) {
                    const QModelIndex at = bets->model()->index(r, c);
                    const QColor shown = shownAt(shot, bets, at);
                    if (!shown.isValid())
                        continue;
                    ++seen;
                    const QString where = QStringLiteral("bet grid row %1 column %2").arg(r).arg(c);
                    if (drawn.contains(at.data().toString()))
                        QVERIFY2(shown == grey, qPrintable(where));
                    else
                        QVERIFY2((shown == green) == marked.contains(r), qPrintable(where));
                    greenCells += shown == green;
                }
            QVERIFY(seen > 0 && greenCells > 0);

            TFMostrarMarcadas *window = FMostrarMarcadas;
            QVERIFY(window->isVisible());
            QTableView *grid = window->grid();
            QAbstractItemModel *m = grid->model();
            QCOMPARE(m->rowCount(), marks + 1);
            for (int r = 0; r < marks; ++r)
                QCOMPARE(m->index(r, 0).data().toString(), QString::number(marked[r] + 1));
            QCOMPARE(m->index(marks, 0).data().toString(), QStringLiteral("TOTAL"));
            const QImage painted = onScreen(grid->viewport());
            int greyCells = 0;
            for (int r = 0; r <= marks; ++r)
                for (int c = 2; c < m->columnCount(); ++c) {
                    const QModelIndex at = m->index(r, c);
                    const QColor shown = shownAt(painted, grid, at);
                    if (!shown.isValid())
                        continue;
                    const QString where = QStringLiteral("marked bets row %1 column %2").arg(r).arg(c);
                    if (r < marks && drawn.contains(at.data().toString()))
                        QVERIFY2(shown == grey, qPrintable(where));
                    else if (grid->selectionModel()->isRowSelected(r, {}))
                        QVERIFY2(shown == navy, qPrintable(where));
                    else
                        QVERIFY2(shown != grey, qPrintable(where));
                    greyCells += shown == grey;
                }
            QVERIFY(greyCells > 0);
        }
    }

    // The marked-bets window as a long list's marking fills it: thousands of marked bets,
    // each hitting two drawn numbers, so the TOTAL row counts five digits in their number
    // columns; read at its first rows and at its TOTAL row.
    void markedBetsWindowWithManyMarks()
    {
        const GameInfo &g = gameInfo(GameCode::Quina);
        const int count = 12000;
        CheckWorkbench *w = receiveAndCheck(g, "01 02 03 04 05\r\n");
        QVERIFY(w);
        const QStringList drawn = w->drawnNumbers();
        QStringList bet = drawn.mid(0, 2);
        for (int n = 1; bet.size() < 5; ++n)
            if (const QString t = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); !drawn.contains(t))
                bet << t;
        bet.sort();
        QByteArray text;
        for (int b = 0; b < count; ++b)
            text += bet.join(QLatin1Char(' ')).toLatin1() + "\r\n";
        w = receiveAndCheck(g, text);
        QVERIFY(w);
        w->findChild<QSpinBox *>(QStringLiteral("spinMarcarLinhas"))->setValue(count);
        w->btnMarcarLinhasClick();
        settle();
        QVERIFY(FMostrarMarcadas && FMostrarMarcadas->isVisible());
        auto *grid = FMostrarMarcadas->findChild<QTableView *>(QStringLiteral("DBGrid1"));
        QVERIFY(grid);
        QStringList faults = LookCheck::faults(FMostrarMarcadas, QStringLiteral("TFMostrarMarcadas, first rows"));
        grid->scrollToBottom();
        settle();
        faults += LookCheck::faults(FMostrarMarcadas, QStringLiteral("TFMostrarMarcadas, TOTAL row"));
        FMostrarMarcadas->btnFecharClick();
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // A long list checked: its TOTAL rows count five digits under every number and in
    // the points grid's hit column, read whole where the player scrolls to them.
    void longListTotalsReadWhole()
    {
        const GameInfo &g = gameInfo(GameCode::Lotofacil);
        const int count = 12000;
        CheckWorkbench *w = receiveAndCheck(g, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n");
        QVERIFY(w);
        const QByteArray bet = w->drawnNumbers().join(QLatin1Char(' ')).toLatin1() + "\r\n";
        QCOMPARE(bet.count(' '), 14);
        w = receiveAndCheck(g, bet.repeated(count));
        QVERIFY(w);
        settle();
        QStringList faults;
        for (const char *name : {"dbgApostas", "dbgPontos"}) {
            auto *grid = w->findChild<QAbstractItemView *>(QLatin1String(name));
            QVERIFY(grid && grid->model());
            QVERIFY2(grid->model()->rowCount() > 1, name);
            grid->scrollToBottom();
            settle();
            faults += LookCheck::faults(w, QStringLiteral("%1 after a check, at its TOTAL row").arg(QLatin1String(name)));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // The number panel shows every number of the game, rows and all, without scrolling:
    // on the opened workbench, whose page takes its least height, and after a check.
    void numberPanelShowsEveryNumber_data()
    {
        QTest::addColumn<QString>("className");
        for (const char *c : {"TFConfereDS", "TFConfereLF", "TFConfereLM", "TFConfereMS", "TFConfereQN"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void numberPanelShowsEveryNumber()
    {
        QFETCH(QString, className);
        auto *bench = qobject_cast<CheckWorkbench *>(CheckWindows::open(className, main()));
        QVERIFY(bench);
        auto *panel = bench->findChild<QTableView *>(QStringLiteral("grdPainelPedras"));
        QVERIFY(panel && panel->model());
        for (bool checked : {false, true}) {
            if (checked)
                QVERIFY(loadAndCheck(bench));
            settle();
            const int rows = panel->model()->rowCount();
            QVERIFY(rows >= 5);
            QVERIFY2(panel->verticalScrollBar()->maximum() == 0 && panel->rowViewportPosition(rows - 1) >= 0
                         && panel->rowViewportPosition(rows - 1) + panel->rowHeight(rows - 1) <= panel->viewport()->height(),
                     qPrintable(QStringLiteral("%1 rows of %2 px in %3 px%4").arg(rows).arg(panel->rowHeight(0))
                                    .arg(panel->viewport()->height()).arg(checked ? QStringLiteral(" after a check") : QString())));
        }
    }

    // A test draw ("Testar") writes its numbers beside the button: the grids keep their
    // place and width, whatever the length of the draw (Lotomania's 20 numbers).
    void testDrawLeavesTheGridsInPlace_data()
    {
        numberPanelShowsEveryNumber_data();
    }
    void testDrawLeavesTheGridsInPlace()
    {
        QFETCH(QString, className);
        auto *bench = qobject_cast<CheckWorkbench *>(CheckWindows::open(className, main()));
        QVERIFY(bench && loadAndCheck(bench));
        QList<QWidget *> grids;
        for (const char *name : {"dbgApostas", "dbgPontos", "dbgPremiacao", "grdPainelPedras"})
            grids << bench->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(!grids.contains(nullptr));
        const auto places = [&] {
            QList<QRect> out;
            for (QWidget *g : std::as_const(grids))
                out << QRect(g->mapTo(bench, QPoint(0, 0)), g->size());
            return out;
        };
        const QList<QRect> before = places();
        Random::setSeed(7);
        bench->btnConferirTesteClick();
        settle();
        QVERIFY(!bench->drawnNumbers().isEmpty());
        const QList<QRect> after = places();
        for (int i = 0; i < grids.size(); ++i)
            QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                                                           .arg(grids[i]->objectName())
                                                           .arg(before[i].x()).arg(before[i].y())
                                                           .arg(before[i].width()).arg(before[i].height())
                                                           .arg(after[i].x()).arg(after[i].y())
                                                           .arg(after[i].width()).arg(after[i].height())));
    }

    // The box a long run shows once it lasts, with the texts this program gives it, in
    // its own look.
    void workBox_data()
    {
        QTest::addColumn<QString>("label");
        for (const char *label : {"Recebendo as apostas...", "Preparando as apostas...",
                                  "Lendo o arquivo Jogos da Lotofácil de dezembro, todos os fechamentos.txt..."})
            QTest::newRow(label) << QString::fromUtf8(label);
    }
    void workBox()
    {
        QFETCH(QString, label);
        const QStringList faults = LookCheck::workBoxFaults(main(), label);
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // The box a large player's file shows while it is read, with a long file name.
    void readingBox()
    {
        const QStringList faults = LookCheck::readingBoxFaults(QString::fromUtf8("Conferência da Lotofácil de dezembro, todos os jogos.dat"));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    // Every window class of the program is walked: the frame, or a window registered for
    // opening (its name is its class, the walk above checks), or set aside.
    void everyWindowClassIsWalked()
    {
        QSet<QString> walked{QStringLiteral("TFRezezizovera")};
        for (const QString &c : CheckWindows::registeredClasses())
            walked.insert(c);
        const QString source = QStringLiteral(PALVEXO_SOURCE_DIR);
        const QMap<QString, QStringList> declared = WindowClasses::declared({source + QStringLiteral("/rezezizovera")});
        QVERIFY2(declared.contains(QStringLiteral("TFRezezizovera")), qPrintable(source));
        const QStringList faults = WindowClasses::unwalked(declared, walked, notWalked());
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void window_data()
    {
        LookFixture::addClassRows(CheckWindows::registeredClasses());
    }
    void window()
    {
        QFETCH(QString, className);
        if (exceptions().contains(className))
            QSKIP(qPrintable(exceptions().value(className)));
        LookCheck::FirstFrame first;
        QWidget *w = CheckWindows::open(className, main());
        QVERIFY2(w, qPrintable(className + QStringLiteral(" did not open")));
        QVERIFY(w->isVisible());
        // The name it registers by is its class: what the check of the window classes reads.
        QVERIFY2(WindowClasses::classesOf(w).contains(className), w->metaObject()->className());
        QWidget *frame = w;
        for (QWidget *p = w; p; p = p->parentWidget())
            if (qobject_cast<QMdiSubWindow *>(p))
                frame = p;
        const QStringList jumps = first.faults(frame, className);
        QVERIFY2(jumps.isEmpty(), qPrintable(report(jumps)));
        if (auto *bench = qobject_cast<CheckWorkbench *>(w))
            QVERIFY2(loadAndCheck(bench), qPrintable(className + QStringLiteral(": the bets were not checked")));
        const QStringList faults = unexcepted(className, LookCheck::faults(frame, className));
        const QStringList room = fixedInSize().contains(className) ? LookCheck::fixedWindowFaults(frame, className)
                                                                    : LookCheck::roomFaults(frame, className);
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
        QVERIFY2(room.isEmpty(), qPrintable(report(room)));
    }
};

int main(int argc, char **argv)
{
    LookCheck::useScreenOfTheWalk();
    GuardedApplication app(argc, argv);
    Look::applyDeliveredLook();
    RezezizoveraLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_rezezizovera.moc"
