// Lotomania matrices: picking a line, the "Gerar com Matrizes" runs (no question inside, asked
// again afterwards, "Parar" ends the run), "Sorteio Matriz" with the player's picks, and the
// quadra picks of "Quadrantes" with their spread over the four places.
#include "LotomaniaTestSupport.h"
#include "Random.h"
#include "RowPickDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QTimer>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {

QString numbersText(const QList<int> &numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
    return out.join(u' ');
}

QList<int> pooled(CompositeCombiner *w)
{
    QList<int> out;
    for (int n = 1; n <= 100; ++n)
        if (w->pad().state(n) == int(Groups::CombinerPad::Pool))
            out << n;
    return out;
}

// Line A holds 01 … 19 and "00"; line B 21 … 40.
const QString lineA = numbersText(range(1, 19) << 100);
const QString lineB = numbersText(range(21, 40));

} // namespace

class LotomaniaMatricesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;
    std::unique_ptr<Tfrm_pedra_linha_lotomania> quadras;

    TFTrevanorcomposto_lotomania *openClean() { return openFresh(*f); }
    // The quadra dialog answered: per quadra counts, or the chosen quadras with a common count;
    // an empty map closes it by its close box.
    void answerQuadras(const QMap<int, int> &rows, bool perRow, int common = 0)
    {
        RowPickDialog *d = quadras.get();
        QTimer::singleShot(0, d, [d, rows, perRow, common] {
            if (rows.isEmpty()) {
                d->reject();
                return;
            }
            for (int q = 1; q <= 25; ++q)   // the boxes stay ticked from the last showing
                d->rowBox(q)->setChecked(false);
            for (auto it = rows.begin(); it != rows.end(); ++it) {
                d->rowBox(it.key())->setChecked(true);
                d->rowSpin(it.key())->setValue(it.value());
            }
            if (perRow) {
                d->perRow->Click();
            } else {
                d->rowSpin(1)->setValue(common);
                d->equal->Click();
            }
        });
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        quadras = std::make_unique<Tfrm_pedra_linha_lotomania>();
        frm_pedra_linha_lotomania = quadras.get();
    }
    void cleanupTestCase()
    {
        frm_pedra_linha_lotomania = nullptr;
        quadras.reset();
        f.reset();
    }
    void cleanup()
    {
        f->closeAll();
        Random::setClock({});
    }

    void pickLine()
    {
        auto *w = openClean();
        // The shared tools' controls, one of each name ("CheckBox2" stays the 50 shortcut).
        QCOMPARE(w->names().widget(QStringLiteral("CheckBox2"))->property("text").toString(),
                 QStringLiteral("Igual A  50 Clique Aqui"));
        QCOMPARE(w->rbMatrizes->text(), QStringLiteral("Trabalhar com Sorteio Matrizes"));
        QCOMPARE(w->rbnao->text(), QString::fromUtf8("Não "));
        QVERIFY(w->names().widget(QStringLiteral("btnSorteioMatriz"))->isHidden());

        w->matrices().add(QStringLiteral("01 02"));
        w->matrices().add(QStringLiteral("03 04"));
        w->matrices().add(QStringLiteral("ab 150 07  00 99"));
        w->padButtons()->button(50)->Click();
        w->matrices().setItemIndex(2);
        w->Listbox_matrizesClick();
        QCOMPARE(w->itemselecionado2->text(), QString::fromUtf8("O Jogo Selecionado é o de número:  3"));
        QCOMPARE(w->numeros->text(), QString::fromUtf8("O item selecionado é: ab 150 07  00 99"));
        QCOMPARE(pooled(w), (QList<int>{7, 99, 100}));   // "ab" and "150" left out, "00" is 100
        QCOMPARE(w->pad().state(50), int(Groups::CombinerPad::Free));

        w->matrices().setItemIndex(-1);
        w->Listbox_matrizesClick();
        QCOMPARE(w->itemselecionado2->text(), QString::fromUtf8("O Jogo Selecionado é o de número:  0"));
        QCOMPARE(w->numeros->text(), QStringLiteral("Nenhum item selecionado."));
        QVERIFY(pooled(w).isEmpty());
    }

    void matrixRun_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keep");
        QTest::newRow("SpeedButton30") << "SpeedButton30" << 2 << "concatenar3";
        QTest::newRow("SpeedButton32") << "SpeedButton32" << 3 << "concatenar4x";
        QTest::newRow("SpeedButton36") << "SpeedButton36" << 4 << "concatenar5x";
        QTest::newRow("g5") << "g5" << 5 << "concatenar6x";
    }
    void matrixRun()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(QString, keep);
        auto *w = openClean();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 0, 5, 4, 10);
        fill(w->box(box), {"old"});
        w->matrices().add(lineA);
        w->matrices().add(lineB);
        w->names().press(button);
        QVERIFY2(f->dialogs->texts().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QVERIFY(w->names().control<Controls::CheckBox>(keep)->isChecked());
        const QStringList built = lines(w->box(box));
        QCOMPARE(built.size(), 1 + 12);   // C(4, 2) games per line
        QCOMPARE(built.first(), QStringLiteral("old"));
        bool hundred = false;
        for (int i = 1; i < built.size(); ++i) {
            const QStringList source = (i <= 6 ? lineA : lineB).split(u' ');
            const QStringList game = built[i].split(u' ', Qt::SkipEmptyParts);
            QCOMPARE(game.size(), 10);
            for (const QString &n : game)
                QVERIFY2(source.contains(n), qPrintable(built[i]));
            hundred = hundred || game.contains(QStringLiteral("00"));
        }
        QVERIFY(hundred);
        // The run is over: the count question is back for the player's builds, and the
        // count of marked numbers tells the last line's.
        QVERIFY(!w->SkipCountQuestion);
        QCOMPARE(w->pad().MarkedNumberCount(), 20);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("20 dezenas marcadas"));
        QCOMPARE(w->pad().CountText(), QStringLiteral("20 dezenas marcadas"));
    }

    void matrixRunEdges()
    {
        auto *w = openClean();
        w->rdoSortearDezenas->setChecked(true);
        sizes(w, 0, 5, 4, 10);
        // An empty list: the keep box ticked, nothing else.
        w->names().press(QStringLiteral("SpeedButton30"));
        QVERIFY(w->keepBox(2)->isChecked());
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(f->dialogs->texts().isEmpty());
        QVERIFY(!w->SkipCountQuestion);

        // A line too short for the sizes: the refusals, then the next line is built.
        w->matrices().add(QStringLiteral("01 02 03"));
        w->matrices().add(lineB);
        w->names().press(QStringLiteral("SpeedButton30"));
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(w->box(2).count(), 6);
        QVERIFY(!w->SkipCountQuestion);

        // "Parar" in the second line's build: the first line's games stay, the third line is
        // never built.
        f->dialogs->clear();
        w->box(2).clear();
        w->matrices().clear();
        for (const QString &l : {lineA, lineB, lineA})
            w->matrices().add(l);
        auto *stopper = new QObject(w);
        connect(w->ProgressBar1, &QProgressBar::valueChanged, stopper, [w, stopper](int v) {
            if (v > 0 && w->matrices().itemIndex() == 1 && !stopper->property("done").toBool()) {
                stopper->setProperty("done", true);
                w->btnCancelarMontagemClick();
            }
        });
        w->names().press(QStringLiteral("SpeedButton30"));
        QCOMPARE(w->box(2).count(), 6);
        for (const QString &game : lines(w->box(2)))
            QVERIFY(!game.contains(QStringLiteral("21")));
        QVERIFY(!w->SkipCountQuestion);
        QCOMPARE(w->matrices().itemIndex(), 1);
    }

    void sorteioMatriz()
    {
        auto *w = openClean();
        QWidget *draw = w->names().widget(QStringLiteral("btnSorteioMatriz"));
        // An empty list: the fixed choice and the picks cleared, nothing built.
        w->names().press(QStringLiteral("rbMatrizes"));
        QVERIFY(!draw->isHidden());
        sizes(w, 0, 2, 2, 4);
        w->padButtons()->button(15)->Click();   // a pick
        QVERIFY(w->MatrixMarks.size() > 15);
        QCOMPARE(w->MatrixMarks[15], 15);
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QVERIFY(w->rdoEscolherFixas->isChecked());
        QVERIFY(w->rbMatrizes->isChecked());
        QCOMPARE(w->MatrixMarks[15], 0);

        // The line and the pick into one sorted game, "00" last, into box 2 after its lines.
        w->SetNumberState(15, Groups::CombinerPad::Free);
        w->padButtons()->button(15)->Click();
        QCOMPARE(w->MatrixMarks[15], 15);
        w->matrices().add(QStringLiteral("07 03 00"));
        fill(w->box(2), {"old"});
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QVERIFY2(f->dialogs->texts().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(lines(w->box(2)), (QStringList{"old", "03 07 15 00"}));
        QVERIFY(w->rbMatrizes->isChecked());
        QVERIFY(!w->SkipCountQuestion);

        // The picks were cleared by the run: the next one builds the line alone; with
        // cb_matriz2 ticked it goes into box 3.
        w->matrices().clear();
        w->matrices().add(QStringLiteral("04 02 01 03"));
        w->cb_matriz2->setChecked(true);
        w->names().press(QStringLiteral("btnSorteioMatriz"));
        QCOMPARE(lines(w->box(3)), QStringList{"01 02 03 04"});
        QCOMPARE(w->box(2).count(), 2);
    }

    void quadraPicks()
    {
        QCOMPARE(TFTrevanorcomposto_lotomania::quadraNumbers(1), (std::array<int, 4>{1, 2, 11, 12}));
        QCOMPARE(TFTrevanorcomposto_lotomania::quadraNumbers(5), (std::array<int, 4>{9, 10, 19, 20}));
        QCOMPARE(TFTrevanorcomposto_lotomania::quadraNumbers(25), (std::array<int, 4>{89, 90, 99, 100}));

        auto *w = openClean();
        w->rdoSortearDezenas->setChecked(true);
        w->keepBox(1)->setChecked(true);
        // Per quadra: two of quadra 25; the pad was cleared first, the keep box unticked.
        w->padButtons()->button(50)->Click();
        answerQuadras({{25, 2}}, true);
        w->names().press(QStringLiteral("SpeedButton20"));
        QVERIFY(quadras->perRow->isVisibleTo(quadras.get()) && !quadras->equal->isVisibleTo(quadras.get()));
        QVERIFY(quadras->rowSpin(7)->isVisibleTo(quadras.get()));
        QList<int> got = pooled(w);
        QCOMPARE(got.size(), 2);
        for (int n : got)
            QVERIFY(QList<int>({89, 90, 99, 100}).contains(n));
        QVERIFY(!w->keepBox(1)->isChecked());

        // The same count for every chosen quadra.
        answerQuadras({{1, 1}, {5, 1}}, false, 3);
        w->names().press(QStringLiteral("SpeedButton19"));
        QVERIFY(!quadras->perRow->isVisibleTo(quadras.get()) && quadras->equal->isVisibleTo(quadras.get()));
        QVERIFY(!quadras->rowSpin(7)->isVisibleTo(quadras.get()) && quadras->rowSpin(1)->isVisibleTo(quadras.get()));
        got = pooled(w);
        QCOMPARE(got.size(), 6);
        int first = 0;
        for (int n : got)
            first += QList<int>({1, 2, 11, 12}).contains(n);
        QCOMPARE(first, 3);

        // Closed by its close box: the pad cleared only.
        answerQuadras({}, true);
        w->names().press(QStringLiteral("SpeedButton20"));
        QVERIFY(pooled(w).isEmpty());
    }

    void quadraPlacesAreUniform()
    {
        // 400 clicks, one place in each of the 25 quadras: 10,000 picks, each place 2,500
        // times expected. Chi-square with 3 degrees of freedom under 16.27 (p = 0.001).
        auto *w = openClean();
        w->rdoSortearDezenas->setChecked(true);
        quint64 tick = 0;
        Random::setClock([&tick] { return (tick += 2654435761u); });
        std::array<int, 4> seen{};
        QMap<int, int> everyQuadra;
        for (int q = 1; q <= 25; ++q)
            everyQuadra.insert(q, 1);
        for (int click = 0; click < 400; ++click) {
            answerQuadras(everyQuadra, true);
            w->SpeedButton20Click();
            for (int q = 1; q <= 25; ++q) {
                const std::array<int, 4> quadra = TFTrevanorcomposto_lotomania::quadraNumbers(q);
                int inQuadra = 0;
                for (int p = 0; p < 4; ++p)
                    if (w->pad().state(quadra[size_t(p)]) == int(Groups::CombinerPad::Pool)) {
                        ++seen[size_t(p)];
                        ++inQuadra;
                    }
                QCOMPARE(inQuadra, 1);
            }
        }
        double chi = 0;
        for (int c : seen)
            chi += (c - 2500.0) * (c - 2500.0) / 2500.0;
        QVERIFY2(chi < 16.27, qPrintable(QStringLiteral("chi-square %1").arg(chi)));
    }
};

QTEST_MAIN(LotomaniaMatricesTest)
#include "tst_lotomania_matrices.moc"
