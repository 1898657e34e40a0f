// "Varias Matrizes" of the Mega-Sena composite combiner: "Sua Escolha" making matrices, the
// matrix rows keeping n games of each matrix, "3 Jogos", the bounds of SpinEdit13, the label
// texts and the controls without a run.
#include "MegaSenaPresetSupport.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

class MegaSenaVariasMatrizesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    static Controls::SpinEdit *spin(TFTrevanorcomposto_msena *w, const char *name)
    {
        return w->names().control<Controls::SpinEdit>(QLatin1String(name));
    }
    static QString label(TFTrevanorcomposto_msena *w, const char *name)
    {
        return w->names().control<QLabel>(QLatin1String(name))->text();
    }
    // "Matrizes", the size and the count, "Sua Escolha".
    void makeMatrices(TFTrevanorcomposto_msena *w, int size, int count)
    {
        w->names().press(QStringLiteral("rbt_matriz_1"));
        w->names().setValue(QStringLiteral("SpinEdit4"), size);
        w->names().setValue(QStringLiteral("SpinEdit38"), count);
        w->names().press(QStringLiteral("SpeedButton23"));
        GroupsFixture::settle();
    }
    void matrixRun(TFTrevanorcomposto_msena *w, const char *radio, const char *button, int n)
    {
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit13"), n);
        w->names().press(QLatin1String(button));
        GroupsFixture::settle();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAllAndSends();
        QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    }

    // 18/5: the file, the list and the send hold the same 5 matrices; boxes empty, pad free.
    void suaEscolha()
    {
        auto *w = openMegaSena();
        makeMatrices(w, 18, 5);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> listed = numbersOf(w->matrices());
        QCOMPARE(listed.size(), 5);
        for (const QList<int> &m : listed) {
            QCOMPARE(m.size(), 18);
            QVERIFY(distinctWithin(m, 1, 60));
        }
        QFile file(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(games(file.readAll()), listed);
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, 4u);
        QCOMPARE(games(f->sender->sent.first().text), listed);
        for (int b = 1; b <= w->boxCount(); ++b)
            QVERIFY(w->box(b).isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(checked(w, "RadioButton1"));
        QVERIFY(!w->keepBox(1)->isChecked());
        checkRunEnded(w);

    }

    // No matrix asked: an empty file and list, the empty send refused. A file that cannot be
    // written: the run ends there, restored, with one error box naming it; nothing sent.
    void suaEscolhaErrors()
    {
        auto *w = openMegaSena();
        makeMatrices(w, 18, 0);
        QVERIFY(w->matrices().isEmpty());
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        QVERIFY(f->sender->sent.isEmpty());
        checkRunEnded(w);
        f->dialogs->clear();

        QVERIFY(QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt"))));
        QVERIFY(QDir().mkpath(ProgramFolder::file(QStringLiteral("matrizlot.txt"))));
        w->names().press(QStringLiteral("RadioButton4"));   // "Matrizes" chosen afresh below
        makeMatrices(w, 18, 2);
        QDir(ProgramFolder::file(QStringLiteral("matrizlot.txt"))).removeRecursively();
        QVERIFY2(f->dialogs->shown().size() == 1, qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().contains(QStringLiteral("matrizlot.txt")));
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(w->box(1).count(), 2);   // the epilogue stopped before "Limpar todos"
        checkRunEnded(w);
    }

    // With 5 matrices of 18: "8 pedras", n = 3 gives 15 games, 3 per matrix within 8 of its
    // numbers, in text order; n above C(8, 6) keeps all 28 of each.
    void matrixRows_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("perMatrix");
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("40, shown before narrower bounds") << 40 << 28;
    }
    void matrixRows()
    {
        QFETCH(int, n);
        QFETCH(int, perMatrix);
        auto *w = openMegaSena();
        makeMatrices(w, 18, 5);
        const QList<QList<int>> matrices = numbersOf(w->matrices());
        f->sender->sent.clear();
        fill(w->box(2), {"01 02 03 04 05 06"});
        w->keepBox(2)->setChecked(true);
        w->names().press(QStringLiteral("rbtv_9_1"));
        spin(w, "SpinEdit13")->setValue(n);
        w->names().press(QStringLiteral("rbtv_8_1"));
        QCOMPARE(spin(w, "SpinEdit13")->minValue(), 1);
        QCOMPARE(spin(w, "SpinEdit13")->maxValue(), 28);
        QCOMPARE(spin(w, "SpinEdit13")->value(), n);
        w->names().press(QStringLiteral("SpeedButton277"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> got = numbersOf(w->box(2));
        QCOMPARE(got.size(), 1 + 5 * perMatrix);
        QCOMPARE(got[0], (QList<int>{1, 2, 3, 4, 5, 6}));
        for (int m = 0; m < 5; ++m) {
            QSet<int> used;
            QStringList texts;
            for (int i = 0; i < perMatrix; ++i) {
                const QList<int> &g = got[1 + m * perMatrix + i];
                QCOMPARE(g.size(), 6);
                QVERIFY(distinctWithin(g, 1, 60));
                for (int x : g) {
                    QVERIFY(matrices[m].contains(x));
                    used.insert(x);
                }
                texts << w->box(2).text(1 + m * perMatrix + i);
            }
            QVERIFY(used.size() <= 8);
            QStringList sorted = texts;
            sorted.sort();
            QCOMPARE(texts, sorted);
        }
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(w->keepBox(2)->isChecked());
        QVERIFY(f->sender->sent.isEmpty());
        checkRunEnded(w);
        // The radio stays checked: pressed again at once, as many games more.
        QVERIFY(checked(w, "rbtv_8_1"));
        w->names().press(QStringLiteral("SpeedButton277"));
        GroupsFixture::settle();
        QCOMPARE(w->box(2).count(), 1 + 10 * perMatrix);
        checkRunEnded(w);
    }

    // Lines shorter than G, or of pieces that are no numbers: refused once, the others built.
    void shortAndBadLines()
    {
        auto *w = openMegaSena();
        fill(w->box(4), {"01 02 03", "10 ab 99 11 12 13 14 15 16 17", "21 22 23 24 25 26 27 28 29"});
        w->names().press(QStringLiteral("SpeedButton15"));
        matrixRun(w, "rbtv_9_1", "SpeedButton281", 2);
        QCOMPARE(f->dialogs->texts().count(QString::fromUtf8("Nr de pedras insuficientes.")), 1);
        const QList<QList<int>> got = numbersOf(w->box(2));
        QCOMPARE(got.size(), 2);
        for (const QList<int> &g : got)
            QVERIFY(distinctWithin(g, 21, 29));
        checkRunEnded(w);
    }

    // "3 Jogos": box 2's earlier games sent with the new ones, then emptied; the anchor back.
    void threeGames()
    {
        auto *w = openMegaSena();
        fill(w->box(4), {"01 02 03 04 05 06 07", "11 12 13 14 15 16 17"});
        w->names().press(QStringLiteral("SpeedButton15"));
        fill(w->box(2), {"31 32 33 34 35 36"});
        matrixRun(w, "rbtv_7_1", "SpeedButton20", 10);
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, 4u);
        QCOMPARE(games(f->sender->sent.first().text).size(), 1 + 7 + 7);
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(checked(w, "RadioButton4") && !checked(w, "rbtv_7_1"));
        QVERIFY(!w->keepBox(2)->isChecked());
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit13"))->isHidden());
        checkRunEnded(w);

        // An empty list: no pass, the send of an empty box refused.
        w->matrices().clear();
        f->sender->sent.clear();
        matrixRun(w, "rbtv_7_1", "SpeedButton20", 1);
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        checkRunEnded(w);
    }

    // A matrix row with an empty list changes nothing and says nothing; the inert controls.
    void nothingHappens()
    {
        auto *w = openMegaSena();
        fill(w->box(2), {"01 02 03 04 05 06"});
        matrixRun(w, "rbtv_20_1", "SpeedButton287", 1);
        QCOMPARE(w->box(2).count(), 1);
        QVERIFY(f->dialogs->shown().isEmpty());
        checkRunEnded(w);

        fill(w->box(4), {"01 02 03 04 05 06 07"});
        w->names().press(QStringLiteral("SpeedButton15"));
        for (const auto &[radio, button] : {std::pair{"rbtv_24_1", "SpeedButton288"}, std::pair{"RadioButton20", "SpeedButton278"}}) {
            w->names().press(QLatin1String(radio));
            w->names().press(QLatin1String(button));
        }
        QCOMPARE(w->box(2).count(), 1);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(f->dialogs->shown().isEmpty());
        // Not selected: "4 Jogo" is silent.
        w->names().press(QStringLiteral("SpeedButton277"));
        QCOMPARE(w->box(2).count(), 1);
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    // The bounds' quirks and the three labels.
    void boundsAndLabels()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbtv_24_1"));
        QCOMPARE(spin(w, "SpinEdit13")->minValue(), 120);
        QCOMPARE(spin(w, "SpinEdit13")->maxValue(), 134596);
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit37"))->isHidden());
        w->names().press(QStringLiteral("rbtv_7_1"));
        QCOMPARE(spin(w, "SpinEdit13")->value(), 120);   // 1 raised by the bounds left behind
        QCOMPARE(label(w, "Label99"), QStringLiteral("Total de  jogos p/sena     7"));
        w->names().press(QStringLiteral("rbtv_12_1"));
        w->names().press(QStringLiteral("rbtv_15_1"));
        QCOMPARE(label(w, "Label36"), QStringLiteral("Minimo de jogos 10"));
        QCOMPARE(label(w, "Label98"), QString::fromUtf8("Máximo de jogos 5005"));
        QCOMPARE(label(w, "Label99"), QStringLiteral("Total de  jogos p/sena   924"));
        QCOMPARE(w->pad().MarkedNumberCount(), 60);
        QVERIFY(!w->spinNrGrupos->isHidden());
        QCOMPARE(w->names().widget(QStringLiteral("rbtv_15_1"))->toolTip(),
                 QString::fromUtf8("Para acertar  os prêmios abaixo tem \nque acertar 6 dezenas dentro de uma \ndas "
                                   "matrizes escolhidas.\nquadra         quina          sena   precisa de:\n19- Jogos  "
                                   "       162-Jogos         5.005- Jogos"));
        QVERIFY(w->names().widget(QStringLiteral("rbtv_10_1"))->toolTip().startsWith(QStringLiteral("que acertar")));
        QVERIFY(qobject_cast<QToolButton *>(w->names().widget(QStringLiteral("SpeedButton286")))->autoRaise());
        QVERIFY(!qobject_cast<QToolButton *>(w->names().widget(QStringLiteral("SpeedButton283")))->autoRaise());
        // The anchor: configuration back, the tab's spins hidden, the row unchecked.
        w->names().press(QStringLiteral("RadioButton4"));
        QVERIFY(!checked(w, "rbtv_15_1"));
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit13"))->isHidden());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        // "Matrizes": its spins shown at 1.
        w->names().press(QStringLiteral("rbt_matriz_1"));
        QCOMPARE(spin(w, "SpinEdit4")->value(), 1);
        QCOMPARE(spin(w, "SpinEdit38")->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), 60);
    }
};

QTEST_MAIN(MegaSenaVariasMatrizesTest)
#include "tst_megasena_varias_matrizes.moc"
