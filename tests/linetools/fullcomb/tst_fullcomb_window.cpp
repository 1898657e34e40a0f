// The full combination generator windows of the four games in the main window: member
// table, generation through the window, counts and prices, playslips, navigation, save,
// send and the files.
#include "../CompleterFixture.h"
#include "CurrencyEdit.h"
#include "FullCombinationGenerator.h"
#include "NumberCard.h"
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace {

// The line a Lotofácil window gives for 1 to 15 in ascending order, without a blank at either end.
// The Quina and Dupla Sena lines checked further down do carry outer blanks, so this text cannot
// stand in for theirs.
const QString Fifteen = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");

// Both ends are included, so range(1, 19) gives 19 numbers; a start above the end gives an empty
// list.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

// Each test drives the real window through its own fields and buttons and reads the result from
// its labels, grids, cards and files. Qt Test calls init and cleanup around every data row, so
// each row gets a new CompleterFixture, and the queued dialog answers and sent texts kept in it do
// not reach the next row. The expected line counts are binomial coefficients: n numbers moved over
// and bets of k give C(n, k) lines.
class FullCombWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CompleterFixture> f;

    // Opens the window by the class name held in the member table, so a test names only the game.
    // The cast gives null if the opened window is of another class. The test does not own the
    // pointer and must not use it once the window has been closed.
    FullCombinationGenerator *open(GameCode game)
    {
        auto *w = qobject_cast<FullCombinationGenerator *>(
            OpenToolWindow(QLatin1String(fullCombMember(game).className)));
        CompleterFixture::settle();
        return w;
    }
    // Selects the numbers in the pool grid and presses the move button.
    static void select(FullCombinationGenerator *w, const QList<int> &numbers)
    {
        // The row of a number is its position in the pool, not the number itself: once 1 to 5 have
        // been moved, 6 is in row 0. The pool is therefore read again on each call, before the
        // move changes it.
        const QList<int> pool = w->tables().poolNumbers();
        // A selection left from an earlier call would otherwise be moved along with these numbers.
        w->GridDez->clearSelection();
        for (int n : numbers)
            w->GridDez->selectionModel()->select(w->GridDez->model()->index(int(pool.indexOf(n)), 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w->ButtonAdi->Click();
    }
    // Sets the size as text, as if it were typed, and presses the generate button. When
    // Combina.cds already exists the window asks before it overwrites the file, so a test in that
    // position must queue its dialog answer before calling this.
    static void generate(FullCombinationGenerator *w, const QString &size)
    {
        w->EditeP->setText(size);
        w->ButtonOKGera->Click();
    }
    // Reads the window's own list, not the grid. The two can differ: after a reopening the grid
    // shows the rows of the file while lineCount is still 0.
    static QStringList lines(FullCombinationGenerator *w)
    {
        QStringList out;
        for (qint64 i = 0; i < w->lineCount(); ++i)
            out << QString::fromLatin1(w->listLine(i));
        return out;
    }

private slots:
    void init() { f = std::make_unique<CompleterFixture>(); }
    void cleanup() { f.reset(); }

    // One row for each game. The send and count columns hold object names, because the members
    // name the same control differently; markAll is used for both marcar_todos and autorelevo,
    // which a member has together or not at all.
    void memberTable_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("send");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("markAll");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("keep");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        QTest::newRow("Lotofácil") << int(GameCode::Lotofacil) << "15" << "SpeedButton27" << "Edite51" << true << true
                                   << "&Deletar Aleatóriamente" << 2 << 24;
        QTest::newRow("Quina") << int(GameCode::Quina) << "5" << "SpeedButton4" << "quant_apostas" << false << false
                               << "Deletar aleatoriamente" << 5 << 15;
        QTest::newRow("Mega-Sena") << int(GameCode::MegaSena) << "6" << "SpeedButton27" << "quant_apostas" << true
                                   << true << "&Deletar Aleatóriamente" << 6 << 15;
        QTest::newRow("Dupla Sena") << int(GameCode::DuplaSena) << "6" << "SpeedButton27" << "quant_apostas" << false
                                    << true << "Deletar aleatoriamente" << 6 << 15;
    }
    void memberTable()
    {
        QFETCH(int, game);
        QFETCH(QString, size);
        QFETCH(QString, send);
        QFETCH(QString, count);
        QFETCH(bool, markAll);
        QFETCH(bool, video);
        QFETCH(QString, keep);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        const FullCombMember &m = fullCombMember(GameCode(game));
        // The side-panel row opens it.
        f->button(m.sidePanelButton)->Click();
        CompleterFixture::settle();
        // The window is looked up again through the fixture and not taken from the click, which
        // also proves that the side-panel button opened the class named in the table.
        auto *w = qobject_cast<FullCombinationGenerator *>(f->ref(QLatin1String(m.className)));
        QVERIFY(w);
        QCOMPARE(w->metaObject()->className(), m.className);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combinações completas"));
        QCOMPARE(w->EditeP->text(), size);
        QCOMPARE(w->EditeP->minValue(), smallest);
        QCOMPARE(w->EditeP->maxValue(), largest);
        // findChild with both the type and the object name fails if a member has the right control
        // under another name.
        QVERIFY(w->findChild<Controls::SpeedButton *>(send));
        QVERIFY(w->findChild<QLineEdit *>(count));
        QCOMPARE(bool(w->marcar_todos), markAll);
        QCOMPARE(bool(w->autorelevo), markAll);
        QCOMPARE(bool(w->videoButton), video);
        QCOMPARE(w->ButtonDeixa->text(), keep);
        // Lotofácil's caption has two blanks before the count and the others have none, so one
        // shared format would fail here.
        QCOMPARE(w->LabelDez->text(), m.game == GameCode::Lotofacil ? QStringLiteral("Dezenas:  25")
                                                                     : QStringLiteral("Dezenas:") + QString::number(m.highest));
        QCOMPARE(w->cardA->tag(), m.tagA);
        QCOMPARE(w->cardB->tag(), m.tagB);
        QCOMPARE(w->cardA->cells().size(), m.highest);
        QCOMPARE(w->GridSel->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fixa"));
        QCOMPARE(w->GridComb->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Combinação"));
        // Of the four members, Quina alone opens with this button disabled.
        QCOMPARE(w->navButton(1)->isEnabled(), m.game != GameCode::Quina);
        // The side-panel button is visible while its window is open and hidden after the close.
        // isHidden reads the button's own flag, so the state of its parents does not matter.
        QVERIFY(!f->button(m.sidePanelButton)->isHidden());
        w->close();
        CompleterFixture::settle();
        QVERIFY(!f->ref(QLatin1String(m.className)));
        QVERIFY(f->button(m.sidePanelButton)->isHidden());
    }

    // Moving 19 numbers with bets of 17 gives C(19, 17) = 171 lines at 340 each. Keeping 17 of
    // them must bring the list, the count field, both labels and the price down together: 17 * 340
    // = 5780.
    void keepNPricesTheBets()
    {
        auto *w = open(GameCode::Lotofacil);
        select(w, range(1, 19));
        generate(w, QStringLiteral("17"));
        QCOMPARE(w->lineCount(), 171);
        QCOMPARE(w->LabelRes->text(), QStringLiteral("Combinações: 171"));
        QCOMPARE(w->countField->text(), QStringLiteral("171"));
        QCOMPARE(w->CEdite1->value(), 171 * 340.0);
        w->EditDeixa->setText(QStringLiteral("17"));
        w->ButtonDeixa->Click();
        QCOMPARE(w->lineCount(), 17);
        QCOMPARE(w->countField->text(), QStringLiteral("17"));
        QCOMPARE(w->CEdite1->value(), 5780.0);
        QCOMPARE(w->CEdite1->text(), QStringLiteral("R$ 5.780,00"));
        QCOMPARE(w->Label13->text(), QStringLiteral("Combinações geradas = 17"));
        QCOMPARE(w->LabelRes->text(), QStringLiteral("Combinações: 17"));
        // Bad keep-N texts change nothing.
        for (const char *bad : {"abc", "0", "-2", "17", "40"}) {
            w->EditDeixa->setText(QLatin1String(bad));
            w->ButtonDeixa->Click();
            QCOMPARE(w->lineCount(), 17);
        }
    }

    // At the opening size the "Sequência" column shows a bet of the drawn size whole, within
    // the grid; a larger bet (up to EditeP's largest) widens it and the grid scrolls sideways
    // instead of cutting every line.
    void sequenceColumnHoldsEveryBetSize_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("largest");
        for (const auto &[name, game] : {std::pair{"Lotofácil", GameCode::Lotofacil}, {"Quina", GameCode::Quina},
                                         {"Mega-Sena", GameCode::MegaSena}, {"Dupla Sena", GameCode::DuplaSena}}) {
            // The names are UTF-8 literals and pass through fromUtf8, so that the accent of
            // Lotofácil survives in the row name.
            QTest::newRow(qPrintable(QStringLiteral("%1, drawn size").arg(QString::fromUtf8(name)))) << int(game) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, largest size").arg(QString::fromUtf8(name)))) << int(game) << true;
        }
    }
    void sequenceColumnHoldsEveryBetSize()
    {
        QFETCH(int, game);
        QFETCH(bool, largest);
        const FullCombMember &m = fullCombMember(GameCode(game));
        const int size = largest ? m.sizeMax : m.drawn;
        auto *w = open(GameCode(game));
        // One number more than the bet size gives exactly size + 1 lines, since each line leaves
        // out one number. That keeps the run short even for the largest bets: size 15 needs 16
        // numbers and gives 16 lines.
        select(w, range(1, size + 1));
        generate(w, QString::number(size));
        CompleterFixture::settle();
        QCOMPARE(w->lineCount(), size + 1);
        QVERIFY(w->GridComb->isVisible());
        // QTableView declares sizeHintForColumn as protected, while it is public in
        // QAbstractItemView. The cast only opens the access; the call is virtual and still runs
        // the table's version.
        const int needed = static_cast<QAbstractItemView *>(w->GridComb)->sizeHintForColumn(1);
        const int width = w->GridComb->horizontalHeader()->sectionSize(1);
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
        if (!largest)
            QCOMPARE(w->GridComb->horizontalScrollBar()->maximum(), 0);
    }

    // Covers the first card after a run that gives a single line: the numbers 1 to 15 are painted,
    // odd ones green and even ones red, and 16 to 25 stay unpainted. With no second line to show,
    // the other card stays blank and its label has no number.
    void playslipColours()
    {
        auto *w = open(GameCode::Lotofacil);
        // Moving all fifteen in one press would put them in descending order, as the expected " 07
        // 06 05 04 03 02 " lines of the other tests show. Moving them singly from 15 down to 1
        // gives the ascending line.
        for (int n = 15; n >= 1; --n)
            select(w, {n});   // each lands before the one moved last: ascending
        generate(w, QStringLiteral("15"));
        QCOMPARE(lines(w), QStringList{Fifteen});
        QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 1"));
        for (int n = 1; n <= 25; ++n) {
            QCOMPARE(w->cardA->isPainted(n), n <= 15);
            if (n <= 15)
                QCOMPARE(w->cardA->background(n), n % 2 ? QColor(0, 255, 0) : QColor(255, 0, 0));
            QVERIFY(!w->cardB->isPainted(n));
        }
        QCOMPARE(w->LBlG2->text(), QStringLiteral("Cartão"));
    }

    // Each row gives the buttons to press by tag and the line expected after each press. Lotofácil
    // moves by one line and stops at the ends: from 0 the tags 2, 2, 2, 1, 0, 3 give 1, 2, 2, 1,
    // 0, 2. Quina differs: with three lines tag 2 stays on 0, tag 3 goes to 2 and tag 1 goes from
    // there straight to 0.
    void navigation_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QList<int>>("presses");   // tags
        QTest::addColumn<QList<int>>("lines");     // current line after each
        QTest::newRow("Quina, 3 lines") << int(GameCode::Quina) << 3 << 0 << "2" << QList<int>{2, 3, 1, 2}
                                        << QList<int>{0, 2, 0, 0};
        // With 5 of the 7 numbers fixed, a bet of 6 has one free place for the two others, so the
        // run gives two lines.
        QTest::newRow("Mega-Sena, 2 lines") << int(GameCode::MegaSena) << 7 << 5 << "6" << QList<int>{3, 1}
                                            << QList<int>{1, 0};
        QTest::newRow("Lotofácil, 3 lines") << int(GameCode::Lotofacil) << 3 << 0 << "2" << QList<int>{2, 2, 2, 1, 0, 3}
                                            << QList<int>{1, 2, 2, 1, 0, 2};
    }
    void navigation()
    {
        QFETCH(int, game);
        QFETCH(int, selected);
        QFETCH(int, fixed);
        QFETCH(QString, size);
        QFETCH(QList<int>, presses);
        // This local hides the static lines() helper for the rest of the method; here lines[i] is
        // an expected line index, not a text.
        QFETCH(QList<int>, lines);
        auto *w = open(GameCode(game));
        select(w, range(1, selected));
        // toggleFixed takes a row of the selected table, not a number, and works as a switch: a
        // second call on the same row would release it again.
        for (int i = 0; i < fixed; ++i)
            w->tables().toggleFixed(i);
        generate(w, size);
        QCOMPARE(w->currentLine(), 0);
        for (int i = 0; i < presses.size(); ++i) {
            w->navButton(presses[i])->Click();
            QCOMPARE(w->currentLine(), lines[i]);
        }
        if (GameCode(game) == GameCode::MegaSena) {
            // On the last line the second card stays blank.
            w->navButton(3)->Click();
            QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 2"));
            QVERIFY(w->cardB->paintedNumbers().isEmpty());
        }
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    // Five numbers with bets of five give one line, and Quina answers that with a message already
    // at the generation. Each of the four buttons then adds one more, which makes 1 + 4 = 5 boxes.
    void oneLineAsksForMoreGames()
    {
        auto *w = open(GameCode::Quina);
        select(w, range(1, 5));
        generate(w, QStringLiteral("5"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("você tem que gerar alguns jogos")});
        for (int tag = 0; tag < 4; ++tag)
            w->navButton(tag)->Click();
        QCOMPARE(f->dialogs->texts().size(), 5);
        // The Lotofácil member's navigation on an empty list does nothing.
        auto *l = open(GameCode::Lotofacil);
        for (int tag = 0; tag < 4; ++tag)
            l->navButton(tag)->Click();
        QCOMPARE(f->dialogs->texts().size(), 5);
    }

    // The size is checked as text before anything is generated: an empty field, a text that is no
    // whole number and a size above the ten selected numbers each have their own message, while -3
    // ends without a box. No row may leave a line in the list.
    void sizeTexts_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "Você tem que colocar um número para gerar a combinação";
        QTest::newRow("abc") << "abc" << "Defina as dezenas por combinação";
        QTest::newRow("2,5") << "2,5" << "Defina as dezenas por combinação";
        QTest::newRow("-3") << "-3" << "";
        QTest::newRow("999") << "999" << "As dezenas por combinação devem ser menor que as dezenas selecionadas";
    }
    void sizeTexts()
    {
        QFETCH(QString, size);
        QFETCH(QString, message);
        auto *w = open(GameCode::MegaSena);
        select(w, range(1, 10));
        generate(w, size);
        // An empty message column stands for no box at all, so the expected list is then empty
        // instead of holding one empty text.
        QCOMPARE(f->dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // Only the empty field sets the silver property; a wrong text must leave it off.
        QCOMPARE(w->EditeP->property("silver").toBool(), size.isEmpty());
        QCOMPARE(w->lineCount(), 0);
    }

    // EditeP's range for Mega-Sena ends at 15, but a text set without leaving the field is not
    // pulled back into it. The run takes the 25 as it stands: 26 numbers give C(26, 25) = 26
    // lines.
    void sizeOutsideTheSpinRangeStillGenerates()
    {
        auto *w = open(GameCode::MegaSena);
        select(w, range(1, 26));
        w->EditeP->setText(QStringLiteral("25"));   // typed, the field not left
        w->ButtonOKGera->Click();
        QCOMPARE(w->EditeP->text(), QStringLiteral("25"));
        QCOMPARE(w->lineCount(), 26);
        QCOMPARE(w->countField->text(), QStringLiteral("26"));
        QCOMPARE(w->CEdite1->value(), 0.0);   // no price for 25: kept
    }

    // The save adds ".txt" to the name it gets, even if that name already ends so: jogos.txt is
    // written as jogos.txt.txt. Seven numbers with bets of six give seven lines, each ended by CR
    // LF.
    void saving()
    {
        auto *w = open(GameCode::DuplaSena);
        select(w, range(1, 7));
        generate(w, QStringLiteral("6"));
        const QString name = CompleterFixture::file(QStringLiteral("jogos.txt"));
        f->dialogs->answerText(name);
        w->SpeedButton2->Click();
        const QByteArray text = CompleterFixture::read(QStringLiteral("jogos.txt.txt"));
        QCOMPARE(text.count("\r\n"), 7);
        QVERIFY(text.startsWith(" 07 06 05 04 03 02  \r\n"));   // the list form's blanks kept
        for (Dialogs::Button answer : {Dialogs::No, Dialogs::Cancel, Dialogs::Yes}) {
            // The old content is put back for every answer, so that only Yes can make the file
            // equal to the saved text again; after No and Cancel it must still read "old".
            CompleterFixture::write(QStringLiteral("jogos.txt.txt"), "old");
            // The two answers are for different boxes: the text is for the file name, and the
            // button is for the overwrite question that follows because the file exists.
            f->dialogs->answerText(name);
            f->dialogs->answer(answer);
            w->SpeedButton2->Click();
            QVERIFY(!f->dialogs->shown().isEmpty());
            QCOMPARE(f->dialogs->shown().last().text,
                     QStringLiteral("O arquivo: ") + name + QStringLiteral(".txt já existe. Deseja sobregravar."));
            QCOMPARE(CompleterFixture::read(QStringLiteral("jogos.txt.txt")) == text, answer == Dialogs::Yes);
        }
        // A name typed without an extension gets one ".txt", not the dialog's and another.
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("semextensao")));
        w->SpeedButton2->Click();
        QCOMPARE(CompleterFixture::read(QStringLiteral("semextensao.txt")), text);
        QVERIFY(!QFile::exists(CompleterFixture::file(QStringLiteral("semextensao.txt.txt"))));
        // A folder that cannot be written: the error box, the list kept.
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("nao/existe/jogos")));
        w->SpeedButton2->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(w->lineCount(), 7);
    }

    // An empty list brings a message and sends nothing. Afterwards the text must reach the sender
    // exactly as the list holds it, with Dupla Sena's outer blanks and Lotofácil's lack of them,
    // along with the game code of the window it came from.
    void sendKeepsTheLines()
    {
        auto *w = open(GameCode::DuplaSena);
        w->sendButton->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        select(w, range(1, 7));
        generate(w, QStringLiteral("6"));
        w->sendButton->Click();
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent[0].gameCode, 1u);
        QVERIFY(f->sender->sent[0].text.startsWith(" 07 06 05 04 03 02  \r\n 07 06 05 04 03 01  \r\n"));
        auto *l = open(GameCode::Lotofacil);
        for (int n = 15; n >= 1; --n)
            select(l, {n});
        f->dialogs->answer(Dialogs::Yes);   // Combina.cds is there
        generate(l, QStringLiteral("15"));
        l->sendButton->Click();
        QVERIFY(!f->sender->sent.isEmpty());
        QCOMPARE(f->sender->sent.last().gameCode, 2u);
        QCOMPARE(f->sender->sent.last().text, Fifteen.toLatin1() + "\r\n");
    }

    // The generated rows outlive the window through Combina.cds. A reopened Quina window shows the
    // six rows in its grid, but its list stays empty until a command such as keep-N works on those
    // rows; keeping 2 of the 6 brings both list and grid to 2.
    void combinaFileBetweenWindowsAndOverwriteQuestion()
    {
        {
            auto *w = open(GameCode::Quina);
            select(w, range(1, 6));
            generate(w, QStringLiteral("5"));
            QCOMPARE(w->lineCount(), 6);
            w->close();
            CompleterFixture::settle();
        }
        QVERIFY(QFile::exists(CompleterFixture::file(QStringLiteral("Combina.cds"))));
        QVERIFY(QFile::exists(CompleterFixture::file(QStringLiteral("Dezenas.cds"))));
        QVERIFY(QFile::exists(CompleterFixture::file(QStringLiteral("Fixas.cds"))));
        auto *w = open(GameCode::Quina);
        QCOMPARE(w->GridComb->model()->rowCount(), 6);
        QCOMPARE(w->GridComb->model()->index(0, 1).data().toString(), QStringLiteral(" 06 05 04 03 02 "));
        QCOMPARE(w->lineCount(), 0);
        // Refused overwrite: nothing changes.
        select(w, range(7, 12));
        // The Combina.cds left by the first window makes this run ask. The answer has to be queued
        // before generate is called.
        f->dialogs->answer(Dialogs::No);
        generate(w, QStringLiteral("5"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().text, QStringLiteral("Arquivo COMBINA.CDS já exite. Sobrepõe?"));
        QCOMPARE(f->dialogs->shown().last().caption, QStringLiteral("Geração das combinações"));
        QCOMPARE(w->GridComb->model()->rowCount(), 6);
        // Keep-N works on the rows read back.
        w->EditDeixa->setText(QStringLiteral("2"));
        w->ButtonDeixa->Click();
        QCOMPARE(w->lineCount(), 2);
        QCOMPARE(w->GridComb->model()->rowCount(), 2);
        // Dupla Sena's question says more.
        auto *d = open(GameCode::DuplaSena);
        select(d, range(1, 6));
        f->dialogs->answer(Dialogs::No);
        generate(d, QStringLiteral("6"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QVERIFY(f->dialogs->shown().last().text.endsWith(
            QStringLiteral("\r\nVerifique quantos CARTÕES serão gerados \r\nmais de 20.000 poderá demorar, aguarde o término.")));
    }

    // The help texts are put on when cb_ajuda is checked and removed when it is unchecked. They
    // differ by member: Quina's size field has one and Lotofácil's has none. The second half
    // covers autorelevo, where checking turns autoRaise off.
    void hoverHelp()
    {
        auto *w = open(GameCode::Quina);
        w->cb_ajuda->setChecked(true);
        QCOMPARE(w->sendButton->toolTip(), w->navButton(0)->toolTip());
        QVERIFY(w->EditeP->toolTip().startsWith(QStringLiteral("Coloque aqui a quantidade")));
        QCOMPARE(w->ButtonAdi->toolTip(),
                 QStringLiteral("Clique Para Adicionar os números \r\n para os campos das Selecionadas"));
        w->cb_ajuda->setChecked(false);
        QVERIFY(w->ButtonAdi->toolTip().isEmpty());
        auto *l = open(GameCode::Lotofacil);
        l->cb_ajuda->setChecked(true);
        QCOMPARE(l->autorelevo->toolTip(), QStringLiteral("clique aqui para colocar,os componentes em auto relêvo"));
        QVERIFY(l->EditeP->toolTip().isEmpty());
        l->autorelevo->setChecked(true);
        QVERIFY(!l->ButtonOKGera->autoRaise());
        l->autorelevo->setChecked(false);
        QVERIFY(l->ButtonOKGera->autoRaise());
    }

    // A stopped run must leave the earlier result whole: the 136 lines from C(17, 15), the grid
    // rows and the bytes of Combina.cds. The second run uses all 25 numbers, C(25, 15) = 3268760
    // lines, so it is still going when the stop button is pressed.
    void pararStopsTheRun()
    {
        auto *w = open(GameCode::Lotofacil);
        select(w, range(1, 17));
        generate(w, QStringLiteral("15"));
        QCOMPARE(w->lineCount(), 136);
        const QByteArray before = CompleterFixture::read(QStringLiteral("Combina.cds"));
        w->marcar_todos->Click();
        w->ButtonAdi->Click();
        // generate returns only when the run is over, so the press has to be queued beforehand.
        // The timer fires as soon as the run lets events through, which is also the only time the
        // stop button can be seen.
        QTimer::singleShot(0, w, [w] {
            QVERIFY(w->btnParar->isVisible());
            w->btnParar->Click();
        });
        f->dialogs->answer(Dialogs::Yes);
        generate(w, QStringLiteral("15"));
        QVERIFY(w->btnParar->isHidden());
        QCOMPARE(w->lineCount(), 136);
        QCOMPARE(w->GridComb->model()->rowCount(), 136);
        QCOMPARE(CompleterFixture::read(QStringLiteral("Combina.cds")), before);
    }

    // The whole pool moves in one press, so the number moved last, 60, stands in row 0 of the
    // selected table. Returning that row must give back 60 and not 1.
    void markAllSelectsThePool()
    {
        auto *w = open(GameCode::MegaSena);
        w->marcar_todos->Click();
        QCOMPARE(w->GridDez->selectionModel()->selectedRows().size(), 60);
        QCOMPARE(w->GridDez->currentIndex().row(), 59);
        w->ButtonAdi->Click();
        QCOMPARE(w->LabelSele->text(), QStringLiteral("Dezenas:60"));
        QCOMPARE(w->LabelDez->text(), QStringLiteral("Dezenas:0"));
        w->GridSel->selectionModel()->select(w->GridSel->model()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        w->ButtonRetClick();
        QCOMPARE(w->LabelDez->text(), QStringLiteral("Dezenas:1"));
        QCOMPARE(w->tables().poolNumbers(), QList<int>{60});
    }
};

QTEST_MAIN(FullCombWindowTest)
#include "tst_fullcomb_window.moc"
