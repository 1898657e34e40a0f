// The receive benchmark's second limit: the fastest plain way to receive a list and show
// it, with no workbench around it (FairLimits.h has the parse alone).
#pragma once
#include "FairLimits.h"
#include "RealPaint.h"
#include <QAbstractScrollArea>
#include <QByteArray>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <bit>

namespace PlainWindowLimit {

// The plainest window over a received list: each visible bet's numbers from its mask,
// two digits each, painted as a line; a scroll bar over all of them.
class PlainMasksView : public QAbstractScrollArea {
public:
    PlainMasksView(const quint32 *masks, qsizetype n) : m_masks(masks), m_n(n)
    {
        verticalScrollBar()->setRange(0, int(std::max<qsizetype>(n - 1, 0)));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(viewport());
        const int h = fontMetrics().height() + 2;
        const int first = verticalScrollBar()->value();
        for (int r = 0; r * h < viewport()->height() && first + r < m_n; ++r) {
            QString line;
            for (quint32 m = m_masks[first + r]; m; m &= m - 1)
                line += QStringLiteral("%1 ").arg(std::countr_zero(m), 2, 10, QLatin1Char('0'));
            p.drawText(4, r * h + fontMetrics().ascent() + 1, line);
        }
    }

private:
    const quint32 *m_masks;
    qsizetype m_n;
};

// The receive limit with a window: the move, the parse into masks, and the plain view of
// them shown maximised in a sub-window of a plain main window and painted.
inline double receive(QByteArray &text)
{
    QMainWindow plain;
    auto *area = new QMdiArea;
    plain.setCentralWidget(area);
    plain.resize(1366, 740);
    plain.show();
    RealPaint::untilPainted(&plain);
    return FairLimits::bestSeconds(3, [&] {
        QByteArray taken = std::move(text);
        FairLimits::Pages masks(size_t(taken.size() / 3 + 1) * sizeof(quint32));
        const qsizetype n = FairLimits::masksOf(taken.constData(), taken.size(), masks);
        auto *view = new PlainMasksView(masks.as<quint32>(), n);
        QMdiSubWindow *sub = area->addSubWindow(view);
        sub->showMaximized();
        RealPaint::untilPainted(view->viewport());
        delete sub;
        text = std::move(taken);
    });
}

} // namespace PlainWindowLimit
