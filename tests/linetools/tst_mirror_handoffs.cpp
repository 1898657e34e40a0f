// The mirror's hand-offs: opening for a game, the chosen list, the check, completer,
// simple and composite combiner buttons, ownership, and the hidden start-up dialog.
#include "CompleterFixture.h"
#include "LineFiles.h"
#include "StartupRegistry.h"
#include "TFDadosEspelho.h"
#include "Tfrm_espelho_lotomania.h"

#include <QLabel>
#include <QTabWidget>

// Stand-ins of the simple combiners: one replaces its game list through its own hand-in,
// the other only has the list.
class StubCombinerWithHandIn : public QWidget {
    Q_OBJECT
public:
    explicit StubCombinerWithHandIn(QWidget *owner) : QWidget(owner) { resize(200, 100); }
    // Q_INVOKABLE makes the method callable by name through the meta-object, so a caller need not
    // know this class. Each call overwrites received, which therefore shows only the last hand-in.
    Q_INVOKABLE void ReplaceGameList(const QStringList &lines) { received = lines; }
    QStringList received;
};

class StubCombinerWithList : public QWidget {
    Q_OBJECT
public:
    explicit StubCombinerWithList(QWidget *owner) : QWidget(owner)
    {
        auto *games = new BetListView(this);
        // The list has to carry this object name: eliminarPedrasTargets() looks it up by it.
        games->setObjectName(QStringLiteral("ListBoxJogos"));
        // A line present from the start, so that a hand-off which appended instead of replacing
        // would show up.
        games->betList()->add(QStringLiteral("old"));
        resize(200, 100);
    }
};

namespace {

// The five check buttons come first, then the five completer buttons. visibleGameButtons() reports
// in this order, and the expected lists depend on it.
const QStringList GameButtons{"spb_confer_lotofacil", "spb_dplsena", "spb_msena", "spb_lotomania", "spb_quina",
                              "spb_completa_lotofacil", "spb_completa_duplasena", "spb_completa_megasena",
                              "spb_completa_lotomania", "spb_completa_quina"};

// Uses isHidden(), which tells whether the button itself was hidden. isVisible() would also be
// false when merely a parent was not showing.
QStringList visibleGameButtons(Tfrm_espelho_lotomania *w)
{
    QStringList out;
    for (const QString &b : GameButtons)
        if (!w->button(b)->isHidden())
            out << b;
    return out;
}

} // namespace

// The tests open a mirror, fill one of its lists, click a hand-off button and look at what the
// receiving window or the recording sender got. Ownership is checked by closing a window and
// seeing which others are gone.
class MirrorHandoffsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CompleterFixture> f;
    // The owner that open() passes on. It is null except in mirrorGoesWithItsOpener(), and init()
    // clears it so that a later test never gets a pointer to a window already freed.
    QWidget *m_opener = nullptr;

    // While a mirror is open this returns that same window with its received lines replaced, not a
    // second one.
    Tfrm_espelho_lotomania *open(GameCode game, const QStringList &lines)
    {
        auto *w = OpenMirrorFor(game, CompleterFixture::linesOf(lines), m_opener);
        CompleterFixture::settle();
        return w;
    }

