#pragma once
#include "GroupCounting.h"
#include "PartitionKinds.h"
#include <QList>
#include <QString>
#include <array>

// How often one group of a partition came out whole together with each other group,
// also whole, over a contest range. No widgets: the cross windows show what it returns.
namespace CrossCounting {

// The chosen group's numbers: a full group's k numbers; the remainder group's numbers
// padded with its first one up to k.
QList<int> chosenNumbers(const Partitions::Kind &kind, const std::array<int, 25> &positions, int chosen);

struct Row {
    int group;
    QString caption;
    int count = 0;
    QList<int> numbers;   // the row's own numbers: k, or the remainder's first
};

// Every group's row, the chosen one included, in group order, each with the count 0.
QList<Row> allRows(const Partitions::Kind &kind, const std::array<int, 25> &positions);

// Every group's row but the chosen one, in group order, each counted with the chosen
// numbers followed by its own.
QList<Row> count(const Partitions::Kind &kind, const std::array<int, 25> &positions, int chosen, int initial,
                 int final_, GroupCounting::Counter &counter);

// Counts through TDM's count queries of the cross windows (2k numbers, or k + 1).
class DatabaseCounter : public GroupCounting::Counter {
public:
    explicit DatabaseCounter(TDM *dm) : m_dm(dm) {}
    int count(const QList<int> &numbers, int c1, int c2) override;
    int lastContest(const QList<int> &numbers, int c1, int c2) override;

private:
    TDM *m_dm;
};

} // namespace CrossCounting
