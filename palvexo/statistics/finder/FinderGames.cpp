/*
 * Builds the settings tables for four number-drawing games: SQL text, field names, captions, quick
 * selections and limits. Each game function fills its own static table on the first call and hands
 * out a const reference that stays valid until the program ends. Small helpers generate the field
 * names and number lists, and gaugeMaximum derives a count from a finished table. In the four
 * tables kMax, the number of letterFields and lineSlots are equal, so a group of the largest size
 * fills its row exactly.
 */
#include "FinderGames.h"
#include "Combinations.h"

namespace FinderGames {

namespace {
// Both ends are included, so 11 and 16 give six names; a last below first gives an empty list.
QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << prefix + QString::number(i);
    return out;
}
// Counts on from 'A', so 15 gives A to O. The names stay letters up to a count of 26.
QStringList letters(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString(QChar('A' + i));
    return out;
}
QList<int> span(int a, int b)
{
    QList<int> out;
    for (int n = a; n <= b; ++n)
        out << n;
    return out;
}
// Joins the ranges in the order given and neither sorts nor drops repeats, so the parts must not
// overlap if each number is to appear once.
QList<int> spans(const QList<QPair<int, int>> &parts)
{
    QList<int> out;
    for (const auto &p : parts)
        out += span(p.first, p.second);
    return out;
}
// n itself is included when its parity fits: 25 gives thirteen odd numbers, 1 to 25, or twelve
// even ones, 2 to 24.
QList<int> parity(int n, bool odd)
{
    QList<int> out;
    for (int i = odd ? 1 : 2; i <= n; i += 2)
        out << i;
    return out;
}

// These two strings are built at start-up and copied into a table on its first use. The game
// functions must therefore not be called from another source file's static initialiser, where the
// strings may not exist yet.
const QString SimplifiedTip = QStringLiteral("clique aqui para conferir as combinações campeãs \n por um concurso ou por "
                                             "vários concursos\ndá para ver quantos números acertou por linha gerada ");
const QString TotalTip = QStringLiteral("clique aqui para conferir todas as combinações  \n que foram geradas \ndá para ver "
                                        "quantos números acertou por linha gerada ");

// Tips are keyed by control name, so the run button's name is passed in by the table that defines
// it.
QList<QPair<QString, QString>> sixtyEightyTips(const QString &gerarName)
{
    return {{gerarName, QStringLiteral("clique aqui para gerar as combinações escolhidas \n escolha em quantidade de "
                                       "dezenas,depois em quais dezenas \n depois um concurso em inicial e outro em final ")},
            {QStringLiteral("BtnCancel"), QStringLiteral("clique aqui para cancelar a geração \n de uma combinação")},
            {QStringLiteral("BtnSimplificar"),
             QStringLiteral("clique aqui para gerar as combinações campeãs dentro das  geradas")},
            {QStringLiteral("SpeedButton1"), SimplifiedTip},
            {QStringLiteral("SpeedButton2"), TotalTip}};
}
} // namespace

// The lambda runs once, and the language makes other threads wait until that first call is done.
// Inside it, g is a local value that hides the static of the same name and becomes it on return.
const FinderGame &lotofacil()
{
    static const FinderGame g = [] {
        FinderGame g;
        g.game = GameCode::Lotofacil;
        g.className = "Tfrm_estatisticas";
        g.caption = QStringLiteral("Probabilidade Lotofácil: Números que mais saem juntos");
        g.client = QSize(785, 559);
        g.numbers = 25;
        g.kMin = 2;
        // FinderSimplifier puts a group of k numbers into the first k letter fields, so kMax must
        // not exceed the number of letterFields.
        g.kMax = 15;
        g.checksPerRow = 5;
        g.listStatement = QStringLiteral("SELECT * FROM LOTOFACIL  ORDER BY Concurso");
        // Both bounds are inclusive and the highest contest comes first, the reverse of the order
        // in listStatement.
        g.rangeStatement =
            QStringLiteral("select * from lotofacil where concurso>=:inicio and concurso<=:fim order by concurso desc");
        g.contestField = QStringLiteral("CONCURSO");
        g.ballFields = numbered(QStringLiteral("BOLA"), 1, 15);
        g.letterFields = letters(15);
        g.lineSlots = 15;
        g.panel = QStringLiteral("CoolBar4");
        g.panelButton = QStringLiteral("fsb_probabilidades");
        g.gerarCaption = QStringLiteral("Gerar");
        g.cancelCaption = QStringLiteral("Cancelar Gerar");
        g.simplificarCaption = QStringLiteral("Simplificar");
        g.sairCaption = QStringLiteral("Sair");
        // The sets form three pairs, and each pair covers 1 to 25 once: low and high, even and
        // odd, and the last two. In rows of five the fifth set is the diagonal with everything to
        // its right, 15 numbers, and the sixth is the 10 numbers to its left.
        g.quickSets = {span(1, 13), span(14, 25), parity(25, false), parity(25, true),
                       {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 19, 20, 25}, {6, 11, 12, 16, 17, 18, 21, 22, 23, 24}};
        g.cards = true;
        g.helpIcons = true;
        g.videoKey = QStringLiteral("VideoProbabilidadesLotofacil");
        // Three characters are two digits and a space, the form in which FinderSimplifier::line
        // writes a number.
        g.tokenWidth = 3;
        g.minAfterSimplify = 3;
        g.minBeforeSend = 3;
        // The first part of each pair is the control's name, so renaming a control means changing
        // its key here too.
        g.tips = {{QStringLiteral("Primeiro"),
                   QStringLiteral("clique aqui para para o primeiro registro, depois de gerar as combinações")},
                  {QStringLiteral("Anterior"),
                   QStringLiteral("clique aqui para para o registro anterior, depois de gerar as combinações")},
                  {QStringLiteral("Ultimo"),
                   QStringLiteral("clique aqui para para o Último registro, depois de gerar as combinações")},
                  {QStringLiteral("Proximo"),
                   QStringLiteral("clique aqui para para o próximo registro, depois de gerar as combinações")},
                  {QStringLiteral("SpeedButton1"), SimplifiedTip},
                  {QStringLiteral("SpeedButton2"), TotalTip},
                  {QStringLiteral("Image9"),
                   QStringLiteral("escolha aqui a quantidade de dezenas para ver as estatisticas \n mais cuidado,uma "
                                  "quantidade de dezenas grande demais \n demora muito tempo para gerar os resultados")},
                  {QStringLiteral("Image2"),
                   QStringLiteral("escolha aqui quais as dezenas quer ver \n as estatisticas, ou deixe todas marcadas")},
                  {QStringLiteral("autorelevo"), QStringLiteral("clique aqui para colocar,os componentes em auto relêvo")}};
        return g;
    }();
    return g;
}

