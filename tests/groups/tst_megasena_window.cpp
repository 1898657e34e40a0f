// The Mega-Sena member of the composite group combiner: opening from its side-panel row,
// the state after showing, its pages and page switches, and the pad on sixty numbers.
#include "CompositeTestSupport.h"
#include "SimpleGroupCombiner.h"
#include "TFTrevanorcomposto_msena.h"

#include <QLabel>
#include <QToolBar>
#include <QTabWidget>
#include <QtTest>

using namespace CompositeSteps;

namespace {
const QColor Black = Groups::CombinerPad::toQColor(0x000000);
const QColor Green = Groups::CombinerPad::toQColor(0x008000);
const QColor Red = Groups::CombinerPad::toQColor(0x0000FF);

QStringList shownTabs(QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    return out;
}
} // namespace

class MegaSenaWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    Controls::SpeedButton *sideButton() const
    {
        return f->main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpcomposto_sena"));
    }
    TFTrevanorcomposto_msena *openFromRow()
    {
        sideButton()->Click();
        GroupsFixture::settle();
        return ToolWindowReference<TFTrevanorcomposto_msena>();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        CloseAllToolWindows();
        GroupsFixture::settle();
        f->dialogs->clear();
    }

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
        QVERIFY(w->padButtons()->button(60));
        QVERIFY(!w->padButtons()->button(61));
        QCOMPARE(w->padButtons()->numberColor(60), Black);
        QVERIFY(w->boxLabel(1)->text().isEmpty());
        QVERIFY(w->rdoMontagemManual->isChecked());
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(!w->pnlAuxSorteio->isVisible());
        QVERIFY(!f->main->CoolBar5->isHidden());
        QVERIFY(!sideButton()->isHidden());

        // The page switches were unticked on showing: the player sees these pages only.
        QVERIFY(!w->CheckBox23->isChecked());
        QVERIFY(!w->CheckBox2->isChecked());
        QVERIFY(w->CheckBox23->isHidden());
        QCOMPARE(shownTabs(w->PageControl1),
                 QString::fromUtf8("Configurações|Jogos|Filtros|probabilidades").split(u'|'));
        QCOMPARE(shownTabs(w->PageControl2),
                 QString::fromUtf8("Quadrante|Retirar Pedras|Palvex das combinações|Completar e ganhar").split(u'|'));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet17);
        QCOMPARE(w->PageControl2->count(), 18);
        QCOMPARE(w->page(QStringLiteral("TabSheet12"))->parentWidget()->parentWidget(), w->PageControl2);
        QVERIFY(!w->page(QStringLiteral("tabsemiprontos")));

        // One instance; closing hides the side button and clears the reference.
        QCOMPARE(openFromRow(), w);
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_msena>());
        QVERIFY(sideButton()->isHidden());
    }

    void refusedWhileTheSimpleCombinerIsOpen()
    {
        OpenToolWindow<TFTrevanor_msena>();
        GroupsFixture::settle();
        f->dialogs->clear();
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
        sizes(w, 2, 3, 2, 8);
        click(w, {10, 20, 30, 40, 50, 60, 5, 33});
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"10", "20"}));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"30", "40", "50"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"60", "05", "33"}));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("8 dezenas marcadas"));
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
};

QTEST_MAIN(MegaSenaWindowTest)
#include "tst_megasena_window.moc"
