#pragma once
#include <QString>
#include <QStringList>
#include <climits>
#include <vector>

// The ready-made strategies of the composite combiners: every strategy is one PresetRow of
// a member's table, run by the one RunPreset over the window it belongs to.
//
// How a member declares its rows (one source for names, captions, hints and positions):
//
//     using namespace Groups::Stages;
//     const Groups::PresetPage page{
//         "tabsemiprontos", "RadioButton2", "Âncora", {8, 8}, "ResetSemiProntos",
//         "SpinEdit1", 1, "Label30", "Coloque ao lado …", "spb_video", "Veja o Vídeo …",
//         {
//             {"rb_eliminar4", "Eliminar 4 pedras", {8, 32}, Groups::PresetSetUp::shapeA(true),
//              "spb_elimina4", "6 Jogos", "", /*clearPadFirst*/ true, /*guard message*/ nullptr,
//              Groups::PresetRow::Busy::WorkArea, /*busyAfterPrologue*/ false,
//              {},                                                                  // prologue
//              {unattendedOn(), poolMode(), setSpins(1, 4, 6, 21), markAll(), draw(), build(2),
//               unattendedOff(), keepBox(2, true)},                                 // body
//              {sendBox(2), resetTab(), setSpins(keep, keep, keep, 1), clearAllBoxes(), endBusy(),
//               keepBox(2, false), showConfig(), endUnattended()}},                // epilogue
//         }};
//     window->addPresetPage(page);   // builds the radios and run buttons on the page
//
// Stages name controls of their window; a name may carry another window's view in front
// ("TFGerarNumJogos.RadioButton1", "Tfrm_espelho_lotomania.SpeedButton9",
// "TFrm_texto.fsb_gpcomposto"). LintPresetPage checks every name against the views.
namespace Groups {

// A stage operand: a literal, a spin's current value, the index of the innermost loop's
// pass, "leave this spin alone", or the line count of a game box when the stage runs.
struct PresetValue {
    enum class Kind { Literal, Spin, LoopIndex, Keep, BoxLines };
    Kind kind = Kind::Literal;
    int value = 0;
    const char *spin = nullptr;

    PresetValue(int v = 0) : value(v) {}
    static PresetValue ofSpin(const char *name)
    {
        PresetValue p;
        p.kind = Kind::Spin;
        p.spin = name;
        return p;
    }
    static PresetValue loopIndex()
    {
        PresetValue p;
        p.kind = Kind::LoopIndex;
        return p;
    }
    static PresetValue kept()
    {
        PresetValue p;
        p.kind = Kind::Keep;
        return p;
    }
    static PresetValue ofBoxLines(int box)
    {
        PresetValue p;
        p.kind = Kind::BoxLines;
        p.value = box;
        return p;
    }
};

struct PresetStage {
    enum class Kind {
        // The window's own operations.
        ClearPad, HideConfig, ShowConfig, BeginBusy, EndBusy,
        BeginUnattended,   // the count dialog answers by itself, waiting text shown
        UnattendedOn,      // its switch alone (U+ inside bodies)
        UnattendedOff,     // its switch alone off (U-), the labels stay
        EndUnattended,     // the dialog asks again, its controls shown, the waiting text gone
        RestoreDialog,     // the dialog asks again, its controls shown, the waiting text kept
        PoolMode, SetSpins, MarkAll, UnmarkAll, MarkPool, Draw, Build, KeepBox, ClearBox, ClearAllBoxes,
        FormGames, JoinBoxLines, SendBox, MirrorAndSend, LoadMatrices, PickMatrix, MatrixPass, MatrixMode,
        DrawMatrix, RaiseWindow, ResetTab, KeepRandomLines, MoveBox, MatrixToMirrorFile,
        // Generic stages over named controls.
        Press,            // a button's handler, a radio checked, a check box flipped, an operation run
        SetChecked,       // radio or check box to values[0] (its handler only on a change)
        UncheckQuietly,   // unticked, no handler
        CheckQuietly,     // radio checked, siblings unticked, no handler
        SetSpin,          // the spin takes values[0]
        Show, Hide,
        Move,             // Left, Top, Width, Height (Keep: as it is)
        // Inner loops: Loop (values[0] passes) or LoopPerMatrixLine … LoopEnd.
        Loop, LoopPerMatrixLine, LoopEnd,
    };
    Kind kind;
    PresetValue values[4] = {};
    const char *name = nullptr;   // control or operation ("View.name" for another window)
    std::vector<int> numbers;     // MarkPool
};

// What a radio's click does: shape A (show its run button), shape B (prepare the pad), or
// a member's own stage list.
struct PresetSetUp {
    enum class Shape { A, B, Stages };
    Shape shape = Shape::A;
    bool hidesConfig = false;   // A: HideConfig too
    // B:
    int spins[4] = {0, 0, 0, 0};   // F, P, G, D
    std::vector<int> pool;         // empty: every number
    bool showsRepeat = false;      // repeat label and spin shown, spin set to 1
    bool showsVideo = false;       // video button at Left 628
    const char *countSpin = nullptr;    // the row's games-count spin, its value and limit
    int countValue = 0;
    const char *countLabel = nullptr;   // gets the number of games the spins make
    bool marksCurrent = false;     // its run button flat, the page's others raised
    // Stages: run in order when the radio is clicked (outside a run: no busy, no restore).
    std::vector<PresetStage> stages;
    // The count dialog's switch goes on when the row's run starts, not at the click, so a
    // build by hand in between still asks.
    bool armsUnattended = false;

