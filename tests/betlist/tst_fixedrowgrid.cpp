// The grid of one-height rows under millions of generated combinations: rows found by
// position after scrolling to the far end, clicks and keys select whole rows, titles show.
// With table manners (the workbench's bet and points grids): row numbers for the rows in
// view only, hidden columns, table keys and selections.
#include "FixedRowGridView.h"
#include "PaintCount.h"
#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {
class Numbers : public QAbstractTableModel {
public:
    int rows = 3268760;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : rows; }
    int columns = 2;
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(i.column() ? QStringLiteral("r%1").arg(i.row()) : QString::number(i.row() + 1))
                                       : QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Vertical)
            return QAbstractTableModel::headerData(s, o, role);
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("C%1").arg(s)) : QVariant();
    }
    void setRows(int n)
    {
        beginResetModel();
        rows = n;
        endResetModel();
    }

};
} // namespace

class FixedRowGridTest : public QObject {
    Q_OBJECT
private slots:
    void rowsByPositionSelectionAndKeys()
    {
        Numbers model;
        FixedRowGridView view;
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setColumnWidth(0, 80);
        view.resize(300, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("C1"));
        QCOMPARE(view.indexAt(QPoint(100, 1)).row(), 0);
        QCOMPARE(view.indexAt(QPoint(100, 1)).column(), 1);
        QCOMPARE(view.indexAt(QPoint(10, 1)).column(), 0);

        // The far end: the last row stands at the bottom and is found there.
        view.scrollTo(model.index(model.rows - 1, 0));
        const QRect last = view.visualRect(model.index(model.rows - 1, 1));
        QVERIFY(view.viewport()->rect().contains(last));
        QCOMPARE(view.indexAt(last.center()).row(), model.rows - 1);

        // A click selects the whole row; keys move it.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, last.center());
        QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), model.rows - 1);
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.currentIndex().row(), 0);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QTest::keyClick(&view, Qt::Key_Down);
        QVERIFY(!view.selectionModel()->selectedRows().isEmpty());
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), 1);
        QVERIFY(!view.grab().isNull());

        // A shorter list after a new generation: the scroll range follows.
        model.setRows(3);
        QCoreApplication::processEvents();
        QCOMPARE(view.verticalScrollBar()->maximum(), 0);
        QVERIFY(!view.indexAt(QPoint(100, 3 * view.rowHeight() + 1)).isValid());
    }

    void tableManners()
    {
        Numbers model;
        model.columns = 5;
        FixedRowGridView view;
        view.setTableManners(true);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setRowHeight(20);
        view.setModel(&model);
        for (int c = 0; c < model.columns; ++c)
            view.setColumnWidth(c, 40);
        view.setColumnHidden(2, true);
        view.resize(320, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Row numbers: a title bar over the rows in view only, wide enough for the last row's number.
        QHeaderView *titles = nullptr;
        for (QHeaderView *h : view.findChildren<QHeaderView *>())
            if (h->orientation() == Qt::Vertical)
                titles = h;
        QVERIFY(titles && titles->isVisible());
        QVERIFY(titles->model()->rowCount() <= view.viewport()->height() / 20 + 2);
        QCOMPARE(titles->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QVERIFY(titles->width() >= titles->fontMetrics().horizontalAdvance(QStringLiteral("3268760")));
        QCOMPARE(view.viewport()->geometry().left(), titles->geometry().right() + 1);
        view.scrollTo(model.index(model.rows - 1, 0));
        QCOMPARE(titles->model()->headerData(titles->model()->rowCount() - 1, Qt::Vertical).toString(),
                 QString::number(model.rows));
        // Fitting a column measures the rows in view, the long texts at the far end among them.
        QVERIFY(view.sizeHintForColumn(1) > view.fontMetrics().horizontalAdvance(QStringLiteral("r3268759")));

        // Cells inside the grid lines; a hidden column takes no room and is never found.
        const QRect first = view.visualRect(model.index(0, 0));
        QCOMPARE(first.width(), 39);
        QCOMPARE(view.visualRect(model.index(0, 3)).left(), 80);
        QCOMPARE(view.indexAt(QPoint(85, 5)).column(), 3);

        // A click on a row number selects that row whole.
        view.scrollTo(model.index(0, 0));
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(5, 3 * 20 + 5));
        QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), 3);
        QCOMPARE(view.currentIndex().row(), 3);

        // Keys as in a table: hidden columns skipped, Home/End within the row, Ctrl for the ends, Tab wraps.
        view.setCurrentIndex(model.index(5, 1));
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.currentIndex().column(), 3);
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.currentIndex(), model.index(5, 4));
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(view.currentIndex(), model.index(6, 0));
        QTest::keyClick(&view, Qt::Key_Home);
        QCOMPARE(view.currentIndex(), model.index(6, 0));
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view.currentIndex(), model.index(model.rows - 1, 4));

        // Selecting cells (not rows): a Shift+key from a row scrolled far away still reaches it.
        view.setSelectionBehavior(QAbstractItemView::SelectItems);
        view.setCurrentIndex(model.index(0, 0));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&view, Qt::Key_PageDown, Qt::ShiftModifier);
        QVERIFY(view.verticalScrollBar()->value() > 2);
        QVERIFY(view.selectionModel()->isSelected(model.index(2, 0)));
        QVERIFY(!view.selectionModel()->isSelected(model.index(2, 1)));

        // The corner selects everything.
        auto *corner = view.findChild<QAbstractButton *>();
        QVERIFY(corner && corner->isVisible());
        corner->click();
        QVERIFY(view.selectionModel()->isSelected(model.index(model.rows - 1, 4)));

        // A shorter list: the row numbers follow, no more than there are rows.
        model.setRows(3);
        QCoreApplication::processEvents();
        QCOMPARE(titles->model()->rowCount(), 3);
        QVERIFY(titles->width() < titles->fontMetrics().horizontalAdvance(QStringLiteral("3268760")));
    }

    // A new list paints the window once: the grids' layouts, due on a timer after the
    // model changed, are made before the window paints, not inside the paint (whose
    // own update would paint everything a second time).
    void aNewListPaintsOnce()
    {
        Numbers model, other;
        QWidget window;   // the views on a page inside it, as a window's tabs hold them
        auto *page = new QWidget;
        (new QHBoxLayout(&window))->addWidget(page);
        auto *layout = new QHBoxLayout(page);
        FixedRowGridView grid, second;
        grid.setTableManners(true);
        grid.setModel(&model);
        second.setModel(&other);
        QListView list;
        QLabel count;
        layout->addWidget(&count);
        QStringListModel words({QStringLiteral("01"), QStringLiteral("02")});
        list.setModel(&words);
        for (QWidget *w : {static_cast<QWidget *>(&grid), static_cast<QWidget *>(&second), static_cast<QWidget *>(&list)})
            layout->addWidget(w);
        window.resize(900, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        PaintCount paints(grid.viewport()), secondPaints(second.viewport());
        for (int n : {1000, 3268760, 7}) {
            paints.count = secondPaints.count = 0;
            model.setRows(n);
            other.setRows(n / 2 + 1);
            words.setStringList({QString::number(n)});
            count.setText(QString::number(n));   // the window asks for a paint before the layouts are due
            QTest::qWait(50);
            QCOMPARE(paints.count, 1);
            QCOMPARE(secondPaints.count, 1);
            QCOMPARE(grid.indexAt(QPoint(1, 1)).row(), 0);
        }
    }

    // Table manners paint pixel for pixel what a table grid paints for the same model.
    void paintsAsATable_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("shownColumn");
        QTest::newRow("top") << 1000 << 40 << -1 << 0 << 0;
        QTest::newRow("selected row, navy") << 1000 << 40 << 2 << 0 << 0;
        QTest::newRow("far end, long numbers") << 3268760 << 40 << 3268755 << 3268759 << 0;
        QTest::newRow("sideways, a column at a time") << 1000 << 90 << 3 << 0 << 4;
    }
    void paintsAsATable()
    {
        QFETCH(int, rows);
        QFETCH(int, columnWidth);
        QFETCH(int, selectedRow);
        QFETCH(int, shownRow);
        QFETCH(int, shownColumn);
        Numbers model;
        model.columns = 5;
        model.rows = rows;
        QTableView table;
        FixedRowGridView grid;
        grid.setTableManners(true);
        grid.setRowHeight(20);
        table.verticalHeader()->setDefaultSectionSize(20);
        table.setStyleSheet(QStringLiteral("QTableView { selection-background-color: navy; selection-color: white; }"));
        grid.setStyleSheet(QStringLiteral("FixedRowGridView { selection-background-color: navy; selection-color: white; }"));
        for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(&table), static_cast<QAbstractItemView *>(&grid)}) {
            v->setSelectionBehavior(QAbstractItemView::SelectRows);
            v->setModel(&model);
            v->resize(320, 240);
        }
        for (int c = 0; c < model.columns; ++c) {
            table.setColumnWidth(c, columnWidth);
            grid.setColumnWidth(c, columnWidth);
        }
        table.setColumnHidden(2, true);
        grid.setColumnHidden(2, true);
        table.show();
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table) && QTest::qWaitForWindowExposed(&grid));
        if (selectedRow >= 0) {
            const auto how = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
            table.selectionModel()->select(model.index(selectedRow, 0), how);
            grid.selectionModel()->select(model.index(selectedRow, 0), how);
        }
        table.scrollTo(model.index(shownRow, shownColumn));
        grid.scrollTo(model.index(shownRow, shownColumn));
        QCoreApplication::processEvents();
        QCOMPARE(grid.horizontalScrollBar()->maximum(), table.horizontalScrollBar()->maximum());
        QCOMPARE(grid.horizontalScrollBar()->value(), table.horizontalScrollBar()->value());
        const QImage painted = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted, table.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

};

QTEST_MAIN(FixedRowGridTest)
#include "tst_fixedrowgrid.moc"
