#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "NumberPad.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct PageRow {
    const char *name;
    const char *caption;
};

// The preset pages, in order; their contents come with the presets.
const PageRow presetPages[] = {
    {"TabSheet1", "Quadrantes"},
    {"TabSheet2", "Eliminando Dezenas"},
    {"TabSheet17", "Palvex da LOTOMANIA"},
    {"TabSheet18", "Esta aba é para superenaloto da itália"},
    {"TabSheet21", "Criar Matrizes"},
    {"TabSheet19", "Completar e Ganhar"},
};

QWidget *addPage(QTabWidget *tabs, const char *name, const char *caption)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(name));
    tabs->addTab(w, QString::fromUtf8(caption));
    return w;
}

} // namespace

TFTrevanorcomposto_lotomania::TFTrevanorcomposto_lotomania(QWidget *owner)
    : CompositeCombiner(Groups::lotomaniaConfig(), owner)
{
    buildPages();
    buildMemberControls();
    loadContests();   // the contests' list of the pad aids
    watchHoverControls();
    onBuildCompleted = [this] { ResetRemovalFilters(); };
    resize(1120, 570);
}

void TFTrevanorcomposto_lotomania::buildPages()
{
    TabFiltros = addPage(PageControl1, "TabFiltros", "Filtros");
    // The generic preset pages belong to Lotofácil: this game has its own.
    while (PageControl2->count() > 0) {
        QWidget *w = PageControl2->widget(0);
        PageControl2->removeTab(0);
        w->deleteLater();
    }
    for (const PageRow &row : presetPages)
        addPage(PageControl2, row.name, row.caption);
    TabSheet1 = page(QStringLiteral("TabSheet1"));
    tabsemiprontos = TabSheet1;   // the page shown first
}

