/*
 * Supplies what the results windows share: the range query IBQuery1, access to the game's draw
 * query in the data module, the painting of number cells, the range lists, printing and the help
 * tips. A derived window creates its controls with the building blocks here and then calls
 * indexCells, since painting finds cells only through that index. Range statements replace one
 * another on IBQuery1, so the grids, the lists and the printouts all depend on which statement ran
 * last. Showing the window for the first time calls FormShow, and closing it calls FormClose.
 */
#include "ResultsViewer.h"
#include "DeliveredLook.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "OutsideAddresses.h"
#include "ReportData.h"
#include "ResultListLayouts.h"
#include "ResultViewers.h"
#include "RowSet.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "ViewerLogic.h"
#include "ViewerParts.h"
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

using namespace Viewers;

ResultsViewer::ResultsViewer(const ViewerGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
{
    // Checked before anything else, because derived constructors bind their controls to the draw
    // query right after this one returns.
    if (!DM)
        throw std::runtime_error("The main data module is not there: the results viewers read their draws through it.");
    setObjectName(game.viewerName);
    setWindowTitle(game.caption);
    IBQuery1 = new RowSet(
        QStringLiteral("IBQuery1"),
        [] {
            DM->openConnection();
            return DM->ADOConnection1();
        },
        QString(), this);
    // The function captures this, which holds because ResultViewers does not call it once the
    // viewer is gone. It reads IBQuery1 at the time of the call, so a printout gets the rows of
    // the latest statement.
    ResultViewers::announce(game.viewerName, this, [this] { return rowsOf(*IBQuery1); });
}

ResultsViewer::~ResultsViewer() = default;

RowSet *ResultsViewer::drawQuery() const
{
    // The game row stores a pointer to a member of the data module, which is resolved on each
    // call. The result is null when the module no longer exists.
    return DM ? DM->*(m_game->drawQuery) : nullptr;
}

std::unique_ptr<ReportDataSource> ResultsViewer::rowsOf(const RowSet &set)
{
    // Gathers the rows into a new source that belongs to the caller.
    auto rows = std::make_unique<ReportRows>(set.fieldNames());
    for (int r = 0; r < set.recordCount(); ++r)
        rows->append(set.row(r));
    return rows;
}

// ---------------------------------------------------------------------------------
// Cells

QColor ResultsViewer::windowColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void ResultsViewer::setCellColour(QLineEdit *c, const QColor &background, const QColor &text)
{
    Look::setStateColours(c, background, text);
    // Records whether the cell differs from the plain background. Painting a cell with
    // windowColour() therefore also resets the mark to false.
    c->setProperty("painted", background != windowColour());
}

void ResultsViewer::setCellColour(QLineEdit *c, const QColor &background)
{
    setCellColour(c, background, QColor());
}

// Rebuilds two indexes: by lower-case name for cell(), and by positive tag for the cards. Edits
// with tag 0 are reachable by name only. When two edits share a name, the later one wins in the
// name index, while both stay in their tag groups.
void ResultsViewer::indexCells()
{
    m_cells.clear();
    m_tagged.clear();
    const auto edits = findChildren<QLineEdit *>();
    for (QLineEdit *e : edits) {
        const QVariant tag = e->property("tag");
        // The edits inside the editable range boxes are found as well; having no tag, they drop
        // out here.
        if (e->objectName().isEmpty() || !tag.isValid() || tag.toInt() < 0)
            continue;
        m_cells.insert(e->objectName().toLower(), e);
        if (tag.toInt() > 0)
            m_tagged[tag.toInt()].append(e);
    }
}

QLineEdit *ResultsViewer::cell(const QString &name) const
{
    // An unknown name gives nullptr, so callers test the result.
    return m_cells.value(name.toLower());
}

void ResultsViewer::LightNumberCells(const QString &token, int tag)
{
    if (token.isEmpty())
        return;
    const QList<QLineEdit *> cells = m_tagged.value(tag);
    for (QLineEdit *c : cells) {
        // The comparison is on text, not value: the token "05" does not light a cell that shows
        // "5".
        if (c->text() != token)
            continue;
        const int n = token.toInt();
        // Odd numbers turn lime and even ones red, so "07" is lime and "10" is red; "00" converts
        // to 0 and counts as even.
        setCellColour(c, n % 2 != 0 ? ViewerLogic::lime() : ViewerLogic::red());
    }
}

void ResultsViewer::resetCells(const QStringList &prefixes)
{
    const QColor window = windowColour();
    for (int n : m_game->numbers())
        for (const QString &p : prefixes)
            if (QLineEdit *c = cell(p + QString::number(n)))
                setCellColour(c, window);
}

void ResultsViewer::paintDraw(const QStringList &prefixes, const QStringList &fields, const QColor &odd,
                              const QColor &even)
{
    // Clearing comes before the checks, so a closed or empty draw query leaves no colours of the
    // previous draw behind.
    resetCells(prefixes);
    RowSet *draw = drawQuery();
    if (!draw || !draw->isOpen() || draw->recNo() < 0)
        return;
    for (const QString &f : fields) {
        const QVariant v = draw->value(f);
        // A null would convert to 0 and light the 00 cell in a game whose numbers start at 0.
        if (v.isNull())
            continue;
        const int n = v.toInt();
        // A damaged value outside the game lights nothing (Edit26 is no number of the draw).
        if (n < m_game->first || n > m_game->last)
            continue;
        for (const QString &p : prefixes)
            if (QLineEdit *c = cell(p + QString::number(n)))
                setCellColour(c, n % 2 != 0 ? odd : even);
    }
}

void ResultsViewer::showCells(const QString &prefix, const QList<int> &numbers, bool visible)
{
    for (int n : numbers)
        if (QLineEdit *c = cell(prefix + QString::number(n)))
            c->setVisible(visible);
}

// ---------------------------------------------------------------------------------
// Showing and closing

void ResultsViewer::guarded(const std::function<void()> &work)
{
    // Exceptions end here after being reported, so the code after a guarded call runs even if the
    // work failed.
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

void ResultsViewer::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // The window is shown once, when it is opened; restoring it shows nothing new.
        if (m_shown || e->spontaneous())
            return;
        // Set before FormShow runs, so a FormShow that fails is not tried again at the next show.
        m_shown = true;
        guarded([this] { FormShow(); });
    });
}

