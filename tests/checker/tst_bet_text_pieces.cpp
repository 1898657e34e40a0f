// Long received texts and bet files, which are read in pieces on several threads: the
// lines, their order and the line a refusal names are those of reading them in one go,
// whatever break ends each line and wherever the pieces are cut.
#include "BetTextCheck.h"
#include "Games.h"
#include "TCriptografia.h"
#include <QTest>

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

QList<QByteArray> expectedLines()
{
    QList<QByteArray> out;
    for (int i = 0; i < Lines; ++i)
        out << betLine(i);
    return out;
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

        // A bad line far down is named, and so is an empty one.
        r = readBetBytes(text("01 02 03 26"), lotofacil());
        QCOMPARE(r.badLine, BadAt + 1);
        QVERIFY2(r.message.contains(QStringLiteral("\"01 02 03 26\"")), qPrintable(r.message));
        r = readBetBytes(text(""), lotofacil());
        QCOMPARE(r.badLine, BadAt + 1);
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

        QByteArray bad = file("01 01 02");
        r = readBetFileLines(bad, scrambled, lotofacil());
        QCOMPARE(r.error, QStringLiteral("A linha %1 do arquivo não é uma aposta: o número 01 se repete").arg(badLine));
        QVERIFY(r.lines.isEmpty());

        if (scrambled) {
            // A pair that does not decode, even after a bad bet, is what the file is refused for.
            bad.append("\r\nZZ01\r\n");
            r = readBetFileLines(bad, scrambled, lotofacil());
            QVERIFY2(r.error.contains(QStringLiteral("linha %1:").arg(Lines + 2)), qPrintable(r.error));
        }
    }
};

QTEST_GUILESS_MAIN(BetTextPiecesTest)
#include "tst_bet_text_pieces.moc"
