// "Formar Jogos" and "Unir Jogos" of the Quina composite combiner: crossing boxes 1 … K into
// the total box, the joins into box 1, and the refusals that leave the boxes as they were.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_quina.h"

#include <QAction>
#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;

class QuinaFormJoinTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }
    static void join(TFTrevanorcomposto_quina *w, int mode)
    {
        w->joinModes[size_t(mode - 2)]->setChecked(true);
        w->UnirJogos1->trigger();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void formGames()
    {
        auto *w = open();
        QCOMPARE(w->keepBox(11)->text(), QString::fromUtf8("Não apagar jogos acima"));
        // Box 1 empty: nothing, the total box kept, no message; box 2 alone is not copied.
        fill(w->box(2), {"b1"});
        fill(w->box(11), {"kept"});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), QStringList{"kept"});
        QVERIFY(f->dialogs->shown().isEmpty());

        // Boxes 1 and 2 of 2 and 3 lines, box 3 empty, box 4 ignored; lines as stored.
        w->box(2).clear();
        fill(w->box(1), {"a1", "a2 "});
        fill(w->box(2), {"b1", "b2", "b3"});
        fill(w->box(4), {"d1"});
        w->names().press(QStringLiteral("SpeedButton5"));
        const QStringList six{"a1 b1", "a1 b2", "a1 b3", "a2  b1", "a2  b2", "a2  b3"};
        QCOMPARE(lines(w->box(11)), six);
        QVERIFY(!w->boxLabel(11)->text().startsWith(QStringLiteral("Jogos")));

        // Kept: a second run appends the same product.
        w->keepBox(11)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), six + six);

        // Box 2 empty: box 1 copied.
        w->keepBox(11)->setChecked(false);
        w->box(2).clear();
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), (QStringList{"a1", "a2 "}));

        // All ten boxes count.
        w->box(4).clear();
        for (int b = 2; b <= 10; ++b)
            fill(w->box(b), {QStringLiteral("%1").arg(b)});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(lines(w->box(11)), (QStringList{"a1 2 3 4 5 6 7 8 9 10", "a2  2 3 4 5 6 7 8 9 10"}));
    }

    void tooManyRefusedAndStopKeepsTheTotalBox()
    {
        auto *w = open();
        for (int b = 1; b <= 10; ++b)
            for (int i = 0; i < 10; ++i)
                w->box(b).add(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        fill(w->box(11), {"kept"});
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("A lista de jogos ficaria grande demais (10.000.000.000 jogos). "
                                               "O limite é de 10.000.000 jogos e 400 MB de texto.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(11)), QStringList{"kept"});

        for (int b = 1; b <= 10; ++b)
            w->box(b).clear();
        for (int b = 1; b <= 3; ++b)
            for (int i = 0; i < 100; ++i)
                w->box(b).add(QStringLiteral("%1 %2").arg(b).arg(i));
        QString title;
        duringBuild(w, [&] {
            title = w->gboxProgress->title();
            w->btnCancelarMontagem->Click();
        });
        w->names().press(QStringLiteral("SpeedButton5"));
        QCOMPARE(title, QStringLiteral("Montando 1.000.000 jogos: "));
        QCOMPARE(lines(w->box(11)), QStringList{"kept"});
        QVERIFY(!w->isBuilding());
    }

    void joins()
    {
        auto *w = open();
        // None chosen: nothing.
        fill(w->box(1), {"1", "2", "3", "4", "5"});
        fill(w->box(2), {"x", "y"});
        w->UnirJogos1->trigger();
        QCOMPARE(w->box(2).count(), 2);
        QCOMPARE(w->box(1).count(), 5);

        // "Unir 2": box 2's lines in turn, box 2 emptied with its label left.
        w->boxLabel(2)->setText(QStringLiteral("label 2"));
        join(w, 2);
        QCOMPARE(lines(w->box(1)), (QStringList{"1 x", "2 y", "3 x", "4 y", "5 x"}));
        QVERIFY(w->box(2).isEmpty());
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("label 2"));

        // "Unir 3" with a box missing: nothing.
        w->box(1).clear();
        fill(w->box(1), {"a"});
        fill(w->box(3), {"z"});
        join(w, 3);
        QCOMPARE(lines(w->box(1)), QStringList{"a"});
        QCOMPARE(w->box(3).count(), 1);

        // "Unir 3" with box 2 shorter than box 3: refused whole.
        fill(w->box(2), {"m"});
        fill(w->box(3), {"z2"});
        join(w, 3);
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("A caixa 2 tem menos jogos que a caixa 3. Nenhuma linha foi unida.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(1)), QStringList{"a"});
        QCOMPARE(w->box(2).count(), 1);
        QCOMPARE(w->box(3).count(), 2);

        // "Unir 5": boxes of 3 lines, box 1 of 7: positions 0, 1, 2, 0, 1, 2, 0.
        for (int b = 1; b <= 5; ++b)
            w->box(b).clear();
        for (int i = 0; i < 7; ++i)
            w->box(1).add(QStringLiteral("L%1").arg(i));
        for (int b = 2; b <= 5; ++b)
            fill(w->box(b), {QStringLiteral("%1a").arg(b), QStringLiteral("%1b").arg(b), QStringLiteral("%1c").arg(b)});
        join(w, 5);
        QCOMPARE(lines(w->box(1)), (QStringList{"L0 2a 3a 4a 5a", "L1 2b 3b 4b 5b", "L2 2c 3c 4c 5c",
                                                "L3 2a 3a 4a 5a", "L4 2b 3b 4b 5b", "L5 2c 3c 4c 5c",
                                                "L6 2a 3a 4a 5a"}));
        for (int b = 2; b <= 5; ++b)
            QVERIFY(w->box(b).isEmpty());
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("7 jogos com 5 números "));

        // "Jogar para a caixa 1": an empty total box does nothing; else the first lines replaced.
        join(w, 6);
        QCOMPARE(w->box(1).count(), 7);
        fill(w->box(11), {"t1", "t2"});
        join(w, 6);
        QCOMPARE(lines(w->box(1)).mid(0, 3), (QStringList{"t1", "t2", "L2 2c 3c 4c 5c"}));
        QCOMPARE(w->box(1).count(), 7);
        QCOMPARE(w->box(11).count(), 2);
    }

    // The player picks a join mode by clicking the radio on the page as it opens: the click at
    // each radio's centre lands on that radio, and "Unir Jogos" then joins in its mode.
    void joinModesChosenByClick()
    {
        auto *w = open();
        w->PageControl1->setCurrentWidget(w->TabJogos);
        GroupsFixture::settle();
        QWidget *top = w->window();
        QVERIFY(top->windowHandle());
        for (Controls::RadioButton *r : w->joinModes) {
            QVERIFY(r->isVisible());
            const QPoint at = r->mapTo(top, r->rect().center());
            QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
            QVERIFY2(r->isChecked(), qPrintable(r->text() + QStringLiteral(" is not reached by a click at its centre")));
        }
        Controls::RadioButton *unir3 = w->joinModes[1];
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, unir3->mapTo(top, unir3->rect().center()));
        fill(w->box(1), {"a", "b"});
        fill(w->box(2), {"c", "d"});
        fill(w->box(3), {"e", "f"});
        w->UnirJogos1->trigger();
        QCOMPARE(lines(w->box(1)), (QStringList{"a c e", "b d f"}));
    }
};

QTEST_MAIN(QuinaFormJoinTest)
#include "tst_quina_form_join.moc"
