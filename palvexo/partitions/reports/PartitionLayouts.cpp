/*
 * Builds the printed pages of the partition sizes, two layouts per size: the statistics of all
 * groups and the cross page. One table row per size gives the wording and positions that both
 * builders read. Start-up steps create the layouts, which enter a map under their class names; the
 * print functions look them up there by size and page type. Printing copies the window's texts
 * into captions found by label name, fills the 25 legend texts and opens the preview. Builders and
 * print functions therefore have to agree on the label names, and the table on the class names.
 */
#include "PartitionLayouts.h"
#include "DialogService.h"
#include "PartitionCross.h"
#include "PartitionStatistics.h"
#include "SortedListView.h"
#include "StartupRegistry.h"
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

const QColor Navy(0, 0, 128);

// Where a group's numbers stand under its heading: per row, how many and how far below;
// the Left offsets of a row of one, two or three.
struct Shape {
    // The offsets count from the heading's left and top. Terno's first statistics heading stands
    // at 9, 432 and its shape is one number, then two: they land at 25, 448, then at 12, 469 and
    // 36, 469. The counts of a shape add up to the size of a full group, otherwise members would
    // get no label.
    QList<int> perRow;
    QList<int> rowTops;
    QList<int> one, two, three;
};

// The remainder heading's numbers when k does not divide 25 (Nono: seven in rows).
struct Remainder {
    QList<int> perRow;
    QList<int> rowTops;
    // Used just when the remainder holds a single number, because the shape's own offset for a
    // one-number row may be empty, as it is for Quadra, Sena, Oitavo and Doze.
    int singleLeft = 0;   // one number alone
};

// The table below fills this struct by position, so a field added, removed or moved here has to be
// changed in the same place in each row.
struct Row {
    const char *kind;
    // These are the keys under which the layouts register themselves. They must match the names
    // given to LAYOUT_CLASS letter for letter, or layout() finds nothing and printing that page
    // does nothing.
    const char *statsClass, *crossClass;
    const char *title;      // statistics QRLabel1
    const char *counts;     // statistics QRLabel2
    const char *w;          // word of QRLabel4, QRLabel3, QRLabel6
    const char *word;       // cross titles and legend headings
    // One left per group, in group order; a group without an entry would stand at 0. Duque's
    // thirteen run over two heading rows: the first six belong to the upper row, the other seven
    // start again at 9 for the lower one.
    QList<int> headingLefts;
    QPoint notePos;
    int noteHeight;
    const char *note;
    Shape shape;
    Remainder remainder;
    // Cross layout
    int crossBand;
    // Needs three entries, read by index: the tops of QRLabel3, QRLabel4 and QRLabel6.
    QList<int> sentenceTops;
    int sentence6Left;
    QPoint crossLegendTitle;
    int crossHeadingTop;
    QList<int> crossHeadingLefts;   // empty: the statistics lefts
    const char *crossNoteName;
    QPoint crossNotePos;
    int crossNoteWidth;
    bool crossTightRows;            // Sena, Oitavo, Nono: rows 18, 34, 51, 69, 87 below
};

