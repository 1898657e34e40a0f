/*
 * Builds and runs the window that generates all combinations of chosen numbers for one lottery
 * game, with the game's differences taken from a FullCombMember record. Numbers move between a
 * pool and a selection, a generation fills the packed store with bets, and the grid, the count,
 * the price and two mock cards then show them. The tables belong to the window and the grid models
 * point into them, so the bet model is detached while a generation replaces rows. The position in
 * the list, m_current, is shared by the navigation and the cards and goes back to the start with
 * each new list. Saving and sending format the text from the store on the way out.
 */
#include "FullCombinationGenerator.h"
#include "Controls.h"
#include "BetSender.h"
#include "CurrencyEdit.h"
#include "DialogService.h"
#include "FixedRowGridView.h"
#include "GuardedApplication.h"
#include "HandoffSender.h"
#include "LongLoop.h"
#include "MemoryTableModel.h"
#include "NumberCard.h"
#include "OutsideAddresses.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QAbstractItemDelegate>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include "WholeSaveFile.h"
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Silver(0xC0, 0xC0, 0xC0);

const QString Caption = QStringLiteral("Geração das combinações");
const QString Invalid = QStringLiteral("Valor inválido");

// The colours are set in the panel's own palette. Without auto-fill a child widget leaves its
// background to its parent, and the navy of the window would show in place of the teal.
QFrame *panel(QWidget *parent)
{
    auto *f = new QFrame(parent);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Teal);
    p.setColor(QPalette::WindowText, Qt::white);
    f->setPalette(p);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    return f;
}

QTableView *grid(const QString &name, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(name);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(18);
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

// The picture under the mock cards: a plain playslip of ours.
QPixmap playslip(const QSize &size, const QString &game)
{
    QPixmap pm(size);
    pm.fill(QColor(255, 240, 230));
    QPainter p(&pm);
    p.setPen(QColor(200, 80, 60));
    // drawRect draws its right and bottom edges one pixel beyond the given width and height, so
    // the rectangle is shrunk to keep them inside the picture.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.drawText(QRect(4, 2, size.width() - 8, 16), Qt::AlignLeft | Qt::AlignVCenter, game);
    return pm;
}

} // namespace

