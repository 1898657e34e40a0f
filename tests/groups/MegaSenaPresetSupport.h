// Steps and checks shared by the Mega-Sena preset tests.
#pragma once
#include "BetListModel.h"
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_msena.h"

#include <QSet>
#include <QTest>

namespace MegaSenaPresetSteps {

inline TFTrevanorcomposto_msena *openMegaSena()
{
    return GroupsFixture::openSettled<TFTrevanorcomposto_msena>();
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

inline bool checked(TFTrevanorcomposto_msena *w, const char *name)
{
    return w->names().control<QAbstractButton>(QLatin1String(name))->isChecked();
}

inline bool shown(TFTrevanorcomposto_msena *w, const char *name)
{
    return !w->names().widget(QLatin1String(name))->isHidden();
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
    QVERIFY(!FGerarNumJogos->chkGerarQteJogos->isHidden());
    QVERIFY(!FGerarNumJogos->spinGerarQteJogos->isHidden());
    QVERIFY(!w->isRunningPreset());
}

// What every run of a visible tab leaves: as above, on the configuration page, every box empty.
// The waiting text a repetition showed stays; a run without repetitions shows none, so it
// leaves the text as an earlier run left it (waitingTextBefore).
inline void checkAfterRun(TFTrevanorcomposto_msena *w, bool configurationsPage = true, bool repeated = true,
                          bool waitingTextBefore = false)
{
    checkRunEnded(w);
    QCOMPARE(!FGerarNumJogos->Label1->isHidden(), repeated || waitingTextBefore);
    if (repeated)
        QCOMPARE(FGerarNumJogos->Label1->text(), TFGerarNumJogos::waitText());
    if (configurationsPage)
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    for (int b = 1; b <= w->boxCount(); ++b)
        QVERIFY2(w->box(b).isEmpty(), qPrintable(QStringLiteral("box %1").arg(b)));
}

// Whether the games-count dialog shows its waiting text now.
inline bool waitingTextShown()
{
    return !FGerarNumJogos->Label1->isHidden();
}

} // namespace MegaSenaPresetSteps
