#pragma once
#include "PresetRunner.h"

// The preset pages of the Lotomania composite combiner, as data for the one runner.
namespace LotomaniaPresets {

const Groups::PresetPage &eliminandoPage();   // "Eliminando Dezenas"
const Groups::PresetPage &palvexPage();       // "Palvex da LOTOMANIA"
const Groups::PresetPage &superenalotoPage(); // "Esta aba é para superenaloto da itália"
const Groups::PresetPage &matricesPage();     // "Criar Matrizes"
const Groups::PresetPage &completarPage();    // "Completar e Ganhar": its N-Jogo rows
const Groups::PresetPage &completionsPage();  // its "1" and "2" rows, on the same radios

} // namespace LotomaniaPresets
