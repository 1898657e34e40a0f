#include "PageControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace Controls {

void setActivePage(QTabWidget *tabs, QWidget *page)
{
    const int index = tabs->indexOf(page);
    if (index < 0)
        return;
    // The tab bar takes a hidden tab as current without drawing it: no shown tab is selected.
    tabs->setCurrentIndex(index);
}

void showPage(QTabWidget *tabs, QWidget *page)
{
    const int index = tabs->indexOf(page);
    if (index < 0 || !tabs->isTabVisible(index))
        return;
    tabs->setCurrentIndex(index);
}

} // namespace Controls
