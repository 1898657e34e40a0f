/*
 * Exercises an in-memory table with Qt Test: value conversion, cursor moves, editing, indexes,
 * filters, bookmarks, bulk and threaded fills, and fields read from outside data. The test methods
 * build their own tables, so they share just the default locale set at the start. Checks mostly
 * read the view back by position, which leaves the cursor where the test put it. Where a faster
 * path exists, such as a bulk fill, a parallel fill or rows placed as a count, a second table is
 * filled the plain way and the two must agree.
 */
#include "MemoryTable.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <cstdio>

namespace {

// Reads one field down the whole view by position, so the active filter and index decide which
// rows appear and in what order. The cursor does not move, and a null comes out as an empty text.
QStringList column(MemoryTable &t, const QString &field)
{
    QStringList out;
    for (int p = 0; p < t.recordCount(); ++p)
        out << t.rowAt(p).string(field);
    return out;
}

// Goes through appendRecord for each value, so observers hear of rows one at a time and the last
// value ends up current.
void fillNumbers(MemoryTable &t, const QList<int> &values)
{
    for (int v : values)
        t.appendRecord({v});
}

// Counts what a grid would be told.
struct Recorder : MemoryTableObserver {
    // Counts the closing half of each begin/end pair, so one finished insert adds one. The begin
    // calls are ignored.
    int inserted = 0, removed = 0, moved = 0, changed = 0, resets = 0, held = 0, resumed = 0;
    void beginInsert(int) override {}
    void endInsert() override { ++inserted; }
    void beginRemove(int) override {}
    void endRemove() override { ++removed; }
    void beginMove(int, int) override {}
    void endMove() override { ++moved; }
    void rowChanged(int) override { ++changed; }
    void tableReset() override { ++resets; }
    void currentChanged(int) override {}
    void updatesHeld() override { ++held; }
    void updatesResumed() override { ++resumed; }
    void tableDestroyed() override {}
};

} // namespace

class TestMemoryTable : public QObject {
    Q_OBJECT
private slots:
    // The expected texts are in Brazilian form, such as 1234,5 and 29/09/2003. The default locale
    // is fixed before the first test so that the machine's own settings cannot change the outcome.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void badValuesAreRefused_data();
    void badValuesAreRefused();
    void stringsKeepTheirCharacters();
    void fieldDefinitionsAreChecked();
    void cursorWalksLikeTheGridsExpect();
    void insertPlacesBeforeTheCurrentRow();
    void editPostAndCancel();
    void deleteMovesToTheNextRow();
    void deleteWhereKeepsTheCurrentRow();
    void namedIndexesSortAndFollowEdits();
    void multiFieldIndexWithDescendingField();
    void rankingKeyIndex();
    void sortMatchesAPlainComparison_data();
    void sortMatchesAPlainComparison();
    void indexErrors();
    void filterIsAPredicateOverRows();
    void locateFindsRowsInViewOrder();
    void bookmarksAndKeepPosition();
    void updateHoldResumesAfterAFailure();
    void closedTableRefusesWork();
    void millionBetRowsStayCompact();
    void parallelFillsGiveWhatOneByOneGives_data();
    void parallelFillsGiveWhatOneByOneGives();
    void sourcedFieldsReadElsewhereUntilWritten();
    void rowsPlacedAtOnceActLikeRowsAddedOneByOne();
    void rowsPlacedAheadAreRowsLikeAny();
};

void TestMemoryTable::valuesRoundTrip_data()
{
    // Each row gives a field type, the value put in, the text it must read as and the value it
    // must read back as. An invalid QVariant in the last column stands for null.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("in");
    QTest::addColumn<QString>("asText");
    QTest::addColumn<QVariant>("out");

    // The integer rows sit on the edges of their types: -128 is the lowest 8-bit value and 32767
    // the highest 16-bit one.
    QTest::newRow("tiny") << int(FieldType::Int8) << QVariant(-128) << "-128" << QVariant(-128);
    QTest::newRow("small") << int(FieldType::Int16) << QVariant(32767) << "32767" << QVariant(32767);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int: the plain
    // literal would have a wider type and the QVariant would hold that type instead.
    QTest::newRow("int") << int(FieldType::Int32) << QVariant(-2147483647 - 1) << "-2147483648" << QVariant(-2147483647 - 1);
    // 2 to the 40th power needs more than 32 bits, so a value squeezed through an int on the way
    // would not come back.
    QTest::newRow("large") << int(FieldType::Int64) << QVariant(qlonglong(1) << 40) << "1099511627776"
                           << QVariant(qlonglong(1) << 40);
    QTest::newRow("int from text") << int(FieldType::Int32) << QVariant(" 42 ") << "42" << QVariant(42);
    // A half goes down to 2 here, where qRound would give 3.
    QTest::newRow("int from real rounds") << int(FieldType::Int32) << QVariant(2.5) << "2" << QVariant(2);
    QTest::newRow("real") << int(FieldType::Float) << QVariant(1234.5) << "1234,5" << QVariant(1234.5);
    // Text is taken with a decimal point or a decimal comma, but reading back gives the comma in
    // both cases.
    QTest::newRow("real from C text") << int(FieldType::Float) << QVariant("0.25") << "0,25" << QVariant(0.25);
    QTest::newRow("real from local text") << int(FieldType::Float) << QVariant("3,75") << "3,75" << QVariant(3.75);
    QTest::newRow("bool") << int(FieldType::Boolean) << QVariant(true) << "True" << QVariant(true);
    QTest::newRow("bool from text") << int(FieldType::Boolean) << QVariant("False") << "False" << QVariant(false);
    QTest::newRow("date") << int(FieldType::Date) << QVariant(QDate(2003, 9, 29)) << "29/09/2003"
                          << QVariant(QDate(2003, 9, 29));
    // Day comes first: 01/02/2024 is 1 February. Read month first it would be 2 January, and the
    // last column would catch it.
    QTest::newRow("date from text") << int(FieldType::Date) << QVariant("01/02/2024") << "01/02/2024"
                                    << QVariant(QDate(2024, 2, 1));
    QTest::newRow("time") << int(FieldType::Time) << QVariant(QTime(13, 5, 9)) << "13:05:09"
                          << QVariant(QTime(13, 5, 9));
    QTest::newRow("date time") << int(FieldType::DateTime) << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)))
                               << "31/12/1999 23:59:58" << QVariant(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58)));
    QTest::newRow("text from number") << int(FieldType::String) << QVariant(7) << "7" << QVariant("7");
    QTest::newRow("null int") << int(FieldType::Int32) << QVariant() << "" << QVariant();
    // A string field does not tell an empty text from no value: both read back as null.
    QTest::newRow("empty text is null") << int(FieldType::String) << QVariant("") << "" << QVariant();
}

