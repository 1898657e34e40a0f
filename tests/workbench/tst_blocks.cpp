// The blocks tab: cutting the bet list into blocks, testing them, keeping or deleting
// bets of every block, widening bets from their block's numbers and handing back.
#include "BetListModel.h"
#include "Random.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>

class BlocksTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    const QStringList bets{"01 02 03 04 05 06", "01 02 03 04 10 11", "01 02 03 10 11 12", "01 02 03 04 07 20",
                           "20 21 22 23 24 25", "01 02 03 04 30 31", "01 30 31 32 33 34", "01 02 30 31 32 33",
                           "01 02 03 30 31 32", "02 03 04 05 07 40"};

    CheckWorkbench *sent(int perBlock)
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        w->LoadFromText(bets.join("\r\n"));
        press(w, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(perBlock);
        return w;
    }
    static void keepOrDelete(CheckWorkbench *w, const char *radio, int c)
    {
        control<QRadioButton>(w, radio)->setChecked(true);
        control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->setValue(c);
        press(w, "btnDeixarExcluirApostasMatrizes");
    }
    static void widen(CheckWorkbench *w, int k)
    {
        control<QSpinBox>(w, "spinAddPedrasApostaMatriz")->setValue(k);
        press(w, "btnAddPedrasApostaMatriz");
    }
    QString lastMessage() const { return f->dialogs.shown().isEmpty() ? QString() : f->dialogs.shown().last().text; }

