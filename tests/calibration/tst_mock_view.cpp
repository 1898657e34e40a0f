#include "GameCalibrationFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

// What the player sees of the calibration in every playslip window: the whole mock
// playslip, the sheet markers inside their pictures, and the bars labelled by what they
// move rather than by their names.
class TestMockView : public QObject {
    Q_OBJECT
private slots:
    void wholePlayslipInView_data() { windows(); }
    void wholePlayslipInView();
    void sheetMarkersInView_data() { windows(); }
    void sheetMarkersInView();
    void barsLabelledByWhatTheyMove_data() { windows(); }
    void barsLabelledByWhatTheyMove();
    void mockBarsNameTheirRowsAndShowWhereTheyStand_data() { windows(); }
    void mockBarsNameTheirRowsAndShowWhereTheyStand();

private:
    static void windows()
    {
        QTest::addColumn<PlayslipWindowId>("id");
        QTest::newRow("LF") << PlayslipWindowId::Lotofacil;
        QTest::newRow("Ind") << PlayslipWindowId::Independencia;
        QTest::newRow("QN") << PlayslipWindowId::Quina;
        QTest::newRow("QSJ") << PlayslipWindowId::SaoJoao;
        QTest::newRow("MS") << PlayslipWindowId::MegaSena;
        QTest::newRow("DS") << PlayslipWindowId::DuplaSena;
        QTest::newRow("LM") << PlayslipWindowId::Lotomania;
    }
    static void showTab(PlayslipWindow *w, const QString &tab)
    {
        auto *pages = w->findChild<QTabWidget *>(QLatin1String(w->member().pageControl));
        pages->setCurrentWidget(w->findChild<QWidget *>(tab));
        SetupFixture::settle();
    }
    static QRect inside(QWidget *w) { return QRect(QPoint(0, 0), w->size()); }
};

// Every cell, wherever the built-in geometry and its bars' whole ranges put it, is drawn
// on the mock and inside the playslip's picture; the markers stand where the geometry
// puts them, not at the corner of the picture.
void TestMockView::wholePlayslipInView()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    QVERIFY(f.calibration);
    showTab(f.window, QStringLiteral("TabSheet2"));
    auto *mock = f.window->findChild<QWidget *>(QStringLiteral("MockPlayslip"));
    QVERIFY(mock);
    QWidget *picture = mock->parentWidget();
    const QRect drawn = inside(mock) & inside(picture);
    const CalibrationSpec &spec = f.calibration->mock().spec();
    const auto cellsInView = [&](const QString &when) {
        for (const MockCell &c : spec.cells)
            QVERIFY2(drawn.contains(f.calibration->mock().cell(c.name)), qPrintable(c.name + QLatin1Char(' ') + when));
    };
    cellsInView(QStringLiteral("built-in"));
    for (const MockCell &l : spec.labels) {
        auto *label = f.window->findChild<QLabel *>(l.name);
        QVERIFY2(label->x() != 8 && label->geometry().right() < picture->width(), qPrintable(l.name));
    }
    f.check("RB_Configurar");
    for (const BarSpec &b : spec.bars) {
        if (b.tab != QLatin1String("TabSheet2"))
            continue;
        for (int at : {b.min, b.max}) {
            f.scroll(b.name, at);
            cellsInView(QStringLiteral("with %1 at %2").arg(b.name).arg(at));
            if (!b.gated)
                for (const QString &name : b.group.cells)
                    if (auto *label = f.window->findChild<QLabel *>(name))
                        QVERIFY2(inside(picture).contains(label->geometry()), qPrintable(name));
        }
    }
}

// On the A4 and pre-cut tabs each marker lies inside its picture over its bar's whole
// range, at the Left of the playslip's own markers and of the size the sheets give it.
void TestMockView::sheetMarkersInView()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    const CalibrationSpec &spec = f.calibration->mock().spec();
    int seen = 0;
    for (const BarSpec &b : spec.bars) {
        if (b.tab == QLatin1String("TabSheet2") || b.group.axis != Axis::Top)
            continue;
        showTab(f.window, b.tab);
        QVERIFY(!b.group.cells.isEmpty());
        auto *label = f.window->findChild<QLabel *>(b.group.cells.first());
        QVERIFY2(label, qPrintable(b.group.cells.first()));
        QVERIFY(label->isVisible());
        const bool name = seen % 2 == 0;   // each tab: the name's bar, then the bet text's
        QCOMPARE(label->size(), name ? QSize(169, 20) : QSize(169, 41));
        QCOMPARE(label->x(), spec.labels.value(name ? 0 : 1).rect.left());
        for (int at : {b.min, b.max}) {
            f.scroll(b.name, at);
            QCOMPARE(label->y(), at);
            QVERIFY2(inside(label->parentWidget()).contains(label->geometry()),
                     qPrintable(QStringLiteral("%1 at %2").arg(b.name).arg(at)));
        }
        ++seen;
    }
    QVERIFY(seen >= 2);
}

// No caption is a control's name; each name or bet-text bar stands in the group box that
// says what it moves.
void TestMockView::barsLabelledByWhatTheyMove()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    QSet<QString> names;
    const auto all = f.window->findChildren<QObject *>();
    for (QObject *o : all)
        if (!o->objectName().isEmpty())
            names.insert(o->objectName());
    const auto captionOf = [](QWidget *w) -> QString {
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            return g->title();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            return b->text().remove(QLatin1Char('&'));
        return {};
    };
    const auto widgets = f.window->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        QVERIFY2(!names.contains(captionOf(w).trimmed()), qPrintable(w->objectName() + ": " + captionOf(w)));

    const QStringList groups{"Configure Local do Nome nos Cartões", "Configure Local dos Números nos Cartões",
                             "Configure local do nome no cartão", "Configurar Local dos Números nos Cartões",
                             "Esq e direita do nome e números"};
    for (const BarSpec &b : f.calibration->mock().spec().bars) {
        if (b.gated)
            continue;
        auto *group = qobject_cast<QGroupBox *>(f.calibration->bar(b.name)->parentWidget());
        QVERIFY2(group && groups.contains(group->title()), qPrintable(b.name));
        QCOMPARE(f.calibration->echo(b.name)->parentWidget(), group);
    }
}

// Beside each row bar of the mock its hint, the row it moves, stands written; every bar's
// echo box shows where the bar stands from the opening on.
void TestMockView::mockBarsNameTheirRowsAndShowWhereTheyStand()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    showTab(f.window, QStringLiteral("TabSheet2"));
    int named = 0;
    for (const BarSpec &b : f.calibration->mock().spec().bars) {
        if (!b.gated)
            continue;
        Controls::ScrollBar *bar = f.calibration->bar(b.name);
        QCOMPARE(f.echo(b.name), QString::number(bar->position()));
        if (b.hint.isEmpty())
            continue;
        auto *caption = f.window->findChild<QLabel *>(b.name + QStringLiteral("Caption"));
        QVERIFY2(caption && caption->isVisible(), qPrintable(b.name));
        QCOMPARE(caption->text(), b.hint);
        QCOMPARE(caption->parentWidget(), bar->parentWidget());
        QVERIFY2(qAbs(caption->geometry().center().y() - bar->geometry().center().y()) <= 4, qPrintable(b.name));
        QVERIFY(caption->geometry().right() < bar->x());
        ++named;
    }
    // The Lotofácil and Mega-Sena windows' row bars carry such hints; the others' none.
    if (id == PlayslipWindowId::Lotofacil || id == PlayslipWindowId::MegaSena)
        QVERIFY(named >= 19);
}

QTEST_MAIN(TestMockView)
#include "tst_mock_view.moc"
