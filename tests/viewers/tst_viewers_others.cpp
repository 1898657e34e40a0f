// The results and winners viewers of Quina, Mega-Sena, Lotomania and Dupla Sena on a
// fixture database: what their game's row makes them do differently from Lotofácil's.
#include "BetListModel.h"
#include "BetListView.h"
#include "CardTabViewer.h"
#include "LookCheck.h"
#include "ReportPreview.h"
#include "ResultListLayouts.h"
#include "RowSet.h"
#include "TfrmResultadosGanhadoresduplasena.h"
#include "ToolWindows.h"
#include "ViewerFixture.h"
#include "ViewerLogic.h"
#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QMap>
#include <QTest>
#include <optional>

using DS = TfrmResultadosGanhadoresduplasena;

namespace {

// Both ends are included, so balls(11, 16) gives the six names BOLA11 to BOLA16. The range must
// name as many balls as the number list passed beside it holds.
QStringList balls(int first, int last)
{
    QStringList b;
    for (int i = first; i <= last; ++i)
        b << QStringLiteral("BOLA%1").arg(i);
    return b;
}

// Expected texts come from ViewerLogic::betLine itself, so these comparisons check which numbers a
// list holds and how many trailing blanks it was given, not the format of a line. The trailing
// count also tells which command built a list, as the windows use different counts for different
// ways of filling it.
QString line(const QList<int> &numbers, int trailing)
{
    return ViewerLogic::betLine(numbers, trailing);
}

// Contest c sits at index c - 1. Tests hard-code values from here: contest 5 is drawn on opening
// and must stay 5, 15, 25, 35, 45, and contest 3 must keep 11, which the relighting check blanks.
const QList<QList<int>> Quina{{1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, {11, 22, 33, 44, 55}, {80, 79, 78, 77, 76},
                              {5, 15, 25, 35, 45}};
// Contest 1 gives 1, 11, 21, 31, 41, 59 and contest 2 gives 2, 12, 22, 32, 42, 58. The two share
// no number, and one is all odd while the other is all even, so cards lit from the wrong line show
// up at once.
QList<int> mega(int c) { return {c, c + 10, c + 20, c + 30, c + 40, 60 - c}; }
// Contest 1 starts with 0 and 7 because the tests read them back from BOLA1 and BOLA2. No number
// appears in two contests: 7 is drawn in contest 1 but not in contest 2, and 8 the other way
// round, which the repainting check needs.
const QList<QList<int>> Mania{{0, 7, 10, 20, 30, 40, 50, 60, 70, 80, 90, 11, 22, 33, 44, 55, 66, 77, 88, 99},
                              {1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 24, 25},
                              {26, 27, 28, 29, 31, 32, 34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 46, 47, 48, 49}};
// The two draws of one contest share no number, so a card or list fed from the wrong draw cannot
// pass by chance.
const QList<QList<int>> DuplaFirst{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {21, 22, 23, 24, 25, 26}};
const QList<QList<int>> DuplaSecond{{10, 20, 30, 40, 50, 49}, {13, 14, 15, 16, 17, 18}, {31, 32, 33, 34, 35, 36}};

// Fills the four game tables. The column names differ on purpose: the contest number is RESULTADO
// in QUINA_L and CONCURSO elsewhere, and the date is DATA_SORTEIO in LOTOMANIA. One row list is
// reused, so it has to be cleared between tables or a game would receive the rows of the one
// before.
void seedAll(ViewerFixture &f)
{
    QList<QVariantMap> rows;
    for (int c = 1; c <= 5; ++c)
        rows << contestRow("RESULTADO", c, "DATA", drawDate(c), balls(1, 5), Quina[c - 1]);
    f.seed("QUINA_L", rows);
    rows.clear();
    for (int c = 1; c <= 12; ++c)
        rows << contestRow("CONCURSO", c, "DATA", drawDate(c), balls(1, 6), mega(c));
    f.seed("MEGASENA", rows);
    rows.clear();
    for (int c = 1; c <= 3; ++c)
        rows << contestRow("CONCURSO", c, "DATA_SORTEIO", drawDate(c), balls(1, 20), Mania[c - 1]);
    f.seed("LOTOMANIA", rows);
    rows.clear();
    for (int c = 1; c <= 3; ++c) {
        // A Dupla Sena row holds both draws. For contest 1, BOLA11 to BOLA16 take 1 to 6 here, and
        // the loop below adds BOLA21 to BOLA26 with 10, 20, 30, 40, 50, 49.
        QVariantMap r = contestRow("CONCURSO", c, "DATA", drawDate(c), balls(11, 16), DuplaFirst[c - 1]);
        const QStringList second = balls(21, 26);
        for (int i = 0; i < 6; ++i)
            r.insert(second[i], DuplaSecond[c - 1][i]);
        rows << r;
    }
    f.seed("DUPLASENA", rows);
}

} // namespace

// Qt Test runs init() before and cleanup() after every test case, data rows included, so each case
// that needs the database gets a newly seeded fixture and may change it freely. The fixture is
// optional because the pure logic cases run without one; those cases must not touch f.
class ViewersOthersTest : public QObject {
    Q_OBJECT
    std::optional<ViewerFixture> f;

    // Opens a window by its type. The QVERIFY macros return without a value and so cannot be used
    // in a function that returns a pointer; a window that fails to open therefore ends the whole
    // run through qFatal.
    template <class W>
    W *open()
    {
        W *w = OpenToolWindow<W>();
        if (!w)
            qFatal("window not opened");
        return w;
    }
    // Finds an edit by its exact object name at any depth of the window. A missing cell gives
    // null, with a warning in the log that names it, so a failure further on can be traced to a
    // wrong name.
    static QLineEdit *cell(QWidget *w, const QString &name)
    {
        auto *c = w->findChild<QLineEdit *>(name);
        if (!c)
            qWarning("no cell %s", qPrintable(name));
        return c;
    }
    static QStringList lines(BetListModel *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->text(i);
        return out;
    }
    // The cells of a card prefix that are coloured: exactly the numbers, lime odd and red even.
    static void verifyLit(QWidget *w, const QString &prefix, const QString &suffix, const QList<int> &numbers,
                          int first, int last)
    {
        int found = 0;
        for (int n = first; n <= last; ++n) {
            QLineEdit *c = w->findChild<QLineEdit *>(prefix + QString::number(n) + suffix);
            if (!c)
                continue;   // the even and odd cards hold half the numbers
            ++found;
            const QColor expected = numbers.contains(n) ? (n % 2 ? ViewerLogic::lime() : ViewerLogic::red())
                                                        : windowColour();
            QVERIFY2(background(c) == expected, qPrintable(c->objectName()));
        }
        // A cell that was not found is skipped above without a word, so this count catches it. For
        // 1 to 80 all 80 cells must exist: the even and odd cards share one name series and
        // together must cover the range.
        QCOMPARE(found, last - first + 1);
    }
    // Counts the printed bet lines of the last report shown, over all its pages. -1 means that
    // nothing was shown at all, which keeps that case apart from a report with no lines, which
    // gives 0.
    static int detailLines(const ReportPreview::RecordingPresenter &shown)
    {
        int n = 0;
        if (shown.shown.isEmpty())
            return -1;
        for (const ReportPage &p : shown.shown.last().document.pages)
            n += p.bandCount(QStringLiteral("DetailBand1"));
        return n;
    }

private Q_SLOTS:
    void init()
    {
        // The shared logic's cases need no program nor database.
        static const QList<QByteArray> logicOnly{"pairStep", "hexColours", "fieldTexts"};
        // The match is by function name, so a logic test that is renamed, or a new one, must be
        // entered in the list or it will build the whole fixture. For a data-driven test the name
        // is the same for each of its rows.
        if (logicOnly.contains(QByteArray(QTest::currentTestFunction())))
            return;
        f.emplace();
        seedAll(*f);
    }
    // Runs after failed cases too. Resetting an empty optional does nothing, so the logic cases
    // pass through here as well. Taking the presenter off keeps a recorder installed by one test
    // from receiving the reports of the next.
    void cleanup()
    {
        f.reset();
        ReportPreview::install(nullptr);
    }

