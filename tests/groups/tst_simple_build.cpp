// "Montar Jogos" of the simple combiners: the checks, the count, the lazy walk, the
// progress, "Parar", the list limit and the window's calm during a build.
#include "BuildEngine.h"
#include "GroupsFixture.h"
#include "SimpleTestSupport.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

using namespace SimpleSteps;

// Exercises the group build at three depths: the counting and walking of TGrupoLoterico, the
// Groups text and limit helpers, and whole combiner windows driven to a finished list. Window
// tests set the sizes, mark numbers on the pad, queue an answer for the count question and only
// then press the build button, whose Click returns once the build is over. A test that must act in
// mid-build hooks the progress bar before that press. One fixture serves the whole run, and its
// windows are closed after each test.
class SimpleBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    template <class W>
    W *open()
    {
        // A window type that is not a simple combiner fails to compile here instead of failing
        // later in a test.
        static_assert(std::is_base_of_v<SimpleGroupCombiner, W>);
        W *w = OpenToolWindow<W>();
        GroupsFixture::settle();
        return w;
    }

    // Runs once, inside the build, at the first step of the progress bar.
    static void duringBuild(SimpleGroupCombiner *w, std::function<void()> act)
    {
        // Carries the done flag and is the context of the connection. As a child of the window it
        // goes away with it, and the connection with it.
        auto *once = new QObject(w);
        // act is copied into the lambda because duringBuild returns before the build starts. What
        // act captures by reference must live until the build button's Click has returned.
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, once, [once, act](int v) {
            if (once->property("done").toBool())
                return;
            // A reset of the bar to 0 also emits the signal; just a positive value counts as a
            // step of the build.
            if (v <= 0)
                return;
            // Set before act runs, so that a change of the bar caused from within act cannot start
            // it a second time.
            once->setProperty("done", true);
            act();
        });
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // QtTest calls this after each test function and each data row, so no row sees the window of
    // the row before.
    void cleanup() { f->closeAll(); }

    void walkEqualsTheTable_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("numbers");
        QTest::newRow("C(4,2)") << QStringList{"01 02", "03 04", "05 06", "07 08"} << 4;
        QTest::newRow("C(6,3) of 3s") << QStringList{"010203", "040506", "070809", "101112", "131415", "161718"} << 9;
        QTest::newRow("k 0") << QStringList{"01", "02"} << 0;
        QTest::newRow("k above the groups") << QStringList{"01", "02"} << 3;
        QTest::newRow("row of another size left out") << QStringList{"01 02", "03", "04 05", "06 07"} << 4;
        // The one large row: C(25, 5) gives 53130 bets, enough to show a drift between the walk
        // and the table that six bets would hide.
        QTest::newRow("25 singles, 5") << [] {
            QStringList l;
            for (int n = 1; n <= 25; ++n)
                l << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            return l;
        }() << 5;
    }
    // Feeds the same groups to two objects. One builds the full table and is read by index, the
    // other just counts and then hands its lines to a callback; count, lines and order must agree.
    void walkEqualsTheTable()
    {
        QFETCH(QStringList, groups);
        QFETCH(int, numbers);
        TGrupoLoterico table, lazy;
        for (const QString &g : groups) {
            table.AddNumberGroup(g);
            lazy.AddNumberGroup(g);
        }
        table.PrepareCombinations(numbers);
        lazy.PrepareCombinationCount(numbers);
        QCOMPARE(lazy.CombinationCount(), table.CombinationCount());
        QStringList walked;
        lazy.WalkGroupCombinations(lazy.CombinationCount(), [&walked](const QString &t) {
            walked << t;
            return true;
        });
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // the loop below from asking the table for an index it does not have.
        QCOMPARE(walked.size(), table.CombinationCount());
        for (int i = 0; i < walked.size(); ++i)
            QCOMPARE(walked[i], table.GetGroupCombination(i));
    }

    void countsOutOfRange()
    {
        TGrupoLoterico g;
        // n % 100 turns 100 into "00", so the hundred groups are all different and all two digits
        // wide.
        for (int n = 1; n <= 100; ++n)
            g.AddNumberGroup(QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')));
        g.PrepareCombinationCount(50);   // C(100, 50) passes 2^63: no error, no bet
        QCOMPARE(g.CombinationCount(), 0);
        g.PrepareCombinationCount(10);   // C(100, 10) passes 2^31 - 1
        QCOMPARE(g.CombinationCount(), 0);
        // The same object is used again after two counts that did not fit, so this also shows that
        // nothing of them is left behind: 100 * 99 * 98 / 6 = 161700.
        g.PrepareCombinationCount(3);
        QCOMPARE(g.CombinationCount(), 161700);
    }

    void formatsAndLimits()
    {
        // 00 is sorted as the highest number, after 17, not as zero.
        QCOMPARE(Groups::FormatSortedGameLine(QStringLiteral("170005")), QStringLiteral("05 17 00"));
        QCOMPARE(Groups::thousands(10000), QStringLiteral("10.000"));
        QCOMPARE(Groups::ListLimit::room(0, 0, 15), qint64(9118052));   // 400 MiB / 46 bytes
        // With six numbers per bet the limit of ten million lines is reached before the text
        // limit; with fifteen, above, the text limit comes first.
        QCOMPARE(Groups::ListLimit::room(0, 0, 6), qint64(10000000));
        QCOMPARE(Groups::ListLimit::room(9999999, 0, 6), qint64(1));
        QCOMPARE(Groups::ListLimit::room(10000000, 0, 6), qint64(0));
        // All but 46 bytes are taken, which leaves room for exactly one bet of fifteen numbers.
        QCOMPARE(Groups::ListLimit::room(0, (qint64(400) << 20) - 46, 15), qint64(1));   // the text held counts
        QCOMPARE(Groups::ListLimit::tooManyText(12000000, 10000000),
                 QString::fromUtf8("Quantidade de jogos muito grande: 12.000.000. Escolha no máximo 10.000.000 jogos."));
        QCOMPARE(Groups::ListLimit::tooLargeText(10000001),
                 QString::fromUtf8("A lista de jogos ficaria grande demais (10.000.001 jogos). O limite é de 10.000.000 "
                                   "jogos e 400 MB de texto."));
        QCOMPARE(Groups::GameCountText(0, QString()), QStringLiteral("Nenhum jogo"));
        // The trailing blank must not count as a fourth number.
        QCOMPARE(Groups::GameCountText(1, QStringLiteral("01 02 03 ")), QString::fromUtf8("Um jogo com 3 números."));
        QCOMPARE(Groups::GameCountText(2, QStringLiteral("01 02")), QString::fromUtf8("2 jogos com 2 números por jogo"));
        QCOMPARE(Groups::MirrorCountText(1, QStringLiteral("01 02 03 ")), QString::fromUtf8("Um jogo com 3  números."));
        QCOMPARE(Groups::MirrorCountText(3, QStringLiteral("01")),
                 QString::fromUtf8("3 espelhos dos jogos anteriores com 1 números por jogo"));
    }

    void checksInTheirOrder_data()
    {
        // The four values go to sizes in this order: fixed numbers, numbers per group, groups,
        // numbers per bet. The clicks fill the fixed cells first and then the groups row by row.
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << QList<int>{0, 0, 0, 6} << QList<int>{} << "Nenhum grupo para formar jogo.";
        // One click for two fixed cells leaves the group cells empty as well, so the message shows
        // which check comes first.
        QTest::newRow("fixed cell empty, groups not looked at")
            << QList<int>{2, 3, 1, 5} << QList<int>{1} << "Faltando informar dezena fixa.";
        // Two groups of three have six cells; five clicks leave the last one empty.
        QTest::newRow("group cell empty") << QList<int>{0, 3, 2, 6} << QList<int>{1, 2, 3, 4, 5}
                                          << "Faltando informar dezena(s) em um ou mais grupos.";
        // Eleven clicks fill all 2 + 9 cells, so the earlier checks pass. Two fixed numbers plus
        // whole groups of three give 5, 8 or 11, not 9.
        QTest::newRow("D not formed") << QList<int>{2, 3, 3, 9} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}
                                      << QString::fromUtf8("Nr de dezenas não forma jogo.");
    }
    void checksInTheirOrder()
    {
        QFETCH(QList<int>, fpgd);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        auto *w = open<TFTrevanor>();
        sizes(w, fpgd[0], fpgd[1], fpgd[2], fpgd[3]);
        for (int n : clicks)
            click(w, {n});
        // Old text is planted so that the empty label below proves that a refused build clears it.
        w->lbNumJogos->setText(QStringLiteral("old"));
        w->btnMontarJogos->Click();
        // Exactly one box: the first check that fails ends the build, and later ones stay silent.
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().text, QString::fromUtf8(message.toUtf8()));
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(w->lbNumJogos->text(), QString());
        QCOMPARE(w->ListBoxJogos->betList()->count(), 0);
    }

    void buildsEveryCombination()
    {
        auto *w = open<TFTrevanor>();
        sizes(w, 0, 3, 4, 6);
        // Fills the groups in order: 01 to 03, 04 to 06, 07 to 09 and 10 to 12. Six numbers per
        // bet take two groups each, hence C(4, 2) = 6 bets.
        click(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        // Queued before the press because the count question comes up inside Click. Without a
        // number the whole count is built.
        f->answerCount();
        w->btnMontarJogos->Click();
        QCOMPARE(f->counts->lbQteJogosAGerar->text(), QStringLiteral("Podem ser gerados até 6 jogos"));
        QCOMPARE(lines(w->ListBoxJogos),
                 (QStringList{"01 02 03 04 05 06", "01 02 03 07 08 09", "01 02 03 10 11 12", "04 05 06 07 08 09",
                              "04 05 06 10 11 12", "07 08 09 10 11 12"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("6 jogos com 6 números por jogo"));
        QVERIFY(w->gboxProgress->isHidden());

        // Fixed numbers in every bet; Lotofácil appends to what the list held.
        sizes(w, 0, 0, 0, 2);
        // Empties the list too; otherwise the six bets above would stay in front of "earlier".
        w->btnLimpar->Click();
        w->ListBoxJogos->betList()->add(QStringLiteral("earlier"));
        sizes(w, 2, 3, 3, 8);
        // 25 and 24 are clicked first and so land in the fixed cells. The bets still come out
        // sorted, with 24 25 at the end, and (8 - 2) / 3 = 2 groups out of three give three bets.
        click(w, {25, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        f->answerCount();
        w->btnMontarJogos->Click();
        QCOMPARE(lines(w->ListBoxJogos), (QStringList{"earlier", "01 02 03 04 05 06 24 25", "01 02 03 07 08 09 24 25",
                                                      "04 05 06 07 08 09 24 25"}));
        // Cancelled count: nothing changes.
        f->answerCount(-1);
        w->btnMontarJogos->Click();
        // Four lines are "earlier" and the three bets of the build before.
        QCOMPARE(w->ListBoxJogos->betList()->count(), 4);
    }

    void progressCaptionAndParar()
    {
        auto *w = open<TFTrevanor>();
        sizes(w, 0, 1, 25, 15);
        click(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
        // Takes 10000 of the C(25, 15) = 3268760 possible bets.
        f->answerCount(10000);
        w->btnMontarJogos->Click();
        QCOMPARE(w->gboxProgress->title(), QStringLiteral("Montando 10.000 jogos: "));
        QCOMPARE(w->ListBoxJogos->betList()->count(), 10000);
        // Shows that a partial build takes the first bets in walking order. The bets starting 01
        // to 09 number C(16, 6) = 8008, so the 10000th has already moved on from 09 to 10.
        QCOMPARE(w->ListBoxJogos->betList()->text(9999),
                 QStringLiteral("01 02 03 04 05 06 07 08 10 11 19 21 22 23 24"));

        // "Parar": Lotofácil keeps its earlier lines, drops this build's.
        bool calm = false, ignored = false;
        duringBuild(w, [&] {
            calm = w->isBuilding() && !w->btnLimpar->isEnabled() && !w->TabConfigs->isEnabled();
            // Qt's own click() does nothing on a disabled button, which is what the player would
            // meet.
            w->btnLimpar->click();   // the player's click: not taken
            // More than 10000 lines means two things at once: the earlier lines were not cleared,
            // and this build has already added some that must be taken back.
            ignored = w->ListBoxJogos->betList()->count() > 10000;
            w->btnCancelarMontagem->click();
        });
        f->answerCount();
        w->btnMontarJogos->Click();
        QVERIFY(calm);
        QVERIFY(ignored);
        QVERIFY(w->BuildCancelled());
        QCOMPARE(w->ListBoxJogos->betList()->count(), 10000);
        // The label writes the number without the dot that the progress title uses.
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("10000 jogos com 15 números por jogo"));
        QVERIFY(!w->isBuilding());

        // A replacing member ends empty.
        auto *ms = open<TFTrevanor_msena>();
        ms->ListBoxJogos->betList()->add(QStringLiteral("01 02 03 04 05 06"));
        // Thirty single numbers, six per bet, make C(30, 6) = 593775 bets, so the build is far
        // from done at its first progress step.
        sizes(ms, 0, 1, 30, 6);
        for (int n = 1; n <= 30; ++n)
            click(ms, {n});
        duringBuild(ms, [ms] { ms->btnCancelarMontagem->click(); });
        f->answerCount();
        ms->btnMontarJogos->Click();
        QCOMPARE(ms->ListBoxJogos->betList()->count(), 0);
        QCOMPARE(ms->lbNumJogos->text(), QStringLiteral("Nenhum jogo"));
    }

    void closeWaitsForTheBuild()
    {
        auto *w = open<TFTrevanor>();
        // Turns null when the window is deleted, so the test can ask whether it still lives
        // without touching freed memory.
        QPointer<TFTrevanor> alive(w);
        sizes(w, 0, 1, 25, 12);
        click(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
        bool stillThere = false;
        duringBuild(w, [&] {
            ToolWindows::frameOf(w)->close();
            // alive is asked first; w may be used only if the window is still there. Deleting it
            // here would pull the members away from the build that is still running on them.
            stillThere = !alive.isNull() && w->isBuilding();
            w->btnCancelarMontagem->click();
        });
        f->answerCount(20000);
        w->btnMontarJogos->Click();
        QVERIFY(stillThere);
        // The close asked for during the build is carried out once the build has returned and the
        // events have been handled.
        GroupsFixture::settle();
        QVERIFY(alive.isNull());
    }

    void refusals()
    {
        // A count past 2^31 - 1: nothing to build.
        auto *lm = open<TFTrevanor_lotomania>();
        sizes(lm, 0, 1, 100, 50);
        for (int n = 1; n <= 100; ++n)
            click(lm, {n});
        // No count answer is queued: C(100, 50) is refused before the question would be asked.
        lm->btnMontarJogos->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Não é possível montar quantidade")});
        QCOMPARE(lm->PageControl1->currentWidget(), lm->TabConfigs);

        // A build past the list limit is refused before anything changes.
        f->dialogs->clear();
        auto *ms = open<TFTrevanor_msena>();
        sizes(ms, 0, 1, 60, 6);
        for (int n = 1; n <= 60; ++n)
            click(ms, {n});
        // A Mega-Sena build replaces the list, so this line survives only if the refusal comes
        // before the list is touched.
        ms->ListBoxJogos->betList()->add(QStringLiteral("kept"));
        f->answerCount();   // all 50,063,860
        ms->btnMontarJogos->Click();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 50.063.860. Escolha no máximo "
                                               "10.000.000 jogos.")});
        QCOMPARE(lines(ms->ListBoxJogos), QStringList{"kept"});
    }
};

QTEST_MAIN(SimpleBuildTest)
#include "tst_simple_build.moc"
