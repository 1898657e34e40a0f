// Lists of mixed sizes through the fast path (received bytes, scrambled file): points,
// the per-position totals and the points grid against hits counted here, line by line.
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "workbench/ListAhead.h"
#include "TFRezezizovera.h"
#include "WorkbenchFixture.h"
#include <QLabel>
#include <QListWidget>
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>
#include <random>
#include <set>

class WorkbenchMixedListsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    static QString two(int n) { return n == 100 ? QStringLiteral("00") : QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

    // count lines of the given sizes, numbers 1..top in random order, no repeats.
    static QStringList randomLines(std::mt19937 &rng, int count, const QList<int> &sizes, int top)
    {
        QStringList out;
        for (int i = 0; i < count; ++i) {
            QList<int> pool;
            for (int n = 1; n <= top; ++n)
                pool << n;
            std::shuffle(pool.begin(), pool.end(), rng);
            QStringList t;
            for (int k = 0; k < sizes[i % sizes.size()]; ++k)
                t << two(pool[k]);
            out << t.join(' ');
        }
        return out;
    }

    static void typeDraw(QWidget *w, const QStringList &numbers)
    {
        auto *l = control<QListWidget>(w, "lboxDisponiveis");
        l->clearSelection();
        for (const QString &n : numbers) {
            const QList<QListWidgetItem *> items = l->findItems(n, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(n));
            items.first()->setSelected(true);
        }
        press(w, "btnDisponiveis2Sorteados");
        press(w, "btnConferirMeuResultado");
    }

    // What the grids must show, counted here from the lines and the draw alone.
    static void verify(GameCheckEngine *e, const QStringList &bets, const QStringList &draw)
    {
        const std::set<QString> drawn(draw.begin(), draw.end());
        int k = 0;
        for (const QString &b : bets)
            k = std::max(k, int(b.split(' ').size()));
        QCOMPARE(e->BetNumberCount(), k);
        QCOMPARE(e->BetCount(), bets.size());
        std::vector<int> perPosition(size_t(k), 0);
        std::vector<int> histogram(size_t(e->drawSize()) + 1, 0);
        QList<int> points;
        for (const QString &b : bets) {
            const QStringList t = b.split(' ');
            int hits = 0;
            for (int p = 0; p < t.size(); ++p)
                if (drawn.count(t[p])) {
                    ++hits;
                    ++perPosition[size_t(p)];
                }
            points << hits;
            ++histogram[size_t(hits)];
        }
        QCOMPARE(betPoints(e), points);
        const Row total = e->cdsAposta.rowAt(e->cdsAposta.recordCount() - 1);
        QCOMPARE(total.string(0), QStringLiteral("TOTAL"));
        for (int p = 0; p < k; ++p)
            QCOMPARE(total.string(2 + p), QString::number(perPosition[size_t(p)]));
        MemoryTable &pts = e->cdsPontos;
        QCOMPARE(pts.recordCount(), bets.size() + 1);
        for (int r = 0; r < bets.size(); ++r)
            for (int h = 0; h <= e->drawSize(); ++h)
                QCOMPARE(pts.rowAt(r).string(1 + h), h == points[r] ? QStringLiteral("x") : QString());
        for (int h = 0; h <= e->drawSize(); ++h)
            QCOMPARE(pts.rowAt(bets.size()).string(1 + h), QString::number(histogram[size_t(h)]));
    }

private slots:
    void init() { f = std::make_unique<WorkbenchFixture>(); }
    void cleanup() { f.reset(); }

    // A long list is read for the table on another thread while the window handles
    // events; a list handed in meanwhile, or a reset, waits for that reading and is
    // what the workbench shows.
    void whatArrivesWhileALongListIsReadIsWhatShows()
    {
        std::mt19937 rng(5);
        const QStringList second = randomLines(rng, 20, {15}, 25);
        const QByteArray longList = QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 16\r\n").repeated(140000);
        BackgroundWork::setPrelude([](BackgroundWork::Control &) { std::this_thread::sleep_for(std::chrono::milliseconds(150)); });
        const auto loadWhile = [&](CheckWorkbench *w, const std::function<void()> &meanwhile) {
            bool arrived = false;
            QTimer::singleShot(0, w, [&] {
                meanwhile();
                arrived = true;
            });
            receive(w, longList);
            QVERIFY(arrived);
        };
        CheckWorkbench *w = f->open(GameCode::Lotofacil);
        GameCheckEngine *e = f->engine(GameCode::Lotofacil);
        loadWhile(w, [&] { w->ResetWorkbench(); });
        QVERIFY(w->betLines().isEmpty());
        QCOMPARE(e->BetCount(), 0);

        loadWhile(w, [&] { receive(w, second.join("\r\n").toLatin1()); });
        BackgroundWork::setPrelude(nullptr);
        QCOMPARE(w->betLines(), second);
        QCOMPARE(w->betCountText(), QStringLiteral("20 apostas de 15 dezenas"));
        chooseContest(w, 10);   // draws 01 .. 15
        QStringList draw;
        for (int n = 1; n <= 15; ++n)
            draw << two(n);
        verify(e, second, draw);
    }

