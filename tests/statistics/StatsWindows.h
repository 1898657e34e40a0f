#pragma once
#include "NumberWindows.h"
#include "ToolWindows.h"
#include <QCoreApplication>

// A statistics window opened as its side-panel row opens it, with its first layout done.
template <class W>
W *openWindow()
{
    auto *w = OpenToolWindow<W>();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return w;
}

// The pairing window that a statistics window's button opened.
inline PairingWindow *pairingOf(NumberStatisticsWindow *stats)
{
    return qobject_cast<PairingWindow *>(ToolWindows::reference(stats->game().pairingClass));
}
