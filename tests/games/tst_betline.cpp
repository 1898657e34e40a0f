/*
 * Checks how bets are written as lines of two-digit numbers, read back, and kept in text files.
 * BetLine handles a single line: format writes it, parse reads it strictly and reports the fault
 * and its position, and count works by length alone. BetList handles many lines, splitting and
 * joining text and loading and saving files. Most checks go both ways, so what one side writes the
 * other must read back unchanged. The file tests work in temporary folders of their own and share
 * no state.
 */
#include "BetLine.h"
#include "Games.h"

#include <QTemporaryDir>
#include <QTest>

// Lets LineFault be used as a column type in the data table of parse.
Q_DECLARE_METATYPE(BetLine::LineFault)

class TstBetLine : public QObject {
    Q_OBJECT
private slots:
    void numberText();
    void formatSpacings();
    void countAndPosition_data();
    void countAndPosition();
    void parse_data();
    void parse();
    void textLineEnds_data();
    void textLineEnds();
    void fileRoundTripIsLatin1CrLf();
    void fileReadersAcceptBomAndLoneCr();
    void failedSaveKeepsOldFile();
    void loadMissingFileReports();
    void byteLinesMatchTextLines();
};

// Two digits cannot hold 100, so it is written 00 and 00 is read as 100. Zero is also written 00
// and therefore does not survive a round trip. Outside 0 to 100 the conversion throws.
void TstBetLine::numberText()
{
    QCOMPARE(BetLine::numberText(1), QStringLiteral("01"));
    QCOMPARE(BetLine::numberText(9), QStringLiteral("09"));
    QCOMPARE(BetLine::numberText(99), QStringLiteral("99"));
    QCOMPARE(BetLine::numberText(100), QStringLiteral("00"));
    QCOMPARE(BetLine::numberText(0), QStringLiteral("00"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BetLine::numberText(101));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BetLine::numberText(-1));

    QCOMPARE(BetLine::numberValue(u"07"), 7);
    QCOMPARE(BetLine::numberValue(u"00"), 100);
    // Reading takes exactly two digits and nothing else. A missing leading zero, a third digit, a
    // letter or a blank gives no value instead of a guess.
    QCOMPARE(BetLine::numberValue(u"7"), std::nullopt);
    QCOMPARE(BetLine::numberValue(u"100"), std::nullopt);
    QCOMPARE(BetLine::numberValue(u"0a"), std::nullopt);
    QCOMPARE(BetLine::numberValue(u" 7"), std::nullopt);
}

void TstBetLine::formatSpacings()
{
    const QList<int> numbers{1, 5, 13};
    QCOMPARE(BetLine::format(numbers), QStringLiteral("01 05 13"));
    QCOMPARE(BetLine::format(numbers, BetLine::Spacing::TrailingBlank), QStringLiteral("01 05 13 "));
    QCOMPARE(BetLine::format(numbers, BetLine::Spacing::LeadingBlank), QStringLiteral(" 01 05 13"));
    // The numbers keep the order they are given in; format does not sort them.
    QCOMPARE(BetLine::format(QList<int>{100, 7, 99}), QStringLiteral("00 07 99"));
    QCOMPARE(BetLine::format(QList<int>{}), QString());
    // An empty list gives an empty line even when a blank is asked for, so a line of blanks is
    // never produced from no numbers.
    QCOMPARE(BetLine::format(QList<int>{}, BetLine::Spacing::TrailingBlank), QString());
    // One number out of range refuses the whole line, so a partly written bet cannot come out.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, BetLine::format(QList<int>{1, 123}));

    // Every spacing reads back to the same numbers and count.
    for (auto spacing : {BetLine::Spacing::Joined, BetLine::Spacing::TrailingBlank, BetLine::Spacing::LeadingBlank}) {
        // The lines differ in length, 8 characters joined and 9 with a blank at either end, yet
        // each has to count as 3 numbers.
        const QString line = BetLine::format(numbers, spacing);
        QCOMPARE(BetLine::count(line), 3);
        QCOMPARE(BetLine::parse(line).numbers, numbers);
    }
}

