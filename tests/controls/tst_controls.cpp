// The event rules of the controls layer: which state changes run which handler, and how
// spin edits and scroll bars hold their values.
#include "Anchors.h"
#include "Controls.h"
#include "NumberRangeModel.h"
#include "PageControl.h"
#include "PaintCount.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Controls;

namespace {

// A shown, active top-level window, so the player's clicks and focus moves really happen.
struct Window {
    // Widgets created with this one as parent, or added to its layout, are deleted with it when
    // the Window goes out of scope, so the tests never delete them.
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    Window() { top->resize(400, 300); }
    // Gives false when the window does not become active in time. Callers wrap it in QVERIFY, so a
    // test stops there instead of sending clicks and keys to a window that cannot hold the focus.
    bool show()
    {
        top->show();
        top->activateWindow();
        return QTest::qWaitForWindowActive(top.get());
    }
};

// Near the left edge, where a radio's or check box's indicator is.
void playerClick(QWidget *w)
{
    // The point is in the widget's own coordinates. The qMin keeps it inside a very narrow widget:
    // 80 pixels wide gives x = 8, 5 pixels wide gives x = 4.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(qMin(8, w->width() - 1), w->height() / 2));
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which Qt Test then runs once
// for each row. A rule slot builds fresh widgets, brings them to the row's starting state, acts as
// code or as the player, and compares the number of handler runs with the final state. Several
// slots attach the handler only after the starting state is set, because setting it could run the
// handler and spoil the count.
class ControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handlerTakesTheSenderOrNothing()
    {
        QObject sender;
        QObject *seen = nullptr;
        int plain = 0;
        // Both lambda shapes convert to the same Handler type, so a caller can pass the sender
        // each time without knowing whether the handler wants it.
        Handler withSender = [&](QObject *s) { seen = s; };
        Handler without = [&] { ++plain; };
        withSender(&sender);
        without(&sender);
        QCOMPARE(seen, &sender);
        QCOMPARE(plain, 1);
        Handler none = nullptr;
        QVERIFY(!none);
        none(&sender); // runs nothing
    }

    void handlerMayReplaceItselfWhileRunning()
    {
        // A handler that detaches itself and then still uses what it captured.
        CheckBox box;
        QStringList log;
        // Captured by copy, so the text lives inside the handler object. If assigning nullptr
        // destroyed the running handler at once, the later log << word would read freed memory.
        const QString word = QStringLiteral("captured text that lives in the handler");
        box.onClick = [&, word] {
            box.onClick = nullptr;
            box.setChecked(!box.isChecked()); // runs nothing while detached
            log << word;
        };
        // One run is expected. The handler detaches itself, flips the box back to unchecked
        // without a second run, and then logs its word, so the box ends unchecked although this
        // call ticked it.
        box.setChecked(true);
        QCOMPARE(log, QStringList{word});
        QVERIFY(!box.isChecked());
        QVERIFY(!box.onClick);
    }

    // ---------------------------------------------------------------- radio buttons

    void radioRules_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("checkedBefore"); // -1: none
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        // Counts runs of radio 1's handler only. The other two radios must not run theirs in any
        // row.
        QTest::addColumn<int>("expectedRuns");
        QTest::addColumn<int>("checkedAfter");
        // The target is radio 1 of three radios sharing one parent.
        QTest::newRow("code checks an unchecked radio") << "code check" << 0 << true << true << 1 << 1;
        QTest::newRow("code checks with none checked") << "code check" << -1 << true << true << 1 << 1;
        // Checking what is already checked is no change of state, so no handler runs. The row
        // where the player clicks the checked radio follows the same rule.
        QTest::newRow("code checks the checked radio") << "code check" << 1 << true << true << 0 << 1;
        QTest::newRow("code checks a disabled radio") << "code check" << 0 << false << true << 1 << 1;
        QTest::newRow("code checks a hidden radio") << "code check" << 2 << true << false << 1 << 1;
        // Code may leave the group with no radio checked, which is -1 in the last column. Qt's own
        // auto-exclusive radios refuse to have the checked one unchecked like this, so the control
        // has to allow it itself.
        QTest::newRow("code unchecks the checked radio") << "code uncheck" << 1 << true << true << 0 << -1;
        QTest::newRow("code unchecks an unchecked radio") << "code uncheck" << 0 << true << true << 0 << 0;
        QTest::newRow("player clicks an unchecked radio") << "player click" << 2 << true << true << 1 << 1;
        QTest::newRow("player clicks the checked radio") << "player click" << 1 << true << true << 0 << 1;
        // Enabled state stops the player but not code: compare the row where code checks a
        // disabled radio, which runs the handler once.
        QTest::newRow("player clicks a disabled radio") << "player click" << 0 << false << true << 0 << 0;
    }

    void radioRules()
    {
        QFETCH(QString, action);
        QFETCH(int, checkedBefore);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(int, expectedRuns);
        QFETCH(int, checkedAfter);

        Window w;
        auto *layout = new QHBoxLayout(w.top.get());
        RadioButton *radios[3];
        int runs[3] = {0, 0, 0};
        bool othersClearWhenRun = true;
        for (int i = 0; i < 3; ++i) {
            // Created without a parent. Adding them to the layout makes them children of the
            // window, and that shared parent is what makes them one group.
            radios[i] = new RadioButton(QStringLiteral("r%1").arg(i));
            layout->addWidget(radios[i]);
        }
        // A radio under a nested panel belongs to another group and is left alone.
        auto *panel = new QWidget;
        layout->addWidget(panel);
        auto *nested = new RadioButton(QStringLiteral("nested"), panel);
        // Checked before anything else happens and looked at again at the end. If groups reached
        // across parents, checking a radio in the window would clear this one.
        nested->setChecked(true);

        // Done before the handlers are attached, so reaching the starting state is not counted as
        // a run.
        if (checkedBefore >= 0)
            radios[checkedBefore]->setChecked(true);
        for (int i = 0; i < 3; ++i) {
            radios[i]->onClick = [&, i](QObject *sender) {
                // A failing QCOMPARE returns from the lambda only, not from the test. The run is
                // then not counted, so the comparison of runs further down fails as well.
                QCOMPARE(sender, radios[i]);
                ++runs[i];
                // Looks at the group from inside the handler: the radio checked before must
                // already be cleared by then, not just after setChecked() returns. A handler that
                // asks which radio is checked depends on this order.
                for (int j = 0; j < 3; ++j)
                    if (j != i && radios[j]->isChecked())
                        othersClearWhenRun = false;
            };
        }
        radios[1]->setEnabled(enabled);
        QVERIFY(w.show());
        radios[1]->setVisible(visible);

        if (action == QLatin1String("code check"))
            radios[1]->setChecked(true);
        else if (action == QLatin1String("code uncheck"))
            radios[1]->setChecked(false);
        else
            playerClick(radios[1]);

        QCOMPARE(runs[1], expectedRuns);
        QCOMPARE(runs[0] + runs[2], 0); // unchecking runs nothing
        QVERIFY(othersClearWhenRun);
        // When checkedAfter is -1 no index matches, so all three radios must be unchecked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(radios[i]->isChecked(), i == checkedAfter);
        QVERIFY(nested->isChecked());
    }

