// The preset rows of the Quina composite combiner: every name they use resolves on the
// window, and the pages carry their captions.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_quina.h"

#include <QTest>

// Reads the Quina combiner window without pressing any preset: it asks the window to lint its own
// rows, then checks captions, hidden flags, row counts and the page in front. Both tests get their
// window from open(), which relies on the fixture built in initTestCase. There is no cleanup
// between tests here, so they should go on only reading the window.
class QuinaPresetLintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open()
    {
        auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
        GroupsFixture::settle();
        return w;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void lint()
    {
        auto *w = open();
        // Compared with an empty list instead of tested with isEmpty(), so that a failure reports
        // how the lists differ.
        QCOMPARE(w->lintPresets(), QStringList{});
        for (const char *n : {"rb_eliminar40", "spb_eliminar40_b", "rb_16", "SpeedButton54", "Label30", "Label27",
                              "SpinEdit1", "SpinEdit3", "RadioButton2", "RadioButton7"})
            QVERIFY2(w->names().has(QLatin1String(n)), n);
        QCOMPARE(w->names().widget(QStringLiteral("RadioButton7"))->property("text").toString(), QString::fromUtf8("Ãncora"));
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton11"))->toolTip(),
                 QString::fromUtf8("Acertando 15  dentro das 22 jogadas, terá lucro"));
    }

    void pages()
    {
        auto *w = open();
        QCOMPARE(w->names().widget(QStringLiteral("RadioButton2"))->property("text").toString(), QString::fromUtf8("Âncora"));
        QCOMPARE(w->names().widget(QStringLiteral("Label30"))->property("text").toString(),
                 QString::fromUtf8("Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida"));
        // isHidden() tells a widget hidden by itself from one that is merely on a page not in
        // front; !isVisible() would accept both.
        for (const char *n : {"SpinEdit1", "SpinEdit3", "Label30", "Label27"})
            QVERIFY2(w->names().widget(QLatin1String(n))->isHidden(), n);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit3"))->value(), 1);
        // The size_t casts are needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(Groups::quinaSemiProntos().rows.size(), size_t(5));   // the hidden 210-game row last
        QCOMPARE(Groups::quinaTabSheet3().rows.size(), size_t(9));
        QCOMPARE(Groups::quinaGanharSempre().rows.size(), size_t(3));
        QCOMPARE(QString::fromUtf8(Groups::quinaSemiProntos().rows[0].buttonCaption), QStringLiteral("6 Jogos"));
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet3);
    }
};

QTEST_MAIN(QuinaPresetLintTest)
#include "tst_quina_preset_lint.moc"
