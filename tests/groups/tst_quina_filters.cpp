// The game filters of the Quina composite combiner over box 4: removals with their split,
// the parity and range questions, refusals that leave box 4 whole, and the build's untick.
#include "CompositeTestSupport.h"
#include "GameFilterPanel.h"
#include "TFTrevanorcomposto_quina.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

// The filter tests fill box 4, tick kinds on the panel, set their numbers and click one of its
// four filter buttons. Results are read back from box 4, its label and the dialogs, so a refusal
// is proved both by its message and by the unchanged lines.
class QuinaFiltersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }
    // Unticking first makes the tick a real change even when the box was already ticked. The
    // number is set last, so that neither change of the box can alter it.
    static void kind(Controls::CheckBox *box, Controls::SpinEdit *spin, int n)
    {
        box->setChecked(false);
        box->setChecked(true);
        spin->setValue(n);
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void boundToBoxFour()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        QCOMPARE(p->target(), w->boxView(4));
        QCOMPARE(p->parentWidget(), w->TabFiltros);
        QCOMPARE(p->spinEntreMenor->maxValue(), 100);
        QCOMPARE(p->spinEntreMaior->maxValue(), 99);
        QCOMPARE(p->spinAbaixode->maxValue(), 99);
        QCOMPARE(p->spinRetirarImpares->maxValue(), 100);
        QVERIFY(!p->spinRetirarAleatorio->isEnabled() && !p->chkRetirarAcima->isEnabled());
        QCOMPARE(p->spinRetirarAleatorio->value(), 0);
        QCOMPARE(p->GroupBox1->title(), QStringLiteral("Retirar:  "));
    }

    void removals()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        // Two of five, in their order, one blank between, none at the ends.
        fill(w->box(4), {"01 02 03 04 05", "10 20 30 40 50"});
        kind(p->chkRetirarAleatorio, p->spinRetirarAleatorio, 2);
        p->btnFiltrar->Click();
        for (const QString &line : lines(w->box(4))) {
            // Three two-digit numbers and two blanks give 3 × 2 + 2 = 8 characters. The numbers
            // left are not named here, only their count, spacing and order.
            QCOMPARE(line.size(), 8);
            QCOMPARE(line.trimmed(), line);
            QStringList n = line.split(u' ');
            QStringList sorted = n;
            sorted.sort();
            // Sorting as text equals sorting by value because the numbers all have two digits.
            // Both games start in ascending order, so a sorted rest means that the order was kept.
            QCOMPARE(n, sorted);
        }
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("2 jogos com 3 números "));

        // Too few even numbers in one game: the message, nothing changes.
        w->box(4).clear();
        // The first game has one even number, 02, where two are to go, while the second has four.
        // One unfit game refuses the filter for the whole list, so the second keeps its numbers
        // too.
        fill(w->box(4), {"01 02 03 05 07", "02 04 06 08 09"});
        const QStringList before = lines(w->box(4));
        kind(p->chkRetirarPares, p->spinRetirarPares, 2);
        p->btnFiltrar->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QStringLiteral("Existe jogo com quantidade de dezenas insuficientes"));
        QCOMPARE(lines(w->box(4)), before);

        // The split must add up to the count: the message names it.
        f->dialogs->clear();
        w->box(4).clear();
        fill(w->box(4), {"05 15 45 60 70"});
        kind(p->chkRetirarAleatorio, p->spinRetirarAleatorio, 2);
        // Only the lower part of the split is set: 1 below and none above add up to 1, not 2.
        p->chkRetirarAbaixo->setChecked(true);
        p->spinRetirarAbaixo->setValue(1);
        p->spinAbaixode->setValue(40);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("A soma do nr. de dezenas abaixo com o nr. de dezenas acima\r\n"
                                            "é diferente do nr. total de dezenas (2)")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(4)), QStringList{"05 15 45 60 70"});
        // One below 40 and one above 40.
        p->chkRetirarAcima->setChecked(true);
        p->spinRetirarAcima->setValue(1);
        p->spinAcimade->setValue(40);
        p->btnFiltrar->Click();
        QVERIFY(!lines(w->box(4)).isEmpty());
        const QStringList left = lines(w->box(4)).first().split(u' ');
        QCOMPARE(left.size(), 3);
        QCOMPARE(int(std::count_if(left.begin(), left.end(), [](const QString &s) { return s.toInt() < 40; })), 1);

        // A line of letters: the message, box 4 unchanged.
        f->dialogs->clear();
        w->box(4).clear();
        // The valid first line must keep its five numbers as well. The message counts lines from
        // 1.
        fill(w->box(4), {"01 02 03 04 05", "ab cd ef gh ij"});
        kind(p->chkRetirarAleatorio, p->spinRetirarAleatorio, 1);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("A linha 2 da lista não é uma aposta: \"ab cd ef gh ij\"")});
        QCOMPARE(lines(w->box(4)), (QStringList{"01 02 03 04 05", "ab cd ef gh ij"}));
    }

    void keepRemoveAndRange()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        // Keep games with exactly 3 even numbers when none has 3: no question.
        p->btnFiltrar2->Click();   // N = 0: nothing
        QVERIFY(f->dialogs->shown().isEmpty());
        // Both games have two even numbers, 02 and 04. As no game has three, the filter reports it
        // and leaves the box alone instead of emptying it.
        fill(w->box(4), {"01 02 03 04 05", "02 04 05 07 09"});
        p->chkDeixarJogosComPares->setChecked(true);
        p->spinDeixarJogosComPares->setValue(3);
        p->btnFiltrar2->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Nenhum jogo pode ser retirado.")});
        QCOMPARE(w->box(4).count(), 2);

        // Remove games with 2 even numbers: the question; No leaves them.
        f->dialogs->clear();
        p->chkRetirarJogosComPares->setChecked(true);
        // Now both games match, so the question counts 2. The answer is queued before the click
        // that raises the question, and after No a second message follows.
        p->spinRetirarJogosComPares->setValue(2);
        f->dialogs->answer(Dialogs::No);
        p->btnFiltrar3->Click();
        QCOMPARE(f->dialogs->texts(), (QStringList{QStringLiteral("Excluir 2 jogos que  contenham 2 dezenas pares"),
                                                   QStringLiteral("Nenhum jogo pode ser retirado.")}));
        QCOMPARE(w->box(4).count(), 2);

        // Two odd numbers strictly between 10 and 50: 11 and 49 count, 10 and 50 do not.
        f->dialogs->clear();
        w->box(4).clear();
        // The first game counts two, 11 and 49. The second has the odd numbers 11, 51 and 53, but
        // the last two lie above 50, so it counts one and stays.
        fill(w->box(4), {"10 11 49 50 60", "10 11 50 51 53"});
        p->chkRetirarImparesEntre->setChecked(true);
        p->spinRetirarImparesEntre->setValue(2);
        p->spinEntreMenor->setValue(10);
        p->spinEntreMaior->setValue(50);
        f->dialogs->answer(Dialogs::No);
        p->btnFiltrar4->Click();
        // After No this button leaves the question as the only text, without the further message
        // that btnFiltrar3 gives.
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("Excluir 1 jogos que contenham 2 dezenas impares entre 10 e 50")});
        QCOMPARE(w->box(4).count(), 2);
        // Box 4 still holds both games, so the same click can be repeated with Yes once the
        // earlier question is cleared from the list.
        f->dialogs->clear();
        f->dialogs->answer(Dialogs::Yes);
        p->btnFiltrar4->Click();
        QCOMPARE(lines(w->box(4)), QStringList{"10 11 50 51 53"});
        // A single game has its own wording in the label instead of the count form.
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("Um jogo com 5 números."));
    }

    void aCompletedBuildUnticksTheKinds()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        kind(p->chkRetirarPares, p->spinRetirarPares, 1);
        // Two groups of one number, with one number per game, make two games from 3 and 4.
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QCOMPARE(w->box(4).count(), 2);
        // The build into box 4 also takes the number back to 0, so a kind set up before a build
        // has to be set again after it.
        QVERIFY(!p->chkRetirarPares->isChecked());
        QCOMPARE(p->spinRetirarPares->value(), 0);
    }
};

QTEST_MAIN(QuinaFiltersTest)
#include "tst_quina_filters.moc"
