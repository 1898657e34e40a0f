// "Completar e ganhar-2" of the Mega-Sena composite combiner: the ten radios, the anchor, the
// partial-games runs and their cross and paired completions.
#include "MegaSenaPresetSupport.h"
#include "MegaSenaPresets.h"
#include "ToolWindows.h"

#include <QToolButton>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

// Presses the combiner's controls by name, as a user would, and reads the results back from its
// numbered boxes. A partial-games run puts its games of 4 in box 1 and the 32 numbers they use,
// the cover, in box 4 and in the matrix list. A completion button then joins those games with
// numbers outside the cover and writes the full lines to the last box. So a completion test runs
// partials() first and saves the cover and the partial games before it presses the button. The
// fixture is built once for the whole class, while the tests open their own window and cleanup()
// closes it.
class MegaSenaCompletar2Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // As a set, a game can be compared whatever the order of its numbers. Repeated numbers
    // collapse, so a size of 32 stands for 32 different numbers.
    static QSet<int> numbers(const QList<int> &g) { return QSet<int>(g.begin(), g.end()); }
    // Row 1 ("4 dez/32", "8 Jogo") made `passes` times.
    void partials(TFTrevanorcomposto_msena *w, int passes)
    {
        // The order matters: pressing the radio sets SpinEdit40 back to 1, so the number of passes
        // has to be written after it, and the button needs its own radio selected to do anything.
        w->names().press(QStringLiteral("rbt_4_1"));
        w->names().setValue(QStringLiteral("SpinEdit40"), passes);
        w->names().press(QStringLiteral("SpeedButton218"));
        GroupsFixture::settle();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each data row as well as after each plain test, so a row does not
    // inherit the windows of the one before.
    void cleanup() { f->closeAllAndSends(); }

    // The set-up of every row, the one flat games button, then the anchor.
    void radios_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("flat");
        QTest::newRow("4 dez/32") << "rbt_4_1" << "SpeedButton218";
        QTest::newRow("5 dez/45") << "rbt_5_4" << "SpeedButton245";
        QTest::newRow("hidden 4 dez 48") << "rbt_4_5" << "SpeedButton219";
        // This radio moves no highlight, so the flat button expected here is the one left by the
        // earlier press of rbt_4_2.
        QTest::newRow("hidden 3 pedras: no highlight") << "rbt_5_5" << "SpeedButton217";
    }
    void radios()
    {
        QFETCH(QString, radio);
        QFETCH(QString, flat);
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_4_2"));   // a highlight before
        // Box 2, its tick, the marked 7 and the 5 in SpinEdit40 are all changed on purpose. On an
        // untouched window the checks below could pass without the radio having reset a thing.
        fill(w->box(2), {"01 02"});
        w->keepBox(2)->setChecked(true);
        click(w, {7});
        w->names().setValue(QStringLiteral("SpinEdit40"), 5);
        w->names().press(radio);
        // 4 stones in 15 groups make the 60 of the pool. The figures are the same for every row,
        // "5 dez/45" included, because only the highlight differs.
        QCOMPARE(w->spinNrPedras->value(), 4);
        QCOMPARE(w->spinNrGrupos->value(), 15);
        QCOMPARE(w->spinDezenasPorJogo->value(), 60);
        QVERIFY(w->isPoolMode());
        // Only 7 was clicked, so a count of 60 shows that the radio marked the whole pad itself.
        QCOMPARE(w->pad().MarkedNumberCount(), 60);
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(!w->keepBox(2)->isChecked());
        QVERIFY(shown(w, "Label97") && shown(w, "SpinEdit40") && !shown(w, "SpinEdit41"));
        QVERIFY(!shown(w, "spinNrGrupos") && !shown(w, "gridGrupos") && !shown(w, "Label4"));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit40"))->value(), 1);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());   // on only while a run lasts
        // Gathers every flat button of the highlight set. Comparing with a list of one fails both
        // when the new button is not flat and when the previous one has stayed flat.
        QStringList flats;
        for (const char *b : MegaSenaPresets::completar2HighlightSet())
            if (qobject_cast<QToolButton *>(w->names().widget(QLatin1String(b)))->autoRaise())
                flats << QLatin1String(b);
        QCOMPARE(flats, QStringList{flat});

        // The anchor releases the row's radio and undoes its layout: the group controls come back,
        // the row's spins go away, and the stone and number counts fall to 0 and 1.
        w->names().press(QStringLiteral("RadioButton19"));
        QVERIFY(!checked(w, radio.toLatin1().constData()));
        QVERIFY(shown(w, "spinNrGrupos") && shown(w, "gridGrupos") && shown(w, "Label4"));
        QVERIFY(!shown(w, "SpinEdit40") && !shown(w, "SpinEdit41") && !shown(w, "Label96"));
        QCOMPARE(w->spinNrPedras->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(qobject_cast<QToolButton *>(w->names().widget(flat))->autoRaise());   // the highlight stays
    }

    // Looks at the window just as it opens, before any radio is pressed, so these are the defaults
    // the other tests start from.
    void layout()
    {
        auto *w = openMegaSena();
        // Hidden is not the same as absent: these controls must still be found by name, since
        // radios() presses rbt_4_5 and rbt_5_5 while they are out of sight.
        for (const char *hidden : {"rbt_4_5", "SpeedButton219", "SpeedButton223", "SpeedButton237", "rbt_5_5",
                                   "SpeedButton248", "SpeedButton251", "SpeedButton258", "SpeedButton220",
                                   "SpeedButton243"})
            QVERIFY2(!shown(w, hidden), hidden);
        // The hint is compared character by character, so its double space, its line breaks and
        // its accents are part of what is expected.
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton218"))->toolTip(),
                 QString::fromUtf8("Na caixa ao lado está o mínimo  para obter pontuações, se quer \ncriar mais jogos do "
                                   "que esta estipulado, é so acrescentar o que\nquer a mais. ex. está 1 você pode "
                                   "colocar 2 ou 10 etc"));
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton259"))->toolTip(),
                 QStringLiteral("Quero que o Palvex Termine para mim"));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit39"))->value(), 4);
        QVERIFY(checked(w, "RadioButton19"));
        // Each name once on the window: the tab's earlier hidden controls were not made again.
        for (const char *name : {"SpeedButton213", "SpeedButton242", "rbt_4_7", "rbt_5_7", "SpeedButton220", "RadioButton19",
                                 "SpinEdit40", "SpeedButton227"})
            QCOMPARE(w->findChildren<QWidget *>(QLatin1String(name)).size(), 1);
    }

    // Not selected: nothing, no message.
    void guardIsSilent()
    {
        // A new window has the anchor RadioButton19 selected, so the radio that belongs to this
        // button is off.
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("SpeedButton245"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w->box(1).isEmpty() && w->box(4).isEmpty());
        checkRunEnded(w);
    }

    // Three passes of row 1: 24 partial games, each block of 8 one partition of the same 32.
    void partialGamesThreeTimes()
    {
        auto *w = openMegaSena();
        partials(w, 3);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> games = numbersOf(w->box(1));
        QCOMPARE(games.size(), 24);
        // Three passes still leave a single line in box 4: the passes share one cover and do not
        // draw a new one each time.
        const QList<QList<int>> four = numbersOf(w->box(4));
        QCOMPARE(four.size(), 1);
        const QSet<int> cover = numbers(four[0]);
        QCOMPARE(cover.size(), 32);
        for (int block = 0; block < 3; ++block) {
            QSet<int> seen;
            for (int i = 0; i < 8; ++i) {
                // Games lie in box 1 pass after pass, so block 1 is read from indexes 8 to 15.
                const QList<int> &g = games[block * 8 + i];
                QCOMPARE(g.size(), 4);
                QVERIFY(distinctWithin(g, 1, 60));
                for (int n : g) {
                    // With no number seen twice, 8 games of 4 give 32 different numbers, which
                    // makes the comparison with the cover below a check for an exact partition.
                    QVERIFY(!seen.contains(n));
                    seen.insert(n);
                }
            }
            QCOMPARE(seen, cover);
        }
        // The cover must also remain in the matrix list after the run, because a completion reads
        // it there and fails when the list is empty.
        QCOMPARE(w->matrices().count(), 1);
        QCOMPARE(numbers(numbersOf(w->matrices())[0]), cover);
        // The end of the run hands the selection back to the anchor, so a second run needs the
        // row's radio pressed again.
        QVERIFY(checked(w, "RadioButton19") && !checked(w, "rbt_4_1"));
        QVERIFY(!w->keepBox(1)->isChecked());
        QVERIFY(w->names().control<QLabel>(QStringLiteral("numeros"))->text().isEmpty());
        checkRunEnded(w);
    }

    // Nothing repeated: box 4 gets its line of 60, box 1 nothing, the window given back.
    void zeroPasses()
    {
        auto *w = openMegaSena();
        partials(w, 0);
        QVERIFY(w->box(1).isEmpty());
        // value(0) gives an empty list when box 4 has no line, so the size check fails cleanly
        // instead of reading past the end. After real passes this line holds 32 numbers.
        QCOMPARE(numbersOf(w->box(4)).value(0).size(), 60);
        QVERIFY(checked(w, "RadioButton19"));
        checkRunEnded(w);
    }

    // Box 4 kept: its oldest line is the matrix the partial games come from.
    void keptBoxFourGivesTheOldestLine()
    {
        auto *w = openMegaSena();
        QStringList forty;
        // Builds "01 02 ... 40", padded to two digits.
        for (int n = 1; n <= 40; ++n)
            forty << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        fill(w->box(4), {forty.join(QLatin1Char(' '))});
        w->keepBox(4)->setChecked(true);
        partials(w, 1);
        const QList<QList<int>> games = numbersOf(w->box(1));
        QCOMPARE(games.size(), 8);
        // The pool goes up to 60, so games that stay within 40 point to the filled line as their
        // source.
        for (const QList<int> &g : games)
            QVERIFY(distinctWithin(g, 1, 40));
        // One line was filled in by hand, so more than two means that the run added at least two
        // of its own to the kept box.
        QVERIFY(w->box(4).count() > 2);
    }

    // After 24 partial games: the cross completion (a third box joins every line) and the paired one.
    void completions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("box3");
        QTest::addColumn<int>("total");
        // The cross joins every partial game with every completion, 24 x 24 = 576, and the two
        // lines of box 3 double that to 1152. Pairing joins game i with completion i and stays at
        // 24.
        QTest::newRow("cross") << "SpeedButton227" << QStringList{} << 576;
        QTest::newRow("cross with box 3") << "SpeedButton227" << QStringList{"61", "62"} << 1152;
        QTest::newRow("paired") << "SpeedButton241" << QStringList{} << 24;
    }
    void completions()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, box3);
        QFETCH(int, total);
        const bool paired = button == QLatin1String("SpeedButton241");
        auto *w = openMegaSena();
        partials(w, 3);
        // Must be read before the button is pressed, because the paired completion empties box 1.
        const QList<QList<int>> partialGames = numbersOf(w->box(1));
        const QSet<int> cover = numbers(numbersOf(w->box(4))[0]);
        fill(w->box(3), box3);
        // Two numbers complete the partial 4 to a line of 6; the window opens with 4 here.
        w->names().setValue(QStringLiteral("SpinEdit39"), 2);
        w->names().press(button);
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QVERIFY(checked(w, "rbt_4_1"));   // selected first, and it stays
        // The number of completions follows the number of partial games found in box 1.
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit41"))->value(), 24);
        const QList<QList<int>> lines = numbersOf(w->box(w->boxCount()));
        QCOMPARE(lines.size(), total);
        for (int i = 0; i < lines.size(); ++i) {
            const QList<int> &l = lines[i];
            QCOMPARE(l.size(), 6 + (box3.isEmpty() ? 0 : 1));
            // The difference is empty only if the first four numbers all belong to the cover.
            QVERIFY(numbers(l.mid(0, 4)).subtract(cover).isEmpty());
            // Positions 4 and 5 hold the completion. The number from box 3 comes after them at
            // position 6 and is left out, as 61 and 62 would fail the range.
            for (int n : l.mid(4, 2))
                QVERIFY2(!cover.contains(n) && n >= 1 && n <= 60, qPrintable(QString::number(n)));
            // Pairing must keep the order of box 1. For the cross, no order of lines is required
            // here.
            if (paired)
                QCOMPARE(l.mid(0, 4), partialGames[i]);
        }
        QVERIFY(w->box(2).isEmpty());
        // The cross leaves the partial games in place for another completion, while pairing uses
        // them up.
        QCOMPARE(w->box(1).count(), paired ? 0 : 24);
        QVERIFY(w->keepBox(2)->isChecked());
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("concatenar_total"))->isChecked());
        QVERIFY(checked(w, "RadioButton18"));
        QVERIFY(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabJogos)));
        checkRunEnded(w);
    }

    // Errors of a completion: empty matrix list (the run ends at Select 0), empty box 1 (no
    // pass), and a completion larger than the numbers outside the cover (refused once per run).
    void completionErrors()
    {
        auto *w = openMegaSena();
        // The games are typed in by hand, so no partial run has put a cover in the matrix list.
        fill(w->box(1), {"01 02 03 04", "05 06 07 08"});
        w->names().press(QStringLiteral("SpeedButton224"));
        QCOMPARE(f->dialogs->texts(), QStringList{"List index out of bounds (0)"});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QVERIFY(w->box(w->boxCount()).isEmpty());
        checkRunEnded(w);
        // The messages pile up in the shared log, so it is emptied before the next case expects
        // silence.
        f->dialogs->clear();

        w->ClearBox(1);
        w->names().press(QStringLiteral("SpeedButton262"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w->box(w->boxCount()).isEmpty());
        QVERIFY(checked(w, "RadioButton18"));
        checkRunEnded(w);

        partials(w, 2);
        // 29 is one more than the 28 available. Two passes give 16 games, yet the message may
        // appear only once.
        w->names().setValue(QStringLiteral("SpinEdit39"), 29);   // 60 - 32 = 28 numbers outside
        w->names().press(QStringLiteral("SpeedButton227"));
        QCOMPARE(f->dialogs->texts().count(QString::fromUtf8("Nr de pedras insuficientes.")), 1);
        checkRunEnded(w);
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output has to be included after it
// for the program to link.
QTEST_MAIN(MegaSenaCompletar2Test)
#include "tst_megasena_completar2.moc"
