// "15 Pedras" and "18 Pedras" of the Mega-Sena composite combiner: the yields of the eleven
// macros, "30 jogos" inside its seed, the joins, "Gerar 250", the videos and the line page button.
#include "MegaSenaStonesSupport.h"
#include "OutsideAddresses.h"
#include "Services.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

class MegaSenaPedras1518Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // One send per run: how many games, of how many numbers; the window back on the anchor.
    void yields_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::newRow("30 jogos") << "rb_15" << "spb_15" << 1 << 30 << 6;
        QTest::newRow("10 jogos R 2") << "rb_15_1" << "SpeedButton119" << 2 << 20 << 6;
        QTest::newRow("60 Jogos") << "rb_18" << "SpeedButton46" << 1 << 60 << 6;
        QTest::newRow("126 Jogos") << "rb_18_1" << "SpeedButton18" << 1 << 126 << 6;
        QTest::newRow("364 Jogos") << "rb_18_2" << "SpeedButton19" << 1 << 364 << 6;
        QTest::newRow("28 Jogos") << "rb_18_3" << "SpeedButton26" << 1 << 28 << 6;
        QTest::newRow("60 Jogos 3 of 6") << "rb_18_4" << "SpeedButton112" << 1 << 3 << 6;
        QTest::newRow("60 Jogos 6 of 3") << "rb_18_5" << "SpeedButton113" << 1 << 6 << 3;
        QTest::newRow("60 Jogos 6 of 3 R 2") << "rb_18_5" << "SpeedButton113" << 2 << 12 << 3;
        QTest::newRow("12 Jogos") << "rb_18_6" << "SpeedButton116" << 1 << 12 << 6;
        QTest::newRow("12 Jogos joined by 3") << "rb_18_7" << "SpeedButton120" << 1 << 15 << 6;
        QTest::newRow("12 Jogos joined by 6") << "rb_18_8" << "SpeedButton121" << 1 << 3 << 6;
    }
    void yields()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, repeat);
        QFETCH(int, games);
        QFETCH(int, size);
        auto *w = openMegaSena();
        const bool fifteen = radio.startsWith(QLatin1String("rb_15"));
        run(w, radio, fifteen ? "SpinEdit2" : "SpinEdit3", repeat, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent[0].gameCode, 4u);
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        QCOMPARE(sent.size(), games);
        QVERIFY(allOfSize(sent, size));
        // Joined games come from three (six) disjoint groups: numbers within the seed of 15 (18).
        QVERIFY(unionOf(sent).size() <= (fifteen ? 15 : 18));
        checkRunEnded(w);
        QVERIFY(checked(w, fifteen ? "RadioButton3" : "RadioButton1"));
        for (int b = 1; b < w->boxCount(); ++b)
            QVERIFY2(w->box(b).isEmpty(), qPrintable(QStringLiteral("box %1").arg(b)));
        QCOMPARE(w->matrices().count(), 0);
        QVERIFY(!checked(w, "concatenar1"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(w->names().widget(fifteen ? QStringLiteral("SpinEdit2") : QStringLiteral("SpinEdit3"))->isHidden());
    }

    // "30 jogos": every game of 6 lies inside one game of 10 of box 1, all within the seed's 15.
    void thirtyGamesInsideTheirTens()
    {
        auto *w = openMegaSena();
        QList<QList<int>> tens, seed;
        // What a box holds whenever it reaches `count` lines.
        auto watch = [this](BetListModel &m, int count, QList<QList<int>> &out) {
            auto grab = [&m, count, &out] {
                if (m.count() == count)
                    out = numbersOf(m);
            };
            connect(&m, &QAbstractItemModel::modelReset, this, grab);
            connect(&m, &QAbstractItemModel::rowsInserted, this, grab);
            connect(&m, &QAbstractItemModel::layoutChanged, this, grab);
        };
        watch(w->box(1), 30, tens);
        watch(w->box(4), 1, seed);
        w->names().press(QStringLiteral("rb_15"));
        w->names().press(QStringLiteral("spb_15"));
        GroupsFixture::settle();
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent.value(0).text);
        QCOMPARE(sent.size(), 30);
        QCOMPARE(seed.size(), 1);
        QCOMPARE(seed[0].size(), 15);
        QCOMPARE(tens.size(), 30);
        const QSet<int> fifteen(seed[0].begin(), seed[0].end());
        for (const QList<int> &g : sent) {
            const QSet<int> six(g.begin(), g.end());
            QVERIFY(six.size() == 6 && fifteen.contains(six));
            QVERIFY(std::any_of(tens.begin(), tens.end(),
                                [&](const QList<int> &t) { return QSet<int>(t.begin(), t.end()).contains(six); }));
        }
    }

    // "364 Jogos": the 91 games of one pass share the same 4 fixed numbers.
    void threeSixtyFourShareFixedNumbersPerPass()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_18_2"), "SpinEdit3", 1, QStringLiteral("SpeedButton19"));
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent.value(0).text);
        QCOMPARE(sent.size(), 364);
        for (int pass = 0; pass < 4; ++pass) {
            QSet<int> common(sent[pass * 91].begin(), sent[pass * 91].end());
            for (int i = pass * 91; i < (pass + 1) * 91; ++i)
                common.intersect(QSet<int>(sent[i].begin(), sent[i].end()));
            QCOMPARE(common.size(), 4);
        }
    }

    // "10 jogos" while box 1's keep box is ticked by another preset: the old lines stay ahead of
    // the built ones, become the first matrices, and are joined too.
    void tenGamesWithBox1Kept()
    {
        auto *w = openMegaSena();
        fill(w->box(1), {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        w->names().press(QStringLiteral("rb_15_1"));
        w->names().setChecked(QStringLiteral("concatenar1"), true);
        w->names().press(QStringLiteral("SpeedButton119"));
        GroupsFixture::settle();
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> sent = ::MegaSenaPresetSteps::games(f->sender->sent.value(0).text);
        // 2 old lines + 3 games of 5 + 10 pairs from the first old line, each joined with a pair
        // from the second old line and a pair from the first game of 5.
        QCOMPARE(sent.size(), 15);
        QCOMPARE(sent[0].mid(0, 6), (QList<int>{1, 2, 3, 4, 5, 6}));
        QCOMPARE(sent[1].mid(0, 6), (QList<int>{7, 8, 9, 10, 11, 12}));
        for (const QList<int> &g : sent.mid(5)) {
            QCOMPARE(g.size(), 6);
            QVERIFY(g[0] <= 6 && g[1] <= 6 && g[2] >= 7 && g[3] <= 12);
        }
        checkRunEnded(w);
    }

    // "126 Jogos" leaves "Gerar" ticked at 250 until the dialog is next asked; the switch off.
    void gerar250StaysUntilAsked()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_18_1"), "SpinEdit3", 1, QStringLiteral("SpeedButton18"));
        QCOMPARE(f->sender->sent.size(), 1);
        QVERIFY(FGerarNumJogos->chkGerarQteJogos->isChecked());
        QVERIFY(!FGerarNumJogos->chkGerarTodosJogos->isChecked());
        // 250 within the bounds the dialog's last question left (the spin's own rule).
        auto *quantity = FGerarNumJogos->spinGerarQteJogos;
        QCOMPARE(quantity->value(), quantity->boundedValue(250));
        checkRunEnded(w);
        // A manual build afterwards asks, arriving with "Gerar todos".
        sizes(w, 0, 1, 6, 6);
        click(w, range(1, 6));
        w->btnSortearGruposClick();
        f->answerCount();
        w->names().press(QStringLiteral("btnMontarJogos1"));
        GroupsFixture::settle();
        QCOMPARE(w->box(1).count(), 1);
        QVERIFY(FGerarNumJogos->chkGerarTodosJogos->isChecked());
    }

    // The video buttons open their page only while their tab's anchor is not checked.
    void videoButtons()
    {
        auto *w = openMegaSena();
        auto browser = std::make_unique<Services::RecordingBrowser>();
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        w->names().press(QStringLiteral("spb_video4"));
        w->names().press(QStringLiteral("spb_videos5"));
        QVERIFY(b->urls.isEmpty() && f->dialogs->shown().isEmpty());
        w->names().press(QStringLiteral("rb_15"));
        QCOMPARE(w->names().widget(QStringLiteral("spb_video4"))->geometry(), QRect(628, 32, 40, 40));
        QVERIFY(!w->names().widget(QStringLiteral("spb_video4"))->isHidden());
        w->names().press(QStringLiteral("rb_18_4"));
        QVERIFY(w->names().widget(QStringLiteral("spb_videos5"))->isHidden());   // no video on that row
        for (const char *video : {"spb_video4", "spb_videos5"}) {
            f->dialogs->clear();
            const int before = b->urls.size();
            w->names().press(QLatin1String(video));
            // Either its page opened or the address is missing (its own message).
            QCOMPARE(b->urls.size() - before + f->dialogs->shown().size(), 1);
        }
        w->names().press(QStringLiteral("RadioButton3"));
        QVERIFY(w->names().widget(QStringLiteral("spb_video4"))->isHidden());
        Services::install(std::unique_ptr<Services::Browser>());
    }

    // "SpeedButton43": the line page when its tab is shown, else nothing.
    void linePageButton()
    {
        auto *w = openMegaSena();
        QWidget *before = w->PageControl1->currentWidget();
        w->names().press(QStringLiteral("SpeedButton43"));
        QCOMPARE(w->PageControl1->currentWidget(), before);
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->Tabconcatenar), true);
        w->names().press(QStringLiteral("SpeedButton43"));
        QCOMPARE(w->PageControl1->currentWidget(), w->Tabconcatenar);
    }

    void silentGuards_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"spb_15", "SpeedButton119", "SpeedButton46", "SpeedButton18", "SpeedButton19",
                              "SpeedButton26", "SpeedButton112", "SpeedButton113", "SpeedButton116", "SpeedButton120",
                              "SpeedButton121"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void silentGuards()
    {
        QFETCH(QString, button);
        auto *w = openMegaSena();
        w->SetNumberState(3, Groups::CombinerPad::Pool);
        w->names().press(button);
        GroupsFixture::settle();
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(int(w->pad().state(3)), int(Groups::CombinerPad::Pool));
        QVERIFY(w->box(4).isEmpty() && w->extraList(12).isEmpty());
        QVERIFY(f->sender->sent.isEmpty());
    }

    // Repeat spins at 0 or below: the seed and the after-run steps still run.
    void noRepetitions_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("0") << 0;
        QTest::newRow("-2") << -2;
    }
    void noRepetitions()
    {
        QFETCH(int, repeat);
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_18_3"), "SpinEdit3", repeat, QStringLiteral("SpeedButton26"));
        QVERIFY(f->sender->sent.isEmpty());
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        checkRunEnded(w);
    }

    // Radios: the hidden members, the row values, the repeat controls and the anchors.
    void radios()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        for (const char *hidden : {"rb_15_1", "SpeedButton119", "rb_18_7", "rb_18_8", "SpeedButton120",
                                   "SpeedButton121", "SpeedButton43"})
            QVERIFY2(!shown(hidden), hidden);
        QCOMPARE(w->names().widget(QStringLiteral("spb_15"))->geometry(), QRect(81, 30, 75, 19));
        w->names().press(QStringLiteral("rb_18_2"));
        QCOMPARE(w->spinNrPedras->value(), 9);
        QCOMPARE(w->spinNrGrupos->value(), 2);
        QVERIFY(shown("Label26") && shown("SpinEdit3") && !shown("spinFixas") && shown("spb_videos5"));
        w->names().press(QStringLiteral("rb_18_5"));
        QVERIFY(shown("Label26"));
        w->names().press(QStringLiteral("RadioButton1"));
        QVERIFY(!shown("Label26") && !shown("SpinEdit3") && !shown("spb_videos5") && shown("spinFixas"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }
};

QTEST_MAIN(MegaSenaPedras1518Test)
#include "tst_megasena_pedras_15_18.moc"
