#pragma once

// The Portuguese captions and button texts of every standard dialog of the checking
// program (the dialog layer's standard texts, which the main program shows too).
class TTraducao {
public:
    TTraducao() = delete;
    // Puts the 17 standard texts of the dialog layer in place for the whole process and
    // makes Qt's own standard buttons show the same texts. Runs once at start-up.
    static void ReplaceDialogTexts();
};
