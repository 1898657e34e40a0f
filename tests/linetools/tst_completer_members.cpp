// What each completer member has of its own: the pad buttons' end states, the mode pages,
// the pick lists, the Lotofácil focus rule, Lotomania's 00 and the Mega-Sena pad tools.
#include "BetLine.h"
#include "CompleterFixture.h"
#include <QApplication>
#include "LineFiles.h"
#include "TabInto.h"

#include <QFocusEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Goes from 1 to the member's highest number, so the result is ascending whatever order the boxes
// were ticked in. For Lotomania the number 100 is the box that a 00 in a line ticks.
QList<int> tickedNumbers(CompleterWindow *w)
{
    QList<int> out;
    for (int n = 1; n <= w->member().highest; ++n)
        if (w->numberBox(n)->isChecked())
            out << n;
    return out;
}

// Follows the order of the member's size table. The tests compare it with a list of one size, so a
// second ticked size makes them fail too.
QList<int> tickedSizes(CompleterWindow *w)
{
    QList<int> out;
    for (const SizeBox &s : w->member().sizes)
        if (w->sizeBox(s.size)->isChecked())
            out << s.size;
    return out;
}

// Asks the window instead of a named box, because on some members the keep choice is a radio
// button and not the cb_concatenar check box.
bool keepTicked(CompleterWindow *w)
{
    return w->keepsListOnLoad();
}

// Replaces the list's lines, selects a row and calls the handler directly. A row of -1 stands for
// no selection, a case that the members treat differently.
void pick(CompleterWindow *w, BetListView *list, const QStringList &lines, int row)
{
    list->betList()->setLines(CompleterFixture::linesOf(lines));
    list->betList()->setItemIndex(row);
    w->TickListedNumbers(list);
}

