/*
 * Fills, edits, saves and sends the game boxes of the combiner window, and runs the long builds
 * behind them. RunBuilder is the core: it checks the pad, asks how many games to make, then lets
 * buildInto append lines while stepProgress lets events through. Those events can re-enter the
 * window, so BuildScope holds m_building up and the player's actions here return early while it is
 * set. During a preset run or a ViewDeferral, page switches and pad colours are put off, and
 * showDeferredView catches the window up afterwards. BuildCancelled is the stop flag, read between
 * the steps of a build.
 */
#include "CompositeCombiner.h"
#include "Controls.h"
#include "GuardedApplication.h"
#include "InternalGames.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "CombinerWindowKit.h"
#include "CompositeBoxes.h"
#include "DialogService.h"
#include "GroupOccurrenceWindow.h"
#include "LineFiles.h"
#include "LongLoop.h"
#include "NumberPad.h"
#include "OutsideAddresses.h"
#include "PageControl.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "TFGerarNumJogos.h"
#include "Tfrm_espelho_lotomania.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <utility>
#include <algorithm>

// ------------------------------------------------------------------ games

void CompositeCombiner::GameCountText(int number)
{
    // Boxes are numbered from 1, so box 1 is m_boxes[0]. The text is computed from the box as it
    // stands, which is why callers change the list first and call this last.
    boxLabel(number)->setText(
        Groups::CompositeCountText(box(number), m_config->perGameText, m_config->box(number).countEnding));
}

// Settles how many of the available games to build. The order matters: a skipped question or an
// absent dialog means all of them, and only then does RadioButton1 choose between the unattended
// count and the real question. RunBuilder passes at most INT_MAX, so the casts lose nothing, and
// it drops the build on a result of zero or less.
int CompositeCombiner::askCount(qint64 available, bool honoursSkip)
{
    if (honoursSkip && SkipCountQuestion)
        return int(available);
    if (!FGerarNumJogos)
        return int(available);
    if (FGerarNumJogos->RadioButton1 && FGerarNumJogos->RadioButton1->isChecked())
        return FGerarNumJogos->AskGameCountUnattended(int(available));
    return FGerarNumJogos->AskGameCount(int(available));
}

// Runs the first configured builder whose target is this box; a number out of range or without a
// builder does nothing. The builder is copied because showsPage is replaced for this run only and
// the shared configuration must stay as it is.
void CompositeCombiner::BuildGames(int number, bool showUI)
{
    if (number < 1 || number > boxCount())
        return;
    for (const Groups::CompositeBuilder &b : m_config->builders)
        if (b.box == number) {
            Groups::CompositeBuilder copy = b;
            copy.showsPage = showUI;
            RunBuilder(copy);
            return;
        }
}

