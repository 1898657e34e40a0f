/*
 * Describes one playslip window as data: the cells and labels of the mock, the bars that move
 * them, the marks that follow, and the fixed steps of the built-in and configure modes. Small
 * helpers turn a bet, a row or a column into parallel lists of cell and mark names and pair them
 * into a PlaceGroup. build() uses such groups for bars and steps alike, so a cell is matched to
 * its mark in one place. lotofacil() runs build() once and keeps the result; forWindow() finds a
 * window's table by its class name.
 */
#include "CalibrationTableTools.h"

// The Lotofácil playslip window's calibration (Tfrm_Preview_2).

// The window's own table helpers: a namespace of its own, so that the tables of one library
// can be compiled together.
namespace LotofacilSlip {

using namespace CalibrationTables;

// The mock cell of number n of bet b.
QString cellOf(int bet, int n)
{
    // Bets 1 and 2 number their panels straight on, 1..25 and 26..50, so number 3 of bet 2 is
    // Panel28. Any other bet value ends up in the bet 3 table.
    if (bet == 1)
        return QStringLiteral("Panel%1").arg(n);
    if (bet == 2)
        return QStringLiteral("Panel%1").arg(25 + n);
    // Bet 3 runs along the rows, without Panel61.
    static const int rows[5][5] = {{59, 60, 62, 63, 64}, {65, 66, 67, 68, 69}, {70, 71, 72, 73, 74}, {75, 76, 77, 78, 79},
                                   {80, 81, 82, 83, 84}};
    // n must be 1..25, since both indexes are used unchecked. Number 1 gives row 0, column 4 and
    // so Panel64; number 21 gives row 0, column 0 and so Panel59.
    const int row = (n - 1) % 5;
    const int column = 4 - (n - 1) / 5;   // from the left: 21..25 first
    return QStringLiteral("Panel%1").arg(rows[row][column]);
}

// Numbers of row r (1..5) of a bet, and of mock column c (1..5, 21..25 first).
QList<int> rowNumbers(int r)
{
    // Numbers run down the columns in fives, so neighbours in a row differ by 5: row 2 holds 2, 7,
    // 12, 17 and 22.
    return {r, r + 5, r + 10, r + 15, r + 20};
}

QList<int> columnNumbers(int c)
{
    // Column 1 starts at 21 and each step to the right starts 5 lower: column 3 gives 11..15 and
    // column 5 gives 1..5.
    const int first = 21 - 5 * (c - 1);
    return {first, first + 1, first + 2, first + 3, first + 4};
}

// Option cells and their marks.
const QStringList CountCells{"Panel55", "Panel56", "Panel57", "Panel58"};
// Matched to CountCells by position, so an entry added or moved in one list needs the same change
// in the other. TeimCells and TeimMarks are tied in the same way.
const QStringList CountMarks{"QR15jogo1", "QR16jogo1", "QR17jogo1", "QR18jogo1"};
const QStringList TeimCells{"Panel51", "Panel52", "Panel53", "Panel54"};
const QStringList TeimMarks{"QR2Concursos1", "QR4Concursos1", "QR8Concursos1", "QR10Concursos1"};

// Finds the mark of an option cell from its name, first in the two lists and then from the panel
// number, so column() and options() can take cell names alone. An unknown name is not rejected: it
// still yields a mark name, computed from the number after its first five characters, or from 0 if
// there is none.
QString optionMark(const QString &cell)
{
    const int i = CountCells.indexOf(cell);
    if (i >= 0)
        return CountMarks[i];
    const int t = TeimCells.indexOf(cell);
    if (t >= 0)
        return TeimMarks[t];
    const int n = cell.mid(5).toInt();
    // These two panels stand apart from the 131..140 run and need their own subtraction: 121 gives
    // QR1, 122 gives QR2, and 131 - 128 then continues with QR3.
    if (n == 121 || n == 122)
        return QStringLiteral("QR%1quant_bolao1").arg(n - 120);
    return QStringLiteral("QR%1quant_bolao1").arg(n - 128);   // Panel131..140 -> QR3..QR12
}

PlaceGroup row(int bet, int r, int offset)
{
    QStringList cells, marks;
    // Cell and mark are added in the same pass, which keeps the two lists equally long and in step
    // for follow().
    for (int n : rowNumbers(r)) {
        cells << cellOf(bet, n);
        marks << number(bet, n);
    }
    return follow(Axis::Top, cells, marks, offset);
}

// A number column of the three bets, then its option cells.
PlaceGroup column(int c, int numberOffset, const QStringList &options, const QList<int> &optionOffsets)
{
    // The three bets share their lefts in the mock, so one horizontal value serves fifteen
    // numbers, five from each bet.
    QStringList cells, marks;
    for (int bet = 1; bet <= 3; ++bet)
        for (int n : columnNumbers(c)) {
            cells << cellOf(bet, n);
            marks << number(bet, n);
        }
    PlaceGroup g = follow(Axis::Left, cells, marks, numberOffset);
    // optionOffsets needs an entry for each option, as it is indexed without a check. Options are
    // added after follow() because their offsets may differ from the numbers': in the first column
    // bar the numbers use 6 while Panel121 uses 9.
    for (int i = 0; i < options.size(); ++i) {
        g.cells << options[i];
        g.marks.append({optionMark(options[i]), options[i], optionOffsets[i]});
    }
    return g;
}

// Groups option cells on either axis under one shared offset, with the marks looked up by
// optionMark(). Cells that need offsets of their own go through column() instead.
PlaceGroup options(Axis axis, const QStringList &cells, int offset)
{
    QStringList marks;
    for (const QString &c : cells)
        marks << optionMark(c);
    return follow(axis, cells, marks, offset);
}

QStringList bolaoUnits()
{
    QStringList out;
    for (int p = 131; p <= 140; ++p)
        out << QStringLiteral("Panel%1").arg(p);
    return out;
}

CalibrationSpec build()
{
    CalibrationSpec s;
    // forWindow() compares a window's class name with this one, ignoring case.
    s.className = QStringLiteral("Tfrm_Preview_2");
    s.fileName = QStringLiteral("config.ini");
    s.section = QStringLiteral("config_primeira");
    s.preCutSection = QStringLiteral("config_impressao");
    s.preCutTop = QStringLiteral("SpinEdit8");
    s.preCutLeft = QStringLiteral("SpinEdit9");

    // The mock as the window lays it out.
    const int lefts[5] = {53, 88, 123, 158, 193};
    const int tops[3][5] = {{75, 87, 100, 112, 125}, {144, 156, 168, 181, 193}, {214, 226, 238, 251, 263}};
    for (int bet = 1; bet <= 3; ++bet)
        for (int n = 1; n <= 25; ++n) {
            // Numbers fill the columns downwards, so the remainder gives the row and the quotient
            // the column. The left index is turned round, which draws 1..5 at 193 and 21..25 at
            // 53, in line with cellOf() and columnNumbers().
            const int r = (n - 1) % 5;
            // Colours alternate by row, and bets 2 and 3 begin with the other colour: rows 1, 3
            // and 5 are black in bet 1, rows 2 and 4 in the others.
            const bool black = bet == 1 ? r % 2 == 0 : r % 2 == 1;
            s.cells.append({cellOf(bet, n), QRect(lefts[4 - (n - 1) / 5], tops[bet - 1][r], 14, 9), black ? Black : Teal, {}, {}});
        }
    for (int i = 0; i < 4; ++i) {
        s.cells.append({CountCells[i], QRect(lefts[i], 284, 13, 8), Black, {}, {}});
        s.cells.append({TeimCells[i], QRect(lefts[i], 329, 13, 8), Black, {}, {}});
    }
    s.cells.append({QStringLiteral("Panel121"), QRect(53, 348, 13, 8), Black, QStringLiteral("01"), {}});
    s.cells.append({QStringLiteral("Panel122"), QRect(72, 348, 13, 8), Black, QStringLiteral("02"), {}});
    // These cells stand by turns at the lefts of the number columns (53, 88, 123, 158, 193) and
    // between them (72, 107, 141, 176, 212). That is why they are divided between the five
    // number-column bars and the five bars after those.
    const int unitLefts[10] = {53, 72, 88, 107, 123, 141, 158, 176, 193, 212};
    for (int i = 0; i < 10; ++i)
        s.cells.append({QStringLiteral("Panel%1").arg(131 + i), QRect(unitLefts[i], 358, 13, 8), Teal,
                        QStringLiteral("%1").arg(11 + i), {}});
    s.labels.append({QStringLiteral("Label4"), QRect(29, 420, 169, 20), Black, {}, {}});
    s.labels.append({QStringLiteral("Label13"), QRect(29, 450, 169, 41), Black, {},
                     QStringLiteral("Neste local será impresso \nos números jogados em \ncada cartão.")});

    // Row bars: bets 1 to 3, then the option rows.
    struct RowBar {
        const char *hint;
        int min, max, start;
        const char *echo;
        int offset;
    };
    // The order is fixed: the index decides the bar's name, its key and the row it moves. The echo
    // fields do not follow the index (bar 12 has Edit35, bar 13 has Edit34), so they are written
    // out.
    const RowBar rowBars[15] = {
        {"Primeira Linha", 65, 79, 72, "Edit6", 10},          {"Segunda Linha", 77, 91, 84, "Edit7", 15},
        {"Terceira Linha", 88, 103, 97, "Edit8", 21},         {"Quarta Linha", 101, 117, 109, "Edit9", 26},
        {"Quinta Linha", 114, 130, 122, "Edit10", 31},        {"Sexta Linha", 136, 151, 143, "Edit11", 41},
        {"Sétima Linha", 148, 162, 155, "Edit12", 46},        {"Oitava Linha", 160, 174, 167, "Edit13", 51},
        {"Nona Linha", 172, 187, 180, "Edit14", 56},          {"Décima Linha", 185, 200, 192, "Edit15", 61},
        {"Décima primeira linha", 206, 222, 214, "Edit33", 61}, {"decima segunda linha", 218, 234, 226, "Edit35", 66},
        {"décima terceira linha", 230, 246, 238, "Edit34", 71}, {"Décima Quarta Linha", 244, 259, 251, "Edit37", 76},
        {"Décima Quinta Linha", 256, 270, 263, "Edit36", 81},
    };
    for (int i = 0; i < 15; ++i) {
        const RowBar &b = rowBars[i];
        BarSpec bar;
        bar.name = QStringLiteral("SBdezenasL%1").arg(i + 1);
        bar.min = b.min;
        bar.max = b.max;
        bar.start = b.start;
        bar.echo = QLatin1String(b.echo);
        bar.keyWritten = bar.keyRead = QStringLiteral("Linha%1").arg(i + 1);
        bar.hint = QString::fromUtf8(b.hint);
        // The index is split into bet and row: 7 gives 7 / 5 + 1 = bet 2 and 7 % 5 + 1 = row 3.
        bar.group = row(i / 5 + 1, i % 5 + 1, b.offset);
        s.bars << bar;
    }
    // Appends to s through the captured reference, so the order of the calls is the order of the
    // bars. The two keys are separate parameters because the teimosinha bar is written as
    // sb_teimosinha and read as SB_teimosinha.
    const auto optionBar = [&](const char *name, const char *hint, int min, int max, int start, const char *echo,
                               const char *keyWritten, const char *keyRead, PlaceGroup group) {
        BarSpec bar;
        bar.name = QLatin1String(name);
        bar.hint = QString::fromUtf8(hint);
        bar.min = min;
        bar.max = max;
        bar.start = start;
        bar.echo = QLatin1String(echo);
        bar.keyWritten = QLatin1String(keyWritten);
        bar.keyRead = QLatin1String(keyRead);
        bar.group = std::move(group);
        s.bars << bar;
    };
    optionBar("SBdezenasL16", "Décima Sexta Linha", 276, 292, 284, "Edit22", "Linha16", "Linha16", options(Axis::Top, CountCells, 101));
    optionBar("sb_teimosinha", "Teimosinha", 321, 337, 329, "Edit21", "sb_teimosinha", "SB_teimosinha",
              options(Axis::Top, TeimCells, 121));
    optionBar("SBdezenasL17", "Bolão1", 340, 356, 348, "Edit23", "Linha17", "Linha17",
              options(Axis::Top, {"Panel121", "Panel122"}, 131));
    optionBar("SBdezenasL18", "Bolão 2", 350, 366, 358, "Edit24", "Linha18", "Linha18", options(Axis::Top, bolaoUnits(), 141));

    // Column bars.
    struct ColumnBar {
        int min, max, start;
        const char *echo;
        PlaceGroup group;
    };
    // The first five bars move a number column with the option cells under it, the last five the
    // option cells between the columns. An option cell is listed in just one of the ten, so no two
    // bars pull it to different lefts. columnOptions and between repeat this split for the
    // built-in steps.
    const QList<ColumnBar> columnBars{
        {27, 47, 37, "Edit16", column(1, 6, {"Panel51", "Panel55", "Panel121", "Panel131"}, {6, 6, 9, 9})},
        {62, 82, 72, "Edit17", column(2, 21, {"Panel52", "Panel56", "Panel133"}, {21, 21, 21})},
        {97, 117, 107, "Edit18", column(3, 34, {"Panel53", "Panel57", "Panel135"}, {34, 34, 34})},
        {132, 152, 142, "Edit19", column(4, 47, {"Panel54", "Panel58", "Panel137"}, {47, 47, 47})},
        {167, 187, 177, "Edit20", column(5, 60, {"Panel139"}, {60})},
        {47, 67, 57, "Edit25", options(Axis::Left, {"Panel122", "Panel132"}, 14)},
        {83, 103, 93, "Edit26", options(Axis::Left, {"Panel134"}, 27)},
        {119, 139, 129, "Edit27", options(Axis::Left, {"Panel136"}, 41)},
        {154, 174, 164, "Edit28", options(Axis::Left, {"Panel138"}, 54)},
        {190, 210, 200, "Edit29", options(Axis::Left, {"Panel140"}, 67)},
    };
    for (int i = 0; i < columnBars.size(); ++i) {
        BarSpec bar;
        bar.name = QStringLiteral("SBdezenasLV%1").arg(i + 1);
        bar.orientation = Qt::Horizontal;
        bar.min = columnBars[i].min;
        bar.max = columnBars[i].max;
        bar.start = columnBars[i].start;
        bar.echo = QLatin1String(columnBars[i].echo);
        bar.keyWritten = QStringLiteral("Col%1").arg(i + 1);
        bar.keyRead = QStringLiteral("col%1").arg(i + 1);
        bar.group = columnBars[i].group;
        s.bars << bar;
    }

    // Label bars, in every mode.
    const auto labelBar = [&](const char *name, const char *tab, int min, int max, int start, const char *echo, PlaceGroup g) {
        BarSpec bar;
        bar.name = QLatin1String(name);
        bar.tab = QLatin1String(tab);
        bar.min = min;
        bar.max = max;
        bar.start = start;
        bar.echo = QLatin1String(echo);
        // Label bars are marked as not gated and get no keys, which sets them apart from the row
        // and column bars.
        bar.gated = false;
        bar.group = std::move(g);
        s.bars << bar;
    };
    const MarkLayout A4 = MarkLayout::A4;
    const MarkLayout Cut = MarkLayout::PreCut;
    labelBar("ScrollBar1", "TabSheet2", 312, 330, 320, "Edit4", label(Axis::Top, "Label4", {at("QRNome1", 130)}));
    {
        // Moves both labels sideways with one value. QRNome1 is listed twice: its first placement
        // overrides the group's axis with Top and uses 82, the second stays on Left and uses 122.
        PlaceGroup g{Axis::Left, {"Label4", "Label13"}, {}};
        MarkPlacement nameTop{"QRNome1", "Label4", 82};
        nameTop.axis = Axis::Top;
        g.marks << nameTop << MarkPlacement{"QRNome1", "Label4", 122};
        for (int k = 1; k <= 3; ++k)
            g.marks << MarkPlacement{QStringLiteral("QRNumerosJogo%1").arg(k), "Label13", 22};
        labelBar("ScrollBar2", "TabSheet2", 29, 50, 32, "Edit32", g);
    }
    labelBar("sbnumerosjogados2", "TabSheet2", 319, 360, 336, "Edit5",
             label(Axis::Top, "Label13", {at("QRNumerosJogo1", 127), at("QRNumerosJogo2", 157), at("QRNumerosJogo3", 186)}));
    labelBar("SBaltNumeracao", "TabSheet1", 305, 330, 315, "Edit2",
             label(Axis::Top, "Label5", {at("QRNome1", 107, A4), at("QRNome2", 107, A4), at("QRNome3", 106, A4)}));
    {
        const int offsets[9] = {107, 129, 151, 106, 128, 150, 103, 125, 145};
        QList<MarkPlacement> marks;
        for (int k = 1; k <= 9; ++k)
            marks << at(QStringLiteral("QRNumerosJogo%1").arg(k), offsets[k - 1], A4);
        labelBar("sbnumerosjogados", "TabSheet1", 340, 360, 350, "Edit3", label(Axis::Top, "Label7", marks));
    }
    labelBar("SBaltNumeracao2", "TabSheet6", 305, 330, 315, "Edit30", label(Axis::Top, "Label14", {at("QRNome1", 107, Cut)}));
    labelBar("sbnumerosjogados3", "TabSheet6", 340, 360, 350, "Edit31",
             label(Axis::Top, "Label10",
                   {at("QRNumerosJogo1", 107, Cut), at("QRNumerosJogo2", 129, Cut), at("QRNumerosJogo3", 150, Cut)}));

    // The built-in geometry, in its order.
    s.builtInSpins = {{QStringLiteral("SpinEdit6"), 4}, {QStringLiteral("SpinEdit7"), 63}};
    s.builtIn << BuiltInStep{label(Axis::Top, "Label4", {at("QRNome1", 205)}), 380};
    s.builtIn << BuiltInStep{label(Axis::Top, "Label13", {at("QRNumerosJogo1", 150), at("QRNumerosJogo2", 175), at("QRNumerosJogo3", 205)}), 453};
    // The same values as the start fields of the fifteen row bars; columnLefts likewise repeats
    // the first five column bars. Nothing links the copies, so a changed default has to be entered
    // in both places to keep them equal.
    const int rowTops[15] = {72, 84, 97, 109, 122, 143, 155, 167, 180, 192, 214, 226, 238, 251, 263};
    const int columnLefts[5] = {37, 72, 107, 142, 177};
    const int columnOffsets[5] = {17, 30, 43, 57, 69};
    const QStringList columnOptions[5] = {{"Panel51", "Panel55", "Panel121", "Panel131"},
                                          {"Panel52", "Panel56", "Panel133"},
                                          {"Panel53", "Panel57", "Panel135"},
                                          {"Panel54", "Panel58", "Panel137"},
                                          {"Panel139"}};
    for (int k = 0; k < 5; ++k) {
        // Row offsets grow by 5 from row to row through the whole slip: 98 for k = 0, 118 for k =
        // 4, 123 for the first row of bet 2 and 168 for the last row of bet 3.
        s.builtIn << BuiltInStep{row(1, k + 1, 98 + 5 * k), rowTops[k]};
        // The parentheses matter: (4, 17) makes a list of four 17s, one for each option, whereas
        // braces would ask for a list of the two values 4 and 17.
        const QList<int> offsets(columnOptions[k].size(), columnOffsets[k]);
        s.builtIn << BuiltInStep{column(k + 1, columnOffsets[k], columnOptions[k], offsets), columnLefts[k]};
    }
    struct Between {
        QStringList cells;
        int left;
        int offset;
    };
    const Between between[5] = {{{"Panel122", "Panel132"}, 72, 7}, {{"Panel134"}, 107, 19}, {{"Panel136"}, 141, 30},
                                {{"Panel138"}, 176, 43}, {{"Panel140"}, 212, 54}};
    for (int k = 5; k < 10; ++k) {
        s.builtIn << BuiltInStep{row(2, k - 4, 98 + 5 * k), rowTops[k]};
        s.builtIn << BuiltInStep{options(Axis::Left, between[k - 5].cells, between[k - 5].offset), between[k - 5].left};
    }
    // Bet 3 needs no column steps, because column() spans the three bets and the first loop has
    // already placed its numbers sideways.
    for (int k = 10; k < 15; ++k)
        s.builtIn << BuiltInStep{row(3, k - 9, 98 + 5 * k), rowTops[k]};
    s.builtIn << BuiltInStep{options(Axis::Top, CountCells, 175), 284};
    s.builtIn << BuiltInStep{options(Axis::Top, TeimCells, 189), 329};
    {
        PlaceGroup g{Axis::Top, {"Panel121", "Panel122"}, {}};
        for (const char *m : {"QR1quant_bolao1", "QR2quant_bolao1"}) {
            // These marks name no cell and are flagged absolute, so 543 is not an offset from the
            // 348 given to the cells.
            MarkPlacement p{QLatin1String(m), QString(), 543};
            p.absolute = true;
            g.marks << p;
        }
        s.builtIn << BuiltInStep{g, 348};
    }
    s.builtIn << BuiltInStep{options(Axis::Top, bolaoUnits(), 199), 358};

    // Configure mode: the first row from its bar, the first column at 37.
    s.configureRowBar = QStringLiteral("SBdezenasL1");
    s.configureRow = row(1, 1, 9);
    {
        // column() would bring in bet 3, so this group is put together by hand from numbers 21..25
        // of bets 1 and 2.
        QStringList cells, marks;
        for (int bet = 1; bet <= 2; ++bet)
            for (int n : columnNumbers(1)) {
                cells << cellOf(bet, n);
                marks << number(bet, n);
            }
        s.configureColumn = follow(Axis::Left, cells, marks, 9);
        s.configureColumn.cells << QStringLiteral("Panel121") << QStringLiteral("Panel131");
        // The option marks read their own cells, two of which the step does not move.
        for (const char *cell : {"Panel51", "Panel55", "Panel121", "Panel131"})
            s.configureColumn.marks << MarkPlacement{optionMark(QLatin1String(cell)), QLatin1String(cell), 9};
        s.configureColumnValue = 37;
    }
    return s;
}

} // namespace LotofacilSlip

namespace CalibrationSpecs {

// The table is built on the first call and shared from then on; the reference stays valid until
// the program ends. build() reads the name lists above, so the first call must come after they
// have been initialised.
const CalibrationSpec &lotofacil()
{
    static const CalibrationSpec s = LotofacilSlip::build();
    return s;
}

// Returns null for a class name without a table, which callers have to test for. The pointer
// refers to a static table and must not be deleted.
const CalibrationSpec *forWindow(const QString &className)
{
    // The braced list is evaluated before the loop starts, so the seven functions are called even
    // when the first table matches. A new window's table is found once it is added here.
    for (const CalibrationSpec *s : {&lotofacil(), &independencia(), &quina(), &saoJoao(), &megaSena(), &duplaSena(),
                                       &lotomania()})
        if (className.compare(s->className, Qt::CaseInsensitive) == 0)
            return s;
    return nullptr;
}

} // namespace CalibrationSpecs
