// The workbench's "Conferência Simples" and "Matrizes" tabs: their controls and wiring.
#include "CheckWorkbench.h"
#include "PageControl.h"
#include "GuardedApplication.h"
#include "WorkbenchParts.h"
#include "DeliveredLook.h"
#include "FixedRowGridView.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "TControlColunas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace WorkbenchParts;

namespace {

// The hit mark of a bet row drawn as a bar inset in its cell.
class PointsBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // A cell is either a plain bar or drawn the ordinary way. The model chooses through its
    // background role, so the delegate needs no knowledge of columns or hit counts.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A cell whose background role holds no colour gives an invalid QColor, which differs from
        // kBarGrey and falls through to the base painting. The model has to hand out this very
        // constant: a slightly different grey would fill the whole cell instead of drawing a bar.
        if (index.data(Qt::BackgroundRole).value<QColor>() == kBarGrey) {
            // In a cell 40 wide and 20 high this leaves a bar of 24 by 16. Returning right after
            // it means that the cell's text, selection and focus frame are not drawn.
            p->fillRect(option.rect.adjusted(8, 2, -8, -2), kBarGrey);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
    }
};

// Bet lines as the column mask shows them, 2 px in from the left.
class MaskedLineDelegate : public QStyledItemDelegate {
public:
    // The mask is borrowed, not owned: it must live as long as the delegate paints.
    MaskedLineDelegate(const TControlColunas *mask, QObject *parent) : QStyledItemDelegate(parent), m_mask(mask) {}
    // The mask is applied while painting, so the model keeps the whole line and a changed mask
    // needs no more than a repaint of the view. The base paint is not called, so background,
    // selection and text are drawn here.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The option arrives const; initStyleOption writes the index's own data, such as its
        // colours, into this copy before the palette is read below.
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selected = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        // ApplyMask gets the full line from the model, not a line masked earlier, so columns shown
        // again come back with their numbers.
        p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    m_mask->ApplyMask(index.data().toString()));
    }

private:
    const TControlColunas *m_mask;
};

} // namespace

