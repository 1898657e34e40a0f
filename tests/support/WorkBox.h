// The box of work done off a window's thread: pressing its "Parar", or watching it while
// the work goes on.
#pragma once
#include "BackgroundWork.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <functional>

// Runs the click with the work box shown at once and the work held a moment; shown(box)
// runs every time the box is found showing. True when it showed.
inline bool watchWorkBox(const std::function<void()> &click, const std::function<void(QProgressDialog *)> &shown)
{
    BackgroundWork::setBoxDelayMs(0);
    BackgroundWork::setPrelude([](BackgroundWork::Control &) { QThread::msleep(300); });
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QProgressDialog *>(top);
                box && box->objectName() == QLatin1String("WorkProgress") && box->isVisible()) {
                seen = true;
                shown(box);
            }
    });
    poll.start();
    click();
    BackgroundWork::setPrelude(nullptr);
    BackgroundWork::setBoxDelayMs(400);
    return seen;
}

// Presses the box's "Parar" as soon as it shows. True when it showed.
inline bool pressParar(const std::function<void()> &click)
{
    return watchWorkBox(click, [](QProgressDialog *box) { box->cancel(); });
}

// Lets the work end; meanwhile() runs once while the box shows (the window's events turn
// then). True when the box showed.
inline bool boxShowsWhile(const std::function<void()> &click, const std::function<void()> &meanwhile = {})
{
    bool ran = false;
    return watchWorkBox(click, [&](QProgressDialog *) {
        if (meanwhile && !ran)
            meanwhile();
        ran = true;
    });
}
