/*
 * Builds the Quina window on top of CompositeCombiner: a config table describes boxes, build
 * buttons and filling modes, and the constructor then adds pages, pad tools, box commands, filters
 * and presets in a fixed order. Games move through numbered boxes; lines of a box can be loaded
 * into the matrix list, chosen one at a time as the pool of the pad, and built again into another
 * box. CheckBox2 is the shared state of that path: MatrixListFrom sets it by the source box and
 * btnmatrizClick reads it to choose the target.
 */
#include "TFTrevanorcomposto_quina.h"
#include "GuardedApplication.h"
#include "TextCommand.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CombinerLineTools.h"
#include "CompositeMatrices.h"
#include "GameFilterPanel.h"
#include "DialogService.h"
#include "MemberPadParts.h"
#include "NumberPad.h"
#include "PadMatrixList.h"
#include "QuadraPick.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TSorteio.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Groups {

namespace {

// Fills the config by position, so the order of the values has to follow CompositeConfig; the
// settings below the initialiser are assigned by name. Control names in this table are also used
// by the presets, the help rows and the constructor, so a renamed control has to be changed there
// too.
CompositeConfig makeQuinaConfig()
{
    using Q = CompositeBuilder::Question;
    // These captions are static, so pointers to them stay valid after the function returns.
    static const char *const keep = "Não apagar jogos desta caixa abaixo";
    static const char *const save = "Salvar em arquivo";
    static const char *const fromFiles = "Abrir jogos de arquivos";
    static const char *const ending = " números ";
    CompositeConfig c{
        "TFTrevanorcomposto_quina",
        "Combina Grupos de Loterias",
        "Quina_L",
        GameCode::Quina,
        80,
        8,
        10,
        {0x000000, 0x008000, 0x0000FF, 0x808080},
        80,
        1,
        "fsb_gpcomposto_quina",
        false,
        false,
        {
            {"ListBoxJogos", "lbNumJogos", "concatenar_quina", keep, true, false, false, "btnConferencia",
             "Conferência1", "btn_limpar", "btnSalvarJogos", save, "btn_abrirjogos", "Abrir jogos", false, nullptr,
             nullptr},
            {"ListBoxJogos2", "lbNumJogos2", "concatenar3", keep, false, false, false, "btnConferencia2",
             "conferencia 2", "btn_limpar2", "btnSalvarJogos2", save, "btn_abrirjogos2", "Abrir jogos ", false,
             nullptr, nullptr},
            {"ListBoxJogos3", "lbNumJogos3", "concatenar4", keep, false, false, false, "btnConferencia4",
             "Conferência3", "btn_limpar3", "btnSalvarJogos3", save, "btn_abrirjogos3", fromFiles, false, nullptr,
             nullptr},
            {"ListBoxJogos4", "lbNumJogos4", nullptr, nullptr, false, false, false, "SpeedButton9", "Conferência4",
             "btn_limpar4", "btnSalvarJogos4", save, "btn_abrirjogos4", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos5", "lbNumJogos5", nullptr, nullptr, false, false, false, "SpeedButton13", "Conferência5",
             "btn_limpar5", "btnSalvarJogos5", save, "btn_abrirjogos5", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos6", "lbNumJogos6", nullptr, nullptr, false, false, false, "SpeedButton17", "Conferência6",
             "btn_limpar6", "btnSalvarJogos6", save, "btn_abrirjogos6", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos7", "lbNumJogos7", nullptr, nullptr, false, false, false, "SpeedButton21", "Conferência7",
             "btn_limpar7", "btnSalvarJogos7", save, "btn_abrirjogos7", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos8", "lbNumJogos8", nullptr, nullptr, false, false, false, "SpeedButton25", "Conferência8",
             "btn_limpar8", "btnSalvarJogos8", save, "btn_abrirjogos8", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos9", "lbNumJogos9", nullptr, nullptr, false, false, false, "SpeedButton29", "Conferência9",
             "btn_limpar9", "btnSalvarJogos9", save, "btn_abrirjogos9", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos10", "lbNumJogos10", nullptr, nullptr, false, false, false, "SpeedButton33",
             "Conferência10", "btn_limpar10", "btnSalvarJogos10", save, "btn_abrirjogos10", fromFiles, false, nullptr,
             nullptr},
            {"ListBoxJogos11", "lbNumJogos11", "concatenar_total1", "Não apagar jogos acima", false, false, false, "btnConferenciatotal",
             "conferencia 11", "btn_limpar_total", "btnSalvarJogos_total", "Salvar em Arquivo", nullptr, nullptr,
             false, nullptr, nullptr},
        },
        11,
        {
            {"btnMontarJogos1", "Montar Jogos1", 1, "concatenar_quina", Q::Ask, true, true},
            {"btnMontarJogos2", "Montar Jogos 2", 2, "concatenar3", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos3", "Montar Jogos 3", 3, "concatenar4", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos4", "Montar Jogos4", 4, nullptr, Q::Ask, false, true},
            {"btnMontarJogos5", "Montar Jogos5", 5, nullptr, Q::Ask, false, true},
            {"btnMontarJogos6", "Montar Jogos6", 6, nullptr, Q::Ask, false, true},
            {"btnMontarJogos7", "Montar Jogos7", 7, nullptr, Q::Ask, false, true},
            {"btnMontarJogos8", "Montar Jogos8", 8, nullptr, Q::Ask, false, true},
            {"btnMontarJogos9", "Montar Jogos9", 9, nullptr, Q::Ask, false, true},
            {"btnMontarJogos10", "Montar Jogos10", 10, nullptr, Q::Ask, false, true},
            {"SpeedButton10", "Matriz para Espelho", 0, "concatenar3", Q::AskUnlessSkipped, false, false},
            // Into the line page's left list, the page shown.
            {"btnmontarjogos14", "Combinar e Concatenar ", 0, "concatenar8", Q::Ask, false, true, "combinar",
             "listboxconcatenar", "lbnumjogos14"},
        },
        "spb_espelho",
        "",
        0,
    };
    // The ending is the same for all eleven boxes, so it is set here and not repeated in each row.
    for (CompositeBox &b : c.boxes)
        b.countEnding = ending;
    // Indexes count from 0 while boxes count from 1: boxes[10] is box 11, the total box.
    c.boxes[10].recountOnFocus = true;
    // Also counted from 0: this is SpeedButton10, "Matriz para Espelho", whose own box number is
    // 0, so the label box is given apart.
    c.builders[10].labelBox = 2;
    c.mainBar = "CoolBar6";
    c.padLast = 100;
    c.clearAllButton = "SpeedButton2";
    c.buildsRecountSecondBox = false;
    c.helpRows = quinaHelpRows();
    c.padHelpLast = 25;
    // The number in each row is a box: 1, 2 and the total box 11.
    c.completerButtons = {{"SpeedButton4", "Completar jogos", 1, nullptr},
                          {"SpeedButton8", "Completar jogos", 2, nullptr},
                          {"SpeedButton6", "Completar jogos", 11, nullptr}};
    // The constructor replaces the click of this button with one that first checks box 1.
    c.formGamesButton = "SpeedButton5";
    c.formLastSource = 10;
    // The two button names must match those made in buildPadAids, where both start hidden; the
    // middle mode has no button of its own.
    c.fillModes = {{true, false, false, "btn_desmarcartodas2"},
                   {false, true, true, nullptr},
                   {true, true, false, "btnMarcarRestantes"}};
    return c;
}

} // namespace

