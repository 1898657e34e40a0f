// The Mega-Sena member of the composite group combiner: opening from its side-panel row,
// the state after showing, its pages and page switches, and the pad on sixty numbers.
#include "CompositeTestSupport.h"
#include "SimpleGroupCombiner.h"
#include "CellGrid.h"
#include "PageControl.h"
#include "TFTrevanorcomposto_msena.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QMdiSubWindow>

#include <QLabel>
#include <QToolBar>
#include <QTabWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using namespace CompositeSteps;

// Drives the combiner through its real main window: tests reach it by clicking the side button,
// then read back spins, pad state, tab titles, tooltips and dialog texts. One fixture lives for
// the whole class, while the windows opened by a test are closed after it, so tests share the main
// window but not a combiner. The helpers from CompositeSteps set the counts before clicking
// numbers, because the counts decide how many cells the pad has to fill. Dialog texts collect in
// the fixture, so a test that compares them exactly depends on nothing earlier having left a
// message there.
class MegaSenaWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Looked up again on each call by object name; findChild gives null when no such child exists,
    // and the callers dereference the result without checking.
    Controls::SpeedButton *sideButton() const
    {
        return f->main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpcomposto_sena"));
    }
    // Returns whatever the window reference holds once events have settled. With the combiner
    // already open that is the same instance, not a second one.
    TFTrevanorcomposto_msena *openFromRow()
    {
        sideButton()->Click();
        GroupsFixture::settle();
        return ToolWindowReference<TFTrevanorcomposto_msena>();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test runs this after each test function, including one that stopped at a failed check, so
    // an open window does not carry over into the next test.
    void cleanup() { f->closeAll(); }

    void opensAsTheGameSetUpLeavesIt()
    {
        auto *w = openFromRow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Megasena"));
        QCOMPARE(w->gameItem(), QStringLiteral("Megasena"));
        QCOMPARE(w->spinDezenasPorJogo->minValue(), 1);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->spinDezenasPorJogo->maxValue(), 60);
        QCOMPARE(w->spinFixas->maxValue(), 60);
        QCOMPARE(w->spinNrPedras->maxValue(), 60);
        QCOMPARE(w->spinNrGrupos->maxValue(), 60);
        // A non-null button and a shown button are different things: numbers above 60 also have
        // buttons, but those are not shown.
        QVERIFY(w->padButtons()->button(60));
        QVERIFY(!w->padButtons()->isNumberShown(61));
        QCOMPARE(w->padButtons()->numberColor(60), Black);
        QVERIFY(w->boxLabel(1)->text().isEmpty());
        QVERIFY(w->rdoMontagemManual->isChecked());
        // Drawing is disabled because manual assembly is the mode checked on opening;
        // padOnSixtyNumbers shows it enabled once rdoSortearDezenas is checked.
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(!w->pnlAuxSorteio->isVisible());
        QVERIFY(!f->main->CoolBar5->isHidden());
        QVERIFY(!sideButton()->isHidden());

        // The page switches were unticked on showing: the player sees these pages only.
        QVERIFY(!w->CheckBox23->isChecked());
        QVERIFY(!w->CheckBox2->isChecked());
        QVERIFY(w->CheckBox23->isHidden());
        // The expected titles are written as one string split at the bars, so both the set of
        // visible tabs and their order are compared.
        QCOMPARE(shownTabs(w->PageControl1),
                 QString::fromUtf8("Configurações|Jogos|Filtros|probabilidades").split(u'|'));
        QCOMPARE(shownTabs(w->PageControl2),
                 QString::fromUtf8("Quadrante|Retirar Pedras|Palvex das combinações|Completar e ganhar").split(u'|'));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet17);
        // count() includes pages whose tabs are hidden: 18 pages exist here although four titles
        // are visible.
        QCOMPARE(w->PageControl2->count(), 18);
        // A QTabWidget reparents its pages into an internal stacked widget, so the tab control is
        // the page's grandparent, hence two parentWidget() steps.
        QCOMPARE(w->page(QStringLiteral("TabSheet12"))->parentWidget()->parentWidget(), w->PageControl2);
        // Asking for a page name this window lacks gives null, so callers of page() have to check
        // the result.
        QVERIFY(!w->page(QStringLiteral("tabsemiprontos")));

        // One instance; closing hides the side button and clears the reference.
        QCOMPARE(openFromRow(), w);
        // The close goes to the frame around the tool window rather than to w itself, and events
        // are settled before the reference is read.
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_msena>());
        QVERIFY(sideButton()->isHidden());
    }

    // The two combiners exclude each other: with the simple one open, the click produces one
    // message and no window, so the reference stays null.
    void refusedWhileTheSimpleCombinerIsOpen()
    {
        OpenToolWindow<TFTrevanor_msena>();
        GroupsFixture::settle();
        // Cleared after the simple combiner opens, so that the exact comparison below sees just
        // the text produced by the click.
        f->dialogs->clear();
        // The side button is hidden while its window is closed, so it is made visible by hand
        // before the click.
        sideButton()->setVisible(true);
        sideButton()->Click();
        GroupsFixture::settle();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"Feche o gerador de grupos primeiro para usar o gerador de grupos composto"});
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_msena>());
    }

    void padOnSixtyNumbers()
    {
        auto *w = openFromRow();
        // Two fixed cells plus two groups of three give 2 + 2 × 3 = 8 cells, exactly the number of
        // clicks that follow.
        sizes(w, 2, 3, 2, 8);
        click(w, {10, 20, 30, 40, 50, 60, 5, 33});
        // Cells fill in click order, not numeric order: fixed cells first, then group rows from
        // the top. So 10 and 20 become fixed, 30 to 50 fill the first row, and 60, 05, 33 the
        // second, with 05 padded to two digits.
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"10", "20"}));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"30", "40", "50"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"60", "05", "33"}));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        // Colour tells the role of a number: red for a fixed one, green for one in a group, black
        // for one that is free.
        QCOMPARE(w->padButtons()->numberColor(10), Red);
        QCOMPARE(w->padButtons()->numberColor(5), Green);
        // The ninth finds no cell.
        click(w, {8});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        QCOMPARE(w->padButtons()->numberColor(8), Black);
        // A fixed number freed: the next free number takes its cell.
        click(w, {20, 9});
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"10", "09"}));
        // The mode switch keeps the pad.
        w->rdoSortearDezenas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 8);
        QVERIFY(w->btnSortearGrupos->isEnabled());
    }
    void sizeAndPad()
    {
        {
            // Its own size; the main window's client area may bound the frame.
            TFTrevanorcomposto_msena alone;
            // Measured on a window built directly, without a frame. The enclosing block destroys
            // it before the side button opens another.
            QCOMPARE(alone.size(), QSize(953, 578));
        }
        auto *w = openFromRow();
        // A hundred registered buttons, 01 … 60 shown.
        QCOMPARE(w->padButtons()->buttons().size(), 100);
        QVERIFY(w->padButtons()->button(100));
        // Number 100 is carried by the button named 00, so a number cannot be turned into an
        // object name by simply printing it.
        QCOMPARE(w->padButtons()->button(100)->objectName(), QStringLiteral("btnPedra00"));
        QVERIFY(w->padButtons()->isNumberShown(60));
        QVERIFY(!w->padButtons()->isNumberShown(61));
        QVERIFY(!w->padButtons()->isNumberShown(100));
        QCOMPARE(w->padButtons()->button(1)->size(), QSize(25, 25));
        QVERIFY(w->padButtons()->button(1)->font().bold());
        // Numbers above N are ignored.
        w->SetNumberState(61, Groups::CombinerPad::Pool);
        // Having a registered button is not enough: 100 has one, yet it is ignored just like 61
        // because the limit is the game's 60 numbers.
        w->SetNumberState(100, Groups::CombinerPad::Pool);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->spinFixas->editorEnabled());
        QVERIFY(!w->TabSheet4->findChild<QLabel *>()->pixmap().isNull());   // "probabilidades"
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Dezenas fixas:"));
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("Grupos de dezenas"));
        QCOMPARE(w->rdoSortearDezenas->text(), QStringLiteral("Escolher dezenas para sorteio"));
        QCOMPARE(w->gridGrupos->cursor().shape(), Qt::PointingHandCursor);
    }

    // The ready-made strategies lie under the pad, the window's width: maximised at 1366x768
    // (an MDI view of 1346 pixels beside the window's vertical scroll bar), the settings and
    // every preset tab are reached without scrolling sideways.
    void presetsFitAMaximisedWidth()
    {
        auto *w = openFromRow();
        GroupsFixture::settle();
        constexpr int MaximisedView = 1346;
        // Takes the larger of the preferred and the minimum width, since a layout can report a
        // minimum above its hint and that would force sideways scrolling too.
        const int needs = w->scrollBox->widget()->sizeHint().expandedTo(w->scrollBox->widget()->minimumSizeHint()).width();
        QVERIFY2(needs <= MaximisedView, qPrintable(QString::number(needs)));
        QWidget *page = w->TabConfigs;
        // Both positions are mapped into the page's coordinates because the two widgets may have
        // different parents; the presets must start below the bottom edge of the panel.
        QVERIFY(w->PageControl2->mapTo(page, QPoint(0, 0)).y()
                > w->PanelContem->mapTo(page, QPoint(0, 0)).y() + w->PanelContem->height());
        QTabBar *bar = w->PageControl2->tabBar();
        QVERIFY(bar->count() > 0);
        // The tab bar is measured separately because a tab bar wider than its space can scroll its
        // tabs, which would hide some without widening the page.
        QVERIFY(bar->sizeHint().width() <= MaximisedView);
    }

    // The counts' rules on this member: last cell/column/row released, P = 0 <=> G = 0, D 1..60.
    void spinEdgeCases()
    {
        auto *w = openFromRow();
        sizes(w, 2, 2, 2, 6);
        // Fills all six cells: 01 and 02 fixed, 03 04 in the first group, 05 06 in the second. The
        // reductions below then release known numbers.
        click(w, {1, 2, 3, 4, 5, 6});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("6 dezenas marcadas"));
        // Lowering a count drops the cells at the end, so of the fixed pair 01 stays and 02 goes.
        // The pad state and button colour change at once even though the text does not.
        w->spinFixas->setValue(1);   // frees 02, the count text stays
        QCOMPARE(w->pad().state(2), nsFree);
        QCOMPARE(w->padButtons()->numberColor(2), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("6 dezenas marcadas"));
        w->spinNrPedras->setValue(1);   // frees 04 and 06 (the last column), count text stays
        QCOMPARE(w->pad().state(4), nsFree);
        QCOMPARE(w->pad().state(6), nsFree);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("6 dezenas marcadas"));
        w->spinNrGrupos->setValue(1);   // frees 05 (last row) and recounts
        QCOMPARE(w->pad().state(5), nsFree);
        // Six minus 02, 04, 06 and 05 leaves 01 and 03. Until this step the label still said 6, so
        // the label is no reliable source for the current count; the pad is.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("2 dezenas marcadas"));

        // Numbers per group and number of groups are zero together. Zeroing either zeroes the
        // other, and raising the groups to 3 from zero lifts the numbers per group to 1, the least
        // that gives each group a cell.
        w->spinNrPedras->setValue(0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        w->spinNrGrupos->setValue(3);
        QCOMPARE(w->spinNrPedras->value(), 1);
        w->spinNrGrupos->setValue(0);
        QCOMPARE(w->spinNrPedras->value(), 0);
        // Values outside the range are pulled to the nearest bound instead of being rejected: 0
        // becomes 1 and 61 becomes 60.
        w->spinDezenasPorJogo->setValue(0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        w->spinDezenasPorJogo->setValue(61);
        QCOMPARE(w->spinDezenasPorJogo->value(), 60);
        w->spinFixas->setValue(61);
        QCOMPARE(w->spinFixas->value(), 60);
        // A spin left blank reads "0".
        w->spinQteSortPedras->setText(QStringLiteral("  "));
        // The exit handler is called directly with the spin to repair as its argument, so despite
        // its name it also serves spins other than spinFixas.
        w->spinFixasExit(w->spinQteSortPedras);
        QCOMPARE(w->spinQteSortPedras->text(), QStringLiteral("0"));
    }

    // Hovering one widget often sets the tip of another: a pad button writes to btnPedra01, and
    // btnSalvarJogos_total writes to btnSalvarJogos3. The checks therefore name the widget holding
    // the tip, not the one hovered.
    void hoverHelpAndRelief()
    {
        auto *w = openFromRow();
        // sendEvent delivers before it returns, so the tip can be read on the very next line
        // without settling events.
        auto hover = [](QWidget *c) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(c, &enter);
        };
        auto tip = [w](const char *name) { return w->names().widget(QLatin1String(name))->toolTip(); };
        // Unticked: every tip of the table blank.
        hover(w->padButtons()->button(2));
        hover(w->names().widget(QStringLiteral("btnSalvarJogos_total")));
        QVERIFY(tip("btnPedra01").isEmpty());
        QVERIFY(tip("btnSalvarJogos3").isEmpty());

        // Ticking the box does not fill the tips by itself in this test; each is read after a
        // hover made while it is ticked.
        w->ajuda->setChecked(true);
        QVERIFY(w->Image3->isVisible());
        hover(w->padButtons()->button(2));
        QCOMPARE(tip("btnPedra01"), QString::fromUtf8("Neste local é aonde você escolherá as pedras   \r\nque qur jogar, "
                                                      "manualmente ou automáricamente. "));
        QVERIFY(tip("btnPedra02").isEmpty());
        hover(w->padButtons()->button(30));   // only 01 … 25 carry it
        QVERIFY(tip("btnPedra30").isEmpty());
        hover(w->names().widget(QStringLiteral("btnSalvarJogos_total")));
        QCOMPARE(tip("btnSalvarJogos3"), QString::fromUtf8("Clicando neste botão você poderá salvar estes  \r\n jogos "
                                                           "acima em seu computador. "));
        QVERIFY(tip("btnSalvarJogos_total").isEmpty());
        hover(w->names().widget(QStringLiteral("btnSalvarJogos3")));
        QVERIFY(!tip("btnSalvarJogos4").isEmpty());
        // Set but never shown.
        QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        // sendEvent returns true when the event was handled, which here means the tooltip request
        // was consumed although the tip text is set.
        QVERIFY(QCoreApplication::sendEvent(w->names().widget(QStringLiteral("btnSalvarJogos4")), &help));
        hover(w->names().widget(QStringLiteral("sb_desmarcar")));
        QVERIFY(tip("btnDesmarcarTodas").startsWith(QString::fromUtf8("Clicando neste botão você desmarcará")));
        hover(w->rdoSortearDezenas);
        QVERIFY(tip("rdoSortearDezenas").endsWith(QString::fromUtf8("clicando em marcar todas  marcar pares etc . ")));
        hover(w->spb_videos);
        QCOMPARE(tip("spb_videos"), QString::fromUtf8("Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "));
        // The help picture's message, once per entry.
        hover(w->Image3);
        // Two moves follow a single enter, yet the exact list comparison below allows one message.
        // Moving inside the picture must not repeat the dialog.
        for (int i = 0; i < 2; ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w->Image3, &move);
        }
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Clique em um dos Botões para Escolher um Número \r\n"
                                                                    "para jogar, manualmente ou automáticamente.")});
        // Unticked again: the tips blank on the next hover, the picture hidden.
        w->ajuda->setChecked(false);
        QVERIFY(!w->Image3->isVisible());
        hover(w->padButtons()->button(2));
        QVERIFY(tip("btnPedra01").isEmpty());
        hover(w->autorelevo);
        // This tip is filled while ajuda is unticked, so unlike the pad's tips it does not depend
        // on that box.
        QCOMPARE(tip("autorelevo"), QStringLiteral("clique aqui para colocar,os componentes em auto relevo"));

        // "Auto Relevo": every speed button raised while ticked, flat while not.
        w->autorelevo->setChecked(true);
        // autoRaise works the opposite way to the box: false draws the button raised all the time,
        // true keeps it flat until the mouse is over it. Hence ticked expects false.
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(!b->autoRaise());
        w->autorelevo->setChecked(false);
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(b->autoRaise());
    }

    // What each switch governs: CheckBox2 the line page and its buttons, CheckBox23 the preset
    // tabs and TabSheet16.
    void pageSwitches()
    {
        auto *w = openFromRow();
        // One button stands for those the switch governs; it is hidden at first because the window
        // opens with CheckBox2 unticked.
        auto *send = w->names().widget(QStringLiteral("SpeedButton139"));
        QVERIFY(send->isHidden());
        w->CheckBox2->setChecked(true);
        QCOMPARE(shownTabs(w->PageControl1),
                 QString::fromUtf8("Configurações|Jogos|Filtros|Combinar e Concatenar Linhas|probabilidades").split(u'|'));
        QVERIFY(!send->isHidden());
        w->CheckBox2->setChecked(false);
        QVERIFY(send->isHidden());
        w->CheckBox23->setChecked(true);
        QVERIFY(shownTabs(w->PageControl1).contains(QStringLiteral("TabSheet16")));
        QCOMPARE(shownTabs(w->PageControl2).size(), 16);   // all but "15 Pedras" and "18 Pedras"
        QVERIFY(shownTabs(w->PageControl2).contains(QStringLiteral("20 Pedras")));
        w->CheckBox23->setChecked(false);
        // Unticking returns to the four tabs seen on opening, so 12 of the 16 tabs depend on this
        // switch.
        QCOMPARE(shownTabs(w->PageControl2).size(), 4);
    }

    // A page with a hidden tab: displayed by setActivePage, never by showPage.
    void hiddenTabPages()
    {
        auto *w = openFromRow();
        // With its tab hidden, TabSheet2 is refused silently and the current page stays. Code that
        // must display such a page has to use setActivePage, as the next step does.
        Controls::showPage(w->PageControl2, w->TabSheet2);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet17);
        Controls::setActivePage(w->PageControl2, w->TabSheet2);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet2);
        QVERIFY(w->TabSheet2->isVisible());
        Controls::showPage(w->PageControl1, w->TabSheet11);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }

    void routines()
    {
        auto *w = openFromRow();
        // Leading and trailing blanks vanish and runs of spaces or tabs count as one separator, so
        // no empty pieces come out; text made of blanks alone gives an empty list.
        QCOMPARE(TFTrevanorcomposto_msena::SplitText(QStringLiteral(" 01  02\t03 ")),
                 (QStringList{"01", "02", "03"}));
        QVERIFY(TFTrevanorcomposto_msena::SplitText(QStringLiteral("   ")).isEmpty());
        // In kind, 0 ignores parity, 1 passes odd numbers and 2 even ones, while 3 refuses 08. In
        // direction, 0 ignores the bounds, -1 asks for less than the lower and 1 for more than the
        // upper. Both conditions must hold, and the bounds are excluded: 20 is even but not below
        // 20, and 40 is even but not above 40, so both fail.
        struct Case {
            const char *n;
            int kind, direction;
            bool passes;
        };
        // Bounds: below 20, above 40.
        const Case cases[] = {{"07", 0, 0, true},  {"07", 1, 0, true},  {"08", 1, 0, false}, {"08", 2, 0, true},
                              {"08", 3, 0, false}, {"07", 1, -1, true}, {"21", 1, -1, false}, {"41", 1, 1, true},
                              {"40", 2, 1, false}, {"50", 0, 1, true},  {"20", 2, -1, false}};
        for (const Case &c : cases)
            QVERIFY2(TFTrevanorcomposto_msena::FilterNumberTest(QLatin1String(c.n), c.kind, c.direction, 20, 40) == c.passes,
                     c.n);
        // The filter page's bounds start at 0.
        QVERIFY(!w->FilterNumberTest(QStringLiteral("05"), 0, -1));

        // The reset acts on the filter panel's controls.
        auto *pares = w->names().control<Controls::CheckBox>(QStringLiteral("chkRetirarPares"));
        pares->setChecked(true);
        auto *abaixo = w->names().control<Controls::SpinEdit>(QStringLiteral("spinAbaixode"));
        // The minimum is raised from its reset value first; otherwise the check for 0 after the
        // reset would pass even if the reset left the bounds alone.
        abaixo->setMinValue(5);
        abaixo->setMaxValue(60);
        abaixo->setValue(9);
        w->ResetFilterControls();
        QVERIFY(!pares->isChecked());
        QCOMPARE(abaixo->minValue(), 0);

        // "Limpar Tudo": pad, grids, box 1 and its label.
        sizes(w, 1, 1, 1, 2);
        // With one fixed cell and one group of one, both clicks find a cell, so the pad is not
        // empty before the button is pressed.
        click(w, {1, 2});
        fill(w->box(1), {"01 02"});
        w->boxLabel(1)->setText(QStringLiteral("x"));
        w->names().press(QStringLiteral("btnLimpar"));
        QCOMPARE(w->btnLimpar->text(), QStringLiteral("Limpar Tudo"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(w->boxLabel(1)->text().isEmpty());
        QVERIFY(w->sttContaPedras->text().isEmpty());
        QCOMPARE(w->spinFixas->value(), 0);
        // The game set-up starts from the same reset.
        fill(w->box(1), {"01 02"});
        click(w, {7});
        // Called directly, without a click on a control. It ends with one number per game, the
        // same value the window has on opening.
        w->rdoSelecionaLoteriaClick();
        QVERIFY(w->box(1).isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc output
// has to be included after it because the Q_OBJECT class is declared in a source file, not a
// header.
QTEST_MAIN(MegaSenaWindowTest)
#include "tst_megasena_window.moc"