void TestMemoryTable::valuesRoundTrip()
{
    QFETCH(int, type);
    QFETCH(QVariant, in);
    QFETCH(QString, asText);
    QFETCH(QVariant, out);
    FieldDef def;
    def.name = QStringLiteral("v");
    def.type = FieldType(type);
    // Only a text field needs a size. A text field of size 0 is refused by create, as
    // fieldDefinitionsAreChecked shows.
    def.size = def.type == FieldType::String ? 10 : 0;
    MemoryTable t;
    t.create({def});
    t.appendRecord({in});
    t.first();
    // The same stored value is read four ways: as text, as a value and as a null flag through the
    // cursor, then by position. The null flag must agree with whether a valid value is expected.
    QCOMPARE(t.string(0), asText);
    QCOMPARE(t.value(0), out);
    QCOMPARE(t.isNull(0), !out.isValid());
    QCOMPARE(t.rowAt(0).value(0), out);
}

void TestMemoryTable::badValuesAreRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("in");
    // The overflow rows lie one step outside the range: 128 against a top of 127, -32769 against a
    // bottom of -32768, and 2 to the 31st against 2147483647.
    QTest::newRow("tiny overflow") << int(FieldType::Int8) << QVariant(128);
    QTest::newRow("small underflow") << int(FieldType::Int16) << QVariant(-32769);
    QTest::newRow("int overflow") << int(FieldType::Int32) << QVariant(qlonglong(1) << 31);
    QTest::newRow("int from letters") << int(FieldType::Int32) << QVariant("12a");
    QTest::newRow("real from letters") << int(FieldType::Float) << QVariant("abc");
    QTest::newRow("bool from letters") << int(FieldType::Boolean) << QVariant("quiçá");
    // The text has the right shape but February has no 31st day, so matching the pattern is not
    // enough.
    QTest::newRow("date from nonsense") << int(FieldType::Date) << QVariant("31/02/2020");
    // A date and a number do not convert into each other, in either direction, even though both
    // could be held as integers.
    QTest::newRow("date into int") << int(FieldType::Int32) << QVariant(QDate(2020, 1, 1));
    QTest::newRow("number into date") << int(FieldType::Date) << QVariant(5);
    QTest::newRow("infinite into int") << int(FieldType::Int64) << QVariant(qInf());
}

void TestMemoryTable::badValuesAreRefused()
{
    QFETCH(int, type);
    QFETCH(QVariant, in);
    FieldDef def;
    def.name = QStringLiteral("v");
    def.type = FieldType(type);
    MemoryTable t;
    t.create({def});
    // The value is refused in the middle of appendRecord, when a new record has already been
    // started. That record must be cancelled, or the table would stay in its insert state and the
    // next call would act on a half-made row.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.appendRecord({in}));
    // The failed row is dropped whole; the table goes on working.
    QCOMPARE(t.recordCount(), 0);
    QCOMPARE(t.state(), MemoryTable::State::Browse);
}

void TestMemoryTable::stringsKeepTheirCharacters()
{
    MemoryTable t;
    // The two sizes matter below: the first field is short enough to cut a text, the second long
    // enough to hold the 46-character text whole.
    t.create({FieldDef::text("nr", 5), FieldDef::text("longo", 200)});
    const QString longText = QStringLiteral(" 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 ");
    t.appendRecord({QStringLiteral("TOTAL "), longText});               // cut to 5, keeps what fits
    t.appendRecord({QStringLiteral("x "), QStringLiteral("ação")});        // trailing blank kept
    t.appendRecord({QStringLiteral("€ 1"), QStringLiteral("日本 語")});     // beyond Latin-1
    // QStringLiteral keeps the characters after the embedded NUL, so the table receives five
    // characters and it is the table that stops at the NUL, leaving "ab".
    t.appendRecord({QStringLiteral("ab\0cd"), QString()});
    QCOMPARE(column(t, "nr"), (QStringList{"TOTAL", "x ", "€ 1", "ab"}));
    QCOMPARE(column(t, "longo"), (QStringList{longText, "ação", "日本 語", ""}));
    // Earlier Latin-1 rows read the same after the column widened.
    QCOMPARE(t.rowAt(1).string(0), QStringLiteral("x "));

    // Rewriting long texts many times does not grow the buffer without bound.
    t.first();
    // Keeping each replaced text would add up to 20000 times 150, or 3 million characters. At two
    // bytes each that is 6 MB, over the 4 MiB limit checked below, so space of old texts has to be
    // reused.
    for (int i = 0; i < 20000; ++i) {
        t.edit();
        t.setString(1, QString(150, QChar(u'a' + i % 26)));
        t.post();
    }
    // 19999 % 26 is 5, so the last text written is 150 times the letter f.
    QCOMPARE(t.string(1), QString(150, QChar(u'a' + 19999 % 26)));
    // A neighbouring row's text must come through the reuse of space unchanged.
    QCOMPARE(t.rowAt(2).string(1), QStringLiteral("日本 語"));
    QVERIFY2(t.storageBytes() < 4 * 1024 * 1024, QByteArray::number(qulonglong(t.storageBytes())));

    // Filled in bulk, a long field reads as the same text given one record at a time:
    // cut to its size, cut at a NUL, Latin-1 beyond ASCII, empty as null.
    const QList<QByteArray> bulk{QByteArray(300, 'z'), QByteArray("ab\0cd", 5), "a\xe7\xe3o", "", "0000 0012"};
    MemoryTable filled;
    filled.create({FieldDef::text("longo", 200)});
    // The bulk path takes Latin-1 bytes directly while the table below gets QString values, so
    // equal columns show that both paths cut and convert alike.
    filled.appendRows(bulk.size(), [&](qsizetype i, RowFill &row) { row.setText(0, QLatin1StringView(bulk.at(i))); });
    MemoryTable given;
    given.create({FieldDef::text("longo", 200)});
    for (const QByteArray &b : bulk)
        given.appendRecord({QString::fromLatin1(b)});
    QCOMPARE(column(filled, "longo"), column(given, "longo"));
    QCOMPARE(column(filled, "longo").at(0).size(), 200);
    QCOMPARE(column(filled, "longo").at(1), QStringLiteral("ab"));
    // The fourth entry is the empty one: a bulk fill also turns it into null instead of storing an
    // empty text.
    QVERIFY(filled.rowAt(3).isNull(0));
}

void TestMemoryTable::fieldDefinitionsAreChecked()
{
    MemoryTable t;
    // Refused in turn: no fields at all, two names differing only in case, a text without a size,
    // and a blank name. After these failures the table is still closed.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.create({}));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.create({FieldDef::integer("a"), FieldDef::integer("A")}));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.create({FieldDef::text("a", 0)}));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.create({FieldDef::integer(" ")}));
    QVERIFY(!t.isOpen());

    t.create({FieldDef::integer("Qtde"), FieldDef::text("A", 2)});
    // Field lookup ignores case. An unknown name makes field throw, while fieldIndex answers -1
    // and leaves the decision to the caller.
    QCOMPARE(t.field("qtde"), 0);
    QCOMPARE(t.fieldIndex("a"), 1);
    QCOMPARE(t.fieldIndex("B"), -1);
    // Caught by hand because the message is checked too. If nothing is thrown, QFAIL records the
    // failure and leaves the test.
    try {
        t.field("B");
        QFAIL("no error");
    } catch (const MemoryTableError &e) {
        QCOMPARE(e.message(), QStringLiteral("Campo 'B' não encontrado"));
    }
    // Recreating with other fields empties the table and drops the old fields.
    t.appendRecord({1, "01"});
    t.create({FieldDef::text("nr", 5)});
    QCOMPARE(t.recordCount(), 0);
    QCOMPARE(t.fieldCount(), 1);
}

