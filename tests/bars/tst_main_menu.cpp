// The menu tree and the items with steps of their own.
#include "BarsFixture.h"
#include "HandoffSender.h"
#include "LayoutSet.h"
#include "PlayslipWindow.h"
#include "TFrm_resultados.h"
#include <QMenu>
#include <QMenuBar>

// Checks the menu's captions and nesting, then triggers single items and looks at what they
// change: which tool window is referenced, how many MDI children exist, which toolbars and side
// panels show, and which draw reloads were asked for. Most window classes are faked through the
// fixture, so an item's effect is seen without the real window; the print and update tests use the
// real ones. Windows are closed through deferred deletion, so a test that expects one to be gone
// calls settle() before it looks.
class MainMenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<BarsFixture> f;

    QStringList captions(const QList<QAction *> &actions) const
    {
        QStringList out;
        // Separators carry no caption worth comparing, so moving or adding one does not break the
        // expected lists.
        for (QAction *a : actions)
            if (!a->isSeparator())
                out << a->text();
        return out;
    }
    QMenu *menu(const char *name) const { return f->main->findChild<QMenu *>(QLatin1String(name)); }

private Q_SLOTS:
    void init() { f = std::make_unique<BarsFixture>(); }
    void cleanup() { f.reset(); }

    void menuTree()
    {
        // The lists are compared in order and with exact text, including the trailing blank of
        // "Inf/lotéricas ".
        QCOMPARE(captions(f->main->menuBar()->actions()),
                 (QStringList{"Arquivo", "Resultados", "Estatísticas", "Configurações", "Exibir", "Espiar", "Janelas", "Ajuda",
                              "Quina", "Lotofácil", "Megasena", "Duplasena", "Lotomania", "Inf/lotéricas ", "Tutoriais e Dicas"}));
        QCOMPARE(captions(menu("GrandeLivro1")->actions()),
                 (QStringList{"Combinação por números aleatorios", "Análise Combinatória", "Impressão de Jogos",
                              "Resultados por Amostragem", "Resultados e Ganhadores", "Probabilidades",
                              "Combinação por grupos de pedras", "Conferência de Jogos", "sair"}));
        QCOMPARE(captions(menu("AnliseCombinatria1")->actions()), (QStringList{"Lotofácil", "Quina", "Megasena", "duplasena"}));
        QCOMPARE(captions(menu("Conferncia1")->actions()), (QStringList{"Atualizar resultados", "Atualização Manual"}));
        QCOMPARE(captions(menu("AtualizaoManual1")->actions()), (QStringList{"Quina", "MegaSena", "Lotofácil", "Dupla Sena", "Lotomania"}));
        QCOMPARE(captions(menu("Estatsticas1")->actions()),
                 (QStringList{"Estatistica por pedra", "Estatísticas por duque_Lotofacil", "Estatísticas por terno_Lotofácil",
                              "Estatísticas por quadra_Lotofácil", "Estatísticas por quina_Lotofácil",
                              "Estatísticas por sena_Lotofácil", "Estatísticas por oitavo_Lotofácil",
                              "Estatísticas por nove pedras_Lotofácil", "Estatísticas por doze pedras_Lotofácil"}));
        QCOMPARE(captions(menu("Espiar1")->actions()), QStringList{"Faça Downloads Para Testar"});
        QCOMPARE(captions(menu("DiadosSorteios1")->actions()), QStringList{"Dia de sorteio"});
        // No shortcuts; every header enabled.
        QList<QAction *> todo = f->main->menuBar()->actions();
        // The list serves as a queue: each submenu's actions join the end, so the walk reaches
        // every level. Only actions that open a submenu must be enabled; leaf items may be
        // disabled.
        while (!todo.isEmpty()) {
            QAction *a = todo.takeFirst();
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
            if (QMenu *m = a->menu()) {
                QVERIFY2(a->isEnabled(), qPrintable(a->text()));
                todo += m->actions();
            }
        }
    }

    void familyItemReleasesTheOtherGames()
    {
        f->fake("TFrm_gerarcartoeslotofacil");
        f->fake("TFrm_gerarcartoesquina");
        // A QPointer turns null when its widget is destroyed, which is how the test sees that the
        // Quina item really deleted the Lotofácil window and did not just hide it.
        QPointer<QWidget> lf = OpenToolWindow("TFrm_gerarcartoeslotofacil");
        f->item("Quina1")->trigger();
        BarsFixture::settle();
        QVERIFY(!lf);
        QWidget *qn = f->ref("TFrm_gerarcartoesquina");
        QVERIFY(qn);
        QCOMPARE(ToolWindows::frameOf(qn)->pos(), QPoint(0, 0));
        QCOMPARE(f->visibleToolbars(), QList<GameCode>{GameCode::Quina});
        QCOMPARE(f->visiblePanels(), QList<GameCode>{GameCode::Quina});
        // The card generators open without reloading the draws, as the two "cards" rows of the
        // next test also expect.
        QVERIFY(f->reloads.isEmpty());
    }

    // Each game's item of a feature family opens that game's window of the family.
    void familyItemsOpenTheirOwnGamesWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<GameCode>("game");
        // True for the grid, viewer, finder and chooser families, which must ask for exactly one
        // reload; false for cards and combos, which must ask for none.
        QTest::addColumn<bool>("reloads");
        const GameCode DS = GameCode::DuplaSena, LM = GameCode::Lotomania;
        QTest::newRow("cards DS") << "duplasena3" << "TFrm_gerarcartoesduplasena" << DS << false;
        QTest::newRow("cards LM") << "Lotomania2" << "TFrm_gerarcartoeslotomania" << LM << false;
        QTest::newRow("combos DS") << "duplasena4" << "Tfrm_duplasena" << DS << false;
        QTest::newRow("grid DS") << "Duplasena6" << "Tfrm_DSena_amostragem" << DS << true;
        QTest::newRow("grid LM") << "Lotomania5" << "Tfrm_Lotomania" << LM << true;
        QTest::newRow("viewer DS") << "Duplasena7" << "TfrmResultadosGanhadoresduplasena" << DS << true;
        QTest::newRow("viewer LM") << "Lotomania4" << "TfrmResultadosGanhadores_lotomania" << LM << true;
        QTest::newRow("finder DS") << "Duplasena8" << "Tfrm_estatisticas_dplsena" << DS << true;
        QTest::newRow("chooser DS") << "Duplasena9" << "Tfrm_escolhadegrupos_dplsena" << DS << true;
        QTest::newRow("chooser LM") << "Lotomania6" << "Tfrm_escolhadegrupos_lotomania" << LM << true;
    }
    void familyItemsOpenTheirOwnGamesWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, opens);
        QFETCH(GameCode, game);
        QFETCH(bool, reloads);
        f->fake(opens);
        f->item(qPrintable(item))->trigger();
        BarsFixture::settle();
        QVERIFY(f->ref(opens));
        // One child shows that the item opened its own window and nothing beside it.
        QCOMPARE(f->children(), 1);
        QCOMPARE(f->visibleToolbars(), QList<GameCode>{game});
        QCOMPARE(f->reloads.size(), reloads ? 1 : 0);
        // The size check above returns from the test on failure, so the first entry exists when it
        // is read here.
        if (reloads)
            QCOMPARE(f->reloads[0].game, game);
    }

    void partitionItemHidesQuinaAndMegaSena()
    {
        f->fake("TfrmEstatPDoze");
        // Starting with all five toolbars shown makes the hiding visible: Quina and MegaSena must
        // vanish and the other three must stay untouched.
        f->everyBarShown();
        f->item("Estatsticaspordozepedras1")->trigger();
        BarsFixture::settle();
        QVERIFY(f->ref("TfrmEstatPDoze"));
        QCOMPARE(f->visibleToolbars(), (QList<GameCode>{GameCode::Lotofacil, GameCode::DuplaSena, GameCode::Lotomania}));
        QVERIFY(f->reloads.isEmpty());
    }

    void lotofacilGridIsAlwaysNew()
    {
        f->fake("Tfrm_resultamostragem");
        f->item("Lotofcil5")->trigger();
        QPointer<QWidget> first = f->ref("Tfrm_resultamostragem");
        f->item("Lotofcil5")->trigger();
        BarsFixture::settle();
        // The first window is gone while the class still has a reference, so the second trigger
        // made a new window instead of raising the old one. Each trigger also asked for its own
        // reload, hence 2.
        QVERIFY(!first);
        QVERIFY(f->ref("Tfrm_resultamostragem"));
        QCOMPARE(f->reloads.size(), 2);
    }

    void itemsThatOpenNothing()
    {
        f->everyBarShown();
        f->item("Quina8")->trigger();
        // Quina8 must leave the bars alone; with all five still shown, the change checked next can
        // come only from Lotofcil11.
        QCOMPARE(f->visibleToolbars().size(), 5);
        f->item("Lotofcil11")->trigger();
        QCOMPARE(f->visibleToolbars(), (QList<GameCode>{GameCode::Lotofacil, GameCode::DuplaSena, GameCode::Lotomania}));
        QCOMPARE(f->children(), 0);
    }

    void printItemOpensTheRealWindowOnce()
    {
        f->item("duplasena5")->trigger();
        // No fake is registered here, so the cast succeeds only if the item built a real
        // PlayslipWindow.
        auto *w = qobject_cast<PlayslipWindow *>(f->ref("Tfrm_Preview_dplsena"));
        QVERIFY(w);
        LayoutSet *layouts = &w->layouts();
        f->item("duplasena5")->trigger();
        QCOMPARE(f->ref("Tfrm_Preview_dplsena"), w);
        // The same window and the same LayoutSet address after a second trigger show that the item
        // reused the window and kept its layouts object.
        QCOMPARE(&w->layouts(), layouts);
        QCOMPARE(f->children(), 1);
    }

    void manualEntryClosesEveryWindowFirst()
    {
        for (const char *c : {"Tfrm_lotofacil", "Tfrm_quina", "Tfrm_result_manual_quina"})
            f->fake(c);
        // Windows of two different games are opened, so the test covers closing beyond the item's
        // own game.
        QPointer<QWidget> a = OpenToolWindow("Tfrm_lotofacil");
        QPointer<QWidget> b = OpenToolWindow("Tfrm_quina");
        f->item("Quina10")->trigger();
        BarsFixture::settle();
        QVERIFY(!a && !b);
        QVERIFY(f->ref("Tfrm_result_manual_quina"));
        // Together with the null pointers above, a count of one means the manual entry window is
        // the only child left.
        QCOMPARE(f->children(), 1);
    }

    void checkingItemPressesTheHiddenButtonThenSwitches()
    {
        auto sender = std::make_unique<Handoff::RecordingSender>();
        // install() takes ownership of the sender, so this raw pointer is kept to read the record;
        // it must not be used after install(nullptr) at the end.
        Handoff::RecordingSender *sent = sender.get();
        Handoff::install(std::move(sender));
        f->main->Lotofcil9Click();   // Lotofácil mode: the Lotomania toolbar is hidden
        // This pins the starting state: the hand-off below has to work although the toolbar is
        // hidden when the item is triggered.
        QVERIFY(f->main->CoolBar10->isHidden());
        f->item("Lotomania7")->trigger();
        QCOMPARE(sent->sent.size(), 1);
        QCOMPARE(sent->sent.first().gameCode, quint32(GameCode::Lotomania));
        // The hand-off carries only the game code, with no bet text, and no tool window opens in
        // this program.
        QVERIFY(sent->sent.first().text.isEmpty());
        QCOMPARE(f->visibleToolbars(), QList<GameCode>{GameCode::Lotomania});
        QCOMPARE(f->visiblePanels(), QList<GameCode>{GameCode::Lotomania});
        QCOMPARE(f->children(), 0);
        Handoff::install(nullptr);
    }

    void updateItemsShareOneWindow()
    {
        f->fake("Tfrm_lotofacil");
        OpenToolWindow("Tfrm_lotofacil");   // no guard here: it opens beside other windows
        // The Lotomania panel is shown on purpose as a marker: an item that also switched side
        // panels would hide it or show Quina's.
        f->main->sidePanel(GameCode::Lotomania)->show();
        f->item("quina9")->trigger();
        // The game's toolbar alone; the side panels stay as they were.
        QCOMPARE(f->visibleToolbars(), QList<GameCode>{GameCode::Quina});
        QCOMPARE(f->visiblePanels(), QList<GameCode>{GameCode::Lotomania});
        auto *w = ToolWindowReference<TFrm_resultados>();
        QVERIFY(w);
        QVERIFY(!w->Button1->isHidden());
        QVERIFY(w->RBTQ2->isChecked());
        f->item("MegaSena10")->trigger();
        QCOMPARE(f->visibleToolbars(), QList<GameCode>{GameCode::MegaSena});
        // The pointer is the same as after the Quina item, so the second item must reset what the
        // first one set up: Button1 goes from shown to hidden, and the RBTQ2 choice is hidden too.
        QCOMPARE(ToolWindowReference<TFrm_resultados>(), w);
        QVERIFY(w->Button1->isHidden());
        QVERIFY(w->RBTQ2->isHidden() && w->RBTQ3->isHidden());
        QCOMPARE(w->Button2->text(), QStringLiteral("Atualizar Resultados da Megasena (Primeiro)"));
        QCOMPARE(w->Button2->y(), 447);
        // Neither item may have raised a dialog; the scripted dialogs would have recorded its
        // text.
        QVERIFY(f->dialogs->texts().isEmpty());
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
