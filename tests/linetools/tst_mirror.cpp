// The mirror tool's window: the pad and its tools, the pool per game, the mirror rule,
// loading and the cancel rules, the waiting list, picks, count labels and mespelho.txt.
#include "CompleterFixture.h"
#include "LineFiles.h"
#include "MirrorLogic.h"
#include "Tfrm_espelho_lotomania.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Goes by the boxes' checked state alone, so a number the current game hides still counts; pool()
// is the helper that leaves those out. The result ascends, which lets the tests compare it with
// literal lists.
QList<int> ticked(Tfrm_espelho_lotomania *w)
{
    QList<int> out;
    // Box 100 stands for the number written "00" in lines and in the pool, so it comes last here
    // too.
    for (int n = 1; n <= 100; ++n)
        if (w->numberBox(n)->isChecked())
            out << n;
    return out;
}

// Both ends are included. It only adds ticks; boxes ticked earlier stay ticked.
void tick(Tfrm_espelho_lotomania *w, int from, int to)
{
    for (int n = from; n <= to; ++n)
        w->numberBox(n)->setChecked(true);
}

// Turns the pool's byte strings into QStrings, still in pool order, so a mismatch in order fails a
// test just as a wrong number does.
QStringList pool(Tfrm_espelho_lotomania *w)
{
    QStringList out;
    for (const QByteArray &p : w->BuildMirrorPool())
        out << QString::fromLatin1(p);
    return out;
}

} // namespace

// Each test gets a new fixture and opens its own mirror window through open(). Most then act as a
// user would: tick boxes, click a button found by its object name, and read the lists back.
// SpeedButton11 builds the mirror list that the waiting-list and file buttons work on.
class MirrorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CompleterFixture> f;

    // Needs at least one line, because opening with an empty list is refused and gives no window.
    // The null last argument means that no opener owns the mirror here.
    Tfrm_espelho_lotomania *open(GameCode game, const QStringList &lines)
    {
        auto *w = OpenMirrorFor(game, CompleterFixture::linesOf(lines), nullptr);
        CompleterFixture::settle();
        return w;
    }

