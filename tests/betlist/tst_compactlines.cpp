// The compact line store under every long list: bytes kept exactly, files read with
// any line break and written with CR LF, text order of a sorted list box.
#include "CompactLines.h"
#include "ParallelRanges.h"
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>

namespace {
QList<QByteArray> toList(const CompactLines &lines)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.line(i).toByteArray();
    return out;
}

QList<bool> marksOf(const CompactLines &lines)
{
    QList<bool> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.isMarked(i);
    return out;
}

qsizetype textBytes(const CompactLines &lines)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < lines.count(); ++i)
        bytes += lines.line(i).size();
    return bytes;
}

// A list of the given lines that keeps a word per line whatever they are: a mark
// set and taken back makes the words, and they stay.
CompactLines withWords(const QList<QByteArray> &lines)
{
    CompactLines out;
    for (const QByteArray &l : lines)
        out.append(QByteArrayView(l));
    if (!out.isEmpty()) {
        // A line in front, then gone: an insert before the last line gives every line its word.
        out.insert(0, QByteArrayView("x"));
        out.remove(0);
    }
    return out;
}

CompactLines lineList(std::initializer_list<const char *> lines)
{
    CompactLines out;
    for (const char *s : lines)
        out.append(QByteArrayView(s));
    return out;
}

// `lines` times `line`, each followed by the break.
QByteArray repeated(const QByteArray &line, const QByteArray &lineBreak, int lines)
{
    QByteArray out;
    out.reserve(qsizetype(lines) * (line.size() + lineBreak.size()));
    for (int i = 0; i < lines; ++i)
        out += line + lineBreak;
    return out;
}

QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// read: the lines of a file of exactly these bytes; false when the file could not be made.
bool loadedFrom(const QByteArray &text, CompactLines &read)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.txt"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return false;
    f.close();
    read.loadFile(name);
    return true;
}
} // namespace

class CompactLinesTest : public QObject {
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

    void editsKeepOtherLinesIntact()
    {
        CompactLines lines;
        for (int i = 0; i < 5; ++i)
            lines.append(QByteArrayView(QByteArray::number(i)));
        lines.insert(0, QByteArrayView("start"));
        lines.insert(3, QByteArrayView("mid"));
        lines.replace(1, QByteArrayView("zero"));
        lines.remove(5, 2);
        QCOMPARE(toList(lines), (QList<QByteArray>{"start", "zero", "1", "mid", "2"}));
        // A line can be set from another line of the same list.
        lines.replace(0, lines.line(3));
        lines.append(lines.line(1));
        QCOMPARE(toList(lines), (QList<QByteArray>{"mid", "zero", "1", "mid", "2", "zero"}));
        CompactLines more;
        more.append(QByteArrayView("x"));
        more.setMarked(0, true);
        lines.appendLines(more);
        QCOMPARE(lines.count(), 7);
        QCOMPARE(lines.line(6), QByteArrayView("x"));
        QVERIFY(!lines.isMarked(6));
    }

