// The configuration aids of the Quina composite combiner: marking, "Espelho", the quadras,
// a contest's numbers by its number, the matrix list and the hover help.
#include "CompositeTestSupport.h"
#include "RowPickDialog.h"
#include "TFTrevanorcomposto_quina.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTest>

using namespace CompositeSteps;

namespace {
// 80 is the highest number on the Quina pad. The result is compared with ascending lists, so the
// order matters as well as the content.
QList<int> withColour(CompositeCombiner *w, const QColor &c)
{
    return numbersWithColour(w, c, 80);
}
} // namespace

// Each test opens a fresh combiner, presses its controls by name and reads the outcome mostly from
// the colours of the pad: Grey for the pool, Red for fixed numbers, Green for group numbers and
// Black for free ones. The fixture with its draws and the quadra dialog are made once for all
// tests; the windows are closed after each.
class QuinaAidsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    // Owned here, while the combiner reaches it through the global frm_pedra_linha_quina, which
    // must point to it before a quadra button is pressed.
    std::unique_ptr<Tfrm_pedra_linha_quina> quadras;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }
    // The quadra dialog answered: per quadra counts, or the chosen quadras with a common count.
    void answerQuadras(const QMap<int, int> &rows, bool perRow, int common = 0)
    {
        RowPickDialog *d = quadras.get();
        // Captured by value, because answerQuadras returns before the timer fires. It must be
        // called before the button is pressed, as the press blocks until the dialog is answered.
        QTimer::singleShot(0, d, [d, rows, perRow, common] {
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                d->rowBox(it.key())->setChecked(true);
                d->rowSpin(it.key())->setValue(it.value());
            }
            if (perRow) {
                d->perRow->Click();
            } else {
                // The common count goes into the box of quadra 1 and replaces what the loop put
                // there: with {1, 0} and common 2 it ends as 2.
                d->rowSpin(1)->setValue(common);
                d->equal->Click();
            }
        });
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Contests 1, 2, 3, 5, 6: 4 is missing.
        f->draw(GameCode::Quina, 1, {1, 2, 3, 4, 5});
        f->draw(GameCode::Quina, 2, {6, 7, 8, 9, 10});
        f->draw(GameCode::Quina, 3, {11, 12, 13, 14, 15});
        // Balls out of order and a contest after the gap, so that sorting and lookup by number,
        // not by row, both show in contestByItsNumber.
        f->draw(GameCode::Quina, 5, {47, 5, 80, 12, 33});
        f->draw(GameCode::Quina, 6, {16, 17, 18, 19, 20});
        quadras = std::make_unique<Tfrm_pedra_linha_quina>();
        frm_pedra_linha_quina = quadras.get();
    }
    void cleanupTestCase()
    {
        // The global is cleared before the dialog is destroyed, so it never points to a deleted
        // window.
        frm_pedra_linha_quina = nullptr;
        quadras.reset();
        f.reset();
    }
    void cleanup() { f->closeAll(); }

    void marking()
    {
        auto *w = open();
        w->names().press(QStringLiteral("btnMarcarPares"));
        // The even numbers from 2 to 80.
        QCOMPARE(withColour(w, Grey).size(), 40);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("40 dezenas marcadas"));
        w->names().press(QStringLiteral("btnDesmarcarTodas"));
        // The answer is an exclusive lower limit: 70 marks 71 to 80, and 80 leaves nothing above
        // it. Text that is not a number and an empty answer mark nothing.
        for (const auto &[answer, marked] : std::vector<std::pair<QString, QList<int>>>{
                 {"70", range(71, 80)}, {"80", {}}, {"abc", {}}, {"", {}}}) {
            w->names().press(QStringLiteral("btnDesmarcarTodas"));
            // Queued before the press, since the question comes up while the button is being
            // handled.
            f->dialogs->answerText(answer);
            w->names().press(QStringLiteral("btnMarcarAcima"));
            QCOMPARE(withColour(w, Grey), marked);
        }
        // "Marcar Restantes": every number not fixed into the pool.
        w->rdoEscolherFixas->setChecked(true);
        sizes(w, 1, 0, 0, 1);
        click(w, {9});
        w->names().press(QStringLiteral("btnMarcarRestantes"));
        QCOMPARE(withColour(w, Red), QList<int>{9});
        // The 80 numbers less the fixed 9.
        QCOMPARE(withColour(w, Grey).size(), 79);
    }

    void mirrorOfThePad()
    {
        auto *w = open();
        sizes(w, 1, 1, 1, 2);
        click(w, {9, 5});
        // The pad now has one number of each kind: 9 fixed, 5 in a group, 7 in the pool.
        w->pad().SetNumberState(7, Groups::CombinerPad::Pool);
        QCOMPARE(withColour(w, Green), QList<int>{5});
        w->names().press(QStringLiteral("btn_espelho"));
        QCOMPARE(w->padButtons()->numberColor(5), Black);
        QCOMPARE(w->padButtons()->numberColor(7), Black);
        QCOMPARE(w->padButtons()->numberColor(9), Red);
        // The mirror swaps used and unused: 5 and 7 become free, and the 80 - 3 = 77 numbers that
        // were free turn Green. Only 9 keeps its colour, although the fixed row of the grid and
        // the size settings are reset.
        QCOMPARE(withColour(w, Green).size(), 77);
        QVERIFY(w->pad().grids().fixedRow().join(QString()).isEmpty());
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QVERIFY(w->sttContaPedras->text().isEmpty());
    }

    // The underscore keeps the name apart from the member quadras; a class cannot have both under
    // one name.
    void quadras_()
    {
        // A quadra is a block of two by two on a pad with ten numbers per row, five blocks to a
        // pair of rows. Number 6 thus opens the second pair at 21, and number 20 closes the fourth
        // with 69, 70, 79 and 80.
        QCOMPARE(Groups::quinaQuadra(1), (std::array<int, 4>{1, 2, 11, 12}));
        QCOMPARE(Groups::quinaQuadra(6), (std::array<int, 4>{21, 22, 31, 32}));
        QCOMPARE(Groups::quinaQuadra(20), (std::array<int, 4>{69, 70, 79, 80}));
        auto *w = open();
        click(w, {50});   // freed first
        answerQuadras({{1, 4}}, true);
        w->names().press(QStringLiteral("SpeedButton20"));
        // Asking for four out of four leaves no choice, so the exact numbers can be compared. The
        // 50 marked before is gone.
        QCOMPARE(withColour(w, Grey), (QList<int>{1, 2, 11, 12}));
        QCOMPARE(w->pad().MarkedNumberCount(), 4);
        // The dialog is closed by now, so isVisibleTo asks whether the button would show with it.
        QVERIFY(!quadras->equal->isVisible() && quadras->perRow->isVisibleTo(quadras.get()));

        answerQuadras({{1, 0}, {20, 0}}, false, 2);
        w->names().press(QStringLiteral("SpeedButton19"));
        // Two of four are taken from each quadra and which two is left open, so the loop counts
        // how many fall in each block instead of naming them.
        const QList<int> grey = withColour(w, Grey);
        QCOMPARE(grey.size(), 4);
        int first = 0, last = 0;
        for (int n : grey) {
            first += QList<int>({1, 2, 11, 12}).contains(n);
            last += QList<int>({69, 70, 79, 80}).contains(n);
        }
        QCOMPARE(first, 2);
        QCOMPARE(last, 2);
    }

    void contestByItsNumber()
    {
        auto *w = open();
        QCOMPARE(w->ComboBox5->count(), 5);
        QCOMPARE(w->ComboBox5->itemText(3), QStringLiteral("5"));
        // Contest 5 comes after the gap: its own balls, not the fourth row's neighbour.
        w->ComboBox5->setCurrentIndex(3);
        // The lookup has to succeed before ComboBox5Select places the numbers. The stored 47, 5,
        // 80, 12, 33 come out sorted, in two digits, with a closing blank.
        QVERIFY(w->ComboBox5Click(w->ComboBox5->currentText()));
        w->ComboBox5Select();
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("05 12 33 47 80 "));
        QCOMPARE(withColour(w, Grey), (QList<int>{5, 12, 33, 47, 80}));
        QVERIFY(!w->ComboBox5Click(QStringLiteral("4")));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("O concurso 4 não foi encontrado no banco de dados")});
        // A failed lookup also clears the numbers of contest 5, so they cannot be taken for those
        // of contest 4.
        QVERIFY(w->edt_resultado->text().isEmpty());
    }

    void matrixList()
    {
        auto *w = open();
        // Starts on the games tab so that the return to the settings tab can be seen.
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton1"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QVERIFY(w->CheckBox2->isChecked());
        QVERIFY(w->keepBox(3)->isChecked());
        // isHidden() looks at the list's own flag and does not depend on which tab is in front.
        QVERIFY(w->Listbox_matrizes->isHidden());

        fill(w->box(2), {"01 02 03 04 05", "06 07 08 09 10", "11 12 13 14 15"});
        // A mark that showing the list has to remove; the count below must fall to 0.
        click(w, {40});
        w->names().press(QStringLiteral("SpeedButton1"));
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), lines(w->box(2)));
        QVERIFY(!w->Listbox_matrizes->isHidden());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        w->Listbox_matrizes->betList()->setItemIndex(1);
        w->Listbox_matrizesClick();
        // The item index starts at 0 and the text counts from 1, so index 1 reads as game 2 and
        // marks 6 to 10.
        QCOMPARE(w->itemselecionado2->text(), QString::fromUtf8("O Jogo Selecionado é o de número:  2"));
        QCOMPARE(withColour(w, Grey), range(6, 10));

        QVERIFY(w->Listbox_matrizes->alternatingRowColors());
        QCOMPARE(w->Listbox_matrizes->palette().color(QPalette::Base), QColor(0xC0, 0xDC, 0xC0));

        fill(w->box(1), {"20 21"});
        w->names().press(QStringLiteral("SpeedButton7"));
        QVERIFY(!w->CheckBox2->isChecked());
        // The list now holds box 1 alone: the three lines of box 2 are replaced, not added to.
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), QStringList{"20 21"});
    }

    void statistics()
    {
        auto *w = open();
        // The statistics window is a global that outlives the combiner, so it is hidden first to
        // make the next check depend on this press.
        FEstatistica->hide();
        // Manual, nothing placed: nothing shown.
        w->names().press(QStringLiteral("btnEstatistica"));
        QVERIFY(FEstatistica->isHidden());
        // Pool case: the pool numbers handed on under this game's name.
        w->rdoSortearDezenas->setChecked(true);
        click(w, {3, 30, 70});
        w->names().press(QStringLiteral("btnEstatistica"));
        QCOMPARE(FEstatistica->GameName(), QStringLiteral("Quina_L"));
        QVERIFY(!FEstatistica->isHidden());
        FEstatistica->hide();
    }

    void hoverHelp()
    {
        auto *w = open();
        w->ajuda->setChecked(true);
        QVERIFY(w->Image3->isVisible());
        QCOMPARE(w->helpText(QStringLiteral("btnMontarJogos1")),
                 QString::fromUtf8("Clicando neste botão você enviará os jogos que criou   \r\n acima para o primeiro "
                                   "local das combinações automáticamente. "));
        QCOMPARE(w->helpText(QStringLiteral("ListBoxJogos5")),
                 QString::fromUtf8("Neste local ficarão os números enviados     \r\n através do botão Montar jogos 5 "
                                   "que está na aba Configurações. "));
        QCOMPARE(w->helpText(QStringLiteral("Listbox_matrizes")), w->helpText(QStringLiteral("ListBoxJogos")));
        QCOMPARE(w->helpText(QStringLiteral("btn_desmarcartodas2")), w->helpText(QStringLiteral("btnDesmarcarTodas")));
        QVERIFY(!w->helpText(QStringLiteral("btnPedra25")).isEmpty());
        // Names without a help text answer with an empty string, not an error; the name is the
        // message, so a failure tells which one.
        for (const char *none : {"btnPedra26", "btnMontarJogos4", "btnSalvarJogos5", "btn_abrirjogos3"})
            QVERIFY2(w->helpText(QLatin1String(none)).isEmpty(), none);
        // The tip lands on the control under the pointer, and goes when "Ajuda" is unticked.
        QWidget *b = w->names().widget(QStringLiteral("btnMontarJogos2"));
        // The tip is set when the pointer enters, so the event is sent by hand in place of a real
        // mouse.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(b, &enter);
        QCOMPARE(b->toolTip(), w->helpText(QStringLiteral("btnMontarJogos2")));
        w->ajuda->setChecked(false);
        // Unticking removes the tip already set on the button, with no further event needed.
        QVERIFY(b->toolTip().isEmpty());
        QVERIFY(w->ajuda->toolTip().isEmpty());
        QVERIFY(w->Image3->isHidden());
    }
};

QTEST_MAIN(QuinaAidsTest)
#include "tst_quina_aids.moc"
