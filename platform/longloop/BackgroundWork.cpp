#include "BackgroundWork.h"
#include "LongLoop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <future>

namespace {

// Short enough that a window never goes much more than a fifth of a second without a
// paint telling the player that work goes on.
int g_boxDelayMs = 150;
std::function<void(BackgroundWork::Control &)> g_prelude;

// While the work runs, the window's own controls take no clicks, keys or shortcuts
// (they would act on the list the work is about to replace). Esc, wherever it is
// pressed (the window, the box, another window of the program), asks the work to stop
// and presses no window's Esc button.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget *window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool stopAsked = false;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!isPlayerInput(e->type()) && e->type() != QEvent::ShortcutOverride)
            return false;
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
            && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            if (e->type() == QEvent::KeyPress)
                stopAsked = true;
            e->accept();   // a ShortcutOverride taken: no Esc shortcut of any window runs
            return true;
        }
        if (!w || !m_window || (w != m_window && !m_window->isAncestorOf(w)))
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();   // taken as the widget's own key, so no shortcut of the window runs
            return true;
        }
        return true;
    }

private:
    QPointer<QWidget> m_window;
};

} // namespace

int BackgroundWork::boxDelayMs()
{
    return g_boxDelayMs;
}

void BackgroundWork::setBoxDelayMs(int ms)
{
    g_boxDelayMs = std::max(0, ms);
}

void BackgroundWork::setPrelude(std::function<void(Control &)> prelude)
{
    g_prelude = std::move(prelude);
}

// The box, the hold of the window's input and the stop around a wait: finished() waits a
// little for the end of the work (or handles the window's events while it waits) and
// tells whether the work is over. True when the player or the window asked to stop.
bool BackgroundWork::watch(LongLoop &loop, QWidget *window, const QString &label, Control &control,
                           const std::function<bool()> &finished)
{
    InputHold hold(window);
    QElapsedTimer clock;
    clock.start();
    QPointer<QProgressDialog> box;
    bool stopped = false;
    const auto askStop = [&] {
        if (!stopped) {
            stopped = true;
            control.m_stop.store(true, std::memory_order_relaxed);
        }
    };
    const auto totalOf = [&] { return control.m_total.load(std::memory_order_relaxed); };
    while (!finished()) {
        if (!box && clock.elapsed() >= g_boxDelayMs && !stopped) {
            box = new QProgressDialog(window ? window->window() : QApplication::activeWindow());
            box->setObjectName(QStringLiteral("WorkProgress"));
            box->setWindowTitle(QStringLiteral("Aguarde"));
            box->setLabelText(label);
            box->setCancelButtonText(QStringLiteral("Parar"));
            box->setMinimumDuration(0);
            box->setAutoClose(false);
            box->setAutoReset(false);
            box->setRange(0, 100);
            box->setValue(0);
            box->show();
        }
        if (box) {
            const qint64 total = totalOf();
            const qint64 part = control.m_done.load(std::memory_order_relaxed);
            if (total > 0)
                box->setValue(int(std::min<qint64>(100, part * 100 / total)));
            else
                box->setRange(0, 0);
        }
        loop.pumpNow();
        if ((box && box->wasCanceled()) || hold.stopAsked || loop.escapePressed() || loop.closeRequested())
            askStop();
    }
    if ((box && box->wasCanceled()) || hold.stopAsked || loop.closeRequested())
        askStop();
    delete box;
    return stopped;
}

BackgroundWork::Outcome BackgroundWork::run(QWidget *window, const QString &label,
                                            const std::function<void(Control &)> &work,
                                            const std::function<void()> &meanwhile)
{
    LongLoop::Options options;
    options.pumpIntervalMs = 0;
    LongLoop loop(window, options);
    Control control;
    if (!loop.isRunning()) {
        // Started from an event handled while the window's run waits: done here,
        // as one step of that run.
        if (meanwhile)
            meanwhile();
        work(control);
        return Outcome::Finished;
    }
    std::future<void> done = std::async(std::launch::async, [&work, &control, prelude = g_prelude] {
        if (prelude)
            prelude(control);
        work(control);
    });
    // The window's events are handled as the work starts (what the caller did before it
    // shows at once), then every 40 ms, the bar moving by whole percents: the work keeps
    // the cores it shares with the painting.
    if (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        loop.pumpNow();
    if (meanwhile) {
        meanwhile();   // a throw waits for the work: the future's end joins it
        loop.pumpNow();   // what waited on it, before whatever comes after the work
    }
    const bool stopped = watch(loop, window, label, control, [&] {
        return done.wait_for(std::chrono::milliseconds(40)) == std::future_status::ready;
    });
    done.get();   // the work's exception, if any
    return stopped || control.stopRequested() ? Outcome::Stopped : Outcome::Finished;
}

BackgroundWork::Outcome BackgroundWork::await(QWidget *window, const QString &label,
                                              const std::function<bool(Control &)> &over)
{
    LongLoop::Options options;
    options.pumpIntervalMs = 0;
    LongLoop loop(window, options);
    Control control;
    if (!loop.isRunning()) {
        // Inside the window's own run, as one of its steps: its events are handled by
        // the run's own wait, without a box.
        while (!over(control)) {
            QTimer wake;
            wake.start(40);
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return Outcome::Finished;
    }
    const bool stopped = watch(loop, window, label, control, [&] {
        // over() sees a stop first, so that it can end the work it waits for.
        if (over(control))
            return true;
        loop.pumpWaiting(40);
        return false;
    });
    return stopped || control.stopRequested() ? Outcome::Stopped : Outcome::Finished;
}
