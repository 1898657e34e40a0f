/*
 * Checks the twenty stored print layouts against fixed tables of measurements, then the pages made
 * from them. The first tests read elements by name from a PlayslipLayout: paper, band, number
 * cells, option boxes and labels. The later ones fill a layout with bets, prepare a report and
 * compare the black boxes on its pages with the expected grid, taking positions relative to the
 * band. SlotGrid and MarkRow hold the expected geometry, and their data functions build one row
 * per layout from origins and offsets. Positions are in layout pixels, margins in millimetres.
 */
#include "BetPatterns.h"
#include "PrintingSupport.h"

#include <QGuiApplication>
#include <QTest>

using namespace PrintingSupport;

// Each _data slot supplies the rows for the test slot of the same name; Qt Test pairs them by that
// suffix, so the two must be renamed together.
class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void paperBandAndCells_data();
    void paperBandAndCells();
    void statedPositions_data();
    void statedPositions();
    void everyBetOnItsGrid_data();
    void everyBetOnItsGrid();
    void sheetOptionBoxes_data();
    void sheetOptionBoxes();
    void calibratedNamesExist();
    void lookupsIgnoreCaseAndUnknownNamesThrow();
    void lotomaniaPreCutSitsOnItsMargins();
    void movedElementsPrintWhereMoved();
    void aLongRunPageByPageIsTheWholeRun();
};

void TestLayouts::paperBandAndCells_data()
{
    // Ids, paper sizes and flags travel as plain int and bool, so these columns need no registered
    // type; the test casts them back.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("bandHeight");
    QTest::addColumn<int>("bandWidth");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("numbers");
    const int A4 = QPageSize::A4;
    const int St = QPageSize::Statement;
    // Here k is the number of bets in one record, which is also the number of bet slots in the
    // band, and numbers is how many cells each slot has.
    struct Row {
        LayoutId id;
        const char *cls;
        int paper;
        bool landscape;
        int height;
        int width;
        int k;
        int numbers;
    };
    const Row rows[] = {
        {LayoutId::LotofacilSlip, "Tqr_impri_lotofacil_2", A4, false, 979, 718, 3, 25},
        {LayoutId::IndependenciaSlip, "Tqr_impri_lotofacil_independencia", A4, false, 536, 718, 2, 25},
        {LayoutId::QuinaSlip, "Tqr_impri_quina2", A4, false, 557, 718, 2, 80},
        {LayoutId::SaoJoaoSlip, "Tqr_impri_quina", A4, false, 557, 718, 2, 80},
        {LayoutId::MegaSenaSlip, "Tqr_impri_megasena", A4, false, 571, 718, 3, 60},
        {LayoutId::DuplaSenaSlip, "Tqr_impri_duplasenacc", A4, false, 557, 718, 2, 50},
        {LayoutId::LotomaniaSlip, "Tqr_impri_lotomania", A4, false, 557, 718, 1, 100},
        {LayoutId::LotofacilA4, "TQR_impressao_A4_2", A4, true, 1095, 1047, 9, 25},
        {LayoutId::LotofacilPreCut, "TQR_impressao_A4_3", St, false, 1095, 452, 3, 25},
        {LayoutId::IndependenciaA4, "TQR_impressao_A4_independencia", A4, false, 1073, 718, 8, 25},
        {LayoutId::IndependenciaPreCut, "TQR_impressao_A4_4_independencia", St, false, 1095, 452, 2, 25},
        {LayoutId::QuinaA4, "TQR_impressao2_A4_quina", A4, false, 1073, 718, 8, 80},
        {LayoutId::QuinaPreCut, "TQR_impressao2_A42_quina", A4, false, 531, 718, 2, 80},
        {LayoutId::SaoJoaoA4, "TQR_impressao_A4_quina", A4, false, 1073, 718, 8, 80},
        {LayoutId::MegaSenaA4, "TQR_impressao_A4_msena", A4, true, 1505, 1047, 9, 60},
        {LayoutId::MegaSenaPreCut, "TQR_impressao2_A42_msena", A4, false, 795, 718, 3, 60},
        {LayoutId::DuplaSenaA4, "TQR_impressao_A4_dplsena", A4, false, 1099, 718, 8, 50},
        {LayoutId::DuplaSenaPreCut, "TQR_impressao_A43ds", A4, false, 563, 718, 2, 50},
        {LayoutId::LotomaniaA4, "TQR_impressao_A4_lotomania", A4, false, 1088, 718, 4, 100},
        {LayoutId::LotomaniaPreCut, "TQR_impressao_A42_lotomania", A4, false, 515, 718, 1, 100},
    };
    // Ties the table to the number of layouts: one added without a row here fails instead of going
    // unchecked.
    QCOMPARE(int(std::size(rows)), LayoutCount);
    for (const Row &r : rows)
        QTest::newRow(r.cls) << int(r.id) << QString::fromLatin1(r.cls) << r.paper << r.landscape << r.height << r.width
                             << r.k << r.numbers;
}

