#pragma once
#include "Games.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// How every tool window of Palvexo is opened, found and released.
//
// A tool window class has a constructor taking its owner, `explicit W(QWidget *owner)`.
// Without Qt::Window in its flags it becomes an MDI child of the main window; with it,
// a floating window owned by the owner. Either way it is freed when it closes and its
// one process-wide reference (keyed by class name) is cleared then.
//
//     // an opener of the main window, in the order the openers use:
//     if (!RequireNoToolWindows()) return;                 // only the guarded openers
//     SwitchGameBars(GameCode::Quina, Bars::full());
//     ReleaseOtherGameWindows({"Tfrm_lotofacil", "Tfrm_megasena"});
//     ReloadGameDraws(GameCode::Quina);
//     auto *w = OpenToolWindow<Tfrm_quina>();              // restored and fronted when live
//
//     // a window that can be opened by name before its opener includes its header:
//     static const ToolWindowClass<Tfrm_quina> registerTfrm_quina;   // in Tfrm_quina.cpp
//     OpenToolWindow("Tfrm_quina");                        // nullptr while the class is not built
//
//     // its show and close handling show and hide its side-panel button:
//     ShowMainControls({"fsb_analise_simples_quina", "CoolBar6"});
//     HideMainControls({"fsb_analise_simples_quina"});

namespace ToolWindows {

using Factory = std::function<QWidget *(QWidget *owner)>;

void registerClass(const QString &className, Factory factory);
bool isRegistered(const QString &className);
// Every registered class name, sorted.
QStringList registeredClasses();
// A new instance of a registered class, not placed nor shown; nullptr when not registered.
QWidget *create(const QString &className, QWidget *owner);

// The live window held by the class's reference, or nullptr.
QWidget *reference(const QString &className);
void setReference(const QString &className, QWidget *window);
void clearReference(const QString &className);

// The MDI frame around a tool window, or the window itself when it floats.
QWidget *frameOf(QWidget *window);

// Opens or activates: a live window is restored, brought to the front and moved to
// (0,0); otherwise a new instance is created with owner (the main window when null)
// and shown there.
QWidget *open(const QString &className, const Factory &factory, QWidget *owner);

// Opens or activates a window that belongs to the window opening it: a live one is
// restored and brought to the front where it stands; a new one is created with owner,
// freed with it, and keeps the place the MDI area gives a new child.
QWidget *openOwned(const QString &className, const Factory &factory, QWidget *owner);

} // namespace ToolWindows

// Registers a window class for opening by name; one static instance in the class's .cpp.
template <class W>
struct ToolWindowClass {
    ToolWindowClass()
    {
        ToolWindows::registerClass(QLatin1String(W::staticMetaObject.className()),
                                   [](QWidget *owner) -> QWidget * { return new W(owner); });
    }
};

// The parts of SwitchGameBars, applied in the order S, T, t, P, p.
struct Bars {
    bool strip = false;               // S: the strip Panel2 shown, 40 pixels wide
    bool showToolbar = false;         // T: the game's toolbar shown
    bool hideOtherToolbars = false;   // t: the other four toolbars hidden
    QList<GameCode> hideToolbars;     // t: only these toolbars hidden
    bool showPanel = false;           // P: the game's side panel shown
    bool hideOtherPanels = false;     // p: the other four side panels hidden
    QList<GameCode> hidePanels;       // p: only these side panels hidden

    static Bars full() { return {false, true, true, {}, true, true, {}}; }      // T t P p
    static Bars toolbar() { return {false, true, true, {}, false, false, {}}; } // T t
    static Bars panel() { return {false, false, false, {}, true, true, {}}; }   // P p
    static Bars bar() { return {false, false, true, {}, true, false, {}}; }     // t P
    static Bars onlyPanel() { return {false, false, false, {}, true, false, {}}; }
    Bars withStrip() const { Bars b = *this; b.strip = true; return b; }
};

void SwitchGameBars(GameCode game, const Bars &parts);

// Each live window of these classes is destroyed after the current event, without
// its close handling; every reference is cleared, live or not.
void ReleaseOtherGameWindows(const QStringList &classNames);

// The game's draw query of TDM closed and opened again, then TDM's connection opened.
// A database error reaches the caller.
void ReloadGameDraws(GameCode game);

// False, after the message, while any tool window is open in the main window.
bool RequireNoToolWindows();

// Every MDI child closed, from the last to the first; each runs its own close handling.
void CloseAllToolWindows();

// Whether this window instance is live (exists and has not been closed).
bool ExisteForm(const QObject *window);

// Show or hide controls of the main window by name (side-panel buttons, bars);
// a name the main window does not have yet is ignored.
void ShowMainControls(const QStringList &names);
void HideMainControls(const QStringList &names);

QWidget *OpenToolWindow(const QString &className, QWidget *owner = nullptr);

template <class W>
W *OpenToolWindow(QWidget *owner = nullptr)
{
    return qobject_cast<W *>(ToolWindows::open(QLatin1String(W::staticMetaObject.className()),
                                               [](QWidget *o) -> QWidget * { return new W(o); }, owner));
}

template <class W>
W *OpenOwnedToolWindow(QWidget *owner)
{
    return qobject_cast<W *>(ToolWindows::openOwned(QLatin1String(W::staticMetaObject.className()),
                                                    [](QWidget *o) -> QWidget * { return new W(o); }, owner));
}

// The live window of class W, or nullptr.
template <class W>
W *ToolWindowReference()
{
    return qobject_cast<W *>(ToolWindows::reference(QLatin1String(W::staticMetaObject.className())));
}
