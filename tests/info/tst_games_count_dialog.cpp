// The games-count dialog: the count shown, the two check boxes kept opposite, the spin
// held to 1..max, cancelling, and the unattended confirmation.
#include "ScriptedDialogs.h"
#include "StartupRegistry.h"
#include "TFGerarNumJogos.h"
#include "WaitWindows.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <functional>

// Asking blocks in the dialog until it is answered, so a case cannot act on it from the next line.
// Each case hands its clicks and keys to ask(), which runs them from a timer while the dialog is
// up, and checks the returned number afterwards. A return of 0 means cancelled.
class GamesCountDialogTest : public QObject {
    Q_OBJECT

    // Runs `act` on the shown dialog, then asks; a dialog left open is cancelled so
    // that a failing case cannot hang the run.
    int ask(TFGerarNumJogos &d, int max, const std::function<void()> &act, bool quantity = false)
    {
        // A zero timer fires once the dialog's own event loop runs, that is, after the blocking
        // call below has begun. With d as the context object the timers end with the dialog.
        QTimer::singleShot(0, &d, [&d, act] {
            // Started before act(), so it is already running if act() leaves early. The visibility
            // test makes it pass over a dialog that has been answered.
            QTimer::singleShot(3000, &d, [&d] {
                if (d.isVisible())
                    d.reject();
            });
            act();
        });
        // The two questions differ in the choice the dialog starts with: AskGameCount checks
        // "all", AskGameQuantity leaves it unchecked.
        return quantity ? d.AskGameQuantity(max) : d.AskGameCount(max);
    }

    // Keys have to go to the line edit inside the spin, where a player's typing would arrive.
    static QLineEdit *spinText(TFGerarNumJogos &d) { return d.spinGerarQteJogos->findChild<QLineEdit *>(); }

    static void type(TFGerarNumJogos &d, const QString &text)
    {
        QLineEdit *e = spinText(d);
        e->setFocus();
        // With the old text selected, the first key replaces it instead of adding to it.
        e->selectAll();
        // keyClicks with an empty text sends no key at all and would leave the old number
        // standing; Backspace removes the selection.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }

private Q_SLOTS:
    // Runs before each case, so answers and messages recorded in one do not reach the next.
    void init() { ScriptedDialogs::installNew(); }

    void countShownAndAllTaken()
    {
        TFGerarNumJogos d;
        // Building the dialog also sets the global pointer to it.
        QCOMPARE(FGerarNumJogos, &d);
        QCOMPARE(d.windowTitle(), QStringLiteral("Nr. de jogos a gerar"));
        QCOMPARE(d.size(), QSize(384, 152));
        QString label;
        const int r = ask(d, 1234, [&] {
            label = d.lbQteJogosAGerar->text();
            // A failed check leaves just this lambda, before OK is clicked; the timer in ask()
            // then ends the dialog.
            QVERIFY(d.chkGerarTodosJogos->isChecked());
            QVERIFY(!d.chkGerarQteJogos->isChecked());
            d.btnOK->click();
        });
        QCOMPARE(label, QStringLiteral("Podem ser gerados até 1.234 jogos"));
        // With "all" checked the answer is the maximum itself, whatever the spin holds.
        QCOMPARE(r, 1234);
        QCOMPARE(d.spinGerarQteJogos->maxValue(), 1234);
        QVERIFY(!d.isVisible());
    }

    // Typed texts against ways of answering. Confirmed answers end up within 1 to max, and 0 is
    // kept for the three ways of cancelling.
    void answers_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("typed 5, OK") << 10 << "5" << "ok" << 5;
        // Above the maximum: 50 is brought down to 10.
        QTest::newRow("typed 50 of 10, Enter") << 10 << "50" << "enter" << 10;
        // Below the minimum: 0 is raised to 1, so a confirmed answer cannot be mistaken for a
        // cancelled one.
        QTest::newRow("typed 0, OK") << 10 << "0" << "ok" << 1;
        QTest::newRow("cleared, OK") << 10 << "" << "ok" << 1;
        QTest::newRow("cleared, left, OK") << 10 << "" << "leave" << 1;
        // This text is set through setText and not by keys; text that is no number counts as 1.
        QTest::newRow("not a number") << 10 << "abc" << "code" << 1;
        // With one bet the spin's bounds are equal (no bounds for a spin): still at most 1.
        QTest::newRow("typed 5 of 1") << 1 << "5" << "ok" << 1;
        QTest::newRow("typed 0 of 1") << 1 << "0" << "ok" << 1;
        QTest::newRow("cleared of 1, left") << 1 << "" << "leave" << 1;
        QTest::newRow("speed button") << 10 << "7" << "speed" << 7;
        // The number already typed must not leak into the answer of a cancelled dialog.
        QTest::newRow("cancel") << 10 << "5" << "cancel" << 0;
        QTest::newRow("escape") << 10 << "5" << "escape" << 0;
        QTest::newRow("window closed") << 10 << "5" << "close" << 0;
    }
    void answers()
    {
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(int, expected);
        TFGerarNumJogos d;
        // Recorded inside the lambda and checked after the dialog has closed, so that a wrong
        // check box cannot keep the dialog open.
        bool switched = false;
        const int r = ask(d, max, [&] {
            if (how == QLatin1String("code"))
                d.spinGerarQteJogos->setText(typed);
            else
                type(d, typed);
            // Typing in the spin chooses "Gerar".
            switched = d.chkGerarQteJogos->isChecked() && !d.chkGerarTodosJogos->isChecked();
            if (how == QLatin1String("ok"))
                d.btnOK->click();
            else if (how == QLatin1String("enter"))
                QTest::keyClick(spinText(d), Qt::Key_Return);
            else if (how == QLatin1String("leave")) {
                // The exit handler is called directly, with the spin as its sender. It turns the
                // emptied field into 0, and the lower bound of 1 is applied when OK is clicked.
                d.spinGerarQteJogos->onExit(d.spinGerarQteJogos);
                QCOMPARE(d.spinGerarQteJogos->text(), QStringLiteral("0"));
                d.btnOK->click();
            } else if (how == QLatin1String("code"))
                d.btnOK->click();
            else if (how == QLatin1String("speed"))
                d.spb_quantidade->click();
            else if (how == QLatin1String("cancel"))
                d.btnCancel->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
        });
        QVERIFY(switched);
        QCOMPARE(r, expected);
    }