// One config for the whole program, built on first use. The base class gets a reference to it, so
// it must outlive any window, which the static guarantees.
const CompositeConfig &quinaConfig()
{
    static const CompositeConfig config = makeQuinaConfig();
    return config;
}

// The function handed to PickQuadras: it turns a quadra index into its four numbers, laid out on a
// pad with ten numbers per row.
std::array<int, 4> quinaQuadra(int q)
{
    return TenColumnQuadra(q);
}

} // namespace Groups

namespace {

// Makes an empty page and adds it to the tab widget, which takes ownership. The object name is
// what page() searches for. A page with its tab hidden is still counted by the tab widget, so it
// can be found and filled like the others.
QWidget *addQuinaPage(QTabWidget *tabs, const char *name, const char *caption, bool tabShown = true)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(name));
    const int index = tabs->addTab(w, utf8(caption));
    tabs->setTabVisible(index, tabShown);
    return w;
}

} // namespace

// The order of the steps matters. Pages come first, as later steps place controls on them;
// buildBoxPage makes SpeedButton7, which buildPresets needs; buildExtras comes after that to
// register RadioButton7Click once more, with the video button; buildTabSheet3 fills the last
// preset page.
TFTrevanorcomposto_quina::TFTrevanorcomposto_quina(QWidget *owner)
    : CompositeCombiner(Groups::quinaConfig(), owner)
{
    buildPages();
    Groups::SetUpMemberControls(*this);   // spb_videos keeps only its hover text
    spb_videos->setText(QString());       // and no caption
    // All pad buttons get one fixed size, and the minimum size of their container is taken
    // afterwards, so that it is worked out from the new sizes.
    for (Controls::SpeedButton *b : padButtons()->buttons()) {
        b->setFixedSize(25, 23);
        b->setCursor(Qt::PointingHandCursor);
    }
    padButtons()->setMinimumSize(padButtons()->sizeHint());
    buildPadAids();
    buildBoxPage();
    buildFilters();
    // "Formar Jogos" with box 1 empty does nothing at all (the total box is kept).
    names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton5"))->onClick = [this] {
        // Without this test FormGames would run with nothing in box 1.
        if (!box(1).isEmpty())
            FormGames();
    };
    buildPresets();
    buildExtras();
    buildTabSheet3();
    loadContests();
    // The callback uses the filter panel, which buildFilters has made by now.
    onBuildCompleted = [this] { ResetRemovalFilters(); };
    // Called once the controls of the steps above exist.
    watchHoverControls();
    resize(1012, 573);
}

