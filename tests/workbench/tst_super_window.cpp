// The ranking window: opened from the workbench with its bets, the range check, keeping
// the best N (marking or deleting), deleting by marks and by counts, column sorts, the
// test draw, the file intake, the hand-back and clearing.
#include "SuperConfere.h"
#include "BetListModel.h"
#include "Controls.h"
#include "LookCheck.h"
#include "Random.h"
#include "TControlColunas.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QScrollBar>
#include <numeric>

namespace {

// Five Mega-Sena bets over contests 1, 2 and 5 (3 lacks a ball, 4 is missing):
//   1 (p0 2, p6 1)  2 (p0 2, p5 1)  3 (p0 1, p1 1, p5 1)  4 (p0 2, p5 1)  5 (p0 3)
// ranked 1, 3, 2, 4, 5.
const char *kFive = "01 02 03 04 05 07\r\n10 20 30 40 50 08\r\n11 21 31 41 51 01\r\n01 02 03 04 05 06\r\n12 13 14 15 16 17\r\n";

// Finds the bet by its number in field 0, not by row position, because ranking and column sorts
// move the rows. Item k of the result is the number of contests in which the bet had k hits, read
// from field 1 + k. A bet that is not in the table gives an empty list, which fails a comparison
// with real counts.
QList<qint64> counts(GameCheckEngine *e, int jogo)
{
    const MemoryTable &t = e->cdsSuperConf;
    for (int r = 0; r < t.recordCount(); ++r)
        if (t.rowAt(r).integer(0) == jogo) {
            QList<qint64> out;
            for (int k = 0; k <= e->drawSize(); ++k)
                out << t.rowAt(r).integer(1 + k);
            return out;
        }
    return {};
}

// Item k is the sum of the bets' counts for k hits, taken by field name from the single totals
// row. The list has drawSize() + 1 items, so seven for Mega-Sena.
QList<qint64> totals(GameCheckEngine *e)
{
    QList<qint64> out;
    for (int k = 0; k <= e->drawSize(); ++k)
        out << e->cdsTotaisSuper.rowAt(0).integer(QStringLiteral("total_%1").arg(k));
    return out;
}

// The bet numbers in the table's current row order, which is how the tests observe the active
// index and its direction.
QList<int> order(GameCheckEngine *e)
{
    QList<int> out;
    for (int r = 0; r < e->cdsSuperConf.recordCount(); ++r)
        out << int(e->cdsSuperConf.rowAt(r).integer(0));
    return out;
}

// Sets the two spins and nothing else: the counts stay as they were until the load button is
// pressed.
void setRange(SuperConfere *w, int first, int last)
{
    control<Controls::SpinEdit>(w, "spinEdtIni")->setValue(first);
    control<Controls::SpinEdit>(w, "spinEdtFim")->setValue(last);
}

} // namespace

// Drives the ranking window through its buttons and compares what it shows with the engine's
// tables. Most tests go the same way: openFive() sends the five bets to a workbench and opens the
// window, setRange() and the load button fill the counts, and then an action ranks, marks,
// deletes, sorts or hands back. Marks are bet numbers, not rows, and deleting renumbers the bets
// that are left from 1, so marks have to be set anew after a deletion.
class SuperWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WorkbenchFixture> f;
    // Plain pointers into windows held elsewhere. Once a window has closed, its pointer here must
    // not be used; tests that reopen the ranking window go through FSuperConfereMS instead.
    CheckWorkbench *wb = nullptr;
    SuperConfere *sw = nullptr;

    // A fresh Mega-Sena workbench with the five bets and its ranking window.
    void openFive()
    {
        // The order matters: the window takes its lines from the workbench when the button is
        // pressed, so the bets must have been received by then.
        wb = f->open(GameCode::MegaSena);
        receive(wb, QString::fromLatin1(kFive));
        press(wb, "btnAbrirSuperConferencia");
        sw = FSuperConfereMS;
        QVERIFY(sw);
    }

