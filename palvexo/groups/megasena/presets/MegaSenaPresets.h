#pragma once
#include "PresetRunner.h"

#include <QStringList>

class TFTrevanorcomposto_msena;

// The preset tabs of the Mega-Sena composite combiner as data on the one runner: rows,
// set-ups and anchors name the window's controls and operations; no code per preset.
namespace MegaSenaPresets {

// "Retirar Pedras" (TabSheet1) and "Palvex das combinações" (TabSheet5).
const Groups::PresetPage &retirarPedras();
const Groups::PresetPage &palvex();
// "Completar e ganhar" (TabSheet19): the partial-games rows and "60 Jogo".
const Groups::PresetPage &completarEGanhar();
void installCompletar(TFTrevanorcomposto_msena *window);
// The forty completion buttons' runs (one row each; no repeat spin: the rows loop SpinEdit11).
const Groups::PresetPage &completionPage();
// The row's radio selected (its set-up runs when it was not), then the run.
void RunCompletion(TFTrevanorcomposto_msena *window, const Groups::PresetRow &row);

// "20 Pedras", "24 pedras", "30 pedras", "36 pedras" (TabSheet6, 7, 8, 10).
const Groups::PresetPage &twentyStones();
const Groups::PresetPage &twentyFourStones();
const Groups::PresetPage &thirtyStones();
const Groups::PresetPage &thirtySixStones();
// The "36 pedras" row whose radio is another row's (rb_36_2): a page of its own, not built.
const Groups::PresetPage &thirtySixJoined();
void installStones(TFTrevanorcomposto_msena *window);
// "15 Pedras" and "18 Pedras" (TabSheet2, TabSheet3).
const Groups::PresetPage &fifteenStones();
const Groups::PresetPage &eighteenStones();
void installFifteenEighteen(TFTrevanorcomposto_msena *window);

// "Pedras Diamante", "40 dez", "Grupos que dão prêmios sempre." and "varios" (TabSheet9, 18, 12, 13).
const Groups::PresetPage &diamante();
const Groups::PresetPage &fortyNumbers();
const Groups::PresetPage &groupsThatPay();
// The first row of "Grupos que dão prêmios sempre.": the repeat spin of "Retirar Pedras".
const Groups::PresetPage &groupsThatPayFirst();
const Groups::PresetPage &varios();
void installDiamante(TFTrevanorcomposto_msena *window);
// "concatenar2" (TabSheet15) and "concatenar meu" (TabSheet14).
const Groups::PresetPage &concatenar2();
const Groups::PresetPage &concatenarMeu();
void installConcatenar(TFTrevanorcomposto_msena *window);
// The right-hand column of "Completar e ganhar-2": its rows, placed by hand on TabSheet20.
const Groups::PresetPage &completar2Right();
void installCompletar2Right(TFTrevanorcomposto_msena *window);

// "Completar e ganhar-2"'s ten rows (TabSheet20) and their twenty completion runs (the
// row's radio checked first); the tab's highlight set.
const Groups::PresetPage &completar2();
const Groups::PresetPage &completar2Completions();
std::vector<const char *> completar2HighlightSet();
void installCompletar2(TFTrevanorcomposto_msena *w);
// "Varias Matrizes" (TabSheet21): the matrix rows, "Matrizes" with "Sua Escolha"; its highlight set.
const Groups::PresetPage &variasMatrizes();
std::vector<const char *> variasHighlightSet();
void installVarias(TFTrevanorcomposto_msena *w);

// A size radio of "Palvex das combinações": the count spin's maximum, then its value.
struct CountSpin {
    const char *radio;
    int value;
    int maximum;   // 0: left as it is
};
const std::vector<CountSpin> &palvexCounts();

// The pages built on the window, the operations the rows name bound, the extra controls
// placed; called once by the window's constructor.
void install(TFTrevanorcomposto_msena *window);

// A run button of a Mega-Sena row: a refusal shown once per run, "Formar Jogos" refused by
// the list limit ends the run, a failing stage reported in one error box.
void bindRunButton(TFTrevanorcomposto_msena *window, const char *button);

// Every name of every Mega-Sena preset row that the window does not have.
QStringList lint(TFTrevanorcomposto_msena *window);

} // namespace MegaSenaPresets
