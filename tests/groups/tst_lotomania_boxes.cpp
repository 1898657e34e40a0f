// Lotomania game boxes: count texts, Abrir's normalising and its keep-on-failure, Salvar,
// the internal file, "Limpar Todos", the sends with their game and "Trab/ com Matrizes".
#include "LotomaniaTestSupport.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {
// Uses the pad's own captions, so a run that reaches 100 is written as the pad shows it.
QStringList numbers(int from, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << NumberPad::caption(from + i);
    return out;
}
} // namespace

// Each slot opens a fresh form on the shared fixture and works through its buttons. File dialogs
// are answered in advance with paths in the fixture's folder, and results are read from boxes,
// labels, files, dialogs and the recorded sends. State kept in the fixture, such as the sent list,
// carries over between data rows.
class LotomaniaBoxesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Returns the full path, ready to be given as the answer to a file dialog. The local QFile
    // closes on return, so the bytes are on disk before a button reads them, and a second call
    // with the same name overwrites the file.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = f->folder->path() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void countTexts_data()
    {
        QTest::addColumn<QStringList>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QStringList{} << QStringLiteral("Nenhum jogo");
        // The singular text ends in a full stop; the plural ones do not.
        QTest::newRow("one of 20") << QStringList{numbers(1, 20).join(u' ')} << QString::fromUtf8("Um jogo com 20 números.");
        QStringList fifty;
        for (int i = 0; i < 50; ++i)
            fifty << numbers(51, 50).join(u' ');
        QTest::newRow("50 of 50") << fifty << QString::fromUtf8("50 jogos com 50 números");
        // The numbers per game come from the first line alone, so an empty one gives 0 although
        // the second game has two.
        QTest::newRow("first line empty") << QStringList{"", "01 02"} << QString::fromUtf8("2 jogos com 0 números");
    }
    void countTexts()
    {
        QFETCH(QStringList, box);
        QFETCH(QString, text);
        auto *w = open(*f);
        fill(w->box(5), box);
        // Called directly, because no button press comes between filling the box and reading its
        // label.
        w->GameCountText(5);
        QCOMPARE(w->boxLabel(5)->text(), text);
    }

    void openNormalisesAndKeepsOnFailure_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("label");
        // The repeated 05 is dropped before counting, hence 3 and not 4. Each number is followed
        // by a blank, the last one too.
        QTest::newRow("sorted, 00 first, repeats dropped")
            << QByteArray("10 05 05 00\r\n") << QStringList{"00 05 10 "} << QString::fromUtf8("Um jogo com 3 números.");
        // Splitting at each CR gives 03 01, an empty line and 02 01. The final CR ends the last
        // line and adds no fourth.
        QTest::newRow("CR ends, tabs, blank lines") << QByteArray("03\t01\r\r02 01\r")
                                                    << QStringList{"01 03 ", "", "01 02 "}
                                                    << QString::fromUtf8("3 jogos com 2 números");
        // Entries are neither checked nor converted: they sort as text, with digits before
        // letters, and each one counts as a number.
        QTest::newRow("not numbers") << QByteArray("ab 000 101\n") << QStringList{"000 101 ab "}
                                     << QString::fromUtf8("Um jogo com 3 números.");
        QTest::newRow("blank first line") << QByteArray("\n\n05 04\n") << QStringList{"", "", "04 05 "}
                                          << QString::fromUtf8("3 jogos com 0 números");
    }
    void openNormalisesAndKeepsOnFailure()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, opened);
        QFETCH(QString, label);
        auto *w = open(*f);
        fill(w->box(7), {"old"});
        // The answer is queued before the press, since the dialog is raised and answered while the
        // press runs.
        f->dialogs->answerText(write(QStringLiteral("abrir.txt"), file));
        w->names().press(QStringLiteral("btn_abrirjogos7"));
        QCOMPARE(lines(w->box(7)), opened);
        QCOMPARE(w->boxLabel(7)->text(), label);
        // Cancelled or unreadable: box and label kept.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btn_abrirjogos7"));
        f->dialogs->answerText(f->folder->path() + QStringLiteral("/none.txt"));
        w->names().press(QStringLiteral("btn_abrirjogos7"));
        QCOMPARE(lines(w->box(7)), opened);
        QCOMPARE(w->boxLabel(7)->text(), label);
    }

    void openedBoxOneIsReplacedToo()
    {
        auto *w = open(*f);
        fill(w->box(1), {"old"});
        // The keep tick does not protect the box from opening a file: the old line is replaced,
        // not added to.
        w->keepBox(1)->setChecked(true);
        f->dialogs->answerText(write(QStringLiteral("um.txt"), "02 01 02\r\n"));
        w->names().press(QStringLiteral("btn_abrirjogos"));
        QCOMPARE(lines(w->box(1)), QStringList{"01 02 "});
    }

    void saveThenOpen()
    {
        auto *w = open(*f);
        fill(w->box(3), {" 07 03 00", "01 02"});
        const QString path = f->folder->path() + QStringLiteral("/caixa3.apo");
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btnSalvarJogos3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Saving writes the lines as they stand, leading blank and order included. Sorting and
        // tidying happen on opening, which is why the same file comes back as 00 03 07 with a
        // blank at its end.
        QCOMPARE(file.readAll(), QByteArray(" 07 03 00\r\n01 02\r\n"));
        f->dialogs->answerText(path);
        w->names().press(QStringLiteral("btn_abrirjogos3"));
        QCOMPARE(lines(w->box(3)), (QStringList{"00 03 07 ", "01 02 "}));
    }

    void internalFile()
    {
        auto *w = open(*f);
        fill(w->box(4), {" 01 02", "03  04 "});
        w->names().press(QStringLiteral("SpeedButton147"));
        QFile file(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(" 01 02\r\n03  04 \r\n"));
        // Closed here because the file is read by the next buttons and deleted further down, which
        // some systems refuse while it is open.
        file.close();
        // Byte for byte into box 2 and into the matrix list.
        w->names().press(QStringLiteral("SpeedButton137"));
        QCOMPARE(lines(w->box(2)), (QStringList{" 01 02", "03  04 "}));
        // The leading blank of the first line does not count as an entry, so the label says 2.
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("2 jogos com 2 números"));
        w->names().press(QStringLiteral("SpeedButton191"));
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), (QStringList{" 01 02", "03  04 "}));
        // Missing: an error box, the lists kept.
        QFile::remove(file.fileName());
        w->names().press(QStringLiteral("SpeedButton69"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        w->names().press(QStringLiteral("SpeedButton191"));
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        // The list still has the two lines read before the file was removed, so a failed read must
        // not clear it first.
        QCOMPARE(w->Listbox_matrizes->betList()->count(), 2);
        QVERIFY(w->names().has(QStringLiteral("SpeedButton135")));
    }

    void limparTodos()
    {
        auto *w = open(*f);
        for (int b = 1; b <= 11; ++b) {
            fill(w->box(b), {"01"});
            w->GameCountText(b);
            // Not each box has a keep control; a null pointer stands for none. Those that exist
            // are ticked, so the clearing below has to work in spite of them.
            if (w->keepBox(b))
                w->keepBox(b)->setChecked(true);
        }
        w->names().press(QStringLiteral("SpeedButton13"));
        for (int b = 1; b <= 11; ++b) {
            QCOMPARE(w->box(b).count(), 0);
            // The label ends up blank, unlike the "Nenhum jogo" that the count text gives for an
            // empty box.
            QCOMPARE(w->boxLabel(b)->text(), QString());
        }
        for (const char *name : {"concatenar1", "concatenar3", "concatenar4x", "concatenar5x", "concatenar6x",
                                 "concatenartotal1"})
            QVERIFY(!w->names().control<Controls::CheckBox>(QLatin1String(name))->isChecked());
        // "Criar Mais Jogos" goes back to the pad.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton14"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }

    void formarJogos()
    {
        auto *w = open(*f);
        // No leading box: box 3 copied; one: box 1 copied; two: the product, box 2 fastest.
        fill(w->box(3), {"30", "31"});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), (QStringList{"30", "31"}));
        fill(w->box(1), {"01", "02"});
        w->names().press(QStringLiteral("SpeedButton5"));
        // Box 3 still has its two lines, but a filled box 1 takes precedence. The earlier 30 and
        // 31 are gone from box 11 because its keep tick is off.
        QCOMPARE(lines(w->box(11)), (QStringList{"01", "02"}));
        fill(w->box(2), {"11", "12"});
        w->box(3).clear();
        // With the tick on, the 2 x 2 = 4 products go behind the two lines already there, which
        // makes 6. The label still says one number per game, as it is read from the first line.
        w->keepBox(11)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), (QStringList{"01", "02", "01 11", "01 12", "02 11", "02 12"}));
        QCOMPARE(w->boxLabel(11)->text(), QString::fromUtf8("6 jogos com 1 números"));
    }

    void sendsCarryLotomania_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        // The number in a button's name is not always its box: btnConferencia9 sends box 11.
        const QList<QPair<const char *, int>> rows{{"btnConferencia", 1},  {"btnConferencia2", 2}, {"btnConferencia3", 3},
                                                   {"btnConferencia4", 4}, {"btnConferencia5", 5}, {"btnConferencia6", 6},
                                                   {"btnConferencia7", 7}, {"btnConferencia9", 11}};
        for (const auto &r : rows)
            QTest::newRow(r.first) << QString::fromLatin1(r.first) << r.second;
    }
    void sendsCarryLotomania()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        auto *w = open(*f);
        // The sender belongs to the shared fixture, so the sends of earlier rows have to go before
        // counting.
        f->sender->sent.clear();
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        fill(w->box(box), {"01 02 03"});
        w->names().press(button);
        // One send after two presses: the press on the empty box gave its message and sent
        // nothing.
        QCOMPARE(f->sender->sent.size(), 1);
        // The cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(f->sender->sent.first().gameCode, quint32(3));
    }

    void sendToMatrices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QRect>("place");
        // The rectangle holds the run button's expected position and size. A width of 0 means the
        // size is not checked for this row.
        QTest::newRow("box 1") << "SpeedButton21" << 1 << "SpeedButton30" << QRect(1004, 236, 0, 0);
        QTest::newRow("box 2") << "SpeedButton22" << 2 << "SpeedButton32" << QRect(1004, 236, 101, 26);
        QTest::newRow("box 3") << "SpeedButton37" << 3 << "SpeedButton36" << QRect(948, 236, 101, 26);
        QTest::newRow("box 4") << "SpeedButton25" << 4 << "g5" << QRect(839, 405, 101, 26);
    }
    void sendToMatrices()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(QString, run);
        QFETCH(QRect, place);
        auto *w = open(*f);
        // Ticked beforehand because the send from box 1 unticks it, while the other three leave it
        // on.
        w->cb_matriz2->setChecked(true);
        w->PageControl1->setCurrentWidget(w->TabJogos);
        // An empty box: the run button and page change, then the message; nothing else.
        sizes(w, 1, 0, 0, 1);
        // With one fixed place set, this click makes 5 a fixed number. It serves as a marker: the
        // refused press must leave it, and the successful one must free it.
        click(w, {5});
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        // Exactly one of the four run buttons may be showing. isHidden() reads the widget's own
        // flag, so the check does not depend on whether its page or window is visible.
        for (const char *r : {"SpeedButton30", "SpeedButton32", "SpeedButton36", "g5"})
            QCOMPARE(w->names().widget(QLatin1String(r))->isHidden(), run != QLatin1String(r));
        QWidget *shown = w->names().widget(run);
        QCOMPARE(shown->pos(), place.topLeft());
        if (place.width() > 0)
            QCOMPARE(shown->size(), place.size());
        QCOMPARE(w->pad().state(5), nsFixed);
        QVERIFY(w->Listbox_matrizes->isHidden());
        // With lines: the pad freed, the list shown with the box's lines.
        fill(w->box(box), {"01 02", "03 04"});
        w->names().press(button);
        QCOMPARE(w->pad().state(5), nsFree);
        QVERIFY(!w->Listbox_matrizes->isHidden());
        QVERIFY(!w->numeros->isHidden());
        QVERIFY(!w->itemselecionado2->isHidden());
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), (QStringList{"01 02", "03 04"}));
        QCOMPARE(w->cb_matriz2->isChecked(), box != 1);
        // Leaving "Configurações" blanks the list's labels.
        w->numeros->setText(QStringLiteral("x"));
        w->itemselecionado2->setText(QStringLiteral("y"));
        w->PageControl1->setCurrentWidget(w->TabJogos);
        QCOMPARE(w->numeros->text(), QString());
        QCOMPARE(w->itemselecionado2->text(), QString());
    }
};

QTEST_MAIN(LotomaniaBoxesTest)
#include "tst_lotomania_boxes.moc"