const QList<Row> rows = {
    {"Duque", "TfrmPrintLotoEstatPD", "TfrmPrintLotoEstatPDuque", "ESTATÍSTICAS DA LOTOFÁCIL POR Duque",
     "Quantas vezes saiu cada Duque:", "duque", "Duque", {9, 89, 164, 241, 321, 401, 9, 86, 169, 233, 313, 398, 484},
     {0, 521}, 41,
     "Obs: Os Duques  são formados em grupos de duas pedras. Dizemos que saiu determinada duque sempre que sair as "
     "duas  pedras que o formam.",
     {{2}, {16}, {}, {8, 32}, {}}, {{1}, {16}, 16},
     504, {64, 83, 101}, 9, {153, 351}, 372, {}, "QRLabel38", {8, 451}, 654, false},
    {"Terno", "TfrmPrintLotoEstatPT", "TfrmPrintLotoEstatPTerno", "ESTATÍSTICAS DA LOTOFÁCIL POR TERNO",
     "Quantas vezes saiu cada terno", "terno", "Terno", {9, 89, 164, 241, 321, 401, 481, 558, 641}, {0, 521}, 41,
     "Obs: Os ternos são formados em grupos de treis pedras. Dizemos que saiu determinada terno sempre que sair as "
     "treis pedras que o formam.",
     {{1, 2}, {16, 37}, {16}, {3, 27}, {}}, {{1}, {21}, 16},
     472, {64, 83, 101}, 9, {1, 299}, 320, {}, "QRLabel38", {8, 395}, 654, false},
    {"Quadra", "TfrmPrintLotoEstatPQ", "TfrmPrintLotoEstatPQuadra", "ESTATÍSTICAS DA LOTOFÁCIL POR QUADRAS",
     "Quantas vezes saiu cada quadra", "quadra", "Quadra", {9, 89, 164, 241, 321, 401, 481}, {0, 521}, 41,
     "Obs: As quadras são formados em grupos de quatro pedras. Dizemos que saiu determinada quadra sempre que sair as "
     "quatro pedras que o formam.",
     {{2, 2}, {16, 37}, {}, {8, 32}, {}}, {{1}, {16}, 8},
     472, {64, 83, 101}, 9, {1, 283}, 304, {}, "QRLabel38", {8, 395}, 654, false},
    {"Quina", "TfrmPrintLotoEstatPQuina", "TfrmPrintLotoEstatPQuinaind", "ESTATÍSTICAS DA LOTOFÁCIL POR QUINA",
     "Quantas vezes saiu cada quina:", "quina", "Quina", {9, 89, 164, 241, 325}, {0, 521}, 41,
     "Obs: As quinas são formados em grupos de cinco pedras. Dizemos que saiu determinada quina sempre que sair as "
     "cinco pedras que o formam.",
     {{1, 2, 2}, {16, 34, 55}, {18}, {6, 30}, {}}, {},
     472, {64, 80, 96}, 9, {1, 283}, 304, {}, "QRLabel38", {8, 395}, 654, false},
    {"Sena", "TfrmPrintLotoEstatPSena", "TfrmPrintLotoEstatPSenaind", "ESTATÍSTICAS DA LOTOFÁCIL POR SENA",
     "Quantas vezes saiu cada sena:", "sena", "Sena", {9, 90, 164, 241, 325}, {8, 539}, 41,
     "Obs: As Senas são formados em grupos de seis pedras. Dizemos que saiu determinada sena sempre que sair as seis "
     "pedras que o formam.",
     {{2, 2, 2}, {16, 34, 55}, {}, {6, 30}, {}}, {{1}, {39}, 13},
     472, {64, 80, 96}, 9, {1, 283}, 304, {9, 89, 164, 241, 325}, "QRLabel38", {8, 395}, 654, true},
    {"Oitavo", "TfrmPrintLotoEstatPOitavo", "TfrmPrintLotoEstatPOitavoind", "ESTATÍSTICAS DA LOTOFÁCIL POR OITAVO",
     "Quantas vezes saiu cada oitavo:", "oitavo", "Oitavo", {9, 90, 164, 241}, {8, 539}, 41,
     "Obs: Os Oitavos são formados em grupos de oito pedras. Dizemos que saiu determinada oitavo sempre que sair as "
     "oito pedras que o formam.",
     {{2, 2, 2, 2}, {16, 34, 55, 72}, {}, {6, 30}, {}}, {{1}, {23}, 17},
     472, {64, 80, 104}, 49, {1, 283}, 304, {9, 89, 164, 241}, "QRLabel38", {8, 395}, 654, true},
    {"Nono", "TfrmPrintEstatPNono", "TfrmPrintEstatPNonoind", "ESTATÍSTICAS DA LOTOFÁCIL POR NOVE PEDRAS",
     "Quantas vezes saiu cada Nono:", "nono", "Nono", {9, 90, 164}, {16, 539}, 41,
     "Obs: Os nonos são formados em grupos de nove pedras. Dizemos que saiu determinada nono sempre que sair as nove "
     "pedras que o formam.",
     {{2, 2, 2, 2, 1}, {16, 34, 55, 72, 90}, {17}, {6, 28}, {}}, {{2, 2, 2, 1}, {20, 36, 57, 74}, 17},
     472, {64, 80, 104}, 9, {1, 283}, 304, {9, 89, 164}, "QRLabel12", {24, 416}, 681, true},
    {"Doze", "TfrmPrintEstatPDoze", "TfrmPrintEstatPDozeind", "ESTATÍSTICAS DA LOTOFÁCIL POR DOZE PEDRAS",
     "Quantas vezes saiu cada Doze:", "doze", "Doze", {25, 130, 204}, {16, 539}, 54,
     "Obs: Os Doze são formados em grupos de doze pedras. Dizemos que saiu determinada doze sempre que sair as doze "
     "pedras que o formam.",
     {{3, 3, 3, 3}, {20, 39, 58, 78}, {}, {}, {-10, 13, 36}}, {{1}, {34}, 14},
     424, {64, 80, 104}, 9, {17, 235}, 256, {41, 146, 220}, "QRLabel12", {8, 376}, 681, false},
};

