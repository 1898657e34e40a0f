// The compact line store reading texts and files: bytes kept exactly, any line break
// read and CR LF written, big texts split on several threads and rewritten in place.
#include "CompactLinesCases.h"
#include "ParallelRanges.h"
#include <QTest>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>

namespace {

// The text read as a file is read (its lines left between their breaks).
CompactLines readAsFile(const QByteArray &text)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("in.txt"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("the test file could not be written");
    f.close();
    CompactLines lines;
    lines.loadFile(name);
    return lines;
}

} // namespace

class CompactLinesTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
        QTest::newRow("crlf") << QByteArray("01 02\r\n03 04\r\n") << QList<QByteArray>{"01 02", "03 04"};
        QTest::newRow("lf") << QByteArray("01 02\n03 04\n") << QList<QByteArray>{"01 02", "03 04"};
        QTest::newRow("cr only") << QByteArray("01 02\r03 04\r") << QList<QByteArray>{"01 02", "03 04"};
        QTest::newRow("no final break") << QByteArray("01 02\r\n03") << QList<QByteArray>{"01 02", "03"};
        QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n\r\n") << QList<QByteArray>{"", "", "x", ""};
        QTest::newRow("one break") << QByteArray("\n") << QList<QByteArray>{""};
        QTest::newRow("mixed") << QByteArray("a\rb\nc\r\nd") << QList<QByteArray>{"a", "b", "c", "d"};
        // Bytes are kept as they are: blanks, a BOM, Latin-1 letters, a NUL.
        QTest::newRow("verbatim") << QByteArray("\xEF\xBB\xBF" "01 02 \r\n  x\tY\xE9\r\nA\0B\r\n", 24)
                                  << QList<QByteArray>{"\xEF\xBB\xBF" "01 02 ", "  x\tY\xE9", QByteArray("A\0B", 3)};
    }

    void lineBreaks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(toList(CompactLines::fromText(text)), lines);
        CompactLines appended;
        appended.append(QByteArrayView("first"));
        appended.appendText(text);
        QCOMPARE(toList(appended), QList<QByteArray>{"first"} + lines);
    }

    // A player's list read with readListFile: a byte-order mark at the head of the file is no
    // part of the first line; anywhere else it stays. Read with and without a line limit.
    void readListFileDropsTheMark_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("mark, then lines") << QByteArray("\xEF\xBB\xBF" "01 02\r\n03 04\r\n") << QList<QByteArray>{"01 02", "03 04"};
        QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << QList<QByteArray>{""};
        QTest::newRow("mark on an empty first line") << QByteArray("\xEF\xBB\xBF\r\n05") << QList<QByteArray>{"", "05"};
        QTest::newRow("no mark") << QByteArray("01 02\n") << QList<QByteArray>{"01 02"};
        QTest::newRow("mark on the second line") << QByteArray("01\n\xEF\xBB\xBF" "02\n")
                                                 << QList<QByteArray>{"01", "\xEF\xBB\xBF" "02"};
    }

    void readListFileDropsTheMark()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("lista.txt"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        f.close();
        for (const qint64 maxLines : {qint64(0), qint64(1000)}) {
            CompactLines read;
            QVERIFY(read.readListFile(name, maxLines).ok());
            QCOMPARE(toList(read), lines);
        }
        // Past the limit nothing is read and the list stays as it was.
        CompactLines kept = CompactLines::fromText(QByteArray("09\r\n"));
        if (lines.size() > 1) {
            QVERIFY(kept.readListFile(name, 1).overLimit);
            QCOMPARE(toList(kept), QList<QByteArray>{"09"});
        }
    }

    // A line limit takes a file of exactly that many lines, with or without a break after
    // the last; one line more is over the limit and the list stays as it was.
    void aLineLimitTakesExactlyThatMany_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("last line broken") << QByteArray("01 02\r\n03 04\r\n05 06\r\n");
        QTest::newRow("last line without a break") << QByteArray("01 02\r\n03 04\r\n05 06");
        QTest::newRow("LF breaks") << QByteArray("01 02\n03 04\n05 06\n");
    }
    void aLineLimitTakesExactlyThatMany()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("lista.txt"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        f.close();
        CompactLines read;
        const CompactLines::LinesReading atLimit = read.readFile(name, 3);
        QVERIFY(atLimit.ok() && !atLimit.overLimit);
        QCOMPARE(atLimit.lines, 3);
        QCOMPARE(toList(read), (QList<QByteArray>{"01 02", "03 04", "05 06"}));

        CompactLines kept = CompactLines::fromText(QByteArray("09\r\n"));
        const CompactLines::LinesReading over = kept.readFile(name, 2);
        QVERIFY(over.overLimit && !over.ok());
        QVERIFY(over.lines > 2);
        QCOMPARE(toList(kept), QList<QByteArray>{"09"});
    }

    void textIsTakenOverNotCopied()
    {
        // A received list of 150 MB must not be held twice: the lines read the very bytes handed in,
        // and growing the list later moves them once into storage of its own.
        QByteArray text("01 02\r\n03 04\r\n");
        const char *bytes = text.constData();
        CompactLines lines = CompactLines::fromText(std::move(text));
        QCOMPARE(lines.line(0).constData(), bytes);
        const CompactLines copy = lines;
        lines.append(QByteArrayView("05 06"));
        QCOMPARE(toList(lines), (QList<QByteArray>{"01 02", "03 04", "05 06"}));
        QCOMPARE(toList(copy), (QList<QByteArray>{"01 02", "03 04"}));
        // A text the caller keeps (to send it too) is shared, not copied, and never changed by the list.
        QByteArray shared("07 08\n09 10\n");
        CompactLines other = CompactLines::fromText(shared);
        QCOMPARE(other.line(0).constData(), shared.constData());
        other.append(QByteArrayView("11 12"));
        QCOMPARE(toList(other), (QList<QByteArray>{"07 08", "09 10", "11 12"}));
        QCOMPARE(shared, QByteArray("07 08\n09 10\n"));
    }

    void bigTextOfItsOwnIsClosedUpOverItsBreaks()
    {
        // Past a few MB the text is split on several threads and, when nobody else holds
        // it, its lines move down over their breaks: the same lines, and no byte more.
        static const char *const breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
        QByteArray text;
        QList<QByteArray> expected;
        for (int i = 0; text.size() < (6 << 20); ++i) {
            const QByteArray line = QByteArray::number(i * 7919) + " \xE9 " + QByteArray(i % 13, 'x');
            text += line + breaks[i % 5];
            expected << line;
            if (i % 5 >= 3)
                expected << QByteArray();   // CR LF CR LF and LF CR hold an empty line
        }
        text += "tail";
        expected << "tail";
        const qsizetype size = text.size();
        {
            const QByteArray kept = text;   // shared with the caller: read where it is
            const CompactLines shared = CompactLines::fromText(kept);
            QCOMPARE(toList(shared), expected);
            QCOMPARE(shared.line(0).constData(), kept.constData());
        }
        CompactLines own = CompactLines::fromText(std::move(text));
        QCOMPARE(toList(own), expected);
        qsizetype bytes = 0;
        for (const QByteArray &l : expected)
            bytes += l.size();
        QCOMPARE(own.memoryBytes(), bytes + expected.size() * qsizetype(sizeof(quint64)));
        QVERIFY(own.memoryBytes() < size + expected.size() * qsizetype(sizeof(quint64)));
        own.replace(1, QByteArrayView("um"));
        own.append(QByteArrayView("fim"));
        QCOMPARE(own.line(0), expected.at(0));
        QCOMPARE(own.line(1), QByteArrayView("um"));
        QCOMPARE(own.line(own.count() - 2), QByteArrayView("tail"));
        QCOMPARE(own.line(own.count() - 1), QByteArrayView("fim"));
    }

    void crOnlyFileOfManyLinesIsReadInOneSweep()
    {
        // Looking for an LF that never comes, line after line, would take minutes here.
        QByteArray text;
        for (int i = 0; i < 200000; ++i)
            text += "01 02 03\r";
        QElapsedTimer t;
        t.start();
        const CompactLines lines = CompactLines::fromText(text);
        QCOMPARE(lines.count(), 200000);
        QVERIFY2(t.elapsed() < 2000, "reading is not linear");
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.txt"));
        const QString out = dir.filePath(QStringLiteral("out.txt"));
        {
            QFile f(in);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("01 02 03 \n\xC1rvore\r\r\n  05 06\r\n");
        }
        CompactLines lines;
        lines.loadFile(in);
        QCOMPARE(toList(lines), (QList<QByteArray>{"01 02 03 ", "\xC1rvore", "", "  05 06"}));
        QCOMPARE(lines.text(1), QStringLiteral("Árvore"));
        lines.saveFile(out);
        QCOMPARE(readAll(out), QByteArray("01 02 03 \r\n\xC1rvore\r\n\r\n  05 06\r\n"));
        QCOMPARE(lines.wholeText(), readAll(out));
        QCOMPARE(lines.wholeTextSize(), readAll(out).size());

        // Saving an empty list gives an empty file.
        CompactLines().saveFile(out);
        QVERIFY(QFile::exists(out));
        QCOMPARE(readAll(out), QByteArray());
    }

    // The text in pieces, as the hand-off streams it: the same bytes as the whole text,
    // also across the piece size and for a line longer than a piece; stops when told.
    void piecesMakeTheWholeText()
    {
        CompactLines lines;
        lines.append(QByteArrayView("first"));
        std::memcpy(lines.appendUniform(3, 5), "01 0203 0405 06", 15);
        QCOMPARE(lines.appendUniform(2, 0), nullptr);   // two empty lines
        lines.append(QByteArrayView(QByteArray((1 << 20) + 5, 'x')));
        for (int i = 0; i < 50000; ++i)
            lines.append(QByteArrayView(QByteArray::number(i)));
        QCOMPARE(lines.line(1), QByteArrayView("01 02"));
        QCOMPARE(lines.line(3), QByteArrayView("05 06"));
        QCOMPARE(lines.line(5), QByteArrayView(""));
        QByteArray pieces;
        int count = 0;
        qsizetype largest = 0;
        QVERIFY(lines.writePieces([&](QByteArrayView p) {
            largest = std::max(largest, p.size());
            pieces.append(p);
            ++count;
            return true;
        }));
        QVERIFY(count > 2);
        QCOMPARE(largest, (1 << 20) + 5);
        QCOMPARE(pieces, lines.wholeText());
        int calls = 0;
        QVERIFY(!lines.writePieces([&](QByteArrayView) { return ++calls < 2; }));
        QCOMPARE(calls, 2);

        lines.truncate(2);
        QCOMPARE(toList(lines), (QList<QByteArray>{"first", "01 02"}));
        lines.truncate(5);   // past the end: nothing
        QCOMPARE(lines.count(), 2);
    }

    void bigFilesAreReadInSlices()
    {
        // Breaks that straddle the edge of a read slice (4 MiB) still count once.
        constexpr int Slice = 4 << 20;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("big.txt"));
        for (int shift : {0, 1, 2}) {
            for (const QByteArray &tail : {QByteArray("\r\nb\r\n"), QByteArray("\rb\n\r"), QByteArray("\n\rb")}) {
                QByteArray text = "01 02\r\n" + QByteArray(Slice - 8 - shift, 'a');
                text += tail;
                for (int i = 0; i < 1000; ++i)
                    text += "03 04 05\r\n";
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(text);
                f.close();
                CompactLines loaded;
                loaded.loadFile(file);
                QCOMPARE(toList(loaded), toList(CompactLines::fromText(text)));
            }
        }
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        CompactLines lines;
        lines.append(QByteArrayView("keep me"));
        QVERIFY_THROWS_EXCEPTION(LinesFileError, lines.loadFile(dir.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(toList(lines), QList<QByteArray>{"keep me"});

        const QString noFolder = dir.filePath(QStringLiteral("no/such/folder/x.txt"));
        try {
            lines.saveFile(noFolder);
            QFAIL("saving into a missing folder must fail");
        } catch (const LinesFileError &e) {
            QVERIFY(QString::fromStdString(e.what()).contains(QStringLiteral("x.txt")));
        }
        QVERIFY(!QFile::exists(noFolder));
    }

    void longLines()
    {
        // Lines beyond the packed length field are kept aside, also across compaction.
        const QByteArray huge = QByteArray(5 << 20, 'a') + "end";
        CompactLines lines;
        lines.append(QByteArrayView("short"));
        lines.append(QByteArrayView(huge));
        lines.appendText(QByteArray("x\r\n") + huge + "\r\ny");
        QCOMPARE(lines.count(), 5);
        QCOMPARE(lines.line(1).size(), huge.size());
        QVERIFY(lines.line(3) == QByteArrayView(huge));
        const CompactLines copy = lines;
        lines.remove(0, 2);   // enough garbage to compact
        QCOMPARE(toList(lines), (QList<QByteArray>{"x", huge, "y"}));
        QCOMPARE(copy.count(), 5);
        QVERIFY(copy.line(1) == QByteArrayView(huge));
        QCOMPARE(lines.wholeText(), QByteArray("x\r\n") + huge + "\r\ny\r\n");
        // Split on several threads, taken whole or read from a file: kept aside all the same.
        const QByteArray text = QByteArray("x\r\n") + huge + "\r\ny";
        const QList<QByteArray> three{"x", huge, "y"};
        QVERIFY(toList(CompactLines::fromText(QByteArray(text.constData(), text.size()))) == three);
        QVERIFY(toList(CompactLines::fromTextBetweenBreaks(QByteArray(text.constData(), text.size()))) == three);
        CompactLines read;
        QVERIFY(loadedFrom(text, read));
        QVERIFY(toList(read) == three);
    }

    // Reading, and changes that move no line, leave a list of one length without words:
    // several threads read such a list at once.
    void readingMakesNoWords()
    {
        CompactLines lines;
        for (int i = 0; i < 1000; ++i)
            lines.append(QByteArrayView(QByteArray::number(100000 + i)));
        QCOMPARE(lines.memoryBytes(), 1000 * 6);
        QVERIFY(!lines.isMarked(7));
        QCOMPARE(lines.markedCount(), 0);
        QVERIFY(lines.isSortedByText());
        QCOMPARE(lines.sortedPosition("100500"), 501);
        QCOMPARE(lines.indexOf("100999"), 999);
        QCOMPARE(lines.wholeText().size(), 1000 * 8);
        QVERIFY(lines.writePieces([](QByteArrayView) { return true; }));
        QVERIFY(!lines.sort());
        lines.clearMarks();
        lines.setMarked(3, false);
        lines.removeMarked();
        lines.mergeTail(500);
        lines.setTag(10);
        QCOMPARE(lines.takeTag(), 10);
        lines.replace(0, QByteArrayView("099999"));
        lines.truncate(999);
        const CompactLines copy = lines;
        QCOMPARE(lines.memoryBytes(), 999 * 6);
        QCOMPARE(copy.memoryBytes(), 999 * 6);
        // A list moved away leaves an empty one.
        CompactLines moved = std::move(lines);
        QCOMPARE(lines.count(), 0);
        QCOMPARE(moved.count(), 999);
        lines = std::move(moved);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(lines.line(998), QByteArrayView("100998"));
        // A mark takes a bit per line, not a word.
        lines.setMarked(3, true);
        QCOMPARE(lines.memoryBytes(), 999 * 6 + (999 + 63) / 64 * qsizetype(sizeof(quint64)));
        QVERIFY(lines.isMarked(3));
        // A sort that moves lines writes them again in their order: still one length, no
        // words, the mark on its line.
        lines.replace(998, QByteArrayView("000000"));
        QVERIFY(lines.sort());
        QCOMPARE(lines.memoryBytes(), 999 * 6 + (999 + 63) / 64 * qsizetype(sizeof(quint64)));
        QCOMPARE(lines.line(0), QByteArrayView("000000"));
        QVERIFY(lines.isMarked(4));
        QCOMPARE(lines.markedCount(), 1);
    }

    // A received text of 4 MiB and more that nobody else holds is closed up over its
    // breaks; when its lines have one length they keep no words either. Read from a file
    // (split on several threads where its lines lie), lines of one length as far apart
    // keep no words.
    void bigTextOfOneLength_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<bool>("oneLength");
        QTest::addColumn<bool>("apartInFile");
        constexpr int N = 100000;   // 4.6 MB with CR LF
        const QByteArray bet = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15";
        const QList<QByteArray> bets(N, bet);
        const QList<QByteArray> oneMore = bets + QList<QByteArray>{bet};
        QTest::newRow("crlf") << repeated(bet, "\r\n", N) << bets << true << true;
        QTest::newRow("lf") << repeated(bet, "\n", N + 1) << oneMore << true << true;
        QTest::newRow("cr") << repeated(bet, "\r", N + 1) << oneMore << true << true;
        QTest::newRow("mixed breaks")
            << repeated(bet, "\r\n", N / 3) + repeated(bet, "\n", N / 3) + repeated(bet, "\r", N / 3)
            << QList<QByteArray>(3 * (N / 3), bet) << true << false;
        QTest::newRow("last line without a break") << repeated(bet, "\r\n", N) + bet << oneMore << true << true;
        QTest::newRow("short last line without a break")
            << repeated(bet, "\r\n", N) + "01 02" << bets + QList<QByteArray>{"01 02"} << false << false;
        QList<QByteArray> longer = bets;
        longer[N / 2] = bet + " 16";
        QTest::newRow("one line of another length")
            << repeated(bet, "\r\n", N / 2) + bet + " 16\r\n" + repeated(bet, "\r\n", N - N / 2 - 1) << longer << false
            << false;
        QList<QByteArray> blank = bets;
        blank.insert(N - 1, QByteArray());
        QTest::newRow("an empty line") << repeated(bet, "\r\n", N - 1) + "\r\n" + bet + "\r\n" << blank << false << false;
        // Read in pieces, a piece may end on a break of another kind: the lines after it
        // are then off the strides.
        const auto boundsOf = [](const QByteArray &t) {
            return ParallelRanges::lineBounds(t.constData(), t.size(),
                                              std::max(1, ParallelRanges::pieces(t.size(), qsizetype(1) << 20)));
        };
        constexpr int M = N + 3;   // the pieces then end amid lines, not on their breaks
        const QByteArray all = repeated(bet, "\r\n", M);
        const bool pieces = boundsOf(all).size() > 2;
        // The line whose CR goes: the last of the first piece (found near where that piece
        // ended before), or a middle one.
        QByteArray lf;
        const qsizetype near = pieces ? qsizetype(boundsOf(all)[1]) / 46 : M / 2;
        for (qsizetype line = near - 2; line <= near + 2 && lf.isEmpty(); ++line) {
            QByteArray t = all;
            t.remove(line * 46 + 44, 1);
            if (!pieces || boundsOf(t)[1] == line * 46 + 45)
                lf = t;
        }
        QVERIFY(!lf.isEmpty());
        QTest::newRow("a piece ending on another break") << lf << QList<QByteArray>(M, bet) << true << false;
        // 46 lines with LF only are one CR LF line short: the lines after them are on the
        // strides again, the lines among them are not.
        QTest::newRow("a run of other breaks back on the strides")
            << repeated(bet, "\r\n", 1000) + repeated(bet, "\n", 46) + repeated(bet, "\r\n", N - 1046) << bets << true
            << false;
        // Every piece of one length, the first piece's lines of another: the same strides
        // (CR LF after the shorter lines, LF after the longer), so the pieces end where they
        // would in a text of one length.
        const qsizetype firstPiece = pieces ? qsizetype(boundsOf(all)[1]) / 46 : M / 2;
        const QByteArray longer16 = bet + "6";
        QTest::newRow("pieces each of one length, not the same")
            << repeated(bet, "\r\n", int(firstPiece)) + repeated(longer16, "\n", M - int(firstPiece))
            << QList<QByteArray>(firstPiece, bet) + QList<QByteArray>(M - firstPiece, longer16) << false << false;
    }

    void bigTextOfOneLength()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(bool, oneLength);
        QFETCH(bool, apartInFile);
        QByteArray copy(text.constData(), text.size());
        CompactLines shared = CompactLines::fromText(text);   // split where it lies, with words
        CompactLines own = CompactLines::fromText(std::move(copy));
        QCOMPARE(own.count(), qsizetype(lines.size()));
        QVERIFY(toList(own) == lines);
        QVERIFY(toList(shared) == lines);
        QCOMPARE(own.memoryBytes(), textBytes(own) + (oneLength ? 0 : own.count() * qsizetype(sizeof(quint64))));
        QCOMPARE(own.wholeText(), shared.wholeText());
        // Changes from there on give what the shared one gives.
        own.setMarked(3, true);
        shared.setMarked(3, true);
        own.insert(1, QByteArrayView("x"));
        shared.insert(1, QByteArrayView("x"));
        own.sort();
        shared.sort();
        QVERIFY(toList(own) == toList(shared));
        QCOMPARE(marksOf(own), marksOf(shared));

        CompactLines read;
        QVERIFY(loadedFrom(text, read));
        QVERIFY(toList(read) == lines);
        QCOMPARE(read.memoryBytes() < text.size() + read.count() * qsizetype(sizeof(quint64)), apartInFile);
        if (apartInFile) {   // the text up to the last line's end, no byte past it
            const qsizetype lastBreak = text.endsWith("\r\n") ? 2 : text.endsWith('\n') || text.endsWith('\r') ? 1 : 0;
            QCOMPARE(read.memoryBytes(), text.size() - lastBreak);
        }
        QCOMPARE(read.wholeText(), CompactLines::fromText(text).wholeText());
        read.setMarked(3, true);
        read.insert(1, QByteArrayView("x"));
        read.sort();
        QVERIFY(toList(read) == toList(shared));
        QCOMPARE(marksOf(read), marksOf(shared));
    }

    // Big texts of lines of any length (empty and one-byte lines among them) and any
    // break, taken every way a text is taken on several threads: each gives the lines as
    // they were written, and a rewrite where they lie gives every line its new bytes.
    void bigMixedTexts_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("lastBreak");
        QTest::newRow("with a last break") << quint32(1) << true;
        QTest::newRow("without one") << quint32(2) << false;
    }

    void bigMixedTexts()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, lastBreak);
        QRandomGenerator rng(seed);
        static const char *const Breaks[] = {"\r\n", "\n", "\r"};
        QList<QByteArray> lines;
        QByteArray text;
        const char *previous = "";
        while (text.size() < qsizetype(LargeBlocks::Threshold) + (qsizetype(1) << 20)) {
            // Runs of one length and one break, now and then of 0 or 1 byte.
            const int length = rng.bounded(6) == 0 ? rng.bounded(2) : 1 + rng.bounded(60);
            const char *br = Breaks[rng.bounded(3)];
            for (int k = rng.bounded(1, 50); k > 0; --k) {
                const QByteArray l(length, char('a' + lines.size() % 26));
                // An empty line's LF after a CR would join the CR's break.
                const char *b = l.isEmpty() && std::strcmp(previous, "\r") == 0 ? "\r\n" : br;
                lines << l;
                text += l + b;
                previous = b;
            }
        }
        if (!lastBreak) {
            lines << QByteArray("zz");
            text += "zz";
        }
        const auto firstDifference = [](const QList<QByteArray> &a, const QList<QByteArray> &b) {
            const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
            return at.first == a.end() && at.second == b.end() ? qsizetype(-1) : qsizetype(at.first - a.begin());
        };
        const CompactLines own = CompactLines::fromText(QByteArray(text.constData(), text.size()));
        QCOMPARE(firstDifference(toList(own), lines), -1);
        CompactLines between = CompactLines::fromTextBetweenBreaks(QByteArray(text.constData(), text.size()));
        QCOMPARE(firstDifference(toList(between), lines), -1);
        // Lines of the first half of the letters grow by a byte, the others lose their last.
        QList<QByteArray> rewritten;
        for (const QByteArray &l : lines)
            rewritten << (l.isEmpty() ? l : l.front() <= 'm' ? l + '+' : l.chopped(1));
        QVERIFY(between.rewriteInPlace(1, [](QByteArrayView l, char *out) {
            if (l.isEmpty())
                return qsizetype(0);
            std::memcpy(out, l.data(), size_t(l.size()));
            if (l.front() > 'm')
                return l.size() - 1;
            out[l.size()] = '+';
            return l.size() + 1;
        }));
        QCOMPARE(firstDifference(toList(between), rewritten), -1);
        CompactLines read;
        QVERIFY(loadedFrom(text, read));
        QCOMPARE(firstDifference(toList(read), lines), -1);
    }

    void bigTextOfEmptyLines()
    {
        constexpr qsizetype N = 5 << 20;
        CompactLines lines = CompactLines::fromText(QByteArray(N, '\n'));
        QCOMPARE(lines.count(), N);
        QCOMPARE(lines.memoryBytes(), 0);
        QVERIFY(lines.line(0).isEmpty() && lines.line(N - 1).isEmpty());
        QCOMPARE(lines.wholeTextSize(), 2 * N);
        lines.insert(N / 2, QByteArrayView("x"));
        QCOMPARE(lines.count(), N + 1);
        QCOMPARE(lines.line(N / 2), QByteArrayView("x"));
        QVERIFY(lines.line(N / 2 + 1).isEmpty());
    }

    // Lines rewritten where they lie in the buffer they were read into: "+" lines grow
    // by a byte, "-" lines lose their last one, the others stay. A text read with its
    // breaks has room for that; lines closed up or out of buffer order are refused,
    // the list left as it was.
    void rewriteInPlace_data()
    {
        QTest::addColumn<QByteArray>("file");       // read with its breaks, when not null
        QTest::addColumn<int>("apart");             // or taken over as lines of one length that far apart
        QTest::addColumn<QList<QByteArray>>("list");  // otherwise a list built line by line
        QTest::addColumn<bool>("moved");             // its last line then moved first (out of buffer order)
        QTest::addColumn<qsizetype>("grow");            // what a line may grow by
        QTest::addColumn<bool>("inPlace");
        const QList<QByteArray> none;
        QTest::newRow("lines that grow and shrink")
            << QByteArray("+ab\r\n-cd\r\nef\r\n-\r\n\r\n+\r\n") << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("every line grows, LF only") << QByteArray("+a\n+bc\n+d\n") << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("a line at the very end of the buffer grows")
            << QByteArray("-ab\r\n+cd\r\n+ef") << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("one line") << QByteArray("+01 02 03") << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("empty list") << QByteArray("") << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("only empty lines") << QByteArray("\r\n\n\r") << 0 << none << false << qsizetype(1) << true;
        QByteArray many;
        for (int i = 0; i < 150000; ++i)
            many += i % 1000 == 999 ? "-01 02 03\n" : "+01 02 03\r\n";
        QTest::newRow("many lines, every piece") << many + "+01 02 03" << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("many lines, one length")
            << repeated("+01 02", "\r\n", 100000) << 0 << none << false << qsizetype(1) << true;
        QTest::newRow("one length, apart, one length after")
            << QByteArray("+ab\r\n+cd\r\n+ef") << 5 << none << false << qsizetype(1) << true;
        QTest::newRow("one length, apart, lengths after")
            << QByteArray("-ab\r\n+cd\r\nef ") << 5 << none << false << qsizetype(1) << true;
        // Taken over apart, many pieces: lines of two lengths after, the change in whole
        // pieces or deep inside one.
        const QByteArray halves = repeated("+01 02", "\r\n", 65536) + repeated("-01 02", "\r\n", 65535) + "-01 02";
        QTest::newRow("apart, the second half shrinks") << halves << 8 << none << false << qsizetype(1) << true;
        QByteArray deep = repeated("+01 02", "\r\n", 99999) + "+01 02";
        deep[70001 * 8] = '-';
        QTest::newRow("apart, one line deep in the list shrinks") << deep << 8 << none << false << qsizetype(1) << true;
        QTest::newRow("closed up, growing") << QByteArray() << 0 << QList<QByteArray>{"ab", "+cd", "ef"} << false << qsizetype(1) << false;
        QTest::newRow("closed up, growing by nothing")
            << QByteArray() << 0 << QList<QByteArray>{"-ab", "cd", "-ef"} << false << qsizetype(0) << true;
        QTest::newRow("out of buffer order")
            << QByteArray() << 0 << QList<QByteArray>{"-c", "-b", "-a"} << true << qsizetype(0) << false;
    }

    void rewriteInPlace()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, apart);
        QFETCH(QList<QByteArray>, list);
        QFETCH(bool, moved);
        QFETCH(qsizetype, grow);
        QFETCH(bool, inPlace);
        CompactLines lines;
        if (apart > 0) {
            const qsizetype length = file.indexOf('\r');
            lines = CompactLines::fromLinesApart(file, (file.size() - length) / apart + 1, length, apart);
        } else if (!file.isNull()) {
            lines = readAsFile(file);
        } else {
            lines = withWords(list);
            if (moved) {
                const QByteArray last = lines.line(lines.count() - 1).toByteArray();
                lines.remove(lines.count() - 1);
                lines.insert(0, last);
            }
        }
        const QList<QByteArray> before = toList(lines);
        QList<QByteArray> expected;
        for (const QByteArray &l : before)
            expected << (l.startsWith('+') ? l + '!' : l.startsWith('-') ? l.chopped(1) : l);
        if (!lines.isEmpty())
            lines.setMarked(lines.count() - 1, true);
        const bool done = lines.rewriteInPlace(grow, [](QByteArrayView line, char *out) {
            std::memcpy(out, line.data(), size_t(line.size()));
            qsizetype n = line.size();
            if (line.startsWith('+'))
                out[n++] = '!';
            else if (line.startsWith('-'))
                --n;
            return n;
        });
        QCOMPARE(done, inPlace);
        if (!inPlace) {
            QVERIFY(toList(lines) == before);
            QVERIFY(lines.isMarked(lines.count() - 1));
            return;
        }
        QVERIFY(toList(lines) == expected);
        QCOMPARE(lines.markedCount(), 0);
        // Closed up: the list takes its bytes, and no words when its lines have one length.
        bool oneLength = true;
        for (const QByteArray &l : expected)
            oneLength = oneLength && l.size() == expected.first().size();
        QCOMPARE(lines.memoryBytes(), textBytes(lines) + (oneLength ? 0 : lines.count() * qsizetype(sizeof(quint64))));
        // And it changes like any other list.
        lines.append(QByteArrayView("zz"));
        QCOMPARE(lines.line(lines.count() - 1), QByteArrayView("zz"));
        QCOMPARE(lines.wholeText(), QList<QByteArray>(expected + QList<QByteArray>{"zz"}).join("\r\n") + "\r\n");
    }

    // Lines of one length read with their breaks take a byte each where their break
    // begins, with their marks; a list without that room is left as it was.
    void growIntoBreaks_data()
    {
        QTest::addColumn<QByteArray>("file");            // read with its breaks, when not null
        QTest::addColumn<QList<QByteArray>>("list");     // otherwise a list built line by line
        QTest::addColumn<bool>("grown");
        const QList<QByteArray> none;
        QTest::newRow("CR LF") << QByteArray("01 02\r\n03 04\r\n") << none << true;
        QTest::newRow("LF, the last line without its break") << QByteArray("01 02\n03 04") << none << true;
        QTest::newRow("one line without a break: no room known") << QByteArray("01 02") << none << false;
        QTest::newRow("one line with its break") << QByteArray("01 02\n") << none << true;
        QTest::newRow("many lines, every piece") << repeated("01 02 03", "\r\n", 200000) << none << true;
        QTest::newRow("lines of two lengths") << QByteArray("01 02\r\n03\r\n") << none << false;
        QTest::newRow("closed up") << QByteArray() << QList<QByteArray>{"01 02", "03 04"} << false;
    }
    void growIntoBreaks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<QByteArray>, list);
        QFETCH(bool, grown);
        CompactLines lines;
        if (!file.isNull()) {
            lines = readAsFile(file);
        } else {
            for (const QByteArray &l : list)
                lines.append(QByteArrayView(l));
        }
        const QList<QByteArray> before = toList(lines);
        lines.setMarked(0, true);
        const CompactLines copy = lines;   // shares the bytes: it keeps its own lines
        QCOMPARE(lines.growIntoBreaks(' '), grown);
        QList<QByteArray> expected = before;
        if (grown)
            for (QByteArray &l : expected)
                l += ' ';
        QVERIFY(toList(lines) == expected);
        QVERIFY(lines.isMarked(0));
        QCOMPARE(lines.markedCount(), 1);
        QVERIFY(toList(copy) == before);
        // And it changes like any other list.
        lines.append(QByteArrayView("zz"));
        QCOMPARE(lines.wholeText(), QList<QByteArray>(expected + QList<QByteArray>{"zz"}).join("\r\n") + "\r\n");
    }
};

QTEST_GUILESS_MAIN(CompactLinesTextTest)
#include "tst_compactlines_text.moc"
