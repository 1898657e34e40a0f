// The one preset runner of the composite combiners, on synthetic rows: the guard, the
// repeat count, loops per matrix line, the set-up shapes, the busy and unattended state
// during and after a run, the restore after a failing stage, and the lint.
#include "CompositeBoxes.h"
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"

#include <QGroupBox>
#include <QTest>

using namespace CompositeSteps;
using namespace Groups::Stages;
using Groups::PresetRow;
using Groups::PresetSetUp;
using Groups::PresetValue;

namespace {

// Builds a row whose radio and button strings are each passed twice to the aggregate. Every row
// starts at {8, 8}, so a page with several rows has to set radioAt afterwards or the radios would
// lie on top of each other.
PresetRow row(const char *radio, const char *button, std::vector<Groups::PresetStage> body,
              std::vector<Groups::PresetStage> epilogue = {}, PresetSetUp setUp = PresetSetUp::shapeA())
{
    PresetRow r{radio, radio, {8, 8}, setUp, button, button, ""};
    r.body = std::move(body);
    r.epilogue = std::move(epilogue);
    return r;
}

// The standard close of a run that sends box k.
std::vector<Groups::PresetStage> sendAndClose(int box)
{
    // Order matters: the box is sent before clearAllBoxes empties it. The keep arguments leave the
    // first three spins alone and only the fourth goes to 1, which repeats() reads back in
    // spinDezenasPorJogo. keepBox(box, false) undoes the keepBox(2, true) of the row's body.
    return {sendBox(box), resetTab(), setSpins(keep, keep, keep, 1), clearAllBoxes(), endBusy(),
            keepBox(box, false), showConfig(), endUnattended()};
}

// Each row isolates one feature of the runner. The stage names have to match the operations that
// openWithPage registers; "nao_existe" is the one name left unregistered, so that a stage can fail
// and lint has something to report.
Groups::PresetPage testPage()
{
    Groups::PresetPage p{"tabTeste", "rbAncora", "Âncora", {8, 8}, "ResetTeste", "SpinRepete", 1,
                         "lbRepete", "Repetir", "spbVideo", "Vídeo", {}};
    // "Eliminar 4 pedras"'s shape.
    PresetRow four = row("rbQuatro", "spbQuatro",
                         {unattendedOn(), poolMode(), setSpins(1, 4, 6, 21), markAll(), press("probe"), draw(),
                          build(2), unattendedOff(), keepBox(2, true)},
                         sendAndClose(2), PresetSetUp::shapeA(true));
    // The row's numbers give six games a pass. All 25 numbers are marked, one is fixed and the
    // other 24 form six groups of four. A game of 21 is the fixed number plus five groups (1 + 5 *
    // 4), and there are six ways to leave one group out.
    four.radioAt = {8, 30};
    // The pad is cleared even when the radio is not selected and the run is refused;
    // guardAndClearPad depends on that.
    four.clearPadFirst = true;
    p.rows.push_back(four);
    // The body sets the spins to 2 only to leave a trace: spinFixas still at 0 proves that the
    // guard stopped the run before its first stage.
    PresetRow guarded = row("rbGuarda", "spbGuarda", {setSpins(2, 2, 2, 2)});
    guarded.radioAt = {8, 52};
    guarded.guardMessage = "Escolha uma das opções.";
    p.rows.push_back(guarded);
    // Two loops in sequence, the first with as many passes as the matrices list has lines, the
    // second with a fixed two. Both sit inside the repeat count, so a repeat of 2 doubles both.
    PresetRow perLine = row("rbLinhas", "spbLinhas",
                            {loopPerMatrixLine(), pickMatrix(PresetValue::loopIndex()), press("probeLine"), loopEnd(),
                             loop(2), press("probeTwice"), loopEnd()},
                            {endBusy()});
    perLine.radioAt = {8, 74};
    p.rows.push_back(perLine);
    // beginUnattended comes first so that there is state to undo when the unknown name throws. The
    // setSpins behind it must not be reached.
    PresetRow fails = row("rbFalha", "spbFalha", {beginUnattended(), press("nao_existe"), setSpins(3, 3, 3, 3)});
    fails.radioAt = {8, 96};
    p.rows.push_back(fails);
    // Index 5 is beyond the two lines the test loads. The name lint does not report this row,
    // because the fault lies in a value and not in a name.
    PresetRow outOfRange = row("rbFora", "spbFora", {pickMatrix(5), setSpins(3, 3, 3, 3)});
    outOfRange.radioAt = {8, 118};
    p.rows.push_back(outOfRange);
    // Shape B prepares the pad when the radio is chosen, not when the run starts. Six numbers in
    // groups of one, three groups to a game, give 6 * 5 * 4 / 6 = 20 games.
    PresetSetUp b;
    b.shape = PresetSetUp::Shape::B;
    b.spins[0] = 0;
    b.spins[1] = 1;
    b.spins[2] = 6;
    b.spins[3] = 3;
    b.pool = {1, 2, 3, 4, 5, 6};
    b.showsRepeat = true;
    b.showsVideo = true;
    b.marksCurrent = true;
    // The body has no setSpins of its own: draw and build work on what the set-up prepared. The 7
    // is marked between two poolMode stages so that probePool can show whether the second one
    // touched the pad.
    PresetRow shapeB = row("rbFormaB", "spbFormaB",
                           {press("probe"), draw(), build(2), poolMode(), markPool({7}), poolMode(), press("probePool")},
                           {sendBox(2), endBusy()}, b);
    shapeB.radioAt = {8, 140};
    // With PictureOnly the work area stays visible during the run, unlike the other rows, which
    // hide it.
    shapeB.busy = PresetRow::Busy::PictureOnly;
    shapeB.busyAfterPrologue = true;
    // The prologue and the body both press "probe", so one run records a snapshot before the
    // picture starts and one after.
    shapeB.prologue = {press("probe")};
    p.rows.push_back(shapeB);
    // Checks its own radio first: the radio's set-up runs, then the guard passes.
    PresetSetUp counted;
    // A set-up made of stages can press an operation, which lets the test count how often the
    // set-up ran.
    counted.shape = PresetSetUp::Shape::Stages;
    counted.stages = {press("probeSetUp")};
    PresetRow selects = row("rbSeleciona", "spbSeleciona", {press("probe")}, {}, counted);
    selects.radioAt = {8, 162};
    selects.selectFirst = "rbSeleciona";
    p.rows.push_back(selects);
    // As many passes as box 1 has lines, counted when the stage runs.
    PresetRow perBoxLine = row("rbCaixa", "spbCaixa",
                               {setSpin("SpinRepete", PresetValue::ofBoxLines(1)), loop(PresetValue::ofSpin("SpinRepete")),
                                press("probeTwice"), loopEnd()});
    perBoxLine.radioAt = {8, 184};
    p.rows.push_back(perBoxLine);
    // Outer passes over an inner pass per matrix line, the list growing between them.
    PresetRow nested = row("rbAninhado", "spbAninhado",
                           {loop(2), loopPerMatrixLine(), pickMatrix(PresetValue::loopIndex()), press("probeLine"),
                            loopEnd(), press("growList"), loopEnd()});
    // The growList press stands between the inner loopEnd and the outer one, so the list grows by
    // one line after each full inner loop and never during it.
    nested.radioAt = {8, 206};
    p.rows.push_back(nested);
    return p;
}

} // namespace

