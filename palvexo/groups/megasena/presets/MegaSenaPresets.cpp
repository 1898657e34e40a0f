// The Mega-Sena preset tabs: the step vocabulary of the tab tables bound to the window's
// controls, and the rows of "Retirar Pedras" and "Palvex das combinações" as data.
#include "MegaSenaPresets.h"
#include "MegaSenaTokens.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "OutsideAddresses.h"
#include "PageControl.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QLabel>
#include <QSet>
#include <QTabWidget>

namespace MegaSenaPresets {

using namespace Groups::Stages;
using Groups::PresetPage;
using Groups::PresetRow;
using Groups::PresetSetUp;
using Groups::PresetStage;
using Groups::PresetValue;
using Stages = std::vector<PresetStage>;

using namespace Tokens;

namespace {

// ------------------------------------------------------------------ Retirar Pedras

const char *const retirarAnchor = "RadioButton2";

// Builds what the six rows have in common and leaves the video stages, the draw and the ending to
// the caller. The video stages run last in the set-up, after the configuration is hidden and the
// repeat controls are shown.
PresetRow retirarRow(const char *radio, const char *caption, Groups::PresetPosition at, const char *button,
                     const char *buttonCaption, const char *message, Stages video, Stages body, Stages after)
{
    // The fields are filled by position; the empty braces are the set-up, which the next lines
    // complete. Adding a field to PresetRow before the hint would shift these values.
    PresetRow r{radio, caption, at, {}, button, buttonCaption, ""};
    r.setUp.shape = PresetSetUp::Shape::Stages;
    r.setUp.stages = Stages{show("Label30"), show("SpinEdit1")} + configuration(false)
                   + Stages{show("Label30"), show("SpinEdit1")} + video;
    r.clearPadFirst = true;
    // The text asks the user to tick the row's field first and names that field, so it has to
    // follow the row's caption.
    r.guardMessage = message;
    r.busy = PresetRow::Busy::WorkArea;
    r.body = std::move(body);
    r.epilogue = std::move(after);
    return r;
}

// The button is moved before it is shown, because install() leaves it at (628, 27) and it would
// otherwise appear there first.
Stages videoShown() { return {move("spb_video", 608, 32, 40, 40), show("spb_video")}; }

// One draw of 6 groups of 10 into box 2, D numbers a game.
Stages sixGroups(int d)
{
    // Each group holds 10 numbers, so D = 40 takes four of the six groups, 15 ways, and D = 30
    // takes three, 20 ways. These are the counts on the "15 jogos" and "20 jogos" buttons.
    return {Uon(), sorteio(), fpgd(0, 10, 6, d), todas(), sortear(), fixasShown(), montar(2), uOff(), keepOn("concatenar2")};
}

// Undoes the keepOn("concatenar2") of sixGroups() and returns the selection to the anchor radio.
// Uoff() is left to the callers since its place differs: after this list for 20 pedras, before it
// for 30 and 40.
Stages closeOnBox2()
{
    return {conf(2), setChecked(retirarAnchor, true), d1(), limparTodos(), keepOff("concatenar2"), criarMais(),
            matricesCleared(), hideBusy()};
}

// The order of the rows matters: install() hands placeRows() a list of six button positions that
// are matched to the rows by index. A new or moved row needs the same change in that list.
PresetPage makeRetirarPedras()
{
    PresetPage p{"TabSheet1",
                 retirarAnchor,
                 "Âncora",
                 {5, 0},
                 "RetirarPedrasAncora",
                 "SpinEdit1",
                 1,
                 "Label30",
                 "Coloque ao lado quantas vezes quer\n repetir a combinação escolhida",
                 "spb_video",
                 "Veja o Vídeo sobre esta combinação",
                 {}};
    // The counterpart for draws into box 1: conf(1) instead of conf(2), Uoff() at the front, and
    // both keep flags released.
    const Stages closeOnBox1 = {Uoff(),       conf(1),           setChecked(retirarAnchor, true), d1(),
                                limparTodos(), keepOff("concatenar1"), keepOff("concatenar2"),  criarMais(),
                                matricesCleared(), hideBusy()};
    // Forty numbers stay in a game, which is the 60 of the Mega-Sena less the 20 eliminated.
    p.rows.push_back(retirarRow("rb_eliminar20", "Eliminar 20 pedras", {5, 17}, "spb_elimina20", "15 jogos",
                                "Você deve marcar o campo,Eliminar20 pedras primeiro", videoShown(),
                                sixGroups(40), closeOnBox2() + Stages{Uoff()}));
    p.rows.push_back(retirarRow("rb_eliminar30", "Eliminar 30 pedras", {5, 38}, "spb_elimina30", "20 jogos",
                                "Você deve marcar o campo,Eliminar30 pedras primeiro", videoShown(),
                                sixGroups(30), Stages{Uoff()} + closeOnBox2()));
    // D = 20 takes two groups of six, 15 ways, and the loop of two brings that to 30 games.
    p.rows.push_back(retirarRow("rb_eliminar40", "Eliminar 40 pedras", {5, 58}, "spb_elimina40", "30 jogos",
                                "Você deve marcar o campo,Eliminar40 pedras primeiro", videoShown(),
                                Stages{loop(2)} + sixGroups(20) + Stages{loopEnd()}, Stages{Uoff()} + closeOnBox2()));
    // Four groups of 15 cover all 60 numbers, and with 15 a game each group is a game by itself.
    // Ten passes of four give the 40 games of the button.
    p.rows.push_back(retirarRow("rb_eliminar45", "Eliminar 45 pedras", {213, 17}, "spb_elimina45", "40 jogos",
                                "Você deve marcar o campo,Eliminar45 pedras primeiro", videoShown(),
                                {loop(10), Uon(), sorteio(), todas(), fpgd(0, 15, 4, 15), sortear(), fixasShown(),
                                 montar(1), uOff(), keepOn("concatenar1"), loopEnd()},
                                closeOnBox1));
    // With 54 groups of one number and 54 a game, the draw puts one game in box 1. The ending
    // starts with "spb_espelho", which passes box 1 to the mirror tool, so it must come after
    // montar(1), and the presses on Tfrm_espelho_lotomania must follow it. The empty video list
    // means that choosing this row runs no video stage.
    p.rows.push_back(retirarRow("rb_eliminar54", "Eliminar 54 pedras", {213, 38}, "spb_elimina54", "54",
                                "Você deve marcar o campo,Eliminar 54 pedras primeiro", {},
                                {Uon(), sorteio(), todas(), fpgd(0, 1, 54, 54), todas(), sortear(), fixasShown(),
                                 fifteenStonesPage(), montar(1), uOff(), keepOn("concatenar1")},
                                {click("spb_espelho"), setChecked(retirarAnchor, true),
                                 press("Tfrm_espelho_lotomania.SpeedButton10"),
                                 press("Tfrm_espelho_lotomania.SpeedButton11"), press("Tfrm_espelho_lotomania.spb_msena"),
                                 press("Tfrm_espelho_lotomania.SpeedButton4"), press("Tfrm_espelho_lotomania.SpeedButton3"),
                                 press("Tfrm_espelho_lotomania.SpeedButton7"), hide("Tfrm_espelho_lotomania.PageControl1"),
                                 uOff(), keepOff("concatenar1"), Uoff(), d1(), limparTodos(), keepOff("concatenar1"),
                                 keepOff("concatenar2"), criarMais(), matricesCleared(), hideBusy()}));
    // Seven groups of four at 12 numbers a game take three groups, 35 ways, and two passes make
    // 70. The last matrizes(1) leaves box 1 loaded for gerarMatrizes() in the ending, which works
    // with four groups of three. The set-up hides the video button but still moves it to its usual
    // place.
    p.rows.push_back(retirarRow("rb_eliminar48", "Eliminar 48 pedras", {213, 58}, "spb_elimina48", "70 jogos",
                                "Você deve marcar o campo,Eliminar48 pedras primeiro",
                                {hide("spb_video"), move("spb_video", 608, 32, 40, 40)},
                                {loop(2), Uon(), sorteio(), todas(), fpgd(0, 4, 7, 12), sortear(), fixasShown(),
                                 montar(1), uOff(), keepOn("concatenar1"), matrizes(1), nenhuma(), loopEnd()},
                                {fpgd(0, 3, 4, 12), gerarMatrizes(), Uoff(), conf(2), setChecked(retirarAnchor, true),
                                 d1(), limparTodos(), keepOff("concatenar1"), keepOff("concatenar2"), criarMais(),
                                 matricesCleared(), hideBusy()}));
    return p;
}

// Anchor A of "Retirar Pedras".
Stages retirarAnchorStages()
{
    // The reverse of the set-up in retirarRow(): the repeat controls and the video are hidden and
    // the configuration comes back. A control that a row newly shows must be hidden here too, or
    // it stays on screen after the anchor is chosen.
    return Stages{press("ResetCombiner"), hide("Label30"), hide("SpinEdit1"), show("TFGerarNumJogos.lbQteJogosAGerar")}
         + configuration(true) + Stages{hide("spb_video"), selCleared()};
}

// ------------------------------------------------------------------ Palvex das combinações

const char *const palvexAnchor = "RadioButton17";

// One size of the "Palvex" page. The same record supplies the row, the button's place, the tool
// tips and the limits of the count spin, so these cannot drift apart in order. The pointers are
// not owned and refer to literals.
struct PalvexSize {
    const char *radio, *caption;
    Groups::PresetPosition radioAt;
    const char *button, *buttonCaption;
    Groups::PresetPosition buttonAt;
    int n;
    // The starting value and upper limit given to SpinEdit35 when the size is chosen. The limit is
    // the number of different six-number games in n numbers: for n = 8 that is 28, for n = 10 it
    // is 210.
    int count, maximum;
    const char *hintCounts;   // the header and the three counts
    const char *buttonHint;
};

// Tool tip of the run button for the sizes up to 12: the box beside it holds the minimum, and the
// user may raise it.
const char *const hintSmall =
    "Na caixa ao lado está o mínimo  para obter pontuações, se quer \n"
    "criar mais jogos do que esta estipulado, é so acrescentar o que\n"
    "quer a mais. ex. está 1 você pode colocar 2 ou 10 etc";
const char *const hintFifteen =
    "Ao utilizar esta função, tenha em mente que a mesma irá demorar para  trazer o resultado\n"
    "na caixa ao lado está o minimo necessario para pontuações, coloque la quanto quer a mais\n"
    "que seja feito";
// Used from 18 numbers upwards, where the text warns of 20 to 40 minutes; hintFifteen gives a
// warning without a time.
const char *const hintLong =
    "Ao utilizar esta função, tenha em mente que a mesma irá demorar para  trazer o resultado\n"
    "esta será de 20 a 40 minutos. Na caixa ao lado está o minimo necessario para pontuações, coloque la quanto "
    "quer a mais\n"
    "que seja feito";
// Tool tip for the radio of the 30 size, which has no table of counts; sizeHint() falls back on
// it.
const char *const hintThirty = "Ao utilizar esta função, tenha em mente que a mesma irá demorar para  trazer o resultado\n"
                               "esta será de 20 a 40 minutos.";

// In the sizes up to 20, count equals the first figure of hintCounts and maximum the last, as 19
// and 5005 for 15 pedras. The text is not computed from the fields, so both must be changed
// together. The last line's 1 and 0 never reach the spin, since makeCounts() leaves out n = 30.
const PalvexSize palvexSizes[] = {
    {"rbt_7", "7 pedras", {6, 15}, "SpeedButton158", "1 Jogo", {97, 15}, 7, 1, 7,
     "quadra         quina          sena   precisa de:\n1 Jogo         1Jogo         7 Jogos", hintSmall},
    {"rbt_8", "8 pedras", {6, 33}, "SpeedButton160", "2 Jogo", {97, 33}, 8, 2, 28,
     "quadra         quina          sena   precisa de:\n2- Jogos         3-Jogos         28- Jogos", hintSmall},
    {"rbt_9", "9 pedras", {6, 52}, "SpeedButton161", "2 Jogo", {97, 52}, 9, 2, 84,
     "quadra         quina          sena   precisa de:\n2- Jogos         7-Jogos         84- Jogos", hintSmall},
    {"rbt_10", "10 pedras", {6, 70}, "SpeedButton162", "3 Jogo", {97, 70}, 10, 3, 210,
     "quadra         quina          sena   precisa de:\n3- Jogos         14-Jogos         210- Jogos", hintSmall},
    {"rbt_11", "11 pedras", {190, 15}, "SpeedButton163", "5 Jogos", {273, 15}, 11, 5, 462,
     "quadra         quina          sena   precisa de:\n5- Jogos         22-Jogos         462- Jogos", hintSmall},
    {"rbt_12", "12 pedras", {190, 33}, "SpeedButton164", "7 Jogos", {273, 33}, 12, 7, 924,
     "quadra         quina          sena   precisa de:\n7- Jogos         38-Jogos         924- Jogos", hintSmall},
    {"rbt_15", "15 pedras", {190, 52}, "SpeedButton165", "19 jogo", {273, 52}, 15, 19, 5005,
     "quadra         quina          sena   precisa de:\n19- Jogos         162-Jogos         5.005- Jogos",
     hintFifteen},
    {"rbt_18", "18 pedras", {190, 70}, "SpeedButton166", "42 jogo", {273, 70}, 18, 42, 18564,
     "quadra         quina          sena   precisa de:\n42- Jogos         360-Jogos         18.564- Jogos", hintLong},
    {"rbt_20", "20 pedras", {190, 88}, "SpeedButton151", "75 jogo", {273, 88}, 20, 75, 38760,
     "quadra         quina          sena   precisa de:\n75- Jogos         869-Jogos         38.760- Jogos", hintLong},
    {"rbt_30", "30 pedras", {710, 103}, "SpeedButton167", "6 jogos", {793, 103}, 30, 1, 0, nullptr, hintLong},
};

// A null hintCounts selects the short text. Otherwise the result is the sentence about hitting six
// numbers within those chosen, followed by the size's own counts.
QString sizeHint(const PalvexSize &s)
{
    if (!s.hintCounts)
        return utf8(hintThirty);
    return utf8("Para acertar  os prêmios abaixo tem \nque acertar 6 dezenas dentro das \nescolhidas.\n")
         + utf8(s.hintCounts);
}

// Turns one size into a row that works as a cycle: the prologue fills box 4, and each repetition
// reads box 4, makes its games and refills box 4 for the next one.
PresetRow palvexRow(const PalvexSize &s)
{
    const bool hidden = s.n == 30;
    PresetRow r{s.radio, s.caption, s.radioAt, {}, s.button, s.buttonCaption, s.buttonHint};
    r.setUp.shape = PresetSetUp::Shape::Stages;
    r.setUp.armsUnattended = true;   // u+, recorded for the run
    // For 8 pedras this asks for eight groups of one number, eight a game, thus one game of eight;
    // the 30 size asks for all 60. The two spins swap roles: normal sizes show the count and fix
    // SpinEdit36, the page's repeat spin, at 1, while the 30 size fixes the count at 1 and repeats
    // six times.
    r.setUp.stages = Stages{clearPad(), sorteio(), fpgd(0, 1, hidden ? 60 : s.n, hidden ? 60 : s.n), todas()}
                   + configuration(false) + Stages{show("Label96")}
                   + (hidden ? Stages{hide("SpinEdit35"), setSpin("SpinEdit35", 1), show("SpinEdit36"),
                                      setSpin("SpinEdit36", 6)}
                             : Stages{show("SpinEdit35"), hide("SpinEdit36"), setSpin("SpinEdit36", 1)});
    r.busy = PresetRow::Busy::WorkArea;
    r.busyAfterPrologue = true;
    // The hidden member's first setting takes 30 numbers a game, not 6.
    const int pick = hidden ? 30 : 6;
    // Has to put the first set in box 4 because the body begins by reading that box.
    r.prologue = {sortear(), fixasShown(), montar(4)};
    // SpinEdit34 is given the value of SpinEdit35 through ofSpin(), not a number, because this
    // table is built once while the user changes the count between runs. "SpeedButton189" moves
    // box 1 to the end of box 2, so it must follow the steps that produce the games. The closing
    // draw into box 4 is the matrix of the next repetition.
    r.body = {matrizes(4), pickMatrix(0), Uon(), sorteio(), fixasShown(), fpgd(0, 1, s.n, pick), sortear(), montar(1),
              setSpin("SpinEdit34", PresetValue::ofSpin("SpinEdit35")), click("SpeedButton152"),
              click("SpeedButton159"), click("SpeedButton189"), keepOn("concatenar2"), criarMais(), todas(),
              fpgd(0, 1, s.n, s.n), sortear(), montar(4)};
    // Ends with conf(2) because the games were moved from box 1 to box 2 in the body.
    r.epilogue = {conf(2), limparTodos(), hideBusy(), Uoff(), keepOff("concatenar1"), setChecked(palvexAnchor, true),
                  matricesCleared(), selCleared()};
    return r;
}

PresetPage makePalvex()
{
    // The two nulls mean that the page has no video button and no video hint. The label tells the
    // user to hover for help, which is where the texts of sizeHint() appear.
    PresetPage p{"TabSheet5",  palvexAnchor, "Ãncora", {8, 0}, "PalvexAncora", "SpinEdit36", 1, "Label96",
                 "Passe o Mouse para Ajuda", nullptr, nullptr, {}};
    for (const PalvexSize &s : palvexSizes)
        p.rows.push_back(palvexRow(s));
    return p;
}

// Collects the limits that install() ties to the radios. The 30 size is skipped because its row
// sets SpinEdit35 itself, and its maximum of 0 would leave no usable range.
std::vector<CountSpin> makeCounts()
{
    std::vector<CountSpin> out;
    for (const PalvexSize &s : palvexSizes)
        if (s.n != 30)
            out.push_back({s.radio, s.count, s.maximum});
    return out;
}

// ------------------------------------------------------------------ binding

// Operations the rows name that have no control of their own here.
void bindOperations(TFTrevanorcomposto_msena *w)
{
    Controls::Named &n = w->names();
    // A name that already exists is left as it is, so a real control wins over the operation, and
    // a second call for the same window adds nothing.
    auto add = [&](const char *name, std::function<void()> fn) {
        if (!n.has(utf8(name)))
            n.addOperation(utf8(name), std::move(fn));
    };
    add("ResetCombiner", [w] { w->ResetCombiner(); });
    // Clears only matrices that exist already; without matrix tools there is nothing to forget,
    // and matrices() is not called.
    add("MatricesCleared", [w] {
        if (w->hasMatrixTools())
            w->matrices().clear();
    });
    // Labels that are absent, or are not a QLabel, are passed over without an error.
    add("SelCleared", [w] {
        for (const char *name : {"numeros", "itemselecionado2"})
            if (w->names().has(utf8(name)))
                if (auto *l = qobject_cast<QLabel *>(w->names().widget(utf8(name))))
                    l->clear();
    });
    // Makes the 15-stone page active although its tab stays hidden.
    add("TabSheet2Active", [w] { Controls::setActivePage(w->PageControl2, w->TabSheet2); });
    // "Formar Jogos" into the total box.
    add("SpeedButton5", [w] { w->FormGames(); });
    // "jogos cx1 x cx2": box 1 sorted, all of it to the end of box 2.
    add("SpeedButton189", [w] { w->MoveBox(1, 2); });
}

// The dialogs of one run: a plain refusal already shown in the run is not shown again, and
// "Formar Jogos" refused by the list limit ends the run.
struct RunEnded {};
// Stands in front of the current dialog service for one run and passes on what it does not
// suppress. A new object is made for each run, so seen starts empty and a message can appear again
// in the next run. inner must be set before the first show(), which uses it unchecked.
class RunDialogs : public Dialogs::Service {
public:
    std::unique_ptr<Dialogs::Service> inner;
    QSet<QString> seen;
    Dialogs::Answer show(const Dialogs::Shown &d, Dialogs::Icon icon, const QString &defaultText) override
    {
        using K = Dialogs::Kind;
        // A dialog with two or more buttons is a question whose answer matters, so it is never
        // suppressed, even when the same text was shown before.
        const bool plain = (d.kind == K::Message || d.kind == K::MessageBox || d.kind == K::Error) && d.buttons.size() <= 1;
        if (plain) {
            // Caption and text together form the key, so the same text under another caption
            // counts as a new message.
            const QString key = d.caption + QLatin1Char('\n') + d.text;
            if (seen.contains(key))
                return {};
            seen.insert(key);
        }
        const Dialogs::Answer a = inner->show(d, icon, defaultText);
        // Tested after inner->show(), so the user has read the message by the time the run stops.
        // The test compares the beginning of the Portuguese text: if that wording changes where
        // the message is made, it must change here too, or the run goes on.
        if (plain && d.text.startsWith(QStringLiteral("A lista de jogos ficaria grande demais")))
            throw RunEnded{};
        return a;
    }
};

// Buttons beside their radios, at the tab's places.
void placeRows(TFTrevanorcomposto_msena *w, const PresetPage &page, int buttonWidth, int buttonHeight,
               const std::vector<Groups::PresetPosition> &buttonsAt)
{
    // Positions are matched by index with no length check, so buttonsAt needs at least as many
    // entries as the page has rows.
    for (size_t i = 0; i < page.rows.size(); ++i) {
        const PresetRow &r = page.rows[i];
        bindRunButton(w, r.button);
        QWidget *b = w->names().widget(utf8(r.button));
        b->setGeometry(buttonsAt[i].left, buttonsAt[i].top, buttonWidth, buttonHeight);
        b->show();
        QWidget *radio = w->names().widget(utf8(r.radio));
        radio->move(r.radioAt.left, r.radioAt.top);
    }
}

// Registers the page's anchor operation under the name in page.reset and then adds the page. Only
// the address of the page is kept, so it must live as long as the window, as the function-local
// statics below do.
void addPageWithAnchor(TFTrevanorcomposto_msena *w, const PresetPage &page, Stages anchorStages)
{
    // The handlers hold bare pointers to these lists. Each list sits in its own allocation because
    // a growing vector moves its elements, and lists stored directly in it would then change
    // address.
    static std::vector<std::unique_ptr<Stages>> kept;
    kept.push_back(std::make_unique<Stages>(std::move(anchorStages)));
    const Stages *stages = kept.back().get();
    const PresetPage *self = &page;
    w->names().addOperation(utf8(page.reset), [w, self, stages] { w->RunPresetStages(*self, *stages); });
    w->addPresetPage(page);
}

} // namespace

// Wraps the handler that the button already has, so it must be called once per button and after
// that handler is set. A second call would put one wrapper inside another.
void bindRunButton(TFTrevanorcomposto_msena *w, const char *button)
{
    auto *b = w->names().control<Controls::SpeedButton>(utf8(button));
    Controls::Handler run = b->onClick;
    b->onClick = [w, run](QObject *sender) {
        // A click during a preset run or a build is dropped, which keeps a second run from
        // starting inside the first.
        if (w->isRunningPreset() || w->isBuilding())
            return;
        QString error;
        {
            auto *dialogs = new RunDialogs;
            // exchange() takes ownership of the new service and returns the previous one, which
            // becomes inner. The bare pointer dialogs remains usable only until the service is
            // exchanged again.
            dialogs->inner = Dialogs::exchange(std::unique_ptr<Dialogs::Service>(dialogs));
            // Puts the previous service back on every way out, exceptions included. inner is moved
            // out before the call; the RunDialogs that exchange() returns is a temporary and is
            // destroyed at the end of the statement, so d must not be used afterwards.
            struct Back {
                RunDialogs *d;
                ~Back() { Dialogs::exchange(std::move(d->inner)); }
            } back{dialogs};
            try {
                run(sender);
            } catch (const RunEnded &) {
                // Shown already; the window was restored on the way out.
            } catch (const std::exception &e) {
                // A stage that fails ends the run (restored by then): one error box.
                error = QString::fromUtf8(e.what());
            }
        }
        // Shown only after the block above has closed, so the box goes through the restored
        // service and cannot be suppressed as a repeat. An exception with an empty text brings up
        // no box.
        if (!error.isEmpty())
            Dialogs::errorBox(error);
    };
}

const PresetPage &retirarPedras()
{
    // Built once at a fixed address, which the anchor operation relies on when it keeps a pointer
    // to the page.
    static const PresetPage page = makeRetirarPedras();
    return page;
}

const PresetPage &palvex()
{
    static const PresetPage page = makePalvex();
    return page;
}

const std::vector<CountSpin> &palvexCounts()
{
    static const std::vector<CountSpin> counts = makeCounts();
    return counts;
}

// Sets up the whole preset area of one window: first the named operations, then the controls and
// pages. The blocks below look up controls that the preceding addPageWithAnchor() must have
// created.
void install(TFTrevanorcomposto_msena *w)
{
    bindOperations(w);
    // The "54" row clicks this button by name, so it has to exist even though the user never sees
    // it here.
    if (!w->names().has(QStringLiteral("spb_espelho"))) {
        // "Espelho Jogos cx1": box 1 to the mirror tool; hidden, run by the presets.
        auto *b = new Controls::SpeedButton(QStringLiteral("Espelho Jogos cx1"), w->client);
        b->setObjectName(QStringLiteral("spb_espelho"));
        b->onClick = [w] { w->spb_espelhoClick(); };
        b->hide();
    }

    // "Retirar Pedras".
    addPageWithAnchor(w, retirarPedras(), retirarAnchorStages());
    {
        const PresetPage &p = retirarPedras();
        // Listed in the order of the rows: 20, 30, 40, 45, 54, 48. The tops repeat those of the
        // radios, so each button lines up with its radio.
        placeRows(w, p, 78, 21, {{120, 17}, {120, 38}, {120, 58}, {344, 17}, {344, 38}, {344, 58}});
        w->names().widget(QStringLiteral("rb_eliminar54"))->resize(124, 17);
        auto *label = qobject_cast<QLabel *>(w->names().widget(QStringLiteral("Label30")));
        label->adjustSize();
        label->move(433, 0);
        QWidget *spin = w->names().widget(QStringLiteral("SpinEdit1"));
        spin->move(657, 2);
        w->names().widget(QStringLiteral("spb_video"))->setGeometry(628, 27, 40, 40);
        // The two arrays run in parallel, and the first checked radio decides the key. The 54 and
        // 48 rows are not among them, so a click does nothing while one of those is chosen.
        w->names().control<Controls::SpeedButton>(QStringLiteral("spb_video"))->onClick = [w] {
            const char *radios[] = {"rb_eliminar20", "rb_eliminar30", "rb_eliminar40", "rb_eliminar45"};
            const char *keys[] = {"VideoMegaEliminar20", "VideoMegaEliminar30", "VideoMegaEliminar40",
                                  "VideoMegaEliminar45"};
            for (int i = 0; i < 4; ++i)
                if (w->names().control<QAbstractButton>(utf8(radios[i]))->isChecked()) {
                    OutsideAddresses::openInBrowser(utf8(keys[i]));
                    return;
                }
        };
        QWidget *page = w->names().widget(utf8(p.page));
        // Has a caption like the real 30-stone radio but belongs to no row and gets no handler.
        // The page owns it as its Qt parent.
        auto *inert = new Controls::RadioButton(QStringLiteral("Eliminar 30 pedras"), page);
        inert->setObjectName(QStringLiteral("rb_eliminar30_2"));
        inert->move(5, 78);
        inert->hide();
        if (!w->names().has(QStringLiteral("SpeedButton157"))) {
            auto *b = new Controls::SpeedButton(QStringLiteral("20 jogos"), page);
            b->setObjectName(QStringLiteral("SpeedButton157"));
            b->setGeometry(120, 78, 78, 21);
            b->hide();
        }
    }

    // "Palvex das combinações".
    addPageWithAnchor(w, palvex(), anchorC({"Label96", "SpinEdit35", "SpinEdit36"}));
    {
        const PresetPage &p = palvex();
        // Taken from the table that also produced the rows, so the indexes agree by construction.
        std::vector<Groups::PresetPosition> at;
        for (const PalvexSize &s : palvexSizes)
            at.push_back(s.buttonAt);
        placeRows(w, p, 66, 18, at);
        QWidget *page = w->names().widget(utf8(p.page));
        for (const PalvexSize &s : palvexSizes) {
            auto *radio = w->names().control<Controls::RadioButton>(utf8(s.radio));
            radio->setToolTip(sizeHint(s));
            // Applies to 15, 18, 20 and 30, the sizes whose run buttons carry the warning about
            // long run times.
            if (s.n >= 15) {
                radio->setAutoFillBackground(true);
                radio->setBackgroundRole(QPalette::Window);
            }
        }
        for (const char *hidden : {"rbt_30", "SpeedButton167"})
            w->names().widget(utf8(hidden))->hide();
        auto *label = w->names().widget(QStringLiteral("Label96"));
        label->move(360, 8);
        label->show();
        // Created here because the page record has room for one spin only, and that is the repeat
        // spin SpinEdit36. The rows' set-up and body refer to this one by name.
        auto *count = new Controls::SpinEdit(page);
        count->setObjectName(QStringLiteral("SpinEdit35"));
        count->setGeometry(393, 34, 64, 23);
        count->setValue(1);
        count->setToolTip(utf8("Coloque aqui, quantos jogos quer fazer\ndas dezenas escolhidas, \nex. 1 ou 2 ou 3 ou 4 ou  etc"));
        auto *repeat = w->names().widget(QStringLiteral("SpinEdit36"));
        repeat->move(793, 18);
        // Starts hidden; only the set-up of the 30 size shows it.
        repeat->hide();
        // After the set-up's stages: the count spin's maximum first, then its value.
        for (const CountSpin &c : palvexCounts()) {
            // The radio's handler is wrapped, and the row's set-up still runs first. c is copied
            // into the handler. Choosing 9 pedras gives the range 0 to 84 and the value 2; when 15
            // pedras follows 7, the value 19 would still meet the old limit of 7 if it were set
            // before the maximum.
            auto *radio = w->names().control<Controls::RadioButton>(utf8(c.radio));
            Controls::Handler setUp = radio->onClick;
            radio->onClick = [w, setUp, c](QObject *sender) {
                setUp(sender);
                auto *spin = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit35"));
                spin->setMinValue(0);
                spin->setMaxValue(c.maximum);
                spin->setValue(c.value);
            };
        }
        page->setMinimumSize(page->minimumSize().expandedTo(QSize(880, 125)));
    }

    installCompletar(w);
    installFifteenEighteen(w);
    installStones(w);
    installDiamante(w);
    installConcatenar(w);
    installCompletar2Right(w);
    installCompletar2(w);
    installVarias(w);
}

namespace {
// The buttons of the highlight sets that "Flat b" draws.
QStringList highlightLint(TFTrevanorcomposto_msena *w)
{
    // Every button of a set is looked up twice, under its own name and with "Flat" in front. For a
    // button X missing both ways on the first page, the list gets "TabSheet20: X" and "TabSheet20:
    // FlatX"; an empty list means that every name was found.
    QStringList missing;
    for (const auto &[page, set] : {std::pair{"TabSheet20", completar2HighlightSet()}, std::pair{"TabSheet21", variasHighlightSet()}})
        for (const char *b : set) {
            if (!w->names().has(utf8(b)))
                missing << utf8(page) + QStringLiteral(": ") + utf8(b);
            if (!w->names().has(QStringLiteral("Flat") + utf8(b)))
                missing << utf8(page) + QStringLiteral(": Flat") + utf8(b);
        }
    return missing;
}
} // namespace

// Joins the findings for the window's presets with those for five pages named one by one and the
// highlight buttons. A further page that lintPresets() does not cover has to be added here to be
// checked.
QStringList lint(TFTrevanorcomposto_msena *w)
{
    return w->lintPresets() + w->lintPresetPage(completionPage()) + w->lintPresetPage(thirtySixJoined())
         + w->lintPresetPage(groupsThatPayFirst()) + w->lintPresetPage(completar2Right())
         + w->lintPresetPage(completar2Completions()) + highlightLint(w);
}

} // namespace MegaSenaPresets
