#pragma once
#include "CombinerPad.h"
#include "Controls.h"
#include "DialogService.h"
#include "NumberPad.h"

#include <array>
#include <functional>

class BetListModel;
class CellGrid;
class CompactLines;
class QBoxLayout;
class QEvent;
class QColor;
class QGridLayout;
class QGroupBox;
class QProgressBar;
class QWidget;
class GroupOccurrenceWindow;

// Window pieces the simple and the composite group combiners share: both lay out the same
// pad, grids and counters and answer them alike.
namespace Groups {

// The spin takes the value without running its change handler.
void SetSpinQuietly(Controls::SpinEdit *spin, int value);

// The pad's model with the window's two grids and four counters, looked at together.
struct PadCounters {
    CombinerPad &pad;
    NumberPad *padButtons;
    CellGrid *gridFixas;
    CellGrid *gridGrupos;
    Controls::SpinEdit *spinFixas;
    Controls::SpinEdit *spinNrPedras;
    Controls::SpinEdit *spinNrGrupos;
    Controls::SpinEdit *spinDezenasPorJogo;

    // The grids sized to the model and repainted.
    void syncGrids() const;
    // Pad emptied, the fixed and group counters back to 0 (their handlers not run), grids shown.
    void clearPad() const;
    // The counters' change handlers: the model follows and writes back what it settled on.
    void fixedCountChanged() const;
    void groupSizeChanged() const;
    // holdPerGame: the per-game counter's handler is held too while the group size is written.
    void groupCountChanged(bool holdPerGame) const;
    // Before a whole-pad mirror: the grids' cells, the four counters (their handlers run) and
    // the count text emptied.
    void clearForMirror() const;
    // "Marcar Anteriores": every number freed, then the ones the player picks from previous
    // draws marked for the draw; false when nothing was picked.
    bool markFromPreviousDraws(const QString &item) const;
    // On the first showing: every number free, its button in the free colour.
    void freeEveryNumber() const;
    // The game radio's set-up once the pad is cleared: the window's own game (ownItem) sets the
    // per-game bounds and the pad's size; then the counters' bounds, the pad's buttons past the
    // game hidden and the window's title.
    void setUpGame(QWidget *window, const QString &item, const char *ownItem, int minPerGame, int maxPerGame,
                   int numberCount) const;
    // The grids' text bold, in the given colours.
    void boldGrids(const QColor &fixedColour, const QColor &groupColour) const;
};

// The pad, grids and counters of a combiner window (simple or composite) as the routines above
// take them.
template <class Window>
PadCounters countersOf(Window &w)
{
    return {w.pad(), w.padButtons(), w.gridFixas, w.gridGrupos,
            w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo};
}

// The counters' change handlers wired to the window's: the per-game counter runs the group
// count's.
template <class Window>
void ListenToCounters(Window &w)
{
    w.spinFixas->onChange = [&w] { w.spinFixasChange(); };
    w.spinNrPedras->onChange = [&w] { w.spinNrPedrasChange(); };
    w.spinNrGrupos->onChange = [&w] { w.spinNrGruposChange(); };
    w.spinDezenasPorJogo->onChange = [&w] { w.spinNrGruposChange(); };
}

// "Marcar acima de"/"Marcar abaixo de": asks for a whole number and marks the pad's numbers
// above or below it; nothing for a cancelled question or a text that is no whole number.
void AskAndMarkPad(CombinerPad &pad, bool above);

// The pad's buttons 1..last named "btnPedra01" … ("btnPedra00" for 100) that never stay down:
// a number's state shows as its colour.
NumberPad::Options PadButtonOptions(int last);
// The pad "pnlPad" added to the row at its top.
NumberPad *AddPadButtons(const NumberPad::Options &o, QWidget *parent, QBoxLayout *row, Controls::Handler onClick);

// The fixed row's grid and the groups' grid, each under its caption in a fixed-size scroll box,
// added to the column; they show the pad's grids.
struct PadGridBoxes {
    CellGrid *gridFixas;
    CellGrid *gridGrupos;
};
PadGridBoxes AddPadGrids(QWidget *page, QBoxLayout *column, const CombinerPad &pad, const char *fixedLabelName,
                         const char *groupLabelName);

// The four counters under their captions, one a row of the panel's grid, each from 0 to its
// maximum at 0. typed: the counter's text can be typed in (else only its arrows change it).
struct CounterSpins {
    Controls::SpinEdit *spinFixas;
    Controls::SpinEdit *spinNrPedras;
    Controls::SpinEdit *spinNrGrupos;
    Controls::SpinEdit *spinDezenasPorJogo;
};
struct CounterMaxima {
    int fixed, groupSize, groups, perGame;
};
CounterSpins AddCounterSpins(QWidget *panel, QGridLayout *grid, const CounterMaxima &max, bool typed,
                             const Controls::Handler &onExit);

// On entering the workspace the window's frame gets a dialog border: system menu and
// minimise, no resizing.
void KeepDialogBorder(QWidget *window, QEvent *e);

// Hidden, its room in the layout kept.
void HideKeepingRoom(QWidget *w);

// "Montando jogos:": the build's progress bar and its stop button (made by stopButton inside
// the box), hidden until a build runs.
struct ProgressBox {
    QGroupBox *box;
    QProgressBar *bar;
};
ProgressBox NewProgressBox(QWidget *page, const std::function<QWidget *(QWidget *box)> &stopButton);

// A command button: its caption in text only, at least minWidth wide, flat until the relief is on.
Controls::SpeedButton *NewCommandButton(const QString &name, const QString &caption, QWidget *parent, int minWidth);

// "Selecionar loteria:": the window's one game radio "rdoLoteriaItem" in its box, laid in a
// column or a row (the caller may add to the row).
struct GameBox {
    QGroupBox *box;
    Controls::RadioButton *item;
    QBoxLayout *layout;
};
GameBox NewGameBox(QWidget *page, const char *item, Qt::Orientation orientation, Controls::Handler onClick);

// "Preencimento dos Grupos: ": the manual radio, ticked, and the pool radio, both running
// onMode; the caller lays them in the grid beside its own controls.
struct FillingBox {
    QGroupBox *box;
    QGridLayout *grid;
    Controls::RadioButton *manual;
    Controls::RadioButton *pool;
};
FillingBox NewFillingBox(QWidget *page, const QString &poolCaption, const Controls::Handler &onMode);

// "Auto Relevo": the switch, its tip, and what it does to every button of the window
// (raised: the buttons keep their relief, else flat until the pointer is over them).
QString AutoReliefTip();
Controls::CheckBox *NewAutoReliefBox(QWidget *parent, Controls::Handler onClick);
void ApplyRelief(QWidget *window, bool raised);

// "Ajuda": the hover help's switch.
Controls::CheckBox *NewHelpSwitch(QWidget *parent, Controls::Handler onClick);
// A control with a help text answers the pointer: the filter sees its moves and entries.
// False, nothing done, for an empty text.
bool WatchForHelp(QWidget *w, QObject *filter, const QString &text);

// "pnlAuxSorteio": the pool's marking buttons, two a row, made by button (inside the panel)
// in this order; the window's handlers of the same order are MarkingHandlers<Window>.
enum MarkingCommand { MarkAll, UnmarkAll, MarkEvens, MarkOdds, MarkAbove, MarkBelow, MarkingCommands };
struct MarkingPanel {
    QWidget *panel;
    QGridLayout *grid;
    std::array<Controls::SpeedButton *, MarkingCommands> buttons;
};
MarkingPanel NewMarkingPanel(
    QWidget *parent,
    const std::function<Controls::SpeedButton *(QWidget *panel, const QString &name, const QString &caption,
                                                MarkingCommand command)> &button);
template <class Window>
constexpr void (Window::*MarkingHandlers[MarkingCommands])() = {
    &Window::btnMarcarTodasClick, &Window::btnDesmarcarTodasClick, &Window::btnMarcarParesClick,
    &Window::btnMarcarImparesClick, &Window::btnMarcarAcimaClick, &Window::btnMarcarAbaixoClick};

// "Salvar": asks for a file and writes the list there (".txt" added to a name without a
// suffix); a failed write is reported.
void SaveListAs(const BetListModel &list, const QString &caption, Dialogs::Overwrite overwrite);

// The lines of an opened file into the list, appended or in its place; refused with a message,
// the list unchanged, when the list would pass its limits.
bool TakeOpenedLines(BetListModel &list, CompactLines &&lines, bool appends);

// "Estatística": the groups of the grids (fixed row first) go to the window; in pool mode with
// empty grids, the pool's numbers do instead.
void ShowPadStatistics(GroupOccurrenceWindow *w, const CombinerPad &pad, bool poolMode, const QString &item);

} // namespace Groups