void ResultsViewer::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        e->accept();
    });
}

void ResultsViewer::FormClose()
{
    HideMainControls({m_game->panelButton});
}

void ResultsViewer::showMainControls()
{
    ShowMainControls(m_game->shownControls);
}

void ResultsViewer::reopenDataSets()
{
    // Closing and opening makes each set run its query again. An exception stops the loop and
    // leaves the remaining sets as they were.
    for (DataSetMember m : m_game->reopened) {
        RowSet *s = DM->*m;
        s->close();
        s->open();
    }
}

// ---------------------------------------------------------------------------------
// Range lists

void ResultsViewer::fillRangeBoxes(const QString &statement, QComboBox *initial, QComboBox *final_)
{
    // Replaces whatever range IBQuery1 held, and so the rows behind the grids.
    IBQuery1->setStatement(statement);
    IBQuery1->open();
    initial->clear();
    final_->clear();
    // With no rows both boxes stay empty.
    if (IBQuery1->isEmpty())
        return;
    QStringList contests;
    contests.reserve(IBQuery1->recordCount());
    for (int r = 0; r < IBQuery1->recordCount(); ++r)
        contests << IBQuery1->row(r).value(0).toString();
    initial->addItems(contests);
    // The final box lists the contests backwards. For rows 101, 102, 103 the initial box starts at
    // 101 and the final box at 103, so the default selection covers the whole range if the
    // statement sorts upwards.
    std::reverse(contests.begin(), contests.end());
    final_->addItems(contests);
    initial->setCurrentIndex(0);
    final_->setCurrentIndex(0);
}

void ResultsViewer::buildRangeList(BetListModel *list, const QString &statement, const QString &initial,
                                   const QString &final_, const QStringList &fields, int trailing,
                                   const QVariantMap &more)
{
    // Emptied before the query runs, so a failing statement leaves an empty list and not the lines
    // of the old range.
    list->clear();
    IBQuery1->close();
    IBQuery1->setStatement(statement);
    // The statement must contain the parameters inicial and final. They are set after the
    // statement they belong to and before it opens.
    IBQuery1->setParam(QStringLiteral("inicial"), ViewerLogic::wholeNumber(initial));
    IBQuery1->setParam(QStringLiteral("final"), ViewerLogic::wholeNumber(final_));
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        IBQuery1->setParam(it.key(), it.value());
    IBQuery1->open();
    appendRangeRows(list, fields, trailing);
}

void ResultsViewer::appendRangeRows(BetListModel *list, const QStringList &fields, int trailing)
{
    // Field positions are looked up once and reused for each row.
    QList<int> columns;
    for (const QString &f : fields)
        columns << IBQuery1->fieldIndex(f);
    // Lives until the function ends, so it spans all the additions.
    BetListModel::Batch batch(*list);
    for (int r = 0; r < IBQuery1->recordCount(); ++r) {
        const QVariantList row = IBQuery1->row(r);
        QList<int> numbers;
        numbers.reserve(columns.size());
        // An index outside the row yields an empty value and so the number 0.
        for (int c : columns)
            numbers << row.value(c).toInt();
        list->add(ViewerLogic::betLine(numbers, trailing));
    }
}

