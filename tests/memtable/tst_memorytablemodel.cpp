/*
 * Puts a MemoryTableModel on a MemoryTable, changes the table and checks what a Qt view would see.
 * The table's changes reach the model without any call from the test, and setCurrentRow passes a
 * selection back the other way. An UpdateHold on the table freezes the model until it is released,
 * when a single reset brings it up to date. In several tests a QAbstractItemModelTester watches
 * the model's signals, so a change announced wrongly fails the test even if the final texts are
 * right.
 */
#include "MemoryTableModel.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Reads the texts in the model's row order. An invalid value turns into an empty string, so null
// cells look like empty ones here.
QStringList shown(const QAbstractItemModel &m, int column)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, column).data().toString();
    return out;
}

QStringList titles(const QAbstractItemModel &m)
{
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.headerData(c, Qt::Horizontal).toString();
    return out;
}

} // namespace

class TestMemoryTableModel : public QObject {
    Q_OBJECT
private slots:
    // The Brazilian locale decides the expected texts, such as "1.234,50" and the day before the
    // month.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void titlesTextsAndAlignment();
    void chosenColumnsInGridOrder();
    void followsEveryKindOfChange();
    void heldGridCatchesUpWhenFillingFails();
    void currentRowBothWays();
    void tableGoneFirst();
};

void TestMemoryTableModel::titlesTextsAndAlignment()
{
    MemoryTable t;
    auto money = [](const QVariant &v) { return QStringLiteral("R$ %1").arg(QLocale().toString(v.toDouble(), 'f', 2)); };
    t.create({FieldDef::text("premio", 6), FieldDef::text("quant", 4).withLabel("Ganhadores"),
              FieldDef::real("rateio").withFormat(money), FieldDef::date("data"), FieldDef::integer("n")});
    t.appendRecord({"QUINA", "1", 1234.5, QDate(2024, 5, 4), 3});
    // Fields left out at the end of a record become null.
    t.appendRecord({"TOTAL"});
    MemoryTableModel m(&t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A label replaces the field name in the header; fields without one show their name.
    QCOMPARE(titles(m), (QStringList{"premio", "Ganhadores", "rateio", "data", "n"}));
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("R$ 1.234,50"));
    QCOMPARE(m.index(0, 3).data().toString(), QStringLiteral("04/05/2024"));
    QCOMPARE(shown(m, 2), (QStringList{"R$ 1.234,50", ""})); // null shows empty, not formatted
    // Numbers go to the right and texts to the left unless a column sets its own alignment.
    QCOMPARE(m.index(0, 4).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(m.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
}

void TestMemoryTableModel::chosenColumnsInGridOrder()
{
    MemoryTable t;
    QList<FieldDef> defs{FieldDef::integer("jogo")};
    for (int k = 0; k <= 3; ++k)
        defs << FieldDef::integer(QStringLiteral("pontos%1").arg(k));
    defs << FieldDef::text("melhores", 16);
    t.create(defs);
    t.appendRecord({1, 0, 1, 2, 3, "0003000200010000"});
    MemoryTableModel m(&t);
    // Columns follow this list and not the table's field order. A title of one space is kept as it
    // is, while an empty title falls back to the field name, as with "semcampo".
    m.setColumns({{"jogo", QStringLiteral("  Jogo"), Qt::AlignCenter},
                  {"pontos3", QStringLiteral("3 Pontos"), {}},
                  {"pontos0", QStringLiteral(" "), {}},
                  {"semcampo", {}, {}}});
    QCOMPARE(titles(m), (QStringList{"  Jogo", "3 Pontos", " ", "semcampo"}));
    QCOMPARE(m.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("3"));
    QCOMPARE(m.index(0, 2).data().toString(), QStringLiteral("0"));
    QVERIFY(!m.index(0, 3).data().isValid()); // a column whose field is missing stays empty
    // Maps a model column to the table's field: column 1 here is "pontos3", though it is the fifth
    // field of the table.
    QCOMPARE(m.fieldAt(1), t.field("pontos3"));
}

// Runs one table through insert, edit, reorder, filter, delete, redefinition and close. The steps
// build on each other's rows and cursor position, so adding or moving one changes the lists
// expected later.
void TestMemoryTableModel::followsEveryKindOfChange()
{
    MemoryTable t;
    t.create({FieldDef::integer("n"), FieldDef::text("s", 5)});
    MemoryTableModel m(&t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);

    for (int n : {5, 3, 9, 1})
        t.appendRecord({n, QString::number(n)});
    // Record 2 holds 3; insert places the new row before it, which gives 5, 7, 3, 9, 1.
    t.setRecNo(2);
    t.insert();
    t.setInteger(0, 7);
    t.post();
    QCOMPARE(shown(m, 0), (QStringList{"5", "7", "3", "9", "1"}));

    t.setIndexFieldNames("n");
    QCOMPARE(shown(m, 0), (QStringList{"1", "3", "5", "7", "9"}));
    // The first row, 1, becomes 8 and moves between 7 and 9. The cursor follows it, so the next
    // edit reaches the same row, now at index 3.
    t.first();
    t.edit();
    t.setInteger(0, 8); // moves down the index
    t.post();
    QCOMPARE(shown(m, 0), (QStringList{"3", "5", "7", "8", "9"}));
    t.edit();
    t.setString(1, "oito"); // stays: only the row's texts change
    t.post();
    QVERIFY(!changed.isEmpty());
    QCOMPARE(m.index(3, 1).data().toString(), QStringLiteral("oito"));

    t.setFilter([](const Row &r) { return r.integer(0) > 4; });
    t.setFiltered(true);
    QCOMPARE(shown(m, 0), (QStringList{"5", "7", "8", "9"}));
    // The first visible row is 5; as 2 it fails the filter and must vanish from the model.
    t.first();
    t.edit();
    t.setInteger(0, 2); // leaves the filter
    t.post();
    QCOMPARE(shown(m, 0), (QStringList{"7", "8", "9"}));
    // The new 6 lands at the top by index order and becomes the current record, which is the one
    // deleteRecord removes next.
    t.appendRecord({6});
    QCOMPARE(shown(m, 0), (QStringList{"6", "7", "8", "9"}));
    t.deleteRecord();
    QCOMPARE(shown(m, 0), (QStringList{"7", "8", "9"}));
    t.deleteWhere([](const Row &r) { return r.integer(0) == 8; });
    QCOMPARE(shown(m, 0), (QStringList{"7", "9"}));

    // New fields give new columns.
    t.setFiltered(false);
    t.setIndexFieldNames(QString());
    // The filter and index were taken off first because both rely on the field "n", which the new
    // definition lacks.
    t.create({FieldDef::text("nr", 5), FieldDef::integer("pontos"), FieldDef::text("nm1", 4)});
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.rowCount(), 0);
    t.close();
    QCOMPARE(m.rowCount(), 0);
}

// An exception during a bulk fill must not leave the grid frozen: the hold is released as the
// stack unwinds, before the catch body runs.
void TestMemoryTableModel::heldGridCatchesUpWhenFillingFails()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    t.appendRecord({1});
    MemoryTableModel m(&t);
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&m, &QAbstractItemModel::rowsInserted);

    try {
        MemoryTable::UpdateHold hold(t);
        t.emptyTable();
        for (int i = 0; i < 100; ++i)
            t.appendRecord({i});
        QCOMPARE(m.rowCount(), 1); // the grid keeps what it showed
        QVERIFY(!m.index(0, 0).data().toString().isEmpty());
        throw MemoryTableError("falha no meio do preenchimento");
    } catch (const MemoryTableError &) {
    }
    // One reset stands for the emptying and all 100 appends; no row insertion is signalled.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserts.size(), 0);
    QCOMPARE(m.rowCount(), 100);
    QCOMPARE(m.index(99, 0).data().toString(), QStringLiteral("99"));

    // A grid made while the table holds starts frozen too.
    {
        MemoryTable::UpdateHold hold(t);
        // The model takes the count of 100 when it is built and keeps it after the table is
        // emptied. Row 50 no longer exists, so its cell must give an invalid value instead of
        // reading a dead row.
        MemoryTableModel late(&t);
        t.emptyTable();
        QCOMPARE(late.rowCount(), 100);
        QVERIFY(!late.index(50, 0).data().isValid());
    }
}

