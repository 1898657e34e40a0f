/*
 * Builds the report layouts as hidden windows whose labels are placed by computed positions and
 * addressed by name. The base constructor makes the empty QuickRep1, then each subclass adds its
 * bands and labels through buildPairing or buildBlocks and publishes itself in its global pointer.
 * statisticsLayout maps a class name to that pointer, and setCaption then fills the labels. Label
 * names are therefore a contract with the printing code: renaming one here breaks the link without
 * any error.
 */
#include "StatisticsLayouts.h"
#include "StartupRegistry.h"

// Initialised with constants, so these are null before any static object, such as the registrars
// below, is constructed.
TPrintLotofacilEstatPP *PrintLotofacilEstatPP = nullptr;
TfrmPrintMegaEstatPP *frmPrintMegaEstatPP = nullptr;
TPrintLotofacilEstatisticas *PrintLotofacilEstatisticas = nullptr;
TfrmPrintMegaEstatv2 *frmPrintMegaEstatv2 = nullptr;

namespace {

// Created hidden at start-up, kept until the program ends.
const Startup::Registrar registerLotofacilPP(Startup::ReportLayouts, "TPrintLotofacilEstatPP",
                                             [] { return new TPrintLotofacilEstatPP(); });
const Startup::Registrar registerLotofacil(Startup::ReportLayouts, "TPrintLotofacilEstatisticas",
                                           [] { return new TPrintLotofacilEstatisticas(); });
const Startup::Registrar registerMegaV2(Startup::MegaSenaLayouts, "TfrmPrintMegaEstatv2",
                                        [] { return new TfrmPrintMegaEstatv2(); });
const Startup::Registrar registerMegaPP(Startup::MegaSenaLayouts, "TfrmPrintMegaEstatPP",
                                        [] { return new TfrmPrintMegaEstatPP(); });

ReportLabel *addLabel(ReportBand *band, const QString &name, int left, int top, qreal points, bool bold,
                      const QString &caption = {})
{
    ReportLabel *l = band->addLabel(name, left, top, caption);
    l->setFontSize(points);
    l->setBold(bold);
    l->setAutoSize(true);
    return l;
}

// The header labels and partner rows of a pairing printout; rows run down columns of
// perColumn rows, columns at the lefts given.
void buildPairing(Report *rep, int rows, int perColumn, const QList<int> &lefts)
{
    // A page header of height 0 takes no room; the labels all go into the detail band.
    ReportBand *head = rep->addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 0);
    Q_UNUSED(head);
    // Top of the lowest row: with 24 rows per column it is 152 + 16 * 23 = 520, and the band
    // becomes 544 high.
    const int lastTop = 152 + 16 * (perColumn - 1);
    ReportBand *band = rep->addBand(BandType::Detail, QStringLiteral("DetailBand1"), lastTop + 24);
    addLabel(band, QStringLiteral("QRLabel1"), 9, 8, 16, true);
    addLabel(band, QStringLiteral("QRLabel5"), 9, 40, 10, true);
    addLabel(band, QStringLiteral("QRLabel3"), 9, 64, 10, false);
    addLabel(band, QStringLiteral("QRLabel4"), 9, 80, 10, false);
    addLabel(band, QStringLiteral("QRLabel6"), 9, 96, 10, false);
    addLabel(band, QStringLiteral("QRLabel2"), 9, 120, 12, true);
    for (int i = 1; i <= rows; ++i) {
        // With 20 rows per column, i = 21 starts column 1 at top 152, and i = 59 lands in column 2
        // at top 152 + 16 * 18 = 440.
        const int column = (i - 1) / perColumn;
        const int top = 152 + 16 * ((i - 1) % perColumn);
        // value() gives 0 for a column beyond the list, which would put those rows at the left
        // edge, so lefts needs one entry for every column that rows fills.
        const int left = lefts.value(column);
        addLabel(band, QStringLiteral("Np%1").arg(i), left, top, 10, true);
        // The names mix NS1 with Ns2, Ns3 and so on, while the pairing window asks for NS2. This
        // works because the label lookup ignores letter case.
        addLabel(band, i == 1 ? QStringLiteral("NS1") : QStringLiteral("Ns%1").arg(i), left + 32, top, 10, false);
    }
}

// One group of label pairs. number and value are name prefixes to which the entry's number is
// added, so "nn" and "na" give nn1 and na1. top is the group's first row, and valueOffset is how
// far the value label stands to the right of its number.
struct Block {
    const char *number;
    const char *value;
    int top;
    int valueOffset;
};

