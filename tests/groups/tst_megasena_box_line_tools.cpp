// Whole-line tools of the Mega-Sena composite combiner: "Excluir Marcados" on box 1,
// "Marcar linhas" on box 2 with SpinEdit42, "Abrir Jgs Interno" into the matrix list.
#include "CompositeTestSupport.h"
#include "ProgramFolder.h"
#include "TFTrevanorcomposto_msena.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace CompositeSteps;

// Drives the window by setting up its boxes and spins, pressing controls by object name, then
// checking lines, marks, labels and recorded dialogs. One fixture serves all the tests, while each
// test opens its own window. The file that the load test writes lies in the program folder, so
// cleanup has to delete it.
class MegaSenaBoxLineToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return f->openFresh<TFTrevanorcomposto_msena>(); }
    static QString internalFile() { return ProgramFolder::file(QStringLiteral("matrizlot.txt")); }
    // Builds n distinct lines, so the survivors of a deletion can be told apart: numbered(5) gives
    // "01 21" to "05 25".
    static QStringList numbered(int n)
    {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QStringLiteral("%1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(i + 20);
        return out;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test runs this even after a failed check has left a test early. Without the removal, a
    // leftover file would break the missing-file step of openInternal on the next run.
    void cleanup()
    {
        f->closeAll();
        QFile::remove(internalFile());
    }

    void markLines()
    {
        struct Case {
            const char *name;
            int lines, markedBefore, spin, markedAfter;
        };
        // The spin counts new marks on top of the earlier ones, capped at the line count: 0 + 4
        // gives 4, while 8 + 4 stops at 10. Zero or a negative spin adds none.
        const Case cases[] = {
            {"4 of 10", 10, 0, 4, 4},
            {"8 marked, 4 asked: stops when all are", 10, 8, 4, 10},
            {"empty box", 0, 0, 3, 0},
            {"spin 0", 10, 2, 0, 2},
            {"spin below 0", 10, 1, -5, 1},
        };
        for (const Case &c : cases) {
            auto *w = open();
            BetListModel &b = w->box(2);
            fill(b, numbered(c.lines));
            for (int r = 0; r < c.markedBefore; ++r)
                b.setSelected(r, true);
            w->SpinEdit42->setValue(c.spin);
            // The caption starts hidden and must appear after the press even when nothing was
            // marked, as with the empty box.
            QVERIFY2(w->numeros->isHidden(), c.name);
            w->names().press(QStringLiteral("SpeedButton279"));
            QVERIFY2(b.selectedCount() == c.markedAfter, c.name);
            for (int r = 0; r < c.markedBefore; ++r)   // marked before: still marked
                QVERIFY2(b.isSelected(r), c.name);
            QVERIFY2(!w->numeros->isHidden(), c.name);
            QCOMPARE(w->numeros->text(), QStringLiteral("%1 linha(s) selecionada(s)").arg(c.markedAfter));
            QCOMPARE(w->box(1).selectedCount(), 0);   // box 1 untouched
            // cleanup runs once after the whole function, not per case, so each pass closes its
            // own window.
            CloseAllToolWindows();
            GroupsFixture::settle();
        }
    }

    void deleteMarked()
    {
        auto *w = open();
        fill(w->box(1), numbered(5));
        // Rows count from 0, so 1 and 3 are "02 22" and "04 24".
        w->box(1).setSelected(1, true);
        w->box(1).setSelected(3, true);
        // No: nothing changes.
        f->dialogs->answer(Dialogs::No);
        w->names().press(QStringLiteral("SpeedButton276"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Os jogos selecionados serão apagados, deseja continuar?")});
        // Guards first() below, which must not be called on an empty list.
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().buttons.size(), 2);
        QCOMPARE(w->box(1).count(), 5);
        // Yes: the marked lines go, the focus (no mark) on the first line, the label rewritten.
        f->dialogs->answer(Dialogs::Yes);
        w->names().press(QStringLiteral("SpeedButton276"));
        QCOMPARE(lines(w->box(1)), (QStringList{"01 21", "03 23", "05 25"}));
        QCOMPARE(w->box(1).itemIndex(), 0);
        QCOMPARE(w->box(1).selectedCount(), 0);
        QVERIFY(w->boxLabel(1)->text().startsWith(QStringLiteral("3 ")));
        // Yes with nothing marked: nothing deleted, the label still rewritten.
        w->boxLabel(1)->clear();
        f->dialogs->answer(Dialogs::Yes);
        w->names().press(QStringLiteral("SpeedButton276"));
        QCOMPARE(w->box(1).count(), 3);
        QVERIFY(!w->boxLabel(1)->text().isEmpty());
    }

    void openInternal()
    {
        auto *w = open();
        w->matrices().add(QStringLiteral("earlier"));
        // Missing file: the file error, the list kept.
        w->names().press(QStringLiteral("SpeedButton24"));
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().startsWith(QStringLiteral("Não foi possível ler o arquivo matrizlot.txt: o arquivo não existe")));
        QCOMPARE(lines(w->matrices()), QStringList{"earlier"});

        // Five lines, verbatim and in file order, in place of the earlier ones; box 1 kept.
        {
            // The inner block closes the file, flushing the text to disk before the button reads
            // it.
            QFile file(internalFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Descending numbers, a double space, letters and uneven lengths would show up any
            // sorting, trimming or parsing. The final line break must not add a sixth line.
            file.write("05 04 03\r\n01 02\r\nab  99\r\n10 20 30\r\n60\r\n");
        }
        fill(w->box(1), {"07 08"});
        w->boxLabel(1)->clear();
        w->names().press(QStringLiteral("MatricesFromFile"));
        QCOMPARE(lines(w->matrices()), (QStringList{"05 04 03", "01 02", "ab  99", "10 20 30", "60"}));
        QCOMPARE(lines(w->box(1)), QStringList{"07 08"});
        QVERIFY(!w->boxLabel(1)->text().isEmpty());
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(MegaSenaBoxLineToolsTest)
#include "tst_megasena_box_line_tools.moc"