void TstBetLine::countAndPosition_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pieces");   // the numbers the strict reading takes, in order

    QTest::newRow("plain") << "01 05 13" << 3 << QStringList{"01", "05", "13"};
    QTest::newRow("trailing blank") << "01 05 13 " << 3 << QStringList{"01", "05", "13"};
    QTest::newRow("pad leading blank") << " 01 05 13" << 3 << QStringList{"01", "05", "13"};
    QTest::newRow("range list, four blanks") << "02 04 06 08 10 12    " << 6
                                             << QStringList{"02", "04", "06", "08", "10", "12"};
    QTest::newRow("lotomania 00") << "00 50" << 2 << QStringList{"00", "50"};
    QTest::newRow("one number") << "07" << 1 << QStringList{"07"};
    QTest::newRow("empty") << "" << 0 << QStringList{};
    QTest::newRow("blanks only") << "   " << 0 << QStringList{};
    // A CR left over from splitting at LF only is ignored at the end of the line, both by count
    // and by the strict reading.
    QTest::newRow("stray CR at end") << "01 02\r" << 2 << QStringList{"01", "02"};
    // The rule counts by length, whatever the line holds; the strict reading refuses it.
    QTest::newRow("double blank") << "01  02" << 2 << QStringList{};
}

void TstBetLine::countAndPosition()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    QFETCH(QStringList, pieces);
    QCOMPARE(BetLine::count(line), count);
    // The overload for bytes must agree with the one for text. Latin-1 gives one byte for each
    // character, so the lengths both go by are equal.
    QCOMPARE(BetLine::count(QByteArrayView(line.toLatin1())), count);
    // Formatting what was parsed gives the numbers without surplus blanks. A refused line has no
    // numbers and gives an empty text, which is what an empty list of pieces joins to.
    QCOMPARE(BetLine::format(BetLine::parse(line).numbers), pieces.join(QLatin1Char(' ')));
}

// Positions count characters from 0 in the line as given, leading blanks included, and are -1 when
// there is no fault. A line with a fault gives no numbers at all, not even those before the fault.
void TstBetLine::parse_data()
{
    using F = BetLine::LineFault;
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("game");   // 0: no range check
    QTest::addColumn<F>("fault");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("plain") << "01 05 13" << 0 << F::None << -1 << QList<int>{1, 5, 13};
    QTest::newRow("blanks around") << "  01 05 13  " << 0 << F::None << -1 << QList<int>{1, 5, 13};
    QTest::newRow("empty") << "" << 0 << F::None << -1 << QList<int>{};
    // Whether 00 is allowed depends on the game: game 3 accepts it as 100, while game 4 below
    // refuses it as out of range.
    QTest::newRow("00 is 100") << "00 99" << 3 << F::None << -1 << QList<int>{100, 99};
    // A bad character is reported where it stands, at 4, not at the start of its number, which is
    // 3.
    QTest::newRow("letter") << "01 0a 13" << 0 << F::BadCharacter << 4 << QList<int>{};
    QTest::newRow("word") << "abc" << 0 << F::BadCharacter << 0 << QList<int>{};
    QTest::newRow("letter after blanks") << "  01 x" << 0 << F::BadCharacter << 5 << QList<int>{};
    // Only the blank separates numbers, so a tab counts as a bad character.
    QTest::newRow("tab inside") << "01\t02" << 0 << F::BadCharacter << 2 << QList<int>{};
    QTest::newRow("comma") << "01,02" << 0 << F::BadCharacter << 2 << QList<int>{};
    // A fault of width points to the start of the number: 100 begins at 3.
    QTest::newRow("three digits") << "01 100 13" << 0 << F::BadWidth << 3 << QList<int>{};
    QTest::newRow("one digit") << "1 05" << 0 << F::BadWidth << 0 << QList<int>{};
    // The first blank, at 2, is the separator; the second, at 3, is the surplus one that is
    // reported.
    QTest::newRow("double blank") << "01  05" << 0 << F::ExtraBlank << 3 << QList<int>{};
    QTest::newRow("00 outside lotomania") << "00 01" << 4 << F::OutOfRange << 0 << QList<int>{};
    // A number out of range is reported at its first digit, so 61 gives 3.
    QTest::newRow("61 in mega-sena") << "01 61" << 4 << F::OutOfRange << 3 << QList<int>{};
    QTest::newRow("26 in lotofacil") << "25 26" << 2 << F::OutOfRange << 3 << QList<int>{};
    // The highest number of a game belongs to its range.
    QTest::newRow("80 in quina") << "80" << 5 << F::None << -1 << QList<int>{80};
}

