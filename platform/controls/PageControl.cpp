#include "PageControl.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace Controls {

namespace {

class QuietLayout : public QObject {
public:
    explicit QuietLayout(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs) { tabs->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_tabs || event->type() != QEvent::LayoutRequest)
            return false;
        const Room now = room();
        if (m_laid && now == m_last) {
            // Where the tabs and the page stand is unchanged: only the hint goes up.
            m_tabs->updateGeometry();
            return true;
        }
        m_last = now;
        m_laid = true;
        return false;
    }

private:
    struct Room {
        QSize size, bar, barMinimum, left, right;
        bool operator==(const Room &) const = default;
    };
    Room room() const
    {
        const auto hint = [this](Qt::Corner c) {
            const QWidget *w = m_tabs->cornerWidget(c);
            return w && w->isVisibleTo(m_tabs) ? w->sizeHint() : QSize();
        };
        return {m_tabs->size(), m_tabs->tabBar()->sizeHint(), m_tabs->tabBar()->minimumSizeHint(),
                hint(Qt::TopLeftCorner), hint(Qt::TopRightCorner)};
    }

    QTabWidget *m_tabs;
    Room m_last;
    bool m_laid = false;
};

} // namespace

void repaintPagesOnlyWhenMoved(QTabWidget *tabs)
{
    new QuietLayout(tabs);
}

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
