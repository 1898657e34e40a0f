// "Pedras Diamante" and "40 dez" of the Mega-Sena composite combiner: the six macros' yields,
// partitions of 1 … 60, disjoint passes over the seed's 40, a second press, the video button.
#include "MegaSenaStonesSupport.h"
#include "OutsideAddresses.h"
#include "Services.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

// Runs six preset buttons of the Mega-Sena window and checks where their games end up and what
// numbers they hold. A radio has to be chosen before its button is pressed; the tests cover that
// normal path, a second press without the radio, and a press with no radio at all. Results are
// read from box 1, box 4 or the fixture's recorded sender, and the dialogs list shows whether a
// press complained. The windows and the sends are cleared after each test, so counts start from
// zero.
class MegaSenaDiamante40Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // Where the games end ("sent" or "box 1"), how many, of how many numbers; "partition":
    // together they hold each of 1 … 60 once.
    void yields_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("partition");
        QTest::newRow("even threes") << "rb_diamante" << "SpeedButton31" << "SpinEdit8" << 1 << "sent" << 10 << 3 << false;
        QTest::newRow("even, odd, any R 2") << "rb_diamante2" << "SpeedButton34" << "SpinEdit8" << 2 << "sent" << 6 << 3
                                            << false;
        // Fifteen games of four numbers, like twelve of five in the next row, fill exactly 60
        // places, which is why these two rows can ask for a partition.
        QTest::newRow("15 x 4") << "rb_diamante3" << "SpeedButton117" << "SpinEdit8" << 1 << "box 1" << 15 << 4 << true;
        QTest::newRow("12 x 5") << "rb_diamante4" << "SpeedButton118" << "SpinEdit8" << 1 << "box 1" << 12 << 5 << true;
        QTest::newRow("13jogos") << "rb_40" << "SpeedButton124" << "SpinEdit26" << 1 << "box 1" << 260 << 3 << false;
        QTest::newRow("48Jogos") << "rb_40_1" << "SpeedButton125" << "SpinEdit26" << 1 << "box 1" << 20 << 4 << false;
        // Compared with the row above, R 2 doubles the games from 20 to 40 and leaves their size
        // alone.
        QTest::newRow("48Jogos R 2") << "rb_40_1" << "SpeedButton125" << "SpinEdit26" << 2 << "box 1" << 40 << 4 << false;
    }
    void yields()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(QString, spin);
        QFETCH(int, repeat);
        QFETCH(QString, where);
        QFETCH(int, games);
        QFETCH(int, size);
        QFETCH(bool, partition);
        auto *w = openMegaSena();
        // The QByteArray made by toLatin1() lives until the end of this call; a pointer from
        // constData() kept in a variable beforehand would dangle.
        run(w, radio, spin.toLatin1().constData(), repeat, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QList<QList<int>> got;
        if (where == QLatin1String("sent")) {
            QCOMPARE(f->sender->sent.size(), 1);
            // The qualified name is needed because the local int games, fetched above, hides the
            // function of the same name.
            got = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
            QVERIFY(checked(w, "RadioButton8"));
            // A run that sends leaves box 1 empty and moves the choice to RadioButton8, whereas
            // one that ends in box 1 keeps its own radio and has concatenar1 checked.
            QVERIFY(w->box(1).isEmpty());
            QVERIFY(!checked(w, "concatenar1"));
        } else {
            QVERIFY(f->sender->sent.isEmpty());
            got = numbersOf(w->box(1));
            QVERIFY(checked(w, radio.toLatin1().constData()));
            QVERIFY(checked(w, "concatenar1"));
        }
        QCOMPARE(got.size(), games);
        QVERIFY(allOfSize(got, size));
        // The count and size are already checked, so 60 distinct numbers in 60 places means that
        // no number is used twice.
        if (partition)
            QCOMPARE(unionOf(got).size(), 60);
        if (button == QLatin1String("SpeedButton31"))
            for (const QList<int> &g : got)
                QVERIFY(std::all_of(g.begin(), g.end(), [](int n) { return n % 2 == 0; }));
        if (button == QLatin1String("SpeedButton34"))
            for (int i = 0; i < got.size(); ++i) {
                const QList<int> &g = got[i];
                // The games come in threes: with R 2, games 0 and 3 must be even and 1 and 4 odd,
                // while 2 and 5 may hold any numbers and are not tested.
                if (i % 3 == 0)
                    QVERIFY(std::all_of(g.begin(), g.end(), [](int n) { return n % 2 == 0; }));
                if (i % 3 == 1)
                    QVERIFY(std::all_of(g.begin(), g.end(), [](int n) { return n % 2 == 1; }));
            }
        checkRunEnded(w);
    }

    // "13jogos": every game within the seed's 40, the 13 games of a pass disjoint; pressed again
    // without choosing the radio, the seed's draw and build refuse (once each) and another 260
    // games come from the same 40 numbers.
    void fortyPassesAndASecondPress()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_40"), "SpinEdit26", 1, QStringLiteral("SpeedButton124"));
        const QList<QList<int>> games = numbersOf(w->box(1));
        const QSet<int> seed = unionOf(numbersOf(w->box(4)));
        QCOMPARE(seed.size(), 40);
        QVERIFY(seed.contains(unionOf(games)));
        // The 260 games are 20 passes of 13. Thirteen threes without a repeat cover 39 numbers, so
        // each pass leaves out one of the seed's 40.
        for (int pass = 0; pass < 20; ++pass)
            QCOMPARE(unionOf(games.mid(pass * 13, 13)).size(), 39);

        // Pressed directly instead of through run(), which would choose the radio again and so
        // start from a new seed.
        w->names().press(QStringLiteral("SpeedButton124"));
        GroupsFixture::settle();
        // The dialogs were not cleared after the first run, so this exact list also proves that
        // the first run showed none.
        QCOMPARE(f->dialogs->texts(), (QStringList{QStringLiteral("Nr de pedras insuficientes."),
                                                   QStringLiteral("Faltando informar dezena(s) em um ou mais grupos.")}));
        QCOMPARE(w->box(1).count(), 520);
        QCOMPARE(unionOf(numbersOf(w->box(4))), seed);
        // Covers all 520 games, the old and the new; box 4 was just shown to hold the same seed.
        QVERIFY(seed.contains(unionOf(numbersOf(w->box(1)))));
        checkRunEnded(w);
    }

    // While "Varias Matrizes"' anchor is checked (or absent) the video button opens nothing;
    // RadioButton15 only takes part in the group; SpeedButton126 does nothing.
    void inertControls()
    {
        auto *w = openMegaSena();
        auto browser = std::make_unique<Services::RecordingBrowser>();
        // install() takes over ownership, so this plain pointer is kept for reading the recorded
        // urls. It must not be used once another browser is installed below.
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        w->names().press(QStringLiteral("rb_diamante"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_videos6"))->geometry(), QRect(628, 32, 40, 40));
        w->names().press(QStringLiteral("spb_videos6"));
        QVERIFY(b->urls.isEmpty() && f->dialogs->shown().isEmpty());
        Services::install(std::unique_ptr<Services::Browser>());

        w->names().press(QStringLiteral("rb_40"));
        // Number 5 is set free by hand as a marker: a handler that put numbers in the pool would
        // change it, and the check after the next press would see that.
        w->SetNumberState(5, Groups::CombinerPad::Free);
        w->names().press(QStringLiteral("RadioButton15"));
        QVERIFY(checked(w, "RadioButton15") && !checked(w, "rb_40"));
        QCOMPARE(int(w->pad().state(5)), int(Groups::CombinerPad::Free));   // no handler ran
        w->names().press(QStringLiteral("SpeedButton126"));
        QVERIFY(w->box(1).isEmpty() && w->box(4).isEmpty() && f->dialogs->shown().isEmpty());
    }

    void silentGuards_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"SpeedButton31", "SpeedButton34", "SpeedButton117", "SpeedButton118", "SpeedButton124",
                              "SpeedButton125"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void silentGuards()
    {
        QFETCH(QString, button);
        auto *w = openMegaSena();
        // A number in the pool is not the state a new window starts with, so a press that reset or
        // refilled the pad would show up here as well as one that built games.
        w->SetNumberState(3, Groups::CombinerPad::Pool);
        w->names().press(button);
        GroupsFixture::settle();
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(int(w->pad().state(3)), int(Groups::CombinerPad::Pool));
        QVERIFY(w->box(1).isEmpty() && w->box(4).isEmpty());
    }

    void radios()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        w->names().press(QStringLiteral("rb_diamante2"));
        // The window is new, so all 60 numbers still being free shows that choosing this radio
        // marks nothing, unlike rb_diamante3 below.
        for (int n = 1; n <= 60; ++n)
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Free));   // no pad action
        QVERIFY(!shown("spinFixas") && shown("Label29") && shown("SpinEdit8"));
        w->names().press(QStringLiteral("rb_diamante3"));
        QCOMPARE(int(w->pad().state(60)), int(Groups::CombinerPad::Pool));
        QCOMPARE(w->spinNrGrupos->value(), 15);
        w->names().press(QStringLiteral("RadioButton8"));
        QVERIFY(!shown("Label29") && !shown("spb_videos6") && shown("spinFixas"));
        w->names().press(QStringLiteral("rb_40_1"));
        QVERIFY(shown("Label87") && shown("SpinEdit26"));
        w->names().press(QStringLiteral("RadioButton16"));
        QVERIFY(!shown("Label87") && !shown("SpinEdit26"));
        // Number 60 was seen in the pool after rb_diamante3, so finding it free here shows that
        // the mark was taken off again along the way. The presses build on each other and their
        // order matters.
        QCOMPARE(int(w->pad().state(60)), int(Groups::CombinerPad::Free));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }
};

QTEST_MAIN(MegaSenaDiamante40Test)
#include "tst_megasena_diamante_40.moc"
