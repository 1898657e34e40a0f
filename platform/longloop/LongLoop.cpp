#include "LongLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>

struct LongLoop::Run : QObject {
    QPointer<QWidget> window;
    int loopLevel = 0;
    int pumping = 0;
    bool hourglass = true;
    int interval = 40;
    QElapsedTimer clock;
    bool escDown = false;
    bool escPressed = false;
    bool closeRequested = false;
    QList<QPointer<QObject>> heldDeletes;

    bool owns(const QObject *obj) const
    {
        for (const QObject *o = window; o; o = o->parent()) {
            if (o == obj)
                return true;
        }
        return false;
    }

    bool isInnermost() const;

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            // Esc belongs to the innermost run: a loop started inside another one's
            // events is the one the player is cancelling.
            if (static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && isInnermost())
                escDown = escPressed = true;
            break;
        case QEvent::KeyRelease: {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Escape && !k->isAutoRepeat())
                escDown = false;
            break;
        }
        case QEvent::Close:
            if (window && obj == window) {
                e->ignore();
                closeRequested = true;
                return true;
            }
            break;
        case QEvent::DeferredDelete:
            // The loop's code runs inside the window: it must outlive the loop.
            if (window && owns(obj)) {
                if (!heldDeletes.contains(obj))
                    heldDeletes.append(QPointer<QObject>(obj));
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

// The runs in progress, one per window (nested when a loop's events start another
// window's run).
namespace {
QList<LongLoop::Run *> &activeRuns()
{
    static QList<LongLoop::Run *> runs;
    return runs;
}

LongLoop::Run *findRun(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (LongLoop::Run *r : activeRuns()) {
        if (r->window == window)
            return r;
    }
    return nullptr;
}
} // namespace

bool LongLoop::Run::isInnermost() const
{
    return !activeRuns().isEmpty() && activeRuns().constLast() == this;
}

LongLoop::LongLoop(QWidget *window)
    : LongLoop(window, Options())
{
}

LongLoop::LongLoop(QWidget *window, const Options &options)
{
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (Run *running = findRun(window)) {
        // Called by the running code itself: same run. Called from an event handled
        // while the run waits for events: refused.
        if (running->pumping == 0 && running->loopLevel == loopLevel)
            m_run = running;
        return;
    }
    m_run = new Run;
    m_outermost = true;
    m_run->window = window;
    m_run->loopLevel = loopLevel;
    m_run->hourglass = options.hourglass;
    m_run->interval = std::max(0, options.pumpIntervalMs);
    QCoreApplication::instance()->installEventFilter(m_run);
    if (m_run->hourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    activeRuns().append(m_run);
}

LongLoop::~LongLoop()
{
    if (!m_run || !m_outermost)
        return;
    activeRuns().removeAll(m_run);
    if (m_run->hourglass)
        QGuiApplication::restoreOverrideCursor();
    const QList<QPointer<QObject>> held = m_run->heldDeletes;
    const bool closeRequested = m_run->closeRequested;
    const QPointer<QWidget> window = m_run->window;
    delete m_run;   // removes the event filter

    for (const QPointer<QObject> &obj : held) {
        if (obj)
            obj->deleteLater();
    }
    if (closeRequested && window) {
        // An MDI child is closed through its frame, as the player asked.
        QWidget *target = window;
        if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()); frame && frame->widget() == window)
            target = frame;
        QTimer::singleShot(0, target, [target] { target->close(); });
    }
}

bool LongLoop::pump()
{
    if (!isDue())
        return false;
    pumpNow();
    return true;
}

bool LongLoop::isDue() const
{
    return m_run && (!m_run->clock.isValid() || m_run->clock.elapsed() >= m_run->interval);
}

namespace {
// Marks the run as handling events meanwhile: a run asked for from one of them is refused.
struct Pumping {
    LongLoop::Run *run;
    explicit Pumping(LongLoop::Run *r) : run(r) { ++run->pumping; }
    ~Pumping()
    {
        --run->pumping;
        run->clock.start();
    }
};
} // namespace

void LongLoop::pumpNow()
{
    if (!m_run)
        return;
    const Pumping pumping(m_run);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void LongLoop::pumpWaiting(int maxMs)
{
    if (!m_run)
        return;
    const Pumping pumping(m_run);
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

bool LongLoop::escapeDown() const
{
    return m_run && m_run->escDown;
}

bool LongLoop::escapePressed() const
{
    return m_run && m_run->escPressed;
}

void LongLoop::clearEscape()
{
    if (m_run)
        m_run->escPressed = false;
}

bool LongLoop::closeRequested() const
{
    return m_run && m_run->closeRequested;
}

bool LongLoop::isActive(const QWidget *window)
{
    return findRun(window) != nullptr;
}

bool LongLoop::anyActive()
{
    return !activeRuns().isEmpty();
}

void LongLoop::whenIdle(QObject *context, std::function<void()> then)
{
    // Looked at again every few milliseconds: a run ends inside its own handler, so the
    // check waits for the event loop it returns to.
    QTimer::singleShot(anyActive() ? 20 : 0, context, [context, then = std::move(then)]() mutable {
        if (anyActive())
            whenIdle(context, std::move(then));
        else
            then();
    });
}