// Runs one build from the pad's grids into a list. Everything that can refuse it (grids, available
// games, chosen count, room in the list) is tested before the target is touched.
void CompositeCombiner::RunBuilder(const Groups::CompositeBuilder &builder, BetListModel *temporary)
{
    if (m_building)
        return;
    BetListView *listView = builder.list ? m_names->control<BetListView>(QLatin1String(builder.list)) : nullptr;
    // The given model wins over the builder's named list, and that over the numbered box. The box
    // is looked up last, so a builder with box 0 is fine as long as one of the other two exists.
    BetListModel &target = temporary ? *temporary : listView ? *listView->betList() : box(builder.box);
    // Zero means that no box label takes part. A plain box build uses its own label, a build into
    // a temporary model uses labelBox if it is set, and a build into a named list leaves the box
    // labels alone.
    const int labelNumber = builder.box > 0 && !listView && !temporary ? builder.box
        : temporary && builder.labelBox > 0                               ? builder.labelBox
                                                                           : 0;
    QLabel *label = labelNumber > 0 ? boxLabel(labelNumber) : nullptr;
    if (label)
        label->clear();
    if (builder.listLabel && m_names->has(QLatin1String(builder.listLabel)))
        m_names->control<QLabel>(QLatin1String(builder.listLabel))->clear();
    const bool second = m_config->buildsRecountSecondBox && m_boxes.size() >= 2;
    if (second)
        boxLabel(2)->clear();
    // The second box's label was blanked above, so the refusals over grids, available games, count
    // and room call this too; otherwise the label would stay empty after a build that changed
    // nothing.
    auto recountSecond = [this, second] {
        if (second)
            GameCountText(2);
    };

    const Groups::GroupGrids &grids = m_pad.grids();
    const int perGame = spinDezenasPorJogo->value();
    const QString error = Groups::CompositeBuildCheck(grids, perGame, m_config->groupsCheckedWithFixed);
    if (!error.isEmpty()) {
        Dialogs::messageBox(error, attention());
        recountSecond();
        return;
    }
    Groups::BuildEngine engine;
    engine.sortLines = builder.sortedLines;
    if (builder.showsPage) {
        QWidget *page = builder.page ? m_names->widget(QLatin1String(builder.page)) : TabJogos;
        setMainPage(page, true);   // a page whose tab is hidden is not shown
    }
    const qint64 available = engine.prepare(grids, perGame);
    if (available <= 0) {
        // The games page may already have been selected above, so the player is taken back to the
        // settings that have to change.
        setMainPage(TabConfigs);
        Dialogs::messageBox(utf8("Não é possível montar quantidade de jogos com as configurações indicadas."),
                            attention());
        recountSecond();
        return;
    }
    const bool honoursSkip = builder.question == Groups::CompositeBuilder::Question::AskUnlessSkipped;
    // The question works with int, so a larger number of games skips it and goes straight to the
    // room check below.
    const qint64 count = available > INT_MAX ? available : askCount(available, honoursSkip);
    if (count <= 0) {
        recountSecond();
        return;
    }
    const bool keeping = builder.keep && m_names->has(QLatin1String(builder.keep))
        && m_names->control<Controls::CheckBox>(QLatin1String(builder.keep))->isChecked();
    // Kept lines use up part of the list's limit. Without the keep tick the old lines are going to
    // be cleared, so they count as 0 lines and 0 bytes.
    const qint64 kept = keeping ? target.count() : 0;
    const qint64 keptBytes = keeping ? qint64(target.lines().wholeTextSize()) : 0;
    const qint64 room = Groups::ListLimit::room(kept, keptBytes, perGame);
    if (count > room) {
        Dialogs::messageBox(Groups::ListLimit::tooManyText(count, room), attention());
        recountSecond();
        return;
    }

    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    // Declared after the loop, so it is destroyed first: input is released and m_building drops
    // before the loop object ends.
    const BuildScope building(this);
    gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(count) + QStringLiteral(" jogos: "));
    gboxProgress->show();
    // The first change to the target's lines; a build refused above leaves the old games in place.
    if (!keeping)
        target.clear();
    // The bar's range is an int, so a larger count is capped at INT_MAX.
    ProgressBar1->setRange(0, int(qMin<qint64>(count, INT_MAX)));
    ProgressBar1->setValue(0);
    // Reset for each build, so a stop pressed during an earlier one does not end this one at its
    // first step.
    BuildCancelled = false;
    BetListView *view = listView ? listView : builder.box > 0 && !temporary ? boxView(builder.box) : nullptr;
    // A list shown again lays out all its lines: a preset run's builds leave a list that
    // stays on its page shown.
    // A pass of builds hides it once and shows it when the pass ends.
    const bool held = view && builder.showsPage && !isRunningPreset() && m_viewDeferred > 0;
    // Several builds of one pass can use the same list; it is noted once, and the last
    // ViewDeferral to end shows it again.
    if (held) {
        if (!m_heldHidden.contains(view))
            m_heldHidden.append(view);
        view->hide();
    } else if (view && !(builder.showsPage && isRunningPreset())) {
        view->hide();
    }
    const int before = target.count();
    // A box in sorted mode takes the build's lines merged in once, not each at its place.
    const bool sorted = target.isSorted();
    CompactLines aside;
    {
        // The inner braces close the batch before lines are removed or merged below.
        BetListModel::Batch batch(target);
        buildInto(engine, count, target, aside, loop, [&] {
            // A preset run finishes before the window closes.
            return !BuildCancelled && (!loop.closeRequested() || isRunningPreset());
        });
    }
    // A builder with keepsOnStop leaves its partial result. Otherwise both places where new lines
    // may be are emptied: the end of the target, and the separate list used for a sorted one.
    if (BuildCancelled && !builder.keepsOnStop) {
        // Only this build's lines go: a kept box holds what it held before.
        target.removeFrom(before);
        aside = CompactLines();
    }
    if (sorted && aside.count() > 0)
        target.appendLines(aside);
    // A finished build that does not show its page leaves the list hidden, and one inside a pass
    // waits for the end of the pass. A stopped build shows its list at once in either case.
    if (view && (builder.showsPage || BuildCancelled) && !(held && !BuildCancelled))
        view->show();
    // m_building is still set while this runs, so routines that test the flag, such as ClearBox or
    // another RunBuilder, return without doing anything.
    if (!BuildCancelled && onBuildCompleted)
        onBuildCompleted();
    if (label)
        GameCountText(labelNumber);
    if (listView && onListBuilt)
        onListBuilt(builder);
    recountSecond();
}

