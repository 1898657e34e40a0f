// Steps on a simple group combiner as the player takes them.
#pragma once
#include "BetListModel.h"
#include "BetListView.h"
#include "NumberPad.h"
#include "SimpleGroupCombiner.h"

#include <QStringList>

namespace SimpleSteps {

// The boxes are set one after another, so a handler on an earlier one still sees the old values of
// the later ones.
inline void sizes(SimpleGroupCombiner *w, int f, int p, int g, int d)
{
    w->spinFixas->setValue(f);
    w->spinNrPedras->setValue(p);
    w->spinNrGrupos->setValue(g);
    w->spinDezenasPorJogo->setValue(d);
}

// Presses follow list order, and a number given twice is pressed twice.
inline void click(SimpleGroupCombiner *w, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        w->padButtons()->button(n)->Click();
}

// Returns a snapshot in list order; the view must already have its list.
inline QStringList lines(BetListView *view)
{
    QStringList out;
    const BetListModel &m = *view->betList();
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i);
    return out;
}

} // namespace SimpleSteps