void TestMemoryTable::cursorWalksLikeTheGridsExpect()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    // An open table without rows accepts cursor moves, unlike a closed one. It is at both ends at
    // once and its record number is 0, since real rows count from 1.
    t.first();
    QVERIFY(t.eof() && t.bof());
    QCOMPARE(t.recNo(), 0);
    QVERIFY(t.isNull(0)); // no row: fields read as null

    fillNumbers(t, {10, 20, 30});
    QList<int> seen;
    // Stepping past the last row sets eof but leaves the cursor on that row, which is why the
    // record number is 3 after the loop and not 4.
    for (t.first(); !t.eof(); t.next())
        seen << int(t.integer(0));
    QCOMPARE(seen, (QList<int>{10, 20, 30}));
    QCOMPARE(t.recNo(), 3);

    seen.clear();
    for (t.last(); !t.bof(); t.prior())
        seen << int(t.integer(0));
    QCOMPARE(seen, (QList<int>{30, 20, 10}));

    t.setRecNo(2);
    QCOMPARE(t.integer("n"), 20);
    // moveBy stops at the ends: 2 plus 5 halts on row 3 with eof set, and going back 7 halts on
    // row 1 with bof set. setRecNo is strict instead and throws outside 1 to 3.
    t.moveBy(5);
    QVERIFY(t.eof());
    QCOMPARE(t.recNo(), 3);
    t.moveBy(-7);
    QVERIFY(t.bof());
    QCOMPARE(t.recNo(), 1);
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setRecNo(4));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setRecNo(0));
}

void TestMemoryTable::insertPlacesBeforeTheCurrentRow()
{
    MemoryTable t;
    t.create({FieldDef::integer("Dezena"), FieldDef::text("Fixa", 1)});
    // One at a time, each before the one placed last: 5, 4, 3, 2, 1 end up ascending.
    for (int n : {5, 4, 3, 2, 1}) {
        // The new row goes before the current one and becomes current when posted, so the next
        // insert lands before it in turn.
        t.insert();
        t.setInteger("Dezena", n);
        t.post();
        QCOMPARE(t.integer("Dezena"), n); // the new row is current
    }
    QCOMPARE(column(t, "Dezena"), (QStringList{"1", "2", "3", "4", "5"}));

    // Several above the current row stand in reverse order of placing.
    t.setRecNo(3);
    // The cursor starts on the row holding 3. 7 goes before 3, 8 before 7 and 9 before 8, which
    // gives 9, 8, 7, 3.
    for (int n : {7, 8, 9}) {
        t.insert();
        t.setInteger(0, n);
        t.post();
    }
    QCOMPARE(column(t, "Dezena"), (QStringList{"1", "2", "9", "8", "7", "3", "4", "5"}));

    // append always goes to the end and becomes current.
    t.first();
    t.appendRecord({6});
    // Eight rows stood there before, so the appended one is number 9 even though the cursor was on
    // the first row.
    QCOMPARE(t.recNo(), 9);
    QCOMPARE(t.rowAt(8).integer(0), 6);
}

void TestMemoryTable::editPostAndCancel()
{
    MemoryTable t;
    t.create({FieldDef::text("nr", 5), FieldDef::integer("pontos")});
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setInteger(1, 1)); // not editing

    t.edit(); // on an empty table this starts a new row
    QCOMPARE(t.state(), MemoryTable::State::Insert);
    t.setString(0, "1");
    t.post();
    // The first row was posted without a value for pontos, while this one gets an explicit 0.
    t.appendRecord({"2", 0});

    t.first();
    t.edit();
    t.setInteger("pontos", 5);
    // While a record is being edited, the table's own getters read the pending copy and currentRow
    // reads the stored row. The stored pontos was never set, and a null read as an integer gives
    // 0.
    QCOMPARE(t.integer("pontos"), 5); // pending value reads back
    QCOMPARE(t.currentRow().integer(1), 0); // the stored row is untouched until post
    t.cancel();
    QCOMPARE(t.integer("pontos"), 0);

    t.edit();
    t.setInteger("pontos", 4);
    // Code that walks the table while editing therefore saves its changes without calling post.
    // Only cancel drops them.
    t.next(); // moving posts
    QCOMPARE(t.rowAt(0).integer(1), 4);

    t.append();
    t.setString(0, "3");
    t.cancel();
    QCOMPARE(t.recordCount(), 2);
    // Cancelling an append returns to the row that was current before it, here the second. The
    // table still counts as modified because of the earlier posts.
    QCOMPARE(t.recNo(), 2);
    QVERIFY(t.isModified());
}

void TestMemoryTable::deleteMovesToTheNextRow()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    // With no current row there is nothing to delete, and that is an error instead of a silent
    // no-op.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.deleteRecord());
    fillNumbers(t, {1, 2, 3, 4});
    t.setRecNo(2);
    t.deleteRecord();
    // Row 2 is gone and the row after it, holding 3, takes its place under the cursor.
    QCOMPARE(t.integer(0), 3);
    t.last();
    t.deleteRecord();
    QCOMPARE(t.integer(0), 3); // the last one went: the row before it is current
    QCOMPARE(column(t, "n"), (QStringList{"1", "3"}));
    // Deleting 3 makes 1 current, and deleting that leaves no rows. The cursor then reports eof,
    // so a loop over the table ends at once.
    t.deleteRecord();
    t.deleteRecord();
    QVERIFY(t.isEmpty());
    QVERIFY(t.eof());

    // Slots freed by deletes are used again; values of the old rows do not leak in.
    fillNumbers(t, {7});
    // The row is posted without setting a field, so a value left over from a deleted row would
    // show up in the check.
    t.append();
    t.post();
    QVERIFY(t.rowAt(1).isNull(0));
}

void TestMemoryTable::deleteWhereKeepsTheCurrentRow()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    fillNumbers(t, {1, 2, 3, 4, 5, 6});
    t.setRecNo(4);
    // The return value is the number of rows removed: 1, 3 and 5. The cursor stays on the row
    // holding 4, which moves from position 4 to position 2.
    QCOMPARE(t.deleteWhere([](const Row &r) { return r.integer(0) % 2 == 1; }), 3);
    QCOMPARE(column(t, "n"), (QStringList{"2", "4", "6"}));
    QCOMPARE(t.integer(0), 4);
    t.setRecNo(3);
    QCOMPARE(t.deleteWhere([](const Row &r) { return r.integer(0) == 6; }), 1);
    QCOMPARE(t.integer(0), 4); // its row went: the last one left is current
    QCOMPARE(t.deleteWhere([](const Row &) { return false; }), 0);
}

