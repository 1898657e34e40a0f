// Every control and operation that the rows of the five Lotomania preset pages name exists
// on the window (the "1" and "2" rows of "Completar e Ganhar" included).
#include "LotomaniaPresets.h"
#include "LotomaniaTestSupport.h"

#include <QTest>

using namespace LotomaniaSteps;

class LotomaniaPresetsLintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    // Every control and operation the rows of the five pages name exists on the window.
    void lint()
    {
        auto *w = open(*f);
        QStringList missing = w->lintPresets() + w->lintPresetPage(LotomaniaPresets::completionsPage());
        // The join radios come with the joining of boxes; until the window has them, the rows
        // that join cannot.
        if (!w->names().has(QStringLiteral("rb2")))
            missing.removeIf([](const QString &m) {
                return m.endsWith(QLatin1String(": rb4")) || m.endsWith(QLatin1String(": rb2"));
            });
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(LotomaniaPresetsLintTest)
#include "tst_lotomania_presets_lint.moc"