// Adds this game's pages to the two tab widgets. The generic preset pages are dropped before the
// game's own are added to PageControl2.
void TFTrevanorcomposto_quina::buildPages()
{
    TabFiltros = addQuinaPage(PageControl1, "TabFiltros", "Filtros");
    // Present but its tab hidden, and nothing shows it: "Combinar e Concatenar " of the
    // Configurações page builds into its left list all the same.
    combinar = addQuinaPage(PageControl1, "combinar", "Combinar e Concatenar", false);
    // The generic preset pages belong to Lotofácil: this game has its own.
    Groups::DropGenericPresetPages(*this);
    TabSheet1 = addQuinaPage(PageControl2, "TabSheet1", "Semi Prontos");
    TabSheet2 = addQuinaPage(PageControl2, "TabSheet2", "Ganhar Sempre");
    TabSheet3 = addQuinaPage(PageControl2, "TabSheet3", "TabSheet3");
    // A second pointer to the same page, not a page of its own.
    tabsemiprontos = TabSheet3;   // the page shown first
}

// Looks through both tab widgets by object name and returns the first match, or nullptr when no
// page has that name. The presets use it to find the widget for a name in their page table.
QWidget *TFTrevanorcomposto_quina::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

// Makes the tools column beside the pad, the mirror button, the marking aids, the hidden CheckBox2
// and the help picture. The matrix list and its two labels made here are used by the preset
// handlers, so this must run before buildPresets.
void TFTrevanorcomposto_quina::buildPadAids()
{
    auto button = &Groups::TextCommand;

    // Beside the pad: the manual mode's "Desmarcar Todas", the fixed draw's "Marcar Restantes",
    // the contest aid and the matrix list.
    auto *tools = new QWidget(PanelContem);
    tools->setObjectName(QStringLiteral("pnlFerramentas"));
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(2);
    btn_desmarcartodas2 = button("btn_desmarcartodas2", QStringLiteral("Desmarcar Todas"), tools,
                                 [this] { btn_desmarcartodas2Click(); });
    // Hidden at first, like btnMarcarRestantes below; both are named in the fillModes of the
    // config.
    btn_desmarcartodas2->hide();
    tl->addWidget(btn_desmarcartodas2);
    btnMarcarRestantes = button("btnMarcarRestantes", QStringLiteral("Marcar Restantes"), tools,
                                [this] { btnMarcarRestantesClick(); });
    btnMarcarRestantes->hide();
    tl->addWidget(btnMarcarRestantes);
    ComboBox5 = new QComboBox(tools);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setEditable(true);
    // The user may type a contest, and NoInsert keeps the typed text from being added to the list.
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    // activated fires on a choice by the user and not when code changes the index, so filling the
    // list does not start the handler.
    connect(ComboBox5, &QComboBox::activated, this, guarded([this] { ComboBox5Choose(ComboBox5->currentText()); }));
    tl->addWidget(ComboBox5);
    edt_resultado = new QLineEdit(tools);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    tl->addWidget(edt_resultado);
    Listbox_matrizes = Groups::NewPadMatrixList(tools, [this] { Listbox_matrizesClick(); });
    tl->addWidget(Listbox_matrizes);
    itemselecionado2 = new QLabel(tools);
    itemselecionado2->setObjectName(QStringLiteral("itemselecionado2"));
    // This label and numeros stay hidden while there is no chosen line to describe.
    itemselecionado2->hide();
    tl->addWidget(itemselecionado2);
    numeros = new QLabel(tools);
    numeros->setObjectName(QStringLiteral("numeros"));
    numeros->setWordWrap(true);
    numeros->hide();
    tl->addWidget(numeros);
    tl->addStretch();
    // Put at index 1 of the panel's row and aligned to the top, so the column does not stretch
    // with the pad.
    if (auto *pl = qobject_cast<QHBoxLayout *>(PanelContem->layout()))
        pl->insertWidget(1, tools, 0, Qt::AlignTop);

    // The mirror of the pad among the filling modes.
    btn_espelho = button("btn_espelho", QStringLiteral("Espelho"), gboxMontagemGrupos, [this] { MirrorWholePad(); });
    if (auto *gl = qobject_cast<QGridLayout *>(gboxMontagemGrupos->layout()))
        gl->addWidget(btn_espelho, 4, 0);

    // The marking aids: previous draws and the quadras after the core's.
    if (auto *al = qobject_cast<QGridLayout *>(pnlAuxSorteio->layout())) {
        // The rows continue the grid of the core's aids: two buttons in row 3, and a third across
        // both columns in row 4.
        spb_anteriores = button("spb_anteriores", QStringLiteral("Marcar Anteriores"), pnlAuxSorteio,
                                [this] { spb_anterioresClick(); });
        SpeedButton20 = button("SpeedButton20", utf8("Números por Quadra"), pnlAuxSorteio,
                               [this] { SpeedButton20Click(); });
        SpeedButton19 = button("SpeedButton19", utf8("Nº Iguais por Quadra"), pnlAuxSorteio,
                               [this] { SpeedButton19Click(); });
        al->addWidget(spb_anteriores, 3, 0);
        al->addWidget(SpeedButton20, 3, 1);
        al->addWidget(SpeedButton19, 4, 0, 1, 2);
    }
    pnlAuxSorteio->show();   // shown at start, before any mode handler runs

    // The hidden check box that tells where the matrix list came from.
    CheckBox2 = new Controls::CheckBox(QStringLiteral("CheckBox2"), client);
    // Never shown; it only carries a yes or no from MatrixListFrom to btnmatrizClick.
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->hide();

    // The help picture on the pad panel.
    Image3 = Groups::AddPadHelpPicture(*this);
}

