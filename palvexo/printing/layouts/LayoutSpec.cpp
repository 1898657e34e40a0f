/*
 * Builds the table of print layouts and looks its entries up by id or by class name. Each layout
 * function takes a Builder that start() has filled with game, bet counts and page settings, adds
 * elements at pixel positions, and returns the finished spec. Option rows go in twice: as drawn
 * marks, and as a group that ties option values to mark names. The table is built once, on the
 * first lookup, and is read-only afterwards. The game must be set before cells are added, because
 * number range and cell order depend on it.
 */
#include "LayoutSpec.h"

#include <QPoint>
#include <QRect>
#include <array>

// The twenty layouts. The official playslips are given cell by cell as their rows and
// columns stand on the playslip; the sheets are made from their rules: per bet an
// origin plus column and row offsets, option rows repeated per drawn playslip with
// its shift, edge-mark tracks from their Tops.

const ElementSpec *LayoutSpec::find(const QString &name) const
{
    // A linear scan where the first match wins. Ignoring case matters because the same marks are
    // spelt "Concursos" on some layouts and "concursos" on others. The pointer goes into the
    // element list, so it holds just as long as that list is neither changed nor destroyed.
    for (const ElementSpec &e : elements)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

namespace {

using Ints = QList<int>;
using K = ElementSpec::Kind;

// This constant, the one below it and the Lotomania row lists further down are namespace-scope
// objects, so the first call of table() must not come from another source file's static
// initialiser, which could run before they are filled.
const QString Verdana = QStringLiteral("Verdana");
const QString Morlenda = QStringLiteral("Morlenda");

// Turns offsets into absolute positions, keeping their order: plus(79, {0, 11, 22}) gives 79, 90,
// 101.
Ints plus(int origin, const Ints &offsets)
{
    Ints out;
    for (int o : offsets)
        out << origin + o;
    return out;
}

// Evenly spaced offsets starting at 0, so steps(8, 11) gives 0, 11, ... 77. Rows or columns with
// uneven gaps are written out as lists instead.
Ints steps(int count, int step)
{
    Ints out;
    for (int i = 0; i < count; ++i)
        out << i * step;
    return out;
}

// Collects one layout while it is being described. The helpers append in call order, and the
// layout functions return the member s; the counters are dropped with the Builder.
struct Builder {
    LayoutSpec s;
    // Shared by edgeTrack and edgeRow, so QRShape names stay unique within a layout. The numbers
    // follow call order: putting a new track before an existing one renames every edge mark after
    // it.
    int edgeCount = 0;
    // Shared by morlenda() and site(), so the two kinds of caption draw their numbers from one
    // sequence.
    int extraCount = 0;

    // The returned reference points into the element list and may dangle after the next add(),
    // which can move the list. Callers finish setting the extra fields before they add another
    // element.
    ElementSpec &add(K kind, const QString &name, int left, int top, int w, int h)
    {
        ElementSpec e;
        e.kind = kind;
        e.name = name;
        e.left = left;
        e.top = top;
        e.width = w;
        e.height = h;
        s.elements << e;
        return s.elements.last();
    }

    // Lotofácil playslips go through turned a quarter: each printed row reads
    // 21 + r, 16 + r, 11 + r, 6 + r, 1 + r. lefts: the five columns from the left.
    void turnedCells(int slot, const Ints &lefts, const Ints &tops, int w, int h)
    {
        // Numbers run down a column, and the columns run from right to left. For n = 7, (7 - 1) /
        // 5 = 1 gives column 4 - 1 = 3 and (7 - 1) % 5 = 1 gives the second row; n = 21 lands in
        // column 0, first row. Both lists need five entries.
        for (int n = 1; n <= 25; ++n) {
            ElementSpec &e = add(K::Cell, QStringLiteral("QRDBText_%1_%2").arg(slot).arg(n), lefts.at(4 - (n - 1) / 5),
                                 tops.at((n - 1) % 5), w, h);
            // For a cell, slot is the bet's place in the record, counted from 1. For marks and
            // name labels the same field holds the drawn playslip, so code that reads slot must
            // look at the kind as well.
            e.slot = slot;
            e.number = n;
        }
    }

    // Ten to a row in reading order; Lotomania's 00 in the place of 100.
    void rowCells(int slot, const Ints &lefts, const Ints &tops, int w, int h)
    {
        for (int n = s.firstNumber; n <= s.lastNumber; ++n) {
            // The place counts from 0 in reading order. 37 gives place 36, so column 6 of row 3; 0
            // gives place 99, the last box of the last row. lefts needs ten entries, and tops one
            // for each ten numbers: 8 for a game ending at 80, 10 for Lotomania.
            const int place = n == 0 ? 99 : n - 1;
            ElementSpec &e = add(K::Cell, QStringLiteral("QRDBText_%1_%2").arg(slot).arg(n), lefts.at(place % 10),
                                 tops.at(place / 10), w, h);
            e.slot = slot;
            e.number = n;
        }
    }

    // The sheets' way to place a bet: an origin plus offsets, so moving one origin moves the whole
    // bet. The game picks the cell order, and the lists must fit it: five columns and five rows
    // for the turned games, ten columns for the rest.
    void cells(int slot, QPoint origin, const Ints &colOffsets, const Ints &rowOffsets, int w, int h)
    {
        if (s.game == SlipGame::Lotofacil || s.game == SlipGame::Independencia)
            turnedCells(slot, plus(origin.x(), colOffsets), plus(origin.y(), rowOffsets), w, h);
        else
            rowCells(slot, plus(origin.x(), colOffsets), plus(origin.y(), rowOffsets), w, h);
    }

    // One row of option marks: mark i is (values[i], bases[i]) at lefts[i]; repeated on
    // every drawn playslip with its shift.
    void marks(OptionRole role, const Ints &values, const QStringList &bases, int top, const Ints &lefts, int w, int h,
               const QList<QPoint> &shifts = {QPoint(0, 0)})
    {
        // A second call with a role already present extends that group instead of opening another,
        // so a role has at most one group in a layout. The pointer stays good through the loop
        // below because add() touches the elements and not the groups.
        OptionGroupSpec *group = nullptr;
        for (OptionGroupSpec &g : s.groups)
            if (g.role == role)
                group = &g;
        if (!group) {
            s.groups << OptionGroupSpec{role, {}};
            group = &s.groups.last();
        }
        for (int i = 0; i < values.size(); ++i) {
            // The group stores the base name once, without a playslip number, while the drawn
            // elements carry it at the end: base "QR15jogo" on the second playslip becomes
            // "QR15jogo2". Whoever switches a mark on has to join the two parts in the same way.
            group->marks << OptionMarkSpec{values.at(i), bases.at(i)};
            for (int slip = 1; slip <= shifts.size(); ++slip) {
                const QPoint d = shifts.at(slip - 1);
                // values, bases and lefts run in parallel. lefts may be longer than values, and
                // its surplus entries are ignored, but a shorter bases or lefts would be read past
                // its end.
                ElementSpec &e = add(K::Mark, bases.at(i) + QString::number(slip), lefts.at(i) + d.x(), top + d.y(), w, h);
                e.slot = slip;
            }
        }
    }

    void edgeTrack(int left, const Ints &tops, int w, int h)
    {
        for (int t : tops)
            add(K::EdgeMark, QStringLiteral("QRShape%1").arg(++edgeCount), left, t, w, h);
    }

    void edgeRow(int top, const Ints &lefts, int w, int h)
    {
        for (int l : lefts)
            add(K::EdgeMark, QStringLiteral("QRShape%1").arg(++edgeCount), l, top, w, h);
    }

    void nameLabel(const QString &name, int slip, int left, int top, int w, int h, bool grey = false)
    {
        // slot holds the drawn playslip, counted from 1, whatever digits the label's name ends in.
        // The label starts disabled, so it stays off until something enables it.
        ElementSpec &e = add(K::NameLabel, name, left, top, w, h);
        e.slot = slip;
        e.enabled = false;
        e.greyBackground = grey;
    }

    void betLabel(int slot, int left, int top, int w, int h, double pt, bool stretch = false, bool grey = false)
    {
        // Here slot is the bet and not the playslip: on a sheet of three playslips with three bets
        // each, QRNumerosJogo4 is the first bet of the second playslip. It starts disabled, like
        // the name label.
        ElementSpec &e = add(K::BetLabel, QStringLiteral("QRNumerosJogo%1").arg(slot), left, top, w, h);
        e.slot = slot;
        e.pointSize = pt;
        e.enabled = false;
        e.stretch = stretch;
        e.greyBackground = grey;
    }

    void caption(const QString &name, int left, int top, const QString &text, const QString &family = {},
                 bool bold = false)
    {
        // Width and height are 0 because autoSize is set below; a caption's size is not given
        // here.
        ElementSpec &e = add(K::Caption, name, left, top, 0, 0);
        e.text = text;
        e.fontFamily = family;
        e.bold = bold;
        e.autoSize = true;
    }

    void morlenda(int left, int top, bool verdana)
    {
        caption(QStringLiteral("QRLabelMorlenda%1").arg(++extraCount), left, top, Morlenda,
                verdana ? Verdana : QString(), verdana);
    }

    void site(int left, int top, bool verdana = false)
    {
        ElementSpec &e = add(K::SiteCaption, QStringLiteral("QRLabelSite%1").arg(++extraCount), left, top, 0, 0);
        e.autoSize = true;
        e.fontFamily = verdana ? Verdana : QString();
        e.bold = verdana;
    }

    void outline(int slip, int left, int top, int w, int h)
    {
        add(K::Outline, QStringLiteral("QRContorno%1").arg(slip), left, top, w, h);
    }

    // The cut guides of the landscape sheets: a line across, three hanging lines, two captions.
    void cutGuides(QPoint line, const QList<QRect> &hanging, QPoint firstText, QPoint secondText)
    {
        // The line across has the plain name QRLinhaCorte. The hanging ones take 1, 2, 3 in list
        // order, since the counter goes up before it is used.
        add(K::CutLine, QStringLiteral("QRLinhaCorte"), line.x(), line.y(), 977, 1);
        int i = 0;
        for (const QRect &r : hanging)
            add(K::CutLine, QStringLiteral("QRLinhaCorte%1").arg(++i), r.x(), r.y(), r.width(), r.height());
        caption(QStringLiteral("QRLabelCorte1"), firstText.x(), firstText.y(),
                QStringLiteral("Corte somente  acima desta linha "));
        caption(QStringLiteral("QRLabelCorte2"), secondText.x(), secondText.y(),
                QStringLiteral("e na direção das outras 3 menores"));
    }

    void picture(const QString &name, int left, int top, int w, int h, bool enabled)
    {
        add(K::Picture, name, left, top, w, h).enabled = enabled;
    }
};

// ---- option marks of each game -------------------------------------------

QStringList names(const QString &pattern, const Ints &numbers)
{
    QStringList out;
    for (int n : numbers)
        out << pattern.arg(n);
    return out;
}

// Both ends are included: range(15, 18) gives four values. It is empty when last is below first.
Ints range(int first, int last)
{
    Ints out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// Teimosinha values are the radio's place in the member's order.
void lotofacilTeimosinha(Builder &b, bool lower, int top, const Ints &lefts, int w, int h, const QList<QPoint> &shifts)
{
    // The value is an index and the name holds the contest count: value 2 belongs to QR8Concursos
    // and value 3 to QR10Concursos. The two lists must stay in step, because nothing else links an
    // index to its count.
    b.marks(OptionRole::Teimosinha, range(0, 3),
            names(lower ? QStringLiteral("QR%1concursos") : QStringLiteral("QR%1Concursos"), {2, 4, 8, 10}), top, lefts,
            w, h, shifts);
}

void lotofacilNumbers(Builder &b, int top, const Ints &lefts, int w, int h, const QList<QPoint> &shifts)
{
    // Unlike the teimosinha row, the value here is the count itself, so value 16 is the mark
    // QR16jogo.
    b.marks(OptionRole::NumbersPerBet, range(15, 18), names(QStringLiteral("QR%1jogo"), range(15, 18)), top, lefts, w, h,
            shifts);
}

// Lotofácil and Quina quota: tens 1, 2; units 0..9 on QR3..QR12.
void twoTensQuota(Builder &b, int tensTop, const Ints &tensLefts, int unitsTop, const Ints &unitsLefts, int w, int h,
                  const QList<QPoint> &shifts)
{
    // Tens and units share one name pattern, so the units start at QR3 to stay clear of the two
    // tens marks. A tens digit of 2 is QR2quant_bolao and a units digit of 5 is QR8quant_bolao.
    // There is no mark for a tens digit of 0.
    b.marks(OptionRole::QuotaTens, {1, 2}, names(QStringLiteral("QR%1quant_bolao"), {1, 2}), tensTop, tensLefts, w, h,
            shifts);
    b.marks(OptionRole::QuotaUnits, range(0, 9), names(QStringLiteral("QR%1quant_bolao"), range(3, 12)), unitsTop,
            unitsLefts, w, h, shifts);
}

void quinaOptions(Builder &b, int numbersTop, const Ints &numbersLefts, int teimTop, const Ints &teimLefts, int w, int h,
                  const QList<QPoint> &shifts)
{
    b.marks(OptionRole::NumbersPerBet, {5, 6, 7}, names(QStringLiteral("QR%1quant_jogos"), {5, 6, 7}), numbersTop,
            numbersLefts, w, h, shifts);
    // Again an index paired with a contest count: value 0 is QR3Concursos and value 4 is
    // QR24Concursos.
    b.marks(OptionRole::Teimosinha, range(0, 4), names(QStringLiteral("QR%1Concursos"), {3, 6, 12, 18, 24}), teimTop,
            teimLefts, w, h, shifts);
}

// Mega-Sena, Dupla Sena and Lotomania teimosinha: 2, 4, 8 contests.
void threeTeimosinha(Builder &b, int top, const Ints &lefts, int w, int h, const QList<QPoint> &shifts)
{
    b.marks(OptionRole::Teimosinha, range(0, 2), names(QStringLiteral("QR%1Concursos"), {2, 4, 8}), top, lefts, w, h,
            shifts);
}

void tenNumbers(Builder &b, int top, const Ints &lefts, int w, int h, const QList<QPoint> &shifts)
{
    b.marks(OptionRole::NumbersPerBet, range(6, 15), names(QStringLiteral("QR%1quant_jogos"), range(6, 15)), top, lefts,
            w, h, shifts);
}

// Mega-Sena and Dupla Sena quota: tens 1..n on QR1..QRn, units 0..9 on QR10..QR19.
void senaQuota(Builder &b, int tens, int tensTop, const Ints &tensLefts, int unitsTop, const Ints &unitsLefts, int w,
               int h, const QList<QPoint> &shifts)
{
    // The tens names run up to QR9 at most, since QR10 is already the units mark for 0; a tens
    // count of 10 would give two marks the same name. mid() lets callers pass the ten unit columns
    // and use just the leading ones for the tens.
    b.marks(OptionRole::QuotaTens, range(1, tens), names(QStringLiteral("QR%1quant_bolao"), range(1, tens)), tensTop,
            tensLefts.mid(0, tens), w, h, shifts);
    // A units digit u is mark 10 + u, so 7 is QR17quant_bolao.
    b.marks(OptionRole::QuotaUnits, range(0, 9), names(QStringLiteral("QR%1quant_bolao"), range(10, 19)), unitsTop,
            unitsLefts, w, h, shifts);
}

void hundred(Builder &b, int left, int top, int w, int h, const QList<QPoint> &shifts)
{
    // A single mark with value 1, named QR20 to follow on from the units' QR10 to QR19.
    b.marks(OptionRole::QuotaHundred, {1}, {QStringLiteral("QR20quant_bolao")}, top, {left}, w, h, shifts);
}

// The common start of each layout: k is the number of bets in one record and slips the number of
// playslips drawn from it. slips must not be 0 and should divide k evenly, or the division below
// drops the remainder. The sheets here give 9 / 3 = 3, 8 / 4 = 2 and 4 / 4 = 1.
Builder start(LayoutId id, const char *className, SlipGame game, int k, int slips, int bandHeight)
{
    Builder b;
    b.s.id = id;
    b.s.className = QLatin1String(className);
    b.s.game = game;
    b.s.betsPerRecord = k;
    b.s.slips = slips;
    b.s.betsPerSlip = k / slips;
    b.s.bandHeight = bandHeight;
    // rowCells loops over this range, so it must be known before cells are added. The two lookups
    // run while table() is still being built and therefore must not go through spec(), which would
    // enter the unfinished table again.
    b.s.firstNumber = Layouts::firstNumber(game);
    b.s.lastNumber = Layouts::lastNumber(game);
    if (game == SlipGame::DuplaSena)
        b.s.labelStyle = BetLabelStyle::DuplaSena;
    return b;
}

Builder official(LayoutId id, const char *className, SlipGame game, int k, int bandHeight)
{
    // An official playslip is a record of its own: one drawn playslip, so k is also the number of
    // bets on it.
    Builder b = start(id, className, game, k, 1, bandHeight);
    b.s.official = true;
    // One physical playslip a page, whatever the top margin.
    b.s.forceNewPage = true;
    return b;
}

// ---- official playslips ----------------------------------------------------

LayoutSpec lotofacilSlip()
{
    Builder b = official(LayoutId::LotofacilSlip, "Tqr_impri_lotofacil_2", SlipGame::Lotofacil, 3, 979);
    for (int i = 1; i <= 3; ++i)
        b.picture(QStringLiteral("QRImage%1").arg(i), 0, 0, 289, 95, true);
    // The columns are shared by the three bets while the rows are listed for each, because their
    // gaps differ: 18, 20, 18, 18 in the first bet but 17 throughout in the third. These are
    // absolute positions, so turnedCells is called directly instead of cells().
    const Ints lefts{40, 87, 134, 182, 230};
    b.turnedCells(1, lefts, {196, 214, 234, 252, 270}, 14, 9);
    b.turnedCells(2, lefts, {316, 335, 353, 370, 388}, 14, 9);
    b.turnedCells(3, lefts, {431, 448, 465, 482, 499}, 14, 9);
    lotofacilNumbers(b, 538, {41, 87, 135, 183}, 14, 9, {{0, 0}});
    lotofacilTeimosinha(b, false, 610, {41, 87, 135, 183}, 14, 9, {{0, 0}});
    twoTensQuota(b, 636, {41, 64}, 648, {41, 64, 87, 111, 135, 159, 183, 207, 231, 255}, 13, 8, {{0, 0}});
    b.nameLabel(QStringLiteral("QRNome1"), 1, 34, 666, 296, 17);
    b.betLabel(1, 34, 685, 296, 17, 9);
    b.betLabel(2, 34, 715, 296, 17, 9);
    b.betLabel(3, 34, 744, 296, 17, 9);
    b.caption(QStringLiteral("QRLabel61"), 112, 75, Morlenda, Verdana, true);
    return b.s;
}

LayoutSpec independenciaSlip()
{
    Builder b = official(LayoutId::IndependenciaSlip, "Tqr_impri_lotofacil_independencia", SlipGame::Independencia, 2, 536);
    b.s.runningNumber = false;
    // This replaces the style left by start(). No quota row is added in this function, so its spec
    // has no quota groups and code that walks the groups must cope with their absence.
    b.s.labelStyle = BetLabelStyle::TextAlone;
    const Ints lefts{43, 91, 140, 188, 236};
    b.turnedCells(1, lefts, {79, 100, 121, 142, 163}, 19, 13);
    b.turnedCells(2, lefts, {197, 218, 239, 260, 281}, 19, 13);
    lotofacilNumbers(b, 328, {43, 91, 140, 188}, 19, 13, {{0, 0}});
    lotofacilTeimosinha(b, false, 368, {43, 91, 140, 188}, 19, 13, {{0, 0}});
    b.nameLabel(QStringLiteral("QRNome1"), 1, 3, 390, 306, 17);
    b.betLabel(1, 3, 411, 306, 17, 9);
    b.betLabel(2, 3, 433, 306, 17, 9);
    b.caption(QStringLiteral("QRLabel61"), 192, 11, Morlenda, Verdana, true);
    return b.s;
}

LayoutSpec quinaSlip(bool saoJoao)
{
    // Both games share the 1 to 80 grid and the option rows. They differ in id, class name, game,
    // cell height and the left edge of the caption. The class names are easy to swap: the one
    // without a final 2 belongs to São João.
    Builder b = saoJoao ? official(LayoutId::SaoJoaoSlip, "Tqr_impri_quina", SlipGame::SaoJoao, 2, 557)
                        : official(LayoutId::QuinaSlip, "Tqr_impri_quina2", SlipGame::Quina, 2, 557);
    b.picture(QStringLiteral("QRImage1"), 20, 75, 285, 327, false);
    const Ints lefts{44, 68, 91, 115, 139, 162, 187, 210, 233, 257};
    const int h = saoJoao ? 8 : 9;
    // Eight rows 11 px apart: bet 1 stands at 79 to 156 and bet 2 at 182 to 259.
    b.rowCells(1, lefts, plus(79, steps(8, 11)), 13, h);
    b.rowCells(2, lefts, plus(182, steps(8, 11)), 13, h);
    quinaOptions(b, 292, {45, 68, 91}, 350, {68, 115, 162, 210, 257}, 16, 10, {{0, 0}});
    twoTensQuota(b, 378, {46, 68}, 391, {46, 68, 91, 115, 139, 162, 187, 210, 233, 257}, 13, 8, {{0, 0}});
    b.nameLabel(QStringLiteral("QRNome11"), 1, 22, 447, 273, 17);
    b.betLabel(1, 22, 468, 273, 17, 10);
    b.betLabel(2, 22, 488, 273, 18, 10);
    b.caption(QStringLiteral("QRLabel61"), saoJoao ? 203 : 227, 8, Morlenda, Verdana, true);
    return b.s;
}

LayoutSpec megaSenaSlip()
{
    Builder b = official(LayoutId::MegaSenaSlip, "Tqr_impri_megasena", SlipGame::MegaSena, 3, 571);
    // The same ten columns serve the number cells, the numbers-per-bet row and both quota rows, so
    // moving one entry moves that column in each of them.
    const Ints lefts{58, 82, 106, 130, 154, 178, 203, 227, 251, 275};
    b.rowCells(1, lefts, {50, 62, 74, 86, 99, 111}, 15, 9);
    b.rowCells(2, lefts, {139, 151, 163, 176, 189, 201}, 15, 9);
    b.rowCells(3, lefts, {228, 240, 252, 265, 278, 290}, 15, 9);
    tenNumbers(b, 324, lefts, 17, 10, {{0, 0}});
    threeTeimosinha(b, 394, {59, 107, 155}, 17, 10, {{0, 0}});
    senaQuota(b, 9, 435, lefts, 447, lefts, 15, 8, {{0, 0}});
    hundred(b, 58, 459, 15, 8, {{0, 0}});
    b.nameLabel(QStringLiteral("QRNome1"), 1, 33, 478, 273, 17);
    b.betLabel(1, 33, 499, 273, 17, 10);
    b.betLabel(2, 33, 520, 273, 18, 10);
    b.betLabel(3, 33, 542, 273, 18, 10);
    b.site(392, 457);
    return b.s;
}

LayoutSpec duplaSenaSlip()
{
    // Having two bets, it places five rows of ten for each, enough for numbers up to 50. The quota
    // row further down has five tens marks, so the largest tens digit it can show is 5.
    Builder b = official(LayoutId::DuplaSenaSlip, "Tqr_impri_duplasenacc", SlipGame::DuplaSena, 2, 557);
    const Ints lefts{48, 71, 94, 118, 142, 166, 190, 214, 238, 262};
    b.rowCells(1, lefts, {74, 86, 98, 110, 123}, 14, 9);
    b.rowCells(2, lefts, {165, 177, 189, 201, 213}, 14, 9);
    tenNumbers(b, 263, lefts, 15, 10, {{0, 0}});
    threeTeimosinha(b, 337, {48, 94, 142}, 15, 10, {{0, 0}});
    senaQuota(b, 5, 374, lefts, 386, lefts, 14, 9, {{0, 0}});
    b.nameLabel(QStringLiteral("QRNome11"), 1, 26, 428, 273, 17);
    b.betLabel(1, 26, 468, 271, 17, 10);
    b.betLabel(2, 26, 488, 271, 17, 10);
    b.caption(QStringLiteral("QRLabel61"), 214, 11, Morlenda, Verdana, true);
    return b.s;
}

LayoutSpec lotomaniaSlip()
{
    Builder b = official(LayoutId::LotomaniaSlip, "Tqr_impri_lotomania", SlipGame::Lotomania, 1, 557);
    b.picture(QStringLiteral("QRImage1"), 16, 88, 274, 328, false);
    b.rowCells(1, {39, 63, 85, 108, 130, 154, 176, 199, 222, 245}, {92, 111, 130, 150, 169, 189, 206, 225, 244, 262}, 13,
               10);
    threeTeimosinha(b, 399, {222, 245, 271}, 16, 10, {{0, 0}});
    // The mirror box is added as a single element of its own kind and not through marks(), so this
    // layout has no Mirror group and code looking for one finds none. The Lotomania sheets do use
    // marks() for it.
    ElementSpec &mirror = b.add(K::Mirror, QStringLiteral("QRESPELHO"), 39, 399, 16, 10);
    mirror.enabled = false;
    b.nameLabel(QStringLiteral("QRNome11"), 1, 21, 450, 273, 17);
    // Stretch is switched on for this one label, in a box 74 px high where the other playslips use
    // 17 or 18.
    b.betLabel(1, 19, 471, 273, 74, 10, true);
    b.caption(QStringLiteral("QRLabel61"), 187, 24, Morlenda, Verdana, true);
    return b.s;
}

// ---- sheets ---------------------------------------------------------------

Builder sheet(LayoutId id, const char *className, SlipGame game, int k, int slips, int bandHeight)
{
    // Like official(), it starts each record on a new page, but it leaves the official flag at its
    // default and lets the caller say how many playslips are drawn.
    Builder b = start(id, className, game, k, slips, bandHeight);
    b.s.forceNewPage = true;
    return b;
}

Builder preCut(LayoutId id, const char *className, SlipGame game, int k, int bandHeight)
{
    // A pre-cut sheet holds one playslip, so slips is 1 and the shift lists of its option rows
    // have a single zero entry.
    Builder b = sheet(id, className, game, k, 1, bandHeight);
    b.s.extraJogoField = true;
    return b;
}

void landscape(Builder &b)
{
    // Orientation and band width belong together: 1047 px at 96 to the inch is about 277 mm, too
    // wide for an upright A4 page.
    b.s.orientation = QPageLayout::Landscape;
    b.s.bandWidth = 1047;
}

void statement(Builder &b)
{
    // Statement paper is 5.5 inches, about 139.7 mm, wide. The band takes 452 px, about 119.6 mm,
    // which leaves roughly 20 mm for the margins.
    b.s.paper = QPageSize::Statement;
    b.s.bandWidth = 452;
}

// Names of a 2 × 2 sheet: QRNome1..4.
void names2x2(Builder &b, const QList<QPoint> &at, int w, bool grey = false)
{
    // The positions must come in playslip order, and there must be four of them. On the sheets
    // here that is upper left, upper right, lower left, lower right.
    for (int s = 1; s <= 4; ++s)
        b.nameLabel(QStringLiteral("QRNome%1").arg(s), s, at.at(s - 1).x(), at.at(s - 1).y(), w, 17, grey);
}

void betLabels(Builder &b, const QList<QPoint> &at, int w, int h, double pt, bool grey = false)
{
    // The place in the list decides the bet, so the list must hold one position per bet of the
    // record, in bet order.
    for (int k = 1; k <= at.size(); ++k)
        b.betLabel(k, at.at(k - 1).x(), at.at(k - 1).y(), w, h, pt, false, grey);
}

Ints rowsOf(const QList<QPoint> &origins, int bet, const Ints &rowOffsets)
{
    // bet counts from 1. Tops taken from here follow the bet's origin, so the edge marks move
    // along when the origin is changed.
    return plus(origins.at(bet - 1).y(), rowOffsets);
}

LayoutSpec lotofacilA4()
{
    Builder b = sheet(LayoutId::LotofacilA4, "TQR_impressao_A4_2", SlipGame::Lotofacil, 9, 3, 1095);
    landscape(b);
    b.s.extraJogoField = true;
    const Ints cols{0, 48, 96, 145, 192};
    const Ints rows{0, 18, 34, 52, 69};
    // Three bets for each playslip, from left to right: bets 1 to 3, 4 to 6 and 7 to 9. This order
    // must agree with the shifts below, since a bet's playslip is worked out by its place in the
    // record.
    const QList<QPoint> origins{{183, 175}, {183, 269}, {183, 365}, {489, 175}, {489, 270},
                                {489, 365}, {797, 175}, {797, 269}, {797, 365}};
    for (int k = 1; k <= 9; ++k)
        b.cells(k, origins.at(k - 1), cols, rows, 17, 13);
    // Option rows are given for the first playslip and moved across for the others. The mark for
    // 15 numbers at 183 lands on 489 and 797, the same left edges as the bets' origins.
    const QList<QPoint> shifts{{0, 0}, {306, 0}, {614, 0}};
    lotofacilNumbers(b, 463, {183, 231, 279, 328}, 15, 10, shifts);
    lotofacilTeimosinha(b, true, 523, {183, 231, 279, 328}, 15, 10, shifts);
    twoTensQuota(b, 546, {183, 208}, 561, {183, 208, 231, 255, 279, 303, 328, 352, 376, 400}, 15, 10, shifts);
    // The header followed by five rows for each of the three bets. The tops are written out
    // because they are not quite the cells' own: the third row of bet 1 is at 175 + 34 = 209, its
    // edge mark at 210.
    const Ints numberRows{156, 175, 193, 210, 227, 244, 270, 287, 304, 321, 338, 365, 383, 400, 417, 434};
    for (int left : {144, 451, 758}) {
        b.edgeTrack(left, numberRows, 12, 11);
        b.edgeTrack(left, {463, 492, 523, 546, 561}, 12, 10);
    }
    b.edgeRow(156, {206, 231, 349, 512, 537, 655, 820, 845, 963}, 17, 11);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 149, 576, 289, 17);
    b.nameLabel(QStringLiteral("QRNome2"), 2, 455, 577, 289, 17);
    b.nameLabel(QStringLiteral("QRNome3"), 3, 761, 575, 281, 17);
    b.betLabel(1, 149, 597, 289, 17, 9);
    b.betLabel(2, 149, 619, 289, 17, 9);
    b.betLabel(3, 149, 641, 289, 17, 9);
    b.betLabel(4, 455, 596, 289, 17, 9);
    b.betLabel(5, 454, 618, 286, 17, 9);
    b.betLabel(6, 454, 640, 286, 17, 9);
    b.betLabel(7, 762, 593, 281, 17, 9);
    b.betLabel(8, 762, 615, 281, 17, 9);
    b.betLabel(9, 762, 635, 281, 17, 9);
    b.morlenda(378, 64, false);
    b.morlenda(677, 57, false);
    b.morlenda(983, 59, false);
    b.cutGuides({77, 697}, {QRect(137, 700, 1, 52), QRect(445, 700, 1, 51), QRect(752, 699, 1, 50)}, {152, 704},
                {232, 728});
    return b.s;
}

LayoutSpec lotofacilPreCut()
{
    Builder b = preCut(LayoutId::LotofacilPreCut, "TQR_impressao_A4_3", SlipGame::Lotofacil, 3, 1095);
    statement(b);
    // The offsets differ by a pixel here and there from the three-playslip sheet, so the two lists
    // cannot be shared.
    const Ints cols{0, 48, 95, 144, 191};
    const Ints rows{0, 17, 34, 51, 68};
    const QList<QPoint> origins{{42, 184}, {42, 279}, {42, 375}};
    for (int k = 1; k <= 3; ++k)
        b.cells(k, origins.at(k - 1), cols, rows, 17, 13);
    lotofacilNumbers(b, 471, {42, 90, 137, 186}, 15, 10, {{0, 0}});
    lotofacilTeimosinha(b, true, 531, {42, 90, 137, 186}, 15, 10, {{0, 0}});
    twoTensQuota(b, 553, {42, 67}, 570, {42, 67, 90, 114, 137, 161, 186, 210, 233, 257}, 15, 10, {{0, 0}});
    b.edgeTrack(3, {164, 183, 201, 218, 235, 252, 279, 296, 313, 330, 347, 375, 392, 409, 426, 443}, 12, 11);
    b.edgeTrack(3, {471, 501, 531, 553, 570}, 12, 10);
    b.edgeRow(164, {66, 91, 210}, 15, 10);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 7, 591, 274, 17);
    betLabels(b, {{7, 612}, {7, 634}, {8, 655}}, 276, 17, 8);
    b.caption(QStringLiteral("QRLabelLotofacil"), 20, 38, QStringLiteral("   LOTOFÁCIL  "));
    b.site(121, 38);
    return b.s;
}

LayoutSpec independenciaA4()
{
    Builder b = sheet(LayoutId::IndependenciaA4, "TQR_impressao_A4_independencia", SlipGame::Independencia, 8, 4, 1073);
    b.s.runningNumber = false;
    b.s.labelStyle = BetLabelStyle::TextAlone;
    b.outline(1, 2, 3, 311, 531);
    b.outline(2, 314, 3, 311, 531);
    b.outline(3, 2, 536, 311, 531);
    b.outline(4, 314, 536, 311, 531);
    const Ints cols{0, 45, 94, 141, 188};
    const Ints rows{0, 23, 42, 65, 87};
    // Two bets for each playslip: upper left, upper right, lower left, lower right. The correction
    // after the loop moves numbers 16 to 20 of bets 5 and 6 from 45 + 45 = 90 to 95. It checks for
    // cells because slot means a playslip on marks, and it has to run after the cells exist.
    const QList<QPoint> origins{{45, 89}, {45, 209}, {359, 89}, {359, 209}, {45, 622}, {45, 737}, {358, 622}, {358, 737}};
    for (int k = 1; k <= 8; ++k)
        b.cells(k, origins.at(k - 1), cols, rows, 23, 17);
    // The lower-left playslip's second column (16 to 20) stands 5 px right of the grid.
    for (ElementSpec &e : b.s.elements)
        if (e.kind == K::Cell && (e.slot == 5 || e.slot == 6) && e.number >= 16 && e.number <= 20)
            e.left += 5;
    // The shifts are not a perfect grid: the fourth playslip is 312 px across where the second is
    // 313.
    const QList<QPoint> shifts{{0, 0}, {313, 0}, {0, 529}, {312, 529}};
    lotofacilNumbers(b, 335, {45, 95, 141, 186}, 19, 13, shifts);
    lotofacilTeimosinha(b, true, 405, {45, 95, 141, 186}, 21, 12, shifts);
    const Ints upper{72, 94, 116, 137, 158, 180, 214, 236, 257, 279, 299, 335, 368, 405};
    const Ints lower{605, 626, 646, 667, 688, 709, 742, 763, 784, 805, 826, 864, 897, 934};
    for (int left : {7, 320}) {
        b.edgeTrack(left, upper, 13, 12);
        b.edgeTrack(left, lower, 13, 12);
    }
    const Ints widths{16, 15, 15};
    // edgeRow takes one width for the whole row, so marks of differing widths are added one by
    // one; entry i of lefts goes with entry i of widths.
    const auto header = [&](int top, const Ints &lefts) {
        for (int i = 0; i < 3; ++i)
            b.edgeRow(top, {lefts.at(i)}, widths.at(i), 12);
    };
    header(71, {96, 188, 212});
    header(71, {406, 502, 526});
    header(604, {96, 188, 212});
    header(604, {405, 501, 525});
    names2x2(b, {{9, 455}, {318, 455}, {9, 988}, {320, 988}}, 297);
    betLabels(b, {{9, 476}, {9, 498}, {318, 476}, {318, 498}, {9, 1007}, {9, 1029}, {320, 1007}, {320, 1029}}, 297, 17, 9);
    b.morlenda(243, 9, false);
    b.morlenda(555, 9, false);
    b.morlenda(243, 547, false);
    b.morlenda(554, 547, false);
    return b.s;
}

LayoutSpec independenciaPreCut()
{
    Builder b = preCut(LayoutId::IndependenciaPreCut, "TQR_impressao_A4_4_independencia", SlipGame::Independencia, 2, 1095);
    statement(b);
    const Ints cols{0, 48, 96, 145, 193};
    const Ints rows{0, 18, 35, 52, 69};
    b.cells(1, {49, 95}, cols, rows, 17, 13);
    b.cells(2, {49, 191}, cols, rows, 17, 13);
    lotofacilNumbers(b, 290, {49, 97, 145, 194}, 15, 10, {{0, 0}});
    lotofacilTeimosinha(b, true, 350, {49, 97, 145, 194}, 15, 9, {{0, 0}});
    // This pre-cut sheet has quota rows although the A4 sheet of the same game has none, so the
    // set of option groups depends on the layout and not just on the game.
    twoTensQuota(b, 374, {49, 74}, 388, {49, 74, 97, 121, 145, 169, 194, 218, 242, 266}, 13, 8, {{0, 0}});
    b.edgeTrack(8, {76, 95, 113, 130, 147, 164, 192, 209, 226, 243, 260, 290, 320, 350, 372, 387}, 12, 11);
    b.edgeRow(75, {97, 190, 214}, 14, 10);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 29, 449, 281, 17);
    betLabels(b, {{29, 470}, {29, 492}}, 281, 17, 8);
    b.caption(QStringLiteral("QRLabelLotofacil"), 90, 510, QStringLiteral("Lotofácil"));
    b.site(170, 509);
    return b.s;
}

