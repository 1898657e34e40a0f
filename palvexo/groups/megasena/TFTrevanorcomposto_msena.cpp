/*
 * Assembles the Mega-Sena window on top of the shared composite combiner: a static configuration
 * drives the core, and the constructor then adds this game's pages, pad tools, contests and help.
 * Handlers that mark numbers change states on the pad first and call syncGrids() last, so the
 * grids follow the pad. Contests are read once into m_contests; choosing one writes its numbers to
 * edt_resultado, from which they are marked on the pad. Two hidden check boxes decide which pages
 * and controls are visible, and they are unticked each time the window is shown. Controls are
 * often found by object name, so those names are part of the working code and not mere labels.
 */
#include "TFTrevanorcomposto_msena.h"
#include "GuardedApplication.h"
#include "MemberPadParts.h"
#include "DataModuleConnection.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "Database.h"
#include "CompositeMarking.h"
#include "DialogService.h"
#include "MegaSenaPresets.h"
#include "NumberPad.h"
#include "Random.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TSorteio.h"
#include "ToolWindows.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Groups {

namespace {

// The hover table: bound controls, the control whose tip they set, the text.
struct HelpLine {
    // Several controls can share one text, which keeps the table short; megaSenaHelp() expands
    // each into a row of its own.
    std::vector<const char *> controls;
    const char *target;   // nullptr: each bound control itself
    const char *text;
};

// Expands the compact table into one row per bound control, the form the configuration takes. The
// rows keep bare pointers, which stay valid after the local table is gone because they point to
// string literals.
std::vector<CompositeHelpRow> megaSenaHelp()
{
    // Runs parallel to boxNames: entry i holds the text for box i + 1. A box added to one array
    // needs its text in the other, and the loop at the end counts to ten. Box 11 has different
    // wording and therefore sits in the table below.
    static const char *const boxHelp[] = {
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 1 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 2 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 4 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 5 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 6 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 7 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 8 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 9 que está na aba Configurações. ",
        "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 10 que está na aba Configurações. ",
    };
    static const char *const boxNames[] = {"ListBoxJogos",  "ListBoxJogos2", "ListBoxJogos3", "ListBoxJogos4",
                                           "ListBoxJogos5", "ListBoxJogos6", "ListBoxJogos7", "ListBoxJogos8",
                                           "ListBoxJogos9", "ListBoxJogos10"};
    const char *const save = "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. ";
    const char *const confer = "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. ";
    const std::vector<HelpLine> lines = {
        {{"spb_videos", "spb_video", "spb_video4", "spb_videos5", "spb_videos6", "spb_video10", "spb_video33"},
         "spb_videos",
         "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "},
        {{"btnSortearGrupos"}, nullptr, "Clique aqui, para sorter os números  \r\nescolhidos anteriormente . "},
        {{"rdoMontagemManual"}, nullptr, "Marcando aqui, você escolherá os números  \r\nmanualmente nos botões abaixo . "},
        {{"rdoSortearDezenas"},
         nullptr,
         "Marcando aqui, você escolherá os números  \r\nautomáticamente nos botões abaixo, \r\nclicando em marcar todas  "
         "marcar pares etc . "},
        {{"spinFixas", "SpinEdit29", "SpinEdit20"},
         "spinFixas",
         "Neste local você escolhe a quantidade  \r\nde pedras que vai querer jogar como fixas\r\na quantidade de "
         "pedras,que colocar aqui,aparecerá em todos os cartões . "},
        {{"spinNrPedras", "spindezgrupo", "spinnumgrupo", "spindeztotal", "SpinEdit30"},
         "spinNrPedras",
         "Neste local você escolhe a quantidade  \r\nde dezenas que serão jogadas em cada grupo. "},
        {{"spinNrGrupos", "SpinEdit31"},
         "spinNrGrupos",
         "Neste local você escolhe a quantidade  \r\nde grupos que formarão seus jogos. "},
        {{"spinDezenasPorJogo", "SpinEdit33"},
         "spinDezenasPorJogo",
         "Neste local você escolhe a quantidade  \r\nde dezenas que serão por grupos ou por jogo. "},
        {{"gridFixas"},
         nullptr,
         "Neste local é aonde ficará as pedras fixas  \r\nescolhidas por você, manualmente ou automáricamente. "},
        {{"gridGrupos"},
         nullptr,
         "Neste local é aonde ficará as pedras   \r\nescolhidas por você, manualmente ou automáricamente. "},
        {{"btnMarcarTodas"}, nullptr, "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
        {{"btnMarcarPares"},
         nullptr,
         "Clicando neste botão você marcará todas as pedras pares   \r\n acima automáticamente. "},
        {{"btnMarcarImpares"},
         nullptr,
         "Clicando neste botão você marcará todas as pedras Ímpares   \r\n acima automáticamente. "},
        {{"btnMarcarAcima"},
         nullptr,
         "Clicando neste botão você marcará todas as pedras acima   \r\n de um número escolhido por você, "
         "automáticamente. "},
        {{"btnMarcarAbaixo"},
         nullptr,
         "Clicando neste botão você marcará todas as pedras abaixo   \r\n de um número escolhido por você, "
         "automáticamente. "},
        {{"btnDesmarcarTodas", "sb_desmarcar"},
         "btnDesmarcarTodas",
         "Clicando neste botão você desmarcará todas as pedras    \r\n acima automáticamente. "},
        {{"btn_espelho"},
         nullptr,
         "Clicando neste botão você marcará todas   \r\nas pedras que estão desmarcadas ou vice e versa. "},
        {{"btnLimpar"}, nullptr, "Clicando neste botão você limpará    \r\n todos os números e botões escolhidos. "},
        {{"spb_anteriores"},
         nullptr,
         "Clicando neste botão você terá acesso   \r\na uma nova forma de efetuar seus jogos . "},
        {{"btnMontarJogos1"},
         nullptr,
         "Clicando neste botão você enviará os jogos que criou   \r\n acima para o primeiro local das combinações "
         "automáticamente. "},
        {{"btnMontarJogos2"},
         nullptr,
         "Clicando neste botão você enviará os jogos que criou   \r\n acima para o segundo local das combinações "
         "automáticamente. "},
        {{"btnMontarJogos3"},
         nullptr,
         "Clicando neste botão você enviará os jogos que criou   \r\n acima para o terceiro local das combinações "
         "automáticamente. "},
        {{"btnEstatistica"},
         nullptr,
         "Clicando neste botão você verá as     \r\n estatísticas dos números previamente escolhidos. "},
        {{"ListBoxJogos11"},
         nullptr,
         "Neste local ficarão todos os números dos outros Treis   \r\n locais enviandos anteriormente, formando assim "
         "os jogos. "},
        {{"btnSalvarJogos", "btnSalvarJogos2"}, nullptr, save},
        {{"btnSalvarJogos3"}, "btnSalvarJogos4", save},
        {{"btnSalvarJogos_total"}, "btnSalvarJogos3", save},
        {{"btnConferencia", "btnConferencia2", "btnConferencia4"}, nullptr, confer},
        {{"btnConferencia3"},
         nullptr,
         "Clicando neste botão você poderá conferir   \r\n estes jogos acima ,para efeito de simulação. "},
        {{"btn_abrirjogos", "btn_abrirjogos2"},
         nullptr,
         "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de "
         "combinações. "},
        {{"spinRetirarAleatorio", "Label13"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas quer retirar dos jogos formados "
         "na aba jogos. "},
        {{"spinRetirarPares", "Label7"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas pares quer retirar dos jogos "
         "formados na aba jogos. "},
        {{"spinRetirarImpares", "Label12"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas impares quer retirar dos jogos "
         "formados na aba jogos. "},
        {{"spinDeixarJogosComPares"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas pares que você "
         "quer jogar. "},
        {{"spinDeixarJogosComImpares"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas impares que "
         "você quer jogar. "},
        {{"spinRetirarJogosComPares"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas "
         "pares que você não quer jogar. "},
        {{"spinRetirarJogosComImpares"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas "
         "Impares que você não quer jogar. "},
        {{"spinRetirarParesEntre"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas "
         "pares que estiver entre dois valores. "},
        {{"spinRetirarImparesEntre"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas "
         "Impares que estiver entre dois valores. "},
        {{"spinRetirarAbaixo"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas abaixo de um\r\n "
         "certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {{"spinRetirarAcima"},
         nullptr,
         "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas acima de um\r\n "
         "certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {{"btnFiltrar"},
         nullptr,
         "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n "
         "ex. se tiver jogos com 20 pedras, você pode \r\n filtrar e retirar os 5 números excedentes aqui. "},
        {{"btnFiltrar2"},
         nullptr,
         "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n "
         "ex. deixar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {{"btnFiltrar3", "btnFiltrar4"},
         nullptr,
         "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n "
         "ex. tirar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
    };
    // For example, the first table line binds seven video buttons and yields seven rows, all with
    // spb_videos as target, while a line with a null target keeps each control as its own target.
    std::vector<CompositeHelpRow> rows;
    for (const HelpLine &l : lines)
        for (const char *c : l.controls)
            rows.push_back({c, l.target, l.text});
    // The bound must match the length of both arrays above; a larger one would read past their
    // ends.
    for (int i = 0; i < 10; ++i)
        rows.push_back({boxNames[i], nullptr, boxHelp[i]});
    return rows;
}

// Much of the structure is filled by position, so the values must keep the order in which
// CompositeConfig declares its fields. Boxes and builders meet through names: a builder's keep
// box, such as concatenar2, has to be the one its box row declares. Boxes 7 to 10 have no keep
// box, so their builders pass nullptr there.
CompositeConfig makeMegaSenaConfig()
{
    using Q = CompositeBuilder::Question;
    const char *const keepCaption = "Não apagar jogos";
    const char *const keepAbove = "Não apagar jogos desta caixa acima";
    const char *const save = "Salvar No PC";
    const char *const open = "Abrir Jogos de arquivos";
    const char *const openLower = "Abrir jogos de arquivos";
    CompositeConfig c{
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
            {"ListBoxJogos", "lbNumJogos", "concatenar1", "Não apagar jogos ", true, true, false, "btnConferencia",
             "Conferência1", "btn_limpar", "btnSalvarJogos", save, "btn_abrirjogos", open, false, nullptr, nullptr},
            {"ListBoxJogos2", "lbNumJogos2", "concatenar2", keepCaption, true, true, false, "btnConferencia2",
             "conferencia 2", "btn_limpar2", "btnSalvarJogos2", save, "btn_abrirjogos2", "Abrir Jogosde arquivos",
             false, nullptr, nullptr},
            {"ListBoxJogos3", "lbNumJogos3", "concatenar4", keepCaption, true, true, false, "btnConferencia4",
             "Conferência3", "btn_limpar3", "btnSalvarJogos3", save, "btn_abrirjogos3", open, false, nullptr, nullptr},
            {"ListBoxJogos4", "lbNumJogos4", "concatenar5", keepCaption, true, true, false, "SpeedButton9",
             "Conferência4", "btn_limpar4", "btnSalvarJogos4", save, "btn_abrirjogos4", open, false, nullptr, nullptr},
            {"ListBoxJogos5", "lbNumJogos5", "concatenar5x", keepCaption, true, true, false, "SpeedButton13",
             "Conferência5", "btn_limpar5", "btnSalvarJogos5", save, "btn_abrirjogos5", openLower, false, nullptr,
             nullptr},
            {"ListBoxJogos6", "lbNumJogos6", "concatenar6x", keepAbove, true, true, false, "SpeedButton17",
             "Conferência6", "btn_limpar6", "btnSalvarJogos6", save, "btn_abrirjogos6", openLower, false, nullptr,
             nullptr},
            {"ListBoxJogos7", "lbNumJogos7", nullptr, nullptr, false, false, false, "SpeedButton21", "Conferência7",
             "btn_limpar7", "btnSalvarJogos7", save, "btn_abrirjogos7", openLower, false, nullptr, nullptr},
            {"ListBoxJogos8", "lbNumJogos8", nullptr, nullptr, false, false, false, "SpeedButton25", "Conferência8",
             "btn_limpar8", "btnSalvarJogos8", save, "btn_abrirjogos8", openLower, false, nullptr, nullptr},
            {"ListBoxJogos9", "lbNumJogos9", nullptr, nullptr, false, false, false, "SpeedButton29", "Conferência9",
             "btn_limpar9", "btnSalvarJogos9", save, "btn_abrirjogos9", openLower, false, nullptr, nullptr},
            {"ListBoxJogos10", "lbNumJogos10", nullptr, nullptr, false, false, false, "SpeedButton33",
             "Conferência10", "btn_limpar10", "btnSalvarJogos10", save, "btn_abrirjogos10", openLower, false, nullptr,
             nullptr},
            {"ListBoxJogos11", "lbNumJogos11", "concatenar_total", keepAbove, true, true, false, "btnConferencia3",
             "conferencia 11", "btn_limpar_total", "btnSalvarJogos_total", save, nullptr, nullptr, false, nullptr,
             nullptr},
        },
        11,
        {
            {"btnMontarJogos1", "Montar Jogos1", 1, "concatenar1", Q::Ask, true, true},
            {"btnMontarJogos2", "Montar Jogos 2", 2, "concatenar2", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos3", "Montar Jogos 3", 3, "concatenar4", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos4", "Montar Jogos4", 4, "concatenar5", Q::Ask, false, true},
            {"btnMontarJogos5", "Montar Jogos5", 5, "concatenar5x", Q::Ask, false, true},
            {"btnMontarJogos6", "Montar Jogos6", 6, "concatenar6x", Q::Ask, false, true},
            {"btnMontarJogos7", "Montar Jogos7", 7, nullptr, Q::Ask, false, true},
            {"btnMontarJogos8", "Montar Jogos8", 8, nullptr, Q::Ask, false, true},
            {"btnMontarJogos9", "Montar Jogos9", 9, nullptr, Q::Ask, false, true},
            {"btnMontarJogos10", "Montar Jogos10", 10, nullptr, Q::Ask, false, true, "TabFiltros"},
            {"btnmontarjogos12", "Montar Jogos 12", 0, nullptr, Q::Ask, false, true, nullptr, "ListBoxjogos12",
             "lbnumjogos12", true},
            {"btnmontarjogos13", "Montar Jogos 13", 0, nullptr, Q::Ask, false, true, nullptr, "ListBoxjogos13",
             "lbnumjogos13", true},
            {"SpeedButton14", "Matriz para Espelho", 0, nullptr, Q::AskUnlessSkipped, false, false, nullptr, nullptr,
             nullptr, false, 2},
        },
        nullptr,
        "VideoCompostoMegasena",
        0,
    };
    // Set by name: other members add fields of their own after these.
    c.mainBar = "CoolBar5";
    c.padLast = 100;
    c.clearAllButton = "SpeedButton2";
    c.buildsRecountSecondBox = false;
    c.helpRows = megaSenaHelp();
    c.padHelpLast = 25;
    // Only boxes 1 to 4 have a row here; the other boxes get no such tools from this table.
    c.boxTools = {
        {1, "SpeedButton132", 1, "SpeedButton147", "lblTitTodasPedras", "Quantas Dezenas", "lbltodaspedras"},
        {2, "SpeedButton136", 2, "SpeedButton148", "lblTitTodasPedras2", "Quantas Dezenas", "lbltodaspedras2"},
        {3, "SpeedButton141", 3, "SpeedButton149", "lblTitTodasPedras3", "Quantas Dezenas", "lbltodaspedras3"},
        {4, "SpeedButton142", 4, "SpeedButton150", "lblTitTodasPedras4", "Quantas Dezenas", "lbltodaspedras4"},
    };
    c.poolTitleText = "Todas as Pedras Utilizadas na Matriz Abaixo (";
    // Has to come after the positional part above, since it appends two builders to the thirteen
    // listed there.
    withMegaSenaLinePages(c);
    c.formGamesButton = "SpeedButton5";
    c.formLastSource = 10;
    c.formGamesPoolFirst = false;
    c.completerButtons = {{"SpeedButton11", "Completar jogos", 11, nullptr, true}};
    c.matrixFlagName = nullptr;   // "CheckBox2" is this window's page switch
    c.matrixJoinUpTo = 6;
    c.matrixJoinTotalBox = 11;
    c.matrixJoinTotalShown = true;
    c.matrixJoinItem = "UnirJogos1";
    c.matrixJoinCaption = "Unir Jogos";
    c.matrixPickLowersSkip = false;
    c.presetsBelow = true;   // under the pad: its eighteen preset tabs need the window's width
    c.presetsKeepWaitingText = true;
    return c;
}

} // namespace

// Built on the first call and then kept until the program ends, so the reference handed to the
// base class stays valid for every window. Being const and shared, it is no place for the state of
// a single window.
const CompositeConfig &megaSenaConfig()
{
    static const CompositeConfig config = makeMegaSenaConfig();
    return config;
}

} // namespace Groups

namespace {

// Pages of each tab control, in order: name, caption, tab shown at design.
struct PageRow {
    // Becomes the page's object name, by which page() and the switch lists find it. It has to be
    // unique across both tab controls, because page() returns the first match.
    const char *name;
    const char *caption;
    // Sets the state at construction only; for pages named in a switch list, applySwitch()
    // overrides it when the window is shown.
    bool tabShown;
};

// The order here is the tab order. These pages come after the ones the core has already put in
// PageControl1.
const PageRow firstPages[] = {
    {"TabFiltros", "Filtros", true},
    {"Tabconcatenar", "Combinar e Concatenar Linhas", true},
    {"TabSheet11", "TabSheet11", false},
    {"TabSheet16", "TabSheet16", true},
    {"TabSheet4", "probabilidades", true},
};

// These replace the core's preset pages entirely, so the order here is the whole tab order of
// PageControl2. TabSheet17 is first, and the constructor also makes it the page shown first.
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

// What each page switch shows while ticked and hides while unticked (tabs of pages, other
// controls by name), and what it only hides.
const std::vector<const char *> switch23Shown = {
    "TabSheet6",  "TabSheet7",  "TabSheet8",  "TabSheet9",  "TabSheet10", "TabSheet12", "TabSheet13",
    "TabSheet14", "TabSheet15", "TabSheet18", "TabSheet20", "TabSheet21", "TabSheet16", "GroupBox10",
    "panelbotoes", "GroupBox6"};
// The page and the two buttons that buildLinePages() places beside the Jogos controls go together,
// so the buttons do not remain when the page is hidden.
const std::vector<const char *> switch2Shown = {"Tabconcatenar", "SpeedButton139", "SpeedButton62", "SpeedButton63"};
// Unticking hides these two builders, but ticking again does not bring them back, because
// applySwitch() only ever hides this list.
const std::vector<const char *> switch2Hidden = {"btnmontarjogos14", "btnmontarjogos15"};

// The picture of "probabilidades": the chance of the six with 6 … 15 numbers played.
QPixmap probabilityPicture(const QFont &font)
{
    // Twelve rows are needed: the title is row 0, row 1 stays blank, and k = 6 to 15 fill rows 2
    // to 11. The row height follows the font, so the picture grows with it.
    const int rowHeight = QFontMetrics(font).height() + 6;
    QPixmap picture(360, rowHeight * 12);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.drawText(QRect(0, 0, 360, rowHeight), Qt::AlignCenter, QString::fromUtf8("Probabilidade de acertar a sena"));
    const qint64 all = 50063860;   // C(60, 6)
    qint64 ways = 1;               // C(k, 6)
    for (int k = 6; k <= 15; ++k) {
        // Steps from C(k - 1, 6) to C(k, 6) by multiplying with k and dividing by k - 6.
        // Multiplying first keeps the integer division exact: 1 becomes 1 * 7 / 1 = 7, then 7 * 8
        // / 2 = 28, then 28 * 9 / 3 = 84.
        if (k > 6)
            ways = ways * k / (k - 6);
        // The offset of 4 puts k = 6 on row 2, below the title and the blank row.
        const int y = rowHeight * (k - 4);
        p.drawLine(10, y, 350, y);
        p.drawText(QRect(20, y, 140, rowHeight), Qt::AlignVCenter, QString::fromUtf8("%1 números").arg(k));
        // Adding half the divisor rounds to the nearest whole number instead of cutting off. With
        // 12 numbers, ways is 924 and the quotient about 54181.67, which is shown as 54182.
        p.drawText(QRect(160, y, 180, rowHeight), Qt::AlignVCenter | Qt::AlignRight,
                   QStringLiteral("1 em ") + Groups::thousands((all + ways / 2) / ways));
    }
    return picture;
}

QWidget *addPage(QTabWidget *tabs, const PageRow &row)
{
    // Made without a parent because addTab() takes the page over and gives it one.
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(row.name));
    const int index = tabs->addTab(w, QString::fromUtf8(row.caption));
    tabs->setTabVisible(index, row.tabShown);
    return w;
}

} // namespace

// The base constructor has already built the shared controls from the configuration, so everything
// below changes or extends existing ones. Pages come first, since later steps place their controls
// on them.
TFTrevanorcomposto_msena::TFTrevanorcomposto_msena(QWidget *owner)
    : CompositeCombiner(Groups::megaSenaConfig(), owner)
{
    for (const PageRow &row : firstPages)
        addPage(PageControl1, row);
    // The generic preset pages belong to Lotofácil: this game has its own.
    while (PageControl2->count() > 0) {
        // Index 0 is always taken because the remaining pages move down after each removal.
        // removeTab() only detaches a page, so it must be deleted separately, and deleteLater()
        // postpones that until control returns to the event loop.
        QWidget *w = PageControl2->widget(0);
        PageControl2->removeTab(0);
        w->deleteLater();
    }
    for (const PageRow &row : secondPages)
        addPage(PageControl2, row);
    // The lookups work only after both loops above, because page() searches the tabs by the object
    // names that addPage() assigns.
    TabFiltros = page(QStringLiteral("TabFiltros"));
    Tabconcatenar = page(QStringLiteral("Tabconcatenar"));
    TabSheet11 = page(QStringLiteral("TabSheet11"));
    TabSheet16 = page(QStringLiteral("TabSheet16"));
    TabSheet4 = page(QStringLiteral("TabSheet4"));
    TabSheet17 = page(QStringLiteral("TabSheet17"));
    TabSheet2 = page(QStringLiteral("TabSheet2"));
    auto *picture = new QLabel(TabSheet4);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(probabilityPicture(font()));
    (new QVBoxLayout(TabSheet4))->addWidget(picture, 0, Qt::AlignCenter);
    tabsemiprontos = TabSheet17;   // the page shown first

    // Both switches start ticked and invisible. showEvent() unticks them before the window
    // appears, so the ticked state lasts only through construction.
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

    // The counts change by their arrows only.
    for (Controls::SpinEdit *spin : {spinFixas, spinNrPedras, spinNrGrupos, spinDezenasPorJogo})
        spin->setEditorEnabled(false);
    // A hundred pad buttons, of which the game shows 01 … 60.
    for (Controls::SpeedButton *b : padButtons()->buttons()) {
        b->setFixedSize(25, 25);
        QFont font = b->font();
        font.setBold(true);
        b->setFont(font);
        b->setCursor(Qt::PointingHandCursor);
    }
    // The grids: 25-pixel cells, the hand over them; their captions by this window's names.
    for (CellGrid *grid : {gridFixas, gridGrupos}) {
        grid->setCellSize(QSize(25, 22));
        grid->setCursor(Qt::PointingHandCursor);
    }
    // From here on, these labels answer only to their new names; a search for lblFixas or
    // lblGrupos no longer finds them.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblFixas")))
        l->setObjectName(QStringLiteral("Label4"));
    if (auto *l = findChild<QLabel *>(QStringLiteral("lblGrupos")))
        l->setObjectName(QStringLiteral("Label5"));
    rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    // Measured after the caption is changed, since the width comes from the new text.
    btnLimpar->setMinimumWidth(btnLimpar->fontMetrics().horizontalAdvance(btnLimpar->text()) + 16);
    // Takes the place of the core's handler instead of adding to it; btnLimparClick() therefore
    // has to do the whole clearing itself.
    btnLimpar->onClick = [this] { btnLimparClick(); };
    spb_videos->setToolTip(QString());
    rdoLoteriaItem->onClick = [this] { rdoSelecionaLoteriaClick(); };

    // The order matters. buildMatrixTools() finds Listbox_matrizes, which buildMatrixDraw() and
    // buildLineTools() use, and loadContests() fills the combo box that buildPadTools() creates.
    // Moving a step up can leave it with a control that is not there yet.
    buildPadTools();
    buildHelp();
    buildBoxTools();
    buildLinePages();
    buildFormingTools();
    buildMatrixTools();
    buildMatrixDraw();
    buildLineTools();
    loadContests();
    // Every completed build passes through here, so the filter check boxes are unticked again
    // before a new set of games is filtered.
    onBuildCompleted = [this] { ResetFilterControls(); };
    MegaSenaPresets::install(this);
    watchHoverControls();
    resize(953, 578);
}

// Makes the column of tools beside the pad, the boxes along its edges and the quadrant page, then
// extends the handlers of the three mode radios. The radios come last because their handlers use
// buttons created earlier in the method.
void TFTrevanorcomposto_msena::buildPadTools()
{
    auto *tools = new QWidget(PanelContem);
    tools->setObjectName(QStringLiteral("pnlFerramentas"));
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(2);
    // Adds each button to the column as it is made, so the order of the calls below is the order
    // on screen.
    auto button = [this, tools, tl](const char *name, const QString &caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, tools);
        b->setObjectName(QLatin1String(name));
        b->onClick = std::move(h);
        tl->addWidget(b);
        return b;
    };
    // Column and row boxes: one over each pad column, one beside each pad row.
    QList<QWidget *> columnBoxes, rowBoxes;
    // The first ten indexes are pad columns, the last six are rows. The object names are shifted
    // by 3: index 0 is CheckBox3, "Coluna 1", and index 10 is CheckBox13, "Linha 1".
    // LineBoxClick() relies on the same split at 10.
    for (int i = 0; i < 16; ++i) {
        auto *box = new Controls::CheckBox(tools);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 3));
        box->setToolTip(i < 10 ? QStringLiteral("Coluna %1").arg(i + 1) : QStringLiteral("Linha %1").arg(i - 9));
        box->onClick = [this, i] { LineBoxClick(i); };
        lineBoxes[size_t(i)] = box;
        (i < 10 ? columnBoxes : rowBoxes) << box;
    }
    Groups::AddLineBoxesToPad(padButtons(), columnBoxes, rowBoxes);
    sb_desmarcar = button("sb_desmarcar", QStringLiteral("Desmarcar Todas"), [this] { btnDesmarcarTodasClick(); });
    btnMarcarRestantes =
        button("btnMarcarRestantes", QStringLiteral("Marcar Restantes"), [this] { btnMarcarRestantesClick(); });
    // Hidden at first; the radio handlers at the end of this method show it only while the
    // fixed-first mode is on.
    btnMarcarRestantes->hide();
    btn_espelho = button("btn_espelho", QStringLiteral("Espelho"), [this] { btn_espelhoClick(); });
    SpeedButton50 = button("SpeedButton50", QStringLiteral("Espelho Par"), [this] { SpeedButton50Click(); });
    SpeedButton51 = button("SpeedButton51", QStringLiteral("Espelho Impar"), [this] { SpeedButton51Click(); });
    auto *pick = new QHBoxLayout;
    btnSortearPedras = new Controls::SpeedButton(QStringLiteral("btnSortearPedras"), tools);
    btnSortearPedras->setObjectName(QStringLiteral("btnSortearPedras"));
    btnSortearPedras->onClick = [this] { btnSortearPedrasClick(); };
    spinQteSortPedras = new Controls::SpinEdit(tools);
    spinQteSortPedras->setObjectName(QStringLiteral("spinQteSortPedras"));
    spinQteSortPedras->setMinValue(0);
    spinQteSortPedras->setMaxValue(100);
    // Leaving the field goes through the same exit handler as the fixed count, with the sender
    // telling the fields apart.
    spinQteSortPedras->onExit = [this](QObject *sender) { spinFixasExit(sender); };
    pick->addWidget(btnSortearPedras);
    pick->addWidget(spinQteSortPedras);
    tl->addLayout(pick);
    spb_anteriores = button("spb_anteriores", QStringLiteral("Marcar Anteriores"), [this] { spb_anterioresClick(); });
    ComboBox5 = new QComboBox(tools);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setEditable(true);
    // A contest number may be typed, but typing must not add it to the list, which holds only
    // contests that were read.
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    // This signal comes from a user's choice, not from setCurrentIndex() in code, so resetting the
    // selection in loadContests() marks nothing. The pad is touched only when the contest was
    // found; otherwise the current marks stay.
    connect(ComboBox5, &QComboBox::activated, this, guarded([this] {
        if (ComboBox5Click(ComboBox5->currentText()))
            ComboBox5Select();
    }));
    tl->addWidget(ComboBox5);
    edt_resultado = new QLineEdit(tools);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    // Read-only because ComboBox5Select() takes the numbers to mark from this text; edited text
    // would end up on the pad.
    edt_resultado->setReadOnly(true);
    edt_resultado->setMaxLength(35);
    tl->addWidget(edt_resultado);
    tl->addStretch();
    padButtons()->setMinimumSize(padButtons()->sizeHint());
    // Index 1 puts the tools right after the panel's first item, ahead of whatever followed it.
    if (auto *pl = qobject_cast<QHBoxLayout *>(PanelContem->layout()))
        pl->insertWidget(1, tools, 0, Qt::AlignTop);

    // The quadrants, on their page.
    auto *ql = new QGridLayout(TabSheet17);
    // Decides what a quadrant button does: ticked, the numbers go to the pool; unticked, they are
    // freed.
    CheckBox24 = new Controls::CheckBox(QStringLiteral("CheckBox24"), TabSheet17);
    CheckBox24->setObjectName(QStringLiteral("CheckBox24"));
    ql->addWidget(CheckBox24, 0, 0, 1, 2);
    // The buttons lie as the quadrants do on the pad: 1 and 2 share grid row 1, 3 and 4 share row
    // 2, with odd ones on the left. For q = 3 the place is row 2, column 0.
    for (int q = 1; q <= 4; ++q) {
        auto *b = new Controls::SpeedButton(QStringLiteral("Quadrante %1").arg(q), TabSheet17);
        b->setObjectName(QStringLiteral("SPB_Q%1").arg(q));
        b->onClick = [this, q] { QuadrantClick(q); };
        quadrants[size_t(q - 1)] = b;
        ql->addWidget(b, 1 + (q - 1) / 2, (q - 1) % 2);
    }
    // The empty row below the buttons takes the spare height, which keeps them together at the
    // top.
    ql->setRowStretch(3, 1);

    // Mode tools follow the filling mode; the core's handlers run first. "Desmarcar Todas"
    // follows the manual and draw radios only: the fixed-first radio leaves it as it was.
    for (Controls::RadioButton *r : {rdoMontagemManual, rdoSortearDezenas, rdoEscolherFixas}) {
        // Copied before the handler is replaced and captured by value, so each radio keeps its own
        // original handler.
        Controls::Handler base = r->onClick;
        const bool fixedFirst = r == rdoEscolherFixas;
        r->onClick = [this, base, fixedFirst](QObject *sender) {
            base(sender);
            if (!fixedFirst)
                sb_desmarcar->setVisible(rdoMontagemManual->isChecked());
            // Asked after the base handler has run, so the answer is that of the newly chosen mode
            // and not of the one just left.
            btnMarcarRestantes->setVisible(isFixedFirstMode());
        };
    }
}

// The contests as the window's query reads them: contest -> its balls.
void TFTrevanorcomposto_msena::loadContests()
{
    // Reads all contests into m_contests and lists their numbers in the combo box. A database
    // error is reported in a message and the window opens all the same, with no contests to choose
    // from.
    ComboBox5->clear();
    try {
        RowSet table(QStringLiteral("ADOTable1"), [] { return Groups::DataModuleConnection(); },
                     QStringLiteral("SELECT * FROM MEGASENA ORDER BY Concurso "));
        table.open();
        const QStringList fields = table.fieldNames();
        // Column names are compared without regard to case, and a missing column gives -1. That
        // value is tolerated below: QList::value() returns an empty variant for an index out of
        // range instead of failing.
        const auto column = [&fields](const QString &name) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        const int key = column(QStringLiteral("CONCURSO"));
        std::vector<int> balls;
        for (int b = 1; b <= 6; ++b)
            balls.push_back(column(QStringLiteral("BOLA%1").arg(b)));
        QStringList items;
        for (int r = 0; r < table.recordCount(); ++r) {
            const QVariantList row = table.row(r);
            const int contest = row.value(key).toInt();
            QList<int> numbers;
            for (int c : balls) {
                const QVariant v = row.value(c);
                // Takes only balls that exist, are not null and lie within 1 to 60. A contest can
                // therefore be stored with fewer than six numbers, and code that uses m_contests
                // must not count on six.
                if (c >= 0 && !v.isNull() && v.toInt() >= 1 && v.toInt() <= 60)
                    numbers << v.toInt();   // a damaged ball is left out
            }
            // Keyed by contest number, so if a number occurs twice the later row replaces the
            // earlier one.
            m_contests.insert(contest, numbers);
            items << QString::number(contest);
        }
        // The list is filled in one go after the last row, so an error raised while reading leaves
        // the combo box empty, not half filled.
        ComboBox5->addItems(items);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    // Filling an empty combo box makes its first item current; resetting the index lets the window
    // open with no contest chosen.
    ComboBox5->setCurrentIndex(-1);
}

void TFTrevanorcomposto_msena::btnMarcarRestantesClick()
{
    Groups::MarkRemaining(pad());
    syncGrids();
}

// Mirrors the pad in two halves, even and odd, which together cover every number. The cells are
// emptied first because their contents describe the marks as they were before the flip, and the
// count is written last, from the final states.
void TFTrevanorcomposto_msena::btn_espelhoClick()
{
    if (isBuilding())
        return;
    Groups::CombinerPad &p = pad();
    p.grids().clearCells();
    p.setCountText(QString());
    // Both halves: fixed numbers stay red, now in no cell.
    Groups::MirrorParity(p, Groups::Parity::Even);
    Groups::MirrorParity(p, Groups::Parity::Odd);
    p.setCountText(Groups::CombinerPad::countText(p.MarkedNumberCount()));
    syncGrids();
}

// Marks or frees a whole pad line. Index 2 is the third column and gives 3, 13, 23, 33, 43, 53;
// index 12 is the third row and gives 21 to 30.
void TFTrevanorcomposto_msena::LineBoxClick(int index)
{
    const bool on = lineBoxes[size_t(index)]->isChecked();
    QList<int> numbers;
    if (index < 10)
        for (int r = 0; r < 6; ++r)
            numbers << index + 1 + 10 * r;
    else
        for (int c = 1; c <= 10; ++c)
            numbers << 10 * (index - 10) + c;
    // The states are set without looking at crossing lines: with column 3 and row 1 both ticked,
    // unticking the column also frees number 3, although the row's box stays ticked.
    for (int n : numbers)
        pad().SetNumberState(n, on ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free);
    syncGrids();
}

// Each quadrant is three rows by five columns, fifteen numbers. Quadrant 4 starts at row 3, column
// 6, and so covers 36 to 40, 46 to 50 and 56 to 60.
void TFTrevanorcomposto_msena::QuadrantClick(int quadrant)
{
    const int firstRow = quadrant <= 2 ? 0 : 3;
    const int firstColumn = quadrant % 2 == 1 ? 1 : 6;
    const int mode = CheckBox24->isChecked() ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free;
    for (int r = firstRow; r < firstRow + 3; ++r)
        for (int c = firstColumn; c < firstColumn + 5; ++c)
            pad().SetNumberState(10 * r + c, mode);
    syncGrids();
}

// Draws the requested quantity from the numbers still free. Every check comes before the first
// change, so a refused request leaves the pad as it was.
void TFTrevanorcomposto_msena::btnSortearPedrasClick()
{
    Random::OneReseedScope once;
    Groups::CombinerPad &p = pad();
    QList<int> free;
    for (int n = 1; n <= p.NumberCount(); ++n)
        if (p.state(n) == nsFree)
            free << n;
    const qint64 freeCount = free.size();
    // Total cells to fill: the fixed ones plus numbers per group times groups. The values are
    // widened before multiplying so that large counts cannot overflow an int.
    const qint64 cells = qint64(spinFixas->value()) + qint64(spinNrPedras->value()) * spinNrGrupos->value();
    // In pool mode the free numbers are the only limit. Otherwise the limit is the cells not yet
    // covered: 2 fixed and 5 groups of 4 make 22 cells, and with 10 numbers already marked 12 are
    // missing.
    const qint64 missing = isPoolMode() ? freeCount : cells - (p.NumberCount() - freeCount);
    const int q = spinQteSortPedras->value();
    // Tested before the missing cells, so when both limits are exceeded the user reads the message
    // about too few free numbers.
    if (freeCount < q) {
        Dialogs::messageBox(QString::fromUtf8("Nr de pedras disponíveis é insuficiente para sortear a quantidade solicitada."),
                            Groups::AttentionCaption());
        return;
    }
    if (missing < q) {
        Dialogs::messageBox(QStringLiteral("Nr de pedras que faltam é menor que a quantidade solicitada"), Groups::AttentionCaption());
        return;
    }
    // Leaves before the urn is made, which matters when no number is free and its range would run
    // from 1 to 0.
    if (q == 0)
        return;
    // The urn deals in positions in the free list, not in pad numbers. Positions start at 1, hence
    // the subtraction when indexing below.
    TSorteio urn(1, qint32(freeCount));
    const int mode = isPoolMode() ? Groups::CombinerPad::Pool : Groups::CombinerPad::Place;
    // The list is a snapshot and is not shortened while numbers are placed; removing entries would
    // shift the positions the urn still has to give.
    for (int i = 0; i < q; ++i)
        p.SetNumberState(free.at(urn.DrawNumber() - 1), mode);
    syncGrids();
}

// The pad is emptied before the dialog opens, so cancelling leaves it empty instead of restoring
// the earlier marks.
void TFTrevanorcomposto_msena::spb_anterioresClick()
{
    for (int n = 1; n <= pad().NumberCount(); ++n)
        pad().SetNumberState(n, Groups::CombinerPad::Free);
    syncGrids();
    // The grids are brought in line before this point, so they show the emptied pad while the
    // dialog is open and after a refusal.
    if (!FAnteriores || !FAnteriores->ChooseFromPreviousDraws(gameItem()))
        return;
    for (int n = 1; n <= pad().NumberCount(); ++n)
        if (FAnteriores->IsNumberMarked(n))
            pad().SetNumberState(n, Groups::CombinerPad::Pool);
    syncGrids();
}

// Looks the contest up and shows its numbers, but marks nothing; the return value tells the caller
// whether ComboBox5Select() may follow. The old result is cleared first, so a failed search leaves
// no earlier numbers behind.
bool TFTrevanorcomposto_msena::ComboBox5Click(const QString &contestText)
{
    edt_resultado->clear();
    bool ok = false;
    // Text that is not a whole number clears ok and ends in the same message as an unknown
    // contest.
    const int contest = contestText.trimmed().toInt(&ok);
    if (!ok || !m_contests.contains(contest)) {
        Dialogs::showMessage(QString::fromUtf8("O concurso ") + contestText +
                             QString::fromUtf8(" não foi encontrado no banco de dados"));
        return false;
    }
    // value() returns a copy, so sorting it for display leaves the stored order unchanged.
    QList<int> numbers = m_contests.value(contest);
    std::sort(numbers.begin(), numbers.end());
    QString text;
    for (int n : numbers)
        text += Groups::numberCaption(n) + QLatin1Char(' ');
    edt_resultado->setText(text);
    return true;
}

// Depends on ComboBox5Click() having filled edt_resultado. Numbers already marked do not survive:
// the whole range is freed before the contest's own are put in the pool.
void TFTrevanorcomposto_msena::ComboBox5Select()
{
    // Goes up to 100, the number of pad buttons, and not just to the 60 the game shows.
    for (int n = 1; n <= 100; ++n)
        pad().SetNumberState(n, Groups::CombinerPad::Free);
    for (const QString &piece : SplitText(edt_resultado->text()))
        pad().SetNumberState(piece.toInt(), Groups::CombinerPad::Pool);
    syncGrids();
}

QStringList TFTrevanorcomposto_msena::SplitText(const QString &text)
{
    // Runs of white space count as one separator and empty pieces are dropped, so the space that
    // ComboBox5Click() leaves after the last number adds no extra piece, and an empty text gives
    // an empty list.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// ------------------------------------------------------------------ routines of the window

void TFTrevanorcomposto_msena::ResetCombiner()
{
    // Clears the pad and box 1 with its label; the games in the other boxes are kept.
    ClearNumberPad();
    box(1).clear();
    boxLabel(1)->clear();
}

// The core's handler runs first; box 1 is then emptied here, because it may still hold games made
// before the selection.
void TFTrevanorcomposto_msena::rdoSelecionaLoteriaClick()
{
    CompositeCombiner::rdoSelecionaLoteriaClick();
    box(1).clear();
    boxLabel(1)->clear();
}

// Refused while games are being built, since it empties a box and the pad. Besides what
// ResetCombiner() clears, it empties the matrix list, if that list exists.
void TFTrevanorcomposto_msena::btnLimparClick()
{
    if (isBuilding())
        return;
    ResetCombiner();
    if (names().has(QStringLiteral("Listbox_matrizes")))
        if (auto *list = qobject_cast<BetListView *>(names().widget(QStringLiteral("Listbox_matrizes"))))
            list->betList()->clear();
}

// Called through onBuildCompleted after each build. Each name is tested before it is used, so a
// filter control that is absent is passed over.
void TFTrevanorcomposto_msena::ResetFilterControls()
{
    // The filter page's controls may not exist (yet): only those present are reset.
    for (const char *name : {"chkRetirarPares", "chkRetirarImpares", "chkRetirarAleatorio"})
        if (names().has(QLatin1String(name)))
            names().control<QCheckBox>(QLatin1String(name))->setChecked(false);
    for (const char *name : {"spinRetirarAbaixo", "spinRetirarAcima", "spinAbaixode", "spinAcimade"})
        if (names().has(QLatin1String(name)))
            names().control<Controls::SpinEdit>(QLatin1String(name))->setMinValue(0);
}

// Combines two conditions. Kind 0 accepts any number, 1 odd ones, 2 even ones, and other kinds
// accept nothing; a negative direction demands less than below, a positive one more than above,
// and 0 sets no bound.
bool TFTrevanorcomposto_msena::FilterNumberTest(const QString &number, int kind, int direction, int below, int above)
{
    // Text that is not a number becomes 0 and is then treated as even.
    const int n = number.trimmed().toInt();
    bool passes = kind == 0 || (kind == 1 && n % 2 != 0) || (kind == 2 && n % 2 == 0);
    // Both bounds are strict: with below at 10 and direction -1, 9 passes and 10 does not.
    if (passes && direction < 0)
        passes = n < below;
    else if (passes && direction > 0)
        passes = n > above;
    return passes;
}

// Takes the bounds from the filter page and leaves the decision to the static form. A missing spin
// counts as 0, so with direction 1 every positive number is above it and with direction -1 none is
// below it.
bool TFTrevanorcomposto_msena::FilterNumberTest(const QString &number, int kind, int direction) const
{
    auto bound = [this](const char *name) {
        // names() cannot be called on a const object; the cast serves reading only, and nothing is
        // changed through it.
        auto &n = const_cast<TFTrevanorcomposto_msena *>(this)->names();
        return n.has(QLatin1String(name)) ? n.control<Controls::SpinEdit>(QLatin1String(name))->value() : 0;
    };
    return FilterNumberTest(number, kind, direction, bound("spinAbaixode"), bound("spinAcimade"));
}

// ------------------------------------------------------------------ hover help

namespace {
// Tips set on these but never shown.
const char *const silentTips[] = {"ListBoxJogos4", "ListBoxJogos5", "ListBoxJogos6", "ListBoxJogos7",
                                  "ListBoxJogos8", "ListBoxJogos9", "ListBoxJogos10", "Label7",
                                  "Label12",       "Label13",       "btnSalvarJogos4"};
} // namespace

// Creates the small help picture and puts ajudaClick() in place of the core's handler. The picture
// belongs to no layout; its place and size are fixed here by hand.
void TFTrevanorcomposto_msena::buildHelp()
{
    Image3 = new QLabel(PanelContem);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16).scaled(9, 16));
    Image3->setFixedSize(9, 16);
    Image3->move(0, 0);
    Image3->setCursor(Qt::WhatsThisCursor);
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);   // the core's message, once per entry
    Image3->hide();
    ajuda->onClick = [this] { ajudaClick(); };
}

// The core's part runs first, since the picture then follows the state of the button. Raising it
// is needed because it lies at the panel's corner, where sibling widgets could cover it.
void TFTrevanorcomposto_msena::ajudaClick()
{
    CompositeCombiner::ajudaClick();
    Image3->setVisible(ajuda->isChecked());
    Image3->raise();
}

bool TFTrevanorcomposto_msena::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // Reporting the event as handled keeps the tip from appearing, while its text stays set on
        // the control. The property is given in showEvent(); a widget without it yields false and
        // shows its tip normally.
        if (e->type() == QEvent::ToolTip && watched->property("silentTip").toBool())
            return true;
        // Entering box 1 sorts its lines and entering box 11 refreshes its count. The event is not
        // consumed: it goes on to the core's filter below, so focus behaves as usual.
        if (e->type() == QEvent::FocusIn) {
            if (watched == boxView(1))
                SortGameLines(1);
            else if (watched == boxView(11))
                GameCountText(11);
        }
        return CompositeCombiner::eventFilter(watched, e);
    });
}


// Searches the first tab control, then the second, and gives nullptr for an unknown name.
// applySwitch() uses that result to tell pages from ordinary controls.
QWidget *TFTrevanorcomposto_msena::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

// Applies the state of one switch to a list of names that may mix pages and controls. Names that
// match nothing are skipped, so a list can mention a control that does not exist.
void TFTrevanorcomposto_msena::applySwitch(Controls::CheckBox *box, const std::vector<const char *> &shown,
                                           const std::vector<const char *> &hiddenOnly)
{
    const bool on = box->isChecked();
    for (const char *name : shown) {
        // Pages are tried first because showing or hiding one means changing its tab, not the
        // widget. The page may be in either tab control, and indexOf() gives -1 for the one that
        // lacks it.
        if (QWidget *w = page(QLatin1String(name))) {
            for (QTabWidget *tabs : {PageControl1, PageControl2})
                if (const int index = tabs->indexOf(w); index >= 0)
                    tabs->setTabVisible(index, on);
        } else if (names().has(QLatin1String(name))) {
            names().widget(QLatin1String(name))->setVisible(on);   // a control of a later page, once it exists
        }
    }
    // Works in one direction: the names in hiddenOnly are hidden while the switch is off and left
    // as they are while it is on.
    if (!on)
        for (const char *name : hiddenOnly)
            if (names().has(QLatin1String(name)))
                names().widget(QLatin1String(name))->hide();
}

void TFTrevanorcomposto_msena::CheckBox23Click() { applySwitch(CheckBox23, switch23Shown, {}); }
void TFTrevanorcomposto_msena::CheckBox2Click() { applySwitch(CheckBox2, switch2Shown, switch2Hidden); }

// The two switches share no names, so neither call can undo what the other has done. A name added
// to both lists would make the second call decide.
void TFTrevanorcomposto_msena::ApplySwitches()
{
    CheckBox23Click();
    CheckBox2Click();
}

// Runs each time the window is shown, so a page or control of the switch lists made since the last
// time is brought into line then.
void TFTrevanorcomposto_msena::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        for (const char *name : silentTips)
            if (names().has(QLatin1String(name))) {
                QWidget *w = names().widget(QLatin1String(name));
                w->setProperty("silentTip", true);
                // Repeating this on later shows has no added effect, because Qt keeps a given
                // filter object only once per widget.
                w->installEventFilter(this);
            }
        // The switches are ticked at design only: the player never sees those pages.
        // Controls under a switch made since take its state (hidden).
        CheckBox23->setChecked(false);
        CheckBox2->setChecked(false);
        // Called directly so that the result does not depend on whether unticking from code
        // triggers the click handlers. It precedes the core's show handling, which therefore meets
        // the pages already hidden.
        ApplySwitches();
        CompositeCombiner::showEvent(e);
    });
}

// Nothing refers to this object by name, yet it has to stay: its constructor runs at program start
// and ties the class to the tool windows.
static const ToolWindowClass<TFTrevanorcomposto_msena> registerTFTrevanorcomposto_msena;
