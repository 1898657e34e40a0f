// The number pad, the card view and the money field shared by the bet windows.
#include "CurrencyEdit.h"
#include "NumberCard.h"
#include "NumberPad.h"

#include <QTest>

// Checks the widgets by building each one directly in its test and reading its state back, so
// nothing carries over from one test to the next. The pad and the card both show 100 as 00, so a
// button or cell has a caption and a number that can differ, and several tests hinge on keeping
// the two apart. The others pin object names, the difference between a user's click and a change
// made by code, and money turned into text and read back.
class BetsCommonTest : public QObject {
    Q_OBJECT

private slots:
    void padNamesAndCaptions_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("hundredName");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("Lotofácil") << 25 << QString() << "SpeedButton25";
        QTest::newRow("maker Lotomania") << 100 << QString() << "SpeedButton100";
        // With hundredName set, the last button is found under that name instead of
        // SpeedButton100, yet numberOf must still give 100 for it.
        QTest::newRow("generator Lotomania") << 100 << "SpeedButton0" << "SpeedButton0";
    }
    void padNamesAndCaptions()
    {
        QFETCH(int, last);
        QFETCH(QString, hundredName);
        QFETCH(QString, lastName);
        NumberPad::Options o;
        o.last = last;
        o.hundredName = hundredName;
        NumberPad pad(o);
        QCOMPARE(pad.buttons().size(), last);
        QCOMPARE(pad.findChild<QWidget *>("SpeedButton1"), pad.button(1));
        QCOMPARE(pad.button(1)->text(), QString("01"));
        auto *lastButton = pad.findChild<Controls::SpeedButton *>(lastName);
        QVERIFY(lastButton);
        QVERIFY(!pad.buttons().isEmpty());
        QCOMPARE(lastButton, pad.buttons().constLast());
        QCOMPARE(NumberPad::numberOf(lastButton), last);
        // One past the last number gives null, not the nearest button.
        QVERIFY(!pad.button(last + 1));
    }

    void hundredReadsAsZeroCaption()
    {
        NumberPad::Options o;
        o.last = 100;
        NumberPad pad(o);
        QCOMPARE(pad.button(100)->text(), QString("00"));
        // Both 0 and 100 lead to the same button, so a lookup works from the caption's value as
        // well as from the number. Going back, captionValue gives 0 and numberOf gives 100.
        QCOMPARE(pad.button(0), pad.button(100));
        QCOMPARE(NumberPad::captionValue(pad.button(100)), 0);
        QCOMPARE(NumberPad::numberOf(pad.button(100)), 100);
        QCOMPARE(NumberPad::numberOf(pad.button(7)), 7);
        // An object that is no pad button gives -1, which cannot be mistaken for a number or for
        // the caption value 0.
        QCOMPARE(NumberPad::numberOf(this), -1);
    }

    void clicksToggleEachButtonAlone()
    {
        NumberPad::Options o;
        o.last = 100;
        NumberPad pad(o);
        QList<QPair<int, bool>> seen;
        // The handler reads isChecked, so the button must already have toggled when it is called:
        // the first click on 5 reports true and the second false.
        pad.onClick = [&](QObject *b) { seen.append({NumberPad::numberOf(b), static_cast<QAbstractButton *>(b)->isChecked()}); };
        pad.show();
        QTest::mouseClick(pad.button(100), Qt::LeftButton);
        QTest::mouseClick(pad.button(5), Qt::LeftButton);
        QTest::mouseClick(pad.button(42), Qt::LeftButton);
        QTest::mouseClick(pad.button(5), Qt::LeftButton);   // up again
        QCOMPARE(seen, (QList<QPair<int, bool>>{{100, true}, {5, true}, {42, true}, {5, false}}));
        // The list comes in ascending order although 100 was pressed before 42, and 5 is gone
        // because its second click released it.
        QCOMPARE(pad.downNumbers(), (QList<int>{42, 100}));
        QCOMPARE(pad.downCount(), 2);

        // Code sets the state without running the handler.
        seen.clear();
        pad.setDown(3, true);
        QVERIFY(pad.isDown(3));
        pad.releaseAll();
        QCOMPARE(pad.downCount(), 0);
        QVERIFY(seen.isEmpty());
    }

    void showHideRaiseAndColour()
    {
        NumberPad pad(NumberPad::Options{});
        pad.setNumberShown(4, false);
        QVERIFY(!pad.isNumberShown(4));
        QVERIFY(pad.isNumberShown(5));
        pad.showAll();
        QVERIFY(pad.isNumberShown(4));

        QVERIFY(pad.button(1)->autoRaise());   // flat until raised
        pad.setRaised(true);
        for (auto *b : pad.buttons())
            QVERIFY(!b->autoRaise());

        pad.setNumberColor(3, Qt::red);
        QCOMPARE(pad.numberColor(3), QColor(Qt::red));
        pad.resetColors();
        QCOMPARE(pad.numberColor(3), QColor(Qt::black));
    }

    void cardPaintsAndClears()
    {
        NumberCard::Options o;
        o.nameSuffix = "A";
        o.tag = 1;
        NumberCard card(o);
        auto *c7 = card.findChild<QLineEdit *>("Edit7A");
        QVERIFY(c7);
        QCOMPARE(c7->text(), QString("07"));
        QCOMPARE(c7->property("tag").toInt(), 1);
        QVERIFY(c7->isReadOnly());

        card.paint(7, Qt::red);
        QVERIFY(card.paintText("12", Qt::green));
        // The return value tells whether the text was painted, and a refused one leaves no trace:
        // only 7 and 12 are listed afterwards.
        QVERIFY(!card.paintText("26", Qt::green));
        QCOMPARE(card.background(7), QColor(Qt::red));
        QCOMPARE(card.paintedNumbers(), (QList<int>{7, 12}));
        card.clear();
        QVERIFY(card.paintedNumbers().isEmpty());
        // Clearing must restore the text colour too, not just empty the list of painted numbers.
        QCOMPARE(c7->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void cardOfHundred()
    {
        NumberCard::Options o;
        o.last = 100;
        o.columns = 10;
        NumberCard card(o);
        QCOMPARE(card.cell(100)->text(), QString("00"));
        QCOMPARE(card.cellWithText("00"), card.cell(100));
        // The cell's name follows the number, not the caption 00.
        QCOMPARE(card.cell(100)->objectName(), QString("Edit100"));
    }

    void moneyField()
    {
        CurrencyEdit e;
        QCOMPARE(e.text(), QString("R$ 0,00"));
        QVERIFY(e.isReadOnly());
        // The product is 31531.50, large enough to show the dot between thousands as well as the
        // decimal comma.
        e.setValue(3 * 10510.50);
        QCOMPARE(e.text(), QString("R$ 31.531,50"));
        bool ok = false;
        QCOMPARE(parseMoney("10510,50", &ok), 10510.5);
        QVERIFY(ok);
        // ok is still true from the parse before, so a failed parse has to write false and not
        // merely leave it alone.
        parseMoney("dez", &ok);
        QVERIFY(!ok);
    }
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(BetsCommonTest)
#include "tst_bets_common.moc"
