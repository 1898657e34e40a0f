// Scrambled bet files: the scrambling pinned by fixed values (files players already hold
// must still open), encoding and decoding as the workbench saves and reads, bad input and
// how a file is recognised.
#include "BetTextCheck.h"
#include "Games.h"
#include "LineText.h"
#include "TCriptografia.h"
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>


class DatCodecTest : public QObject {
    Q_OBJECT

    static QByteArray decoded(QByteArrayView text)
    {
        QByteArray out("left over from before");
        TCriptografia::DecodeInto(text, out);
        return out;
    }
    static QStringList plainLines(const CompactLines &lines)
    {
        QStringList out;
        for (qsizetype i = 0; i < lines.count(); ++i)
            out << lines.text(i);
        return out;
    }

private Q_SLOTS:
    // A change to the scrambling table or the digits fails here: these are the bytes a
    // saved ".dat" file holds.
    void fixedValues_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("scrambled");
        QTest::newRow("Mega-Sena bet, two periods and one more") << QByteArray("01 02 03 04 05 06")
                                                                   << QByteArray("6AF237BE13D45B0A7AF323AE11C14B096C");
        QTest::newRow("Quina bet") << QByteArray("05 10 15 20 25") << QByteArray("6AF637BF11D45A0C7AF127AE13C1");
        QTest::newRow("Lotomania 00") << QByteArray("00 99") << QByteArray("6AF337B718");
        QTest::newRow("Lotofacil bet")
            << QByteArray("07 08 09 10 11 12 13 14 15 16 17 18 19 20 21")
            << QByteArray("6AF437BE19D45B007AF227AE10C54B0868E326BD01C55F196BF637BF17D45A0E7AF22FAE10CD4B0B6AE325BF");
        QTest::newRow("Latin-1 above 7F") << QByteArray("Jogo \xC3") << QByteArray("10AC70E10137");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void fixedValues()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, scrambled);
        QCOMPARE(TCriptografia::EncodeLine(QString::fromLatin1(plain)).toLatin1(), scrambled);
        QCOMPARE(decoded(scrambled), plain);
        QCOMPARE(decoded(scrambled.toLower()), plain);
    }

    // A file as a player keeps it, read the way the workbench and the ranking window read it.
    void aKeptFileOpens()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("JOGOS.DAT"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("6AF237BE13D45B0A7AF323AE11C14B096C\r\n6AF637BF11D45A0C7AF127AE13C1\r\n");
        f.close();
        const BetFileRead r = readBetFileFrom(name, gameInfo(GameCode::Quina), {}, true);
        QVERIFY(r.file.ok());
        QVERIFY2(r.reading.ok(), qPrintable(r.reading.error));
        QCOMPARE(plainLines(r.reading.lines), (QStringList{"01 02 03 04 05 06", "05 10 15 20 25"}));
    }

    void roundTripOfAnyLatin1Text()
    {
        QRandomGenerator rng(20240611);
        QList<QByteArray> samples{QByteArray(), QByteArray("01 02 03 04 05 06"), QByteArray(" 00 99 ")};
        for (int n = 0; n < 200; ++n) {
            QByteArray s;
            const int len = rng.bounded(0, 60);
            for (int i = 0; i < len; ++i)
                s += char(rng.bounded(0, 256));
            samples << s;
        }
        for (const QByteArray &s : samples) {
            const QByteArray enc = TCriptografia::EncodeLine(QString::fromLatin1(s)).toLatin1();
            QCOMPARE(enc.size(), s.size() * 2);
            QCOMPARE(decoded(enc), s);
        }
    }

    void encodingIsUpperHexWithAPeriodOfEight()
    {
        const QString enc = TCriptografia::EncodeLine(QStringLiteral("01 02 03 04 05 06"));
        QCOMPARE(enc.size(), 34);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{34}$")).match(enc).hasMatch());

        // Equal characters eight apart give equal pairs; inside one period they differ.
        const QString same = TCriptografia::EncodeLine(QString(24, QLatin1Char('7')));
        QSet<QString> firstPeriod;
        for (int i = 0; i < 24; ++i) {
            if (i + 8 < 24)
                QCOMPARE(same.mid(2 * i, 2), same.mid(2 * (i + 8), 2));
            if (i < 8)
                firstPeriod.insert(same.mid(2 * i, 2));
        }
        QVERIFY(firstPeriod.size() > 1);
        // Nothing of the plain text shows through.
        QVERIFY(!TCriptografia::EncodeLine(QStringLiteral("01 02 03 04 05 06")).contains(QStringLiteral("3031")));
        // A character the file cannot hold is written as the file writer would: '?'.
        QCOMPARE(TCriptografia::EncodeLine(QString::fromUtf8("a\xe2\x82\xac")), TCriptografia::EncodeLine(QStringLiteral("a?")));
    }

    void lenientReading()
    {
        const QByteArray line("05 10 15 20 25");
        const QByteArray enc = TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1();
        QCOMPARE(decoded(enc + '7'), line);   // stray last digit
        QCOMPARE(decoded(enc.toLower()), line);
        QCOMPARE(decoded(QByteArray()), QByteArray());
    }

    void badPairIsReported()
    {
        try {
            QByteArray out;
            TCriptografia::DecodeInto("4142ZZ", out);
            QFAIL("no error");
        } catch (const LineFormatError &e) {
            QCOMPARE(e.message(), QStringLiteral("'$ZZ' is not a valid integer value"));
        }
        try {
            QByteArray out;
            TCriptografia::DecodeInto("01 02 03", out);   // a plain line in a scrambled file
            QFAIL("no error");
        } catch (const LineFormatError &e) {
            QCOMPARE(e.message(), QStringLiteral("'$ 0' is not a valid integer value"));
        }
    }

    // The decoding of a file's lines as they stand: the same bytes as DecodeInto, up to
    // the first pair that is not two hex digits, at every place of the table.
    void pairsDecodedInPlace()
    {
        QByteArray text;
        for (int i = 0; i < 40; ++i)
            text += char(' ' + (i * 7) % 90);
        for (int n = 0; n <= text.size(); ++n) {
            const QByteArray line = text.first(n);
            QByteArray enc = TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1();
            if (n % 3 == 1)
                enc = enc.toLower();
            QByteArray out(n + 1, '\0');
            const QByteArray withBreak = enc + "\r\n";
            QCOMPARE(TCriptografia::DecodePairs(withBreak.constData(), withBreak.constData() + withBreak.size(), out.data(), n + 1),
                     qsizetype(n));
            QCOMPARE(out.first(n), line);
            // No further than the room or the text given.
            QCOMPARE(TCriptografia::DecodePairs(enc.constData(), enc.constData() + enc.size(), out.data(), n / 2), qsizetype(n / 2));
            QCOMPARE(TCriptografia::DecodePairs(enc.constData(), enc.constData() + enc.size() - 1, out.data(), n), qsizetype(std::max(0, n - 1)));
            for (int bad = 0; bad < n; bad += 3) {
                QByteArray broken = enc;
                broken[2 * bad + (bad % 2)] = 'G';
                out.fill('\0');
                QCOMPARE(TCriptografia::DecodePairs(broken.constData(), broken.constData() + broken.size(), out.data(), n), qsizetype(bad));
                QCOMPARE(out.first(bad), line.first(bad));
            }
        }
    }

    void scrambledFilesAreKnownByTheirExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("scrambled");
        QTest::newRow("upper case") << "JOGOS.DAT" << true;
        QTest::newRow("mixed case") << "x.Dat" << true;
        QTest::newRow("with folder") << "/home/jogador/apostas.dat" << true;
        QTest::newRow("dat then txt") << "jogos.dat.txt" << false;
        QTest::newRow("txt") << "jogos.txt" << false;
        QTest::newRow("folder named .dat") << "/tmp/pasta.dat/jogos.txt" << false;
        QTest::newRow("no extension") << "dat" << false;
    }
    void scrambledFilesAreKnownByTheirExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, scrambled);
        QCOMPARE(TCriptografia::IsScrambledFileName(name), scrambled);
    }
};

QTEST_GUILESS_MAIN(DatCodecTest)
#include "tst_dat_codec.moc"