void TestMemoryTable::namedIndexesSortAndFollowEdits()
{
    MemoryTable t;
    t.create({FieldDef::integer("jogo"), FieldDef::integer("pontos0")});
    t.addIndex("ixJogo", "jogo");
    // The third argument names the key fields that run from high to low.
    t.addIndex("ixJogo_desc", "jogo", "jogo");
    for (int j : {3, 1, 2})
        t.appendRecord({j, 10 - j});
    // Defining an index does not apply it: rows stay in placement order until setIndexName picks
    // one.
    QCOMPARE(column(t, "jogo"), (QStringList{"3", "1", "2"}));

    t.setRecNo(1); // jogo 3
    t.setIndexName("ixjogo"); // names ignore case
    QCOMPARE(t.indexName(), QStringLiteral("ixjogo"));
    QCOMPARE(column(t, "jogo"), (QStringList{"1", "2", "3"}));
    // The cursor follows the row and not the position: the row with jogo 3 was first and is now
    // third.
    QCOMPARE(t.integer("jogo"), 3); // the current row stays current
    t.setIndexName("ixJogo_desc");
    QCOMPARE(column(t, "jogo"), (QStringList{"3", "2", "1"}));

    // New and edited rows take their place by the index; the cursor follows the row.
    t.appendRecord({5, 0});
    // The new row has the highest jogo, so in descending order it comes first, although it was
    // placed last.
    QCOMPARE(t.recNo(), 1);
    t.last();
    // The last row in this order has jogo 1. Raised to 4 it moves between 5 and 3 when posted, and
    // the cursor goes with it to position 2.
    t.edit();
    t.setInteger("jogo", 4);
    t.post();
    QCOMPARE(column(t, "jogo"), (QStringList{"5", "4", "3", "2"}));
    QCOMPARE(t.recNo(), 2);

    // Ordering by a plain field list replaces the named index, so the name becomes empty. The row
    // edited from 1 to 4 still has its pontos0 of 9 and comes last.
    t.setIndexFieldNames("pontos0");
    QCOMPARE(t.indexName(), QString());
    QCOMPARE(column(t, "pontos0"), (QStringList{"0", "7", "8", "9"}));

    // Without an index the rows are back in the order they were placed.
    t.setIndexName("ixJogo");
    // Deleting the index in use also stops using it. The edited row stands second, where it was
    // first placed, because neither sorting nor editing changes placement order.
    t.deleteIndex("ixJogo");
    QCOMPARE(t.indexName(), QString());
    QCOMPARE(column(t, "jogo"), (QStringList{"3", "4", "2", "5"}));
}

void TestMemoryTable::multiFieldIndexWithDescendingField()
{
    MemoryTable t;
    QList<FieldDef> defs{FieldDef::integer("qtde")};
    for (QChar c : QStringLiteral("ABC"))
        defs << FieldDef::text(QString(c), 2);
    t.create(defs);
    // The key has four fields but only Qtde is listed as descending, so A, B and C run upwards
    // within equal counts.
    t.addIndex("Ordem", "Qtde;A;B;C", "Qtde");
    t.appendRecord({5, "10", "02"});
    t.appendRecord({7, "02", "10"});
    // This row and the next differ only in C. The one without a C comes first, since a null sorts
    // before a value in an ascending field.
    t.appendRecord({5, "02", "03", "04"});
    t.appendRecord({5, "02", "03"});
    t.appendRecord({QVariant(), "01"});
    t.appendRecord({7, "02", "10"}); // equal keys keep the order they came in
    t.setIndexName("Ordem");
    QStringList lines;
    for (int p = 0; p < t.recordCount(); ++p) {
        const Row r = t.rowAt(p);
        lines << QStringLiteral("%1|%2|%3|%4").arg(r.string(0), r.string(1), r.string(2), r.string(3));
    }
    // qtde high to low (null last when descending); then A, B, C as text, empty first.
    QCOMPARE(lines, (QStringList{"7|02|10|", "7|02|10|", "5|02|03|", "5|02|03|04", "5|10|02|", "|01||"}));

    // Case-insensitive text order on request.
    MemoryTable names;
    names.create({FieldDef::text("nome", 10)});
    for (const char *s : {"beta", "Alfa", "alfa", "Beta"})
        names.appendRecord({s});
    names.setIndexFieldNames("nome");
    // Plain text order goes by character code, so capitals come before small letters: Beta stands
    // ahead of alfa.
    QCOMPARE(column(names, "nome"), (QStringList{"Alfa", "Beta", "alfa", "beta"}));
    // The fourth argument asks for comparison without case. The two spellings then tie and stay in
    // placement order: beta was added first and Beta last, so beta leads.
    names.addIndex("semcaixa", "nome", {}, true);
    names.setIndexName("semcaixa");
    QCOMPARE(column(names, "nome"), (QStringList{"Alfa", "alfa", "beta", "Beta"}));
}

void TestMemoryTable::rankingKeyIndex()
{
    // Hex keys of the counts, top tier first: text order descending ranks the bets.
    MemoryTable t;
    // Text order matches numeric order here because the keys have the same width and in character
    // code the digits come before the letters A to F.
    t.create({FieldDef::integer("jogo"), FieldDef::text("melhores", 28)});
    t.addIndex("ixMelhores", "melhores", "melhores");
    t.appendRecord({1, "0000000200000000000000000000"});
    t.appendRecord({2, "0001000000000000000000000000"});
    t.appendRecord({3, "0000000A00000000000000000000"});
    t.setIndexName("ixMelhores");
    // Bet 2 wins at the fourth character, 1 against 0. Bets 3 and 1 first differ at the eighth,
    // where A beats 2.
    QCOMPARE(column(t, "jogo"), (QStringList{"2", "3", "1"}));
}

void TestMemoryTable::sortMatchesAPlainComparison_data()
{
    // Both columns are field lists split at semicolons. A field in the second list must also be in
    // the first, since addIndex refuses a descending field outside the key.
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("desc");
    QTest::newRow("tiny") << "t" << "";
    QTest::newRow("tiny desc, int") << "t;i" << "t";
    QTest::newRow("int desc") << "i" << "i";
    QTest::newRow("real, text") << "r;s" << "";
    QTest::newRow("text desc, tiny, int") << "s;t;i" << "s";
    QTest::newRow("long text, int desc") << "longo;i" << "i";
}

