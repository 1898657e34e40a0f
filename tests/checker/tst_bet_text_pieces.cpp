// Long received texts and bet files, which are read in pieces on several threads and
// files slice by slice as they come from the disk: the lines, their order and the line
// a refusal names are those of reading them in one go, whatever break ends each line
// and wherever the pieces and the slices are cut.
#include "BetTextCheck.h"
#include "Games.h"
#include "ParallelRanges.h"
#include "TCriptografia.h"
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

constexpr int Lines = 200000;   // about 9 MB: several pieces
constexpr int BadAt = Lines - 998;   // a bad line goes in before this one

// Line i: 15 of the 25 Lotofácil numbers, the 10 left out walking with i.
QByteArray betLine(int i)
{
    QByteArray out;
    const int skip = i % 16;
    for (int n = 1; n <= 25; ++n) {
        if (n > skip && n <= skip + 10)
            continue;
        if (!out.isEmpty())
            out += ' ';
        out += char('0' + n / 10);
        out += char('0' + n % 10);
    }
    return out;
}

const char *breakOf(int i)
{
    static const char *const breaks[] = {"\r\n", "\n", "\r", "\r\n", "\r\n"};
    return breaks[i % 5];
}

const GameInfo &lotofacil()
{
    return *findGame(GameCode::Lotofacil);
}

QList<QByteArray> listOf(const CompactLines &lines)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.line(i).toByteArray();
    return out;
}

QList<QByteArray> expectedLines(const QByteArray &extra = {})
{
    QList<QByteArray> out;
    for (int i = 0; i < Lines; ++i) {
        if (i == BadAt && !extra.isNull())
            out << extra;
        out << betLine(i);
    }
    return out;
}

// Whether masks are those of the lines: bit n of line i's mask set for each number n
// the line holds (one 32-bit word a line for Lotofácil); the most numbers of a line,
// and whether every line holds its numbers ascending.
bool masksOfLines(const BetMasks &m, const CompactLines &lines)
{
    if (!m.made() || m.lines != lines.count() || m.words != 1)
        return false;
    int most = 0;
    bool ascending = true;
    for (qsizetype i = 0; i < lines.count(); ++i) {
        quint32 mask = 0;
        int count = 0, last = -1;
        const QByteArray t = lines.line(i).toByteArray();
        for (const QByteArray &n : t.split(' '))
            if (!n.isEmpty()) {
                mask |= quint32(1) << n.toInt();
                ascending = ascending && n.toInt() > last;
                last = n.toInt();
                ++count;
            }
        if (m.masks[size_t(i)] != mask)
            return false;
        most = std::max(most, count);
    }
    return m.numbers == most && m.ascending == ascending;
}

// The bytes as a scrambled file on the disk, read as "Abrir" reads it, in parts of `part`.
BetFileLines readFromDisk(const QByteArray &bytes, qint64 part = PlayerFile::PartBytes)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("apostas.dat")));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    f.close();
    const PlayerFile::PartSize parts(part);
    BetFileRead r = readBetFileFrom(f.fileName(), lotofacil(), {}, true);
    if (!r.file.ok())
        qFatal("cannot read the fixture");
    return std::move(r.reading);
}

BetFileLines readInSlices(const QByteArray &bytes, bool scrambled, qsizetype slice)
{
    BetFileReader reader(scrambled, lotofacil(), bytes.size());
    for (qsizetype at = 0; at < bytes.size(); at += slice)
        if (!reader.take(QByteArrayView(bytes).sliced(at, std::min(slice, bytes.size() - at))))
            break;
    return reader.finish();
}

} // namespace

class BetTextPiecesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void receivedText()
    {
        auto text = [](const QByteArray &bad) {
            QByteArray out;
            for (int i = 0; i < Lines; ++i) {
                if (i == BadAt && !bad.isNull())
                    out += bad + "\r\n";
                out += betLine(i) + breakOf(i);
            }
            return out;
        };
        BetBytesReading r = readBetBytes(text({}), lotofacil());
        QVERIFY(r.ok());
        QCOMPARE(listOf(r.lines), expectedLines());
        QVERIFY(masksOfLines(r.masks, r.lines));

        // A bad line far down is named, and so is an empty one.
        r = readBetBytes(text("01 02 03 26"), lotofacil());
        QCOMPARE(r.badLine, BadAt + 1);
        QVERIFY2(r.message.contains(QStringLiteral("\"01 02 03 26\"")), qPrintable(r.message));
        r = readBetBytes(text(""), lotofacil());
        QCOMPARE(r.badLine, BadAt + 1);

        // One bet of another length far down, among bets of one length, keeps its place.
        r = readBetBytes(text("01 02 03"), lotofacil());
        QVERIFY(r.ok());
        QCOMPARE(listOf(r.lines), expectedLines("01 02 03"));

        // A joined line far down (a run of blanks between two of its numbers) is a bet,
        // kept with one blank there and its ends as they came.
        r = readBetBytes(text(" 01 02  03   04 05 "), lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(listOf(r.lines), expectedLines(" 01 02 03 04 05 "));
        QVERIFY(masksOfLines(r.masks, r.lines));

        // One line far down out of order: the list is not one of ascending lines.
        r = readBetBytes(text("02 01"), lotofacil());
        QVERIFY(r.ok());
        QVERIFY(!r.masks.ascending);
        QVERIFY(masksOfLines(r.masks, r.lines));

        // The longest line first, pieces before the last: the list's lines are as long.
        r = readBetBytes("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17\r\n" + text({}), lotofacil());
        QVERIFY(r.ok());
        QCOMPARE(r.masks.numbers, 17);
        QVERIFY(masksOfLines(r.masks, r.lines));
        // So it is when the same lines are a bet file read in pieces.
        const BetFileLines f =
            readBetFileLines("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17\r\n" + text({}), false, lotofacil());
        QVERIFY2(f.ok(), qPrintable(f.error));
        QCOMPARE(f.masks.numbers, 17);
        QVERIFY(masksOfLines(f.masks, f.lines));
    }

    // A text of one break throughout, as a sender writes it, is read where it stands; a
    // line of another form or break anywhere, or a text's own ending, reads as in one go.
    void receivedTextOfOneBreak_data()
    {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<QByteArray>("extra");        // a line put in far down, with its break
        QTest::addColumn<QByteArray>("extraKept");    // that line as the list keeps it
        QTest::addColumn<bool>("lastBroken");         // the last line ends with its break
        QTest::addColumn<QByteArray>("tail");         // after the last line
        QTest::addColumn<QByteArray>("tailKept");     // a line the tail adds, as kept
        QTest::addColumn<bool>("inPlace");            // no line moves
        const QByteArray none;
        const QByteArray joined = "01  02 03 04 05 06 07 08 09 10 11 12 13 14 15";
        const QByteArray kept = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15";
        QTest::newRow("LF") << QByteArray("\n") << none << none << true << none << none << true;
        QTest::newRow("CR LF") << QByteArray("\r\n") << none << none << true << none << none << true;
        QTest::newRow("CR") << QByteArray("\r") << none << none << true << none << none << true;
        QTest::newRow("no break at the end") << QByteArray("\n") << none << none << false << none << none << true;
        QTest::newRow("NUL and more after the end")
            << QByteArray("\n") << none << none << true << QByteArray("\0junk\n01 02\n", 13) << none << true;
        QTest::newRow("NUL right after the last line")
            << QByteArray("\n") << none << none << false << QByteArray("\0", 1) << none << true;
        QTest::newRow("a joined last line without a break")
            << QByteArray("\n") << none << none << true << joined << kept << true;
        QTest::newRow("a joined last line with a break")
            << QByteArray("\n") << none << none << true << joined + "\n" << kept << false;
        QTest::newRow("a joined line far down") << QByteArray("\n") << joined + "\n" << kept << true << none << none << false;
        QTest::newRow("a CR LF far down") << QByteArray("\n") << kept + "\r\n" << kept << true << none << none << false;
        QTest::newRow("a shorter bet far down") << QByteArray("\r\n") << QByteArray("01 02 03\r\n")
                                                << QByteArray("01 02 03") << true << none << none << false;
    }
    void receivedTextOfOneBreak()
    {
        QFETCH(QByteArray, lineBreak);
        QFETCH(QByteArray, extra);
        QFETCH(QByteArray, extraKept);
        QFETCH(bool, lastBroken);
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, tailKept);
        QFETCH(bool, inPlace);
        QByteArray text;
        for (int i = 0; i < Lines; ++i) {
            if (i == BadAt && !extra.isNull())
                text += extra;
            text += betLine(i) + lineBreak;
        }
        if (!lastBroken)
            text.chop(lineBreak.size());
        text += tail;
        const char *start = text.constData();
        const BetBytesReading r = readBetBytes(std::move(text), lotofacil(), TextEnd::AtFirstNul);
        QVERIFY2(r.ok(), qPrintable(r.message));
        QList<QByteArray> expected = expectedLines(extraKept);
        if (!tailKept.isNull())
            expected << tailKept;
        QCOMPARE(listOf(r.lines), expected);
        QVERIFY(masksOfLines(r.masks, r.lines));
        if (inPlace) {
            const qsizetype last = Lines - 1;
            QCOMPARE(static_cast<const void *>(r.lines.line(last).data()),
                     static_cast<const void *>(start + last * (betLine(last).size() + lineBreak.size())));
        }
    }

    // A text that ends before its first line holds no bet.
    void nothingBeforeTheNul()
    {
        const BetBytesReading r = readBetBytes(QByteArray("\0" "01 02\n", 7), lotofacil(), TextEnd::AtFirstNul);
        QVERIFY(r.ok());
        QCOMPARE(r.lines.count(), 0);
    }

    // Lines of one number fill the room each piece has for masks: every line still
    // keeps its own.
    void shortLinesKeepTheirMasks()
    {
        QByteArray text;
        for (int i = 0; i < 1200000; ++i)
            text += i % 7 == 0 ? QByteArray("10 11\n") : QByteArray("0") + char('1' + i % 9) + '\n';
        const BetBytesReading r = readBetBytes(std::move(text), lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(r.lines.count(), 1200000);
        QVERIFY(masksOfLines(r.masks, r.lines));
    }

    // Pieces whose lines are each of one length, but not all of the same one: every line
    // keeps its own length. Lines 46 bytes apart throughout (a bet and CR LF, or the bet
    // with a trailing blank and LF), so the pieces are cut where a text of one kind would
    // be, and every other piece holds the longer lines.
    void piecesOfOneLengthEachKeepTheirLengths()
    {
        const QByteArray bet = betLine(0);
        const QByteArray shortLine = bet + "\r\n", longLine = bet + " \n";
        constexpr int Count = 120000;   // about 5.5 MB
        QByteArray text;
        for (int i = 0; i < Count; ++i)
            text += shortLine;
        const std::vector<long long> bounds = ParallelRanges::lineBounds(
            text.constData(), text.size(), ParallelRanges::pieces(text.size(), 1 << 20));
        if (bounds.size() < 3)
            QSKIP("one processor: the text is read in one piece");
        QList<QByteArray> expected;
        for (size_t p = 0; p + 1 < bounds.size(); ++p)
            for (long long at = bounds[p]; at < bounds[p + 1]; at += shortLine.size()) {
                if (p % 2 == 1)
                    std::memcpy(text.data() + at, longLine.constData(), size_t(longLine.size()));
                expected << (p % 2 == 1 ? bet + ' ' : bet);
            }
        const BetBytesReading r = readBetBytes(std::move(text), lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(listOf(r.lines), expected);
        QVERIFY(masksOfLines(r.masks, r.lines));
    }

    // The masks of a list of one line length are made where they stay, each piece's at
    // the place its start foretells. Texts that break that foretelling keep every line's
    // mask: a piece holding more lines than foretold (three short lines in the room of one
    // long), and lines longer than the first.
    void foretoldPlacesThatProveWrong_data()
    {
        QTest::addColumn<bool>("shortFirst");
        QTest::addColumn<int>("crowded");   // the piece with three short lines in one's room; -1 none, -2 each
        QTest::newRow("lines longer than the first") << true << -1;
        QTest::newRow("one piece crowded") << false << 1;
        QTest::newRow("every piece crowded") << false << -2;
        QTest::newRow("first and last pieces crowded") << false << -3;
    }
    void foretoldPlacesThatProveWrong()
    {
        QFETCH(bool, shortFirst);
        QFETCH(int, crowded);
        const QByteArray first = "01 02 03 04 05\n";   // 15 bytes: a third of a bet's line
        constexpr int Count = 120000;                  // bets of 45 bytes: about 5.4 MB
        QByteArray text = shortFirst ? first : QByteArray();
        QList<QByteArray> lines;
        if (shortFirst)
            lines << first.chopped(1);
        for (int i = 0; i < Count; ++i) {
            lines << betLine(i);
            text += betLine(i) + '\n';
        }
        const std::vector<long long> bounds = ParallelRanges::lineBounds(
            text.constData(), text.size(), ParallelRanges::pieces(text.size(), 1 << 20));
        const int pieces = int(bounds.size()) - 1;
        if (pieces < 3)
            QSKIP("one processor: the text is read in one piece");
        // A bet in the middle of a piece becomes three short lines of the same 45 bytes:
        // the pieces are cut where they were.
        const QList<QByteArray> three{"06 07 08 09 10", "11 12 13 14 15", "16 17 18 19 20"};
        for (int p = pieces - 1; p >= 0; --p) {
            if (crowded != -2 && crowded != p && !(crowded == -3 && (p == 0 || p == pieces - 1)))
                continue;
            const int line = int((bounds[size_t(p)] + bounds[size_t(p) + 1]) / 2 / 45);
            std::memcpy(text.data() + line * 45, (three.join('\n') + '\n').constData(), 45);
            lines.replace(line, three[2]);
            lines.insert(line, three[1]);
            lines.insert(line, three[0]);
        }
        QCOMPARE(ParallelRanges::lineBounds(text.constData(), text.size(), pieces), bounds);
        const QByteArray file = text;
        const BetBytesReading r = readBetBytes(std::move(text), lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.message));
        QCOMPARE(listOf(r.lines), lines);
        QVERIFY(masksOfLines(r.masks, r.lines));
        // The same text as a bet file, read in place.
        const BetFileLines f = readBetFileText(file, lotofacil());
        QVERIFY2(f.ok(), qPrintable(f.error));
        QCOMPARE(listOf(f.lines), lines);
        QVERIFY(masksOfLines(f.masks, f.lines));
    }

    // A text with letters beyond Latin-1 is named by its first line that is no bet; a
    // joined line (a run of blanks between numbers) before it is a bet.
    void textBeyondLatin1NamesItsBadLine()
    {
        const auto r = readBetBytes(QStringLiteral("01 02  03\r\n 04   05 06 \r\n07 08 \u65E5\r\n").toUtf8(), lotofacil());
        QCOMPARE(r.badLine, 3);
        QVERIFY(readBetBytes(QStringLiteral("01 02  03\r\n").toUtf8(), lotofacil()).ok());
    }

    // A file line is trimmed of the white space an editor may leave around it (no-break
    // space, form feed, next line), in Latin-1 as in Unicode; inside a line only blanks
    // and tabs part the numbers.
    void whiteSpaceAroundAFileLine()
    {
        const QByteArray text = "\xA0" "01 02 03\x0C\r\n\x85" "04\t05 06\xA0\r\n\x0B\r\n";
        for (const qsizetype slice : {qsizetype(5), text.size()}) {
            const BetFileLines r = readInSlices(text, false, slice);
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(listOf(r.lines), (QList<QByteArray>{"01 02 03", "04 05 06"}));
        }
        const BetFileLines w = readBetFileText(text, lotofacil());
        QVERIFY2(w.ok(), qPrintable(w.error));
        QCOMPARE(listOf(w.lines), (QList<QByteArray>{"01 02 03", "04 05 06"}));
        QCOMPARE(readBetFileText("01\xA0" "02\r\n", lotofacil()).error,
                 QStringLiteral("A linha 1 do arquivo não é uma aposta: \"01\xA0" "02\" não é um número de dois dígitos"));
    }

    // The numbers a file's lines use, whichever line of a piece holds them: the pool.
    void filePoolHoldsEveryLinesNumbers()
    {
        const QByteArray text = "01 02 25\r\n\r\n01 02 03\r\n04 05 06\r\n";
        for (const qsizetype slice : {qsizetype(3), text.size()}) {
            const BetFileLines r = readInSlices(text, false, slice);
            QVERIFY2(r.ok(), qPrintable(r.error));
            QCOMPARE(r.masks.pool(), QByteArray("01 02 03 04 05 06 25"));
        }
    }

    void fileLines_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<bool>("asKept");   // every line already one blank between numbers
        QTest::addColumn<bool>("mark");     // a UTF-8 byte-order mark first
        QTest::newRow("plain, as kept") << false << true << false;
        QTest::newRow("plain, as kept, byte-order mark") << false << true << true;
        QTest::newRow("plain, tabs, blanks and a byte-order mark") << false << false << true;
        QTest::newRow("scrambled, tabs and blanks") << true << false << false;
        QTest::newRow("scrambled, as kept, byte-order mark") << true << true << true;
    }
    void fileLines()
    {
        QFETCH(bool, scrambled);
        QFETCH(bool, asKept);
        QFETCH(bool, mark);
        // The line a refusal names counts every line, or the non-blank ones when scrambled.
        int badLine = 0;
        auto file = [&](const QByteArray &bad) {
            QByteArray out = mark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            int counted = 0;
            auto add = [&](QByteArray line, const char *end) {
                if (scrambled)
                    line = TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1();
                out += line + end;
                ++counted;
            };
            for (int i = 0; i < Lines; ++i) {
                if (i == BadAt && !bad.isNull()) {
                    badLine = counted + 1;
                    add(bad, "\r\n");
                }
                QByteArray line = betLine(i);
                if (!asKept && i % 7 == 3) {
                    line = "  " + line.replace(' ', '\t') + " ";
                    out += QByteArray("   ") + breakOf(i + 1);   // a blank line before it
                    if (!scrambled)
                        ++counted;
                }
                add(line, breakOf(i));
            }
            return out;
        };
        BetFileLines r = readBetFileLines(file({}), scrambled, lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(listOf(r.lines), expectedLines());

        if (!scrambled) {
            // A text file read whole, in place: the same lines, masks and refusals.
            BetFileLines w = readBetFileText(file({}), lotofacil());
            QVERIFY2(w.ok(), qPrintable(w.error));
            QCOMPARE(listOf(w.lines), expectedLines());
            QVERIFY(masksOfLines(w.masks, w.lines));
            w = readBetFileText(file("01 01 02"), lotofacil());
            QCOMPARE(w.error, QStringLiteral("A linha %1 do arquivo não é uma aposta: o número 01 se repete").arg(badLine));
            QVERIFY(w.lines.isEmpty() && !w.masks.made());
            w = readBetFileText(file("01 02 03"), lotofacil());
            QVERIFY2(w.ok(), qPrintable(w.error));
            QCOMPARE(listOf(w.lines), expectedLines("01 02 03"));
            QVERIFY(masksOfLines(w.masks, w.lines));
        }

        QByteArray bad = file("01 01 02");
        QVERIFY(masksOfLines(r.masks, r.lines));
        r = readBetFileLines(bad, scrambled, lotofacil());
        QCOMPARE(r.error, QStringLiteral("A linha %1 do arquivo não é uma aposta: o número 01 se repete").arg(badLine));
        QVERIFY(r.lines.isEmpty());

        if (scrambled) {
            // A pair that does not decode, even after a bad bet, is what the file is refused for.
            bad.append("\r\nZZ01\r\n");
            r = readBetFileLines(bad, scrambled, lotofacil());
            QVERIFY2(r.error.contains(QStringLiteral("linha %1:").arg(Lines + 2)), qPrintable(r.error));
        }

        // The same files as they come from the disk, in slices cut anywhere.
        const QByteArray good = file({});
        r = readInSlices(good, scrambled, (1 << 20) + 7);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(listOf(r.lines), expectedLines());
        QVERIFY(masksOfLines(r.masks, r.lines));
        r = readInSlices(file("01 01 02"), scrambled, (1 << 20) + 7);
        QCOMPARE(r.error, QStringLiteral("A linha %1 do arquivo não é uma aposta: o número 01 se repete").arg(badLine));
        // One bet of another length far down, among bets of one length, keeps its place.
        r = readInSlices(file("01 02 03"), scrambled, (1 << 20) + 7);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(listOf(r.lines), expectedLines("01 02 03"));
        if (scrambled) {
            r = readInSlices(bad, scrambled, (1 << 20) + 7);
            QVERIFY2(r.error.contains(QStringLiteral("linha %1:").arg(Lines + 2)), qPrintable(r.error));

            // A scrambled file on the disk, read in parts on several threads: the same
            // lines, masks and refusals as read in one go, in one part or in parts cut
            // inside lines, inside a pair and between a CR and its LF.
            const qint64 betweenCrLf = good.indexOf("\r\n", 1 << 20) + 1;
            const qint64 insidePair = good.indexOf('\n', 2 << 20) + 2;
            QVERIFY(good.size() > 3 * insidePair);
            QByteArray noBreak = good;
            noBreak.chop(noBreak.endsWith("\r\n") ? 2 : 1);
            // A pair that does not decode a quarter or half way down: alone, or before a bad bet.
            auto withPairAt = [](QByteArray bytes, qsizetype near) {
                return bytes.insert(bytes.indexOf('\n', near) + 1, "ZZ01\r\n");
            };
            for (const QByteArray &bytes : {good, noBreak, file("01 01 02"), file("01 02 03"), bad,
                                            withPairAt(good, good.size() / 2),
                                            withPairAt(file("01 01 02"), good.size() / 4)}) {
                const BetFileLines whole = readBetFileLines(bytes, true, lotofacil());
                for (const qint64 part : {PlayerFile::PartBytes, betweenCrLf, insidePair, qint64(1 << 16) + 1}) {
                    const BetFileLines runs = readFromDisk(bytes, part);
                    QCOMPARE(runs.error, whole.error);
                    QCOMPARE(listOf(runs.lines), listOf(whole.lines));
                    QVERIFY(!runs.ok() || masksOfLines(runs.masks, runs.lines));
                }
            }
        }
    }

    // A scrambled list of one line form throughout is written straight where its lines
    // stay; any line that breaks the form, anywhere, reads as in the plain text.
    void scrambledListsOfOneForm_data()
    {
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<QByteArray>("extra");   // a line (with its break) put in far down
        QTest::addColumn<bool>("lastBroken");
        QTest::newRow("CR LF") << QByteArray("\r\n") << QByteArray() << true;
        QTest::newRow("LF") << QByteArray("\n") << QByteArray() << true;
        QTest::newRow("no break at the end") << QByteArray("\r\n") << QByteArray() << false;
        QTest::newRow("a line of the same length with another break")
            << QByteArray("\r\n") << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\n") << true;
        // As many lines one byte shorter (a bet of 44 bytes, 88 scrambled, and LF) as make
        // whole lines of the others (90 bytes): the pieces are cut where they would be, one
        // of them holding a line more.
        QTest::newRow("ninety lines with another break")
            << QByteArray("\r\n") << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\n").repeated(90) << true;
        QTest::newRow("a shorter bet") << QByteArray("\r\n") << QByteArray("01 02 03\r\n") << true;
        QTest::newRow("a blank line") << QByteArray("\r\n") << QByteArray("\r\n") << true;
        QTest::newRow("a joined line as long as a bet")
            << QByteArray("\r\n") << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13  14\r\n") << true;
        QTest::newRow("a repeated number") << QByteArray("\r\n") << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 14\r\n") << true;
    }
    void scrambledListsOfOneForm()
    {
        QFETCH(QByteArray, lineBreak);
        QFETCH(QByteArray, extra);
        QFETCH(bool, lastBroken);
        auto enc = [](const QByteArray &line) { return TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1(); };
        QByteArray plain, scrambled;
        for (int i = 0; i < Lines; ++i) {
            if (i == Lines / 2 + 1000 && !extra.isEmpty()) {   // inside a piece, not the last one
                plain += extra;
                // Each line scrambled, its break kept.
                for (qsizetype at = 0; at < extra.size();) {
                    qsizetype brk = at;
                    while (extra[brk] != '\r' && extra[brk] != '\n')
                        ++brk;
                    const qsizetype next = brk + (extra.sliced(brk).startsWith("\r\n") ? 2 : 1);
                    scrambled += enc(extra.sliced(at, brk - at)) + extra.sliced(brk, next - brk);
                    at = next;
                }
            }
            plain += betLine(i) + lineBreak;
            scrambled += enc(betLine(i)) + lineBreak;
        }
        if (!lastBroken) {
            plain.chop(lineBreak.size());
            scrambled.chop(lineBreak.size());
        }
        const BetFileLines expected = readBetFileText(plain, lotofacil());
        for (const qsizetype slice : {scrambled.size(), qsizetype(1 << 20) + 7}) {
            const BetFileLines r = readInSlices(scrambled, true, slice);
            QCOMPARE(r.error, expected.error);
            QCOMPARE(listOf(r.lines), listOf(expected.lines));
            QVERIFY(!r.ok() || masksOfLines(r.masks, r.lines));
        }
    }

    // A file whose lines all take its first line's bytes (a list as it is saved, plain or
    // scrambled) is read in one pass on every core; any other reads the general way.
    // Either way the outcome is that of reading its bytes in one go: lines, masks, pool,
    // order, and the line a refusal names.
    void evenFiles_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<QByteArray>("lineBreak");
        QTest::addColumn<QByteArray>("extra");   // lines put in far down, with their breaks
        QTest::addColumn<QByteArray>("before");  // bytes before the first line
        QTest::addColumn<bool>("lastBroken");
        QTest::addColumn<bool>("even");
        const QByteArray none, crlf("\r\n"), bet("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");
        for (const bool scrambled : {false, true}) {
            auto row = [&](const char *name) {
                return &(QTest::newRow(qPrintable(QString::fromLatin1(name) + (scrambled ? " (.dat)" : " (.txt)")))
                         << scrambled);
            };
            *row("a list as saved") << crlf << none << none << true << true;
            *row("LF") << QByteArray("\n") << none << none << true << true;
            *row("numbers out of order") << crlf << "02 01 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n" + none << none << true
                                         << true;
            *row("a shorter bet") << crlf << QByteArray("01 02 03\r\n") << none << true << false;
            // Lines a byte shorter, as many as take the bytes of whole lines of the others:
            // the file's size still counts whole lines.
            *row("lines with LF") << crlf << (bet + "\n").repeated(scrambled ? 90 : 46) << none << true << false;
            *row("a repeated number") << crlf << "01 02 03 04 05 06 07 08 09 10 11 12 13 14 14\r\n" + none << none
                                      << true << false;
            *row("a number of no game") << crlf << "01 02 03 04 05 06 07 08 09 10 11 12 13 14 26\r\n" + none << none
                                        << true << false;
            *row("no break at the end") << crlf << none << none << false << false;
            *row("a byte-order mark") << crlf << none << QByteArray("\xEF\xBB\xBF") << true << false;
        }
        QTest::newRow("a pair that is no hex (.dat)") << true << crlf << QByteArray("zz") << none << true << false;
    }
    void evenFiles()
    {
        QFETCH(bool, scrambled);
        QFETCH(QByteArray, lineBreak);
        QFETCH(QByteArray, extra);
        QFETCH(QByteArray, before);
        QFETCH(bool, lastBroken);
        QFETCH(bool, even);
        auto enc = [scrambled](const QByteArray &line) {
            return scrambled ? TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1() : line;
        };
        if (extra == "zz") {
            extra = enc(betLine(0)).replace(40, 2, "zz") + lineBreak;
        } else if (scrambled) {
            // Each line scrambled, its break kept.
            QByteArray lines;
            for (qsizetype at = 0; at < extra.size();) {
                const qsizetype brk = extra.indexOf('\n', at);
                const qsizetype cr = extra[brk - 1] == '\r' ? 1 : 0;
                lines += enc(extra.sliced(at, brk - cr - at)) + extra.sliced(brk - cr, cr + 1);
                at = brk + 1;
            }
            extra = lines;
        }
        QByteArray bytes = before;
        for (int i = 0; i < Lines; ++i) {
            if (i == Lines / 2 + 1000)
                bytes += extra;
            bytes += enc(betLine(i)) + lineBreak;
        }
        if (!lastBroken)
            bytes.chop(lineBreak.size());
        const BetFileLines expected = readBetFileLines(bytes, scrambled, lotofacil());
        QTemporaryDir dir;
        QFile f(dir.filePath(scrambled ? QStringLiteral("apostas.dat") : QStringLiteral("apostas.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        PlayerFile::Options options;
        options.quiet = true;
        options.maxBytes = betFileMaxBytes(f.fileName());
        QCOMPARE(readEvenFile(f.fileName(), lotofacil(), {}, options).has_value(), even);
        const BetFileRead r = readBetFileFrom(f.fileName(), lotofacil(), {}, true);
        QVERIFY2(r.file.ok(), qPrintable(r.file.message));
        QCOMPARE(r.reading.error, expected.error);
        QCOMPARE(listOf(r.reading.lines), listOf(expected.lines));
        if (expected.ok()) {
            QVERIFY(masksOfLines(r.reading.masks, r.reading.lines));
            QCOMPARE(r.reading.masks.numbers, expected.masks.numbers);
            QCOMPARE(r.reading.masks.ascending, expected.masks.ascending);
            QCOMPARE(r.reading.masks.pool(), expected.masks.pool());
            QCOMPARE(r.reading.lines.wholeText(), expected.lines.wholeText());
        }
    }

    // The one-pass read stopped by its caller, or failing midway: told as such, no line kept.
    void evenScrambledFileStoppedOrFailing()
    {
        QByteArray bytes;
        for (int i = 0; i < Lines; ++i)
            bytes += TCriptografia::EncodeLine(QString::fromLatin1(betLine(i))).toLatin1() + "\r\n";
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("apostas.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        int calls = 0;
        BetFileRead r = readBetFileFrom(f.fileName(), lotofacil(), [&](qint64, qint64) { return ++calls < 2; }, true);
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::Stopped);
        QVERIFY(r.reading.lines.isEmpty());
        {
            const PlayerFile::ReadFault unplugged(EIO, bytes.size() / 2);
            r = readBetFileFrom(f.fileName(), lotofacil(), {}, true);
        }
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.file.message, PlayerFile::unreadableText(f.fileName(), EIO));
        QVERIFY(r.reading.lines.isEmpty());
    }

    // A program saving the list again and again, each time a new file put in its place,
    // longer or shorter, while it is read: every read is of one whole version, never one
    // version's lines in the room made for the other.
    void evenFileReplacedWhileRead_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::newRow(".txt") << false;
        QTest::newRow(".dat") << true;
    }
    void evenFileReplacedWhileRead()
    {
        QFETCH(bool, scrambled);
        QTemporaryDir dir;
        const QString name = dir.filePath(scrambled ? QStringLiteral("apostas.dat") : QStringLiteral("apostas.txt"));
        QByteArray shorter, longer;
        for (int i = 0; i < Lines + Lines / 8; ++i) {
            const QByteArray line = betLine(i);
            longer += (scrambled ? TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1() : line) + "\r\n";
            if (i == Lines - 1)
                shorter = longer;
        }
        QList<QByteArray> versions, texts;
        for (const QByteArray *bytes : {&shorter, &longer}) {
            QFile f(name + QString::number(versions.size()));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(*bytes) == bytes->size());
            versions << QFile::encodeName(f.fileName());
            texts << readBetFileLines(*bytes, scrambled, lotofacil()).lines.wholeText();
        }
        const QByteArray path = QFile::encodeName(name), swap = path + ".new";
        QVERIFY(::link(versions[0].constData(), path.constData()) == 0);
        std::atomic<bool> done{false};
        std::thread saver([&] {
            for (int v = 1; !done; v ^= 1)
                if (::link(versions[v].constData(), swap.constData()) != 0 || ::rename(swap.constData(), path.constData()) != 0)
                    qFatal("cannot put the new version in place");
        });
        int wrong = 0;
        for (int i = 0; i < 40; ++i) {
            const BetFileRead r = readBetFileFrom(name, lotofacil(), {}, true);
            const QByteArray text = r.file.ok() && r.reading.ok() ? r.reading.lines.wholeText() : QByteArray();
            wrong += !texts.contains(text);
        }
        done = true;
        saver.join();
        QCOMPARE(wrong, 0);
    }

    // A slice larger than the room of one step (32 MiB) is read in steps cut at line
    // breaks: the same lines as its text.
    void aSliceOfSeveralSteps()
    {
        QByteArray plain, scrambled;
        for (int i = 0; scrambled.size() < (qsizetype(33) << 20); ++i) {
            const char *brk = i % 1000 == 999 ? "\n" : "\r\n";
            plain += betLine(i) + brk;
            scrambled += TCriptografia::EncodeLine(QString::fromLatin1(betLine(i))).toLatin1() + brk;
        }
        const BetFileLines expected = readBetFileText(plain, lotofacil());
        const BetFileLines r = readBetFileLines(scrambled, true, lotofacil());
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(listOf(r.lines), listOf(expected.lines));
        QVERIFY(masksOfLines(r.masks, r.lines));
    }

    // A scrambled line reads as its text does, whatever byte stands at any place of it:
    // lines of the kept form up to and past 48 bytes, with a digit, a blank or another
    // byte where it does not belong.
    void scrambledLinesReadAsTheirText()
    {
        const char others[] = {' ', '0', '9', '/', ':', '\t', 'a', '\xB0'};
        for (const int numbers : {1, 2, 15, 16, 17, 25}) {
            QByteArray base;
            for (int n = 1; n <= numbers; ++n)
                base += (n > 1 ? " " : "") + QByteArray::number(n).rightJustified(2, '0');
            for (qsizetype at = -1; at < base.size(); ++at) {
                for (const char c : others) {
                    QByteArray line = base;
                    if (at >= 0)
                        line[at] = c;
                    const QByteArray text = "01 02\r\n" + line + "\r\n03 04\r\n";
                    QByteArray scrambled;
                    for (const QByteArray &l : {QByteArray("01 02"), line, QByteArray("03 04")})
                        scrambled += TCriptografia::EncodeLine(QString::fromLatin1(l)).toLatin1() + "\r\n";
                    const BetFileLines plain = readBetFileLines(text, false, lotofacil());
                    const BetFileLines decoded = readBetFileLines(scrambled, true, lotofacil());
                    QVERIFY2(decoded.error == plain.error && listOf(decoded.lines) == listOf(plain.lines),
                             qPrintable(QStringLiteral("\"%1\": %2 / %3").arg(QString::fromLatin1(line), decoded.error, plain.error)));
                    QVERIFY(!decoded.ok() || masksOfLines(decoded.masks, decoded.lines));
                    if (at < 0)
                        break;
                }
            }
        }
    }

    // A scrambled file cut or grown while its parts are read: refused as changed, however
    // far its lines had gone into the list.
    void scrambledFileChangedWhileRead_data()
    {
        QTest::addColumn<qint64>("by");   // bytes cut (below 0) or added
        QTest::newRow("cut by a line") << qint64(-92);
        QTest::newRow("cut to half") << qint64(-1);
        QTest::newRow("grown by a line") << qint64(92);
    }
    void scrambledFileChangedWhileRead()
    {
        QFETCH(qint64, by);
        QByteArray bytes;
        for (int i = 0; i < Lines; ++i)
            bytes += TCriptografia::EncodeLine(QString::fromLatin1(betLine(i))).toLatin1() + "\r\n";
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("apostas.dat"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        const PlayerFile::PartSize parts((qint64(1) << 20) + 7);
        int slices = 0;
        const BetFileRead r = readBetFileFrom(name, lotofacil(), [&](qint64, qint64) {
            if (++slices == 2 && !f.resize(by == -1 ? bytes.size() / 2 : bytes.size() + by))
                qFatal("cannot change the fixture");
            return true;
        }, true);
        QCOMPARE(r.file.outcome, PlayerFile::Outcome::Unreadable);
        QCOMPARE(r.file.systemError, PlayerFile::ChangedError);
        QVERIFY(r.reading.lines.isEmpty());
    }

    // A file read slice by slice: a line, a line break (CR | LF), a byte-order mark or a
    // scrambled pair cut between two slices reads as in one go.
    void slicedFiles_data()
    {
        QTest::addColumn<bool>("scrambled");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error");
        auto enc = [](const QByteArray &line) { return TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1(); };
        const QStringList four{"01 02 03", "04 05 06", "07 08 09", "10 11 12"};
        QTest::newRow("plain: every break, blanks, tabs, no break at the end")
            << false << QByteArray("\xEF\xBB\xBF" "01 02 03\r\n\t04\t05  06 \n\r\n\r07 08 09\r\r\n10 11 12") << four
            << QString();
        QTest::newRow("plain: bad line after blank lines")
            << false << QByteArray("01 02 03\r\n\r\n04 05 1\r\n99 98\r\n") << QStringList()
            << QStringLiteral("A linha 3 do arquivo não é uma aposta: \"1\" não é um número de dois dígitos");
        QTest::newRow("plain: CR breaks, then a line ending in LF")
            << false << QByteArray("01\n\r\r03\n04") << QStringList{"01", "03", "04"} << QString();
        QTest::newRow("plain: bad last line without a break")
            << false << QByteArray("01 02\r03 26") << QStringList()
            << QStringLiteral("A linha 2 do arquivo não é uma aposta: o número 26 não é da %1").arg(lotofacil().displayName());
        QTest::newRow("plain: only blank lines") << false << QByteArray("\xEF\xBB\xBF\r\n  \r\n\t") << QStringList()
                                                  << QStringLiteral("O arquivo está vazio");
        QTest::newRow("plain: a byte-order mark alone is no line") << false << QByteArray("\xEF\xBB\xBF") << QStringList()
                                                                    << QStringLiteral("O arquivo está vazio");
        QTest::newRow("plain: two bytes, no mark")
            << false << QByteArray("\xEF\xBB") << QStringList()
            << QStringLiteral("A linha 1 do arquivo não é uma aposta: \"\xEF\xBB\" não é um número de dois dígitos");
        QTest::newRow("scrambled: blanks around, blank lines, odd last digit, no break at the end")
            << true
            << QByteArray("  " + enc("01 02 03") + " \r\n\r\n" + enc("04\t05 06") + "\r" + enc("07 08 09") + "A\n"
                          + enc("10 11 12"))
            << four << QString();
        QTest::newRow("scrambled: a bad bet, then a pair that does not decode")
            << true << QByteArray(enc("01 02") + "\r\n" + enc("01 01") + "\r\n\r\n" + enc("03 04") + "\r\n0G12\r\n")
            << QStringList()
            << QStringLiteral("O arquivo não é um arquivo criptografado de apostas: Arquivo criptografado inválido, "
                              "linha 4: '$0G' is not a valid integer value");
        QTest::newRow("scrambled: lower case, a line longer than any bet")
            << true << QByteArray(enc("01 02 03").toLower() + "\n" + enc(QByteArray(400, ' ') + "07") + "\r" + enc("08 09"))
            << QStringList{"01 02 03", "07", "08 09"} << QString();
        QTest::newRow("scrambled: a break inside a line's pairs")
            << true << QByteArray(enc("01 02 03") + "\r\n" + enc("04 05\n06") + "\n")
            << QStringList()
            << QStringLiteral("A linha 2 do arquivo não é uma aposta: \"05\n06\" não é um número de dois dígitos");
        QTest::newRow("scrambled: a line of the kept form with a number of another game")
            << true << QByteArray(enc("01 02") + "\r\n" + enc("03 26") + "\r\n")
            << QStringList()
            << QStringLiteral("A linha 2 do arquivo não é uma aposta: o número 26 não é da %1").arg(lotofacil().displayName());
        QTest::newRow("scrambled: a bad bet after a blank line")
            << true << QByteArray(enc("01 02") + "\r\n  \r\n" + enc("01 01") + "\r\n" + enc("03 04")) << QStringList()
            << QStringLiteral("A linha 2 do arquivo não é uma aposta: o número 01 se repete");
    }
    void slicedFiles()
    {
        QFETCH(bool, scrambled);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        for (const qsizetype slice : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(4), qsizetype(5), qsizetype(7),
                                      qsizetype(16), bytes.size()}) {
            const BetFileLines r = readInSlices(bytes, scrambled, slice);
            QStringList got;
            for (qsizetype i = 0; i < r.lines.count(); ++i)
                got << r.lines.text(i);
            QVERIFY2(got == lines && r.error == error, qPrintable(QStringLiteral("slices of %1: %2 / %3")
                                                                     .arg(slice)
                                                                     .arg(got.join(QLatin1Char('|')), r.error)));
            QCOMPARE(r.empty, error == QStringLiteral("O arquivo está vazio"));
            QVERIFY(!r.ok() || masksOfLines(r.masks, r.lines));
        }
        if (!scrambled) {
            const BetFileLines w = readBetFileText(bytes, lotofacil());
            QStringList got;
            for (qsizetype i = 0; i < w.lines.count(); ++i)
                got << w.lines.text(i);
            QCOMPARE(got, lines);
            QCOMPARE(w.error, error);
            QCOMPARE(w.empty, error == QStringLiteral("O arquivo está vazio"));
            QVERIFY(!w.ok() || masksOfLines(w.masks, w.lines));
        }
    }
};

QTEST_GUILESS_MAIN(BetTextPiecesTest)
#include "tst_bet_text_pieces.moc"