// The Quina and São João A4 sheets: four playslips, two bets each.
struct QuinaSheet {
    // The structure holds what differs between the two sheets, while quinaSheet() holds what they
    // share. Lists given per playslip run upper left, upper right, lower left, lower right, and
    // outlines, shifts and names need to agree on that order.
    QList<QRect> outlines;
    Ints cols;
    Ints rows;
    // Eight origins, two for each playslip in turn. Bets 1 and 2 also set the upper edge tracks
    // and bets 5 and 6 the lower ones, so the bets to their right must stand at the same heights.
    QList<QPoint> origins;
    QList<QPoint> shifts;
    int numbersTop;
    Ints numbersLefts;
    int teimTop;
    Ints teimLefts;
    int tensTop;
    int unitsTop;
    // The first two entries double as the left edges of the tens marks.
    Ints unitsLefts;
    // Left edges of the edge tracks, one for each column of playslips; each is used for the upper
    // and the lower playslip.
    Ints tracks;
    int upperHeader;
    int bet2Header;
    // Edge-mark tops below the last number row of the upper playslips, including those beside the
    // option rows.
    Ints upperTail;
    int lowerHeader;
    int bet6Header;
    // The same for the lower playslips, in absolute positions and not as offsets from the upper
    // ones. The last two entries are drawn larger than the rest, so the list needs at least two.
    Ints lowerTail;
    Ints upperHeaderLefts;
    Ints lowerHeaderLefts;
    QList<QPoint> names;
    QList<QPoint> bets;
    bool grey;
    QList<QPoint> captions;
};

