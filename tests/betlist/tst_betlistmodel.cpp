// The list-box model over the compact lines: selection and item index as a list box
// keeps them, sorted mode, batches that tell the views once, and the view in step.
#include "BetListModel.h"
#include "BetListView.h"
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>

namespace {
QStringList texts(const BetListModel &m)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i);
    return out;
}

void fill(BetListModel &m, const QStringList &lines)
{
    for (const QString &l : lines)
        m.add(l);
}

QList<int> viewRows(const BetListView &v)
{
    QList<int> rows;
    for (const QModelIndex &i : v.selectionModel()->selectedIndexes())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}
} // namespace

class BetListModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void singleSelectionIsTheItemIndex()
    {
        BetListModel m;
        fill(m, {"a", "b", "c", "d", "e"});
        QSignalSpy changed(&m, &BetListModel::selectionChanged);
        QCOMPARE(m.itemIndex(), -1);
        m.setSelected(1, true);
        m.setItemIndex(3);
        QCOMPARE(m.selectedRows(), QList<int>{3});
        QCOMPARE(m.itemIndex(), 3);
        QCOMPARE(changed.count(), 2);

        m.remove(0);                  // the selected line moves up with its row
        QCOMPARE(m.itemIndex(), 2);
        QCOMPARE(m.selectedRows(), QList<int>{2});
        m.insert(0, QStringLiteral("z"));
        QCOMPARE(m.itemIndex(), 3);
        m.remove(3);                  // the selected line itself
        QCOMPARE(m.itemIndex(), -1);
        QCOMPARE(m.selectedCount(), 0);

        m.setItemIndex(1);
        m.setItemIndex(99);           // out of range: nothing selected
        QCOMPARE(m.itemIndex(), -1);
        QCOMPARE(m.selectedCount(), 0);
        m.selectAll();                // not in a single-selection list
        QCOMPARE(m.selectedCount(), 0);
    }

    void multiSelectionMarksAndFocus()
    {
        BetListModel m;
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        fill(m, {"a", "b", "c", "d", "e", "f"});
        m.setSelected(1, true);
        m.setSelectedRange(3, 4, true);
        m.setItemIndex(2);            // focus only
        QCOMPARE(m.selectedRows(), (QList<int>{1, 3, 4}));
        QCOMPARE(m.itemIndex(), 2);

        m.insert(0, QStringLiteral("new"));
        QCOMPARE(m.selectedRows(), (QList<int>{2, 4, 5}));
        QCOMPARE(m.itemIndex(), 3);
        m.remove(4);
        QCOMPARE(m.selectedRows(), (QList<int>{2, 4}));
        QCOMPARE(m.selectedCount(), 2);

        m.removeSelected();           // the focused line was not marked: it stays focused
        QCOMPARE(texts(m), (QStringList{"new", "a", "c", "f"}));
        QCOMPARE(m.selectedCount(), 0);
        QCOMPARE(m.itemIndex(), 2);
        QCOMPARE(m.text(m.itemIndex()), QStringLiteral("c"));

        // Flagged rows go; the other lines keep their marks and the focus its line.
        m.setSelected(1, true);
        m.setSelected(3, true);
        m.removeRows({true, false, false, true});
        QCOMPARE(texts(m), (QStringList{"a", "c"}));
        QCOMPARE(m.selectedRows(), QList<int>{0});
        QCOMPARE(m.itemIndex(), 1);
        m.insert(1, QStringLiteral("b"));
        m.insert(3, QStringLiteral("f"));

        m.selectAll();
        QCOMPARE(m.selectedCount(), 4);
        m.clearSelection();           // the focus stays in a multi-selection list
        QCOMPARE(m.selectedCount(), 0);
        QCOMPARE(m.itemIndex(), 2);

        m.setSelected(0, true);
        m.setSelectionMode(BetListModel::SelectionMode::Single);
        QCOMPARE(m.selectedCount(), 0);
        QCOMPARE(m.itemIndex(), -1);
    }

    void rowsOutOfRangeRaise()
    {
        BetListModel m;
        fill(m, {"a"});
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.text(1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.remove(-1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.setSelected(5, true));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.insert(3, QStringLiteral("x")));
        m.insert(1, QStringLiteral("end"));   // at count: appends
        QCOMPARE(texts(m), (QStringList{"a", "end"}));
    }

    void sortedMode()
    {
        BetListModel m;
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        fill(m, {"05 06", "01 02", "03 04"});
        m.setSelected(0, true);
        m.setSorted(true);                       // sorts now, marks go
        QCOMPARE(texts(m), (QStringList{"01 02", "03 04", "05 06"}));
        QCOMPARE(m.selectedCount(), 0);
        QCOMPARE(m.add(QStringLiteral("02 03")), 1);
        QCOMPARE(m.add(QStringLiteral("09")), 4);
        m.insert(0, QStringLiteral("99"));       // an insert keeps its row, as a list box's does
        m.setText(1, QStringLiteral("98"));      // replaced in place, not re-sorted
        QCOMPARE(texts(m), (QStringList{"99", "98", "02 03", "03 04", "05 06", "09"}));

        m.setSelected(0, true);
        m.setSorted(true);                       // same mode: nothing happens
        QCOMPARE(m.selectedCount(), 1);
        m.setSorted(false);                      // order stays, marks go
        QCOMPARE(m.selectedCount(), 0);
        QCOMPARE(m.add(QStringLiteral("00")), 6);

        // Keep: the marks and the focus travel with their lines.
        m.setSelected(0, true);                  // "99"
        m.setSelected(6, true);                  // "00"
        m.setItemIndex(1);                       // "98"
        m.setSorted(true, BetListModel::Marks::Keep);
        QCOMPARE(texts(m), (QStringList{"00", "02 03", "03 04", "05 06", "09", "98", "99"}));
        QCOMPARE(m.selectedRows(), (QList<int>{0, 6}));
        QCOMPARE(m.text(m.itemIndex()), QStringLiteral("98"));

        // Many lines at once land where one-by-one adds would put them.
        CompactLines more = CompactLines::fromText("04\r\n00\r\n50\r\n");
        m.appendLines(more);
        QCOMPARE(texts(m), (QStringList{"00", "00", "02 03", "03 04", "04", "05 06", "09", "50", "98", "99"}));
        QCOMPARE(m.text(m.itemIndex()), QStringLiteral("98"));
        QCOMPARE(m.selectedRows(), (QList<int>{0, 9}));   // the first "00" was there before

        // Loading a file into a sorted list sorts it, as adding each line would.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("b.txt"));
        CompactLines::fromText("c\nA\nb\n").saveFile(file);
        m.loadFromFile(file);
        QCOMPARE(texts(m), (QStringList{"A", "b", "c"}));
        QCOMPARE(m.itemIndex(), -1);
        QCOMPARE(m.indexOf(QStringLiteral("B")), 1);
    }

    void failedLoadKeepsTheList()
    {
        BetListModel m;
        fill(m, {"keep"});
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(LinesFileError, m.loadFromFile(dir.filePath(QStringLiteral("none.txt"))));
        QCOMPARE(texts(m), QStringList{"keep"});
    }

    void batchTellsTheViewsOnce()
    {
        BetListModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        fill(m, {"a", "b"});
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        QSignalSpy marks(&m, &BetListModel::selectionChanged);
        {
            BetListModel::Batch batch(m);
            for (int i = 0; i < 1000; ++i) {
                BetListModel::Batch inner(m);
                m.add(QString::number(i));
                m.setSelected(m.count() - 1, true);
            }
            m.setText(0, QStringLiteral("A"));
            m.setText(1, QStringLiteral("B"));
            QCOMPARE(m.count(), 1002);
            QCOMPARE(m.rowCount(), 2);       // the views learn at the end
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(marks.count(), 0);
        }
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(inserted.at(0).at(2).toInt(), 1001);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(m.rowCount(), 1002);

        // A change among the rows the views know turns the batch into one reset.
        {
            BetListModel::Batch batch(m);
            m.add(QStringLiteral("tail"));
            m.remove(0);
            m.insert(5, QStringLiteral("mid"));
            m.add(QStringLiteral("tail 2"));
        }
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m.rowCount(), 1004);
        QCOMPARE(m.data(m.index(5)).toString(), QStringLiteral("mid"));

        // Outside a batch each change says exactly which rows.
        m.remove(1003);
        m.add(QStringLiteral("z"));
        m.setSorted(true);
        m.add(QStringLiteral("0"));
        m.clear();
        QCOMPARE(m.rowCount(), 0);
    }

    // Lines written in place by a build: seen at the end of the batch, in one signal;
    // "Parar" takes back the tail in one signal, with its marks.
    void uniformBlocksAndTailRemoval()
    {
        BetListModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        fill(m, {"kept"});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.appendUniform(2, 2));   // outside a batch
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        {
            BetListModel::Batch batch(m);
            m.reserve(3, 8);
            std::memcpy(m.appendUniform(2, 2), "0102", 4);
            std::memcpy(m.appendUniform(1, 2), "03", 2);
            QCOMPARE(m.count(), 4);
            QCOMPARE(m.rowCount(), 1);
        }
        QCOMPARE(texts(m), (QStringList{"kept", "01", "02", "03"}));
        QCOMPARE(inserted.count(), 1);
        m.setSelected(0, true);
        m.setSelected(2, true);
        m.setItemIndex(3);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        m.removeFrom(1);
        QCOMPARE(texts(m), QStringList{"kept"});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(m.selectedCount(), 1);
        QCOMPARE(m.itemIndex(), -1);
        m.setSorted(true);
        BetListModel::Batch batch(m);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, m.appendUniform(1, 2));   // a sorted list places lines
    }

    void viewFollowsTheModel()
    {
        BetListView view;
        view.setObjectName(QStringLiteral("Listapostas"));
        BetListModel &m = *view.betList();
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        for (int i = 0; i < 10000; ++i)
            m.add(QStringLiteral("%1 02 03").arg(i % 100, 2, 10, QLatin1Char('0')));
        for (int i = 0; i < 10000; i += 3)
            m.setSelected(i, true);
        m.setItemIndex(7);
        QCoreApplication::processEvents();
        QCOMPARE(view.selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view.selectionModel()->selectedIndexes().size(), 3334);
        QVERIFY(view.selectionModel()->isSelected(m.index(9999)));
        QCOMPARE(view.currentIndex().row(), 7);
        view.resize(200, 300);
        view.show();
        m.setItemIndex(9000);   // a line chosen by code comes into sight
        QCoreApplication::processEvents();
        QVERIFY(view.viewport()->rect().intersects(view.visualRect(m.index(9000))));

        // A sort that keeps the marks resets the model; the view gets them back.
        m.setSorted(true, BetListModel::Marks::Keep);
        QCoreApplication::processEvents();
        QCOMPARE(view.selectionModel()->selectedIndexes().size(), 3334);
        QCOMPARE(viewRows(view), m.selectedRows());
        QCOMPARE(view.currentIndex().row(), m.itemIndex());

        m.clearSelection();
        m.setSelectionMode(BetListModel::SelectionMode::Single);
        m.setItemIndex(2);
        QCoreApplication::processEvents();
        QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(viewRows(view), QList<int>{2});
    }

    // A file that is one long line without breaks: the view is given the line's start,
    // so it does not lay out megabytes of text at every paint; the list keeps it whole.
    void aLineLongerThanAnyBetIsShownByItsStart_data()
    {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<bool>("cut");
        const qsizetype most = BetListModel::MaxShownChars;
        QTest::newRow("a bet line") << qsizetype(150) << false;
        QTest::newRow("just the most shown") << most << false;
        QTest::newRow("one more") << most + 1 << true;
        QTest::newRow("8 MB in one line") << (qsizetype(8) << 20) << true;
    }
    void aLineLongerThanAnyBetIsShownByItsStart()
    {
        QFETCH(qsizetype, length);
        QFETCH(bool, cut);
        QByteArray line;
        line.reserve(length + 3);
        while (line.size() < length)
            line += "01 02 03 04 05 ";
        line.truncate(length);
        line[length - 1] = '9';
        BetListView view;
        BetListModel &m = *view.betList();
        m.add(QByteArrayView("01 02 03"));
        m.add(QByteArrayView(line));
        const QString shown = m.data(m.index(1)).toString();
        QCOMPARE(m.bytes(1), QByteArrayView(line));
        QCOMPARE(m.text(1).size(), length);
        if (cut) {
            QCOMPARE(shown.size(), BetListModel::MaxShownChars + 1);
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QCOMPARE(shown.chopped(1), QString::fromLatin1(line.first(BetListModel::MaxShownChars)));
        } else {
            QCOMPARE(shown, QString::fromLatin1(line));
        }
        QCOMPARE(m.data(m.index(0)).toString(), QStringLiteral("01 02 03"));
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.repaint();
    }

    // Lines of several lengths (a remover's box after a removal, a list of mixed sizes):
    // the list scrolls sideways far enough to show the longest whole, wherever it stands.
    void everyLineScrollsIntoSightWhole_data()
    {
        QTest::addColumn<int>("at");
        QTest::newRow("longest first") << 0;
        QTest::newRow("longest in the middle") << 1;
        QTest::newRow("longest last") << 2;
    }
    void everyLineScrollsIntoSightWhole()
    {
        QFETCH(int, at);
        QStringList lines{QStringLiteral("01 02 03 04 05"), QStringLiteral("06 07 08")};
        QStringList sixty;
        for (int n = 1; n <= 60; ++n)
            sixty << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        lines.insert(at, sixty.join(QLatin1Char(' ')));
        BetListView view;
        fill(*view.betList(), lines);
        view.resize(200, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        const int reach = view.horizontalScrollBar()->maximum() + view.viewport()->width();
        for (int row = 0; row < lines.size(); ++row)
            QVERIFY2(reach >= view.sizeHintForIndex(view.model()->index(row, 0)).width(), qPrintable(lines[row]));
    }

    void playerClicksReachTheModel()
    {
        BetListView view;
        BetListModel &m = *view.betList();
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        for (int i = 0; i < 50; ++i)
            m.add(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        view.resize(200, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto click = [&](int row, Qt::KeyboardModifiers mods) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, mods, view.visualRect(m.index(row)).center());
            QCoreApplication::processEvents();
        };
        click(1, Qt::NoModifier);
        click(3, Qt::ControlModifier);
        QCOMPARE(m.selectedRows(), (QList<int>{1, 3}));
        QCOMPARE(m.itemIndex(), 3);
        click(5, Qt::ShiftModifier);
        QCOMPARE(m.selectedRows(), (QList<int>{1, 3, 4, 5}));
        click(4, Qt::ShiftModifier);  // the extended range shrinks again
        QCOMPARE(m.selectedRows(), (QList<int>{1, 3, 4}));
        QCOMPARE(m.itemIndex(), 4);

        // Lines removed by code take their marks with them, in the view too.
        m.remove(0);
        QCoreApplication::processEvents();
        QCOMPARE(viewRows(view), (QList<int>{0, 2, 3}));

        m.setSelectionMode(BetListModel::SelectionMode::Single);
        QCoreApplication::processEvents();
        click(6, Qt::NoModifier);
        click(8, Qt::NoModifier);
        QCOMPARE(m.selectedRows(), QList<int>{8});
        QCOMPARE(m.itemIndex(), 8);
    }

    // Marks in tens of thousands of runs are painted from the model; the player's
    // first click acts on all of them as on a few.
    void manyRunsOfMarks()
    {
        BetListView view;
        BetListModel &m = *view.betList();
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        {
            BetListModel::Batch batch(m);
            for (int i = 0; i < 20000; ++i)
                m.add(QStringLiteral("%1 02").arg(i % 100, 2, 10, QLatin1Char('0')));
            for (int i = 0; i < 20000; i += 2)
                m.setSelected(i, true);
        }
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCoreApplication::processEvents();
        const QImage shot = view.viewport()->grab().toImage();
        auto colour = [&](int row) {
            const QRect r = view.visualRect(m.index(row));
            return shot.pixel(r.right() - 2, r.center().y());
        };
        QCOMPARE(colour(4), colour(6));
        QVERIFY(colour(4) != colour(5));
        QCOMPARE(colour(5), colour(7));

        auto click = [&](int row, Qt::KeyboardModifiers mods) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, mods, view.visualRect(m.index(row)).center());
            QCoreApplication::processEvents();
        };
        click(1, Qt::ControlModifier);   // one more line marked, the others kept
        QCOMPARE(m.selectedCount(), 10001);
        QVERIFY(m.isSelected(1) && m.isSelected(19998));
        click(2, Qt::ControlModifier);   // a line marked by code taken out
        QCOMPARE(m.selectedCount(), 10000);
        QVERIFY(!m.isSelected(2));
        click(5, Qt::NoModifier);        // a plain click leaves that line alone marked
        QCOMPARE(m.selectedRows(), QList<int>{5});
        QCOMPARE(viewRows(view), QList<int>{5});
    }

    void toggleOnClickFlipsOneLine()
    {
        BetListView view;
        view.setToggleOnClick(true);
        BetListModel &m = *view.betList();
        m.setSelectionMode(BetListModel::SelectionMode::Multi);
        for (int i = 0; i < 10; ++i)
            m.add(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        view.resize(200, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto click = [&](int row) {
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(m.index(row)).center());
            QCoreApplication::processEvents();
        };
        click(1);
        click(3);
        click(6);
        QCOMPARE(m.selectedRows(), (QList<int>{1, 3, 6}));
        click(3);   // a second click takes the line out, the others stay
        QCOMPARE(m.selectedRows(), (QList<int>{1, 6}));
        // A model switched to Single keeps single picking whatever the option.
        m.setSelectionMode(BetListModel::SelectionMode::Single);
        QCoreApplication::processEvents();
        click(2);
        click(4);
        QCOMPARE(m.selectedRows(), QList<int>{4});
    }

    // A list handed over whole with hundreds of thousands of lines (a line tool's result)
    // is in place at the next pass of the event loop, nothing laid out row by row: the
    // scroll bar reaches the last line, a line chosen at once by code comes into sight, and
    // the keys and the pointer find the lines where they are painted.
    void aLargeListIsInPlaceAtOnce()
    {
        constexpr int Rows = 300000;
        auto bigList = [] {
            CompactLines lines;
            for (int i = 0; i < Rows; ++i)
                lines.append(QByteArrayView(QByteArray::number(i).rightJustified(6, '0') + " 02 03"));
            return lines;
        };
        BetListView view;
        BetListModel &m = *view.betList();
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        m.setLines(bigList());
        QCoreApplication::processEvents();
        const int shown = view.viewport()->height() / view.visualRect(m.index(0)).height();
        QVERIFY(shown > 3);
        QCOMPARE(view.verticalScrollBar()->maximum(), Rows - shown);

        // The last line chosen right after the hand-over comes into sight.
        m.setLines(bigList());
        m.setItemIndex(Rows - 1);
        QCoreApplication::processEvents();
        QVERIFY(view.viewport()->rect().contains(view.visualRect(m.index(Rows - 1)).center()));
        QCOMPARE(view.indexAt(view.visualRect(m.index(Rows - 1)).center()).row(), Rows - 1);
        QVERIFY(!view.indexAt(QPoint(5, view.visualRect(m.index(Rows - 1)).bottom() + 2)).isValid());

        // Keys move by a line, by a page and to the ends; the line comes into sight.
        view.setFocus();
        const auto key = [&](Qt::Key k) {
            QTest::keyClick(&view, k);
            QCoreApplication::processEvents();
            return m.itemIndex();
        };
        const auto wholeInSight = [&](int row) { return view.viewport()->rect().contains(view.visualRect(m.index(row))); };
        QCOMPARE(key(Qt::Key_Home), 0);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QCOMPARE(key(Qt::Key_PageDown), shown);   // the first line below the page
        QVERIFY(wholeInSight(shown));
        QCOMPARE(key(Qt::Key_Down), shown + 1);
        QVERIFY(wholeInSight(shown + 1));
        QCOMPARE(key(Qt::Key_Up), shown);
        QCOMPARE(key(Qt::Key_End), Rows - 1);
        QCOMPARE(view.verticalScrollBar()->value(), Rows - shown);
        // A click on a line scrolled into the middle of the list picks that line.
        view.verticalScrollBar()->setValue(123456);
        QCoreApplication::processEvents();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(m.index(123458)).center());
        QCoreApplication::processEvents();
        QCOMPARE(m.itemIndex(), 123458);
        QCOMPARE(view.indexAt(QPoint(3, 1)).row(), 123456);
    }
};

QTEST_MAIN(BetListModelTest)
#include "tst_betlistmodel.moc"