    void pairStep_data()
    {
        // The tags are 0 for first, 1 for prior, 2 for next and 3 for last. The value -2 can stand
        // for "nothing" because it is neither an index nor the -1 of an empty selection.
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");   // -2: nothing happens
        // A list of five lines.
        QTest::newRow("next from the first") << 2 << 0 << 1;
        // Here k is the number of lines, 5, so k-4 is index 1, k-3 is index 2 and k-2 is index 3.
        // Index 1 still moves on to 2, index 2 gives no step at all, and from index 3 on the step
        // returns the index it was given.
        QTest::newRow("next from k-4") << 2 << 1 << 2;
        QTest::newRow("next from k-3 does nothing") << 2 << 2 << -2;
        QTest::newRow("next from k-2 stays") << 2 << 3 << 3;
        QTest::newRow("next from the last stays") << 2 << 4 << 4;
        QTest::newRow("prior from the last: two before") << 1 << 4 << 2;
        QTest::newRow("prior from the second") << 1 << 1 << 0;
        QTest::newRow("prior from the first stays") << 1 << 0 << 0;
        QTest::newRow("prior with none selected") << 1 << -1 << 0;
        QTest::newRow("first") << 0 << 3 << 0;
        QTest::newRow("last") << 3 << 0 << 4;
    }
    void pairStep()
    {
        QFETCH(int, tag);
        QFETCH(int, current);
        QFETCH(int, expected);
        const std::optional<int> to = ViewerLogic::stepRangeListPair(tag, 5, current);
        // "No step" and "stay where you are" are different answers: the first is an empty
        // optional, turned into -2 here, the second is the current index. A viewer that gets an
        // index can light the cards again; with no index it leaves them alone.
        QCOMPARE(to.value_or(-2), expected);
        // Fewer lines before the last one than the step wants: the first line.
        QCOMPARE(ViewerLogic::stepRangeListPair(1, 2, 1).value_or(-2), 0);
    }

    // The pairs are read in the order red, green, blue: in "736990", 73 is 115, 69 is 105 and 90
    // is 144. Reading them the other way round would give 144, 105, 115. The first colour is also
    // the one expected on Quina's winners tab.
    void hexColours()
    {
        QCOMPARE(ViewerLogic::HexToColor("736990"), QColor(115, 105, 144));
        QCOMPARE(ViewerLogic::HexToColor("f78201"), QColor(247, 130, 1));
        QCOMPARE(ViewerLogic::HexToColor("97645c"), QColor(151, 100, 92));
    }

