/*
 * Holds the table that turns one completer window design into five: for each game a builder
 * function fills a CompleterMember with names, captions, sizes, spin bounds and the groups of four
 * numbers. The builders share helpers that generate regular groups, label them and name their
 * spins. The rows are built together on the first call of completerMembers() and stay in place
 * afterwards, so windows may hold pointers to them; completerMember() finds a row by game code.
 * The strings and numbers here are not independent: the window looks controls up by these names
 * and uses sizes and groups by position.
 */
#include "CompleterMembers.h"

namespace {

// The label stays null here and is filled in by table(), which owns the label texts. The pattern's
// %1 takes the one-based group number, so "speLFQ%1" with 3 gives "speLFQ3".
QuadraGroup group(int i, std::vector<int> numbers, const QString &spinPattern)
{
    return {nullptr, std::move(numbers), spinPattern.arg(i)};
}

// Groups labelled Q1, Q2 ... in order; the spin names follow the pattern ("speLFQ%1").
QuadraTable table(const std::vector<std::vector<int>> &groups, const char *spinPattern, LoneBox lone = {})
{
    // The groups keep raw pointers into these byte arrays, so the vector is filled once and not
    // touched again; growing it later would leave earlier tables with dangling labels. It holds Q1
    // to Q30, which is the limit on groups per table. The longest table in use is Lotomania's,
    // with 25.
    static std::vector<QByteArray> labels;   // the labels outlive every table
    if (labels.empty())
        for (int i = 1; i <= 30; ++i)
            labels.push_back("Q" + QByteArray::number(i));
    QuadraTable t;
    // Position and name run one apart: index 0 gets label "Q1" and, with "speLFQ%1", the spin
    // "speLFQ1". The window relies on this order when it reads the spin values back group by
    // group.
    for (size_t i = 0; i < groups.size(); ++i) {
        QuadraGroup g = group(int(i + 1), groups[i], QLatin1String(spinPattern));
        g.label = labels[i].constData();
        t.groups.push_back(std::move(g));
    }
    t.lone = lone;
    return t;
}

// Step sets the distance inside a group and stride the distance between groups. fours(3, 1, 2, 8)
// gives 1 3 5 7, then 9 11 13 15, then 17 19 21 23. For groups that neither overlap nor leave a
// gap, stride must be four times step.
std::vector<std::vector<int>> fours(int count, int first, int step, int stride)
{
    // Group i: first + i*stride, then three more at step apart.
    std::vector<std::vector<int>> out;
    for (int i = 0; i < count; ++i) {
        const int a = first + i * stride;
        out.push_back({a, a + step, a + 2 * step, a + 3 * step});
    }
    return out;
}

// Shared by Dupla Sena and Mega-Sena. The sizes must stay in increasing order, since the window
// lays the boxes out by position and takes the first ticked one as the chosen size. The names
// become object names as written, the capital in "Chk18" included.
std::vector<SizeBox> senaSizes()
{
    return {{3, "chk3", "3 numeros"},   {4, "chk4", "4 numeros"},   {5, "chk5", "5 números"},
            {6, "chk6", "6 números"},   {7, "chk7", "7 numeros"},   {8, "chk8", "8 números"},
            {9, "chk9", "9 números"},   {10, "chk10", "10 números"}, {11, "chk11", "11 números"},
            {12, "chk12", "12 números"}, {13, "chk13", "13 números"}, {14, "chk14", "14 números"},
            {15, "chk15", "15 números"}, {16, "chk16", "16 números"}, {17, "chk17", "17 números"},
            {18, "Chk18", "18 números"}};
}

// Three patterns keep the spins of the three quadra tabs apart: group 2 is speLFQ2, spLFQ2Impar or
// spLFQ2Par. With a shared pattern the later tab would replace the earlier one in the window's
// lookup by name.
const char *const AllSpins = "speLFQ%1";
const char *const OddSpins = "spLFQ%1Impar";
const char *const EvenSpins = "spLFQ%1Par";

CompleterMember lotofacil()
{
    // The empty braces matter: fields a builder does not set become null, false, zero or empty,
    // and the window reads those as "this game has none". The quadraTabs captions keep the
    // defaults of the struct.
    CompleterMember m{};
    m.game = GameCode::Lotofacil;
    m.windowClass = "Tfrm_combinacao_lotofacil";
    m.objectName = "frm_combinacao_lotofacil";
    m.lotteryItem = "Lotofacil";
    m.sizes = {{7, "chk7", "7 numeros"},   {8, "chk8", "8 números"},   {9, "chk9", "9 números"},
               {10, "chk10", "10 números"}, {11, "chk11", "11 números"}, {12, "chk12", "12 números"},
               {13, "chk13", "13 números"}, {14, "chk14", "14 números"}, {15, "chk15", "15 números"},
               {16, "chk16", "16 números"}, {17, "chk17", "17 números"}, {18, "Chk18", "18 números"}};
    // The start size must be one of the sizes above, because the window ticks its box without
    // checking that it exists. The same holds for pickSize and for the entries of
    // markAllSizeOrder.
    m.startSize = 15;
    m.highest = 25;
    m.top = 25;
    m.optionRadio = true;
    m.generateButton = "Button2";
    m.sendMode = SendMode::LookFirst;
    m.removerButton = "SpeedButton14";
    m.removerCaption = "Eliminar Pedras Escolhidas por mim";
    m.removerRadio = "rb_lotofacil";
    m.sidePanel = "CoolBar4";
    m.sidePanelButton = "fsb_completarjogos";
    m.exitButton = "BitBtn1";
    m.exitCaption = "&Sair";
    m.openInternalButton = "SpeedButton51";
    m.sizeMessage = "Selecione uma combinação de números para Lotofácil:\r\n"
                    "7 números,8 números,9 números,10 números,11 números,12 números,\r\n"
                    "13 números,14 números,15 números, 16 números , 17 números ou 18 numeros";
    m.cutKeepsOneLess = true;
    m.pageControl = "pgLotoFacil";
    m.quadraTabInFront = true;
    m.quadraTabs[0] = "Quadras Impares e Pares";
    m.quadraTabs[1] = "Quadras Impares";
    m.quadraTabs[2] = "Quadras pares";
    m.padColumns = 5;
    m.padClear = "SpeedButton5";
    m.padMarkAll = "SpeedButton10";
    // The window ticks these one after another, so the sequence counts and not just the set; 15
    // stands a second time at the end.
    m.markAllSizeOrder = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 15};
    m.quadraClear[0] = "SpeedButton6";
    m.quadraClear[1] = "SpeedButton7";
    m.quadraClear[2] = "SpeedButton8";
    m.rangeMin = 0;
    m.rangeMax = 25;
    // Square blocks of a card five numbers wide: 1 2 over 6 7, then 3 4 over 8 9. The rest of the
    // last row (21 to 24) and of the last column (5 10 15 20) form the fifth and sixth group, and
    // 25, left over from six groups of four, gets the lone box.
    m.all = table({{1, 2, 6, 7}, {3, 4, 8, 9}, {11, 12, 16, 17}, {13, 14, 18, 19}, {21, 22, 23, 24}, {5, 10, 15, 20}},
                  AllSpins, {"chkQ7", "Q7", 25});
    // Three groups of four cover the odd numbers 1 to 23, so the thirteenth, 25, needs the lone
    // box. The twelve even numbers 2 to 24 on the next line divide evenly and need none.
    m.odd = table(fours(3, 1, 2, 8), OddSpins, {"chkLFQI4", "Q 4", 25});
    m.even = table(fours(3, 2, 2, 8), EvenSpins);
    m.pickListShown = true;
    m.pickSize = 15;
    m.pickNeedsSelection = true;
    m.pickButton4 = true;
    m.mirrorFileButton = "SpeedButton9";
    m.mirrorFileMissingTold = true;
    m.focusEmptiesList = true;
    m.videoButton = "spb_videos";
    m.videoKey = "VideoCompletarLotofacil";
    m.header = "Combinar com um clique";
    m.numbersNote = "O complemento será dentro das pedras\r\nescolhidas.Para escolher marque acima";
    m.oddTabNote = "Deve ter uma mensagem, você pode escolher\r\naté x pedras, depois outra, vocÊ já escolheu\r\n"
                   "todas as pedras. e ele escolherá acima, tipo\r\n2 pedras na quadra 1 , \r\n3 na quadra 2 etc. etc";
    return m;
}

