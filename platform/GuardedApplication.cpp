#include "GuardedApplication.h"
#include "FileReadProgress.h"
#include <QThreadPool>
#include <algorithm>

namespace {

int &readingLocalZoneOnce(int &argc)
{
    GuardedApplication::readLocalZoneOnce();   // before any thread of Qt's reads the environment
    return argc;
}

} // namespace

void GuardedApplication::readLocalZoneOnce()
{
    // With TZ unset the C library looks at /etc/localtime again on every local time
    // conversion (a file status call each): the dates of a whole history took a fifth of a
    // results viewer's opening. Named, the zone is read once; Qt reads this name as unset.
    // A zone the player set, or an empty one (UTC), stays.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(readingLocalZoneOnce(argc), argv)
{
    FileReadProgress::install();
    // The raster painter splits every fill taller than about 96 rows over Qt's global
    // pool and waits for it. At our window sizes waking eight threads for each fill
    // costs more than the fill (a maximised workbench painted in 26-46 ms against
    // 18-26 with two), and threads retired after 30 s idle were started again on the
    // next paint. Nothing of ours runs on this pool (a source check keeps it so).
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), 2));
    pool->setExpiryTimeout(-1);
}

void GuardedApplication::settleLayouts()
{
    // A layout that changes asks its parent's layout again with a posted request, one
    // level per pass: a window shown with deep nesting takes a dozen passes, and a paint
    // between them shows the window half laid out (a scroll area's page squeezed to its
    // least height, then stretched). Bounded: a layout that never settles still paints.
    if (m_settling)
        return;
    m_settling = true;
    for (int pass = 0; pass < 32; ++pass) {
        const quint64 before = m_layoutRequests;
        sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (m_layoutRequests == before)
            break;
    }
    m_settling = false;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // The last line: a handler not wrapped at its boundary still does not end the program.
    try {
        switch (event->type()) {
        case QEvent::LayoutRequest:
            ++m_layoutRequests;
            break;
        case QEvent::UpdateRequest:
        case QEvent::Expose:
            // Nothing paints while a layout is still on its way.
            settleLayouts();
            break;
        default:
            break;
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        m_settling = false;
        reportUncaught(std::current_exception());
        return false;
    }
}
