/*
 * Describes a window of 180 number cells and several option rows as data for its bars, its loading
 * order and its built-in steps. Grid rows are counted 1..18 through the three bets; gridRow() uses
 * that count directly for the cells and splits it into bet and row for the marks. column() cuts
 * the same cells the other way and takes the option cells below along. build() feeds both helpers
 * with two sets of values, one for bars and one for built-in steps, and megaSena() keeps the one
 * result.
 */
#include "SenaSlipTools.h"

// The Mega-Sena playslip window's calibration (Tfrm_Preview_msena): three bets of six
// rows of ten, the bet-size row, three teimosinha cells and three quota rows.

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace MegaSenaSlip {

using namespace CalibrationTables;

// Fetched once during static initialisation. TeimCells and TeimMarks are used as parallel lists,
// so entry i of one belongs to entry i of the other.
const QStringList TeimCells = senaTeimCells();
const QStringList TeimMarks = senaTeimMarks();

// The name begins with a small p, unlike the quota cells such as Panel121x. Column 1 gives
// panel181 and column 10 gives panel190.
QString sizeCell(int c)
{
    return QStringLiteral("panel%1").arg(180 + c);
}

// Column 1 gives QR6quant_jogos1 and column 10 gives QR15quant_jogos1, so the ten columns cover
// 6..15.
QString sizeMark(int c)
{
    return QStringLiteral("QR%1quant_jogos1").arg(5 + c);
}

// Grid row g (1..18: bet (g-1)/6+1, its row (g-1)%6+1).
PlaceGroup gridRow(int g, int offset)
{
    QStringList cells, marks;
    // Cells are numbered on through the bets while marks start again in each bet: g = 8 gives bet
    // 2, row 2, which pairs cells 71..80 with numbers 11..20.
    const int bet = (g - 1) / 6 + 1;
    const int row = (g - 1) % 6 + 1;
    for (int c = 1; c <= 10; ++c) {
        cells << panel(10 * (g - 1) + c);
        marks << number(bet, 10 * (row - 1) + c);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// Column c: the c-th cell of the eighteen rows, the quota cells and the bet-size cell of
// the column, each mark from its own cell.
PlaceGroup column(int c, int offset)
{
    QStringList cells, marks;
    for (int g = 1; g <= 18; ++g) {
        cells << panel(10 * (g - 1) + c);
        marks << number((g - 1) / 6 + 1, 10 * ((g - 1) % 6) + c);
    }
    // The first quota row has nine cells, so column 10 skips it. Elsewhere a column takes quotas c
    // and 9 + c: column 3 pairs Panel123x with quota(3) and Panel133x with quota(12).
    if (c <= 9) {
        cells << QStringLiteral("Panel%1x").arg(120 + c);
        marks << quota(c);
    }
    cells << QStringLiteral("Panel%1x").arg(130 + c);
    marks << quota(9 + c);
    // The third quota row is a single cell, which stands under column 1.
    if (c == 1) {
        cells << QStringLiteral("Panel141x");
        marks << quota(20);
    }
    // Each branch adds to cells and marks together. An entry missing from one of the lists would
    // shift the pairs after it.
    cells << sizeCell(c);
    marks << sizeMark(c);
    return follow(Axis::Left, cells, marks, offset);
}

// Puts first..last, both included, in place of the pattern's %1; the list is empty when last is
// below first. It serves cell names and mark names alike.
QStringList row(const QString &pattern, int first, int last)
{
    QStringList out;
    for (int k = first; k <= last; ++k)
        out << pattern.arg(k);
    return out;
}

CalibrationSpec build()
{
    CalibrationSpec s;
    s.className = QStringLiteral("Tfrm_Preview_msena");
    s.fileName = QStringLiteral("config_ms.ini");
    s.section = QStringLiteral("config_ms_primeira");
    s.preCutSection = QStringLiteral("config_impressao");
    s.preCutTop = QStringLiteral("SpinEdit18");
    s.preCutLeft = QStringLiteral("SpinEdit19");

    // The mock as the window lays it out.
    const int tops[3][6] = {{61, 71, 81, 91, 101, 111}, {142, 152, 162, 172, 182, 192}, {220, 230, 240, 250, 260, 270}};
    const int lefts[10] = {51, 74, 97, 121, 145, 168, 193, 216, 240, 264};
    for (int bet = 1; bet <= 3; ++bet)
        for (int n = 1; n <= 60; ++n) {
            // Row and column count from 0 here, so the first row is black. Bet 3 is drawn one
            // pixel further right than the other two, and its panels continue the count: number 5
            // of bet 3 is panel 125.
            const int r = (n - 1) / 10;
            const int c = (n - 1) % 10;
            s.cells.append({panel(60 * (bet - 1) + n), QRect(lefts[c] + (bet == 3 ? 1 : 0), tops[bet - 1][r], 13, 8),
                            r % 2 ? Teal : Black, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), {}});
        }
    for (int c = 1; c <= 10; ++c)
        s.cells.append({sizeCell(c), QRect(lefts[c - 1], 309, 16, 10), Black, {}, {}});
    // The lefts of grid columns 1, 3 and 5.
    const int teimLefts[3] = {51, 97, 145};
    for (int i = 0; i < 3; ++i)
        s.cells.append({TeimCells[i], QRect(teimLefts[i], 369, 16, 11), Black, {}, {}});
    for (int c = 1; c <= 9; ++c)
        s.cells.append({QStringLiteral("Panel%1x").arg(120 + c), QRect(lefts[c - 1], 401, 13, 8), Black,
                        QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0')), {}});
    // The captions jump from 09 to 11, so caption and quota number part here: Panel131x shows 11
    // but is paired with quota(10), and Panel141x shows 21 but is paired with quota(20).
    for (int c = 1; c <= 10; ++c)
        s.cells.append({QStringLiteral("Panel%1x").arg(130 + c), QRect(lefts[c - 1], 411, 13, 8), Teal,
                        QString::number(10 + c), {}});
    s.cells.append({QStringLiteral("Panel141x"), QRect(lefts[0], 422, 13, 8), Black, QStringLiteral("21"), {}});
    s.labels.append({QStringLiteral("Label_14"), QRect(67, 430, 169, 16), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(67, 449, 169, 48), Black, {}, {}});
    s.picture = {QStringLiteral("Image2"), QRect(8, -100, 304, 600), Qt::white, {}, {}};

    // Row bars. Bet 3's bars stand where the built-in puts its rows, each with bet 2's
    // last step between bar and built-in offsets, so bet 3 stays below bet 2.
    struct Row {
        int min, max, start;
        const char *echo;
        int offset;
    };
    // The last row of bet 2 has 36 here and 41 in the built-in steps, a distance of 5, which bet 3
    // keeps with 20 and 25. At the start values bet 2 ends at 190 + 36 = 226 and bet 3 begins at
    // 213 + 20 = 233.
    const Row rows[18] = {{55, 75, 61, "Edit6", 8},       {65, 85, 71, "Edit7", 18},      {75, 95, 81, "Edit8", 18},
                          {85, 105, 91, "Edit9", 20},     {95, 115, 101, "Edit10", 22},   {105, 125, 111, "Edit11", 24},
                          {130, 150, 140, "Edit12", 26},  {140, 160, 150, "Edit13", 26},  {150, 170, 160, "Edit14", 30},
                          {160, 180, 170, "Edit15", 32},  {170, 190, 180, "Edit16", 34},  {180, 200, 190, "Edit17", 36},
                          {203, 223, 213, "Edit36", 20},  {218, 238, 228, "Edit37", 20},  {230, 250, 240, "Edit38", 20},
                          {242, 262, 252, "Edit39", 20},  {253, 273, 263, "Edit40", 20},  {267, 287, 277, "Edit42", 20}};
    static const char *const rowHints[6] = {"Dezenas Primeira Linha", "Dezenas Segunda Linha", "Dezenas Terceira Linha",
                                            "Dezenas Quarta Linha",   "Dezenas Quinta Linha",  "Dezenas Sexta Linha"};
    for (int g = 1; g <= 18; ++g) {
        // The hints name the row within a bet, so the index wraps after six and g = 7 takes the
        // first hint again.
        const Row &b = rows[g - 1];
        s.bars << rowBar(QStringLiteral("SBdezenasL%1").arg(g), b.min, b.max, b.start, QLatin1String(b.echo),
                         QStringLiteral("Linha%1").arg(g), gridRow(g, b.offset), QString::fromUtf8(rowHints[(g - 1) % 6]));
    }
    // Its key, Linha19, fills the gap between the grid rows, which end at Linha18, and the
    // bet-size row at Linha20.
    s.bars << rowBar(QStringLiteral("sb_teimosinha"), 270, 290, 280, QStringLiteral("Edit41"), QStringLiteral("Linha19"),
                     follow(Axis::Top, TeimCells, TeimMarks, 73));
    // Kept in variables because the built-in steps use the same pairs again, as they do the two
    // quota lists below.
    QStringList sizeCells, sizeMarks;
    for (int c = 1; c <= 10; ++c) {
        sizeCells << sizeCell(c);
        sizeMarks << sizeMark(c);
    }
    s.bars << rowBar(QStringLiteral("SBdezenasL20"), 213, 233, 223, QStringLiteral("Edit21"), QStringLiteral("Linha20"),
                     follow(Axis::Top, sizeCells, sizeMarks, 58));
    // The ranges of a cell list and its mark list must be equally long: 121..129 goes with 1..9,
    // and 131..140 with 10..19.
    const QStringList tensCells = row(QStringLiteral("Panel%1x"), 121, 129), tensMarks = row(QStringLiteral("QR%1quant_bolao1"), 1, 9);
    const QStringList unitCells = row(QStringLiteral("Panel%1x"), 131, 140), unitMarks = row(QStringLiteral("QR%1quant_bolao1"), 10, 19);
    s.bars << rowBar(QStringLiteral("SBdezenasL21"), 305, 325, 315, QStringLiteral("Edit18"), QStringLiteral("Linha21"),
                     follow(Axis::Top, tensCells, tensMarks, 37), QStringLiteral("Dezenas Primeira Linha"));
    s.bars << rowBar(QStringLiteral("SBdezenasL22"), 315, 335, 325, QStringLiteral("Edit19"), QStringLiteral("Linha22"),
                     follow(Axis::Top, unitCells, unitMarks, 36), QStringLiteral("Dezenas Segunda Linha"));
    s.bars << rowBar(QStringLiteral("SBdezenasL23"), 325, 345, 335, QStringLiteral("Edit20"), QStringLiteral("Linha23"),
                     follow(Axis::Top, {QStringLiteral("Panel141x")}, {quota(20)}, 38), QStringLiteral("Dezenas Terceira Linha"));

    // Column bars; bars 3 and 5 also place their teimosinha mark from its unmoved cell.
    const ColumnBarRange columns[10] = {{41, 61, 51, 2},    {64, 84, 74, 2},    {87, 107, 97, 4},   {111, 131, 121, 4},
                                        {135, 155, 145, 5}, {158, 178, 168, 4}, {183, 203, 193, 4}, {206, 219, 216, 4},
                                        {232, 252, 240, 4}, {254, 274, 261, 4}};
    // column is passed as a function, so the helper can ask for the group of a column itself. As
    // column() takes a single offset, the fourth value of an entry holds for the number, quota and
    // bet-size marks alike.
    addColumnBars(s, columns, column, QStringLiteral("Col%1"));

    // Name and bet-text bars, in every mode.
    const MarkLayout A4 = MarkLayout::A4;
    const MarkLayout Cut = MarkLayout::PreCut;
    s.bars << labelBar(QStringLiteral("ScrollBar1"), QStringLiteral("TabSheet2"), 368, 450, 430, QStringLiteral("Edit4"),
                       label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome1"), 75)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados2"), QStringLiteral("TabSheet2"), 400, 554, 450, QStringLiteral("Edit5"),
                       label(Axis::Top, QStringLiteral("Label13"),
                             {from(QStringLiteral("QRNome1"), QStringLiteral("Label_14"), 48), at(QStringLiteral("QRNumerosJogo1"), 68),
                              at(QStringLiteral("QRNumerosJogo2"), 88), at(QStringLiteral("QRNumerosJogo3"), 108)}));
    {
        PlaceGroup g{Axis::Left, {QStringLiteral("Label_14"), QStringLiteral("Label13")}, {}};
        g.marks << from(QStringLiteral("QRNome1"), QStringLiteral("Label_14"), 2);
        for (int k = 1; k <= 3; ++k)
            g.marks << from(QStringLiteral("QRNumerosJogo%1").arg(k), QStringLiteral("Label13"), 2);
        BarSpec b = labelBar(QStringLiteral("ScrollBar2"), QStringLiteral("TabSheet2"), 43, 70, 43, QStringLiteral("Edit35"), g,
                             Qt::Horizontal);
        // The hint has to be set before the bar is added, since s.bars takes a copy.
        b.hint = QStringLiteral("Esq e direita do nome e números");
        s.bars << b;
    }
    s.bars << labelBar(QStringLiteral("SBaltNumeracao"), QStringLiteral("TabSheet1"), 365, 430, 379, QStringLiteral("Edit2"),
                       label(Axis::Top, QStringLiteral("Label5"), {at(QStringLiteral("QRNome1"), 120, A4)}));
    {
        // Three playslips side by side: the third's lines at the height of the others.
        const int offsets[9] = {70, 88, 106, 70, 88, 106, 67, 85, 103};
        // The offsets are listed playslip by playslip, so marks 7..9 take 67, 85 and 103, 3 less
        // than the matching lines of the other two.
        QList<MarkPlacement> marks;
        for (int k = 1; k <= 9; ++k)
            marks << at(QStringLiteral("QRNumerosJogo%1").arg(k), offsets[k - 1], A4);
        s.bars << labelBar(QStringLiteral("sbnumerosjogados"), QStringLiteral("TabSheet1"), 400, 450, 400, QStringLiteral("Edit3"),
                           label(Axis::Top, QStringLiteral("Label7"), marks));
    }
    s.bars << labelBar(QStringLiteral("SBaltNumeracao_2"), QStringLiteral("TabSheet6"), 365, 430, 379, QStringLiteral("Edit22"),
                       label(Axis::Top, QStringLiteral("Label14"), {at(QStringLiteral("QRNome1"), 110, Cut)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados_3"), QStringLiteral("TabSheet6"), 400, 450, 400, QStringLiteral("Edit23"),
                       label(Axis::Top, QStringLiteral("Label15"),
                             {at(QStringLiteral("QRNumerosJogo1"), 70, Cut), at(QStringLiteral("QRNumerosJogo2"), 86, Cut),
                              at(QStringLiteral("QRNumerosJogo3"), 103, Cut)}));

    // A load reads and sets the bars in this order.
    for (int g = 1; g <= 18; ++g)
        s.loadOrder << QStringLiteral("SBdezenasL%1").arg(g);
    // Bars 21 to 23 come before bar 20, and the teimosinha bar comes after the columns, so this
    // order can be derived neither from the numbers nor from the order in s.bars. The entries are
    // plain strings and must match the names given to the bars.
    s.loadOrder << QStringLiteral("SBdezenasL21") << QStringLiteral("SBdezenasL22") << QStringLiteral("SBdezenasL23")
                << QStringLiteral("SBdezenasL20");
    for (int c = 1; c <= 10; ++c)
        s.loadOrder << QStringLiteral("SBdezenasLV%1").arg(c);
    s.loadOrder << QStringLiteral("sb_teimosinha");

    // The built-in geometry.
    s.builtInMinimums = {{QStringLiteral("SpinEdit6"), 2}, {QStringLiteral("SpinEdit7"), 0}};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome1"), 38)}), 449};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label13"),
                                   {at(QStringLiteral("QRNumerosJogo1"), 78), at(QStringLiteral("QRNumerosJogo2"), 98),
                                    at(QStringLiteral("QRNumerosJogo3"), 118)}),
                             430};
    // A top and its offset have to be read as a pair. Grid row 7 is placed at 132 and row 8 at
    // 125, yet with the offsets 13 and 33 the sums are 145 and 158, so the marks stay in order
    // where the cells do not.
    const int builtInTops[18] = {54, 68, 78, 91, 94, 109, 132, 125, 135, 144, 153, 167, 213, 228, 240, 252, 263, 277};
    const int builtInRowOffsets[18] = {-4, -4, -1, -4, 4, 4, 13, 33, 36, 37, 40, 41, 25, 25, 25, 25, 25, 25};
    for (int g = 1; g <= 18; ++g)
        s.builtIn << BuiltInStep{gridRow(g, builtInRowOffsets[g - 1]), builtInTops[g - 1]};
    s.builtIn << BuiltInStep{follow(Axis::Top, sizeCells, sizeMarks, 51), 289};
    s.builtIn << BuiltInStep{follow(Axis::Top, TeimCells, TeimMarks, 65), 349};
    s.builtIn << BuiltInStep{follow(Axis::Top, tensCells, tensMarks, 70), 380};
    s.builtIn << BuiltInStep{follow(Axis::Top, unitCells, unitMarks, 74), 388};
    s.builtIn << BuiltInStep{follow(Axis::Top, {QStringLiteral("Panel141x")}, {quota(20)}, 76), 397};
    const int builtInLefts[10] = {56, 77, 99, 122, 145, 168, 193, 216, 240, 264};
    const int builtInColumnOffsets[10] = {0, 2, 4, 4, 5, 5, 6, 6, 6, 8};
    for (int c = 1; c <= 10; ++c) {
        PlaceGroup g = column(c, builtInColumnOffsets[c - 1]);
        // In column 8 the bet-size mark takes 7 while the others keep the column's 6. The mark is
        // found by name, because its place in the list is decided inside column(). g is made
        // afresh on each pass, so the change stays in this column.
        if (c == 8)
            for (MarkPlacement &m : g.marks)
                if (m.mark == sizeMark(8))
                    m.offset = 7;
        s.builtIn << BuiltInStep{g, builtInLefts[c - 1]};
    }
    s.builtIn << BuiltInStep{senaTeimSide(), 0};
    return s;
}

} // namespace MegaSenaSlip

namespace CalibrationSpecs {

// The static is initialised by the first call and lives until the program ends, so callers share
// one unchanging table and may keep a pointer to it.
const CalibrationSpec &megaSena()
{
    static const CalibrationSpec s = MegaSenaSlip::build();
    return s;
}

} // namespace CalibrationSpecs