CompleterMember duplasena()
{
    CompleterMember m{};
    m.game = GameCode::DuplaSena;
    m.windowClass = "Tfrm_combinacao_duplasena";
    m.objectName = "frm_combinacao_duplasena";
    m.lotteryItem = "DuplaSena";
    m.sizes = senaSizes();
    m.startSize = 6;
    m.highest = 50;
    m.top = 50;
    m.generateButton = "SpeedButton5";
    m.sendMode = SendMode::LookFirst;
    m.removerButton = "SpeedButton8";
    m.removerCaption = "Eliminar Pedras Escolhidas Por Mim";
    m.removerRadio = "rb_duplasena";
    m.sidePanel = "CoolBar8";
    m.sidePanelButton = "fsb_completarjogos_duplasena";
    m.exitButton = "SpeedButton6";
    m.exitCaption = "SAIR";
    m.openInternalButton = "SpeedButton9";
    m.sizeMessage = "Selecione uma combinação de números para Duplasena:\r"
                    "4 números,5 números,6 números,7 números,8 números,9 números,10 números,11 números,12 números,\r"
                    "13 números,14 números,15 números, 16 números , 17 números ou 18 numeros";
    m.refusalQuirkAtSix = true;
    m.pageControl = "pg_mega";
    m.padColumns = 10;
    m.padClear = "SpeedButton7";
    m.padMarkAll = "SpeedButton10";
    m.markAllSizeOrder = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 3};
    m.rangeMin = 0;
    m.rangeMax = 60;
    // Twelve groups of four reach 48; the remaining 49 and 50 form a thirteenth group of two, so
    // code using the groups cannot assume four numbers in each.
    std::vector<std::vector<int>> all = fours(12, 1, 1, 4);
    all.push_back({49, 50});
    m.all = table(all, AllSpins);
    // Written out by hand because the groups follow blocks of the card and not a fixed stride. The
    // six groups hold the 24 odd numbers up to 47 and the lone box adds 49; the even table does
    // the same with 2 to 48 and 50.
    m.odd = table({{1, 3, 11, 13}, {5, 7, 15, 17}, {9, 29, 19, 39}, {21, 23, 31, 33}, {25, 27, 35, 37}, {41, 43, 45, 47}},
                  OddSpins, {"chkLFQ7", "Q7", 49});
    m.even = table({{2, 4, 12, 14}, {6, 8, 16, 18}, {10, 20, 30, 40}, {22, 24, 32, 34}, {26, 28, 36, 38}, {42, 44, 46, 48}},
                   EvenSpins, {"CHKQL7", "Q7", 50});
    m.pickSize = 6;
    m.pickOnLineAdded = true;
    m.videoButton = "SpeedButton51";
    m.videoKey = "VideoCompletarDuplasena";
    m.header = "          Combinar com um clique";
    return m;
}

