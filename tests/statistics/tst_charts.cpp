/*
 * Checks the bar chart in both its views: the flat one through its Qt Charts series and axis, the
 * depth one by painting into an image and reading pixels back. The points to read come from
 * depthLayout, so painting and layout must agree. The scale is tested by itself over a table of
 * highest values, then against both views.
 */
#include "StatBarChart.h"
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>

class TestCharts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flatSeriesHoldsOneColouredSetPerBar();
    void depthViewPaintsFacesAndMarks();
    void depthViewOfAnEmptySeriesDrawsNoBar();
    void coloursByPlace();
    void scaleMarksNameTheirValues_data();
    void scaleMarksNameTheirValues();
    void bothViewsDrawTheBarsToTheirScale();
};

// The values 12, 30 and 3 differ clearly and are not in order of size, so a bar drawn in the wrong
// place or at the wrong height shows up.
static StatChartData sample()
{
    StatChartData d;
    d.title = QStringLiteral("As 6 pedras que mais foram sorteadas!");
    d.cornerLabel = QStringLiteral("Pedras->");
    d.bars = {{QStringLiteral("5"), 12, StatColours::byPlace(0)},
              {QStringLiteral("7"), 30, StatColours::byPlace(1)},
              {QStringLiteral("9"), 3, StatColours::byPlace(2)}};
    return d;
}

// A bar set has one colour, so each bar needs a set of its own. The set holds the bar's value at
// its own category and 0 at the others: bar "7" is 0, 30, 0. Stacking the sets then leaves one
// visible bar per category.
void TestCharts::flatSeriesHoldsOneColouredSetPerBar()
{
    StatBarChart chart(QStringLiteral("Chart1"), QStringLiteral("Desempenho"), StatBarChart::View::Flat);
    chart.setTitle(QStringLiteral("T"));
    // Bars added without a colour take the one of their place, red then blue; the third passes its
    // own.
    chart.addBar(QStringLiteral("5"), 12);
    chart.addBar(QStringLiteral("7"), 30);
    chart.addBar(QStringLiteral("9"), 3, Qt::black);
    QCOMPARE(chart.objectName(), QStringLiteral("Chart1"));
    QCOMPARE(chart.chart()->series().size(), 1);
    auto *series = qobject_cast<QStackedBarSeries *>(chart.chart()->series().first());
    QVERIFY(series);
    QCOMPARE(series->name(), QStringLiteral("Desempenho"));
    QCOMPARE(series->barWidth(), 0.6);
    QVERIFY(!chart.chart()->legend()->isVisible());
    const auto sets = series->barSets();
    QCOMPARE(sets.size(), 3);
    const double values[] = {12, 30, 3};
    const QColor colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), Qt::black};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(sets[i]->color(), colours[i]);
        for (int j = 0; j < 3; ++j)
            QCOMPARE(sets[i]->at(j), i == j ? values[i] : 0.0);
    }
    // Clearing must leave a series behind, only without sets, since the next lines read the first
    // series.
    chart.clear();
    QVERIFY(!chart.chart()->series().isEmpty());
    auto *empty = qobject_cast<QStackedBarSeries *>(chart.chart()->series().first());
    QCOMPARE(empty->count(), 0);
    QVERIFY(chart.bars().isEmpty());
}