// A snapshot of the window and the count dialog taken in the middle of a run. It is needed because
// the runner puts everything back before press returns, so the test could not see the busy state
// afterwards. The defaults are the values of an idle window.
struct Probe {
    bool workArea = true;
    bool picture = false;
    bool answersAlone = false;
    bool waitShown = false;
    int calls = 0;
};

// The tests share one fixture, and with it one count dialog and one sender. Each test opens a
// combiner, drives it by control name and reads the recorders below, which the registered
// operations fill while the run is under way.
class PresetRunnerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    // Built once for the whole class, as Qt Test runs all test functions on one object. Tests must
    // not change it, since pageIsBuiltFromTheRows compares the controls with these rows.
    Groups::PresetPage page = testPage();
    QList<Probe> probes;
    QList<QList<int>> linePools;
    int twice = 0;
    int resets = 0;
    int setUps = 0;
    // Not reset in init(): probePool empties it before filling it, so it holds the last snapshot
    // only.
    QList<int> poolAfter;

    // Opens the combiner, adds the page and registers the operations that its stages press. Most
    // are registered after addPresetPage, which works because a stage looks its name up when it
    // runs.
    TFTrevanorcomposto *openWithPage()
    {
        auto *w = open();
        w->names().addOperation(QStringLiteral("ResetTeste"), [this, w] {
            ++resets;
            w->ClearNumberPad();
        });
        w->addPresetPage(page);
        w->names().addOperation(QStringLiteral("probe"), [this, w] {
            Probe p;
            p.workArea = !w->PageControl1->isHidden();
            // Running alone is not enough: the picture must also have moved to Left 100 from its
            // resting place at 920, which checkRestored expects again at the end.
            p.picture = w->isBusyPictureRunning() && w->rximage->x() == 100;
            p.answersAlone = f->counts->RadioButton1->isChecked();
            p.waitShown = !f->counts->Label1->isHidden();
            probes << p;
        });
        // Records which numbers are in the pool after pickMatrix, one list per press, so the order
        // of the lists is the order of the loop passes.
        w->names().addOperation(QStringLiteral("probeLine"), [this, w] {
            QList<int> pool;
            for (int n = 1; n <= 25; ++n)
                if (w->pad().state(n) == nsPool)
                    pool << n;
            linePools << pool;
        });
        w->names().addOperation(QStringLiteral("probeTwice"), [this] { ++twice; });
        w->names().addOperation(QStringLiteral("probeSetUp"), [this] { ++setUps; });
        // Changes the matrices list while a run is looping over it, to show when the runner reads
        // the line count.
        w->names().addOperation(QStringLiteral("growList"), [w] { w->matrices().add(QStringLiteral("09 10")); });
        w->names().addOperation(QStringLiteral("probePool"), [this, w] {
            poolAfter.clear();
            for (int n = 1; n <= 25; ++n)
                if (w->pad().state(n) == nsPool)
                    poolAfter << n;
        });
        return w;
    }
    // The idle state that has to hold after any run, whether finished, refused or failed. A check
    // that fails here returns from this helper only; the calling test goes on, though it is
    // recorded as failed.
    void checkRestored(CompositeCombiner *w)
    {
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(w->rximage->isHidden());
        QCOMPARE(w->rximage->x(), 920);
        QVERIFY(!w->isBusyPictureRunning());
        QVERIFY(!f->counts->RadioButton1->isChecked());
        QVERIFY(f->counts->Label1->isHidden());
        QVERIFY(!f->counts->lbQteJogosAGerar->isHidden());
        QVERIFY(!f->counts->chkGerarQteJogos->isHidden());
        QVERIFY(!f->counts->spinGerarQteJogos->isHidden());
        QVERIFY(!w->isRunningPreset());
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this before each test function and each data row, so the counters start from
    // zero for every row of repeats() too.
    void init()
    {
        probes.clear();
        linePools.clear();
        twice = 0;
        resets = 0;
        setUps = 0;
    }
    void cleanup()
    {
        // The unattended switch belongs to the shared dialog. A test that stops halfway could
        // leave it on, and the next test would then find a dialog that answers by itself.
        f->closeAllAndSends();
        if (f->counts->RadioButton1->isChecked())
            f->counts->EndUnattendedRun();
    }

    void pageIsBuiltFromTheRows()
    {
        auto *w = openWithPage();
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbAncora"))->isChecked());
        // The run buttons exist from the start but stay hidden until their radio is chosen.
        for (const PresetRow &r : page.rows) {
            QWidget *b = w->names().widget(QLatin1String(r.button));
            QVERIFY(b->isHidden());
            QCOMPARE(w->names().widget(QLatin1String(r.radio))->pos(), QPoint(r.radioAt.left, r.radioAt.top));
        }
        QVERIFY(w->names().widget(QStringLiteral("SpinRepete"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("spbVideo"))->isHidden());
    }

    void shapeA()
    {
        auto *w = openWithPage();
        // Another row is chosen first so that its button is showing; only then does the check
        // below prove that choosing rbQuatro hides it.
        w->names().press(QStringLiteral("rbGuarda"));
        w->names().press(QStringLiteral("rbQuatro"));
        QWidget *run = w->names().widget(QStringLiteral("spbQuatro"));
        QVERIFY(!run->isHidden());
        QCOMPARE(run->geometry(), QRect(577, 32, 93, 40));
        QVERIFY(w->names().widget(QStringLiteral("spbGuarda"))->isHidden());
        // The video button stands 8 pixels right of the run button: 577 + 93 = 670, and 670 + 8 =
        // 678.
        QCOMPARE(w->names().widget(QStringLiteral("spbVideo"))->geometry(), QRect(678, 32, 40, 40));
        QVERIFY(!w->names().widget(QStringLiteral("SpinRepete"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("lbRepete"))->isHidden());
        QVERIFY(w->spinFixas->isHidden());   // this row hides the configuration
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
    }

    // Zero and negative counts mean no pass at all, not one. Otherwise the games are six per pass,
    // so 3 gives 18.
    void repeats_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("games");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("-3") << -3 << 0;
        QTest::newRow("1") << 1 << 6;
        QTest::newRow("3") << 3 << 18;
    }
    void repeats()
    {
        QFETCH(int, repeat);
        QFETCH(int, games);
        auto *w = openWithPage();
        w->names().press(QStringLiteral("rbQuatro"));
        w->names().setValue(QStringLiteral("SpinRepete"), repeat);
        w->names().press(QStringLiteral("spbQuatro"));
        // The epilogue runs even without a single pass: sendBox meets an empty box, which gives
        // the message instead of a send.
        if (games == 0) {
            QVERIFY(f->sender->sent.isEmpty());
            QCOMPARE(f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
            QVERIFY(probes.isEmpty());
        } else {
            // One send for all passes, because sendBox is in the epilogue. The passes add up in
            // box 2 since the body ends with keepBox(2, true); without it a repeat of 3 would not
            // reach 18 games.
            QCOMPARE(f->sender->sent.size(), 1);
            const QList<QByteArray> sent = f->sender->sent.first().text.trimmed().split('\n');
            QCOMPARE(sent.size(), games);
            for (const QByteArray &l : sent)
                QCOMPARE(l.trimmed().split(' ').size(), 21);
            QCOMPARE(probes.size(), repeat);
            // During the passes: work area hidden, the picture running at Left 100, the
            // count dialog answering by itself.
            for (const Probe &p : probes) {
                QVERIFY(!p.workArea);
                QVERIFY(p.picture);
                QVERIFY(p.answersAlone);
            }
        }
        checkRestored(w);
        QCOMPARE(resets, 1);   // the epilogue's ResetTab selected the anchor
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(!w->keepBox(2)->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
    }

    void guardAndClearPad()
    {
        auto *w = openWithPage();
        // A ClearPad row whose radio is not selected clears the pad and nothing else.
        sizes(w, 0, 3, 1, 3);
        click(w, {1, 2, 3});
        QCOMPARE(w->pad().MarkedNumberCount(), 3);
        fill(w->box(2), {"01 02 03"});
        w->names().press(QStringLiteral("spbQuatro"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(lines(w->box(2)), QStringList{"01 02 03"});
        // Still the 3 set above and not the row's own value, so the refused run left the spins
        // alone.
        QCOMPARE(w->spinNrPedras->value(), 3);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(probes.isEmpty());
        checkRestored(w);

        // A guard with a message of its own.
        w->names().press(QStringLiteral("spbGuarda"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Escolha uma das opções.")});
        QCOMPARE(w->spinFixas->value(), 0);
        checkRestored(w);
    }

    // Needs the lines loaded from box 1 into the matrices list by SpeedButton27. Each pick
    // replaces the pool instead of adding to it, and the token "ab" is skipped, so "03 ab 04"
    // gives 3 and 4. Two repeats of the fixed loop of two make the count of 4.
    void loopPerMatrixLine()
    {
        auto *w = openWithPage();
        fill(w->box(1), {"01 02", "03 ab 04", "05"});
        w->names().press(QStringLiteral("SpeedButton27"));
        w->names().press(QStringLiteral("rbLinhas"));
        w->names().setValue(QStringLiteral("SpinRepete"), 2);
        w->names().press(QStringLiteral("spbLinhas"));
        QCOMPARE(linePools, (QList<QList<int>>{{1, 2}, {3, 4}, {5}, {1, 2}, {3, 4}, {5}}));
        QCOMPARE(twice, 4);
        checkRestored(w);
    }

    // The run button is pressed without choosing a radio. selectFirst checks the row's own radio,
    // whose set-up runs, and the guard then finds it selected.
    void selectFirstRunsTheSetUpOnce()
    {
        auto *w = openWithPage();
        w->names().press(QStringLiteral("spbSeleciona"));
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbSeleciona"))->isChecked());
        QCOMPARE(setUps, 1);
        QCOMPARE(probes.size(), 1);
        // Already checked: the set-up does not run again, the run does.
        w->names().press(QStringLiteral("spbSeleciona"));
        QCOMPARE(setUps, 1);
        QCOMPARE(probes.size(), 2);
        checkRestored(w);
    }

    void boxLineCountAsOperand_data()
    {
        QTest::addColumn<QStringList>("box");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("three") << QStringList{"01 02", "03 04", "05 06"};
    }
    // The body writes the line count into SpinRepete and then loops by it, so the loop must read
    // the spin when it is reached. The same spin holds the page's repeat count, which has to be
    // taken before the first pass: three lines give 3 presses, where reading it again would give
    // more.
    void boxLineCountAsOperand()
    {
        QFETCH(QStringList, box);
        auto *w = openWithPage();
        fill(w->box(1), box);
        w->names().press(QStringLiteral("rbCaixa"));
        w->names().press(QStringLiteral("spbCaixa"));
        QCOMPARE(twice, int(box.size()));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinRepete"))->value(), int(box.size()));
    }

    void nestedLoopsReadTheLineCountEachPass()
    {
        auto *w = openWithPage();
        fill(w->box(1), {"01 02", "03"});
        w->names().press(QStringLiteral("SpeedButton27"));
        w->names().press(QStringLiteral("rbAninhado"));
        w->names().press(QStringLiteral("spbAninhado"));
        // Pass 1 over two lines, pass 2 over three, j from 0 in each.
        QCOMPARE(linePools, (QList<QList<int>>{{1, 2}, {3}, {1, 2}, {3}, {9, 10}}));
        // Two lines at the start plus one after each outer pass. The last one is added after the
        // final inner loop, so no pass shows it.
        QCOMPARE(w->matrices().count(), 4);
        checkRestored(w);
    }

    // Exceptions leave press() unchanged in type, so the caller can catch them, but only after the
    // runner has put the window and the dialog back.
    void restoredAfterAFailingStage()
    {
        auto *w = openWithPage();
        w->names().press(QStringLiteral("rbFalha"));
        bool thrown = false;
        try {
            w->names().press(QStringLiteral("spbFalha"));
        } catch (const Controls::NamedError &e) {
            thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("nao_existe"));
        }
        QVERIFY(thrown);
        QCOMPARE(w->spinFixas->value(), 0);   // the rest of the list did not run
        checkRestored(w);

        // An index the matrices list lacks: the list's error, and everything restored.
        fill(w->box(1), {"01", "02"});
        // The two lines give valid indices 0 and 1.
        w->names().press(QStringLiteral("SpeedButton27"));
        w->names().press(QStringLiteral("rbFora"));
        QString error;
        try {
            w->names().press(QStringLiteral("spbFora"));
        } catch (const std::out_of_range &e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("List index out of bounds (5)"));
        QCOMPARE(w->spinFixas->value(), 0);
        checkRestored(w);
    }

    void shapeB()
    {
        auto *w = openWithPage();
        // A number outside the row's pool is marked first, to prove that the set-up clears old
        // marks instead of adding to them.
        click(w, {20});
        w->names().press(QStringLiteral("rbFormaB"));
        // The pad prepared; the dialog still asks until the run starts.
        QCOMPARE(w->spinNrGrupos->value(), 6);
        QCOMPARE(w->spinDezenasPorJogo->value(), 3);
        QVERIFY(w->isPoolMode());
        QCOMPARE(w->pad().MarkedNumberCount(), 6);
        QCOMPARE(w->pad().state(20), nsFree);
        QVERIFY(!f->counts->RadioButton1->isChecked());
        QCOMPARE(w->names().widget(QStringLiteral("spbVideo"))->geometry(), QRect(628, 32, 40, 40));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinRepete"))->value(), 1);
        auto *flat = qobject_cast<QToolButton *>(w->names().widget(QStringLiteral("spbFormaB")));
        QVERIFY(flat->autoRaise());
        QVERIFY(!qobject_cast<QToolButton *>(w->names().widget(QStringLiteral("spbQuatro")))->autoRaise());

        // The run: the switch on from the start, the picture only after the prologue.
        w->names().press(QStringLiteral("spbFormaB"));
        QCOMPARE(probes.size(), 2);
        QVERIFY(probes[0].answersAlone);
        QVERIFY(!probes[0].picture);
        QVERIFY(probes[1].picture);
        QVERIFY(probes[1].workArea);   // picture only
        // Change-only: the second PoolMode found pool mode set and left the pad alone.
        QCOMPARE(poolAfter, (QList<int>{7}));
        QCOMPARE(f->sender->sent.size(), 1);
        // Three of the six pool numbers in each game make 20 games. The 7 marked later has no
        // effect, as build ran before it.
        QCOMPARE(f->sender->sent.first().text.trimmed().split('\n').size(), 20);
        checkRestored(w);

        // Run again without choosing the radio again: the switch is on for that run too.
        w->names().press(QStringLiteral("spbFormaB"));
        QCOMPARE(probes.size(), 4);
        QVERIFY(probes[2].answersAlone);
        checkRestored(w);

        // Selected again and never run: the dialog keeps asking.
        w->names().press(QStringLiteral("rbAncora"));
        // Choosing the anchor in between makes this a real change of selection, so the set-up runs
        // again.
        w->names().press(QStringLiteral("rbFormaB"));
        QVERIFY(!f->counts->RadioButton1->isChecked());
    }

    // A run's page changes and pad colours are shown at its end as the stages left them,
    // also when a stage selects a page directly after the run chose another.
    void pagesAndPadAtTheEnd_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("startOnJogos");
        QTest::addColumn<bool>("endsOnJogos");
        QTest::newRow("the chosen page") << "spbConfig" << true << false;
        QTest::newRow("chosen, then the shown page selected") << "spbConfigJogos" << true << true;
        QTest::newRow("selected, then another chosen") << "spbJogosConfig" << false << false;
    }
    // Each row marks 3 and 5 and then changes the page through a showConfig stage, a direct
    // setCurrentWidget, or both in either order. Whichever came last must be the page on show at
    // the end.
    void pagesAndPadAtTheEnd()
    {
        QFETCH(QString, button);
        QFETCH(bool, startOnJogos);
        QFETCH(bool, endsOnJogos);
        auto *w = open();
        // The null names describe a page without a reset operation, repeat spin or video button.
        Groups::PresetPage p{"tabPaginas", "rbPaginas", "Base", {4, 4}, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                             nullptr, {}};
        const auto marks = std::vector<Groups::PresetStage>{poolMode(), markPool({3, 5})};
        auto add = [&p, &marks](const char *radio, const char *run, std::vector<Groups::PresetStage> body) {
            // The marks go in front of the body, so the pad changes before any page change in each
            // of the rows.
            body.insert(body.begin(), marks.begin(), marks.end());
            PresetRow r = row(radio, run, std::move(body));
            // Rows lie 22 pixels apart by their index: 30, 52, 74.
            r.radioAt = {4, 30 + 22 * int(p.rows.size())};
            p.rows.push_back(r);
        };
        add("rbConfig", "spbConfig", {showConfig()});
        add("rbConfigJogos", "spbConfigJogos", {showConfig(), press("toJogos")});
        add("rbJogosConfig", "spbJogosConfig", {press("toJogos"), showConfig()});
        w->addPresetPage(p);
        QWidget *seen = nullptr;
        // The operation holds a reference to the local variable seen, so it may only be pressed
        // while this function is running.
        w->names().addOperation(QStringLiteral("toJogos"), [w, &seen] {
            w->PageControl1->setCurrentWidget(w->TabJogos);
            seen = w->PageControl1->currentWidget();
        });
        // replace() changes the string in place: this turns the button's name into the radio's,
        // and the second call below turns it back.
        w->names().press(button.replace(QLatin1String("spb"), QLatin1String("rb")));
        // Set after the radio is chosen, so the run starts on this page whatever the set-up did.
        w->PageControl1->setCurrentWidget(startOnJogos ? w->TabJogos : w->TabConfigs);
        w->names().press(button.replace(QLatin1String("rb"), QLatin1String("spb")));
        // The row without a toJogos stage leaves seen null, and the check then passes by comparing
        // TabJogos with itself.
        QCOMPARE(seen ? seen : w->TabJogos, w->TabJogos);   // a direct selection shows at once
        QWidget *expected = endsOnJogos ? w->TabJogos : w->TabConfigs;
        QCOMPARE(w->PageControl1->currentWidget(), expected);
        QCOMPARE(w->PageControl1->currentIndex(), w->PageControl1->indexOf(expected));
        QVERIFY(!expected->isHidden());
        // The colours drawn on the buttons must match the state held by the pad, for free numbers
        // as well as for the two in the pool.
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(w->padButtons()->numberColor(n), w->pad().colourOf(w->pad().state(n)));
        QCOMPARE(w->pad().state(3), nsPool);
        QVERIFY(w->gboxProgress->isHidden());
    }

    // The probe operations have to be registered before linting, or their names would be reported
    // as well.
    void lint()
    {
        auto *w = openWithPage();
        const QStringList missing = w->lintPresets();
        QCOMPARE(missing, QStringList{"rbFalha: nao_existe"});
    }

    // The runner must not depend on one game: this member has 50 numbers, three boxes and one
    // builder, and its pool of 48 to 50 lies beyond the 25 numbers of the other tests.
    void madeUpMember()
    {
        using Q = Groups::CompositeBuilder::Question;
        Groups::CompositeConfig c{"TFTeste", "Teste composto", "Teste", GameCode::Quina, 50, 5, 10,
                                  {0x000000, 0x008000, 0x0000FF, 0x808080}, 10, 1, "fsb_teste", false, false, {}, 0,
                                  {}, nullptr, "VIDEOS_TESTE", 0};
        for (const char *b : {"Caixa1", "Caixa2", "Caixa3"})
            c.boxes.push_back({b, "lb", nullptr, nullptr, false, false, false, "envia", "Envia", nullptr, nullptr,
                               nullptr, nullptr, nullptr, false, nullptr, nullptr});
        // The loop gives all three boxes the same label and send names. Labels two and three get
        // names of their own, and the first two boxes lose their send button, which leaves it to
        // box 3.
        c.boxes[1].label = "lb2";
        c.boxes[2].label = "lb3";
        c.boxes[0].send = nullptr;
        c.boxes[1].send = nullptr;
        c.builders = {{"monta3", "Monta 3", 3, nullptr, Q::Ask, false, true}};
        // A local window made without open(), so it goes away at the end of this function.
        CompositeCombiner w(c, nullptr);
        w.show();
        GroupsFixture::settle();
        Groups::PresetPage p{"tabMeu", "rbBase", "Base", {4, 4}, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                             nullptr, {}};
        // The closing stages stand in the body, as the page has no repeat spin and the body runs
        // once. Three numbers in groups of one, two to a game, give three games.
        PresetRow r = row("rbTres", "spbTres",
                          {unattendedOn(), poolMode(), setSpins(0, 1, 3, 2), markPool({48, 49, 50}), draw(), build(3),
                           unattendedOff(), sendBox(3), resetTab(), endBusy()});
        r.radioAt = {4, 30};
        p.rows.push_back(r);
        w.addPresetPage(p);
        QVERIFY(w.lintPresets().isEmpty());
        w.names().press(QStringLiteral("rbTres"));
        w.names().press(QStringLiteral("spbTres"));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().text.trimmed().split('\n').size(), 3);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w.names().control<QAbstractButton>(QStringLiteral("rbBase"))->isChecked());
        QVERIFY(!w.PageControl1->isHidden());
        QVERIFY(!f->counts->RadioButton1->isChecked());
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(PresetRunnerTest)
#include "tst_preset_runner.moc"
