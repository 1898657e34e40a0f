// Every 15-number line of 1 … 23 (C(23, 8) = 490,314 lines), as the combiner boxes hold
// them: the benchmark input of the box tools, the ready pages and the marking.
#pragma once
#include "CompactLines.h"
#include <QByteArray>

namespace BenchLines {

// Between: "01 02 … 23"; TrailingSpace: each number followed by a space, as typed lists end.
enum class Spacing { Between, TrailingSpace };

inline CompactLines every15Of23(Spacing spacing = Spacing::Between)
{
    CompactLines out;
    int c[8];
    for (int i = 0; i < 8; ++i)
        c[i] = i + 1;
    for (;;) {
        QByteArray line;
        int k = 0;
        for (int n = 1; n <= 23; ++n) {
            if (k < 8 && c[k] == n) {
                ++k;
                continue;
            }
            if (spacing == Spacing::Between && !line.isEmpty())
                line += ' ';
            line += QByteArray::number(n).rightJustified(2, '0');
            if (spacing == Spacing::TrailingSpace)
                line += ' ';
        }
        out.append(QByteArrayView(line));
        int i = 7;
        while (i >= 0 && c[i] == 23 - 7 + i)
            --i;
        if (i < 0)
            break;
        ++c[i];
        for (int j = i + 1; j < 8; ++j)
            c[j] = c[j - 1] + 1;
    }
    return out;
}

} // namespace BenchLines
