#pragma once
#include "Games.h"
#include <QString>

// What the results import needs to know of each game beyond the games table: the
// word that names its archive on the results servers, the page inside the archive,
// and how many result cells make one contest on that page.
struct ResultsGame {
    GameCode code;
    const char *word;       // last segment of the archive address ("MegaSena")
    const char *pageName;   // the results page inside the archive ("d_mega.htm")
    int cellsKept;          // the first cells of a row fill the draw table's columns
    int cellsPerRow;        // result cells per contest on the page

    const GameInfo &info() const { return gameInfo(code); }
    QString gameWord() const { return QString::fromLatin1(word); }
    QString page() const { return QString::fromLatin1(pageName); }
    // The archive's address on a server: base + "/morlenda/" + word.
    QString archiveUrl(const QString &serverBase) const;
};

// In the order of the download window's game index: Mega-Sena, Quina, Lotofácil,
// Lotomania, Dupla Sena.
const ResultsGame &resultsGame(GameCode code);
// Index 0..4 as above; nullptr outside.
const ResultsGame *resultsGameByIndex(int index);