void TestLayouts::paperBandAndCells()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(int, bandHeight);
    QFETCH(int, bandWidth);
    QFETCH(int, k);
    QFETCH(int, numbers);

    LayoutId found;
    // The lookup gets the name in capitals to show that it ignores letter case; the layout must
    // still report the name as written in the table.
    QVERIFY(Layouts::byClassName(className.toUpper(), &found));
    QCOMPARE(int(found), id);

    PlayslipLayout layout{LayoutId(id)};
    QCOMPARE(layout.className(), className);
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(layout.orientation() == QPageLayout::Landscape, landscape);
    QCOMPARE(layout.detailBand()->objectName(), QStringLiteral("DetailBand1"));
    QCOMPARE(layout.detailBand()->height(), bandHeight);
    QCOMPARE(layout.bandWidth(), bandWidth);
    QCOMPARE(layout.detailBand()->color(), QColor(Qt::white));
    QCOMPARE(layout.bands().size(), 1);

    // K × numbers cells, each name once in any letter case, white in the stored layout.
    QSet<QString> names;
    // The names are compared in lower case because lookups ignore case: two elements differing
    // just in capitals would be the same element to a caller.
    int cells = 0;
    for (ReportElement *e : layout.detailBand()->elements()) {
        const QString lower = e->objectName().toLower();
        QVERIFY2(!names.contains(lower), qPrintable(e->objectName()));
        names.insert(lower);
        if (lower.startsWith(QLatin1String("qrdbtext_"))) {
            ++cells;
            auto *s = qobject_cast<ReportShape *>(e);
            QVERIFY(s);
            // Marking a bet turns its cells black, so a cell stored in any other colour than white
            // could show up as a number nobody chose.
            QCOMPARE(s->brush(), QColor(Qt::white));
            QCOMPARE(s->penWidth(), 0);
        }
    }
    // For the Lotofácil playslip this is 3 × 25 = 75 cells. The count and the name loop below
    // together rule out both missing and surplus cells.
    QCOMPARE(cells, k * numbers);
    // Lotomania starts at 0, so its 100 cells are named 0 to 99 and there is no cell 100; the
    // other games start at 1.
    const int first = layout.spec().firstNumber;
    for (int slot = 1; slot <= k; ++slot)
        for (int n = first; n < first + numbers; ++n)
            QVERIFY(names.contains(QStringLiteral("qrdbtext_%1_%2").arg(slot).arg(n)));

    // Edge marks print on the sheets only; name and bet labels start disabled.
    const bool official = layout.spec().official;
    // One comparison covers both cases: on an official playslip the element must be missing, on a
    // sheet it must exist.
    QCOMPARE(layout.element(QStringLiteral("QRShape1")) == nullptr, official);
    for (int slot = 1; slot <= k; ++slot)
        QVERIFY(!layout.named(QStringLiteral("QRNumerosJogo%1").arg(slot)).isEnabled());
}

// Single positions picked as spot checks. Where a sum is written, it is origin plus offset: cell 5
// of bet 8 on the Lotofácil sheet stands 192 right of and 69 below that bet's cell 21, at (989,
// 338).
void TestLayouts::statedPositions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("Lotofácil 21 of bet 1") << int(LayoutId::LotofacilSlip) << "QRDBText_1_21" << 40 << 196;
    QTest::newRow("Lotofácil 5 of bet 3") << int(LayoutId::LotofacilSlip) << "QRDBText_3_5" << 230 << 499;
    QTest::newRow("Quina 80 of bet 2") << int(LayoutId::QuinaSlip) << "QRDBText_2_80" << 257 << 259;
    QTest::newRow("São João 80 of bet 2") << int(LayoutId::SaoJoaoSlip) << "QRDBText_2_80" << 257 << 259;
    QTest::newRow("Mega-Sena 60 of bet 3") << int(LayoutId::MegaSenaSlip) << "QRDBText_3_60" << 275 << 290;
    QTest::newRow("Dupla Sena 50 of bet 2") << int(LayoutId::DuplaSenaSlip) << "QRDBText_2_50" << 262 << 213;
    QTest::newRow("Lotomania 00") << int(LayoutId::LotomaniaSlip) << "QRDBText_1_0" << 245 << 262;
    QTest::newRow("Lotomania 99") << int(LayoutId::LotomaniaSlip) << "QRDBText_1_99" << 222 << 262;
    QTest::newRow("Lotofácil A4 bet 8 origin (21)") << int(LayoutId::LotofacilA4) << "QRDBText_8_21" << 797 << 269;
    QTest::newRow("Lotofácil A4 bet 8, 5") << int(LayoutId::LotofacilA4) << "QRDBText_8_5" << 797 + 192 << 269 + 69;
    QTest::newRow("Independência A4 outline 4") << int(LayoutId::IndependenciaA4) << "QRContorno4" << 314 << 536;
    QTest::newRow("Mega-Sena A4 slip 3 hundred") << int(LayoutId::MegaSenaA4) << "QR20quant_bolao3" << 214 + 624 << 588;
    QTest::newRow("Dupla Sena A4 slip 3 mark") << int(LayoutId::DuplaSenaA4) << "QR2Concursos3" << 48 << 379 + 536;
    QTest::newRow("Lotomania A4 00 of bet 3") << int(LayoutId::LotomaniaA4) << "QRDBText_3_0" << 48 + 216 << 676 + 161;
    QTest::newRow("Lotomania pre-cut mirror") << int(LayoutId::LotomaniaPreCut) << "QR1ESPELHO1" << 43 << 403;
    QTest::newRow("Mega-Sena official hundred") << int(LayoutId::MegaSenaSlip) << "QR20quant_bolao1" << 58 << 459;
}

void TestLayouts::statedPositions()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, top);
    PlayslipLayout layout{LayoutId(id)};
    QCOMPARE(layout.position(name), (LayoutPoint{left, top}));
}

namespace layoutgrid {

// The boxes of one bet slot: the columns from the left and the rows from the top.
struct SlotGrid {
    // Columns and rows are kept apart because a cell's position is one entry of each: a 10 × 10
    // slot needs 20 values instead of 100 points.
    QList<int> lefts;
    QList<int> tops;
};

QList<int> offsetBy(int origin, const QList<int> &offsets)
{
    QList<int> out;
    for (int o : offsets)
        out << origin + o;
    return out;
}

// Evenly spaced offsets that start at 0: stepsOf(5, 12) gives 0, 12, 24, 36, 48. Rows with uneven
// spacing are written out in full instead.
QList<int> stepsOf(int count, int step)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << i * step;
    return out;
}

