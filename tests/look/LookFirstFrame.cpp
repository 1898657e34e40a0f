#include "LookCheck.h"
#include "LookCheckParts.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace LookCheck {

namespace {

QRect placeInWindow(QWidget *w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

int depth(QWidget *w)
{
    int d = 0;
    for (; w; w = w->parentWidget())
        ++d;
    return d;
}

} // namespace

FirstFrame::FirstFrame()
{
    qApp->installEventFilter(this);
}

FirstFrame::~FirstFrame()
{
    qApp->removeEventFilter(this);
}

bool FirstFrame::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Paint && o->isWidgetType()) {
        auto *w = static_cast<QWidget *>(o);
        // A new widget at a gone one's address is a new widget.
        const auto it = m_first.constFind(w);
        if (it == m_first.cend() || !it.value().first)
            m_first.insert(w, {QPointer<QWidget>(w), placeInWindow(w)});
    }
    return false;
}

QStringList FirstFrame::faults(QWidget *frame, const QString &windowName)
{
    // Settled as the event loop leaves it: its layouts done and its zero-time timers run
    // (an item view lays itself out on one).
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 40)
        QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    std::vector<std::pair<QWidget *, QRect>> moved;
    for (auto it = m_first.cbegin(); it != m_first.cend(); ++it) {
        QWidget *w = it.value().first;
        if (!w || !w->isVisible() || (w != frame && !frame->isAncestorOf(w)))
            continue;
        if (placeInWindow(w) != it.value().second)
            moved.emplace_back(w, it.value().second);
    }
    // The outermost first: what moved inside them moved with them.
    std::ranges::sort(moved, [](const auto &a, const auto &b) { return depth(a.first) < depth(b.first); });
    QStringList out;
    for (const auto &[w, was] : moved) {
        if (out.size() == 4) {
            out << QStringLiteral("%1: %2 more controls moved after the first paint").arg(windowName).arg(moved.size() - 4);
            break;
        }
        const QRect now = placeInWindow(w);
        out << QStringLiteral("%1: %2 first painted at %3,%4 %5x%6, then moved to %7,%8 %9x%10 with nothing done")
                   .arg(windowName, describe(w)).arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())
                   .arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height());
    }
    return out;
}

} // namespace LookCheck
