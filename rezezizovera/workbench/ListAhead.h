#pragma once
#include "BetMasks.h"
#include "CompactLines.h"
#include "GameCheckEngine.h"
#include <QString>
#include <future>
#include <memory>

// What a workbench shows of a list besides the lines: the numbers they use and the engine's
// table of them.
struct ListTable {
    QString pool;
    std::shared_ptr<GameCheckEngine::PreparedBets> prepared;
};

// Reads them on any thread: from the masks the list's reading made when they are of these
// lines (masks is emptied otherwise), else from the lines. The pool comes first: a fault of
// the engine (thrown) leaves it made. No engine: the pool only.
void readListTable(const GameCheckEngine *engine, const CompactLines &lines, BetMasks &masks, ListTable &table);

// A received list whose table the game's engine makes on another thread while the
// workbench that will show it opens: each takes tens of milliseconds on a long list, and
// they no longer come one after the other.
class ListAhead {
public:
    struct Ready {
        CompactLines lines;
        BetMasks masks;   // what the table did not take
        // prepared null when the engine could not make it: the workbench then makes it
        // the usual way.
        ListTable table;
    };

    // engine: the game's created engine, or nullptr (nothing is made ahead then).
    ListAhead(const GameCheckEngine *engine, CompactLines lines, BetMasks masks);
    ListAhead(ListAhead &&) = default;
    ListAhead &operator=(ListAhead &&) = default;
    ~ListAhead();

    // Waits for the table and hands everything over, once.
    Ready take();

private:
    std::shared_ptr<Ready> m_ready;
    std::future<void> m_made;
};
