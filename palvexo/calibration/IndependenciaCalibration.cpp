#include "CalibrationTableTools.h"

// The Lotofácil da Independência playslip window's calibration
// (Tfrm_Preview_independencia): two bets of 25 turned a quarter, the count row and the
// teimosinha row. Two modes only: the load button works in either, and its placing uses
// offsets of its own; the margin spin edits move the picture when clicked.

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace IndependenciaSlip {

using namespace CalibrationTables;

const QStringList CountCells = names({"Panel55", "Panel56", "Panel57", "Panel58"});
const QStringList CountMarks = names({"QR15jogo1", "QR16jogo1", "QR17jogo1", "QR18jogo1"});
const QStringList TeimCells = names({"Panel51", "Panel52", "Panel53", "Panel54"});
const QStringList TeimMarks = names({"QR2Concursos1", "QR4Concursos1", "QR8Concursos1", "QR10Concursos1"});

QString cellOf(int bet, int n)
{
    return panel(25 * (bet - 1) + n);
}

// Mock row g (1..10): rows 1..5 of bet 1, then of bet 2; row r holds r, r+5, .., r+20.
PlaceGroup gridRow(int g, int offset)
{
    const int bet = g <= 5 ? 1 : 2;
    const int r = g <= 5 ? g : g - 5;
    QStringList cells, marks;
    for (int n = r; n <= 25; n += 5) {
        cells << cellOf(bet, n);
        marks << number(bet, n);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// Mock column c (1..5: 21..25 first) of both bets, with the teimosinha and count cells
// standing in it.
PlaceGroup gridColumn(int c, int offset)
{
    const int first = 21 - 5 * (c - 1);
    QStringList cells, marks;
    for (int bet = 1; bet <= 2; ++bet)
        for (int n = first; n < first + 5; ++n) {
            cells << cellOf(bet, n);
            marks << number(bet, n);
        }
    if (c <= 4) {
        cells << TeimCells[c - 1] << CountCells[c - 1];
        marks << TeimMarks[c - 1] << CountMarks[c - 1];
    }
    return follow(Axis::Left, cells, marks, offset);
}

CalibrationSpec build()
{
    CalibrationSpec s;
    s.className = QStringLiteral("Tfrm_Preview_independencia");
    s.fileName = QStringLiteral("config.ini");
    s.section = QStringLiteral("config_primeira_independencia");
    s.preCutSection = QStringLiteral("config_impressao_independencia");
    s.preCutTop = QStringLiteral("SpinEdit8");
    s.preCutLeft = QStringLiteral("SpinEdit9");
    s.readsPreCut = false;   // its save button writes them; nothing here reads them back
    // No saved-geometry radio and no button that a mode shows or hides.
    s.ownButtons = true;
    s.builtInButtons = {{QStringLiteral("SpeedButton6"), true}, {QStringLiteral("SpeedButton7"), true}};
    s.configureButtons = s.builtInButtons;
    s.savedButtons = s.builtInButtons;
    s.loadButton = QStringLiteral("SpeedButton7");
    s.hiddenControls = {QStringLiteral("rb_configsalva")};

    // The mock as the window lays it out.
    const int lefts[5] = {37, 72, 107, 142, 177};
    const int tops[10] = {63, 79, 95, 111, 127, 151, 167, 183, 199, 215};
    for (int g = 1; g <= 10; ++g) {
        const int bet = g <= 5 ? 1 : 2;
        const int r = g <= 5 ? g : g - 5;
        for (int n = r; n <= 25; n += 5)
            s.cells.append({cellOf(bet, n), QRect(lefts[4 - (n - 1) / 5], tops[g - 1], 18, 13), r % 2 ? Black : Teal, {}, {}});
    }
    for (int i = 0; i < 4; ++i) {
        s.cells.append({CountCells[i], QRect(lefts[i], 242, 18, 13), Black, {}, {}});
        s.cells.append({TeimCells[i], QRect(lefts[i], 300, 18, 13), Black, {}, {}});
    }
    s.labels.append({QStringLiteral("Label4"), QRect(29, 330, 169, 20), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(29, 353, 169, 41), Black, {},
                     QStringLiteral("Neste local será impresso \nos números jogados em \ncada cartão.")});
    s.picture = {QStringLiteral("Image2"), QRect(4, 0, 236, 394), Qt::white, {}, {}};
    s.pictureFollows = {{QStringLiteral("SpinEdit6"), Axis::Top, -4, true}, {QStringLiteral("SpinEdit7"), Axis::Left, -59, true}};

    // Row bars, each with the load's offset beside its own. Row 10 keeps row 9's distance
    // between the bar's and the load's offsets.
    struct Bar {
        int min, max, start, offset, loadOffset;
    };
    const Bar rows[10] = {{55, 70, 63, 12, 10},   {72, 87, 79, 16, 15},   {88, 103, 94, 19, 21},  {104, 119, 109, 23, 26},
                          {120, 135, 124, 28, 31}, {145, 159, 147, 36, 41}, {159, 174, 164, 44, 46}, {176, 191, 178, 47, 51},
                          {189, 207, 195, 51, 56}, {208, 223, 210, 56, 61}};
    for (int g = 1; g <= 10; ++g) {
        BarSpec b = rowBar(QStringLiteral("SBdezenasL%1").arg(g), rows[g - 1].min, rows[g - 1].max, rows[g - 1].start,
                           QStringLiteral("Edit%1").arg(5 + g), QStringLiteral("Linha%1").arg(g), gridRow(g, rows[g - 1].offset));
        b.loadGroup = gridRow(g, rows[g - 1].loadOffset);
        s.bars << b;
    }
    // The count-row bar moves the count row, at the load's offset.
    BarSpec count = rowBar(QStringLiteral("SBdezenasL11"), 208, 223, 223, QStringLiteral("Edit22"), QStringLiteral("Linha11"),
                           follow(Axis::Top, CountCells, CountMarks, 71));
    count.loadGroup = count.group;
    s.bars << count;
    BarSpec teim = rowBar(QStringLiteral("sb_teimosinha"), 261, 281, 261, QStringLiteral("Edit21"), QStringLiteral("Linha12"),
                          follow(Axis::Top, TeimCells, TeimMarks, 71));
    teim.loadGroup = teim.group;
    s.bars << teim;
    const Bar columns[5] = {{27, 47, 40, 11, 6}, {62, 82, 73, 21, 21}, {97, 117, 107, 34, 34}, {132, 152, 142, 47, 47},
                            {167, 187, 177, 60, 60}};
    for (int c = 1; c <= 5; ++c) {
        BarSpec b = columnBar(QStringLiteral("SBdezenasLV%1").arg(c), columns[c - 1].min, columns[c - 1].max,
                              columns[c - 1].start, QStringLiteral("Edit%1").arg(15 + c), QStringLiteral("Col%1").arg(c),
                              QStringLiteral("col%1").arg(c), gridColumn(c, columns[c - 1].offset));
        b.loadGroup = gridColumn(c, columns[c - 1].loadOffset);
        s.bars << b;
    }
    // A load places row 1, column 1, row 2, column 2 .. column 5, rows 6 to 10, count, teimosinha.
    for (int k = 1; k <= 5; ++k)
        s.loadOrder << QStringLiteral("SBdezenasL%1").arg(k) << QStringLiteral("SBdezenasLV%1").arg(k);
    for (int g = 6; g <= 11; ++g)
        s.loadOrder << QStringLiteral("SBdezenasL%1").arg(g);
    s.loadOrder << QStringLiteral("sb_teimosinha");

    // Name and bet-text bars, in every mode.
    const MarkLayout A4 = MarkLayout::A4;
    const MarkLayout Cut = MarkLayout::PreCut;
    s.bars << labelBar(QStringLiteral("ScrollBar1"), QStringLiteral("TabSheet2"), 268, 330, 275, QStringLiteral("Edit4"),
                       label(Axis::Top, QStringLiteral("Label4"), {at(QStringLiteral("QRNome1"), 82)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados2"), QStringLiteral("TabSheet2"), 319, 360, 336, QStringLiteral("Edit5"),
                       label(Axis::Top, QStringLiteral("Label13"),
                             {at(QStringLiteral("QRNumerosJogo1"), 127), at(QStringLiteral("QRNumerosJogo2"), 145)}));
    s.bars << labelBar(QStringLiteral("SBaltNumeracao"), QStringLiteral("TabSheet1"), 319, 332, 325, QStringLiteral("Edit2"),
                       label(Axis::Top, QStringLiteral("Label5"),
                             {at(QStringLiteral("QRNome1"), 107, A4), at(QStringLiteral("QRNome2"), 107, A4),
                              at(QStringLiteral("QRNome3"), 640, A4), at(QStringLiteral("QRNome4"), 640, A4)}));
    {
        const int offsets[8] = {107, 129, 107, 129, 640, 662, 640, 662};
        QList<MarkPlacement> marks;
        for (int k = 1; k <= 8; ++k)
            marks << at(QStringLiteral("QRNumerosJogo%1").arg(k), offsets[k - 1], A4);
        s.bars << labelBar(QStringLiteral("sbnumerosjogados"), QStringLiteral("TabSheet1"), 340, 360, 350, QStringLiteral("Edit3"),
                           label(Axis::Top, QStringLiteral("Label7"), marks));
    }
    s.bars << labelBar(QStringLiteral("SBaltNumeracao2"), QStringLiteral("TabSheet6"), 305, 330, 315, QStringLiteral("Edit30"),
                       label(Axis::Top, QStringLiteral("Label14"), {at(QStringLiteral("QRNome1"), 107, Cut)}));
    s.bars << labelBar(QStringLiteral("sbnumerosjogados3"), QStringLiteral("TabSheet6"), 340, 360, 350, QStringLiteral("Edit31"),
                       label(Axis::Top, QStringLiteral("Label10"),
                             {at(QStringLiteral("QRNumerosJogo1"), 107, Cut), at(QStringLiteral("QRNumerosJogo2"), 129, Cut)}));

    // The built-in geometry, in its order.
    s.builtInSpins = {{QStringLiteral("SpinEdit6"), 4}, {QStringLiteral("SpinEdit7"), 63}};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label4"), {at(QStringLiteral("QRNome1"), 90)}), 330};
    s.builtIn << BuiltInStep{label(Axis::Top, QStringLiteral("Label13"),
                                   {at(QStringLiteral("QRNumerosJogo1"), 127), at(QStringLiteral("QRNumerosJogo2"), 145)}),
                             353};
    const int builtInTops[10] = {63, 79, 94, 109, 124, 147, 164, 178, 195, 210};
    const int rowOffsets[10] = {10, 15, 21, 26, 31, 41, 46, 51, 56, 61};
    const int builtInLefts[5] = {40, 73, 107, 142, 177};
    const int columnOffsets[5] = {8, 21, 34, 47, 60};
    for (int k = 1; k <= 5; ++k) {
        s.builtIn << BuiltInStep{gridRow(k, rowOffsets[k - 1]), builtInTops[k - 1]};
        s.builtIn << BuiltInStep{gridColumn(k, columnOffsets[k - 1]), builtInLefts[k - 1]};
    }
    for (int g = 6; g <= 10; ++g)
        s.builtIn << BuiltInStep{gridRow(g, rowOffsets[g - 1]), builtInTops[g - 1]};
    s.builtIn << BuiltInStep{follow(Axis::Top, CountCells, CountMarks, 71), 232};
    s.builtIn << BuiltInStep{follow(Axis::Top, TeimCells, TeimMarks, 71), 260};

    // Configure mode: row 1 from its bar with marks 10 below, column 1 at 37 with marks 6 right.
    s.configureRowBar = QStringLiteral("SBdezenasL1");
    s.configureRow = gridRow(1, 10);
    s.configureColumn = gridColumn(1, 6);
    s.configureColumnValue = 37;
    return s;
}

} // namespace IndependenciaSlip

namespace CalibrationSpecs {

const CalibrationSpec &independencia()
{
    static const CalibrationSpec s = IndependenciaSlip::build();
    return s;
}

} // namespace CalibrationSpecs
