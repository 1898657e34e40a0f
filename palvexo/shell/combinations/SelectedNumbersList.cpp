/*
 * Finds the fixed items by scanning the whole pad on each call, skipping null entries, so an index
 * is valid only until some item's state changes.
 */
#include "SelectedNumbersList.h"

qint32 SelectedNumbersList::FixedCount() const
{
    qint32 n = 0;
    for (const PadNumberItem *item : m_items)
        if (item && item->State == nsFixed)
            ++n;
    return n;
}

PadNumberItem *SelectedNumbersList::FixedItemAt(qint32 i) const
{
    if (i < 0)
        return nullptr;
    qint32 seen = 0;
    for (PadNumberItem *item : m_items) {
        if (!item || item->State != nsFixed)
            continue;
        if (seen == i)
            return item;
        ++seen;
    }
    return nullptr;
}
