// The hover texts of the Dupla Sena composite combiner while "Ajuda" is ticked: control,
// the control whose tip it sets (nullptr: itself), the text. Controls outside it get none.
#include "TFTrevanorcomposto_dsena.h"
#include "SharedHelpRows.h"

namespace Groups {

std::vector<CompositeHelpRow> duplaSenaHelpRows()
{
    std::vector<CompositeHelpRow> rows = SharedHelpRows();
    rows.insert(rows.end(), {
        {"btnConferencia3", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia11", nullptr, "Clicando neste botão você poderá conferir   \r\n estes jogos acima ,para efeito de simulação. "},
        {"btn_abrirjogos3", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
    });
    return rows;
}

} // namespace Groups
