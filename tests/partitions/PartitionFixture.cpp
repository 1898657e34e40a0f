/*
 * Gives partition tests a temporary program folder, scripted dialogs and a TDM working on them,
 * along with helpers that make draws and number arrays. Draws go straight into the LOTOFACIL table
 * through the folder, while partitions are saved through the TDM. The random helpers reseed the
 * shared generator, so a given seed repeats its result.
 */
#include "PartitionFixture.h"
#include "Database.h"
#include "Random.h"
#include <QSqlQuery>
#include <QVariantMap>
#include <algorithm>

PartitionFixture::PartitionFixture()
{
    dialogs = &ScriptedDialogs::installNew();
    folder = std::make_unique<TestProgramFolder>();
    dm = std::make_unique<TDM>();
    dm->DataModuleCreate();
}

// Releases in reverse order of creation: the TDM goes before the folder it was created over, and
// the scripted dialogs stay installed until both are gone.
PartitionFixture::~PartitionFixture()
{
    dm.reset();
    folder.reset();
    Dialogs::install(nullptr);
}

// Dates follow the contest number: contest 1 falls on 2 January 2020.
void PartitionFixture::seedDraws(const QList<GroupCounting::MemoryCounter::Draw> &draws)
{
    QList<QVariantMap> rows;
    const QDate start(2020, 1, 1);
    for (const auto &d : draws) {
        QVariantMap r{{QStringLiteral("CONCURSO"), d.contest},
                      {QStringLiteral("DATASORTEIO"), QDateTime(start.addDays(d.contest), QTime(0, 0))}};
        for (int i = 0; i < 15; ++i)
            r.insert(QStringLiteral("BOLA%1").arg(i + 1), d.numbers[i]);
        rows << r;
    }
    folder->insertRows(QStringLiteral("LOTOFACIL"), rows);
}

QList<GroupCounting::MemoryCounter::Draw> PartitionFixture::generatedDraws(int count, quint32 seed)
{
    Random::setSeed(seed);
    QList<GroupCounting::MemoryCounter::Draw> out;
    for (int c = 1; c <= count; ++c) {
        QList<int> urn;
        for (int n = 1; n <= 25; ++n)
            urn << n;
        GroupCounting::MemoryCounter::Draw d{c, {}};
        // Taking each number out of the urn keeps the 15 distinct.
        for (int i = 0; i < 15; ++i)
            d.numbers[i] = urn.takeAt(Random::below(int(urn.size())));
        out << d;
    }
    return out;
}

// Fills up with the lowest unused numbers: 3, 20 becomes 3, 20, 1, 2, 4 and so on up to 14.
// Numbers past the fifteenth are ignored.
GroupCounting::MemoryCounter::Draw PartitionFixture::draw(int contest, QList<int> numbers)
{
    for (int n = 1; numbers.size() < 15; ++n)
        if (!numbers.contains(n))
            numbers << n;
    GroupCounting::MemoryCounter::Draw d{contest, {}};
    for (int i = 0; i < 15; ++i)
        d.numbers[i] = numbers[i];
    return d;
}

void PartitionFixture::savePartition(const QString &kind, const QString &name, const std::array<int, 25> &numbers)
{
    dm->ReplacePartition(kind, name, numbers);
}

// A null name counts the whole table; an empty but non-null one still filters.
int PartitionFixture::rowsOf(const QString &table, const QString &name)
{
    int n = -1;
    {
        // The inner block destroys the query and handle before disconnect, since Qt wants no user
        // left when a connection is removed.
        QSqlDatabase db = folder->connect(QStringLiteral("count"));
        QSqlQuery q(db);
        q.prepare(name.isNull() ? QStringLiteral("SELECT COUNT(*) FROM ") + table
                                : QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE NOME = ?"));
        if (!name.isNull())
            q.addBindValue(name);
        Db::exec(q);
        if (q.next())
            n = q.value(0).toInt();
    }
    Db::disconnect(QStringLiteral("count"));
    return n;
}

void PartitionFixture::exec(const QString &sql)
{
    {
        QSqlDatabase db = folder->connect(QStringLiteral("ddl"));
        Db::WriteUnit unit(db);
        Db::exec(db, sql);
        unit.commit();
    }
    Db::disconnect(QStringLiteral("ddl"));
}

// The column checked is the table name plus 1: for ABC, NEW.ABC1. The exception must exist before
// the trigger that names it.
void PartitionFixture::refuseInsertsOf99(const QString &table)
{
    exec(QStringLiteral("CREATE EXCEPTION REFUSED_%1 'insert refused'").arg(table));
    exec(QStringLiteral("CREATE TRIGGER REFUSE_%1 FOR %1 BEFORE INSERT AS BEGIN IF (NEW.%1%2 = 99) THEN "
                        "EXCEPTION REFUSED_%1; END")
             .arg(table)
             .arg(1));
}

std::array<int, 25> PartitionFixture::identity()
{
    std::array<int, 25> a{};
    for (int i = 0; i < 25; ++i)
        a[i] = i + 1;
    return a;
}

std::array<int, 25> PartitionFixture::shuffled(quint32 seed)
{
    Random::setSeed(seed);
    std::array<int, 25> a = identity();
    // Fisher-Yates: swaps each position with itself or a lower one, so the result stays a
    // permutation of 1 to 25.
    for (int i = 24; i > 0; --i)
        std::swap(a[i], a[Random::below(i + 1)]);
    return a;
}