void TstBetLine::parse()
{
    QFETCH(QString, line);
    QFETCH(int, game);
    QFETCH(BetLine::LineFault, fault);
    QFETCH(int, position);
    QFETCH(QList<int>, numbers);
    // Without a game only the form of the line is checked, not the range of its numbers.
    const BetLine::ParsedLine parsed = BetLine::parse(line, game ? findGame(game) : nullptr);
    QCOMPARE(parsed.fault, fault);
    QCOMPARE(parsed.ok(), fault == BetLine::LineFault::None);
    QCOMPARE(parsed.position, qsizetype(position));
    QCOMPARE(parsed.numbers, numbers);
}

void TstBetLine::textLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF") << "01 02\r\n03 04\r\n" << QStringList{"01 02", "03 04"};
    QTest::newRow("LF") << "01 02\n03 04\n" << QStringList{"01 02", "03 04"};
    QTest::newRow("CR") << "01 02\r03 04\r" << QStringList{"01 02", "03 04"};
    // CR LF is taken as one end, but LF or CR alone also ends a line, even when the kinds are
    // mixed in one text.
    QTest::newRow("mixed") << "01\r\n02\n03\r04" << QStringList{"01", "02", "03", "04"};
    QTest::newRow("no final end") << "01 02" << QStringList{"01 02"};
    QTest::newRow("empty line kept") << "01\r\n\r\n02\r\n" << QStringList{"01", "", "02"};
    // A single line end makes one empty line, whereas an empty text makes no line at all.
    QTest::newRow("one empty line") << "\r\n" << QStringList{""};
    // Only CR followed by LF forms a pair. In the reverse order each ends a line, which leaves an
    // empty one between them.
    QTest::newRow("LF CR is two ends") << "01\n\r02" << QStringList{"01", "", "02"};
    QTest::newRow("BOM") << QString(QChar(0xFEFF)) + "01 02\r\n" << QStringList{"01 02"};
    QTest::newRow("nothing") << "" << QStringList{};
}

void TstBetLine::textLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(BetList::fromText(text), lines);
    // toText ends every line, the last included. That is what keeps a list with one empty line
    // apart from an empty list on the way back.
    QCOMPARE(BetList::fromText(BetList::toText(lines)), lines);
}

void TstBetLine::fileRoundTripIsLatin1CrLf()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("matrizlot.txt");
    // The last line is no bet: hand-off files carry odd lines through byte for byte.
    const QStringList lines{"01 02 03 ", "", QStringLiteral("Seleção ÿ")};
    QString error;
    QVERIFY2(BetList::save(name, lines, &error), qPrintable(error));

    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The raw bytes are compared: ç, ã and ÿ take one byte each, trailing blanks are kept, and the
    // last line also ends in CR LF.
    QCOMPARE(f.readAll(), QByteArray("01 02 03 \r\n\r\nSele\xE7\xE3o \xFF\r\n"));
    f.close();

    QStringList back;
    QVERIFY(BetList::load(name, &back, &error));
    QCOMPARE(back, lines);
    QCOMPARE(BetList::toText(lines), QStringLiteral("01 02 03 \r\n\r\nSeleção ÿ\r\n"));

    // An empty list gives an empty file, which reads back as an empty list.
    QVERIFY(BetList::save(name, {}, &error));
    QCOMPARE(QFileInfo(name).size(), 0);
    QVERIFY(BetList::load(name, &back, &error));
    // back still held three lines from the earlier load, so this also shows that loading replaces
    // the list instead of adding to it.
    QVERIFY(back.isEmpty());
}

