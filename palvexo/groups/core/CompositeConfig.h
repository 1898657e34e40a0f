#pragma once
#include "CombinerPad.h"
#include "Games.h"

#include <vector>

// What sets one composite group combiner apart from the others, as data: the generic
// window reads nothing else. Lotofácil is the reference member; the other games add their
// own tables (and the hooks their pages need) here.
namespace Groups {

struct CompositeMarking;   // CompositeMarking.h

// One game box: list box, count label and keep box.
struct CompositeBox {
    const char *list;            // "ListBoxJogos"
    const char *label;           // "lbNumJogos"
    const char *keep;            // keep check box ("concatenar1"); nullptr: none
    const char *keepCaption;
    bool multi;                  // Multi selection (else Single)
    bool toggleOnClick;          // Multi: a click flips one line
    bool keepUncheckedByClear;   // "Limpar todos" unticks the keep box
    const char *send;            // Conferência button and caption; nullptr: none
    const char *sendCaption;
    const char *clear;           // "Limpar" button; nullptr: none
    const char *save;            // save button and caption; nullptr: none
    const char *saveCaption;
    const char *open;            // open button and caption; nullptr: none
    const char *openCaption;
    bool openKeepsOrder;         // opened items in file order with repeats, appended while kept
    const char *loadInternal;    // "Abrir J/internos" (matrizlot.txt); nullptr: none
    const char *saveInternal;    // "Salvar J/internos"
    // Count text of two or more lines after k ("n jogos com k" + this); nullptr: the
    // configuration's perGameText rule.
    const char *countEnding = nullptr;
    bool recountOnFocus = false; // the count label is refreshed when the list gets the focus
    bool modelOnly = false;      // no widgets: a list the window's routines fill and read
};

// One member of the "Montar Jogos" family.
struct CompositeBuilder {
    enum class Question { Ask, AskUnlessSkipped };
    const char *button;          // "btnMontarJogos2"
    const char *caption;
    int box;                     // 1-based box; 0: the temporary box of "Matriz para Espelho"
    const char *keep;            // keep check box honoured; nullptr: always emptied
    Question question;
    bool keepsOnStop;            // "Parar" leaves the lines listed so far
    bool showsPage;              // the Jogos page selected, the box shown again
    const char *page = nullptr;  // the page shown instead of Jogos (objectName)
    const char *list = nullptr;  // a list outside the box table (objectName); nullptr: the box
    const char *listLabel = nullptr;   // that list's label, blanked at the start and left so
    bool sortedLines = false;    // each line's numbers in ascending order
    int labelBox = 0;            // temporary box: the box whose label is blanked and refreshed
};

// One row of the hover help: the control under the pointer, the control whose tip it sets
// (nullptr: itself) and the text.
struct CompositeHelpRow {
    const char *control;
    const char *target;
    const char *text;
};

// One filling-mode radio (manual, pool, fixed draw): what choosing it does.
struct CompositeFillMode {
    bool resets;                 // pad and box 1 reset
    bool drawEnabled;            // "Sortear" enabled
    bool auxShown;               // the marking aids shown
    const char *shows;           // the one mode button shown (the others of the table hidden); nullptr: none
};

// The pool and mirror tools of one box.
struct CompositeBoxTools {
    int box;                      // 1-based
    const char *mirror;           // "Espelhar Jogos"; nullptr: none
    int mirrorPoolBox;            // the box whose pool the mirror takes (its own number: itself)
    const char *viewPool;         // "Ver Matriz"; nullptr: none
    const char *poolTitle;        // the pool title label; nullptr: the box shows no pool
    const char *poolTitleCaption; // its caption at design
    const char *poolText;         // the pool text label
    const char *viewPoolCaption = nullptr;   // the pool button's caption; nullptr: "Ver Matriz"
};

// A button that hands one box to the game completer.
struct CompositeCompleterButton {
    const char *button;
    const char *caption;
    int box;
    const char *tip;              // nullptr: none
    bool appendWhileKept = false; // the lines go after the completer's own while its keep box is ticked
};

// "Trab/ com Matrizes": a box's lines to the matrix list, one run button shown at its place.
struct CompositeMatrixSend {
    const char *button;          // "SpeedButton21"
    const char *caption;
    int box;                     // source box
    const char *runButton;       // the one run button shown
    int left, top;
    int width = 0, height = 0;   // 0: the button keeps its size
    const char *untick = nullptr; // check box unticked after the copy
};

// One draw of a contest the contest picker reads, and the radio that chooses it.
struct CompositeContestDraw {
    const char *radio;           // "rb_primeiro"
    int draw;                    // 1-based draw of the contest
    bool sorted;                 // numbers in ascending order, else as drawn
};

struct CompositeConfig {
    const char *windowClass;     // "TFTrevanorcomposto"
    const char *createdCaption;  // before the game set-up
    const char *item;            // the game radio's one item, also the name handed on
    GameCode game;
    int numberCount;             // N
    int padRows, padColumns;
    CombinerPad::ColourTable colours;
    int designFixedMax;          // F and P at design (0 … this)
    int minPerGame;              // D's minimum after the set-up (its value too)
    const char *sidePanelButton; // shown while open, hidden on close
    bool modeSwitchClears;       // the filling-mode switch clears the pad
    bool perGameText;            // count texts end with " por jogo"
    std::vector<CompositeBox> boxes;   // box 1 first
    int totalBox;                // 1-based; 0: none
    std::vector<CompositeBuilder> builders;
    const char *mirrorButton;    // the mirror hand-off of box 1; nullptr: none
    const char *videoAddressKey; // conf.ini [ENDERECOS] key of the tutorial page
    int linePageBox;             // box "Concatenar" feeds to the line page; 0: none
    const char *mainBar = "CoolBar1";  // the game's bar shown with the window
    int padLast = 0;             // pad buttons 1 … this (0: N); those above N stay hidden
    const char *clearAllButton = "SpeedButton32";   // "Limpar todos"
    bool buildsRecountSecondBox = true;   // every build blanks and recounts box 2's label
    std::vector<CompositeHelpRow> helpRows = {};   // empty: the reference member's
    int padHelpLast = 100;       // pad buttons 1 … this carry the pad's hover text
    std::vector<CompositeBoxTools> boxTools = {};
    const char *poolTitleText = nullptr;   // the pool title before "n)"; nullptr: the reference member's
    std::vector<CompositeCompleterButton> completerButtons = {};
    // Further buttons of the Jogos page; nullptr: none.
    const char *repeatsButton = nullptr;    // "Retira nºs repetidos" on box 1
    const char *savePoolButton = nullptr;   // "Salvar Matriz Interno": box 1's pool text to matrizlot.txt
    bool savePoolEndsLine = false;          // that text followed by CR LF
    const char *moreGamesButton = nullptr;  // "CRIAR MAIS JOGOS": the Configurações page shown
    const char *reliefBox = nullptr;        // "Botões em Auto Relevo"
    const char *formGamesButton = nullptr;  // "Formar Jogos" into the total box
    const char *moveAllButton = nullptr;    // every line of box 1 to the end of box 2
    const char *concatButton = nullptr;     // "Concatenar": box 2 to the line page
    // Manual, pool and fixed draw, each radio with its own rule; empty: modeSwitchClears for
    // manual and pool, the fixed draw keeps the pad.
    std::vector<CompositeFillMode> fillModes = {};
    int maxPerGame = 0;          // D's maximum after the set-up (0: N)
    bool poolDraw = false;       // "Sortear" is the simple combiners' draw (G and pool-size checks only)
    // "Formar Jogos": box 1's pool labels rewritten first or not.
    bool formGamesPoolFirst = true;

