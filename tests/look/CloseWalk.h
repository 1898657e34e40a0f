// How a player leaves a window: its own close button ("Fechar", "Sair"…), Esc, or the
// frame's close box. What the close walks of both programs share.
#pragma once
#include "DialogService.h"
#include <QList>
#include <QPointer>
#include <QStringList>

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

// How a long run of the window ends before the player closes it.
enum class RunEnd { Finished, Failed, Stopped };
// A long run of the window (as its builds and reads run) during which the player uses
// the frame's close box (Stopped: presses "Parar" instead). What went wrong: the close
// not put off while the run worked, no error box for a failed run. The caller then
// sees that the window closes (Stopped: after one more press of the close box).
QStringList runAndClose(const Watched &w, RunEnd end, const AnsweringDialogs &dialogs);

} // namespace CloseWalk
