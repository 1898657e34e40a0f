/*
 * Holds what the group combiner windows share: the counters' logic, the builders of their panels,
 * and the list and statistics steps. A counter handler hands its spin's value to the pad, writes
 * any count the pad gives back into the other spin without running that spin's handler, and then
 * fits the two grids to the pad. The builders give widgets fixed object names and return them, so
 * that the window can place and wire the rest.
 */
#include "CombinerWindowKit.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "GroupOccurrenceWindow.h"
#include "TFAnteriores.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <optional>

namespace Groups {

// The handler is detached while keep lives, so setValue() cannot run it. Without this the group
// size and group count handlers would set each other off.
void SetSpinQuietly(Controls::SpinEdit *spin, int value)
{
    Controls::Detached keep(spin->onChange);
    spin->setValue(value);
}

void PadCounters::syncGrids() const
{
    // Counts of zero are passed on as they are: the grid raises them to one row and one column,
    // and with its lines off it shows an empty place.
    const GroupGrids &g = pad.grids();
    gridFixas->setDimensions(1, g.fixedCount());
    gridFixas->setGridLines(g.fixedCount() > 0);
    gridGrupos->setDimensions(g.groupCount(), g.groupSize());
    gridGrupos->setGridLines(g.groupCount() > 0);
    gridFixas->update();
    gridGrupos->update();
}

void PadCounters::clearPad() const
{
    // The model is cleared before the spins, and the spins are set quietly, so no handler works on
    // a half-cleared pad. The numbers per game are left alone.
    pad.ClearAll();
    SetSpinQuietly(spinFixas, 0);
    SetSpinQuietly(spinNrPedras, 0);
    SetSpinQuietly(spinNrGrupos, 0);
    syncGrids();
}

void PadCounters::fixedCountChanged() const
{
    // Unlike the two group counters, this one gives no value back to another spin.
    pad.changeFixedCount(spinFixas->value());
    syncGrids();
}

void PadCounters::groupSizeChanged() const
{
    // The spin's own handler stays off until the end of the method, so nothing done here can start
    // it again. The pad answers with the group count that goes with the new size.
    Controls::Detached self(spinNrPedras->onChange);
    const int g = pad.changeGroupSize(spinNrPedras->value());
    SetSpinQuietly(spinNrGrupos, g);
    syncGrids();
}

void PadCounters::groupCountChanged(bool holdPerGame) const
{
    Controls::Detached self(spinNrGrupos->onChange);
    // Detached works on a reference, so when the per-game handler is to stay active an empty local
    // one takes its place. It must be declared before perGame: locals are destroyed in reverse
    // order, and perGame still refers to it at its end.
    Controls::Handler untouched;
    Controls::Detached perGame(holdPerGame ? spinDezenasPorJogo->onChange : untouched);
    const int p = pad.changeGroupCount(spinNrGrupos->value());
    SetSpinQuietly(spinNrPedras, p);
    syncGrids();
}

void PadCounters::clearForMirror() const
{
    // Here the spins are set with their handlers attached, unlike in clearPad(). The cells are
    // emptied before those handlers can run, and the count text is cleared after them.
    pad.grids().clearCells();
    spinFixas->setValue(0);
    spinNrPedras->setValue(0);
    spinNrGrupos->setValue(0);
    spinDezenasPorJogo->setValue(0);
    pad.setCountText(QString());
}

bool PadCounters::markFromPreviousDraws(const QString &item) const
{
    // The marks are dropped before the question is asked, so a choice that fails or is cancelled
    // leaves the pad free, not as it was.
    for (int n = 1; n <= pad.NumberCount(); ++n)
        pad.SetNumberState(n, CombinerPad::Free);
    syncGrids();
    // The pointer is tested first: without that window the answer is false, just as when nothing
    // was chosen.
    if (!FAnteriores || !FAnteriores->ChooseFromPreviousDraws(item))
        return false;
    for (int n = 1; n <= pad.NumberCount(); ++n)
        if (FAnteriores->IsNumberMarked(n))
            pad.SetNumberState(n, CombinerPad::Pool);
    return true;
}

void PadCounters::freeEveryNumber() const
{
    // Goes through the buttons, not up to NumberCount(), so numbers hidden for the present game
    // are freed too. State and colour are written directly here and must be set together.
    for (int n : padButtons->numbers()) {
        pad.entry(n).State = nsFree;
        padButtons->setNumberColor(n, pad.colourOf(nsFree));
    }
}

void PadCounters::setUpGame(QWidget *window, const QString &item, const char *ownItem, int minPerGame,
                            int maxPerGame, int numberCount) const
{
    // Another item's name leaves the limits as they stand. They must be settled before the lines
    // below, which read the minimum, the maximum and the number count back.
    if (item.compare(QLatin1String(ownItem), Qt::CaseInsensitive) == 0) {
        spinDezenasPorJogo->setMinValue(minPerGame);
        spinDezenasPorJogo->setMaxValue(maxPerGame);
        pad.setNumberCount(numberCount);
    }
    spinDezenasPorJogo->setValue(spinDezenasPorJogo->minValue());
    window->setWindowTitle(QStringLiteral("Combina Grupos de Loterias - ") + item);
    spinFixas->setMaxValue(spinDezenasPorJogo->maxValue());
    spinNrPedras->setMaxValue(pad.NumberCount());
    spinNrGrupos->setMaxValue(pad.NumberCount());
    // With a count of 60, button 60 is shown and 61 is hidden.
    for (int n : padButtons->numbers())
        padButtons->setNumberShown(n, n <= pad.NumberCount());
}

void PadCounters::boldGrids(const QColor &fixedColour, const QColor &groupColour) const
{
    // Both grids get the fixed grid's font, so any other font set on the groups grid is replaced.
    QFont f = gridFixas->font();
    f.setBold(true);
    gridFixas->setFont(f);
    gridGrupos->setFont(f);
    gridGrupos->setTextColour(groupColour);
    gridFixas->setTextColour(fixedColour);
}

NumberPad::Options PadButtonOptions(int last)
{
    NumberPad::Options o;
    o.first = 1;
    o.last = last;
    o.namePrefix = QStringLiteral("btnPedra");
    o.hundredName = QStringLiteral("btnPedra00");
    o.twoDigitNames = true;
    // Buttons do not stay down: a number's state shows in its colour.
    o.latching = false;
    return o;
}

NumberPad *AddPadButtons(const NumberPad::Options &o, QWidget *parent, QBoxLayout *row, Controls::Handler onClick)
{
    auto *pad = new NumberPad(o, parent);
    pad->setObjectName(QStringLiteral("pnlPad"));
    pad->onClick = std::move(onClick);
    row->addWidget(pad, 0, Qt::AlignTop);
    return pad;
}

PadGridBoxes AddPadGrids(QWidget *page, QBoxLayout *column, const CombinerPad &pad, const char *fixedLabelName,
                         const char *groupLabelName)
{
    PadGridBoxes out;
    auto *lblFixas = new QLabel(QStringLiteral("Dezenas fixas:"), page);
    lblFixas->setObjectName(QLatin1String(fixedLabelName));
    column->addWidget(lblFixas);
    out.gridFixas = new CellGrid;
    out.gridFixas->setObjectName(QStringLiteral("gridFixas"));
    // The handlers keep a reference to the pad, so the pad must outlive the grids. The row is
    // ignored because the fixed numbers have a single one.
    out.gridFixas->cellText = [&pad](int, int c) { return pad.grids().fixedCell(c); };
    auto *fixedArea = new QScrollArea(page);
    fixedArea->setObjectName(QStringLiteral("sbxFixas"));
    // The scroll area becomes the owner of the grid, which was made without a parent. It leaves
    // the grid's size alone, so the grid's own resizing decides when scroll bars appear: 12
    // columns of 26 need 313 pixels and fit into 330, while 13 need 339.
    fixedArea->setWidget(out.gridFixas);
    fixedArea->setFixedSize(330, 46);
    column->addWidget(fixedArea);

    auto *lblGrupos = new QLabel(QStringLiteral("Grupos de dezenas"), page);
    lblGrupos->setObjectName(QLatin1String(groupLabelName));
    column->addWidget(lblGrupos);
    out.gridGrupos = new CellGrid;
    out.gridGrupos->setObjectName(QStringLiteral("gridGrupos"));
    out.gridGrupos->cellText = [&pad](int r, int c) { return pad.grids().groupCell(r, c); };
    auto *groupArea = new QScrollArea(page);
    groupArea->setObjectName(QStringLiteral("sbxGrupos"));
    groupArea->setWidget(out.gridGrupos);
    groupArea->setFixedSize(330, 150);
    column->addWidget(groupArea);
    return out;
}

namespace {

// A counter's caption shows and hides with its spin, whoever shows or hides the spin
// (a preset hides spins by name): no caption is left beside an empty place.
class CaptionFollowsSpin : public QObject {
public:
    // As a child of the spin the filter is deleted with it, so nobody has to keep a pointer to it.
    CaptionFollowsSpin(QWidget *spin, QWidget *caption) : QObject(spin), m_caption(caption)
    {
        spin->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // These two events tell of the spin's own showing and hiding. Plain Show and Hide events
        // also come when a whole window or page appears or goes, which must not touch the caption.
        if (e->type() == QEvent::HideToParent)
            m_caption->hide();
        else if (e->type() == QEvent::ShowToParent)
            m_caption->show();
        // The event is only watched; the spin still gets it.
        return false;
    }

private:
    QWidget *m_caption;
};

} // namespace

CounterSpins AddCounterSpins(QWidget *panel, QGridLayout *grid, const CounterMaxima &max, bool typed,
                             const Controls::Handler &onExit)
{
    // Makes one counter: caption in column 0, spin in column 1 of the given row. The captions have
    // accents and are read as UTF-8, while the object names are plain.
    auto spin = [&](const char *name, const char *labelName, const char *label, int row, int maxValue) {
        auto *l = new QLabel(QString::fromUtf8(label), panel);
        l->setObjectName(QLatin1String(labelName));
        auto *s = new Controls::SpinEdit(panel);
        s->setObjectName(QLatin1String(name));
        // Without typing, the value can be changed by the arrows only.
        if (!typed)
            s->setEditorEnabled(false);
        s->setMinValue(0);
        s->setMaxValue(maxValue);
        s->setValue(0);
        s->setMinimumWidth(60);
        s->onExit = onExit;
        grid->addWidget(l, row, 0);
        grid->addWidget(s, row, 1);
        // Not leaked: the spin is its parent.
        new CaptionFollowsSpin(s, l);
        return s;
    };
    CounterSpins out;
    out.spinFixas = spin("spinFixas", "lblFixasCount", "Número de dezenas fixas:", 0, max.fixed);
    out.spinNrPedras = spin("spinNrPedras", "lblPedrasCount", "Número de dezenas por grupo:", 1, max.groupSize);
    out.spinNrGrupos = spin("spinNrGrupos", "lblGruposCount", "Número de grupos:", 2, max.groups);
    out.spinDezenasPorJogo =
        spin("spinDezenasPorJogo", "lblDezenasCount", "Número de dezenas por jogo:", 3, max.perGame);
    return out;
}

void KeepDialogBorder(QWidget *window, QEvent *e)
{
    // A window put into an MDI area is given a QMdiSubWindow as parent, and this event is the
    // moment when that frame can be reached. The window has to pass its events here. Under another
    // kind of parent the cast gives null and nothing changes.
    if (e->type() != QEvent::ParentChange)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void HideKeepingRoom(QWidget *w)
{
    QSizePolicy keep = w->sizePolicy();
    // The layout goes on reserving the place, so showing the widget later does not shift its
    // neighbours.
    keep.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keep);
    w->hide();
}

ProgressBox NewProgressBox(QWidget *page, const std::function<QWidget *(QWidget *box)> &stopButton)
{
    ProgressBox out;
    out.box = new QGroupBox(QStringLiteral("Montando jogos:"), page);
    out.box->setObjectName(QStringLiteral("gboxProgress"));
    auto *row = new QHBoxLayout(out.box);
    out.bar = new QProgressBar(out.box);
    out.bar->setObjectName(QStringLiteral("ProgressBar1"));
    row->addWidget(out.bar, 1);
    // The caller makes the button, but with the box as parent, so it hides and shows with the bar.
    row->addWidget(stopButton(out.box));
    HideKeepingRoom(out.box);
    return out;
}

Controls::SpeedButton *NewCommandButton(const QString &name, const QString &caption, QWidget *parent, int minWidth)
{
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The caption decides when it is wider: a text of 90 pixels gives 106, even if minWidth is 80.
    b->setMinimumWidth(qMax(minWidth, b->fontMetrics().horizontalAdvance(caption) + 16));
    b->setMinimumHeight(24);
    b->setAutoRaise(true);
    return b;
}

GameBox NewGameBox(QWidget *page, const char *item, Qt::Orientation orientation, Controls::Handler onClick)
{
    GameBox out;
    out.box = new QGroupBox(QStringLiteral("Selecionar loteria:"), page);
    out.box->setObjectName(QStringLiteral("rdoSelecionaLoteria"));
    if (orientation == Qt::Vertical)
        out.layout = new QVBoxLayout(out.box);
    else
        out.layout = new QHBoxLayout(out.box);
    // The item is read as Latin-1, so an accent written in UTF-8 would come out as two characters.
    // The layout is returned for the window to add to.
    out.item = new Controls::RadioButton(QLatin1String(item), out.box);
    out.item->setObjectName(QStringLiteral("rdoLoteriaItem"));
    out.item->onClick = std::move(onClick);
    out.layout->addWidget(out.item);
    return out;
}

FillingBox NewFillingBox(QWidget *page, const QString &poolCaption, const Controls::Handler &onMode)
{
    FillingBox out;
    out.box = new QGroupBox(QStringLiteral("Preencimento dos Grupos: "), page);
    out.box->setObjectName(QStringLiteral("gboxMontagemGrupos"));
    out.grid = new QGridLayout(out.box);
    out.manual = new Controls::RadioButton(QStringLiteral("Preenchimento manual"), out.box);
    out.manual->setObjectName(QStringLiteral("rdoMontagemManual"));
    // Set before the handlers are attached, so the starting choice cannot reach onMode. Sharing
    // one parent makes the two buttons exclude each other; the window puts them into the grid.
    out.manual->setChecked(true);
    out.pool = new Controls::RadioButton(poolCaption, out.box);
    out.pool->setObjectName(QStringLiteral("rdoSortearDezenas"));
    out.manual->onClick = onMode;
    out.pool->onClick = onMode;
    return out;
}

QString AutoReliefTip()
{
    return QStringLiteral("clique aqui para colocar,os componentes em auto relevo");
}

Controls::CheckBox *NewAutoReliefBox(QWidget *parent, Controls::Handler onClick)
{
    auto *box = new Controls::CheckBox(QStringLiteral("Auto Relevo"), parent);
    box->setObjectName(QStringLiteral("autorelevo"));
    box->setToolTip(AutoReliefTip());
    box->onClick = std::move(onClick);
    return box;
}

void ApplyRelief(QWidget *window, bool raised)
{
    // Reaches the buttons at any depth, but only those that exist now: one made later keeps the
    // flat look NewCommandButton gives it. Raised means auto-raise off.
    for (Controls::SpeedButton *b : window->findChildren<Controls::SpeedButton *>())
        Controls::setAutoRaise(b, !raised);
}

Controls::CheckBox *NewHelpSwitch(QWidget *parent, Controls::Handler onClick)
{
    auto *box = new Controls::CheckBox(QStringLiteral("Ajuda"), parent);
    box->setObjectName(QStringLiteral("ajuda"));
    box->onClick = std::move(onClick);
    return box;
}

bool WatchForHelp(QWidget *w, QObject *filter, const QString &text)
{
    // False tells the caller that this widget has no help and is not being watched.
    if (text.isEmpty())
        return false;
    // Without tracking, move events would arrive only while a mouse button is held down.
    w->setMouseTracking(true);
    w->installEventFilter(filter);
    return true;
}

MarkingPanel NewMarkingPanel(
    QWidget *parent,
    const std::function<Controls::SpeedButton *(QWidget *panel, const QString &name, const QString &caption,
                                                MarkingCommand command)> &button)
{
    struct Row {
        const char *name;
        const char *caption;
        int row, column;
    };
    // The place in this table is the MarkingCommand handed to the button, so the rows must keep
    // the order of that enum. Row and column only say where the button stands.
    static const Row rows[MarkingCommands] = {
        {"btnMarcarTodas", "Marcar Todas", 0, 0},       {"btnDesmarcarTodas", "Desmarcar Todas", 0, 1},
        {"btnMarcarPares", "Marcar Pares", 1, 0},       {"btnMarcarImpares", "Marcar Impares", 1, 1},
        {"btnMarcarAcima", "Marcar acima de ", 2, 0},   {"btnMarcarAbaixo", "Marcar abaixo de", 2, 1},
    };
    MarkingPanel out;
    out.panel = new QWidget(parent);
    out.panel->setObjectName(QStringLiteral("pnlAuxSorteio"));
    out.grid = new QGridLayout(out.panel);
    out.grid->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < MarkingCommands; ++c) {
        const Row &r = rows[c];
        out.buttons[size_t(c)] =
            button(out.panel, QLatin1String(r.name), QString::fromUtf8(r.caption), MarkingCommand(c));
        out.grid->addWidget(out.buttons[size_t(c)], r.row, r.column);
    }
    return out;
}

