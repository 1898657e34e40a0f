// The Quina, Mega-Sena and Dupla Sena finders: what their rows change.
#include "BetListModel.h"
#include "FinderFixture.h"
#include "FinderSimplifier.h"
#include "MemoryTable.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {

// Gives the draw as a set, so the lookups in checkCounts don't depend on ball order. A NULL ball
// would enter as 0, because toInt() returns 0 for it.
QSet<int> numbersOf(const SeedDraw &d)
{
    QSet<int> s;
    for (const QVariant &b : d.balls)
        s.insert(b.toInt());
    return s;
}

// The count of every group the window found, checked the plain way.
void checkCounts(FinderWindow *w, const QList<SeedDraw> &draws, int k)
{
    // The check goes from the window's rows to the draws: it proves the counts that are listed,
    // not that every group is listed. wholeDrawGroups adds a row-count comparison for that.
    for (int r = 0; r < w->CdsNum->recordCount(); ++r) {
        const Row row = w->CdsNum->rowAt(r);
        int expected = 0;
        for (const SeedDraw &d : draws) {
            const QSet<int> s = numbersOf(d);
            bool all = true;
            // The first k columns hold the group, so k has to match the size ticked before the
            // run. For a row 8, 18 with k = 2, a draw holding 8 but not 18 leaves all false and
            // adds 0.
            for (int i = 0; i < k; ++i)
                all = all && s.contains(int(row.integer(i)));
            expected += all;
        }
        // The count stands in the column after the letter columns, so its index comes from the
        // game's field list and not from k.
        QCOMPARE(int(row.integer(int(w->game().letterFields.size()))), expected);
    }
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, so ticks, results and recorded
// dialogs of one test don't reach the next.
class TestFinderVariants : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { x = std::make_unique<FinderFixture>(); }
    void cleanup() { x.reset(); }

    void quinaCountsAndEightApart();
    void wholeDrawGroups();
    void duplaSenaFirstDrawAndPairsLeftover();
    void linesAndSendModes();
    void escAndEnter();
    void quinaInvalidRange();
    void tipsOnAndOff();
    void releasedByAnotherFinder();

private:
    std::unique_ptr<FinderFixture> x;
};

void TestFinderVariants::quinaCountsAndEightApart()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas_quina>();
    QCOMPARE(w->windowTitle(), QStringLiteral("Probabilidade Quina: Números que mais saem juntos"));
    QCOMPARE(w->Chk.size(), 80);
    QCOMPARE(w->RdgQtd.size(), 4);
    QCOMPARE(w->groupSize(), 4);
    QCOMPARE(w->BtnGerar->text(), QStringLiteral("&Gerar"));
    QCOMPARE(w->BtnCancel->text(), QStringLiteral("Cancelar  Gerar"));
    QVERIFY(!w->spb_videos && !w->leftCard && w->edtQtdeFica);
    w->RdgQtd[0]->setChecked(true);
    w->BtnGerarClick();
    // The gauge's maximum is the number of possible pairs of 80 numbers: 80 * 79 / 2 = 3160.
    QCOMPARE(w->Gauge1->maximum(), 3160);
    checkCounts(w, x->quina, 2);
    // 8 is told apart from 18 ... 80: only 8 ticked with one partner.
    for (int n = 1; n <= 80; ++n)
        w->Chk[n - 1]->setChecked(n == 8 || n == 18 || n == 80);
    // Three ticked numbers leave the pairs 8-18, 8-80 and 18-80. If 8 were matched as a digit
    // inside 18 or 80, the counts of its pairs would come out above those of checkCounts.
    w->BtnGerarClick();
    checkCounts(w, x->quina, 2);
}

