// The game boxes of the Mega-Sena composite combiner: count texts, clearing, files, the
// internal file, line sorting, pools and mirrors, moves, line marking and deleting, sends.
#include "CompositeTestSupport.h"
#include "BoxPool.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "TFTrevanorcomposto_msena.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

// Drives the Mega-Sena form through its named buttons and checks what its eleven boxes, labels,
// pool texts and the internal file hold afterwards. One fixture is built before the first test and
// shared by them all, so each test opens the form itself, and cleanup closes the windows, restores
// the sender's answer and deletes the internal file. Dialog answers are given before the press
// that needs them, because the press runs the whole action before it returns. Lines added to a box
// go after those already there, so several expected results build on earlier steps of the same
// test.
class MegaSenaBoxesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }
    static QString internalFile() { return ProgramFolder::file(QStringLiteral("matrizlot.txt")); }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static void focusIn(QWidget *w)
    {
        // The event is sent straight to the widget and handled before the call returns. The test
        // therefore does not depend on the window being active or on the real focus moving.
        QFocusEvent e(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        // The fixture outlives each test, so whatever a test changed in it has to be put back
        // here. sends() leaves the answer at 0, which would make later sends fail, and a leftover
        // internal file would break the step that expects it to be missing.
        f->closeAllAndSends();
        f->sender->answer = Handoff::BetLinesAck;
        QFile::remove(internalFile());
    }

    void tableAndCountTexts()
    {
        auto *w = open();
        QCOMPARE(w->boxCount(), 11);
        // On a freshly opened form the label of box 1 is empty, while that of box 11 still carries
        // its own name until something counts the box.
        QCOMPARE(w->boxLabel(1)->text(), QString());
        QCOMPARE(w->boxLabel(11)->text(), QStringLiteral("Jogos11"));
        struct Caption {
            const char *name, *text;
        };
        // The captions are UTF-8 literals with accents, hence the fromUtf8 in the loop. They are
        // compared exactly, including the trailing blank of the first and the missing blank in
        // "Jogosde".
        const Caption captions[] = {{"concatenar1", "Não apagar jogos "},
                                    {"btn_abrirjogos2", "Abrir Jogosde arquivos"},
                                    {"btnConferencia2", "conferencia 2"},
                                    {"btnConferencia4", "Conferência3"},
                                    {"btnConferencia3", "conferencia 11"},
                                    {"btn_abrirjogos5", "Abrir jogos de arquivos"},
                                    {"btnSalvarJogos_total", "Salvar No PC"},
                                    {"btn_limpar_total", "Limpar"},
                                    {"SpeedButton2", "Limpar todos"},
                                    {"concatenar7x", "Não apagar jogos desta caixa acima"},
                                    {"btnMontarJogos4", "Montar Jogos4"}};
        // Reading the caption through the "text" property lets one loop cover check boxes and
        // buttons alike, without casting to each class.
        for (const Caption &c : captions)
            QCOMPARE(w->names().widget(QLatin1String(c.name))->property("text").toString(), QString::fromUtf8(c.text));
        QCOMPARE(w->box(1).selectionMode(), BetListModel::SelectionMode::Multi);
        QCOMPARE(w->box(11).selectionMode(), BetListModel::SelectionMode::Multi);
        QCOMPARE(w->box(7).selectionMode(), BetListModel::SelectionMode::Single);

        // Count texts: 0, 1 and 2 lines; k from the first line only.
        w->GameCountText(3);
        QCOMPARE(w->boxLabel(3)->text(), QStringLiteral("Nenhum jogo"));
        fill(w->box(3), {"01 02 03 04 05 06"});
        w->GameCountText(3);
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("Um jogo com 6 números."));
        // This adds a second line of 8 numbers to the one of 6. The text still says 6, which shows
        // that the size is taken from the first line and not from the longest or the last.
        fill(w->box(3), {"01 02 03 04 05 06 07 08"});
        w->GameCountText(3);
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("2 jogos com 6 números"));
        // The total box counts on receiving the focus.
        fill(w->box(11), {"01 02"});
        // No call to GameCountText comes before this, so the text can only come from the focus
        // handler.
        focusIn(w->boxView(11));
        QCOMPARE(w->boxLabel(11)->text(), QString::fromUtf8("Um jogo com 2 números."));
    }

    void clearing()
    {
        auto *w = open();
        for (int k = 1; k <= 11; ++k)
            fill(w->box(k), {"01 02"});
        // Pools are made for two boxes so that the next press can show that box 1's button empties
        // its own pool text and leaves "01 02" in that of box 2.
        w->BoxNumberPool(1);
        w->BoxNumberPool(2);
        w->GameCountText(1);
        w->names().press(QStringLiteral("btn_limpar"));
        QVERIFY(w->box(1).isEmpty());
        QCOMPARE(w->boxLabel(1)->text(), QString());
        QVERIFY(w->poolTexts[0]->text().isEmpty());
        QCOMPARE(w->poolTexts[1]->text(), QStringLiteral("01 02"));
        w->keepBox(2)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton2"));
        for (int k = 1; k <= 11; ++k) {
            QVERIFY(w->box(k).isEmpty());
            QCOMPARE(w->boxLabel(k)->text(), QString());
        }
        QVERIFY(w->poolTexts[1]->text().isEmpty());
        QVERIFY(w->poolTitles[1]->text().startsWith(QLatin1String("Todas")));
        QVERIFY(w->keepBox(2)->isChecked());
        // Each of boxes 2 to 4's "Limpar" empties its own pool text too.
        for (int k = 2; k <= 4; ++k) {
            fill(w->box(k), {"01 02"});
            w->BoxNumberPool(k);
            w->names().press(QStringLiteral("btn_limpar%1").arg(k));
            // Boxes are numbered from 1 but poolTexts from 0, so box k has entry k - 1. The box
            // number is passed as the message because the line alone would not tell which turn of
            // the loop failed.
            QVERIFY2(w->poolTexts[size_t(k - 1)]->text().isEmpty(), qPrintable(QString::number(k)));
        }
        // "Criar mais jogos" shows the configuration.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton3"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }

    void filesAndInternalFile()
    {
        auto *w = open();
        const QString path = f->folder->path() + QStringLiteral("/jogos.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The literal is split after the byte order mark because a hex escape takes in every hex
        // digit that follows, so "\xBF13" would be read as one character. The bytes also mix CRLF,
        // an empty line, a quoted part and a lone CR at the end.
        file.write("\xEF\xBB\xBF" "13 05 05 01\r\n\r\n\"ab cd\" 5 05\r");
        file.close();
        // Every box sorts and drops repeats; always replaced.
        fill(w->box(1), {"old"});
        // The keep box is ticked although the file is expected to replace "old": opening a file
        // does not heed it.
        w->keepBox(1)->setChecked(true);
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btn_abrirjogos"));
        QCOMPARE(lines(w->box(1)), (QStringList{"01 05 13 ", "", "05 5 ab cd "}));
        // The file dialogs have no title of their own: the standard one shows.
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::OpenFile);
        QCOMPARE(f->dialogs->shown().last().caption, QString());
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("3 jogos com 3 números"));
        // Cancelled: box and label kept.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btn_abrirjogos"));
        QCOMPARE(w->box(1).count(), 3);
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("3 jogos com 3 números"));

        // Box 1's save writes the internal file first, also when cancelled.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btnSalvarJogos"));
        // The save dialog was cancelled, yet the file holds the whole box. Each line ends in CRLF,
        // the empty one included, and the trailing blanks are written as they stand.
        QCOMPARE(readAll(internalFile()), QByteArray("01 05 13 \r\n\r\n05 5 ab cd \r\n"));
        // The file has to go before box 2 is saved, or the later check that box 2's save does not
        // write it would find the copy made by box 1.
        QFile::remove(internalFile());
        const QString saved = f->folder->path() + QStringLiteral("/cx2.txt");
        fill(w->box(2), {"07 08"});
        f->dialogs->answerText(saved);
        w->names().press(QStringLiteral("btnSalvarJogos2"));
        QCOMPARE(readAll(saved), QByteArray("07 08\r\n"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::SaveFile);
        QCOMPARE(f->dialogs->shown().last().caption, QString());
        QVERIFY(!QFile::exists(internalFile()));

        // Internal file: missing -> error, box kept; box 1 asks first, boxes 2-4 do not.
        f->dialogs->answer(Dialogs::Yes);
        w->names().press(QStringLiteral("SpeedButton16"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QVERIFY(f->dialogs->shown().last().text.contains(QLatin1String("matrizlot.txt")));
        QCOMPARE(w->box(1).count(), 3);
        w->names().press(QStringLiteral("SpeedButton144"));   // box 2 replaces the file
        QCOMPARE(readAll(internalFile()), QByteArray("07 08\r\n"));
        // The record of shown dialogs is emptied so that the size check below counts just the one
        // question.
        f->dialogs->clear();
        f->dialogs->answer(Dialogs::No);
        w->names().press(QStringLiteral("SpeedButton16"));
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().text, QStringLiteral("Quer buscar os números internos?"));
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("Confirmação"));
        QCOMPARE(w->box(1).count(), 3);
        f->dialogs->answer(Dialogs::Yes);
        w->names().press(QStringLiteral("SpeedButton16"));
        // The three earlier lines are gone: after Yes the file's content replaces the box and is
        // not added to it.
        QCOMPARE(lines(w->box(1)), QStringList{"07 08"});
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("Um jogo com 2 números."));
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton135"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(lines(w->box(4)), QStringList{"07 08"});
    }

    void sortingPoolsAndMirrors()
    {
        auto *w = open();
        // Each line is sorted within itself while the order of the lines stays. "05 05 01" becomes
        // "01 05", and 00 goes behind the other numbers, so "00 05 03" becomes "03 05 00".
        fill(w->box(1), {"60 07 33", "05 05 01", "00 05 03", "02 01"});
        w->box(1).setSelected(1, true);
        // A made-up text shows that entering box 1 does not count the games again, unlike entering
        // box 11.
        w->boxLabel(1)->setText(QStringLiteral("label"));
        focusIn(w->boxView(1));
        QCOMPARE(lines(w->box(1)), (QStringList{"07 33 60", "01 05", "03 05 00", "01 02"}));
        QCOMPARE(w->box(1).selectedCount(), 0);   // rewritten lines lose their marks
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("label"));
        // "Ord.Dez" on the total box.
        fill(w->box(11), {"09 08 "});
        w->names().press(QStringLiteral("SpeedButton137"));
        QCOMPARE(lines(w->box(11)), QStringList{"08 09"});

        // Pool and mirror of box 3.
        fill(w->box(3), {"01 02 03", "03 04 05 ", "05 04 03 02 01"});
        w->box(3).setSelected(0, true);
        w->names().press(QStringLiteral("SpeedButton141"));
        QCOMPARE(w->poolTitles[2]->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (5)"));
        QCOMPARE(w->poolTexts[2]->text(), QStringLiteral("01 02 03 04 05"));
        QCOMPARE(lines(w->box(3)), (QStringList{"04 05", "01 02", ""}));
        QCOMPARE(w->box(3).selectedCount(), 0);   // the mirror unmarks too
        // The pool button alone; an empty box gives 0.
        w->names().press(QStringLiteral("SpeedButton150"));
        QCOMPARE(w->poolTitles[3]->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (0)"));
    }

    void movesMarksAndDeletes()
    {
        auto *w = open();
        // ">>" with nothing marked moves nothing, still deletes from box 1 what box 2 holds,
        // and sorts box 2 once.
        fill(w->box(1), {"03 04", "01 02", "05 06"});
        fill(w->box(2), {"09 10", "01 02"});
        w->names().press(QStringLiteral("Button2"));
        QCOMPARE(lines(w->box(1)), (QStringList{"03 04", "05 06"}));
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02", "09 10"}));
        // With "03 04" marked, the same button moves that line and puts it in its sorted place
        // between "01 02" and "09 10".
        w->box(1).setSelected(0, true);
        w->names().press(QStringLiteral("Button2"));
        QCOMPARE(lines(w->box(1)), QStringList{"05 06"});
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02", "03 04", "09 10"}));
        // The box holds three lines at this point, so the new one gets index 3. In a box that kept
        // itself sorted it would be at index 0.
        fill(w->box(2), {"00 00"});
        QCOMPARE(w->box(2).text(3), QStringLiteral("00 00"));   // not kept sorted
        // The arrow: every line of box 2 into box 1, sorted once.
        w->names().press(QStringLiteral("SpeedButton66"));
        QVERIFY(w->box(2).isEmpty());
        // Four lines come from box 2 and join the "05 06" that was left in box 1, giving five in
        // order.
        QCOMPARE(lines(w->box(1)), (QStringList{"00 00", "01 02", "03 04", "05 06", "09 10"}));

        // "Marcar linhas": 5 on 3 lines marks 3; 0 marks nothing.
        w->box(1).clear();
        fill(w->box(1), {"a", "b", "c"});
        // The seed makes the choice of lines repeatable. The checks below look only at how many
        // lines are marked, not at which.
        Random::setSeed(5);
        w->SpinEdit34->setValue(0);
        w->names().press(QStringLiteral("SpeedButton152"));
        QCOMPARE(w->box(1).selectedCount(), 0);
        QCOMPARE(w->numeros->text(), QStringLiteral("0 linha(s) selecionada(s)"));
        QVERIFY(!w->numeros->isHidden());
        // The box has only three lines, so asking for 5 marks all three, and the text reports 3,
        // the number really marked.
        w->SpinEdit34->setValue(5);
        w->names().press(QStringLiteral("SpeedButton152"));
        QCOMPARE(w->box(1).selectedCount(), 3);
        QCOMPARE(w->numeros->text(), QStringLiteral("3 linha(s) selecionada(s)"));
        w->SpinEdit34->setValue(-4);
        w->names().press(QStringLiteral("SpeedButton152"));
        QCOMPARE(w->box(1).selectedCount(), 3);

        // Entering box 1 rewrites its lines, which clears their marks; "Excluir não/marcados"
        // deletes the unmarked lines.
        w->box(1).clearSelection();
        w->box(1).setSelected(2, true);
        focusIn(w->boxView(1));
        QCOMPARE(w->box(1).selectedCount(), 0);
        // The mark is set again because entering the box has just cleared it. No focus event may
        // come between this and the press, or every line would count as unmarked and "c" would be
        // deleted too.
        w->box(1).setSelected(2, true);
        w->names().press(QStringLiteral("SpeedButton280"));   // box 2's row, acts on box 1
        QCOMPARE(lines(w->box(1)), QStringList{"c"});
        QCOMPARE(w->box(1).selectedCount(), 0);
        QCOMPARE(w->box(1).itemIndex(), 0);
        // The remaining line "c" holds no number, so the label speaks of a game of 0 numbers.
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("Um jogo com 0 números."));
        // After the first deletion no line is marked, so the second press takes the last one away
        // too. Neither press asks for confirmation, as the empty dialog record shows at the end.
        w->names().press(QStringLiteral("SpeedButton159"));
        QVERIFY(w->box(1).isEmpty());
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("Nenhum jogo"));
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    void sends()
    {
        auto *w = open();
        // The order matters: entry k - 1 must be the button that sends box k, with the total box
        // last, because the texts sent are checked by position.
        const QStringList buttons{"btnConferencia", "btnConferencia2", "btnConferencia4", "SpeedButton9",
                                  "SpeedButton13",  "SpeedButton17",   "SpeedButton21",   "SpeedButton25",
                                  "SpeedButton29",  "SpeedButton33",   "btnConferencia3"};
        // Empty: the message, nothing started.
        w->names().press(QStringLiteral("SpeedButton139"));
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QVERIFY(f->sender->sent.isEmpty());
        // Not even the search for the checking program may start, so the check for an empty box
        // has to come before it.
        QCOMPARE(f->sender->findCalls, 0);
        // Each box gets a line of its own, from "01 60" to "11 60", so a button wired to the wrong
        // box is seen in the text sent.
        for (int k = 1; k <= 11; ++k)
            fill(w->box(k), {QStringLiteral("%1 60").arg(k, 2, 10, QLatin1Char('0'))});
        for (const QString &b : buttons)
            w->names().press(b);
        QCOMPARE(f->sender->sent.size(), 11);
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(f->sender->sent[k - 1].gameCode, 4u);
            // What is sent is the line in Latin-1 with CRLF after it, so box 1 gives the bytes "01
            // 60\r\n".
            QCOMPARE(f->sender->sent[k - 1].text, QStringLiteral("%1 60\r\n").arg(k, 2, 10, QLatin1Char('0')).toLatin1());
        }
        // A silent checking program.
        f->dialogs->clear();
        // An answer of 0 is not the acknowledgement the sender normally gives, so the send must
        // end in the message below. cleanup puts the usual answer back.
        f->sender->answer = 0;
        w->names().press(QStringLiteral("SpeedButton139"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Os dados não foram recebidos no destino")});
    }
};

QTEST_MAIN(MegaSenaBoxesTest)
#include "tst_megasena_boxes.moc"
