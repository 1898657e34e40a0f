// The preset pages as the player sees them: order, captions, tips, a real click on a row.
#include "CompositeTestSupport.h"
#include "LotofacilPresets.h"

#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

// Checks the preset pages from the player's side, without starting a run. One case reads tab
// titles, captions, tips and start values from a freshly opened window; the other brings a page to
// the front and clicks a radio with the mouse, so that the event goes through the real widget and
// not through the name table's press().
class LfPresetPagesGuiTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void pagesCaptionsAndTips()
    {
        auto *w = open();
        QTabWidget *tabs = w->PageControl2;
        // The two tabs are looked up relative to this page, so only their order after it matters,
        // not how many tabs stand before it.
        const int first = tabs->indexOf(w->tab_completareganhar);
        QCOMPARE(tabs->tabText(first + 1), QStringLiteral("Tirar e Ganhar"));
        QCOMPARE(tabs->tabText(first + 2), QStringLiteral("Completar e Ganhar 2"));
        // These helpers find a control by name, so the texts are checked on the same widgets that
        // press() reaches.
        auto text = [w](const char *n) { return w->names().control<QAbstractButton>(QLatin1String(n))->text(); };
        auto tip = [w](const char *n) { return w->names().widget(QLatin1String(n))->toolTip(); };
        QCOMPARE(text("SpeedButton202"), QStringLiteral("4Jogo"));
        QCOMPARE(text("SpeedButton55"), QStringLiteral("3 jogos"));
        QCOMPARE(text("SpeedButton64"), QStringLiteral("510 jogos"));
        QCOMPARE(text("SpeedButton328"), QStringLiteral("3"));
        QCOMPARE(text("RadioButton3"), QString::fromUtf8("Ãncora"));
        QCOMPARE(text("CheckBox7"), QString::fromUtf8("Marque Aqui para ajuda dos botões"));
        QCOMPARE(tip("SpeedButton209"), QStringLiteral("Eu complementarei manualmente os jogos"));
        QCOMPARE(tip("SpeedButton75"), QString::fromUtf8("Quero que o Palvex Termine para mim\r\nusando análise combinatória"));
        QCOMPARE(tip("SpeedButton283"), QString::fromUtf8("Quero que o Palvex Termine para mim\r\nusando concatenação"));
        QCOMPARE(tip("SpeedButton328").split(QStringLiteral("\r\n")).size(), 3);
        QCOMPARE(tip("SpinEdit2"), tip("SpinEdit23"));
        QCOMPARE(tip("SpinEdit7").split(QStringLiteral("\r\n")).size(), 5);
        QVERIFY(tip("SpeedButton199").endsWith(QString::fromUtf8("deverá jogar 220 jogos")));
        // The start value before any row is set up; a set-up may change it, as "4 Dez-7" does.
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit22"))->value(), 2);
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label42"))->text(), QStringLiteral("maximo "));
        QVERIFY(w->names().widget(QStringLiteral("Label62"))->isHidden());
        // The radios of a page are its children, one group with its anchor.
        QCOMPARE(w->names().widget(QStringLiteral("rbt_4_3"))->parentWidget(), w->tab_completareganhar);
    }

    void mouseClickMarksTheRow()
    {
        auto *w = open();
        // Both levels of tabs have to show the page first, since a mouse click only makes sense on
        // a widget that is visible and laid out.
        w->PageControl1->setCurrentWidget(w->TabConfigs);
        w->PageControl2->setCurrentWidget(w->tab_completareganhar);
        GroupsFixture::settle();
        auto *radio = w->names().control<QAbstractButton>(QStringLiteral("rbt_4_3"));
        // Aims near the left edge at half height, where the radio's indicator is. The middle of a
        // wide radio can lie beyond its text, where a click has no effect.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        QVERIFY(radio->isChecked());
        // A flat button marks the chosen row. The neighbouring row's button is checked as well, to
        // show that the mark goes to one row and not to the whole page.
        QVERIFY(w->names().control<QToolButton>(QStringLiteral("SpeedButton209"))->autoRaise());
        QVERIFY(!w->names().control<QToolButton>(QStringLiteral("SpeedButton208"))->autoRaise());
    }
};

QTEST_MAIN(LfPresetPagesGuiTest)
#include "tst_lf_preset_pages_gui.moc"
