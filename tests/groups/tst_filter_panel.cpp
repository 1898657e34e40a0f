// The "Filtros" panel: its start state, the interplay of boxes and spins, the questions
// of the filters on a window's games list, and the build hook.
#include "GameFilterPanel.h"
#include "GroupsFixture.h"
#include "SimpleTestSupport.h"

#include <QTabWidget>
#include <QTest>

using namespace SimpleSteps;

namespace {

// "name:EnabledCheckedValue" for every control, e.g. "chkRetirarPares:E+" or "spinAbaixode:-0".
QString state(GameFilterPanel *p)
{
    // E means enabled and a minus disabled. A ticked box ends in a plus, an unticked one in
    // nothing, and a spin ends in its value.
    QStringList out;
    for (auto *b : p->findChildren<Controls::CheckBox *>())
        out << b->objectName() + QLatin1Char(':') + (b->isEnabled() ? "E" : "-") + (b->isChecked() ? "+" : "");
    for (auto *s : p->findChildren<Controls::SpinEdit *>())
        out << s->objectName() + QLatin1Char(':') + (s->isEnabled() ? "E" : "-") + QString::number(s->value());
    // Sorting makes the text independent of the order in which the panel creates its controls.
    out.sort();
    return out.join(QLatin1Char(' '));
}

// Keeps the entries whose name before the colon is listed. They stay in the sorted order of
// state(), so expected texts must be alphabetical whatever the order of names.
QString only(GameFilterPanel *p, const QStringList &names)
{
    QStringList keep;
    for (const QString &part : state(p).split(QLatin1Char(' ')))
        if (names.contains(part.section(QLatin1Char(':'), 0, 0)))
            keep << part;
    return keep.join(QLatin1Char(' '));
}

} // namespace

