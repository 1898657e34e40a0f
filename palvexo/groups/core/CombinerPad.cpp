#include "CombinerPad.h"

#include <algorithm>

namespace Groups {

QColor CombinerPad::toQColor(quint32 tcolor)
{
    return QColor(int(tcolor & 0xFF), int((tcolor >> 8) & 0xFF), int((tcolor >> 16) & 0xFF));
}

CombinerPad::CombinerPad()
{
    for (int n = 1; n <= 100; ++n)
        m_entries[size_t(n)] = {n, nsFree};
}

void CombinerPad::setNumberCount(int n)
{
    m_numberCount = qBound(1, n, 100);
}

PadNumberItem &CombinerPad::entry(int n)
{
    return m_entries[size_t(n <= 0 || n > 100 ? 100 : n)];
}

const PadNumberItem &CombinerPad::entry(int n) const
{
    return m_entries[size_t(n <= 0 || n > 100 ? 100 : n)];
}

QList<PadNumberItem *> CombinerPad::items()
{
    QList<PadNumberItem *> out;
    for (int n = 1; n <= 100; ++n)
        out.append(&m_entries[size_t(n)]);
    return out;
}

void CombinerPad::show(int n)
{
    if (onNumberShown)
        onNumberShown(n, colourOf(entry(n).State));
}

void CombinerPad::setCountText(const QString &text)
{
    m_countDue = false;   // this text is newer than any refresh still waiting
    m_countText = text;
    if (onCountText)
        onCountText(text);
}

void CombinerPad::refreshCount()
{
    if (isCountDeferred && isCountDeferred()) {
        m_dueCount = MarkedNumberCount();
        m_countDue = true;
        return;
    }
    setCountText(countText(MarkedNumberCount()));
}

void CombinerPad::flushCount()
{
    if (m_countDue)
        setCountText(countText(m_dueCount));
}

void CombinerPad::setFree(int n)
{
    entry(n).State = nsFree;
    show(n);
}

// The rules:
//  - Toggle: a placed number (group or fixed) in pool mode is left alone, with no
//    colour or count refresh; otherwise the state goes up by one and wraps above 1 to
//    free (free -> 1, anything else -> free).
//  - Other modes set the state.
//  - State 0 empties the number's cell (fixed row first, then the groups row by row);
//    state 1 pools it in pool mode, else places it in the first empty fixed cell
//    (nsFixed), else the first empty group cell (nsInGroup), else leaves it free;
//    state 3 touches no grid.
void CombinerPad::SetNumberState(int n, int mode)
{
    if (n <= 0 || n > 100)
        n = 100;
    PadNumberItem &e = entry(n);
    const bool pool = isPoolMode && isPoolMode();
    int s;
    if (mode == Toggle) {
        if (pool && (e.State == nsInGroup || e.State == nsFixed))
            return;
        s = int(e.State) + 1;
        if (s > 1)
            s = 0;
    } else {
        s = mode;
    }
    e.State = NumberState(s & 3);

    const QString caption = numberCaption(n);
    switch (s) {
    case 0:
        m_grids.remove(caption);
        break;
    case 1:
        if (onEnterPlaced)
            onEnterPlaced(n);
        if (pool)
            e.State = nsPool;
        else if (m_grids.placeFixed(caption))
            e.State = nsFixed;
        else if (m_grids.placeInGroup(caption))
            e.State = nsInGroup;
        else
            e.State = nsFree;
        break;
    default:
        break;
    }
    show(n);
    refreshCount();
}

int CombinerPad::MarkedNumberCount() const
{
    int c = 0;
    for (int n = 1, last = std::min(m_numberCount, 100); n <= last; ++n)
        c += m_entries[size_t(n)].State != nsFree ? 1 : 0;
    return c;
}

QString CombinerPad::countText(int marked)
{
    if (marked <= 0)
        return QStringLiteral("Nenhuma dezena marcada");
    if (marked == 1)
        return QStringLiteral("Uma dezena marcada");
    return QString::number(marked) + QStringLiteral(" dezenas marcadas");
}

void CombinerPad::changeFixedCount(int f)
{
    for (int n : m_grids.setFixedCount(f))
        setFree(n);
}

int CombinerPad::changeGroupSize(int p)
{
    for (int n : m_grids.setGroupSize(p))
        setFree(n);
    const int g = m_grids.groupCount();
    if (m_grids.groupSize() == 0 && g != 0)
        changeGroupCount(0);
    else if (m_grids.groupSize() > 0 && g == 0)
        changeGroupCount(1);
    return m_grids.groupCount();
}

int CombinerPad::changeGroupCount(int g)
{
    const QList<int> freed = m_grids.setGroupCount(g);
    // The row is emptied as its numbers are freed; SetNumberState finds nothing left
    // to empty when the grid no longer holds the row.
    for (int n : freed)
        SetNumberState(n, Free);
    const int p = m_grids.groupSize();
    if (m_grids.groupCount() == 0 && p != 0)
        changeGroupSize(0);
    else if (m_grids.groupCount() > 0 && p == 0)
        changeGroupSize(1);
    return m_grids.groupSize();
}

void CombinerPad::markAll()
{
    for (int n = 1; n <= m_numberCount; ++n)
        SetNumberState(n, Pool);
}

void CombinerPad::unmarkAll()
{
    for (int n = 1; n <= m_numberCount; ++n)
        SetNumberState(n, Free);
}

void CombinerPad::markEvens()
{
    for (int n = 1; n <= m_numberCount; ++n)
        if (n % 2 == 0)
            SetNumberState(n, Pool);
}

void CombinerPad::markOdds()
{
    for (int n = 1; n <= m_numberCount; ++n)
        if (n % 2 != 0)
            SetNumberState(n, Pool);
}

void CombinerPad::markAbove(qint64 x)
{
    for (int n = 1; n <= m_numberCount; ++n)
        if (n == 100 || n > x)   // "00" reads as 0 on its button, and is always taken
            SetNumberState(n, Pool);
}

void CombinerPad::markBelow(qint64 x)
{
    for (int n = 1; n <= m_numberCount; ++n)
        if (n < x)
            SetNumberState(n, Pool);
}

std::optional<int> CombinerPad::wholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

void CombinerPad::mirrorFlip()
{
    for (int n = 1; n <= m_numberCount; ++n) {
        PadNumberItem &e = entry(n);
        if (e.State == nsFree)
            e.State = nsInGroup;
        else if (e.State == nsInGroup || e.State == nsFixed)
            e.State = nsFree;
        else
            continue;
        show(n);
    }
}

void CombinerPad::ClearAll()
{
    for (int n = 1; n <= 100; ++n)
        SetNumberState(n, Free);
    m_grids.reset();
    setCountText(QString());
}

QString CombinerPad::PoolNumbersText() const
{
    QString out;
    for (int n = 1; n <= m_numberCount; ++n)
        if (entry(n).State != nsFree)
            out += numberCaption(n);
    return out;
}

} // namespace Groups
