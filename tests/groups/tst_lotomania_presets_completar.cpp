// The Lotomania preset page "Completar e Ganhar": the set-ups with their flat button, the
// anchor, the inert row of "30 Dez-60", and a completion that checks its own radio and, with
// no matrix to select, ends restored with one error box.
#include "LotomaniaPresets.h"
#include "LotomaniaTestSupport.h"
#include "TFGerarNumJogos.h"

#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

// Drives the preset page through its named radios and buttons and checks the boxes, labels and
// message log afterwards. Checking a set-up radio fills the sizes, its N-Jogo button then builds a
// base and partial games from it, and a completion button joins those partial games with further
// numbers into box 11. The order matters: a build pressed before its radio does nothing. The
// fixture and the global FGerarNumJogos outlive a single test, so each test opens a fresh window
// and cleanup ends any unattended run.
class LotomaniaPresetsCompletarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFreshAndSends(*f); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each test function and data row, also when a QCOMPARE has returned
    // early, so a run that broke off halfway can't leave FGerarNumJogos in its unattended state
    // for the next row.
    void cleanup()
    {
        f->closeAll();
        if (FGerarNumJogos)
            FGerarNumJogos->EndUnattendedRun();
    }

    void setUps_data()
    {
        QTest::addColumn<QString>("radio");
        // Expected values in the order fixed numbers, numbers per group, groups, numbers per game.
        // In each row groups times group size equals the game size, as in 5 x 10 = 50 or 10 x 8 =
        // 80, so one game takes in every group and a single base comes out.
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<int>("s");
        QTest::addColumn<bool>("repeatShown");
        QTest::addColumn<QString>("minimo");
        // In the rows "45" and "30-80" this matches the number of ways to choose whole groups for
        // a partial game: 45 of 50 in groups of 5 is C(10, 9) = 10, and 30 of 80 in groups of 10
        // is C(8, 3) = 56.
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<QString>("flat");
        QTest::newRow("35") << "rbt_35" << QList<int>{0, 5, 10, 50} << 20 << true << "20" << "120" << "SpeedButton200";
        QTest::newRow("40") << "rbt_40" << QList<int>{0, 5, 10, 50} << 15 << true << "15" << "45" << "SpeedButton201";
        QTest::newRow("45") << "rbt_45" << QList<int>{0, 5, 10, 50} << 5 << true << "5" << "10" << "SpeedButton202";
        QTest::newRow("30-70") << "rbt_30" << QList<int>{0, 10, 7, 70} << 10 << true << "10" << "35" << "SpeedButton203";
        QTest::newRow("30-80") << "rbt_30_2" << QList<int>{0, 10, 8, 80} << 10 << true << "10" << "56"
                               << "SpeedButton208";
        // This row shares SpeedButton203 with "30-70" and is the one row that hides SpinEdit20.
        QTest::newRow("30-60") << "rbt_30_1" << QList<int>{0, 5, 12, 60} << 10 << false << "10" << "45"
                               << "SpeedButton203";
    }
    void setUps()
    {
        QFETCH(QString, radio);
        QFETCH(QList<int>, fpgd);
        QFETCH(int, s);
        QFETCH(bool, repeatShown);
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(QString, flat);
        auto *w = openClean();
        w->names().setChecked(radio, true);
        QCOMPARE((QList<int>{w->spinFixas->value(), w->spinNrPedras->value(), w->spinNrGrupos->value(),
                             w->spinDezenasPorJogo->value()}),
                 fpgd);
        // The set-up marks the whole pad, 1 to 100, so the base is drawn from every number.
        QCOMPARE(w->pad().MarkedNumberCount(), 100);
        QVERIFY(w->spinNrGrupos->isHidden() && !w->Label93->isHidden());
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit19"))->value(), s);
        QCOMPARE(w->names().widget(QStringLiteral("SpinEdit20"))->isHidden(), !repeatShown);
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label51"))->text(), minimo);
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label50"))->text(), maximo);
        // Exactly one of the five buttons may be flat. Checking the others too catches a set-up
        // that leaves the previous choice flat.
        for (const char *b : {"SpeedButton200", "SpeedButton201", "SpeedButton202", "SpeedButton203", "SpeedButton208"})
            QCOMPARE(w->names().control<Controls::SpeedButton>(QLatin1String(b))->autoRaise(), flat == QLatin1String(b));
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());

        // The anchor: the configuration shown with G at 0, the repeat of "Eliminando Dezenas" shown.
        w->names().setChecked(QStringLiteral("RadioButton15"), true);
        QVERIFY(!w->spinNrGrupos->isHidden());
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QVERIFY(!w->names().widget(QStringLiteral("Label30"))->isHidden());
        QVERIFY(!FGerarNumJogos->chkGerarQteJogos->isHidden());
    }

    // The buttons of "30 Dez-60" do nothing; the other N-Jogo buttons guard silently.
    void inertAndSilent()
    {
        auto *w = openClean();
        // The line in box 2 is there to show that the presses neither add nor remove games.
        fill(w->box(2), {"01 02"});
        for (const char *b : {"SpeedButton192", "SpeedButton193", "SpeedButton194", "SpeedButton200", "SpeedButton208"})
            w->names().press(QLatin1String(b));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(lines(w->box(2)), QStringList{"01 02"});
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton15"))->isChecked());
    }

    // "1" checks its radio (the set-up runs) and, with the matrix list empty, its Select has
    // no line: the run ends restored and says so once.
    void completionWithoutMatrixEndsRestored()
    {
        auto *w = openClean();
        // No radio is checked by hand here, because the button has to do that itself.
        w->names().setValue(QStringLiteral("SpinEdit39"), 2);
        w->names().press(QStringLiteral("SpeedButton183"));
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_35"))->isChecked());
        QCOMPARE(f->dialogs->texts().size(), 1);
        // Guards the first() below, which must not be called on an empty list.
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!FGerarNumJogos->chkGerarQteJogos->isHidden());
        QVERIFY(!w->isRunningPreset());
    }

    // N-Jogo: S partial games of the base's numbers at the end of box 2, box 1 empty, the base
    // in box 4 and the matrix list's first line.
    void partialGames_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("base");
        QTest::newRow("5 Jogo") << "rbt_45" << "SpeedButton202" << 5 << 45 << 50;
        // The count expected is 10, the S this set-up puts in SpinEdit19, and not the 15 of the
        // row's name.
        QTest::newRow("15 Jogo gives 10") << "rbt_30_2" << "SpeedButton208" << 10 << 30 << 80;
    }
    void partialGames()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, games);
        QFETCH(int, size);
        QFETCH(int, base);
        auto *w = openClean();
        w->names().setChecked(radio, true);
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->box(1).count(), 0);
        QCOMPARE(w->box(4).count(), 1);
        const QStringList baseGame = w->box(4).text(0).split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(baseGame.size(), base);
        QCOMPARE(w->box(2).count(), games);
        for (int i = 0; i < games; ++i) {
            const QStringList g = w->box(2).text(i).split(u' ', Qt::SkipEmptyParts);
            // Counting through a set exposes repeats: 45 entries with one number twice give 44 and
            // fail.
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
            for (const QString &n : g)
                QVERIFY(baseGame.contains(n));
        }
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit39"))->value(), games);
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton15"))->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // "1" crosses every partial game with every completion, "2" pairs them; completions of C
    // numbers from outside the base.
    void completions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("formed");
        // The 5 partial games crossed with 5 completions form 5 x 5 = 25 games, while pairing them
        // one to one forms 5.
        QTest::newRow("1: S x S") << "SpeedButton185" << 25;
        QTest::newRow("2: S") << "SpeedButton265" << 5;
    }
    void completions()
    {
        QFETCH(QString, button);
        QFETCH(int, formed);
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_45"), true);
        w->names().press(QStringLiteral("SpeedButton202"));
        // The base is copied before the completion runs, since box 4 is empty afterwards and the
        // check on outside numbers still needs it.
        const QStringList baseGame = w->box(4).text(0).split(u' ', Qt::SkipEmptyParts);
        // The partial games back in box 1, boxes 2 and 3 empty.
        w->box(2).selectAll();
        w->names().press(QStringLiteral("SpeedButton148"));
        QCOMPARE(w->box(1).count(), 5);
        // The games are moved, not copied, so box 2 must be empty before the completion starts.
        QCOMPARE(w->box(2).count(), 0);
        w->names().setValue(QStringLiteral("SpinEdit21"), 5);
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->box(11).count(), formed);
        for (int i = 0; i < formed; ++i) {
            const QStringList g = w->box(11).text(i).split(u' ', Qt::SkipEmptyParts);
            // A partial game of 45 numbers plus 5 new ones gives 50 distinct numbers. A completion
            // that repeated a number of its partial game would fall short.
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 50);
            int outside = 0;
            for (const QString &n : g)
                outside += baseGame.contains(n) ? 0 : 1;
            // Membership is compared as text. Exactly 5 outsiders means the other 45 come from the
            // base.
            QCOMPARE(outside, 5);
        }
        // The working boxes must end empty, with the formed games left in box 11 alone.
        for (int b : {1, 2, 4})
            QCOMPARE(w->box(b).count(), 0);
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LotomaniaPresetsCompletarTest)
#include "tst_lotomania_presets_completar.moc"