// Sets the first labels of the boxes and adds the commands of the Jogos page, the join radios, the
// line page and the pop-up menu of box 1.
void TFTrevanorcomposto_quina::buildBoxPage()
{
    // Labels read "Jogos1" … until first refreshed (box 1's is blanked on showing).
    for (int k = 1; k <= boxCount(); ++k)
        boxLabel(k)->setText(QStringLiteral("Jogos%1").arg(k));
    // Hidden for the time being: buildExtras runs later, gives it an arrow icon and shows it
    // again.
    SpeedButton66->hide();   // not part of this game's page
    if (spb_espelho) {
        spb_espelho->setText(QStringLiteral("Espelhar Jogos"));
        spb_espelho->setMinimumWidth(spb_espelho->fontMetrics().horizontalAdvance(spb_espelho->text()) + 16);
    }
    // Each button goes in at index 1 and pushes the earlier ones to the right, so they stand in
    // reverse order of the calls: SpeedButton3, SpeedButton7, SpeedButton1. buildPresets later
    // puts SpeedButton16 right after SpeedButton7.
    QBoxLayout *row = commandRow();
    auto add = [this, row](const char *name, const QString &caption, Controls::Handler h) {
        Controls::SpeedButton *b = Groups::TextCommand(name, caption, TabJogos, std::move(h));
        if (row)
            row->insertWidget(1, b);
        return b;
    };
    add("SpeedButton1", QStringLiteral("Trabalhar com matrizes"), [this] { SpeedButton1Click(); })
        ->setToolTip(QStringLiteral("Caixa 2"));
    add("SpeedButton7", QStringLiteral("Trabalhar com matrizes"), [this] { SpeedButton7Click(); })
        ->setToolTip(QStringLiteral("Caixa 1"));
    add("SpeedButton3", QStringLiteral("Criar mais jogos"), [this] { SpeedButton3Click(); });

    // The join modes: one group, none chosen; box 1's pop-up menu runs the chosen one.
    auto *joins = new QWidget(TabJogos);
    joins->setObjectName(QStringLiteral("pnlUnir"));
    auto *jl = new QHBoxLayout(joins);
    jl->setContentsMargins(0, 0, 0, 0);
    const char *joinNames[] = {"rb2", "rb3", "rb4", "rb5", "rb6"};
    const char *captions[] = {"Unir 2", "Unir 3", "Unir 4", "Unir 5", "Jogar para a caixa 1"};
    // The index is the meaning: UnirJogos1Click works out the join from the position in joinModes,
    // so captions, names and that method must keep the same order.
    for (int i = 0; i < 5; ++i) {
        auto *r = new Controls::RadioButton(utf8(captions[i]), joins);
        r->setObjectName(QLatin1String(joinNames[i]));
        jl->addWidget(r);
        joinModes[size_t(i)] = r;
    }
    if (auto *top = qobject_cast<QBoxLayout *>(TabJogos->layout()))
        top->insertWidget(0, joins);
    // Without a command row the line tools go into the row of the join radios. linePage has to be
    // set before onListBuilt below can use it.
    linePage = Groups::addCombinerLineTools(*this, combinar, Groups::quinaLineTools(), row ? row : jl, jl, joins);
    jl->addStretch();
    // Runs after a builder has written into a list; the view compares the text of the name and not
    // the pointer. Just the builder of "Combinar e Concatenar " names this list, and its count
    // label is refreshed here.
    onListBuilt = [this](const Groups::CompositeBuilder &b) {
        if (QByteArrayView(b.list) == "listboxconcatenar")
            linePage->LineListCountText();
    };
    PopupMenu1 = Groups::AddBoxOneJoinMenu(*this, "UnirJogos1", [this] { UnirJogos1Click(); }, &UnirJogos1);
}

