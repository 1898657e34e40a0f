/*
 * Runs the contest-range window: it loads the contest numbers, reads the chosen range, shows the
 * analysis as a table and sends the draws as bet lines. One window class serves five games, and
 * its RangeGridGame row decides which controls exist and which SQL is used. A filter click turns
 * query rows into draws, has RangeAnalysis build the cells and hands them to the model. The
 * model's reset signal then clears the selected row, hides the caption row and sets the widths.
 * While painting, the delegate asks the window how to mark a cell, which depends on that selected
 * row.
 */
#include "RangeGridWindow.h"
#include "BetSender.h"
#include "Database.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "OutsideAddresses.h"
#include "RowSet.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

// Nothing else here refers to these five objects; their constructors do the work during static
// initialisation.
static const ToolWindowClass<Tfrm_resultamostragem> registerLotofacil;
static const ToolWindowClass<Tfrm_Qquina> registerQuina;
static const ToolWindowClass<Tfrm_MSena> registerMegaSena;
static const ToolWindowClass<Tfrm_DSena_amostragem> registerDuplaSena;
static const ToolWindowClass<Tfrm_Lotomania> registerLotomania;

namespace {

// Given to the query as its source of a connection. A missing data module becomes a Db::Error, the
// type that FormCreate and bFiltrarClick catch and show in a box.
QSqlDatabase mainConnection()
{
    if (!DM)
        throw Db::Error(QStringLiteral("O módulo de dados não está disponível"));
    DM->openConnection();
    return DM->ADOConnection1();
}

// Paints the window's marks over the grid's own drawing of a cell.
class GridPainter : public QStyledItemDelegate {
public:
    // The window is also the QObject parent. A view does not own its delegate, so this parent is
    // what deletes it, and m_window stays valid as long as the delegate lives.
    explicit GridPainter(RangeGridWindow *window)
        : QStyledItemDelegate(window)
        , m_window(window)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The normal drawing comes first and is all a plain cell gets. For a marked cell the fill
        // below covers it, so the text has to be drawn a second time.
        QStyledItemDelegate::paint(painter, option, index);
        const RangeGridWindow::CellPaint how = m_window->sgDetalheDrawCell(index.column(), index.row());
        if (how == RangeGridWindow::CellPaint::Plain)
            return;
        const bool total = how == RangeGridWindow::CellPaint::Total;
        // The view uses one painter for many cells; without save and restore the pen set here
        // would carry over to the next ones.
        painter->save();
        // The total row is white on black, a repeated number black on yellow.
        painter->fillRect(option.rect, total ? QColor(0, 0, 0) : QColor(255, 255, 0));
        painter->setPen(total ? QColor(255, 255, 255) : QColor(0, 0, 0));
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    RangeGridWindow *m_window;
};

} // namespace

// ------------------------------------------------------------------ model

void RangeGridModel::setGrid(RangeAnalysis::Grid grid)
{
    // The grid is swapped between the two reset calls, so whoever hears modelReset, the window
    // included, already reads the new cells and the new size.
    beginResetModel();
    m_grid = std::move(grid);
    endResetModel();
}

int RangeGridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0; columnCount does the same.
    return parent.isValid() ? 0 : m_grid.rowCount();
}

int RangeGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant RangeGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Grid::cell gives an empty text for a position outside the cells, so no range check is needed
    // here.
    return m_grid.cell(index.column(), index.row());
}

QVariant RangeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without cells there is no caption row to read, and the vertical header has no captions
    // either; both fall back to Qt's default titles.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || m_grid.rowCount() == 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_grid.cell(section, 0);
}

// ------------------------------------------------------------------ window

