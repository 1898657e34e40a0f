// The completion buttons "1", "2" and "3" of the preset rows: three run designs over the
// row table, two variants, no code per button.
#include "LotofacilPresets.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CompositeCombiner.h"
#include "DialogService.h"
#include "Utf8.h"

namespace Groups {

namespace {

// A null name matches nothing, so a row that lacks a button can be asked too. Contents are
// compared, since equal literals may have different addresses.
bool is(const char *name, const char *other)
{
    return name && QLatin1String(name) == QLatin1String(other);
}

} // namespace

// Pushes one run per preset row into each of the three lists, in table order. The lookups below
// find a run by the row's index alone, so no row may be left out.
void LotofacilPresets::buildCompletionRows()
{
    using namespace Stages;
    for (const LfPresetRow &r : lotofacilPresetRows()) {
        const LfPresetPage &pg = presetPageOf(r);
        for (int d = 0; d < 3; ++d) {
            const char *button = d == 0 ? r.one : d == 1 ? r.two : r.three;
            Run run;
            run.page = PresetPage{pg.tab, pg.anchor, "Ãncora", {8, 8}, nullptr, pg.repeatBox, 0, nullptr, nullptr,
                                  nullptr, nullptr, {}, /*keepsWaitingText*/ true};
            PresetRow &row = run.row;
            row.radio = r.radio;
            row.radioCaption = r.caption;
            row.setUp.shape = PresetSetUp::Shape::B;
            row.button = button ? button : "";
            row.buttonCaption = d == 0 ? "1" : d == 1 ? "2" : "3";
            row.buttonHint = "";
            row.busy = PresetRow::Busy::WorkArea;
            row.busyAfterPrologue = true;
            if (!button || !pg.sizeSpin) {
                // A row without this button or without a size spin still gets a run with no
                // stages, which keeps the later indices in step with the table.
                m_completions[d].push_back(std::move(run));
                continue;
            }
            // Names the spin without reading it, so a prologue can change the size first and the
            // pass then works with the new value.
            const PresetValue k = PresetValue::ofSpin(pg.sizeSpin);
            const bool variant299 = is(button, "SpeedButton299");
            const bool variant322 = is(button, "SpeedButton322");
            // One pass: K numbers off the matrix line into box 2.
            std::vector<PresetStage> pass{beginUnattended(), poolMode(), show("rdoEscolherFixas"), setSpins(0, k, 1, k),
                                          pickMatrix(variant299 ? PresetValue::loopIndex() : PresetValue(0)),
                                          press("btn_espelho"), draw(), build(2)};
            // SpeedButton322 leaves out these stages and joins through JoinAsChecked in its
            // epilogue.
            if (!variant322) {
                if (d > 0)
                    pass.push_back(setChecked("rb2", true));
                pass.push_back(clearBox(4));
                pass.push_back(Stages::showConfig());
            }
            // Position 3 is just before setSpins. Box 2 must be kept before the build, or a later
            // pass would replace the lines of the earlier ones. SpeedButton299 does this once, in
            // its prologue.
            if (!variant299)
                pass.insert(pass.begin() + 3, keepBox(2, true));
            // Games are formed before boxes 1 and 2 are emptied, because those boxes are the
            // input.
            const std::vector<PresetStage> common{formGames(),     clearBox(1),   clearBox(2),
                                                  endBusy(),       restoreDialog(), keepBox(1, false),
                                                  resetTab(),      press("BlankMatrixLabels"), press("ShowJogos")};
            // This run stops once box 2 is filled: it forms no games and clears no box. That is
            // why plannedCompletion counts just box 2 plus the matrix list for it.
            if (variant299) {
                row.busy = PresetRow::Busy::PictureOnly;
                run.page.repeatSpin = nullptr;   // one pass per matrix line instead
                row.prologue = {setSpin("SpinEdit2", PresetValue::ofSpin("SpinEdit16")), keepBox(2, true)};
                row.body.push_back(loopPerMatrixLine());
                row.body.insert(row.body.end(), pass.begin(), pass.end());
                row.body.push_back(loopEnd());
                row.epilogue = {endBusy(), restoreDialog()};
            } else {
                // The third design makes one pass with 15 - x numbers: an x of 11 read from the
                // caption sets the size spin to 4.
                if (d == 2) {
                    int x = 0, y = 0;
                    presetXY(utf8(r.caption), x, y);
                    row.prologue = {setSpin(pg.repeatBox, 1), setSpin(pg.sizeSpin, 15 - x), keepBox(9, true)};
                } else {
                    // "2" of "4 Dez-6" copies the games box, the others the kept count.
                    const char *count = is(button, "SpeedButton267") ? pg.gamesBox : "SpinEdit16";
                    row.prologue = {setSpin(pg.repeatBox, PresetValue::ofSpin(count)), keepBox(9, true)};
                }
                if (variant322)
                    row.busy = PresetRow::Busy::PictureOnly;
                row.body = pass;
                // The join has to come ahead of the common stages, which form the games and then
                // clear the boxes. The first design has no join.
                if (d > 0)
                    row.epilogue.push_back(variant322 ? press("JoinAsChecked") : joinBoxLines(2));
                row.epilogue.insert(row.epilogue.end(), common.begin(), common.end());
            }
            m_completions[d].push_back(std::move(run));
        }
    }
}

// The index comes from the row's address, so the argument must refer to an element of
// lotofacilPresetRows() itself; a copy would give a meaningless offset. The design's integer value
// picks the list that d filled.
const PresetPage &LotofacilPresets::completionPage(const LfPresetRow &row, Completion design) const
{
    return m_completions[int(design)][size_t(&row - lotofacilPresetRows().data())].page;
}

const PresetRow &LotofacilPresets::completionRow(const LfPresetRow &row, Completion design) const
{
    return m_completions[int(design)][size_t(&row - lotofacilPresetRows().data())].row;
}

// Estimates the longest list the run can produce, or returns -1 when passes are due but there is
// no matrix line. It predicts what the set-up and prologue will do, so a change to those stages
// has to be repeated here.
qint64 LotofacilPresets::plannedCompletion(const LfPresetRow &row, Completion design) const
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    const LfPresetPage &pg = presetPageOf(row);
    const PresetRow &run = completionRow(row, design);
    // Read before CompleteRow checks the radio: while it is unchecked, the set-up has still to run
    // and will overwrite the games box.
    const bool checked = n.control<QAbstractButton>(utf8(row.radio))->isChecked();
    const qint64 list = w.hasMatrixTools() ? w.matrices().count() : 0;
    const qint64 box2 = w.box(2).count();
    // Each matrix line adds one line to box 2: 10 lines there and 5 matrices give 15. An empty
    // list adds 0 and is not refused.
    if (is(run.button, "SpeedButton299"))
        return box2 + list;
    // The passes the run will make, as its prologue will set them.
    qint64 passes = 1;
    // The Rest design stays at one pass, as its prologue sets the repeat box to 1.
    if (design != Completion::Rest) {
        const char *count = is(run.button, "SpeedButton267") ? pg.gamesBox : "SpinEdit16";
        passes = n.control<Controls::SpinEdit>(utf8(count))->value();
        if (is(run.button, "SpeedButton267") && !checked)
            passes = row.minimum;   // the set-up will put it there
    }
    if (passes >= 1 && list == 0)
        return -1;
    // A negative count means no pass. It also gets by the empty-list test above, which asks for at
    // least one.
    passes = qMax<qint64>(0, passes);
    // The set-up empties box 9 on most rows; counted as it stands (an upper bound).
    const qint64 box9 = w.box(9).count();
    const qint64 box1 = w.box(1).count();
    if (design == Completion::Analysis) {
        // "Formar Jogos" over box 1 and the non-empty boxes after it, box 2 grown by the passes.
        double product = 1;
        // Take 10 lines in box 1, 3 in box 2, 2 passes, 4 in box 3 and none in box 4: the product
        // is 10 * 5 * 4 = 200, and 50 lines in box 9 make it 250.
        const qint64 second = box2 + passes;
        if (box1 == 0) {
            product = double(second);
        } else {
            product = double(box1);
            if (second > 0) {
                product *= double(second);
                // Stops at the first empty box, so a filled box 6 does not count when box 5 is
                // empty.
                for (int b = 3; b <= 8 && !w.box(b).isEmpty(); ++b)
                    product *= double(w.box(b).count());
            }
        }
        const double total = double(box9) + product;
        // The product can exceed 64 bits, and converting such a double to qint64 is undefined,
        // hence the cap. Box 2 sets the lower bound because it is filled before the games are
        // formed.
        return total > 9e18 ? LLONG_MAX : qMax<qint64>(qint64(total), second);
    }
    // A join is counted as the longer of the two boxes, not as their product: 20 lines in box 1, 3
    // + 4 in box 2 and 50 in box 9 give 70.
    return qMax(box2 + passes, box9 + qMax(box1, box2 + passes));
}

void LotofacilPresets::CompleteRow(const LfPresetRow &row, Completion design)
{
    CompositeCombiner &w = *m_w;
    // A click during a build or another preset is dropped, since both would work on the same
    // boxes.
    if (w.isBuilding() || w.isRunningPreset())
        return;
    const PresetRow &run = completionRow(row, design);
    // Worked out before the first stage, nothing changed when refused.
    const qint64 planned = plannedCompletion(row, design);
    if (planned < 0) {
        Dialogs::messageBox(utf8("Você tem que gerar os jogos da linha antes de completá-los"),
                            utf8("A T E N Ç Ã O"));
        return;
    }
    if (planned > Groups::ListLimit::MaxLines) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(planned), utf8("A T E N Ç Ã O"));
        return;
    }
    // "Check R": its set-up runs when R was not checked; then the run, its guard met.
    w.names().setChecked(utf8(row.radio), true);
    runGuarded(completionPage(row, design), run);
}

} // namespace Groups
