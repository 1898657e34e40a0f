#pragma once
#include <QtGlobal>
#include <vector>

// An urn of the whole numbers MinNumber..MaxNumber, handed out at random without
// replacement from the process-wide generator.
//
// The numbers left keep their ascending order, and a draw takes the number at a
// random position among them, so the same seed and the same calls give the same
// numbers. Positions are found in a counting tree (O(log n) per draw), so
// an urn over the positions of a long list stays fast.
class TSorteio {
public:
    // Fills the urn with min..max (empty when max < min), then reseeds the
    // process-wide generator from the clock.
    TSorteio(qint32 min, qint32 max);
    ~TSorteio();
    TSorteio(const TSorteio &) = delete;
    TSorteio &operator=(const TSorteio &) = delete;

    void ClearPool();
    // The whole range again, in ascending order.
    void FillPool();
    // Draws one number and takes it out. Throws CombinationError on an empty urn.
    qint32 DrawNumber();
    qint32 RemainingCount() const { return m_remaining; }

    qint32 MinNumber() const { return m_min; }
    qint32 MaxNumber() const { return m_max; }

private:
    void take(qint64 offset);
    qint64 rangeSize() const;

    qint32 m_min;
    qint32 m_max;
    qint32 m_remaining = 0;
    std::vector<char> m_present;    // by offset from MinNumber
    std::vector<qint32> m_tree;     // counting tree over m_present, 1-based
};
