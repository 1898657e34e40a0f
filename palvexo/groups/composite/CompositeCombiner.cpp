#include "CompositeCombiner.h"
#include "Controls.h"
#include "InternalGames.h"
#include "SimpleGroupCombiner.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "CombinerWindowKit.h"
#include "CompositeCounters.h"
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
    QSize sizeHint() const override
    {
        QWidget *page = currentWidget();
        if (!page)
            return QTabWidget::sizeHint();
        QSize s = page->sizeHint();
        if (!s.isValid())
            s = QSize(0, 0);
        s = s.expandedTo(page->minimumSize());
        // Room for every tab where the room is there; a narrower frame scrolls the tabs.
        const QSize t = tabBar()->sizeHint();
        QStyleOptionTabWidgetFrame opt;
        initStyleOption(&opt);
        opt.state = QStyle::State_None;
        return style()->sizeFromContents(QStyle::CT_TabWidget, &opt,
                                         QSize(qMax(s.width(), t.width()), s.height() + t.height()), this);
    }
};

QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

// The hover texts: control -> text, and the rows whose tip lands on another control.
struct HelpRow {
    const char *control;
    const char *target;   // nullptr: the control itself
    const char *text;
};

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
    if (!name.startsWith(QLatin1String("btnPedra")))
        return 0;
    bool ok = false;
    const int n = QStringView(name).mid(8).toInt(&ok);
    return ok ? (n == 0 ? 100 : n) : 0;
}

} // namespace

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
        if (!m_padButtons)
            return;
        if (!isViewDeferred() || n < 1 || n > 100) {
            m_padButtons->setNumberColor(n, c);
            return;
        }
        // A run moves the numbers many times a pass; a button's colour is slow to change.
        m_padColours[size_t(n)] = c;
        m_padColourDue[size_t(n)] = true;
        postDeferredView();
    };
    m_pad.onCountText = [this](const QString &t) { sttContaPedras->setText(t); };
    m_pad.onEnterPlaced = [this](int n) {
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
    return *m_boxes.at(size_t(number - 1)).model;
}

QString CompositeCombiner::padHelpText()
{
    return utf8("Neste local é aonde você escolherá as pedras   \r\nque qur jogar, manualmente ou automáricamente. ");
}

QString CompositeCombiner::autoReliefTip()
{
    return QStringLiteral("clique aqui para colocar,os componentes em auto relevo");
}

QString CompositeCombiner::videosTip()
{
    return utf8("Assista os vídeos explicativos sobre  \r\no funcionamento dos grupos compostos. ");
}

QString CompositeCombiner::helpText(const QString &controlName) const
{
    if (const int n = padNumberOf(controlName))
        return n <= m_config->padHelpLast ? padHelpText() : QString();
    if (const auto r = helpRow(*m_config, controlName))
        return utf8(r->text);
    return markingHelpText(controlName);
}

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

// ------------------------------------------------------------------ building the window

Controls::SpeedButton *CompositeCombiner::command(const QString &name, const QString &caption, QWidget *parent,
                                                  Controls::Handler handler)
{
    auto *b = Groups::NewCommandButton(name, caption, parent, 60);
    b->onClick = std::move(handler);
    return b;
}

void CompositeCombiner::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setWidgetResizable(true);
    outer->addWidget(scrollBox);
    client = new QWidget;
    client->setObjectName(QStringLiteral("pnlClient"));
    auto *cl = new QVBoxLayout(client);
    cl->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new ShownPageTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    cl->addWidget(PageControl1);
    TabConfigs = buildConfigPage();
    PageControl1->addTab(TabConfigs, utf8("Configurações"));
    TabJogos = buildGamesPage();
    PageControl1->addTab(TabJogos, QStringLiteral("Jogos"));
    scrollBox->setWidget(client);
    // Scrolled rather than squeezed below what the page shown needs; maximised, the
    // page takes the frame's room.
    client->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    resize(1115, 578);
    if (m_config->marking)
        buildMarkingTools();

    watchHoverControls();
    for (QWidget *w : {static_cast<QWidget *>(ajuda), static_cast<QWidget *>(autorelevo),
                       static_cast<QWidget *>(cb_autorelevo)})
        if (w)
            w->installEventFilter(this);
    installEventFilter(this);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        fitShownPage();
        // The page shown is laid out at its own size before anything looks at it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A page a run chose earlier was left when the run chose it.
        if (m_showingPage)
            m_lastPage = PageControl1->currentWidget();
        else
            leavingPage(m_lastPage, PageControl1->currentWidget());
    });
    m_lastPage = PageControl1->currentWidget();
}

