#pragma once
#include "BetMasks.h"
#include "CompactLines.h"
#include "GameCheckEngine.h"
#include <QString>
#include <future>
#include <memory>

// A received list whose table the game's engine makes on another thread while the
// workbench that will show it opens: each takes tens of milliseconds on a long list, and
// they no longer come one after the other.
class ListAhead {
public:
    struct Ready {
        CompactLines lines;
        BetMasks masks;   // what the table did not take
        QString pool;
        // Null when the engine could not make it: the workbench then makes it the usual way.
        std::shared_ptr<GameCheckEngine::PreparedBets> prepared;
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
