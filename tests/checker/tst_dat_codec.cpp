// Scrambled bet files: encoding, decoding, bad input and how a file is recognised.
#include "LineText.h"
#include "TCriptografia.h"
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

class DatCodecTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void roundTripOfAnyLatin1Text()
    {
        QRandomGenerator rng(20240611);
        QStringList samples{QString(), QStringLiteral("01 02 03 04 05 06"), QStringLiteral(" 00 99 ")};
        for (int n = 0; n < 200; ++n) {
            QString s;
            const int len = rng.bounded(0, 60);
            for (int i = 0; i < len; ++i)
                s += QChar(char16_t(rng.bounded(0, 256)));
            samples << s;
        }
        for (const QString &s : samples) {
            const QString enc = TCriptografia::EncodeLine(s);
            QCOMPARE(enc.size(), s.size() * 2);
            QCOMPARE(TCriptografia::DecodeLine(enc), s);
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
    }

    void lenientReading()
    {
        const QString line = QStringLiteral("05 10 15 20 25");
        const QString enc = TCriptografia::EncodeLine(line);
        QCOMPARE(TCriptografia::DecodeLine(enc + QLatin1Char('7')), line);   // stray last digit
        QCOMPARE(TCriptografia::DecodeLine(enc.toLower()), line);
        QCOMPARE(TCriptografia::DecodeLine(QString()), QString());
    }

    void badPairIsReportedWithItsLine()
    {
        try {
            TCriptografia::DecodeLine(QStringLiteral("4142ZZ"));
            QFAIL("no error");
        } catch (const LineFormatError &e) {
            QCOMPARE(e.message(), QStringLiteral("'$ZZ' is not a valid integer value"));
        }

        const QStringList original{TCriptografia::EncodeLine(QStringLiteral("01 02")), QString(),
                                   QStringLiteral("01 02 03"), TCriptografia::EncodeLine(QStringLiteral("04 05"))};
        QStringList lines = original;
        try {
            TCriptografia::DecodeLines(lines);
            QFAIL("no error");
        } catch (const LineFormatError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("linha 3")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("'$ 0'")), qPrintable(e.message()));
        }
        QCOMPARE(lines, original);   // nothing half-decoded
    }

    void decodeLinesKeepsEmptyLines()
    {
        const QStringList plain{QStringLiteral("01 02 03"), QString(), QStringLiteral("04 05 06")};
        QStringList lines;
        for (const QString &l : plain)
            lines << TCriptografia::EncodeLine(l);
        TCriptografia::DecodeLines(lines);
        QCOMPARE(lines, plain);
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

QTEST_APPLESS_MAIN(DatCodecTest)
#include "tst_dat_codec.moc"