void CompositeCombiner::fitShownPage()
{
    // The pages differ much in width ("Jogos" holds the boxes side by side): the window's
    // contents take the size of the page shown, not of the widest one.
    for (int i = 0; i < PageControl1->count(); ++i) {
        QWidget *page = PageControl1->widget(i);
        const QSizePolicy::Policy p =
            page == PageControl1->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(p, p);
    }
    PageControl1->updateGeometry();
}

void CompositeCombiner::watchHoverControls()
{
    for (QWidget *w : findChildren<QWidget *>())
        if (!m_hoverNames.contains(w))
            watchHover(w);
}

QWidget *CompositeCombiner::buildConfigPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabConfigs"));
    auto *columns = new QHBoxLayout(page);

    // Left: pad, grids, the game and the counters.
    auto *left = new QVBoxLayout;
    columns->addLayout(left);
    PanelContem = new QWidget(page);
    PanelContem->setObjectName(QStringLiteral("PanelContem"));
    auto *pl = new QHBoxLayout(PanelContem);
    pl->setContentsMargins(0, 0, 0, 0);
    NumberPad::Options o =
        Groups::PadButtonOptions(m_config->padLast > 0 ? m_config->padLast : m_config->numberCount);
    o.columns = m_config->padColumns;
    if (m_config->marking)
        o.buttonSize = QSize(m_config->marking->buttonWidth, m_config->marking->buttonHeight);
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
    rdoSelecionaLoteria = new QGroupBox(QStringLiteral("Selecionar loteria:"), page);
    rdoSelecionaLoteria->setObjectName(QStringLiteral("rdoSelecionaLoteria"));
    auto *rl = new QHBoxLayout(rdoSelecionaLoteria);
    rdoLoteriaItem = new Controls::RadioButton(QLatin1String(m_config->item), rdoSelecionaLoteria);
    rdoLoteriaItem->setObjectName(QStringLiteral("rdoLoteriaItem"));
    rdoLoteriaItem->onClick = [this] { rdoSelecionaLoteriaClick(); };
    rl->addWidget(rdoLoteriaItem);
    spb_videos = command(QStringLiteral("spb_videos"), utf8("Vídeos"), rdoSelecionaLoteria, [this] { spb_videosClick(); });
    spb_videos->setToolTip(videosTip());
    rl->addWidget(spb_videos);
    middle->addWidget(rdoSelecionaLoteria);

    gboxMontagemGrupos = new QGroupBox(QStringLiteral("Preencimento dos Grupos: "), page);
    gboxMontagemGrupos->setObjectName(QStringLiteral("gboxMontagemGrupos"));
    auto *gl = new QGridLayout(gboxMontagemGrupos);
    rdoMontagemManual = new Controls::RadioButton(QStringLiteral("Preenchimento manual"), gboxMontagemGrupos);
    rdoMontagemManual->setObjectName(QStringLiteral("rdoMontagemManual"));
    rdoMontagemManual->setChecked(true);
    rdoSortearDezenas =
        new Controls::RadioButton(utf8("Escolher dezenas automáticamente  para sorteio"), gboxMontagemGrupos);
    rdoSortearDezenas->setObjectName(QStringLiteral("rdoSortearDezenas"));
    rdoEscolherFixas = new Controls::RadioButton(QStringLiteral("Escolher dezenas FIXAS para sorteio"), gboxMontagemGrupos);
    rdoEscolherFixas->setObjectName(QStringLiteral("rdoEscolherFixas"));
    rdoMontagemManual->onClick = [this] { rdoMontagemManualClick(); };
    rdoSortearDezenas->onClick = [this] { rdoMontagemManualClick(); };
    rdoEscolherFixas->onClick = [this] { rdoEscolherFixasClick(); };
    btnSortearGrupos = command(QStringLiteral("btnSortearGrupos"), QStringLiteral("Sortear"), gboxMontagemGrupos,
                               [this] { btnSortearGruposClick(); });
    btnSortearGrupos->setEnabled(false);
    gl->addWidget(rdoMontagemManual, 0, 0, 1, 2);
    gl->addWidget(rdoSortearDezenas, 1, 0, 1, 2);
    gl->addWidget(rdoEscolherFixas, 2, 0, 1, 2);
    gl->addWidget(btnSortearGrupos, 3, 0);
    autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), gboxMontagemGrupos);
    autorelevo->setObjectName(QStringLiteral("autorelevo"));
    autorelevo->setToolTip(autoReliefTip());
    autorelevo->onClick = [this] { autorelevoClick(); };
    gl->addWidget(autorelevo, 3, 1);
    ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), gboxMontagemGrupos);
    ajuda->setObjectName(QStringLiteral("ajuda"));
    ajuda->onClick = [this] { ajudaClick(); };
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
    spinFixas->onChange = [this] { spinFixasChange(); };
    spinNrPedras->onChange = [this] { spinNrPedrasChange(); };
    spinNrGrupos->onChange = [this] { spinNrGruposChange(); };
    spinDezenasPorJogo->onChange = [this] { spinNrGruposChange(); };
    middle->addWidget(pnlCtrlNrs);

    pnlAuxSorteio = new QWidget(page);
    pnlAuxSorteio->setObjectName(QStringLiteral("pnlAuxSorteio"));
    auto *al = new QGridLayout(pnlAuxSorteio);
    al->setContentsMargins(0, 0, 0, 0);
    auto mark = [this, al](const char *name, const char *caption, int row, int col, void (CompositeCombiner::*h)()) {
        auto *b = command(QLatin1String(name), utf8(caption), pnlAuxSorteio, [this, h] { (this->*h)(); });
        al->addWidget(b, row, col);
    };
    mark("btnMarcarTodas", "Marcar Todas", 0, 0, &CompositeCombiner::btnMarcarTodasClick);
    mark("btnDesmarcarTodas", "Desmarcar Todas", 0, 1, &CompositeCombiner::btnDesmarcarTodasClick);
    mark("btnMarcarPares", "Marcar Pares", 1, 0, &CompositeCombiner::btnMarcarParesClick);
    mark("btnMarcarImpares", "Marcar Impares", 1, 1, &CompositeCombiner::btnMarcarImparesClick);
    mark("btnMarcarAcima", "Marcar acima de ", 2, 0, &CompositeCombiner::btnMarcarAcimaClick);
    mark("btnMarcarAbaixo", "Marcar abaixo de", 2, 1, &CompositeCombiner::btnMarcarAbaixoClick);
    Groups::HideKeepingRoom(pnlAuxSorteio);
    middle->addWidget(pnlAuxSorteio);

    auto *commands = new QGridLayout;
    middle->addLayout(commands);
    btnEstatistica = command(QStringLiteral("btnEstatistica"), utf8("Estatística"), page, [this] { btnEstatisticaClick(); });
    btnLimpar = command(QStringLiteral("btnLimpar"), QStringLiteral("Limpar"), page, [this] { btnLimparClick(); });
    commands->addWidget(btnEstatistica, 0, 0);
    commands->addWidget(btnLimpar, 0, 1);
    int i = 0;
    for (const Groups::CompositeBuilder &b : m_config->builders) {
        const int index = i++;
        auto *button = command(QLatin1String(b.button), utf8(b.caption), page, [this, index] {
            const Groups::CompositeBuilder &b = m_config->builders[size_t(index)];
            if (b.box == 0 && !b.list)
                SpeedButton33Click();
            else
                btnMontarJogosClick(index);
        });
        builderButtons.push_back(button);
        commands->addWidget(button, 1 + index / 2, index % 2);
    }
    const int next = 1 + (i + 1) / 2;
    commands->addWidget(command(QStringLiteral("btnOrdenar"), QStringLiteral("Ordenar Pedras"), page,
                                [this] { btnOrdenarClick(); }),
                        next, 0);
    commands->addWidget(command(QStringLiteral("btnEmbaralhar"), QStringLiteral("Embaralhar Pedras"), page,
                                [this] { btnEmbaralharClick(); }),
                        next, 1);
    middle->addStretch();

    // Right: the preset pages.
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // Every preset tab in sight: no scroll of the tabs inside the window's own scroll.
    PageControl2->setUsesScrollButtons(false);
    PageControl2->setElideMode(Qt::ElideNone);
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
    columns->addWidget(PageControl2, 1);
    return page;
}