void CompositeCombiner::btnSortearGruposClick()
{
    if (m_building)
        return;
    // Both radios lose their click handlers until the function returns, so the setChecked at the
    // end changes the mode shown without running the mode switch.
    Controls::Detached pool(rdoSortearDezenas->onClick);
    Controls::Detached manual(rdoMontagemManual->onClick);
    Random::OneReseedScope once;
    const bool fixedFirst = isFixedFirstMode();
    const std::optional<QString> refusal =
        m_config->poolDraw ? Groups::PoolDraw(m_pad) : Groups::CompositeDraw(m_pad, fixedFirst);
    // Comes before the refusal message, so the window already shows the model's present state
    // while the message is open.
    syncGrids();
    if (refusal) {
        Dialogs::messageBox(*refusal, attention());
        return;
    }
    // Drawn: the pool mode is on again (also after a press in manual mode), its switch not run.
    if (!fixedFirst)
        rdoSortearDezenas->setChecked(true);
}

void CompositeCombiner::MirrorWholePad()
{
    if (m_building)
        return;
    Groups::countersOf(*this).clearForMirror();   // the per-game counter held at its minimum
    // Free -> group (in no cell), group or pool -> free, fixed kept: over every number.
    Groups::MirrorParity(m_pad, Groups::Parity::Even);
    // Even and odd together cover each number exactly once, so no number is flipped back by the
    // second call.
    Groups::MirrorParity(m_pad, Groups::Parity::Odd);
    syncGrids();
}

void CompositeCombiner::btnEstatisticaClick()
{
    if (m_building || !FEstatistica)
        return;
    GroupOccurrenceWindow *w = FEstatistica;
    Groups::ShowPadStatistics(w, m_pad, isPoolMode(), gameItem());
}

void CompositeCombiner::btnOrdenarClick()
{
    if (m_building)
        return;
    Groups::SortGridNumbers(m_pad.grids(), true);
    Groups::SortGridNumbers(m_pad.grids(), false);
    syncGrids();
}

void CompositeCombiner::btnEmbaralharClick()
{
    if (m_building)
        return;
    Groups::ShuffleGridNumbers(m_pad.grids(), true);
    Groups::ShuffleGridNumbers(m_pad.grids(), false);
    syncGrids();
}

void CompositeCombiner::SendBox(int number)
{
    if (m_building)
        return;
    SendBetLines(box(number).lines(), m_config->game, SendMode::LookFirst);
}

