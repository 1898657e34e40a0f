// "Unir Arquivos" of the composite combiner: boxes 2 … k glued to box 1's lines, box 9
// copied over box 1, and the refusal of a middle box shorter than box k.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"

#include <QMenu>
#include <QTest>

using namespace CompositeSteps;

using Boxes = QList<QStringList>;   // boxes 1 … 9

// Each table row sets up the boxes, chooses a radio button and triggers the join, then compares
// the boxes, the labels and the message. Listed boxes alone are compared, so a row has to name a
// box, if only as an empty list, to have it checked.
class CompositeJoinTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void joins_data()
    {
        QTest::addColumn<QString>("radio");   // empty: none selected
        QTest::addColumn<Boxes>("before");
        QTest::addColumn<Boxes>("after");
        QTest::addColumn<QString>("message");
        const QStringList b1{"01 02", "03 04", "05 06"};
        // Box 1 has three lines and box 2 two, so the third line starts again at "07 08". The
        // boxes that were glued on end empty.
        QTest::newRow("Unir 2, box 2 restarts")
            << "rb2" << Boxes{b1, {"07 08", "09 10"}}
            << Boxes{{"01 02 07 08", "03 04 09 10", "05 06 07 08"}, {}} << QString();
        QTest::newRow("Unir 3") << "rb3" << Boxes{b1, {"07", "08", "09"}, {"10", "11", "12"}}
                                << Boxes{{"01 02 07 10", "03 04 08 11", "05 06 09 12"}, {}, {}} << QString();
        // With nothing in box k there is no line to glue, and the other boxes must not be joined
        // or emptied in its place.
        QTest::newRow("Unir 4, box 4 empty")
            << "rb4" << Boxes{b1, {"07"}, {"08"}, {}} << Boxes{b1, {"07"}, {"08"}, {}} << QString();
        // The length of box k sets the restart. Box 5 has one line, so boxes 2 to 4 give their
        // first line each time and 17, 18 and 19 go unused.
        QTest::newRow("Unir 5") << "rb5" << Boxes{b1, {"07", "17"}, {"08", "18"}, {"09", "19"}, {"10"}}
                                << Boxes{{"01 02 07 08 09 10", "03 04 07 08 09 10", "05 06 07 08 09 10"}, {}, {}, {}, {}}
                                << QString();
        // Box 3's two lines call for a second line from box 2, which has one. The refusal comes
        // before any line changes, so the three boxes stay as they were.
        QTest::newRow("middle box shorter: refused")
            << "rb3" << Boxes{b1, {"07"}, {"10", "11"}} << Boxes{b1, {"07"}, {"10", "11"}}
            << "A caixa 2 tem menos jogos que a caixa 3. Nenhuma linha foi unida.";
        const QStringList nine{"21", "22", "23"};
        // The first three lines are overwritten in place and d and e stay. Box 9 is copied and not
        // emptied, unlike the boxes in a join.
        QTest::newRow("to box 1, 5 and 3 lines")
            << "rb6" << Boxes{{"a", "b", "c", "d", "e"}, {}, {}, {}, {}, {}, {}, {}, nine}
            << Boxes{{"21", "22", "23", "d", "e"}, {}, {}, {}, {}, {}, {}, {}, nine} << QString();
        // There are no lines to overwrite, so the copy has to add them.
        QTest::newRow("to box 1, box 1 empty") << "rb6" << Boxes{{}, {}, {}, {}, {}, {}, {}, {}, nine}
                                               << Boxes{nine, {}, {}, {}, {}, {}, {}, {}, nine} << QString();
        QTest::newRow("to box 1, box 9 empty") << "rb6" << Boxes{{"a"}} << Boxes{{"a"}} << QString();
        QTest::newRow("nothing selected") << "" << Boxes{b1, {"07"}} << Boxes{b1, {"07"}} << QString();
    }
    void joins()
    {
        QFETCH(QString, radio);
        QFETCH(Boxes, before);
        QFETCH(Boxes, after);
        QFETCH(QString, message);
        auto *w = open();
        // The lists count from 0 and the boxes from 1.
        for (int b = 0; b < before.size(); ++b)
            fill(w->box(b + 1), before[b]);
        // A marker text shows whether a label was rewritten. Box 1 is left out because its label
        // is compared with a computed text.
        for (int b = 2; b <= 9; ++b)
            w->boxLabel(b)->setText(QStringLiteral("label"));
        // With an empty name no radio button is set, and the join must then change nothing.
        if (!radio.isEmpty())
            w->names().setChecked(radio, true);
        // Box 1's context menu item.
        auto *menu = w->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        QVERIFY(menu);
        menu->findChild<QAction *>(QStringLiteral("UnirArquivos1"))->trigger();
        for (int b = 0; b < after.size(); ++b)
            QCOMPARE(lines(w->box(b + 1)), after[b]);
        QCOMPARE(f->dialogs->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        // Boxes 2 … 9 keep their labels; box 1's is refreshed after a join.
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("label"));
        // Where box 1 kept its lines there was no refresh to check.
        if (after[0] != before[0])
            QCOMPARE(w->boxLabel(1)->text(), Groups::CompositeCountText(w->box(1)));
    }

    void secondEntryOnlyForUnir2()
    {
        auto *w = open();
        fill(w->box(1), {"01"});
        fill(w->box(2), {"02"});
        fill(w->box(3), {"03"});
        w->names().setChecked(QStringLiteral("rb3"), true);
        // This entry does nothing while "rb3" is selected, though boxes 2 and 3 both have a line
        // to glue.
        w->names().press(QStringLiteral("SpeedButton62Click"));
        QCOMPARE(lines(w->box(1)), QStringList{"01"});
        w->names().setChecked(QStringLiteral("rb2"), true);
        w->names().press(QStringLiteral("SpeedButton62Click"));
        QCOMPARE(lines(w->box(1)), QStringList{"01 02"});
        // Joining box 2 leaves box 3 out, so its line is still there.
        QCOMPARE(lines(w->box(3)), QStringList{"03"});
    }
};

QTEST_MAIN(CompositeJoinTest)
#include "tst_composite_join.moc"