// The filters work on box 4.
void TFTrevanorcomposto_quina::buildFilters()
{
    // The panel gets the view of box 4 and edits that list directly, so its change callback has to
    // refresh the count label of box 4.
    auto *fl = new QVBoxLayout(TabFiltros);
    filters = new GameFilterPanel(boxView(4), TabFiltros);
    filters->setObjectName(QStringLiteral("pnlFiltros"));
    fl->addWidget(filters);
    fl->addStretch();
    filters->onListChanged = [this] { GameCountText(4); };
    filters->removeWithoutSide = true;
    // Two upper limits: 99 for these three spins, 100 for the longer list below. A spin missing
    // from both lists keeps the limit the panel gave it.
    for (Controls::SpinEdit *s : {filters->spinAbaixode, filters->spinAcimade, filters->spinEntreMaior})
        s->setMaxValue(99);
    for (Controls::SpinEdit *s : {filters->spinRetirarAleatorio, filters->spinRetirarPares, filters->spinRetirarImpares,
                                  filters->spinRetirarAbaixo, filters->spinRetirarAcima,
                                  filters->spinDeixarJogosComPares, filters->spinDeixarJogosComImpares,
                                  filters->spinRetirarJogosComPares, filters->spinRetirarJogosComImpares,
                                  filters->spinRetirarParesEntre, filters->spinRetirarImparesEntre,
                                  filters->spinEntreMenor})
        s->setMaxValue(100);
}