    void radioHandlerCheckingAnotherRadioRunsItsHandler()
    {
        // A mode handler that selects another mode: the second handler runs inside the first
        // and the last radio checked wins.
        QWidget parent;
        // Declared after the parent, so they are destroyed first and take themselves out of its
        // child list. In the other order the parent would try to delete objects that live on the
        // stack.
        RadioButton a(QStringLiteral("a"), &parent), b(QStringLiteral("b"), &parent);
        QStringList log;
        // Checking b here clears a while a's handler is still running, so code after that call can
        // no longer assume that a is checked. The log shows the nesting: a, b, a end.
        a.onClick = [&] { log << "a"; b.setChecked(true); log << "a end"; };
        b.onClick = [&] { log << "b"; };
        a.setChecked(true);
        QCOMPARE(log, (QStringList{"a", "b", "a end"}));
        QVERIFY(b.isChecked());
        QVERIFY(!a.isChecked());
    }

    // ---------------------------------------------------------------- check boxes

    void checkBoxRules_data()
    {
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("expectedRuns");
        QTest::addColumn<bool>("checkedAfter");
        // Unlike a radio, a check box runs its handler in both directions. What counts is that the
        // state really changes, which is why ticking a ticked box expects 0 runs.
        QTest::newRow("code ticks") << false << "code check" << true << 1 << true;
        QTest::newRow("code unticks") << true << "code uncheck" << true << 1 << false;
        QTest::newRow("code ticks a ticked box") << true << "code check" << true << 0 << true;
        QTest::newRow("code unticks an unticked box") << false << "code uncheck" << true << 0 << false;
        // Code can change a disabled box, and the handler runs as usual. Only the player's click
        // is stopped, as the last row shows.
        QTest::newRow("code ticks a disabled box") << false << "code check" << false << 1 << true;
        QTest::newRow("player ticks") << false << "player click" << true << 1 << true;
        QTest::newRow("player unticks") << true << "player click" << true << 1 << false;
        QTest::newRow("player clicks a disabled box") << false << "player click" << false << 0 << false;
    }

    void checkBoxRules()
    {
        QFETCH(bool, checkedBefore);
        QFETCH(QString, action);
        QFETCH(bool, enabled);
        QFETCH(int, expectedRuns);
        QFETCH(bool, checkedAfter);

        Window w;
        auto *box = new CheckBox(QStringLiteral("Não apagar jogos"), w.top.get());
        box->resize(200, 30);
        // Set while no handler is attached, so a row that starts ticked still begins with runs at
        // 0.
        box->setChecked(checkedBefore);
        int runs = 0;
        box->onClick = [&](QObject *sender) {
            QCOMPARE(sender, box);
            ++runs;
        };
        box->setEnabled(enabled);
        QVERIFY(w.show());
        if (action == QLatin1String("code check"))
            box->setChecked(true);
        else if (action == QLatin1String("code uncheck"))
            box->setChecked(false);
        else
            playerClick(box);
        QCOMPARE(runs, expectedRuns);
        QCOMPARE(box->isChecked(), checkedAfter);
    }

    // ---------------------------------------------------------------- buttons

    void buttonPressRules_data()
    {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("byCode");
        QTest::addColumn<int>("expectedRuns");
        // Both kinds of button must follow the same rules, so the six rows are added once for each
        // kind, twelve in all. addRow() builds the row name from the kind, which keeps the names
        // distinct.
        for (bool speed : {false, true}) {
            const char *kind = speed ? "speed button" : "button";
            QTest::addRow("%s: code presses", kind) << speed << true << true << true << 1;
            QTest::addRow("%s: code presses it disabled", kind) << speed << false << true << true << 1;
            QTest::addRow("%s: code presses it hidden", kind) << speed << true << false << true << 1;
            // A press from code goes through even when both conditions that would stop the player
            // hold at once. Code that calls Click() must check for itself whether the action is
            // allowed.
            QTest::addRow("%s: code presses it hidden and disabled", kind) << speed << false << false << true << 1;
            QTest::addRow("%s: player presses", kind) << speed << true << true << false << 1;
            QTest::addRow("%s: player presses it disabled", kind) << speed << false << true << false << 0;
        }
    }

    void buttonPressRules()
    {
        QFETCH(bool, speed);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(bool, byCode);
        QFETCH(int, expectedRuns);

        Window w;
        QAbstractButton *widget;
        // Click() is called through the concrete button type, while the rest of the test needs
        // only QAbstractButton. Wrapping the call lets both kinds share the steps below.
        std::function<void()> pressFromCode;
        int runs = 0;
        QObject *seen = nullptr;
        auto handler = [&](QObject *sender) { ++runs; seen = sender; };
        if (speed) {
            auto *b = new SpeedButton(QStringLiteral("spb"), w.top.get());
            b->onClick = handler;
            pressFromCode = [b] { b->Click(); };
            widget = b;
        } else {
            auto *b = new Button(QStringLiteral("btn"), w.top.get());
            b->onClick = handler;
            pressFromCode = [b] { b->Click(); };
            widget = b;
        }
        widget->resize(80, 30);
        widget->setEnabled(enabled);
        QVERIFY(w.show());
        widget->setVisible(visible);
        if (byCode)
            pressFromCode();
        else
            playerClick(widget);
        QCOMPARE(runs, expectedRuns);
        // Without a run, seen is still null, so the sender can only be compared when the handler
        // was called.
        if (runs)
            QCOMPARE(seen, widget);
    }

