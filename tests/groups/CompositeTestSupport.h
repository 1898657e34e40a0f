// Steps on a composite group combiner as the player takes them.
#pragma once
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "GroupsFixture.h"
#include "NumberPad.h"
#include "TFTrevanorcomposto.h"

#include <QProgressBar>
#include <QStringList>

namespace CompositeSteps {

inline TFTrevanorcomposto *open()
{
    auto *w = OpenToolWindow<TFTrevanorcomposto>();
    GroupsFixture::settle();
    return w;
}

inline void sizes(CompositeCombiner *w, int f, int p, int g, int d)
{
    w->spinFixas->setValue(f);
    w->spinNrPedras->setValue(p);
    w->spinNrGrupos->setValue(g);
    w->spinDezenasPorJogo->setValue(d);
}

inline void click(CompositeCombiner *w, const QList<int> &numbers)
{
    for (int n : numbers)
        w->padButtons()->button(n)->Click();
}

inline QList<int> range(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

inline QStringList lines(const BetListModel &m)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i);
    return out;
}

inline void fill(BetListModel &m, const QStringList &l)
{
    for (const QString &s : l)
        m.add(s);
}

// Runs once, inside the build, at the first step of the progress bar past `at`.
inline void duringBuild(CompositeCombiner *w, std::function<void()> act, int at = 0)
{
    auto *once = new QObject(w);
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, once, [once, act, at](int v) {
        if (once->property("done").toBool() || v <= at)
            return;
        once->setProperty("done", true);
        act();
    });
}

} // namespace CompositeSteps
