/*
 * Builds the Lotofácil results window and answers its clicks. Two paths of data run through it.
 * The draw query feeds the header edits, the fifteen ball edits and the winners page through
 * m_draw, and DBNavigator2 moves along it and repaints the cards. The range query, IBQuery1, takes
 * the statements composed here with the limits of cbInicial and cbFinal, fills DBGrid1 and the bet
 * list, and the step buttons then walk that list and light the small card. The constructor must
 * build the pages and the command panel before it wires clicks, indexes cells and fills the range
 * boxes, because each of those steps uses controls the builders create.
 */
#include "TfrmResultadosGanhadoresLotofacil.h"
#include "Controls.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "GuardedApplication.h"
#include "NumberCard.h"
#include "RowSet.h"
#include "ToolWindows.h"
#include "ViewerLogic.h"
#include "ViewerParts.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Viewers;

static const ToolWindowClass<TfrmResultadosGanhadoresLotofacil> registerTfrmResultadosGanhadoresLotofacil;

namespace {

// Shared by the range and filter statements so that both select the same ball columns. The blanks
// after some commas mean nothing to SQL.
const QString Bolas = QStringLiteral("Bola1,Bola2,Bola3,Bola4,Bola5, Bola6,Bola7,Bola8,Bola9,Bola10,Bola11,Bola12,"
                                     "Bola13,Bola14, Bola15");

} // namespace

// Composes the statement for an unfiltered range. Both forms return the same rows, as fromTab
// changes only the blanks before WHERE. BETWEEN takes in both ends, so 10 and 12 give contests 10,
// 11 and 12, while an initial contest above the final one gives no rows. The column names must go
// on covering those DBGrid1 lists in buildFifteen.
QString TfrmResultadosGanhadoresLotofacil::rangeStatement(bool fromTab)
{
    return QStringLiteral("SELECT Concurso,DataSorteio,GANHADORES_15_NMEROS,") + Bolas
           + (fromTab ? QStringLiteral(" FROM LOTOFACIL   WHERE") : QStringLiteral(" FROM LOTOFACIL WHERE"))
           + QStringLiteral(" CONCURSO BETWEEN :inicial AND :final ORDER BY CONCURSO  asc");
}

// Composes the range statement with a condition on the winner count. With 2 in the box, the equal
// form keeps contests with exactly two winners and the other form those with three or more. Zero
// in the second form therefore keeps contests with at least one winner. A null count satisfies
// neither comparison. The :ganhadores value is supplied by filter().
QString TfrmResultadosGanhadoresLotofacil::filterStatement(bool equal)
{
    // The winner count is a bound number, never text of the box.
    return QStringLiteral("SELECT Concurso,DataSorteio,GANHADORES_15_NMEROS ,") + Bolas
           + QStringLiteral(" FROM LOTOFACIL   WHERE CONCURSO BETWEEN :inicial AND :final and GANHADORES_15_NMEROS ")
           + (equal ? QStringLiteral("=") : QStringLiteral(">")) + QStringLiteral(" :ganhadores ORDER BY CONCURSO  asc");
}