    // Only a ball of the table that keeps 00 as 0 reads "00"; counts of 0 stay 0.
    void fieldTexts_data()
    {
        // "00" needs a ball field, the value 0 and the flag together. The rows take one of them
        // away at a time: ball 7 changes the value, the winners field is no ball, and the last row
        // drops the flag. A null value is not 0 and has to give an empty text.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("hundredAsZero");
        QTest::addColumn<QString>("text");
        QTest::newRow("Lotomania ball 0") << "BOLA20" << QVariant(0) << true << "00";
        QTest::newRow("Lotomania ball 7") << "BOLA1" << QVariant(7) << true << "7";
        QTest::newRow("Lotomania winners 0") << "GANHADORES_20_NUMEROS" << QVariant(0) << true << "0";
        QTest::newRow("Lotomania empty ball") << "BOLA3" << QVariant() << true << "";
        QTest::newRow("other table, ball 0") << "BOLA1" << QVariant(0) << false << "0";
    }
    void fieldTexts()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, hundredAsZero);
        QFETCH(QString, text);
        QCOMPARE(ViewerLogic::fieldText(field, value, hundredAsZero), text);
    }

    // Checks the state right after opening, then the link between tabs and command pages, then
    // closing. The panel button is visible while the window is open and must be hidden once it has
    // closed.
    void quinaOpensOnPageSegundaWithEveryContest()
    {
        auto *w = open<TfrmResultadosGanhadoresquina>();
        QCOMPARE(w->windowTitle(), QStringLiteral("QUINA"));
        QCOMPARE(w->Label51->text(),
                 QStringLiteral("Atualizado até o Concurso 5. Sorteado em: ") + drawDate(5).toString("dd/MM/yyyy"));
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("segunda"));
        QStringList expected;
        for (const auto &q : Quina)
            expected << line(q, 4);
        QCOMPARE(lines(w->list()), expected);
        QVERIFY(f->panelButton("fsb_result_ganha_quina")->isVisible());
        // The draw painting: red odd, yellow even, on the full card and the even/odd cards.
        for (int n : {5, 15, 25, 35, 45}) {
            // All the numbers of contest 5 are odd, so red alone is met here. Edit6 below was not
            // drawn and shows that the other cells keep the window colour.
            QCOMPARE(background(cell(w, QStringLiteral("Edit%1").arg(n))), ViewerLogic::red());
            QCOMPARE(background(cell(w, QStringLiteral("Ed%1").arg(n))), ViewerLogic::red());
        }
        QCOMPARE(background(cell(w, "Edit6")), windowColour());
        // The card tab shows page "primeira", any other tab page "segunda".
        w->PageControl1->setCurrentWidget(w->tabSheet[Viewers::Cartao]);
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("primeira"));
        w->PageControl1->setCurrentWidget(w->tabSheet[Viewers::Pares]);
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("segunda"));
        w->close();
        QVERIFY(!f->panelButton("fsb_result_ganha_quina")->isVisible());
    }

    // Follows the list index through one sequence of clicks: 0, 1, 2, 2, 4, 2. Each step starts
    // from where the last one ended, so the order of the clicks is part of the test.
    void quinaLightsTwoLines()
    {
        auto *w = open<TfrmResultadosGanhadoresquina>();
        // A marker text, so that the "Cartão 2" read below can only have been written by the
        // click.
        w->LBlG2->setText("kept");
        w->stepButtons(Viewers::Cartao).Primeiro->Click();
        QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 1"));
        QCOMPARE(w->LBlG2->text(), QStringLiteral("Cartão 2"));
        // In Quina the selected line goes to the cells without a suffix and the line after it to
        // the cells ending in A, on the full card as well as on the even and odd ones. Mega-Sena
        // does it the other way round.
        verifyLit(w, "EditP", "", Quina[0], 1, 80);
        verifyLit(w, "Ede", "", Quina[0], 1, 80);
        verifyLit(w, "Edit", "A", Quina[1], 1, 80);
        verifyLit(w, "Ede", "A", Quina[1], 1, 80);
        QCOMPARE(w->Label21->text(), QStringLiteral("O item selecionado é: ") + line(Quina[0], 4));

        // The even tab's buttons step the same list.
        w->stepButtons(Viewers::Pares).Proximo->Click();
        QCOMPARE(w->list()->itemIndex(), 1);
        w->stepButtons(Viewers::Impares).Proximo->Click();
        QCOMPARE(w->list()->itemIndex(), 2);
        // Two lines before the end "Próximo" does nothing, not even relighting.
        ResultsViewer::setCellColour(cell(w, "EditP11"), windowColour());
        w->stepButtons(Viewers::Cartao).Proximo->Click();
        QCOMPARE(w->list()->itemIndex(), 2);
        QCOMPARE(background(cell(w, "EditP11")), windowColour());

        // The last line lights the first set only; the second label keeps its text.
        w->LBlG2->setText("kept");
        // From index 4 there is no following line, so the second set must be wiped of the numbers
        // it showed before, and the marker text must survive.
        w->stepButtons(Viewers::Cartao).Ultimo->Click();
        QCOMPARE(w->list()->itemIndex(), 4);
        verifyLit(w, "EditP", "", Quina[4], 1, 80);
        verifyLit(w, "Edit", "A", {}, 1, 80);
        QCOMPARE(w->LBlG2->text(), QStringLiteral("kept"));
        // "Anterior" on the last line: two lines before it.
        w->stepButtons(Viewers::Cartao).Anterior->Click();
        QCOMPARE(w->list()->itemIndex(), 2);
        QCOMPARE(w->IBQuery1->recNo(), 3);   // the grid steps as the buttons say
        // No button changes another's state.
        QVERIFY(w->stepButtons(Viewers::Cartao).Proximo->isEnabled());
    }

    void quinaStyledWinners()
    {
        auto *w = open<TfrmResultadosGanhadoresquina>();
        // The window opens on contest 5 and this moves it to contest 4, as the last check
        // confirms. The colours and font are therefore tested on fields that have just been
        // refilled.
        w->DBNavigator1->BtnClick(DrawNavigator::Prior);
        for (const char *field : {"RESULTADO", "DATA", "BOLA1", "BOLA5"}) {
            QLineEdit *e = w->findChild<QLineEdit *>(QStringLiteral("DBEditG") + QLatin1String(field));
            QVERIFY(e);
            QCOMPARE(background(e), QColor(115, 105, 144));
            QCOMPARE(textColour(e), QColor(Qt::white));
            QCOMPARE(e->font().pointSize(), 12);
        }
        QCOMPARE(w->findChild<QLineEdit *>("DBEditGRESULTADO")->text(), QStringLiteral("4"));
    }

    // Both command pages work on the same list: the range is generated from page "segunda" and
    // printed from page "primeira", and the report must hold the two lines just made.
    void quinaCommandPagesAndBoxes()
    {
        auto &shown = ReportPreview::RecordingPresenter::installNew();
        auto *w = open<TfrmResultadosGanhadoresquina>();
        // Page "segunda" builds the list from its own boxes.
        w->cbInicial->setEditText("2");
        w->cbFinal->setEditText("3");
        // The range includes both ends: 2 to 3 gives contests 2 and 3.
        w->pageButtons(CardTabViewer::Segunda).Gerar->Click();
        QCOMPARE(lines(w->list()), (QStringList{line(Quina[1], 4), line(Quina[2], 4)}));
        w->pageButtons(CardTabViewer::Primeira).Imprimir->Click();
        QCOMPARE(shown.shown.size(), 1);
        QCOMPARE(detailLines(shown), 2);
        // Quadrant boxes: checked hides, unchecked shows.
        auto *quadrant = w->findChild<Controls::CheckBox *>("CheckBox5");
        quadrant->setChecked(true);
        // The test asks isHidden() and not isVisible(): a cell on a tab that is not in front is
        // not visible either, whatever its box says. isHidden() tells whether the cell itself was
        // hidden.
        QVERIFY(cell(w, "Edit31")->isHidden() && cell(w, "Edit6")->isHidden());
        QVERIFY(!cell(w, "Edit7")->isHidden());
        quadrant->setChecked(false);
        QVERIFY(!cell(w, "Edit31")->isHidden());
        w->pageButtons(CardTabViewer::Primeira).Fechar->Click();
        QVERIFY(!ToolWindowReference<TfrmResultadosGanhadoresquina>());
    }

    // The tips exist while cb_ajuda is checked and are emptied when it is cleared. Texts are
    // compared in full, including the \r\n inside them.
    void helpTips()
    {
        auto *w = open<TfrmResultadosGanhadoresquina>();
        auto *first = w->stepButtons(Viewers::Cartao).Primeiro;
        QCOMPARE(first->toolTip(), QString());
        w->cb_ajuda->setChecked(true);
        QCOMPARE(first->toolTip(), QStringLiteral("Este botão é para navegar no cartão de loteria  \r\nabaixo. ,vai para o "
                                                  "primeiro concurso."));
        QCOMPARE(w->stepButtons(Viewers::Pares).Primeiro->toolTip(), first->toolTip());
        QCOMPARE(w->cbInicial->toolTip(),
                 QStringLiteral("Para filtrar escolha aqui um concurso para \r\no inicio da pesquisa"));
        QCOMPARE(w->DBGrid2->toolTip(), QStringLiteral("Visualização de todos os resultados"));
        w->cb_ajuda->setChecked(false);
        QCOMPARE(first->toolTip(), QString());

        auto *lm = open<TfrmResultadosGanhadores_lotomania>();
        QCOMPARE(lm->spb_videos->toolTip(), QStringLiteral("Veja o Vídeo sobre esta combinação"));
        // The video button has its tip from the start, before the box is touched. Switching help
        // on and off once removes that tip too, so the window does not return to its opening
        // state.
        lm->cb_ajuda->setChecked(true);
        lm->cb_ajuda->setChecked(false);
        QCOMPARE(lm->spb_videos->toolTip(), QString());
    }

    void megaSenaCardTabAndPrint()
    {
        auto &shown = ReportPreview::RecordingPresenter::installNew();
        // The layout has to exist before the first print and stay alive through the last, hence a
        // local of the whole test. It must also remain hidden: printing uses it without bringing
        // it on screen.
        TfrmPrint6Pedras_msena layout;   // as the start-up creates it
        auto *w = open<TfrmResultadosGanhadoresmegasena>();
        QCOMPARE(w->list()->count(), 12);
        // The trailing blanks show which path filled the list: 4 on opening, 2 after "Gerar" and 3
        // after a change to the card tab. The checks below rely on this to tell a rebuilt list
        // from one left over.
        QCOMPARE(w->list()->text(0), line(mega(1), 4));
        // "ÍMPRIMIR" right after opening: every contest.
        w->pageButtons(CardTabViewer::Segunda).Imprimir->Click();
        QCOMPARE(detailLines(shown), 12);
        QVERIFY(layout.isHidden());

        w->cbInicial->setEditText("10");
        w->cbFinal->setEditText("12");
        w->Label5->setText("old");
        w->pageButtons(CardTabViewer::Segunda).Gerar->Click();
        QCOMPARE(lines(w->list()), (QStringList{line(mega(10), 2), line(mega(11), 2), line(mega(12), 2)}));
        QCOMPARE(w->Label5->text(), QString());
        w->pageButtons(CardTabViewer::Segunda).Imprimir->Click();
        QCOMPARE(shown.shown.size(), 2);
        QCOMPARE(detailLines(shown), 3);

        // The card tab rebuilds the list from the same boxes and keeps page "segunda".
        w->cbInicial->setEditText("1");
        w->cbFinal->setEditText("2");
        // The change of tab alone must rebuild the list, from 1 to 2 as typed above, with no click
        // on "Gerar". Quina's card tab turns to page "primeira" instead.
        w->PageControl1->setCurrentWidget(w->tabSheet[Viewers::Cartao]);
        QCOMPARE(lines(w->list()), (QStringList{line(mega(1), 3), line(mega(2), 3)}));
        QCOMPARE(w->Notebook1->currentWidget()->objectName(), QStringLiteral("segunda"));
        const auto card = w->stepButtons(Viewers::Cartao);
        // After the rebuild the card tab can start only from its first button, while "Próximo" on
        // the even tab stays enabled. The button states therefore belong to each tab, not to the
        // list they share.
        QVERIFY(!card.Proximo->isEnabled() && !card.Ultimo->isEnabled() && !card.Anterior->isEnabled());
        QVERIFY(card.Primeiro->isEnabled());
        QVERIFY(w->stepButtons(Viewers::Pares).Proximo->isEnabled());
        card.Primeiro->Click();
        verifyLit(w, "Edit", "A", mega(1), 1, 60);
        verifyLit(w, "EditP", "", mega(2), 1, 60);
        verifyLit(w, "Ede", "A", mega(1), 1, 60);
        verifyLit(w, "Ede", "", mega(2), 1, 60);

        // "Atualizar" refills page "primeira"'s boxes and shows every contest in the grid.
        w->pageButtons(CardTabViewer::Segunda).Atualizar->Click();
        // The grid and the list part ways here: the grid goes back to all 12 contests while the
        // list keeps the two lines made by the card tab.
        QCOMPARE(w->IBQuery1->recordCount(), 12);
        QCOMPARE(w->cb_final2->currentText(), QStringLiteral("12"));
        QCOMPARE(w->list()->count(), 2);
    }

    // The winners tab: each tier's winners and prize per winner on its caption's row, in
    // the tiers' order under the two headings, then the other values.
    void winnersTab_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("tiers");    // caption|winners field|prize field
        QTest::addColumn<QStringList>("others");   // caption|field
        QTest::newRow("Quina") << "quina" << QStringList{"Ganhadores da", "Rateio "}
                               << QStringList{"Quina|GANHADORES_QUINA|RATEIO_QUINA", "Quadra|GANHADORES_QUADRA|RATEIO_QUADRA",
                                              "Terno|GANHADORES_TERNO|RATEIO_TERNO", "Duque|GANHADORES_DUQUE|RATEIO_DUQUE"}
                               << QStringList{"Acumulado|VALOR_ACUMULADO",
                                              QString::fromUtf8("Sorteio Especial São João|SORTEIO_ESPECIAL_SAO_JOAO"),
                                              QString::fromUtf8("Estimativa de Prêmios|ESTIMATIVA_PREMIO")};
        QTest::newRow("Mega-Sena") << "megasena" << QStringList{"Ganhadores da:", "Rateio"}
                                   << QStringList{"Sena|GANHADORES_SENA|RATEIO_SENA", "Quina|GANHADORES_QUINA|RATEIO_QUINA",
                                                  "Quadra|GANHADORES_QUADRA|RATEIO_QUADRA"}
                                   << QStringList{"Acumulado|ACUMULADO", "Valor Acumulado|VALOR_ACUMULADO",
                                                  QString::fromUtf8("Estimativa de Prêmio|ESTIMATIVA_PREMIO"),
                                                  "Acumulado Mega Sena da Virada|ACUMULADO_NATAL"};
        QStringList mania;
        // arg() replaces every %1 in the text, so 20 gives "20
        // pontos|GANHADORES_20_NUMEROS|VALOR_RATEIO_20_NUMEROS", and the loop goes down to 15 in
        // the order of the rows on the tab.
        for (int hits = 20; hits >= 15; --hits)
            mania << QStringLiteral("%1 pontos|GANHADORES_%1_NUMEROS|VALOR_RATEIO_%1_NUMEROS").arg(hits);
        // The tier of 0 hits stands outside the loop because its fields say NENHUM instead of a
        // number. Its caption is compared exactly, so the blanks around the 0 count.
        mania << " 0  pontos|GANHADORES_NENHUM_NUMEROS|VALOR_RATEIO_NENHUM_NUMEROS";
        QTest::newRow("Lotomania") << "lotomania" << QStringList{"Ganhadores com :", QString::fromUtf8("Prêmios")} << mania
                                   << QStringList{"Acumulado|ACUMULADO_20_NUMEROS",
                                                  "Acumulado com 0 pontos|ACUMULADO_NENHUM_NUMERO",
                                                  QString::fromUtf8("Estimativa de Prêmio|ESTIMATIVA_PREMIO")};
    }
    // Checks the layout by grid position, not by pixels. The first tier's winners field fixes the
    // starting row; from there the test walks down row by row through the tiers and then the other
    // values, so a missing, extra or misplaced row shifts what follows and fails.
    void winnersTab()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, tiers);
        QFETCH(QStringList, others);
        // Any name other than quina and megasena opens Lotomania, so a data row for a further game
        // needs its own branch here.
        QWidget *w = game == "quina"      ? static_cast<QWidget *>(open<TfrmResultadosGanhadoresquina>())
                     : game == "megasena" ? static_cast<QWidget *>(open<TfrmResultadosGanhadoresmegasena>())
                                          : static_cast<QWidget *>(open<TfrmResultadosGanhadores_lotomania>());
        QLineEdit *top = cell(w, "DBEditG" + tiers.first().section('|', 1, 1));
        QVERIFY(top);
        auto *grid = qobject_cast<QGridLayout *>(top->parentWidget()->layout());
        QVERIFY(grid);
        // Gives the position as (column, row), so y() is the row. A widget that is null or not in
        // this grid gives (-1, -1), which equals no expected place.
        const auto place = [grid](QWidget *x) {
            int row = -1, column = -1, rows = 0, columns = 0;
            if (x && grid->indexOf(x) >= 0)
                grid->getItemPosition(grid->indexOf(x), &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        const auto label = [grid](int row, int column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            auto *l = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            return l ? l->text() : QStringLiteral("(none)");
        };
        int row = place(top).y();
        // The headings stand one row above the first tier, in column 0 over the captions and
        // winners, and in column 2 over the prizes.
        QCOMPARE(label(row - 1, 0), headings.at(0));
        QCOMPARE(label(row - 1, 2), headings.at(1));
        for (const QString &t : tiers) {
            QCOMPARE(label(row, 0), t.section('|', 0, 0));
            QCOMPARE(place(cell(w, "DBEditG" + t.section('|', 1, 1))), QPoint(1, row));
            QCOMPARE(place(cell(w, "DBEditG" + t.section('|', 2, 2))), QPoint(2, row));
            ++row;
        }
        for (const QString &o : others) {
            QCOMPARE(label(row, 0), o.section('|', 0, 0));
            QCOMPARE(place(cell(w, "DBEditG" + o.section('|', 1, 1))), QPoint(1, row));
            ++row;
        }
        // The row after the last expected value must be empty in column 0, so a value added to the
        // window without an entry in the data is caught.
        QVERIFY(!grid->itemAtPosition(row, 0));
    }

    void lotomaniaHundredAndColumns()
    {
        auto *w = open<TfrmResultadosGanhadores_lotomania>();
        // Moves to contest 1, whose first balls are 0 and 7. The cells checked next depend on it.
        w->DBNavigator1->BtnClick(DrawNavigator::First);
        // 00 is even: red; 7 is odd: lime; drawn cells lose the leading zero.
        QCOMPARE(background(cell(w, "Edit0")), ViewerLogic::red());
        QCOMPARE(background(cell(w, "Ed0")), ViewerLogic::red());
        QCOMPARE(cell(w, "Edit0")->text(), QStringLiteral("00"));
        QCOMPARE(cell(w, "Edit7")->text(), QStringLiteral("7"));
        QCOMPARE(cell(w, "Ed7")->text(), QStringLiteral("7"));
        QCOMPARE(background(cell(w, "Edit7")), ViewerLogic::lime());
        // 8 was not drawn in contest 1, so its cell keeps the two-digit text. The drawn 7 has lost
        // its zero, but 0 still reads "00".
        QCOMPARE(cell(w, "Edit8")->text(), QStringLiteral("08"));
        // The drawn numbers read from the table show the stored 0 as the number it is,
        // 00: under the card, on the winners tab and in the range grid.
        QCOMPARE(cell(w, "DBEditBOLA1")->text(), QStringLiteral("00"));
        QCOMPARE(cell(w, "DBEditGBOLA1")->text(), QStringLiteral("00"));
        QCOMPARE(cell(w, "DBEditBOLA2")->text(), QStringLiteral("7"));
        QCOMPARE(cell(w, "DBEditConcurso")->text(), QStringLiteral("1"));
        {
            auto *grid = w->findChild<QTableView *>(QStringLiteral("DBGrid2"));
            QVERIFY(grid && grid->model()->rowCount() == 3);
            QAbstractItemModel *m = grid->model();
            // The column is looked up by its heading, so the test does not depend on the order of
            // the fields. On opening, row 0 is contest 1 and row 1 is contest 2, whose first ball
            // is 1.
            int ball1 = -1;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Bola 1"))
                    ball1 = c;
            QVERIFY(ball1 >= 0);
            QCOMPARE(m->index(0, ball1).data().toString(), QStringLiteral("00"));
            QCOMPARE(m->index(1, ball1).data().toString(), QString::number(Mania[1][0]));
        }
        // Moving on keeps the texts and repaints from clean.
        w->DBNavigator1->BtnClick(DrawNavigator::Next);
        // Contest 2 holds 8 but not 7. The colour of 7 must go back to the window's while its
        // shortened text stays, and 8, being even, turns red.
        QCOMPARE(cell(w, "Edit7")->text(), QStringLiteral("7"));
        QCOMPARE(background(cell(w, "Edit7")), windowColour());
        QCOMPARE(background(cell(w, "Edit8")), ViewerLogic::red());

        QCOMPARE(w->list()->text(0), line(Mania[0], 3));
        QVERIFY(w->list()->text(0).startsWith("00 07 "));
        // One card only: the selected line on Tag 2.
        w->stepButtons(Viewers::Cartao).Primeiro->Click();
        QCOMPARE(background(cell(w, "EditP0")), ViewerLogic::red());
        QCOMPARE(background(cell(w, "Ede0")), ViewerLogic::red());
        QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 1"));
        QCOMPARE(w->LBlG2->text(), QString());

        // "Coluna10": 10, 20, ..., 90 and 00; checked at start, unchecked hides.
        auto *column10 = w->findChild<Controls::CheckBox *>("CheckBox14");
        // Here a checked box means shown, the reverse of Quina's quadrant boxes, where checking
        // hides the cells. 100 is stored as 0, so Edit0 closes the column.
        QCOMPARE(column10->text(), QStringLiteral("Coluna10"));
        QVERIFY(column10->isChecked());
        column10->setChecked(false);
        for (int n : {10, 20, 30, 40, 50, 60, 70, 80, 90, 0})
            QVERIFY(cell(w, QStringLiteral("Edit%1").arg(n))->isHidden());
        QVERIFY(!cell(w, "Edit11")->isHidden());
        column10->setChecked(true);
        QVERIFY(!cell(w, "Edit0")->isHidden());
    }

    // Quadrants hidden leave their place empty: the cells still shown do not move (the
    // player's pointer stays on the cell it was over).
    void lotomaniaCardStaysPutWhenQuadrantsHide()
    {
        auto *w = open<TfrmResultadosGanhadores_lotomania>();
        // Positions are read only after the layout has settled; read sooner, they could change for
        // reasons that have nothing to do with the boxes.
        ViewerFixture::settle();
        QWidget *card = cell(w, "Edit51")->parentWidget();
        QMap<int, QPoint> was;
        // n % 100 turns 100 into 0, so the last cell remembered is Edit0, while 51 to 99 keep
        // their own numbers.
        for (int n = 51; n <= 100; ++n)
            was[n] = cell(w, QStringLiteral("Edit%1").arg(n % 100))->pos();
        for (const char *quadrant : {"CheckBox1", "CheckBox2"}) {
            auto *box = w->findChild<Controls::CheckBox *>(QLatin1String(quadrant));
            QVERIFY(box && box->isChecked());
            box->setChecked(false);
        }
        ViewerFixture::settle();
        QVERIFY(cell(w, "Edit1")->isHidden() && cell(w, "Edit50")->isHidden());
        for (int n = 51; n <= 100; ++n) {
            QLineEdit *c = cell(w, QStringLiteral("Edit%1").arg(n % 100));
            // pos() is relative to the parent, so equal positions prove nothing unless the parent
            // is still the same widget.
            QVERIFY2(c->parentWidget() == card && c->pos() == was[n], qPrintable(c->objectName() + " moved"));
        }
    }

    // The two pages have separate tasks in Lotomania: "Gerar" on page "segunda" filters the grid
    // by cbInicial and cbFinal, and "Gerar" on page "primeira" builds the list from cb_inicial2
    // and cb_final2. Neither pair of boxes stands in for the other.
    void lotomaniaGridOnlyRange()
    {
        auto *w = open<TfrmResultadosGanhadores_lotomania>();
        w->cbInicial->setEditText("1");
        w->cbFinal->setEditText("2");
        w->pageButtons(CardTabViewer::Segunda).Gerar->Click();
        QCOMPARE(w->IBQuery1->recordCount(), 2);
        QCOMPARE(w->IBQuery1->value(0, "CONCURSO").toInt(), 2);   // newest first
        QCOMPARE(w->list()->count(), 3);                          // the list is not touched
        // The text begins with a number but is not one as a whole. It must end in the message that
        // quotes it, with the query left closed instead of holding the earlier range.
        w->cbFinal->setEditText("2 or 1=1");
        w->pageButtons(CardTabViewer::Segunda).Gerar->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'2 or 1=1' não é um valor inteiro válido"});
        QVERIFY(!w->IBQuery1->isOpen());
        // Page "primeira" makes the list, four blanks a line.
        w->cb_inicial2->setEditText("2");
        w->cb_final2->setEditText("3");
        w->pageButtons(CardTabViewer::Primeira).Gerar->Click();
        QCOMPARE(lines(w->list()), (QStringList{line(Mania[1], 4), line(Mania[2], 4)}));
    }

    void duplaSenaOpensOnTheFirstDrawsCards()
    {
        auto *w = open<DS>();
        QCOMPARE(w->windowTitle(), QStringLiteral("DUPLA SENA"));
        QCOMPARE(w->PageControl1->currentIndex(), int(DS::FirstDraw));
        QCOMPARE(w->draws[DS::FirstDraw].pages->currentIndex(), int(Viewers::Cartao));
        QCOMPARE(lines(w->list(DS::FirstDraw)).size(), 3);
        QCOMPARE(w->list(DS::FirstDraw)->text(0), line(DuplaFirst[0], 4));
        QCOMPARE(w->list(DS::SecondDraw)->text(2), line(DuplaSecond[2], 4));
        // The window opens on the latest contest, 3, which drew 21 to 26: 21, 23 and 25 are red,
        // 22, 24 and 26 yellow. The lists are lit in other colours, lime and red.
        for (int n : DuplaFirst[2])
            QCOMPARE(background(cell(w, QStringLiteral("Edit%1").arg(n))),
                     n % 2 ? ViewerLogic::red() : ViewerLogic::yellow());
        QCOMPARE(background(cell(w, "EditeS31")), windowColour());   // the second draw waits for its tab
        QVERIFY(f->panelButton("fsb_result_ganha_duplasena")->isVisible());

        // Both lists light the same two card sets.
        w->draws[DS::FirstDraw].Primeiro->Click();
        verifyLit(w, "EditP", "", DuplaFirst[0], 1, 50);
        verifyLit(w, "EditPA", "", DuplaFirst[1], 1, 50);
        verifyLit(w, "EditSP", "", DuplaFirst[0], 1, 50);
        QCOMPARE(w->findChild<QLabel *>("LBLG2")->text(), QStringLiteral("Cartão 2"));

        // The second draw's tab paints its own cells.
        w->PageControl1->setCurrentIndex(DS::SecondDraw);
        for (int n : DuplaSecond[2])
            QCOMPARE(background(cell(w, QStringLiteral("EditeS%1").arg(n))),
                     n % 2 ? ViewerLogic::red() : ViewerLogic::yellow());
        // Its "&Primeiro" on a short list says nothing.
        w->list(DS::SecondDraw)->clear();
        w->draws[DS::SecondDraw].Primeiro->Click();
        QVERIFY(f->dialogs->shown().isEmpty());
        // The second draw's list was emptied above, so of these two clicks just one may send
        // anything, and the sender must have received one message in all.
        w->draws[DS::SecondDraw].Simular->Click();
        w->draws[DS::FirstDraw].Simular->Click();
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(1));
    }

    void duplaSenaSecondDrawRange()
    {
        auto &shown = ReportPreview::RecordingPresenter::installNew();
        auto *w = open<DS>();
        DS::DrawControls &second = w->draws[DS::SecondDraw];
        QCOMPARE(second.initial->count(), 0);   // typed by the player
        second.initial->setEditText("1");
        second.final_->setEditText("2");
        // The list is emptied first, so a count of 0 after "Gerar" shows that the command did
        // nothing while its drawBox was unchecked. Checked, the same click with the same range
        // gives two lines.
        w->list(DS::SecondDraw)->clear();
        second.Gerar->Click();
        QCOMPARE(w->list(DS::SecondDraw)->count(), 0);
        second.drawBox->setChecked(true);
        second.Gerar->Click();
        QCOMPARE(lines(w->list(DS::SecondDraw)), (QStringList{line(DuplaSecond[0], 4), line(DuplaSecond[1], 4)}));
        second.Imprimir->Click();
        QCOMPARE(detailLines(shown), 2);

        second.initial->setEditText(QString());
        second.Gerar->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'' não é um valor inteiro válido"});

        // The first draw's range runs from its filled boxes; it has no printout.
        DS::DrawControls &first = w->draws[DS::FirstDraw];
        QCOMPARE(first.initial->currentText(), QStringLiteral("1"));
        // The final box still holds the last contest, 3, so changing the start alone gives the
        // range 2 to 3.
        first.initial->setEditText("2");
        first.Gerar->Click();
        QCOMPARE(lines(w->list(DS::FirstDraw)), (QStringList{line(DuplaFirst[1], 4), line(DuplaFirst[2], 4)}));
        QVERIFY(!first.Imprimir->isEnabled());

        // Find positions the grid's row only.
        w->IBQuery1->last();
        // The answer has to be ready before the click, because the dialog asks for it while the
        // click is still being handled.
        f->dialogs->answerText("2");
        first.Localizar->Click();
        QCOMPARE(w->IBQuery1->value("CONCURSO").toInt(), 2);   // "Gerar" left contests 2 and 3
        // The query now stands on contest 2 but the contest field still shows 3: finding moves the
        // row and leaves the rest of the window as it was.
        QCOMPARE(first.contest->text(), QStringLiteral("3"));
        first.Fechar->Click();
        QVERIFY(!ToolWindowReference<DS>());
    }

    // The grids of the range query head every field in the windows' words, never with the
    // field's own name, whatever the statement selects.
    void gridHeadingsAreWords_data()
    {
        QTest::addColumn<QString>("field");
        // The flag changes how a trailing digit is read. BOLA20 without it is ball 20, while
        // BOLA26 with it is ball 6 of the second draw. Both ways of writing the draw are covered,
        // as in GANHADOR_TERNO_2 and RATEIO_TERNO1.
        QTest::addColumn<bool>("twoDraws");
        QTest::addColumn<QString>("heading");
        // Odd spellings such as ESTIMATIVA_PREIMO and GANHADORES_15_NMEROS, and mixed case such as
        // Data_SORTEIO, are inputs on purpose and must not be tidied up. The last row is a field
        // without wording of its own: its underscore becomes a blank and only the first letter
        // stays a capital.
        const struct {
            const char *field;
            bool twoDraws;
            const char *heading;
        } rows[] = {
            {"CONCURSO", false, "Concurso"}, {"RESULTADO", false, "Concurso"}, {"DATA", false, "Data do Sorteio"},
            {"Data_SORTEIO", false, "Data do Sorteio"}, {"Bola1", false, "Bola 1"}, {"BOLA20", false, "Bola 20"},
            {"BOLA11", true, "Bola 1 (1º sorteio)"}, {"BOLA26", true, "Bola 6 (2º sorteio)"},
            {"ARREGADACAO_TOTAL", false, "Arrecadação Total"}, {"GANHADORES_SENA", false, "Ganhadores da Sena"},
            {"RATEIO_SENA", false, "Rateio Sena"}, {"GANHADORES_DUQUE", false, "Ganhadores do Duque"},
            {"GANHADOR_TERNO_2", true, "Ganhadores do Terno (2º sorteio)"}, {"RATEIO_TERNO1", true, "Rateio Terno (1º sorteio)"},
            {"RATEIO_SENA2", true, "Rateio Sena (2º sorteio)"}, {"VALOR_ACUMULADOSENA_1", true, "Valor Acumulado Sena"},
            {"ACUMULADO", false, "Acumulado"}, {"VALOR_ACUMULADO", false, "Valor Acumulado"},
            {"ESTIMATIVA_PREMIO", false, "Estimativa de Prêmio"}, {"ESTIMATIVA_PREIMO", true, "Estimativa de Prêmio"},
            {"ACUMULADO_NATAL", false, "Acumulado Mega Sena da Virada"},
            {"SORTEIO_ESPECIAL_SAO_JOAO", false, "Sorteio Especial São João"},
            {"GANHADORES_20_NUMEROS", false, "Ganhadores com 20 pontos"},
            {"GANHADORES_NENHUM_NUMEROS", false, "Ganhadores com 0 pontos"},
            {"VALOR_RATEIO_15_NUMEROS", false, "Prêmio 15 pontos"}, {"ACUMULADO_19_NUMEROS", false, "Acumulado 19 pontos"},
            {"ACUMULADO_NENHUM_NUMERO", false, "Acumulado com 0 pontos"},
            {"GANHADORES_15_NMEROS", false, "Ganhadores com 15 pontos"}, {"NOVO_CAMPO", false, "Novo campo"},
        };
        // The headings hold accents and are decoded as UTF-8; read as Latin-1 they would come out
        // garbled. The field names are plain ASCII, for which either decoding gives the same text.
        for (const auto &r : rows)
            QTest::newRow(r.field) << QString::fromLatin1(r.field) << r.twoDraws << QString::fromUtf8(r.heading);
    }
    void gridHeadingsAreWords()
    {
        QFETCH(QString, field);
        QFETCH(bool, twoDraws);
        QFETCH(QString, heading);
        QCOMPARE(ViewerLogic::fieldHeading(field, twoDraws), heading);
    }

    void gridsShowHeadingsNotFieldNames()
    {
        auto headings = [](QTableView *grid) {
            QStringList out;
            for (int c = 0; grid && c < grid->model()->columnCount(); ++c)
                out << grid->model()->headerData(c, Qt::Horizontal).toString();
            return out;
        };
        auto *ms = open<TfrmResultadosGanhadoresmegasena>();
        QVERIFY(ms->DBGrid1 && ms->DBGrid2);
        const QStringList m = headings(ms->DBGrid1);
        // Guards the checks that follow: a grid without columns would pass the loop at the end of
        // the test without having been examined.
        QVERIFY(m.size() > 10);
        QCOMPARE(m.mid(0, 3), (QStringList{"Concurso", "Data do Sorteio", "Bola 1"}));
        QVERIFY(m.contains("Ganhadores da Sena") && m.contains("Rateio Sena"));
        QCOMPARE(headings(ms->DBGrid2), m);
        auto *ds = open<DS>();
        const QStringList d = headings(ds->findChild<QTableView *>("DBGrid1"));
        QVERIFY(d.contains(QString::fromUtf8("Bola 6 (2º sorteio)")) && d.contains(QString::fromUtf8("Rateio Sena (1º sorteio)")));
        // An underscore or a text all in capitals betrays a raw field name. An empty heading fails
        // as well, since it equals its own upper-case form.
        for (const QString &h : m + d)
            QVERIFY2(!h.contains('_') && h != h.toUpper(), qPrintable(h));
    }

    // The whole history is thousands of contests; the prizes grow over the years, so the
    // widest figure of a column may stand in a late contest, far past the first rows.
    void wholeHistoryFiguresReadWhole()
    {
        QList<QVariantMap> rows;
        // These 1095 contests join the five seeded by init(), which makes the 1100 rows expected
        // below. c % 5 walks through the same five draws again and again.
        for (int c = 6; c <= 1100; ++c)
            rows << contestRow("RESULTADO", c, "DATA", drawDate(c), balls(1, 5), Quina[c % 5]);
        // The widest prize goes into the very last contest, so column widths measured on the first
        // rows alone would cut it short. The rows have to be in the table before the window opens
        // and reads them.
        rows.last().insert("RATEIO_QUINA", 123456789.5);
        f->seed("QUINA_L", rows);
        auto *w = open<TfrmResultadosGanhadoresquina>();
        w->resize(1000, 700);
        w->PageControl1->setCurrentWidget(w->tabSheet[Viewers::Completo]);
        w->show();
        // The widths are judged as they appear on screen, so the test waits until the window is
        // really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTableView *grid = w->DBGrid1;
        QAbstractItemModel *m = grid->model();
        QCOMPARE(m->rowCount(), 1100);
        int c = 0;
        while (c < m->columnCount() && m->headerData(c, Qt::Horizontal).toString() != QStringLiteral("Rateio Quina"))
            ++c;
        QVERIFY(c < m->columnCount());
        // Row 1099 counts from 0 and is contest 1100, the one with the wide figure. The events are
        // processed afterwards so that the scrolling has taken effect before the cells are
        // measured.
        grid->scrollTo(m->index(1099, c));
        QCoreApplication::processEvents();
        const QString faults = LookCheck::elidedItemFault(grid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // Each card's title ("Cartão n") stands under its own card on the card tab, so the
    // player can tell which line each card shows.
    void cardTitlesStandUnderTheirCards_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<int>("draw");   // Dupla Sena's draw; -1 for the others
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cellName");   // a cell of the card it names
        QTest::newRow("Quina, selected") << "TfrmResultadosGanhadoresquina" << -1 << "LBlG1" << "EditP1";
        QTest::newRow("Quina, next") << "TfrmResultadosGanhadoresquina" << -1 << "LBlG2" << "Edit1A";
        // Mega-Sena's selected line is on the cells ending in A, the reverse of Quina, so the two
        // titles pair with the opposite cells.
        QTest::newRow("Mega-Sena, selected") << "TfrmResultadosGanhadoresmegasena" << -1 << "LBlG1" << "Edit1A";
        QTest::newRow("Mega-Sena, next") << "TfrmResultadosGanhadoresmegasena" << -1 << "LBlG2" << "EditP1";
        QTest::newRow("Lotomania") << "TfrmResultadosGanhadores_lotomania" << -1 << "LBlG1" << "EditP1";
        // Object names are matched with their case, so LBLG1 of the first draw and LBlG11 of the
        // second must be written just as they stand.
        QTest::newRow("Dupla Sena 1, selected") << "TfrmResultadosGanhadoresduplasena" << 0 << "LBLG1" << "EditP1";
        QTest::newRow("Dupla Sena 1, next") << "TfrmResultadosGanhadoresduplasena" << 0 << "LBLG2" << "EditPA1";
        QTest::newRow("Dupla Sena 2, selected") << "TfrmResultadosGanhadoresduplasena" << 1 << "LBlG11" << "EditSP1";
        QTest::newRow("Dupla Sena 2, next") << "TfrmResultadosGanhadoresduplasena" << 1 << "LBlG12" << "EditPP1";
    }
    void cardTitlesStandUnderTheirCards()
    {
        QFETCH(QString, viewer);
        QFETCH(int, draw);
        QFETCH(QString, title);
        QFETCH(QString, cellName);
        QWidget *w = OpenToolWindow(viewer);
        QVERIFY(w);
        if (auto *ds = qobject_cast<DS *>(w)) {
            ds->PageControl1->setCurrentIndex(draw);
            ds->draws[draw].pages->setCurrentIndex(int(Viewers::Cartao));
            // The click is needed because it lights the cards and writes the titles; the check
            // that the label starts with "Cartão" depends on it.
            ds->draws[draw].Primeiro->Click();
        } else {
            auto *v = qobject_cast<CardTabViewer *>(w);
            QVERIFY(v);
            v->findChild<QTabWidget *>()->setCurrentIndex(int(Viewers::Cartao));
            v->stepButtons(Viewers::Cartao).Primeiro->Click();
        }
        ViewerFixture::settle();
        auto *label = w->findChild<QLabel *>(title);
        QLineEdit *first = cell(w, cellName);
        QVERIFY(label && first && label->isVisible() && first->isVisible());
        QVERIFY(label->text().startsWith(QStringLiteral("Cartão ")));
        QWidget *card = first->parentWidget();
        // The card and its title may sit in different containers, so both are mapped to the window
        // before they are compared.
        const QRect c(card->mapTo(w, QPoint(0, 0)), card->size());
        const QPoint at = label->mapTo(w, QPoint(0, 0));
        // The width is that of the words, not of the label, which may be much wider than its text
        // and would then seem to leave the card.
        const QRect text(at, QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
        const QString where = QStringLiteral("%1 at %2,%3; its card %4,%5 %6x%7").arg(title).arg(text.x()).arg(text.y())
                                  .arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height());
        QVERIFY2(text.left() >= c.left() && text.right() <= c.right(), qPrintable(where));
        // The title may begin from 2 pixels above the card's lower edge to 30 below it: with the
        // edge at 300, anything from 298 to 330 passes.
        QVERIFY2(text.top() >= c.bottom() - 2 && text.top() <= c.bottom() + 30, qPrintable(where));
    }

    void everyViewerOpensByName()
    {
        for (const char *name : {"TfrmResultadosGanhadoresquina", "TfrmResultadosGanhadoresmegasena",
                                 "TfrmResultadosGanhadores_lotomania", "TfrmResultadosGanhadoresduplasena"}) {
            QWidget *w = OpenToolWindow(QLatin1String(name));
            QVERIFY2(w, name);
            // The class name comes from the meta-object, so this also fails for a viewer declared
            // without Q_OBJECT, which would report the name of its base class.
            QCOMPARE(QLatin1String(w->metaObject()->className()), QLatin1String(name));
        }
    }
};

// Provides main() and runs the private slots in the order of their declaration, taking the rows of
// a test from the slot of the same name ending in _data. The .moc file must be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ViewersOthersTest)
#include "tst_viewers_others.moc"