CompleterMember megasena()
{
    CompleterMember m{};
    m.game = GameCode::MegaSena;
    m.windowClass = "Tfrm_combinacao_megasena";
    m.objectName = "frm_combinacao_megasena";
    m.lotteryItem = "Megasena";
    m.sizes = senaSizes();
    m.startSize = 6;
    m.highest = 60;
    m.top = 60;
    m.generateButton = "SpeedButton5";
    m.sendMode = SendMode::StartFirst;
    m.removerButton = "SpeedButton12";
    m.removerCaption = "Eliminar Pedras Escolhidas Por Mim";
    m.removerRadio = "rb_megasena";
    // Its show and close leave the main window alone: the Mega-Sena panel and
    // fsb_completarjogos_sena stay as they are.
    m.sidePanel = nullptr;
    m.sidePanelButton = nullptr;
    m.exitButton = "SpeedButton6";
    m.exitCaption = "SAIR";
    m.openInternalButton = "SpeedButton51";
    m.sizeMessage = "Selecione uma combinação de números para Megasena:\r\n"
                    "4 números,5 números,6 números,7 números,8 números,9 números,10 números,11 números,12 números,\r\n"
                    "13 números,14 números,15 números, 16 números , 17 números ou 18 numeros";
    m.refusalQuirkAtSix = true;
    m.pageControl = "pg_mega";
    m.padColumns = 10;
    m.padClear = "SpeedButton7";
    m.padMarkAll = "SpeedButton11";
    m.markAllSizeOrder = {15, 16, 17, 18, 8, 7, 9, 10, 11, 12, 13, 14, 4, 5, 6, 3};
    m.quadraClear[0] = "SpeedButton8";
    m.quadraClear[1] = "SpeedButton9";
    m.quadraClear[2] = "SpeedButton10";
    m.rangeMin = 0;
    m.rangeMax = 60;
    // Blocks of two by two on a card ten numbers wide, three block rows of five. rowPair 1 and
    // colPair 2 give a = 25 and the group 25 26 35 36; the last block is 49 50 59 60. The fifteen
    // blocks cover 1 to 60 once.
    std::vector<std::vector<int>> all;
    for (int rowPair = 0; rowPair < 3; ++rowPair)
        for (int colPair = 0; colPair < 5; ++colPair) {
            const int a = rowPair * 20 + colPair * 2 + 1;
            all.push_back({a, a + 1, a + 10, a + 11});
        }
    m.all = table(all, AllSpins);
    // Seven groups of four and the pair 49 59 make up the thirty odd numbers. The even table is
    // the same layout with one added to each number.
    m.odd = table({{1, 3, 11, 13}, {5, 7, 15, 17}, {9, 19, 29, 39}, {21, 23, 31, 33}, {25, 27, 35, 37}, {41, 43, 51, 53},
                   {45, 47, 55, 57}, {49, 59}},
                  OddSpins);
    m.even = table({{2, 4, 12, 14}, {6, 8, 16, 18}, {10, 20, 30, 40}, {22, 24, 32, 34}, {26, 28, 36, 38}, {42, 44, 52, 54},
                    {46, 48, 56, 58}, {50, 60}},
                   EvenSpins);
    m.pickSize = 6;
    m.megaSenaTools = true;
    m.clientSize = QSize(877, 567);
    m.header = "Combinar com um clique";
    return m;
}