// A kind that has no row gets the first one, Duque's, so a new size without its own row would be
// laid out with Duque's words and positions.
const Row &rowOf(const Partitions::Kind &kind)
{
    for (const Row &r : rows)
        if (QString::fromUtf8(kind.kind) == QLatin1String(r.kind))
            return r;
    return rows.first();
}

// Maps class name to layout. Being a function's static, the map exists from the first call on,
// whatever the order in which static objects are set up; the QPointer turns null by itself when a
// layout is destroyed.
QHash<QString, QPointer<PartitionLayout>> &live()
{
    static QHash<QString, QPointer<PartitionLayout>> l;
    return l;
}

// Adds a label without a given size and changes just size, weight and underline of the font it
// comes with. An invalid colour, the default, leaves the label's own colour in place.
ReportLabel *text(ReportBand *band, const QString &name, int left, int top, qreal points, bool bold,
                  const QString &caption, const QColor &colour = QColor(), bool underline = false)
{
    ReportLabel *l = band->addLabel(name, left, top, caption);
    QFont f = l->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    l->setFont(f);
    if (colour.isValid())
        l->setColor(colour);
    return l;
}

// Unlike text(), this gives the label a fixed box, so the long sentence wraps inside it instead of
// running on in one line.
ReportLabel *note(ReportBand *band, const char *name, QPoint at, int width, int height, const char *caption)
{
    ReportLabel *l = band->addLabel(QLatin1String(name), at.x(), at.y(), width, height, QString::fromUtf8(caption));
    l->setFontSize(10);
    l->setWordWrap(true);
    return l;
}

// A value stands this far right of its group name's left.
constexpr int StatisticsValueGap = 24;
constexpr int CrossValueGap = 32;

// A group name wider than the room before its value would print into it ("D13" and
// "26" as "D1326"): the value moves right of the name, else it keeps its design place.
void keepApart(ReportLabel *name, ReportLabel *value, int designGap, const QString &shownName)
{
    if (!name || !value)
        return;
    // Text has to be measured in the units the labels are placed in, not in screen pixels. This
    // one-pixel image carries the layout's resolution, converted from dots per inch to dots per
    // metre (an inch is 0.0254 m), and serves the font metrics as their paint device.
    static const QImage paper = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(LayoutUnits::PerInch / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    const QFontMetricsF fm(name->font(), &paper);
    const int blank = qCeil(fm.horizontalAdvance(QLatin1Char(' ')));
    const int needed = qCeil(fm.horizontalAdvance(shownName)) + blank;
    // Takes the larger of design gap and name width plus one blank. If a name is 27 wide and the
    // blank 4, it needs 31: a statistics value moves from 24 to 31, while a cross value stays at
    // 32. Counting from the name's left, not from the value's present place, keeps repeated prints
    // from pushing the value further and brings it back after a shorter name.
    value->setLeft(name->left() + qMax(designGap, needed));
}

// The first count label is spelt with a capital S and the others are not. Building and printing
// both get the name from here, so the lookup by name matches.
QString countName(int i)
{
    return i == 1 ? QStringLiteral("NS1") : QStringLiteral("Ns%1").arg(i);
}

// Sets up one A4 portrait page with 10 mm margins. The title given here is just the first one:
// each print replaces it with the window's title before the preview.
Report *newReport(QObject *parent, const QString &title)
{
    auto *rep = new Report(parent);
    rep->setObjectName(QStringLiteral("QuickRep1"));
    rep->setPageSize(QPageSize(QPageSize::A4));
    rep->setOrientation(QPageLayout::Portrait);
    rep->setMarginsMm(QMarginsF(10, 10, 10, 10));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(10);
    rep->setFont(arial);
    rep->setReportTitle(title);
    ReportOptions o;
    o.firstPageHeader = true;
    o.lastPageFooter = true;
    o.printIfEmpty = true;
    rep->setOptions(o);
    return rep;
}

} // namespace

