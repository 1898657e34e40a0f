// The Lotomania preset page "Eliminando Dezenas": the guards (pad cleared first), what the
// rows send at repeat 1, 2 and 0, the state a run leaves (anchor, configuration shown, the
// count dialog asking again) and the set-ups.
#include "LotomaniaTestSupport.h"
#include "ProgramFolder.h"
#include "TFGerarNumJogos.h"

#include <QFile>

#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {
bool allFree(TFTrevanorcomposto_lotomania *w)
{
    for (int n = 1; n <= 100; ++n)
        if (w->pad().state(n) != nsFree)
            return false;
    return true;
}
} // namespace

class LotomaniaPresetsEliminandoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFreshAndSends(*f); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAllAndSends();
        if (FGerarNumJogos)
            FGerarNumJogos->EndUnattendedRun();
    }

    void guards_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");   // empty: silent, the pad kept
        QTest::newRow("5 Jogos") << "spb_elimina20_1" << "Você deve primeiro marcar o campo,Eliminar20_1 pedras ";
        QTest::newRow("40 Jogos") << "spb_elimina30_1" << "Você deve primeiro marcar o campo,Eliminar30_1 pedras ";
        QTest::newRow("10 Jogos") << "SpeedButton23" << "Você deve primeiro marcar o campo,Eliminar 60 pedras ";
        QTest::newRow("4 Jogos") << "SpeedButton82" << "Você deve primeiro marcar o campo,eliminar 25 pedras";
        QTest::newRow("40 Jogos (35)") << "SpeedButton78" << "Você deve primeiro marcar o campo,Eliminar35 pedras ";
        QTest::newRow("sua escolha") << "SpeedButton119" << "";
    }
    void guards()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rdoSortearDezenas"), true);
        click(w, {5, 17, 100});
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(allFree(w), !message.isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // Each row: its radio, the repeat, then the games sent (count and size).
    void sends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::newRow("5 Jogos") << "rb_eliminar20_1" << "spb_elimina20_1" << 1 << 5 << 80;
        QTest::newRow("5 Jogos twice") << "rb_eliminar20_1" << "spb_elimina20_1" << 2 << 10 << 80;
        QTest::newRow("4 Jogos") << "rb_eliminar25" << "SpeedButton82" << 1 << 4 << 75;
        QTest::newRow("10 Jogos") << "rb_60" << "SpeedButton23" << 1 << 10 << 40;
        QTest::newRow("10 Jogos three times") << "rb_60" << "SpeedButton23" << 3 << 30 << 40;
    }
    void sends()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, repeat);
        QFETCH(int, games);
        QFETCH(int, size);
        auto *w = openClean();
        w->names().setChecked(radio, true);
        w->names().setValue(QStringLiteral("SpinEdit1"), repeat);
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::Lotomania));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), games);
        for (const QStringList &g : sent) {
            QCOMPARE(g.size(), size);
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
        }
        // What the run leaves: the anchor, the configuration shown, every box empty, the
        // count dialog asking again, the work area back.
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton1"))->isChecked());
        QVERIFY(!w->names().control<QAbstractButton>(radio)->isChecked());
        QVERIFY(!w->spinNrGrupos->isHidden());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        for (int b : {1, 2, 3, 4, 11})
            QCOMPARE(w->box(b).count(), 0);
        QVERIFY(allFree(w));
    }

    // Repeat 0: no build; the empty box's send says so; the closing still runs.
    void repeatZero()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rb_eliminar20_1"), true);
        w->names().setValue(QStringLiteral("SpinEdit1"), 0);
        w->names().press(QStringLiteral("spb_elimina20_1"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton1"))->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 2);
        QVERIFY(!w->PageControl1->isHidden());
    }

    // The set-ups: what each radio shows and sets; mespelho.txt into the matrix list (both
    // "40 Jogos" radios load it).
    void setUps()
    {
        auto *w = openClean();
        auto *label = w->names().widget(QStringLiteral("Label30"));
        auto *repeat = w->names().widget(QStringLiteral("SpinEdit1"));
        QVERIFY(label->isHidden() && repeat->isHidden());
        w->names().setChecked(QStringLiteral("rb_eliminar25"), true);
        QVERIFY(!label->isHidden() && !repeat->isHidden());
        QVERIFY(w->spinFixas->isHidden());
        QCOMPARE(w->SpinEdit18->value(), 4);
        w->names().setChecked(QStringLiteral("rb_eliminar20_1"), true);
        QCOMPARE(w->SpinEdit18->value(), 5);
        // The anchor shows the configuration again.
        w->names().setChecked(QStringLiteral("RadioButton1"), true);
        QVERIFY(!w->spinFixas->isHidden());

        QFile file(ProgramFolder::file(QStringLiteral("mespelho.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01 02\r\n03 04\r\n");
        file.close();
        w->names().setChecked(QStringLiteral("rb_eliminar35"), true);
        QCOMPARE(lines(w->matrixList()), (QStringList{"01 02", "03 04"}));
        QVERIFY(!w->SpinEdit18->isHidden());
        QCOMPARE(w->SpinEdit18->value(), 40);
        w->matrixList().clear();
        w->names().setChecked(QStringLiteral("rb_eliminar30_1"), true);
        QCOMPARE(lines(w->matrixList()), (QStringList{"01 02", "03 04"}));
        file.remove();
        w->matrixList().clear();
        w->names().setChecked(QStringLiteral("rb_eliminar35"), true);   // no file: the list kept empty
        QCOMPARE(w->matrixList().count(), 0);

        // "sua escolha": pool mode, the pad free, its spins shown.
        w->names().setChecked(QStringLiteral("rdoMontagemManual"), true);
        w->names().setChecked(QStringLiteral("rb_eliminar40"), true);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        QVERIFY(allFree(w));
        QCOMPARE(w->SpinEdit18->value(), 1);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit1"))->value(), 1);
    }

    // The rows that step down through the matrix list: 40 games of 70 (two levels), and
    // S of the 560 games of 65 (three levels) with S at 40, above the lines, and 0.
    void matrixLevels_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("keep");   // SpinEdit18 after the set-up; -1: as set
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::newRow("40 of 70") << "rb_eliminar30_1" << "spb_elimina30_1" << -1 << 40 << 70;
        QTest::newRow("40 of 65") << "rb_eliminar35" << "SpeedButton78" << -1 << 40 << 65;
        QTest::newRow("all 560 of 65") << "rb_eliminar35" << "SpeedButton78" << 1000 << 560 << 65;
        QTest::newRow("none of 65") << "rb_eliminar35" << "SpeedButton78" << 0 << 0 << 65;
    }
    void matrixLevels()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, keep);
        QFETCH(int, games);
        QFETCH(int, size);
        auto *w = openClean();
        w->names().setChecked(radio, true);
        if (keep >= 0)
            w->SpinEdit18->setValue(keep);
        w->names().press(button);
        if (games == 0) {
            QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
            QVERIFY(f->sender->sent.isEmpty());
            return;
        }
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), games);
        for (const QStringList &g : sent)
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
        QVERIFY(!w->SkipCountQuestion);   // lowered when each matrix run ended
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    }

    // "sua escolha": four quadrant passes joined into 56 games of 60 distinct numbers, 15 of
    // each quadrant, left in box 11 (kept); nothing is sent and the radio stays checked.
    void suaEscolha()
    {
        auto *w = openClean();
        fill(w->box(11), {"01 02"});
        w->names().setChecked(QStringLiteral("rb_eliminar40"), true);
        w->names().press(QStringLiteral("SpeedButton119"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(w->box(11).count(), 57);
        QCOMPARE(w->box(11).text(0), QStringLiteral("01 02"));
        for (int i = 1; i < 57; ++i) {
            QList<int> numbers;
            for (const QString &t : w->box(11).text(i).split(u' ', Qt::SkipEmptyParts))
                numbers << (t == QLatin1String("00") ? 100 : t.toInt());
            QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 60);
            for (int q = 1; q <= 4; ++q) {
                const QList<int> quadrant = TFTrevanorcomposto_lotomania::quadrantNumbers(q);
                QCOMPARE(std::count_if(numbers.begin(), numbers.end(), [&](int n) { return quadrant.contains(n); }), 15);
            }
        }
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rb_eliminar40"))->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
    }
};

QTEST_MAIN(LotomaniaPresetsEliminandoTest)
#include "tst_lotomania_presets_eliminando.moc"