    void lotofacilLinesOf15_16And18Received()
    {
        std::mt19937 rng(22);
        const QStringList bets = randomLines(rng, 300, {15, 16, 18}, 25);
        CheckWorkbench *w = f->open(GameCode::Lotofacil);
        receive(w, bets.join("\r\n").toLatin1() + "\r\n");
        QCOMPARE(w->betLines(), bets);
        QCOMPARE(w->betCountText(), QStringLiteral("300 apostas de 18 dezenas"));

        chooseContest(w, 10);   // draws 01 .. 15
        QStringList draw;
        for (int n = 1; n <= 15; ++n)
            draw << two(n);
        verify(f->engine(GameCode::Lotofacil), bets, draw);

        // Another draw checks the same table again.
        press(w, "btnLimparResultado");
        const QStringList other{"02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24", "25", "23", "21"};
        typeDraw(w, other);
        verify(f->engine(GameCode::Lotofacil), bets, other);
    }

    // A list handed to the main window: its table is made while the workbench opens, and
    // the workbench shows the same bets, points and numbers used as a list read in place.
    void aListHandedToTheMainWindowShowsItsTable_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("bets");
        QTest::addColumn<QStringList>("draw");
        std::mt19937 rng(31);
        QStringList fifteen;
        for (int n = 1; n <= 15; ++n)
            fifteen << two(n);
        QTest::newRow("lotofacil 15/16/18") << int(GameCode::Lotofacil) << randomLines(rng, 300, {15, 16, 18}, 24)
                                            << fifteen;
        QStringList mania = randomLines(rng, 200, {50, 20}, 99);
        mania << QStringLiteral("00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19");
        QStringList draw{"00"};
        for (int n = 5; n <= 100 && draw.size() < 20; n += 5)
            draw << two(n);
        QTest::newRow("lotomania with 00") << int(GameCode::Lotomania) << mania << draw;
    }
    void aListHandedToTheMainWindowShowsItsTable()
    {
        QFETCH(int, game);
        QFETCH(QStringList, bets);
        QFETCH(QStringList, draw);
        TFRezezizovera main;
        QCOMPARE(main.ReceiveBetLines(quint32(game), bets.join("\r\n").toLatin1() + "\r\n"), 1234u);
        CheckWorkbench *w = workbenchOf(game);
        QVERIFY(w);
        QCOMPARE(w->betLines(), bets);
        std::set<QString> used;
        for (const QString &b : bets)
            for (const QString &n : b.split(' '))
                used.insert(n);
        const QStringList pool(used.begin(), used.end());   // "00" first, as the bits are read
        QCOMPARE(control<QLabel>(w, "lblTodasPedrasMatriz")->text(), pool.join(' '));
        typeDraw(w, draw);
        verify(f->engine(GameCode(game)), bets, draw);
    }

    // Once the program has stood idle, a list opens in a workbench made ahead, hidden: the
    // same bets, table and points as one made for it, the contests read as it opens (one
    // saved after it was made included, read while the list is when no window of the game
    // is open), nothing of the check in the window it replaces, and another made ahead
    // once the program is idle again.
    void aListOpensInAWorkbenchMadeAhead()
    {
        const auto madeAhead = [] {
            QList<CheckWorkbench *> out;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *w = qobject_cast<CheckWorkbench *>(top); w && !w->isVisible() && workbenchOf(w->game().codeValue()) != w)
                    out << w;
            return out;
        };
        TFRezezizovera main;
        main.show();
        main.started();
        QTRY_COMPARE_WITH_TIMEOUT(madeAhead().size(), 5, 15000);
        QList<CheckWorkbench *> ahead = madeAhead();
        std::mt19937 rng(41);
        QStringList fifteen, all;
        for (int n = 1; n <= 25; ++n)
            (n <= 15 ? fifteen : all) << two(n);
        all = fifteen + all;
        const QStringList first = randomLines(rng, 40, {15, 17}, 25);
        QCOMPARE(main.ReceiveBetLines(quint32(GameCode::Lotofacil), first.join("\r\n").toLatin1()), 1234u);
        CheckWorkbench *w = workbenchOf(int(GameCode::Lotofacil));
        QVERIFY(ahead.contains(w));
        QVERIFY(w->isVisible());
        QCOMPARE(w->betLines(), first);
        QCOMPARE(listTexts(w, "lboxDisponiveis"), all);   // filled once, while the list was read
        typeDraw(w, fifteen);
        verify(f->engine(GameCode::Lotofacil), first, fifteen);

        QTRY_COMPARE_WITH_TIMEOUT(madeAhead().size(), 5, 15000);
        ahead = madeAhead();
        GameCheckEngine *e = f->engine(GameCode::Lotofacil);
        const int saved = e->LatestContest() + 1;
        f->fixture.addContest(GameCode::Lotofacil, saved, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 23, 21});
        const QStringList second = randomLines(rng, 30, {15, 16}, 25);
        QCOMPARE(main.ReceiveBetLines(quint32(GameCode::Lotofacil), second.join("\r\n").toLatin1()), 1234u);
        w = workbenchOf(int(GameCode::Lotofacil));
        QVERIFY(ahead.contains(w));
        QCOMPARE(w->betLines(), second);
        QVERIFY(listTexts(w, "lboxSorteados").isEmpty());
        QCOMPARE(comboTexts(w, "cboxConcursos").value(0), QString::number(saved));
        chooseContest(w, saved);
        verify(e, second, {"02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24", "25", "23", "21"});

        // With no window of the game open, the contests are read while the list is.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!workbenchOf(int(GameCode::Lotofacil)));
        f->fixture.addContest(GameCode::Lotofacil, saved + 1, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2, 4});
        QCOMPARE(main.ReceiveBetLines(quint32(GameCode::Lotofacil), second.join("\r\n").toLatin1()), 1234u);
        w = workbenchOf(int(GameCode::Lotofacil));
        QCOMPARE(listTexts(w, "lboxDisponiveis"), all);
        QCOMPARE(comboTexts(w, "cboxConcursos").mid(0, 2), (QStringList{QString::number(saved + 1), QString::number(saved)}));
        chooseContest(w, saved + 1);
        verify(e, second, {"01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23", "25", "02", "04"});
    }

    // Masks left from another list are not taken for these lines: the pool and the table
    // come from the lines themselves.
    void masksOfAnotherListAreNotTaken()
    {
        const GameInfo &game = *findGame(int(GameCode::Lotofacil));
        BetBytesReading other = readBetBytes("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n"
                                             "01 02 03 04 05 06 07 08 09 10 11 12 13 14 16\r\n"
                                             "01 02 03 04 05 06 07 08 09 10 11 12 13 14 17\r\n",
                                             game);
        BetBytesReading these = readBetBytes("11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\r\n"
                                             "10 12 13 14 15 16 17 18 19 20 21 22 23 24 25\r\n",
                                             game);
        QVERIFY(other.ok() && these.ok() && other.masks.made());
        ListTable table;
        readListTable(f->engine(GameCode::Lotofacil), these.lines, other.masks, table);
        QVERIFY(!other.masks.made());
        QCOMPARE(table.pool, QStringLiteral("10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"));
        QVERIFY(table.prepared);
    }

    void lotomaniaWith00FromAScrambledFile()
    {
        std::mt19937 rng(26);
        QStringList bets = randomLines(rng, 200, {50, 20, 35}, 100);
        bets << QStringLiteral("00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19");
        QByteArray file;
        for (const QString &b : bets)
            file += TCriptografia::EncodeLine(b).toLatin1() + "\r\n";
        CheckWorkbench *w = f->open(GameCode::Lotomania);
        QVERIFY(w->LoadBetFile(f->file(QStringLiteral("mania.dat"), file)));
        QCOMPARE(w->betLines(), bets);

        QStringList draw{"00"};
        for (int n = 5; n <= 100 && draw.size() < 20; n += 5)
            draw << two(n);
        typeDraw(w, draw);
        verify(f->engine(GameCode::Lotomania), bets, draw);
    }
};

QTEST_MAIN(WorkbenchMixedListsTest)
#include "tst_workbench_mixed_lists.moc"
