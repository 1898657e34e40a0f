/*
 * Works the bet list of the playslip windows through their buttons and compares its lines, its
 * selection and the recorded messages. Each test gets a new fixture and a temporary folder for its
 * bet files. A dialog's answer is queued before the click that opens the dialog, so the order of
 * those two calls matters. Loaded lines end in a blank, while lines sorted by button do not, and
 * the expected texts keep that difference.
 */
#include "BetListTools.h"
#include "PlayerFile.h"
#include "SetupFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

using Controls::CheckBox;
using Controls::SpeedButton;

class TestBetList : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<SetupFixture>();
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        // The windows close before the folder with their files is removed.
        f.reset();
        dir.reset();
    }

    void splitByDelimiter_data();
    void splitByDelimiter();
    void loaders_data();
    void loaders();
    void cancelAndUnreadableKeepTheList();
    void severalFilesAppend();
    void sortNumbersAndLines();
    void megaSenaSearchAndDelete();
    void lineDescription();

private:
    // Writes the bytes as given, without text mode, so that CR, LF and a byte order mark reach the
    // loader unchanged. The file is closed on return, before anyone reads it.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir->filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }
    // An empty path stands for a cancelled dialog: the second argument of answerText() is then
    // false.
    void load(PlayslipWindow *w, const QString &path)
    {
        f->dialogs->answerText(path, !path.isEmpty());
        SetupFixture::child<SpeedButton>(w, "SpeedButton5")->Click();
    }
    static QStringList lines(PlayslipWindow *w)
    {
        QStringList out;
        for (int i = 0; i < w->Listapostas().count(); ++i)
            out << w->Listapostas().text(i);
        return out;
    }
    std::unique_ptr<SetupFixture> f;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestBetList::splitByDelimiter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("blanks and tabs") << "  05\t01  03 " << QStringList{"05", "01", "03"};
    // The literal is cut after \x01 because a hex escape would take the digits 02 as its own.
    QTest::newRow("control characters") << QString("01\x01" "02\r03") << QStringList{"01", "02", "03"};
    // Blanks inside quotes do not split, and a doubled quote stands for one: "c""d" gives c"d.
    QTest::newRow("quotes") << R"("a b" "c""d" e)" << QStringList{"a b", "c\"d", "e"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestBetList::splitByDelimiter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QCOMPARE(BetListTools::SplitByDelimiter(QLatin1Char(' '), text), items);
}

void TestBetList::loaders_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("filter");
    // For Lotofácil, 05 01 03 01 becomes "01 03 05 ": sorted, the second 01 dropped, a blank after
    // each number. The empty middle line stays as an empty item, but the last line end adds none,
    // so three items are expected.
    const QByteArray mixed = "05 01 03 01\r\n\r\n02\t04  \r\n";
    QTest::newRow("LF normalises") << PlayslipWindowId::Lotofacil << mixed << QStringList{"01 03 05 ", "", "02 04 "}
                                   << "txt (*.txt);;apo (*.apo)";
    // The three leading bytes are the UTF-8 byte order mark, which must not end up in the first
    // bet. This window also offers its file filters in the other order.
    QTest::newRow("Ind normalises, apo first") << PlayslipWindowId::Independencia << QByteArray("\xEF\xBB\xBF" "03 01\n")
                                               << QStringList{"01 03 "} << "apo (*.apo);;txt (*.txt)";
    // CR alone ends a line here. Lines with only blanks or a tab are dropped, while " 06 07" keeps
    // its leading blank, since this window does not rearrange the numbers.
    QTest::newRow("QN as read") << PlayslipWindowId::Quina << QByteArray("01 02 03 04 05\r   \r\t\r 06 07\r")
                                << QStringList{"01 02 03 04 05 ", " 06 07 "} << "txt (*.txt);;apo (*.apo)";
    // Byte E9 is not valid UTF-8 on its own; it must come out as é, and the line is not refused
    // for holding something other than a number.
    QTest::newRow("LM Windows-1252 bytes kept") << PlayslipWindowId::Lotomania << QByteArray("00 99 \xe9\n")
                                                << QStringList{QString::fromLatin1("00 99 \xe9 ")} << "txt (*.txt);;apo (*.apo)";
}

void TestBetList::loaders()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QString, filter);
    PlayslipWindow *w = f->open(id);
    // This line has to be gone afterwards: without cb_concatenar a load replaces the list.
    w->Listapostas().add(QStringLiteral("old"));
    load(w, file("bets.txt", bytes));
    QCOMPARE(lines(w), expected);
    QVERIFY(!f->dialogs->shown().isEmpty());
    // For a file dialog the record keeps the filter in its buttons, so the order of the file types
    // is checked there.
    QCOMPARE(f->dialogs->shown().last().buttons, QStringList{filter});
}

// Four loads that bring nothing, each followed by a count that must still be 1: a cancelled
// dialog, a missing file, a binary file and a read error.
void TestBetList::cancelAndUnreadableKeepTheList()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::MegaSena);
    w->Listapostas().add(QStringLiteral("01 02 03 04 05 06 "));
    load(w, QString());   // cancelled
    QCOMPARE(w->Listapostas().count(), 1);
    load(w, dir->filePath("missing.txt"));
    QCOMPARE(w->Listapostas().count(), 1);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QVERIFY(f->dialogs->texts().last().startsWith("Não foi possível ler o arquivo missing.txt: "));
    // The length 7 is given because the text holds a zero byte, at which a plain C string would
    // end after five.
    load(w, file("binary.apo", QByteArray("01 02\0\x03", 7)));
    QCOMPARE(w->Listapostas().count(), 1);
    QVERIFY(f->dialogs->texts().last().startsWith("Não foi possível ler o arquivo binary.apo: "));
    {
        const QString bets = file("pendrive.txt", "07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n");
        // The file itself is sound, so the failure comes from this object. It lives to the end of
        // the block, which spans the load and leaves the checks outside.
        const PlayerFile::ReadFault unplugged(EIO, 10);
        load(w, bets);
    }
    QCOMPARE(w->Listapostas().count(), 1);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Não foi possível ler o arquivo pendrive.txt: erro de leitura no "
                                                 "dispositivo (o disco ou o pendrive pode ter sido retirado)."));
}

