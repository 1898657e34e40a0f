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

// Lines of a list as their numbers.
inline QList<QList<int>> numbersOf(const BetListModel &m)
{
    QList<QList<int>> out;
    for (int i = 0; i < m.count(); ++i) {
        QList<int> g;
        for (const QString &p : m.text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            g << p.toInt();
        out << g;
    }
    return out;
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

// What every run leaves, whatever the tab: the picture gone and parked, the work area shown,
// the count dialog asking again with its controls, no run going on.
inline void checkRunEnded(TFTrevanorcomposto_msena *w)
{
    QVERIFY(!w->PageControl1->isHidden());
    QVERIFY(w->rximage->isHidden());
    QCOMPARE(w->rximage->x(), 920);
    QVERIFY(!w->isBusyPictureRunning());
    QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden());
    QVERIFY(FGerarNumJogos->Label1->isHidden());
    QVERIFY(!w->isRunningPreset());
}

inline bool checked(TFTrevanorcomposto_msena *w, const char *name)
{
    return w->names().control<QAbstractButton>(QLatin1String(name))->isChecked();
}

} // namespace StonesSteps
