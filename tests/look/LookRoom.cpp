// The room rules of the walk: a window that grows uses the room it gets; a window whose
// design fixes its size offers no maximise box and shows its content whole.
#include "LookCheck.h"
#include "LookCheckParts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <optional>

namespace LookCheck {

namespace {
bool offersMaximise(QWidget *frame);
QRect usedArea(QWidget *window);
QStringList maximisedRoomFaults(QWidget *window, const QSize &normalSize, const QRect &normalUsed, const QString &who);
struct CaptionOver;
QList<CaptionOver> captionsOver(QWidget *window);
QStringList captionsLeftBehind(const QList<CaptionOver> &captions, QWidget *window, const QString &who);
} // namespace

QStringList roomFaults(QWidget *frame, const QString &windowName)
{
    QStringList out;
    auto *sub = qobject_cast<QMdiSubWindow *>(frame);
    QWidget *window = sub ? sub->widget() : frame;
    if (!window)
        return out;
    const QSize room = sub && sub->mdiArea() ? sub->mdiArea()->viewport()->size()
                                             : frame->screen()->availableGeometry().size();
    const QString who = windowName + QStringLiteral(": ");
    // Content scrollers: scroll areas holding the window's controls (item views and
    // text edits scroll their data, not the window).
    auto scrollers = [frame] {
        QList<QScrollArea *> out;
        for (QScrollArea *sa : frame->findChildren<QScrollArea *>())
            if (sa->isVisible() && sa->widget())
                out << sa;
        return out;
    };
    bool scrolls = false;
    for (QScrollArea *sa : scrollers())
        scrolls = scrolls || (sa->horizontalScrollBar()->isVisible() && sa->horizontalScrollBar()->maximum() > 0)
            || (sa->verticalScrollBar()->isVisible() && sa->verticalScrollBar()->maximum() > 0);

    const bool fixed = window->minimumSize() == window->maximumSize()
        || (sub && sub->minimumSize() == sub->maximumSize());
    const QSize cap = window->maximumSize().boundedTo(sub ? sub->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (cap.width() < room.width() || cap.height() < room.height())
        out << who + QStringLiteral("%1 size %2x%3 below the frame's %4x%5")
                         .arg(fixed ? QStringLiteral("fixed") : QStringLiteral("maximum"))
                         .arg(cap.width()).arg(cap.height()).arg(room.width()).arg(room.height());
    const bool opensMaximised = frame->isMaximized();
    if (scrolls && !opensMaximised && (fixed || (sub && !(sub->windowFlags() & Qt::WindowMaximizeButtonHint))))
        out << who + QStringLiteral("scrolls at its opening size %1x%2 and cannot be maximised")
                         .arg(frame->width()).arg(frame->height());
    if (fixed)
        return out;
    if (!opensMaximised && !offersMaximise(frame))
        out << who + QStringLiteral("can grow but offers no maximise box");

    const QRect normal = frame->geometry();
    const QSize normalSize = window->size();
    const QRect normalUsed = usedArea(window);
    const QList<CaptionOver> captions = captionsOver(window);
    if (!opensMaximised) {
        frame->showMaximized();
        settle();
    }
    // LOOK_SHOT=<window name> keeps the maximised picture too.
    if (qEnvironmentVariable("LOOK_SHOT") == windowName)
        frame->grab().save(QDir::temp().filePath(QStringLiteral("look-%1-maximised.png").arg(windowName)));
    // and each scrolled content whole, the parts out of view too.
    if (qEnvironmentVariable("LOOK_SHOT") == windowName)
        for (QScrollArea *sa : scrollers())
            sa->widget()->grab().save(QDir::temp().filePath(
                QStringLiteral("look-%1-scrolled-%2.png").arg(windowName, sa->objectName())));
    for (QScrollArea *sa : scrollers()) {
        QWidget *content = sa->widget();
        const QSize view = sa->maximumViewportSize();
        const QSize need = sa->widgetResizable() ? content->minimumSizeHint().expandedTo(content->minimumSize())
                                                 : content->size();
        const QString what = describe(sa) + QStringLiteral(": ");
        if ((sa->horizontalScrollBar()->isVisible() && need.width() <= view.width()
             && !(sa->verticalScrollBar()->isVisible() && need.height() > view.height()))
            || (sa->verticalScrollBar()->isVisible() && need.height() <= view.height()
                && !(sa->horizontalScrollBar()->isVisible() && need.width() > view.width())))
            out << who + what + QStringLiteral("maximised, a scroll bar shows though its %1x%2 content fits %3x%4")
                                    .arg(need.width()).arg(need.height()).arg(view.width()).arg(view.height());
        // Maximised on the walk's screen, the window shows its content across: wider, its
        // captions and tabs stay cut at the frame's right edge (a tall page may scroll down).
        if (sa->horizontalScrollBar()->isVisible() && sa->horizontalScrollBar()->maximum() > 0)
            out << who + what + QStringLiteral("maximised, its %1x%2 content still scrolls sideways in a %3x%4 view")
                                    .arg(need.width()).arg(need.height()).arg(view.width()).arg(view.height());
        const QSize box = content->maximumSize();
        const QSize port = sa->viewport()->size();
        if (sa->widgetResizable() && (box.width() < port.width() || box.height() < port.height()))
            out << who + what + QStringLiteral("maximised, its content stays in a %1x%2 box in a %3x%4 view")
                                    .arg(qMin(box.width(), port.width())).arg(qMin(box.height(), port.height()))
                                    .arg(port.width()).arg(port.height());
    }
    if (!opensMaximised) {
        out += maximisedRoomFaults(window, normalSize, normalUsed, who);
        out += captionsLeftBehind(captions, window, who);
    }
    if (!opensMaximised) {
        frame->showNormal();
        frame->setGeometry(normal);
        settle();
    }
    return out;
}

// ---------------------------------------------------------------------------------
// Room: a window grows with its frame and its controls take the room it gets; a window
// whose design fixes its size offers no maximise box.

namespace {

bool offersMaximise(QWidget *frame)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame))
        return sub->windowFlags() & Qt::WindowMaximizeButtonHint;
    return frame->windowFlags() & Qt::WindowMaximizeButtonHint;
}