void TestMemoryTable::sortMatchesAPlainComparison()
{
    QFETCH(QString, fields);
    QFETCH(QString, desc);
    MemoryTable t;
    t.create({FieldDef::tinyInt("t"), FieldDef::integer("i"), FieldDef::real("r"), FieldDef::text("s", 3),
              FieldDef::text("longo", 40)});
    quint32 seed = 7;
    // A small generator with a fixed seed, so each run sorts the same rows. The product's upper 32
    // bits scale the seed to 0 up to below - 1: the first seed is 943430692, which times 6 and
    // shifted right by 32 gives 1.
    auto rnd = [&](int below) { seed = seed * 134775813u + 1u; return int((quint64(seed) * quint64(below)) >> 32); };
    // Chosen to expose wrong orders: the empty text becomes null, b and B differ only in case, 10
    // comes before 2 as text, and á lies beyond ASCII.
    const QStringList texts{"", "a", "ab", "b", "B", "10", "2", "á"};
    for (int r = 0; r < 3000; ++r) {
        QVariantList v;
        // About one value in six is null, and the others fall in -3 to 3. With 3000 rows this
        // makes many ties, which the order of placement must settle.
        v << (rnd(6) == 0 ? QVariant() : QVariant(rnd(7) - 3));
        v << (rnd(6) == 0 ? QVariant() : QVariant(rnd(2000001) - 1000000));
        v << (rnd(6) == 0 ? QVariant() : QVariant((rnd(9) - 4) * 0.5));
        v << texts[rnd(texts.size())];
        // Zero to three copies, so the result can be empty and therefore null, and at most six
        // characters long.
        v << texts[rnd(texts.size())].repeated(rnd(4));
        t.appendRecord(v);
    }
    // Reference: the values compared one by one, nulls first, ties in placement order.
    const QStringList keyFields = fields.split(u';');
    const QStringList descFields = desc.split(u';', Qt::SkipEmptyParts);
    std::vector<int> expected(3000);
    for (int r = 0; r < 3000; ++r)
        expected[std::size_t(r)] = r;
    auto cmp = [&](const QVariant &a, const QVariant &b) {
        // With a null on one side the validity flags decide: a null against a value gives 0 - 1,
        // which is -1, so the null comes first. Two nulls give 0 and tie.
        if (!a.isValid() || !b.isValid())
            return int(a.isValid()) - int(b.isValid());
        if (a.typeId() == QMetaType::QString)
            return QString::compare(a.toString(), b.toString());
        return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
    };
    // No index is active yet, so position equals placement order and the row numbers can be used
    // with rowAt directly. The sort has to be stable for rows with equal keys to keep that order.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        for (const QString &f : keyFields) {
            int c = cmp(t.rowAt(a).value(f), t.rowAt(b).value(f));
            // Flipping the sign turns round the place of nulls too: they come last in a descending
            // field.
            if (descFields.contains(f))
                c = -c;
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    // Row ids are collected before the index is switched on. Afterwards rowAt(r) would mean a
    // position in the sorted view and the reference would be lost.
    std::vector<quint32> ids;
    for (int r : expected)
        ids.push_back(t.rowAt(r).id());
    t.addIndex("ix", fields, desc);
    t.setIndexName("ix");
    for (int p = 0; p < 3000; ++p)
        QCOMPARE(t.rowAt(p).id(), ids[std::size_t(p)]);
}

void TestMemoryTable::indexErrors()
{
    MemoryTable t;
    t.create({FieldDef::integer("a")});
    // Refused definitions: a key field the table lacks, an index without a name, and a descending
    // field that is not part of the key.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.addIndex("x", "b"));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.addIndex("", "a"));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.addIndex("x", "a", "b"));
    t.addIndex("x", "a");
    // Index names are unique without regard to case, so X clashes with x.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.addIndex("X", "a"));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setIndexName("nada"));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setIndexFieldNames("a;zz"));
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.deleteIndex("nada"));
    // A table recreated without the index's field refuses, and keeps its old shape.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.create({FieldDef::integer("b")}));
    QVERIFY(!t.fields().isEmpty());
    QCOMPARE(t.fields().first().name, QStringLiteral("a"));
    QVERIFY(t.hasIndex("x"));
}

void TestMemoryTable::filterIsAPredicateOverRows()
{
    MemoryTable t;
    t.create({FieldDef::text("nr", 5), FieldDef::integer("pontos")});
    for (int i = 1; i <= 6; ++i)
        t.appendRecord({QString::number(i), i % 3});
    t.appendRecord({"TOTAL"});
    // Field numbers are looked up once and captured by value. The filter stays in the table after
    // this statement and runs for many rows, so it should not repeat the search by name.
    const int nr = t.field("nr"), pontos = t.field("pontos");
    t.setFilter([=](const Row &r) { return r.string(nr) == u"TOTAL" || r.integer(pontos) == 2; });
    QCOMPARE(t.recordCount(), 7); // a filter does nothing until switched on
    t.setFiltered(true);
    // pontos is i % 3, which gives 2 for rows 2 and 5. The TOTAL row has no pontos and passes by
    // its name alone.
    QCOMPARE(column(t, "nr"), (QStringList{"2", "5", "TOTAL"}));
    // Switching the filter on goes to the first row of the view, even though TOTAL, the row that
    // was current, still passes.
    QCOMPARE(t.recNo(), 1);

    // Rows that stop passing leave the view; new ones that do not pass never show.
    t.edit();
    t.setInteger(pontos, 0);
    t.post();
    QCOMPARE(column(t, "nr"), (QStringList{"5", "TOTAL"}));
    // The edited row vanished from under the cursor, so the row that followed it becomes current,
    // as after a deletion.
    QCOMPARE(t.string(nr), QStringLiteral("5"));
    t.appendRecord({"8", 1});
    QCOMPARE(t.recordCount(), 2);
    t.appendRecord({"9", 2});
    QCOMPARE(column(t, "nr"), (QStringList{"5", "TOTAL", "9"}));

    // With an index, the filtered rows come in index order.
    t.setIndexFieldNames("nr");
    QCOMPARE(column(t, "nr"), (QStringList{"5", "9", "TOTAL"}));

    t.setFiltered(false);
    // The seven first rows plus 8 and 9. The row 8 was stored although the filter kept it from
    // showing.
    QCOMPARE(t.recordCount(), 9);
    // Emptying drops the rows the filter hides too.
    t.setFiltered(true);
    t.emptyTable();
    t.setFiltered(false);
    QCOMPARE(t.recordCount(), 0);
}

void TestMemoryTable::locateFindsRowsInViewOrder()
{
    MemoryTable t;
    t.create({FieldDef::text("nome", 10), FieldDef::integer("n")});
    t.appendRecord({"Quina", 5});
    t.appendRecord({"Lotomania", 3});
    t.appendRecord({"quina", 6});
    t.setRecNo(2);
    QVERIFY(!t.locate("nome", {"Mega"}));
    QCOMPARE(t.recNo(), 2); // not found: the cursor stays
    // Without options the match is exact in case, so Quina is passed over and the third row is
    // found.
    QVERIFY(t.locate("nome", {"quina"}));
    QCOMPARE(t.integer("n"), 6);
    // The first option ignores case and the second accepts the beginning of a text. The cursor
    // stood on row 3 and row 1 is found, so the search starts at the top of the view and not at
    // the cursor.
    QVERIFY(t.locate("nome", {"quina"}, {true, false}));
    QCOMPARE(t.integer("n"), 5);
    // Fields are matched together: Quin fits rows 1 and 3, but only row 3 has 6 in n.
    QVERIFY(t.locate("nome;n", {"Quin", 6}, {true, true}));
    QCOMPARE(t.recNo(), 3);
    QVERIFY(t.locate([](const Row &r) { return r.integer(1) < 5; }));
    QCOMPARE(t.string(0), QStringLiteral("Lotomania"));
    // Two fields with a single value is an error, not a search on the first field alone.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.locate("nome;n", {"x"}));
}