QWidget *CompositeCombiner::buildGamesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabJogos"));
    auto *l = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    l->addLayout(top);
    SpeedButton32 = command(QLatin1String(m_config->clearAllButton), utf8(m_config->clearAllCaption), page,
                            [this] { SpeedButton32Click(); });
    top->addWidget(SpeedButton32);
    SpeedButton66 = command(QStringLiteral("SpeedButton66"), QStringLiteral("Mover para caixa 1"), page,
                            [this] { SpeedButton66Click(); });
    top->addWidget(SpeedButton66);
    if (m_config->mirrorButton) {
        spb_espelho = command(QLatin1String(m_config->mirrorButton), QStringLiteral("Espelho"), page,
                              [this] { spb_espelhoClick(); });
        top->addWidget(spb_espelho);
    }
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
    const Groups::ProgressBox progress = Groups::NewProgressBox(page, [this](QWidget *box) {
        return btnCancelarMontagem = command(QStringLiteral("btnCancelarMontagem"), QStringLiteral("Parar"), box,
                                             [this] { btnCancelarMontagemClick(); });
    });
    gboxProgress = progress.box;
    ProgressBar1 = progress.bar;
    top->addWidget(gboxProgress, 1);
    gboxProgress->installEventFilter(this);   // brought into view when a build shows it

    auto *grid = new QGridLayout;
    l->addLayout(grid, 1);
    const int n = int(m_config->boxes.size());
    const int visible = int(std::count_if(m_config->boxes.begin(), m_config->boxes.end(),
                                          [](const Groups::CompositeBox &x) { return !x.modelOnly; }));
    const int perRow = visible <= 9 ? 3 : (visible + 2) / 3;
    for (int i = 0; i < n; ++i) {
        const Groups::CompositeBox &c = m_config->boxes[size_t(i)];
        Box b;
        if (c.modelOnly) {
            // Held without widgets: nothing on the window shows or reaches it.
            b.ownModel = std::make_unique<BetListModel>();
            b.ownModel->setSelectionMode(c.multi ? BetListModel::SelectionMode::Multi
                                                 : BetListModel::SelectionMode::Single);
            b.model = b.ownModel.get();
            b.ownLabel = std::make_unique<QLabel>();
            b.ownLabel->setObjectName(QLatin1String(c.label));
            b.label = b.ownLabel.get();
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
        const int number = i + 1;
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
        for (size_t m = 0; m < m_config->matrixSends.size(); ++m)
            if (m_config->matrixSends[m].box == number)
                row->addWidget(command(QLatin1String(m_config->matrixSends[m].button),
                                       utf8(m_config->matrixSends[m].caption), page,
                                       [this, m] { SendBoxToMatrices(int(m)); }));
        b.tools = row;
        row->addStretch();
        m_boxes.push_back(std::move(b));
        addBoxTools(number, page, cell);
        const int shown = i - int(std::count_if(m_config->boxes.begin(), m_config->boxes.begin() + i,
                                                [](const Groups::CompositeBox &x) { return x.modelOnly; }));
        grid->addLayout(cell, shown / perRow, shown % perRow);
    }
    auto *further = new QHBoxLayout;
    l->insertLayout(1, further);
    addFurtherBoxButtons(page, further);
    return page;
}

