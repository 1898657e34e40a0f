// "Palvex das Combinações" of the Lotofácil composite combiner: the size radios' set-up, what
// the runs send for R matrices and K games, the list limit, the anchor, and the line tools
// the runs use ("Marcar linhas" then "Excluir n/m") with "copiar".
#include "LotofacilPresetSupport.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "CompactLines.h"
#include "CompositeBoxes.h"
#include "LotofacilPresetRows.h"
#include "ProgramFolder.h"
#include "LotofacilReadyPages.h"
#include "Random.h"
#include "TFGerarNumJogos.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using LotofacilPresetSteps::spin;

namespace {
using Game = QSet<int>;

Game numbersOf(const QString &line)
{
    Game out;
    for (const QString &p : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.insert(p.toInt());
    return out;
}

QStringList sentLines(const Handoff::RecordingSender &sender)
{
    QStringList out;
    for (const auto &s : sender.sent)
        out << QString::fromLatin1(s.text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    return out;
}


bool shown(CompositeCombiner *w, const char *name)
{
    return !w->names().widget(QLatin1String(name))->isHidden();
}

QString caption(CompositeCombiner *w, const char *name)
{
    return w->names().control<QLabel>(QLatin1String(name))->text();
}

QStringList linesEnding99(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("%1 99").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}
} // namespace

class MatrixPresetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Back to the starting look; a "Montar Jogos" by hand asks for the count again.
    void checkRestored(CompositeCombiner *w)
    {
        QVERIFY(!w->isRunningPreset());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        for (int b = 1; b <= w->boxCount(); ++b)
            QVERIFY2(w->box(b).isEmpty(), qPrintable(QString::number(b)));
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton14"))->isChecked());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->spinFixas->isHidden() && !w->spinDezenasPorJogo->isHidden());
        QVERIFY(w->matrices().isEmpty());
        QVERIFY(caption(w, "numeros").isEmpty() && caption(w, "itemselecionado2").isEmpty());
        QVERIFY(!w->keepBox(1)->isChecked() && !w->keepBox(2)->isChecked() && !w->keepBox(4)->isChecked());
        QVERIFY(!f->counts->RadioButton1->isChecked());
        QVERIFY(!f->counts->lbQteJogosAGerar->isHidden() && !f->counts->spinGerarQteJogos->isHidden());
        QVERIFY(f->counts->Label1->isHidden());
        f->dialogs->clear();
        sizes(w, 0, 1, 3, 2);
        click(w, {1, 2, 3});
        w->btnSortearGruposClick();
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(w->box(2).count(), 1);
        w->names().press(QStringLiteral("RadioButton14"));
    }

    void run(CompositeCombiner *w, const QString &radio, int matrices, int kept)
    {
        w->names().press(radio);
        spin(w, "SpinEdit11")->setValue(matrices);
        spin(w, "SpinEdit41")->setValue(kept);
        const auto &sizes = Groups::LotofacilReadyPages::matrixSizes();
        for (const auto &s : sizes)
            if (radio == QLatin1String(s.radio))
                w->names().press(QLatin1String(s.button));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void init() { Random::setSeed(110); }
    void cleanup() { f->closeAllAndSends(); }

    // The size radios: pad, spins and counts as the row says; the count dialog's switch is
    // only recorded, so a build by hand in between still asks.
    void setUp_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("asksMatrices");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("listed");
        const struct {
            int y, kept, listed;
        } rows[] = {{16, 1, 16},      {17, 1, 136},      {18, 1, 816},      {19, 1, 3876},
                    {20, 3, 15504},   {21, 6, 54264},    {22, 15, 74613},   {23, 35, 490314}};
        int i = 0;
        for (const auto &r : rows) {
            QTest::addRow("%d pedras", r.y) << i << r.y << (r.y < 22) << r.kept << r.listed;
            ++i;
        }
    }
    void setUp()
    {
        QFETCH(int, index);
        QFETCH(int, y);
        QFETCH(bool, asksMatrices);
        QFETCH(int, kept);
        QFETCH(int, listed);
        auto *w = open();
        const auto &s = Groups::LotofacilReadyPages::matrixSizes()[size_t(index)];
        QCOMPARE(s.listed, int(Groups::presetBinomial(y, s.perGame)));
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("RadioButton14"))->isChecked());
        QVERIFY(shown(w, s.button));   // the run buttons are always there
        spin(w, "SpinEdit11")->setValue(7);
        w->names().press(QLatin1String(s.radio));
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), y);
        QCOMPARE(w->spinDezenasPorJogo->value(), y);
        QVERIFY(w->rdoSortearDezenas->isChecked());
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(int(w->pad().state(n)), int(Groups::CombinerPad::Pool));
        QVERIFY(w->spinFixas->isHidden() && w->gridGrupos->isHidden());
        QVERIFY(shown(w, "Label59"));
        QVERIFY(caption(w, "Label59").startsWith(QStringLiteral("Coloque do lado  quantas jogos quer\r\n")));
        QCOMPARE(spin(w, "SpinEdit11")->value(), 1);
        QCOMPARE(shown(w, "SpinEdit11"), asksMatrices);
        QCOMPARE(spin(w, "SpinEdit41")->value(), kept);
        QCOMPARE(spin(w, "SpinEdit41")->maxValue(), listed);
        QVERIFY(shown(w, "SpinEdit41"));
        QVERIFY(!f->counts->RadioButton1->isChecked());
        // A build by hand now asks as usual.
        sizes(w, 0, 1, 4, 2);
        w->btnSortearGruposClick();
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(w->box(2).count(), 2);
        // The anchor: configuration shown, pad and boxes emptied.
        w->names().press(QStringLiteral("RadioButton14"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->spinFixas->isHidden() && !w->gridGrupos->isHidden());
        QVERIFY(w->box(2).isEmpty());
    }

    void hints()
    {
        auto *w = open();
        const QString slow = QString::fromUtf8("Ao utilizar esta função, tenha em mente que a mesma irá demorar para  trazer o resultado");
        QCOMPARE(w->names().widget(QStringLiteral("rbt_22"))->toolTip(), slow);
        QCOMPARE(w->names().widget(QStringLiteral("rbt_23"))->toolTip(),
                 slow + QStringLiteral("\r\n") + QString::fromUtf8("esta será de 20 a 40 minutos."));
        const QString minimum = QString::fromUtf8("Na caixa ao lado está o mínimo  para obter pontuações, se quer \r\n"
                                                  "criar mais jogos do que esta estipulado, é so acrescentar o que\r\n"
                                                  "quer a mais. ex. está 1 você pode colocar 2-10 etc");
        for (const char *b : {"SpeedButton158", "SpeedButton160", "SpeedButton161", "SpeedButton162", "SpeedButton163",
                              "SpeedButton164"})
            QCOMPARE(w->names().widget(QLatin1String(b))->toolTip(), minimum);
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton166"))->toolTip().endsWith(
            QString::fromUtf8("esta será de 3 a 8 minutos.")));
        QVERIFY(!w->names().widget(QStringLiteral("SpeedButton165"))->toolTip().isEmpty());
    }

    // What a run sends for R matrices and K games each.
    void sends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("matrices");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("perMatrix");   // games that share one matrix, in order
        QTest::addColumn<int>("matrixSize");
        QTest::newRow("16 pedras, R 1, K 1") << "rbt_16" << 1 << 1 << 1 << 1 << 16;
        QTest::newRow("16 pedras, R 3, K 2") << "rbt_16" << 3 << 2 << 6 << 2 << 16;
        QTest::newRow("16 pedras, K above the 16 listed") << "rbt_16" << 1 << 20 << 16 << 16 << 16;
        QTest::newRow("18 pedras, R 2, K 5") << "rbt_18" << 2 << 5 << 10 << 5 << 18;
        QTest::newRow("20 pedras, R 2, K 3") << "rbt_20" << 2 << 3 << 6 << 3 << 20;
        QTest::newRow("16 pedras, K 0") << "rbt_16" << 2 << 0 << 0 << 1 << 16;
        // One matrix listed again every pass; the games of the last pass only.
        QTest::newRow("21 pedras, R 3") << "rbt_21" << 3 << 6 << 6 << 6 << 21;
        // Games of 16 listed, each cut to 15 by the matrix pass.
        QTest::newRow("22 pedras") << "rbt_22" << 1 << 15 << 15 << 15 << 22;
    }
    void sends()
    {
        QFETCH(QString, radio);
        QFETCH(int, matrices);
        QFETCH(int, kept);
        QFETCH(int, games);
        QFETCH(int, perMatrix);
        QFETCH(int, matrixSize);
        auto *w = open();
        run(w, radio, matrices, kept);
        const QStringList sent = sentLines(*f->sender);
        QCOMPARE(sent.size(), games);
        QCOMPARE(QSet<QString>(sent.begin(), sent.end()).size(), games);   // no game twice
        for (int i = 0; i < sent.size(); i += perMatrix) {
            Game matrix;
            for (int j = i; j < i + perMatrix; ++j) {
                QCOMPARE(numbersOf(sent[j]).size(), 15);
                matrix.unite(numbersOf(sent[j]));
            }
            QVERIFY(matrix.size() <= matrixSize);
        }
        if (games > 0)
            QVERIFY(f->dialogs->shown().isEmpty());
        checkRestored(w);
    }

    // "21 pedras" and "22 pedras" write their matrix to mespelho.txt as one line.
    void matrixToMirrorFile()
    {
        auto *w = open();
        run(w, QStringLiteral("rbt_21"), 1, 2);
        CompactLines file;
        file.loadFile(ProgramFolder::file(QStringLiteral("mespelho.txt")));
        QCOMPARE(file.count(), 1);
        const Game matrix = numbersOf(QString::fromLatin1(file.line(0)));
        QCOMPARE(matrix.size(), 21);
        for (const QString &l : sentLines(*f->sender))
            QVERIFY(matrix.contains(numbersOf(l)));
    }

    // R 0 (or less): no pass; the send finds box 2 empty, and the window is reset.
    void noMatrices_data()
    {
        QTest::addColumn<int>("matrices");
        QTest::newRow("0") << 0;
        QTest::newRow("-4") << -4;
    }
    void noMatrices()
    {
        QFETCH(int, matrices);
        auto *w = open();
        run(w, QStringLiteral("rbt_17"), matrices, 1);
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        checkRestored(w);
    }

    // Lines box 2 held before the run leave with the new games, first.
    void earlierLinesSentToo_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("kept");
        QTest::newRow("16 pedras") << "rbt_16" << 2;
        QTest::newRow("22 pedras") << "rbt_22" << 3;
    }
    void earlierLinesSentToo()
    {
        QFETCH(QString, radio);
        QFETCH(int, kept);
        auto *w = open();
        fill(w->box(2), {"01 02 03", "04 05 06"});
        run(w, radio, 1, kept);
        const QStringList sent = sentLines(*f->sender);
        QCOMPARE(sent.size(), 2 + kept);
        QCOMPARE(sent.mid(0, 2), (QStringList{"01 02 03", "04 05 06"}));
        QVERIFY(w->box(2).isEmpty());
    }

    // With box 4's keep box ticked the new matrices pile up under the first, which every
    // pass picks again.
    void keptBoxFourReusesFirstMatrix()
    {
        auto *w = open();
        w->keepBox(4)->setChecked(true);
        run(w, QStringLiteral("rbt_16"), 3, 16);
        const QStringList sent = sentLines(*f->sender);
        QCOMPARE(sent.size(), 48);
        Game all;
        for (const QString &l : sent)
            all.unite(numbersOf(l));
        QCOMPARE(all.size(), 16);
        checkRestored(w);
    }

    // A run that would pass the list limit in box 2 is refused after its guard, before
    // anything changes; the same figures below the limit would run.
    void listLimit()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_20"));
        spin(w, "SpinEdit11")->setValue(1000);
        spin(w, "SpinEdit41")->setValue(15504);
        w->names().press(QStringLiteral("SpeedButton163"));
        QCOMPARE(f->dialogs->texts(), QStringList{Groups::ListLimit::tooManyText(15504000, 10000000)});
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().startsWith(QStringLiteral("Quantidade de jogos muito grande: ")));
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(w->box(4).isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 25);   // the set-up's pool, untouched
        QVERIFY(w->names().control<QAbstractButton>(QStringLiteral("rbt_20"))->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        // K above the listed games counts as the listed games: 1000 x 15,504 all the same.
        spin(w, "SpinEdit41")->setValue(90000);
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton163"));
        QCOMPARE(f->dialogs->texts(), QStringList{Groups::ListLimit::tooManyText(15504000, 10000000)});
        // Box 2's lines count too.
        spin(w, "SpinEdit11")->setValue(644);   // 644 x 15,504 = 9,984,576
        f->dialogs->clear();
        CompactLines held;
        for (int i = 0; i < 15425; ++i)
            held.append(QByteArrayView("01 02 03"));
        w->box(2).setLines(held);
        w->names().press(QStringLiteral("SpeedButton163"));
        QCOMPARE(f->dialogs->texts(), QStringList{Groups::ListLimit::tooManyText(9984576, 9984575)});
        QCOMPARE(w->box(2).count(), 15425);
        // Another row's button with its radio unselected: nothing at all.
        f->dialogs->clear();
        w->names().press(QStringLiteral("SpeedButton158"));
        QVERIFY(f->dialogs->shown().isEmpty() && f->sender->sent.isEmpty());
    }

    // The player emptied the pool after the set-up: the first draw refuses once, the run
    // goes on and the passes after it work.
    void poolChangedBeforeRun()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_16"));
        w->btnDesmarcarTodasClick();
        spin(w, "SpinEdit11")->setValue(3);
        spin(w, "SpinEdit41")->setValue(1);
        w->names().press(QStringLiteral("SpeedButton158"));
        QVERIFY(f->dialogs->texts().contains(QStringLiteral("Nr de pedras insuficientes.")));
        QCOMPARE(f->dialogs->texts().count(QStringLiteral("Nr de pedras insuficientes.")), 1);
        QCOMPARE(sentLines(*f->sender).size(), 2);
        checkRestored(w);
    }

    // "Marcar linhas" then "Excluir n/m" on box 1: n unmarked lines kept, lines marked
    // before stay and do not count, the order is kept, the first line becomes current.
    void keepRandomLines_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("left");
        QTest::newRow("3 of 10") << 10 << QList<int>{} << 3 << 3;
        QTest::newRow("2 marked before, 3 more") << 10 << QList<int>{0, 9} << 3 << 5;
        QTest::newRow("more than the lines") << 4 << QList<int>{1} << 9 << 4;
        QTest::newRow("none") << 6 << QList<int>{} << 0 << 0;
        QTest::newRow("negative, marked stay") << 6 << QList<int>{2} << -2 << 1;
        QTest::newRow("empty box") << 0 << QList<int>{} << 5 << 0;
    }
    void keepRandomLines()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, marked);
        QFETCH(int, n);
        QFETCH(int, left);
        auto *w = open();
        const QStringList all = linesEnding99(count);
        fill(w->box(1), all);
        for (int r : marked)
            w->box(1).setSelected(r, true);
        w->KeepRandomLines(1, n);
        QCOMPARE(spin(w, "SpinEdit16")->value(), n);
        QCOMPARE(caption(w, "numeros"), QStringLiteral("%1 linha(s) selecionada(s)").arg(left));
        const QStringList kept = lines(w->box(1));
        QCOMPARE(kept.size(), left);
        for (int r : marked)
            QVERIFY(kept.contains(all[r]));
        int previous = -1;
        for (const QString &l : kept) {
            QVERIFY(all.indexOf(l) > previous);
            previous = int(all.indexOf(l));
        }
        QCOMPARE(w->box(1).selectedCount(), 0);
        QCOMPARE(w->box(1).itemIndex(), left > 0 ? 0 : -1);
        QCOMPARE(caption(w, "lbNumJogos"), left == 0 ? QStringLiteral("Nenhum jogo") : Groups::CompositeCountText(w->box(1)));
    }

    // "Excluir n/m" of boxes 1 and 2, no question: marked lines stay unmarked, the rest go.
    void deleteUnmarked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("label");
        QTest::newRow("box 1") << "SpeedButton159" << 1 << "lbNumJogos";
        QTest::newRow("box 2") << "SpeedButton178" << 2 << "lbNumJogos2";
    }
    void deleteUnmarked()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(QString, label);
        auto *w = open();
        BetListModel &b = w->box(box);
        auto *count = w->names().control<QLabel>(label);
        QCOMPARE(w->names().control<QAbstractButton>(button)->text(), QStringLiteral("Excluir n/m"));
        // An empty box: only the label.
        count->setText(QStringLiteral("x"));
        w->names().press(button);
        QCOMPARE(count->text(), QStringLiteral("Nenhum jogo"));
        fill(b, {"01 02", "03 04", "05 06", "07 08"});
        b.setSelected(1, true);
        b.setSelected(3, true);
        b.setItemIndex(2);
        w->names().press(button);
        QCOMPARE(lines(b), (QStringList{"03 04", "07 08"}));
        QCOMPARE(b.selectedCount(), 0);
        QCOMPARE(b.itemIndex(), 0);
        QVERIFY(f->dialogs->shown().isEmpty());
        // Nothing marked: the box is emptied.
        w->names().press(button);
        QVERIFY(b.isEmpty());
        QCOMPARE(count->text(), QStringLiteral("Nenhum jogo"));
    }

    // "copiar": the current line to the clipboard; with no current line nothing changes.
    void copyLine_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("box");
        QTest::newRow("copiar2, box 1") << "copiar2" << 1;
        QTest::newRow("copiar1, box 2") << "copiar1" << 2;
    }
    void copyLine()
    {
        QFETCH(QString, item);
        QFETCH(int, box);
        auto *w = open();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("antes"));
        auto *action = w->findChild<QAction *>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("copiar"));
        action->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("antes"));
        fill(w->box(box), {"01 02 03", "04 05 06"});
        action->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("antes"));   // lines, none current
        w->box(box).setItemIndex(1);
        action->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("04 05 06"));
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    // Entering box 1 refreshes its count label.
    void boxOneEnter()
    {
        auto *w = open();
        fill(w->box(1), {"01 02 03", "04 05 06"});
        w->boxLabel(1)->clear();
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(w->boxView(1), &in);
        QCOMPARE(w->boxLabel(1)->text(), Groups::CompositeCountText(w->box(1)));
    }
};

QTEST_MAIN(MatrixPresetsTest)
#include "tst_matrix_presets.moc"
