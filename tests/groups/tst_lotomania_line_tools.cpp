// Lotomania line tools of boxes 1-3: random marks and keeping the marked, moves between
// neighbours and whole boxes with the sorted modes they leave, the used numbers, the
// mirror within a box's own numbers, "Salvar Matriz Interno", the grid reorder, and the
// hidden work list through matrizlot.txt.
#include "LotomaniaTestSupport.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {

QStringList pairedLines(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(i + 50);
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class LotomaniaLineToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFresh(*f); }
    static QString matrizlot() { return ProgramFolder::file(QStringLiteral("matrizlot.txt")); }
    static QLabel *label(TFTrevanorcomposto_lotomania *w, const char *name)
    {
        return w->names().control<QLabel>(QLatin1String(name));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        f->closeAll();
        QFile::remove(matrizlot());
        QDir(matrizlot()).removeRecursively();
    }

    // New marks only, counted with the old ones; a spin larger than the box marks it whole.
    void markingAndKeeping()
    {
        auto *w = openClean();
        Random::setSeed(7);
        fill(w->box(1), pairedLines(10));
        w->names().setValue(QStringLiteral("SpinEdit39"), 3);
        w->names().press(QStringLiteral("SpeedButton133"));
        QCOMPARE(w->box(1).selectedCount(), 3);
        QVERIFY(!w->numeros->isHidden());
        QCOMPARE(w->numeros->text(), QStringLiteral("3 linha(s) selecionada(s)"));
        const QList<int> first = w->box(1).selectedRows();
        w->names().press(QStringLiteral("SpeedButton133"));
        QCOMPARE(w->numeros->text(), QStringLiteral("6 linha(s) selecionada(s)"));
        for (int r : first)
            QVERIFY(w->box(1).isSelected(r));

        // "Excluir n/m": the marked lines stay in order, unmarked; focus on the first line.
        QStringList marked;
        for (int r : w->box(1).selectedRows())
            marked << w->box(1).text(r);
        w->names().press(QStringLiteral("SpeedButton159"));
        QCOMPARE(lines(w->box(1)), marked);
        QCOMPARE(w->box(1).selectedCount(), 0);
        QCOMPARE(w->box(1).itemIndex(), 0);
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("6 jogos com 2 números"));

        // Spin 20 on 12 lines of box 2: all marked, the loop ends; keeping then only unmarks.
        fill(w->box(2), pairedLines(12));
        w->names().setValue(QStringLiteral("SpinEdit42"), 20);
        w->names().press(QStringLiteral("SpeedButton154"));
        QCOMPARE(w->box(2).selectedCount(), 12);
        QCOMPARE(w->numeros->text(), QStringLiteral("12 linha(s) selecionada(s)"));
        w->names().press(QStringLiteral("SpeedButton155"));
        QCOMPARE(lines(w->box(2)), pairedLines(12));
        QCOMPARE(w->box(2).selectedCount(), 0);

        // No marked line in box 3: "Excluir n/m" empties it.
        fill(w->box(3), pairedLines(4));
        w->names().press(QStringLiteral("SpeedButton157"));
        QCOMPARE(w->box(3).count(), 0);
        QCOMPARE(w->boxLabel(3)->text(), QStringLiteral("Nenhum jogo"));
    }

    void markingOddCounts_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("spin");
        QTest::addColumn<int>("marked");
        QTest::newRow("zero") << 5 << 0 << 0;
        QTest::newRow("negative") << 5 << -3 << 0;
        QTest::newRow("largest integer") << 5 << 2147483647 << 5;
        QTest::newRow("empty box") << 0 << 4 << 0;
    }
    void markingOddCounts()
    {
        QFETCH(int, lines);
        QFETCH(int, spin);
        QFETCH(int, marked);
        auto *w = openClean();
        fill(w->box(3), pairedLines(lines));
        w->names().setValue(QStringLiteral("SpinEdit43"), spin);
        w->names().press(QStringLiteral("SpeedButton156"));
        QCOMPARE(w->box(3).selectedCount(), marked);
        QCOMPARE(w->numeros->text(), QStringLiteral("%1 linha(s) selecionada(s)").arg(marked));
        QCOMPARE(w->box(3).count(), lines);
    }

    // Each row: a tool, then the sorted mode of boxes 1, 2, 3 and 11. Every box starts in the
    // opposite mode of what the tool leaves, so both switches show.
    void sortedModesAfterEachTool_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QList<int>>("after");   // -1: untouched
        QTest::newRow("1 -> 2 marked") << "SpeedButton134" << QList<int>{1, 0, -1, -1};
        QTest::newRow("2 -> 1 marked") << "SpeedButton148" << QList<int>{0, -1, -1, -1};
        QTest::newRow("2 -> 3 marked") << "SpeedButton167" << QList<int>{-1, 1, 0, -1};
        QTest::newRow("3 -> 2 marked") << "SpeedButton168" << QList<int>{-1, 0, -1, -1};
        QTest::newRow("jogos cx1 x cx2") << "SpeedButton189" << QList<int>{1, 0, -1, -1};
        QTest::newRow("jogos cx1 x cx2 (second)") << "SpeedButton188" << QList<int>{1, 0, -1, -1};
        QTest::newRow("jogos cx2 x cx3") << "SpeedButton169" << QList<int>{-1, 1, 0, -1};
        QTest::newRow("Jogar para caixa 1") << "SpeedButton222" << QList<int>{0, -1, -1, 1};
    }
    void sortedModesAfterEachTool()
    {
        QFETCH(QString, tool);
        QFETCH(QList<int>, after);
        auto *w = openClean();
        const int boxes[] = {1, 2, 3, 11};
        for (int i = 0; i < 4; ++i) {
            w->box(boxes[i]).setSorted(after[i] == 0);
            fill(w->box(boxes[i]), {QStringLiteral("%1 %1").arg(90 + i), QStringLiteral("%1 %1").arg(10 + i)});
            w->box(boxes[i]).setSelected(0, true);
        }
        w->names().press(tool);
        for (int i = 0; i < 4; ++i)
            if (after[i] >= 0)
                QCOMPARE(w->box(boxes[i]).isSorted(), after[i] == 1);
            else
                QCOMPARE(w->box(boxes[i]).isSorted(), false);
    }

    void movesOfMarkedLines()
    {
        auto *w = openClean();
        auto *right = w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton134"));
        QCOMPARE(right->text(), QString());
        QCOMPARE(right->toolTip(), QString::fromUtf8("Clique aqui para mandar os números escolhidos para o outro componente"));
        // Box 1 unsorted with "05 10" marked: box 1 sorted without it, box 2 gets it.
        fill(w->box(1), {"05 10", "01 02", "03 04"});
        w->box(1).setSelected(0, true);
        right->Click();
        QCOMPARE(lines(w->box(1)), (QStringList{"01 02", "03 04"}));
        QCOMPARE(lines(w->box(2)), QStringList{"05 10"});
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("Um jogo com 2 números."));
        fill(w->box(1), {"00 99"});
        QCOMPARE(lines(w->box(1)), (QStringList{"00 99", "01 02", "03 04"}));   // box 1 keeps sorting

        // Every line of box 2 deletes one equal line of box 1: the unmarked copy goes too.
        w->names().press(QStringLiteral("btn_limpar"));
        w->names().press(QStringLiteral("btn_limpar2"));
        fill(w->box(2), {"01 02"});
        fill(w->box(1), {"01 02", "01 02"});
        w->box(1).setSelected(1, true);
        right->Click();
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02", "01 02"}));
        QCOMPARE(w->box(1).count(), 0);

        // Back from box 3 to box 2: box 2 sorted once first, the line at its end.
        w->box(2).clear();
        fill(w->box(2), {"30 31", "20 21"});
        fill(w->box(3), {"99 98", "11 12"});
        w->box(3).setSelected(1, true);
        w->names().press(QStringLiteral("SpeedButton168"));
        QCOMPARE(lines(w->box(2)), (QStringList{"20 21", "30 31", "11 12"}));
        QCOMPARE(lines(w->box(3)), QStringList{"99 98"});
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("3 jogos com 2 números"));

        // Every move counts both boxes: an emptied box says so, no count of lines gone.
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("Um jogo com 2 números."));
        w->box(3).setSelected(0, true);
        w->names().press(QStringLiteral("SpeedButton168"));
        QCOMPARE(w->boxLabel(3)->text(), QStringLiteral("Nenhum jogo"));
        w->box(1).clear();
        fill(w->box(1), {"07 08"});
        w->box(1).setSelected(0, true);
        right->Click();
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("Nenhum jogo"));
        w->box(2).selectAll();
        w->names().press(QStringLiteral("SpeedButton167"));
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Nenhum jogo"));
        w->box(2).clear();
        fill(w->box(2), {"05 06"});
        w->box(2).setSelected(0, true);
        w->names().press(QStringLiteral("SpeedButton148"));
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Nenhum jogo"));
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("Um jogo com 2 números."));
    }

    void movesOfWholeBoxes()
    {
        auto *w = openClean();
        fill(w->box(1), {"09 10", "01 02"});
        fill(w->box(2), {"50 51"});
        w->names().press(QStringLiteral("SpeedButton189"));
        QCOMPARE(lines(w->box(2)), (QStringList{"50 51", "01 02", "09 10"}));
        QCOMPARE(w->box(1).count(), 0);
        QCOMPARE(w->boxLabel(2)->text(), QString::fromUtf8("3 jogos com 2 números"));

        // "Jogar para caixa 1": box 1 emptied first, box 11 in text order after nothing.
        fill(w->box(1), {"77 78"});
        fill(w->box(11), {"40 41", "00 05"});
        w->names().press(QStringLiteral("SpeedButton222"));
        QCOMPARE(lines(w->box(1)), (QStringList{"00 05", "40 41"}));
        QCOMPARE(w->box(11).count(), 0);
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("2 jogos com 2 números"));
        // An empty source changes nothing.
        w->names().press(QStringLiteral("btn_limpar2"));
        fill(w->box(3), {"33 34"});
        w->names().press(QStringLiteral("SpeedButton169"));
        QCOMPARE(lines(w->box(3)), QStringList{"33 34"});
    }

    void usedNumbersMirrorAndSave()
    {
        auto *w = openClean();
        fill(w->box(1), {"01 05", "05 00"});
        auto *used = w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton131"));
        QCOMPARE(used->text(), QStringLiteral("Quantas Dezenas Usadas na Matriz Abaixo"));
        used->Click();
        QCOMPARE(label(w, "lblTitTodasPedras1")->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (3)"));
        QCOMPARE(label(w, "lbltodaspedras1")->text(), QStringLiteral("00 01 05"));

        // "Salvar Matriz Interno": that text and CR LF, nothing shown.
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(readAll(matrizlot()), QByteArray("00 01 05\r\n"));
        QCOMPARE(f->dialogs->texts(), QStringList{});

        // "Espelhar Jogos" of box 1, count label untouched.
        w->boxLabel(1)->setText(QStringLiteral("x"));
        w->names().press(QStringLiteral("SpeedButton140"));
        QCOMPARE(lines(w->box(1)), (QStringList{"00", "01"}));
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("x"));

        // Box 2 mirrors within its own numbers, doubled blanks and all; box 1's labels stay.
        fill(w->box(2), {"05  06", "06 07 ", "05 06 07"});
        w->names().press(QStringLiteral("SpeedButton141"));
        QCOMPARE(lines(w->box(2)), (QStringList{"07", "05", ""}));
        QCOMPARE(label(w, "lblTitTodasPedras2")->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (3)"));
        QCOMPARE(label(w, "lbltodaspedras2")->text(), QStringLiteral("05 06 07"));
        QCOMPARE(label(w, "lbltodaspedras1")->text(), QStringLiteral("00 01 05"));
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("BitBtn1"))->text(),
                 QStringLiteral("Quantas Dezenas Usadas na Matriz Abaixo"));

        // An empty box lists nothing; box 3's mirror on it does nothing.
        w->names().press(QStringLiteral("SpeedButton142"));
        QCOMPARE(label(w, "lblTitTodasPedras3")->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (0)"));
        QCOMPARE(w->box(3).count(), 0);

        // matrizlot.txt that cannot be replaced: the error names it, nothing else changes.
        QFile::remove(matrizlot());
        QVERIFY(QDir().mkdir(matrizlot()));
        w->names().press(QStringLiteral("SpeedButton153"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->dialogs->texts().first().contains(QStringLiteral("matrizlot.txt")));
    }

    // "Ordenar Pedras" and "Embaralhar Pedras" on this window, with a hole in the groups.
    void gridReorder()
    {
        auto *w = openClean();
        QVERIFY(!w->names().widget(QStringLiteral("btnOrdenar"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("btnEmbaralhar"))->isHidden());
        sizes(w, 2, 2, 2, 6);
        click(w, {14, 2, 7, 3, 1, 9});
        w->names().press(QStringLiteral("btnOrdenar"));
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"01", "03"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"07", "09"}));
        QCOMPARE(w->pad().grids().fixedRow(), (QStringList{"02", "14"}));
        QCOMPARE(w->pad().state(2), nsFixed);
        QCOMPARE(w->pad().state(7), nsInGroup);
        // A number taken out of the middle: no cell shows a number twice after either tool.
        w->SetNumberState(3, Groups::CombinerPad::Free);
        for (const char *tool : {"btnOrdenar", "btnEmbaralhar"}) {
            w->names().press(QLatin1String(tool));
            QStringList all = w->pad().grids().groupRow(0) + w->pad().grids().groupRow(1);
            all.removeAll(QString());
            all.sort();
            QCOMPARE(all, (QStringList{"01", "07", "09"}));
        }
    }

    // The hidden work list: Buscar, thinning and Salvar by name; a missing file keeps it.
    void workList()
    {
        auto *w = openClean();
        for (const char *name : {"SpeedButton171", "SpeedButton172", "BitBtn2", "spinedit44", "spinedit45"})
            QVERIFY(!w->names().widget(QLatin1String(name))->isVisible());
        QFile file(matrizlot());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text;
        for (int i = 1; i <= 25; ++i)
            text += QByteArray::number(i) + (i % 2 ? " \r\n" : "\n");
        file.write(text);
        file.close();
        w->names().press(QStringLiteral("SpeedButton171"));
        QCOMPARE(w->ListBox_garantias->count(), 25);
        QCOMPARE(w->ListBox_garantias->text(0), QStringLiteral("1 "));
        // Saved back unchanged (CR LF after each), then thinned 8/3.
        w->names().press(QStringLiteral("SpeedButton172"));
        QByteArray crlf;
        for (int i = 1; i <= 25; ++i)
            crlf += QByteArray::number(i) + (i % 2 ? " \r\n" : "\r\n");
        QCOMPARE(readAll(matrizlot()), crlf);
        w->names().setValue(QStringLiteral("spinedit44"), 8);
        w->names().setValue(QStringLiteral("spinedit45"), 3);
        w->names().press(QStringLiteral("BitBtn2"));
        QCOMPARE(w->ListBox_garantias->count(), 19);
        QCOMPARE(w->ListBox_garantias->text(8), QStringLiteral("12"));
        // Both 0: left as it is.
        w->names().setValue(QStringLiteral("spinedit44"), 0);
        w->names().setValue(QStringLiteral("spinedit45"), 0);
        w->names().press(QStringLiteral("BitBtn2"));
        QCOMPARE(w->ListBox_garantias->count(), 19);

        // matrizlot.txt missing: the error, the list kept.
        QFile::remove(matrizlot());
        w->names().press(QStringLiteral("SpeedButton171"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QCOMPARE(w->ListBox_garantias->count(), 19);
        // Unwritable: the error, no file.
        f->dialogs->clear();
        QVERIFY(QDir().mkdir(matrizlot()));
        w->names().press(QStringLiteral("SpeedButton172"));
        QCOMPARE(f->dialogs->texts().size(), 1);
        QCOMPARE(w->ListBox_garantias->count(), 19);
    }
};

QTEST_MAIN(LotomaniaLineToolsTest)
#include "tst_lotomania_line_tools.moc"
