// The Lotomania preset page "Palvex da LOTOMANIA": the set-ups and the anchor on the window,
// the silent guard, "obs" once per entry, and the thinning rows' level counts through a
// stage trace that counts lines as the boxes, the matrix list and the work list would hold them.
#include "KeepAndDropRows.h"
#include "LotomaniaPresets.h"
#include "LotomaniaTestSupport.h"
#include "TFGerarNumJogos.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <map>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {

// Checks the preset rows of palvexPage() in two ways. thinningTrace() hands a row to RunPreset
// with a TraceHost, which replaces the window by a few counters, so levels of thousands of lines
// are checked by arithmetic alone. The other tests set a radio on the real window, press its
// button, and read the spins, pad, boxes, dialogs and recorded sends. The radio has to come before
// the button, because it writes the spins and pool that the run starts from. Window tests share
// one fixture, and cleanup() closes its windows after each test or data row.
qint64 choose(int n, int k)
{
    // Covers counters that ask for more groups than exist: no game can be built, so the count is
    // 0.
    if (k < 0 || k > n)
        return 0;
    qint64 c = 1;
    // Each division is exact, because after step i the value is itself a binomial coefficient.
    // choose(15, 2) goes 1, 14, then 14 * 15 / 2 = 105. Dividing before multiplying would lose
    // remainders.
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// Counts lines stage by stage: "B n" after a build into box 1 or a matrix build, "P n" after
// every thinning pass, "T n" when a thinning ends, "S n" for a send.
class TraceHost : public Groups::PresetHost {
public:
    // The entries in the order the stages ran; thinningTrace() compares them joined with "|".
    QStringList trace;
    // Spin values by control name. Reading a name that was not set adds it with 0, and keys are
    // case-sensitive, so a stage must spell a name exactly as perform() looks it up.
    std::map<QString, int> spins{{"SpinEdit34", 0}, {"SpinEdit40", 1}};

    void clearPad() override {}
    // Answers yes for any radio, so a row can run here without its set-up radio being pressed
    // first.
    bool isChecked(const char *) override { return true; }
    void guardMessage(const QString &) override {}
    int spinValue(const char *name) override { return spins[QString::fromUtf8(name)]; }
    // Reports the size of the last box copied to the matrix list, which is what the next matrix
    // build multiplies by.
    int matrixLineCount() override { return matrices; }
    void beginBusy(Groups::PresetRow::Busy) override {}
    void unattendedSwitch(bool) override {}
    void restore() override {}
    bool has(const char *) override { return true; }

    // Only spins, ticks and button presses change the model. A press is translated by button name
    // into moves of line counts between boxes, matrix list, file and work list; a name found in no
    // branch changes nothing and leaves no trace entry.
    void perform(const Groups::PresetStage &s, const int v[4]) override
    {
        using K = Groups::PresetStage::Kind;
        // The four values are kept in the order F, P, G, D, the same order the fpgd column of
        // setUps_data() uses. They stay in force until the next SetSpins stage.
        if (s.kind == K::SetSpins) {
            for (int i = 0; i < 4; ++i)
                fpgd[i] = v[i];
            return;
        }
        if (s.kind == K::SetSpin) {
            spins[QString::fromUtf8(s.name)] = v[0];
            return;
        }
        if (s.kind == K::SetChecked) {
            keep[QString::fromUtf8(s.name)] = v[0] != 0;
            return;
        }
        if (s.kind != K::Press)
            return;   // pool mode, matrix picks, busy, dialog: no lines
        const QString n = QString::fromUtf8(s.name);
        // A game takes (D - F) / P whole groups out of G, so its count is a binomial. With F 0, P
        // 5, G 13, D 65 that is choose(13, 13) = 1 game. P = 0 gives 0 games and avoids dividing
        // by zero.
        const qint64 games = fpgd[1] > 0 ? choose(fpgd[2], (fpgd[3] - fpgd[0]) / fpgd[1]) : 0;
        // Maps from button name to box number. They are static because perform() runs once per
        // stage and the tables do not change.
        static const std::map<QString, int> builds{{"btnMontarJogos1", 1}, {"btnMontarJogos4", 4}, {"SpeedButton9", 10}};
        static const std::map<QString, int> matrixBuilds{{"SpeedButton30", 2}, {"SpeedButton32", 3}};
        static const std::map<QString, int> copies{{"SpeedButton21", 1}, {"SpeedButton22", 2}, {"SpeedButton25", 4}};
        static const std::map<QString, int> clears{{"btn_limpar", 1}, {"btn_limpar2", 2}, {"btn_limpar3", 3}};
        if (auto b = builds.find(n); b != builds.end()) {
            // Only box 1 can append, and only while "concatenar1" is ticked; the other builds
            // replace what their box held.
            box[b->second] = (b->second == 1 && keep["concatenar1"] ? box[1] : 0) + games;
            if (b->second == 1)
                trace << QStringLiteral("B %1").arg(box[1]);
        } else if (auto m = matrixBuilds.find(n); m != matrixBuilds.end()) {
            // Each matrix line yields the full set of games. In the "25 jogos" row, 15 matrices at
            // 14 games each give the 210 of the second entry, and 210 at 13 give 2730.
            box[m->second] += matrices * games;   // its keep box ticked: appended
            trace << QStringLiteral("B %1").arg(box[m->second]);
        } else if (auto c = copies.find(n); c != copies.end()) {
            // An empty box leaves the earlier matrix count standing, so a copy cannot reset the
            // list to zero.
            if (box[c->second] > 0)
                matrices = box[c->second];
        } else if (auto l = clears.find(n); l != clears.end()) {
            box[l->second] = 0;
        } else if (n == QLatin1String("SpeedButton145") || n == QLatin1String("SpeedButton146")) {
            // The last digit picks the source: the button ending in 5 saves box 2, the other one
            // box 3.
            file = box[n.endsWith(QLatin1Char('5')) ? 2 : 3];
        } else if (n == QLatin1String("SpeedButton171")) {
            // Loads the saved file into the work list. The passes then shrink the work list only,
            // and the file keeps its old count until "SpeedButton172" writes it back.
            work = file;
        } else if (n == QLatin1String("BitBtn2")) {
            // Builds real lines so that the program's own KeepAndDropRows decides how many
            // survive. Their text is irrelevant, since only the count is read back.
            CompactLines lines;
            for (qint64 i = 0; i < work; ++i)
                lines.append(QByteArrayView("x"));
            work = Groups::KeepAndDropRows(lines, spins["spinedit44"], spins["spinedit45"]).count();
            trace << QStringLiteral("P %1").arg(work);
        } else if (n == QLatin1String("SpeedButton172")) {
            // Closes a thinning after any number of passes; the saved file now holds the survivors
            // for the next load.
            file = work;
            trace << QStringLiteral("T %1").arg(work);
        } else if (n == QLatin1String("SpeedButton69")) {
            box[1] = file;
        } else if (n == QLatin1String("SpeedButton133")) {
            // The random keep cannot mark more lines than box 1 holds, nor fewer than none. This
            // clamp is why asking for 100000 out of 2502 ends in "S 2502".
            marked = std::clamp<qint64>(spins["SpinEdit39"], 0, box[1]);
        } else if (n == QLatin1String("SpeedButton159")) {
            box[1] = marked;
        } else if (n == QLatin1String("btnConferencia")) {
            trace << QStringLiteral("S %1").arg(box[1]);
        } else if (n == QLatin1String("SpeedButton13")) {
            // Empties the boxes only. The matrix list, the file and the work list keep their
            // counts.
            box.clear();
        }
    }

private:
    // F, P, G and D as last set; all zero at the start, so a build before any SetSpins counts 0
    // games.
    int fpgd[4] = {};
    std::map<int, qint64> box;
    std::map<QString, bool> keep;
    // Line counts of the matrix list, the saved file, the work list and the marked lines of box 1.
    // They are 64-bit like the binomials they are multiplied with.
    qint64 matrices = 0, file = 0, work = 0, marked = 0;
};

// Finds a row by its button name, so the tests do not depend on the order of rows in the page.
// qFatal ends the program on an unknown name, so the end of the function is not reached without a
// result.
const Groups::PresetRow &rowOf(const char *button)
{
    for (const Groups::PresetRow &r : LotomaniaPresets::palvexPage().rows)
        if (qstrcmp(r.button, button) == 0)
            return r;
    qFatal("no row %s", button);
}

} // namespace

class LotomaniaPresetsPalvexTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_lotomania *openClean() { return openFreshAndSends(*f); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    // Each thinning row: the lines of every level as the stages make them, the final keep
    // of S and the send.
    void thinningTrace_data()
    {
        // "s" is the number of games asked for; "expected" is the whole trace joined with "|". P
        // entries are written only where the passes of the first thinning are to be compared.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("expected");
        // After a thinning, the next build multiplies its survivors: 344 * 12 = 4128 and 753 * 11
        // = 8283. The last thinning leaves 1040, enough for the 25 games sent.
        QTest::newRow("25 jogos") << "SpeedButton152" << 25
                                  << "B 15|B 210|B 2730|T 344|B 4128|T 753|B 8283|T 1040|S 25";
        QTest::newRow("Sua Escolha") << "SpeedButton162" << 100
                                     << "B 16|B 240|B 3360|T 424|B 5512|T 373|B 4476|T 564|B 6204|T 1556|S 100";
        // Here the five passes of the first thinning are spelled out, from 4080 down to 132. The T
        // entry repeats the last pass, and 132 * 14 = 1848 opens the next level.
        QTest::newRow("sua escolha") << "SpeedButton170" << 600
                                     << "B 17|B 272|B 4080|P 2040|P 1023|P 512|P 259|P 132|T 132|B 1848|T 342|B 4446|"
                                        "T 301|B 3612|T 909|B 9999|T 2502|S 600";
        // Same levels as the row before, but more games are asked for than the last thinning
        // leaves, so all 2502 go out.
        QTest::newRow("sua escolha, S above the lines") << "SpeedButton170" << 100000
                                                        << "B 17|B 272|B 4080|P 2040|P 1023|P 512|P 259|P 132|T 132|"
                                                           "B 1848|T 342|B 4446|T 301|B 3612|T 909|B 9999|T 2502|S 2502";
    }
    void thinningTrace()
    {
        QFETCH(QString, button);
        QFETCH(int, s);
        QFETCH(QString, expected);
        const Groups::PresetRow &row = rowOf(button.toLatin1().constData());
        TraceHost host;
        // S goes in before the run, because the host starts with 0 and the radio that would set it
        // on the window is not used here.
        host.spins["SpinEdit34"] = s;
        Groups::RunPreset(LotomaniaPresets::palvexPage(), row, host);
        QStringList trace = host.trace;
        // Passes are compared for the first thinning only (the Part lists those).
        const qsizetype firstEnd = trace.indexOf(QRegularExpression(QStringLiteral("T \\d+")));   // whole entries
        // Walks backwards so that removing an entry does not shift the ones still to be looked at.
        // The P entries before the first T stay.
        for (qsizetype i = trace.size() - 1; i > firstEnd; --i)
            if (trace[i].startsWith(QLatin1String("P ")))
                trace.removeAt(i);
        // Rows whose expectation lists no passes drop the remaining P entries too, so that only
        // builds, thinning ends and the send are compared.
        if (!expected.contains(QLatin1String("P ")))
            trace.removeIf([](const QString &t) { return t.startsWith(QLatin1String("P ")); });
        QCOMPARE(trace.join(u'|'), expected);
    }