// The tables are prepared before the controls, because buildControls hands their addresses to the
// models and the labels read them. The member record is kept by pointer and must outlive the
// window; the four classes below pass one from the constant table.
FullCombinationGenerator::FullCombinationGenerator(const FullCombMember &member, QWidget *owner)
    : QWidget(owner)
    , m_member(&member)
    , m_tables(member)
{
    setObjectName(QLatin1String(member.className));
    setWindowTitle(QStringLiteral("Combinações completas"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Navy);
    setPalette(p);

    m_tables.FormCreate();
    buildControls();
    refreshLabels(false);
    // Left empty on purpose: showEvent puts in the default size when it finds no text.
    EditeP->setText(QString());
    LabelRes->clear();
    if (member.keepFieldEmptied)
        EditDeixa->clear();
    countField->clear();
    CEdite1->setValue(0);
}

FullCombinationGenerator::~FullCombinationGenerator() = default;

// The button takes no focus, so a click leaves the keyboard in the field being edited. The object
// name is the one the original layout of controls uses, not the caption.
Controls::SpeedButton *FullCombinationGenerator::makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Lays out three panels side by side. Controls that only some games have are created only for
// those games, so other methods must check the same flag before they touch one.
void FullCombinationGenerator::buildControls()
{
    const FullCombMember &m = *m_member;
    auto *outer = new QHBoxLayout(this);

    // --- left: pool, selection, size, generation
    auto *left = panel(this);
    auto *l = new QGridLayout(left);
    l->addWidget(new QLabel(QStringLiteral("Selecionar"), left), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Selecionadas"), left), 0, 2);
    GridDez = grid(QStringLiteral("GridDez"), left);
    GridDez->horizontalHeader()->hide();
    GridDez->setSelectionMode(QAbstractItemView::MultiSelection);
    m_dezModel = new MemoryTableModel(&m_tables.TableDez, this);
    m_dezModel->setColumns({{QStringLiteral("Dezena"), std::nullopt, Qt::AlignCenter}});
    GridDez->setModel(m_dezModel);
    GridSel = grid(QStringLiteral("GridSel"), left);
    GridSel->setSelectionMode(QAbstractItemView::MultiSelection);
    m_selModel = new MemoryTableModel(&m_tables.TableSel, this);
    m_selModel->setColumns({{QStringLiteral("Dezena"), std::nullopt, Qt::AlignCenter},
                            {QStringLiteral("Fixa"), std::nullopt, Qt::AlignCenter}});
    GridSel->setModel(m_selModel);
    GridSel->setToolTip(QStringLiteral("Duplo click marca/desmarca dezena fixa"));
    connect(GridSel, &QTableView::doubleClicked, this, guarded([this] { GridSelDblClick(); }));
    for (QTableView *g : {GridDez, GridSel})
        g->setMinimumSize(100, 220);
    l->addWidget(GridDez, 1, 0, 3, 1);
    l->addWidget(GridSel, 1, 2, 3, 1);
    ButtonAdi = makeButton(QStringLiteral("ButtonAdi"), QString(), left);
    ButtonAdi->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ButtonAdi->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ButtonRet = makeButton(QStringLiteral("ButtonRet"), QString(), left);
    ButtonRet->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ButtonRet->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ButtonAdi->onClick = [this] { ButtonAdiClick(); };
    ButtonRet->onClick = [this] { ButtonRetClick(); };
    l->addWidget(ButtonAdi, 1, 1);
    l->addWidget(ButtonRet, 2, 1);
    LabelDez = new QLabel(left);
    LabelDez->setObjectName(QStringLiteral("LabelDez"));
    LabelSele = new QLabel(left);
    LabelSele->setObjectName(QStringLiteral("LabelSele"));
    l->addWidget(LabelDez, 4, 0);
    l->addWidget(LabelSele, 4, 2);
    // Counts the next free grid row, since optional controls shift the ones below. For Lotofácil
    // the size field lands in row 6 and the progress bar in row 11; for Quina, without the
    // optional ones, they are in rows 5 and 7.
    int row = 5;
    if (m.markAll) {
        marcar_todos = makeButton(QStringLiteral("marcar_todos"), QStringLiteral("Marcar Todos"), left);
        desmarcar_todos = makeButton(QStringLiteral("desmarcar_todos"), QStringLiteral("Desmarcar Todos"), left);
        marcar_todos->onClick = [this] { marcar_todosClick(); };
        desmarcar_todos->onClick = [this] { desmarcar_todosClick(); };
        l->addWidget(marcar_todos, row, 0);
        l->addWidget(desmarcar_todos, row, 2);
        ++row;
    }
    EditeP = new Controls::SpinEdit(left);
    EditeP->setObjectName(QStringLiteral("EditeP"));
    // The limits come from the record and are wider than the priced sizes for some games:
    // Lotofácil takes 2 to 24 but has prices for 15 to 20.
    EditeP->setMinValue(m.sizeMin);
    EditeP->setMaxValue(m.sizeMax);
    ButtonOKGera = makeButton(QStringLiteral("ButtonOKGera"), utf8(m.generateCaption), left);
    ButtonOKGera->onClick = [this] { ButtonOKGeraClick(); };
    l->addWidget(EditeP, row, 0);
    l->addWidget(ButtonOKGera, row, 2);
    ++row;
    LabelRes = new QLabel(left);
    LabelRes->setObjectName(QStringLiteral("LabelRes"));
    LabelRes->setMinimumWidth(230);
    l->addWidget(LabelRes, row++, 0, 1, 3);
    if (m.game == GameCode::Lotofacil) {
        cb_acertarnumero = new Controls::CheckBox(QStringLiteral("Acertarnumero"), left);
        cb_acertarnumero->setObjectName(QStringLiteral("cb_acertarnumero"));
        // Ticked and disabled, so the player sees the box but cannot change it.
        cb_acertarnumero->setChecked(true);
        cb_acertarnumero->setEnabled(false);
        l->addWidget(cb_acertarnumero, row++, 0, 1, 3);
    }
    if (m.videoKey) {
        videoButton = makeButton(QStringLiteral("SpeedButtonVideo"), QString(), left);
        videoButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        videoButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        videoButton->onClick = [this] { videoClick(); };
        auto *video = new QLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"), left);
        video->setWordWrap(true);
        l->addWidget(videoButton, row, 0, Qt::AlignLeft);
        l->addWidget(video, row + 1, 0, 1, 3);
        row += 2;
    }
    progress = new QProgressBar(left);
    progress->setObjectName(QStringLiteral("ProgressBar1"));
    progress->hide();
    btnParar = makeButton(QStringLiteral("btnParar"), QStringLiteral("Parar"), left);
    btnParar->hide();
    btnParar->onClick = [this] { btnPararClick(); };
    // Their row keeps its place while they are hidden: a run shows them without laying
    // out and repainting the whole panel (and without the window growing at the first run)
    // while the cores wait for the window to handle its events.
    for (QWidget *running : {static_cast<QWidget *>(progress), static_cast<QWidget *>(btnParar)}) {
        QSizePolicy keep = running->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        running->setSizePolicy(keep);
    }
    l->addWidget(progress, row, 0, 1, 2);
    l->addWidget(btnParar, row, 2);
    // The row below the last control takes the spare height, which keeps the controls together at
    // the top.
    l->setRowStretch(row + 1, 1);
    outer->addWidget(left);

    // --- middle: the generated bets, keep-N, count and value, save and help
    auto *middle = panel(this);
    auto *c = new QGridLayout(middle);
    Label13 = new QLabel(QStringLiteral("Combinações geradas"), middle);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setMinimumWidth(260);
    c->addWidget(Label13, 0, 0, 1, 3);
    GridComb = new FixedRowGridView(middle);
    GridComb->setObjectName(QStringLiteral("GridComb"));
    // The model reads the store in place and holds no copy, so each change of the rows has to be
    // followed by setAttached for the grid to notice.
    m_combModel = new CombinationStoreModel(&m_tables.TableComb, this);
    GridComb->setModel(m_combModel);
    GridComb->setSelectionMode(QAbstractItemView::SingleSelection);
    GridComb->setColumnWidth(0, 80);
    // "Sequência" shows a bet of the drawn size whole (" 01 02 … 15 "), not cut.
    const QString drawnLine = QStringLiteral(" ") + QStringLiteral("00 ").repeated(m.drawn) + QStringLiteral(" ");
    const int cellMargins = 2 * (GridComb->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, GridComb) + 1) + 8;
    const int sequence = GridComb->fontMetrics().horizontalAdvance(drawnLine) + cellMargins;
    const int scroll = GridComb->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, GridComb);
    // The smallest width has to hold the number column of 80, a full line of the drawn size, the
    // scroll bar and both frame edges, and never falls below 280.
    GridComb->setMinimumSize(qMax(280, 80 + sequence + scroll + 2 * GridComb->frameWidth()), 220);
    // Bets larger than the drawn size (up to EditeP's largest) widen "Sequência" instead.
    GridComb->viewport()->installEventFilter(this);
    c->addWidget(GridComb, 1, 0, 1, 3);
    c->addWidget(new QLabel(QStringLiteral("Deixar somente"), middle), 2, 0);
    EditDeixa = new QLineEdit(middle);
    EditDeixa->setObjectName(QStringLiteral("EditDeixa"));
    c->addWidget(EditDeixa, 2, 1);
    ButtonDeixa = makeButton(QStringLiteral("ButtonDeixa"), utf8(m.keepCaption), middle);
    ButtonDeixa->onClick = [this] { ButtonDeixaClick(); };
    c->addWidget(ButtonDeixa, 3, 0, 1, 3);
    c->addWidget(new QLabel(QStringLiteral("Qtde Apostas"), middle), 4, 0);
    countField = new QLineEdit(middle);
    countField->setObjectName(QLatin1String(m.countField));
    // The count is worked out by setCountAndValue; the player cannot type over it.
    countField->setReadOnly(true);
    c->addWidget(countField, 4, 1, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Valor Total"), middle), 5, 0);
    CEdite1 = new CurrencyEdit(middle);
    CEdite1->setObjectName(QStringLiteral("CEdite1"));
    c->addWidget(CEdite1, 5, 1, 1, 2);
    SpeedButton2 = makeButton(QStringLiteral("SpeedButton2"), utf8(m.saveCaption), middle);
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    c->addWidget(SpeedButton2, 6, 0, 1, 3);
    cb_ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), middle);
    cb_ajuda->setObjectName(QStringLiteral("cb_ajuda"));
    cb_ajuda->setToolTip(QStringLiteral("Marque aqui para ajuda e passe o mouse em cima dos  componentes"));
    cb_ajuda->onClick = [this] { cb_ajudaClick(); };
    c->addWidget(cb_ajuda, 7, 0);
    if (m.autoRelief) {
        autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), middle);
        autorelevo->setObjectName(QStringLiteral("autorelevo"));
        autorelevo->onClick = [this] { autorelevoClick(); };
        c->addWidget(autorelevo, 7, 1, 1, 2);
    }
    c->setRowStretch(1, 1);
    outer->addWidget(middle);

    // --- right: the mock playslips, navigation and the send
    auto *right = panel(this);
    auto *r = new QVBoxLayout(right);
    // Lotofácil's 25 numbers make five rows of five; the other games use ten columns, so Quina's
    // 80 make eight rows.
    const int columns = m.highest == 25 ? 5 : 10;
    NumberCard::Options a;
    a.first = 1;
    a.last = m.highest;
    a.columns = columns;
    a.tag = m.tagA;
    a.cellSize = QSize(24, 18);
    // Copied after the shared settings are in place, so the two cards differ only in name suffix
    // and tag.
    NumberCard::Options b = a;
    b.nameSuffix = QStringLiteral("A");
    b.tag = m.tagB;
    Image1 = new QLabel(right);
    Image1->setObjectName(QStringLiteral("Image1"));
    auto *slip = new QVBoxLayout(Image1);
    // The top margin of 18 clears the strip in which playslip() draws the game's name, 16 high and
    // starting at 2.
    slip->setContentsMargins(6, 18, 6, 6);
    LBlG1 = new QLabel(QStringLiteral("Cartão"), Image1);
    LBlG1->setObjectName(QStringLiteral("LBlG1"));
    cardA = new NumberCard(a, Image1);
    LBlG2 = new QLabel(QStringLiteral("Cartão"), Image1);
    LBlG2->setObjectName(QStringLiteral("LBlG2"));
    cardB = new NumberCard(b, Image1);
    for (QLabel *lb : {LBlG1, LBlG2}) {
        QPalette lp = lb->palette();
        lp.setColor(QPalette::WindowText, Qt::black);
        lb->setPalette(lp);
        lb->setMinimumWidth(90);
    }
    slip->addWidget(LBlG1);
    slip->addWidget(cardA);
    slip->addWidget(LBlG2);
    slip->addWidget(cardB);
    // The size hint is complete only after both labels and both cards have joined the layout, so
    // the picture is drawn here and not where Image1 is created.
    Image1->setPixmap(playslip(slip->sizeHint(), m_member->info().displayName()));
    // The cards stay on their picture of the playslip, however wide the window grows.
    Image1->setFixedSize(slip->sizeHint());
    r->addWidget(Image1, 0, Qt::AlignLeft);
    auto *nav = new QHBoxLayout;
    const QString amp = m.ampersandNavigation ? QStringLiteral("&") : QString();
    const QString captions[4] = {QStringLiteral("&Primeiro"), amp + QStringLiteral("Anterior"),
                                 amp + QStringLiteral("Próximo"), amp + QStringLiteral("Último")};
    const QString names[4] = {QStringLiteral("SpeedButtonPrimeiro"), QStringLiteral("SpeedButtonAnterior"),
                              QStringLiteral("SpeedButtonProximo"), QStringLiteral("SpeedButtonUltimo")};
    for (int t = 0; t < 4; ++t) {
        m_nav[t] = makeButton(names[t], captions[t], right);
        m_nav[t]->setProperty("Tag", t);
        // The position t is captured by value: the loop variable is gone by the time a button is
        // clicked.
        m_nav[t]->onClick = [this, t] { navigationClick(t); };
        nav->addWidget(m_nav[t]);
    }
    // Quina starts without "Anterior"; navigationClick enables it after the first successful jump
    // to the first or last line.
    if (m.game == GameCode::Quina)
        m_nav[1]->setEnabled(false);
    r->addLayout(nav);
    sendButton = makeButton(QLatin1String(m.sendButton), utf8(m.sendCaption), right);
    sendButton->onClick = [this] { sendClick(); };
    r->addWidget(sendButton);
    r->addStretch();
    outer->addWidget(right);
}

