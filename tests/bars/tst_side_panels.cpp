// Side-panel buttons bring their windows back; the guard keeps the two group
// combiners of a game apart; the "x" closes every tool window.
#include "BarsFixture.h"

// Presses side-panel buttons through Click() and reads the outcome from the shared fixture f: the
// live tool window, its frame position, the recorded reloads and the dialog texts. Tests that
// expect a window first call fake() for its class, then click, then look it up with ref(). Where a
// test expects no window, the class that must stay closed is usually faked as well, so its absence
// is down to the button. The _data slots feed the slot of the same name, row by row.
class SidePanelsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<BarsFixture> f;

private Q_SLOTS:
    // Qt Test calls this before each data row too, so no row works on the fixture of an earlier
    // one.
    void init() { f = std::make_unique<BarsFixture>(); }
    // Destroys the old fixture before init() builds the next; assignment alone would construct the
    // new one while the old was still alive.
    void cleanup() { f.reset(); }

    // Hints are compared character for character, so the double space in the first row and the
    // spellings count: a changed tooltip needs the same change here.
    void buttonsStartHiddenWithFixedHints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("three") << "fsb_estat3pedra" << "Estatistica por  treis dezenas";
        QTest::newRow("completer") << "fsb_completarjogos_quina" << "Commpletar Jogos";
        QTest::newRow("São João") << "fsb_impressao_quina_SJ" << "Impressão são joão";
        QTest::newRow("composite") << "fsb_gpcomposto_sena" << "Combinação por grupos de pedras composto";
    }
    void buttonsStartHiddenWithFixedHints()
    {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        auto *b = f->button(qPrintable(button));
        QVERIFY(b);
        QVERIFY(b->isHidden());
        QCOMPARE(b->toolTip(), hint);
    }

    void showingAButtonKeepsTheOthersInPlace()
    {
        auto *third = f->button("fsb_conferencia_quina");
        // Taken while the button is still hidden, so the later comparison shows that appearing
        // does not move it.
        const QRect before = f->button("fsb_impressao_quina")->geometry();
        ShowMainControls({"fsb_impressao_quina", "CoolBar6"});
        // isHidden() reads the button's own state, which does not depend on its parents being on
        // screen.
        QVERIFY(!f->button("fsb_impressao_quina")->isHidden());
        QVERIFY(third->isHidden());
        QCOMPARE(f->button("fsb_impressao_quina")->geometry(), before);
        // Three steps of 30 pixels below 25, so the top edge must be at 115.
        QCOMPARE(before.top(), 25 + 3 * 30);
    }

    void clickReloadsThenOpensAtTheCorner()
    {
        f->fake("Tfrm_MSena");
        QWidget *w = OpenToolWindow("Tfrm_MSena");
        // Moved away first; otherwise the (0, 0) check after the click could pass without the
        // click placing the frame.
        ToolWindows::frameOf(w)->move(50, 60);
        f->button("fsb_result_amostra_sena")->Click();
        // The same pointer means the open window came back and no second one took its place.
        QCOMPARE(f->ref("Tfrm_MSena"), w);
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        QCOMPARE(f->reloads.size(), 1);
        QCOMPARE(f->reloads.first().game, GameCode::MegaSena);
        // Empties the record so that the next check sees only what the quina button causes.
        f->reloads.clear();
        f->fake("Tfrm_Qquina");
        f->button("fsb_result_amostra_quina")->Click();   // no reload on this one
        QVERIFY(f->reloads.isEmpty());
        QVERIFY(f->ref("Tfrm_Qquina"));
    }

    // The Lotomania bet card generator's button has no click action, unlike its siblings'.
    void lotomaniaRandomButtonDoesNothing()
    {
        f->fake("TFrm_gerarcartoeslotomania");
        // The quina class is the control: its window opens under the same setup, so the missing
        // lotomania window comes from the button.
        f->fake("TFrm_gerarcartoesquina");
        f->button("fsb_aleatoria_lotomania")->Click();
        f->button("fsb_aleatoria_quina")->Click();
        QVERIFY(!f->ref("TFrm_gerarcartoeslotomania"));
        QVERIFY(f->ref("TFrm_gerarcartoesquina"));
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    // The special-draw print buttons open their game's normal print window.
    void printButtonsOpenTheNormalWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("notOpened");
        QTest::newRow("Independência") << "fsb_independencia" << "Tfrm_Preview_2" << "Tfrm_Preview_independencia";
        QTest::newRow("São João") << "fsb_impressao_quina_SJ" << "Tfrm_Preview2_quina" << "Tfrm_Preview_quina";
    }
    void printButtonsOpenTheNormalWindow()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(QString, notOpened);
        f->fake(opens);
        // Faked although it must stay closed, so that the null reference below says something
        // about the button's choice.
        f->fake(notOpened);
        f->button(qPrintable(button))->Click();
        QVERIFY(f->ref(opens));
        QVERIFY(!f->ref(notOpened));
        QCOMPARE(ToolWindows::frameOf(f->ref(opens))->pos(), QPoint(0, 0));
    }

    // An empty message means the guard lets the window open; otherwise the text must be the only
    // dialog shown.
    void groupCombinerGuard_data()
    {
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("message");
        QTest::newRow("simple refused") << "TFTrevanorcomposto_quina" << "fsb_gpsimples_quina" << "TFTrevanor_quina"
                                        << "Feche o gerador de grupos composto primeiro";
        QTest::newRow("composite refused") << "TFTrevanor_dsena" << "fsb_gpcomposto_duplasena" << "TFTrevanorcomposto_dsena"
                                           << "Feche o gerador de grupos primeiro para usar o gerador de grupos composto";
        QTest::newRow("other game's composite") << "TFTrevanorcomposto_msena" << "fsb_gpsimples_quina" << "TFTrevanor_quina" << "";
        QTest::newRow("own window comes back") << "TFTrevanor_quina" << "fsb_gpsimples_quina" << "TFTrevanor_quina" << "";
    }
    void groupCombinerGuard()
    {
        QFETCH(QString, live);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(QString, message);
        f->fake(live);
        f->fake(opens);
        QVERIFY(OpenToolWindow(live));
        f->button(qPrintable(button))->Click();
        QCOMPARE(f->dialogs->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(f->ref(opens) != nullptr, message.isEmpty());
        // Refused rows leave the live window alone, giving 1. Another game's composite stays open
        // beside the new window, giving 2. When live and opens are the same class, the existing
        // window is reused, giving 1.
        QCOMPARE(f->children(), message.isEmpty() && live != opens ? 2 : 1);
    }

    void closeButtonClosesEveryGamesWindows()
    {
        for (const char *c : {"Tfrm_lotofacil", "Tfrm_quina", "Tfrm_Lotomania"})
            f->fake(c);
        for (const char *c : {"Tfrm_lotofacil", "Tfrm_quina", "Tfrm_Lotomania"})
            OpenToolWindow(c);
        f->button("spbcoolbar_dplsena")->Click();
        // Makes sure the strip is showing, so that finding it hidden later is the work of the "x".
        QVERIFY(!f->main->Panel2->isHidden());
        f->button("FlatSpeedButton1")->Click();
        // Opening is checked straight after a click, but closing only after settle().
        BarsFixture::settle();
        QCOMPARE(f->children(), 0);
        QVERIFY(f->main->Panel2->isHidden());
        QVERIFY(f->main->CoolBar8->isHidden());
        QCOMPARE(f->button("FlatSpeedButton1")->text(), QStringLiteral("x"));
    }

    void buttonsWithoutAction()
    {
        ShowMainControls({"fsb_conferencia"});
        f->button("fsb_conferencia")->Click();
        f->button("fsb_superconferencia_msena")->Click();
        QCOMPARE(f->button("fsb_superconferencia_msena")->text(), QStringLiteral("SC"));
        QCOMPARE(f->children(), 0);
    }
};

// Supplies main() and runs the private slots. The moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SidePanelsTest)
#include "tst_side_panels.moc"
