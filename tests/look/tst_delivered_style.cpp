// The delivered style's own drawing and icons: what it draws its own way comes out as
// Fusion draws it, and the icons it keeps follow what they depend on.
#include "DeliveredLook.h"
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

class DeliveredStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The delivered style keeps the icons it hands out, each under what it depends on:
    // asked again, the same icon; the arrows that follow the reading direction turn with
    // it; another icon theme gets its own.
    void standardIconsKeptByThemeAndDirection()
    {
        QStyle *style = QApplication::style();
        auto image = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage(); };
        // Qt makes these anew on every call; the arrows come from the icon theme's own cache.
        for (QStyle::StandardPixmap glyph : {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMenuButton})
            QCOMPARE(style->standardIcon(glyph).cacheKey(), style->standardIcon(glyph).cacheKey());
        const QIcon back = style->standardIcon(QStyle::SP_ArrowBack);
        QCOMPARE(image(back), image(style->standardIcon(QStyle::SP_ArrowLeft)));
        QVERIFY(image(back) != image(style->standardIcon(QStyle::SP_ArrowRight)));
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage turned = image(style->standardIcon(QStyle::SP_ArrowBack));
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(turned, image(style->standardIcon(QStyle::SP_ArrowRight)));
        QCOMPARE(image(style->standardIcon(QStyle::SP_ArrowBack)), image(back));
        QStyleOption rightToLeft;
        rightToLeft.direction = Qt::RightToLeft;
        QCOMPARE(image(style->standardIcon(QStyle::SP_ArrowBack, &rightToLeft)), turned);

        const QString theme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("no-such-theme"));
        const qint64 other = style->standardIcon(QStyle::SP_ArrowBack).cacheKey();
        QIcon::setThemeName(theme);
        QVERIFY(other != back.cacheKey());
    }

    // A tall tab frame is drawn a band of rows at a time: every pixel comes out as the
    // style draws it whole, on any height, place and scale, its last row included.
    void tallTabFrameDrawnAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("one band") << 80 << qreal(1);
        QTest::newRow("bands and a remainder") << 653 << qreal(1);
        QTest::newRow("whole bands") << 720 << qreal(1);
        QTest::newRow("scaled") << 301 << qreal(2);
        QTest::newRow("scaled by a half") << 457 << qreal(1.5);
    }
    void tallTabFrameDrawnAsTheStyleDrawsIt()
    {
        QFETCH(int, height);
        QFETCH(qreal, scale);
        std::unique_ptr<QStyle> delivered(Look::newDeliveredStyle());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTabWidget tabs;
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(&tabs);
        frame.rect = QRect(30, 3, 200, height);
        frame.shape = QTabBar::RoundedNorth;
        frame.state |= QStyle::State_Active;
        auto draw = [&](QStyle *style) {
            QImage image(QSize(240, height + 12) * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.scale(scale, scale);
            style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, &tabs);
            return image;
        };
        const QImage whole = draw(fusion.get());
        const QImage banded = draw(delivered.get());
        QCOMPARE(banded, whole);
        // The frame reaches its last row: the last band is drawn.
        int last = whole.height() - 1;
        while (last > 0 && whole.pixel(int(100 * scale), last) == qRgb(255, 255, 255))
            --last;
        QVERIFY(last >= int(frame.rect.bottom() * scale));
    }

    // A tall scroll bar is drawn a strip of rows at a time: every pixel comes out as the
    // style draws it whole, hovered or not, its slider anywhere, on a coloured ground and on
    // an opaque image, where it is drawn past its sides included.
    void tallScrollBarDrawnAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<int>("format");
        QTest::newRow("top") << 0 << false << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("middle, hovered") << 1634380 << true << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("bottom, opaque image") << 3268760 << false << int(QImage::Format_RGB32);
        QTest::newRow("middle, opaque image, hovered") << 1000000 << true << int(QImage::Format_RGB32);
    }
    void tallScrollBarDrawnAsTheStyleDrawsIt()
    {
        QFETCH(int, value);
        QFETCH(bool, hovered);
        QFETCH(int, format);
        std::unique_ptr<QStyle> delivered(Look::newDeliveredStyle());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 3268760);
        bar.setPageStep(30);
        bar.setValue(value);
        QStyleOptionSlider slider;
        slider.initFrom(&bar);
        slider.rect = QRect(0, 0, 16, 653);
        slider.orientation = Qt::Vertical;
        slider.maximum = bar.maximum();
        slider.sliderPosition = slider.sliderValue = value;
        slider.pageStep = bar.pageStep();
        slider.singleStep = 1;
        slider.subControls = QStyle::SC_All;
        slider.state |= QStyle::State_Active | QStyle::State_Enabled;
        if (hovered) {
            slider.state |= QStyle::State_MouseOver;
            slider.activeSubControls = QStyle::SC_ScrollBarSlider;
        }
        auto draw = [&](QStyle *style) {
            QImage image(60, 680, QImage::Format(format));
            image.fill(QColor(0xd0, 0xc8, 0xc0));
            QPainter p(&image);
            p.translate(7, 9);
            style->drawComplexControl(QStyle::CC_ScrollBar, &slider, &p, &bar);
            return image;
        };
        QCOMPARE(draw(delivered.get()), draw(fusion.get()));
    }

    // Group box frames come out as the style draws them, with a title, without one, and
    // with a check box, on the frame image kept from the first paint, a tall one in bands.
    void groupBoxFrameDrawnAsTheStyleDrawsIt_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("Sorteio") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("untitled, checkable") << QString() << true;
    }
    void groupBoxFrameDrawnAsTheStyleDrawsIt()
    {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        std::unique_ptr<QStyle> delivered(Look::newDeliveredStyle());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(title);
        box.setCheckable(checkable);
        QStyleOptionFrame frame;
        frame.initFrom(&box);
        frame.rect = QRect(4, 6, 180, 420);   // tall enough to be drawn in bands
        auto draw = [&](QStyle *style) {
            QImage image(200, 440, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, &box);
            return image;
        };
        const QImage drawn = draw(delivered.get());
        QImage blank(drawn.size(), drawn.format());
        blank.fill(Qt::white);
        QVERIFY(drawn != blank);
        QCOMPARE(drawn, draw(fusion.get()));
        QCOMPARE(draw(delivered.get()), drawn);   // the kept image, the second time
    }

    // A widget paints within its own area less its opaque children and less what is
    // scrolled out of sight: under such a clip, of several pieces a row and short of the
    // element's lower rows, tall frames and scroll bars come out as the style draws them.
    void tallElementsUnderAClipOfPieces_data()
    {
        QTest::addColumn<QString>("element");
        for (const char *e : {"tab frame", "group box", "scroll bar"})
            QTest::newRow(e) << QString::fromLatin1(e);
    }
    void tallElementsUnderAClipOfPieces()
    {
        QFETCH(QString, element);
        std::unique_ptr<QStyle> delivered(Look::newDeliveredStyle());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QSize size(240, 700);
        // Two pieces a row beside an opaque child, three beside two, nothing below 520.
        QRegion clip(0, 0, size.width(), 520);
        clip -= QRect(9, 60, 5, 300);
        clip -= QRect(40, 200, 150, 200);
        QTabWidget tabs;
        QGroupBox box;
        QScrollBar bar(Qt::Vertical);
        bar.setRange(0, 1000);
        bar.setValue(500);
        auto draw = [&](QStyle *style) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(0xd0, 0xc8, 0xc0));
            image.paintEngine()->setSystemClip(clip);
            QPainter p(&image);
            p.translate(3, 5);
            if (element == QLatin1String("tab frame")) {
                QStyleOptionTabWidgetFrame frame;
                frame.initFrom(&tabs);
                frame.rect = QRect(0, 0, 230, 680);
                style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, &tabs);
            } else if (element == QLatin1String("group box")) {
                QStyleOptionFrame frame;
                frame.initFrom(&box);
                frame.rect = QRect(0, 0, 230, 680);
                style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, &box);
            } else {
                QStyleOptionSlider slider;
                slider.initFrom(&bar);
                slider.rect = QRect(2, 0, 16, 680);
                slider.orientation = Qt::Vertical;
                slider.maximum = bar.maximum();
                slider.sliderPosition = slider.sliderValue = bar.value();
                slider.pageStep = 10;
                slider.singleStep = 1;
                slider.subControls = QStyle::SC_All;
                slider.state |= QStyle::State_Active | QStyle::State_Enabled;
                style->drawComplexControl(QStyle::CC_ScrollBar, &slider, &p, &bar);
            }
            return image;
        };
        const QImage drawn = draw(delivered.get());
        QImage ground(size, drawn.format());
        ground.fill(QColor(0xd0, 0xc8, 0xc0));
        QVERIFY(drawn != ground);
        // The slider's rounded, smoothed edge, cut where a piece of the clip ends, may
        // round a level apart: a missing, doubled or shifted stroke is many levels off.
        const QImage whole = draw(fusion.get());
        int most = 0;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x) {
                const QRgb a = whole.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        QVERIFY2(most <= 1, qPrintable(QStringLiteral("a pixel %1 levels off").arg(most)));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Look::applyDeliveredLook();
    DeliveredStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_delivered_style.moc"