// With groups as large as a draw, each draw holds exactly one group, so the rows equal the draws
// as long as no draw repeats. RdgQtd starts at pairs, so index 3 means five numbers and index 4
// means six.
void TestFinderVariants::wholeDrawGroups()
{
    auto *q = OpenToolWindow<Tfrm_estatisticas_quina>();
    q->RdgQtd[3]->setChecked(true);
    q->BtnGerarClick();
    QCOMPARE(q->CdsNum->recordCount(), x->quina.size());
    checkCounts(q, x->quina, 5);
    auto *m = OpenToolWindow<Tfrm_estatisticas_msena>();
    m->RdgQtd[4]->setChecked(true);
    m->BtnGerarClick();
    QCOMPARE(m->CdsNum->recordCount(), x->f->megaSena.size());
    // All choices of 6 out of 60. The gauge's maximum stays at this figure although the table ends
    // with just one row per draw.
    QCOMPARE(m->Gauge1->maximum(), 50063860);
    checkCounts(m, x->f->megaSena, 6);
}

void TestFinderVariants::duplaSenaFirstDrawAndPairsLeftover()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas_dplsena>();
    QCOMPARE(w->BtnGerar->objectName(), QStringLiteral("BitBtn1"));
    QCOMPARE(w->BtnGerar->text(), QStringLiteral("Gerar1"));
    QVERIFY(!w->edtQtdeFica && !w->autorelevo);
    QCOMPARE(w->spb_videos->objectName(), QStringLiteral("SpeedButton51"));
    w->RdgQtd[0]->setChecked(true);
    w->BtnGerarClick();
    // The counts are compared with the first draw of each contest alone; counting the second draw
    // too would make them too high.
    checkCounts(w, x->duplaFirst, 2);
    x->f->dialogs->clear();
    w->BtnSimplificarClick();
    QCOMPARE(x->f->dialogs->texts(), QStringList{"Filtragem com sucesso."});
    // Pairs, then the numbers no pair covers, by count.
    int pairs = 0, ones = 0;
    // A NULL second column marks a one-number row. The conditional yields the variable itself, so
    // the increment lands on ones or pairs.
    for (int r = 0; r < w->CdsNum2->recordCount(); ++r)
        (w->CdsNum2->rowAt(r).isNull(1) ? ones : pairs)++;
    // Every ticked number no pair covers gets its one-number row.
    QCOMPARE(pairs * 2 + ones, 50);
    // Without a leftover number the sum above would hold for pairs alone and the one-number rows
    // would go untested.
    QVERIFY(ones > 0);
    QVERIFY(w->CdsNum2->hasIndex("Ordem"));
    QCOMPARE(w->Listapostas->text(0).size(), 18);
}

