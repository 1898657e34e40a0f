// The group combiners' pad model: number states, the two grids, the counters and the
// pool marking, driven by scripts of the player's steps.
#include "CombinerPad.h"

#include <QTest>

namespace {

using Groups::CombinerPad;

// Runs a script on a fresh pad (N = 25, manual mode). Steps, blank-separated:
//   N=n  number count       F=n P=n G=n  counters       pool / manual  mode
//   cN   pad click          sN:m  SetNumberState(N, m)
//   above:t / below:t  the marking input boxes with text t
//   all  "Marcar Todas"     flip  pad mirror            clear  ClearAll
//   mark  count text set to "-" (to see whether a step refreshes it)
//   defer  count refreshes deferred (as in a run)   flush  deferral over, count flushed
struct Run {
    CombinerPad pad;
    // pool and deferred are the answers the pad gets when it asks for its mode or whether to hold
    // the count back. shown and countText are what it last reported.
    bool pool = false;
    bool deferred = false;
    QHash<int, QColor> shown;
    QString countText;

    // The callbacks capture this, so a Run has to stay where it was built: the pad of a copy would
    // still call into the first object. script() builds one in place for each row.
    Run()
    {
        pad.isPoolMode = [this] { return pool; };
        pad.onNumberShown = [this](int n, const QColor &c) { shown[n] = c; };
        pad.onCountText = [this](const QString &t) { countText = t; };
        pad.isCountDeferred = [this] { return deferred; };
    }

    // The order of the tests matters for the single letters: "clear" has to be matched before the
    // 'c' prefix, which would read the tail "lear" as 0 and click number 0. QFAIL returns from
    // step() alone, so after an unknown step the row counts as failed but script() goes on with
    // the next step.
    void step(const QString &s)
    {
        // Everything after the first colon, or empty text when there is none: "s5:3" gives "3" and
        // "above:" gives "".
        const QString arg = s.section(QLatin1Char(':'), 1);
        if (s.startsWith(QLatin1String("N=")))
            pad.setNumberCount(s.mid(2).toInt());
        else if (s.startsWith(QLatin1String("F=")))
            pad.changeFixedCount(s.mid(2).toInt());
        else if (s.startsWith(QLatin1String("P=")))
            pad.changeGroupSize(s.mid(2).toInt());
        else if (s.startsWith(QLatin1String("G=")))
            pad.changeGroupCount(s.mid(2).toInt());
        else if (s == QLatin1String("pool"))
            pool = true;
        else if (s == QLatin1String("manual"))
            pool = false;
        else if (s.startsWith(QLatin1String("above:")) || s.startsWith(QLatin1String("below:"))) {
            // When wholeNumber() yields no value, the step leaves the pad alone instead of marking
            // from 0.
            if (const auto x = CombinerPad::wholeNumber(arg))
                s.startsWith(QLatin1String("above")) ? pad.markAbove(*x) : pad.markBelow(*x);
        } else if (s == QLatin1String("all"))
            pad.markAll();
        else if (s == QLatin1String("flip"))
            pad.mirrorFlip();
        else if (s == QLatin1String("clear"))
            pad.ClearAll();
        else if (s == QLatin1String("mark"))
            pad.setCountText(QStringLiteral("-"));
        else if (s == QLatin1String("defer"))
            deferred = true;
        else if (s == QLatin1String("flush")) {
            // The flag goes down before the flush, so isCountDeferred already answers false while
            // flushCount() runs.
            deferred = false;
            pad.flushCount();
        }
        else if (s.startsWith(QLatin1Char('c')))
            pad.SetNumberState(s.mid(1).toInt(), CombinerPad::Toggle);
        else if (s.startsWith(QLatin1Char('s')))
            pad.SetNumberState(s.mid(1).section(QLatin1Char(':'), 0, 0).toInt(), arg.toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
    }

    // "F/P/G F=cells G=row/row"
    QString grids() const
    {
        const Groups::GroupGrids &g = pad.grids();
        QStringList rows;
        // An empty cell joins as empty text, so the commas show the row's width: three cells
        // holding only 03 read "03,,". With no groups nothing follows "G=".
        for (int r = 0; r < g.groupCount(); ++r)
            rows << g.groupRow(r).join(QLatin1Char(','));
        // The two joined texts go in through a single arg() call, which fills %4 and %5 in one
        // pass. The first three values are F, P and G in that order, not the order in which a
        // script sets them.
        return QStringLiteral("%1/%2/%3 F=%4 G=%5")
            .arg(g.fixedCount())
            .arg(g.groupSize())
            .arg(g.groupCount())
            .arg(g.fixedRow().join(QLatin1Char(',')), rows.join(QLatin1Char('/')));
    }

    // Runs of numbers in one state: "1-2f 3g 5-25p"; free numbers are left out.
    QString states() const
    {
        // The state itself is the index, so the letters must keep the order free, in group, fixed,
        // pool. The '.' only holds the place of free numbers, which are skipped below.
        static const char letters[] = {'.', 'g', 'f', 'p'};
        QStringList out;
        int n = 1;
        // The scan goes to 100 whatever N is, so a number marked beyond the visible ones would
        // show up in the text as well.
        while (n <= 100) {
            const NumberState s = pad.state(n);
            int m = n;
            // The bound is tested first, so the state of 101 is not asked for.
            while (m + 1 <= 100 && pad.state(m + 1) == s)
                ++m;
            if (s != nsFree)
                out << (n == m ? QString::number(n) : QStringLiteral("%1-%2").arg(n).arg(m)) + QLatin1Char(letters[s]);
            n = m + 1;
        }
        return out.join(QLatin1Char(' '));
    }
};

} // namespace

// Checks the pad without a window: the scripts cover placing, marking and counting, and two
// separate tests cover the colours, the entry list and the placing hook. The class is declared in
// a .cpp, which is why its .moc is included at the end.
class NumberPadTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a script and what it leaves: the grids as grids() writes them, the states as
    // states() does, and the count text.
    void script_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("grids");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("countText");

