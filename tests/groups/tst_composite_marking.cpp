// The Lotofácil composite combiner's bulk marking: previous draws, a past contest by its
// number, the magic regions, random picks per row and per quadra, the mirror, "Marcar
// Restantes", the fixed-first mode, the pad layouts and the pad help.
#include "CompositeMarking.h"
#include "CompositeTestSupport.h"
#include "Random.h"
#include "RowPickDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTest>
#include <map>

using namespace CompositeSteps;

namespace {
// Runs `inside` while the modal row dialog is up; closes it by the close box if still up.
void whileShown(RowPickDialog *d, std::function<void()> inside)
{
    // The zero timer fires once an event loop runs, which here is the modal dialog's own, so this
    // must be called before the press that opens it. The function is copied into the timer because
    // the caller has returned by then. Without the reject() a dialog left open would block the
    // test.
    QTimer::singleShot(0, d, [d, inside] {
        inside();
        if (d->isVisible())
            d->reject();
    });
}

QList<int> intersect(const QList<int> &a, const std::vector<int> &b)
{
    // The result keeps the order of a.
    QList<int> out;
    for (int n : a)
        if (std::find(b.begin(), b.end(), n) != b.end())
            out << n;
    return out;
}
} // namespace

// Most tests press a marking button and then read back which numbers are in the pool state. The
// row and quadra dialogs are created once for all tests, so a test has to set the ticks and counts
// it needs at each showing.
class CompositeMarkingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    // These two own the dialogs; the global pointers set in initTestCase() merely refer to them.
    std::unique_ptr<Tfrm_pedra3_linha_lotofacil> rowsDialog;
    std::unique_ptr<Tfrm_pedra2_linha> quadrasDialog;

