#pragma once
#include "PresetRunner.h"

// The stage vocabulary of the Lotomania preset pages, one maker per stage, bound to the
// window's control and operation names. A stage presses what a player could press.
namespace LotomaniaPresets::Tokens {

using namespace Groups::Stages;
using Groups::PresetStage;
using Groups::PresetValue;
using Stages = std::vector<PresetStage>;

inline Stages operator+(Stages a, const Stages &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline PresetValue spin(const char *name) { return PresetValue::ofSpin(name); }

inline PresetStage ClearPad() { return clearPad(); }
inline PresetStage MarkAll() { return press("btnMarcarTodas"); }
inline PresetStage UnmarkAll() { return press("btnDesmarcarTodas"); }
inline PresetStage Pool() { return setChecked("rdoSortearDezenas", true); }
inline PresetStage FPGD(PresetValue f, PresetValue p, PresetValue g, PresetValue d) { return setSpins(f, p, g, d); }
inline PresetStage D(PresetValue d) { return setSpin("spinDezenasPorJogo", d); }
inline PresetStage Draw() { return press("btnSortearGrupos"); }

inline PresetStage Build(int box)
{
    static const char *const names[] = {nullptr,           "btnMontarJogos1", "btnMontarJogos2", "btnMontarJogos3",
                                        "btnMontarJogos4", "btnMontarJogos5", nullptr,           nullptr,
                                        nullptr,           nullptr,           "SpeedButton9"};
    return press(names[box]);
}

inline const char *keepName(int box)
{
    static const char *const names[] = {nullptr, "concatenar1", "concatenar3", "concatenar4x", "concatenar5x",
                                        "concatenar6x", nullptr, nullptr, nullptr, nullptr, nullptr, "concatenartotal1"};
    return names[box];
}
inline PresetStage Keep(int box) { return setChecked(keepName(box), true); }
inline PresetStage Unkeep(int box) { return setChecked(keepName(box), false); }

// "Trab/ com matrizes" of boxes 1, 2, 4 and the run that builds from every matrix line.
inline PresetStage Matrices(int box)
{
    static const char *const names[] = {nullptr, "SpeedButton21", "SpeedButton22", nullptr, "SpeedButton25"};
    return press(names[box]);
}
inline PresetStage MatrixBuild(int box)
{
    static const char *const names[] = {nullptr, nullptr, "SpeedButton30", "SpeedButton32", "SpeedButton36", "g5"};
    return press(names[box]);
}
inline PresetStage Select(PresetValue line) { return pickMatrix(line); }

// n random lines of box 1, 2 or 3 stay: its spin, "Marcar linhas", "Excluir n/m".
inline Stages KeepRandom(int box, PresetValue n)
{
    static const char *const spins[] = {nullptr, "SpinEdit39", "SpinEdit42", "SpinEdit43"};
    static const char *const marks[] = {nullptr, "SpeedButton133", "SpeedButton154", "SpeedButton156"};
    static const char *const keeps[] = {nullptr, "SpeedButton159", "SpeedButton155", "SpeedButton157"};
    return {setSpin(spins[box], n), press(marks[box]), press(keeps[box])};
}
// Move 1>2: every line of box 1 marked, then the arrow to box 2.
inline Stages Move12() { return {press("MarkAllLines1"), press("SpeedButton134")}; }
inline PresetStage Move23() { return press("SpeedButton169"); }
inline PresetStage Move111() { return press("SpeedButton222"); }
inline PresetStage Join(int r) { return joinBoxLines(r); }
inline PresetStage FormGames() { return press("SpeedButton5"); }

inline PresetStage Clear(int box)
{
    static const char *const names[] = {nullptr, "btn_limpar", "btn_limpar2", "btn_limpar3", "btn_limpar4", "btn_limpar5",
                                        nullptr, nullptr, nullptr, nullptr, nullptr, "btn_limpar9"};
    return press(names[box]);
}
inline PresetStage ClearAll() { return press("SpeedButton13"); }
inline PresetStage Send(int box)
{
    static const char *const names[] = {nullptr,           "btnConferencia", "btnConferencia2", "btnConferencia3",
                                        "btnConferencia4", nullptr,          nullptr,           nullptr,
                                        nullptr,           nullptr,          nullptr,           "btnConferencia9"};
    return press(names[box]);
}
inline PresetStage ShowConfig() { return press("SpeedButton14"); }
inline PresetStage Mirror() { return press("btn_espelho"); }
inline Stages Quadrant(int q, bool on)
{
    static const char *const names[] = {nullptr, "SPB_Q1", "SPB_Q2", "SPB_Q3", "SPB_Q4"};
    return {setChecked("CheckBox24", on), press(names[q])};
}
inline PresetStage Row10(bool on) { return setChecked("CheckBox22", on); }
inline PresetStage Save1() { return press("SpeedButton144"); }
inline PresetStage MatricesFromFile() { return press("SpeedButton191"); }
inline PresetStage LoadMirrorFile() { return press("LoadMirrorFile"); }

inline PresetStage Unattended() { return beginUnattended(); }
inline PresetStage UnattendedStar() { return unattendedOn(); }
inline PresetStage Attended() { return unattendedOff(); }
// The dialog's three count controls shown again; its switch and waiting text stay (the run's
// end makes it ask again).
inline Stages RestoreDialog()
{
    return {show("TFGerarNumJogos.lbQteJogosAGerar"), show("TFGerarNumJogos.chkGerarQteJogos"),
            show("TFGerarNumJogos.spinGerarQteJogos")};
}
inline PresetStage BusyOff() { return endBusy(); }
inline PresetStage Anchor(const char *radio) { return setChecked(radio, true); }
inline PresetStage ClearMatrices() { return press("ClearMatrices"); }
inline PresetStage ClearMatricesPlus() { return press("ClearMatricesAndLabels"); }
inline PresetStage HideConfig() { return hideConfig(); }
inline PresetStage ShowConfigControls() { return press("ShowConfigControls"); }

// Thin k a/b …: box k through matrizlot.txt into the work list, kept a and dropped b per
// pair, written back and opened into box 1; boxes 2 and 3 emptied.
using Pairs = std::vector<std::pair<int, int>>;
inline Stages Thin(int box, const Pairs &pairs)
{
    Stages out{press(box == 2 ? "SpeedButton145" : "SpeedButton146"), press("SpeedButton171")};
    for (const auto &[a, b] : pairs)
        out = out + Stages{setSpin("spinedit44", a), setSpin("spinedit45", b), press("BitBtn2")};
    return out + Stages{press("SpeedButton172"), Clear(1), press("SpeedButton69"), Clear(2), Clear(3)};
}

} // namespace LotomaniaPresets::Tokens