void buildBlocks(ReportBand *band, int entries, int left0, int step, const QList<Block> &blocks)
{
    for (const Block &b : blocks)
        for (int e = 1; e <= entries; ++e) {
            // Ten entries to a row. With left0 1, step 72 and top 56, entry 25 falls in row 2,
            // column 4: left 1 + 72 * 4 = 289, top 56 + 32 = 88.
            const int row = (e - 1) / 10, column = (e - 1) % 10;
            const int left = left0 + step * column, top = b.top + 16 * row;
            addLabel(band, QLatin1String(b.number) + QString::number(e), left, top, 10, false);
            const QString value = QLatin1String(b.value) == QLatin1String("NS") && e > 1
                                      ? QStringLiteral("Ns%1").arg(e)
                                      : QLatin1String(b.value) + QString::number(e);
            addLabel(band, value, left + b.valueOffset, top, 10, false);
        }
}

// The parent owns the report and deletes it along with itself.
Report *newReport(QObject *parent)
{
    auto *rep = new Report(parent);
    rep->setObjectName(QStringLiteral("QuickRep1"));
    rep->setPageSize(QPageSize(QPageSize::A4));
    rep->setOrientation(QPageLayout::Portrait);
    rep->setMarginsMm(QMarginsF(10, 10, 10, 10));
    ReportOptions o;
    o.firstPageHeader = true;
    o.lastPageFooter = true;
    o.printIfEmpty = true;
    rep->setOptions(o);
    return rep;
}

} // namespace

// Runs before the subclass constructor body, so QuickRep1 is ready when the bands are added. The
// explicit hide() keeps the window hidden even if a parent is shown later.
StatisticsLayoutWindow::StatisticsLayoutWindow(const QString &className, const QString &caption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(className);
    setWindowTitle(caption);
    QuickRep1 = newReport(this);
    QuickRep1->setReportTitle(caption);
    hide();
}

ReportLabel *StatisticsLayoutWindow::label(const QString &name) const
{
    return QuickRep1->element<ReportLabel>(name);
}

void StatisticsLayoutWindow::setCaption(const QString &labelName, const QString &text) const
{
    // A name the layout lacks is skipped silently, so a misspelt name shows up only as a label
    // that keeps its old caption.
    if (ReportLabel *l = label(labelName))
        l->setCaption(text);
}

// ---------------------------------------------------------------------------------

TPrintLotofacilEstatPP::TPrintLotofacilEstatPP(QWidget *parent)
    : StatisticsLayoutWindow(QStringLiteral("PrintLotofacilEstatPP"), QStringLiteral("PrintLotofacilEstatPP"), parent)
{
    // 24 partner rows in a single column: the pairing window leaves out the chosen number.
    buildPairing(QuickRep1, 24, 24, {9});
    PrintLotofacilEstatPP = this;
}

TPrintLotofacilEstatPP::~TPrintLotofacilEstatPP()
{
    // Cleared only if the global still points here. If a newer instance has taken it over,
    // destroying the older one must not hide the newer from statisticsLayout. The other layouts
    // follow the same rule.
    if (PrintLotofacilEstatPP == this)
        PrintLotofacilEstatPP = nullptr;
}

TfrmPrintMegaEstatPP::TfrmPrintMegaEstatPP(QWidget *parent)
    : StatisticsLayoutWindow(QStringLiteral("frmPrintMegaEstatPP"), QStringLiteral("frmPrintMegaEstatPP"), parent)
{
    // 59 rows in columns of 20 need three lefts; the last column holds 19.
    buildPairing(QuickRep1, 59, 20, {9, 249, 489});
    frmPrintMegaEstatPP = this;
}

TfrmPrintMegaEstatPP::~TfrmPrintMegaEstatPP()
{
    if (frmPrintMegaEstatPP == this)
        frmPrintMegaEstatPP = nullptr;
}

