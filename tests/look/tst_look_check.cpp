// The look walk's own checks on small windows with one planted fault each: what the
// program walks must fail the same way when it has the fault.
#include "DeliveredLook.h"
#include "DialogLanguage.h"
#include "DialogService.h"
#include "LookCheck.h"
#include "ScriptedDialogs.h"
#include "WindowClasses.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QPainter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QTest>
#include <QValueAxis>
#include <QToolButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A window of 300 x 200 with what the case puts in it, shown on the walk's screen.
std::unique_ptr<QWidget> windowWith(const std::function<void(QWidget *)> &fill)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QStringLiteral("Planted"));
    w->resize(300, 200);
    fill(w.get());
    w->show();
    return w;
}

// Paints one cell light, with the view's own (skin) text colour on it.
class LightCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The drawn number far below the first rows.
        if (index.row() == 40)
            p->fillRect(option.rect, QColor(191, 205, 219));
        p->setPen(option.palette.color(QPalette::Text));
        p->drawText(option.rect, Qt::AlignCenter, index.data().toString());
    }
};

bool anyContains(const QStringList &faults, const QString &what)
{
    for (const QString &f : faults)
        if (f.contains(what))
            return true;
    return false;
}

} // namespace

class LookCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contrastOfColours()
    {
        QCOMPARE(LookCheck::contrast(Qt::black, Qt::white), 21.0);
        QCOMPARE(LookCheck::contrast(Qt::white, Qt::white), 1.0);
        QVERIFY(LookCheck::contrast(QColor(0xe8e8e8), QColor(0xefefef)) < 1.2);
    }

    // The program's own measure, which decides when a given colour takes the light face:
    // the contrast ratio of relative luminances (green weighs most, blue least).
    void programContrast_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x336699) << QColor(0x336699) << 1.0;
        QTest::newRow("green on black") << QColor(0x00ff00) << QColor(Qt::black) << 15.304;
        QTest::newRow("blue on black") << QColor(0x0000ff) << QColor(Qt::black) << 2.444;
        QTest::newRow("mid grey on white") << QColor(0x777777) << QColor(Qt::white) << 4.478;
        QTest::newRow("dark grey on black") << QColor(0x0a0a0a) << QColor(Qt::black) << 1.061;
    }
    void programContrast()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(Look::contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(Look::contrast(a, b))));
        QVERIFY(qAbs(Look::contrast(b, a) - ratio) < 0.01);
    }

    // A skin file is text (tabs and line ends allowed); a control byte makes it no skin.
    void skinFileIsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("tabs and CR LF") << QByteArray("QLabel {\r\n\tcolor: #000000;\r\n}\f") << true;
        QTest::newRow("Latin-1 and UTF-8 letters") << QByteArray("/* P\xe1gina \xc3\xa9 */") << true;
        QTest::newRow("NUL") << QByteArray("QLabel { }\0", 12) << false;
        QTest::newRow("escape") << QByteArray("QLabel \x1b{ }") << false;
        QTest::newRow("delete") << QByteArray("QLabel \x7f{ }") << false;
    }
    void skinFileIsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(Look::isSkinText(bytes), text);
    }

    // The Palette block of a skin: its colours read (names in any case, comments and
    // colours that do not parse skipped, the button taking the window's unless given), and
    // the rules around it kept whole as the style sheet.
    void skinPaletteBlock()
    {
        const Look::Skin skin = Look::parseSkin(QStringLiteral(
            "QLabel { color: #101010; }Palette { /* window: #000000; */ Window: #fafafa; text: #202020;"
            " highlight: nonsense; disabled-text: #909090; indicator-outline: #336699; }\nQMenu { color: #303030; }"));
        QCOMPARE(skin.styleSheet, QStringLiteral("QLabel { color: #101010; }\nQMenu { color: #303030; }"));
        QVERIFY(skin.hasPalette);
        QCOMPARE(skin.palette.color(QPalette::Active, QPalette::Window), QColor(0xfafafa));
        QCOMPARE(skin.palette.color(QPalette::Active, QPalette::Button), QColor(0xfafafa));
        QCOMPARE(skin.palette.color(QPalette::Active, QPalette::Text), QColor(0x202020));
        QCOMPARE(skin.palette.color(QPalette::Disabled, QPalette::Text), QColor(0x909090));
        QVERIFY(skin.palette.color(QPalette::Active, QPalette::Highlight).isValid());
        QCOMPARE(skin.indicatorOutline, QColor(0x336699));
        // Without a window colour the skin keeps the style's palette.
        QVERIFY(!Look::parseSkin(QStringLiteral("Palette { text: #202020; }")).hasPalette);
    }

    // Changing to a skin without a palette after a dark one brings the style's own back.
    void skinWithoutPaletteBringsTheStylesBack()
    {
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QStringLiteral("Palette { window: #2b2e35; window-text: #e6e6e6; }")));
        const QColor dark = QApplication::palette().color(QPalette::Window);
        Look::applySkin(Look::parseSkin(QStringLiteral("QLabel { color: #000000; }")));
        const QColor after = QApplication::palette().color(QPalette::Window);
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        QCOMPARE(dark, QColor(0x2b2e35));
        QCOMPARE(after, QApplication::style()->standardPalette().color(QPalette::Window));
    }

    // A state's background taken away (a number unmarked) leaves the window's own colour.
    void backgroundTakenAwayGoesBack()
    {
        QWidget parent;
        auto *number = new QPushButton(QStringLiteral("07"), &parent);
        auto *neverMarked = new QPushButton(QStringLiteral("08"), &parent);
        Look::setStateColours(neverMarked, QColor(), QColor(Qt::black));
        Look::setStateColours(number, QColor(Qt::red), QColor(Qt::white));
        QCOMPARE(number->palette().color(QPalette::Button), QColor(Qt::red));
        Look::setStateColours(number, QColor(), QColor(Qt::black));
        QCOMPARE(number->palette().color(QPalette::Button), neverMarked->palette().color(QPalette::Button));
        QCOMPARE(number->palette().color(QPalette::Window), neverMarked->palette().color(QPalette::Window));
        QVERIFY(!number->styleSheet().contains(QStringLiteral("background")));
    }

    // A background given alone: the text reads on it, and a disabled number keeps the
    // skin's greyed text.
    void backgroundAloneKeepsTheGreyedText()
    {
        QWidget parent;
        auto *number = new QPushButton(QStringLiteral("07"), &parent);
        const QColor greyed = number->palette().color(QPalette::Disabled, QPalette::ButtonText);
        Look::setStateColours(number, QColor(Qt::yellow), QColor());
        QCOMPARE(number->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
        QCOMPARE(number->palette().color(QPalette::Disabled, QPalette::ButtonText), greyed);
    }

    // A text colour given alone takes the light face only where it would not read (below
    // 3:1) on what is behind it.
    void givenTextTakesTheFaceBelowThreeToOne_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("button");   // the skin's button face; its window is white
        QTest::addColumn<bool>("face");
        QTest::newRow("2.3:1") << QColor(0xaaaaaa) << QColor(Qt::white) << true;
        QTest::newRow("3.5:1") << QColor(0x888888) << QColor(Qt::white) << false;
        // Read on the window but not on a dark button face: a number button would hide it.
        QTest::newRow("black on a dark button face") << QColor(Qt::black) << QColor(0x202020) << true;
    }
    void givenTextTakesTheFaceBelowThreeToOne()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, button);
        QFETCH(bool, face);
        QWidget parent;
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::Button, button);
        parent.setPalette(p);
        auto *label = new QLabel(QStringLiteral("07"), &parent);
        Look::setStateColours(label, QColor(), text);
        QCOMPARE(label->styleSheet().contains(QStringLiteral("background-color")), face);
        QVERIFY(label->styleSheet().contains(QStringLiteral("color: %1").arg(text.name())));
    }

    // Each case plants one fault; the walk names it (and a clean twin passes).
    void plantedFault_data()
    {
        QTest::addColumn<std::function<void(QWidget *)>>("fill");
        QTest::addColumn<QString>("fault");
        using Fill = std::function<void(QWidget *)>;

        QTest::newRow("light text on a light window") << Fill([](QWidget *w) {
            auto *l = new QLabel(QStringLiteral("Concurso Inicial:"), w);
            l->setStyleSheet(QStringLiteral("color: #e8e8e8;"));
            l->setGeometry(10, 10, 200, 20);
        }) << QStringLiteral("hardly readable");
        QTest::newRow("a scroll bar's name as its label") << Fill([](QWidget *w) {
            (new QScrollBar(Qt::Horizontal, w))->setObjectName(QStringLiteral("sbnumerosjogados"));
            (new QLabel(QStringLiteral("sbnumerosjogados"), w))->setGeometry(10, 40, 200, 20);
        }) << QStringLiteral("is the internal name of sbnumerosjogados");
        QTest::newRow("a control's own name as its caption") << Fill([](QWidget *w) {
            auto *l = new QLabel(QStringLiteral("Label12"), w);
            l->setObjectName(QStringLiteral("Label12"));
            l->setGeometry(10, 10, 200, 20);
        }) << QStringLiteral("is its own internal name");
        QTest::newRow("two digits in a field for one") << Fill([](QWidget *w) {
            auto *c = new QComboBox(w);
            c->addItems({QStringLiteral("1"), QStringLiteral("25")});
            c->setGeometry(10, 10, 30, 22);
        }) << QStringLiteral("item \"25\" needs");
        QTest::newRow("a combo list's current item drawn white on white") << Fill([](QWidget *w) {
            auto *c = new QComboBox(w);
            c->addItems({QStringLiteral("Grupos A"), QStringLiteral("Grupos B")});
            c->setGeometry(10, 10, 160, 22);
            c->view()->setStyleSheet(QStringLiteral("selection-background-color: white; selection-color: white;"));
        }) << QStringLiteral("current item of its list");
        QTest::newRow("a date in a column too narrow") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(1, 1, w);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("04/01/2024")));
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setColumnWidth(0, 30);
            grid->setGeometry(10, 10, 200, 100);
        }) << QStringLiteral("item \"04/01/2024\" cut");
        QTest::newRow("a column one pixel short of its word") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(1, 1, w);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("TOTAL")));
            auto *grid = new QTableView(w);
            grid->setModel(model);
            // The word and the delegate's two margins, with nothing left for the grid line.
            const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
            grid->setColumnWidth(0, int(std::ceil(QFontMetricsF(grid->font()).horizontalAdvance(QStringLiteral("TOTAL"))))
                                        + 2 * margin);
            grid->setGeometry(10, 10, 200, 100);
        }) << QStringLiteral("item \"TOTAL\" cut");
        QTest::newRow("a caption cut by a grid that does not elide") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(1, 1, w);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("QT Ímpar")));
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setTextElideMode(Qt::ElideNone);
            grid->setColumnWidth(0, 30);
            grid->setGeometry(10, 10, 200, 100);
        }) << QStringLiteral("item \"QT Ímpar\" cut");
        QTest::newRow("a grid headed by its table's column names") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(1, 2, w);
            model->setHorizontalHeaderLabels({QStringLiteral("Concurso"), QStringLiteral("ARREGADACAO_TOTAL")});
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setColumnWidth(1, 160);
            grid->setGeometry(10, 10, 280, 100);
        }) << QStringLiteral("\"ARREGADACAO_TOTAL\" is a database column name");
        QTest::newRow("Lotomania's 00 read from its table as 0, in a field") << Fill([](QWidget *w) {
            auto *e = new QLineEdit(QStringLiteral("0"), w);
            e->setProperty("dataField", QStringLiteral("BOLA20"));
            e->setReadOnly(true);
            e->setGeometry(10, 10, 40, 22);
        }) << QStringLiteral("the drawn number 00 shows as \"0\"");
        QTest::newRow("Lotomania's 00 read from its table as 0, in a grid") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(2, 2, w);
            model->setHorizontalHeaderLabels({QStringLiteral("Concurso"), QStringLiteral("Bola 1")});
            for (int r = 0; r < 2; ++r) {
                model->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
                model->setItem(r, 1, new QStandardItem(r ? QStringLiteral("0") : QStringLiteral("7")));
            }
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setGeometry(10, 10, 280, 100);
        }) << QStringLiteral("row 2 under \"Bola 1\": the drawn number 00 shows as \"0\"");
        QTest::newRow("a column of the schema as a label") << Fill([](QWidget *w) {
            (new QLabel(QStringLiteral("CONCURSO"), w))->setGeometry(10, 10, 200, 20);
        }) << QStringLiteral("\"CONCURSO\" is a database column name");
        QTest::newRow("a wide grid whose scroll bar lies below a scrolled page's fold") << Fill([](QWidget *w) {
            auto *page = new QScrollArea(w);
            page->setGeometry(0, 0, 300, 200);
            auto *content = new QWidget;
            content->resize(280, 400);
            auto *model = new QStandardItemModel(0, 4, content);
            model->setHorizontalHeaderLabels({QStringLiteral("Concurso"), QStringLiteral("2 Pontos"),
                                              QStringLiteral("1 Ponto"), QStringLiteral("0 Ponto")});
            auto *grid = new QTableView(content);
            grid->setModel(model);
            grid->horizontalHeader()->setDefaultSectionSize(62);
            grid->setGeometry(0, 100, 230, 300);
            page->setWidget(content);
        }) << QStringLiteral("1 column (\"0 Ponto\") beyond its visible width of 228 px, and its scroll bar is out of sight");
        QTest::newRow("a chart's scale in fifths of an odd top") << Fill([](QWidget *w) {
            auto *chart = new QChart();
            auto *series = new QBarSeries();
            auto *set = new QBarSet(QStringLiteral("Desempenho"));
            *set << 5 << 3;
            series->append(set);
            chart->addSeries(series);
            auto *y = new QValueAxis();
            y->setRange(0, 5.75);
            y->setTickCount(6);
            y->setLabelFormat(QStringLiteral("%d"));
            chart->addAxis(y, Qt::AlignLeft);
            series->attachAxis(y);
            (new QChartView(chart, w))->setGeometry(0, 0, 300, 200);
        }) << QStringLiteral("its value scale writes \"1\" at the height of 1.15");
        QTest::newRow("a painted scale that writes a mark rounded") << Fill([](QWidget *w) {
            auto *painted = new QWidget(w);
            painted->setGeometry(0, 0, 100, 100);
            painted->setProperty("scaleMarks", QVariantList{QVariantMap{{"value", 0.0}, {"text", "0"}},
                                                            QVariantMap{{"value", 4.6}, {"text", "5"}}});
        }) << QStringLiteral("its value scale writes \"5\" at the height of 4.6");
        QTest::newRow("tabs past a narrow tab control, behind its scroll arrows") << Fill([](QWidget *w) {
            auto *tabs = new QTabWidget(w);
            for (const char *t : {"Dezenas", "Entre Valores", "Quadras todas", "Q_Impares", "Q_Pares"})
                tabs->addTab(new QWidget, QString::fromUtf8(t));
            tabs->setGeometry(10, 10, 260, 150);
        }) << QStringLiteral("tab \"Q_Pares\" runs past the tab bar's");
        QTest::newRow("a spin box laid over a radio") << Fill([](QWidget *w) {
            (new QRadioButton(QStringLiteral("Unir 2"), w))->setGeometry(10, 10, 80, 22);
            (new QSpinBox(w))->setGeometry(30, 8, 60, 26);
        }) << QStringLiteral("covered by (no name) (QSpinBox)");
    }
    void plantedFault()
    {
        QFETCH(std::function<void(QWidget *)>, fill);
        QFETCH(QString, fault);
        const auto w = windowWith(fill);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A line's closing blanks (a "\r" before the break is drawn as one) are not drawn:
    // a label as wide as its words reads whole, one pixel less is cut.
    void blanksAtALineEndTakeNoRoom()
    {
        const QString text = QStringLiteral("Abra jogos que estão \r\nsalvos em seu pc ");
        for (int shorter : {0, 1}) {
            QLabel *label = nullptr;
            const auto w = windowWith([&](QWidget *parent) {
                label = new QLabel(text, parent);
                const QFontMetrics fm(label->font());
                label->setGeometry(10, 10, fm.horizontalAdvance(QStringLiteral("Abra jogos que estão")) - shorter,
                                   label->sizeHint().height());
            });
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
            QCOMPARE(anyContains(faults, QStringLiteral("caption needs")), shorter > 0);
        }
    }

    // A disabled control is read by how it is written: one the window writes in a colour of
    // its own (a partition slot's black number) must read as an enabled one does; one left
    // to the skin's greyed text is faint by design.
    void disabledTextIsReadAsItIsWritten_data()
    {
        QTest::addColumn<QColor>("field");
        QTest::addColumn<QColor>("text");   // invalid: the skin's greyed text
        QTest::addColumn<bool>("byState");  // given as state colours rather than on the palette
        QTest::addColumn<bool>("unreadable");
        // Black on a dark face, 1.5:1: above the faint grey's 1.3, far below what reads.
        const QColor dark(0x2b2e35);
        QTest::newRow("black on a dark field, on the palette") << dark << QColor(Qt::black) << false << true;
        QTest::newRow("black on a dark field, as state colours") << dark << QColor(Qt::black) << true << true;
        QTest::newRow("black on white") << QColor(Qt::white) << QColor(Qt::black) << false << false;
        QTest::newRow("the skin's greyed text") << QColor() << QColor() << false << false;
    }
    void disabledTextIsReadAsItIsWritten()
    {
        QFETCH(QColor, field);
        QFETCH(QColor, text);
        QFETCH(bool, byState);
        QFETCH(bool, unreadable);
        const auto w = windowWith([&](QWidget *w) {
            auto *slot = new QLineEdit(QStringLiteral("25"), w);
            slot->setObjectName(QStringLiteral("Edit1"));
            slot->setGeometry(10, 10, 34, 26);
            slot->setAlignment(Qt::AlignCenter);
            slot->setEnabled(false);
            if (byState) {
                Look::setStateColours(slot, field, text);
                return;
            }
            QPalette p = slot->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                if (field.isValid())
                    p.setColor(group, QPalette::Base, field);
                if (text.isValid())
                    p.setColor(group, QPalette::Text, text);
            }
            slot->setPalette(p);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QCOMPARE(anyContains(faults, QStringLiteral("Planted: Edit1 (QLineEdit) \"25\": text hardly readable")),
                 unreadable);
    }

    // Columns past a grid's visible width need its scroll bar in sight: a grid whose
    // columns stop exactly at its edge still hides the ones beyond when its bar lies
    // below a scrolled page's fold or off the screen.
    void sidewaysColumnsNeedTheirScrollBar_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<QString>("fault");
        const QPoint home(0, 0);
        QTest::newRow("columns stop at the edge, bar below the fold")
            << 5 << 400 << home << QStringLiteral("2 columns (\"3 Pontos\", \"4 Pontos\") beyond");
        QTest::newRow("columns stop at the edge, bar off the screen")
            << 5 << 180 << QPoint(0, 640) << QStringLiteral("2 columns (\"3 Pontos\", \"4 Pontos\") beyond");
        QTest::newRow("columns stop at the edge, bar in sight") << 5 << 180 << home << QString();
        QTest::newRow("every column shown, bar below the fold") << 3 << 400 << home << QString();
    }
    void sidewaysColumnsNeedTheirScrollBar()
    {
        QFETCH(int, columns);
        QFETCH(int, pageHeight);
        QFETCH(QPoint, windowAt);
        QFETCH(QString, fault);
        QTableView *grid = nullptr;
        const auto w = windowWith([&](QWidget *w) {
            auto *page = new QScrollArea(w);
            page->setGeometry(0, 0, 300, 200);
            auto *content = new QWidget;
            content->resize(280, pageHeight);
            auto *model = new QStandardItemModel(3, columns, content);
            QStringList heads;
            for (int c = 0; c < columns; ++c)
                heads << QStringLiteral("%1 Ponto%2").arg(c).arg(c == 1 ? QString() : QStringLiteral("s"));
            model->setHorizontalHeaderLabels(heads);
            grid = new QTableView(content);
            grid->setModel(model);
            grid->setFrameShape(QFrame::NoFrame);
            grid->verticalHeader()->hide();
            grid->horizontalHeader()->setDefaultSectionSize(70);
            // Three columns fill the visible width to the pixel.
            grid->setGeometry(0, pageHeight - 160, 210, 160);
            page->setWidget(content);
            w->move(windowAt);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(grid->viewport()->width(), 210);
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QCOMPARE(anyContains(faults, QStringLiteral("beyond its visible width")), !fault.isEmpty());
        if (!fault.isEmpty())
            QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Under a dark skin a panel drawn light by its own sheet is not the skin's; the
    // same window on the skin's colours, or on a colour it gives itself, passes.
    void backgroundOfTheSkin_data()
    {
        QTest::addColumn<QString>("panelSheet");
        QTest::addColumn<bool>("ownPalette");
        QTest::addColumn<bool>("fault");
        QTest::newRow("light panel under a dark skin") << QStringLiteral("background-color: #f0f0f0;") << false << true;
        QTest::newRow("the skin's colours") << QString() << false << false;
        QTest::newRow("a colour the window gives itself") << QString() << true << false;
    }
    void backgroundOfTheSkin()
    {
        QFETCH(QString, panelSheet);
        QFETCH(bool, ownPalette);
        QFETCH(bool, fault);
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QStringLiteral("Palette { window: #2b2e35; window-text: #e6e6e6; base: #1e2126; }")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x2b2e35));
        const auto w = windowWith([&](QWidget *w) {
            auto *panel = new QWidget(w);
            panel->setGeometry(0, 0, 300, 200);
            panel->setAttribute(Qt::WA_StyledBackground);
            panel->setStyleSheet(panelSheet);
            if (ownPalette) {
                QPalette teal = panel->palette();
                teal.setColor(QPalette::Window, QColor(0, 128, 128));
                panel->setPalette(teal);
                panel->setAutoFillBackground(true);
            }
            auto *l = new QLabel(QStringLiteral("Concurso"), panel);
            l->setGeometry(10, 10, 100, 20);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        QCOMPARE(anyContains(faults, QStringLiteral("is not the skin's window colour")), fault);
    }

    // Under a dark skin the colours a window gives still read: a number's font colour
    // alone gets the light face it was drawn for, a drawn number's background alone gets
    // black text, and a number back on the window colour takes the skin's text again.
    void stateColoursReadOnADarkSkin()
    {
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QStringLiteral(
            "Palette { window: #2b2e35; window-text: #e6e6e6; base: #1e2126; text: #e6e6e6; button: #3a3f48; "
            "button-text: #e6e6e6; }\nQToolButton { border: 1px solid #5b7aa3; background-color: #3a3f48; }")));
        QToolButton *number = nullptr;
        QLineEdit *drawn = nullptr;
        const auto w = windowWith([&](QWidget *w) {
            number = new QToolButton(w);
            number->setText(QStringLiteral("07"));
            number->setCheckable(true);
            number->setGeometry(10, 10, 28, 24);
            drawn = new QLineEdit(QStringLiteral("02"), w);
            drawn->setReadOnly(true);
            drawn->setGeometry(10, 50, 40, 20);
        });
        Look::setStateColours(number, QColor(), QColor(Qt::black));
        Look::setStateColours(drawn, QColor(0, 255, 255), QColor());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QCOMPARE(Look::stateBackground(number), QColor());
        QCOMPARE(Look::stateText(number), QColor(Qt::black));
        QCOMPARE(drawn->palette().color(QPalette::Text), QColor(Qt::black));
        // A picked number still shows pressed in on its own face.
        const QColor free = number->grab().toImage().pixelColor(4, 12);
        number->setChecked(true);
        const QColor picked = number->grab().toImage().pixelColor(4, 12);
        Look::setStateColours(drawn, QApplication::palette().color(QPalette::Base), QColor());
        const QColor skinText = drawn->palette().color(QPalette::Text);
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(free != picked);
        QCOMPARE(skinText, QColor(0xe6e6e6));
    }

    // Under each delivered skin a number given its colour keeps it once picked (pressed
    // in): the pads' red odd and blue even numbers.
    void givenColourShowsPressedIn_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QColor>("colour");
        for (const char *skin : {"default.skn", "noite.skn"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 red").arg(QLatin1String(skin)))) << QString::fromLatin1(skin) << QColor(Qt::red);
            QTest::newRow(qPrintable(QStringLiteral("%1 blue").arg(QLatin1String(skin)))) << QString::fromLatin1(skin) << QColor(Qt::blue);
        }
    }
    void givenColourShowsPressedIn()
    {
        QFETCH(QString, skin);
        QFETCH(QColor, colour);
        QFile file(QStringLiteral(PALVEXO_SKINS_DIR "/") + skin);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QString::fromUtf8(file.readAll())), Look::stateStyleSheet());
        QToolButton *number = nullptr;
        const auto w = windowWith([&](QWidget *w) {
            number = new QToolButton(w);
            number->setText(QStringLiteral("88"));
            number->setCheckable(true);
            number->setGeometry(10, 10, 40, 30);
            QFont f = number->font();
            f.setBold(true);
            f.setPointSize(14);
            number->setFont(f);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Look::setStateColours(number, QColor(), colour);
        number->setChecked(true);
        const QImage shot = number->grab().toImage();
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        int shown = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                shown += qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                    && qAbs(c.blue() - colour.blue()) < 40;
            }
        QVERIFY2(shown > 0, qPrintable(colour.name()));
    }

    // Under each delivered skin the ring of an unchecked box and radio shows on its panel,
    // on the night skin as clearly as a state colour must read; that skin without its ring
    // colour (as it was: the style's shade of its dark window) loses the rings.
    void indicatorRingsShow_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<bool>("withoutRingColour");
        QTest::addColumn<double>("least");
        QTest::newRow("default") << QStringLiteral("default.skn") << false << 1.5;
        QTest::newRow("noite") << QStringLiteral("noite.skn") << false << 3.0;
        QTest::newRow("noite without its ring colour") << QStringLiteral("noite.skn") << true << 0.0;
    }
    void indicatorRingsShow()
    {
        QFETCH(QString, skin);
        QFETCH(bool, withoutRingColour);
        QFETCH(double, least);
        QFile file(QStringLiteral(PALVEXO_SKINS_DIR "/") + skin);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        if (withoutRingColour)
            text.remove(QRegularExpression(QStringLiteral("indicator-outline:[^;]*;")));
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(text), Look::stateStyleSheet());
        QCheckBox *box = nullptr;
        QRadioButton *radio = nullptr;
        const auto w = windowWith([&](QWidget *w) {
            box = new QCheckBox(QStringLiteral("Acumular"), w);
            box->setGeometry(10, 10, 120, 22);
            radio = new QRadioButton(QStringLiteral("Deixar"), w);
            radio->setGeometry(10, 40, 120, 22);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        const double boxRing = LookCheck::indicatorContrast(box), radioRing = LookCheck::indicatorContrast(radio);
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        if (withoutRingColour) {
            QVERIFY2(anyContains(faults, QStringLiteral("Acumular\": its unchecked ring hardly seen")),
                     qPrintable(faults.join(QLatin1Char('\n'))));
            QVERIFY2(anyContains(faults, QStringLiteral("Deixar\": its unchecked ring hardly seen")),
                     qPrintable(faults.join(QLatin1Char('\n'))));
            return;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(boxRing >= least, qPrintable(QString::number(boxRing)));
        QVERIFY2(radioRing >= least, qPrintable(QString::number(radioRing)));
    }

    // Under a dark skin every text whose colour or background a window gives reads on its
    // own background, wherever it stands (a grid's cell out of sight included): a light
    // cell background with the skin's light text fails, the same cell with a text of its
    // own passes.
    void givenColoursRead_data()
    {
        QTest::addColumn<QColor>("cellText");
        QTest::addColumn<bool>("delegatePaints");
        QTest::addColumn<QString>("fault");
        QTest::newRow("light cell, the skin's light text") << QColor() << false << QStringLiteral("cell 40,0 '16'");
        QTest::newRow("light cell, its own dark text") << QColor(Qt::black) << false << QString();
        QTest::newRow("a delegate painting the skin's text on a light cell") << QColor() << true
                                                                            << QStringLiteral("cell 40,0 '16': painted text");
    }
    void givenColoursRead()
    {
        QFETCH(QColor, cellText);
        QFETCH(bool, delegatePaints);
        QFETCH(QString, fault);
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QStringLiteral(
            "Palette { window: #2b2e35; window-text: #e6e6e6; base: #1e2126; text: #e6e6e6; button: #3a3f48; "
            "button-text: #e6e6e6; }")));
        const auto w = windowWith([&](QWidget *w) {
            auto *model = new QStandardItemModel(50, 1, w);
            for (int r = 0; r < 50; ++r)
                model->setItem(r, 0, new QStandardItem(QStringLiteral("%1").arg(r % 25 + 1, 2, 10, QLatin1Char('0'))));
            // A drawn number far below the first rows.
            if (!delegatePaints)
                model->item(40, 0)->setBackground(QColor(191, 205, 219));
            if (cellText.isValid())
                model->item(40, 0)->setForeground(cellText);
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setGeometry(10, 10, 200, 150);
            if (delegatePaints)
                grid->setItemDelegate(new LightCellDelegate(grid));
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // State colours set under one skin are weighed again when the player changes skin: a
    // drawn number's light background set under the light skin takes black text, and a
    // dark red mark given alone takes the light face, once the dark skin comes on. A
    // number whose text kept the skin's light colour is found.
    void stateColoursFollowAChangeOfSkin()
    {
        const QPalette before = QApplication::palette();
        Look::applySkin(Look::parseSkin(QString()));
        QLineEdit *drawn = nullptr;
        QToolButton *close = nullptr;
        const auto w = windowWith([&](QWidget *w) {
            drawn = new QLineEdit(QStringLiteral("04"), w);
            drawn->setReadOnly(true);
            drawn->setGeometry(10, 10, 40, 20);
            close = new QToolButton(w);
            close->setText(QStringLiteral("x"));
            close->setAutoRaise(true);
            close->setGeometry(10, 50, 35, 20);
        });
        Look::setStateColours(drawn, QApplication::palette().color(QPalette::Base), QColor());
        Look::setStateColours(close, QColor(), QColor(0x80, 0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Look::applySkin(Look::parseSkin(QStringLiteral(
            "Palette { window: #2b2e35; window-text: #e6e6e6; base: #1e2126; text: #e6e6e6; button: #3a3f48; "
            "button-text: #e6e6e6; }")));
        Look::setStateColours(drawn, QColor(191, 205, 219), QColor());
        QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        const QColor drawnText = drawn->palette().color(QPalette::Text);
        const QColor closeFace = close->palette().color(QPalette::Button);
        // The same number with the skin's light text left on it.
        QPalette stale = drawn->palette();
        stale.setColor(QPalette::Text, QColor(0xe6e6e6));
        drawn->setPalette(stale);
        const QStringList staleFaults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        Look::applySkin(Look::parseSkin(QString()));
        QApplication::setPalette(before);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(drawnText, QColor(Qt::black));
        QVERIFY(LookCheck::contrast(QColor(0x80, 0, 0), closeFace) >= 3.0);
        QVERIFY2(anyContains(staleFaults, QStringLiteral("#e6e6e6 on #bfcddb")), qPrintable(staleFaults.join(QLatin1Char('\n'))));
    }

    void captionsTheDesignGivesPass()
    {
        const auto w = windowWith([](QWidget *w) {
            auto *l = new QLabel(QStringLiteral("TabSheet3"), w);
            l->setObjectName(QStringLiteral("TabSheet3"));
            l->setGeometry(10, 10, 200, 20);
            // A Portuguese word that names the button it captions.
            auto *b = new QLabel(QStringLiteral("Gerar"), w);
            b->setObjectName(QStringLiteral("Gerar"));
            b->setGeometry(10, 40, 200, 20);
            auto *c = new QComboBox(w);
            c->addItems({QStringLiteral("1"), QStringLiteral("25")});
            c->setGeometry(10, 70, 80, 22);
            // Headings in the windows' words, and a total in capitals.
            auto *model = new QStandardItemModel(1, 2, w);
            model->setHorizontalHeaderLabels({QStringLiteral("Ganhadores da Sena"), QStringLiteral("TOTAL")});
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setColumnWidth(0, 140);
            grid->setGeometry(10, 100, 280, 90);
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A box that shows an English caption, button or button tip is named, on screen and
    // as the dialog service records it (captions and buttons only); its Portuguese twin
    // passes.
    void englishDialog_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shownFault");
        QTest::addColumn<QString>("recordedFault");
        const QString caption = QStringLiteral("caption 'Confirm': English");
        const QString button = QStringLiteral("'&Cancel': English \"Cancel\"");
        QTest::newRow("caption") << "Confirm" << QStringList{"&Sim", "&Não"} << QString() << caption << caption;
        QTest::newRow("button") << "Confirme" << QStringList{"&Sim", "&Cancel"} << QString() << button << button;
        QTest::newRow("button tip") << "Confirme" << QStringList{"&Sim"} << "Back"
                                    << "tip 'Back': English \"Back\"" << QString();
        QTest::newRow("Portuguese") << "Confirme" << QStringList{"&Sim", "&Não", "Cancelar", "OK"} << "Voltar"
                                    << QString() << QString();
    }
    void englishDialog()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, buttons);
        QFETCH(QString, tip);
        QFETCH(QString, shownFault);
        QFETCH(QString, recordedFault);
        QMessageBox box;
        box.setWindowTitle(caption);
        box.setText(QStringLiteral("Deseja Cancelar ?"));
        for (const QString &b : buttons)
            box.addButton(b, QMessageBox::AcceptRole)->setToolTip(tip);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList shown = LookCheck::englishFaults(&box, QStringLiteral("Planted"));
        auto &recorded = ScriptedDialogs::installNew();
        recorded.answer(Dialogs::Yes);
        Dialogs::service().show({Dialogs::Kind::MessageDlg, caption, box.text(), buttons}, Dialogs::Icon::None, {});
        const QStringList script = LookCheck::englishFaults(recorded, QStringLiteral("Planted"));
        Dialogs::install(nullptr);
        for (const auto &[faults, fault] : {std::pair{shown, shownFault}, std::pair{script, recordedFault}}) {
            if (fault.isEmpty())
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            else
                QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // Every standard dialog opened through the service as the player sees it: one
    // standard text left in English is found in the box that shows it.
    void englishStandardText()
    {
        Dialogs::useStandardTexts();
        QStringList faults = LookCheck::standardDialogFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        Dialogs::texts().confirm = QStringLiteral("Confirm");
        faults = LookCheck::standardDialogFaults();
        Dialogs::useStandardTexts();
        QVERIFY2(anyContains(faults, QStringLiteral("messageDlg confirmation: caption 'Confirm'")),
                 qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(faults.size(), 1);
    }

    // Maximised in an MDI frame: a capped window, a window that scrolls but cannot be
    // maximised, content held in a box, a caption left above its card; the same window
    // without the fault passes.
    void room_data()
    {
        QTest::addColumn<int>("plant");
        QTest::addColumn<QString>("fault");
        QTest::newRow("maximum size") << 1 << QStringLiteral("maximum size 500x400 below");
        QTest::newRow("scrolls, no maximise box") << 2 << QStringLiteral("cannot be maximised");
        QTest::newRow("content in a box") << 3 << QStringLiteral("content stays in a 500x300 box");
        QTest::newRow("controls placed by hand in the corner") << 4 << QStringLiteral("its controls stay within");
        QTest::newRow("content wider than the screen") << 5 << QStringLiteral("content still scrolls sideways");
        QTest::newRow("a caption left behind by its card") << 6 << QStringLiteral("maximised, its words stand");
        QTest::newRow("a caption kept on its card") << 7 << QString();
        QTest::newRow("grows with its frame") << 0 << QString();
    }
    void room()
    {
        QFETCH(int, plant);
        QFETCH(QString, fault);
        QMdiArea area;
        area.resize(LookCheck::ScreenWidth, LookCheck::ScreenHeight - 100);
        auto *window = new QWidget();
        if (plant == 6 || plant == 7) {
            // A caption over a card in a grid whose rows share the height it gains.
            auto *grid = new QGridLayout(window);
            grid->addWidget(new QLabel(QStringLiteral("Cartão")), 0, 0, plant == 7 ? Qt::AlignBottom : Qt::Alignment());
            auto *card = new QListWidget();
            card->setFixedSize(200, 120);
            grid->addWidget(card, 1, 0);
        } else if (plant == 4) {
            // A list and a button where a small window had them, nothing laid out.
            (new QListWidget(window))->setGeometry(8, 8, 300, 200);
            (new QPushButton(QStringLiteral("Fechar"), window))->setGeometry(320, 8, 70, 24);
        } else {
            auto *layout = new QVBoxLayout(window);
            auto *scroll = new QScrollArea();
            scroll->setWidgetResizable(true);
            auto *content = new QWidget();
            content->setMinimumSize(plant == 5 ? QSize(1500, 450) : QSize(600, 450));
            scroll->setWidget(content);
            layout->addWidget(scroll);
            if (plant == 3)
                content->setMaximumSize(500, 300), content->setMinimumSize(100, 100);
        }
        if (plant == 1)
            window->setMaximumSize(500, 400);
        QMdiSubWindow *frame = area.addSubWindow(window);
        if (plant == 2)
            frame->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
        if (plant == 6 || plant == 7)
            frame->resize(frame->minimumSizeHint());   // the caption right on its card
        else
            frame->resize(400, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QStringList faults = LookCheck::roomFaults(frame, QStringLiteral("Planted"));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(!frame->isMaximized());
    }

    // A window whose design fixes its size: fixed, without a maximise box, its content
    // fitting; each planted fault is named, the window as designed passes.
    void fixedWindow_data()
    {
        QTest::addColumn<int>("plant");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a maximise box") << 1 << QStringLiteral("offers a maximise box");
        QTest::newRow("resizable") << 2 << QStringLiteral("can be resized");
        QTest::newRow("content scrolls") << 3 << QStringLiteral("its content scrolls");
        QTest::newRow("as designed") << 0 << QString();
    }
    void fixedWindow()
    {
        QFETCH(int, plant);
        QFETCH(QString, fault);
        QMdiArea area;
        area.resize(LookCheck::ScreenWidth, LookCheck::ScreenHeight - 100);
        auto *window = new QWidget();
        auto *layout = new QVBoxLayout(window);
        auto *scroll = new QScrollArea();
        scroll->setWidgetResizable(true);
        auto *content = new QWidget();
        content->setMinimumSize(plant == 3 ? 500 : 200, 150);
        scroll->setWidget(content);
        layout->addWidget(scroll);
        if (plant != 2)
            window->setFixedSize(300, 200);
        QMdiSubWindow *frame = area.addSubWindow(window);
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint;
        if (plant == 1)
            flags |= Qt::WindowMaximizeButtonHint;
        frame->setWindowFlags(flags);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QStringList faults = LookCheck::fixedWindowFaults(frame, QStringLiteral("Planted"));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        else
            QVERIFY2(anyContains(faults, fault), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The window classes of a small tree: a dialog walked through its member, a part of a
    // window set aside, and the strays the walks miss: a main window declared plainly, one
    // a macro declares, one in a .cpp, a nested one defined outside its class; a model and
    // an enum are no windows.
    void unwalkedWindowClasses()
    {
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QDir(tree.path()).mkpath(QStringLiteral("sub"));
        const auto write = [&](const QString &name, const QByteArray &text) {
            QFile f(tree.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write(QStringLiteral("Windows.h"),
              "// class Commented : public QDialog {\n"
              "class Base : public QDialog {\n};\n"
              "class Member final : public Base {\n};\n"
              "class Part : public QWidget {\n};\n"
              "class Model : public QObject, public Interface<int> {\n};\n"
              "enum class Kind : int {\n A };\n"
              "namespace N {\nclass Stray : public QMainWindow {\n};\n}\n"
              "#define WINDOW(Class, Id) \\\n    class Class : public Base { \\\n    };\n"
              "WINDOW(Made, 1)\n");
        write(QStringLiteral("sub/Box.cpp"), "class Box : public ::QFrame\n{\n};\nclass Chart::Face : public QWidget {\n};\n");
        const QMap<QString, QStringList> declared = WindowClasses::declared({tree.path()});
        QCOMPARE(declared.value(QStringLiteral("Model")), (QStringList{"QObject", "Interface"}));
        QCOMPARE(declared.value(QStringLiteral("Made")), QStringList{"Base"});
        QVERIFY(!declared.contains(QStringLiteral("Commented")));
        QVERIFY(!declared.contains(QStringLiteral("Class")));
        QStringList windows = WindowClasses::windowClasses(declared);
        windows.sort();
        QCOMPARE(windows, (QStringList{"Base", "Box", "Face", "Made", "Member", "Part", "Stray"}));

        const QMap<QString, QString> aside{{QStringLiteral("Part"), QStringLiteral("a panel inside a window")},
                                           {QStringLiteral("Gone"), QStringLiteral("removed since")}};
        QStringList faults = WindowClasses::unwalked(declared, {QStringLiteral("Member")}, aside);
        QCOMPARE(faults.size(), 5);
        for (const char *name : {"Box: ", "Face: ", "Made: ", "Stray: ", "Gone: "})
            QVERIFY2(anyContains(faults, QLatin1String(name)), qPrintable(faults.join(QLatin1Char('\n'))));
        // Every window walked or set aside: nothing left.
        QVERIFY(WindowClasses::unwalked(declared, {"Member", "Made", "Stray", "Box", "Face"}, {{"Part", "a panel"}}).isEmpty());
        QCOMPARE(WindowClasses::plainName(QStringLiteral("ReportPreview::PreviewWindow")), QStringLiteral("PreviewWindow"));
    }
};

int main(int argc, char **argv)
{
    LookCheck::useScreenOfTheWalk();
    QApplication app(argc, argv);
    Look::applyDeliveredLook();
    LookCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_check.moc"