void TestBetList::severalFilesAppend()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
    SetupFixture::child<CheckBox>(w, "cb_concatenar")->setChecked(true);
    load(w, file("a.txt", "01\n02\n03\n"));
    // Four more lines make 3 + 4 = 7. The last one, 07, has no line end and still counts.
    load(w, file("b.txt", "04\n05\n06\n07"));
    QCOMPARE(w->Listapostas().count(), 7);
    QCOMPARE(w->Listapostas().text(6), QString("07 "));
    // A cancelled load must not add or clear anything in appending mode either.
    load(w, QString());
    QCOMPARE(w->Listapostas().count(), 7);
    SetupFixture::child<CheckBox>(w, "cb_concatenar")->setChecked(false);
    load(w, file("c.txt", "09\n"));
    QCOMPARE(lines(w), QStringList{"09 "});
}

void TestBetList::sortNumbersAndLines()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::Lotomania);
    w->Listapostas().add(QStringLiteral("00 07 03 07"));
    w->Listapostas().add(QStringLiteral(" 01 05"));
    // Within a line, 00 goes after the other numbers and a repeated number stays once: 00 07 03 07
    // becomes 03 07 00. The leading blank of the second line goes too.
    SetupFixture::child<SpeedButton>(w, "spb_ordenar")->Click();
    QCOMPARE(lines(w), (QStringList{"03 07 00", "01 05"}));
    // Now whole lines change places: 01 05 comes before 03 07 00.
    SetupFixture::child<SpeedButton>(w, "SpeedButton131")->Click();
    QCOMPARE(lines(w), (QStringList{"01 05", "03 07 00"}));
    // Sorted for the window's life: a load takes its sorted places.
    load(w, file("more.txt", "09 10\n02 04\n"));
    QCOMPARE(lines(w), (QStringList{"02 04 ", "09 10 "}));
    // A line added by hand also takes its sorted place: 05 falls between "02 04 " and "09 10 ", at
    // index 1.
    w->Listapostas().add(QStringLiteral("05"));
    QCOMPARE(w->Listapostas().text(1), QString("05"));
}

void TestBetList::megaSenaSearchAndDelete()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::MegaSena);
    for (const char *l : {"05 10 15 20 25 30 ", "01 02 03 04 05 06 ", "07 08 09 10 11 12 ", "05 11 22 33 44 55 "})
        w->Listapostas().add(QString::fromLatin1(l));
    auto *search = SetupFixture::child<QLineEdit>(w, "Edit43");
    search->setText("05");
    QCOMPARE(w->Listapostas().itemIndex(), 3);   // from the second line on, the first last
    search->setText("01");
    QCOMPARE(w->Listapostas().itemIndex(), 1);
    search->setText("99");
    QCOMPARE(w->Listapostas().itemIndex(), -1);

    w->Listapostas().setItemIndex(2);
    // The first press is answered with No and must leave all four lines, so the deletion hangs on
    // the answer and not on the press.
    f->dialogs->answer(Dialogs::No);
    SetupFixture::child<SpeedButton>(w, "spbExcluiJogosMarcados")->Click();
    QCOMPARE(w->Listapostas().count(), 4);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Os jogos selecionados serão apagados, deseja continuar?"));
    f->dialogs->answer(Dialogs::Yes);
    SetupFixture::child<SpeedButton>(w, "spbExcluiJogosMarcados")->Click();
    QCOMPARE(w->Listapostas().count(), 3);
    QCOMPARE(w->Listapostas().text(2), QString("05 11 22 33 44 55 "));
    QCOMPARE(w->Listapostas().itemIndex(), 0);
    // No line selected: nothing deleted, the first selected.
    w->Listapostas().setItemIndex(-1);
    f->dialogs->answer(Dialogs::Yes);
    SetupFixture::child<SpeedButton>(w, "spbExcluiJogosMarcados")->Click();
    QCOMPARE(w->Listapostas().count(), 3);
    QCOMPARE(w->Listapostas().itemIndex(), 0);
}

void TestBetList::lineDescription()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::MegaSena);
    for (const char *l : {"a", "b", "01 02 03 04 05 06 "})
        w->Listapostas().add(QString::fromLatin1(l));
    auto *item = SetupFixture::child<QLabel>(w, "itemselecionado");
    QCOMPARE(item->text(), QString("Item Selecionado"));
    w->ListapostasClick();
    QCOMPARE(item->text(), QString("Item Selecionado"));   // nothing selected: unchanged
    w->Listapostas().setItemIndex(2);
    w->ListapostasClick();
    // The label counts lines from 1, gives the six numbers of the bet and drops the trailing blank
    // of the line.
    QCOMPARE(item->text(), QString("Listapostas - Linha nº 3    (6 pedras)\r01 02 03 04 05 06"));
}

QTEST_MAIN(TestBetList)
#include "tst_bet_list.moc"