void TstBetLine::fileReadersAcceptBomAndLoneCr()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("apostas.txt");
    QStringList lines;

    // The file is closed when the lambda returns, so its bytes are on disk before load opens it.
    auto write = [&](const QByteArray &bytes) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows and would swallow the 01.
    write("\xEF\xBB\xBF" "01 02\r\n03 04\r\n");
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({"01 02", "03 04"}));
    // A mark left in the first line would lengthen it, and count goes by length.
    QCOMPARE(BetLine::count(lines[0]), 2);

    // After a BOM the file is UTF-8; without one, every byte is one Latin-1 character.
    write("\xEF\xBB\xBF" "Sele\xC3\xA7\xC3\xA3o\r\n");
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({QStringLiteral("Seleção")}));
    write("Sele\xC3\xA7\xC3\xA3o\r\n");
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({QString::fromLatin1("Sele\xC3\xA7\xC3\xA3o")}));

    // The last line has no end of its own and must still be returned.
    write("01 02\r03 04\r05");
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({"01 02", "03 04", "05"}));
}

void TstBetLine::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("mespelho.txt");
    QVERIFY(BetList::save(name, {"01 02"}));

    // A character Latin-1 cannot hold: refused, named by line, the old file untouched.
    QString error;
    QVERIFY(!BetList::save(name, {"01 02", QStringLiteral("03 €")}, &error));
    // The message counts lines from 1, while encode below reports the index from 0.
    QVERIFY2(error.contains("line 2"), qPrintable(error));
    QStringList lines;
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({"01 02"}));
    // The first line too: refused, not written as an empty list.
    QVERIFY(!BetList::save(name, {QStringLiteral("01 €")}, &error));
    QVERIFY(BetList::load(name, &lines));
    QCOMPARE(lines, QStringList({"01 02"}));
    qsizetype bad = -1;
    // encode returns no bytes on a failure, but an empty list gives none either. The index is what
    // tells them apart, so a caller has to look at it before writing anything.
    QVERIFY(BetList::encode({QStringLiteral("€")}, &bad).isEmpty());
    QCOMPARE(bad, qsizetype(0));

    // A folder that does not exist: reported, nothing written.
    error.clear();
    QVERIFY(!BetList::save(dir.filePath("no/such/folder/x.txt"), {"01"}, &error));
    // The text was cleared beforehand, so it can only come from this save and not from the refused
    // ones above.
    QVERIFY(!error.isEmpty());

    // No temporary file is left beside the bet file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"mespelho.txt"}));
}

void TstBetLine::loadMissingFileReports()
{
    QTemporaryDir dir;
    QStringList lines{"kept"};
    QString error;
    QVERIFY(!BetList::load(dir.filePath("missing.txt"), &lines, &error));
    QVERIFY(!error.isEmpty());
    // A failed load leaves the caller's list as it was, so an empty list after a successful load
    // really means an empty file.
    QCOMPARE(lines, QStringList({"kept"}));
}

void TstBetLine::byteLinesMatchTextLines()
{
    // Apart from the byte order mark the cases are plain ASCII. forEachLine hands over raw bytes,
    // while decode reads UTF-8 after a mark, so accented letters there would differ for a reason
    // other than line splitting.
    const QList<QByteArray> cases{
        "01 02\r\n03\r\n", "01\r02\n03\r\n\r\n04", "\xEF\xBB\xBF" "01\n", "", "\r\n", "x\n\r"};
    for (const QByteArray &bytes : cases) {
        QStringList fromBytes;
        // Each line arrives as a view, so it is copied into a string inside the callback and the
        // view is not kept.
        BetList::forEachLine(bytes, [&](QByteArrayView line) { fromBytes << QString::fromLatin1(line); });
        QCOMPARE(fromBytes, BetList::decode(bytes));
    }
}

QTEST_GUILESS_MAIN(TstBetLine)
#include "tst_betline.moc"
