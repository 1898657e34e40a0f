// "Montar Jogos" and "Sortear" of the composite combiner: the checks, the lines, "Parar",
// the keep boxes, the cap, the draw, and the window's calm during a build.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"
#include "Random.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QTest>

using namespace CompositeSteps;

// Tests for building and drawing games through the window's own buttons. A test sets the four
// sizes, clicks numbers on the pad, gives the answer to the count question and then presses. The
// press returns when the build is over, so whatever must happen in the middle of one is handed to
// duringBuild beforehand.
class CompositeBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void checks_data()
    {
        // The four numbers are F, P, G and D: fixed numbers, numbers per group, groups, and
        // numbers per game. A game is the fixed numbers plus some whole groups, so D has to be F
        // plus a multiple of P.
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        // F is 0 as well, so with no groups there is nothing to make a game from. With G at 0 and
        // F equal to D a build is allowed, as buildsGroupsThenFixed shows.
        QTest::newRow("G 0") << QList<int>{0, 0, 0, 15} << QList<int>{} << "Nenhum grupo para formar jogo.";
        QTest::newRow("fixed cell empty") << QList<int>{2, 3, 1, 5} << QList<int>{1}
                                          << "Faltando informar dezena fixa.";
        QTest::newRow("fixed, every group empty")
            << QList<int>{2, 3, 2, 8} << QList<int>{1, 2} << "Faltando informar dezena(s) em um ou mais grupos.";
        // Two groups of three need six numbers and five are clicked, so one cell of the second
        // group stays empty.
        QTest::newRow("group cell empty") << QList<int>{0, 3, 2, 6} << QList<int>{1, 2, 3, 4, 5}
                                          << "Faltando informar dezena(s) em um ou mais grupos.";
        // All 14 cells are filled (2 + 3 x 4), so the empty cell messages don't apply. With F = 2
        // and P = 3 a game can have 2, 5, 8, 11 or 14 numbers, and 9 is none of these.
        QTest::newRow("D unreachable") << QList<int>{2, 3, 4, 9} << range(1, 14)
                                       << QString::fromUtf8("Nr de dezenas não forma jogo.");
    }
    // Each row must bring exactly one message, compared as a whole list, and must leave the line
    // already in box 2 as it was: a refused build doesn't clear its box first.
    void checks()
    {
        QFETCH(QList<int>, fpgd);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        auto *w = open();
        // The sizes come before the clicks, because they decide how many fixed and group cells
        // there are for the clicked numbers to fill.
        sizes(w, fpgd[0], fpgd[1], fpgd[2], fpgd[3]);
        click(w, clicks);
        fill(w->box(2), {"kept"});
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(2)), QStringList{"kept"});
    }

    void buildsGroupsThenFixed()
    {
        auto *w = open();
        // F = D with G = 0: one game of the fixed numbers.
        sizes(w, 3, 0, 0, 3);
        click(w, {5, 6, 7});
        // The answer is given ahead of the press, since the count question comes up while the
        // press is running.
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(lines(w->box(3)), QStringList{"05 06 07"});
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("Um jogo com 3 números."));

        // F = 2, P = 3, G = 4, D = 8: six games, groups in group order, then the fixed.
        w->btnLimparClick();
        sizes(w, 2, 3, 4, 8);
        // The first two clicks fill the fixed cells and keep the order they were clicked in, so
        // each game ends in "25 24" and not "24 25". The next twelve fill the groups in turn: 1 to
        // 3, 4 to 6, 7 to 9, 10 to 12.
        click(w, {25, 24});
        click(w, range(1, 12));
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // Each game needs (8 - 2) / 3 = 2 groups out of 4, which makes 6 games. The pairs run 1-2,
        // 1-3, 1-4, 2-3, 2-4, 3-4.
        QCOMPARE(lines(w->box(2)),
                 (QStringList{"01 02 03 04 05 06 25 24", "01 02 03 07 08 09 25 24", "01 02 03 10 11 12 25 24",
                              "04 05 06 07 08 09 25 24", "04 05 06 10 11 12 25 24", "07 08 09 10 11 12 25 24"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("6 jogos com 8 números por jogo"));
        // Keep ticked: appended, counted together.
        w->keepBox(2)->setChecked(true);
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // The answer 2 limits the new games, not the box: 6 kept lines plus 2 new ones make 8.
        QCOMPARE(w->box(2).count(), 8);
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("8 jogos com 8 números por jogo"));
        // Skipped count question: box 2 asks nothing; box 4 still asks (cancelled here).
        w->SkipCountQuestion = true;
        w->keepBox(2)->setChecked(false);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // With the keep box unticked the 8 old lines are replaced, and with no question asked the
        // build isn't limited, so all 6 games come back.
        QCOMPARE(w->box(2).count(), 6);
        f->answerCount(-1);
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QCOMPARE(w->box(4).count(), 0);
    }

    void pararDropsOnlyThisBuild()
    {
        auto *w = open();
        // Groups of one number each: choosing 15 out of 25 gives 3,268,760 possible games, so the
        // build can't run out before the 1000 asked for below.
        sizes(w, 0, 1, 25, 15);
        click(w, range(1, 25));
        // Box 1 keeps what was listed when "Parar" came.
        int listed = -1;
        // The lambda runs while the build is going on. It notes how many lines the box shows at
        // that moment and then presses "Parar", so the final count can be held against it.
        duringBuild(w, [w, &listed] {
            listed = w->box(1).count();
            w->btnCancelarMontagem->click();
        }, 99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        // The range shows that the stop really came in the middle: some lines were listed already,
        // but fewer than the 1000 asked for. Outside it the next comparison would prove little.
        QVERIFY(listed >= 100 && listed < 1000);
        QCOMPARE(w->box(1).count(), listed);
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("%1 jogos com 15 números por jogo").arg(listed));
        // Box 2 with its keep box ticked goes back to its kept lines.
        fill(w->box(2), {"a", "b"});
        w->keepBox(2)->setChecked(true);
        duringBuild(w, [w] { w->btnCancelarMontagem->click(); }, 99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // In this case the lines of the stopped build are dropped and the two kept ones remain,
        // unlike box 1 above, which kept its partial list.
        QCOMPARE(lines(w->box(2)), (QStringList{"a", "b"}));
        QVERIFY(w->BuildCancelled);
        QVERIFY(!w->isBuilding());
        QVERIFY(w->boxView(2)->isVisible());
    }

    void calmDuringABuild()
    {
        auto *w = open();
        // The window is closed during the build and deleted afterwards, so its end is watched
        // through a QPointer, which turns null by itself.
        QPointer<CompositeCombiner> alive(w);
        sizes(w, 0, 1, 25, 12);
        click(w, range(1, 25));
        fill(w->box(3), {"x"});
        // Results from inside the build are stored in flags and checked after it. A failing
        // QVERIFY inside the lambda would leave just the lambda, without pressing "Parar", and the
        // build would run on.
        bool refused = false, swallowed = false, deferred = false;
        duringBuild(w, [&] {
            // A second build from code is refused; the player's clicks are held back.
            w->names().press(QStringLiteral("btnMontarJogos3"));
            // Box 3 still holds its single line "x", so the second build didn't start. The
            // comparison is by count, as a build would have replaced or added lines.
            refused = w->box(3).count() == 1;
            w->PageControl1->setCurrentWidget(w->TabJogos);
            QTest::mouseClick(w->SpeedButton32, Qt::LeftButton);
            // A click on another page's tab moves nothing either.
            QTabBar *tabs = w->PageControl1->tabBar();
            // The page is noted before the click, which then goes to a tab other than the current
            // one: tab 1 from page 0, tab 0 from elsewhere. If the click got through, the index
            // would differ.
            const int page = w->PageControl1->currentIndex();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page == 0 ? 1 : 0).center());
            swallowed = w->box(3).count() == 1 && w->PageControl1->currentIndex() == page;
            ToolWindows::frameOf(w)->close();
            // Closing has to wait: the window still exists and is still building right after the
            // close call. It goes away once "Parar" has ended the build and the pending events
            // have run.
            deferred = !alive.isNull() && w->isBuilding();
            QTest::mouseClick(w->btnCancelarMontagem, Qt::LeftButton);
        });
        f->answerCount(20000);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QVERIFY(refused);
        QVERIFY(swallowed);
        QVERIFY(deferred);
        QVERIFY(w->BuildCancelled);
        GroupsFixture::settle();
        QVERIFY(alive.isNull());
    }

    // On a 1366x768 screen a build brings its bar and "Parar" into view, the window's
    // scroll bars still answer the player, and "Parar" pressed where it shows stops the
    // build: every box's label then counts what the box holds, and the box built into
    // holds the lines listed before the stop.
    void pararWithinReachAt1366x768()
    {
        auto *w = open();
        GroupsFixture::settle();
        sizes(w, 0, 1, 25, 15);
        click(w, range(1, 25));
        w->PageControl1->setCurrentWidget(w->TabConfigs);
        QScrollBar *hbar = w->scrollBox->horizontalScrollBar();
        QScrollBar *vbar = w->scrollBox->verticalScrollBar();
        // At least one scroll bar must have room to move. If the whole window fitted on the
        // screen, the bar and "Parar" would be in view anyway and the test would show nothing.
        QVERIFY(hbar->maximum() > 0 || vbar->maximum() > 0);
        hbar->setValue(0);
        vbar->setValue(vbar->maximum());
        bool inView = false, barMoved = false;
        int listed = -1;
        duringBuild(w, [&] {
            // The part of the button that can't be seen is its rectangle less its visible region.
            // It has to be empty, so "Parar" is wholly in view, while for the progress bar some
            // visible part is enough.
            const QRegion hidden =
                QRegion(w->btnCancelarMontagem->rect()).subtracted(w->btnCancelarMontagem->visibleRegion());
            inView = hidden.isEmpty() && !w->ProgressBar1->visibleRegion().isEmpty();
            QScrollBar *bar = vbar->maximum() > 0 ? vbar : hbar;
            const int was = bar->value();
            // A positive wheel step scrolls towards the start and a negative one towards the end.
            // The direction is chosen so that the bar has room to move; a bar already at its
            // minimum would ignore a positive step.
            const int step = was > bar->minimum() ? 120 : -120;
            QWheelEvent wheel(QPointF(bar->width() / 2.0, bar->height() / 2.0), bar->mapToGlobal(QPointF(2, 2)),
                              QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            barMoved = bar->value() != was;
            // The wheel may have pushed "Parar" out of sight again, so it is brought back before
            // being clicked.
            w->scrollBox->ensureWidgetVisible(w->btnCancelarMontagem);
            listed = w->box(1).count();
            QTest::mouseClick(w->btnCancelarMontagem, Qt::LeftButton);
        }, 99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QVERIFY(inView);
        QVERIFY(barMoved);
        QVERIFY(w->BuildCancelled);
        QVERIFY(listed >= 100 && listed < 1000);
        QCOMPARE(w->box(1).count(), listed);
        QVERIFY(!w->gboxProgress->isVisible());
        static const QRegularExpression leading(QStringLiteral("^(\\d+) jogos"));
        for (int i = 1; i <= w->boxCount(); ++i) {
            const QLabel *label = w->boxLabel(i);
            if (!label || label->text().isEmpty())
                continue;
            const QRegularExpressionMatch m = leading.match(label->text());
            // A label gives its count in one of two ways: as leading digits before "jogos", or as
            // "Um " for a single game. Other texts count as 0, so they match an empty box and no
            // other.
            const int shown = m.hasMatch() ? m.captured(1).toInt() : label->text().startsWith(QStringLiteral("Um ")) ? 1 : 0;
            QCOMPARE(shown, w->box(i).count());
        }
    }

    // A build started with the window scrolled to its left edge leaves it there: box 1, which
    // the build fills, stays in sight and so do the bar and "Parar".
    void buildLeavesThePageWhereItWas()
    {
        auto *w = open();
        GroupsFixture::settle();
        sizes(w, 0, 1, 25, 15);
        click(w, range(1, 25));
        w->PageControl1->setCurrentWidget(w->TabJogos);
        GroupsFixture::settle();
        QScrollBar *hbar = w->scrollBox->horizontalScrollBar();
        // Without room to scroll sideways, the value 0 read during the build would say nothing
        // about the build leaving the page alone.
        QVERIFY(hbar->maximum() > 0);
        hbar->setValue(0);
        int during = -1;
        bool boxInSight = false, progressInSight = false;
        duringBuild(w, [&] {
            during = hbar->value();
            QWidget *port = w->scrollBox->viewport();
            // The widget's rectangle is moved into the viewport's coordinates and must lie inside
            // it completely.
            const auto inSight = [port](QWidget *c) {
                return port->rect().contains(QRect(c->mapTo(port, QPoint(0, 0)), c->size()));
            };
            const QRect box1(w->boxView(1)->mapTo(port, QPoint(0, 0)), w->boxView(1)->size());
            // For box 1 it is enough that its left edge falls within the port's width; the bar and
            // "Parar" have to fit whole.
            boxInSight = box1.left() >= 0 && box1.left() < port->width();
            progressInSight = inSight(w->ProgressBar1) && inSight(w->btnCancelarMontagem);
            QTest::mouseClick(w->btnCancelarMontagem, Qt::LeftButton);
        });
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(during, 0);
        QVERIFY(boxInSight);
        QVERIFY(progressInSight);
    }

    void capRefusesBeforeAnythingChanges()
    {
        auto *w = open();
        sizes(w, 0, 1, 25, 12);
        click(w, range(1, 25));
        fill(w->box(2), {"kept"});
        w->keepBox(2)->setChecked(true);
        // C(25, 12) = 5,200,300 lines pass alone (below); beside 5,000,000 kept lines they
        // would not.
        CompactLines many;
        for (int i = 0; i < 5000000; ++i)
            many.append(QByteArrayView("x"));
        // This replaces the "kept" line, so the box holds exactly 5,000,000 lines. They are moved
        // in, which avoids a second copy of a list this long.
        w->box(2).setLines(std::move(many));
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 5.200.300. Escolha no máximo "
                                               "5.000.000 jogos.")});
        // The count and the first line together show that the refusal came before the box was
        // touched.
        QCOMPARE(w->box(2).count(), 5000000);
        QCOMPARE(w->box(2).text(0), QStringLiteral("x"));
        // Alone, the largest Lotofácil build passes.
        w->keepBox(2)->setChecked(false);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // The maximum of 5,000,000 named in the refusal applied beside the kept lines. With the
        // keep box unticked those lines don't count, and the full 5,200,300 games are built.
        QCOMPARE(w->box(2).count(), 5200300);
    }

    void drawFromThePool()
    {
        auto *w = open();
        // A fixed seed makes the draw the same on each run, though the checks look at how many
        // numbers are drawn and not which ones.
        Random::setSeed(1234);
        w->rdoSortearDezenas->setChecked(true);
        // The draw needs 3 fixed numbers and 2 groups of 4, so 11 out of the 20 clicked in pool
        // mode. That is where the 3, 8 and 11 checked below come from.
        sizes(w, 3, 4, 2, 11);
        click(w, range(1, 20));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QList<int> red, green;
        for (int n = 1; n <= 25; ++n) {
            if (w->pad().state(n) == nsFixed)
                red << n;
            else if (w->pad().state(n) == nsInGroup)
                green << n;
        }
        QCOMPARE(red.size(), 3);
        QCOMPARE(green.size(), 8);
        QCOMPARE(w->pad().MarkedNumberCount(), 11);
        QVERIFY(w->isPoolMode());
        // A second draw takes only those 11.
        const QList<int> before = red + green;
        // The first draw left 11 marked numbers and the second needs 11 again, so it has to use
        // them all. Their roles may change, which is why the sets are compared sorted and without
        // regard to fixed or group.
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QList<int> after;
        for (int n = 1; n <= 25; ++n)
            if (w->pad().state(n) != nsFree)
                after << n;
        std::sort(after.begin(), after.end());
        QList<int> sortedBefore = before;
        std::sort(sortedBefore.begin(), sortedBefore.end());
        QCOMPARE(after, sortedBefore);

        // Refusals change nothing.
        w->spinNrGrupos->setValue(3);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        // Three groups need 3 + 3 x 4 = 15 numbers and the pool has 11, so the draw is refused.
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de pedras insuficientes.")});
        QVERIFY(w->rdoSortearDezenas->onClick);
        // The recorded messages are cleared, so the next comparison sees the text of the last
        // refusal alone.
        f->dialogs->clear();
        w->spinNrGrupos->setValue(0);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de grupos não definido.")});
    }
};

QTEST_MAIN(CompositeBuildTest)
#include "tst_composite_build.moc"
