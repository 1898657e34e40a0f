// The Dupla Sena "Retirar Pedras" strategies that the page shows: what each run sends, its
// guard, its repeat spin and the window it leaves.
#include "CompleterWindow.h"
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QSet>
#include <QTest>

using namespace CompositeSteps;

namespace {
int countIn(const QStringList &game, const QStringList &numbers)
{
    int n = 0;
    for (const QString &x : game)
        n += numbers.contains(x);
    return n;
}

// Two disjoint lines of fourteen numbers as the matrix list (through box 1, emptied after).
const QStringList LineA{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14"};
const QStringList LineB{"21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32", "33", "34"};

void loadTwoLines(TFTrevanorcomposto_dsena *w)
{
    fill(w->box(1), {LineA.join(u' '), LineB.join(u' ')});
    w->names().press(QStringLiteral("SpeedButton1"));
    w->box(1).clear();
    QCOMPARE(w->Listbox_matrizes->betList()->count(), 2);
}
} // namespace

class DuplaSenaPresetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open() { return f->openFreshAndSends<TFTrevanorcomposto_dsena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void eachRowSends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rounds");
        QTest::newRow("20, one round") << "rb_eliminar20" << "spb_elimina20" << 30 << 1;
        QTest::newRow("30, three rounds") << "rb_eliminar30" << "spb_elimina30" << 20 << 3;
        QTest::newRow("40, one round") << "rb_eliminar40" << "spb_elimina40" << 10 << 1;
    }
    void eachRowSends()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, size);
        QFETCH(int, rounds);
        auto *w = open();
        QVERIFY(w->lintPresets().isEmpty());
        w->names().press(radio);
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());
        QVERIFY(w->spinNrGrupos->isHidden());
        w->names().setValue(QStringLiteral("SpinEdit1"), rounds);
        w->names().press(button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::DuplaSena));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 10 * rounds);
        // Per build: five disjoint groups of ten covering 1 … 50.
        const int perBuild = size == 10 ? 5 : 10;
        for (int b = 0; b < sent.size() / perBuild; ++b) {
            QSet<QString> all;
            for (int i = 0; i < perBuild; ++i) {
                const QStringList &g = sent[b * perBuild + i];
                QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
                for (const QString &n : g)
                    all.insert(n);
            }
            QCOMPARE(all.size(), 50);
        }
        // Put back: anchor chosen, D 1, boxes empty, keep 2 off, the dialog asking again.
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        for (int b = 1; b <= 11; ++b)
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(!w->keepBox(2)->isChecked());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        // The dialog asks again with its count controls, and keeps the waiting text.
        QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden() && !FGerarNumJogos->spinGerarQteJogos->isHidden());
        QVERIFY(!FGerarNumJogos->Label1->isHidden());
        QCOMPARE(FGerarNumJogos->Label1->text(), TFGerarNumJogos::waitText());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());
        QVERIFY(!w->spinNrGrupos->isHidden());
    }

    // Kept as the page has them: "40 jogos" sends 50; "200 jogos" builds box 2 from the matrix
    // list as it stands (empty: nothing to send) and leaves keep 1 ticked.
    void hiddenRows()
    {
        auto *w = open();
        QVERIFY(w->names().widget(QStringLiteral("rb_eliminar44"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("spb_elimina48"))->isHidden());
        w->names().press(QStringLiteral("rb_eliminar44"));
        QVERIFY(w->names().widget(QStringLiteral("spb_video"))->isHidden());
        w->names().press(QStringLiteral("spb_elimina45"));
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QStringList> fifty = sentGames(f->sender->sent.first());
        QCOMPARE(fifty.size(), 50);
        QCOMPARE(fifty.first().size(), 10);
        QVERIFY(!w->keepBox(1)->isChecked());

        f->sender->sent.clear();
        w->names().press(QStringLiteral("rb_eliminar48"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_video"))->geometry(), QRect(508, 32, 40, 40));
        QVERIFY(!w->names().widget(QStringLiteral("spb_video"))->isHidden());
        w->names().press(QStringLiteral("spb_elimina48"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(w->keepBox(1)->isChecked());
        QVERIFY(w->box(11).isEmpty());

        // With a loaded list: each of its lines drawn as 4 groups of 3 and built into box 2.
        f->dialogs->clear();
        fill(w->box(1), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"});
        w->names().press(QStringLiteral("SpeedButton1"));
        w->box(1).clear();
        w->names().press(QStringLiteral("rb_eliminar48"));
        w->names().press(QStringLiteral("spb_elimina48"));
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 5);   // C(5, 4) of the line's groups of three
        QCOMPARE(sent.first().size(), 12);
        for (const QString &n : sent.first())
            QVERIFY(n.toInt() >= 1 && n.toInt() <= 15);
    }

    // "70 jogos": a fresh window has no matrix lines, so every draw and build refuses and the
    // completer, open with a list of its own, is left alone; with two lines each half of the
    // round joins 35 games of six from line 0 with 35 from line 1 into the kept total box, and
    // the completer makes the 70 lines of twelve fifteen and sends them.
    void seventyGames()
    {
        auto *w = open();
        CompleterWindow *c = OpenCompleter(GameCode::DuplaSena, w);
        c->ReceiveLines(QStringList{QStringLiteral("01 02 03")});
        const int size = c->tickedSize();
        QVERIFY(size != 15);
        f->dialogs->clear();
        w->names().press(QStringLiteral("rb_eliminar45_2"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_video"))->geometry(), QRect(508, 32, 40, 40));
        w->names().press(QStringLiteral("spb_elimina45_2"));
        const QStringList shown = f->dialogs->texts();
        QVERIFY2(shown.contains(QStringLiteral("Nr de pedras insuficientes.")), qPrintable(shown.join(u'|')));
        QVERIFY(shown.contains(QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.")));
        QVERIFY(shown.contains(QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")));
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(lines(c->lines()), QStringList{QStringLiteral("01 02 03")});
        QCOMPARE(c->tickedSize(), size);

        f->dialogs->clear();
        loadTwoLines(w);
        w->names().press(QStringLiteral("rb_eliminar45_2"));
        w->names().press(QStringLiteral("spb_elimina45_2"));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::DuplaSena));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 70);
        for (const QStringList &g : sent) {
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 15);
            QVERIFY2(countIn(g, LineA) >= 6 && countIn(g, LineB) >= 6, qPrintable(g.join(u' ')));
        }
        QCOMPARE(c->lines().count(), 70);
        QCOMPARE(c->tickedSize(), 15);
        // The window put back; the total box emptied and no longer kept.
        QVERIFY(w->box(11).isEmpty());
        QVERIFY(!w->keepBox(11)->isChecked());
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // A stage that raises ends the run there: nothing after it runs, the window and the count
    // dialog are put back, the error reaches the caller once, and the next run works.
    void aStageThrows()
    {
        auto *w = open();
        loadTwoLines(w);
        int raised = 0;
        w->names().addOperation(QStringLiteral("SelectSecondMatrix"), [&raised] {
            ++raised;
            throw Controls::NamedError("falha de teste");
        });
        w->names().press(QStringLiteral("rb_eliminar45_2"));
        int caught = 0;
        try {
            w->names().press(QStringLiteral("spb_elimina45_2"));
        } catch (const Controls::NamedError &e) {
            caught += QString::fromUtf8(e.what()) == QStringLiteral("falha de teste");
        }
        QCOMPARE(raised, 1);
        QCOMPARE(caught, 1);
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(w->box(1).count(), 35);   // the build before the failing stage, nothing after it
        QVERIFY(w->box(11).isEmpty());
        QVERIFY(!w->isRunningPreset());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        QCOMPARE(w->rximage->x(), 920);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden());
        w->names().press(QStringLiteral("rb_eliminar20"));
        w->names().press(QStringLiteral("spb_elimina20"));
        QCOMPARE(f->sender->sent.size(), 1);
    }

    void twentyFourNumbers()
    {
        auto *w = open();
        const int tab = w->PageControl2->indexOf(w->names().widget(QStringLiteral("TabSheet3")));
        QVERIFY(!w->PageControl2->isTabVisible(tab));
        w->names().press(QStringLiteral("spb_24"));   // its radio not checked: nothing, silently
        QVERIFY(f->dialogs->shown().isEmpty() && f->sender->sent.isEmpty());
        w->names().press(QStringLiteral("rb_24"));
        QCOMPARE(w->pad().MarkedNumberCount(), 50);
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit3"))->isHidden());
        w->names().setValue(QStringLiteral("SpinEdit3"), 2);
        w->names().press(QStringLiteral("spb_24"));
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 160);
        for (const QStringList &g : sent)
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 6);
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton4"))->isChecked());
        for (int b = 1; b <= 11; ++b)
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(w->Listbox_matrizes->betList()->isEmpty());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }

    // The tab's anchor puts the count dialog's label back itself, whether or not a run hid it.
    void anchorShowsTheCountLabel()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rb_eliminar30"));
        FGerarNumJogos->lbQteJogosAGerar->hide();
        w->names().setChecked(QStringLiteral("RadioButton2"), true);
        QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("Label30"))->isHidden());
        QVERIFY(!w->spinNrGrupos->isHidden());
    }

    void guardsAndNoRound()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rb_eliminar20"));
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        w->names().press(QStringLiteral("spb_elimina30"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você deve marcar o campo,Eliminar30 pedras primeiro")});
        QCOMPARE(w->pad().MarkedNumberCount(), 0);   // the pad cleared first
        QVERIFY(f->sender->sent.isEmpty());
        f->dialogs->clear();
        w->names().press(QStringLiteral("rb_eliminar30"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 0);
        w->names().press(QStringLiteral("spb_elimina30"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
    }
};

QTEST_MAIN(DuplaSenaPresetsTest)
#include "tst_dsena_presets.moc"
