// "Formar Jogos", "Unir Jogos" and the box moves of the Mega-Sena composite combiner.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_msena.h"

#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace CompositeSteps;

// Fills the window's numbered boxes with short labels such as a1 or b2, presses a command and
// compares the resulting lines, so each line shows which box and row its parts came from. Box 11
// is the total box: SpeedButton5 writes the combinations of the other boxes into it, while
// UnirJogos1 joins lines into box 1 as the ticked radio says. The move buttons carry lines from
// one box to another. The table-driven tests open a new window for each case and close it
// themselves, since cleanup runs only after the whole test function.
class MegaSenaFormingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }
    // Makes prefix1 to prefixN; with n 0 the list is empty, which is how the tables below describe
    // an empty box.
    static QStringList numbered(const char *prefix, int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i);
        return out;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void formGames()
    {
        struct Case {
            const char *name;
            QList<int> sizes;   // lines of boxes 1 …
            bool keep;
            QStringList expected;
        };
        const QStringList kept{"old"};
        // Box 1 varies slowest and the last box fastest, so 2 x 3 x 2 gives 12 lines. An empty box
        // 1 gives box 2's lines alone, and an empty box 2 ends the combination at box 1; box 3 is
        // ignored in both.
        const Case cases[] = {
            {"2x3x2", {2, 3, 2}, false,
             {"a1 b1 c1", "a1 b1 c2", "a1 b2 c1", "a1 b2 c2", "a1 b3 c1", "a1 b3 c2", "a2 b1 c1", "a2 b1 c2",
              "a2 b2 c1", "a2 b2 c2", "a2 b3 c1", "a2 b3 c2"}},
            {"box 1 empty copies box 2", {0, 2, 3}, false, {"b1", "b2"}},
            {"box 2 empty stops at box 1", {2, 0, 3}, false, {"a1", "a2"}},
            {"both empty", {0, 0, 3}, false, {}},
            {"kept total box", {1, 2}, true, {"old", "a1 b1", "a1 b2"}},
        };
        const char *prefixes[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        for (const Case &c : cases) {
            auto *w = open();
            for (int b = 0; b < c.sizes.size(); ++b)
                fill(w->box(b + 1), numbered(prefixes[b], c.sizes[b]));
            // The total box starts with a line in each case, so its absence from the expected
            // lines shows that an unticked keep box lets the old content go, even when nothing new
            // is built.
            fill(w->box(11), kept);
            w->keepBox(11)->setChecked(c.keep);
            w->names().press(QStringLiteral("SpeedButton5"));
            QVERIFY2(lines(w->box(11)) == c.expected, c.name);
            // The wording is pinned for an empty result; for the others the next check asks for
            // some text in the label.
            QCOMPARE(w->boxLabel(11)->text(), c.expected.isEmpty() ? QStringLiteral("Nenhum jogo")
                                                                   : w->boxLabel(11)->text());
            QVERIFY2(!w->boxLabel(11)->text().isEmpty(), c.name);
            // After this the window must not be touched; settle lets the closing finish before the
            // next case opens its own.
            CloseAllToolWindows();
            GroupsFixture::settle();
        }
    }

    void formGamesTakesTenBoxesAndNoPool()
    {
        auto *w = open();
        QLabel *pool = w->findChild<QLabel *>(QStringLiteral("lbltodaspedras"));
        QVERIFY(pool);
        const QString before = pool->text();
        const char *prefixes[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        for (int b = 1; b <= 10; ++b)
            fill(w->box(b), {QLatin1String(prefixes[b - 1]) + QStringLiteral("1")});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), QStringList{"a1 b1 c1 d1 e1 f1 g1 h1 i1 j1"});
        QCOMPARE(pool->text(), before);   // box 1's pool is not rewritten first

        // 10^10 lines: refused before anything changes.
        for (int b = 1; b <= 10; ++b)
            fill(w->box(b), numbered(prefixes[b - 1], 9));
        // fill appends, so each box now holds its first line plus nine more. Ten boxes of ten
        // lines make 10^10 games, which does not fit a 32-bit int, yet the message has to show the
        // exact count.
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("A lista de jogos ficaria grande demais (10.000.000.000 jogos). O limite "
                                               "é de 10.000.000 jogos e 400 MB de texto.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        // The total box still holds the line from the first press, so the size is judged before
        // the old result is cleared.
        QCOMPARE(lines(w->box(11)), QStringList{"a1 b1 c1 d1 e1 f1 g1 h1 i1 j1"});
    }

    void joinBoxes()
    {
        struct Case {
            const char *name;
            const char *radio;   // nullptr: none ticked
            QList<int> sizes;    // boxes 1 … k; the total box last when radio is rb7
            QStringList first;   // box 1 afterwards
            bool refused;
        };
        // Box 1 sets the number of lines and the last box sets the cycle. For 5/2 the third line
        // wraps round to b1; for 2/5 the surplus b lines are dropped. For 4/3/2 the rows taken are
        // 1, 2, 1, 2 in both boxes, so b3 is never used and the fourth line is a4 b2 c2. With
        // 4/2/3 the cycle would ask box 2 for a third line, so the join is refused.
        const Case cases[] = {
            {"Unir 2 5/2", "rb2", {5, 2}, {"a1 b1", "a2 b2", "a3 b1", "a4 b2", "a5 b1"}, false},
            {"Unir 2 2/5", "rb2", {2, 5}, {"a1 b1", "a2 b2"}, false},
            {"Unir 3 4/3/2", "rb3", {4, 3, 2}, {"a1 b1 c1", "a2 b2 c2", "a3 b1 c1", "a4 b2 c2"}, false},
            {"Unir 3 4/2/3 refused", "rb3", {4, 2, 3}, {"a1", "a2", "a3", "a4"}, true},
            {"Unir 6 box 6 empty", "rb6", {1, 1, 1, 1, 1, 0}, {"a1"}, false},
            {"nothing ticked", nullptr, {2, 2}, {"a1", "a2"}, false},
        };
        const char *prefixes[] = {"a", "b", "c", "d", "e", "f"};
        for (const Case &c : cases) {
            auto *w = open();
            for (int b = 0; b < c.sizes.size(); ++b)
                fill(w->box(b + 1), numbered(prefixes[b], c.sizes[b]));
            if (c.radio)
                w->names().press(QLatin1String(c.radio));
            w->names().press(QStringLiteral("UnirJogos1"));
            QVERIFY2(lines(w->box(1)) == c.first, c.name);
            if (c.refused) {
                QCOMPARE(f->dialogs->texts(),
                         QStringList{QStringLiteral("A caixa 2 tem menos jogos que a caixa 3. Nenhuma linha foi unida.")});
                QVERIFY(!f->dialogs->shown().isEmpty());
                QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
                // Box 2 keeps its two lines, so a refusal leaves the source boxes alone as well as
                // box 1.
                QCOMPARE(w->box(2).count(), 2);
            } else {
                QVERIFY2(f->dialogs->texts().isEmpty(), c.name);
                // A completed join empties the boxes it took from. With no radio ticked or an
                // empty last box nothing is joined, so those cases are left out.
                if (c.radio && c.sizes.last() > 0)
                    for (int b = 2; b <= c.sizes.size(); ++b)
                        QVERIFY2(w->box(b).isEmpty(), c.name);
            }
            if (c.radio)   // the radio stays ticked
                QVERIFY(w->names().control<Controls::RadioButton>(QLatin1String(c.radio))->isChecked());
            CloseAllToolWindows();
            GroupsFixture::settle();
            // The refused case leaves its message in the list, and the next case expects none.
            f->dialogs->clear();
        }
        // At start none of the radios is ticked.
        auto *w = open();
        for (const char *r : {"rb2", "rb3", "rb4", "rb5", "rb6", "rb7"})
            QVERIFY(!w->names().control<Controls::RadioButton>(QLatin1String(r))->isChecked());
        QCOMPARE(w->names().widget(QStringLiteral("rb7"))->property("text").toString(),
                 QStringLiteral("Jogar para a caixa 1"));
        QVERIFY(!w->names().widget(QStringLiteral("rb7"))->isHidden());
        // "Unir Jogos" is the only item of box 1's menu.
        auto *menu = w->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("UnirJogos1"));
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Unir Jogos"));
    }

    void totalBoxOverFirst()
    {
        struct Case {
            int first, total;
            QStringList expected;
        };
        // Lines of the total box replace those of box 1 row by row: five over three extend it,
        // three over five leave a4 and a5 standing, and none changes nothing.
        const Case cases[] = {{3, 5, {"t1", "t2", "t3", "t4", "t5"}},
                              {5, 3, {"t1", "t2", "t3", "a4", "a5"}},
                              {2, 0, {"a1", "a2"}}};
        for (const Case &c : cases) {
            auto *w = open();
            fill(w->box(1), numbered("a", c.first));
            fill(w->box(11), numbered("t", c.total));
            w->names().press(QStringLiteral("rb7"));
            w->names().press(QStringLiteral("UnirJogos1"));
            QCOMPARE(lines(w->box(1)), c.expected);
            QCOMPARE(w->box(11).count(), c.total);   // the total box kept
            CloseAllToolWindows();
            GroupsFixture::settle();
        }
    }

    void moves()
    {
        auto *w = open();
        // Filled out of order on purpose: the lines reach box 2 in sorted order but come after 09
        // 10, so box 2 itself is not sorted again.
        fill(w->box(1), {"03 04", "01 02"});
        fill(w->box(2), {"09 10"});
        w->names().press(QStringLiteral("SpeedButton189"));   // "jogos cx1 x cx2"
        QVERIFY(w->box(1).isEmpty());
        QCOMPARE(lines(w->box(2)), (QStringList{"09 10", "01 02", "03 04"}));
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("3 jogos com 2 números"));
        QVERIFY(w->box(1).isSorted());
        QVERIFY(!w->box(2).isSorted());

        // "Jogar para caixa 1": box 1 cleared first, the total box's lines in, the modes last.
        fill(w->box(1), {"55 56"});
        fill(w->box(11), {"07 08", "05 06"});
        // The 55 56 put into box 1 above must be gone after this press, unlike the previous move,
        // which added to what its target held.
        w->names().press(QStringLiteral("SpeedButton222"));
        QVERIFY(w->box(11).isEmpty());
        QCOMPARE(lines(w->box(1)), (QStringList{"05 06", "07 08"}));
        QVERIFY(w->box(11).isSorted());
        QVERIFY(!w->box(1).isSorted());
        fill(w->box(1), {"01 02"});
        // In a sorted box 01 02 would have gone to row 0, ahead of 05 06.
        QCOMPARE(w->box(1).text(2), QStringLiteral("01 02"));   // unsorted: appended at the end
        // The box now holds three lines, but the label still gives the count from the move:
        // filling the list directly does not refresh it.
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("2 jogos com 2 números"));
    }
};

QTEST_MAIN(MegaSenaFormingTest)
#include "tst_megasena_forming.moc"
