// A list whose reader made the masks of its bets (a received text, a bet file) shows,
// checks, totals and marks exactly as the same lines read again by the engine: the
// table, the points, the "TOTAL" row and the marked rows, for every game.
#include "BetTextCheck.h"
#include "EngineFixture.h"
#include "Games.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include <QDir>
#include <QTest>

Q_DECLARE_METATYPE(GameCode)

namespace {

QStringList allRows(const MemoryTable &t)
{
    QStringList out;
    for (int r = 0; r < t.recordCount(); ++r)
        out << rowTexts(t, r).join(QLatin1Char('|'));
    return out;
}

// What the engine shows of its bets after loading, a check against draw and marking rows 1 and 3.
QStringList shown(GameCheckEngine &e, const QString &draw)
{
    QStringList out = allRows(e.cdsAposta);
    e.CheckWithText(draw, false);
    out << QStringLiteral("--") << allRows(e.cdsAposta) << QStringLiteral("--") << allRows(e.cdsPontos);
    e.MarkBetsWithTotal({1, 3});
    out << QStringLiteral("--") << allRows(e.cdsMarcadas);
    return out;
}

} // namespace

class EngineReadMasksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EngineFixture> m_fixture;

private Q_SLOTS:
    void initTestCase()
    {
        ScriptedDialogs::installNew();
        m_fixture = std::make_unique<EngineFixture>();
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void masksShowAsTheLinesReadAgain_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<bool>("asFile");   // a bet file refuses a repeated number
        QTest::newRow("Lotofácil, ascending") << GameCode::Lotofacil
            << QByteArray("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n"
                          "11 12 13 14 15 16 17 18 19 20 21 22 23 24 25\r\n"
                          "02 04 06 08 10 12 14 16 18 20 22 24 25 23 21\r\n"
                          "01 03 05 07 09 11 13 15 17 19 21 23 25 02 04\r\n")
            << "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15" << true;
        QTest::newRow("Mega-Sena, out of order and a repeat") << GameCode::MegaSena
            << QByteArray("60 01 02 03 04 05\n01 01 02 03 04 05\n07 08 09\n55 56 57 58 59 60 10\n")
            << "01 02 03 04 05 07" << false;
        QTest::newRow("Lotomania, 00 and lines of other sizes") << GameCode::Lotomania
            << QByteArray("00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19\r\n"
                          "99 98 97\r\n"
                          "00 50 99 33 34 35 36\r\n"
                          "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22\r\n")
            << "00 10 20 30 40 50 60 70 80 90 01 11 21 31 41 51 61 71 81 91" << true;
        QTest::newRow("Quina, blanks at the ends and runs between numbers") << GameCode::Quina
            << QByteArray(" 01 02 03 04 80\r\n11  12 13   14 15 \r\n80 79 78 77 76\r\n01 02 03 04 05\r\n")
            << "01 02 03 04 05" << true;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena
            << QByteArray("40 01 33 02 10 05\r\n07 08 09 21 22 23\r\n01 02 03 04 05 06\r\n50 49 48 47 46 45\r\n")
            << "40 01 33 02 10 05" << true;
    }
    void masksShowAsTheLinesReadAgain()
    {
        QFETCH(GameCode, game);
        QFETCH(QByteArray, text);
        QFETCH(QString, draw);
        QFETCH(bool, asFile);
        auto e = m_fixture->engine(game);
        const GameInfo &info = *findGame(game);

        // Received: the masks from the one reading of the text.
        BetBytesReading received = readBetBytes(text, info);
        QVERIFY2(received.ok(), qPrintable(received.message));
        QVERIFY(received.masks.made());
        const CompactLines lines = received.lines;
        e->LoadPrepared(e->PrepareBetLines(received.lines, &received.masks));
        const QStringList withMasks = shown(*e, draw);

        // The same lines read again by the engine.
        e->LoadPrepared(e->PrepareBetLines(lines));
        const QStringList readAgain = shown(*e, draw);
        QCOMPARE(withMasks, readAgain);

        if (!asFile)
            return;
        // A bet file of the same lines.
        BetFileLines file = readBetFileLines(text, false, info);
        QVERIFY2(file.ok(), qPrintable(file.error));
        QVERIFY(file.masks.made());
        QCOMPARE(file.masks.lines, lines.count());
        const CompactLines fileLines = file.lines;
        e->LoadPrepared(e->PrepareBetLines(file.lines, &file.masks));
        const QStringList fromFile = shown(*e, draw);
        e->LoadPrepared(e->PrepareBetLines(fileLines));
        QCOMPARE(fromFile, shown(*e, draw));

        // The same file read whole, where its bytes stand.
        BetFileLines whole = readBetFileText(text, info);
        QVERIFY2(whole.ok(), qPrintable(whole.error));
        QCOMPARE(whole.masks.lines, lines.count());
        e->LoadPrepared(e->PrepareBetLines(whole.lines, &whole.masks));
        QCOMPARE(shown(*e, draw), fromFile);
    }

    // Masks that are not of the list given (another count of lines) are not taken.
    void masksOfAnotherListAreLeft()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const GameInfo &info = *findGame(GameCode::MegaSena);
        BetBytesReading other = readBetBytes("01 02 03 04 05 06\r\n", info);
        BetBytesReading two = readBetBytes("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n", info);
        QVERIFY(other.ok() && two.ok());
        e->LoadPrepared(e->PrepareBetLines(two.lines, &other.masks));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "07", "08", "09", "10", "11", "12"}));
    }

    // The masks of the bets a deletion keeps hand over as they are, with the most numbers
    // a kept bet holds, in whichever word of its mask they lie.
    void masksOfKeptBetsHandOver()
    {
        auto e = m_fixture->engine(GameCode::MegaSena);
        const GameInfo &info = *findGame(GameCode::MegaSena);
        BetBytesReading r = readBetBytes("01 02 03 04 05 06\r\n07 08 09 10 11 40\r\n21 22 23 24 25 26\r\n", info);
        QVERIFY(r.ok());
        e->LoadPrepared(e->PrepareBetLines(r.lines, &r.masks));
        BetMasks kept = e->MasksOfBets(std::vector<bool>{true, false, false});
        QVERIFY(kept.made());
        QCOMPARE(kept.lines, qsizetype(2));
        QCOMPARE(kept.numbers, 6);
        QCOMPARE(kept.pool(), QByteArray("07 08 09 10 11 21 22 23 24 25 26 40"));
        CompactLines two;
        two.append(QByteArrayView("07 08 09 10 11 40"));
        two.append(QByteArrayView("21 22 23 24 25 26"));
        e->LoadPrepared(e->PrepareBetLines(two, &kept));
        QCOMPARE(rowTexts(e->cdsAposta, 0), (QStringList{"1", "0", "07", "08", "09", "10", "11", "40"}));
        QCOMPARE(rowTexts(e->cdsAposta, 1), (QStringList{"2", "0", "21", "22", "23", "24", "25", "26"}));
        // Checked: numbers past the mask's first word hit too.
        e->CheckWithText(QStringLiteral("07 08 09 40 50 60"), false);
        QCOMPARE(rowTexts(e->cdsAposta, 0).at(1), QStringLiteral("4"));
        QCOMPARE(rowTexts(e->cdsAposta, 1).at(1), QStringLiteral("0"));
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    QDir::setCurrent(QDir::tempPath());
    EngineReadMasksTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_engine_read_masks.moc"
