/*
 * Opens and runs a simple print setup window for a game, or passes the request to an opener
 * installed in its place. The rows of SetupWindows tie a game to its window class, caption,
 * side-panel button and bar, and are looked up again when the window opens, shows and closes. The
 * opener, the layout maker and the recorded layout names live in function-local statics shared by
 * the whole process. Both hooks are consulted at the time of use, so replacing one affects the
 * next call.
 */
#include "PrintSetupStandIn.h"
#include "BetListView.h"
#include "ToolWindows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct SetupWindow {
    GameCode game;
    // One name with three uses: the key handed to ToolWindows::open, the widget's object name and
    // the result of windowClass(). They must stay equal.
    const char *className;
    // Decoded as UTF-8 because of its accents; the other strings here go through QLatin1String, so
    // they must stay plain ASCII.
    const char *caption;
    const char *sidePanelButton;
    const char *bar;
};

// The print setup window of each game, the side-panel button it shows while open and
// the bar of that button.
constexpr SetupWindow SetupWindows[] = {
    {GameCode::Lotofacil, "Tfrm_Preview_2", "Impressão da Lotofácil", "fsb_impressao", "CoolBar1"},
    {GameCode::Quina, "Tfrm_Preview_quina", "Impressão dos cartões da  quina de são joão", "fsb_impressao_quina_SJ",
     "CoolBar2"},
    {GameCode::MegaSena, "Tfrm_Preview_msena", "Preview Megasena", "fsb_impressao_sena", "CoolBar5"},
    {GameCode::DuplaSena, "Tfrm_Preview_dplsena", "Impressão da Dupla Sena", "fsb_impressao_duplasena", "CoolBar8"},
    {GameCode::Lotomania, "Tfrm_Preview_lotomania", "Impressão da Lotomonia", "fsb_impressao_lotomania", "CoolBar9"},
};

// A game without a row falls back to the first one, Lotofácil, so callers always get a valid
// reference.
const SetupWindow &setupWindow(GameCode game)
{
    for (const SetupWindow &w : SetupWindows)
        if (w.game == game)
            return w;
    return SetupWindows[0];
}

// Being a local static, the function object is built on first use, whatever the start-up order of
// other files.
PrintSetup::Opener &opener()
{
    static PrintSetup::Opener o;
    return o;
}

PrintSetup::LayoutMaker &layoutMaker()
{
    static PrintSetup::LayoutMaker m;
    return m;
}

QStringList &layoutRequests()
{
    static QStringList r;
    return r;
}

PrintSetupHost *openStandIn(GameCode game, QWidget *owner)
{
    const SetupWindow &sw = setupWindow(game);
    QWidget *w = ToolWindows::open(QLatin1String(sw.className),
                                   [game](QWidget *o) -> QWidget * { return new PrintSetupStandIn(game, o); }, owner);
    // ToolWindows::open returns a plain QWidget. If that is null or not a PrintSetupStandIn, the
    // cast gives null, the move is skipped and the caller receives null.
    auto *host = dynamic_cast<PrintSetupStandIn *>(w);
    if (host && game == GameCode::Lotomania)
        ToolWindows::frameOf(host)->move(0, 0);
    return host;
}

} // namespace

namespace PrintSetup {

PrintSetupHost *open(GameCode game, QWidget *owner)
{
    return opener() ? opener()(game, owner) : openStandIn(game, owner);
}

void setOpener(Opener o)
{
    opener() = std::move(o);
}

void createLayouts(const QStringList &classNames)
{
    for (const QString &name : classNames) {
        // With a maker set, names go to it and are not recorded; without one they are appended,
        // repeated names included.
        if (layoutMaker())
            layoutMaker()(name);
        else
            layoutRequests().append(name);
    }
}

void setLayoutMaker(LayoutMaker maker)
{
    layoutMaker() = std::move(maker);
}

QStringList standInLayoutRequests()
{
    return layoutRequests();
}

void clearStandInLayoutRequests()
{
    layoutRequests().clear();
}

QString windowClass(GameCode game)
{
    return QLatin1String(setupWindow(game).className);
}

} // namespace PrintSetup

PrintSetupStandIn::PrintSetupStandIn(GameCode game, QWidget *owner)
    : QWidget(owner)
    , m_game(game)
{
    const SetupWindow &sw = setupWindow(game);
    setObjectName(QLatin1String(sw.className));
    setWindowTitle(QString::fromUtf8(sw.caption));

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto *pageLayout = new QVBoxLayout(TabSheet3);
    m_list = new BetListView(TabSheet3);
    m_list->setObjectName(QStringLiteral("Listapostas"));
    pageLayout->addWidget(m_list);
    m_records_label = new QLabel(TabSheet3);
    m_records_label->setObjectName(QStringLiteral("TabelaMemoria3"));
    pageLayout->addWidget(m_records_label);
    m_pages->addTab(TabSheet3, QString::fromUtf8("Números a Ímprimir"));
    layout->addWidget(m_pages);
    showRecordCount();
    resize(420, 360);
}

PrintSetupStandIn::~PrintSetupStandIn() = default;

BetListModel &PrintSetupStandIn::Listapostas()
{
    return *m_list->betList();
}

void PrintSetupStandIn::clearTabelaMemoria3()
{
    // Just a number stands for the table's records. Every change must be followed by
    // showRecordCount(), or the label falls behind m_records.
    m_records = 0;
    showRecordCount();
}

void PrintSetupStandIn::appendBlankTabelaMemoria3()
{
    ++m_records;
    showRecordCount();
}

void PrintSetupStandIn::showTabSheet3()
{
    m_pages->setCurrentWidget(TabSheet3);
}

void PrintSetupStandIn::showRecordCount()
{
    m_records_label->setText(QString::number(m_records));
}

void PrintSetupStandIn::showEvent(QShowEvent *e)
{
    // Qt can send this event more than once in a window's life, so ShowMainControls is called
    // again at later showings.
    const SetupWindow &sw = setupWindow(m_game);
    ShowMainControls({QLatin1String(sw.sidePanelButton), QLatin1String(sw.bar)});
    QWidget::showEvent(e);
}

void PrintSetupStandIn::closeEvent(QCloseEvent *e)
{
    // Names the button alone; the bar that showEvent() passes along with it is not in this list.
    HideMainControls({QLatin1String(setupWindow(m_game).sidePanelButton)});
    QWidget::closeEvent(e);
}