    void deletingMostLinesGivesTheMemoryBack()
    {
        CompactLines lines;
        const QByteArray line(44, 'x');
        for (int i = 0; i < 100000; ++i)
            lines.append(QByteArrayView(line + QByteArray::number(i)));
        lines.setMarked(99999, true);
        const qsizetype full = lines.memoryBytes();
        for (int i = 0; i < 90000; ++i)
            lines.remove(0);
        for (int k = 0; k < 5000; ++k)
            lines.replace(k, QByteArrayView(QByteArray("r") + QByteArray::number(k)));
        QCOMPARE(lines.count(), 10000);
        QCOMPARE(lines.line(0), QByteArrayView("r0"));
        QCOMPARE(lines.line(5000), QByteArrayView(line + "95000"));
        QCOMPARE(lines.line(9999), QByteArrayView(line + "99999"));
        QVERIFY(lines.isMarked(9999));
        QVERIFY2(lines.memoryBytes() < full / 2, "dropped lines still hold their bytes");

        // Lines taken with what stood between them, then added to a list with words: those
        // bytes are no line's either, and go with the dropped lines.
        QByteArray text;
        for (int i = 0; i < 200000; ++i)
            text += QByteArray::number(10000 + i % 90000) + "\r\n--------";
        CompactLines apart;
        apart.append(QByteArrayView("x"));
        apart.appendLines(CompactLines::fromLinesApart(text, 200000, 5, 15));
        apart.remove(1, 150000);
        QCOMPARE(apart.count(), 50001);
        QCOMPARE(apart.line(50000), QByteArrayView(QByteArray::number(10000 + 199999 % 90000)));
        QVERIFY2(apart.memoryBytes() < 1 << 20, "the bytes between the lines are still held");
        // A text split where its lines lie, of lines of two lengths: their breaks go with them.
        QByteArray file;
        for (int i = 0; i < 600000; ++i)
            file += i % 2 ? "22\r\n" : "1\r\n";
        CompactLines read = CompactLines::fromTextBetweenBreaks(file);
        read.remove(0, 540000);
        QCOMPARE(read.count(), 60000);
        QCOMPARE(read.line(1), QByteArrayView("22"));
        QVERIFY2(read.memoryBytes() < 1 << 20, "the breaks between the lines are still held");
    }

