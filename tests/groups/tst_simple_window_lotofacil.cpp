// The simple Lotofácil group combiner inside the main window: opening from its side
// panel, the first showing, the mode switch, the pad mirror, the looks and the input
// boxes of the pool marking.
#include "BetListModel.h"
#include "BetListView.h"
#include "CellGrid.h"
#include "GroupsFixture.h"
#include "NumberPad.h"
#include "SimpleGroupCombiner.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Takes the Lotofácil combiner through its life in the main window, from the side button that
// opens it to the close that hides this button again. Most tests work the spins and pad buttons as
// a player would and then compare three views of one marking: the state of each number, the cells
// of the grids, and the colours and counter on screen. Input boxes and the contest picker block
// inside a Click, so their answers are arranged beforehand. Each test opens its own window, and
// the previous one is closed by cleanup.
class SimpleWindowLotofacilTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    Controls::SpeedButton *sideButton() const
    {
        return f->main->findChild<Controls::SpeedButton *>(QStringLiteral("fsb_gpsimples"));
    }
    // Presses the side button instead of creating the window directly. A second call gives back
    // the window that is already open.
    TFTrevanor *open()
    {
        sideButton()->Click();
        GroupsFixture::settle();
        return ToolWindowReference<TFTrevanor>();
    }
    static void click(TFTrevanor *w, int n) { w->padButtons()->button(n)->Click(); }
    // Lists the numbers from 1 to 25 in a given state, in rising order, so it can be compared with
    // a plain list.
    static QList<int> inState(TFTrevanor *w, NumberState s)
    {
        QList<int> out;
        for (int n = 1; n <= 25; ++n)
            if (w->pad().state(n) == s)
                out << n;
        return out;
    }
    // Sends the move event itself, with no button held, so the result does not depend on where the
    // real pointer is.
    static void hover(QWidget *w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // A gap: contest 3 is missing.
        for (int c : {1, 2, 4, 5})
            f->draw(GameCode::Lotofacil, c, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void openedFromItsSidePanel()
    {
        QVERIFY(sideButton());
        // The side button exists from the start but is shown only while its window is open.
        QVERIFY(sideButton()->isHidden());
        TFTrevanor *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Lotofacil"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QVERIFY(!sideButton()->isHidden());
        QCOMPARE(w->spinDezenasPorJogo->value(), 15);
        QCOMPARE(w->spinDezenasPorJogo->minValue(), 2);
        QCOMPARE(w->spinDezenasPorJogo->maxValue(), 24);
        QCOMPARE(w->spinFixas->maxValue(), 24);
        QCOMPARE(w->spinNrPedras->maxValue(), 25);
        QCOMPARE(w->spinNrGrupos->maxValue(), 25);
        QStringList contests;
        for (int i = 0; i < w->ComboBox4->count(); ++i)
            contests << w->ComboBox4->itemText(i);
        QCOMPARE(contests, (QStringList{"1", "2", "4", "5"}));
        QCOMPARE(w->ComboBox4->currentIndex(), 0);
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QStringList tabs;
        for (int i = 0; i < w->PageControl1->count(); ++i)
            tabs << w->PageControl1->tabText(i);
        QCOMPARE(tabs, (QStringList{QString::fromUtf8("Configurações"), "Jogos", "Filtros", "Espelho"}));
        for (int n = 1; n <= 100; ++n) {
            auto *b = w->findChild<Controls::SpeedButton *>(QStringLiteral("btnPedra") + NumberPad::caption(n));
            // The window holds all hundred pad buttons, 26 to 100 merely hidden, so the lookup by
            // name must succeed for each.
            QVERIFY(b);
            QCOMPARE(!b->isHidden(), n <= 25);
            QCOMPARE(b->isCheckable(), false);
        }
        QVERIFY(w->rdoMontagemManual->isChecked());
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isHidden());
        QCOMPARE(w->gridFixas->textColour(), QColor(0xFF, 0, 0));
        QCOMPARE(w->gridGrupos->textColour(), QColor(0, 0x80, 0));

        // A second press fronts the same window; closing hides the button and frees it.
        QCOMPARE(open(), w);
        // The deletion is seen through this pointer; w itself must not be used after the close.
        QPointer<TFTrevanor> gone(w);
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(gone.isNull());
        QVERIFY(!ToolWindowReference<TFTrevanor>());
        QVERIFY(sideButton()->isHidden());
    }

    void padCountersAndClear()
    {
        TFTrevanor *w = open();
        w->spinFixas->stepBy(1);
        w->spinNrPedras->stepBy(2);
        QCOMPARE(w->spinNrGrupos->value(), 1);   // raised with P
        // The clicks fill the cells in order: 3 takes the fixed cell, 1 and 7 the group of two.
        // For 9 no cell is left, so it stays black and the counter stops at three.
        for (int n : {3, 1, 7, 9})
            click(w, n);
        QCOMPARE(w->pad().grids().fixedRow(), QStringList{"03"});
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"01", "07"}));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("3 dezenas marcadas"));
        QCOMPARE(w->padButtons()->numberColor(3), QColor(0xFF, 0, 0));
        QCOMPARE(w->padButtons()->numberColor(1), QColor(0, 0x80, 0));
        QCOMPARE(w->padButtons()->numberColor(9), QColor(0, 0, 0));
        QCOMPARE(w->gridGrupos->rows(), 1);
        QCOMPARE(w->gridGrupos->columns(), 2);
        QVERIFY(w->gridGrupos->gridLines());

        w->spinNrGrupos->stepBy(-1);   // G to 0 frees the row and takes P to 0
        QCOMPARE(w->spinNrPedras->value(), 0);
        QCOMPARE(inState(w, nsInGroup), QList<int>{});
        QVERIFY(!w->gridGrupos->gridLines());

        // A bet and a count text are planted so that the clear button has something to remove
        // besides the marks.
        w->ListBoxJogos->betList()->add(QStringLiteral("01 02 03"));
        w->lbNumJogos->setText(QStringLiteral("Um jogo"));
        w->btnLimpar->Click();
        QCOMPARE(inState(w, nsFree).size(), 25);
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->sttContaPedras->text(), QString());
        QCOMPARE(w->lbNumJogos->text(), QString());
        QCOMPARE(w->ListBoxJogos->betList()->count(), 0);
        // Emptied grids keep one column and one row; they do not shrink to none.
        QCOMPARE(w->gridFixas->columns(), 1);
        QCOMPARE(w->gridGrupos->rows(), 1);
    }

    void modeSwitchClearsAndShowsThePool()
    {
        TFTrevanor *w = open();
        w->spinFixas->stepBy(1);
        click(w, 5);
        QCOMPARE(inState(w, nsFixed), QList<int>{5});
        // setChecked alone is enough to make the switch; the marks and the spins are cleared by
        // it.
        w->rdoSortearDezenas->setChecked(true);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        QVERIFY(!w->rdoMontagemManual->isChecked());
        QCOMPARE(inState(w, nsFixed), QList<int>{});
        QCOMPARE(w->spinFixas->value(), 0);
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(!w->pnlAuxSorteio->isHidden());
        click(w, 5);
        QCOMPARE(inState(w, nsPool), QList<int>{5});
        QCOMPARE(w->padButtons()->numberColor(5), QColor(0x80, 0x80, 0x80));
        w->btnMarcarPares->Click();
        // The twelve even numbers from 2 to 24 join 5, which was pooled before and stays.
        QCOMPARE(inState(w, nsPool).size(), 13);
        w->rdoMontagemManual->setChecked(true);
        QCOMPARE(inState(w, nsPool), QList<int>{});
        QVERIFY(!w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isHidden());
    }

    void padMirror()
    {
        TFTrevanor *w = open();
        w->rdoSortearDezenas->setChecked(true);
        click(w, 4);                     // pooled: stays
        // With the handler gone the next line changes the mode without clearing the pad, which is
        // how a pooled number gets to stand beside placed ones.
        w->rdoMontagemManual->onClick = nullptr;   // keep the pool while going manual
        w->rdoMontagemManual->setChecked(true);
        w->spinFixas->stepBy(1);
        w->spinNrPedras->stepBy(1);
        click(w, 1);
        click(w, 2);
        // Counts the pooled 4 together with 1 in the fixed cell and 2 in the group.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("3 dezenas marcadas"));
        w->spb_espelho->Click();
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        // The numbers per bet go down to the lowest value of the spin, 2, and not back to the
        // opening 15.
        QCOMPARE(w->spinDezenasPorJogo->value(), 2);
        QCOMPARE(w->sttContaPedras->text(), QString());
        QCOMPARE(inState(w, nsFree), (QList<int>{1, 2}));
        QCOMPARE(inState(w, nsPool), QList<int>{4});
        // 25 numbers less the pooled 4 and the freed 1 and 2 leave 22, which all change over to
        // the group state.
        QCOMPARE(inState(w, nsInGroup).size(), 22);
        QCOMPARE(w->padButtons()->numberColor(10), QColor(0, 0x80, 0));
        // The mirror changes states and colours only: neither an old number nor a newly marked one
        // is in a cell.
        QVERIFY(!w->pad().grids().holds(QStringLiteral("01")));
        QVERIFY(!w->pad().grids().holds(QStringLiteral("10")));
    }

    void autoReliefAndHoverHelp()
    {
        TFTrevanor *w = open();
        const auto buttons = w->findChildren<Controls::SpeedButton *>();
        // Makes sure that the loops below run over the pad's hundred buttons and others, since an
        // empty list would pass them unnoticed.
        QVERIFY(buttons.size() > 100);
        w->autorelevo->setChecked(true);
        for (auto *b : buttons)
            QVERIFY2(!b->autoRaise(), qPrintable(b->objectName()));
        w->autorelevo->setChecked(false);
        for (auto *b : buttons)
            QVERIFY2(b->autoRaise(), qPrintable(b->objectName()));
        QCOMPARE(w->autorelevo->toolTip(), QStringLiteral("clique aqui para colocar,os componentes em auto relevo"));

        QCOMPARE(w->ajuda->toolTip(),
                 QString::fromUtf8(" clique aqui e passe o mouse em cima  \r\ndos componentes para ver uma descrição. "));
        w->ajuda->setChecked(true);
        QCOMPARE(w->padButtons()->button(7)->cursor().shape(), Qt::WhatsThisCursor);
        // The help text is set when the pointer moves over a control, so each check hovers first.
        hover(w->padButtons()->button(7));
        QCOMPARE(w->padButtons()->button(7)->toolTip(),
                 QString::fromUtf8("Clique em um dos Botões para Escolher um Número   \r\n"
                                   "para jogar, manualmente ou automáticamente. "));
        hover(w->btnLimpar);
        QVERIFY(!w->btnLimpar->toolTip().isEmpty());
        hover(w->spinFixas);
        QVERIFY(!w->spinFixas->toolTip().isEmpty());
        // The 44 tips: the pad's and one per control.
        int tips = 0;
        // The pad buttons share one text and are left out of the count, which makes 43 here and 44
        // with theirs.
        for (QWidget *c : w->findChildren<QWidget *>())
            if (!c->objectName().startsWith(QLatin1String("btnPedra")) && !w->helpText(c->objectName()).isEmpty())
                ++tips;
        QCOMPARE(tips, 43);

        w->ajuda->setChecked(false);
        QCOMPARE(w->btnLimpar->toolTip(), QString());
        // Hovering again must not bring the text back once help is off.
        hover(w->spinFixas);
        QCOMPARE(w->spinFixas->toolTip(), QString());
        QCOMPARE(w->padButtons()->button(7)->cursor().shape(), Qt::WhatsThisCursor);   // the cursor stays
    }

    void markingInputBoxes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("pooled");
        QTest::newRow("above cancelled") << "btnMarcarAcima" << "10" << false << 0;
        // The limit itself is left out: 21 to 25 are five numbers.
        QTest::newRow("above 20") << "btnMarcarAcima" << "20" << true << 5;
        // A negative limit is accepted and lies below every number, so the whole pad is pooled.
        QTest::newRow("above -5") << "btnMarcarAcima" << "-5" << true << 25;
        // Text that is no number pools nothing. Read as 0 it would have pooled all 25.
        QTest::newRow("above abc") << "btnMarcarAcima" << "abc" << true << 0;
        QTest::newRow("above empty") << "btnMarcarAcima" << "" << true << 0;
        QTest::newRow("above too large") << "btnMarcarAcima" << "99999999999" << true << 0;
        // Reading only the leading 1 would pool 24 numbers, so the result 0 rules that out.
        QTest::newRow("above 1e3") << "btnMarcarAcima" << "1e3" << true << 0;
        // Again without the limit itself: 1, 2 and 3.
        QTest::newRow("below 4") << "btnMarcarAbaixo" << "4" << true << 3;
        QTest::newRow("below -5") << "btnMarcarAbaixo" << "-5" << true << 0;
        QTest::newRow("below cancelled") << "btnMarcarAbaixo" << "4" << false << 0;
    }
    void markingInputBoxes()
    {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(int, pooled);
        TFTrevanor *w = open();
        w->rdoSortearDezenas->setChecked(true);
        // Queued before the press because the box opens inside the Click.
        f->dialogs->answerText(answer, accepted);
        w->findChild<Controls::SpeedButton *>(button)->Click();
        QCOMPARE(f->dialogs->shown().size(), 1);
        const Dialogs::Shown &d = f->dialogs->shown().first();
        QCOMPARE(d.kind, Dialogs::Kind::Input);
        QCOMPARE(d.caption, QStringLiteral("Marcar"));
        QCOMPARE(d.text, button == "btnMarcarAcima" ? QStringLiteral("Dezenas acima de:")
                                                    : QStringLiteral("Dezenas abaixo de:"));
        QCOMPARE(inState(w, nsPool).size(), pooled);
    }

    void previousDrawsPoolTheMarkedNumbers()
    {
        TFTrevanor *w = open();
        w->rdoSortearDezenas->setChecked(true);
        click(w, 20);
        // Must be set up before the press below: Click stays inside the picker until it closes,
        // and the timer fires in the picker's own event loop.
        QTimer::singleShot(0, f->picker.get(), [this] {
            // The first contest is both start and end of the range, so just the draw of contest 1
            // is read.
            f->picker->cboxInicial->setCurrentIndex(0);
            f->picker->cboxFinal->setCurrentIndex(0);
            f->picker->btnApurarAnteriores->Click();
            f->picker->btnOK->Click();
        });
        w->spb_anteriores->Click();
        QCOMPARE(f->picker->windowTitle(), QStringLiteral("Lotofacil"));
        // 20 was pooled before and is missing here: the pad is freed before the drawn numbers are
        // marked.
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

        // Cancelled: the pad stays freed.
        QTimer::singleShot(0, f->picker.get(), [this] { f->picker->btnCancel->Click(); });
        w->spb_anteriores->Click();
        QCOMPARE(inState(w, nsPool), QList<int>{});
    }
};

QTEST_MAIN(SimpleWindowLotofacilTest)
#include "tst_simple_window_lotofacil.moc"