void CompositeCombiner::watchHover(QWidget *w)
{
    const QString name = w->objectName();
    if (name.isEmpty() || helpText(name).isEmpty())
        return;
    m_hoverNames.insert(w, name);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// ------------------------------------------------------------------ window events

bool CompositeCombiner::event(QEvent *e)
{
    Groups::KeepScrollingDialogBorder(this, e);
    return QWidget::event(e);
}

void CompositeCombiner::showEvent(QShowEvent *e)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        watchHoverControls();   // the member's own controls too
        fitShownPage();         // the member's own pages too
        FormShow();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->move(0, 0);
    }
    QWidget::showEvent(e);
}

void CompositeCombiner::closeEvent(QCloseEvent *e)
{
    FormClose();
    QWidget::closeEvent(e);
}

bool CompositeCombiner::eventFilter(QObject *watched, QEvent *e)
{
    // While a build runs only "Parar" answers the player; code presses are not events.
    if (m_building) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            if (auto *w = qobject_cast<QWidget *>(watched))
                if ((w == this || isAncestorOf(w)) && w != btnCancelarMontagem
                    && !w->property("passesBuildFilter").toBool() && !isWindowScrollBar(w))
                    return true;
            break;
        default:
            break;
        }
    }
    if (watched == gboxProgress && e->type() == QEvent::Show)
        keepProgressInView();
    if (Image3 && watched == Image3) {
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
            m_pictureArmed = true;
        else if (e->type() == QEvent::MouseMove)
            Image3MouseMove();
    }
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
                target->setToolTip(ajuda->isChecked() ? helpText(name) : QString());
            }
        }
        if (watched == autorelevo || (cb_autorelevo && watched == cb_autorelevo))
            static_cast<QWidget *>(watched)->setToolTip(autoReliefTip());
        if (watched == ajuda)
            applyHelpCursor();
    }
    return QWidget::eventFilter(watched, e);
}

