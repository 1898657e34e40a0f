// "Retirar Pedras" of the Mega-Sena composite combiner: the six macros' yields, repetitions,
// the guard, the mirror steps of "54", the radios and the video button.
#include "MegaSenaPresetSupport.h"
#include "OutsideAddresses.h"
#include "Services.h"
#include "ToolWindows.h"

#include <QLabel>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;

// Each macro is driven as a user would do it, radio, repeat count, button, and judged by the games
// that reach the fixture's recording sender and by the state of the window afterwards. The
// remaining tests cover the refusals, the radios and the video button.
class MegaSenaRetirarTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // The radio, then the macro, with the repeat spin at `r`.
    void run(TFTrevanorcomposto_msena *w, const char *radio, const char *button, int r = 1)
    {
        // The spin is set after the radio, so the macro meets the value given here whatever the
        // radio does to it. Settling at the end lets queued events finish before the caller checks
        // anything.
        w->names().press(QLatin1String(radio));
        w->names().setValue(QStringLiteral("SpinEdit1"), r);
        w->names().press(QLatin1String(button));
        GroupsFixture::settle();
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    void yields_data()
    {
        // The column names and types must match the QFETCH lines in yields, and each row must give
        // its values in this order.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::newRow("15 jogos") << "rb_eliminar20" << "spb_elimina20" << 1 << 15 << 40;
        QTest::newRow("20 jogos") << "rb_eliminar30" << "spb_elimina30" << 1 << 20 << 30;
        QTest::newRow("30 jogos") << "rb_eliminar40" << "spb_elimina40" << 1 << 30 << 20;
        // Repeating multiplies the games and not their size: 2 x 30 = 60 games, still of 20
        // numbers.
        QTest::newRow("30 jogos R 2") << "rb_eliminar40" << "spb_elimina40" << 2 << 60 << 20;
        QTest::newRow("40 jogos") << "rb_eliminar45" << "spb_elimina45" << 1 << 40 << 15;
        QTest::newRow("70 jogos") << "rb_eliminar48" << "spb_elimina48" << 1 << 70 << 12;
        QTest::newRow("54") << "rb_eliminar54" << "spb_elimina54" << 1 << 1 << 6;
    }
    void yields()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, repeat);
        QFETCH(int, games);
        QFETCH(int, size);
        auto *w = openMegaSena();
        // The byte arrays made by toLatin1 live until the end of this statement, so the pointers
        // stay valid for the whole run.
        run(w, radio.toLatin1().constData(), button.toLatin1().constData(), repeat);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        // A macro sends once, also with R 2, where all 60 games arrive in one text. The check also
        // protects the access to sent[0] below.
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent[0].gameCode, 4u);   // Mega-Sena
        // The full qualification is needed because the fetched variable "games" hides the function
        // of the same name.
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        QCOMPARE(sent.size(), games);
        for (const QList<int> &g : sent) {
            QCOMPARE(g.size(), size);
            QVERIFY(distinctWithin(g, 1, 60));
        }
        checkAfterRun(w);
        // The macro finishes on the anchor radio with one number per game, the keep boxes off and
        // no matrices left, so nothing of this run carries over to the next one.
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton2"))->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        for (const char *keep : {"concatenar1", "concatenar2"})
            QVERIFY(!w->names().control<QAbstractButton>(QLatin1String(keep))->isChecked());
        QCOMPARE(w->matrices().count(), 0);
    }

    // "15 jogos": unions of 4 of 6 disjoint groups of 10 that cover 1 … 60.
    void fifteenGamesAreUnionsOfGroups()
    {
        auto *w = openMegaSena();
        run(w, "rb_eliminar20", "spb_elimina20");
        // value(0) gives an empty entry when nothing was sent, so the test fails at the size check
        // below instead of reading past the list.
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent.value(0).text);
        QCOMPARE(sent.size(), 15);
        // Every number lies in C(5, 3) = 10 games, and two numbers of one group always meet.
        QMap<int, QSet<int>> in;
        // The map is turned round, from games holding numbers to numbers holding game indexes,
        // because numbers of one group show themselves by sitting in exactly the same games.
        for (int i = 0; i < sent.size(); ++i)
            for (int n : sent[i])
                in[n].insert(i);
        QCOMPARE(in.size(), 60);
        QMap<QList<int>, int> groups;   // games holding a number -> numbers with that pattern
        for (auto it = in.cbegin(); it != in.cend(); ++it) {
            QCOMPARE(it.value().size(), 10);
            QList<int> key = it.value().values();
            // A QSet has no fixed order, so the indexes are sorted; otherwise equal sets could
            // give different keys.
            std::sort(key.begin(), key.end());
            ++groups[key];
        }
        // Two groups cannot share a pattern: of the 10 games with the first, C(4, 3) = 4 lack the
        // second. So 6 patterns of 10 numbers account for all 60, and 60 x 10 = 15 x 40 = 600
        // places agree.
        QCOMPARE(groups.size(), 6);
        for (int count : groups)
            QCOMPARE(count, 10);
    }

    // "54": one game of 6 through the mirror tool, the complement of box 1's 54 numbers.
    void fiftyFourThroughTheMirror()
    {
        auto *w = openMegaSena();
        QList<int> built;
        // The game is caught while the macro runs, since box 1 need not hold it afterwards. The
        // listener must be in place before the run, and the count test passes over resets that
        // leave the box empty or with several games.
        connect(&w->box(1), &QAbstractItemModel::modelReset, this, [w, &built] {
            if (w->box(1).count() == 1)
                for (const QString &p : w->box(1).text(0).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    built << p.toInt();
        });
        run(w, "rb_eliminar54", "spb_elimina54");
        QCOMPARE(f->sender->sent.size(), 1);
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].size(), 6);
        // The comparison is made only when exactly 54 numbers were caught. Then 6 sent numbers
        // that avoid all 54 are the rest of the 60.
        if (built.size() == 54)
            for (int n : sent[0])
                QVERIFY(!built.contains(n));
        auto *mirror = ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania"));
        QVERIFY(mirror);
        QVERIFY(mirror->findChild<QWidget *>(QStringLiteral("PageControl1"))->isHidden());
        // The page "15 Pedras" shown without its tab.
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet2);
        checkAfterRun(w);
    }

    // "54" with R 0: box 1 stays empty, the mirror tool never opens and its steps are skipped.
    void fiftyFourWithoutRepetitionsSkipsTheMirror()
    {
        auto *w = openMegaSena();
        // Read before the run, so that checkAfterRun gets the state the window started from.
        const bool waiting = waitingTextShown();
        run(w, "rb_eliminar54", "spb_elimina54", 0);
        // A null reference shows that no mirror window exists, not merely that it is hidden.
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        checkAfterRun(w, true, false, waiting);
    }

    // R below 1: no games, the after-run steps still run (the send of an empty box refuses).
    void noRepetitions_data()
    {
        QTest::addColumn<int>("repeat");
        // A negative count must behave just like 0 and not be taken as a large or a positive
        // number.
        QTest::newRow("0") << 0;
        QTest::newRow("-3") << -3;
    }
    void noRepetitions()
    {
        QFETCH(int, repeat);
        auto *w = openMegaSena();
        const bool waiting = waitingTextShown();
        run(w, "rb_eliminar20", "spb_elimina20", repeat);
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(f->dialogs->shown().size(), 1);   // the empty box's own refusal
        checkAfterRun(w, true, false, waiting);
    }

    // The guard: the pad cleared first, the row's own message, nothing else.
    void guardRefuses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The texts are compared in full, spacing included: only the row for 54 has a space
        // between "Eliminar" and the number.
        QTest::newRow("20") << "spb_elimina20" << "Você deve marcar o campo,Eliminar20 pedras primeiro";
        QTest::newRow("30") << "spb_elimina30" << "Você deve marcar o campo,Eliminar30 pedras primeiro";
        QTest::newRow("40") << "spb_elimina40" << "Você deve marcar o campo,Eliminar40 pedras primeiro";
        QTest::newRow("45") << "spb_elimina45" << "Você deve marcar o campo,Eliminar45 pedras primeiro";
        QTest::newRow("48") << "spb_elimina48" << "Você deve marcar o campo,Eliminar48 pedras primeiro";
        QTest::newRow("54") << "spb_elimina54" << "Você deve marcar o campo,Eliminar 54 pedras primeiro";
    }
    void guardRefuses()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rb_eliminar30"));   // another radio of the tab
        // For the button of 30 the radio pressed above is its own and would let the macro run, so
        // the anchor radio is pressed instead.
        if (button == QLatin1String("spb_elimina30"))
            w->names().press(QStringLiteral("RadioButton2"));
        // Marked numbers and a filled box make the two effects visible: the pad must lose its
        // marks, while box 2 must keep its one game.
        click(w, {3, 17, 44});
        fill(w->box(2), {"01 02 03 04 05 06"});
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        for (int n : {3, 17, 44})
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Free));
        QCOMPARE(w->box(2).count(), 1);
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // Radios: show-only with the video as each row says; the anchor puts everything back.
    void radios()
    {
        auto *w = openMegaSena();
        QWidget *video = w->names().widget(QStringLiteral("spb_video"));
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // a control whose tab or window is not on show.
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        QVERIFY(!shown("Label30") && !shown("SpinEdit1") && !shown("spb_video"));
        w->names().press(QStringLiteral("rb_eliminar20"));
        QVERIFY(shown("Label30") && shown("SpinEdit1") && shown("spb_video"));
        QCOMPARE(video->geometry(), QRect(608, 32, 40, 40));
        for (const char *n : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos",
                              "gridFixas", "Label5", "Label4"})
            QVERIFY2(!shown(n), n);
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());   // show-only: nothing armed
        w->names().press(QStringLiteral("rb_eliminar48"));
        QVERIFY(!shown("spb_video"));
        // The video button is shown by hand after the radio of 48 has hidden it, so that the next
        // press can prove the radio of 54 does not touch it.
        video->show();
        w->names().press(QStringLiteral("rb_eliminar54"));
        QVERIFY(shown("spb_video"));   // left as it was
        w->names().press(QStringLiteral("RadioButton2"));
        QVERIFY(!shown("Label30") && !shown("SpinEdit1") && !shown("spb_video"));
        for (const char *n : {"spinFixas", "spinNrGrupos", "gridGrupos", "Label4"})
            QVERIFY2(shown(n), n);
        // The hidden, inert pair.
        QVERIFY(!shown("rb_eliminar30_2"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_elimina54"))->geometry(), QRect(344, 38, 78, 21));
    }

    void videoButton()
    {
        auto *w = openMegaSena();
        auto browser = std::make_unique<Services::RecordingBrowser>();
        // The plain pointer is kept because ownership goes to Services on the next line; it may be
        // used only while this browser stays installed.
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        for (const char *radio : {"rb_eliminar48", "rb_eliminar54"}) {
            w->names().press(QLatin1String(radio));
            w->names().press(QStringLiteral("spb_video"));
        }
        QVERIFY(b->urls.isEmpty());
        w->names().press(QStringLiteral("rb_eliminar40"));
        // Messages from the two radios above are dropped, so that the sum below counts only what
        // this last press caused.
        f->dialogs->clear();
        w->names().press(QStringLiteral("spb_video"));
        // Either the page opened or the address is missing (its own message): never another key.
        QVERIFY(b->urls.size() + f->dialogs->shown().size() == 1);
        // An empty pointer takes the place of the recording browser, so later code does not go on
        // using it; "b" must not be used after this.
        Services::install(std::unique_ptr<Services::Browser>());
    }
};

QTEST_MAIN(MegaSenaRetirarTest)
#include "tst_megasena_retirar.moc"