// ---------------------------------------------------------------------------- numbers

QList<int> FullCombinationGenerator::selectedNumbers(QTableView *grid, const MemoryTable &table) const
{
    // A view row is used directly as a table row, so the grids must show their tables unsorted and
    // unfiltered.
    QList<int> out;
    for (const QModelIndex &i : grid->selectionModel()->selectedRows())
        out << int(table.rowAt(i.row()).integer(0));
    return out;
}

// The tables supply two wordings: one for after a move and one for the window's opening and
// closing.
void FullCombinationGenerator::refreshLabels(bool moved)
{
    if (moved) {
        LabelDez->setText(m_tables.movedLabel(m_tables.TableDez));
        LabelSele->setText(m_tables.movedLabel(m_tables.TableSel));
    } else {
        LabelDez->setText(m_tables.labelDez());
        LabelSele->setText(m_tables.labelSele());
    }
}

void FullCombinationGenerator::ButtonAdiClick()
{
    // The numbers are read before anything moves, because the move changes which number stands in
    // which row.
    const QList<int> numbers = selectedNumbers(GridDez, m_tables.TableDez);
    // Without a current row the table's record position stays as it was. Otherwise the grid row,
    // counted from 0, becomes a record number counted from 1.
    const int current = GridSel->currentIndex().isValid() ? GridSel->currentIndex().row() : -1;
    if (current >= 0)
        m_tables.TableSel.setRecNo(current + 1);
    m_tables.moveToSelection(numbers);
    GridDez->clearSelection();
    refreshLabels(true);
}

