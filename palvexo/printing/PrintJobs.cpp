/*
 * Describes the print buttons of the setup windows as rows of a table and runs any row through one
 * procedure. A run takes margins and range from the window, checks the bets, fills one of the
 * window's record tables, attaches it to a layout and sends the pages to the preview or the
 * printer. The grid run shares the range and bet checks but fills the window's grid table and
 * builds its own layout. Both check before they touch a table, so a refused run leaves the earlier
 * contents in place.
 */
#include "PrintJobs.h"
#include "BetListModel.h"
#include "DialogService.h"
#include "GridLayout.h"
#include "PlayslipWindow.h"
#include "Printers.h"
#include "ReportPreview.h"

#include <QDir>

namespace PrintJobs {

namespace {

using W = PlayslipWindowId;
using T = PrintTableId;
using L = LayoutRole;
using G = JobGuard;

} // namespace

const QList<PrintJob> &all()
{
    // Values are matched to PrintJob fields by position, so a new field needs a value in the same
    // place in these rows. The picture count, last in the row, may not exceed 3, because run
    // indexes two arrays of three offsets with it. Both Lotomania buttons SpeedButton8 and
    // SpeedButton12 carry the handler SpeedButton8Click and otherwise equal settings, so they
    // print the same job.
    static const QList<PrintJob> jobs{
        {W::Lotofacil, "SpeedButton2", "SpeedButton2Click", G::None, true, T::TabelaMemoria, 9, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::Lotofacil, "SpeedButton3", "SpeedButton3Click", G::StandardGeometry, true, T::TabelaMemoria2, 3, L::Slip, "SpinEdit6", 0, "SpinEdit7", false, 3},
        {W::Lotofacil, "SpeedButton8", "SpeedButton8Click", G::SavedGeometry, true, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", 0, "SpinEdit7", false, 2},
        {W::Lotofacil, "SpeedButton9", "SpeedButton9Click", G::None, true, T::TabelaMemoria4, 3, L::PreCut, "SpinEdit8", 0, "SpinEdit9", false, 0},
        {W::Independencia, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 8, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::Independencia, "RadioButton9", "RadioButton9Click", G::None, false, T::TabelaMemoria, 8, L::A4, "SpinEdit4", 0, "SpinEdit5", true, 0},
        {W::Independencia, "SpeedButton3", "SpeedButton3Click", G::None, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", 0, "SpinEdit7", false, 0},
        {W::Independencia, "SpeedButton9", "SpeedButton9Click", G::None, true, T::TabelaMemoria4, 2, L::PreCut, "SpinEdit8", 0, "SpinEdit9", false, 0},
        {W::Quina, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 8, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::Quina, "SpeedButton3", "SpeedButton3Click", G::StandardGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::Quina, "SpeedButton8", "SpeedButton8Click", G::SavedGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::Quina, "SpeedButton9", "SpeedButton9Click", G::None, true, T::TabelaMemoria4, 2, L::PreCut, "SpinEdit8", 0, "SpinEdit9", false, 0},
        {W::SaoJoao, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 8, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::SaoJoao, "SpeedButton3", "SpeedButton3Click", G::StandardGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::SaoJoao, "SpeedButton8", "SpeedButton8Click", G::SavedGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::MegaSena, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 9, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::MegaSena, "SpeedButton3", "SpeedButton3Click", G::StandardGeometry, false, T::TabelaMemoria2, 3, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::MegaSena, "SpeedButton8", "SpeedButton8Click", G::SavedGeometry, false, T::TabelaMemoria2, 3, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::MegaSena, "spb_imprimir_A4_recortado", "spb_imprimir_A4_recortadoClick", G::None, true, T::TabelaMemoria4, 3, L::PreCut, "SpinEdit18", 0, "SpinEdit19", false, 0},
        {W::DuplaSena, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 8, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::DuplaSena, "SpeedButton3", "SpeedButton3Click", G::StandardGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", 0, "SpinEdit7", false, 0},
        {W::DuplaSena, "SpeedButton8", "SpeedButton8Click", G::SavedGeometry, false, T::TabelaMemoria2, 2, L::Slip, "SpinEdit6", 0, "SpinEdit7", false, 0},
        {W::DuplaSena, "SpeedButton9", "SpeedButton9Click", G::None, true, T::TabelaMemoria4, 2, L::PreCut, "SpinEdit18", 0, "SpinEdit19", false, 0},
        {W::Lotomania, "SpeedButton2", "SpeedButton2Click", G::None, false, T::TabelaMemoria, 4, L::A4, "SpinEdit4", 0, "SpinEdit5", false, 0},
        {W::Lotomania, "RadioButton9", "RadioButton9Click", G::None, false, T::TabelaMemoria, 4, L::A4, "SpinEdit4", 0, "SpinEdit5", true, 0},
        {W::Lotomania, "SpeedButton3", "SpeedButton3Click", G::None, false, T::TabelaMemoria2, 1, L::Slip, "SpinEdit6", -2, "SpinEdit7", false, 0},
        {W::Lotomania, "SpeedButton8", "SpeedButton8Click", G::None, true, T::TabelaMemoria4, 1, L::PreCut, "SpinEdit8", 0, "SpinEdit9", false, 0},
        {W::Lotomania, "SpeedButton12", "SpeedButton8Click", G::None, true, T::TabelaMemoria4, 1, L::PreCut, "SpinEdit8", 0, "SpinEdit9", false, 0},
    };
    // The list is built on the first call and lives until the program ends, which is what lets
    // find hand out pointers into it.
    return jobs;
}

QList<PrintJob> of(PlayslipWindowId window)
{
    // Rows are copied in table order; a window without rows would get an empty list.
    QList<PrintJob> out;
    for (const PrintJob &j : all())
        if (j.window == window)
            out << j;
    return out;
}

const PrintJob *find(PlayslipWindowId window, const QString &control)
{
    // Window and control are both needed for a match, since a name such as SpeedButton2 occurs in
    // all seven windows. The comparison is case-sensitive.
    for (const PrintJob &j : all())
        if (j.window == window && control == QLatin1String(j.control))
            return &j;
    // No row for this control: the caller has to test for null before passing the job to run.
    return nullptr;
}

namespace {

// Above this many records a run is laid out page by page when shown, printed or written,
// so what it holds does not grow with its pages; a shorter one is laid out whole.
constexpr int WholeRunRecords = 300;

// The job's pages. A long run takes a copy of the layout and of its records, so a later
// job or calibration does not change what an open preview shows.
ReportDocument pagesOf(PlayslipLayout &layout, const PrintTable &records)
{
    // The limit counts records, not bets: at nine bets a record, 300 full records carry 2700 bets
    // and are still laid out whole.
    if (records.recordCount() <= WholeRunRecords)
        return layout.prepare();
    return Report::prepareOnDemand(layout.frozenCopy(records));
}

// The range of the list, or the refusal of a range that reaches past it.
bool checkedRange(PlayslipWindow &w, int *first, int *last)
{
    // The bounds are handed back even when the range is refused, so callers must look at the
    // result before using them.
    const PlayslipWindow::Range r = w.printRange();
    *first = r.first;
    *last = r.last;
    const int n = w.Listapostas().count();
    // A reversed range counts as empty and passes. With 10 bets in the list, 5..12 is refused,
    // while 12..5 goes through and later yields a run without bets.
    if (r.first <= r.last && (r.first < 1 || r.last > n)) {
        Dialogs::showMessage(QStringLiteral("Intervalo de cartões inválido: a lista tem %1 cartões.").arg(n));
        return false;
    }
    return true;
}

// Every bet of the range must have its cells: nothing is printed otherwise.
bool betsFit(PlayslipWindow &w, const BetCheck &check, int first, int last)
{
    if (first > last)
        return true;
    // The check counts from 0, the list shown to the player from 1. For the range 5..8, i = 0
    // reads text(4) and a refusal names place 5.
    const std::optional<QString> refusal =
        check.run(last - first + 1, [&](int i) { return w.Listapostas().text(first - 1 + i); },
                  [&](int i) { return first + i; });
    if (refusal) {
        Dialogs::showMessage(*refusal);
        return false;
    }
    return true;
}

} // namespace

// Guards, the empty-list test and the checks come first because the later steps overwrite the
// layout and table of the window. The top margin is the spin value plus the job's adjustment,
// multiplied by ten for a layout that counts in tenths: a spin value of 50 with -2 becomes 30
// there and 48 elsewhere. The pictures are placed from the spin value without that adjustment.
bool run(PlayslipWindow &w, const PrintJob &job)
{
    // 1. Guard: a playslip button acts only in its geometry mode, silently otherwise.
    if (job.guard == JobGuard::StandardGeometry && !w.isChecked("rb_configPadrao"))
        return false;
    if (job.guard == JobGuard::SavedGeometry && !w.isChecked("rb_configsalva"))
        return false;
    // 2. Empty list.
    if (job.emptyMessage && w.Listapostas().isEmpty()) {
        // Rows without emptyMessage go on with an empty list; the range then decides whether they
        // are refused or give a report without bets.
        Dialogs::showMessage(QString::fromUtf8(EmptyListImport));
        return false;
    }
    PlayslipLayout *layout = job.layout == LayoutRole::Slip ? &w.layouts().slip()
                             : job.layout == LayoutRole::A4 ? &w.layouts().a4()
                                                             : w.layouts().preCut();
    // Slip and A4 layouts come as references, but the pre-cut one is a pointer that can be null.
    // The job then ends without a message.
    if (!layout)
        return false;
    // 5, 6 and the checks before anything is changed.
    int first = 0;
    int last = 0;
    // The order of the two checks matters: betsFit reads the list at these bounds, so it may run
    // only after checkedRange has accepted them.
    if (!checkedRange(w, &first, &last) || !betsFit(w, layout->betCheck(), first, last))
        return false;
    // 3. The blank pictures of the Lotofácil playslip, from the playslip margins.
    const int top = w.spinValue(job.topSpin);
    const int left = w.spinValue(job.leftSpin);
    // Offsets from the playslip margins, one entry per picture. With a top of 50 and a left of 60,
    // QRImage1 goes to 112 and 15, QRImage2 to 231 and 16, QRImage3 to 350 and 17.
    static const int pictureTop[] = {62, 181, 300};
    static const int pictureLeft[] = {-45, -44, -43};
    // Pictures beyond the job's count are not moved: a job with 2 leaves QRImage3 at whatever
    // position it had.
    for (int i = 0; i < job.pictures; ++i) {
        const QString name = QStringLiteral("QRImage%1").arg(i + 1);
        layout->setTop(name, top + pictureTop[i]);
        layout->setLeft(name, left + pictureLeft[i]);
    }
    // 4. Margins.
    layout->setJobMargins(top + job.topAdjust * (layout->spec().marginsInTenths ? 10 : 1), left);
    // 7. The table, K bets a record.
    PrintTable &table = w.printTable(job.table);
    // The range 11..30 gives 20 bets, read from list indexes 10 to 29. The explicit 0 keeps a
    // reversed range from passing a negative count.
    table.fill(first <= last ? last - first + 1 : 0, [&](int i) { return w.Listapostas().text(first - 1 + i); },
               job.betsPerRecord);
    // 8. Options, pages, and the preview or the printer.
    layout->setRecords(&table);
    // Records, options and margins must all be set before pagesOf, which lays out or copies the
    // layout as it stands at that moment.
    layout->setOptions(w.options());
    const ReportDocument pages = pagesOf(*layout, table);
    // A direct job returns the printer's answer, so it can be false even though its pages were
    // prepared, for example when no printer is found.
    if (job.direct)
        return Printers::printNow(pages);
    ReportPreview::presenter().open(pages, w.windowTitle(), Printers::current());
    return true;
}

// Unlike run, this takes no PrintJob: an empty list is refused in every window, and no margins or
// geometry mode are read. True means the pages went to the preview, not that they were printed.
bool runGrid(PlayslipWindow &w)
{
    const PlayslipMember &m = w.member();
    if (w.Listapostas().isEmpty()) {
        Dialogs::showMessage(QString::fromUtf8(m.id == PlayslipWindowId::Lotofacil ? EmptyListImport : EmptyListFill));
        return false;
    }
    int first = 0;
    int last = 0;
    // The game comes from the slip layout's spec and sets both the accepted numbers and the grid
    // that is drawn, so the check and the cells follow the same source.
    const SlipGame game = w.layouts().slip().spec().game;
    const BetCheck check{Layouts::firstNumber(game), Layouts::lastNumber(game)};
    if (!checkedRange(w, &first, &last) || !betsFit(w, check, first, last))
        return false;
    GridTable &table = w.gridTable();
    // The table belongs to the window and still holds the rows of the previous run. A reversed
    // range then adds none and leaves it empty.
    table.clear();
    for (int i = first; i <= last; ++i)
        table.appendBet(w.Listapostas().text(i - 1));
    // The layout lives for the job only; the preview keeps the pages (a long run, the
    // layout itself and a copy of the table).
    ReportDocument pages;
    // Here a row is a single bet, so the limit is 300 bets, where run packs several bets into one
    // record.
    if (table.rowCount() <= WholeRunRecords) {
        // This layout reads the window's own table, which is fine because prepare finishes the
        // pages before the layout goes out of scope.
        GridLayout layout(GridLayout::forGame(game));
        layout.setDataSet(&table);
        pages = layout.prepare();
    } else {
        auto layout = std::make_shared<GridLayout>(GridLayout::forGame(game));
        // Passing the copy as a unique_ptr makes the layout its owner. Pointing at the window's
        // table instead would let the next run clear rows that an open preview still has to lay
        // out.
        layout->setDataSet(std::make_unique<GridTable>(table));
        pages = Report::prepareOnDemand(std::move(layout));
    }
    QList<ReportPreview::Extra> extras;
    if (m.id == PlayslipWindowId::Independencia)
        extras.append({QStringLiteral("Salvar como texto"), [](const ReportDocument &doc) {
                           const QString file = Dialogs::saveFileName(QStringLiteral("Salvar como texto"), QDir::homePath(),
                                                                      QStringLiteral("Texto (*.txt)"));
                           // No file name was given, as after a cancelled dialog, so nothing is
                           // written.
                           if (file.isEmpty())
                               return;
                           // The action is called from the preview, so a failed write is shown
                           // here instead of letting the exception travel through Qt's event
                           // handling.
                           try {
                               ReportRender::writeText(doc, file);
                           } catch (const std::exception &e) {
                               Dialogs::errorBox(QString::fromUtf8(e.what()));
                           }
                       }});
    ReportPreview::presenter().open(pages, w.windowTitle(), Printers::current(), extras);
    return true;
}

} // namespace PrintJobs
