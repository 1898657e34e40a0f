/*
 * Lays out and prints the lists of all results for Quina, Mega-Sena and the second draw of Dupla
 * Sena. One report class builds the same bands for each game from a ResultListGame description
 * that gives the title, the contest field and the number fields. The layout is fixed at
 * construction, but the rows are fetched from the game's viewer just before each print. Two games
 * wrap the report in a window, while Dupla Sena's object is the report itself. Each object enters
 * itself in a global pointer when built and clears it when destroyed.
 */
#include "ResultListLayouts.h"
#include "DialogService.h"
#include "ResultViewers.h"
#include "StartupRegistry.h"

// Null until the object is built and again after it is destroyed, so users must check before use.
TfrmPrint6Pedras *frmPrint6Pedras = nullptr;
TfrmPrint6Pedras_msena *frmPrint6Pedras_msena = nullptr;
Tfrmprint6pedras2sorteio_dplsena *frmprint6pedras2sorteio_dplsena = nullptr;

namespace ResultListGames {

const ResultListGame &quina()
{
    // A local static is built on the first call, whatever the order in which other files' statics
    // are initialised, and the returned reference stays valid until the program ends.
    static const ResultListGame g{QStringLiteral("frmResultadosGanhadoresquina"), QStringLiteral("Quina"),
                                  QStringLiteral("Relatório de Todos os Resultados da QUINA"), QStringLiteral("RESULTADO"),
                                  {"Bola1", "Bola2", "Bola3", "Bola4", "Bola5"}};
    return g;
}

const ResultListGame &megaSena()
{
    static const ResultListGame g{QStringLiteral("frmResultadosGanhadoresmegasena"), QStringLiteral("Mega-Sena"),
                                  QStringLiteral("Relatório de Todos os Resultados da MegaSena"), QStringLiteral("CONCURSO"),
                                  {"Bola1", "Bola2", "Bola3", "Bola4", "Bola5", "Bola6"}};
    return g;
}

const ResultListGame &duplaSenaSecondDraw()
{
    // The fields are those of the second draw, yet the headings still read B-1 to B-6, because
    // they count positions and do not use field names.
    static const ResultListGame g{QStringLiteral("frmResultadosGanhadoresduplasena"), QStringLiteral("Dupla Sena"),
                                  QStringLiteral("Relatório de Todos os Resultados da Dupla Sena Segundo Sorteio"),
                                  QStringLiteral("CONCURSO"),
                                  {"BOLA21", "BOLA22", "BOLA23", "BOLA24", "BOLA25", "BOLA26"}};
    return g;
}

} // namespace ResultListGames

namespace {

// Created hidden at start-up, kept until the program ends.
const Startup::Registrar registerQuina(Startup::TfrmPrint6Pedras, "TfrmPrint6Pedras",
                                       [] { return new TfrmPrint6Pedras(); });
const Startup::Registrar registerMegaSena(Startup::TfrmPrint6Pedras_msena, "TfrmPrint6Pedras_msena",
                                          [] { return new TfrmPrint6Pedras_msena(); });
// This factory returns a report, not a widget, and is registered under RowPickDialogs instead of a
// key of its own name.
const Startup::Registrar registerDuplaSena(Startup::RowPickDialogs, "Tfrmprint6pedras2sorteio_dplsena",
                                           [] { return new Tfrmprint6pedras2sorteio_dplsena(); });

const QString WindowCaption = QStringLiteral("IMPRESSÃO RESULTADOS GERAIS 6 PEDRAS");
// Number i, counted from 0, starts at 152 + 24 * i, so the sixth is at 272. Its field is 20 wide,
// which leaves a gap of 4.
constexpr int NumberLeft = 152;
constexpr int NumberStep = 24;
constexpr int LineHeight = 17;
}