void FullCombinationGenerator::ButtonRetClick()
{
    // The selection is read in full before moveBack runs; selectedNumbers returns plain values
    // that do not depend on the rows any more.
    m_tables.moveBack(selectedNumbers(GridSel, m_tables.TableSel));
    GridSel->clearSelection();
    refreshLabels(true);
}

void FullCombinationGenerator::GridSelDblClick()
{
    // A double click makes its row current, so the current index tells which number to fix or
    // free. With no valid index nothing is toggled.
    const QModelIndex i = GridSel->currentIndex();
    if (i.isValid())
        m_tables.toggleFixed(i.row());
}

void FullCombinationGenerator::marcar_todosClick()
{
    // Selecting comes first; the current cell then goes to the last row with NoUpdate, which
    // leaves the selection as it is. An empty pool has no last row, hence the check.
    GridDez->selectAll();
    if (m_dezModel->rowCount() > 0)
        GridDez->selectionModel()->setCurrentIndex(m_dezModel->index(m_dezModel->rowCount() - 1, 0),
                                                   QItemSelectionModel::NoUpdate);
}

void FullCombinationGenerator::desmarcar_todosClick()
{
    // The current cell still moves to the last row, again with NoUpdate, so that row does not
    // become selected.
    GridDez->clearSelection();
    if (m_dezModel->rowCount() > 0)
        GridDez->selectionModel()->setCurrentIndex(m_dezModel->index(m_dezModel->rowCount() - 1, 0),
                                                   QItemSelectionModel::NoUpdate);
}

// ---------------------------------------------------------------------------- generation

