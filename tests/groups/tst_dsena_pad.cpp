// The Dupla Sena member of the composite group combiner: opening, the pad on fifty numbers,
// the counters, the filling modes (the fixed-first radio has no handler) and the hover help.
#include "CompositeTestSupport.h"
#include "SimpleGroupCombiner.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QEnterEvent>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QTest>

using namespace CompositeSteps;

// Opens the combiner through the main window's side button and checks the pad, its counters, the
// filling modes and the help texts. Clicks go through the pad, and the results are read from
// button colours, grid cells, spin boxes and the count text. The spin boxes depend on each other
// and on the filling mode, so the steps inside a test must keep their order. Opening, closing and
// refusing a window are followed by settle() before the state is read.
class DuplaSenaPadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    Controls::SpeedButton *sideButton() const
    {
        return f->main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpcomposto_duplasena"));
    }
    // Goes through the side button, so the opening itself is under test. The window is looked up
    // only after settling, and the dialogs are cleared so that each test sees just its own texts.
    // The result is null when no such window exists.
    TFTrevanorcomposto_dsena *open()
    {
        sideButton()->Click();
        GroupsFixture::settle();
        f->dialogs->clear();
        return ToolWindowReference<TFTrevanorcomposto_dsena>();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void opensAsTheGameSetUpLeavesIt()
    {
        auto *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - DuplaSena"));
        // F and D stop two short of the fifty numbers, while P and G may reach all fifty.
        QCOMPARE(w->spinFixas->maxValue(), 48);
        QCOMPARE(w->spinNrPedras->maxValue(), 50);
        QCOMPARE(w->spinNrGrupos->maxValue(), 50);
        QCOMPARE(w->spinDezenasPorJogo->maxValue(), 48);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(w->padButtons()->isNumberShown(50));
        for (int n : {51, 99, 100})
            QVERIFY(!w->padButtons()->isNumberShown(n));
        // Button 11 lies lower than button 10, so the pad starts a new row after ten.
        QVERIFY(w->padButtons()->button(11)->y() > w->padButtons()->button(10)->y());
        QVERIFY(w->padButtons()->button(1)->font().bold());
        QVERIFY(w->sttContaPedras->text().isEmpty());
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("Dezenas fixas:"));
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("Grupos de dezenas"));
        QVERIFY(!w->pnlAuxSorteio->isVisible());
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(w->spb_videos->isHidden());
        QVERIFY(!f->main->CoolBar8->isHidden());
        QVERIFY(!sideButton()->isHidden());
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QStringList tabs;
        for (int i = 0; i < w->PageControl1->count(); ++i)
            tabs << w->PageControl1->tabText(i);
        QCOMPARE(tabs, QString::fromUtf8("Configurações|Jogos|Filtros|combinar e concatenar").split(u'|'));
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        // A second click must give back the window already open, not another one.
        QCOMPARE(open(), w);
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_dsena>());
        QVERIFY(sideButton()->isHidden());

        // Refused while the simple combiner is open.
        OpenToolWindow<TFTrevanor_dsena>();
        GroupsFixture::settle();
        // Drops anything shown while the simple combiner opened, so the refusal is the only text
        // compared.
        f->dialogs->clear();
        sideButton()->Click();
        GroupsFixture::settle();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"Feche o gerador de grupos primeiro para usar o gerador de grupos composto"});
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_dsena>());
    }

    void manualPadAndCounters()
    {
        auto *w = open();
        // There are 2 + 2 x 3 = 8 cells, exactly as many as the numbers clicked next.
        sizes(w, 2, 3, 2, 8);
        click(w, {5, 10, 15, 20, 25, 30, 35, 40});
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"05", "10"}));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"15", "20", "25"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"30", "35", "40"}));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
        // With all eight cells taken a ninth number finds no place and stays black. Once 15 is
        // clicked off, 45 takes the freed first cell of group 1.
        click(w, {45});
        QCOMPARE(w->padButtons()->numberColor(45), Black);
        click(w, {15, 45});
        QCOMPARE(w->pad().grids().groupCell(0, 0), QStringLiteral("45"));
        // G 2 -> 1 refreshes the count text; P 3 -> 2 does not.
        w->spinNrGrupos->setValue(1);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("5 dezenas marcadas"));
        w->spinNrPedras->setValue(2);
        QCOMPARE(w->padButtons()->numberColor(25), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("5 dezenas marcadas"));
        // P and G are zero together or not at all: P = 0 pulls G to 0, and raising G to 1 brings P
        // back to 1.
        w->spinNrPedras->setValue(0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        w->spinNrGrupos->setValue(1);
        QCOMPARE(w->spinNrPedras->value(), 1);
        w->names().press(QStringLiteral("btnLimpar"));
        click(w, {});
        QVERIFY(w->sttContaPedras->text().isEmpty());
        sizes(w, 1, 0, 0, 1);
        click(w, {7});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("Uma dezena marcada"));
        // Clicking the last number off gives the "none" text, whereas btnLimpar above left the
        // text empty.
        click(w, {7});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("Nenhuma dezena marcada"));
    }

    void fillingModes()
    {
        auto *w = open();
        sizes(w, 1, 1, 1, 2);
        click(w, {5, 6});
        w->box(1).add(QStringLiteral("05 06"));
        // Manual <-> pool: everything reset, box 1 too.
        w->rdoSortearDezenas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->spinFixas->value(), 0);
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isVisible());
        // In pool mode a click only switches the number between grey and black; no cell is needed,
        // although F and the groups were reset.
        click(w, {9});
        QCOMPARE(w->padButtons()->numberColor(9), Grey);
        click(w, {9});
        QCOMPARE(w->padButtons()->numberColor(9), Black);
        // "Marcar acima de ": 45 marks 46 … 50; "abc" nothing.
        f->dialogs->answerText(QStringLiteral("45"));
        w->names().press(QStringLiteral("btnMarcarAcima"));
        QCOMPARE(w->pad().MarkedNumberCount(), 5);
        // Text that is no number, an empty answer and a value beyond the 32-bit range must all
        // leave the five marks as they are.
        for (const char *nothing : {"abc", "", "99999999999"}) {
            f->dialogs->answerText(QLatin1String(nothing));
            w->names().press(QStringLiteral("btnMarcarAcima"));
            QCOMPARE(w->pad().MarkedNumberCount(), 5);
        }
        // Every number lies above -5, so all fifty end up marked. The five marked earlier stay so,
        // which means the button adds marks and does not toggle them.
        f->dialogs->answerText(QStringLiteral("-5"));
        w->names().press(QStringLiteral("btnMarcarAcima"));
        QCOMPARE(w->pad().MarkedNumberCount(), 50);
        // Goes back to the five marks of 46 to 50, so that the next step can tell an untouched pad
        // from a reset one.
        w->names().press(QStringLiteral("btnDesmarcarTodas"));
        f->dialogs->answerText(QStringLiteral("45"));
        w->names().press(QStringLiteral("btnMarcarAcima"));
        // The fixed-first radio has no handler: pad, "Sortear" and the pool panel stay.
        w->rdoEscolherFixas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 5);
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isVisible());
        // The mode query follows the radio buttons, so it already says no while the pool controls
        // are still shown and enabled.
        QVERIFY(!w->isPoolMode());
        // The manual radio does have a handler, and choosing it clears the marks and switches the
        // draw button off again.
        w->rdoMontagemManual->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->btnSortearGrupos->isEnabled());
    }

    void hoverHelp()
    {
        auto *w = open();
        // The text is looked up by widget name without any hovering. Line breaks and trailing
        // blanks are part of it and must match exactly.
        QCOMPARE(w->helpText(QStringLiteral("btnMontarJogos3")),
                 QString::fromUtf8("Clicando neste botão você enviará os jogos que criou   \r\n acima para o terceiro "
                                   "local das combinações automáticamente. "));
        QCOMPARE(w->helpText(QStringLiteral("spinRetirarAcima")),
                 QString::fromUtf8("Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de "
                                   "dezenas acima de um\r\n certo número,desde que já tenha escolhido a quantidade ao "
                                   "lado esquerdo. "));
        QCOMPARE(w->helpText(QStringLiteral("btnFiltrar3")), w->helpText(QStringLiteral("btnFiltrar4")));
        QVERIFY(w->helpText(QStringLiteral("btnFiltrar3")).contains(QStringLiteral("ex. tirar 10")));
        // These widgets have no help entry; passing the name to QVERIFY2 shows which one failed.
        for (const char *none : {"ListBoxJogos4", "btnSalvarJogos4", "btn_limpar", "btnPedra26"})
            QVERIFY2(w->helpText(QLatin1String(none)).isEmpty(), none);
        // The help switch has to be on before the enter event, since the tool tip is filled in
        // when the mouse enters.
        w->ajuda->setChecked(true);
        QVERIFY(w->Image3->isVisible());
        QWidget *b = w->names().widget(QStringLiteral("btnConferencia11"));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent delivers at once, so the tool tip can be compared on the next line without a
        // real mouse.
        QCoreApplication::sendEvent(b, &enter);
        QCOMPARE(b->toolTip(), w->helpText(QStringLiteral("btnConferencia11")));
        // Switching help off must also remove the tip already set, here without any leave event.
        w->ajuda->setChecked(false);
        QVERIFY(b->toolTip().isEmpty());
        QVERIFY(w->Image3->isHidden());
    }
};

QTEST_MAIN(DuplaSenaPadTest)
#include "tst_dsena_pad.moc"
