// "Sortear" of the simple combiners with a seeded generator and a fixed clock, its two
// refusals, and one reading of the clock per player action.
#include "BuildEngine.h"
#include "GroupsFixture.h"
#include "Random.h"
#include "SimpleTestSupport.h"
#include "TSorteio.h"

#include <QTest>

using namespace SimpleSteps;

class SimpleDrawTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    int m_clockReads = 0;

    TFTrevanor *poolOf(std::initializer_list<int> pool, int fixed, int p, int g)
    {
        auto *w = OpenToolWindow<TFTrevanor>();
        GroupsFixture::settle();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, fixed, p, g, 15);
        click(w, pool);
        return w;
    }
    static QList<int> inState(SimpleGroupCombiner *w, NumberState s)
    {
        QList<int> out;
        for (int n = 1; n <= 25; ++n)
            if (w->pad().state(n) == s)
                out << n;
        return out;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        Random::setClock([this] {
            ++m_clockReads;
            return quint64(123456789);
        });
    }
    void cleanupTestCase()
    {
        Random::setClock({});
        f.reset();
    }
    void cleanup() { f->closeAll(); }

    void drawsFromThePool()
    {
        auto *w = poolOf({2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 1, 2, 3);
        w->btnSortearGrupos->Click();
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(inState(w, nsFixed).size(), 1);
        QCOMPARE(inState(w, nsInGroup).size(), 6);
        QCOMPARE(inState(w, nsPool).size(), 3);
        const Groups::GroupGrids &g = w->pad().grids();
        QStringList cells = g.fixedRow();
        for (int r = 0; r < 3; ++r)
            cells += g.groupRow(r);
        QCOMPARE(cells.size(), 7);
        QCOMPARE(QSet<QString>(cells.begin(), cells.end()).size(), 7);
        for (const QString &c : cells)
            QVERIFY(Groups::captionNumber(c) % 2 == 0);
        QVERIFY(w->rdoSortearDezenas->isChecked());   // pool mode back
        QCOMPARE(w->padButtons()->numberColor(inState(w, nsPool).first()), QColor(0x80, 0x80, 0x80));

        // The same seed draws the same cells; a second draw takes placed numbers back.
        const QStringList first = cells;
        w->btnSortearGrupos->Click();
        QStringList again = g.fixedRow();
        for (int r = 0; r < 3; ++r)
            again += g.groupRow(r);
        QCOMPARE(again, first);
        QCOMPARE(inState(w, nsPool).size(), 3);
        // The cells were emptied first: the drawn numbers are placed again, not left free.
        QCOMPARE(inState(w, nsFixed).size(), 1);
        QCOMPARE(inState(w, nsInGroup).size(), 6);
    }

    void refusals()
    {
        auto *w = poolOf({1, 2, 3, 4}, 1, 0, 0);
        w->btnSortearGrupos->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de grupos não definido.")});
        f->dialogs->clear();
        w->spinNrPedras->setValue(2);
        w->spinNrGrupos->setValue(2);   // five cells, one more than the pool
        w->btnSortearGrupos->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de pedras insuficientes.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 3, 4}));
    }

    // A pool of exactly as many numbers as the cells take is enough: every one is placed.
    void aPoolThatJustFillsTheCells()
    {
        auto *w = poolOf({3, 5, 7, 9, 11}, 1, 2, 2);
        w->btnSortearGrupos->Click();
        QCOMPARE(f->dialogs->texts(), QStringList());
        QCOMPARE(inState(w, nsFixed).size(), 1);
        QCOMPARE(inState(w, nsInGroup).size(), 4);
        QCOMPARE(inState(w, nsPool), QList<int>());
    }

    void oneClockReadingPerAction()
    {
        m_clockReads = 0;
        {
            Random::OneReseedScope once;
            TSorteio a(1, 10);
            a.DrawNumber();
            TSorteio b(1, 10);
            {
                Random::OneReseedScope nested;
                TSorteio c(1, 5);
            }
        }
        QCOMPARE(m_clockReads, 1);
        TSorteio outside(1, 3);
        QCOMPARE(m_clockReads, 2);
    }
};

QTEST_MAIN(SimpleDrawTest)
#include "tst_simple_draw.moc"
