// The Quina member of the composite group combiner: its openers and their refusal, the
// state after showing, the pad on eighty numbers and the three filling modes.
#include "CompositeTestSupport.h"
#include "GroupCombinerChooser.h"
#include "SimpleGroupCombiner.h"
#include "TFTrevanorcomposto_quina.h"

#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>

using namespace CompositeSteps;

// Exercises the window before any preset is involved: how it is opened and refused, what it shows
// at first, and how clicks on the pad turn into fixed cells, group cells or grey pool numbers.
// Most tests open it through the main window's side button, then set the four sizes before
// clicking, since the sizes decide how many cells a click can fill. Results are read from the
// number colours, the grids, the count text and the boxes. The checks within a test build on each
// other, so moving a step changes what later ones expect.
class QuinaWindowPadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    Controls::SpeedButton *sideButton() const
    {
        return f->main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpcomposto_quina"));
    }
    // Clicks the button and then looks the window up, so the result is null when the opener
    // refuses or nothing opened. settle() comes in between so that the click has taken effect
    // before the lookup.
    TFTrevanorcomposto_quina *openFromRow()
    {
        sideButton()->Click();
        GroupsFixture::settle();
        return ToolWindowReference<TFTrevanorcomposto_quina>();
    }
    static QWidget *named(TFTrevanorcomposto_quina *w, const char *name)
    {
        return w->names().widget(QLatin1String(name));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void opensAsTheGameSetUpLeavesIt()
    {
        auto *w = openFromRow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Quina_L"));
        QCOMPARE(w->gameItem(), QStringLiteral("Quina_L"));
        QCOMPARE(w->spinDezenasPorJogo->minValue(), 1);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->spinDezenasPorJogo->maxValue(), 80);
        QCOMPARE(w->spinFixas->maxValue(), 80);
        QCOMPARE(w->spinNrPedras->maxValue(), 80);
        QCOMPARE(w->spinNrGrupos->maxValue(), 80);
        QVERIFY(w->padButtons()->isNumberShown(80));
        // The pad has button objects beyond the game's range; they exist but are not shown. Button
        // 100 goes by the name btnPedra00.
        for (int n : {81, 99, 100}) {
            QVERIFY(w->padButtons()->button(n));
            QVERIFY(!w->padButtons()->isNumberShown(n));
        }
        QCOMPARE(w->padButtons()->button(100)->objectName(), QStringLiteral("btnPedra00"));
        QCOMPARE(w->padButtons()->button(1)->size(), QSize(25, 23));
        QVERIFY(w->padButtons()->button(11)->y() > w->padButtons()->button(10)->y());
        QCOMPARE(w->padButtons()->numberColor(80), Black);
        QVERIFY(w->sttContaPedras->text().isEmpty());
        QVERIFY(w->boxLabel(1)->text().isEmpty());
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Jogos2"));
        QVERIFY(!f->main->CoolBar6->isHidden());
        QVERIFY(!sideButton()->isHidden());

        // Manual mode at start, before any mode handler: aids shown, "Sortear" off.
        QVERIFY(w->rdoMontagemManual->isChecked());
        // isVisible() is the stronger check here: it also needs every parent of the panel to be on
        // screen.
        QVERIFY(w->pnlAuxSorteio->isVisible());
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(w->btnMarcarRestantes->isHidden());
        QVERIFY(w->btn_desmarcartodas2->isHidden());
        QCOMPARE(w->btnLimpar->text(), QStringLiteral("Limpar Tudo"));
        QCOMPARE(w->rdoSortearDezenas->text(), QStringLiteral("Escolher dezenas para sorteio"));

        // The line page is there with its tab hidden; nothing shows it.
        QCOMPARE(shownTabs(w->PageControl1), QString::fromUtf8("Configurações|Jogos|Filtros").split(u'|'));
        QVERIFY(w->page(QStringLiteral("combinar")));
        QVERIFY(w->spb_videos->text().isEmpty());   // a button without caption
        QCOMPARE(shownTabs(w->PageControl2), QStringList({"Semi Prontos", "Ganhar Sempre", "TabSheet3"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet3);
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));

        // One instance; closing hides the side button only and clears the reference.
        click(w, {5});
        // The second click must give back the same window, not a new one. The number clicked just
        // before is there for the reopening below, where a pad with 0 marked shows that a closed
        // window keeps nothing.
        QCOMPARE(openFromRow(), w);
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_quina>());
        QVERIFY(sideButton()->isHidden());
        QVERIFY(!f->main->CoolBar6->isHidden());
        // Fetched again because closing cleared the reference; the old pointer is not to be used
        // from here on.
        w = openFromRow();
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Quina_L"));
    }

    void chooserOpensAndBothRefuseWhileTheSimpleOneIsOpen()
    {
        auto *chooser = OpenToolWindow<Tfrm_escolhadegrupos_quina>();
        GroupsFixture::settle();
        chooser->SpeedButton2->Click();
        GroupsFixture::settle();
        QVERIFY(ToolWindowReference<TFTrevanorcomposto_quina>());
        // The refusal is about the simple combiner being open, so the composite one opened above
        // has to be gone first. This closes the chooser as well, which is why it is opened anew
        // below.
        CloseAllToolWindows();
        GroupsFixture::settle();

        OpenToolWindow<TFTrevanor_quina>();
        GroupsFixture::settle();
        f->dialogs->clear();
        const QString refusal = QStringLiteral("Feche o gerador de grupos primeiro para usar o gerador de grupos composto");
        sideButton()->Click();
        chooser = OpenToolWindow<Tfrm_escolhadegrupos_quina>();
        GroupsFixture::settle();
        chooser->SpeedButton2->Click();
        GroupsFixture::settle();
        // One refusal from the side button and one from the chooser. The outer parentheses are
        // needed: without them the preprocessor would take the comma inside the braces as a
        // separator between macro arguments.
        QCOMPARE(f->dialogs->texts(), (QStringList{refusal, refusal}));
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_quina>());
    }

    void manualPlacingAndFreeing()
    {
        auto *w = openFromRow();
        // Two fixed cells and two groups of three make eight cells. Clicks fill the fixed cells
        // first, so 5 and 10 become fixed, and 11 and 12 begin the first group.
        sizes(w, 2, 3, 2, 8);
        click(w, {5, 10, 11, 12});
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"05", "10"}));
        QCOMPARE(w->pad().grids().groupCell(0, 0), QStringLiteral("11"));
        QCOMPARE(w->pad().grids().groupCell(0, 1), QStringLiteral("12"));
        QCOMPARE(w->padButtons()->numberColor(5), Red);
        QCOMPARE(w->padButtons()->numberColor(11), Green);
        // Clicking a placed number frees it and leaves its cell empty. The next free number
        // clicked, 40, goes into that gap and not into the group that was being filled.
        click(w, {10});
        QCOMPARE(w->pad().grids().fixedCell(1), QString());
        QCOMPARE(w->padButtons()->numberColor(10), Black);
        click(w, {40});
        QCOMPARE(w->pad().grids().fixedCell(1), QStringLiteral("40"));

        // Mode 2: fixed without a cell.
        w->SetNumberState(77, 2);
        QCOMPARE(w->padButtons()->numberColor(77), Red);
        QVERIFY(!w->pad().grids().fixedRow().contains(QStringLiteral("77")));
        // Set free again so that 77 does not count among the eight numbers marked below.
        w->SetNumberState(77, 0);

        // Every cell taken: a free number stays black, the count text unchanged.
        click(w, {13, 21, 22, 23});
        // The eight are 05 and 40 fixed, 11, 12 and 13 in the first group, and 21, 22 and 23 in
        // the second.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        click(w, {70});
        QCOMPARE(w->padButtons()->numberColor(70), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));

        // One step down on each spin frees what it drops.
        w->spinNrPedras->setValue(2);
        QCOMPARE(w->padButtons()->numberColor(13), Black);
        // This step frees numbers but leaves the count text as it was; the text is next rewritten
        // by the groups spin. By then 05, 40, 11 and 12 remain, hence 4.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        w->spinNrGrupos->setValue(1);
        QCOMPARE(w->padButtons()->numberColor(21), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));
        // The last fixed cell is the one dropped, so 40 goes free.
        w->spinFixas->setValue(1);
        QCOMPARE(w->padButtons()->numberColor(40), Black);
        // P and G coupled.
        w->spinNrGrupos->setValue(0);
        // The two spins reach zero together, and raising one from zero brings the other to 1, so
        // there are never groups without numbers or numbers without a group.
        QCOMPARE(w->spinNrPedras->value(), 0);
        w->spinNrPedras->setValue(1);
        QCOMPARE(w->spinNrGrupos->value(), 1);

        // "Limpar Tudo" also empties box 1; the count text is empty afterwards.
        w->box(1).add(QStringLiteral("01 02 03 04 05"));
        w->boxLabel(1)->setText(QStringLiteral("x"));
        w->names().press(QStringLiteral("btnLimpar"));
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(w->boxLabel(1)->text().isEmpty());
        QVERIFY(w->sttContaPedras->text().isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->spinFixas->value(), 0);

        // An emptied spin edit becomes "0".
        w->spinDezenasPorJogo->setText(QString());
        // Called by hand because setting the text from code moves no focus, so nothing else would
        // trigger the exit handler.
        w->spinDezenasPorJogo->onExit(w->spinDezenasPorJogo);
        QCOMPARE(w->spinDezenasPorJogo->text(), QStringLiteral("0"));
    }

    void fillingModes()
    {
        auto *w = openFromRow();
        sizes(w, 1, 1, 1, 2);
        click(w, {5, 6});
        // A line put in by hand, so that it shows which mode keeps box 1 and which empties it.
        w->box(1).add(QStringLiteral("05 06"));

        // Pool: keeps pad and box 1; placed numbers do not react, grey ones are freed.
        w->rdoSortearDezenas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 2);
        QCOMPARE(w->box(1).count(), 1);
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isVisible());
        QVERIFY(w->btn_desmarcartodas2->isHidden());
        QVERIFY(w->btnMarcarRestantes->isHidden());
        // 5 is fixed and 6 is in a group, so both keep their colours; only the free 30 joins the
        // pool and turns grey. A second click on 30 takes it out again.
        click(w, {5, 6, 30});
        QCOMPARE(w->padButtons()->numberColor(5), Red);
        QCOMPARE(w->padButtons()->numberColor(6), Green);
        QCOMPARE(w->padButtons()->numberColor(30), Grey);
        click(w, {30});
        QCOMPARE(w->padButtons()->numberColor(30), Black);

        // Fixed draw: resets, shows "Marcar Restantes", hides the aids.
        w->rdoEscolherFixas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(!w->btnMarcarRestantes->isHidden());
        QVERIFY(w->btn_desmarcartodas2->isHidden());
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(!w->pnlAuxSorteio->isVisible());

        // Manual: resets, shows the pad's "Desmarcar Todas", which frees every number.
        sizes(w, 1, 0, 0, 1);
        // Gives the switch to manual mode something to clear; otherwise the zero count below would
        // prove nothing.
        click(w, {9});
        w->rdoMontagemManual->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->btn_desmarcartodas2->isHidden());
        QVERIFY(w->btnMarcarRestantes->isHidden());
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        // Not the state the window opens with: at the start this panel is visible and "Desmarcar
        // Todas" hidden, while choosing manual mode after another mode gives the reverse.
        QVERIFY(!w->pnlAuxSorteio->isVisible());
        sizes(w, 1, 1, 1, 2);
        click(w, {3, 4});
        w->names().press(QStringLiteral("btn_desmarcartodas2"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->padButtons()->numberColor(3), Black);
        // The colour alone would not be enough: the fixed cell that held 3 must be emptied too.
        QVERIFY(w->pad().grids().fixedCell(0).isEmpty());
    }
};

QTEST_MAIN(QuinaWindowPadTest)
#include "tst_quina_window_pad.moc"