CompleterMember lotomania()
{
    CompleterMember m{};
    m.game = GameCode::Lotomania;
    m.windowClass = "Tfrm_combinacao_lotomania";
    m.objectName = "frm_combinacao_lotomania";
    m.lotteryItem = "Lotomania";
    // Names and captions follow from the size, as in "chk5" and "5 numeros" with the accent. The
    // list must keep increasing, like the hand-written ones.
    for (int n : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60})
        m.sizes.push_back({n, "chk" + QByteArray::number(n), QByteArray::number(n) + " números"});
    m.startSize = 50;
    // The numbers run from 1 to 100 internally and 100 is shown as "00". That is why the highest
    // number is 100 while the top of a fresh draw is 99.
    m.highest = 100;
    m.top = 99;
    m.generateButton = "SpeedButton5";
    m.sendMode = SendMode::LookFirst;
    m.removerButton = "SpeedButton11";
    m.removerCaption = "Retirar Pedras Escolhidas Por Mim";
    m.removerRadio = "rb_lotomania";
    m.sidePanel = "CoolBar10";   // the Lotomania toolbar, not its side panel
    m.sidePanelButton = "fsb_completarjogos_lotomania";
    m.exitButton = "BitBtn1";
    m.exitCaption = "&Sair";
    m.keepIsRadio = true;
    m.openInternalButton = "SpeedButton51";
    m.sizeMessage = "Selecione uma combinação de números para Lotomania:\r50 números";
    m.pageControl = "pg_lotomania";
    m.pageSize = QSize(375, 525);
    m.padColumns = 10;
    m.padClear = "SpeedButton6";
    m.padMarkAll = "SpeedButton10";
    m.markAllSizeOrder = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60};
    m.quadraClear[0] = "SpeedButton7";
    m.quadraClear[1] = "SpeedButton8";
    m.quadraClear[2] = "SpeedButton9";
    // Twenty-four groups reach 96 and the last one is 97 98 99 100, shown as 97 98 99 00. The odd
    // and even tables below use twelve groups up to 95 and 96, and then a pair: 97 99 and 98 100.
    std::vector<std::vector<int>> all = fours(24, 1, 1, 4);
    all.push_back({97, 98, 99, 100});
    m.all = table(all, AllSpins);
    std::vector<std::vector<int>> odd = fours(12, 1, 2, 8);
    odd.push_back({97, 99});
    m.odd = table(odd, OddSpins);
    std::vector<std::vector<int>> even = fours(12, 2, 2, 8);
    even.push_back({98, 100});
    m.even = table(even, EvenSpins);
    m.pickListShown = true;
    m.pickSize = 50;
    m.mirrorFileButton = "SpeedButton13";
    m.videoButton = "spb_videos";
    m.videoKey = "VideoCompletarLotomania";
    m.videoHint = "Veja o Vídeo sobre esta combinação";
    m.clientSize = QSize(952, 617);
    m.header = "Combinar com um clique";
    m.allBoxesHint = "Visualizar os resultados, \r\né mais uma opção.";
    return m;
}

