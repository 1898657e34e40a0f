// The generic window from a made-up configuration: another N, pad, box table, colours and
// policies, with no code of its own.
#include "CompositeBoxes.h"
#include "CompositeMatrices.h"
#include "RowPickDialog.h"
#include "CompositeTestSupport.h"
#include "FrameRoom.h"
#include "InfoWindows.h"
#include "ProgramFolder.h"
#include "Services.h"
#include "Tfrm_tutoriais.h"

#include <QPointer>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QGroupBox>
#include <QProgressBar>
#include <QTabBar>
#include <QTimer>
#include <QTest>

using namespace CompositeSteps;

namespace {

Groups::CompositeConfig madeUp()
{
    using Q = Groups::CompositeBuilder::Question;
    Groups::CompositeConfig c{
        "TFTeste", "Teste composto", "Teste", GameCode::Quina, 50, 5, 10, {0x000000, 0x008000, 0x0000FF, 0x808080},
        10, 1, "fsb_teste", false, false, {}, 11, {}, nullptr, "VIDEOS_TESTE", 0};
    static QList<QByteArray> names;
    for (int b = 1; b <= 11; ++b) {
        names << "Caixa" + QByteArray::number(b) << "lbCaixa" + QByteArray::number(b)
              << "envia" + QByteArray::number(b) << "Envia " + QByteArray::number(b);
        const qsizetype i = names.size() - 4;
        c.boxes.push_back({names[i].constData(), names[i + 1].constData(), nullptr, nullptr, b == 11, false, false,
                           names[i + 2].constData(), names[i + 3].constData(), nullptr, nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr});
    }
    c.builders = {{"monta3", "Monta 3", 3, nullptr, Q::Ask, false, true}};
    return c;
}

// Box 3 kept by "guarda3", built by "monta3", which asks unless skipped.
Groups::CompositeConfig matrixPassConfig()
{
    Groups::CompositeConfig config = madeUp();
    config.boxes[2].keep = "guarda3";
    config.boxes[2].keepCaption = "Guarda 3";
    config.builders = {{"monta3", "Monta 3", 3, "guarda3", Groups::CompositeBuilder::Question::AskUnlessSkipped,
                        false, true}};
    return config;
}

} // namespace

class CompositeConfigTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Shown with the matrix tools and the sizes a pass over short lines needs.
    void openForMatrixPass(CompositeCombiner &w)
    {
        w.addMatrixTools({});
        w.show();
        GroupsFixture::settle();
        f->dialogs->clear();
        w.rdoSortearDezenas->setChecked(true);
        sizes(&w, 0, 1, 2, 2);
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }

    // Every member with a dialog border: its client area as designed, fixed, no maximise
    // box; what does not fit scrolls in its one scroll box, never squeezed.
    void membersKeepTheirDialogBorder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("client");
        QTest::newRow("Lotofácil") << QStringLiteral("TFTrevanorcomposto") << QSize(1111, 574);
        QTest::newRow("Mega-Sena") << QStringLiteral("TFTrevanorcomposto_msena") << QSize(953, 578);
        QTest::newRow("Quina") << QStringLiteral("TFTrevanorcomposto_quina") << QSize(1012, 573);
        QTest::newRow("Dupla Sena") << QStringLiteral("TFTrevanorcomposto_dsena") << QSize(986, 573);
        QTest::newRow("Lotomania") << QStringLiteral("TFTrevanorcomposto_lotomania") << QSize(1120, 570);
    }
    void membersKeepTheirDialogBorder()
    {
        QFETCH(QString, name);
        QFETCH(QSize, client);
        QWidget *w = OpenToolWindow(name);
        QVERIFY2(w, qPrintable(name));
        GroupsFixture::settle();
        auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w));
        QVERIFY(frame);
        QCOMPARE(w->size(), client);
        QCOMPARE(w->minimumSize(), client);
        QCOMPARE(w->maximumSize(), client);
        QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QStringList faults = FrameRoom::scrollFaults(w);
        ReleaseOtherGameWindows({name});
        GroupsFixture::settle();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void madeUpMemberRuns()
    {
        const Groups::CompositeConfig config = madeUp();
        CompositeCombiner w(config, nullptr);
        w.show();
        GroupsFixture::settle();
        QCOMPARE(w.windowTitle(), QStringLiteral("Combina Grupos de Loterias - Teste"));
        QCOMPARE(w.boxCount(), 11);
        QVERIFY(w.padButtons()->button(50));
        QVERIFY(!w.padButtons()->button(51));
        QCOMPARE(w.box(11).selectionMode(), BetListModel::SelectionMode::Multi);

        // Pad clicks and a build into box 3, counted without " por jogo".
        sizes(&w, 1, 2, 3, 5);
        click(&w, {50, 11, 12, 21, 22, 31, 32});
        QCOMPARE(w.pad().grids().fixedCell(0), QStringLiteral("50"));
        f->answerCount();
        w.names().press(QStringLiteral("monta3"));
        QCOMPARE(lines(w.box(3)), (QStringList{"11 12 21 22 50", "11 12 31 32 50", "21 22 31 32 50"}));
        QCOMPARE(w.boxLabel(3)->text(), QString::fromUtf8("3 jogos com 5 números"));

        // The mode switch keeps the pad here; the pool is grey.
        w.rdoSortearDezenas->setChecked(true);
        QCOMPARE(w.pad().MarkedNumberCount(), 7);
        click(&w, {40});
        QCOMPARE(w.padButtons()->numberColor(40), Groups::CombinerPad::toQColor(0x808080));
        w.names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->shown().isEmpty());
        QCOMPARE(w.pad().MarkedNumberCount(), 7);

        // A send carries the member's game.
        w.names().press(QStringLiteral("envia3"));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(gameInfo(GameCode::Quina).codeValue()));

        // 30,045,015 lines pass the cap: refused with nothing changed.
        w.rdoMontagemManual->setChecked(true);
        w.btnLimparClick();
        sizes(&w, 0, 1, 30, 10);
        click(&w, range(1, 30));
        f->answerCount();
        w.names().press(QStringLiteral("monta3"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de jogos muito grande: 30.045.015. Escolha no máximo "
                                               "10.000.000 jogos.")});
        QCOMPARE(w.box(3).count(), 3);
        w.close();
    }

    // Per-radio filling modes, a count ending and a focus recount per box, a temporary
    // build that recounts another box.
    void madeUpHooks()
    {
        using Q = Groups::CompositeBuilder::Question;
        Groups::CompositeConfig config = madeUp();
        config.fillModes = {{true, false, false, "marcaManual"}, {false, true, true, nullptr},
                            {true, true, false, "monta3"}};
        config.boxes[1].countEnding = " números ";
        config.boxes[1].recountOnFocus = true;
        config.builders.push_back({"temporaria", "Temporaria", 0, nullptr, Q::Ask, false, false});
        config.builders.back().labelBox = 2;
        CompositeCombiner w(config, nullptr);
        auto *manualButton = new Controls::SpeedButton(QStringLiteral("M"), &w);
        manualButton->setObjectName(QStringLiteral("marcaManual"));
        w.show();
        GroupsFixture::settle();

        // Fixed draw resets pad and box 1 and shows its button only; pool keeps; manual resets.
        sizes(&w, 1, 0, 0, 1);
        click(&w, {7});
        w.box(1).add(QStringLiteral("01 02"));
        w.rdoSortearDezenas->setChecked(true);
        QCOMPARE(w.pad().MarkedNumberCount(), 1);
        QCOMPARE(w.box(1).count(), 1);
        QVERIFY(w.btnSortearGrupos->isEnabled());
        QVERIFY(w.pnlAuxSorteio->isVisible());
        QVERIFY(!manualButton->isVisible());
        w.rdoEscolherFixas->setChecked(true);
        QCOMPARE(w.pad().MarkedNumberCount(), 0);
        QVERIFY(w.box(1).isEmpty());
        QVERIFY(w.names().widget(QStringLiteral("monta3"))->isVisible());
        QVERIFY(!manualButton->isVisible());
        QVERIFY(w.btnSortearGrupos->isEnabled());
        QVERIFY(!w.pnlAuxSorteio->isVisible());
        w.rdoMontagemManual->setChecked(true);
        QVERIFY(manualButton->isVisible());
        QVERIFY(!w.names().widget(QStringLiteral("monta3"))->isVisible());
        QVERIFY(!w.btnSortearGrupos->isEnabled());

        // Box 2 ends its count with the member's text; refreshed when it gets the focus.
        fill(w.box(2), {"01 02 03", "04 05 06"});
        QVERIFY(w.boxLabel(2)->text().isEmpty());
        QCoreApplication::sendEvent(w.boxView(2), new QFocusEvent(QEvent::FocusIn));
        QCOMPARE(w.boxLabel(2)->text(), QString::fromUtf8("2 jogos com 3 números "));
        w.box(2).clear();
        w.box(2).add(QStringLiteral("01 02 03"));
        w.GameCountText(2);
        QCOMPARE(w.boxLabel(2)->text(), QString::fromUtf8("Um jogo com 3 números."));

        // The temporary build recounts box 2, not box 3.
        w.boxLabel(3)->setText(QStringLiteral("Jogos3"));
        w.boxLabel(2)->setText(QStringLiteral("Jogos2"));
        sizes(&w, 0, 1, 2, 1);
        click(&w, {3, 4});
        f->answerCount();
        BetListModel temporary;
        w.RunBuilder(w.config().builders.back(), &temporary);
        QCOMPARE(lines(temporary), (QStringList{"03", "04"}));
        QCOMPARE(w.boxLabel(2)->text(), QString::fromUtf8("Um jogo com 3 números."));
        QCOMPARE(w.boxLabel(3)->text(), QStringLiteral("Jogos3"));
        w.close();
    }

    // D's own maximum; "Sortear" as the simple combiners draw (leftover pool numbers stay
    // grey); the whole-pad mirror.
    void madeUpDrawAndLimits()
    {
        Groups::CompositeConfig config = madeUp();
        config.maxPerGame = 40;
        config.poolDraw = true;
        CompositeCombiner w(config, nullptr);
        w.show();
        GroupsFixture::settle();
        QCOMPARE(w.spinDezenasPorJogo->maxValue(), 40);
        QCOMPARE(w.spinFixas->maxValue(), 40);
        w.rdoSortearDezenas->setChecked(true);
        sizes(&w, 1, 1, 2, 3);
        click(&w, range(1, 6));
        f->dialogs->clear();
        w.names().press(QStringLiteral("btnSortearGrupos"));
        QVERIFY(f->dialogs->shown().isEmpty());
        int grey = 0;
        for (int n = 1; n <= 6; ++n)
            grey += w.padButtons()->numberColor(n) == Groups::CombinerPad::toQColor(0x808080);
        QCOMPARE(grey, 3);
        QCOMPARE(w.pad().MarkedNumberCount(), 6);

        w.MirrorWholePad();
        QCOMPARE(w.pad().MarkedNumberCount(), 45);   // 44 free numbers now green, the fixed one kept
        QCOMPARE(w.spinNrGrupos->value(), 0);
        QCOMPARE(w.spinDezenasPorJogo->value(), 1);
        QVERIFY(w.sttContaPedras->text().isEmpty());
        w.close();
    }

    // The contest picker's draws chosen by radios: none ticked reads nothing; a draw as
    // drawn stays unsorted.
    void madeUpContestDraws()
    {
        f->draw(GameCode::Quina, 7, {47, 5, 80, 12, 33});
        Groups::CompositeConfig config = madeUp();
        config.contestDraws = {{"rbSorteio", 1, false}};
        CompositeCombiner w(config, nullptr);
        w.edt_resultado = new QLineEdit(&w);
        auto *radio = new Controls::RadioButton(&w);
        radio->setObjectName(QStringLiteral("rbSorteio"));
        w.show();
        GroupsFixture::settle();
        w.edt_resultado->setText(QStringLiteral("10 "));
        click(&w, {20});
        w.ComboBox5Choose(QStringLiteral("7"));
        QCOMPARE(w.edt_resultado->text(), QStringLiteral("10 "));   // not read: the old text pooled
        QCOMPARE(w.pad().MarkedNumberCount(), 1);
        QCOMPARE(w.padButtons()->numberColor(10), Groups::CombinerPad::toQColor(0x808080));
        radio->setChecked(true);
        w.ComboBox5Choose(QStringLiteral("7"));
        QCOMPARE(w.edt_resultado->text(), QStringLiteral("47 05 80 12 33 "));
        QCOMPARE(w.pad().MarkedNumberCount(), 4);   // 80 is off this pad
        w.close();
    }

    void tutorialsOpenTheLotofacilMember()
    {
        Services::install(std::make_unique<Services::RecordingBrowser>());
        Tfrm_tutoriais *t = InfoWindows::openTutorials();
        t->Anlisecombinatriacompleta1Click();
        QPointer<TFTrevanorcomposto> w = ToolWindowReference<TFTrevanorcomposto>();
        QVERIFY(w);
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        // Owned by the tutorials window: it closes with it.
        t->close();
        GroupsFixture::settle();
        QVERIFY(w.isNull());
        Services::install(std::unique_ptr<Services::Browser>());
    }

    // The matrix tools' flag under another name, "Jogar para a caixa 1" from another box, the
    // boxes "Unir k" empties recounted, and the member's reset after a build from a matrix line.
    void madeUpMatrixHooks()
    {
        QCOMPARE(Groups::MatrixLineNumbers(QStringLiteral("00 05 ab 0"), 100), (std::vector<int>{100, 5, 100}));
        QCOMPARE(Groups::MatrixLineNumbers(QStringLiteral("00 05"), 50), std::vector<int>{5});
        for (bool member : {false, true}) {
            Groups::CompositeConfig config = madeUp();
            if (member) {
                config.matrixFlagName = "bandeira";
                config.matrixJoinTotalBox = 11;
                config.joinRelabelsEmptied = true;
            }
            CompositeCombiner w(config, nullptr);
            w.addMatrixTools({});
            w.show();
            GroupsFixture::settle();
            f->dialogs->clear();
            QCOMPARE(w.names().has(QStringLiteral("bandeira")), member);
            QCOMPARE(w.names().has(QStringLiteral("CheckBox2")), !member);

            fill(w.box(1), {"a", "b"});
            fill(w.box(2), {"x"});
            w.boxLabel(2)->setText(QStringLiteral("stale"));
            w.names().setChecked(QStringLiteral("rb2"), true);
            w.UnirArquivos1Click();
            QCOMPARE(lines(w.box(1)), (QStringList{"a x", "b x"}));
            QCOMPARE(w.boxLabel(2)->text(), member ? QStringLiteral("Nenhum jogo") : QStringLiteral("stale"));

            fill(w.box(9), {"nine"});
            fill(w.box(11), {"eleven"});
            w.names().setChecked(QStringLiteral("rb6"), true);
            w.UnirArquivos1Click();
            QVERIFY(!lines(w.box(1)).isEmpty());
            QCOMPARE(lines(w.box(1)).first(), member ? QStringLiteral("eleven") : QStringLiteral("nine"));

            int resets = 0;
            w.onBuildCompleted = [&resets] { ++resets; };
            sizes(&w, 0, 1, 2, 2);
            click(&w, {1, 2});
            QVERIFY(w.BuildGamesFromMatrix());
            QCOMPARE(lines(w.box(2)), QStringList{"01 02"});
            QCOMPARE(resets, 1);
            w.close();
        }
    }

    // The pass over the matrix list and the quadra picks, on a made-up member.
    void madeUpMatrixPassAndQuadras()
    {
        const Groups::CompositeConfig config = matrixPassConfig();   // the window keeps a reference
        CompositeCombiner w(config, nullptr);
        openForMatrixPass(w);
        for (const char *line : {"01 02", "07", "03 04"})
            w.matrices().add(QString::fromLatin1(line));
        fill(w.box(3), {"old"});
        w.RunMatrixPass(QStringLiteral("guarda3"), QStringLiteral("monta3"));
        QVERIFY(w.keepBox(3)->isChecked());
        // The short line's refusals, no count question, the other lines after the box's own.
        QVERIFY(!f->dialogs->texts().isEmpty());
        QStringList built = lines(w.box(3));
        for (QString &l : built) {   // "Sortear" deals the line in a random order
            QStringList numbers = l.split(u' ');
            numbers.sort();
            l = numbers.join(u' ');
        }
        QCOMPARE(built, (QStringList{"old", "01 02", "03 04"}));
        QVERIFY(!w.SkipCountQuestion);

        Tfrm_pedra_linha_quina dialog;
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.rowBox(2)->setChecked(true);
            dialog.rowSpin(1)->setValue(2);
            dialog.equal->Click();
        });
        w.PickQuadras(&dialog, false, {{1, 2, 3}, {11, 12, 13, 14}});
        QVERIFY(!dialog.perRow->isVisibleTo(&dialog) && !dialog.rowSpin(2)->isVisibleTo(&dialog));
        int pooled = 0;
        for (int n = 1; n <= 50; ++n)
            if (w.pad().state(n) == int(Groups::CombinerPad::Pool)) {
                QVERIFY(n >= 11 && n <= 14);
                ++pooled;
            }
        QCOMPARE(pooled, 2);
        w.close();
    }

    // However a pass over the matrix list ends, the window then shows what the pass left:
    // the pad's colours, the Jogos page, the built box's list, no progress box.
    void matrixPassWindowAtTheEnd_data()
    {
        QTest::addColumn<QStringList>("matrixLines");
        QTest::addColumn<int>("stopAtLine");   // -1: not stopped
        QTest::addColumn<int>("games");
        QTest::newRow("finished") << QStringList{"01 02", "03 04", "05 06"} << -1 << 3;
        QTest::newRow("stopped") << QStringList{"01 02", "03 04", "05 06"} << 1 << 1;
        QTest::newRow("last line refused") << QStringList{"01 02", "07"} << -1 << 1;
    }
    void matrixPassWindowAtTheEnd()
    {
        QFETCH(QStringList, matrixLines);
        QFETCH(int, stopAtLine);
        QFETCH(int, games);
        const Groups::CompositeConfig config = matrixPassConfig();   // the window keeps a reference
        CompositeCombiner w(config, nullptr);
        openForMatrixPass(w);
        for (const QString &l : matrixLines)
            w.matrices().add(l);
        w.PageControl1->setCurrentWidget(w.TabConfigs);
        connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&w, stopAtLine](int v) {
            if (v > 0 && w.matrices().itemIndex() == stopAtLine)
                w.btnCancelarMontagemClick();
        });
        w.RunMatrixPass(QStringLiteral("guarda3"), QStringLiteral("monta3"));
        QCOMPARE(w.box(3).count(), games);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(w.padButtons()->numberColor(n), w.pad().colourOf(w.pad().state(n)));
        QVERIFY(w.pad().MarkedNumberCount() > 0);
        QCOMPARE(w.PageControl1->currentWidget(), w.TabJogos);
        QCOMPARE(w.PageControl1->tabBar()->currentIndex(), w.PageControl1->indexOf(w.TabJogos));
        QVERIFY(!w.boxView(3)->isHidden());
        QVERIFY(w.gboxProgress->isHidden());
        w.close();
    }

    // Boxes without widgets, clear-all labels, group checks with fixed numbers, the matrix
    // copy buttons and the pad clear policies, switched on in a made-up configuration.
    void madeUpLotomaniaHooks()
    {
        Groups::CompositeConfig config = madeUp();
        config.boxes[1].modelOnly = true;
        config.builders.push_back({"monta2", "Monta 2", 2, nullptr, Groups::CompositeBuilder::Question::Ask, false, true});
        config.clearAllButton = "limpaTudo";
        config.clearAllCaption = "Limpa Tudo";
        config.clearAllLabels = {"sttContaPedras"};
        config.helpRows = {{"btnLimpar", "btnEstatistica", "Texto de ajuda"}};
        config.groupsCheckedWithFixed = true;
        config.clearPadEmptiesBox1 = true;
        config.clearButtonEmptiesMatrices = true;
        config.leavingConfigsClearsMatrixLabels = true;
        config.matrixSends = {{"copia3", "Copia 3", 3, "corre", 40, 50, 90, 20}};
        config.matrixRunButtons = {"corre", "btnSortearGrupos"};
        config.unmarkAllSweepsCheckBoxes = true;
        config.parityMirrorRecounts = false;
        config.formGamesButton = "forma";
        config.formCopiesWhenNone = 3;
        CompositeCombiner w(config, nullptr);
        auto *list = new BetListView(w.TabConfigs);
        list->setObjectName(QStringLiteral("Listbox_matrizes"));
        list->hide();
        auto *run = new Controls::SpeedButton(QStringLiteral("Corre"), w.TabConfigs);
        run->setObjectName(QStringLiteral("corre"));
        run->hide();
        auto *label = new QLabel(QStringLiteral("x"), w.TabConfigs);
        label->setObjectName(QStringLiteral("itemselecionado2"));
        w.show();
        GroupsFixture::settle();
        f->dialogs->clear();

        // A box without widgets is built into and counted off the window.
        QVERIFY(!w.boxView(2));
        QVERIFY(!w.names().has(QStringLiteral("Caixa2")));
        sizes(&w, 1, 1, 2, 2);
        click(&w, {50, 11});
        f->answerCount();
        w.names().press(QStringLiteral("monta2"));
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.")});
        click(&w, {12});
        f->answerCount();
        w.names().press(QStringLiteral("monta2"));
        QCOMPARE(lines(w.box(2)), (QStringList{"11 50", "12 50"}));
        QCOMPARE(w.boxLabel(2)->text(), QString::fromUtf8("2 jogos com 2 números"));

        // Help rows of the member: the tip lands on the row's target.
        w.ajuda->setChecked(true);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w.btnLimpar, &enter);
        QCOMPARE(w.btnEstatistica->toolTip(), QStringLiteral("Texto de ajuda"));
        QCOMPARE(w.cursor().shape(), Qt::WhatsThisCursor);
        w.ajuda->setChecked(false);

        // The copy to the matrix list: one run button shown at its place.
        w.names().press(QStringLiteral("copia3"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(),
                 QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        QVERIFY(w.btnSortearGrupos->isHidden());
        QCOMPARE(run->geometry(), QRect(40, 50, 90, 20));
        QVERIFY(!run->isHidden());
        fill(w.box(3), {"01 02"});
        w.names().press(QStringLiteral("copia3"));
        QCOMPARE(lines(*list->betList()), QStringList{"01 02"});
        QCOMPARE(w.pad().MarkedNumberCount(), 0);
        QVERIFY(!list->isHidden());
        w.PageControl1->setCurrentWidget(w.TabJogos);
        QCOMPARE(label->text(), QString());

        // "Limpar": box 1 and the matrix list too; "Limpar todos" under its own name.
        fill(w.box(1), {"01"});
        w.names().press(QStringLiteral("btnLimpar"));
        QCOMPARE(w.box(1).count(), 0);
        QCOMPARE(list->betList()->count(), 0);
        w.sttContaPedras->setText(QStringLiteral("x"));
        QCOMPARE(w.names().control<Controls::SpeedButton>(QStringLiteral("limpaTudo"))->text(), QStringLiteral("Limpa Tudo"));
        w.names().press(QStringLiteral("limpaTudo"));
        QCOMPARE(w.box(2).count(), 0);
        QCOMPARE(w.sttContaPedras->text(), QString());

        // "Desmarcar Todas" unticks the window's boxes; the parity mirror leaves the count text
        // empty; "Formar Jogos" with box 1 empty copies box 3.
        w.autorelevo->setChecked(true);
        w.names().press(QStringLiteral("btnDesmarcarTodas"));
        QVERIFY(!w.autorelevo->isChecked());
        w.MirrorParity(Groups::Parity::Even);
        QCOMPARE(w.pad().state(2), nsInGroup);
        QCOMPARE(w.sttContaPedras->text(), QString());
        fill(w.box(3), {"03"});
        w.names().press(QStringLiteral("forma"));
        QCOMPARE(lines(w.box(11)), QStringList{"03"});
        w.close();
    }

    // The box tools' texts and flags: the pool button's caption, the pool title, the pool
    // saved with its line end, and a mirror within its own box's numbers.
    void madeUpBoxToolTexts()
    {
        Groups::CompositeConfig config = madeUp();
        config.boxTools = {{1, "espelha1", 1, "ver1", "titulo1", "Titulo", "texto1", "Quantas Dezenas"},
                           {2, "espelha2", 2, "ver2", "titulo2", "Titulo", "texto2"}};
        config.poolTitleText = "Todas as Pedras Utilizadas na Matriz Abaixo (";
        config.savePoolButton = "salvaPool";
        config.savePoolEndsLine = true;
        CompositeCombiner w(config, nullptr);
        w.show();
        GroupsFixture::settle();
        f->dialogs->clear();
        QCOMPARE(w.names().control<Controls::SpeedButton>(QStringLiteral("ver1"))->text(), QStringLiteral("Quantas Dezenas"));
        QCOMPARE(w.names().control<Controls::SpeedButton>(QStringLiteral("ver2"))->text(), QStringLiteral("Ver Matriz"));
        fill(w.box(1), {"03 01", "01"});
        w.names().press(QStringLiteral("ver1"));
        QCOMPARE(w.poolTitleLabel(1)->text(), QStringLiteral("Todas as Pedras Utilizadas na Matriz Abaixo (2)"));
        w.names().press(QStringLiteral("salvaPool"));
        QFile saved(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("01 03\r\n"));
        saved.close();
        saved.remove();
        fill(w.box(2), {"05 06", "06"});
        w.names().press(QStringLiteral("espelha2"));
        QCOMPARE(lines(w.box(2)), (QStringList{"", "05"}));
        QCOMPARE(w.poolTextLabel(2)->text(), QStringLiteral("05 06"));
        QCOMPARE(w.poolTextLabel(1)->text(), QStringLiteral("01 03"));
        w.close();
    }
};

QTEST_MAIN(CompositeConfigTest)
#include "tst_composite_config.moc"
