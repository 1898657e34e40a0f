// The Lotomania preset pages "Criar Matrizes" and superenaloto: the set-ups and anchors, the
// silent guards, and the closings that still run without a repetition (what box 1 or box 11
// held is saved, loaded as matrices and sent).
#include "LotomaniaTestSupport.h"
#include "ProgramFolder.h"
#include "TFGerarNumJogos.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

class LotomaniaPresetsMatrizesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFreshAndSends(*f); }
    static QString matrizlot() { return ProgramFolder::file(QStringLiteral("matrizlot.txt")); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAll();
        QFile::remove(matrizlot());
    }

    void matricesSetUpAndAnchor()
    {
        auto *w = openClean();
        auto *size = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit51"));
        auto *count = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit52"));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit53"))->value(), 100);
        QVERIFY(size->isHidden() && count->isHidden());
        w->names().setChecked(QStringLiteral("rbt_matriz_1"), true);
        QVERIFY(!size->isHidden() && !count->isHidden());
        QCOMPARE(size->value(), 1);
        QCOMPARE(count->value(), 1);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        QCOMPARE(w->pad().MarkedNumberCount(), 100);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());   // armed only when the run starts
        // The anchor shows the configuration with G at 0; the pad stays as it is.
        w->names().setChecked(QStringLiteral("RadioButton18"), true);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QVERIFY(!w->spinNrGrupos->isHidden());
        QCOMPARE(w->pad().MarkedNumberCount(), 100);
    }

    // No matrix asked for: the base goes to box 4 and the list, then box 1 as it was is
    // saved, loaded as the matrices and sent; the window is reset.
    void noMatrixSavesWhatBoxOneHeld()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_matriz_1"), true);
        w->names().setValue(QStringLiteral("SpinEdit52"), 0);
        fill(w->box(1), {"01 02 03", "04 05 06"});
        w->names().press(QStringLiteral("SpeedButton190"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QFile saved(matrizlot());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("01 02 03\r\n04 05 06\r\n"));
        QCOMPARE(lines(w->matrixList()), (QStringList{"01 02 03", "04 05 06"}));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().text, QByteArray("01 02 03\r\n04 05 06\r\n"));
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::Lotomania));
        for (int b : {1, 4, 11})
            QCOMPARE(w->box(b).count(), 0);
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton18"))->isChecked());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit51"))->value(), 0);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit52"))->value(), 0);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!w->isBusyPictureRunning());
    }

    // The superenaloto radio: 1 to 90 in the pool, 0/6/7/42, its spins and texts.
    void superenalotoSetUp()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_3"), true);
        QCOMPARE(w->pad().MarkedNumberCount(), 90);
        for (int n : {91, 99, 100})
            QCOMPARE(w->pad().state(n), nsFree);
        QCOMPARE((QList<int>{w->spinFixas->value(), w->spinNrPedras->value(), w->spinNrGrupos->value(),
                             w->spinDezenasPorJogo->value()}),
                 (QList<int>{0, 6, 7, 42}));
        auto *keep = w->names().widget(QStringLiteral("SpinEdit47"));
        auto *repeat = w->names().widget(QStringLiteral("SpinEdit48"));
        QVERIFY(!keep->isHidden() && !repeat->isHidden() && !w->Label93->isHidden());
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label110"))->text(), QStringLiteral("7"));
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label111"))->text(), QStringLiteral("7"));
        QVERIFY(!w->names().widget(QStringLiteral("Label114"))->isHidden());
        // Its anchor hides the other tab's label and spin, not its own spins.
        w->names().setChecked(QStringLiteral("RadioButton16"), true);
        QVERIFY(w->Label93->isHidden());
        QVERIFY(!keep->isHidden() && !repeat->isHidden());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
    }

    // No repetition: what box 11 held goes to box 1 in text order and is sent; the radio
    // stays checked, the other tab's anchor is checked.
    void superenalotoWithoutRepetition()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_3"), true);
        w->names().setValue(QStringLiteral("SpinEdit48"), 0);
        fill(w->box(11), {"40 41", "02 03"});
        w->names().press(QStringLiteral("SpeedButton178"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().text, QByteArray("02 03\r\n40 41\r\n"));
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::Lotomania));
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_3"))->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton14"))->isChecked());
        // The closing build of box 10 keeps the last base: one game of 42.
        QCOMPARE(w->box(10).count(), 1);
        QCOMPARE(w->box(10).text(0).split(u' ').size(), 42);
        QCOMPARE(w->box(1).count(), 0);
        QVERIFY(!w->PageControl1->isHidden());
    }

    void silentGuards()
    {
        auto *w = openClean();
        for (const char *button : {"SpeedButton178", "SpeedButton190"})
            w->names().press(QLatin1String(button));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QVERIFY(f->sender->sent.isEmpty());
    }

    // Five matrices of 20 from a base of 100: in the list and in matrizlot.txt, then sent.
    void createMatrices()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_matriz_1"), true);
        w->names().setValue(QStringLiteral("SpinEdit51"), 20);
        w->names().setValue(QStringLiteral("SpinEdit52"), 5);
        w->names().press(QStringLiteral("SpeedButton190"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->matrixList().count(), 5);
        for (int i = 0; i < 5; ++i) {
            const QStringList g = w->matrixList().text(i).split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 20);
        }
        QFile saved(matrizlot());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), w->matrixList().wholeText());
        QCOMPARE(f->sender->sent.size(), 1);
    }

    // Superenaloto at its defaults: 7 games of 6, 42 distinct numbers of 1 … 90, in text
    // order; three repetitions send 21.
    void superenaloto_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("games");
        QTest::newRow("once") << 1 << 7;
        QTest::newRow("three times") << 3 << 21;
    }
    void superenaloto()
    {
        QFETCH(int, repeat);
        QFETCH(int, games);
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_3"), true);
        w->names().setValue(QStringLiteral("SpinEdit48"), repeat);
        w->names().press(QStringLiteral("SpeedButton178"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(f->sender->sent.size(), 1);
        const QStringList sent = QString::fromLatin1(f->sender->sent.first().text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(sent.size(), games);
        QStringList sorted = sent;
        sorted.sort();
        QCOMPARE(sent, sorted);
        QSet<QString> all;
        for (const QString &line : sent) {
            const QStringList g = line.split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(g.size(), 6);
            for (const QString &n : g) {
                QVERIFY(n != QLatin1String("00") && n.toInt() >= 1 && n.toInt() <= 90);
                all.insert(n);
            }
        }
        if (repeat == 1)
            QCOMPARE(all.size(), 42);
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_3"))->isChecked());
    }

    // Matrices larger than their base: every repetition's draw refuses; box 1 as it was is
    // saved and sent.
    void matrixLargerThanBase()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_matriz_1"), true);
        w->names().setValue(QStringLiteral("SpinEdit53"), 10);
        w->names().setValue(QStringLiteral("SpinEdit51"), 20);
        w->names().setValue(QStringLiteral("SpinEdit52"), 2);
        fill(w->box(1), {"07 08"});
        w->names().press(QStringLiteral("SpeedButton190"));
        QCOMPARE(f->dialogs->texts().count(QStringLiteral("Nr de pedras insuficientes.")), 2);
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().text, QByteArray("07 08\r\n"));
        QVERIFY(!w->isBusyPictureRunning());
    }
};

QTEST_MAIN(LotomaniaPresetsMatrizesTest)
#include "tst_lotomania_presets_matrizes.moc"