ResultListReport::ResultListReport(const ResultListGame &game, QObject *parent) : Report(parent), m_game(game)
{
    // A default name; a derived class can replace it, since its constructor body runs after this
    // one.
    setObjectName(QStringLiteral("QuickRep1"));
    setPageSize(QPageSize(QPageSize::A4));
    setOrientation(QPageLayout::Portrait);
    setMarginsMm(QMarginsF(10, 10, 10, 10));
    setFont(Report::defaultFont());
    setOptions({.firstPageHeader = true, .lastPageFooter = true, .printIfEmpty = true});
    setReportTitle(game.title);

    auto *header = addBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 40);
    header->addSystemData(QStringLiteral("PrintTime"), 40, 8, ReportSystemData::Value::Time, QStringLiteral("Hora"));
    header->addSystemData(QStringLiteral("PrintDate"), 144, 8, ReportSystemData::Value::Date, QStringLiteral("Data"));

    auto *columns = addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 63);
    columns->addLabel(QStringLiteral("Title"), 56, 8, game.title);
    columns->addLabel(QStringLiteral("ContestHeading"), 8, 40, QStringLiteral("Concurso"));
    columns->addLabel(QStringLiteral("DateHeading"), 88, 40, QStringLiteral("Data"));
    // Headings and detail fields share the same position formula and must change together, or the
    // numbers drift from their titles.
    for (int i = 0; i < game.numberFields.size(); ++i)
        columns->addLabel(QStringLiteral("NumberHeading%1").arg(i + 1), NumberLeft + NumberStep * i, 40,
                          QStringLiteral("B-%1").arg(i + 1));

    auto *detail = addBand(BandType::Detail, QStringLiteral("DetailBand1"), 24);
    // The contest ends at 8 + 57 = 65 and the date at 72 + 73 = 145, just before the first number
    // at 152; a wider field would run into its neighbour.
    detail->addDataField(QStringLiteral("Contest"), 8, 0, 57, LineHeight, game.contestField);
    // The date field has the same name for all three games, while the contest field comes from the
    // description.
    detail->addDataField(QStringLiteral("DrawDate"), 72, 0, 73, LineHeight, QStringLiteral("DATA"));
    for (int i = 0; i < game.numberFields.size(); ++i)
        detail->addDataField(QStringLiteral("Number%1").arg(i + 1), NumberLeft + NumberStep * i, 0, 20, LineHeight,
                             game.numberFields.at(i));

    auto *summary = addBand(BandType::Summary, QStringLiteral("SummaryBand1"), 24);
    summary->addLabel(QStringLiteral("TotalHeading"), 56, 8, QStringLiteral("Total de Concursos"));
    summary->addSystemData(QStringLiteral("TotalCount"), 200, 8, ReportSystemData::Value::DetailCount);

    auto *footer = addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 32);
    footer->addSystemData(QStringLiteral("PageNumber"), 72, 8, ReportSystemData::Value::PageNumber, QStringLiteral("Página"));

    // Rows are taken at print time because the report is built at start-up, before the user has
    // picked any contests.
    setBeforePrint([this](Report &, bool &print) { takeViewerRows(print); });
}

// Finds the rows through the viewer's name in the description. On success the print flag keeps the
// value it came with; only a missing viewer sets it to false.
void ResultListReport::takeViewerRows(bool &print)
{
    std::unique_ptr<ReportDataSource> rows = ResultViewers::rangeRows(m_game.viewer);
    if (!rows) {
        // The viewer that holds the contests has been closed: nothing to print from.
        setDataSet(std::unique_ptr<ReportDataSource>());
        Dialogs::showMessage(QStringLiteral("Não há resultados para imprimir: abra a janela de resultados da %1 "
                                            "e escolha os concursos antes de imprimir.")
                                 .arg(m_game.gameName));
        print = false;
        return;
    }
    // Ownership of the rows passes to the report, which replaces the set from an earlier print.
    setDataSet(std::move(rows));
}

ResultListWindow::ResultListWindow(const ResultListGame &game, QWidget *parent) : QWidget(parent)
{
    setWindowTitle(WindowCaption);
    // The report is a child of the window and is deleted with it.
    QuickRep1 = new ResultListReport(game, this);
}

TfrmPrint6Pedras::TfrmPrint6Pedras(QWidget *parent) : ResultListWindow(ResultListGames::quina(), parent)
{
    setObjectName(QStringLiteral("frmPrint6Pedras"));
    frmPrint6Pedras = this;
}

TfrmPrint6Pedras::~TfrmPrint6Pedras()
{
    // If a second object was built, the pointer already leads to that one, and destroying the
    // older object must not clear it. The other two destructors keep the same rule.
    if (frmPrint6Pedras == this)
        frmPrint6Pedras = nullptr;
}

TfrmPrint6Pedras_msena::TfrmPrint6Pedras_msena(QWidget *parent) : ResultListWindow(ResultListGames::megaSena(), parent)
{
    setObjectName(QStringLiteral("frmPrint6Pedras_msena"));
    frmPrint6Pedras_msena = this;
}

TfrmPrint6Pedras_msena::~TfrmPrint6Pedras_msena()
{
    if (frmPrint6Pedras_msena == this)
        frmPrint6Pedras_msena = nullptr;
}

Tfrmprint6pedras2sorteio_dplsena::Tfrmprint6pedras2sorteio_dplsena(QObject *parent)
    : ResultListReport(ResultListGames::duplaSenaSecondDraw(), parent)
{
    // Replaces the name "QuickRep1" given by the base constructor, because here the report is the
    // registered object itself and has no window around it.
    setObjectName(QStringLiteral("frmprint6pedras2sorteio_dplsena"));
    frmprint6pedras2sorteio_dplsena = this;
}

Tfrmprint6pedras2sorteio_dplsena::~Tfrmprint6pedras2sorteio_dplsena()
{
    if (frmprint6pedras2sorteio_dplsena == this)
        frmprint6pedras2sorteio_dplsena = nullptr;
}