TfrmResultadosGanhadoresLotofacil::TfrmResultadosGanhadoresLotofacil(QWidget *owner)
    : ResultsViewer(Viewers::lotofacil(), owner)
    , m_draw(new FieldBinder(drawQuery(), this))
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);

    auto *header = new QWidget(this);
    buildHeader(header);
    main->addWidget(header);

    // Created before the page builders run, since they take it as the parent of their pages.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = buildCompleto();
    TabSheet2 = buildParity(true);
    TabSheet3 = buildParity(false);
    TabSheet5 = buildFifteen();
    TabSheet4 = winnersPage(m_draw, QStringLiteral("DBEditG"), game().drawn, game().winners, PageControl1);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Completo"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Pedras Pares"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Pedras Ímpares"));
    PageControl1->addTab(TabSheet5, QStringLiteral("15 Pedras"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Ganhadores"));
    // Connected only after the tabs are added, because adding the first tab already emits
    // currentChanged. The leading :: picks the free function, as the bare name would find the
    // static member of ResultsViewer inside this class.
    connect(PageControl1, &QTabWidget::currentChanged, this, ::guarded([this](int index) {
        // Compares the page itself, not a tab number: TabSheet5 stands fourth, ahead of TabSheet4,
        // so names and positions do not agree.
        if (PageControl1->widget(index) == TabSheet5)
            guarded([this] { TabSheet5Show(); });
    }));
    main->addWidget(PageControl1, 1);

    // Status panel.
    auto *status = new QWidget(this);
    auto *statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    Label50 = label(QStringLiteral("Label50"), QString(), status);
    Label21 = label(QStringLiteral("Label21"), QString(), status);
    SpeedButton2 = speedButton(QStringLiteral("SpeedButton2"), QStringLiteral("FECHAR"), status);
    SpeedButton2->setAutoRaise(false);
    statusRow->addWidget(Label50, 1);
    statusRow->addWidget(Label21, 1);
    statusRow->addWidget(SpeedButton2);
    main->addWidget(status);

    main->addWidget(buildCommands());

    // The button pressed is ignored, because the repaint reads whichever row is current after the
    // move.
    DBNavigator2->onClick = [this](DrawNavigator::Button) { DBNavigator2Click(); };
    autorelevo->onClick = [this] { autorelevoClick(); };
    // The array counts from 0 and the handler from 1, so the click of cb_posicao[0] arrives as box
    // 1.
    for (int i = 0; i < 6; ++i)
        cb_posicao[i]->onClick = [this, i] { cb_posicaoClick(i + 1); };
    // This handler and the next four search or open a statement, so they run inside guarded and a
    // failure ends in the error box.
    spb_localizar->onClick = [this] { guarded([this] { spb_localizarClick(); }); };
    SpeedButton4->onClick = [this] { guarded([this] { SpeedButton4Click(); }); };
    SpeedButton1->onClick = [this] { guarded([this] { SpeedButton1Click(); }); };
    SpeedButton6->onClick = [this] { guarded([this] { SpeedButton6Click(); }); };
    SpeedButton7->onClick = [this] { guarded([this] { SpeedButton7Click(); }); };
    Primeiro->onClick = [this] { PrimeiroClick(); };
    Anterior->onClick = [this] { AnteriorClick(); };
    Proximo->onClick = [this] { ProximoClick(); };
    Ultimo->onClick = [this] { UltimoClick(); };
    SpeedButton5->onClick = [this] { SpeedButton5Click(); };
    SpeedButton8->onClick = [this] { SpeedButton8Click(); };
    spb_videos->onClick = [this] { spb_videosClick(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };

    // Must follow the builders: painting and hiding find their cells by name in this index.
    indexCells();
    // Comes last and guarded, so a failure while filling the range boxes still leaves a fully
    // built and wired window.
    guarded([this] { FormCreate(); });
}

// Goes through the view that buildFifteen creates, so it must not be called before that page
// exists.
BetListModel *TfrmResultadosGanhadoresLotofacil::list() const
{
    return listapostas->betList();
}

// The navigator and both edits work on the same draw query, so moving the navigator changes the
// contest and date shown here. FormShow reads the two edits back for its status text.
void TfrmResultadosGanhadoresLotofacil::buildHeader(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(QString(), QStringLiteral("Resultados"), parent));
    DBNavigator2 = new DrawNavigator(drawQuery(), QStringLiteral("DBNavigator2"), parent);
    row->addWidget(DBNavigator2);
    row->addWidget(label(QString(), QStringLiteral("Concurso"), parent));
    DBEditConcurso = m_draw->addEdit(game().contestField, QStringLiteral("DBEditConcurso"), parent);
    row->addWidget(DBEditConcurso);
    row->addWidget(label(QString(), QStringLiteral("Data do Sorteio"), parent));
    DBEditData = m_draw->addEdit(game().dateField, QStringLiteral("DBEditData"), parent);
    row->addWidget(DBEditData);
    autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), parent);
    autorelevo->setObjectName(QStringLiteral("autorelevo"));
    row->addWidget(autorelevo);
    row->addStretch();
}

