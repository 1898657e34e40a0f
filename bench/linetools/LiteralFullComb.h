#pragma once
// The literal full-combination generation of the whole Lotofácil space (25 choose 15):
// a table row with its Sequencia text per combination, posted one by one, the table's
// file written, then the list filled line by line and normalised. Both full-combination
// benchmarks time it beside ours.
#include "CompositeMarking.h"
#include "FullCombinationTables.h"
#include "MemoryTable.h"
#include <QStringList>
#include <benchmark/benchmark.h>
#include <vector>

inline void literalLotofacilWholeSpace()
{
    MemoryTable comb;
    comb.addIndex(QStringLiteral("IdxComb"), QStringLiteral("Combinacao"));
    comb.create({FieldDef::integer(QStringLiteral("Combinacao")), FieldDef::text(QStringLiteral("Sequencia"), 200)});
    comb.setIndexName(QStringLiteral("IdxComb"));
    std::vector<int> free;
    for (int n = 25; n >= 1; --n)
        free.push_back(n);
    const int n = 25, k = 15;
    std::vector<int> idx(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i)
        idx[size_t(i)] = i;
    int counter = 0;
    for (;;) {
        QString line = QStringLiteral(" ");
        for (int j = 0; j < k; ++j)
            line += QString::number(free[size_t(idx[size_t(j)])] + 100).right(2) + QLatin1Char(' ');
        comb.insert();   // placed by the index: after the last
        comb.setInteger(0, ++counter);
        comb.setString(1, line);
        comb.post();
        int i = k - 1;
        while (i >= 0 && idx[size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++idx[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            idx[size_t(j)] = idx[size_t(j - 1)] + 1;
    }
    comb.saveToFile(FullCombinationTables::combinaFile());
    QStringList list;
    for (int r = 0; r < comb.recordCount(); ++r)
        list << QString::fromLatin1(
            Groups::NormalizeLineNumbers(QByteArrayView((comb.rowAt(r).string(1) + QLatin1Char(' ')).toLatin1()), true));
    benchmark::DoNotOptimize(list.size());
}
