// The game filters of the Dupla Sena composite combiner over the total box: ranges, the
// removals, the parity and range questions, the count text, and the build that unticks.
#include "CompositeTestSupport.h"
#include "GameFilterPanel.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

// Fills the total box by hand, sets the filter panel and checks which lines or numbers remain
// after a filter button is pressed. The panel works directly on box 11 of the combiner, so its
// effect is read from that box and its label. The steps share one window and build on each other,
// which is why the box and the recorded dialogs are cleared in between. The last step runs a build
// to show that it resets the panel.
class DuplaSenaFiltersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open() { return f->openFresh<TFTrevanorcomposto_dsena>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void boundToTheTotalBox()
    {
        auto *w = open();
        GameFilterPanel *p = w->filters;
        QCOMPARE(p->target(), w->boxView(11));
        QCOMPARE(p->spinEntreMenor->maxValue(), 99);
        QCOMPARE(p->spinAbaixode->maxValue(), 99);
        QCOMPARE(p->spinRetirarAleatorio->maxValue(), 100);
        QVERIFY(!p->spinRetirarPares->isEnabled() && !p->chkRetirarAbaixo->isEnabled());
        QCOMPARE(p->GroupBox1->title(), QStringLiteral("Retirar:  "));
        for (Controls::CheckBox *c : {p->chkDeixarJogosComPares, p->chkDeixarJogosComImpares, p->chkRetirarJogosComPares,
                                      p->chkRetirarJogosComImpares, p->chkRetirarParesEntre, p->chkRetirarImparesEntre})
            QCOMPARE(c->text(), QStringLiteral("Somente"));

        // Two numbers out of every game of seven, in their order.
        fill(w->box(11), {"01 02 03 04 05 06 07", "11 12 13 14 15 16 17"});
        p->chkRetirarAleatorio->setChecked(true);
        p->spinRetirarAleatorio->setValue(2);
        p->btnFiltrar->Click();
        // Which numbers go is random, so only the size, 7 - 2 = 5, and the order are checked.
        // Sorting as text is enough because all numbers have two digits.
        for (const QString &line : lines(w->box(11))) {
            const QStringList n = line.split(u' ');
            QCOMPARE(n.size(), 5);
            QStringList sorted = n;
            sorted.sort();
            QCOMPARE(n, sorted);
        }
        QCOMPARE(w->boxLabel(11)->text(), QString::fromUtf8("2 jogos com 5 números"));

        // A split that does not add up.
        w->box(11).clear();
        fill(w->box(11), {"05 10 15 25 41 45 50"});
        p->chkRetirarAleatorio->setChecked(false);
        p->chkRetirarAleatorio->setChecked(true);
        // Three are to be removed, but the split asks for one below 20 and one above 40, together
        // only two. The filter refuses, names the total in its message and leaves the game whole.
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
        QCOMPARE(w->box(11).count(), 1);
        // Two split as one below 20 and one above 40.
        f->dialogs->clear();
        // Now 1 + 1 = 2 adds up. Of 05 10 15 two must remain, of 41 45 50 also two, and 25 lies in
        // neither range and must stay.
        p->spinRetirarAleatorio->setValue(2);
        p->btnFiltrar->Click();
        QVERIFY(!lines(w->box(11)).isEmpty());
        const QStringList left = lines(w->box(11)).first().split(u' ');
        QCOMPARE(left.size(), 5);
        QVERIFY(left.contains(QStringLiteral("25")));
        QCOMPARE(int(std::count_if(left.begin(), left.end(), [](const QString &s) { return s.toInt() < 20; })), 2);
        QCOMPARE(int(std::count_if(left.begin(), left.end(), [](const QString &s) { return s.toInt() > 40; })), 2);

        // Range filter: the bounds do not count; No leaves the games.
        w->box(11).clear();
        // Strictly between 10 and 20 the first game has two even numbers, 12 and 14, and the
        // second has three, 12, 14 and 16, so exactly one game matches. If the bounds counted, the
        // first would have four and nothing would match.
        fill(w->box(11), {"10 12 14 20", "11 12 14 16"});
        p->chkRetirarParesEntre->setChecked(true);
        p->spinRetirarParesEntre->setValue(2);
        p->spinEntreMenor->setValue(10);
        p->spinEntreMaior->setValue(20);
        // The answer must be in place before the filter asks its question.
        f->dialogs->answer(Dialogs::No);
        p->btnFiltrar4->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(),
                 QStringLiteral("Excluir 1 jogos que contenham 2 dezenas pares entre 10 e 20"));
        QCOMPARE(w->box(11).count(), 2);

        // A finished build unticks the kind boxes.
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos5"));
        QVERIFY(!p->chkRetirarAleatorio->isChecked());
        QCOMPARE(p->spinRetirarAleatorio->value(), 0);
    }
};

QTEST_MAIN(DuplaSenaFiltersTest)
#include "tst_dsena_filters.moc"
