#include "PageControl.h"

#include <QEvent>
#include <QStyle>
#include <algorithm>
#include <QTabBar>
#include <QTabWidget>

namespace Controls {

namespace {

class QuietLayout : public QObject {
public:
    explicit QuietLayout(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs)
    {
        tabs->installEventFilter(this);
        tabs->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_tabs->tabBar()) {
            // The shown bar moved: the control laid itself out (a title set through it, a
            // resize), and what it was laid out for is the room to compare with. (A bar
            // being shown gets its waiting moves before it counts as visible.)
            if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && m_tabs->tabBar()->isVisible())
                remember();
            return false;
        }
        if (watched != m_tabs || event->type() != QEvent::LayoutRequest)
            return false;
        if (m_laid && room() == m_last) {
            // Where the tabs and the page stand is unchanged: only the hint goes up.
            m_tabs->updateGeometry();
            return true;
        }
        remember();
        return false;
    }

private:
    struct Room {
        QSize size, bar, barMinimum, left, right;
        bool barShown = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Room &) const = default;
    };
    Room room() const
    {
        const auto hint = [this](Qt::Corner c) {
            const QWidget *w = m_tabs->cornerWidget(c);
            return w && w->isVisibleTo(m_tabs) ? w->sizeHint() : QSize();
        };
        const QTabBar *bar = m_tabs->tabBar();
        Room r;
        r.size = m_tabs->size();
        r.bar = bar->sizeHint();
        r.barMinimum = bar->minimumSizeHint();
        r.left = hint(Qt::TopLeftCorner);
        r.right = hint(Qt::TopRightCorner);
        r.barShown = bar->isVisibleTo(m_tabs);
        r.direction = m_tabs->layoutDirection();
        return r;
    }
    void remember()
    {
        m_last = room();
        m_laid = true;
    }

    QTabWidget *m_tabs;
    Room m_last;
    bool m_laid = false;
};

// Follows the tab bar's changes of style, font and tabs with the control's minimum width.
class EveryTabInSight : public QObject {
public:
    explicit EveryTabInSight(QTabWidget *tabs) : QObject(tabs), m_tabs(tabs), m_designed(tabs->minimumWidth())
    {
        tabs->tabBar()->installEventFilter(this);
        fit();
    }

    void fit() { m_tabs->setMinimumWidth(std::max(m_designed, widthForEveryTab(m_tabs))); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::LayoutRequest:
            fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTabWidget *m_tabs;
    int m_designed;
};

} // namespace

int widthForEveryTab(QTabWidget *tabs)
{
    tabs->ensurePolished();
    QTabBar *bar = tabs->tabBar();
    // The bar's own hint spans every tab; the control's frame and the bar's inset around it.
    const int frame = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    return bar->sizeHint().width() + 2 * frame + 4;
}

void keepEveryTabInSight(QTabWidget *tabs)
{
    new EveryTabInSight(tabs);
}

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
