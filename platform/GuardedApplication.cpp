#include "GuardedApplication.h"
#include "FileReadProgress.h"

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    FileReadProgress::install();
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