PartitionLayout::PartitionLayout(const Partitions::Kind &kind, bool cross, const char *className)
    : QWidget(nullptr)
    , m_kind(kind)
    , m_cross(cross)
{
    // The object name is also the key in live(), and the destructor removes the entry by it, so it
    // must stay unchanged for the layout's lifetime.
    setObjectName(QLatin1String(className));
    // The preview window takes the report's title: words of ours, never the class name.
    const Row &r = rowOf(kind);
    const QString title = cross ? QStringLiteral("Número de vezes que saiu cada ") + QString::fromUtf8(r.word)
                                : QString::fromUtf8(r.title);
    setWindowTitle(title);
    // The report has to exist before either builder runs, since both add their bands to it.
    QuickRep1 = newReport(this, title);
    if (cross)
        buildCross();
    else
        buildStatistics();
    hide();
    live().insert(QLatin1String(className), this);
}

PartitionLayout::~PartitionLayout()
{
    live().remove(objectName());
}

ReportLabel *PartitionLayout::label(const QString &name) const
{
    return QuickRep1->element<ReportLabel>(name);
}

// A name without a label is passed over silently. A misspelt name therefore raises no error; the
// label meant keeps its old caption, at first the placeholder from the build.
void PartitionLayout::setCaption(const QString &labelName, const QString &text) const
{
    if (ReportLabel *l = label(labelName))
        l->setCaption(text);
}

// Print handler of the nx and nm labels: they show the caption that Np of the same number holds at
// print time, so the group names are written once for three blocks. If there is no such Np, the
// text stays as it came.
void PartitionLayout::nxPrint(int i, QString &text) const
{
    if (ReportLabel *np = label(QStringLiteral("Np%1").arg(i)))
        text = np->caption();
}

// The tag is the 0-based slot in the partition, the index into the legend texts. The label tagged
// 4 is built as "5" but prints whatever number the loaded partition holds in its fifth place. A
// tag outside 0 to 24 leaves the text unchanged.
void PartitionLayout::legendPrint(const ReportElement &label, QString &text) const
{
    if (label.tag() >= 0 && label.tag() < 25)
        text = m_legend[label.tag()];
}