void CompositeCombiner::ClearBox(int number)
{
    if (m_building)
        return;
    box(number).clear();
    boxLabel(number)->clear();
}

void CompositeCombiner::SaveBox(int number)
{
    if (m_building)
        return;
    // The dialog's standard title, no overwrite question; the file is replaced whole or not at all.
    Groups::SaveListAs(box(number), QString(), Dialogs::Overwrite::CallerAsks);
}

// Reads a chosen file into a separate list first, so a cancelled dialog or a failed read leaves
// the box and its count untouched. The lines are appended only if the box keeps file order and its
// keep box is ticked; otherwise they replace the content.
void CompositeCombiner::OpenBox(int number)
{
    if (m_building)
        return;
    const QString name = Dialogs::openFileName(QString(), QStringLiteral("."), QString());
    if (name.isEmpty())
        return;
    const Groups::CompositeBox &c = m_config->box(number);
    CompactLines read;
    QString error;
    bool overLimit = false;
    if (!Groups::ReadBoxFile(name, c.openKeepsOrder, read, &error, &overLimit)) {
        if (overLimit)
            Dialogs::messageBox(error, attention());
        else
            Dialogs::errorBox(error);
        return;
    }
    Controls::CheckBox *keep = keepBox(number);
    const bool appends = c.openKeepsOrder && keep && keep->isChecked();
    if (!Groups::TakeOpenedLines(box(number), std::move(read), appends))
        return;
    GameCountText(number);
}

void CompositeCombiner::LoadInternal(int number)
{
    if (m_building)
        return;
    // If nothing could be read the box keeps its lines, and the count text is still written anew
    // from them.
    if (auto read = Groups::ReadInternalGames())
        box(number).setLines(std::move(*read));
    GameCountText(number);
}

void CompositeCombiner::SaveInternal(int number)
{
    if (m_building)
        return;
    try {
        box(number).saveToFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void CompositeCombiner::MarkLines(int number, Controls::SpinEdit *spin)
{
    if (m_building || !spin)
        return;
    BetListModel &b = box(number);
    Groups::MarkRandomLines(b, spin->value());
    if (numeros)
        numeros->setText(QString::number(b.selectedCount()) + QStringLiteral(" linha(s) selecionada(s)"));
}

void CompositeCombiner::SpeedButton154Click()
{
    DeleteMarkedLines(3);
}

void CompositeCombiner::DeleteMarkedLines(int number)
{
    if (m_building)
        return;
    if (Dialogs::messageBox(QStringLiteral("Os jogos selecionados serão apagados, deseja continuar?"),
                            QStringLiteral("Confirmação"), Dialogs::Yes | Dialogs::No, Dialogs::Icon::Question)
        != Dialogs::Yes)
        return;
    BetListModel &b = box(number);
    b.removeSelected();
    if (!b.isEmpty())
        b.setItemIndex(0);
    GameCountText(number);
}

void CompositeCombiner::SpeedButton32Click()
{
    if (m_building)
        return;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i].model->clear();
        m_boxes[i].label->clear();
        // m_boxes and the configuration's boxes run in parallel by index; a keep tick survives
        // unless that box's configuration asks for its removal.
        if (m_boxes[i].keep && m_config->boxes[i].keepUncheckedByClear)
            m_boxes[i].keep->setChecked(false);
    }
    for (const char *name : m_config->clearAllLabels)
        if (m_names->has(QLatin1String(name)))
            m_names->control<QLabel>(QLatin1String(name))->clear();
}

void CompositeCombiner::MoveSelectedLines(BetListModel &source, BetListModel &target)
{
    Groups::MoveSelectedLines(source, target);
}

void CompositeCombiner::SpeedButton66Click()
{
    if (m_building || m_boxes.size() < 2)
        return;
    MoveSelectedLines(box(2), box(1));
    // Sorted once, not kept sorted.
    BetListModel &first = box(1);
    first.setSorted(true);
    first.setSorted(false);
}

