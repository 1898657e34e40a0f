#pragma once
#include "CompositeLinePage.h"

#include <array>

class QBoxLayout;

// The line tools the Dupla Sena and Quina combiners share: the line page, "conferencia n",
// box 1's "Abrir J/internos" and the "Salvar J/internos" radios of boxes 1 … 3.
namespace Groups {

struct CombinerLineTools {
    LinePageNames page;
    const char *openInternal;                   // box 1 := matrizlot.txt
    std::array<const char *, 3> saveInternal;   // radios: box 1, 2, 3 to matrizlot.txt
    std::array<const char *, 3> saveCaptions;
};

const CombinerLineTools &duplaSenaLineTools();
const CombinerLineTools &quinaLineTools();

// Builds the page on tab (its own layout), the two buttons at the end of row and the radios
// into radios (whose parent holds the window's other radios of the Jogos page).
CompositeLinePage *addCombinerLineTools(CompositeCombiner &w, QWidget *tab, const CombinerLineTools &tools,
                                        QBoxLayout *row, QBoxLayout *radios, QWidget *radiosParent);

} // namespace Groups
