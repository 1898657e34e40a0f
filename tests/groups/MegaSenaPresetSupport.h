// Steps and checks shared by the Mega-Sena preset tests.
#pragma once
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_msena.h"

#include <QSet>
#include <QtTest>

namespace MegaSenaPresetSteps {

inline TFTrevanorcomposto_msena *openMegaSena()
{
    auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
    GroupsFixture::settle();
    return w;
}

// The games of one send, each as its numbers.
inline QList<QList<int>> games(const QByteArray &text)
{
    QList<QList<int>> out;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.isEmpty())
            continue;
        QList<int> g;
        for (const QByteArray &piece : l.simplified().split(' '))
            g << piece.toInt();
        out << g;
    }
    return out;
}

inline bool distinctWithin(const QList<int> &game, int low, int high)
{
    QSet<int> seen;
    for (int n : game) {
        if (n < low || n > high || seen.contains(n))
            return false;
        seen.insert(n);
    }
    return true;
}

// What every run leaves: work area back, picture parked, the dialog asking with its controls.
inline void checkAfterRun(TFTrevanorcomposto_msena *w, bool configurationsPage = true)
{
    QVERIFY(!w->PageControl1->isHidden());
    QVERIFY(w->rximage->isHidden());
    QCOMPARE(w->rximage->x(), 920);
    QVERIFY(!w->isBusyPictureRunning());
    QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden());
    QVERIFY(!FGerarNumJogos->chkGerarQteJogos->isHidden());
    QVERIFY(!FGerarNumJogos->spinGerarQteJogos->isHidden());
    QVERIFY(FGerarNumJogos->Label1->isHidden());
    if (configurationsPage)
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    for (int b = 1; b <= w->boxCount(); ++b)
        QVERIFY2(w->box(b).isEmpty(), qPrintable(QStringLiteral("box %1").arg(b)));
    QVERIFY(!w->isRunningPreset());
}

} // namespace MegaSenaPresetSteps