void CompositeCombiner::SpeedButton33Click()
{
    if (m_building)
        return;
    for (const Groups::CompositeBuilder &b : m_config->builders) {
        // Only a builder without box and without named list qualifies, and the first one found is
        // the only one run. RunBuilder returns when the build is over, so the temporary list can
        // be written straight after it.
        if (b.box != 0 || b.list)
            continue;
        BetListModel temporary;
        RunBuilder(b, &temporary);
        // Written also when the build was refused or stopped: the file is a scratch file.
        QString error;
        if (!LineFiles::writeMirrorFile(temporary.lines(), &error))
            Dialogs::errorBox(error);
        return;
    }
}

void CompositeCombiner::spb_espelhoClick()
{
    if (m_building)
        return;
    if (box(1).isEmpty()) {
        Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return;
    }
    // The tool's position belongs to its MDI frame, so the frame is moved and not the widget
    // inside it; without such a frame nothing moves.
    if (auto *w = OpenMirrorFor(m_config->game, box(1).lines(), this))
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->move(0, 0);
}

CompositeCombiner::BuildScope::BuildScope(CompositeCombiner *window) : w(window)
{
    w->m_building = true;
    // Installed on the application, the filter sees events for every widget, including the
    // children of this window, before they receive them.
    qApp->installEventFilter(w);   // the player's input to this window is held back
    // A progress bar repaints itself at once on every new value; a run of many short
    // builds would spend its time painting.
    w->ProgressBar1->setUpdatesEnabled(false);
}

CompositeCombiner::BuildScope::~BuildScope()
{
    qApp->removeEventFilter(w);
    w->m_building = false;
    // A run's builds follow one another: the box goes when the run ends.
    if (!w->isViewDeferred())
        w->gboxProgress->hide();
    w->ProgressBar1->setUpdatesEnabled(true);
}

CompositeCombiner::ViewDeferral::ViewDeferral(CompositeCombiner *window) : w(window)
{
    ++w->m_viewDeferred;
}

CompositeCombiner::ViewDeferral::~ViewDeferral()
{
    // Passes may nest: with two alive the count goes from 2 to 1 and nothing is shown; only the
    // step to 0 shows what was held.
    if (--w->m_viewDeferred > 0)
        return;
    // The member list is emptied before any view is shown, and the guarded pointers skip views
    // deleted during the pass.
    const QList<QPointer<QWidget>> held = std::exchange(w->m_heldHidden, {});
    for (const QPointer<QWidget> &view : held)
        if (view)
            view->show();
    // Inside a preset run the run's own end shows the rest.
    if (w->isRunningPreset())
        return;
    w->gboxProgress->hide();
    w->showDeferredView();
}

bool CompositeCombiner::isViewDeferred() const
{
    return m_viewDeferred > 0 || isRunningPreset();
}

void CompositeCombiner::postDeferredView()
{
    // Many page switches between two rounds of event handling share one queued call, which shows
    // only the last page chosen.
    if (m_deferredPosted)
        return;
    m_deferredPosted = true;
    QMetaObject::invokeMethod(this, guarded([this] { showDeferredView(); }), Qt::QueuedConnection);
}

void CompositeCombiner::showDeferredView()
{
    // Cleared first, so that a switch made from here on can queue a new call.
    m_deferredPosted = false;
    m_pad.flushCount();
    showPadColours();
    // The tab already shows the page the run chose; the page follows it now.
    QWidget *page = PageControl1->widget(PageControl1->currentIndex());
    // QTabWidget takes currentIndex from its tab bar and currentWidget from its page stack. They
    // differ only after a quiet tab move, so equality means there is nothing to catch up.
    if (!page || page == PageControl1->currentWidget())
        return;
    const int index = PageControl1->currentIndex();
    {
        const QSignalBlocker quiet(PageControl1->tabBar());
        // Setting the tab bar to the index it already has would emit nothing and the stack would
        // not move. With page 0 shown and tab 2 selected, the bar goes quietly back to 0 so that
        // the call below is a real change to 2.
        PageControl1->tabBar()->setCurrentIndex(PageControl1->indexOf(PageControl1->currentWidget()));
    }
    // Raised only around this switch, whose leavingPage call was already made by setMainPage when
    // the tab moved.
    m_showingPage = true;
    PageControl1->setCurrentIndex(index);
    m_showingPage = false;
}

