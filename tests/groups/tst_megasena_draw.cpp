// "Sortear" on the Mega-Sena composite combiner: the refusals, the draw into the cells and
// the fixed-first draw, with the mode radios alive afterwards.
#include "CompositeTestSupport.h"
#include "Random.h"
#include "TFTrevanorcomposto_msena.h"

#include <QTest>

using namespace CompositeSteps;

namespace {
// Checks the draw behind btnSortearGrupos by comparing the pad's number states with the captions
// in its cells, which this helper gathers as the fixed row followed by the group rows. The tests
// choose a mode radio first, then set the sizes, then click numbers, because the mode decides
// whether a click marks a number for the pool or as fixed. They cover draws that are refused, a
// draw from the pool, a draw that keeps the chosen fixed numbers, and one with a fixed clock whose
// result can be worked out in advance.
QStringList allCells(CompositeCombiner *w)
{
    QStringList out = w->pad().grids().fixedRow();
    for (int r = 0; r < w->pad().grids().groupCount(); ++r)
        out += w->pad().grids().groupRow(r);
    return out;
}
} // namespace

class MegaSenaDrawTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void refusals_data()
    {
        QTest::addColumn<bool>("fixedFirst");
        // Fixed numbers, numbers per group, groups and numbers per game, in the order that sizes()
        // takes them.
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QString>("message");
        QTest::newRow("no groups") << false << QList<int>{0, 0, 0, 1} << QList<int>{1, 2, 3}
                                   << QString::fromUtf8("Nr de grupos não definido.");
        // One fixed and two groups of two need 1 + 2 x 2 = 5 numbers, but three are marked.
        QTest::newRow("short pool") << false << QList<int>{1, 2, 2, 5} << QList<int>{1, 2, 3}
                                    << QString::fromUtf8("Nr de pedras insuficientes.");
        QTest::newRow("one red for two fixed") << true << QList<int>{2, 2, 1, 4} << QList<int>{7}
                                               << QString::fromUtf8("Escolha as dezenas fixas.");
        // With the fixed chosen first, the other numbers must split evenly over the groups.
        QTest::newRow("fixed first, 10 others for 3 groups") << true << QList<int>{2, 4, 3, 14}
                                                            << QList<int>{7, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
                                                            << QString::fromUtf8("Nr de pedras insuficientes.");
    }
    void refusals()
    {
        QFETCH(bool, fixedFirst);
        QFETCH(QList<int>, fpgd);
        QFETCH(QList<int>, marked);
        QFETCH(QString, message);
        auto *w = open();
        (fixedFirst ? w->rdoEscolherFixas : w->rdoSortearDezenas)->setChecked(true);
        sizes(w, fpgd[0], fpgd[1], fpgd[2], fpgd[3]);
        click(w, marked);
        const QList<int> before = inState(w, fixedFirst ? nsFixed : nsPool);
        // Cleared after the set-up, so that the list compared below holds what the draw itself
        // said.
        f->dialogs->clear();
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        // A refused draw must leave the marks as they were: the fixed ones in fixed-first mode,
        // the pool otherwise.
        QCOMPARE(inState(w, fixedFirst ? nsFixed : nsPool), before);
        // The radios still react.
        w->rdoMontagemManual->setChecked(true);
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(w->sb_desmarcar->isVisible());
    }

    void drawIntoTheCells()
    {
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 1, 2, 2, 5);
        click(w, {3, 9, 14, 22, 31, 47, 52, 60});
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("5 dezenas marcadas"));
        // Eight numbers are marked for five places. The five drawn end up fixed or in a group, and
        // the other three leave the pool too, so it is empty afterwards.
        QCOMPARE(inState(w, nsFixed).size() + inState(w, nsInGroup).size(), 5);
        QVERIFY(inState(w, nsPool).isEmpty());
        QStringList cells = allCells(w);
        QVERIFY(!cells.contains(QString()));
        // A caption that is no number converts to 0, which is not in the list, so it fails here as
        // well.
        for (const QString &c : cells)
            QVERIFY(QList<int>({3, 9, 14, 22, 31, 47, 52, 60}).contains(c.toInt()));
        QVERIFY(w->rdoSortearDezenas->isChecked());

    }

    void fixedFirstKeepsTheFixed()
    {
        auto *w = open();
        w->rdoEscolherFixas->setChecked(true);
        QVERIFY(w->btnSortearGrupos->isEnabled());
        sizes(w, 1, 3, 3, 10);
        // With one fixed place, the number clicked first takes it. Clicking 10 before 1 to 9 is
        // what makes 10 the fixed one and sends the rest to the three groups of three.
        click(w, {10});
        click(w, range(1, 9));   // placed into the groups
        QVERIFY(w->btnMarcarRestantes->isVisible());
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(w->pad().grids().fixedRow(), QStringList{"10"});
        QCOMPARE(inState(w, nsInGroup), range(1, 9));
        QVERIFY(inState(w, nsPool).isEmpty());
        QVERIFY(w->rdoEscolherFixas->isChecked());
    }
    // With the clock fixed, the urn's order is known: the first drawn number takes the fixed
    // cell, the next two group 1, the next two group 2, the rest go free.
    void seededDrawCells()
    {
        const QList<int> pool{3, 9, 14, 22, 31, 47, 52, 60};
        const quint64 tick = 0x1234ABCDull;
        QStringList expected;
        Random::setSeed(quint32(tick));
        // Works on a copy, since the full pool is still needed for the clicks. Each turn draws an
        // index below the numbers left, from 8 down to 1, and takes that number out; the draw must
        // use the generator in the same way to match.
        QList<int> urn = pool;
        while (!urn.isEmpty())
            expected << Groups::numberCaption(urn.takeAt(Random::below(int(urn.size()))));
        auto *w = open();
        // The expected order was made with this tick as the seed, so the match depends on the draw
        // seeding itself from the clock when the button is pressed.
        const Random::Clock before = Random::setClock([tick] { return tick; });
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 1, 2, 2, 5);
        click(w, pool);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the
        // fixed clock in place for later tests.
        Random::setClock(before);
        // Place 0 is the fixed cell, 1 and 2 are group 1, 3 and 4 are group 2, and 5 to 7 are the
        // three left over.
        QCOMPARE(w->pad().grids().fixedRow(), expected.mid(0, 1));
        QCOMPARE(w->pad().grids().groupRow(0), expected.mid(1, 2));
        QCOMPARE(w->pad().grids().groupRow(1), expected.mid(3, 2));
        for (const QString &left : expected.mid(5))
            QCOMPARE(w->pad().state(left.toInt()), nsFree);
    }
};

QTEST_MAIN(MegaSenaDrawTest)
#include "tst_megasena_draw.moc"