private slots:
    void initTestCase()
    {
        // The fixture comes first because the draws are stored through it, and the windows opened
        // later read them.
        f = std::make_unique<GroupsFixture>();
        // Contest 3 is missing: contest 4 is the third row.
        f->draw(GameCode::Lotofacil, 1, {25, 3, 14, 1, 9, 22, 5, 18, 11, 7, 20, 2, 16, 13, 24});
        f->draw(GameCode::Lotofacil, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        f->draw(GameCode::Lotofacil, 4, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
        rowsDialog = std::make_unique<Tfrm_pedra3_linha_lotofacil>();
        frm_pedra3_linha_lotofacil = rowsDialog.get();
        quadrasDialog = std::make_unique<Tfrm_pedra2_linha>();
        frm_pedra2_linha = quadrasDialog.get();
    }
    void cleanupTestCase()
    {
        // The globals are cleared before the dialogs are destroyed, so that they never point to a
        // freed dialog.
        frm_pedra3_linha_lotofacil = nullptr;
        frm_pedra2_linha = nullptr;
        rowsDialog.reset();
        quadrasDialog.reset();
        f.reset();
    }
    void cleanup() { f->closeAll(); }

    void magicRegions()
    {
        const Groups::CompositeMarking &m = Groups::lotofacilMarking();
        QCOMPARE(int(m.regions.size()), 8);
        for (int i = 0; i < 6; ++i) {
            // A copy, since the table is const and sorting changes the order. std::unique drops
            // just neighbouring repeats, so the sort has to come first; the count is then of
            // distinct numbers.
            std::vector<int> sorted = m.regions[size_t(i)].numbers;
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(std::unique(sorted.begin(), sorted.end()) - sorted.begin(), 16);
        }
        QCOMPARE(int(m.regions[6].numbers.size()), 9);

        auto *w = open();
        QCOMPARE(w->regionButtons.size(), 8);
        QCOMPARE(w->regionButtons[0]->toolTip(), QString::fromUtf8("Esta posição, dá até 12 pontos\r\nBasta tirar 1 pedra. para jogar"));
        QCOMPARE(w->regionButtons[6]->toolTip(), QString::fromUtf8("Esta posição dá até 12 pontos\r\nBasta tirar 1 pedra. para jogar"));
        QCOMPARE(w->regionButtons[7]->toolTip(), QString::fromUtf8("Esta posição dá até 7 pontos"));
        QCOMPARE(w->regionButtons[6]->text(), QString::fromUtf8("Posição 7"));

        w->names().press("spb7");
        // On a pad five numbers wide this is the top row 1 to 5 together with the right column 5,
        // 10, 15, 20, 25. They share the 5, which makes nine.
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 3, 4, 5, 10, 15, 20, 25}));
        QCOMPARE(w->padButtons()->numberColor(25), Blue);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("9 dezenas marcadas"));

        // Added to the current marks: "Posição 2" then "Posição 1" gives the union.
        w->btnDesmarcarTodasClick();
        w->names().press("spb2");
        w->names().press("spb1");
        // Two regions of 16 numbers that share 12 give 16 + 16 - 12 = 20.
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
        // "Posição 8" does nothing.
        w->names().press("spb8");
        QCOMPARE(inState(w, nsPool).size(), 20);
    }

    void rowsAndQuadras()
    {
        auto *w = open();
        // Pool mode, so the picked numbers take the pool state that the checks read.
        w->rdoSortearDezenas->setChecked(true);
        Tfrm_pedra3_linha_lotofacil *d = rowsDialog.get();
        const auto &rows = Groups::lotofacilMarking().rows;

        // Equal counts: two in every row, whichever rows were ticked.
        whileShown(d, [d] {
            QVERIFY(d->perRow->isVisible() && d->equal->isVisible());
            QVERIFY(d->rowSpin(5)->isVisible());
            // This tick must have no effect: the equal button takes the first spin for all five
            // rows, 5 × 2 = 10 numbers.
            d->rowBox(3)->setChecked(true);
            d->rowSpin(1)->setValue(2);
            d->equal->Click();
        });
        w->names().press("SpeedButton19");
        const QList<int> blue = inState(w, nsPool);
        QCOMPARE(blue.size(), 10);
        for (const auto &row : rows)
            QCOMPARE(intersect(blue, row).size(), 2);

        // Per row: only the ticked rows, each at its count. The spins "Pedras Iguais" hid
        // at the last showing are shown again.
        whileShown(d, [d] {
            // This showing exists to hide the spins, so that the next one can check that they
            // return.
            d->rb_iguais->setChecked(true);
            d->equal->Click();
        });
        w->names().press("SpeedButton19");
        whileShown(d, [d] {
            // Starts at 2 because the first spin also serves as the common count of the equal
            // choice.
            for (int r = 2; r <= 5; ++r)
                QVERIFY(d->rowSpin(r)->isVisible());
            d->rowBox(1)->setChecked(true);
            d->rowBox(4)->setChecked(true);
            d->rowSpin(1)->setValue(5);
            d->rowSpin(4)->setValue(3);
            d->perRow->Click();
        });
        w->SpeedButton19Click();
        // Row 1 at 5 is the complete row. The total of 8 also proves that the marks of the
        // previous confirmation were replaced and not added to.
        QCOMPARE(intersect(inState(w, nsPool), rows[0]).size(), 5);
        QCOMPARE(intersect(inState(w, nsPool), rows[3]).size(), 3);
        QCOMPARE(inState(w, nsPool).size(), 8);

        // The close box after an earlier equal confirmation: freed, nothing marked.
        whileShown(d, [d] {
            d->rowSpin(1)->setValue(1);
            d->equal->Click();
        });
        w->SpeedButton19Click();
        // One number from each of five rows.
        QCOMPARE(inState(w, nsPool).size(), 5);
        whileShown(d, [] {});
        w->SpeedButton19Click();
        // Closing without a choice still removes the five marks from before.
        QVERIFY(inState(w, nsPool).isEmpty());

        // Quadras: quadra 1 at 3 and quadra 4 at 1.
        Tfrm_pedra2_linha *q = quadrasDialog.get();
        whileShown(q, [q] {
            QVERIFY(q->equal->isVisible());
            q->rowBox(1)->setChecked(true);
            q->rowBox(4)->setChecked(true);
            q->rowSpin(1)->setValue(3);
            q->rowSpin(4)->setValue(1);
            q->rowSpin(2)->setValue(4);   // not ticked: not used
            q->perRow->Click();
        });
        w->names().press("SpeedButton23");
        const QList<int> marked = inState(w, nsPool);
        QCOMPARE(marked.size(), 4);
        // Quadra 1 is 2, 4, 6, 8 and quadra 4 is 1, 3, 5, 7; 3 + 1 gives the total of four.
        QCOMPARE(intersect(marked, {2, 4, 6, 8}).size(), 3);
        QCOMPARE(intersect(marked, {1, 3, 5, 7}).size(), 1);
        // Equal confirmation of the quadra dialog: one per ticked quadra.
        whileShown(q, [q] {
            q->rowBox(2)->setChecked(true);
            q->rowBox(6)->setChecked(true);
            q->equal->Click();
        });
        w->SpeedButton23Click();
        QCOMPARE(intersect(inState(w, nsPool), {10, 12, 14, 16}).size(), 1);
        QCOMPARE(intersect(inState(w, nsPool), {17, 19, 21, 23}).size(), 1);
        // Unlike in the row dialog, the equal button here respects the ticks: two ticked quadras
        // give two numbers, not one from each quadra.
        QCOMPARE(inState(w, nsPool).size(), 2);
    }

    void picksAreUniformAndBounded()
    {
        // Counts outside 0 … size are held to it.
        const std::vector<int> row{6, 7, 8, 9, 10};
        // A count of 9 is cut to the five numbers there are, -1 is raised to 0, and an empty row
        // gives an empty pick.
        QCOMPARE(int(Groups::PickDistinct(row, 9).size()), 5);
        QVERIFY(Groups::PickDistinct(row, -1).empty());
        QVERIFY(Groups::PickDistinct({}, 3).empty());

        // 10,000 seeded picks of two of five: every pair about as often (chi-square, 9
        // degrees of freedom, below the 0.1 % point 27.88).
        const Random::Clock before = Random::setClock([] { return quint64(12345); });
        // Has to live through the whole loop. If every pick were seeded again from the constant
        // clock, the same pair would come out each time.
        Random::OneReseedScope once;
        std::map<std::pair<int, int>, int> pairs;
        for (int i = 0; i < 10000; ++i) {
            std::vector<int> p = Groups::PickDistinct(row, 2);
            QCOMPARE(int(p.size()), 2);
            QVERIFY(p[0] != p[1]);
            // Sorted so that 6, 7 and 7, 6 count as the same pair. Five numbers make 5 × 4 / 2 =
            // 10 pairs, so 1,000 of each are expected.
            std::sort(p.begin(), p.end());
            ++pairs[{p[0], p[1]}];
        }
        Random::setClock(before);
        // Checked before the sum, because a pair that never came up has no entry in the map and
        // would add nothing to it.
        QCOMPARE(int(pairs.size()), 10);
        double chi = 0;
        // A pair that came up 1,050 times adds 50 × 50 / 1000 = 2.5.
        for (const auto &[pair, count] : pairs)
            chi += (count - 1000.0) * (count - 1000.0) / 1000.0;
        QVERIFY2(chi < 27.88, qPrintable(QString::number(chi)));
    }

    void mirrorRemainingAndFixedFirst()
    {
        auto *w = open();
        sizes(w, 1, 1, 1, 2);
        click(w, {2, 1});   // 02 fixed, 01 in the group
        QCOMPARE(w->pad().state(2), nsFixed);
        QCOMPARE(w->pad().state(1), nsInGroup);
        // The mirror sends free numbers to the pool and grouped ones back to free, while a fixed
        // number keeps its state.
        w->names().press("btn_espelho");
        QCOMPARE(w->pad().state(1), nsFree);
        QCOMPARE(w->padButtons()->numberColor(1), Black);
        QCOMPARE(w->pad().state(2), nsFixed);
        QCOMPARE(w->padButtons()->numberColor(2), Red);
        QCOMPARE(inState(w, nsPool), range(3, 25));
        // The fixed cell is emptied too, although 02 stays fixed on the pad.
        QVERIFY(w->pad().grids().fixedCell(0).isEmpty());
        QVERIFY(w->pad().grids().groupCell(0, 0).isEmpty());
        // The 23 pool numbers and the fixed 02.
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("24 dezenas marcadas"));
        // Again: the pool goes free, the free number joins the pool, the fixed one stays.
        w->names().press("btn_espelho");
        QCOMPARE(inState(w, nsPool), QList<int>{1});
        QCOMPARE(inState(w, nsFree), range(3, 25));
        QCOMPARE(w->pad().state(2), nsFixed);

        // Fixed-first: the pad is kept, "Marcar Restantes" shown, the marking panel hidden.
        w->btnLimparClick();
        sizes(w, 1, 2, 2, 5);
        click(w, {5});
        w->rdoEscolherFixas->setChecked(true);
        // The three modes exclude one another.
        QVERIFY(!w->rdoMontagemManual->isChecked() && !w->rdoSortearDezenas->isChecked());
        QVERIFY(w->btnMarcarRestantes->isVisible());
        QVERIFY(w->btnSortearGrupos->isEnabled());
        QVERIFY(w->pnlAuxSorteio->isHidden());
        QCOMPARE(w->pad().state(5), nsFixed);
        QCOMPARE(w->pad().grids().fixedCell(0), QStringLiteral("05"));
        w->names().press("btnMarcarRestantes");
        // The other 24 of the 25 numbers; 05 must stay fixed and not be taken into the pool.
        QCOMPARE(inState(w, nsPool).size(), 24);
        QCOMPARE(w->pad().state(5), nsFixed);
        // Away and back: shown again each time the mode is chosen.
        w->rdoMontagemManual->setChecked(true);
        QVERIFY(w->btnMarcarRestantes->isHidden());
        w->rdoEscolherFixas->setChecked(true);
        QVERIFY(w->btnMarcarRestantes->isVisible());
        QVERIFY(w->pnlAuxSorteio->isHidden());
    }

    void pastContest()
    {
        auto *w = open();
        QCOMPARE(w->ComboBox5->count(), 3);
        // Index 2 holds contest 4, so a list position can't be used as a contest number.
        QCOMPARE(w->ComboBox5->itemText(2), QStringLiteral("4"));
        QVERIFY(w->ComboBox5->isEditable());
        QVERIFY(w->edt_resultado->isReadOnly());
        // The validator takes its text and position by reference, so both need variables. 36
        // characters are too many for the field.
        QString typed(36, QLatin1Char('1'));
        int pos = 0;
        QCOMPARE(w->edt_resultado->validator()->validate(typed, pos), QValidator::Invalid);
        w->btnMarcarTodasClick();

        // A list choice runs the click then the selection.
        emit w->ComboBox5->activated(0);
        // Contest 1 was stored in drawn order, beginning 25, 3, 14. The field shows it ascending,
        // in two digits, with a blank after each number.
        QCOMPARE(w->edt_resultado->text(), QStringLiteral("01 02 03 05 07 09 11 13 14 16 18 20 22 24 25 "));
        // The whole pad was marked before, so the 15 numbers show that a contest replaces the
        // marks.
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 3, 5, 7, 9, 11, 13, 14, 16, 18, 20, 22, 24, 25}));
        // The contest after the gap marks its own numbers (looked up by number).
        emit w->ComboBox5->activated(2);
        // A lookup by position, index 2 plus 1, would ask for contest 3, which is not stored.
        QCOMPARE(inState(w, nsPool), range(11, 25));

        // Enter on typed text; texts that are no stored contest mark nothing.
        w->ComboBox5->setEditText(QStringLiteral("2"));
        QTest::keyClick(w->ComboBox5->lineEdit(), Qt::Key_Return);
        QCOMPARE(inState(w, nsPool), range(1, 15));
        // No number at all, a number below the first contest, one past the last, and the gap
        // between 2 and 4.
        for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("99999"),
                                     QStringLiteral("3")}) {
            // Cleared on each pass so that the comparison sees this pass's message alone.
            f->dialogs->clear();
            w->ComboBox5->setEditText(typed);
            QTest::keyClick(w->ComboBox5->lineEdit(), Qt::Key_Return);
            QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8("O concurso ") + typed
                                                      + QString::fromUtf8(" não foi encontrado no banco de dados")});
            QVERIFY(w->edt_resultado->text().isEmpty());
            // The marks of contest 2 from before the loop stay, though the result field is
            // emptied.
            QCOMPARE(inState(w, nsPool), range(1, 15));
        }
    }

    void previousDraws()
    {
        auto *w = open();
        w->btnMarcarTodasClick();
        TFAnteriores *p = f->picker.get();
        // Queued before the press because the press does not return until the picker is closed.
        QTimer::singleShot(0, p, [p] { p->btnCancel->click(); });
        w->names().press("spb_anteriores");
        // All 25 numbers were marked before; opening the picker drops them even when it is
        // cancelled.
        QCOMPARE(w->pad().MarkedNumberCount(), 0);

        QTimer::singleShot(0, p, [p] {
            // The contests are searched by text because list positions and contest numbers differ.
            // The range runs from contest 1 to contest 1.
            p->cboxInicial->setCurrentIndex(p->cboxInicial->findText(QStringLiteral("1")));
            p->cboxFinal->setCurrentIndex(p->cboxFinal->findText(QStringLiteral("1")));
            p->btnApurarAnteriores->Click();
            p->btnOK->click();
        });
        w->spb_anterioresClick();
        QList<int> expected;
        for (int n = 1; n <= 25; ++n)
            if (p->IsNumberMarked(n))
                expected << n;
        // Without this check two empty lists would compare as equal and the test would prove
        // nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(inState(w, nsPool), expected);
    }

    void layouts()
    {
        auto *w = open();
        // Reads the button's position at the moment of the call, so the same helper serves after
        // each change of layout.
        const auto at = [w](int n) { return w->padButtons()->button(n)->geometry(); };
        QCOMPARE(at(1), QRect(98, 4, 28, 25));
        QCOMPARE(at(25), QRect(98 + 4 * 29, 106, 28, 25));
        // Number n stands in column (n - 1) % 5 and row (n - 1) / 5, counted from 0. For 12 that
        // is column 1 and row 2, hence one step of 29 to the right.
        QCOMPARE(at(12).topLeft(), QPoint(98 + 29, 55));
        QVERIFY(w->rb_linhas->isChecked());
        QCOMPARE(w->rb_par->text(), QStringLiteral("Formação "));
        for (QLabel *l : w->quadraLabels)
            QVERIFY(l->isHidden());

        sizes(w, 1, 1, 1, 2);
        // 7 becomes fixed and 8 goes to the group, so there are states to compare once the buttons
        // have moved.
        click(w, {7, 8});
        w->rb_par->setChecked(true);
        QCOMPARE(at(2).topLeft(), QPoint(59, 8));
        QCOMPARE(at(16).topLeft(), QPoint(148, 38));
        QCOMPARE(at(23).topLeft(), QPoint(208, 104));
        QCOMPARE(at(25).topLeft(), QPoint(119, 137));
        QCOMPARE(w->quadraLabels.size(), 7);
        QCOMPARE(w->quadraLabels[6]->objectName(), QStringLiteral("Label26"));
        QCOMPARE(w->quadraLabels[6]->text(), QStringLiteral("Q7"));
        QCOMPARE(w->quadraLabels[6]->pos(), QPoint(161, 101));
        QVERIFY(w->quadraLabels[0]->isVisibleTo(w));
        w->rb_linhas->setChecked(true);
        // Choosing the row layout again does not bring back the opening positions: the left edge
        // is now 59 instead of 98 and the rows are 28 apart.
        QCOMPARE(at(1).topLeft(), QPoint(59, 4));
        QCOMPARE(at(25).topLeft(), QPoint(59 + 4 * 29, 4 + 4 * 28));
        QVERIFY(w->quadraLabels[0]->isHidden());
        // Buttons moved only.
        QCOMPARE(w->pad().state(7), nsFixed);
        QCOMPARE(w->pad().state(8), nsInGroup);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("2 dezenas marcadas"));

        // The matrices' radio on the same panel: choosing a layout ends its recording.
        auto *matrices = new Controls::RadioButton(QStringLiteral("Trabalhar"), w->PanelContem);
        // The window tells that matrices are being recorded from this pointer, so the radio button
        // has to be assigned before it is checked.
        w->rbMatrizes = matrices;
        matrices->setChecked(true);
        QVERIFY(!w->rb_linhas->isChecked());
        click(w, {9});
        // The marks are indexed by the number itself, so entry 9 needs a size above 9. It is
        // checked first to keep the access in range.
        QVERIFY(w->MatrixMarks.size() > 9);
        QCOMPARE(w->MatrixMarks[9], 9);
        w->rb_par->setChecked(true);
        QVERIFY(!matrices->isChecked());
        click(w, {9, 10});
        QVERIFY(w->MatrixMarks.size() > 10);
        // Entry 10 is still 0: the pad was clicked after the layout choice had ended the
        // recording.
        QCOMPARE(w->MatrixMarks[10], 0);
        w->rbMatrizes = nullptr;
    }

    void padHelp()
    {
        auto *w = open();
        QVERIFY(w->Image3->isHidden());
        w->ajuda->setChecked(true);
        QVERIFY(w->Image3->isVisible());
        QCOMPARE(w->Image3->cursor().shape(), Qt::WhatsThisCursor);
        // One message per entry of the pointer.
        QTest::mouseMove(w->Image3, QPoint(10, 10));
        QTest::mouseMove(w->Image3, QPoint(12, 12));
        // The second move stays inside the image and must not bring up the message again.
        QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8(
                                          "Clique em um dos Botões para Escolher um Número \r\npara jogar, manualmente ou automáticamente.")});
        // The other help texts are read directly, without moving the pointer over the buttons.
        QCOMPARE(w->helpText(QStringLiteral("btn_espelho")),
                 QString::fromUtf8("Clicando neste botão você marcará todas   \r\nas pedras que estão desmarcadas ou vice e versa. "));
        QCOMPARE(w->helpText(QStringLiteral("spb_anteriores")),
                 QString::fromUtf8("Clicando neste botão você terá acesso   \r\na uma nova forma de efetuar seus jogos . "));
        w->ajuda->setChecked(false);
        QVERIFY(w->Image3->isHidden());
    }

    void splitByDelimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("trailing blank") << "01 02 03 " << QStringList{"01", "02", "03"};
        // Tabs and line ends separate items as the blank does, and neither a run nor a leading
        // blank produces an empty item.
        QTest::newRow("runs and tabs") << "  01\t\t02  \r\n03" << QStringList{"01", "02", "03"};
        QTest::newRow("quoted") << "\"a b\" 05" << QStringList{"a b", "05"};
        // Blanks alone give an empty list, not a list with one empty text.
        QTest::newRow("empty") << "   " << QStringList{};
    }
    void splitByDelimiter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(Groups::SplitByDelimiter(QLatin1Char(' '), text), items);
    }
};

QTEST_MAIN(CompositeMarkingTest)
#include "tst_composite_marking.moc"