// The window's own scroll bars move it during a build too, so "Parar" can be reached
// wherever it stands.
bool CompositeCombiner::isWindowScrollBar(const QWidget *w) const
{
    for (const QScrollBar *bar : {scrollBox->horizontalScrollBar(), scrollBox->verticalScrollBar()})
        if (w == bar || bar->isAncestorOf(w))
            return true;
    return false;
}

// A build's progress and "Parar" are scrolled into view when the build shows them, the
// bar too as far as the window's width allows.
void CompositeCombiner::keepProgressInView()
{
    if (!scrollBox->widget())
        return;
    scrollBox->ensureWidgetVisible(ProgressBar1, 8, 8);
    scrollBox->ensureWidgetVisible(btnCancelarMontagem, 8, 8);
}

// ------------------------------------------------------------------ showing and the game

void CompositeCombiner::FormShow()
{
    if (tabsemiprontos)
        PageControl2->setCurrentWidget(tabsemiprontos);
    ShowMainControls({QLatin1String(m_config->mainBar), QLatin1String(m_config->sidePanelButton)});
    countersOf(*this).freeEveryNumber();
    boxLabel(1)->clear();
    rdoLoteriaItem->setChecked(true);   // runs the game set-up
    countersOf(*this).boldGrids(Groups::CombinerPad::toQColor(0x0000FF), Groups::CombinerPad::toQColor(0x008000));
    PageControl1->setCurrentWidget(TabConfigs);
}

void CompositeCombiner::FormClose()
{
    HideMainControls({QLatin1String(m_config->sidePanelButton)});
}

void CompositeCombiner::rdoSelecionaLoteriaClick()
{
    ClearNumberPad();
    countersOf(*this).setUpGame(this, gameItem(), m_config->item, m_config->minPerGame,
                                m_config->maxPerGame > 0 ? m_config->maxPerGame : m_config->numberCount,
                                m_config->numberCount);
    pnlCtrlNrs->setEnabled(true);
    PageControl1->setEnabled(true);
}

// ------------------------------------------------------------------ pad and counters

void CompositeCombiner::syncGrids()
{
    countersOf(*this).syncGrids();
}

void CompositeCombiner::setSpinQuietly(Controls::SpinEdit *spin, int value)
{
    Groups::SetSpinQuietly(spin, value);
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
    if (n < 1 || n > m_pad.NumberCount())
        return;
    m_pad.SetNumberState(n, mode);
    syncGrids();
}

