// The box and file shortcuts beside the preset pages.
#include "CompositeTestSupport.h"
#include "LotofacilPresets.h"
#include "ProgramFolder.h"
#include "WithoutRootOverride.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace CompositeSteps;

// One GroupsFixture serves all the slots, and each slot opens its own form. Games move between the
// boxes, the matrix list and matrizlot.txt through buttons pressed by name, and the checks then
// read the boxes, pad, labels, dialog texts and the file's raw bytes.
class LfPresetShortcutsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    QString matrizlot() const { return ProgramFolder::file(QStringLiteral("matrizlot.txt")); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAll();
        // fileErrorsLeaveTargets() begins with the file missing, so one left behind by another
        // slot would break it. Where none was written, the remove just returns false.
        QFile::remove(matrizlot());
    }

    void playToBoxOne()
    {
        auto *w = open();
        w->names().press(QStringLiteral("SpeedButton222"));
        QVERIFY(w->box(1).isEmpty());
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("Nenhum jogo"));
        fill(w->box(1), {"09 09"});
        fill(w->box(9), {"03 04", "01 02", "03 04"});
        w->names().press(QStringLiteral("SpeedButton222"));
        // The 09 09 line is gone, so the press replaces box 1 instead of adding to it. The moved
        // lines come sorted, with the repeated 03 04 still there twice.
        QCOMPARE(lines(w->box(1)), (QStringList{"01 02", "03 04", "03 04"}));
        QVERIFY(w->box(9).isEmpty());
        fill(w->box(9), {"05 06", "02 03"});
        QCOMPARE(lines(w->box(9)), (QStringList{"02 03", "05 06"}));   // box 9 stays sorted
        fill(w->box(1), {"00 01"});
        // Index 3 is the fourth line, behind the three moved ones; a sorted box would put 00 01 at
        // index 0.
        QCOMPARE(w->box(1).text(3), QStringLiteral("00 01"));           // box 1 appends
    }

    void internalFile()
    {
        auto *w = open();
        // Saved from box 4, read back into the matrix list and into box 4.
        fill(w->box(4), {"01 02 03", "04 05"});
        w->names().press(QStringLiteral("SpeedButton354"));
        QFile file(matrizlot());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Opened without the Text flag, so the bytes are compared as stored: CR LF after each
        // line, the last one included.
        QCOMPARE(file.readAll(), QByteArray("01 02 03\r\n04 05\r\n"));
        file.close();
        // This line has to vanish on the next press, which shows that reading the file replaces
        // the list.
        w->matrices().add(QStringLiteral("99"));
        w->names().press(QStringLiteral("SpeedButton29"));
        QCOMPARE(lines(w->matrices()), (QStringList{"01 02 03", "04 05"}));
        QCOMPARE(w->matrices().itemIndex(), -1);
        w->box(4).clear();
        w->names().press(QStringLiteral("SpeedButton221"));
        QCOMPARE(w->box(4).count(), 2);
        QCOMPARE(w->boxLabel(4)->text(), QStringLiteral("2 jogos com 3 números por jogo"));
        // "Marcar Todas": every number outside the first internal game.
        w->names().press(QStringLiteral("SpeedButton39"));
        // Lotofácil has 25 numbers and the first game holds 01 02 03, so 25 - 3 = 22. Number 4 is
        // marked although the second game uses it.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("22 dezenas marcadas"));
        QCOMPARE(w->pad().state(1), nsFree);
        QCOMPARE(w->pad().state(4), nsPool);
        w->names().press(QStringLiteral("SpeedButton39"));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("22 dezenas marcadas"));
        // Empty box 4: an empty file, which empties the list.
        w->box(4).clear();
        w->names().press(QStringLiteral("SpeedButton354"));
        w->names().press(QStringLiteral("SpeedButton29"));
        QCOMPARE(w->matrices().count(), 0);
        // An empty list: the list's error, the pad as it was.
        w->names().press(QStringLiteral("SpeedButton39"));
        QCOMPARE(f->dialogs->texts(), QStringList{"List index out of bounds (0)"});
        QCOMPARE(w->pad().state(4), nsPool);
    }

    void fileErrorsLeaveTargets()
    {
        auto *w = open();
        fill(w->box(4), {"01"});
        w->matrices().add(QStringLiteral("07 08"));
        w->names().press(QStringLiteral("SpeedButton29"));   // missing
        w->names().press(QStringLiteral("SpeedButton221"));
        QCOMPARE(f->dialogs->texts().size(), 2);
        QVERIFY(f->dialogs->texts().at(0).contains(QStringLiteral("matrizlot.txt")));
        // Both targets keep their lines, so neither may be emptied before the file has been
        // opened.
        QCOMPARE(lines(w->matrices()), QStringList{"07 08"});
        QCOMPARE(lines(w->box(4)), QStringList{"01"});
        // CR-only ends, a BOM-less file with letters: read as lines.
        QFile out(matrizlot());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("01 02\r03 04\rab\r");
        out.close();
        w->names().press(QStringLiteral("SpeedButton29"));
        QCOMPARE(lines(w->matrices()), (QStringList{"01 02", "03 04", "ab"}));
        // A folder that cannot be written: an error box, the old file intact.
        f->dialogs->clear();
        WithoutRootOverride asUser;
        if (!asUser.holds())
            return;   // permissions do not bind root
        // Both write bits have to go. In a read-only folder an existing file can still be
        // rewritten in place, and a read-only file can still be replaced by renaming another over
        // it.
        QFile::setPermissions(ProgramFolder::path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(matrizlot(), QFile::ReadOwner);
        w->names().press(QStringLiteral("SpeedButton354"));
        // Permissions come back before the first check, because a failing QCOMPARE leaves the slot
        // at once and cleanup() could then not delete the file.
        QFile::setPermissions(ProgramFolder::path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(matrizlot(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(f->dialogs->texts().size(), 1);
        QFile back(matrizlot());
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("01 02\r03 04\rab\r"));
    }

    void viewMatrixAndBoxSeven()
    {
        auto *w = open();
        fill(w->box(1), {"05 01", "01 03"});
        w->names().press(QStringLiteral("SpeedButton216"));
        QCOMPARE(w->poolTitleLabel(1)->text(), QStringLiteral("Todas as Pedras Usadas na Matriz Abaixo (3)"));
        fill(w->box(7), {"01 02"});
        w->keepBox(7)->setChecked(true);
        w->presets->ClearBox7UnlessKept();
        QCOMPARE(w->box(7).count(), 1);
        w->keepBox(7)->setChecked(false);
        w->presets->ClearBox7UnlessKept();
        QVERIFY(w->box(7).isEmpty());
    }

    void boxFourCoverPassesDuringItsBuild()
    {
        auto *w = open();
        QFile out(matrizlot());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("11 12\r\n");
        out.close();
        auto *under = w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton221"));
        QVERIFY(under->text().isEmpty());
        sizes(w, 0, 1, 20, 10);
        click(w, range(1, 20));
        bool pressed = false;
        // The hook must be in place before btnMontarJogos4 starts the build. It captures by
        // reference, so its locals have to outlive that press, and the flag tells a hook that
        // never ran from a click without effect.
        duringBuild(w, [&] {
            QTest::mouseClick(under, Qt::LeftButton);
            pressed = true;
        });
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QVERIFY(pressed);
        QVERIFY(w->box(4).count() >= 1);
        // The file's line stands first in box 4, so the click was acted on during the build. Only
        // a minimum count is asked, which leaves the number of built games open.
        QCOMPARE(w->box(4).text(0), QStringLiteral("11 12"));
    }
};

QTEST_MAIN(LfPresetShortcutsTest)
#include "tst_lf_preset_shortcuts.moc"