    void speedButtonDownRules_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("allowAllUp");
        QTest::addColumn<int>("downBefore"); // -1: none; button 0 is the one acted on
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expectedRuns");
        QTest::addColumn<int>("downAfter");
        // Group 0 means the button belongs to no group. It then works as a plain push button: a
        // click runs the handler, and neither a click nor code can leave it down.
        QTest::newRow("no group: click never latches") << 0 << false << -1 << "player click" << 1 << -1;
        QTest::newRow("no group: code cannot put it down") << 0 << false << -1 << "code down" << 0 << -1;
        QTest::newRow("group: click puts down, raises the other") << 1 << false << 1 << "player click" << 1 << 0;
        // The click changes no state, yet the handler runs. A speed button reports each press by
        // the player, unlike a radio button, which reports only a change.
        QTest::newRow("group: clicking the down one keeps it down") << 1 << false << 0 << "player click" << 1 << 0;
        // Without allowAllUp a group that has a button down keeps one down, so code's request to
        // raise it is ignored. The row with allowAllUp set shows the same request taking effect.
        QTest::newRow("group: code cannot raise the down one") << 1 << false << 0 << "code up" << 0 << 0;
        QTest::newRow("all up: clicking the down one raises it") << 1 << true << 0 << "player click" << 1 << -1;
        QTest::newRow("all up: code raises it") << 1 << true << 0 << "code up" << 0 << -1;
        // Setting the state from code is silent for the handler, but it still raises the other
        // button of the group.
        QTest::newRow("code down raises the other, runs nothing") << 1 << false << 1 << "code down" << 0 << 0;
        // Click() runs the handler without moving the latch. Button 1 stays down and button 0
        // stays up, whereas a player's click on button 0 would have swapped them.
        QTest::newRow("Click() from code leaves the state") << 1 << true << 1 << "Click" << 1 << 1;
    }

    void speedButtonDownRules()
    {
        QFETCH(int, group);
        QFETCH(bool, allowAllUp);
        QFETCH(int, downBefore);
        QFETCH(QString, action);
        QFETCH(int, expectedRuns);
        QFETCH(int, downAfter);

        Window w;
        auto *layout = new QHBoxLayout(w.top.get());
        SpeedButton *buttons[2];
        // A reference to the pointer, so the assignment in the body fills the array itself and not
        // a copy of its element.
        for (auto *&b : buttons) {
            b = new SpeedButton(QStringLiteral("01"));
            b->setGroupIndex(group);
            b->setAllowAllUp(allowAllUp);
            layout->addWidget(b);
        }
        // Same group number under another parent: not part of the group.
        auto *panel = new QWidget;
        layout->addWidget(panel);
        auto *elsewhere = new SpeedButton(QStringLiteral("99"), panel);
        elsewhere->setGroupIndex(group);
        elsewhere->setAllowAllUp(allowAllUp);
        // Takes effect only when the group number is not 0, since a button without a group cannot
        // be put down. The last check therefore expects group != 0 and not simply true.
        elsewhere->setDownState(true);
        if (downBefore >= 0)
            buttons[downBefore]->setDownState(true);
        int runs = 0;
        buttons[0]->onClick = [&] { ++runs; };
        QVERIFY(w.show());

        if (action == QLatin1String("player click"))
            playerClick(buttons[0]);
        else if (action == QLatin1String("code down"))
            buttons[0]->setDownState(true);
        else if (action == QLatin1String("code up"))
            buttons[0]->setDownState(false);
        else
            buttons[0]->Click();

        QCOMPARE(runs, expectedRuns);
        // A downAfter of -1 matches neither index, so both buttons must be up.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(buttons[i]->isDownState(), i == downAfter);
        QCOMPARE(elsewhere->isDownState(), group != 0);
    }

    // A skin picks flat buttons by their property; raising or flattening one must show.
    void autoRaiseShowsUnderASkinRule()
    {
        Window w;
        // The two rules differ in background colour, so a single pixel tells which one applies:
        // red for a flat button, white for a raised one.
        w.top->setStyleSheet(QStringLiteral(
            "QToolButton { border: 2px solid #000000; background-color: #ffffff; }"
            "QToolButton[autoRaise=\"true\"] { border: 2px solid transparent; background-color: #ff0000; }"));
        auto *b = new SpeedButton(QStringLiteral("Exibir"), w.top.get());
        b->resize(60, 24);
        QVERIFY(w.show());
        // Samples halfway along the width and 4 pixels down, which is below the 2-pixel border and
        // so falls on the background. The button is painted afresh at each call, so the colour is
        // the current one.
        auto corner = [b] { return b->grab().toImage().pixelColor(b->width() / 2, 4); };
        QCOMPARE(corner(), QColor(Qt::red));
        // Qt does not look at property selectors again by itself when a property changes. The
        // helper is called here because the new look has to show at once, not only the new
        // property value.
        Controls::setAutoRaise(b, false);
        QVERIFY(!b->autoRaise());
        QCOMPARE(corner(), QColor(Qt::white));
        Controls::setAutoRaise(b, true);
        QCOMPARE(corner(), QColor(Qt::red));
    }

    void speedButtonLeavesTheTypedSpinTextButButtonMakesItExit()
    {
        // A tool-bar press reads what is typed as typed; a push button first leaves the spin,
        // so its handler reads the value already held to the bounds.
        Window w;
        auto *layout = new QHBoxLayout(w.top.get());
        auto *spin = new SpinEdit;
        // The bounds 15 to 21 are chosen so that the typed 40 lies outside them. The two handlers
        // can then be told apart by what they read: 40 as typed, or 21 as held to the maximum.
        spin->setMinValue(15);
        spin->setMaxValue(21);
        spin->setValue(15);
        auto *speed = new SpeedButton(QStringLiteral("10"));
        auto *button = new Button(QStringLiteral("Gerar"));
        layout->addWidget(spin);
        layout->addWidget(speed);
        layout->addWidget(button);
        int readBySpeed = 0, readByButton = 0;
        speed->onClick = [&] { readBySpeed = spin->value(); };
        button->onClick = [&] { readByButton = spin->value(); };
        QVERIFY(w.show());

        spin->setFocus();
        // Focus may arrive only after the event loop has run, so this polls instead of checking
        // once. Keys sent before then would not test typing by a player.
        QTRY_VERIFY(spin->hasFocus());
        // With the old text selected, the first key replaces it. Otherwise the digits would be
        // added to the 15 already there.
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("40"));
        QCOMPARE(spin->text(), QStringLiteral("40"));
        // The press must not move the focus. If it did, the spin would be left, its text would
        // become 21, and the handler could no longer read 40.
        playerClick(speed);
        QCOMPARE(readBySpeed, 40);
        QVERIFY(spin->hasFocus());
        // The focus moves to the button before its handler runs. Leaving the spin turns 40 into
        // 21, and the handler then reads 21.
        playerClick(button);
        QCOMPARE(readByButton, 21);
        QCOMPARE(spin->text(), QStringLiteral("21"));
    }

    // ---------------------------------------------------------------- spin edits

    void spinValueReadsTheText_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << 1 << 10 << "7" << 7;
        // Bounds are not applied on reading. A caller that reads value() while the player is still
        // typing can get a number outside them and has to be ready for it.
        QTest::newRow("above the bounds reads as typed") << 1 << 10 << "99" << 99;
        QTest::newRow("below the bounds reads as typed") << 1 << 10 << "-3" << -3;
        QTest::newRow("plus sign") << 0 << 0 << "+4" << 4;
        QTest::newRow("blanks around") << 0 << 0 << " 12 " << 12;
        // From here on the text is not a whole number that fits an int, and the minimum stands in
        // for it. A caller cannot tell this from a typed 3 by the value alone.
        QTest::newRow("empty reads as minimum") << 3 << 9 << "" << 3;
        QTest::newRow("blank reads as minimum") << 3 << 9 << "   " << 3;
        QTest::newRow("letters read as minimum") << 3 << 9 << "abc" << 3;
        QTest::newRow("a lone sign reads as minimum") << 3 << 9 << "-" << 3;
        QTest::newRow("decimal reads as minimum") << 3 << 9 << "1,5" << 3;
        // This is one more than the largest 32-bit int, 2147483647. It counts as unreadable and
        // gives the minimum instead of wrapping to a negative number.
        QTest::newRow("overflow reads as minimum") << 3 << 9 << "2147483648" << 3;
        QTest::newRow("unbounded non-number reads as the minimum") << 5 << 5 << "x" << 5;
    }

    void spinValueReadsTheText()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(int, expected);
        SpinEdit spin;
        spin.setMinValue(min);
        spin.setMaxValue(max);
        // setText() takes any string as it is, including those the keyboard would not let through,
        // so each row reaches value() unchanged.
        spin.setText(text);
        QCOMPARE(spin.value(), expected);
        QCOMPARE(spin.text(), text); // reading never rewrites the text
    }

    void spinSetValueHoldsToTheBounds_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("inside") << 1 << 10 << 4 << "4";
        QTest::newRow("above") << 1 << 10 << 50 << "10";
        QTest::newRow("below") << 1 << 10 << -50 << "1";
        // Minimum equal to maximum switches the bounds off. It does not pin the value to that one
        // number, so 54000 passes through 0..0.
        QTest::newRow("equal bounds are no bounds") << 0 << 0 << 54000 << "54000";
        QTest::newRow("equal non-zero bounds are no bounds") << 7 << 7 << -2 << "-2";
    }

    void spinSetValueHoldsToTheBounds()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(QString, expected);
        SpinEdit spin;
        spin.setMinValue(min);
        spin.setMaxValue(max);
        spin.setValue(value);
        QCOMPARE(spin.text(), expected);
    }

    void spinStepping_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        QTest::newRow("up") << 1 << 10 << "4" << "up" << "5";
        QTest::newRow("down") << 1 << 10 << "4" << "down" << "3";
        QTest::newRow("up at the maximum stays") << 1 << 10 << "10" << "up" << "10";
        QTest::newRow("down at the minimum stays") << 1 << 10 << "1" << "down" << "1";
        // The step is taken from the typed number and then held to the bounds: 99 - 1 = 98, which
        // becomes 10. In the next row -7 + 1 = -6 becomes 1.
        QTest::newRow("down from a typed value above the bounds") << 1 << 10 << "99" << "down" << "10";
        QTest::newRow("up from a typed value below the bounds") << 1 << 10 << "-7" << "up" << "1";
        // Unreadable text counts as the minimum, and the step is added to that: 1 + 1 = 2. The
        // first press therefore never shows the minimum itself.
        QTest::newRow("up from letters starts at the minimum") << 1 << 10 << "abc" << "up" << "2";
        QTest::newRow("up from empty starts at the minimum") << 1 << 10 << "" << "up" << "2";
        QTest::newRow("unbounded up") << 0 << 0 << "5" << "up" << "6";
        QTest::newRow("unbounded down below zero") << 0 << 0 << "0" << "down" << "-1";
        // Without bounds the int range is still the limit. The step stays at the largest int,
        // since adding 1 to it would overflow.
        QTest::newRow("unbounded up at the integer limit") << 0 << 0 << "2147483647" << "up" << "2147483647";
        QTest::newRow("up-arrow key") << 1 << 10 << "4" << "key up" << "5";
        QTest::newRow("down-arrow key") << 1 << 10 << "4" << "key down" << "3";
        QTest::newRow("arrow button") << 1 << 10 << "4" << "arrow button" << "5";
    }

    void spinStepping()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        Window w;
        auto *spin = new SpinEdit(w.top.get());
        spin->setGeometry(10, 10, 80, 24);
        spin->setMinValue(min);
        spin->setMaxValue(max);
        spin->setText(text);
        QVERIFY(w.show());
        if (how == QLatin1String("up"))
            spin->stepUp();
        else if (how == QLatin1String("down"))
            spin->stepDown();
        else if (how == QLatin1String("key up"))
            QTest::keyClick(spin, Qt::Key_Up);
        else if (how == QLatin1String("key down"))
            QTest::keyClick(spin, Qt::Key_Down);
        else {
            // The place of the up arrow depends on the style, so the style is asked for it. The
            // option has to describe a framed spin box with both arrows enabled, the layout the
            // control is expected to use.
            QStyleOptionSpinBox opt;
            opt.initFrom(spin);
            opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
            opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            opt.frame = true;
            const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
            // Stops the row if the style gives no arrow rectangle, because a click at the centre
            // of an invalid one would prove nothing.
            QVERIFY(up.isValid());
            QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
        }
        QCOMPARE(spin->text(), expected);
    }

    void spinLeavingRunsExitThenHoldsToTheBounds_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("above") << 1 << 10 << "99" << "10";
        QTest::newRow("below") << 1 << 10 << "-5" << "1";
        // The value 7 is inside the bounds, so the text is left alone, leading zero included.
        // Leaving the edit does not tidy the text.
        QTest::newRow("inside stays as typed") << 1 << 10 << "07" << "07";
        QTest::newRow("unbounded stays") << 0 << 0 << "99999" << "99999";
        // The exit handler below writes "0" into an empty edit; then the bounds apply.
        QTest::newRow("empty: exit writes 0, held to the minimum") << 1 << 10 << "" << "1";
        QTest::newRow("empty: exit writes 0, unbounded") << 0 << 0 << "" << "0";
        // Signs can be typed, but these two do not form a number. They read as the minimum 1,
        // which lies inside the bounds, so nothing is corrected and the odd text stays.
        QTest::newRow("letters read as the minimum, text kept") << 1 << 10 << "-+" << "-+";
    }

    void spinLeavingRunsExitThenHoldsToTheBounds()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Window w;
        auto *layout = new QHBoxLayout(w.top.get());
        auto *spin = new SpinEdit;
        // Gives the focus somewhere to go within the same window, which is what counts as leaving
        // the spin.
        auto *other = new QLineEdit;
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->setMinValue(min);
        spin->setMaxValue(max);
        QStringList exitSaw;
        spin->onExit = [&](QObject *sender) {
            auto *s = static_cast<SpinEdit *>(sender);
            exitSaw << s->text();
            if (s->text().trimmed().isEmpty())
                s->setText(QStringLiteral("0"));
        };
        QVERIFY(w.show());
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        spin->selectAll();
        // Typing an empty string would send no key at all and leave the old text in place, so the
        // selected text is removed with Delete.
        if (typed.isEmpty())
            QTest::keyClick(spin, Qt::Key_Delete);
        else
            QTest::keyClicks(spin, typed);
        QCOMPARE(spin->text(), typed); // typing is never corrected on the spot
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Exactly one entry is expected, so leaving runs the handler once. For the typed 99 it
        // sees "99", and only afterwards does the text become "10". A handler may thus repair the
        // text before the bounds are applied.
        QCOMPARE(exitSaw, QStringList{typed}); // the exit handler saw the text before the bounds
        QCOMPARE(spin->text(), expected);
    }

    // Another program's window or a menu taking the focus does not leave the edit: the
    // exit handler waits, and the text stays as typed.
    void spinLeftOnlyByMovingWithinTheWindow_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << false;
        QTest::newRow("a menu") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
    }
    void spinLeftOnlyByMovingWithinTheWindow()
    {
        QFETCH(int, reason);
        QFETCH(bool, leaves);
        SpinEdit spin;
        spin.setMinValue(1);
        spin.setMaxValue(10);
        spin.setText(QStringLiteral("99"));
        int exits = 0;
        spin.onExit = [&](QObject *) { ++exits; };
        // The event is built by hand and sent straight to the edit, so each focus reason can be
        // tried without a second program or an open menu. The edit needs no window for this.
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(&spin, &out);
        QCOMPARE(exits, leaves ? 1 : 0);
        // The handler and the bounds go together: when the reason does not count as leaving,
        // neither takes effect and the 99 outside 1..10 stays.
        QCOMPARE(spin.text(), leaves ? QStringLiteral("10") : QStringLiteral("99"));
    }

    void spinBoundsChangeDoesNotMoveTheValue()
    {
        SpinEdit spin;
        // Accepted in full, because a new edit does not yet hold its value to any bounds.
        spin.setValue(500);
        int changes = 0;
        spin.onChange = [&] { ++changes; };
        // The value is not corrected when bounds are set, so they can be given in any order. Were
        // it moved here, passing through a half-set range could lose the 500 and run onChange.
        spin.setMinValue(1);
        spin.setMaxValue(15504);
        spin.setMaxValue(20);
        QCOMPARE(spin.value(), 500);
        QCOMPARE(changes, 0);
        // 500 - 1 = 499 is above the new maximum, so the text goes straight to 20. That is one
        // text change and so one run.
        spin.stepDown(); // the next step meets the bounds
        QCOMPARE(spin.value(), 20);
        QCOMPARE(changes, 1);
    }

    void spinChangeHandlerRunsOnEveryTextChange()
    {
        Window w;
        auto *spin = new SpinEdit(w.top.get());
        spin->setGeometry(10, 10, 80, 24);
        spin->setMinValue(0);
        spin->setMaxValue(25);
        QStringList seen;
        spin->onChange = [&](QObject *sender) { seen << static_cast<SpinEdit *>(sender)->text(); };
        QVERIFY(w.show());

        // A new edit already shows 0, so this leaves the text as it was.
        spin->setValue(0); // same text: nothing
        QCOMPARE(seen, QStringList{});
        spin->setValue(5);
        spin->setValue(30); // held to 25
        spin->setValue(26); // held to 25 again: same text, nothing
        spin->setText(QStringLiteral("25"));
        QCOMPARE(seen, (QStringList{"5", "25"}));
        seen.clear();
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("12"));
        // Each key is a change of its own: the 1 replaces the selected text, and the 2 then makes
        // it 12. A handler sees such half-typed values and must cope with them.
        QCOMPARE(seen, (QStringList{"1", "12"}));
        seen.clear();
        spin->onChange = nullptr; // detached: nothing runs
        spin->setValue(3);
        QCOMPARE(seen, QStringList{});
    }

    void spinTypingLimits()
    {
        Window w;
        auto *spin = new SpinEdit(w.top.get());
        spin->setGeometry(10, 10, 80, 24);
        spin->setMinValue(1);
        spin->setMaxValue(20);
        spin->setMaxLength(1);
        QVERIFY(w.show());
        spin->setFocus();
        spin->selectAll();
        // The 7 replaces the selected text, the letter is refused, and the 9 is refused because
        // one character is already there.
        QTest::keyClicks(spin, QStringLiteral("7a9"));
        QCOMPARE(spin->text(), QStringLiteral("7")); // one digit, no letters
        spin->setValue(15); // code and the arrows reach what typing cannot
        QCOMPARE(spin->text(), QStringLiteral("15"));
        spin->stepUp();
        QCOMPARE(spin->text(), QStringLiteral("16"));

        spin->setMaxLength(0);
        // Switches off typing only. The 3 is ignored even though the whole text is selected, while
        // the Up key still steps 16 to 17.
        spin->setEditorEnabled(false);
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("3"));
        QCOMPARE(spin->text(), QStringLiteral("16"));
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->text(), QStringLiteral("17"));
    }

    // ---------------------------------------------------------------- scroll bars

    void scrollBarPositionFromCode_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 250 << 250;
        // A position outside 100..400 is held to the nearer end, so 9999 becomes 400 and -3
        // becomes 100.
        QTest::newRow("above") << 9999 << 400;
        QTest::newRow("below") << -3 << 100;
        QTest::newRow("the minimum") << 100 << 100;
    }

    void scrollBarPositionFromCode()
    {
        QFETCH(int, position);
        QFETCH(int, expected);
        ScrollBar bar(Qt::Vertical);
        bar.setRange(100, 400);
        bar.setPosition(200);
        int runs = 0;
        // Attached after the first range and position are set. From here both setPosition() and
        // setRange() have to stay silent, since onScroll reports the player's actions and not
        // those of code.
        bar.onScroll = [&] { ++runs; };
        bar.setPosition(position);
        QCOMPARE(bar.position(), expected);
        bar.setRange(300, 350); // the range moves the position, silently
        // The position follows the narrower range: 250 rises to 300, 400 drops to 350, and 100
        // rises to 300.
        QCOMPARE(bar.position(), qBound(300, expected, 350));
        QCOMPARE(runs, 0);
    }

    void scrollBarPlayerActions_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("expected");
        QTest::newRow("right arrow button") << 200 << "arrow button" << 201;
        // The bar cannot move, but the press still runs the handler, which reads 400 again. A
        // handler must not take a run as proof that the position changed.
        QTest::newRow("right arrow button at the maximum") << 400 << "arrow button" << 400;
        QTest::newRow("right key") << 200 << "key right" << 201;
        QTest::newRow("left key") << 200 << "key left" << 199;
        QTest::newRow("left key at the minimum") << 100 << "key left" << 100;
        QTest::newRow("home key") << 200 << "key home" << 100;
        QTest::newRow("end key") << 200 << "key end" << 400;
    }

    void scrollBarPlayerActions()
    {
        QFETCH(int, start);
        QFETCH(QString, how);
        QFETCH(int, expected);
        Window w;
        auto *bar = new ScrollBar(Qt::Horizontal, w.top.get());
        bar->setGeometry(10, 10, 200, 17);
        bar->setRange(100, 400);
        bar->setPosition(start);
        QList<int> seen;
        // The position is read inside the handler, so the list shows whether the bar had already
        // moved when the handler was called.
        bar->onScroll = [&](QObject *sender) { seen << static_cast<ScrollBar *>(sender)->position(); };
        QVERIFY(w.show());
        if (how == QLatin1String("arrow button")) {
            // The style works out where the arrow button lies from this description, so range,
            // position and steps are copied from the bar to get the same layout as the one on
            // screen.
            QStyleOptionSlider opt;
            opt.initFrom(bar);
            opt.orientation = Qt::Horizontal;
            opt.minimum = bar->minimum();
            opt.maximum = bar->maximum();
            opt.sliderPosition = bar->sliderPosition();
            opt.sliderValue = bar->value();
            opt.singleStep = bar->singleStep();
            opt.pageStep = bar->pageStep();
            opt.subControls = QStyle::SC_All;
            const QRect add = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
            QVERIFY(add.isValid());
            QTest::mouseClick(bar, Qt::LeftButton, {}, add.center());
        } else {
            const Qt::Key key = how == QLatin1String("key right") ? Qt::Key_Right
                : how == QLatin1String("key left")                ? Qt::Key_Left
                : how == QLatin1String("key home")                ? Qt::Key_Home
                                                                  : Qt::Key_End;
            QTest::keyClick(bar, key);
        }
        // One run per action, reading the final position, also when the bar could not move.
        QCOMPARE(seen, QList<int>{expected});
        QCOMPARE(bar->position(), expected);
    }

    void scrollBarDragAndWheelRunTheHandlerAtEachStep()
    {
        Window w;
        auto *bar = new ScrollBar(Qt::Horizontal, w.top.get());
        bar->setGeometry(10, 10, 300, 17);
        bar->setRange(0, 100);
        bar->setPosition(50);
        QList<int> seen;
        bar->onScroll = [&] { seen << bar->position(); };
        QVERIFY(w.show());

        // Describes the bar at position 50 of 0..100, because the place of the handle depends on
        // the position. A wrong position would put the press beside the handle, on the groove.
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Horizontal;
        opt.minimum = 0;
        opt.maximum = 100;
        opt.sliderPosition = opt.sliderValue = 50;
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        opt.subControls = QStyle::SC_All;
        const QRect handle = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
        QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
        // Two moves in one press, 30 and then 60 pixels from the start, so that the handler has to
        // run during the drag and not only on release.
        QTest::mouseMove(bar, handle.center() + QPoint(30, 0));
        QTest::mouseMove(bar, handle.center() + QPoint(60, 0));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, handle.center() + QPoint(60, 0));
        QVERIFY(seen.size() >= 2);
        QVERIFY(seen.first() > 50);
        QCOMPARE(seen.last(), bar->position());
        // The bar must have gone on moving after the first run, which shows that the second move
        // counted too.
        QVERIFY(bar->position() > seen.first());

        seen.clear();
        const int before = bar->position();
        // An angle of 120 is one notch on an ordinary wheel. It is given on the vertical axis, as
        // from a plain mouse, and has to move a horizontal bar too.
        QWheelEvent wheel(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        // One notch may move the bar by several steps, yet the handler runs once for the whole
        // move.
        QCOMPARE(seen.size(), 1);
        QVERIFY(bar->position() != before);
        QCOMPARE(seen.last(), bar->position());
    }
    // A page whose tab is hidden: displayed on request, never by the ordinary show.
    void pageControlWithHiddenTabs()
    {
        Window win;
        auto *tabs = new QTabWidget(win.top.get());
        QWidget *pages[3];
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QWidget;
            tabs->addTab(pages[i], QStringLiteral("p%1").arg(i));
        }
        tabs->setTabVisible(1, false);
        QVERIFY(win.show());

        // The page's tab is hidden, so this request is ignored and the first page stays. The same
        // call for page 2, whose tab is shown, takes effect.
        showPage(tabs, pages[1]);
        QCOMPARE(tabs->currentWidget(), pages[0]);
        showPage(tabs, pages[2]);
        QCOMPARE(tabs->currentWidget(), pages[2]);

        // Displays the page although its tab is hidden, and the tab stays hidden. This is the call
        // that can reach such a page.
        setActivePage(tabs, pages[1]);
        QCOMPARE(tabs->currentWidget(), pages[1]);
        QVERIFY(pages[1]->isVisible());
        QVERIFY(!pages[2]->isVisible());
        QVERIFY(!tabs->isTabVisible(1));   // no shown tab is the selected one
        QVERIFY(!tabs->tabBar()->tabRect(tabs->currentIndex()).isValid());

        // Back to a shown tab; a page of another control changes nothing.
        setActivePage(tabs, pages[0]);
        QCOMPARE(tabs->currentWidget(), pages[0]);
        // A page that was never added to the control. Both calls must leave the current page as it
        // is.
        QWidget stranger;
        setActivePage(tabs, &stranger);
        showPage(tabs, &stranger);
        QCOMPARE(tabs->currentWidget(), pages[0]);
    }

    // A tab control with quiet pages: a longer count in a label does not repaint the rest
    // of the page; longer tab titles, a page that needs more room and a new size still lay
    // the control out.
    void pageControlRepaintsItsPagesOnlyWhenMoved()
    {
        Window win;
        auto *outer = new QVBoxLayout(win.top.get());
        auto *tabs = new QTabWidget;
        repaintPagesOnlyWhenMoved(tabs);
        outer->addWidget(tabs);
        auto *page = new QWidget;
        auto *inner = new QVBoxLayout(page);
        auto *count = new QLabel(QStringLiteral("1"));
        auto *rest = new QWidget;
        inner->addWidget(count);
        // The stretch gives this widget all the spare height, while the label keeps its own. A
        // longer text in the label then leaves the widget's place and size unchanged, so nothing
        // justifies a repaint.
        inner->addWidget(rest, 1);
        tabs->addTab(page, QStringLiteral("a"));
        tabs->addTab(new QWidget, QStringLiteral("b"));
        QVERIFY(win.show());
        // Lets the paints that belong to showing the window finish, so that the counter created
        // next starts from a quiet page.
        QTest::qWait(30);
        PaintCount paints(rest);
        for (const char *text : {"12", "12345", "1234567890 apostas"}) {
            count->setText(QString::fromLatin1(text));
            // Layout and painting are put off to the event loop. Without this wait, no repaint
            // could have happened yet and the count of 0 would mean nothing.
            QTest::qWait(30);
        }
        QCOMPARE(paints.count, 0);
        QCOMPARE(count->text(), QStringLiteral("1234567890 apostas"));

        // The bar asks for more room by itself (not through the control's own calls).
        const int barWidth = tabs->tabBar()->width();
        tabs->tabBar()->setTabText(1, QStringLiteral("a much longer title"));
        // Polls because the new layout comes through the event loop. The bar must get its room
        // even though pages are otherwise kept quiet.
        QTRY_VERIFY(tabs->tabBar()->width() > barWidth);

        // Back through the bar; then a title set through the control and set back through
        // its bar in one turn.
        tabs->tabBar()->setTabText(1, QStringLiteral("b"));
        QTRY_COMPARE(tabs->tabBar()->width(), barWidth);
        tabs->setTabText(1, QStringLiteral("another much longer title"));
        tabs->tabBar()->setTabText(1, QStringLiteral("b"));
        QTRY_COMPARE(tabs->tabBar()->width(), barWidth);

        // The bar hidden and shown, the control turned right to left.
        const int pageTop = page->mapTo(tabs, QPoint()).y();
        // With the bar gone, the page takes over its place and its top edge moves up. Positions
        // are measured within the tab control, so a move of the window does not disturb them.
        tabs->tabBar()->hide();
        QTRY_VERIFY(page->mapTo(tabs, QPoint()).y() < pageTop);
        tabs->tabBar()->show();
        QTRY_COMPARE(page->mapTo(tabs, QPoint()).y(), pageTop);
        tabs->setLayoutDirection(Qt::RightToLeft);
        // Right to left puts the bar against the right edge. It is narrower than the control, so
        // its x is above 0, and turning back must return it to exactly 0.
        QTRY_VERIFY(tabs->tabBar()->x() > 0);
        tabs->setLayoutDirection(Qt::LeftToRight);
        QTRY_COMPARE(tabs->tabBar()->x(), 0);

        // A page that needs more room (nothing else pending): the window's layout learns
        // it; a wider window widens the page.
        QTest::qWait(100);
        // 200 pixels more than the whole window, so the present size cannot satisfy the page and
        // the new minimum has to travel up to the window's layout.
        const int tall = win.top->height() + 200;
        rest->setMinimumHeight(tall);
        // Strictly greater, because the tab bar and the margins come on top of the page's own
        // minimum.
        QTRY_VERIFY(outer->minimumSize().height() > tall);
        const int wide = page->width();
        win.top->resize(win.top->width() + 100, win.top->height());
        QTRY_COMPARE(page->width(), wide + 100);
    }

    // Controls fastened to a parent's edges follow it from its design size: fastened to both
    // sides they stretch, to the far side they move, to the near sides they stay; a control
    // put at its design place while the parent is larger lands where the parent's size puts it.
    void anchorsFollowTheParent_data()
    {
        QTest::addColumn<int>("edges");
        QTest::addColumn<QRect>("grown");    // at 400 x 300 (+100, +100)
        QTest::addColumn<QRect>("shrunk");   // at 250 x 150 (-50, -50)
        QTest::addColumn<QRect>("widened");  // at 360 x 200 (+60, 0): each side takes its own growth
        using A = Controls::Anchors;
        // Near sides only: position and size stay the same at each parent size.
        QTest::newRow("left top") << int(A::Left | A::Top) << QRect(10, 20, 50, 30) << QRect(10, 20, 50, 30)
                                    << QRect(10, 20, 50, 30);
        // Both far sides move, so the size takes the change: 50 + 100 = 150 and 30 + 100 = 130.
        // Shrunk by 50, the width is 0 and the height would be -20, which is held to 0.
        QTest::newRow("all sides") << int(A::Left | A::Top | A::Right | A::Bottom) << QRect(10, 20, 150, 130)
                                   << QRect(10, 20, 0, 0) << QRect(10, 20, 110, 30);
        // The size stays and the position takes the change: 10 + 100 = 110 and 20 + 100 = 120.
        // Shrinking gives -40 and -30, so a position, unlike a size, may go below 0.
        QTest::newRow("right bottom") << int(A::Right | A::Bottom) << QRect(110, 120, 50, 30) << QRect(-40, -30, 50, 30)
                                      << QRect(70, 20, 50, 30);
        // The two directions are independent: the width stretches to 150 while the height stays 30
        // and the control moves down to 120. When shrunk, y becomes -30 and the width 0.
        QTest::newRow("across the foot") << int(A::Left | A::Right | A::Bottom) << QRect(10, 120, 150, 30)
                                         << QRect(10, -30, 0, 30) << QRect(10, 20, 110, 30);
    }
    void anchorsFollowTheParent()
    {
        QFETCH(int, edges);
        QFETCH(QRect, grown);
        QFETCH(QRect, shrunk);
        QFETCH(QRect, widened);
        QWidget parent;
        // This is the design size that the later growth is measured from, so it has to be set
        // before the control is fastened.
        parent.resize(300, 200);
        auto *c = new QWidget(&parent);
        c->setGeometry(10, 20, 50, 30);
        auto *anchors = new Controls::Anchors(&parent);
        anchors->fasten(c, edges);
        // Qt holds back resize events for a hidden widget until it is shown. Shown now, each
        // resize() below takes effect before the geometry is compared.
        parent.show();
        QCOMPARE(c->geometry(), QRect(10, 20, 50, 30));
        parent.resize(400, 300);
        QCOMPARE(c->geometry(), grown);
        // Returning to the design size must restore the design place exactly, so going back and
        // forth leaves no drift.
        parent.resize(300, 200);
        QCOMPARE(c->geometry(), QRect(10, 20, 50, 30));
        parent.resize(250, 150);
        QCOMPARE(c->geometry(), shrunk);
        parent.resize(400, 300);
        // The rectangle is given as it would be at 300 x 200, although the parent is now 400 x
        // 300. The growth of 100 each way is added at once, so the control lands at the grown
        // place.
        anchors->place(c, QRect(10, 20, 50, 30));
        QCOMPARE(c->geometry(), grown);
        parent.resize(360, 200);
        QCOMPARE(c->geometry(), widened);
    }

    void numberRangeInACombo()
    {
        auto texts = [](const QComboBox &c) {
            QStringList out;
            for (int i = 0; i < c.count(); ++i)
                out << c.itemText(i);
            return out;
        };
        using Order = NumberRangeModel::Order;
        QComboBox c;
        // Ordinary items that the first call has to replace, so a leftover x or y would show up in
        // the list.
        c.addItems({QStringLiteral("x"), QStringLiteral("y")});
        showNumberRange(&c, Order::Downward, 3);
        QCOMPARE(texts(c), QStringList({"3", "2", "1"}));   // the old items are gone
        QCOMPARE(c.currentText(), QStringLiteral("3"));
        QCOMPARE(c.findText(QStringLiteral("2")), 1);
        // A longer list on the same model: the views are told, the choice starts over.
        QAbstractItemModel *model = c.model();
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // Picks the last item on purpose. If the index survived the longer list, the box would
        // show 3 instead of starting over at 5.
        c.setCurrentIndex(2);
        showNumberRange(&c, Order::Downward, 5);
        QCOMPARE(c.model(), model);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(texts(c), QStringList({"5", "4", "3", "2", "1"}));
        QCOMPARE(c.currentText(), QStringLiteral("5"));
        showNumberRange(&c, Order::Upward, 4);
        QCOMPARE(texts(c), QStringList({"1", "2", "3", "4"}));
        // Zero numbers give an empty list with nothing selected, so a caller must expect a current
        // index of -1.
        showNumberRange(&c, Order::Upward, 0);
        QCOMPARE(c.count(), 0);
        QCOMPARE(c.currentIndex(), -1);

        // At its own size the field shows the longest number whole, however many there are.
        for (const int last : {9, 10000, 250000}) {
            showNumberRange(&c, Order::Downward, last);
            // The size hint has to allow for the widest number in the list. Counting downward puts
            // it first, so it is also the current text.
            c.resize(c.sizeHint());
            QStyleOptionComboBox opt;
            opt.initFrom(&c);
            opt.rect = c.rect();
            opt.currentText = c.currentText();
            // The part of the box left for text once the frame and arrow are taken off. It must
            // hold the number's drawn width and 4 pixels more.
            const QRect field = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
            QVERIFY2(field.width() >= c.fontMetrics().horizontalAdvance(QString::number(last)) + 4,
                     qPrintable(QString::number(last)));
        }
    }
};

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
