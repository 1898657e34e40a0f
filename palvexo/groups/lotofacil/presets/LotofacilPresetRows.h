#pragma once
#include <QString>
#include <vector>

// The preset rows of the Lotofácil composite combiner's pages "Completar e Ganhar",
// "Completar e Ganhar 2" and "Tirar e Ganhar": one table, read by the page widgets, the row
// set-ups, the "N Jogo" runs and the lint.
namespace Groups {

// The controls one page shares among its rows.
struct LfPresetPage {
    int index;               // 1, 2, 3
    const char *tab;         // objectName of the page
    const char *caption;
    const char *anchor;      // its "Ãncora" radio
    const char *gamesBox;    // nullptr: none
    const char *repeatBox;
    const char *maxLabel;    // nullptr: none
    const char *sizeSpin;    // completion size K; nullptr: none
};

enum class LfPoolBase { All, Even, Odd, None };
enum class LfMarkGroup { None, A, B };
enum class LfForm { Reseeding, Collecting, ThreeGroup, SingleDraw };
enum class LfExtra { HideLabel65, ClearBox9, HideSpin22, ShowSpin22 };

struct LfPresetRow {
    int page;                // 1, 2, 3
    int column, row;         // from 1, top left
    const char *radio;
    const char *caption;     // "4 Dez-7"
    const char *gameButton;  // "N Jogo"
    const char *gameCaption;
    const char *one;         // "1", "2", "3"; nullptr: none
    const char *two;
    const char *three;
    int p, g, d;
    LfPoolBase base;
    std::vector<int> pads;   // clicked after the base, ascending
    int minimum;             // -1: none (short form)
    int maximum;             // -1: none
    LfMarkGroup group;
    bool hidesConfig;        // false: "8/15 Dez" skips the hiding step
    bool shortForm;          // "12 Dez": steps 1–6 only
    std::vector<LfExtra> extras;
    LfForm form;
};

const std::vector<LfPresetPage> &lotofacilPresetPages();
const std::vector<LfPresetRow> &lotofacilPresetRows();
const LfPresetPage &presetPageOf(const LfPresetRow &row);
const LfPresetRow *presetRowByButton(const QString &button);   // any of its run buttons

// The thirty "N Jogo" buttons of group A and the twenty of group B, in their order.
const std::vector<const char *> &presetMarkGroup(LfMarkGroup group);
// The row that marks SpeedButton298 on its own after group B.
inline constexpr const char *SingleDrawButton = "SpeedButton298";

// X and Y read from the radio's caption: "4 Dez-7" -> 4, 7; "1 Dez/2" -> 1, 2;
// "8/12 Dez" -> 8, 12; false for a caption of another form ("12 Dez").
bool presetXY(const QString &caption, int &x, int &y);
// C(n, k), saturating at INT64_MAX.
qint64 presetBinomial(int n, int k);
// The pool numbers a row's set-up leaves, ascending.
std::vector<int> presetPool(const LfPresetRow &row);

} // namespace Groups