namespace {

// The "Completo" card in its six blocks of four, set apart: 01 02 06 07 and 03 04 08 09 side
// by side, 11 12 16 17 and 13 14 18 19 under them, 05 10 15 20 down the right, 21 22 23 24
// in a row below and 25 alone under that. A hidden block leaves its place empty.
void layInBlocks(NumberCard *card)
{
    auto *grid = qobject_cast<QGridLayout *>(card->layout());
    if (!grid)
        return;
    // Takes the cells out of their five-column places without deleting them; they stay children of
    // the card and are placed anew below.
    for (QLineEdit *c : card->cells())
        grid->removeWidget(c);
    constexpr int Gap = 8;
    // Columns 0-1 and 3-4 hold the square blocks, column 6 the one down the right; rows
    // 0-1 and 3-4 the squares, row 6 the row of four, row 8 the 25.
    const auto at = [grid, card](int n, int row, int column) { grid->addWidget(card->cell(n), row, column); };
    // Each entry holds the first number of a square block, then its row and column. The cards are
    // five numbers wide, so the number below n is n + 5. The entry 13, 3, 3 puts 13 and 14 in row
    // 3, columns 3 and 4, and 18 and 19 under them in row 4.
    const int squares[4][3] = {{1, 0, 0}, {3, 0, 3}, {11, 3, 0}, {13, 3, 3}};
    for (const auto &q : squares) {
        const int n = q[0];
        at(n, q[1], q[2]);
        at(n + 1, q[1], q[2] + 1);
        at(n + 5, q[1] + 1, q[2]);
        at(n + 6, q[1] + 1, q[2] + 1);
    }
    auto *down = new QVBoxLayout;
    down->setSpacing(grid->verticalSpacing());
    for (int n : {5, 10, 15, 20})
        down->addWidget(card->cell(n));
    down->addStretch();
    // Spans rows 0 to 4, beside both rows of squares and the gap between them. The column has a
    // layout of its own, so its four cells need not line up with the grid rows, and its closing
    // stretch keeps them together at the top.
    grid->addLayout(down, 0, 6, 5, 1);
    auto *across = new QHBoxLayout;
    across->setSpacing(grid->horizontalSpacing());
    for (int n : {21, 22, 23, 24})
        across->addWidget(card->cell(n));
    across->addStretch();
    // Spans columns 0 to 4, the width of the squares and the gap between them.
    grid->addLayout(across, 6, 0, 1, 5);
    grid->addWidget(card->cell(25), 8, 0, 1, 7, Qt::AlignHCenter);
    // Columns 2 and 5 and rows 2, 5 and 7 hold no cells of their own; without a minimum size they
    // would shrink and the blocks would run together.
    for (int gap : {2, 5})
        grid->setColumnMinimumWidth(gap, Gap);
    for (int gap : {2, 5, 7})
        grid->setRowMinimumHeight(gap, Gap);
    // Room the card gets beyond its blocks goes past them, not between their cells.
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(9, 1);
}

} // namespace

