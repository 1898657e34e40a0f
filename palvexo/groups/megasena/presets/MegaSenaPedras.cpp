// The Mega-Sena preset tabs "20 Pedras", "24 pedras", "30 pedras" and "36 pedras" as rows on
// the one runner. Their tabs stay hidden; the pages work whenever their handlers run.
#include "MegaSenaPageKit.h"
#include "ToolWindows.h"
#include "Tfrm_espelho_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"

#include <QLayout>
#include <QRadioButton>

namespace MegaSenaPresets {

using namespace Kit;

namespace {

const char *const hint24 = "Acertando 6  dentro das 24 jogadas, terá lucro";
const char *const repeatTwoLines = "Coloque ao lado quantas vezes quer\n repetir a combinação escolhida";

// ------------------------------------------------------------------ 20 Pedras

Stages tabSpins()
{
    // P, G and D are given as spin names, not numbers. No window is at hand here, and
    // placeTwenty() creates the three spins only after this page has been built, so the names can
    // only be resolved when a row runs.
    return {fpgd(0, PresetValue::ofSpin("spindezgrupo"), PresetValue::ofSpin("spinnumgrupo"),
                 PresetValue::ofSpin("spindeztotal"))};
}

// Builds the five rows of this tab. In each fpgd(F, P, G, D), P is the numbers per group, G the
// number of groups and D the numbers per game, so 0, 4, 5, 20 means 5 groups of 4, all 20 in one
// game.
PresetPage makeTwenty()
{
    PresetPage p{"TabSheet6", "RadioButton5", "Ãncora", {8, 9}, "RadioButton5Click", "SpinEdit5", 1, "Label28",
                 repeatTwoLines, nullptr, nullptr, {}};
    const Stages repeat = shown({"Label28", "SpinEdit5"});
    // Rows using this list hide the configuration before showing the repeat controls; rows using
    // plain `repeat` leave the configuration as it stands.
    const Stages hiddenConfig = configuration(false) + repeat;
    const Stages seed4 = {sortear(), montar(4), matrizes(4)};
    // The inner loop runs twice within each repetition. keepOn("concatenar1") follows montar(1),
    // so the first build meets the tick as it was left and later builds meet it set. Uon() and
    // uOn() are separate helpers, as are uOff() and Uoff(): changing the capital still compiles
    // but picks the other one.
    p.rows.push_back(macro("rb_20_1", "20 pedras", {9, 54}, prepare(0, 4, 5, 20, repeat), "SpeedButton22", "201 jogos",
                           hint20, Busy::PictureOnly, seed4,
                           {loop(2), Uon(), sorteio(), fixasShown(), fpgd(2, 2, 9, 10), matriz(0), sortear(), montar(1),
                            uOff(), keepOn("concatenar1"), loopEnd(), matrizes(1), uOn(), sorteio(), fpgd(0, 1, 6, 6),
                            gerarMatrizes(), uOff()},
                           {}));
    // There is no seed, so the loop runs over the matrix list as the run finds it.
    // matriz(PresetValue::loopIndex()) ties each pass to its own line, where most other rows name
    // a fixed line.
    p.rows.push_back(macro("rb_20_2", "20 pedras", {169, 32}, prepare(0, 1, 15, 6, hiddenConfig), "SpeedButton58",
                           "36 Jogos", hint20, Busy::PictureOnly, {},
                           {loopPerMatrixLine(), Uon(), sorteio(), fpgd(2, 2, 9, 6), matriz(PresetValue::loopIndex()),
                            sortear(), fixasShown(), montar(1), uOff(), keepOn("concatenar1"), loopEnd()},
                           {}));
    p.rows.push_back(macro("rb_20_3", "20 pedras", {169, 56}, prepare(0, 5, 4, 20, repeat), "SpeedButton115", "", "",
                           Busy::PictureOnly, {sortear(), matrizEspelho(), montar(4), matrizes(4), keepOn("concatenar1")},
                           {loop(4), Uon(), sorteio(), fixasShown(), sorteio(), fpgd(0, 5, 4, 5), matriz(0), sortear(),
                            montar(1), uOff(), loopEnd()},
                           {}));
    // Two loops are nested here, so two loopEnd() stages close the list: the first ends the pass
    // over the matrix lines, the second the loop of 11. Removing either one unbalances the row.
    p.rows.push_back(macro("rb_20_4", "20 pedras", {9, 80}, prepare(0, 1, 20, 20, hiddenConfig), "SpeedButton127",
                           "jogos c/3", hint20, Busy::PictureOnly,
                           {uOn(), sorteio(), fpgd(0, 1, 20, 20), sortear(), fixasShown(), montar(4), uOff(),
                            keepOn("concatenar1"), matrizes(4)},
                           {loop(11), loopPerMatrixLine(), Uon(), sorteio(), fixasShown(), fpgd(0, 3, 6, 3), matriz(0),
                            sortear(), montar(1), keepOn("concatenar1"), matrizes(4), loopEnd(), loopEnd()},
                           {}));
    // The radio sets only F and passes `keep` for the rest. P, G and D come from tabSpins() in the
    // seed and again in each repetition, so both read the same three spins. conf(7) stands in the
    // last list and so comes once, after all repetitions.
    p.rows.push_back(macro("rb_20_5", "20 pedras", {233, 96}, prepare(0, keep, keep, keep, repeat), "SpeedButton128",
                           "", "", Busy::PictureOnly,
                           Stages{uOn(), sorteio()} + tabSpins()
                               + Stages{sortear(), fixasShown(), montar(4), uOff(), keepOn("concatenar1"), matrizes(4)},
                           Stages{Uon(), sorteio(), fixasShown()} + tabSpins()
                               + Stages{matriz(0), sortear(), montar(1), uOff(), criarMais()},
                           {conf(7)}));
    return p;
}

// ------------------------------------------------------------------ 24 pedras

// The shared anchor of "24 pedras" and "30 pedras": it hides the repeat controls of "30 pedras".
Stages sharedAnchor() { return anchorB({"Label35", "SpinEdit7"}); }

// The order matters: the draw feeds the build into box 4, and only then can box 4's games become
// the matrix list that the repetitions select from. The values for P, G and D are those the row's
// radio has prepared.
Stages standardSeed() { return {sortear(), montar(4), matrizes(4)}; }

// Stages after the last level of "24 jogos" and "60 jogos": box 3 sent, back to the anchors.
Stages closeOnBox3()
{
    // conf(3) comes first because the clearing stages follow. The three ticks taken off belong to
    // boxes 1, 2 and 3, with concatenar4 being the one for box 3. The list ends on RadioButton6,
    // the anchor of "24 pedras", so it suits only rows of that tab.
    return {conf(3),           keepOff("concatenar1"), keepOff("concatenar2"),    keepOff("concatenar4"),
            hideBusy(),        Uoff(),                 ancora("RadioButton3"),    matricesCleared(),
            selCleared(),      criarMais(),            limparTodos(),             ancora("RadioButton6")};
}

Stages draw24(int p, int g, int d, int line = 0)
{
    // One draw from a matrix line with F fixed at 0; lines count from 0. The line is selected
    // before sortear() so that the draw works on it. The caller puts Uon() in front and a montar()
    // behind. Despite its name, the rows with 30 and 36 numbers use it too.
    return {sorteio(), fixasShown(), fpgd(0, p, g, d), matriz(line), sortear()};
}

PresetPage makeTwentyFour()
{
    PresetPage p{"TabSheet7", "RadioButton6", "Ãncora", {8, 9}, "RadioButton6Click", "SpinEdit6", 1, "Label34",
                 "Coloque ao lado quantas vezes quer repetir a combinação escolhida", nullptr, nullptr, {}};
    const Stages shows = configuration(false) + shown({"Label34", "SpinEdit6"});
    // Each level splits the games of the one before, so P times G must equal the previous D. Here
    // 6 x 4 = 24 gives games of 18, 6 x 3 = 18 gives 12, and 3 x 4 = 12 gives 6. The next row adds
    // a level: 24, 18, 12, 9, 6. Changing one D means changing the following P and G.
    p.rows.push_back(macro("rb_25", "24 pedras", {9, 32}, prepare(0, 6, 4, 24, shows), "spb_25", "24 jogos", hint24,
                           Busy::PictureOnly, standardSeed(),
                           Stages{Uon()} + draw24(6, 4, 18) + Stages{montar(1), keepOn("concatenar1")},
                           Stages{matrizes(1), Uon(), sorteio(), fixasShown(), fpgd(0, 6, 3, 12), gerarMatrizes(),
                                  limpar(3), Uon(), sorteio(), fixasShown(), fpgd(0, 3, 4, 6), gerarMatrizes2()}
                               + closeOnBox3()));
    // Runs once: its stages stand after the (empty) repetitions.
    p.rows.push_back(macro("rb_24_2", "24 pedras", {9, 56}, prepare(0, 6, 4, 24, shows), "SpeedButton32", "60 jogos",
                           hint24, Busy::WorkArea, standardSeed(), {},
                           Stages{Uon()} + draw24(6, 4, 18)
                               + Stages{montar(1), criarMais(), keepOn("concatenar1"), fpgd(0, 6, 4, 18), matriz(0),
                                        sortear(), montar(1), criarMais(), fpgd(0, 6, 4, 18), matriz(0), sortear(),
                                        montar(1), matrizes(1), fpgd(0, 6, 3, 12), gerarMatrizes(), matrizes(2),
                                        keepOff("concatenar4"), fpgd(0, 3, 4, 9), gerarMatrizes2(),
                                        keepOff("concatenar4"), matrizes(3), limpar(3), fpgd(0, 3, 3, 6),
                                        gerarMatrizes2(), keepOff("concatenar4")}
                               + closeOnBox3()));
    // Box 1 gathers the games of 18 passes, then the mirror tool takes it. click("spb_espelho")
    // must precede press("MirrorFirstLineSent"), because the click records whether the tool took
    // box 1 and the later step does nothing without that record. Both handlers are set in
    // bindMirrorSteps().
    p.rows.push_back(macro("rb_24_3", "24 pedras", {173, 32}, prepare(0, 6, 4, 24, shows), "SpeedButton56",
                           "24 jogos", hint24, Busy::PictureOnly, {sortear(), matrizEspelho(), montar(4), matrizes(4)},
                           Stages{loop(18), Uon()} + draw24(6, 4, 18)
                               + Stages{montar(1), keepOn("concatenar1"), loopEnd()},
                           {click("spb_espelho"), ancora("RadioButton2"), press("MirrorFirstLineSent"), uOff(),
                            keepOff("concatenar1"), Uoff(), d1(), limparTodos(), keepOff("concatenar1"),
                            keepOff("concatenar2"), criarMais(), matricesCleared(), hideBusy()}));
    // Two groups of 12 cover the 24 numbers, and D 12 makes a game as large as one group. Ten
    // draws go into box 1 per repetition; conf(1) then comes before the clearing stages.
    p.rows.push_back(macro("rb_24_4", "24 pedras", {174, 56}, prepare(0, 12, 2, 24, shows), "SpeedButton57",
                           "24 jogos", hint24, Busy::PictureOnly, standardSeed(),
                           Stages{loop(10), Uon()} + draw24(12, 2, 12)
                               + Stages{montar(1), keepOn("concatenar1"), loopEnd()},
                           {conf(1), keepOff("concatenar1"), hideBusy(), Uoff(), ancora("RadioButton6"),
                            matricesCleared(), selCleared(), criarMais(), limparTodos(), d1(), matricesCleared()}));
    // This row goes from 24 numbers to games of 12 in one step (6 x 4, D 12), so box 1 already
    // holds the result and no further matrix level is run.
    p.rows.push_back(macro("rb_24_5", "24 pedras", {325, 32}, prepare(0, 6, 4, 24, shows), "SpeedButton59",
                           "24 jogos", hint24, Busy::WorkArea, standardSeed(),
                           Stages{Uon()} + draw24(6, 4, 12) + Stages{montar(1), criarMais(), keepOn("concatenar1")},
                           {conf(1), keepOff("concatenar1"), keepOff("concatenar4"), hideBusy(), Uoff(),
                            ancora("RadioButton3"), matricesCleared(), selCleared(), criarMais(), limparTodos(),
                            ancora("RadioButton6")}));
    return p;
}

// ------------------------------------------------------------------ 30 pedras

PresetPage makeThirty()
{
    // The reset name is the one "24 pedras" uses as well. addPage() registers a name once only, so
    // the operation keeps the stages and page of whichever tab is installed first; both tabs
    // therefore have to use sharedAnchor().
    PresetPage p{"TabSheet8", "RadioButton7", "Ãncora", {8, 9}, "RadioButton6Click", "SpinEdit7", 1, "Label35",
                 repeatTwoLines, nullptr, nullptr, {}};
    const Stages shows = shown({"Label35", "SpinEdit7"});
    const Stages seed = standardSeed();
    // The levels are 6 x 5 = 30 to 24, then 6 x 4 = 24 to 18. matrizes(1) replaces the matrix list
    // halfway through, so the repetition ends with matrizes(4): the seed is not run again, and the
    // next repetition has to find box 4's lines in the list.
    p.rows.push_back(macro("rb_30", "30pedras", {7, 32}, prepare(0, 6, 5, 30, shows), "spb_30", "20 jogos", hint15,
                           Busy::PictureOnly, seed,
                           Stages{Uon()} + draw24(6, 5, 24)
                               + Stages{montar(1), matrizes(1), fpgd(0, 6, 4, 18), gerarMatrizes(),
                                        keepOn("concatenar2"), matrizes(4)},
                           {matrizes(2), Uon(), sorteio(), fixasShown(), fpgd(0, 1, 18, 18), matrizes(2),
                            gerarMatrizes2(), conf(3), keepOff("concatenar1"), keepOff("concatenar2"),
                            keepOff("concatenar4"), hideBusy(), Uoff(), matricesCleared(), selCleared(),
                            click("btnLimpar")}));
    p.rows.push_back(macro("rb_30_2", "30pedras", {7, 53}, prepare(0, 15, 2, 15, shows), "SpeedButton35", "60 jogos",
                           hint15, Busy::PictureOnly, seed,
                           Stages{Uon()} + draw24(2, 7, 4)
                               + Stages{montar(1), keepOn("concatenar1"), criarMais(), fpgd(0, 2, 7, 4), matriz(1),
                                        sortear(), montar(2), keepOn("concatenar2"), matrizes(4)},
                           Stages{formar(), keepOff("concatenar1"), keepOff("concatenar2"), limpar(1), limpar(2)}
                               + unir(7)
                               + Stages{matrizes(1), Uon(), sorteio(), fixasShown(), fpgd(0, 1, 7, 7),
                                        gerarMatrizes()}));
    // Unlike standardSeed(), this seed sets its own values: 18 groups of one number with D 18.
    const Stages seed18 = {uOn(), sorteio(), fpgd(0, 1, 18, 18), sortear(), fixasShown(), montar(4), uOff(),
                           matrizes(4)};
    // Fifteen passes each build one-number games into box 2 and join them with box 1. Box 1 needs
    // its own first build beforehand, which the row below puts in front of this list, making
    // sixteen draws in all. No stage here ticks concatenar2, as box 2 is only a stopover.
    Stages join15 = Stages{loop(15), Uon(), sorteio(), fixasShown(), fpgd(0, 1, 18, 1), matriz(0), sortear(), montar(2),
                           uOff(), matrizes(4)}
                  + unir(2) + Stages{loopEnd()};
    // Runs once: its stages stand after the (empty) repetitions.
    p.rows.push_back(macro("rb_30_3", "30pedras", {161, 56}, prepare(0, 1, 18, 18, {}), "SpeedButton60", "20 jogos",
                           hint15, Busy::PictureOnly, seed18, {},
                           Stages{Uon(), sorteio(), fixasShown(), fpgd(0, 1, 18, 1), matriz(0), sortear(), montar(1),
                                  uOff(), matrizes(4)}
                               + join15));
    // Returns the seed and the repetition as a pair. Inside the lambda `p` is the group size, not
    // the page. P times G has to be 30, as in 3 x 10 or 6 x 5, because the seed's D is fixed at
    // 30. The repetition passes `p` as D too, so a game is as large as one group.
    auto concatenating = [](int p, int g) {
        return std::make_pair(Stages{uOn(), sorteio(), fpgd(0, p, g, 30), sortear(), fixasShown(), montar(4), uOff(),
                                     keepOn("concatenar1"), matrizes(4)},
                              Stages{Uon()} + draw24(p, g, p) + Stages{montar(14), keepOn("concatenar8"), uOff()});
    };
    const auto threes = concatenating(3, 10);
    p.rows.push_back(macro("rb_30_4", "30pedras", {7, 72}, prepare(0, 3, 10, 30, shows), "SpeedButton111", "20 jogos",
                           hint15, Busy::PictureOnly, threes.first, threes.second, {}));
    const auto sixes = concatenating(6, 5);
    p.rows.push_back(macro("rb_30_1", "30pedras", {161, 32}, prepare(0, 6, 5, 30, shows), "SpeedButton41", "20 jogos",
                           hint15, Busy::PictureOnly, sixes.first, sixes.second, {}));
    return p;
}

// ------------------------------------------------------------------ 36 pedras

const char *const stageKeeps[] = {nullptr, "concatenar1", "concatenar2", "concatenar4", "concatenar5", "concatenar5x",
                                  "concatenar6x"};

Stages stageOne()
{
    return {loop(7),  Uon(),     sorteio(), fixasShown(), fpgd(0, 1, 6, 1), matriz(0), sortear(), montar(1),
            keepOn("concatenar1"), loopEnd()};
}

// Stage k from line k - 1: seven passes of the one-number games of that matrix into box k.
Stages stageFrom(int k, bool relist = false)
{
    Stages out = {loop(7), criarMais(), fpgd(0, 1, 6, 1), matriz(k - 1), sortear(), montar(k), keepOn(stageKeeps[k])};
    // This stands before loopEnd(), so the list is refilled from box 12 in each of the seven
    // passes, not once at the end.
    if (relist)
        out.push_back(matrizes(12));
    out.push_back(loopEnd());
    return out;
}

Stages stagesOneToSix(bool relistLast)
{
    Stages out = stageOne();
    for (int k = 2; k <= 6; ++k)
        out = out + stageFrom(k, relistLast && k == 6);
    return out;
}

Stages fromBox13()
{
    return Stages{Uon()} + draw24(6, 6, 6) + Stages{montar(13), matrizes(13)} + stagesOneToSix(false);
}


PresetPage makeThirtySix()
{
    PresetPage p{"TabSheet10", "RadioButton10", "Ãncora", {8, 9}, "RadioButton10Click", "SpinEdit9", 1, "Label32",
                 repeatTwoLines, nullptr, nullptr, {}};
    const Stages shows = shown({"Label32", "SpinEdit9"});
    // The seed goes to box 12, not to box 4 as in standardSeed(), because the stages of this tab
    // build into boxes 1 to 6 and would write over it.
    const Stages seed = {sortear(), montar(12), matrizes(12)};
    // Two levels: 6 x 6 = 36 gives games of 24, and 6 x 4 = 24 gives games of 6. The closing
    // matrizes(12) puts back the list that matrizes(1) replaced, ready for the next repetition.
    p.rows.push_back(macro("rb_36", "36pedras", {9, 53}, prepare(0, 6, 6, 36, shows), "SpeedButton36", "60 jogos",
                           hint15, Busy::PictureOnly, seed,
                           Stages{Uon()} + draw24(6, 6, 24)
                               + Stages{montar(1), matrizes(1), fpgd(0, 6, 4, 6), gerarMatrizes(), matrizes(12)},
                           {limpar(1), formar(), keepOn("concatenar_total"), limpar(2)}));
    // The radio prepares D 6 here, so the seed itself puts six-number games into box 12 and the
    // stages can read their lines directly. The next row prepares D 36 and needs the extra step
    // through box 13.
    p.rows.push_back(macro("rb_36_1", "36pedras", {161, 53}, prepare(0, 6, 6, 6, shows), "SpeedButton37", "60 jogos",
                           hint15, Busy::PictureOnly, seed, stagesOneToSix(true), {}));
    p.rows.push_back(macro("rb_36_2", "36pedras", {313, 53}, prepare(0, 6, 6, 36, shows), "SpeedButton38", "60 jogos",
                           hint15, Busy::PictureOnly, seed, fromBox13() + Stages{matrizes(12)}, {}));
    return p;
}

// SpeedButton40 shares the guard rb_36_2: its row stands on a page of its own (same spin).
PresetPage makeThirtySixJoined()
{
    // The reset name is null because this page is never given to addPage(), which would look that
    // name up. It exists only to carry a row for addExtraButton().
    PresetPage p{"TabSheet10", "RadioButton10", "Ãncora", {8, 9}, nullptr, "SpinEdit9", 1, "Label32",
                 repeatTwoLines, nullptr, nullptr, {}};
    // The boxes are joined while filled, then all six ticks come off so that the next repetition
    // does not add to old lines. The names in the loop must match stageKeeps from index 1 on. Only
    // concatenar_total is left ticked.
    Stages body = fromBox13() + unir(6);
    for (const char *k : {"concatenar1", "concatenar2", "concatenar4", "concatenar5", "concatenar5x", "concatenar6x"})
        body.push_back(keepOff(k));
    body = body + Stages{formar(), keepOn("concatenar_total"), matrizes(12)};
    // The radio's own set-up belongs to the other page; its recorded switch goes with the run.
    p.rows.push_back(macro("rb_36_2", "36pedras", {313, 53}, prepare(0, 6, 6, 36, {}), "SpeedButton40", "60 jogos", hint15,
                           Busy::PictureOnly, {sortear(), montar(12), matrizes(12)}, body, {}));
    return p;
}

// ------------------------------------------------------------------ binding

// "Matrizes 12" / "Matrizes 13": box 12's or 13's games become the matrix list.
void bindHiddenMatrixCopies(TFTrevanorcomposto_msena *w)
{
    for (int extra : {12, 13}) {
        const QString name = utf8(extra == 12 ? "SpeedButton97" : "SpeedButton39");
        // Only a real SpeedButton under this name counts as the window's own; a name held by
        // another kind of control does not stop the binding.
        if (w->names().has(name) && qobject_cast<Controls::SpeedButton *>(w->names().widget(name)))
            continue;
        w->names().addOperation(name, [w, extra] {
            // The tab is switched before the box is checked, so an empty box also leaves the user
            // on the configuration tab, with the message shown and the old matrix list untouched.
            w->PageControl1->setCurrentWidget(w->TabConfigs);
            const BetListModel &source = w->extraList(extra);
            if (source.isEmpty()) {
                Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
                return;
            }
            // Pad numbers start at 1 and the last one is included, so a pad of 60 has 1 to 60 set
            // free.
            for (int n = 1; n <= w->pad().NumberCount(); ++n)
                w->SetNumberState(n, Groups::CombinerPad::Free);
            // The marks are cleared on a local copy, so the box keeps its own marks while the
            // matrix list starts without them.
            CompactLines copy = source.lines();
            copy.clearMarks();
            w->matrices().setLines(std::move(copy));
        });
    }
}

// "Gerar Matrizes2" while the member has none of its own: every matrix into box 3, after
// its lines, without the count question.
void bindSecondMatrixPass(TFTrevanorcomposto_msena *w)
{
    if (w->names().has(QStringLiteral("SpeedButton27")))
        return;
    w->names().addOperation(QStringLiteral("SpeedButton27"), [w] {
        // The tick is set before the check for matrix tools, so it stays on even when nothing is
        // built. This is why rows that call gerarMatrizes2() several times put
        // keepOff("concatenar4") after each call.
        w->names().setChecked(QStringLiteral("concatenar4"), true);
        if (!w->hasMatrixTools())
            return;
        // Follows the order a user would: select the line, run its click handler, draw, then build
        // into box 3. With an empty matrix list no pass is made.
        for (int j = 0; j < w->matrices().count(); ++j) {
            w->matrices().setItemIndex(j);
            w->Listbox_matrizesClick();
            w->btnSortearGruposClick();
            w->SkipCountQuestion = true;
            w->names().press(QStringLiteral("btnMontarJogos3"));
        }
        // Dropped after the loop so that a later build by hand asks its count question again.
        w->SkipCountQuestion = false;
    });
}

// The join radios of this member while the shared tools stand in for its own: "Unir 2" to
// "Unir 6" (the shared fifth radio) and "Jogar para a caixa 1" (rb7, the total box over box 1).
void bindJoins(TFTrevanorcomposto_msena *w)
{
    Controls::Named &n = w->names();
    // Needs rb6 to work from and stops if rb7 exists. Since rb7 is created below, a second call
    // changes nothing.
    if (n.has(QStringLiteral("rb7")) || !n.has(QStringLiteral("rb6")))
        return;
    auto *six = n.control<QRadioButton>(QStringLiteral("rb6"));
    six->setText(QStringLiteral("Unir 6"));
    six->show();
    // The new radio gets the same parent as rb6, because Qt makes radio buttons exclusive among
    // siblings.
    auto *toFirst = new Controls::RadioButton(utf8("Jogar para a caixa 1"), six->parentWidget());
    toFirst->setObjectName(QStringLiteral("rb7"));
    if (QLayout *l = six->parentWidget()->layout())
        l->addWidget(toFirst);
    n.addOperation(QStringLiteral("UnirJogos1"), [w] {
        // The first checked radio from rb2 to rb7 decides, and with none checked nothing is
        // joined.
        for (int k = 2; k <= 7; ++k)
            if (w->names().control<QAbstractButton>(QStringLiteral("rb%1").arg(k))->isChecked()) {
                // The radio number is the box to join, so rb4 passes 4. rb7 passes 0 instead,
                // which stands for the total box.
                w->JoinIntoFirstBox(k == 7 ? 0 : k, w->config().totalBox);
                return;
            }
    });
}

// "Espelho Jogos cx1" remembers whether the mirror tool took box 1; the steps on the mirror
// tool run only then (box 1 empty: the tool did not open, nothing to drive).
void bindMirrorSteps(TFTrevanorcomposto_msena *w)
{
    // The return value of the click is stored as a dynamic property on the window, where the
    // separate operation below can read it.
    if (auto *b = qobject_cast<Controls::SpeedButton *>(w->names().widget(QStringLiteral("spb_espelho"))))
        b->onClick = [w] { w->setProperty("mirrorTookBox1", w->spb_espelhoClick()); };
    w->names().addOperation(QStringLiteral("MirrorFirstLineSent"), [w] {
        // A property that was never set reads as false, so pressing this step without a click on
        // the mirror button first does nothing.
        if (!w->property("mirrorTookBox1").toBool())
            return;
        auto *m = qobject_cast<Tfrm_espelho_lotomania *>(ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        if (!m)
            return;
        // The first line is selected before the handlers run, since they are called directly and
        // get no line as an argument. They run in this fixed order.
        m->pega_numeros->betList()->setItemIndex(0);
        m->pega_numerosClick();
        m->SpeedButton11Click();   // Espelho
        m->spb_msenaClick();       // Conferência da Mega Sena
        m->SpeedButton4Click();
        m->SpeedButton3Click();
        m->SpeedButton7Click();
    });
}

QLabel *label(QWidget *page, const char *name, const char *caption, int left, int top, bool visible = true)
{
    // The page owns the label through Qt's parent link. These labels stand outside the rows, so
    // they are positioned by hand here.
    auto *l = new QLabel(utf8(caption), page);
    l->setObjectName(utf8(name));
    l->adjustSize();
    l->move(left, top);
    l->setVisible(visible);
    return l;
}

// The range goes in before the value, so the value is set against its final limits. The size is
// fixed at 50 by 22.
Controls::SpinEdit *spin(QWidget *page, const char *name, int left, int top, int value, int low, int high,
                         bool visible = true)
{
    auto *s = new Controls::SpinEdit(page);
    s->setObjectName(utf8(name));
    s->setMinValue(low);
    s->setMaxValue(high);
    s->setValue(value);
    s->setGeometry(left, top, 50, 22);
    s->setVisible(visible);
    return s;
}

void placeTwenty(TFTrevanorcomposto_msena *w)
{
    // The buttons and repeat controls below are found by name and used without a null check, so
    // addPage() for this tab has to run first.
    QWidget *page = w->names().widget(QStringLiteral("TabSheet6"));
    placeButton(w, "SpeedButton22", 81, 54, 66, 21);
    placeButton(w, "SpeedButton58", 241, 30, 66, 21);
    placeButton(w, "SpeedButton115", 248, 56, 23, 21);
    placeButton(w, "SpeedButton127", 81, 78, 66, 21);
    placeButton(w, "SpeedButton128", 307, 95, 23, 21);
    place(w, "Label28", 289, 0);
    place(w, "SpinEdit5", 489, 2);
    // The tab's own P, G and D for "SpeedButton128", each bound to the configuration's change.
    const char *spins[] = {"spindezgrupo", "spinnumgrupo", "spindeztotal"};
    const char *labels[] = {"Label88", "Label89", "Label90"};
    const char *captions[] = {"Número de dezenas por grupo:", "Número de grupos:", "Número de dezenas por jogo:"};
    for (int i = 0; i < 3; ++i) {
        // The three spins stand 32 pixels apart at 34, 66 and 98, and each label sits 3 pixels
        // lower. The names must match those in tabSpins().
        Controls::SpinEdit *s = spin(page, spins[i], 528, 34 + 32 * i, 0, 0, 60);
        // Attached after spin() has set the start value, so building the tab does not trigger the
        // configuration's change handler.
        s->onChange = [w] { w->spinNrPedrasChange(); };
        label(page, labels[i], captions[i], 582, 37 + 32 * i);
    }
    label(page, "Label33", "terminando", 440, 48);
    spin(page, "SpinEdit25", 585, 2, 1, 0, 0, false);
    spin(page, "SpinEdit27", 393, 98, 1, 0, 0, false);
    // No macro: F 0, then P, G and D from the tab's spins.
    auto *copy = new Controls::SpeedButton(page);
    copy->setObjectName(QStringLiteral("SpeedButton129"));
    copy->setGeometry(760, 56, 23, 22);
    // The spins are read at the moment of the click. F is reset first, so a leftover fixed count
    // does not carry over into the copied values.
    copy->onClick = [w] {
        Controls::Named &n = w->names();
        n.setValue(QStringLiteral("spinFixas"), 0);
        n.setValue(QStringLiteral("spinNrPedras"), n.control<Controls::SpinEdit>(QStringLiteral("spindezgrupo"))->value());
        n.setValue(QStringLiteral("spinNrGrupos"), n.control<Controls::SpinEdit>(QStringLiteral("spinnumgrupo"))->value());
        n.setValue(QStringLiteral("spinDezenasPorJogo"),
                   n.control<Controls::SpinEdit>(QStringLiteral("spindeztotal"))->value());
    };
    // expandedTo() takes the larger figure in each direction: a minimum of 800 x 100 would become
    // 800 x 125. The page can only grow, never lose room it already asked for.
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(790, 125)));
}

void placeTwentyFour(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet7"));
    placeButton(w, "spb_25", 81, 30, 66, 21);
    placeButton(w, "SpeedButton32", 81, 54, 66, 21);
    placeButton(w, "SpeedButton56", 246, 30, 66, 21);
    placeButton(w, "SpeedButton57", 246, 54, 66, 21);
    placeButton(w, "SpeedButton59", 398, 30, 66, 21);
    place(w, "Label34", 89, 3);
    place(w, "SpinEdit6", 433, 2);
    label(page, "Label37", "terminando", 576, 56);
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(660, 90)));
}

