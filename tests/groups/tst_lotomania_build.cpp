// Lotomania builds: the checks in their order, the lines and their order, "Parar", the
// keep boxes, the cap, the hidden box 10, "Matriz para Espelho", "Sortear" and the
// statistics hand-off.
#include "LineFiles.h"
#include "LotomaniaTestSupport.h"
#include "Random.h"

#include <QFile>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

// Drives one Lotomania window through its buttons and compares what the player would see: box
// lines, count labels, dialogs, the mirror file and the statistics window. The fixture is shared
// by the whole run, while cleanup closes the windows after each test and each data row. A press
// runs its questions to the end before it returns, so dialog answers and mid-build callbacks must
// be queued before the press they belong to.
class LotomaniaBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Sizes, then fixed numbers and group rows typed into the cells as the player's clicks put them.
    TFTrevanorcomposto_lotomania *configured(int fixed, int perGroup, int groups, int perGame, const QList<int> &numbers)
    {
        // The shape goes in before the clicks, because the clicks fill the cells that shape makes:
        // fixed cells first, then group by group. A full shape takes F + P x G numbers, so 2, 2, 3
        // needs eight.
        auto *w = open(*f);
        sizes(w, fixed, perGroup, groups, perGame);
        click(w, numbers);
        return w;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    // An empty message marks a row whose build succeeds; otherwise the message is the one dialog
    // expected and games stays empty. Games are compared in order, so a row pins the sequence of
    // lines as well as their content.
    void checksAndLines_data()
    {
        QTest::addColumn<QList<int>>("shape");   // F, P, G, D
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("games");
        // r = (6 - 2) / 2 = 2 groups per line, and C(3, 2) = 3 lines from the groups 3-4, 5-6 and
        // 7-8. The fixed 01 02 close each line instead of opening it.
        QTest::newRow("groups then fixed") << QList<int>{2, 2, 3, 6} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QString()
                                           << QStringList{"03 04 05 06 01 02", "03 04 07 08 01 02", "05 06 07 08 01 02"};
        // With no groups the line is just the fixed cells, and number 100 is written "00".
        QTest::newRow("D = F: fixed alone") << QList<int>{2, 0, 0, 2} << QList<int>{100, 9} << QString()
                                            << QStringList{"00 09"};
        // r = 4 / 2 = 2 equals G, which leaves a single way to choose the groups.
        QTest::newRow("r = G: one game") << QList<int>{0, 2, 2, 4} << QList<int>{10, 20, 30, 40} << QString()
                                         << QStringList{"10 20 30 40"};
        // 10 = 0 + 3 r has no whole r, so the shape is refused although all six group cells are
        // filled.
        QTest::newRow("D not F + P r") << QList<int>{0, 3, 2, 10} << range(1, 6)
                                       << QString::fromUtf8("Nr de dezenas não forma jogo.") << QStringList{};
        // A D of 7 cannot be reached here either, but the message about having no group takes
        // precedence.
        QTest::newRow("G = 0 and F = 0") << QList<int>{0, 0, 0, 7} << QList<int>{}
                                         << QStringLiteral("Nenhum grupo para formar jogo.") << QStringList{};
        // The shape itself is sound, 2 + 1 x 1 = 3. Fixed and group cells are both empty, and the
        // fixed one is reported first.
        QTest::newRow("empty fixed cell") << QList<int>{2, 1, 1, 3} << QList<int>{}
                                          << QStringLiteral("Faltando informar dezena fixa.") << QStringList{};
        // There are 1 + 2 x 2 = 5 cells for four numbers, so the last group is left one short.
        QTest::newRow("group cell empty with fixed") << QList<int>{1, 2, 2, 3} << QList<int>{1, 2, 3, 4}
                                                     << QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.")
                                                     << QStringList{};
        // A fixed number is enough to get past the no-group check, so the mismatch between D = 5
        // and F = 1 is what gets reported.
        QTest::newRow("G = 0 with fixed, D unreachable") << QList<int>{1, 0, 0, 5} << QList<int>{1}
                                                         << QString::fromUtf8("Nr de dezenas não forma jogo.")
                                                         << QStringList{};
    }
    void checksAndLines()
    {
        QFETCH(QList<int>, shape);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, message);
        QFETCH(QStringList, games);
        auto *w = configured(shape[0], shape[1], shape[2], shape[3], numbers);
        // The old line tells the outcomes apart: a successful build replaces it, since the keep
        // box is not ticked, and a refused one must leave it.
        fill(w->box(1), {"old"});
        if (message.isEmpty())
            f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        if (message.isEmpty()) {
            QCOMPARE(f->dialogs->texts(), QStringList{});
            QCOMPARE(lines(w->box(1)), games);
            QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        } else {
            // A refusal shows one dialog and leaves both the box and its label as they were, so
            // the label stays blank though a line is present.
            QCOMPARE(f->dialogs->texts(), QStringList{message});
            QVERIFY(!f->dialogs->shown().isEmpty());
            QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
            QCOMPARE(lines(w->box(1)), QStringList{"old"});
            QCOMPARE(w->boxLabel(1)->text(), QString());
        }
    }

    void keepBoxesAndQuestions()
    {
        // One number per group and r = 2 give C(3, 2) = 3 lines, 01 02, 01 03 and 02 03, the set
        // behind each box below.
        auto *w = configured(0, 1, 3, 2, {1, 2, 3});
        // Box 1 with its keep box ticked appends.
        fill(w->box(1), {"old"});
        w->keepBox(1)->setChecked(true);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(lines(w->box(1)), (QStringList{"old", "01 02", "01 03", "02 03"}));
        // The second figure fits the first line, "old", and not the two-number lines added after
        // it.
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("4 jogos com 1 números"));
        // Boxes 2 to 5 take everything unasked while SkipCountQuestion is set; 6 and 7 always ask.
        w->SkipCountQuestion = true;
        for (const char *b : {"btnMontarJogos2", "btnMontarJogos3", "btnMontarJogos4", "btnMontarJogos5"})
            w->names().press(QLatin1String(b));
        for (int b = 2; b <= 5; ++b)
            QCOMPARE(w->box(b).count(), 3);
        // The skip flag is still set here, yet the queued answer of 2 is used: box 6 asks, takes
        // the first two lines and drops "old".
        fill(w->box(6), {"old"});
        f->answerCount(2);
        w->names().press(QStringLiteral("SpeedButton4"));
        QCOMPARE(lines(w->box(6)), (QStringList{"01 02", "01 03"}));
        // A cancelled question keeps the box; its label stays blank until refreshed.
        f->answerCount(-1);
        w->names().press(QStringLiteral("SpeedButton7"));
        QCOMPARE(w->box(7).count(), 0);
        QCOMPARE(w->boxLabel(7)->text(), QString());
        // The hidden "Montar Jogos 10" fills the box without widgets.
        f->answerCount();
        w->names().press(QStringLiteral("SpeedButton9"));
        QCOMPARE(lines(w->box(10)), (QStringList{"01 02", "01 03", "02 03"}));
        QCOMPARE(w->boxLabel(10)->text(), QString::fromUtf8("3 jogos com 2 números"));
        // Box 10 has lines and a label but a null view, so code that walks the boxes must not
        // assume that a view exists.
        QVERIFY(!w->boxView(10));
    }

    void pararKeepsOnlyWhatItShould()
    {
        // C(24, 10) = 1,961,256 lines are possible, so the 5000 asked for below are available and
        // the build is long enough to be stopped midway.
        auto *w = configured(0, 1, 24, 10, range(1, 24));
        int listed = -1;
        // The callback runs inside the press further down and writes through a reference, so
        // listed must stay in scope until that press returns.
        duringBuild(w, [w, &listed] {
            listed = w->box(1).count();
            w->btnCancelarMontagem->click();
        }, 99);
        f->answerCount(5000);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QVERIFY(listed >= 100 && listed < 5000);
        // No line is added once Parar is clicked, and without a keep box the partial list stays.
        QCOMPARE(w->box(1).count(), listed);
        QVERIFY(w->boxView(1)->isVisibleTo(w));
        // Box 2 with kept lines goes back to them, not to empty.
        fill(w->box(2), {"a", "b"});
        w->keepBox(2)->setChecked(true);
        bool limparRefused = false;
        // While box 2 is building, the clear and build buttons of box 3 must do nothing. The
        // callback checks that "x" is still there before it stops the build, because afterwards
        // those buttons would be free to act.
        duringBuild(w, [w, &limparRefused] {
            w->names().press(QStringLiteral("btn_limpar3"));
            w->names().press(QStringLiteral("btnMontarJogos3"));
            limparRefused = w->box(3).count() == 1;
            w->btnCancelarMontagem->click();
        }, 99);
        fill(w->box(3), {"x"});
        f->answerCount(5000);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(lines(w->box(2)), (QStringList{"a", "b"}));
        QVERIFY(limparRefused);
        // The figure is no word count: "a" gives 0 here, while "old" gives 1 in
        // keepBoxesAndQuestions. Both fit a width of two characters and a blank per number.
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("2 jogos com 0 números"));
    }

    // D = 40 + 1 x 10, so r = 10 of the 25 groups, and 65 numbers fill every cell. At about 150
    // characters a line the text would come to some 490 million characters. The refusal must leave
    // the kept line alone.
    void capRefusal()
    {
        // C(25, 10) = 3,268,760 lines of 50 numbers: more text than a box holds.
        auto *w = configured(40, 1, 25, 50, range(1, 65));
        fill(w->box(2), {"kept"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->dialogs->texts().first().startsWith(QString::fromUtf8("Quantidade de jogos muito grande: 3.268.760.")));
        QCOMPARE(lines(w->box(2)), QStringList{"kept"});
    }

    void mirrorFileAlsoWhenEmpty()
    {
        // The same three lines as in keepBoxesAndQuestions, this time sent to the mirror file. Box
        // 2 is filled with other lines to show that it is not the target.
        auto *w = configured(0, 1, 3, 2, {1, 2, 3});
        fill(w->box(2), {"01 02", "03 04"});
        f->answerCount(-1);
        w->names().press(QStringLiteral("SpeedButton33"));
        QFile file(LineFiles::mirrorFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Cancelling the count question still writes the file, with nothing in it, so lines from
        // an earlier run cannot linger.
        QCOMPARE(file.readAll(), QByteArray());
        file.close();
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("2 jogos com 2 números"));   // blanked and recounted
        f->answerCount();
        w->names().press(QStringLiteral("SpeedButton33"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so the CR LF endings are compared as stored, the
        // last line's included.
        QCOMPARE(file.readAll(), QByteArray("01 02\r\n01 03\r\n02 03\r\n"));
        QCOMPARE(w->box(2).count(), 2);
    }

    void draws()
    {
        auto *w = open(*f);
        // G = 0 refuses before anything changes.
        w->rdoSortearDezenas->setChecked(true);
        click(w, range(1, 20));
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Nr de grupos não definido.")});
        QCOMPARE(w->pad().state(5), nsPool);
        // 20 in the pool, F = 0, P = 5, G = 3: 15 green, 5 black; a second draw redeals the 15.
        f->dialogs->clear();
        sizes(w, 0, 5, 3, 15);
        // A fixed seed makes the deal repeatable from run to run.
        Random::setSeed(99);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        auto count = [w](NumberState s) {
            int k = 0;
            for (int n = 1; n <= 100; ++n)
                k += w->pad().state(n) == s;
            return k;
        };
        QCOMPARE(count(nsInGroup), 15);
        // The five numbers left in the pool do not count as marked.
        QCOMPARE(w->pad().MarkedNumberCount(), 15);
        QList<int> dealt;
        for (int n = 1; n <= 100; ++n)
            if (w->pad().state(n) == nsInGroup)
                dealt << n;
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QList<int> again;
        for (int n = 1; n <= 100; ++n)
            if (w->pad().state(n) == nsInGroup)
                again << n;
        // Both lists are gathered in ascending order, so this compares which numbers are in groups
        // and not the cells they landed in.
        QCOMPARE(again, dealt);
        QVERIFY(w->isPoolMode());
        // Pressed in manual mode (as a preset does): deals and leaves the pool radio checked.
        w->rdoMontagemManual->setChecked(true);
        // Two groups of one number need exactly the two numbers put in the pool next.
        sizes(w, 0, 1, 2, 2);
        w->SetNumberState(7, Groups::CombinerPad::Pool);
        w->SetNumberState(8, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(count(nsInGroup), 2);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        QVERIFY(!w->btnSortearGrupos->isEnabled());   // the mode switch did not run
        // Fixed choice with F = 2 and three red: refused.
        w->rdoMontagemManual->setChecked(true);
        // All three fixed cells are filled first, then F drops to 2, which takes the cell of
        // number 3 away. Setting its state directly gives three red numbers against F = 2, a
        // mismatch the draw has to refuse.
        sizes(w, 3, 1, 1, 4);
        click(w, {1, 2, 3});
        w->rdoEscolherFixas->setChecked(true);
        w->spinFixas->setValue(2);
        w->SetNumberState(3, Groups::CombinerPad::Place);   // no cell left: stays free
        w->pad().entry(3).State = nsFixed;                  // a third red number, as the aids leave it
        f->dialogs->clear();
        w->names().press(QStringLiteral("btnSortearGrupos"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Escolha as dezenas fixas."});
    }

    void statistics()
    {
        auto *w = open(*f);
        // Pool mode with empty grids: the pool goes, named for the game.
        w->rdoSortearDezenas->setChecked(true);
        click(w, {100, 3});
        w->names().press(QStringLiteral("btnEstatistica"));
        QCOMPARE(f->statistics->GameName(), QStringLiteral("Lotomania"));
        // The mode is remembered so the second half can check that it changed, without relying on
        // a particular value.
        const int poolMode = f->statistics->SourceMode();
        // Groups: the fixed row as one group, then every group row.
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 1, 2, 2, 5);
        click(w, {100, 1, 2, 3, 4});
        w->names().press(QStringLiteral("btnEstatistica"));
        // One fixed row, 100, plus the group rows 1-2 and 3-4 make three groups.
        QCOMPARE(f->statistics->groups().size(), size_t(3));
        QVERIFY(f->statistics->SourceMode() != poolMode);
    }
};

QTEST_MAIN(LotomaniaBuildTest)
#include "tst_lotomania_build.moc"
