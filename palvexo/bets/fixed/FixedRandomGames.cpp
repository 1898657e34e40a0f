/*
 * Holds the data in which the fixed-plus-random makers differ from game to game: prices, hover
 * texts, and a table row with names, captions, number ranges and switches. The price and hover
 * lists come first because the rows refer to them. fixedRandomGame() finds a row by its game code
 * and returns a reference into the table, which FixedRandomBetMaker can keep as a pointer. Its
 * price() asks priceText() for the text of a bet size and turns that into a number.
 */
#include "FixedRandomGames.h"

#include <array>
#include <stdexcept>

namespace {

// Each price is the 15-number price times the 15-number bets the size contains: 16 numbers hold 16
// of them, so 40,00, and 17 hold 136, so 340,00. The decimal comma is required, since
// FixedRandomBetMaker::price() reads the texts by Brazilian rules.
constexpr MakerPrice LotofacilPrices[] = {{15, "2,50"}, {16, "40,00"}, {17, "340,00"}, {18, "2040,00"}};
// The same rule with groups of 5: 7 numbers hold 21 of them, and 21 x 1,50 is 31,50.
constexpr MakerPrice QuinaPrices[] = {{5, "1,50"},    {6, "9,00"},     {7, "31,50"},    {8, "84,00"},
                                      {9, "189,00"},  {10, "378,00"},  {11, "693,00"},  {12, "1188,00"},
                                      {13, "1930,50"}, {14, "3003,00"}, {15, "4504,50"}};
// Counted in groups of 6: 8 numbers hold 28, and 28 x 3,50 is 98,00.
constexpr MakerPrice MegaSenaPrices[] = {{6, "3,50"},     {7, "24,50"},     {8, "98,00"},     {9, "294,00"},
                                         {10, "735,00"},  {11, "1617,00"},  {12, "3234,00"},  {13, "6006,00"},
                                         {14, "10510,50"}, {15, "17517,50"}};
// Also groups of 6, at 2,00 each: 8 numbers cost 28 x 2,00 = 56,00.
constexpr MakerPrice DuplaSenaPrices[] = {{6, "2,00"},    {7, "14,00"},    {8, "56,00"},    {9, "168,00"},
                                          {10, "420,00"}, {11, "924,00"},  {12, "1848,00"}, {13, "3432,00"},
                                          {14, "6006,00"}, {15, "10010,00"}};
// For any bet size but 50, priceText() returns nullptr and price() returns false.
constexpr MakerPrice LotomaniaPrices[] = {{50, "1,50"}};

// The Lotofacil and Quina rows share this list, so an edit reaches both. Names such as "enviar"
// and "btnsalvar" repeat the control names in those rows and have to change together with them.
constexpr MakerHoverText FirstHoverTexts[] = {
    {"BtnJogar", "Gerar jogo \r\nclique aqui"},
    {"BtnLimparJogos", "Limpar somente os jogos abaixo"},
    {"BtnLimpar", "Limpa todas caixas, botões \r\ne jogos abaixo"},
    {"btnsalvar", "Salva os jogos gerados \r\nem seu computador"},
    {"BtnSair", "Para sair desta tela \r\nclique aqui"},
    {"Conferencia", "Para fazer uma simulação de conferência  \r\nde seus jogos criados"},
    {"enviar", "Enviar os números que \r\nque escolheu,para criar os jogos"},
    {"autorelevo", "clique aqui para colocar,os componentes em auto relêvo"},
};

// The names rb_maior50 and rb_menor50 say 50, but this game splits at 30: the texts here and the
// ranges in its row, 31..60 and 1..30, agree on that.
constexpr MakerHoverText MegaSenaHoverTexts[] = {
    {"BtnJogar", "Clique neste botão para gerar os jogos"},
    {"BtnLimparJogos", "Clique neste botão para limpar os jogos feitos"},
    {"BtnLimpar", "Clique neste botão para limmpar tudo"},
    {"btn_imprimir", "Clique neste botão para Imprimir os jogos gerados"},
    {"btn_salvar", "Clique neste botão para salvar em seus arquivos"},
    {"BtnSair", "Clique neste botão para Sair desta tela"},
    {"btn_escolho", "Clique neste botão para escolher seus jogos manualmente"},
    {"autorelevo", "Marque aqui,para colocar em auto relevo os componentes"},
    {"SpinEditNumPossiveis", "Escolha quantos números quer gerar os seus jogos"},
    {"SpinEditQuantJogos", "Marque quantos jogos quer criar"},
    {"Edit51", "Mostrador de quantas apostas foram criadas"},
    {"CEdit1", "Veja aqui, o valor que ficará suas apostas"},
    {"rb_todos", "Maque aqui, para criar seus jogos com todos os números"},
    {"rb_maior50", "Marque aqui para criar seus jogos somente com números acima de 30"},
    {"rb_menor50", "Marque aqui para criar seus jogos somente com números abaixo de 31"},
    {"rb_pares", "Marque aqui, para criar seus jogos somente dentro dos números pares"},
    {"rb_impares", "Marque aqui, para criar seus jogos somente dentro dos números impares"},
    {"rb_voumarcar", "Marque aqui, para criar seus jogos manualmente"},
    {"spb_simular", "Clique neste botão para fazer uma simulação de resultados"},
};


// Fills the place of a button the game does not have. Name and caption are both null, so code that
// reads such an entry has to expect that.
constexpr MakerControl None{nullptr, nullptr};

// Values reach the members by position, so swapping two neighbours of one type still compiles and
// changes the game. In each row the lower and upper ranges meet without gap or overlap: Quina has
// 1..40 and 41..80. Their captions name the number just outside, as "Maior de 40" does for the
// range that starts at 41. Lotomania's upper range ends at 100, the number written "00".
const std::array<FixedRandomGame, 5> Table{{
    {GameCode::Lotofacil, "TFrm_loterias", "Combinações com números  Fixos e Aleatórios", 25, 5,
     5, 21, 15, 15,
     0, 3,
     {"Maior de 13", 14, 25}, {"Menor de 14", 1, 13}, false, false,
     LotofacilPrices,
     false, MakerSaveStyle::ConfirmEachSave, "Text file (*.txt)", nullptr,
     {"enviar", ">>>>>>>>"}, {"BtnJogar", "Jogar"}, {"BtnLimparJogos", "Limpar &Jogos"},
     {"BtnLimpar", "&Limpar Tudo"}, {"btnsalvar", "&Salvar"}, {"Conferencia", "&Conferência"}, None,
     {"BtnSair", "&Sair"},
     "Ajuda", nullptr, nullptr, true, true, FirstHoverTexts, nullptr, nullptr,
     nullptr, false,
     true, nullptr, nullptr},

    {GameCode::Quina, "TFrm_loterias_quina", "Combinações com números  Fixos e Aleatórios", 80, 10,
     2, 15, 7, 15,
     1, -11,
     {"Maior de 40", 41, 80}, {"Menor de 41", 1, 40}, false, false,
     QuinaPrices,
     false, MakerSaveStyle::AskBeforeReplace, "apo (*.apo);;txt (*.txt)", "Salvando Apostas",
     {"enviar", ">>>>>>>>"}, {"BtnJogar", "Jogar"}, {"BtnLimparJogos", "Limpar &Jogos"},
     {"BtnLimpar", "&Limpar Tudo"}, {"btnsalvar", "&Salvar"}, {"Conferencia", "&Conferência"}, None,
     {"BtnSair", "&Sair"},
     "Ajuda", nullptr, nullptr, true, true, FirstHoverTexts, nullptr, nullptr,
     nullptr, false,
     false, nullptr, nullptr},

    {GameCode::MegaSena, "TFrm_loterias_megasena", "Combinação Fixos e Aleatórios da Mega Sena", 60, 10,
     3, 15, 6, 15,
     1, 0,
     {"Maior de 30", 31, 60}, {"Menor de 31", 1, 30}, true, false,
     MegaSenaPrices,
     true, MakerSaveStyle::Plain, "txt (*.txt);;apo (*.apo)", nullptr,
     {"btn_escolho", ">>>"}, {"BtnJogar", "Jogar"}, {"BtnLimparJogos", "Limpar Jogos"},
     {"BtnLimpar", "Limpar Tudo"}, {"btn_salvar", "Salvar"}, {"spb_simular", "Simulação"},
     {"btn_imprimir", "Imprimir"}, {"BtnSair", "Sair"},
     "cb_ajuda2", "Marque aqui, e passe o mouse em cima dos componentes \r\npara ver as dicas de funcionamentos",
     nullptr, true, false, MegaSenaHoverTexts, "spb_videos", "VideoFixosAleatoriosMegaSena",
     "Você tem que gerar algum ou alguns jogos para abrir a conferência", false,
     false, nullptr, nullptr},

    {GameCode::DuplaSena, "TFrm_loterias_dplsena", "Combinação Fixos e Aleatórios da Dupla Sena", 50, 10,
     3, 15, 15, 15,
     1, 0,
     {"Maior de 25", 26, 50}, {"Menor de 26", 1, 25}, true, false,
     DuplaSenaPrices,
     false, MakerSaveStyle::TxtAppended, "txt (*.txt)", "Salvando Apostas",
     {"BitBtn1", ">>"}, {"spb_jogar", "Jogar"}, {"spb_limparjogos", "Limpar Jogos"},
     {"spb_limpar", "Limpar Tudo"}, {"spb_salvar", "Salvar"}, {"spb_conferir", "Simular Resultados"}, None,
     {"spb_sair", "Sair"},
     nullptr, nullptr, "RadioButton1", false, false, {}, nullptr, nullptr,
     nullptr, false,
     true, "fsb_fixo_aleatorio", "CoolBar8"},

    {GameCode::Lotomania, "Tfrm_loterias_lotomania", "Combinações de números Fixos e Aleatórios da Lotomania", 100, 10,
     3, 50, 25, 6,
     1, 2,
     {"Maior de 50", 51, 100}, {"Menor de 51", 1, 50}, false, true,
     LotomaniaPrices,
     false, MakerSaveStyle::AskBeforeReplaceAnyList, "txt (*.txt);;apo (*.apo)", "Salvando Apostas",
     {"BitBtn1", ">>"}, {"BtnJogar", "Jogar"}, {"BtnLimparJogos", "Limpar Jogos"},
     {"BtnLimpar", "Limpar Tudo"}, {"Button2", "Salvar..."}, {"spb_imprimir", "&conferência"},
     {"Button1", "Imprimir..."}, {"BtnSair", "Sair"},
     nullptr, nullptr, nullptr, false, false, {}, nullptr, nullptr,
     "Você tem que gerar algum ou alguns jogos para abrir a Impressão", true,
     false, nullptr, nullptr},
}};

} // namespace

const char *FixedRandomGame::priceText(int size) const
{
    // No size repeats within a list, so the first match is the only one. The result points to a
    // string literal and must not be freed.
    for (const MakerPrice &p : prices)
        if (p.size == size)
            return p.price;
    return nullptr;
}

const FixedRandomGame &fixedRandomGame(GameCode game)
{
    for (const FixedRandomGame &g : Table)
        if (g.game == game)
            return g;
    // A reference cannot be null, so a game code without a row ends in an exception.
    throw std::out_of_range("no fixed-plus-random maker for this game");
}
