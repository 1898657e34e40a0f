/*
 * Keeps one StatChartData and shows it in two forms: a Qt Charts scene and a hand-painted view
 * with depth. Setters and addBar change m_data first, then push the change into the chart's own
 * objects and ask the painted view to redraw, which reads m_data afresh while painting. scaleOf
 * turns the bars into one value scale used by both forms, so their marks agree. For the depth form
 * depthLayout works out the pixels and paintDepth draws them, either on the widget or on an image
 * from renderDepth.
 */
#include "StatBarChart.h"
#include "Boundary.h"
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariantMap>
#include <QValueAxis>
#include <cmath>

namespace StatColours {

QColor byPlace(int place)
{
    static const QColor colours[] = {QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(0, 128, 0),
                                     QColor(128, 128, 128), QColor(255, 255, 0), QColor(192, 192, 192),
                                     QColor(128, 0, 0),   QColor(128, 128, 0), QColor(0, 255, 0),
                                     QColor(0, 255, 255)};
    const int n = int(sizeof colours / sizeof colours[0]);
    // The remainder is shifted up by n and taken again because % keeps the sign of a negative
    // place: -1 gives 9, the last colour, and 12 gives 2.
    return colours[((place % n) + n) % n];
}

} // namespace StatColours

namespace {

// Whole values go through qint64 because QString::number on a double would write 1000000 as 1e+06.
// Other values get two decimals, so 12.5 reads 12.50.
QString valueText(double v)
{
    return v == std::floor(v) ? QString::number(qint64(v)) : QString::number(v, 'f', 2);
}

} // namespace

QString StatScale::text(int mark) const
{
    return QString::number(value(mark), 'f', decimals());
}

int StatScale::decimals() const
{
    // A step of 0.05 gives 1.30, rounded up to 2 decimals; 0.1 gives 1. The small subtraction
    // keeps a logarithm that lands a hair above a whole number from adding a decimal.
    return step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
}

// A highest bar of 10 gives a room of 11.5 and a target step of 2.3. The unit is 1 and the first
// lead to reach the target is 5, so the marks are 0, 5, 10 and 15.
StatScale StatBarChart::scaleOf(const QList<StatBar> &bars)
{
    double top = 0;
    bool whole = true;
    for (const StatBar &b : bars) {
        top = std::max(top, b.value);
        whole = whole && b.value == std::floor(b.value);
    }
    StatScale s;
    // With no bar above zero the default scale of one interval of 1 stands. This keeps log10 away
    // from zero and top() positive for the division in depthLayout.
    if (top <= 0)
        return s;
    // Room above the highest bar for its mark, in about five steps of 1, 2 or 5 times a
    // power of ten, so every mark names the value at its height; counts step by whole numbers.
    const double room = top * 1.15;
    const double unit = std::pow(10.0, std::floor(std::log10(room / 5)));
    // Kept when even 5 units fall short: a highest bar of 0.3 has a target of 0.069 and a unit of
    // 0.01, so the step becomes 0.1.
    s.step = 10 * unit;
    for (double lead : {1.0, 2.0, 5.0})
        if (lead * unit >= room / 5) {
            s.step = lead * unit;
            break;
        }
    // For a highest bar of 2 the search finds 0.5, which whole-number bars raise to 1, giving
    // three intervals.
    if (whole)
        s.step = std::max(s.step, 1.0);
    // The small subtraction keeps rounding noise in an exact quotient from adding an empty
    // interval.
    s.intervals = int(std::ceil(room / s.step - 1e-9));
    return s;
}

// ---------------------------------------------------------------------------------

class StatBarChart::DepthView : public QWidget {
public:
    explicit DepthView(const StatBarChart *owner, QWidget *parent)
        : QWidget(parent)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("DepthView"));
    }

protected:
    // Takes the owner's data at paint time and keeps no copy, so update() is enough after a
    // change.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        StatBarChart::paintDepth(p, rect(), m_owner->data());
    }

private:
    // Not owned: this view sits in the owner's widget tree and is destroyed with it.
    const StatBarChart *m_owner;
};

