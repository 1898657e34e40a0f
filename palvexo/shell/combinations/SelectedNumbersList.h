#pragma once
#include "Games.h"
#include <QList>

// One number item of a group combiner's pad: the lottery number and its state.
struct PadNumberItem {
    qint32 Number = 0;
    NumberState State = nsFree;
};

// The number items of a pad, in pad order (not owned). Answers which of them are
// fixed. The fixed items are found from the items' own states at each call, so the
// answer can never fall behind the pad.
class SelectedNumbersList {
public:
    SelectedNumbersList() = default;
    explicit SelectedNumbersList(QList<PadNumberItem *> items) : m_items(std::move(items)) {}

    qint32 FixedCount() const;
    // The i-th fixed item (0-based) in pad order; nullptr when there are i or fewer.
    PadNumberItem *FixedItemAt(qint32 i) const;

private:
    QList<PadNumberItem *> m_items;
};
