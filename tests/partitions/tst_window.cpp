// The partition statistics windows in the main window: opening, activation, loading,
// counting triggers, the list, deletion, tips and looks.
#include "Controls.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include "PartitionEditor.h"
#include "PartitionStatistics.h"
#include "RowSet.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include "SortedListView.h"
#include "StatBarChart.h"
#include "ViewerParts.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>

using Draw = GroupCounting::MemoryCounter::Draw;

namespace {

// The background of an edit is what marks its number as drawn, so the colour checks read it from
// the palette.
QColor base(const QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Base);
}

// A drawn even number is Aqua, a drawn odd one Red, and a number not drawn White. Aqua and White
// also band the rows of the list.
const QColor White(255, 255, 255), Aqua(0, 255, 255), Red(255, 0, 0);

// Gives the texts of one column from top to bottom as the list shows them, so comparing two
// results also compares the row order.
QStringList column(QTreeWidget *list, int c)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

// processEvents() leaves deleteLater() requests alone, so those are sent explicitly. Handling one
// round can post further events, hence three rounds.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

// init() and cleanup() give each test a new database and a new main window; the tests then call
// the windows' handlers directly and read their public controls.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PartitionFixture> f;
    // Declared after the fixture and so destroyed before it, because the tool windows work on the
    // fixture's data module.
    std::unique_ptr<TFrm_texto> main;
    QStringList crossRows;

    // Opens a tool window by its class name and waits until it has loaded and counted. The result
    // is null if the window is not a PartitionStatistics.
    PartitionStatistics *open(const char *className)
    {
        auto *w = qobject_cast<PartitionStatistics *>(OpenToolWindow(QLatin1String(className)));
        settle();
        return w;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PartitionFixture>();
        // Five contests: the newest (5) draws 10 … 24.
        QList<int> odds;
        // The 13 odd numbers from 1 to 25, with 2 and 4 added, make the 15 numbers of contest 3.
        for (int n = 1; n <= 25; n += 2)
            odds << n;
        odds << 2 << 4;
        f->seedDraws({fromList(1, range(1, 15)), fromList(2, range(11, 25)), fromList(3, odds),
                      fromList(4, range(1, 15)), fromList(5, range(10, 24))});
        // The identity partition puts number n in edit n - 1, which lets the tests name the number
        // behind an index. The second name holds a different order, so the first edits tell which
        // one is loaded.
        f->savePartition(QStringLiteral("Duque"), QStringLiteral("primeiro"), PartitionFixture::identity());
        f->savePartition(QStringLiteral("Duque"), QStringLiteral("segundo"), PartitionFixture::shuffled(4));
        main = std::make_unique<TFrm_texto>();
        main->show();
        crossRows.clear();
        // Stands in for opening the cross window: it only notes the first column of the current
        // row, so a test can see which group would have been opened.
        PartitionStatistics::openCross = [this](PartitionStatistics *w) {
            crossRows << w->list()->currentItem()->text(0);
        };
    }
    void cleanup()
    {
        // The hook is static and holds this test object, so it must not outlive the test.
        PartitionStatistics::openCross = nullptr;
        // The main window and its children go first, and settle() carries out their deferred
        // deletes while the data module still exists; only then may the fixture go.
        main.reset();
        settle();
        f.reset();
    }

    void openingState()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Estatísticas Por Duque da Lotofácil"));
        QCOMPARE(w->ComboBox1->count(), 5);
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("1"));
        QCOMPARE(w->ComboBox2->currentText(), QStringLiteral("5"));
        // Contest 5 is dated five days after 1 January 2020, so the label ends in 06/01/2020.
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label47"))->text(),
                 QStringLiteral("Atualizado até o Concurso 5. Sorteado em: %1")
                     .arg(QDate(2020, 1, 1).addDays(5).toString(QStringLiteral("dd/MM/yyyy"))));
        // recNo() counts from 0, so 4 is the fifth and newest contest.
        QCOMPARE(f->dm->ADOTabLotom15Pedras->recNo(), 4);
        QCOMPARE(w->PageControl2->currentIndex(), 0);
        // The first saved name, loaded and counted.
        QCOMPARE(w->cbApostas->currentText(), QStringLiteral("primeiro"));
        // QVERIFY leaves the test on failure, so an empty list is reported here and not indexed in
        // the next line.
        QVERIFY(w->geralList().size() > 0);
        QCOMPARE(w->geralList()[0]->text(), QStringLiteral("1"));
        // 25 numbers in twos need 13 groups, since 12 pairs hold only 24.
        QCOMPARE(column(w->ListView1, 0).size(), 13);
        QCOMPARE(w->SpeedButton2->text(), QStringLiteral("&Atualizar"));
        QVERIFY(w->SpeedButton3->isEnabled());
        QVERIFY(w->Panel1->isHidden());
        // Sorted by "Já saiu:", sort column back on the caption.
        QStringList counts = column(w->ListView1, 1);
        QStringList sorted = counts;
        // The counts are compared as numbers; as texts "10" would come before "9".
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(counts, sorted);
        // The rows are ordered by count, yet the remembered sort column is the caption column
        // again.
        QCOMPARE(w->sortColumn(), 0);
        // Contest 5's numbers coloured: 10 even → aqua, 11 odd → red, 25 not drawn → white.
        QVERIFY(w->geralList().size() > 9);
        QCOMPARE(base(w->geralList()[9]), Aqua);
        QVERIFY(w->geralList().size() > 10);
        QCOMPARE(base(w->geralList()[10]), Red);
        QVERIFY(w->geralList().size() > 24);
        QCOMPARE(base(w->geralList()[24]), White);
        // The even list runs 2, 4, 6, 8, 10, so index 4 is 10; the odd list runs 1, 3, 5, 7, 9,
        // 11, so index 5 is 11.
        QCOMPARE(base(w->evenList()[4]), Aqua);   // Ed10
        QCOMPARE(base(w->oddList()[5]), Red);     // Ed11
        // Charts: the titles and their bars.
        QCOMPARE(w->Chart1->title(), QStringLiteral("Os 6 Duques que mais foram sorteados!"));
        QCOMPARE(w->Chart2->title(), QStringLiteral("Os 6 Duques que menos foram sorteados!"));
        QCOMPARE(w->Chart2->cornerLabel(), QStringLiteral("Duques->"));
        QCOMPARE(w->Chart1->bars().size(), 6);
        QCOMPARE(w->Chart2->bars().size(), 6);
        // The list ascends by count: its last row is the most drawn group and leads Chart1, its
        // first row leads Chart2.
        QCOMPARE(w->Chart1->bars()[0].value, counts.last().toInt());
        QVERIFY(!column(w->ListView1, 0).isEmpty());
        QCOMPARE(w->Chart1->bars()[0].label, column(w->ListView1, 0).last());
        QCOMPARE(w->Chart2->bars()[0].label, column(w->ListView1, 0).first());
        QVERIFY(w->Chart1->bars().size() > 1);
        QCOMPARE(w->Chart1->bars()[1].colour, QColor(0, 0, 255));
    }

    void everySizeOpensWithItsCaptions()
    {
        for (const Partitions::Kind &k : Partitions::kinds()) {
            PartitionStatistics *w = open(k.windowClass);
            QVERIFY2(w, k.windowClass);
            QCOMPARE(w->windowTitle(), QString::fromUtf8(k.caption));
            QCOMPARE(w->SpeedButton1->text(), QString::fromUtf8(k.crossButton));
            QCOMPARE(w->SpeedButton9->text(), QString::fromUtf8(k.createButton));
            QCOMPARE(w->spb_excluir->text(), QString::fromUtf8(k.deleteButton));
            QCOMPARE(w->ListView1->headerItem()->text(0), QString::fromUtf8(k.firstColumn));
            QCOMPARE(w->PageControl2->tabText(1), QString::fromUtf8(k.evenTab));
            // The object names of the status label and the navigator differ from kind to kind, so
            // they are looked up by the names in the table of kinds.
            QVERIFY(w->findChild<QLabel *>(QLatin1String(k.statusName)));
            QVERIFY(w->findChild<DrawNavigator *>(QLatin1String(k.navigatorName)));
            // No saved partition but Duque's: 25 zeros, every edit 0, the counting still runs.
            if (k.k != 2) {
                QCOMPARE(w->cbApostas->count(), 0);
                for (QLineEdit *e : w->geralList() + w->evenList() + w->oddList())
                    QCOMPARE(e->text(), QStringLiteral("0"));
                // Without numbers the list still gets one row for each group.
                QCOMPARE(w->ListView1->topLevelItemCount(), k.groupCount());
            }
            // Closed and settled before the next kind opens, so one window at a time is alive.
            ToolWindows::frameOf(w)->close();
            settle();
        }
        // Checked after the whole loop: opening with no saved partition must not bring up a
        // message for any kind.
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    void activationReloadsTheFirstName()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        w->cbApostas->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), the signal of a user's choice, so the
        // handler is called by hand to load "segundo".
        w->cbApostasChange();
        QVERIFY(w->geralList().size() > 0);
        QCOMPARE(w->geralList()[0]->text(), QString::number(PartitionFixture::shuffled(4)[0]));
        QMdiArea *area = main->mdiArea();
        auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w));
        // The main window losing and regaining the focus is no activation.
        area->setActiveSubWindow(nullptr);
        area->setActiveSubWindow(frame);
        settle();
        QCOMPARE(w->cbApostas->currentText(), QStringLiteral("segundo"));
        // Another child's turn, then this one's: the first name again.
        auto *other = area->addSubWindow(new QWidget);
        other->show();
        area->setActiveSubWindow(other);
        area->setActiveSubWindow(frame);
        settle();
        QCOMPARE(w->cbApostas->currentText(), QStringLiteral("primeiro"));
        // The name alone would not do: the edits must hold the numbers of "primeiro" again, where
        // the first one is 1.
        QCOMPARE(w->geralList()[0]->text(), QStringLiteral("1"));
    }

    void rangeChecksAndConversion()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        const QStringList before = column(w->ListView1, 1);
        // Index 2 is contest 3 in both boxes. Equal ends bring up the message, and the counts stay
        // as they were.
        w->ComboBox1->setCurrentIndex(2);
        w->ComboBox2->setCurrentIndex(2);
        w->spb_estatisticas_avancadasClick();
        QCOMPARE(f->dialogs->texts(), QStringList{"escolha um concurso no Inicial e um maior no Final"});
        QCOMPARE(column(w->ListView1, 1), before);
        // An Inicial after the Final is counted: every count 0.
        f->dialogs->clear();
        // Index 4 is contest 5 and index 1 is contest 2, so the range runs backwards. It is
        // accepted without a message and simply matches no draw.
        w->ComboBox1->setCurrentIndex(4);
        w->ComboBox2->setCurrentIndex(1);
        w->spb_estatisticas_avancadasClick();
        QVERIFY(f->dialogs->texts().isEmpty());
        QCOMPARE(column(w->ListView1, 1), QStringList(13, QStringLiteral("0")));
        QCOMPARE(column(w->ListView1, 2), QStringList(13, QStringLiteral("-2")));
        // A range text that is no number: the box, and list and charts as they were.
        const QStringList zeros = column(w->ListView1, 2);
        w->ComboBox1->setEditText(QStringLiteral("abc"));
        w->SpeedButton2Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'abc' não é um valor inteiro válido"});
        QCOMPARE(column(w->ListView1, 2), zeros);
        // The early exit must leave neither the panel on screen nor an override cursor set.
        QVERIFY(w->Panel1->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        // Only digits, but beyond the 2147483647 of a 32-bit int, so it gets the same message as a
        // text that is no number.
        w->ComboBox1->setEditText(QStringLiteral("99999999999"));
        w->spb_estatisticas_avancadasClick();
        QVERIFY(!f->dialogs->texts().isEmpty());
        QCOMPARE(f->dialogs->texts().last(), QStringLiteral("'99999999999' não é um valor inteiro válido"));
    }

    // A first run, no contest yet: the windows open empty, at every activation, without a box.
    void anEmptyDrawTableOpensEmptyWithoutABox()
    {
        // init() has already seeded five contests, so window and fixture are taken down in the
        // order of cleanup() and rebuilt without draws.
        main.reset();
        settle();
        f.reset();
        f = std::make_unique<PartitionFixture>();
        main = std::make_unique<TFrm_texto>();
        main->show();
        PartitionStatistics *terno = open("TfrmEstatPTLotom");     // keeps the draw query open
        PartitionStatistics *quadra = open("TfrmEstatPQLotom");    // reopens it when shown
        QVERIFY(terno && quadra);
        QMdiArea *area = main->mdiArea();
        // Quadra was opened last and is active, so each of the three steps is a real change of the
        // active window and runs the activation code.
        for (PartitionStatistics *w : {terno, quadra, terno}) {
            area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
            settle();
        }
        terno->SpeedButton2Click();
        QCOMPARE(f->dialogs->texts(), QStringList());
        for (PartitionStatistics *w : {terno, quadra}) {
            // With no contest the list has no rows at all, unlike the case of a missing partition,
            // where the groups are still listed.
            QCOMPARE(w->ListView1->topLevelItemCount(), 0);
            QVERIFY(w->Panel1->isHidden());
        }
        QVERIFY(!QApplication::overrideCursor());
        // A typed range is still read: a text that is no number gives its box.
        terno->ComboBox1->setEditText(QStringLiteral("abc"));
        terno->SpeedButton2Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'abc' não é um valor inteiro válido"});
    }

    void sortingAndBanding()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        // The first column sorts as text, so D10 to D13 come between D1 and D2.
        w->ListView1ColumnClick(0);
        QCOMPARE(column(w->ListView1, 0),
                 (QStringList{"D1", "D10", "D11", "D12", "D13", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"}));
        // The band follows the position after sorting and not the group, so the colours must
        // alternate again in the new order.
        for (int i = 0; i < 13; ++i)
            QCOMPARE(w->ListView1->topLevelItem(i)->background(2).color(), i % 2 ? Aqua : White);
        w->ListView1ColumnClick(3);
        QStringList last = column(w->ListView1, 3);
        // The fourth column must ascend by number; equal neighbours are allowed.
        for (int i = 1; i < last.size(); ++i)
            QVERIFY(last[i - 1].toInt() <= last[i].toInt());
        QCOMPARE(w->sortColumn(), 3);
    }

    void crossButtonSelectsItsRow()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        w->ListView1ColumnClick(0);
        // Row 7 is D4. The button must ignore this choice, go to its own fixed row and select that
        // one alone.
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(7));
        w->SpeedButton1Click();
        QCOMPARE(crossRows, QStringList{"D12"});   // the fourth row: D1, D10, D11, D12
        QCOMPARE(w->ListView1->selectedItems().size(), 1);
        // A double click without a selected row does nothing.
        w->ListView1->clearSelection();
        w->ListView1DblClick();
        QCOMPARE(crossRows.size(), 1);
        f->savePartition(QStringLiteral("Nono"), QStringLiteral("n"), PartitionFixture::identity());
        PartitionStatistics *nono = open("TfrmEstatPNono");
        nono->ListView1ColumnClick(0);
        nono->SpeedButton1Click();
        QCOMPARE(crossRows.last(), QStringLiteral("O3"));
        // Fewer rows than the fixed one: nothing.
        nono->ListView1->clear();
        nono->SpeedButton1Click();
        QCOMPARE(crossRows.size(), 2);
    }

    void deletion()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        // No: nothing deleted.
        f->dialogs->answer(Dialogs::No);
        w->spb_excluirClick();
        QVERIFY(f->dialogs->shown().size() > 0);
        // The caption is "Excluir Dados" directly followed by the window title, with no blank
        // between them.
        QCOMPARE(f->dialogs->shown()[0].caption, QStringLiteral("Excluir DadosEstatísticas Por Duque da Lotofácil"));
        QCOMPARE(f->dialogs->shown()[0].text, QStringLiteral("Deseja Excluir Este Registro?"));
        QCOMPARE(f->rowsOf(QStringLiteral("DUQUE")), 2);
        // Yes: the listed name deleted; it stays offered and the navigator still steps.
        f->dialogs->answer(Dialogs::Yes);
        w->spb_excluirClick();
        QCOMPARE(f->rowsOf(QStringLiteral("DUQUE"), QStringLiteral("primeiro")), 0);
        QCOMPARE(f->rowsOf(QStringLiteral("DUQUE"), QStringLiteral("segundo")), 1);
        // Deleting the row does not refill the combo box, so the deleted name keeps its place at
        // index 0.
        QCOMPARE(w->cbApostas->findText(QStringLiteral("primeiro")), 0);
        w->navigator->BtnClick(DrawNavigator::First);
        QCOMPARE(f->dm->ADOTabLotom15Pedras->recNo(), 0);
        QVERIFY(w->geralList().size() > 0);
        // The edits keep the numbers of the deleted partition, so the navigator can go on
        // colouring them.
        QCOMPARE(base(w->geralList()[0]), Red);   // 1 is drawn in contest 1
        // A failure: the message with the database's text; nothing deleted.
        f->exec(QStringLiteral("CREATE EXCEPTION KEEP_ROWS 'rows kept'"));
        f->exec(QStringLiteral("CREATE TRIGGER KEEP_DUQUE FOR DUQUE BEFORE DELETE AS BEGIN EXCEPTION KEEP_ROWS; END"));
        // Only the listed name changes; nothing is loaded. The deletion goes by the name in the
        // combo box and not by the numbers shown.
        w->cbApostas->setCurrentIndex(1);
        f->dialogs->clear();
        f->dialogs->answer(Dialogs::Yes);
        w->spb_excluirClick();
        // Two texts, the question and then the failure message.
        QCOMPARE(f->dialogs->texts().size(), 2);
        QVERIFY(f->dialogs->texts()[1].startsWith(QStringLiteral("Falha na Exclusão dos Dados!\r Mensagem: ")));
        QVERIFY(f->dialogs->texts()[1].contains(QStringLiteral("rows kept")));
        QCOMPARE(f->rowsOf(QStringLiteral("DUQUE"), QStringLiteral("segundo")), 1);
        // A refused delete must not disturb the draw query: from record 0 the navigator still
        // steps to record 1.
        w->navigator->BtnClick(DrawNavigator::Next);
        QCOMPARE(f->dm->ADOTabLotom15Pedras->recNo(), 1);
    }

    void editorSaveRefillsTheNames()
    {
        PartitionStatistics *w = open("TfrmEstatPQLotom");
        QCOMPARE(w->cbApostas->count(), 0);
        // Runs the editor's handlers directly where the window would start a modal loop, which
        // would block the test. The cast relies on SpeedButton9 handing over a PartitionEditor.
        PartitionStatistics::runModal = [](QDialog *d) {
            auto *e = static_cast<PartitionEditor *>(d);
            e->Button1Click();
            e->editNome->setText(QStringLiteral("nova"));
            e->BitBtn1Click();
            return d->result();
        };
        w->SpeedButton9Click();
        // Put back at once, since this hook is static and cleanup() does not reset it.
        PartitionStatistics::runModal = [](QDialog *d) { return d->exec(); };
        QCOMPARE(w->cbApostas->count(), 1);
        QCOMPARE(w->cbApostas->itemText(0), QStringLiteral("nova"));
        QCOMPARE(w->findChildren<PartitionEditor *>().size(), 1);   // owned until the window goes
        // The refill loads nothing, so it shows no name either: a name shown is a name loaded.
        QCOMPARE(w->cbApostas->currentText(), QString());
        QVERIFY(w->geralList().size() > 0);
        QCOMPARE(w->geralList()[0]->text(), QStringLiteral("0"));
        // Picked, the new partition is loaded and "Atualizar" counts its groups.
        w->cbApostas->setCurrentIndex(0);
        // Emitted by hand as a user's choice would do it; setting the index alone loads nothing.
        Q_EMIT w->cbApostas->activated(0);
        QVERIFY(w->geralList()[0]->text() != QStringLiteral("0"));
        w->SpeedButton2Click();
        int hits = 0;
        for (const QString &c : column(w->ListView1, 1))
            hits += c.toInt();
        // No draw holds 0, so 25 zeros would add up to 0. A positive sum shows that the new
        // numbers were counted.
        QVERIFY(hits > 0);
    }

    void navigatorColoursOrCounts()
    {
        f->savePartition(QStringLiteral("Quina"), QStringLiteral("q"), PartitionFixture::identity());
        PartitionStatistics *quina = open("TfrmEstatPQuinaLotofacil");
        quina->ListView1ColumnClick(0);
        QVERIFY(!column(quina->ListView1, 0).isEmpty());
        QCOMPARE(column(quina->ListView1, 0).first(), QStringLiteral("Q1"));
        // Contest 1 draws 1 to 15, so with the identity partition the first edit is Red and the
        // last one, 25, is White.
        quina->navigator->BtnClick(DrawNavigator::First);
        // The Quina navigator counts again (the list back in count order) and colours.
        QCOMPARE(quina->sortColumn(), 0);
        QVERIFY(quina->geralList().size() > 0);
        QCOMPARE(base(quina->geralList()[0]), Red);
        QVERIFY(quina->geralList().size() > 24);
        QCOMPARE(base(quina->geralList()[24]), White);
        PartitionStatistics *duque = open("TfrmEstatPDLotom");
        // Opening Duque puts the shared query on the newest contest again, although Quina had
        // moved it to the first; one step back is contest 4.
        duque->navigator->BtnClick(DrawNavigator::Prior);
        QVERIFY(duque->geralList().size() > 1);
        QCOMPARE(base(duque->geralList()[1]), Aqua);   // contest 4 draws 2
        QCOMPARE(base(duque->evenList()[0]), Aqua);
        QCOMPARE(base(duque->oddList()[0]), Red);
        // Moved by another window, the shared draw query takes the colours with it.
        f->dm->ADOTabLotom15Pedras->moveTo(1);
        const std::array<int, 15> draw = f->dm->CurrentLotofacilDraw;
        QCOMPARE(f->dm->ADOTabLotom15Pedras->value(QStringLiteral("CONCURSO")).toInt(), 2);   // 11 … 25
        // The expected colour is worked out from the number in each edit: in contest 2, 11 must be
        // Red, 12 Aqua and 1 White.
        for (QLineEdit *e : duque->geralList()) {
            const int n = e->text().toInt();
            const bool drawn = std::find(draw.begin(), draw.end(), n) != draw.end();
            QCOMPARE(base(e), drawn ? (n % 2 ? Red : Aqua) : White);
        }
    }

    void tipsAndRelief()
    {
        PartitionStatistics *w = open("TfrmEstatPTLotom");
        // The tip is set while the mouse moves over a control, so a move event is sent straight to
        // it and the tip read afterwards; no real pointer is involved.
        auto hover = [](QWidget *c) {
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c, &move);
            return c->toolTip();
        };
        QCOMPARE(hover(w->SpeedButton2), QString());
        w->ajuda2->setChecked(true);
        QCOMPARE(hover(w->SpeedButton2), QStringLiteral("Atualizar estatisticas \r\npor todos os concursos"));
        QCOMPARE(hover(w->SpeedButton9), QStringLiteral("Criar conjuntos de Ternos \r\npara testes de estatísticas"));
        QCOMPARE(hover(w->spb_excluir), QStringLiteral("excluir conjuntos de treis números \r\nque não quer mais usar"));
        w->ajuda2->setChecked(false);
        // Switching the help off must also remove a tip that was set earlier.
        QCOMPARE(hover(w->spb_excluir), QString());
        PartitionStatistics *d = open("TfrmEstatPDLotom");
        d->ajuda2->setChecked(true);
        // Tips belong to the kind: the create button has one in the Terno window and none here.
        QCOMPARE(hover(d->SpeedButton9), QString());
        QCOMPARE(hover(d->SpeedButton1), QStringLiteral("Gerar estatísticas por duque \r\nindividual"));

        // Under a skin that picks flat buttons by their property, the relief shows.
        w->setStyleSheet(QStringLiteral(
            "QToolButton { border: 2px solid #000000; background-color: #ffffff; }"
            "QToolButton[autoRaise=\"true\"] { border: 2px solid transparent; background-color: #ff0000; }"));
        // Samples a pixel in the middle of the button and 4 pixels down, past the 2 pixel border,
        // where the skin's background shows.
        auto inside = [w] { return w->SpeedButton2->grab().toImage().pixelColor(w->SpeedButton2->width() / 2, 4); };
        QCOMPARE(inside(), QColor(Qt::red));
        // findChildren() also returns hidden buttons, so the loops below demand that the relief
        // reaches this one too.
        w->SpeedButton3->hide();
        w->autorelevo->setChecked(true);
        for (QToolButton *b : w->findChildren<QToolButton *>())
            QVERIFY(!b->autoRaise());
        // Qt does not apply property selectors again by itself when the property changes, so the
        // flag alone is not enough: the button must really be drawn in the other style.
        QCOMPARE(inside(), QColor(Qt::white));
        w->autorelevo->setChecked(false);
        for (QToolButton *b : w->findChildren<QToolButton *>())
            QVERIFY(b->autoRaise());
    }

    void closingHidesTheSideButtonAndFreesTheWindow()
    {
        PartitionStatistics *w = open("TfrmEstatPDLotom");
        // A QPointer turns null when its object is destroyed; the plain pointer w must not be used
        // after settle().
        QPointer<PartitionStatistics> alive(w);
        ToolWindows::frameOf(w)->close();
        settle();
        QVERIFY(!alive);
        // The stored reference must be cleared along with the window, or it would point to a
        // destroyed object.
        QVERIFY(!ToolWindowReference<TfrmEstatPDLotom>());
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
