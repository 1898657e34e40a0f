// How a tool window uses the room its MDI frame gives it. Its scroll boxes scroll rather
// than squeeze their contents below what they need, show a scroll bar only along a side
// where the contents do not fit, and give the contents all the room they have; maximised,
// the window grows with its frame to the whole client area.
#pragma once
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>

namespace FrameRoom {

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// The faults of window's scroll boxes as the window stands now.
inline QStringList scrollFaults(QWidget *window)
{
    QStringList out;
    const auto scrolls = window->findChildren<QScrollArea *>();
    for (QScrollArea *s : scrolls) {
        QWidget *c = s->widget();
        if (!c || !s->isVisible() || !s->widgetResizable())
            continue;
        const QString name = s->objectName() + QLatin1Char(' ');
        const QSize need = c->sizeHint();
        const QSize room = s->viewport()->size();
        if (c->width() < need.width() || c->height() < need.height())
            out << name + QStringLiteral("contents %1 squeezed below %2").arg(sizeText(c->size()), sizeText(need));
        if (c->width() < room.width() || c->height() < room.height())
            out << name + QStringLiteral("contents %1 in a room of %2").arg(sizeText(c->size()), sizeText(room));
        if (s->horizontalScrollBar()->isVisible() && need.width() <= room.width())
            out << name + QStringLiteral("scrolls across contents %1 that fit %2").arg(sizeText(need), sizeText(room));
        if (s->verticalScrollBar()->isVisible() && need.height() <= room.height())
            out << name + QStringLiteral("scrolls down contents %1 that fit %2").arg(sizeText(need), sizeText(room));
    }
    return out;
}

// Maximises window's frame and gives the faults: no maximise box, a frame or window
// smaller than the client area allows, and the scroll boxes' faults then.
inline QStringList maximisedFaults(QWidget *window)
{
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    if (!frame || !frame->mdiArea())
        return {QStringLiteral("not an MDI child")};
    QStringList out;
    if (!(frame->windowFlags() & Qt::WindowMaximizeButtonHint))
        out << QStringLiteral("no maximise box");
    frame->showMaximized();
    settle();
    const QSize area = frame->mdiArea()->viewport()->size();
    if (frame->size() != area)
        out << QStringLiteral("frame %1 in a client area of %2").arg(sizeText(frame->size()), sizeText(area));
    const QSize inside = frame->contentsRect().size();
    if (window->width() < inside.width() || window->height() < inside.height())
        out << QStringLiteral("window %1 in a frame of %2").arg(sizeText(window->size()), sizeText(inside));
    out << scrollFaults(window);
    // Every tab of a tab row in sight without its scroll arrows.
    const auto bars = window->findChildren<QTabBar *>();
    for (QTabBar *bar : bars)
        if (bar->isVisible() && bar->count() > 0 && bar->tabRect(bar->count() - 1).right() >= bar->width())
            out << QStringLiteral("%1: tab '%2' out of sight (%3 in %4)")
                       .arg(bar->parentWidget()->objectName(), bar->tabText(bar->count() - 1))
                       .arg(bar->tabRect(bar->count() - 1).right())
                       .arg(bar->width());
    frame->showNormal();
    settle();
    return out;
}

} // namespace FrameRoom