void CompositeCombiner::ClearNumberPad()
{
    countersOf(*this).clearPad();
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
    if (m_config->clearButtonEmptiesMatrices && m_names->has(QStringLiteral("Listbox_matrizes")))
        if (auto *list = qobject_cast<BetListView *>(m_names->widget(QStringLiteral("Listbox_matrizes"))))
            list->betList()->clear();
}

void CompositeCombiner::spinFixasChange()
{
    countersOf(*this).fixedCountChanged();
}

void CompositeCombiner::spinNrPedrasChange()
{
    countersOf(*this).groupSizeChanged();
}

void CompositeCombiner::spinNrGruposChange()
{
    countersOf(*this).groupCountChanged(false);
}

void CompositeCombiner::spinFixasExit(QObject *sender)
{
    if (auto *s = qobject_cast<Controls::SpinEdit *>(sender))
        if (s->text().trimmed().isEmpty())
            s->setText(QStringLiteral("0"));
}

void CompositeCombiner::ResetPad()
{
    ClearNumberPad();
    box(1).clear();
}

void CompositeCombiner::FillModeClick(int mode)
{
    const std::vector<Groups::CompositeFillMode> &modes = m_config->fillModes;
    if (mode < 0 || mode >= int(modes.size()))
        return;
    Controls::Detached manual(rdoMontagemManual->onClick);
    Controls::Detached pool(rdoSortearDezenas->onClick);
    Controls::Detached fixed(rdoEscolherFixas->onClick);
    const Groups::CompositeFillMode &m = modes[size_t(mode)];
    if (m.resets)
        ResetPad();
    for (const Groups::CompositeFillMode &other : modes)
        if (other.shows && m_names->has(QLatin1String(other.shows)))
            m_names->widget(QLatin1String(other.shows))->setVisible(m.shows && qstrcmp(other.shows, m.shows) == 0);
    btnSortearGrupos->setEnabled(m.drawEnabled);
    pnlAuxSorteio->setVisible(m.auxShown);
}

void CompositeCombiner::rdoMontagemManualClick()
{
    if (!m_config->fillModes.empty()) {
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
        rdoSortearDezenas->setChecked(false);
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

void CompositeCombiner::askAndMark(const QString &prompt, bool above)
{
    Groups::AskAndMarkPad(m_pad, prompt, above);
}

void CompositeCombiner::btnMarcarAcimaClick()
{
    askAndMark(QStringLiteral("Dezenas acima de:"), true);
}

void CompositeCombiner::btnMarcarAbaixoClick()
{
    askAndMark(QStringLiteral("Dezenas abaixo de:"), false);
}

void CompositeCombiner::autorelevoClick()
{
    applyRelief(autorelevo->isChecked());
}

void CompositeCombiner::applyRelief(bool raised)
{
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>())
        Controls::setAutoRaise(b, !raised);
}

void CompositeCombiner::spb_videosClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(m_config->videoAddressKey));
}

// ------------------------------------------------------------------ games

void CompositeCombiner::GameCountText(int number)
{
    boxLabel(number)->setText(
        Groups::CompositeCountText(box(number), m_config->perGameText, m_config->box(number).countEnding));
}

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

