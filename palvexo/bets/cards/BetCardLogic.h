#pragma once
#include "CardGames.h"
#include "CompactLines.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The work of a bet card generator without its widgets: the count of picked pad
// numbers, the random fill of the pad, the random cards, the lines and their prices,
// the reading of bet files, and where the navigation moves the selection.
// Random draws come from the process-wide generator (Random).
class BetCardLogic {
public:
    explicit BetCardLogic(const CardGame &game);

    const CardGame &game() const { return *m_game; }

    // --- the pad
    int pickedCount() const { return m_picked; }
    void setPickedCount(int n) { m_picked = qMax(0, n); }

    enum class Press {
        Picked,      // counted
        Released,    // counted off
        Refused,     // the pad holds maxPicks already: the button must go up again
        Unchanged,   // past maxPicks (after a large fill): neither counted nor coloured
    };
    // A pad button has just gone down (nowDown) or up.
    Press press(bool nowDown);

    // The random fill to `wanted` numbers, the pad's state given as down[number]
    // (index 0 unused). The count is held to the pad; it starts over when it is not
    // above the count already picked. Returns the numbers to put down.
    struct Fill {
        bool releaseAll = false;   // release every button first
        QList<int> picks;          // in draw order
    };
    Fill fill(int wanted, QList<bool> down);

    // The line of the pad's down numbers (ascending, 100 last): two digits each, a
    // blank after every number; Lotomania writes its "00" first.
    QString betLine(QList<int> downNumbers) const;

    // --- prices
    // The price of one bet whose size is written as text ("15"); none when the text is
    // not exactly one of the game's priced sizes.
    std::optional<double> unitPrice(const QString &sizeText) const;
    // The price of one opened line; none when the game does not price opened lists.
    std::optional<double> openLinePrice() const;
    static double moneyValue(const char *decimalComma);

    // --- random cards
    // Numbers of the range each item of `loteria` draws from (0 when none).
    static int loteriaRange(int item);
    // Draws the numbers of one card into DrawnNumbers (at least 20, more when a card
    // needs them, never more than the range holds); returns them joined by "-".
    QString RandomCard(int first, int range, int cardSize);
    const QList<int> &DrawnNumbers() const { return m_drawn; }
    // The first n drawn numbers (no more than were drawn), ascending.
    QList<int> OrdenarExecute(int n);
    // `count` cards of `cardSize` numbers of first..first+range-1, as the list shows
    // them: two digits each with a blank after every number, in card order.
    CompactLines makeCards(int count, int cardSize, int range, int first = 1);

    // --- lines of a file
    // Reads a bet file: every line gets one blank appended, or (Lotomania) is sorted
    // and deduplicated. Fails with a message for a file that cannot be read, that is
    // too large, or that holds binary bytes; the caller's list stays as it was.
    struct Read {
        CompactLines lines;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };
    // quiet: without the player-file routine's own progress (a read off the window's thread).
    Read readBetFile(const QString &fileName, bool quiet = false) const;
    static qint64 maxFileBytes();
    // "05 00 05 03" -> "00 03 05 ": the pieces between blanks sorted as text, repeats dropped.
    static QString normalisedLine(QStringView line);

    // "Nenhum jogo", "Um jogo com 50 números.", "2 jogos com 50 números por jogo".
    static QString GameCountText(int lines, QStringView firstLine);

    // --- navigation: the line selected after a move (0 first, 1 prior, 2 next, 3 last)
    static int NavigateBets(int current, int count, int direction);
    static int StepBetsQuina(int current, int count, int direction);

private:
    void reseedKeepingSequence();
    static int drawCount(int range, int cardSize);
    void drawCard(int first, int range, int count);

    const CardGame *m_game;
    int m_picked = 0;
    QList<int> m_drawn;
    bool m_haveReseed = false;
    quint32 m_lastReseed = 0;
};
