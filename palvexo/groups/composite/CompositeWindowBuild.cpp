/*
 * Builds the widget tree of the combiner window from the settings in m_config: a scrolled page
 * control with a settings page and a page of game boxes. buildControls makes both pages first,
 * then wires scrolling, hover help and page changes, since those steps need the widgets to exist.
 * Buttons get their click handlers through command. Boxes go into m_boxes in config order, so a
 * handler can carry a box number instead of a pointer. On a page change the size policies are
 * switched and the layout is run before the window reacts to the page that was left.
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

// A page control as large as the page it shows and its tabs: its other pages do not size it.
class ShownPageTabWidget : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // The hint is the current page's size plus the tab bar's height, with the frame added by the
    // style. Because it depends on the current page, a page change must be followed by
    // updateGeometry, as fitShownPage does, or the parent layout keeps the old size.
    QSize sizeHint() const override
    {
        QWidget *page = currentWidget();
        if (!page)
            return QTabWidget::sizeHint();
        QSize s = page->sizeHint();
        // A widget without a layout reports an invalid hint of -1 by -1, which would take away
        // from the sums below, so it counts as zero.
        if (!s.isValid())
            s = QSize(0, 0);
        // An explicit minimum size set on the page is not part of its own hint, so it is applied
        // here as a floor.
        s = s.expandedTo(page->minimumSize());
        // Room for every tab where the room is there; a narrower frame scrolls the tabs.
        const QSize t = tabBar()->sizeHint();
        QStyleOptionTabWidgetFrame opt;
        initStyleOption(&opt);
        opt.state = QStyle::State_None;
        // Width is the larger of page and tabs, height is their sum. A page of 300 by 200 under
        // tabs of 420 by 30 asks for 420 by 230, to which the style then adds its frame.
        return style()->sizeFromContents(QStyle::CT_TabWidget, &opt,
                                         QSize(qMax(s.width(), t.width()), s.height() + t.height()), this);
    }
};

} // namespace

// ------------------------------------------------------------------ building the window

Controls::SpeedButton *CompositeCombiner::command(const QString &name, const QString &caption, QWidget *parent,
                                                  Controls::Handler handler)
{
    auto *b = Groups::NewCommandButton(name, caption, parent, 60);
    // onClick holds one callable, so assigning it again later replaces this handler instead of
    // adding a second one.
    b->onClick = std::move(handler);
    return b;
}

void CompositeCombiner::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    // The scroll area stretches client to fill the viewport. The MinimumExpanding policy set on
    // client further down has no shrink flag, so its size hint becomes the lower limit, and scroll
    // bars appear once the viewport is smaller than that.
    scrollBox->setWidgetResizable(true);
    outer->addWidget(scrollBox);
    client = new QWidget;
    client->setObjectName(QStringLiteral("pnlClient"));
    auto *cl = new QVBoxLayout(client);
    cl->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new ShownPageTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    cl->addWidget(PageControl1);
    // Added first, so this page becomes the current one. The currentChanged signal this raises
    // reaches no handler of the window, because the connection is made further down.
    TabConfigs = buildConfigPage();
    PageControl1->addTab(TabConfigs, utf8("Configurações"));
    TabJogos = buildGamesPage();
    PageControl1->addTab(TabJogos, QStringLiteral("Jogos"));
    // client was created without a parent, and the scroll area takes ownership of it here. Its
    // layout and pages are already in place at this point.
    scrollBox->setWidget(client);
    // The progress of a build stays in sight while the player scrolls.
    for (QScrollBar *bar : {scrollBox->horizontalScrollBar(), scrollBox->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, guarded([this] {
            // Scrolling outside a build costs nothing more than this test. gboxProgress is created
            // by buildGamesPage, which has run before this connection is made.
            if (gboxProgress->isVisible())
                keepProgressInView();
        }));
    // Scrolled rather than squeezed below what the page shown needs.
    client->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    resize(1111, 574);   // the client area; a member gives its own
    // marking is optional in the configuration. Its tools are built before the hover pass below,
    // so that their widgets are found by it too.
    if (m_config->marking)
        buildMarkingTools();

    // Has to follow the building of the pages, because it walks the children that exist at the
    // moment of the call. Widgets added later need another call.
    watchHoverControls();
    // Pointers that are null are skipped, so a control that has not been created does no harm
    // here. The casts give the list one element type, which the loop needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(ajuda), static_cast<QWidget *>(autorelevo),
                       static_cast<QWidget *>(cb_autorelevo)})
        if (w)
            w->installEventFilter(this);
    // The window filters its own events as well, so they pass through the same eventFilter as
    // those of the watched controls.
    installEventFilter(this);
    // The order matters: the size policies are switched first, then the pending layout requests
    // are delivered, and only then is the page change acted on. With m_showingPage set, the new
    // page is just recorded and leavingPage is not called, so the leaving work is not done twice.
    connect(PageControl1, &QTabWidget::currentChanged, this, guarded([this] {
        fitShownPage();
        // The page shown is laid out at its own size before anything looks at it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A page a run chose earlier was left when the run chose it.
        if (m_showingPage)
            m_lastPage = PageControl1->currentWidget();
        else
            leavingPage(m_lastPage, PageControl1->currentWidget());
    }));
    // Gives the first page change a page to compare with; without it leavingPage would be handed
    // whatever m_lastPage held before.
    m_lastPage = PageControl1->currentWidget();
}

void CompositeCombiner::fitShownPage()
{
    // The pages differ much in width ("Jogos" holds the boxes side by side): the window's
    // contents take the size of the page shown, not of the widest one.
    for (int i = 0; i < PageControl1->count(); ++i) {
        // The stacked layout inside the tab widget normally takes the largest hint of all its
        // pages. A page with the Ignored policy adds nothing to it, so while "Jogos" is shown the
        // settings page has no say in the size, and the other way round.
        QWidget *page = PageControl1->widget(i);
        const QSizePolicy::Policy p =
            page == PageControl1->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(p, p);
    }
    // Tells the layout around the page control to ask for the size hint again, now that another
    // page determines it.
    PageControl1->updateGeometry();
}

void CompositeCombiner::watchHoverControls()
{
    // The search goes through all levels below the window. Widgets already in m_hoverNames are
    // passed over, which makes repeated calls harmless, while those watchHover turned down are not
    // recorded and get another try each time.
    for (QWidget *w : findChildren<QWidget *>())
        if (!m_hoverNames.contains(w))
            watchHover(w);
}

// Returns the page without a parent; addTab in buildControls takes it over. The controls stand in
// a left and a middle column, and PageControl2 becomes either a third column or a second row.
QWidget *CompositeCombiner::buildConfigPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabConfigs"));
    // The settings in columns, the preset pages beside them or, for a member with many wide
    // preset pages, below them at the page's width.
    auto *rows = new QVBoxLayout(page);
    auto *columns = new QHBoxLayout;
    rows->addLayout(columns);
    m_configColumns = columns;

    // Left: pad, grids, the game and the counters.
    auto *left = new QVBoxLayout;
    m_leftColumn = left;
    columns->addLayout(left);
    PanelContem = new QWidget(page);
    PanelContem->setObjectName(QStringLiteral("PanelContem"));
    auto *pl = new QHBoxLayout(PanelContem);
    pl->setContentsMargins(0, 0, 0, 0);
    // padLast overrides the size of the pad when it is above zero. With padLast 0 and numberCount
    // 25 the options are made for 25, with padLast 30 for 30.
    NumberPad::Options o =
        Groups::PadButtonOptions(m_config->padLast > 0 ? m_config->padLast : m_config->numberCount);
    o.columns = m_config->padColumns;
    if (m_config->marking)
        o.buttonSize = QSize(m_config->marking->buttonWidth, m_config->marking->buttonHeight);
    // One handler serves the whole pad, and the button pressed is passed along so that
    // btnPedraClick can tell which it was.
    m_padButtons = Groups::AddPadButtons(o, PanelContem, pl, [this](QObject *b) { btnPedraClick(b); });
    pl->addStretch();
    left->addWidget(PanelContem);

    sttContaPedras = new QLabel(QStringLiteral("Nenhuma dezena marcada"), page);
    sttContaPedras->setObjectName(QStringLiteral("sttContaPedras"));
    sttContaPedras->setFrameShape(QFrame::StyledPanel);
    left->addWidget(sttContaPedras);

    const Groups::PadGridBoxes grids = Groups::AddPadGrids(page, left, m_pad, "Label4", "Label5");
    gridFixas = grids.gridFixas;
    gridGrupos = grids.gridGrupos;
    left->addStretch();

    // Middle: game, filling mode, counters, marking and building.
    auto *middle = new QVBoxLayout;
    m_middle = middle;
    columns->addLayout(middle);
    const Groups::GameBox game =
        Groups::NewGameBox(page, m_config->item, Qt::Horizontal, [this] { rdoSelecionaLoteriaClick(); });
    rdoSelecionaLoteria = game.box;
    rdoLoteriaItem = game.item;
    QBoxLayout *rl = game.layout;
    spb_videos = command(QStringLiteral("spb_videos"), utf8("Vídeos"), rdoSelecionaLoteria, [this] { spb_videosClick(); });
    spb_videos->setToolTip(videosTip());
    rl->addWidget(spb_videos);
    middle->addWidget(rdoSelecionaLoteria);

    const Groups::FillingBox filling = Groups::NewFillingBox(
        page, utf8("Escolher dezenas automáticamente  para sorteio"), [this] { rdoMontagemManualClick(); });
    gboxMontagemGrupos = filling.box;
    rdoMontagemManual = filling.manual;
    rdoSortearDezenas = filling.pool;
    QGridLayout *gl = filling.grid;
    // The shared box supplies two of the modes with one common handler. This third mode is made
    // here because it has a click handler of its own.
    rdoEscolherFixas = new Controls::RadioButton(QStringLiteral("Escolher dezenas FIXAS para sorteio"), gboxMontagemGrupos);
    rdoEscolherFixas->setObjectName(QStringLiteral("rdoEscolherFixas"));
    rdoEscolherFixas->onClick = [this] { rdoEscolherFixasClick(); };
    btnSortearGrupos = command(QStringLiteral("btnSortearGrupos"), QStringLiteral("Sortear"), gboxMontagemGrupos,
                               [this] { btnSortearGruposClick(); });
    // Starts disabled, and nothing in the building of this page enables it.
    btnSortearGrupos->setEnabled(false);
    // The three modes each span both columns of rows 0 to 2; the smaller controls share the two
    // columns of rows 3 and 4.
    gl->addWidget(rdoMontagemManual, 0, 0, 1, 2);
    gl->addWidget(rdoSortearDezenas, 1, 0, 1, 2);
    gl->addWidget(rdoEscolherFixas, 2, 0, 1, 2);
    gl->addWidget(btnSortearGrupos, 3, 0);
    autorelevo = Groups::NewAutoReliefBox(gboxMontagemGrupos, [this] { autorelevoClick(); });
    gl->addWidget(autorelevo, 3, 1);
    ajuda = Groups::NewHelpSwitch(gboxMontagemGrupos, [this] { ajudaClick(); });
    gl->addWidget(ajuda, 4, 1);
    middle->addWidget(gboxMontagemGrupos);

    pnlCtrlNrs = new QWidget(page);
    pnlCtrlNrs->setObjectName(QStringLiteral("pnlCtrlNrs"));
    auto *sl = new QGridLayout(pnlCtrlNrs);
    sl->setContentsMargins(0, 0, 0, 0);
    const int design = m_config->designFixedMax;
    const Groups::CounterSpins spins =
        Groups::AddCounterSpins(pnlCtrlNrs, sl, {design, design, m_config->numberCount, m_config->numberCount}, true,
                                [this](QObject *sender) { spinFixasExit(sender); });
    spinFixas = spins.spinFixas;
    spinNrPedras = spins.spinNrPedras;
    spinNrGrupos = spins.spinNrGrupos;
    spinDezenasPorJogo = spins.spinDezenasPorJogo;
    // Gets only the window, so the four counter members are assigned before this call.
    Groups::ListenToCounters(*this);
    middle->addWidget(pnlCtrlNrs);

    pnlAuxSorteio = Groups::NewMarkingPanel(page, [this](QWidget *panel, const QString &name, const QString &caption,
                                                         Groups::MarkingCommand c) {
                        // The command value picks a pointer to a member function from the handler
                        // table. It is copied into the click lambda, so the click no longer
                        // depends on c, which is gone once the panel is built.
                        const auto h = Groups::MarkingHandlers<CompositeCombiner>[c];
                        return command(name, caption, panel, [this, h] { (this->*h)(); });
                    }).panel;
    Groups::HideKeepingRoom(pnlAuxSorteio);
    middle->addWidget(pnlAuxSorteio);

    auto *commands = new QGridLayout;
    middle->addLayout(commands);
    btnEstatistica = command(QStringLiteral("btnEstatistica"), utf8("Estatística"), page, [this] { btnEstatisticaClick(); });
    btnLimpar = command(QStringLiteral("btnLimpar"), QStringLiteral("Limpar"), page, [this] { btnLimparClick(); });
    commands->addWidget(btnEstatistica, 0, 0);
    commands->addWidget(btnLimpar, 0, 1);
    int i = 0;
    // Buttons are stored in the order of the builders, so builderButtons and m_config->builders
    // share one index.
    for (const Groups::CompositeBuilder &b : m_config->builders) {
        // A copy of the position for the lambda to keep, since i goes on counting. The builder is
        // looked up again by this index when the button is clicked.
        const int index = i++;
        auto *button = command(QLatin1String(b.button), utf8(b.caption), page, [this, index] {
            const Groups::CompositeBuilder &b = m_config->builders[size_t(index)];
            // A builder with neither a target box nor a list is handled by SpeedButton33Click; the
            // others go to btnMontarJogosClick with their index.
            if (b.box == 0 && !b.list)
                SpeedButton33Click();
            else
                btnMontarJogosClick(index);
        });
        builderButtons.push_back(button);
        // Row 0 is taken by the two buttons above, so builders 0 and 1 land in row 1, builder 2 in
        // row 2, column 0, and so on.
        commands->addWidget(button, 1 + index / 2, index % 2);
    }
    // Rounds up to the first free row: three builders fill rows 1 and 2, which gives 1 + 4 / 2 =
    // 3, and four builders give 3 as well.
    const int next = 1 + (i + 1) / 2;
    commands->addWidget(command(QStringLiteral("btnOrdenar"), QStringLiteral("Ordenar Pedras"), page,
                                [this] { btnOrdenarClick(); }),
                        next, 0);
    commands->addWidget(command(QStringLiteral("btnEmbaralhar"), QStringLiteral("Embaralhar Pedras"), page,
                                [this] { btnEmbaralharClick(); }),
                        next, 1);
    middle->addStretch();
    // With the presets below, no third column takes up the spare width, so this stretch does and
    // keeps the two columns at the left.
    if (m_config->presetsBelow)
        columns->addStretch(1);

    // The preset pages.
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // Every preset tab in sight: no scroll of the tabs inside the window's own scroll.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideNone);
    // Creates an empty tab page and returns it. Only the first page is kept in a member; the
    // others can be found by their object names, so those names must stay as they are.
    auto tab = [this](const char *name, const char *caption) {
        auto *w = new QWidget;
        w->setObjectName(QLatin1String(name));
        PageControl2->addTab(w, utf8(caption));
        return w;
    };
    tabsemiprontos = tab("tabsemiprontos", "Semi Prontos");
    tab("tabregiaomagica", "Regiões Mágicas");
    tab("tabpalvex", "Palvex das Combinações");
    tab("tab_completareganhar", "Completar e Ganhar");
    PageControl2->setMinimumWidth(380);
    if (m_config->presetsBelow) {
        auto *presets = new QHBoxLayout;
        presets->addWidget(PageControl2, 1);
        rows->addLayout(presets, 1);
    } else {
        columns->addWidget(PageControl2, 1);
    }
    return page;
}

// Builds the command row, the floating progress box and the grid of boxes, and fills m_boxes as it
// goes. The result has no parent until buildControls adds it as a tab.
QWidget *CompositeCombiner::buildGamesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabJogos"));
    auto *l = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    l->addLayout(top);
    m_commandRow = top;
    SpeedButton32 = command(QLatin1String(m_config->clearAllButton), utf8(m_config->clearAllCaption), page,
                            [this] { SpeedButton32Click(); });
    top->addWidget(SpeedButton32);
    SpeedButton66 = command(QStringLiteral("SpeedButton66"), QStringLiteral("Mover para caixa 1"), page,
                            [this] { SpeedButton66Click(); });
    top->addWidget(SpeedButton66);
    // A null name means this member has no mirror button, and spb_espelho is then not assigned
    // here.
    if (m_config->mirrorButton) {
        spb_espelho = command(QLatin1String(m_config->mirrorButton), QStringLiteral("Espelho"), page,
                              [this] { spb_espelhoClick(); });
        top->addWidget(spb_espelho);
    }
    // Outside this game the two spin edits and the numeros label are not created here, so code
    // using them has to allow for that.
    if (m_config->game == GameCode::Lotofacil) {
        // The line-marking tools of boxes 1 and 3 and the box-3 delete.
        auto spinFor = [page](const char *name) {
            auto *s = new Controls::SpinEdit(page);
            s->setObjectName(QLatin1String(name));
            s->setMinimumWidth(60);
            return s;
        };
        SpinEdit16 = spinFor("SpinEdit16");
        top->addWidget(SpinEdit16);
        top->addWidget(command(QStringLiteral("SpeedButton132"), QStringLiteral("Marcar linhas"), page,
                               [this] { SpeedButton132Click(); }));
        SpinEdit10 = spinFor("SpinEdit10");
        top->addWidget(SpinEdit10);
        top->addWidget(command(QStringLiteral("SpeedButton153"), QStringLiteral("Marcar linhas"), page,
                               [this] { SpeedButton153Click(); }));
        top->addWidget(command(QStringLiteral("SpeedButton154"), QStringLiteral("Excluir Marcados"), page,
                               [this] { SpeedButton154Click(); }));
        numeros = new QLabel(page);
        numeros->setObjectName(QStringLiteral("numeros"));
        top->addWidget(numeros);
    }
    // The callback stores the stop button in btnCancelarMontagem and returns the same pointer, so
    // the progress box can place it while the window keeps hold of it.
    const Groups::ProgressBox progress = Groups::NewProgressBox(page, [this](QWidget *box) {
        return btnCancelarMontagem = command(QStringLiteral("btnCancelarMontagem"), QStringLiteral("Parar"), box,
                                             [this] { btnCancelarMontagemClick(); });
    });
    // The box is put in no layout of this page, so its size is set by hand below and its position
    // has to be looked after separately.
    gboxProgress = progress.box;
    ProgressBar1 = progress.bar;
    top->addStretch(1);
    // Over the page, where the player looks: laid in the row, a wide row would put it out
    // of sight and the page would scroll to it when a build starts.
    gboxProgress->resize(qMax(360, gboxProgress->sizeHint().width()), gboxProgress->sizeHint().height());
    gboxProgress->installEventFilter(this);   // placed in view when a build shows it

    auto *grid = new QGridLayout;
    l->addLayout(grid, 1);
    const int n = int(m_config->boxes.size());
    // Only boxes with widgets count for the grid, so model-only entries leave no empty cells.
    const int visible = int(std::count_if(m_config->boxes.begin(), m_config->boxes.end(),
                                          [](const Groups::CompositeBox &x) { return !x.modelOnly; }));
    // Up to nine boxes stand three to a row. Beyond that the rows grow wider so that there are at
    // most three of them: 10 boxes give 12 / 3 = 4 to a row, 13 give 5.
    const int perRow = visible <= 9 ? 3 : (visible + 2) / 3;
    for (int i = 0; i < n; ++i) {
        const Groups::CompositeBox &c = m_config->boxes[size_t(i)];
        Box b;
        if (c.modelOnly) {
            // Held without widgets: nothing on the window shows or reaches it.
            b.ownModel = std::make_unique<BetListModel>();
            b.ownModel->setSelectionMode(c.multi ? BetListModel::SelectionMode::Multi
                                                 : BetListModel::SelectionMode::Single);
            // model points at the list whether the box owns it or a view does, so other code need
            // not tell the two kinds apart. Moving the Box into m_boxes moves the owning pointer,
            // not the list, so this address stays valid.
            b.model = b.ownModel.get();
            b.ownLabel = std::make_unique<QLabel>();
            b.ownLabel->setObjectName(QLatin1String(c.label));
            b.label = b.ownLabel.get();
            // A model-only box still takes its place in m_boxes, which keeps box number k at index
            // k - 1 for the boxes after it.
            m_boxes.push_back(std::move(b));
            continue;
        }
        auto *cell = new QVBoxLayout;
        b.view = new BetListView(page);
        b.view->setObjectName(QLatin1String(c.list));
        b.view->setToggleOnClick(c.toggleOnClick);
        b.view->betList()->setSelectionMode(c.multi ? BetListModel::SelectionMode::Multi
                                                    : BetListModel::SelectionMode::Single);
        b.model = b.view->betList();
        cell->addWidget(b.view, 1);
        // The window's eventFilter is installed just on the lists configured for it.
        if (c.recountOnFocus)
            b.view->installEventFilter(this);
        b.label = new QLabel(page);
        b.label->setObjectName(QLatin1String(c.label));
        cell->addWidget(b.label);
        auto *row = new QHBoxLayout;
        cell->addLayout(row);
        if (c.keep) {
            b.keep = new Controls::CheckBox(utf8(c.keepCaption), page);
            b.keep->setObjectName(QLatin1String(c.keep));
            row->addWidget(b.keep);
        }
        // Boxes are numbered from 1 for the handlers. The lambdas capture this constant by value,
        // as each must remember its own box after the loop has moved on.
        const int number = i + 1;
        // A null name in the configuration means the box goes without that button; the same test
        // guards the optional buttons that follow.
        if (c.send) {
            b.send = command(QLatin1String(c.send), utf8(c.sendCaption), page, [this, number] { SendBox(number); });
            row->addWidget(b.send);
        }
        if (c.clear) {
            b.clear = command(QLatin1String(c.clear), QStringLiteral("Limpar"), page, [this, number] { ClearBox(number); });
            row->addWidget(b.clear);
        }
        if (c.open) {
            b.open = command(QLatin1String(c.open), utf8(c.openCaption), page, [this, number] { OpenBox(number); });
            row->addWidget(b.open);
        }
        if (c.loadInternal)
            row->addWidget(command(QLatin1String(c.loadInternal), QStringLiteral("Abrir J/internos"), page,
                                   [this, number] { LoadInternal(number); }));
        if (c.saveInternal)
            row->addWidget(command(QLatin1String(c.saveInternal), QStringLiteral("Salvar J/internos"), page,
                                   [this, number] { SaveInternal(number); }));
        if (c.save) {
            b.save = command(QLatin1String(c.save), utf8(c.saveCaption), page, [this, number] { SaveBox(number); });
            row->addWidget(b.save);
        }
        // The index into matrixSends is captured, not the box number, because one box may have
        // several such buttons with different targets.
        for (size_t m = 0; m < m_config->matrixSends.size(); ++m)
            if (m_config->matrixSends[m].box == number)
                row->addWidget(command(QLatin1String(m_config->matrixSends[m].button),
                                       utf8(m_config->matrixSends[m].caption), page,
                                       [this, m] { SendBoxToMatrices(int(m)); }));
        b.tools = row;
        row->addStretch();
        // Done before addBoxTools, which receives just the number and so can reach the box only
        // through m_boxes.
        m_boxes.push_back(std::move(b));
        addBoxTools(number, page, cell);
        // Position in the grid without the model-only boxes before this one. If box index 1 is
        // model-only, index 2 gives 2 - 1 = 1 and, at three to a row, lands in row 0, column 1.
        const int shown = i - int(std::count_if(m_config->boxes.begin(), m_config->boxes.begin() + i,
                                                [](const Groups::CompositeBox &x) { return x.modelOnly; }));
        grid->addLayout(cell, shown / perRow, shown % perRow);
    }
    auto *further = new QHBoxLayout;
    // Index 1 puts this row between the command row and the grid, although it is made last, when
    // all boxes are already in m_boxes.
    l->insertLayout(1, further);
    addFurtherBoxButtons(page, further);
    return page;
}

void CompositeCombiner::watchHover(QWidget *w)
{
    const QString name = w->objectName();
    // A widget without a name is turned down before any help text is looked up. The name is
    // recorded only when WatchForHelp accepts the widget, and it is the name held at this moment,
    // so renaming a widget later does not change the entry.
    if (!name.isEmpty() && Groups::WatchForHelp(w, this, helpText(name)))
        m_hoverNames.insert(w, name);
}
