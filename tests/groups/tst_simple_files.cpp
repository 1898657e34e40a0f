// Opening, saving and the mirror of the simple combiners' lists.
#include "GroupsFixture.h"
#include "PlayerFile.h"
#include "SimpleTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>

using namespace SimpleSteps;

// Checks the way bets travel between files and the two lists of a combiner window. Each test
// queues the file dialog's answer first and then presses a button, since the dialog is asked for
// inside the Click. Opened text is normalised line by line before it enters the list, while saving
// and sending write the lines as they stand with CR LF ends. Failed or cancelled operations must
// leave the list as it was, which the tests show by counting its lines again.
class SimpleFilesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    template <class W>
    W *open()
    {
        W *w = OpenToolWindow<W>();
        GroupsFixture::settle();
        return w;
    }
    // Returns the full path of the file just written, ready to be queued as the answer of a file
    // dialog.
    QString write(const QString &name, const QByteArray &bytes)
    {
        f->folder->writeFile(name, bytes);
        return f->folder->file(name);
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void openNormalises()
    {
        // Numbers are sorted, a repeated one is dropped, and each is followed by a blank, the last
        // one too.
        QCOMPARE(SimpleGroupCombiner::openedLine("13 05 05 01"), QByteArray("01 05 13 "));
        QCOMPARE(SimpleGroupCombiner::openedLine(""), QByteArray());
        // Tabs and control characters separate like blanks, and text that is no number is kept and
        // sorted in. The literal is split because a hex escape would otherwise swallow the digits
        // 03.
        QCOMPARE(SimpleGroupCombiner::openedLine("\t07  ab 00\x01" "03"), QByteArray("00 03 07 ab "));

        auto *w = open<TFTrevanor>();
        // Mixes the line ends on purpose. The first CR ends a line and the CR LF after it ends an
        // empty one, a lone CR ends the third and LF the last. The byte order mark must not reach
        // the first number.
        const QString file = write("jogos.txt", "\xEF\xBB\xBF" "13 05 05 01\r\r\n02\t01\rxy\n");
        w->ListBoxJogos->betList()->add(QStringLiteral("earlier"));
        f->dialogs->answerText(file);
        w->openButton->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::OpenFile);
        QCOMPARE(f->dialogs->shown().last().caption, QString());   // the standard title
        QCOMPARE(lines(w->ListBoxJogos), (QStringList{"earlier", "01 05 13 ", "", "01 02 ", "xy "}));
        // "earlier" and the four lines of the file; the empty line counts as well.
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("5 jogos com 2 números por jogo"));

        // The other members replace.
        auto *q = open<TFTrevanor_quina>();
        q->ListBoxJogos->betList()->add(QStringLiteral("earlier"));
        f->dialogs->answerText(file);
        q->openButton->Click();
        QCOMPARE(lines(q->ListBoxJogos), (QStringList{"01 05 13 ", "", "01 02 ", "xy "}));

        // Cancelled and unreadable: nothing changes.
        f->dialogs->answerText(QString(), false);
        // false stands for a dialog that was cancelled.
        q->openButton->Click();
        f->dialogs->answerText(f->folder->file("missing.txt"));
        q->openButton->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(q->ListBoxJogos->betList()->count(), 4);
        // A read that fails midway (an unplugged stick): told with its reason, nothing changes.
        {
            // Held in a block of its own, around the one opening that is meant to fail.
            const PlayerFile::ReadFault unplugged(EIO, 6);
            f->dialogs->answerText(file);
            q->openButton->Click();
        }
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QString::fromUtf8("Não foi possível ler o arquivo jogos.txt: erro de leitura "
                                                               "no dispositivo (o disco ou o pendrive pode ter sido retirado)."));
        QCOMPARE(q->ListBoxJogos->betList()->count(), 4);
    }

    void saveWritesCrLfLatin1()
    {
        auto *w = open<TFTrevanor>();
        w->ListBoxJogos->betList()->add(QStringLiteral("01 02 03"));
        w->ListBoxJogos->betList()->add(QString::fromUtf8("ação"));
        // Given without an extension; the file is read back below as salvo.txt.
        f->dialogs->answerText(f->folder->file("salvo"));
        w->saveButton->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::SaveFile);
        QCOMPARE(f->dialogs->shown().first().caption, QString());   // the standard title
        // ç and ã become the single bytes E7 and E3, and the last line gets its CR LF like the
        // others.
        QCOMPARE(f->folder->readFile("salvo.txt"), QByteArray("01 02 03\r\na\xE7\xE3o\r\n"));

        // A folder that cannot be written (here: one that is not there): an error box,
        // the list kept.
        f->dialogs->clear();
        // The folder nowhere is never made, so opening the file for writing fails.
        f->dialogs->answerText(f->folder->file("nowhere/x.txt"));
        w->saveButton->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(w->ListBoxJogos->betList()->count(), 2);
    }

    void mirrorAndItsList()
    {
        auto *w = open<TFTrevanor>();
        w->ListBoxJogos->betList()->add(QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
        w->mirrorButton->Click();
        // The mirror holds the numbers of 1 to 25 that the bet leaves out: fifteen marked, ten
        // mirrored.
        QCOMPARE(lines(w->Listespelho), QStringList{"16 17 18 19 20 21 22 23 24 25 "});
        QCOMPARE(w->PageControl1->currentWidget(), w->TabEspelho);
        QCOMPARE(w->lbnumjogos2->text(), QString::fromUtf8("Um jogo com 10  números."));
        f->dialogs->answerText(f->folder->file("espelho.txt"));
        w->mirrorSaveButton->Click();
        // The blank that ends a mirror line is written to the file and sent as it stands.
        QCOMPARE(f->folder->readFile("espelho.txt"), QByteArray("16 17 18 19 20 21 22 23 24 25 \r\n"));
        w->mirrorSendButton->Click();
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, 2u);
        QCOMPARE(f->sender->sent.first().text, QByteArray("16 17 18 19 20 21 22 23 24 25 \r\n"));

        // A bet holding the last number, 25: the mirror stops before it.
        w->ListBoxJogos->betList()->add(QStringLiteral("11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"));
        w->mirrorButton->Click();
        // One line per bet and not three in all: the second press builds the mirror list anew
        // instead of adding to it.
        QCOMPARE(lines(w->Listespelho), (QStringList{"16 17 18 19 20 21 22 23 24 25 ", "01 02 03 04 05 06 07 08 09 10 "}));
    }
};

QTEST_MAIN(SimpleFilesTest)
#include "tst_simple_files.moc"