private slots:
    // Runs once, before the first init(). TFTrevanor is registered only if nothing holds that name
    // yet; the stub then stands in for it.
    void initTestCase()
    {
        ToolWindows::registerClass(QStringLiteral("TFTrevanor_lotomania"),
                                   [](QWidget *o) { return new StubCombinerWithHandIn(o); });
        if (!ToolWindows::isRegistered(QStringLiteral("TFTrevanor")))
            ToolWindows::registerClass(QStringLiteral("TFTrevanor"), [](QWidget *o) { return new StubCombinerWithList(o); });
    }
    void init()
    {
        f = std::make_unique<CompleterFixture>();
        m_opener = nullptr;
    }
    void cleanup() { f.reset(); }

    void openingRefusedWithoutLines()
    {
        QVERIFY(!OpenMirrorFor(GameCode::Quina, CompactLines(), nullptr));
        QCOMPARE(f->dialogs->texts(), QStringList({"Você tem que gerar algum ou alguns jogos para abrir a conferência"}));
        // A refusal must leave no half-opened window behind, not just return null.
        QVERIFY(!ToolWindowReference<Tfrm_espelho_lotomania>());
    }

    // Opens the same window twice to separate what an opening resets from what it keeps. The
    // received lines, pick lines and game buttons follow the new call; ticks, mirror list and
    // current tab stay.
    void openForQuinaThenLotofacil()
    {
        CompleterFixture::write(QStringLiteral("mespelho.txt"), "07 33 80 \r\n");
        Tfrm_espelho_lotomania *w = open(GameCode::Quina, {"01 02 03 04 05", "06 07 08 09 10"});
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        QCOMPARE(visibleGameButtons(w), QStringList({"spb_quina", "spb_completa_quina"}));
        QCOMPARE(w->button(QStringLiteral("spb_quina"))->pos(), QPoint(315, 436));
        QCOMPARE(w->button(QStringLiteral("spb_completa_quina"))->pos(), QPoint(160, 436));
        QCOMPARE(w->gameIndex(), 3);
        QVERIFY(!w->numberBox(80)->isHidden());
        QVERIFY(w->numberBox(81)->isHidden());
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("2 jogos com 5 números por jogo"));
        // Opening reads mespelho.txt into the pick lines without being asked.
        QCOMPARE(CompleterFixture::textsOf(w->picks()), QStringList({"07 33 80 "}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet1);

        // Again for Lotofácil while open: ticks, mirror list and tab stay; lines are replaced.
        w->numberBox(4)->setChecked(true);
        w->button(QStringLiteral("SpeedButton11"))->Click();
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet2);
        // Has to happen before the second opening: with no file to read, that opening must empty
        // the pick lines rather than keep the old ones.
        QFile::remove(CompleterFixture::file(QStringLiteral("mespelho.txt")));
        QCOMPARE(open(GameCode::Lotofacil, {"01"}), w);
        QVERIFY(w->numberBox(4)->isChecked());
        QCOMPARE(CompleterFixture::textsOf(w->mirror()), QStringList({"", "04 "}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet2);
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"01"}));
        QVERIFY(w->picks().isEmpty());
        QCOMPARE(visibleGameButtons(w), QStringList({"spb_confer_lotofacil", "spb_completa_lotofacil"}));
    }

    void checkButtonsSendTheChosenList()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Quina, {"01 02"});
        // With only 3 ticked, the line "01 02" mirrors to "03 ", the text expected in both sends
        // below.
        w->numberBox(3)->setChecked(true);
        w->button(QStringLiteral("SpeedButton11"))->Click();
        // The waiting list chosen and empty: the refusal, though the mirror list is full.
        w->cb_conferencia2->setChecked(true);
        w->button(QStringLiteral("spb_quina"))->Click();
        QCOMPARE(f->dialogs->texts(), QStringList({"Carregue um arquivo para poder enviar"}));
        QVERIFY(f->sender->sent.isEmpty());
        // Copies the mirror list to the waiting list. The next click sends from the waiting list
        // and the one after from the mirror list, so both records must be equal.
        w->button(QStringLiteral("SpeedButton12"))->Click();
        w->button(QStringLiteral("spb_quina"))->Click();
        w->cb_conferencia1->setChecked(true);
        w->button(QStringLiteral("spb_quina"))->Click();
        QCOMPARE(f->sender->sent.size(), 2);
        for (const auto &s : f->sender->sent) {
            // The sender's code for Quina is 5, while the window's gameIndex() for the same game
            // is 3. The two numberings must not be mixed.
            QCOMPARE(s.gameCode, 5u);
            QCOMPARE(s.text, QByteArray("03 \r\n"));
        }
        // "Unir Jogos" chosen: nothing at all.
        f->dialogs->clear();
        w->concatenar2w->setChecked(true);
        // Also clicks the buttons hidden for Quina, so neither a check nor a completer of any game
        // may react.
        for (const QString &b : GameButtons + QStringList{"spb_eliminarpedras"})
            w->button(b)->Click();
        QCOMPARE(f->sender->sent.size(), 2);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_quina>());
    }

    void completerHandOff_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("mespelho.txt present") << true;
        QTest::newRow("no mespelho.txt") << false;
    }
    // Both rows hand over the same two lines; only the presence of mespelho.txt differs. With it,
    // the completer's pick list is filled and its pad reset; without it, the pad stays as the user
    // left it.
    void completerHandOff()
    {
        QFETCH(bool, withFile);
        if (withFile)
            CompleterFixture::write(QStringLiteral("mespelho.txt"), "01 07 33 \r\n02 04 \r\n05 \r\n");
        Tfrm_espelho_lotomania *w = open(GameCode::DuplaSena, {"01 02 03"});
        // An empty chosen list is refused.
        w->button(QStringLiteral("spb_completa_duplasena"))->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_duplasena>());

        CompleterWindow *c = f->open(GameCode::DuplaSena);   // already open: keeps its owner
        // Sets a state the hand-off may disturb: 9 ends up unticked when the file is there and
        // stays ticked when it is not.
        c->numberBox(9)->setChecked(true);
        c->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        w->mirror().setLines(CompleterFixture::linesOf({"04 05 06 ", "07 08 09 "}));
        w->button(QStringLiteral("spb_completa_duplasena"))->Click();
        QCOMPARE(ToolWindowReference<Tfrm_combinacao_duplasena>(), c);
        QCOMPARE(CompleterFixture::textsOf(c->lines()), QStringList({"04 05 06 ", "07 08 09 "}));
        QCOMPARE(c->lbNumJogos->text(), QStringLiteral("2 jogos com 3 números por jogo"));
        QVERIFY(!c->combina_peganumeros->isHidden());
        if (withFile) {
            QCOMPARE(c->combina_peganumeros->betList()->count(), 3);
            QVERIFY(c->radio(QStringLiteral("rdb_quais"))->isChecked());
            // For Dupla Sena a filled pick list also selects rdb_quais and the size box 6.
            // Lotofácil differs: it ticks 15 and leaves rdb_quais alone.
            QVERIFY(c->sizeBox(6)->isChecked());
            QVERIFY(!c->numberBox(9)->isChecked());   // unticked by the pick list's fill
            QVERIFY(!c->keepsListOnLoad());
        } else {
            QVERIFY(c->combina_peganumeros->betList()->isEmpty());
            QVERIFY(!c->radio(QStringLiteral("rdb_quais"))->isChecked());
            QVERIFY(c->numberBox(9)->isChecked());
        }
        // The completer was open before: closing the mirror leaves it.
        QPointer<CompleterWindow> alive(c);
        w->button(QStringLiteral("SpeedButton9"))->Click();
        CompleterFixture::settle();
        QVERIFY(alive);
    }

    // From the waiting list only the lines are handed over: the pick list stays empty although
    // mespelho.txt exists. From the mirror list the same button goes on to read the file.
    void lotofacilWithTheWaitingListStopsAfterTheCount()
    {
        CompleterFixture::write(QStringLiteral("mespelho.txt"), "01 02 \r\n");
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01"});
        w->waiting().add(QStringLiteral("03 04 "));
        w->cb_conferencia2->setChecked(true);
        w->button(QStringLiteral("spb_completa_lotofacil"))->Click();
        auto *c = ToolWindowReference<Tfrm_combinacao_lotofacil>();
        QVERIFY(c);
        QCOMPARE(CompleterFixture::textsOf(c->lines()), QStringList({"03 04 "}));
        QVERIFY(c->combina_peganumeros->betList()->isEmpty());
        // With the mirror list: the file fills its pick list and "15 números" is ticked.
        c->sizeBox(15)->setChecked(false);
        w->cb_conferencia1->setChecked(true);
        w->mirror().add(QStringLiteral("05 "));
        w->button(QStringLiteral("spb_completa_lotofacil"))->Click();
        QCOMPARE(c->combina_peganumeros->betList()->count(), 1);
        QVERIFY(c->sizeBox(15)->isChecked());
        QVERIFY(!c->radio(QStringLiteral("rdb_quais"))->isChecked());
        // Created by the mirror: freed with it.
        QPointer<CompleterWindow> owned(c);
        // The completer opened from the mirror's button here, so it goes with the mirror. In
        // completerHandOff() it was open beforehand and survives.
        w->close();
        CompleterFixture::settle();
        QVERIFY(!owned);
    }

    // The chosen list decides the target: the mirror list goes to TFTrevanor, the waiting list to
    // TFTrevanor_lotomania, even though the game is Quina. Each stub takes its lines in a
    // different way, so both routes are covered.
    void eliminarPedrasTargets()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Quina, {"01 02"});
        w->mirror().setLines(CompleterFixture::linesOf({"03 04 ", "05 "}));
        w->button(QStringLiteral("spb_eliminarpedras"))->Click();
        QWidget *simple = f->ref(QStringLiteral("TFTrevanor"));
        QVERIFY(simple);
        QCOMPARE(ToolWindows::frameOf(simple)->pos(), QPoint(0, 0));
        auto *games = simple->findChild<BetListView *>(QStringLiteral("ListBoxJogos"));
        QCOMPARE(CompleterFixture::textsOf(*games->betList()), QStringList({"03 04 ", "05 "}));

        w->cb_conferencia2->setChecked(true);
        w->button(QStringLiteral("spb_eliminarpedras"))->Click();   // empty waiting list
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        // The empty list is refused before the target is created, so no window may exist yet.
        QVERIFY(!f->ref(QStringLiteral("TFTrevanor_lotomania")));
        w->button(QStringLiteral("SpeedButton12"))->Click();
        w->button(QStringLiteral("spb_eliminarpedras"))->Click();
        auto *lm = qobject_cast<StubCombinerWithHandIn *>(f->ref(QStringLiteral("TFTrevanor_lotomania")));
        QVERIFY(lm);
        QCOMPARE(lm->received, QStringList({"03 04 ", "05 "}));
    }

    void compositeButtons()
    {
        f->fake(QStringLiteral("TFTrevanorcomposto"));
        QWidget opener;
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01"});
        QWidget *composite = OpenToolWindow(QStringLiteral("TFTrevanorcomposto"));
        CompleterFixture::settle();
        // Counted with the composite window already open and settled. An unchanged count after the
        // click proves that SpeedButton14 reuses that window instead of making another.
        const int children = f->children();
        w->button(QStringLiteral("SpeedButton14"))->Click();
        CompleterFixture::settle();
        QCOMPARE(f->ref(QStringLiteral("TFTrevanorcomposto")), composite);
        QCOMPARE(f->children(), children);
        // Not built: the button does nothing.
        w->button(QStringLiteral("spb_concatenar"))->Click();
        QCOMPARE(f->children(), children);
        // Closing the mirror leaves the window it did not create.
        w->close();
        CompleterFixture::settle();
        QVERIFY(f->ref(QStringLiteral("TFTrevanorcomposto")));
    }

    void mirrorGoesWithItsOpener()
    {
        f->fake(QStringLiteral("OpenerStub"));
        QWidget *opener = OpenToolWindow(QStringLiteral("OpenerStub"));
        // Must be set before open(), which reads it when it creates the mirror.
        m_opener = opener;
        QPointer<Tfrm_espelho_lotomania> w = open(GameCode::Lotomania, {"01"});
        QVERIFY(w);
        // Closes the opener's frame, not the inner widget; the mirror has to be freed along with
        // it.
        ToolWindows::frameOf(opener)->close();
        CompleterFixture::settle();
        QVERIFY(!w);
    }

    // The dialog is registered under its class name, TFDadosEspelho, but its object name drops the
    // leading T. Code that looks it up must use the right one of the two.
    void hiddenStartupDialog()
    {
        QVERIFY(Startup::registered().contains(QStringLiteral("TFDadosEspelho")));
        TFDadosEspelho d;
        // Constructing the dialog must not show it; a QWidget stays hidden until it is told to
        // show.
        QVERIFY(d.isHidden());
        QCOMPARE(d.objectName(), QStringLiteral("FDadosEspelho"));
        QCOMPARE(d.SpinEdit1->value(), 1);
        QCOMPARE(d.SpinEdit2->maxValue(), 999999);
        QCOMPARE(d.BitBtn1->text(), QStringLiteral("Cancelar"));
    }
};

// As this .cpp defines Q_OBJECT classes, the stubs included, their generated code comes in through
// the .moc include below.
QTEST_MAIN(MirrorHandoffsTest)
#include "tst_mirror_handoffs.moc"
