// The Mega-Sena step vocabulary on the one runner: one one-stage row per token, a failing
// stage, a refusal met twice in one run, and the count dialog after a prepare radio.
#include "MegaSenaPresetSupport.h"
#include "MegaSenaPresets.h"
#include "MegaSenaTokens.h"
#include "ToolWindows.h"

#include <QLabel>

using namespace CompositeSteps;
using namespace MegaSenaPresetSteps;
using namespace MegaSenaPresets::Tokens;

namespace {

// Rows live as long as the window's page does.
std::vector<std::unique_ptr<Groups::PresetPage>> &pages()
{
    // The vector owns the pages through unique_ptr, so a page keeps its address when the vector
    // grows. Nothing takes a page out again, so pages of windows closed between cases stay alive
    // until the program exits.
    static std::vector<std::unique_ptr<Groups::PresetPage>> p;
    return p;
}

// A page of one row whose radio is checked and whose body is `body`; returns its button.
QString addRow(TFTrevanorcomposto_msena *w, Stages body, Stages epilogue = {})
{
    // The counter gives each call its own control names: the first call makes "rbToken1" and
    // "spbToken1", the second "rbToken2" and "spbToken2". Two rows added in one process therefore
    // never share a name.
    static int serial = 0;
    ++serial;
    auto page = std::make_unique<Groups::PresetPage>();
    // The page and row hold bare char pointers, so their text has to outlive this call. When this
    // vector grows, the QByteArrays move but their heap buffers do not, and pointers handed out
    // earlier stay valid.
    static std::vector<QByteArray> names;
    auto name = [&](const char *prefix) {
        names.push_back(QByteArray(prefix) + QByteArray::number(serial));
        return names.back().constData();
    };
    *page = Groups::PresetPage{name("tabToken"), name("rbTokenAncora"), "Âncora", {0, 0}, nullptr, nullptr, 0,
                               nullptr, nullptr, nullptr, nullptr, {}};
    Groups::PresetRow row{name("rbToken"), "token", {0, 20}, {}, name("spbToken"), "token", ""};
    row.setUp.shape = Groups::PresetSetUp::Shape::Stages;
    row.body = std::move(body);
    row.epilogue = std::move(epilogue);
    // The row is copied into the page before the window sees it. The local copy shares the same
    // name pointers, so it can still be used below to bind and press the controls.
    page->rows.push_back(row);
    w->addPresetPage(*page);
    MegaSenaPresets::bindRunButton(w, row.button);
    // Pressing the radio here means a caller has only to press the returned button to start the
    // run.
    w->names().press(QLatin1String(row.radio));
    const QString button = QLatin1String(row.button);
    // Moving the unique_ptr hands over ownership without moving the page itself, so the reference
    // already given to the window stays good.
    pages().push_back(std::move(page));
    return button;
}

} // namespace

