/*
 * Saves MemoryTable objects to files and loads them back, comparing fields, rows and, in one test,
 * the exact bytes. Tests that load a damaged or cut file expect a MemoryTableError and a table
 * that keeps its old fields. Two other tests give the table a file name, so that open and close do
 * the reading and writing. The helpers feed these tests: fillSample builds rows with edge values,
 * dump turns a table into comparable text, and readAll and writeAll let a test alter a saved file
 * before it is loaded.
 */
#include "MemoryTable.h"
#include "TestProgramFolder.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Positions matter: everyTypeSurvivesSaveAndLoad reads "curto" as index 9, so a field added before
// it shifts that check.
QList<FieldDef> everyType()
{
    return {FieldDef::tinyInt("t"),      FieldDef::smallInt("s"),     FieldDef::integer("i"),
            FieldDef::largeInt("l"),     FieldDef::real("r"),         FieldDef::boolean("b"),
            FieldDef::date("d"),         FieldDef::time("h"),         FieldDef::dateTime("dh"),
            FieldDef::text("curto", 4),  FieldDef::text("longo", 200)};
}

// The second row is all null and the last has zeros beside null dates, so a load that confuses
// null with zero shows up in dump. The big integer needs more than 32 bits, 2.5 and -0.125 are
// exact in binary, and "ção€" fills the four characters of its field while taking eight bytes in
// UTF-8.
void fillSample(MemoryTable &t)
{
    t.create(everyType());
    t.appendRecord({-5, 300, 70000, qlonglong(1) << 50, 2.5, true, QDate(2024, 3, 1), QTime(8, 30),
                    QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5)), "ab ", " 01 02 03 "});
    t.appendRecord({}); // every field null
    t.appendRecord({127, -1, 0, 0, -0.125, false, QDate(1899, 12, 30), QTime(23, 59, 59),
                    QDateTime(QDate(2099, 12, 31), QTime(0, 0)), "ção€", QString(200, u'z')});
    t.appendRecord({0, 0, 0, 0, 0.0, false, {}, {}, {}, "x\u00e1", QStringLiteral("ação é 日本 ") + QString(150, u'-')});
}

// Rows are taken by position, so the table's index order and filter decide what appears. Null gets
// its own marker to keep it apart from an empty text.
QStringList dump(MemoryTable &t)
{
    QStringList out;
    for (int p = 0; p < t.recordCount(); ++p) {
        QStringList cells;
        for (int f = 0; f < t.fieldCount(); ++f) {
            const Row r = t.rowAt(p);
            cells << (r.isNull(f) ? QStringLiteral("<null>") : r.string(f));
        }
        out << cells.join(u'|');
    }
    return out;
}

// A file that can't be opened gives the same empty array as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Old contents are dropped, so a shorter cut leaves no tail of a longer file. QFile closes on
// return, which lets the caller load the path at once. A failed QVERIFY leaves this helper only,
// not the test that called it.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestMemoryTableFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void everyTypeSurvivesSaveAndLoad();
    void savesPlacementOrderAndEveryRow();
    void badFilesGiveAClearErrorAndLeaveTheTable_data();
    void badFilesGiveAClearErrorAndLeaveTheTable();
    void everyCutOfAFileIsRefused();
    void tableWithAFileReadsOnOpenAndWritesOnClose();
    void failedWriteKeepsTheRows();
    void theFileFormatIsPinned();
};

void TestMemoryTableFile::everyTypeSurvivesSaveAndLoad()
{
    TestProgramFolder folder(0);
    MemoryTable t;
    fillSample(t);
    const QString path = folder.file("amostra.cds");
    t.saveToFile(path);

    MemoryTable back;
    // Labels given by code survive a load of a field with the same name and type.
    back.create({FieldDef::text("curto", 4).withLabel("Curto!"), FieldDef::integer("outro")});
    // The load replaces both fields defined above with those of the file: "outro" disappears,
    // while "curto" matches by name and type and keeps its label.
    back.loadFromFile(path);
    QCOMPARE(back.fieldCount(), t.fieldCount());
    for (int f = 0; f < t.fieldCount(); ++f) {
        QCOMPARE(back.fields()[f].name, t.fields()[f].name);
        QCOMPARE(back.fields()[f].type, t.fields()[f].type);
        QCOMPARE(back.fields()[f].size, t.fields()[f].size);
    }
    QVERIFY(back.fields().size() > 9);
    QCOMPARE(back.fields()[9].displayLabel.value_or(QString()), QStringLiteral("Curto!"));
    QCOMPARE(dump(back), dump(t));
    QCOMPARE(back.rowAt(0).value("r"), QVariant(2.5));
    QCOMPARE(back.rowAt(2).string("curto"), QStringLiteral("ção€"));
    // A fresh load counts as unchanged and stands on the first record; recNo counts from 1.
    QVERIFY(!back.isModified());
    QCOMPARE(back.recNo(), 1);
}