    // Exactly one of the two boxes is checked after each step, whether the change comes from code
    // or from a click.
    void checkBoxesStayOpposite()
    {
        TFGerarNumJogos d;
        d.chkGerarQteJogos->setChecked(true);
        QVERIFY(!d.chkGerarTodosJogos->isChecked());
        d.chkGerarTodosJogos->click();
        QVERIFY(d.chkGerarTodosJogos->isChecked());
        QVERIFY(!d.chkGerarQteJogos->isChecked());
        d.chkGerarQteJogos->click();
        QVERIFY(!d.chkGerarTodosJogos->isChecked());
        // Clicking the box that is already checked unchecks it, and the other one takes over, so
        // there is no state with neither checked.
        d.chkGerarQteJogos->click();
        QVERIFY(d.chkGerarTodosJogos->isChecked());
        // The spin keeps its value between calls; a new call checks "Gerar todos" again.
        d.spinGerarQteJogos->setText(QStringLiteral("4"));
        // Setting the spin's text from code chooses "Gerar" just as typing does.
        QVERIFY(d.chkGerarQteJogos->isChecked());
        // The answer is 9 and not 4, because the new call went back to "all".
        QCOMPARE(ask(d, 9, [&] { d.btnOK->click(); }), 9);
        QCOMPARE(d.spinGerarQteJogos->text(), QStringLiteral("4"));
    }

    // The spin has not been touched since the dialog was built, and its untouched value must still
    // give at least 1.
    void quantityRightAfterStartUp()
    {
        TFGerarNumJogos d;
        bool allUnchecked = false;
        const int r = ask(d, 10, [&] {
            allUnchecked = !d.chkGerarTodosJogos->isChecked();
            d.btnOK->click();
        }, true);
        QVERIFY(allUnchecked);
        QCOMPARE(r, 1);
    }

