// Every control and operation that the Mega-Sena preset rows, set-ups and anchors name is
// there: on the window, or on a tool window class the program registers.
#include "MegaSenaPresetSupport.h"
#include "MegaSenaPresets.h"

using namespace MegaSenaPresetSteps;

class MegaSenaPresetLintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void everyNameResolves()
    {
        auto *w = openMegaSena();
        const QStringList missing = MegaSenaPresets::lint(w);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('|'))));
        // The pages are the window's own tabs, not new ones.
        for (const char *page : {"TabSheet1", "TabSheet5", "TabSheet20", "TabSheet21"})
            QCOMPARE(w->PageControl2->indexOf(w->names().widget(QLatin1String(page))) >= 0, true);
        QCOMPARE(w->PageControl2->count(), 18);
    }
};

QTEST_MAIN(MegaSenaPresetLintTest)
#include "tst_megasena_preset_lint.moc"