const FinderGame &quina()
{
    static const FinderGame g = [] {
        FinderGame g;
        g.game = GameCode::Quina;
        g.className = "Tfrm_estatisticas_quina";
        g.caption = QStringLiteral("Probabilidade Quina: Números que mais saem juntos");
        g.client = QSize(767, 540);
        g.numbers = 80;
        g.kMin = 2;
        g.kMax = 5;
        g.checksPerRow = 10;
        g.listStatement = QStringLiteral("SELECT * FROM QUINA_L  ORDER BY RESULTADO");
        g.rangeStatement = QStringLiteral(
            "select * from Quina_L where resultado>=:inicio and resultado<=:fim order by resultado desc");
        // listStatement sorts by this field, and rangeStatement both filters and sorts by it, so
        // the three have to change together.
        g.contestField = QStringLiteral("RESULTADO");
        g.ballFields = numbered(QStringLiteral("BOLA"), 1, 5);
        g.letterFields = letters(5);
        g.lineSlots = 5;
        g.panel = QStringLiteral("CoolBar6");
        g.panelButton = QStringLiteral("fsb_probabilidades_quina");
        g.gerarCaption = QStringLiteral("&Gerar");
        g.cancelCaption = QStringLiteral("Cancelar  Gerar");
        g.simplificarCaption = QStringLiteral("&Simplificar");
        g.sairCaption = QStringLiteral("&Sair");
        g.escCancels = true;
        g.emptiesTotalFirst = true;
        // In rows of ten the first four sets are the quarters of the grid, 20 numbers each: upper
        // left, upper right, lower left, lower right. The last two are odd then even, the opposite
        // order to lotofacil.
        g.quickSets = {spans({{1, 5}, {11, 15}, {21, 25}, {31, 35}}), spans({{6, 10}, {16, 20}, {26, 30}, {36, 40}}),
                       spans({{41, 45}, {51, 55}, {61, 65}, {71, 75}}), spans({{46, 50}, {56, 60}, {66, 70}, {76, 80}}),
                       parity(80, true), parity(80, false)};
        g.tokenWidth = 2;
        g.minAfterSimplify = 3;
        g.minBeforeSend = 2;
        // Uses gerarName as it stands at this point, here the struct's default; a different name
        // would have to be set before this line.
        g.tips = sixtyEightyTips(g.gerarName);
        return g;
    }();
    return g;
}

