// Every name the rows of "Semi Prontos" and "Palvex das Combinações" reach exists on the
// Lotofácil composite combiner or the windows its stages drive.
#include "CompositeTestSupport.h"
#include "LotofacilReadyPages.h"

#include <QTest>

using namespace CompositeSteps;
using Groups::LotofacilReadyPages;

class PresetRowsLintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void everyNameExists()
    {
        auto *w = open();
        QCOMPARE(w->lintPresetPage(LotofacilReadyPages::semiProntos()), QStringList{});
        QCOMPARE(w->lintPresetPage(LotofacilReadyPages::palvex()), QStringList{});
        QCOMPARE(w->lintPresets(), QStringList{});
        QCOMPARE(int(LotofacilReadyPages::semiProntos().rows.size()), 11);
        QCOMPARE(int(LotofacilReadyPages::palvex().rows.size()), 8);
        // The pages are the ones of PageControl2, in their captions.
        auto *tabs = w->PageControl2;
        QCOMPARE(tabs->tabText(tabs->indexOf(w->names().widget(QStringLiteral("tabsemiprontos")))),
                 QStringLiteral("Semi Prontos"));
        QCOMPARE(tabs->tabText(tabs->indexOf(w->names().widget(QStringLiteral("TabSheet1")))),
                 QString::fromUtf8("Palvex das Combinações"));
        CloseAllToolWindows();
        GroupsFixture::settle();
    }

    // The lint is no formality: a misspelt control of a row is reported with its row.
    void misspeltNameReported()
    {
        auto *w = open();
        Groups::PresetPage page = LotofacilReadyPages::semiProntos();
        page.rows[2].body.push_back(Groups::Stages::press("SpeedButton9999"));
        page.rows[5].epilogue.push_back(Groups::Stages::setSpin("SpinEdit99", 1));
        const QStringList missing = w->lintPresetPage(page);
        QCOMPARE(missing, (QStringList{"rb_eliminar6: SpeedButton9999", "rb_eliminar8: SpinEdit99"}));
        CloseAllToolWindows();
        GroupsFixture::settle();
    }
};

QTEST_MAIN(PresetRowsLintTest)
#include "tst_preset_rows_lint.moc"
