/*
 * Pins down the Lotofácil geometry file byte by byte and message by message. The tests save
 * through the calibration, edit the file's bytes directly, then check rb_configsalva to load them
 * again and compare marks, bars, echoes and dialogs. A refused load must leave the window as it
 * was, and a refused save must tell the user so. The pre-cut margins share the same file in a
 * section of their own and are read when their page is shown.
 */
#include "CalibrationFixture.h"
#include "ProgramFolder.h"

#include <QFile>

// The Lotofácil geometry file: what a save writes, what a load takes, what it refuses.
class TestGeometryFile : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<CalibrationFixture>(); }
    void cleanup() { f.reset(); }

    void goldenSaveBesideOtherSections();
    void roundTripAndKeySpelling();
    void refusedLoadsChangeNothing_data();
    void refusedLoadsChangeNothing();
    void refusedSaves();
    void preCutMargins();

private:
    QString path() const { return f->calibration->filePath(); }
    // Replaces the whole file, since WriteOnly truncates. The QFile closes at the end of the
    // function, which flushes the bytes before the calibration reads them.
    void write(const QByteArray &bytes) const
    {
        QFile out(path());
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    QByteArray read() const
    {
        QFile in(path());
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }
    std::unique_ptr<CalibrationFixture> f;
};

void TestGeometryFile::goldenSaveBesideOtherSections()
{
    // A section that is already there must survive the save unchanged and stay in front; the new
    // section follows after one blank line.
    write("[config_impressao]\r\nTopocartaoA4=2\r\n");
    f->check("RB_Configurar");
    f->scroll("SBdezenasLV1", 40);
    f->calibration->echo("SBdezenasL3")->setText("  ");   // blanks only: the bar's place is saved
    QVERIFY(f->calibration->SaveGeometry());
    QByteArray expected = "[config_impressao]\r\nTopocartaoA4=2\r\n\r\n[config_primeira]\r\n";
    const char *rows[] = {"72", "84", "97", "109", "122", "143", "155", "167", "180", "192", "214", "226", "238", "251", "263", "284"};
    // Index 0 gives Linha1=72 and index 15 gives Linha16=284. Linha3 is still 97, taken from the
    // bar because its echo held only blanks.
    for (int i = 0; i < 16; ++i)
        expected += QByteArray("Linha") + QByteArray::number(i + 1) + "=" + rows[i] + "\r\n";
    // sb_teimosinha stands between Linha16 and Linha17, so the row keys cannot be written by one
    // plain loop.
    expected += "sb_teimosinha=329\r\nLinha17=348\r\nLinha18=358\r\n";
    const char *cols[] = {"40", "72", "107", "142", "177", "57", "93", "129", "164", "200"};
    for (int i = 0; i < 10; ++i)
        expected += QByteArray("Col") + QByteArray::number(i + 1) + "=" + cols[i] + "\r\n";
    QCOMPARE(read(), expected);
}

void TestGeometryFile::roundTripAndKeySpelling()
{
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 66);
    QVERIFY(f->calibration->SaveGeometry());
    // A key written by hand in capitals, with blanks.
    QByteArray bytes = read();
    bytes.replace("Col1=72", " COL1 = 40 ");   // no effect: Col1 was 37
    // Key names are matched without regard to case, and blanks around name and value are dropped,
    // so the load below must still find Col1 with the value 40.
    bytes.replace("Col1=37", " COL1 = 40 ");
    // A value with a leading zero: the edit shows the text as it was read.
    QVERIFY(bytes.contains("\r\nLinha2=84\r\n"));
    bytes.replace("\r\nLinha2=84\r\n", "\r\nLinha2=084\r\n");
    write(bytes);
    // Going through the standard mode makes rb_configsalva a fresh change of mode, which is what
    // starts a load.
    f->check("rb_configPadrao");
    f->check("rb_configsalva");
    QCOMPARE(f->echo("SBdezenasLV1"), QString("40"));
    QCOMPARE(f->echo("SBdezenasL2"), QString("084"));
    QCOMPARE(f->calibration->bar("SBdezenasL2")->position(), 84);
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 66);
    // A load places what it loads, as the scroll would.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 76);
    QCOMPARE(f->slip().left("QRDBText_1_21"), 46);
    QVERIFY(!f->child<QWidget>(f->window, "SpeedButton8")->isHidden());
    // Outside the configure mode a scroll leaves the bar where the load put it.
    f->scroll("SBdezenasLV1", 50);
    QCOMPARE(f->calibration->bar("SBdezenasLV1")->position(), 40);
    QCOMPARE(f->slip().left("QRDBText_1_21"), 46);
    // A loaded row past its bar's end: the configure mode seats the first row where the bar stands.
    bytes.replace("\r\nLinha1=66\r\n", "\r\nLinha1=90\r\n");
    write(bytes);
    f->check("rb_configPadrao");
    f->check("rb_configsalva");
    QCOMPARE(f->echo("SBdezenasL1"), QString("90"));
    // The bar stops at 79, its upper end, while the echo keeps the 90 read from the file.
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 79);
    f->check("RB_Configurar");
    QCOMPARE(f->echo("SBdezenasL1"), QString("79"));
    // Entering the configure mode puts this mark at 79 + 9 = 88, one less than the offset of 10
    // seen after the load.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 88);
}