CompleterMember quina()
{
    CompleterMember m{};
    m.game = GameCode::Quina;
    m.windowClass = "Tfrm_combinacao_quina";
    m.objectName = "frm_combinacao_quina";
    m.lotteryItem = "Quina";
    m.sizes = {{2, "chk2", "2 números"}, {3, "chk3", "3 números"}, {4, "chk4", "4 números"},
               {5, "chk5", "5 números"}, {6, "chk6", "6 números"}, {7, "chk7", "7 números"}};
    m.startSize = 5;
    m.highest = 80;
    m.top = 80;
    m.generateButton = "SpeedButton5";
    m.sendMode = SendMode::LookFirst;
    m.removerButton = "SpeedButton11";
    m.removerCaption = "Eliminar Pedras Escolhidas Por Mim";
    m.removerRadio = "rb_quina";
    m.sidePanel = "CoolBar6";
    m.sidePanelButton = "fsb_completarjogos_quina";
    m.exitButton = "BitBtn1";
    m.exitCaption = "&Sair";
    m.openInternalButton = "SpeedButton51";
    m.sizeMessage = "Selecione uma combinação de números para Quina:\r5 números, 6 números ou 7 números";
    m.pageControl = "pg_quina";
    m.pageSize = QSize(374, 513);
    m.padColumns = 10;
    m.padClear = "SpeedButton6";
    m.padMarkAll = "SpeedButton10";
    m.markAllSizeOrder = {2, 3, 4, 5, 6, 7, 5};
    m.quadraClear[0] = "SpeedButton7";
    m.quadraClear[1] = "SpeedButton8";
    m.quadraClear[2] = "SpeedButton9";
    // Eighty divides by four, so no pair or lone box is needed: twenty groups here, and ten each
    // for odd and even, ending in 73 75 77 79 and 74 76 78 80.
    m.all = table(fours(20, 1, 1, 4), AllSpins);
    m.odd = table(fours(10, 1, 2, 8), OddSpins);
    m.even = table(fours(10, 2, 2, 8), EvenSpins);
    m.pickSize = 5;
    m.clientSize = QSize(879, 571);
    m.header = "Combinar com um clique";
    return m;
}

} // namespace

// Returns the position in sizes, which is also the position of the box in the window. For
// Lotofácil, size 7 is at 0 and 15 at 8; a size the game does not offer, such as 6, gives -1.
int CompleterMember::sizeBoxIndex(int size) const
{
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].size == size)
            return int(i);
    return -1;
}

const std::vector<const CompleterMember *> &completerMembers()
{
    // Function statics are built on the first call and live until the program ends. The pointers
    // in the second vector, and the one each window keeps, depend on this array not moving. A new
    // game needs an entry in both lines.
    static const CompleterMember rows[] = {lotofacil(), duplasena(), megasena(), lotomania(), quina()};
    static const std::vector<const CompleterMember *> all{&rows[0], &rows[1], &rows[2], &rows[3], &rows[4]};
    return all;
}

const CompleterMember &completerMember(GameCode game)
{
    for (const CompleterMember *m : completerMembers())
        if (m->game == game)
            return *m;
    // A code without a row falls back to Lotofácil, the first row, so the reference is valid for
    // whatever code comes in.
    return *completerMembers().front();
}

// Gives 7 as "07", and both 0 and 100 as "00". The window compares numbers with the pieces of a
// line as text, so this form has to match the way lines are written.
QByteArray twoDigits(int n)
{
    if (n == 100 || n == 0)
        return QByteArrayLiteral("00");
    return QByteArray::number(n).rightJustified(2, '0');
}
