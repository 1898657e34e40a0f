// "Montar Jogos" on the Mega-Sena composite combiner: the checks, the combinations in
// order, keep boxes, "Parar" per target, the pages shown, the sorted lists of the hidden
// page, the skipped count question, the filter reset after completed builds, the limit.
#include "CompositeTestSupport.h"
#include "BuildEngine.h"
#include "CompositeBoxes.h"
#include "TFTrevanorcomposto_msena.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

// Sets the four sizes F, P, G and D on the form, clicks numbers into the cells and presses a build
// button, then compares the target box, its label and the page shown. The count question is
// answered in advance through the fixture, since the press runs the whole build. Targets differ in
// whether they keep earlier lines, ask for the count, sort the numbers or keep lines after a stop,
// and the tests pin down these differences. The form is opened anew in each test and closed in
// cleanup.
class MegaSenaBuildTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void checks_data()
    {
        // The four values are passed to sizes() in the order F, P, G, D: fixed numbers, numbers
        // per group, groups and numbers per game. The clicks fill the fixed cells first and the
        // group cells after them.
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("message");
        // Two fixed cells get one click, so the fixed cells and the groups are both incomplete.
        // Only the message on the fixed number may show, which settles the order of the two
        // checks.
        QTest::newRow("fixed cell empty, groups empty too")
            << QList<int>{2, 2, 2, 6} << QList<int>{1} << QString::fromUtf8("Faltando informar dezena fixa.");
        QTest::newRow("no groups") << QList<int>{0, 0, 0, 3} << QList<int>{}
                                   << QString::fromUtf8("Nenhum grupo para formar jogo.");
        // Two groups of two need four numbers and get three.
        QTest::newRow("group cell empty") << QList<int>{0, 2, 2, 4} << QList<int>{1, 2, 3}
                                          << QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.");
        // All four cells are filled, so only the sizes are at fault: with no fixed number and
        // groups of 2, a game can have 2 or 4 numbers but not 5.
        QTest::newRow("D not F + P k") << QList<int>{0, 2, 2, 5} << QList<int>{1, 2, 3, 4}
                                       << QString::fromUtf8("Nr de dezenas não forma jogo.");
        // Without groups the game is just the fixed numbers, so D has to equal F; here it is 3
        // against 1.
        QTest::newRow("fixed only, D other") << QList<int>{1, 0, 0, 3} << QList<int>{1}
                                             << QString::fromUtf8("Nr de dezenas não forma jogo.");
    }
    void checks()
    {
        QFETCH(QList<int>, fpgd);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, message);
        auto *w = open();
        sizes(w, fpgd[0], fpgd[1], fpgd[2], fpgd[3]);
        click(w, clicks);
        // The line must survive the failed check, so the target may be emptied only after the
        // checks have passed.
        fill(w->box(4), {"kept"});
        w->names().press(QStringLiteral("btnMontarJogos4"));
        // The whole list is compared, so a second message after the first failed check would be
        // noticed.
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(4)), QStringList{"kept"});
        QVERIFY(w->boxLabel(4)->text().isEmpty());   // blanked, left so
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Jogos2"));
    }

    void combinationsInOrder()
    {
        auto *w = open();
        // F = D with G = 0: one game of the fixed numbers in cell order.
        sizes(w, 2, 0, 0, 2);
        // The numbers are clicked in falling order on purpose: "09 04" shows that this target
        // lists them by cell and does not sort them.
        click(w, {9, 4});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(lines(w->box(1)), QStringList{"09 04"});
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("Um jogo com 2 números."));

        // F 0, P 2, G 4, D 4: (1,2) … (3,4); answer 3 lists the first three.
        w->btnLimparClick();
        sizes(w, 0, 2, 4, 4);
        // The eight numbers form the groups 01 02, 03 04, 05 06 and 07 08. A game of 4 takes two
        // of the four groups, which gives 6 games when all are listed.
        click(w, range(1, 8));
        f->answerCount(3);
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QCOMPARE(lines(w->box(5)), (QStringList{"01 02 03 04", "01 02 05 06", "01 02 07 08"}));
        QCOMPARE(w->boxLabel(5)->text(), QString::fromUtf8("3 jogos com 4 números"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Jogos2"));   // other labels untouched
        // The keep box appends.
        w->keepBox(5)->setChecked(true);
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        // The 3 lines from before plus all 6 games make 9. The last one, at index 8, joins groups
        // three and four.
        QCOMPARE(w->box(5).count(), 9);
        QCOMPARE(w->box(5).text(8), QStringLiteral("05 06 07 08"));
        // Box 7 has no keep box: always emptied first.
        fill(w->box(7), {"old"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos7"));
        QCOMPARE(w->box(7).count(), 6);
        QVERIFY(!w->box(7).text(0).startsWith(QLatin1String("old")));
        // The count question cancelled: nothing changed.
        f->answerCount(-1);
        // Box 7 is normally emptied before a build, yet it keeps its 6 lines here, so the emptying
        // has to come after the question.
        w->names().press(QStringLiteral("btnMontarJogos7"));
        QCOMPARE(w->box(7).count(), 6);
        // Box 10 shows "Filtros".
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos10"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabFiltros);
        QCOMPARE(w->box(10).count(), 6);
    }

    void lineFormats()
    {
        QCOMPARE(Groups::FormatGameLine(QStringLiteral("0102030410")), QStringLiteral("01 02 03 04 10"));
        // The text is cut into pairs from the left, and an odd last digit stays as a part of its
        // own: 10, 02, 0.
        QCOMPARE(Groups::FormatGameLine(QStringLiteral("10020")), QStringLiteral("10 02 0"));
        QCOMPARE(Groups::FormatSortedGameLine(QStringLiteral("1002030401")), QStringLiteral("01 02 03 04 10"));
        // The pairs are 00, 60 and 05, and the odd last digit 1 is dropped, unlike in the unsorted
        // form above. 00 is put behind the other numbers.
        QCOMPARE(Groups::FormatSortedGameLine(QStringLiteral("0060051")), QStringLiteral("05 60 00"));
    }

    void sortedListsOfTheHiddenPage()
    {
        auto *w = open();
        sizes(w, 0, 2, 2, 4);
        // The groups are 05 01 and 03 02, and a game takes both. The order is mixed so that a
        // sorted line differs from one in group order.
        click(w, {5, 1, 3, 2});
        auto *label = w->names().control<QLabel>(QStringLiteral("lbnumjogos12"));
        // A text is put in first to show that the build blanks this label and, unlike those of the
        // boxes, writes no count into it.
        label->setText(QStringLiteral("x"));
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos12"));
        QCOMPARE(lines(w->extraList(12)), QStringList{"01 02 03 05"});
        QVERIFY(label->text().isEmpty());
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos13"));
        QCOMPARE(lines(w->extraList(13)), QStringList{"01 02 03 05"});
        QVERIFY(w->names().control<QLabel>(QStringLiteral("lbnumjogos13"))->text().isEmpty());
        // Box 1 keeps the groups' order.
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(lines(w->box(1)), QStringList{"05 01 03 02"});
        // The buttons live on the never-shown page.
        QVERIFY(w->TabSheet11->isAncestorOf(w->names().widget(QStringLiteral("btnmontarjogos12"))));
    }

    void pararPerTarget()
    {
        auto *w = open();
        // Choosing 10 of 20 single numbers gives 184,756 games, so a build limited to 1000 cannot
        // run out of games before it is stopped.
        sizes(w, 0, 1, 20, 10);
        click(w, range(1, 20));
        // The stop has to be arranged before the press, because the press returns only when the
        // build has ended. The click on "Parar" therefore happens from within the running build.
        auto stopAt = [w](int at) { duringBuild(w, [w] { w->btnCancelarMontagem->click(); }, at); };
        auto *filter = w->names().control<Controls::CheckBox>(QStringLiteral("chkRetirarImpares"));
        filter->setChecked(true);
        // Box 1 keeps what it listed.
        stopAt(99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        const int listed = w->box(1).count();
        // The stop need not take effect at once, so a range is checked and not an exact count.
        // Fewer than 1000 lines shows that the build did not reach its limit.
        QVERIFY(listed >= 100 && listed < 1000);
        QVERIFY(w->boxView(1)->isVisible());
        QVERIFY(filter->isChecked());   // no reset after a stopped build
        // Box 2 with its keep box ticked keeps its earlier lines only.
        fill(w->box(2), {"a", "b"});
        // Box 2 drops the games of a stopped build but not what stood there before, so the result
        // is neither empty nor longer than two lines.
        w->keepBox(2)->setChecked(true);
        stopAt(99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(lines(w->box(2)), (QStringList{"a", "b"}));
        // Box 5 is left empty.
        fill(w->box(5), {"c"});
        stopAt(99);
        f->answerCount(1000);
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QCOMPARE(w->box(5).count(), 0);
        QVERIFY(!w->gboxProgress->isVisible());
        // A completed build resets the filter's kind boxes.
        f->answerCount(5);
        w->names().press(QStringLiteral("btnMontarJogos6"));
        QCOMPARE(w->box(6).count(), 5);
        QVERIFY(!filter->isChecked());
    }

    void skippedQuestionAndLimit()
    {
        auto *w = open();
        sizes(w, 0, 2, 3, 4);
        click(w, range(1, 6));
        // Three groups of two and games of 4 give 3 games. With the flag set no answer is prepared
        // for boxes 2 and 3, and both list all of them.
        w->SkipCountQuestion = true;
        w->names().press(QStringLiteral("btnMontarJogos2"));
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(w->box(2).count(), 3);
        QCOMPARE(w->box(3).count(), 3);
        f->answerCount(-1);   // box 1 still asks
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(w->box(1).count(), 0);

        // F 0 P 1 G 60 D 6: the question, then the limit; nothing changed.
        w->btnLimparClick();
        // The flag must be off again, as this part needs the question to come before the limit is
        // applied.
        w->SkipCountQuestion = false;
        // Games of 6 out of 60 single numbers come to 50,063,860, about five times the 10,000,000
        // allowed.
        sizes(w, 0, 1, 60, 6);
        click(w, range(1, 60));
        // The box still holds the 3 games built above, and fill() would only add to them.
        w->box(2).clear();
        fill(w->box(2), {"kept"});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 50.063.860. Escolha no máximo "
                                               "10.000.000 jogos.")});
        QCOMPARE(lines(w->box(2)), QStringList{"kept"});
    }
};

QTEST_MAIN(MegaSenaBuildTest)
#include "tst_megasena_build.moc"
