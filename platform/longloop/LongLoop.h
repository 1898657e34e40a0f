#pragma once
#include <QEvent>
#include <QWidget>
#include <functional>
#include <utility>

// Long work that stays on the user-interface thread (generating bets, imports,
// statistics runs) and lets the program breathe now and then.
//
// While a LongLoop lives for a window:
// - the hourglass shows (and goes away also when the work throws);
// - pump() handles pending events at a bounded rate, so the window repaints and its
//   buttons ("Parar") work without the loop paying for it at every step;
// - a second run of the same window, started from an event handled inside the loop
//   (the same button pressed again), is refused;
// - closing the window is put off: closeRequested() turns true so the loop can end,
//   and the window closes once the loop is over; freeing it (or a window that owns
//   it) waits until then too;
// - the Esc key is watched for loops that the player may cancel.
//
// A LongLoop made for the same window by the running code itself (a build called by
// a larger run) joins the run in progress.
//
//     LongLoop loop(this);
//     if (!loop.isRunning())
//         return;
//     for (...) {
//         ...
//         loop.pump();
//         if (loop.escapePressed() || loop.closeRequested())
//             break;
//     }
class LongLoop {
public:
    struct Options {
        bool hourglass = true;
        int pumpIntervalMs = 40;
    };

    explicit LongLoop(QWidget *window);
    LongLoop(QWidget *window, const Options &options);
    ~LongLoop();
    LongLoop(const LongLoop &) = delete;
    LongLoop &operator=(const LongLoop &) = delete;

    // False when this run was refused: the window's run is busy handling events.
    bool isRunning() const { return m_run != nullptr; }

    // Handles pending events when the interval has passed since the last time (the
    // first call always does); true when it did.
    bool pump();
    void pumpNow();
    // Handles pending events, waiting up to maxMs for one when none is there (a wait for
    // work that moves by events, without spinning).
    void pumpWaiting(int maxMs);
    // Whether pump() would handle events now (work that shows progress can hold its
    // painting until then).
    bool isDue() const;

    bool escapeDown() const;      // Esc held, as of the last handling of events
    bool escapePressed() const;   // Esc pressed since the run began or clearEscape()
    void clearEscape();
    // Somebody asked the window to close; the window closes when the run ends.
    bool closeRequested() const;

    // A run is going on for the window.
    static bool isActive(const QWidget *window);
    // A run is going on for any window.
    static bool anyActive();
    // Runs then() from the event loop once no run is going on (soon when none is);
    // nothing when context is gone by then. A program left while a window's run works
    // ends after the run, never leaving the run without its window. Called from a
    // timer: the caller guards then() as any slot.
    static void whenIdle(QObject *context, std::function<void()> then);

    // Runs body(loop) when the run is not refused; false when it was.
    template <class Body>
    static bool run(QWidget *window, Body &&body, const Options &options = Options())
    {
        LongLoop loop(window, options);
        if (!loop.isRunning())
            return false;
        std::forward<Body>(body)(loop);
        return true;
    }

    struct Run;   // the state of one window's run, shared by the loops that join it

private:
    Run *m_run = nullptr;
    bool m_outermost = false;
};

// A press, release or wheel turn of the player's mouse or keyboard: what a window holds
// back while its run lasts.
inline bool isPlayerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}