// Two cards show the same 25 numbers under different name prefixes, Edite on the left and Edit on
// the right. DBNavigator2Click colours them separately, and only the Edit card is touched by the
// posicao boxes.
QWidget *TfrmResultadosGanhadoresLotofacil::buildCompleto()
{
    auto *page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *row = new QHBoxLayout(page);

    // Left: the playslip grid with the contest above it.
    auto *slip = new QWidget(page);
    auto *slipColumn = new QVBoxLayout(slip);
    slipColumn->addWidget(m_draw->addEdit(game().contestField, QStringLiteral("DBEditCartao"), slip));
    slipColumn->addWidget(makeCard({QStringLiteral("Edite")}, 1, 25, 5, slip));
    slipColumn->addStretch();
    row->addWidget(slip);

    // Right: the card in its blocks, and the boxes that hide blocks.
    auto *right = new QWidget(page);
    auto *rightColumn = new QVBoxLayout(right);
    NumberCard *blocks = makeCard({QStringLiteral("Edit")}, 1, 25, 5, right);
    layInBlocks(blocks);
    rightColumn->addWidget(blocks);
    auto *boxes = new QGridLayout();
    for (int i = 0; i < 6; ++i) {
        cb_posicao[i] = new Controls::CheckBox(QStringLiteral("posicao_%1").arg(i + 1), right);
        cb_posicao[i]->setObjectName(QStringLiteral("cb_posicao_%1").arg(i + 1));
        // Two rows of three: i = 4 gives row 1, column 1, which is posicao_5.
        boxes->addWidget(cb_posicao[i], i / 3, i % 3);
    }
    rightColumn->addLayout(boxes);
    rightColumn->addStretch();
    row->addWidget(right);
    row->addStretch();
    return page;
}