// Bets given by their origin (left of the leftmost column, top of the top row).
QList<SlotGrid> fromOrigins(const QList<QPoint> &origins, const QList<int> &columns, const QList<int> &rows)
{
    // The order of the origins is the order of the bet slots, since the test takes grid entry 0
    // for bet 1, entry 1 for bet 2 and so on.
    QList<SlotGrid> out;
    for (const QPoint &o : origins)
        out << SlotGrid{offsetBy(o.x(), columns), offsetBy(o.y(), rows)};
    return out;
}

// Gives the box of number n in one bet slot. The two numberings differ in direction: turned slots
// count down the columns, the others along the rows.
QRect cellOf(bool turned, const SlotGrid &g, QSize size, int n)
{
    if (turned)
        return {g.lefts.at(4 - (n - 1) / 5), g.tops.at((n - 1) % 5), size.width(), size.height()};
    // Ten numbers per row: 57 has place 56, which is row 5, column 6. Number 0 has to be caught
    // first, as n - 1 would give a negative index.
    const int place = n == 0 ? 99 : n - 1;   // 00 in the place of 100
    return {g.lefts.at(place % 10), g.tops.at(place / 10), size.width(), size.height()};
}

} // namespace layoutgrid

// Qt Test keeps column values as meta-types, so the list type is declared to that system. The
// macro specialises a Qt template and therefore stands outside the namespace, ahead of the first
// use.
Q_DECLARE_METATYPE(QList<layoutgrid::SlotGrid>)

void TestLayouts::everyBetOnItsGrid_data()
{
    using namespace layoutgrid;
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<SlotGrid>>("grid");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<int>("tolerance");
    // Names each data row after the layout's class name, so a failure shows at once which layout
    // is off.
    const auto row = [](LayoutId id, const QList<SlotGrid> &g, QSize cell, int tolerance) {
        QTest::newRow(qPrintable(Layouts::className(id))) << int(id) << g << cell << tolerance;
    };
    const QList<int> quina{44, 68, 91, 115, 139, 162, 187, 210, 233, 257};
    // Rows at an even pitch from a given top: rows(182, 11, 8) ends at 182 + 7 × 11 = 259, the row
    // of Quina's 80 in bet 2.
    const auto rows = [](int top, int pitch, int count) { return offsetBy(top, stepsOf(count, pitch)); };
    // The official playslips as the stored layouts hold them.
    row(LayoutId::LotofacilSlip,
        {{{40, 87, 134, 182, 230}, {196, 214, 234, 252, 270}},
         {{40, 87, 134, 182, 230}, {316, 335, 353, 370, 388}},
         {{40, 87, 134, 182, 230}, {431, 448, 465, 482, 499}}},
        {14, 9}, 0);
    row(LayoutId::IndependenciaSlip,
        {{{43, 91, 140, 188, 236}, {79, 100, 121, 142, 163}}, {{43, 91, 140, 188, 236}, {197, 218, 239, 260, 281}}},
        {19, 13}, 0);
    row(LayoutId::QuinaSlip, {{quina, rows(79, 11, 8)}, {quina, rows(182, 11, 8)}}, {13, 9}, 0);
    row(LayoutId::SaoJoaoSlip, {{quina, rows(79, 11, 8)}, {quina, rows(182, 11, 8)}}, {13, 8}, 0);
    const QList<int> mega{58, 82, 106, 130, 154, 178, 203, 227, 251, 275};
    row(LayoutId::MegaSenaSlip,
        {{mega, {50, 62, 74, 86, 99, 111}}, {mega, {139, 151, 163, 176, 189, 201}}, {mega, {228, 240, 252, 265, 278, 290}}},
        {15, 9}, 0);
    const QList<int> dupla{48, 71, 94, 118, 142, 166, 190, 214, 238, 262};
    row(LayoutId::DuplaSenaSlip, {{dupla, {74, 86, 98, 110, 123}}, {dupla, {165, 177, 189, 201, 213}}}, {14, 9}, 0);
    row(LayoutId::LotomaniaSlip,
        {{{39, 63, 85, 108, 130, 154, 176, 199, 222, 245}, {92, 111, 130, 150, 169, 189, 206, 225, 244, 262}}}, {13, 10}, 0);

    // The sheets: an origin per bet and the layout's column and row offsets, within 2 px.
    row(LayoutId::LotofacilA4,
        fromOrigins({{183, 175}, {183, 269}, {183, 365}, {489, 175}, {489, 270}, {489, 365}, {797, 175}, {797, 269}, {797, 365}},
                    {0, 48, 96, 145, 192}, {0, 18, 34, 52, 69}),
        {17, 13}, 2);
    row(LayoutId::LotofacilPreCut, fromOrigins({{42, 184}, {42, 279}, {42, 375}}, {0, 48, 95, 144, 191}, {0, 17, 34, 51, 68}),
        {17, 13}, 2);
    // The tolerance is 3 here instead of 2. Even so it doesn't cover the group of numbers in bets
    // 5 and 6 that stands further right, which the test shifts by itself.
    row(LayoutId::IndependenciaA4,
        fromOrigins({{45, 89}, {45, 209}, {359, 89}, {359, 209}, {45, 622}, {45, 737}, {358, 622}, {358, 737}},
                    {0, 45, 94, 141, 188}, {0, 23, 42, 65, 87}),
        {23, 17}, 3);
    row(LayoutId::IndependenciaPreCut, fromOrigins({{49, 95}, {49, 191}}, {0, 48, 96, 145, 193}, {0, 18, 35, 52, 69}),
        {17, 13}, 2);
    const QList<int> quinaA4{0, 24, 47, 71, 95, 118, 143, 166, 189, 213};
    row(LayoutId::QuinaA4,
        fromOrigins({{46, 99}, {46, 217}, {356, 99}, {356, 217}, {46, 627}, {46, 745}, {354, 627}, {354, 745}}, quinaA4,
                    stepsOf(8, 12)),
        {13, 9}, 0);
    row(LayoutId::QuinaPreCut, fromOrigins({{44, 91}, {44, 212}}, quinaA4, {0, 12, 25, 38, 50, 64, 77, 89}), {13, 9}, 2);
    row(LayoutId::SaoJoaoA4,
        fromOrigins({{48, 79}, {48, 205}, {360, 79}, {360, 205}, {48, 606}, {48, 730}, {358, 606}, {358, 730}},
                    {0, 24, 48, 72, 96, 119, 144, 168, 191, 215}, {0, 12, 24, 36, 50, 61, 75, 87}),
        {13, 9}, 2);
    row(LayoutId::MegaSenaA4,
        fromOrigins({{214, 168}, {214, 262}, {214, 357}, {527, 168}, {527, 262}, {527, 357}, {838, 167}, {838, 261}, {838, 356}},
                    {0, 24, 48, 72, 96, 118, 143, 167, 191, 216}, stepsOf(6, 12)),
        {15, 9}, 2);
    row(LayoutId::MegaSenaPreCut, fromOrigins({{42, 186}, {42, 281}, {42, 376}}, stepsOf(10, 24), {0, 12, 24, 37, 50, 62}),
        {15, 9}, 2);
    row(LayoutId::DuplaSenaA4,
        fromOrigins({{49, 111}, {49, 203}, {361, 111}, {361, 203}, {48, 649}, {48, 740}, {361, 649}, {361, 740}},
                    stepsOf(10, 24), {0, 12, 24, 36, 49}),
        {13, 9}, 2);
    row(LayoutId::DuplaSenaPreCut, fromOrigins({{46, 100}, {46, 190}}, stepsOf(10, 24), stepsOf(5, 12)), {13, 9}, 2);
    const QList<int> maniaUpper{0, 18, 36, 55, 73, 91, 110, 128, 146, 165};
    const QList<int> maniaLower{0, 18, 36, 54, 72, 90, 108, 126, 144, 161};
    // The two lower playslips have slightly tighter rows than the upper ones, the last at 161
    // instead of 165. That is why two lists are joined, upper bets first to keep the slot order.
    row(LayoutId::LotomaniaA4,
        fromOrigins({{48, 147}, {362, 147}}, stepsOf(10, 24), maniaUpper) +
            fromOrigins({{48, 676}, {362, 676}}, stepsOf(10, 24), maniaLower),
        {13, 9}, 2);
    row(LayoutId::LotomaniaPreCut, fromOrigins({{43, 106}}, stepsOf(10, 24), maniaUpper), {13, 9}, 0);
}