const FinderGame &megaSena()
{
    static const FinderGame g = [] {
        FinderGame g;
        g.game = GameCode::MegaSena;
        g.className = "Tfrm_estatisticas_msena";
        g.caption = QStringLiteral("Probabilidades da  Megasena: Números que mais saem juntos");
        g.client = QSize(788, 559);
        g.numbers = 60;
        g.kMin = 2;
        g.kMax = 6;
        g.checksPerRow = 10;
        g.listStatement = QStringLiteral("SELECT * FROM MEGASENA  ORDER BY Concurso");
        g.rangeStatement =
            QStringLiteral("select * from MEGASENA where concurso>=:inicio and concurso<=:fim order by concurso desc");
        g.contestField = QStringLiteral("CONCURSO");
        g.ballFields = numbered(QStringLiteral("BOLA"), 1, 6);
        g.letterFields = letters(6);
        // Six slots match the six letter fields; a line is padded up to this count when its group
        // is smaller.
        g.lineSlots = 6;
        g.panel = QStringLiteral("CoolBar5");
        g.panelButton = QStringLiteral("fsb_probabilidades_sena");
        g.gerarCaption = QStringLiteral("&Gerar");
        g.cancelCaption = QStringLiteral("Cancelar  Gerar");
        g.simplificarCaption = QStringLiteral("&Simplificar");
        g.sairCaption = QStringLiteral("&Sair");
        g.escCancels = true;
        g.emptiesTotalFirst = true;
        // The 60 numbers in rows of ten fall into four quarters of 15, left half before right half
        // and upper rows before lower, followed by odd and even.
        g.quickSets = {spans({{1, 5}, {11, 15}, {21, 25}}), spans({{6, 10}, {16, 20}, {26, 30}}),
                       spans({{31, 35}, {41, 45}, {51, 55}}), spans({{36, 40}, {46, 50}, {56, 60}}),
                       parity(60, true), parity(60, false)};
        g.videoKey = QStringLiteral("VideoProbabilidadesMegaSena");
        // Differs from the other three tables, which keep the default LookFirst. tokenWidth and
        // both minimums are not set here and stay 0, which stands for no short-line pass.
        g.sendMode = SendMode::StartFirst;
        g.tips = sixtyEightyTips(g.gerarName);
        return g;
    }();
    return g;
}

const FinderGame &duplaSena()
{
    static const FinderGame g = [] {
        FinderGame g;
        g.game = GameCode::DuplaSena;
        g.className = "Tfrm_estatisticas_dplsena";
        g.caption = QStringLiteral("Probabilidade Dupla Sena: Números que mais saem juntos");
        g.client = QSize(789, 585);
        g.numbers = 50;
        g.kMin = 2;
        g.kMax = 6;
        g.checksPerRow = 10;
        g.listStatement = QStringLiteral("SELECT * FROM DUPLASENA  ORDER BY Concurso");
        g.rangeStatement =
            QStringLiteral("select * from DUPLASENA where concurso>=:inicio and concurso<=:fim order by concurso desc");
        g.contestField = QStringLiteral("CONCURSO");
        // The fields of this table run from BOLA11 to BOLA16, so the range starts at 11 and still
        // yields six names, as many as there are letter fields.
        g.ballFields = numbered(QStringLiteral("BOLA"), 11, 16);
        g.letterFields = letters(6);
        g.lineSlots = 6;
        // Set in this table alone; the other three leave the leftover and index steps off for
        // pairs.
        g.pairsLeftover = true;
        g.panel = QStringLiteral("CoolBar8");
        g.panelButton = QStringLiteral("fsb_probabilidades_duplasena");
        // Replaces the default name BtnGerar. The tips of this table are listed in full below and
        // hold no entry for the run button, so they do not depend on this name.
        g.gerarName = QStringLiteral("BitBtn1");
        g.gerarCaption = QStringLiteral("Gerar1");
        g.cancelCaption = QStringLiteral("Cancelar  Gerar");
        g.simplificarCaption = QStringLiteral("&Simplificar");
        g.sairCaption = QStringLiteral("&Sair");
        g.escCancels = true;
        g.enterRuns = true;
        // Five rows of ten cannot be halved evenly, so the middle row 21 to 30 is split: its left
        // half joins the first set and its right half the fourth. The four sets hold 15, 10, 10
        // and 15 numbers and together cover 1 to 50 once.
        g.quickSets = {spans({{1, 5}, {11, 15}, {21, 25}}), spans({{6, 10}, {16, 20}}), spans({{31, 35}, {41, 45}}),
                       spans({{26, 30}, {36, 40}, {46, 50}}), parity(50, true), parity(50, false)};
        g.apagar = false;
        g.videoKey = QStringLiteral("VideoProbabilidadesDuplaSena");
        g.videoButton = QStringLiteral("SpeedButton51");
        g.tips = {{QStringLiteral("BtnCancel"), QStringLiteral("clique aqui para cancelar a geração \n de uma combinação")},
                  {QStringLiteral("BtnSimplificar"),
                   QStringLiteral("clique aqui para gerar as combinações campeãs dentro das  geradas")},
                  {QStringLiteral("SpeedButton1"), SimplifiedTip},
                  {QStringLiteral("SpeedButton2"), TotalTip}};
        return g;
    }();
    return g;
}

// For 25 numbers in pairs this is 300, and for 60 numbers in groups of six 50063860, hence the
// 64-bit result. It is 0 when exactCount has no value to give.
qint64 gaugeMaximum(const FinderGame &g, int k)
{
    return Combinatorics::exactCount(g.numbers, k).value_or(0);
}

} // namespace FinderGames
