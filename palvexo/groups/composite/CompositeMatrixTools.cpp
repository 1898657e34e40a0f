// The matrices list, "Sorteio Matriz", the build from a matrix line and the joining of
// game boxes of the composite combiner.
#include "CompositeCombiner.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CompositeBoxes.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LongLoop.h"
#include "Utf8.h"

#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTabWidget>

// Widgets made by addMatrixTools and shared by the handlers below. The widgets belong to their Qt
// parents, not to this struct. A null m_matrices means the tools were never added, which is why
// the handlers test it before reaching in.
struct CompositeCombiner::MatrixTools {
    BetListView *list = nullptr;
    QLabel *selected = nullptr;   // itemselecionado2
    Controls::RadioButton *work = nullptr;   // rbMatrizes
    Controls::SpeedButton *draw = nullptr;   // btnSorteioMatriz
    // Stays null when the config gives no matrixFlagName; setTick accepts that.
    Controls::CheckBox *checkBox2 = nullptr;
    Controls::CheckBox *matrix2 = nullptr;   // cb_matriz2
    std::vector<Controls::RadioButton *> join;   // rb2 …, the total box's last
    // A copy of the caller's rows. The button handlers index into it and matrixCopies() returns a
    // reference to it, so its order must not change once the buttons exist.
    std::vector<Groups::MatrixCopyButton> copies;
    QMenu *popup = nullptr;
};

namespace {

// Lines of 14 pixels, even rows $C0DCC0, odd rows the button face, the text at the
// item's left and top.
class MatrixLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Draws the row without calling the base class, so no icon or focus frame appears. The
    // selection fill covers the row colour, and the text has to come after both.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QColor back = index.row() % 2 == 0 ? QColor(0xC0, 0xDC, 0xC0)
                                                 : option.palette.color(QPalette::Button);
        p->fillRect(option.rect, back);
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.color(QPalette::Highlight));
        p->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                        : option.palette.color(QPalette::Text));
        p->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only the width follows the style; the fixed height keeps the row pitch the same whatever
        // the font.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 14);
    }
};

// Hover help of the list and box 1's context menu.
class MatrixEvents : public QObject {
public:
    MatrixEvents(CompositeCombiner *w, QObject *parent) : QObject(parent), m_w(w) {}
    // Watches the list's viewport, where an item view receives its mouse events, and returns false
    // so the list still handles them itself.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            m_w->Listbox_matrizesMouseMove();
        Q_UNUSED(watched);
        return false;
    }

private:
    CompositeCombiner *m_w;
};

// Depth-first search for the innermost layout that directly holds w. Widget and spacer items have
// no inner layout, so the recursion ends on the null test. Layouts installed on child widgets are
// not entered.
QLayout *layoutHolding(QLayout *layout, QWidget *w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout *inner = layoutHolding(item->layout(), w))
            return inner;
    }
    return nullptr;
}

// Appends w but keeps a trailing stretch last: with two buttons and a stretch, count is 3 and w
// goes in at 2. A grid gets a new row at column 0, and a null layout leaves w unplaced.
void addBeforeStretch(QLayout *layout, QWidget *w)
{
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        int at = box->count();
        if (at > 0 && box->itemAt(at - 1)->spacerItem())
            --at;
        box->insertWidget(at, w);
    } else if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        grid->addWidget(w, grid->rowCount(), 0);
    } else if (layout) {
        layout->addWidget(w);
    }
}

// Unchanged leaves the player's tick alone, so a row can set one flag without touching another.
void setTick(Controls::CheckBox *box, Groups::MatrixCopyButton::Tick t)
{
    if (box && t != Groups::MatrixCopyButton::Tick::Unchanged)
        box->setChecked(t == Groups::MatrixCopyButton::Tick::On);
}

} // namespace

