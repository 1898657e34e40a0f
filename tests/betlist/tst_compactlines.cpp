// The compact line store under every long list: lines edited, marked, found and removed,
// copies sharing their bytes, and the memory a list gives back.
#include "CompactLinesCases.h"
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>

// Runs the line store through edits, copies, compaction, marks, tags and sorting, and checks
// contents together with the memory used. The slots share no state: each builds its own lists, and
// only the big-copy test takes rows, from the _data slot of the same name. Contents are checked
// through toList() and line(). Storage is checked through memoryBytes() and data pointers, because
// a store that copied or kept too much would still return the right lines.
class CompactLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The edits run in sequence on one list, so each index counts from the result of the step
    // before. The temporary arrays passed in die at the end of their statement, so the list must
    // hold bytes of its own.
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
        // The argument points into the list's own buffer. If append grew the buffer before copying
        // the line, the view would point at freed bytes.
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

    // Three lists are cut down in turn, each storing its lines differently, and each must then
    // hold far less than before. The contents are checked as well, since moving the bytes that
    // remain could mix the lines up.
    void deletingMostLinesGivesTheMemoryBack()
    {
        CompactLines lines;
        const QByteArray line(44, 'x');
        for (int i = 0; i < 100000; ++i)
            lines.append(QByteArrayView(line + QByteArray::number(i)));
        lines.setMarked(99999, true);
        const qsizetype full = lines.memoryBytes();
        // Lines go one at a time, so the memory has to come back over many small removals and not
        // just after one large one.
        for (int i = 0; i < 90000; ++i)
            lines.remove(0);
        // The replacements come after the removals, so bytes that replaced lines leave behind
        // count against the limit too.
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
        // Each entry takes 15 bytes: five digits, a two-byte break and eight dashes. The numbers
        // run from 10000 to 99999 and start again, so they keep five digits.
        for (int i = 0; i < 200000; ++i)
            text += QByteArray::number(10000 + i % 90000) + "\r\n--------";
        CompactLines apart;
        // A one-byte line ahead of five-byte lines gives the list two lengths, so it needs a word
        // per line.
        apart.append(QByteArrayView("x"));
        apart.appendLines(CompactLines::fromLinesApart(text, 200000, 5, 15));
        apart.remove(1, 150000);
        QCOMPARE(apart.count(), 50001);
        // The last entry has i = 199999, and 199999 % 90000 is 19999, so the line reads 29999.
        QCOMPARE(apart.line(50000), QByteArrayView(QByteArray::number(10000 + 199999 % 90000)));
        // The limit is 1,048,576 bytes. The remaining lines need about 250,000 bytes of text and,
        // at eight bytes a word, 400,000 of words. With their gaps kept, the text alone would take
        // 750,000 and the total would go over.
        QVERIFY2(apart.memoryBytes() < 1 << 20, "the bytes between the lines are still held");
        // A text split where its lines lie, of lines of two lengths: their breaks go with them.
        QByteArray file;
        for (int i = 0; i < 600000; ++i)
            file += i % 2 ? "22\r\n" : "1\r\n";
        // The text is 2,100,000 bytes, 300,000 lines of 3 bytes and as many of 4 with their
        // breaks, so holding on to the whole buffer would fail the limit below.
        CompactLines read = CompactLines::fromTextBetweenBreaks(file);
        read.remove(0, 540000);
        QCOMPARE(read.count(), 60000);
        // An even number of lines was removed, so odd positions still hold 22.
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
        // The position of a name is the number the switch in the test acts on, so a new change
        // must be added at the same place in both.
        const char *names[] = {"append", "replace", "insert", "truncate then append", "remove then append",
                               "appendText", "sort", "clear then append", "rewriteInPlace"};
        // Nine changes, on either holder, with either kind of buffer, make 36 rows.
        for (int c = 0; c < int(std::size(names)); ++c)
            for (const bool text : {false, true}) {
                const char *from = text ? ", a text taken over" : "";
                QTest::addRow("%s on the copy%s", names[c], from) << c << true << text;
                QTest::addRow("%s on the original%s", names[c], from) << c << false << text;
            }
    }

    // One list is copied, one holder is changed, and the other must still equal the snapshot taken
    // before. Then the changed holder lets go of its bytes and the other is read once more.
    void bigCopySharesItsBytesUntilWritten()
    {
        QFETCH(int, change);
        QFETCH(bool, changeTheCopy);
        QFETCH(bool, takenOver);
        // 200,000 lines of 24 bytes: a block of its own from the system, or the text's.
        CompactLines original;
        QByteArray text;
        for (int i = 0; i < 200000; ++i) {
            // Nine digits padded with zeros to 24 keep the lines equal in length and in ascending
            // order, and each starts with 0. The sort and rewriteInPlace changes below depend on
            // that.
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
        // Equal addresses prove the sharing. A store that copied everything at once would pass all
        // the later comparisons.
        QVERIFY2(copy.line(7).data() == original.line(7).data(), "the copy holds bytes of its own");

        CompactLines &changed = changeTheCopy ? copy : original;
        // A const reference, so reading the kept holder cannot call a non-const member that might
        // separate its bytes.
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
            // The callback copies the line and changes its first byte, leaving the length alone.
            // The lines start with 0, so a y at the front can only come from the rewrite.
            QVERIFY(!changed.rewriteInPlace(0, [](QByteArrayView line, char *out) {
                std::memcpy(out, line.data(), size_t(line.size()));
                out[0] = 'y';
                return line.size();
            }) || changed.line(0).startsWith("y"));
            break;
        }
        QVERIFY(toList(kept) == before);
        // Guards against a change that did nothing, which would make the check on the kept holder
        // meaningless.
        QVERIFY(toList(changed) != before);
        // The holder that stays alone still reads its lines once the other is gone.
        changed = CompactLines();
        QVERIFY(toList(kept) == before);
    }

    // A copy of a copy, one handed on (moved), the first holder gone before the others
    // are read and changed.
    void sharedBytesOutliveTheirFirstHolder()
    {
        // Held by pointer so that the first holder can be destroyed while the others live on.
        auto first = std::make_unique<CompactLines>();
        for (int i = 0; i < 200000; ++i)
            first->append(QByteArrayView(QByteArray::number(i).rightJustified(24, '-')));
        const QList<QByteArray> before = toList(*first);
        CompactLines handed = *first;
        CompactLines third = handed;
        CompactLines second = std::move(handed);
        // The moved-from list is given a fresh value, and this must not release the bytes that now
        // belong to second.
        handed = CompactLines();
        first.reset();
        QVERIFY(toList(second) == before);
        second.replace(0, QByteArrayView("changed"));
        QVERIFY(toList(third) == before);
        third.append(QByteArrayView("more"));
        QCOMPARE(third.count(), 200001);
        QCOMPARE(second.line(0), QByteArrayView("changed"));
        // third has just appended behind its last line, so this checks that second's last line was
        // not written over.
        QCOMPARE(second.line(199999), QByteArrayView(before.last()));
    }

    // Lines replaced after the others were stored lie out of order in the buffer; the
    // compaction that deleting most lines sets off keeps every line's bytes.
    void compactionKeepsLinesStoredOutOfOrder()
    {
        CompactLines lines;
        QList<QByteArray> expected;
        for (int i = 0; i < 100000; ++i) {
            // Text lengths vary with i % 7, so the list has no single length, and the letters
            // change from line to line, so bytes taken from a neighbour would show.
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

    // A list whose lines have one length keeps no word per line until a change needs
    // them; every change gives what the same list with words gives.
    void oneLengthListChangesLikeOneWithWords()
    {
        // Six lines of five bytes, with one text twice and two that differ only in case, so
        // sorting and searching meet both kinds of near match.
        const QList<QByteArray> unsorted{"05 06", "Casa.", "01 02", "casa.", "01 02", "03 04"};
        const QList<QByteArray> sorted{"01 02", "01 02", "03 04", "05 06", "Casa.", "casa."};
        const QList<QByteArray> noCase{"01 02", "03 04", "03 04", "05 06", "07 08", "09 10"};
        using Results = QList<qsizetype>;
        // lines is a reference, so the three lists above must outlive the cases. op runs three
        // times per case, once for each form of the list, and records what its calls return so
        // that those results can be compared too.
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
                 // Two empty lines are a list of one length, zero, that takes no text bytes, so
                 // its line count cannot be worked out from its size.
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
            {"marks and the tag through a sort of numbers", noCase,
             [](CompactLines &l, Results &out) {
                 l.replace(0, QByteArrayView("11 12"));
                 l.setMarked(0, true);
                 l.setMarked(2, true);   // the second of two equal lines
                 l.setTag(2);
                 // Operands of << are evaluated left to right since C++17, so the tag and the mark
                 // count are read after the sort. The two 03 04 lines have the same text, and only
                 // the mark and the tag tell which one went where.
                 out << l.sort() << l.takeTag() << l.markedCount();
             }},
            {"mergeTail in order", sorted,
             [](CompactLines &l, Results &) {
                 l.append(QByteArrayView("casa."));
                 l.append(QByteArrayView("zz zz"));
                 l.mergeTail(6);
             }},
            {"mergeTail out of order", sorted,
             [](CompactLines &l, Results &) {
                 // The tail is itself out of order and repeats texts of the head, one of them in
                 // another case. The 6 is the number of lines in the sorted head.
                 l.appendLines(lineList({"zz zz", "casa.", "02 03", "CASA.", "01 02"}));
                 l.mergeTail(6);
             }},
            {"mergeTail of a line before the head", noCase,
             [](CompactLines &l, Results &) {
                 // The new line belongs before all of the head, so the six lines there have to
                 // move.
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
                 // The list has 210 lines by now, and with this mark three go, which leaves 207.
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
                 // The list hands out room for two lines of five bytes and the caller fills it.
                 // Exactly 10 bytes are copied, so the literal's closing zero stays out.
                 std::memcpy(l.appendUniform(2, 5), "11 1213 14", 10);
                 std::memcpy(l.appendUniform(1, 2), "15", 2);
             }},
            {"written lines", unsorted,
             [](CompactLines &l, Results &) {
                 const quint32 same[] = {5, 5};
                 // The bytes are written six past the start of the spare room, leaving a gap
                 // behind the last line. The second spareRoom call must return the same place as
                 // the first, so nothing may be added to the list between them.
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
                 // 00 00 goes in before the tagged 05 06 and zz zz after it, so the tag should
                 // move from 3 to 4.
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
            // Each case starts from fresh lists of the same lines in three forms: one length
            // packed tight, one with words, and one with breaks left between the lines.
            CompactLines uniform;
            for (const QByteArray &l : c.lines)
                uniform.append(QByteArrayView(l));
            // Six lines of five bytes must take exactly 30 bytes. If a word per line crept in, the
            // cases would compare two lists of the same form and prove nothing.
            QCOMPARE(uniform.memoryBytes(), textBytes(uniform));   // no words yet
            CompactLines words = withWords(c.lines);
            QVERIFY(words.memoryBytes() >= textBytes(words) + words.count() * qsizetype(sizeof(quint64)));
            // The same lines taken over from a text with their breaks between them.
            QByteArray text = QByteArray("*").repeated(3);
            text += c.lines.join("\r\n");
            text.remove(0, 3);   // the lines need not start the buffer's pages
            // Each line has five bytes and the next starts seven further on, past its break. The
            // last has no break, so the text is 6 * 7 - 2 = 40 bytes, still below the 78 or more
            // of the list with words.
            CompactLines apart = CompactLines::fromLinesApart(std::move(text), c.lines.size(), 5, 7);
            QVERIFY(apart.memoryBytes() < words.memoryBytes());   // no words yet
            Results gotUniform, gotWords, gotApart;
            c.op(uniform, gotUniform);
            // The list with words is the yardstick. The cases state no expected lines, only that
            // the other two forms end up the same as this one.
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
                // Asked of unsorted lists as well, where the position means little but the forms
                // must still agree on it.
                QVERIFY2(l->sortedPosition("03 04") == words.sortedPosition("03 04"), what.constData());
                QVERIFY2(l->indexOf("CASA.") == words.indexOf("CASA."), what.constData());
                QByteArray written;
                // Where the text is cut into pieces is left open. Only the pieces joined in order
                // must equal wholeText().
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
                // Inserting at 1 needs at least one line in the list, so a case must not leave it
                // empty.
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

    void findIgnoresCase()
    {
        const CompactLines lines = CompactLines::fromText("01 02\r\nCasa\r\ncasa\r\n");
        QCOMPARE(lines.indexOf("casa"), 1);
        QCOMPARE(lines.indexOf("CASA", 2), 2);
        // A trailing space is enough to miss, so whole lines are compared without trimming.
        QCOMPARE(lines.indexOf("01 02 "), -1);
        // The break that ends the text does not start an empty fourth line, so there is none to
        // find.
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
        // Five lines of five bytes and nothing more, so the removal below works on the form
        // without words.
        QCOMPARE(same.memoryBytes(), qsizetype(25));   // no words
        same.setMarked(0, true);
        same.setMarked(2, true);
        same.setMarked(3, true);
        same.setTag(4);
        same.removeMarked();
        QCOMPARE(toList(same), (QList<QByteArray>{"03 04", "09 10"}));
        QCOMPARE(same.markedCount(), 0);
        QVERIFY(!same.isMarked(1));
        // Three of the four lines before the tagged one were removed, so the tag moves from 4 to
        // 1.
        QCOMPARE(same.takeTag(), 1);
        same.append(QByteArrayView("11 12"));
        // wholeText() puts a break after the last line too. The new line directly behind 09 10
        // shows that the end of the list moved back with the removal.
        QCOMPARE(same.wholeText(), QByteArray("03 04\r\n09 10\r\n11 12\r\n"));
        same.setMarked(0, true);
        same.setMarked(1, true);
        same.setMarked(2, true);
        // Removing every line must leave a valid empty list.
        same.removeMarked();
        QVERIFY(same.isEmpty());
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CompactLinesTest)
#include "tst_compactlines.moc"
