// The blocks tab: cutting the bet list into blocks, testing them, keeping or deleting
// bets of every block, widening bets from their block's numbers and handing back.
#include "BetListModel.h"
#include "LookCheck.h"
#include "MemoryTableModel.h"
#include "Random.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

// Drives the blocks tab of a real workbench window through its named controls, then compares the
// block list, the block unions, the prize and points tables and the dialogs shown with what is
// expected. Each test starts from a new fixture, so windows, engines and recorded dialogs do not
// pass from one to the next. The usual path is to receive a bet list, send it to the tab, set the
// block length and press the test button. That order matters, because the unions which widening
// and saving work from exist only after a test. Answers to dialogs have to be given before the
// press that opens them.
class BlocksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    // Ten bets, so blocks of three come out as 3, 3, 3 and 1, which gives the tests a partial last
    // block. The bets must stay distinct, since keepAndDelete() finds the block a bet came from by
    // looking up its text here.
    const QStringList bets{"01 02 03 04 05 06", "01 02 03 04 10 11", "01 02 03 10 11 12", "01 02 03 04 07 20",
                           "20 21 22 23 24 25", "01 02 03 04 30 31", "01 30 31 32 33 34", "01 02 30 31 32 33",
                           "01 02 03 30 31 32", "02 03 04 05 07 40"};

    // Leaves the bets cut into blocks but untested: there are no unions, draws or points until the
    // caller presses btnTestarPorMatriz.
    CheckWorkbench *sent(int perBlock)
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, bets.join("\r\n"));
        press(w, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(perBlock);
        return w;
    }
    // The press acts at once on every block, with c read as bets per block and not as a total.
    // When it is accepted with a count above zero the tab retests itself, so callers can read new
    // unions without pressing the test button.
    static void keepOrDelete(CheckWorkbench *w, const char *radio, int c)
    {
        control<QRadioButton>(w, radio)->setChecked(true);
        control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->setValue(c);
        press(w, "btnDeixarExcluirApostasMatrizes");
    }
    // Asks for k more numbers in each bet. They come from the unions of the last test, so a call
    // before any test is refused with a message.
    static void widen(CheckWorkbench *w, int k)
    {
        control<QSpinBox>(w, "spinAddPedrasApostaMatriz")->setValue(k);
        press(w, "btnAddPedrasApostaMatriz");
    }
    // The record holds file dialogs as well as messages, so this is the newest of either kind.
    // With nothing shown it gives an empty string, and a comparison then fails cleanly instead of
    // calling last() on an empty list.
    QString lastMessage() const { return f->dialogs.shown().isEmpty() ? QString() : f->dialogs.shown().last().text; }