void CompositeCombiner::setMainPage(QWidget *page, bool onlyShownTab)
{
    const int index = PageControl1->indexOf(page);
    if (index < 0 || (onlyShownTab && !PageControl1->isTabVisible(index)))
        return;
    if (!isViewDeferred()) {
        PageControl1->setCurrentIndex(index);
        return;
    }
    // Taken from the tab bar, not from the page on screen, so a second switch before the view
    // catches up compares with the last page chosen.
    QWidget *from = PageControl1->widget(PageControl1->currentIndex());
    if (from == page)
        return;
    {
        const QSignalBlocker quiet(PageControl1->tabBar());
        // With the bar's signals blocked the page stack stays where it is and no change is
        // announced, so leavingPage has to be called by hand.
        PageControl1->tabBar()->setCurrentIndex(index);
    }
    leavingPage(from, page);
    postDeferredView();
}

void CompositeCombiner::leavingPage(QWidget *from, QWidget *to)
{
    // Leaving "Configurações" blanks the matrix list's labels.
    if (m_config->leavingConfigsClearsMatrixLabels && to != TabConfigs && from == TabConfigs)
        for (const char *name : {"numeros", "itemselecionado2"})
            if (m_names->has(QLatin1String(name)))
                m_names->control<QLabel>(QLatin1String(name))->clear();
    m_lastPage = to;
}

void CompositeCombiner::showPadColours()
{
    // Slot 0 is unused; the 101 entries serve the numbers 1 to 100.
    for (size_t n = 1; n < m_padColourDue.size(); ++n)
        if (m_padColourDue[n]) {
            m_padColourDue[n] = false;
            m_padButtons->setNumberColor(int(n), m_padColours[n]);
        }
}

// Expects an engine already prepared by the caller. With a formatter, lines arrive one at a time
// and may differ in length; without one they share one length, so space is reserved up front and
// the engine writes whole blocks into it.
void CompositeCombiner::buildInto(Groups::BuildEngine &engine, qint64 count, BetListModel &target,
                                  CompactLines &aside, LongLoop &loop, const std::function<bool()> &goOn)
{
    const bool sorted = target.isSorted();
    if (engine.formatter) {
        engine.build(
            count,
            [&target, &aside, sorted](QByteArrayView line) {
                if (sorted)
                    aside.append(line);
                else
                    target.add(line);
            },
            [&](qint64 n) {
                // Progress moves at every 64th line and at the last, so 100 lines give steps at 64
                // and 100. The stop test below still runs for each line.
                if ((n & 0x3F) == 0 || n == count)
                    stepProgress(loop, n);
                return goOn();
            });
        return;
    }
    const qsizetype length = engine.lineLength();
    if (sorted)
        aside.reserve(count, count * length);
    else
        target.reserve(count, count * length);
    engine.buildBlocks(
        count,
        [&](qint64 n) { return sorted ? aside.appendUniform(n, length) : target.appendUniform(int(n), length); },
        [&](qint64 n) {
            // Progress comes first because it may handle events: a stop pressed there is seen by
            // goOn right after, before another block is built.
            stepProgress(loop, n);
            return goOn();
        });
}

void CompositeCombiner::stepProgress(LongLoop &loop, qint64 n)
{
    ProgressBar1->setValue(int(n));
    if (!loop.isDue())
        return;
    // Painting is enabled just while events are handled, so the bar is drawn once per round with
    // its latest value, however many values were set in between.
    ProgressBar1->setUpdatesEnabled(true);
    loop.pumpNow();
    ProgressBar1->setUpdatesEnabled(false);
}