// Every cell of every bet slot where the layout's grid puts it; and a run of bets that tell
// the numbers apart prints, page after page, each bet on its own slot's boxes and nowhere else.
void TestLayouts::everyBetOnItsGrid()
{
    using namespace layoutgrid;
    QFETCH(int, id);
    QFETCH(QList<SlotGrid>, grid);
    QFETCH(QSize, cell);
    QFETCH(int, tolerance);
    // Run holds the layout together with the bets, so the same object serves the look at the
    // stored cells and the printed pages further down.
    Run run{LayoutId(id)};
    const LayoutSpec &spec = run.layout->spec();
    // The two games with 25 numbers are printed turned, so cellOf() must count down their columns.
    const bool turned = spec.game == SlipGame::Lotofacil || spec.game == SlipGame::Independencia;
    const int k = spec.betsPerRecord;
    // Has to hold before the loops, which index the grid by slot.
    QCOMPARE(int(grid.size()), k);
    // The Independência sheet's numbers 16 to 20 of bets 5 and 6 stand 5 or 6 px further right.
    const auto expected = [&](int slot, int n) {
        QRect r = cellOf(turned, grid.at(slot), cell, n);
        if (LayoutId(id) == LayoutId::IndependenciaA4 && (slot == 4 || slot == 5) && n >= 16 && n <= 20)
            r.translate(5, 0);
        return r;
    };
    // Positions may differ by the row's tolerance, but sizes must match once rounded: a box of the
    // wrong size fails even where it stands in the right place.
    const auto near = [&](const QRectF &a, const QRect &b) {
        const double within = tolerance + 0.01;   // the page adds the margins in millimetres
        return qAbs(a.left() - b.left()) <= within && qAbs(a.top() - b.top()) <= within &&
               qRound(a.width()) == b.width() && qRound(a.height()) == b.height();
    };
    // First the stored layout without any bets, so a misplaced cell is reported by name before the
    // page checks, which see just boxes.
    for (int slot = 0; slot < k; ++slot)
        for (int n = spec.firstNumber; n <= spec.lastNumber; ++n) {
            const QString name = QStringLiteral("QRDBText_%1_%2").arg(slot + 1).arg(n);
            const ReportElement &e = run.layout->named(name);
            const QRectF at(e.left(), e.top(), e.width(), e.height());
            QVERIFY2(near(at, expected(slot, n)), qPrintable(QStringLiteral("%1 at (%2, %3) %4 × %5")
                                                                  .arg(name).arg(at.left()).arg(at.top())
                                                                  .arg(at.width()).arg(at.height())));
        }

    const QList<QList<int>> bets = BetPatterns::spread(BetPatterns::telling(spec.firstNumber, spec.lastNumber), k, k > 1);
    run.bets(BetPatterns::texts(bets));
    const ReportDocument doc = run.prepare();
    // The bets divided by k and rounded up: 10 bets at 3 per page need (10 + 2) / 3 = 4 pages.
    QCOMPARE(doc.pageCount(), int((bets.size() + k - 1) / k));
    for (int page = 0; page < doc.pageCount(); ++page) {
        const ReportPage pg = doc.page(page);
        QVERIFY(!pg.bands.isEmpty());
        // Page items are placed on the paper, margins included. Taking off the band's corner
        // brings them back to the layout's own coordinates, in which the grid is written.
        const QPointF band = pg.bands.first().rect.topLeft();
        // Edge marks and the names containing Corte are left out, as they are no bet marks. Option
        // boxes are not: one that came out black would be counted as a surplus mark.
        QList<QRectF> black;
        for (const PageItem &i : pg.items)
            if (i.kind == PageItem::Kind::Shape && i.style->brush == QColor(Qt::black) &&
                !i.name().startsWith(QLatin1String("QRShape")) && !i.name().contains(QLatin1String("Corte")))
                black << QRectF(i.rect.topLeft() - band, i.rect.size());
        // The second condition ends the loop early on a last page that is not full; the slots left
        // over there must stay white.
        for (int slot = 0; slot < k && page * k + slot < bets.size(); ++slot)
            for (int n : bets.at(page * k + slot)) {
                const QRect want = expected(slot, n);
                const auto hit = std::find_if(black.begin(), black.end(), [&](const QRectF &b) { return near(b, want); });
                QVERIFY2(hit != black.end(), qPrintable(QStringLiteral("page %1, bet %2, number %3: nothing at (%4, %5)")
                                                            .arg(page + 1).arg(slot + 1).arg(n).arg(want.left()).arg(want.top())));
                // A matched box is taken off the list, so it can't serve for two numbers, and
                // whatever is left at the end was marked without a bet asking for it.
                black.erase(hit);
            }
        // value(0) gives an empty rectangle when the list is empty, so the message can be put
        // together even on a page that passes.
        QVERIFY2(black.isEmpty(), qPrintable(QStringLiteral("page %1: %2 boxes marked besides the bets', first at (%3, %4)")
                                                 .arg(page + 1).arg(black.size())
                                                 .arg(black.value(0).left()).arg(black.value(0).top())));
    }
}