    // Two kinds of unattended use: the player's switch, where the dialog appears and a timer tick
    // confirms it, and a preset run, where the Unattended calls answer without waiting for a
    // click.
    void unattendedConfirmation()
    {
        TFGerarNumJogos d;
        // The timer runs from construction on, not from the moment the dialog asks, so its handler
        // has to look at the state each time.
        QCOMPARE(d.Timer1->interval(), 1000);
        QVERIFY(d.Timer1->isActive());
        // The player's click on the switch: from then on every call confirms itself.
        QTest::mouseClick(d.RadioButton1, Qt::LeftButton, {}, QPoint(8, d.RadioButton1->height() / 2));
        QVERIFY(d.RadioButton1->isChecked());
        for (int max : {77, 5000}) {
            QElapsedTimer t;
            t.start();
            // Called without ask(), so no click is coming and the timer has to end the call.
            QCOMPARE(d.AskGameCount(max), max);
            // One tick of 1000 ms must be enough; the remaining 500 ms allow for a slow machine.
            QVERIFY2(t.elapsed() < 1500, qPrintable(QString::number(t.elapsed())));
        }
        d.RadioButton1->setChecked(false);
        // Switch off: a tick while the dialog asks leaves it to the player.
        bool stillAsking = false;
        // The tick is made by calling the handler, so the case need not wait a second for a dialog
        // that should stay open.
        QCOMPARE(ask(d, 10, [&] {
                     d.Timer1Timer();
                     stillAsking = d.isVisible();
                     d.btnCancel->click();
                 }),
                 0);
        QVERIFY(stillAsking);

        // A preset run: the callers' switch and texts, and the answer at once.
        d.BeginUnattendedRun();
        QVERIFY(d.RadioButton1->isChecked());
        // isVisibleTo(&d) asks whether the label would show if the dialog did. The dialog is
        // closed here, so isVisible() would be false in any case.
        QVERIFY(d.Label1->isVisibleTo(&d));
        QCOMPARE(d.Label1->text(), QStringLiteral("Favor aguardar até a finalização da criação dos jogos"));
        QVERIFY(!d.spinGerarQteJogos->isVisibleTo(&d));
        QVERIFY(!d.chkGerarQteJogos->isVisibleTo(&d));
        QVERIFY(!d.lbQteJogosAGerar->isVisibleTo(&d));
        QCOMPARE(d.AskGameCountUnattended(3268760), 3268760);
        // The label is brought up to date even though nobody is asked.
        QCOMPARE(d.lbQteJogosAGerar->text(), QStringLiteral("Podem ser gerados até 3.268.760 jogos"));
        d.spinGerarQteJogos->setText(QStringLiteral("40"));
        // The answer is the smaller of the spin's number and the maximum: 40 against 25 gives 25,
        // 40 against 100 gives 40.
        QCOMPARE(d.AskGameQuantityUnattended(25), 25);
        QCOMPARE(d.AskGameQuantityUnattended(100), 40);
        // With nothing to generate the answer stays 0; the lower bound of 1 does not apply here.
        QCOMPARE(d.AskGameCountUnattended(0), 0);
        // Takes back what BeginUnattendedRun changed: the switch goes off, the waiting text
        // disappears and the spin returns.
        d.EndUnattendedRun();
        QVERIFY(!d.RadioButton1->isChecked());
        QVERIFY(!d.Label1->isVisibleTo(&d));
        QVERIFY(d.spinGerarQteJogos->isVisibleTo(&d));
        // The timer does nothing while the dialog is not asking.
        d.RadioButton1->setChecked(true);
        d.Timer1Timer();
        QVERIFY(!d.isVisible());
    }

    void startUpObjects()
    {
        // The start-up code finds these classes by name, so the strings must match the registered
        // names exactly.
        for (const char *name : {"TFGerarNumJogos", "TfrmProgress", "TFormProcess"})
            QVERIFY2(Startup::isRegistered(QLatin1String(name)), name);
        // Building the two wait windows must not show them.
        TfrmProgress p;
        TFormProcess q;
        QVERIFY(!p.isVisible());
        QVERIFY(!q.isVisible());
        QCOMPARE(q.windowTitle(), QStringLiteral("Processo"));
        QVERIFY(p.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(q.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(GamesCountDialogTest)
#include "tst_games_count_dialog.moc"
