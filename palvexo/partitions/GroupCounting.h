#pragma once
#include "PartitionKinds.h"
#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <stdexcept>

class TDM;

// How often each group of a partition came out whole over a contest range, how many
// contests ago and in which contest last. No widgets: the statistics windows show
// what it returns.
namespace GroupCounting {

// Where the figures come from: TDM's queries, or draws held in memory.
class Counter {
public:
    virtual ~Counter() = default;
    // Draws of c1 … c2 holding every number.
    virtual int count(const QList<int> &numbers, int c1, int c2) = 0;
    // The newest of those draws; 0 when none.
    virtual int lastContest(const QList<int> &numbers, int c1, int c2) = 0;
};

class DatabaseCounter : public Counter {
public:
    explicit DatabaseCounter(TDM *dm) : m_dm(dm) {}
    int count(const QList<int> &numbers, int c1, int c2) override;
    int lastContest(const QList<int> &numbers, int c1, int c2) override;

private:
    TDM *m_dm;
};

// The same figures from draws in memory (a check of the queries, and their benchmark).
class MemoryCounter : public Counter {
public:
    struct Draw {
        int contest;
        std::array<int, 15> numbers;
    };
    explicit MemoryCounter(QList<Draw> draws) : m_draws(std::move(draws)) {}
    int count(const QList<int> &numbers, int c1, int c2) override;
    int lastContest(const QList<int> &numbers, int c1, int c2) override;

private:
    QList<Draw> m_draws;
};

// A range text that is not a whole number.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &text);
    QString message() const { return QString::fromStdString(what()); }
};
int toContest(const QString &text);

struct Row {
    QString caption;
    int count = 0;
    int delay = 0;   // U ≠ 0: Final − U; U = 0: the range's length
    int last = 0;    // U
};

// The numbers a row counts: a full group's k numbers; the remainder row only the
// first number of the remainder.
QList<int> rowNumbers(const Partitions::Kind &kind, const std::array<int, 25> &positions, int g);
int delay(int last, int initial, int final_);

// One row per group, in group order.
QList<Row> count(const Partitions::Kind &kind, const std::array<int, 25> &positions, int initial, int final_,
                 Counter &counter);

struct Bar {
    QString label;
    int value;
    QColor colour;
};
// The colour of the i-th bar (from 0) added to a chart.
QColor barColour(int i);
// From rows sorted by count: the most drawn (last rows, bottom up) and the least drawn
// (first rows, top down), as many as the kind's charts show.
QList<Bar> mostDrawn(const Partitions::Kind &kind, const QList<Row> &sorted);
QList<Bar> leastDrawn(const Partitions::Kind &kind, const QList<Row> &sorted);

} // namespace GroupCounting
