#pragma once
#include <QString>
#include <atomic>
#include <functional>

class LongLoop;
class QWidget;

// Work that would hold the user-interface thread too long (reading and checking a
// large bet list) done on a thread of its own, while the window keeps handling
// events under a LongLoop (hourglass, no second run, close put off). When the work
// lasts, a box shows the label, a bar and "Parar"; "Parar", Esc or closing the
// window asks the work to stop, and the work looks at stopRequested() often enough
// to end within a fraction of a second.
//
// The work touches no widget: it takes its input and leaves its result in its own
// variables, which the caller uses only when run() says the work finished.
class BackgroundWork {
public:
    class Control {
    public:
        bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
        // done of total units (bytes, lines), for the bar.
        void progress(qint64 done, qint64 total)
        {
            m_total.store(total, std::memory_order_relaxed);
            m_done.store(done, std::memory_order_relaxed);
        }

    private:
        friend class BackgroundWork;
        std::atomic<bool> m_stop{false};
        std::atomic<qint64> m_done{0};
        std::atomic<qint64> m_total{0};
    };

    enum class Outcome { Finished, Stopped };

    // Runs work on another thread and returns when it is over. Asked from an event
    // handled while the window's run waits, the work is done on this thread without
    // a box. An exception thrown by the work is thrown here.
    // meanwhile, when given, runs on this thread once the work has started (what the
    // window can make ready while it waits); it touches nothing the work uses.
    static Outcome run(QWidget *window, const QString &label, const std::function<void(Control &)> &work,
                       const std::function<void()> &meanwhile = {});

    // Waits on this thread for work that moves by events (a network transfer), under the
    // same hold, box and stop as run(): over() is asked after each round of events and
    // says whether the work is done; it sees stopRequested() first and then ends the
    // work itself. Stopped when the player or the window asked to stop.
    static Outcome await(QWidget *window, const QString &label, const std::function<bool(Control &)> &over);

    // How long the work runs before its box shows (tests set 0).
    static int boxDelayMs();
    static void setBoxDelayMs(int ms);
    // For tests: runs on the work's thread before every work, as a long list or a
    // slow device would take time there; nullptr: nothing.
    static void setPrelude(std::function<void(Control &)> prelude);

private:
    static bool watch(LongLoop &loop, QWidget *window, const QString &label, Control &control,
                      const std::function<bool()> &finished);
};
