/*
 * Keeps the start-up factories by their place in one fixed creation table and runs them in that
 * order. Static registrars fill the registry through add() during static initialisation, in
 * whatever order their files come; createAll() later walks it, hands each object to the caller and
 * remembers it under its class name for object(). Objects are held only by weak pointers here, so
 * ownership stays with the caller. A separate flag carries a request to end the program once
 * start-up is over.
 */
#include "StartupRegistry.h"
#include "Database.h"
#include "Boundary.h"
#include <QHash>
#include <QPointer>
#include <QtGlobal>
#include <map>

namespace Startup {

namespace {

// step is checked only at registration; the place in the array decides the creation order.
struct Slot {
    int step;
    const char *className;
};

// The creation order; a step with several classes lists them in their order.
constexpr Slot Order[] = {
    {TDM, "TDM"},
    {TDM1, "TDM1"},
    {TDM_Megasena, "TDM_Megasena"},
    {TDMROBO, "TDMROBO"},
    {TDM_Rezezizovera, "TDM_Rezezizovera"},
    {TDM_Lotomania, "TDM_Lotomania"},
    {TFrm_texto, "TFrm_texto"},
    {TFormRel, "TFormRel"},
    {ReportLayouts, "TPrintLotofacilEstatPP"},
    {ReportLayouts, "TfrmPrintEstatPDoze"},
    {ReportLayouts, "TfrmPrintEstatPDozeind"},
    {ReportLayouts, "TfrmPrintEstatPNono"},
    {ReportLayouts, "TfrmPrintLotoEstatPD"},
    {ReportLayouts, "TfrmPrintLotoEstatPDuque"},
    {ReportLayouts, "TfrmPrintLotoEstatPOitavo"},
    {ReportLayouts, "TfrmPrintLotoEstatPOitavoind"},
    {ReportLayouts, "TfrmPrintLotoEstatPQ"},
    {ReportLayouts, "TfrmPrintLotoEstatPQuadra"},
    {ReportLayouts, "TfrmPrintLotoEstatPQuina"},
    {ReportLayouts, "TfrmPrintLotoEstatPQuinaind"},
    {ReportLayouts, "TfrmPrintLotoEstatPSena"},
    {ReportLayouts, "TfrmPrintLotoEstatPSenaind"},
    {ReportLayouts, "TfrmPrintLotoEstatPT"},
    {ReportLayouts, "TfrmPrintLotoEstatPTerno"},
    {ReportLayouts, "TPrintLotofacilEstatisticas"},
    {TFGerarNumJogos, "TFGerarNumJogos"},
    {TfrmPrintEstatPNonoind, "TfrmPrintEstatPNonoind"},
    {GroupSupportWindows, "TFEstatistica_quina"},
    {GroupSupportWindows, "TFAnteriores"},
    {TfrmPrint6Pedras, "TfrmPrint6Pedras"},
    {GroupStatistics, "TFEstatistica"},
    {GroupStatistics, "TFEstatisticaGrupo_quina"},
    {GroupStatistics, "TFEstatisticaGrupo"},
    {TfrmPrint6Pedras_msena, "TfrmPrint6Pedras_msena"},
    {MegaSenaLayouts, "TfrmPrintMegaEstatv2"},
    {MegaSenaLayouts, "TfrmPrintMegaEstatPP"},
    {TfrmProgress, "TfrmProgress"},
    {SpareConnections, "TDM2"},
    {SpareConnections, "TDM3"},
    {RowPickDialogs, "Tfrm_pedra2_linha"},
    {RowPickDialogs, "Tfrm_pedra_linha_quina"},
    {RowPickDialogs, "Tfrm_pedra3_linha_lotofacil"},
    {RowPickDialogs, "Tfrm_pedra_linha_megasena"},
    {RowPickDialogs, "Tfrm_pedra_linha_duplasena"},
    {RowPickDialogs, "Tfrmprint6pedras2sorteio_dplsena"},
    {RowPickDialogs, "Tfrm_pedra_linha_lotomania"},
    {TMainDataMod, "TMainDataMod"},
    {TFDadosEspelho, "TFDadosEspelho"},
    {TForm2, "TForm2"},
    {TFormProcess, "TFormProcess"},
    {Tfrm_aviso, "Tfrm_aviso"},
};

// Registrars run during static initialisation: function-local statics avoid any
// dependence on the order in which translation units are initialised.
std::map<int, Factory> &factories()   // position in Order -> factory
{
    static std::map<int, Factory> f;
    return f;
}

// Weak pointers turn null by themselves when an object is deleted elsewhere.
QHash<QString, QPointer<QObject>> &created()
{
    static QHash<QString, QPointer<QObject>> c;
    return c;
}

bool &endFlag()
{
    static bool f = false;
    return f;
}

// A linear search, exact in case; -1 for a name the table does not hold.
int positionOf(const QString &className)
{
    for (int i = 0; i < int(std::size(Order)); ++i)
        if (className == QLatin1String(Order[i].className))
            return i;
    return -1;
}

} // namespace

bool add(int step, const char *className, Factory factory)
{
    const int pos = positionOf(QLatin1String(className));
    // Both must agree: TDM_Lotomania stands at index 5 with step 6, so that name registered with
    // step 5 is refused.
    if (pos < 0 || Order[pos].step != step) {
        qWarning("Startup: %s does not belong to start-up step %d", className, step);
        return false;
    }
    if (!factory || factories().count(pos)) {
        qWarning("Startup: %s registered twice or without a factory", className);
        return false;
    }
    // Keyed by position, the map sorts itself: TDM_Rezezizovera at 4 runs before TDM_Lotomania at
    // 5 even when the latter registers first.
    factories()[pos] = std::move(factory);
    return true;
}

QStringList order()
{
    QStringList out;
    for (const Slot &s : Order)
        out << QLatin1String(s.className);
    return out;
}

QStringList registered()
{
    QStringList out;
    for (const auto &[pos, f] : factories())
        out << QLatin1String(Order[pos].className);
    return out;
}

bool isRegistered(const QString &className)
{
    const int pos = positionOf(className);
    return pos >= 0 && factories().count(pos);
}

void createAll(const std::function<void(const QString &, QObject *)> &keep)
{
    // Until the main window's first showing has checked the database.
    Db::beginStartupReport();
    for (const auto &[pos, factory] : factories()) {
        const QString name = QLatin1String(Order[pos].className);
        QObject *o = nullptr;
        try {
            // o stays null when the factory throws, so the check below skips it like a factory
            // that returned nothing.
            o = factory();
        } catch (...) {
            // One object that cannot be created does not stop the start-up.
            reportUncaught(std::current_exception());
        }
        if (!o)
            continue;
        // Recorded before keep() runs, so object() already finds it from within the callback, and
        // later factories can find earlier objects.
        created().insert(name, o);
        keep(name, o);
    }
}

QObject *object(const QString &className)
{
    // An unknown name yields an empty pointer, so it gives nullptr just as a destroyed object
    // does.
    return created().value(className).data();
}

void endAfterStartup()
{
    // Only raises a flag: createAll() does not test it, so the remaining factories still run.
    endFlag() = true;
}

bool endRequested()
{
    return endFlag();
}

void resetEndRequest()
{
    endFlag() = false;
}

} // namespace Startup
