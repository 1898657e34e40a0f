// The reorder and move buttons: the fixed row sorted with the groups, box 1 moved whole
// to box 2, and "Concatenar" with and without a line page.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"

#include <QTest>

using namespace CompositeSteps;

namespace {

// A member with a line page: what "Concatenar" hands on is recorded.
class LinePageMember : public CompositeCombiner {
public:
    // Built without the fixture's open(), so the test that creates one has to show it and let it
    // settle itself.
    explicit LinePageMember(const Groups::CompositeConfig &c) : CompositeCombiner(c, nullptr) {}
    QStringList fed;
    int feeds = 0;

protected:
    void FeedLinePage(const CompactLines &l) override
    {
        ++feeds;
        // The list is rewritten on each call while the counter keeps growing, so one call with two
        // lines can be told from two calls with one.
        fed.clear();
        for (qsizetype i = 0; i < l.count(); ++i)
            fed << l.text(i);
    }
};

} // namespace

// One fixture serves the whole run, and cleanup() closes the windows after each test, so a test
// can't lean on marks or lines left by an earlier one.
class CompositeGridReorderTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void fixedRowSortedToo()
    {
        auto *w = open();
        sizes(w, 3, 2, 1, 5);
        // Clicks fill the three fixed cells first, in click order, and then the group: 14, 3 and
        // 25 are fixed, 9 and 1 form group row 0.
        click(w, {14, 3, 25, 9, 1});
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"14", "03", "25"}));
        w->names().press(QStringLiteral("btnOrdenar"));
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"03", "14", "25"}));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"01", "09"}));
        QCOMPARE(w->pad().state(3), nsFixed);
        w->names().press(QStringLiteral("btnEmbaralhar"));
        // The shuffled order is not predictable, so the row is sorted before comparing. What must
        // hold is that no number crosses between the fixed row and the group.
        QStringList fixed = w->pad().grids().fixedRow();
        fixed.sort();
        QCOMPARE(fixed, (QStringList{"03", "14", "25"}));
        QCOMPARE(w->pad().state(9), nsInGroup);
    }

    // A text that stands in two cells is written once; the cells after the last item empty.
    void sortKeepsARepeatOnce()
    {
        Groups::GroupGrids g;
        g.setGroupSize(3);
        g.setGroupCount(2);
        const QStringList cells{"14", "03", "14", "09", "", "01"};
        for (int i = 0; i < 6; ++i)
            g.setGroupCell(i / 3, i % 3, cells[i]);
        // Of the six cells one is blank and one repeats "14", which leaves 01, 03, 09 and 14. The
        // first row takes three, 14 opens the second, and two cells end empty.
        Groups::SortGridNumbers(g, true);
        QCOMPARE(g.groupRow(0), (QStringList{"01", "03", "09"}));
        QCOMPARE(g.groupRow(1), (QStringList{"14", "", ""}));
    }

    void boxOneWholeToBoxTwo()
    {
        auto *w = open();
        auto *b = w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton127"));
        QCOMPARE(b->toolTip(), QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
        fill(w->box(1), {"05 06", "01 02", "03 04"});
        // One line is marked to show that the marking does not limit the move: all three lines
        // leave box 1.
        w->box(1).setSelected(0, true);
        w->box(2).setSorted(true);
        fill(w->box(2), {"zz"});
        b->Click();
        QCOMPARE(w->box(1).count(), 0);
        // Sorting has to be off in box 2 for the result below, since in sorted order "zz" would
        // stand after the numbers.
        QVERIFY(!w->box(2).isSorted());
        QCOMPARE(lines(w->box(2)), (QStringList{"zz", "01 02", "03 04", "05 06"}));   // box 1's sorted order
        // Box 1 stays sorted: lines added later take their place.
        fill(w->box(1), {"09", "02"});
        QCOMPARE(lines(w->box(1)), (QStringList{"02", "09"}));
        w->box(1).clear();
        b->Click();   // box 1 empty: box 2 as it was
        QCOMPARE(w->box(2).count(), 4);
        QVERIFY(w->box(1).isSorted());
    }

    void concatenateWithoutALinePage()
    {
        auto *w = open();
        QVERIFY(w->spbConcatenar->text().isEmpty());
        QCOMPARE(w->spbConcatenar->toolTip(), QStringLiteral("Concatenar"));
        w->names().press(QStringLiteral("spbConcatenar"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir concatenação")});
        fill(w->box(2), {"01 02"});
        w->names().press(QStringLiteral("spbConcatenar"));
        // The count is still the one from the first press.
        QCOMPARE(f->dialogs->shown().size(), 1);   // nothing more shows
        QCOMPARE(lines(w->box(2)), QStringList{"01 02"});
    }

    void concatenateFeedsTheLinePage()
    {
        Groups::CompositeConfig c = Groups::lotofacilComposite();
        // Names the box whose lines go to the page; with it empty, the press shows the message and
        // feeds nothing.
        c.linePageBox = 2;
        LinePageMember w(c);
        w.show();
        GroupsFixture::settle();
        w.names().press(QStringLiteral("spbConcatenar"));
        QCOMPARE(w.feeds, 0);
        QCOMPARE(f->dialogs->shown().size(), 1);
        fill(w.box(2), {"01 02", "03 04"});
        w.names().press(QStringLiteral("spbConcatenar"));
        QCOMPARE(w.feeds, 1);
        QCOMPARE(w.fed, (QStringList{"01 02", "03 04"}));
        // The lines are copied to the page, so box 2 keeps both.
        QCOMPARE(w.box(2).count(), 2);
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its generated .moc has to be included after
// it.
QTEST_MAIN(CompositeGridReorderTest)
#include "tst_composite_grid_reorder.moc"