void TestMemoryTable::bookmarksAndKeepPosition()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    fillNumbers(t, {1, 2, 3});
    t.setRecNo(2);
    const auto mark = t.bookmark();
    t.last();
    QVERIFY(t.gotoBookmark(mark));
    QCOMPARE(t.integer(0), 2);

    try {
        // The guard lives inside the try block, so its destructor runs while the exception
        // unwinds, before the handler. It drops the pending 99 and returns to the row holding 2.
        MemoryTable::KeepPosition keep(t);
        t.first();
        t.edit();
        t.setInteger(0, 99);
        throw std::runtime_error("falhou no meio");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(t.integer(0), 2);
    QCOMPARE(t.rowAt(0).integer(0), 1); // the half-done edit was dropped

    t.deleteRecord();
    fillNumbers(t, {4}); // may reuse the freed slot
    // A mark must not become valid again because a new row took the deleted row's place in
    // storage: it stands for the row, not for the slot.
    QVERIFY(!t.bookmarkValid(mark));
    QVERIFY(!t.gotoBookmark(mark));
}

void TestMemoryTable::updateHoldResumesAfterAFailure()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    Recorder rec;
    t.addObserver(&rec);
    fillNumbers(t, {1});
    // Outside a hold, one added row means one notice. This is the baseline for the count checked
    // after the hold.
    QCOMPARE(rec.inserted, 1);

    auto fill = [&] {
        MemoryTable::UpdateHold hold(t);
        {
            // Holds nest. Leaving the inner one must not resume updates, which the check right
            // after this block confirms.
            MemoryTable::UpdateHold nested(t);
            fillNumbers(t, {2, 3});
        }
        QVERIFY(t.updatesHeld());
        // The text is no number, so this throws out of the lambda with the outer hold still alive.
        // Its destructor is what resumes updates.
        t.appendRecord({"não é número"});
    };
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, fill());
    QVERIFY(!t.updatesHeld());
    // Two nested holds give the observer one held and one resumed notice, so a grid refreshes
    // once.
    QCOMPARE(rec.held, 1);
    QCOMPARE(rec.resumed, 1);
    QCOMPARE(rec.inserted, 1); // nothing row by row while held
    // The first row plus 2 and 3. Rows finished before the failure stay, and only the bad record
    // is dropped.
    QCOMPARE(t.recordCount(), 3);
    // rec is declared after the table and so destroyed before it. Without this call the table
    // would be left with a dangling pointer.
    t.removeObserver(&rec);
}

void TestMemoryTable::closedTableRefusesWork()
{
    MemoryTable t;
    QVERIFY(!t.isOpen());
    // Questions about size and position get plain answers on a closed table, while moves, edits
    // and field reads throw.
    QCOMPARE(t.recordCount(), 0);
    QVERIFY(t.eof());
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.append());
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.first());
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.open()); // no file to read
    t.create({FieldDef::integer("n")});
    fillNumbers(t, {1});
    t.close();
    QVERIFY(!t.isOpen());
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.integer(0));
    // close dropped the rows but kept the field definitions, so create without arguments opens an
    // empty table of the same shape.
    t.create();
    QCOMPARE(t.recordCount(), 0);
    QCOMPARE(t.fieldCount(), 1);
}

void TestMemoryTable::millionBetRowsStayCompact()
{
    // A million fifteen-number bets, numbers as tiny integers and as two-letter texts.
    for (bool asText : {false, true}) {
        MemoryTable t;
        QList<FieldDef> defs;
        for (int k = 1; k <= 15; ++k)
            defs << (asText ? FieldDef::text(QStringLiteral("n%1").arg(k), 2)
                            : FieldDef::tinyInt(QStringLiteral("n%1").arg(k)));
        t.create(defs);
        {
            MemoryTable::UpdateHold hold(t);
            for (int r = 0; r < 1000000; ++r) {
                t.append();
                for (int k = 0; k < 15; ++k) {
                    // Gives numbers from 1 to 25. For r = 0 and k = 14 it is 1 + 98 % 25, which is
                    // 24.
                    const int n = 1 + (r + k * 7) % 25;
                    if (asText)
                        t.setString(k, n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n));
                    else
                        t.setInteger(k, n);
                }
                t.post();
            }
        }
        QCOMPARE(t.recordCount(), 1000000);
        // The last number of the last row is 1 + 1000097 % 25, or 23. In the text table the stored
        // "23" is converted back to a number by the same call.
        QCOMPARE(t.rowAt(999999).integer(14), 1 + (999999 + 98) % 25);
        const double mb = double(t.storageBytes()) / (1024 * 1024);
        // Spread over a million rows, 50 MiB allows about 52 bytes a row and 80 MiB about 84, for
        // 15 values each. Overhead per value would soon break these limits.
        QVERIFY2(mb < (asText ? 80 : 50), qPrintable(QString::number(mb)));
    }
}

// Fills cut into pieces on several threads, including values a thread cannot write
// (a text a coded field has never held, a long text): the rows, their values, the
// current row and a failing fill come out as from the fill on one thread.
void TestMemoryTable::parallelFillsGiveWhatOneByOneGives_data()
{
    QTest::addColumn<bool>("known");    // the coded field told its texts beforehand
    QTest::addColumn<bool>("longText"); // one row writes a text longer than inline
    QTest::addColumn<bool>("empty");    // no row before: the rows are placed as a count
    QTest::newRow("known texts") << true << false << false;
    QTest::newRow("a text never seen") << false << false << false;
    QTest::newRow("a long text") << true << true << false;
    QTest::newRow("an empty table") << true << true << true;
}

