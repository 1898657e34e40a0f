// The Quina combiner's "TabSheet3" strategies and the hidden 210-game row of "Semi Prontos":
// what a run sends, what it leaves, its silent guard and the count dialog afterwards.
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_quina.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;

// Drives the strategy rows as a user would: press the row's radio, perhaps change the repeat spin,
// press its run button, then read what reached the fixture's sender and dialog recorder. After a
// run it also checks the state left behind in the window and in the count dialog FGerarNumJogos,
// which is reached through a global and not through the window. The order matters, since the radio
// prepares the pad and spins that the button then uses. Sent games and dialog texts pile up in the
// fixture, so a test with several runs clears them in between.
class QuinaTabSheet3Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFreshAndSends<TFTrevanorcomposto_quina>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // QTest calls this after each data row too, so every row of eachRowSends starts with the tool
    // windows closed.
    void cleanup() { f->closeAll(); }

    void eachRowSends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("games");
        const char *rows[][2] = {{"rbt_6", "SpeedButton158"}, {"rbt_7", "SpeedButton160"}, {"rbt_8", "SpeedButton161"},
                                 {"rbt_9", "SpeedButton162"}, {"rbt_10", "SpeedButton163"}, {"rbt_11", "SpeedButton164"},
                                 {"rbt_15", "SpeedButton165"}, {"rbt_18", "SpeedButton166"},
                                 {"rbt_20", "SpeedButton140"}};
        // Parallel to the rows above by index: i = 7 gives rbt_18, SpeedButton166, 18 numbers and
        // 20 games. A new row needs an entry in all three arrays and a higher loop bound.
        const int xs[] = {6, 7, 8, 9, 10, 11, 15, 18, 20};
        const int games[] = {1, 1, 1, 1, 1, 1, 2, 20, 35};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(rows[i][0]) << rows[i][0] << rows[i][1] << xs[i] << games[i];
    }
    void eachRowSends()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, x);
        QFETCH(int, games);
        auto *w = open();
        // Removed beforehand so that the check after the run speaks of this run and not of a file
        // left by an earlier one.
        QFile::remove(f->folder->file(QStringLiteral("matrizlot.txt")));
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet3);
        w->names().press(radio);
        QCOMPARE(w->pad().MarkedNumberCount(), 80);
        QCOMPARE(w->spinNrGrupos->value(), x);
        QCOMPARE(w->spinDezenasPorJogo->value(), x);
        QVERIFY(!w->names().widget(QStringLiteral("Label96"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit35"))->isHidden());
        // The spin already holds the row's own count, so pressing the button without touching it
        // must send exactly that many.
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit35"))->value(), games);
        QVERIFY(w->spinNrGrupos->isHidden());

        w->names().press(button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::Quina));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), games);
        // Collects each game as one line of text; a repeated line would leave this set smaller
        // than the number of games sent.
        QSet<QString> distinct;
        for (const QStringList &g : sent) {
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 5);
            distinct.insert(g.join(u' '));
        }
        QCOMPARE(distinct.size(), games);
        // An upper limit and not an equality: the single game of rbt_6 holds 5 of its 6 numbers.
        QVERIFY(unionOf(sent).size() <= x);   // inside box 4's X numbers
        for (int b = 1; b <= 11; ++b)
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(w->Listbox_matrizes->betList()->isEmpty());
        QVERIFY(w->numeros->text().isEmpty());
        QVERIFY(!w->keepBox(1)->isChecked() && !w->keepBox(3)->isChecked());
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton17"))->isChecked());
        QVERIFY(!QFile::exists(f->folder->file(QStringLiteral("matrizlot.txt"))));
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!FGerarNumJogos->lbQteJogosAGerar->isHidden());
        QVERIFY(!FGerarNumJogos->Label1->isHidden());   // the waiting text stays
        QCOMPARE(FGerarNumJogos->Label1->text(), TFGerarNumJogos::waitText());
        QVERIFY(!w->PageControl1->isHidden());
        // Three different values in turn: X after the radio, 5 after the run, and 1 once
        // RadioButton1 is pressed, as countsAndGuards checks.
        QCOMPARE(w->spinDezenasPorJogo->value(), 5);
        QVERIFY(w->names().control<QRadioButton>(radio)->isChecked());
    }

    // The run buttons of 15, 18 and 20 numbers are captioned in red, under a skin too.
    void longRowsCaptionedInRed()
    {
        auto *w = open();
        // The sheet asks for black text on every tool button, so the red caption has to win over
        // it to be seen.
        w->setStyleSheet(QStringLiteral("QToolButton { color: #000000; background-color: #ffffff; }"));
        // Renders the button and counts clearly red pixels, so the test judges what is drawn and
        // not a colour property. Pure red (255, 0, 0) counts; white fails on green and blue, black
        // fails on red.
        auto reds = [](QWidget *b) {
            const QImage image = b->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                }
            return n;
        };
        for (const char *name : {"SpeedButton165", "SpeedButton166", "SpeedButton140"})
            QVERIFY2(reds(w->names().widget(QLatin1String(name))) > 5, name);
        // The counter-check: a short row's button has no red at all, so the pixels counted above
        // come from the caption colour and not from the common button look.
        QCOMPARE(reds(w->names().widget(QStringLiteral("SpeedButton158"))), 0);
    }

    void countsAndGuards()
    {
        auto *w = open();
        auto *spin = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit35"));
        // More than were built keeps them all; 0 keeps none and the send finds an empty box.
        w->names().press(QStringLiteral("rbt_7"));
        // Far above what 7 numbers can give: there are 21 ways to choose 5 of 7, and all 21 are
        // sent.
        spin->setValue(10000);
        w->names().press(QStringLiteral("SpeedButton160"));
        QVERIFY(!f->sender->sent.isEmpty());
        QCOMPARE(sentGames(f->sender->sent.last()).size(), 21);
        // Leaves the strategy before the next one is chosen: the numbers per game go back to 1,
        // the repeat spin hides and the groups spin returns. The run itself leaves the row's radio
        // checked.
        w->names().press(QStringLiteral("RadioButton1"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(spin->isHidden());
        QVERIFY(!w->spinNrGrupos->isHidden());
        f->sender->sent.clear();
        w->names().press(QStringLiteral("rbt_15"));
        spin->setValue(10);
        w->names().press(QStringLiteral("SpeedButton165"));
        QVERIFY(!f->sender->sent.isEmpty());
        QCOMPARE(sentGames(f->sender->sent.last()).size(), 10);
        w->names().press(QStringLiteral("RadioButton1"));
        w->names().press(QStringLiteral("rbt_6"));
        // The list compared below holds exactly one text, which also shows that the two earlier
        // runs raised no message.
        spin->setValue(0);
        f->sender->sent.clear();
        w->names().press(QStringLiteral("SpeedButton158"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());

        // Another row's button: nothing, the pad untouched.
        f->dialogs->clear();
        w->names().press(QStringLiteral("RadioButton1"));
        w->names().press(QStringLiteral("rbt_6"));
        // SpeedButton160 belongs to rbt_7 while rbt_6 is chosen. Unlike the "Semi Prontos"
        // buttons, which free the pad and show a message, this one leaves all 80 numbers marked
        // and says nothing.
        w->names().press(QStringLiteral("SpeedButton160"));
        QVERIFY(f->dialogs->shown().isEmpty() && f->sender->sent.isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 80);

        // A later manual build asks again.
        w->names().press(QStringLiteral("SpeedButton158"));
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        w->names().press(QStringLiteral("RadioButton1"));
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        // The answer has to be ready before the press below, because the build asks for the count
        // while it runs.
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos1"));
        QCOMPARE(w->box(1).count(), 1);
    }

    void hidden210Row()
    {
        auto *w = open();
        QVERIFY(w->names().widget(QStringLiteral("rb_eliminar75"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("spb_eliminar75"))->isHidden());
        // Choosing the hidden radio by name is what brings its button out; the same step hides
        // spb_eliminar50 and puts the video button to the right, at x = 508, past the button's end
        // at 377 + 93 = 470.
        w->names().press(QStringLiteral("rb_eliminar75"));
        QWidget *button = w->names().widget(QStringLiteral("spb_eliminar75"));
        QCOMPARE(button->geometry(), QRect(377, 32, 93, 40));
        QVERIFY(!button->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("spb_eliminar50"))->isHidden());
        QVERIFY(!w->spb_video->isHidden());
        QCOMPARE(w->spb_video->geometry(), QRect(508, 32, 40, 40));
        w->names().press(QStringLiteral("spb_eliminar75"));
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 210);
        for (const QStringList &g : sent) {
            QCOMPARE(g.size(), 16);
            for (const QString &n : g)
                QVERIFY(n.toInt() % 2 == 0);
        }
        // There are 40 even numbers from 2 to 80, so together the games use every one of them.
        QCOMPARE(unionOf(sent).size(), 40);
        // Differs from the other "Semi Prontos" rows, which leave this box unticked; box 1 itself
        // is still emptied.
        QVERIFY(w->keepBox(1)->isChecked());   // kept, as the row leaves it
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
        QVERIFY(w->box(1).isEmpty());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    }
};

QTEST_MAIN(QuinaTabSheet3Test)
#include "tst_quina_tabsheet3.moc"