void CompositeCombiner::RunBuilder(const Groups::CompositeBuilder &builder, BetListModel *temporary)
{
    if (m_building)
        return;
    BetListView *listView = builder.list ? m_names->control<BetListView>(QLatin1String(builder.list)) : nullptr;
    BetListModel &target = temporary ? *temporary : listView ? *listView->betList() : box(builder.box);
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
        setMainPage(TabConfigs);
        Dialogs::messageBox(utf8("Não é possível montar quantidade de jogos com as configurações indicadas."),
                            attention());
        recountSecond();
        return;
    }
    const bool honoursSkip = builder.question == Groups::CompositeBuilder::Question::AskUnlessSkipped;
    const qint64 count = available > INT_MAX ? available : askCount(available, honoursSkip);
    if (count <= 0) {
        recountSecond();
        return;
    }
    const bool keeping = builder.keep && m_names->has(QLatin1String(builder.keep))
        && m_names->control<Controls::CheckBox>(QLatin1String(builder.keep))->isChecked();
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
    const BuildScope building(this);
    gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(count) + QStringLiteral(" jogos: "));
    gboxProgress->show();
    if (!keeping)
        target.clear();
    ProgressBar1->setRange(0, int(qMin<qint64>(count, INT_MAX)));
    ProgressBar1->setValue(0);
    BuildCancelled = false;
    BetListView *view = listView ? listView : builder.box > 0 && !temporary ? boxView(builder.box) : nullptr;
    // A list shown again lays out all its lines: a preset run's builds leave a list that
    // stays on its page shown.
    // A pass of builds hides it once and shows it when the pass ends.
    const bool held = view && builder.showsPage && !isRunningPreset() && m_viewDeferred > 0;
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
        BetListModel::Batch batch(target);
        buildInto(engine, count, target, aside, loop, [&] {
            // A preset run finishes before the window closes.
            return !BuildCancelled && (!loop.closeRequested() || isRunningPreset());
        });
    }
    if (BuildCancelled && !builder.keepsOnStop) {
        // Only this build's lines go: a kept box holds what it held before.
        target.removeFrom(before);
        aside = CompactLines();
    }
    if (sorted && aside.count() > 0)
        target.appendLines(aside);
    if (view && (builder.showsPage || BuildCancelled) && !(held && !BuildCancelled))
        view->show();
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
    Controls::Detached pool(rdoSortearDezenas->onClick);
    Controls::Detached manual(rdoMontagemManual->onClick);
    Random::OneReseedScope once;
    const bool fixedFirst = isFixedFirstMode();
    const std::optional<QString> refusal =
        m_config->poolDraw ? Groups::PoolDraw(m_pad) : Groups::CompositeDraw(m_pad, fixedFirst);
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
    countersOf(*this).clearForMirror();   // the per-game counter held at its minimum
    // Free -> group (in no cell), group or pool -> free, fixed kept: over every number.
    Groups::MirrorParity(m_pad, Groups::Parity::Even);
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
    // No overwrite question; the file is replaced whole or not at all.
    Groups::SaveListAs(box(number), QStringLiteral("Salvar"), Dialogs::Overwrite::CallerAsks);
}

void CompositeCombiner::OpenBox(int number)
{
    if (m_building)
        return;
    const QString name = Dialogs::openFileName(QStringLiteral("Abrir"), QStringLiteral("."), QString());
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
    if (auto *w = OpenMirrorFor(m_config->game, box(1).lines(), this))
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            sub->move(0, 0);
}

CompositeCombiner::BuildScope::BuildScope(CompositeCombiner *window) : w(window)
{
    w->m_building = true;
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
    if (--w->m_viewDeferred > 0)
        return;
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
    if (m_deferredPosted)
        return;
    m_deferredPosted = true;
    QMetaObject::invokeMethod(this, [this] { showDeferredView(); }, Qt::QueuedConnection);
}

void CompositeCombiner::showDeferredView()
{
    m_deferredPosted = false;
    showPadColours();
    // The tab already shows the page the run chose; the page follows it now.
    QWidget *page = PageControl1->widget(PageControl1->currentIndex());
    if (!page || page == PageControl1->currentWidget())
        return;
    const int index = PageControl1->currentIndex();
    {
        const QSignalBlocker quiet(PageControl1->tabBar());
        PageControl1->tabBar()->setCurrentIndex(PageControl1->indexOf(PageControl1->currentWidget()));
    }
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
    QWidget *from = PageControl1->widget(PageControl1->currentIndex());
    if (from == page)
        return;
    {
        const QSignalBlocker quiet(PageControl1->tabBar());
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
    for (size_t n = 1; n < m_padColourDue.size(); ++n)
        if (m_padColourDue[n]) {
            m_padColourDue[n] = false;
            m_padButtons->setNumberColor(int(n), m_padColours[n]);
        }
}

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
            stepProgress(loop, n);
            return goOn();
        });
}

void CompositeCombiner::stepProgress(LongLoop &loop, qint64 n)
{
    ProgressBar1->setValue(int(n));
    if (!loop.isDue())
        return;
    ProgressBar1->setUpdatesEnabled(true);
    loop.pumpNow();
    ProgressBar1->setUpdatesEnabled(false);
}
