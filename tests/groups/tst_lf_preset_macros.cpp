// The "N Jogo" runs of the preset rows over the window's one runner: the four forms, their
// end state, the guard, the size check, a stage error and a close during a run.
#include "LotofacilPresetSupport.h"
#include "LotofacilPresetRows.h"
#include "LotofacilPresets.h"
#include "Random.h"
#include "TFGerarNumJogos.h"

#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotofacilPresetSteps;

// Presses the game buttons of the preset rows and checks the state each run leaves in the boxes,
// the matrix list, the pad and the radios. Some rows start the games afresh at each repetition,
// some collect them over the repetitions, one joins groups and one draws a new matrix line for
// each game. The later cases disturb a run with a missing tick, a huge count, an emptied pad, a
// click or a close. In each of them the radio is pressed first, since its set-up overwrites spin
// boxes and pad, and changes of the case's own follow before the game button.
class LfPresetMacrosTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void init() { Random::setSeed(52); }
    void cleanup()
    {
        f->closeAll();
        if (f->counts->RadioButton1->isChecked())
            f->counts->EndUnattendedRun();
    }

    // x is the size of a game and y the size of the pool it is taken from; kept is the number of
    // games left at the end, whatever the value of repeats.
    void reseeding_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("repeats");
        QTest::newRow("1 Dez/2") << "rbt_1" << "SpeedButton200" << 1 << 2 << 2 << 1;
        QTest::newRow("4 Dez-7") << "rbt_4_3" << "SpeedButton209" << 4 << 7 << 8 << 1;
        QTest::newRow("4 Dez-7 twice: N, not 2N") << "rbt_4_3" << "SpeedButton209" << 4 << 7 << 8 << 2;
        QTest::newRow("6 Dez-16") << "rbt_6_16" << "SpeedButton53" << 6 << 16 << 150 << 1;
    }
    // Checks one pool in four places: box 4, the matrix list, the marks on the pad and the games
    // themselves have to agree on the same y numbers. Two repetitions still leave 8 games, because
    // each one replaces the games of the one before.
    void reseeding()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, kept);
        QFETCH(int, repeats);
        auto *w = open();
        w->names().press(radio);
        // Set after the radio, because the row's set-up writes this spin box too and would
        // overwrite the value.
        spin(w, "SpinEdit22")->setValue(repeats);
        w->names().press(button);
        checkRestored(*f, w);
        QCOMPARE(w->box(1).count(), kept);
        QCOMPARE(w->box(4).count(), 1);
        const QSet<QString> pool = numbersOf(w->box(4).text(0));
        QCOMPARE(pool.size(), y);
        QCOMPARE(w->matrices().count(), 1);
        QCOMPARE(w->matrices().text(0), w->box(4).text(0));
        for (const QString &l : lines(w->box(1))) {
            const QSet<QString> game = numbersOf(l);
            QCOMPARE(game.size(), x);
            // For sets, contains() asks whether the whole game lies inside the pool.
            QVERIFY(pool.contains(game));
        }
        int pooled = 0;
        for (int n = 1; n <= 25; ++n)
            pooled += w->pad().state(n) == nsPool ? 1 : 0;
        QCOMPARE(pooled, y);
        // The number of games is handed on to SpinEdit16, where the completion buttons later read
        // how many completions to draw.
        QCOMPARE(spin(w, "SpinEdit16")->value(), kept);
        QVERIFY(!w->keepBox(1)->isChecked());
        QVERIFY(w->RadioButton16->isChecked());
        QVERIFY(!w->names().control<QAbstractButton>(radio)->isChecked());
        // The set-up hid the hand-build controls; the end of the run has to bring them back along
        // with the anchor radio.
        QVERIFY(!w->spinFixas->isHidden());
        QVERIFY(w->names().control<QLabel>(QStringLiteral("numeros"))->text().isEmpty());
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    // Here kept counts the games of one repetition. The anchor also tells the page apart:
    // RadioButton16 belongs to the first page, RadioButton3 to page 2.
    void collecting_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("7 Dez-8") << "rbt_7_8" << "SpeedButton54" << 7 << 2 << 1 << "RadioButton16";
        QTest::newRow("7 Dez-8 twice: 2N") << "rbt_7_8" << "SpeedButton54" << 7 << 2 << 2 << "RadioButton16";
        QTest::newRow("12/17 Dez") << "rbt_12_3" << "SpeedButton277" << 12 << 110 << 1 << "RadioButton3";
        QTest::newRow("9/12 Dez") << "rbt_9" << "SpeedButton193" << 9 << 15 << 1 << "RadioButton3";
    }
    // Unlike in reseeding(), the games add up: 2 games a repetition over 2 repetitions leave 4
    // lines in box 1.
    void collecting()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, x);
        QFETCH(int, kept);
        QFETCH(int, repeats);
        QFETCH(QString, anchor);
        auto *w = open();
        w->names().press(radio);
        // Each page has its own repetition box, so the wrong one would leave the count at the
        // value from the set-up.
        const char *rep = anchor == QLatin1String("RadioButton3") ? "SpinEdit2" : "SpinEdit22";
        spin(w, rep)->setValue(repeats);
        w->names().press(button);
        checkRestored(*f, w);
        QCOMPARE(w->box(1).count(), kept * repeats);
        QStringList got = lines(w->box(1));
        QStringList sorted = got;
        sorted.sort();
        // Compared as text, which for numbers of two digits is also numeric order.
        QCOMPARE(got, sorted);
        for (const QString &l : got)
            QCOMPARE(numbersOf(l).size(), x);
        QVERIFY(w->box(9).isEmpty());
        QVERIFY(w->box(9).isSorted());
        // isSorted() does not tell whether the lines happen to be in order: box 1 has just passed
        // the order check and still answers false.
        QVERIFY(!w->box(1).isSorted());
        QVERIFY(!w->keepBox(1)->isChecked() && !w->keepBox(9)->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(anchor)->isChecked());
        QVERIFY(!w->names().control<QAbstractButton>(radio)->isChecked());
        QVERIFY(!w->spinFixas->isHidden());
    }

    // The joined games are left in both box 1 and box 9, while the boxes 2 and 3 end up empty. The
    // row's radio stays ticked, where the reseeding and collecting rows go back to their anchor.
    void threeGroups()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_tg_1"));
        w->names().press(QStringLiteral("SpeedButton199"));
        checkRestored(*f, w);
        QCOMPARE(w->box(1).count(), 28);
        QCOMPARE(w->box(9).count(), 28);
        QVERIFY(w->box(2).isEmpty() && w->box(3).isEmpty());
        QSet<QString> all;
        for (const QString &l : lines(w->box(1))) {
            QCOMPARE(numbersOf(l).size(), 18);
            all.unite(numbersOf(l));
        }
        QCOMPARE(all.size(), 24);   // the 25th number is in no game
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_tg_1"))->isChecked());
    }

    // Each pass draws a new matrix line and makes one game from it, so 60 passes leave 60 lines in
    // both lists. Box 1 stays marked as kept, and the row stays ticked.
    void singleDraw()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_11_4"));
        QCOMPARE(spin(w, "SpinEdit3")->value(), 60);
        w->names().press(QStringLiteral("SpeedButton298"));
        checkRestored(*f, w);
        QCOMPARE(w->box(1).count(), 60);
        QCOMPARE(w->matrices().count(), 60);
        for (const QString &l : lines(w->box(1)))
            QCOMPARE(numbersOf(l).size(), 11);
        QCOMPARE(spin(w, "SpinEdit16")->value(), 60);
        QVERIFY(w->keepBox(1)->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_11_4"))->isChecked());
    }

    void guardAndRepeatsZero()
    {
        auto *w = open();
        fill(w->box(1), {"01 02"});
        w->names().press(QStringLiteral("SpeedButton209"));   // radio not ticked
        QCOMPARE(lines(w->box(1)), QStringList{"01 02"});
        QVERIFY(w->box(4).isEmpty());
        QVERIFY(f->dialogs->texts().isEmpty());
        // Repetitions 0: the pool line only, then the end.
        w->names().press(QStringLiteral("rbt_4_3"));
        spin(w, "SpinEdit22")->setValue(0);
        w->names().press(QStringLiteral("SpeedButton209"));
        checkRestored(*f, w);
        // The pool line is drawn ahead of the repetitions, so it appears even with none of them.
        // Box 1 is changed only inside a repetition, which is why its old line is still there.
        QCOMPARE(w->box(4).count(), 1);
        QCOMPARE(lines(w->box(1)), QStringList{"01 02"});
        QVERIFY(w->RadioButton16->isChecked());
    }

    void sizeCheckRefusesBeforeAnyStage()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_11_4"));
        // Entered as text because setValue() would have to respect the row's maximum of 10000; a
        // typed value is not bounded until the player leaves the box.
        spin(w, "SpinEdit3")->setText(QStringLiteral("100000000"));
        w->names().press(QStringLiteral("SpeedButton298"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->dialogs->texts().at(0).contains(QStringLiteral("100.000.000")));
        // Box 4 is among the first things a run fills. Empty boxes show that the size was checked
        // before any stage ran, not halfway through.
        QVERIFY(w->box(4).isEmpty());
        QVERIFY(w->box(1).isEmpty());
        checkRestored(*f, w);
        // Collecting with box 2 filled joins: 10⁸ lines refused likewise.
        f->dialogs->clear();
        w->names().press(QStringLiteral("rbt_7_17"));
        CompactLines many;
        for (int i = 0; i < 20000; ++i)
            many.append(QByteArrayView("01 02"));
        // The whole list is handed over in one move; many must not be used afterwards.
        w->box(2).setLines(std::move(many));
        w->names().press(QStringLiteral("SpeedButton64"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(w->box(4).isEmpty());
    }

    void freedPadEndsAtTheListError()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_4_3"));
        w->ClearNumberPad();   // the player freed the pad after the set-up
        QString error;
        // press() runs the stages before it returns, so an error in a stage comes out of this
        // call. If nothing is thrown, error stays empty and the comparison below fails.
        try {
            w->names().press(QStringLiteral("SpeedButton209"));
        } catch (const std::out_of_range &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("List index out of bounds (0)"));
        QVERIFY(!f->dialogs->texts().isEmpty());   // the refusals of the empty pad, shown
        // A run broken off by an error has to put the window back just as a finished one does;
        // otherwise it would stay in its unattended state.
        checkRestored(*f, w);
    }

    // A refusal met by every pass shows once per run.
    void repeatedRefusalsShowOnce()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_7_8"));
        // Only 1, 2 and 3 can stay in the pool, too few for the 8 numbers the row "7 Dez-8" draws.
        for (int n = 4; n <= 25; ++n)
            w->SetNumberState(n, 0);
        fill(w->box(4), {"01 02 03"});
        // Three passes meet the same refusals, so without the once-per-run rule the two texts
        // would come back with each pass.
        spin(w, "SpinEdit22")->setValue(3);
        w->names().press(QStringLiteral("SpeedButton54"));
        checkRestored(*f, w);
        const QStringList texts = f->dialogs->texts();
        QCOMPARE(texts, (QStringList{"Nr de pedras insuficientes.",
                                     QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.")}));
        QCOMPARE(w->matrices().count(), 1);
        // The next run shows them again.
        f->dialogs->clear();
        // The run unticked the row, so this press runs the set-up again and marks the pad anew.
        // The numbers therefore have to be freed a second time.
        w->names().press(QStringLiteral("rbt_7_8"));
        for (int n = 4; n <= 25; ++n)
            w->SetNumberState(n, 0);
        w->names().press(QStringLiteral("SpeedButton54"));
        QCOMPARE(f->dialogs->texts().size(), 2);
    }

    // The pages stay visible during a single-draw run: a player's click there is swallowed.
    void clickDuringVisibleRunSwallowed()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_11_4"));
        spin(w, "SpinEdit3")->setValue(3);
        auto *clear = w->names().control<QAbstractButton>(QStringLiteral("SpeedButton32"));
        fill(w->box(5), {"01"});
        bool clicked = false;
        // The callback runs inside the press() below. Capturing locals by reference works because
        // they outlive that call.
        duringBuild(w, [&] {
            QTest::mouseClick(clear, Qt::LeftButton);
            clicked = true;
        });
        w->names().press(QStringLiteral("SpeedButton298"));
        QCOMPARE(w->box(5).count(), 1);   // "Limpar todos" did not run
        QCOMPARE(w->box(1).count(), 3);
        // Without this check the case would also pass if the callback never ran and nothing was
        // clicked.
        QVERIFY(clicked);
    }

    void closeDuringRunEndsItThenCloses()
    {
        auto *w = open();
        // The window may be destroyed during the case. A QPointer turns null then, while the plain
        // pointer w would dangle.
        QPointer<QWidget> alive = w;
        w->names().press(QStringLiteral("rbt_7_17"));
        w->names().addOperation(QStringLiteral("probeClose"), [w] { w->parentWidget()->close(); });
        bool asked = false;
        duringBuild(w, [&] {
            asked = true;
            // When the combiner sits inside another widget, that outer one has to be closed;
            // otherwise the combiner itself.
            w->parentWidget() ? w->parentWidget()->close() : w->close();
        });
        w->names().press(QStringLiteral("SpeedButton64"));
        QVERIFY(asked);
        GroupsFixture::settle();
        // Either outcome counts as closed, destroyed or merely hidden. The null test comes first,
        // so a destroyed window is never asked for its visibility.
        QVERIFY(!alive || !alive->isVisible());
    }
};

QTEST_MAIN(LfPresetMacrosTest)
#include "tst_lf_preset_macros.moc"