// Without matrix tools the result refers to a static empty vector, so the reference outlives the
// call in both cases.
const std::vector<Groups::MatrixCopyButton> &CompositeCombiner::matrixCopies() const
{
    static const std::vector<Groups::MatrixCopyButton> none;
    return m_matrices ? m_matrices->copies : none;
}

// Needs m_matrices; callers have to test it first, since nothing is checked here.
BetListModel &CompositeCombiner::matrices() const
{
    return *m_matrices->list->betList();
}

void CompositeCombiner::addMatrixTools(const std::vector<Groups::MatrixCopyButton> &copies)
{
    // A second call would build duplicate widgets and operations, so the first one wins. The pad,
    // the tabs, the boxes and the builder buttons must already exist, because the new controls are
    // placed among them.
    if (m_matrices)
        return;
    m_matrices = std::make_shared<MatrixTools>();
    MatrixTools &m = *m_matrices;
    m.copies = copies;

    // The list and its label on "Configurações", hidden until a box is copied.
    auto *column = new QWidget(TabConfigs);
    column->setObjectName(QStringLiteral("pnlMatrizes"));
    auto *cl = new QVBoxLayout(column);
    cl->setContentsMargins(0, 0, 0, 0);
    m.selected = new QLabel(QStringLiteral("1"), column);
    m.selected->setObjectName(QStringLiteral("itemselecionado2"));
    m.selected->setWordWrap(true);
    m.selected->hide();
    cl->addWidget(m.selected);
    m.list = new BetListView(column);
    m.list->setObjectName(QStringLiteral("Listbox_matrizes"));
    m.list->setCursor(Qt::PointingHandCursor);
    m.list->setItemDelegate(new MatrixLineDelegate(m.list));
    m.list->setFixedWidth(170);
    m.list->hide();
    cl->addWidget(m.list, 1);
    // Just before the preset pages, or at the end of the columns when those lie below.
    QBoxLayout *columns = configColumns();
    // indexOf gives -1 when the preset pages are not in these columns. The column then goes in
    // front of the last item: with four items, at position 3.
    const int presets = columns->indexOf(PageControl2);
    columns->insertWidget(presets >= 0 ? presets : columns->count() - 1, column);
    connect(m.list, &QAbstractItemView::clicked, this, guarded([this] { Listbox_matrizesClick(); }));
    auto *hover = new MatrixEvents(this, m.list);
    m.list->setMouseTracking(true);
    m.list->viewport()->setMouseTracking(true);
    m.list->viewport()->installEventFilter(hover);
    // A window that already has this label keeps it, and the click handler writes to whichever one
    // there is.
    if (!numeros) {
        numeros = new QLabel(QStringLiteral("numeros"), column);
        numeros->setObjectName(QStringLiteral("numeros"));
        numeros->hide();
        cl->addWidget(numeros);
    }

    // "Trabalhar" beside the pad, with the pad's other radios.
    m.work = new Controls::RadioButton(QStringLiteral("Trabalhar"), PanelContem);
    m.work->setObjectName(QStringLiteral("rbMatrizes"));
    m.work->onClick = [this] { rbMatrizesClick(); };
    // Fallback when no other radio of the panel sits in a layout; otherwise the first one found
    // decides the place.
    QLayout *radios = PanelContem->layout();
    for (auto *r : PanelContem->findChildren<Controls::RadioButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (r != m.work)
            if (QLayout *l = layoutHolding(PanelContem->layout(), r)) {
                radios = l;
                break;
            }
    addBeforeStretch(radios, m.work);
    rbMatrizes = m.work;

    // "Sorteio Matriz" with the "Montar Jogos" buttons.
    m.draw = command(QStringLiteral("btnSorteioMatriz"), QStringLiteral("Sorteio Matriz"), TabConfigs,
                     [this] { btnSorteioMatrizClick(); });
    if (!builderButtons.empty())
        addBeforeStretch(layoutHolding(TabConfigs->layout(), builderButtons.front()), m.draw);
    // Stays hidden until rbMatrizesClick shows it.
    m.draw->hide();

    // The flags nobody sees.
    if (const char *flag = m_config->matrixFlagName) {
        m.checkBox2 = new Controls::CheckBox(QLatin1String(flag), TabJogos);
        m.checkBox2->setObjectName(QLatin1String(flag));
        m.checkBox2->hide();
    }
    // Remembers where the next matrix build writes: BuildGamesFromMatrix takes box 3 when it is
    // ticked and box 2 when it is not.
    m.matrix2 = new Controls::CheckBox(QStringLiteral("cb_matriz2"), TabJogos);
    m.matrix2->setObjectName(QStringLiteral("cb_matriz2"));
    m.matrix2->hide();

    // The copy buttons in their boxes' rows.
    for (size_t i = 0; i < m.copies.size(); ++i) {
        const Groups::MatrixCopyButton &c = m.copies[i];
        // A row for a box this window lacks gets no button but keeps its place in copies, so the
        // index captured below still fits the later rows.
        if (c.box < 1 || c.box > boxCount())
            continue;
        auto *b = command(QLatin1String(c.button), utf8(c.caption), TabJogos, [this, i] {
            MatrixCopyClick(m_matrices->copies[i]);
        });
        // Under the box's row of buttons, which has no room left.
        QLayout *row = m_boxes[size_t(c.box - 1)].tools;
        // A nested layout's parent is the layout around it, which puts the button below the row.
        // When that parent is no box layout, the button joins the row itself.
        if (auto *cell = qobject_cast<QBoxLayout *>(row ? row->parent() : nullptr))
            cell->addWidget(b, 0, Qt::AlignLeft);
        else
            addBeforeStretch(row, b);
    }

    // The join radios: one group, the total box's last.
    auto *joins = new QWidget(TabJogos);
    joins->setObjectName(QStringLiteral("pnlUnir"));
    auto *jl = new QHBoxLayout(joins);
    jl->setContentsMargins(0, 0, 0, 0);
    const int upTo = m_config->matrixJoinUpTo;
    // With upTo at 4 this makes rb2, rb3 and rb4 for joining that many boxes, and rb5 for the
    // total box. JoinBoxLines relies on this order.
    for (int k = 2; k <= upTo + 1; ++k) {
        auto *r = new Controls::RadioButton(k <= upTo ? QStringLiteral("Unir %1").arg(k)
                                                      : QStringLiteral("Jogar para a caixa 1"),
                                            joins);
        r->setObjectName(QStringLiteral("rb%1").arg(k));
        jl->addWidget(r);
        m.join.push_back(r);
    }
    // back() needs at least one radio, so matrixJoinUpTo must be 1 or more.
    m.join.back()->setVisible(m_config->matrixJoinTotalShown);
    if (auto *top = qobject_cast<QBoxLayout *>(TabJogos->layout()))
        top->insertWidget(0, joins);

    // Box 1's context menu.
    m.popup = new QMenu(this);
    m.popup->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *join = m.popup->addAction(utf8(m_config->matrixJoinCaption));
    join->setObjectName(QLatin1String(m_config->matrixJoinItem));
    connect(join, &QAction::triggered, this, guarded([this] { UnirArquivos1Click(); }));
    BetListView *first = boxView(1);
    first->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is in the viewport's coordinates for a scrolling view, so it is
    // mapped from the viewport and not from the list.
    connect(first, &QWidget::customContextMenuRequested, this,
            guarded([this, first](const QPoint &at) { m_matrices->popup->popup(first->viewport()->mapToGlobal(at)); }));

    // Registered by name so that code holding only a name can start them, without a button
    // existing for each.
    names().addOperation(QStringLiteral("UnirArquivos1Click"), [this] { UnirArquivos1Click(); });
    names().addOperation(QLatin1String(m_config->matrixJoinItem), [this] { JoinBoxLines(); });
    names().addOperation(QStringLiteral("SpeedButton62Click"), [this] { SpeedButton62Click(); });
    names().addOperation(QStringLiteral("Listbox_matrizesClick"), [this] { Listbox_matrizesClick(); });
    names().addOperation(QStringLiteral("BuildGamesFromMatrix"), [this] { BuildGamesFromMatrix(); });
}

// Sets the flags of the copy button's row, then loads its box into the matrix list. The build
// target changes only after a successful load, so an empty box leaves the next build going where
// it went before.
void CompositeCombiner::MatrixCopyClick(const Groups::MatrixCopyButton &c)
{
    if (!m_matrices || m_building)
        return;
    MatrixTools &m = *m_matrices;
    setTick(m.checkBox2, c.checkBox2);
    const Groups::CompositeBox &third = m_config->box(3);
    if (third.keep && names().has(QLatin1String(third.keep)))
        setTick(names().control<Controls::CheckBox>(QLatin1String(third.keep)), c.keepThird);
    if (LoadMatrixList(box(c.box), utf8(c.emptyMessage)))
        setTick(m.matrix2, c.matrixTarget);
}

// Returns true only when the list was replaced. An empty source still switches the page and shows
// the message, but the pad and the old matrix lines stay.
bool CompositeCombiner::LoadMatrixList(const BetListModel &source, const QString &emptyMessage)
{
    if (!m_matrices || m_building)
        return false;
    MatrixTools &m = *m_matrices;
    setMainPage(TabConfigs);
    if (source.isEmpty()) {
        Dialogs::showMessage(emptyMessage);
        return false;
    }
    // The numbers are changed on the pad directly and the grids refreshed once afterwards.
    for (int n = 1; n <= m_pad.NumberCount(); ++n)
        m_pad.SetNumberState(n, Groups::CombinerPad::Free);
    syncGrids();
    m.list->show();
    if (numeros)
        numeros->show();
    m.selected->show();
    // Marks are cleared in the copy, so the source box keeps its own marked lines.
    CompactLines copy = source.lines();
    copy.clearMarks();
    matrices().setLines(std::move(copy));
    return true;
}

// Puts the current matrix line on the pad: everything is freed first, then the line's numbers go
// to the pool. With no valid line the pad is left empty and the label says so.
void CompositeCombiner::Listbox_matrizesClick()
{
    if (!m_matrices)
        return;
    MatrixTools &m = *m_matrices;
    if (m_config->matrixPickLowersSkip)
        SkipCountQuestion = false;
    // The grids are refreshed once per pick, not per number: a matrix pass picks every line.
    for (int n = 1; n <= m_pad.NumberCount(); ++n)
        m_pad.SetNumberState(n, Groups::CombinerPad::Free);
    // The index counts from 0 and the label from 1, so the first line shows 1 and no selection
    // (-1) shows 0.
    const int i = matrices().itemIndex();
    m.selected->setText(utf8("O Jogo Selecionado é o de número:  ") + QString::number(i + 1));
    if (i < 0 || i >= matrices().count()) {
        syncGrids();
        if (numeros)
            numeros->setText(QStringLiteral("Nenhum item selecionado."));
        return;
    }
    const QString line = matrices().text(i);
    if (numeros)
        numeros->setText(utf8("O item selecionado é: ") + line);
    for (int v : Groups::MatrixLineNumbers(line, m_pad.NumberCount()))
        m_pad.SetNumberState(v, Groups::CombinerPad::Pool);
    syncGrids();
}

// Runs on each move over the list, so ticking or unticking ajuda takes effect at the next move;
// the empty text removes the help.
void CompositeCombiner::Listbox_matrizesMouseMove()
{
    if (!m_matrices)
        return;
    m_matrices->list->setToolTip(ajuda->isChecked()
                                     ? utf8("Neste local ficarão os números enviados     \r\n"
                                            " através do botão Montar jogos 1 que está na aba Configurações. ")
                                     : QString());
}

// Starts a fresh set of marks. btnSorteioMatrizClick reads MatrixMarks, so marks made before this
// click are lost to it.
void CompositeCombiner::rbMatrizesClick()
{
    MatrixMarks.fill(0);
    if (m_matrices)
        m_matrices->draw->show();
}

// For each matrix line, marks the line's numbers and the player's extra marks on an emptied pad,
// draws the groups and builds. Games of successive lines add up in the same target box.
void CompositeCombiner::btnSorteioMatrizClick()
{
    if (!m_matrices || m_building)
        return;
    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    MatrixTools &m = *m_matrices;
    rdoEscolherFixas->setChecked(true);
    names().uncheckQuietly(QStringLiteral("rbMatrizes"));
    // Each line's marks, draw and build would recolour the pad and redo the window's work.
    const ViewDeferral deferral(this);
    const int n = m_pad.NumberCount();
    for (int line = 0; line < matrices().count(); ++line) {
        const std::vector<int> items = Groups::MatrixLineNumbers(matrices().text(line), n);
        for (int k = 1; k <= n; ++k)
            m_pad.SetNumberState(k, Groups::CombinerPad::Free);
        syncGrids();
        // Copied afresh per line because entries are struck out below. If 5 is both marked and in
        // the line, marks[5] becomes 0 and the second loop does not toggle 5 back.
        std::array<int, 101> marks = MatrixMarks;
        for (int v : items) {
            SetNumberState(v, Groups::CombinerPad::Toggle);
            marks[size_t(v)] = 0;
        }
        // The number toggled is the value stored in the entry, not its index; 0 means no mark.
        for (int k = 1; k <= n && k <= 100; ++k)
            if (marks[size_t(k)] > 0)
                SetNumberState(marks[size_t(k)], Groups::CombinerPad::Toggle);
        btnSortearGruposClick();
        // "Parar" ends the whole run; the earlier lines' games stay.
        if (!BuildGamesFromMatrix() || loop.closeRequested())
            break;
    }
    // Reached after a stopped run too, so the pad returns to matrix marking either way.
    m.work->setChecked(true);
}

// Builds games from the current groups into box 2 or 3. False means only that the player stopped
// the build; a refused one returns true, so btnSorteioMatrizClick goes on to its next line.
bool CompositeCombiner::BuildGamesFromMatrix()
{
    if (!m_matrices || m_building)
        return true;
    const int number = m_matrices->matrix2->isChecked() ? 3 : 2;
    if (number > boxCount())
        return true;
    BetListModel &target = box(number);
    // Cleared ahead of the checks, so a refused build leaves the label blank instead of showing an
    // old count.
    boxLabel(number)->clear();
    const Groups::GroupGrids &grids = m_pad.grids();
    const int perGame = spinDezenasPorJogo->value();
    const QString error = Groups::CompositeBuildCheck(grids, perGame);
    if (!error.isEmpty()) {
        Dialogs::messageBox(error, attention());
        return true;
    }
    Groups::BuildEngine engine;   // lines sorted, "00" last
    const qint64 count = engine.prepare(grids, perGame);
    if (count <= 0) {
        setMainPage(TabConfigs);
        Dialogs::messageBox(utf8("Não é possível montar quantidade de jogos com as configurações indicadas."),
                            attention());
        return true;
    }
    // Checked against both the lines and the text already in the box before any game is made, so a
    // refusal never leaves part of a build behind.
    const qint64 room = Groups::ListLimit::room(target.count(), qint64(target.lines().wholeTextSize()), perGame);
    if (count > room) {
        Dialogs::messageBox(Groups::ListLimit::tooManyText(count, room), attention());
        return true;
    }
    LongLoop loop(this);
    if (!loop.isRunning())
        return true;
    const BuildScope building(this);
    BetListView *view = boxView(number);
    // Within a pass of builds the list stays hidden until the pass ends.
    const bool held = !isRunningPreset() && m_viewDeferred > 0;
    // A pass comes through here once per matrix line, so the view is noted only the first time.
    if (held && !m_heldHidden.contains(view))
        m_heldHidden.append(view);
    // Works on every way out of the function, exceptions included, unless the pass is holding the
    // list back.
    struct ShowAgain {
        BetListView *view;
        bool held;
        ~ShowAgain()
        {
            if (!held)
                view->show();
        }
    } showAgain{view, held};
    setMainPage(TabJogos);
    gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(count) + QStringLiteral(" jogos: "));
    gboxProgress->show();
    // The bar takes an int, so a count of 3000000000 would be shown against a range ending at
    // 2147483647.
    ProgressBar1->setRange(0, int(qMin<qint64>(count, INT_MAX)));
    ProgressBar1->setValue(0);
    // Reset before the work, or a stop left over from an earlier build would end this one at once;
    // the callback given to buildInto reads it.
    BuildCancelled = false;
    if (!isRunningPreset())   // shown again at the end: a shown list lays out all its lines
        view->hide();
    const int before = target.count();
    CompactLines aside;   // a sorted box takes the lines merged in at the end
    {
        // The inner scope closes the batch before the target is trimmed or extended below.
        BetListModel::Batch batch(target);
        buildInto(engine, count, target, aside, loop, [this] { return !BuildCancelled; });
    }
    // Read once, so the trimming, the callback and the result agree even if the flag changes in
    // between. Lines set aside by a stopped build are simply dropped.
    const bool cancelled = BuildCancelled;
    if (cancelled)
        target.removeFrom(before);
    else if (aside.count() > 0)
        target.appendLines(aside);
    if (!cancelled && onBuildCompleted)
        onBuildCompleted();
    GameCountText(number);
    return !cancelled;
}

