#pragma once
#include "CalibrationSpec.h"

// Small builders shared by the per-window calibration tables.
namespace CalibrationTables {

inline const QColor Black{Qt::black};
inline const QColor Teal{0x00, 0x80, 0x80};

// Cells that take the value, each mark following its own cell (k-th mark, k-th cell).
inline PlaceGroup follow(Axis axis, const QStringList &cells, const QStringList &marks, int offset)
{
    PlaceGroup g{axis, cells, {}};
    for (int i = 0; i < marks.size(); ++i)
        g.marks.append({marks[i], cells[i], offset});
    return g;
}

// A mark placed from a given cell (one the group may not move).
inline MarkPlacement from(const QString &mark, const QString &cell, int offset, MarkLayout layout = MarkLayout::Slip)
{
    return MarkPlacement{mark, cell, offset, layout};
}

// A label bar's or built-in step's group: the label takes the value, its marks follow it
// (a mark with a `from` of its own reads that label instead).
inline PlaceGroup label(Axis axis, const QString &labelName, QList<MarkPlacement> marks)
{
    for (MarkPlacement &m : marks)
        if (m.from.isEmpty())
            m.from = labelName;
    return PlaceGroup{axis, {labelName}, marks};
}

inline MarkPlacement at(const QString &mark, int offset, MarkLayout layout = MarkLayout::Slip)
{
    return MarkPlacement{mark, QString(), offset, layout};
}

inline BarSpec rowBar(const QString &name, int min, int max, int start, const QString &echo, const QString &key,
                      PlaceGroup group, const QString &hint = QString())
{
    BarSpec b;
    b.name = name;
    b.min = min;
    b.max = max;
    b.start = start;
    b.echo = echo;
    b.keyWritten = b.keyRead = key;
    b.hint = hint;
    b.group = std::move(group);
    return b;
}

inline BarSpec columnBar(const QString &name, int min, int max, int start, const QString &echo, const QString &keyWritten,
                         const QString &keyRead, PlaceGroup group)
{
    BarSpec b = rowBar(name, min, max, start, echo, keyWritten, std::move(group));
    b.orientation = Qt::Horizontal;
    b.keyRead = keyRead;
    return b;
}

// A bar of a name or bet-text label: in every mode, on its tab.
inline BarSpec labelBar(const QString &name, const QString &tab, int min, int max, int start, const QString &echo,
                        PlaceGroup group, Qt::Orientation orientation = Qt::Vertical)
{
    BarSpec b;
    b.name = name;
    b.tab = tab;
    b.min = min;
    b.max = max;
    b.start = start;
    b.echo = echo;
    b.gated = false;
    b.orientation = orientation;
    b.group = std::move(group);
    return b;
}

inline QString panel(int n)
{
    return QStringLiteral("Panel%1").arg(n);
}

inline QString number(int bet, int n)
{
    return QStringLiteral("QRDBText_%1_%2").arg(bet).arg(n);
}

inline QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QLatin1String(n);
    return out;
}

} // namespace CalibrationTables
