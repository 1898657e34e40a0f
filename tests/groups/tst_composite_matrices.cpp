// The matrices list of the composite combiner: the copy buttons, picking a line,
// "Trabalhar" and "Sorteio Matriz", and the build from a matrix line.
#include "CompositeTestSupport.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

namespace {

// Reads the states in ascending order of number, so a comparison does not depend on the order in
// which the numbers were marked.
QList<int> pooled(CompositeCombiner *w)
{
    QList<int> out;
    for (int n = 1; n <= 25; ++n)
        if (w->pad().state(n) == nsPool)
            out << n;
    return out;
}

// Callers use the result at once without testing it, so the name has to be that of an existing
// check box.
Controls::CheckBox *check(CompositeCombiner *w, const char *name)
{
    return w->names().control<Controls::CheckBox>(QLatin1String(name));
}

QString text(CompositeCombiner *w, const char *label)
{
    return w->names().control<QLabel>(QLatin1String(label))->text();
}

// After "Sorteio Matriz" the window shows what the run left: the pad's colours, the Jogos
// page with box 2's list, no progress box.
void windowShowsTheRunsEnd(CompositeCombiner *w)
{
    // Compares the colour drawn on a button with the colour its state calls for, so a button left
    // unpainted after the run fails whatever its state is.
    for (int n = 1; n <= 25; ++n)
        QCOMPARE(w->padButtons()->numberColor(n), w->pad().colourOf(w->pad().state(n)));
    QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
    // isHidden() asks for the widget's own hide flag; isVisible() would also be false when a
    // parent or another tab page is not shown.
    QVERIFY(!w->boxView(2)->isHidden());
    QVERIFY(w->gboxProgress->isHidden());
}

} // namespace

