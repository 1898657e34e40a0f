/*
 * Tests three helpers: the sortable list, the dragging of cells between panels, and tooltips that
 * a switch turns on and off. The tests share no state; each builds its widgets under a window on
 * the stack, which deletes them at the end. Mouse and key input is sent to the widgets directly,
 * and results are read back from rows, positions and tooltips.
 */
#include "CellDrag.h"
#include "HoverTips.h"
#include "SortedListView.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestCommon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textCompareFoldsOnlyAsciiLetters();
    void headerClickSortsAscendingAndStable();
    void integerColumnsSortByValue();
    void bandingFollowsPlaces();
    void cellDragMovesOnlyOnBareArea();
    void ctrlPressStartsTheDrag();
    void hoverTipsFollowTheSwitch();
};

void TestCommon::textCompareFoldsOnlyAsciiLetters()
{
    QVERIFY(SortedListView::compareText(QStringLiteral("abc"), QStringLiteral("ABC")) == 0);
    // The second character decides, a space against "1". Numbers padded to equal width thus sort
    // by value although they are compared as text.
    QVERIFY(SortedListView::compareText(QStringLiteral("  12 vezes"), QStringLiteral(" 153 vezes")) < 0);
    // No padding here, so "1" against "2" decides and D10 comes before d2.
    QVERIFY(SortedListView::compareText(QStringLiteral("D10"), QStringLiteral("d2")) < 0);
    // Past the folded letters, character codes: "_" (95) after "Z" (90) and after "z" folded.
    QVERIFY(SortedListView::compareText(QStringLiteral("z"), QStringLiteral("_")) < 0);
    // When one text is the start of the other, the shorter comes first.
    QVERIFY(SortedListView::compareText(QStringLiteral("a"), QStringLiteral("ab")) < 0);
    // The code of É is 201 and that of Z is 90; a comparison by language rules would put É next to
    // E.
    QVERIFY(SortedListView::compareText(QString::fromUtf8("É"), QStringLiteral("Z")) > 0);
}

// Gives two text columns and one compared as integers. The parent owns the list.
static SortedListView *makeList(QWidget *parent)
{
    return new SortedListView(QStringLiteral("ListView1"),
                              {{QStringLiteral("Dezena"), 70},
                               {QStringLiteral("Já saiu:"), 90, Qt::AlignRight},
                               {QStringLiteral("n"), 40, Qt::AlignLeft, SortedListView::Compare::Integer}},
                              parent);
}

void TestCommon::headerClickSortsAscendingAndStable()
{
    QWidget w;
    SortedListView *list = makeList(&w);
    // At the third character a space comes before "1", so the rows with 7 go above those with 12.
    // Each text occurs twice, which shows whether ties keep the order of insertion.
    list->addRow({QStringLiteral("01"), QStringLiteral("  12 vezes"), QStringLiteral("5")});
    list->addRow({QStringLiteral("02"), QStringLiteral("   7 vezes"), QStringLiteral("5")});
    list->addRow({QStringLiteral("03"), QStringLiteral("  12 vezes"), QStringLiteral("1")});
    list->addRow({QStringLiteral("04"), QStringLiteral("   7 vezes"), QStringLiteral("9")});
    QSignalSpy clicked(list, &SortedListView::columnClicked);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHeaderView *header = list->header();
    // The click goes to the viewport, the widget that receives a header's mouse events. Ten pixels
    // past the section's left edge keeps clear of the resize grip.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(list->SortColumn, 1);
    auto numbers = [list] {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->text(r, 0);
        return out.join(' ');
    };
    // Equal texts keep their order.
    QCOMPARE(numbers(), QStringLiteral("02 04 01 03"));
    // Sorting by the same column again must not reverse it.
    list->sortBy(1);
    QCOMPARE(numbers(), QStringLiteral("02 04 01 03"));
    list->sortBy(0);
    QCOMPARE(numbers(), QStringLiteral("01 02 03 04"));
}

void TestCommon::integerColumnsSortByValue()
{
    QWidget w;
    SortedListView *list = makeList(&w);
    // The same texts go into column 0, compared as text, and column 2, compared as integers.
    for (const char *n : {"10", "9", "abc", "100", "-1"})
        list->addRow({QLatin1String(n), QString(), QLatin1String(n)});
    list->sortBy(2);
    QStringList got;
    for (int r = 0; r < list->rowCount(); ++r)
        got << list->text(r, 2);
    // A text that is not a number counts as 0, so "abc" stands between -1 and 9.
    QCOMPARE(got, QStringList({"-1", "abc", "9", "10", "100"}));
    list->sortBy(0);
    got.clear();
    for (int r = 0; r < list->rowCount(); ++r)
        got << list->text(r, 0);
    // By character code now: "-" is before the digits, "10" before the longer "100", and letters
    // come last.
    QCOMPARE(got, QStringList({"-1", "10", "100", "9", "abc"}));
}