TPrintLotofacilEstatisticas::TPrintLotofacilEstatisticas(QWidget *parent)
    : StatisticsLayoutWindow(QStringLiteral("PrintLotofacilEstatisticas"),
                             QStringLiteral("ÍMPRESSÃO DAS ESTATISTICAS DA LOTOFÁCIL"), parent)
{
    ReportBand *band = QuickRep1->addBand(BandType::Detail, QStringLiteral("DetailBand1"),
                                          int(LayoutUnits::fromMm(119.3)));
    addLabel(band, QStringLiteral("QRLabel1"), 1, 0, 14, true, QStringLiteral("ESTATÍSTICAS DA LOTOFÁCIL"));
    addLabel(band, QStringLiteral("QRLabel5"), 313, 8, 10, false);
    addLabel(band, QStringLiteral("QRLabel2"), 1, 32, 12, true,
             QStringLiteral("Quantas vezes saiu cada pedra: (ordenado pelas pedras)"));
    addLabel(band, QStringLiteral("QRLabel4"), 1, 146, 12, true,
             QStringLiteral("Quantas vezes saiu cada pedra: (ordenado pelo valor)"));
    addLabel(band, QStringLiteral("QRLabel3"), 1, 240, 12, true, QStringLiteral("A quantos concursos não sai cada pedra:"));
    addLabel(band, QStringLiteral("QRLabel6"), 1, 331, 12, true,
             QStringLiteral("Qual o último concurso que saiu cada pedra:"));
    // 25 entries make three rows of 16, so the block at 170 ends at 218, clear of the heading at
    // 240. Moving a block or a heading means checking this sum again.
    buildBlocks(band, 25, 1, 72, {{"Np", "NS", 56, 24}, {"nn", "na", 170, 24}, {"nx", "nb", 264, 24}, {"nm", "nj", 360, 24}});
    PrintLotofacilEstatisticas = this;
}

TPrintLotofacilEstatisticas::~TPrintLotofacilEstatisticas()
{
    if (PrintLotofacilEstatisticas == this)
        PrintLotofacilEstatisticas = nullptr;
}

TfrmPrintMegaEstatv2::TfrmPrintMegaEstatv2(QWidget *parent)
    : StatisticsLayoutWindow(QStringLiteral("frmPrintMegaEstatv2"),
                             QStringLiteral("Imprimir Resultados Estatisticos  2º Opção"), parent)
{
    QuickRep1->addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), int(LayoutUnits::fromMm(12.7)));
    ReportBand *band = QuickRep1->addBand(BandType::Detail, QStringLiteral("DetailBand1"),
                                          int(LayoutUnits::fromMm(182.8)));
    addLabel(band, QStringLiteral("QRLabel1"), 9, 8, 14, true, QStringLiteral("ESTATÍSTICA DA MEGA SENA"));
    addLabel(band, QStringLiteral("QRLabel5"), 313, 8, 10, false);
    addLabel(band, QStringLiteral("QRLabel2"), 9, 40, 12, true,
             QStringLiteral("Número de vezes que saiu cada pedra: (ordenado pelas pedras)"));
    // The headings QRLabel6 to QRLabel9 stand over the first four value columns: those start at 9
    // + 32 = 41 and repeat every 64, one unit right of these lefts, with their first row at top
    // 80.
    const int vezesLefts[] = {40, 104, 168, 232};
    for (int i = 0; i < 4; ++i)
        addLabel(band, QStringLiteral("QRLabel%1").arg(6 + i), vezesLefts[i], 64, 10, false, QStringLiteral("Vezes"));
    addLabel(band, QStringLiteral("QRLabel4"), 9, 200, 12, true,
             QStringLiteral("Quantas vezes saiu cada pedra: (Ordenado pela pedra que mais saiu para a que menos saiu)"));
    addLabel(band, QStringLiteral("QRLabel3"), 9, 360, 12, true, QStringLiteral("A quantos concursos não sai cada pedra:"));
    addLabel(band, QStringLiteral("QRLabel10"), 17, 515, 12, true,
             QStringLiteral("Qual o último concurso que saiu cada pedra:"));
    // 60 entries make six rows of 16, 96 in all: the first block runs from 80 to 176 and the next
    // heading stands at 200.
    buildBlocks(band, 60, 9, 64, {{"Np", "NS", 80, 32}, {"nn", "na", 240, 32}, {"nx", "nb", 400, 32}, {"nm", "nj", 560, 24}});
    frmPrintMegaEstatv2 = this;
}

TfrmPrintMegaEstatv2::~TfrmPrintMegaEstatv2()
{
    if (frmPrintMegaEstatv2 == this)
        frmPrintMegaEstatv2 = nullptr;
}

// The key is the class name with its leading T, not the window's object name, which lacks it.
// Callers must expect nullptr, both for an unknown name and for a layout that has been destroyed.
StatisticsLayoutWindow *statisticsLayout(const QString &className)
{
    if (className == QLatin1String("TPrintLotofacilEstatPP"))
        return PrintLotofacilEstatPP;
    if (className == QLatin1String("TfrmPrintMegaEstatPP"))
        return frmPrintMegaEstatPP;
    if (className == QLatin1String("TPrintLotofacilEstatisticas"))
        return PrintLotofacilEstatisticas;
    if (className == QLatin1String("TfrmPrintMegaEstatv2"))
        return frmPrintMegaEstatv2;
    return nullptr;
}
