#include "TFTrevanorcomposto_msena.h"
#include "ToolWindows.h"

#include <QTabWidget>

namespace Groups {

const CompositeConfig &megaSenaConfig()
{
    static const CompositeConfig config{
        "TFTrevanorcomposto_msena",
        "Combina Grupos de Loterias da Megasena",
        "Megasena",
        GameCode::MegaSena,
        60,
        6,
        10,
        {0x000000, 0x008000, 0x0000FF, 0xFF0000},
        10,
        1,
        "fsb_gpcomposto_sena",
        false,
        false,
        {
            {"ListBoxJogos", "lbNumJogos", nullptr, nullptr, true, false, false, nullptr, nullptr},
        },
        0,
        {},
        nullptr,
        "VideoCompostoMegasena",
        0,
        "CoolBar5",
    };
    return config;
}

} // namespace Groups

namespace {

// Pages of each tab control, in order: name, caption, tab shown at design.
struct PageRow {
    const char *name;
    const char *caption;
    bool tabShown;
};

const PageRow firstPages[] = {
    {"TabFiltros", "Filtros", true},
    {"Tabconcatenar", "Combinar e Concatenar Linhas", true},
    {"TabSheet11", "TabSheet11", false},
    {"TabSheet16", "TabSheet16", true},
    {"TabSheet4", "probabilidades", true},
};

const PageRow secondPages[] = {
    {"TabSheet17", "Quadrante", true},
    {"TabSheet1", "Retirar Pedras", true},
    {"TabSheet2", "15 Pedras", false},
    {"TabSheet3", "18 Pedras", false},
    {"TabSheet6", "20 Pedras", false},
    {"TabSheet7", "24 pedras", true},
    {"TabSheet8", "30 pedras", true},
    {"TabSheet9", "Pedras Diamante", true},
    {"TabSheet10", "36 pedras", true},
    {"TabSheet12", "Grupos que dão prêmios sempre.", true},
    {"TabSheet13", "varios", true},
    {"TabSheet14", "concatenar meu", true},
    {"TabSheet15", "concatenar2", true},
    {"TabSheet18", "40 dez", true},
    {"TabSheet5", "Palvex das combinações", true},
    {"TabSheet19", "Completar e ganhar", true},
    {"TabSheet20", "Completar e ganhar-2", true},
    {"TabSheet21", "Varias Matrizes", true},
};

// What each page switch shows while ticked and hides while unticked.
const std::vector<const char *> switch23Tabs = {"TabSheet7",  "TabSheet8",  "TabSheet9",  "TabSheet10",
                                                "TabSheet12", "TabSheet13", "TabSheet14", "TabSheet15",
                                                "TabSheet18", "TabSheet20", "TabSheet21"};
const std::vector<const char *> switch2Tabs = {"Tabconcatenar", "TabSheet16"};

QWidget *addPage(QTabWidget *tabs, const PageRow &row)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(row.name));
    const int index = tabs->addTab(w, QString::fromUtf8(row.caption));
    tabs->setTabVisible(index, row.tabShown);
    return w;
}

} // namespace

TFTrevanorcomposto_msena::TFTrevanorcomposto_msena(QWidget *owner)
    : CompositeCombiner(Groups::megaSenaConfig(), owner)
{
    for (const PageRow &row : firstPages)
        addPage(PageControl1, row);
    // The generic preset pages belong to Lotofácil: this game has its own.
    while (PageControl2->count() > 0) {
        QWidget *w = PageControl2->widget(0);
        PageControl2->removeTab(0);
        w->deleteLater();
    }
    for (const PageRow &row : secondPages)
        addPage(PageControl2, row);
    TabFiltros = page(QStringLiteral("TabFiltros"));
    Tabconcatenar = page(QStringLiteral("Tabconcatenar"));
    TabSheet11 = page(QStringLiteral("TabSheet11"));
    TabSheet16 = page(QStringLiteral("TabSheet16"));
    TabSheet4 = page(QStringLiteral("TabSheet4"));
    TabSheet17 = page(QStringLiteral("TabSheet17"));
    tabsemiprontos = TabSheet17;   // the page shown first

    CheckBox23 = new Controls::CheckBox(QStringLiteral("abas pagecontrol2"), client);
    CheckBox23->setObjectName(QStringLiteral("CheckBox23"));
    CheckBox2 = new Controls::CheckBox(QStringLiteral("CheckBox2"), client);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (Controls::CheckBox *box : {CheckBox23, CheckBox2}) {
        box->setChecked(true);
        box->setVisible(false);
    }
    CheckBox23->onClick = [this](QObject *) { CheckBox23Click(); };
    CheckBox2->onClick = [this](QObject *) { CheckBox2Click(); };
}

QWidget *TFTrevanorcomposto_msena::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

void TFTrevanorcomposto_msena::applySwitch(Controls::CheckBox *box, const std::vector<const char *> &pages)
{
    for (const char *name : pages) {
        QWidget *w = page(QLatin1String(name));
        for (QTabWidget *tabs : {PageControl1, PageControl2}) {
            const int index = tabs->indexOf(w);
            if (index >= 0)
                tabs->setTabVisible(index, box->isChecked());
        }
    }
}

void TFTrevanorcomposto_msena::CheckBox23Click() { applySwitch(CheckBox23, switch23Tabs); }
void TFTrevanorcomposto_msena::CheckBox2Click() { applySwitch(CheckBox2, switch2Tabs); }

void TFTrevanorcomposto_msena::showEvent(QShowEvent *e)
{
    // The switches are ticked at design only: the player never sees those pages.
    CheckBox23->setChecked(false);
    CheckBox2->setChecked(false);
    CompositeCombiner::showEvent(e);
}

static const ToolWindowClass<TFTrevanorcomposto_msena> registerTFTrevanorcomposto_msena;
