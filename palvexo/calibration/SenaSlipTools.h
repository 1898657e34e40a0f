#pragma once
#include "CalibrationTableTools.h"

#include <functional>

// What the Dupla Sena and Mega-Sena playslips share: the three teimosinha cells and
// their marks, the quota marks, the column bars and the built-in's teimosinha step.
namespace CalibrationTables {

inline QStringList senaTeimCells()
{
    return names({"Panel51a", "Panel52b", "Panel53c"});
}

inline QStringList senaTeimMarks()
{
    return names({"QR2Concursos1", "QR4Concursos1", "QR8Concursos1"});
}

inline QString quota(int k)
{
    return QStringLiteral("QR%1quant_bolao1").arg(k);
}

// A column bar's range and start, and the offset its marks follow at.
struct ColumnBarRange {
    int min, max, start, offset;
};

// The ten column bars: column c's group at its bar's offset; bars 3 and 5 also place
// their teimosinha mark from its unmoved cell. keyRead: the pattern of the key a load reads.
inline void addColumnBars(CalibrationSpec &s, const ColumnBarRange (&columns)[10],
                          const std::function<PlaceGroup(int c, int offset)> &columnGroup, const QString &keyRead)
{
    for (int c = 1; c <= 10; ++c) {
        PlaceGroup g = columnGroup(c, columns[c - 1].offset);
        if (c == 3)
            g.marks << from(QStringLiteral("QR4Concursos1"), QStringLiteral("Panel52b"), 4);
        if (c == 5)
            g.marks << from(QStringLiteral("QR8Concursos1"), QStringLiteral("Panel53c"), 5);
        s.bars << columnBar(QStringLiteral("SBdezenasLV%1").arg(c), columns[c - 1].min, columns[c - 1].max,
                            columns[c - 1].start, QStringLiteral("Edit%1").arg(23 + c), QStringLiteral("Col%1").arg(c),
                            keyRead.arg(c), g);
    }
}

// The built-in's last step: each teimosinha mark beside its own cell.
inline PlaceGroup senaTeimSide()
{
    PlaceGroup side{Axis::Left, {}, {}};
    side.marks << from(QStringLiteral("QR2Concursos1"), QStringLiteral("Panel51a"), 0)
               << from(QStringLiteral("QR4Concursos1"), QStringLiteral("Panel52b"), 4)
               << from(QStringLiteral("QR8Concursos1"), QStringLiteral("Panel53c"), 5);
    return side;
}

} // namespace CalibrationTables