// The Builder comes by value and is expected fresh from sheet(), with game and counts set but no
// elements yet.
LayoutSpec quinaSheet(Builder b, const QuinaSheet &q)
{
    int slip = 0;
    for (const QRect &r : q.outlines)
        b.outline(++slip, r.x(), r.y(), r.width(), r.height());
    for (int k = 1; k <= 8; ++k)
        b.cells(k, q.origins.at(k - 1), q.cols, q.rows, 13, 9);
    quinaOptions(b, q.numbersTop, q.numbersLefts, q.teimTop, q.teimLefts, 16, 10, q.shifts);
    twoTensQuota(b, q.tensTop, q.unitsLefts.mid(0, 2), q.unitsTop, q.unitsLefts, 13, 8, q.shifts);
    // The track from top to bottom: header, eight rows of bet 1, second header, eight rows of bet
    // 2, then the tail. For the Quina sheet that is 1 + 8 + 1 + 8 + 6 = 24 marks.
    const Ints upper = Ints{q.upperHeader} + rowsOf(q.origins, 1, q.rows) + Ints{q.bet2Header} +
                       rowsOf(q.origins, 2, q.rows) + q.upperTail;
    const Ints lower = Ints{q.lowerHeader} + rowsOf(q.origins, 5, q.rows) + Ints{q.bet6Header} +
                       rowsOf(q.origins, 6, q.rows);
    // Splits off the last two tops. With the Quina tail of six, the first four (841 to 934) are
    // drawn 11 by 7 and the last two (965 and 981) 12 by 8.
    const qsizetype tail = q.lowerTail.size() - 2;
    for (int left : q.tracks) {
        b.edgeTrack(left, upper, 12, 8);
        b.edgeTrack(left, lower + q.lowerTail.mid(0, tail), 11, 7);
        b.edgeTrack(left, q.lowerTail.mid(tail), 12, 8);
    }
    b.edgeRow(q.upperHeader, q.upperHeaderLefts, 16, 7);
    b.edgeRow(q.lowerHeader, q.lowerHeaderLefts, 16, 7);
    names2x2(b, q.names, 273, q.grey);
    betLabels(b, q.bets, 273, 17, 10, q.grey);
    for (const QPoint &c : q.captions)
        b.morlenda(c.x(), c.y(), true);
    return b.s;
}