private slots:
    void init() { f = std::make_unique<WorkbenchFixture>(); }
    void cleanup()
    {
        // Codes 1 to 5 cover the games' ranking windows, so a test that stops halfway leaves no
        // global window behind for the next one.
        for (int code = 1; code <= 5; ++code)
            closeSuperConfere(code);
        // Closed windows are deleted through deferred events, which would otherwise wait for an
        // event loop. Running them here destroys the windows while the fixture still exists;
        // resetting it first would reverse that order.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.reset();
    }

    void opensWithTheBetsAndDefaultRange()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        QCOMPARE(sw->windowTitle(), QStringLiteral("Super Conferência de Resultados da Megasena"));
        QCOMPARE(sw->lines(), wb->betLines());
        QCOMPARE(order(e), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(labelText(sw, "lblNumJogos"), QStringLiteral("5 jogos com 6 números por jogo"));
        QVERIFY(!control<QLabel>(sw, "lblNumJogos")->isHidden());
        // 24 distinct numbers out of 30 written: 01 stands in three bets, and 02 to 05 in both bet
        // 1 and bet 4, so the repeats take off six.
        QCOMPARE(labelText(sw, "lblNumPedrasMatriz"), QStringLiteral("Nº de Pedras utilizadas na combinação: 24"));
        // The test draw starts with as many numbers as the longest line holds, here six.
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinCondicao")->value(), 6);
        QCOMPARE(headerTitles(sw, "grdConf"),
                 (QStringList{"  Jogo", "0 Ponto", "1 Ponto", "2 Pontos", "3 Pontos", "4 Pontos", "5 Pontos", "6 Pontos"}));
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinEdtIni")->value(), 5);
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinEdtFim")->value(), 5);

        // The default range is the latest contest alone: one 1 per row.
        press(sw, "btnCarregarResultados");
        for (int j = 1; j <= 5; ++j) {
            const QList<qint64> c = counts(e, j);
            // One contest puts a bet into exactly one hit count, so its row sums to the number of
            // contests checked.
            QCOMPARE(std::accumulate(c.begin(), c.end(), qint64(0)), 1);
        }
        QCOMPARE(counts(e, 1).at(6), 1);
        // Contest 5 gives the bets 6, 0, 1, 5 and 0 hits: two bets with none, and one each with 1,
        // 5 and 6.
        QCOMPARE(totals(e), (QList<qint64>{2, 1, 0, 0, 0, 1, 1}));

        // A second press reloads the same window, marks gone; closing the workbench closes it.
        sw->setMarks({1});
        // The workbench now holds one bet, so the reload must replace the five lines and not add
        // to them.
        receive(wb, QStringLiteral("01 02 03 04 05 06\r\n"));
        press(wb, "btnAbrirSuperConferencia");
        QCOMPARE(FSuperConfereMS, sw);
        QVERIFY(sw->marks().isEmpty());
        QCOMPARE(sw->lines(), QStringList{"01 02 03 04 05 06"});
        QCOMPARE(e->cdsSuperConf.recordCount(), 1);
        // The fixture owns its windows through smart pointers. Ownership of this one is given up
        // before close(), or it would be deleted twice.
        for (auto &owned : f->windows)
            if (owned.get() == wb)
                (void)owned.release();   // the closed workbench deletes itself
        wb->close();
        QVERIFY(!FSuperConfereMS);
        // Carries out the pending deletions now, inside the test that caused them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What differs per game: caption, the grid's column order, the totals titles, the
    // start of the two points spins; every window opens at its workbench's place and
    // draws as many numbers as its longest line holds.
    void perGameLayout_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("firstTitles");
        QTest::addColumn<bool>("totalsTitled");
        QTest::addColumn<int>("filterStart");
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << "Super Conferência de Resultados da Duplasena"
                                    << QStringList{"  Jogo", "0 Ponto", "1 Ponto", "2 Pontos"} << false << 0;
        QTest::newRow("Lotofácil") << GameCode::Lotofacil << "Super Conferência de Resultados da LOTOFACIL"
                                   << QStringList{"  Jogo", "15 Pontos", "14 Pontos", "13 Pontos"} << false << 1;
        // Lotomania puts 0 hits straight after 20, and it is the one game in this table whose
        // totals grid shows its titles.
        QTest::newRow("Lotomania") << GameCode::Lotomania << "Super Conferência de Resultados da LOTOMANIA"
                                   << QStringList{"  Jogo", "20 Pontos", "0 Ponto", "19 Pontos"} << true << 1;
        QTest::newRow("Quina") << GameCode::Quina << "Super Conferência de Resultados da Quina"
                               << QStringList{"  Jogo", "0 Ponto", "1 Ponto", "2 Pontos"} << false << 0;
    }
    void perGameLayout()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, caption);
        QFETCH(QStringList, firstTitles);
        QFETCH(bool, totalsTitled);
        QFETCH(int, filterStart);
        CheckWorkbench *w = f->open(game);
        // Lines of three and two numbers: the longest decides, so spinCondicao is expected at 3
        // for each game.
        receive(w, QStringLiteral("01 02 03\r\n04 05\r\n"));
        // A place unlikely to be a default, so that equal positions mean the window took its
        // workbench's place.
        w->move(37, 21);
        press(w, "btnAbrirSuperConferencia");
        SuperConfere *s = superConfereOf(int(game));
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), caption);
        QCOMPARE(s->pos(), w->pos());
        const QStringList titles = headerTitles(s, "grdConf");
        // One column for the bet number and one for each count from 0 to the numbers drawn:
        // Quina's 5 give 7 columns.
        QCOMPARE(titles.size(), w->game().drawnPerContest + 2);
        QCOMPARE(titles.mid(0, 4), firstTitles);
        // The totals line up under the bets' columns, so both grids need the same order; the first
        // title is left out of the comparison.
        QCOMPARE(headerTitles(s, "grdTotal").mid(1), titles.mid(1));
        // isHidden() tells whether the header itself was hidden, and does not depend on the window
        // being on screen.
        QCOMPARE(!control<QTableView>(s, "grdTotal")->horizontalHeader()->isHidden(), totalsTitled);
        QCOMPARE(control<Controls::SpinEdit>(s, "spinRetirarJogosPontos")->value(), filterStart);
        QCOMPARE(control<Controls::SpinEdit>(s, "spinDeixarJogosPontos")->value(), filterStart);
        QCOMPARE(control<Controls::SpinEdit>(s, "spinCondicao")->value(), 3);
    }

    void rangeRefusalsAndHeldSpins()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        // A range that ends before it starts is refused before any counting, so the totals stay at
        // seven zeros.
        setRange(sw, 5, 2);
        f->dialogs.clear();
        press(sw, "btnCarregarResultados");
        QCOMPARE(f->dialogs.texts(), QStringList{"Nr. concurso final menor que nr. concurso inicial"});
        QCOMPARE(totals(e), QList<qint64>(7, 0));
        // Typed values beyond the contests are held to 1 .. latest before the check.
        setRange(sw, -3, 99);
        auto *ini = control<Controls::SpinEdit>(sw, "spinEdtIni");
        // The text is set directly, as if typed, so the value is out of range until the button's
        // handler reads it and holds it to 1 and 5.
        ini->setText(QStringLiteral("-3"));
        control<Controls::SpinEdit>(sw, "spinEdtFim")->setText(QStringLiteral("99"));
        f->dialogs.clear();
        press(sw, "btnCarregarResultados");
        QVERIFY(f->dialogs.texts().isEmpty());
        QCOMPARE(ini->value(), 1);
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinEdtFim")->value(), 5);
        // Three contests are counted out of the range 1 to 5, since 3 lacks a ball and 4 is
        // missing; the counts of bet 3 therefore sum to 3.
        QCOMPARE(counts(e, 3), (QList<qint64>{1, 1, 0, 0, 0, 1, 0}));
        QCOMPARE(totals(e), (QList<qint64>{10, 1, 0, 0, 0, 3, 1}));

        // With no bets loaded the same button answers with another message, although the range is
        // still a valid one.
        sw->LoadSuperBets(QStringList{}, nullptr);
        f->dialogs.clear();
        press(sw, "btnCarregarResultados");
        QCOMPARE(f->dialogs.texts(), QStringList{"Nenhum jogo listado."});
    }

    void keepTheBest_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QList<int>>("marked");
        // Bet 1, the best, is marked beforehand: a refusal keeps that mark, a run redoes them.
        QTest::newRow("empty") << "  " << "Digite a quantidade de jogos" << QList<int>{1};
        // The blanks are trimmed and 3 is read. The ranking is 1, 3, 2, 4, 5, so the first three
        // stay unmarked and bets 4 and 5 are marked.
        QTest::newRow("blanks around") << " 3 " << "" << QList<int>{4, 5};
        QTest::newRow("letters") << "3a" << "Erro na quantidade digitada" << QList<int>{1};
        // Nine is more than the five bets. Exactly five is accepted and marks nothing, as the next
        // row shows.
        QTest::newRow("too many") << "9" << "A quantidade não pode ser superior ao número de jogos." << QList<int>{1};
        QTest::newRow("all") << "5" << "" << QList<int>{};
        QTest::newRow("zero") << "0" << "" << QList<int>{1, 2, 3, 4, 5};
        // A negative count is not refused: it keeps none, just as 0 does, and marks the five bets.
        QTest::newRow("negative") << "-2" << "" << QList<int>{1, 2, 3, 4, 5};
        // Digits alone are not enough: the value does not fit a 32-bit integer, whose largest is
        // 2147483647, and gets the same message as letters.
        QTest::newRow("overflow") << "99999999999" << "Erro na quantidade digitada" << QList<int>{1};
    }
    void keepTheBest()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QList<int>, marked);
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        // The ranking depends on the counts, so the range is loaded first. Bet 1 leads with its 6
        // hits; bets 2, 3 and 4 have one 5 each, and bet 3 goes ahead through its extra 1. Bets 2
        // and 4 tie and stay in number order.
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        control<QLineEdit>(sw, "edtQtdeFica")->setText(typed);
        sw->setMarks({1});
        f->dialogs.clear();
        press(sw, "btnDeixarMelhores");
        QCOMPARE(f->dialogs.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        // The marks are a set with no fixed order, so they are sorted before the comparison.
        QList<int> got = sw->marks().values();
        std::sort(got.begin(), got.end());
        QCOMPARE(got, marked);
        // The order is checked on accepted input alone; a refusal is judged by its message and by
        // the untouched mark.
        if (refusal.isEmpty()) {
            QCOMPARE(order(e), (QList<int>{1, 3, 2, 4, 5}));
            // The grid's selection shows the marks.
            QCOMPARE(control<QTableView>(sw, "grdConf")->selectionModel()->selectedRows().size(), marked.size());
        }
    }

    // One bet: the count reads in the singular.
    void oneBetIsCountedInTheSingular()
    {
        openFive();
        sw->LoadSuperBets(QStringList{"01 02 03 04 05"}, nullptr);
        QCOMPARE(labelText(sw, "lblNumJogos"), QStringLiteral("Um jogo com 5 números."));
    }

    void keepTheBestDeletesTheRest()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        // Switches the same button from marking the bets outside the best N to deleting them.
        control<QRadioButton>(sw, "radioExcluir")->setChecked(true);
        control<QLineEdit>(sw, "edtQtdeFica")->setText(QStringLiteral("2"));
        press(sw, "btnDeixarMelhores");
        // The best two are bets 1 and 3. They keep the order of the list, and the old bet 3 is now
        // bet 2, which is why its counts are read under that number below.
        QCOMPARE(sw->lines(), (QStringList{"01 02 03 04 05 07", "11 21 31 41 51 01"}));
        QCOMPARE(order(e), (QList<int>{1, 2}));
        QCOMPARE(counts(e, 2), (QList<qint64>{1, 1, 0, 0, 0, 1, 0}));
        // The totals shrink with the list: bet 1 brings two 0s and a 6, the old bet 3 a 0, a 1 and
        // a 5.
        QCOMPARE(totals(e), (QList<qint64>{3, 1, 0, 0, 0, 1, 1}));
        QCOMPARE(labelText(sw, "lblNumJogos"), QStringLiteral("2 jogos com 6 números por jogo"));
        QVERIFY(sw->marks().isEmpty());
    }

    void deleteMarkedAndUnmarked()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        // Nothing has been ranked yet, so bet 2 is still in row 1 of the grid, where the colours
        // are looked up.
        sw->setMarks({2, 5});
        // Marked rows white on navy, the others black on the grid's colour.
        QAbstractItemModel *grid = control<QTableView>(sw, "grdConf")->model();
        QCOMPARE(grid->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkBlue));
        QCOMPARE(grid->index(1, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        // An unmarked cell gives no background at all, which leaves the colour to the view.
        QVERIFY(!grid->index(0, 3).data(Qt::BackgroundRole).isValid());
        QCOMPARE(grid->index(0, 3).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(control<QTableView>(sw, "grdConf")->selectionModel()->selectedRows().size(), 2);
        press(sw, "btnExcluirMarcados");
        QCOMPARE(sw->lines(), (QStringList{"01 02 03 04 05 07", "11 21 31 41 51 01", "01 02 03 04 05 06"}));
        QCOMPARE(order(e), (QList<int>{1, 2, 3}));
        // Bets 1, 3 and 4 remain: 2 + 1 + 2 contests without a hit, one with 1, two with 5 and one
        // with 6.
        QCOMPARE(totals(e), (QList<qint64>{5, 1, 0, 0, 0, 2, 1}));
        // Marks are set again because the deletion renumbered the bets; 1 is still the first line
        // here.
        sw->setMarks({1});
        press(sw, "btnExcluirNaoMarcados");
        QCOMPARE(sw->lines(), QStringList{"01 02 03 04 05 07"});
        QCOMPARE(totals(e), (QList<qint64>{2, 0, 0, 0, 0, 0, 1}));
        sw->setMarks({1});
        press(sw, "btnDesmarcar");
        QVERIFY(sw->marks().isEmpty());
    }

    void filterByPoints()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        press(sw, "btnCarregarResultados");   // contest 5 alone: p6, p0, p1, p5, p0
        // A typed count below the spin's range is held to 0; marks made before play no part.
        control<Controls::SpinEdit>(sw, "spinRetirarJogosPontos")->setText(QStringLiteral("-3"));
        // Bet 1 has 6 hits and must survive: if the mark counted, it would be deleted along with
        // bets 2 and 5.
        sw->setMarks({1});
        press(sw, "btnRetirarJogos");
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinRetirarJogosPontos")->value(), 0);
        // Bets 2 and 5 had no hits in contest 5 and leave; the remaining three are numbered 1 to 3
        // again.
        QCOMPARE(sw->lines(), (QStringList{"01 02 03 04 05 07", "11 21 31 41 51 01", "01 02 03 04 05 06"}));
        QCOMPARE(order(e), (QList<int>{1, 2, 3}));
        QCOMPARE(totals(e), (QList<qint64>{0, 1, 0, 0, 0, 1, 1}));
        // The opposite filter: bets with 6 hits stay and the rest go, which leaves the first line.
        control<Controls::SpinEdit>(sw, "spinDeixarJogosPontos")->setValue(6);
        press(sw, "btnDeixarJogos");
        QCOMPARE(sw->lines(), QStringList{"01 02 03 04 05 07"});
        QCOMPARE(totals(e), (QList<qint64>{0, 0, 0, 0, 0, 0, 1}));
        // The spin's upper end is the game's number of drawn balls.
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinDeixarJogosPontos")->maxValue(), 6);
    }

    // Over a range a bet has k hits "in at least one contest" however many contests it was.
    void filterByPointsOverARange()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        // Each of the five bets missed completely in one or more of the three contests, so keeping
        // the bets with 0 hits removes none.
        control<Controls::SpinEdit>(sw, "spinDeixarJogosPontos")->setValue(0);
        press(sw, "btnDeixarJogos");
        QCOMPARE(sw->lines().size(), 5);
        QCOMPARE(totals(e), (QList<qint64>{10, 1, 0, 0, 0, 3, 1}));
        // For the same reason, removing the bets with 0 hits empties the list, and the totals fall
        // to zero with it.
        control<Controls::SpinEdit>(sw, "spinRetirarJogosPontos")->setValue(0);
        press(sw, "btnRetirarJogos");
        QVERIFY(sw->lines().isEmpty());
        QCOMPARE(totals(e), (QList<qint64>(7, 0)));
    }

    void columnSorts()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        // The column is looked up by its title, since the column order differs from game to game.
        const int fivePoints = headerTitles(sw, "grdConf").indexOf(QStringLiteral("5 Pontos"));
        sw->grdConfTitleClick(fivePoints);
        QCOMPARE(e->cdsSuperConf.indexName(), QStringLiteral("ixPontos5"));
        // The first click sorts upwards by the number of contests with 5 hits: bets 1 and 5 have
        // none, bets 2, 3 and 4 have one each.
        QCOMPARE(order(e), (QList<int>{1, 5, 2, 3, 4}));
        sw->grdConfTitleClick(fivePoints);
        // The second click turns the counts round but not the ties, which stay in rising bet
        // number; reversing the rows would have given 4, 3, 2, 5, 1.
        QCOMPARE(order(e), (QList<int>{2, 3, 4, 1, 5}));
        sw->grdConfTitleClick(fivePoints);
        QCOMPARE(order(e), (QList<int>{1, 5, 2, 3, 4}));
        sw->grdConfTitleClick(0);
        QCOMPARE(e->cdsSuperConf.indexName(), QStringLiteral("ixJogo"));
        // The first click on the bet number sorted upwards, so this second one puts bet 5 first.
        sw->grdConfTitleClick(0);
        QCOMPARE(order(e), (QList<int>{5, 4, 3, 2, 1}));

        // A range check after the ranking order still fills each bet's own row.
        sw->setMarks({});
        control<QLineEdit>(sw, "edtQtdeFica")->setText(QStringLiteral("2"));
        // Ranking makes ixMelhores the active index. The check that follows changes the counts
        // while that index stays in force, so rows cannot be matched to bets by position.
        press(sw, "btnDeixarMelhores");
        setRange(sw, 5, 5);
        press(sw, "btnCarregarResultados");
        QCOMPARE(e->cdsSuperConf.indexName(), QStringLiteral("ixMelhores"));
        // Bet 4 had 5 hits in contest 5. Finding that single count under its number shows the
        // result went to the right row.
        QCOMPARE(counts(e, 4), (QList<qint64>{0, 0, 0, 0, 0, 1, 0}));

        // Lotofácil: the "3 Pontos" title.
        CheckWorkbench *lf = f->open(GameCode::Lotofacil);
        receive(lf, QStringLiteral("01 02 03\r\n01 02 16\r\n11 12 13\r\n"));
        press(lf, "btnAbrirSuperConferencia");
        SuperConfere *lw = FSuperConfereLF;
        GameCheckEngine *le = f->engine(GameCode::Lotofacil);
        QCOMPARE(headerTitles(lw, "grdConf").mid(0, 3), (QStringList{"  Jogo", "15 Pontos", "14 Pontos"}));
        setRange(lw, 9, 10);
        // The load button has a different name in the Lotofácil window.
        press(lw, "btnCarregar_resultados");
        const int three = headerTitles(lw, "grdConf").indexOf(QStringLiteral("3 Pontos"));
        lw->grdConfTitleClick(three);
        // The range holds two contests at most, and both directions are strict, with no ties: bet
        // 2 has no contest with 3 hits, bet 1 has one and bet 3 has two.
        QCOMPARE(order(le), (QList<int>{2, 1, 3}));
        lw->grdConfTitleClick(three);
        QCOMPARE(order(le), (QList<int>{3, 1, 2}));
    }

    // A long list over a long range: the totals sum every bet's counts, nine digits
    // here; they read whole, and so do the bets' rows above them.
    void longRangeTotalsReadWhole()
    {
        const QList<int> draw{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        // The 2000 added contests take the numbers 11 to 2010, each with the same draw, which is
        // also the bet of every line below.
        f->fixture.addContests(GameCode::Lotofacil, 11, QList<QList<int>>(2000, draw));
        CheckWorkbench *lf = f->open(GameCode::Lotofacil);
        const int count = 60000;
        receive(lf, QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n").repeated(count));
        press(lf, "btnAbrirSuperConferencia");
        SuperConfere *lw = FSuperConfereLF;
        QVERIFY(lw);
        setRange(lw, 9, 2010);
        press(lw, "btnCarregar_resultados");
        // One more contest in the range, besides the 2000 added, gives the bets the same hits,
        // hence 2001. Times 60000 bets that is 120060000, the nine digits the totals grid has to
        // fit.
        QVERIFY(totals(f->engine(GameCode::Lotofacil)).contains(qint64(count) * 2001));
        // Whether a text is cut short depends on the real column widths, so the window gets a
        // fixed size and is shown before the grids are examined.
        lw->resize(1366, 740);
        lw->show();
        QVERIFY(QTest::qWaitForWindowExposed(lw));
        QString faults = LookCheck::elidedItemFault(control<QTableView>(lw, "grdTotal"));
        auto *grid = control<QTableView>(lw, "grdConf");
        faults += LookCheck::elidedItemFault(grid);
        // The grid is examined at both ends, since the bet numbers at the bottom have five digits.
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        faults += LookCheck::elidedItemFault(grid);
        // The faults from the three looks are gathered in one string, so a failure reports them
        // together.
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // "Executar" and a title click show the new order from its first row, however far
    // down the grid was; the marks stay.
    void newOrderShowsFromTheFirstRow()
    {
        wb = f->open(GameCode::MegaSena);
        const QStringList five = QString::fromLatin1(kFive).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList many;
        // The five bets are repeated 16 times, which makes the grid long enough to scroll.
        for (int i = 0; i < 80; ++i)
            many << five.at(i % 5);
        receive(wb, many.join(QStringLiteral("\r\n")));
        press(wb, "btnAbrirSuperConferencia");
        sw = FSuperConfereMS;
        QVERIFY(sw);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        auto *grid = control<QTableView>(sw, "grdConf");
        QScrollBar *bar = grid->verticalScrollBar();
        // Pending events run first so that the scroll bar knows its full range. The result tells
        // whether the grid really moved; without that, finding it at 0 later would prove nothing.
        auto scrollDown = [&] {
            QCoreApplication::processEvents();
            bar->setValue(bar->maximum());
            return bar->value() > 0;
        };
        QVERIFY(scrollDown());
        control<QLineEdit>(sw, "edtQtdeFica")->setText(QStringLiteral("10"));
        press(sw, "btnDeixarMelhores");
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        // Keeping 10 of 80 marks 70, and the selection follows the marks even though the current
        // row has gone back to the first.
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 70);

        QVERIFY(scrollDown());
        sw->grdConfTitleClick(0);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        // The marks belong to bet numbers, so putting the rows in another order leaves the same 70
        // marked.
        QCOMPARE(sw->marks().size(), 70);
    }

    void testDrawKeepsTheKeys()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        setRange(sw, 1, 5);
        press(sw, "btnCarregarResultados");
        // A fixed seed makes the random draw the same on each run.
        Random::setSeed(5);
        control<Controls::SpinEdit>(sw, "spinCondicao")->setValue(6);
        control<Controls::SpinEdit>(sw, "spinCondicao")->setText(QStringLiteral("9"));   // held to 6
        press(sw, "btnConferirTeste");
        // The draw is shown as numbers separated by blanks, so the parts give how many were drawn.
        const QStringList drawn = labelText(sw, "sttResultadoTestes").split(QLatin1Char(' '));
        QCOMPARE(drawn.size(), 6);
        qint64 sum = 0;
        for (int j = 1; j <= 5; ++j) {
            const QList<qint64> c = counts(e, j);
            // The test draw replaces the counts of the range: a bet now has one contest in its
            // row, where it had three before.
            QCOMPARE(std::accumulate(c.begin(), c.end(), qint64(0)), 1);
            sum += std::accumulate(c.begin(), c.end(), qint64(0));
        }
        const QList<qint64> t = totals(e);
        QCOMPARE(std::accumulate(t.begin(), t.end(), qint64(0)), sum);
        control<QLineEdit>(sw, "edtQtdeFica")->setText(QStringLiteral("1"));
        press(sw, "btnDeixarMelhores");
        // The grid shows the counts of the test draw, yet the ranking is still that of the range
        // check, because the keys it sorts by were not rewritten.
        QCOMPARE(order(e), (QList<int>{1, 3, 2, 4, 5}));
        QCOMPARE(sw->marks().size(), 4);

        // With an empty list the test draw is refused, with a message of its own.
        sw->LoadSuperBets(QStringList{}, nullptr);
        f->dialogs.clear();
        press(sw, "btnConferirTeste");
        QCOMPARE(f->dialogs.texts(), QStringList{"Você tem que gerar algum ou alguns jogos para abrir a conferência"});
    }

    void handBackAppendsOrReplaces()
    {
        openFive();
        // Bets 4 and 5 are left, and these two lines replace the workbench's five.
        sw->setMarks({1, 2, 3});
        press(sw, "btnExcluirMarcados");
        press(sw, "btnConferencia");
        // Handing back also closes the window and clears its global pointer, so sw is no longer
        // valid from here on.
        QVERIFY(!FSuperConfereMS);
        QCOMPARE(wb->betLines(), (QStringList{"01 02 03 04 05 06", "12 13 14 15 16 17"}));

        // With this box ticked the workbench keeps its own lines, and those handed back are added
        // after them.
        control<QCheckBox>(wb, "chkNaoApagarJogos")->setChecked(true);
        press(wb, "btnAbrirSuperConferencia");
        FSuperConfereMS->setMarks({1});
        press(FSuperConfereMS, "btnExcluirMarcados");
        press(FSuperConfereMS, "btnConferencia");
        // The reopened window received two lines and lost the first. The one left is added to the
        // two already there, and the duplicate is kept.
        QCOMPARE(wb->betLines(), (QStringList{"01 02 03 04 05 06", "12 13 14 15 16 17", "12 13 14 15 16 17"}));

        // Every bet deleted: nothing is handed back, the workbench keeps its list, the
        // window closes all the same.
        control<QCheckBox>(wb, "chkNaoApagarJogos")->setChecked(false);
        // The window now opens with the three lines the workbench has, so marking 1 to 3 covers
        // the whole list.
        press(wb, "btnAbrirSuperConferencia");
        FSuperConfereMS->setMarks({1, 2, 3});
        press(FSuperConfereMS, "btnExcluirMarcados");
        QVERIFY(FSuperConfereMS->lines().isEmpty());
        press(FSuperConfereMS, "btnConferencia");
        QVERIFY(!FSuperConfereMS);
        QCOMPARE(wb->betLines().size(), 3);
    }

    // Each bet's hits on the grid (grey cells) are its points, whatever happened since
    // the check: a hand-back from the ranking window, the drawn list emptied. -1 when
    // they differ on some row.
    static int hitsMatchPoints(CheckWorkbench *w)
    {
        QAbstractItemModel *m = control<QAbstractItemView>(w, "dbgApostas")->model();
        int hits = 0;
        // Stops one row short, because the last row is TOTAL and has no points of its own.
        for (int r = 0; r + 1 < m->rowCount(); ++r) {
            int grey = 0;
            // Column 0 is the bet number and column 1 its points; the numbers start at 2. The
            // comparison adds 1 for a grey cell and 0 for another.
            for (int c = 2; c < m->columnCount(); ++c)
                grey += m->index(r, c).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::gray);
            if (grey != m->index(r, 1).data().toInt())
                return -1;
            hits += grey;
        }
        // The TOTAL row's column counts, where written, are the grey cells of the column.
        const int total = m->rowCount() - 1;
        // A model without rows gives total = -1, and the loop is then skipped.
        for (int c = 2; total >= 0 && c < m->columnCount(); ++c) {
            const QString written = m->index(total, c).data().toString();
            int grey = 0;
            for (int r = 0; r < total; ++r)
                grey += m->index(r, c).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::gray);
            // An empty total means no count was written for that column, and it is not compared.
            if (!written.isEmpty() && written.toInt() != grey)
                return -1;
        }
        return hits;
    }

    void hitsAndPointsComeFromOneCheck()
    {
        openFive();
        auto *contests = control<QComboBox>(wb, "cboxConcursos");
        contests->setCurrentIndex(contests->findText(QStringLiteral("5")));
        wb->cboxConcursosChange();
        // Greater than 0 rules out two things at once: a row that disagrees (-1) and a grid
        // without any hits (0).
        QVERIFY(hitsMatchPoints(wb) > 0);

        // The drawn list emptied: the grid and its column counts still show the check
        // the points came from.
        press(wb, "btnLimparResultado");
        // Emptying the drawn list must not repaint the cells: they show the numbers the points
        // were counted from, not the list as it is now.
        QVERIFY(hitsMatchPoints(wb) > 0);
        press(wb, "btnOrdenarDezenas");
        QVERIFY(hitsMatchPoints(wb) > 0);
        QAbstractItemModel *m = control<QAbstractItemView>(wb, "dbgApostas")->model();
        // The column totals are still written. This is checked separately because hitsMatchPoints
        // skips empty totals and would not miss them.
        QVERIFY(!m->index(m->rowCount() - 1, 2).data().toString().isEmpty());

        // A typed draw: its hits show with its points once "Conferir" checks it.
        auto *available = control<QListWidget>(wb, "lboxDisponiveis");
        // Selects the six numbers by exact text in the list of available ones; the next button
        // moves them to the drawn list.
        for (const char *n : {"01", "02", "03", "04", "05", "06"})
            available->findItems(QLatin1String(n), Qt::MatchExactly).value(0)->setSelected(true);
        press(wb, "btnDisponiveis2Sorteados");
        press(wb, "btnConferirMeuResultado");
        // Against 01 to 06, bet 1 has 5 hits because it holds 07 instead of 06, bet 3 has just 01,
        // bet 4 has the six, and bets 2 and 5 have none.
        QCOMPARE(hitsMatchPoints(wb), 5 + 0 + 1 + 6 + 0);

        // Handed back after a check: a new table, no check yet, no hits; the next check
        // shows both.
        wb->cboxConcursosChange();
        // Numbers are drawn when the bets are handed back, so the 0 expected further down cannot
        // come from an empty drawn list.
        QVERIFY(!wb->drawnNumbers().isEmpty());
        sw->setMarks({5});
        press(sw, "btnExcluirMarcados");
        press(sw, "btnConferencia");
        QCOMPARE(wb->betLines().size(), 4);
        // The new table has no points yet and no grey cells either; 0 means the two agree, where
        // -1 would mean cells coloured ahead of a check.
        QCOMPARE(hitsMatchPoints(wb), 0);
        wb->cboxConcursosChange();
        QVERIFY(hitsMatchPoints(wb) > 0);
    }

    void clearAllAndEmptyList()
    {
        openFive();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        press(sw, "btnCarregarResultados");
        f->dialogs.clear();
        // The answer is queued before the press, because the question is asked while the button's
        // handler runs.
        f->dialogs.answer(Dialogs::No);
        press(sw, "btnLimpatudo");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().first().caption, QStringLiteral("Confirme"));
        QCOMPARE(f->dialogs.texts(), QStringList{"Apagar todos oa dados ?"});
        // Answering No leaves the five bets in place, so the same button can be tried again with
        // Yes.
        QCOMPARE(sw->lines().size(), 5);
        f->dialogs.answer(Dialogs::Yes);
        press(sw, "btnLimpatudo");
        QVERIFY(sw->lines().isEmpty());
        QCOMPARE(e->cdsSuperConf.recordCount(), 0);
        // Clearing empties the bets' table alone; the totals still hold the figures of contest 5,
        // unlike after a deletion that removes the last bet.
        QCOMPARE(totals(e), (QList<qint64>{2, 1, 0, 0, 0, 1, 1}));   // the totals row stays
        f->dialogs.clear();
        press(sw, "btnLimpatudo");   // nothing to clear: no question
        QVERIFY(f->dialogs.texts().isEmpty());

        // An empty list in a new window: no rows, the count label hidden, pool 0.
        sw->close();
        // The old window has to be really gone, since a press with a window still open would
        // reload that one instead of making a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        receive(wb, QString());
        press(wb, "btnAbrirSuperConferencia");
        QCOMPARE(FSuperConfereMS->lines(), QStringList{});
        QVERIFY(control<QLabel>(FSuperConfereMS, "lblNumJogos")->isHidden());
        QCOMPARE(labelText(FSuperConfereMS, "lblNumPedrasMatriz"), QStringLiteral("Nº de Pedras utilizadas na combinação: 0"));
        f->dialogs.clear();
        press(FSuperConfereMS, "btnDeixarMelhores");
        // Ranking an empty list is refused before the quantity is looked at: the field was left
        // alone here, yet the message is not the one for an empty quantity.
        QCOMPARE(f->dialogs.texts(), QStringList{"Nenhum arquivo de jogos foi aberto"});
    }

    void openFileIntake()
    {
        openFive();
        // The second line holds 0x, which is not a number.
        const QString bad = f->file(QStringLiteral("ruim.txt"), "01 02 03 04 05 06\r\n01 02 0x 04 05 06\r\n");
        f->dialogs.answerText(bad);
        press(sw, "btnAbrirJogos");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().first().caption.isEmpty(), false);
        QVERIFY(!f->dialogs.texts().isEmpty());
        // The message has to name the line that failed, here 2.
        QVERIFY(f->dialogs.texts().last().contains(QStringLiteral("2")));
        // One bad line rejects the whole file: the valid first line is not taken either.
        QCOMPARE(sw->lines().size(), 5);   // unchanged

        // The blank line in the middle is skipped without an error, and lines of different lengths
        // may stand together.
        const QString good = f->file(QStringLiteral("bons.txt"), "01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12 13\r\n");
        f->dialogs.clear();
        f->dialogs.answerText(good);
        press(sw, "btnAbrirJogos");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().first().caption, QStringLiteral("Escolher arquivo com jogos"));
        QCOMPARE(sw->lines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12 13"}));
        QCOMPARE(f->engine(GameCode::MegaSena)->cdsSuperConf.recordCount(), 2);
        // The longest line has 7 numbers, but a Mega-Sena contest draws 6, so the spin stops
        // there.
        QCOMPARE(control<Controls::SpinEdit>(sw, "spinCondicao")->value(), 6);   // held to 1 .. 6

        // The lines of a .DAT file are encoded one by one and come back as plain numbers when the
        // file is opened.
        const QString scrambled = f->file(QStringLiteral("jogos.DAT"), (TCriptografia::EncodeLine(QStringLiteral("05 06 07 08 09 10")) + QStringLiteral("\r\n")).toLatin1());
        f->dialogs.clear();
        f->dialogs.answerText(scrambled);
        press(sw, "btnAbrirJogos");
        QCOMPARE(sw->lines(), QStringList{"05 06 07 08 09 10"});

        // A file with nothing but a blank line is valid and empties the list, whereas the bad file
        // left it untouched.
        const QString empty = f->file(QStringLiteral("vazio.txt"), "\r\n");
        f->dialogs.clear();
        f->dialogs.answerText(empty);
        press(sw, "btnAbrirJogos");
        QVERIFY(sw->lines().isEmpty());
        QCOMPARE(f->engine(GameCode::MegaSena)->cdsSuperConf.recordCount(), 0);
    }

    void sortNumbersAndHoverHelp()
    {
        openFive();
        sw->LoadSuperBets(QStringList{"07 05 03 01 02 04", "09 08"}, nullptr);
        press(sw, "btnOrdenarDezenas");
        // The numbers are sorted inside each line, while the lines keep their places.
        QCOMPARE(sw->lines(), (QStringList{"01 02 03 04 05 07", "08 09"}));
        QCOMPARE(labelText(sw, "sttTodasPedras"), QStringLiteral("01 02 03 04 05 07 08 09"));   // the pool as loaded

        auto *help = control<QCheckBox>(sw, "cb_ajuda");
        QVERIFY(help->isChecked());
        QVERIFY(help->toolTip().startsWith(QStringLiteral("Passe o mouse em cima \r\ndos botões")));
        QPushButton *desmarcar = control<QPushButton>(sw, "btnDesmarcar");
        // The hints are set when the mouse enters a button, so the event is sent by hand.
        // sendEvent does not take ownership, which lets one local event serve for each call.
        QEvent enter(QEvent::Enter);
        const std::pair<const char *, QString> hints[] = {
            {"btnDesmarcar", QStringLiteral("Este botão desmarca os jogos que estão marcados")},
            {"btnConferencia", QStringLiteral("Este botão leva os jogos \r\npara o módulo de conferencia \r\npara que possa "
                                              "fazer simulações")},
            {"btnLimpatudo", QStringLiteral("Este botão limpa todos os jogos dos componentes")}};
        for (const auto &[name, hint] : hints) {
            QCoreApplication::sendEvent(control<QPushButton>(sw, name), &enter);
            QCOMPARE(control<QPushButton>(sw, name)->toolTip(), hint);
        }
        help->click();
        // The loop above has already given this button its hint, so an empty tooltip shows that
        // entering with the help off clears it.
        QCoreApplication::sendEvent(desmarcar, &enter);
        QCOMPARE(desmarcar->toolTip(), QString());
    }
};

QTEST_MAIN(SuperWindowTest)
#include "tst_super_window.moc"
