#pragma once
#include "CalibrationTableTools.h"

// What the Dupla Sena and Mega-Sena playslips share: the three teimosinha cells and
// their marks, the quota marks.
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

} // namespace CalibrationTables