void FullCombinationGenerator::setSizeColour(bool silver)
{
    // False brings back the window's own field colour. The state is also kept as a property, so it
    // can be read without comparing colours.
    QPalette p = EditeP->palette();
    p.setColor(QPalette::Base, silver ? Silver : palette().color(QPalette::Base));
    EditeP->setPalette(p);
    EditeP->setProperty("silver", silver);
}

// Checks the input, asks about an existing file, then runs the generation inside a LongLoop that
// keeps the window alive. All ways out before the loop starts leave the list and the grid as they
// were.
void FullCombinationGenerator::ButtonOKGeraClick()
{
    using O = FullCombinationTables::Plan::Outcome;
    const FullCombMember &m = *m_member;
    // The plan settles the outcome, the row count and the message texts before anything changes,
    // and generate() later works from the same plan.
    const FullCombinationTables::Plan plan = m_tables.plan(EditeP->text());
    switch (plan.outcome) {
    case O::EmptySize:
        Dialogs::showMessage(QStringLiteral("Você tem que colocar um número para gerar a combinação"));
        EditeP->setFocus();
        setSizeColour(true);
        return;
    case O::NotInteger:
        Dialogs::messageBox(QStringLiteral("Defina as dezenas por combinação"), Invalid, Dialogs::Ok,
                            Dialogs::Icon::Information);
        return;
    case O::NothingToDo:
        return;
    case O::TooFewFree:
        Dialogs::messageBox(QStringLiteral("As dezenas por combinação devem ser menor que as dezenas selecionadas"),
                            Invalid, Dialogs::Ok, Dialogs::Icon::Information);
        return;
    // Both leave the switch, so the expected count is on show even when the run is then refused
    // for its size.
    case O::TooMany:
    case O::Go:
        break;
    }
    if (m.expectedCount)
        LabelRes->setText(plan.expectedText);
    if (plan.outcome == O::TooMany) {
        Dialogs::messageBox(plan.tooManyText, Caption, Dialogs::Ok, Dialogs::Icon::Warning);
        return;
    }
    // Asked only once the input is known to be usable, so the player is not questioned about a run
    // that could not start.
    if (QFileInfo::exists(FullCombinationTables::combinaFile())) {
        QString question = QStringLiteral("Arquivo COMBINA.CDS já exite. Sobrepõe?");
        if (m.overwriteWarning)
            question += QStringLiteral("\r\nVerifique quantos CARTÕES serão gerados \r\n"
                                       "mais de 20.000 poderá demorar, aguarde o término.");
        if (Dialogs::messageBox(question, Caption, Dialogs::Yes | Dialogs::No, Dialogs::Icon::Question) != Dialogs::Yes)
            return;
    }

    // Constructed before the window is changed: if it does not start, nothing has to be undone.
    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    // From here the grid reports no rows, so repaints during the pumped events do not read a store
    // that is being refilled.
    m_combModel->setAttached(false);
    EditDeixa->clear();
    m_stop = false;
    // The bar counts in int while rows are 64-bit, so the range is capped at 1 << 30
    // (1,073,741,824). The value set during the run has the same cap and cannot pass the range.
    progress->setRange(0, int(qMin<qint64>(plan.rows, 1 << 30)));
    progress->setValue(0);
    progress->show();
    btnParar->show();
    // Once the rows are in place the bets, the count and the price show, while
    // "Combina.cds" is still being written.
    bool shown = false;
    // Reached from the callback once the rows stand, from the error path and from the end of the
    // method. The flag makes the later calls do nothing, so a player who has already moved on is
    // not sent back to the first line.
    const auto showResults = [&] {
        if (shown)
            return;
        shown = true;
        progress->hide();
        btnParar->hide();
        // Has to precede showList: fitSequenceColumn measures the model's first line, and a
        // detached model has none.
        m_combModel->setAttached(true);
        showList();
        Label13->setText(QStringLiteral("Combinações geradas = ") + QString::number(lineCount()));
        // Quina's record has no expected count, so its label is filled here from the lines really
        // made.
        if (m.game == GameCode::Quina)
            LabelRes->setText(QStringLiteral("Combinações: ") + QString::number(lineCount()));
        setCountAndValue(false);
        setSizeColour(false);
        navigationClick(0);
    };
    bool done = false;
    try {
        done = m_tables.generate(
            plan,
            [&](qint64 rows) {
                // The bar paints itself at once on every visible step: it is moved
                // only when the window handles its events anyway.
                if (loop.isDue()) {
                    progress->setValue(int(qMin<qint64>(rows, 1 << 30)));
                    loop.pump();
                }
                // The answer says whether to go on. The button sets m_stop during pump(), so a
                // click takes effect at the next call; Escape and a close request end the run the
                // same way.
                return !m_stop && !loop.escapePressed() && !loop.closeRequested();
            },
            [&] {
                // The results go on screen first and the events are handled next, so the player
                // sees them before the file is finished.
                showResults();
                loop.pump();
            });
    } catch (const std::exception &e) {
        done = true;   // the rows are in place; only their file failed
        showResults();
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    if (!done) {
        // Stopped: the previous rows stay.
        progress->hide();
        btnParar->hide();
        // Attaching again brings back the earlier rows. The count, the price and the cards were
        // not touched, so they still belong to them; EditDeixa, however, was emptied at the start.
        m_combModel->setAttached(true);
        return;
    }
    // Covers a run that ends without having shown its rows yet; otherwise it has no effect.
    showResults();
}

void FullCombinationGenerator::ButtonDeixaClick()
{
    // Not while a generation runs: its rows are being written to "Combina.cds".
    if (LongLoop::isActive(this))
        return;
    const FullCombMember &m = *m_member;
    bool kept = false;
    try {
        kept = m_tables.keepN(EditDeixa->text());
    } catch (const std::exception &e) {
        // Counted as kept, so the window is refreshed from the rows as they now stand and does not
        // go on showing the old list.
        kept = true;
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    // Nothing was changed, so the list, the labels and the position stay.
    if (!kept)
        return;
    // The model is usually attached already; what counts is the reset, which makes the grid forget
    // the rows that are gone.
    m_combModel->setAttached(true);
    showList();
    Label13->setText(QStringLiteral("Combinações geradas = ") + QString::number(lineCount()));
    setCountAndValue(true);
    setSizeColour(false);
    if (m.game == GameCode::Lotofacil || m.game == GameCode::Quina)
        navigationClick(0);
    // Quina reports the number of lines present, the other games the text typed into EditDeixa.
    if (m.game == GameCode::Quina)
        LabelRes->setText(QStringLiteral("Combinações: ") + QString::number(lineCount()));
    else
        LabelRes->setText(QStringLiteral("Combinações: ") + EditDeixa->text());
}

void FullCombinationGenerator::showList()
{
    // An old position could lie beyond the end of the new list, so it goes back to the first line.
    m_current = 0;
    fitSequenceColumn();
}

// "Sequência" takes the room the grid leaves it, and more when its lines need more (a
// bet of 15 Mega-Sena numbers, of 24 Lotofácil ones): the grid then scrolls sideways
// rather than cut every line. Every line of the table has the same size, so the first
// one tells.
void FullCombinationGenerator::fitSequenceColumn()
{
    QHeaderView *header = GridComb->horizontalHeader();
    // Stays 0 for an empty or detached list, which then counts as fitting and lets the column
    // stretch.
    int need = 0;
    if (m_combModel->rowCount() > 0) {
        const QModelIndex first = m_combModel->index(0, 1);
        QStyleOptionViewItem option;
        option.initFrom(GridComb);
        option.font = GridComb->font();
        if (QAbstractItemDelegate *d = GridComb->itemDelegateForIndex(first))
            need = d->sizeHint(option, first).width();
    }
    // What remains beside the number column. With a viewport of 300 and a first column of 80 the
    // room is 220: a line needing 200 leaves the column stretched, one needing 260 sets it to 260
    // and the grid scrolls.
    const int room = GridComb->viewport()->width() - header->sectionSize(0);
    const bool stretch = need <= room;
    // Set only when it changes, because this also runs on each resize. Stretching is switched off
    // before the width is set, since a stretched last column takes its width from the header.
    if (header->stretchLastSection() != stretch)
        header->setStretchLastSection(stretch);
    if (!stretch && header->sectionSize(1) != need)
        GridComb->setColumnWidth(1, need);
}

bool FullCombinationGenerator::eventFilter(QObject *watched, QEvent *e)
{
    // Only listens: the event is passed on afterwards, so the viewport still handles its own
    // resize or show.
    if (watched == GridComb->viewport() && (e->type() == QEvent::Resize || e->type() == QEvent::Show))
        fitSequenceColumn();
    return QWidget::eventFilter(watched, e);
}

// Fills the count and the total. The total needs a size that has a price; after a keep, the typed
// number is shown first and the real line count replaces it when there is a price.
void FullCombinationGenerator::setCountAndValue(bool afterKeep)
{
    const FullCombMember &m = *m_member;
    if (m.game != GameCode::Quina)
        countField->setText(afterKeep ? EditDeixa->text() : QString::number(lineCount()));
    const QString text = EditeP->text();
    bool isSize = false;
    const int size = text.toInt(&isSize);
    // The text must be exactly how the number is written: "06" converts to 6 but differs from "6"
    // and so finds no price.
    const QString price = isSize && QString::number(size) == text ? m.priceText(size) : QString();
    // Without a price the total keeps its previous value, and for Quina so does the count.
    if (price.isEmpty())
        return;
    countField->setText(QString::number(lineCount()));
    // Price per bet times lines: three Lotofácil bets of 16 numbers at "40,00" make 120.
    CEdite1->setValue(parseMoney(price) * double(lineCount()));
}

// ---------------------------------------------------------------------------- playslips and navigation

void FullCombinationGenerator::paintLine(NumberCard *card, qint64 line)
{
    // Splitting at each blank gives empty pieces for the blanks at the ends: " 01 02  " yields "",
    // "01", "02", "", "". The empty ones are skipped, so both line forms work here.
    const QList<QByteArray> tokens = listLine(line).split(' ');
    for (const QByteArray &t : tokens) {
        if (t.isEmpty())
            continue;
        const int v = t.toInt();
        // The text is passed with its leading zero, as it stands in the line; odd numbers are
        // painted lime and even ones red.
        card->paintText(QString::fromLatin1(t), v % 2 ? Lime : Red);
    }
}

void FullCombinationGenerator::listapostasClick()
{
    // Both cards are cleared before the range check, so an empty list or a position outside it
    // leaves them blank.
    cardA->clear();
    cardB->clear();
    const qint64 c = lineCount();
    if (m_current < 0 || m_current >= c)
        return;
    LBlG1->setText(QStringLiteral("Cartão ") + QString::number(m_current + 1));
    paintLine(cardA, m_current);
    // The last line has no successor; the second card then stays blank and its label keeps the
    // earlier text.
    if (m_current < c - 1) {
        LBlG2->setText(QStringLiteral("Cartão ") + QString::number(m_current + 2));
        paintLine(cardB, m_current + 1);
    }
}

// Moves m_current according to the button's tag and redraws the cards. It is also called with 0
// after a generation to show the first lines.
void FullCombinationGenerator::navigationClick(int tag)
{
    const qint64 c = lineCount();
    if (m_member->pairNavigation) {
        // These games show lines in pairs and answer fewer than two with a message, whereas
        // Lotofácil silently does nothing on an empty list.
        if (c < 2) {
            Dialogs::showMessage(QStringLiteral("você tem que gerar alguns jogos"));
            return;
        }
        switch (tag) {
        case 0: m_current = 0; break;
        case 1: m_current = m_current == c - 1 ? qMax<qint64>(0, m_current - 2) : qMax<qint64>(0, m_current - 1); break;
        case 2: if (m_current <= c - 4) ++m_current; break;
        case 3: m_current = c - 1; break;
        }
        // A jump to either end means there are lines to walk through, so Quina's "Anterior"
        // becomes usable; the return above keeps it disabled when there are too few.
        if (m_member->game == GameCode::Quina && (tag == 0 || tag == 3))
            m_nav[1]->setEnabled(true);
    } else {
        if (c == 0)
            return;   // nothing generated yet
        switch (tag) {
        case 0: m_current = 0; break;
        // Clamped at the first line here and at the last one below, so further clicks at an end
        // redraw the same cards.
        case 1: m_current = qMax<qint64>(0, m_current - 1); break;
        case 2: m_current = qMin<qint64>(c - 1, m_current + 1); break;
        case 3: m_current = c - 1; break;
        }
    }
    listapostasClick();
}

// ---------------------------------------------------------------------------- save, send, help

void FullCombinationGenerator::SpeedButton2Click()
{
    // ".txt" is added below to whatever was typed: the dialog adds none of its own.
    const QString chosen = Dialogs::saveFileName(QStringLiteral("Salvando Apostas"), ProgramFolder::path(),
                                                 QStringLiteral("txt|*.txt;"), QString(),
                                                 Dialogs::Overwrite::CallerAsks, Dialogs::Extension::AsTyped);
    // An empty name means the dialog was left without a choice.
    if (chosen.isEmpty())
        return;
    // The question about overwriting has to concern the name really written, which exists only
    // after ".txt" is added. That is why the dialog leaves the question to this method.
    const QString name = chosen + QStringLiteral(".txt");
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + QStringLiteral(" já existe. Deseja sobregravar."),
                               Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No | Dialogs::Cancel)
            != Dialogs::Yes)
        return;
    WholeSaveFile file(name);
    bool ok = file.open(QIODevice::WriteOnly);
    // With no list the file is still created, but empty. A piece counts as written only when its
    // whole length was taken, and the first short write ends the output.
    if (ok && m_tables.listFilled())
        ok = m_tables.TableComb.writeText([&file](const QByteArray &piece) { return file.write(piece) == piece.size(); },
                                          m_member->betLineForm);
    // The file is committed only after all pieces went through; otherwise the writing is cancelled
    // and the error below names the reason.
    if (ok)
        ok = file.commit();
    else
        file.cancelWriting();
    if (!ok)
        Dialogs::errorBox(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(name, file.reason()));
}

