// Clocks that stop on the paint a player sees: run with BENCH_X=1 (BenchMain.h) the
// widgets paint on an X display, and a paint is done once its window's contents went
// to the display server.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace RealPaint {

// Paints of the program's widgets from the meter's creation on: the time of the last one and the
// longest stretch between two paints (or from the start to the first), in ms.
class PaintMeter : public QObject {
public:
    PaintMeter()
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~PaintMeter() override { qApp->removeEventFilter(this); }
    int paints() const { return m_paints; }
    double lastPaintMs() const { return m_last; }
    double longestGapMs() const { return m_longest; }
    // Paints counted from now on only (what came before is not the work measured).
    void restart()
    {
        m_clock.restart();
        m_paints = 0;
        m_last = 0;
        m_longest = 0;
    }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            // Any of the program's windows: a progress box painting is progress too.
            if (qobject_cast<QWidget *>(obj)) {
                const double now = m_clock.nsecsElapsed() / 1e6;
                m_longest = std::max(m_longest, now - m_last);
                m_last = now;
                ++m_paints;
            }
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    int m_paints = 0;
    double m_last = 0;
    double m_longest = 0;
};

// Handles events until `widget` has painted (at most maxMs), then until the display
// server has taken the frame.
inline bool untilPainted(QWidget *widget, int maxMs = 20000)
{
    struct Watch : QObject {
        QWidget *w;
        bool painted = false;
        explicit Watch(QWidget *x) : w(x) { w->installEventFilter(this); }
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (o == w && e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch(widget);
    widget->update();
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < maxMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    return watch.painted;
}

// Handles events until every one of `widgets` has painted of its own accord (nothing is
// asked to paint: a window that repaints only what changed is timed as it is), at most
// maxMs, then until the display server has taken the frame.
inline bool untilAllPainted(std::initializer_list<QWidget *> widgets, int maxMs = 20000)
{
    struct Watch : QObject {
        int left = 0;
        std::vector<QPointer<QWidget>> waiting;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                for (QPointer<QWidget> &w : waiting)
                    if (w && w == o) {
                        w = nullptr;
                        --left;
                    }
            return false;
        }
    } watch;
    for (QWidget *w : widgets) {
        w->installEventFilter(&watch);
        watch.waiting.emplace_back(w);
        ++watch.left;
    }
    QElapsedTimer t;
    t.start();
    while (watch.left > 0 && t.elapsed() < maxMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    for (QWidget *w : widgets)
        w->removeEventFilter(&watch);
    return watch.left == 0;
}

} // namespace RealPaint
