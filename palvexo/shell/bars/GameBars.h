#pragma once
#include "Games.h"
#include "ToolWindows.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TFrm_texto;

// The main window's game toolbars, main-menu items and side panels: each button or item
// is one row of a table, and most rows are openers run by the same steps.
namespace GameBars {

// An opener, run in this order: bars, releases, draw reload, the window.
struct Opener {
    GameCode game = GameCode::Lotofacil;
    std::optional<Bars> bars;           // no value: no bar changes
    QStringList released;               // released and cleared, in this order
    std::optional<GameCode> draws;      // the game whose draws are reopened
    bool closeConnection = false;       // the reload also closes the connection first
    QString opens;                      // the class opened by name; empty: none
};

// Runs an opener. A class that is not registered opens nothing. A failure (a database
// error in the reload, say) reaches the caller; the steps already done stay done.
void run(const Opener &opener);

// The draw reload the openers use; tests put a spy in its place (empty: the real one).
using DrawReloader = std::function<void(GameCode game, bool closeConnection)>;
void setDrawReloader(DrawReloader reloader);

// The results page of the "Informações da" buttons: the host comes from the outside
// addresses (key below), the path is fixed.
inline constexpr const char *ResultsPageKey = "PaginaResultados";
inline constexpr const char *ResultsPagePath = "/resultados-de-loterias/";
void openResultsPage();

// The check mark of the main window's help switch (Ajuda2); false without a main window.
bool helpOn();
// A toolbar button's tip text; empty for a name without one.
QString toolbarTip(const QString &buttonName);

// The side panels' group-combiner guard: true when the window may open.
bool groupCombinerAllowed(const QString &className);

// Fills a main window's frame; runs for every main window as it is built.
void install(TFrm_texto *window);

} // namespace GameBars