LayoutSpec quinaA4()
{
    QuinaSheet q;
    q.outlines = {QRect(0, 2, 311, 526), QRect(310, 2, 311, 526), QRect(0, 527, 311, 533), QRect(310, 527, 311, 533)};
    q.cols = {0, 24, 47, 71, 95, 118, 143, 166, 189, 213};
    q.rows = steps(8, 12);
    q.origins = {{46, 99}, {46, 217}, {356, 99}, {356, 217}, {46, 627}, {46, 745}, {354, 627}, {354, 745}};
    // The lower playslips stand 526 px further down. The option tops in lowerTail already include
    // that: 340 + 526 = 866 and 408 + 526 = 934. A change of the shift therefore needs the tail
    // changed too.
    q.shifts = {{0, 0}, {310, 0}, {0, 526}, {308, 526}};
    q.numbersTop = 340;
    q.numbersLefts = {46, 70, 93};
    q.teimTop = 408;
    q.teimLefts = {70, 117, 164, 212, 259};
    q.tensTop = 439;
    q.unitsTop = 455;
    q.unitsLefts = {46, 70, 93, 117, 141, 164, 189, 212, 235, 259};
    q.tracks = {5, 315};
    q.upperHeader = 82;
    q.bet2Header = 195;
    q.upperTail = {313, 340, 374, 408, 439, 455};
    q.lowerHeader = 611;
    q.bet6Header = 723;
    q.lowerTail = {841, 866, 900, 934, 965, 981};
    q.upperHeaderLefts = {21, 69, 116, 141, 331, 379, 426, 451};
    q.lowerHeaderLefts = {21, 70, 117, 141, 329, 378, 425, 449};
    q.names = {{24, 470}, {336, 470}, {17, 999}, {335, 999}};
    q.bets = {{24, 489}, {24, 508}, {336, 489}, {336, 508}, {17, 1019}, {17, 1038}, {335, 1019}, {335, 1038}};
    q.grey = true;
    q.captions = {{197, 10}, {498, 10}, {186, 533}, {502, 536}};
    return quinaSheet(sheet(LayoutId::QuinaA4, "TQR_impressao2_A4_quina", SlipGame::Quina, 8, 4, 1073), q);
}