// Makes the controls that the simple check's methods use through the members, so it must run
// before ResetWorkbench, ShowDrawStats or paintPanel. The game, the bet list and the column mask
// must exist already. The tab is returned without a parent: the caller puts it in a window, and
// the layouts make the controls its children.
QWidget *CheckWorkbench::buildSimpleTab()
{
    // The result is followed at once, so the game's code must have an entry. The entry settles the
    // panel's columns, the ranges, the quadrants and the extra controls of some games below.
    const Member &m = *memberOf(m_game->codeValue());
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);

    // Left: the bets and their points.
    PageControl2 = named(new QTabWidget, "PageControl2");
    Controls::repaintPagesOnlyWhenMoved(PageControl2);
    dbgApostas = named(new FixedRowGridView, "dbgApostas");
    dbgApostas->setTableManners(true);
    dbgApostas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgApostas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgApostas->setStyleSheet(
        QStringLiteral("FixedRowGridView { selection-background-color: navy; selection-color: white; }"));
    dbgApostas->setRowHeight(20);
    lboxApostas = named(new BetListView, "lboxApostas");
    // The view is given the workbench's own list, the one the checks read, not a set of lines
    // copied for display.
    lboxApostas->setBetList(m_bets);
    lboxApostas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A Qt view does not take ownership of its delegate, so the view is also passed as parent and
    // deletes it. The mask pointer is taken once here: putting another mask object in m_mask later
    // would leave the delegate with the old one.
    lboxApostas->setItemDelegate(new MaskedLineDelegate(m_mask.get(), lboxApostas));
    // This page must stay at index 0: showPointsTab and ResetWorkbench bring it forward by that
    // number. The filter page is added last, further down, at index 2.
    PageControl2->addTab(dbgApostas, QStringLiteral("Contagem de Pontos"));
    PageControl2->addTab(lboxApostas, QStringLiteral("Lista de Apostas"));
    lblNumJogos = label("lblNumJogos");
    dbgPontos = named(new FixedRowGridView, "dbgPontos");
    dbgPontos->setTableManners(true);
    dbgPontos->setSelectionBehavior(QAbstractItemView::SelectItems);
    dbgPontos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgPontos->setItemDelegate(new PointsBarDelegate(dbgPontos));
    dbgPontos->setRowHeight(20);
    // Each column as wide as its caption (made whole once the model is set), so the
    // Mega-Sena, Quina and Dupla Sena points fit the grid.
    dbgPontos->horizontalHeader()->setDefaultSectionSize(40);
    dbgPremiacao = named(new QTableView, "dbgPremiacao");
    dbgPremiacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Look::showEveryRow(dbgPremiacao);
    // checkText reads this box each time a check runs and passes its state to the engine, so no
    // signal is connected to it here.
    chkAcumular = named(new QCheckBox(QStringLiteral("Acumular")), "chkAcumular");
    auto *zerar = button(QStringLiteral("Zerar Acumulado"), "btnZerarAcumulado");
    auto *premios = new QGroupBox(QStringLiteral("Premiação (R$) "));
    auto *pl = new QVBoxLayout(premios);
    pl->addWidget(dbgPremiacao);
    auto *accRow = new QHBoxLayout;
    accRow->addWidget(chkAcumular);
    accRow->addWidget(zerar);
    pl->addLayout(accRow);
    auto *left = new QVBoxLayout;
    left->addWidget(lblNumJogos);
    // Spare height goes 3 to 2 to the bets and the points grid: 500 spare pixels split into 300
    // and 200. The count label has no stretch and keeps its own height.
    left->addWidget(PageControl2, 3);
    left->addWidget(dbgPontos, 2);
    grid->addLayout(left, 0, 0);

    // Right: the draw.
    auto *db = new QGroupBox(QStringLiteral("Resultado do Banco de Dados"));
    auto *dbl = new QHBoxLayout(db);
    dbl->addWidget(new QLabel(QStringLiteral("Concurso:")));
    cboxConcursos = named(new QComboBox, "cboxConcursos");
    cboxConcursos->setToolTip(QStringLiteral("Escolha um concurso para conferir seus jogos"));
    dbl->addWidget(cboxConcursos);
    sttDataConcurso = label("sttDataConcurso");
    dbl->addWidget(sttDataConcurso);
    // Only Dupla Sena gets the two draw buttons. For other games this method leaves both members
    // unassigned, so code that touches them must look at the game first.
    if (m.code == GameCode::DuplaSena) {
        radioSorteio1 = named(new QRadioButton(QStringLiteral("1º Sorteio")), "radioSorteio1");
        radioSorteio2 = named(new QRadioButton(QStringLiteral("2º Sorteio")), "radioSorteio2");
        // Checked before the signals are connected, so building the tab does not call
        // radioSorteioClick.
        radioSorteio1->setChecked(true);
        dbl->addWidget(radioSorteio1);
        dbl->addWidget(radioSorteio2);
        // Switching draws toggles both buttons, one on and one off. Acting only on the one turned
        // on gives a single SelectDraw per switch.
        connect(radioSorteio1, &QRadioButton::toggled, this, guarded([this](bool on) { if (on) radioSorteioClick(1); }));
        connect(radioSorteio2, &QRadioButton::toggled, this, guarded([this](bool on) { if (on) radioSorteioClick(2); }));
    }

    auto *edit = new QGroupBox(QStringLiteral("Criar/Editar Resultado"));
    auto *el = new QGridLayout(edit);
    lboxDisponiveis = named(new QListWidget, "lboxDisponiveis");
    lboxDisponiveis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lboxSorteados = named(new QListWidget, "lboxSorteados");
    lboxSorteados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Items sort as text, which puts two-digit numbers in number order, 05 before 10. drawnNumbers
    // reads the list from top to bottom, so a draw typed in another order reaches the check
    // sorted.
    lboxSorteados->setSortingEnabled(true);
    // Set once: btnDisponiveis2SorteadosClick copies numbers to the result and leaves them in the
    // available list, so this count does not change with the draw.
    sttQteDisponiveis = label("sttQteDisponiveis", QString::number(m_game->numberCount()));
    sttQteSorteados = label("sttQteSorteados", QStringLiteral("0"));
    auto *toDrawn = button(QString(), "btnDisponiveis2Sorteados");
    toDrawn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    auto *fromDrawn = button(QString(), "btnExcluiSorteado");
    fromDrawn->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    auto *limpar = button(QStringLiteral("Limpar"), "btnLimparResultado");
    auto *conferir = button(QStringLiteral("Conferir"), "btnConferirMeuResultado");
    el->addWidget(new QLabel(QStringLiteral("Disponíveis")), 0, 0);
    el->addWidget(new QLabel(QStringLiteral("Resultado")), 0, 2);
    // Both lists span three rows, which leaves the column between them for the two arrow buttons.
    el->addWidget(lboxDisponiveis, 1, 0, 3, 1);
    el->addWidget(toDrawn, 1, 1);
    el->addWidget(fromDrawn, 2, 1);
    el->addWidget(lboxSorteados, 1, 2, 3, 1);
    el->addWidget(sttQteDisponiveis, 4, 0);
    el->addWidget(sttQteSorteados, 4, 2);
    el->addWidget(limpar, 5, 0);
    el->addWidget(conferir, 5, 2);

    const int cols = m.panelColumns;
    // Sixty numbers in 10 columns give 6 rows. paintPanel puts the number at position i in row i /
    // cols, column i % cols, so the thirteenth (i = 12) lands in row 1, column 2. The count must
    // be a multiple of the columns: with a remainder the last numbers would have no row.
    const int rows = m_game->numberCount() / cols;
    // The table starts without items, and paintPanel passes over cells that have none, so the
    // items must be created before the panel can show a number.
    grdPainelPedras = named(new QTableWidget(rows, cols), "grdPainelPedras");
    grdPainelPedras->horizontalHeader()->hide();
    grdPainelPedras->verticalHeader()->hide();
    grdPainelPedras->horizontalHeader()->setDefaultSectionSize(26);
    grdPainelPedras->verticalHeader()->setDefaultSectionSize(20);
    grdPainelPedras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The panel only displays. A selection would lay its own colour over the grey, red and blue by
    // which paintPanel tells drawn numbers from the rest.
    grdPainelPedras->setSelectionMode(QAbstractItemView::NoSelection);
    // Every number in sight (Lotomania's ten rows too), however short the page.
    Look::showEveryRow(grdPainelPedras);
    // Shows the same count as sttQteSorteados above; ShowDrawStats writes both, and so does
    // ResetWorkbench.
    lblNrPedrasSorteadas = label("lblNrPedrasSorteadas", QStringLiteral("0"));
    auto *panelBox = new QVBoxLayout;
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("Total de Dezenas:")));
    totalRow->addWidget(lblNrPedrasSorteadas);
    panelBox->addLayout(totalRow);
    panelBox->addWidget(grdPainelPedras);
    // A split of 0 means that the game has no quadrants. m_quadrants then gets no boxes, and
    // paintPanel never looks for one because QuadrantOf answers 0.
    if (m.quadrantSplit) {
        auto *qRow = new QHBoxLayout;
        for (int q = 1; q <= 4; ++q) {
            // QuadrantOf puts numbers up to the split in Q1 and Q2 and the rest in Q3 and Q4; last
            // digits 1 to 5 go to the odd quadrant, 6 to 0 to the even one. With a split of 30, 37
            // is in Q4.
            auto *c = new QCheckBox(QStringLiteral("Q%1").arg(q));
            c->setObjectName(QStringLiteral("chkQuadrante%1").arg(q));
            c->setChecked(true);
            // One slot serves the four boxes, since paintPanel reads their states afresh for each
            // number. The clicked signal comes from the user, not from setChecked.
            connect(c, &QCheckBox::clicked, this, guarded(this, &CheckWorkbench::paintPanel));
            // The order of appending matters: paintPanel finds the box of quadrant q at index q -
            // 1.
            m_quadrants << c;
            qRow->addWidget(c);
        }
        panelBox->addLayout(qRow);
    }
    lvwDistrPedras = named(new QTreeWidget, "lvwDistrPedras");
    lvwDistrPedras->setColumnCount(2);
    lvwDistrPedras->setRootIsDecorated(false);
    lvwDistrPedras->setHeaderHidden(true);
    // The row order is shared with ShowDrawStats, which counts odd numbers in row 0, even ones in
    // row 1 and the ranges from row 2 on. A caption put in between would shift the counts.
    QStringList captions{QStringLiteral("Impares"), QStringLiteral("Pares")};
    // One row per range, with the bounds ShowDrawStats uses: for ranges of 10, the number 23 goes
    // to row 2 + 22 / 10 = 4, "De 21 a 30". rangeSize must be above 0, or the loop would not end.
    for (int lo = 1; lo <= m_game->lastNumber; lo += m.rangeSize) {
        const int hi = lo + m.rangeSize - 1;
        // The hundred reads 00, as Lotomania writes it. This agrees with ShowDrawStats, which
        // counts a drawn 0 as 100 when the game stores it so, placing it in the last range.
        captions << QStringLiteral("De %1 a %2").arg(lo == 1 ? QStringLiteral("01") : QString::number(lo),
                                                     hi == 100 ? QStringLiteral("00") : QString::number(hi));
    }
    // The second column starts empty. ShowDrawStats writes the counts there by row number, and
    // ResetWorkbench blanks them again.
    for (const QString &c : captions)
        lvwDistrPedras->addTopLevelItem(new QTreeWidgetItem(QStringList{c, QString()}));

    auto *tests = new QGroupBox(QStringLiteral("Testes"));
    auto *tl = new QHBoxLayout(tests);
    btnConferirTeste = button(QStringLiteral("Testar"), "btnConferirTeste");
    spinCondicaoTeste = named(new QSpinBox, "spinCondicaoTeste");
    // btnConferirTesteClick passes this value to RandomDraw as it stands, so the range is what
    // keeps it between 0 and the numbers drawn in a contest.
    spinCondicaoTeste->setRange(0, m_game->drawnPerContest);
    spinCondicaoTeste->setValue(m_game->drawnPerContest);
    // Only the object name depends on the game; the member is the same. A lookup by object name,
    // such as a style sheet's, has to allow for both names.
    const bool labelDraw = m.code == GameCode::Lotofacil || m.code == GameCode::Lotomania;
    sttSorteadosParaTestes = label(labelDraw ? "lblSorteadosParaTestes" : "sttSorteadosParaTestes");
    // A long draw (Lotomania's 20 numbers) wraps rather than widening its column over the grids.
    sttSorteadosParaTestes->setWordWrap(true);
    tl->addWidget(btnConferirTeste);
    tl->addWidget(new QLabel(QStringLiteral("Condição")));
    tl->addWidget(spinCondicaoTeste);
    tl->addWidget(new QLabel(QStringLiteral("Sorteados:")));
    tl->addWidget(sttSorteadosParaTestes, 1);

    auto *pool = new QGroupBox(QStringLiteral("Pontuação da Matriz"));
    auto *pol = new QVBoxLayout(pool);
    // More than a display: ShowPoolHits, the test draw and btnMatrizParaConferenciaClick read the
    // pool back from this label. Its text must stay numbers parted by blanks, with no caption
    // added. Word wrap changes the drawing, not the text.
    lblTodasPedrasMatriz = label("lblTodasPedrasMatriz");
    lblTodasPedrasMatriz->setWordWrap(true);
    lblTotalPedrasMatriz = label("lblTotalPedrasMatriz");
    lblAcertosMatriz = label("lblAcertosMatriz");
    // The click replaces the bet list with a single bet made of the whole pool, and checks it at
    // once if a draw is set.
    auto *poolBet = button(QStringLiteral("Colocar matriz para conferência"), "btnMatrizParaConferencia");
    pol->addWidget(lblTodasPedrasMatriz);
    pol->addWidget(lblTotalPedrasMatriz);
    pol->addWidget(lblAcertosMatriz);
    pol->addWidget(poolBet);
    auto *toBlocks = button(QStringLiteral("Enviar Para Matrizes"), "btnEnviarSimplesParaMatrizes");
    pol->addWidget(toBlocks);
    connect(toBlocks, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnEnviarSimplesParaMatrizesClick));

    pnlMarcarApostas = named(new QWidget, "pnlMarcarApostas");
    auto *mv = new QVBoxLayout(pnlMarcarApostas);
    mv->setContentsMargins(0, 0, 0, 0);
    auto *ml = new QHBoxLayout;
    spinMarcarLinhas = named(new QSpinBox, "spinMarcarLinhas");
    // With no bets, 0 is the one value allowed. afterTableLoaded widens the range to 1 up to the
    // number of bets, and ResetWorkbench closes it again.
    spinMarcarLinhas->setRange(0, 0);
    auto *marcar = button(QStringLiteral("Marcar"), "btnMarcarLinhas");
    auto *desmarcar = button(QStringLiteral("Desmarcar"), "btnDesmarcarTodas");
    auto *excluir = button(QStringLiteral("Excluir"),
                           m.code == GameCode::DuplaSena ? "btnExcluirMarcadasOuNao" : "btnExcluirMarcadosOuNao");
    ml->addWidget(new QLabel(QStringLiteral("Marcar")));
    ml->addWidget(spinMarcarLinhas);
    ml->addWidget(new QLabel(QStringLiteral("linhas")));
    ml->addWidget(marcar);
    ml->addWidget(desmarcar);
    ml->addStretch();
    mv->addLayout(ml);
    // A group box, whatever its name suggests; the two radio buttons inside it are the choice.
    radioExcluirSalvarMarcs = named(new QGroupBox(QStringLiteral("Excluir ou Salvar")), "radioExcluirSalvarMarcs");
    auto *rl = new QHBoxLayout(radioExcluirSalvarMarcs);
    // Neither button starts checked, and ResetWorkbench clears both again, so the code that reads
    // them has to expect no choice at all. Qt makes radio buttons exclusive among siblings, and
    // the group box as parent keeps this pair apart from the others on the tab.
    radioMarcadas = named(new QRadioButton(QStringLiteral("Marcadas")), "radioMarcadas");
    radioNaoMarcadas = named(new QRadioButton(QStringLiteral("Não Marcadas")), "radioNaoMarcadas");
    rl->addWidget(radioMarcadas);
    rl->addWidget(radioNaoMarcadas);
    rl->addWidget(excluir);
    mv->addWidget(radioExcluirSalvarMarcs);
    if (m.code == GameCode::DuplaSena)
        mv->addWidget(new QLabel(QStringLiteral("Marca a quantidade de dezenas que deseja jogar e exclua o restante")));
    connect(marcar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnMarcarLinhasClick));
    connect(desmarcar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnDesmarcarTodasClick));
    connect(excluir, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnExcluirMarcadosOuNaoClick));

    // The filter panel: Mega-Sena's tab is the panel itself, the others hold it.
    auto *filterTab = new QWidget;
    // For Mega-Sena the page and the panel are one widget, so the buttons' layout goes straight on
    // the page. For the other games the page has a layout of its own with the panel inside. Either
    // way each widget gets just one layout, as Qt requires.
    QWidget *filterPanel = filterTab;
    if (m.code == GameCode::MegaSena) {
        filterTab->setObjectName(QStringLiteral("pnlfiltroapostas"));
    } else {
        auto *tl0 = new QVBoxLayout(filterTab);
        filterPanel = named(new QWidget, "pnlFiltroApostas");
        tl0->addWidget(filterPanel);
        tl0->addStretch();
    }
    auto *fl = new QVBoxLayout(filterPanel);
    btnFiltrarApostas = button(QStringLiteral("Filtrar"), "btnFiltrarApostas");
    btnSalvarFiltradas = button(QStringLiteral("Salvar filtradas"), "btnSalvarFiltradas");
    btnSalvarFiltradas->setToolTip(QStringLiteral("Salvar apostas com filtro"));
    btnFixarFiltradas = button(QStringLiteral("Fixar apostas filtradas como base para próximas conferências"), "btnFixarFiltradas");
    btnRecarregarOriginais = button(QStringLiteral("Recarregar apostas originais"), "btnRecarregarOriginais");
    for (QPushButton *b : {btnFiltrarApostas, btnSalvarFiltradas, btnFixarFiltradas, btnRecarregarOriginais})
        fl->addWidget(b);
    // The other games have this stretch in the outer layout already; here the buttons need it
    // themselves to stay at the top of the page.
    if (m.code == GameCode::MegaSena)
        fl->addStretch();
    PageControl2->addTab(filterTab, QStringLiteral("Filtrar Apostas"));
    connect(btnFiltrarApostas, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnFiltrarApostasClick));
    connect(btnSalvarFiltradas, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnSalvarFiltradasClick));
    connect(btnFixarFiltradas, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnFixarFiltradasClick));
    connect(btnRecarregarOriginais, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnRecarregarOriginaisClick));

    // Two rows: the bets and their points beside the draw, then the prizes and the
    // marking of bets beside the draw's counts and the tests. The points grid (a column
    // per hit count, seventeen in Lotofácil, twenty-two in Lotomania) thus ends, scroll
    // bar and all, above the fold of the scrolled page on a 768-pixel screen.
    auto *right = new QVBoxLayout;
    right->addWidget(db);
    right->addWidget(edit);
    right->addLayout(panelBox);
    grid->addLayout(right, 0, 1);
    auto *lowerLeft = new QVBoxLayout;
    lowerLeft->addWidget(premios);
    lowerLeft->addWidget(pnlMarcarApostas);
    lowerLeft->addStretch();
    grid->addLayout(lowerLeft, 1, 0);
    auto *lowerRight = new QVBoxLayout;
    lowerRight->addWidget(lvwDistrPedras);
    lowerRight->addWidget(tests);
    lowerRight->addWidget(pool);
    grid->addLayout(lowerRight, 1, 1);
    // Spare width goes 3 to 2 to the left side. Only the upper row stretches in height, so the
    // grids and the draw gain from a taller window while the lower row keeps its size.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(0, 1);

    // The activated signal comes only from the user's choice. Setting the index to -1, as
    // ResetWorkbench and btnConferirTesteClick do, therefore starts no check, while choosing the
    // same contest again does repeat it.
    connect(cboxConcursos, &QComboBox::activated, this, guarded([this] { cboxConcursosChange(); }));
    connect(toDrawn, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnDisponiveis2SorteadosClick));
    // The handler works on the selection, not on the item the signal names. A plain double click
    // has selected that item by then, so it does the same as the arrow button.
    connect(lboxDisponiveis, &QListWidget::itemDoubleClicked, this, guarded(this, &CheckWorkbench::btnDisponiveis2SorteadosClick));
    connect(fromDrawn, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnExcluiSorteadoClick));
    connect(lboxSorteados, &QListWidget::itemDoubleClicked, this, guarded(this, &CheckWorkbench::btnExcluiSorteadoClick));
    connect(limpar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnLimparResultadoClick));
    connect(conferir, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnConferirMeuResultadoClick));
    connect(btnConferirTeste, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnConferirTesteClick));
    connect(poolBet, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnMatrizParaConferenciaClick));
    connect(zerar, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnZerarAcumuladoClick));
    // The row is a position in the bet table as filtered and ordered now, not a bet number.
    // betGridClicked reads the number from the row itself and ignores the TOTAL row, whose first
    // field is not a number.
    connect(dbgApostas, &QAbstractItemView::clicked, this, guarded([this](const QModelIndex &i) { betGridClicked(i.row()); }));
    return tab;
}

