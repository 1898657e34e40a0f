// The number remover: the check against the minimum, the removal by whole numbers, the
// move to box 2, the hand-off, the game boxes, loading, sending and the focus rule.
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "HandoffSender.h"
#include "LineFiles.h"
#include "NumberRemoval.h"
#include "PlayerFile.h"
#include "SpecialFiles.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TestProgramFolder.h"
#include "TabInto.h"
#include "Tfrm_retirar_pedras.h"
#include "WorkBox.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <cerrno>

namespace {

// Both lines hold fifteen numbers, with 02 and 15 in each, so taking those two leaves thirteen. In
// Line1 15 comes last, and its cut leaves a blank at the end; in Line2 15 stands in the middle and
// 04 closes the line, so no blank is left over.
const char *const Line1 = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15";
const char *const Line2 = "01 03 05 07 09 11 13 15 17 19 21 23 25 02 04";

// Takes the texts exactly as written: nothing is sorted and no closing blank is added, so a test
// that needs the loading rule has to go through LineFiles or a file.
CompactLines linesOf(std::initializer_list<const char *> texts)
{
    CompactLines out;
    for (const char *t : texts)
        out.append(QByteArrayView(t));
    return out;
}

// Copies the model out as strings so that one QCOMPARE checks count, order and every blank of the
// list together.
QStringList textsOf(const BetListModel &m)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i);
    return out;
}

// Goes through setChecked, so the window hears of each tick as it would from a player. Numbers run
// from 1 to 100, where 100 is the box that shows "00". A box already ticked sends no new signal.
void tick(Tfrm_retirar_pedras *w, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        w->numberBox(n)->setChecked(true);
}

// Lines enough to be cut among several processors.
constexpr int ManyLines = 75000;

// The first line of the model that differs from expected(i), or -1.
template <class Expected>
int firstDifference(const BetListModel &m, int count, Expected expected)
{
    // A wrong count comes back as the count itself. That is never negative, so the comparison with
    // -1 fails, but the figure is then a count and not the place of a line.
    if (m.count() != count)
        return m.count();
    // Compares the stored bytes, so a blank more or less at the end of a line counts as a
    // difference.
    for (int i = 0; i < count; ++i)
        if (m.lines().line(i) != QByteArrayView(expected(i)))
            return i;
    return -1;
}