void TestCharts::depthViewPaintsFacesAndMarks()
{
    const StatChartData d = sample();
    const QSize size(800, 400);
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished before the pixels are read.
        QPainter p(&img);
        StatBarChart::paintDepth(p, img.rect(), d);
    }
    // Same rectangle and data as the painting, so these positions are the painted ones.
    const StatDepthLayout l = StatBarChart::depthLayout(img.rect(), d);
    QCOMPARE(l.fronts.size(), 3);
    // The highest bar is the tallest; bars take 60 % of their slot.
    QVERIFY(l.fronts[1].height() > l.fronts[0].height() && l.fronts[0].height() > l.fronts[2].height());
    // Three bars share the plot width, a third each; one pixel of tolerance covers rounding to
    // whole pixels.
    const double slot = double(l.plot.width()) / 3;
    QVERIFY(qAbs(l.fronts[0].width() - slot * 0.6) <= 1);
    for (int i = 0; i < 3; ++i) {
        const QRect f = l.fronts[i];
        const QColor colour = d.bars[i].colour;
        // Front face in its colour, top face lighter, side face darker, shifted by the depth.
        QCOMPARE(img.pixelColor(f.center()).rgb(), colour.rgb());
        // Half the depth up and half the width across is inside the slanted top face as long as
        // the bar is wider than the depth.
        const QPoint onTop = f.topLeft() + QPoint(f.width() / 2, -l.depth / 2);
        QCOMPARE(img.pixelColor(onTop).rgb(), colour.lighter(140).rgb());
        // QRect::right() is the last column inside the front, so the side face begins one pixel
        // further on.
        const QPoint onSide = QPoint(f.right() + 1 + l.depth / 2, f.center().y());
        QCOMPARE(img.pixelColor(onSide).rgb(), colour.darker(140).rgb());
        // The value mark stands above the top face: dark pixels there, none in the bar.
        bool ink = false;
        // Looks from the mark's point 14 pixels up and 10 to either side. One pixel with lightness
        // below 80 of 255 is enough, so the test does not depend on the font's exact shapes.
        for (int y = l.marks[i].y() - 14; y <= l.marks[i].y(); ++y)
            for (int x = l.marks[i].x() - 10; x <= l.marks[i].x() + 10; ++x)
                ink = ink || img.pixelColor(x, y).lightness() < 80;
        QVERIFY2(ink, qPrintable(QStringLiteral("no mark above bar %1").arg(i)));
        QVERIFY(l.marks[i].y() < f.top() - l.depth);
    }
    // The panel colour around the chart.
    QCOMPARE(img.pixelColor(2, 2).rgb(), QColor(255, 255, 128).rgb());
    // Back wall: darker near its top than near the floor.
    const QRect wall = l.plot.translated(l.depth, -l.depth);
    // Both points are 2 pixels inside the wall's right edge and differ only in height, so the
    // comparison sees just the shading.
    const QPoint high(wall.right() - 2, wall.top() + 3), low(wall.right() - 2, wall.bottom() - l.depth - 3);
    QVERIFY(img.pixelColor(high).lightness() < img.pixelColor(low).lightness());
}

void TestCharts::depthViewOfAnEmptySeriesDrawsNoBar()
{
    StatChartData d = sample();
    d.bars.clear();
    QImage img(QSize(400, 300), QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        StatBarChart::paintDepth(p, img.rect(), d);
    }
    QVERIFY(StatBarChart::depthLayout(img.rect(), d).fronts.isEmpty());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // White, black and grey have hue -1 and saturation 0, so they pass; the pure red of a
            // first bar has saturation 255 and would fail.
            const QColor c = img.pixelColor(x, y);
            QVERIFY2(!(c.saturation() > 200 && c.hue() >= 0 && c != QColor(255, 255, 128)),
                     "a coloured face was painted");
        }
    // A widget in the depth view renders the same.
    StatBarChart chart(QStringLiteral("Chart2"), QStringLiteral("Menos"), StatBarChart::View::Depth);
    // No bar was added, so this also renders an empty widget, which must still give an image of
    // the requested size.
    QCOMPARE(chart.renderDepth(QSize(200, 100)).size(), QSize(200, 100));
}

void TestCharts::coloursByPlace()
{
    // The order matters: the flat chart test expects the first two for bars without a colour.
    const QColor expected[] = {Qt::red,         Qt::blue,          QColor(0, 128, 0),   QColor(128, 128, 128),
                               Qt::yellow,      QColor(192, 192, 192), QColor(128, 0, 0), QColor(128, 128, 0),
                               QColor(0, 255, 0), QColor(0, 255, 255)};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(StatColours::byPlace(i), expected[i]);
}

// Qt Test runs the test of the same name once for each row. The rows mix whole counts, fractions
// and 0, where there is no bar height to scale to.
void TestCharts::scaleMarksNameTheirValues_data()
{
    QTest::addColumn<double>("highest");
    for (double v : {5.0, 6.0, 30.0, 1.0, 2.0, 12.0, 137.0, 999.0, 4000.0, 2.5, 0.3, 0.0})
        QTest::newRow(qPrintable(QString::number(v))) << v;
}

