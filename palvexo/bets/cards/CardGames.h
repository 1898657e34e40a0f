#pragma once
#include "Games.h"

#include <QString>

#include <optional>
#include <span>

// What the five bet card generators differ in. One row per game; the logic
// (BetCardLogic) and the window (BetCardGeneratorWindow) read everything
// game-specific from here. Texts are UTF-8; a null name means "none".

struct CardHint {
    const char *control;
    const char *text;
};

struct CardSpin {
    const char *text;   // the text written when the window is shown
    int min;
    int max;            // min == max: no bounds
};

// What ticking a mode box does besides the common part (the other boxes unticked and
// the fill button enabled or disabled).
struct CardModes {
    bool individualTouchesGenerate;   // ticking cbindividual disables dxbutton
    bool individualEmptiesList;
    bool randomTouchesGenerate;       // ticking/unticking cbaleatorios enables/disables dxbutton
    bool randomTickEmptiesList;
    bool randomHidden;                // cbaleatorios is hidden
    bool ownMarkEmptiesList;          // ticking cb_eumarco empties the list
    bool ownMarkEitherWay;            // cb_eumarco empties and unticks, ticked or unticked
    bool ownMarkUntickReticksIndividual;
};

enum class PadRule {
    Standard,   // dxbutton follows two picks, btnLimpar follows the count
    MegaSena,   // btnadd and btnLimpar follow the count, SpinEdit1 carries the count
};

enum class MakerOpening {
    OwnedOpenOrActivate,   // owned by the generator; a live one is brought to the front
    NewInstanceAndClose,   // a new one owned by the program; the generator closes itself
};

enum class Navigation {
    Plain,           // NavigateBets on any list
    RefuseBelowTwo,  // fewer than two lines: a message; then NavigateBets
    QuinaSteps,      // as RefuseBelowTwo, with StepBetsQuina for "Anterior" and "Próximo"
};

struct CardGame {
    GameCode game;
    const char *windowClass;
    const char *caption;

    // Pad: 1..padLast; 100 is written "00" and named hundredButton / hundredCell.
    int padLast;
    int padColumns;
    const char *hundredButton;
    const char *hundredCell;
    int maxPicks;
    int cardMinimum;
    const char *minimumMessage;
    PadRule padRule;
    const char *padHint;       // fixed hint of every pad button; null: none

    // Random fill.
    const char *fillButton;
    int fixedFillCount;        // 0: the fill button's caption gives the count
    bool fillZeroDoesNothing;  // SpinEdit1 reading "0" stops the fill
    bool reseedEachFillDraw;   // reseeds before every draw, keeps a list of the drawn numbers

    CardSpin spin1;
    CardSpin extra;
    bool spin1First;           // SpinEdit1 written before Extra when shown

    int loteriaItem;           // item of `loteria`
    bool randomCards;          // "Gerar Cartões", cartelas and Extra shown

    // Price of one bet of n numbers: C(n, priceChoose) x basePrice, for n in min..max
    // (the game's row of BetPriceTable).
    int priceMinSize;
    int priceMaxSize;
    int priceChoose;
    const char *basePrice;
    bool addPricedByFillCaption;   // else by SpinEdit1's text
    const char *openLinePrice;     // null: an opened list is counted but not priced
    bool openNormalisesLines;      // each opened line sorted as text and deduplicated
    bool hundredFirstInLine;       // "&Adicionar" writes 100 ("00") first

    const char *countEdit;         // "Qtde Apostas"
    const char *pressLabel;        // Label1 prefix after a pad press
    const char *fillLabel;         // Label1 prefix after a random fill

    const char *sidePanel;
    const char *sidePanelButton;

    bool sendStartFirst;
    const char *sendCaption;

    // Printing; a window that does not print hides its button, whose handler does nothing.
    bool prints;
    bool printShowsListPage;

    const char *makerButton;
    const char *makerCaption;
    const char *makerClass;
    MakerOpening makerOpening;

    // Card views: tags of the selected and the next line's view (0: no second view).
    int selectedTag;
    int nextTag;
    bool thirdTitle;               // LBlG3 names the line after the next
    Navigation navigation;

    CardModes modes;
    bool runsIndividualOnShow;
    bool addEnabledAtOpen;
    bool addDisablesButton;
    bool addShowsLine;             // "(nn) line" shown before the line is added
    bool repaintAfterAddOnSecond;  // the card views repainted when line 2 is selected
    bool countsGames;              // lbNumJogos with GameCountText

    // Help.
    bool helpCoversFields;         // the mode boxes and number fields get the help cursor too
    std::span<const CardHint> layoutHints;    // fixed hints
    std::span<const CardHint> hoverHints;     // set on mouse moves
    bool hoverHintsFollowHelp;     // hover texts only while "Ajuda" is ticked (else emptied)
    // The fill button's hover text: "Click aqui ..." with any caption (plainFillHint), or
    // "clique aqui para gerar \r\njogos com n números" for captions fillHintMin..Max.
    bool plainFillHint;
    int fillHintMin;
    int fillHintMax;

    const char *videoButton;
    const char *videoAddressKey;
    bool autoRelief;

    int numberCount() const { return padLast; }
    QString captionText() const { return QString::fromUtf8(caption); }
};

const CardGame &cardGame(GameCode game);
std::span<const CardGame> cardGames();
