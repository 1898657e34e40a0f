// The hover help of the preset pages' "N Jogo" buttons.
#include "CompositeTestSupport.h"
#include "LotofacilPresets.h"

#include <QMouseEvent>
#include <QTest>

using namespace CompositeSteps;
using Groups::LotofacilPresets;

// Checks the help text that belongs to a button name and the message box that shows it when the
// mouse moves over that button. The first test asks the static lookup directly and compares
// buttons that share a text. The second opens the real window, ticks the check box that enables
// the help and sends mouse moves to the buttons. It reads the outcome from the fixture's recorded
// dialogs, which add up over the test, so each expected size includes the boxes before it.
class LfHoverHelpTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Sends the event straight to the widget, without moving the real pointer. sendEvent returns
    // only after the event was handled, so a box it opened is already recorded when the caller
    // checks.
    void move(QWidget *w, QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    void texts()
    {
        const QString eight = LotofacilPresets::hoverText(QStringLiteral("SpeedButton209"));
        const QStringList l = eight.split(QLatin1Char('\r'));
        // The lines are separated by a bare CR, so six pieces mean five separators, and the next
        // check makes sure that no LF slipped in.
        QCOMPARE(l.size(), 6);
        QVERIFY(!eight.contains(QLatin1Char('\n')));
        // The leading blank and the doubled blanks belong to the text and are compared exactly.
        QCOMPARE(l.at(0), QString::fromUtf8(" Na caixa ao lado está o mínimo  para obter pontuações, se quer"));
        QCOMPARE(l.at(2), QString::fromUtf8("quer a mais. ex. está 8 você pode colocar até o máximo estipulado"));
        QCOMPARE(l.at(3), QString::fromUtf8("para ter 4 ponto em vários  concursos isto não parece muito"));
        QCOMPARE(l.at(5), QString::fromUtf8("LEMBRE-SE que você escolhe as 11 dezenas."));
        QCOMPARE(LotofacilPresets::hoverText(QStringLiteral("SpeedButton65")),
                 LotofacilPresets::hoverText(QStringLiteral("SpeedButton200")));
        const QString forty = LotofacilPresets::hoverText(QStringLiteral("SpeedButton207"));
        QCOMPARE(LotofacilPresets::hoverText(QStringLiteral("SpeedButton225")), forty);
        QCOMPARE(LotofacilPresets::hoverText(QStringLiteral("SpeedButton223")), forty);
        QVERIFY(forty.contains(QString::fromUtf8("ex. está 28")) && forty.contains(QStringLiteral("para ter 8 ponto")));
        QVERIFY(forty.contains(QString::fromUtf8("do que precisa e ai você só precisa de 7 e não de 15")));
        QCOMPARE(LotofacilPresets::hoverText(QStringLiteral("SpeedButton227")),
                 LotofacilPresets::hoverText(QStringLiteral("SpeedButton194")));
        QVERIFY(LotofacilPresets::hoverText(QStringLiteral("SpeedButton194"))
                    .contains(QString::fromUtf8("do que precisa e ai precisa de 5")));
        // For a button without help the lookup returns an empty string. The name is passed as the
        // failure message because the loop would otherwise not tell which button failed.
        for (const char *none : {"SpeedButton54", "SpeedButton64", "SpeedButton195", "SpeedButton198", "SpeedButton276",
                                 "SpeedButton277", "SpeedButton298", "SpeedButton75", "SpeedButton84", "SpeedButton328"})
            QVERIFY2(LotofacilPresets::hoverText(QLatin1String(none)).isEmpty(), none);
    }

    void boxOnRealMovesOnly()
    {
        auto *w = open();
        QWidget *eight = w->names().widget(QStringLiteral("SpeedButton209"));
        QWidget *column4 = w->names().widget(QStringLiteral("SpeedButton54"));
        move(eight, {3, 3});
        QVERIFY(f->dialogs->shown().isEmpty());   // unticked: nothing
        w->names().press(QStringLiteral("CheckBox7"));
        move(eight, {4, 4});
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().at(0).kind, Dialogs::Kind::Message);
        QCOMPARE(f->dialogs->shown().at(0).text, LotofacilPresets::hoverText(QStringLiteral("SpeedButton209")));
        // Same position as the last move, so the count must stay at 1. Without this rule, closing
        // the box would trigger the next one endlessly.
        move(eight, {4, 4});   // the synthetic move after the box closed
        QCOMPARE(f->dialogs->shown().size(), 1);
        move(eight, {5, 4});   // a real move reopens it
        QCOMPARE(f->dialogs->shown().size(), 2);
        // The help is ticked and the move is real, but this button has no text, so no empty box
        // may appear.
        move(column4, {2, 2});
        QCOMPARE(f->dialogs->shown().size(), 2);
        // "Sua Escolha" shows the text of "2 Jogo".
        move(w->names().widget(QStringLiteral("SpeedButton65")), {3, 3});
        QCOMPARE(f->dialogs->shown().last().text, LotofacilPresets::hoverText(QStringLiteral("SpeedButton200")));
    }
};

QTEST_MAIN(LfHoverHelpTest)
#include "tst_lf_hover_help.moc"
