// Lotomania "Filtros" over box 3: removals with and without sides ("00" as 0), a refused
// above side that keeps the below one, the keep/remove/between questions, refusals that leave box 3 byte for byte, the
// panel's coupling reached by name and the untick after a build.
#include "CompositeBoxes.h"
#include "GameFilterPanel.h"
#include "LotomaniaTestSupport.h"

#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {

// Splitting skips empty parts, so " 04 05" gives 4 and 5 in their written order. Text that is no
// number would also turn into 0, which is why the tests call this just for lines of accepted
// removals.
QList<int> values(const QString &line)
{
    QList<int> out;
    for (const QString &t : line.split(u' ', Qt::SkipEmptyParts))
        out << t.toInt();   // "00" is 0 for these filters
    return out;
}

} // namespace

// Fills box 3, sets the filter panel through the window's control names, presses a filter button
// and compares the box, its label and the dialogs. The removal filter takes numbers out of each
// game, while the parity and between filters delete whole games after a question. Two things
// recur: a refusal before any change must leave the text byte for byte, and the label may change
// just when the box does.
class LotomaniaFiltersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFresh(*f); }
    // A kind box ticked with its count, and the two sides.
    static void removal(TFTrevanorcomposto_lotomania *w, const char *kind, const char *count, int n, int a = 0,
                        int x = 0, int b = 0, int y = 0)
    {
        Controls::Named &names = w->names();
        // Kind and count go in before the sides. The side boxes start disabled, are still disabled
        // with a kind ticked at count 0, and are cleared when another kind is ticked, so a side
        // set earlier would be lost.
        names.setChecked(QLatin1String(kind), true);
        names.setValue(QLatin1String(count), n);
        // A side is used when its count or its limit is not 0, so rows leave a side out by giving
        // 0 for both.
        if (a || x) {
            names.setChecked(QStringLiteral("chkRetirarAbaixo"), true);
            names.setValue(QStringLiteral("spinRetirarAbaixo"), a);
            names.setValue(QStringLiteral("spinAbaixode"), x);
        }
        if (b || y) {
            names.setChecked(QStringLiteral("chkRetirarAcima"), true);
            names.setValue(QStringLiteral("spinRetirarAcima"), b);
            names.setValue(QStringLiteral("spinAcimade"), y);
        }
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    // The other tests rely on this binding: they fill box 3 and expect the panel to act on that
    // very view. The sides must start disabled, since no kind is ticked yet.
    void boundToBoxThreeOnly()
    {
        auto *w = openClean();
        QCOMPARE(w->filters->target(), w->boxView(3));
        QCOMPARE(w->filters->parentWidget(), w->TabFiltros);
        QCOMPARE(w->PageControl1->tabText(w->PageControl1->indexOf(w->TabFiltros)), QStringLiteral("Filtros"));
        QVERIFY(!w->names().widget(QStringLiteral("chkRetirarAbaixo"))->isEnabled());
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("spinAcimade"))->maxValue(), 99);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("spinEntreMenor"))->maxValue(), 100);
    }

    // Each row: box 3, the removal, then how many numbers every game keeps and which game
    // it was (or the message, with box 3 and its label kept).
    void removals_data()
    {
        // A row with a message expects a refusal and leaves the last two lists empty. Otherwise
        // left and from run in parallel, one entry for each line that remains.
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<QList<int>>("setting");   // kind (0 any, 1 even, 2 odd), N, A, X, B, Y
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("left");      // numbers left per game
        QTest::addColumn<QList<int>>("from");      // the game each line was
        const QString insufficient = QStringLiteral("Existe jogo com quantidade de dezenas insuficientes");
        const QStringList games{"01 05 12 40 71 80 95", "02 11 29 50 72 88 99"};
        // Seven numbers less three leave four. The row does not say which three go, so the test
        // checks where the remaining ones come from instead of comparing exact lines.
        QTest::newRow("3 anywhere") << games << QList<int>{0, 3, 0, 0, 0, 0} << QString() << QList<int>{4, 4}
                                    << QList<int>{0, 1};
        // 2 below plus 2 above make 4, not the 5 asked for, so the settings are refused whatever
        // the games hold.
        QTest::newRow("sum differs") << games << QList<int>{0, 5, 2, 30, 2, 70}
                                     << QString::fromUtf8("A soma do nr. de dezenas abaixo com o nr. de dezenas acima\r\n"
                                                          "é diferente do nr. total de dezenas (5)")
                                     << QList<int>{} << QList<int>{};
        // The first game has 01 05 12 below 30 and 71 80 95 above 70, the second 02 11 29 and 72
        // 88 99. Each can give two from both sides and keeps 7 - 4 = 3.
        QTest::newRow("2 below 30, 2 above 70") << games << QList<int>{0, 4, 2, 30, 2, 70} << QString()
                                                << QList<int>{3, 3} << QList<int>{0, 1};
        // The first game has just 01 below 30 where two are needed. The second could pay, but one
        // short game refuses the whole box.
        QTest::newRow("one game short below: nothing changes")
            << QStringList{"01 40 71 80", "02 11 72 88"} << QList<int>{0, 4, 2, 30, 2, 70} << insufficient
            << QList<int>{} << QList<int>{};
        // Two of the three evens 02 04 06 go, leaving four numbers.
        QTest::newRow("evens only") << QStringList{"01 02 03 04 05 06"} << QList<int>{1, 2, 0, 0, 0, 0} << QString()
                                    << QList<int>{4} << QList<int>{0};
        // "03 05" loses both its numbers and its line disappears. "07 09 11" keeps one and moves
        // up to the first line, hence a from of 1.
        QTest::newRow("a game emptied goes") << QStringList{"03 05", "07 09 11"} << QList<int>{2, 2, 0, 0, 0, 0}
                                             << QString() << QList<int>{1} << QList<int>{1};
        QTest::newRow("N above a game's size") << QStringList{"01 02 03"} << QList<int>{0, 4, 0, 0, 0, 0}
                                               << insufficient << QList<int>{} << QList<int>{};
        // "00" is 0: even, below 10, never above 90.
        QTest::newRow("00 not above 90") << QStringList{"00 03 50"} << QList<int>{1, 1, 0, 0, 1, 90} << insufficient
                                         << QList<int>{} << QList<int>{};
        // 00 and 04 are the evens below 10 and both go, which leaves 50 alone.
        QTest::newRow("00 below 10") << QStringList{"00 04 50"} << QList<int>{1, 2, 2, 10, 0, 0} << QString()
                                     << QList<int>{1} << QList<int>{0};
        // Extra blanks do not count as numbers: the games have three and two, and keep two and
        // one.
        QTest::newRow("joined lines with doubled blanks") << QStringList{"01  02 03 ", " 04 05"}
                                                          << QList<int>{0, 1, 0, 0, 0, 0} << QString()
                                                          << QList<int>{2, 1} << QList<int>{0, 1};
        // The message counts lines from 1 and quotes the text. The good first line is not changed
        // either.
        QTest::newRow("a line of letters")
            << QStringList{"01 02", "ab cd"} << QList<int>{0, 1, 0, 0, 0, 0}
            << QString::fromUtf8("A linha 2 da lista não é uma aposta: \"ab cd\"") << QList<int>{} << QList<int>{};
        // An empty line is read as a game of no numbers, so it is too short for N = 1 instead of
        // being reported as no bet. Being emptied by the removal is different: that line is
        // dropped without complaint.
        QTest::newRow("an empty line is short") << QStringList{"01 02", ""} << QList<int>{0, 1, 0, 0, 0, 0}
                                                << insufficient << QList<int>{} << QList<int>{};
    }
    void removals()
    {
        QFETCH(QStringList, box);
        QFETCH(QList<int>, setting);
        QFETCH(QString, message);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, from);
        auto *w = openClean();
        fill(w->box(3), box);
        // A label text no count could produce shows whether the label was rewritten.
        w->boxLabel(3)->setText(QStringLiteral("antes"));
        // Rows of this table follow the kind codes of the data, 0 any, 1 even, 2 odd, so
        // setting[0] indexes it directly.
        const char *kinds[][2] = {{"chkRetirarAleatorio", "spinRetirarAleatorio"},
                                  {"chkRetirarPares", "spinRetirarPares"},
                                  {"chkRetirarImpares", "spinRetirarImpares"}};
        removal(w, kinds[setting[0]][0], kinds[setting[0]][1], setting[1], setting[2], setting[3], setting[4], setting[5]);
        // The raw bytes are kept, not the parsed lines, so a refusal that merely tidied the blanks
        // would also fail.
        const QByteArray before = w->box(3).wholeText();
        w->names().press(QStringLiteral("btnFiltrar"));
        if (!message.isEmpty()) {
            QCOMPARE(f->dialogs->texts(), QStringList{message});
            QVERIFY(!f->dialogs->shown().isEmpty());
            QCOMPARE(f->dialogs->shown().last().caption, QString::fromUtf8("A T E N Ç Ã O"));
            QCOMPARE(w->box(3).wholeText(), before);
            QCOMPARE(w->boxLabel(3)->text(), QStringLiteral("antes"));
            return;
        }
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->box(3).count(), left.size());
        const int a = setting[2], x = setting[3], b = setting[4], y = setting[5];
        // Both limits are strict: a number equal to X or Y belongs to neither side.
        auto below = [x](const QList<int> &l) { return std::count_if(l.begin(), l.end(), [x](int v) { return v < x; }); };
        auto above = [y](const QList<int> &l) { return std::count_if(l.begin(), l.end(), [y](int v) { return v > y; }); };
        for (int i = 0; i < left.size(); ++i) {
            const QString line = w->box(3).text(i);
            // Removal writes a line anew with single blanks, even when the source had doubled or
            // leading ones.
            QVERIFY2(line == line.trimmed() && !line.contains(QLatin1String("  ")), qPrintable(line));
            const QList<int> now = values(line);
            // Dropped games shift the lines up, so the source is found through from and not
            // through i.
            const QList<int> was = values(box[from[i]]);
            QCOMPARE(now.size(), left[i]);
            // What is left keeps its order and comes from the game itself.
            qsizetype at = 0;
            // The search resumes after the last match, which demands the same order as well as the
            // same numbers. For a source of 1 2 3, the rest 2 3 is found at positions 1 and 2,
            // while 3 2 would fail on the 2.
            for (int v : now) {
                at = was.indexOf(v, at);
                QVERIFY2(at >= 0, qPrintable(line));
                ++at;
            }
            // Exactly A numbers must be gone from below X. In the row with limits 30 and 70 each
            // game falls from three such numbers to one.
            if (a)
                QCOMPARE(below(now), below(was) - a);
            if (b)
                QCOMPARE(above(now), above(was) - b);
            if (setting[0] == 1)   // evens taken: every odd number stays
                for (int v : was)
                    QVERIFY(v % 2 == 0 || now.contains(v));
        }
        QCOMPARE(w->boxLabel(3)->text(), Groups::CompositeCountText(w->box(3), false));
    }

    // Below first, then above: a refused above side keeps the below removal (and its count
    // label); a game short below stops the click before anything changes.
    void aRefusedAboveKeepsTheBelow()
    {
        const QString insufficient = QStringLiteral("Existe jogo com quantidade de dezenas insuficientes");
        // The expected lines and the refusal are separate fields because both can hold at once:
        // the box may have changed although the dialog appeared.
        struct Case {
            const char *name;
            QStringList box;
            QList<int> setting;   // kind, N, A, X, B, Y
            QStringList after;
            bool refused;
        };
        // In "00 mixed" the below side takes 00, then nothing is above 90 and the dialog follows
        // with 50 60 left. In "above short" both games lose their two numbers below 3. The second
        // has just 81 above 70, so the above side is refused for both and the first keeps 80 90.
        const Case cases[] = {
            {"00 below 10", {"00 50 60"}, {1, 1, 1, 10, 0, 0}, {"50 60"}, false},
            {"00 above 90 refused", {"00 50 60"}, {1, 1, 0, 0, 1, 90}, {"00 50 60"}, true},
            {"00 mixed", {"00 50 60"}, {1, 2, 1, 10, 1, 90}, {"50 60"}, true},
            {"above short", {"01 02 80 90", "01 02 05 81"}, {0, 4, 2, 3, 2, 70}, {"80 90", "05 81"}, true},
        };
        const char *kinds[][2] = {{"chkRetirarAleatorio", "spinRetirarAleatorio"},
                                  {"chkRetirarPares", "spinRetirarPares"},
                                  {"chkRetirarImpares", "spinRetirarImpares"}};
        for (const Case &c : cases) {
            // The cases share one test function and cleanup runs after the last of them, so
            // windows and recorded dialogs are cleared by hand for each case.
            f->closeAll();
            f->dialogs->clear();
            auto *w = openClean();
            fill(w->box(3), c.box);
            w->boxLabel(3)->setText(QStringLiteral("antes"));
            const QList<int> &s = c.setting;
            removal(w, kinds[s[0]][0], kinds[s[0]][1], s[1], s[2], s[3], s[4], s[5]);
            w->names().press(QStringLiteral("btnFiltrar"));
            QCOMPARE(f->dialogs->texts(), c.refused ? QStringList{insufficient} : QStringList{});
            QCOMPARE(lines(w->box(3)), c.after);
            // The label follows the box and not the dialog: a refused click that still removed
            // numbers has to show the new count.
            QCOMPARE(w->boxLabel(3)->text(), c.after == c.box ? QStringLiteral("antes")
                                                              : Groups::CompositeCountText(w->box(3), false));
        }
    }

    // Keep / remove by parity and the between filter: the questions, Yes and No, and the
    // "nothing removed" notice.
    void keepRemoveAndBetween()
    {
        auto *w = openClean();
        Controls::Named &n = w->names();
        // The games have 3, 2 and 4 evens and 2, 3 and 1 odds, so each parity count used below
        // picks out a single game.
        const QStringList games{"02 04 06 11 13", "02 04 11 13 15", "12 14 16 18 19"};
        fill(w->box(3), games);

        // Keep games with 3 evens: one line would stay; answering No leaves box 3.
        n.setChecked(QStringLiteral("chkDeixarJogosComPares"), true);
        n.setValue(QStringLiteral("spinDeixarJogosComPares"), 3);
        // The answer is queued before the press because the question is asked inside it. After a
        // No the notice still follows, since no game was removed.
        f->dialogs->answer(Dialogs::No);
        n.press(QStringLiteral("btnFiltrar2"));
        QCOMPARE(f->dialogs->texts(), (QStringList{"Deixar 1 jogos que  contenham 3 dezenas pares",
                                                   "Nenhum jogo pode ser retirado."}));
        QCOMPARE(w->box(3).count(), 3);
        // No game has 10 evens: every line marked, nothing asked, the notice.
        f->dialogs->clear();
        n.setValue(QStringLiteral("spinDeixarJogosComPares"), 10);
        n.press(QStringLiteral("btnFiltrar2"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Nenhum jogo pode ser retirado."});

        // Remove the games with 3 odd numbers: Yes deletes them.
        f->dialogs->clear();
        n.setChecked(QStringLiteral("chkRetirarJogosComImpares"), true);
        // The second game, with 11 13 15, is the one with three odds, so the first and third
        // remain.
        n.setValue(QStringLiteral("spinRetirarJogosComImpares"), 3);
        f->dialogs->answer(Dialogs::Yes);
        n.press(QStringLiteral("btnFiltrar3"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Excluir 1 jogos que  contenham 3 dezenas impares"});
        QCOMPARE(lines(w->box(3)), (QStringList{games[0], games[2]}));
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("2 jogos com 5 números"));

        // Four evens strictly between 10 and 20: only the last game.
        f->dialogs->clear();
        n.setChecked(QStringLiteral("chkRetirarParesEntre"), true);
        // 12 14 16 18 lie between the bounds in the last game. The first game's evens, 02 04 06,
        // are all below 10, so it stays.
        n.setValue(QStringLiteral("spinRetirarParesEntre"), 4);
        n.setValue(QStringLiteral("spinEntreMenor"), 10);
        n.setValue(QStringLiteral("spinEntreMaior"), 20);
        f->dialogs->answer(Dialogs::Yes);
        n.press(QStringLiteral("btnFiltrar4"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Excluir 1 jogos que contenham 4 dezenas pares entre 10 e 20"});
        QCOMPARE(lines(w->box(3)), QStringList{games[0]});
        // Bounds excluded: 10 and 20 themselves do not count; L >= U marks nothing, says nothing.
        f->dialogs->clear();
        w->box(3).clear();
        fill(w->box(3), {"10 12 20"});
        // Just 12 lies strictly inside 10 to 20, so a count of 3 finds no game. This filter ends
        // silently where keep and remove would show their notice.
        n.setValue(QStringLiteral("spinRetirarParesEntre"), 3);   // 3 only if the bounds counted
        n.press(QStringLiteral("btnFiltrar4"));
        n.setValue(QStringLiteral("spinEntreMenor"), 30);
        n.press(QStringLiteral("btnFiltrar4"));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->box(3).count(), 1);
    }

    // Box 3 empty: nothing asked or changed; keep and remove say that nothing was removed.
    void emptyBoxAndBadLines()
    {
        auto *w = openClean();
        Controls::Named &n = w->names();
        // All three filters are set up together, but each button applies its own. Three presses
        // therefore give two notices, as the between filter stays silent.
        n.setChecked(QStringLiteral("chkDeixarJogosComImpares"), true);
        n.setValue(QStringLiteral("spinDeixarJogosComImpares"), 2);
        n.setChecked(QStringLiteral("chkRetirarJogosComPares"), true);
        n.setValue(QStringLiteral("spinRetirarJogosComPares"), 2);
        n.setChecked(QStringLiteral("chkRetirarImparesEntre"), true);
        n.setValue(QStringLiteral("spinRetirarImparesEntre"), 1);
        for (const char *b : {"btnFiltrar2", "btnFiltrar3", "btnFiltrar4"})
            n.press(QLatin1String(b));
        QCOMPARE(f->dialogs->texts(), (QStringList{"Nenhum jogo pode ser retirado.", "Nenhum jogo pode ser retirado."}));
        QCOMPARE(w->box(3).count(), 0);

        // Letters stop the parity filters with the line's message; box 3 stays byte for byte.
        f->dialogs->clear();
        fill(w->box(3), {"5 10", "05  10", "  ", "ab cd"});
        const QByteArray before = w->box(3).wholeText();
        for (const char *b : {"btnFiltrar2", "btnFiltrar3", "btnFiltrar4"})
            n.press(QLatin1String(b));
        QCOMPARE(f->dialogs->texts(), QStringList(3, QString::fromUtf8("A linha 4 da lista não é uma aposta: \"ab cd\"")));
        QCOMPARE(w->box(3).wholeText(), before);

        // Without the letters "5 10" and "05  10" read as 5 and 10; the blank line has no odd number.
        f->dialogs->clear();
        // The index starts at 0, so 3 is the line the message called 4.
        w->box(3).remove(3);
        // The count of 2 evens is still set from the start of the test. Both games have one even,
        // 10, and the blank line none.
        n.press(QStringLiteral("btnFiltrar3"));   // remove games with 2 evens: none
        QCOMPARE(f->dialogs->texts(), QStringList{"Nenhum jogo pode ser retirado."});
        f->dialogs->clear();
        n.setValue(QStringLiteral("spinDeixarJogosComImpares"), 1);
        f->dialogs->answer(Dialogs::Yes);
        n.press(QStringLiteral("btnFiltrar2"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Deixar 2 jogos que  contenham 1 dezenas impares"});
        // Each game has one odd number, 5, so both stay and the blank line goes. Whole lines are
        // kept as written, doubled blank included, unlike in the number removal.
        QCOMPARE(lines(w->box(3)), (QStringList{"5 10", "05  10"}));
    }

    // The panel's coupling, reached through the window's names.
    void couplingByName()
    {
        auto *w = openClean();
        Controls::Named &n = w->names();
        n.setChecked(QStringLiteral("chkRetirarAleatorio"), true);
        n.setValue(QStringLiteral("spinRetirarAleatorio"), 4);
        n.setChecked(QStringLiteral("chkRetirarAbaixo"), true);
        n.setValue(QStringLiteral("spinRetirarAbaixo"), 2);
        n.setValue(QStringLiteral("spinAbaixode"), 30);
        // This tick is the step under test: it must undo the other kind and the below side, all
        // set just before.
        n.setChecked(QStringLiteral("chkRetirarPares"), true);
        auto *any = n.control<Controls::CheckBox>(QStringLiteral("chkRetirarAleatorio"));
        auto *below = n.control<Controls::CheckBox>(QStringLiteral("chkRetirarAbaixo"));
        QVERIFY(!any->isChecked());
        QVERIFY(!below->isChecked() && !below->isEnabled());
        // With the new kind's count at 0 neither side can be ticked, so a side has to be chosen
        // again after the count.
        QVERIFY(!n.widget(QStringLiteral("chkRetirarAcima"))->isEnabled());
        // The typed 4, 2 and 30 must all be back at 0, or they would carry over to the new kind.
        for (const char *s : {"spinRetirarAleatorio", "spinRetirarPares", "spinRetirarImpares", "spinRetirarAbaixo",
                              "spinAbaixode"})
            QCOMPARE(n.control<Controls::SpinEdit>(QLatin1String(s))->value(), 0);
        // Just the ticked kind has its count open for editing.
        QVERIFY(n.widget(QStringLiteral("spinRetirarPares"))->isEnabled());
        QVERIFY(!n.widget(QStringLiteral("spinRetirarAleatorio"))->isEnabled());
    }

    // A completed build unticks the three kind boxes.
    void aCompletedBuildUnticksTheKinds()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("chkRetirarPares"), true);
        w->names().setChecked(QStringLiteral("chkRetirarImpares"), true);
        // One group of two and D = 2 allow a single line, the smallest build that runs to
        // completion.
        sizes(w, 0, 2, 1, 2);
        click(w, {10, 20});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(lines(w->box(3)), QStringList{"10 20"});
        // The kinds must be off after the build, or the next filter press would take numbers from
        // the new games with settings made for the old ones.
        for (const char *k : {"chkRetirarPares", "chkRetirarImpares", "chkRetirarAleatorio"})
            QVERIFY(!w->names().control<Controls::CheckBox>(QLatin1String(k))->isChecked());
    }
};

QTEST_MAIN(LotomaniaFiltersTest)
#include "tst_lotomania_filters.moc"