LayoutSpec saoJoaoA4()
{
    QuinaSheet q;
    q.outlines = {QRect(0, 8, 311, 523), QRect(310, 8, 311, 523), QRect(0, 532, 311, 523), QRect(310, 532, 311, 523)};
    q.cols = {0, 24, 48, 72, 96, 119, 144, 168, 191, 215};
    // The rows are uneven, with gaps from 11 to 14 px. The edge tracks are computed from the same
    // list and follow it, so a row corrected here needs no second change there.
    q.rows = {0, 12, 24, 36, 50, 61, 75, 87};
    q.origins = {{48, 79}, {48, 205}, {360, 79}, {360, 205}, {48, 606}, {48, 730}, {358, 606}, {358, 730}};
    q.shifts = {{0, 0}, {312, 0}, {0, 524}, {310, 524}};
    q.numbersTop = 336;
    q.numbersLefts = {48, 72, 96};
    q.teimTop = 373;
    q.teimLefts = {72, 120, 167, 216, 263};
    q.tensTop = 410;
    q.unitsTop = 425;
    q.unitsLefts = {48, 72, 96, 120, 144, 167, 192, 216, 239, 263};
    q.tracks = {5, 317};
    q.upperHeader = 62;
    q.bet2Header = 178;
    q.upperTail = {303, 336, 373, 410, 425};
    q.lowerHeader = 590;
    q.bet6Header = 705;
    q.lowerTail = {828, 861, 897, 933, 949};
    q.upperHeaderLefts = {192, 216, 239, 263, 504, 528, 551, 575};
    q.lowerHeaderLefts = {192, 216, 239, 263, 502, 526, 549, 573};
    q.names = {{24, 473}, {338, 473}, {17, 992}, {337, 992}};
    q.bets = {{24, 492}, {24, 511}, {338, 492}, {338, 511}, {17, 1012}, {17, 1031}, {337, 1012}, {337, 1031}};
    q.grey = false;
    q.captions = {{77, 16}, {404, 16}, {98, 536}, {408, 539}};
    return quinaSheet(sheet(LayoutId::SaoJoaoA4, "TQR_impressao_A4_quina", SlipGame::SaoJoao, 8, 4, 1073), q);
}

