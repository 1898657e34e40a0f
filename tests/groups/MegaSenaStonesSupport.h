// Steps shared by the tests of the hidden Mega-Sena preset tabs ("15 Pedras" to "36 pedras").
#pragma once
#include "MegaSenaPresetSupport.h"
#include "BetListModel.h"

namespace StonesSteps {

// The radio chosen, the repeat spin set, the button pressed.
inline void run(TFTrevanorcomposto_msena *w, const QString &radio, const char *repeatSpin, int r, const QString &button)
{
    if (!radio.isEmpty())
        w->names().press(radio);
    w->names().setValue(QLatin1String(repeatSpin), r);
    w->names().press(button);
    GroupsFixture::settle();
}

// Every game has `size` distinct numbers of 1 … 60.
inline bool allOfSize(const QList<QList<int>> &games, int size)
{
    for (const QList<int> &g : games)
        if (g.size() != size || !MegaSenaPresetSteps::distinctWithin(g, 1, 60))
            return false;
    return true;
}

inline QSet<int> unionOf(const QList<QList<int>> &games)
{
    QSet<int> out;
    for (const QList<int> &g : games)
        for (int n : g)
            out.insert(n);
    return out;
}

} // namespace StonesSteps