namespace sheetmarks {

// One row of option boxes of the first drawn playslip: the i-th name at the i-th Left.
struct MarkRow {
    // The test appends the playslip number: "QR15jogo" becomes QR15jogo1 on the first playslip and
    // QR15jogo2 on the second.
    QStringList names;   // without the playslip's number
    QList<int> lefts;
    int top;
};

// Fills the pattern with each number, both ends included: "QR%1jogo" from 15 to 18 gives four
// names. The number of names must equal the number of Lefts in the same row.
QStringList numbered(const char *pattern, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::fromLatin1(pattern).arg(i);
    return out;
}

} // namespace sheetmarks

Q_DECLARE_METATYPE(QList<sheetmarks::MarkRow>)

void TestLayouts::sheetOptionBoxes_data()
{
    using namespace sheetmarks;
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<MarkRow>>("rows");
    // One entry for every playslip after the first, as its distance from the first. The list is
    // empty for layouts that draw a single playslip.
    QTest::addColumn<QList<QPoint>>("shifts");   // of the other drawn playslips
    const auto row = [](LayoutId id, const QList<MarkRow> &rows, const QList<QPoint> &shifts) {
        QTest::newRow(qPrintable(Layouts::className(id))) << int(id) << rows << shifts;
    };
    const QStringList lfNumbers = numbered("QR%1jogo", 15, 18);
    // These names have a small c where the other games' lists have a capital one. Lookups ignore
    // case, so both spellings find their element.
    const QStringList lfTeim{"QR2concursos", "QR4concursos", "QR8concursos", "QR10concursos"};
    const QStringList tens2 = numbered("QR%1quant_bolao", 1, 2);
    const QStringList units12 = numbered("QR%1quant_bolao", 3, 12);
    row(LayoutId::LotofacilA4,
        {{lfNumbers, {183, 231, 279, 328}, 463}, {lfTeim, {183, 231, 279, 328}, 523}, {tens2, {183, 208}, 546},
         {units12, {183, 208, 231, 255, 279, 303, 328, 352, 376, 400}, 561}},
        {{306, 0}, {614, 0}});
    row(LayoutId::LotofacilPreCut,
        {{lfNumbers, {42, 90, 137, 186}, 471}, {lfTeim, {42, 90, 137, 186}, 531}, {tens2, {42, 67}, 553},
         {units12, {42, 67, 90, 114, 137, 161, 186, 210, 233, 257}, 570}},
        {});
    row(LayoutId::IndependenciaA4, {{lfNumbers, {45, 95, 141, 186}, 335}, {lfTeim, {45, 95, 141, 186}, 405}},
        {{313, 0}, {0, 529}, {312, 529}});
    row(LayoutId::IndependenciaPreCut,
        {{lfNumbers, {49, 97, 145, 194}, 290}, {lfTeim, {49, 97, 145, 194}, 350}, {tens2, {49, 74}, 374},
         {units12, {49, 74, 97, 121, 145, 169, 194, 218, 242, 266}, 388}},
        {});
    const QStringList qNumbers = numbered("QR%1quant_jogos", 5, 7);
    const QStringList qTeim{"QR3Concursos", "QR6Concursos", "QR12Concursos", "QR18Concursos", "QR24Concursos"};
    row(LayoutId::QuinaA4,
        {{qNumbers, {46, 70, 93}, 340}, {qTeim, {70, 117, 164, 212, 259}, 408}, {tens2, {46, 70}, 439},
         {units12, {46, 70, 93, 117, 141, 164, 189, 212, 235, 259}, 455}},
        {{310, 0}, {0, 526}, {308, 526}});
    row(LayoutId::QuinaPreCut,
        {{qNumbers, {44, 68, 91}, 339}, {qTeim, {68, 115, 162, 210, 257}, 407}, {tens2, {44, 68}, 438},
         {units12, {44, 68, 91, 115, 139, 162, 187, 210, 233, 257}, 453}},
        {});
    row(LayoutId::SaoJoaoA4,
        {{qNumbers, {48, 72, 96}, 336}, {qTeim, {72, 120, 167, 216, 263}, 373}, {tens2, {48, 72}, 410},
         {units12, {48, 72, 96, 120, 144, 167, 192, 216, 239, 263}, 425}},
        {{312, 0}, {0, 524}, {310, 524}});
    const QStringList sNumbers = numbered("QR%1quant_jogos", 6, 15);
    const QStringList sTeim{"QR2Concursos", "QR4Concursos", "QR8Concursos"};
    const QStringList units19 = numbered("QR%1quant_bolao", 10, 19);
    // Ten columns shared by several rows. The bolao boxes 1 to 9 use the first nine through mid(0,
    // 9), while 10 to 19 use all ten.
    const QList<int> ms{214, 238, 262, 286, 310, 333, 358, 382, 406, 430};
    row(LayoutId::MegaSenaA4,
        {{sNumbers, ms, 458}, {sTeim, {214, 262, 310}, 533}, {numbered("QR%1quant_bolao", 1, 9), ms.mid(0, 9), 565},
         {units19, ms, 578}, {{"QR20quant_bolao"}, {214}, 591}},
        {{313, 0}, {624, -3}});
    // The bolao columns drift from the even 24 px steps of the number row: the tenth stands at
    // 259, not 258. The first playslip is checked without tolerance, so the two rows can't share
    // one list.
    const QList<int> msCut{42, 66, 90, 114, 138, 162, 187, 211, 235, 259};
    row(LayoutId::MegaSenaPreCut,
        {{sNumbers, layoutgrid::offsetBy(42, layoutgrid::stepsOf(10, 24)), 476}, {sTeim, {43, 91, 139}, 550},
         {numbered("QR%1quant_bolao", 1, 9), msCut.mid(0, 9), 583}, {units19, msCut, 596}, {{"QR20quant_bolao"}, {42}, 609}},
        {});
    const QList<int> ds{49, 72, 95, 119, 143, 169, 193, 217, 241, 265};
    row(LayoutId::DuplaSenaA4,
        {{sNumbers, layoutgrid::offsetBy(49, layoutgrid::stepsOf(10, 24)), 303}, {sTeim, {49, 97, 145}, 379}, {numbered("QR%1quant_bolao", 1, 9), ds.mid(0, 9), 416},
         {units19, ds, 432}},
        {{312, 0}, {-1, 536}, {312, 535}});
    row(LayoutId::DuplaSenaPreCut,
        {{sNumbers, layoutgrid::offsetBy(46, layoutgrid::stepsOf(10, 24)), 289}, {sTeim, {46, 94, 142}, 365},
         {numbered("QR%1quant_bolao", 1, 5), {46, 69, 92, 116, 140}, 402},
         {units19, {46, 69, 92, 116, 140, 166, 190, 214, 238, 262}, 418}},
        {});
    row(LayoutId::LotomaniaA4, {{{"QR1ESPELHO"}, {48}, 444}, {sTeim, {240, 264, 288}, 444}},
        {{314, 0}, {0, 525}, {314, 525}});
    row(LayoutId::LotomaniaPreCut, {{{"QR1ESPELHO"}, {43}, 403}, {sTeim, {235, 259, 283}, 403}}, {});
}

