// Lotomania "Formar Jogos" into box 11 and "Unir Arquivos" into box 1: the orders of the
// product and of the joins, the refusal of a short middle box, "Jogar para a caixa 1"
// appending, the emptied boxes' labels, the list-limit refusal and "Parar".
#include "BuildEngine.h"
#include "LotomaniaTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

using Boxes = QMap<int, QStringList>;
// The alias keeps the comma of QMap<int, QStringList> out of the macro's argument list. Each map
// goes from box number to lines; a box without an entry stays empty in that row.
Q_DECLARE_METATYPE(Boxes)

namespace {

// Counts from 0, so numbered("a", 3) gives a0, a1, a2; with n = 0 the list is empty.
QStringList numbered(const QString &prefix, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << prefix + QString::number(i);
    return out;
}

// An empty radio name leaves the window's selection as it opened, which is how the "no radio" row
// gets its case.
void joinBy(CompositeCombiner *w, const QString &radio)
{
    if (!radio.isEmpty())
        w->names().setChecked(radio, true);
    w->findChild<QAction *>(QStringLiteral("UnirArquivos1"))->trigger();
}

} // namespace

class LotomaniaFormJoinTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFresh(*f); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test runs this after each data row as well as after each plain test, so every row opens
    // its own window while the fixture is shared.
    void cleanup() { f->closeAll(); }

    void formGames_data()
    {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("total");
        // Lines are joined by one blank without trimming: "A " and "C" give "A  C" with two. Box 3
        // is empty, so the chain ends at box 2 and box 4 adds nothing.
        QTest::newRow("product, box 2 fastest, lines as stored")
            << Boxes{{1, {"A ", "B"}}, {2, {"C", "D", "E"}}, {4, {"ignored"}}} << false
            << QStringList{"A  C", "A  D", "A  E", "B C", "B D", "B E"};
        QTest::newRow("box 1 empty: box 3 copied")
            << Boxes{{2, {"x"}}, {3, {"F", "G"}}, {4, {"y"}}, {10, {"z"}}} << false << QStringList{"F", "G"};
        // Box 3 is filled but comes after the gap at box 2, so it is neither multiplied in nor
        // copied; the copy of box 3 needs box 1 empty.
        QTest::newRow("box 2 empty: box 1 alone") << Boxes{{1, {"A"}}, {3, {"F"}}} << false << QStringList{"A"};
        QTest::newRow("boxes 1 and 3 empty: box 11 emptied") << Boxes{{2, {"x"}}} << false << QStringList{};
        QTest::newRow("kept: after the old lines") << Boxes{{1, {"A"}}, {2, {"C"}}} << true
                                                   << QStringList{"old", "A C"};
        // Only box 7 has two lines, so the product is 2; the gap at box 8 keeps box 9 out.
        QTest::newRow("seven boxes, then box 8 empty")
            << Boxes{{1, {"1"}}, {2, {"2"}}, {3, {"3"}}, {4, {"4"}}, {5, {"5"}}, {6, {"6"}}, {7, {"7", "7b"}},
                     {9, {"9"}}}
            << false << QStringList{"1 2 3 4 5 6 7", "1 2 3 4 5 6 7b"};
    }
    void formGames()
    {
        QFETCH(Boxes, boxes);
        QFETCH(bool, keep);
        QFETCH(QStringList, total);
        auto *w = openClean();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            fill(w->box(it.key()), it.value());
        // Seeded in every row, so the result tells replacing from appending, even when the
        // expected list is empty.
        fill(w->box(11), {"old"});
        w->keepBox(11)->setChecked(keep);
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), total);
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    void formGamesLimits()
    {
        auto *w = openClean();
        // 1,000³ lines: refused with the list-limit text, box 11 untouched.
        for (int b = 1; b <= 3; ++b)
            fill(w->box(b), numbered(QStringLiteral("%1-").arg(b), 1000));
        fill(w->box(11), {"old"});
        w->names().press(QStringLiteral("SpeedButton5"));
        // 1000 × 1000 × 1000 = 1,000,000,000 still fits a 32-bit int; the list must hold this one
        // text and no other.
        QCOMPARE(f->dialogs->texts(), QStringList{Groups::ListLimit::tooLargeText(1000000000)});
        QCOMPARE(lines(w->box(11)), QStringList{"old"});

        // 400 × 400 lines show the progress; "Parar" leaves box 11 as it was.
        f->dialogs->clear();
        // fill adds to what a box holds, so the old lines must go first; box 3 stays empty to keep
        // the product at two boxes.
        for (int b = 1; b <= 3; ++b)
            w->box(b).clear();
        fill(w->box(1), numbered(QStringLiteral("a"), 400));
        fill(w->box(2), numbered(QStringLiteral("b"), 400));
        // Must be set before the press, because the build has already ended when press returns and
        // the checks follow without waiting.
        duringBuild(w, [w] { w->btnCancelarMontagemClick(); });
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), QStringList{"old"});
        QVERIFY(f->dialogs->texts().isEmpty());
        // Not stopped: all of them.
        w->names().press(QStringLiteral("SpeedButton5"));
        // 400 × 400 = 160,000 exactly, so "old" was replaced; the last index is 399 × 400 + 399 =
        // 159,999.
        QCOMPARE(w->box(11).count(), 160000);
        QCOMPARE(w->box(11).text(159999), QStringLiteral("a399 b399"));
    }

    void joins_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QList<int>>("emptied");
        // Box 1 sets the number of lines and box 2 is read at i % 2, so a4 gets x again.
        QTest::newRow("Unir 2: box 2 cycles")
            << "rb2" << Boxes{{1, numbered("a", 5)}, {2, {"x", "y"}}}
            << QStringList{"a0 x", "a1 y", "a2 x", "a3 y", "a4 x"} << QList<int>{2};
        QTest::newRow("Unir 3: at box 3's index, box 2's last line unused")
            << "rb3" << Boxes{{1, numbered("a", 4)}, {2, numbered("b", 4)}, {3, numbered("c", 3)}}
            << QStringList{"a0 b0 c0", "a1 b1 c1", "a2 b2 c2", "a3 b0 c0"} << QList<int>{2, 3};
        QTest::newRow("Unir 5: boxes 2 to 5 in order")
            << "rb5"
            << Boxes{{1, numbered("a", 10)}, {2, numbered("b", 4)}, {3, numbered("c", 4)}, {4, numbered("d", 4)},
                     {5, numbered("e", 4)}}
            << [] {
                   QStringList l;
                   for (int i = 0; i < 10; ++i)
                       l << QStringLiteral("a%1 b%2 c%2 d%2 e%2").arg(i).arg(i % 4);
                   // The second arg fills all four %2 marks; i = 9 gives 9 % 4 = 1, hence "a9 b1
                   // c1 d1 e1".
                   return l;
               }()
            << QList<int>{2, 3, 4, 5};
        QTest::newRow("Unir 4 with box 4 empty: nothing")
            << "rb4" << Boxes{{1, {"a"}}, {2, {"b"}}, {3, {"c"}}} << QStringList{"a"} << QList<int>{};
        QTest::newRow("no radio: nothing") << "" << Boxes{{1, {"a"}}, {2, {"b"}}} << QStringList{"a"}
                                           << QList<int>{};
        // Three lines overwrite indexes 0 to 2, and a3 and a4 stay because box 1 is not cleared
        // first.
        QTest::newRow("caixa 1: box 11 over the first lines")
            << "rb6" << Boxes{{1, numbered("a", 5)}, {11, numbered("t", 3)}}
            << QStringList{"t0", "t1", "t2", "a3", "a4"} << QList<int>{};
        QTest::newRow("caixa 1: box 11 longer, the rest appended")
            << "rb6" << Boxes{{1, {"a0"}}, {11, numbered("t", 3)}} << QStringList{"t0", "t1", "t2"} << QList<int>{};
        QTest::newRow("caixa 1: box 11 empty") << "rb6" << Boxes{{1, {"a0"}}} << QStringList{"a0"} << QList<int>{};
    }
    void joins()
    {
        QFETCH(QString, radio);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, first);
        QFETCH(QList<int>, emptied);
        auto *w = openClean();
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            fill(w->box(it.key()), it.value());
        // Set after the filling, so a label that no longer reads "stale" was rewritten by the
        // join.
        for (int b = 2; b <= 5; ++b)
            w->boxLabel(b)->setText(QStringLiteral("stale"));
        joinBy(w, radio);
        QCOMPARE(lines(w->box(1)), first);
        QVERIFY(f->dialogs->texts().isEmpty());
        for (int b = 2; b <= 5; ++b) {
            if (emptied.contains(b)) {
                QVERIFY(w->box(b).isEmpty());
                QCOMPARE(w->boxLabel(b)->text(), QStringLiteral("Nenhum jogo"));
            } else {
                // value(b) is an empty list for a box the row doesn't name, so unused boxes are
                // checked to be still empty.
                QCOMPARE(lines(w->box(b)), boxes.value(b));
                QCOMPARE(w->boxLabel(b)->text(), QStringLiteral("stale"));
            }
        }
        QCOMPARE(lines(w->box(11)), boxes.value(11));   // "Jogar para a caixa 1" keeps box 11
    }

    void joinRefusesShortMiddleBox()
    {
        auto *w = openClean();
        // Box 2 shorter than box 3 would be read past its end.
        const QStringList first{"01 02 ", "03 04  ", "05"};
        fill(w->box(1), first);
        fill(w->box(2), {"b0"});
        fill(w->box(3), {"c0", "c1"});
        // The whole text is compared as bytes, so even a lost trailing blank in the uneven lines
        // above would show.
        const QByteArray before = w->box(1).lines().wholeText();
        joinBy(w, QStringLiteral("rb3"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("A caixa 2 tem menos jogos que a caixa 3. Nenhuma linha foi unida.")});
        QCOMPARE(w->box(1).lines().wholeText(), before);
        QCOMPARE(lines(w->box(2)), QStringList{"b0"});
        QCOMPARE(lines(w->box(3)), (QStringList{"c0", "c1"}));
    }
};

QTEST_MAIN(LotomaniaFormJoinTest)
#include "tst_lotomania_form_join.moc"
