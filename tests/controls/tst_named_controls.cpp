// Controls reached by name: presses run the same handler as the player's click, whatever
// the control's state; radio, check box and spin rules hold; unknown and doubled names throw.
#include "Named.h"
#include <QTest>

using namespace Controls;

class NamedControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pressRunsTheHandlerOfHiddenAndDisabledButtons()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("TFJanela"));
        auto *b = new Button(QStringLiteral("Ok"), &w);
        b->setObjectName(QStringLiteral("btnOk"));
        auto *s = new SpeedButton(QStringLiteral("Ir"), &w);
        s->setObjectName(QStringLiteral("spbIr"));
        int presses = 0;
        b->onClick = [&] { ++presses; };
        s->onClick = [&] { presses += 10; };
        b->setEnabled(false);
        s->hide();
        Named names(&w);
        names.press(QStringLiteral("btnOk"));
        names.press(QStringLiteral("spbIr"));
        QCOMPARE(presses, 11);
        int runs = 0;
        names.addOperation(QStringLiteral("ClearAll"), [&] { ++runs; });
        QVERIFY(names.has(QStringLiteral("ClearAll")));
        names.press(QStringLiteral("ClearAll"));
        QCOMPARE(runs, 1);
    }

    void radioCheckBoxAndSpinRules()
    {
        QWidget w;
        auto *a = new RadioButton(QStringLiteral("A"), &w);
        a->setObjectName(QStringLiteral("rdoA"));
        auto *b = new RadioButton(QStringLiteral("B"), &w);
        b->setObjectName(QStringLiteral("rdoB"));
        auto *c = new CheckBox(QStringLiteral("C"), &w);
        c->setObjectName(QStringLiteral("chkC"));
        auto *spin = new SpinEdit(&w);
        spin->setObjectName(QStringLiteral("spinX"));
        spin->setMinValue(0);
        spin->setMaxValue(10);
        QStringList seen;
        a->onClick = [&] { seen << QStringLiteral("a"); };
        b->onClick = [&] { seen << QStringLiteral("b"); };
        c->onClick = [&] { seen << QStringLiteral("c"); };
        spin->onChange = [&] { seen << QStringLiteral("spin ") + spin->text(); };
        Named names(&w);
        names.press(QStringLiteral("rdoA"));
        names.press(QStringLiteral("rdoA"));             // already checked: nothing
        names.setChecked(QStringLiteral("rdoB"), true);
        QVERIFY(!a->isChecked());
        names.press(QStringLiteral("chkC"));              // flipped on
        names.setChecked(QStringLiteral("chkC"), true);   // no change: nothing
        names.uncheckQuietly(QStringLiteral("chkC"));     // no handler
        QVERIFY(!c->isChecked());
        names.uncheckQuietly(QStringLiteral("rdoB"));
        QVERIFY(!b->isChecked());
        names.setValue(QStringLiteral("spinX"), 7);
        names.setValue(QStringLiteral("spinX"), 70);      // held to the bounds
        QCOMPARE(seen, (QStringList{"a", "b", "c", "spin 7", "spin 10"}));
        QVERIFY(c->onClick);   // the quiet uncheck put the handler back
    }

    void checkQuietlyRunsNoHandler()
    {
        QWidget w;
        auto *a = new RadioButton(QStringLiteral("A"), &w);
        a->setObjectName(QStringLiteral("rdoA"));
        auto *b = new RadioButton(QStringLiteral("B"), &w);
        b->setObjectName(QStringLiteral("rdoB"));
        auto *c = new CheckBox(QStringLiteral("C"), &w);
        c->setObjectName(QStringLiteral("chkC"));
        QStringList seen;
        a->onClick = [&] { seen << QStringLiteral("a"); };
        b->onClick = [&] { seen << QStringLiteral("b"); };
        Named names(&w);
        names.press(QStringLiteral("rdoA"));
        names.checkQuietly(QStringLiteral("rdoB"));
        QVERIFY(b->isChecked());
        QVERIFY(!a->isChecked());   // the sibling unticked, its handler silent too
        QCOMPARE(seen, QStringList{QStringLiteral("a")});
        QVERIFY(b->onClick);        // handler back for the player's clicks
        names.press(QStringLiteral("rdoA"));
        QCOMPARE(seen, (QStringList{"a", "a"}));
        QVERIFY_THROWS_EXCEPTION(NamedError, names.checkQuietly(QStringLiteral("chkC")));
    }

    void unknownDoubledAndLaterNames()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("TFJanela"));
        Named names(&w);
        QVERIFY(!names.has(QStringLiteral("btnDepois")));
        try {
            names.press(QStringLiteral("btnNada"));
            QFAIL("no error");
        } catch (const NamedError &e) {
            const QString text = QString::fromStdString(e.what());
            QVERIFY(text.contains(QStringLiteral("TFJanela")));
            QVERIFY(text.contains(QStringLiteral("btnNada")));
        }
        // A control made after the first look-up is found on the miss.
        auto *later = new Button(QStringLiteral("Depois"), &w);
        later->setObjectName(QStringLiteral("btnDepois"));
        bool pressed = false;
        later->onClick = [&] { pressed = true; };
        names.press(QStringLiteral("btnDepois"));
        QVERIFY(pressed);
        // Two controls of one name are an error, not a guess.
        for (int i = 0; i < 2; ++i)
            (new Button(&w))->setObjectName(QStringLiteral("btnDuplo"));
        QVERIFY_THROWS_EXCEPTION(NamedError, names.press(QStringLiteral("btnDuplo")));
        // A label cannot be pressed; a spin name used as a check box is refused.
        (new QWidget(&w))->setObjectName(QStringLiteral("pnlX"));
        QVERIFY_THROWS_EXCEPTION(NamedError, names.press(QStringLiteral("pnlX")));
        QVERIFY_THROWS_EXCEPTION(NamedError, names.setValue(QStringLiteral("btnDepois"), 1));
    }
};

QTEST_MAIN(NamedControlsTest)
#include "tst_named_controls.moc"