// The option boxes of every drawn playslip of the sheets: the first playslip's rows, the
// others shifted with their playslip (within 3 px).
void TestLayouts::sheetOptionBoxes()
{
    using namespace sheetmarks;
    QFETCH(int, id);
    QFETCH(QList<MarkRow>, rows);
    QFETCH(QList<QPoint>, shifts);
    PlayslipLayout layout{LayoutId(id)};
    // A missing or surplus shift would leave a playslip unchecked or ask for one that isn't drawn,
    // so the count is compared with the layout's own first.
    QCOMPARE(int(shifts.size()) + 1, layout.spec().slips);
    // The zero shift in front makes the first playslip just another entry, and index s always
    // belongs to name suffix s + 1.
    const QList<QPoint> slips = QList<QPoint>{{0, 0}} + shifts;
    for (const MarkRow &r : rows) {
        QCOMPARE(r.names.size(), r.lefts.size());
        for (int i = 0; i < r.names.size(); ++i)
            for (int s = 0; s < slips.size(); ++s) {
                const QString name = r.names.at(i) + QString::number(s + 1);
                const ReportElement *e = layout.element(name);
                QVERIFY2(e, qPrintable(name));
                // For the hundred box on Mega-Sena's third playslip this is (214 + 624, 591 - 3) =
                // (838, 588), the point also listed among the stated positions.
                const QPoint want = QPoint(r.lefts.at(i), r.top) + slips.at(s);
                // The rows were written from the first playslip, so that one must match exactly;
                // the others may be a few pixels away from a pure shift.
                const int tolerance = s == 0 ? 0 : 3;
                QVERIFY2(qAbs(e->left() - want.x()) <= tolerance && qAbs(e->top() - want.y()) <= tolerance,
                         qPrintable(QStringLiteral("%1 at (%2, %3), not (%4, %5)")
                                        .arg(name).arg(e->left()).arg(e->top()).arg(want.x()).arg(want.y())));
            }
    }
}