void FullCombinationGenerator::sendClick()
{
    // The text is made piece by piece as it goes out, from the packed rows.
    const CombinationStore &store = m_tables.TableComb;
    const bool form = m_member->betLineForm;
    Handoff::TextSource text;
    // The size is announced before any text exists, so it has to equal what writeText produces:
    // three Lotofácil bets of fifteen numbers take 3 * (44 + 2) = 138 bytes.
    if (m_tables.listFilled())
        text.size = store.rowCount() * (CombinationStore::listLineLength(store.size(), form) + 2);
    // The store is captured by reference and read only when the sender asks for text, so its rows
    // must stay unchanged until then; the form is a plain copy.
    text.write = [&store, form](const std::function<bool(QByteArrayView)> &put) {
        return store.writeText([&put](const QByteArray &piece) { return put(piece); }, form);
    };
    SendBetLines(text, m_member->game, m_member->sendMode);
}

void FullCombinationGenerator::cb_ajudaClick()
{
    const bool on = cb_ajuda->isChecked();
    const FullCombMember &m = *m_member;
    // Unticking the box sets an empty text, which removes the hint. Controls a game does not have
    // may be passed as null and are skipped.
    const auto hint = [on](QWidget *w, const QString &text) {
        if (w)
            w->setToolTip(on ? text : QString());
    };
    const QString first = QStringLiteral("clique aqui para para o primeiro registro, depois de gerar as combinações");
    hint(ButtonAdi, QStringLiteral("Clique Para Adicionar os números \r\n para os campos das Selecionadas"));
    hint(ButtonRet, QStringLiteral("Clique Para Adicionar os números \r\n para o campo Selecionar"));
    hint(ButtonOKGera, QStringLiteral("clique aqui para gerar as combinações escolhidas"));
    if (m.sizeHint)
        hint(EditeP, QStringLiteral("Coloque aqui a quantidade o número para \r\n fazer as combinações ex. 3-5-12 etc  "
                                    "\r\n se vai gerar uma combinação com 15 coloque em selecionadas acima de 15 "
                                    "numerosex. 17-20 etc."));
    hint(m_nav[0], first);
    hint(m_nav[1], QStringLiteral("clique aqui para para o registro anterior, depois de gerar as combinações"));
    hint(m_nav[2], QStringLiteral("clique aqui para para o próximo registro, depois de gerar as combinações"));
    hint(m_nav[3], QStringLiteral("clique aqui para para o Último registro, depois de gerar as combinações"));
    // Quina shows the text of the first navigation button on its send button too, which is why
    // that text has a name of its own.
    hint(sendButton, m.game == GameCode::Quina ? first
                                               : QStringLiteral("clique aqui para simular o resultado nos jogos gerados"));
    if (m.game == GameCode::Lotofacil)
        hint(autorelevo, QStringLiteral("clique aqui para colocar,os componentes em auto relêvo"));
}