void TFTrevanorcomposto_lotomania::buildMemberControls()
{
    PanelContem->setObjectName(QStringLiteral("panelconten"));
    // The pad: 25 x 21 bold buttons.
    for (Controls::SpeedButton *b : padButtons()->buttons()) {
        b->setFixedSize(25, 21);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    padButtons()->setMinimumSize(padButtons()->sizeHint());
    rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    btnLimpar->setMinimumWidth(btnLimpar->fontMetrics().horizontalAdvance(btnLimpar->text()) + 16);
    spb_videos->setToolTip(QString());
    // Tools of the generic window this game does not have.
    for (const char *name : {"btnOrdenar", "btnEmbaralhar", "SpeedButton66"})
        names().widget(QLatin1String(name))->hide();
    names().widget(QStringLiteral("SpeedButton9"))->hide();   // "Montar Jogos 10": pressed by the presets

    // Count labels read their box numbers at design; box 1's is blanked on showing.
    for (int n = 1; n <= 10; ++n)
        boxLabel(n)->setText(QString::number(n));

    auto *modes = qobject_cast<QGridLayout *>(gboxMontagemGrupos->layout());
    btnMarcarRestantes = new Controls::SpeedButton(QStringLiteral("Marcar Restantes"), gboxMontagemGrupos);
    btnMarcarRestantes->setObjectName(QStringLiteral("btnMarcarRestantes"));
    btnMarcarRestantes->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnMarcarRestantes->onClick = [this] { btnMarcarRestantesClick(); };
    btnMarcarRestantes->hide();
    if (modes)
        modes->addWidget(btnMarcarRestantes, 4, 0);

    // "Marcar Restantes", once shown by the fixed choice, stays for the window's life.
    {
        Controls::Handler base = rdoEscolherFixas->onClick;
        rdoEscolherFixas->onClick = [this, base](QObject *sender) {
            m_restantesShown = true;
            base(sender);
        };
    }
    for (Controls::RadioButton *r : {rdoMontagemManual, rdoSortearDezenas}) {
        Controls::Handler base = r->onClick;
        r->onClick = [this, base](QObject *sender) {
            base(sender);
            btnMarcarRestantes->setVisible(m_restantesShown);
        };
    }

    // Help mode: the picture over the pad while "Ajuda" is ticked (its message once per entry).
    Image3 = new QLabel(PanelContem);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(0, 0, 250, 230);
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);
    Image3->hide();

    // Contest list (its aid comes with the pad aids).
    auto *contest = new QHBoxLayout;
    ComboBox5 = new QComboBox(TabConfigs);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setMinimumWidth(70);
    edt_resultado = new QLineEdit(TabConfigs);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    QFont bold = edt_resultado->font();
    bold.setBold(true);
    edt_resultado->setFont(bold);
    contest->addWidget(ComboBox5);
    contest->addWidget(edt_resultado, 1);

    // The matrix list and its labels, hidden until a box is handed to it.
    Listbox_matrizes = new BetListView(TabConfigs);
    Listbox_matrizes->setObjectName(QStringLiteral("Listbox_matrizes"));
    Listbox_matrizes->betList()->setSelectionMode(BetListModel::SelectionMode::Single);
    Listbox_matrizes->setMinimumHeight(90);
    Listbox_matrizes->hide();
    if (!numeros) {
        numeros = new QLabel(TabConfigs);
        numeros->setObjectName(QStringLiteral("numeros"));
    }
    numeros->hide();
    itemselecionado2 = new QLabel(TabConfigs);
    itemselecionado2->setObjectName(QStringLiteral("itemselecionado2"));
    itemselecionado2->hide();
    cb_matriz2 = new Controls::CheckBox(QStringLiteral("Matriz 2"), TabConfigs);
    cb_matriz2->setObjectName(QStringLiteral("cb_matriz2"));
    cb_matriz2->hide();
    btnAbrirJgsInterno = new Controls::SpeedButton(QStringLiteral("Abrir Jgs Interno"), TabConfigs);
    btnAbrirJgsInterno->setObjectName(QStringLiteral("SpeedButton191"));
    btnAbrirJgsInterno->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnAbrirJgsInterno->onClick = [this] { AbrirJgsInternoClick(); };
    if (auto *left = qobject_cast<QHBoxLayout *>(TabConfigs->layout())) {
        if (auto *column = qobject_cast<QVBoxLayout *>(left->itemAt(0)->layout())) {
            const int at = column->count() - 1;   // before the stretch
            column->insertLayout(at, contest);
            column->insertWidget(at + 1, btnAbrirJgsInterno, 0, Qt::AlignLeft);
            column->insertWidget(at + 2, itemselecionado2);
            column->insertWidget(at + 3, numeros);
            column->insertWidget(at + 4, Listbox_matrizes);
        }
    }

    // The run buttons of the matrices, placed by "Trab/ com Matrizes"; "Gerar com Matrizes"
    // shows at first. Their runs come with the matrix runs.
    const struct {
        const char *name, *caption;
    } runs[] = {{"SpeedButton30", "Gerar com Matrizes"},
                {"SpeedButton32", "Gerar com Matrizes"},
                {"SpeedButton36", "Gerar comx Matrizes"},
                {"g5", "g-5"}};
    for (const auto &r : runs) {
        auto *b = new Controls::SpeedButton(QLatin1String(r.caption), TabConfigs);
        b->setObjectName(QLatin1String(r.name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->resize(qMax(101, b->fontMetrics().horizontalAdvance(b->text()) + 12), 26);
        b->move(1004, 236);
        b->setVisible(qstrcmp(r.name, "SpeedButton30") == 0);
    }

    // Jogos page: "Criar Mais Jogos".
    auto *top = qobject_cast<QHBoxLayout *>(TabJogos->layout()->itemAt(0)->layout());
    SpeedButton14 = new Controls::SpeedButton(QStringLiteral("Criar Mais Jogos"), TabJogos);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton14->onClick = [this] { SpeedButton14Click(); };
    if (top)
        top->insertWidget(1, SpeedButton14);
}

void TFTrevanorcomposto_lotomania::SpeedButton14Click()
{
    PageControl1->setCurrentWidget(TabConfigs);
}

void TFTrevanorcomposto_lotomania::AbrirJgsInternoClick()
{
    if (isBuilding())
        return;
    CompactLines read;
    try {
        read.loadFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    Listbox_matrizes->betList()->setLines(std::move(read));
}

void TFTrevanorcomposto_lotomania::ResetRemovalFilters()
{
    // The removal filters of the "Filtros" page, where it has them.
    for (const char *name : {"chkRetirarPares", "chkRetirarImpares", "chkRetirarAleatorio"})
        if (names().has(QLatin1String(name)))
            names().control<Controls::CheckBox>(QLatin1String(name))->setChecked(false);
    for (const char *name : {"spinRetirarAbaixo", "spinRetirarAcima", "spinAbaixode", "spinAcimade"})
        if (names().has(QLatin1String(name)))
            names().control<Controls::SpinEdit>(QLatin1String(name))->setMinValue(0);
}

QWidget *TFTrevanorcomposto_lotomania::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

static const ToolWindowClass<TFTrevanorcomposto_lotomania> registerTFTrevanorcomposto_lotomania;
