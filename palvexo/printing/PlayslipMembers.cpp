/*
 * Supplies the constant records that tell the seven print setup windows apart: their layouts,
 * control names, captions, starting numbers and help texts. Each builder function fills one
 * PlayslipMember, or one of two near twins chosen by a flag, from shared tips and lists. table()
 * runs the builders once, on first use, and keeps the results; member() and byClassName() look
 * records up in it. The builders copy namespace-level strings and lists defined here, so the first
 * lookup must come after these have been constructed, not from another file's static initialiser.
 */
#include "PlayslipMembers.h"

#include <array>

namespace {

// Puts a line feed between the parts and none after the last: "a" and "b" give two lines. The
// parts are read as UTF-8, which the accented letters need.
QString lines(std::initializer_list<const char *> parts)
{
    QStringList out;
    for (const char *p : parts)
        out << QString::fromUtf8(p);
    return out.join(QLatin1Char('\n'));
}

// ---- help tips ---------------------------------------------------------------

const QString TipPrinter = lines({" Em impressora você escolhe a impressora  padrão"});
const QString TipRange = lines({" Em impressão dos cartões,você escolhe ", "se  quer imprimir todos os cartões de uma so vez ",
                                "ou se quer iniciar a impressão em um cartão específico",
                                "ou se quer selecionar um intervalo de cartões"});
const QString TipShowNumbers =
    lines({" Se marcar aqui, em mostrar números nos cartões, ", "aparecerá os números jogados além de marcados"});
const QString TipPersonalise =
    lines({" Personalizar os cartões com um nome pessoal, ", "ou nome de um grupo ou de sócios dos jogos"});
const QString TipTeimosinha = lines({" Se quiser jogar teimosinha escolher em , ", "quantos concursos Deseja"});
const QString TipRaised = lines({" Colocar os botões  , ", "em alto rêlevo"});
const QString TipDirect = lines({" Ecolher aqui se quer imprimir direto  , ", "sem visualizar o preview"});
const QString TipPool =
    lines({" Nesta parte é para imprimir cópias dos jogos se for um bolão , ", "para os sócios do mesmo"});
const QString TipNumbersLotofacil = lines({" Escolher aqui quantos números , ", "irá jogar no cartão"});
const QString TipNumbersSena = lines({"Obrigatório escolher quantos , ", "números são seus jogos"});
const QString TipQuotaQuina = lines({" Para fazer bolão com cópias da lotérica  , ",
                                     " marque as opções aqui do lado, você não pagará a mais por isto no jogo"});
const QString TipQuotaMegaSena =
    lines({" Se quiser jogar bolão, escolher , ", "um número acima, outro abaixo se for", "mais de 10 sócios.O máximo",
           "é de 100 sócios para cada bolão", "basta marcar a caixa com 100 neste caso"});
const QString TipQuotaDuplaSena =
    lines({" Se quiser jogar bolão, escolher , ", "um número acima, outro abaixo se for", "mais de 5 sócios.O máximo",
           "é de 50 sócios para cada bolão.", "O valor de cada cota tem que ser no mínimo de 2,00"});
// Two variants of one tip that differ in a single word of the first line. lotofacil() and
// independencia() ask for true, the Quina, Sena and Lotomania builders for false.
QString tipLoader(bool typo)
{
    return lines({typo ? " neste botão você busca em seu comutador, " : " neste botão você busca em seu computador, ",
                  "jogos em txt ou apo para imprimir aqui neste programa,",
                  "se os números não tiverem sido criado com nossos softwares,",
                  "você poderá ter problemas, pois os números tem que ter espaço entre os mesmo para serem aceitos"});
}
const QString TipNamePlace = lines({" Local aonde ficará o nome personalisado , ", "no cartão"});
const QString TipNumbersPlace = lines({" Local aonde ficará os números jogados , ", "no cartão,é a tarja preta maior"});
const QString TipMargins = lines({" configurar as margens superior e esquerda, ",
                                  "as vezes basta um ponto a mais para que fique certo,",
                                  "selecione em impressão dos cartões apenas de 1 a 2 para testar"});
const QString TipA4 = lines({" esta parte você verá o preview para imprimir em folha A4, ",
                             "imprimindo em A4 terá quer recortar bem certo com uma tesoura, ", "para que passe na máquina"});
const QString TipModes = lines({" Configurações dos volantes para impressão, ",
                                "usando a configuração padrão, basta alguns ajustes nas margens apenas,",
                                "se preferir configurar é intuitivo, mais requer calma"});
const QString TipConfigure = lines({" Configurações dos volantes para impressão, ",
                                    "usando Vou Configurar,  você marca esta opção e vai acertando,",
                                    "as numerações dentro das caixas preta e verde"});
const QString TipSaved = lines({" Marcando usar configurações salvas, ", "você utilizará as suas configurações,",
                                "basta marcar aqui e depois clicar em imprimir"});
const QString TipSaveNew = lines({" ao terminar de configurar você clique , ", "no botão salvar configuração nova "});
const QString TipSlipPrint = lines({" clicando aqui, visualizará o preview , ", "para imprimir nos cartões oficiais da CEF"});

// The icons of LF's list, with the variants of a member.
QList<HelpIcon> iconsLike(bool tipsOnNumbersPages, const QString &raised, const QString &loader, const char *numbersIcon,
                          const QString &numbersTip, bool withQuota, const QString &quotaTip)
{
    // Sixteen icons come first, then the optional numbers and quota icons, then four more.
    // lotofacil() passes Image21 and no quota and gets 16 + 1 + 4 = 21 entries; the sena builder
    // passes both and gets 22. Image8 carries whatever tip the caller gives as raised, which is
    // TipRaised only for lotofacil().
    QList<HelpIcon> out{{"Image9", TipPrinter},
                        {"Image3", TipRange},
                        {"Image7", tipsOnNumbersPages ? TipPersonalise : QString()},
                        {"Image5", tipsOnNumbersPages ? TipShowNumbers : QString()},
                        {"Image6", TipTeimosinha},
                        {"Image8", raised},
                        {"Image15", TipPool},
                        {"Image10", TipNamePlace},
                        {"Image13", TipModes},
                        {"Image12", TipMargins},
                        {"Image14", TipSlipPrint},
                        {"Image16", loader},
                        {"Image17", TipNamePlace},
                        {"Image18", TipNumbersPlace},
                        {"Image19", TipMargins},
                        {"Image20", TipA4}};
    if (numbersIcon)
        out.append(HelpIcon{numbersIcon, numbersTip});
    if (withQuota)
        out.append(HelpIcon{"Image22", quotaTip});
    out.append({{"Image23", TipConfigure}, {"Image24", TipSaved}, {"Image25", TipSlipPrint}, {"Image26", TipSaveNew}});
    return out;
}

// ---- tip memos (our wording of the points to make) -----------------------------

const QString OneSize = QString::fromUtf8(
    "Dicas para impressão de jogos:\nCada cartão aceita jogos de um só tamanho. Jogos de tamanhos diferentes "
    "(por exemplo de 5 e de 6 números na Quina) não passam nos terminais da lotérica: imprima separadamente "
    "os jogos de cada tamanho.\n");
// OneSize has to stay above the two texts that start with it: globals of one file are constructed
// from top to bottom, and a later OneSize would not exist yet when it is copied.
const QString PrintingTipsQuina = OneSize + QString::fromUtf8("Na Quina cada jogo pode ter até 7 números.");
const QString PrintingTipsSena = OneSize + QString::fromUtf8("Na Mega-Sena cada jogo pode ter até 15 números.");
const QString PrintingTipsLotomania = QString::fromUtf8(
    "Dicas para impressão de jogos:\nNa Lotomania cada jogo tem 50 números, cada um escrito com dois dígitos "
    "(com um zero à esquerda abaixo de 10) e um espaço entre eles.");
// The limit fills %1: 16 for Lotofácil, 6 for Quina and 7 for the two Sena windows. The sentence
// on partners is appended for Quina only.
QString quotaTips(int above, bool quina)
{
    QString t = QString::fromUtf8("Dicas para bolão da Caixa:\nOs bolões da Caixa aceitam apenas jogos acima de %1 "
                                  "números. Jogos menores podem ser divididos num bolão particular: imprima cópias "
                                  "com \"Imprímir em sequência\", no grupo \"Ímprimir Para Bolão Particular\".")
                    .arg(above);
    if (quina)
        t += QString::fromUtf8("\nUm bolão da Quina permite até 15 sócios com jogos de 6 números e até 25 com "
                               "jogos de 7.");
    return t;
}

// The bounds index both arrays as v - 5, so first must be at least 5 and last at most 15. sizes(6,
// 15) starts at index 1 with RB6 and ends at index 10 with RB15; sizes(5, 7) yields three entries.
// A first above last yields an empty list. The entries hold plain pointers, which stay valid
// because string literals live as long as the program.
QList<NamedCaption> sizes(int first, int last)
{
    static const char *const names[] = {"RB5", "RB6", "RB7", "RB8", "RB9", "RB10", "RB11", "RB12", "RB13", "RB14", "RB15"};
    static const char *const captions[] = {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"};
    QList<NamedCaption> out;
    for (int v = first; v <= last; ++v)
        out.append(NamedCaption{names[v - 5], captions[v - 5]});
    return out;
}

// Both ends are included, so values(15, 18) gives 15, 16, 17, 18. The builders call it with the
// same range as their size radios: entry i is the game size that radio i stands for, so the two
// lists have to keep equal length and order.
QList<int> values(int first, int last)
{
    QList<int> out;
    for (int v = first; v <= last; ++v)
        out << v;
    return out;
}

// The same radio name means different things per window: RadioButton7 is 9 draws here, 12 in the
// Quina list and 8 in the Sena list. RadioButton8 and RadioButton11 are draw counts for Quina,
// game sizes for Lotofácil, and tensNone and unitsNone in the Sena windows. A control name can
// therefore be read only together with its member.
const QList<NamedCaption> TeimosinhaLotofacil{{"RadioButton5", "3 Concursos"},
                                              {"RadioButton6", "6 Concursos"},
                                              {"RadioButton7", "9 Concursos"},
                                              {"RadioButton14", "12 Concursos"}};
const QList<NamedCaption> TeimosinhaQuina{{"RadioButton5", "3 Concursos"},
                                          {"RadioButton6", "6 Conc."},
                                          {"RadioButton7", "12 Conc."},
                                          {"RadioButton8", "18 Conc."},
                                          {"RadioButton11", "24 Conc."}};
// Shared by the two Sena windows and Lotomania, so a change here reaches all three.
const QList<NamedCaption> TeimosinhaSena{
    {"RadioButton5", "2 Concursos"}, {"RadioButton6", "4 Concursos"}, {"RadioButton7", "8 Concursos"}};

const char *const LotofacilNumbersCaption = "Assinale quantos números você está marcando no(s) jogo(s)";
const char *const SenaNumbersCaption = "Assinale de quantos números são seus  jogos";

PlayslipMember lotofacil()
{
    // The braces fill the leading fields by position, so their order must follow the declaration
    // of PlayslipMember; the rest is set by name below. The three layout ids are what LayoutSet
    // builds its playslip, A4 and pre-cut layouts from.
    PlayslipMember m{PlayslipWindowId::Lotofacil, "Tfrm_Preview_2", "Impressão da Lotofácil", 898, 572,
                     LayoutId::LotofacilSlip, LayoutId::LotofacilA4, LayoutId::LotofacilPreCut, "CoolBar1",
                     "fsb_impressao", "PageControl1", "Imprimir Papel A4 Recortado"};
    m.numbersCaption = LotofacilNumbersCaption;
    m.numbersRadios = {{"RadioButton8", "15 Números"}, {"RadioButton11", "16 Números"},
                       {"RadioButton12", "17 Números"}, {"RadioButton13", "18 Números"}};
    m.numbersValues = values(15, 18);
    m.teimosinha = TeimosinhaLotofacil;
    m.quotaGroup = "GroupBox3";
    m.tens = 2;
    m.tensNone = "RadioButton16";
    m.unitsNone = "RadioButton17";
    m.quotaRule = QuotaRule::Lotofacil;
    m.onlyCurrentPrinter = true;
    // In each entry the first number lies within the two after it, for example 4 within -5 and 50,
    // or 3 at the very top of -5 to 3. Keep that when changing any of them.
    m.spins = {{"SpinEdit6", 4, -5, 50}, {"SpinEdit7", 63, -20, 150}, {"SpinEdit4", 3, -5, 3},
               {"SpinEdit5", 15, -20, 30}, {"SpinEdit8", 1, -20, 20},  {"SpinEdit9", 65, -20, 150}};
    m.echoes = {{"Edit2", "315"}, {"Edit3", "360"}, {"Edit30", "315"}, {"Edit31", "360"},
                {"Edit4", "320"}, {"Edit32", "32"},  {"Edit5", "336"}};
    m.markers = {{"Label4", 420, 29}, {"Label13", 450, 29}, {"Label5", 312}, {"Label7", 358}, {"Label14", 312}, {"Label10", 358}};
    // These two lists name entries of the tables above, in matching order: Edit30 and Label14
    // carry 315 and 312, Edit31 and Label10 carry 360 and 358. A renamed control has to be changed
    // both in its table and here.
    m.preCutEchoes = {"Edit30", "Edit31"};
    m.preCutMarkers = {"Label14", "Label10"};
    m.slipMarkers = {"Label4", "Label13"};
    // SpeedButton9 is a pre-cut print button here, in Independência, in Quina and in Dupla Sena.
    // In Mega-Sena and Lotomania the same name belongs to a video button, and their pre-cut
    // buttons have other names.
    m.preCutButtons = {{"SpeedButton9", "Ímprimir "}};
    m.normalises = true;
    m.concatenates = true;
    m.sortNumbersButton = "SpeedButton130";
    m.sortNumbersCaption = "Ord.Dez";
    m.sortLinesCaption = "Ordenar Linha";
    m.tips = TipSwitches::Lotofacil;
    m.quotaTips = quotaTips(16, false);
    // With false as first argument, the Image5 and Image7 entries stay in the list but with a null
    // tip text; independencia() does the same.
    m.icons = iconsLike(false, TipRaised, tipLoader(true), "Image21", TipNumbersLotofacil, false, {});
    m.videos = {{"spb_videos", "Vídeo", "GroupBox11", "VideoImpressao"},
                {"SpeedButton11", "Playlist", "GroupBox11", "VideoImpressaoPlaylist"}};
    return m;
}

PlayslipMember independencia()
{
    PlayslipMember m{PlayslipWindowId::Independencia, "Tfrm_Preview_independencia",
                     "Imprimir cartões da Lotofácil da Independência", 846, 534, LayoutId::IndependenciaSlip,
                     LayoutId::IndependenciaA4, LayoutId::IndependenciaPreCut, "CoolBar4", "fsb_independencia",
                     "PageControl1", "Imprimir papel recortado"};
    m.numbersCaption = LotofacilNumbersCaption;
    m.numbersRadios = {{"RadioButton8", "15 Números"}, {"RadioButton11", "16 N"}, {"RadioButton12", "17 N"},
                       {"RadioButton13", "18 N"}};
    m.numbersValues = values(15, 18);
    m.teimosinha = TeimosinhaLotofacil;
    m.quotaGroup = "GroupBox3";
    m.tens = 2;
    m.tensNone = "RadioButton16";
    m.unitsNone = "RadioButton17";
    m.directPrint = true;
    m.autorelevoIn = "GroupBox11";
    m.groupBox11Caption = "Ímprimir Para Bolão";
    m.spins = {{"SpinEdit6", 47, 0, 100}, {"SpinEdit7", 63, -20, 150}, {"SpinEdit4", 3, 0, 3},
               {"SpinEdit5", 15, -20, 30}, {"SpinEdit8", 1, -20, 20, false}, {"SpinEdit9", 63, -20, 150, false}};
    m.echoes = {{"Edit2", "332"}, {"Edit3", "360"}, {"Edit4", "275"}, {"Edit5", "336"}, {"Edit31", "360"}};
    m.markers = {{"Label4", 802}, {"Label13", 350}, {"Label5", 302}, {"Label7", 358}};
    m.preCutEchoes = {"Edit30", "Edit31"};
    m.preCutMarkers = {"Label14", "Label10"};
    m.slipMarkers = {"Label4", "Label13"};
    m.preCutButtons = {{"SpeedButton9", "Ímprimir "}};
    m.savedGeometryButton = false;
    m.normalises = true;
    m.filter = "apo|*.apo|txt|*.txt";
    m.icons = iconsLike(false, TipDirect, tipLoader(true), "Image21", TipNumbersLotofacil, false, {});
    // Ind has no playslip print icons nor the mode icons after Image13.
    m.icons.erase(std::remove_if(m.icons.begin(), m.icons.end(),
                                 [](const HelpIcon &i) {
                                     // The name is a char pointer, so it is wrapped to compare its
                                     // text; comparing raw pointers would test addresses. Five of
                                     // the 21 entries from iconsLike match and go, which leaves
                                     // 16.
                                     const QString n = QLatin1String(i.name);
                                     return n == QLatin1String("Image14") || n == QLatin1String("Image23") ||
                                            n == QLatin1String("Image24") || n == QLatin1String("Image25") ||
                                            n == QLatin1String("Image26");
                                 }),
                  m.icons.end());
    return m;
}

// Fills both Quina windows. They share game sizes, teimosinha list, quota group and tip texts; the
// flag picks the identity, layouts, quota rule, margin caption and number tables. An edit to a
// common line below reaches both windows.
PlayslipMember quina(bool saoJoao)
{
    // São João has no pre-cut sheet: std::nullopt makes LayoutSet leave that layout out, and the
    // last value, a caption in the other records, is nullptr. For the same reason its branch below
    // fills no pre-cut lists and has no SpinEdit8 or SpinEdit9.
    PlayslipMember m = saoJoao ? PlayslipMember{PlayslipWindowId::SaoJoao, "Tfrm_Preview_quina",
                                                "Impressão dos cartões da  quina de são joão", 973, 501,
                                                LayoutId::SaoJoaoSlip, LayoutId::SaoJoaoA4, std::nullopt, "CoolBar2",
                                                "fsb_impressao_quina_SJ", "PageControl1", nullptr}
                               : PlayslipMember{PlayslipWindowId::Quina, "Tfrm_Preview2_quina", "Preview dos  cartões da quina",
                                                961, 496, LayoutId::QuinaSlip, LayoutId::QuinaA4, LayoutId::QuinaPreCut,
                                                "CoolBar2", "fsb_impressao_quina", "PageControl1", "Imprimir Papel A4 Recortado"};
    m.numbersCaption = SenaNumbersCaption;
    m.numbersNone = "rbnao";
    m.numbersRadios = sizes(5, 7);
    m.numbersValues = values(5, 7);
    m.teimosinha = TeimosinhaQuina;
    m.quotaGroup = "GroupBox6";
    m.tens = 2;
    m.tensNone = "RadioButton16";
    m.unitsNone = "RadioButton17";
    m.quotaRule = saoJoao ? QuotaRule::SaoJoao : QuotaRule::Quina;
    m.marginsCaption = saoJoao ? "Configurar Margens dos Volantes Para Impressão" : "Configurar Margens dos Volantes ";
    if (saoJoao) {
        m.spins = {{"SpinEdit6", 1, 1, 50}, {"SpinEdit7", 64, -20, 150}, {"SpinEdit4", 3, 3, 10}, {"SpinEdit5", 15, -20, 30}};
        m.echoes = {{"Edit2", "379"}, {"Edit3", "405"}, {"Edit4", "403"}, {"Edit5", "399"}};
        m.markers = {{"Label5", 379}, {"Label7", 405}, {"Label_14", 403}, {"Label13", 399}};
    } else {
        m.spins = {{"SpinEdit6", 1, -5, 50}, {"SpinEdit7", 64, -20, 150}, {"SpinEdit4", 3, -5, 10},
                   {"SpinEdit5", 15, -20, 30}, {"SpinEdit8", 0, -5, 20},  {"SpinEdit9", 64, -20, 150}};
        m.echoes = {{"Edit2", "379"}, {"Edit3", "405"}, {"Edit35", "379"}, {"Edit36", "405"}, {"Edit4", "403"}, {"Edit5", "399"}};
        m.markers = {{"Label5", 379}, {"Label7", 405}, {"Label4", 379}, {"Label8", 405}, {"Label_14", 403}, {"Label13", 399}};
        // Here the paired values agree: Edit35 and Label4 both have 379, Edit36 and Label8 both
        // 405. Change the text and the number together to keep them so.
        m.preCutEchoes = {"Edit35", "Edit36"};
        m.preCutMarkers = {"Label4", "Label8"};
        m.preCutButtons = {{"SpeedButton9", "Ímprimir "}};
    }
    m.slipMarkers = {"Label_14", "Label13"};
    m.tips = saoJoao ? TipSwitches::SaoJoao : TipSwitches::Quina;
    m.printingTips = PrintingTipsQuina;
    m.quotaTips = quotaTips(6, true);
    m.icons = iconsLike(true, TipDirect, tipLoader(false), nullptr, {}, true, TipQuotaQuina);
    return m;
}

// One builder for Mega-Sena and Dupla Sena, which share the sizes 6 to 15, the teimosinha list and
// the quota group. Only Mega-Sena gets a hundredNone, in line with its quota tip, which allows 100
// partners against 50 for Dupla Sena.
PlayslipMember sena(bool mega)
{
    PlayslipMember m = mega ? PlayslipMember{PlayslipWindowId::MegaSena, "Tfrm_Preview_msena", "Preview Megasena", 938, 551,
                                             LayoutId::MegaSenaSlip, LayoutId::MegaSenaA4, LayoutId::MegaSenaPreCut,
                                             "CoolBar5", "fsb_impressao_sena", "PageControl1", "Imprimir Papel A4 Recortado"}
                            : PlayslipMember{PlayslipWindowId::DuplaSena, "Tfrm_Preview_dplsena", "Preview Duplasena", 936,
                                             501, LayoutId::DuplaSenaSlip, LayoutId::DuplaSenaA4,
                                             LayoutId::DuplaSenaPreCut, "CoolBar8", "fsb_impressao_duplasena",
                                             "PageControl1", "Imprimir Papel A4 Recortado"};
    m.personaliseFirst = !mega;
    m.numbersCaption = SenaNumbersCaption;
    m.numbersNone = "rbnao";
    m.numbersRadios = sizes(6, 15);
    m.numbersValues = values(6, 15);
    m.teimosinha = TeimosinhaSena;
    m.quotaGroup = "GroupBox3";
    m.tens = mega ? 9 : 5;
    m.tensNone = "RadioButton8";
    m.unitsNone = "RadioButton11";
    m.hundredNone = mega ? "RadioButton12" : nullptr;
    m.quotaRule = mega ? QuotaRule::MegaSena : QuotaRule::DuplaSena;
    m.checksMostrar = true;
    // The pre-cut spin boxes are called SpinEdit18 and SpinEdit19 in these two windows, not
    // SpinEdit8 and SpinEdit9 as in Lotofácil or Quina. Both names must match entries of spins
    // below.
    m.preCutTop = "SpinEdit18";
    m.preCutLeft = "SpinEdit19";
    if (mega) {
        m.spins = {{"SpinEdit6", 37, -20, 50}, {"SpinEdit7", 62, -20, 150}, {"SpinEdit4", 5, 3, 10},
                   {"SpinEdit5", 4, -20, 30},  {"SpinEdit18", -5, -20, 20}, {"SpinEdit19", 62, -20, 150}};
        m.echoes = {{"Edit2", "379"}, {"Edit3", "405"}, {"Edit22", "370"}, {"Edit23", "395"},
                    {"Edit4", "410"}, {"Edit5", "454"}, {"Edit35", "450"}};
        // Label14 and Label_14 are two different controls: Label14, with 370, is a pre-cut marker,
        // while Label_14, with 410, is a playslip marker. Mixing them up would exchange markers
        // between the two sheets.
        m.markers = {{"Label5", 379}, {"Label7", 405}, {"Label14", 370}, {"Label15", 395}, {"Label_14", 410, 43}, {"Label13", 454, 43}};
        m.preCutEchoes = {"Edit22", "Edit23"};
        m.preCutMarkers = {"Label14", "Label15"};
        m.nameMarkers = {"Label5", "Label_14", "Label14"};
        m.preCutButtons = {{"spb_imprimir_A4_recortado", "Ímprimir "}};
        m.sortNumbersButton = "SpeedButton130";
        m.sortNumbersCaption = "Ordenar Dezenas";
        m.sortLinesCaption = "Ordenar Linha";
        m.searchAndDelete = true;
        m.itemCaption = "Item Selecionado";
        m.videos = {{"spb_videos", "Vídeo", "GroupBox11", "VideoMegaSena"},
                    {"SpeedButton9", "Vídeo", "GroupBox11", "VideoImpressao"}};
    } else {
        m.spins = {{"SpinEdit6", 6, 2, 50},  {"SpinEdit7", 62, -20, 150}, {"SpinEdit4", 3, -2, 30},
                   {"SpinEdit5", 15, -20, 60}, {"SpinEdit18", 0, -3, 30},  {"SpinEdit19", 64, -20, 150}};
        m.echoes = {{"Edit2", "379"}, {"Edit3", "405"}, {"Edit4", "373"}, {"Edit5", "398"}, {"Edit11", "379"}, {"Edit17", "405"}};
        // The pre-cut pair comes last in the echoes but before the playslip pair in the markers,
        // so match entries by name and not by position: Edit11 and Label16 share 379, Edit17 and
        // Label15 share 405.
        m.markers = {{"Label5", 379}, {"Label7", 405}, {"Label16", 379}, {"Label15", 405}, {"Label_14", 373}, {"Label13", 398}};
        m.preCutEchoes = {"Edit11", "Edit17"};
        m.preCutMarkers = {"Label16", "Label15"};
        m.nameMarkers = {"Label5", "Label_14"};
        m.preCutButtons = {{"SpeedButton9", "Ímprimir "}};
        m.videos = {{"SpeedButton51", "Vídeo", "TabSheet1", "VideoImpressaoPlaylist"}};
    }
    m.slipMarkers = {"Label_14", "Label13"};
    m.tips = TipSwitches::SenaRadios;
    m.printingTips = PrintingTipsSena;
    m.quotaTips = quotaTips(7, false);
    m.icons = iconsLike(true, TipDirect, tipLoader(false), "Image21", TipNumbersSena, true,
                        mega ? TipQuotaMegaSena : TipQuotaDuplaSena);
    return m;
}

// The printing tip gives each game 50 numbers, and accordingly no size radios or values are set;
// the quota fields stay at the defaults of PlayslipMember too.
PlayslipMember lotomania()
{
    PlayslipMember m{PlayslipWindowId::Lotomania, "Tfrm_Preview_lotomania", "Impressão da Lotomonia", 931, 523,
                     LayoutId::LotomaniaSlip, LayoutId::LotomaniaA4, LayoutId::LotomaniaPreCut, "CoolBar9",
                     "fsb_impressao_lotomania", "pagecontrol1", "Imprimir Papel A4 Recortado"};
    m.teimosinha = TeimosinhaSena;
    m.mirror = true;
    m.directPrint = true;
    m.autorelevoIn = nullptr;
    m.groupBox11Caption = "Ímprimir Para Bolão";
    m.builtInGeometry = false;
    m.startTab = "TabSheet3";
    m.spins = {{"SpinEdit6", 3, -5, 50}, {"SpinEdit7", 64, -50, 150}, {"SpinEdit4", 3, -5, 10},
               {"SpinEdit5", 15, -20, 30}, {"SpinEdit8", 0, -20, 10}, {"SpinEdit9", 650, -20, 665}};
    m.echoes = {{"Edit2", "379"}, {"Edit3", "405"}, {"Edit16", "379"}, {"Edit18", "405"}, {"Edit4", "379"}, {"Edit5", "399"}};
    m.markers = {{"Label5", 379}, {"Label7", 405}, {"Label4", 379}, {"Label8", 405}, {"Label_14", 379}, {"Label13", 399}};
    m.preCutEchoes = {"Edit16", "Edit18"};
    m.preCutMarkers = {"Label4", "Label8"};
    m.slipMarkers = {"Label_14", "Label13"};
    m.preCutButtons = {{"SpeedButton8", "Ímprimir "}, {"SpeedButton12", "Ímprimir "}};
    m.savedGeometryButton = false;
    m.multiSelect = true;
    m.listWidth = 623;
    m.sortNumbersButton = "spb_ordenar";
    m.sortNumbersCaption = "Ordenar Dezenas";
    m.sortLinesCaption = "Ordenar Linhas";
    m.itemCaption = "item selecionado";
    m.tips = TipSwitches::Lotomania;
    m.printingTips = PrintingTipsLotomania;
    // iconsLike would add Image14 and Image23 to Image26, which this window's list does not
    // contain, so its fifteen entries are written out. An icon added to iconsLike does not appear
    // here by itself.
    m.icons = {{"Image9", TipPrinter},  {"Image3", TipRange},         {"Image7", TipPersonalise},
               {"Image5", TipShowNumbers}, {"Image6", TipTeimosinha}, {"Image8", TipDirect},
               {"Image15", TipPool},      {"Image10", TipNamePlace},   {"Image13", TipModes},
               {"Image12", TipMargins},   {"Image16", tipLoader(false)}, {"Image17", TipNamePlace},
               {"Image18", TipNumbersPlace}, {"Image19", TipMargins},  {"Image20", TipA4}};
    m.videos = {{"spb_videos", "Vídeo", "GroupBox11", "VideoLotomania"},
                {"SpeedButton9", "Vídeo", "GroupBox11", "VideoImpressaoPlaylist"}};
    m.pageControl2Message = true;
    return m;
}

// Position is the key: member() uses the id's number as the index, so entry n must be the member
// whose PlayslipWindowId has the value n. quina(false) is Quina and quina(true) São João; swapping
// the two would return the wrong window without any error. The local static is built exactly once,
// even with several threads, and is const, so references into it remain valid until static
// destruction at program exit.
const std::array<PlayslipMember, 7> &table()
{
    static const std::array<PlayslipMember, 7> t{lotofacil(), independencia(), quina(false), quina(true),
                                                 sena(true),  sena(false),     lotomania()};
    return t;
}

} // namespace

namespace PlayslipMembers {

const PlayslipMember &member(PlayslipWindowId id)
{
    // at() checks the index: an id past the last entry throws std::out_of_range instead of reading
    // beyond the array.
    return table().at(size_t(id));
}

const QList<PlayslipWindowId> &all()
{
    // Listed by hand in the same order as table(); a new window has to be added in both, along
    // with the array size.
    static const QList<PlayslipWindowId> list{PlayslipWindowId::Lotofacil, PlayslipWindowId::Independencia,
                                            PlayslipWindowId::Quina,     PlayslipWindowId::SaoJoao,
                                            PlayslipWindowId::MegaSena,  PlayslipWindowId::DuplaSena,
                                            PlayslipWindowId::Lotomania};
    return list;
}

// Returns a pointer into the table, or nullptr when no class name fits. Case is ignored, so
// "TFRM_PREVIEW_2" finds Lotofácil. Two names are easily confused: Tfrm_Preview_quina is São João,
// Tfrm_Preview2_quina the normal Quina.
const PlayslipMember *byClassName(const QString &className)
{
    for (const PlayslipMember &m : table())
        if (className.compare(QLatin1String(m.className), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

} // namespace PlayslipMembers