    // Each radio: its spins, every number pooled, the configuration hidden, S and the texts.
    void setUps_data()
    {
        // With F at 0, D equals P * G in these rows, for example 5 * 13 = 65, so the base is a
        // single game holding all the groups.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QList<int>>("fpgd");
        QTest::addColumn<int>("s");
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::newRow("60") << "rbt_60" << QList<int>{0, 1, 60, 60} << 3 << "3" << "132";
        QTest::newRow("65") << "rbt_65" << QList<int>{0, 5, 13, 65} << 5 << "5" << "300";
        QTest::newRow("70") << "rbt_70" << QList<int>{0, 10, 7, 70} << 10 << "10" << "500";
        QTest::newRow("75") << "rbt_75" << QList<int>{0, 5, 15, 75} << 25 << "25" << "1040";
        QTest::newRow("80") << "rbt_80" << QList<int>{0, 5, 16, 80} << 100 << "100" << "1560";
        QTest::newRow("85") << "rbt_85" << QList<int>{0, 5, 17, 85} << 600 << "600" << "2502";
    }
    void setUps()
    {
        QFETCH(QString, radio);
        QFETCH(QList<int>, fpgd);
        QFETCH(int, s);
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        auto *w = openClean();
        // Checking the radio is the whole set-up; no button is pressed, so what follows is the
        // state a run would start from.
        w->names().setChecked(radio, true);
        QCOMPARE((QList<int>{w->spinFixas->value(), w->spinNrPedras->value(), w->spinNrGrupos->value(),
                             w->spinDezenasPorJogo->value()}),
                 fpgd);
        QCOMPARE(w->pad().MarkedNumberCount(), 100);
        QVERIFY(w->spinNrGrupos->isHidden());
        QVERIFY(!w->Label93->isHidden() && !w->SpinEdit34->isHidden());
        QCOMPARE(w->SpinEdit34->value(), s);
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label107"))->text(), minimo);
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("Label105"))->text(), maximo);
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit40"))->isHidden());
        // No count question armed before the run.
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());

        // The anchor: the pad reset, the texts' spin hidden, the configuration shown.
        w->names().setChecked(QStringLiteral("RadioButton14"), true);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QVERIFY(w->Label93->isHidden() && w->SpinEdit34->isHidden());
        QVERIFY(!w->spinNrGrupos->isHidden());
    }

    // A button whose radio is not checked does nothing and says nothing.
    void silentGuard()
    {
        // Puts two numbers in the pool first. They show that a refused press leaves the pad alone,
        // since a set-up or a reset would change the count of 2.
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rdoSortearDezenas"), true);
        click(w, {7, 8});
        for (const Groups::PresetRow &r : LotomaniaPresets::palvexPage().rows)
            w->names().press(QLatin1String(r.button));
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(w->pad().MarkedNumberCount(), 2);
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // "obs": its message once per entry of the pointer, not again while it stays.
    void obsOncePerEntry()
    {
        auto *w = openClean();
        QWidget *obs = w->names().widget(QStringLiteral("SpeedButton151"));
        auto move = [obs] {
            // The move is delivered straight to the button, so the result does not depend on where
            // the real pointer is.
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), obs->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(obs, &e);
        };
        move();
        move();
        QCOMPARE(f->dialogs->texts(), QStringList{TFTrevanorcomposto_lotomania::obsText()});
        QVERIFY(TFTrevanorcomposto_lotomania::obsText().startsWith(QLatin1String(" Ao utilizar")));
        QCOMPARE(TFTrevanorcomposto_lotomania::obsText().count(QLatin1Char('\r')), 4);
        QEvent leave(QEvent::Leave);
        // The real pointer is moved off the button before the Leave event, so both agree that it
        // has left; the next move then counts as a new entry.
        QCursor::setPos(obs->mapToGlobal(QPoint(-50, -50)));
        QCoreApplication::sendEvent(obs, &leave);
        move();
        QCOMPARE(f->dialogs->texts().size(), 2);
    }

    // Whole runs on the window: S games of 50 sent; after a random-keep row box 10 keeps the
    // closing build's 11 games and the other boxes are empty.
    void runs_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("boxTen");
        // The first two rows end with a random keep, the third with thinnings, hence the different
        // remainder in box 10.
        QTest::newRow("3 Jogos") << "rbt_60" << "SpeedButton158" << 3 << 11;
        QTest::newRow("5") << "rbt_65" << "SpeedButton160" << 5 << 11;
        QTest::newRow("25 jogos") << "rbt_75" << "SpeedButton152" << 25 << 0;
    }
    void runs()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, games);
        QFETCH(int, boxTen);
        auto *w = openClean();
        w->names().setChecked(radio, true);
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), QStringList{});
        QCOMPARE(f->sender->sent.size(), 1);
        // Lines end with CR LF, so splitting leaves an empty last part; SkipEmptyParts drops it
        // and the size is the number of games.
        const QStringList sent = QString::fromLatin1(f->sender->sent.first().text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(sent.size(), games);
        for (const QString &line : sent) {
            const QStringList g = line.split(u' ', Qt::SkipEmptyParts);
            // Putting the numbers in a set removes repeats, so 50 here means fifty different
            // numbers in each game.
            QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), 50);
        }
        QCOMPARE(w->box(10).count(), boxTen);
        for (int b : {1, 2, 3, 4, 11})
            QCOMPARE(w->box(b).count(), 0);
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton14"))->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!w->SkipCountQuestion);
    }

    // S = 0: nothing to send, said once; pad numbers freed between the radio and the button:
    // no base game, so the first Select has no line and the run ends restored with one error.
    void badInput()
    {
        auto *w = openClean();
        w->names().setChecked(QStringLiteral("rbt_60"), true);
        // Has to follow the radio, which writes 3 into this spin and would overwrite the 0.
        w->SpinEdit34->setValue(0);
        w->names().press(QStringLiteral("SpeedButton158"));
        QVERIFY(f->dialogs->texts().contains(QStringLiteral("Carregue um arquivo para poder enviar")));
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->PageControl1->isHidden());

        // Forgets the message of the first run, so that the error counted below belongs to the
        // second run alone.
        f->dialogs->clear();
        w->names().setChecked(QStringLiteral("rbt_65"), true);
        // Frees the 50 odd numbers and leaves 50 in the pool, too few for a base game of 65.
        for (int n = 1; n <= 100; n += 2)
            w->SetNumberState(n, Groups::CombinerPad::Free);
        w->names().press(QStringLiteral("SpeedButton160"));
        const QList<Dialogs::Shown> shown = f->dialogs->shown();
        // Counts error dialogs only, so messages of another kind would not upset the expected
        // single error.
        QCOMPARE(std::count_if(shown.begin(), shown.end(), [](const Dialogs::Shown &d) { return d.kind == Dialogs::Kind::Error; }), 1);
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        // The count question must not stay armed after a failed run, or it would carry over into
        // the next build.
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
    }
};

QTEST_MAIN(LotomaniaPresetsPalvexTest)
#include "tst_lotomania_presets_palvex.moc"