RangeGridWindow::RangeGridWindow(const RangeGridGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
{
    // The window keeps only a pointer to the row, so the row must outlive it. The order below
    // matters too: buildControls connects to m_model, and FormCreate needs the query, the model
    // and the controls.
    setObjectName(QLatin1String(game.formName));
    setWindowTitle(utf8(game.caption));
    // The statement starts empty; FormCreate and bFiltrarClick each set their own before opening.
    query = new RowSet(QLatin1String(game.queryName), [] { return mainConnection(); }, QString(), this);
    m_model = new RangeGridModel(this);
    buildControls();
    FormCreate();
}

void RangeGridWindow::buildControls()
{
    const RangeGridGame &g = *m_game;
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;

    auto *filter = new QGroupBox(QStringLiteral("Filtro"), this);
    filter->setObjectName(QStringLiteral("GroupBox1"));
    auto *fl = new QHBoxLayout(filter);
    cbInicial = new QComboBox(filter);
    cbInicial->setObjectName(QStringLiteral("cbInicial"));
    cbInicial->setMinimumWidth(90);
    cbFinal = new QComboBox(filter);
    cbFinal->setObjectName(QStringLiteral("cbFinal"));
    cbFinal->setMinimumWidth(90);
    bFiltrar = new Controls::Button(QStringLiteral("Filtrar"), filter);
    bFiltrar->setObjectName(QStringLiteral("bFiltrar"));
    bFiltrar->onClick = [this] { bFiltrarClick(); };
    fl->addWidget(new QLabel(QStringLiteral("Concurso Inicial:"), filter));
    fl->addWidget(cbInicial);
    fl->addWidget(new QLabel(QStringLiteral("Concurso Final:"), filter));
    fl->addWidget(cbFinal);
    fl->addWidget(bFiltrar);
    top->addWidget(filter);

    // Without this choice both radio pointers stay null, so other code must test choosesDraw
    // before using them.
    if (g.choosesDraw) {
        rb_primeiro = new Controls::RadioButton(QStringLiteral("Primeiro Sorteio"), this);
        rb_primeiro->setObjectName(QStringLiteral("rb_primeiro"));
        rb_segundo = new Controls::RadioButton(QStringLiteral("Segundo Sorteio"), this);
        rb_segundo->setObjectName(QStringLiteral("rb_segundo"));
        rb_primeiro->setChecked(true);
        top->addWidget(rb_primeiro);
        top->addWidget(rb_segundo);
    }
    // The send button and the hidden list exist together or not at all. Of the five rows only
    // Lotofacil's goes without them.
    if (g.sends) {
        SpeedButton2 = new Controls::SpeedButton(QStringLiteral("Simulação de Conferência de resultados anteriores"), this);
        SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
        SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextOnly);
        SpeedButton2->onClick = [this] { SpeedButton2Click(); };
        top->addWidget(SpeedButton2);
        SpeedButton3 = new Controls::SpeedButton(QStringLiteral("Simulação de Conferência dos números que repetiram"), this);
        SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
        SpeedButton3->hide();
        ListBox1 = new QListWidget(this);
        ListBox1->setObjectName(QStringLiteral("ListBox1"));
        ListBox1->hide();
    } else {
        // ListBox1 has no initialiser in the class, and lines() and bFiltrarClick test it for
        // null, so this branch has to set it.
        ListBox1 = nullptr;
    }
    spb_videos = new Controls::SpeedButton(QStringLiteral("Vídeo"), this);
    spb_videos->setObjectName(QStringLiteral("spb_videos"));
    spb_videos->setToolButtonStyle(Qt::ToolButtonTextOnly);
    spb_videos->setToolTip(QStringLiteral("Veja o vídeo sobre esta janela"));
    spb_videos->onClick = [this] { spb_videosClick(); };
    top->addWidget(spb_videos);
    top->addStretch(1);
    outer->addLayout(top);

    sgDetalhe = new QTableView(this);
    sgDetalhe->setObjectName(QStringLiteral("sgDetalhe"));
    sgDetalhe->setModel(m_model);
    sgDetalhe->setItemDelegate(new GridPainter(this));
    // The caption row is the grid's fixed row: it stays at the top while the contests
    // scroll under it, so the player always sees which number a column holds.
    sgDetalhe->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgDetalhe->horizontalHeader()->setHighlightSections(false);
    sgDetalhe->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sgDetalhe->verticalHeader()->hide();
    sgDetalhe->verticalHeader()->setDefaultSectionSize(20);
    sgDetalhe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgDetalhe->setTextElideMode(Qt::ElideNone);
    sgDetalhe->setSelectionMode(QAbstractItemView::SingleSelection);
    sgDetalhe->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The selection model comes into being with setModel, so this connection must follow it. A
    // later setModel would bring a new selection model without the connection.
    connect(sgDetalhe->selectionModel(), &QItemSelectionModel::currentChanged, this,
            guarded([this](const QModelIndex &now) {
                if (now.isValid())
                    sgDetalheSelectCell(now.column(), now.row());
            }));
    // A new grid forgets the selected row; the widths are set again for it.
    connect(m_model, &QAbstractItemModel::modelReset, this, guarded([this] {
        m_selectedRow = -1;
        // The captions already show as column titles, so row 0 is hidden rather than removed; view
        // rows and grid rows keep the same numbers. The view was connected to the model earlier,
        // by setModel, and has handled the reset before this runs.
        sgDetalhe->setRowHidden(0, true);
        applyColumnWidths();
    }));
    outer->addWidget(sgDetalhe, 1);
    resize(980, 520);
}