void PartitionLayout::buildStatistics()
{
    const Row &r = rowOf(m_kind);
    const int n = m_kind.groupCount();
    const QString w = QString::fromUtf8(r.w);
    ReportBand *band = QuickRep1->addBand(BandType::Detail, QStringLiteral("DetailBand1"), 587);
    text(band, QStringLiteral("QRLabel1"), 1, 0, 14, true, QString::fromUtf8(r.title), Navy);
    text(band, QStringLiteral("QRLabel5"), 1, 24, 10, true, QStringLiteral("QRLabel5"));
    text(band, QStringLiteral("QRLabel2"), 1, 56, 12, true, QString::fromUtf8(r.counts), Navy, true);
    const QString wordOf4 = m_kind.k == 2 ? QStringLiteral("Duque") : w;
    text(band, QStringLiteral("QRLabel4"), 1, 130, 12, true,
         QStringLiteral("Quantas vezes saiu cada ") + wordOf4 +
             QStringLiteral(": (Ordenado pelo que mais saiu para o que menos saiu)"),
         Navy, true);
    text(band, QStringLiteral("QRLabel3"), 1, 216, 12, true,
         QStringLiteral("A quantos concursos não sai cada ") + w + QLatin1Char(':'), Navy, true);
    text(band, QStringLiteral("QRLabel6"), 1, 304, 12, true,
         QStringLiteral("Qual o último concurso que saiu cada ") + w + QLatin1Char(':'), Navy, true);

    // Four blocks of name and value; Duque in two rows a block, the others in one.
    struct Block {
        const char *name, *value;
        int top, secondTop;
        QList<int> ternoLefts;
    };
    // The blocks show, in this order, the groups by name with their count, the groups by count,
    // then list columns 2 and 3 by name. The third block starts higher for Duque, at 240 instead
    // of 256, because a second row follows at 264.
    const Block blocks[] = {{"Np", "NS", 80, 102, {505, 577}},
                            {"nn", "na", 162, 186, {503, 569}},
                            {"nx", "nb", m_kind.k == 2 ? 240 : 256, 264, {505, 569}},
                            {"nm", "nj", 341, 365, {504, 569}}};
    for (const Block &b : blocks)
        for (int i = 1; i <= n; ++i) {
            int left = 1 + 72 * (i - 1), top = b.top;
            // Columns are 72 apart. Duque's group 6 stands at 361 and group 7 returns to 1 in the
            // second row. Terno keeps the step up to group 7 at 433, then takes groups 8 and 9
            // from ternoLefts, at 503 and 569 in the second block, for example. That list has two
            // entries, enough for Terno's nine groups.
            if (m_kind.k == 2 && i > 6) {
                left = 1 + 72 * (i - 7);
                top = b.secondTop;
            } else if (m_kind.k == 3 && i >= 8) {
                left = b.ternoLefts[i - 8];
            }
            const QString name = QLatin1String(b.name) + QString::number(i);
            ReportLabel *nameLabel = text(band, name, left, top, 10, true, name);
            const QString value = QLatin1String(b.value) == QLatin1String("NS") ? countName(i)
                                                                                  : QLatin1String(b.value) + QString::number(i);
            text(band, value, left + StatisticsValueGap, top, 10, false, value);
            // Picks the nx and nm labels, whose rows follow the same order as Np. The nn labels
            // are left out because their block is ordered by count and gets its own names when
            // printing.
            if (b.name[0] == 'n' && (b.name[1] == 'x' || b.name[1] == 'm'))
                nameLabel->setPrintHandler([this, i](ReportElement &, QString &t) { nxPrint(i, t); });
        }

    text(band, QStringLiteral("QRLabel37"), 1, 411, 12, true, QStringLiteral("Legenda:"), Navy, true);
    buildLegend(band, 432, 472, r.headingLefts);
    note(band, "QRLabel38", r.notePos, 654, r.noteHeight, r.note);
}

void PartitionLayout::buildCross()
{
    const Row &r = rowOf(m_kind);
    const QString title = QStringLiteral("Número de vezes que saiu cada ") + QString::fromUtf8(r.word) + QLatin1Char(':');
    QuickRep1->addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 27);
    ReportBand *band = QuickRep1->addBand(BandType::Detail, QStringLiteral("DetailBand1"), r.crossBand);
    text(band, QStringLiteral("QRLabel1"), 9, 8, 16, true, title);
    text(band, QStringLiteral("QRLabel5"), 9, 40, 10, true, QStringLiteral("QRLabel5"));
    text(band, QStringLiteral("QRLabel3"), 9, r.sentenceTops[0], 10, false, QStringLiteral("QRLabel3"));
    text(band, QStringLiteral("QRLabel4"), 9, r.sentenceTops[1], 10, false, QStringLiteral("QRLabel4"));
    text(band, QStringLiteral("QRLabel6"), r.sentence6Left, r.sentenceTops[2], 10, false, QStringLiteral("QRLabel6"));
    text(band, QStringLiteral("QRLabel2"), 9, 120, 12, true, title);
    // The rows are 16 apart from 152 down: row 1 at 152, row 2 at 168, row 13 at 344. Name and
    // value share a top, and printCross fills them by the same numbers.
    for (int i = 1; i <= listRows(); ++i) {
        const int top = 152 + 16 * (i - 1);
        text(band, QStringLiteral("Np%1").arg(i), 9, top, 10, true, QStringLiteral("Np%1").arg(i));
        text(band, countName(i), 9 + CrossValueGap, top, 10, false, countName(i));
    }
    text(band, QStringLiteral("QRLabel37"), r.crossLegendTitle.x(), r.crossLegendTitle.y(), 12, true,
         QStringLiteral("Legenda:"), Navy, true);
    QList<int> lefts = r.crossHeadingLefts.isEmpty() ? r.headingLefts : r.crossHeadingLefts;
    // Duque has no cross lefts of its own, so it uses the statistics ones moved right by 152: the
    // first heading goes from 9 to 161, just as the legend title goes from 1 to 153. The shift
    // works on a copy and leaves the table as it is.
    if (m_kind.k == 2)
        for (int &l : lefts)
            l += 152;
    buildLegend(band, r.crossHeadingTop, r.crossHeadingTop + 40, lefts);
    note(band, r.crossNoteName, r.crossNotePos, r.crossNoteWidth, 41, r.note);
}

