#pragma once
// C(n, k), 0 outside 0 <= k <= n, in the count type the caller needs (Lotomania's draws
// pass 64 bits).
#include <algorithm>

template <class Count>
constexpr Count binomialOf(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    Count c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * Count(n - k + i) / Count(i);
    return c;
}