// Builds the even or the odd page from two cards of the same numbers. Both pages use the prefixes
// ed and Ede; the names can still be told apart because no number is both even and odd.
QWidget *TfrmResultadosGanhadoresLotofacil::buildParity(bool even)
{
    auto *page = new QWidget(PageControl1);
    page->setObjectName(even ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet3"));
    auto *column = new QVBoxLayout(page);
    column->addWidget(label(QString(),
                            even ? QStringLiteral("RESULTADOS DAS PEDRAS PARES DA  LOTOFÁCIL")
                                 : QStringLiteral("RESULTADOS  DAS  PEDRAS ÍMPARES DA LOTOFÁCIL"),
                            page));
    auto *cards = new QHBoxLayout();
    const CardSpec::Parity p = even ? CardSpec::Even : CardSpec::Odd;
    cards->addWidget(makeCard({QStringLiteral("ed"), {}, 0, p}, 1, 25, 5, page));
    cards->addSpacing(24);
    cards->addWidget(makeCard({QStringLiteral("Ede"), {}, 0, p}, 1, 25, 5, page));
    cards->addStretch();
    column->addLayout(cards);
    column->addStretch();
    return page;
}

QWidget *TfrmResultadosGanhadoresLotofacil::buildFifteen()
{
    auto *page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet5"));
    auto *column = new QVBoxLayout(page);
    column->addWidget(label(QString(), QStringLiteral("15 DEZENAS SORTEADAS DA LOTOFÁCIL"), page));

    auto *numbers = new QGridLayout();
    for (int k = 1; k <= 15; ++k) {
        numbers->addWidget(label(QString(), QStringLiteral("Bola%1").arg(k), page), 0, k - 1);
        // Bound to the draw query, so these edits follow the navigator and not the range shown in
        // the grid below.
        QLineEdit *e = m_draw->addEdit(QStringLiteral("BOLA%1").arg(k), QStringLiteral("DBEditBOLA%1").arg(k), page);
        e->setMaximumWidth(40);
        numbers->addWidget(e, 1, k - 1);
    }
    column->addLayout(numbers);
    spb_localizar = speedButton(QStringLiteral("spb_localizar"), QStringLiteral("Localizar registro"), page);
    column->addWidget(spb_localizar, 0, Qt::AlignLeft);

    auto *range = new QHBoxLayout();
    QList<RowSetColumns::Column> gridColumns{{QStringLiteral("Conc"), QStringLiteral("CONCURSO")},
                                             {QStringLiteral("DATA"), QStringLiteral("DATASORTEIO")}};
    for (int k = 1; k <= 15; ++k)
        gridColumns << RowSetColumns::Column{QStringLiteral("B%1").arg(k), QStringLiteral("BOLA%1").arg(k)};
    gridColumns << RowSetColumns::Column{QStringLiteral("Qua_ganhadores"), QStringLiteral("GANHADORES_15_NMEROS")};
    // The grid reads the range query itself, so it shows the rows of the statement last opened
    // there. A statement meant for it has to select the contest, the date, the fifteen balls and
    // the winner count.
    DBGrid1 = makeGrid(IBQuery1, gridColumns, QStringLiteral("DBGrid1"), page);
    range->addWidget(DBGrid1, 3);

    auto *small = new QWidget(page);
    auto *smallColumn = new QVBoxLayout(small);
    CardSpec smallCard{QStringLiteral("Edit")};
    // Tag 1 is the one listapostasClick clears and lights, so the two values must change together.
    smallCard.tag = 1;
    // This card shares the Edit prefix with the 25-cell card of the first page. The offset of 25
    // keeps the two sets of names apart in the cell index, so painting a draw or hiding a block
    // does not reach this card.
    smallCard.nameOffset = 25;
    smallColumn->addWidget(makeCard(smallCard, 1, 25, 5, small));
    LBLG2 = label(QStringLiteral("LBLG2"), QString(), small);
    smallColumn->addWidget(LBLG2);
    listapostas = rangeListView(QStringLiteral("listapostas"), small);
    // Disabled, the view takes no mouse or keyboard input; the selection moves through the four
    // step buttons, whose clicks end in listapostasClick.
    listapostas->setEnabled(false);
    smallColumn->addWidget(listapostas, 1);
    range->addWidget(small, 2);
    column->addLayout(range, 1);

    auto *buttons = new QHBoxLayout();
    const auto stepButton = [&](const char *name, const QString &text, int tag) {
        auto *b = speedButton(QLatin1String(name), text, page);
        b->setProperty("Tag", tag);
        buttons->addWidget(b);
        return b;
    };
    Primeiro = stepButton("Primeiro", QStringLiteral("&Primeiro"), 0);
    Anterior = stepButton("Anterior", QStringLiteral("Anterior"), 1);
    Proximo = stepButton("Proximo", QStringLiteral("Próximo"), 2);
    Ultimo = stepButton("Ultimo", QStringLiteral("Último"), 3);
    SpeedButton5 = speedButton(QStringLiteral("SpeedButton5"), QStringLiteral("Simular Resultados"), page);
    SpeedButton8 = speedButton(QStringLiteral("SpeedButton8"), QStringLiteral("Super Conferência"), page);
    buttons->addWidget(SpeedButton5);
    buttons->addWidget(SpeedButton8);
    buttons->addStretch();
    column->addLayout(buttons);
    return page;
}

QWidget *TfrmResultadosGanhadoresLotofacil::buildCommands()
{
    auto *panel = new QWidget(this);
    auto *lines = new QVBoxLayout(panel);
    lines->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    lines->addLayout(row);
    row->addWidget(label(QString(), QStringLiteral("Inicial"), panel));
    cbInicial = rangeBox(QStringLiteral("cbInicial"), panel);
    row->addWidget(cbInicial);
    row->addWidget(label(QString(), QStringLiteral("Final"), panel));
    cbFinal = rangeBox(QStringLiteral("cbFinal"), panel);
    row->addWidget(cbFinal);
    SpeedButton4 = speedButton(QStringLiteral("SpeedButton4"), QStringLiteral("Gerar"), panel);
    SpeedButton1 = speedButton(QStringLiteral("SpeedButton1"), QStringLiteral("Atualizar"), panel);
    row->addWidget(SpeedButton4);
    row->addWidget(SpeedButton1);

    // Both boxes start at 0, where the "above" filter finds contests with a winner and the "equal"
    // filter contests without one.
    const auto spin = [panel](const char *name) {
        auto *s = new Controls::SpinEdit(panel);
        s->setObjectName(QLatin1String(name));
        s->setMinValue(0);
        s->setMaxValue(50);
        s->setValue(0);
        return s;
    };
    SpeedButton6 = speedButton(QStringLiteral("SpeedButton6"), QStringLiteral("Gerar por: Acima de X ganhadores >>"), panel);
    SpinEdit1 = spin("SpinEdit1");
    SpeedButton7 = speedButton(QStringLiteral("SpeedButton7"), QStringLiteral("Gerar por: Igual a  X   ganhadores"), panel);
    SpinEdit2 = spin("SpinEdit2");
    row->addWidget(SpeedButton6);
    row->addWidget(SpinEdit1);
    row->addWidget(SpeedButton7);
    row->addWidget(SpinEdit2);
    // The filter's result has a line of its own, with the video button: beside the
    // commands they had no room in a window 1024 pixels wide.
    auto *result = new QHBoxLayout();
    lines->addLayout(result);
    Label19 = label(QStringLiteral("Label19"), QString(), panel);
    result->addWidget(Label19, 1);
    row->addStretch(1);
    spb_videos = speedButton(QStringLiteral("spb_videos"), QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"), panel);
    result->addWidget(spb_videos);
    // This viewer prints nothing.
    spb_imprimir = speedButton(QStringLiteral("spb_imprimir"), QStringLiteral("ÍMPRIMIR"), panel);
    // The button is still created and named, but a hidden widget takes no room in the row.
    spb_imprimir->hide();
    row->addWidget(spb_imprimir);
    return panel;
}

// ---------------------------------------------------------------------------------

void TfrmResultadosGanhadoresLotofacil::FormCreate()
{
    fillRangeBoxes(game().fillStatement, cbInicial, cbFinal);
}

// Fills the boxes again, which drops the user's choice and returns to the widest range: the lowest
// contest in cbInicial and the highest in cbFinal. The added blank does not alter what the
// statement selects. The bet list is left as it is, although the range query behind DBGrid1 is
// used for the filling.
void TfrmResultadosGanhadoresLotofacil::SpeedButton1Click()
{
    fillRangeBoxes(game().fillStatement + QLatin1Char(' '), cbInicial, cbFinal);
}

// The order matters. The data sets are reopened before the navigator goes to the last draw, and
// the status text is made after that move because it reads the contest and date from the bound
// edits. Returning to the first tab means that the next visit to the 15 Pedras tab changes the
// page again and rebuilds its list.
void TfrmResultadosGanhadoresLotofacil::FormShow()
{
    showMainControls();
    PageControl1->setCurrentWidget(TabSheet1);
    reopenDataSets();
    DBNavigator2->BtnClick(DrawNavigator::Last);
    Label50->setText(ViewerLogic::updatedUntilText(DBEditConcurso->text(), DBEditData->text()));
}

void TfrmResultadosGanhadoresLotofacil::FormClose()
{
    ResultsViewer::FormClose();
}

// Paints the current draw in two passes because the two groups of cards differ in their even
// colour: yellow for Edit and Ed, the inactive caption colour for Edite and Ede. Odd numbers are
// red in both. The cards created as ed are found under Ed because cell names ignore case.
void TfrmResultadosGanhadoresLotofacil::DBNavigator2Click()
{
    paintDraw({QStringLiteral("Edit"), QStringLiteral("Ed")}, game().drawn, ViewerLogic::red(), ViewerLogic::yellow());
    paintDraw({QStringLiteral("Edite"), QStringLiteral("Ede")}, game().drawn, ViewerLogic::red(),
              ViewerLogic::inactiveCaption());
    DBNavigator2->setFocus();
}

void TfrmResultadosGanhadoresLotofacil::spb_localizarClick()
{
    // Searches the draw query, which the header and ball edits show, and not the range query
    // behind the grid.
    findContest(drawQuery(), game().findKey);
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton4Click()
{
    buildRangeList(list(), rangeStatement(false), cbInicial->currentText(), cbFinal->currentText(), game().drawn, 3);
    // The new list is unfiltered, so the sentence about an earlier winner filter no longer
    // applies.
    Label19->clear();
}

// Runs on each switch to the tab and builds the plain range again, so a filtered list made earlier
// is replaced. The three buttons are then disabled, leaving Primeiro as the way into the new list;
// PrimeiroClick enables them again.
void TfrmResultadosGanhadoresLotofacil::TabSheet5Show()
{
    buildRangeList(list(), rangeStatement(true), cbInicial->currentText(), cbFinal->currentText(), game().drawn, 3);
    Proximo->setEnabled(false);
    Anterior->setEnabled(false);
    Ultimo->setEnabled(false);
}

void TfrmResultadosGanhadoresLotofacil::filter(bool equal)
{
    Controls::SpinEdit *spin = equal ? SpinEdit2 : SpinEdit1;
    // Read once, so the number bound to the query and the one named in Label19 come from the same
    // text.
    const QString x = spin->text();
    // The text is converted while the arguments are evaluated, before buildRangeList starts to
    // empty the list.
    buildRangeList(list(), filterStatement(equal), cbInicial->currentText(), cbFinal->currentText(), game().drawn, 3,
                   {{QStringLiteral("ganhadores"), ViewerLogic::wholeNumber(x)}});
    // Set after the build because it needs the new line count; if the build throws, this line is
    // not reached and the old text stays.
    Label19->setText(ViewerLogic::winnersFilterText(list()->count(), x, equal));
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton6Click()
{
    filter(false);
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton7Click()
{
    filter(true);
}

// Common path of the four step buttons. The callback lights the newly selected line; quiet keeps
// its default of false, so a list with fewer than two lines brings up the refusal message.
void TfrmResultadosGanhadoresLotofacil::step(int tag)
{
    stepList(list(), tag, StepKind::Plain, [this] { listapostasClick(); });
}

void TfrmResultadosGanhadoresLotofacil::PrimeiroClick()
{
    step(ViewerLogic::StepFirst);
    Proximo->setEnabled(true);
    Anterior->setEnabled(true);
    Ultimo->setEnabled(true);
}

void TfrmResultadosGanhadoresLotofacil::AnteriorClick()
{
    step(ViewerLogic::StepPrior);
}

void TfrmResultadosGanhadoresLotofacil::ProximoClick()
{
    step(ViewerLogic::StepNext);
}

void TfrmResultadosGanhadoresLotofacil::UltimoClick()
{
    step(ViewerLogic::StepLast);
}

// Clears the cells with tag 1 and lights the selected line on them, with its texts in LBLG2 and
// Label21. The fields for a next line keep their defaults of 0 and null, as this window has only
// one small card.
void TfrmResultadosGanhadoresLotofacil::listapostasClick()
{
    Lighting l;
    l.list = list();
    l.clearTags = {1};
    l.selectedTag = 1;
    l.selectedLabel = LBLG2;
    l.itemLabel = Label21;
    lightSelection(l);
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton5Click()
{
    sendList(list());
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton8Click()
{
    sendList(list());
}

// Takes box from 1 to 6. A ticked box hides its block and an unticked one shows it again. The
// numbers go with the prefix Edit, so only the blocks of the first page are affected.
void TfrmResultadosGanhadoresLotofacil::cb_posicaoClick(int box)
{
    showCells(QStringLiteral("Edit"), ViewerLogic::lotofacilBlockNumbers(box), !cb_posicao[box - 1]->isChecked());
}

// Ticking the box turns auto raise off and unticking turns it on. findChildren searches the whole
// widget tree, so the buttons inside the pages are included, as are SpeedButton2 and the hidden
// spb_imprimir.
void TfrmResultadosGanhadoresLotofacil::autorelevoClick()
{
    const auto buttons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : buttons)
        Controls::setAutoRaise(b, !autorelevo->isChecked());
}

void TfrmResultadosGanhadoresLotofacil::spb_videosClick()
{
    openVideo();
}

void TfrmResultadosGanhadoresLotofacil::SpeedButton2Click()
{
    close();
}