    const CompositeBoxTools *toolsOf(int number) const
    {
        for (const CompositeBoxTools &t : boxTools)
            if (t.box == number)
                return &t;
        return nullptr;
    }
    // Rows, quadras, magic regions and pad layouts of the marking tools; nullptr: none.
    const CompositeMarking *marking = nullptr;

    // "Limpar todos": its caption and the labels it blanks besides the count labels.
    const char *clearAllCaption = "Limpar todos";
    std::vector<const char *> clearAllLabels{};
    // Builds check every group cell whenever G > 0, also with fixed numbers.
    bool groupsCheckedWithFixed = false;
    // Clearing the pad also empties box 1; "Limpar" of the pad also the matrix list.
    bool clearPadEmptiesBox1 = false;
    bool clearButtonEmptiesMatrices = false;
    // Leaving "Configurações" blanks the matrix list's labels.
    bool leavingConfigsClearsMatrixLabels = false;
    // The copy buttons to the matrix list and the run buttons they choose between.
    std::vector<CompositeMatrixSend> matrixSends{};
    std::vector<const char *> matrixRunButtons{};
    // "Desmarcar Todas" also unticks every check box of the window (their handlers run).
    bool unmarkAllSweepsCheckBoxes = false;
    // "Espelho Par" / "Espelho Impar" write the count text at the end (else it stays empty).
    bool parityMirrorRecounts = true;
    // "Formar Jogos": the last box it may join, and the box copied whole when box 1 is empty.
    int formLastSource = 8;
    int formCopiesWhenNone = 2;
    // The matrix tools' hidden flag (MatrixPass into box 3); nullptr: not built, for a member
    // whose own control carries that name.
    const char *matrixFlagName = "CheckBox2";
    // The join radios: rb2 … rb<matrixJoinUpTo> "Unir k", then one more laying the total box
    // matrixJoinTotalBox over box 1 ("Jogar para a caixa 1"), shown or not; box 1's menu item.
    int matrixJoinUpTo = 5;
    int matrixJoinTotalBox = 9;
    bool matrixJoinTotalShown = false;
    const char *matrixJoinItem = "UnirArquivos1";
    const char *matrixJoinCaption = "Unir Arquivos";
    // Picking a matrix line lowers SkipCountQuestion.
    bool matrixPickLowersSkip = true;
    // The preset pages below the settings, the page's width (else beside them).
    bool presetsBelow = false;
    // "Unir k" also recounts the boxes it empties.
    bool joinRelabelsEmptied = false;
    // Once a preset run has shown the count dialog's waiting text, no later run hides it.
    bool presetsKeepWaitingText = false;

    // The contest picker reads the draw whose radio is ticked, none ticked: nothing; empty:
    // the first draw, sorted, always.
    std::vector<CompositeContestDraw> contestDraws{};

    const CompositeBox &box(int number) const { return boxes[size_t(number - 1)]; }
};

// The reference member.
const CompositeConfig &lotofacilComposite();

} // namespace Groups