// Reads the bet lines back from the hidden list, in contest order; empty for a game that has no
// list.
QStringList RangeGridWindow::lines() const
{
    QStringList out;
    if (ListBox1)
        for (int i = 0; i < ListBox1->count(); ++i)
            out << ListBox1->item(i)->text();
    return out;
}

void RangeGridWindow::resetGrid()
{
    m_model->setGrid(RangeAnalysis::resetGrid(*m_game));
    m_selectedRow = -1;
}

void RangeGridWindow::FormCreate()
{
    // The empty grid is set before the query, so the window has its captions even when reading
    // fails or there are no contests.
    resetGrid();
    cbInicial->clear();
    cbFinal->clear();
    try {
        query->setStatement(m_game->contestListStatement());
        query->open();
        QStringList contests;
        for (int r = 0; r < query->recordCount(); ++r)
            contests << query->row(r).value(0).toString();
        query->close();
        // Both lists stay empty here, and "Filtrar" then answers with its message, since an empty
        // text is no number.
        if (contests.isEmpty())
            return;
        cbInicial->addItems(contests);
        // The last list runs backwards, so index 0 in both selects the full span. With contests 1,
        // 2, 3 the lists read 1, 2, 3 and 3, 2, 1, and the first choice is 1 to 3.
        for (int i = int(contests.size()) - 1; i >= 0; --i)
            cbFinal->addItem(contests[i]);
        cbInicial->setCurrentIndex(0);
        cbFinal->setCurrentIndex(0);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void RangeGridWindow::FormShow()
{
    ShowMainControls({QLatin1String(m_game->sideButton), QLatin1String(m_game->sidePanel)});
    applyColumnWidths();
}

// Works in two passes: fixed starting widths, then widening for the longest text. It only widens
// from those starting values, never from the current widths, so a column can shrink again with a
// new grid.
void RangeGridWindow::applyColumnWidths()
{
    const int m = m_game->numbers();
    QList<int> widths(m_model->columnCount(), 32);
    if (!widths.isEmpty())
        widths[0] = 70;
    if (widths.size() > 1)
        widths[1] = 80;
    // Number M stands in column M + 1, so the seven counts begin at M + 2. If M is 25, they take
    // columns 27 to 33, the last of 34. The size test keeps the index inside an empty or narrower
    // model.
    for (int i = 0; i < 7 && m + 2 + i < widths.size(); ++i)
        widths[m + 2 + i] = m_game->countWidths[size_t(i)];
    // The design's widths at least; wider where a caption, a total or a list of repeated
    // numbers needs it with the application's font (the grid cuts, it does not elide).
    const QFontMetrics fm(sgDetalhe->font());
    // Room for the cell's padding on both sides plus two pixels: a style margin of 2 gives 2 * (2
    // + 1) + 2 = 8.
    const int margins = 2 * (sgDetalhe->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sgDetalhe) + 1) + 2;
    // Each cell is measured, so the time taken grows with the number of contests in the range.
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < widths.size(); ++c) {
            const QString text = m_model->grid().cell(c, r);
            if (!text.isEmpty())
                widths[c] = qMax(widths[c], fm.horizontalAdvance(text) + margins);
        }
    // The captions stand in the column titles, which pad their text a little more.
    QHeaderView *titles = sgDetalhe->horizontalHeader();
    const QFontMetrics titleFm(titles->font());
    const int titleMargins = 2 * titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles) + 2;
    for (int c = 0; c < widths.size() && m_model->rowCount() > 0; ++c) {
        const QString caption = m_model->grid().cell(c, 0);
        if (!caption.isEmpty())
            widths[c] = qMax(widths[c], titleFm.horizontalAdvance(caption) + titleMargins);
    }
    for (int c = 0; c < widths.size(); ++c)
        sgDetalhe->setColumnWidth(c, widths[c]);
}

void RangeGridWindow::FormClose()
{
    HideMainControls({QLatin1String(m_game->sideButton)});
}