// Runs the same steps for three games; the table holds what differs between them: line width, game
// code and whether the checking program is started before the list is looked at.
void TestFinderVariants::linesAndSendModes()
{
    const struct {
        const char *cls;
        int width;
        quint32 code;
        bool startFirst;
    } rows[] = {{"Tfrm_estatisticas_quina", 15, 5, false},
                {"Tfrm_estatisticas_msena", 18, 4, true},
                {"Tfrm_estatisticas_dplsena", 18, 1, false}};
    for (const auto &r : rows) {
        // The recorders belong to the fixture and outlive each pass, so they are emptied here;
        // otherwise the sizes below would add up over the games.
        x->sender->sent.clear();
        x->starter->starts.clear();
        auto *w = qobject_cast<FinderWindow *>(OpenToolWindow(QLatin1String(r.cls)));
        // An empty list: Mega-Sena still starts the checking program first.
        x->f->dialogs->clear();
        w->SpeedButton2Click();
        QCOMPARE(x->f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        QCOMPARE(x->starter->starts.size(), r.startFirst ? 1 : 0);
        w->RdgQtd[0]->setChecked(true);
        w->BtnGerarClick();
        w->SpeedButton2Click();
        // One entry after two clicks shows that the refused click on the empty list sent nothing.
        QCOMPARE(x->sender->sent.size(), 1);
        QCOMPARE(x->sender->sent[0].gameCode, r.code);
        // The text ends with a line break, so split() leaves an empty last piece: 3 rows give 4
        // pieces. Hence the minus one here and the loop that stops before the last piece.
        const QList<QByteArray> lines = x->sender->sent[0].text.split('\n');
        QCOMPARE(lines.size() - 1, w->CdsNum->recordCount());
        for (int i = 0; i + 1 < lines.size(); ++i)
            QCOMPARE(lines[i].size(), r.width + 1);
        ToolWindows::frameOf(w)->close();
        StatsFixture::settle();
    }
}

void TestFinderVariants::escAndEnter()
{
    auto *d = OpenToolWindow<Tfrm_estatisticas_dplsena>();
    // Focus and key handling depend on the active window, so the main window is made active before
    // the keys are sent.
    QApplication::setActiveWindow(x->f->main.get());
    d->Chk[0]->setFocus();
    QTest::keyClick(d->Chk[0], Qt::Key_Escape);
    QVERIFY(d->CancelRequested);
    // Enter runs; the remembered cancel is asked at its first step.
    x->f->dialogs->clear();
    // The answer is set before the key press because the question comes up while keyClick() is
    // still running.
    x->f->dialogs->answer(Dialogs::No);
    QTest::keyClick(d->Chk[0], Qt::Key_Return);
    QCOMPARE(x->f->dialogs->texts(), QStringList{"Deseja Cancelar ?"});
    QVERIFY(d->CdsNum->recordCount() > 0);
}

void TestFinderVariants::quinaInvalidRange()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas_quina>();
    w->BtnGerarClick();
    QVERIFY(!w->lbltotal->text().isEmpty());
    const int rows = w->CdsNum->recordCount();
    x->f->dialogs->clear();
    w->cbFinal->setEditText("abc");
    w->BtnGerarClick();
    QCOMPARE(x->f->dialogs->texts(), QStringList{"'abc' não é um valor inteiro válido"});
    // A refused run empties the total but keeps the old rows. Simplifying is then refused although
    // rows exist, so the caption decides and not the table.
    QCOMPARE(w->lbltotal->text(), QString());
    QCOMPARE(w->CdsNum->recordCount(), rows);
    x->f->dialogs->clear();
    w->BtnSimplificarClick();
    QCOMPARE(x->f->dialogs->texts(), QStringList{"Você tem que gerar os jogos primeiro"});
}

void TestFinderVariants::tipsOnAndOff()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas_msena>();
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once and doesn't take ownership, so one event on the stack can serve
    // several widgets.
    QApplication::sendEvent(w->BtnCancel, &move);
    QCOMPARE(w->BtnCancel->toolTip(), QString());
    w->cb_ajuda->setChecked(true);
    QApplication::sendEvent(w->BtnCancel, &move);
    QVERIFY(w->BtnCancel->toolTip().startsWith(QStringLiteral("clique aqui para cancelar a geração ")));
    QVERIFY(w->Image9->isHidden());
    auto *d = OpenToolWindow<Tfrm_estatisticas_dplsena>();
    d->cb_ajuda->setChecked(true);
    QApplication::sendEvent(d->BtnGerar, &move);
    // This button has no tip even with the help box ticked.
    QCOMPARE(d->BtnGerar->toolTip(), QString());
}

void TestFinderVariants::releasedByAnotherFinder()
{
    // What the other finders' menu items do first: a live Lotofácil finder with a
    // result goes, its reference cleared.
    QPointer<Tfrm_estatisticas> w = OpenToolWindow<Tfrm_estatisticas>();
    w->BtnGerarClick();
    ReleaseOtherGameWindows({"Tfrm_estatisticas"});
    // The window is gone after pending events have run; the QPointer turns null at its deletion,
    // where a plain pointer would dangle.
    StatsFixture::settle();
    QVERIFY(w.isNull());
    QVERIFY(!ToolWindowReference<Tfrm_estatisticas>());
    QVERIFY(OpenToolWindow<Tfrm_estatisticas_quina>());
}

QTEST_MAIN(TestFinderVariants)
#include "tst_finder_variants.moc"