// The child objects must exist before the first setter runs, because setPanelColour reaches the
// chart, the chart view and, through refresh, the depth view. The closing rebuildFlat gives the
// still empty chart its axes.
StatBarChart::StatBarChart(const QString &name, const QString &seriesName, View view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(name);
    m_data.seriesName = seriesName;
    m_stack = new QStackedWidget(this);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_stack);

    m_chart = new QChart();
    m_chart->legend()->hide();
    // The view takes ownership of the chart, and the stack takes the view when it is added below.
    m_chartView = new QChartView(m_chart);
    m_chartView->setObjectName(name + QStringLiteral("Flat"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_depthView = new DepthView(this, m_stack);
    m_stack->addWidget(m_chartView);
    m_stack->addWidget(m_depthView);
    // Created before the connection below, since placeMarks moves it whenever the plot area
    // changes.
    m_corner = new QGraphicsSimpleTextItem(m_chart);
    connect(m_chart, &QChart::plotAreaChanged, this, guarded([this] { placeMarks(); }));
    setPanelColour(m_data.panelColour);
    setView(view);
    rebuildFlat();
}

void StatBarChart::setTitle(const QString &title)
{
    m_data.title = title;
    m_chart->setTitle(title);
    refresh();
}

void StatBarChart::setCornerLabel(const QString &text)
{
    m_data.cornerLabel = text;
    m_corner->setText(text);
    placeMarks();
    refresh();
}

void StatBarChart::setPanelColour(const QColor &c)
{
    m_data.panelColour = c;
    // The chart's own panel colour is its window colour, whatever the skin's.
    QPalette own = palette();
    own.setColor(QPalette::Window, c);
    setPalette(own);
    m_chart->setBackgroundBrush(c);
    m_chartView->setBackgroundBrush(c);
    refresh();
}

void StatBarChart::clear()
{
    m_data.bars.clear();
    rebuildFlat();
}

void StatBarChart::addBar(const QString &label, double value, const QColor &colour)
{
    m_data.bars.append({label, value, colour});
    rebuildFlat();
}

void StatBarChart::addBar(const QString &label, double value)
{
    // The size before the append is the new bar's place, so the first bar gets place 0.
    addBar(label, value, StatColours::byPlace(int(m_data.bars.size())));
}

void StatBarChart::setView(View view)
{
    m_view = view;
    m_stack->setCurrentWidget(view == View::Flat ? static_cast<QWidget *>(m_chartView) : m_depthView);
}

// The chart scene redraws itself when its items change, but the painted view has to be told.
// update() queues the repaint, so several changes in a row can be drawn together.
void StatBarChart::refresh()
{
    m_depthView->update();
}

// Starts from nothing on each change, since the sets, the categories and the scale all depend on
// the whole list of bars.
void StatBarChart::rebuildFlat()
{
    m_chart->removeAllSeries();
    const auto axes = m_chart->axes();
    for (QAbstractAxis *a : axes) {
        // removeAxis hands ownership back to the caller, so the axis has to be deleted here;
        // removeAllSeries deletes the series itself.
        m_chart->removeAxis(a);
        delete a;
    }
    // The marks are child items of the chart, not of the series, so removing the series leaves
    // them behind.
    qDeleteAll(m_marks);
    m_marks.clear();

    // One set per bar holding only its own slot: stacked, each slot shows one bar in
    // that bar's colour.
    auto *series = new QStackedBarSeries();
    series->setName(m_data.seriesName);
    series->setBarWidth(0.6);
    QStringList categories;
    const int n = int(m_data.bars.size());
    for (int i = 0; i < n; ++i) {
        const StatBar &b = m_data.bars.at(i);
        categories << b.label;
        auto *set = new QBarSet(b.label);
        // With bars 4, 7 and 2 the second set holds 0, 7, 0; the zeros add no height to the stack.
        for (int j = 0; j < n; ++j)
            set->append(j == i ? b.value : 0.0);
        set->setColor(b.colour);
        set->setBorderColor(b.colour.darker(150));
        series->append(set);
        auto *mark = new QGraphicsSimpleTextItem(valueText(b.value), m_chart);
        mark->setZValue(10);
        // placeMarks pairs mark i with bar i, so marks are appended in bar order.
        m_marks.append(mark);
    }
    m_chart->addSeries(series);
    auto *x = new QBarCategoryAxis();
    x->append(categories);
    auto *y = new QValueAxis();
    const StatScale scale = scaleOf(m_data.bars);
    y->setRange(0, scale.top());
    // Ticks include both ends, so three intervals need four.
    y->setTickCount(scale.intervals + 1);
    // A scale with two decimals gives the format %.2f.
    y->setLabelFormat(QStringLiteral("%.%1f").arg(scale.decimals()));
    m_chart->addAxis(x, Qt::AlignBottom);
    m_chart->addAxis(y, Qt::AlignLeft);
    // An axis can be attached once both it and the series belong to the chart, hence the order of
    // these calls.
    series->attachAxis(x);
    series->attachAxis(y);
    placeMarks();
    refresh();
}

// The marks and the corner label are plain items that the chart's own layout does not move, so
// they are placed again after a rebuild and when the plot area changes.
void StatBarChart::placeMarks()
{
    const QList<QAbstractSeries *> all = m_chart->series();
    QAbstractSeries *series = all.isEmpty() ? nullptr : all.first();
    for (int i = 0; i < m_marks.size(); ++i) {
        QGraphicsSimpleTextItem *mark = m_marks.at(i);
        // Category i is centred on x value i, so this is the middle of the bar's top edge. y grows
        // downwards: subtracting the text height and 2 puts the mark just above the bar.
        const QPointF top = m_chart->mapToPosition(QPointF(i, m_data.bars.at(i).value), series);
        const QRectF r = mark->boundingRect();
        mark->setPos(top.x() - r.width() / 2, top.y() - r.height() - 2);
    }
    const QRectF plot = m_chart->plotArea();
    m_corner->setPos(4, plot.bottom() + 4);
}

QVariantList StatBarChart::scaleMarks() const
{
    const StatScale s = scaleOf(m_data.bars);
    QVariantList out;
    for (int m = 0; m <= s.intervals; ++m)
        out << QVariantMap{{QStringLiteral("value"), s.value(m)}, {QStringLiteral("text"), s.text(m)}};
    return out;
}

// ---------------------------------------------------------------------------------
// Depth view

StatDepthLayout StatBarChart::depthLayout(const QRect &area, const StatChartData &data)
{
    StatDepthLayout l;
    const int titleSpace = data.title.isEmpty() ? 8 : 30;
    // A fiftieth of the width, held between 6 and 16: an area 500 wide gives 10.
    l.depth = std::clamp(area.width() / 50, 6, 16);
    // Left for the value scale, right and top for the depth, bottom for labels.
    l.plot = QRect(area.left() + 44, area.top() + titleSpace + l.depth + 16, 0, 0);
    // Moving the edges in a small area can leave no width or height; the check below then returns
    // without any fronts or marks.
    l.plot.setRight(area.right() - l.depth - 12);
    l.plot.setBottom(area.bottom() - 34);
    l.scale = scaleOf(data.bars);
    l.axisMax = l.scale.top();
    const int n = int(data.bars.size());
    if (n == 0 || l.plot.width() <= 0 || l.plot.height() <= 0)
        return l;
    const double slot = double(l.plot.width()) / n;
    // In a plot 300 wide with three bars a slot is 100 and a bar 60, so the bars start 20, 120 and
    // 220 from the left. Each x is rounded from the exact slot position, so rounding errors do not
    // add up.
    const int w = std::max(1, int(std::lround(slot * 0.6)));
    for (int i = 0; i < n; ++i) {
        const double v = std::max(0.0, data.bars.at(i).value);
        const int h = int(std::lround(v / l.axisMax * l.plot.height()));
        const int x = l.plot.left() + int(std::lround(slot * i + (slot - w) / 2.0));
        // QRect's bottom() is the last row inside it, hence the + 1: the bar's last row falls on
        // the plot's last row.
        QRect front(x, l.plot.bottom() + 1 - h, w, h);
        l.fronts.append(front);
        // Half the bar plus half the depth is the middle of the shifted top face.
        l.marks.append(QPoint(x + w / 2 + l.depth / 2, front.top() - l.depth - 4));
    }
    return l;
}

// Paints from back to front: wall, floor and scale, then the bars from left to right, so a bar
// covers any part of its left neighbour's side that reaches it. save and restore keep the caller's
// pen, brush and font unchanged.
void StatBarChart::paintDepth(QPainter &p, const QRect &area, const StatChartData &data)
{
    const StatDepthLayout l = depthLayout(area, data);
    p.save();
    p.fillRect(area, data.panelColour);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QPoint back(l.depth, -l.depth);
    const QRect plot = l.plot;

    QFont titleFont = p.font();
    titleFont.setBold(true);
    if (!data.title.isEmpty()) {
        p.setFont(titleFont);
        p.setPen(Qt::black);
        p.drawText(QRect(area.left(), area.top() + 4, area.width(), 22), Qt::AlignHCenter | Qt::AlignVCenter,
                   data.title);
    }
    QFont plain = titleFont;
    plain.setBold(false);
    p.setFont(plain);

    if (plot.width() > 0 && plot.height() > 0) {
        // Back wall: grey at the top to white at the floor.
        const QRect wall = plot.translated(back);
        QLinearGradient g(wall.topLeft(), wall.bottomLeft());
        g.setColorAt(0, QColor(128, 128, 128));
        g.setColorAt(1, Qt::white);
        p.fillRect(wall, g);
        p.setPen(QColor(96, 96, 96));
        p.drawRect(wall);
        // Floor.
        QPolygon floor;
        floor << plot.bottomLeft() << plot.bottomRight() << plot.bottomRight() + back << plot.bottomLeft() + back;
        p.setBrush(QColor(224, 224, 224));
        p.drawPolygon(floor);
        // Left wall edge and the value scale.
        p.drawLine(plot.bottomLeft(), plot.topLeft());
        p.drawLine(plot.topLeft(), plot.topLeft() + back);
        const int steps = l.scale.intervals;
        for (int s = 0; s <= steps; ++s) {
            const int y = plot.bottom() - int(std::lround(double(plot.height()) * s / steps));
            p.setPen(QColor(160, 160, 160));
            // Mark 0 gets its text but no line, as the back edge of the floor already runs there.
            if (s > 0)
                p.drawLine(QPoint(plot.left(), y) + back, QPoint(plot.right(), y) + back);
            p.setPen(Qt::black);
            p.drawText(QRect(area.left(), y - 8, plot.left() - area.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                       l.scale.text(s));
        }
    }

    for (int i = 0; i < l.fronts.size(); ++i) {
        const StatBar &b = data.bars.at(i);
        const QRect f = l.fronts.at(i);
        // A bar of height 0 has no faces but still gets its value and label.
        if (f.height() > 0) {
            QPolygon top;
            // topRight() is the last pixel inside the front, so one is added to reach the outer
            // edge: a front from 20 with width 60 ends at 79, and the faces join at 80.
            top << f.topLeft() << f.topRight() + QPoint(1, 0) << f.topRight() + QPoint(1, 0) + back
                << f.topLeft() + back;
            QPolygon side;
            side << f.topRight() + QPoint(1, 0) << f.topRight() + QPoint(1, 0) + back
                 << f.bottomRight() + QPoint(1, 1) + back << f.bottomRight() + QPoint(1, 1);
            p.setPen(Qt::NoPen);
            p.setBrush(b.colour.darker(140));
            p.drawPolygon(side);
            p.setBrush(b.colour.lighter(140));
            p.drawPolygon(top);
            p.fillRect(f, b.colour);
            p.setPen(QColor(0, 0, 0, 96));
            p.setBrush(Qt::NoBrush);
            // drawRect with a thin pen covers one pixel more than the rectangle's width and
            // height, so it is shrunk to stay on the front face.
            p.drawRect(f.adjusted(0, 0, -1, -1));
        }
        // The value mark above the top face, the label under the bar.
        p.setPen(Qt::black);
        const QPoint m = l.marks.at(i);
        p.drawText(QRect(m.x() - 40, m.y() - 16, 80, 16), Qt::AlignHCenter | Qt::AlignBottom, valueText(b.value));
        p.drawText(QRect(f.left() - 20, plot.bottom() + l.depth / 2 + 2, f.width() + 40, 16),
                   Qt::AlignHCenter | Qt::AlignTop, b.label);
    }

    if (!data.cornerLabel.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(QRect(area.left() + 4, area.bottom() - 18, area.width() / 2, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   data.cornerLabel);
    }
    p.restore();
}

// Works from m_data alone, so the result depends neither on the widget's size nor on which view is
// current.
QImage StatBarChart::renderDepth(const QSize &size) const
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are undefined until it is filled.
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintDepth(p, QRect(QPoint(0, 0), size), m_data);
    return img;
}
