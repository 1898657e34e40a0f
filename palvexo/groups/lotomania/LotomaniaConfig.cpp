/*
 * Fills in, once, the record of settings from which the Lotomania window is made, and hands the
 * same constant object to each caller. A braced list gives the game's basic values, its boxes and
 * its builders; assignments by member name then add the tools, the matrix buttons and the help
 * texts. TFTrevanorcomposto_lotomania passes the record to its CompositeCombiner base before any
 * of its own build methods run. Controls are tied to the record by plain strings, which the
 * compiler cannot check against the widgets, so a renamed control has to be changed in each table
 * that spells its name.
 */
#include "TFTrevanorcomposto_lotomania.h"

// The Lotomania member as data: numbers 1 … 100 ("00" is 100), ten rows of ten, eleven
// boxes of which 8 to 10 have no widgets, the eight builders and "Matriz para Espelho".
namespace Groups {

// Returns a reference to a function-local static, so the record is built on the first call, lives
// until the program ends and may be held by reference. All windows share it, which is why it is
// const. The hundred numbers in ten rows of ten are also written out as arithmetic in
// columnNumbers, rowNumbers, quadrantNumbers and quadraNumbers; a new size set here alone would
// leave those four computing for the old grid.
const CompositeConfig &lotomaniaConfig()
{
    using Q = CompositeBuilder::Question;
    // The lambda is called on the spot, so the record can be completed by a loop and by
    // assignments and still be const afterwards. C++ runs this initialiser once even if two
    // threads arrive together, and runs it again on the next call if it ended in an exception.
    static const CompositeConfig config = [] {
        // Values are matched to members by position down to "CoolBar10", so two neighbours of one
        // type can be swapped without a compile error. The builder rows repeat the keep names of
        // the box rows, and the digits in those names do not follow the box: box 3 goes with
        // "concatenar4x" in both tables, box 5 with "concatenar6x". Boxes 6, 7 and 10 have nullptr
        // for it in both. The mirror row carries 0 as its box, which cannot clash with a real one
        // because boxes count from 1.
        CompositeConfig c{
            "TFTrevanorcomposto_lotomania",
            "Combina Grupos composto da Lotomania",
            "Lotomania",
            GameCode::Lotomania,
            100,
            10,
            10,
            {0x000000, 0x008000, 0x0000FF, 0xFF0000},
            10,
            1,
            "fsb_gpcomposto_lotomania",
            true,
            false,
            {
                {"ListBoxJogos", "lbNumJogos", "concatenar1", "Não apagar jogos da cx 1", true, false, true,
                 "btnConferencia", "Conferência1", "btn_limpar", "btnSalvarJogos", "Salvar arquivo", "btn_abrirjogos",
                 "Abrir jogos", false, "SpeedButton69", "SpeedButton144"},
                {"ListBoxJogos2", "lbNumJogos2", "concatenar3", "Não apagar jogos da cx 2", true, false, true,
                 "btnConferencia2", "conferencia 2", "btn_limpar2", "btnSalvarJogos2", "Salvar arquivo",
                 "btn_abrirjogos2", "Abrir jogos", false, "SpeedButton137", "SpeedButton145"},
                {"ListBoxJogos3", "lbNumJogos3", "concatenar4x", "Não apagar jogos da cx 3", true, false, true,
                 "btnConferencia3", "conferencia 3", "btn_limpar3", "btnSalvarJogos3", "Salvar arquivo",
                 "btn_abrirjogos3", "Abrir jogos", false, "SpeedButton138", "SpeedButton146"},
                {"ListBoxJogos4", "lbNumJogos4", "concatenar5x", "Não apagar jogos da caixa 4", true, false, true,
                 "btnConferencia4", "Conferência4", "btn_limpar4", "btnSalvarJogos4", "Salvar arquivo",
                 "btn_abrirjogos4", "Abrir Jogos", false, nullptr, "SpeedButton147"},
                {"ListBoxJogos5", "lbNumJogos5", "concatenar6x", "Não apagar jogos da caixa 5", true, false, true,
                 "btnConferencia5", "conferencia 5", "btn_limpar5", "btnSalvarJogos5", "Salvar arquivo",
                 "btnabrirjogos5", "Abrir jogos", false, nullptr, nullptr},
                {"ListBoxJogos6", "lbNumJogos6", nullptr, nullptr, false, false, false, "btnConferencia6",
                 "conferencia 6", "btn_limpar6", "btnSalvarJogos6", "Salvar arquivo", "btn_abrirjogos6",
                 "Abrir jogos", false, nullptr, nullptr},
                {"ListBoxJogos7", "lbNumJogos7", nullptr, nullptr, false, false, false, "btnConferencia7",
                 "conferencia 7", "btn_limpar7", "btnSalvarJogos7", "Salvar em arquivo", "btn_abrirjogos7",
                 "Abrir jogos ", false, nullptr, nullptr},
                {"ListBoxJogos8", "lbNumJogos8", nullptr, nullptr, false, false, false, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
                {"ListBoxJogos9", "lbNumJogos9", nullptr, nullptr, false, false, false, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
                {"ListBoxJogos10", "lbNumJogos10", nullptr, nullptr, false, false, false, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr},
                {"ListBoxJogos11", "lbNumJogos11", "concatenartotal1", "Não apagar jogos da caixa acima", true, false,
                 true, "btnConferencia9", "conferencia 11", "btn_limpar9", "btnSalvarJogos11", "Salvar em Arquivo",
                 nullptr, nullptr, false, nullptr, "SpeedButton135"},
            },
            11,
            {
                {"btnMontarJogos1", "Montar Jogos1", 1, "concatenar1", Q::Ask, true, true},
                {"btnMontarJogos2", "Montar Jogos 2", 2, "concatenar3", Q::AskUnlessSkipped, false, true},
                {"btnMontarJogos3", "Montar Jogos 3", 3, "concatenar4x", Q::AskUnlessSkipped, false, true},
                {"btnMontarJogos4", "Montar Jogos 4", 4, "concatenar5x", Q::AskUnlessSkipped, false, true},
                {"btnMontarJogos5", "Montar Jogos 5", 5, "concatenar6x", Q::AskUnlessSkipped, false, true},
                {"SpeedButton4", "Montar Jogos 6", 6, nullptr, Q::Ask, false, true},
                {"SpeedButton7", "Montar Jogos 7", 7, nullptr, Q::Ask, false, true},
                {"SpeedButton9", "Montar Jogos 10", 10, nullptr, Q::Ask, false, true},
                {"SpeedButton33", "Matriz para Espelho", 0, nullptr, Q::AskUnlessSkipped, false, false},
            },
            nullptr,
            "VideoCompostoLotomania",
            0,
            "CoolBar10",
        };
        // Box numbers start at 1 and the rows at index 0, so box 8 is boxes[7] and box 10 is
        // boxes[9]; box 11, at boxes[10], has buttons and is left out. The rows must therefore
        // stay in box order: one inserted ahead of these would move the mark to the wrong boxes.
        // Being without widgets does not keep a box from being a target, as the builder
        // "SpeedButton9" is set to box 10.
        for (int b = 8; b <= 10; ++b)
            c.boxes[size_t(b - 1)].modelOnly = true;   // no widgets: filled and read by the routines
        // From here on members are set by name and none of the assignments reads another, so their
        // order is free. A member named neither here nor in the list above keeps its default.
        c.unmarkAllSweepsCheckBoxes = true;
        c.parityMirrorRecounts = false;
        c.formGamesButton = "SpeedButton5";
        c.formLastSource = 10;
        c.formCopiesWhenNone = 3;
        c.clearAllButton = "SpeedButton13";
        c.padHelpLast = 0;   // the pad carries no hover text here
        c.clearAllCaption = "Limpar Todos";
        // The same three labels appear in the boxTools rows below, one for each of boxes 1 to 3,
        // so a renamed label has to be changed in both places.
        c.clearAllLabels = {"lbltodaspedras1", "lbltodaspedras2", "lbltodaspedras3"};
        // Used numbers and mirrors of boxes 1-3 (each mirror within its own box's numbers),
        // box 1's list saved as one line with its CR LF.
        {
            // Both pointers refer to string literals, which last as long as the program, so rows
            // that hold them stay valid after this block ends. The block only keeps the two names
            // local.
            const char *title = "Todas as Pedras Utilizadas na Matriz Abaixo";
            const char *quantas = "Quantas Dezenas Usadas na Matriz Abaixo";
            // The third row stops one value early: box 3 has no text like the one in quantas, and
            // that last member keeps its default. It also has nullptr where box 1 names
            // "SpeedButton131" and box 2 "BitBtn1", so a reader of these rows must expect both
            // gaps.
            c.boxTools = {
                {1, "SpeedButton140", 1, "SpeedButton131", "lblTitTodasPedras1", title, "lbltodaspedras1", quantas},
                {2, "SpeedButton141", 2, "BitBtn1", "lblTitTodasPedras2", title, "lbltodaspedras2", quantas},
                {3, "SpeedButton142", 3, nullptr, "lblTitTodasPedras3", title, "lbltodaspedras3"},
            };
        }
        // The text ends in an open bracket, so it is only the beginning of a title and its user
        // has to supply the rest. The words before the bracket are those of title above; change
        // the two together.
        c.poolTitleText = "Todas as Pedras Utilizadas na Matriz Abaixo (";
        c.savePoolButton = "SpeedButton153";
        c.savePoolEndsLine = true;
        c.groupsCheckedWithFixed = true;
        c.clearPadEmptiesBox1 = true;
        c.clearButtonEmptiesMatrices = true;
        c.leavingConfigsClearsMatrixLabels = true;
        // Each row leads from one box to the next by way of its run button. Row 1 names
        // "SpeedButton30", whose entry in matrixRuns ticks "concatenar3" and presses
        // "btnMontarJogos2", the builder of box 2; in the same way 2 leads to 3, 3 to 4 and,
        // through "g5", 4 to 5. The sizes 101 by 26 agree with the smallest size
        // buildMemberControls gives these buttons. Only the first row names "cb_matriz2"; the
        // others leave that member at its default.
        c.matrixSends = {
            {"SpeedButton21", "Trab/ com matrizes", 1, "SpeedButton30", 1004, 236, 0, 0, "cb_matriz2"},
            {"SpeedButton22", "Trab / com Matrizes", 2, "SpeedButton32", 1004, 236, 101, 26},
            {"SpeedButton37", "Trab/ com Matrizes", 3, "SpeedButton36", 948, 236, 101, 26},
            {"SpeedButton25", "Trab/ com Matrizes", 4, "g5", 839, 405, 101, 26},
        };
        // These are object names, not captions: the last button reads "g-5" but is called "g5".
        // The same four are created in buildMemberControls, and buildMatrixRuns looks them up by
        // name to attach their runs, so the spelling has to agree in all of these places.
        c.matrixRunButtons = {"SpeedButton30", "SpeedButton32", "SpeedButton36", "g5"};
        // "CheckBox2" is taken by the box that buildPadAids puts in the mode group, which switches
        // the numbers per game between 50 and 2. Two controls under one object name could not be
        // told apart by a search by name.
        c.matrixFlagName = "CheckBox2_matrizes";   // "CheckBox2" is "Igual A  50 Clique Aqui" here
        // Counted from 1, so this is the last box row, at index 10. Its list and save button end
        // in 11 but its check and clear buttons are "btnConferencia9" and "btn_limpar9"; take the
        // names from the row and do not compose them from the box number.
        c.matrixJoinTotalBox = 11;
        c.matrixJoinTotalShown = true;
        c.joinRelabelsEmptied = true;
        c.presetsKeepWaitingText = true;
        // Each row ties a text to the object name of a control, so the name must be spelled as in
        // the box rows: box 5 opens files with "btnabrirjogos5", without the underscore the others
        // have, and "btnConferencia9" belongs to box 11. Boxes 8 to 10 have no rows, having no
        // widgets to point at. The line breaks are set by hand inside the texts. Accented letters
        // take more than one byte in UTF-8, so the texts must not be read as Latin-1.
        c.helpRows = {
        {"spb_videos", nullptr, "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos . "},
        {"btnSortearGrupos", nullptr, "Clique aqui, para sorter os números  \r\nescolhidos anteriormente . "},
        {"rdoMontagemManual", nullptr, "Marcando aqui, você escolherá os números  \r\nmanualmente nos botões abaixo . "},
        {"rdoSortearDezenas", nullptr, "Marcando aqui, você escolherá os números  \r\nautomáticamente nos botões abaixo, \r\nclicando em marcar todas  marcar pares etc . "},
        {"spinNrPedras", nullptr, "Neste local você escolhe a quantidade  \r\nde dezenas que serão jogadas em cada grupo. "},
        {"spinNrGrupos", nullptr, "Neste local você escolhe a quantidade  \r\nde grupos que formarão seus jogos. "},
        {"spinDezenasPorJogo", nullptr, "Neste local você escolhe a quantidade  \r\nde dezenas que serão por grupos ou por jogo. "},
        {"gridFixas", nullptr, "Neste local é aonde ficará as pedras fixas  \r\nescolhidas por você, manualmente ou automáricamente. "},
        {"gridGrupos", nullptr, "Neste local é aonde ficará as pedras   \r\nescolhidas por você, manualmente ou automáricamente. "},
        {"btnMarcarTodas", nullptr, "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
        {"btnMarcarPares", nullptr, "Clicando neste botão você marcará todas as pedras pares   \r\n acima automáticamente. "},
        {"btnMarcarAcima", nullptr, "Clicando neste botão você marcará todas as pedras acima   \r\n de um número escolhido por você, automáticamente. "},
        {"btnDesmarcarTodas", nullptr, "Clicando neste botão você desmarcará todas as pedras    \r\n acima automáticamente. "},
        {"btnMarcarAbaixo", nullptr, "Clicando neste botão você marcará todas as pedras abaixo   \r\n de um número escolhido por você, automáticamente. "},
        {"btnMarcarImpares", nullptr, "Clicando neste botão você marcará todas as pedras Ímpares   \r\n acima automáticamente. "},
        {"btnMontarJogos1", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o primeiro local das combinações automáticamente. "},
        {"btnMontarJogos2", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o segundo local das combinações automáticamente. "},
        {"btnMontarJogos3", nullptr, "Clicando neste botão você enviará os jogos que criou   \r\n acima para o terceiro local das combinações automáticamente. "},
        {"btnLimpar", nullptr, "Clicando neste botão você limpará    \r\n todos os números e botões escolhidos. "},
        {"btnEstatistica", nullptr, "Clicando neste botão você verá as     \r\n estatísticas dos números previamente escolhidos. "},
        {"ListBoxJogos", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 1 que está na aba Configurações. "},
        {"Listbox_matrizes", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 1 que está na aba Configurações. "},
        {"ListBoxJogos2", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 2 que está na aba Configurações. "},
        {"ListBoxJogos4", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"ListBoxJogos3", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"ListBoxJogos6", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"ListBoxJogos7", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"ListBoxJogos11", nullptr, "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
        {"ListBoxJogos5", nullptr, "Neste local ficarão todos os números dos outros Treis   \r\n locais enviandos anteriormente, formando assim os jogos. "},
        {"btnSalvarJogos", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos2", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos3", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos6", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos7", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos5", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos4", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnSalvarJogos11", nullptr, "Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "},
        {"btnConferencia", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia2", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia3", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia6", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia7", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia5", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia4", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
        {"btnConferencia9", nullptr, "Clicando neste botão você poderá conferir   \r\n estes jogos acima ,para efeito de simulação. "},
        {"btn_abrirjogos", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btn_abrirjogos2", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btn_abrirjogos3", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btn_abrirjogos6", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btn_abrirjogos7", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"btnabrirjogos5", nullptr, "Clicando neste botão você poderá abrir um jogo  \r\n que tenha em seu computador ,para efeito de combinações. "},
        {"spinRetirarAleatorio", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas quer retirar dos jogos formados na aba jogos. "},
        {"Label13", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas quer retirar dos jogos formados na aba jogos. "},
        {"spinRetirarPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas pares quer retirar dos jogos formados na aba jogos. "},
        {"Label7", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas pares quer retirar dos jogos formados na aba jogos. "},
        {"spinRetirarImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas impares quer retirar dos jogos formados na aba jogos. "},
        {"Label12", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n quantas dezenas impares quer retirar dos jogos formados na aba jogos. "},
        {"spinDeixarJogosComPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas pares que você quer jogar. "},
        {"spinDeixarJogosComImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n os jogos com a quantidade dezenas impares que você quer jogar. "},
        {"spinRetirarJogosComPares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas pares que você não quer jogar. "},
        {"spinRetirarJogosComImpares", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas Impares que você não quer jogar. "},
        {"spinRetirarParesEntre", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas pares que estiver entre dois valores. "},
        {"spinRetirarImparesEntre", nullptr, "Marcando esta caixa aqui ao lado você poderá escolher  \r\n retirar somente os jogos com a quantidade dezenas Impares que estiver entre dois valores. "},
        {"spinRetirarAbaixo", nullptr, "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas abaixo de um\r\n certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {"spinRetirarAcima", nullptr, "Marcando esta caixa aqui ao lado você poderá colocar   \r\n aqui a quantidade de dezenas acima de um\r\n certo número,desde que já tenha escolhido a quantidade ao lado esquerdo. "},
        {"btnFiltrar", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. se tiver jogos com 20 pedras, você pode \r\n filtrar e retirar os 5 números excedentes aqui. "},
        {"btnFiltrar2", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. deixar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {"btnFiltrar3", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. tirar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {"btnFiltrar4", nullptr, "Clicando neste botão você irá filtrar   \r\ncom os números escolhidos os jogos que estão na aba Jogos, \r\n ex. tirar 10 ou 20 , ou mais ou menos jogos \r\n que satisfaçam o seu filtro. "},
        {"btn_espelho", nullptr, "Clicando neste botão você marcará todas   \r\nas pedras que estão desmarcadas ou vice e versa. "},
        {"spb_anteriores", nullptr, "Clicando neste botão você terá acesso   \r\na uma nova forma de efetuar seus jogos . "},
        };
        // The last point at which the record can still be changed; from here it becomes the const
        // static.
        return c;
    }();
    return config;
}

} // namespace Groups
