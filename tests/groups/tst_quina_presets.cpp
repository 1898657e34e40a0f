// The presets "Semi Prontos" and "Ganhar Sempre" of the Quina composite combiner: what each
// row sends, the guards, the repeat spins, the count dialog after a run, and the matrix
// handlers the rows press.
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_quina.h"

#include <QGroupBox>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;

namespace {
QSet<QString> commonOf(const QList<QStringList> &games)
{
    QSet<QString> out = games.isEmpty() ? QSet<QString>{} : QSet<QString>(games[0].begin(), games[0].end());
    for (const QStringList &g : games)
        out.intersect(QSet<QString>(g.begin(), g.end()));
    return out;
}
} // namespace

class QuinaPresetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFreshAndSends<TFTrevanorcomposto_quina>(); }
    static bool allFree(TFTrevanorcomposto_quina *w)
    {
        for (int n = 1; n <= 80; ++n)
            if (w->pad().state(n) != nsFree)
                return false;
        return true;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void eachRowSends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("base");     // numbers of all the games together (0: not checked)
        QTest::addColumn<int>("common");   // numbers in every game (-1: not checked)
        QTest::newRow("6 Jogos") << "rb_eliminar40" << "spb_eliminar40_b" << 6 << 40 << 80 << -1;
        QTest::newRow("9 Jogos") << "rb_eliminar50" << "spb_eliminar50" << 9 << 30 << 0 << -1;
        QTest::newRow("18 Jogos") << "rb_eliminar60" << "spb_eliminar60" << 18 << 20 << 0 << -1;
        QTest::newRow("28 Jogos") << "rb_eliminar70" << "spb_eliminar70" << 28 << 10 << 40 << 0;
        QTest::newRow("78 jogos") << "rb_16" << "SpeedButton54" << 78 << 5 << 16 << 3;
        QTest::newRow("15 jogos") << "rb_15" << "SpeedButton11" << 15 << 5 << 0 << -1;
        QTest::newRow("15 Jogos") << "rb_20" << "SpeedButton14" << 15 << 5 << 19 << 4;
    }
    void eachRowSends()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, games);
        QFETCH(int, size);
        QFETCH(int, base);
        QFETCH(int, common);
        auto *w = open();
        w->names().press(radio);
        w->names().press(button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::Quina));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), games);
        for (const QStringList &g : sent) {
            QCOMPARE(g.size(), size);
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
        }
        if (base > 0)
            QCOMPARE(unionOf(sent).size(), base);
        if (common >= 0)
            QCOMPARE(commonOf(sent).size(), common);
        // Put back in order: the count dialog asks again, no question skipped, D is 1,
        // the anchor chosen, the pad free, the sent box emptied where the row says.
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!w->SkipCountQuestion);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(allFree(w));
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        QVERIFY(w->box(2).isEmpty());
        if (radio.startsWith(QStringLiteral("rb_1")) || radio == QStringLiteral("rb_20")) {
            QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton7"))->isChecked());
            for (int b = 1; b <= 11; ++b)
                QVERIFY(w->box(b).isEmpty());
            QVERIFY(w->Listbox_matrizes->betList()->isEmpty());
        } else {
            QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton2"))->isChecked());
            QVERIFY(!w->keepBox(1)->isChecked());
        }
    }

    void ganharSempreRadiosSetUp_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("groups");   // of one number each; as many per game
        QTest::newRow("16 pedras-2") << "rb_16" << 16;
        QTest::newRow("16 pedras") << "rb_15" << 16;
        QTest::newRow("20 pedras") << "rb_20" << 19;   // 19 numbers, not 20
    }
    void ganharSempreRadiosSetUp()
    {
        QFETCH(QString, radio);
        QFETCH(int, groups);
        auto *w = open();
        w->names().press(radio);
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), groups);
        QCOMPARE(w->spinDezenasPorJogo->value(), groups);
    }

    void ganharSempreEachInsideItsBase()
    {
        // "15 jogos": every game of five lies inside the 16 numbers of the base.
        auto *w = open();
        w->names().press(QStringLiteral("rb_15"));
        w->names().press(QStringLiteral("SpeedButton11"));
        QVERIFY(!f->sender->sent.isEmpty());
        QCOMPARE(unionOf(sentGames(f->sender->sent.first())).size() <= 16, true);
    }

    void guardsAndRepeats()
    {
        auto *w = open();
        // A button whose radio is not chosen: the pad already freed, the message.
        w->names().press(QStringLiteral("rb_eliminar40"));
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        w->names().press(QStringLiteral("spb_eliminar50"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Você deve primeiro marcar o campo,Eliminar 50 pedras ")});
        QVERIFY(allFree(w));
        QVERIFY(f->sender->sent.isEmpty());
        f->dialogs->clear();
        w->names().press(QStringLiteral("RadioButton7"));
        w->names().press(QStringLiteral("SpeedButton14"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Você deve primeiro marcar o campo,20  pedras ")});

        // The repeat spin at 2 doubles "28 Jogos".
        f->dialogs->clear();
        w->names().press(QStringLiteral("rb_eliminar70"));
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());
        w->names().setValue(QStringLiteral("SpinEdit1"), 2);
        w->names().press(QStringLiteral("spb_eliminar70"));
        QVERIFY(!f->sender->sent.isEmpty());
        QCOMPARE(sentGames(f->sender->sent.last()).size(), 56);
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());

        // 0: no pass; the epilogue sends an empty box.
        f->sender->sent.clear();
        w->names().press(QStringLiteral("rb_eliminar70"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 0);
        w->names().press(QStringLiteral("spb_eliminar70"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());

        // After a "Ganhar Sempre" row a manual build asks again.
        f->dialogs->clear();
        w->names().press(QStringLiteral("rb_20"));
        w->names().press(QStringLiteral("SpeedButton14"));
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(w->box(1).count(), 1);
    }

    void matrixHandlers()
    {
        auto *w = open();
        // Box 4 empty: the message, CheckBox2 ticked, "Configurações" shown.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton16"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        QVERIFY(w->CheckBox2->isChecked());
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);

        // Two lines of box 4 through "Trabalhar Matrizes" into box 3, unasked, one game each.
        fill(w->box(4), {"01 02 03 04 05 06", "11 12 13 14 15 16"});
        w->names().press(QStringLiteral("SpeedButton16"));
        QCOMPARE(w->Listbox_matrizes->betList()->count(), 2);
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 0, 1, 6, 6);
        f->dialogs->clear();
        w->names().press(QStringLiteral("btnmatriz"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(w->box(3).count(), 1);   // box 3 not kept: the last line's game
        QCOMPARE(w->box(3).text(0).split(u' ').size(), 6);
        QVERIFY(w->keepBox(2)->isChecked());
        QVERIFY(!w->SkipCountQuestion);
        QVERIFY(w->box(2).isEmpty());
    }
};

QTEST_MAIN(QuinaPresetsTest)
#include "tst_quina_presets.moc"
