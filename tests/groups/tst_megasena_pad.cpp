// The Mega-Sena composite combiner's own pad tools: draw-mode clicks, the mirrors, the
// column, row and quadrant boxes, the random pick, a contest's numbers and the grid order.
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_msena.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace CompositeSteps;

namespace {
QList<int> inState(TFTrevanorcomposto_msena *w, NumberState s)
{
    return numbersInState(w, s, 60);
}
} // namespace

class MegaSenaPadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Contest 3 is missing; contest 5 has a damaged (empty) sixth ball.
        f->draw(GameCode::MegaSena, 1, {33, 5, 60, 12, 41, 2});
        f->draw(GameCode::MegaSena, 2, {1, 2, 3, 4, 5, 6});
        f->draw(GameCode::MegaSena, 4, {10, 20, 30, 40, 50, 59});
        f->draw(GameCode::MegaSena, 5, {7, 8, 9, 11, 13});
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void drawModeClicksAndMarking()
    {
        auto *w = open();
        sizes(w, 2, 3, 2, 8);
        click(w, range(1, 5));
        w->rdoSortearDezenas->setChecked(true);
        // Green and red do not react, not even the count text; blue is freed.
        w->pad().setCountText(QStringLiteral("x"));
        click(w, {1, 3});
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("x"));
        QCOMPARE(w->pad().state(1), nsFixed);
        QCOMPARE(w->pad().state(3), nsInGroup);
        click(w, {10});
        QCOMPARE(w->padButtons()->numberColor(10), Blue);
        click(w, {10});
        QCOMPARE(w->pad().state(10), nsFree);
        // "Marcar Pares" leaves blue odds blue.
        w->btnMarcarImparesClick();
        w->btnMarcarParesClick();
        QCOMPARE(w->padButtons()->numberColor(59), Blue);
        QCOMPARE(w->padButtons()->numberColor(60), Blue);
        QVERIFY(!w->sb_desmarcar->isVisible());
        // The fixed-first radio leaves "Desmarcar Todas" as the mode before it left it.
        w->rdoEscolherFixas->setChecked(true);
        QVERIFY(w->btnMarcarRestantes->isVisible());
        QVERIFY(!w->sb_desmarcar->isVisible());
        w->rdoMontagemManual->setChecked(true);
        QVERIFY(!w->btnMarcarRestantes->isVisible());
        QVERIFY(w->sb_desmarcar->isVisible());
        w->rdoEscolherFixas->setChecked(true);
        QVERIFY(w->sb_desmarcar->isVisible());
        QVERIFY(w->btnMarcarRestantes->isVisible());
        w->rdoSortearDezenas->setChecked(true);
        QVERIFY(!w->sb_desmarcar->isVisible());
        QVERIFY(!w->btnMarcarRestantes->isVisible());
    }

    void mirrors()
    {
        auto *w = open();
        w->rdoSortearDezenas->setChecked(true);
        click(w, range(1, 10));
        w->btn_espelhoClick();
        QCOMPARE(inState(w, nsInGroup), range(11, 60));
        QCOMPARE(w->padButtons()->numberColor(5), Black);
        QCOMPARE(w->padButtons()->numberColor(11), Green);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("50 dezenas marcadas"));

        // Par: only the even numbers flip; the counters go to 0, D to its minimum.
        w->btnLimparClick();
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 1, 2, 2, 6);
        click(w, {1, 2, 3, 4});   // 1 red; 2, 3, 4 green
        w->rdoSortearDezenas->setChecked(true);
        click(w, {7, 8});        // blue
        w->SpeedButton50Click();
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->pad().state(1), nsFixed);
        QCOMPARE(w->pad().state(3), nsInGroup);
        QCOMPARE(w->pad().state(7), nsPool);
        QCOMPARE(w->pad().state(2), nsFree);
        QCOMPARE(w->pad().state(8), nsFree);
        QCOMPARE(w->pad().state(6), nsInGroup);
        QCOMPARE(w->pad().state(5), nsFree);
        QVERIFY(w->pad().grids().groupRow(0).join(QString()).isEmpty() || w->pad().grids().groupCount() == 0);
    }

    // A preset hides counters by name: their captions go and come back with them.
    void counterCaptionsFollowTheirSpins()
    {
        auto *w = open();
        const QList<QPair<QWidget *, const char *>> counters{{w->spinFixas, "lblFixasCount"},
                                                            {w->spinNrPedras, "lblPedrasCount"},
                                                            {w->spinNrGrupos, "lblGruposCount"},
                                                            {w->spinDezenasPorJogo, "lblDezenasCount"}};
        for (const auto &c : counters) {
            auto *caption = w->findChild<QLabel *>(QLatin1String(c.second));
            QVERIFY2(caption && !caption->isHidden(), c.second);
            w->names().widget(c.first->objectName())->hide();   // as a preset step does
            QVERIFY2(caption->isHidden(), c.second);
            c.first->show();
            QVERIFY2(!caption->isHidden(), c.second);
        }
    }

    void lineAndQuadrantBoxes()
    {
        auto *w = open();
        // Ten column boxes over the pad's columns, six row boxes beside its rows.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QList<QWidget *> columns, rows;
        for (int i = 0; i < 16; ++i)
            (i < 10 ? columns : rows) << w->lineBoxes[size_t(i)];
        QCOMPARE(CompositeSteps::lineBoxesOffThePad(w, columns, rows), QString());
        w->rdoSortearDezenas->setChecked(true);
        QVERIFY(w->lineBoxes.size() > 2);
        w->lineBoxes[2]->setChecked(true);    // CheckBox5: column 3
        QCOMPARE(inState(w, nsPool), (QList<int>{3, 13, 23, 33, 43, 53}));
        QVERIFY(w->lineBoxes.size() > 15);
        w->lineBoxes[15]->setChecked(true);   // CheckBox18: row 6
        QCOMPARE(inState(w, nsPool).size(), 15);
        // Unticking frees the column's numbers, also the one the ticked row marked.
        w->lineBoxes[2]->setChecked(false);
        QCOMPARE(inState(w, nsPool), (QList<int>{51, 52, 54, 55, 56, 57, 58, 59, 60}));
        w->btnDesmarcarTodasClick();
        w->quadrants[3]->Click();             // CheckBox24 unticked: frees
        QVERIFY(inState(w, nsPool).isEmpty());
        w->CheckBox24->setChecked(true);
        w->quadrants[3]->Click();
        QCOMPARE(inState(w, nsPool),
                 (QList<int>{36, 37, 38, 39, 40, 46, 47, 48, 49, 50, 56, 57, 58, 59, 60}));
    }

    void randomPick()
    {
        auto *w = open();
        sizes(w, 1, 2, 3, 7);
        click(w, range(1, 5));   // 55 free, 7 cells, 2 missing
        struct Case {
            int q;
            const char *message;
        };
        for (const Case &c : {Case{3, "Nr de pedras que faltam é menor que a quantidade solicitada"},
                              Case{56, "Nr de pedras disponíveis é insuficiente para sortear a quantidade solicitada."}}) {
            f->dialogs->clear();
            w->spinQteSortPedras->setValue(c.q);
            w->btnSortearPedras->Click();
            QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8(c.message)});
            QVERIFY(!f->dialogs->shown().isEmpty());
            QCOMPARE(f->dialogs->shown().first().caption, QString::fromUtf8("A T E N Ç Ã O"));
            QCOMPARE(w->pad().MarkedNumberCount(), 5);
        }
        // More marked than cells: the missing count is negative.
        w->spinQteSortPedras->setValue(2);
        w->btnSortearPedras->Click();
        QCOMPARE(w->pad().MarkedNumberCount(), 7);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("7 dezenas marcadas"));
        QVERIFY(!w->pad().grids().groupRow(2).contains(QString()));
        f->dialogs->clear();
        w->spinQteSortPedras->setValue(1);
        w->btnSortearPedras->Click();
        QCOMPARE(f->dialogs->texts().size(), 1);
        // In draw mode every free number counts as missing.
        w->rdoSortearDezenas->setChecked(true);
        w->spinQteSortPedras->setValue(53);
        w->btnSortearPedras->Click();
        QCOMPARE(inState(w, nsPool).size(), 53);
    }

    void contests()
    {
        auto *w = open();
        QCOMPARE(w->ComboBox5->count(), 4);
        struct Case {
            QString typed;
            QString shown;
            QList<int> blue;
        };
        const Case cases[] = {
            {"1", "02 05 12 33 41 60 ", {2, 5, 12, 33, 41, 60}},
            {"4", "10 20 30 40 50 59 ", {10, 20, 30, 40, 50, 59}},   // after the gap, by its number
            {"5", "07 08 09 11 13 ", {7, 8, 9, 11, 13}},            // the empty ball left out
        };
        for (const Case &c : cases) {
            w->ComboBox5->setEditText(c.typed);
            QVERIFY(w->ComboBox5Click(w->ComboBox5->currentText()));
            w->ComboBox5Select();
            QCOMPARE(w->edt_resultado->text(), c.shown);
            QCOMPARE(inState(w, nsPool), c.blue);
        }
        // A contest the table lacks: the message, nothing marked.
        for (const QString &typed : {QStringLiteral("3"), QStringLiteral("abc")}) {
            f->dialogs->clear();
            w->ComboBox5->setEditText(typed);
            QVERIFY(!w->ComboBox5Click(typed));
            QCOMPARE(f->dialogs->texts(),
                     QStringList{QString::fromUtf8("O concurso ") + typed + QString::fromUtf8(" não foi encontrado no banco de dados")});
            QVERIFY(w->edt_resultado->text().isEmpty());
        }
    }

    void gridOrder()
    {
        auto *w = open();
        sizes(w, 0, 2, 2, 4);
        click(w, {45, 3, 12, 7});
        w->btnOrdenarClick();
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"03", "07"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"12", "45"}));
        QCOMPARE(w->padButtons()->numberColor(45), Green);
        // A gap: every number kept once, the last cell emptied.
        click(w, {3});
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"", "07"}));
        w->btnOrdenarClick();
        QCOMPARE(w->pad().grids().groupRow(0), (QStringList{"07", "12"}));
        QCOMPARE(w->pad().grids().groupRow(1), (QStringList{"45", ""}));
        click(w, {12});
        w->btnEmbaralharClick();
        QStringList cells = w->pad().grids().groupRow(0) + w->pad().grids().groupRow(1);
        cells.sort();
        QCOMPARE(cells, (QStringList{"", "", "07", "45"}));
        QCOMPARE(inState(w, nsInGroup), (QList<int>{7, 45}));
    }
};

QTEST_MAIN(MegaSenaPadTest)
#include "tst_megasena_pad.moc"