void placeThirty(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet8"));
    placeButton(w, "spb_30", 82, 30, 66, 21);
    placeButton(w, "SpeedButton35", 82, 51, 66, 21);
    placeButton(w, "SpeedButton111", 82, 70, 66, 21);
    placeButton(w, "SpeedButton41", 236, 30, 66, 21);
    placeButton(w, "SpeedButton60", 236, 54, 66, 21);
    place(w, "Label35", 137, 0);
    place(w, "SpinEdit7", 337, 2);
    label(page, "Label38", "terminando", 440, 48);
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(560, 100)));
}

void placeThirtySix(TFTrevanorcomposto_msena *w, const PresetPage &joined)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet10"));
    // SpeedButton40 is not built by addPage(), so it must be created here before placeButton()
    // looks it up by name. The button keeps pointers to `joined` and its single row, so that page
    // has to outlive the window.
    addExtraButton(w, joined, joined.rows.front(), page);
    placeButton(w, "SpeedButton36", 84, 51, 66, 21);
    placeButton(w, "SpeedButton37", 236, 51, 66, 21);
    placeButton(w, "SpeedButton38", 388, 51, 66, 21);
    placeButton(w, "SpeedButton40", 468, 51, 66, 21);
    place(w, "Label32", 137, 0);
    place(w, "SpinEdit9", 337, 2);
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(560, 90)));
}

} // namespace