// Paints the selected line on one card and, if asked, the following line on a second card. An
// index outside the list gives a message and leaves the cells untouched.
void ResultsViewer::lightSelection(const Lighting &l)
{
    const int index = l.list->itemIndex();
    if (index < 0 || index >= l.list->count()) {
        Dialogs::showMessage(QStringLiteral("Nenhum item selecionado."));
        return;
    }
    const QColor window = windowColour();
    // Every tag to be repainted has to be in clearTags, because lighting only adds colour and
    // takes none away.
    for (int tag : l.clearTags)
        for (QLineEdit *c : m_tagged.value(tag))
            setCellColour(c, window);

    const QString line = l.list->text(index);
    if (l.selectedLabel)
        l.selectedLabel->setText(ViewerLogic::cardLabelText(index));
    for (const QString &token : ViewerLogic::lineTokens(line))
        LightNumberCells(token, l.selectedTag);
    if (l.nextTag > 0 && index + 1 < l.list->count()) {
        if (l.nextLabel)
            l.nextLabel->setText(ViewerLogic::cardLabelText(index + 1));
        for (const QString &token : ViewerLogic::lineTokens(l.list->text(index + 1)))
            LightNumberCells(token, l.nextTag);
    }
    if (l.itemLabel)
        l.itemLabel->setText(ViewerLogic::selectedItemText(line));
}

