/*
 * Finds a game's settings by searching the table in order; no match throws.
 */
#include "CheckEngineConfig.h"

#include <stdexcept>

const CheckEngineConfig &checkEngineConfig(GameCode game)
{
    for (const CheckEngineConfig &c : CheckEngineTable)
        if (c.game == game)
            return c;
    throw std::out_of_range("no check engine for this game");
}
