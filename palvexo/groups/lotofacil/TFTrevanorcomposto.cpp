/*
 * Assembles the Lotofácil combiner window. The base class gets the composite settings, then the
 * matrix buttons, the preset pages and the ready pages are added in that order. A static object at
 * the end registers the class with the tool windows during static initialisation.
 */
#include "TFTrevanorcomposto.h"
#include "LotofacilPresets.h"
#include "LotofacilReadyPages.h"
#include "ToolWindows.h"

namespace {

// "Trabalhar matrizes" of boxes 1, 2, 4 and 8.
std::vector<Groups::MatrixCopyButton> lotofacilMatrixCopies()
{
    using T = Groups::MatrixCopyButton::Tick;
    const char *toConference = "Você tem que gerar algum ou alguns jogos para abrir a conferência";
    return {
        {"SpeedButton27", "Trabalhar matrizes", 1, T::Off, T::Unchanged, T::Off,
         "Você tem que gerar algum ou alguns jogos para abrir o trabalhar com matrizes"},
        {"SpeedButton30", "Trabalhar com matrizes", 2, T::On, T::On, T::On, toConference},
        {"SpeedButton73", "Trabalhar com matrizes", 4, T::Unchanged, T::Unchanged, T::Off, toConference},
        {"SpeedButton94", "Trabalhar com matrizes", 8, T::Unchanged, T::Unchanged, T::Off, toConference},
    };
}

} // namespace

TFTrevanorcomposto::TFTrevanorcomposto(QWidget *owner)
    : CompositeCombiner(Groups::lotofacilComposite(), owner)
{
    addMatrixTools(lotofacilMatrixCopies());
    presets = Groups::installLotofacilPresets(this);
    // Takes the pointer set on the line before, so the presets must be installed first.
    readyPages = Groups::installLotofacilReadyPages(this, presets);
}

static const ToolWindowClass<TFTrevanorcomposto> registerTFTrevanorcomposto;