    // A copy of a big list shares its bytes (a list handed to another window is not
    // doubled); whichever holder is then changed, the other keeps its lines exactly.
    void bigCopySharesItsBytesUntilWritten_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("changeTheCopy");
        QTest::addColumn<bool>("takenOver");   // the original took a text's buffer over
        const char *names[] = {"append", "replace", "insert", "truncate then append", "remove then append",
                               "appendText", "sort", "clear then append", "rewriteInPlace"};
        for (int c = 0; c < int(std::size(names)); ++c)
            for (const bool text : {false, true}) {
                const char *from = text ? ", a text taken over" : "";
                QTest::addRow("%s on the copy%s", names[c], from) << c << true << text;
                QTest::addRow("%s on the original%s", names[c], from) << c << false << text;
            }
    }

    void bigCopySharesItsBytesUntilWritten()
    {
        QFETCH(int, change);
        QFETCH(bool, changeTheCopy);
        QFETCH(bool, takenOver);
        // 200,000 lines of 24 bytes: a block of its own from the system, or the text's.
        CompactLines original;
        QByteArray text;
        for (int i = 0; i < 200000; ++i) {
            const QByteArray line = QByteArray::number(100000000 + i).rightJustified(24, '0');
            if (takenOver)
                text += line + "\r\n";
            else
                original.append(QByteArrayView(line));
        }
        if (takenOver)
            original = CompactLines::fromText(std::move(text));
        const QList<QByteArray> before = toList(original);
        CompactLines copy = original;
        QCOMPARE(copy.count(), original.count());
        QVERIFY2(copy.line(7).data() == original.line(7).data(), "the copy holds bytes of its own");

        CompactLines &changed = changeTheCopy ? copy : original;
        const CompactLines &kept = changeTheCopy ? original : copy;
        const QByteArrayView x("x-line");
        switch (change) {
        case 0: changed.append(x); break;
        case 1: changed.replace(5, x); break;
        case 2: changed.insert(3, x); break;
        case 3: changed.truncate(1000); changed.append(x); break;
        case 4: changed.remove(199999); changed.append(x); break;
        case 5: changed.appendText("a\r\nb\r\n"); break;
        case 6: changed.replace(0, QByteArrayView("zz")); changed.sort(); break;
        case 7: changed.clear(); changed.append(x); break;
        case 8:
            QVERIFY(!changed.rewriteInPlace(0, [](QByteArrayView line, char *out) {
                std::memcpy(out, line.data(), size_t(line.size()));
                out[0] = 'y';
                return line.size();
            }) || changed.line(0).startsWith("y"));
            break;
        }
        QVERIFY(toList(kept) == before);
        QVERIFY(toList(changed) != before);
        // The holder that stays alone still reads its lines once the other is gone.
        changed = CompactLines();
        QVERIFY(toList(kept) == before);
    }

    // A copy of a copy, one handed on (moved), the first holder gone before the others
    // are read and changed.
    void sharedBytesOutliveTheirFirstHolder()
    {
        auto first = std::make_unique<CompactLines>();
        for (int i = 0; i < 200000; ++i)
            first->append(QByteArrayView(QByteArray::number(i).rightJustified(24, '-')));
        const QList<QByteArray> before = toList(*first);
        CompactLines handed = *first;
        CompactLines third = handed;
        CompactLines second = std::move(handed);
        handed = CompactLines();
        first.reset();
        QVERIFY(toList(second) == before);
        second.replace(0, QByteArrayView("changed"));
        QVERIFY(toList(third) == before);
        third.append(QByteArrayView("more"));
        QCOMPARE(third.count(), 200001);
        QCOMPARE(second.line(0), QByteArrayView("changed"));
        QCOMPARE(second.line(199999), QByteArrayView(before.last()));
    }

    // Lines replaced after the others were stored lie out of order in the buffer; the
    // compaction that deleting most lines sets off keeps every line's bytes.
    void compactionKeepsLinesStoredOutOfOrder()
    {
        CompactLines lines;
        QList<QByteArray> expected;
        for (int i = 0; i < 100000; ++i) {
            expected << QByteArray::number(i) + QByteArray(i % 7 + 20, 'a' + char(i % 26));
            lines.append(QByteArrayView(expected.last()));
        }
        // Longer than before: moved first to the buffer's start, it would cover the next line.
        for (const int i : {0, 99999}) {
            expected[i] = "replaced " + QByteArray::number(i) + QByteArray(i % 5 + 30, 'z');
            lines.replace(i, QByteArrayView(expected[i]));
        }
        const qsizetype before = lines.memoryBytes();
        lines.remove(20000, 70000);
        expected.remove(20000, 70000);
        QVERIFY2(lines.memoryBytes() < before / 2, "no compaction");
        QCOMPARE(toList(lines), expected);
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

    void textOrder_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("numbers") << QByteArray("01 02 03") << QByteArray("01 02 04") << -1;
        QTest::newRow("prefix first") << QByteArray("01 02") << QByteArray("01 02 03") << -1;
        QTest::newRow("blank before digit") << QByteArray(" 09") << QByteArray("01") << -1;
        QTest::newRow("trailing blank after") << QByteArray("01 02 ") << QByteArray("01 02") << 1;
        QTest::newRow("case ignored") << QByteArray("abc") << QByteArray("ABC") << 0;
        QTest::newRow("case ignored to the last letter") << QByteArray("Z\xC0\xDE") << QByteArray("z\xE0\xFE") << 0;
        QTest::newRow("times sign is no letter") << QByteArray("\xD7") << QByteArray("\xF7") << -1;
        QTest::newRow("latin1 case ignored") << QByteArray("\xE1rvore") << QByteArray("\xC1RVORE") << 0;
        QTest::newRow("letters after underscore") << QByteArray("_x") << QByteArray("Ax") << -1;
        QTest::newRow("Z after underscore") << QByteArray("_") << QByteArray("Z") << -1;
        QTest::newRow("A grave after the times sign") << QByteArray("\xD7") << QByteArray("\xC0") << -1;
        QTest::newRow("thorn after sharp s") << QByteArray("\xDF") << QByteArray("\xDE") << -1;
    }

    void textOrder()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(int, order);
        QCOMPARE(CompactLines::compare(a, b), order);
        QCOMPARE(CompactLines::compare(b, a), -order);
        // A list of the two is in that order, and sorts into it (equals as they were).
        CompactLines list;
        list.append(QByteArrayView(a));
        list.append(QByteArrayView(b));
        QCOMPARE(list.isSortedByText(), order <= 0);
        list.sort();
        QCOMPARE(toList(list), (order > 0 ? QList<QByteArray>{b, a} : QList<QByteArray>{a, b}));
    }

    void sortIsStableAndCarriesMarks()
    {
        CompactLines lines;
        for (const char *s : {"05 06", "b", "01 02", "B", "03 04", "01 02"})
            lines.append(QByteArrayView(s));
        lines.setMarked(3, true);   // "B"
        lines.setMarked(5, true);   // the second "01 02"
        QVERIFY(lines.sort());
        QCOMPARE(toList(lines), (QList<QByteArray>{"01 02", "01 02", "03 04", "05 06", "b", "B"}));
        QCOMPARE(lines.isMarked(0), false);
        QCOMPARE(lines.isMarked(1), true);
        QCOMPARE(lines.isMarked(5), true);
        QCOMPARE(lines.markedCount(), 2);
        QVERIFY(!lines.sort());

        // Lines merged into a sorted list land where adding them one by one would put them.
        CompactLines one = lines;
        CompactLines merged = lines;
        const QList<QByteArray> more{"02", "a", "01 02", "zz", "A"};
        for (const QByteArray &m : more)
            one.insert(one.sortedPosition(m), m);
        const qsizetype from = merged.count();
        for (const QByteArray &m : more)
            merged.append(QByteArrayView(m));
        merged.mergeTail(from);
        QCOMPARE(toList(merged), toList(one));
        QCOMPARE(toList(merged), (QList<QByteArray>{"01 02", "01 02", "01 02", "02", "03 04", "05 06", "a", "A", "b", "B", "zz"}));
    }

    // A long list is checked for order in pieces (up to one per 65,536 lines): one line
    // out of order anywhere, at a piece's first line or its last, is found.
    void orderOfALongListIsCheckedEverywhere()
    {
        constexpr int n = 200000;
        CompactLines lines;
        for (int i = 0; i < n; ++i)
            lines.append(QByteArray::number(1000000 + i));
        QVERIFY(lines.isSortedByText());
        QList<qsizetype> places{1, n - 1};
        for (int c = 2; c <= 3; ++c)
            for (int p = 1; p < c; ++p)
                for (qsizetype d : {0, 1, 2})
                    places << 1 + qsizetype(n - 1) * p / c - 1 + d;
        for (const qsizetype at : places) {
            const QByteArray kept = lines.line(at).toByteArray();
            lines.replace(at, "0");
            QVERIFY2(!lines.isSortedByText(), qPrintable(QString::number(at)));
            lines.replace(at, kept);
        }
        QVERIFY(lines.isSortedByText());
    }

    // A long list is sorted on every core, in runs merged two by two: equal lines (many
    // of each, letters of either case among them) keep their order across the runs,
    // marks go with their lines, and a stop leaves every line there.
    void aLongListSortsStablyOnEveryCore_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("oneLength");   // then the sorted list keeps no words
        QTest::newRow("digits") << false << false;
        QTest::newRow("digits, one length") << false << true;
        QTest::newRow("letters of both cases") << true << false;
        QTest::newRow("letters, one length") << true << true;
    }
    void aLongListSortsStablyOnEveryCore()
    {
        QFETCH(bool, letters);
        QFETCH(bool, oneLength);
        constexpr int n = 300000;
        std::vector<std::pair<QByteArray, bool>> expected;
        expected.reserve(n);
        CompactLines lines;
        quint32 seed = 12345;
        for (int i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int key = int((seed >> 8) % 997);
            QByteArray text = QByteArray::number(10000 + key);
            if (letters)
                text.prepend((seed >> 4) & 1 ? 'K' : 'k');
            if (i == 0)   // the last in order, first: it moves through every merge
                text = letters ? "z99999" : "99999";
            if (key % 5 == 0 && !oneLength)
                text.append(" 25");   // another length
            const bool marked = (seed >> 20) % 3 == 0;
            lines.append(QByteArrayView(text));
            if (marked)
                lines.setMarked(i, true);
            expected.emplace_back(text, marked);
        }
        CompactLines stopped = lines;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return CompactLines::compare(a.first, b.first) < 0; });
        QVERIFY(lines.sort());
        QCOMPARE(lines.count(), qsizetype(n));
        for (int i = 0; i < n; ++i)
            if (lines.line(i) != expected[size_t(i)].first || lines.isMarked(i) != expected[size_t(i)].second)
                QFAIL(qPrintable(QStringLiteral("line %1: %2 %3, wanted %4 %5")
                                     .arg(i)
                                     .arg(lines.text(i))
                                     .arg(lines.isMarked(i))
                                     .arg(QString::fromLatin1(expected[size_t(i)].first))
                                     .arg(expected[size_t(i)].second)));
        QVERIFY(!lines.sort());
        if (oneLength)   // laid out again in order, one length: no word per line
            QCOMPARE(lines.memoryBytes(), n * lines.line(0).size() + (n + 63) / 64 * qsizetype(sizeof(quint64)));

        std::atomic<int> asked{0};
        QVERIFY(!stopped.sort([&] { return ++asked > 0; }));
        QVERIFY(asked > 0);
        QCOMPARE(stopped.count(), qsizetype(n));
        QCOMPARE(stopped.markedCount(), lines.markedCount());
        std::vector<QByteArray> left;
        for (qsizetype i = 0; i < stopped.count(); ++i)
            left.push_back(stopped.line(i).toByteArray());
        std::sort(left.begin(), left.end());
        std::vector<QByteArray> all;
        for (const auto &e : expected)
            all.push_back(e.first);
        std::sort(all.begin(), all.end());
        QVERIFY(left == all);
    }

    // A list whose lines have one length keeps no word per line until a change needs
    // them; every change gives what the same list with words gives.
    void oneLengthListChangesLikeOneWithWords()
    {
        const QList<QByteArray> unsorted{"05 06", "Casa.", "01 02", "casa.", "01 02", "03 04"};
        const QList<QByteArray> sorted{"01 02", "01 02", "03 04", "05 06", "Casa.", "casa."};
        const QList<QByteArray> noCase{"01 02", "03 04", "03 04", "05 06", "07 08", "09 10"};
        using Results = QList<qsizetype>;
        struct Case {
            const char *name;
            const QList<QByteArray> &lines;
            std::function<void(CompactLines &, Results &)> op;
        };
        const Case cases[] = {
            {"mark", unsorted, [](CompactLines &l, Results &) { l.setMarked(2, true); }},
            {"unmark", unsorted, [](CompactLines &l, Results &) { l.setMarked(2, false); }},
            {"append same length", unsorted, [](CompactLines &l, Results &) { l.append(QByteArrayView("99 98")); }},
            {"append other length", unsorted, [](CompactLines &l, Results &) { l.append(QByteArrayView("9")); }},
            {"append own line", unsorted, [](CompactLines &l, Results &) { l.append(l.line(2)); }},
            {"empty lines, then another length", noCase,
             [](CompactLines &l, Results &) {
                 l.truncate(0);
                 l.append(QByteArrayView(""));
                 l.append(QByteArrayView(""));
                 l.append(QByteArrayView("x"));
             }},
            {"insert at the end", unsorted, [](CompactLines &l, Results &) { l.insert(6, QByteArrayView("07 08")); }},
            {"insert in the middle", unsorted, [](CompactLines &l, Results &) { l.insert(2, QByteArrayView("07 08")); }},
            {"insert first", unsorted, [](CompactLines &l, Results &) { l.insert(0, QByteArrayView("07 08")); }},
            {"replace same length", unsorted, [](CompactLines &l, Results &) { l.replace(1, QByteArrayView("99 98")); }},
            {"replace other length", unsorted, [](CompactLines &l, Results &) { l.replace(1, QByteArrayView("9")); }},
            {"replace with own line", unsorted, [](CompactLines &l, Results &) { l.replace(0, l.line(3)); }},
            {"remove in the middle", unsorted, [](CompactLines &l, Results &) { l.remove(1, 2); }},
            {"remove first", unsorted, [](CompactLines &l, Results &) { l.remove(0); }},
            {"remove the last ones", unsorted, [](CompactLines &l, Results &) { l.remove(4, 2); }},
            {"remove none", unsorted, [](CompactLines &l, Results &) { l.remove(0, 0); }},
            {"remove all, then other lengths", unsorted,
             [](CompactLines &l, Results &) {
                 l.remove(0, 6);
                 l.append(QByteArrayView("abc"));
                 l.append(QByteArrayView("de"));
             }},
            {"truncate, then append", unsorted,
             [](CompactLines &l, Results &) {
                 l.truncate(3);
                 l.append(QByteArrayView("07 08"));
             }},
            {"truncate to nothing, then another length", unsorted,
             [](CompactLines &l, Results &) {
                 l.truncate(0);
                 l.append(QByteArrayView("1"));
             }},
            {"sort unsorted, with letters", unsorted, [](CompactLines &l, Results &out) { out << l.sort() << l.sort(); }},
            {"sort unsorted, no letters", noCase,
             [](CompactLines &l, Results &out) {
                 l.replace(0, QByteArrayView("11 12"));
                 out << l.sort();
             }},
            {"sort sorted", sorted, [](CompactLines &l, Results &out) { out << l.sort(); }},
            {"mergeTail in order", sorted,
             [](CompactLines &l, Results &) {
                 l.append(QByteArrayView("casa."));
                 l.append(QByteArrayView("zz zz"));
                 l.mergeTail(6);
             }},
            {"mergeTail out of order", sorted,
             [](CompactLines &l, Results &) {
                 l.appendLines(lineList({"zz zz", "casa.", "02 03", "CASA.", "01 02"}));
                 l.mergeTail(6);
             }},
            {"mergeTail of a line before the head", noCase,
             [](CompactLines &l, Results &) {
                 l.append(QByteArrayView("00 01"));
                 l.mergeTail(6);
             }},
            {"mergeTail of everything", unsorted, [](CompactLines &l, Results &) { l.mergeTail(0); }},
            {"remove marked", unsorted,
             [](CompactLines &l, Results &) {
                 l.setMarked(1, true);
                 l.setMarked(4, true);
                 l.removeMarked();
             }},
            {"remove marked without marks", unsorted, [](CompactLines &l, Results &) { l.removeMarked(); }},
            {"marks, then the marked last lines dropped and lines added", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setMarked(1, true);
                 l.setMarked(5, true);
                 l.remove(4, 2);
                 l.append(QByteArrayView("07 08"));
                 l.insert(5, QByteArrayView("09 10"));
                 out << l.markedCount();
             }},
            {"marks kept through a replace, a sort that moves lines and an unmark", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setMarked(0, true);
                 l.setMarked(3, true);
                 l.replace(0, QByteArrayView("00 00"));
                 l.setMarked(3, false);
                 l.setMarked(2, true);
                 out << l.sort() << l.markedCount();
             }},
            {"marks on many lines", noCase,
             [](CompactLines &l, Results &out) {
                 for (int i = 0; i < 200; ++i)
                     l.append(QByteArrayView(QByteArray::number(10000 + i)));
                 l.setMarked(63, true);
                 l.setMarked(64, true);
                 l.setMarked(130, true);
                 l.setMarked(205, true);
                 out << l.markedCount();
                 l.truncate(130);
                 out << l.markedCount();
                 for (int i = 0; i < 80; ++i)
                     l.append(QByteArrayView("99 99"));
                 out << l.markedCount();
                 l.setMarked(200, true);
                 l.removeMarked();
                 out << l.count();
             }},
            {"clear marks", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setMarked(3, true);
                 out << l.markedCount();
                 l.clearMarks();
             }},
            {"appendLines of one length", unsorted,
             [](CompactLines &l, Results &) {
                 CompactLines more = lineList({"11 12", "13 14"});
                 more.setMarked(1, true);   // marks are not copied
                 l.appendLines(more);
             }},
            {"appendLines of another length", unsorted, [](CompactLines &l, Results &) { l.appendLines(lineList({"1", "2"})); }},
            {"appendLines with words", unsorted, [](CompactLines &l, Results &) { l.appendLines(withWords({"11 12", "1"})); }},
            {"appendLines onto words", unsorted,
             [](CompactLines &l, Results &) {
                 l.setMarked(0, true);
                 l.appendLines(lineList({"11 12", "13 14"}));
             }},
            {"appendLines itself", unsorted, [](CompactLines &l, Results &) { l.appendLines(l); }},
            {"appendLines of lines apart", unsorted,
             [](CompactLines &l, Results &) { l.appendLines(CompactLines::fromLinesApart("11 12\n13 14\n", 2, 5, 6)); }},
            {"appendUniform same length, then another", unsorted,
             [](CompactLines &l, Results &) {
                 std::memcpy(l.appendUniform(2, 5), "11 1213 14", 10);
                 std::memcpy(l.appendUniform(1, 2), "15", 2);
             }},
            {"written lines", unsorted,
             [](CompactLines &l, Results &) {
                 const quint32 same[] = {5, 5};
                 std::memcpy(l.spareRoom(16) + 6, "11 1213 14", 10);
                 l.appendWritten(l.spareRoom(16) + 6, same, 2);
                 const quint32 mixed[] = {5, 2};
                 std::memcpy(l.spareRoom(7), "15 1617", 7);
                 l.appendWritten(l.spareRoom(7), mixed, 2);
             }},
            {"written lines of another length, a byte apart", unsorted,
             [](CompactLines &l, Results &) {
                 const quint32 two[] = {2, 2};
                 std::memcpy(l.spareRoom(5) + 1, "1516", 4);
                 l.appendWritten(l.spareRoom(5) + 1, two, 2);
             }},
            {"reserve, then insert", unsorted,
             [](CompactLines &l, Results &) {
                 l.reserve(100, 500);
                 l.insert(3, QByteArrayView("07 08"));
             }},
            {"tag through a sort", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setTag(5);
                 l.sort();
                 out << l.takeTag() << l.takeTag();
             }},
            {"tag through a merge", sorted,
             [](CompactLines &l, Results &out) {
                 l.setTag(3);
                 l.appendLines(lineList({"00 00", "zz zz"}));
                 l.mergeTail(6);
                 out << l.takeTag();
             }},
            {"two tags", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setTag(4);
                 l.setTag(1);
                 l.setTag(1);
                 out << l.takeTag() << l.takeTag() << l.takeTag();
             }},
            {"tag on a replaced line", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setTag(2);
                 l.replace(2, QByteArrayView("99 98"));
                 out << l.takeTag();
             }},
            {"tag on a dropped line", unsorted,
             [](CompactLines &l, Results &out) {
                 l.setTag(4);
                 l.truncate(2);
                 l.append(QByteArrayView("07 08"));
                 l.append(QByteArrayView("09 10"));
                 out << l.takeTag();
             }},
        };
        for (const Case &c : cases) {
            CompactLines uniform;
            for (const QByteArray &l : c.lines)
                uniform.append(QByteArrayView(l));
            QCOMPARE(uniform.memoryBytes(), textBytes(uniform));   // no words yet
            CompactLines words = withWords(c.lines);
            QVERIFY(words.memoryBytes() >= textBytes(words) + words.count() * qsizetype(sizeof(quint64)));
            // The same lines taken over from a text with their breaks between them.
            QByteArray text = QByteArray("*").repeated(3);
            text += c.lines.join("\r\n");
            text.remove(0, 3);   // the lines need not start the buffer's pages
            CompactLines apart = CompactLines::fromLinesApart(std::move(text), c.lines.size(), 5, 7);
            QVERIFY(apart.memoryBytes() < words.memoryBytes());   // no words yet
            Results gotUniform, gotWords, gotApart;
            c.op(uniform, gotUniform);
            c.op(words, gotWords);
            c.op(apart, gotApart);
            for (const CompactLines *l : {&uniform, &apart}) {
                const QByteArray what = QByteArray("case: ") + c.name + (l == &apart ? " (apart)" : "");
                QVERIFY2(toList(*l) == toList(words), what.constData());
                QVERIFY2(marksOf(*l) == marksOf(words), what.constData());
                QVERIFY2((l == &apart ? gotApart : gotUniform) == gotWords, what.constData());
                QVERIFY2(l->markedCount() == words.markedCount(), what.constData());
                QVERIFY2(l->wholeText() == words.wholeText(), what.constData());
                QVERIFY2(l->wholeTextSize() == words.wholeTextSize(), what.constData());
                QVERIFY2(l->isSortedByText() == words.isSortedByText(), what.constData());
                QVERIFY2(l->sortedPosition("03 04") == words.sortedPosition("03 04"), what.constData());
                QVERIFY2(l->indexOf("CASA.") == words.indexOf("CASA."), what.constData());
                QByteArray written;
                QVERIFY(l->writePieces([&written](QByteArrayView piece) {
                    written += piece.toByteArray();
                    return true;
                }));
                QVERIFY2(written == words.wholeText(), what.constData());
                const CompactLines copy = *l;
                QVERIFY2(toList(copy) == toList(words), what.constData());
            }
            // And the lists go on changing alike.
            for (CompactLines *l : {&uniform, &apart, &words}) {
                l->insert(1, QByteArrayView("mid"));
                l->append(QByteArrayView("end"));
            }
            const QByteArray what = QByteArray("case: ") + c.name;
            QVERIFY2(toList(uniform) == toList(words), what.constData());
            QVERIFY2(toList(apart) == toList(words), what.constData());
        }
        // Two tagged lines of one length each go to their place through a sort.
        CompactLines tagged;
        for (const QByteArray &l : unsorted)
            tagged.append(QByteArrayView(l));
        tagged.setTag(4);
        tagged.setTag(1);
        QVERIFY(tagged.sort());
        QCOMPARE(tagged.takeTag(), qsizetype(1));
        QCOMPARE(tagged.takeTag(), qsizetype(4));
        QCOMPARE(tagged.takeTag(), qsizetype(-1));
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
            QTemporaryDir dir;
            const QString name = dir.filePath(QStringLiteral("in.txt"));
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
            f.close();
            lines.loadFile(name);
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

    void findIgnoresCase()
    {
        const CompactLines lines = CompactLines::fromText("01 02\r\nCasa\r\ncasa\r\n");
        QCOMPARE(lines.indexOf("casa"), 1);
        QCOMPARE(lines.indexOf("CASA", 2), 2);
        QCOMPARE(lines.indexOf("01 02 "), -1);
        QCOMPARE(lines.indexOf(""), -1);
    }

    void removeMarked()
    {
        CompactLines lines = CompactLines::fromText("a\nb\nc\nd\n");
        lines.setMarked(0, true);
        lines.setMarked(2, true);
        lines.removeMarked();
        QCOMPARE(toList(lines), (QList<QByteArray>{"b", "d"}));
        QCOMPARE(lines.markedCount(), 0);

        // Lines of one length close up in place; the tagged line is followed, and the
        // list takes more lines afterwards as before.
        CompactLines same;
        for (const char *l : {"01 02", "03 04", "05 06", "07 08", "09 10"})
            same.append(QByteArrayView(l));
        QCOMPARE(same.memoryBytes(), qsizetype(25));   // no words
        same.setMarked(0, true);
        same.setMarked(2, true);
        same.setMarked(3, true);
        same.setTag(4);
        same.removeMarked();
        QCOMPARE(toList(same), (QList<QByteArray>{"03 04", "09 10"}));
        QCOMPARE(same.markedCount(), 0);
        QVERIFY(!same.isMarked(1));
        QCOMPARE(same.takeTag(), 1);
        same.append(QByteArrayView("11 12"));
        QCOMPARE(same.wholeText(), QByteArray("03 04\r\n09 10\r\n11 12\r\n"));
        same.setMarked(0, true);
        same.setMarked(1, true);
        same.setMarked(2, true);
        same.removeMarked();
        QVERIFY(same.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CompactLinesTest)
#include "tst_compactlines.moc"