LayoutSpec quinaPreCut()
{
    Builder b = preCut(LayoutId::QuinaPreCut, "TQR_impressao2_A42_quina", SlipGame::Quina, 2, 531);
    const Ints cols{0, 24, 47, 71, 95, 118, 143, 166, 189, 213};
    // Bet 1's edge marks below match these rows exactly, but bet 2's do not quite: its third row
    // is at 212 + 25 = 237 and the mark at 238. The track is therefore written out instead of
    // taken from rowsOf().
    const Ints rows{0, 12, 25, 38, 50, 64, 77, 89};
    b.cells(1, {44, 91}, cols, rows, 13, 9);
    b.cells(2, {44, 212}, cols, rows, 13, 9);
    quinaOptions(b, 339, {44, 68, 91}, 407, {68, 115, 162, 210, 257}, 16, 10, {{0, 0}});
    twoTensQuota(b, 438, {44, 68}, 453, {44, 68, 91, 115, 139, 162, 187, 210, 233, 257}, 13, 8, {{0, 0}});
    b.edgeTrack(3, {77, 91, 103, 116, 129, 141, 155, 168, 180, 192, 212, 224, 238, 250, 262, 275, 289, 301, 313, 339, 373,
                    407, 438, 453},
                12, 8);
    b.edgeRow(77, {19, 67, 114, 139}, 16, 7);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 22, 470, 273, 17);
    betLabels(b, {{22, 489}, {22, 508}}, 273, 17, 10);
    b.morlenda(198, 10, true);
    return b.s;
}

