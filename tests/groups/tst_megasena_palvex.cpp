// "Palvex das combinações" of the Mega-Sena composite combiner: the size radios (values,
// maxima, hints), the anchor, and the macros' picks, counts and after-run state.
#include "MegaSenaPresetSupport.h"
#include "MegaSenaPresets.h"
#include "ToolWindows.h"

#include <QLabel>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

// Presses the size radios and macro buttons of the combiner by name, then checks the window's
// controls, the text handed to the sender and the dialogs raised. The tests share one fixture, but
// each opens its own window and relies on cleanup() for empty send and dialog records. A run needs
// its size radio pressed first, then changes to the spins, then the macro button, because the
// radio overwrites the spins and the button acts only for a selected radio.
class MegaSenaPalvexTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Looks the control up by name at run time, so a misspelt name is not caught by the compiler.
    // Callers use the result at once and need a name that exists as a SpinEdit.
    static Controls::SpinEdit *spin(TFTrevanorcomposto_msena *w, const char *name)
    {
        return w->names().control<Controls::SpinEdit>(QLatin1String(name));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each test function and after each data row, so a check such as
    // sent.size() == 1 counts one run only.
    void cleanup() { f->closeAllAndSends(); }

    void sizeRadios_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        // The maximum is the number of different games of 6 in n numbers, C(n, 6): 8 numbers give
        // 28, 20 give 38760. The value is the count the radio proposes, well below that except for
        // its lower bound of 1 at n = 7.
        const struct {
            const char *radio;
            int n, value, maximum;
        } rows[] = {{"rbt_7", 7, 1, 7},       {"rbt_8", 8, 2, 28},      {"rbt_9", 9, 2, 84},
                    {"rbt_10", 10, 3, 210},   {"rbt_11", 11, 5, 462},   {"rbt_12", 12, 7, 924},
                    {"rbt_15", 15, 19, 5005}, {"rbt_18", 18, 42, 18564}, {"rbt_20", 20, 75, 38760}};
        for (const auto &r : rows)
            QTest::newRow(r.radio) << QString::fromLatin1(r.radio) << r.n << r.value << r.maximum;
    }
    void sizeRadios()
    {
        QFETCH(QString, radio);
        QFETCH(int, n);
        QFETCH(int, value);
        QFETCH(int, maximum);
        auto *w = openMegaSena();
        w->names().press(radio);
        QCOMPARE(spin(w, "SpinEdit35")->value(), value);
        QCOMPARE(spin(w, "SpinEdit35")->maxValue(), maximum);
        QVERIFY(shown(w, "SpinEdit35") && shown(w, "Label96"));
        // This spin is the repeat count. It stays hidden, yet its value matters: at 1 the picks
        // run once, at 0 there are none, as noRepetitions() shows.
        QVERIFY(!shown(w, "SpinEdit36"));
        QCOMPARE(spin(w, "SpinEdit36")->value(), 1);
        // The four values describe one draw of n numbers. For rbt_7 they are 0, 1, 7 and 7: 1 x 7
        // gives the seven numbers from which the games of 6 are taken.
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), n);
        QCOMPARE(w->spinDezenasPorJogo->value(), n);
        for (const char *c : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos",
                              "gridFixas", "Label5", "Label4"})
            QVERIFY2(!shown(w, c), c);
        for (int k = 1; k <= 60; ++k)
            QCOMPARE(int(w->pad().state(k)), int(Groups::CombinerPad::Pool));
        // The switch is recorded for the run: a build by hand now still asks.
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        // Only the opening shared by the hints is compared here, since the figures after it differ
        // by size; hints() checks those for the smallest and largest.
        QVERIFY(w->names().widget(radio)->toolTip().startsWith(
            QString::fromUtf8("Para acertar  os prêmios abaixo tem \nque acertar 6 dezenas dentro das \nescolhidas.\n"
                              "quadra")));
    }

    void hints()
    {
        auto *w = openMegaSena();
        QCOMPARE(w->names().widget(QStringLiteral("rbt_7"))->toolTip(),
                 QString::fromUtf8("Para acertar  os prêmios abaixo tem \nque acertar 6 dezenas dentro das \nescolhidas.\n"
                                   "quadra         quina          sena   precisa de:\n"
                                   "1 Jogo         1Jogo         7 Jogos"));
        // The same figure as the maximum of rbt_20, C(20, 6) = 38760, here with a dot between the
        // thousands.
        QVERIFY(w->names().widget(QStringLiteral("rbt_20"))->toolTip().endsWith(QStringLiteral("38.760- Jogos")));
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton158"))->toolTip().startsWith(
            QString::fromUtf8("Na caixa ao lado está o mínimo  para obter pontuações")));
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton151"))->toolTip().contains(
            QStringLiteral("esta será de 20 a 40 minutos.")));
        QCOMPARE(w->names().widget(QStringLiteral("SpinEdit35"))->toolTip(),
                 QString::fromUtf8("Coloque aqui, quantos jogos quer fazer\ndas dezenas escolhidas, \n"
                                   "ex. 1 ou 2 ou 3 ou 4 ou  etc"));
        QVERIFY(!shown(w, "rbt_30") && !shown(w, "SpeedButton167"));
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton151"))->geometry(), QRect(273, 88, 66, 18));
    }

    // The maximum is set before the value, so the previous radio's maximum does not clamp it.
    void countAfterAnotherRadio()
    {
        auto *w = openMegaSena();
        // This order is the point of the test: rbt_7 leaves a maximum of 7, so setting 75 before
        // raising the maximum to 38760 would end at 7.
        w->names().press(QStringLiteral("rbt_7"));
        w->names().press(QStringLiteral("rbt_20"));
        QCOMPARE(spin(w, "SpinEdit35")->value(), 75);
        // "Ãncora" hides the count spin; "9 pedras" shows it again with 2.
        w->names().press(QStringLiteral("RadioButton17"));
        QVERIFY(!shown(w, "SpinEdit35") && !shown(w, "Label96") && !shown(w, "SpinEdit36"));
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        for (const char *c : {"spinFixas", "spinDezenasPorJogo", "gridGrupos", "Label4"})
            QVERIFY2(shown(w, c), c);
        // 33 is a sample; it became Pool when a size radio was pressed, and the anchor must not
        // reset it.
        QCOMPARE(int(w->pad().state(33)), int(Groups::CombinerPad::Pool));   // pad untouched
        w->names().press(QStringLiteral("rbt_9"));
        QVERIFY(shown(w, "SpinEdit35"));
        QCOMPARE(spin(w, "SpinEdit35")->value(), 2);
    }

    // "7 pedras": k of the seven games of 6 out of seven drawn numbers.
    void sevenStones_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("all seven") << 7;
        QTest::newRow("one") << 1;
    }
    void sevenStones()
    {
        QFETCH(int, count);
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_7"));
        // Set after the radio, whose press puts the count back to 1.
        spin(w, "SpinEdit35")->setValue(count);
        w->names().press(QStringLiteral("SpeedButton158"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        QCOMPARE(sent.size(), count);
        QSet<int> all;
        QSet<QList<int>> distinct;
        for (const QList<int> &g : sent) {
            QCOMPARE(g.size(), 6);
            QVERIFY(distinctWithin(g, 1, 60));
            for (int n : g)
                all.insert(n);
            // Lists compare in order, so two games count as equal only when their numbers are also
            // written in the same order.
            distinct.insert(g);
        }
        QCOMPARE(distinct.size(), count);
        // With a count of 7 this proves the full set: seven different games of 6 within seven
        // numbers are the C(7, 6) = 7 possible ones. With a count of 1 the union is just 6.
        QVERIFY(all.size() <= 7);
        checkAfterRun(w, false);   // the last "Montar Jogos4" left the games page current
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton17"))->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("concatenar2"))->isChecked());
        QVERIFY(!w->names().control<QAbstractButton>(QStringLiteral("concatenar1"))->isChecked());
        QCOMPARE(spin(w, "SpinEdit34")->value(), count);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(!shown(w, "SpinEdit35"));
        QCOMPARE(w->matrices().count(), 0);
    }

    // Box 2's earlier lines go first; a count of 0 sends only what box 2 held, or refuses.
    void boxTwoAndZeroCount()
    {
        auto *w = openMegaSena();
        fill(w->box(2), {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        w->names().press(QStringLiteral("rbt_8"));
        w->names().press(QStringLiteral("SpeedButton160"));
        GroupsFixture::settle();
        QCOMPARE(f->sender->sent.size(), 1);
        QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        // Two lines already in box 2 plus the two games rbt_8 proposes by default.
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent[0], (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(sent[1], (QList<int>{7, 8, 9, 10, 11, 12}));

        f->sender->sent.clear();
        w->names().press(QStringLiteral("rbt_10"));
        // Box 2 must be empty by now, as a count of 0 would still send what it held. The refusal
        // below therefore also shows that the first run cleared it.
        spin(w, "SpinEdit35")->setValue(0);
        w->names().press(QStringLiteral("SpeedButton162"));
        GroupsFixture::settle();
        QVERIFY(f->sender->sent.isEmpty());
        // The dialogs were not cleared between the runs, so this single text also proves that the
        // first run raised none.
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        checkAfterRun(w, false);   // the last "Montar Jogos4" left the games page current
    }

    // A size radio that is not selected: nothing happens and nothing is shown.
    void silentGuard()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_7"));
        // This button belongs to another size than the selected rbt_7. The 7 checked below shows
        // that the configuration was left alone.
        w->names().press(QStringLiteral("SpeedButton163"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(w->spinNrGrupos->value(), 7);
    }

    // The repeat spin below 1: the seed runs, no picks, the send refuses, the close still runs.
    void noRepetitions()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_7"));
        spin(w, "SpinEdit36")->setValue(0);
        // Read before the press, because the run itself may change it; the check at the end needs
        // the earlier state.
        const bool waiting = waitingTextShown();
        w->names().press(QStringLiteral("SpeedButton158"));
        GroupsFixture::settle();
        QVERIFY(f->sender->sent.isEmpty());
        checkAfterRun(w, false, false, waiting);   // the last "Montar Jogos4" left the games page current
    }
};

// Generates main() with the application object that widgets need. The .moc include must follow the
// class, as its Q_OBJECT sits in a .cpp file.
QTEST_MAIN(MegaSenaPalvexTest)
#include "tst_megasena_palvex.moc"
