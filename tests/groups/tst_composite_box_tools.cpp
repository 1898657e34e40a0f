// The box tools of the composite combiner beyond filling a box: the pool labels, the
// mirror, the repeat remover, the pool file, the completer hand-offs, the random line
// marks, the relief box of the Jogos page and help mode.
#include "BoxPool.h"
#include "BuildEngine.h"
#include "CompactLines.h"
#include "CompleterWindow.h"
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The enter event is sent straight to the widget and handled before sendEvent returns, so the
// tests don't depend on where the real pointer is.
void enter(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(w, &e);
}

// This pairs with enter(): a leave between two enters makes the second one a new entry, which the
// help mode test needs.
void leave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Tests for the tools that act on the list boxes. The pool, mirror and random mark rules are
// checked directly on CompactLines or BetListModel. The rest go through a window from open() and
// press its buttons by control name. One fixture lives for the whole run, and its dialogs object
// both supplies typed answers and records the messages shown, so an answer has to be given before
// the press that asks for it.
class CompositeBoxToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each test function and after each data row. The windows are closed
    // first, then the pool file goes, because a leftover would be read by the next test that
    // presses SpeedButton146.
    void cleanup()
    {
        f->closeAll();
        QFile::remove(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    }

    void poolPieces_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("pool");
        QTest::newRow("distinct, text order") << QStringList{"03 01 02", "02 05"} << "01 02 03 05";
        // The order is by characters, not by value: "10" and "13" both start with "1", so they
        // come before "2", giving 1 10 13 2.
        QTest::newRow("one-digit pieces in text order") << QStringList{"2 13 1", "10"} << "1 10 13 2";
        QTest::newRow("lines end in a blank") << QStringList{"01 02 ", " 02  03 "} << "01 02 03";
        // "A" is met before "a", so the later one is dropped as a repeat and the spelling "A"
        // stays. Sorting without regard to case then puts it before "b".
        QTest::newRow("case ignored, first kept") << QStringList{"b A", "a"} << "A b";
        QTest::newRow("empty box") << QStringList{} << "";
        QTest::newRow("empty lines") << QStringList{"", "  "} << "";
    }
    void poolPieces()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, pool);
        CompactLines box;
        for (const QString &l : lines)
            box.append(QStringView(l));
        // Joining with one blank turns the pool into a single text, so a wrong order, a repeat or
        // a stray empty piece between two numbers shows up in one comparison.
        QCOMPARE(QString::fromLatin1(Groups::BoxNumberPool(box).join(' ')), pool);
    }

    // A mirror is the pool without the numbers of the line, in pool order. In the worked case the
    // pool 01 to 05 loses 02 and 04, which leaves 01 03 05.
    void mirrorLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("pool");
        QTest::addColumn<QByteArray>("mirror");
        QTest::newRow("the worked case") << QByteArray("02 04") << QByteArray("01 02 03 04 05") << QByteArray("01 03 05");
        QTest::newRow("trailing blank") << QByteArray("02 04 ") << QByteArray("01 02 03 04 05") << QByteArray("01 03 05");
        QTest::newRow("every number used") << QByteArray("01 02") << QByteArray("01 02") << QByteArray();
        QTest::newRow("empty pool") << QByteArray("01 02") << QByteArray() << QByteArray();
        // Whole tokens: "1" is not inside "13", and odd spacing does not shift the pool.
        QTest::newRow("one-digit numbers") << QByteArray("13") << QByteArray("1 13 2") << QByteArray("1 2");
        // Splitting "01  02 03 04" at each blank gives an empty piece between the two blanks. The
        // expected "01 03" shows that this piece leaves no trace, and that a tab separates numbers
        // in the line as a blank does.
        QTest::newRow("other spacing") << QByteArray("02\t 04") << QByteArray("01  02 03 04") << QByteArray("01 03");
    }
    void mirrorLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, pool);
        QFETCH(QByteArray, mirror);
        CompactLines box;
        // The same line goes in twice, so the test also shows that the second mirror doesn't
        // depend on what the first one took out of the pool.
        box.append(QByteArrayView(line));
        box.append(QByteArrayView(line));
        // Splitting an empty byte array gives a list with one empty piece, not an empty list. The
        // "empty pool" row therefore checks that such a piece adds nothing to the mirror.
        const CompactLines mirrored = Groups::MirrorLines(box, pool.split(' '));
        QCOMPARE(mirrored.count(), 2);
        QCOMPARE(mirrored.line(0).toByteArray(), mirror);
        QCOMPARE(mirrored.line(1).toByteArray(), mirror);
    }

    // The steps build on each other: box 1 keeps its mirrored lines for the later check of box 9,
    // so changing an early fill changes the numbers expected further down.
    void viewAndMirrorBoxes()
    {
        auto *w = open();
        QCOMPARE(w->poolTitleLabel(1)->text(), QStringLiteral("Quantas Dezenas Usadas na Matriz Abaixo"));
        QCOMPARE(w->poolTitleLabel(2)->text(), QStringLiteral("Quantas Dezenas"));
        fill(w->box(2), {"01 02 03", "03 04 05"});
        w->boxLabel(2)->setText(QStringLiteral("old count"));
        w->names().press(QStringLiteral("SpeedButton148"));   // "Ver Matriz": labels only
        QCOMPARE(w->poolTitleLabel(2)->text(), QStringLiteral("Todas as Pedras Usadas na Matriz Abaixo (5)"));
        QCOMPARE(w->poolTextLabel(2)->text(), QStringLiteral("01 02 03 04 05"));
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02 03", "03 04 05"}));
        w->names().press(QStringLiteral("spbespelhar2"));
        // The pool is box 2's own five numbers. "01 02 03" leaves 04 05 and "03 04 05" leaves 01
        // 02.
        QCOMPARE(lines(w->box(2)), (QStringList{"04 05", "01 02"}));
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("old count"));   // not refreshed

        // Lines opened from a file end in a blank: the same mirrors.
        fill(w->box(1), {"01 02 03 ", "03 04 05 "});
        w->names().press(QStringLiteral("spbespelhar1"));
        QCOMPARE(lines(w->box(1)), (QStringList{"04 05", "01 02"}));

        // Box 9 mirrors against box 1's pool and rewrites box 1's labels.
        fill(w->box(9), {"01 04", "05"});
        w->names().press(QStringLiteral("spbespelhar4"));
        // Box 1 now holds "04 05" and "01 02", so its pool is 01 02 04 05. The number 03 was in
        // both of its lines and fell out when they were mirrored. Against that pool "01 04" gives
        // 02 05, and "05" gives 01 02 04.
        QCOMPARE(lines(w->box(9)), (QStringList{"02 05", "01 02 04"}));
        w->box(1).clear();
        w->names().press(QStringLiteral("spbespelhar4"));
        // With box 1 empty there is no pool, so each line of box 9 becomes empty, but the two
        // lines themselves stay. The number of lines survives a mirror whatever the pool is.
        QCOMPARE(lines(w->box(9)), (QStringList{"", ""}));
        QCOMPARE(w->poolTitleLabel(1)->text(), QStringLiteral("Todas as Pedras Usadas na Matriz Abaixo (0)"));
        QCOMPARE(w->poolTextLabel(1)->text(), QString());

        w->names().press(QStringLiteral("SpeedButton149"));   // an empty box 3
        QCOMPARE(w->poolTitleLabel(3)->text(), QStringLiteral("Todas as Pedras Usadas na Matriz Abaixo (0)"));
    }

    // Repeats are looked for inside one line, so "13 05 05 1 " loses one 05 and "01 01 01" shrinks
    // to 01. The blank at the end goes too, while an empty line keeps its place in the box.
    void repeatsOfBoxOne()
    {
        auto *w = open();
        fill(w->box(1), {"13 05 05 1 ", "01 01 01", ""});
        w->boxLabel(1)->setText(QStringLiteral("old count"));
        w->names().press(QStringLiteral("SpeedButton157"));
        // Whole items: "1" after "13" is no repeat.
        QCOMPARE(lines(w->box(1)), (QStringList{"13 05 1", "01", ""}));
        // As with the mirror, the tool rewrites the lines and leaves the count label alone,
        // because the number of lines is the same as before.
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("old count"));
    }

    void poolTextToTheInternalFile()
    {
        auto *w = open();
        const QString path = ProgramFolder::file(QStringLiteral("matrizlot.txt"));
        fill(w->box(1), {"03 01", "02"});
        // Before any "Ver Matriz" the pool text is empty, and so is the file.
        w->names().press(QStringLiteral("SpeedButton86"));
        QCOMPARE(fileBytes(path), QByteArray());
        // This press fills box 1's pool text from its lines. SpeedButton86 writes that text and
        // not the box itself, so without this step the file would stay empty.
        w->names().press(QStringLiteral("SpeedButton145"));
        w->names().press(QStringLiteral("SpeedButton86"));
        QCOMPARE(fileBytes(path), QByteArray("01 02 03"));   // no line break
        // Mixed line ends read back as they stand, trailing blanks kept.
        QFile mixed(path);
        QVERIFY(mixed.open(QIODevice::WriteOnly));
        // The bytes hold three lines: "\r\n" counts as one break, the lone "\r" as another, and
        // the last "\n" ends the third line without starting a fourth.
        mixed.write("01 02 \r\n03\r04 \n");
        mixed.close();
        w->names().press(QStringLiteral("SpeedButton146"));
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02 ", "03", "04 "}));
        // A file that cannot be written: the error box.
        QFile::remove(path);
        // A folder with the file's own name takes its place, so opening it for writing has to
        // fail.
        QVERIFY(QDir().mkpath(path));
        w->names().press(QStringLiteral("SpeedButton86"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        // The folder has to go here, because QFile::remove in cleanup() doesn't delete folders and
        // the next test would find one where it expects a file.
        QVERIFY(QDir(path).removeRecursively());
    }

    // matrizlot.txt and "Abrir jogos" hold the list limit while they read: one line past
    // it is refused with the limit's message and nothing is loaded.
    void filesPastTheListLimitAreRefused()
    {
        auto *w = open();
        // The one line "07 08" in each box is the marker: if it is still there alone after the
        // press, the refused file neither replaced the box nor added to it.
        fill(w->box(2), {"07 08"});
        fill(w->box(5), {"07 08"});
        QByteArray text;
        text.reserve(3 * (Groups::ListLimit::MaxLines + 1));
        // The loop runs up to and including MaxLines, which makes MaxLines + 1 lines of three
        // bytes each, the smallest file over the limit and the size reserved above.
        for (qint64 i = 0; i <= Groups::ListLimit::MaxLines; ++i)
            text += "01\n";
        const QString internal = ProgramFolder::file(QStringLiteral("matrizlot.txt"));
        const QString opened = f->folder->path() + QStringLiteral("/muitos.txt");
        for (const QString &path : {internal, opened}) {
            QFile file(path);
            // The file is closed when it goes out of scope at the end of each round, so the
            // buffered bytes are on disk before a button reads them.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        }
        text.clear();
        const QString refused = Groups::ListLimit::tooLargeText(Groups::ListLimit::MaxLines + 1);

        w->names().press(QStringLiteral("SpeedButton146"));
        QCOMPARE(lines(w->box(2)), QStringList{"07 08"});
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), refused);
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().caption, QString::fromUtf8("A T E N Ç Ã O"));

        // The path is given before the press because the file question is asked and answered while
        // the press is still running.
        f->dialogs->answerText(opened);
        w->names().press(QStringLiteral("btn_abrirjogos5"));
        QCOMPARE(lines(w->box(5)), QStringList{"07 08"});
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), refused);
    }

    void completerHandOffs()
    {
        // The test follows one completer window through its life: not opened for an empty box,
        // opened from box 1, used again from box 9, and gone once the combiner closes.
        auto *w = open();
        // An empty box: the message, no completer.
        w->names().press(QStringLiteral("SpeedButton8"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_lotofacil>());

        auto *seven = w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton7"));
        QCOMPARE(seven->text(), QStringLiteral("Excluir Dezenas"));
        QCOMPARE(seven->toolTip(), QStringLiteral("completar jogos"));
        fill(w->box(1), {"01 02 03 ", "01 02 03 "});
        seven->Click();
        // A QPointer turns null when its window is deleted, which is what the last check looks at.
        // A plain pointer would be left dangling there.
        QPointer<Tfrm_combinacao_lotofacil> c = ToolWindowReference<Tfrm_combinacao_lotofacil>();
        QVERIFY(c);
        QCOMPARE(lines(c->lines()), (QStringList{"01 02 03 ", "01 02 03 "}));   // unchanged, repeats too
        QCOMPARE(ToolWindows::frameOf(c)->pos(), QPoint(0, 0));
        // Box 9 goes to the same completer, its list replaced.
        fill(w->box(9), {"04 05"});
        // The frame is moved away first, so that finding it at (0, 0) after the next press shows
        // that the hand-off put it back.
        ToolWindows::frameOf(c)->move(30, 30);
        w->names().press(QStringLiteral("SpeedButton8"));
        // The same window object has to come back: a second hand-off replaces the list and opens
        // no second completer.
        QCOMPARE(ToolWindowReference<Tfrm_combinacao_lotofacil>(), c.data());
        QCOMPARE(lines(c->lines()), QStringList{"04 05"});
        QCOMPARE(ToolWindows::frameOf(c)->pos(), QPoint(0, 0));
        // Owned by the combiner: it closes with it.
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(c.isNull());
    }

    // The picks of a plain walk over the unselected lines, per pick: with lines selected
    // before, with none and a few picks, with none and picks to the last line.
    void markLinesAsTheWalkDoes_data()
    {
        // The rows vary how many lines are open and how large a part is picked. The last one asks
        // for 80 picks in a box of 50 lines, so marking has to stop when no line is left.
        QTest::addColumn<int>("lines");
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("picks");
        QTest::newRow("some selected") << 60 << QList<int>{0, 7, 8, 30, 59} << 25;
        QTest::newRow("some selected, a few picks") << 1000 << QList<int>{0, 7, 500, 999} << 30;
        QTest::newRow("none, a few picks") << 1000 << QList<int>{} << 60;
        QTest::newRow("none, a fifth of the box") << 100 << QList<int>{} << 20;
        QTest::newRow("none, a tiny box whole") << 4 << QList<int>{} << 4;
        QTest::newRow("none, every line") << 50 << QList<int>{} << 80;
    }
    // The walk below is a slow reference for Groups::MarkRandomLines. Both start from the same
    // seed, and both have to end with the same rows selected, so a faster way of marking must
    // still turn each random number into the same row.
    void markLinesAsTheWalkDoes()
    {
        QFETCH(int, lines);
        QFETCH(QList<int>, before);
        QFETCH(int, picks);
        BetListModel box;
        box.setSelectionMode(BetListModel::SelectionMode::Multi);
        for (int i = 0; i < lines; ++i)
            box.add(QString::number(i));
        for (int r : before)
            box.setSelected(r, true);
        // The unselected rows are listed in ascending order, and a draw is a position in this
        // list, not a row number. With rows 0, 7 and 8 selected before, position 0 is row 1 and
        // position 6 is row 9.
        std::vector<int> unselected;
        for (int r = 0; r < box.count(); ++r)
            if (!box.isSelected(r))
                unselected.push_back(r);
        Random::setSeed(4242);
        QList<int> walked;
        for (int k = 0; k < picks && !unselected.empty(); ++k) {
            const int pick = Random::below(int(unselected.size()));
            walked << unselected[size_t(pick)];
            // A picked row leaves the list, so it can't be drawn twice and the next draw has a
            // range smaller by one.
            unselected.erase(unselected.begin() + pick);
        }
        // The walk has used up random numbers, so the seed is set again to let MarkRandomLines see
        // the same sequence from its start.
        Random::setSeed(4242);
        Groups::MarkRandomLines(box, picks);
        // Walked rows come from the unselected ones, so the two lists share no row. They are
        // sorted because the walk gives its rows in the order drawn, while the model's list is
        // compared in ascending order.
        QList<int> expected = walked + before;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(box.selectedRows(), expected);
        QCOMPARE(Random::seed(), [&] {   // one draw a pick, no more
            Random::setSeed(4242);
            for (int k = 0; k < std::min(picks, lines - int(before.size())); ++k)
                Random::below(1);
            return Random::seed();
        }());
    }

    void markLinesSpinExtremes()
    {
        auto *w = open();
        fill(w->box(3), {"a", "b"});
        w->SpinEdit10->setValue(0);
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(w->box(3).selectedCount(), 0);
        QCOMPARE(w->numeros->text(), QStringLiteral("0 linha(s) selecionada(s)"));
        w->SpinEdit10->setValue(-5);   // no limits: a negative count marks nothing
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(w->box(3).selectedCount(), 0);
        // A count far beyond the box marks its two lines and stops there. The label reports the
        // lines selected, not the number asked for.
        w->SpinEdit10->setValue(2000000000);
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(w->box(3).selectedCount(), 2);
        QCOMPARE(w->numeros->text(), QStringLiteral("2 linha(s) selecionada(s)"));
        // Box 1 reads its own spin.
        fill(w->box(1), {"a", "b", "c"});
        w->SpinEdit16->setValue(3);
        w->names().press(QStringLiteral("SpeedButton132"));
        QCOMPARE(w->box(1).selectedCount(), 3);
    }

    void selectionPerBox()
    {
        auto *w = open();
        for (int b = 1; b <= 9; ++b) {
            // Boxes 1, 2, 3 and 9 take several selected lines, and 4 to 8 take one. Toggling by a
            // plain click is narrower still: boxes 1 and 2 have it, while 3 and 9 don't.
            const bool multi = b <= 3 || b == 9;
            QCOMPARE(w->box(b).selectionMode(),
                     multi ? BetListModel::SelectionMode::Multi : BetListModel::SelectionMode::Single);
            QCOMPARE(w->boxView(b)->toggleOnClick(), b <= 2);
        }
    }

    void pageButtonsAndRelief()
    {
        auto *w = open();
        // The test starts on another page, so the change to TabConfigs can be credited to the
        // button.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton9"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->cb_autorelevo->text(), QString::fromUtf8("Botões em Auto Relevo"));
        w->cb_autorelevo->setChecked(true);
        // Raised buttons are those with autoRaise off, so ticking the box has to clear that flag
        // on each SpeedButton of the window.
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(!b->autoRaise());
        w->cb_autorelevo->setChecked(false);
        QVERIFY(w->btnLimpar->autoRaise());
        // The tip is emptied first, so the text found afterwards must have been set by the entry.
        w->cb_autorelevo->setToolTip(QString());
        enter(w->cb_autorelevo);
        QCOMPARE(w->cb_autorelevo->toolTip(), CompositeCombiner::autoReliefTip());
    }

    // Marker tips such as "stale" and "moved" are put on by hand. Whether a marker survives an
    // event tells if the window wrote the tip again.
    void helpModeOncePerEntry()
    {
        auto *w = open();
        QWidget *limpar = w->btnLimpar;
        // Off: entering a control empties its target's tip.
        limpar->setToolTip(QStringLiteral("stale"));
        enter(limpar);
        QCOMPARE(limpar->toolTip(), QString());
        w->ajuda->setChecked(true);
        QCOMPARE(w->cursor().shape(), Qt::WhatsThisCursor);   // over this window only
        enter(w->btnEstatistica);   // its tip lands on "Limpar"
        QCOMPARE(limpar->toolTip(), w->helpText(QStringLiteral("btnEstatistica")));
        // Moving inside the control does not set it again; the next entry does.
        limpar->setToolTip(QStringLiteral("moved"));
        // A move with no button pressed, inside a control already entered. The marker has to
        // survive it, since the tip is set on entry and not while the pointer travels.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->btnEstatistica->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->btnEstatistica, &move);
        QCOMPARE(limpar->toolTip(), QStringLiteral("moved"));
        leave(w->btnEstatistica);
        enter(w->btnEstatistica);
        QCOMPARE(limpar->toolTip(), w->helpText(QStringLiteral("btnEstatistica")));
        // The cursor follows entries over "Ajuda".
        w->setCursor(Qt::ArrowCursor);
        // The arrow was set by hand just before, so the help cursor found now was put back by this
        // entry and isn't left over from the tick.
        enter(w->ajuda);
        QCOMPARE(w->cursor().shape(), Qt::WhatsThisCursor);
        // Switched off: the window's cursor goes, the hand over "Ajuda", every help tip emptied.
        w->ajuda->setChecked(false);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(w->ajuda->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w->ajuda->toolTip(), QString());
        QCOMPARE(limpar->toolTip(), QString());
        // Rows of ours carry a tip too.
        QVERIFY(!w->helpText(QStringLiteral("btnSalvarJogos3")).isEmpty());
        QVERIFY(!w->helpText(QStringLiteral("btn_abrirjogos2")).isEmpty());
    }

    void saveAndOpenOddFiles()
    {
        auto *w = open();
        // A typed name without a suffix gets ".txt".
        fill(w->box(2), {"01 02"});
        const QString plain = f->folder->path() + QStringLiteral("/semsufixo");
        f->dialogs->answerText(plain);
        w->names().press(QStringLiteral("btnSalvarJogos2"));
        // Each saved line ends in "\r\n", the last one too. The name without a suffix must not
        // exist as well, which the next check covers.
        QCOMPARE(fileBytes(plain + QStringLiteral(".txt")), QByteArray("01 02\r\n"));
        QVERIFY(!QFile::exists(plain));
        // A folder that cannot be written: the error box, the box as it was.
        f->dialogs->answerText(f->folder->path() + QStringLiteral("/nenhuma/pasta/jogos.txt"));
        w->names().press(QStringLiteral("btnSalvarJogos2"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(w->box(2).count(), 1);
        // CR-only ends, tabs, quotes, letters and empty lines.
        const QString path = f->folder->path() + QStringLiteral("/estranho.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four lines, split at each "\r". In the first, a tab separates and the numbers are sorted
        // to 01 03. In the second, the quotes hold "x y" together as one piece, and the sort
        // ignores case: a, B, x y. Two "\r" in a row give the empty line, and "02" is read
        // although no line end follows it.
        file.write("03\t01\r\"x y\" B a\r\r02");
        file.close();
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btn_abrirjogos5"));
        QCOMPARE(lines(w->box(5)), (QStringList{"01 03 ", "a B x y ", "", "02 "}));
    }
};

// The macro supplies main() with an application object. The class is declared in a .cpp file, so
// the moc output has to be included after it for the slots to be found.
QTEST_MAIN(CompositeBoxToolsTest)
#include "tst_composite_box_tools.moc"
