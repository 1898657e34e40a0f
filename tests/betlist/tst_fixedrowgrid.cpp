// The grid of one-height rows under millions of generated combinations: rows found by
// position after scrolling to the far end, clicks and keys select whole rows, titles show.
#include "FixedRowGridView.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {
class Numbers : public QAbstractTableModel {
public:
    int rows = 3268760;
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(i.column() ? QStringLiteral("r%1").arg(i.row()) : QString::number(i.row() + 1))
                                       : QVariant();
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        return o == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(s ? "Sequência" : "Combinação") : QVariant();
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
        QCOMPARE(view.horizontalHeader()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Sequência"));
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
        QCOMPARE(view.selectionModel()->selectedRows().first().row(), 1);
        QVERIFY(!view.grab().isNull());

        // A shorter list after a new generation: the scroll range follows.
        model.setRows(3);
        QCoreApplication::processEvents();
        QCOMPARE(view.verticalScrollBar()->maximum(), 0);
        QVERIFY(!view.indexAt(QPoint(100, 3 * view.rowHeight() + 1)).isValid());
    }
};

QTEST_MAIN(FixedRowGridTest)
#include "tst_fixedrowgrid.moc"
