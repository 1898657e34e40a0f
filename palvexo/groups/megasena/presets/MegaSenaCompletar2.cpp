// The right-hand column of "Completar e ganhar-2" (TabSheet20): "4 pedras" with "1 Jogo",
// "5 pedras" (a button without action) and "2 dez/60" with "90 Jogo", as rows on the one runner.
// The rest of the tab is built elsewhere; these controls are placed on its page by hand.
#include "MegaSenaPageKit.h"

namespace MegaSenaPresets {

using namespace Kit;

namespace {

const char *const buttonHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \n"
                               "criar mais jogos do que esta estipulado, é so acrescentar o que\n"
                               "quer a mais. ex. está 1 você pode colocar 2 ou 10 etc";

// The radios' set-up: the values, the configuration hidden, Label97 shown, then the two
// spins of "Completar e ganhar". SpinEdit11 is left without bounds: it is shared with the
// completion buttons and "90 Jogo".
PresetSetUp setUp(int p, int g, int d, bool picks)
{
    const Stages spins = picks ? Stages{show("SpinEdit10"), setSpin("SpinEdit10", 349), hide("SpinEdit11"),
                                        setSpin("SpinEdit11", 1)}
                               : Stages{hide("SpinEdit10"), setSpin("SpinEdit10", 1), show("SpinEdit11"),
                                        setSpin("SpinEdit11", 1)};
    return prepare(0, p, g, d, configuration(false) + Stages{show("Label97")} + spins);
}

Stages closing()
{
    return {hideBusy(), Uoff(), keepOff("concatenar1"), ancora("RadioButton17"), matricesCleared(), selCleared()};
}

PresetPage makeRight()
{
    // Not built as a page: the tab's anchor and other rows are not these.
    PresetPage p{"TabSheet20", "RadioButton17", "Ãncora", {0, 0}, nullptr, "SpinEdit11", 1, "Label97", "", nullptr,
                 nullptr, {}};
    p.rows.push_back(macro("rbt_4", "4 pedras", {772, 2}, setUp(1, 30, 4, true), "SpeedButton169", "1 Jogo", buttonHint,
                           Busy::WorkArea, {sortear()},
                           {Uon(), sorteio(), fixasShown(), fpgd(0, 1, 30, 4), sortear(), montar(1),
                            setSpin("SpinEdit34", PresetValue::ofSpin("SpinEdit10")), click("SpeedButton152"),
                            click("SpeedButton159")},
                           closing()));
    p.rows.push_back(macro("rbt_2", "2 dez/60", {780, 84}, setUp(4, 15, 60, false), "SpeedButton171", "90 Jogo",
                           buttonHint, Busy::WorkArea, {sortear(), montar(4)},
                           {matrizes(4), Uon(), sorteio(), fixasShown(), sorteio(), fpgd(0, 4, 10, 4), matriz(0),
                            sortear(), montar(1), matrizes(1), fpgd(0, 1, 4, 3), gerarMatrizes(), keepOff("concatenar2"),
                            limpar(1), formar(), limpar(2), keepOn("concatenar_total"), todas(), fpgd(0, 4, 10, 4),
                            sortear(), montar(4)},
                           Stages{click("SpeedButton222"), limpar(4)} + closing()));
    // "5 pedras": its radio prepares; its button has no action.
    p.rows.push_back(macro("rbt_5", "5 pedras", {773, 46}, setUp(1, 30, 5, true), "SpeedButton170", "1 Jogo",
                           buttonHint, Busy::WorkArea, {}, {}, {}));
    return p;
}

Controls::RadioButton *radio(TFTrevanorcomposto_msena *w, QWidget *page, const PresetPage &right, const PresetRow &row,
                             int width)
{
    auto *r = new Controls::RadioButton(utf8(row.radioCaption), page);
    r->setObjectName(utf8(row.radio));
    r->setGeometry(row.radioAt.left, row.radioAt.top, qMax(width, r->sizeHint().width()), 17);
    const PresetPage *self = &right;
    const PresetRow *line = &row;
    r->onClick = [w, self, line] { w->RunPresetStages(*self, line->setUp.stages); };
    return r;
}

// A hidden control that runs another control's click.
void forward(TFTrevanorcomposto_msena *w, QAbstractButton *from, const char *to)
{
    if (auto *r = qobject_cast<Controls::RadioButton *>(from))
        r->onClick = [w, to](QObject *sender) {
            w->names().control<Controls::RadioButton>(utf8(to))->onClick(sender);
        };
    else if (auto *b = qobject_cast<Controls::SpeedButton *>(from))
        b->onClick = [w, to](QObject *sender) {
            w->names().control<Controls::SpeedButton>(utf8(to))->onClick(sender);
        };
}

} // namespace

const PresetPage &completar2Right()
{
    static const PresetPage page = makeRight();
    return page;
}

void installCompletar2Right(TFTrevanorcomposto_msena *w)
{
    QWidget *page = w->names().widget(QStringLiteral("TabSheet20"));
    const PresetPage &right = completar2Right();
    struct Place {
        int width, buttonLeft, buttonTop;
    };
    const Place places[] = {{70, 775, 26}, {66, 775, 100}, {70, 776, 62}};
    for (size_t i = 0; i < right.rows.size(); ++i) {
        const PresetRow &row = right.rows[i];
        radio(w, page, right, row, places[i].width);
        auto *b = new Controls::SpeedButton(utf8(row.buttonCaption), page);
        b->setObjectName(utf8(row.button));
        b->setToolTip(utf8(row.buttonHint));
        b->setGeometry(places[i].buttonLeft, places[i].buttonTop, qMax(66, b->sizeHint().width()), 18);
        if (row.body.empty() && row.epilogue.empty())
            continue;   // "5 pedras": no action
        const PresetRow *self = &row;
        b->onClick = [w, self] { w->RunPreset(completar2Right(), *self); };
        bindRunButton(w, row.button);
    }
    // The hidden "3 pedras" and "10 Jogo" of this tab run the last row of "Completar e ganhar".
    const std::pair<const char *, const char *> hidden[] = {
        {"rbt_4_7", "rbt_3_7"}, {"rbt_5_7", "rbt_3_7"}, {"SpeedButton213", "SpeedButton168"}, {"SpeedButton242", "SpeedButton168"}};
    for (const auto &[name, target] : hidden) {
        if (w->names().has(utf8(name)))
            continue;
        QAbstractButton *c = QByteArray(name).startsWith("rbt")
                               ? static_cast<QAbstractButton *>(new Controls::RadioButton(QStringLiteral("3 pedras"), page))
                               : new Controls::SpeedButton(QStringLiteral("10 Jogo"), page);
        c->setObjectName(utf8(name));
        c->hide();
        forward(w, c, target);
    }
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(860, 125)));
}

} // namespace MegaSenaPresets