void FullCombinationGenerator::autorelevoClick()
{
    const bool raised = autorelevo->isChecked();
    // The search goes through all levels below the window, so it reaches the speed buttons of all
    // three panels. Ticked means permanently raised, hence the negation.
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>())
        Controls::setAutoRaise(b, !raised);
}

void FullCombinationGenerator::videoClick()
{
    // Games without a video have no key, and the address is looked up by that key.
    if (m_member->videoKey)
        OutsideAddresses::openInBrowser(QLatin1String(m_member->videoKey));
}

// ---------------------------------------------------------------------------- show and close

void FullCombinationGenerator::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // A spontaneous show comes from the window system, for instance when a minimised window is
        // restored; the side panel and the size are then left alone.
        if (!e->spontaneous()) {
            ShowMainControls({QLatin1String(m_member->sidePanel), QLatin1String(m_member->sidePanelButton)});
            // Only an empty field gets the default, so a size the player typed survives hiding and
            // showing the window.
            if (EditeP->text().isEmpty())
                EditeP->setText(QLatin1String(m_member->sizeDefault));
        }
        QWidget::showEvent(e);
    });
}

void FullCombinationGenerator::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        // The flag is set before the work, so the tables are closed once even if another close
        // event arrives, while the event itself always goes on to QWidget.
        if (!m_closed) {
            m_closed = true;
            m_tables.FormClose();
            // Read after FormClose, so the labels describe the tables as closing left them.
            refreshLabels(false);
            EditeP->setText(QString());
            LabelRes->clear();
            // Only the button is named here, while showEvent names the side panel as well.
            HideMainControls({QLatin1String(m_member->sidePanelButton)});
        }
        QWidget::closeEvent(e);
    });
}

