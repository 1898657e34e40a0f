/*
 * Keeps the preset table that drives the combiner's preset pages and answers lookups on it. Row
 * literals pass through two small builders that fill in what a family of rows shares; makeRows()
 * then adjusts the two rows that differ, and the finished table sits in a function-local static.
 * Lookups hand out references and pointers into that table, so callers may hold on to them and
 * compare them by address. The remaining functions turn a row into numbers: X and Y out of its
 * caption, a count of combinations, and the pool its set-up leaves marked.
 */
#include "LotofacilPresetRows.h"

#include <QRegularExpression>
#include <climits>

namespace Groups {

namespace {

using E = LfExtra;
using B = LfPoolBase;
using G = LfMarkGroup;
using F = LfForm;

// Used together with the base None: toggled onto an empty pool, these give exactly the fifteen
// numbers 11 to 25, which agrees with the Y of 15 in the rows that use the list.
const std::vector<int> Pads11to25{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// Extras lists shared by several rows. PresetRowSetup works through a list from front to back, and
// a row that lacks one of these values leaves the control concerned as it was.
const std::vector<E> H65H22{E::HideLabel65, E::HideSpin22};
const std::vector<E> H22{E::HideSpin22};
const std::vector<E> C9{E::ClearBox9};
const std::vector<E> C9H22{E::ClearBox9, E::HideSpin22};

// Page 1, columns 1 to 3 (the re-seeding runs, mark group A).
LfPresetRow a(int col, int row, const char *radio, const char *caption, const char *button, const char *buttonCaption,
              const char *one, const char *two, const char *three, int p, int g, int d, int min, int max,
              std::vector<E> extras)
{
    // Positional initialisation: the values must follow the field order of LfPresetRow. p, g and
    // d, like min and max, are plain ints side by side, so swapping two of them still compiles. In
    // the table d equals p times g, as in 5 x 5 = 25 for "1 Dez/2" and 1 x 7 = 7 for "4 Dez-7".
    return {1, col, row, radio, caption, button, buttonCaption, one, two, three, p, g, d, B::All, {}, min, max, G::A,
            true, false, std::move(extras), F::Reseeding};
}

// Page 1 column 4 and page 2 (the collecting runs, mark group B).
LfPresetRow b(int page, int col, int row, const char *radio, const char *caption, const char *button,
              const char *buttonCaption, const char *one, const char *two, const char *three, int y, B base,
              std::vector<int> pads, int min, int max, std::vector<E> extras)
{
    // y fills both g and d while p is 1: y groups of one number, which asks for a single game of y
    // numbers. For "7 Dez-10" that is 1, 10 and 10. Base and pads come from the caller because
    // these rows differ in their pool, while the rows made by a() start from the full 25.
    return {page, col, row, radio, caption, button, buttonCaption, one, two, three, 1, y, y, base, std::move(pads),
            min, max, G::B, true, false, std::move(extras), F::Collecting};
}

std::vector<LfPresetRow> makeRows()
{
    // min becomes the starting value of the games box and max its upper limit. As an example, the
    // 120 of "7 Dez-10" is C(10, 7), the number of lines there are to choose from. The screen
    // position comes from column and row, not from the place in this list, but the prepared runs
    // are stored under the list index.
    std::vector<LfPresetRow> rows{
        a(1, 1, "rbt_1", "1 Dez/2", "SpeedButton200", "2 Jogo", "SpeedButton68", "SpeedButton263", "SpeedButton323", 5, 5, 25, 2, 2, H65H22),
        a(1, 2, "rbt_2", "2 Dez/3", "SpeedButton201", "3 Jogo", "SpeedButton69", "SpeedButton264", "SpeedButton324", 5, 5, 25, 2, 3, H65H22),
        a(1, 3, "rbt_3", "3 Dez/4", "SpeedButton202", "4Jogo", "SpeedButton70", "SpeedButton265", "SpeedButton325", 5, 5, 25, 2, 4, H65H22),
        a(1, 4, "rbt_4", "4 Dez-5", "SpeedButton203", "5Jogo", "SpeedButton71", "SpeedButton266", "SpeedButton326", 1, 5, 5, 3, 5, H65H22),
        a(1, 5, "rbt_4_2", "4 Dez-6", "SpeedButton208", "15 Jogo", "SpeedButton72", "SpeedButton267", "SpeedButton327", 1, 6, 6, 4, 15, {E::HideLabel65}),
        a(1, 6, "rbt_4_3", "4 Dez-7", "SpeedButton209", "8 Jogo", "SpeedButton75", "SpeedButton84", "SpeedButton328", 1, 7, 7, 8, 35, H65H22),
        a(1, 7, "rbt_4_4", "4 Dez-8", "SpeedButton210", "15 Jogo", "SpeedButton76", "SpeedButton87", "SpeedButton329", 1, 8, 8, 15, 70,
          {E::HideLabel65, E::ClearBox9, E::ShowSpin22}),
        a(1, 8, "rbt_4_5", "4 Dez-9", "SpeedButton211", "40 Jogo", "SpeedButton77", "SpeedButton88", "SpeedButton330", 1, 9, 9, 40, 126, H65H22),
        a(1, 9, "rbt_4_6", "4 Dez-10", "SpeedButton212", "60 Jogo", "SpeedButton82", "SpeedButton89", "SpeedButton331", 1, 10, 10, 60, 210, H65H22),
        a(1, 10, "rbt_4_7", "4 Dez-14", "SpeedButton67", "80 Jogo", "SpeedButton83", "SpeedButton90", "SpeedButton322", 1, 14, 14, 80, 1010, H65H22),

        a(2, 1, "rbt_5", "5 Dez-6", "SpeedButton204", "2 Jogo", "SpeedButton91", "SpeedButton110", "SpeedButton312", 1, 6, 6, 2, 6, H65H22),
        a(2, 2, "rbt_5_7", "5 Dez-7", "SpeedButton213", "4 Jogo", "SpeedButton95", "SpeedButton111", "SpeedButton313", 1, 7, 7, 4, 21, H65H22),
        a(2, 3, "rbt_5_8", "5 Dez-8", "SpeedButton214", "6 Jogo", "SpeedButton96", "SpeedButton115", "SpeedButton314", 1, 8, 8, 6, 56, H65H22),
        a(2, 4, "rbt_5_9", "5 Dez-9", "SpeedButton215", "8 Jogo", "SpeedButton108", "SpeedButton116", "SpeedButton315", 1, 9, 9, 8, 126, H65H22),
        a(2, 5, "rbt_5_10", "5 Dez-10", "SpeedButton219", "12 Jogo", "SpeedButton109", "SpeedButton117", "SpeedButton316", 1, 10, 10, 12, 252, H65H22),
        a(2, 6, "rbt_5_11", "5 Dez-11", "SpeedButton220", "17 Jogo", "SpeedButton118", "SpeedButton143", "SpeedButton317", 1, 11, 11, 17, 462, H65H22),
        a(2, 7, "rbt_5_12", "5 Dez-12", "SpeedButton34", "27 Jogo", "SpeedButton119", "SpeedButton144", "SpeedButton319", 1, 12, 12, 27, 792, H65H22),
        a(2, 8, "rbt_5_13", "5 Dez-13", "SpeedButton36", "36 Jogo", "SpeedButton124", "SpeedButton197", "SpeedButton320", 1, 13, 13, 36, 1287, H65H22),
        a(2, 9, "rbt_5_14", "5 Dez-14", "SpeedButton37", "52 Jogo", "SpeedButton125", "SpeedButton205", "SpeedButton321", 1, 14, 14, 52, 2002, H65H22),
        a(2, 10, "rbt_5_15", "5 Dez-15", "SpeedButton38", "90 Jogo", "SpeedButton139", "SpeedButton206", "SpeedButton311", 1, 15, 15, 90, 3003, H65H22),

        a(3, 1, "rbt_6_7", "6 Dez-7", "SpeedButton43", "3 Jogos", "SpeedButton74", "SpeedButton228", "SpeedButton302", 1, 7, 7, 3, 7, H22),
        a(3, 2, "rbt_6_8", "6 Dez-8", "SpeedButton42", "3 Jogos", "SpeedButton217", "SpeedButton229", "SpeedButton303", 1, 8, 8, 3, 28, H22),
        a(3, 3, "rbt_6_9", "6 Dez-9", "SpeedButton44", "5 Jogos", "SpeedButton218", "SpeedButton230", "SpeedButton304", 1, 9, 9, 5, 84, H22),
        a(3, 4, "rbt_6_10", "6 Dez-10", "SpeedButton46", "10 Jogos", "SpeedButton224", "SpeedButton231", "SpeedButton305", 1, 10, 10, 10, 210, H22),
        a(3, 5, "rbt_6_11", "6 Dez-11", "SpeedButton47", "18 Jogos", "SpeedButton226", "SpeedButton232", "SpeedButton306", 1, 11, 11, 18, 462, H22),
        a(3, 6, "rbt_6_12", "6 Dez-12", "SpeedButton48", "30 Jogos", "SpeedButton233", "SpeedButton238", "SpeedButton307", 1, 12, 12, 30, 924, H22),
        a(3, 7, "rbt_6_13", "6 Dez-13", "SpeedButton49", "45 Jogos", "SpeedButton234", "SpeedButton239", "SpeedButton308", 1, 13, 13, 45, 1716, H22),
        a(3, 8, "rbt_6_14", "6 Dez-14", "SpeedButton50", "65 Jogos", "SpeedButton235", "SpeedButton240", "SpeedButton309", 1, 14, 14, 65, 3003, H22),
        a(3, 9, "rbt_6_15", "6 Dez-15", "SpeedButton52", "100 Jogos", "SpeedButton236", "SpeedButton241", "SpeedButton310", 1, 15, 15, 100, 5005, H22),
        a(3, 10, "rbt_6_16", "6 Dez-16", "SpeedButton53", "150 Jogos", "SpeedButton237", "SpeedButton242", "SpeedButton301", 1, 16, 16, 150, 5005, H22),

        b(1, 4, 1, "rbt_7_8", "7 Dez-8", "SpeedButton54", "2 Jogo", "SpeedButton243", "SpeedButton248", "SpeedButton333", 8, B::All, {}, 2, 8,
          {E::HideLabel65, E::ClearBox9, E::HideSpin22}),
        b(1, 4, 2, "rbt_7_9", "7 Dez-9", "SpeedButton55", "3 jogos", "SpeedButton244", "SpeedButton249", "SpeedButton334", 9, B::All, {}, 3, 36, C9),
        b(1, 4, 3, "rbt_7_10", "7 Dez-10", "SpeedButton56", "8 jogos", "SpeedButton245", "SpeedButton250", "SpeedButton335", 10, B::All, {}, 8, 120, C9H22),
        b(1, 4, 4, "rbt_7_11", "7 Dez-11", "SpeedButton57", "16 jogos", "SpeedButton246", "SpeedButton251", "SpeedButton336", 11, B::All, {}, 16, 330, C9H22),
        b(1, 4, 5, "rbt_7_12", "7 Dez-12", "SpeedButton58", "28 jogos", "SpeedButton247", "SpeedButton252", "SpeedButton337", 12, B::All, {}, 28, 792, C9H22),
        b(1, 4, 6, "rbt_7_13", "7 Dez-13", "SpeedButton59", "45 Jogo", "SpeedButton253", "SpeedButton258", "SpeedButton338", 13, B::All, {}, 45, 1716, C9H22),
        b(1, 4, 7, "rbt_7_14", "7 Dez-14", "SpeedButton60", "78 jogos", "SpeedButton254", "SpeedButton259", "SpeedButton339", 14, B::All, {}, 78, 3432, C9H22),
        b(1, 4, 8, "rbt_7_15", "7 Dez-15", "SpeedButton61", "115 jogos", "SpeedButton255", "SpeedButton260", "SpeedButton340", 15, B::None, Pads11to25, 115, 6435, C9H22),
        b(1, 4, 9, "rbt_7_16", "7 Dez-16", "SpeedButton63", "210 jogos", "SpeedButton256", "SpeedButton261", "SpeedButton341", 16, B::All, {}, 210, 11440, C9H22),
        b(1, 4, 10, "rbt_7_17", "7 Dez-17", "SpeedButton64", "510 jogos", "SpeedButton257", "SpeedButton262", "SpeedButton332", 17, B::All, {}, 570, 19448, C9H22),

        b(2, 1, 1, "rbt_8", "8/12 Dez", "SpeedButton207", "40 Jogo", "SpeedButton278", "SpeedButton283", nullptr, 12, B::Even, {}, 40, 792, C9),
        b(2, 1, 2, "rbt_8_15", "8/15 Dez", "SpeedButton225", "50 Jogo", "SpeedButton279", "SpeedButton284", nullptr, 15, B::None, Pads11to25, 50, 495, {}),
        b(2, 1, 3, "rbt_9", "9/12 Dez", "SpeedButton193", "15 Jogo", "SpeedButton280", "SpeedButton285", nullptr, 12, B::Even, {}, 15, 220, C9),
        b(2, 1, 4, "rbt_9_15", "9/15 Dez", "SpeedButton223", "60 Jogo", "SpeedButton281", "SpeedButton286", nullptr, 15, B::None, Pads11to25, 60, 5005, C9),
        b(2, 1, 5, "rbt_10_12", "10/12 Dez", "SpeedButton194", "25 Jogo", "SpeedButton282", "SpeedButton287", nullptr, 12, B::Even, {}, 25, 66, C9),
        b(2, 2, 1, "rbt_10_15", "10/15 Dez", "SpeedButton227", "90 Jogo", "SpeedButton288", "SpeedButton293", nullptr, 15, B::None, Pads11to25, 90, 3003, C9),
        b(2, 2, 2, "rbt_11_2", "11/14 Dez", "SpeedButton195", "90 Jogo", "SpeedButton289", "SpeedButton294", nullptr, 14, B::Odd, {6}, 90, 364, C9),
        b(2, 2, 3, "rbt_11_3", "11/16 Dez", "SpeedButton276", "90 Jogo", "SpeedButton290", "SpeedButton295", nullptr, 16, B::Odd, {16, 18, 20}, 90, 4368, C9),
        // No maximum of its own in the design: 10000 keeps a single-draw run within reach.
        b(2, 2, 4, "rbt_11_4", "11/25 Dez", "SpeedButton298", "90 Jogo", "SpeedButton299", "SpeedButton300", nullptr, 25, B::All, {}, 60, 10000, C9),
        b(2, 3, 1, "rbt_12_2", "12/16 Dez", "SpeedButton198", "40 Jogo", "SpeedButton291", "SpeedButton296", nullptr, 16, B::Odd, {16, 18, 20}, 40, 1860, C9),
        b(2, 3, 2, "rbt_12_3", "12/17 Dez", "SpeedButton277", "110 Jogo", "SpeedButton292", "SpeedButton297", nullptr, 17, B::Odd, {6, 8, 10, 14}, 110, 6188, C9),

        {3, 1, 1, "rbt_tg_1", "12 Dez", "SpeedButton199", "15 Jogo", nullptr, nullptr, nullptr, 5, 5, 25, B::All, {}, -1, -1, G::None,
         false, true, {}, F::ThreeGroup},
    };
    // Both builders fix hidesConfig and form for their whole family, so the two rows that differ
    // are changed afterwards, found by radio name. The names go through QLatin1String because ==
    // on two char pointers would compare addresses. If a radio is renamed in the table but not
    // here, its row falls back to the family values: "8/15 Dez" would hide the configuration and
    // "11/25 Dez" would run as Collecting.
    for (LfPresetRow &r : rows) {
        if (QLatin1String(r.radio) == QLatin1String("rbt_8_15"))
            r.hidesConfig = false;
        if (QLatin1String(r.radio) == QLatin1String("rbt_11_4"))
            r.form = F::SingleDraw;
    }
    return rows;
}

} // namespace

const std::vector<LfPresetPage> &lotofacilPresetPages()
{
    // Must stay in index order without gaps, because presetPageOf() takes page - 1 as the
    // position. The nullptr entries of page 3 depend on its row being a short form: PresetRowSetup
    // returns before it reads gamesBox or maxLabel, and the ThreeGroup run does without a games
    // box.
    static const std::vector<LfPresetPage> pages{
        {1, "tab_completareganhar", "Completar e Ganhar", "RadioButton16", "SpinEdit23", "SpinEdit22", "Label81", "SpinEdit7"},
        {2, "TabSheet5", "Completar e Ganhar 2", "RadioButton3", "SpinEdit3", "SpinEdit2", "Label42", "SpinEdit8"},
        {3, "TabSheet4", "Tirar e Ganhar", "RadioButton17", nullptr, "SpinEdit25", nullptr, nullptr},
    };
    return pages;
}

const std::vector<LfPresetRow> &lotofacilPresetRows()
{
    // Built on the first call, from list constants that are themselves initialised at start-up, so
    // the first call must not come from a static initialiser in another source file, which might
    // run before them. The vector is const and built once, so element addresses stay valid;
    // LotofacilPresets keeps row pointers in its click handlers and finds a run by the row's
    // offset from data().
    static const std::vector<LfPresetRow> rows = makeRows();
    return rows;
}

const LfPresetPage &presetPageOf(const LfPresetRow &row)
{
    // page counts from 1, so page 2 reads element 1, TabSheet5. The value must be 1, 2 or 3, as
    // operator[] does not check it.
    return lotofacilPresetPages()[size_t(row.page - 1)];
}

const LfPresetRow *presetRowByButton(const QString &button)
{
    // Rows of page 2 have no third button and the row of page 3 has none of the three, so null
    // entries are skipped before QLatin1String gets them. The first match in table order wins,
    // which calls for button names that are unique across the table. A name that is no run button
    // ends in nullptr, and tipOf() relies on that to fall back to an empty tip.
    for (const LfPresetRow &r : lotofacilPresetRows())
        for (const char *n : {r.gameButton, r.one, r.two, r.three})
            if (n && button == QLatin1String(n))
                return &r;
    return nullptr;
}

const std::vector<const char *> &presetMarkGroup(LfMarkGroup group)
{
    // The gameButton names of the group A rows, in table order. PresetRowSetup raises the whole
    // list and then flattens the picked row's button, so a new group A row needs its button added
    // here as well.
    static const std::vector<const char *> a{
        "SpeedButton200", "SpeedButton201", "SpeedButton202", "SpeedButton203", "SpeedButton208", "SpeedButton209",
        "SpeedButton210", "SpeedButton211", "SpeedButton212", "SpeedButton67",  "SpeedButton204", "SpeedButton213",
        "SpeedButton214", "SpeedButton215", "SpeedButton219", "SpeedButton220", "SpeedButton34",  "SpeedButton36",
        "SpeedButton37",  "SpeedButton38",  "SpeedButton43",  "SpeedButton42",  "SpeedButton44",  "SpeedButton46",
        "SpeedButton47",  "SpeedButton48",  "SpeedButton49",  "SpeedButton50",  "SpeedButton52",  "SpeedButton53"};
    // Not quite in table order: SpeedButton198 stands before SpeedButton276. PresetRowSetup treats
    // the list as a set, so the order does not affect the marks.
    static const std::vector<const char *> b{
        "SpeedButton54",  "SpeedButton55",  "SpeedButton56",  "SpeedButton57",  "SpeedButton58",
        "SpeedButton59",  "SpeedButton60",  "SpeedButton61",  "SpeedButton63",  "SpeedButton64",
        "SpeedButton207", "SpeedButton225", "SpeedButton193", "SpeedButton223", "SpeedButton194",
        "SpeedButton227", "SpeedButton195", "SpeedButton198", "SpeedButton276", "SpeedButton277"};
    static const std::vector<const char *> none;
    // The group None gets an empty list, so a caller can loop over the result without a special
    // case.
    return group == LfMarkGroup::A ? a : group == LfMarkGroup::B ? b : none;
}

bool presetXY(const QString &caption, int &x, int &y)
{
    // Both patterns are anchored at the two ends, so the whole caption has to fit. "12 Dez" fits
    // neither and leaves x and y untouched, which is why the callers set them to 0 beforehand.
    static const QRegularExpression dash(QStringLiteral("^(\\d+) Dez[-/](\\d+)$"));
    static const QRegularExpression slash(QStringLiteral("^(\\d+)/(\\d+) Dez$"));
    for (const QRegularExpression *re : {&dash, &slash}) {
        const QRegularExpressionMatch m = re->match(caption);
        if (m.hasMatch()) {
            x = m.captured(1).toInt();
            y = m.captured(2).toInt();
            return true;
        }
    }
    return false;
}

qint64 presetBinomial(int n, int k)
{
    // Impossible choices count as zero, for example C(3, 5). k = 0 gets past this test, skips the
    // loop and gives 1.
    if (k < 0 || n < 0 || k > n)
        return 0;
    // C(n, k) equals C(n, n - k), so the shorter loop is taken: C(17, 15) needs two steps, not
    // fifteen.
    k = qMin(k, n - k);
    qint64 c = 1;
    for (int i = 1; i <= k; ++i) {
        // Tested before multiplying, because signed overflow is undefined. The test looks at the
        // product before its division by i, so a result near the top of the range may already
        // saturate. With Y at 25 or less, as in the table, this branch is not reached.
        if (c > LLONG_MAX / (n - k + i))
            return LLONG_MAX;
        // Multiplying first keeps the division exact: after step i, c is C(n - k + i, i), a whole
        // number. For C(7, 4), k becomes 3 and c runs through 5, 15 and 35.
        c = c * (n - k + i) / i;
    }
    return c;
}

std::vector<int> presetPool(const LfPresetRow &row)
{
    // 26 entries, so that a number is its own index; slot 0 stays false. Pads must therefore lie
    // between 1 and 25.
    std::vector<bool> in(26, false);
    // Mirrors what PresetRowSetup does with the window's buttons, base first and pads second, so
    // the two have to change together. For "11/16 Dez" the odd base gives 13 numbers and the pads
    // 16, 18 and 20 bring it to 16. With None the pool starts empty.
    for (int n = 1; n <= 25; ++n)
        in[size_t(n)] = row.base == LfPoolBase::All || (row.base == LfPoolBase::Even && n % 2 == 0)
                        || (row.base == LfPoolBase::Odd && n % 2 == 1);
    // A pad that is already in the base is taken out again, and one listed twice cancels itself,
    // so pads has to name numbers outside the base to enlarge the pool.
    for (int n : row.pads)
        in[size_t(n)] = !in[size_t(n)];   // a pad click toggles
    std::vector<int> out;
    for (int n = 1; n <= 25; ++n)
        if (in[size_t(n)])
            out.push_back(n);
    return out;
}

} // namespace Groups
