// The simple check: contests from the database, typed and simulated draws, the
// draw statistics, the number panel, points and prize grids, accumulation.
#include "BetListModel.h"
#include "ProgramFolder.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

// Drives a check workbench through its own widgets and compares what the labels, lists and grids
// show with values worked out by hand. Most tests open a workbench for one game, hand it bet
// lines, then choose a contest or build a draw; the results are read from the widgets or from the
// engine's tables for that game. The tests share only the fixture, which is made anew before each
// one and released after it. Expected points depend on the fixture's contests, so changing a
// contest's numbers there changes the results expected here.
class WorkbenchSimpleCheckTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    // Joins the two columns of each row as "name=value" in tree order, so a comparison checks the
    // order of the rows as well as their counts.
    static QStringList stats(QWidget *w)
    {
        QStringList out;
        auto *t = control<QTreeWidget>(w, "lvwDistrPedras");
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            out << t->topLevelItem(i)->text(0) + "=" + t->topLevelItem(i)->text(1);
        return out;
    }
    // Only marks the numbers; the caller moves them with btnDisponiveis2Sorteados. The old
    // selection is cleared first so that numbers marked earlier are not moved too. A number
    // missing from the list fails the test, but QVERIFY2 returns from this helper alone and the
    // caller's next lines still run.
    static void selectAvailable(QWidget *w, const QStringList &numbers)
    {
        auto *l = control<QListWidget>(w, "lboxDisponiveis");
        l->clearSelection();
        for (const QString &n : numbers) {
            const QList<QListWidgetItem *> items = l->findItems(n, Qt::MatchExactly);
            QVERIFY2(!items.isEmpty(), qPrintable(n));
            items.first()->setSelected(true);
        }
    }
    // Rows follow the tiers of the prize grid: for Mega-Sena 0 is SENA, 1 QUINA, 2 QUADRA and 3
    // TOTAL.
    static double prize(GameCheckEngine *e, int row, const char *field)
    {
        return e->cdsPremiacao.rowAt(row).real(QLatin1String(field));
    }

