/*
 * Supplies the Portuguese help texts for controls of the composite window as a table, one row per
 * control. A row pairs a control's name with its text and leaves the field between them null. The
 * rows run from the drawing and counting controls through the marking buttons, the game lists and
 * their save, check and open buttons, to the removal counts and filter buttons. The function reads
 * no window and keeps no state, so it can be called at any time.
 */
#include "SharedHelpRows.h"

namespace Groups {

// Builds a new vector on each call and returns it by value, so a caller can add, drop or replace
// rows without changing what another caller gets. No name occurs twice here; a caller that adds a
// row for a name already present ends up with two rows for it. The names and texts are string
// literals, which last for the whole run, so pointers to them stay valid after the vector is gone.
std::vector<CompositeHelpRow> SharedHelpRows()
{
    // Each control needs a row of its own even where the wording is the same, as with the four
    // btnSalvarJogos buttons, so a change of wording has to be made in each of them. Numbered
    // controls differ by their target: btnMontarJogos2 speaks of the second place, and
    // ListBoxJogos2 of the games sent there by "Montar jogos 2". The line breaks are part of the
    // texts, written as \r\n, and set where the shown message wraps. Some texts hold accented
    // letters, so they must be decoded in this source file's encoding and not taken as plain
    // ASCII.
    return {
        {"btnSortearGrupos", nullptr, "Clique aqui, para sorter os números  \r\nescolhidos anteriormente . "},
        {"rdoMontagemManual", nullptr, "Marcando aqui, você escolherá os números  \r\nmanualmente nos botões abaixo . "},
        {"rdoSortearDezenas", nullptr, "Marcando aqui, você escolherá os números  \r\nautomáticamente nos botões abaixo, \r\nclicando em marcar todas  marcar pares etc . "},
        {"spinFixas", nullptr, "Neste local você escolhe a quantidade  \r\nde pedras que vai querer jogar como fixas\r\na quantidade de pedras,que colocar aqui,aparecerá em todos os cartões . "},
        {"spinNrPedras", nullptr, "Neste local você escolhe a quantidade  \r\nde dezenas que serão jogadas em cada grupo. "},
        {"spinNrGrupos", nullptr, "Neste local você escolhe a quantidade  \r\nde grupos que formarão seus jogos. "},
        {"spinDezenasPorJogo", nullptr, "Neste local você escolhe a quantidade  \r\nde dezenas que serão por grupos ou por jogo. "},
        {"gridFixas", nullptr, "Neste local é aonde ficará as pedras fixas  \r\nescolhidas por você, manualmente ou automáricamente. "},
        {"gridGrupos", nullptr, "Neste local é aonde ficará as pedras   \r\nescolhidas por você, manualmente ou automáricamente. "},
        {"btnMarcarTodas", nullptr, "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
        {"btnMarcarPares", nullptr, "Clicando neste botão você marcará todas as pedras pares   \r\n acima automáticamente. "},
        {"btnMarcarImpares", nullptr, "Clicando neste botão você marcará todas as pedras Ímpares   \r\n acima automáticamente. "},
        {"btnMarcarAcima", nullptr, "Clicando neste botão você marcará todas as pedras acima   \r\n de um número escolhido por você, automáticamente. "},
        {"btnMarcarAbaixo", nullptr, "Clicando neste botão você marcará todas as pedras abaixo   \r\n de um número escolhido por você, automáticamente. "},
        {"btnDesmarcarTodas", nullptr, "Clicando neste botão você desmarcará todas as pedras    \r\n acima automáticamente. "},
        {"btn_espelho", nullptr, "Clicando neste botão você marcará todas   \r\nas pedras que estão desmarcadas ou vice e versa. "},
        {"spb_anteriores", nullptr, "Clicando neste botão você terá acesso   \r\na uma nova forma de efetuar seus jogos . "},
        {"btnMontarJogos1", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o primeiro local das combinações automáticamente. "},
        {"btnMontarJogos2", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o segundo local das combinações automáticamente. "},
        {"btnMontarJogos3", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o terceiro local das combinações automáticamente. "},
        {"btnLimpar", nullptr, "Clicando neste botão você limpará    \r\n todos os números e botões escolhidos. "},
        {"btnEstatistica", nullptr, "Clicando neste botão você verá as     \r\n estatísticas dos números previamente escolhidos. "},
        {"ListBoxJogos", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 1 que está na aba Configurações. "},
        {"ListBoxJogos2", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 2 que está na aba Configurações. "},
        {"ListBoxJogos3", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"btnSalvarJogos", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos2", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos3", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos_total", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnConferencia", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia2", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btn_abrirjogos", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btn_abrirjogos2", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"spinRetirarAleatorio", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas quer retirar dos jogos formados na aba jogos. "},
        {"spinRetirarPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas pares quer retirar dos jogos formados na aba jogos. "},
        {"spinRetirarImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas impares quer retirar dos jogos formados na aba jogos. "},
        {"spinRetirarAbaixo", nullptr, "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas abaixo de um\r\n certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {"spinRetirarAcima", nullptr, "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas acima de um\r\n certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {"spinDeixarJogosComPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas pares que você quer jogar. "},
        {"spinDeixarJogosComImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas impares que você quer jogar. "},
        {"spinRetirarJogosComPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas pares que você não quer jogar. "},
        {"spinRetirarJogosComImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas Impares que você não quer jogar. "},
        {"spinRetirarParesEntre", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas pares que estiver entre dois valores. "},
        {"spinRetirarImparesEntre", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas Impares que estiver entre dois valores. "},
        {"btnFiltrar", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. se tiver jogos com 20 pedras, você pode \r\n filtrar e retirar os 5 números excedentes aqui. "},
        {"btnFiltrar2", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. deixar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {"btnFiltrar3", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. tirar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {"btnFiltrar4", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. tirar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
    };
}

} // namespace Groups
