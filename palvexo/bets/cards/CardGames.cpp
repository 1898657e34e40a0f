/*
 * Keeps one constant row of settings for each of five lottery games and hands the rows out by
 * reference, either one by game code or the whole run as a span. The hint arrays come first
 * because the rows hold spans into them; arrays and rows have static storage, so what a caller
 * receives stays valid until the program ends. Macros carry the texts that several windows share
 * and are undefined once the last array has used them. Prices are not written here but fetched
 * through betPrice while the table is initialised, so unless those calls are constant expressions,
 * other static initialisers must not depend on the table.
 */
#include "CardGames.h"

#include <array>
#include <stdexcept>

namespace {

// Hover texts of the Lotofácil window; the Mega-Sena window sets the same ones.
#define HOVER_COMMON                                                                                              \
    {"btnadd", "Click aqui para adicionar \r\n os jogos criados,na caixa abaixo  "},                               \
        {"btnLimpar", "Click aqui para Limpar \r\n todos botões   "},                                              \
        {"Primeiro", "clique aqui para ir para o primeiro registro, depois de gerar as combinações"},              \
        {"Anterior", "clique aqui para ir para o registro anterior, depois de gerar as combinações"},              \
        {"Proximo", "clique aqui para ir para o próximo registro, depois de gerar as combinações"},                \
        {"Ultimo", "clique aqui para ir para o Último registro, depois de gerar as combinações"},                  \
        {"spb_imprimir", "Click aqui para Imprimir seus \r\n  jogos criados."},                                    \
        {"SpinEdit1", "escolha aqui a quantidade de números que quer \r\n que seja criado em seu jogo,e clique no " \
                      "botão abaixo"},                                                                            \
        {"spb_salvar", "Click aqui para salvar seus \r\n jogos criados, em seu computador"},                      \
        {"Abrir", "Click aqui para abrir,seus \r\n  jogos que estiverem em seus arquivos"},                       \
        {"spb_limpar", "Click aqui para Limpar \r\n os jogos criados,na caixa abaixo  "},                         \
        {"spb_conferir", "Click aqui para Simular resultados \r\n com seus  jogos criados,na caixa ao lado"},     \
        {"cbaleatorios", "Click aqui para liberar a criação \r\n de jogos aleatórios em grandes quantidades"},    \
        {"Extra", "Marque aqui quantos números  \r\n quer jogar por cada cartão criado"},                          \
        {"cartelas", "Escolha aqui, quantos cartões  \r\n de jogos aleatórios quer criar"},                       \
        {"dxbutton", "Click aqui para gerar seus jogos \r\n quando Gerar cartões aleatóriamente acima estiver "    \
                     "marcado"}

// Kept apart from HOVER_COMMON because the two windows that show this text name the button
// differently: gerar_fixosealeatorios in one, spb_geraraleatorios in the other. Each name has to
// equal makerButton in its row, or the text is tied to a control other than the one that opens the
// maker. The macro is a bare string expression without a comma, so it fits inside the braces of an
// entry.
#define MAKER_HOVER                                                                                               \
    "Click aqui para ir para o formulário de criações \r\n de jogos com a escolha de números fixos e aleatórios " \
    "juntos"

// HOVER_COMMON ends without a comma, so the comma after it here is what allows more entries to
// follow. The 16 shared entries and these four make 20. The fill button Spbg10 is left out on
// purpose of the data layout: the row sets plainFillHint, which gives that button its hover text
// from its caption instead of from this list.
constexpr CardHint LotofacilHover[] = {
    HOVER_COMMON,
    {"gerar_fixosealeatorios", MAKER_HOVER},
    {"cbindividual", "Clique aqui para escolher  \r\n os números que quer jogar aleatoriamente,em cartões individuais"},
    {"cb_eumarco", "Clique aqui para escolher  \r\n os números que quer jogar manualmente"},
    {"autorelevo", "clique aqui para colocar,os componentes em auto relêvo"},
};

// Shares 16 entries with LotofacilHover, so a wording changed in HOVER_COMMON changes in both
// windows. The boxes cbindividual and cb_eumarco have no hover text here; for this game their help
// is the fixed hint that MegaSenaLayout takes from LAYOUT_COMMON. The row sets
// hoverHintsFollowHelp, so these texts depend on the help box being ticked.
constexpr CardHint MegaSenaHover[] = {
    HOVER_COMMON,
    {"spb_geraraleatorios", MAKER_HOVER},
};

#undef HOVER_COMMON
#undef MAKER_HOVER

// Two rows point at this array, Quina and Lotomania, so an edit made for one window shows in the
// other; give Lotomania its own array if they must differ. Both rows leave hoverHintsFollowHelp
// false, which makes these four texts independent of the help box. The same four controls also
// have longer fixed hints in LAYOUT_COMMON.
constexpr CardHint QuinaHover[] = {
    {"Primeiro", "clique aqui  para o primeiro registro, depois de gerar as combinações"},
    {"Anterior", "clique aqui para para o registro anterior, depois de gerar as combinações"},
    {"Proximo", "clique aqui para para o próximo registro, depois de gerar as combinações"},
    {"Ultimo", "clique aqui para para o Último registro, depois de gerar as combinações"},
};

// Differs from QuinaHover in the text of Primeiro alone; the other three entries are the same
// character for character. Nothing links the two arrays, so a wording meant for both has to be
// changed in both places.
constexpr CardHint DuplaSenaHover[] = {
    {"Primeiro", "clique aqui para para o primeiro registro, depois de gerar as combinações"},
    {"Anterior", "clique aqui para para o registro anterior, depois de gerar as combinações"},
    {"Proximo", "clique aqui para para o próximo registro, depois de gerar as combinações"},
    {"Ultimo", "clique aqui para para o Último registro, depois de gerar as combinações"},
};

// Buttons whose help the window writes out at length.
#define LONG_HINTS                                                                                                 \
    {"spb_conferir", "Clicando aqui, os jogos da caixa ao lado serão enviados ao programa de \r\nconferência, "    \
                     "onde poderá conferi-los com os resultados dos sorteios."},                                     \
        {"spb_salvar", "Clicando aqui, você escolherá uma pasta e um nome de arquivo \r\npara guardar os jogos "   \
                       "da caixa ao lado em seu computador."},                                                       \
        {"Abrir", "Clicando aqui, você escolherá um arquivo de jogos salvo antes \r\n(.txt ou .apo) para trazê-lo " \
                  "para a caixa ao lado."}

// Takes just LONG_HINTS and not LAYOUT_COMMON, so this window has four fixed hints; its other
// controls get their words from LotofacilHover. Spbg10 is the row's fillButton. The 15 in its text
// is plain wording that follows no field: with fixedFillCount 0 the count filled is read from the
// button's caption, and a change of cardMinimum would not reach this string.
constexpr CardHint LotofacilLayout[] = {
    {"Spbg10", "Click aqui para gerar um Cartão Com 15 Números"},
    LONG_HINTS,
};

// Fixed hints of the other four windows.
#define LAYOUT_COMMON                                                                                             \
    {"dxbutton", "Clicando aqui, você irá gerar todos  os cartões escolhidos"},                                    \
        {"spb_geraraleatorios", "Clicando aqui, você será direcionado ao \r\nformulário , aonde poderá efetuar "   \
                                "seus \r\njogos usando números fixos e aleatórios."},                              \
        {"cbaleatorios", "Marcando aqui, se abrirá a opção para gerar\r\ncentenas de cartões aleatóriamente."},    \
        {"btnLimpar", "Limpa todos os botões para começar novamente."},                                            \
        {"btnadd", "Clicando neste local, enviará os jogos escolhidos \r\npara a caixa abaixo a esquerda."},       \
        {"spb_imprimir", "Clicando neste botão, você irá para o formulário de impressão\r\ne poderá escolher a "   \
                         "forma que quer imprimir seus jogos."},                                                   \
        {"Primeiro", "Este botão é para navegar no cartão de loteria ao lado.\r\nquer dizer o primeiro jogo "      \
                     "gerado aparece em cima."},                                                                   \
        {"Anterior", "Este botão é para navegar no cartão de loteria ao lado.\r\nquer dizer o  jogo anterior "     \
                     "gerado aparece."},                                                                           \
        {"Ultimo", "Este botão é para navegar no cartão de loteria ao lado.\r\nquer dizer o último  jogo gerado "  \
                   "aparece."},                                                                                    \
        {"Proximo", "Este botão é para navegar no cartão de loteria ao lado.\r\nquer dizer o próximo jogo gerado " \
                    "aparece."},                                                                                   \
        {"cbindividual", "para gerar números  aleatórios individuaolmente\r\né preciso que  esta caixa esteja "    \
                         "marcada"},                                                                               \
        {"cb_eumarco", "marcando aqui, você escolherá seus cartões de um \r\nem um"},                             \
        {"spb_limpar", "Limpar os jogos feitos que estão disponíveis  ao lado."},                                  \
        {"quant_apostas", "Local que mostrará a quantidade de jogos que criou."},                                  \
        {"CEdit1", "Local que mostrará o valor a ser pago dos jogos"},                                             \
        LONG_HINTS

// The help box stays out of LAYOUT_COMMON because its wording is not the same everywhere: three of
// the four arrays built on that list use this text, while Mega-Sena writes its own. Each of the
// four therefore adds its cb_ajuda entry itself, and a new array built on the common list needs
// one too.
#define HELP_BOX_HINT "Marcando esta caixa, passe o mouse em cima dos \r\nlocais que quer saber o que ele faz."

// LAYOUT_COMMON ends in LONG_HINTS, and a macro inside a macro is expanded at the point of use,
// not where it was defined. LONG_HINTS must therefore still be defined on this line, which is why
// the #undef lines stand after the last layout array. The result is 15 entries, the three long
// ones and the help box, 19 in all.
constexpr CardHint QuinaLayout[] = {LAYOUT_COMMON, {"cb_ajuda", HELP_BOX_HINT}};
// Same 18 shared entries as the other three, with a different text for cb_ajuda. Several controls,
// btnadd and Primeiro among them, appear both here and in MegaSenaHover, so changing the help for
// one of them in this window means looking at both lists.
constexpr CardHint MegaSenaLayout[] = {
    LAYOUT_COMMON,
    {"cb_ajuda", "Marque aqui, e passe o mouse em cima dos componentes \r\n            para ver as dicas de "
                 "funcionamentos"},
};
// Holds the same entries as QuinaLayout but is an array of its own, so an entry added here reaches
// Dupla Sena alone, while an edit in LAYOUT_COMMON reaches four windows. The shared spb_imprimir
// hint comes along even though this row has prints set to false and its window hides that button.
constexpr CardHint DuplaSenaLayout[] = {LAYOUT_COMMON, {"cb_ajuda", HELP_BOX_HINT}};
// One entry longer than the other three, 20 against 19, which needs no change elsewhere because
// the row's span takes its length from the array. The extra name, spb_videos, has to match
// videoButton in the Lotomania row. Lotofácil uses the same button name but has no fixed hint for
// it.
constexpr CardHint LotomaniaLayout[] = {
    LAYOUT_COMMON,
    {"cb_ajuda", HELP_BOX_HINT},
    {"spb_videos", "Veja o Vídeo sobre esta combinação"},
};

#undef LAYOUT_COMMON
#undef HELP_BOX_HINT
#undef LONG_HINTS


// Shared by the four rows whose maker button is spb_geraraleatorios; Lotofácil has its own
// one-line caption. The line breaks are part of the text, including the one at the end, so
// trimming the string changes how the caption is laid out on the button.
constexpr const char *OtherMakerCaption = "gerar Cartões\nFixos e Aleatórios\n";
// The pressLabel of every row but Lotofácil's. Lotomania also uses it as fillLabel, so its label
// reads alike after a press and after a random fill; for Quina, Mega-Sena and Dupla Sena the
// prefix changes from this one to "escolhidas: " after a fill. The blank at the end separates the
// prefix from what is appended to it.
constexpr const char *OthersPressLabel = "Total de Dezenas escolhidas: ";

// Designated initialisers must follow the member order of CardGame, and a member left out compiles
// silently as 0, false, null or an empty span, so a new field has to be set in each row. The modes
// braces are positional instead: Quina's sixth and seventh values are ownMarkEmptiesList and
// ownMarkEitherWay, and reordering CardModes would shift them without an error. The array size is
// written out: a sixth row without raising the 5 fails to compile, while a removed row leaves a
// zeroed one behind. Only Lotomania, with padLast 100, needs hundredButton and hundredCell.
const std::array<CardGame, 5> Table{{
    {
        .game = GameCode::Lotofacil,
        .windowClass = "TFrm_gerarcartoeslotofacil",
        .caption = "Gerar Cartões da Lotofácil Aleatóriamente",
        .padLast = 25,
        .padColumns = 5,
        .hundredButton = nullptr,
        .hundredCell = nullptr,
        .maxPicks = 18,
        .cardMinimum = 15,
        .minimumMessage = "Você precisa escolher 15 Números para Gerar o Jogo",
        .padRule = PadRule::Standard,
        .padHint = "Clique em um dos Botões para Escolher um Número",
        .fillButton = "Spbg10",
        .fixedFillCount = 0,
        .fillZeroDoesNothing = false,
        .reseedEachFillDraw = false,
        .spin1 = {"15", 15, 21},
        .extra = {"10", 10, 21},
        .spin1First = false,
        .loteriaItem = 1,
        .randomCards = true,
        .priceMinSize = betPrice(GameCode::Lotofacil).minSize,
        .priceMaxSize = betPrice(GameCode::Lotofacil).maxSize,
        .priceChoose = betPrice(GameCode::Lotofacil).choose,
        .basePrice = betPrice(GameCode::Lotofacil).basePrice,
        .addPricedByFillCaption = false,
        .openLinePrice = "1,25",
        .openNormalisesLines = false,
        .hundredFirstInLine = false,
        .countEdit = "Edit51",
        .pressLabel = "escolhidas: ",
        .fillLabel = "escolhidas: ",
        .sidePanel = "CoolBar4",
        .sidePanelButton = "fsb_aleatoria",
        .sendStartFirst = false,
        .sendCaption = "Conferência de Resultados",
        .prints = false,
        .printShowsListPage = false,
        .makerButton = "gerar_fixosealeatorios",
        .makerCaption = "Gerar Cartões Fixos e  Aleatórios",
        .makerClass = "TFrm_loterias",
        .makerOpening = MakerOpening::OwnedOpenOrActivate,
        .selectedTag = 2,
        .nextTag = 1,
        .thirdTitle = false,
        .navigation = Navigation::Plain,
        .modes = {true, false, true, false, false, false, false, false},
        .runsIndividualOnShow = true,
        .addEnabledAtOpen = false,
        .addDisablesButton = false,
        .addShowsLine = false,
        .repaintAfterAddOnSecond = false,
        .countsGames = false,
        .helpCoversFields = true,
        .layoutHints = LotofacilLayout,
        .hoverHints = LotofacilHover,
        .hoverHintsFollowHelp = true,
        .plainFillHint = true,
        .fillHintMin = 0,
        .fillHintMax = 0,
        .videoButton = "spb_videos",
        .videoAddressKey = "VideoGeradorCartoesLotofacil",
        .autoRelief = true,
    },
    {
        .game = GameCode::Quina,
        .windowClass = "TFrm_gerarcartoesquina",
        .caption = "Gerar Cartões da Quina  Aleatóriamente",
        .padLast = 80,
        .padColumns = 10,
        .hundredButton = nullptr,
        .hundredCell = nullptr,
        .maxPicks = 7,
        .cardMinimum = 5,
        .minimumMessage = "Você precisa escolher pelo menos 5 Números para Gerar o Jogo",
        .padRule = PadRule::Standard,
        .padHint = nullptr,
        .fillButton = "Spbg1",
        .fixedFillCount = 0,
        .fillZeroDoesNothing = false,
        .reseedEachFillDraw = false,
        .spin1 = {"5", 5, 15},
        .extra = {"5", 5, 15},
        .spin1First = false,
        .loteriaItem = 2,
        .randomCards = true,
        .priceMinSize = betPrice(GameCode::Quina).minSize,
        .priceMaxSize = betPrice(GameCode::Quina).maxSize,
        .priceChoose = betPrice(GameCode::Quina).choose,
        .basePrice = betPrice(GameCode::Quina).basePrice,
        .addPricedByFillCaption = false,
        .openLinePrice = "1,25",
        .openNormalisesLines = false,
        .hundredFirstInLine = false,
        .countEdit = "quant_apostas",
        .pressLabel = OthersPressLabel,
        .fillLabel = "escolhidas: ",
        .sidePanel = "CoolBar6",
        .sidePanelButton = "fsb_aleatoria_quina",
        .sendStartFirst = false,
        .sendCaption = "Conferir Resultados",
        .prints = true,
        .printShowsListPage = true,
        .makerButton = "spb_geraraleatorios",
        .makerCaption = OtherMakerCaption,
        .makerClass = "TFrm_loterias_quina",
        .makerOpening = MakerOpening::NewInstanceAndClose,
        .selectedTag = 2,
        .nextTag = 1,
        .thirdTitle = false,
        .navigation = Navigation::QuinaSteps,
        .modes = {false, false, false, false, false, true, true, false},
        .runsIndividualOnShow = false,
        .addEnabledAtOpen = false,
        .addDisablesButton = true,
        .addShowsLine = false,
        .repaintAfterAddOnSecond = false,
        .countsGames = false,
        .helpCoversFields = false,
        .layoutHints = QuinaLayout,
        .hoverHints = QuinaHover,
        .hoverHintsFollowHelp = false,
        .plainFillHint = false,
        .fillHintMin = 5,
        .fillHintMax = 7,
        .videoButton = nullptr,
        .videoAddressKey = nullptr,
        .autoRelief = false,
    },
    {
        .game = GameCode::MegaSena,
        .windowClass = "TFrm_gerarcartoesmegasena",
        .caption = "Gerar Cartões da MegaSena  Aleatóriamente",
        .padLast = 60,
        .padColumns = 10,
        .hundredButton = nullptr,
        .hundredCell = nullptr,
        .maxPicks = 15,
        .cardMinimum = 6,
        .minimumMessage = "Você precisa escolher pelo menos 6 Números para Gerar o Jogo",
        .padRule = PadRule::MegaSena,
        .padHint = nullptr,
        .fillButton = "Spbg10",
        .fixedFillCount = 0,
        .fillZeroDoesNothing = true,
        .reseedEachFillDraw = false,
        .spin1 = {"6", 0, 0},
        .extra = {"6", 6, 15},
        .spin1First = true,
        .loteriaItem = 0,
        .randomCards = true,
        .priceMinSize = betPrice(GameCode::MegaSena).minSize,
        .priceMaxSize = betPrice(GameCode::MegaSena).maxSize,
        .priceChoose = betPrice(GameCode::MegaSena).choose,
        .basePrice = betPrice(GameCode::MegaSena).basePrice,
        .addPricedByFillCaption = false,
        .openLinePrice = "1,25",
        .openNormalisesLines = false,
        .hundredFirstInLine = false,
        .countEdit = "quant_apostas",
        .pressLabel = OthersPressLabel,
        .fillLabel = "escolhidas: ",
        .sidePanel = "CoolBar5",
        .sidePanelButton = "fsb_aleatoria_sena",
        .sendStartFirst = true,
        .sendCaption = "Simular Resultados",
        .prints = true,
        .printShowsListPage = false,
        .makerButton = "spb_geraraleatorios",
        .makerCaption = OtherMakerCaption,
        .makerClass = "TFrm_loterias_megasena",
        .makerOpening = MakerOpening::NewInstanceAndClose,
        .selectedTag = 3,
        .nextTag = 2,
        .thirdTitle = true,
        .navigation = Navigation::RefuseBelowTwo,
        .modes = {false, true, true, true, false, true, false, false},
        .runsIndividualOnShow = false,
        .addEnabledAtOpen = false,
        .addDisablesButton = true,
        .addShowsLine = false,
        .repaintAfterAddOnSecond = false,
        .countsGames = false,
        .helpCoversFields = true,
        .layoutHints = MegaSenaLayout,
        .hoverHints = MegaSenaHover,
        .hoverHintsFollowHelp = true,
        .plainFillHint = true,
        .fillHintMin = 0,
        .fillHintMax = 0,
        .videoButton = "SpeedButton61",
        .videoAddressKey = "VideoGeradorCartoesMegaSena",
        .autoRelief = true,
    },
    {
        .game = GameCode::DuplaSena,
        .windowClass = "TFrm_gerarcartoesduplasena",
        .caption = "Gerar Cartões da Dupla Sena  Aleatóriamente",
        .padLast = 50,
        .padColumns = 10,
        .hundredButton = nullptr,
        .hundredCell = nullptr,
        .maxPicks = 25,
        .cardMinimum = 6,
        .minimumMessage = "Você precisa escolher pelo menos 6 Números para Gerar o Jogo",
        .padRule = PadRule::Standard,
        .padHint = nullptr,
        .fillButton = "Spbg1",
        .fixedFillCount = 0,
        .fillZeroDoesNothing = false,
        .reseedEachFillDraw = false,
        .spin1 = {"6", 6, 15},
        .extra = {"6", 6, 15},
        .spin1First = false,
        .loteriaItem = 4,
        .randomCards = true,
        .priceMinSize = betPrice(GameCode::DuplaSena).minSize,
        .priceMaxSize = betPrice(GameCode::DuplaSena).maxSize,
        .priceChoose = betPrice(GameCode::DuplaSena).choose,
        .basePrice = betPrice(GameCode::DuplaSena).basePrice,
        .addPricedByFillCaption = false,
        .openLinePrice = nullptr,
        .openNormalisesLines = false,
        .hundredFirstInLine = false,
        .countEdit = "quant_apostas",
        .pressLabel = OthersPressLabel,
        .fillLabel = "escolhidas: ",
        .sidePanel = "CoolBar8",
        .sidePanelButton = "fsb_aleatoria_duplasena",
        .sendStartFirst = false,
        .sendCaption = "Conferir Resultados",
        .prints = false,
        .printShowsListPage = false,
        .makerButton = "spb_geraraleatorios",
        .makerCaption = OtherMakerCaption,
        .makerClass = "TFrm_loterias_dplsena",
        .makerOpening = MakerOpening::OwnedOpenOrActivate,
        .selectedTag = 3,
        .nextTag = 2,
        .thirdTitle = false,
        .navigation = Navigation::RefuseBelowTwo,
        .modes = {false, false, false, false, false, false, false, false},
        .runsIndividualOnShow = false,
        .addEnabledAtOpen = true,
        .addDisablesButton = true,
        .addShowsLine = false,
        .repaintAfterAddOnSecond = true,
        .countsGames = false,
        .helpCoversFields = false,
        .layoutHints = DuplaSenaLayout,
        .hoverHints = DuplaSenaHover,
        .hoverHintsFollowHelp = false,
        .plainFillHint = false,
        .fillHintMin = 6,
        .fillHintMax = 15,
        .videoButton = "SpeedButton51",
        .videoAddressKey = "VideoGeradorCartoesDuplaSena",
        .autoRelief = false,
    },
    {
        .game = GameCode::Lotomania,
        .windowClass = "TFrm_gerarcartoeslotomania",
        .caption = "Gerar Cartões da Lotomania  Aleatóriamente",
        .padLast = 100,
        .padColumns = 10,
        .hundredButton = "SpeedButton0",
        .hundredCell = "Edit0",
        .maxPicks = 50,
        .cardMinimum = 50,
        .minimumMessage = "Você precisa escolher pelo menos 50 Números para Gerar o Jogo",
        .padRule = PadRule::Standard,
        .padHint = nullptr,
        .fillButton = "Spbg1",
        .fixedFillCount = 50,
        .fillZeroDoesNothing = false,
        .reseedEachFillDraw = true,
        .spin1 = {"50", 50, 50},
        .extra = {"50", 50, 50},
        .spin1First = false,
        .loteriaItem = 3,
        .randomCards = false,
        .priceMinSize = betPrice(GameCode::Lotomania).minSize,
        .priceMaxSize = betPrice(GameCode::Lotomania).maxSize,
        .priceChoose = betPrice(GameCode::Lotomania).choose,
        .basePrice = betPrice(GameCode::Lotomania).basePrice,
        .addPricedByFillCaption = true,
        .openLinePrice = "1,50",
        .openNormalisesLines = true,
        .hundredFirstInLine = true,
        .countEdit = "quant_apostas",
        .pressLabel = OthersPressLabel,
        .fillLabel = OthersPressLabel,
        .sidePanel = "CoolBar10",
        .sidePanelButton = "fsb_aleatoria_lotomania",
        .sendStartFirst = false,
        .sendCaption = "Conferir Resultados",
        .prints = true,
        .printShowsListPage = false,
        .makerButton = "spb_geraraleatorios",
        .makerCaption = OtherMakerCaption,
        .makerClass = "Tfrm_loterias_lotomania",
        .makerOpening = MakerOpening::NewInstanceAndClose,
        .selectedTag = 2,
        .nextTag = 0,
        .thirdTitle = false,
        .navigation = Navigation::RefuseBelowTwo,
        .modes = {false, false, false, false, true, false, false, true},
        .runsIndividualOnShow = false,
        .addEnabledAtOpen = false,
        .addDisablesButton = true,
        .addShowsLine = true,
        .repaintAfterAddOnSecond = false,
        .countsGames = true,
        .helpCoversFields = false,
        .layoutHints = LotomaniaLayout,
        .hoverHints = QuinaHover,
        .hoverHintsFollowHelp = false,
        .plainFillHint = false,
        .fillHintMin = 50,
        .fillHintMax = 50,
        .videoButton = "spb_videos",
        .videoAddressKey = "VideoGeradorCartoesLotomania",
        .autoRelief = false,
    },
}};

} // namespace

