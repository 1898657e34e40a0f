// How a player leaves a window: its own close button ("Fechar", "Sair"…), Esc, or the
// frame's close box. What the close walks of both programs share.
#pragma once
#include "DialogService.h"
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QWidget;

namespace CloseWalk {

// Answers every box with its first button ("OK", "Sim"), the way a player who wants to
// go on answers, and cancels every input and file dialog; keeps the texts shown.
class AnsweringDialogs : public Dialogs::Service {
public:
    Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon icon, const QString &defaultText) override;
    QStringList shown;
};

// The buttons of window whose caption says they close it ("Fechar", "FECHAR", "&Sair",
// "SAIR"), enabled and not hidden by the design (a page that is not in front still
// counts), each by object name.
QStringList closeButtonNames(QWidget *window);
QAbstractButton *closeButton(QWidget *window, const QString &name);
// The window's "Parar" buttons, that stop its long runs (shown or not: a run shows them).
QList<QAbstractButton *> stopButtons(QWidget *window);

// Brings every tab page holding w to the front, as the player does to reach it.
void showPageOf(QWidget *w);

// Esc pressed where the player's focus is in the window.
void pressEscape(QWidget *window);

// A window and its frame as the player sees them: open (both shown), closed (neither
// shown, or gone), or left half (one without the other).
struct Watched {
    QPointer<QWidget> window;
    QPointer<QWidget> frame;
    bool open() const;
    bool closed() const;
};

// What went wrong with one way of closing: empty when the window is as expected.
QString fault(const QString &way, const Watched &w, bool shouldClose);

// What a program says of its windows to the walk.
struct Rules {
    // Whether Esc closes the window (a dialog does; a program names the others).
    std::function<bool(QWidget *window)> escapeCloses;
    // Whether a close-captioned button, by object name, closes the window.
    std::function<bool(const QString &button)> buttonCloses = [](const QString &) { return true; };
    // A further fault of a window that should be closed ("the window's reference stayed").
    std::function<QString(const Watched &)> closedFault = [](const Watched &) { return QString(); };
};

// Leaves the window that open() opens afresh every way a player does: the frame's close
// box, Esc, each own close button (its tab brought forward), and the close box or each
// close button while a long run of the window works (put off, the window whole until the run is over, also
// when the run ends in an error box) and after "Parar". The faults found, each "way: what".
QStringList walk(const std::function<Watched()> &open, const Rules &rules, const AnsweringDialogs &dialogs);

// The program is left (leave() presses its exit, the question answered "Sim") while a
// long run of the window works: what went wrong. The question is asked, the window is
// asked to close so the run stops, the program's window stays shown until the run is
// over, then the window closes and the program ends (its window hidden).
QStringList leaveDuringRun(const Watched &w, QWidget *program, const std::function<void()> &leave,
                           const QString &question, const AnsweringDialogs &dialogs);

} // namespace CloseWalk
