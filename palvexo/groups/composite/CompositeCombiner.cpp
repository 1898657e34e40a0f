/*
 * Runs the combiner window: its number pad, its boxes of games, the filling modes, the hover help
 * and the set-up of the game, with the differences between windows read from a CompositeConfig.
 * The constructor wires the pad's callbacks and then builds the controls; the first show ticks the
 * game's radio, which sets up the counters. Clicks on pad numbers go through SetNumberState, which
 * changes the pad and then brings the grids in line. eventFilter sees the input of the watched
 * controls and holds it back while m_building is set.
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

namespace {

// The hover texts: control -> text, and the rows whose tip lands on another control.
struct HelpRow {
    const char *control;
    const char *target;   // nullptr: the control itself
    const char *text;
};

// Searched from the top, so the first row with a matching control wins. Where a target is given,
// the tip is put on that other control: entering SpeedButton29 sets the text on btnMarcarTodas.
const HelpRow HelpRows[] = {
    {"SpeedButton29", "btnMarcarTodas",
     "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
    {"SpeedButton39", "btnMarcarTodas",
     "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
    {"btnEstatistica", "btnLimpar",
     "Clicando neste botão você verá as     \r\n estatísticas dos números previamente escolhidos. "},
    {"ListBoxJogos3", "ListBoxJogos4",
     "Neste local ficarão os números enviados     \r\n através do botão Montar jogos 3 que está na aba Configurações. "},
    {"ListBoxJogos9", "ListBoxJogos3",
     "Neste local ficarão todos os números dos outros Treis   \r\n locais enviandos anteriormente, formando assim os "
     "jogos. "},
    {"btnConferencia3", "btnConferencia4",
     "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
    {"btnConferencia9", "btnConferencia3",
     "Clicando neste botão você poderá conferir   \r\n estes jogos acima ,para efeito de simulação. "},
    {"spinFixas", nullptr,
     "Neste local você escolhe a quantidade  \r\nde pedras que vai querer jogar como fixas\r\na quantidade de "
     "pedras,que colocar aqui,aparecerá em todos os cartões . "},
    {"btnMontarJogos1", nullptr,
     "Clicando neste botão você enviará os jogos que criou   \r\n acima para o primeiro local das combinações "
     "automáticamente. "},
    {"spb_videos", nullptr, "Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos. "},
    // Ours, in the manner of the quoted ones.
    {"btnSortearGrupos", nullptr, "Clicando neste botão as dezenas marcadas   \r\nserão sorteadas nas fixas e nos grupos. "},
    {"rdoMontagemManual", nullptr, "Marque aqui para colocar você mesmo   \r\ncada dezena nas fixas e nos grupos. "},
    {"rdoSortearDezenas", nullptr, "Marque aqui para escolher as dezenas   \r\nque o botão Sortear distribuirá. "},
    {"spinNrPedras", nullptr, "Neste local você escolhe quantas   \r\npedras cada grupo terá. "},
    {"spinNrGrupos", nullptr, "Neste local você escolhe quantos   \r\ngrupos de pedras serão formados. "},
    {"spinDezenasPorJogo", nullptr, "Neste local você escolhe quantas   \r\npedras cada jogo montado terá. "},
    {"gridFixas", nullptr, "Aqui ficam as pedras fixas,   \r\nque aparecem em todos os jogos. "},
    {"gridGrupos", nullptr, "Aqui ficam os grupos de pedras;   \r\ncada linha é um grupo inteiro nos jogos. "},
    {"btnMarcarTodas", nullptr, "Clicando neste botão você marcará todas   \r\nas pedras acima automáticamente. "},
    {"btnMarcarPares", nullptr, "Clicando neste botão você marcará   \r\nas pedras pares. "},
    {"btnMarcarImpares", nullptr, "Clicando neste botão você marcará   \r\nas pedras ímpares. "},
    {"btnMarcarAcima", nullptr, "Clicando neste botão você marcará as pedras   \r\nacima do número que informar. "},
    {"btnMarcarAbaixo", nullptr, "Clicando neste botão você marcará as pedras   \r\nabaixo do número que informar. "},
    {"btnDesmarcarTodas", nullptr, "Clicando neste botão você desmarcará   \r\ntodas as pedras. "},
    {"btnMontarJogos2", nullptr,
     "Clicando neste botão você enviará os jogos que criou   \r\n acima para o segundo local das combinações. "},
    {"btnMontarJogos3", nullptr,
     "Clicando neste botão você enviará os jogos que criou   \r\n acima para o terceiro local das combinações. "},
    {"btnLimpar", nullptr, "Clicando neste botão você limpará   \r\nas pedras, as fixas e os grupos. "},
    {"ListBoxJogos", nullptr, "Neste local ficarão os números enviados   \r\n através do botão Montar jogos1. "},
    {"ListBoxJogos2", nullptr, "Neste local ficarão os números enviados   \r\n através do botão Montar jogos 2. "},
    {"btnConferencia", nullptr, "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
    {"btnConferencia2", nullptr,
     "Clicando neste botão você poderá conferir  \r\n estes jogos acima ,para efeito de simulação. "},
    {"btnSalvarJogos", nullptr, "Clicando neste botão você gravará   \r\nestes jogos acima em um arquivo. "},
    {"btnSalvarJogos2", nullptr, "Clicando neste botão você gravará   \r\nestes jogos acima em um arquivo. "},
    {"btnSalvarJogos4", nullptr, "Clicando neste botão você gravará   \r\nestes jogos acima em um arquivo. "},
    {"btnSalvarJogos3", nullptr, "Clicando neste botão você gravará   \r\nos jogos formados em um arquivo. "},
    {"btn_abrirjogos", nullptr, "Clicando neste botão você trará   \r\njogos de um arquivo para este local. "},
    {"btn_abrirjogos2", nullptr, "Clicando neste botão você trará   \r\njogos de um arquivo para este local. "},
};

// Returns a pointer into the static table, valid for the whole run, or null for a name without a
// row.
const HelpRow *helpRow(const QString &name)
{
    for (const HelpRow &r : HelpRows)
        if (name == QLatin1String(r.control))
            return &r;
    return nullptr;
}

// The member's own table when it has one.
std::optional<HelpRow> helpRow(const Groups::CompositeConfig &config, const QString &name)
{
    // Configured rows replace the built-in table as a whole. A name they lack has no row at all,
    // even when HelpRows knows it.
    if (config.helpRows.empty()) {
        if (const HelpRow *r = helpRow(name))
            return *r;
        return std::nullopt;
    }
    for (const Groups::CompositeHelpRow &r : config.helpRows)
        if (name == QLatin1String(r.control))
            return HelpRow{r.control, r.target, r.text};
    return std::nullopt;
}

// The pad number of a pad button's name; 0: not a pad button.
int padNumberOf(const QString &name)
{
    // The digits start after the eight letters of the prefix: "btnPedra07" gives 7, "btnPedra00"
    // gives 100, and a name whose rest is not a number gives 0.
    if (!name.startsWith(QLatin1String("btnPedra")))
        return 0;
    bool ok = false;
    const int n = QStringView(name).mid(8).toInt(&ok);
    return ok ? (n == 0 ? 100 : n) : 0;
}

} // namespace

// The configuration is kept by address, not copied, so it must outlive the window.
CompositeCombiner::CompositeCombiner(const Groups::CompositeConfig &config, QWidget *owner)
    : QWidget(owner)
    , m_config(&config)
{
    setObjectName(QLatin1String(config.windowClass));
    setWindowTitle(utf8(config.createdCaption));
    m_pad.setNumberCount(config.numberCount);
    m_pad.setColours(config.colours);
    m_pad.isPoolMode = [this] { return isPoolMode(); };
    m_pad.onNumberShown = [this](int n, const QColor &c) {
        // The pad can report a colour before its buttons exist; there is nothing to paint then.
        if (!m_padButtons)
            return;
        // The waiting colours are indexed by number from 1 to 100. Any other number has no slot
        // and goes straight to the buttons, even while the view is deferred.
        if (!isViewDeferred() || n < 1 || n > 100) {
            m_padButtons->setNumberColor(n, c);
            return;
        }
        // A run moves the numbers many times a pass; a button's colour is slow to change.
        m_padColours[size_t(n)] = c;
        // The slot holds just the latest colour, so a number that changes five times before the
        // deferred view runs leaves one colour to show.
        m_padColourDue[size_t(n)] = true;
        postDeferredView();
    };
    m_pad.onCountText = [this](const QString &t) { sttContaPedras->setText(t); };
    m_pad.isCountDeferred = [this] {
        if (!isViewDeferred())
            return false;
        postDeferredView();   // the count shows with the pad's colours
        return true;
    };
    m_pad.onEnterPlaced = [this](int n) {
        // While rbMatrizes is ticked, a placed number is recorded at its own index: 7 sets
        // MatrixMarks[7] to 7, and placing it again changes nothing.
        if (rbMatrizes && rbMatrizes->isChecked() && n >= 1 && n <= 100)
            MatrixMarks[size_t(n)] = n;
    };
    m_names = std::make_unique<Controls::Named>(this);
    buildControls();
    m_names->addOperation(QStringLiteral("ClearNumberPad"), [this] { ClearNumberPad(); });
    m_names->addOperation(QStringLiteral("spb_espelhoClick"), [this] { spb_espelhoClick(); });
    if (m_config->marking)
        loadContests();
}

CompositeCombiner::~CompositeCombiner() = default;

bool CompositeCombiner::isPoolMode() const
{
    // A missing radio counts as not being in pool mode, so the pad's callback can ask before the
    // controls are built.
    return rdoSortearDezenas && rdoSortearDezenas->isChecked();
}

bool CompositeCombiner::isFixedFirstMode() const
{
    return rdoEscolherFixas && rdoEscolherFixas->isChecked();
}

QString CompositeCombiner::gameItem() const
{
    return rdoLoteriaItem->text();
}

BetListModel &CompositeCombiner::box(int number) const
{
    // Boxes are numbered from 1, so box(1) is m_boxes[0]. at() throws for a number without a box;
    // 0 is caught as well, because the index -1 becomes a huge size_t.
    return *m_boxes.at(size_t(number - 1)).model;
}

QString CompositeCombiner::padHelpText()
{
    return utf8("Neste local é aonde você escolherá as pedras   \r\nque qur jogar, manualmente ou automáricamente. ");
}

QString CompositeCombiner::autoReliefTip()
{
    return Groups::AutoReliefTip();
}

QString CompositeCombiner::videosTip()
{
    return utf8("Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos. ");
}

// Pad names are tried first, then the help rows, then the marking texts. A pad number above
// padHelpLast gets an empty text: with padHelpLast 25, "btnPedra26" has no help.
QString CompositeCombiner::helpText(const QString &controlName) const
{
    if (const int n = padNumberOf(controlName))
        return n <= m_config->padHelpLast ? padHelpText() : QString();
    if (const auto r = helpRow(*m_config, controlName))
        return utf8(r->text);
    return markingHelpText(controlName);
}

// The pad buttons share one target, btnPedra01, which stands for the whole pad. A row without a
// target, and a name without a row, give back the name itself.
QString CompositeCombiner::helpTarget(const QString &controlName) const
{
    if (padNumberOf(controlName))
        return QStringLiteral("btnPedra01");
    if (const auto r = helpRow(*m_config, controlName))
        return r->target ? QLatin1String(r->target) : controlName;
    return controlName;
}

QString CompositeCombiner::attention() const
{
    return Groups::AttentionCaption();
}

// ------------------------------------------------------------------ window events

bool CompositeCombiner::event(QEvent *e)
{
    // The size is fixed at the first change of parent only: setFixedSize makes minimum and maximum
    // equal, so the test fails at later ones.
    return atBoundaryOr(true, [&]() -> bool {
        // A dialog border: the client area the member's design gives, fixed before the
        // workspace fits its frame.
        if (e->type() == QEvent::ParentChange && minimumSize() != maximumSize())
            setFixedSize(size());
        Groups::KeepDialogBorder(this, e);
        return QWidget::event(e);
    });
}

void CompositeCombiner::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // Showing the window again skips this block, so the game set-up and the position are not
        // redone. The flag is set before the work, so a show event raised meanwhile cannot start
        // it twice.
        if (!m_shownOnce) {
            m_shownOnce = true;
            watchHoverControls();   // the member's own controls too
            fitShownPage();         // the member's own pages too
            FormShow();
            if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
                sub->move(0, 0);
        }
        QWidget::showEvent(e);
    });
}

void CompositeCombiner::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        QWidget::closeEvent(e);
    });
}

bool CompositeCombiner::eventFilter(QObject *watched, QEvent *e)
{
    // Returning true swallows the event. During a build that happens to player input and shortcuts
    // aimed at this window or its descendants; besides btnCancelarMontagem, widgets with the
    // passesBuildFilter property and the window's own scroll bars still get theirs.
    return atBoundaryOr(true, [&]() -> bool {
        // While a build runs only "Parar" answers the player; code presses are not events.
        if (m_building && (isPlayerInput(e->type()) || e->type() == QEvent::Shortcut))
            if (auto *w = qobject_cast<QWidget *>(watched))
                if ((w == this || isAncestorOf(w)) && w != btnCancelarMontagem
                    && !w->property("passesBuildFilter").toBool() && !isWindowScrollBar(w))
                    return true;
        // The filter sees the event before the box does, so the box is moved before it is first
        // painted.
        if (watched == gboxProgress && e->type() == QEvent::Show)
            keepProgressInView();
        if (Image3 && watched == Image3) {
            if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
                m_pictureArmed = true;
            else if (e->type() == QEvent::MouseMove)
                Image3MouseMove();
        }
        // m_boxes and the configured boxes run in parallel, so one index serves both, while
        // GameCountText counts from 1.
        if (e->type() == QEvent::FocusIn)
            for (size_t i = 0; i < m_boxes.size(); ++i)
                if (watched == m_boxes[i].view && m_config->boxes[i].recountOnFocus)
                    GameCountText(int(i) + 1);
        // Hover help acts once per pointer entry.
        if (e->type() == QEvent::Enter) {
            const auto it = m_hoverNames.constFind(watched);
            if (it != m_hoverNames.constEnd()) {
                const QString &name = it.value();
                if (name == QLatin1String("spb_videos") && m_config->helpRows.empty()) {
                    spb_videos->setToolTip(videosTip());
                } else if (m_names->has(helpTarget(name))) {
                    QWidget *target = m_names->widget(helpTarget(name));
                    // With the switch off, an entry writes an empty text, which also removes a tip
                    // left from before.
                    target->setToolTip(ajuda->isChecked() ? helpText(name) : QString());
                }
            }
            if (watched == autorelevo || (cb_autorelevo && watched == cb_autorelevo))
                static_cast<QWidget *>(watched)->setToolTip(autoReliefTip());
            if (watched == ajuda)
                applyHelpCursor();
        }
        return QWidget::eventFilter(watched, e);
    });
}

// The window's own scroll bars move it during a build too, so "Parar" can be reached
// wherever it stands.
bool CompositeCombiner::isWindowScrollBar(const QWidget *w) const
{
    // Just the two bars of scrollBox match, or widgets inside them. The scroll bars of the lists
    // do not, so they stay locked during a build.
    for (const QScrollBar *bar : {scrollBox->horizontalScrollBar(), scrollBox->verticalScrollBar()})
        if (w == bar || bar->isAncestorOf(w))
            return true;
    return false;
}

// A build's progress and "Parar" are scrolled into view when the build shows them, the
// bar too as far as the window's width allows.
void CompositeCombiner::keepProgressInView()
{
    // At the top left of the part of the page in sight; the page itself does not move.
    QWidget *page = gboxProgress->parentWidget();
    if (!scrollBox->widget() || !page)
        return;
    // Gives the viewport's top left corner in page coordinates. With a page that fills the
    // scrolled area and is scrolled down by 300 pixels, seen.y() is 300 and the box goes to y =
    // 304. When the page starts inside the viewport the value is negative and is raised to 0.
    const QPoint seen = page->mapFrom(scrollBox->viewport(), QPoint(0, 0));
    gboxProgress->move(qMax(0, seen.x()) + 8, qMax(0, seen.y()) + 4);
    gboxProgress->raise();
}

// ------------------------------------------------------------------ showing and the game

void CompositeCombiner::FormShow()
{
    if (tabsemiprontos)
        PageControl2->setCurrentWidget(tabsemiprontos);
    // FormClose names the side panel button alone when it hides controls again; the main bar shown
    // here is not passed to it.
    ShowMainControls({QLatin1String(m_config->mainBar), QLatin1String(m_config->sidePanelButton)});
    Groups::countersOf(*this).freeEveryNumber();
    boxLabel(1)->clear();
    rdoLoteriaItem->setChecked(true);   // runs the game set-up
    Groups::countersOf(*this).boldGrids(Groups::CombinerPad::toQColor(0x0000FF), Groups::CombinerPad::toQColor(0x008000));
    PageControl1->setCurrentWidget(TabConfigs);
}

void CompositeCombiner::FormClose()
{
    HideMainControls({QLatin1String(m_config->sidePanelButton)});
}

void CompositeCombiner::rdoSelecionaLoteriaClick()
{
    // The pad is emptied before the new limits are set up, so no mark of the previous state is
    // carried into them.
    ClearNumberPad();
    // A maxPerGame of 0 or less means that the configuration sets no maximum, and the number count
    // takes its place: with 60 numbers the maximum is then 60.
    Groups::countersOf(*this).setUpGame(this, gameItem(), m_config->item, m_config->minPerGame,
                                m_config->maxPerGame > 0 ? m_config->maxPerGame : m_config->numberCount,
                                m_config->numberCount);
    pnlCtrlNrs->setEnabled(true);
    PageControl1->setEnabled(true);
}

// ------------------------------------------------------------------ pad and counters

void CompositeCombiner::syncGrids()
{
    Groups::countersOf(*this).syncGrids();
}

void CompositeCombiner::btnPedraClick(QObject *sender)
{
    SetNumberState(NumberPad::numberOf(sender), Groups::CombinerPad::Toggle);
}

void CompositeCombiner::SetNumberState(int n, int mode)
{
    // 0 stands for 100; a number the game does not have is ignored (scripted runs may name one).
    if (n == 0)
        n = 100;
    // In a game of 60 numbers, 0 has become 100 and is dropped here; in a game of 100 it reaches
    // the last number.
    if (n < 1 || n > m_pad.NumberCount())
        return;
    m_pad.SetNumberState(n, mode);
    syncGrids();
}

// Whether box 1 loses its lines depends on clearPadEmptiesBox1, but its label and the count of
// marked numbers are cleared either way.
void CompositeCombiner::ClearNumberPad()
{
    Groups::countersOf(*this).clearPad();
    if (m_config->clearPadEmptiesBox1)
        box(1).clear();
    sttContaPedras->clear();
    boxLabel(1)->clear();
}

void CompositeCombiner::btnLimparClick()
{
    if (m_building)
        return;
    ClearNumberPad();
    // Not every window has this list, so the name is tested before the lookup and the cast skips a
    // control of another type.
    if (m_config->clearButtonEmptiesMatrices && m_names->has(QStringLiteral("Listbox_matrizes")))
        if (auto *list = qobject_cast<BetListView *>(m_names->widget(QStringLiteral("Listbox_matrizes"))))
            list->betList()->clear();
}

void CompositeCombiner::spinFixasChange()
{
    Groups::countersOf(*this).fixedCountChanged();
}

void CompositeCombiner::spinNrPedrasChange()
{
    Groups::countersOf(*this).groupSizeChanged();
}

void CompositeCombiner::spinNrGruposChange()
{
    Groups::countersOf(*this).groupCountChanged(false);
}

// A field left empty, or holding just blanks, gets "0" back, so that a number stands there again.
// A sender that is no SpinEdit is ignored.
void CompositeCombiner::spinFixasExit(QObject *sender)
{
    if (auto *s = qobject_cast<Controls::SpinEdit *>(sender))
        if (s->text().trimmed().isEmpty())
            s->setText(QStringLiteral("0"));
}

// Unlike ClearNumberPad alone, this empties box 1 whatever clearPadEmptiesBox1 says.
void CompositeCombiner::ResetPad()
{
    ClearNumberPad();
    box(1).clear();
}

// Applies one entry of the configured list. The radio handlers pass 0 for manual, 1 for pool and 2
// for fixed-first, so the order of the list matters; an index outside it changes nothing.
void CompositeCombiner::FillModeClick(int mode)
{
    const std::vector<Groups::CompositeFillMode> &modes = m_config->fillModes;
    if (mode < 0 || mode >= int(modes.size()))
        return;
    // The click handlers of the three radios are set aside while the mode is applied, so a change
    // of their state on the way does not start this work again.
    Controls::Detached manual(rdoMontagemManual->onClick);
    Controls::Detached pool(rdoSortearDezenas->onClick);
    Controls::Detached fixed(rdoEscolherFixas->onClick);
    const Groups::CompositeFillMode &m = modes[size_t(mode)];
    if (m.resets)
        ResetPad();
    // Modes may name the same panel, so names are compared, not positions; otherwise a later mode
    // would hide the panel just shown. A mode that names no panel hides those of all the others.
    for (const Groups::CompositeFillMode &other : modes)
        if (other.shows && m_names->has(QLatin1String(other.shows)))
            m_names->widget(QLatin1String(other.shows))->setVisible(m.shows && qstrcmp(other.shows, m.shows) == 0);
    btnSortearGrupos->setEnabled(m.drawEnabled);
    pnlAuxSorteio->setVisible(m.auxShown);
}

void CompositeCombiner::rdoMontagemManualClick()
{
    if (!m_config->fillModes.empty()) {
        // One handler serves both modes: the state of the pool radio decides between entry 1 and
        // entry 0.
        FillModeClick(isPoolMode() ? 1 : 0);
        return;
    }
    Controls::Detached manual(rdoMontagemManual->onClick);
    Controls::Detached pool(rdoSortearDezenas->onClick);
    if (auto *b = findChild<QWidget *>(QStringLiteral("btnMarcarRestantes")))
        b->hide();
    if (m_config->modeSwitchClears) {
        const bool poolMode = isPoolMode();
        // Cleared as in manual mode, then the mode restored.
        rdoSortearDezenas->setAutoExclusive(false);
        // Qt refuses to untick the ticked radio of an exclusive group, so the exclusivity has to
        // be off before this call and comes back once the state is restored.
        rdoSortearDezenas->setChecked(false);
        // isPoolMode() now answers false, which is also what the pad hears if it asks through its
        // callback during the clearing.
        ClearNumberPad();
        rdoSortearDezenas->setChecked(poolMode);
        rdoSortearDezenas->setAutoExclusive(true);
    }
    btnSortearGrupos->setEnabled(isPoolMode() || isFixedFirstMode());
    pnlAuxSorteio->setVisible(isPoolMode() || isFixedFirstMode());
}

void CompositeCombiner::rdoEscolherFixasClick()
{
    if (!m_config->fillModes.empty()) {
        // With fewer than three configured modes, entry 2 does not exist and FillModeClick returns
        // without a change.
        FillModeClick(2);
        return;
    }
    // The fixed-first mode keeps the pad and the grids; the other two radios were
    // unticked by the radios' own exclusivity, without their handlers.
    if (auto *b = findChild<QWidget *>(QStringLiteral("btnMarcarRestantes")))
        b->show();
    btnSortearGrupos->setEnabled(true);
    pnlAuxSorteio->hide();
}

void CompositeCombiner::btnMarcarTodasClick()
{
    m_pad.markAll();
    syncGrids();
}

void CompositeCombiner::btnDesmarcarTodasClick()
{
    m_pad.unmarkAll();
    syncGrids();
    // The list of boxes is collected once, before the first handler runs. The tick is tested when
    // a box's turn comes, so one that an earlier handler has already unticked is passed over.
    if (m_config->unmarkAllSweepsCheckBoxes)
        // Every ticked box of the window unticked in creation order, each running its handler.
        for (Controls::CheckBox *box : findChildren<Controls::CheckBox *>())
            if (box->isChecked())
                box->setChecked(false);
}

void CompositeCombiner::btnMarcarParesClick()
{
    m_pad.markEvens();
}

void CompositeCombiner::btnMarcarImparesClick()
{
    m_pad.markOdds();
}

// Shares AskAndMarkPad with the button for the numbers below; the flag alone tells the two
// directions apart.
void CompositeCombiner::btnMarcarAcimaClick()
{
    Groups::AskAndMarkPad(m_pad, true);
}

void CompositeCombiner::btnMarcarAbaixoClick()
{
    Groups::AskAndMarkPad(m_pad, false);
}

void CompositeCombiner::autorelevoClick()
{
    applyRelief(autorelevo->isChecked());
}

// Reached from autorelevo and from cb_autorelevo of the Jogos page, each passing its own tick; the
// change covers the whole window in both cases.
void CompositeCombiner::applyRelief(bool raised)
{
    Groups::ApplyRelief(this, raised);
}

void CompositeCombiner::spb_videosClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(m_config->videoAddressKey));
}
