// The completion buttons "1" and "2" of "Completar e ganhar": crossing and pairing, S, the
// variants' box 1, "60 Jogo" completed, S too large, empty boxes, the row radio.
#include "MegaSenaPresetSupport.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"

#include <QFile>
#include <QToolButton>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

class MegaSenaCompletionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    static void press(TFTrevanorcomposto_msena *w, const char *name)
    {
        w->names().press(QLatin1String(name));
        GroupsFixture::settle();
    }
    // The row's partial games with R = 1.
    static void partial(TFTrevanorcomposto_msena *w, const char *radio, const char *button)
    {
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit10"), 1);
        press(w, button);
    }
    static QSet<int> lineZero(TFTrevanorcomposto_msena *w)
    {
        QSet<int> out;
        for (const QString &p : w->matrices().text(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            out.insert(p.toInt());
        return out;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAll();
        QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    }

    // "1 dez/3", S 5: "1" crosses (9 lines of 6), "2" pairs (3 lines of 6).
    void crossingAndPairing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("boxOneKept");
        QTest::newRow("1 crossing") << "SpeedButton182" << 9 << false;
        QTest::newRow("2 pairing") << "SpeedButton263" << 3 << false;
    }
    void crossingAndPairing()
    {
        QFETCH(QString, button);
        QFETCH(int, lines);
        QFETCH(bool, boxOneKept);
        auto *w = openMegaSena();
        partial(w, "rbt_1_1", "SpeedButton172");
        const QList<QList<int>> partials = numbersOf(w->box(1));
        const QSet<int> used = lineZero(w);
        w->names().setValue(QStringLiteral("SpinEdit12"), 5);
        press(w, button.toLatin1().constData());
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> total = numbersOf(w->box(11));
        QCOMPARE(total.size(), lines);
        for (int i = 0; i < total.size(); ++i) {
            const QList<int> &g = total[i];
            QCOMPARE(g.size(), 6);
            QVERIFY(distinctWithin(g, 1, 60));
            // The partial game first, then S numbers none of which is on line 0.
            const int owner = lines == 9 ? i / 3 : i;
            QCOMPARE(g.first(), partials[owner].first());
            for (int k = 1; k < 6; ++k)
                QVERIFY(!used.contains(g[k]));
        }
        QCOMPARE(w->box(1).isEmpty(), !boxOneKept);
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(w->box(4).isEmpty());
        QVERIFY(w->keepBox(11)->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton18"))->isChecked());
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit11"))->value(), 3);
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!FGerarNumJogos->Label1->isHidden());   // the waiting text stays
    }

    // "2 dez/3": "1" keeps box 1; "2" next pairs the same partial games with new completions.
    void crossingKeepsBoxOne()
    {
        auto *w = openMegaSena();
        partial(w, "rbt_2_1", "SpeedButton178");
        press(w, "SpeedButton191");
        QCOMPARE(w->box(1).count(), 3);
        QCOMPARE(w->box(11).count(), 9);
        QCOMPARE(numbersOf(w->box(11)).value(0).size(), 6);   // 2 + S 4
        press(w, "SpeedButton269");
        QCOMPARE(w->box(11).count(), 12);
        QVERIFY(w->box(1).isEmpty());
    }

    // After "60 Jogo": SpeedButton199 (S 4 always) 3,600 lines of 6; SpeedButton275 60 lines of 2 + S.
    void sixtyGamesCompleted()
    {
        auto *w = openMegaSena();
        partial(w, "rbt_2_7", "SpeedButton198");
        QCOMPARE(w->box(1).count(), 60);
        w->names().setValue(QStringLiteral("SpinEdit12"), 6);
        press(w, "SpeedButton199");
        QCOMPARE(w->box(11).count(), 3600);
        QCOMPARE(numbersOf(w->box(11)).value(3599).size(), 6);
        QCOMPARE(w->box(1).count(), 60);   // kept
        w->box(11).clear();
        press(w, "SpeedButton275");
        QCOMPARE(w->box(11).count(), 60);
        QCOMPARE(numbersOf(w->box(11)).value(0).size(), 8);
        QVERIFY(w->box(1).isEmpty());
    }

    // S larger than the numbers outside line 0: the two messages once, the games unchanged.
    void sTooLarge()
    {
        auto *w = openMegaSena();
        partial(w, "rbt_3_7", "SpeedButton168");
        press(w, "SpeedButton200");
        QCOMPARE(f->dialogs->texts(), (QStringList{QStringLiteral("Nr de pedras insuficientes."),
                                                   QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.")}));
        QCOMPARE(w->box(11).count(), 19);
        QCOMPARE(numbersOf(w->box(11)).value(0).size(), 3);
    }

    // Box 1 empty: no repetition; a pairing run with another join radio left ticked joins with
    // "Unir 2" (mend), so the total box is not sent back to itself.
    void emptyBoxOne()
    {
        auto *w = openMegaSena();
        fill(w->box(11), {"01 02 03 04 05 06"});
        w->keepBox(11)->setChecked(true);
        w->names().setChecked(QStringLiteral("rb6"), true);
        press(w, "SpeedButton264");
        QCOMPARE(w->box(11).count(), 1);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rb2"))->isChecked());
        press(w, "SpeedButton183");
        QCOMPARE(w->box(11).count(), 1);
    }

    // Box 3 filled: the crossing goes on through it.
    void boxThreeFilled()
    {
        auto *w = openMegaSena();
        partial(w, "rbt_1_1", "SpeedButton172");
        fill(w->box(3), {"50", "51"});
        press(w, "SpeedButton182");
        QCOMPARE(w->box(11).count(), 18);
    }

    // A button selects its own row's radio (its set-up runs) and completes whatever box 1 holds.
    void anotherRowsButton()
    {
        auto *w = openMegaSena();
        partial(w, "rbt_1_1", "SpeedButton172");
        bool selected = false;
        auto *radio = w->names().control<QAbstractButton>(QStringLiteral("rbt_2_2"));
        connect(radio, &QAbstractButton::toggled, this, [&](bool on) {
            if (on)
                selected = true;
        });
        press(w, "SpeedButton270");
        QVERIFY(selected);
        QVERIFY(qobject_cast<QToolButton *>(w->names().widget(QStringLiteral("SpeedButton179")))->autoRaise());
        QCOMPARE(w->box(11).count(), 3);
    }
};

QTEST_MAIN(MegaSenaCompletionTest)
#include "tst_megasena_completion.moc"
