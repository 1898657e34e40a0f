/*
 * Builds the data for a window with one grid of a hundred numbers and four option cells. gridRow()
 * and gridColumn() cut the same grid two ways with the formula 10 * (r - 1) + c, so a number cell
 * gets its top from a row group and its left from a column group. build() uses both twice, for the
 * bars and for the built-in steps, with separate offsets. lotomania() keeps the single result that
 * forWindow() hands out.
 */
#include "CalibrationTableTools.h"

// The Lotomania playslip window's calibration (Tfrm_Preview_lotomania): 100 numbers in
// ten rows of ten (00 is Panel100 and QRDBText_1_0) and the option row. The built-in
// runs each time the playslip tab is shown; "Usar Configuração Salva" only shows the
// load button.

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace LotomaniaSlip {

using namespace CalibrationTables;

// Panels are counted 1..100 but marks 0..99, so 100 is folded to 0 and other values pass
// unchanged. The cell itself is still asked for as panel(100).
QString markOf(int n)
{
    return number(1, n == 100 ? 0 : n);
}

const QStringList OptionCells = names({"Panel51a", "Panel53c", "Panel54D", "Panel55E"});
// Paired with OptionCells by position: Panel53c goes with QR2Concursos1. The suffix letters differ
// in case and have to be copied as they stand.
const QStringList OptionMarks = names({"QRESPELHO", "QR2Concursos1", "QR4Concursos1", "QR8Concursos1"});

PlaceGroup gridRow(int r, int offset)
{
    QStringList cells, marks;
    for (int c = 1; c <= 10; ++c) {
        cells << panel(10 * (r - 1) + c);
        marks << markOf(10 * (r - 1) + c);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// Steps down in tens, so column 3 is 3, 13 and so on to 93. The option cells are not part of it;
// build() appends them to the columns that need them.
PlaceGroup gridColumn(int c, int offset)
{
    QStringList cells, marks;
    for (int r = 1; r <= 10; ++r) {
        cells << panel(10 * (r - 1) + c);
        marks << markOf(10 * (r - 1) + c);
    }
    return follow(Axis::Left, cells, marks, offset);
}

CalibrationSpec build()
{
    CalibrationSpec s;
    s.className = QStringLiteral("Tfrm_Preview_lotomania");
    s.fileName = QStringLiteral("config.ini");
    s.section = QStringLiteral("config_primeira_mania");
    // The pre-cut values have a file name of their own here, separate from the config.ini set
    // above.
    s.preCutFileName = QStringLiteral("config_mania.ini");
    s.preCutSection = QStringLiteral("config_impressao");
    s.preCutTop = QStringLiteral("SpinEdit8");
    s.preCutLeft = QStringLiteral("SpinEdit9");
    s.ownButtons = true;
    // The three lists flag the same two buttons for each mode: neither in the built-in mode,
    // SpeedButton6 alone in configure mode, and SpeedButton7, which is also the load button, alone
    // in saved mode.
    s.builtInButtons = {{QStringLiteral("SpeedButton7"), false}, {QStringLiteral("SpeedButton6"), false}};
    s.configureButtons = {{QStringLiteral("SpeedButton6"), true}, {QStringLiteral("SpeedButton7"), false}};
    s.savedButtons = {{QStringLiteral("SpeedButton7"), true}, {QStringLiteral("SpeedButton6"), false}};
    s.savedRadio = QStringLiteral("RadioButton15");
    s.loadButton = QStringLiteral("SpeedButton7");
    s.builtInTab = QStringLiteral("TabSheet2");
    s.preCutPresets = {{QStringLiteral("SpeedButton11"), QStringLiteral("Impressora térmica"), -12, 34},
                       {QStringLiteral("SpeedButton13"), QStringLiteral("Outras"), 0, 64}};

    const int tops[10] = {109, 124, 140, 155, 171, 186, 203, 219, 234, 249};
    const int lefts[10] = {46, 68, 90, 112, 135, 157, 179, 202, 224, 246};
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) {
            // The caption uses n % 100 padded to two digits, so 7 shows as 07 and 100 as 00. Rows
            // count from 1 here, which makes the odd rows black.
            const int n = 10 * (r - 1) + c;
            s.cells.append({panel(n), QRect(lefts[c - 1], tops[r - 1], 13, 9), r % 2 ? Black : Teal,
                            QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')), {}});
        }
    // The option cells stand under columns 1, 9 and 10 (46, 224, 246) and to the right of the grid
    // (267). This decides which column takes which option cell further down.
    const int optionLefts[4] = {46, 224, 246, 267};
    for (int i = 0; i < 4; ++i)
        s.cells.append({OptionCells[i], QRect(optionLefts[i], 363, 16, 11), Black, {}, {}});
    s.labels.append({QStringLiteral("Label_14"), QRect(85, 372, 169, 19), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(84, 392, 169, 57), Black, {},
                     QStringLiteral("Neste local será impresso\nos númerosjogados em\ncada cartão."), true});
    s.picture = {QStringLiteral("Image2"), QRect(2, 0, 297, 459), Qt::white, {}, {}};
    s.pictureFollows = {{QStringLiteral("SpinEdit6"), Axis::Top, -1}};

    // Row bars; row 5 keeps row 4's distance between bar and built-in offsets.
    struct Bar {
        int min, max, start, offset;
    };
    // Row 4 has -5 here and 20 in the built-in steps, a distance of 25; row 5 has -3 and 22, again
    // 25. The ranges reach 10 to either side of the start value.
    const Bar rows[10] = {{99, 119, 109, -17},  {108, 128, 118, -14}, {130, 150, 140, -10}, {145, 165, 155, -5},
                          {161, 181, 171, -3},  {176, 196, 186, 3},   {193, 213, 203, 5},   {209, 229, 219, 9},
                          {224, 244, 234, 13},  {239, 259, 249, 18}};
    for (int r = 1; r <= 10; ++r)
        s.bars << rowBar(QStringLiteral("SBdezenasL%1").arg(r), rows[r - 1].min, rows[r - 1].max, rows[r - 1].start,
                         QStringLiteral("Edit%1").arg(5 + r), QStringLiteral("Linha%1").arg(r), gridRow(r, rows[r - 1].offset));
    // The bar after L10 is L12, with Edit17 and Linha12, so it does not fit the loop's numbering
    // and is added by hand.
    s.bars << rowBar(QStringLiteral("SBdezenasL12"), 353, 373, 363, QStringLiteral("Edit17"), QStringLiteral("Linha12"),
                     follow(Axis::Top, OptionCells, OptionMarks, 46));
    const Bar columns[10] = {{36, 56, 46, -2},    {58, 78, 68, -1},    {80, 100, 90, 1},    {102, 122, 112, 7},
                             {125, 145, 135, -7}, {147, 167, 157, -3}, {169, 189, 179, 6},  {192, 212, 202, 8},
                             {214, 234, 224, 10}, {236, 256, 246, 12}};
    for (int c = 1; c <= 10; ++c) {
        PlaceGroup g = gridColumn(c, columns[c - 1].offset);
        // Column 1 places the QRESPELHO mark but leaves Panel51a out of its cells, so the mark is
        // taken from a cell this bar does not move. Columns 9 and 10 add cell and mark, so those
        // cells travel with the numbers. The offsets -2, 10 and 12 repeat the columns' own and
        // have to be changed along with them.
        if (c == 1)
            g.marks << from(QStringLiteral("QRESPELHO"), QStringLiteral("Panel51a"), -2);
        if (c == 9) {
            g.cells << QStringLiteral("Panel53c");
            g.marks << from(QStringLiteral("QR2Concursos1"), QStringLiteral("Panel53c"), 10);
        }
        if (c == 10) {
            g.cells << QStringLiteral("Panel54D");
            g.marks << from(QStringLiteral("QR4Concursos1"), QStringLiteral("Panel54D"), 12);
        }
        s.bars << columnBar(QStringLiteral("SBdezenasLV%1").arg(c), columns[c - 1].min, columns[c - 1].max,
                            columns[c - 1].start, QStringLiteral("Edit%1").arg(23 + c), QStringLiteral("Col%1").arg(c),
                            QStringLiteral("col%1").arg(c), g);
    }
    // Panel55E stands beyond the tenth column, so it gets a bar to itself that continues the
    // loop's numbering with LV11, Edit34 and Col11.
    s.bars << columnBar(QStringLiteral("SBdezenasLV11"), 247, 267, 257, QStringLiteral("Edit34"), QStringLiteral("Col11"),
                        QStringLiteral("col11"),
                        follow(Axis::Left, {QStringLiteral("Panel55E")}, {QStringLiteral("QR8Concursos1")}, 10));

    const MarkLayout A4 = MarkLayout::A4;
    const MarkLayout Cut = MarkLayout::PreCut;
    s.bars << labelBar(QStringLiteral("ScrollBar1"), QStringLiteral("TabSheet2"), 372, 389, 379, QStringLiteral("Edit4"),
                       label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), 82)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados2"), QStringLiteral("TabSheet2"), 392, 399, 399, QStringLiteral("Edit5"),
                       label(Axis::Top, QStringLiteral("Label13"), {at(QStringLiteral("QRNumerosJogo1"), 127)}));
    s.bars << labelBar(QStringLiteral("SBaltNumeracao"), QStringLiteral("TabSheet1"), 365, 379, 379, QStringLiteral("Edit2"),
                       label(Axis::Top, QStringLiteral("Label5"),
                             {at(QStringLiteral("QRNome1"), 120, A4), at(QStringLiteral("QRNome2"), 75, A4),
                              at(QStringLiteral("QRNome3"), 612, A4), at(QStringLiteral("QRNome4"), 612, A4)}));
    // Marks 1 and 2 share the offset 57 and marks 3 and 4 the offset 584, so from one label the
    // second pair lands 527 lower than the first.
    s.bars << labelBar(QStringLiteral("sbnumerosjogados"), QStringLiteral("TabSheet1"), 400, 410, 400, QStringLiteral("Edit3"),
                       label(Axis::Top, QStringLiteral("Label7"),
                             {at(QStringLiteral("QRNumerosJogo1"), 57, A4), at(QStringLiteral("QRNumerosJogo2"), 57, A4),
                              at(QStringLiteral("QRNumerosJogo3"), 584, A4), at(QStringLiteral("QRNumerosJogo4"), 584, A4)}));
    s.bars << labelBar(QStringLiteral("SBaltNumeracao2"), QStringLiteral("TabSheet6"), 365, 379, 379, QStringLiteral("Edit16"),
                       label(Axis::Top, QStringLiteral("Label4"), {at(QStringLiteral("QRNome1"), 120, Cut)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados3"), QStringLiteral("TabSheet6"), 400, 410, 400, QStringLiteral("Edit18"),
                       label(Axis::Top, QStringLiteral("Label8"), {at(QStringLiteral("QRNumerosJogo1"), 70, Cut)}));

    // The built-in geometry, in its order.
    s.builtInMinimums = {{QStringLiteral("SpinEdit6"), 0}, {QStringLiteral("SpinEdit7"), -10}};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label_14"), {at(QStringLiteral("QRNome11"), 74)}), 312};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label13"), {at(QStringLiteral("QRNumerosJogo1"), 94)}), 352};
    const int rowOffsets[10] = {11, 15, 16, 20, 22, 24, 26, 29, 31, 34};
    // Differs from the mock's lefts in columns 4 and 5, with 108 and 147 instead of 112 and 135,
    // so lefts cannot be reused here in the way tops is.
    const int builtInLefts[10] = {46, 68, 90, 108, 147, 157, 179, 202, 224, 246};
    const int columnOffsets[10] = {-7, -4, -4, 3, -11, 3, 6, 7, 9, 10};
    // One index serves a row and a column because the grid is ten by ten. The steps alternate: row
    // 1, column 1, row 2 and so on.
    for (int r = 1; r <= 10; ++r) {
        s.builtIn << BuiltInStep{gridRow(r, rowOffsets[r - 1]), tops[r - 1]};
        PlaceGroup g = gridColumn(r, columnOffsets[r - 1]);
        // The option cells are treated as in the column bars. Here -7, 9 and 10 repeat the entries
        // of columnOffsets for columns 1, 9 and 10.
        if (r == 1)
            g.marks << from(QStringLiteral("QRESPELHO"), QStringLiteral("Panel51a"), -7);
        if (r == 9) {
            g.cells << QStringLiteral("Panel53c");
            g.marks << from(QStringLiteral("QR2Concursos1"), QStringLiteral("Panel53c"), 9);
        }
        if (r == 10) {
            g.cells << QStringLiteral("Panel54D");
            g.marks << from(QStringLiteral("QR4Concursos1"), QStringLiteral("Panel54D"), 10);
        }
        s.builtIn << BuiltInStep{g, builtInLefts[r - 1]};
    }
    s.builtIn << BuiltInStep{follow(Axis::Left, {QStringLiteral("Panel55E")}, {QStringLiteral("QR8Concursos1")}, 12), 267};
    // Gives the four option cells their top. Three of them also got a left from the steps above;
    // Panel51a got none and keeps the one it has.
    s.builtIn << BuiltInStep{follow(Axis::Top, OptionCells, OptionMarks, 55), 363};
    return s;
}

} // namespace LotomaniaSlip

namespace CalibrationSpecs {

// Built on the first call; later calls return the same object, so its address can be handed out as
// a pointer.
const CalibrationSpec &lotomania()
{
    static const CalibrationSpec s = LotomaniaSlip::build();
    return s;
}

} // namespace CalibrationSpecs
