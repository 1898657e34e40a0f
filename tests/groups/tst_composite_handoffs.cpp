// What the composite combiner hands on: Conferência sends, the mirror tool, mespelho.txt,
// the box moves, "Limpar todos" and the occurrence window.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"
#include "LineFiles.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Tfrm_espelho_lotomania.h"

#include <QFile>
#include <QTest>

using namespace CompositeSteps;

// The tests drive the window through its named buttons and look at what arrives elsewhere: the
// recorded sends, the mirror window, files on disk, the statistics window or another box. Dialog
// answers are queued before the press that opens the dialog.
class CompositeHandoffsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAllAndSends();
        // The mirror file lies outside the windows and would otherwise carry its lines into the
        // next test.
        QFile::remove(LineFiles::mirrorFilePath());
    }

    void sendsEachBox()
    {
        auto *w = open();
        // Position i belongs to box i + 1. The names follow no common pattern, so the list is what
        // ties a button to its box.
        const QStringList buttons{"btnConferencia", "btnConferencia2", "btnConferencia3", "btnConferencia4",
                                  "btnConferencia5", "SpeedButton18",   "SpeedButton22",   "SpeedButton26",
                                  "btnConferencia9"};
        // Captions don't identify a box: the buttons of boxes 3 and 4 read the same. That is why
        // the loop finds the buttons by name and checks the caption separately.
        const QStringList captions{"Conferência1", "Conferência2", "Conferência4", "Conferência4", "Conferência5",
                                   "Conferência6", "Conferência7", "Conferência8", "conferencia 9"};
        for (int b = 1; b <= 9; ++b)
            fill(w->box(b), {QStringLiteral("%1 02 03").arg(b, 2, 10, QLatin1Char('0'))});
        // Each box holds a line that starts with its own number, such as "05 02 03" in box 5, so a
        // button that sent a different box would show in the comparison below.
        for (int i = 0; i < 9; ++i) {
            auto *button = w->names().control<Controls::SpeedButton>(buttons[i]);
            QCOMPARE(button->text(), captions[i]);
            button->Click();
        }
        QCOMPARE(f->sender->sent.size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(f->sender->sent[i].gameCode, 2u);
            // A send carries the box's lines as Latin-1 bytes, with CR LF after the line.
            QCOMPARE(f->sender->sent[i].text, QStringLiteral("%1 02 03\r\n").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1());
        }
        // An empty box: the sender's own message, nothing sent.
        w->box(5).clear();
        w->names().press(QStringLiteral("btnConferencia5"));
        QCOMPARE(f->sender->sent.size(), 9);
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
    }

    void mirrorGetsBoxOne()
    {
        auto *w = open();
        w->names().press(QStringLiteral("spb_espelho"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        // The refused press must not create the mirror window, so the reference is still null
        // here.
        QVERIFY(!ToolWindowReference<Tfrm_espelho_lotomania>());
        fill(w->box(1), {"01 02 03", "04 05 06"});
        w->spb_espelhoClick();
        auto *m = ToolWindowReference<Tfrm_espelho_lotomania>();
        QVERIFY(m);
        QCOMPARE(lines(m->received()), (QStringList{"01 02 03", "04 05 06"}));
        QCOMPARE(m->gameIndex(), 0);
        // The frame position is looked up just when the window has a parent; without one the
        // comparison is (0, 0) with itself and passes.
        QCOMPARE(m->parent() ? ToolWindows::frameOf(m)->pos() : QPoint(), QPoint(0, 0));
    }

    void matrixForMirrorWritesTheBuild()
    {
        auto *w = open();
        // One fixed number, groups of two, three groups, five numbers per game. The clicks make 01
        // fixed and form the groups 02 03, 04 05 and 06 07.
        sizes(w, 1, 2, 3, 5);
        click(w, range(1, 7));
        f->answerCount();
        w->names().press(QStringLiteral("SpeedButton33"));
        QFile file(LineFiles::mirrorFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A game of five takes the fixed number and two of the three groups, which gives three
        // lines. The groups come first and the fixed number last.
        QCOMPARE(file.readAll(), QByteArray("02 03 04 05 01\r\n02 03 06 07 01\r\n04 05 06 07 01\r\n"));
        file.close();
        // Refused build: the file is written empty all the same; no box touched.
        w->spinDezenasPorJogo->setValue(4);
        // Four per game leaves three places beside the fixed number, and groups of two can't fill
        // three, so the build is refused.
        w->names().press(QStringLiteral("SpeedButton33"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QString::fromUtf8("Nr de dezenas não forma jogo."));
        // Reopened to read the file as it is after the second press; the first reading had to be
        // closed for this.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray());
        for (int b = 1; b <= 9; ++b)
            QCOMPARE(w->box(b).count(), 0);
    }

    // Every line of the target, the ones it held before included, deletes the first equal
    // source line; the source lines that stay keep their marks.
    void moveSelectedLines_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("target");
        QTest::addColumn<QStringList>("sourceAfter");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<QStringList>("targetAfter");
        // The marked a and c are appended to x. Then the target's x, a and c are looked up in the
        // source: x finds nothing, a and c are deleted, and b stays.
        QTest::newRow("plain") << QStringList{"a", "b", "c"} << QList<int>{0, 2} << QStringList{"x"}
                               << QStringList{"b"} << QList<int>{} << QStringList{"x", "a", "c"};
        // The target ends with two b's but the source has just one. The first b deletes it and the
        // second finds nothing left to delete.
        QTest::newRow("line already in the target")
            << QStringList{"a", "b"} << QList<int>{1} << QStringList{"b"} << QStringList{"a"} << QList<int>{}
            << QStringList{"b", "b"};
        // The a marked in row 2 is what gets copied, but the deletion takes the a in row 0. The
        // marked copy moves up to row 1 and keeps its mark.
        QTest::newRow("first copy goes, the marked copy stays marked")
            << QStringList{"a", "b", "a"} << QList<int>{2} << QStringList{} << QStringList{"b", "a"}
            << QList<int>{1} << QStringList{"a"};
        QTest::newRow("unselected line equal to a target line leaves too")
            << QStringList{"x", "b"} << QList<int>{1} << QStringList{"x"} << QStringList{}
            << QList<int>{} << QStringList{"x", "b"};
        // Two y's in the target delete the first two y's of the source, z finds no match, and the
        // last y stays behind a.
        QTest::newRow("nothing selected: the target's lines still leave the source")
            << QStringList{"y", "a", "y", "y"} << QList<int>{} << QStringList{"y", "z", "y"}
            << QStringList{"a", "y"} << QList<int>{} << QStringList{"y", "z", "y"};
        QTest::newRow("empty source") << QStringList{} << QList<int>{} << QStringList{"y"} << QStringList{}
                                      << QList<int>{} << QStringList{"y"};
        // The single b in the target removes one of three b's and the appended d removes itself,
        // which leaves c, b, b in their old order.
        QTest::newRow("source larger than the target")
            << QStringList{"b", "c", "b", "d", "b"} << QList<int>{3} << QStringList{"b"}
            << QStringList{"c", "b", "b"} << QList<int>{} << QStringList{"b", "d"};
    }
    void moveSelectedLines()
    {
        QFETCH(QStringList, source);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, target);
        QFETCH(QStringList, sourceAfter);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(QStringList, targetAfter);
        BetListModel s, t;
        // The source must allow several marks at once, as the first row of the table marks two
        // lines.
        s.setSelectionMode(BetListModel::SelectionMode::Multi);
        fill(s, source);
        fill(t, target);
        // The marks are row numbers of the filled list, so they can be set only after the fill.
        for (int r : selected)
            s.setSelected(r, true);
        Groups::MoveSelectedLines(s, t);
        QCOMPARE(lines(s), sourceAfter);
        QCOMPARE(s.selectedRows(), selectedAfter);
        QCOMPARE(lines(t), targetAfter);
    }

    void boxTwoToBoxOneSortedOnce()
    {
        auto *w = open();
        fill(w->box(1), {"09", "01"});
        fill(w->box(2), {"05", "03", "07"});
        w->box(2).setSelected(0, true);
        w->box(2).setSelected(1, true);
        w->names().press(QStringLiteral("SpeedButton66"));
        // Box 1 held 09 and 01 unsorted. The marked 05 and 03 join them and the whole box is then
        // put in order, old lines included.
        QCOMPARE(lines(w->box(1)), (QStringList{"01", "03", "05", "09"}));
        QCOMPARE(lines(w->box(2)), QStringList{"07"});
        QVERIFY(!w->box(1).isSorted());
        // The order is made once and sorting is not left switched on: "00" would come first in a
        // sorted box, but it lands at the end, at index 4.
        w->box(1).add(QStringLiteral("00"));
        QCOMPARE(w->box(1).text(4), QStringLiteral("00"));
    }

    void limparTodosKeepStates()
    {
        auto *w = open();
        for (int b = 1; b <= 9; ++b) {
            fill(w->box(b), {"01"});
            // Called for the label: it needs a text beforehand, or the check for an empty label
            // after clearing would show nothing.
            w->GameCountText(b);
            // keepBox() may return null, as not every box has to have a keep check box.
            if (w->keepBox(b))
                w->keepBox(b)->setChecked(true);
        }
        w->names().press(QStringLiteral("SpeedButton32"));
        for (int b = 1; b <= 9; ++b) {
            QCOMPARE(w->box(b).count(), 0);
            QCOMPARE(w->boxLabel(b)->text(), QString());
        }
        // Emptying the boxes resets the keep marks only in part: these five end unticked, while
        // concatenar10 below stays ticked.
        for (const char *name : {"concatenar1", "concatenar3", "concatenar4", "concatenar5", "concatenar6"})
            QVERIFY(!w->names().control<Controls::CheckBox>(QLatin1String(name))->isChecked());
        QVERIFY(w->names().control<Controls::CheckBox>(QStringLiteral("concatenar10"))->isChecked());
    }

    void clearAndSaveABox()
    {
        auto *w = open();
        // The blanks at the line ends are deliberate; saving must write them unchanged.
        fill(w->box(4), {"01 02 03 ", "04 05 06 "});
        w->GameCountText(4);
        const QString path = f->folder->path() + QStringLiteral("/caixa4.txt");
        // The answer has to wait in the queue before the press, because the dialog asks for the
        // path while the press is still being handled.
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("SpeedButton10"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("01 02 03 \r\n04 05 06 \r\n"));
        QCOMPARE(w->box(4).count(), 2);
        // Cancelled: nothing written.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btnSalvarJogos3"));
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("btnSalvarJogos3"))->text(),
                 QStringLiteral("Salvar em Arquivo"));
        // This button empties box 4 and its label without asking; no answer is queued for it.
        w->names().press(QStringLiteral("SpeedButton13"));
        QCOMPARE(w->box(4).count(), 0);
        QCOMPARE(w->boxLabel(4)->text(), QString());
    }

    void openedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("keepOrder");
        QTest::addColumn<QByteArray>("opened");
        // Items are compared as text and not by value, so "05" comes before "1" and "1" before
        // "13".
        QTest::newRow("sorted, repeats dropped") << QByteArray("13 05 05 1") << false << QByteArray("05 1 13 ");
        // With the order kept, the repeated 05 is kept too; dropping repeats goes with sorting.
        QTest::newRow("box 1 keeps order") << QByteArray("13 05 05 1") << true << QByteArray("13 05 05 1 ");
        // Blanks, tabs and control characters all separate items, and a run of them counts as one
        // separator. The result has one blank after each item, the last one included.
        QTest::newRow("runs and ends") << QByteArray("\t 02\x01\x01 01  ") << false << QByteArray("01 02 ");
        // Quotes hold "a b" together as one item while the line is split, but they are not written
        // back.
        QTest::newRow("quoted item") << QByteArray("\"a b\" 03") << true << QByteArray("a b 03 ");
        // Sorting and the search for repeats both ignore case: a counts as a repeat of A, and A
        // comes before b.
        QTest::newRow("case ignored") << QByteArray("b A a") << false << QByteArray("A b ");
        // A line of separators has no items and becomes empty, without the closing blank.
        QTest::newRow("blank line") << QByteArray("   ") << false << QByteArray();
    }
    void openedLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, keepOrder);
        QFETCH(QByteArray, opened);
        QCOMPARE(Groups::OpenedBoxLine(line, keepOrder), opened);
    }

    void openABox()
    {
        auto *w = open();
        const QString path = f->folder->path() + QStringLiteral("/jogos.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text mixes CR LF and LF line ends and has a blank line in the middle, which must
        // survive as an empty line and be counted as a game.
        file.write("13 05 05 1\r\n\r\n02 01\n");
        file.close();
        fill(w->box(4), {"old"});
        w->keepBox(4)->setChecked(true);   // a box that sorts what it opens is replaced, kept or not
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btn_abrirjogos4"));
        QCOMPARE(lines(w->box(4)), (QStringList{"05 1 13 ", "", "01 02 "}));
        // The first line "05 1 13 " has 8 characters. At three characters a number that gives 2,
        // although the line holds three items.
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("3 jogos com 2 números por jogo"));   // k from the first line's length
        // Box 1 appends while its keep box is ticked.
        fill(w->box(1), {"old"});
        w->keepBox(1)->setChecked(true);
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btn_abrirjogos"));
        // Box 1 takes the items in file order with the repeated 05, behind the line it already
        // had.
        QCOMPARE(lines(w->box(1)), (QStringList{"old", "13 05 05 1 ", "", "02 01 "}));
        // A file that cannot be read leaves the box as it was.
        f->dialogs->answerText(path + QStringLiteral(".none"));
        w->names().press(QStringLiteral("btn_abrirjogos4"));
        // Still the three lines of the first opening: a failed read must not clear the box
        // beforehand.
        QCOMPARE(w->box(4).count(), 3);
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
    }

    void markAndDeleteLines()
    {
        auto *w = open();
        fill(w->box(3), {"a", "b", "c", "d", "e"});
        w->box(3).setSelected(4, true);
        // A fixed seed makes the random marking repeatable. The checks below rest on counts, not
        // on which rows are picked.
        Random::setSeed(77);
        w->SpinEdit10->setValue(2);
        w->names().press(QStringLiteral("SpeedButton153"));
        // Two new marks and the one on row 4 make three, so the spin value counts additional lines
        // and not the total.
        QCOMPARE(w->box(3).selectedCount(), 3);   // the earlier one stays and does not count
        QVERIFY(w->box(3).isSelected(4));
        QCOMPARE(w->numeros->text(), QStringLiteral("3 linha(s) selecionada(s)"));
        w->SpinEdit10->setValue(10);               // stops when none is left
        // Ten are asked for but two rows are unmarked; the marking has to end at five instead of
        // searching on.
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(w->box(3).selectedCount(), 5);
        // "Excluir Marcados": No keeps all, Yes deletes the selected.
        w->box(3).clearSelection();
        w->box(3).setSelected(1, true);
        w->box(3).setSelected(3, true);
        // Queued before the press, since the question is asked while the press is being handled.
        f->dialogs->answer(Dialogs::No);
        w->names().press(QStringLiteral("SpeedButton154"));
        QCOMPARE(w->box(3).count(), 5);
        f->dialogs->answer(Dialogs::Yes);
        w->names().press(QStringLiteral("SpeedButton154"));
        // Rows 1 and 3 were marked, so b and d go and the rest keep their order.
        QCOMPARE(lines(w->box(3)), (QStringList{"a", "c", "e"}));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().text,
                 QString::fromUtf8("Os jogos selecionados serão apagados, deseja continuar?"));
        // A first line of one character is too short for a number, which gives 0 in the label.
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("3 jogos com 0 números por jogo"));
    }

    void internalMatrixFile()
    {
        auto *w = open();
        fill(w->box(2), {"01 02 ", "03 04 "});
        // Writes box 2 to the file in the program folder. SpeedButton147 reads that file into box
        // 3 and SpeedButton51 into box 1, so the presses depend on this one coming first.
        w->names().press(QStringLiteral("SpeedButton151"));
        QFile file(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("01 02 \r\n03 04 \r\n"));
        file.close();
        fill(w->box(3), {"old"});
        w->names().press(QStringLiteral("SpeedButton147"));
        // The earlier "old" is gone: reading the file replaces the box's lines.
        QCOMPARE(lines(w->box(3)), (QStringList{"01 02 ", "03 04 "}));
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("2 jogos com 2 números por jogo"));
        // Sets up the failing read and also clears up, because cleanup() removes just the mirror
        // file.
        QFile::remove(file.fileName());
        w->names().press(QStringLiteral("SpeedButton51"));   // no file: error, box 1 kept
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
    }

    void statisticsPoolOrGroups()
    {
        auto *w = open();
        // Pool mode, empty grids, no blue number: cleared and not shown.
        w->rdoSortearDezenas->setChecked(true);
        // A group is put in by hand so that the empty list after the press proves a clearing and
        // not just an untouched window.
        f->statistics->AddGroup({"01"});
        w->names().press(QStringLiteral("btnEstatistica"));
        QVERIFY(f->statistics->groups().empty());
        QVERIFY(!f->statistics->isVisible());
        // Groups: the fixed row and every group row.
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 1, 2, 2, 5);
        click(w, range(1, 5));
        w->names().press(QStringLiteral("btnEstatistica"));
        // One fixed row and two group rows make three groups.
        QCOMPARE(int(f->statistics->groups().size()), 3);
        QCOMPARE(f->statistics->GameName(), QStringLiteral("Lotofacil"));
    }
};

QTEST_MAIN(CompositeHandoffsTest)
#include "tst_composite_handoffs.moc"