bool isFixed(QWidget *frame)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(frame);
    QWidget *window = sub ? sub->widget() : frame;
    return (window && window->minimumSize() == window->maximumSize())
        || frame->minimumSize() == frame->maximumSize();
}

// The first content scroller of frame that shows a scroll bar with somewhere to go.
QScrollArea *contentScroller(QWidget *frame, Qt::Orientations directions)
{
    for (QScrollArea *sa : frame->findChildren<QScrollArea *>()) {
        if (!sa->isVisible() || !sa->widget())
            continue;
        if ((directions & Qt::Horizontal) && sa->horizontalScrollBar()->isVisible()
            && sa->horizontalScrollBar()->maximum() > 0)
            return sa;
        if ((directions & Qt::Vertical) && sa->verticalScrollBar()->isVisible() && sa->verticalScrollBar()->maximum() > 0)
            return sa;
    }
    return nullptr;
}

// What the player sees of a window: its controls, labels, lists and pictures (the
// panels and pages that hold them do not count).
bool showsSomething(QWidget *w)
{
    if (qobject_cast<QScrollBar *>(w) || qobject_cast<QScrollArea *>(w) || qobject_cast<QTabWidget *>(w))
        return false;
    if (isControl(w) || qobject_cast<QLabel *>(w) || qobject_cast<QAbstractScrollArea *>(w))
        return true;
    // A panel with nothing on it shows itself.
    for (QObject *o : w->children())
        if (auto *c = qobject_cast<QWidget *>(o); c && c->isVisible() && !c->isWindow())
            return false;
    return !qobject_cast<QGroupBox *>(w);
}

// The smallest rectangle of window holding what it shows, scrolled out of sight or not:
// content that scrolls takes more than the room along that side.
QRect usedArea(QWidget *window)
{
    QRect used;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && !w->isWindow() && !isInternal(w, window) && showsSomething(w))
            used |= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return used;
}

// Maximised, a window's controls follow its frame: the farthest of them moves out by at
// least this share of what the window grows, across or down. Controls that stay where
// they stood in the small window leave the room empty.
constexpr double FollowShare = 0.5;
constexpr int SmallGrowth = 24;

