// The preset page "criar matrizes": the "N pedras" rows and their "1 Jogo", "Matrizes" and
// "Sua Escolha", the anchor.
#include "LotofacilPresetSupport.h"
#include "LotofacilPresets.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "TFGerarNumJogos.h"
#include "WithoutRootOverride.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotofacilPresetSteps;

namespace {
// Tests two ways of working with matrices on the preset page: reducing each matrix in the list to
// a number of kept 15-number games in box 2, and creating random matrices that are saved to the
// file named here and sent. Each test opens the window, presses the radio of a row, sets its spins
// and presses the row's button. A successful run moves the selection back to RadioButton1, so a
// radio must be pressed again before another run. The random seed is set before each test, and the
// file is removed after it.
QString matrizlot()
{
    return ProgramFolder::file(QStringLiteral("matrizlot.txt"));
}
} // namespace

class LfMatrixCreationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void init() { Random::setSeed(54); }
    void cleanup()
    {
        // Windows and recorded sends are cleared here and the file is deleted next, so that a
        // later test cannot pass on the output of an earlier one.
        f->closeAllAndSends();
        QFile::remove(matrizlot());
    }

    // The expected total is the sum over the usable matrices of the kept number, limited by how
    // many 15-number games the matrix contains.
    void keptGamesPerMatrix_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("matrices");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("expected");
        const QString m16 = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16";
        const QString m16b = "10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25";
        const QString m17 = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17";
        const QString m20 = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20";
        QTest::newRow("16 pedras, two matrices, 1 each") << "rbtv_16_1" << "SpeedButton271" << QStringList{m16, m16b} << 1 << 2;
        // A 16-number matrix contains only 16 games of 15, one for each number left out, so asking
        // for 40 gives 16.
        QTest::newRow("16 pedras, above C(16, 15)") << "rbtv_16_1" << "SpeedButton271" << QStringList{m16} << 40 << 16;
        QTest::newRow("17 pedras keeps the pages") << "rbtv_17_1" << "SpeedButton268" << QStringList{m17} << 5 << 5;
        QTest::newRow("a 20-number matrix under 18 pedras") << "rbtv_18_1" << "SpeedButton269" << QStringList{m20} << 7 << 7;
        // The short line yields nothing but does not stop the run: the two good matrices give 2
        // games each, 4 in all.
        QTest::newRow("a short line among good ones") << "rbtv_16_1" << "SpeedButton271"
                                                      << QStringList{m16, "01 02 03", m16b} << 2 << 4;
        QTest::newRow("an empty list") << "rbtv_16_1" << "SpeedButton271" << QStringList{} << 2 << 0;
    }
    void keptGamesPerMatrix()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(QStringList, matrices);
        QFETCH(int, kept);
        QFETCH(int, expected);
        auto *w = open();
        w->names().press(radio);
        // isHidden looks at the widget's own state, so the answer does not depend on whether the
        // page around it is on screen.
        QVERIFY(!spin(w, "SpinEdit6")->isHidden());
        QVERIFY(spin(w, "SpinEdit27")->isHidden());
        QVERIFY(w->spinFixas->isHidden());
        fill(w->matrices(), matrices);
        spin(w, "SpinEdit6")->setValue(kept);
        w->names().press(button);
        checkRestored(*f, w);
        QCOMPARE(w->box(2).count(), expected);
        for (const QString &l : lines(w->box(2)))
            QCOMPARE(numbersOf(l).size(), 15);
        QVERIFY(w->box(1).isEmpty());
        // Box 1 ends empty either way, but a run that had matrices leaves it in sorted mode. An
        // empty list leaves the mode alone.
        QCOMPARE(w->box(1).isSorted(), !matrices.isEmpty());
        QVERIFY(checked(w, "RadioButton1"));
        QVERIFY(!checked(w, radio.toLatin1().constData()));
        if (radio == QLatin1String("rbtv_16_1"))
            QVERIFY(!w->keepBox(2)->isChecked());   // "16 pedras" unticks concatenar4
        else
            QVERIFY(w->keepBox(2)->isChecked());
        if (matrices.size() == 3)
            QCOMPARE(f->dialogs->texts().size(), 2);   // the short line's two refusals, once each
        // A batch keeps text order.
        if (expected > 1 && matrices.size() == 1) {
            // Order is checked for a single matrix only: each matrix is a batch of its own, and
            // two batches in a row need not be sorted as a whole. Numbers have two digits, so text
            // order is also numeric order.
            QStringList sorted = lines(w->box(2));
            sorted.sort();
            QCOMPARE(lines(w->box(2)), sorted);
        }
    }

    // A build into a box in sorted mode (box 1 after "jogos cx1 x cx2") puts every line in its place.
    void buildIntoSortedBox()
    {
        auto *w = open();
        // The starting lines are out of order on purpose, and the box is marked to be kept, so
        // they must survive the build and be sorted together with the new ones.
        fill(w->box(1), {"24 25", "01 02"});
        w->box(1).setSorted(true);
        w->keepBox(1)->setChecked(true);
        sizes(w, 0, 1, 3, 2);
        click(w, {3, 9, 4});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QStringList got = lines(w->box(1));
        // Two lines from before plus the three pairs that 3, 9 and 4 can form.
        QCOMPARE(got.size(), 5);
        QStringList sorted = got;
        sorted.sort();
        QCOMPARE(got, sorted);
        QVERIFY(got.contains(QStringLiteral("03 09")) || got.contains(QStringLiteral("09 03")));
    }

    void boundsAndGuard()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbtv_21_1"));
        QCOMPARE(spin(w, "SpinEdit6")->minValue(), 1);
        QCOMPARE(spin(w, "SpinEdit6")->maxValue(), 54000);
        QCOMPARE(spin(w, "SpinEdit6")->value(), 1);   // untouched
        w->names().press(QStringLiteral("rbtv_23_1"));
        QCOMPARE(spin(w, "SpinEdit6")->maxValue(), 15504);
        // "1 Jogo" of another row, its radio unchecked: nothing.
        fill(w->matrices(), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16"});
        // This button belongs to the 16-number row while the 23-number radio is checked. The
        // matrix in the list is valid, so only the radio can be what stops the run.
        w->names().press(QStringLiteral("SpeedButton271"));
        QVERIFY(w->box(2).isEmpty());
        // The anchor by hand: the pad freed, the controls shown.
        w->names().press(QStringLiteral("RadioButton1"));
        QVERIFY(!w->spinFixas->isHidden());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        // Size check: 1,000 matrices × 15504 kept games.
        for (int i = 0; i < 999; ++i)
            w->matrices().add(QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23"));
        // RadioButton1 took the selection above, so the row has to be chosen again. The list now
        // holds the one matrix from before and the 999 added ones.
        w->names().press(QStringLiteral("rbtv_23_1"));
        spin(w, "SpinEdit6")->setValue(15504);
        w->names().press(QStringLiteral("SpeedButton274"));
        // One box in the whole test, which also shows that the ignored button above stayed silent.
        // The request would come to 1,000 * 15,504 = 15,504,000 games.
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(w->box(2).isEmpty());
    }

    void yourChoice()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_matriz_1"));
        QCOMPARE(spin(w, "SpinEdit4")->value(), 1);
        spin(w, "SpinEdit4")->setValue(18);
        spin(w, "SpinEdit5")->setValue(3);
        w->names().press(QStringLiteral("SpeedButton65"));
        checkRestored(*f, w);
        QFile file(matrizlot());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file ends with a line break, and skipping empty parts drops the piece after it;
        // otherwise three matrices would count as four.
        const QStringList saved = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(saved.size(), 3);
        QCOMPARE(lines(w->matrices()), saved);
        for (const QString &l : saved)
            QCOMPARE(numbersOf(l).size(), 18);
        QCOMPARE(f->sender->sent.size(), 1);
        // The matrices go to the matrix list and the file, and no box may keep a copy after a
        // successful run.
        for (int b = 1; b <= 9; ++b)
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(checked(w, "RadioButton1") && !checked(w, "rbt_matriz_1"));
    }

    void yourChoiceRefusals()
    {
        auto *w = open();
        QFile out(matrizlot());
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Known content from before, so that a refused run which still touched the file would be
        // noticed below.
        out.write("01 02\r\n");
        out.close();
        w->names().press(QStringLiteral("rbt_matriz_1"));
        spin(w, "SpinEdit5")->setValue(0);
        w->names().press(QStringLiteral("SpeedButton65"));
        // The count is made valid before the size is set to 26, so each press fails for one reason
        // and gives one message.
        spin(w, "SpinEdit5")->setValue(2);
        spin(w, "SpinEdit4")->setText(QStringLiteral("26"));
        w->names().press(QStringLiteral("SpeedButton65"));
        QCOMPARE(f->dialogs->texts(), (QStringList{QString::fromUtf8("Coloque quantas matrizes quer criar (1 ou mais)."),
                                                   QString::fromUtf8("Coloque de 1 a 25 dezenas por matriz.")}));
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(out.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), QByteArray("01 02\r\n"));
        out.close();
        // An unwritable file: one error box, restored, nothing sent, box 1 keeps the matrices.
        WithoutRootOverride asUser;
        if (!asUser.holds())
            return;   // permissions do not bind root
        f->dialogs->clear();
        spin(w, "SpinEdit4")->setValue(16);
        // Both the folder and the file lose write permission, so the save fails whether it writes
        // in place or puts a new file in the folder.
        QFile::setPermissions(ProgramFolder::path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(matrizlot(), QFile::ReadOwner);
        w->names().press(QStringLiteral("SpeedButton65"));
        // Permissions come back before any check, because a failing check leaves the function at
        // once and cleanup could then not delete the file.
        QFile::setPermissions(ProgramFolder::path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(matrizlot(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->sender->sent.isEmpty());
        // The count spin is still at 2 from above, so two matrices were created before the save
        // failed.
        QCOMPARE(w->box(1).count(), 2);
        // After a failure the radio stays where it was, unlike a successful run, which moves to
        // RadioButton1, so the user can press the button again.
        QVERIFY(checked(w, "rbt_matriz_1"));
        checkRestored(*f, w);
    }
};

QTEST_MAIN(LfMatrixCreationTest)
#include "tst_lf_matrix_creation.moc"
