// The group combiner choosers: captions and buttons, the two refusals, opening and
// fronting a composite, freeing with the chooser, the Lotofácil bars, unbuilt classes.
#include "GroupCombinerChooser.h"
#include "GameBars.h"
#include "GroupsFixture.h"
#include "SimpleGroupCombiner.h"

#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QTest>

class ChoosersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    static void stub(const QString &cls)
    {
        if (!ToolWindows::isRegistered(cls))
            ToolWindows::registerClass(cls, [cls](QWidget *owner) {
                auto *w = new QWidget(owner);
                w->setObjectName(cls);
                w->resize(200, 100);
                return w;
            });
    }
    GroupCombinerChooser *open(const QString &cls)
    {
        auto *c = qobject_cast<GroupCombinerChooser *>(OpenToolWindow(cls));
        GroupsFixture::settle();
        return c;
    }
    int children() const { return int(f->main->mdiArea()->subWindowList().size()); }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // The Lotofácil and Mega-Sena composites stand in; the others are not built.
        stub(QStringLiteral("TFTrevanorcomposto"));
        stub(QStringLiteral("TFTrevanorcomposto_msena"));
        stub(QStringLiteral("TFTrevanorcomposto_quina"));
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void captionsAndButtons_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("simple");
        QTest::newRow("Lotofacil") << "Tfrm_escolhadegrupos" << "Escolha de Grupos" << false;
        QTest::newRow("Quina") << "Tfrm_escolhadegrupos_quina" << "Escolha de Grupos_quina" << false;
        QTest::newRow("MegaSena") << "Tfrm_escolhadegrupos_msena" << "Escolha de Grupos" << true;
        QTest::newRow("DuplaSena") << "Tfrm_escolhadegrupos_dplsena" << "Escolha de Grupos" << false;
        QTest::newRow("Lotomania") << "Tfrm_escolhadegrupos_lotomania" << "Escolha de Grupos" << false;
    }
    void captionsAndButtons()
    {
        QFETCH(QString, cls);
        QFETCH(QString, caption);
        QFETCH(bool, simple);
        GroupCombinerChooser *c = open(cls);
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), caption);
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(c)));
        QCOMPARE(bool(c->SpeedButton1), simple);
        if (simple)
            QCOMPARE(c->SpeedButton1->text(), QString::fromUtf8("Formação de Grupos"));
        QCOMPARE(c->SpeedButton2->text(), QString::fromUtf8("Formação de Grupos Composto"));
        QCOMPARE(c->SpeedButton3->text(), QStringLiteral("Fechar"));
        QPointer<GroupCombinerChooser> alive(c);
        c->SpeedButton3->Click();
        GroupsFixture::settle();
        QVERIFY(alive.isNull());
    }

    void openFrontAndFree()
    {
        GroupCombinerChooser *c = open("Tfrm_escolhadegrupos");
        f->main->Panel2->hide();
        c->SpeedButton2->Click();
        QWidget *composite = ToolWindows::reference(QStringLiteral("TFTrevanorcomposto"));
        QVERIFY(composite);
        QCOMPARE(composite->parentWidget() ? true : false, true);
        QVERIFY(!f->main->Panel2->isHidden());
        QCOMPARE(f->main->Panel2->width(), 40);
        // The Lotofácil bars: CoolBar1 and CoolBar4 shown; 2, 3, 5 and 6 hidden.
        QVERIFY(!f->main->CoolBar1->isHidden());
        QVERIFY(!f->main->CoolBar4->isHidden());
        for (QToolBar *b : {f->main->CoolBar2, f->main->CoolBar3, f->main->CoolBar5, f->main->CoolBar6})
            QVERIFY(b->isHidden());
        const int count = children();
        c->SpeedButton2->Click();   // fronted, no second one
        QCOMPARE(children(), count);
        QCOMPARE(ToolWindows::reference(QStringLiteral("TFTrevanorcomposto")), composite);

        // The simple Lotofácil combiner refuses now.
        f->dialogs->clear();
        QVERIFY(!GameBars::groupCombinerAllowed(QStringLiteral("TFTrevanor")));
        QCOMPARE(f->dialogs->texts(), QStringList{"Feche o gerador de grupos composto primeiro"});

        // Closing the chooser frees the combiner it opened.
        QPointer<QWidget> gone(composite);
        c->SpeedButton3->Click();
        GroupsFixture::settle();
        QVERIFY(gone.isNull());
    }

    // A combiner freed with its chooser takes its side-panel button along: no button is left
    // to bring back a window that is gone. Released by a switch of game, the same; a window
    // of the same class opened at once keeps the button it shows.
    void freedWindowsTakeTheirPanelButton()
    {
        // Another game's combiner, open before: its button is its own and stays.
        OpenToolWindow<TFTrevanor_quina>();
        GroupsFixture::settle();
        auto *other = f->main->findChild<QAbstractButton *>(QStringLiteral("fsb_gpsimples_quina"));
        QVERIFY(other && !other->isHidden());
        GroupCombinerChooser *c = open("Tfrm_escolhadegrupos_msena");
        c->SpeedButton1->Click();
        GroupsFixture::settle();
        QPointer<TFTrevanor_msena> combiner = ToolWindowReference<TFTrevanor_msena>();
        QVERIFY(combiner);
        auto *button = f->main->findChild<QAbstractButton *>(QStringLiteral("fsb_gpsimples_sena"));
        QVERIFY(button);
        QVERIFY(!button->isHidden());
        c->SpeedButton3->Click();   // "Fechar"
        GroupsFixture::settle();
        QVERIFY(combiner.isNull());
        QVERIFY2(button->isHidden(), "the button of a freed combiner stays on the side panel");
        QVERIFY(!other->isHidden());

        OpenToolWindow<TFTrevanor_msena>();
        GroupsFixture::settle();
        QVERIFY(!button->isHidden());
        ReleaseOtherGameWindows({QStringLiteral("TFTrevanor_msena")});
        QVERIFY(button->isHidden());
        QPointer<TFTrevanor_msena> again = OpenToolWindow<TFTrevanor_msena>();
        GroupsFixture::settle();
        QVERIFY(again);
        QVERIFY(!button->isHidden());
    }

    // With another window maximised, a chooser opens at its own size, on top, without a
    // maximise box; the maximised window stays so behind it.
    void chooserKeepsItsSizeOverAMaximisedWindow()
    {
        QWidget *big = OpenToolWindow(QStringLiteral("TFTrevanorcomposto_msena"));
        QVERIFY(big);
        ToolWindows::frameOf(big)->showMaximized();
        GroupsFixture::settle();
        GroupCombinerChooser *c = open("Tfrm_escolhadegrupos_lotomania");
        QVERIFY(c);
        auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(c));
        QVERIFY(frame);
        QVERIFY2(!frame->isMaximized(), "the chooser opens maximised");
        QCOMPARE(c->size(), c->minimumSize());
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f->main->mdiArea()->activeSubWindow(), frame);
        const bool bigStaysMaximised = ToolWindows::frameOf(big)->isMaximized();

        // The player goes to the maximised window and back to the chooser.
        ToolWindows::frameOf(big)->showMaximized();
        f->main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(big)));
        f->main->mdiArea()->setActiveSubWindow(frame);
        GroupsFixture::settle();
        QVERIFY2(!frame->isMaximized(), "the chooser is maximised when the player comes back to it");
        QCOMPARE(c->size(), c->minimumSize());
        QVERIFY2(bigStaysMaximised, "opening the chooser restored the maximised window");
    }

    void refusals()
    {
        // The Lotofácil simple combiner open: the composite button refuses.
        OpenToolWindow<TFTrevanor>();
        GroupsFixture::settle();
        GroupCombinerChooser *c = open("Tfrm_escolhadegrupos");
        f->dialogs->clear();
        c->SpeedButton2->Click();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"Feche o gerador de grupos primeiro para usar o gerador de grupos composto"});
        QVERIFY(!ToolWindows::reference(QStringLiteral("TFTrevanorcomposto")));

        // Mega-Sena: its composite open refuses the simple button; another game's does not.
        GroupCombinerChooser *ms = open("Tfrm_escolhadegrupos_msena");
        GroupCombinerChooser *qn = open("Tfrm_escolhadegrupos_quina");
        qn->SpeedButton2->Click();
        QVERIFY(ToolWindows::reference(QStringLiteral("TFTrevanorcomposto_quina")));
        f->dialogs->clear();
        ms->SpeedButton1->Click();
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(ToolWindowReference<TFTrevanor_msena>());
        ToolWindows::frameOf(ToolWindowReference<TFTrevanor_msena>())->close();
        GroupsFixture::settle();
        ms->SpeedButton2->Click();
        QVERIFY(ToolWindows::reference(QStringLiteral("TFTrevanorcomposto_msena")));
        ms->SpeedButton1->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"Feche o gerador de grupos composto primeiro"});
        QVERIFY(!ToolWindowReference<TFTrevanor_msena>());

        // A composite class not built: nothing opens, nothing is said.
        GroupCombinerChooser *ds = open("Tfrm_escolhadegrupos_dplsena");
        f->dialogs->clear();
        const int count = children();
        ds->SpeedButton2->Click();
        QCOMPARE(children(), count);
        QVERIFY(f->dialogs->shown().isEmpty());
    }
};

QTEST_MAIN(ChoosersTest)
#include "tst_choosers.moc"