// Searches by the game field because neither the position in the table nor loteriaItem can stand
// for the code: Mega-Sena is the third row yet has loteriaItem 0. The reference points into the
// table itself, so callers such as BetCardLogic, which holds its game as a pointer, may keep it
// for the whole run and must not delete it.
const CardGame &cardGame(GameCode game)
{
    // The loop variable has to be a reference. With a copy, the function would return a reference
    // to a local that is gone on return. Rows are tried in table order and the first match wins,
    // so a second row with the same code would never be found. For GameCode::DuplaSena the loop
    // passes Lotofácil, Quina and Mega-Sena and returns the fourth row.
    for (const CardGame &g : Table)
        if (g.game == game)
            return g;
    // Reached when no row carries the code. A reference cannot express "none", so the failure is
    // an exception and not an empty result. Qt does not support exceptions passing through its
    // event loop, so a slot that might ask for a game without a row must catch this itself or
    // check against cardGames() first.
    throw std::out_of_range("no bet card generator for this game");
}

// Gives read-only access to the rows in table order: Lotofácil, Quina, Mega-Sena, Dupla Sena,
// Lotomania. Code that walks the span should take its size from it and identify a row by its game
// field, since an index changes meaning as soon as the rows are reordered.
std::span<const CardGame> cardGames()
{
    // The array converts implicitly to a span of pointer and length; no row is copied. That is
    // sound only because Table has static storage, as a span over a local array would dangle once
    // the function returned.
    return Table;
}