void TestCharts::scaleMarksNameTheirValues()
{
    QFETCH(double, highest);
    // The first bar is at most half of the highest, so the second one decides the scale.
    const StatScale s = StatBarChart::scaleOf({{QStringLiteral("a"), std::floor(highest / 2), Qt::red},
                                               {QStringLiteral("b"), highest, Qt::blue}});
    QVERIFY2(s.intervals >= 1 && s.intervals <= 10, qPrintable(QString::number(s.intervals)));
    // Every mark reads the value at its height, written as plainly as the step allows.
    for (int m = 0; m <= s.intervals; ++m) {
        // Reading the text back as a number catches a label rounded away from its mark, such as
        // 2.5 written as 3.
        const QString text = s.text(m);
        QVERIFY2(qAbs(text.toDouble() - s.value(m)) < 1e-9,
                 qPrintable(QStringLiteral("mark %1 reads %2 at %3").arg(m).arg(text).arg(s.value(m))));
        QVERIFY2(s.step < 1 || !text.contains(QLatin1Char('.')), qPrintable(text));
    }
    // Room above the highest bar for its value, and no empty interval beyond it.
    QVERIFY(s.top() >= highest * 1.15);
    // For a highest bar of 30 the top must reach 34.5. With a step of 5 that means 35; 40 would
    // fail, as 35 was already enough. For 0 the condition cannot hold, since the scale has at
    // least one interval.
    QVERIFY(highest == 0 || s.top() - s.step < highest * 1.15);
    // Steps a reader counts in: 1, 2 or 5 times a power of ten; whole for whole counts.
    const double unit = std::pow(10.0, std::floor(std::log10(s.step) + 1e-9));
    // A step of 20 has unit 10 and lead 2; a step of 0.5 has unit 0.1 and lead 5. The small
    // addition in the unit keeps an exact power of ten from falling into the decade below through
    // rounding.
    const double lead = s.step / unit;
    QVERIFY2(qFuzzyCompare(lead, 1.0) || qFuzzyCompare(lead, 2.0) || qFuzzyCompare(lead, 5.0),
             qPrintable(QString::number(s.step)));
    // Counts of draws are whole, so marks between them would mean nothing; this includes the
    // highest value 0.
    if (highest == std::floor(highest))
        QVERIFY(s.step >= 1 && s.step == std::floor(s.step));
}

void TestCharts::bothViewsDrawTheBarsToTheirScale()
{
    // Flat: the axis spans the scale and writes its marks.
    StatBarChart flat(QStringLiteral("Chart1"), QStringLiteral("Series1"), StatBarChart::View::Flat);
    flat.addBar(QStringLiteral("25"), 5);
    flat.addBar(QStringLiteral("28"), 4);
    const StatScale s = StatBarChart::scaleOf(flat.bars());
    // 5 times 1.15 is 5.75, and the next whole mark is 6.
    QCOMPARE(s.top(), 6.0);
    const auto axes = flat.chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    auto *y = qobject_cast<QValueAxis *>(axes.first());
    QVERIFY(y);
    QCOMPARE(y->min(), 0.0);
    QCOMPARE(y->max(), s.top());
    // Ticks include both ends of the axis, so there is one more than there are intervals.
    QCOMPARE(y->tickCount(), s.intervals + 1);
    // The axis label format is in printf style, so formatting a mark's value with it gives the
    // text the axis writes.
    for (int m = 0; m <= s.intervals; ++m)
        QCOMPARE(QString::asprintf(qPrintable(y->labelFormat()), s.value(m)), s.text(m));

    // Depth: a bar whose value is a mark's reaches that mark's height.
    StatChartData d;
    // The same bars as in the flat chart, so the two views must arrive at the same scale.
    d.bars = flat.bars();
    const StatDepthLayout l = StatBarChart::depthLayout(QRect(0, 0, 800, 400), d);
    QCOMPARE(l.scale.top(), s.top());
    // The mark for 4 lies 4/6 of the plot height above the bottom: 200 pixels up in a plot 300
    // high.
    const int markOfFour = l.plot.bottom() - int(std::lround(double(l.plot.height()) * 4 / s.top()));
    QVERIFY(qAbs(l.fronts[1].top() - 1 - markOfFour) <= 1);
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
