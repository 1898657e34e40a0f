// The Dupla Sena combiner's tools: the contest picker, the matrices and their generate runs,
// the quadra pickers, the hand-offs, "Unir Jogos", "Formar Jogos" and the Jogos page buttons.
#include "CompositeTestSupport.h"
#include "CompleterWindow.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "TFTrevanorcomposto_dsena.h"
#include "Tfrm_espelho_lotomania.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QTest>

using namespace CompositeSteps;

namespace {
using Counts = QMap<int, int>;
// Pressing a matrix loader, "Completar Jogos" or the mirror button on an empty box must give
// exactly this text, so the tests compare the whole dialog list with it.
const QString EmptyBox = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");

// Results come back in ascending order whatever order the numbers were marked in, so expected
// lists are written sorted.
QList<int> greyNumbers(CompositeCombiner *w)
{
    return numbersWithColour(w, Grey, 50);
}
} // namespace

// All tests share one fixture and one quadra dialog, but each opens its own combiner window
// through open(), and cleanup() closes it again. A test can therefore count on empty boxes at its
// start.
class DuplaSenaToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    // Owned here; the global frm_pedra_linha_duplasena only borrows the pointer between
    // initTestCase and cleanupTestCase.
    std::unique_ptr<Tfrm_pedra_linha_duplasena> quadras;

    TFTrevanorcomposto_dsena *open() { return f->openFresh<TFTrevanorcomposto_dsena>(); }
    // Call this before pressing a quadra button. The zero timer only queues the answer, which runs
    // once the press lets events through with the dialog up. The lambda copies its arguments
    // because it runs after this method has returned.
    void answerQuadras(const QMap<int, int> &rows, bool perRow, int common = 0)
    {
        RowPickDialog *d = quadras.get();
        QTimer::singleShot(0, d, [d, rows, perRow, common] {
            // Every row is written, not just the wanted ones, because the dialog is reused and
            // would otherwise keep the ticks of the previous case. A quadra missing from the map
            // gets value 0: with {13: 3}, row 13 is ticked at 3 and the other twelve are unticked
            // at 0.
            for (int q = 1; q <= 13; ++q) {
                d->rowBox(q)->setChecked(rows.contains(q));
                d->rowSpin(q)->setValue(rows.value(q));
            }
            if (perRow) {
                d->perRow->Click();
            } else {
                // Must follow the loop, which has just written row 1's own value into the same
                // spin. In this mode that spin carries the common count.
                d->rowSpin(1)->setValue(common);
                d->equal->Click();
            }
        });
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // The stored contests skip number 3, so contest 4 sits in the third row and a lookup by
        // position would differ from a lookup by number.
        f->draw(GameCode::DuplaSena, 1, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
        // Contest 2's second draw lacks its last ball.
        f->draw(GameCode::DuplaSena, 2, {30, 31, 32, 33, 34, 35}, {1, 2, 3, 4, 5});
        // Both draws are stored out of order, which lets contestPicker tell sorted output from
        // output in drawn order.
        f->draw(GameCode::DuplaSena, 4, {47, 4, 22, 10, 35, 15}, {50, 3, 33, 21, 9, 12});
        quadras = std::make_unique<Tfrm_pedra_linha_duplasena>();
        // The window's quadra buttons and answerQuadras have to work on the same dialog, so the
        // global is set before a window opens.
        frm_pedra_linha_duplasena = quadras.get();
    }
    void cleanupTestCase()
    {
        // The global is cleared before its dialog is destroyed, so it never points at a deleted
        // object.
        frm_pedra_linha_duplasena = nullptr;
        quadras.reset();
        f.reset();
    }
    void cleanup() { f->closeAll(); }

    // The steps build on each other: the pad left by one choice is the starting point of the next,
    // down to the failed lookups at the end.
    void contestPicker()
    {
        auto *w = open();
        QStringList items;
        for (int i = 0; i < w->ComboBox5->count(); ++i)
            items << w->ComboBox5->itemText(i);
        QCOMPARE(items, (QStringList{"1", "2", "4"}));
        QVERIFY(w->ComboBox5->isEditable());
        QVERIFY(w->edt_resultado->isReadOnly());
        QCOMPARE(w->edt_resultado->maxLength(), 35);
        // Neither draw is preselected, and the next step needs that to see what a choice without a
        // draw does.
        QVERIFY(!w->rb_primeiro->isChecked() && !w->rb_segundo->isChecked());

        // No draw chosen: the pad is only freed.
        w->rdoSortearDezenas->setChecked(true);
        // Two marks are set so that the freeing of the pad can be seen; without them a count of 0
        // would prove nothing.
        click(w, {20, 21});
        w->ComboBox5Choose(QStringLiteral("4"));
        QVERIFY(w->edt_resultado->text().isEmpty());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);

        // Contest 4 is contest 4 (the third row): first draw sorted, second as drawn.
        w->rb_primeiro->setChecked(true);
        w->ComboBox5Choose(QStringLiteral("4"));
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("04 10 15 22 35 47 "));
        QCOMPARE(greyNumbers(w), (QList<int>{4, 10, 15, 22, 35, 47}));
        w->rb_segundo->setChecked(true);
        // Switching the draw empties the text and does not reload the contest, so the contest has
        // to be chosen again below.
        QVERIFY(w->edt_resultado->text().isEmpty());
        w->ComboBox5Choose(QStringLiteral("4"));
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("50 03 33 21 09 12 "));
        // The edit keeps the drawn order, 50 first, while the pad query lists the same six numbers
        // ascending.
        QCOMPARE(greyNumbers(w), (QList<int>{3, 9, 12, 21, 33, 50}));
        // A ball without a value is left out.
        w->ComboBox5Choose(QStringLiteral("2"));
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("01 02 03 04 05 "));

        // Typed texts that are no stored contest: the message, nothing marked.
        for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("99999"),
                                     QStringLiteral("3")}) {
            // The texts are compared as a full list, so the message of the previous typed text has
            // to go first.
            f->dialogs->clear();
            w->ComboBox5Choose(typed);
            QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("O concurso ") + typed
                                                      + QString::fromUtf8(" não foi encontrado no banco de dados")});
            // A failed lookup leaves the pad as it was: these are still the five balls of contest
            // 2 chosen above.
            QCOMPARE(greyNumbers(w), (QList<int>{1, 2, 3, 4, 5}));
        }
    }

    // Each row names a loader button, the box it reads, the generate button it brings up with its
    // position, and the generate buttons it hides.
    void matrixLoaders_data()
    {
        QTest::addColumn<QString>("loader");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("untouched");   // shown at start, and still shown
        QTest::newRow("box 1") << "SpeedButton1" << 1 << "SpeedButton30" << QPoint(8, 179)
                               << QStringList{"SpeedButton27", "SpeedButton3", "SpeedButton4"} << QStringList{};
        // This loader leaves SpeedButton4 alone, so the row lists it as untouched. The loaders of
        // boxes 1 and 3 hide that button and the one of box 4 shows it.
        QTest::newRow("box 2") << "spb_matrizes2" << 2 << "SpeedButton27" << QPoint(111, 179)
                               << QStringList{"SpeedButton30", "SpeedButton3"} << QStringList{"SpeedButton4"};
        QTest::newRow("box 3") << "SpeedButton2" << 3 << "SpeedButton3" << QPoint(8, 227)
                               << QStringList{"SpeedButton30", "SpeedButton27", "SpeedButton4"} << QStringList{};
        QTest::newRow("box 4") << "SpeedButton15" << 4 << "SpeedButton4" << QPoint(111, 179)
                               << QStringList{"SpeedButton30", "SpeedButton27", "SpeedButton3"} << QStringList{};
    }
    // Every loader is pressed twice, first with its box empty and then filled. The buttons and the
    // page must change even in the empty case; only the list waits for games.
    void matrixLoaders()
    {
        QFETCH(QString, loader);
        QFETCH(int, box);
        QFETCH(QString, shown);
        QFETCH(QPoint, at);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, untouched);
        auto *w = open();
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton30"))->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("SpeedButton3"))->isHidden());
        // The box 4 row presses this button by name although it starts hidden.
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton15"))->isHidden());
        // An empty box: the buttons set, the page shown, the message, the list unchanged.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(loader);
        QCOMPARE(f->dialogs->texts(), QStringList{EmptyBox});
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QVERIFY(!w->names().widget(shown)->isHidden());
        QCOMPARE(w->names().widget(shown)->pos(), at);
        for (const QString &h : hidden)
            QVERIFY2(w->names().widget(h)->isHidden(), qPrintable(h));
        for (const QString &u : untouched)
            QVERIFY2(!w->names().widget(u)->isHidden(), qPrintable(u));
        QVERIFY(w->Listbox_matrizes->isHidden());

        // One mark is placed so the check below shows that loading a matrix frees the pad.
        click(w, {7});
        fill(w->box(box), {"01 02 03", "04 05"});
        w->names().press(loader);
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!w->Listbox_matrizes->isHidden() && !w->numeros->isHidden() && !w->itemselecionado2->isHidden());
        // Lines go into the list as they stand, even with different lengths.
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), (QStringList{"01 02 03", "04 05"}));
    }

    // Picking a matrix line replaces the pool on the pad with the numbers of that line, and these
    // lines cover what can go wrong in reading them.
    void matrixPicks()
    {
        auto *w = open();
        fill(w->box(1), {"", "ab cd", "01 01 02", "99 07", "05 10"});
        w->names().press(QStringLiteral("SpeedButton1"));
        BetListModel &list = *w->Listbox_matrizes->betList();
        struct Case {
            int index;
            // The numbers that must be grey after the pick, and no others.
            QList<int> pool;
            QString item;
        };
        const QList<Case> cases = {
            {2, {1, 2}, QString::fromUtf8("O item selecionado é: 01 01 02")},   // a repeat pooled once
            {3, {7}, QString::fromUtf8("O item selecionado é: 99 07")},         // outside the pad: ignored
            {1, {}, QString::fromUtf8("O item selecionado é: ab cd")},
            {0, {}, QString::fromUtf8("O item selecionado é: ")},
            {-1, {}, QStringLiteral("Nenhum item selecionado.")},
        };
        for (const Case &c : cases) {
            // Number 40 is in none of the lines, so it must vanish on each pick, even on an empty
            // line or with nothing selected.
            click(w, {40});
            list.setItemIndex(c.index);
            w->Listbox_matrizesClick();
            QCOMPARE(greyNumbers(w), c.pool);
            QCOMPARE(w->numeros->text(), c.item);
            // The label counts from 1, so index 2 shows 3 and no selection, index -1, shows 0.
            QCOMPARE(w->itemselecionado2->text(),
                     QString::fromUtf8("O Jogo Selecionado é o de número:  ") + QString::number(c.index + 1));
        }
        // The list's hint only while "Ajuda" is ticked.
        w->ajuda->setChecked(true);
        // The hint is set while the mouse moves over the list, so the move is sent straight to the
        // viewport.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->Listbox_matrizes->viewport(), &move);
        QCOMPARE(w->Listbox_matrizes->toolTip(),
                 QString::fromUtf8("Neste local ficarão os números enviados     \r\n"
                                   " através do botão Montar jogos 1 que está na aba Configurações. "));
        w->ajuda->setChecked(false);
        // A second move is sent after unticking, and only then is the hint expected to be gone.
        QCoreApplication::sendEvent(w->Listbox_matrizes->viewport(), &move);
        QVERIFY(w->Listbox_matrizes->toolTip().isEmpty());
    }

    // A run goes through the loaded matrix lines, pools each one and builds from it. The numbers
    // fit a full build: taking 6 out of a line's 7 numbers gives 7 games, so two lines give 14.
    void generateRuns()
    {
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 0, 1, 7, 6);
        fill(w->box(1), {"01 02 03 04 05 06 07", "11 12 13 14 15 16 17"});
        w->names().press(QStringLiteral("SpeedButton1"));
        // A marker line that shows whether the run appends to the box or replaces its content.
        fill(w->box(2), {"xx"});
        // Every line drawn and built into box 2, kept, without the count question.
        w->names().press(QStringLiteral("SpeedButton30"));
        QCOMPARE(f->dialogs->texts(), QStringList());
        // The marker plus 7 games for each of the two matrix lines, 15 in all.
        QCOMPARE(w->box(2).count(), 1 + 7 + 7);
        QVERIFY(w->keepBox(2)->isChecked());
        // The flag holds only during the run. Left set, it would silence the question for ordinary
        // builds as well.
        QVERIFY(!w->SkipCountQuestion);
        // Row 0 is the marker and rows 1 to 7 come from the first line, so rows 8 to 14 belong to
        // the second. A number under 11 here would mean the first line's pool was not freed.
        for (int r = 8; r < 15; ++r)   // the second matrix line's numbers only
            for (const QString &n : w->box(2).text(r).split(QLatin1Char(' ')))
                QVERIFY2(n.toInt() >= 11 && n.toInt() <= 17, qPrintable(w->box(2).text(r)));
        // Later builds ask again.
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        // The run left the keep box ticked, so the 2 new games join the 15 already there.
        QCOMPARE(w->box(2).count(), 17);

        // The box-3 and box-4 runs ("Gerar c/ Matrizes3" into box 4, "Gerar c/Matrizes4" into box 3).
        w->names().press(QStringLiteral("SpeedButton3"));
        // Box 4 was empty, so its count is just the two lines' 7 games each.
        QCOMPARE(w->box(4).count(), 14);
        QVERIFY(w->keepBox(4)->isChecked());
        w->names().press(QStringLiteral("SpeedButton4"));
        QCOMPARE(w->box(3).count(), 14);

        // "Parar" in the first line's build: its games go, the run ends, the question asks again.
        w->box(3).clear();
        fill(w->box(3), {"yy"});
        // The stop is arranged before the press, so that it falls into the build of the first
        // matrix line.
        duringBuild(w, [w] { w->btnCancelarMontagem->Click(); });
        w->names().press(QStringLiteral("SpeedButton27"));
        QCOMPARE(lines(w->box(3)), QStringList{"yy"});
        QVERIFY(!w->SkipCountQuestion);
        // The list still stands on its first line, which shows that the run did not move on to the
        // second after the stop.
        QCOMPARE(w->Listbox_matrizes->betList()->itemIndex(), 0);
    }

    // The fixed quadra table: 2 x 2 blocks of the 5 x 10 pad, the last row cut into fours.
    void quadraTable()
    {
        // Entry q - 1 belongs to quadra q. Quadras 1 to 12 have four different numbers, but 13
        // repeats 49 and 50 because the pad ends there. Together they cover 1 to 50 with no number
        // in two quadras.
        const std::array<int, 4> table[13] = {{1, 2, 11, 12},   {3, 4, 13, 14},   {5, 6, 15, 16},   {7, 8, 17, 18},
                                              {9, 10, 19, 20},  {21, 22, 31, 32}, {23, 24, 33, 34}, {25, 26, 35, 36},
                                              {27, 28, 37, 38}, {29, 30, 39, 40}, {41, 42, 43, 44}, {45, 46, 47, 48},
                                              {49, 50, 49, 50}};
        for (int q = 1; q <= 13; ++q)
            QVERIFY2(Groups::duplaSenaQuadra(q) == table[q - 1], qPrintable(QString::number(q)));
    }

    // With perRow each ticked row uses its own count; otherwise the common count applies to the
    // ticked rows, and the values in the map mostly serve to tick them.
    void quadraPickers_data()
    {
        QTest::addColumn<bool>("perRow");
        QTest::addColumn<Counts>("rows");
        QTest::addColumn<int>("common");
        QTest::addColumn<QList<int>>("within");   // every pooled number lies here
        QTest::addColumn<int>("count");
        // Quadra 13 has only two different numbers, so asking for 3 or 4 ends at 2 and must not
        // look for more.
        QTest::newRow("quadra 13 at 3") << true << Counts{{13, 3}} << 0 << QList<int>{49, 50} << 2;
        QTest::newRow("quadra 13 at 4") << true << Counts{{13, 4}} << 0 << QList<int>{49, 50} << 2;
        // Quadra 1 gives at most its four numbers however large the count, and quadra 6 adds two:
        // 4 + 2 = 6.
        QTest::newRow("quadra 1 at 99, 6 at 2") << true << Counts{{1, 99}, {6, 2}} << 0
                                                << QList<int>{1, 2, 11, 12, 21, 22, 31, 32} << 6;
        QTest::newRow("count 0") << true << Counts{{5, 0}} << 0 << QList<int>{} << 0;
        QTest::newRow("equal 2 on 11 and 12") << false << Counts{{11, 0}, {12, 0}} << 2
                                              << QList<int>{41, 42, 43, 44, 45, 46, 47, 48} << 4;
        QTest::newRow("equal 5 takes all") << false << Counts{{10, 0}} << 5 << QList<int>{29, 30, 39, 40} << 4;
        // Quadra 13 keeps its own count beside the common one: 3 numbers from quadra 2 and 1 from
        // quadra 13 make 4.
        QTest::newRow("equal, quadra 13's own count") << false << Counts{{2, 0}, {13, 1}} << 3
                                                      << QList<int>{3, 4, 13, 14, 49, 50} << 4;
        // A count of 0 for quadra 13 does not mean none here. Both of its numbers are taken: 3 + 2
        // = 5.
        QTest::newRow("equal, quadra 13's own count at 0") << false << Counts{{2, 0}, {13, 0}} << 3
                                                           << QList<int>{3, 4, 13, 14, 49, 50} << 5;
        QTest::newRow("equal 0") << false << Counts{{2, 0}} << 0 << QList<int>{} << 0;
    }
    // The picks are random, so the test checks how many there are and where they lie, then repeats
    // the round to show that an equal seed gives equal picks.
    void quadraPickers()
    {
        QFETCH(bool, perRow);
        QFETCH(Counts, rows);
        QFETCH(int, common);
        QFETCH(QList<int>, within);
        QFETCH(int, count);
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        // A constant clock makes both rounds start from the same seed; the previous clock is kept
        // so it can be put back after the loop.
        const Random::Clock before = Random::setClock([] { return quint64(12345); });
        QList<int> first;
        for (int round = 0; round < 2; ++round) {
            // No case allows 25, so a leftover mark would fail both the count and the range check.
            click(w, {25});   // freed by "Desmarcar Todas" first
            answerQuadras(rows, perRow, common);
            w->names().press(perRow ? QStringLiteral("spb_quadra") : QStringLiteral("spb_nuiguais"));
            const QList<int> got = greyNumbers(w);
            QCOMPARE(got.size(), count);
            for (int n : got)
                QVERIFY2(within.contains(n), qPrintable(QString::number(n)));
            if (round == 0)
                first = got;
            else
                QCOMPARE(got, first);   // the same seed, the same picks
        }
        Random::setClock(before);
        // The dialog is closed by now, so isVisibleTo is asked: it tells whether a control would
        // show along with its dialog.
        QCOMPARE(quadras->perRow->isVisibleTo(quadras.get()), perRow);
        QCOMPARE(quadras->equal->isVisibleTo(quadras.get()), !perRow);
        for (int q : {2, 5, 12})   // quadra 1's spin is the common count
            QCOMPARE(quadras->rowSpin(q)->isVisibleTo(quadras.get()), perRow);
        // Row 13's spin stays in both modes, since quadra 13 has its own count even beside the
        // common one.
        QVERIFY(quadras->rowSpin(13)->isVisibleTo(quadras.get()));
    }

    // Forming games joins each line of one box with each line of the next and stops at the first
    // empty box. An empty box 1 or 2 is the exception: the other one is copied alone.
    void formGames_data()
    {
        QTest::addColumn<QList<QStringList>>("boxes");   // boxes 1 … 10
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("box 1 empty copies box 2")
            << QList<QStringList>{{}, {"05 06", "07 08"}, {"09"}} << false << QStringList{"05 06", "07 08"};
        QTest::newRow("box 2 empty copies box 1")
            << QList<QStringList>{{"01 02"}, {}, {"09"}} << false << QStringList{"01 02"};
        // Two lines times one line give two games. Box 3 is empty, so the 11 in box 4 is never
        // reached.
        QTest::newRow("boxes before the first empty one")
            << QList<QStringList>{{"01 02", "03 04"}, {"05 06"}, {}, {"11"}} << false
            << QStringList{"01 02 05 06", "03 04 05 06"};
        QTest::newRow("kept") << QList<QStringList>{{"01"}, {"02"}} << true << QStringList{"old", "01 02"};
    }
    void formGames()
    {
        QFETCH(QList<QStringList>, boxes);
        QFETCH(bool, keep);
        QFETCH(QStringList, total);
        auto *w = open();
        QCOMPARE(w->keepBox(11)->objectName(), QStringLiteral("concatenar_total"));
        QCOMPARE(w->keepBox(11)->text(), QString::fromUtf8("Não apagar jogos desta caixa acima"));
        // This line must survive only when the keep box is ticked, and then it stays ahead of the
        // new games.
        fill(w->box(11), {"old"});
        w->keepBox(11)->setChecked(keep);
        for (int b = 0; b < boxes.size(); ++b)
            fill(w->box(b + 1), boxes[b]);
        w->names().press(QStringLiteral("SpeedButton10"));
        QCOMPARE(lines(w->box(11)), total);
        QVERIFY(!w->boxLabel(11)->text().isEmpty());
    }

    // Ten boxes of 100 lines would give 100^10 = 10^20 games, more than even a 64-bit integer can
    // hold, so the size check has to cope with numbers beyond that range.
    void tenBoxesRefused()
    {
        auto *w = open();
        QStringList hundred;
        for (int i = 0; i < 100; ++i)
            hundred << QStringLiteral("%1").arg(i % 50 + 1, 2, 10, QLatin1Char('0'));
        for (int b = 1; b <= 10; ++b)
            fill(w->box(b), hundred);
        fill(w->box(11), {"kept"});
        w->names().press(QStringLiteral("SpeedButton10"));
        QCOMPARE(f->dialogs->shown().size(), 1);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().startsWith(QStringLiteral("A lista de jogos ficaria grande demais")));
        // The refusal must leave the earlier content of the total box in place.
        QCOMPARE(lines(w->box(11)), QStringList{"kept"});
    }

    // Joining appends line i of box 2 to line i of box 1 and leaves box 2 as it is. The boxes
    // carry over from step to step, because fill adds to what is there.
    void joinBoxLines()
    {
        auto *w = open();
        for (const char *r : {"rb2", "rb3", "rb4"})
            QVERIFY(!w->names().control<QRadioButton>(QLatin1String(r))->isChecked());
        w->names().press(QStringLiteral("JuntarClick"));   // both empty: nothing
        fill(w->box(1), {"01 02", "03 04", "05 06"});
        w->names().press(QStringLiteral("JuntarClick"));   // box 2 empty: nothing
        QCOMPARE(w->box(1).text(0), QStringLiteral("01 02"));
        fill(w->box(2), {"10", "11"});
        // The action must do the same as the press by name used above.
        w->Juntar->trigger();
        // Box 2 has only two lines, so the third line of box 1 stays unchanged.
        QCOMPARE(lines(w->box(1)), (QStringList{"01 02 10", "03 04 11", "05 06"}));
        QCOMPARE(lines(w->box(2)), (QStringList{"10", "11"}));
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("3 jogos com 3 números"));
        // Box 2 longer: refused before anything changes.
        fill(w->box(2), {"12", "13"});
        w->Juntar->trigger();
        // The dialogs were not cleared in this test, so a single entry also proves that the two
        // presses with an empty box showed no message.
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QStringLiteral("A caixa 1 tem menos jogos que a caixa 2. Nenhuma linha foi unida.")});
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
        QCOMPARE(lines(w->box(1)), (QStringList{"01 02 10", "03 04 11", "05 06"}));
        // Boxes of the same size: every line joined.
        f->dialogs->clear();
        fill(w->box(1), {"07 08"});
        w->Juntar->trigger();
        QCOMPARE(f->dialogs->texts(), QStringList());
        // The first two lines get 10 and 11 a second time: joining appends the text and does not
        // drop repeats.
        QCOMPARE(lines(w->box(1)), (QStringList{"01 02 10 10", "03 04 11 11", "05 06 12", "07 08 13"}));
    }

    // Both hand-offs refuse an empty box, otherwise open a tool window with the games or picks,
    // and close with the combiner.
    void completerAndMirror()
    {
        auto *w = open();
        for (const char *b : {"spb_completarjogos", "spb_completarjogos2", "spb_completarjogos3"})
            QCOMPARE(w->names().control<Controls::SpeedButton>(QLatin1String(b))->text(),
                     QStringLiteral("Completar Jogos"));
        w->names().press(QStringLiteral("spb_completarjogos2"));
        QCOMPARE(f->dialogs->texts(), QStringList{EmptyBox});
        // The refusal must come before the window is created.
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_duplasena>());
        fill(w->box(2), {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        w->names().press(QStringLiteral("spb_completarjogos2"));
        // A QPointer turns null when its window is deleted, which the last check of this test
        // relies on.
        QPointer<Tfrm_combinacao_duplasena> c = ToolWindowReference<Tfrm_combinacao_duplasena>();
        QVERIFY(c);
        QCOMPARE(lines(c->lines()), lines(w->box(2)));
        QCOMPARE(ToolWindows::frameOf(c)->pos(), QPoint(0, 0));
        fill(w->box(11), {"20 21 22 23 24 25"});
        w->names().press(QStringLiteral("spb_completarjogos3"));
        // A press for another box reuses the open window and replaces its lines; it neither opens
        // a second one nor adds to the first.
        QCOMPARE(ToolWindowReference<Tfrm_combinacao_duplasena>(), c.data());
        QCOMPARE(lines(c->lines()), QStringList{"20 21 22 23 24 25"});

        QCOMPARE(w->spb_espelho->text(), QStringLiteral("Espelho Jogos"));
        f->dialogs->clear();
        // Boxes 2 and 11 already hold games, yet the message appears: the mirror button goes by
        // box 1.
        w->names().press(QStringLiteral("spb_espelho"));
        QCOMPARE(f->dialogs->texts(), QStringList{EmptyBox});
        f->folder->writeFile(QStringLiteral("mespelho.txt"), "07 33 50 \r\n");
        fill(w->box(1), {"01 02 03 04 05 06"});
        w->names().press(QStringLiteral("spb_espelho"));
        QPointer<Tfrm_espelho_lotomania> m = ToolWindowReference<Tfrm_espelho_lotomania>();
        QVERIFY(m);
        QCOMPARE(m->gameIndex(), 1);
        QVERIFY(!m->button(QStringLiteral("spb_dplsena"))->isHidden());
        QCOMPARE(m->button(QStringLiteral("spb_dplsena"))->pos(), QPoint(315, 436));
        QCOMPARE(m->button(QStringLiteral("spb_completa_duplasena"))->pos(), QPoint(160, 436));
        QVERIFY(m->button(QStringLiteral("spb_quina"))->isHidden());
        // The picks come from the saved file; the line break is dropped but the trailing space
        // stays.
        QCOMPARE(lines(m->picks()), QStringList{"07 33 50 "});
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        // Closing the combiner must take both tool windows with it.
        QVERIFY(c.isNull() && m.isNull());
    }

    void clearAllAndMoreGames()
    {
        auto *w = open();
        fill(w->box(3), {"01"});
        fill(w->box(11), {"02"});
        // Gives box 3 a label text first, so that the clearing of the labels can be checked.
        w->GameCountText(3);
        w->names().press(QStringLiteral("SpeedButton22"));
        QVERIFY(w->box(3).isEmpty() && w->box(11).isEmpty());
        QVERIFY(w->boxLabel(3)->text().isEmpty());
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton22"))->text(),
                 QStringLiteral("Limpar todos"));
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton23"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }
};

// Supplies main() for the test. The moc file is included below because the Q_OBJECT class is
// defined in this .cpp and not in a header.
QTEST_MAIN(DuplaSenaToolsTest)
#include "tst_dsena_tools.moc"
