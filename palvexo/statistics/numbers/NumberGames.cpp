/*
 * Holds the constant descriptions of three lottery games, Lotofácil, Mega-Sena and Lotomania: one
 * record for the statistics of each number and one for the pairings of a chosen number. Both
 * records of a game take their number range and column names from the same DrawFields function, so
 * a change there reaches both. Each record is built on the first call of its function and then
 * shared by reference for the rest of the program, which makes it read-only data.
 */
#include "NumberGames.h"
#include "TDM.h"

namespace NumberGames {

namespace {

QStringList balls(int n)
{
    QStringList out;
    // Counts from 1 to n inclusive, so balls(6) gives BOLA1 to BOLA6. These texts are looked up as
    // field names in the row set and have to match its columns.
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("BOLA%1").arg(i);
    return out;
}

const DrawFields &lotofacilFields()
{
    // The values follow the member order of DrawFields: first, last, contest field, date field,
    // ball fields. The date column is named differently in each of the three games.
    static const DrawFields f{1, 25, QStringLiteral("CONCURSO"), QStringLiteral("DATASORTEIO"), balls(15)};
    return f;
}

const DrawFields &megaSenaFields()
{
    static const DrawFields f{1, 60, QStringLiteral("CONCURSO"), QStringLiteral("DATA"), balls(6)};
    return f;
}

const DrawFields &lotomaniaFields()
{
    // The range starts at 0, so there are 99 - 0 + 1 = 100 numbers and number 0 sits at index 0 of
    // the statistics lists. Code that takes index for number minus 1 would be off by one here.
    static const DrawFields f{0, 99, QStringLiteral("CONCURSO"), QStringLiteral("DATA_SORTEIO"), balls(20)};
    return f;
}

} // namespace

const NumberGame &lotofacil()
{
    // The lambda fills the record field by field and runs once, which lets the finished object be
    // const. A field not assigned in it keeps what NumberGame gives it by default, so leaving a
    // line out is a choice too.
    static const NumberGame g = [] {
        // Both table entries name the same member here; megaSena() names two different ones and
        // lotomania() has nullptr as the second, so code using the second must allow for its
        // absence.
        NumberGame g{GameCode::Lotofacil, lotofacilFields(), &TDM::ADOTabLotom15Pedras, &TDM::ADOTabLotom15Pedras};
        g.className = "TfrmLotofacilEstatisticas";
        g.caption = QStringLiteral("LOTOFÁCIL ESTATISTICAS");
        g.client = QSize(790, 422);
        g.fixedBorder = true;
        // The same text is the class text in lotofacilPairing(), so a rename has to look at both
        // places.
        g.pairingClass = QStringLiteral("TfrmGeralLotofacil");
        g.shownControls = {QStringLiteral("CoolBar4"), QStringLiteral("fsb_estat1pedra")};
        g.panelButton = QStringLiteral("fsb_estat1pedra");
        g.videoKey = QStringLiteral("VideoEstatisticaPedraLotofacil");
        g.porPedra = QStringLiteral("POR PEDRA");
        g.exibir = QStringLiteral("EXIBIR");
        g.printName = QStringLiteral("BitBtn3");
        g.printCaption = QStringLiteral("ÍMPRIMIR");
        g.rangeButton = QStringLiteral("SpeedButton1");
        g.contestCaption = QStringLiteral("Conc");
        g.nextHint = QStringLiteral("Próximo Registro");
        g.busyText = QStringLiteral("Aguarde...");
        g.lastContestHolder = QStringLiteral("Panel5");
        // Four entries, one more than the three texts that NumberCounts::rowTexts returns for a
        // number. Their order matters, as each entry pairs a size with an alignment by position.
        g.columns = {{70, Qt::AlignLeft}, {90, Qt::AlignRight}, {120, Qt::AlignRight}, {220, Qt::AlignLeft}};
        g.banded = true;
        g.chartBars = 6;
        g.chartCorner = QStringLiteral("Pedras->");
        g.tips = NumberGame::Tips::Dicas;
        g.draggableCells = true;
        g.keepsWalkCursor = true;
        // 25 numbers in 5 columns make 5 full rows; the other two games use 10 columns, for 6 rows
        // of 60 numbers and 10 rows of 100.
        g.cardColumns = 5;
        return g;
    }();
    return g;
}

const NumberGame &megaSena()
{
    static const NumberGame g = [] {
        NumberGame g{GameCode::MegaSena, megaSenaFields(), &TDM::ADOTabMega6P, &TDM::ADOTabLotom6Pedras};
        g.className = "TfrmMegaSenaEstatisticas";
        g.caption = QStringLiteral("ESTATISTICAS DA MEGA SENA");
        g.client = QSize(800, 458);
        g.fixedBorder = false;
        g.pairingClass = QStringLiteral("TfrmGeralMegaSenaPP");
        g.shownControls = {QStringLiteral("CoolBar5"), QStringLiteral("fsb_estat1pedra_sena")};
        g.panelButton = QStringLiteral("fsb_estat1pedra_sena");
        g.videoKey = QStringLiteral("VideoEstatisticaPedraMegaSena");
        g.porPedra = QStringLiteral("&Por pedra");
        g.exibir = QStringLiteral("&Exibir");
        g.printName = QStringLiteral("SpeedButton2");
        g.printCaption = QStringLiteral("&Imprimir");
        g.closeCaption = QStringLiteral("&Fechar");
        g.rangeButton = QStringLiteral("spbestatisticas");
        g.contestCaption = QStringLiteral("Conc.");
        g.nextHint = QStringLiteral("Proximo Registro");
        g.busyText = QStringLiteral("Aguarde");
        g.lastContestHolder = QStringLiteral("Label4");
        g.label152 = QStringLiteral("Clique nos títulos das colunas para ordenar os dados em ordem crescente.");
        // Unlike lotofacil(), this record goes on without setting banded, tips, draggableCells or
        // keepsWalkCursor, so those keep their defaults.
        g.columns = {{55, Qt::AlignLeft}, {75, Qt::AlignHCenter}, {100, Qt::AlignHCenter}, {180, Qt::AlignHCenter}};
        g.chartBars = 6;
        g.chartCorner = QStringLiteral("Pedras->");
        g.cardColumns = 10;
        return g;
    }();
    return g;
}

const NumberGame &lotomania()
{
    static const NumberGame g = [] {
        // The second table is nullptr, and no rangeButton, contestCaption or nextHint is set
        // below.
        NumberGame g{GameCode::Lotomania, lotomaniaFields(), &TDM::ADOTabLotom20Pedras, nullptr};
        g.className = "TfrmLotomaniaEstatisticas";
        g.caption = QStringLiteral("LOTOMANIA ESTATISTICAS");
        g.client = QSize(513, 437);
        g.fixedBorder = true;
        g.pairingClass = QStringLiteral("TfrmGeralLotomania");
        g.shownControls = {QStringLiteral("fsb_estat1pedra_lotomania")};
        g.panelButton = QStringLiteral("fsb_estat1pedra_lotomania");
        g.videoKey = QStringLiteral("VideoEstatisticaPedraLotomania");
        g.videoHint = QStringLiteral("Veja o Vídeo sobre esta combinação");
        g.porPedra = QStringLiteral("POR PEDRA");
        g.exibir = QStringLiteral("EXIBIR");
        g.printName = QStringLiteral("BitBtn3");
        g.printCaption = QStringLiteral("ÍMPRIMIR");
        // The print name and caption are filled in all the same, with the texts lotofacil() uses.
        g.printHidden = true;
        g.busyText = QStringLiteral("Aguarde...");
        g.lastContestHolder = QStringLiteral("Label4");
        // The lines are parted by a carriage return alone, not a line feed. The two literals are
        // joined into one, so the blank after "dados" is what separates it from "serão".
        g.label152 = QStringLiteral("Dica:\rClique nos títulos das colunas para ordenar os dados em ordem crescente.\rOs dados "
                                    "serão impressos na ordem que está sendo exibida no momento.");
        g.columns = {{60, Qt::AlignLeft}, {80, Qt::AlignRight}, {100, Qt::AlignRight}, {180, Qt::AlignLeft}};
        g.chartBars = 10;
        g.chartCorner = QStringLiteral("P -->");
        g.tips = NumberGame::Tips::Fixed;
        g.cardColumns = 10;
        return g;
    }();
    return g;
}

const PairingGame &lotofacilPairing()
{
    // Filled by position, so the values must stay in the member order of PairingGame. The four
    // flags in a row are the risky part: two swapped ones still compile. Here they are false,
    // true, true, false.
    static const PairingGame g{GameCode::Lotofacil,
                               lotofacilFields(),
                               &TDM::ADOTabLotom15Pedras,
                               "TfrmGeralLotofacil",
                               QStringLiteral("Geral Por Pedra da Lotofácil"),
                               QSize(381, 477),
                               false,
                               true,
                               true,
                               false,
                               PairingGame::Status::Reload,
                               QStringLiteral("Estatísticas da Lotofácil para a pedra "),
                               QStringLiteral("TPrintLotofacilEstatPP")};
    return g;
}

const PairingGame &megaSenaPairing()
{
    // The first two flags are the reverse of Lotofácil's and the last two are equal. The sentence
    // ending in "pedra " keeps its closing blank so that text added after it stands apart.
    static const PairingGame g{GameCode::MegaSena,
                               megaSenaFields(),
                               &TDM::ADOTabMega6P,
                               "TfrmGeralMegaSenaPP",
                               QStringLiteral("ESTATISTICAS DA MEGA SENA POR PEDRA"),
                               QSize(363, 369),
                               true,
                               false,
                               true,
                               false,
                               PairingGame::Status::LastRowNoMove,
                               QStringLiteral("Estatísticas da MegaSena para a pedra "),
                               QStringLiteral("TfrmPrintMegaEstatPP")};
    return g;
}

const PairingGame &lotomaniaPairing()
{
    // Only this record turns the third flag off and the fourth on. Its last two texts are empty
    // where the other games give a sentence and a class name, so a user of them has to cope with
    // empty strings.
    static const PairingGame g{GameCode::Lotomania,
                               lotomaniaFields(),
                               &TDM::ADOTabLotom20Pedras,
                               "TfrmGeralLotomania",
                               QStringLiteral("Geral Por Pedra da LotoMania"),
                               QSize(380, 439),
                               true,
                               false,
                               false,
                               true,
                               PairingGame::Status::LastRow,
                               QString(),
                               QString()};
    return g;
}

} // namespace NumberGames