// Makes the controls of the "Matrizes" tab and connects their buttons; the lists and grids are
// left empty here. As with the other tab, the caller gives the returned widget its parent.
QWidget *CheckWorkbench::buildBlocksTab()
{
    auto *tab = new QWidget;
    auto *l = new QGridLayout(tab);
    spinApostasPorMatriz = named(new QSpinBox, "spinApostasPorMatriz");
    // The lower bound of 1 also lifts the starting value from 0, so this box never offers blocks
    // of zero bets. Without a range of its own a QSpinBox stops at 99.
    spinApostasPorMatriz->setRange(1, 1000000);
    spinDeixarExcluirApostasMatrizes = named(new QSpinBox, "spinDeixarExcluirApostasMatrizes");
    // Zero and negative values can be entered, and the box starts at 0, so its reader has to be
    // ready for them.
    spinDeixarExcluirApostasMatrizes->setRange(-1000000, 1000000);
    spinAddPedrasApostaMatriz = named(new QSpinBox, "spinAddPedrasApostaMatriz");
    spinAddPedrasApostaMatriz->setRange(-1000000, 1000000);
    spinCondicao2 = named(new QSpinBox, "spinCondicao2");
    spinCondicao2->setRange(0, m_game->drawnPerContest);
    spinCondicao2->setValue(m_game->drawnPerContest);
    // Separate from chkAcumular: the simple check's checkText reads that box, not this one.
    chkAcumular2 = named(new QCheckBox(QStringLiteral("Acumular")), "chkAcumular2");
    lboxTestesGerados = named(new QListWidget, "lboxTestesGerados");
    lboxMatrizes = named(new QListWidget, "lboxMatrizes");
    // One line per block: thousands of them lay out without measuring each.
    lboxTestesGerados->setUniformItemSizes(true);
    // Uniform sizes make the view apply one item's size to every row, so the entries of both lists
    // must keep to one line in one font.
    lboxMatrizes->setUniformItemSizes(true);
    lboxNumApostasMatrizes = named(new QListWidget, "lboxNumApostasMatrizes");
    lboxNumApostasMatrizes->setMaximumHeight(44);
    lblNumMatrizes = label("lblNumMatrizes");
    // Neither button is checked here. Both end up as direct children of the tab, which makes them
    // exclusive; another radio button placed directly on the tab would join their group.
    radioDeixarApostasMatriz = named(new QRadioButton(QStringLiteral("Deixar")), "radioDeixarApostasMatriz");
    radioExcluirApostasMatriz = named(new QRadioButton(QStringLiteral("Excluir")), "radioExcluirApostasMatriz");
    btnTestarPorMatriz = button(QStringLiteral("Testar"), "btnTestarPorMatriz");
    // This button and the next share a caption; the object name and the place in the grid tell
    // them apart.
    auto *keep = button(QStringLiteral("Executar"), "btnDeixarExcluirApostasMatrizes");
    auto *widen = button(QStringLiteral("Executar"), "btnAddPedrasApostaMatriz");
    auto *toSimple = button(QStringLiteral("Conferência Simples"), "btnApostasMatzParaConfSimples");
    auto *unionsToSimple
        = button(QStringLiteral("Enviar Para Conferência Simples"), "btnEnviarMatrizesParaRezezizoverAimples");

    auto *openBets = button(QStringLiteral("Abrir Jogos"), "btnAbrirJogosMatrizes");
    auto *saveBets = button(QStringLiteral("Salvar"), "btnSalvarApostaaMatrizes");
    auto *saveUnions = button(QStringLiteral("Salvar"), "btnSalvarListaMatrizes");
    auto *zeroAccum = button(QStringLiteral("Zerar Acumulado"), "btnZerarAcumulado2");

    dbgMatrizes = named(new QTableView, "dbgMatrizes");
    dbgMatrizes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMatrizes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgMatrizes->verticalHeader()->setDefaultSectionSize(20);
    dbgMatrizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPontosMatriz = named(new QTableView, "dbgPontosMatriz");
    dbgPontosMatriz->verticalHeader()->setDefaultSectionSize(20);
    // Each column as wide as its caption, as the range grid's.
    dbgPontosMatriz->horizontalHeader()->setDefaultSectionSize(40);
    dbgPontosMatriz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPremiacaoMatrizes = named(new QTableView, "dbgPremiacaoMatrizes");
    dbgPremiacaoMatrizes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbgPremiacaoMatrizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Look::showEveryRow(dbgPremiacaoMatrizes);

    auto *bets = new QGroupBox(QStringLiteral("Apostas"));
    auto *bl = new QVBoxLayout(bets);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(openBets);
    fileRow->addWidget(saveBets);
    fileRow->addStretch();
    bl->addLayout(fileRow);
    bl->addWidget(dbgMatrizes, 1);
    bl->addWidget(lboxNumApostasMatrizes);
    bl->addWidget(toSimple);
    auto *blocks = new QGroupBox(QStringLiteral("Matrizes"));
    auto *ml = new QVBoxLayout(blocks);
    ml->addWidget(lboxMatrizes, 1);
    ml->addWidget(lblNumMatrizes);
    auto *unionRow = new QHBoxLayout;
    unionRow->addWidget(saveUnions);
    unionRow->addWidget(unionsToSimple);
    ml->addLayout(unionRow);
    auto *tests = new QGroupBox(QStringLiteral("Testes Gerados"));
    auto *tl = new QVBoxLayout(tests);
    tl->addWidget(lboxTestesGerados);
    auto *points = new QGroupBox(QStringLiteral("Pontuação"));
    auto *pl = new QVBoxLayout(points);
    pl->addWidget(dbgPontosMatriz);
    auto *prizes = new QGroupBox(QStringLiteral("Premiação (R$) "));
    auto *prl = new QVBoxLayout(prizes);
    prl->addWidget(dbgPremiacaoMatrizes);
    auto *accRow = new QHBoxLayout;
    accRow->addWidget(chkAcumular2);
    accRow->addWidget(zeroAccum);
    accRow->addStretch();
    prl->addLayout(accRow);

    // Made without a parent: adding it to the tab's layout below gives it an owner and makes its
    // controls children of the tab.
    auto *controls = new QGridLayout;
    controls->addWidget(new QLabel(QStringLiteral("Nr. de apostas por matriz")), 0, 0);
    controls->addWidget(spinApostasPorMatriz, 0, 1);
    controls->addWidget(new QLabel(QStringLiteral("Condição")), 0, 2);
    controls->addWidget(spinCondicao2, 0, 3);
    controls->addWidget(btnTestarPorMatriz, 0, 5);
    controls->addWidget(radioDeixarApostasMatriz, 1, 0);
    controls->addWidget(radioExcluirApostasMatriz, 1, 1);
    controls->addWidget(spinDeixarExcluirApostasMatrizes, 1, 2);
    // This label spans columns 3 and 4, and the text in the next row columns 2 to 4, so the three
    // action buttons line up in column 5.
    controls->addWidget(new QLabel(QStringLiteral("apostas de cada matriz")), 1, 3, 1, 2);
    controls->addWidget(keep, 1, 5);
    controls->addWidget(new QLabel(QStringLiteral("Adicionar")), 2, 0);
    controls->addWidget(spinAddPedrasApostaMatriz, 2, 1);
    auto *widenText = new QLabel(QStringLiteral("pedras a cada aposta, escolhidas de suas respectivas matrizes de origem "
                                                "e que não estejam presentes na própria aposta."));
    // Unwrapped, this sentence would set the least width of the whole page.
    widenText->setWordWrap(true);
    controls->addWidget(widenText, 2, 2, 1, 3);
    controls->addWidget(widen, 2, 5);

    // The points grid takes the page's width (a column per hit count, twenty-two in
    // Lotomania) and the prizes a row of their own beside the controls, so no grid's
    // columns pass its edge where its scroll bar lies below the fold of the page.
    l->addWidget(bets, 0, 0);
    l->addWidget(blocks, 0, 1);
    l->addWidget(tests, 0, 2);
    l->addWidget(points, 1, 0, 1, 3);
    l->addWidget(prizes, 2, 0);
    l->addLayout(controls, 2, 1, 1, 2);
    // Of 700 spare pixels the bets take 300 and the blocks and the tests 200 each. The two upper
    // rows share spare height equally, while the prizes and controls keep theirs.
    l->setColumnStretch(0, 3);
    l->setColumnStretch(1, 2);
    l->setColumnStretch(2, 2);
    l->setRowStretch(0, 1);
    l->setRowStretch(1, 1);

    connect(openBets, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnAbrirJogosMatrizesClick));
    connect(saveBets, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnSalvarApostaaMatrizesClick));
    connect(saveUnions, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnSalvarListaMatrizesClick));
    connect(zeroAccum, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnZerarAcumulado2Click));
    connect(btnTestarPorMatriz, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnTestarPorMatrizClick));
    connect(keep, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnDeixarExcluirApostasMatrizesClick));
    connect(widen, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnAddPedrasApostaMatrizClick));
    connect(toSimple, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnApostasMatzParaConfSimplesClick));
    connect(unionsToSimple, &QPushButton::clicked, this,
            guarded(this, &CheckWorkbench::btnEnviarMatrizesParaRezezizoverAimplesClick));
    return tab;
}
