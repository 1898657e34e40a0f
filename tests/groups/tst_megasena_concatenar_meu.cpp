// "concatenar meu" of the Mega-Sena composite combiner: the player's values, passes per matrix
// in list order, the line page's counts copied, no matrix, the anchor.
#include "MegaSenaStonesSupport.h"
#include "BetListView.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

// Presses the Mega-Sena window's controls by name and checks the bets that land in ListBox2. Each
// test opens its own window, and the choice of rb_concatenar_5 is what lets SpeedButton67 build.
// The first test changes spin values between presses and lets the window settle before it reads
// the lists; the second follows what choosing and leaving the radio does to the controls. One
// fixture serves both, with its windows closed after each test.
class MegaSenaConcatenarMeuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Returns the view's own model by reference, so clear() on the result empties the list in the
    // window itself, not a copy.
    static BetListModel &list(TFTrevanorcomposto_msena *w, const char *name)
    {
        return *w->names().control<BetListView>(QLatin1String(name))->betList();
    }
    static BetListModel &bets(TFTrevanorcomposto_msena *w) { return list(w, "ListBox2"); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // "concatenar meu": two matrices, R 2, V 3: twelve passes, three per matrix, in list order;
    // F 0, P 1, G 10, D 1 and four lines removed leave one bet of six a pass.
    void playersValues()
    {
        auto *w = openMegaSena();
        auto set = [w](const char *n, int v) { w->names().setValue(QLatin1String(n), v); };
        set("SpinEdit17", 0);
        set("SpinEdit18", 1);
        set("SpinEdit19", 10);
        set("SpinEdit20", 1);
        set("SpinEdit21", 6);
        set("SpinEdit22", 1);
        set("SpinEdit23", 4);
        w->names().press(QStringLiteral("rb_concatenar_5"));
        // No matrix: nothing built.
        w->names().press(QStringLiteral("SpeedButton67"));
        GroupsFixture::settle();
        QVERIFY(bets(w).isEmpty() && list(w, "listboxconcatenar").isEmpty());

        // The two matrices share no number, so the value of a number alone tells which matrix its
        // bet came from.
        fill(w->matrices(), {"01 02 03 04 05 06 07 08 09 10", "51 52 53 54 55 56 57 58 59 60"});
        set("SpinEdit16", 2);
        set("SpinEditvezes", 3);
        w->names().press(QStringLiteral("SpeedButton67"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> got = numbersOf(bets(w));
        QCOMPARE(got.size(), 12);
        QVERIFY(allOfSize(got, 6));
        // Bets 0 to 2 must be low, 3 to 5 high, 6 to 8 low again and 9 to 11 high: V repeats one
        // matrix in place, while R goes through the whole list of matrices again. The size check
        // above ends the test on a mismatch, which keeps got[i] in range.
        for (int i = 0; i < 12; ++i) {
            const bool low = (i / 3) % 2 == 0;
            for (int n : got[i])
                QVERIFY2(low ? n <= 10 : n >= 51, qPrintable(QStringLiteral("bet %1").arg(i)));
        }
        QVERIFY(checked(w, "rb_concatenar_5"));
        QVERIFY(!w->isRunningPreset());

        // SpinEdit21 at 1 joins two lines; SpinEdit23 above the lines built leaves no bet.
        bets(w).clear();
        set("SpinEdit16", 1);
        set("SpinEditvezes", 1);
        set("SpinEdit21", 1);
        set("SpinEdit23", 0);
        w->names().press(QStringLiteral("SpeedButton67"));
        GroupsFixture::settle();
        // Ten groups of one number make ten lines a pass; they give nine pairs for each of the two
        // matrices, 18 bets.
        QCOMPARE(bets(w).count(), 2 * 9);
        QVERIFY(allOfSize(numbersOf(bets(w)), 2));
        // Emptied first, so that the 18 bets of the last press cannot mask the empty result
        // expected from removing 11 lines out of ten.
        bets(w).clear();
        set("SpinEdit23", 11);
        w->names().press(QStringLiteral("SpeedButton67"));
        GroupsFixture::settle();
        QVERIFY(bets(w).isEmpty());
    }


    void radioAndAnchor()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        // Set before the radio is chosen, so the comparisons below show that choosing it carries
        // the page's values over to the window's main spins.
        w->names().setValue(QStringLiteral("SpinEdit18"), 3);
        w->names().setValue(QStringLiteral("SpinEdit19"), 4);
        w->names().setValue(QStringLiteral("SpinEdit20"), 12);
        w->names().press(QStringLiteral("rb_concatenar_5"));
        QVERIFY(shown("Label47") && shown("SpinEdit16") && shown("SpinEditvezes") && shown("spinFixas"));
        QCOMPARE(w->spinNrPedras->value(), 3);
        QCOMPARE(w->spinNrGrupos->value(), 4);
        QCOMPARE(w->spinDezenasPorJogo->value(), 12);
        w->names().press(QStringLiteral("RadioButton13"));
        QVERIFY(!shown("Label47") && !shown("SpinEdit16") && !shown("SpinEditvezes"));
        auto *d = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit20"));
        QVERIFY(!d->editorEnabled());
        QCOMPARE(d->maxValue(), 100);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        w->names().press(QStringLiteral("SpeedButton67"));   // the radio no longer chosen
        QVERIFY(bets(w).isEmpty());
    }
};

// The class is declared in this .cpp, so its moc output has to be included here; without it the
// code behind Q_OBJECT would be undefined when linking.
QTEST_MAIN(MegaSenaConcatenarMeuTest)
#include "tst_megasena_concatenar_meu.moc"