QStringList maximisedRoomFaults(QWidget *window, const QSize &normalSize, const QRect &normalUsed, const QString &who)
{
    QStringList out;
    const QRect used = usedArea(window);
    const QSize grown = window->size() - normalSize;
    // Controls scrolled out of sight reach the window's edge.
    const auto reach = [](const QRect &r, QSize in) {
        return QSize(qMin(r.right() + 1, in.width()), qMin(r.bottom() + 1, in.height()));
    };
    const QSize moved = reach(used, window->size()) - reach(normalUsed, normalSize);
    const bool across = grown.width() < SmallGrowth || moved.width() >= FollowShare * grown.width();
    const bool down = grown.height() < SmallGrowth || moved.height() >= FollowShare * grown.height();
    if (!across && !down)
        out << who + QStringLiteral("maximised to %1x%2, its controls stay within %3x%4 as in its %5x%6")
                         .arg(window->width()).arg(window->height())
                         .arg(used.right() + 1).arg(used.bottom() + 1)
                         .arg(normalSize.width()).arg(normalSize.height());
    return out;
}

// A caption whose words stand just above a control, over it, and are not much wider
// than it names that control (a long line of text over a button is a message, not its
// caption); as the window grows it stays as close to it.
constexpr int CaptionReach = 8;

struct CaptionOver {
    QPointer<QLabel> caption;
    QPointer<QWidget> control;
    int gap = 0;
};

// Where a label draws its words, in window's coordinates.
QRect wordsOf(QLabel *l, QWidget *window)
{
    const QRect r = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), int(l->alignment()), l->isEnabled(),
                                             l->text());
    return {l->mapTo(window, r.topLeft()), r.size()};
}

// The gap from a caption's words down to a control, when the control stands under them.
std::optional<int> gapBelow(QLabel *caption, QWidget *control, QWidget *window)
{
    const QRect words = wordsOf(caption, window);
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    if (r.left() > words.right() || r.right() < words.left())
        return std::nullopt;
    return r.top() - words.bottom() - 1;
}

QList<CaptionOver> captionsOver(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && !w->isWindow() && isControl(w) && !isInternal(w, window))
            controls << w;
    QList<CaptionOver> out;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty() || isInternal(l, window))
            continue;
        CaptionOver best{l, nullptr, CaptionReach + 1};
        const int wide = wordsOf(l, window).width();
        for (QWidget *c : controls)
            if (const std::optional<int> gap = gapBelow(l, c, window);
                gap && *gap >= 0 && *gap < best.gap && wide <= 2 * c->width() + 3 * CaptionReach)
                best.control = c, best.gap = *gap;
        if (best.control)
            out << best;
    }
    return out;
}

QStringList captionsLeftBehind(const QList<CaptionOver> &captions, QWidget *window, const QString &who)
{
    QStringList out;
    for (const CaptionOver &c : captions) {
        if (!c.caption || !c.control || !c.caption->isVisible() || !c.control->isVisible())
            continue;
        const std::optional<int> gap = gapBelow(c.caption, c.control, window);
        if (!gap || *gap < 0 || *gap > c.gap + CaptionReach)
            out << who + describe(c.caption)
                       + QStringLiteral(": maximised, its words stand %1 from %2, which they stood %3 px over")
                             .arg(gap ? QStringLiteral("%1 px").arg(*gap) : QStringLiteral("aside"),
                                  describe(c.control))
                             .arg(c.gap);
    }
    return out;
}

} // namespace

QStringList fixedWindowFaults(QWidget *frame, const QString &windowName)
{
    QStringList out;
    const QString who = windowName + QStringLiteral(": ");
    if (!isFixed(frame))
        out << who + QStringLiteral("held as fixed in size, but it can be resized");
    if (offersMaximise(frame))
        out << who + QStringLiteral("fixed in size, but it offers a maximise box");
    if (QScrollArea *sa = contentScroller(frame, Qt::Horizontal | Qt::Vertical))
        out << who + QStringLiteral("fixed in size, but its content scrolls at %1x%2 (%3x%4 content in a %5x%6 view)")
                         .arg(frame->width()).arg(frame->height())
                         .arg(sa->widget()->width()).arg(sa->widget()->height())
                         .arg(sa->viewport()->width()).arg(sa->viewport()->height());
    return out;
}

} // namespace LookCheck