void TestLayouts::calibratedNamesExist()
{
    // What the calibration moves: cells, option marks and labels of the playslips,
    // the name and bet labels of the sheets.
    struct Moved {
        LayoutId id;
        QStringList names;
    };
    // Works on complete names, with the playslip or bet number already in the pattern: "QR%1jogo1"
    // from 15 to 18 gives QR15jogo1 to QR18jogo1.
    const auto numbered = [](const QString &pattern, int first, int last) {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << pattern.arg(i);
        return out;
    };
    // The names follow no single rule: the name label is QRNome1 on the Lotofácil, Independência
    // and Mega-Sena playslips but QRNome11 on the other four. They are therefore listed per
    // layout.
    const QList<Moved> moved{
        {LayoutId::LotofacilSlip,
         numbered(QStringLiteral("QR%1jogo1"), 15, 18) + numbered(QStringLiteral("QR%1quant_bolao1"), 1, 12) +
             QStringList{"QR2Concursos1", "QR4Concursos1", "QR8Concursos1", "QR10Concursos1", "QRNome1"} +
             numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3)},
        {LayoutId::IndependenciaSlip,
         numbered(QStringLiteral("QR%1jogo1"), 15, 18) +
             QStringList{"QR2Concursos1", "QR10Concursos1", "QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::QuinaSlip,
         QStringList{"QR5quant_jogos1", "QR7quant_jogos1", "QR3Concursos1", "QR24Concursos1", "QRNome11"} +
             numbered(QStringLiteral("QR%1quant_bolao1"), 1, 12)},
        {LayoutId::SaoJoaoSlip, QStringList{"QR6quant_jogos1", "QR18Concursos1", "QRNome11", "QRNumerosJogo2"}},
        {LayoutId::MegaSenaSlip,
         numbered(QStringLiteral("QR%1quant_jogos1"), 6, 15) + numbered(QStringLiteral("QR%1quant_bolao1"), 1, 20) +
             QStringList{"QR2Concursos1", "QR8Concursos1", "QRNome1", "QRNumerosJogo3"}},
        {LayoutId::DuplaSenaSlip,
         numbered(QStringLiteral("QR%1quant_bolao1"), 1, 5) + numbered(QStringLiteral("QR%1quant_bolao1"), 10, 19) +
             QStringList{"QR6quant_jogos1", "QR15quant_jogos1", "QR4Concursos1", "QRNome11", "QRNumerosJogo2"}},
        {LayoutId::LotomaniaSlip, QStringList{"QRESPELHO", "QR2Concursos1", "QR8Concursos1", "QRNome11", "QRNumerosJogo1"}},
        {LayoutId::LotofacilA4, numbered(QStringLiteral("QRNome%1"), 1, 3) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 9)},
        {LayoutId::LotofacilPreCut, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3) + QStringList{"QRNome1"}},
        {LayoutId::IndependenciaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::IndependenciaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::QuinaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::SaoJoaoA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::QuinaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::MegaSenaA4, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 9) + QStringList{"QRNome1"}},
        {LayoutId::MegaSenaPreCut, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3) + QStringList{"QRNome1"}},
        {LayoutId::DuplaSenaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::DuplaSenaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::LotomaniaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 4)},
        {LayoutId::LotomaniaPreCut, QStringList{"QRNome1", "QRNumerosJogo1"}},
    };
    for (const Moved &m : moved) {
        PlayslipLayout layout(m.id);
        // element() returns null for an unknown name, which lets the message say which layout and
        // name are missing; the position calls would throw instead.
        for (const QString &name : m.names)
            QVERIFY2(layout.element(name), qPrintable(layout.className() + QLatin1Char(' ') + name));
    }
}

void TestLayouts::lookupsIgnoreCaseAndUnknownNamesThrow()
{
    PlayslipLayout lf(LayoutId::LotofacilA4);
    // The addresses are compared, so both spellings must lead to the very same element and not to
    // two alike.
    QCOMPARE(&lf.named(QStringLiteral("QR2Concursos1")), &lf.named(QStringLiteral("qr2concursos1")));
    lf.setTop(QStringLiteral("qrnome2"), 600);
    QCOMPARE(lf.top(QStringLiteral("QRNome2")), 600);
    // Each name is one step outside its layout: the sheet has 3 name labels and 9 bets, and
    // Lotomania's hundredth cell is called 0. A mistyped name thus fails loudly instead of moving
    // nothing.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lf.top(QStringLiteral("QRNome4")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lf.setLeft(QStringLiteral("QRDBText_10_1"), 3));
    PlayslipLayout lm(LayoutId::LotomaniaSlip);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lm.left(QStringLiteral("QRDBText_1_100")));
}

