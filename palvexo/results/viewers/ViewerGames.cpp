/*
 * Describes each lottery as constant data, so that the viewers can share their code: table and
 * field names, number range, colours, statements, cards, check boxes and winner columns. Small
 * helpers expand number ranges and column names, and one make function per game fills a
 * ViewerGame. An accessor per game builds its description on first call and hands out the same
 * const object afterwards. Many strings are object, field or column names that must match the
 * windows and the database exactly. Apart from this, helpTip supplies the hint text for the
 * viewers' controls.
 */
#include "ViewerGames.h"
#include "TDM.h"
#include "ViewerLogic.h"

namespace Viewers {

namespace {

// Both ends are included: span(21, 24) gives 21, 22, 23, 24 and span(0, 0) gives just 0. If from
// is greater than to, the list is empty.
QList<int> span(int from, int to)
{
    QList<int> out;
    for (int n = from; n <= to; ++n)
        out << n;
    return out;
}

// Joins the ranges in the order given, without sorting or removing duplicates: {1, 6} and {11, 16}
// give twelve numbers. Appending one QList to another adds its elements, so the result stays flat.
QList<int> spans(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> out;
    for (const auto &[from, to] : ranges)
        out << span(from, to);
    return out;
}

// Keeps the even or the odd numbers of an inclusive range: parity(42, 60, true) gives the ten
// numbers 42, 44 and so on up to 60. Zero counts as even.
QList<int> parity(int from, int to, bool even)
{
    QList<int> out;
    for (int n = from; n <= to; ++n)
        if ((n % 2 == 0) == even)
            out << n;
    return out;
}

// Numbers the prefix without padding, so BOLA from 1 to 15 starts at BOLA1, not BOLA01. Used for
// field names and, in makeLotomania, for the text of a select list.
QStringList columns(const QString &prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Short names that keep the cards tables below readable.
const CardSpec::Parity All = CardSpec::All;
const CardSpec::Parity Even = CardSpec::Even;
const CardSpec::Parity Odd = CardSpec::Odd;

// Places one card on a page. Prefix and suffix together separate cards whose cells have the same
// numbers; the tag tells what the card shows, with 0 for the current contest and the game's
// selectedTag and nextTag for lines of a range list.
Card card(Tab tab, const QString &prefix, int tag, CardSpec::Parity p, const QString &suffix = QString())
{
    CardSpec s;
    s.prefix = prefix;
    s.suffix = suffix;
    s.tag = tag;
    s.parity = p;
    return {tab, s};
}

// Members not assigned here keep the defaults of ViewerGame. That holds for the other make
// functions too, so a setting missing from one game is a default and not a value carried over from
// another.
ViewerGame makeLotofacil()
{
    ViewerGame g;
    g.className = QStringLiteral("TfrmResultadosGanhadoresLotofacil");
    g.viewerName = QStringLiteral("frmResultadosGanhadoresLotofacil");
    g.caption = QStringLiteral("LOTOFÁCIL");
    g.code = GameCode::Lotofacil;
    g.table = QStringLiteral("LOTOFACIL");
    g.contestField = QStringLiteral("CONCURSO");
    g.dateField = QStringLiteral("DATASORTEIO");
    g.findKey = QStringLiteral("concurso");
    g.first = 1;
    g.last = 25;
    g.columns = 5;
    // Fifteen numbers are drawn out of the 25 on the card.
    g.drawn = columns(QStringLiteral("BOLA"), 1, 15);
    // Takes the address of a TDM member, here and in the list below, so building the description
    // opens no query and needs no data module yet.
    g.drawQuery = &TDM::ADOTabLotom15Pedras;
    // The game's own draw query has to be in this list as well, since the navigator and the bound
    // edits stand on it.
    g.reopened = {&TDM::ADOTabLotom15Pedras_AC, &TDM::ADOTabLotom15Pedras, &TDM::ADOTabImprimir, &TDM::ADOQuery1};
    // Includes the panel button named just below, so the two names must be changed together.
    g.shownControls = {QStringLiteral("CoolBar1"), QStringLiteral("fsb_result_ganha")};
    g.panelButton = QStringLiteral("fsb_result_ganha");
    g.odd = ViewerLogic::red();
    g.even = ViewerLogic::yellow();
    g.videoKey = QStringLiteral("VideoResultadosLotofacil");
    g.fillStatement = QStringLiteral("SELECT * FROM LOTOFACIL ORDER BY Concurso");
    g.selectedTag = 1;
    g.winners.tiersHeading = QStringLiteral("Ganhadores ");
    g.winners.prizeHeading = QStringLiteral("Prêmios");
    // Runs from the best tier down, one Tier per number of hits. With hits at 14 it gives "14
    // Pontos", GANHADORES_14_NMEROS and VALOR_RATEIO_14_NMEROS. The 12-hit caption is written
    // apart because it has two spaces, and NMEROS is kept as spelled because it is part of the
    // column name.
    for (int hits = 15; hits >= 11; --hits)
        g.winners.tiers << Tier{hits == 12 ? QStringLiteral("12  Pontos") : QStringLiteral("%1 Pontos").arg(hits),
                                QStringLiteral("GANHADORES_%1_NMEROS").arg(hits),
                                QStringLiteral("VALOR_RATEIO_%1_NMEROS").arg(hits)};
    g.winners.others = {{QStringLiteral("Acumulado_15_Pontos"), QStringLiteral("ACUMULADO_15_NMEROS")},
                        {QStringLiteral("Estimativa de Prêmios"), QStringLiteral("ESTIMATIVA_PREIMO")}};
    return g;
}

// Differs from the other games in its key: the contest number is in RESULTADO, so the find key and
// each ORDER BY use that column.
ViewerGame makeQuina()
{
    ViewerGame g;
    g.className = QStringLiteral("TfrmResultadosGanhadoresquina");
    g.viewerName = QStringLiteral("frmResultadosGanhadoresquina");
    g.caption = QStringLiteral("QUINA");
    g.code = GameCode::Quina;
    g.table = QStringLiteral("QUINA_L");
    g.contestField = QStringLiteral("RESULTADO");
    g.dateField = QStringLiteral("DATA");
    g.findKey = QStringLiteral("resultado");
    g.first = 1;
    g.last = 80;
    g.columns = 10;
    // Five numbers are drawn out of 80.
    g.drawn = columns(QStringLiteral("BOLA"), 1, 5);
    g.drawQuery = &TDM::ADOTabLotom6Pedras_quina;
    g.reopened = {&TDM::ADOTabLotom6Pedras_quina, &TDM::ADOTabImprimir_quina, &TDM::ADOQuery1_quina,
                  &TDM::IBQuery1_quina};
    g.shownControls = {QStringLiteral("CoolBar6"), QStringLiteral("fsb_result_ganha_quina")};
    g.panelButton = QStringLiteral("fsb_result_ganha_quina");
    g.odd = ViewerLogic::red();
    g.even = ViewerLogic::yellow();
    g.fillStatement = QStringLiteral("SELECT * FROM QUINA_L ORDER BY RESULTADO");
    g.trailingAll = 4;
    // BETWEEN includes both contests named in the boxes; if the initial one is greater than the
    // final one, the query returns no rows. The list needs the five ball columns, so they must
    // stay in the select list.
    const QString range = QStringLiteral("SELECT resultado, Data, Bola1, Bola2, Bola3, Bola4, Bola5 FROM QUINA_L WHERE "
                                         "RESULTADO BETWEEN :inicial AND :final ORDER BY RESULTADO  asc");
    // The two command pages use the same statement and layout; what differs between them is the
    // pair of boxes that supplies the range.
    g.primeira = {Gerar::RangeList, range, 4, false, PrintLayout::Quina, true};
    // Page "segunda" makes its list from its own boxes, as Mega-Sena's does.
    g.segunda = {Gerar::RangeList, range, 4, false, PrintLayout::Quina, true};
    g.cardTabShowsPrimeira = true;
    g.completoGrid = true;
    // Tag 0 is the current contest, tag 2 the selected line and tag 1 the next line, in agreement
    // with selectedTag and nextTag below. Where a page or a prefix is shared, the suffix A keeps
    // the cells of the next-line card apart.
    g.cards = {card(Completo, QStringLiteral("Edit"), 0, All),
               card(Pares, QStringLiteral("Ed"), 0, Even),
               card(Pares, QStringLiteral("Ede"), 2, Even),
               card(Pares, QStringLiteral("Ede"), 1, Even, QStringLiteral("A")),
               card(Impares, QStringLiteral("Ed"), 0, Odd),
               card(Impares, QStringLiteral("Ede"), 2, Odd),
               card(Impares, QStringLiteral("Ede"), 1, Odd, QStringLiteral("A")),
               card(Cartao, QStringLiteral("EditP"), 2, All),
               card(Cartao, QStringLiteral("Edit"), 1, All, QStringLiteral("A"))};
    // The two tags must name cards in the table above: 2 is the selected line and 1 the next one.
    // Mega-Sena and Dupla Sena use 3 for the next line.
    g.selectedTag = 2;
    g.nextTag = 1;
    const QString edit = QStringLiteral("Edit"), ed = QStringLiteral("Ed");
    // Each box acts on a fixed set of cells, on the tag 0 card of its page through the prefix Edit
    // or Ed. The quadrants are stepped, not square: the first takes six numbers from each of the
    // rows starting at 1 and 11, then four from those at 21 and 31, and the second takes the rest
    // of these rows. That makes 20 numbers per quadrant, and the four cover 1 to 80 once.
    g.boxes = {
        {Completo, "CheckBox5", "Primeiro quadrante", edit, spans({{1, 6}, {11, 16}, {21, 24}, {31, 34}})},
        {Completo, "CheckBox6", "Segundo quadrante", edit, spans({{7, 10}, {17, 20}, {25, 30}, {35, 40}})},
        {Completo, "CheckBox7", "Terceiro quadrante", edit, spans({{41, 46}, {51, 56}, {61, 64}, {71, 74}})},
        {Completo, "CheckBox8", "Quarto quadrante", edit, spans({{47, 50}, {57, 60}, {65, 70}, {75, 80}})},
        {Pares, "CheckBox1", "Esquerdo", ed, {2, 4, 6, 8, 12, 14, 16, 18, 22, 32, 42, 44, 46, 48, 52, 54, 56, 58, 62, 72}, QStringLiteral("Lados do cartão")},
        {Pares, "CheckBox2", "Direito", ed, {10, 20, 24, 26, 28, 30, 34, 36, 38, 40, 50, 60, 64, 66, 68, 70, 74, 76, 78, 80}, QStringLiteral("Lados do cartão")},
        {Impares, "CheckBox3", "Esquerdo", ed, {9, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 49, 59}, QStringLiteral("Lados do cartão")},
        {Impares, "CheckBox4", "Direito", ed, {1, 3, 5, 7, 11, 13, 15, 17, 41, 43, 45, 47, 51, 53, 55, 57}, QStringLiteral("Lados do cartão")},
    };
    g.winners.tiersHeading = QStringLiteral("Ganhadores da");
    g.winners.prizeHeading = QStringLiteral("Rateio ");
    // The caption is made from the column's own word: QUINA becomes "Quina", GANHADORES_QUINA and
    // RATEIO_QUINA. This works because the tier columns here follow one pattern.
    for (const char *tier : {"QUINA", "QUADRA", "TERNO", "DUQUE"}) {
        const QString t = QLatin1String(tier);
        g.winners.tiers << Tier{t.left(1) + t.mid(1).toLower(), QStringLiteral("GANHADORES_") + t,
                                QStringLiteral("RATEIO_") + t};
    }
    g.winners.others = {{QStringLiteral("Acumulado"), QStringLiteral("VALOR_ACUMULADO")},
                        {QStringLiteral("Sorteio Especial São João"), QStringLiteral("SORTEIO_ESPECIAL_SAO_JOAO")},
                        {QStringLiteral("Estimativa de Prêmios"), QStringLiteral("ESTIMATIVA_PREMIO")}};
    g.styleHex = QStringLiteral("736990");
    // The contest and date fields come first, followed by the drawn balls, so a change to the
    // drawn columns carries over to the styling.
    g.styledFields = QStringList{QStringLiteral("RESULTADO"), QStringLiteral("DATA")} + g.drawn;
    return g;
}

// Sets up the second command page alone; the first keeps its defaults.
ViewerGame makeMegaSena()
{
    ViewerGame g;
    g.className = QStringLiteral("TfrmResultadosGanhadoresmegasena");
    g.viewerName = QStringLiteral("frmResultadosGanhadoresmegasena");
    g.caption = QStringLiteral("MEGASENA");
    g.code = GameCode::MegaSena;
    g.table = QStringLiteral("MEGASENA");
    g.contestField = QStringLiteral("CONCURSO");
    g.dateField = QStringLiteral("DATA");
    g.findKey = QStringLiteral("concurso");
    g.first = 1;
    g.last = 60;
    g.columns = 10;
    g.drawn = columns(QStringLiteral("BOLA"), 1, 6);
    g.drawQuery = &TDM::ADOTabLotom6Pedras;
    g.reopened = {&TDM::ADOTabLotom6Pedras, &TDM::ADOTabImprimir_msena, &TDM::ADOQuery1_msena};
    g.shownControls = {QStringLiteral("CoolBar5"), QStringLiteral("fsb_result_ganha_sena")};
    g.panelButton = QStringLiteral("fsb_result_ganha_sena");
    g.odd = ViewerLogic::red();
    g.even = ViewerLogic::yellow();
    g.videoKey = QStringLiteral("VideoResultadosMegaSena");
    g.fillStatement = QStringLiteral("SELECT * FROM MEGASENA ORDER BY Concurso");
    g.trailingAll = 4;
    // Takes a range, unlike Dupla Sena's card tab statement, so both parameters need a value
    // before the query is opened.
    g.cardTabStatement = QStringLiteral("SELECT Concurso,Data,Bola1,Bola2,Bola3,Bola4,Bola5, Bola6 FROM MEGASENA   "
                                        "WHERE CONCURSO BETWEEN :inicial AND :final ORDER BY CONCURSO  asc");
    g.trailingCardTab = 3;
    g.refreshStatement = QStringLiteral("SELECT * FROM MEGASENA ORDER BY Concurso  ");
    // Same columns and range as the card tab statement, but with its own trailing count, 2 where
    // the card tab uses 3.
    g.segunda = {Gerar::RangeList,
                 QStringLiteral("SELECT Concurso,Data,Bola1,Bola2,Bola3,Bola4,Bola5, Bola6 FROM MEGASENA WHERE CONCURSO "
                                "BETWEEN :inicial AND :final ORDER BY CONCURSO  asc"),
                 2, true, PrintLayout::MegaSena, true};
    g.videoPage = 1;
    g.completoGrid = true;
    // Each literal is one line of the hint. The text has accents, so it is decoded as UTF-8, and
    // the lines are joined with CR LF.
    const auto tip = [](std::initializer_list<const char *> l) {
        QStringList out;
        for (const char *s : l)
            out << QString::fromUtf8(s);
        return out.join(QStringLiteral("\r\n"));
    };
    g.pictureTips = {{Cartao, tip({"Verá aqui, os resultados , navegando", "nos botões acima."})},
                     {Pares, tip({"Verá aqui, os resultados somente", "das pedras  pares , navegando", "nos botões acima."})},
                     {Impares, tip({"Verá aqui, os resultados somente", "das pedras  ímpares , navegando",
                                    "nos botões acima."})}};
    // On the pages with two line cards, the suffix A belongs to the selected line, tag 2. In
    // Quina's table it belongs to the next line, so rows cannot be copied from one game to the
    // other.
    g.cards = {card(Completo, QStringLiteral("Edit"), 0, All),
               card(Pares, QStringLiteral("Ed"), 0, Even),
               card(Pares, QStringLiteral("Ede"), 2, Even, QStringLiteral("A")),
               card(Pares, QStringLiteral("Ede"), 3, Even),
               card(Impares, QStringLiteral("Ed"), 0, Odd),
               card(Impares, QStringLiteral("Ede"), 2, Odd, QStringLiteral("A")),
               card(Impares, QStringLiteral("Ede"), 3, Odd),
               card(Cartao, QStringLiteral("Edit"), 2, All, QStringLiteral("A")),
               card(Cartao, QStringLiteral("EditP"), 3, All)};
    // Must agree with the tags in the cards table: 2 for the selected line, 3 for the next.
    g.selectedTag = 2;
    g.nextTag = 3;
    const QString edit = QStringLiteral("Edit"), ed = QStringLiteral("Ed");
    // The quadrants cut the six rows of ten into halves of three rows by five columns, 15 numbers
    // each: the first is the upper left, the second the lower left, the third the upper right. The
    // even and odd groups take two rows at a time from the bottom up, so "Primeiro" is 42 to 60 on
    // the even card and 41 to 59 on the odd one, ten numbers per group.
    g.boxes = {
        {Completo, "CheckBox5", "Primeiro Quadrante", edit, spans({{1, 5}, {11, 15}, {21, 25}})},
        {Completo, "CheckBox6", "Segundo Quadrante", edit, spans({{31, 35}, {41, 45}, {51, 55}})},
        {Completo, "CheckBox7", "Terceiro Quadrante", edit, spans({{6, 10}, {16, 20}, {26, 30}})},
        {Completo, "CheckBox8", "Quinto Quadrante", edit, spans({{36, 40}, {46, 50}, {56, 60}})},
        {Pares, "CheckBox1", "Primeiro", ed, parity(42, 60, true), QStringLiteral("Grupos  no cartão")},
        {Pares, "CheckBox2", "Segundo", ed, parity(22, 40, true), QStringLiteral("Grupos  no cartão")},
        {Pares, "CheckBox9", "Terceiro", ed, parity(2, 20, true), QStringLiteral("Grupos  no cartão")},
        {Impares, "CheckBox3", "Primeiro", ed, parity(41, 59, false), QStringLiteral("Lados do cartão")},
        {Impares, "CheckBox4", "Segundo", ed, parity(21, 39, false), QStringLiteral("Lados do cartão")},
        {Impares, "CheckBox10", "Terceiro", ed, parity(1, 19, false), QStringLiteral("Lados do cartão")},
    };
    g.winners.tiersHeading = QStringLiteral("Ganhadores da:");
    g.winners.prizeHeading = QStringLiteral("Rateio");
    // Builds caption and column names from one word, as for Quina: SENA gives "Sena",
    // GANHADORES_SENA and RATEIO_SENA.
    for (const char *tier : {"SENA", "QUINA", "QUADRA"}) {
        const QString t = QLatin1String(tier);
        g.winners.tiers << Tier{t.left(1) + t.mid(1).toLower(), QStringLiteral("GANHADORES_") + t,
                                QStringLiteral("RATEIO_") + t};
    }
    g.winners.others = {{QStringLiteral("Acumulado"), QStringLiteral("ACUMULADO")},
                        {QStringLiteral("Valor Acumulado"), QStringLiteral("VALOR_ACUMULADO")},
                        {QStringLiteral("Estimativa de Prêmio"), QStringLiteral("ESTIMATIVA_PREMIO")},
                        {QStringLiteral("Acumulado Mega Sena da Virada"), QStringLiteral("ACUMULADO_NATAL")}};
    return g;
}

// The one game here whose numbers start at 0. Code that walks the card must use first and last,
// not assume that 1 is the lowest number.
ViewerGame makeLotomania()
{
    ViewerGame g;
    g.className = QStringLiteral("TfrmResultadosGanhadores_lotomania");
    g.viewerName = QStringLiteral("frmResultadosGanhadores_lotomania");
    g.caption = QStringLiteral("LOTOMANIA");
    g.code = GameCode::Lotomania;
    g.table = QStringLiteral("LOTOMANIA");
    g.contestField = QStringLiteral("CONCURSO");
    g.dateField = QStringLiteral("DATA_SORTEIO");
    g.findKey = QStringLiteral("CONCURSO");
    g.first = 0;
    // With first at 0 this makes 100 numbers, ten full rows of ten.
    g.last = 99;
    g.columns = 10;
    g.drawn = columns(QStringLiteral("BOLA"), 1, 20);
    g.drawQuery = &TDM::ADOTabLotom20Pedras;
    g.reopened = {&TDM::ADOTabLotom20Pedras, &TDM::ADOTabImprimir_mania, &TDM::ADOQuery1_mania, &TDM::IBQuery1_mania};
    g.reopensRangeQuery = true;
    g.shownControls = {QStringLiteral("CoolBar10"), QStringLiteral("fsb_result_ganha_lotomania")};
    g.panelButton = QStringLiteral("fsb_result_ganha_lotomania");
    // Odd numbers are lime and even ones red, so red stands for the opposite parity to the one it
    // marks in the other games.
    g.odd = ViewerLogic::lime();
    g.even = ViewerLogic::red();
    g.videoKey = QStringLiteral("VideoResultadosLotomania");
    g.fillStatement = QStringLiteral("SELECT * FROM LOTOMANIA ORDER BY CONCURSO");
    g.trailingAll = 3;
    g.refreshStatement = QStringLiteral("SELECT * FROM LOTOMANIA ORDER BY CONCURSO  ");
    // Expands to Bola1,Bola2 and so on up to Bola20, and is inserted for %1 in both statements
    // below. The named parameters :inicial and :final are not touched by arg and are left for the
    // query.
    const QString numbers = columns(QStringLiteral("Bola"), 1, 20).join(QLatin1Char(','));
    g.primeira = {Gerar::RangeList,
                  QStringLiteral("SELECT CONCURSO,Data_SORTEIO,%1 FROM LOTOMANIA WHERE CONCURSO BETWEEN :inicial AND "
                                 ":final ORDER BY CONCURSO  asc")
                      .arg(numbers),
                  4, false, PrintLayout::None, true};
    // Fills the grid without making a list, which is why its trailing count is 0. It sorts in
    // descending order, so the latest contest of the range comes first; the other page sorts
    // upwards.
    g.segunda = {Gerar::GridOnly,
                 QStringLiteral("SELECT CONCURSO,Data_SORTEIO,%1 FROM LOTOMANIA WHERE CONCURSO BETWEEN :inicial and "
                                ":final ORDER BY CONCURSO desc")
                     .arg(numbers),
                 0, true, PrintLayout::None, true};
    g.cardTabShowsPrimeira = true;
    g.videoPage = 0;
    g.videoTip = QStringLiteral("Veja o Vídeo sobre esta combinação");
    // The tags used are 0 and 2: the current contest and the selected line. There is no card for
    // the next line, unlike in the other games that list their cards here.
    g.cards = {card(Completo, QStringLiteral("Edit"), 0, All),
               card(Pares, QStringLiteral("Ed"), 0, Even),
               card(Pares, QStringLiteral("Ede"), 2, Even),
               card(Impares, QStringLiteral("Ed"), 0, Odd),
               card(Impares, QStringLiteral("Ede"), 2, Odd),
               card(Cartao, QStringLiteral("EditP"), 2, All)};
    g.selectedTag = 2;
    g.nextTag = 0;
    const QString edit = QStringLiteral("Edit");
    // Four blocks of five rows by five columns, 25 numbers each. The last one ends with 96 to 99
    // and then 0, which takes the place that 100 would have; {0, 0} is a range of one number.
    g.boxes = {
        {Completo, "CheckBox1", "Quadrante1", edit, spans({{1, 5}, {11, 15}, {21, 25}, {31, 35}, {41, 45}})},
        {Completo, "CheckBox2", "Quadrante2", edit, spans({{6, 10}, {16, 20}, {26, 30}, {36, 40}, {46, 50}})},
        {Completo, "CheckBox3", "Quadrante3", edit, spans({{51, 55}, {61, 65}, {71, 75}, {81, 85}, {91, 95}})},
        {Completo, "CheckBox4", "Quadrante4", edit, spans({{56, 60}, {66, 70}, {76, 80}, {86, 90}, {96, 99}, {0, 0}})},
    };
    // Adds a box for each of the ten columns. They are named CheckBox5 to CheckBox14, following
    // the four quadrant boxes, while their captions run from Coluna1 to Coluna10.
    for (int k = 1; k <= 10; ++k) {
        QList<int> column;
        // Column 1 gives 1, 11 and so on up to 91. Column 10 needs its own case: the general
        // formula would give 10 to 100, but there is no 100, so it gives 0, 10 and so on up to 90.
        for (int tens = 0; tens <= 9; ++tens)
            column << (k == 10 ? (tens == 0 ? 0 : tens * 10) : tens * 10 + k);
        g.boxes << CellBox{Completo, QStringLiteral("CheckBox%1").arg(k + 4), QStringLiteral("Coluna%1").arg(k), edit,
                           column};
    }
    g.boxesCheckedShow = true;
    g.winners.tiersHeading = QStringLiteral("Ganhadores com :");
    g.winners.prizeHeading = QStringLiteral("Prêmios");
    // Six tiers, from 20 hits down to 15, with the number placed in the caption and in both column
    // names.
    for (int hits = 20; hits >= 15; --hits)
        g.winners.tiers << Tier{QStringLiteral("%1 pontos").arg(hits), QStringLiteral("GANHADORES_%1_NUMEROS").arg(hits),
                                QStringLiteral("VALOR_RATEIO_%1_NUMEROS").arg(hits)};
    // The prize for no hits is added by hand because its columns say NENHUM where the others have
    // a number.
    g.winners.tiers << Tier{QStringLiteral(" 0  pontos"), QStringLiteral("GANHADORES_NENHUM_NUMEROS"),
                            QStringLiteral("VALOR_RATEIO_NENHUM_NUMEROS")};
    g.winners.others = {{QStringLiteral("Acumulado"), QStringLiteral("ACUMULADO_20_NUMEROS")},
                        {QStringLiteral("Acumulado com 0 pontos"), QStringLiteral("ACUMULADO_NENHUM_NUMERO")},
                        {QStringLiteral("Estimativa de Prêmio"), QStringLiteral("ESTIMATIVA_PREMIO")}};
    g.styleHex = QStringLiteral("f78201");
    // The contest number, the date and the 20 drawn balls.
    g.styledFields = QStringList{QStringLiteral("CONCURSO"), QStringLiteral("DATA_SORTEIO")} + g.drawn;
    g.styledHeaderKeepsSize = true;
    return g;
}

// Leaves cards, check boxes and winner tiers unset: the Dupla Sena viewer makes its own per draw,
// because one description cannot hold two sets of them.
ViewerGame makeDuplaSena()
{
    ViewerGame g;
    g.className = QStringLiteral("TfrmResultadosGanhadoresduplasena");
    g.viewerName = QStringLiteral("frmResultadosGanhadoresduplasena");
    g.caption = QStringLiteral("DUPLA SENA");
    g.code = GameCode::DuplaSena;
    g.table = QStringLiteral("DUPLASENA");
    g.contestField = QStringLiteral("CONCURSO");
    g.dateField = QStringLiteral("DATA");
    g.findKey = QStringLiteral("concurso");
    g.first = 1;
    g.last = 50;
    g.columns = 10;
    // These are the first draw's balls. The viewer gets the columns of either draw from its own
    // drawnColumns, so the two must agree on the names.
    g.drawn = columns(QStringLiteral("BOLA"), 11, 16);
    g.drawQuery = &TDM::ADOTabLotom6Pedras_dplsena;
    g.reopened = {&TDM::ADOTabLotom6Pedras_dplsena, &TDM::ADOTabLotom6Pedras4_dplsena, &TDM::ADOTabImprimir_dplsena,
                  &TDM::ADOQuery1_dplsena};
    g.shownControls = {QStringLiteral("CoolBar8"), QStringLiteral("fsb_result_ganha_duplasena")};
    g.panelButton = QStringLiteral("fsb_result_ganha_duplasena");
    g.odd = ViewerLogic::red();
    g.even = ViewerLogic::yellow();
    g.fillStatement = QStringLiteral("SELECT * FROM DUPLASENA ORDER BY Concurso");
    // Must stay without parameters and with all columns: the viewer opens it without setting a
    // range and fills the lists of both draws from it.
    g.cardTabStatement = QStringLiteral("SELECT * FROM DUPLASENA ORDER BY Concurso ");
    g.trailingCardTab = 4;
    // Here the two command pages stand for the two draws. Each statement selects the balls of its
    // own draw, and the names must match drawnColumns, Bola11 to Bola16 here and Bola21 to Bola26
    // for the second.
    g.primeira = {Gerar::RangeList,
                  QStringLiteral("SELECT Concurso, Data, Bola11, Bola12, Bola13, Bola14, Bola15, Bola16 FROM DUPLASENA "
                                 "WHERE Concurso BETWEEN :inicial AND :final ORDER BY Concurso  asc"),
                  4, false, PrintLayout::None, true};
    g.segunda = {Gerar::RangeList,
                 QStringLiteral("SELECT Concurso, Data, Bola21, Bola22, Bola23, Bola24, Bola25, Bola26 FROM DUPLASENA "
                                "WHERE Concurso BETWEEN :inicial AND :final ORDER BY Concurso  asc"),
                 4, false, PrintLayout::DuplaSenaSecondDraw, true};
    // The viewer builds its line cards with the literal tags 2 and 3, so a change here must be
    // made there as well.
    g.selectedTag = 2;
    g.nextTag = 3;
    // The headings are all that is set for the winners; the viewer adds the tiers of each draw.
    g.winners.tiersHeading = QStringLiteral("Ganhadores da:");
    g.winners.prizeHeading = QStringLiteral("Rateio ");
    g.styleHex = QStringLiteral("97645c");
    return g;
}

} // namespace

// Every number on the card, both ends included: 25 for Lotofácil and 100, starting at 0, for
// Lotomania.
QList<int> ViewerGame::numbers() const
{
    return span(first, last);
}

// The description is built on the first call and lives until the program ends, so callers may keep
// the reference. Initialising a local static is thread-safe, and building on first use avoids
// relying on the initialisation order of other source files. The other accessors work the same
// way.
const ViewerGame &lotofacil()
{
    static const ViewerGame g = makeLotofacil();
    return g;
}

const ViewerGame &quina()
{
    static const ViewerGame g = makeQuina();
    return g;
}

const ViewerGame &megaSena()
{
    static const ViewerGame g = makeMegaSena();
    return g;
}

const ViewerGame &lotomania()
{
    static const ViewerGame g = makeLotomania();
    return g;
}

const ViewerGame &duplaSena()
{
    static const ViewerGame g = makeDuplaSena();
    return g;
}

// Turns a role into hint text, so controls with the same job show the same words in each viewer
// that asks for them.
QString helpTip(TipRole role)
{
    // One literal per displayed line, decoded as UTF-8 for the accents and joined with CR LF.
    const auto lines = [](std::initializer_list<const char *> l) {
        QStringList out;
        for (const char *s : l)
            out << QString::fromUtf8(s);
        return out.join(QStringLiteral("\r\n"));
    };
    // There is no default label, which lets a compiler warn when a role is added to the enum
    // without a text here.
    switch (role) {
    case TipRole::First:
        return lines({"Este botão é para navegar no cartão de loteria  ", "abaixo. ,vai para o primeiro concurso."});
    case TipRole::Next:
        return lines({"Este botão é para navegar no cartão de loteria", " abaixo vai para  o próximo concurso."});
    case TipRole::Prior:
        return lines({"Este botão é para navegar no cartão de loteria abaixo", "vai para  o  jogo anterior."});
    case TipRole::Last:
        return lines({"Este botão é para navegar no cartão de loteria ", "abaixo ,  vai para o  último  concurso."});
    case TipRole::Send:
        return lines({"Este é um simulador, para saber quantos ", "pontos marcaria nos resultados anteriores",
                      "se jogar os mesmos."});
    case TipRole::Find:
        return lines({"Para localizar um  concurso, clique aqui e ", "coloque o número do concurso na caixa ",
                      "que irá aparecer."});
    case TipRole::Close:
        return lines({"Fechar o formulário"});
    case TipRole::Gerar:
        return lines({"Clique aqui para criar o filtro que escolheu", "no componente inicial e final"});
    case TipRole::Refresh:
        return lines({"Aqui você atualiza após", "ter filtrado , para começar ", "de novo"});
    case TipRole::Initial:
        return lines({"Para filtrar escolha aqui um concurso para ", "o inicio da pesquisa"});
    case TipRole::Final:
        return lines({"Para filtrar escolha aqui um concurso para ", "o final da pesquisa"});
    case TipRole::Grid:
        return lines({"Visualização de todos os resultados"});
    }
    // Reached by a role that has no case above; it gets an empty hint.
    return {};
}

} // namespace Viewers