LayoutSpec megaSenaA4()
{
    Builder b = sheet(LayoutId::MegaSenaA4, "TQR_impressao_A4_msena", SlipGame::MegaSena, 9, 3, 1505);
    landscape(b);
    const Ints cols{0, 24, 48, 72, 96, 118, 143, 167, 191, 216};
    const Ints rows = steps(6, 12);
    const QList<QPoint> origins{{214, 168}, {214, 262}, {214, 357}, {527, 168}, {527, 262},
                                {527, 357}, {838, 167}, {838, 261}, {838, 356}};
    for (int k = 1; k <= 9; ++k)
        b.cells(k, origins.at(k - 1), cols, rows, 15, 9);
    // The third playslip's options stand 3 px higher than the others: the numbers-per-bet row at
    // 458 becomes 455 there.
    const QList<QPoint> shifts{{0, 0}, {313, 0}, {624, -3}};
    const Ints lefts{214, 238, 262, 286, 310, 333, 358, 382, 406, 430};
    tenNumbers(b, 458, lefts, 17, 10, shifts);
    threeTeimosinha(b, 533, {214, 262, 310}, 17, 10, shifts);
    senaQuota(b, 9, 565, lefts, 578, lefts, 15, 8, shifts);
    hundred(b, 214, 591, 15, 8, shifts);
    // The track is built from the three bets of the first playslip and used for all three: 28
    // marks, made of three headers, three times six rows and seven below them.
    const Ints track = Ints{151} + rowsOf(origins, 1, rows) + Ints{241} + rowsOf(origins, 2, rows) + Ints{336} +
                       rowsOf(origins, 3, rows) + Ints{431, 459, 495, 533, 565, 578, 591};
    for (int left : {174, 486, 798})
        b.edgeTrack(left, track, 12, 8);
    b.edgeRow(151, {190, 309, 358, 503, 623, 670}, 16, 7);
    b.edgeRow(150, {815, 934, 981}, 16, 7);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 190, 603, 138, 17);
    b.nameLabel(QStringLiteral("QRNome2"), 2, 502, 603, 139, 17);
    b.nameLabel(QStringLiteral("QRNome3"), 3, 814, 602, 138, 17);
    betLabels(b, {{190, 621}, {190, 639}, {190, 658}, {502, 621}, {502, 639}, {502, 658}, {814, 618}, {814, 636}, {814, 655}},
              273, 17, 10);
    b.site(274, 47);
    b.site(579, 46);
    b.site(891, 45);
    b.cutGuides({77, 692}, {QRect(166, 695, 1, 58), QRect(482, 695, 1, 54), QRect(793, 695, 1, 56)}, {188, 704},
                {232, 728});
    return b.s;
}

LayoutSpec megaSenaPreCut()
{
    Builder b = preCut(LayoutId::MegaSenaPreCut, "TQR_impressao2_A42_msena", SlipGame::MegaSena, 3, 795);
    const Ints cols = steps(10, 24);
    const Ints rows{0, 12, 24, 37, 50, 62};
    b.cells(1, {42, 186}, cols, rows, 15, 9);
    b.cells(2, {42, 281}, cols, rows, 15, 9);
    b.cells(3, {42, 376}, cols, rows, 15, 9);
    tenNumbers(b, 476, plus(42, steps(10, 24)), 17, 10, {{0, 0}});
    threeTeimosinha(b, 550, {43, 91, 139}, 17, 10, {{0, 0}});
    // Written out because it leaves the 24 px step: the seventh column is 187, while the cells and
    // the numbers row above have 42 + 6 * 24 = 186.
    const Ints quota{42, 66, 90, 114, 138, 162, 187, 211, 235, 259};
    senaQuota(b, 9, 583, quota, 596, quota, 15, 8, {{0, 0}});
    hundred(b, 42, 609, 15, 8, {{0, 0}});
    b.edgeTrack(2, {169, 186, 198, 210, 222, 235, 247, 259, 281, 293, 305, 318, 331, 343, 355, 376, 388, 400, 413, 426, 438,
                    450, 477, 513, 551, 583, 596, 609},
                12, 8);
    b.edgeRow(169, {19, 137, 185}, 16, 7);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 18, 620, 127, 17);
    betLabels(b, {{18, 638}, {18, 654}, {18, 671}}, 273, 17, 10);
    b.site(96, 60);
    return b.s;
}

LayoutSpec duplaSenaA4()
{
    Builder b = sheet(LayoutId::DuplaSenaA4, "TQR_impressao_A4_dplsena", SlipGame::DuplaSena, 8, 4, 1099);
    b.outline(1, 0, 10, 312, 535);
    b.outline(2, 313, 10, 311, 535);
    b.outline(3, 0, 546, 312, 533);
    b.outline(4, 313, 546, 311, 533);
    const Ints cols = steps(10, 24);
    const Ints rows{0, 12, 24, 36, 49};
    const QList<QPoint> origins{{49, 111}, {49, 203}, {361, 111}, {361, 203}, {48, 649}, {48, 740}, {361, 649}, {361, 740}};
    for (int k = 1; k <= 8; ++k)
        b.cells(k, origins.at(k - 1), cols, rows, 13, 9);
    // The lower two shifts differ by a pixel in both directions, so the shared option rows meet
    // each playslip's own position.
    const QList<QPoint> shifts{{0, 0}, {312, 0}, {-1, 536}, {312, 535}};
    tenNumbers(b, 303, plus(49, steps(10, 24)), 16, 10, shifts);
    threeTeimosinha(b, 379, {49, 97, 145}, 16, 10, shifts);
    const Ints quota{49, 72, 95, 119, 143, 169, 193, 217, 241, 265};
    senaQuota(b, 9, 416, quota, 432, quota, 13, 9, shifts);   // tens marks 1..9 drawn, 1..5 ever chosen
    const Ints upper = Ints{94} + rowsOf(origins, 1, rows) + Ints{171} + rowsOf(origins, 2, rows) +
                       Ints{264, 303, 341, 379, 416, 432};
    // The lower tracks have their own sizes, and their last two marks, at 952 and 966, are added
    // in a separate call because they are a pixel higher than the rest.
    const Ints lower = Ints{632} + rowsOf(origins, 5, rows) + Ints{709} + rowsOf(origins, 6, rows) +
                       Ints{801, 839, 876, 914};
    b.edgeTrack(6, upper, 12, 8);
    b.edgeTrack(318, upper, 12, 8);
    for (int left : {5, 318}) {
        b.edgeTrack(left, lower, 11, 7);
        b.edgeTrack(left, {952, 966}, 11, 8);
    }
    b.edgeRow(94, {23, 97, 193, 335, 407, 501}, 16, 7);
    b.edgeRow(632, {22, 94, 192, 335, 407}, 16, 7);
    b.edgeRow(634, {505}, 16, 7);
    names2x2(b, {{23, 473}, {337, 473}, {15, 992}, {338, 992}}, 273);
    betLabels(b, {{23, 494}, {23, 514}, {337, 496}, {337, 517}, {16, 1028}, {16, 1049}, {336, 1026}, {336, 1046}}, 272, 17,
              10);
    b.morlenda(215, 29, true);
    b.morlenda(526, 29, true);
    b.morlenda(219, 551, true);
    b.morlenda(532, 554, true);
    return b.s;
}

