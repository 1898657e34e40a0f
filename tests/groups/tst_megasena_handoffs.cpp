// Hand-offs of the Mega-Sena composite combiner: the total box to the completer (appended
// while its keep box is ticked), box 1 to the mirror tool, and "Estatística".
#include "CompleterWindow.h"
#include "CompositeTestSupport.h"
#include "GroupOccurrenceWindow.h"
#include "TFTrevanorcomposto_msena.h"
#include "Tfrm_espelho_lotomania.h"

#include <QTest>

using namespace CompositeSteps;

// A single GroupsFixture serves all the tests here. Each test opens its own combiner through
// open(), fills boxes or places numbers, and reads the outcome from f->dialogs and from the tool
// window the button leads to. cleanup() closes the windows after each test.
class MegaSenaHandoffsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // The fixture must exist before this is called, so it belongs in test bodies, which run after
    // initTestCase().
    TFTrevanorcomposto_msena *open() { return f->openFresh<TFTrevanorcomposto_msena>(); }
    static QString emptyText()
    {
        return QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void completer()
    {
        auto *w = open();
        w->names().press(QStringLiteral("SpeedButton11"));
        QCOMPARE(f->dialogs->texts(), QStringList{emptyText()});
        // ToolWindowReference gives null while no such window is open, so this shows that the
        // refusal opened nothing.
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_megasena>());

        fill(w->box(11), {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        w->names().press(QStringLiteral("SpeedButton11"));
        QPointer<Tfrm_combinacao_megasena> c = ToolWindowReference<Tfrm_combinacao_megasena>();
        QVERIFY(c);
        QCOMPARE(lines(c->lines()), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        // Kept: appended, twice.
        c->findChild<Controls::CheckBox *>(QStringLiteral("cb_concatenar"))->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton11"));
        w->names().press(QStringLiteral("SpeedButton11"));
        QCOMPARE(ToolWindowReference<Tfrm_combinacao_megasena>(), c.data());
        // The first press left 2 lines and the two kept presses add 2 each: 2 + 2 + 2 = 6. Index 5
        // is therefore the last line of the third batch.
        QCOMPARE(c->lines().count(), 6);
        QCOMPARE(c->lines().text(5), QStringLiteral("07 08 09 10 11 12"));
        // Not kept: replaced.
        c->findChild<Controls::CheckBox *>(QStringLiteral("cb_concatenar"))->setChecked(false);
        w->box(11).clear();
        fill(w->box(11), {"13 14 15 16 17 18"});
        w->names().press(QStringLiteral("SpeedButton11"));
        QCOMPARE(lines(c->lines()), QStringList{"13 14 15 16 17 18"});
        // Owned by the combiner.
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        // A QPointer turns null when its object is destroyed, so this tells a destroyed completer
        // from one that is merely hidden.
        QVERIFY(c.isNull());
    }

    void mirror()
    {
        auto *w = open();
        QVERIFY(w->names().widget(QStringLiteral("spb_espelho"))->isHidden());
        // Called directly for its return value, which a press by name does not give: false on an
        // empty box 1, true once lines were handed over.
        QVERIFY(!w->spb_espelhoClick());
        QCOMPARE(f->dialogs->texts(), QStringList{emptyText()});
        QVERIFY(!ToolWindowReference<Tfrm_espelho_lotomania>());

        fill(w->box(1), {"01 02 03 04 05 06"});
        QVERIFY(w->spb_espelhoClick());
        auto *m = ToolWindowReference<Tfrm_espelho_lotomania>();
        QVERIFY(m);
        QCOMPARE(lines(m->received()), QStringList{"01 02 03 04 05 06"});
        // Already open: filled again with box 1's lines.
        w->box(1).clear();
        fill(w->box(1), {"10 20 30 40 50 60"});
        w->names().press(QStringLiteral("spb_espelho"));
        QCOMPARE(ToolWindowReference<Tfrm_espelho_lotomania>(), m);
        QCOMPARE(lines(m->received()), QStringList{"10 20 30 40 50 60"});
    }

    void statistics()
    {
        auto *w = open();
        // Hidden beforehand, so that the isHidden() checks below depend on the presses of this
        // test alone.
        FEstatistica->hide();
        // Nothing placed: nothing shown, no message.
        w->names().press(QStringLiteral("btnEstatistica"));
        QVERIFY(FEstatistica->isHidden());
        QVERIFY(f->dialogs->texts().isEmpty());

        // The fixed row as one group, then each group row.
        sizes(w, 1, 3, 2, 7);
        click(w, {7, 1, 2, 3, 4, 5, 6});
        w->names().press(QStringLiteral("btnEstatistica"));
        QCOMPARE(FEstatistica->GameName(), QStringLiteral("Megasena"));
        QVERIFY(!FEstatistica->isHidden());
        // One fixed number and 2 rows of 3 take up the 7 clicked numbers. The fixed row counts as
        // a group, so 1 + 2 = 3.
        QCOMPARE(int(FEstatistica->groups().size()), 3);
        FEstatistica->hide();
    }
};

QTEST_MAIN(MegaSenaHandoffsTest)
#include "tst_megasena_handoffs.moc"
