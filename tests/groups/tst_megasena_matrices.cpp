// The matrices list of the Mega-Sena composite combiner: the copy buttons, picking a line,
// the matrix pass (no question inside it, asked again afterwards, "Parar" ends it) and
// "Matriz para Espelho".
#include "CompositeTestSupport.h"
#include "LineFiles.h"
#include "TFTrevanorcomposto_msena.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

using namespace CompositeSteps;

class MegaSenaMatricesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open()
    {
        auto *w = OpenToolWindow<TFTrevanorcomposto_msena>();
        GroupsFixture::settle();
        f->dialogs->clear();
        return w;
    }
    static const QStringList &matrices()
    {
        static const QStringList m{"01 02 03 04 05 06 07 08 09 10 11 12", "13 14 15 16 17 18 19 20 21 22 23 24",
                                   "25 26 27 28 29 30 31 32 33 34 35 36"};
        return m;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        CloseAllToolWindows();
        GroupsFixture::settle();
        f->dialogs->clear();
    }

    void copyAndPick()
    {
        auto *w = open();
        // An empty box: the message; its run button is shown all the same.
        w->names().press(QStringLiteral("SpeedButton12"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        QVERIFY(!w->SpeedButton27->isHidden() && w->SpeedButton30->isHidden());
        QVERIFY(w->Listbox_matrizes->isHidden());

        fill(w->box(1), matrices());
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton10"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(lines(w->matrixList()), matrices());
        QVERIFY(!w->Listbox_matrizes->isHidden() && !w->numeros->isHidden() && !w->itemselecionado2->isHidden());
        QVERIFY(!w->SpeedButton30->isHidden() && w->SpeedButton27->isHidden());

        w->matrixList().setItemIndex(1);
        w->SkipCountQuestion = true;
        w->names().press(QStringLiteral("Listbox_matrizesClick"));
        QCOMPARE(w->itemselecionado2->text(), QString::fromUtf8("O Jogo Selecionado é o de número:  2"));
        QCOMPARE(w->numeros->text(), QString::fromUtf8("O item selecionado é: ") + matrices()[1]);
        QCOMPARE(w->pad().state(13), int(Groups::CombinerPad::Pool));
        QCOMPARE(w->pad().state(1), int(Groups::CombinerPad::Free));
        QVERIFY(w->SkipCountQuestion);   // a pick leaves it alone

        // Items that are no number of 1 … 60 are left out.
        w->matrixList().setLines(CompactLines());
        w->matrixList().add(QStringLiteral("ab 99 07"));
        w->matrixList().setItemIndex(0);
        w->Listbox_matrizesClick();
        QCOMPARE(w->pad().state(7), int(Groups::CombinerPad::Pool));
        w->matrixList().setItemIndex(-1);
        w->Listbox_matrizesClick();
        QCOMPARE(w->numeros->text(), QStringLiteral("Nenhum item selecionado."));
    }

    void matrixPass()
    {
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 0, 3, 4, 6);
        fill(w->box(1), matrices());
        fill(w->box(2), {"old"});
        w->names().press(QStringLiteral("SpeedButton10"));
        w->names().press(QStringLiteral("SpeedButton30"));
        QVERIFY(f->dialogs->texts().isEmpty());   // no question inside the pass
        QVERIFY(w->keepBox(2)->isChecked());
        const QStringList built = lines(w->box(2));
        QCOMPARE(built.size(), 19);
        QCOMPARE(built.first(), QStringLiteral("old"));
        for (int i = 1; i < built.size(); ++i) {
            const int m = (i - 1) / 6;   // the matrix the game came from
            for (const QString &n : built[i].split(u' '))
                QVERIFY2(matrices()[m].contains(n), qPrintable(built[i]));
        }
        // The pass is over: a manual build asks again.
        QVERIFY(!w->SkipCountQuestion);

        // "Parar" in the first matrix ends the pass; only its games are dropped.
        w->box(2).clear();
        fill(w->box(2), {"old"});
        duringBuild(w, [w] { w->btnCancelarMontagemClick(); });
        w->names().press(QStringLiteral("SpeedButton30"));
        QCOMPARE(lines(w->box(2)), QStringList{"old"});
        QVERIFY(!w->SkipCountQuestion);
    }

    void matrixForMirror()
    {
        auto *w = open();
        // Refused (no numbers): the file is written, empty; box 2's label rewritten.
        QFile::remove(LineFiles::mirrorFilePath());
        sizes(w, 0, 1, 2, 2);
        w->boxLabel(2)->setText(QStringLiteral("x"));
        w->names().press(QStringLiteral("SpeedButton14"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QFile file(LineFiles::mirrorFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray());
        file.close();
        QVERIFY(w->box(2).isEmpty());
    }
};

QTEST_MAIN(MegaSenaMatricesTest)
#include "tst_megasena_matrices.moc"