void TestLayouts::lotomaniaPreCutSitsOnItsMargins()
{
    Run run(LayoutId::LotomaniaPreCut);
    run.bets({QStringLiteral("00 01")});
    // Prepared before any job margins are set, so the band's left edge of 34 comes from the
    // margins stored in the layout.
    ReportDocument doc = run.prepare();
    QCOMPARE(doc.pages.size(), 1);
    QVERIFY(doc.pages[0].bands.size() > 0);
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.left()), 34);
    // The job's settings are tenths of a millimetre.
    run.layout->setJobMargins(650, 0);
    QCOMPARE(run.layout->marginsMm().top(), 65.0);
    QCOMPARE(run.layout->marginsMm().left(), 0.0);
    doc = run.prepare();
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.top()), qRound(LayoutUnits::fromMm(65)));
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.left()), 0);

    PlayslipLayout quina(LayoutId::QuinaSlip);
    // The first argument is the top margin and the second the left. On this layout they are whole
    // millimetres, unlike the tenths above, and the right and bottom margins are 10 mm.
    quina.setJobMargins(7, 63);
    QCOMPARE(quina.marginsMm(), QMarginsF(63, 7, 10, 10));
    const PaperPointMm at = quina.paperPosition(QStringLiteral("QRDBText_1_1"));
    // A position on paper is the margin plus the pixel position at 96 per inch: 44 px are about
    // 11.64 mm, so the cell's left edge lies about 74.64 mm from the paper's edge.
    QCOMPARE(at.left, 63 + 44 * 25.4 / 96);
    QCOMPARE(at.top, 7 + 79 * 25.4 / 96);
}

void TestLayouts::movedElementsPrintWhereMoved()
{
    // The São João geometry of the calibration puts marks below the band's 557 px:
    // they print all the same.
    Run run(LayoutId::SaoJoaoSlip);
    run.layout->setTop(QStringLiteral("QRDBText_2_80"), 600);
    run.layout->setLeft(QStringLiteral("QRDBText_2_80"), 250);
    // This playslip takes two bets per record, so "80" lands in slot 2 of the first page and marks
    // the very cell that was moved.
    run.bets({QStringLiteral("01"), QStringLiteral("80")});
    const ReportDocument doc = run.prepare();
    QVERIFY(doc.pages.size() > 0);
    const QList<PageItem> items = doc.pages[0].itemsNamed(QStringLiteral("QRDBText_2_80"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].style->brush, QColor(Qt::black));
    QVERIFY(doc.pages[0].bands.size() > 0);
    const QRectF band = doc.pages[0].bands[0].rect;
    // Measured from the band's corner, the mark must stand at the values just set, neither held
    // back at the band's lower edge nor moved with it.
    QCOMPARE(items[0].rect.top() - band.top(), 600.0);
    QCOMPARE(items[0].rect.left() - band.left(), 250.0);
    QVERIFY(items[0].rect.top() > band.bottom());
}

// A run laid out page by page from a frozen copy gives the pages of the whole run, running
// bet numbers and marks included, in whatever order they are asked for; moving the
// layout or refilling the table afterwards changes none of them.
void TestLayouts::aLongRunPageByPageIsTheWholeRun()
{
    PlayslipLayout layout(LayoutId::LotofacilSlip);
    PrintTable table(layout.spec().betsPerRecord, layout.spec().extraJogoField);
    // fill() gets the number of bets and a function that returns the text of bet i. At 3 bets per
    // record, 1000 bets take 334 records.
    table.fill(1000, [](int i) {
        QList<int> numbers;
        // Steps of 2 around 25 numbers don't repeat within 15 picks, so each bet has 15 different
        // numbers. For i = 0 they are the odd numbers 1 to 25, then 2 and 4.
        for (int j = 0; j < 15; ++j)
            numbers << (i + j * 2) % 25 + 1;
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (int n : numbers)
            parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        return parts.join(QLatin1Char(' '));
    });
    layout.setRecords(&table);
    PrintOptions o;
    // With labels, a name and a start other than the default, the text comparison below also
    // covers the options, which the copy has to take along with the marks.
    o.betLabelsOn = true;
    o.nameOn = true;
    o.name = QStringLiteral("Jogador");
    o.runningStart = 5;
    layout.setOptions(o);
    const ReportDocument whole = layout.prepare();
    // The copy must be made before the changes below: it fixes the layout and the records as they
    // are now. The whole run was laid out in full just above, so it isn't affected either.
    const ReportDocument paged = Report::prepareOnDemand(layout.frozenCopy(table));
    QVERIFY(paged.pages.isEmpty());
    QCOMPARE(paged.pageCount(), 334);
    QCOMPARE(paged.pageCount(), int(whole.pages.size()));

    // The moved cell is marked in many of the bets, and the refilled table has just one. Pages
    // that still read from the live layout or table would differ in position, marks or text.
    layout.setTop(QStringLiteral("QRDBText_1_1"), layout.top(QStringLiteral("QRDBText_1_1")) + 40);
    table.fill(1, [](int) { return QStringLiteral("01"); });
    // The last page comes first, then the first, the middle and the second. Running bet numbers
    // must therefore come from the page's own place and not from the pages laid out before it.
    for (int n : {333, 0, 166, 1}) {
        const ReportPage p = paged.page(n);
        const ReportPage &w = whole.pages.at(n);
        QCOMPARE(p.number, w.number);
        QCOMPARE(p.texts(), w.texts());
        QCOMPARE(blackMarks(p), blackMarks(w));
        QCOMPARE(p.items.size(), w.items.size());
        for (qsizetype i = 0; i < p.items.size(); ++i)
            QCOMPARE(p.items[i].rect, w.items[i].rect);
    }
    // Four pages were asked for and four were laid out, so going straight to page 333 cost nothing
    // for the pages ahead of it.
    QCOMPARE(paged.source->pagesLaidOut(), qint64(4));
}

// The class with Q_OBJECT is defined in a source file, so its moc file has to be included after
// it, as on the next line, for the program to link.
QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
