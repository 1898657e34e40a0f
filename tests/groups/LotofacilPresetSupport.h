// Steps shared by the tests of the Lotofácil composite combiner's preset rows and macros.
#pragma once
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"

#include <QAbstractButton>
#include <QSet>
#include <QTest>

namespace LotofacilPresetSteps {

// The distinct numbers of one game line.
inline QSet<QString> numbersOf(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(parts.begin(), parts.end());
}

inline Controls::SpinEdit *spin(CompositeCombiner *w, const char *name)
{
    return w->names().control<Controls::SpinEdit>(QLatin1String(name));
}

inline bool checked(CompositeCombiner *w, const char *name)
{
    return w->names().control<QAbstractButton>(QLatin1String(name))->isChecked();
}

// After a run the window is back as the player left it, and the count dialog asks with its
// count controls beside the waiting text the run left.
inline void checkRestored(GroupsFixture &f, CompositeCombiner *w)
{
    QVERIFY(!w->PageControl1->isHidden());
    QVERIFY(!w->isBusyPictureRunning());
    QVERIFY(!f.counts->RadioButton1->isChecked());
    QVERIFY(!f.counts->lbQteJogosAGerar->isHidden() && !f.counts->chkGerarQteJogos->isHidden()
            && !f.counts->spinGerarQteJogos->isHidden());
    QVERIFY(!f.counts->Label1->isHidden());
    QCOMPARE(f.counts->Label1->text(), TFGerarNumJogos::waitText());
    QVERIFY(!w->isRunningPreset());
}

} // namespace LotofacilPresetSteps
