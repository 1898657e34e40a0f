// The hover texts of the Quina composite combiner while "Ajuda" is ticked: control, the
// control whose tip it sets (nullptr: itself), the text. Controls outside it get none.
#include "TFTrevanorcomposto_quina.h"
#include "SharedHelpRows.h"

namespace Groups {

// The table is made in two layers: the shared rows come first and the rows of this game are added
// behind them. The caller gets a vector of its own; makeQuinaConfig stores it in the config's
// helpRows, and since that config is built once, the rows are put together once as well.
std::vector<CompositeHelpRow> quinaHelpRows()
{
    // Held in a local vector, so the rows added below stay with this game and do not reach other
    // users of SharedHelpRows.
    std::vector<CompositeHelpRow> rows = SharedHelpRows();
    // The second field is nullptr in all these rows, so each text goes to the control named in the
    // first field. That name has to agree with the object name the control gets where it is built,
    // as with btn_desmarcartodas2 in buildPadAids or spb_video in buildExtras; rename one and the
    // other must follow. Boxes 4 to 10 have a row apiece that names the build button of the same
    // number, so a change in that numbering has to be made here too.
    rows.insert(rows.end(), {
        {"spb_videos", nullptr, "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "},
        {"spb_video", nullptr, "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "},
        {"spb_videos2", nullptr, "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "},
        {"btn_desmarcartodas2", nullptr, "Clicando neste botão você desmarcará todas as pedras    \r\n acima automáticamente. "},
        {"ListBoxJogos11", nullptr, "Neste local ficarão todos os números dos outros Treis   \r\n locais enviandos anteriormente, formando assim os jogos. "},
        {"btnConferencia4", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferenciatotal", nullptr, "Clicando neste botão você poderá conferir   \r\n estes jogos acima ,para efeito de simulação. "},
        {"Label13", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas quer retirar dos jogos formados na aba jogos. "},
        {"Label7", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas pares quer retirar dos jogos formados na aba jogos. "},
        {"Label12", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas impares quer retirar dos jogos formados na aba jogos. "},
        {"Listbox_matrizes", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 1 que está na aba Configurações. "},
        {"ListBoxJogos4", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 4 que está na aba Configurações. "},
        {"ListBoxJogos5", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 5 que está na aba Configurações. "},
        {"ListBoxJogos6", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 6 que está na aba Configurações. "},
        {"ListBoxJogos7", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 7 que está na aba Configurações. "},
        {"ListBoxJogos8", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 8 que está na aba Configurações. "},
        {"ListBoxJogos9", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 9 que está na aba Configurações. "},
        {"ListBoxJogos10", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 10 que está na aba Configurações. "},
    });
    return rows;
}

} // namespace Groups