// The index and filter make the table show 2, 3, yet the file must hold 3, 1, 2: saving goes by
// the order of appending and ignores the view.
void TestMemoryTableFile::savesPlacementOrderAndEveryRow()
{
    TestProgramFolder folder(0);
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    for (int n : {3, 1, 2})
        t.appendRecord({n});
    t.addIndex("ix", "n");
    t.setIndexName("ix");
    t.setFilter([](const Row &r) { return r.integer(0) > 1; });
    t.setFiltered(true);
    const QString path = folder.file("ordem.cds");
    t.saveToFile(path);

    // The loading table's own order and filter apply to what it reads.
    MemoryTable plain;
    plain.loadFromFile(path);
    QCOMPARE(plain.recordCount(), 3);
    QCOMPARE(plain.rowAt(0).integer(0), 3);
    QCOMPARE(plain.rowAt(2).integer(0), 2);
    // Loading keeps the index and filter already set, so 1 is hidden and 2 comes first.
    t.loadFromFile(path);
    QCOMPARE(t.recordCount(), 2);
    QCOMPARE(t.rowAt(0).integer(0), 2);
}

// Qt Test runs this slot first, then the test of the same name once per row. The first column
// picks the damage to apply, the second is a piece of the error text expected. No case recomputes
// the checksum after its damage, so a bad version, count or type has to be reported as such and
// not as a checksum mismatch.
void TestMemoryTableFile::badFilesGiveAClearErrorAndLeaveTheTable_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "Não foi possível abrir o arquivo";
    QTest::newRow("empty") << "empty" << "não é uma tabela gravada por este programa";
    QTest::newRow("text file") << "text" << "não é uma tabela gravada por este programa";
    QTest::newRow("newer version") << "version" << "formato desconhecido (versão 9)";
    QTest::newRow("flipped byte") << "flip" << "soma de verificação não confere";
    QTest::newRow("extra bytes") << "extra" << "tamanho não confere";
    QTest::newRow("absurd row count") << "rows" << "número de registros inválido";
    QTest::newRow("absurd field count") << "fields" << "número de campos inválido";
    QTest::newRow("unknown type") << "type" << "tipo de campo desconhecido";
}

void TestMemoryTableFile::badFilesGiveAClearErrorAndLeaveTheTable()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TestProgramFolder folder(0);
    const QString path = folder.file("dano.cds");
    {
        MemoryTable source;
        source.create({FieldDef::integer("n"), FieldDef::text("s", 30)});
        source.appendRecord({1, "um"});
        source.appendRecord({2, "dois"});
        source.saveToFile(path);
    }
    // Offsets below follow from the header sizes: the version starts at 8, the field count at 8 +
    // 2 + 2 = 12 and the first field at 16. The flip toggles the case bit of an ASCII letter,
    // which leaves length and structure intact, so the checksum has to catch it.
    QByteArray bytes = readAll(path);
    // Header: magic 8, version 2, flags 2, field count 4, then the first field's type.
    if (damage == "missing")
        QFile::remove(path);
    else if (damage == "empty")
        bytes.clear();
    else if (damage == "text")
        bytes = "01 02 03 04 05\r\n";
    else if (damage == "version")
        bytes[8] = 9;
    else if (damage == "flip")
        bytes[bytes.size() - 6] = char(bytes[bytes.size() - 6] ^ 0x20); // a letter of the last text
    else if (damage == "extra")
        bytes.append("xx");
    else if (damage == "fields")
        qToLittleEndian<quint32>(0x7FFFFFFF, bytes.data() + 12);
    else if (damage == "type")
        bytes[16] = 42;
    else if (damage == "rows") {
        // The row count follows the two field headers (7 bytes + name each).
        const int at = 16 + 7 + 1 + 7 + 1;
        // With one-letter names the offset is 16 + 8 + 8 = 32. Longer field names in the source
        // table would move it.
        qToLittleEndian<quint64>(quint64(1) << 40, bytes.data() + at);
    }
    // Writing in the "missing" case would create the file again.
    if (damage != "missing")
        writeAll(path, bytes);

    MemoryTable t;
    t.create({FieldDef::text("antes", 10)});
    t.appendRecord({"intacta"});
    try {
        t.loadFromFile(path);
        // Reached only if the load threw nothing.
        QFAIL("a bad file was loaded");
    } catch (const MemoryTableError &e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        QVERIFY2(e.message().contains("dano.cds"), qPrintable(e.message()));
    }
    // The failed load must not have touched the old field or row, so a loader has to finish its
    // checks before it replaces anything.
    QCOMPARE(t.fieldCount(), 1);
    QCOMPARE(t.recordCount(), 1);
    QCOMPARE(t.rowAt(0).string(0), QStringLiteral("intacta"));
}