// Writes a heading per group and below it one label per member slot. Both pages use it;
// secondRowTop matters for Duque alone, and both callers pass a value 40 below the first row.
void PartitionLayout::buildLegend(ReportBand *band, int headingTop, int secondRowTop, const QList<int> &lefts)
{
    const Row &r = rowOf(m_kind);
    const bool tight = m_cross && r.crossTightRows;
    for (int g = 1; g <= m_kind.groupCount(); ++g) {
        // Duque's headings stand in two rows: 1 … 6, then 7 … 13.
        const int top = m_kind.k == 2 && g > 6 ? secondRowTop : headingTop;
        const int left = lefts.value(g - 1);
        const QString heading = m_kind.k == 2 && g == 2 ? QStringLiteral("Duque2")
                                                        : QString::fromUtf8(r.word) + QLatin1Char('-') + QString::number(g);
        text(band, QStringLiteral("QRLabelG%1").arg(g), left, top, 10, true, heading);

        const QList<int> members = m_kind.slotsOf(g);
        // Groups after the full ones hold what is left of the 25 numbers. With nine per group,
        // groups 1 and 2 are full and group 3 has the remaining seven; with five per group there
        // is no remainder, which is why Quina's entry is empty.
        const bool remainder = g > m_kind.fullGroups;
        QList<int> perRow = remainder ? r.remainder.perRow : r.shape.perRow;
        QList<int> rowTops = remainder ? r.remainder.rowTops : r.shape.rowTops;
        if (tight) {
            // On the cross page of these sizes the table's row tops give way to closer fixed ones,
            // while the counts per row still come from the table. Sena's three rows use 18, 34 and
            // 51 and leave the rest unread. A single leftover number goes to 18, where Sena's
            // statistics page has it at 39.
            rowTops = remainder && m_kind.k == 9 ? QList<int>{18, 38, 57, 75} : QList<int>{18, 34, 51, 69, 87};
            if (remainder && members.size() == 1)
                rowTops = {18};
        }
        int entry = 0;
        // entry runs on across the rows, and both loops stop once the members are used up. Nono's
        // remainder of seven fills rows of 2, 2, 2 and 1, and its last number is placed with the
        // offset for a one-number row.
        for (int row = 0; row < perRow.size() && entry < members.size(); ++row) {
            const int count = perRow[row];
            for (int c = 0; c < count && entry < members.size(); ++c, ++entry) {
                int dx;
                if (remainder && members.size() == 1)
                    dx = r.remainder.singleLeft;
                else if (count == 1)
                    dx = r.shape.one.value(0);
                else if (count == 2)
                    dx = r.shape.two.value(c);
                else
                    dx = r.shape.three.value(c);
                const int slot = members[entry];
                ReportLabel *number = text(band, QStringLiteral("QRLegenda%1").arg(slot + 1), left + dx,
                                           top + rowTops.value(row), 10, false, QString::number(slot + 1));
                // The slot goes into the tag because the caption set here is just a placeholder;
                // legendPrint needs the tag to find the partition's real number.
                number->setTag(slot);
                number->setPrintHandler([this](ReportElement &e, QString &t) { legendPrint(e, t); });
            }
        }
    }
}

