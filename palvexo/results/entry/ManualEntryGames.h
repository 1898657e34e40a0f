#pragma once
#include "Games.h"

#include <span>

// What the five manual result entry windows differ in. One row per game; the window
// (ManualEntryWindow) reads everything game-specific from here and from the games table.

// A button of the window: objectName, caption and hint (UTF-8); a null name: no such button.
struct EntryButton {
    const char *name;
    const char *caption;
    const char *hint = nullptr;
    explicit operator bool() const { return name != nullptr; }
};

// An exit button and where it stands.
struct EntryExitButton {
    EntryButton button;
    bool onEntryPage;
    bool visible;
};

struct ManualEntryGame {
    GameCode game;
    const char *windowClass;
    const char *formName;        // the window's objectName
    const char *caption;

    // Pages: objectName and caption of the entry page and of the viewing page.
    const char *entryPage, *entryPageCaption;
    const char *viewPage, *viewPageCaption;
    bool tabsShown;              // Dupla Sena shows its two tabs; the others switch by buttons

    const char *contestEdit;     // the entry page's contest edit (its key handler's name)
    EntryButton toEntry;         // viewing page -> entry page
    EntryButton toView;          // entry page -> viewing page
    std::span<const EntryExitButton> exits;
    bool cancelShown;            // sbCancela

    // Opening.
    enum class Create { InsertRecord, ReopenOnly, Nothing };
    Create create;
    bool showReopensEntry;       // the entry data set is closed and opened when shown
    bool showMovesToLast;        // the viewing query (and a reopened entry set) go to their last row
    bool showEntryToLast;        // the entry data set goes to its last row when shown

    bool toEntryStartsRecord;    // "Atualizar Manualmente" also starts a new record
    bool insertAppends;          // "Adicionar Registro" appends instead of inserting
    bool viewDateFillsEntry;     // entering the viewing page's date edit fills the entry date
    bool viewContestStartsRecord;// a key in the viewing page's contest edit starts a record
    bool entryNavigator;         // the entry page has a navigator on the entry data set
    const char *firstDrawCaption;   // Dupla Sena: captions of the two draws' groups
    const char *secondDrawCaption;
};

const ManualEntryGame &manualEntryGame(GameCode game);
std::span<const ManualEntryGame> manualEntryGames();