// Runs the chosen join from the menu; with no radio ticked nothing happens.
void TFTrevanorcomposto_quina::UnirJogos1Click()
{
    // The last radio lays the total box over box 1, the total box kept.
    for (int i = 0; i < 5; ++i)
        if (joinModes[size_t(i)]->isChecked()) {
            // Positions 0 to 3 become joins of 2 to 5; position 4 passes 0, the plain copy. The 11
            // is the total box. For example, "Unir 4" is at position 2 and passes 4.
            JoinIntoFirstBox(i == 4 ? 0 : i + 2, 11);
            return;
        }
}

// ------------------------------------------------------------------ pad aids

void TFTrevanorcomposto_quina::btn_desmarcartodas2Click()
{
    // Numbers count from 1, so the last one is included. The grids are brought in line once, after
    // the whole loop.
    for (int n = 1; n <= pad().NumberCount(); ++n)
        pad().SetNumberState(n, Groups::CombinerPad::Free);
    syncGrids();
}

// Serves both quadra buttons; perRow tells them apart and is passed on to PickQuadras.
void TFTrevanorcomposto_quina::QuadraClick(bool perRow)
{
    // The dialog is a shared window that may not exist, and then the click does nothing. Its
    // number of rows comes from its own config, and the count callback ignores the row it is asked
    // for and gives the common count.
    RowPickDialog *d = frm_pedra_linha_quina;
    if (!d)
        return;
    Groups::PickQuadras(*this, *d, perRow, d->config().rows, Groups::quinaQuadra,
                        [d](int) { return d->CommonCount(); });
}

// ------------------------------------------------------------------ matrices

void TFTrevanorcomposto_quina::MatrixListFrom(int number)
{
    if (isBuilding())
        return;
    // Set again on each load, so the tick describes the list as it is now: boxes 2 and 4 lead to
    // box 3, others to box 2.
    CheckBox2->setChecked(number == 2 || number == 4);
    // Lines from box 2 are built into box 3 one after another; the keep tick lets the games of a
    // later line join those of the earlier ones.
    if (number == 2 && keepBox(3))
        keepBox(3)->setChecked(true);
    Groups::ShowPadMatrixList(*this, number, Listbox_matrizes, itemselecionado2);
}

// The one place where a chosen line becomes the pool: a user's click, the two preset handlers that
// take the first line, and the run of btnmatrizClick all come through here.
void TFTrevanorcomposto_quina::Listbox_matrizesClick()
{
    Groups::PickPadMatrixLine(*this, Listbox_matrizes, itemselecionado2, 100);
}

// ------------------------------------------------------------------ boxes and the rest

void TFTrevanorcomposto_quina::SpeedButton3Click()
{
    // Back to the configuration page; the endings of most presets press this button as well.
    PageControl1->setCurrentWidget(TabConfigs);
}

// Called when a build is completed, through onBuildCompleted, so ticks made for the previous games
// do not stay on for the new ones.
void TFTrevanorcomposto_quina::ResetRemovalFilters()
{
    filters->UntickKinds();
}

// A static object whose constructor runs at program start and registers the window class.
static const ToolWindowClass<TFTrevanorcomposto_quina> registerTFTrevanorcomposto_quina;
