#pragma once
#include "GroupGrids.h"
#include "SelectedNumbersList.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The pad of a group combiner without its buttons: the state of every number 1..100
// ("00" is 100), the grids its placed numbers stand in, and the rules that move a
// number between free, fixed, group and pool.
//
// Every group combiner stands on one of these; what differs between them is set as
// parameters, never copied:
//   Groups::CombinerPad pad;
//   pad.setNumberCount(25);
//   pad.isPoolMode = [this] { return rdoSortearDezenas->isChecked(); };
//   pad.onNumberShown = [this](int n, QColor c) { /* colour the button */ };
//   pad.onCountText = [this](const QString &t) { sttContaPedras->setText(t); };
//   pad.onEnterPlaced = [this](int n) { MatrixMarks[n] = n; };   // composites only
//   pad.SetNumberState(7, Groups::CombinerPad::Toggle);
//
// The counters go through changeFixedCount / changeGroupSize / changeGroupCount, which
// free what their step drops and keep P and G coupled (both 0 or both at least 1).
namespace Groups {

class CombinerPad {
public:
    // The modes of SetNumberState.
    enum Mode : int { Free = 0, Place = 1, Pool = 3, Toggle = 4 };

    // Caption colour per state, as TColor values (blue in the high byte).
    using ColourTable = std::array<quint32, 4>;
    static constexpr ColourTable SimpleColours{0x000000, 0x008000, 0x0000FF, 0x808080};
    static QColor toQColor(quint32 tcolor);

    CombinerPad();

    // N: the pad's numbers are 1..N (100 stands for "00").
    int NumberCount() const { return m_numberCount; }
    void setNumberCount(int n);

    void setColours(const ColourTable &colours) { m_colours = colours; }
    const ColourTable &colours() const { return m_colours; }
    QColor colourOf(NumberState state) const { return toQColor(m_colours[size_t(state) & 3]); }

    // Parameters of the member that owns the pad.
    std::function<bool()> isPoolMode;                 // pool mode on (default: off)
    std::function<void(int number)> onEnterPlaced;    // a number enters state 1 (before it is placed)
    std::function<void(int number, const QColor &)> onNumberShown;   // the caption colour changed
    std::function<void(const QString &)> onCountText; // the marked-count text was refreshed

    // Entry of number n (1..100; 0 taken as 100). Its address stays valid.
    PadNumberItem &entry(int n);
    const PadNumberItem &entry(int n) const;
    NumberState state(int n) const { return entry(n).State; }
    // The entries 1..100, for SelectedNumbersList and the like.
    QList<PadNumberItem *> items();

    GroupGrids &grids() { return m_grids; }
    const GroupGrids &grids() const { return m_grids; }

    // Moves number n (0 is 100) by mode; see the class comment of the rules in the .cpp.
    void SetNumberState(int n, int mode);

    // Numbers 1..N that are not free.
    int MarkedNumberCount() const;
    static QString countText(int marked);
    // The marked-count text as SetNumberState last refreshed it (ClearAll empties it).
    const QString &CountText() const { return m_countText; }
    void setCountText(const QString &text);
    // While this answers true, a refresh of the count only notes the count; flushCount()
    // then sets the text the last refresh would have set (a run moves numbers thousands
    // of times between two paints).
    std::function<bool()> isCountDeferred;
    void flushCount();

    // Counters. F: the dropped fixed cells' numbers become free (no count refresh).
    void changeFixedCount(int f);
    // P: the dropped columns' numbers become free (no count refresh); P = 0 sets G to 0,
    // P > 0 with G = 0 sets G to 1. Returns G afterwards.
    int changeGroupSize(int p);
    // G: the dropped rows' numbers are freed through SetNumberState(n, 0); G = 0 sets P to
    // 0, G > 0 with P = 0 sets P to 1. Returns P afterwards.
    int changeGroupCount(int g);

    // Pool marking over 1..N; mode 3 never touches the grids.
    void markAll();                 // "Marcar Todas"
    void unmarkAll();               // "Desmarcar Todas"
    void markEvens();               // 100 is even
    void markOdds();
    void markAbove(qint64 x);       // every number above x, and "00"
    void markBelow(qint64 x);       // "00" counting as 100
    // A whole number for the marking input boxes; nothing for any other text (also one
    // too large for an integer).
    static std::optional<int> wholeNumber(const QString &text);

    // The pad mirror's flip over 1..N: free -> nsInGroup (in no cell), nsInGroup and
    // nsFixed -> free, pool kept. Neither grids nor count text are touched.
    void mirrorFlip();

    // Every number freed, both grids emptied and sized 0, PreviousFixedCount 0, count
    // text empty.
    void ClearAll();

    // The captions of the numbers 1..N that are not free, each followed by nothing,
    // concatenated ("0103"): what "Sortear" draws from.
    QString PoolNumbersText() const;

private:
    void show(int n);
    void refreshCount();
    void setFree(int n);   // state 0 and colour, nothing else

    std::array<PadNumberItem, 101> m_entries{};   // index 0 unused
    int m_numberCount = 25;
    ColourTable m_colours = SimpleColours;
    GroupGrids m_grids;
    QString m_countText;
    bool m_countDue = false;   // a deferred refresh waits for flushCount()
    int m_dueCount = 0;
};

} // namespace Groups