LayoutSpec duplaSenaPreCut()
{
    Builder b = preCut(LayoutId::DuplaSenaPreCut, "TQR_impressao_A43ds", SlipGame::DuplaSena, 2, 563);
    const Ints cols = steps(10, 24);
    const Ints rows = steps(5, 12);
    b.cells(1, {46, 100}, cols, rows, 13, 9);
    b.cells(2, {46, 190}, cols, rows, 13, 9);
    tenNumbers(b, 289, plus(46, steps(10, 24)), 16, 10, {{0, 0}});
    threeTeimosinha(b, 365, {46, 94, 142}, 16, 10, {{0, 0}});
    const Ints quota{46, 69, 92, 116, 140, 166, 190, 214, 238, 262};
    // Five tens marks here against nine on the A4 sheet of the same game, so code must read the
    // marks from the layout's group and not assume a count for the game.
    senaQuota(b, 5, 402, quota, 418, quota, 13, 9, {{0, 0}});
    b.edgeTrack(3, {83, 100, 112, 124, 136, 148, 160, 190, 202, 214, 227, 239, 251, 289, 327, 365, 402, 418}, 12, 8);
    b.edgeRow(83, {20, 94, 190}, 16, 7);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 20, 442, 273, 17);
    betLabels(b, {{20, 463}, {20, 483}}, 273, 17, 10);
    b.site(68, 502, true);
    return b.s;
}

const Ints LotomaniaUpperRows{0, 18, 36, 55, 73, 91, 110, 128, 146, 165};
const Ints LotomaniaLowerRows{0, 18, 36, 54, 72, 90, 108, 126, 144, 161};

void mirrorAndTeimosinha(Builder &b, int top, int mirrorLeft, const Ints &teimLefts, const QList<QPoint> &shifts)
{
    // Both option rows share one top. The mirror group has a single mark of value 1, drawn once
    // per playslip like the others.
    b.marks(OptionRole::Mirror, {1}, {QStringLiteral("QR1ESPELHO")}, top, {mirrorLeft}, 16, 10, shifts);
    threeTeimosinha(b, top, teimLefts, 16, 10, shifts);
}

LayoutSpec lotomaniaA4()
{
    Builder b = sheet(LayoutId::LotomaniaA4, "TQR_impressao_A4_lotomania", SlipGame::Lotomania, 4, 4, 1088);
    const Ints cols = steps(10, 24);
    // One bet to a playslip, so bet and playslip numbers are the same here. The upper and lower
    // pairs use different row lists: 00 stands at 147 + 165 = 312 on bet 1 and at 676 + 161 = 837
    // on bet 3.
    const QList<QPoint> origins{{48, 147}, {362, 147}, {48, 676}, {362, 676}};
    for (int k = 1; k <= 4; ++k)
        b.cells(k, origins.at(k - 1), cols, k <= 2 ? LotomaniaUpperRows : LotomaniaLowerRows, 13, 9);
    // The options are 525 px apart between upper and lower playslips while the bets' origins are
    // 529 apart, so one cannot be derived from the other. The edge marks beside the options follow
    // the 525: 444 + 525 = 969.
    mirrorAndTeimosinha(b, 444, 48, {240, 264, 288}, {{0, 0}, {314, 0}, {0, 525}, {314, 525}});
    const Ints upper = Ints{132} + rowsOf(origins, 1, LotomaniaUpperRows) + Ints{377, 444};
    const Ints lower = Ints{660} + rowsOf(origins, 3, LotomaniaLowerRows) + Ints{902, 969};
    for (int left : {7, 319}) {
        b.edgeTrack(left, upper, 12, 7);
        b.edgeTrack(left, lower, 12, 7);
    }
    for (int top : {132, 660})
        b.edgeRow(top, {96, 120, 144, 168, 410, 434, 458, 482}, 15, 7);
    b.add(K::CutLine, QStringLiteral("QRCorte1"), 309, 20, 4, 6);
    b.add(K::CutLine, QStringLiteral("QRCorte2"), 309, 544, 3, 6);
    b.add(K::CutLine, QStringLiteral("QRCorte3"), 306, 1074, 3, 6);
    names2x2(b, {{22, 417}, {328, 412}, {17, 934}, {343, 934}}, 273);
    b.betLabel(1, 22, 457, 273, 88, 10);
    b.betLabel(2, 334, 457, 273, 86, 10);
    b.betLabel(3, 18, 984, 273, 88, 10);
    b.betLabel(4, 342, 984, 273, 88, 10);
    b.morlenda(205, 26, true);
    b.morlenda(521, 26, true);
    b.morlenda(218, 553, true);
    b.morlenda(526, 556, true);
    return b.s;
}

LayoutSpec lotomaniaPreCut()
{
    Builder b = preCut(LayoutId::LotomaniaPreCut, "TQR_impressao_A42_lotomania", SlipGame::Lotomania, 1, 515);
    // QMarginsF takes left, top, right, bottom. The numbers go together with the marginsInTenths
    // flag below, so neither should be changed without the other.
    b.s.margins = QMarginsF(9, 10, 11, 10);
    b.s.marginsInTenths = true;
    b.cells(1, {43, 106}, steps(10, 24), LotomaniaUpperRows, 13, 9);
    mirrorAndTeimosinha(b, 403, 43, {235, 259, 283}, {{0, 0}});
    // The ten tops from 106 to 271 are the bet's origin plus LotomaniaUpperRows; they need
    // updating by hand if either changes.
    b.edgeTrack(2, {91, 106, 124, 142, 161, 179, 197, 216, 234, 252, 271, 336, 403}, 12, 7);
    b.edgeRow(91, {91, 115, 139, 163}, 15, 7);
    b.nameLabel(QStringLiteral("QRNome1"), 1, 17, 376, 273, 17);
    b.betLabel(1, 4, 416, 273, 88, 8);
    b.site(120, 41, true);
    return b.s;
}

const std::array<LayoutSpec, LayoutCount> &table()
{
    // Built on the first call, and since C++11 the language makes that safe when several threads
    // arrive together. The order must match the values of LayoutId, because spec() uses the id as
    // an index: a swapped pair would compile and print the wrong layout. A missing last entry
    // would leave a default-made spec.
    static const std::array<LayoutSpec, LayoutCount> specs{
        lotofacilSlip(),    independenciaSlip(),   quinaSlip(false),  quinaSlip(true),  megaSenaSlip(),
        duplaSenaSlip(),    lotomaniaSlip(),       lotofacilA4(),     lotofacilPreCut(), independenciaA4(),
        independenciaPreCut(), quinaA4(),          quinaPreCut(),     saoJoaoA4(),      megaSenaA4(),
        megaSenaPreCut(),   duplaSenaA4(),         duplaSenaPreCut(), lotomaniaA4(),    lotomaniaPreCut(),
    };
    return specs;
}

} // namespace

namespace Layouts {

const LayoutSpec &spec(LayoutId id)
{
    // The reference stays good until the program shuts down, as the table is never rebuilt. An id
    // outside the table makes at() throw std::out_of_range.
    return table().at(size_t(id));
}

QList<LayoutId> all()
{
    QList<LayoutId> out;
    // Relies on the LayoutId values running from 0 without gaps.
    for (int i = 0; i < LayoutCount; ++i)
        out << LayoutId(i);
    return out;
}

QString className(LayoutId id)
{
    return spec(id).className;
}

bool byClassName(const QString &name, LayoutId *id)
{
    for (const LayoutSpec &s : table())
        if (s.className.compare(name, Qt::CaseInsensitive) == 0) {
            // id may be null when the caller just wants to know whether the name exists. When
            // nothing matches, *id keeps its old value.
            if (id)
                *id = s.id;
            return true;
        }
    return false;
}

int firstNumber(SlipGame game)
{
    return game == SlipGame::Lotomania ? 0 : 1;
}

int lastNumber(SlipGame game)
{
    // There is no default case, so a compiler that checks switches over enums can point out a game
    // added later. The return after the switch serves values outside the listed games.
    switch (game) {
    case SlipGame::Lotofacil:
    case SlipGame::Independencia:
        return 25;
    case SlipGame::Quina:
    case SlipGame::SaoJoao:
        return 80;
    case SlipGame::MegaSena:
        return 60;
    case SlipGame::DuplaSena:
        return 50;
    case SlipGame::Lotomania:
        return 99;
    }
    return 25;
}

} // namespace Layouts
