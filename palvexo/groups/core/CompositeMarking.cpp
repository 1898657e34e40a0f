/*
 * Holds the fixed marking table for a card of 25 numbers and the routines that work from such
 * tables, on text lines or on a CombinerPad. PadButtonSpot turns a number into a position by
 * reading the table that lotofacilMarking hands out. NormalizeBoxLines runs each line of a box
 * through NormalizeLineNumbers and writes the result back. The pad routines change states in two
 * ways: through the pad's own SetNumberState, or through WriteState, which sets the entry and
 * reports the colour but leaves grids and count text alone.
 */
#include "CompositeMarking.h"
#include "BetListModel.h"
#include "TSorteio.h"

#include <algorithm>

namespace Groups {

// The table is a function-local static, built on the first call, so callers may keep the
// reference. Its initialisers are positional and must follow the member order of CompositeMarking.
// Number 25 stands in none of the six quadras, yet it has its own entry among the quadra spots, so
// PadButtonSpot can place it in that layout too.
const CompositeMarking &lotofacilMarking()
{
    static const char *const Tip12 = "Esta posição, dá até 12 pontos\r\nBasta tirar 1 pedra. para jogar";
    static const CompositeMarking marking{
        {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}},
        "Tfrm_pedra3_linha_lotofacil",
        {{2, 4, 6, 8}, {10, 12, 14, 16}, {18, 20, 22, 24}, {1, 3, 5, 7}, {9, 11, 13, 15}, {17, 19, 21, 23}},
        "Tfrm_pedra2_linha",
        {
            {"spb1", "Posição 1", Tip12, {1, 2, 6, 7, 11, 12, 16, 17, 13, 14, 18, 19, 21, 22, 23, 24}},
            {"spb2", "Posição 2", Tip12, {5, 10, 15, 20, 11, 12, 16, 17, 13, 14, 18, 19, 21, 22, 23, 24}},
            {"spb3", "Posição 3", Tip12, {1, 2, 6, 7, 3, 4, 8, 9, 13, 14, 18, 19, 21, 22, 23, 24}},
            {"spb4", "Posição 4", Tip12, {3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
            {"spb5", "Posição 5", Tip12, {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19}},
            {"spb6", "Posição 6", Tip12, {3, 4, 5, 8, 9, 10, 13, 14, 15, 18, 19, 20, 21, 22, 23, 24}},
            {"spb7", "Posição 7", "Esta posição dá até 12 pontos\r\nBasta tirar 1 pedra. para jogar",
             {1, 2, 3, 4, 5, 10, 15, 20, 25}},
            {"spb8", "Posição 8", "Esta posição dá até 7 pontos", {}},
        },
        28,
        25,
        98,
        {4, 29, 55, 80, 106},
        59,
        4,
        28,
        29,
        {
            {2, 59, 8},    {4, 88, 8},    {6, 59, 38},    {8, 88, 38},
            {10, 119, 8},  {12, 148, 8},  {14, 119, 38},  {16, 148, 38},
            {18, 179, 8},  {20, 208, 8},  {22, 179, 38},  {24, 208, 38},
            {1, 59, 75},   {3, 88, 75},   {5, 59, 104},   {7, 88, 104},
            {9, 119, 75},  {11, 148, 75}, {13, 119, 104}, {15, 148, 104},
            {17, 179, 75}, {19, 208, 75}, {21, 179, 104}, {23, 208, 104},
            {25, 119, 137},
        },
        {
            {"Label20", "Q1", 119, 0},  {"Label21", "Q2", 175, 0},  {"Label22", "Q3", 231, 0},
            {"Label23", "Q4", 119, 53}, {"Label24", "Q5", 175, 53}, {"Label25", "Q6", 231, 53},
            {"Label26", "Q7", 161, 101},
        },
    };
    return marking;
}

// With lotofacilMarking and 5 columns, n = 8 gives r = 1 and c = 2. Opening puts it at (98 + 29·2,
// 29) = (156, 29), Rows at (59 + 29·2, 4 + 28·1) = (117, 32), and Quadras at its listed spot (88,
// 38).
std::optional<QPoint> PadButtonSpot(const CompositeMarking &m, PadLayout layout, int n, int columns)
{
    // Guards the division by columns and keeps r from going negative, which the upper-bound tests
    // below would let through as an index.
    if (n < 1 || columns < 1)
        return std::nullopt;
    const int r = (n - 1) / columns;
    const int c = (n - 1) % columns;
    switch (layout) {
    case PadLayout::Opening:
        if (r >= int(m.openingTops.size()))
            return std::nullopt;
        return QPoint(m.openingLeft + m.columnStep * c, m.openingTops[size_t(r)]);
    case PadLayout::Rows:
        if (r >= int(m.rows.size()))
            return std::nullopt;
        return QPoint(m.rowsLeft + m.columnStep * c, m.rowsTop + m.rowStep * r);
    case PadLayout::Quadras:
        // Looked up by number, so the order of the spots is free; r and c play no part here.
        for (const PadSpot &s : m.quadraSpots)
            if (s.number == n)
                return QPoint(s.left, s.top);
        return std::nullopt;
    }
    return std::nullopt;
}

// With a comma as delimiter, a,,"b c" d gives three items: a, then b c, then d.
QStringList SplitByDelimiter(QChar delimiter, QStringView text)
{
    const auto ends = [delimiter](QChar c) { return c == delimiter || c.unicode() <= 32; };
    QStringList out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && ends(text[i]))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        // A quote counts only as the first character of an item; inside a bare item it is kept as
        // text. An empty pair of quotes yields an empty item, and without a closing quote the item
        // takes the rest of the text.
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && text[i] != QLatin1Char('"'))
                ++i;
            out << text.mid(start + 1, i - start - 1).toString();
            if (i < n)
                ++i;   // the closing quote
            continue;
        }
        while (i < n && !ends(text[i]))
            ++i;
        out << text.mid(start, i - start).toString();
    }
    return out;
}

