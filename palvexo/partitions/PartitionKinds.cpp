/*
 * Holds the one table that tells the eight partition sizes apart, together with the lookups and
 * slot arithmetic built on it. Callers find a row by its kind text or by its statistics window
 * class and then ask that row which slots belong to a group. A slot is a position from 0 to 24 in
 * a stored partition, while groups count from 1. The table is constant, so pointers and references
 * to its rows stay valid while the program runs.
 */
#include "PartitionKinds.h"

namespace Partitions {

namespace {

using N = NavigatorMode;

// Each row is filled by position, so its values must follow the field order of Kind; two
// neighbouring strings swapped would still compile. In each row k * fullGroups + remainder is 25,
// for example 9 * 2 + 7 or 5 * 5 + 0, and the slot arithmetic counts on it. The kind texts and
// window classes are unique and serve as keys, but the row letters are not: Quadra and Quina share
// Q. The list is built during static initialisation, so static initialisers in other source files
// must not read it.
const QList<Kind> table = {
    {2, "Duque", 12, 1, "D",
     "TFrmMontaDuque", "Monta Duque", "Selecione os números para montar os duques.", "Duque",
     "É necessário a montagem dos Duques", 680, 439, 16,
     "TfrmEstatPDLotom", "Estatísticas Por Duque da Lotofácil", "&Por Duque", "Criar Duques", "Excluir Duques",
     "Dezena", "Pares", "Ímpares", "D", "Label47", "DBNavigator1", false, N::ColoursThenFocus, 3, "fsb_estat2pedra",
     "VideoEstatisticaDuque", "TfrmEstatPDGeralLotom",
     6, 6, "Os 6 Duques que mais foram sorteados!", "Os 6 Duques que menos foram sorteados!", "Duques->",
     "Gerar estatísticas por duque \r\nindividual", "", "excluir conjuntos de duques \r\nque não quer mais usar"},
    {3, "Terno", 8, 1, "T",
     "TFrmMontaTerno", "FrmMontaTerno", "Selecione os números para montar os duques.", "Terno",
     "É necessário a montagem dos Ternos", 821, 444, 16,
     "TfrmEstatPTLotom", "ESTATÍSTICAS POR TERNO DA LOTOFÁCIL", "&Por Terno", "Criar Trincas", "Excluir Jogos",
     "Terno", "Nºs Pares", "Nºs Ímpares", "T", "Panel15", "DBNavigator2", false, N::ColoursThenFocus, 3,
     "fsb_estat3pedra", "VideoEstatisticaTerno", "TfrmEstatPTIndLotom",
     5, 5, "Os 5 Ternos que mais foram sorteados!", "Os 5 Ternos que menos foram sorteados!", "Ternos->",
     "Gerar estatísticas por terno \r\nindividual", "Criar conjuntos de Ternos \r\npara testes de estatísticas",
     "excluir conjuntos de treis números \r\nque não quer mais usar"},
    {4, "Quadra", 6, 1, "Q",
     "TFrmMontaQuadra", "Quadra", "Selecione os números para montar os duques.", "Quadra",
     "É necessário a montagem das Quadras", 641, 440, 16,
     "TfrmEstatPQLotom", "ESTATÍSTICAS POR QUADRA DA LOTOFÁCIL", "&Por Quadra", "Criar Quadras", "Excluir Jogos",
     "Quadra", "Nºs Pares", "Nºs Ímpares", "Q", "Panel15", "DBNavigator2", true, N::Colours, 3, "fsb_estat4pedra",
     "VideoEstatisticaQuadra", "TfrmEstatPQIndLotom",
     3, 3, "As 3 Quadras que mais foram sorteados!", "As 3 Quadras que menos foram sorteados!", "Quadras->",
     "Gerar estatísticas por Quadra \r\nindividual", "Criar conjuntos de Quadras \r\npara testes de estatísticas",
     "excluir conjuntos de quatro números \r\nque não quer mais usar"},
    {5, "Quina", 5, 0, "Q",
     "TFrmMontaQuina", "Quina", "Selecione os números para montar os duques.", "Quina",
     "É necessário a montagem das Quinas", 719, 426, 16,
     "TfrmEstatPQuinaLotofacil", "ESTATÍSTICAS POR QUINA DA LOTOFÁCIL", "&Por Quina", "Criar Quinas", "Excluir Jogos",
     "Quina", "Nºs Pares", "Nºs Ímpares", "Q", "Panel15", "DBNavigator2", true, N::Counting, 3, "fsb_estat5pedra",
     "VideoEstatisticaQuina", "TfrmEstatPQuinaIndLotom",
     3, 3, "As 3 Quinas que mais foram sorteados!", "As 3 Quinas que menos foram sorteados!", "Quinas->",
     "Gerar estatísticas por Quina \r\nindividual", "Criar conjuntos de Quina \r\npara testes de estatísticas",
     "excluir conjuntos de cinco números \r\nque não quer mais usar"},
    {6, "Sena", 4, 1, "S",
     "TFrmMontaSena", "Sena", "Selecione os números para montar os duques.", "Sena",
     "É necessário a montagem das Senas", 656, 429, 16,
     "TfrmEstatPSenaLotofacil", "ESTATÍSTICAS POR SENA DA LOTOFÁCIL", "&Por Sena", "Criar Senas", "Excluir Jogos",
     "Sena", "Nºs Pares", "Nºs Ímpares", "S", "Panel15", "DBNavigator2", true, N::Colours, 3, "fsb_estat6pedra",
     "VideoEstatisticaSena", "TfrmEstatPSenaIndLotom",
     2, 3, "As 2 Senas que mais foram sorteados!", "As 3 Senas que menos foram sorteados!", "Senas->",
     "Gerar estatísticas por Sena \r\nindividual", "Criar conjuntos de Sena \r\npara testes de estatísticas",
     "excluir conjuntos de seis números \r\nque não quer mais usar"},
    {8, "Oitavo", 3, 1, "O",
     "TFrmMontaOitavo", "Oitavo", "Selecione os números para montar os duques.", "Oitavo",
     "É necessário a montagem das Quinas", 547, 403, 16,
     "TfrmEstatPOitavo", "ESTATÍSTICAS POR OITAVO DA LOTOFÁCIL", "&Por Oitavo", "Criar Oitavo", "Excluir Jogos",
     "Oitavo", "Nºs Pares", "Nºs Ímpares", "OT", "Panel15", "DBNavigator2", true, N::Colours, 3, "fsb_estat8pedra",
     "VideoEstatisticaOitavo", "TfrmEstatPOitavoIndLotom",
     2, 2, "Os 2 Oitavos que mais foram sorteados!", "Os 2 Oitavos que menos foram sorteados!", "Oitavos->",
     "Gerar estatísticas por Oito Pedras \r\nindividual", "Criar conjuntos de Oito Pedras \r\npara testes de estatísticas",
     "excluir conjuntos de oito números \r\nque não quer mais usar"},
    {9, "Nono", 2, 7, "O",
     "TFrmMontaNono", "NONO", "Selecione os números para montar as nove dezenas.", "Nono",
     "É necessário a montagem das Nove Pedras", 591, 399, 22,
     "TfrmEstatPNono", "ESTATÍSTICAS POR NOVE PEDRAS DA LOTOFÁCIL", "&Por Nono", "Criar Nove", "Excluir Jogos",
     "Nono", "Nºs Pares", "Nºs Ímpares", "OT", "Panel15", "DBNavigator2", true, N::Colours, 2, "fsb_estat9pedra",
     "VideoEstatisticaNono", "TfrmEstatPNonoInd",
     2, 2, "Os 2 Nonos que mais foram sorteados!", "Os 2 Nonos que menos foram sorteados!", "Nonos->",
     "Gerar estatísticas por Nove Pedras \r\nindividual", "Criar conjuntos de Nove Pedras \r\npara testes de estatísticas",
     "excluir conjuntos de nove números \r\nque não quer mais usar"},
    {12, "Doze", 2, 1, "O",
     "TFrmMontaDoze", "NONO", "Selecione os números para montar as nove dezenas.", "Nono",
     "É necessário a montagem das Nove Pedras", 649, 386, 22,
     "TfrmEstatPDoze", "ESTATÍSTICAS POR DOZE PEDRAS DA LOTOFÁCIL", "&Por Doze", "Criar Doze", "Excluir Duques",
     "Nono", "Nºs Pares", "Nºs Ímpares", "DOZE", "Panel15", "DBNavigator2", true, N::Colours, 2, "fsb_estat12pedra",
     "VideoEstatisticaDoze", "TfrmEstatPDozeInd",
     2, 2, "Os 2 Doze que mais foram sorteados!", "Os 2 Doze que menos foram sorteados!", "Doze->",
     "Gerar estatísticas por Doze Pedras \r\nindividual", "",
     "Excluir conjuntos de Doze Números \r\n que não quer mais usar"},
};

} // namespace

// The group number g must be at least 1: with 0, first would be -k and the list would hold
// negative slots. A g beyond the last group gives an empty list.
QList<int> Kind::slotsOf(int g) const
{
    QList<int> out;
    const int first = (g - 1) * k;
    // Groups after the full ones run to slot 25 whatever their size. With k 9 and two full groups,
    // group 3 starts at 18 and gets the seven slots 18 to 24. With k 5, a group 6 would start at
    // 25 and come out empty.
    const int last = g <= fullGroups ? g * k : 25;
    for (int s = first; s < last && s < 25; ++s)
        out << s;
    return out;
}

// Rows come in ascending order of k. The reference is to the table itself, not to a copy.
const QList<Kind> &kinds()
{
    return table;
}

// The comparison is exact, capitals included. The returned pointer leads into the table, so the
// caller must not delete it and must expect nullptr for an unknown text.
const Kind *byKind(const QString &kind)
{
    for (const Kind &k : table)
        if (kind == QString::fromUtf8(k.kind))
            return &k;
    return nullptr;
}

// Statistics windows find their own row here by class name, so a name in the table must match the
// C++ class letter for letter.
const Kind *byWindowClass(const QString &className)
{
    for (const Kind &k : table)
        if (className == QLatin1String(k.windowClass))
            return &k;
    return nullptr;
}

std::array<int, 25> padCreationOrder()
{
    std::array<int, 25> order{};
    // The numbers 1 to 25 stand row by row in a five by five square, and this walks down its
    // columns: n 0 to 4 give 1, 6, 11, 16, 21, then n 5 gives 2, and n 24 gives 25. Each number
    // occurs once.
    for (int n = 0; n < 25; ++n)
        order[n] = 5 * (n % 5) + n / 5 + 1;
    return order;
}

} // namespace Partitions
