// "Formar Jogos": every way of taking one line from each leading non-empty box into the
// total box, with its keep box, its cap and its stop.
#include "CompactLines.h"
#include "CompositeTestSupport.h"
#include "FormGames.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

class CompositeFormGamesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void joinsTheLeadingBoxes()
    {
        auto *w = open();
        fill(w->box(1), {"01 02 03", "04 05 06"});
        fill(w->box(2), {"10 11", "12 13"});
        fill(w->box(4), {"20"});   // after the empty box 3: not used
        fill(w->box(9), {"old"});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(9)), (QStringList{"01 02 03 10 11", "01 02 03 12 13", "04 05 06 10 11", "04 05 06 12 13"}));
        QCOMPARE(w->boxLabel(9)->text(), QString::fromUtf8("4 jogos com 5 números por jogo"));
        // Box 1's pool is shown first.
        QCOMPARE(w->poolTextLabel(1)->text(), QStringLiteral("01 02 03 04 05 06"));
        // Kept: a second click appends the same lines again.
        w->keepBox(9)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(w->box(9).count(), 8);
        QCOMPARE(w->box(9).text(4), QStringLiteral("01 02 03 10 11"));
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    void fewerThanTwoBoxes()
    {
        auto *w = open();
        fill(w->box(2), {"07 08", "09"});
        fill(w->box(9), {"old"});
        w->names().press(QStringLiteral("SpeedButton5"));   // box 1 empty: a copy of box 2
        QCOMPARE(lines(w->box(9)), (QStringList{"07 08", "09"}));
        w->box(2).clear();
        fill(w->box(1), {"01"});
        w->names().press(QStringLiteral("SpeedButton5"));   // only box 1: a copy of it
        QCOMPARE(lines(w->box(9)), QStringList{"01"});
        w->box(1).clear();
        w->names().press(QStringLiteral("SpeedButton5"));   // both empty: emptied
        QCOMPARE(w->box(9).count(), 0);
        QCOMPARE(w->boxLabel(9)->text(), QStringLiteral("Nenhum jogo"));
    }

    void linesEndingInABlank()
    {
        // As opened from files: two blanks at each join, and the label counts them.
        auto *w = open();
        for (int b = 1; b <= 4; ++b)
            fill(w->box(b), {QStringLiteral("0%1 ").arg(b)});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(9)), QStringList{"01  02  03  04 "});
        QCOMPARE(w->boxLabel(9)->text(), QString::fromUtf8("Um jogo com 5 números."));
    }

    void sizeKnownBeforehand()
    {
        // The plan's count and text size are what the run lists.
        CompactLines a, b, c;
        for (const char *l : {"01 02", "03", ""})
            a.append(QByteArrayView(l));
        for (const char *l : {"10 11 12", "13 "})
            b.append(QByteArrayView(l));
        c.append(QByteArrayView("20"));
        const std::vector<const CompactLines *> boxes{&a, &b, &c};
        const Groups::FormGamesPlan plan = Groups::PlanFormGames(boxes);
        CompactLines out;
        QVERIFY(Groups::FormGames(boxes, out));
        QCOMPARE(plan.k, 3);
        QCOMPARE(plan.lines, qint64(out.count()));
        QCOMPARE(plan.bytes, qint64(out.wholeTextSize()));
        QCOMPARE(out.text(5), QStringLiteral(" 13  20"));
        // A product past any count saturates instead of wrapping.
        std::vector<CompactLines> big(8);
        std::vector<const CompactLines *> many;
        for (CompactLines &l : big) {
            for (int i = 0; i < 300; ++i)
                l.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10"));
            many.push_back(&l);
        }
        QCOMPARE(Groups::PlanFormGames(many).lines, std::numeric_limits<qint64>::max());
    }

    void tooManyIsRefused()
    {
        auto *w = open();
        for (int b = 1; b <= 8; ++b)
            for (int i = 0; i < 10; ++i)
                w->box(b).add(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        fill(w->box(9), {"kept"});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("A lista de jogos ficaria grande demais (100.000.000 jogos). "
                                               "O limite é de 10.000.000 jogos e 400 MB de texto.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(9)), QStringList{"kept"});
    }

    void stopLeavesTheTotalBox()
    {
        auto *w = open();
        for (int b = 1; b <= 3; ++b)
            for (int i = 0; i < 100; ++i)
                w->box(b).add(QStringLiteral("%1 %2").arg(b).arg(i));
        fill(w->box(9), {"kept"});
        QString title;
        bool building = false;
        duringBuild(w, [&] {
            title = w->gboxProgress->title();
            building = w->isBuilding();
            w->names().press(QStringLiteral("SpeedButton5"));   // a second run is refused
            w->btnCancelarMontagem->Click();
        });
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(title, QStringLiteral("Montando 1.000.000 jogos: "));
        QVERIFY(building);
        QCOMPARE(lines(w->box(9)), QStringList{"kept"});
        QVERIFY(!w->isBuilding());
        QVERIFY(!w->gboxProgress->isVisible());
    }
};

QTEST_MAIN(CompositeFormGamesTest)
#include "tst_composite_form_games.moc"
