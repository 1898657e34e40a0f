/*
 * Fills one CalibrationSpec per window with plain data: the mock's cells and labels, the bars that
 * tie cells to printed marks, the order of a load and the built-in geometry. Small helpers turn a
 * row, a column or a run of numbers into lists of cell and mark names, and build() joins these
 * with positions and offsets. quina() and saoJoao() each run build() once and hand out the stored
 * result by reference.
 */
#include "CalibrationTableTools.h"

// The calibration of the two Quina windows: Tfrm_Preview2_quina and, for the Quina de
// São João, Tfrm_Preview_quina. One mock, one set of bars and one geometry section;
// the built-in marks differ.

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace QuinaSlip {

using namespace CalibrationTables;

// Cells and marks pair up by index, as the column bars' own pairs show (QR5quant_jogos1 with
// panel181), so a change of order or length in one list must be made in the other. The lists are
// filled during static initialisation, so no other file's static initialiser may call quina() or
// saoJoao().
const QStringList CountCells = names({"panel181", "panel182", "panel183"});
const QStringList CountMarks = names({"QR5quant_jogos1", "QR6quant_jogos1", "QR7quant_jogos1"});
// The mixed case belongs to the names: the mock keeps its cells in a hash keyed by QString, where
// Panel54D and panel54d are two different keys.
const QStringList TeimCells = names({"Panel51a", "Panel52b", "Panel53c", "Panel54D", "Panel55E"});
const QStringList TeimMarks = names({"QR3Concursos1", "QR6Concursos1", "QR12Concursos1", "QR18Concursos1", "QR24Concursos1"});
// Panel173 comes first because it stands to the left, at 43 against 67 for Panel172; the marks
// count from left to right.
const QStringList TensCells = names({"Panel173", "Panel172"});
const QStringList TensMarks = names({"QR1quant_bolao1", "QR2quant_bolao1"});

// Entry i pairs with entry i of unitMarks(): panel 165 is entry 3 and goes with QR6quant_bolao1.
QStringList unitCells()
{
    QStringList out;
    for (int p = 162; p <= 171; ++p)
        out << panel(p);
    return out;
}

// Starts at 3 because QR1quant_bolao1 and QR2quant_bolao1 belong to TensMarks.
QStringList unitMarks()
{
    QStringList out;
    for (int k = 3; k <= 12; ++k)
        out << QStringLiteral("QR%1quant_bolao1").arg(k);
    return out;
}

// Mock row r (1..16): Panel 10(r-1)+1.. and the numbers of its bet.
PlaceGroup gridRow(int r, int offset)
{
    QStringList cells, marks;
    // The sixteen mock rows are two bets of eight, and the numbers start again in the second. Row
    // 9 is row 1 of bet 2: its cells are panels 81 to 90, its marks the numbers 1 to 10.
    const int bet = r <= 8 ? 1 : 2;
    const int betRow = r <= 8 ? r : r - 8;
    for (int c = 1; c <= 10; ++c) {
        cells << panel(10 * (r - 1) + c);
        marks << number(bet, 10 * (betRow - 1) + c);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// Mock column c: its sixteen cells and marks.
PlaceGroup gridColumn(int c, int offset)
{
    QStringList cells, marks;
    // Column 3 takes panels 3, 13 and so on to 153. The remainder by 8 starts the numbers again at
    // row 9, so the marks are 3 to 73 of bet 1, then 3 to 73 of bet 2.
    for (int r = 1; r <= 16; ++r) {
        cells << panel(10 * (r - 1) + c);
        marks << number(r <= 8 ? 1 : 2, 10 * ((r - 1) % 8) + c);
    }
    return follow(Axis::Left, cells, marks, offset);
}

// The bars' offsets are the same for both windows. The flag changes only the class name, the
// pre-cut parts, the height of the grid cells and the built-in steps.
CalibrationSpec build(bool saoJoao)
{
    CalibrationSpec s;
    s.className = QLatin1String(saoJoao ? "Tfrm_Preview_quina" : "Tfrm_Preview2_quina");
    s.fileName = QStringLiteral("config_quina.ini");
    s.section = QStringLiteral("config_quina_primeira");
    // Goes with the two TabSheet6 bars further down, whose marks carry the pre-cut layout: both
    // parts are left out for the São João window.
    if (!saoJoao) {
        s.preCutSection = QStringLiteral("config_impressao");
        s.preCutTop = QStringLiteral("SpinEdit8");
        s.preCutLeft = QStringLiteral("SpinEdit9");
    }

    // The mock as the window lays it out.
    const int rowTops[16] = {80, 91, 102, 113, 124, 135, 146, 157, 183, 194, 205, 216, 227, 238, 249, 260};
    // The gaps vary between 23 and 25 pixels, so the lefts cannot be worked out from a step. These
    // lefts and the row tops equal the start values of the bars below; change both together.
    const int columnLefts[10] = {43, 67, 90, 114, 138, 161, 186, 209, 232, 256};
    // Odd rows are black and even rows teal. Row 9, column 3 is panel 83, placed at left 90 and
    // top 183 in black.
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 10; ++c)
            s.cells.append({panel(10 * (r - 1) + c), QRect(columnLefts[c - 1], rowTops[r - 1], 13, saoJoao ? 7 : 8),
                            r % 2 ? Black : Teal, {}, {}});
    const int countLefts[3] = {43, 67, 90};
    for (int i = 0; i < 3; ++i)
        s.cells.append({CountCells[i], QRect(countLefts[i], 292, 16, 9), Black, {}, {}});
    // These are the lefts of grid columns 2, 4, 6, 8 and 10, which is why the bars of those
    // columns also carry the teimosinha marks.
    const int teimLefts[5] = {67, 114, 161, 209, 256};
    for (int i = 0; i < 5; ++i)
        s.cells.append({TeimCells[i], QRect(teimLefts[i], 350, 16, 11), Black, {}, {}});
    s.cells.append({QStringLiteral("Panel173"), QRect(43, 378, 13, 8), Black, {}, {}});
    s.cells.append({QStringLiteral("Panel172"), QRect(67, 378, 13, 8), Black, {}, {}});
    // Not quite the grid's columns: the seventh, eighth and ninth cells stand one pixel further
    // left (185, 208, 231), so they need a table of their own.
    const int unitLefts[10] = {43, 67, 90, 114, 138, 161, 185, 208, 231, 256};
    for (int i = 0; i < 10; ++i)
        s.cells.append({panel(162 + i), QRect(unitLefts[i], 390, 13, 8), Teal, {}, {}});
    s.labels.append({QStringLiteral("Label_14"), QRect(43, 404, 169, 16), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(43, 424, 169, 41), Black, {}, {}});
    s.picture = {QStringLiteral("Image2"), QRect(1, 0, 304, 460), Qt::white, {}, {}};
    s.pictureFollows = {{QStringLiteral("SpinEdit6"), Axis::Top, -1}, {QStringLiteral("SpinEdit7"), Axis::Left, -59}};

    // Row bars.
    struct Row {
        // Range and start are mock pixels, and start lies within min and max in each row of the
        // table.
        int min, max, start;
        const char *echo;
        int offset;
    };
    const Row rows[16] = {{70, 90, 80, "Edit6", 32},     {81, 101, 91, "Edit7", 33},    {92, 112, 102, "Edit8", 34},
                          {103, 133, 113, "Edit9", 35},  {114, 134, 124, "Edit10", 36}, {125, 145, 135, "Edit11", 37},
                          {136, 156, 146, "Edit12", 34}, {147, 167, 157, "Edit13", 33}, {173, 193, 183, "Edit14", 55},
                          {184, 204, 194, "Edit15", 57}, {195, 215, 205, "Edit16", 61}, {206, 226, 216, "Edit17", 62},
                          {217, 237, 227, "Edit18", 48}, {228, 248, 238, "Edit19", 51}, {139, 259, 249, "Edit20", 62},
                          {250, 270, 260, "Edit21", 55}};
    for (int r = 1; r <= 16; ++r) {
        const Row &b = rows[r - 1];
        s.bars << rowBar(QStringLiteral("SBdezenasL%1").arg(r), b.min, b.max, b.start, QLatin1String(b.echo),
                         QStringLiteral("Linha%1").arg(r), gridRow(r, b.offset));
    }
    // From here on the echo numbers do not run with the bar numbers: SBdezenasL20 shows in Edit23
    // and SBdezenasL21 in Edit22.
    s.bars << rowBar(QStringLiteral("SBdezenasL18B"), 282, 302, 292, QStringLiteral("Edit34"), QStringLiteral("Linha18B"),
                     follow(Axis::Top, CountCells, CountMarks, 63));
    s.bars << rowBar(QStringLiteral("sb_teimosinha"), 340, 360, 350, QStringLiteral("Edit41"), QStringLiteral("Linha19"),
                     follow(Axis::Top, TeimCells, TeimMarks, 59));
    s.bars << rowBar(QStringLiteral("SBdezenasL20"), 368, 388, 378, QStringLiteral("Edit23"), QStringLiteral("Linha20"),
                     follow(Axis::Top, TensCells, TensMarks, 61));
    s.bars << rowBar(QStringLiteral("SBdezenasL21"), 380, 400, 390, QStringLiteral("Edit22"), QStringLiteral("Linha21"),
                     follow(Axis::Top, unitCells(), unitMarks(), 81));

    // Column bars: the sixteen cells of the column, then the extra marks from their own
    // extra cells, which no column bar moves.
    struct Column {
        // Each extra mark names its own source cell and offset, since it stands outside the
        // sixteen rows gridColumn() covers.
        int min, max, start, offset;
        QList<MarkPlacement> extra;
    };
    // An extra uses its column's offset, except QR3Concursos1, which stands at 4 in a column of 2.
    const QList<Column> columns{
        {33, 53, 43, 2, {from("QR5quant_jogos1", "panel181", 2), from("QR1quant_bolao1", "Panel173", 2), from("QR3quant_bolao1", "Panel162", 2)}},
        {57, 77, 67, 2, {from("QR6quant_jogos1", "panel182", 2), from("QR3Concursos1", "Panel51a", 4), from("QR2quant_bolao1", "Panel172", 2),
                         from("QR4quant_bolao1", "Panel163", 2)}},
        {80, 100, 90, 4, {from("QR7quant_jogos1", "panel183", 4), from("QR5quant_bolao1", "Panel164", 4)}},
        {104, 124, 114, 4, {from("QR6quant_bolao1", "Panel165", 4), from("QR6Concursos1", "Panel52b", 4)}},
        {128, 148, 138, 5, {from("QR7quant_bolao1", "Panel166", 5)}},
        {151, 171, 161, 4, {from("QR12Concursos1", "Panel53c", 4), from("QR8quant_bolao1", "Panel167", 4)}},
        {176, 196, 186, 4, {from("QR9quant_bolao1", "Panel168", 4)}},
        {199, 219, 209, 4, {from("QR18Concursos1", "Panel54D", 4), from("QR10quant_bolao1", "Panel169", 4)}},
        {222, 242, 232, 4, {from("QR11quant_bolao1", "Panel170", 4)}},
        {246, 266, 256, 4, {from("QR24Concursos1", "Panel55E", 4), from("QR12quant_bolao1", "Panel171", 4)}},
    };
    for (int c = 1; c <= 10; ++c) {
        const Column &col = columns[c - 1];
        PlaceGroup g = gridColumn(c, col.offset);
        // Appended to the marks alone: the extra cells stay out of the group's cells, so the bar
        // leaves them where they are.
        g.marks << col.extra;
        // Column 1 echoes in Edit24 and column 10 in Edit33. The two keys differ in case, Col1 and
        // col1, and the second is the one a load reads, so keep both spellings.
        s.bars << columnBar(QStringLiteral("SBdezenasLV%1").arg(c), col.min, col.max, col.start,
                            QStringLiteral("Edit%1").arg(23 + c), QStringLiteral("Col%1").arg(c),
                            QStringLiteral("col%1").arg(c), g);
    }

    // Name and numbers lines, in every mode, on flat bars. The A4 sheet holds four playslips
    // of two bets: each line stays in its own playslip.
    const MarkLayout A4 = MarkLayout::A4;
    // QRNome1 and QRNumerosJogo1 occur in both layouts; the layout given with a mark tells which
    // of the two is meant.
    const MarkLayout Cut = MarkLayout::PreCut;
    // Qt::Horizontal is the direction of the bar itself; what it moves is still a top position.
    s.bars << labelBar(QStringLiteral("ScrollBar1"), QStringLiteral("TabSheet2"), 403, 410, 403, QStringLiteral("Edit4"),
                       label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), 72)}), Qt::Horizontal);
    s.bars << labelBar(QStringLiteral("sbnumerosjogados2"), QStringLiteral("TabSheet2"), 392, 399, 399, QStringLiteral("Edit5"),
                       label(Axis::Top, QStringLiteral("Label13"),
                             {at(QStringLiteral("QRNumerosJogo1"), 127), at(QStringLiteral("QRNumerosJogo2"), 145)}), Qt::Horizontal);
    {
        // Playslips 1 and 2 share one height and 3 and 4 the other: two across, two down.
        const int nameOffsets[4] = {120, 120, 612, 612};
        QList<MarkPlacement> marks;
        for (int k = 1; k <= 4; ++k)
            marks << at(QStringLiteral("QRNome%1").arg(k), nameOffsets[k - 1], A4);
        s.bars << labelBar(QStringLiteral("SBaltNumeracao"), QStringLiteral("TabSheet1"), 365, 379, 379, QStringLiteral("Edit2"),
                           label(Axis::Top, QStringLiteral("Label5"), marks), Qt::Horizontal);
        const int lineOffsets[8] = {70, 88, 70, 88, 605, 623, 605, 623};
        // The list is used again; without the clear the numbers bar would move the four name marks
        // too.
        marks.clear();
        for (int k = 1; k <= 8; ++k)
            marks << at(QStringLiteral("QRNumerosJogo%1").arg(k), lineOffsets[k - 1], A4);
        s.bars << labelBar(QStringLiteral("sbnumerosjogados"), QStringLiteral("TabSheet1"), 400, 410, 400, QStringLiteral("Edit3"),
                           label(Axis::Top, QStringLiteral("Label7"), marks), Qt::Horizontal);
    }
    if (!saoJoao) {
        s.bars << labelBar(QStringLiteral("SBaltNumeracao_3"), QStringLiteral("TabSheet6"), 365, 379, 379, QStringLiteral("Edit35"),
                           label(Axis::Top, QStringLiteral("Label4"), {at(QStringLiteral("QRNome1"), 120, Cut)}), Qt::Horizontal);
        s.bars << labelBar(QStringLiteral("sbnumerosjogados_3"), QStringLiteral("TabSheet6"), 400, 410, 400, QStringLiteral("Edit36"),
                           label(Axis::Top, QStringLiteral("Label8"),
                                 {at(QStringLiteral("QRNumerosJogo1"), 70, Cut), at(QStringLiteral("QRNumerosJogo2"), 88, Cut)}), Qt::Horizontal);
    }

    // A load sets the bars in this order.
    for (int r = 1; r <= 16; ++r)
        s.loadOrder << QStringLiteral("SBdezenasL%1").arg(r);
    // Names must match the bars above. The teimosinha comes after L21 here although its bar is
    // added before L20, and the label bars have no entry.
    s.loadOrder << QStringLiteral("SBdezenasL18B") << QStringLiteral("SBdezenasL20") << QStringLiteral("SBdezenasL21")
                << QStringLiteral("sb_teimosinha");
    for (int c = 1; c <= 10; ++c)
        s.loadOrder << QStringLiteral("SBdezenasLV%1").arg(c);

    // The built-in geometry: one mock for both windows, each its own mark offsets.
    s.builtInMinimums = {{QStringLiteral("SpinEdit6"), 2}, {QStringLiteral("SpinEdit7"), 0}};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), saoJoao ? 227 : 72)}), 404};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label13"),
                                   {at(QStringLiteral("QRNumerosJogo1"), saoJoao ? 268 : 94),
                                    at(QStringLiteral("QRNumerosJogo2"), saoJoao ? 284 : 111)}),
                             397};
    // Rows 5 to 8 stand 6 pixels lower than the bars' starts (130 against 124), yet each top lies
    // within the range of its row's bar.
    const int builtInTops[16] = {80, 91, 103, 113, 130, 141, 152, 163, 183, 194, 205, 216, 227, 238, 249, 260};
    const int quinaRows[16] = {10, 13, 13, 16, 11, 14, 15, 18, 26, 28, 30, 34, 34, 35, 37, 38};
    const int saoJoaoRows[16] = {174, 175, 176, 178, 174, 176, 177, 178, 195, 197, 199, 200, 201, 202, 204, 206};
    const int builtInLefts[10] = {43, 67, 89, 112, 135, 157, 181, 204, 226, 251};
    const int columnOffsets[10] = {1, 2, 3, 4, 6, 6, 8, 9, 9, 9};
    // One loop serves both directions: up to 10, r is also a column. For r = 12 there is only a
    // row step, at top 216 with offset 34, or 200 for São João.
    for (int r = 1; r <= 16; ++r) {
        s.builtIn << BuiltInStep{gridRow(r, (saoJoao ? saoJoaoRows : quinaRows)[r - 1]), builtInTops[r - 1]};
        if (r <= 10)
            s.builtIn << BuiltInStep{gridColumn(r, columnOffsets[r - 1]), builtInLefts[r - 1]};
    }
    s.builtIn << BuiltInStep{follow(Axis::Top, CountCells, CountMarks, saoJoao ? 216 : 45), 292};
    // The São João playslip has no built-in place for the teimosinha: it stays where it stands.
    if (!saoJoao)
        s.builtIn << BuiltInStep{follow(Axis::Top, TeimCells, TeimMarks, 50), 350};
    s.builtIn << BuiltInStep{follow(Axis::Top, TensCells, TensMarks, saoJoao ? 206 : 60), 378};
    s.builtIn << BuiltInStep{follow(Axis::Top, unitCells(), unitMarks(), saoJoao ? 210 : 62), 390};
    // Side positions of the count and teimosinha marks, from cells nothing moves sideways.
    {
        // The group has no cells, only marks placed from their own cells, so the step's value of 0
        // has nothing to move.
        PlaceGroup side{Axis::Left, {}, {}};
        side.marks << from("QR6quant_jogos1", "panel182", 2) << from("QR7quant_jogos1", "panel183", 3)
                   << from("QR3Concursos1", "Panel51a", 3) << from("QR6Concursos1", "Panel52b", 4)
                   << from("QR12Concursos1", "Panel53c", 6) << from("QR18Concursos1", "Panel54D", 9)
                   << from("QR24Concursos1", "Panel55E", 9);
        s.builtIn << BuiltInStep{side, 0};
    }
    return s;
}

} // namespace QuinaSlip

namespace CalibrationSpecs {

// Built on the first call and kept until the program ends. MockModel and PlayslipCalibration hold
// the spec by reference, so it must not be a temporary.
const CalibrationSpec &quina()
{
    static const CalibrationSpec s = QuinaSlip::build(false);
    return s;
}

const CalibrationSpec &saoJoao()
{
    static const CalibrationSpec s = QuinaSlip::build(true);
    return s;
}

} // namespace CalibrationSpecs