// The first two tests use a bare panel on an empty list, which is enough for the rules between
// controls. Only filtersOnTheGamesList opens a whole window, because it needs games, pages and a
// build.
class FilterPanelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void startState()
    {
        // Declared before the panel that receives its address, so it is destroyed after it.
        BetListView list;
        GameFilterPanel p(&list);
        for (auto *s : p.findChildren<Controls::SpinEdit *>()) {
            QVERIFY2(!s->isEnabled(), qPrintable(s->objectName()));
            QCOMPARE(s->value(), 0);
        }
        // Only the two side boxes start disabled; they wait for a count, as the interplay rows
        // show.
        for (auto *b : p.findChildren<Controls::CheckBox *>())
            QCOMPARE(b->isEnabled(), b != p.chkRetirarAbaixo && b != p.chkRetirarAcima);
        QCOMPARE(p.spinAbaixode->maxValue(), 99);
        QCOMPARE(p.spinEntreMenor->maxValue(), 100);
        QCOMPARE(p.spinEntreMaior->maxValue(), 99);
        QCOMPARE(p.spinRetirarPares->maxValue(), 100);
    }

    // Each row: steps on a fresh panel, then the state of the controls it names.
    void interplay_data()
    {
        // Steps are separated by spaces: "+name" ticks a box, "-name" unticks it and "=name:value"
        // sets a spin.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        const QStringList kind{"chkRetirarAleatorio", "chkRetirarPares", "chkRetirarImpares", "spinRetirarAleatorio",
                               "spinRetirarPares", "spinRetirarImpares", "chkRetirarAbaixo", "chkRetirarAcima"};
        QTest::newRow("a kind box enables its count")
            << "+chkRetirarPares" << kind
            << "chkRetirarAbaixo:- chkRetirarAcima:- chkRetirarAleatorio:E chkRetirarImpares:E chkRetirarPares:E+ "
               "spinRetirarAleatorio:-0 spinRetirarImpares:-0 spinRetirarPares:E0";
        // The even count of 3 falls back to 0 and its spin is disabled as soon as the odd box is
        // ticked, so an old count cannot carry over to another kind.
        QTest::newRow("one kind at a time, counts zeroed")
            << "+chkRetirarPares =spinRetirarPares:3 +chkRetirarImpares" << kind
            << "chkRetirarAbaixo:- chkRetirarAcima:- chkRetirarAleatorio:E chkRetirarImpares:E+ chkRetirarPares:E "
               "spinRetirarAleatorio:-0 spinRetirarImpares:E0 spinRetirarPares:-0";
        QTest::newRow("a count enables the two sides")
            << "+chkRetirarAleatorio =spinRetirarAleatorio:2" << QStringList{"chkRetirarAbaixo", "chkRetirarAcima"}
            << "chkRetirarAbaixo:E chkRetirarAcima:E";
        QTest::newRow("an odd count enables the two sides too")
            << "+chkRetirarImpares =spinRetirarImpares:1" << QStringList{"chkRetirarAbaixo", "chkRetirarAcima"}
            << "chkRetirarAbaixo:E chkRetirarAcima:E";
        QTest::newRow("a side box enables its spins, unticked zeroes them")
            << "+chkRetirarAleatorio =spinRetirarAleatorio:2 +chkRetirarAbaixo =spinRetirarAbaixo:2 =spinAbaixode:9"
            << QStringList{"chkRetirarAbaixo", "spinRetirarAbaixo", "spinAbaixode", "spinRetirarAcima"}
            << "chkRetirarAbaixo:E+ spinAbaixode:E9 spinRetirarAbaixo:E2 spinRetirarAcima:-0";
        // Unticking the kind goes through the whole chain: its count drops to 0, the side box is
        // unticked and disabled, and the side's own count of 2 is zeroed too.
        QTest::newRow("a kind click takes the sides off")
            << "+chkRetirarAleatorio =spinRetirarAleatorio:2 +chkRetirarAbaixo =spinRetirarAbaixo:2 -chkRetirarAleatorio"
            << QStringList{"chkRetirarAbaixo", "spinRetirarAbaixo", "spinRetirarAleatorio"}
            << "chkRetirarAbaixo:- spinRetirarAbaixo:-0 spinRetirarAleatorio:-0";
        const QStringList keep{"chkDeixarJogosComPares", "chkDeixarJogosComImpares", "spinDeixarJogosComPares",
                               "spinDeixarJogosComImpares"};
        QTest::newRow("keep: ticking one unticks the other")
            << "+chkDeixarJogosComPares =spinDeixarJogosComPares:3 +chkDeixarJogosComImpares" << keep
            << "chkDeixarJogosComImpares:E+ chkDeixarJogosComPares:E spinDeixarJogosComImpares:E0 "
               "spinDeixarJogosComPares:-0";
        // Here the spin stays enabled after its box is unticked, unlike the kind and band spins,
        // which are disabled as well as zeroed.
        QTest::newRow("keep: unticking zeroes, the spin stays enabled")
            << "+chkDeixarJogosComPares =spinDeixarJogosComPares:3 -chkDeixarJogosComPares" << keep
            << "chkDeixarJogosComImpares:E chkDeixarJogosComPares:E spinDeixarJogosComImpares:-0 "
               "spinDeixarJogosComPares:E0";
        QTest::newRow("remove: the same pairing")
            << "+chkRetirarJogosComImpares +chkRetirarJogosComPares"
            << QStringList{"chkRetirarJogosComImpares", "spinRetirarJogosComImpares", "spinRetirarJogosComPares"}
            << "chkRetirarJogosComImpares:E spinRetirarJogosComImpares:-0 spinRetirarJogosComPares:E0";
        const QStringList band{"chkRetirarParesEntre", "spinRetirarParesEntre", "spinEntreMenor", "spinEntreMaior"};
        QTest::newRow("band: a count enables the bounds")
            << "+chkRetirarParesEntre =spinRetirarParesEntre:2" << band
            << "chkRetirarParesEntre:E+ spinEntreMaior:E0 spinEntreMenor:E0 spinRetirarParesEntre:E2";
        // Unticking the band box disables all three spins: the count and both bounds.
        QTest::newRow("band: unticked, the count goes off")
            << "+chkRetirarParesEntre =spinRetirarParesEntre:2 -chkRetirarParesEntre" << band
            << "chkRetirarParesEntre:E spinEntreMaior:-0 spinEntreMenor:-0 spinRetirarParesEntre:-0";
    }
    // The steps run from left to right on a new panel, and the order matters because each change
    // can enable, disable or zero other controls.
    void interplay()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        BetListView list;
        GameFilterPanel p(&list);
        for (const QString &s : steps.split(QLatin1Char(' '))) {
            // Drops the sign and anything after the colon: "=spinRetirarPares:3" gives the name
            // spinRetirarPares, and the part after the colon gives the value 3.
            const QString name = s.mid(1).section(QLatin1Char(':'), 0, 0);
            if (s.startsWith(QLatin1Char('=')))
                p.findChild<Controls::SpinEdit *>(name)->setValue(s.section(QLatin1Char(':'), 1).toInt());
            else
                p.findChild<Controls::CheckBox *>(name)->setChecked(s.startsWith(QLatin1Char('+')));
        }
        QCOMPARE(only(&p, names), expected);
    }

    // One games list passes through all the filters in turn, so each step starts from what the one
    // before left over.
    void filtersOnTheGamesList()
    {
        auto *w = OpenToolWindow<TFTrevanor>();
        GroupsFixture::settle();
        GameFilterPanel *p = w->filters;
        QCOMPARE(w->PageControl1->widget(2), w->TabFiltros);
        auto &list = *w->ListBoxJogos->betList();
        // This bet has three odd numbers, 1, 3 and 5, and the next one has none, so a filter for 3
        // odd numbers tells them apart.
        list.add(QStringLiteral("01 02 03 04 05"));
        list.add(QStringLiteral("02 04 06 08 10"));

        // Keep the bets with 3 odd numbers: the question, Yes.
        p->chkDeixarJogosComImpares->setChecked(true);
        p->spinDeixarJogosComImpares->setValue(3);
        // The answer must be queued before the click, because the question comes up while the
        // click is being handled.
        f->dialogs->answer(Dialogs::Yes);
        p->btnFiltrar2->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        // The question counts the bets that would stay, not those that would go.
        QCOMPARE(f->dialogs->shown().first().text, QStringLiteral("Deixar 1 jogos que  contenham 3 dezenas impares"));
        QCOMPARE(f->dialogs->shown().first().caption, QStringLiteral("Confirme"));
        QCOMPARE(f->dialogs->shown().first().buttons, (QStringList{"&Sim", "&Não"}));
        QCOMPARE(lines(w->ListBoxJogos), QStringList{"01 02 03 04 05"});
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("Um jogo com 5 números."));

        // Nothing qualifies: no question, then "Nenhum jogo pode ser retirado.".
        f->dialogs->clear();
        // The one bet left has 3 odd numbers, so none has 4. The list is not emptied, as the next
        // filter still finds that bet.
        p->spinDeixarJogosComImpares->setValue(4);
        p->btnFiltrar2->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"Nenhum jogo pode ser retirado."});

        // Removing numbers shows "Jogos" in Lotofácil.
        w->PageControl1->setCurrentWidget(w->TabFiltros);
        p->chkRetirarPares->setChecked(true);
        p->spinRetirarPares->setValue(2);
        p->chkRetirarAbaixo->setChecked(true);
        p->spinRetirarAbaixo->setValue(2);
        p->spinAbaixode->setValue(5);
        p->btnFiltrar->Click();
        // The even numbers below 5 are 02 and 04; both go, which leaves three numbers of the bet.
        QCOMPARE(lines(w->ListBoxJogos), QStringList{"01 03 05"});
        QCOMPARE(w->PageControl1->currentWidget(), w->TabJogos);

        // Band: no message when nothing is marked.
        f->dialogs->clear();
        p->chkRetirarImparesEntre->setChecked(true);
        // The remaining bet 01 03 05 has at most one odd number from 5 to 10, so a count of 3
        // marks nothing.
        p->spinRetirarImparesEntre->setValue(3);
        p->spinEntreMenor->setValue(5);
        p->spinEntreMaior->setValue(10);
        p->btnFiltrar4->Click();
        QVERIFY(f->dialogs->shown().isEmpty());

        // A successful build unticks the kind boxes, zeroing and disabling the spins.
        p->chkRetirarAleatorio->setChecked(true);
        p->spinRetirarAleatorio->setValue(1);
        sizes(w, 0, 1, 2, 1);
        click(w, {7, 8});
        // Queued before the build is started, which asks for the number of games.
        f->answerCount();
        w->btnMontarJogos->Click();
        for (auto *b : {p->chkRetirarAleatorio, p->chkRetirarPares, p->chkRetirarImpares, p->chkRetirarAbaixo})
            QVERIFY(!b->isChecked());
        // Unticking the kind box is enough to reset these spins, by the same chain that the
        // interplay rows check on a bare panel.
        for (auto *s : {p->spinRetirarAleatorio, p->spinRetirarAbaixo, p->spinAbaixode})
            QVERIFY(!s->isEnabled() && s->value() == 0);
    }
};

// Supplies main() for this test program; the moc include below is needed because the class with
// Q_OBJECT lives in this .cpp.
QTEST_MAIN(FilterPanelTest)
#include "tst_filter_panel.moc"