    static PresetSetUp shapeA(bool hidesConfig = false)
    {
        PresetSetUp s;
        s.hidesConfig = hidesConfig;
        return s;
    }
};

struct PresetPosition {
    int left = 0;
    int top = 0;
};

struct PresetRow {
    enum class Busy { WorkArea, PictureOnly, None };
    const char *radio;
    const char *radioCaption;
    PresetPosition radioAt;
    PresetSetUp setUp;
    const char *button;
    const char *buttonCaption;
    const char *buttonHint;
    bool clearPadFirst = false;
    const char *guardMessage = nullptr;   // nullptr: a silent guard
    Busy busy = Busy::WorkArea;
    bool busyAfterPrologue = false;
    std::vector<PresetStage> prologue{};
    std::vector<PresetStage> body{};
    std::vector<PresetStage> epilogue{};
    // A radio the run checks before its guard (its set-up runs when it was not checked).
    const char *selectFirst = nullptr;
};

// One preset page: its rows and the four shared controls.
struct PresetPage {
    const char *page;            // the page of PageControl2 (objectName)
    const char *anchor;          // anchor radio, checked at creation
    const char *anchorCaption;
    PresetPosition anchorAt;
    const char *reset;           // operation its click runs (ResetTab)
    const char *repeatSpin;      // nullptr: every row makes one pass
    int repeatValue;
    const char *repeatLabel;
    const char *repeatCaption;
    const char *video;           // nullptr: none
    const char *videoHint;
    std::vector<PresetRow> rows;
    // No run of the page hides the count dialog's waiting text once shown, not even one
    // that ends at a failing stage.
    bool keepsWaitingText = false;
};

// Placement of a run button its radio shows, and of the video button.
struct PresetPlaces {
    static constexpr int ButtonTop = 32, ButtonLeft = 577, ButtonHeight = 40, ButtonWidth = 93;
    static constexpr int VideoTop = 32, VideoLeftA = 678, VideoLeftB = 628, VideoSize = 40;
};

// The window a run drives. The composite window gives one; tests give synthetic ones.
class PresetHost {
public:
    virtual ~PresetHost() = default;
    virtual void clearPad() = 0;
    virtual bool isChecked(const char *name) = 0;
    virtual void guardMessage(const QString &text) = 0;
    virtual int spinValue(const char *name) = 0;
    virtual int matrixLineCount() = 0;
    virtual int boxLineCount(int box)
    {
        (void)box;
        return 0;
    }
    virtual void beginBusy(PresetRow::Busy mode) = 0;
    virtual void unattendedSwitch(bool on) = 0;
    // One stage that is no loop marker; operands already read.
    virtual void perform(const PresetStage &stage, const int values[4]) = 0;
    // Work area shown, picture stopped and parked, the count dialog asking again.
    virtual void restore() = 0;
    // The lint: whether a name is among the views, and the names a stage reaches
    // (its own name, or the controls a window operation presses).
    virtual bool has(const char *name) = 0;
    virtual QStringList namesOf(const PresetStage &stage);
};

// Steps 1–6 of a run: ClearPad first where the row says, the radio it selects first, the guard, busy before or after
// the prologue, the body repeated by the page's spin (read once; 0 or less: no pass), the
// epilogue. The count dialog's switch is on from the start of the run. Whatever ends the
// run (the guard, a stage that throws) the host is restored; a throw then goes on up.
// Returns false when the guard stopped it.
bool RunPreset(const PresetPage &page, const PresetRow &row, PresetHost &host);
// A stage list on its own (a radio's set-up), loops included.
void RunPresetStages(const std::vector<PresetStage> &stages, PresetHost &host);

// Every name the row's stages, controls and set-up use.
QStringList PresetNames(const PresetPage &page, const PresetRow &row);
// "row: name" for every name of the page the host does not have.
QStringList LintPresetPage(const PresetPage &page, PresetHost &host);

// Short makers for the tables.
namespace Stages {
inline const PresetValue keep = PresetValue::kept();
inline PresetStage op(PresetStage::Kind k, PresetValue a = {}, PresetValue b = {}, PresetValue c = {},
                      PresetValue d = {})
{
    PresetStage s{k, {}, nullptr, {}};
    s.values[0] = a;
    s.values[1] = b;
    s.values[2] = c;
    s.values[3] = d;
    return s;
}
inline PresetStage named(PresetStage::Kind k, const char *name, PresetValue a = {})
{
    PresetStage s = op(k, a);
    s.name = name;
    return s;
}
using K = PresetStage::Kind;
inline PresetStage clearPad() { return op(K::ClearPad); }
inline PresetStage hideConfig() { return op(K::HideConfig); }
inline PresetStage showConfig() { return op(K::ShowConfig); }
inline PresetStage beginBusy() { return op(K::BeginBusy); }
inline PresetStage endBusy() { return op(K::EndBusy); }
inline PresetStage beginUnattended() { return op(K::BeginUnattended); }
inline PresetStage unattendedOn() { return op(K::UnattendedOn); }
inline PresetStage unattendedOff() { return op(K::UnattendedOff); }
inline PresetStage endUnattended() { return op(K::EndUnattended); }
inline PresetStage restoreDialog() { return op(K::RestoreDialog); }
inline PresetStage poolMode() { return op(K::PoolMode); }
inline PresetStage setSpins(PresetValue f, PresetValue p, PresetValue g, PresetValue d)
{
    return op(K::SetSpins, f, p, g, d);
}
inline PresetStage markAll() { return op(K::MarkAll); }
inline PresetStage unmarkAll() { return op(K::UnmarkAll); }
inline PresetStage markPool(std::vector<int> numbers)
{
    PresetStage s = op(K::MarkPool);
    s.numbers = std::move(numbers);
    return s;
}
inline PresetStage draw() { return op(K::Draw); }
inline PresetStage build(int box) { return op(K::Build, box); }
inline PresetStage keepBox(int box, bool on) { return op(K::KeepBox, box, on ? 1 : 0); }
inline PresetStage clearBox(int box) { return op(K::ClearBox, box); }
inline PresetStage clearAllBoxes() { return op(K::ClearAllBoxes); }
inline PresetStage formGames() { return op(K::FormGames); }
inline PresetStage joinBoxLines(int mode) { return op(K::JoinBoxLines, mode); }
inline PresetStage sendBox(int box) { return op(K::SendBox, box); }
inline PresetStage mirrorAndSend(int box) { return op(K::MirrorAndSend, box); }
inline PresetStage loadMatrices(int box) { return op(K::LoadMatrices, box); }
inline PresetStage pickMatrix(PresetValue index) { return op(K::PickMatrix, index); }
inline PresetStage matrixPass() { return op(K::MatrixPass); }
inline PresetStage matrixMode() { return op(K::MatrixMode); }
inline PresetStage drawMatrix() { return op(K::DrawMatrix); }
inline PresetStage raiseWindow() { return op(K::RaiseWindow); }
inline PresetStage resetTab() { return op(K::ResetTab); }
inline PresetStage keepRandomLines(int box, PresetValue n) { return op(K::KeepRandomLines, box, n); }
inline PresetStage moveBox(int from, int to) { return op(K::MoveBox, from, to); }
inline PresetStage matrixToMirrorFile() { return op(K::MatrixToMirrorFile); }
inline PresetStage press(const char *name) { return named(K::Press, name); }
inline PresetStage setChecked(const char *name, bool on) { return named(K::SetChecked, name, on ? 1 : 0); }
inline PresetStage uncheckQuietly(const char *name) { return named(K::UncheckQuietly, name); }
inline PresetStage checkQuietly(const char *name) { return named(K::CheckQuietly, name); }
inline PresetStage setSpin(const char *name, PresetValue v) { return named(K::SetSpin, name, v); }
inline PresetStage show(const char *name) { return named(K::Show, name); }
inline PresetStage hide(const char *name) { return named(K::Hide, name); }
inline PresetStage move(const char *name, PresetValue left, PresetValue top, PresetValue width = PresetValue::kept(),
                        PresetValue height = PresetValue::kept())
{
    PresetStage s = op(K::Move, left, top, width, height);
    s.name = name;
    return s;
}
inline PresetStage loop(PresetValue passes) { return op(K::Loop, passes); }
inline PresetStage loopPerMatrixLine() { return op(K::LoopPerMatrixLine); }
inline PresetStage loopEnd() { return op(K::LoopEnd); }
} // namespace Stages

} // namespace Groups
