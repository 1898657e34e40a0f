#include "StatBarChart.h"
#include <QBarSet>
#include <QChart>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTest>

class TestCharts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flatSeriesHoldsOneColouredSetPerBar();
    void depthViewPaintsFacesAndMarks();
    void depthViewOfAnEmptySeriesDrawsNoBar();
    void coloursByPlace();
};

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

void TestCharts::flatSeriesHoldsOneColouredSetPerBar()
{
    StatBarChart chart(QStringLiteral("Chart1"), QStringLiteral("Desempenho"), StatBarChart::View::Flat);
    chart.setTitle(QStringLiteral("T"));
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
        QPainter p(&img);
        StatBarChart::paintDepth(p, img.rect(), d);
    }
    const StatDepthLayout l = StatBarChart::depthLayout(img.rect(), d);
    QCOMPARE(l.fronts.size(), 3);
    // The highest bar is the tallest; bars take 60 % of their slot.
    QVERIFY(l.fronts[1].height() > l.fronts[0].height() && l.fronts[0].height() > l.fronts[2].height());
    const double slot = double(l.plot.width()) / 3;
    QVERIFY(qAbs(l.fronts[0].width() - slot * 0.6) <= 1);
    for (int i = 0; i < 3; ++i) {
        const QRect f = l.fronts[i];
        const QColor colour = d.bars[i].colour;
        // Front face in its colour, top face lighter, side face darker, shifted by the depth.
        QCOMPARE(img.pixelColor(f.center()).rgb(), colour.rgb());
        const QPoint onTop = f.topLeft() + QPoint(f.width() / 2, -l.depth / 2);
        QCOMPARE(img.pixelColor(onTop).rgb(), colour.lighter(140).rgb());
        const QPoint onSide = QPoint(f.right() + 1 + l.depth / 2, f.center().y());
        QCOMPARE(img.pixelColor(onSide).rgb(), colour.darker(140).rgb());
        // The value mark stands above the top face: dark pixels there, none in the bar.
        bool ink = false;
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
            const QColor c = img.pixelColor(x, y);
            QVERIFY2(!(c.saturation() > 200 && c.hue() >= 0 && c != QColor(255, 255, 128)),
                     "a coloured face was painted");
        }
    // A widget in the depth view renders the same.
    StatBarChart chart(QStringLiteral("Chart2"), QStringLiteral("Menos"), StatBarChart::View::Depth);
    QCOMPARE(chart.renderDepth(QSize(200, 100)).size(), QSize(200, 100));
}

void TestCharts::coloursByPlace()
{
    const QColor expected[] = {Qt::red,         Qt::blue,          QColor(0, 128, 0),   QColor(128, 128, 128),
                               Qt::yellow,      QColor(192, 192, 192), QColor(128, 0, 0), QColor(128, 128, 0),
                               QColor(0, 255, 0), QColor(0, 255, 255)};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(StatColours::byPlace(i), expected[i]);
}

QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
