/*
 * Configures and assembles the Dupla Sena window on top of the generic composite combiner. The
 * configuration is a table of eleven boxes, ten builders and the object names of their controls,
 * built once and handed to the base constructor. The derived constructor then adds its pages,
 * adapts the generic controls, sets the game filters on box 11 and calls the build methods for pad
 * aids, tools, box tools and presets. That order matters, as later steps use pages and controls
 * made by earlier ones. A static object at the end registers the window class.
 */
#include "TFTrevanorcomposto_dsena.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "GameFilterPanel.h"
#include "MemberPadParts.h"
#include "NumberPad.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Groups {

namespace {

// The braces fill CompositeConfig by position, so entries must stay in the order of its members;
// the rest is set by name below. Boxes count from 1 in the order listed: 1 to 10 have a builder
// each, and box 11 is the total box. A builder's keep check must bear the name its box gives, such
// as concatenar4A for box 4; boxes 5 to 10 have none and pass nullptr in both tables.
CompositeConfig makeDuplaSenaConfig()
{
    using Q = CompositeBuilder::Question;
    static const char *const keep = "Não apagar jogos desta caixa abaixo";
    static const char *const save = "Salvar em arquivo";
    static const char *const fromFiles = "Abrir jogos de arquivos";
    CompositeConfig c{
        "TFTrevanorcomposto_dsena",
        "Combina Grupos de Loterias",
        "DuplaSena",
        GameCode::DuplaSena,
        50,
        5,
        10,
        {0x000000, 0x008000, 0x0000FF, 0x808080},
        48,
        1,
        "fsb_gpcomposto_duplasena",
        true,
        false,
        {
            {"ListBoxJogos", "lbnumjogos", "concatenar1", keep, false, false, false, "btnConferencia", "Conferência1",
             "btn_limpar", "btnSalvarJogos", save, "btn_abrirjogos", "Abrir J/ arquivos", false, nullptr, nullptr},
            {"ListBoxJogos2", "lbNumJogos2", "concatenar2", keep, false, false, false, "btnConferencia2",
             "conferencia 2", "btn_limpar2", "btnSalvarJogos2", save, "btn_abrirjogos2", fromFiles, false, nullptr,
             nullptr},
            {"ListBoxJogos3", "lbNumJogos3", "concatenar3", keep, false, false, false, "btnConferencia3",
             "Conferência3", "btn_limpar3", "btnSalvarJogos3", save, "btn_abrirjogos3", fromFiles, false, nullptr,
             nullptr},
            {"ListBoxJogos4", "lbNumJogos4", "concatenar4A", keep, false, false, false, "btnConferencia4",
             "Conferência4", "btn_limpar4", "btnSalvarJogos4", save, "btn_abrirjogos4", fromFiles, false, nullptr,
             nullptr, " números por jogo"},
            {"ListBoxJogos5", "lbNumJogos5", nullptr, nullptr, false, false, false, "btnConferencia5", "Conferência5",
             "btn_limpar5", "btnSalvarJogos5", save, "btn_abrirjogos5", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos6", "lbNumJogos6", nullptr, nullptr, false, false, false, "btnConferencia6", "Conferência6",
             "btn_limpar6", "btnSalvarJogos6", save, "btn_abrirjogos6", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos7", "lbNumJogos7", nullptr, nullptr, false, false, false, "btnConferencia7", "Conferência7",
             "btn_limpar7", "btnSalvarJogos7", save, "btn_abrirjogos7", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos8", "lbNumJogos8", nullptr, nullptr, false, false, false, "btnConferencia8", "Conferência8",
             "btn_limpar8", "btnSalvarJogos8", save, "btn_abrirjogos8", fromFiles, false, nullptr, nullptr},
            {"ListBoxJogos9", "lbNumJogos9", nullptr, nullptr, false, false, false, "btnConferencia9", "Conferência9",
             "btn_limpar9", "btnSalvarJogos9", save, "btn_abrirjogos9", fromFiles, false, nullptr, nullptr,
             " números "},
            {"ListBoxJogos10", "lbNumJogos10", nullptr, nullptr, false, false, false, "btnConferencia10",
             "Conferência10", "btn_limpar10", "btnSalvarJogos10", save, "btn_abrirjogos10", fromFiles, false, nullptr,
             nullptr},
            {"ListBoxJogos11", "lbNumJogos11", "concatenar_total", "Não apagar jogos desta caixa acima", false, false, false, "btnConferencia11",
             "conferencia 11", "btn_limpar_total", "btnSalvarJogos_total", "Salvar em Arquivo", nullptr, nullptr,
             false, nullptr, nullptr},
        },
        11,
        {
            {"btnMontarJogos1", "Montar Jogos1", 1, "concatenar1", Q::Ask, true, true},
            {"btnMontarJogos2", "Montar Jogos 2", 2, "concatenar2", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos3", "Montar Jogos 3", 3, "concatenar3", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos4", "Montar Jogos4", 4, "concatenar4A", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos5", "Montar Jogos5", 5, nullptr, Q::Ask, true, true},
            {"btnMontarJogos6", "Montar Jogos6", 6, nullptr, Q::Ask, true, true},
            {"btnMontarJogos7", "Montar Jogos7", 7, nullptr, Q::Ask, true, true},
            {"btnMontarJogos8", "Montar Jogos8", 8, nullptr, Q::Ask, true, true},
            {"btnMontarJogos9", "Montar Jogos9", 9, nullptr, Q::Ask, true, true},
            {"btnMontarJogos10", "Montar Jogos10", 10, nullptr, Q::Ask, true, true},
        },
        nullptr,
        "",
        0,
    };
    c.mainBar = "CoolBar8";
    c.padLast = 100;
    c.buildsRecountSecondBox = false;
    // The shared rows followed by this game's three, copied into the configuration once.
    c.helpRows = duplaSenaHelpRows();
    c.padHelpLast = 25;
    // Manual and pool run the switch (pad and box 1 reset); the fixed-first radio has no handler.
    c.fillModes = {{true, false, false, nullptr}, {true, true, true, nullptr}};
    c.poolDraw = true;
    c.maxPerGame = 48;
    c.clearAllButton = "SpeedButton22";
    c.mirrorButton = "spb_espelho";
    // The number is the box whose games go to the completer. The third button serves total box 11
    // and is the one the "Complete" operation presses.
    c.completerButtons = {{"spb_completarjogos", "Completar Jogos", 1, nullptr},
                          {"spb_completarjogos2", "Completar Jogos", 2, nullptr},
                          {"spb_completarjogos3", "Completar Jogos", 11, nullptr}};
    c.formGamesButton = "SpeedButton10";
    c.formGamesPoolFirst = false;
    c.formLastSource = 10;
    c.formCopiesWhenNone = 2;
    // The names must match the radios made in buildTools. The flag asks for the first draw sorted,
    // while the second stays in the order drawn.
    c.contestDraws = {{"rb_primeiro", 1, true}, {"rb_segundo", 2, false}};
    return c;
}

} // namespace

const CompositeConfig &duplaSenaConfig()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid for each window. Being local, it does not depend on the order in which static
    // objects of other files are set up.
    static const CompositeConfig config = makeDuplaSenaConfig();
    return config;
}

} // namespace Groups

