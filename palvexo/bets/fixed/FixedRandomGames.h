#pragma once
#include "Games.h"

#include <span>

// What the five fixed-plus-random bet makers differ in. One row per game; the
// logic (FixedRandomBetMaker) and the window (FixedRandomMakerWindow) read
// everything game-specific from here.

// A control of the window: its objectName and caption (UTF-8); a null name means the
// window has no such control.
struct MakerControl {
    const char *name;
    const char *caption;
    explicit operator bool() const { return name != nullptr; }
};

struct PresetRange {
    const char *caption;
    int low;    // numbers low..high ticked; 100 is Lotomania's 00
    int high;
};

struct MakerPrice {
    int size;
    const char *price;   // one bet, decimal comma
};

struct MakerHoverText {
    const char *control;
    const char *text;
};

// How the window saves its list (each game has its own dialog and questions).
enum class MakerSaveStyle {
    ConfirmEachSave,    // Lotofácil: empty refused, "File : " message, cancel reported
    AskBeforeReplace,   // Quina: empty refused, overwrite question
    Plain,              // Mega-Sena: no question, an empty list writes an empty file
    TxtAppended,        // Dupla Sena: ".txt" added to every name, overwrite question
    AskBeforeReplaceAnyList,   // Lotomania: overwrite question, no empty test
};

struct FixedRandomGame {
    GameCode game;
    const char *windowClass;
    const char *caption;
    int lastNumber;        // numbers 1..lastNumber (100 written "00")
    int padColumns;

    int sizeMin, sizeMax, sizeDefault;
    int sizeAfterReset;    // "Limpar Tudo"

    // Generation refused when the pool count is below sizeFactor * size + offset.
    int refusalSizeFactor;
    int refusalOffset;

    PresetRange upper;     // rb_maior50
    PresetRange lower;     // rb_menor50
    bool allPresetShownAtOpen;
    bool appendsOnPlay;

    std::span<const MakerPrice> prices;

    bool sendStartFirst;   // the send mode
    MakerSaveStyle save;
    const char *saveFilter;     // as the save dialog takes it
    const char *saveTitle;      // null: no title

    MakerControl poolToPad, generate, clearList, reset, saveButton, send, print, close;
    const char *helpSwitch;     // radio that switches the hover texts; null: none
    const char *helpSwitchHint; // fixed hint of the switch itself
    const char *inertHelpRadio; // a radio "Ajuda" with no effect (Dupla Sena)
    bool autoRelief;
    bool autoReliefHintAlways;  // its hover text shows whether help is on or not
    std::span<const MakerHoverText> hoverTexts;
    const char *videoButton;    // tutorial video; null: none
    const char *videoAddressKey;

    // Printing (null message: the window does not print).
    const char *printEmptyMessage;
    bool printSetupAtOrigin;

    bool openOrActivate;        // false: a new window at every opening
    const char *sidePanelButton;   // shown while the window is open; null: none
    const char *sidePanel;

    bool hasNumber(int n) const { return n >= 1 && n <= lastNumber; }
    // The pool count below which the generation is refused.
    int refusalLimit(int size) const { return refusalSizeFactor * size + refusalOffset; }
    // The price of one bet of this size (decimal-comma text); null when the size has none.
    const char *priceText(int size) const;
};

const FixedRandomGame &fixedRandomGame(GameCode game);