// Most tests here turn a short list of tokens into a one-row page with addRow, press its button
// and read the result off the window; the last one drives the window's own controls instead. They
// share one fixture, and cleanup runs after each test function, also after a failed one.
class MegaSenaPresetRunnerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    // One row per token: what the window shows after it.
    void tokens()
    {
        // "before" may be null and is then skipped; "check" is called without a test, so each case
        // must supply one.
        struct Case {
            const char *token;
            Stages stages;
            std::function<void(TFTrevanorcomposto_msena *)> before;
            std::function<bool(TFTrevanorcomposto_msena *)> check;
        };
        auto state = [](TFTrevanorcomposto_msena *w, int n) { return int(w->pad().state(n)); };
        const int pool = int(Groups::CombinerPad::Pool), freeState = int(Groups::CombinerPad::Free);
        // Some numbers to trace: "Montar 1" asks for 7 groups and expects 7 games in box 1. Matrix
        // lines count from 0, so matriz(1) on "01 02", "03 04" puts 3 in the pool and leaves 1
        // free. "GerarMatrizes" turns three lines of two numbers into three matrices, each giving
        // one game of 2, hence 3 games in box 2.
        const std::vector<Case> cases = {
            {"Sorteio", {sorteio()}, nullptr, [](auto *w) { return w->rdoSortearDezenas->isChecked(); }},
            {"+Fixas", {fixasShown()}, [](auto *w) { w->rdoEscolherFixas->hide(); },
             [](auto *w) { return !w->rdoEscolherFixas->isHidden(); }},
            {"F0 P10 G6 D40", {sorteio(), fpgd(0, 10, 6, 40)}, nullptr,
             [](auto *w) {
                 return w->spinFixas->value() == 0 && w->spinNrPedras->value() == 10 && w->spinNrGrupos->value() == 6
                     && w->spinDezenasPorJogo->value() == 40;
             }},
            {"D1 keeps the others", {sorteio(), fpgd(0, 4, 7, 12), d1()}, nullptr,
             [](auto *w) { return w->spinNrGrupos->value() == 7 && w->spinDezenasPorJogo->value() == 1; }},
            {"Todas", {sorteio(), todas()}, nullptr, [&](auto *w) { return state(w, 1) == pool && state(w, 60) == pool; }},
            {"Pares", {sorteio(), pares()}, nullptr, [&](auto *w) { return state(w, 2) == pool && state(w, 3) == freeState; }},
            {"Ímpares", {sorteio(), impares()}, nullptr, [&](auto *w) { return state(w, 3) == pool && state(w, 2) == freeState; }},
            {"Nenhuma", {sorteio(), todas(), nenhuma()}, nullptr, [&](auto *w) { return state(w, 30) == freeState; }},
            {"Montar 1", {Uon(), sorteio(), fpgd(0, 1, 7, 6), todas(), sortear(), montar(1)}, nullptr,
             [](auto *w) { return w->box(1).count() == 7; }},
            {"concatenar2+", {keepOn("concatenar2")}, nullptr,
             [](auto *w) { return w->keepBox(2)->isChecked(); }},
            {"CriarMais", {criarMais()}, [](auto *w) { w->PageControl1->setCurrentWidget(w->TabJogos); },
             [](auto *w) { return w->PageControl1->currentWidget() == w->TabConfigs; }},
            {"LimparTodos", {limparTodos()}, [](auto *w) { fill(w->box(5), {"01 02"}); },
             [](auto *w) { return w->box(5).isEmpty(); }},
            {"Limpar 3", {limpar(3)}, [](auto *w) { fill(w->box(3), {"01 02"}); },
             [](auto *w) { return w->box(3).isEmpty(); }},
            {"Matrizes 1 and Matriz 1", {matrizes(1), matriz(1)},
             [](auto *w) { fill(w->box(1), {"01 02", "03 04"}); },
             [&](auto *w) { return w->matrices().count() == 2 && state(w, 3) == pool && state(w, 1) == freeState; }},
            {"MatricesCleared", {matrizes(1), matricesCleared()}, [](auto *w) { fill(w->box(1), {"01 02"}); },
             [](auto *w) { return w->matrices().count() == 0; }},
            {"SelCleared", {selCleared()}, [](auto *w) { w->numeros->setText(QStringLiteral("x")); },
             [](auto *w) { return w->numeros->text().isEmpty(); }},
            {"15 Pedras page", {fifteenStonesPage()}, nullptr,
             [](auto *w) { return w->PageControl2->currentWidget() == w->TabSheet2; }},
            {"GerarMatrizes", {matrizes(1), sorteio(), fpgd(0, 1, 2, 2), gerarMatrizes()},
             [](auto *w) { fill(w->box(1), {"01 02", "03 04", "05 06"}); },
             [](auto *w) { return w->box(2).count() == 3 && w->keepBox(2)->isChecked(); }},
        };
        for (const Case &c : cases) {
            auto *w = openMegaSena();
            // The preparation comes before the row is added, so the stages meet a window that is
            // already in the state the case needs.
            if (c.before)
                c.before(w);
            const QString button = addRow(w, c.stages);
            w->names().press(button);
            GroupsFixture::settle();
            // A failed check returns from the whole function, so the later cases do not run; the
            // token in the message tells which one stopped it.
            QVERIFY2(c.check(w), c.token);
            QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(QString::fromUtf8(c.token) + QLatin1Char(':')
                                                               + f->dialogs->texts().join(QLatin1Char('|'))));
            // All cases run inside one test function, so cleanup cannot separate them. Closing the
            // windows here keeps boxes and pad states of one case out of the next.
            CloseAllToolWindows();
            GroupsFixture::settle();
        }
    }

    // The dialog's switch: U+ and u- inside the run, everything back afterwards.
    void unattendedTokens()
    {
        auto *w = openMegaSena();
        // Both flags start at the value that fails, so a probe that never ran cannot pass for a
        // good result.
        bool during = false, afterOff = true;
        // The probes are registered as operations, which lets them run as stages between the real
        // ones and read the dialog in the middle of the run.
        w->names().addOperation(QStringLiteral("probeOn"), [&] {
            during = FGerarNumJogos->RadioButton1->isChecked() && FGerarNumJogos->lbQteJogosAGerar->isHidden()
                  && !FGerarNumJogos->Label1->isHidden();
        });
        w->names().addOperation(QStringLiteral("probeOff"), [&] {
            afterOff = FGerarNumJogos->RadioButton1->isChecked();
        });
        const QString button = addRow(w, {Uon(), press("probeOn"), uOff(), press("probeOff")});
        w->names().press(button);
        QVERIFY(during);
        QVERIFY(!afterOff);
        checkAfterRun(w);
    }

    // Matriz 3 on a one-line list: the list's error once, the window restored, nothing after it.
    void failingStageEndsTheRun()
    {
        auto *w = openMegaSena();
        // One line makes one matrix, at index 0, so matriz(3) asks for an index that is not there.
        // The keepOn stage after it and the one in the epilogue are markers: both boxes must stay
        // unchecked.
        fill(w->box(1), {"01 02 03"});
        const QString button =
            addRow(w, {Uon(), matrizes(1), matriz(3), keepOn("concatenar2")}, {keepOn("concatenar1")});
        w->names().press(button);
        // The count is checked first because first() needs a list that is not empty.
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown().first().kind, Dialogs::Kind::Error);
        QVERIFY(f->dialogs->shown().first().text.contains(QStringLiteral("List index out of bounds (3)")));
        QVERIFY(!w->keepBox(2)->isChecked());
        QVERIFY(!w->keepBox(1)->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!FGerarNumJogos->Label1->isHidden());   // shown by U+, it stays
    }

    // A refusal met twice in one run is shown once; the next run shows it again.
    void refusalOncePerRun()
    {
        auto *w = openMegaSena();
        // Each stage stands twice, and nothing has filled a box, so four stages leave just two
        // dialogs.
        const QString button = addRow(w, {matrizes(1), matrizes(1), conf(2), conf(2)});
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(),
                 (QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"),
                              QStringLiteral("Carregue um arquivo para poder enviar")}));
        // The dialog list is not cleared between the runs, so two more texts make 4.
        w->names().press(button);
        QCOMPARE(f->dialogs->shown().size(), 4);
    }

    // After a prepare radio a build by hand asks; so does a build after a run.
    void manualBuildAsks()
    {
        auto *w = openMegaSena();
        w->names().press(QStringLiteral("rbt_7"));
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        bool asked = false;
        // The timer is set before the presses because the dialog holds up the press until it is
        // answered; the timer fires in the dialog's own event loop and clicks OK. Events must not
        // be processed between here and the build, or it would fire too early and leave "asked"
        // false.
        QTimer::singleShot(0, FGerarNumJogos, [&] {
            asked = FGerarNumJogos->isVisible();
            FGerarNumJogos->btnOK->Click();
        });
        w->names().press(QStringLiteral("btnSortearGrupos"));
        w->names().press(QStringLiteral("btnMontarJogos1"));
        GroupsFixture::settle();
        QVERIFY(asked);
        QCOMPARE(w->box(1).count(), 1);
    }
};

QTEST_MAIN(MegaSenaPresetRunnerTest)
#include "tst_megasena_preset_runner.moc"