private slots:
    void init()
    {
        f = std::make_unique<WorkbenchFixture>();
        Random::setSeed(12345);
    }
    void cleanup() { f.reset(); }

    void sendAndTest()
    {
        CheckWorkbench *w = sent(3);
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabMatrizes"));
        QCOMPARE(w->blockLines(), bets);
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"10 apostas de", "6 dezenas cada"}));
        press(w, "btnTestarPorMatriz");
        QVERIFY(labelText(w, "lblNumMatrizes").startsWith(QStringLiteral("4 matrizes / 3 apostas / ")));
        const QStringList unions = listTexts(w, "lboxMatrizes");
        QCOMPARE(unions.size(), 4);
        QCOMPARE(unions.last().split(' ').size(), 6);   // the last block holds one bet
        const QStringList tests = listTexts(w, "lboxTestesGerados");
        QCOMPARE(tests.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(tests[i].startsWith(QString::number(i + 1) + QStringLiteral(" - ")));
        QCOMPARE(labelText(w, "lblNumMatrizes"),
                 QStringLiteral("4 matrizes / 3 apostas / %1 dezenas").arg(unions.first().split(' ').size()));
    }

    void keepAndDelete()
    {
        CheckWorkbench *w = sent(3);
        press(w, "btnTestarPorMatriz");
        keepOrDelete(w, "radioDeixarApostasMatriz", 2);
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 2);
        const QStringList left = w->blockLines();
        QCOMPARE(left.size(), 7);   // 2, 2, 2 and the lone last bet
        QCOMPARE(left.last(), bets.last());
        for (int b = 0; b < 3; ++b)   // each kept bet comes from its own block, in order
            for (int i = 0; i < 2; ++i) {
                const int at = int(bets.indexOf(left[b * 2 + i]));
                QVERIFY(at >= b * 3 && at < b * 3 + 3);
            }
        QCOMPARE(listTexts(w, "lboxMatrizes").size(), 4);
        QVERIFY(labelText(w, "lblNumMatrizes").startsWith(QStringLiteral("4 matrizes / 2 apostas / ")));

        // Keeping more than a block holds deletes nothing but retests.
        keepOrDelete(w, "radioDeixarApostasMatriz", 5);
        QCOMPARE(w->blockLines(), left);
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 2);

        // Deleting more than a block holds is refused.
        const qsizetype before = f->dialogs.shown().size();
        keepOrDelete(w, "radioExcluirApostasMatriz", 4);
        QCOMPARE(f->dialogs.shown().size(), before + 1);
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de apostas a excluir não pode ser maior que apostas por maatriz"));
        QCOMPARE(w->blockLines(), left);

        // Deleting a whole block: the spin stays at 1, the partial block stays.
        keepOrDelete(w, "radioExcluirApostasMatriz", 2);
        QCOMPARE(w->blockLines(), QStringList{bets.last()});
        QCOMPARE(control<QSpinBox>(w, "spinApostasPorMatriz")->value(), 1);
    }

    void nothingWithoutChoice()
    {
        CheckWorkbench *w = sent(3);
        control<QSpinBox>(w, "spinDeixarExcluirApostasMatrizes")->setValue(1);
        press(w, "btnDeixarExcluirApostasMatrizes");
        QCOMPARE(w->blockLines(), bets);
        keepOrDelete(w, "radioExcluirApostasMatriz", 0);
        QCOMPARE(w->blockLines(), bets);
    }

    void widening()
    {
        CheckWorkbench *w = sent(3);
        widen(w, 2);   // no union before a test
        QCOMPARE(lastMessage(), QStringLiteral("Teste as matrizes antes de adicionar pedras."));
        QCOMPARE(w->blockLines(), bets);

        press(w, "btnTestarPorMatriz");
        widen(w, 0);
        QCOMPARE(w->blockLines(), bets);
        // The lone last bet has no free number in its own block.
        widen(w, 1);
        QCOMPARE(lastMessage(), QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."));
        QCOMPARE(w->blockLines(), bets);
    }

    void wideningAddsBlockNumbersLast()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // Two blocks of two bets, each with at least two numbers free in its block.
        const QStringList four{"01 02 03 04 05 06", "07 08 09 10 11 12", "20 21 22 23 24 25", "20 21 22 23 26 27"};
        w->LoadFromText(four.join("\r\n"));
        press(w, "btnEnviarSimplesParaMatrizes");
        control<QSpinBox>(w, "spinApostasPorMatriz")->setValue(2);
        press(w, "btnTestarPorMatriz");
        const QStringList unions = listTexts(w, "lboxMatrizes");
        widen(w, 2);
        const QStringList wide = w->blockLines();
        QCOMPARE(wide.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const QStringList n = wide[i].split(' ');
            QCOMPARE(n.size(), 8);
            QCOMPARE(QSet<QString>(n.begin(), n.end()).size(), 8);
            QVERIFY(wide[i].startsWith(four[i] + ' '));
            const QStringList blockNumbers = unions[i / 2].split(' ');
            QVERIFY(blockNumbers.contains(n[6]) && blockNumbers.contains(n[7]));
        }
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"4 apostas de", "8 dezenas cada"}));
        // The second block could only add 24..27 it lacks.
        QCOMPARE(listTexts(w, "lboxMatrizes").size(), 2);
    }

    void handBack()
    {
        CheckWorkbench *w = sent(3);
        press(w, "btnTestarPorMatriz");
        // The last block's union is one bet of six; the others are larger.
        press(w, "btnEnviarMatrizesParaRezezizoverAimples");
        QCOMPARE(lastMessage(),
                 QStringLiteral("Conferência não pode ser efetuada.\rHá divergência no nr. de dezenas entre matrizes."));
        QCOMPARE(w->betList()->count(), 10);

        keepOrDelete(w, "radioDeixarApostasMatriz", 1);
        QCOMPARE(w->blockLines().size(), 4);
        press(w, "btnApostasMatzParaConfSimples");
        QCOMPARE(w->betLines(), w->blockLines());
        QCOMPARE(control<QTabWidget>(w, "PageControl1")->currentIndex(), 0);
    }

    void emptyList()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        press(w, "btnEnviarSimplesParaMatrizes");
        QCOMPARE(listTexts(w, "lboxNumApostasMatrizes"), (QStringList{"0 apostas de", "0 dezenas cada"}));
        press(w, "btnTestarPorMatriz");
        QVERIFY(listTexts(w, "lboxMatrizes").isEmpty());
        const MemoryTable &t = f->engine(GameCode::MegaSena)->cdsApostasMatrizes;
        QVERIFY(!t.isOpen() || t.recordCount() == 0);
        press(w, "btnApostasMatzParaConfSimples");
        QVERIFY(w->betList()->isEmpty());
    }
};

QTEST_MAIN(BlocksTest)
#include "tst_blocks.moc"