private slots:
    // Qt Test calls init before each test function and cleanup after it, also when the test
    // failed, so no fixture outlives its test.
    void init() { f = std::make_unique<WorkbenchFixture>(); }
    void cleanup() { f.reset(); }

    void contestCheckFillsEveryGrid()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QStringList bets;
        // Gives "01 21 41 42 50 60" up to "10 30 41 42 50 60": only the first number of a line can
        // be in contest 5, which keeps every bet at 0 or 1 point.
        for (int i = 0; i < 10; ++i)
            bets << QStringLiteral("%1 %2 41 42 50 60").arg(i + 1, 2, 10, QChar('0')).arg(i + 21, 2, 10, QChar('0'));
        receive(w, bets.join("\r\n"));
        auto *pages = control<QTabWidget>(w, "PageControl2");
        // Leaves the points page on purpose, so that the page found after the choice proves that
        // the check itself switched to it.
        pages->setCurrentIndex(1);   // "Lista de Apostas"
        chooseContest(w, 5);
        QCOMPARE(pages->tabText(pages->currentIndex()), QStringLiteral("Contagem de Pontos"));
        QVERIFY(!labelText(w, "sttDataConcurso").isEmpty());
        QCOMPARE(listTexts(w, "lboxSorteados"), (QStringList{"01", "02", "03", "04", "05", "07"}));
        // Of 01 02 03 04 05 07, four are odd (1, 3, 5, 7) and two even, and all six lie in the
        // first range.
        QCOMPARE(stats(w), (QStringList{"Impares=04", "Pares=02", "De 01 a 20=06", "De 21 a 40=00", "De 41 a 60=00"}));
        QCOMPARE(labelText(w, "sttQteSorteados"), QStringLiteral("6"));
        // The first numbers run from 01 to 10; 06, 08, 09 and 10 were not drawn, so bets 6, 8, 9
        // and 10 score 0.
        QCOMPARE(betPoints(f->engine(GameCode::MegaSena)), (QList<int>{1, 1, 1, 1, 1, 0, 1, 0, 0, 0}));

        QCOMPARE(headerTitles(w, "dbgPontos"),
                 (QStringList{" Aposta", "0 Ponto", "1 Ponto", "2 Pontos", "3 Pontos", "4 Pontos", "5 Pontos", "6 Pontos"}));
        QAbstractItemModel *points = control<QAbstractItemView>(w, "dbgPontos")->model();
        QCOMPARE(points->rowCount(), 11);
        QCOMPARE(points->index(10, 0).data().toString(), QStringLiteral("TOTAL"));
        // Counts grey cells over the whole grid, the TOTAL row included; ten bets must give ten
        // bars, one for the score of each.
        int bars = 0;
        for (int r = 0; r < points->rowCount(); ++r)
            for (int c = 0; c < points->columnCount(); ++c)
                bars += points->index(r, c).data(Qt::BackgroundRole).value<QColor>() == QColor(128, 128, 128);
        QCOMPARE(bars, 10);

        QCOMPARE(headerTitles(w, "dbgPremiacao"),
                 (QStringList{"Prêmio", "Quant.", "Rateio (CEF)", "Ganho", "Acumulado"}));
        QAbstractItemModel *prizes = control<QTableView>(w, "dbgPremiacao")->model();
        QStringList tiers;
        for (int r = 0; r < prizes->rowCount(); ++r)
            tiers << prizes->index(r, 0).data().toString();
        QCOMPARE(tiers, (QStringList{"SENA", "QUINA", "QUADRA", "TOTAL"}));
        // Quantity and payout have no sum, so the TOTAL row leaves both cells empty.
        QVERIFY(prizes->index(3, 1).data().toString().isEmpty());
        QVERIFY(prizes->index(3, 2).data().toString().isEmpty());

        // A drawn number in the bet grid is grey with white bold text.
        QAbstractItemModel *bet = control<QAbstractItemView>(w, "dbgApostas")->model();
        QCOMPARE(bet->index(0, 2).data().toString(), QStringLiteral("01"));
        QCOMPARE(bet->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
        QVERIFY(bet->index(0, 2).data(Qt::FontRole).value<QFont>().bold());
        // Numbers start at column 2, so column 6 holds the fifth number, 50. It was not drawn and
        // has no background until its row is selected.
        QVERIFY(!bet->index(0, 6).data(Qt::BackgroundRole).isValid());
        w->betList()->setSelected(0, true);
        QCOMPARE(bet->index(0, 6).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::darkGreen));
    }

    // The number can be chosen in the list although the contest has no data: one message names it,
    // and the date and drawn list are left empty.
    void missingContestIsReported()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        chooseContest(w, 4);
        QCOMPARE(f->dialogs.shown().size(), 1);
        QVERIFY(f->dialogs.shown()[0].text.contains("4"));
        QVERIFY(labelText(w, "sttDataConcurso").isEmpty());
        QVERIFY(listTexts(w, "lboxSorteados").isEmpty());
    }

    void typedDrawKeepsToFreePlaces()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        selectAvailable(w, {"01", "02", "03", "04", "05"});
        press(w, "btnDisponiveis2Sorteados");
        QCOMPARE(listTexts(w, "lboxSorteados").size(), 5);
        // Five of the six places are taken. Two numbers do not fit in the one left, so neither is
        // moved, and no message appears; a single number then fits.
        selectAvailable(w, {"10", "11"});
        press(w, "btnDisponiveis2Sorteados");
        QCOMPARE(listTexts(w, "lboxSorteados").size(), 5);
        selectAvailable(w, {"10"});
        press(w, "btnDisponiveis2Sorteados");
        QCOMPARE(listTexts(w, "lboxSorteados"), (QStringList{"01", "02", "03", "04", "05", "10"}));
        QVERIFY(f->dialogs.shown().isEmpty());
        press(w, "btnConferirMeuResultado");
        // The bet 01 to 06 meets the draw 01 to 05 and 10, which gives five hits.
        QCOMPARE(betPoints(f->engine(GameCode::MegaSena)), QList<int>{5});
        press(w, "btnLimparResultado");
        QCOMPARE(labelText(w, "sttQteSorteados"), QStringLiteral("0"));
    }

    void lotomaniaHundred()
    {
        CheckWorkbench *w = f->open(GameCode::Lotomania);
        chooseContest(w, 3);
        QVERIFY(listTexts(w, "lboxSorteados").contains("00"));
        QVERIFY(!stats(w).isEmpty());
        // The draw is 81 to 99 plus 00. 00 stands for 100, so it counts as even and falls in the
        // last range: ten odd, ten even, twenty in "De 81 a 00".
        QCOMPARE(stats(w).first(), QStringLiteral("Impares=10"));
        QCOMPARE(stats(w).at(1), QStringLiteral("Pares=10"));
        QCOMPARE(stats(w).last(), QStringLiteral("De 81 a 00=20"));
        auto *panel = control<QTableWidget>(w, "grdPainelPedras");
        // Number n sits at row (n - 1) / 10, column (n - 1) % 10, so 00, taken as 100, is the cell
        // at 9, 9.
        QCOMPARE(panel->item(9, 9)->background().color(), QColor(192, 192, 192));
        QCOMPARE(panel->item(9, 9)->foreground().color(), QColor(Qt::blue));
        // Zero hits comes right after the bet column, then the scores start from 20, with 1 in the
        // last column.
        QCOMPARE(headerTitles(w, "dbgPontos").mid(0, 3), (QStringList{"Aposta", "0 Ac", "20 Ac"}));
        QVERIFY(!headerTitles(w, "dbgPontos").isEmpty());
        QCOMPARE(headerTitles(w, "dbgPontos").last(), QStringLiteral("1 Ac"));
    }

    void quadrantBoxesHideNumbers()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        chooseContest(w, 1);   // 10 20 30 40 50 60
        control<QCheckBox>(w, "chkQuadrante2")->click();
        auto *panel = control<QTableWidget>(w, "grdPainelPedras");
        // Quadrant 2 is the right half of the first three rows. For example 16 is at row 1, column
        // 5 and is hidden, while 5 (left half) and 36 (fourth row) stay.
        for (int n : {6, 7, 8, 9, 10, 16, 20, 26, 30})
            QVERIFY2(w->panelCellText((n - 1) / 10, (n - 1) % 10).isEmpty(), qPrintable(QString::number(n)));
        for (int n : {1, 5, 11, 36, 40, 60})
            QCOMPARE(w->panelCellText((n - 1) / 10, (n - 1) % 10), QStringLiteral("%1").arg(n, 2, 10, QChar('0')));
        // Cell 0, 9 is 10, a drawn number in the hidden quadrant: its text goes but its drawn
        // colour stays.
        QCOMPARE(panel->item(0, 9)->background().color(), QColor(192, 192, 192));
        QCOMPARE(w->QuadrantOf(31), 3);
        QCOMPARE(w->QuadrantOf(60), 4);
    }

    void accumulationOverContests()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        // Each line wins one quina in a different contest: the first has 01 to 05 of contest 5,
        // the second 10 to 50 of contest 1. The other line scores too little for a prize each
        // time.
        receive(w, QStringLiteral("01 02 03 04 05 60\r\n10 20 30 40 50 11"));
        control<QCheckBox>(w, "chkAcumular")->setChecked(true);
        chooseContest(w, 5);
        const double quina = prize(e, 1, "ganho");
        // A gain of zero would make the doubled sums below hold without any accumulation.
        QVERIFY(quina > 0);
        chooseContest(w, 1);
        // Both contests pay the same quina, so the second check doubles the sum. No other tier
        // won, so TOTAL shows the same amount.
        QCOMPARE(prize(e, 1, "acumul"), 2 * quina);
        QCOMPARE(prize(e, 3, "acumul"), 2 * quina);
        press(w, "btnZerarAcumulado");
        QCOMPARE(prize(e, 1, "acumul"), 0.0);
        QCOMPARE(prize(e, 3, "acumul"), 0.0);
        // Zeroing clears the sums but not the tick, so the next check starts a new sum with a
        // single quina.
        chooseContest(w, 5);
        QCOMPARE(prize(e, 1, "acumul"), quina);
    }

    void simulatedDraw()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        w->btnConferirTesteClick();
        // Without bets there is nothing to test, and the only result is this message.
        QCOMPARE(f->dialogs.texts(), QStringList{"Abra um arquivo para fazer testes"});
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n05 06 07 08 09 10"));
        chooseContest(w, 5);
        // With 0 the simulated draw takes none of the bets' numbers, so both bets must score 0.
        // Contest 5 was chosen first so that its selection, date and numbers are there to be
        // cleared.
        control<QSpinBox>(w, "spinCondicaoTeste")->setValue(0);
        press(w, "btnConferirTeste");
        QCOMPARE(control<QComboBox>(w, "cboxConcursos")->currentIndex(), -1);
        QVERIFY(labelText(w, "sttDataConcurso").isEmpty());
        QVERIFY(listTexts(w, "lboxSorteados").isEmpty());
        QCOMPARE(betPoints(f->engine(GameCode::MegaSena)), (QList<int>{0, 0}));
        // The whole draw is taken from the bets' own numbers.
        control<QSpinBox>(w, "spinCondicaoTeste")->setValue(6);
        press(w, "btnConferirTeste");
        const QStringList drawn = listTexts(w, "lboxSorteados");
        QCOMPARE(drawn.size(), 6);
        // The label may show the numbers in another order than the list. They all have two digits,
        // so sorting them as text sorts them by value.
        QStringList shown = labelText(w, "sttSorteadosParaTestes").split(' ');
        shown.sort();
        QCOMPARE(shown, drawn);   // "Sorteados:" shows the test draw
        for (const QString &n : drawn)
            QVERIFY(labelText(w, "lblTodasPedrasMatriz").contains(n));
    }

    void poolAsOneBet()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n05 06 07 08 09 10"));
        // The pool holds each number once: 05 and 06 are in both lines, so twelve entries make ten
        // numbers.
        QCOMPARE(labelText(w, "lblTotalPedrasMatriz"), QStringLiteral("10 pedras"));
        chooseContest(w, 5);
        QCOMPARE(labelText(w, "lblAcertosMatriz"), QStringLiteral("6 acertos"));
        // Replaces the two bets with one line of the whole pool and checks it against the draw
        // already chosen; all six drawn numbers are within 01 to 10.
        press(w, "btnMatrizParaConferencia");
        QCOMPARE(w->betLines(), QStringList{"01 02 03 04 05 06 07 08 09 10"});
        QCOMPARE(betPoints(f->engine(GameCode::MegaSena)), QList<int>{6});
    }

    // The pool's hits in words: none, one, several.
    void poolHitsInWords()
    {
        const struct {
            const char *bets;
            int contest;
            const char *hits;
        } cases[] = {
            {"01 02 03 04 05 06", 1, "Nenhum acerto"},   // 10 20 30 40 50 60
            {"01 02 03 04 05 10", 1, "Um acerto"},
            {"01 02 03 04 05 10", 5, "5 acertos"},       // 01 02 03 04 05 07
        };
        for (const auto &c : cases) {
            CheckWorkbench *w = f->open(GameCode::MegaSena);
            receive(w, QString::fromLatin1(c.bets));
            chooseContest(w, c.contest);
            QCOMPARE(labelText(w, "lblAcertosMatriz"), QString::fromUtf8(c.hits));
        }
    }

    void duplaSenaSecondDraw()
    {
        CheckWorkbench *w = f->open(GameCode::DuplaSena);
        // The draw is picked before the contest, because choosing the contest is what reads the
        // numbers. The same contest is chosen again below for the other draw.
        control<QRadioButton>(w, "radioSorteio2")->setChecked(true);
        chooseContest(w, 2);
        QCOMPARE(listTexts(w, "lboxSorteados"), (QStringList{"07", "08", "09", "21", "22", "23"}));
        control<QRadioButton>(w, "radioSorteio1")->setChecked(true);
        chooseContest(w, 2);
        QCOMPARE(listTexts(w, "lboxSorteados"), (QStringList{"01", "02", "05", "10", "33", "40"}));
    }

    void openRechecksInternalListDoesNot()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        receive(w, QStringLiteral("40 41 42 43 44 45"));
        chooseContest(w, 5);
        const QString bets = f->file("bets.txt", "01 02 03 04 05 06\r\n");
        // The answer must be ready before the button is pressed, since the file dialog asks for it
        // during the click.
        f->dialogs.answerText(bets);
        press(w, "btnAbrirArqJogos");
        QVERIFY(f->dialogs.shown().size() > 0);
        QCOMPARE(f->dialogs.shown()[0].caption, QStringLiteral("Escolher arquivo com jogos"));
        // The opened line has 01 to 05 of contest 5. Five points without another choice of contest
        // show that opening a file checks again.
        QCOMPARE(betPoints(e), QList<int>{5});
        f->file("matrizlot.txt", "01 02 03 04 05 06\r\n");
        press(w, "SpeedButton1");
        // The line is the same one that scored 5 above, so 0 shows that this button loads the list
        // without checking it.
        QCOMPARE(betPoints(e), QList<int>{0});
    }

    // A contest saved while the checking program runs reaches the lists, the check
    // and the prize values at the next reset or received list, without a restart.
    void contestSavedAfterStartIsSeen()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QVERIFY(!comboTexts(w, "cboxConcursos").isEmpty());
        QCOMPARE(comboTexts(w, "cboxConcursos").first(), QStringLiteral("5"));
        // Added after the workbench filled its lists, so the 6 expected below can only come from
        // reading the contests again when the list is received.
        f->fixture.addContest(GameCode::MegaSena, 6, {1, 2, 3, 4, 5, 6}, {9000, 900, 90});
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n01 02 03 40 50 60"));
        QCOMPARE(comboTexts(w, "cboxConcursos").first(), QStringLiteral("6"));
        // This list runs the other way from cboxConcursos, so the newest contest is its last
        // entry.
        QVERIFY(!comboTexts(w, "cbxConcursoInicialAV").isEmpty());
        QCOMPARE(comboTexts(w, "cbxConcursoInicialAV").last(), QStringLiteral("6"));
        chooseContest(w, 6);
        QCOMPARE(betPoints(f->engine(GameCode::MegaSena)), (QList<int>{6, 3}));
        // The three values given to addContest follow the tiers, so row 0 pays the first one.
        QCOMPARE(prize(f->engine(GameCode::MegaSena), 0, "rateio"), 9000.0);

        // A workbench opened afresh (the main program's checking button) lists it too.
        f->fixture.addContest(GameCode::MegaSena, 7, {7, 8, 9, 10, 11, 12}, {0, 700, 70});
        CheckWorkbench *again = f->open(GameCode::MegaSena);
        QVERIFY(!comboTexts(again, "cboxConcursos").isEmpty());
        QCOMPARE(comboTexts(again, "cboxConcursos").first(), QStringLiteral("7"));
        // The reset fills the list again; seven entries show that it replaces the old ones instead
        // of adding to them.
        press(again, "btnLimparTudo");
        QCOMPARE(comboTexts(again, "cboxConcursos").size(), 7);   // 7 .. 1, once each
    }

    // "Limpar Tudo" empties the drawn list (both of its counts say so) and unticks "Acumular".
    void resetLeavesNoDrawnCount()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        chooseContest(w, 5);
        // The drawn count is shown by two labels, and both have to follow when the list is
        // emptied.
        auto *total = w->findChild<QLabel *>(QStringLiteral("lblNrPedrasSorteadas"));
        auto *count = w->findChild<QLabel *>(QStringLiteral("sttQteSorteados"));
        QCOMPARE(total->text(), QStringLiteral("6"));
        // Ticked only now, after the check, so that the reset has a tick to remove.
        control<QCheckBox>(w, "chkAcumular")->setChecked(true);
        press(w, "btnLimparTudo");
        QCOMPARE(total->text(), QStringLiteral("0"));
        QCOMPARE(count->text(), QStringLiteral("0"));
        QVERIFY(!control<QCheckBox>(w, "chkAcumular")->isChecked());
    }
};

// Makes a main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and must be known there.
QTEST_MAIN(WorkbenchSimpleCheckTest)
#include "tst_workbench_simple_check.moc"