void TestCommon::bandingFollowsPlaces()
{
    QWidget w;
    SortedListView *list = makeList(&w);
    list->setBanding(Qt::white, QColor(0, 255, 255));
    for (const char *n : {"03", "01", "02"})
        list->addRow({QLatin1String(n)});
    // Sorting moves the rows, but the colours must stay with the places: first and third white,
    // second coloured. Columns without text are coloured too.
    list->sortBy(0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(list->topLevelItem(r)->background(c).color(), r % 2 ? QColor(0, 255, 255) : QColor(Qt::white));
    // Selection survives a sort.
    list->selectRow(0);
    // These rows have no text in column 1, so they tie and keep their order; the selection must
    // still be on 01.
    list->sortBy(1);
    QCOMPARE(list->text(list->selectedRow(), 0), QStringLiteral("01"));
    list->clearSelection();
    QCOMPARE(list->selectedRow(), -1);
}

void TestCommon::cellDragMovesOnlyOnBareArea()
{
    QWidget window;
    // The two panels fill the top 200 pixels side by side, which leaves a strip of bare window
    // below them.
    window.resize(400, 300);
    auto *panel = new QWidget(&window);
    panel->setGeometry(0, 0, 200, 200);
    auto *other = new QWidget(&window);
    other->setGeometry(200, 0, 200, 200);
    auto *cell = new QLineEdit(QStringLiteral("07"), panel);
    cell->setGeometry(10, 10, 30, 20);
    auto *label = new QLineEdit(panel);
    label->setGeometry(100, 100, 40, 20);
    CellDrag drag;
    drag.addCell(cell);
    drag.addPanel(panel);
    drag.addPanel(other);

    QVERIFY(!drag.begin(label));   // not a cell
    QVERIFY(drag.begin(cell));
    // Asking accepts does not end the drag. The point lies inside the label, which covers 100 to
    // 139 across and 100 to 119 down.
    QVERIFY(!drag.accepts(panel, QPoint(110, 105)));   // over a control
    // A refused drop leaves the cell where it was and ends the drag, so each case below has to
    // begin again.
    QVERIFY(!drag.dropOn(panel, QPoint(110, 105)));
    QCOMPARE(cell->pos(), QPoint(10, 10));
    QVERIFY(!drag.isDragging());

    QVERIFY(drag.begin(cell));
    QVERIFY(!drag.dropOn(&window, QPoint(300, 250)));   // not a panel
    QCOMPARE(cell->pos(), QPoint(10, 10));

    QVERIFY(drag.begin(cell));
    // The drop point becomes the cell's top left corner.
    QVERIFY(drag.dropOn(panel, QPoint(60, 150)));
    QCOMPARE(cell->pos(), QPoint(60, 150));
    // Another panel's bare area: the cell moves to that point on its own panel.
    QVERIFY(drag.begin(cell));
    // The point is in the other panel's coordinates and is used unchanged on the cell's own panel;
    // the cell does not change parent.
    QVERIFY(drag.dropOn(other, QPoint(20, 30)));
    QCOMPARE(cell->parentWidget(), panel);
    QCOMPARE(cell->pos(), QPoint(20, 30));
    // Esc cancels.
    QVERIFY(drag.begin(cell));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the window and not to the cell: the drag must notice Esc there too.
    QApplication::sendEvent(&window, &esc);
    QVERIFY(!drag.isDragging());
}

void TestCommon::ctrlPressStartsTheDrag()
{
    QWidget window;
    auto *cell = new QLineEdit(&window);
    cell->setReadOnly(true);
    CellDrag drag;
    drag.addCell(cell);
    // Registering a cell gives it the hand cursor.
    QCOMPARE(cell->cursor().shape(), Qt::PointingHandCursor);
    // A plain press must leave the cell alone; the press with Ctrl below, made with the right
    // button, starts the drag.
    QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!drag.isDragging());
    QTest::mouseRelease(cell, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mousePress(cell, Qt::RightButton, Qt::ControlModifier, QPoint(2, 2));
    QCOMPARE(drag.dragged(), cell);
    // Ends the drag before the widgets are destroyed.
    drag.cancel();
}

void TestCommon::hoverTipsFollowTheSwitch()
{
    QWidget w;
    auto *dicas = new QCheckBox(&w);
    auto *button = new QPushButton(&w);
    button->setObjectName(QStringLiteral("BitBtn1"));
    auto *other = new QPushButton(&w);
    other->setObjectName(QStringLiteral("SpeedButton9"));
    // The switch is a function called when needed, so the tips follow the check box's current
    // state.
    HoverTips tips([dicas] { return dicas->isChecked(); }, &w);
    tips.add(button, QStringLiteral("Gerar estatísticas por pedra \r\nindividual"));
    // Watched widgets get their text by object name; an empty result means there is no tip for
    // that name.
    tips.setLookup([](const QString &name) { return name == QLatin1String("SpeedButton9") ? QStringLiteral("x") : QString(); });
    tips.watch(other);
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The switch is off, so moving over the button must leave its tooltip empty.
    QApplication::sendEvent(button, &move);
    QCOMPARE(button->toolTip(), QString());
    dicas->setChecked(true);
    QApplication::sendEvent(button, &move);
    QApplication::sendEvent(other, &move);
    QCOMPARE(button->toolTip(), QStringLiteral("Gerar estatísticas por pedra \r\nindividual"));
    QCOMPARE(other->toolTip(), QStringLiteral("x"));
    dicas->setChecked(false);
    // Applies the switch at once, so tips already set disappear without another mouse move.
    tips.apply();
    QCOMPARE(button->toolTip(), QString());
    QCOMPARE(other->toolTip(), QString());
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