// ---------------------------------------------------------------------------- the four members

Tfrm_lotofacil::Tfrm_lotofacil(QWidget *owner)
    : FullCombinationGenerator(fullCombMember(GameCode::Lotofacil), owner)
{
}

// Adds no behaviour of its own: the record passed to the base makes the difference, and the
// separate type gives the registration below something to name.
Tfrm_quina::Tfrm_quina(QWidget *owner)
    : FullCombinationGenerator(fullCombMember(GameCode::Quina), owner)
{
}

Tfrm_megasena::Tfrm_megasena(QWidget *owner)
    : FullCombinationGenerator(fullCombMember(GameCode::MegaSena), owner)
{
}

Tfrm_duplasena::Tfrm_duplasena(QWidget *owner)
    : FullCombinationGenerator(fullCombMember(GameCode::DuplaSena), owner)
{
}

// Constructed during static initialisation without any caller. Nothing else here refers to these
// four objects, yet each ties one window class to the tool windows, so a new game needs its own
// line.
static const ToolWindowClass<Tfrm_lotofacil> registerLotofacil;
static const ToolWindowClass<Tfrm_quina> registerQuina;
static const ToolWindowClass<Tfrm_megasena> registerMegaSena;
static const ToolWindowClass<Tfrm_duplasena> registerDuplaSena;