void SaveListAs(const BetListModel &list, const QString &caption, Dialogs::Overwrite overwrite)
{
    QString name = Dialogs::saveFileName(caption, QStringLiteral("."), QStringLiteral("txt (*.txt);;apo (*.apo)"),
                                         QString(), overwrite);
    // An empty name means the dialog was cancelled.
    if (name.isEmpty())
        return;
    // "jogos" becomes "jogos.txt", while "jogos.apo" keeps its ending.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");   // the dialog's default suffix
    try {
        list.saveToFile(name);
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

bool TakeOpenedLines(BetListModel &list, CompactLines &&lines, bool appends)
{
    // Both totals are worked out in 64 bits before the list is touched, so a refusal leaves it
    // unchanged. The present lines count only when appending; a total equal to the limit is still
    // accepted.
    const qint64 count = (appends ? list.count() : 0) + lines.count();
    const qint64 bytes = (appends ? qint64(list.lines().wholeTextSize()) : 0) + qint64(lines.wholeTextSize());
    if (count > ListLimit::MaxLines || bytes > ListLimit::MaxBytes) {
        Dialogs::messageBox(ListLimit::tooLargeText(count), AttentionCaption());
        return false;
    }
    // Appending reads the new lines, while replacing moves them in; after a replace the caller
    // must not rely on what is left in its own object.
    if (appends)
        list.appendLines(lines);
    else
        list.setLines(std::move(lines));
    return true;
}

void AskAndMarkPad(CombinerPad &pad, bool above)
{
    QString value;
    if (!Dialogs::inputQuery(QStringLiteral("Marcar"),
                             above ? QStringLiteral("Dezenas acima de:") : QStringLiteral("Dezenas abaixo de:"), value))
        return;
    // The optional keeps "no whole number" apart from a typed 0. In the first case, as after a
    // cancel, the pad stays as it is.
    const std::optional<int> x = CombinerPad::wholeNumber(value);
    if (!x)
        return;
    if (above)
        pad.markAbove(*x);
    else
        pad.markBelow(*x);
}

void ShowPadStatistics(GroupOccurrenceWindow *w, const CombinerPad &pad, bool poolMode, const QString &item)
{
    w->ClearGroups();
    const GroupGrids &g = pad.grids();
    // In pool mode with nothing filled in yet there are no groups to count, so the marked pool
    // goes over as one text, each number followed by a space. If no number is marked, the
    // statistics are not shown.
    if (poolMode && g.fixedCell(0).isEmpty() && g.groupCell(0, 0).isEmpty()) {
        QString text;
        for (int n = 1; n <= pad.NumberCount(); ++n)
            if (pad.state(n) == nsPool)
                text += numberCaption(n) + QLatin1Char(' ');
        if (!text.isEmpty())
            w->ShowGroupStatistics(item, text);
        return;
    }
    // The first cell stands for its whole grid: if it is empty, the grid counts as not filled and
    // none of its rows is added.
    const bool fixed = !g.fixedCell(0).isEmpty();
    const bool groups = !g.groupCell(0, 0).isEmpty();
    if (fixed)
        w->AddGroup(g.fixedRow());
    if (groups)
        for (int r = 0; r < g.groupCount(); ++r)
            w->AddGroup(g.groupRow(r));
    // The text is empty here because the numbers have already been passed on by AddGroup().
    if (fixed || groups)
        w->ShowGroupStatistics(item, QString());
}

} // namespace Groups
