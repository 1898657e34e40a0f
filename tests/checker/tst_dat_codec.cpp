// Scrambled bet files: the scrambling pinned by fixed values (files players already hold
// must still open), encoding and decoding as the workbench saves and reads, bad input and
// how a file is recognised.
#include "BetTextCheck.h"
#include "Games.h"
#include "HexPairs.h"
#include "LineText.h"
#include "TCriptografia.h"
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>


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

    // Sixteen bytes as eight pairs, with any byte at any place: the pairs before the
    // first that is not two hex digits, and their values. The vector form and the
    // portable one say the same.
    void anyByteAtAnyPlaceOfABlock()
    {
        const QByteArray plain("\x00\x19\xA7\xFF\x5C\x3E\xB0\x81", 8);
        const QByteArray base("0019a7FF5c3Eb081");   // both cases
        for (int at = 0; at < 16; ++at) {
            for (int c = 0; c < 256; ++c) {
                QByteArray text = base;
                text[at] = char(c);
                const bool hex = QByteArrayView("0123456789abcdefABCDEF").contains(char(c));
                const int pairs = hex ? 8 : at / 2;
                const QByteArray values = hex ? QByteArray::fromHex(text) : plain;
                auto check = [&](int (*block)(const uchar *, quint64 *), const char *form) {
                    quint64 word = 0;
                    const int n = block(reinterpret_cast<const uchar *>(text.constData()), &word);
                    const QByteArray got(reinterpret_cast<const char *>(&word), n);
                    QVERIFY2(n == pairs && got == values.first(pairs),
                             qPrintable(QStringLiteral("%1, byte %2 at %3: %4 pairs %5")
                                            .arg(QLatin1String(form)).arg(c).arg(at).arg(n).arg(QLatin1String(got.toHex()))));
                };
                check(&HexPairs::blockPortable, "portable");
#ifdef __SSE2__
                check(&HexPairs::blockVector, "vector");
#endif
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // A run of pairs cut at every place of its blocks, at every alignment, before every
    // kind of end, with every room: decoded up to the end, an odd digit or the room, and
    // nothing written past the room.
    void runsCutAnywhere_data()
    {
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("line break") << QByteArray("\r\n01");
        QTest::newRow("end of the text") << QByteArray();
        QTest::newRow("blank") << QByteArray(" 0102030405060708");
        QTest::newRow("letter past F") << QByteArray("G0");
        QTest::newRow("a digit with the high bit") << QByteArray("\xB0" "0");
        QTest::newRow("a letter with the high bit") << QByteArray("\xC1" "0");
        QTest::newRow("NUL") << QByteArray("\0" "0", 2);
        QTest::newRow("colon, after 9") << QByteArray(":0");
        QTest::newRow("at sign, before A") << QByteArray("@0");
        QTest::newRow("grave accent, before a") << QByteArray("`0");
    }
    void runsCutAnywhere()
    {
        QFETCH(QByteArray, after);
        QByteArray line;
        for (int i = 0; i < 40; ++i)
            line += char((i * 37 + 11) % 256);
        QByteArray enc = TCriptografia::EncodeLine(QString::fromLatin1(line)).toLatin1();
        for (qsizetype i = 1; i < enc.size(); i += 3)
            if (enc[i] >= 'A' && enc[i] <= 'F')
                enc[i] = char(enc[i] + ('a' - 'A'));
        QByteArray buffer(16 + enc.size() + after.size(), '\0');
        for (qsizetype cut = 0; cut <= enc.size(); ++cut) {
            for (int align = 0; align < 16; ++align) {
                char *in = buffer.data() + align;
                std::memcpy(in, enc.constData(), size_t(cut));
                std::memcpy(in + cut, after.constData(), size_t(after.size()));
                for (qsizetype most = 0; most <= 41; ++most) {
                    QByteArray out(48, '#');
                    const qsizetype n = TCriptografia::DecodePairs(in, in + cut + after.size(), out.data(), most);
                    const qsizetype expected = std::min(most, cut / 2);
                    QVERIFY2(n == expected && out.first(n) == line.first(n) && out.sliced(most) == QByteArray(48 - most, '#'),
                             qPrintable(QStringLiteral("cut %1, align %2, room %3: %4").arg(cut).arg(align).arg(most).arg(n)));
                }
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