// ---------------------------------------------------------------------------------

namespace PartitionLayouts {

// Returns null when the layout has not been created or is already destroyed. Both print functions
// then return without printing.
PartitionLayout *layout(const Partitions::Kind &kind, bool cross)
{
    const Row &r = rowOf(kind);
    return live().value(QLatin1String(cross ? r.crossClass : r.statsClass)).data();
}

void printStatistics(PartitionStatistics *window)
{
    PartitionLayout *l = layout(window->kind(), false);
    SortedListView *list = window->list();
    const int n = window->kind().groupCount();
    if (!l)
        return;
    // Nothing counted yet: the page would print placeholders.
    if (list->rowCount() < n) {
        Dialogs::showMessage(QStringLiteral("Exiba as estatísticas antes de imprimir."));
        return;
    }
    const QString from = window->ComboBox1->currentText(), to = window->ComboBox2->currentText();
    l->setCaption(QStringLiteral("QRLabel5"), (window->kind().k == 2 ? QStringLiteral("Estatisticas atualizadas do Concurso ")
                                                                      : QStringLiteral("Concurso atualizado de ")) +
                                                  from + QStringLiteral(" até ") + to);
    // Captions are copied, so the by-name blocks have to be filled completely before the list is
    // sorted again. Row i - 1 supplies the name and all three values of group i, which keeps Np,
    // nb and nj on the same group.
    list->sortBy(0);
    for (int i = 1; i <= n; ++i) {
        l->setCaption(QStringLiteral("Np%1").arg(i), list->text(i - 1, 0));
        l->setCaption(countName(i), list->text(i - 1, 1));
        l->setCaption(QStringLiteral("nb%1").arg(i), list->text(i - 1, 2));
        l->setCaption(QStringLiteral("nj%1").arg(i), list->text(i - 1, 3));
    }
    list->sortBy(1);
    for (int i = 1; i <= n; ++i) {
        // Reads the list sorted by count from the bottom up: with 13 groups, position 1 takes row
        // 12 and position 13 takes row 0. The window's list keeps this sorting after the print.
        l->setCaption(QStringLiteral("nn%1").arg(i), list->text(n - i, 0));
        l->setCaption(QStringLiteral("na%1").arg(i), list->text(n - i, 1));
    }
    for (int i = 1; i <= n; ++i) {
        // The nx and nm labels still hold their placeholders here, since they take the name from
        // Np when printed. Their width must therefore be measured with Np's caption; nn has its
        // own caption and is measured with that.
        const QString byName = l->label(QStringLiteral("Np%1").arg(i))->caption();
        keepApart(l->label(QStringLiteral("Np%1").arg(i)), l->label(countName(i)), StatisticsValueGap, byName);
        keepApart(l->label(QStringLiteral("nx%1").arg(i)), l->label(QStringLiteral("nb%1").arg(i)), StatisticsValueGap, byName);
        keepApart(l->label(QStringLiteral("nm%1").arg(i)), l->label(QStringLiteral("nj%1").arg(i)), StatisticsValueGap, byName);
        keepApart(l->label(QStringLiteral("nn%1").arg(i)), l->label(QStringLiteral("na%1").arg(i)), StatisticsValueGap,
                  l->label(QStringLiteral("nn%1").arg(i))->caption());
    }
    // Fills the legend in slot order, the order the legend labels' tags refer to, so edit j
    // supplies the number shown at slot j.
    for (int j = 0; j < 25; ++j)
        l->legend()[j] = window->geralList()[j]->text();
    l->QuickRep1->setReportTitle(window->windowTitle());
    l->QuickRep1->preview();
}

void printCross(PartitionCross *window)
{
    // Layouts are shared by all prints of the size and keep their captions, so each print has to
    // write every changing text again, blanks included.
    PartitionLayout *l = layout(window->kind(), true);
    if (!l)
        return;
    l->setCaption(QStringLiteral("QRLabel5"), QStringLiteral("Concurso atualizado de ") + window->Edit1->text() +
                                                  QStringLiteral(" até ") + window->Edit2->text());
    l->setCaption(QStringLiteral("QRLabel3"), window->Label1->text());
    l->setCaption(QStringLiteral("QRLabel4"), window->Label2->text());
    l->setCaption(QStringLiteral("QRLabel6"), window->Label3->text());
    // The rows as the list stands; after "LIMPAR" the missing ones print blank.
    SortedListView *list = window->ListView1;
    for (int i = 1; i <= l->listRows(); ++i) {
        const bool has = i <= list->rowCount();
        l->setCaption(QStringLiteral("Np%1").arg(i), has ? list->text(i - 1, 0) : QString());
        l->setCaption(countName(i), has ? list->text(i - 1, 1) : QString());
        // Runs for blank rows too: an empty name needs just the width of a blank, so a value that
        // an earlier, wider name had moved returns to its design place.
        keepApart(l->label(QStringLiteral("Np%1").arg(i)), l->label(countName(i)), CrossValueGap,
                  l->label(QStringLiteral("Np%1").arg(i))->caption());
    }
    // The legend always gets 25 entries. A slot without a number box becomes an empty text, which
    // also clears what the previous print left there.
    for (int j = 0; j < 25; ++j)
        l->legend()[j] = j < window->NumberBoxes.size() && window->NumberBoxes[j] ? window->NumberBoxes[j]->text()
                                                                                 : QString();
    l->QuickRep1->setReportTitle(window->windowTitle());
    l->QuickRep1->preview();
}

} // namespace PartitionLayouts

