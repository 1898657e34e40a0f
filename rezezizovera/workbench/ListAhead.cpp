#include "ListAhead.h"
#include "GameCheckEngineParts.h"

ListAhead::ListAhead(const GameCheckEngine *engine, CompactLines lines, BetMasks masks)
    : m_ready(std::make_shared<Ready>())
{
    m_ready->lines = std::move(lines);
    m_ready->masks = std::move(masks);
    if (!engine || !engine->created() || m_ready->lines.isEmpty())
        return;
    // The thread holds the list with this object: neither goes while it reads.
    m_made = std::async(std::launch::async, [engine, ready = m_ready] {
        try {
            readListTable(engine, ready->lines, ready->masks, ready->table);
        } catch (...) {
            // The workbench's own rebuild meets the same fault and tells it.
            ready->table.prepared.reset();
        }
    });
}

ListAhead::~ListAhead()
{
    if (m_made.valid())
        m_made.wait();
}

ListAhead::Ready ListAhead::take()
{
    if (m_made.valid())
        m_made.get();
    Ready r = std::move(*m_ready);
    *m_ready = Ready();
    return r;
}
