#pragma once
#include "CombinerWindowKit.h"
#include "CompositeCombiner.h"

// The composite window's pad, grids and counters as the shared pad routines take them.
inline Groups::PadCounters countersOf(CompositeCombiner &w)
{
    return {w.pad(), w.padButtons(), w.gridFixas, w.gridGrupos,
            w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo};
}