TFTrevanorcomposto_dsena::TFTrevanorcomposto_dsena(QWidget *owner)
    : CompositeCombiner(Groups::duplaSenaConfig(), owner)
{
    // The two pages come first: the filter panel is laid out on TabFiltros further down, and
    // buildBoxTools hands TabSheet4 to the line tools.
    TabFiltros = Groups::AddMemberPage(PageControl1, "TabFiltros", "Filtros");
    TabSheet4 = Groups::AddMemberPage(PageControl1, "TabSheet4", "combinar e concatenar");
    // The preset pages of this game come later: none of the generic ones.
    Groups::DropGenericPresetPages(*this);
    // With the generic pages dropped, the pointer is cleared so that no later code takes it for a
    // page.
    tabsemiprontos = nullptr;
    // Stays hidden while it has no pages to show; buildPresets fills it and shows it again.
    PageControl2->hide();

    Groups::SetUpMemberControls(*this);
    for (Controls::SpeedButton *b : padButtons()->buttons()) {
        // The font is copied, changed and set back, so size and family stay as the pad chose them.
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        b->setCursor(Qt::PointingHandCursor);
    }
    // Only the text colour changes; the other palette roles are those the label already had.
    QPalette grey = sttContaPedras->palette();
    grey.setColor(QPalette::WindowText, Groups::CombinerPad::toQColor(0x808080));
    sttContaPedras->setPalette(grey);
    // This game's names for the grids' labels.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblFixas")))
        l->setObjectName(QStringLiteral("Label4"));
    // After the renaming the label answers to Label5 only, and a lookup by lblGrupos would find
    // nothing. The same holds for Label4 above.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblGrupos")))
        l->setObjectName(QStringLiteral("Label5"));
    spb_videos->hide();   // and inert
    SpeedButton66->hide();   // not part of this game's page
    // Box numbers start at 1 and include the total box, hence the <= in the test.
    for (int k = 1; k <= boxCount(); ++k)
        boxLabel(k)->clear();

    // The game filters over the total box.
    auto *fl = new QVBoxLayout(TabFiltros);
    // The panel works directly on the view of box 11, the total box, so it must be given the same
    // box whose count is refreshed below.
    filters = new GameFilterPanel(boxView(11), TabFiltros);
    filters->setObjectName(QStringLiteral("pnlFiltros"));
    fl->addWidget(filters);
    fl->addStretch();
    // Filters change the list without going through a build, so the count label has to be brought
    // up to date from here.
    filters->onListChanged = [this] { GameCountText(11); };
    filters->removeWithoutSide = true;
    // Here the keep and remove rows read "Somente" too, like those of the range group.
    for (Controls::CheckBox *c : {filters->chkDeixarJogosComPares, filters->chkDeixarJogosComImpares,
                                  filters->chkRetirarJogosComPares, filters->chkRetirarJogosComImpares})
        c->setText(QStringLiteral("Somente"));
    for (Controls::SpinEdit *s : {filters->spinAbaixode, filters->spinAcimade, filters->spinEntreMenor,
                                  filters->spinEntreMaior})
        s->setMaxValue(99);
    for (Controls::SpinEdit *s : {filters->spinRetirarAleatorio, filters->spinRetirarPares, filters->spinRetirarImpares,
                                  filters->spinRetirarAbaixo, filters->spinRetirarAcima,
                                  filters->spinDeixarJogosComPares, filters->spinDeixarJogosComImpares,
                                  filters->spinRetirarJogosComPares, filters->spinRetirarJogosComImpares,
                                  filters->spinRetirarParesEntre, filters->spinRetirarImparesEntre})
        s->setMaxValue(100);
    // A finished build brings new games, so the filter kinds ticked for the earlier ones are
    // cleared.
    onBuildCompleted = [this] { filters->UntickKinds(); };

    // buildTools creates the matrix list and its labels, which the operations set up in
    // buildPresets use. buildBoxTools adds the loader buttons that preset stages press.
    buildPadAids();
    buildTools();
    buildBoxTools();
    buildPresets();
    // Runs after the build methods, so that the controls they created exist when the watching is
    // set up.
    watchHoverControls();
    resize(986, 573);
}

