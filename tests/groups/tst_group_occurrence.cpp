// The group occurrence window over a fixture database: counting given groups and pool
// groups, the lists, sorting, pop-ups, copying, the detail dialog and the refusals.
#include "GroupOccurrenceWindow.h"
#include "GroupsFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTreeView>
#include <QTest>

// Drives one statistics window and its detail dialog through a fixture database with a handful of
// contests, so that every expected count can be worked out by hand from the draws in initTestCase.
// A test hands over either explicit groups or a pool of numbers, shows the window for a game,
// clicks btnIniciar to run the count and reads the cells back. The window, the dialog and the
// database are shared by the tests; init only hides the window and clears the recorded message
// boxes. Groups, spin values and results therefore survive from one test to the next, and a test
// has to set what it depends on.
class GroupOccurrenceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    std::unique_ptr<TFEstatistica> w;
    std::unique_ptr<TFEstatisticaGrupo> detail;

    // Reads the four cells of one displayed row: the group, its number of occurrences, the delay
    // since the last one and the contest of that last one. Before a run the last three are blank.
    QStringList groupRow(int row) const
    {
        QStringList out;
        for (int c = 0; c < 4; ++c)
            out << w->groupCell(row, c);
        return out;
    }
    // Searches the rows in their displayed order, so the result is valid only until the next sort
    // or run. With duplicate groups it returns the first match, and -1 when no row has the text.
    int rowOf(const QString &text) const
    {
        for (int r = 0; r < int(w->rowOrder().size()); ++r)
            if (w->groupCell(r, 0) == text)
                return r;
        return -1;
    }
    void selectGroup(int row)
    {
        w->lvGrupos->selectionModel()->select(w->lvGrupos->model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Replaces the selection: it is cleared once and the rows are then added one by one, so an
    // empty list leaves nothing selected.
    void selectContests(QList<int> rows)
    {
        w->lvConcursos->selectionModel()->clearSelection();
        for (int r : rows)
            w->lvConcursos->selectionModel()->select(w->lvConcursos->model()->index(r, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Shows explicit groups, without counting them. The groups are cleared first because AddGroup
    // appends to those already there, and the empty pool text selects the mode for given groups.
    // The caller still has to click btnIniciar to get results.
    void give(const QString &game, const QList<QStringList> &groups)
    {
        w->ClearGroups();
        for (const QStringList &g : groups)
            w->AddGroup(g);
        w->ShowGroupStatistics(game, QString());
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Lotofácil 1, 2, 4, 5 (3 missing).
        f->draw(GameCode::Lotofacil, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        f->draw(GameCode::Lotofacil, 2, {1, 2, 3, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 4, 5});
        // The only contest without 01 to 05, and the only one that holds 06 together with 16. That
        // separates the counts below: "01 02" is in contests 1, 2 and 5, and "06 16" is in this
        // one alone.
        f->draw(GameCode::Lotofacil, 4, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        f->draw(GameCode::Lotofacil, 5, {1, 2, 21, 22, 23, 24, 25, 3, 4, 5, 6, 7, 8, 9, 10});
        f->draw(GameCode::Lotomania, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        f->draw(GameCode::Lotomania, 2, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
        f->draw(GameCode::DuplaSena, 1, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
        detail = std::make_unique<TFEstatisticaGrupo>();
        // The window is never handed the dialog; this global pointer is the link between them, so
        // it must be set before a double click on a group.
        FEstatisticaGrupo = detail.get();
        w = std::make_unique<TFEstatistica>();
    }
    void cleanupTestCase()
    {
        // The window goes first because it uses the other objects. The global pointer is emptied
        // before the dialog is destroyed so that it never dangles, and the fixture goes last.
        w.reset();
        FEstatisticaGrupo = nullptr;
        detail.reset();
        f.reset();
    }
    void init()
    {
        // A window that is still visible keeps its contest range when shown again. Hiding it makes
        // the first show of each test set the limits and values anew.
        w->hide();
        f->dialogs->clear();
    }

    void countsDelaysAndLists()
    {
        // The seven groups include a normal pair, a repeated number, an empty group and the twins
        // "01 02" and "02 01". The second twin is displayed in ascending order, so both rows read
        // "01 02".
        give("Lotofacil", {{"01", "02"}, {"21", "25"}, {"06", "16"}, {"03", "03"}, {}, {"02", "01"}, {"10"}});
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Estatísticas - Lotofacil"));
        QVERIFY(w->isVisible());
        QVERIFY(w->Panel1->isHidden());
        QCOMPARE(w->spinInicio->value(), 1);
        QCOMPARE(w->spinFim->value(), 5);
        QCOMPARE(w->spinFim->maxValue(), 5);
        QCOMPARE(groupRow(0), (QStringList{"01 02", "", "", ""}));   // before a run
        w->btnIniciar->Click();

        QCOMPARE(groupRow(rowOf("21 25")), (QStringList{"21 25", "2", "0 concursos", "5"}));   // drawn in the last
        // The delay is the end of the range minus the last occurrence: 5 - 4 = 1.
        QCOMPARE(groupRow(rowOf("06 16")), (QStringList{"06 16", "1", "1 concursos", "4"}));
        // A number is drawn at most once per contest, so a group that asks for 03 twice cannot
        // occur. After a run its count is "0", while delay and last contest stay blank.
        QCOMPARE(groupRow(rowOf("03 03")), (QStringList{"03 03", "0", "", ""}));   // a repeated number
        QCOMPARE(groupRow(rowOf("")), (QStringList{"", "4", "0 concursos", "5"}));   // empty: every contest
        // Sorted by occurrences, most first; equal counts keep their order of adding.
        QStringList order;
        for (int r = 0; r < 7; ++r)
            order << w->groupCell(r, 0);
        QCOMPARE(order, (QStringList{"", "01 02", "01 02", "10", "21 25", "06 16", "03 03"}));

        // Contests ascending, each with its groups in the group list's order.
        QCOMPARE(w->contestRows(), (std::vector<int>{1, 2, 4, 5}));
        // Row 3 is contest 5. It lacks only "06 16", because 16 was not drawn, and "03 03"; the
        // empty group shows as "<>" and each twin has its own entry.
        QCOMPARE(w->contestCell(3, 1), QStringLiteral("<>   <01 02>   <01 02>   <10>   <21 25>   "));
        selectContests({1});
        w->lvConcursosClick();
        // Contest 2 has no 10, so that group drops out compared with contest 5.
        QCOMPARE(w->selectedContestGroups(), (QStringList{"", "01 02", "01 02", "21 25"}));

        // Copiar: per selected row caption + ") " + trimmed cell + CR, trimmed.
        w->lvConcursosContextPopup();
        QVERIFY(w->mnuCopiar->isVisible());
        selectContests({0, 2});
        w->mnuCopiarClick();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1) <>   <01 02>   <01 02>   <10>\r4) <>   <10>   <06 16>"));
        selectContests({});
        w->lvConcursosContextPopup();
        QVERIFY(!w->mnuCopiar->isVisible());

        // Pop-up of the group list.
        selectGroup(rowOf("21 25"));
        w->lvGruposContextPopup();
        QVERIFY(w->mnuConcursos->isVisible());
        QCOMPARE(w->mnuConcursos->text(), QStringLiteral("Concursos nrs. 2, 5"));
        selectGroup(rowOf("06 16"));
        w->lvGruposContextPopup();
        QCOMPARE(w->mnuConcursos->text(), QStringLiteral("Concurso nr. 4"));
        selectGroup(rowOf("03 03"));
        w->lvGruposContextPopup();
        QVERIFY(!w->mnuConcursos->isVisible());

        // Sorting: a first click on "Ocorrências" gives fewest first, a second most first.
        w->lvGruposColumnClick(1);
        // The run has already left the list with the most frequent group first, yet the first
        // click still starts from the fewest.
        QCOMPARE(w->groupCell(0, 0), QStringLiteral("03 03"));
        w->lvGruposColumnClick(1);
        QCOMPARE(w->groupCell(0, 0), QString());
        w->lvGruposColumnClick(0);
        QCOMPARE(w->groupCell(1, 0), QStringLiteral("01 02"));
        QCOMPARE(w->groupCell(6, 0), QStringLiteral("21 25"));

        // The detail dialog: twins are not listed in each other's detail.
        selectGroup(rowOf("21 25"));
        w->lvGruposDblClick();
        QVERIFY(detail->isVisible());
        QCOMPARE(detail->windowTitle(), QString::fromUtf8("Lotofacil: Estatísticas do grupo \"21 25\""));
        QCOMPARE(detail->lbNumVezes->text(), QStringLiteral("Saiu 2 vez(es)"));
        QCOMPARE(detail->lbQteNaoSai->text(), QString::fromUtf8("Não sai há 0 concurso(s)"));
        QCOMPARE(detail->lbUltimo->text(), QString::fromUtf8("Último concurso: 5"));
        // The other six of the seven groups are listed, "03 03" included although it never
        // occurred.
        QCOMPARE(detail->rowCount(), 6);
        QCOMPARE(detail->cell(0, 0), QStringLiteral("01 02"));
        // The number of contests the two groups share: "21 25" was drawn in 2 and 5, and "01 02"
        // was in both.
        QCOMPARE(detail->cell(0, 1), QStringLiteral("2"));
        selectGroup(rowOf("01 02"));
        w->lvGruposDblClick();
        // The chosen group and its twin are both left out: 7 - 2 = 5.
        QCOMPARE(detail->rowCount(), 5);
        for (int r = 0; r < detail->rowCount(); ++r)
            QVERIFY(detail->cell(r, 0) != QStringLiteral("01 02"));
        selectGroup(rowOf("03 03"));
        w->lvGruposDblClick();
        QCOMPARE(detail->lbNumVezes->text(), QStringLiteral("Saiu 0 vez(es)"));
        // Where the list leaves the cells of a group that never occurred blank, the dialog prints
        // 0 for both the delay and the last contest.
        QCOMPARE(detail->lbQteNaoSai->text(), QString::fromUtf8("Não sai há 0 concurso(s)"));
        QCOMPARE(detail->lbUltimo->text(), QString::fromUtf8("Último concurso: 0"));
        detail->hide();
    }

    void rangeRulesAndReShow()
    {
        give("Lotofacil", {{"01", "02"}});
        w->spinInicio->setValue(4);
        w->spinFim->setValue(2);
        QCOMPARE(w->spinFim->value(), 4);   // not below the start
        w->spinInicio->setValue(5);
        QCOMPARE(w->spinFim->value(), 4);   // a change of the start does nothing
        w->btnIniciar->Click();
        // The range is now 5 to 4 and holds no contest. The run still goes through and reports a
        // count of 0 instead of refusing.
        QCOMPARE(groupRow(0), (QStringList{"01 02", "0", "", ""}));
        QVERIFY(w->contestRows().empty());

        // Shown again while visible, for another game: reads that game, keeps the range.
        w->ClearGroups();
        w->AddGroup({"00", "01"});
        w->ShowGroupStatistics("Lotomania", QString());
        QCOMPARE(w->spinInicio->value(), 5);
        QCOMPARE(w->spinFim->value(), 4);
        // The start has to come down first: with the start still at 5, an end of 2 would be held
        // at 5.
        w->spinInicio->setValue(1);
        w->spinFim->setValue(2);
        w->btnIniciar->Click();
        QCOMPARE(groupRow(0), (QStringList{"00 01", "1", "1 concursos", "1"}));   // 00 stored as 0

        give("DuplaSena", {{"01", "02"}, {"07", "08"}});
        w->btnIniciar->Click();
        // Only contest 1 is stored for this game, but the end of the range is still 2, so the
        // delay is 2 - 1 = 1. It is measured from the range, not from the last stored contest.
        QCOMPARE(groupRow(0), (QStringList{"01 02", "1", "1 concursos", "1"}));   // range 1 .. 2 kept
        QCOMPARE(groupRow(1), (QStringList{"07 08", "0", "", ""}));   // the second draw does not count

        // Hidden and shown again: limits and values anew.
        w->hide();
        give("Lotofacil", {{"01"}});
        // The end is again the last stored Lotofacil contest and not the 2 left by the games
        // before.
        QCOMPARE(w->spinFim->value(), 5);
    }

    void poolMode()
    {
        w->ClearGroups();
        QCOMPARE(TFEstatistica().SpinNumPedras->value(), 3);   // the layout's value
        // Showing a pool keeps the value a run before left in the spin.
        const int before = w->SpinNumPedras->value();
        w->ShowGroupStatistics("Lotofacil", QStringLiteral("01  02 03   04 "));
        QVERIFY(!w->Panel1->isHidden());
        QCOMPARE(w->lbDezenasPesquisar->text(), QStringLiteral("01 02 03 04"));
        // The group size is limited by the number of entries in the pool, here 4, and the uneven
        // blanks in the text add none.
        QCOMPARE(w->SpinNumPedras->maxValue(), 4);
        QCOMPARE(w->SpinNumPedras->value(), before);
        w->SpinNumPedras->setValue(2);
        w->btnIniciar->Click();
        // Pairs out of four numbers: 4 * 3 / 2 = 6 generated groups.
        QCOMPARE(int(w->groups().size()), 6);
        QCOMPARE(groupRow(rowOf("01 02")), (QStringList{"01 02", "3", "0 concursos", "5"}));
        QCOMPARE(groupRow(rowOf("03 04")), (QStringList{"03 04", "3", "0 concursos", "5"}));

        // The same groups given: the same counts.
        std::vector<QStringList> pool;
        for (int r = 0; r < 6; ++r)
            pool.push_back(groupRow(r));
        // All six pairs occur in contests 1, 2 and 5, so their counts are equal and the rows stay
        // in the order of adding. The groups must be given in the order the pool generates them
        // for the row by row comparison to hold.
        give("Lotofacil", {{"01", "02"}, {"01", "03"}, {"01", "04"}, {"02", "03"}, {"02", "04"}, {"03", "04"}});
        w->btnIniciar->Click();
        for (int r = 0; r < 6; ++r)
            QCOMPARE(groupRow(r), pool[size_t(r)]);

        // Above the pool: held to it before the run.
        w->ClearGroups();
        w->ShowGroupStatistics("Lotofacil", QStringLiteral("05 06"));
        w->SpinNumPedras->setText(QStringLiteral("3"));   // typed past the maximum
        // Typed text is not limited at once; the spin reports 3 although the maximum is 2. The
        // correction to 2 comes with the run.
        QCOMPARE(w->SpinNumPedras->value(), 3);
        w->btnIniciar->Click();
        QCOMPARE(w->SpinNumPedras->value(), 2);
        // The two-number pool gives a single pair. Contests 2 and 4 hold just one of its numbers
        // each, which leaves contests 1 and 5.
        QCOMPARE(groupRow(0), (QStringList{"05 06", "2", "0 concursos", "5"}));
    }

    void refusalsKeepTheLists()
    {
        give("Lotofacil", {{"01", "02"}});
        w->btnIniciar->Click();
        QString pool;
        for (int n = 1; n <= 25; ++n)
            pool += QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
        w->ClearGroups();
        w->ShowGroupStatistics("Lotofacil", pool);
        // Choosing 8 out of 25 gives 1,081,575 groups, above the limit of 500,000. The run stops
        // before any group is generated, so groups() stays empty.
        w->SpinNumPedras->setValue(8);
        w->btnIniciar->Click();
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(f->dialogs->shown().first().text,
                 QString::fromUtf8("Quantidade de grupos muito grande (1.081.575). O limite é de 500.000 grupos: "
                                   "diminua o número de dezenas por grupo."));
        QVERIFY(w->groups().empty());

        give("Lotofacil", {{"01", "02"}});
        w->btnIniciar->Click();
        // Added after a finished run, so that there are results on screen which the refused run
        // must leave untouched.
        w->AddGroup({"1", "5"});
        // The box of the pool refusal is still recorded; without this the size check below would
        // count 2.
        f->dialogs->clear();
        w->btnIniciar->Click();
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().text,
                 QString::fromUtf8("O grupo \"1 5\" não é formado por dezenas de dois dígitos."));
        QCOMPARE(groupRow(0), (QStringList{"01 02", "3", "0 concursos", "5"}));   // as it was
        // Contest 4 is absent because a contest is listed only when at least one group occurs in
        // it.
        QCOMPARE(w->contestRows(), (std::vector<int>{1, 2, 5}));

        // No group: only the contest list is emptied.
        w->ClearGroups();
        w->ShowGroupStatistics("Lotofacil", QString());
        w->btnIniciar->Click();
        QVERIFY(w->contestRows().empty());

        // An unknown game reads nothing.
        give("XYZ", {{"01"}});
        w->btnIniciar->Click();
        // With no contests to read the count is a plain 0, as for a group that was never drawn.
        QCOMPARE(groupRow(0), (QStringList{"01", "0", "", ""}));
    }
};

QTEST_MAIN(GroupOccurrenceTest)
#include "tst_group_occurrence.moc"