private slots:
    void init() { f = std::make_unique<CompleterFixture>(); }
    // Frees the fixture before the next init(). Left to the assignment there, the new fixture
    // would be built while the old one was still alive.
    void cleanup() { f.reset(); }

    // A mirrored line holds the ticked numbers that the received line lacks, in pool order, each
    // followed by a space. In the first row the pool 01-10 meets 01 03 05 07 09, which leaves "02
    // 04 06 08 10 ".
    void mirrorRule_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QList<int>>("tickedNumbers");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("mirrored");
        QTest::newRow("pool 01-10") << int(GameCode::Lotofacil) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                    << "01 03 05 07 09 11 13 15 17 19 21 22 23 24 25" << "02 04 06 08 10 ";
        // The order within the line does not matter, and a line that uses up the pool gives an
        // empty line, not a missing one.
        QTest::newRow("full line") << int(GameCode::Lotofacil) << QList<int>{1, 2} << "02 01 " << "";
        // Ticks 100, 1 and 2 make the pool 01 02 00. Taking out 01 leaves "02 00 ", with 00 behind
        // 02 although it is the smaller text.
        QTest::newRow("00 last") << int(GameCode::Lotomania) << QList<int>{100, 1, 2} << "01 " << "02 00 ";
        // Numbers match as two-character text: "1" is not read as "01", so all five pool numbers
        // remain.
        QTest::newRow("one digit matches nothing") << int(GameCode::Lotofacil) << QList<int>{1, 2, 3, 4, 5} << "1 2 3"
                                                   << "01 02 03 04 05 ";
        QTest::newRow("100 matches nothing") << int(GameCode::Lotomania) << QList<int>{100} << "100" << "00 ";
        QTest::newRow("empty pool") << int(GameCode::Quina) << QList<int>{} << "01 02" << "";
    }
    void mirrorRule()
    {
        QFETCH(int, game);
        QFETCH(QList<int>, tickedNumbers);
        QFETCH(QString, line);
        QFETCH(QString, mirrored);
        Tfrm_espelho_lotomania *w = open(GameCode(game), {line});
        for (int n : tickedNumbers)
            w->numberBox(n)->setChecked(true);
        w->button(QStringLiteral("SpeedButton11"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->mirror()), QStringList({mirrored}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet2);
        // Each number takes two digits and a space, and trimming drops the last space, hence the +
        // 1. "02 04 06 08 10 " trims to 14 characters, and (14 + 1) / 3 = 5.
        QCOMPARE(w->lbnumjogosespelho->text(),
                 QStringLiteral("Um jogo com %1 números.").arg(mirrored.isEmpty() ? 0 : (mirrored.trimmed().size() + 1) / 3));
    }

    void poolFollowsTheGame()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01"});
        // Ticks run past Lotofácil's 25 numbers on purpose: only 24 and 25 may reach the pool.
        tick(w, 24, 60);
        QCOMPARE(pool(w), QStringList({"24", "25"}));
        QVERIFY(!w->numberBox(26)->isVisible());
        // Hiding a box does not untick it, so its tick counts again once a game with more numbers
        // is chosen.
        QVERIFY(w->numberBox(26)->isChecked());
        w->setGameIndex(2);   // Mega Sena
        // The ticks 24 to 60 are all within Mega Sena's 60 numbers now: 60 - 24 + 1 = 37.
        QCOMPARE(pool(w).size(), 37);
        QVERIFY(w->numberBox(60)->isVisible());
        QVERIFY(!w->numberBox(61)->isVisible());
        QVERIFY(w->rowBox(10)->isVisible());
        QVERIFY(w->columnBox(10)->isVisible());
    }

    void padTools()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01"});
        // The even and odd choices work on the whole pad of 100, hidden boxes included, which
        // gives 50 ticks. The pool still stops at 25, so only the 12 even numbers up to 24 get in.
        w->RdbPar->setChecked(true);
        QCOMPARE(ticked(w).size(), 50);
        QVERIFY(ticked(w).contains(100));
        QCOMPARE(pool(w), QStringList({"02", "04", "06", "08", "10", "12", "14", "16", "18", "20", "22", "24"}));
        w->RdbImpar->setChecked(true);
        QCOMPARE(ticked(w).size(), 50);
        QVERIFY(!ticked(w).contains(2));
        w->rdb_quais->setChecked(true);
        QVERIFY(ticked(w).isEmpty());

        // A column box ticks the ten numbers that lie ten apart, a row box ten consecutive ones:
        // row n runs from 10(n - 1) + 1 to 10n, so row 3 is 21 to 30. Unticking the box clears
        // them again.
        w->columnBox(10)->setChecked(true);
        QCOMPARE(ticked(w), QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        w->columnBox(10)->setChecked(false);
        QVERIFY(ticked(w).isEmpty());
        w->rowBox(3)->setChecked(true);
        QCOMPARE(ticked(w), QList<int>({21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
        w->rowBox(3)->setChecked(false);

        // "Marcar Pares": a hand-ticked odd number whose column box does not change stays.
        w->numberBox(7)->setChecked(true);
        w->button(QStringLiteral("SpeedButton17"))->Click();
        QList<int> evens;
        for (int n = 2; n <= 100; n += 2)
            evens << n;
        QList<int> expected = evens;
        // 2, 4 and 6 hold indexes 0 to 2, so 7 goes in at index 3, ahead of 8.
        expected.insert(3, 7);
        QCOMPARE(ticked(w), expected);
        w->button(QStringLiteral("SpeedButton18"))->Click();
        // The evens are gone, and the 7 ticked by hand is simply one of the 50 odd numbers.
        QCOMPARE(ticked(w).size(), 50);
        QVERIFY(!ticked(w).contains(2));

        // Marking everything also sets concatenar2 and the row and column boxes; SpeedButton6 has
        // to take all of them back, not just the numbers.
        w->button(QStringLiteral("SpeedButton10"))->Click();
        QCOMPARE(ticked(w).size(), 100);
        QVERIFY(w->concatenar2->isChecked());
        QVERIFY(w->rowBox(1)->isChecked() && w->columnBox(1)->isChecked());
        w->button(QStringLiteral("SpeedButton6"))->Click();
        QVERIFY(ticked(w).isEmpty());
        QVERIFY(!w->concatenar2->isChecked() && !w->rowBox(1)->isChecked());
    }

    // Choosing a pick line first clears the pad, then ticks the line's numbers. That is why the 3
    // ticked beforehand is gone in each case, even when the line gives nothing to tick.
    void picks()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotomania, {"01"});
        w->concatenar2->setChecked(true);
        w->numberBox(3)->setChecked(true);
        // "00" ticks box 100, whereas "5", "100" and "ab" tick nothing: a number has to be written
        // with exactly two digits.
        w->picks().setLines(CompleterFixture::linesOf({"05 10 00 ", "5 100 ab"}));
        w->picks().setItemIndex(0);
        w->pega_numerosClick();
        QCOMPARE(ticked(w), QList<int>({5, 10, 100}));
        QVERIFY(!w->concatenar2->isChecked());
        w->picks().setItemIndex(1);
        w->pega_numerosClick();
        QVERIFY(ticked(w).isEmpty());
        w->picks().clear();
        w->numberBox(3)->setChecked(true);
        w->pega_numerosClick();   // empty list: everything unticked, nothing ticked
        QVERIFY(ticked(w).isEmpty());
    }

    // answerText() queues the answer to a coming file dialog, with false for a cancel. Each click
    // uses up its answers in order, so pendingAnswers() at 0 shows that the expected number of
    // dialogs appeared.
    void loadingAndCancelRules()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"09 08"});
        CompleterFixture::write(QStringLiteral("in.txt"), "05 01 05 03\r\n\r\n");
        const QString file = CompleterFixture::file(QStringLiteral("in.txt"));
        f->dialogs->answerText(QString(), false);   // "Limpar" and a cancel: the list stays
        w->button(QStringLiteral("SpeedButton1"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"09 08"}));
        f->dialogs->answerText(file);
        w->button(QStringLiteral("SpeedButton1"))->Click();
        // Loading sorts the line, drops the repeated 05 and ends each number with a space. The
        // blank line in the file stays as an empty line.
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"01 03 05 ", ""}));
        w->cb_concatenar->setChecked(true);
        // With cb_concatenar ticked, one click uses two answers: the first dialog is cancelled,
        // and the second still reads the file. Its two lines join the two already there, giving 4.
        f->dialogs->answerText(QString(), false);
        f->dialogs->answerText(file);
        w->button(QStringLiteral("SpeedButton1"))->Click();
        QCOMPARE(w->received().count(), 4);
        QCOMPARE(f->dialogs->pendingAnswers(), 0);
        // No count label changes on loading.
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Um jogo com 2 números."));
        // Pick lines: one dialog, replaced only after a read.
        w->picks().add(QStringLiteral("keep"));
        f->dialogs->answerText(QString(), false);
        w->button(QStringLiteral("SpeedButton5"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->picks()), QStringList({"keep"}));
        QCOMPARE(f->dialogs->pendingAnswers(), 0);
        f->dialogs->answerText(file);
        w->button(QStringLiteral("SpeedButton5"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->picks()), QStringList({"01 03 05 ", ""}));
        // Saving the received lines; ".txt" for a name without extension.
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("out")));
        w->button(QStringLiteral("SpeedButton2"))->Click();
        QCOMPARE(CompleterFixture::read(QStringLiteral("out.txt")), QByteArray("01 03 05 \r\n\r\n01 03 05 \r\n\r\n"));
        w->button(QStringLiteral("SpeedButton4"))->Click();
        QVERIFY(w->received().isEmpty());
        // Sorted as it loads, a first line after a byte-order mark keeps its first number.
        CompleterFixture::write(QStringLiteral("bom.txt"), "\xEF\xBB\xBF" "01 02 03\r\n07 08\r\n");
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("bom.txt")));
        w->button(QStringLiteral("SpeedButton1"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"01 02 03 ", "07 08 "}));
    }

    void waitingList()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01", "02"});
        tick(w, 1, 3);
        w->button(QStringLiteral("SpeedButton11"))->Click();
        QCOMPARE(w->lbnumjogosespelho->text(), QStringLiteral("2 jogos com 2 números por jogo"));
        w->button(QStringLiteral("SpeedButton12"))->Click();
        w->button(QStringLiteral("SpeedButton12"))->Click();
        QCOMPARE(w->waiting().count(), 2);
        w->concatenar2->setChecked(true);
        w->button(QStringLiteral("SpeedButton12"))->Click();
        QCOMPARE(w->waiting().count(), 4);
        w->button(QStringLiteral("SpeedButton13"))->Click();
        QVERIFY(w->waiting().isEmpty());
        w->button(QStringLiteral("SpeedButton3"))->Click();
        QVERIFY(w->mirror().isEmpty());
        w->button(QStringLiteral("SpeedButton12"))->Click();   // an empty mirror list
        QVERIFY(w->waiting().isEmpty());
    }

    // Covers both directions of mespelho.txt: SpeedButton16 and SpeedButton20 write the mirror
    // list, SpeedButton19 reads the file into the received lines. The byte-order mark is a literal
    // of its own because the digits after it would otherwise be taken into the hex escape.
    void mirrorFile()
    {
        Tfrm_espelho_lotomania *w = open(GameCode::Lotofacil, {"01"});
        // Missing: the message, the list kept.
        w->button(QStringLiteral("SpeedButton19"))->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QStringLiteral("Não foi possível ler o arquivo mespelho.txt: o arquivo não existe."));
        QCOMPARE(w->received().count(), 1);
        // An empty mirror list writes an empty file; lines end in CR LF, the last too.
        w->button(QStringLiteral("SpeedButton16"))->Click();
        QCOMPARE(CompleterFixture::read(QStringLiteral("mespelho.txt")), QByteArray());
        QVERIFY(LineFiles::mirrorFileExists());
        w->mirror().setLines(CompleterFixture::linesOf({"02 04 ", "", QStringLiteral("ç")}));
        w->button(QStringLiteral("SpeedButton20"))->Click();
        // The file is written as Latin-1, one byte per character, so ç becomes the single byte E7.
        QCOMPARE(CompleterFixture::read(QStringLiteral("mespelho.txt")), QByteArray("02 04 \r\n\r\n\xe7\r\n"));
        // Read back as it stands, whatever the line ends.
        CompleterFixture::write(QStringLiteral("mespelho.txt"), "05 01\r03 02 \n\n07");
        w->button(QStringLiteral("SpeedButton19"))->Click();
        // A lone CR, a lone LF and the end of the file each end a line, and the empty line is
        // kept. Unlike SpeedButton1's loading, nothing is sorted: "05 01" stays as written.
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"05 01", "03 02 ", "", "07"}));
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Um jogo com 1 números."));   // only SpeedButton8 counts
        w->SpeedButton8Click();
        // The four lines hold 2, 2, 0 and 1 numbers, yet the label gives one figure for all, so it
        // is no check that the lines are equally long.
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("4 jogos com 2 números por jogo"));
        // A byte-order mark an editor wrote is no part of the first line.
        CompleterFixture::write(QStringLiteral("mespelho.txt"), "\xEF\xBB\xBF" "05 01\r\n07");
        w->button(QStringLiteral("SpeedButton19"))->Click();
        QCOMPARE(CompleterFixture::textsOf(w->received()), QStringList({"05 01", "07"}));
    }

    void logicAtScale()
    {
        // The rule itself, without the window: a pool of 100 and Lotomania lines.
        std::vector<QByteArray> all = Mirror::buildPool(4, [](int) { return true; });
        QCOMPARE(all.size(), size_t(100));
        QCOMPARE(all.back(), QByteArray("00"));
        // 00, 01 and 99 leave the pool while AB matches nothing, so 100 - 3 = 97 numbers remain at
        // three bytes each. The empty line gets the whole pool back.
        const CompactLines mirrored = Mirror::mirrorLines(CompleterFixture::linesOf({"00 01 AB 99", "", "01 02"}), all);
        QCOMPARE(mirrored.count(), 3);
        QCOMPARE(mirrored.line(0).size(), 97 * 3);
        QCOMPARE(mirrored.line(1).size(), 100 * 3);
        QVERIFY(mirrored.line(2).startsWith("03 04 "));
        QVERIFY(mirrored.line(2).endsWith("99 00 "));
        // An unknown game index gives an empty pool even though the predicate accepts every
        // number.
        QVERIFY(Mirror::buildPool(7, [](int) { return true; }).empty());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp;
// without it the program would not link.
QTEST_MAIN(MirrorTest)
#include "tst_mirror.moc"