void TFTrevanorcomposto_dsena::buildPadAids()
{
    // Null when the panel's layout is not a grid; the buttons are then created all the same but
    // given no cell.
    auto *al = qobject_cast<QGridLayout *>(pnlAuxSorteio->layout());
    // Creates a flat text button on the auxiliary panel, at least as wide as its caption plus 16
    // pixels. Position is left to the grid below, since the panel is laid out and not placed by
    // coordinates.
    auto add = [this](const char *name, const char *caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(utf8(caption), pnlAuxSorteio);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
        b->setMinimumHeight(24);
        b->setAutoRaise(true);
        b->onClick = std::move(h);
        return b;
    };
    btn_espelho = add("btn_espelho", "Espelho", [this] { MirrorWholePad(); });
    spb_anteriores = add("spb_anteriores", "Marcar Anteriores", [this] { spb_anterioresClick(); });
    btnMarcarRestantes = add("btnMarcarRestantes", "Marcar Restantes", [this] { btnMarcarRestantesClick(); });
    // Starts hidden, yet gets its handler and its own grid cell below, so showing it later needs
    // no change to the layout.
    btnMarcarRestantes->hide();
    if (al) {
        al->addWidget(btn_espelho, 3, 0);
        al->addWidget(spb_anteriores, 3, 1);
        al->addWidget(btnMarcarRestantes, 4, 0);
    }

    // The help picture on the pad panel.
    Image3 = Groups::AddPadHelpPicture(*this);
}

// A static object, so its constructor runs at program start, before a window of this class is
// created. The configuration is not needed until then and is built by the first call of
// duplaSenaConfig.
static const ToolWindowClass<TFTrevanorcomposto_dsena> registerTFTrevanorcomposto_dsena;
