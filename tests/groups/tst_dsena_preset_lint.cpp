// The preset rows of the Dupla Sena composite combiner: every name they use resolves, the
// completer's controls the "70 jogos" finish drives are there, and the pages not shown stay
// out of sight and, for "Jogar com 15 pedras", do nothing.
#include "CompleterWindow.h"
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QTest>

using namespace CompositeSteps;

class DuplaSenaPresetLintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open() { return f->openFreshAndSends<TFTrevanorcomposto_dsena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        CloseAllToolWindows();
        GroupsFixture::settle();
    }

    void everyNameResolves()
    {
        auto *w = open();
        QCOMPARE(w->lintPresets(), QStringList{});
        QCOMPARE(Groups::duplaSenaRetirarPedras().rows.size(), size_t(6));
        CompleterWindow *c = OpenCompleter(GameCode::DuplaSena, w);
        QVERIFY(c);
        Controls::Named completer(c);
        for (const char *n : Groups::duplaSenaCompleterSteps())
            QVERIFY2(completer.has(QLatin1String(n)), n);
    }

    void hiddenPagesAndRows()
    {
        auto *w = open();
        QTabWidget *tabs = w->PageControl2;
        QCOMPARE(tabs->count(), 3);
        const char *pages[] = {"TabSheet1", "TabSheet2", "TabSheet3"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), QLatin1String(pages[i]));
            QCOMPARE(tabs->isTabVisible(i), i == 0);
        }
        QCOMPARE(tabs->tabText(1), QStringLiteral("Jogar com 15 pedras"));
        QCOMPARE(tabs->currentIndex(), 0);
        for (const char *n : {"rb_eliminar44", "spb_elimina45", "rb_eliminar45_2", "spb_elimina45_2", "rb_eliminar48",
                              "spb_elimina48", "Label31", "SpinEdit2"})
            QVERIFY2(w->names().widget(QLatin1String(n))->isHidden(), n);
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton3"))->isChecked());

        // "Jogar com 15 pedras" has no action: its radio and button leave the window as it is.
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        w->names().press(QStringLiteral("rb_15"));
        w->names().press(QStringLiteral("spb_15"));
        QCOMPARE(w->pad().MarkedNumberCount(), 2);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->spinNrGrupos->isHidden());
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
    }
};

QTEST_MAIN(DuplaSenaPresetLintTest)
#include "tst_dsena_preset_lint.moc"