// For the line "1-2,13 4", tidy gives "01 02 13 04", while the pairing mode ignores where the runs
// end and gives "12 13 " with the 4 dropped.
QByteArray NormalizeLineNumbers(QByteArrayView line, bool tidy)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    QByteArray out;
    // Room for the worst case, lone digits or pairs, where two input characters become three.
    out.reserve(line.size() + line.size() / 2 + 2);
    const qsizetype n = line.size();
    if (tidy) {
        qsizetype i = 0;
        while (i < n) {
            while (i < n && !digit(line[i]))
                ++i;
            if (i >= n)
                break;
            const qsizetype start = i;
            while (i < n && digit(line[i]))
                ++i;
            if (!out.isEmpty())
                out += ' ';
            // Only a lone digit is padded; runs of three or more digits stay whole.
            if (i - start == 1)
                out += '0';
            out += line.sliced(start, i - start);
        }
        return out;
    }
    // Zero means no digit is waiting. The character '0' has a non-zero code, so a held '0' is not
    // mistaken for none.
    char held = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = line[i];
        if (!digit(c))
            continue;
        if (!held) {
            held = c;
            continue;
        }
        out += held;
        out += c;
        out += ' ';
        held = 0;
    }
    return out;
}

void NormalizeBoxLines(BetListModel &box, bool tidy)
{
    BetListModel::Batch batch(box);
    for (int i = 0; i < box.count(); ++i) {
        // The result is an array of its own, so setText is not given a view into the line it
        // replaces. A line without digits comes back empty.
        const QByteArray line = NormalizeLineNumbers(box.bytes(i), tidy);
        box.setText(i, QByteArrayView(line));
    }
}

// Distinct refers to positions: a value that stands twice in the set can be picked twice. The
// result is in drawing order, not sorted.
std::vector<int> PickDistinct(const std::vector<int> &set, int k)
{
    const int size = int(set.size());
    k = std::clamp(k, 0, size);
    std::vector<int> out;
    // Also catches an empty set, whose size clamps k to 0, before an urn over 1 … 0 would be made.
    if (k == 0)
        return out;
    TSorteio urn(1, size);
    out.reserve(size_t(k));
    // The urn gives positions from 1: for the set {5, 9, 14}, a draw of 2 picks 9.
    for (int i = 0; i < k; ++i)
        out.push_back(set[size_t(urn.DrawNumber() - 1)]);
    return out;
}

// The state is stored before the callback runs, and the callback may be unset. n is not checked
// here; the loops below keep it within 1 … NumberCount.
void WriteState(CombinerPad &pad, int n, NumberState state)
{
    pad.entry(n).State = state;
    if (pad.onNumberShown)
        pad.onNumberShown(n, pad.colourOf(state));
}

void MirrorToPool(CombinerPad &pad)
{
    // Must come before the loop: with the cells already empty, group numbers can be freed by a
    // plain state write without leaving a caption behind.
    pad.grids().clearCells();
    pad.setCountText(QString());
    for (int n = 1; n <= pad.NumberCount(); ++n) {
        switch (pad.state(n)) {
        case nsFree:
            pad.SetNumberState(n, CombinerPad::Pool);
            break;
        case nsInGroup:
        case nsPool:
            WriteState(pad, n, nsFree);
            break;
        default:
            break;   // fixed: stays red though its cell is gone
        }
    }
}

void MirrorParity(CombinerPad &pad, Parity parity)
{
    // Stepping by two from here stays within one parity; on a pad of 25, Even covers 2 … 24 and
    // Odd 1 … 25.
    const int first = parity == Parity::Even ? 2 : 1;
    for (int n = first; n <= pad.NumberCount(); n += 2) {
        const NumberState s = pad.state(n);
        if (s == nsFree)
            WriteState(pad, n, nsInGroup);
        else if (s == nsInGroup || s == nsPool)
            WriteState(pad, n, nsFree);
    }
}

// Group numbers are moved as well as free ones, and numbers already in the pool are passed to
// SetNumberState again.
void MarkRemaining(CombinerPad &pad)
{
    for (int n = 1; n <= pad.NumberCount(); ++n)
        if (pad.state(n) != nsFixed)
            pad.SetNumberState(n, CombinerPad::Pool);
}

} // namespace Groups
