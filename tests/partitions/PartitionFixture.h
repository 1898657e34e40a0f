#pragma once
#include "GroupCounting.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TestProgramFolder.h"
#include <QDate>
#include <QList>
#include <array>
#include <memory>

// A fixture program folder with the main data module on its fresh database, scripted
// dialogs, and helpers to seed Lotofácil contests and saved partitions.
class PartitionFixture {
public:
    PartitionFixture();
    ~PartitionFixture();

    // Contests as given (BOLA1 … BOLA15 in order), dated from 01/01/2020 a day apart.
    void seedDraws(const QList<GroupCounting::MemoryCounter::Draw> &draws);
    // count generated contests 1 … count from a fixed seed.
    static QList<GroupCounting::MemoryCounter::Draw> generatedDraws(int count, quint32 seed);
    // A draw holding exactly these numbers first, then the smallest others up to fifteen.
    static GroupCounting::MemoryCounter::Draw draw(int contest, QList<int> numbers);

    void savePartition(const QString &kind, const QString &name, const std::array<int, 25> &numbers);
    int rowsOf(const QString &table, const QString &name = QString());
    // Makes the next insert into the table fail when its first slot column is 99.
    void refuseInsertsOf99(const QString &table);
    void exec(const QString &sql);

    static std::array<int, 25> identity();
    static std::array<int, 25> shuffled(quint32 seed);

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM> dm;
    ScriptedDialogs *dialogs = nullptr;
};

// first … last in order.
inline QList<int> range(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

// A contest of exactly these fifteen numbers, in this order.
inline GroupCounting::MemoryCounter::Draw fromList(int contest, const QList<int> &numbers)
{
    GroupCounting::MemoryCounter::Draw d{contest, {}};
    for (int i = 0; i < 15; ++i)
        d.numbers[i] = numbers[i];
    return d;
}
