// The look walk's own checks on small windows with one planted fault each: what the
// program walks must fail the same way when it has the fault.
#include "DeliveredLook.h"
#include "LookCheck.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QTest>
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
        QTest::newRow("a caption cut by a grid that does not elide") << Fill([](QWidget *w) {
            auto *model = new QStandardItemModel(1, 1, w);
            model->setItem(0, 0, new QStandardItem(QStringLiteral("QT Ímpar")));
            auto *grid = new QTableView(w);
            grid->setModel(model);
            grid->setTextElideMode(Qt::ElideNone);
            grid->setColumnWidth(0, 30);
            grid->setGeometry(10, 10, 200, 100);
        }) << QStringLiteral("item \"QT Ímpar\" cut");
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
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QStringList faults = LookCheck::faults(w.get(), QStringLiteral("Planted"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Maximised in an MDI frame: a capped window, a window that scrolls but cannot be
    // maximised, content held in a box; the same window without the cap passes.
    void room_data()
    {
        QTest::addColumn<int>("plant");
        QTest::addColumn<QString>("fault");
        QTest::newRow("maximum size") << 1 << QStringLiteral("maximum size 500x400 below");
        QTest::newRow("scrolls, no maximise box") << 2 << QStringLiteral("cannot be maximised");
        QTest::newRow("content in a box") << 3 << QStringLiteral("content stays in a 500x300 box");
        QTest::newRow("controls placed by hand in the corner") << 4 << QStringLiteral("its controls stay within");
        QTest::newRow("grows with its frame") << 0 << QString();
    }
    void room()
    {
        QFETCH(int, plant);
        QFETCH(QString, fault);
        QMdiArea area;
        area.resize(LookCheck::ScreenWidth, LookCheck::ScreenHeight - 100);
        auto *window = new QWidget();
        if (plant == 4) {
            // A list and a button where a small window had them, nothing laid out.
            (new QListWidget(window))->setGeometry(8, 8, 300, 200);
            (new QPushButton(QStringLiteral("Fechar"), window))->setGeometry(320, 8, 70, 24);
        } else {
            auto *layout = new QVBoxLayout(window);
            auto *scroll = new QScrollArea();
            scroll->setWidgetResizable(true);
            auto *content = new QWidget();
            content->setMinimumSize(600, 450);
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
