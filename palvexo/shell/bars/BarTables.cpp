// The main window's toolbars, menu items and side panels, one table each, and the
// code that puts them into the window's frame.
#include "BarTables.h"
#include "DeliveredLook.h"
#include "GuardedApplication.h"
#include "HoverTips.h"
#include "CheckingButtons.h"
#include "Controls.h"
#include "InfoWindows.h"
#include "TFrm_texto.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QToolBar>

namespace GameBars {
namespace {

using G = GameCode;
using Action = std::function<void()>;

// ---- Notation of the tables ------------------------------------------------------

Bars S(Bars b) { return b.withStrip(); }
// These short names keep each table row readable on one line. S() wraps a value to add the strip:
// withStrip() changes a copy, so S(full()) is T t P p plus the strip, and plain full() stays
// without it.
Bars full() { return Bars::full(); }
Bars panel() { return Bars::panel(); }
Bars bar() { return Bars::bar(); }
Bars onlyPanel() { return Bars::onlyPanel(); }
// The game's toolbar shown and only the named toolbars hidden.
Bars toolbarHiding(QList<G> others)
{
    // hideOtherToolbars stays false here. Were it set, all four other toolbars would be hidden and
    // the list would no longer decide anything. The side panel fields also keep their false
    // defaults, so a panel already on screen is not asked to change.
    Bars b;
    b.showToolbar = true;
    b.hideToolbars = std::move(others);
    return b;
}

// Turns one table row into an Opener; nothing is opened or switched yet. The arguments follow the
// order of the work: bars, windows to release, draws to reload, class to open. For example
// op(G::Quina, none, {}, none, "Tfrm_result_manual_quina") carries just a game and a window class.
Opener op(G game, std::optional<Bars> bars, QStringList released, std::optional<G> draws, const char *opens,
          bool closeConnection = false)
{
    Opener o;
    o.game = game;
    o.bars = std::move(bars);
    o.released = std::move(released);
    o.draws = draws;
    o.closeConnection = closeConnection;
    // The "<<" rows pass nullptr because they change the bars and open no window; that becomes an
    // empty class name. The text is copied into a QString, so the caller's buffer need not outlive
    // the call.
    o.opens = opens ? QLatin1String(opens) : QString();
    return o;
}
// One word for an absent value in the tables. It converts to either optional of op(), so its
// position decides the meaning: second argument for no bar change, fourth for no draws to reload.
constexpr std::nullopt_t none = std::nullopt;

// Defers the work to the click. The Opener is captured by value because the tables that hold the
// rows are temporaries, gone long before a button or menu item is used.
Action open(Opener o)
{
    return [o] { run(o); };
}

// The results download window, opened through the tool-window registry by its class name:
// the shell stands below the results module and includes none of its headers.
constexpr const char *ResultsWindowClass = "TFrm_resultados";

// The results download set up for a game from a toolbar: only while no tool window is open.
Action download(G game)
{
    // The guard runs before the window is touched, so a refusal leaves everything as it was. The
    // bars are not switched here, unlike in downloadFromMenu(): the click comes from the toolbar
    // of that same game.
    return [game] {
        if (!RequireNoToolWindows())
            return;
        // The lookup goes by class name and gives nullptr while the class is not registered; the
        // click then ends here without any setup.
        if (QWidget *w = OpenToolWindow(QLatin1String(ResultsWindowClass))) {
            CarryAcross carry;
            // The setup method is found by its text name at run time, as its header is not
            // included here. Renaming it or changing its parameter type in the window class still
            // compiles, but the call would no longer reach it. The argument type in Q_ARG has to
            // match the declared one by name.
            QMetaObject::invokeMethod(w, "setUpFromToolbar", Q_ARG(GameCode, game));
            carry.rethrow();
        }
    };
}

// The same window from the menu: any time, "Segundo" checked. A game chosen earlier
// in the same window has its radio pair hidden, so only the chosen game's pair shows.
Action downloadFromMenu(G game)
{
    // No RequireNoToolWindows() here: the item works while other tool windows are open. Since the
    // results window may already be live and set up for another game, its radio buttons are
    // adjusted on each call.
    return [game] {
        // toolbar() covers T and t: this game's toolbar shown, the other four hidden. The side
        // panels are left alone. The switch comes first, so it takes place even when the window
        // class is not registered and the function returns below.
        SwitchGameBars(game, Bars::toolbar());
        QWidget *w = OpenToolWindow(QLatin1String(ResultsWindowClass));
        if (!w)
            return;
        // Pairs each game with the object names of its two radio buttons in the results window.
        // The names are the link to that window: a radio renamed there is no longer found by the
        // loop below and stays as it is.
        const std::pair<G, std::pair<const char *, const char *>> pairs[] = {
            {G::Lotofacil, {"RBT3", "RBT2"}}, {G::Quina, {"RBTQ3", "RBTQ2"}},
            {G::MegaSena, {"RBTMS3", "RBTMS2"}}, {G::DuplaSena, {"RBTDS3", "RBTDS2"}},
            {G::Lotomania, {"RBTMANIA3", "RBTMANIA2"}}};
        // For Quina the loop hides the eight radios of the other four games and passes over RBTQ3
        // and RBTQ2. It does not show the chosen pair itself. A name that findChild() does not
        // find is skipped.
        for (const auto &[g, radios] : pairs)
            if (g != game)
                for (const char *name : {radios.first, radios.second})
                    if (QWidget *radio = w->findChild<QWidget *>(QLatin1String(name)))
                        radio->hide();
        CarryAcross carry;
        // Called after the other games' radios are hidden, again by method name for want of the
        // window's header. The game travels as an argument, so one method serves the five menu
        // items.
        QMetaObject::invokeMethod(w, "setUpFromMenu", Q_ARG(GameCode, game));
        carry.rethrow();
    };
}

// ---- Toolbars ----------------------------------------------------------------------

struct ToolButton {
    // The button's object name, used three times over: as the widget's name, as the key of its
    // hover tip, and as the key under which the menus fetch its action. Renaming a row means
    // changing toolbarTips() and the lookups in fileSubmenus() as well.
    const char *name;
    const char *glyph;   // the letters painted on the button
    // What a click runs. A copy also goes into the handler table, so a menu item can do exactly
    // what the button does.
    Action action;
    // Side of the square button in pixels. The icon is drawn 7 pixels smaller: 28 for the usual
    // 35, and 25 for the rows that give 32.
    int size = 35;
};

// One game's toolbar as data. buildToolbars() fills the existing QToolBar of that game from it, in
// the order of the rows, then adds the information button if there is one, and the game's name
// last.
struct Toolbar {
    // Selects the window's toolbar that receives the buttons; its integer value also ends the
    // object name of the label.
    G game;
    const char *label;          // the game's name right of the buttons
    const char *infoButton;     // "Informações da"; null on the Lotofácil toolbar
    // The order of the rows is the order of the buttons from the start of the bar.
    std::vector<ToolButton> buttons;
};

// Builds the whole table afresh on each call, because the rows hold actions bound to the given
// window. To read a row, take "spb_novo_quina": it asks for the strip and the full bar switch,
// releases three combiner windows of other games, reloads Quina's draws and opens Tfrm_quina. Rows
// without op() run a function of their own, such as the checking buttons, the download, the
// settings and the exit.
std::vector<Toolbar> toolbars(TFrm_texto *w)
{
    // The exit and settings actions are shared by the five toolbars. They keep the bare window
    // pointer, so the window has to outlive any click on its buttons.
    const Action exit = [w] { w->BTNSairClick(); };
    const Action settings = [w] { w->configuracoesClick(); };
    // The combiner windows of the other games, released before Quina's own is opened.
    // ReleaseOtherGameWindows() destroys them without their close handling, so the user gets no
    // prompt from them.
    const QStringList fullOthersQN{"Tfrm_duplasena", "Tfrm_megasena", "Tfrm_lotofacil"};
    // The rows of one kind differ between games on purpose of the data, not of the code: bars,
    // released windows and reloads are set per row. A change to one game's button therefore does
    // not carry over to the same button of another game.
    return {
        {G::Lotofacil, "Lotofácil", nullptr, {
            {"spb_aleatorios", "ALE", open(op(G::Lotofacil, S(panel()), {}, none, "TFrm_gerarcartoeslotofacil"))},
            {"spb_novo", "AC", open(op(G::Lotofacil, S(bar()), {}, none, "Tfrm_lotofacil"))},
            {"spb_conferencia", "CF", spb_conferenciaClick},
            {"spb_preview", "IMP", open(op(G::Lotofacil, S(bar()),
                {"Tfrm_Preview_dplsena", "Tfrm_escolhapreview_quina", "Tfrm_Preview_msena", "Tfrm_Preview_lotomania"},
                none, "Tfrm_escolhapreview_independencia"))},
            {"spb_estatistica", "PRB", open(op(G::Lotofacil, S(bar()), {}, G::Lotofacil, "Tfrm_estatisticas"))},
            {"spb_resultado", "RES", open(op(G::Lotofacil, S(bar()), {}, G::Lotofacil, "TfrmResultadosGanhadoresLotofacil"))},
            {"spb_resultamostragem", "AMO", open(op(G::Lotofacil, S(bar()), {}, G::Lotofacil, "Tfrm_resultamostragem"))},
            {"spb_grupos", "GRP", open(op(G::Lotofacil, none, {}, G::Lotofacil, "Tfrm_escolhadegrupos"))},
            {"spb_pedra", "P1", open(op(G::Lotofacil, S(bar()), {}, G::Lotofacil, "TfrmLotofacilEstatisticas"))},
            {"spb_duque", "P2", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPDLotom"))},
            {"spb_terno", "P3", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPTLotom"))},
            {"spb_quadra", "P4", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPQLotom"))},
            {"spb_quina", "P5", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPQuinaLotofacil"))},
            {"spb_sena", "P6", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPSenaLotofacil"))},
            {"spb_Oitavo", "P8", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPOitavo"))},
            {"spb_nono", "P9", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPNono"))},
            {"spb_doze", "P12", open(op(G::Lotofacil, S(bar()), {}, none, "TfrmEstatPDoze"))},
            {"spb_atualizar", "ATU", download(G::Lotofacil)},
            {"spb_atualizmanual", "MAN", open(op(G::Lotofacil, none, {}, none, "Tfrm_result_manual"))},
            {"spb_configurar", "CFG", settings},
            {"BTNSair", "X", exit},
            {"spb_link", "LNK", open(op(G::Lotofacil, none, {}, G::Lotofacil, "Tfrm_link"))},
            {"spb_complemento_lotofacil", "CMP", open(op(G::Lotofacil, S(bar()), {}, none, "Tfrm_combinacao_lotofacil"))},
            {"spb_coolbar_lotofacil", "<<", open(op(G::Lotofacil, S(onlyPanel()), {}, none, nullptr)), 32},
        }},
        {G::Quina, "Quina", "SpeedButton3", {
            {"spb_aleatorios_quina", "ALE", open(op(G::Quina, S(panel()), {}, none, "TFrm_gerarcartoesquina"))},
            {"spb_novo_quina", "AC", open(op(G::Quina, S(full()), fullOthersQN, G::Quina, "Tfrm_quina"))},
            {"spb_conferencia_quina", "CF", spb_conferencia_quinaClick},
            {"spb_preview_quina", "IMP", open(op(G::Quina, S(full()),
                {"Tfrm_Preview_dplsena", "Tfrm_Preview_msena", "Tfrm_Preview_lotomania", "Tfrm_escolhapreview_independencia"},
                none, "Tfrm_escolhapreview_quina"))},
            {"spb_estatisticas_quina", "PRB", open(op(G::Quina, S(full()),
                {"Tfrm_estatisticas_dplsena", "Tfrm_estatisticas_msena", "Tfrm_estatisticas"}, G::Quina, "Tfrm_estatisticas_quina"))},
            {"spb_resultados_quina", "RES", open(op(G::Quina, S(full()),
                {"TfrmResultadosGanhadoresduplasena", "TfrmResultadosGanhadoresmegasena", "TfrmResultadosGanhadores_lotomania",
                 "TfrmResultadosGanhadoresLotofacil"}, G::Quina, "TfrmResultadosGanhadoresquina"))},
            {"spb_resultamostragem_quina", "AMO", open(op(G::Quina, S(full()),
                {"Tfrm_DSena_amostragem", "Tfrm_MSena", "Tfrm_Lotomania", "Tfrm_resultamostragem"}, G::Quina, "Tfrm_Qquina"))},
            {"spb_grupos_quina", "GRP", open(op(G::Quina, full(),
                {"Tfrm_escolhadegrupos_dplsena", "Tfrm_escolhadegrupos_msena", "Tfrm_escolhadegrupos_lotomania", "Tfrm_escolhadegrupos"},
                G::Quina, "Tfrm_escolhadegrupos_quina"))},
            {"spb_atualizar_quina", "ATU", download(G::Quina)},
            {"spb_atualizmanual_quina", "MAN", open(op(G::Quina, none, {}, none, "Tfrm_result_manual_quina"))},
            {"spb_configurar_software", "CFG", settings},
            {"spb_sair_quina", "X", exit},
            {"spb_complemento_quina", "CMP", open(op(G::Quina, S(bar()), {}, none, "Tfrm_combinacao_quina"))},
            {"spb_link_quina", "LNK", open(op(G::Quina, none, {}, G::Lotofacil, "Tfrm_link"))},
            {"spbcoolbar_quina", "<<", open(op(G::Quina, S(onlyPanel()), {}, none, nullptr))},
        }},
        {G::MegaSena, "Megasena", "spbmega", {
            {"spb_aleatorios_m", "ALE", open(op(G::MegaSena, S(panel()), {}, none, "TFrm_gerarcartoesmegasena"))},
            {"spb_novo_m", "AC", open(op(G::MegaSena, S(full()), {"Tfrm_duplasena", "Tfrm_quina", "Tfrm_lotofacil"}, none, "Tfrm_megasena"))},
            {"spb_conferencia_m", "CF", spb_conferencia_mClick},
            {"spb_preview_m", "IMP", open(op(G::MegaSena, S(full()),
                {"Tfrm_Preview_dplsena", "Tfrm_escolhapreview_quina", "Tfrm_Preview_lotomania", "Tfrm_escolhapreview_independencia"},
                G::MegaSena, "Tfrm_Preview_msena"))},
            {"spb_estatistica_m", "PRB", open(op(G::MegaSena, S(full()),
                {"Tfrm_estatisticas_dplsena", "Tfrm_estatisticas_quina", "Tfrm_estatisticas"}, G::MegaSena, "Tfrm_estatisticas_msena"))},
            {"spb_resultado_m", "RES", open(op(G::MegaSena, S(full()),
                {"TfrmResultadosGanhadoresduplasena", "TfrmResultadosGanhadoresquina", "TfrmResultadosGanhadores_lotomania",
                 "TfrmResultadosGanhadoresLotofacil"}, G::MegaSena, "TfrmResultadosGanhadoresmegasena"))},
            {"spb_resultamostragem_m", "AMO", open(op(G::MegaSena, S(full()),
                {"Tfrm_DSena_amostragem", "Tfrm_Qquina", "Tfrm_Lotomania", "Tfrm_resultamostragem"}, G::MegaSena, "Tfrm_MSena"))},
            {"spb_gerargrupos_m", "GRP", open(op(G::MegaSena, full(),
                {"Tfrm_escolhadegrupos_dplsena", "Tfrm_escolhadegrupos_quina", "Tfrm_escolhadegrupos_lotomania", "Tfrm_escolhadegrupos"},
                G::MegaSena, "Tfrm_escolhadegrupos_msena"))},
            {"spb_pedra_m", "P1", open(op(G::MegaSena, S(bar()), {}, G::MegaSena, "TfrmMegaSenaEstatisticas"))},
            {"spb_atualizar_m", "ATU", download(G::MegaSena)},
            {"spb_atualizmanual_m", "MAN", open(op(G::MegaSena, none, {}, none, "Tfrm_result_manual_msena"))},
            {"spb_configurar_m", "CFG", settings},
            {"BTNSair_m", "X", exit},
            {"spb_link_m", "LNK", open(op(G::MegaSena, none, {}, G::Lotofacil, "Tfrm_link"))},
            {"spb_complemento_m", "CMP", open(op(G::MegaSena, S(bar()), {}, none, "Tfrm_combinacao_megasena"))},
            {"spbcoolbar_mega", "<<", open(op(G::MegaSena, S(onlyPanel()), {}, none, nullptr))},
        }},
        {G::DuplaSena, "DUPLASENA", "SpeedButton1", {
            {"spb_aleatorios_dpsena", "ALE", open(op(G::DuplaSena, S(panel()), {}, none, "TFrm_gerarcartoesduplasena"))},
            {"spb_novo_dplsena", "AC", open(op(G::DuplaSena, S(panel()), {}, none, "Tfrm_duplasena"))},
            {"spb_preview_duplsena", "IMP", open(op(G::DuplaSena, S(panel()),
                {"Tfrm_escolhapreview_quina", "Tfrm_Preview_msena", "Tfrm_Preview_lotomania", "Tfrm_escolhapreview_independencia"},
                none, "Tfrm_Preview_dplsena"))},
            {"spb_conferencia_dplsena", "CF", spb_conferencia_dplsenaClick},
            {"spb_estatistica_dplsena", "PRB", open(op(G::DuplaSena, S(panel()), {}, G::DuplaSena, "Tfrm_estatisticas_dplsena"))},
            {"spb_resultado_dplsena", "RES", open(op(G::DuplaSena, S(panel()), {}, G::DuplaSena, "TfrmResultadosGanhadoresduplasena"))},
            {"spb_resultamostragem_dplsena", "AMO", open(op(G::DuplaSena, S(panel()), {}, G::DuplaSena, "Tfrm_DSena_amostragem"))},
            {"spb_gerargrupos_dplsena", "GRP", open(op(G::DuplaSena, panel(), {}, G::DuplaSena, "Tfrm_escolhadegrupos_dplsena"))},
            {"spb_completar_dplsena", "CMP", open(op(G::DuplaSena, S(panel()), {}, none, "Tfrm_combinacao_duplasena"))},
            {"spb_atualizar_dplsena", "ATU", download(G::DuplaSena)},
            {"spb_atualizmanual_dplsena", "MAN", open(op(G::DuplaSena, none, {}, none, "Tfrm_result_manual_dplsena"))},
            {"spb_configurar_dplsena", "CFG", settings},
            {"spb_sair_dplsena", "X", exit},
            {"spb_link_dplsena", "LNK", open(op(G::DuplaSena, none, {}, none, "Tfrm_link"))},
            {"spbcoolbar_dplsena", "<<", open(op(G::DuplaSena, S(onlyPanel()), {}, none, nullptr)), 32},
        }},
        {G::Lotomania, "Lotomania", "SpeedButton5", {
            {"spb_aleatorios_lotomania", "ALE", open(op(G::Lotomania, S(panel()), {}, none, "TFrm_gerarcartoeslotomania"))},
            {"spb_conferencia_lotomania", "CF", spb_conferencia_lotomaniaClick},
            {"spb_preview_lotomania", "IMP", open(op(G::Lotomania, S(panel()),
                {"Tfrm_Preview_dplsena", "Tfrm_escolhapreview_quina", "Tfrm_Preview_msena", "Tfrm_escolhapreview_independencia"},
                none, "Tfrm_Preview_lotomania"))},
            {"spb_resultados_lotomania", "RES", open(op(G::Lotomania, S(panel()), {}, G::Lotomania, "TfrmResultadosGanhadores_lotomania"))},
            {"spb_resultamostragem_lotomania", "AMO", open(op(G::Lotomania, S(panel()), {}, G::Lotomania, "Tfrm_Lotomania"))},
            {"spb_geragrupos_lotomania", "GRP", open(op(G::Lotomania, panel(), {}, G::Lotomania, "Tfrm_escolhadegrupos_lotomania",
                                                         true))},
            {"spb_complemento_lotomania", "CMP", open(op(G::Lotomania, S(panel()), {}, none, "Tfrm_combinacao_lotomania"))},
            {"spb_pedra_lotomania", "P1", open(op(G::Lotomania, S(panel()), {}, G::Lotomania, "TfrmLotomaniaEstatisticas"))},
            {"spb_atualizar_lotomania", "ATU", download(G::Lotomania)},
            {"spb_atualizmanual_lotomania", "MAN", open(op(G::Lotomania, none, {}, none, "Tfrm_result_manual_lotomania"))},
            {"spb_link_lotomania", "LNK", open(op(G::Lotomania, none, {}, G::Lotomania, "Tfrm_link"))},
            {"spb_configurar_lotomania", "CFG", settings},
            {"spb_sair_lotomania", "X", exit},
            {"spbcoolbar_lotomania", "<<", open(op(G::Lotomania, S(onlyPanel()), {}, none, nullptr))},
        }},
    };
}

// The text tile, for a button whose meaning no icon of the theme carries.
QIcon tile(const char *letters)
{
    // Draws on a 28 by 28 pixmap, the same size as the usual toolbar icon, so a tile can stand in
    // for a theme icon without scaling.
    QPixmap pm(28, 28);
    // A new QPixmap has undefined contents. Without this fill the area outside the rounded corners
    // would show whatever was in memory.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 64, 128));
    p.setBrush(QColor(214, 232, 250));
    p.drawRoundedRect(QRectF(1, 1, 26, 26), 5, 5);
    QFont f = p.font();
    // Three letters need the smaller font to fit the 26 pixel box: "ALE" and "P12" are set at 9
    // pixels, "AC" and "X" at 12.
    f.setPixelSize(qstrlen(letters) > 2 ? 9 : 12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, QLatin1String(letters));
    return QIcon(pm);
}

// An icon with a size written large in its lower right corner, on a light badge.
QIcon sizeGlyph(const QIcon &icon, const QString &size)
{
    // Uses the same canvas size as tile(), so numbered icons line up with the others on the bar.
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon takes the upper left 22 by 22 pixels, which leaves the lower right edge for the
    // badge. The badge is painted afterwards and so covers the part where the two overlap.
    icon.paint(&p, QRect(0, 0, 22, 22), Qt::AlignLeft | Qt::AlignTop);
    QFont f = p.font();
    // One digit gets 13 pixels, two digits 11, which keeps "12" from covering too much of the
    // icon.
    f.setPixelSize(size.size() > 1 ? 11 : 13);
    f.setBold(true);
    p.setFont(f);
    // The badge follows the width of the text, with 2 pixels of air on each side, and is anchored
    // to the right edge. A text 7 pixels wide gives a badge 11 wide that runs from x = 17 to 28;
    // its height is fixed, from y = 13 to 28.
    const int w = QFontMetrics(f).horizontalAdvance(size) + 4;
    const QRectF badge(28 - w, 13, w, 15);
    p.setPen(QColor(0, 64, 128));
    p.setBrush(QColor(255, 240, 160));
    p.drawRoundedRect(badge, 3, 3);
    p.drawText(badge, Qt::AlignCenter, size);
    return QIcon(pm);
}

// The theme's icon for what a toolbar button does, named by its tile's letters.
QIcon glyph(const char *letters)
{
    // Built on the first call and kept for the rest of the run. The keys are the letters used in
    // the toolbar table, so a new kind of button needs an entry here to get an icon of the theme;
    // otherwise it has the tile.
    static const QHash<QString, QStringList> byMeaning{
        {QStringLiteral("ALE"), {QStringLiteral("media-playlist-shuffle")}},            // random cards
        {QStringLiteral("AC"), {QStringLiteral("document-new")}},                       // group combiner
        {QStringLiteral("CF"), {QStringLiteral("emblem-default")}},                     // check the bets
        {QStringLiteral("IMP"), {QStringLiteral("document-print")}},                    // playslip printing
        {QStringLiteral("PRB"), {QStringLiteral("accessories-calculator")}},            // numbers drawn together
        {QStringLiteral("RES"), {QStringLiteral("x-office-spreadsheet")}},              // results and winners
        {QStringLiteral("AMO"), {QStringLiteral("edit-find")}},                         // contest-range grid
        {QStringLiteral("GRP"), {QStringLiteral("network-workgroup")}},                 // groups of numbers
        {QStringLiteral("ATU"), {QStringLiteral("software-update-available")}},         // download results
        {QStringLiteral("MAN"), {QStringLiteral("accessories-text-editor")}},           // typed results
        {QStringLiteral("CFG"), {QStringLiteral("preferences-system")}},                // settings
        {QStringLiteral("X"), {QStringLiteral("application-exit")}},                    // leave
        {QStringLiteral("LNK"), {QStringLiteral("emblem-web")}},                        // other programs
        {QStringLiteral("CMP"), {QStringLiteral("list-add")}},                          // game completer
        {QStringLiteral("<<"), {QStringLiteral("go-previous")}},                        // side panel
    };
    // The partition test below wants a number after the P, not just the letter. "P12" gives 12 and
    // takes the numbered icon; "PRB" gives "RB", which toInt() turns into 0, and so goes on to the
    // table.
    const QString key = QString::fromUtf8(letters);
    // P1, P2 ... P12: statistics per number and per partition size, one theme icon for
    // all, told apart by the size written on it.
    if (key.size() > 1 && key.startsWith(QLatin1Char('P')) && key.mid(1).toInt() > 0)
        return sizeGlyph(Look::themedIcon({QStringLiteral("x-office-presentation")}, tile(letters)), key.mid(1));
    // A key that is not in the table gives an empty list of names, which leaves the painted tile
    // as the one picture on offer.
    return Look::themedIcon(byMeaning.value(key), tile(letters));
}

// The side panel's button of an open window: the theme's icon for that kind of window.
QIcon panelGlyph(const char *opens, int slot)
{
    // Searched from top to bottom for a part of the class name, with upper and lower case told
    // apart, and the first hit wins. "TfrmEstatPDLotom" matches "Estat", while "Tfrm_estatisticas"
    // with its small e matches nothing and gets a numbered tile. An entry placed too early, or a
    // part too short, can take over classes meant for a later entry.
    static const std::pair<const char *, const char *> byClass[] = {
        {"gerarcartoes", "media-playlist-shuffle"}, {"Resultados", "x-office-spreadsheet"},
        {"result_manual", "accessories-text-editor"}, {"amostragem", "edit-find"}, {"Qquina", "edit-find"},
        {"MSena", "edit-find"}, {"Tfrm_Lotomania", "edit-find"}, {"loterias", "emblem-favorite"},
        {"Estat", "x-office-presentation"}, {"espelho", "object-flip-horizontal"}, {"combinacao", "list-add"},
        {"grupo", "network-workgroup"}, {"Grupo", "network-workgroup"},
    };
    // A button without a class gets an empty name here, fails the test in the loop, and ends with
    // its number.
    const QString cls = opens ? QLatin1String(opens) : QString();
    for (const auto &[part, icon] : byClass)
        if (!cls.isEmpty() && cls.contains(QLatin1String(part)))
            return Look::themedIcon({QLatin1String(icon)}, tile(QByteArray::number(slot).constData()));
    // Falls back to the button's place on the panel, counted from 1. Buttons whose class has no
    // entry above can still be told apart this way, by their number and their tooltip.
    return tile(QByteArray::number(slot).constData());
}

// ---- Hover help --------------------------------------------------------------------

Controls::SpeedButton *addToolButton(QToolBar *bar, const ToolButton &row, HoverTips *tips)
{
    // The toolbar is the parent, so the button is freed together with the bar.
    auto *b = new Controls::SpeedButton(bar);
    // The object name is what the tip lookup and the by-name search of the main window work with,
    // so it is set before the button is handed to the tips.
    b->setObjectName(QLatin1String(row.name));
    b->setFixedSize(row.size, row.size);
    b->setIcon(glyph(row.glyph));
    // The 7 pixel difference leaves a margin around the icon, whatever the size given in the row.
    b->setIconSize(QSize(row.size - 7, row.size - 7));
    tips->watch(b);
    // The row belongs to a table that is gone once the toolbars are built. The click handler
    // therefore keeps its own copy of the action and no reference to the row.
    Action a = row.action;
    b->onClick = [a] { a(); };
    bar->addWidget(b);
    return b;
}

// Fills the window's five toolbars and, as it goes, records each row's action under the button's
// name in handlers. The menus are built from that record, so this has to run before buildMenus().
// The information buttons and the game labels are not recorded.
void buildToolbars(TFrm_texto *w, QHash<QString, Action> &handlers)
{
    // Each toolbar button's tip is written while help is on and cleared while off.
    auto *tips = new HoverTips([] { return helpOn(); }, w);
    // The tip text is looked up by the button's object name, which is why the names in the toolbar
    // table and in toolbarTips() have to agree.
    tips->setLookup([](const QString &name) { return toolbarTip(name); });
    tips->setObjectName(QStringLiteral("HoverTips"));
    // The table returned by toolbars() lives until the loop ends and no longer. Anything that is
    // kept from a row has to be copied inside the loop.
    for (const Toolbar &t : toolbars(w)) {
        // The bar already belongs to the window; this code adds to it and does not create it.
        // Building twice for one window would double the buttons.
        QToolBar *bar = w->toolbar(t.game);
        bar->setIconSize(QSize(28, 28));
        for (const ToolButton &row : t.buttons) {
            addToolButton(bar, row, tips);
            // Stores a copy of the same action. A second row with the same name would silently
            // replace the first, so button names must be unique across the five toolbars.
            handlers.insert(QLatin1String(row.name), row.action);
        }
        // Null on the Lotofácil row, which skips the button there. On the other bars it stands
        // directly before the label, so the two read as one phrase, such as "Informações da
        // Quina".
        if (t.infoButton) {
            auto *info = new Controls::SpeedButton(QStringLiteral("Informações da"), bar);
            info->setObjectName(QLatin1String(t.infoButton));
            info->setFixedSize(105, 35);
            // The same page is opened whichever game's bar the button is on; the game is not
            // passed along.
            info->onClick = [] { openResultsPage(); };
            bar->addWidget(info);
        }
        // The label text goes through fromUtf8() because "Lotofácil" has an accent that a Latin-1
        // reading of the source bytes would garble. Object names are plain ASCII and can use
        // QLatin1String.
        auto *label = new QLabel(QString::fromUtf8(t.label), bar);
        // The enum value makes the name unique per bar: a game whose value is 1 gets "lbl_jogo_1".
        // Reordering the GameCode enum would change these names.
        label->setObjectName(QStringLiteral("lbl_jogo_%1").arg(int(t.game)));
        QFont f(QStringLiteral("Verdana"));
        f.setPointSize(14);
        f.setBold(true);
        label->setFont(f);
        bar->addWidget(label);
    }
}

// ---- Main menu ---------------------------------------------------------------------

struct MenuItem {
    // Becomes the object name of the QAction, by which the item can be found; it is not shown to
    // the user.
    const char *name;
    // The visible text, in UTF-8. The spelling may differ between submenus for the same game,
    // since each item brings its own.
    const char *caption;
    Action action;   // empty: nothing happens
};

// A titled group of items. fillSubmenu() turns it into a QMenu and copies what it needs, so a
// Submenu can be a temporary.
struct Submenu {
    const char *name;
    const char *caption;
    std::vector<MenuItem> items;
};

// The position of each game in the class lists given to family(): 0 is Lotofácil, 4 is Lotomania.
// Changing this order means reordering those lists too, or items would switch to one game and open
// the window of another.
const G Order[] = {G::Lotofacil, G::Quina, G::MegaSena, G::DuplaSena, G::Lotomania};

// An item of a feature family: full switch to its game, the family's windows of the
// other games released, the game's window opened.
Opener family(const QStringList &classes, int index, bool reload)
{
    // The index selects both the game and the class, so it must be within the list given. The
    // lists with four classes have no entry for Lotomania and take 0 to 3.
    const G game = Order[index];
    // Works on a copy, from which the game's own class is removed. For index 1 of the card
    // generators this leaves the Lotofácil, Megasena, Duplasena and Lotomania windows to be
    // released, while a live Quina window is kept and brought to the front.
    QStringList others = classes;
    others.removeAt(index);
    // With reload the game's own draws are requested again; without it no draws are touched. The
    // Latin-1 bytes are a temporary that lasts until op() returns, which is enough because op()
    // copies the text.
    return op(game, full(), others, reload ? std::optional<G>(game) : none, classes.at(index).toLatin1().constData());
}

// Describes the submenus of the file menu. Some items are built here with family(); others take
// the action of a toolbar button from h, so that menu and button behave alike. For a name missing
// from h, value() returns an empty action and the item does nothing, hence the need to build the
// toolbars first.
std::vector<Submenu> fileSubmenus(const QHash<QString, Action> &h)
{
    // This list and the ones after it follow the order of Order, one class per game. A class left
    // out in the middle would shift the games behind it.
    const QStringList cards{"TFrm_gerarcartoeslotofacil", "TFrm_gerarcartoesquina", "TFrm_gerarcartoesmegasena",
                            "TFrm_gerarcartoesduplasena", "TFrm_gerarcartoeslotomania"};
    // Four classes and no Lotomania, so index 4 must not be used with this list.
    const QStringList combos{"Tfrm_lotofacil", "Tfrm_quina", "Tfrm_megasena", "Tfrm_duplasena"};
    const QStringList prints{"Tfrm_escolhapreview_independencia", "Tfrm_escolhapreview_quina", "Tfrm_Preview_msena",
                             "Tfrm_Preview_dplsena", "Tfrm_Preview_lotomania"};
    const QStringList grids{"Tfrm_resultamostragem", "Tfrm_Qquina", "Tfrm_MSena", "Tfrm_DSena_amostragem", "Tfrm_Lotomania"};
    const QStringList viewers{"TfrmResultadosGanhadoresLotofacil", "TfrmResultadosGanhadoresquina",
                              "TfrmResultadosGanhadoresmegasena", "TfrmResultadosGanhadoresduplasena",
                              "TfrmResultadosGanhadores_lotomania"};
    // Also without Lotomania; the submenu built from it ends with Duplasena.
    const QStringList finders{"Tfrm_estatisticas", "Tfrm_estatisticas_quina", "Tfrm_estatisticas_msena", "Tfrm_estatisticas_dplsena"};
    const QStringList choosers{"Tfrm_escolhadegrupos", "Tfrm_escolhadegrupos_quina", "Tfrm_escolhadegrupos_msena",
                               "Tfrm_escolhadegrupos_dplsena", "Tfrm_escolhadegrupos_lotomania"};

    // Lotofácil's grid item releases its own grid too, so it always opens a new one.
    Opener newGrid = family(grids, 0, true);
    // Releasing clears the class's reference at once, although the old window is destroyed only
    // after the current event. Opening then finds no live window and creates another. Without this
    // entry the existing grid would just be brought to the front.
    newGrid.released.append(QStringLiteral("Tfrm_resultamostragem"));

    // Makes a menu item that does what the toolbar's checking button does and then switches the
    // bars. The reference to h is used while this function runs; the action that is returned holds
    // a copy of the handler, because the table is a local of install() and is gone by the time of
    // the click.
    auto checking = [&h](const char *button, G game) -> Action {
        const Action click = h.value(QLatin1String(button));
        return [click, game] {
            // Calling an empty std::function throws std::bad_function_call, so a missing handler
            // is passed over and just the bars are switched.
            if (click)
                click();
            // Comes after the click, so whatever the handler did to the bars, the game's toolbar
            // and side panel are shown at the end and those of the other four games hidden. If the
            // handler throws, the switch is not reached.
            SwitchGameBars(game, Bars::full());
        };
    };

    return {
        {"N3", "Combinação por números aleatorios", {
            {"Lotofcil1", "Lotofácil", open(family(cards, 0, false))},
            {"Quina1", "Quina", open(family(cards, 1, false))},
            {"Megasena2", "Megasena", open(family(cards, 2, false))},
            {"duplasena3", "Duplasena", open(family(cards, 3, false))},
            {"Lotomania2", "Lotomania", open(family(cards, 4, false))},
        }},
        {"AnliseCombinatria1", "Análise Combinatória", {
            {"Lotofcil2", "Lotofácil", open(family(combos, 0, false))},
            {"Quina2", "Quina", h.value("spb_novo_quina")},
            {"Megasena3", "Megasena", h.value("spb_novo_m")},
            {"duplasena4", "duplasena", open(family(combos, 3, false))},
        }},
        {"ImpressodeJogos1", "Impressão de Jogos", {
            {"Lotofcil4", "Lotofácil", open(family(prints, 0, false))},
            {"Quina4", "Quina", h.value("spb_preview_quina")},
            {"Megasena4", "Megasena", h.value("spb_preview_m")},
            {"duplasena5", "Duplasena", open(family(prints, 3, true))},
            {"Lotomania3", "Lotomania", open(family(prints, 4, true))},
        }},
        {"Resultadosporamostraagem1", "Resultados por Amostragem", {
            {"Lotofcil5", "Lotofácil", open(newGrid)},
            {"Quina5", "Quina", h.value("spb_resultamostragem_quina")},
            {"Megasena5", "Megasena", h.value("spb_resultamostragem_m")},
            {"Duplasena6", "Duplasena", open(family(grids, 3, true))},
            {"Lotomania5", "Lotomania", open(family(grids, 4, true))},
        }},
        {"ResultadoseGanhadores1", "Resultados e Ganhadores", {
            {"Lotofcil6", "Lotofacil", open(family(viewers, 0, true))},
            {"Quina6", "Quina", h.value("spb_resultados_quina")},
            {"Megasena6", "Megasena", h.value("spb_resultado_m")},
            {"Duplasena7", "Duplasena", open(family(viewers, 3, true))},
            {"Lotomania4", "Lotomania", open(family(viewers, 4, true))},
        }},
        {"Probabilidades1", "Probabilidades", {
            {"Lotofcil7", "Lotofacil", open(family(finders, 0, true))},
            {"Quina7", "Quina", h.value("spb_estatisticas_quina")},
            {"Megasena7", "Megasena", h.value("spb_estatistica_m")},
            {"Duplasena8", "Duplasena", open(family(finders, 3, true))},
        }},
        {"Combinaoporgruposdepedras1", "Combinação por grupos de pedras", {
            {"Lotofcil8", "Lotofacil", open(family(choosers, 0, true))},
            {"Quina8", "Quina", nullptr},
            {"Megasena8", "Megasena", h.value("spb_gerargrupos_m")},
            {"Duplasena9", "Duplasena", open(family(choosers, 3, true))},
            {"Lotomania6", "Lotomania", open(family(choosers, 4, true))},
        }},
        {"Confernciadejogos1", "Conferência de Jogos", {
            {"Lotofcil3", "Lotofacil", checking("spb_conferencia", G::Lotofacil)},
            {"Quina3", "Quina", checking("spb_conferencia_quina", G::Quina)},
            {"Megasena9", "Megasena", checking("spb_conferencia_m", G::MegaSena)},
            {"Duplasena10", "Duplasena", checking("spb_conferencia_dplsena", G::DuplaSena)},
            {"Lotomania7", "Lotomania", checking("spb_conferencia_lotomania", G::Lotomania)},
        }},
    };
}

// Describes the results menu: the download per game and the typed entry per game. It needs no
// toolbar handlers, as these items act differently from their toolbar counterparts: the download
// skips the guard, and the manual entry closes the open windows first.
std::vector<Submenu> resultsSubmenus()
{
    // The class name is kept as a bare pointer inside the action. That holds for string literals,
    // which last for the whole run; a name from a temporary buffer would dangle by the time of the
    // click.
    auto manual = [](G game, const char *cls) -> Action {
        return [game, cls] {
            // The order matters: bars first, then the open windows are closed, then the new one is
            // opened. Opening before CloseAllToolWindows() would close the new window along with
            // the rest. As the windows run their close handling, they may still change controls
            // after the switch.
            SwitchGameBars(game, Bars::toolbar());
            CloseAllToolWindows();
            OpenToolWindow(QLatin1String(cls));
        };
    };
    return {
        {"AtualizarResultadosdaLotofcil1", "Atualizar resultados", {
            {"quina9", "Quina", downloadFromMenu(G::Quina)},
            {"MegaSena10", "MegaSena", downloadFromMenu(G::MegaSena)},
            {"Lotofacil1", "Lotofácil", downloadFromMenu(G::Lotofacil)},
            {"Duplasena11", "DuplaSena", downloadFromMenu(G::DuplaSena)},
            {"Lotomania8", "Lotomania", downloadFromMenu(G::Lotomania)},
        }},
        {"AtualizaoManual1", "Atualização Manual", {
            {"Quina10", "Quina", manual(G::Quina, "Tfrm_result_manual_quina")},
            {"MegaSena11", "MegaSena", manual(G::MegaSena, "Tfrm_result_manual_msena")},
            {"Lotofcil10", "Lotofácil", manual(G::Lotofacil, "Tfrm_result_manual")},
            {"DuplaSena2", "Dupla Sena", manual(G::DuplaSena, "Tfrm_result_manual_dplsena")},
            {"Lotomania9", "Lotomania", manual(G::Lotomania, "Tfrm_result_manual_lotomania")},
        }},
    };
}

// The Lotofácil statistics by size of the number group: 2, 3, 4, 5, 6, 8, 9 and 12 numbers. They
// open the same windows as P2 to P12 on the toolbar but treat the bars differently, so they are
// built separately and not taken from the handlers.
std::vector<MenuItem> partitionItems()
{
    // Just these two toolbars are hidden. Those of Duplasena and Lotomania, and the side panels,
    // stay as they are.
    const QList<G> hideQnMs{G::Quina, G::MegaSena};
    // The lambda refers to the local list, but it is used up before the function returns: each
    // call copies the list into the Opener. No draws are reloaded and no windows released here.
    auto part = [&](const char *cls) { return open(op(G::Lotofacil, toolbarHiding(hideQnMs), {}, none, cls)); };
    return {
        {"Estatsticasporduque1", "Estatísticas por duque_Lotofacil", part("TfrmEstatPDLotom")},
        {"Estatsticasporterno1", "Estatísticas por terno_Lotofácil", part("TfrmEstatPTLotom")},
        {"Estatsticasporquadra1", "Estatísticas por quadra_Lotofácil", part("TfrmEstatPQLotom")},
        {"Estatsticasporquina1", "Estatísticas por quina_Lotofácil", part("TfrmEstatPQuinaLotofacil")},
        {"Estatsticasporsena1", "Estatísticas por sena_Lotofácil", part("TfrmEstatPSenaLotofacil")},
        {"Estatsticasporoitavo1", "Estatísticas por oitavo_Lotofácil", part("TfrmEstatPOitavo")},
        {"Estatsticaspornono1", "Estatísticas por nove pedras_Lotofácil", part("TfrmEstatPNono")},
        {"Estatsticaspordozepedras1", "Estatísticas por doze pedras_Lotofácil", part("TfrmEstatPDoze")},
    };
}

// Makes a menu owned by its parent but not yet visible anywhere. The caller still has to insert it
// into a menu or the menu bar.
QMenu *newMenu(QWidget *parent, const char *name, const char *caption)
{
    auto *m = new QMenu(QString::fromUtf8(caption), parent);
    m->setObjectName(QLatin1String(name));
    // A QMenu and the action that represents it in its parent are two objects. The suffix keeps
    // them apart in a search by name: "N3" is the menu, "N3_item" its entry.
    m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("_item"));
    // Qt menus do not show the tooltips of their actions unless this is switched on.
    m->setToolTipsVisible(true);
    return m;
}

// Adds one item at the end of the menu, which owns it. The context object is the receiver of the
// connection: when it is destroyed, Qt drops the connection and the action can no longer run
// against a window that is gone.
QAction *addItem(QMenu *menu, const MenuItem &item, QObject *context)
{
    QAction *a = new QAction(QString::fromUtf8(item.caption), menu);
    a->setObjectName(QLatin1String(item.name));
    // An item without an action is still added and looks like the others, but has no connection.
    // "Quina8" is such a row.
    if (item.action) {
        // Copied because the items often come from temporaries, such as the braced rows in
        // buildMenus(). A reference to the item would be invalid when the menu is used.
        Action run = item.action;
        QObject::connect(a, &QAction::triggered, context, guarded([run] { run(); }));
    }
    menu->addAction(a);
    return a;
}

// Turns one Submenu into a QMenu under parentMenu. Items are added in the order of the table.
void fillSubmenu(QMenu *parentMenu, QAction *before, const Submenu &s, QObject *context)
{
    QMenu *m = newMenu(parentMenu, s.name, s.caption);
    for (const MenuItem &it : s.items)
        addItem(m, it, context);
    // With a position given, the submenu goes directly above that entry. Repeated calls with the
    // same position keep the table's order, since each new one lands below the previous one. A
    // null position appends at the end.
    if (before)
        parentMenu->insertMenu(before, m);
    else
        parentMenu->addMenu(m);
}

// Completes the main menu around entries the window already has. GrandeLivro1, N4, Configuraes1
// and Janelas1 must exist beforehand, since they serve as the menu to fill and as the places to
// insert at. The handlers must already hold the toolbar actions.
void buildMenus(TFrm_texto *w, const QHash<QString, Action> &handlers)
{
    QMenuBar *bar = w->menuBar();

    // Arquivo: the feature submenus above the separator and "sair".
    for (const Submenu &s : fileSubmenus(handlers))
        fillSubmenu(w->GrandeLivro1, w->N4, s, w);

    // The settings entry is the fixed point for the next two menus. Results is inserted before it
    // first and statistics second, which gives the order results, statistics, settings.
    QAction *settingsHeader = w->Configuraes1->menuAction();
    // The menu bar owns the menu, but it does not appear there until insertMenu() is called below.
    QMenu *results = newMenu(bar, "Conferncia1", "Resultados");
    for (const Submenu &s : resultsSubmenus())
        fillSubmenu(results, nullptr, s, w);
    bar->insertMenu(settingsHeader, results);

    // Combines a submenu for single numbers with the group sizes listed directly underneath. In
    // the submenu the Lotofácil item changes the toolbars and opens no window, while the MegaSena
    // item also reloads the draws and opens its statistics.
    QMenu *stats = newMenu(bar, "Estatsticas1", "Estatísticas");
    fillSubmenu(stats, nullptr, {"Estatsticasporpedra1", "Estatistica por pedra", {
        {"Lotofcil11", "Lotofácil", [] { SwitchGameBars(G::Lotofacil, toolbarHiding({G::Quina, G::MegaSena})); }},
        {"MegaSena12", "MegaSena", open(op(G::MegaSena, toolbarHiding({G::Lotofacil, G::Quina}), {}, G::MegaSena,
                                           "TfrmMegaSenaEstatisticas"))},
    }}, w);
    // Added after the submenu, so they stand below it. The table is a temporary here too;
    // addItem() copies each action.
    for (const MenuItem &it : partitionItems())
        addItem(stats, it, w);
    bar->insertMenu(settingsHeader, stats);

    // Goes before the windows menu, not before the settings as the previous two do.
    QMenu *peek = newMenu(bar, "Espiar1", "Espiar");
    addItem(peek, {"FaaDownloadsParaTestar1", "Faça Downloads Para Testar", [] { InfoWindows::openLinksFromMenu(); }}, w);
    bar->insertMenu(w->Janelas1->menuAction(), peek);

    // Appended with addMenu(), so it follows whatever the bar holds at this moment. The tutorials
    // entry is added afterwards and ends up last.
    QMenu *info = newMenu(bar, "DiadosSorteios1", "Inf/lotéricas ");
    addItem(info, {"Cliqueaqui1", "Dia de sorteio", [] { InfoWindows::openDrawDays(); }}, w);
    bar->addMenu(info);

    // An action placed directly on the bar, with no menu under it: a click on the title opens the
    // tutorials at once.
    QAction *tutorials = bar->addAction(QStringLiteral("Tutoriais e Dicas"));
    tutorials->setObjectName(QStringLiteral("utoriaiseDicas1"));
    QObject::connect(tutorials, &QAction::triggered, w, guarded([] { InfoWindows::openTutorials(); }));
}

// ---- Side panels -------------------------------------------------------------------

struct PanelButton {
    // Object name of the button and the contract with the tool windows, which show and hide their
    // button by this name through ShowMainControls() and HideMainControls(). A name changed on one
    // side alone leaves the button hidden, without any message.
    const char *name;
    // The tooltip, in UTF-8. Unlike the toolbar tips it is set once and does not depend on whether
    // help is switched on.
    const char *hint;
    const char *opens;   // null: no click action
    // True requests the draws of the panel's own game again before the window is opened.
    bool reload = false;
    // True asks groupCombinerAllowed() before opening. It is set for the simple and composite
    // group windows, the classes listed in groupPairs().
    bool guard = false;
    // Text shown in place of an icon, as "SC" on the super checking buttons. With null the button
    // gets an icon or a numbered tile.
    const char *caption = nullptr;
    bool clicks = true;   // false: opens only picks the glyph
};

// One game's side panel as data. The position of a button in the list is its fixed slot on the
// panel.
struct SidePanel {
    G game;
    // Object name of the panel's close button; with "_holder" added it also names the widget that
    // carries the buttons.
    const char *closeButton;
    std::vector<PanelButton> buttons;
};

// The table holds plain data and no window pointer, so one static copy serves any number of main
// windows. The order of the panels has no effect, as each one finds its bar by game. The order of
// the buttons does: inserting a row moves those after it down and changes their tile numbers.
const std::vector<SidePanel> &sidePanels()
{
    static const std::vector<SidePanel> panels{
        {G::Lotofacil, "FlatSpeedButton2", {
            {"fsb_aleatoria", "Combinação aleatória", "TFrm_gerarcartoeslotofacil"},
            {"fsb_analise_simples", "Análise Combinatória simples", "Tfrm_lotofacil"},
            {"fsb_conferencia", "Conferência", nullptr},
            {"fsb_impressao", "Impressão cartões normais", "Tfrm_Preview_2"},
            {"fsb_independencia", "Impressão independencia", "Tfrm_Preview_2"},
            {"fsb_probabilidades", "Estatisticas", "Tfrm_estatisticas", true},
            {"fsb_result_ganha", "Resultados e Ganhadores", "TfrmResultadosGanhadoresLotofacil", true},
            {"fsb_result_amostra", "Números repetidos jogos anteriores", "Tfrm_resultamostragem", true},
            {"fsb_gpsimples", "Combinação por grupos simples", "TFTrevanor", true, true},
            {"fsb_gpcomposto", "Combinação por grupos de pedras composto", "TFTrevanorcomposto", true, true},
            {"fsb_completarjogos", "Commpletar Jogos", "Tfrm_combinacao_lotofacil"},
            {"fsb_superconferencia_lotofacil", "Super Conferência", nullptr, false, false, "SC"},
            {"fsb_estat1pedra", "Estatistica por uma dezena", "TfrmLotofacilEstatisticas", true},
            {"fsb_estat2pedra", "Estatistica por duas dezenas", "TfrmEstatPDLotom"},
            {"fsb_estat3pedra", "Estatistica por  treis dezenas", "TfrmEstatPTLotom"},
            {"fsb_estat4pedra", "Estatistica por quatro dezenas", "TfrmEstatPQLotom"},
            {"fsb_estat5pedra", "Estatistica por cinco dezenas", "TfrmEstatPQuinaLotofacil"},
            {"fsb_estat6pedra", "Estatistica por seis dezenas", "TfrmEstatPSenaLotofacil"},
            {"fsb_estat8pedra", "Estatistica por oito dezenas", "TfrmEstatPOitavo"},
            {"fsb_estat9pedra", "Estatistica por nove dezenas", "TfrmEstatPNono"},
            {"fsb_estat12pedra", "Estatistica por doze dezenas", "TfrmEstatPDoze"},
        }},
        {G::Quina, "FlatSpeedButton10", {
            {"fsb_aleatoria_quina", "Combinação aleatória", "TFrm_gerarcartoesquina"},
            {"fsb_analise_simples_quina", "Análise Combinatória simples", "Tfrm_quina", true},
            {"fsb_conferencia_quina", "Conferência", nullptr},
            {"fsb_impressao_quina", "Impressão", "Tfrm_Preview2_quina"},
            {"fsb_impressao_quina_SJ", "Impressão são joão", "Tfrm_Preview2_quina"},
            {"fsb_probabilidades_quina", "Estatisticas", "Tfrm_estatisticas_quina"},
            {"fsb_result_ganha_quina", "Resultados e Ganhadores", "TfrmResultadosGanhadoresquina"},
            {"fsb_result_amostra_quina", "Números repetidos jogos anteriores", "Tfrm_Qquina"},
            {"fsb_gpsimples_quina", "Combinação por grupos simples", "TFTrevanor_quina", true, true},
            {"fsb_gpcomposto_quina", "Combinação por grupos de pedras composto", "TFTrevanorcomposto_quina", true, true},
            {"fsb_completarjogos_quina", "Commpletar Jogos", "Tfrm_combinacao_quina"},
            {"fsb_superconferencia_quina", "Super Conferência", nullptr, false, false, "SC"},
        }},
        {G::DuplaSena, "FlatSpeedButton1", {
            {"fsb_aleatoria_duplasena", "Combinação aleatória", "TFrm_gerarcartoesduplasena"},
            {"fsb_analise_simples_duplasena", "Análise Combinatória simples", "Tfrm_duplasena"},
            {"fsb_conferencia_duplasena", "Conferência", nullptr},
            {"fsb_impressao_duplasena", "Impressão", "Tfrm_Preview_dplsena"},
            {"fsb_probabilidades_duplasena", "Estatisticas", "Tfrm_estatisticas_dplsena"},
            {"fsb_result_ganha_duplasena", "Resultados e Ganhadores", "TfrmResultadosGanhadoresduplasena"},
            {"fsb_result_amostra_duplasena", "Números repetidos jogos anteriores", "Tfrm_DSena_amostragem"},
            {"fsb_gpsimples_duplasena", "Combinação por grupos simples", "TFTrevanor_dsena", false, true},
            {"fsb_gpcomposto_duplasena", "Combinação por grupos de pedras composto", "TFTrevanorcomposto_dsena", false, true},
            {"fsb_completarjogos_duplasena", "Commpletar Jogos", "Tfrm_combinacao_duplasena"},
            {"fsb_superconferencia_dsena", "Super Conferência", nullptr, false, false, "SC"},
            {"fsb_fixo_aleatorio", "Combinação aleatória", "TFrm_loterias_dplsena"},
        }},
        {G::Lotomania, "FlatSpeedButton4", {
            // Shown and hidden by the bet card generator, but it does nothing when clicked.
            {"fsb_aleatoria_lotomania", "Combinação aleatória", "TFrm_gerarcartoeslotomania", false, false, nullptr,
             false},
            {"fsb_conferencia_lotomania", "Conferência", nullptr},
            {"fsb_impressao_lotomania", "Impressão", "Tfrm_Preview_lotomania"},
            {"fsb_result_ganha_lotomania", "Resultados e Ganhadores", "TfrmResultadosGanhadores_lotomania", true},
            {"fsb_result_amostra_lotomania", "Números repetidos jogos anteriores", "Tfrm_Lotomania"},
            {"fsb_gpsimples_lotomania", "Combinação por grupos simples", "TFTrevanor_lotomania", true, true},
            {"fsb_gpcomposto_lotomania", "Combinação por grupos de pedras composto", "TFTrevanorcomposto_lotomania", true, true},
            {"fsb_completarjogos_lotomania", "Commpletar Jogos", "Tfrm_combinacao_lotomania"},
            {"fsb_estat1pedra_lotomania", "Estatistica por uma dezena", "TfrmLotomaniaEstatisticas", true},
            {"fsb_superconferencia_lotomania", "Super Conferência", nullptr, false, false, "SC"},
        }},
        {G::MegaSena, "FlatSpeedButton3", {
            {"fsb_aleatoria_sena", "Combinação aleatória", "TFrm_gerarcartoesmegasena"},
            {"fsb_analise_simples_sena", "Análise Combinatória simples", "Tfrm_megasena"},
            {"fsb_conferencia_sena", "Conferência", nullptr},
            {"fsb_impressao_sena", "Impressão", "Tfrm_Preview_msena", true},
            {"fsb_probabilidades_sena", "Estatisticas", "Tfrm_estatisticas_msena", true},
            {"fsb_result_ganha_sena", "Resultados e Ganhadores", "TfrmResultadosGanhadoresmegasena", true},
            {"fsb_result_amostra_sena", "Números repetidos jogos anteriores", "Tfrm_MSena", true},
            {"fsb_gpsimples_sena", "Combinação por grupos simples", "TFTrevanor_msena", true, true},
            {"fsb_gpcomposto_sena", "Combinação por grupos de pedras composto", "TFTrevanorcomposto_msena", true, true},
            {"fsb_completarjogos_sena", "Commpletar Jogos", "Tfrm_combinacao_megasena"},
            {"fsb_estat1pedra_sena", "Estatistica por uma dezena", "TfrmMegaSenaEstatisticas", true},
            {"fsb_superconferencia_msena", "Super Conferência", nullptr, false, false, "SC"},
        }},
    };
    return panels;
}

// Puts the buttons of each table row on the window's side panel at fixed places and leaves them
// hidden. They appear as tool windows open, so a panel shows which of its windows are in use, and
// a click brings such a window to the front again.
void buildSidePanels(TFrm_texto *w)
{
    for (const SidePanel &p : sidePanels()) {
        QToolBar *bar = w->sidePanel(p.game);
        // Lotofácil has 21 buttons where no other panel has more than 12, so its slots are 20
        // pixels high and not 30. With the taller slots its panel would need 659 pixels in place
        // of 444.
        const bool lotofacil = p.game == G::Lotofacil;
        const int top = lotofacil ? 20 : 25;
        const int step = lotofacil ? 20 : 30;

        // One holder with fixed places: a hidden button leaves its slot empty.
        auto *holder = new QWidget(bar);
        holder->setObjectName(QLatin1String(p.closeButton) + QStringLiteral("_holder"));
        // Room for the close button, one slot per row and 4 pixels of margin. For Quina with 12
        // buttons this gives 25 + 30 * 12 + 4 = 389. The size is fixed, so hiding buttons does not
        // shrink the panel.
        holder->setFixedSize(40, top + step * int(p.buttons.size()) + 4);

        auto *close = new Controls::SpeedButton(QStringLiteral("x"), holder);
        close->setObjectName(QLatin1String(p.closeButton));
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(16);
        f.setBold(true);
        close->setFont(f);
        Look::setStateColours(close, QColor(), QColor(0x80, 0, 0));
        // As high as the value of top, so the first slot starts right below it without overlap.
        close->setGeometry(0, 0, 35, lotofacil ? 20 : 25);
        // A guarded pointer turns null when the bar is deleted, so the handler below can test it
        // before use. The window itself is captured as a bare pointer and must outlive the click.
        QPointer<QToolBar> self(bar);
        // Closes more than the panel: the strip and the panel are hidden first, then each MDI
        // child is closed and runs its own close handling, which may hide its side panel button or
        // refuse to close.
        close->onClick = [w, self] {
            w->Panel2->hide();
            if (self)
                self->hide();
            CloseAllToolWindows();
        };

        // Counts rows, not visible buttons, so a button keeps its place whatever its neighbours
        // do.
        int slot = 0;
        for (const PanelButton &b : p.buttons) {
            auto *btn = new Controls::SpeedButton(b.caption ? QLatin1String(b.caption) : QString(), holder);
            btn->setObjectName(QLatin1String(b.name));
            btn->setToolTip(QString::fromUtf8(b.hint));
            // The slot decides the vertical position. On the Quina panel the third button has slot
            // 2 and starts at 25 + 30 * 2 = 85; on the Lotofácil panel it starts at 60.
            btn->setGeometry(0, top + step * slot, 35, step);
            // Slots count from 0 and the tiles from 1, hence the + 1.
            if (!b.caption)
                btn->setIcon(panelGlyph(b.opens, slot + 1));
            // An explicit hide() survives the showing of the parent: when the panel appears, the
            // button stays hidden until it is shown by name.
            btn->hide();
            // Advanced before the test below. If it came after the continue, a button without a
            // click would share its slot with the next one.
            ++slot;
            // The checking buttons have no class, and fsb_aleatoria_lotomania names one for its
            // icon alone. These get no click handler here but keep their slot, icon and tooltip.
            if (!b.opens || !b.clicks)
                continue;
            // The values are copied out of the row, so the handler depends neither on the loop
            // variable nor on the table.
            const G game = p.game;
            const QString cls = QLatin1String(b.opens);
            const bool reload = b.reload, guard = b.guard;
            btn->onClick = [game, cls, reload, guard] {
                // A new Opener is filled on each click. The bars and the windows to release are
                // not set: the panel is already on screen, and its buttons leave the windows of
                // other games alone.
                Opener o;
                o.game = game;
                if (reload)
                    o.draws = game;
                if (guard) {
                    // The reload comes before the guard.
                    run(o);
                    // A refusal ends the click here with no window opened; draws requested just
                    // before are not undone. The class name is passed so that the check can tell
                    // which of the two group windows of the game is wanted.
                    if (!groupCombinerAllowed(cls))
                        return;
                    // Opened directly, as the Opener above was already run without a class name.
                    // Running it a second time would reload the draws again.
                    OpenToolWindow(cls);
                    return;
                }
                // Without a guard one run is enough: the optional reload and the window travel in
                // the same Opener.
                o.opens = cls;
                run(o);
            };
        }
        // The toolbar takes over the holder as a single widget. The buttons inside keep the
        // positions set above, because the toolbar's layout arranges the holder and not its
        // children.
        bar->addWidget(holder);
    }
}

} // namespace

namespace Tables {

// The simple and the composite group window of each game, side by side. These are the classes
// opened by the guarded side panel buttons, so a new game with group windows needs a row both here
// and in sidePanels().
const std::vector<GroupPair> &groupPairs()
{
    // Initialised on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<GroupPair> pairs{
        {"TFTrevanor", "TFTrevanorcomposto"},
        {"TFTrevanor_quina", "TFTrevanorcomposto_quina"},
        {"TFTrevanor_dsena", "TFTrevanorcomposto_dsena"},
        {"TFTrevanor_lotomania", "TFTrevanorcomposto_lotomania"},
        {"TFTrevanor_msena", "TFTrevanorcomposto_msena"},
    };
    return pairs;
}

// Maps the object name of a toolbar button to its help text. The names must be spelled exactly as
// in toolbars(); a button without an entry here has no text to show.
const QHash<QString, QString> &toolbarTips()
{
    // A lambda called on the spot fills the table once, on the first use, and the result is const
    // afterwards. Later calls just return the reference.
    static const QHash<QString, QString> tips = [] {
        QHash<QString, QString> t;
        // One text per kind of button, the same on every toolbar that has it.
        auto same = [&t](const QString &text, std::initializer_list<const char *> names) {
            // insert() replaces an earlier entry, so a name given in two groups ends with the text
            // of the later one.
            for (const char *n : names)
                t.insert(QLatin1String(n), text);
        };
        // Texts that differ only in the game's name.
        auto named = [&t](const QString &before, const QString &after,
                          std::initializer_list<std::pair<const char *, const char *>> names) {
            for (const auto &[n, game] : names)
                t.insert(QLatin1String(n), before + QString::fromUtf8(game) + after);
        };
        same(QStringLiteral("Gerar um novo jogo \r\ncom números aleatórios \r\n e uma parte de Fixos e outra de aleatórios"),
             {"spb_aleatorios", "spb_aleatorios_quina", "spb_aleatorios_m", "spb_aleatorios_dpsena", "spb_aleatorios_lotomania"});
        same(QStringLiteral("Gerar um novo jogo \r\natravés de Análise combinatória"),
             {"spb_novo", "spb_novo_quina", "spb_novo_m", "spb_novo_dplsena"});
        // The game's spelling varies from one group of texts to another, such as "QUINA" here and
        // "quina" further down, which is why each group carries its own names.
        named(QStringLiteral("Conferir todos os seus jogos da "), QStringLiteral(" \r\ndesde que estejam em arquivos txt "),
              {{"spb_conferencia", "Lotofácil"}, {"spb_conferencia_quina", "QUINA"}, {"spb_conferencia_m", "MegaSena"},
               {"spb_conferencia_dplsena", "DuplaSena"}, {"spb_conferencia_lotomania", "lotomania"}});
        same(QStringLiteral("Visualizar o preview \r\nde suas impressões"),
             {"spb_preview", "spb_preview_quina", "spb_preview_m", "spb_preview_duplsena", "spb_preview_lotomania"});
        same(QStringLiteral("Veja as probabilidades dos números\r\n,escolha quais números quer e por quantos juntos"),
             {"spb_estatistica", "spb_estatisticas_quina", "spb_estatistica_m", "spb_estatistica_dplsena"});
        named(QStringLiteral("Acesso a todos os resultados\r\nda "), QStringLiteral("\r\nnúmeros separados por pares e ímpares"),
              {{"spb_resultado", "Lotofácil"}, {"spb_resultados_quina", "quina"}, {"spb_resultado_m", "MegaSena"},
               {"spb_resultado_dplsena", "DuplaSena"}, {"spb_resultados_lotomania", "lotomania"}});
        same(QStringLiteral("Veja os resultados iguais  \r\nao jogo anterior e outros dados"),
             {"spb_resultamostragem", "spb_resultamostragem_quina", "spb_resultamostragem_m", "spb_resultamostragem_dplsena",
              "spb_resultamostragem_lotomania"});
        same(QStringLiteral("Clicando aqui, você economizará muito\r\n dinheiro criando seus jogos em grupos de pedras. "),
             {"spb_grupos", "spb_grupos_quina", "spb_gerargrupos_m", "spb_gerargrupos_dplsena", "spb_geragrupos_lotomania"});
        // The text ends with the game's name, so the part after it is empty. Quina and Duplasena
        // are absent because their toolbars have no such button.
        named(QStringLiteral("Estatísticas por pedra  \r\n da "), QString(),
              {{"spb_pedra", "Lotofácil"}, {"spb_pedra_m", "Megasena"}, {"spb_pedra_lotomania", "Lotomania"}});
        named(QStringLiteral("Atualizar todos  \r\nos resultados da "), QStringLiteral(" automáticamente"),
              {{"spb_atualizar", "Lotofácil"}, {"spb_atualizar_quina", "Quina"}, {"spb_atualizar_m", "Megasena"},
               {"spb_atualizar_dplsena", "DuplaSena"}, {"spb_atualizar_lotomania", "Lotomania"}});
        same(QStringLiteral("Atualizar os resultados manualmente"),
             {"spb_atualizmanual", "spb_atualizmanual_quina", "spb_atualizmanual_m", "spb_atualizmanual_dplsena",
              "spb_atualizmanual_lotomania"});
        same(QStringLiteral("configurar o software, utilizando \r\nmais de 40 peles diferentes"),
             {"spb_configurar", "spb_configurar_software", "spb_configurar_m", "spb_configurar_dplsena", "spb_configurar_lotomania"});
        same(QStringLiteral("Fechar o Programa"), {"BTNSair", "spb_sair_quina", "BTNSair_m", "spb_sair_dplsena", "spb_sair_lotomania"});
        same(QStringLiteral("Faça downloads de todos os nossos  \r\nsoftwares, é gratuito para testar. "),
             {"spb_link", "spb_link_quina", "spb_link_m", "spb_link_dplsena", "spb_link_lotomania"});
        same(QStringLiteral("Complete seus jogos utilizando várias  \r\nfunções, que melhorarão e tornarão seus jogos\r\n muito mais baratos e melhores "),
             {"spb_complemento_lotofacil", "spb_complemento_quina", "spb_complemento_m", "spb_completar_dplsena",
              "spb_complemento_lotomania"});
        same(QStringLiteral("Mostrar barra de navegação a esquerda"),
             {"spb_coolbar_lotofacil", "spbcoolbar_quina", "spbcoolbar_mega", "spbcoolbar_dplsena", "spbcoolbar_lotomania"});
        // Buttons that exist on the Lotofácil toolbar alone, so here the size of the number group
        // varies and the game is fixed. The words are plain ASCII, which makes QLatin1String
        // sufficient.
        const std::pair<const char *, const char *> parts[] = {
            {"spb_duque", "duque"}, {"spb_terno", "terno"}, {"spb_quadra", "quadra"}, {"spb_quina", "quina"},
            {"spb_sena", "seis pedras"}, {"spb_Oitavo", "oito pedras"}, {"spb_nono", "nove pedras"}, {"spb_doze", "doze pedras"}};
        for (const auto &[n, what] : parts)
            t.insert(QLatin1String(n), QStringLiteral("Estatísticas por %1  \r\n da Lotofácil").arg(QLatin1String(what)));
        return t;
    }();
    return tips;
}

} // namespace Tables

// Builds the bars of one main window. The order of the first two calls is binding: buildToolbars()
// fills handlers and buildMenus() reads it. The other way round, menu items such as "Quina2" would
// get an empty action and do nothing. The side panels use neither.
void install(TFrm_texto *window)
{
    // Lives for the length of this call. The menus take copies of the actions they need, so
    // nothing refers to it afterwards.
    QHash<QString, Action> handlers;
    buildToolbars(window, handlers);
    buildMenus(window, handlers);
    buildSidePanels(window);
}

namespace {
// Every main window gets its bars as it is built.
const bool registered = [] {
    // Runs during static initialisation, before main() and so before there is a QApplication. It
    // must do no more than register the function; creating a widget or pixmap at this point would
    // fail. The constant exists just to have the call made.
    TFrm_texto::addBuilder(install);
    return true;
}();
} // namespace

} // namespace GameBars
