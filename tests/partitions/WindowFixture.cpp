/*
 * Seeds 40 contests before the main window exists, opens statistics windows by class name, and
 * frees the main window before the database.
 */
#include "WindowFixture.h"
#include "ToolWindows.h"

WindowFixture::WindowFixture()
{
    draws = PartitionFixture::generatedDraws(40, 99);
    db.seedDraws(draws);
    main = std::make_unique<TFrm_texto>();
    main->show();
}

WindowFixture::~WindowFixture()
{
    main.reset();
    settle();
}

PartitionStatistics *WindowFixture::open(const char *className)
{
    auto *w = qobject_cast<PartitionStatistics *>(OpenToolWindow(QLatin1String(className)));
    settle();
    return w;
}

void WindowFixture::settle()
{
    // Handling events can queue further deletions, so both run three times.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