void TestGeometryFile::refusedLoadsChangeNothing_data()
{
    // Each row swaps one piece of a good saved file for a bad one and names the single message the
    // load must give.
    QTest::addColumn<QByteArray>("replace");
    QTest::addColumn<QByteArray>("with");
    QTest::addColumn<QString>("message");
    const QString notInteger = "A configuração salva não pode ser usada: o valor de %1 não é um número inteiro. Nada foi alterado.";
    QTest::newRow("empty") << QByteArray("Linha2=84") << QByteArray("Linha2=") << notInteger.arg("Linha2");
    QTest::newRow("abc") << QByteArray("Linha3=97") << QByteArray("Linha3=abc") << notInteger.arg("Linha3");
    // Exponent notation is refused even though it denotes a whole number.
    QTest::newRow("1e3") << QByteArray("Col2=72") << QByteArray("Col2=1e3") << notInteger.arg("Col2");
    // 2147483648 is one more than the largest 32-bit signed integer, so it is reported as not
    // being an integer rather than wrapping round.
    QTest::newRow("overflow") << QByteArray("Linha17=348") << QByteArray("Linha17=2147483648") << notInteger.arg("Linha17");
    const QString missing = "A configuração salva não pode ser usada: falta o valor de %1. Nada foi alterado.";
    QTest::newRow("missing") << QByteArray("Linha18=358\r\n") << QByteArray() << missing.arg("Linha18");
    // A line without an equals sign counts as a missing key, not as a key with an empty value.
    QTest::newRow("key without its =") << QByteArray("Linha3=97") << QByteArray("Linha3") << missing.arg("Linha3");
    QTest::newRow("no section") << QByteArray("[config_primeira]") << QByteArray("[outra]")
                                << QString("Nenhuma configuração salva foi encontrada.");
}

void TestGeometryFile::refusedLoadsChangeNothing()
{
    QFETCH(QByteArray, replace);
    QFETCH(QByteArray, with);
    QFETCH(QString, message);
    f->check("RB_Configurar");
    QVERIFY(f->calibration->SaveGeometry());
    QByteArray bytes = read();
    // Guards the test itself: if the text to be replaced were absent, the file would stay good and
    // the row would test nothing.
    QVERIFY(bytes.contains(replace));
    bytes.replace(replace, with);
    write(bytes);
    // Moves the first row to 70 while the file holds 72. In the rows where a later key is bad,
    // such as Linha18, a load that applied values as it read them would shift this bar before
    // failing.
    f->scroll("SBdezenasL1", 70);
    const int mark = f->slip().top("QRDBText_1_1");
    const QString echo = f->echo("SBdezenasL1");
    // Drops earlier messages, so that the comparison below proves the load gave exactly one.
    f->dialogs->clear();
    f->check("rb_configsalva");
    QCOMPARE(f->dialogs->texts(), QStringList{message});
    QCOMPARE(f->slip().top("QRDBText_1_1"), mark);
    QCOMPARE(f->echo("SBdezenasL1"), echo);
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 70);
}

void TestGeometryFile::refusedSaves()
{
    f->check("RB_Configurar");
    f->calibration->echo("SBdezenasL3")->setText("abc");
    QVERIFY(!f->calibration->SaveGeometry());
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("O valor de Linha3 não é um número inteiro. A configuração não foi salva."));
    // The bad value is found before anything is written, so no file appears.
    QVERIFY(!QFile::exists(path()));
    // A folder that cannot be written.
    f->calibration->echo("SBdezenasL3")->setText("97");
    ProgramFolder::setOverride("/proc/no-such-folder");
    QVERIFY(!f->calibration->SaveGeometry());
    ProgramFolder::setOverride({});
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Não foi possível gravar o arquivo config.ini. A configuração não foi salva."));
}

void TestGeometryFile::preCutMargins()
{
    auto *top = f->child<Controls::SpinEdit>(f->window, "SpinEdit8");
    auto *left = f->child<Controls::SpinEdit>(f->window, "SpinEdit9");
    auto *pages = f->child<QTabWidget>(f->window, "PageControl1");
    // A top value that is not a number and no left key at all: both spin edits must keep what they
    // had.
    write("[config_impressao]\r\nTopocartaoA4=abc\r\n");
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    QCOMPARE(top->value(), 1);    // kept
    QCOMPARE(left->value(), 65);
    // Leaves the margins page, so that showing it later is a change of page and reads the file
    // again.
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet1"));
    top->setValue(7);
    left->setValue(70);
    QVERIFY(f->calibration->SavePrecutMargins());
    QVERIFY(read().contains("TopocartaoA4=7\r\n"));
    QVERIFY(read().contains("LeftcartaoA4=70\r\n"));
    // Sets a value different from the expected one, so the 20 below can only come from the file's
    // 99 being cut to the upper limit.
    top->setValue(0);
    write("[config_impressao]\r\nTopocartaoA4=99\r\nLeftcartaoA4=12\r\n");
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    QCOMPARE(top->value(), 20);   // held to its range
    QCOMPARE(left->value(), 12);
}

QTEST_MAIN(TestGeometryFile)
#include "tst_geometry_file.moc"
