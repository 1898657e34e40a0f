// The line page "Combinar e Concatenar Linhas" of the Mega-Sena composite combiner:
// combining, runs, cleaning, keep/drop patterns, transposing, moves, sends, files, the
// line-combiner program and window, and the builds and buttons that feed the page.
#include "CompositeTestSupport.h"
#include "BetListView.h"
#include "CompositeLinePage.h"
#include "LinePageLines.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Services.h"
#include "TFDavuzideRiroro2.h"
#include "TFTrevanorcomposto_msena.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

namespace {

// The view points into the temporary made by toLatin1(), which lives only until the end of the
// statement, so nothing but append() may use it. Characters outside Latin-1 would be lost, which
// is why test lines should keep to plain digits, spaces and tabs.
CompactLines compact(const QStringList &l)
{
    CompactLines out;
    for (const QString &s : l)
        out.append(QByteArrayView(s.toLatin1()));
    return out;
}

// The reverse of compact(), for results that are not in a list box. Blank lines come out as empty
// strings, so a comparison still notices them.
QStringList texts(const CompactLines &l)
{
    QStringList out;
    for (qsizetype i = 0; i < l.count(); ++i)
        out << QString::fromLatin1(l.line(i));
    return out;
}

} // namespace

// Each test opens a combiner and works on its line page, mostly by loading the left and right
// lists with setLines(), pressing a button by name and comparing both lists and the count labels.
// Process starts, sends and dialogs are recorded instead of carried out, and the tests read those
// records. Files are real ones in the program folder, so cleanup() has to remove them between
// tests.
class MegaSenaLinePageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    // Not owned: init() hands the recorder to Services and keeps this pointer for reading. Use it
    // only between init() and cleanup(), which replaces the installed starter.
    Services::RecordingProcessStarter *starter = nullptr;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }
    static CompositeLinePage *page(TFTrevanorcomposto_msena *w) { return w->linePage; }
    // The file that the page's read and write buttons share. cleanup() deletes it, because the
    // missing-file check needs a folder without it.
    static QString exchange() { return ProgramFolder::file(QStringLiteral("jogoscombinar.txt")); }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static QString label(TFTrevanorcomposto_msena *w, const char *name)
    {
        return w->names().control<QLabel>(QLatin1String(name))->text();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // A new recorder for each test makes starts begin at zero. The raw pointer has to be taken
    // before the move, which leaves s null.
    void init()
    {
        auto s = std::make_unique<Services::RecordingProcessStarter>();
        starter = s.get();
        Services::install(std::move(s));
    }
    // The windows go first and the records are cleared after settle(), so that whatever closing
    // them adds to the dialogs or sends is dropped too and the next test starts from empty lists.
    void cleanup()
    {
        // LiveLineCombiner() gives null when no such window is open, the usual case, since few
        // tests open one.
        if (TFDavuzideRiroro2 *c = LiveLineCombiner())
            delete c;
        CloseAllToolWindows();
        GroupsFixture::settle();
        f->dialogs->clear();
        f->sender->sent.clear();
        Services::install(std::unique_ptr<Services::ProcessStarter>());
        QFile::remove(exchange());
        QFile::remove(ProgramFolder::file(QStringLiteral("davuzideriroro2.exe")));
        QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    }

    void placedAndSwitchedOff()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        QVERIFY(w->Tabconcatenar->isAncestorOf(p));
        QVERIFY(w->TabSheet16->isAncestorOf(w->linePage2));
        for (const char *name : {"GroupBox10", "panelbotoes", "GroupBox6", "SpeedButton62", "SpeedButton63",
                                 "btnmontarjogos14", "btnmontarjogos15"})
            QVERIFY2(w->names().widget(QLatin1String(name))->isHidden(), name);
        // The page widget is still in PageControl1 and indexOf() finds it; only its tab is hidden.
        // Later tests can therefore use the page without showing the tab first.
        QVERIFY(!w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->Tabconcatenar)));
        QVERIFY(w->TabJogos->isAncestorOf(w->names().widget(QStringLiteral("SpeedButton52"))));
        // The number of lines to join starts at 2 and has no practical upper limit, so it can
        // exceed the lines in the list. The row "combine k above the lines" covers that case.
        QCOMPARE(p->spinnumlinhas->maxValue(), INT_MAX);
        QCOMPARE(p->spinnumlinhas->minValue(), 2);
        QCOMPARE(p->spinRetirar->maxValue(), 9999);
        QVERIFY(p->radioNaoDividirNaoSelecionar->isChecked());
        QVERIFY(p->radioSelecionarPedras->isHidden());
        // Ticking the switches shows the tab and the groups again.
        w->CheckBox23->setChecked(true);
        w->CheckBox2->setChecked(true);
        QVERIFY(!w->names().widget(QStringLiteral("GroupBox10"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("SpeedButton62"))->isHidden());
    }

    // The page's own edge cases, one table.
    void edgeCases_data()
    {
        // op selects the branch in edgeCases() and value goes into the spin that branch uses; 0
        // stands in rows whose branch reads no value. An "x" in rightLines is a marker that shows
        // whether the right list was replaced. An empty count skips the label check.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("leftLines");
        QTest::addColumn<QStringList>("rightLines");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("expectedLeft");
        QTest::addColumn<QStringList>("expectedRight");
        QTest::addColumn<QString>("count");
        const QStringList four{"01 02", "02 03", "04", "05 01"};
        // Pairs of 4 lines give 4 * 3 / 2 = 6 results, in the order 1+2, 1+3, 1+4, 2+3, 2+4, 3+4.
        // A number already present is not repeated: "01 02" with "05 01" gives "01 02 05". Numbers
        // stay in order of appearance and are not sorted, so "02 03" with "05 01" gives "02 03 05
        // 01".
        QTest::newRow("combine 4 by 2") << "combine" << four << QStringList{"x"} << 2 << four
                                        << QStringList{"01 02 03", "01 02 04", "01 02 05", "02 03 04", "02 03 05 01",
                                                       "04 05 01"}
                                        << "6 combinações";
        // No 5 lines can be chosen from 4, but the right list is still emptied of its "x" and the
        // label still says 0.
        QTest::newRow("combine k above the lines") << "combine" << four << QStringList{"x"} << 5 << four
                                                   << QStringList{} << "0 combinações";
        QTest::newRow("combine empty") << "combine" << QStringList{} << QStringList{} << 2 << QStringList{}
                                       << QStringList{} << "0 combinações";
        QTest::newRow("concatenate too few") << "concat" << QStringList{"01"} << QStringList{"x"} << 2
                                             << QStringList{"01"} << QStringList{} << "0 concatenações";
        // The value is a lower bound: the line of 5 goes, while those of 6 and 7 stay. The label
        // counts what remains, not what was removed.
        QTest::newRow("remove short lines 6")
            << "retirar" << QStringList{} << QStringList{"01 02 03 04 05 06", "01 02 03 04 05", "01 02 03 04 05 06 07"}
            << 6 << QStringList{} << QStringList{"01 02 03 04 05 06", "01 02 03 04 05 06 07"}
            << "2 Combinações que Restaram";
        // Result n collects number n of each line. The second line has no third number, so it is
        // skipped there without padding and the last result is just "03".
        QTest::newRow("line to column") << "column" << QStringList{"01 02 03", "04 05"} << QStringList{"x"} << 0
                                        << QStringList{"01 02 03", "04 05"} << QStringList{"01 04", "02 05", "03"}
                                        << "3 concatenações";
        // Runs of spaces, tabs and leading blanks all separate numbers, and each number keeps its
        // spelling: "1" does not become "01". The first line reads as 1, 13, 5 and the second as
        // 07, 2.
        QTest::newRow("line to column, other spacing, one-digit numbers")
            << "column" << QStringList{" 1  13 5", "07\t2"} << QStringList{} << 0 << QStringList{" 1  13 5", "07\t2"}
            << QStringList{"1 07", "13 2", "5"} << "3 concatenações";
        // For box 6 the target is the left list: its "09" is replaced by the right list's lines,
        // and the right list keeps them.
        QTest::newRow("box 6 stays on the page") << "box6" << QStringList{"09"} << QStringList{"01 02", "03"} << 0
                                                 << QStringList{"01 02", "03"} << QStringList{"01 02", "03"} << "";
        QTest::newRow("reverse one") << "reverse" << QStringList{"01 02"} << QStringList{} << 0
                                     << QStringList{"01 02"} << QStringList{} << "";
        QTest::newRow("reverse none") << "reverse" << QStringList{} << QStringList{} << 0 << QStringList{}
                                      << QStringList{} << "";
        QTest::newRow("reverse two") << "reverse" << QStringList{"1", "2"} << QStringList{} << 0
                                     << QStringList{"2", "1"} << QStringList{} << "";
        // An odd count has a middle line that must stay where it is; the rows with none, one and
        // two lines cover the ends of the swap.
        QTest::newRow("reverse three") << "reverse" << QStringList{"1", "2", "3"} << QStringList{} << 0
                                       << QStringList{"3", "2", "1"} << QStringList{} << "";
        // Repeats are judged within a line, not across lines. The first occurrence stays in its
        // place and nothing is sorted: "13 05 05 1" becomes "13 05 1".
        QTest::newRow("repeats on the right") << "repeats" << QStringList{} << QStringList{"13 05 05 1", "02 02"} << 0
                                              << QStringList{} << QStringList{"13 05 1", "02"} << "";
    }

    void edgeCases()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, leftLines);
        QFETCH(QStringList, rightLines);
        QFETCH(int, value);
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->left().setLines(compact(leftLines));
        p->right().setLines(compact(rightLines));
        // Remembered before the operation, so that the check at the end shows that none of these
        // operations switches the page, sending to box 6 included.
        QWidget *shown = w->PageControl1->currentWidget();
        if (op == "combine") {
            p->spinnumlinhas->setValue(value);
            p->SpeedButton42Click();
        } else if (op == "concat") {
            p->spinnumlinhas->setValue(value);
            p->btnconcatenarClick();
        } else if (op == "retirar") {
            p->spinRetirar->setValue(value);
            w->names().press(QStringLiteral("btnRetirar"));
        } else if (op == "column") {
            w->names().press(QStringLiteral("btn_Linha_coluna"));
        } else if (op == "box6") {
            // cx counts from 0, so cx[5] is the tick of box 6, just as cx[2] is that of box 3
            // further down.
            p->cx[5]->setChecked(true);
            w->names().press(QStringLiteral("SpeedButton61"));
        } else if (op == "reverse") {
            w->names().press(QStringLiteral("SpeedButton122"));
        } else if (op == "repeats") {
            w->names().press(QStringLiteral("SpeedButton44"));
        }
        // QTEST compares with the named column of the current row, so the two expected lists need
        // no QFETCH.
        QTEST(lines(p->left()), "expectedLeft");
        QTEST(lines(p->right()), "expectedRight");
        QFETCH(QString, count);
        if (!count.isEmpty())
            QCOMPARE(p->lblConta->text(), count);
        QCOMPARE(w->PageControl1->currentWidget(), shown);
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    void runsAndColumnsKeepTheRightList()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->left().setLines(compact({"01", "02", "03", "04", "05", "06"}));
        p->right().setLines(compact({"99"}));
        p->spinIniciar->setValue(1);
        p->spinLinhasPorGrupo->setValue(3);
        p->spinnumlinhas->setValue(2);
        p->btnconcatenarClick();
        // With groups of 3, the lines split into 01 02 03 and 04 05 06. Joining 2 lines takes the
        // same position from each group: 1 with 4, 2 with 5, 3 with 6.
        QCOMPARE(lines(p->right()), (QStringList{"01 04", "02 05", "03 06"}));
        QCOMPARE(p->lblConta->text(), QStringLiteral("3 concatenações"));
        // Kept: appended; a start past the list adds nothing.
        p->concatenar9->setChecked(true);
        // Starting at the third line leaves a single pair, 3 with 6, so one line is appended to
        // the three already there.
        p->spinIniciar->setValue(3);
        p->btnconcatenarClick();
        QCOMPARE(lines(p->right()), (QStringList{"01 04", "02 05", "03 06", "03 06"}));
        p->spinIniciar->setValue(7);
        p->btnconcatenarClick();
        // The six lines have no seventh to start from. The label shows the whole right list, 3 + 1
        // = 4, and not the number made by this press.
        QCOMPARE(p->lblConta->text(), QStringLiteral("4 concatenações"));
        // Huge spins give nothing and no failure.
        p->spinLinhasPorGrupo->setValue(INT_MAX);
        // Both spins now hold INT_MAX, and their sum does not fit in an int. Code that works out
        // line positions from them has to avoid adding them as ints.
        p->spinIniciar->setValue(INT_MAX);
        p->btnconcatenarClick();
        QCOMPARE(p->right().count(), 4);
        // Line to column appends while kept.
        p->left().setLines(compact({"01 02", "03 04"}));
        p->btn_Linha_colunaClick();
        // Two lines of two numbers give two columns, "01 03" and "02 04", so the count goes from 4
        // to 6.
        QCOMPARE(p->right().count(), 6);
        // "Combinar linhas" replaces the right list whatever its keep box says.
        p->spinnumlinhas->setValue(2);
        p->SpeedButton42Click();
        // concatenar9 is still ticked from above, yet the six earlier lines are gone. Two lines
        // taken 2 at a time give a single combination.
        QCOMPARE(lines(p->right()), QStringList{"01 02 03 04"});
    }

    // Each pair keeps k lines and then deletes x, the four pairs follow one another, and the cycle
    // starts again until the list ends. times limits how often the cycle runs, with 0 for no
    // limit.
    void keepAndDeletePatterns_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QList<int>>("pairs");   // k1 x1 … k4 x4
        QTest::addColumn<int>("times");
        QTest::addColumn<QStringList>("kept");
        const QList<int> none{0, 0, 0, 0, 0, 0, 0, 0};
        // Keep 01 02, delete 03, keep 04 05, delete 06, keep 07 08, delete 09, and 10 is left over
        // as kept.
        QTest::newRow("2 1 on ten") << 10 << QList<int>{2, 1, 0, 0, 0, 0, 0, 0} << 0
                                    << QStringList{"01", "02", "04", "05", "07", "08", "10"};
        QTest::newRow("2 1 once") << 10 << QList<int>{2, 1, 0, 0, 0, 0, 0, 0} << 1 << QStringList{"01", "02", "04", "05", "06", "07", "08", "09", "10"};
        // The zero pairs are passed over. First cycle: keep 01, delete 02, keep 03 04, delete 05
        // 06. Second cycle: keep 07, delete 08, and the list ends.
        QTest::newRow("two pairs") << 8 << QList<int>{1, 1, 0, 0, 2, 2, 0, 0} << 0
                                   << QStringList{"01", "03", "04", "07"};
        // A cycle of zeros uses up no lines, so a loop that waits only for the end of the list
        // would never finish. Unlimited runs need a separate stop for this case.
        QTest::newRow("all 0 0, unlimited: ends, nothing deleted") << 4 << none << 0
                                                                   << QStringList{"01", "02", "03", "04"};
        QTest::newRow("negatives read as 0: ends") << 4 << QList<int>{-3, -1, 0, 0, 0, 0, 0, 0} << -5
                                                   << QStringList{"01", "02", "03", "04"};
        // The keep count of -3 acts as 0 while the delete count of 1 still works, so every cycle
        // removes a line until none of the 4 is left.
        QTest::newRow("negative keep, positive delete") << 4 << QList<int>{-3, 1, 0, 0, 0, 0, 0, 0} << 0
                                                        << QStringList{};
        // Only three lines follow the kept one, so deleting 100 has to stop at the end of the
        // list.
        QTest::newRow("delete past the end") << 4 << QList<int>{1, 100, 0, 0, 0, 0, 0, 0} << 0 << QStringList{"01"};
        // Keeping INT_MAX lines covers the whole list, so no deletion begins. Adding the keep and
        // delete counts as ints would overflow.
        QTest::newRow("largest counts") << 4 << QList<int>{INT_MAX, INT_MAX, 0, 0, 0, 0, 0, 0} << INT_MAX
                                        << QStringList{"01", "02", "03", "04"};
        QTest::newRow("empty list") << 0 << QList<int>{1, 1, 0, 0, 0, 0, 0, 0} << 0 << QStringList{};
    }

    void keepAndDeletePatterns()
    {
        QFETCH(int, lineCount);
        QFETCH(QList<int>, pairs);
        QFETCH(int, times);
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->left().setLines(compact(numbered(lineCount)));
        // pairs is flat, keep before delete, so pair i sits at 2 * i and 2 * i + 1. Each row must
        // give all eight values, because the loop reads every one of them.
        for (int i = 0; i < 4; ++i) {
            p->spinDeixarLinha[size_t(i)]->setValue(pairs[2 * i]);
            p->spinExclLinha[size_t(i)]->setValue(pairs[2 * i + 1]);
        }
        p->spinDeixarExclLinhasVezes->setValue(times);
        w->names().press(QStringLiteral("btnEscluirProximas"));
        QFETCH(QStringList, kept);
        QCOMPARE(lines(p->left()), kept);
        // This button writes a plain "N linhas" for any N, 0 included, unlike the "jogos" texts
        // that LineListCountText() makes for the same label.
        QCOMPARE(label(w, "lbnumjogos14"), QStringLiteral("%1 linhas").arg(kept.size()));
    }

    void blankLinesGoWithThePattern()
    {
        // The pattern keeps 1 and deletes 0, so it removes nothing by itself. The empty line and
        // the line of spaces still go.
        QCOMPARE(texts(Groups::KeepAndDelete(compact({"01", "", "  ", "02"}), {{1, 0, 0, 0}, {0, 0, 0, 0}, 0})),
                 (QStringList{"01", "02"}));
        QCOMPARE(Groups::LineListCountText(CompactLines()), QStringLiteral("Nenhum jogo"));
        // The trailing space does not count as a fourth number. The text for a single line ends
        // with a full stop, and the one for several lines has none.
        QCOMPARE(Groups::LineListCountText(compact({"01 02 03 "})), QStringLiteral("Um jogo com 3 números."));
        QCOMPARE(Groups::LineListCountText(compact({"01 02", "03"})), QStringLiteral("2 jogos com 2 números"));
    }

    void markDeleteAndMoves()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->left().setLines(compact({"05", "01", "04", "03", "02"}));
        // The fixed seed makes the random choice repeatable. The checks still compare only how
        // many lines are marked, not which ones.
        Random::setSeed(7);
        p->SpinEdit24->setValue(2);
        w->names().press(QStringLiteral("spb_marcarlinhas"));
        QCOMPARE(p->left().selectedCount(), 2);
        QCOMPARE(label(w, "Label66"), QStringLiteral("2 linha(s) selecionada(s)"));
        // Marked before stay; more than remain marks all.
        p->SpinEdit24->setValue(100);
        p->spb_marcarlinhasClick();
        // Two lines were already marked, so only three can be added however large the spin is: 2 +
        // 3 = 5.
        QCOMPARE(label(w, "Label66"), QStringLiteral("5 linha(s) selecionada(s)"));
        p->left().clearSelection();
        p->SpinEdit24->setValue(-4);
        p->spb_marcarlinhasClick();
        QCOMPARE(p->left().selectedCount(), 0);

        // Selected lines to the right, sorted once; the right's "04" takes the left's
        // unmarked "04" too. Later lines not kept in order.
        p->left().setSelected(0, true);
        // Indexes 0 and 3 of 05, 01, 04, 03, 02 are "05" and "03". "04" stays unmarked on purpose,
        // for the check on the left list below.
        p->left().setSelected(3, true);
        p->right().setLines(compact({"04"}));
        w->names().press(QStringLiteral("SpeedButton131"));
        QCOMPARE(lines(p->right()), (QStringList{"03", "04", "05"}));
        QCOMPARE(lines(p->left()), (QStringList{"01", "02"}));
        p->right().add(QStringLiteral("00"));
        QCOMPARE(p->right().text(3), QStringLiteral("00"));

        // "Excluir marcados": the marked lines go, the first line current.
        p->left().add(QStringLiteral("04"));
        // The left list is now 01, 02, 04, so index 2 marks the "04" just added.
        p->left().setSelected(2, true);
        w->names().press(QStringLiteral("spbExcluiJogosMarcados"));
        QCOMPARE(lines(p->left()), (QStringList{"01", "02"}));
        QCOMPARE(p->left().itemIndex(), 0);
        p->left().clear();
        p->spbExcluiJogosMarcadosClick();   // empty: nothing

        // Box 2 to the left list, sorted once; box 2 ends empty. An empty box 2 still sorts it.
        p->left().setLines(compact({"09", "03"}));
        w->box(2).clear();
        w->names().press(QStringLiteral("SpeedButton54"));
        QCOMPARE(lines(p->left()), (QStringList{"03", "09"}));
        p->left().setLines(compact({"09"}));
        fill(w->box(2), {"07 08", "01 02"});
        w->names().press(QStringLiteral("SpeedButton54"));
        QCOMPARE(lines(p->left()), (QStringList{"01 02", "07 08", "09"}));
        QVERIFY(w->box(2).isEmpty());

        // "Enviar para  caixas em jogo": none ticked does nothing; box 3 replaced, Jogos shown.
        p->right().setLines(compact({"11", "12"}));
        fill(w->box(3), {"99"});
        // Start from another page, as otherwise the later switch to TabJogos could not be seen.
        w->PageControl1->setCurrentWidget(w->TabConfigs);
        p->SpeedButton61Click();
        QCOMPARE(lines(w->box(3)), QStringList{"99"});
        p->cx[2]->setChecked(true);
        p->SpeedButton61Click();
        QCOMPARE(lines(w->box(3)), (QStringList{"11", "12"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        // "Caixa 5", the last box it sends to.
        p->cx[4]->setChecked(true);
        // cx[2] is still ticked, so this press has both boxes 3 and 5 selected; the check looks at
        // box 5.
        p->SpeedButton61Click();
        QCOMPARE(lines(w->box(5)), (QStringList{"11", "12"}));
    }

    void sendsStartTheCheckerEachPress()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->right().setLines(compact({"01 02 03 04 05 06"}));
        p->left().setLines(compact({"07 08", "09 10"}));
        w->names().press(QStringLiteral("SpeedButton45"));
        w->names().press(QStringLiteral("SpeedButton90"));
        QCOMPARE(starter->starts.size(), 2);
        QCOMPARE(f->sender->sent.size(), 2);
        QCOMPARE(f->sender->sent[0].gameCode, quint32(4));
        // Each line ends in CR LF, the last one included. SpeedButton45 sends the right list and
        // SpeedButton90 the left one.
        QCOMPARE(f->sender->sent[0].text, QByteArray("01 02 03 04 05 06\r\n"));
        QCOMPARE(f->sender->sent[1].text, QByteArray("07 08\r\n09 10\r\n"));
        // An empty list: the checker still started, then the empty-list message.
        p->right().clear();
        p->SpeedButton45Click();
        // The third start without a third send shows the order: the checker is started before the
        // list is found empty.
        QCOMPARE(starter->starts.size(), 3);
        QCOMPARE(f->sender->sent.size(), 2);
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        // Clearing leaves the labels.
        p->lblConta->setText(QStringLiteral("x"));
        w->names().press(QStringLiteral("SpeedButton48"));
        QVERIFY(p->left().isEmpty());
        QCOMPARE(p->lblConta->text(), QStringLiteral("x"));
    }

    void exchangeFileAndFiles()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->left().setLines(compact({"01 02", "03"}));
        p->right().setLines(compact({"04 05 06"}));
        // Missing file: the error box, list kept.
        w->names().press(QStringLiteral("SpeedButton87"));
        // This relies on the exchange file being absent, so it has to come before the presses
        // below that write it.
        QCOMPARE(f->dialogs->shown().size(), 1);
        QVERIFY(f->dialogs->shown()[0].text.contains(QStringLiteral("jogoscombinar.txt")));
        QCOMPARE(lines(p->left()), (QStringList{"01 02", "03"}));
        // Left out, read back; the twin buttons do the same.
        w->names().press(QStringLiteral("SpeedButton88"));
        QCOMPARE(readAll(exchange()), QByteArray("01 02\r\n03\r\n"));
        w->names().press(QStringLiteral("SpeedButton154"));
        // The right list overwrites what the left list wrote to the same file, which is why
        // SpeedButton155 then brings "04 05 06" into the left list.
        QCOMPARE(readAll(exchange()), QByteArray("04 05 06\r\n"));
        w->names().press(QStringLiteral("SpeedButton155"));
        QCOMPARE(lines(p->left()), QStringList{"04 05 06"});
        // An empty file, a binary one: read as they are.
        QFile::remove(exchange());
        {
            // The inner block destroys the QFile, which flushes and closes it before the button
            // reads the same path.
            QFile file(exchange());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The length of 9 is given explicitly because the data holds a NUL byte, where a plain
            // string write would stop. The bytes are a, b, NUL, 1, space, c, d, CR, LF.
            file.write(QByteArray("ab\0\x01 cd\r\n", 9));
        }
        p->SpeedButton87Click();
        QCOMPARE(p->left().count(), 1);

        // "Abrir Jogos do Arquivo": the left list replaced and counted; cancel changes nothing.
        const QString other = ProgramFolder::file(QStringLiteral("mine.apo"));
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("01 02 03\r\n04 05 06\r\n");
        }
        // The answer has to be in place before the press that opens the dialog. A false second
        // argument, as used below, plays the user cancelling.
        f->dialogs->answerText(other);
        w->names().press(QStringLiteral("Button1"));
        QCOMPARE(lines(p->left()), (QStringList{"01 02 03", "04 05 06"}));
        QCOMPARE(label(w, "lbnumjogos14"), QStringLiteral("2 jogos com 3 números"));
        f->dialogs->answerText(QString(), false);
        p->Button1Click();
        QCOMPARE(p->left().count(), 2);
        // Saves: a bare name gets ".txt", an existing file is replaced unasked.
        f->dialogs->answerText(ProgramFolder::file(QStringLiteral("saida")));
        w->names().press(QStringLiteral("SpeedButton53"));
        QCOMPARE(readAll(ProgramFolder::file(QStringLiteral("saida.txt"))), QByteArray("01 02 03\r\n04 05 06\r\n"));
        f->dialogs->answerText(ProgramFolder::file(QStringLiteral("saida.txt")));
        w->names().press(QStringLiteral("SpeedButton49"));
        // The right list has kept its line since the start of the test, because the reads above
        // went to the left list. The shorter content also shows that nothing of the earlier save
        // remains in the file.
        QCOMPARE(readAll(ProgramFolder::file(QStringLiteral("saida.txt"))), QByteArray("04 05 06\r\n"));
        // An unwritable target: the error box, nothing changed.
        f->dialogs->clear();
        f->dialogs->answerText(ProgramFolder::file(QStringLiteral("no/such/folder/x.txt")));
        p->SpeedButton49Click();
        QCOMPARE(f->dialogs->shown().size(), 2);   // the save dialog, then the error box
        QCOMPARE(f->dialogs->shown().first().caption, QString());   // the standard title
        f->dialogs->clear();
        f->dialogs->answerText(QString(), false);
        p->Button1Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::OpenFile);
        QCOMPARE(f->dialogs->shown().first().caption, QString());
        // The internal file into the left list.
        {
            QFile file(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A lone CR and a lone LF each end a line here. The file is opened without
            // QIODevice::Text, so these bytes reach the disk unchanged.
            file.write("10 20\r30 40\n");
        }
        w->names().press(QStringLiteral("SpeedButton86"));
        QCOMPARE(lines(p->left()), (QStringList{"10 20", "30 40"}));
        // cleanup() removes only the exchange file, the program and matrizlot.txt, so the files
        // named in this test are removed here.
        QFile::remove(other);
        QFile::remove(ProgramFolder::file(QStringLiteral("saida.txt")));
    }

    void lineCombinerProgramAndWindow()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        // Missing program: the message, nothing started.
        w->names().press(QStringLiteral("SpeedButton85"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"O programa davuzideriroro2.exe não foi encontrado na pasta do programa."});
        QVERIFY(starter->starts.isEmpty());
        {
            QFile file(ProgramFolder::file(QStringLiteral("davuzideriroro2.exe")));
            // An empty file is enough, since the button needs it only to exist and the recorder
            // notes the start without running anything.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        w->names().press(QStringLiteral("SpeedButton156"));
        QCOMPARE(starter->starts.size(), 1);
        QCOMPARE(starter->starts[0].path, ProgramFolder::file(QStringLiteral("davuzideriroro2.exe")));
        QVERIFY(QFileInfo(starter->starts[0].path).isAbsolute());
        QVERIFY(starter->starts[0].arguments.isEmpty());

        // The line-combiner window: refused on an empty list, else opened and appended to.
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton82"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Você tem que gerar algum ou alguns jogos para abrir o concatenar"});
        QVERIFY(!LiveLineCombiner());
        p->left().setLines(compact({"01 02", "03 04"}));
        p->SpeedButton82Click();
        TFDavuzideRiroro2 *c = LiveLineCombiner();
        QVERIFY(c);
        QCOMPARE(c->pos(), QPoint(0, 0));
        // Moved and minimised so that the next press has something to undo: the window must come
        // back restored and at 0, 0.
        c->move(40, 40);
        c->showMinimized();
        p->left().setLines(compact({"05"}));
        p->SpeedButton82Click();
        QCOMPARE(LiveLineCombiner(), c);
        QVERIFY(!c->isMinimized());
        QCOMPARE(c->pos(), QPoint(0, 0));
        // The left list held only "05" at the second press, so the first two lines come from the
        // earlier one: the window adds to its source and does not replace it.
        QCOMPARE(lines(c->source()), (QStringList{"01 02", "03 04", "05"}));
        // Its controls do not clash with the page's (ListBox2 on both).
        QCOMPARE(w->names().widget(QStringLiteral("ListBox2")), static_cast<QWidget *>(p->ListBox2));
        // Freed with the combiner.
        QPointer<TFDavuzideRiroro2> guard = c;
        CloseAllToolWindows();
        GroupsFixture::settle();
        QVERIFY(!guard);
    }

    void buildsAndFeeds()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        // Two groups of 2 use up the 4 clicked numbers, so the build gives a single game, written
        // in ascending order whatever the order of the clicks.
        sizes(w, 0, 2, 2, 4);
        click(w, {5, 1, 3, 2});
        p->left().setLines(compact({"99"}));
        p->lbnumjogos14->setText(QStringLiteral("x"));
        // Every build press in this test has its own answerCount() just before it; keep the two
        // together when adding another build.
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos14"));
        QCOMPARE(lines(p->left()), QStringList{"01 02 03 05"});
        QCOMPARE(p->lbnumjogos14->text(), QStringLiteral("Um jogo com 4 números."));
        // Kept: appended.
        p->concatenar8->setChecked(true);
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos14"));
        QCOMPARE(p->left().count(), 2);
        // The second page's list, its own keep box, no count text.
        auto *second = w->names().control<BetListView>(QStringLiteral("listboxconcatenar2"))->betList();
        second->add(QStringLiteral("77"));
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos15"));
        // concatenar8 is still ticked for the first page, yet "77" is gone: this list obeys only
        // concatenar10.
        QCOMPARE(lines(*second), QStringList{"01 02 03 05"});
        w->names().control<Controls::CheckBox>(QStringLiteral("concatenar10"))->setChecked(true);
        f->answerCount();
        w->names().press(QStringLiteral("btnmontarjogos15"));
        QCOMPARE(second->count(), 2);
        // The label keeps the caption it had before, even after two builds into this list.
        QCOMPARE(label(w, "lbnumjogos15"), QStringLiteral("Jogos14"));

        // "Concatenar-1" on an empty box; "Concatenar-2" and "Concatenar" from box 2.
        f->dialogs->clear();
        w->box(1).clear();
        w->names().press(QStringLiteral("SpeedButton62"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Você tem que gerar algum ou alguns jogos para abrir concatenação"});
        QCOMPARE(p->left().count(), 2);
        fill(w->box(2), {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton63"));
        // The left list is replaced although concatenar8 is still ticked; that box governs the
        // builds, not these transfers.
        QCOMPARE(lines(p->left()), lines(w->box(2)));
        QCOMPARE(p->lbnumjogos14->text(), QStringLiteral("2 jogos com 6 números"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);   // the tab is hidden: no change
        // Emptied first, so that the two lines counted after the press can only have come from box
        // 2.
        p->left().clear();
        w->names().press(QStringLiteral("SpeedButton52"));
        QCOMPARE(p->left().count(), 2);
        // The lines are copied and box 2 keeps its own, whereas SpeedButton54 empties box 2 when
        // it moves lines to the same list.
        QCOMPARE(w->box(2).count(), 2);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        // With the tab shown, the page is shown.
        w->CheckBox2->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton52"));
        QCOMPARE(w->PageControl1->currentWidget(), w->Tabconcatenar);
        w->box(2).clear();
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton52"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Você tem que gerar algum ou alguns jogos para abrir concatenação"});
    }

    void divisionRadiosAndRun()
    {
        auto *w = open();
        CompositeLinePage *p = page(w);
        p->radioDividirLinhas->setChecked(true);
        QVERIFY(p->spinDividirLinhas->isEnabled());
        QVERIFY(!p->spinSelecionarQtePedras->isEnabled());
        // A value other than 0, so that the reset made by choosing the other radio can be seen.
        p->spinDividirLinhas->setValue(3);
        p->radioSelecionarPedras->setChecked(true);
        QCOMPARE(p->spinDividirLinhas->value(), 0);
        QVERIFY(p->spinInicioSelecaoPedras->isEnabled());
        // Select: two numbers from the second of each line, then runs of 2.
        p->left().setLines(compact({"01 02 03", "04 05 06", "07 08 09"}));
        p->spinSelecionarQtePedras->setValue(2);
        p->spinInicioSelecaoPedras->setValue(2);
        p->spinnumlinhas->setValue(2);
        w->names().press(QStringLiteral("btnExecDivisao"));
        // Two numbers from position 2 turn the lines into "02 03", "05 06" and "08 09". Runs of 2
        // move on one line at a time, so the middle piece appears in both results: 3 - 2 + 1 = 2.
        QCOMPARE(lines(p->right()), (QStringList{"02 03 05 06", "05 06 08 09"}));
        QCOMPARE(p->lblConta->text(), QStringLiteral("2 sequências"));
        p->radioNaoDividirNaoSelecionar->setChecked(true);
        QCOMPARE(p->spinSelecionarQtePedras->value(), 0);
        p->right().clear();
        p->btnExecDivisaoClick();   // nothing to do
        QVERIFY(p->right().isEmpty());
        // Divide: every result begins with the group's first line.
        p->radioDividirLinhas->setChecked(true);
        p->spinDividirLinhas->setValue(3);
        p->left().setLines(compact({"01 02 03", "04 05 06"}));
        p->btnExecDivisaoClick();
        // Needed before the loop, which would pass without checking anything if the list were
        // empty. The trailing space in the prefix also demands something after the first line's
        // three numbers.
        QVERIFY(p->right().count() > 0);
        for (const QString &l : lines(p->right()))
            QVERIFY2(l.startsWith(QStringLiteral("01 02 03 ")), qPrintable(l));
    }
};

QTEST_MAIN(MegaSenaLinePageTest)
#include "tst_megasena_linepage.moc"