// Turns the ticked radio into a box count. With four radios, the first (rb2) gives 2, the third
// (rb4) gives 4, and the last gives 0, which stands for the total box. With none ticked nothing
// happens.
void CompositeCombiner::JoinBoxLines()
{
    if (!m_matrices)
        return;
    const size_t last = m_matrices->join.size() - 1;
    for (size_t i = 0; i <= last; ++i)
        if (m_matrices->join[i]->isChecked()) {
            JoinIntoFirstBox(i == last ? 0 : int(i) + 2, m_config->matrixJoinTotalBox);
            return;
        }
}

// k of 0 copies the total box over box 1; otherwise boxes 1 to k are joined into box 1. A k beyond
// the window's boxes is ignored.
void CompositeCombiner::JoinIntoFirstBox(int k, int totalBox)
{
    if (m_building)
        return;
    if (k == 0) {
        // The number is tested first, so box() is never asked for a box the window lacks.
        if (totalBox <= boxCount() && Groups::CopyOverFirstBox(box(1), box(totalBox)))
            GameCountText(1);
        return;
    }
    if (k > boxCount())
        return;
    // Pointers to the live models, box 1 first, since the join works on the boxes themselves.
    std::vector<BetListModel *> boxes;
    for (int b = 1; b <= k; ++b)
        boxes.push_back(&box(b));
    QString refusal;
    switch (Groups::JoinBoxes(boxes, &refusal)) {
    case Groups::JoinResult::Joined:
        GameCountText(1);
        if (m_config->joinRelabelsEmptied)
            for (int b = 2; b <= k; ++b)
                GameCountText(b);
        break;
    case Groups::JoinResult::Refused:
        Dialogs::messageBox(refusal, attention());
        break;
    case Groups::JoinResult::Empty:
        break;
    }
}

// Acts only while the first radio, rb2, is ticked; other join choices need the menu or the named
// operation.
void CompositeCombiner::SpeedButton62Click()
{
    if (m_matrices && m_matrices->join[0]->isChecked())
        JoinBoxLines();
}
