// The matrices list of the Mega-Sena composite combiner: the copy buttons, picking a line,
// the matrix pass (no question inside it, asked again afterwards, "Parar" ends it) and
// "Matriz para Espelho".
#include "CompositeTestSupport.h"
#include "LineFiles.h"
#include "RowPickDialog.h"
#include "TFTrevanorcomposto_msena.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QTest>

namespace {
// Runs `inside` while the modal quadra dialog is up; closes it by the close box if still up.
void whileShown(RowPickDialog *d, std::function<void()> inside)
{
    QTimer::singleShot(0, d, [d, inside] {
        inside();
        if (d->isVisible())
            d->reject();
    });
}

QList<int> pooled(TFTrevanorcomposto_msena *w, const std::vector<int> &among)
{
    QList<int> out;
    for (int n : among)
        if (w->pad().state(n) == int(Groups::CombinerPad::Pool))
            out << n;
    return out;
}

int pooledCount(TFTrevanorcomposto_msena *w)
{
    int c = 0;
    for (int n = 1; n <= 60; ++n)
        c += w->pad().state(n) == int(Groups::CombinerPad::Pool);
    return c;
}
} // namespace

using namespace CompositeSteps;

class MegaSenaMatricesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    std::unique_ptr<Tfrm_pedra_linha_megasena> quadras;

    TFTrevanorcomposto_msena *open() { return f->openFresh<TFTrevanorcomposto_msena>(); }
    static const QStringList &matrices()
    {
        static const QStringList m{"01 02 03 04 05 06 07 08 09 10 11 12", "13 14 15 16 17 18 19 20 21 22 23 24",
                                   "25 26 27 28 29 30 31 32 33 34 35 36"};
        return m;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        quadras = std::make_unique<Tfrm_pedra_linha_megasena>();
        frm_pedra_linha_megasena = quadras.get();
    }
    void cleanupTestCase()
    {
        frm_pedra_linha_megasena = nullptr;
        quadras.reset();
        f.reset();
    }
    void cleanup() { f->closeAll(); }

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
        QCOMPARE(lines(w->matrices()), matrices());
        QVERIFY(!w->Listbox_matrizes->isHidden() && !w->numeros->isHidden() && !w->itemselecionado2->isHidden());
        QVERIFY(!w->SpeedButton30->isHidden() && w->SpeedButton27->isHidden());

        w->matrices().setItemIndex(1);
        w->SkipCountQuestion = true;
        w->names().press(QStringLiteral("Listbox_matrizesClick"));
        QCOMPARE(w->itemselecionado2->text(), QString::fromUtf8("O Jogo Selecionado é o de número:  2"));
        QCOMPARE(w->numeros->text(), QString::fromUtf8("O item selecionado é: ") + matrices()[1]);
        QCOMPARE(w->pad().state(13), int(Groups::CombinerPad::Pool));
        QCOMPARE(w->pad().state(1), int(Groups::CombinerPad::Free));
        QVERIFY(w->SkipCountQuestion);   // a pick leaves it alone

        // Items that are no number of 1 … 60 are left out.
        w->matrices().setLines(CompactLines());
        w->matrices().add(QStringLiteral("ab 99 07"));
        w->matrices().setItemIndex(0);
        w->Listbox_matrizesClick();
        QCOMPARE(w->pad().state(7), int(Groups::CombinerPad::Pool));
        w->matrices().setItemIndex(-1);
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

    void sorteioMatriz()
    {
        auto *w = open();
        QVERIFY(w->btnSorteioMatriz->isHidden() && w->btnMatriz->isHidden());
        w->names().press(QStringLiteral("rbMatrizes"));
        QVERIFY(!w->btnSorteioMatriz->isHidden() && w->btnMatriz->isHidden());

        // Two matrices, each built into box 2 after its lines, sorted, unasked.
        sizes(w, 0, 3, 2, 6);
        w->matrices().add(QStringLiteral("12 11 10 09 08 07"));
        w->matrices().add(QStringLiteral("30 29 28 27 26 25"));
        fill(w->box(2), {"old"});
        w->names().control<QCheckBox>(QStringLiteral("chkRetirarPares"))->setChecked(true);
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QVERIFY(f->dialogs->texts().isEmpty());
        // A finished build resets the filter page.
        QVERIFY(!w->names().control<QCheckBox>(QStringLiteral("chkRetirarPares"))->isChecked());
        QCOMPARE(lines(w->box(2)),
                 (QStringList{"old", "07 08 09 10 11 12", "25 26 27 28 29 30"}));
        QVERIFY(w->rbMatrizes->isChecked());
        QVERIFY(!w->SkipCountQuestion);

        // A matrix short of numbers: the refusal, and the radio ticked again.
        w->matrices().add(QStringLiteral("01 02"));
        w->box(2).clear();
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(w->rbMatrizes->isChecked());
    }

    void quadraTools()
    {
        // Quadra q: a, a + 1, a + 10, a + 11.
        QCOMPARE(TFTrevanorcomposto_msena::QuadraNumbers(1), (std::vector<int>{1, 2, 11, 12}));
        QCOMPARE(TFTrevanorcomposto_msena::QuadraNumbers(5), (std::vector<int>{9, 10, 19, 20}));
        QCOMPARE(TFTrevanorcomposto_msena::QuadraNumbers(6), (std::vector<int>{21, 22, 31, 32}));
        QCOMPARE(TFTrevanorcomposto_msena::QuadraNumbers(15), (std::vector<int>{49, 50, 59, 60}));

        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        Tfrm_pedra_linha_megasena *d = quadras.get();
        // " Nº por quadra ": each ticked quadra its own count; an unticked one nothing.
        whileShown(d, [d] {
            QVERIFY(d->perRow->isVisible() && !d->equal->isVisible());
            QVERIFY(d->rowSpin(15)->isVisible());
            d->rowBox(1)->setChecked(true);
            d->rowBox(15)->setChecked(true);
            d->rowSpin(1)->setValue(2);
            d->rowSpin(15)->setValue(4);
            d->rowSpin(7)->setValue(3);   // not ticked
            d->perRow->Click();
        });
        w->names().press(QStringLiteral("SpeedButton7"));
        QCOMPARE(pooled(w, {1, 2, 11, 12}).size(), 2);
        QCOMPARE(pooled(w, {49, 50, 59, 60}).size(), 4);
        QCOMPARE(pooledCount(w), 6);

        // " Nº iguais p/ quadra": the common count for every ticked quadra, the pad cleared first.
        whileShown(d, [d] {
            QVERIFY(!d->perRow->isVisible() && d->equal->isVisible());
            QVERIFY(!d->rowSpin(2)->isVisible());
            for (int q = 1; q <= 15; ++q)
                d->rowBox(q)->setChecked(q == 2 || q == 6);
            d->rowSpin(1)->setValue(3);
            d->equal->Click();
        });
        w->names().press(QStringLiteral("SpeedButton8"));
        QCOMPARE(pooled(w, {3, 4, 13, 14}).size(), 3);
        QCOMPARE(pooled(w, {21, 22, 31, 32}).size(), 3);
        QCOMPARE(pooledCount(w), 6);

        // Closed by its close box: the pad cleared, nothing marked.
        whileShown(d, [] {});
        w->names().press(QStringLiteral("SpeedButton8"));
        QCOMPARE(pooledCount(w), 0);
    }
};

QTEST_MAIN(MegaSenaMatricesTest)
#include "tst_megasena_matrices.moc"