// Tests of one window that share a single fixture. QtTest calls cleanup() after each test function
// and after each data row, so a test opens the window itself and must not count on one left open
// by an earlier test.
class CompositeMatricesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void copyButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("filled");
        // The values are 1 for ticked and 0 for unticked. An empty message means that the copy is
        // expected to succeed.
        QTest::addColumn<QList<int>>("ticks");   // CheckBox2, concatenar5, cb_matriz2 afterwards
        QTest::addColumn<QString>("message");
        const QString conference = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
        // Before each case: CheckBox2 ticked, concatenar5 unticked, cb_matriz2 ticked.
        QTest::newRow("box 1 empty") << "SpeedButton27" << 1 << false << QList<int>{0, 0, 1}
                                     << QString::fromUtf8(
                                            "Você tem que gerar algum ou alguns jogos para abrir o trabalhar com matrizes");
        // Against the row before: CheckBox2 goes off with or without lines in box 1, but
        // cb_matriz2 goes off only when there was something to copy.
        QTest::newRow("box 1") << "SpeedButton27" << 1 << true << QList<int>{0, 0, 0} << QString();
        // The box 2 button leaves CheckBox2 and cb_matriz2 alone and ticks concatenar5, even when
        // the box is empty and the message appears.
        QTest::newRow("box 2 empty") << "SpeedButton30" << 2 << false << QList<int>{1, 1, 1} << conference;
        QTest::newRow("box 2") << "SpeedButton30" << 2 << true << QList<int>{1, 1, 1} << QString();
        QTest::newRow("box 4 empty") << "SpeedButton73" << 4 << false << QList<int>{1, 0, 1} << conference;
        QTest::newRow("box 8") << "SpeedButton94" << 8 << true << QList<int>{1, 0, 0} << QString();
    }
    void copyButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(bool, filled);
        QFETCH(QList<int>, ticks);
        QFETCH(QString, message);
        auto *w = open();
        check(w, "CheckBox2")->setChecked(true);
        check(w, "cb_matriz2")->setChecked(true);
        // The old line tells the outcomes apart: a successful copy replaces it, a refused one
        // leaves it.
        fill(w->matrices(), {"old"});
        if (filled)
            fill(w->box(box), {"01 02 03", "04 05 06"});
        // One group with one cell gives the click on 7 a place to go, so the mark count later
        // reads 1 if the pad was left alone and 0 if it was freed.
        sizes(w, 0, 1, 1, 1);
        click(w, {7});
        // Starts from the other page, so that the switch to TabConfigs is seen; it is expected
        // after a refused copy too.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(button);

        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(check(w, "CheckBox2")->isChecked(), ticks[0] == 1);
        QCOMPARE(check(w, "concatenar5")->isChecked(), ticks[1] == 1);
        QCOMPARE(check(w, "cb_matriz2")->isChecked(), ticks[2] == 1);
        QWidget *list = w->names().widget(QStringLiteral("Listbox_matrizes"));
        if (message.isEmpty()) {
            QVERIFY(f->dialogs->shown().isEmpty());
            QCOMPARE(lines(w->matrices()), (QStringList{"01 02 03", "04 05 06"}));
            QVERIFY(!list->isHidden());
            QVERIFY(!w->names().widget(QStringLiteral("itemselecionado2"))->isHidden());
            QCOMPARE(w->pad().MarkedNumberCount(), 0);   // pad freed
        } else {
            QCOMPARE(f->dialogs->texts(), QStringList{message});
            QCOMPARE(lines(w->matrices()), QStringList{"old"});
            QVERIFY(list->isHidden());
            QCOMPARE(w->pad().MarkedNumberCount(), 1);
        }
    }

    void pickingALine()
    {
        auto *w = open();
        fill(w->box(1), {"01 02 03", "04 ab 05 99 06 00"});
        w->names().press(QStringLiteral("SpeedButton27"));
        // Set beforehand, together with the mark on 20, so that the pick has something to reset:
        // it must clear the flag and free the number.
        w->SkipCountQuestion = true;
        click(w, {20});
        // The index counts from 0 and the label from 1, so index 1 reads as 2, and -1, no line
        // picked, reads as 0.
        w->matrices().setItemIndex(1);
        w->Listbox_matrizesClick();
        QCOMPARE(text(w, "itemselecionado2"), QString::fromUtf8("O Jogo Selecionado é o de número:  2"));
        QCOMPARE(text(w, "numeros"), QString::fromUtf8("O item selecionado é: 04 ab 05 99 06 00"));
        // Letters, "99" and "00" are ignored; the pad was freed first.
        QCOMPARE(pooled(w), (QList<int>{4, 5, 6}));
        // pooled() sees just the pool state; the total also rules out a number left fixed or in a
        // group, such as the 20.
        QCOMPARE(w->pad().MarkedNumberCount(), 3);
        QVERIFY(!w->SkipCountQuestion);
        QVERIFY(f->dialogs->shown().isEmpty());

        w->matrices().setItemIndex(-1);
        w->Listbox_matrizesClick();
        QCOMPARE(text(w, "itemselecionado2"), QString::fromUtf8("O Jogo Selecionado é o de número:  0"));
        QCOMPARE(text(w, "numeros"), QStringLiteral("Nenhum item selecionado."));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(lines(w->matrices()).size(), 2);   // a pick never changes the list

        // The hover tip only while "Ajuda" is ticked.
        QWidget *list = w->names().widget(QStringLiteral("Listbox_matrizes"));
        w->ajuda->setChecked(true);
        w->Listbox_matrizesMouseMove();
        QCOMPARE(list->toolTip(), QString::fromUtf8("Neste local ficarão os números enviados     \r\n"
                                                    " através do botão Montar jogos 1 que está na aba Configurações. "));
        // Unticking is not enough by itself here: the next mouse move has to empty the tip set by
        // the earlier one.
        w->ajuda->setChecked(false);
        w->Listbox_matrizesMouseMove();
        QVERIFY(list->toolTip().isEmpty());
    }

    void buildFromMatrix()
    {
        auto *w = open();
        sizes(w, 0, 2, 2, 2);
        // The clicks fill the groups row by row: 05 03, then 01 02. With games of 2 each group
        // gives one game, its numbers sorted but the groups in their own order, added after the
        // line already in the box.
        click(w, {5, 3, 1, 2});
        fill(w->box(2), {"kept"});
        QVERIFY(w->BuildGamesFromMatrix());   // no count question
        QCOMPARE(lines(w->box(2)), (QStringList{"kept", "03 05", "01 02"}));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);
        QVERIFY(!w->boxView(2)->isHidden());

        // cb_matriz2 ticked: box 3; the build's checks as in "Montar Jogos".
        check(w, "cb_matriz2")->setChecked(true);
        QVERIFY(w->BuildGamesFromMatrix());
        QCOMPARE(lines(w->box(3)), (QStringList{"03 05", "01 02"}));
        w->btnLimparClick();
        sizes(w, 0, 2, 2, 2);
        // The cells are empty now, so the build is refused with a message, yet the result is still
        // true: a true result does not mean that games were made. Box 3 keeps its two lines.
        QVERIFY(w->BuildGamesFromMatrix());
        QCOMPARE(f->dialogs->texts(), QStringList{"Faltando informar dezena(s) em um ou mais grupos."});
        QCOMPARE(lines(w->box(3)).size(), 2);
    }

    void sorteioMatrizWithRecordedMarks()
    {
        auto *w = open();
        fill(w->box(1), {"01 02 ab 03 99 04", "05 06 07 08"});
        w->names().press(QStringLiteral("SpeedButton27"));
        QWidget *draw = w->names().widget(QStringLiteral("btnSorteioMatriz"));
        QVERIFY(draw->isHidden());
        w->names().press(QStringLiteral("rbMatrizes"));
        QVERIFY(!draw->isHidden());
        click(w, {20, 21});   // recorded while "Trabalhar" is selected
        // QVERIFY leaves the test on failure, so the size check has to come before the indexing.
        // An entry is found at the index of its number and holds that number, or 0 when nothing is
        // recorded.
        QVERIFY(w->MatrixMarks.size() > 20);
        QCOMPARE(w->MatrixMarks[20], 20);
        QVERIFY(w->MatrixMarks.size() > 21);
        QCOMPARE(w->MatrixMarks[21], 21);

        // The first line gives 01 02 03 04 once "ab" and 99 are skipped; with 20 and 21 that is
        // six numbers for 2 + 2 x 2 places, so a game of 6 takes them all.
        sizes(w, 2, 2, 2, 6);
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        // Each line with the recorded numbers: 2 fixed and two groups of 2, one game of 6.
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02 03 04 20 21", "05 06 07 08 20 21"}));
        windowShowsTheRunsEnd(w);
        QVERIFY(w->isFixedFirstMode());
        QVERIFY(w->rbMatrizes->isChecked());
        // The run uses up the recorded marks, so 20 and 21 do not carry over to a later run.
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(w->MatrixMarks[size_t(n)], 0);
        QVERIFY(f->dialogs->shown().isEmpty());

        // An empty list: only the mode switch and "Trabalhar" again.
        w->matrices().clear();
        w->box(2).clear();
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(w->rbMatrizes->isChecked());
    }

    void pararEndsTheWholeRun()
    {
        auto *w = open();
        fill(w->box(1), {"01 02 03 04 05 06 07 08 09 10 11 12", "02 03 04 05 06 07 08 09 10 11 12 13",
                         "03 04 05 06 07 08 09 10 11 12 13 14"});
        w->names().press(QStringLiteral("SpeedButton27"));
        w->names().press(QStringLiteral("rbMatrizes"));
        // One group of 12 and games of 6 give C(12,6) = 924, so the three lines would make 2772
        // games if nothing stopped them.
        sizes(w, 0, 1, 12, 6);   // 924 games per line
        // Serves as the connection's context and carries the "done" flag; as a child of the window
        // it is deleted with it.
        auto *once = new QObject(w);
        QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, once, [w, once](int v) {
            // More than 924 games in box 2 means that the second line's games have begun to
            // arrive, which is the moment to stop. The flag is set before the click, so a further
            // progress signal cannot press the button again.
            if (v > 0 && w->box(2).count() > 924 && !once->property("done").toBool()) {
                once->setProperty("done", true);
                w->btnCancelarMontagem->Click();
            }
        });
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        // The first line's games stay; the stopped line's are dropped and the third never runs.
        QCOMPARE(w->box(2).count(), 924);
        windowShowsTheRunsEnd(w);
        // 01 occurs just in the first line, so this game proves whose games were kept.
        QVERIFY(lines(w->box(2)).contains(QStringLiteral("01 02 03 04 05 06")));
        QVERIFY(w->rbMatrizes->isChecked());
        QVERIFY(!w->isBuilding());
    }
};

// QTEST_MAIN supplies main() and runs the private slots. The .moc include after it brings in the
// meta-object code, which a Q_OBJECT class declared in a .cpp file needs to link.
QTEST_MAIN(CompositeMatricesTest)
#include "tst_composite_matrices.moc"