void RangeGridWindow::bFiltrarClick()
{
    // Games without a choice of draw use 1, the same default as rangeStatement.
    int draw = 1;
    if (m_game->choosesDraw) {
        if (rb_primeiro->isChecked())
            draw = 1;
        else if (rb_segundo->isChecked())
            draw = 2;
        else
            return;
    }
    // The lists hold the stored contests; without any there is no range to read.
    bool firstOk = false, lastOk = false;
    const int first = cbInicial->currentText().toInt(&firstOk);
    const int last = cbFinal->currentText().toInt(&lastOk);
    if (!firstOk || !lastOk) {
        Dialogs::showMessage(QStringLiteral("Não há concursos cadastrados para filtrar."));
        return;
    }

    // Old results go before the query runs, so an error or an empty range leaves an empty grid and
    // list, not those of the previous range. The checks above come earlier and leave the old
    // results in place.
    resetGrid();
    if (ListBox1)
        ListBox1->clear();
    QList<RangeAnalysis::Draw> draws;
    try {
        query->setStatement(m_game->rangeStatement(draw));
        query->setParam(QStringLiteral("pInicial"), first);
        query->setParam(QStringLiteral("pFinal"), last);
        query->open();
        // The first two fields are contest and date; a result with seven fields therefore has five
        // numbers.
        const int numbers = int(query->fieldNames().size()) - 2;
        for (int r = 0; r < query->recordCount(); ++r) {
            const QVariantList values = query->row(r);
            draws << RangeAnalysis::Draw{values.value(0), values.value(1), values.mid(2, numbers)};
        }
        query->close();
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    // Also reached when the first contest is later than the last; the reset grid stays, without a
    // message.
    if (draws.isEmpty())
        return;
    // Grid and list are built from the same draws, so what is sent matches what is shown.
    m_model->setGrid(RangeAnalysis::build(*m_game, draws));
    if (ListBox1)
        ListBox1->addItems(RangeAnalysis::lines(*m_game, draws));
}

// Called for each cell painted, so it should stay cheap. Repeats are marked only in the selected
// row: with row 5 selected, a cell is marked if repeatsAbove finds its number in row 4 too.
RangeGridWindow::CellPaint RangeGridWindow::sgDetalheDrawCell(int column, int row) const
{
    const RangeAnalysis::Grid &g = m_model->grid();
    if (row == m_selectedRow && RangeAnalysis::repeatsAbove(*m_game, g, column, row))
        return CellPaint::Repeated;
    if (RangeAnalysis::isTotalRow(g, row))
        return CellPaint::Total;
    return CellPaint::Plain;
}

void RangeGridWindow::sgDetalheSelectCell(int column, int row)
{
    Q_UNUSED(column);
    m_selectedRow = row;
    // The marks run along the whole row, and those of the row left behind must vanish. The view by
    // itself would refresh little more than the two cells whose selection changed, so the full
    // area is repainted.
    sgDetalhe->viewport()->update();
}

void RangeGridWindow::spb_videosClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(m_game->videoKey));
}

void RangeGridWindow::SpeedButton2Click()
{
    // The button exists only for games that send, but this method is public and can be called
    // without it.
    if (!m_game->sends)
        return;
    SendBetLines(lines(), m_game->game, m_game->sendStartFirst ? SendMode::StartFirst : SendMode::LookFirst);
}

void RangeGridWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Spontaneous events come from the window system, for instance on restoring a minimised
        // window. Together with m_shown this test lets FormShow run once per window object.
        if (!e->spontaneous() && !m_shown) {
            m_shown = true;
            FormShow();
        }
    });
}

void RangeGridWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        // FormClose runs at every close and, unlike FormShow, names only the side button, not the
        // panel.
        FormClose();
        e->accept();
    });
}

// ------------------------------------------------------------------ the five windows

Tfrm_resultamostragem::Tfrm_resultamostragem(QWidget *owner)
    : RangeGridWindow(rangeGridGame(GameCode::Lotofacil), owner)
{
}

Tfrm_Qquina::Tfrm_Qquina(QWidget *owner)
    : RangeGridWindow(rangeGridGame(GameCode::Quina), owner)
{
}

// The only row with sendStartFirst, so this window sends with SendMode::StartFirst and the other
// senders with LookFirst.
Tfrm_MSena::Tfrm_MSena(QWidget *owner)
    : RangeGridWindow(rangeGridGame(GameCode::MegaSena), owner)
{
}

// The only row with choosesDraw, so this window alone has the two radio buttons and can ask for
// draw 2.
Tfrm_DSena_amostragem::Tfrm_DSena_amostragem(QWidget *owner)
    : RangeGridWindow(rangeGridGame(GameCode::DuplaSena), owner)
{
}

// The widest grid: with numbers up to 100 it has 109 columns, and 100 stands in column 101.
Tfrm_Lotomania::Tfrm_Lotomania(QWidget *owner)
    : RangeGridWindow(rangeGridGame(GameCode::Lotomania), owner)
{
}