// ---------------------------------------------------------------------------------

#define LAYOUT_CLASS(Name, Kind, Cross)                                                                                \
    Name::Name()                                                                                                       \
        : PartitionLayout(*Partitions::byKind(QStringLiteral(Kind)), Cross, #Name)                                     \
    {                                                                                                                  \
    }
// The class name becomes both object name and lookup key, so it has to equal the name in the
// table's row. The kind text must be one that byKind finds, because its result is dereferenced at
// once; the flag selects the cross page and has to fit the table's column.
LAYOUT_CLASS(TfrmPrintLotoEstatPD, "Duque", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPT, "Terno", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPQ, "Quadra", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPQuina, "Quina", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPSena, "Sena", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPOitavo, "Oitavo", false)
LAYOUT_CLASS(TfrmPrintEstatPNono, "Nono", false)
LAYOUT_CLASS(TfrmPrintEstatPDoze, "Doze", false)
LAYOUT_CLASS(TfrmPrintLotoEstatPDuque, "Duque", true)
LAYOUT_CLASS(TfrmPrintLotoEstatPTerno, "Terno", true)
LAYOUT_CLASS(TfrmPrintLotoEstatPQuadra, "Quadra", true)
LAYOUT_CLASS(TfrmPrintLotoEstatPQuinaind, "Quina", true)
LAYOUT_CLASS(TfrmPrintLotoEstatPSenaind, "Sena", true)
LAYOUT_CLASS(TfrmPrintLotoEstatPOitavoind, "Oitavo", true)
LAYOUT_CLASS(TfrmPrintEstatPNonoind, "Nono", true)
LAYOUT_CLASS(TfrmPrintEstatPDozeind, "Doze", true)
#undef LAYOUT_CLASS

namespace {

// Created hidden at start-up and kept until the program ends; the nine-number cross
// layout comes after the games-count dialog.
#define REGISTER_LAYOUT(Name, Step) const Startup::Registrar register##Name(Step, #Name, [] { return new Name(); });
// Each layout needs a line here as well as its LAYOUT_CLASS line. Without it the class exists but
// no object is created, so layout() gives null and the print command has no effect.
REGISTER_LAYOUT(TfrmPrintLotoEstatPD, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPDuque, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPT, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPTerno, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPQ, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPQuadra, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPQuina, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPQuinaind, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPSena, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPSenaind, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPOitavo, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintLotoEstatPOitavoind, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintEstatPNono, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintEstatPDoze, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintEstatPDozeind, Startup::ReportLayouts)
REGISTER_LAYOUT(TfrmPrintEstatPNonoind, Startup::TfrmPrintEstatPNonoind)
#undef REGISTER_LAYOUT

} // namespace