// Model rows count from 0 and recNo from 1, so row 3 is record 4. A move on either side must be
// announced by currentRowChanged.
void TestMemoryTableModel::currentRowBothWays()
{
    MemoryTable t;
    t.create({FieldDef::integer("n")});
    for (int i = 0; i < 5; ++i)
        t.appendRecord({i});
    MemoryTableModel m(&t);
    QSignalSpy current(&m, &MemoryTableModel::currentRowChanged);
    t.first();
    t.next();
    QCOMPARE(current.last().at(0).toInt(), 1);
    m.setCurrentRow(3);
    QCOMPARE(t.recNo(), 4);
    QCOMPARE(m.currentRow(), 3);
    QCOMPARE(current.last().at(0).toInt(), 3);
    m.setCurrentRow(50); // out of range: ignored
    QCOMPARE(t.recNo(), 4);
}

// The table lives on the heap so that it can be destroyed before the model, which must then drop
// its pointer and report no rows or columns.
void TestMemoryTableModel::tableGoneFirst()
{
    auto t = std::make_unique<MemoryTable>();
    t->create({FieldDef::integer("n")});
    t->appendRecord({1});
    MemoryTableModel m(t.get());
    t.reset();
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(m.columnCount(), 0);
    QVERIFY(m.table() == nullptr);
}

QTEST_MAIN(TestMemoryTableModel)
#include "tst_memorytablemodel.moc"
