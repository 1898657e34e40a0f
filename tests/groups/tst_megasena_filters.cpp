// The game filters of the Mega-Sena composite combiner over box 4: binding and captions,
// the split that must add up, the sides run one after the other, the questions, a line that is no
// bet, and the reset after a build.
#include "CompositeTestSupport.h"
#include "GameFilterPanel.h"
#include "TFTrevanorcomposto_msena.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

class MegaSenaFiltersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return f->openFresh<TFTrevanorcomposto_msena>(); }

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
        QCOMPARE(p->GroupBox1->title(), QStringLiteral("Retirar:  "));
        QCOMPARE(p->GroupBox2->title(), QStringLiteral("Deixar somente jogos que contenham: "));
        QCOMPARE(p->GroupBox3->title(), QStringLiteral("Retirar somente jogos que contenham: "));
        QCOMPARE(p->GroupBox4->title(), QStringLiteral("Retirar somente jogos que contenham: "));
        for (Controls::CheckBox *b : {p->chkDeixarJogosComPares, p->chkRetirarJogosComImpares, p->chkRetirarParesEntre})
            QCOMPARE(b->text(), QStringLiteral("Somente"));
        for (auto *b : {p->btnFiltrar, p->btnFiltrar2, p->btnFiltrar3, p->btnFiltrar4})
            QCOMPARE(b->text(), QStringLiteral("Filtrar"));
    }

    void removals()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        w->PageControl1->setCurrentWidget(w->TabFiltros);

        // Without a side the split does not add up: the sum message, nothing removed.
        fill(w->box(4), {"02 13 24 35 46 57", "04 11 22 33 44 55"});
        p->chkRetirarPares->setChecked(true);
        p->spinRetirarPares->setValue(2);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->dialogs->texts().first().endsWith(QStringLiteral("(2)")));
        QCOMPARE(lines(w->box(4)), (QStringList{"02 13 24 35 46 57", "04 11 22 33 44 55"}));
        // One even below 20 and one above 40; box 4's label follows.
        f->dialogs->clear();
        p->chkRetirarAbaixo->setChecked(true);
        p->spinRetirarAbaixo->setValue(1);
        p->spinAbaixode->setValue(20);
        p->chkRetirarAcima->setChecked(true);
        p->spinRetirarAcima->setValue(1);
        p->spinAcimade->setValue(40);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts(), QStringList());
        QCOMPARE(lines(w->box(4)), (QStringList{"13 24 35 57", "11 22 33 55"}));
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("2 jogos com 4 números"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabFiltros);   // no page switch

        // A split that does not add up: refused, and the fitting side does nothing either.
        w->box(4).clear();
        fill(w->box(4), {"05 10 15 25 41 45"});
        p->chkRetirarPares->setChecked(false);
        p->chkRetirarAleatorio->setChecked(true);
        p->spinRetirarAleatorio->setValue(3);
        p->chkRetirarAbaixo->setChecked(true);
        p->spinRetirarAbaixo->setValue(1);
        p->spinAbaixode->setValue(20);
        p->chkRetirarAcima->setChecked(true);
        p->spinRetirarAcima->setValue(1);
        p->spinAcimade->setValue(40);
        p->btnFiltrar->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().endsWith(QStringLiteral("(3)")));
        QCOMPARE(lines(w->box(4)), QStringList{"05 10 15 25 41 45"});
        // The below side short of numbers: refused, and the above side that fits still runs.
        f->dialogs->clear();
        p->spinRetirarAleatorio->setValue(5);
        p->spinRetirarAbaixo->setValue(4);
        p->spinRetirarAcima->setValue(1);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"Existe jogo com quantidade de dezenas insuficientes"});
        const QString left = lines(w->box(4)).value(0);
        QVERIFY2(left == QLatin1String("05 10 15 25 41") || left == QLatin1String("05 10 15 25 45"), qPrintable(left));

        // A line that is no bet: named, nothing changed.
        f->dialogs->clear();
        fill(w->box(4), {"ab cd ef"});
        p->chkRetirarAcima->setChecked(false);
        p->spinRetirarAleatorio->setValue(1);
        p->spinRetirarAbaixo->setValue(1);
        p->btnFiltrar->Click();
        QCOMPARE(f->dialogs->texts().size(), 1);
        QVERIFY(f->dialogs->texts().first().startsWith(QString::fromUtf8("A linha 2 da lista não é uma aposta")));
        QCOMPARE(w->box(4).count(), 2);
    }

    void questions()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        // "entre" 10 and 20: the bounds do not count; only the first game is marked.
        fill(w->box(4), {"11 12 13 30 41 52", "10 20 31 33 35 37", "12 14 16 31 33 35"});
        p->chkRetirarParesEntre->setChecked(true);
        p->spinRetirarParesEntre->setValue(1);
        p->spinEntreMenor->setValue(10);
        p->spinEntreMaior->setValue(20);
        f->dialogs->answer(Dialogs::Yes);
        p->btnFiltrar4->Click();
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("Excluir 1 jogos que contenham 1 dezenas pares entre 10 e 20")});
        QCOMPARE(lines(w->box(4)), (QStringList{"10 20 31 33 35 37", "12 14 16 31 33 35"}));
        QCOMPARE(w->boxLabel(4)->text(), QString::fromUtf8("2 jogos com 6 números"));

        // No game in the band: nothing asked, nothing changed.
        f->dialogs->clear();
        p->spinRetirarParesEntre->setValue(4);
        p->btnFiltrar4->Click();
        QCOMPARE(f->dialogs->texts(), QStringList());
        QCOMPARE(w->box(4).count(), 2);

        // "Excluir " with two blanks before "contenham"; No keeps the games.
        f->dialogs->clear();
        p->chkRetirarJogosComImpares->setChecked(true);
        p->spinRetirarJogosComImpares->setValue(4);
        f->dialogs->answer(Dialogs::No);
        f->dialogs->answer(Dialogs::Ok);
        p->btnFiltrar3->Click();
        QCOMPARE(f->dialogs->texts(), (QStringList{QStringLiteral("Excluir 1 jogos que  contenham 4 dezenas impares"),
                                                   QStringLiteral("Nenhum jogo pode ser retirado.")}));
        QCOMPARE(w->box(4).count(), 2);
        // None with the count: only the message.
        f->dialogs->clear();
        f->dialogs->answer(Dialogs::Ok);
        p->spinRetirarJogosComImpares->setValue(5);
        p->btnFiltrar3->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Nenhum jogo pode ser retirado.")});
    }

    void buildResetsTheKinds()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        p->chkRetirarImpares->setChecked(true);
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos4"));
        QVERIFY(!p->chkRetirarImpares->isChecked());
        QCOMPARE(p->spinAbaixode->minValue(), 0);
    }
};

QTEST_MAIN(MegaSenaFiltersTest)
#include "tst_megasena_filters.moc"