bool ResultsViewer::stepList(BetListModel *list, int tag, StepKind kind, const std::function<void()> &click, bool quiet)
{
    // Below two lines there is nowhere to step to. The function returns false without moving the
    // list or the query; quiet only suppresses the message.
    if (list->count() < 2) {
        if (!quiet)
            Dialogs::showMessage(QStringLiteral("você tem que gerar alguns jogos"));
        return false;
    }
    std::optional<int> to;
    if (kind == StepKind::Pair)
        to = ViewerLogic::stepRangeListPair(tag, list->count(), list->itemIndex());
    else
        to = ViewerLogic::stepRangeList(tag, list->count(), list->itemIndex());
    // No value means that the selection stays and click is not called. Otherwise the index is set
    // first, because the click handler reads it from the list.
    if (to) {
        list->setItemIndex(*to);
        click();
    }
    // The grid's current row follows the list.
    switch (tag) {
    case ViewerLogic::StepFirst:
        IBQuery1->first();
        break;
    case ViewerLogic::StepPrior:
        IBQuery1->prior();
        break;
    case ViewerLogic::StepNext:
        IBQuery1->next();
        break;
    // Takes StepLast and also any tag not named above.
    default:
        IBQuery1->last();
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Find, send, print, video

void ResultsViewer::findContest(RowSet *set, const QString &key)
{
    QString answer;
    if (!Dialogs::inputQuery(QStringLiteral("Localizar"), QStringLiteral("Digite um número de Concurso"), answer))
        return;
    // Cancelling or confirming an empty answer leaves the current draw where it is.
    if (answer.isEmpty())
        return;
    const int contest = ViewerLogic::wholeNumber(answer);
    set->locate(key, contest);
}

void ResultsViewer::sendList(BetListModel *list)
{
    SendBetLines(list->wholeText(), m_game->code, SendMode::LookFirst);
}

void ResultsViewer::printRange(PrintLayout layout)
{
    switch (layout) {
    case PrintLayout::None:
        return;
    case PrintLayout::Quina:
        // An existing print window is reused and closed after the preview. Otherwise a local one
        // is made, which is destroyed at the end of its block, so preview() has to be finished
        // with it when it returns.
        if (frmPrint6Pedras) {
            frmPrint6Pedras->QuickRep1->preview();
            frmPrint6Pedras->close();
        } else {
            TfrmPrint6Pedras layoutWindow;
            layoutWindow.QuickRep1->preview();
        }
        return;
    case PrintLayout::MegaSena:
        if (frmPrint6Pedras_msena) {
            frmPrint6Pedras_msena->QuickRep1->preview();
            frmPrint6Pedras_msena->close();
        } else {
            TfrmPrint6Pedras_msena layoutWindow;
            layoutWindow.QuickRep1->preview();
        }
        return;
    case PrintLayout::DuplaSenaSecondDraw:
        // This layout is a report without a window, so there is nothing to close afterwards.
        if (frmprint6pedras2sorteio_dplsena) {
            frmprint6pedras2sorteio_dplsena->preview();
        } else {
            Tfrmprint6pedras2sorteio_dplsena report;
            report.preview();
        }
        return;
    }
}

void ResultsViewer::openVideo()
{
    OutsideAddresses::openInBrowser(m_game->videoKey);
}

// ---------------------------------------------------------------------------------
// Help tips

void ResultsViewer::addHelpTip(QWidget *w, TipRole role)
{
    addHelpTip(w, helpTip(role));
}

void ResultsViewer::addHelpTip(QWidget *w, const QString &tip)
{
    // Only registers the tip; it reaches the widget when applyHelpTips(true) runs.
    m_tips.append({w, tip});
}

void ResultsViewer::applyHelpTips(bool on)
{
    for (const auto &[w, tip] : std::as_const(m_tips))
        if (w)
            w->setToolTip(on ? tip : QString());
}

// ---------------------------------------------------------------------------------
// Building blocks

Controls::SpeedButton *ResultsViewer::speedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new Controls::SpeedButton(text, parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    return b;
}

BetListView *ResultsViewer::rangeListView(const QString &name, QWidget *parent)
{
    auto *v = new BetListView(parent);
    v->setObjectName(name);
    // View and model carry the same object name, so a search by name must also give the type.
    v->betList()->setObjectName(name);
    return v;
}

QComboBox *ResultsViewer::rangeBox(const QString &name, QWidget *parent)
{
    auto *b = new QComboBox(parent);
    b->setObjectName(name);
    b->setEditable(true);
    // A contest number can be typed in, but it is not added to the list of choices.
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setMinimumWidth(80);
    return b;
}

QLabel *ResultsViewer::label(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// Builds the page row by row in a grid of four columns: optional contest line, drawn numbers,
// prize tiers, then the other captions. Each edit is named prefix plus field, and callers look it
// up by that name.
QWidget *ResultsViewer::winnersPage(FieldBinder *fields, const QString &namePrefix, const QStringList &numberFields,
                                    const Winners &winners, QWidget *parent, bool withContest)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    const auto edit = [&](const QString &field) { return fields->addEdit(field, namePrefix + field, page); };

    int row = 0;
    if (withContest) {
        grid->addWidget(new QLabel(QStringLiteral("Concurso"), page), row, 0);
        grid->addWidget(edit(m_game->contestField), row, 1);
        grid->addWidget(new QLabel(QStringLiteral("Data do Sorteio"), page), row, 2);
        grid->addWidget(edit(m_game->dateField), row, 3);
        ++row;
    }

    auto *numbers = new QWidget(page);
    auto *numbersRow = new QHBoxLayout(numbers);
    numbersRow->setContentsMargins(0, 0, 0, 0);
    for (const QString &f : numberFields) {
        QLineEdit *e = edit(f);
        e->setMaximumWidth(40);
        e->setAlignment(Qt::AlignCenter);
        numbersRow->addWidget(e);
    }
    numbersRow->addStretch();
    grid->addWidget(numbers, row++, 0, 1, 4);

    grid->addWidget(new QLabel(winners.tiersHeading, page), row, 0);
    grid->addWidget(new QLabel(winners.prizeHeading, page), row, 2);
    ++row;
    for (const Tier &t : winners.tiers) {
        grid->addWidget(new QLabel(t.caption, page), row, 0);
        grid->addWidget(edit(t.winners), row, 1);
        grid->addWidget(edit(t.prize), row, 2, 1, 2);
        ++row;
    }
    for (const Caption &c : winners.others) {
        grid->addWidget(new QLabel(c.caption, page), row, 0);
        grid->addWidget(edit(c.field), row, 1, 1, 3);
        ++row;
    }
    // The empty row after the last one takes the spare height and keeps the content at the top.
    grid->setRowStretch(row, 1);
    return page;
}

void ResultsViewer::styleEdits(const QList<QLineEdit *> &edits, const QStringList &keepSize)
{
    // An empty styleHex means the game has no special style.
    if (m_game->styleHex.isEmpty())
        return;
    const QColor colour = ViewerLogic::HexToColor(m_game->styleHex);
    for (QLineEdit *e : edits) {
        const bool sized = !keepSize.contains(e->property("dataField").toString(), Qt::CaseInsensitive);
        // The style is applied at each change of text, so an edit keeps its look until its first
        // value arrives. Using the edit as context ends the connection with it. Fields listed in
        // keepSize get the colours but not the 12-point font.
        connect(e, &QLineEdit::textChanged, e, ::guarded([e, colour, sized] {
            setCellColour(e, colour, Qt::white);
            if (sized) {
                QFont f = e->font();
                f.setPointSize(12);
                e->setFont(f);
            }
        }));
    }
}