// Delivers the event straight to the widget, within the call, without moving the real focus. The
// reason can thus be chosen freely, and the same widget can be entered several times in a row.
void focusIn(QWidget *w, Qt::FocusReason why)
{
    QFocusEvent e(QEvent::FocusIn, why);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// QTest runs init and cleanup around each test function and each row of a data table, so every
// case starts with a new window, new scripted dialogs and a new recording sender. Only the test
// folder is shared by all of them: files written by one test are still there for the next, and
// "out.txt" and "base.txt" are used by more than one.
class NumberRemoverTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    // Not owned here: installNew hands back a reference, and init takes a new one for each test,
    // so answers and shown messages don't carry over.
    ScriptedDialogs *m_dialogs = nullptr;
    // Looks into the sender that Handoff owns. It is there to read what was sent, and must not be
    // deleted here.
    Handoff::RecordingSender *m_sender = nullptr;
    std::unique_ptr<Tfrm_retirar_pedras> m_w;

    // The minimum is set after the hand-off, so the value asked for is the one in force on return.
    // The pointer returned is for short calls only; m_w goes on owning the window. Lines already
    // at the minimum stay in box 1 until the next removal.
    Tfrm_retirar_pedras *handOff(const char *radio, const CompactLines &lines, int minimum)
    {
        m_w->ReceiveFromCompleter(QLatin1String(radio), lines);
        m_w->semaximo->setValue(minimum);
        return m_w.get();
    }

private slots:
    // Runs once, before the first test. The folder has to exist before any window is made, and the
    // start wait is a static setting, so one call serves the whole run.
    void initTestCase()
    {
        m_folder = std::make_unique<TestProgramFolder>(TestProgramFolder::WithConf);
        BetSender::setStartWait(0);
    }
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        auto sender = std::make_unique<Handoff::RecordingSender>();
        // The address is taken before the move below, after which the local pointer is empty.
        m_sender = sender.get();
        Handoff::install(std::move(sender));
        Services::install(std::make_unique<Services::RecordingProcessStarter>());
        m_w = std::make_unique<Tfrm_retirar_pedras>();
    }
    // The window goes first, while the sender and the process starter it may still use are
    // installed; only then are both replaced by nothing.
    void cleanup()
    {
        m_w.reset();
        Handoff::install(nullptr);
        Services::install(std::unique_ptr<Services::ProcessStarter>());
    }

    // The radios are asked for isHidden and not isVisible: the window isn't shown here, so
    // isVisible would be false for every child and would prove nothing. The radio of a game comes
    // into view when a hand-off names it.
    void creationState()
    {
        QCOMPARE(m_w->lbNumJogos->text(), QStringLiteral("Contagem"));
        QCOMPARE(m_w->lbnumjogos2->text(), QStringLiteral("Contagem"));
        QCOMPARE(m_w->lblChkMarcados->text(), QStringLiteral("0"));
        QVERIFY(m_w->RadioButton1->isChecked());
        QCOMPARE(m_w->numberBox(100)->text(), QStringLiteral("00"));
        QCOMPARE(m_w->numberBox(100)->objectName(), QStringLiteral("CB100"));
        for (const char *r : {"rb_lotofacil", "rb_quina", "rb_lotomania", "rb_megasena", "rb_duplasena"})
            QVERIFY(m_w->gameRadio(QLatin1String(r))->isHidden());
    }

    // Whole tokens are cut; the rest of the text as it was, runs of blanks made single.
    void cutTable_data()
    {
        // Every row must name a number that its line holds, since cutTable also checks holds() on
        // the same pair.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("after");
        QTest::newRow("middle") << "01 05 13" << "05" << "01 13";
        QTest::newRow("first") << "01 05 13" << "01" << "05 13";
        // A number with another after it takes one separating blank away with it. The last one has
        // no blank behind it, and the one before it stays: "01 05 13" without 13 is "01 05 ", with
        // the blank at the end. Many expected texts further down rest on this.
        QTest::newRow("last keeps its blank") << "01 05 13" << "13" << "01 05 ";
        // "105" ends in "05" but is one token, so only the free-standing 05 goes.
        QTest::newRow("three digits untouched") << "105 05 13" << "05" << "105 13";
        // A blank in front of the first number goes along with it, so the result doesn't start
        // with a blank.
        QTest::newRow("leading blank") << " 01 05 13" << "01" << "05 13";
        QTest::newRow("double blank") << "01  05 13" << "05" << "01 13";
        QTest::newRow("trailing blank line") << "01 05 13 " << "13" << "01 05 ";
    }
    // Besides the table, each row checks that holds() agrees with cut() about what a token is.
    void cutTable()
    {
        QFETCH(QString, line);
        QFETCH(QString, number);
        QFETCH(QString, after);
        const QByteArray l = line.toLatin1(), n = number.toLatin1();
        QCOMPARE(QString::fromLatin1(NumberRemoval::cut(l, n)), after);
        QVERIFY(NumberRemoval::holds(l, n));
        // The two ends of a longer token: "05" closes 105 and "10" opens it. Neither may count as
        // held, or a removal would be counted that cut() never makes.
        QVERIFY(!NumberRemoval::holds("105 13", "05"));
        QVERIFY(!NumberRemoval::holds("105 13", "10"));
    }

    // The loading rule, line by line, and over a list long enough to be cut among the
    // processors, where each line keeps its place and its rule.
    void loadingRule()
    {
        // Each pair is a line as read and as kept. Pieces are split at blanks and tabs, put in
        // order, freed of repeats, and each is followed by one blank: "13 05 05 01" gives "01 05
        // 13 ". The order is that of the text and not of the value, so "100" comes before "99" and
        // "02" before "1". An empty line stays empty and gains no blank.
        const QList<std::pair<QByteArray, QByteArray>> rows = {
            {"01 02 03", "01 02 03 "},       {"01 02 03 ", "01 02 03 "},  {"13 05 05 01", "01 05 13 "},
            {"", ""},                        {" 01 02", "01 02 "},        {"01  02", "01 02 "},
            {"01\t02", "01 02 "},            {"01 01 02", "01 02 "},      {"02 01 ", "01 02 "},
            {"05 10 100", "05 10 100 "},     {"100 99", "100 99 "},       {"99 100", "100 99 "},
            {"b A", "A b "},                 {"01 02  ", "01 02 "},       {"1 02", "02 1 "},
            {"10 09", "09 10 "},             {"01 02 0a", "01 02 0a "},   {"02 01 0a", "01 02 0a "},
            {"01 02 3", "01 02 3 "},         {"01 023", "01 023 "},       {"09 10 10", "09 10 "},
            {"2  05", "05 2 "},              {"0 05 05", "0 05 "},
            {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "},
        };
        for (const auto &[in, out] : rows)
            QCOMPARE(LineFiles::sortedLine(in), out);
        CompactLines many;
        // The rows repeat down the list, so lines of many lengths, empty ones among them, stand
        // next to each other, and the expected text of line i is found again by the same
        // remainder.
        for (int i = 0; i < ManyLines; ++i)
            many.append(QByteArrayView(rows[i % rows.size()].first));
        const CompactLines sorted = LineFiles::sortedLines(many);
        QCOMPARE(sorted.count(), qsizetype(ManyLines));
        // Holds the first line that differs and ends the loop there. One comparison with -1 then
        // tells the place, without a QCOMPARE for each of the 75000 lines.
        int wrong = -1;
        for (int i = 0; i < ManyLines && wrong < 0; ++i)
            if (sorted.line(i) != QByteArrayView(rows[i % rows.size()].second))
                wrong = i;
        QCOMPARE(wrong, -1);
        // The same lines as a file is read, with their breaks (rewritten where they lie).
        QByteArray text;
        // Every third line, from the first on, ends in a bare "\n" and the others in "\r\n", so
        // both breaks have to be known within one text.
        for (int i = 0; i < ManyLines; ++i)
            text += rows[i % rows.size()].first + (i % 3 ? "\r\n" : "\n");
        const CompactLines fromText = LineFiles::sortedLines(CompactLines::fromText(text));
        // The list on the right was checked line by line above, so equal whole texts are enough
        // here.
        QCOMPARE(fromText.wholeText(), sorted.wholeText());
        // A list in order but for the blank after each line's last number (as the full
        // combination generator saves one) gains the blank on every line.
        CompactLines bare;
        // Two lengths take turns, so the place of a line can't be had by multiplying its number by
        // a fixed width.
        for (int i = 0; i < ManyLines; ++i)
            bare.append(QByteArrayView(i % 2 ? "01 02 03" : "04 05"));
        const CompactLines withBlank = LineFiles::sortedLines(bare);
        QCOMPARE(withBlank.count(), qsizetype(ManyLines));
        wrong = -1;
        for (int i = 0; i < ManyLines && wrong < 0; ++i)
            if (withBlank.line(i) != QByteArrayView(i % 2 ? "01 02 03 " : "04 05 "))
                wrong = i;
        QCOMPARE(wrong, -1);
        // The same read as a file of one length is, its lines between their breaks: each
        // takes its blank where its break begins; a line out of order deep inside is sorted.
        for (const bool oneOutOfOrder : {false, true}) {
            QByteArray file;
            // The odd line is number 37507, counted from zero, about the middle of the list. It
            // has the same eight characters as the others, so all lines keep one length and only
            // the order of its numbers sets it apart. The && binds tighter than the ?:, so the
            // special line is chosen before the odd and even ones.
            for (int i = 0; i < ManyLines; ++i)
                file += oneOutOfOrder && i == ManyLines / 2 + 7 ? "05 01 03\r\n" : i % 2 ? "01 02 03\r\n" : "04 05 06\r\n";
            const CompactLines read = LineFiles::sortedLines(CompactLines::fromTextBetweenBreaks(file));
            QCOMPARE(read.count(), qsizetype(ManyLines));
            wrong = -1;
            for (int i = 0; i < ManyLines && wrong < 0; ++i)
                if (read.line(i) != QByteArrayView(oneOutOfOrder && i == ManyLines / 2 + 7 ? "01 03 05 "
                                                   : i % 2                                ? "01 02 03 "
                                                                                          : "04 05 06 "))
                    wrong = i;
            QCOMPARE(wrong, -1);
        }
        // A list already as the rule leaves it comes back as it was, without its marks.
        CompactLines same;
        // Only the last line is shorter, so a list whose end was lost or moved shows up in the
        // check of that line.
        for (int i = 0; i < ManyLines; ++i)
            same.append(QByteArrayView(i == ManyLines - 1 ? "01 02 " : "01 02 03 "));
        // One mark is set so that the count of zero below means something: marks are dropped even
        // where no line needs a change.
        same.setMarked(3, true);
        const CompactLines kept = LineFiles::sortedLines(same);
        QCOMPARE(kept.count(), qsizetype(ManyLines));
        QCOMPARE(kept.line(ManyLines - 1), QByteArrayView("01 02 "));
        QCOMPARE(kept.line(0), QByteArrayView("01 02 03 "));
        QCOMPARE(kept.markedCount(), qsizetype(0));
        // Lines of two-digit numbers mostly in order, now and then a repeat, a piece of
        // another form or another blank: the list gives each line as the rule alone does.
        QRandomGenerator rng(20261217);
        // Pieces outside the two-digit form: one digit, three digits, letters, a tab, and "2 ",
        // which makes a double blank once the loop adds its own. The generator has a fixed seed,
        // so a failing line fails again on the next run.
        static const char *const Other[] = {"1", "100", "0a", "2 ", "\t", "A", "9"};
        CompactLines mixed;
        QList<QByteArray> rule;
        for (int i = 0; i < ManyLines; ++i) {
            QByteArray line;
            // Starts at 0 to 4 and grows by 0 to 3 for each number, so a step of 0 gives a repeat
            // and the numbers never fall. With at most seven pieces it gets no further than 4 + 7
            // * 3 = 25, so the remainder by 100 never sends it back.
            int number = rng.bounded(5);
            for (int k = rng.bounded(1, 8); k > 0; --k) {
                if (rng.bounded(12) == 0)
                    line += Other[rng.bounded(7)];
                else
                    line += QByteArray::number((number += rng.bounded(4)) % 100).rightJustified(2, '0');
                line += ' ';
            }
            // About half the lines lose their closing blank. There is at least one piece in each
            // line, so there is always a character to take.
            if (rng.bounded(2))
                line.chop(1);
            mixed.append(QByteArrayView(line));
            // The expected line comes from the function for one line, which the table of pairs
            // above has already checked; this part tests that the function for lists agrees with
            // it.
            rule << LineFiles::sortedLine(line);
        }
        const CompactLines mixedSorted = LineFiles::sortedLines(mixed);
        wrong = -1;
        for (int i = 0; i < ManyLines && wrong < 0; ++i)
            if (mixedSorted.line(i) != QByteArrayView(rule[i]))
                wrong = i;
        QCOMPARE(wrong, -1);
    }

    // A list cut among the processors: every line removed in its own place, the moved
    // lines in order, the counters of the lines left, a number found only in the last
    // line is no "not found", and the first line below the minimum is the one named.
    void largeListRemoval()
    {
        // Sixteen numbers, with 02 but neither 15 nor 77. It loses just one in the second removal
        // and keeps fifteen, above the minimum of 13, so these lines stay in box 1.
        const char *const Longer = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 16 17";
        CompactLines lines;
        for (int i = 0; i < ManyLines; ++i)
            lines.append(QByteArrayView(i % 3 == 0 ? Line1 : i % 3 == 1 ? Line2 : Longer));
        // The only line that holds 77, placed after all the others. It loses 02 and 77, is left
        // with fourteen numbers and stays, with a count of 2.
        lines.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 16 77"));
        Tfrm_retirar_pedras *w = handOff("rb_lotomania", lines, 13);
        // No line holds 44 and none has thirteen numbers yet, so this removal moves nothing. It
        // only fills the removed list, so that a missing number among the next ones would be told.
        tick(w, {44});   // the first removal: the next numbers are new ones
        w->SpeedButton4->Click();
        // Unticking doesn't take 44 out of the removed list: it is still first in removedNumbers()
        // below.
        w->numberBox(44)->setChecked(false);
        tick(w, {2, 15, 77});
        w->SpeedButton4->Click();
        QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join(QLatin1Char('|'))));
        const QByteArray done1 = "01 03 04 05 06 07 08 09 10 11 12 13 14 ";
        const QByteArray done2 = "01 03 05 07 09 11 13 17 19 21 23 25 04";
        // Of each three lines the first two go, so box 2 has 50000 lines in which the two results
        // take turns. A part of the list joined in the wrong order would break the turn.
        QCOMPARE(firstDifference(w->box2(), 2 * ManyLines / 3, [&](int i) { return i % 2 ? done2 : done1; }), -1);
        // 25000 shortened copies of Longer, then the one added line, which ends in a blank because
        // 77 was its last number.
        QCOMPARE(firstDifference(w->box1(), ManyLines / 3 + 1,
                                 [&](int i) {
                                     return i < ManyLines / 3 ? QByteArray("01 03 04 05 06 07 08 09 10 11 12 13 14 16 17")
                                                              : QByteArray("01 03 04 05 06 07 08 09 10 11 12 13 14 16 ");
                                 }),
                 -1);
        // The counters stand in the order of the lines that stayed: 1 for each copy of Longer,
        // which lost only 02, and 2 for the last line.
        std::vector<int> counters(size_t(ManyLines / 3), 1);
        counters.push_back(2);
        QVERIFY(w->counters() == counters);
        QCOMPARE(w->removedNumbers(), QStringList({"44", "02", "15", "77"}));
        // A file appended: every line, old and new, starts again with no number taken.
        m_folder->writeFile(QStringLiteral("mais.txt"), "01 02 03\r\n");
        // From here a loaded file is added to box 1: 25001 lines and one from the file make the
        // 25002 checked below.
        w->cb_concatenar->setChecked(true);
        m_dialogs->answerText(m_folder->file(QStringLiteral("mais.txt")));
        w->SpeedButton1->Click();
        QCOMPARE(w->box1().count(), ManyLines / 3 + 2);
        QVERIFY(w->counters() == std::vector<int>(size_t(ManyLines / 3 + 2), 0));
        m_dialogs->clear();   // the file dialog
        // Off again, so that the hand-off below replaces the list; the count of ManyLines at the
        // end rests on it.
        w->cb_concatenar->setChecked(false);

        CompactLines full;
        // Two lines would fall to one number, under the minimum of 2, far apart in the list. The
        // message has to name the earlier, 20000 counted from zero and so 20001 for the player,
        // even if another part of the list is done sooner.
        for (int i = 0; i < ManyLines; ++i)
            full.append(QByteArrayView(i == 20000 || i == 70000 ? "01 02" : Line1));
        w = handOff("rb_lotofacil", full, 2);
        tick(w, {2});
        w->SpeedButton4->Click();
        QCOMPARE(m_dialogs->shown().size(), 1);
        QVERIFY(m_dialogs->texts().first().startsWith(QStringLiteral("a linha 20001 vai ficar")));
        // The refusal covers the whole list: lines before the one named have lost nothing either.
        QCOMPARE(w->box1().count(), ManyLines);

        // A number held by the first line alone, or by the last alone, is found; that line,
        // then under the minimum, stays, and the others, at it, go.
        for (const int holder : {0, ManyLines - 1}) {
            // The holder falls from three numbers to two, under the minimum of 3, and stays with a
            // count of 1. All others have exactly three and go to the finished list, though
            // nothing was cut from them: what decides is the count being equal to the minimum, not
            // a loss.
            CompactLines list;
            for (int i = 0; i < ManyLines; ++i)
                list.append(QByteArrayView(i == holder ? "01 02 88" : "01 02 03"));
            std::vector<int> counters(size_t(ManyLines), 0);
            // With one number already in the removed list, 88 isn't the first, so a miss would be
            // told. An empty notFound then proves that it was found.
            QStringList removed{QStringLiteral("44")};
            const NumberRemoval::Outcome out = NumberRemoval::remove(list, counters, removed, {"88"}, 3);
            QCOMPARE(out.notFound, QStringList());
            QCOMPARE(list.count(), 1);
            QCOMPARE(list.line(0), QByteArrayView("01 02 "));   // the last number cut keeps its blank
            QCOMPARE(counters, std::vector<int>{1});
            QCOMPARE(out.finished.count(), qsizetype(ManyLines - 1));
            QCOMPARE(out.finished.line(ManyLines - 2), QByteArrayView("01 02 03"));
        }
    }

    // A long list of every kind of line gives, line for line, what cutting each ticked
    // number out of each line in turn gives; with the refusal, the first line that would
    // fall below the minimum is told and nothing changes.
    void removalMatchesLineByLine_data()
    {
        // Each row runs against the same 100000 lines. The minimum decides which lines leave:
        // those that end with exactly that many numbers.
        QTest::addColumn<QList<QByteArray>>("ticked");
        QTest::addColumn<int>("minimum");
        // The fifteen numbers of the first shape lose 05 and 25 and end at 13, the minimum, so
        // they are finished. The next line, "01 05 13", would be left with two and is the first
        // one below.
        QTest::newRow("bets, two numbers") << QList<QByteArray>{"05", "25"} << 13;
        QTest::newRow("first and last of a line") << QList<QByteArray>{"01", "13", "77"} << 2;
        // The same tick twice. The forecast takes off one for each tick that the line holds, so 02
        // counts twice there, while the real cut finds it only the first time.
        QTest::newRow("repeated ticks") << QList<QByteArray>{"02", "02"} << 1;
        QTest::newRow("numbers of other widths") << QList<QByteArray>{"5", "105", "13"} << 2;
        QTest::newRow("either side of 63") << QList<QByteArray>{"63", "00", "64"} << 1;
        QTest::newRow("last of the range") << QList<QByteArray>{"99", "00"} << 2;
        // With a minimum of 0 no line can fall below it, so this row is the one where the call
        // that may refuse goes through. Lines that end up with no number at all are the finished
        // ones.
        QTest::newRow("none below") << QList<QByteArray>{"05", "13"} << 0;
    }
    void removalMatchesLineByLine()
    {
        QFETCH(QList<QByteArray>, ticked);
        QFETCH(int, minimum);
        // Among them are pairs that differ only in a closing blank, repeats, tabs, double blanks,
        // one and three digit pieces and an empty line, so a quick way for plain bets has to give
        // the same as the slow one for the rest.
        const QList<QByteArray> shapes{
            "01 02 03 04 05 06 07 08 09 10 11 12 13 14 25", "01 05 13", "01 05 13 ", "13", "13 ", "05 01 13",
            "01 01 13",  "01  05 13", " 01 05 13", "01\t05 13", "105 05 13", "5 13 05", "00 63 64 99",
            "00 63 64 99 ", "",       "02",       "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "};
        // And a line longer than any bet: 120 numbers, 13 among them.
        QByteArray longest;
        // The numbers run from 10 to 99 and start again at 10, so 10 to 39 stand twice in the
        // line. No blank follows the last.
        for (int i = 0; i < 120; ++i)
            longest += QByteArray::number(i % 90 + 10) + (i < 119 ? " " : "");
        CompactLines lines;
        std::vector<int> counters;
        for (int i = 0; i < 100000; ++i) {
            // Every thousandth line is the long one, so it turns up in all parts of the list,
            // between short lines.
            lines.append(QByteArrayView(i % 1000 == 999 ? longest : shapes[i % shapes.size()]));
            // The counters start at 0 to 6 instead of zero, which shows that a removal adds to
            // what a line already had and that the count moves along with its line.
            counters.push_back(i % 7);
        }
        CompactLines wantKept, wantDone;
        std::vector<int> wantCounters;
        qsizetype wantBelow = -1;
        QList<bool> held(ticked.size(), false);
        // The plain way to the expected result: first the forecast on the line as it was, then the
        // cuts one after the other on a copy, and last the choice of list.
        for (qsizetype i = 0; i < lines.count(); ++i) {
            QByteArray line = lines.line(i).toByteArray();
            int left = NumberRemoval::countNumbers(line), cuts = 0;
            // All ticks are tested against the uncut line, which is what firstBelowMinimum must
            // answer for. The line itself is not touched until the next loop.
            for (const QByteArray &t : ticked)
                left -= NumberRemoval::holds(line, t) ? 1 : 0;
            if (left < minimum && wantBelow < 0)
                wantBelow = i;
            // Here each tick is tested on the line as the earlier cuts left it, so a number ticked
            // twice is cut and counted once if it stood there once.
            for (qsizetype t = 0; t < ticked.size(); ++t)
                if (NumberRemoval::holds(line, ticked[t])) {
                    line = NumberRemoval::cut(line, ticked[t]);
                    held[t] = true;
                    ++cuts;
                }
            // Only an exact match finishes a line. One that falls under the minimum is kept, with
            // its cuts counted, since the first call below is not asked to refuse.
            if (NumberRemoval::countNumbers(line) == minimum) {
                wantDone.append(QByteArrayView(line));
            } else {
                wantKept.append(QByteArrayView(line));
                wantCounters.push_back(counters[size_t(i)] + cuts);
            }
        }
        // Told for a number new to the removed list ("44" so far) that no line held.
        QStringList wantNotFound, seen{QStringLiteral("44")};
        // The list of seen numbers grows during the loop, so a number ticked twice is told once at
        // most.
        for (qsizetype t = 0; t < ticked.size(); ++t) {
            const QString number = QString::fromLatin1(ticked[t]);
            if (!seen.contains(number) && !held[t])
                wantNotFound << QStringLiteral("Número %1 não encontrado em nenhuma linha").arg(number);
            if (!seen.contains(number))
                seen << number;
        }
        QCOMPARE(NumberRemoval::firstBelowMinimum(lines, ticked, minimum), wantBelow);

        // Kept lines and counters go into lists of their own; the source lines and counters are
        // used again, as they were, by the second call further down.
        CompactLines kept;
        std::vector<int> keptCounters;
        QStringList removed{QStringLiteral("44")};
        const NumberRemoval::Outcome out =
            NumberRemoval::removeInto(lines, kept, counters, keptCounters, removed, ticked, minimum);
        // Without the wish to refuse, below stays -1 even when lines have fallen under the
        // minimum.
        QCOMPARE(out.below, qsizetype(-1));
        QCOMPARE(kept.wholeText(), wantKept.wholeText());
        QCOMPARE(kept.count(), wantKept.count());
        QCOMPARE(out.finished.wholeText(), wantDone.wholeText());
        QCOMPARE(out.finished.count(), wantDone.count());
        QVERIFY(keptCounters == wantCounters);
        QCOMPARE(out.notFound, wantNotFound);

        // Refused below the minimum: nothing taken, the numbers removed as they were.
        QStringList before{QStringLiteral("44")};
        CompactLines untouched;
        std::vector<int> noCounters;
        // The last argument asks for the refusal: the same input now either changes nothing and
        // gives the first line below, or does just what the first call did.
        const NumberRemoval::Outcome refused =
            NumberRemoval::removeInto(lines, untouched, counters, noCounters, before, ticked, minimum, true);
        QCOMPARE(refused.below, wantBelow);
        if (wantBelow >= 0) {
            QVERIFY(untouched.isEmpty() && noCounters.empty() && refused.finished.isEmpty());
            QCOMPARE(before, QStringList{QStringLiteral("44")});
        } else {
            QCOMPARE(untouched.wholeText(), wantKept.wholeText());
        }
    }

    // "Parar" while a file is read or while numbers are removed leaves both lists, the
    // counters and the numbers taken as they were.
    void pararLeavesTheLists()
    {
        // The answer for the dialog has to be set before the click, because the dialog opens and
        // is answered inside it.
        m_folder->writeFile(QStringLiteral("base.txt"), "13 05 01\r\n02 01\r\n");
        Tfrm_retirar_pedras *w = handOff("rb_lotofacil", linesOf({Line1, Line2}), 13);
        m_dialogs->answerText(m_folder->file(QStringLiteral("base.txt")));
        QVERIFY(pressParar([&] { w->SpeedButton1->Click(); }));
        QCOMPARE(textsOf(w->box1()), QStringList({Line1, Line2}));
        tick(w, {2, 15});
        // The ticks are still there after the stop, and so the plain click further down can take
        // the same two numbers without ticking them again.
        QVERIFY(pressParar([&] { w->SpeedButton4->Click(); }));
        QCOMPARE(textsOf(w->box1()), QStringList({Line1, Line2}));
        QVERIFY(w->box2().isEmpty());
        // Two zeros and not an empty list: the counters still match the two lines one to one.
        QCOMPARE(w->counters(), std::vector<int>(2, 0));
        QVERIFY(w->removedNumbers().isEmpty());
        QCOMPARE(m_dialogs->shown().size(), 1);   // the open dialog, no message after it
        // Without "Parar" the same click does its work.
        w->SpeedButton4->Click();
        QCOMPARE(w->box2().count(), 2);
    }

    // "Salvar arquivos" writes off the window's thread under the work box: "Parar" leaves
    // the old file as it was and no other file; without it the file is written whole
    // while the window takes no click (box 2 stays); a failure is told as before.
    void savingOffTheWindowsThread()
    {
        m_w->show();
        m_w->box2().setLines(linesOf({"01 02", "03 04"}));
        const QString out = m_folder->file(QStringLiteral("out.txt"));
        m_folder->writeFile(QStringLiteral("out.txt"), "old\r\n");
        // Hidden files are listed too, so a half-written file left under a name that starts with a
        // dot would show in the comparison after the stop.
        const QStringList files = QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden);
        m_dialogs->answerText(out);
        QVERIFY(pressParar([&] { m_w->SpeedButton2->Click(); }));
        QCOMPARE(m_folder->readFile(QStringLiteral("out.txt")), QByteArray("old\r\n"));
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden), files);
        QCOMPARE(m_dialogs->shown().size(), 1);   // the save dialog, no message after it

        m_dialogs->answerText(out);
        // SpeedButton5 is the button that empties box 2. It is clicked while the box shows, and
        // the two lines still there afterwards prove that the click didn't get through.
        QVERIFY(boxShowsWhile([&] { m_w->SpeedButton2->Click(); },
                              [&] { QTest::mouseClick(m_w->SpeedButton5, Qt::LeftButton); }));
        QCOMPARE(m_folder->readFile(QStringLiteral("out.txt")), QByteArray("01 02\r\n03 04\r\n"));
        QCOMPARE(m_w->box2().count(), 2);
        QCOMPARE(m_dialogs->shown().size(), 2);

        // The folder "nada" isn't there, so the file can't be made. Only the start of the message
        // is compared, as the cause that follows depends on the system.
        const QString nowhere = m_folder->file(QStringLiteral("nada/out.txt"));
        m_dialogs->answerText(nowhere);
        m_w->SpeedButton2->Click();
        QVERIFY(!m_dialogs->texts().isEmpty());
        QVERIFY2(m_dialogs->texts().last().startsWith(
                     QStringLiteral("Não foi possível gravar o arquivo %1: ").arg(QDir::toNativeSeparators(nowhere))),
                 qPrintable(m_dialogs->texts().last()));
        QCOMPARE(m_w->box2().count(), 2);
    }

    // A hand-off takes the list (and, under "Não limpar", joins the two) off the window's
    // thread; "Parar" leaves the window as it was: lines, counters and ticks.
    void handOffStops()
    {
        // With a minimum of 12 the fifteen numbers can lose two and still stay in box 1, at
        // fourteen and then thirteen, so the line is there to carry its counter.
        handOff("rb_lotofacil", linesOf({Line1}), 12);
        tick(m_w.get(), {2});
        m_w->SpeedButton4->Click();
        QCOMPARE(m_w->counters(), std::vector<int>({1}));
        tick(m_w.get(), {15});   // a second removal counts on from the first
        m_w->SpeedButton4->Click();
        const std::vector<int> counters = m_w->counters();
        // 02 is still ticked in the second removal but no longer in the line, so only 15 adds to
        // the counter: 2 and not 3.
        QCOMPARE(counters, std::vector<int>({2}));
        // The stopped hand-off brings two lines for another game. One line, the old counters and
        // the tick on 15 show that nothing was taken over before the stop.
        QVERIFY(pressParar([&] { m_w->ReceiveFromCompleter(QStringLiteral("rb_quina"), linesOf({Line2, Line1})); }));
        QCOMPARE(m_w->box1().count(), 1);
        QCOMPARE(m_w->counters(), counters);
        QVERIFY(m_w->numberBox(15)->isChecked());
        QVERIFY(boxShowsWhile([&] { m_w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), linesOf({Line2, Line1})); }));
        QCOMPARE(textsOf(m_w->box1()), QStringList({Line2, Line1}));
        // Once the same call runs to its end, the counters start again, one zero for each new
        // line, and the ticks are cleared.
        QCOMPARE(m_w->counters(), std::vector<int>(2, 0));
        QVERIFY(!m_w->numberBox(15)->isChecked());
    }

    void handOffJoinStops()
    {
        // Set before the first hand-off, so the second has to join its line to the one already
        // there.
        m_w->cb_concatenar->setChecked(true);
        handOff("rb_lotofacil", linesOf({Line1}), 13);
        tick(m_w.get(), {2});
        QVERIFY(pressParar([&] { m_w->ReceiveFromCompleter(QStringLiteral("rb_quina"), linesOf({Line2})); }));
        QCOMPARE(textsOf(m_w->box1()), QStringList({Line1}));
        QVERIFY(m_w->numberBox(2)->isChecked());
        // The game is also left alone: the stopped hand-off named rb_quina, yet the radio of the
        // first one stays ticked.
        QVERIFY(m_w->gameRadio(QStringLiteral("rb_lotofacil"))->isChecked());
        QVERIFY(boxShowsWhile([&] { m_w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), linesOf({Line2})); }));
        // The joined list keeps the old line first, with the new one behind it.
        QCOMPARE(textsOf(m_w->box1()), QStringList({Line1, Line2}));
        QVERIFY(!m_w->numberBox(2)->isChecked());
    }

    void bothLinesReachTheMinimum()
    {
        // Fifteen numbers less two is exactly the minimum of 13, so both lines go to box 2 in one
        // removal, in the order they had.
        Tfrm_retirar_pedras *w = handOff("rb_lotofacil", linesOf({Line1, Line2}), 13);
        tick(w, {2, 15});
        QCOMPARE(w->lblChkMarcados->text(), QStringLiteral("2"));
        w->SpeedButton4->Click();
        QVERIFY(w->box1().isEmpty());
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Nenhum jogo"));
        QCOMPARE(textsOf(w->box2()),
                 QStringList({"01 03 04 05 06 07 08 09 10 11 12 13 14 ", "01 03 05 07 09 11 13 17 19 21 23 25 04"}));
        QCOMPARE(w->lbnumjogos2->text(), QStringLiteral("2 jogos com 13 números por jogo"));
        QVERIFY(w->numberBox(2)->isChecked());   // boxes stay ticked
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void checkStopsBelowTheMinimum_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("line");
        QTest::newRow("line 1") << QString::fromLatin1(Line1) << 1;
        QTest::newRow("only line 2") << QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16") << 2;
    }
    void checkStopsBelowTheMinimum()
    {
        QFETCH(QString, first);
        QFETCH(int, line);
        CompactLines lines;
        lines.append(QStringView(first));
        lines.append(QByteArrayView(Line2));
        Tfrm_retirar_pedras *w = handOff("rb_lotofacil", lines, 14);
        tick(w, {2, 15});
        w->SpeedButton4->Click();
        QCOMPARE(m_dialogs->shown().size(), 1);
        QCOMPARE(m_dialogs->shown()[0].kind, Dialogs::Kind::Error);
        // The message counts lines from 1 and lists the numbers it unticks with two digits, in
        // ascending order.
        QCOMPARE(m_dialogs->shown()[0].text,
                 QStringLiteral("a linha %1 vai ficar número menor que o necessário\r\n favor diminuir a quantidade de "
                                "números escolhidos \r\n O(s) número(s) 02 15 foram desmarcados")
                     .arg(line));
        QVERIFY(!w->numberBox(2)->isChecked());
        QVERIFY(!w->numberBox(15)->isChecked());
        QCOMPARE(w->lblChkMarcados->text(), QStringLiteral("0"));
        // The list is checked on its first line as well: in the second row that line could have
        // been cut without harm, and still wasn't.
        QCOMPARE(w->box1().text(0), first);
        QVERIFY(w->box2().isEmpty());
    }

    void checkKeepsNumbersAlreadyRemoved()
    {
        // Taking 01 leaves fourteen numbers. Taking 02 and 03 as well would leave twelve, under
        // 13, so the second click is refused, and only the two new numbers are unticked.
        Tfrm_retirar_pedras *w = handOff("rb_lotofacil", linesOf({Line1}), 13);
        tick(w, {1});
        w->SpeedButton4->Click();
        tick(w, {2, 3});   // 01 is in the removed list: it stays ticked
        w->SpeedButton4->Click();
        QVERIFY(w->numberBox(1)->isChecked());
        QVERIFY(!w->numberBox(2)->isChecked());
        QVERIFY(!m_dialogs->texts().isEmpty());
        QVERIFY(m_dialogs->texts().last().contains(QStringLiteral("O(s) número(s) 02 03 foram")));
    }

    void notFoundOnlyForANewNumber()
    {
        Tfrm_retirar_pedras *w = handOff("rb_megasena", linesOf({"01 05 13 20 30 40 50"}), 3);
        tick(w, {44});   // first after the hand-off: no message even though no line holds it
        w->SpeedButton4->Click();
        QVERIFY(m_dialogs->shown().isEmpty());
        // 44 is already in the removed list, so although it is still ticked and still missing,
        // only 55 is told.
        tick(w, {55});
        w->SpeedButton4->Click();
        QCOMPARE(m_dialogs->texts(), QStringList({"Número 55 não encontrado em nenhuma linha"}));
        QCOMPARE(w->removedNumbers(), QStringList({"44", "55"}));
        // A number that no line holds is still added to the removed list, but it doesn't raise any
        // counter.
        QCOMPARE(w->counters(), std::vector<int>({0}));
        // The next hand-off empties the removed list: 60 is the first again.
        m_dialogs->clear();
        w->ReceiveFromCompleter(QStringLiteral("rb_megasena"), linesOf({"01 05 13 20 30 40 50"}));
        tick(w, {60});
        w->SpeedButton4->Click();
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void countersFollowTheLines()
    {
        // Taking 01 leaves four and five numbers, so the first two lines stay with a count of 1
        // each. "11 12" holds no 01 but is already at the minimum of 2, and so it moves to box 2
        // and its counter goes with it.
        Tfrm_retirar_pedras *w = handOff("rb_quina", linesOf({"01 02 03 04 05", "01 06 07 08 09 10", "11 12"}), 2);
        tick(w, {1});
        w->SpeedButton4->Click();
        QCOMPARE(textsOf(w->box1()), QStringList({"02 03 04 05", "06 07 08 09 10"}));
        QCOMPARE(w->counters(), std::vector<int>({1, 1}));
        QCOMPARE(textsOf(w->box2()), QStringList({"11 12"}));
    }

    void handOffsAppendUnderNaoLimpar()
    {
        m_w->cb_concatenar->setChecked(true);
        handOff("rb_lotofacil", linesOf({Line1, Line2}), 13);
        tick(m_w.get(), {2});
        m_w->SpeedButton4->Click();
        QCOMPARE(m_w->counters(), std::vector<int>({1, 1}));
        m_w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), linesOf({"01 02", "03 04", "05 06"}));
        QCOMPARE(m_w->box1().count(), 5);
        // Joining also restarts the counters of the old lines: the two that stood at 1 are back at
        // 0, since the removed list was emptied as well.
        QCOMPARE(m_w->counters(), std::vector<int>(5, 0));
        QVERIFY(m_w->removedNumbers().isEmpty());
        QVERIFY(!m_w->numberBox(2)->isChecked());
        QCOMPARE(m_w->lblChkMarcados->text(), QStringLiteral("0"));
        // The label gives one figure for the whole list: fourteen, as the first two lines have,
        // although the three new ones hold two each.
        QCOMPARE(m_w->lbNumJogos->text(), QStringLiteral("5 jogos com 14 números por jogo"));
        // Under "Âncora" the next hand-off replaces.
        m_w->RadioButton1->setChecked(true);
        m_w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), linesOf({"01 02"}));
        QCOMPARE(textsOf(m_w->box1()), QStringList({"01 02"}));
        QCOMPARE(m_w->lbNumJogos->text(), QStringLiteral("Um jogo com 2 números."));
    }

    void minimumZeroOrEmptyListDisables()
    {
        // Before a hand-off there are no lines, so there is nothing to remove. The button needs
        // both a list and a minimum above zero, and the steps below take away one of the two at a
        // time.
        QVERIFY(!m_w->SpeedButton4->isEnabled());
        handOff("rb_lotofacil", linesOf({Line1}), 0);
        QVERIFY(!m_w->SpeedButton4->isEnabled());
        QVERIFY(!m_w->numberBox(1)->isEnabled());
        m_w->semaximo->setValue(10);
        QVERIFY(m_w->SpeedButton4->isEnabled());
        QVERIFY(m_w->numberBox(1)->isEnabled());
        m_w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), CompactLines());
        QVERIFY(!m_w->SpeedButton4->isEnabled());
    }

    void gameBoxesWithoutOverlap()
    {
        // The window has to be shown first: a child of a hidden window is never visible, and every
        // count below would be zero.
        m_w->show();
        handOff("rb_lotofacil", linesOf({Line1}), 1);
        auto visible = [this] {
            QList<int> out;
            for (int n = 1; n <= 100; ++n)
                if (m_w->numberBox(n)->isVisible())
                    out << n;
            return out;
        };
        QCOMPARE(visible().size(), 25);
        // Rows of five for this game: box 6 lies right under box 1, exactly one box height lower,
        // with no gap.
        QCOMPARE(m_w->numberBox(6)->pos().y(), m_w->numberBox(1)->pos().y() + m_w->numberBox(1)->height());
        QCOMPARE(m_w->numberBox(6)->pos().x(), m_w->numberBox(1)->pos().x());
        handOff("rb_quina", linesOf({"01 02 03 04 05"}), 1);
        QCOMPARE(visible().size(), 80);
        QCOMPARE(visible().last(), 80);
        // Rows of ten now: 11 is under 1, and 10 ends the first row. The boxes are the same
        // widgets, moved when the game changes.
        QCOMPARE(m_w->numberBox(11)->pos().x(), m_w->numberBox(1)->pos().x());
        QCOMPARE(m_w->numberBox(10)->pos().y(), m_w->numberBox(1)->pos().y());
        // Both radios stay visible; the player may go back.
        QVERIFY(m_w->gameRadio(QStringLiteral("rb_lotofacil"))->isVisible());
        QVERIFY(m_w->gameRadio(QStringLiteral("rb_quina"))->isChecked());
        handOff("rb_lotomania", linesOf({"01 02 03 04 05"}), 1);
        QCOMPARE(visible().size(), 100);
        // The box that shows "00" closes the tenth row, to the right of 99.
        QCOMPARE(m_w->numberBox(100)->pos().y(), m_w->numberBox(91)->pos().y());
        QVERIFY(m_w->numberBox(100)->pos().x() > m_w->numberBox(99)->pos().x());
        m_w->gameRadio(QStringLiteral("rb_duplasena"))->setChecked(true);   // hidden: ticked by code
        QCOMPARE(visible().size(), 50);
        // Back from a wider layout to the smallest, where a box left in its old place would lie
        // over another. Every pair of visible boxes is compared for that.
        m_w->gameRadio(QStringLiteral("rb_lotofacil"))->setChecked(true);
        const QList<int> shown = visible();
        QCOMPARE(shown.size(), 25);
        for (int a : shown)
            for (int b : shown)
                if (a != b)
                    QVERIFY(!m_w->numberBox(a)->geometry().intersects(m_w->numberBox(b)->geometry()));
    }

    void sendsWithTheTickedGame()
    {
        // The line goes out from box 1 as it stands, by SpeedButton6, without any removal before
        // it.
        handOff("rb_megasena", linesOf({"01 02 03 04 05 06"}), 1);
        m_w->SpeedButton6->Click();
        // The second hand-off replaces the list and changes the game. Taking 01 leaves four
        // numbers, the minimum, so the line is in box 2 when SpeedButton8 sends it.
        handOff("rb_quina", linesOf({"01 02 03 04 05"}), 4);
        tick(m_w.get(), {1});
        m_w->SpeedButton4->Click();
        m_w->SpeedButton8->Click();
        QCOMPARE(m_sender->sent.size(), 2);
        // Each send carries the code of the game ticked at that moment: 4 after the rb_megasena
        // hand-off, 5 after the rb_quina one. The text has a break after every line, the last
        // included.
        QCOMPARE(m_sender->sent[0].gameCode, 4u);
        QCOMPARE(m_sender->sent[0].text, QByteArray("01 02 03 04 05 06\r\n"));
        QCOMPARE(m_sender->sent[1].gameCode, 5u);
        QCOMPARE(m_sender->sent[1].text, QByteArray("02 03 04 05\r\n"));
        m_w->SpeedButton5->Click();
        QCOMPARE(m_w->lbnumjogos2->text(), QStringLiteral("Nenhum jogo"));
    }

    void loadingAndSaving()
    {
        // Mixed breaks, a repeat, and an empty line in the middle. The empty line is kept as a
        // line of its own, so the file gives three lines and not two.
        m_folder->writeFile(QStringLiteral("base.txt"), "13 05 05 01\r\n\r\n02 01\n");
        const QString file = m_folder->file(QStringLiteral("base.txt"));
        handOff("rb_lotofacil", linesOf({Line1}), 1);
        // A cancel changes nothing.
        m_dialogs->answerText(QString(), false);
        m_w->SpeedButton1->Click();
        QCOMPARE(textsOf(m_w->box1()), QStringList({Line1}));
        // "Âncora" replaces.
        m_dialogs->answerText(file);
        m_w->SpeedButton1->Click();
        QCOMPARE(textsOf(m_w->box1()), QStringList({"01 05 13 ", "", "01 02 "}));
        QCOMPARE(m_w->counters(), std::vector<int>(3, 0));
        QCOMPARE(m_w->lbNumJogos->text(), QStringLiteral("3 jogos com 3 números por jogo"));
        // "Não limpar ..." appends, with a second dialog after a cancel.
        m_w->cb_concatenar->setChecked(true);
        // Two answers are queued, a cancel and then the file. None left at the end shows that the
        // second dialog was really opened.
        m_dialogs->answerText(QString(), false);
        m_dialogs->answerText(file);
        m_w->SpeedButton1->Click();
        // Three lines from the first load and the same three again. The failures that follow all
        // check against this count of 6.
        QCOMPARE(m_w->box1().count(), 6);
        QCOMPARE(m_dialogs->pendingAnswers(), 0);
        // A file that cannot be read leaves the list.
        m_dialogs->answerText(m_folder->file(QStringLiteral("missing.txt")));
        m_w->SpeedButton1->Click();
        QCOMPARE(m_w->box1().count(), 6);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QVERIFY(m_dialogs->texts().last().contains(QStringLiteral("não existe")));
        // Nor does a read that fails midway (an unplugged stick), nor a file past the
        // size limit, which is refused before any read.
        {
            // The braces end the life of the fault object, so it holds for this one click and not
            // for the later reads.
            const PlayerFile::ReadFault unplugged(EIO, 5);
            m_dialogs->answerText(file);
            m_w->SpeedButton1->Click();
        }
        QCOMPARE(m_w->box1().count(), 6);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Não foi possível ler o arquivo base.txt: erro de leitura no "
                                                           "dispositivo (o disco ou o pendrive pode ter sido retirado)."));
        {
            QFile big(m_folder->file(QStringLiteral("grande.txt")));
            // One byte over the limit. The size is set without writing any content, so the test
            // doesn't have to fill a file of that length.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(PlayerFile::MaxBytes + 1));
            // Any read would now fail and give the message about the device. Getting the one about
            // the size instead shows that the refusal came first.
            const PlayerFile::ReadFault unplugged(EIO);
            m_dialogs->answerText(big.fileName());
            m_w->SpeedButton1->Click();
        }
        QCOMPARE(m_w->box1().count(), 6);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Não foi possível ler o arquivo grande.txt: o arquivo é grande "
                                                           "demais para uma lista de apostas."));
        // Nor does a FIFO behind a symlink (its open would wait for a writer) or /dev/zero
        // (it reads without end): refused at once.
        SpecialFiles special(m_folder->path());
        for (const QString &name : {special.fifo(), special.zero()}) {
            m_dialogs->answerText(name);
            // Checks the time as well as the message: the click must not have waited on the open,
            // and must be done within AtOnceMs.
            const SpecialFiles::Try t = special.try_([&] { m_w->SpeedButton1->Click(); });
            QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
            QCOMPARE(m_w->box1().count(), 6);
            QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Não foi possível ler o arquivo %1: o nome não é de um "
                                                               "arquivo comum, mas de um dispositivo, de uma fila ou de um "
                                                               "canal.")
                                                    .arg(QFileInfo(name).fileName()));
        }
        // Box 2 saved, ".txt" added.
        m_w->box2().add(QStringLiteral("01 02"));
        m_dialogs->answerText(m_folder->file(QStringLiteral("out")));
        m_w->SpeedButton2->Click();
        QCOMPARE(m_folder->readFile(QStringLiteral("out.txt")), QByteArray("01 02\r\n"));
    }

    void focusRule()
    {
        handOff("rb_lotofacil", linesOf({Line1, Line2}), 13);
        m_w->show();
        // Showing the window can bring focus events of its own; waiting until it is active lets
        // those pass before the test sends its events.
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        // None of these four reasons means that the player chose to enter the box, so box 1 keeps
        // its two lines through all of them.
        focusIn(m_w->LstNumeros_2, Qt::ActiveWindowFocusReason);
        focusIn(m_w->LstNumeros_2, Qt::OtherFocusReason);
        focusIn(m_w->LstNumeros_2, Qt::PopupFocusReason);
        // A Tab reason with no Tab pressed: how an MDI frame hands its first control the focus.
        focusIn(m_w->LstNumeros_2, Qt::TabFocusReason);
        QCOMPARE(m_w->box1().count(), 2);
        m_w->cb_concatenar->setChecked(true);
        // A real Tab press does count. With "Não limpar" set the entry adds to box 1 instead of
        // replacing: here an empty line, which gets a counter of its own so that lines and
        // counters still match.
        tabInto(m_w->LstNumeros_2);
        QCOMPARE(m_w->box1().count(), 3);
        QCOMPARE(m_w->box1().text(2), QString());
        QCOMPARE(m_w->counters().size(), size_t(3));
        m_w->RadioButton1->setChecked(true);
        // Entering with the mouse counts too, and under "Âncora" the old lines are gone instead of
        // added to.
        focusIn(m_w->LstNumeros_2, Qt::MouseFocusReason);
        QVERIFY(m_w->box1().isEmpty());
        QCOMPARE(m_w->lbNumJogos->text(), QStringLiteral("Nenhum jogo"));
    }

    void closingEmptiesBoth()
    {
        // The window is going to delete itself on closing, so m_w must give it up first, or it
        // would be deleted twice.
        auto *w = m_w.release();
        // Turns null when the window is destroyed, which lets the test see the deletion without
        // touching the old pointer.
        QPointer<Tfrm_retirar_pedras> alive(w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->ReceiveFromCompleter(QStringLiteral("rb_lotofacil"), linesOf({Line1}));
        w->semaximo->setValue(3);
        w->box2().add(QStringLiteral("01"));
        w->show();
        w->SpeedButton3->Click();
        QVERIFY(w->box1().isEmpty() || !alive);
        // Closing only posts the deletion. No event loop runs here to carry it out, so the posted
        // event is delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        // Gives m_w a window again, so cleanup finds the same state as after any other test.
        m_w = std::make_unique<Tfrm_retirar_pedras>();
    }
};

// Makes the QApplication that widgets need and runs the test slots. The moc file is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(NumberRemoverTest)
#include "tst_number_remover.moc"
