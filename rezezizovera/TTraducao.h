#pragma once

// The Portuguese captions and button texts of every standard dialog of the checking
// program (Palvexo keeps the English ones).
class TTraducao {
public:
    TTraducao() = delete;
    // Replaces the 17 standard texts of the dialog layer for the whole process and
    // makes Qt's own standard buttons show the same texts. Runs once at start-up.
    static void ReplaceDialogTexts();
};
