// The geometry files of every playslip window as players keep them: a save straight after
// opening writes every key of the window, in its order, with the built-in positions, and
// the pre-cut margins write their two keys. A change to a file, a section, a key or the
// order fails here.
#include "GameCalibrationFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

QByteArray savedFileBytes(const QString &path)
{
    // A file that cannot be opened gives an empty array, which then fails the comparison with the
    // expected bytes instead of stopping the test here.
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// One section as a save writes it: its keys in order, CR LF after every line.
QByteArray savedSection(const char *section, std::initializer_list<std::pair<const char *, int>> entries)
{
    // The entry Linha1 with 72 becomes the line Linha1=72. Nothing is sorted: the order of the
    // list is the order expected in the file, so an entry must not be moved for tidiness.
    QByteArray out = QByteArray("[") + section + "]\r\n";
    for (const auto &e : entries)
        out += QByteArray(e.first) + '=' + QByteArray::number(e.second) + "\r\n";
    return out;
}

} // namespace

// Data-driven: one row per window holds the expected file names and bytes, and a single test
// function runs the same open, save and compare steps on each row.
class TestGeometryFormats : public QObject {
    Q_OBJECT
private slots:
    void savedAsPlayersKeepThem_data();
    void savedAsPlayersKeepThem();
};

void TestGeometryFormats::savedAsPlayersKeepThem_data()
{
    // The window id travels as a plain int, which QTest can store without a registered type, and
    // is cast back when the fixture is built.
    QTest::addColumn<int>("id");   // PlayslipWindowId
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("geometry");
    QTest::addColumn<QString>("preCutFile");   // empty: the window has no pre-cut margins
    QTest::addColumn<QByteArray>("preCut");
    // Geometry and margins go to the same config.ini here, each under its own section. The key
    // sb_teimosinha breaks the run of Linha keys between 16 and 17.
    QTest::newRow("Lotofacil") << int(PlayslipWindowId::Lotofacil) << QStringLiteral("config.ini")
        << savedSection("config_primeira",
                {{"Linha1", 72}, {"Linha2", 84}, {"Linha3", 97}, {"Linha4", 109}, {"Linha5", 122}, {"Linha6", 143},
                 {"Linha7", 155}, {"Linha8", 167}, {"Linha9", 180}, {"Linha10", 192}, {"Linha11", 214},
                 {"Linha12", 226}, {"Linha13", 238}, {"Linha14", 251}, {"Linha15", 263}, {"Linha16", 284},
                 {"sb_teimosinha", 329}, {"Linha17", 348}, {"Linha18", 358}, {"Col1", 37}, {"Col2", 72},
                 {"Col3", 107}, {"Col4", 142}, {"Col5", 177}, {"Col6", 57}, {"Col7", 93}, {"Col8", 129},
                 {"Col9", 164}, {"Col10", 200}})
        << QStringLiteral("config.ini")
        << savedSection("config_impressao", {{"TopocartaoA4", 1}, {"LeftcartaoA4", 65}});
    // Shares config.ini with the Lotofácil window, so the suffix in both section names is what
    // keeps the two windows' values apart.
    QTest::newRow("Independencia") << int(PlayslipWindowId::Independencia) << QStringLiteral("config.ini")
        << savedSection("config_primeira_independencia",
                {{"Linha1", 63}, {"Linha2", 79}, {"Linha3", 94}, {"Linha4", 109}, {"Linha5", 124}, {"Linha6", 147},
                 {"Linha7", 164}, {"Linha8", 178}, {"Linha9", 195}, {"Linha10", 210}, {"Linha11", 223},
                 {"Linha12", 261}, {"Col1", 40}, {"Col2", 73}, {"Col3", 107}, {"Col4", 142}, {"Col5", 177}})
        << QStringLiteral("config.ini")
        << savedSection("config_impressao_independencia", {{"TopocartaoA4", 1}, {"LeftcartaoA4", 63}});
    // Both Quina windows write the same 30 keys to one section.
    const QByteArray quina = savedSection("config_quina_primeira",
        {{"Linha1", 80}, {"Linha2", 91}, {"Linha3", 102}, {"Linha4", 113}, {"Linha5", 124}, {"Linha6", 135},
         {"Linha7", 146}, {"Linha8", 157}, {"Linha9", 183}, {"Linha10", 194}, {"Linha11", 205},
         {"Linha12", 216}, {"Linha13", 227}, {"Linha14", 238}, {"Linha15", 249}, {"Linha16", 260},
         {"Linha18B", 292}, {"Linha19", 350}, {"Linha20", 378}, {"Linha21", 390}, {"Col1", 43}, {"Col2", 67},
         {"Col3", 90}, {"Col4", 114}, {"Col5", 138}, {"Col6", 161}, {"Col7", 186}, {"Col8", 209},
         {"Col9", 232}, {"Col10", 256}});
    // The row keys go from Linha16 to Linha18B and then Linha19; there is no Linha17. The margins
    // go to a second section of the same file.
    QTest::newRow("Quina") << int(PlayslipWindowId::Quina) << QStringLiteral("config_quina.ini") << quina
        << QStringLiteral("config_quina.ini")
        << savedSection("config_impressao", {{"TopocartaoA4", 0}, {"LeftcartaoA4", 64}});
    // The geometry bytes are the very ones of the Quina row, so a save from either window replaces
    // the other's values. The two empty fields say that this window has no margins to save.
    QTest::newRow("SaoJoao") << int(PlayslipWindowId::SaoJoao) << QStringLiteral("config_quina.ini") << quina
        << QString() << QByteArray();
    // Keys run by number, not by place on the slip: Linha19 is 280, Linha20 is 223 and Linha21 is
    // 315. The top margin is negative, so the sign must reach the file.
    QTest::newRow("MegaSena") << int(PlayslipWindowId::MegaSena) << QStringLiteral("config_ms.ini")
        << savedSection("config_ms_primeira",
                {{"Linha1", 61}, {"Linha2", 71}, {"Linha3", 81}, {"Linha4", 91}, {"Linha5", 101}, {"Linha6", 111},
                 {"Linha7", 140}, {"Linha8", 150}, {"Linha9", 160}, {"Linha10", 170}, {"Linha11", 180},
                 {"Linha12", 190}, {"Linha13", 213}, {"Linha14", 228}, {"Linha15", 240}, {"Linha16", 252},
                 {"Linha17", 263}, {"Linha18", 277}, {"Linha19", 280}, {"Linha20", 223}, {"Linha21", 315},
                 {"Linha22", 325}, {"Linha23", 335}, {"Col1", 51}, {"Col2", 74}, {"Col3", 97}, {"Col4", 121},
                 {"Col5", 145}, {"Col6", 168}, {"Col7", 193}, {"Col8", 216}, {"Col9", 240}, {"Col10", 261}})
        << QStringLiteral("config_ms.ini")
        << savedSection("config_impressao", {{"TopocartaoA4", -5}, {"LeftcartaoA4", 62}});
    // The only window here besides Lotomania whose margins live in a different file from its
    // geometry. The numbering leaves out Linha6, Linha12 and Linha15 to Linha18.
    QTest::newRow("DuplaSena") << int(PlayslipWindowId::DuplaSena) << QStringLiteral("config.ini")
        << savedSection("config_primeira_dplsena",
                {{"Linha1", 65}, {"Linha2", 75}, {"Linha3", 85}, {"Linha4", 95}, {"Linha5", 105}, {"Linha7", 140},
                 {"Linha8", 150}, {"Linha9", 160}, {"Linha10", 170}, {"Linha11", 180}, {"Linha13", 316},
                 {"Linha14", 326}, {"Linha19", 281}, {"Linha20", 233}, {"Col1", 51}, {"Col2", 74}, {"Col3", 97},
                 {"Col4", 121}, {"Col5", 145}, {"Col6", 168}, {"Col7", 193}, {"Col8", 216}, {"Col9", 240},
                 {"Col10", 261}})
        << QStringLiteral("config_dplsena.ini")
        << savedSection("config_impressao", {{"TopocartaoA4", 0}, {"LeftcartaoA4", 64}});
    // Linha11 is absent, and there is an eleventh column, Col11. The margins section has the same
    // name as in other windows, but it lies in config_mania.ini, so the values do not collide.
    QTest::newRow("Lotomania") << int(PlayslipWindowId::Lotomania) << QStringLiteral("config.ini")
        << savedSection("config_primeira_mania",
                {{"Linha1", 109}, {"Linha2", 118}, {"Linha3", 140}, {"Linha4", 155}, {"Linha5", 171}, {"Linha6", 186},
                 {"Linha7", 203}, {"Linha8", 219}, {"Linha9", 234}, {"Linha10", 249}, {"Linha12", 363}, {"Col1", 46},
                 {"Col2", 68}, {"Col3", 90}, {"Col4", 112}, {"Col5", 135}, {"Col6", 157}, {"Col7", 179},
                 {"Col8", 202}, {"Col9", 224}, {"Col10", 246}, {"Col11", 257}})
        << QStringLiteral("config_mania.ini")
        << savedSection("config_impressao", {{"TopocartaoA4", 0}, {"LeftcartaoA4", 650}});
}

