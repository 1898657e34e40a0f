// "30 pedras" and "36 pedras" of the Mega-Sena composite combiner: what each macro builds or
// sends, the joins, the concatenation list, the stages over six matrices and the short lists.
#include "MegaSenaStonesSupport.h"
#include "BetListView.h"
#include "CompositeLinePage.h"

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace StonesSteps;

class MegaSenaPedras3036Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    static BetListModel &concatenated(TFTrevanorcomposto_msena *w)
    {
        return *w->names().control<BetListView>(QStringLiteral("listboxconcatenar"))->betList();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // Where the games end: "sent", "box k" or "concat" (the "Concatenar " list).
    void yields_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        // 5 games of 24, each giving C(4, 3) games of 18 in box 2, each rebuilt whole into box 3.
        QTest::newRow("spb_30") << "rb_30" << "spb_30" << "SpinEdit7" << 1 << "sent" << 20 << 18;
        // 21 x 21 formed games of 8, each a matrix giving one game of 7.
        QTest::newRow("60 jogos") << "rb_30_2" << "SpeedButton35" << "SpinEdit7" << 1 << "box 2" << 441 << 7;
        QTest::newRow("threes") << "rb_30_4" << "SpeedButton111" << "SpinEdit7" << 1 << "concat" << 10 << 3;
        QTest::newRow("threes R 2") << "rb_30_4" << "SpeedButton111" << "SpinEdit7" << 2 << "concat" << 20 << 3;
        QTest::newRow("sixes") << "rb_30_1" << "SpeedButton41" << "SpinEdit7" << 1 << "concat" << 5 << 6;
        // 15 games of 24, 4 games of 6 from each, formed into the total box; box 2 emptied.
        QTest::newRow("60 jogos 36") << "rb_36" << "SpeedButton36" << "SpinEdit9" << 1 << "box 11" << 60 << 6;
        QTest::newRow("60 jogos 36 R 2") << "rb_36" << "SpeedButton36" << "SpinEdit9" << 2 << "box 11" << 120 << 6;
        // Boxes 1 to 6 joined line by line: 42 lines of six one-number games.
        QTest::newRow("joined") << "rb_36_2" << "SpeedButton40" << "SpinEdit9" << 1 << "box 1" << 42 << 6;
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
        auto *w = openMegaSena();
        run(w, radio, spin.toLatin1().constData(), repeat, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        QList<QList<int>> got;
        if (where == QLatin1String("sent")) {
            QCOMPARE(f->sender->sent.size(), 1);
            got = ::MegaSenaPresetSteps::games(f->sender->sent[0].text);
        } else {
            QVERIFY(f->sender->sent.isEmpty());
            got = numbersOf(where == QLatin1String("concat") ? concatenated(w) : w->box(where.mid(4).toInt()));
        }
        QCOMPARE(got.size(), games);
        if (button != QLatin1String("SpeedButton40"))   // joined lines may repeat a number
            QVERIFY(allOfSize(got, size));
        for (const QList<int> &g : got)
            QCOMPARE(g.size(), size);
        checkRunEnded(w);
    }

    // "spb_30" ends with "Limpar Tudo": the tab stays on its radio with its repeat controls.
    void thirtyEndsWithClearAll()
    {
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_30"), "SpinEdit7", 1, QStringLiteral("spb_30"));
        QVERIFY(checked(w, "rb_30"));
        QVERIFY(!w->names().widget(QStringLiteral("Label35"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit7"))->isHidden());
        QCOMPARE(w->matrices().count(), 0);
        QVERIFY(w->box(1).isEmpty());
        for (const char *k : {"concatenar1", "concatenar2", "concatenar4"})
            QVERIFY2(!checked(w, k), k);
    }

    // "SpeedButton60" runs 1 + 15 builds whatever SpinEdit7 says: box 1's 18 one-number lines,
    // each joined 15 times with a line of box 2, all within the seed's 18 numbers.
    void sixteenBuildsJoinedByTwo_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::newRow("R 1") << 1;
        QTest::newRow("R 0") << 0;
        QTest::newRow("R 4") << 4;
    }
    void sixteenBuildsJoinedByTwo()
    {
        QFETCH(int, repeat);
        auto *w = openMegaSena();
        run(w, QStringLiteral("rb_30_3"), "SpinEdit7", repeat, QStringLiteral("SpeedButton60"));
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<QList<int>> lines = numbersOf(w->box(1));
        QCOMPARE(lines.size(), 18);
        const QSet<int> seed = unionOf(numbersOf(w->box(4)));
        QCOMPARE(seed.size(), 18);
        for (const QList<int> &l : lines) {
            QCOMPARE(l.size(), 16);
            for (int n : l)
                QVERIFY(seed.contains(n));
        }
        QVERIFY(w->box(2).isEmpty());
        checkRunEnded(w);
    }

    // Matrix lines the list lacks: the run ends at that step, restored, one error box.
    void shortMatrixListsEndTheRun_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<int>("d");
        // One game of 30 instead of two of 15: "Matriz 1" fails.
        QTest::newRow("60 jogos") << "rb_30_2" << "SpeedButton35" << "SpinEdit7" << 30;
        // One game of 36 instead of six of 6: stage 2 fails.
        QTest::newRow("stages") << "rb_36_1" << "SpeedButton37" << "SpinEdit9" << 36;
    }
    void shortMatrixListsEndTheRun()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(QString, spin);
        QFETCH(int, d);
        auto *w = openMegaSena();
        w->names().press(radio);
        w->names().setValue(QStringLiteral("spinDezenasPorJogo"), d);
        run(w, QString(), spin.toLatin1().constData(), 1, button);
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("List index out of bounds (1)")});
        QCOMPARE(w->matrices().count(), 1);
        checkRunEnded(w);
    }

    // "SpeedButton37" / "SpeedButton38": box k gets 7 x 6 one-number lines from matrix line k - 1.
    void sixStages_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::newRow("from box 12") << "rb_36_1" << "SpeedButton37";
        QTest::newRow("from box 13") << "rb_36_2" << "SpeedButton38";
    }
    void sixStages()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        auto *w = openMegaSena();
        run(w, radio, "SpinEdit9", 1, button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const BetListModel &source = button == QLatin1String("SpeedButton37") ? w->extraList(12) : w->extraList(13);
        QCOMPARE(source.count(), 6);
        for (int k = 1; k <= 6; ++k) {
            const QList<QList<int>> lines = numbersOf(w->box(k));
            QCOMPARE(lines.size(), 42);
            QVERIFY(allOfSize(lines, 1));
            QSet<int> matrix;
            for (const QString &p : source.text(k - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                matrix.insert(p.toInt());
            QCOMPARE(unionOf(lines), matrix);
        }
        // The list holds box 12's games again; the tab stays on its radio.
        QCOMPARE(w->matrices().count(), w->extraList(12).count());
        QVERIFY(checked(w, radio.toLatin1().constData()));
        checkRunEnded(w);
    }

    void silentGuards_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"spb_30", "SpeedButton35", "SpeedButton111", "SpeedButton41", "SpeedButton60",
                              "SpeedButton36", "SpeedButton37", "SpeedButton38", "SpeedButton40"})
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
        QVERIFY(w->box(1).isEmpty() && w->extraList(12).isEmpty());
        QVERIFY(concatenated(w).isEmpty());
    }

    void radios()
    {
        auto *w = openMegaSena();
        auto shown = [w](const char *n) { return !w->names().widget(QLatin1String(n))->isHidden(); };
        w->names().press(QStringLiteral("rb_30_3"));
        QVERIFY(!shown("Label35") && shown("spinFixas"));
        QCOMPARE(w->spinNrGrupos->value(), 18);
        w->names().press(QStringLiteral("rb_30_2"));
        QVERIFY(shown("Label35") && shown("SpinEdit7") && shown("spinFixas"));
        QCOMPARE(w->spinNrPedras->value(), 15);
        w->names().press(QStringLiteral("RadioButton7"));
        QVERIFY(!shown("Label35") && !shown("SpinEdit7"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        w->names().press(QStringLiteral("rb_36_1"));
        QVERIFY(shown("Label32") && shown("SpinEdit9"));
        QCOMPARE(w->spinDezenasPorJogo->value(), 6);
        w->names().press(QStringLiteral("RadioButton10"));
        QVERIFY(!shown("Label32") && !shown("SpinEdit9"));
    }
};

QTEST_MAIN(MegaSenaPedras3036Test)
#include "tst_megasena_pedras_30_36.moc"