// Tries each length from 0 up to one byte short of the whole file, so a cut inside the header, a
// field name, a value or the final bytes must be refused alike. A new table per pass keeps one
// load from hiding the effect of another.
void TestMemoryTableFile::everyCutOfAFileIsRefused()
{
    TestProgramFolder folder(0);
    const QString path = folder.file("cortado.cds");
    MemoryTable source;
    fillSample(source);
    source.saveToFile(path);
    const QByteArray whole = readAll(path);
    for (int len = 0; len < whole.size(); ++len) {
        writeAll(path, whole.left(len));
        MemoryTable t;
        t.create({FieldDef::integer("n")});
        QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.loadFromFile(path));
        QVERIFY(!t.fields().isEmpty());
        QCOMPARE(t.fields().first().name, QStringLiteral("n"));
    }
}

void TestMemoryTableFile::tableWithAFileReadsOnOpenAndWritesOnClose()
{
    TestProgramFolder folder(0);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path()); // names without a folder are relative to the current one
    {
        MemoryTable t;
        t.setFileName("Combina.cds");
        // Opening needs an existing file; the failure must leave the table closed.
        QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.open()); // no file yet
        QVERIFY(!t.isOpen());
        t.create({FieldDef::integer("Combinacao"), FieldDef::text("Sequencia", 200)});
        t.appendRecord({1, " 01 02 03 "});
        // Closing writes the changed rows first and then empties the table, so the count is 0
        // while the file holds the row.
        t.close();
        QVERIFY(QFile::exists(folder.file("Combina.cds")));
        QCOMPARE(t.recordCount(), 0);

        t.open();
        QCOMPARE(t.recordCount(), 1);
        QCOMPARE(t.string("Sequencia"), QStringLiteral(" 01 02 03 "));
        // Closing without a change leaves the file alone.
        QFile::remove(folder.file("Combina.cds"));
        // The file was removed just before, so a needless write would show by bringing it back.
        t.close();
        QVERIFY(!QFile::exists(folder.file("Combina.cds")));

        // Without arguments, create reuses the fields the table already has and starts with no
        // rows; the later count of 1 depends on that.
        t.create();
        t.appendRecord({2, " 04 05 "});
    } // destroyed open and changed: it writes its file
    MemoryTable again;
    again.setFileName("Combina.cds");
    again.open();
    QCOMPARE(again.recordCount(), 1);
    QCOMPARE(again.integer("Combinacao"), 2);
    QDir::setCurrent(previous);
}

// The folders in the path don't exist, so the write in close must fail. The table then has to stay
// open with its row, or the user's data would be lost.
void TestMemoryTableFile::failedWriteKeepsTheRows()
{
    TestProgramFolder folder(0);
    MemoryTable t;
    t.setFileName(folder.file("nao/existe/tabela.cds"));
    t.create({FieldDef::integer("n")});
    t.appendRecord({7});
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.close());
    QVERIFY(t.isOpen());
    QCOMPARE(t.recordCount(), 1);
    // The table is still open and changed, and its destructor would try the same path again;
    // without a file name it has nowhere to write.
    t.setFileName(QString());
}

QTEST_GUILESS_MAIN(TestMemoryTableFile)
// A table file a player keeps in the program folder (the full combinations' pools) is
// pinned byte for byte: any change to the format fails here.
void TestMemoryTableFile::theFileFormatIsPinned()
{
    // The folder and the file in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dezenas.cds"));
    MemoryTable t;
    // The rows below cover a null number, a negative number, a null text and a text long enough
    // for a longer length prefix.
    t.create({FieldDef::integer(QStringLiteral("Dezena")), FieldDef::text(QStringLiteral("Nome"), 200)});
    t.appendRecord({7, QStringLiteral("ab")});
    t.appendRecord({QVariant(), QString(128, u'x')});   // a length of two bytes
    t.appendRecord({-2, QVariant()});
    t.saveToFile(path);
    const QByteArray expected = QByteArray::fromHex("5056585441424C45" "0100" "0000" "02000000"
                                                    "03" "00000000" "0600" "44657A656E61"
                                                    "0A" "C8000000" "0400" "4E6F6D65"
                                                    "0300000000000000"
                                                    "02" "07000000" "00000000" "FEFFFFFF"
                                                    "02" "6162" "8001")
        + QByteArray(128, 'x') + QByteArray::fromHex("00" "DD258908");
    QCOMPARE(readAll(path), expected);
    // Comparing bytes tests only the writer; loading the same file ties the reader to the pinned
    // format too.
    MemoryTable back;
    back.loadFromFile(path);
    QCOMPARE(dump(back), dump(t));
}

#include "tst_memorytablefile.moc"
