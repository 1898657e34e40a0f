#pragma once
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QVariantList>
#include <QWidget>

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QPainter;
class QStackedWidget;

// A bar chart filled by code: a title, a label at the bottom left, and bars, each with
// its label, value and colour. It shows the bars either flat (Qt Charts: value above each
// bar, bars 60 % of their slot, category axis, no legend) or with depth (painted: each
// bar a front face with a lighter top and a darker side, a back wall and a floor).

struct StatBar {
    QString label;
    double value = 0;
    QColor colour;
};

struct StatChartData {
    QString title;
    QString cornerLabel;
    QString seriesName;
    QColor panelColour = QColor(255, 255, 128);
    QList<StatBar> bars;
};

namespace StatColours {
// Colours by a bar's place in its chart: red, blue, green, grey, yellow, silver, then
// maroon, olive, lime, aqua; places past the tenth start again.
QColor byPlace(int place);
}

// The value scale both views show: marks 0, step, 2 x step ... up to the top of the plot.
struct StatScale {
    double step = 1;
    int intervals = 1;
    double top() const { return step * intervals; }
    double value(int mark) const { return step * mark; }
    // What the scale writes at the mark: the value at its height.
    QString text(int mark) const;
    // The decimals the step needs (0 for a whole step).
    int decimals() const;
};

// Where the depth view puts things in an area (pixels).
struct StatDepthLayout {
    QRect plot;             // front plane: the bars stand on its bottom edge
    int depth = 0;          // each back face is shifted this far right and up
    StatScale scale;
    double axisMax = 1;     // the value at the top of the plot (the scale's top)
    QList<QRect> fronts;    // front face of each bar
    // The point above the top face where the bar's value mark is centred (text baseline).
    QList<QPoint> marks;
};

class StatBarChart : public QWidget {
    Q_OBJECT
    // The marks of the value scale as the chart writes them, each {value, text}.
    Q_PROPERTY(QVariantList scaleMarks READ scaleMarks)
public:
    enum class View { Flat, Depth };

    StatBarChart(const QString &name, const QString &seriesName, View view, QWidget *parent = nullptr);

    const StatChartData &data() const { return m_data; }
    QString title() const { return m_data.title; }
    void setTitle(const QString &title);
    QString cornerLabel() const { return m_data.cornerLabel; }
    void setCornerLabel(const QString &text);
    QColor panelColour() const { return m_data.panelColour; }
    void setPanelColour(const QColor &c);

    // The series: emptied, then filled bar by bar.
    void clear();
    void addBar(const QString &label, double value, const QColor &colour);
    // The colour of the bar's place.
    void addBar(const QString &label, double value);
    const QList<StatBar> &bars() const { return m_data.bars; }

    View view() const { return m_view; }
    void setView(View view);

    // The flat view's chart: one stacked bar set per bar, so each bar has its colour.
    QChart *chart() const { return m_chart; }

    // The scale of a series: room above the highest bar for its value mark.
    static StatScale scaleOf(const QList<StatBar> &bars);
    QVariantList scaleMarks() const;

    // The depth view, painted into any device.
    static StatDepthLayout depthLayout(const QRect &area, const StatChartData &data);
    static void paintDepth(QPainter &p, const QRect &area, const StatChartData &data);
    QImage renderDepth(const QSize &size) const;

private:
    class DepthView;
    void rebuildFlat();
    void placeMarks();
    void refresh();

    StatChartData m_data;
    View m_view;
    QStackedWidget *m_stack;
    QChart *m_chart;
    QChartView *m_chartView;
    DepthView *m_depthView;
    QList<QGraphicsSimpleTextItem *> m_marks;
    QGraphicsSimpleTextItem *m_corner = nullptr;
};