// Delivers only the event, at once and without moving the real focus, so a test can choose the
// reason freely. sendEvent does not take ownership, which is why the event can live on the stack.
void focusIn(QWidget *w, Qt::FocusReason why)
{
    QFocusEvent e(QEvent::FocusIn, why);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Most tests here run once for every member and take the expected differences from w->member(),
// the same table the window is built on; the rest open one game by name. The fixture is made anew
// for each data row, so ticks, lists and files do not carry over.
class CompleterMembersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CompleterFixture> f;

    CompleterWindow *openMember()
    {
        // Reads the game column of the current data row, so this works only in a test whose data
        // function has an int column of that name. memberRows() provides it.
        QFETCH(int, game);
        return f->open(GameCode(game));
    }

private slots:
    void init() { f = std::make_unique<CompleterFixture>(); }
    void cleanup() { f.reset(); }

    void pagesAtCreation_data() { memberRows(); }
    void pagesAtCreation()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        QCOMPARE(w->pages->objectName(), QLatin1String(m.pageControl));
        QCOMPARE(w->pages->count(), 5);
        QStringList captions;
        for (int i = 0; i < 5; ++i) {
            captions << w->pages->tabText(i);
            QVERIFY(w->pages->isTabVisible(i));
        }
        // Lotofácil names its quadra tabs as its mode radios; the others keep the short names.
        const QStringList quadraTabs = m.game == GameCode::Lotofacil
                                           ? QStringList({"Quadras Impares e Pares", "Quadras Impares", "Quadras pares"})
                                           : QStringList({"Quadras todas", "Q_Impares", "Q_Pares"});
        QCOMPARE(captions, QStringList({"Dezenas", "Entre Valores"}) + quadraTabs);
        QCOMPARE(w->pages->currentWidget()->objectName(),
                 QLatin1String(m.quadraTabInFront ? "tbsQuadrasLF" : "tbsDezenas"));
        QCOMPARE(w->numberBox(m.highest)->text(), QString::fromLatin1(twoDigits(m.highest)));
        // The box after the highest number must be missing, which fixes the size of the pad from
        // both sides.
        QVERIFY(!w->numberBox(m.highest + 1));
        // isHidden reads the list's own flag, so the result does not depend on which tab is in
        // front.
        QCOMPARE(!w->combina_peganumeros->isHidden(), m.pickListShown);
        for (const QuadraTable *t : {&m.all, &m.odd, &m.even})
            for (const QuadraGroup &g : t->groups) {
                QVERIFY2(w->spin(g.spin), qPrintable(g.spin));
                QCOMPARE(w->spin(g.spin)->maxValue(), 4);
            }
        QCOMPARE(w->spin(QStringLiteral("spe_inicial"))->maxValue(), m.rangeMax);
    }

    // Every tab shows whole beside the others, none behind the bar's scroll arrows.
    void everyTabInSight_data() { memberRows(); }
    void everyTabInSight()
    {
        CompleterWindow *w = openMember();
        // The tab positions are only final once the window has been laid out on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTabBar *bar = w->pages->tabBar();
        // QTabBar keeps its scroll arrows as QToolButton children even when they are not needed,
        // so they are tested for being visible and not for being there.
        for (QToolButton *arrow : bar->findChildren<QToolButton *>())
            QVERIFY2(!arrow->isVisible(), "the tabs scroll");
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->tabRect(i).left() >= 0 && bar->tabRect(i).right() < bar->width(),
                     qPrintable(bar->tabText(i)));
    }

    void modePages_data() { memberRows(); }
    void modePages()
    {
        CompleterWindow *w = openMember();
        w->radio(QStringLiteral("Rdb_Q_Impares"))->setChecked(true);
        // isVisibleTo asks whether the pages would show if the window did, so the check holds even
        // when the window itself is not on the screen.
        QVERIFY(w->pages->isVisibleTo(w));
        // The odd quadra mode leaves its own tab as the only one visible; the loop also checks
        // that the other four are gone.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w->pages->isTabVisible(i), w->pages->widget(i)->objectName() == QLatin1String("tbsQdrImpares"));
        w->radio(QStringLiteral("rdb_quais"))->setChecked(true);
        QCOMPARE(w->pages->currentWidget()->objectName(), QStringLiteral("tbsDezenas"));
        // The parity radios run nothing: the page stays as it was.
        w->radio(QStringLiteral("RdbPar"))->setChecked(true);
        QVERIFY(w->pages->isVisibleTo(w));
        w->radio(QStringLiteral("Rdb_entre"))->setChecked(true);
        QCOMPARE(w->pages->currentWidget()->objectName(), QStringLiteral("tbsEntreValores"));
    }

    // Choosing RdbTodos alone leaves the pages where they are; it takes the click on the odd tab's
    // surface after it to hide them.
    void duplaSenaOddTabClick()
    {
        CompleterWindow *w = f->open(GameCode::DuplaSena);
        w->radio(QStringLiteral("Rdb_Q_Impares"))->setChecked(true);
        w->radio(QStringLiteral("RdbTodos"))->setChecked(true);
        QVERIFY(w->pages->isVisibleTo(w));
        auto *area = qobject_cast<QScrollArea *>(w->tab(QStringLiteral("tbsQdrImpares")));
        // The click goes to the widget inside the scroll area, not to the area itself, and lands
        // close to its corner.
        QTest::mouseClick(area->widget(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!w->pages->isVisibleTo(w));
    }

    void markAllAndClearAll_data() { memberRows(); }
    void markAllAndClearAll()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        w->button(QLatin1String(m.padMarkAll))->Click();
        QCOMPARE(tickedNumbers(w).size(), m.highest);
        // The size box ticked last is the one size left ticked.
        const QMap<int, int> lastSize{{int(GameCode::Lotofacil), 15}, {int(GameCode::DuplaSena), 3},
                                      {int(GameCode::MegaSena), 3},   {int(GameCode::Lotomania), 60},
                                      {int(GameCode::Quina), 5}};
        QCOMPARE(tickedSizes(w), QList<int>({lastSize.value(int(m.game))}));
        // Marking everything also turns on the keep option, except on the members where that is a
        // radio button.
        QCOMPARE(keepTicked(w), !m.keepIsRadio);
        for (const QuadraTable *t : {&m.all, &m.odd, &m.even})
            if (t->lone.name)
                QVERIFY(w->checkBox(QLatin1String(t->lone.name))->isChecked());
        w->button(QLatin1String(m.padClear))->Click();
        QVERIFY(tickedNumbers(w).isEmpty());
        QVERIFY(tickedSizes(w).isEmpty());
        QVERIFY(!keepTicked(w));
        for (const QuadraTable *t : {&m.all, &m.odd, &m.even})
            if (t->lone.name)
                QVERIFY(!w->checkBox(QLatin1String(t->lone.name))->isChecked());
        // Then the run asks for a size.
        w->ReceiveLines(CompleterFixture::linesOf({"01"}));
        w->gerarCombinacoesClick();
        QCOMPARE(f->dialogs->texts(), QStringList({QString::fromUtf8(m.sizeMessage)}));
    }

    void quadraClearResetsEverySpin_data() { memberRows(); }
    void quadraClearResetsEverySpin()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        if (!m.quadraClear[1])
            QSKIP("Dupla Sena has no such button");
        // The values are set in two different quadra tables and in the range field, because this
        // one button has to reset them all and not just the group it stands beside.
        w->spin(m.all.groups[0].spin)->setValue(3);
        w->spin(m.even.groups[0].spin)->setValue(2);
        w->spin(QStringLiteral("spe_final"))->setValue(9);
        if (w->spinCompletar)
            w->spinCompletar->setValue(4);
        w->button(QLatin1String(m.quadraClear[1]))->Click();
        QCOMPARE(w->spin(m.all.groups[0].spin)->value(), 0);
        QCOMPARE(w->spin(m.even.groups[0].spin)->value(), 0);
        QCOMPARE(w->spin(QStringLiteral("spe_final"))->value(), 0);
        // Only some members have this spin box; on the others the pointer is null.
        if (w->spinCompletar)
            QCOMPARE(w->spinCompletar->value(), 0);
    }

    // Covers how a line is read. Lotofácil's row has 5, 100 and ab, which are not two-digit
    // numbers and are passed over. 00 means 100 for Lotomania, so "03 00 45" ticks 3, 45 and 100,
    // while Quina ignores it.
    void picks_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("LF") << int(GameCode::Lotofacil) << "01 07 25 5 100 ab" << QList<int>{1, 7, 25};
        QTest::newRow("DS") << int(GameCode::DuplaSena) << "01 07 33" << QList<int>{1, 7, 33};
        QTest::newRow("MS") << int(GameCode::MegaSena) << "05 17 60" << QList<int>{5, 17, 60};
        QTest::newRow("LM") << int(GameCode::Lotomania) << "03 00 45" << QList<int>{3, 45, 100};
        QTest::newRow("QN") << int(GameCode::Quina) << "07 33 80 00" << QList<int>{7, 33, 80};
    }
    void picks()
    {
        QFETCH(int, game);
        QFETCH(QString, line);
        QFETCH(QList<int>, numbers);
        CompleterWindow *w = f->open(GameCode(game));
        const CompleterMember &m = w->member();
        // Box 2 is in none of the lines, so it shows that a pick replaces the earlier ticks
        // instead of adding to them.
        w->numberBox(2)->setChecked(true);
        if (!m.keepIsRadio)
            w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        w->combina_peganumeros->show();
        // Row 1 is picked and not row 0; reading the first line instead would tick 10.
        pick(w, w->combina_peganumeros, {QStringLiteral("10"), line}, 1);
        QCOMPARE(tickedNumbers(w), numbers);
        QCOMPARE(tickedSizes(w), QList<int>({m.pickSize}));
        QVERIFY(!keepTicked(w));
        // No line selected: Lotofácil does nothing at all, the others untick everything.
        w->numberBox(2)->setChecked(true);
        w->combina_peganumeros->betList()->setItemIndex(-1);
        w->TickListedNumbers(w->combina_peganumeros);
        QCOMPARE(tickedNumbers(w).contains(2), m.pickNeedsSelection);
    }

    // Filling the list is enough by itself to clear the numbers, the sizes and the keep box; no
    // line is picked here.
    void duplaSenaFillingThePickListUnticks()
    {
        CompleterWindow *w = f->open(GameCode::DuplaSena);
        w->numberBox(5)->setChecked(true);
        w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        w->FillPickList(CompleterFixture::linesOf({"01 02", "03 04", "05 06"}));
        QVERIFY(tickedNumbers(w).isEmpty());
        QVERIFY(!keepTicked(w));
        QVERIFY(tickedSizes(w).isEmpty());
    }

    // Entering the list field with the mouse or the Tab key starts a new entry: with the keep box
    // on an empty line is added, with it off the list is cleared. The first three events must do
    // neither, as they are not the user's own step into the field.
    void lotofacilFocusRuleAndButton4()
    {
        CompleterWindow *w = f->open(GameCode::Lotofacil);
        w->ReceiveLines(CompleterFixture::linesOf({"01 02", "03 04"}));
        focusIn(w->LstNumeros, Qt::ActiveWindowFocusReason);
        focusIn(w->LstNumeros, Qt::OtherFocusReason);
        // A Tab reason with no Tab pressed: how an MDI frame hands its first control the focus.
        focusIn(w->LstNumeros, Qt::TabFocusReason);
        QCOMPARE(w->lines().count(), 2);
        w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        // tabInto stands for a real Tab press, unlike the bare events above, and keys reach a
        // widget only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        tabInto(w->LstNumeros);
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01 02", "03 04", ""}));
        w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(false);
        focusIn(w->LstNumeros, Qt::MouseFocusReason);
        QVERIFY(w->lines().isEmpty());
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Nenhum jogo"));
        // Other members keep their list.
        CompleterWindow *q = f->open(GameCode::Quina);
        q->ReceiveLines(CompleterFixture::linesOf({"01 02"}));
        focusIn(q->LstNumeros, Qt::MouseFocusReason);
        QCOMPARE(q->lines().count(), 1);
        // "Button4" with no line selected changes nothing.
        w->numberBox(3)->setChecked(true);
        w->findChild<Controls::Button *>(QStringLiteral("Button4"))->Click();
        QCOMPARE(tickedNumbers(w), QList<int>({3}));
    }

    // Marking all ticks every number and leaves size 15, so in the chosen-numbers mode both the
    // short line and the empty one are filled up to 15. For Quina the keep option, on after the
    // same button, makes the file's line follow the one already there.
    void markAllThenChosenNumbersFillsTheLines()
    {
        CompleterWindow *w = f->open(GameCode::Lotofacil);
        w->button(QStringLiteral("SpeedButton10"))->Click();
        w->radio(QStringLiteral("rdb_quais"))->setChecked(true);
        w->ReceiveLines(CompleterFixture::linesOf({"01 02", ""}));
        w->gerarCombinacoesClick();
        for (int i = 0; i < 2; ++i)
            QCOMPARE(BetLine::count(w->lines().text(i)), 15);
        // Quina: after "Marcar todos" loading appends.
        CompleterWindow *q = f->open(GameCode::Quina);
        q->button(QStringLiteral("SpeedButton10"))->Click();
        // The file is written without a blank at the end of the line; loading adds it, hence the
        // "01 02 " expected below.
        CompleterFixture::write(QStringLiteral("q.txt"), "01 02\r\n");
        q->ReceiveLines(CompleterFixture::linesOf({"05 06"}));
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("q.txt")));
        q->abrirArquivosClick();
        QCOMPARE(CompleterFixture::textsOf(q->lines()), QStringList({"05 06", "01 02 "}));
    }

    void mirrorFileButtons()
    {
        CompleterWindow *lf = f->open(GameCode::Lotofacil);
        // This line shows what happens to the list: it must survive the missing file, and it must
        // be gone after the file has been read.
        lf->combina_peganumeros->betList()->add(QStringLiteral("keep"));
        lf->button(QStringLiteral("SpeedButton9"))->Click();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().last().contains(QStringLiteral("não existe")));
        QCOMPARE(lf->combina_peganumeros->betList()->count(), 1);
        CompleterWindow *lm = f->open(GameCode::Lotomania);
        f->dialogs->clear();
        lm->button(QStringLiteral("SpeedButton13"))->Click();   // missing: nothing at all
        QVERIFY(f->dialogs->shown().isEmpty());
        // The three kinds of line end in one file: a lone CR, a lone LF and CR LF. Each ends a
        // line, so the text gives three lines, the last one empty.
        CompleterFixture::write(QStringLiteral("mespelho.txt"), "01 02 \r03 00 \n\r\n");
        lm->button(QStringLiteral("SpeedButton13"))->Click();
        QCOMPARE(CompleterFixture::textsOf(*lm->combina_peganumeros->betList()), QStringList({"01 02 ", "03 00 ", ""}));
        lf->button(QStringLiteral("SpeedButton9"))->Click();
        // Three and not four: the "keep" line is replaced, not added to.
        QCOMPARE(lf->combina_peganumeros->betList()->count(), 3);
    }

    // The first button ticks 1 to 5, 11 to 15 and 21 to 25, the left half of three rows of ten.
    // The later steps depend on each other: SpeedButton18 collects the numbers used in the list,
    // and SpeedButton17 then writes the ticked numbers that are not among them.
    void megaSenaPadTools()
    {
        CompleterWindow *w = f->open(GameCode::MegaSena);
        w->button(QStringLiteral("SpeedButton13"))->Click();
        QCOMPARE(tickedNumbers(w), QList<int>({1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25}));
        w->button(QStringLiteral("SpeedButton15"))->Click();
        QCOMPARE(tickedNumbers(w).size(), 30);
        QVERIFY(tickedNumbers(w).contains(36) && tickedNumbers(w).contains(60));
        w->button(QStringLiteral("SpeedButton7"))->Click();

        w->SpeedButton18Click();   // empty list
        QCOMPARE(w->Label49->text(), QStringLiteral("Todas as Pedras utilizadas na combinação (0)"));
        // 03 stands in two lines but counts once, and the empty line and the extra blanks add
        // nothing: 01, 02, 03 and 04 make the 4 in the label.
        w->ReceiveLines(CompleterFixture::linesOf({"01 02 03", "", " 03  04"}));
        w->SpeedButton18Click();
        QCOMPARE(w->Label49->text(), QStringLiteral("Todas as Pedras utilizadas na combinação (4)"));
        QCOMPARE(w->spinCompletar->value(), 3);
        QCOMPARE(CompleterFixture::textsOf(*w->lstnumeros2->betList()), QStringList({"01 02 03 04"}));
        // Ticked are 1 to 6 and used are 01 to 04, so 05 and 06 are left. A tick remaining from
        // the patterns above would show up in this line as well.
        for (int n = 1; n <= 6; ++n)
            w->numberBox(n)->setChecked(true);
        w->SpeedButton17Click();
        QCOMPARE(CompleterFixture::textsOf(*w->listespelho2->betList()), QStringList({"05 06 "}));
        // A pick from the used-numbers list.
        w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        pick(w, w->lstnumeros2, {"05 17 60"}, 0);
        QCOMPARE(tickedNumbers(w), QList<int>({5, 17, 60}));
        QVERIFY(!keepTicked(w));
        QCOMPARE(tickedSizes(w), QList<int>({6}));
        // With no row selected this list unticks everything, although it does hold a line.
        pick(w, w->listespelho2, {"05 06 "}, -1);
        QVERIFY(tickedNumbers(w).isEmpty());
    }

    // The recording browser is installed before any click, so no real one is started. Its
    // ownership passes to Services, and the test keeps no pointer to it.
    void videoLinks()
    {
        auto browser = std::make_unique<Services::RecordingBrowser>();
        Services::install(std::move(browser));
        CompleterWindow *w = f->open(GameCode::Lotomania);
        QCOMPARE(w->button(QStringLiteral("spb_videos"))->toolTip(), QStringLiteral("Veja o Vídeo sobre esta combinação"));
        w->button(QStringLiteral("spb_videos"))->Click();
        QCOMPARE(f->dialogs->shown().size(), 1);   // no address set: the plain message
        // Dupla Sena's button has a different object name, and Quina has none called spb_videos.
        QVERIFY(f->open(GameCode::DuplaSena)->button(QStringLiteral("SpeedButton51")));
        QVERIFY(!f->open(GameCode::Quina)->button(QStringLiteral("spb_videos")));
    }
};

QTEST_MAIN(CompleterMembersTest)
#include "tst_completer_members.moc"