private slots:
    // Qt Test calls this before each test and each data row. The fixed seed makes whatever is
    // taken from Random repeat from run to run, so a failure can be reproduced.
    void init()
    {
        f = std::make_unique<WorkbenchFixture>();
        Random::setSeed(12345);
    }
    // Also runs after a failed test, so the windows the fixture still owns are destroyed before
    // the next init().
    void cleanup() { f.reset(); }

    void sendAndTest()
    {
        CheckWorkbench *w = sent(3);
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        // Sending also brings the blocks tab to the front.
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabMatrizes"));
        QCOMPARE(w->blockLines(), bets);
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"10 apostas de", "6 dezenas cada"}));
        press(w, "btnTestarPorMatriz");
        // Ten bets in blocks of three round up to four blocks; the label gives the block length
        // that was set, not the length of the partial block.
        QVERIFY(labelText(w, "lblNumMatrizes").startsWith(QStringLiteral("4 matrizes / 3 apostas / ")));
        const QStringList unions = listTexts(w, "lboxMatrizes");
        QCOMPARE(unions.size(), 4);
        QCOMPARE(unions.last().split(' ').size(), 6);   // the last block holds one bet
        const QStringList tests = listTexts(w, "lboxTestesGerados");
        QCOMPARE(tests.size(), 4);
        // Each block has its own draw, and the text opens with the block's number counted from 1:
        // "1 - " to "4 - ".
        for (int i = 0; i < 4; ++i)
            QVERIFY(tests[i].startsWith(QString::number(i + 1) + QStringLiteral(" - ")));
        // The label's last figure is the size of the first block's union. Here the first three
        // bets cover 01 to 06 and 10 to 12, so it reads 9.
        QCOMPARE(labelText(w, "lblNumMatrizes"),
                 QStringLiteral("4 matrizes / 3 apostas / %1 dezenas").arg(unions.first().split(' ').size()));
    }

    // A long list in long blocks counts five digits in a column, and in blocks of one
    // bet numbers five-digit blocks: each reads whole, at the grid's top and its TOTAL row.
    void longListCountsReadWhole()
    {
        CheckWorkbench *w = f->open(GameCode::Lotofacil);
        receive(w, QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n").repeated(20000));
        press(w, "btnEnviarSimplesParaMatrizes");
        // Whether a text is cut short depends on the laid-out column widths, so the window gets a
        // fixed size and must be on screen before the grid is measured.
        w->resize(1366, 740);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *grid = control<QTableView>(w, "dbgPontosMatriz");
        QString faults;
        for (const int perBlock : {10000, 1}) {
            control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(perBlock);
            press(w, "btnTestarPorMatriz");
            // One row for each block and one for TOTAL: 3 rows for blocks of 10000, 20001 rows for
            // blocks of one.
            QCOMPARE(grid->model()->rowCount(), 20000 / perBlock + 1);
            // Faults are gathered over both block lengths and both ends of the grid, so one
            // failure reports them all.
            faults += LookCheck::elidedItemFault(grid);
            grid->scrollToBottom();
            // Lets the scrolled grid settle before it is measured again.
            QCoreApplication::processEvents();
            faults += LookCheck::elidedItemFault(grid);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void keepAndDelete()
    {
        CheckWorkbench *w = sent(3);
        press(w, "btnTestarPorMatriz");
        keepOrDelete(w, "radioDeixarApostasMatriz", 2);
        // The block length has to follow the cut. Were it still 3, the seven bets left would be
        // regrouped across the old block borders.
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 2);
        const QStringList left = w->blockLines();
        QCOMPARE(left.size(), 7);   // 2, 2, 2 and the lone last bet
        QCOMPARE(left.last(), bets.last());
        for (int b = 0; b < 3; ++b)   // each kept bet comes from its own block, in order
            for (int i = 0; i < 2; ++i) {
                // For example, with b = 1 both kept bets must have stood at positions 3 to 5 of
                // the original list.
                const int at = int(bets.indexOf(left[b * 2 + i]));
                QVERIFY(at >= b * 3 && at < b * 3 + 3);
            }
        // Seven bets in blocks of two are again four blocks, and the unions were rebuilt without a
        // press on the test button.
        QCOMPARE(listTexts(w, "lboxMatrizes").size(), 4);
        QVERIFY(labelText(w, "lblNumMatrizes").startsWith(QStringLiteral("4 matrizes / 2 apostas / ")));

        // Keeping more than a block holds deletes nothing; the blocks become that long
        // (P - (P - c) = c) and are retested: 7 bets in blocks of 5 and 2.
        keepOrDelete(w, "radioDeixarApostasMatriz", 5);
        QCOMPARE(w->blockLines(), left);
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 5);
        QCOMPARE(listTexts(w, "lboxMatrizes").size(), 2);
        QVERIFY(labelText(w, "lblNumMatrizes").startsWith(QStringLiteral("2 matrizes / 5 apostas / ")));
        // Goes back to blocks of 2, 2, 2 and 1 for the two deletions below.
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);

        // Deleting more than a block holds is refused.
        const qsizetype before = f->dialogs.shown().size();
        // The count is measured against the block length that is set: 4 is more than 2, so one
        // message appears and no bet goes.
        keepOrDelete(w, "radioExcluirApostasMatriz", 4);
        QCOMPARE(f->dialogs.shown().size(), before + 1);
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de apostas a excluir não pode ser maior que apostas por maatriz"));
        QCOMPARE(w->blockLines(), left);

        // Deleting a whole block: the spin stays at 1, the partial block stays.
        keepOrDelete(w, "radioExcluirApostasMatriz", 2);
        // Deleting 2 is allowed although the last block holds only one bet. The three full blocks
        // lose their six bets and the lone bet remains; the new length would be 2 - 2 = 0, but the
        // spin stops at 1.
        QCOMPARE(w->blockLines(), QStringList{bets.last()});
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 1);
    }

    // The action needs both a choice and a count. The first press has a count of 1 but no radio
    // button ticked, which relies on a new window starting with neither ticked; the second has the
    // choice but a count of 0.
    void nothingWithoutChoice()
    {
        CheckWorkbench *w = sent(3);
        control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->setValue(1);
        press(w, "btnDeixarExcluirApostasMatrizes");
        QCOMPARE(w->blockLines(), bets);
        keepOrDelete(w, "radioExcluirApostasMatriz", 0);
        QCOMPARE(w->blockLines(), bets);
    }

    void widening()
    {
        CheckWorkbench *w = sent(3);
        widen(w, 2);   // no union before a test
        QCOMPARE(lastMessage(), QStringLiteral("Teste as matrizes antes de adicionar pedras."));
        QCOMPARE(w->blockLines(), bets);

        press(w, "btnTestarPorMatriz");
        // A new test would make new draws, so finding the same texts afterwards shows that none
        // was run.
        const QStringList draws = listTexts(w, "lboxTestesGerados");
        widen(w, 0);   // nothing at all: not even a new test
        QCOMPARE(w->blockLines(), bets);
        QCOMPARE(listTexts(w, "lboxTestesGerados"), draws);
        // The lone last bet has no free number in its own block.
        widen(w, 1);
        // What a bet can take is its block's union less its own numbers. The bets of the first
        // block have 9 - 6 = 3 to spare, but the last block's union is its only bet, which leaves
        // 0. One block that falls short refuses the request for the whole list.
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."));
        QCOMPARE(w->blockLines(), bets);
    }

    void wideningAddsBlockNumbersLast()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // Two blocks of two bets, each with at least two numbers free in its block.
        const QStringList four{"01 02 03 04 05 06", "07 08 09 10 11 12", "20 21 22 23 24 25", "20 21 22 23 26 27"};
        receive(w, four.join("\r\n"));
        press(w, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);
        press(w, "btnTestarPorMatriz");
        const QStringList unions = listTexts(w, "lboxMatrizes");
        // The first union has 12 numbers, which leaves 6 free for each bet. The second has 8, from
        // 20 to 27, which leaves exactly 2, so this is the most the list can take.
        widen(w, 2);
        const QStringList wide = w->blockLines();
        QCOMPARE(wide.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QStringList n = wide[i].split(' ');
            QCOMPARE(n.size(), 8);
            // Eight different texts out of eight show that no number was added twice or was
            // already in the bet.
            QCOMPARE(QSet<QString>(n.begin(), n.end()).size(), 8);
            // Added numbers go after the bet and are not sorted in. The last bet must take 24 and
            // 25, and they have to stand behind its 26 and 27.
            QVERIFY(wide[i].startsWith(four[i] + ' '));
            // Bets 0 and 1 belong to block 0, bets 2 and 3 to block 1. The unions were read before
            // the widening, so they are the ones it drew from.
            const QStringList blockNumbers = unions[i / 2].split(' ');
            QVERIFY(blockNumbers.contains(n[6]) && blockNumbers.contains(n[7]));
        }
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"4 apostas de", "8 dezenas cada"}));
        // The second block could only add 24..27 it lacks.
        QCOMPARE(listTexts(w, "lboxMatrizes").size(), 2);
    }

    void handBack()
    {
        CheckWorkbench *w = sent(3);
        press(w, "btnTestarPorMatriz");
        // The last block's union is one bet of six; the others are larger.
        press(w, "btnEnviarMatrizesParaRezezizoverAimples");
        // Handing back the unions needs them all to be of one size. The first has 9 numbers and
        // the last has 6, so the request is refused and the simple list keeps its ten bets.
        QCOMPARE(lastMessage(),
                 QStringLiteral("Conferência não pode ser efetuada.\rHá divergência no nr. de dezenas entre matrizes."));
        QCOMPARE(w->betList()->count(), 10);

        keepOrDelete(w, "radioDeixarApostasMatriz", 1);
        // One bet from each of the blocks of 3, 3, 3 and 1.
        QCOMPARE(w->blockLines().size(), 4);
        // The block bets replace the list even with "Não apagar jogos" ticked.
        control<QCheckBox>(w, "chkNaoApagarJogos")->setChecked(true);
        // This button hands over the bets themselves, where the one above hands over the unions.
        press(w, "btnApostasMatzParaConfSimples");
        QCOMPARE(w->betLines(), w->blockLines());
        QCOMPARE(control<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
    }

    void wideningChecksEveryBlock()
    {
        // The first block has numbers to spare; the second's bets are alike, so none
        // of them can take one more number: nothing changes anywhere.
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        const QStringList four{"01 02 03 04 05 06", "01 02 03 04 05 07", "20 21 22 23 24 25", "20 21 22 23 24 25"};
        receive(w, four.join("\r\n"));
        press(w, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);
        press(w, "btnTestarPorMatriz");
        // The first union has 7 numbers, so each of its bets could take one. The second has 6, the
        // same as its bets, and leaves none. The first block's bets must therefore not be touched
        // before the second block has been checked.
        widen(w, 1);
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."));
        QCOMPARE(w->blockLines(), four);

        // Lotomania's "00" (100) held by both bets is no free number: four are free, not five.
        CheckWorkbench *lm = f->open(GameCode::Lotomania);
        const QStringList two{"01 02 03 04 00", "05 06 07 08 00"};
        receive(lm, two.join("\r\n"));
        press(lm, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(lm, "spinApostasPorMatriz")->setValue(2);
        press(lm, "btnTestarPorMatriz");
        // The refusal above had the same text, so the record is emptied to make sure that the
        // message checked next comes from this window.
        f->dialogs.clear();
        // The union holds nine numbers and each bet five, which leaves four. Asking for five is
        // the smallest request that must fail, and it would pass if the shared "00" were counted
        // as free.
        widen(lm, 5);
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."));
        QCOMPARE(lm->blockLines(), two);
    }

    // Opening a bet file for the simple check starts the blocks tab's counts afresh and
    // drops its test draws and points; the block list stays. Dupla Sena and Lotomania
    // also drop the unions, the others keep them.
    void openingABetFileResetsTheBlockCounts()
    {
        for (const auto &[game, unionsGo] : {std::pair{GameCode::MegaSena, false}, {GameCode::Lotomania, true}}) {
            CheckWorkbench *w = f->open(game);
            const QStringList two{"01 02 03 04 05", "06 07 08 09 10"};
            receive(w, two.join("\r\n"));
            press(w, "btnEnviarSimplesParaMatrizes");
            control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);
            press(w, "btnTestarPorMatriz");
            // These values differ from the ones expected after the file is opened, so the checks
            // below can tell a reset from a spin that was never moved.
            control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->setValue(1);
            control<QSpinBox>(w, "spinAddPedrasApostaMatriz")->setValue(2);
            // There must be points to drop, or the count of 0 below would prove nothing.
            QVERIFY(f->engine(game)->cdsPontosMatriz.recordCount() > 0);

            QVERIFY(w->LoadBetFile(f->file("other.txt", "11 12 13 14 15\r\n")));
            QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 1);
            QCOMPARE(control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->value(), 0);
            QCOMPARE(control<QSpinBox>(w, "spinAddPedrasApostaMatriz")->value(), 0);
            QVERIFY(listTexts(w, "lboxTestesGerados").isEmpty());
            QCOMPARE(f->engine(game)->cdsPontosMatriz.recordCount(), 0);
            QCOMPARE(listTexts(w, "lboxMatrizes").isEmpty(), unionsGo);
            QCOMPARE(w->blockLines(), two);
        }
    }

    // The engine outlives a closed workbench: the next one shows none of its blocks.
    void aNewWindowShowsNoBlocksOfTheLastOne()
    {
        CheckWorkbench *w = sent(1);   // a block of one bet and a whole draw of it pay
        control<QCheckBox>(w, "chkAcumular2")->setChecked(true);
        press(w, "btnTestarPorMatriz");
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        // The table belongs to the engine and not to the window, so this reference stays good
        // after the window is closed and deleted.
        const MemoryTable &prizes = e->cdsPremiacaoMatrizes;
        const int total = prizes.recordCount() - 1;
        // Makes sure there is an accumulated prize for the next window to clear.
        QVERIFY(prizes.rowAt(total).real(QStringLiteral("acumul")) > 0);
        // The fixture gives up its ownership first; otherwise it would delete the window a second
        // time. Only the pointer is emptied and its entry stays in the list, so the loop can go on
        // safely.
        for (auto &owned : f->windows)
            if (owned.get() == w)
                (void)owned.release();   // the closed workbench deletes itself
        w->close();
        // Runs the pending deletion now instead of waiting for the event loop. From here on w
        // points to a deleted window and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        CheckWorkbench *next = f->open(GameCode::MegaSena);
        QVERIFY(next->blockLines().isEmpty());
        QCOMPARE(control<QTableView>(next, "dbgMatrizes")->model()->rowCount(), 0);
        QCOMPARE(control<QTableView>(next, "dbgPontosMatriz")->model()->rowCount(), 0);
        // Goes up to and including total, so the TOTAL row is checked along with the prize tiers.
        for (int r = 0; r <= total; ++r) {
            QCOMPARE(prizes.rowAt(r).string(QStringLiteral("quant")), QStringLiteral("0"));
            QCOMPARE(prizes.rowAt(r).real(QStringLiteral("ganho")), 0.0);
            QCOMPARE(prizes.rowAt(r).real(QStringLiteral("acumul")), 0.0);
        }
    }

    void gridsAndPrizes()
    {
        CheckWorkbench *w = sent(3);
        QCOMPARE(headerTitles(w, "dbgMatrizes"), (QStringList{"Aposta", "D01", "D02", "D03", "D04", "D05", "D06"}));
        auto *grid = control<QTableView>(w, "dbgMatrizes");
        QCOMPARE(grid->model()->rowCount(), 10);
        QCOMPARE(grid->columnWidth(0), 40);
        QCOMPARE(grid->columnWidth(3), 28);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(control<QTableView>(w, "dbgPremiacaoMatrizes")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(headerTitles(w, "dbgPontosMatriz"),
                 (QStringList{"Matriz", "0 Ponto", "1 Ponto", "2 Pontos", "3 Pontos", "4 Pontos", "5 Pontos", "6 Pontos"}));

        // Every test adds its gains while "Acumular" is ticked; "Zerar Acumulado" zeroes them.
        control<QCheckBox>(w, "chkAcumular2")->setChecked(true);
        control<QSpinBox>(w, "spinCondicao2")->setValue(6);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        const MemoryTable &prizes = e->cdsPremiacaoMatrizes;
        const int total = prizes.recordCount() - 1;
        // Both lambdas read the TOTAL row again at each call, because every test rewrites it.
        auto accumulated = [&] { return prizes.rowAt(total).real(QStringLiteral("acumul")); };
        auto gain = [&] { return prizes.rowAt(total).real(QStringLiteral("ganho")); };
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            press(w, "btnTestarPorMatriz");
            sum += gain();
        }
        QVERIFY(sum > 0);   // blocks of one bet and a whole draw of its union pay the top tier
        QCOMPARE(accumulated(), sum);
        QCOMPARE(control<QTableView>(w, "dbgPontosMatriz")->model()->rowCount(), 5);   // four blocks and "Total"
        // The prize grid leaves "Quant." and "Rateio (CEF)" blank on TOTAL.
        QAbstractItemModel *shown = control<QTableView>(w, "dbgPremiacaoMatrizes")->model();
        QCOMPARE(shown->index(total, 1).data().toString(), QString());
        press(w, "btnZerarAcumulado2");
        QCOMPARE(accumulated(), 0.0);
        // Reloading the blocks clears their prizes and points.
        keepOrDelete(w, "radioDeixarApostasMatriz", 3);
        // Keeping 3 out of 3 deletes nothing but does retest, which fills the points again with
        // four blocks and the total. Without that, the clearing checked below would have nothing
        // to clear.
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 5);   // retested
        w->LoadBlockBets();
        QCOMPARE(gain(), 0.0);
        QCOMPARE(e->cdsPontosMatriz.recordCount(), 0);
    }

    void pointTitles_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("quina") << int(GameCode::Quina)
                               << QStringList{"Matriz", "0 Ponto", "1 Ponto", "2 Pontos", "3 Pontos", "4 Pontos", "5 Pontos"};
        // The order differs by game: Quina counts up from 0, Lotofácil counts down from 15 to 0,
        // and Lotomania puts 0 first and then counts down from 20 to 1.
        QStringList lf{"Matriz"};
        for (int k = 15; k >= 0; --k)
            lf << QStringLiteral("%1 AC").arg(k);
        QTest::newRow("lotofacil") << int(GameCode::Lotofacil) << lf;
        QStringList lm{"Matriz", "0 AC"};
        for (int k = 20; k >= 1; --k)
            lm << QStringLiteral("%1 AC").arg(k);
        QTest::newRow("lotomania") << int(GameCode::Lotomania) << lm;
    }
    // The window is opened without any bets, so the titles must come from the game alone.
    void pointTitles()
    {
        QFETCH(int, game);
        QFETCH(QStringList, titles);
        QCOMPARE(headerTitles(f->open(GameCode(game)), "dbgPontosMatriz"), titles);
    }

    void tabOnlyByItsButton_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("bet");
        QTest::newRow("dupla sena") << int(GameCode::DuplaSena) << QStringLiteral("01 02 03 04 05 06");
        QTest::newRow("quina") << int(GameCode::Quina) << QStringLiteral("01 02 03 04 05");
    }
    void tabOnlyByItsButton()
    {
        QFETCH(int, game);
        QFETCH(QString, bet);
        CheckWorkbench *w = f->open(GameCode(game));
        receive(w, bet);
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        QWidget *blocks = control<QWidget>(w, "tabMatrizes");
        // A hidden tab keeps its place in the tab widget, so its index can be looked up before the
        // tab has been shown.
        const int at = tabs->indexOf(blocks);
        QVERIFY(!tabs->isTabVisible(at));   // no header to click
        press(w, "btnEnviarSimplesParaMatrizes");
        QCOMPARE(tabs->currentWidget(), blocks);
        QCOMPARE(w->blockLines(), QStringList{bet});
        // Moving to another tab must hide the header again, or the blocks tab could be reached
        // without its button.
        tabs->setCurrentIndex(1);   // another tab leaves it
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(!tabs->isTabVisible(at));
        press(w, "btnEnviarSimplesParaMatrizes");
        press(w, "btnApostasMatzParaConfSimples");   // so do its own buttons
        QCOMPARE(tabs->currentIndex(), 0);

        // The other games show the tab's header.
        CheckWorkbench *ms = f->open(GameCode::MegaSena);
        auto *msTabs = control<QTabWidget>(ms, "PageControl1");
        QVERIFY(msTabs->isTabVisible(msTabs->indexOf(control<QWidget>(ms, "tabMatrizes"))));
    }

    // Rows that end in a message expect the list as it was before the file was opened; the others
    // expect it replaced.
    void openFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");   // the block list afterwards
        QTest::addColumn<QString>("message");      // "" when none
        const QStringList before{"40 41 42 43 44 45"};
        const QString a = "01 02 03 04 05 06", b = "07 08 09 10 11 12";
        // Encoded with the program's own routine, so the row checks that reading undoes writing.
        // Its name ends in capitals, which shows that the case of the extension does not matter.
        const QByteArray scrambled
            = (TCriptografia::EncodeLine(a) + "\r\n" + TCriptografia::EncodeLine(b) + "\r\n").toLatin1();
        // Blank lines are skipped, and a line may end in LF alone.
        QTest::newRow("plain, blank lines") << "a.txt" << QByteArray("\r\n01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12\n")
                                            << QStringList{a, b} << QString();
        QTest::newRow("scrambled") << "a.DAT" << scrambled << QStringList{a, b} << QString();
        // A file with nothing but blank lines is no error: it empties the list.
        QTest::newRow("empty file") << "e.txt" << QByteArray("\r\n\r\n") << QStringList() << QString();
        // One bad line refuses the whole file. The good first line is not loaded, and the message
        // counts lines from 1.
        QTest::newRow("no bet") << "n.txt" << QByteArray("01 02 03 04 05 06\r\n01 02 xx\r\n") << before
                                << QStringLiteral("A linha 2 do arquivo");
        QTest::newRow("bad pairs") << "h.dat" << QByteArray("ZZQQ\r\n") << before
                                   << QStringLiteral("O arquivo não é um arquivo criptografado de apostas");
    }
    void openFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // This bet is in none of the files, so a replaced list can be told from one that was kept.
        w->LoadBlockBets({"40 41 42 43 44 45"});
        f->dialogs.clear();
        f->dialogs.answerText(f->file(name, bytes));
        press(w, "btnAbrirJogosMatrizes");
        QCOMPARE(w->blockLines(), lines);
        if (message.isEmpty()) {
            QCOMPARE(f->dialogs.shown().size(), 1);   // the open dialog only
            QVERIFY(!listTexts(w, "lboxNumApostasMatrizes").isEmpty());
            QCOMPARE(listTexts(w, "lboxNumApostasMatrizes").first(), QStringLiteral("%1 apostas de").arg(lines.size()));
        } else {
            QVERIFY(lastMessage().startsWith(message));
        }
        // Cancelled: nothing changes.
        f->dialogs.answerText(QString(), false);
        // The false marks the dialog as cancelled, so the list must stay as the first opening left
        // it.
        press(w, "btnAbrirJogosMatrizes");
        QCOMPARE(w->blockLines(), lines);
    }

    void saving()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        f->dialogs.clear();
        // Bets and unions are saved by separate buttons, and each has its own message when there
        // is nothing to save.
        press(w, "btnSalvarApostaaMatrizes");
        QCOMPARE(lastMessage(), QStringLiteral("Nenhuma aposta para salvar em arquivo"));
        press(w, "btnSalvarListaMatrizes");
        QCOMPARE(lastMessage(), QStringLiteral("Nenhuma matriz para salvar em arquivo"));

        w->LoadBlockBets({"01 02 03 04 05 06", "01 02 03 04 05 07"});
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);
        press(w, "btnTestarPorMatriz");
        const QString dir = f->fixture.folder().path();
        f->dialogs.clear();
        f->dialogs.answerText(dir + "/blocos");   // no extension: a text file
        press(w, "btnSalvarApostaaMatrizes");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().first().caption, QStringLiteral("Salvando Apostas"));
        QCOMPARE(f->fixture.folder().readFile("blocos.txt"), QByteArray("01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n"));
        f->dialogs.answerText(dir + "/uniao.txt");
        press(w, "btnSalvarListaMatrizes");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().caption, QStringLiteral("Salvando Matrizes"));
        // The two bets share 01 to 05, so their union is a single line of seven numbers.
        QCOMPARE(f->fixture.folder().readFile("uniao.txt"), QByteArray("01 02 03 04 05 06 07\r\n"));

        // An existing file: "No" leaves it, "Yes" replaces it.
        f->dialogs.answerText(dir + "/uniao.txt");
        // Two answers are needed here: the file name first, then the reply to the question about
        // replacing the file.
        f->dialogs.answer(Dialogs::No);
        press(w, "btnSalvarApostaaMatrizes");
        QCOMPARE(lastMessage(), QStringLiteral("O arquivo: ") + dir + QStringLiteral("/uniao.txt já existe. Deseja sobrepor ?"));
        QCOMPARE(f->fixture.folder().readFile("uniao.txt"), QByteArray("01 02 03 04 05 06 07\r\n"));
        f->dialogs.answerText(dir + "/uniao.txt");
        f->dialogs.answer(Dialogs::Yes);
        press(w, "btnSalvarApostaaMatrizes");
        QCOMPARE(f->fixture.folder().readFile("uniao.txt"), QByteArray("01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n"));

        // A scrambled name reads back as the bets.
        f->dialogs.answerText(dir + "/blocos.dat");
        press(w, "btnSalvarApostaaMatrizes");
        QCOMPARE(fileLines(f->fixture.folder().readFile("blocos.dat"), true, GameCode::MegaSena), w->blockLines());

        // A place that cannot be written: the error names the file.
        f->dialogs.answerText(dir + "/blocos.txt/dentro.txt");
        // blocos.txt is a plain file, so no file can be created beneath it as if it were a folder.
        // The failed save must also leave its contents as they were.
        press(w, "btnSalvarListaMatrizes");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().kind, Dialogs::Kind::Error);
        QVERIFY(lastMessage().contains(QStringLiteral("dentro.txt")));
        QCOMPARE(f->fixture.folder().readFile("blocos.txt"), QByteArray("01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n"));
    }

    void emptyList()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        press(w, "btnEnviarSimplesParaMatrizes");
        // With no bet to measure, the numbers per bet are shown as 0 as well.
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"0 apostas de", "0 dezenas cada"}));
        press(w, "btnTestarPorMatriz");
        QVERIFY(listTexts(w, "lboxMatrizes").isEmpty());
        const MemoryTable &t = f->engine(GameCode::MegaSena)->cdsApostasMatrizes;
        // The table may be unopened or open without rows; either counts as empty, and the rows are
        // counted only when it is open.
        QVERIFY(!t.isOpen() || t.recordCount() == 0);
        press(w, "btnApostasMatzParaConfSimples");
        QVERIFY(w->betList()->isEmpty());
    }
};

// Supplies main(), which creates the application and runs the private slots as tests. The moc file
// is included below because a Q_OBJECT class declared in a .cpp file needs its generated code in
// the same unit.
QTEST_MAIN(BlocksTest)
#include "tst_blocks.moc"