void TestMemoryTable::parallelFillsGiveWhatOneByOneGives()
{
    QFETCH(bool, known);
    QFETCH(bool, longText);
    QFETCH(bool, empty);
    // An odd count cannot be split into an even number of equal pieces, so uneven ends are covered
    // as well.
    constexpr int rows = 200003;
    const QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), 10), FieldDef::integer(QStringLiteral("n")),
                                 FieldDef::text(QStringLiteral("c"), 10).withFewValues(),
                                 FieldDef::text(QStringLiteral("long"), 40)};
    // Called from several threads at once in the parallel fill. The result depends only on i and
    // on variables that are read and never changed here, so the order of calls does not matter.
    const RowFiller fill = [&](qsizetype i, RowFill &row) {
        const QByteArray nr = QByteArray::number(i + 1);
        row.setText(0, QLatin1StringView(nr));
        // Each third row writes nothing to n, which must then read as null in both tables.
        if (i % 3)
            row.setInteger(1, i * 7);
        static const char *const texts[] = {"01", "02", "x", ""};
        // Close to the end one row gets a text that occurs nowhere else. Unless it was announced
        // through knowTexts, the coded field first meets it in the middle of the fill.
        row.setText(2, QLatin1StringView(i == rows - 5 ? "novo" : texts[i % 4]));
        if (longText && i == 77777)
            row.setString(3, QStringLiteral("um texto comprido demais para a linha"));
    };
    MemoryTable one, many;
    for (MemoryTable *t : {&one, &many}) {
        t->create(fields);
        if (!empty)
            t->appendRecord({QStringLiteral("antes")});
        if (known)
            t->knowTexts(2, {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("x"), QStringLiteral("novo")});
    }
    // The plain fill is the reference, and the parallel one must match it in count, current row
    // and column texts.
    one.appendRows(rows, fill);
    many.appendRowsInParallel(rows, fill);
    auto same = [&] {
        QCOMPARE(many.recordCount(), one.recordCount());
        QCOMPARE(many.recNo(), one.recNo());
        for (const QString &f : {QStringLiteral("nr"), QStringLiteral("n"), QStringLiteral("c"), QStringLiteral("long")})
            QCOMPARE(column(many, f), column(one, f));
    };
    same();

    // The update brings in its own unseen text, outro, which knowTexts did not announce in any of
    // the cases.
    const RowFiller update = [&](qsizetype i, RowFill &row) {
        row.setInteger(1, i % 5 ? i : -i);
        if (i == rows - 9)
            row.setText(2, QLatin1StringView("outro"));
    };
    // Both cursors are placed away from the ends, so a move caused by the update would show.
    one.setRecNo(1234);
    many.setRecNo(1234);
    one.updateRows(update);
    many.updateRowsInParallel(update);
    same();

    // A fill that fails leaves the table as it was.
    const RowFiller failing = [&](qsizetype i, RowFill &row) {
        row.setInteger(1, 1);
        // Row 150000 lies well inside the run, so other rows have probably been written by the
        // time this throws, and they must be taken back.
        if (i == 150000)
            throw MemoryTableError(QStringLiteral("falhou"));
    };
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, many.appendRowsInParallel(rows, failing));
    // The rows of the good fill remain, plus the one named antes when the table did not start
    // empty.
    QCOMPARE(many.recordCount(), rows + (empty ? 0 : 1));
    QCOMPARE(column(many, QStringLiteral("nr")), column(one, QStringLiteral("nr")));
    if (empty) {
        // An empty table takes the path where rows are placed as a count, so the failure is tried
        // there too. The same table must then accept a full fill.
        MemoryTable fresh;
        fresh.create(fields);
        QVERIFY_THROWS_EXCEPTION(MemoryTableError, fresh.appendRowsInParallel(rows, failing));
        QCOMPARE(fresh.recordCount(), 0);
        fresh.appendRowsInParallel(rows, fill);
        QCOMPARE(column(fresh, QStringLiteral("nr")), column(one, QStringLiteral("nr")));
    }
}

// Fields read from outside data: what the table shows follows the data until a write
// or a deletion makes the table keep the values itself, as they were then.
void TestMemoryTable::sourcedFieldsReadElsewhereUntilWritten()
{
    // Declared before the table and so destroyed after it: the source below holds a reference to
    // this vector and is asked again at each read.
    std::vector<int> data{7, 0, 42};
    MemoryTable t;
    t.create({FieldDef::text(QStringLiteral("nr"), 10), FieldDef::integer(QStringLiteral("pts")),
              FieldDef::text(QStringLiteral("x"), 4).withFewValues()});
    // Row ids count from 0, so id 0 reads as n1. The text is formatted into the buffer that comes
    // with the value, which spares the source from owning storage for it.
    t.setFieldSource(0, [](quint32 id, SourcedValue &v) {
        v.text = QLatin1StringView(v.buf, std::snprintf(v.buf, sizeof v.buf, "n%u", id + 1));
    });
    // A number has to clear the null flag itself. Left untouched, the value stays null, which is
    // how 0 in the data reads as no value.
    t.setFieldSource(1, [&data](quint32 id, SourcedValue &v) {
        if (data[id] != 0) {
            v.null = false;
            v.integer = data[id];
        }
    });
    // The filler writes only the third field. The two sourced fields need no values of their own.
    t.appendRows(3, [](qsizetype i, RowFill &row) { row.setText(2, i == 1 ? QLatin1StringView("b") : QLatin1StringView("a")); });
    QVERIFY(t.hasFieldSource(0) && t.hasFieldSource(1) && !t.hasFieldSource(2));
    QCOMPARE(column(t, QStringLiteral("nr")), (QStringList{"n1", "n2", "n3"}));
    QVERIFY(t.rowAt(1).isNull(1));
    QCOMPARE(t.rowAt(2).integer(1), 42);
    QVERIFY(!t.textCodes(1).coded);

    // The data changes: reads, the filter and the order follow.
    data[1] = 5;
    t.setFilter([](const Row &r) { return r.integer(1) > 6; });
    t.setFiltered(true);
    QCOMPARE(column(t, QStringLiteral("nr")), (QStringList{"n1", "n3"}));
    t.setFiltered(false);
    t.setIndexFieldNames(QStringLiteral("pts"));
    QCOMPARE(column(t, QStringLiteral("nr")), (QStringList{"n2", "n1", "n3"}));
    t.setIndexFieldNames(QString());

    // A write keeps the field's values from then on.
    t.setRecNo(1);
    t.edit();
    t.setInteger(1, 9);
    // Writing one row turns the whole field into stored values: the other rows are copied as the
    // source gave them at that moment. That is why 5 and 42 survive when the data is zeroed below.
    t.post();
    QVERIFY(!t.hasFieldSource(1));
    data = {0, 0, 0};
    QCOMPARE(t.rowAt(0).integer(1), 9);
    QCOMPARE(t.rowAt(1).integer(1), 5);
    QCOMPARE(t.rowAt(2).integer(1), 42);

    // A deletion too; later rows keep their values.
    t.setRecNo(2);
    t.deleteRecord();
    // Field 0 was never written, yet the deletion makes the table store it too. The remaining rows
    // still read n1 and n3, not a renumbered n2.
    QVERIFY(!t.hasFieldSource(0));
    QCOMPARE(column(t, QStringLiteral("nr")), (QStringList{"n1", "n3"}));
    QCOMPARE(column(t, QStringLiteral("x")), (QStringList{"a", "a"}));

    // Only a table without rows takes a source; emptying it drops them.
    QVERIFY_THROWS_EXCEPTION(MemoryTableError, t.setFieldSource(2, [](quint32, SourcedValue &) {}));
    t.emptyTable();
    t.setFieldSource(2, [](quint32, SourcedValue &v) { v.text = QLatin1StringView("zz"); });
    // The filler writes nothing, so the texts can only come from the source. Field 0 lost its
    // source when the table was emptied and reads as null.
    t.appendRowsInParallel(2, [](qsizetype, RowFill &) {});
    QCOMPARE(column(t, QStringLiteral("x")), (QStringList{"zz", "zz"}));
    QVERIFY(t.rowAt(0).isNull(0));
}

