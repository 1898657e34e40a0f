#pragma once
#include "PresetRunner.h"

// The step vocabulary of the Mega-Sena preset tables, one maker per token, bound to the
// window's control and operation names.
namespace MegaSenaPresets::Tokens {

using namespace Groups::Stages;
using Groups::PresetStage;
using Groups::PresetValue;
using Stages = std::vector<PresetStage>;

inline Stages operator+(Stages a, const Stages &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline PresetStage Uon() { return beginUnattended(); }          // U+
inline PresetStage uOn() { return unattendedOn(); }             // u+
inline PresetStage uOff() { return unattendedOff(); }           // u-
inline PresetStage Uoff() { return restoreDialog(); }           // U-(lb), U-(lb,chk), U-(lb,chk,spin)
inline PresetStage sorteio() { return setChecked("rdoSortearDezenas", true); }
inline PresetStage fixasShown() { return show("rdoEscolherFixas"); }   // +Fixas
inline PresetStage todas() { return press("btnMarcarTodas"); }
inline PresetStage nenhuma() { return press("btnDesmarcarTodas"); }
inline PresetStage sortear() { return press("btnSortearGrupos"); }
inline PresetStage fpgd(PresetValue f, PresetValue p, PresetValue g, PresetValue d) { return setSpins(f, p, g, d); }
inline PresetStage d1() { return setSpins(keep, keep, keep, 1); }

inline PresetStage montar(int box)
{
    // The hidden boxes 12 and 13 and the two "Concatenar " lists.
    if (box >= 12 && box <= 15) {
        static const char *const hidden[] = {"btnmontarjogos12", "btnmontarjogos13", "btnmontarjogos14",
                                             "btnmontarjogos15"};
        return press(hidden[box - 12]);
    }
    static const char *const names[] = {nullptr,           "btnMontarJogos1", "btnMontarJogos2", "btnMontarJogos3",
                                        "btnMontarJogos4", "btnMontarJogos5", "btnMontarJogos6", "btnMontarJogos7",
                                        "btnMontarJogos8", "btnMontarJogos9", "btnMontarJogos10"};
    return press(names[box]);
}

// "Trabalhar c/ matrizes" of boxes 1 to 4, 12 and 13.
inline PresetStage matrizes(int box)
{
    if (box == 12 || box == 13)
        return press(box == 12 ? "SpeedButton97" : "SpeedButton39");
    static const char *const names[] = {nullptr, "SpeedButton10", "SpeedButton12", "SpeedButton28", "SpeedButton15"};
    return press(names[box]);
}

// Box k's send button and its "Limpar" (11: the total box).
inline PresetStage conf(int box)
{
    static const char *const names[] = {nullptr,         "btnConferencia", "btnConferencia2", "btnConferencia4",
                                        "SpeedButton9",  "SpeedButton13",  "SpeedButton17",   "SpeedButton21",
                                        "SpeedButton25", "SpeedButton29",  "SpeedButton33",   "btnConferencia3"};
    return press(names[box]);
}
inline PresetStage limpar(int box)
{
    static const char *const names[] = {nullptr,       "btn_limpar",  "btn_limpar2", "btn_limpar3",
                                        "btn_limpar4", "btn_limpar5", "btn_limpar6", "btn_limpar7",
                                        "btn_limpar8", "btn_limpar9", "btn_limpar10", "btn_limpar_total"};
    return press(names[box]);
}
inline PresetStage pares() { return press("btnMarcarPares"); }
inline PresetStage impares() { return press("btnMarcarImpares"); }
inline PresetStage matriz(PresetValue line) { return pickMatrix(line); }   // Matriz j
inline PresetStage formar() { return press("SpeedButton5"); }
inline PresetStage gerarMatrizes2() { return press("SpeedButton27"); }
inline PresetStage matrizEspelho() { return press("SpeedButton14"); }
inline PresetStage ancora(const char *radio) { return setChecked(radio, true); }
// TabSheet2 ("15 Pedras") made the active page of PageControl2, its tab hidden.
inline PresetStage fifteenStonesPage() { return press("TabSheet2Active"); }

inline PresetStage keepOn(const char *box) { return setChecked(box, true); }
inline PresetStage keepOff(const char *box) { return setChecked(box, false); }
inline PresetStage limparTodos() { return press("SpeedButton2"); }
inline PresetStage criarMais() { return press("SpeedButton3"); }
inline PresetStage gerarMatrizes() { return press("SpeedButton30"); }
inline PresetStage matricesCleared() { return press("MatricesCleared"); }
inline PresetStage selCleared() { return press("SelCleared"); }
inline PresetStage hideBusy() { return endBusy(); }
inline PresetStage click(const char *name) { return press(name); }

// Each control shown, in order.
inline Stages shown(std::initializer_list<const char *> names)
{
    Stages out;
    for (const char *n : names)
        out.push_back(show(n));
    return out;
}

// The configuration group, hidden or shown.
inline Stages configuration(bool shown)
{
    Stages out;
    for (const char *n : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos",
                          "gridFixas", "Label5", "Label4"})
        out.push_back(shown ? show(n) : hide(n));
    return out;
}

// Anchor C: each configuration spin shown, then set to 0, 0, 0, 1; the grids and their
// labels shown; then the tab's own controls hidden.
inline Stages anchorC(std::initializer_list<const char *> hidden)
{
    Stages out = {show("spinFixas"),          setSpin("spinFixas", 0),          show("spinNrPedras"),
                  setSpin("spinNrPedras", 0), show("spinNrGrupos"),             setSpin("spinNrGrupos", 0),
                  show("spinDezenasPorJogo"), setSpin("spinDezenasPorJogo", 1), show("gridGrupos"),
                  show("gridFixas"),          show("Label5"),                   show("Label4")};
    for (const char *n : hidden)
        out.push_back(hide(n));
    return out;
}

// "Unir k": its join radio checked, then "Unir Jogos" of box 1's menu.
inline Stages unir(int k)
{
    static const char *const radios[] = {nullptr, nullptr, "rb2", "rb3", "rb4", "rb5", "rb6", "rb7"};
    return {setChecked(radios[k], true), press("UnirJogos1")};
}

// "Gerar 250": the count dialog's "Gerar" ticked, its switch on, its quantity 250.
inline Stages gerar250()
{
    return {setChecked("TFGerarNumJogos.chkGerarQteJogos", true), uOn(),
            setSpin("TFGerarNumJogos.spinGerarQteJogos", 250)};
}

} // namespace MegaSenaPresets::Tokens
