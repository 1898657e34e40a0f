// The rows of "Semi Prontos" and "Palvex das Combinações": data for the one preset runner.
#include "LotofacilReadyPages.h"

#include <QHash>

namespace Groups {

namespace {

using namespace Stages;
using List = std::vector<PresetStage>;

// The left list is taken by value and returned, so neither operand changes. That lets a named
// piece such as fiveOfTen or nine be joined into a body twice.
List operator+(List a, const List &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const char *const LotofacilRepeatCaption = "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida";
// A ready-made stage shared by several closes. It is built with this unit's other globals, so
// semiProntos() must not be called from another unit's static initialiser, which might run earlier
// and copy it before it exists.
const PresetStage closeMirror = press("Tfrm_espelho_lotomania.SpeedButton9");   // its "Fechar"

// The closes after a row's own last steps.
List closeE1()
{
    // For rows that send box 2 directly, so there is no mirror window to close. Only the fourth
    // spin is written, and the final keepBox(2, false) undoes the keep set by wholeGroups().
    return {resetTab(), setSpins(keep, keep, keep, 1), clearAllBoxes(), endBusy(), keepBox(2, false), showConfig(),
            endUnattended()};
}
List closeE2()
{
    // For rows that send box 1 through the mirror: the same reset, but it releases box 1, which
    // complements() had set to keep, and also closes the mirror window.
    return {resetTab(), setSpins(keep, keep, keep, 1), clearAllBoxes(), keepBox(1, false), closeMirror, endBusy(),
            endUnattended()};
}
// For rows that mirror box 9. Their bodies have already released boxes 1 and 2, so no keepBox is
// needed here.
List closeE3() { return {resetTab(), clearAllBoxes(), endBusy(), closeMirror, endUnattended()}; }

// Both ends are included: numbers(11, 15) gives five values. A first above last gives an empty
// list.
std::vector<int> numbers(int first, int last)
{
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

// Fills in what the rows of this page share. The values go into PresetRow by position, in the
// order palvexRow() sets them by name, so a member added or moved there must be matched here. Only
// rb_eliminar4 passes hidesConfig as true.
PresetRow semiPronto(const char *radio, const char *caption, PresetPosition at, const char *button,
                     const char *buttonCaption, List prologue, List body, List epilogue, bool hidesConfig = false)
{
    return {radio,
            caption,
            at,
            PresetSetUp::shapeA(hidesConfig),
            button,
            buttonCaption,
            "",
            /*clearPadFirst*/ true,
            /*silent guard*/ nullptr,
            PresetRow::Busy::WorkArea,
            false,
            std::move(prologue),
            std::move(body),
            std::move(epilogue)};
}

// Whole groups: games of 25 - N straight into box 2.
List wholeGroups(int f, int p, int g, int d)
{
    // The spins must cover the pool as f + p x g = 25, with d leaving out exactly one group. For
    // (1, 4, 6, 21): 1 + 4 x 6 = 25 and 21 = 25 - 4, so six games, one per group left out. For (0,
    // 5, 5, 20) it is five.
    return {beginUnattended(), poolMode(), setSpins(f, p, g, d), markAll(), draw(), build(2), unattendedOff(),
            keepBox(2, true)};
}

// Complements: games of N into box 1, the mirror tool sends the rest.
List complements(int f, int p, int g, int d)
{
    // Here d is the count of numbers to eliminate, and the mirror turns a game of d into one of 25
    // - d. With (1, 2, 5, 7) a game is 1 number plus 3 of the 5 pairs, so 10 games of 7, sent as
    // games of 18; a sixth pair makes it 20.
    return {beginUnattended(), poolMode(), setSpins(f, p, g, d), markAll(), draw(), build(1), keepBox(1, true),
            unmarkAll()};
}

// Five of 1-6 into box 1 (six games), used by rows 8, 10 and 11.
List fiveOfSix()
{
    // Six single numbers taken five at a time give the six lines that the box 2 lines are later
    // combined with.
    return {beginUnattended(), poolMode(), setSpins(0, 1, 6, 5), markPool(numbers(1, 6)), draw(), build(1),
            showConfig()};
}

List eliminar8Body()
{
    // Seven of the ten marked numbers are drawn, and taking them five at a time gives 21 lines.
    const List fiveOfTen{poolMode(), setSpins(0, 1, 7, 5), markPool(numbers(1, 10)), draw(), build(1)};
    // Box 1 is set to keep between the two passes, so the second draw adds its 21 lines to the
    // first, 42 in all. Without it the second build would not accumulate.
    List out = List{beginUnattended()} + fiveOfTen + List{keepBox(1, true), showConfig(), unmarkAll()};
    out = out + List{beginUnattended()} + fiveOfTen + List{showConfig(), unmarkAll()};
    // The three ranges 11-15, 16-20 and 21-25 give 10 triples apiece, so box 2 ends with 30 lines.
    // The keep set after the first build lets the later ones add to it.
    for (int first : {11, 16, 21}) {
        out = out + List{poolMode(), setSpins(0, 1, 5, 3), markPool(numbers(first, first + 4)), draw(), build(2),
                         keepBox(2, true)};
        if (first != 21)
            out.push_back(showConfig());
        out.push_back(unmarkAll());
    }
    // formGames() has to come before clearBox(1), since it works from the boxes' lines. Box 9 is
    // then set to keep, as the epilogue still has to join and mirror it.
    return out + List{joinBoxLines(2), keepBox(2, false), keepBox(1, false), formGames(), clearBox(1), keepBox(9, true)};
}

List eliminar8bBody()
{
    // Only this first pass switches matrixMode() on; the two passes in the loop below do not
    // repeat it. One pass makes 4 lines of 6 numbers, a line per group.
    List out{beginUnattended(), poolMode(), setSpins(0, 6, 4, 6), markAll(), matrixMode(), draw(), build(1),
             unattendedOff(), keepBox(1, true)};
    for (int i = 0; i < 2; ++i)
        out = out + List{showConfig(), markAll(), beginUnattended(), poolMode(), setSpins(0, 6, 4, 6), draw(),
                         build(1), unattendedOff(), keepBox(1, true)};
    // Three passes leave 12 lines of six in box 1, which become the matrices, so they must be
    // loaded before the box is cleared. With spins (6, 2, 3, 8) the six are fixed and one of three
    // pairs is added: 12 x 3 = 36 games of 8.
    return out + List{loadMatrices(1), beginUnattended(), poolMode(), setSpins(6, 2, 3, 8), drawMatrix(), unmarkAll(),
                      setSpins(0, 0, 0, 0), unattendedOff(), clearBox(1), keepBox(1, false), formGames(),
                      keepBox(2, false), keepBox(9, true), clearBox(2)};
}

List eliminar9bBody()
{
    // Three of six groups of 3 make 20 games of 9. Run twice with box 1 kept in between, that is
    // 40, and the mirror sends them as games of 16.
    const List nine{beginUnattended(), poolMode(), setSpins(0, 3, 6, 9), markAll(), draw(), build(1), unattendedOff()};
    return nine + List{keepBox(1, true), showConfig()} + nine;
}

List eliminar8cBody()
{
    // Box 1 gets six lines of five, and box 2 gets ten triples from 11-15 plus ten from 16-20.
    // Every pairing gives 6 x 20 = 120 games of 8.
    List out = fiveOfSix() + List{unmarkAll()};
    out = out + List{poolMode(), setSpins(0, 1, 5, 3), markPool(numbers(11, 15)), draw(), build(2), keepBox(2, true),
                     unmarkAll()};
    out = out + List{poolMode(), setSpins(0, 1, 5, 3), markPool(numbers(16, 20)), draw(), build(2), unmarkAll()};
    // The games are formed while both boxes are still full; only then are the keeps lifted and the
    // boxes emptied.
    return out + List{formGames(), keepBox(9, true), keepBox(2, false), keepBox(1, false), clearBox(2), clearBox(1)};
}

List eliminar9cBody()
{
    List out;
    bool first = true;
    // Box 1 comes from the row's prologue. Here each set of six, taken four at a time, adds 15
    // lines to box 2. The epilogue pairs the 30 with box 1's six lines: 180 games of 9.
    for (const std::vector<int> &six : {std::vector<int>{11, 12, 13, 16, 17, 18}, std::vector<int>{14, 15, 19, 20, 24, 25}}) {
        out = out + List{unmarkAll(), beginUnattended(), poolMode(), setSpins(0, 1, 6, 4), markPool(six), draw(), build(2)};
        // The keep is needed only once, after the first set, so that the second set adds to box 2.
        if (first)
            out = out + List{keepBox(2, true), showConfig()};
        first = false;
    }
    return out;
}

PresetPage makeLotofacilSemiProntos()
{
    // Two columns of radios; every run button at 577/32 once its radio shows it.
    auto at = [](int index) {
        // Fills downwards, six to a column: index 5 lands at 8/142 and index 6 starts the second
        // column at 200/32.
        return PresetPosition{index < 6 ? 8 : 200, 32 + (index % 6) * 22};
    };
    // The button captions can be checked against the spins. For rb_eliminar9, fiveOfSix() gives 6
    // lines and (0, 2, 8, 4) takes 2 of 8 pairs from 10-25, 28 lines, so 6 x 28 = 168. A radio
    // renamed here must be renamed in videoKey() too.
    return {"tabsemiprontos", "RadioButton2", "Âncora", {8, 8}, "RadioButton2Click", "SpinEdit1", 1, "Label30",
            LotofacilRepeatCaption, "spb_video", "Veja o Vídeo sobre esta combinação",
            {
                semiPronto("rb_eliminar4", "Eliminar 4 pedras", at(0), "spb_elimina4", "6 Jogos", {},
                           wholeGroups(1, 4, 6, 21), List{sendBox(2)} + closeE1(), true),
                semiPronto("rb_eliminar5", "Eliminar 5 pedras", at(1), "spb_elimina5", "5 Jogos", {},
                           wholeGroups(0, 5, 5, 20), List{sendBox(2)} + closeE1()),
                semiPronto("rb_eliminar6", "Eliminar 6 pedras", at(2), "spb_elimina6", "4 Jogos", {},
                           complements(0, 6, 4, 6), List{mirrorAndSend(1)} + closeE2()),
                semiPronto("rb_eliminar7", "Eliminar 7 pedras", at(3), "spb_elimina7", "10 Jogos", {},
                           complements(1, 2, 5, 7), List{mirrorAndSend(1)} + closeE2()),
                semiPronto("rb_eliminar7b", "Eliminar 7 pedras-2", at(4), "spb_elimina7_2", "20 Jogos", {},
                           complements(1, 2, 6, 7), List{mirrorAndSend(1)} + closeE2()),
                semiPronto("rb_eliminar8", "Eliminar 8 pedras", at(5), "spb_elimina8", "42 Jogos", {}, eliminar8Body(),
                           List{joinBoxLines(6), mirrorAndSend(9)} + closeE3()),
                semiPronto("rb_eliminar8b", "Eliminar 8 pedras-2", at(6), "spb_elimina8_2", "36 Jogos", {},
                           eliminar8bBody(), List{joinBoxLines(6), mirrorAndSend(9)} + closeE3()),
                semiPronto("rb_eliminar9", "Eliminar 9 pedras", at(7), "spb_elimina9", "168 jogos", fiveOfSix(),
                           {unmarkAll(), beginUnattended(), poolMode(), setSpins(0, 2, 8, 4), markPool(numbers(10, 25)),
                            draw(), build(2), formGames(), keepBox(9, true), keepBox(2, false), clearBox(2), showConfig()},
                           {mirrorAndSend(9), setSpins(keep, keep, keep, 1), endBusy(), closeMirror, endUnattended(),
                            resetTab(), keepBox(9, false), clearBox(1)}),
                // Its close raises the window through the side panel and writes D = 0, which
                // the spin holds as it can; the run still ends with the dialog asking again.
                semiPronto("rb_eliminar9b", "Eliminar 9 pedras-2", at(8), "spb_elimina9_2", "40 Jogos", {},
                           eliminar9bBody(),
                           {beginBusy(), beginUnattended(), mirrorAndSend(1), resetTab(), clearAllBoxes(), keepBox(1, false),
                            setSpins(keep, keep, keep, 0), press("TFrm_texto.fsb_gpcomposto"), endBusy(), closeMirror,
                            endUnattended(), resetTab()}),
                semiPronto("rb_eliminar8c", "Eliminar 8 pedras-3", at(9), "spb_elimina8_3", "120 Jogos", {},
                           eliminar8cBody(), List{mirrorAndSend(9)} + closeE3()),
                semiPronto("rb_eliminar9c", "Eliminar 9 pedras-3", at(10), "spb_elimina9_3", "180 Jogos", fiveOfSix(),
                           eliminar9cBody(),
                           {formGames(), keepBox(9, true), keepBox(2, false), keepBox(1, false), clearBox(2), clearBox(1),
                            mirrorAndSend(9), resetTab(), clearAllBoxes(), setSpins(keep, keep, keep, 1), endBusy(),
                            closeMirror, endUnattended(), resetTab()}),
            }};
}

// The close of every "Palvex das Combinações" run after its send.
List palvexClose()
{
    // With the matrices list emptied no pick could lower the matrix pass's skipped
    // question: the run lowers it, so the player's next build asks again.
    return {clearAllBoxes(), endBusy(),          endUnattended(),          showConfig(),
            keepBox(1, false), resetTab(),       press("ClearMatrices"),   press("BlankMatrixLabels"),
            press("AskCountAgain")};
}

PresetRow palvexRow(const LotofacilReadyPages::MatrixSize &s, int index)
{
    // Refers to the spin rather than to s.kept, so the number of lines kept follows SpinEdit41 and
    // not the table's starting value.
    const PresetValue kept = PresetValue::ofSpin("SpinEdit41");
    const int y = s.size;
    PresetRow row;
    row.radio = s.radio;
    row.radioCaption = s.caption;
    // Four radios to a column: index 3 is at 8/104, index 4 at 198/32.
    row.radioAt = {8 + (index / 4) * 190, 32 + (index % 4) * 24};
    // The size radio prepares the pad itself; the count dialog's switch goes on at the run.
    row.setUp.shape = PresetSetUp::Shape::Stages;
    row.setUp.armsUnattended = true;
    row.button = s.button;
    row.buttonCaption = s.buttonCaption;
    row.buttonHint = "";
    row.clearPadFirst = false;   // the first Draw needs the set-up's pool
    row.guardMessage = nullptr;
    row.busy = PresetRow::Busy::WorkArea;
    row.busyAfterPrologue = true;
    // Lists all games of s.perGame numbers from the matrix held in box 4, then thins box 1 at
    // random. For 17 numbers taken 15 at a time, 136 lines are built and only the count in the
    // spin survives.
    const List listing{loadMatrices(4), press("PickFirstMatrix"), beginUnattended(), poolMode(), show("rdoEscolherFixas"),
                       setSpins(0, 1, y, s.perGame), draw(), build(1), keepRandomLines(1, kept)};
    // The prologue puts the first matrix into box 4, and the body ends by drawing the next one, so
    // a pass always starts with a matrix waiting. Finished games move to box 2, which is kept,
    // because box 1 is needed again for the next listing.
    if (s.pattern == 1) {
        row.prologue = {draw(), build(4)};
        row.body = listing + List{moveBox(1, 2), keepBox(2, true), showConfig(), markAll(), setSpins(0, 1, y, y), draw(),
                                  build(4)};
        row.epilogue = List{sendBox(2)} + palvexClose();
    } else {
        // One matrix serves the whole run, so the body draws no new one; the matrix is also
        // written to the mirror file before box 4 is built.
        row.prologue = {draw(), matrixToMirrorFile(), build(4)};
        row.body = listing;
        // For pattern 3 the lines kept in box 1 become the matrices of a second pass, so they are
        // loaded before matrixPass() runs. Pattern 2 goes straight to the send.
        row.epilogue = s.pattern == 3 ? List{loadMatrices(1), setSpins(0, 1, 15, 15), matrixPass()} : List{};
        // Only here does the table's sendBox count. Pattern 1 rows have box 2 written into their
        // epilogue, so changing their table entry would not alter what is sent.
        row.epilogue = row.epilogue + List{sendBox(s.sendBox)} + palvexClose();
    }
    return row;
}

PresetPage makePalvex()
{
    // The two null pointers stand where the other page names its video button and hint.
    PresetPage page{"TabSheet1", "RadioButton14", "Ãncora", {8, 8}, "RadioButton14Click", "SpinEdit11", 1,
                    "lblQuantasMatrizes", "Quantas Matrizes", nullptr, nullptr, {}};
    // The index places the radio, and rows are added in table order, which rowOf() relies on.
    int i = 0;
    for (const LotofacilReadyPages::MatrixSize &s : LotofacilReadyPages::matrixSizes())
        page.rows.push_back(palvexRow(s, i++));
    return page;
}

} // namespace

// The listed column is the number of ways to take perGame numbers out of size: 16 over 15 is 16,
// 20 over 15 is 15504, 22 over 16 is 74613. It must be worked out again whenever either of the two
// changes.
const std::vector<LotofacilReadyPages::MatrixSize> &LotofacilReadyPages::matrixSizes()
{
    static const std::vector<MatrixSize> sizes{
        {"rbt_16", "16 pedras", 16, true, 1, "SpeedButton158", "1 Jogo", 1, 15, 16, 2},
        {"rbt_17", "17 pedras", 17, true, 1, "SpeedButton160", "1 Jogo", 1, 15, 136, 2},
        {"rbt_18", "18 pedras", 18, true, 1, "SpeedButton161", "1 Jogo", 1, 15, 816, 2},
        {"rbt_19", "19 pedras", 19, true, 1, "SpeedButton162", "1 Jogo", 1, 15, 3876, 2},
        {"rbt_20", "20 pedras", 20, true, 3, "SpeedButton163", "3 Jogos", 1, 15, 15504, 2},
        {"rbt_21", "21 pedras", 21, true, 6, "SpeedButton164", "6 Jogos", 2, 15, 54264, 1},
        {"rbt_22", "22 pedras", 22, false, 15, "SpeedButton165", "15 jogo", 3, 16, 74613, 2},
        {"rbt_23", "23 pedras", 23, false, 35, "SpeedButton166", "35 jogo", 3, 15, 490314, 1},
    };
    return sizes;
}

const PresetPage &LotofacilReadyPages::semiProntos()
{
    // Built on the first call and then shared, so callers may hold references to the page and its
    // rows.
    static const PresetPage page = makeLotofacilSemiProntos();
    return page;
}

const PresetPage &LotofacilReadyPages::palvex()
{
    static const PresetPage page = makePalvex();
    return page;
}

const PresetRow &LotofacilReadyPages::rowOf(const MatrixSize &size)
{
    // The row index is the entry's distance from the start of the table, so size must be a
    // reference into matrixSizes() itself. A copied MatrixSize would give a meaningless index. The
    // rbt_18 entry, third in the table, gives rows[2].
    return palvex().rows[size_t(&size - matrixSizes().data())];
}

QString LotofacilReadyPages::videoKey(const QString &radio)
{
    // rb_eliminar7 and rb_eliminar7b share one page.
    static const QHash<QString, QString> keys{
        {"rb_eliminar4", "VideoLotofacilEliminar4"},   {"rb_eliminar5", "VideoLotofacilEliminar5"},
        {"rb_eliminar6", "VideoLotofacilEliminar6"},   {"rb_eliminar7", "VideoLotofacilEliminar7"},
        {"rb_eliminar7b", "VideoLotofacilEliminar7"},  {"rb_eliminar8", "VideoLotofacilEliminar8"},
        {"rb_eliminar8b", "VideoLotofacilEliminar8b"}, {"rb_eliminar8c", "VideoLotofacilEliminar8c"},
        {"rb_eliminar9", "VideoLotofacilEliminar9"},   {"rb_eliminar9b", "VideoLotofacilEliminar9b"},
        {"rb_eliminar9c", "VideoLotofacilEliminar9c"},
    };
    // The match is exact and case-sensitive; an unknown radio gives an empty QString.
    return keys.value(radio);
}

} // namespace Groups
