// The workbench's advanced tab: the refusals in their order, range and manual checks,
// the pad, the summary per prize tier with its number formats, both "Limpar" and the
// warning memo.
#include "WorkbenchFixture.h"
#include "DeliveredLook.h"
#include "LookCheck.h"
#include <QTableView>
#include <QTabWidget>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

// Drives the advanced tab through its buttons, pad and combos, then compares what the engine's
// cdsPontosAV table and the summary labels hold. Each test builds its own WorkbenchFixture, so
// database, engines, windows and scripted dialogs start fresh and no state passes between tests.
// The usual path is to receive bets, choose the contests, press a check button, and read the
// per-contest rows, the closing TOTAL row and the prize captions. Contests a test adds itself must
// be stored before its window is opened.
class AdvancedCheckTest : public QObject {
    Q_OBJECT

    static void choose(QWidget *w, const char *combo, int contest)
    {
        // A contest missing from the combo gives findText -1, which clears the selection; the
        // check below then fails. That failure leaves only this helper, so the calling test still
        // runs on to its next line.
        auto *c = control<QComboBox>(w, combo);
        c->setCurrentIndex(c->findText(QString::number(contest)));
        QVERIFY(c->currentIndex() >= 0);
    }
    // One row of the points table as text, in field order: the contest or "TOTAL " first, then the
    // counts per number of hits. Rows are counted from 0, and the TOTAL row is the last one.
    static QStringList avRow(GameCheckEngine *e, int pos)
    {
        QStringList out;
        const MemoryTable &t = e->cdsPontosAV;
        for (int f = 0; f < t.fieldCount(); ++f)
            out << t.rowAt(pos).string(f);
        return out;
    }
    // The tier names of the summary, top tier first.
    static QStringList tierNames(QWidget *w)
    {
        // The tier captions are recognised by having no object name, unlike the value labels such
        // as sttPremiados4. For Dupla Sena six unnamed labels are found, and mid(1, 4) leaves the
        // four tiers.
        QStringList out;
        for (QLabel *l : control<QWidget>(w, "pnlPremiadosAV")->findChildren<QLabel *>())
            if (l->objectName().isEmpty())
                out << l->text();
        return out.mid(1, out.size() - 2);   // without the column title and "Total de Prêmios:"
    }
    static QString text(QWidget *w, const QString &name)
    {
        auto *l = w->findChild<QLabel *>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }

private slots:
    // Walks one Mega-Sena window through every stop before a check, in the order in which the
    // workbench tests its conditions. Later steps rely on the combos and pad left by earlier ones.
    void refusalsInOrder()
    {
        WorkbenchFixture f;
        CheckWorkbench *w = f.open(GameCode::MegaSena);
        // No bets: the load question first, "No" stops, for either check.
        for (const char *button : {"btnConferirAV", "btnConferirManualAV"}) {
            // Emptied for each button, so that texts() below holds this press's question and
            // nothing from the press before.
            f.dialogs.clear();
            f.dialogs.answer(Dialogs::No);
            press(w, button);
            QCOMPARE(f.dialogs.texts(),
                     QStringList{QStringLiteral("Você não carregou os jogos a serem conferidos.\rDeseja carregar agora ?")});
        }
        // Yes, then a cancelled file dialog stops too.
        f.dialogs.clear();
        f.dialogs.answer(Dialogs::Yes);
        f.dialogs.answerText(QString(), false);
        press(w, "btnConferirAV");
        // Two dialogs were shown, the load question and the file dialog; no refusal follows the
        // cancel, and the points table stays empty.
        QCOMPARE(f.dialogs.shown().size(), 2);
        QCOMPARE(f.engine(GameCode::MegaSena)->cdsPontosAV.recordCount(), 0);

        // Yes and a file: the bets are loaded and the check goes on with them.
        choose(w, "cbxConcursoInicialAV", 1);
        choose(w, "cbxConcursoFinalAV", 5);
        f.dialogs.clear();
        f.dialogs.answer(Dialogs::Yes);
        f.dialogs.answerText(f.file("bets.txt", "01 02 03 04 05 06\r\n"));
        press(w, "btnConferirAV");
        QCOMPARE(w->betLines(), QStringList{"01 02 03 04 05 06"});
        QCOMPARE(f.engine(GameCode::MegaSena)->cdsPontosAV.recordCount(), 4);   // contests 1, 2, 5 and TOTAL
        // The bet 01 to 06 meets contest 5, drawn 01 02 03 04 05 07, in five numbers, which gives
        // the single five-hit prize of the range.
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("01"));
        // Clears the range and the result rows. The cases below need both: they expect the refusal
        // for a missing first contest and a record count of 0.
        press(w, "btnLimparAV");