void TestGeometryFormats::savedAsPlayersKeepThem()
{
    QFETCH(int, id);
    QFETCH(QString, file);
    QFETCH(QByteArray, geometry);
    QFETCH(QString, preCutFile);
    QFETCH(QByteArray, preCut);
    // Built inside the function, so each row opens its own window and saves before any bar has
    // been touched; the bytes therefore show the built-in positions.
    GameCalibrationFixture f{PlayslipWindowId(id)};
    // Checked before use, because every step below goes through this pointer.
    QVERIFY(f.calibration);
    QCOMPARE(QFileInfo(f.calibration->filePath()).fileName(), file);
    QVERIFY(f.calibration->SaveGeometry());
    // Compares the whole file, not a part of it, so an extra key, a changed order or a different
    // line ending fails as surely as a wrong number.
    QCOMPARE(savedFileBytes(f.calibration->filePath()), geometry);
    // Where margins and geometry share a file, as in config.ini for Lotofácil, the geometry
    // section would still be there after the next save and the comparison of the margin bytes
    // would fail.
    QFile::remove(f.calibration->filePath());

    // The return value must match the data row: true where a margins file is named, false for
    // SaoJoao, which has none.
    QCOMPARE(f.calibration->SavePrecutMargins(), !preCutFile.isEmpty());
    if (preCutFile.isEmpty())
        return;
    QCOMPARE(QFileInfo(f.calibration->preCutPath()).fileName(), preCutFile);
    // Only the margins section is expected, with its two keys, top before left, at the values the
    // window opened with.
    QCOMPARE(savedFileBytes(f.calibration->preCutPath()), preCut);
}

QTEST_MAIN(TestGeometryFormats)
#include "tst_geometry_formats.moc"