// Rows placed in one run on an empty table are held as their count alone: every later
// change, bookmark, order, filter and file must see what rows added one by one give.
void TestMemoryTable::rowsPlacedAtOnceActLikeRowsAddedOneByOne()
{
    constexpr int rows = 9;
    const QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), 10), FieldDef::integer(QStringLiteral("v"))};
    // For ids 0 to 8 this gives 0, 2, 4, 1, 3, 0, 2, 4, 1. The repeats give the later deletion,
    // order and filter more than one row to deal with.
    auto value = [](quint32 id) { return int(id * 7 % 5); };
    MemoryTable placed, plain;
    placed.create(fields);
    placed.setFieldSource(0, [](quint32 id, SourcedValue &v) {
        v.text = QLatin1StringView(v.buf, std::snprintf(v.buf, sizeof v.buf, "n%u", id + 1));
    });
    placed.setFieldSource(1, [&](quint32 id, SourcedValue &v) {
        v.null = false;
        v.integer = value(id);
    });
    // Places the rows without a filler: the values come from the two sources alone.
    placed.appendSourcedRows(rows);
    plain.create(fields);
    for (quint32 id = 0; id < rows; ++id)
        plain.appendRecord({QStringLiteral("n%1").arg(id + 1), value(id)});

    // Takes the step's name so that a failure tells where the tables parted. The ids in placement
    // order are compared too, so the row numbering inside must agree and not just the visible
    // values.
    auto same = [&](const char *step) {
        QVERIFY2(placed.recordCount() == plain.recordCount(), step);
        QVERIFY2(placed.recNo() == plain.recNo(), step);
        QVERIFY2(column(placed, QStringLiteral("nr")) == column(plain, QStringLiteral("nr")), step);
        QVERIFY2(column(placed, QStringLiteral("v")) == column(plain, QStringLiteral("v")), step);
        QVERIFY2(placed.placementIds().toVector() == plain.placementIds().toVector(), step);
    };
    same("placed");
    QCOMPARE(placed.placementIds().size(), std::size_t(rows));
    // Before any change, the id of a placed row equals its position counted from 0.
    QCOMPARE(placed.placementIds()[4], 4u);

    // Bookmarks: a row found again; a deleted row's mark no longer valid.
    placed.setRecNo(6);
    plain.setRecNo(6);
    const MemoryTable::Bookmark sixth = placed.bookmark(), sixthPlain = plain.bookmark();
    placed.first();
    plain.first();
    QVERIFY(placed.gotoBookmark(sixth) && plain.gotoBookmark(sixthPlain));
    same("bookmark");
    // Deleting n3 from the middle means a bare count can no longer describe the rows. The sixth
    // row's mark must still find n6, now at position 5.
    placed.setRecNo(3);
    plain.setRecNo(3);
    const MemoryTable::Bookmark third = placed.bookmark(), thirdPlain = plain.bookmark();
    placed.deleteRecord();
    plain.deleteRecord();
    same("deleted");
    QVERIFY(!placed.bookmarkValid(third) && !plain.bookmarkValid(thirdPlain));
    QVERIFY(placed.bookmarkValid(sixth) && placed.gotoBookmark(sixth) && plain.gotoBookmark(sixthPlain));
    same("bookmark after a deletion");

    // A row inserted before the current one, then rows deleted by a rule.
    for (MemoryTable *t : {&placed, &plain}) {
        t->setRecNo(2);
        t->insert();
        t->setString(0, QStringLiteral("novo"));
        t->setInteger(1, 3);
        t->post();
    }
    same("inserted");
    for (MemoryTable *t : {&placed, &plain})
        QCOMPARE(t->deleteWhere([](const Row &r) { return r.integer(1) == 2; }), 2);
    same("deleted by a rule");

    // Order, filter and the file.
    for (MemoryTable *t : {&placed, &plain}) {
        t->setIndexFieldNames(QStringLiteral("v"));
        t->setFilter([](const Row &r) { return r.integer(1) != 0; });
        t->setFiltered(true);
    }
    // What passes is n4 and n9 with 1, novo and n5 with 3, and n8 with 4. The ties must fall the
    // same way in both tables.
    same("ordered and filtered");
    // The process id in the name keeps two runs at the same time from writing to one file.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("rows_placed_%1.tbl").arg(QCoreApplication::applicationPid()));
    // Filter and order are switched off first so that the comparison with the reread table covers
    // the full set of rows in placement order.
    placed.setFiltered(false);
    placed.setIndexFieldNames(QString());
    placed.saveToFile(path);
    MemoryTable reread;
    reread.loadFromFile(path);
    // Removed before the comparisons, because a failing QCOMPARE leaves the test and the file
    // would stay behind.
    QFile::remove(path);
    QCOMPARE(column(reread, QStringLiteral("nr")), column(placed, QStringLiteral("nr")));
    QCOMPARE(column(reread, QStringLiteral("v")), column(placed, QStringLiteral("v")));

    // Emptied and placed again: rows deleted by a rule first, a row changed in place.
    placed.emptyTable();
    // Points at one letter of the literal, so it holds for ids 0 to 2 only. The three rows placed
    // below stay within that, and ids start from 0 again after emptyTable.
    placed.setFieldSource(0, [](quint32 id, SourcedValue &v) { v.text = QLatin1StringView("abc" + id, 1); });
    placed.setFieldSource(1, [](quint32, SourcedValue &) {});
    placed.appendSourcedRows(3);
    QCOMPARE(column(placed, QStringLiteral("nr")), (QStringList{"a", "b", "c"}));
    QCOMPARE(placed.recNo(), 3);
    // Here deleteWhere is the first change made to freshly placed rows, whereas above a single
    // deletion and an insert came before it.
    QCOMPARE(placed.deleteWhere([](const Row &r) { return r.string(0) == QStringLiteral("b"); }), 1);
    QCOMPARE(column(placed, QStringLiteral("nr")), (QStringList{"a", "c"}));
    // Position 1 is the row c, since b is gone. Writing its number must leave the text of the row
    // before it alone.
    placed.updateRowAt(1, [](qsizetype, RowFill &row) { row.setInteger(1, 8); });
    QCOMPARE(placed.rowAt(1).integer(1), 8);
    QCOMPARE(placed.rowAt(0).string(0), QStringLiteral("a"));
    // A row added after placed ones carries its own text. The source would have nothing to give
    // for it.
    placed.append();
    placed.setString(0, QStringLiteral("d"));
    placed.post();
    QCOMPARE(column(placed, QStringLiteral("nr")), (QStringList{"a", "c", "d"}));
}

// Rows placed in one run (held as their count) are rows like any: each reads its own
// values, and its bookmark holds until that row is deleted.
void TestMemoryTable::rowsPlacedAheadAreRowsLikeAny()
{
    MemoryTable t;
    t.create({FieldDef::integer(QStringLiteral("n"))});
    // The first row's value is 0 with the null flag cleared, so a real zero is kept apart from no
    // value.
    t.setFieldSource(0, [](quint32 id, SourcedValue &v) {
        v.null = false;
        v.integer = qint64(id) * 10;
    });
    t.appendSourcedRows(3);
    QCOMPARE(t.recordCount(), 3);
    QCOMPARE(t.rowAt(0).integer(0), 0);
    QCOMPARE(t.rowAt(2).integer(0), 20);
    t.setRecNo(2);
    const auto second = t.bookmark();
    t.setRecNo(3);
    const auto third = t.bookmark();
    QVERIFY(t.bookmarkValid(second) && t.bookmarkValid(third));
    // The third row is current here. Deleting it ends its own mark while the second row's mark
    // still leads to the value 10.
    t.deleteRecord();
    QVERIFY(t.bookmarkValid(second));
    QVERIFY(!t.bookmarkValid(third));
    QVERIFY(t.gotoBookmark(second));
    QCOMPARE(t.integer(0), 10);
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestMemoryTable)
#include "tst_memorytable.moc"