        QTest::newRow("fixed first, then groups row by row; ninth stays free")
            << "F=2 P=3 G=2 c1 c2 c3 c4 c5 c6 c7 c8 c9" << "2/3/2 F=01,02 G=03,04,05/06,07,08" << "1-2f 3-8g"
            << "8 dezenas marcadas";
        // The count text is empty until something sets it, so "Nenhuma dezena marcada" shows that
        // the click refreshed the count although it placed nothing.
        QTest::newRow("both grids empty: a click leaves the number free")
            << "c7" << "0/0/0 F= G=" << "" << "Nenhuma dezena marcada";
        // The second c1 empties the first fixed cell, and 4 goes there although five group cells
        // are free, giving F=04,02.
        QTest::newRow("a freed fixed cell is refilled first")
            << "F=2 P=3 G=2 c1 c2 c3 c1 c4" << "2/3/2 F=04,02 G=03,,/,," << "2f 3g 4f" << "3 dezenas marcadas";
        // mark puts "-" in the text just before the last two clicks. A refresh would replace it
        // with "2 dezenas marcadas".
        QTest::newRow("pool mode: a click on a placed number changes nothing, not even the count")
            << "F=1 P=1 G=1 c1 c2 pool mark c1 c2" << "1/1/1 F=01 G=02" << "1f 2g" << "-";
        QTest::newRow("pool mode: clicks pool and unpool free numbers")
            << "F=1 P=1 G=1 pool c5 c6 c6" << "1/1/1 F= G=" << "5p" << "Uma dezena marcada";
        // The rows 01,02,03 and 04,05,06 lose 03 and 06. Four numbers stay placed, yet the text
        // still says 6, since this path sets no new count.
        QTest::newRow("P 3 to 2 frees the last column, count left stale")
            << "P=3 G=2 c1 c2 c3 c4 c5 c6 P=2" << "0/2/2 F= G=01,02/04,05" << "1-2g 4-5g" << "6 dezenas marcadas";
        // Unlike the change of P above, this one refreshes the text: 4, 5 and 6 go and it reads 3.
        QTest::newRow("G shrinking frees the last row through the state rule")
            << "P=3 G=2 c1 c2 c3 c4 c5 c6 G=1" << "0/3/1 F= G=01,02,03" << "1-3g" << "3 dezenas marcadas";
        QTest::newRow("F shrinking frees the last fixed cell, count left stale")
            << "F=2 c1 c2 F=1" << "1/0/0 F=01 G=" << "1f" << "2 dezenas marcadas";
        QTest::newRow("a jump of F frees every dropped cell")
            << "F=3 c1 c2 c3 F=1" << "1/0/0 F=01 G=" << "1f" << "3 dezenas marcadas";
        // Number 1 sits in the first column, so it survives P=1 and is freed only by P=0. The text
        // keeps its last value.
        QTest::newRow("P = 0 sets G to 0") << "P=2 G=2 c1 P=1 P=0" << "0/0/0 F= G=" << "" << "Uma dezena marcada";
        QTest::newRow("G = 0 sets P to 0") << "P=2 G=1 G=0" << "0/0/0 F= G=" << "" << "";
        QTest::newRow("raising G from 0 raises P to 1") << "G=1" << "0/1/1 F= G=" << "" << "";
        QTest::newRow("raising P from 0 raises G to 1") << "P=2" << "0/2/1 F= G=," << "" << "";
        QTest::newRow("N 100: 00 placed and counted")
            << "N=100 F=1 c100 c99" << "1/0/0 F=00 G=" << "100f" << "Uma dezena marcada";
        QTest::newRow("N 100: 00 freed") << "N=100 F=1 c100 c100" << "1/0/0 F= G=" << "" << "Nenhuma dezena marcada";
        // No number from 1 to 99 is above 200, yet 100 is pooled, so the limit does not apply to
        // 00 here.
        QTest::newRow("N 100: above pools 00 always") << "N=100 pool above:200" << "0/0/0 F= G=" << "100p"
                                                      << "Uma dezena marcada";
        QTest::newRow("N 100: below 100 leaves 00") << "N=100 pool below:100" << "0/0/0 F= G=" << "1-99p"
                                                    << "99 dezenas marcadas";
        QTest::newRow("N 100: below 101 takes 00") << "N=100 pool below:101" << "0/0/0 F= G=" << "1-100p"
                                                   << "100 dezenas marcadas";
        QTest::newRow("above -5: every number and 00") << "N=100 pool above:-5" << "0/0/0 F= G=" << "1-100p"
                                                       << "100 dezenas marcadas";
        QTest::newRow("below -5: none") << "N=100 pool below:-5" << "0/0/0 F= G=" << "" << "";
        QTest::newRow("above 0 pools every visible number") << "pool above:0" << "0/0/0 F= G=" << "1-25p"
                                                            << "25 dezenas marcadas";
        QTest::newRow("above 20") << "pool above:20" << "0/0/0 F= G=" << "21-25p" << "5 dezenas marcadas";
        QTest::newRow("below 3") << "pool below:3" << "0/0/0 F= G=" << "1-2p" << "2 dezenas marcadas";
        QTest::newRow("not whole numbers are ignored")
            << "pool above:abc above: above:99999999999 above:1e3 below:2.5" << "0/0/0 F= G=" << "" << "";
        // Pooling changes the state but leaves the cell, so afterwards the grids still list 01 and
        // 02 while states() shows all 25 as pool.
        QTest::newRow("marking keeps a placed number in its cell")
            << "F=1 P=1 G=1 c1 c2 all" << "1/1/1 F=01 G=02" << "1-25p" << "25 dezenas marcadas";
        // 1 and 2 turn free but stay in their cells, and the other free numbers turn green without
        // entering a grid. The count still says 3, for 1, 2 and 5 before the flip.
        QTest::newRow("pad mirror flip: free to green, placed to free, pool kept")
            << "F=1 P=1 G=1 c1 c2 s5:3 flip" << "1/1/1 F=01 G=02" << "3-4g 5p 6-25g" << "3 dezenas marcadas";
        QTest::newRow("clear all") << "F=1 P=2 G=2 c1 c2 pool c9 clear" << "0/0/0 F= G=" << "" << "";
        QTest::newRow("count texts") << "s3:3 s4:3 s4:0" << "0/0/0 F= G=" << "3p" << "Uma dezena marcada";
        QTest::newRow("0 is 100") << "N=100 F=1 c0" << "1/0/0 F=00 G=" << "100f" << "Uma dezena marcada";
        // Deferred, the count waits for the flush, which sets what the last refresh would
        // have set; a text set meanwhile, or a clear, is newer and stays.
        QTest::newRow("deferred: the text waits") << "F=2 c1 defer c2" << "2/0/0 F=01,02 G=" << "1-2f"
                                                  << "Uma dezena marcada";
        QTest::newRow("deferred: flushed") << "F=2 c1 defer c2 flush" << "2/0/0 F=01,02 G=" << "1-2f"
                                           << "2 dezenas marcadas";
        // F=1 frees number 2 without refreshing the count, so the flush writes the 2 noted at c2
        // and not the 1 still placed.
        QTest::newRow("deferred: the last refresh's count, not a later one")
            << "F=2 defer c1 c2 F=1 flush" << "1/0/0 F=01 G=" << "1f" << "2 dezenas marcadas";
        QTest::newRow("deferred: a text set meanwhile stays") << "F=2 defer c1 mark flush" << "2/0/0 F=01, G=" << "1f"
                                                              << "-";
        QTest::newRow("deferred: a clear stays") << "F=2 defer c1 clear flush" << "0/0/0 F= G=" << "" << "";
        QTest::newRow("flushed with nothing waiting") << "F=2 c1 mark flush" << "2/0/0 F=01, G=" << "1f" << "-";
    }
    // Runs one row on its own Run, so no state passes between rows.
    void script()
    {
        QFETCH(QString, script);
        QFETCH(QString, grids);
        QFETCH(QString, states);
        QFETCH(QString, countText);
        Run run;
        for (const QString &s : script.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            run.step(s);
        QCOMPARE(run.grids(), grids);
        QCOMPARE(run.states(), states);
        QCOMPARE(run.countText, countText);
        // The text handed to the callback and the one the pad keeps must agree, also when mark or
        // a clear set it.
        QCOMPARE(run.pad.CountText(), countText);
        // Every number shown carries its state's colour.
        for (auto it = run.shown.cbegin(); it != run.shown.cend(); ++it)
            QCOMPARE(it.value(), run.pad.colourOf(run.pad.state(it.key())));
    }

    void coloursAndItems()
    {
        CombinerPad pad;
        QCOMPARE(pad.colourOf(nsFree), QColor(0, 0, 0));
        QCOMPARE(pad.colourOf(nsInGroup), QColor(0, 0x80, 0));
        QCOMPARE(pad.colourOf(nsFixed), QColor(0xFF, 0, 0));
        QCOMPARE(pad.colourOf(nsPool), QColor(0x80, 0x80, 0x80));
        // The entries read as a selected-numbers list as they stand.
        pad.changeFixedCount(2);
        // Place is used directly, without a click's toggling. Number 100 is accepted into a fixed
        // cell although N is 25.
        pad.SetNumberState(9, CombinerPad::Place);
        pad.SetNumberState(100, CombinerPad::Place);
        SelectedNumbersList list(pad.items());
        QCOMPARE(list.FixedCount(), 2);
        QCOMPARE(list.FixedItemAt(0)->Number, 9);
        QCOMPARE(list.FixedItemAt(1)->Number, 100);
        QCOMPARE(pad.PoolNumbersText(), QStringLiteral("09"));   // 100 is past N = 25
    }

    // The hook reports the attempt to place, not its success: 4 is listed although the single
    // fixed cell is taken. Freeing 3 and pooling 5 do not call it.
    void enteringStateOneRunsTheHook()
    {
        CombinerPad pad;
        QList<int> entered;
        pad.onEnterPlaced = [&entered](int n) { entered << n; };
        pad.changeFixedCount(1);
        pad.SetNumberState(3, CombinerPad::Toggle);    // enters 1, placed
        pad.SetNumberState(4, CombinerPad::Toggle);    // enters 1, grids full: stays free
        pad.SetNumberState(3, CombinerPad::Toggle);    // freed
        pad.SetNumberState(5, CombinerPad::Pool);
        // The brackets keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(entered, (QList<int>{3, 4}));
    }
};

// No GUI application is started, so the pad and what it uses must work without widgets.
QTEST_GUILESS_MAIN(NumberPadTest)
#include "tst_number_pad.moc"
