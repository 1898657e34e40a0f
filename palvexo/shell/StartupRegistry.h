#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The objects Palvexo creates at start-up, in their fixed order. Every class that
// takes part registers a factory for its own slot from its .cpp, through a static
// registrar; PalvexoProgram then creates, in order, every class that registered.
// A slot whose class is not built yet is simply skipped.
//
//     // TFGerarNumJogos.cpp
//     static const Startup::Registrar registerMe(Startup::TFGerarNumJogos, "TFGerarNumJogos",
//         [] { return new TFGerarNumJogos(); });       // created hidden, owned by the program
//
// The factory creates the object and runs its creation handling; it may return
// nullptr to keep nothing. Objects are destroyed in reverse order when the program
// ends. A data module whose failure must end the program calls Startup::endAfterStartup().
namespace Startup {

enum Step : int {
    TDM = 1,
    TDM1 = 2,
    TDM_Megasena = 3,
    TDMROBO = 4,
    TDM_Rezezizovera = 5,
    TDM_Lotomania = 6,
    TFrm_texto = 7,
    TFormRel = 8,
    ReportLayouts = 9,          // the seventeen statistics and partition layouts
    TFGerarNumJogos = 10,
    TfrmPrintEstatPNonoind = 11,
    GroupSupportWindows = 12,   // TFEstatistica_quina, TFAnteriores
    TfrmPrint6Pedras = 13,
    GroupStatistics = 14,       // TFEstatistica, TFEstatisticaGrupo_quina, TFEstatisticaGrupo
    TfrmPrint6Pedras_msena = 15,
    MegaSenaLayouts = 16,       // TfrmPrintMegaEstatv2, TfrmPrintMegaEstatPP
    TfrmProgress = 17,
    SpareConnections = 18,      // TDM2, TDM3
    RowPickDialogs = 19,        // the row pick dialogs and the Dupla Sena second-draw layout
    TMainDataMod = 20,
    TFDadosEspelho = 21,
    TForm2 = 22,
    TFormProcess = 23,
    Tfrm_aviso = 24,
};

using Factory = std::function<QObject *()>;

// Registers the factory of className in its step. False (and a warning) when the
// class does not belong to that step or is already registered.
bool add(int step, const char *className, Factory factory);

struct Registrar {
    Registrar(int step, const char *className, Factory factory) { add(step, className, std::move(factory)); }
};

// Every class of the start-up, in creation order.
QStringList order();
// The registered classes, in creation order.
QStringList registered();
bool isRegistered(const QString &className);

// Runs the registered factories in order. The created objects are handed to keep()
// as they come (the caller owns them).
void createAll(const std::function<void(const QString &className, QObject *object)> &keep);

// A start-up object by class name while it lives, or nullptr.
QObject *object(const QString &className);

// The program ends as soon as the start-up is complete (the database check failed).
void endAfterStartup();
bool endRequested();
void resetEndRequest();

} // namespace Startup
