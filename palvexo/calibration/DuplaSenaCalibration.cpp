/*
 * Builds, once and on first request, the data table that places one playslip window's mock cells
 * and the printed marks belonging to them. Two helpers turn a grid row or a column into a group of
 * cells and marks, and build() uses the same helpers for the position bars and for the built-in
 * geometry, so both move the same controls and differ only in offsets and values. Cells, bars and
 * steps refer to each other by name alone, so a name composed in one place must be spelled
 * identically in the others. The finished table is handed out by reference and is not changed
 * afterwards.
 */
#include "SenaSlipTools.h"

// The Dupla Sena playslip window's calibration (Tfrm_Preview_dplsena): two bets of five
// rows of ten, the count row, three teimosinha cells and two quota rows.

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace DuplaSenaSlip {

using namespace CalibrationTables;

// Filled during static initialisation and read by build(), so the first call of duplaSena() has to
// come after that. The k-th mark belongs to the k-th cell, because follow() pairs the two lists by
// index.
const QStringList TeimCells = senaTeimCells();
const QStringList TeimMarks = senaTeimMarks();

// Grid row g (1..10: bet (g-1)/5+1).
PlaceGroup gridRow(int g, int offset)
{
    // Cells and marks are appended in step, since follow() pairs them by position. Cell numbers
    // leave a gap between the bets: bet 1 uses Panel1 to Panel50, bet 2 Panel61 to Panel110. For g
    // = 7 this gives bet 2, row 2, so c = 3 pairs Panel73 with QRDBText_2_13.
    QStringList cells, marks;
    const int bet = g <= 5 ? 1 : 2;
    const int row = g <= 5 ? g : g - 5;
    for (int c = 1; c <= 10; ++c) {
        cells << panel(60 * (bet - 1) + 10 * (row - 1) + c);
        marks << number(bet, 10 * (row - 1) + c);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// Column c: its ten grid cells, the quota cells and the count cell of the column; quota
// row 1 has marks for columns 1..5 only.
PlaceGroup column(int c, int offset, int countOffset)
{
    // The group is filled by hand instead of through follow(), because some of its cells have no
    // mark and the count mark may need an offset of its own.
    PlaceGroup g{Axis::Left, {}, {}};
    for (int bet = 1; bet <= 2; ++bet)
        for (int row = 1; row <= 5; ++row) {
            const QString cell = panel(60 * (bet - 1) + 10 * (row - 1) + c);
            g.cells << cell;
            g.marks << from(number(bet, 10 * (row - 1) + c), cell, offset);
        }
    // The first quota row has nine cells, so column 10 skips it. Columns 6 to 9 still move their
    // cell but place no mark for it.
    if (c <= 9) {
        g.cells << panel(120 + c);
        if (c <= 5)
            g.marks << from(quota(c), panel(120 + c), offset);
    }
    g.cells << panel(130 + c);
    g.marks << from(quota(9 + c), panel(130 + c), offset);
    // Count cells are spelled with a small p, unlike the names panel() makes, and build() uses the
    // same spelling. Column 1 pairs panel181 with QR6quant_jogos1, column 10 panel190 with
    // QR15quant_jogos1.
    const QString count = QStringLiteral("panel%1").arg(180 + c);
    g.cells << count;
    g.marks << from(QStringLiteral("QR%1quant_jogos1").arg(5 + c), count, countOffset);
    return g;
}

// Fills the table from top to bottom: mock first, then bars, load order and built-in steps. The
// later parts reuse the name lists and the row table declared for the bars.
CalibrationSpec build()
{
    CalibrationSpec s;
    s.className = QStringLiteral("Tfrm_Preview_dplsena");
    s.fileName = QStringLiteral("config.ini");
    s.section = QStringLiteral("config_primeira_dplsena");
    // The pre-cut margins live in a file of their own, while the row and column positions stay in
    // the file named above.
    s.preCutFileName = QStringLiteral("config_dplsena.ini");
    s.preCutSection = QStringLiteral("config_impressao");
    s.preCutTop = QStringLiteral("SpinEdit18");
    s.preCutLeft = QStringLiteral("SpinEdit19");

    // Tops step by 10 within a bet and jump by 35 between the bets, from 105 to 140.
    const int tops[10] = {65, 75, 85, 95, 105, 140, 150, 160, 170, 180};
    const int lefts[10] = {51, 74, 98, 122, 146, 170, 194, 218, 242, 266};
    for (int g = 1; g <= 10; ++g)
        for (int c = 1; c <= 10; ++c) {
            // For g = 7 and c = 3 this is number 13 of bet 2: Panel73 at left 98, top 150, teal
            // because its row is even, with the hint "13". Numbers below 10 are padded, so 7 shows
            // as "07".
            const int bet = g <= 5 ? 1 : 2;
            const int row = g <= 5 ? g : g - 5;
            const int n = 10 * (row - 1) + c;
            s.cells.append({panel(60 * (bet - 1) + n), QRect(lefts[c - 1], tops[g - 1], 13, 8), row % 2 ? Black : Teal,
                            QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), {}});
        }
    for (int c = 1; c <= 10; ++c)
        s.cells.append({QStringLiteral("panel%1").arg(180 + c), QRect(c == 2 ? 71 : lefts[c - 1], 219, 16, 10), Black, {}, {}});
    const int teimLefts[3] = {51, 98, 146};
    for (int i = 0; i < 3; ++i)
        s.cells.append({TeimCells[i], QRect(teimLefts[i], 281, 16, 11), Black, {}, {}});
    for (int c = 1; c <= 9; ++c)
        s.cells.append({panel(120 + c), QRect(lefts[c - 1], 316, 13, 8), Black, QStringLiteral("0%1").arg(c), {}});
    for (int c = 1; c <= 10; ++c)
        s.cells.append({panel(130 + c), QRect(lefts[c - 1], 326, 13, 8), Teal, QString::number(10 + c), {}});
    s.labels.append({QStringLiteral("Label_14"), QRect(43, 373, 169, 16), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(43, 398, 169, 41), Black, {}, {}});
    s.picture = {QStringLiteral("Image2"), QRect(7, -16, 309, 425), Qt::white, {}, {}};
    s.pictureFollows = {{QStringLiteral("SpinEdit6"), Axis::Top, -4}, {QStringLiteral("SpinEdit7"), Axis::Left, -59}};

    // Row bars, in the order of the saved keys.
    struct Row {
        int bar, min, max, start;
        const char *echo;
        int offset;
        const char *keyRead;
    };
    // Each range reaches 10 either way from its start, and the starts equal the mock tops above.
    // Bar numbers skip 6, so the array index, not the bar number, gives the grid row: bar 7 moves
    // grid row 6.
    const Row rows[10] = {{1, 55, 75, 65, "Edit6", 10, " Linha1 "},   {2, 65, 85, 75, "Edit7", 20, " Linha2 "},
                          {3, 75, 95, 85, "Edit8", 22, " Linha3 "},   {4, 85, 105, 95, "Edit9", 20, " Linha4 "},
                          {5, 95, 115, 105, "Edit10", 22, "Linha5 "}, {7, 130, 150, 140, "Edit12", 26, "Linha7 "},
                          {8, 140, 160, 150, "Edit13", 26, "Linha8 "}, {9, 150, 170, 160, "Edit14", 30, "Linha9 "},
                          {10, 160, 180, 170, "Edit15", 32, "Linha10"}, {11, 170, 190, 180, "Edit16", 34, "Linha11"}};
    for (int i = 0; i < 10; ++i) {
        BarSpec b = rowBar(QStringLiteral("SBdezenasL%1").arg(rows[i].bar), rows[i].min, rows[i].max, rows[i].start,
                           QLatin1String(rows[i].echo), QStringLiteral("Linha%1").arg(rows[i].bar), gridRow(i + 1, rows[i].offset));
        // rowBar() sets both keys to the same string, so the read key is replaced afterwards. Its
        // spaces come from the table as written there and differ from the written key.
        b.keyRead = QLatin1String(rows[i].keyRead);
        s.bars << b;
    }
    QStringList quota1;
    for (int c = 1; c <= 9; ++c)
        quota1 << panel(120 + c);
    // All nine cells take the bar's value, but only the first five have a mark. At the start value
    // 316 those marks land at 353.
    PlaceGroup quotaRow1{Axis::Top, quota1, {}};
    for (int k = 1; k <= 5; ++k)
        quotaRow1.marks << from(quota(k), panel(120 + k), 37);
    // These lists are built in parallel and serve both the bars below and the built-in steps at
    // the end, so a change here affects both.
    QStringList quota2, quota2Marks, counts, countMarks;
    for (int c = 1; c <= 10; ++c) {
        quota2 << panel(130 + c);
        quota2Marks << quota(9 + c);
        counts << QStringLiteral("panel%1").arg(180 + c);
        countMarks << QStringLiteral("QR%1quant_jogos1").arg(5 + c);
    }
    s.bars << rowBar(QStringLiteral("SBdezenasL13"), 305, 325, 316, QStringLiteral("Edit18"), QStringLiteral("Linha13"), quotaRow1);
    s.bars << rowBar(QStringLiteral("SBdezenasL14"), 315, 335, 326, QStringLiteral("Edit19"), QStringLiteral("Linha14"),
                     follow(Axis::Top, quota2, quota2Marks, 36));
    s.bars << rowBar(QStringLiteral("sb_teimosinha"), 270, 290, 281, QStringLiteral("Edit41"), QStringLiteral("Linha19"),
                     follow(Axis::Top, TeimCells, TeimMarks, 73));
    s.bars << rowBar(QStringLiteral("SBdezenasL20"), 213, 233, 233, QStringLiteral("Edit21"), QStringLiteral("Linha20"),
                     follow(Axis::Top, counts, countMarks, 58));

    const ColumnBarRange columns[10] = {{41, 61, 51, 2},    {64, 84, 74, 2},    {87, 107, 97, 4},   {111, 131, 121, 4},
                                        {135, 155, 145, 5}, {158, 178, 168, 4}, {183, 203, 193, 4}, {206, 219, 216, 4},
                                        {232, 252, 240, 4}, {254, 274, 261, 4}};
    // The one offset goes to both parameters of column(), so a column bar shifts count marks
    // exactly as far as grid marks. The built-in step for column 8 is where the two differ.
    addColumnBars(s, columns, [](int c, int offset) { return column(c, offset, offset); }, QStringLiteral("col%1"));

    // Name and bet-text bars, in every mode; the pre-cut tab's bars move its own sheet.
    const MarkLayout A4 = MarkLayout::A4;
    const MarkLayout Cut = MarkLayout::PreCut;
    s.bars << labelBar(QStringLiteral("ScrollBar1"), QStringLiteral("TabSheet2"), 368, 430, 373, QStringLiteral("Edit4"),
                       label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), 75)}));
    // This bar also places QRNome11, and from Label_14 instead of Label13, since label() fills in
    // a source only where none is given. With Label_14 at 373 the mark goes to 441, whatever this
    // bar's own value.
    s.bars << labelBar(QStringLiteral("sbnumerosjogados2"), QStringLiteral("TabSheet2"), 392, 450, 398, QStringLiteral("Edit5"),
                       label(Axis::Top, QStringLiteral("Label13"),
                             {from(QStringLiteral("QRNome11"), QStringLiteral("Label_14"), 68), at(QStringLiteral("QRNumerosJogo1"), 70),
                              at(QStringLiteral("QRNumerosJogo2"), 88)}));
    s.bars << labelBar(QStringLiteral("SBaltNumeracao"), QStringLiteral("TabSheet1"), 365, 430, 379, QStringLiteral("Edit2"),
                       label(Axis::Top, QStringLiteral("Label5"),
                             {at(QStringLiteral("QRNome1"), 93, A4), at(QStringLiteral("QRNome2"), 93, A4),
                              at(QStringLiteral("QRNome3"), 612, A4), at(QStringLiteral("QRNome4"), 612, A4)}));
    {
        // Entry k - 1 belongs to QRNumerosJogo k. With Label7 at 400 the first mark lands at 470
        // and the fifth at 1007, so marks 5 to 8 sit far lower on the sheet.
        const int offsets[8] = {70, 88, 72, 91, 607, 626, 605, 623};
        QList<MarkPlacement> marks;
        for (int k = 1; k <= 8; ++k)
            marks << at(QStringLiteral("QRNumerosJogo%1").arg(k), offsets[k - 1], A4);
        s.bars << labelBar(QStringLiteral("sbnumerosjogados"), QStringLiteral("TabSheet1"), 400, 450, 400, QStringLiteral("Edit3"),
                           label(Axis::Top, QStringLiteral("Label7"), marks));
    }
    s.bars << labelBar(QStringLiteral("ScrollBar2"), QStringLiteral("TabSheet6"), 365, 430, 379, QStringLiteral("Edit11"),
                       label(Axis::Top, QStringLiteral("Label16"), {at(QStringLiteral("QRNome1"), 63, Cut)}));
    s.bars << labelBar(QStringLiteral("ScrollBar3"), QStringLiteral("TabSheet6"), 400, 450, 400, QStringLiteral("Edit17"),
                       label(Axis::Top, QStringLiteral("Label15"),
                             {at(QStringLiteral("QRNumerosJogo1"), 63, Cut), at(QStringLiteral("QRNumerosJogo2"), 83, Cut)}));

    // This order differs from that of the bars: the count row comes before the columns and the
    // teimosinha row goes last. The label bars are left out, as they have no keys in the geometry
    // file.
    for (int i = 0; i < 10; ++i)
        s.loadOrder << QStringLiteral("SBdezenasL%1").arg(rows[i].bar);
    s.loadOrder << QStringLiteral("SBdezenasL13") << QStringLiteral("SBdezenasL14") << QStringLiteral("SBdezenasL20");
    for (int c = 1; c <= 10; ++c)
        s.loadOrder << QStringLiteral("SBdezenasLV%1").arg(c);
    s.loadOrder << QStringLiteral("sb_teimosinha");

    // The built-in geometry.
    s.builtInMinimums = {{QStringLiteral("SpinEdit6"), 2}, {QStringLiteral("SpinEdit7"), 0}};
    // Label_14 at 372 puts QRNome11 at 447. The Label13 step after it does not touch that mark,
    // unlike the Label13 bar.
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), 75)}), 372};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label13"),
                                   {at(QStringLiteral("QRNumerosJogo1"), 70), at(QStringLiteral("QRNumerosJogo2"), 88)}),
                             397};
    // The built-in geometry has offsets of its own, growing down the rows: row 1 puts its marks at
    // 65 + 19 = 84, row 10 at 180 + 47 = 227.
    const int builtInTops[10] = {65, 75, 85, 95, 105, 140, 150, 160, 170, 180};
    const int rowOffsets[10] = {19, 22, 25, 28, 31, 35, 38, 41, 44, 47};
    const int builtInLefts[10] = {51, 74, 97, 121, 145, 168, 193, 216, 240, 264};
    const int columnOffsets[10] = {0, 2, 4, 4, 5, 5, 6, 6, 6, 8};
    for (int g = 1; g <= 10; ++g)
        s.builtIn << BuiltInStep{gridRow(g, rowOffsets[g - 1]), builtInTops[g - 1]};
    // Column 8 alone gives its count mark another offset: with the cells at 216, grid and quota
    // marks go to 222 and the count mark to 223.
    for (int c = 1; c <= 10; ++c)
        s.builtIn << BuiltInStep{column(c, columnOffsets[c - 1], c == 8 ? 7 : columnOffsets[c - 1]), builtInLefts[c - 1]};
    // Same cells and marks as the quota row 1 bar, but in a separate group because the offset is
    // 76 here, which puts the marks at 315 + 76 = 391.
    PlaceGroup builtInQuota1{Axis::Top, quota1, {}};
    for (int k = 1; k <= 5; ++k)
        builtInQuota1.marks << from(quota(k), panel(120 + k), 76);
    s.builtIn << BuiltInStep{builtInQuota1, 315};
    s.builtIn << BuiltInStep{follow(Axis::Top, quota2, quota2Marks, 80), 325};
    s.builtIn << BuiltInStep{follow(Axis::Top, TeimCells, TeimMarks, 65), 283};
    s.builtIn << BuiltInStep{follow(Axis::Top, counts, countMarks, 57), 219};
    s.builtIn << BuiltInStep{senaTeimSide(), 0};
    return s;
}

} // namespace DuplaSenaSlip

namespace CalibrationSpecs {

const CalibrationSpec &duplaSena()
{
    // The table is built on the first call and kept until the program ends, so callers may hold on
    // to the reference and must not delete it.
    static const CalibrationSpec s = DuplaSenaSlip::build();
    return s;
}

} // namespace CalibrationSpecs
