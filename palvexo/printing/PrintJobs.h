#pragma once
#include "PrintSetupHost.h"

#include <QList>
#include <QString>

class PlayslipWindow;

// The print jobs of the print setup windows, as data, and the one body that runs them.
enum class PrintTableId { TabelaMemoria, TabelaMemoria2, TabelaMemoria4 };
enum class LayoutRole { Slip, A4, PreCut };
enum class JobGuard { None, StandardGeometry, SavedGeometry };

struct PrintJob {
    PlayslipWindowId window;
    const char *control;       // the button or radio that runs it
    const char *handler;
    JobGuard guard;
    bool emptyMessage;         // an empty list shows the message instead of an empty report
    PrintTableId table;
    int betsPerRecord;
    LayoutRole layout;
    const char *topSpin;
    int topAdjust;             // millimetres
    const char *leftSpin;
    bool direct;               // printed at once, without preview
    int pictures;              // Lotofácil playslip: how many blank pictures the job places
};

namespace PrintJobs {

const QList<PrintJob> &all();
QList<PrintJob> of(PlayslipWindowId window);
const PrintJob *find(PlayslipWindowId window, const QString &control);

// FillPrintTable: guard, empty list, pictures, margins, range, bet check, table, then the
// pages previewed (the job returns while the preview stays open) or printed at once.
// False when it stopped before any page was built.
bool run(PlayslipWindow &window, const PrintJob &job);

// "Imprímir em sequência": the range as a grid of bets against numbers.
bool runGrid(PlayslipWindow &window);

inline constexpr const char *EmptyListImport = "favor ir na aba Números a Ímprimir e fazer a \rimportação de seus números";
inline constexpr const char *EmptyListFill = "favor ir na aba Números a Ímprimir e preencher\rcom seus números";

} // namespace PrintJobs
