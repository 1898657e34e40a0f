// The completion buttons "1", "2" and "3" of the preset rows, each case started from the
// row's "N Jogo" run.
#include "LotofacilPresetSupport.h"
#include "LotofacilPresets.h"
#include "Random.h"
#include "TFGerarNumJogos.h"

#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotofacilPresetSteps;

// Runs the completion buttons of the preset rows on a real combiner window and checks the finished
// 15-number games. A case ticks a row's radio, presses its game button so that partial games land
// in box 1 and the drawn pool in the matrix list, may then change the spin boxes, and presses a
// completion button. That order is required, because the completion reads what the game run left
// behind. The cases share one fixture; a fixed seed before each case and the clean-up after it
// keep them apart.
class LfPresetCompletionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // "4 Dez-7" and its "8 Jogo": 8 partial games of 4 in box 1, line 0 the 7 numbers.
    TFTrevanorcomposto *afterFourOfSeven()
    {
        // The radio has to come first: a game button whose row is not ticked does nothing, and the
        // set-up run by the radio fills the spin boxes the game button reads.
        auto *w = open();
        w->names().press(QStringLiteral("rbt_4_3"));
        w->names().press(QStringLiteral("SpeedButton209"));
        return w;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Seeding before each case makes a case draw the same numbers whether it runs alone or after
    // the others.
    void init() { Random::setSeed(53); }
    void cleanup()
    {
        f->closeAll();
        // A failed check returns from the case at once, so a run may still be marked as unattended
        // here. The mark sits in the shared fixture and would otherwise reach the next case.
        if (f->counts->RadioButton1->isChecked())
            f->counts->EndUnattendedRun();
    }

    // This button crosses the two lists: each of the 8 partial games is joined with each of the 8
    // completions, which gives 64 lines. The number of completions is not set here; it is the 8
    // the game run wrote into SpinEdit16.
    void analysis()
    {
        auto *w = afterFourOfSeven();
        const QStringList partial = lines(w->box(1));
        const QSet<QString> line0 = numbersOf(w->matrices().text(0));
        // 11 more numbers bring a partial game of 4 to 15.
        spin(w, "SpinEdit7")->setValue(11);
        w->names().press(QStringLiteral("SpeedButton75"));
        checkRestored(*f, w);
        QCOMPARE(w->box(9).count(), 64);
        for (int i = 0; i < 64; ++i) {
            const QString l = w->box(9).text(i);
            QCOMPARE(numbersOf(l).size(), 15);
            QVERIFY(l.startsWith(partial.at(i / 8) + QLatin1Char(' ')));
            // Cutting the partial game and the space after it leaves the 11 added numbers. They
            // must avoid all 7 numbers of the matrix line, not just the 4 in the game, so they
            // come from the other 18.
            QVERIFY(!numbersOf(l.mid(partial.at(i / 8).size() + 1)).intersects(line0));
        }
        QVERIFY(w->box(1).isEmpty() && w->box(2).isEmpty() && w->box(4).isEmpty());
        // The keep marks are part of the end state: boxes 2 and 9 hold on to their lines for a
        // next build, box 1 does not. The hand build below therefore has to take the mark off box
        // 2 itself.
        QVERIFY(w->keepBox(9)->isChecked() && w->keepBox(2)->isChecked() && !w->keepBox(1)->isChecked());
        QVERIFY(checked(w, "RadioButton16") && !checked(w, "rbt_4_3"));
        QCOMPARE(spin(w, "SpinEdit22")->value(), 8);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QCOMPARE(w->matrices().count(), 1);
        // A hand build then asks.
        w->names().press(QStringLiteral("RadioButton16"));
        sizes(w, 0, 1, 3, 2);
        click(w, {1, 2, 3});
        // The answer -1 to the count question builds nothing. Box 2 is already empty, so a build
        // that skipped the question would show up as lines in it.
        f->answerCount(-1);
        w->keepBox(2)->setChecked(false);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QVERIFY(w->box(2).isEmpty());
    }

    // The value s is the number of completions asked for, set against a fixed 8 partial games: as
    // many, fewer, and more.
    void concatenation_data()
    {
        QTest::addColumn<int>("s");
        QTest::newRow("S 8: completion i") << 8;
        QTest::newRow("S 3: completions repeat") << 3;
        QTest::newRow("S 12: the first 8 used") << 12;
    }
    // This button pairs the lists instead of crossing them. Partial game i takes completion i % s,
    // so box 9 gets 8 lines for any of the three values of s, where SpeedButton75 would give 8
    // times s.
    void concatenation()
    {
        QFETCH(int, s);
        auto *w = afterFourOfSeven();
        const QStringList partial = lines(w->box(1));
        spin(w, "SpinEdit16")->setValue(s);
        spin(w, "SpinEdit7")->setValue(11);
        QStringList completions;
        w->names().addOperation(QStringLiteral("probe"), [] {});
        w->names().press(QStringLiteral("SpeedButton84"));
        checkRestored(*f, w);
        QCOMPARE(w->box(9).count(), 8);
        for (int i = 0; i < 8; ++i) {
            const QString l = w->box(9).text(i);
            QVERIFY(l.startsWith(partial.at(i) + QLatin1Char(' ')));
            // What follows the partial game and its space is the completion alone, collected by
            // line so that repeats can be compared after the loop.
            completions << l.mid(partial.at(i).size() + 1);
            QCOMPARE(numbersOf(l).size(), 15);
        }
        if (s == 3)
            for (int i = 3; i < 8; ++i)
                QCOMPARE(completions.at(i), completions.at(i % 3));
        QVERIFY(checked(w, "rb2"));
        QVERIFY(w->box(2).isEmpty());
    }

    // Two windows, one after the other: first a row whose completion count comes from the games
    // box, then a row of page 2, which has spin boxes and an anchor of its own.
    void concatenationVariantsAndPageTwo()
    {
        // "2" of "4 Dez-6" reads the games box: S = 4 after its set-up.
        auto *w = open();
        w->names().press(QStringLiteral("rbt_4_2"));
        w->names().press(QStringLiteral("SpeedButton208"));
        w->names().press(QStringLiteral("SpeedButton267"));
        QCOMPARE(spin(w, "SpinEdit22")->value(), 4);
        QCOMPARE(w->box(9).count(), 4);
        // The first window is closed and the events settled before open() is called again, so the
        // second half starts from a window without the first row's values. The old w must not be
        // used past this point.
        CloseAllToolWindows();
        GroupsFixture::settle();
        // A page-2 member reads SpinEdit8 and writes SpinEdit2.
        w = open();
        w->names().press(QStringLiteral("rbt_8"));
        spin(w, "SpinEdit3")->setValue(5);
        w->names().press(QStringLiteral("SpeedButton207"));
        QCOMPARE(w->box(1).count(), 5);
        spin(w, "SpinEdit8")->setValue(7);
        // SpinEdit7 gets a wrong value on purpose. The row makes games of 8, so 7 from SpinEdit8
        // gives 15, while reading SpinEdit7 would give 10 and fail the size check below.
        spin(w, "SpinEdit7")->setValue(2);
        w->names().press(QStringLiteral("SpeedButton283"));
        QCOMPARE(spin(w, "SpinEdit2")->value(), 5);
        QCOMPARE(w->box(9).count(), 5);
        for (const QString &l : lines(w->box(9)))
            QCOMPARE(numbersOf(l).size(), 15);
        QVERIFY(checked(w, "RadioButton3"));
    }

    // The column k is what a game lacks to reach 15: 14 for games of 1, 9 for games of 6, 8 for
    // games of 7.
    void rest_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("three");
        QTest::addColumn<int>("k");
        QTest::newRow("1 Dez/2") << "rbt_1" << "SpeedButton200" << "SpeedButton323" << 14;
        QTest::newRow("6 Dez-9") << "rbt_6_9" << "SpeedButton44" << "SpeedButton304" << 9;
        QTest::newRow("6 Dez-16") << "rbt_6_16" << "SpeedButton53" << "SpeedButton301" << 9;
        QTest::newRow("7 Dez-17") << "rbt_7_17" << "SpeedButton64" << "SpeedButton332" << 8;
    }
    // The "3" buttons draw one completion and give it to every game of the run, so box 9 ends with
    // as many lines as box 1 had.
    void rest()
    {
        QFETCH(QString, radio);
        QFETCH(QString, game);
        QFETCH(QString, three);
        QFETCH(int, k);
        auto *w = open();
        w->names().press(radio);
        w->names().press(game);
        // Counted before the completion is pressed, because a completion may empty box 1, as
        // analysis() shows.
        const int n = w->box(1).count();
        w->names().press(three);
        checkRestored(*f, w);
        // The case never sets SpinEdit7: the button itself works out how many numbers are lacking
        // and writes it there.
        QCOMPARE(spin(w, "SpinEdit7")->value(), k);
        QCOMPARE(w->box(9).count(), n);
        QSet<QString> rests;
        for (const QString &l : lines(w->box(9))) {
            QCOMPARE(numbersOf(l).size(), 15);
            // Fields count from 0, so starting at field 15 - k skips the partial game. For "6
            // Dez-9" that is field 6, which leaves the last 9 numbers.
            rests.insert(l.section(QLatin1Char(' '), 15 - k));
        }
        QCOMPARE(rests.size(), 1);   // one rest line shared by the run
    }

    void variants()
    {
        // SpeedButton299: one completion per matrix line, off that line; box 9 untouched.
        auto *w = open();
        w->names().press(QStringLiteral("rbt_11_4"));
        spin(w, "SpinEdit3")->setValue(3);
        w->names().press(QStringLiteral("SpeedButton298"));
        QCOMPARE(w->matrices().count(), 3);
        // A marker line: if the button wrote to or cleared box 9, the comparison further down
        // would fail.
        fill(w->box(9), {"01"});
        spin(w, "SpinEdit8")->setValue(4);
        w->names().press(QStringLiteral("SpeedButton299"));
        QCOMPARE(w->box(2).count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(numbersOf(w->box(2).text(i)).size(), 4);
            // Line i of box 2 is compared with matrix line i only; it may share numbers with the
            // other matrix lines.
            QVERIFY(!numbersOf(w->box(2).text(i)).intersects(numbersOf(w->matrices().text(i))));
        }
        QCOMPARE(lines(w->box(9)), QStringList{"01"});
        QVERIFY(checked(w, "rbt_11_4"));
        // An empty list: no pass, no refusal.
        w->matrices().clear();
        w->box(2).clear();
        // SpeedButton75 answers an empty matrix list with a message, see refusals(); this button
        // just makes no pass.
        w->names().press(QStringLiteral("SpeedButton299"));
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(f->dialogs->texts().isEmpty());
        // SpeedButton300 does nothing.
        w->box(1).clear();
        fill(w->box(1), {"05"});
        w->names().press(QStringLiteral("SpeedButton300"));
        QCOMPARE(lines(w->box(1)), QStringList{"05"});
    }

    void restVariantJoins_data()
    {
        QTest::addColumn<QString>("join");
        QTest::newRow("no join radio") << "";
        QTest::newRow("rb2") << "rb2";
        QTest::newRow("rb6") << "rb6";
    }
    // Without a join radio the button completes the games as in rest(), 4 + 11 = 15. With one
    // ticked beforehand, the case checks only that the player's choice of join survives the run.
    void restVariantJoins()
    {
        QFETCH(QString, join);
        auto *w = open();
        w->names().press(QStringLiteral("rbt_4_7"));
        w->names().press(QStringLiteral("SpeedButton67"));
        const int n = w->box(1).count();
        const QStringList four = lines(w->box(4));
        if (!join.isEmpty())
            w->names().setChecked(join, true);
        w->names().press(QStringLiteral("SpeedButton322"));
        checkRestored(*f, w);
        QCOMPARE(spin(w, "SpinEdit7")->value(), 11);
        QCOMPARE(lines(w->box(4)), four);   // box 4 left as it was
        if (join.isEmpty()) {
            QCOMPARE(w->box(9).count(), n);   // box 1 × the one completion
            for (const QString &l : lines(w->box(9)))
                QCOMPARE(numbersOf(l).size(), 15);
        } else {
            QVERIFY(checked(w, join.toLatin1().constData()));   // the join radio kept
        }
    }

    // One reseed per run: 570 passes of "1" draw different completions.
    void passesDrawIndependently()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_7_17"));
        // With a single partial game, the 570 lines of box 9 can differ only in their completions.
        spin(w, "SpinEdit23")->setValue(1);
        w->names().press(QStringLiteral("SpeedButton64"));
        spin(w, "SpinEdit16")->setValue(570);
        w->names().press(QStringLiteral("SpeedButton257"));
        QCOMPARE(w->box(9).count(), 570);
        const QStringList all = lines(w->box(9));
        // If each pass set the seed anew, all passes would draw the same completion and the set
        // would hold one line. Some repeats by chance are allowed.
        QVERIFY(QSet<QString>(all.begin(), all.end()).size() > 1);
    }

    // Three presses that cannot complete anything: no matrix line, no pass asked for, and more
    // numbers asked for than are left.
    void refusals()
    {
        // An empty matrix list: refused, nothing changed (R stays unchecked).
        auto *w = open();
        spin(w, "SpinEdit16")->setValue(3);
        fill(w->box(9), {"01 02"});
        w->names().press(QStringLiteral("SpeedButton75"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar os jogos da linha antes de completá-los")});
        QVERIFY(!checked(w, "rbt_4_3"));
        QCOMPARE(lines(w->box(9)), QStringList{"01 02"});
        // S 0: no pass; box 1 reaches box 9 uncompleted.
        CloseAllToolWindows();
        GroupsFixture::settle();
        // The message log belongs to the fixture, so the refusal above outlives its window and
        // would be counted below.
        f->dialogs->clear();
        w = afterFourOfSeven();
        spin(w, "SpinEdit16")->setValue(0);
        w->names().press(QStringLiteral("SpeedButton75"));
        QCOMPARE(w->box(9).count(), 8);
        // K larger than the rest: two refusals once each, the partial games reach box 9.
        w->names().press(QStringLiteral("rbt_4_3"));
        w->names().press(QStringLiteral("SpeedButton209"));
        f->dialogs->clear();
        spin(w, "SpinEdit16")->setValue(4);
        // The 7 numbers of the matrix line leave 18 of the 25, so 20 can never be drawn. Each of
        // the 4 passes meets this, yet the messages are shown once.
        spin(w, "SpinEdit7")->setValue(20);
        w->names().press(QStringLiteral("SpeedButton75"));
        QCOMPARE(f->dialogs->texts().size(), 2);
        // Box 9 still has the 8 lines of the previous press, and the 8 uncompleted games of this
        // one are added to them.
        QCOMPARE(w->box(9).count(), 16);
    }

    void sizeCheck()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_7_17"));
        // 19448 is C(17, 7), every game of 7 out of 17 numbers and so the row's maximum.
        // Completing that many is refused with one message, and box 1 keeps its games.
        spin(w, "SpinEdit23")->setValue(19448);
        w->names().press(QStringLiteral("SpeedButton64"));
        QCOMPARE(w->box(1).count(), 19448);
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton257"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QCOMPARE(w->box(1).count(), 19448);
        QVERIFY(!checked(w, "rbt_7_17"));
    }
};

QTEST_MAIN(LfPresetCompletionsTest)
#include "tst_lf_preset_completions.moc"