const PresetPage &twentyStones()
{
    // Static because addPage() stores the address of the page in the reset operation. A local or
    // copied page would leave that pointer dangling. The page is built on the first call and
    // shared by every window afterwards.
    static const PresetPage page = makeTwenty();
    return page;
}
const PresetPage &twentyFourStones()
{
    static const PresetPage page = makeTwentyFour();
    return page;
}
const PresetPage &thirtyStones()
{
    static const PresetPage page = makeThirty();
    return page;
}
const PresetPage &thirtySixStones()
{
    static const PresetPage page = makeThirtySix();
    return page;
}
const PresetPage &thirtySixJoined()
{
    // The extra button holds the address of this page and of its row, so the vector of rows must
    // not change after the first call.
    static const PresetPage page = makeThirtySixJoined();
    return page;
}

// Installs the four tabs on one window. For each tab addPage() comes before its place function,
// which looks up the controls by name. The helper operations are bound first, so the names that
// the stages press are there before any row can run.
void installStones(TFTrevanorcomposto_msena *w)
{
    bindHiddenMatrixCopies(w);
    bindSecondMatrixPass(w);
    bindJoins(w);
    bindMirrorSteps(w);
    // This tab alone uses anchorC(), with nenhuma() added at the end; the others use the anchorB()
    // form.
    addPage(w, twentyStones(), anchorC({"Label28", "SpinEdit5"}) + Stages{nenhuma()});
    placeTwenty(w);
    addPage(w, twentyFourStones(), sharedAnchor());
    placeTwentyFour(w);
    // "RadioButton6Click" is already registered by the 24 tab at this point, so this call adds the
    // rows but leaves the existing reset operation in place.
    addPage(w, thirtyStones(), sharedAnchor());
    placeThirty(w);
    addPage(w, thirtySixStones(), anchorB({"Label32", "SpinEdit9"}));
    placeThirtySix(w, thirtySixJoined());
}

} // namespace MegaSenaPresets