        receive(w, QStringLiteral("01 02 03 04 05 06\r\n"));
        // The cases build on each other, as each setUp cures the refusal before it and nothing is
        // undone. The pad's 7 satisfies the first, so the contest is asked for next; likewise
        // first contest 2 stays selected until last contest 1 makes the range run backwards.
        const struct {
            bool manual;
            std::function<void()> setUp;
            QString refusal;
        } cases[] = {
            {true, [] {}, QStringLiteral("Você não informou as pedras para conferência manual")},
            {true, [&] { w->btnPedraAVClick(w->padButton(7)); }, QStringLiteral("Você não informou o nr. concurso para conferir")},
            {false, [] {}, QStringLiteral("Você não informou o concurso inicial")},
            {false, [&] { choose(w, "cbxConcursoInicialAV", 2); }, QStringLiteral("Você não informou o concurso final")},
            {false, [&] { choose(w, "cbxConcursoFinalAV", 1); }, QStringLiteral("Concurso inicial não pode ser maior que o final")},
        };
        for (const auto &c : cases) {
            c.setUp();
            f.dialogs.clear();
            w->AdvancedCheck(c.manual);
            QCOMPARE(f.dialogs.texts(), QStringList{c.refusal});
            QVERIFY(!f.dialogs.shown().isEmpty());
            QCOMPARE(f.dialogs.shown().first().caption, Dialogs::texts().captionFor(Dialogs::DlgType::Warning));
            QCOMPARE(f.engine(GameCode::MegaSena)->cdsPontosAV.recordCount(), 0);
        }
        // A manual check of a contest that is not stored checks nothing.
        f.dialogs.clear();
        // Number 7 is still chosen on the pad from the cases above, so the only thing left to stop
        // this check is the contest. The combo does offer 4, though the fixture stores just 1, 2
        // and 5 up to there.
        choose(w, "cbxConcursoManualAV", 4);
        w->AdvancedCheck(true);
        QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("O concurso 4 não foi encontrado no banco de dados")});
        QCOMPARE(f.engine(GameCode::MegaSena)->cdsPontosAV.recordCount(), 0);
    }

    void megaSenaOneContestRangeAndManualCheck()
    {
        WorkbenchFixture f;
        // The three prizes are for six, five and four hits, in that order, which is why sttRateio4
        // shows 100,00 further down.
        f.fixture.addContest(GameCode::MegaSena, 100, {1, 2, 3, 4, 5, 6}, {10000, 1000, 100});
        CheckWorkbench *w = f.open(GameCode::MegaSena);   // opening reads the new latest contest
        QStringList bets;
        for (int i = 0; i < 10; ++i)
            bets << QStringLiteral("01 02 %1 %2 %3 %4").arg(10 + i).arg(20 + i).arg(30 + i).arg(40 + i);
        // Bets 0 to 8 share only 01 and 02 with the draw, since their other numbers start at 10:
        // two hits each. This last one is replaced to hit 01 02 03 04, so the row reads nine bets
        // under 2 points and one under 4.
        bets[9] = QStringLiteral("01 02 03 04 50 51");
        receive(w, bets.join(QStringLiteral("\r\n")));
        choose(w, "cbxConcursoInicialAV", 100);
        choose(w, "cbxConcursoFinalAV", 100);
        press(w, "btnConferirAV");
        GameCheckEngine *e = f.engine(GameCode::MegaSena);
        QCOMPARE(e->cdsPontosAV.recordCount(), 2);
        QCOMPARE(avRow(e, 0), (QStringList{"100", "0", "0", "9", "0", "1", "0", "0"}));
        // With a single contest in the range the totals equal its row; only the first field
        // differs, so it is left out here.
        QCOMPARE(avRow(e, 1).mid(1), avRow(e, 0).mid(1));
        QVERIFY(!avRow(e, 1).isEmpty());
        QCOMPARE(avRow(e, 1).first(), QStringLiteral("TOTAL "));
        QCOMPARE(text(w, "sttPremiados4"), QStringLiteral("01"));
        QCOMPARE(text(w, "sttPremiados6"), QStringLiteral("00"));
        QCOMPARE(text(w, "sttRateio4"), QStringLiteral("R$ 100,00"));
        QCOMPARE(text(w, "sttGanhosTotais"), QStringLiteral("R$ 100,00"));
        QCOMPARE(headerTitles(w, "dbgPontosAV"),
                 (QStringList{"Concurso", "0 Ponto", "1 Ponto", "2 Pontos", "3 Pontos", "4 Pontos", "5 Pontos", "6 Pontos"}));

        // Manual: eight numbers against contest 5 (01 02 03 04 05 07) hit five.
        for (int n : {1, 2, 3, 4, 5, 9, 10, 11})
            w->btnPedraAVClick(w->padButton(n));
        QCOMPARE(text(w, "lblTotalDezenasAV"), QStringLiteral("8"));
        QCOMPARE(text(w, "sttResultadoManualAV"), QStringLiteral("01 02 03 04 05 09 10 11"));
        QVERIFY(!w->padButton(1)->isChecked());   // chosen: raised
        QVERIFY(w->padButton(6)->isChecked());    // not chosen: down
        // The manual choice is checked as one bet of eight numbers, not split into six-number
        // bets, and the ten loaded bets are not counted. That is why the row holds a single 1,
        // under 5 points.
        choose(w, "cbxConcursoManualAV", 5);
        press(w, "btnConferirManualAV");
        QCOMPARE(e->cdsPontosAV.recordCount(), 2);
        QCOMPARE(avRow(e, 0), (QStringList{"5", "0", "0", "0", "0", "0", "1", "0"}));
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("01"));
    }

    // Pressing a pad number twice must bring it back to unchosen. The count label is the
    // exception: it starts as "Escolhidas:" and ends as "0", not as its first caption.
    void chooseAndUnchoose()
    {
        WorkbenchFixture f;
        CheckWorkbench *w = f.open(GameCode::Lotomania);
        QCOMPARE(text(w, "lblTotalDezenasAV"), QStringLiteral("Escolhidas:"));
        QPushButton *b = w->padButton(100);
        // Lotomania's hundredth number is handled as 100 but shown as "00", so it sorts after 07
        // and counts as even for its colour.
        QCOMPARE(b->text(), QStringLiteral("00"));
        w->btnPedraAVClick(b);
        w->btnPedraAVClick(w->padButton(7));
        QCOMPARE(text(w, "sttResultadoManualAV"), QStringLiteral("07 00"));   // "00" last
        QCOMPARE(Look::stateText(b), QColor(Qt::blue));                      // 100 is even
        QCOMPARE(Look::stateText(w->padButton(7)), QColor(Qt::red));
        w->btnPedraAVClick(b);
        w->btnPedraAVClick(w->padButton(7));
        QCOMPARE(text(w, "lblTotalDezenasAV"), QStringLiteral("0"));
        QCOMPARE(text(w, "sttResultadoManualAV"), QString());
        QCOMPARE(Look::stateText(b), QColor(Qt::gray));
    }

    void duplaSenaTernoAndLotomaniaNoHits()
    {
        WorkbenchFixture f;
        CheckWorkbench *ds = f.open(GameCode::DuplaSena);
        // Against contest 2's first draw one bet makes three hits and the other four, so the total
        // is 1,50 + 6,00 = 7,50.
        receive(ds, QStringLiteral("01 02 05 11 12 13\r\n01 02 40 33 20 21\r\n"));
        choose(ds, "cbxConcursoInicialAV", 2);
        choose(ds, "cbxConcursoFinalAV", 2);
        press(ds, "btnConferirAV");
        QCOMPARE(text(ds, "sttPremiados3"), QStringLiteral("01"));
        QCOMPARE(text(ds, "sttPremiados4"), QStringLiteral("01"));
        QCOMPARE(text(ds, "sttRateio3"), QStringLiteral("R$ 1,50"));
        QCOMPARE(text(ds, "sttRateio4"), QStringLiteral("R$ 6,00"));
        QCOMPARE(text(ds, "sttGanhosTotais"), QStringLiteral("R$ 7,50"));
        QCOMPARE(tierNames(ds), (QStringList{"Sena", "Quina", "Quadra", "Terno"}));
        // The second draw (07 08 09 21 22 23) is checked and paid with its own values.
        receive(ds, QStringLiteral("07 08 09 21 01 02\r\n07 08 09 40 41 42\r\n"));
        // The draw must be switched before the press, as the check reads it then. The first bet
        // now hits 07 08 09 21 and the second 07 08 09: 4,50 + 2,50 = 7,00.
        control<QRadioButton>(ds, "radioSorteio2")->setChecked(true);
        press(ds, "btnConferirAV");
        QCOMPARE(text(ds, "sttPremiados4"), QStringLiteral("01"));
        QCOMPARE(text(ds, "sttPremiados3"), QStringLiteral("01"));
        QCOMPARE(text(ds, "sttRateio4"), QStringLiteral("R$ 4,50"));
        QCOMPARE(text(ds, "sttRateio3"), QStringLiteral("R$ 2,50"));
        QCOMPARE(text(ds, "sttGanhosTotais"), QStringLiteral("R$ 7,00"));

        CheckWorkbench *lm = f.open(GameCode::Lotomania);
        // None of these numbers was drawn in contests 2 and 3, and in Lotomania no hits at all
        // wins a prize, so the one bet wins twice.
        receive(lm, QStringLiteral("01 02 03 04 05\r\n"));
        choose(lm, "cbxConcursoInicialAV", 2);
        choose(lm, "cbxConcursoFinalAV", 3);
        press(lm, "btnConferirAV");
        QCOMPARE(text(lm, "sttPremiados0"), QStringLiteral("2"));
        QCOMPARE(text(lm, "sttRateio0"), QStringLiteral("R$ 140.000,00"));
        QCOMPARE(text(lm, "sttGanhosTotais"), QStringLiteral("R$ 140.000,00"));
        QCOMPARE(tierNames(lm), (QStringList{"20", "19", "18", "17", "16", "15", "0"}));
        // The no-hit column comes right after the contest because it is a prize tier; the others
        // run down from 20 points to 1.
        QCOMPARE(headerTitles(lm, "dbgPontosAV").mid(0, 4), (QStringList{"Concurso", "0 Ponto", "20 Pontos", "19 Pontos"}));
        QVERIFY(!headerTitles(lm, "dbgPontosAV").isEmpty());
        QCOMPARE(headerTitles(lm, "dbgPontosAV").last(), QStringLiteral("1 Ponto"));
    }

    // Money in thousands, and the two count formats.
    void numberFormats()
    {
        WorkbenchFixture f;
        f.fixture.addContest(GameCode::Quina, 3, {1, 2, 3, 4, 5}, {1234.56, 70, 9, 1});
        GameCheckEngine *qn = f.engine(GameCode::Quina);
        // The fixture's constructor had already run this once, before contest 3 was added; it is
        // run again so that the engine starts from a database that has it.
        QVERIFY(qn->DataModuleCreate());
        CheckWorkbench *w = f.open(GameCode::Quina);
        receive(w, QStringLiteral("01 02 03 04 05\r\n"));
        choose(w, "cbxConcursoInicialAV", 3);
        choose(w, "cbxConcursoFinalAV", 3);
        press(w, "btnConferirAV");
        QCOMPARE(text(w, "sttRateio5"), QStringLiteral("R$ 1.234,56"));
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("01"));
        // A bet counts in its highest tier only: five hits add nothing to the two-hit tier. The
        // same holds below, where fifteen hits leave sttPremiados11 at 0.
        QCOMPARE(text(w, "sttPremiados2"), QStringLiteral("00"));

        CheckWorkbench *lf = f.open(GameCode::Lotofacil);
        QStringList bets(1234, QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
        receive(lf, bets.join(QStringLiteral("\r\n")));
        choose(lf, "cbxConcursoInicialAV", 10);
        choose(lf, "cbxConcursoFinalAV", 10);
        press(lf, "btnConferirAV");
        QCOMPARE(text(lf, "sttPremiados15"), QStringLiteral("1.234"));
        QCOMPARE(text(lf, "sttPremiados11"), QStringLiteral("0"));
        // 1,234 winning bets at 500.000,00 each make 617.000.000,00. The count here is grouped in
        // thousands and its zero is a plain "0", where Quina pads to two digits.
        QCOMPARE(text(lf, "sttRateio15"), QStringLiteral("R$ 617.000.000,00"));
    }

    // The two buttons share the result table but not the inputs: the first clears the range and
    // keeps the manual choice, the second clears the manual choice. Both leave the table without
    // rows.
    void bothClearButtons()
    {
        WorkbenchFixture f;
        CheckWorkbench *w = f.open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n"));
        choose(w, "cbxConcursoInicialAV", 1);
        choose(w, "cbxConcursoFinalAV", 5);
        press(w, "btnConferirAV");
        w->btnPedraAVClick(w->padButton(3));
        choose(w, "cbxConcursoManualAV", 5);
        GameCheckEngine *e = f.engine(GameCode::MegaSena);
        QCOMPARE(e->cdsPontosAV.recordCount(), 4);
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("01"));

        press(w, "btnLimparAV");
        QCOMPARE(control<QComboBox>(w, "cbxConcursoInicialAV")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(w, "cbxConcursoFinalAV")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(w, "cbxConcursoManualAV")->currentText(), QStringLiteral("5"));
        QCOMPARE(text(w, "sttResultadoManualAV"), QStringLiteral("03"));
        QCOMPARE(e->cdsPontosAV.recordCount(), 0);
        // A cleared summary differs from a checked one without winners: "0" instead of "00", and
        // amounts without "R$".
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("0"));
        QCOMPARE(text(w, "sttRateio5"), QStringLiteral("0,00"));
        QCOMPARE(text(w, "sttGanhosTotais"), QStringLiteral("0,00"));

        // Works without choosing anything again, which shows that number 3 and contest 5 survived
        // the first clear. The two rows are contest 5 and TOTAL.
        press(w, "btnConferirManualAV");
        QCOMPARE(e->cdsPontosAV.recordCount(), 2);
        press(w, "btnLimparManualAvancada");
        QCOMPARE(text(w, "sttResultadoManualAV"), QString());
        QCOMPARE(text(w, "lblTotalDezenasAV"), QStringLiteral("0"));
        QVERIFY(w->padButton(3)->isChecked());
        QCOMPARE(control<QComboBox>(w, "cbxConcursoManualAV")->currentIndex(), -1);
        QCOMPARE(e->cdsPontosAV.recordCount(), 0);
    }

    void memoAndStateThroughReset()
    {
        WorkbenchFixture f;
        CheckWorkbench *w = f.open(GameCode::Quina);
        auto *memo = control<QPlainTextEdit>(w, "Memo2");
        // isHidden() is used because the window is never shown here; isVisible() would be false
        // for the memo in either state.
        QVERIFY(memo->isHidden());
        QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Estes resultados são apenas ", "uma ", "amostra do que pode ter ", "ocorrido",
                              "verifique nas casas lotericas ", "ou no ", "site oficial para confirmar ", "valores.",
                              "de possíveis ganhos"}));
        control<QCheckBox>(w, "chkAlertaAV")->click();
        QVERIFY(!memo->isHidden());
        control<QCheckBox>(w, "chkAlertaAV")->click();
        QVERIFY(memo->isHidden());

        // The tab keeps its state when the workbench resets.
        receive(w, QStringLiteral("01 02 03 04 05\r\n"));
        choose(w, "cbxConcursoInicialAV", 1);
        choose(w, "cbxConcursoFinalAV", 2);
        press(w, "btnConferirAV");
        w->btnPedraAVClick(w->padButton(80));
        w->ResetWorkbench();
        QCOMPARE(control<QComboBox>(w, "cbxConcursoInicialAV")->currentText(), QStringLiteral("1"));
        QCOMPARE(text(w, "sttResultadoManualAV"), QStringLiteral("80"));
        // Contests 1 and 2 and the TOTAL row are still there after the reset, along with the
        // combos, the pad choice and the summary.
        QCOMPARE(f.engine(GameCode::Quina)->cdsPontosAV.recordCount(), 3);
        QCOMPARE(text(w, "sttPremiados5"), QStringLiteral("01"));
    }

    // A long list over a long range: the TOTAL row sums every contest's counts, nine
    // digits here, and the per-contest rows five; each reads whole in its column.
    void longRangeCountsReadWhole()
    {
        WorkbenchFixture f;
        const QList<int> draw{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        // Fills contests 11 to 2009 with the same draw; 2010 is added apart because it carries the
        // prizes used for the whole range.
        f.fixture.addContests(GameCode::Lotofacil, 11, QList<QList<int>>(1999, draw));
        f.fixture.addContest(GameCode::Lotofacil, 2010, draw, {2000000, 1500, 25, 10, 5});   // the latest prizes value all
        CheckWorkbench *w = f.open(GameCode::Lotofacil);
        const int count = 60000;
        receive(w, QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n").repeated(count));
        choose(w, "cbxConcursoInicialAV", 1);
        choose(w, "cbxConcursoFinalAV", 2010);
        press(w, "btnConferirAV");
        GameCheckEngine *e = f.engine(GameCode::Lotofacil);
        const int rows = e->cdsPontosAV.recordCount();
        QCOMPARE(rows, 2003);   // the fixture's contests 9 and 10, the new ones and TOTAL
        const QStringList total = avRow(e, rows - 1);
        QCOMPARE(total.first(), QStringLiteral("TOTAL "));
        // Of the 2002 contests, all but contest 9 drew exactly 1 to 15, so 60,000 bets win 2001
        // times: 120,060,000. The table holds bare digits, while the summary label groups them.
        QVERIFY(total.contains(QString::number(qint64(count) * 2001)));
        QCOMPARE(text(w, "sttPremiados15"), QStringLiteral("120.060.000"));
        // 120,060,000 prizes at the latest contest's 2.000.000,00 each.
        QCOMPARE(text(w, "sttGanhosTotais"), QStringLiteral("R$ 240.120.000.000.000,00"));
        // The tab has to be in front and the window exposed at a fixed size before the look
        // checks, since widths and elided text depend on the real layout.
        control<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        w->resize(1366, 740);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *grid = control<QTableView>(w, "dbgPontosAV");
        QString faults = LookCheck::elidedItemFault(grid);
        // The grid is examined at the top and again at the end, where the TOTAL row with the
        // widest counts stands; processing events lets the scroll take effect first.
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        faults += LookCheck::elidedItemFault(grid);
        for (QLabel *l : control<QWidget>(w, "pnlPremiadosAV")->findChildren<QLabel *>())
            if (const QString fault = LookCheck::captionFault(l); !fault.isEmpty())
                faults += QStringLiteral("%1 \"%2\": %3; ").arg(l->objectName(), l->text(), fault);
        // Faults are gathered from the grid and every summary label before this point, so one
        // failing run reports them all.
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(AdvancedCheckTest)
#include "tst_advanced_check.moc"
