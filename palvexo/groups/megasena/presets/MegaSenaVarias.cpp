// "Varias Matrizes" (TabSheet21) of the Mega-Sena composite combiner: the matrix rows (each
// matrix line of the list drawn into G numbers, their games of 6 built, n kept, moved to box 2),
// "3 Jogos" sending what box 2 holds, and "Matrizes" with "Sua Escolha" making random matrices.
#include "MegaSenaPageKit.h"
#include "DeliveredLook.h"
#include "BetListModel.h"
#include "CompactLines.h"
#include "DialogService.h"
#include "ProgramFolder.h"

#include <deque>
#include <string>

namespace MegaSenaPresets {

using namespace Kit;

namespace {

// The page's anchor radio: makeVarias registers it with the page, and the "3 Jogos" run selects it
// again at the end of each pass.
const char *const variasAnchor = "RadioButton4";
const char *const gamesHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \n"
                              "criar mais jogos do que esta estipulado, é so acrescentar o que\n"
                              "quer a mais. ex. está 1 você pode colocar 2 ou 10 etc";
const char *const manualHint = "Eu complementarei manualmente os jogos";

// One matrix row of the tab. matrixRow turns it into the preset's steps and installVarias places
// its controls and registers its operations, so a changed field affects both.
struct MatrixRow {
    const char *radio, *caption;
    int quadra, quina, sena;   // the counts of the radio's hint
    int low, high;             // SpinEdit13's bounds; 0, 0: none set, the value 1 instead
    const char *texts[3];      // Label36, Label98, Label99 (nullptr: left as it is)
    const char *button, *buttonCaption;
    int g;                     // 0: the button has no run
    int column, line;
};

// In each row sena is the number of different games of 6 that its count of numbers allows: 8
// numbers give 28, 10 give 210. Where bounds are set, high equals sena, so SpinEdit13 cannot ask
// for more games than exist.
const MatrixRow matrixRows[] = {
    {"rbtv_7_1", "7 dez/1", 1, 1, 7, 0, 0,
     {"Minimo de jogos p/quadra   1", "Mínimo de jogos p/quina    1", "Total de  jogos p/sena     7"}, "SpeedButton20",
     "3 Jogos", 7, 0, 1},
    {"rbtv_8_1", "8 pedras", 2, 3, 28, 1, 28, {}, "SpeedButton277", "4 Jogo", 8, 0, 2},
    {"rbtv_9_1", "9 pedras", 2, 7, 84, 1, 84, {}, "SpeedButton281", "2 Jogo", 9, 0, 3},
    {"rbtv_10_1", "10 pedras", 3, 14, 210, 1, 210, {}, "SpeedButton282", "3 Jogo", 10, 0, 4},
    {"rbtv_11_1", "11 pedras", 5, 22, 462, 1, 462, {}, "SpeedButton284", "5 Jogo", 11, 1, 0},
    {"rbtv_12_1", "12 pedras", 7, 38, 924, 1, 924,
     {"Minimo de jogos p/quadra   5", "Mínimo de jogos p/quina   27", "Total de  jogos p/sena   924"}, "SpeedButton283",
     "1 Jogo", 12, 1, 1},
    {"rbtv_15_1", "15 pedras", 19, 162, 5005, 1, 5005, {"Minimo de jogos 10", "Máximo de jogos 5005", nullptr},
     "SpeedButton286", "10 Jogo", 15, 1, 2},
    {"rbtv_18_1", "18 pedras", 42, 360, 18564, 1, 18564, {}, "SpeedButton285", "1 Jogo", 18, 1, 3},
    {"rbtv_20_1", "20 pedras", 75, 869, 38760, 1, 38760, {}, "SpeedButton287", "1 Jogo", 20, 1, 4},
    {"rbtv_24_1", "24 pedras", 120, 2099, 134596, 120, 134596, {}, "SpeedButton288", "1 Jogo", 0, 2, 0},
};

// The inert SpeedButton278 and the button of each matrix row. A row's set-up presses the flat
// operation of its own button, and installVarias passes this list to addFlatOperations, so a new
// row's button belongs here too.
const char *const highlight[] = {"SpeedButton278", "SpeedButton20",  "SpeedButton277", "SpeedButton281",
                                 "SpeedButton282", "SpeedButton284", "SpeedButton283", "SpeedButton286",
                                 "SpeedButton285", "SpeedButton287", "SpeedButton288"};

// Column lefts and row tops of the layout.
const int columnLeft[] = {4, 190, 376};
int lineTop(int line)
{
    return 18 + 19 * line;
}

// Operation names that outlive the tables.
const char *intern(const std::string &s)
{
    // A deque does not move its elements on push_back, so pointers handed out earlier stay valid.
    // In a vector, growth could move short strings and leave those pointers dangling.
    static std::deque<std::string> kept;
    for (const std::string &k : kept)
        if (k == s)
            return k.c_str();
    kept.push_back(s);
    return kept.back().c_str();
}
// matrixRow presses this name and installVarias registers it. Both build it here, for example
// "Limites_rbtv_8_1", so they cannot drift apart.
const char *boundsOperation(const MatrixRow &r) { return intern(std::string("Limites_") + r.radio); }
const char *textsOperation(const MatrixRow &r) { return intern(std::string("Textos_") + r.radio); }

bool writesTexts(const MatrixRow &r)
{
    // The same test guards the press in matrixRow and the registration in installVarias, so a row
    // without texts never presses an operation that was not added.
    return r.texts[0] || r.texts[1] || r.texts[2];
}

// "1234567" -> "1.234.567".
QString dotted(int n)
{
    // Dots go in from the right, so earlier insertions do not shift the later positions: 134596
    // has 6 digits and gets one at 3, "134.596". With 210 the start is already 0 and nothing is
    // inserted. Meant for counts of zero or more, as a minus sign would be counted as a digit.
    QString digits = QString::number(n);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}

QString radioHint(const MatrixRow &r)
{
    QString out;
    // Only the "10 pedras" row has 210 here, so its hint alone goes without the opening line.
    if (r.sena != 210)
        out += utf8("Para acertar  os prêmios abaixo tem \n");
    out += utf8("que acertar 6 dezenas dentro de uma \ndas matrizes escolhidas.\n"
                "quadra         quina          sena   precisa de:\n");
    out += dotted(r.quadra) + QStringLiteral("- Jogos         ") + dotted(r.quina) + QStringLiteral("-Jogos         ")
         + dotted(r.sena) + QStringLiteral("- Jogos");
    return out;
}

// KeepRandom 1 n: SpinEdit34 := n, "Marcar linhas" and "Excluir não/marcados" of box 1.
Stages keepRandom1(PresetValue n)
{
    return {setSpin("SpinEdit34", n), click("SpeedButton152"), click("SpeedButton159")};
}

// Body steps (1)–(9) for one matrix line j.
Stages matrixLineSteps(int g)
{
    // The loop index picks the matrix line, so these steps belong directly inside
    // loopPerMatrixLine(). For "8 pedras" the four spins become 0, 1, 8, 6. SpinEdit13 says how
    // many of the built games stay in box 1 before they move on.
    return Stages{Uon(), sorteio(), fpgd(0, 1, g, 6), matriz(PresetValue::loopIndex()), sortear(), montar(1)}
         + keepRandom1(PresetValue::ofSpin("SpinEdit13")) + Stages{click("SpeedButton189"), keepOn("concatenar2")};
}

PresetRow matrixRow(const MatrixRow &r)
{
    Stages shows{show("SpinEdit13")};
    // SpinEdit37 is hidden in both cases but still counts the passes of the run. It starts at 1 in
    // installVarias, and the rows with bounds set it back to 1.
    if (r.low == 0 && r.high == 0)
        shows = shows + Stages{setSpin("SpinEdit13", 1), hide("SpinEdit37")};
    else
        shows = shows + Stages{press(boundsOperation(r)), hide("SpinEdit37"), setSpin("SpinEdit37", 1)};
    if (writesTexts(r))
        shows.push_back(press(textsOperation(r)));
    shows.push_back(press(flatOperation(r.button)));
    const bool three = r.g == 7;
    Stages body;
    if (r.g > 0) {
        // The outer loop makes SpinEdit37 passes and the inner one visits each matrix line: 2
        // passes over 3 lines run the steps 6 times. The loopEnd() here closes only the inner
        // loop.
        body = Stages{loop(PresetValue::ofSpin("SpinEdit37")), loopPerMatrixLine()} + matrixLineSteps(r.g)
             + Stages{loopEnd()};
        // "3 Jogos": what box 2 holds sent, then the window back, at the end of every pass.
        if (three)
            body = body + Stages{conf(2), limpar(2), hideBusy(), Uoff(), keepOff("concatenar2"), ancora(variasAnchor),
                                 selCleared()};
        // Closes the outer loop. The "3 Jogos" steps stand before it, so box 2 is sent and cleared
        // once per pass, and the next pass switches unattended mode on again through
        // matrixLineSteps.
        body.push_back(loopEnd());
    }
    return macro(r.radio, r.caption, {columnLeft[r.column], lineTop(r.line)}, prepare(0, 0, 0, 0, shows), r.button,
                 r.buttonCaption, three ? manualHint : gamesHint, three ? Busy::WorkArea : Busy::PictureOnly, {}, body,
                 {});
}

PresetRow suaEscolha()
{
    // SpinEdit4 gives the size of a matrix and SpinEdit38 how many to make. With 18 and 3, the
    // loop runs three times with the spins at 0, 18, 1, 18. In the closing steps SpeedButton143
    // saves box 1 to its file first, because limparTodos() comes later.
    const PresetValue size = PresetValue::ofSpin("SpinEdit4");
    return macro("rbt_matriz_1", "Matrizes", {560, 18},
                 prepare(0, 1, 60, 60,
                         {show("SpinEdit4"), show("SpinEdit38"), setSpin("SpinEdit4", 1), setSpin("SpinEdit38", 1)}),
                 "SpeedButton23", "Sua Escolha", "", Busy::WorkArea,
                 {matricesCleared(), selCleared(), sortear(), montar(4)},
                 {loop(PresetValue::ofSpin("SpinEdit38")), matrizes(4), matriz(0), Uon(), sorteio(), fpgd(0, size, 1, size),
                  sortear(), montar(1), keepOn("concatenar1"), criarMais(), fpgd(0, 0, 0, 0), loopEnd()},
                 {click("SpeedButton143"), click("SpeedButton24"), conf(1), limparTodos(), hideBusy(), Uoff(), criarMais(),
                  keepOff("concatenar1"), ancora("RadioButton1"), nenhuma()});
}

PresetPage makeVarias()
{
    PresetPage p{"TabSheet21", variasAnchor, "Ãncora", {5, 0}, "RadioButton4Click", nullptr, 0, nullptr, nullptr, nullptr,
                 nullptr, {}};
    for (const MatrixRow &r : matrixRows)
        p.rows.push_back(matrixRow(r));
    p.rows.push_back(suaEscolha());
    return p;
}

Controls::SpinEdit *addSpin(QWidget *page, const char *name, int value, int left, int top, const char *hint)
{
    auto *spin = new Controls::SpinEdit(page);
    spin->setObjectName(utf8(name));
    spin->setGeometry(left, top, 64, 23);
    spin->setValue(value);
    spin->setToolTip(utf8(hint));
    return spin;
}

QLabel *addLabel(QWidget *page, const char *name, int left, int top)
{
    auto *l = new QLabel(page);
    l->setObjectName(utf8(name));
    l->setGeometry(left, top, 190, 17);
    return l;
}

} // namespace

const PresetPage &variasMatrizes()
{
    // Built on the first call and kept, so references to the page and its rows stay valid until
    // the program ends.
    static const PresetPage page = makeVarias();
    return page;
}

std::vector<const char *> variasHighlightSet()
{
    return {std::begin(highlight), std::end(highlight)};
}

void installVarias(TFTrevanorcomposto_msena *w)
{
    // The rows are added first, since the calls below position their radios and buttons by name.
    // The three names are the controls the anchor hides.
    addPage(w, variasMatrizes(), anchorC({"Label96", "SpinEdit13", "SpinEdit37"}));
    QWidget *page = w->names().widget(QStringLiteral("TabSheet21"));
    // Without a handler: "6 dez/1" and the "3 Jogos" beside it.
    auto *six = new Controls::RadioButton(QStringLiteral("6 dez/1"), page);
    six->setObjectName(QStringLiteral("RadioButton20"));
    six->setGeometry(columnLeft[0], lineTop(0), qMax(80, six->sizeHint().width()), 17);
    auto *threeInert = new Controls::SpeedButton(QStringLiteral("3 Jogos"), page);
    threeInert->setObjectName(QStringLiteral("SpeedButton278"));
    threeInert->setToolTip(utf8(manualHint));
    threeInert->setGeometry(columnLeft[0] + 96, lineTop(0), qMax(66, threeInert->sizeHint().width()), 17);

    for (const MatrixRow &r : matrixRows) {
        // The button sits 96 to the right of its radio: in the second column 190 + 96 = 286, and
        // with a width of 66 it ends at 352, clear of the third column at 376.
        QWidget *radio = place(w, r.radio, columnLeft[r.column], lineTop(r.line), 80, 17);
        radio->setToolTip(radioHint(r));
        if (r.g > 0) {
            placeButton(w, r.button, columnLeft[r.column] + 96, lineTop(r.line), 66, 17);
        } else {
            // "24 pedras" has g = 0 and an empty body: its button is shown like the others, but
            // its click handler is removed.
            place(w, r.button, columnLeft[r.column] + 96, lineTop(r.line), 66, 17)->show();
            w->names().control<Controls::SpeedButton>(utf8(r.button))->onClick = nullptr;   // no run
        }
        if (r.low != 0 || r.high != 0)
            w->names().addOperation(utf8(boundsOperation(r)), [w, r] {
                // Written straight into the spin: the value it shows stays.
                auto *spin = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit13"));
                spin->setMinValue(r.low);
                spin->setMaxValue(r.high);
            });
        if (writesTexts(r))
            w->names().addOperation(utf8(textsOperation(r)), [w, r] {
                // Same order as the row's texts. A null entry leaves the label alone: "15 pedras"
                // chosen after "12 pedras" keeps the old Label99. The labels are created further
                // down, which works because the lookup happens only when the operation runs.
                const char *labels[] = {"Label36", "Label98", "Label99"};
                for (int i = 0; i < 3; ++i)
                    if (r.texts[i])
                        qobject_cast<QLabel *>(w->names().widget(utf8(labels[i])))->setText(utf8(r.texts[i]));
            });
    }
    addFlatOperations(w, variasHighlightSet());

    // "Matrizes" (blue) with its two spins and "Sua Escolha".
    QWidget *matrices = place(w, "rbt_matriz_1", 560, 18, 80, 17);
    Look::setStateColours(matrices, QColor(), QColor(0, 0, 255));
    addSpin(page, "SpinEdit4", 0, 560, 40, "coloque de quanto quer \nque o Palvex crie sua \nMatriz. Ex. 18 ou 20 etc");
    addSpin(page, "SpinEdit38", 0, 630, 40, "Coloque aqui quantas Matrizes \nquer que o Palvex faça para \nvocê");
    placeButton(w, "SpeedButton23", 560, 70, 90, 22);
    // "Salvar J/internos" of box 1: inside a run a file that cannot be written ends the run
    // (restored, reported once) instead of letting "Abrir Jgs Interno" read a stale file.
    w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton143"))->onClick = [w] {
        // While the window is still being built a click must not write the file.
        if (w->isBuilding())
            return;
        try {
            w->box(1).saveToFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        } catch (const LinesFileError &e) {
            // The bare throw passes the same exception on to the running preset. Outside a run
            // nobody else would report it, so the box below does.
            if (w->isRunningPreset())
                throw;
            Dialogs::errorBox(QString::fromUtf8(e.what()));
        }
    };

    addSpin(page, "SpinEdit13", 1, 720, 16, "Coloque quando jogos quer fazer\nde cada matriz ");
    addSpin(page, "SpinEdit37", 1, 720, 70, "Coloque aqui, quantos jogos quer fazer");
    addLabel(page, "Label36", 790, 14);
    addLabel(page, "Label98", 790, 32);
    addLabel(page, "Label99", 790, 50);
    // expandedTo takes the larger value of each dimension, so a page minimum of 800 by 200 becomes
    // 990 by 200 and is never reduced.
    page->setMinimumSize(page->minimumSize().expandedTo(QSize(990, 125)));
}

} // namespace MegaSenaPresets
