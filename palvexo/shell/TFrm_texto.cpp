/*
 * Builds the main frame around an MDI area and drives it from start-up to exit. The constructor
 * makes the panels, bars, status bar, menus and timers, then lets the registered builders add to
 * them. FormCreate loads skin and wallpaper before the window is seen, and FormShow runs once at
 * the first showing to check the database schema and remove update leftovers. Choosing a game
 * swaps wallpaper and toolbar through the per-game lookups, while named controls are shown or
 * hidden through setControlVisible. Every close goes through closeEvent, which asks once and waits
 * for running work before it ends the message loop.
 */
#include "TFrm_texto.h"
#include "DeliveredLook.h"
#include "Controls.h"
#include "Database.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "HoverHelp.h"
#include "LongLoop.h"
#include "OutsideAddresses.h"
#include "PlayerFile.h"
#include "ProgramFolder.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TFrm_configuracoes.h"
#include "ToolWindows.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTimer>
#include <QEvent>
#include <limits>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

// Set in the constructor and cleared in the destructor, so it is null outside the window's life.
// The tool-window functions test it before they reach for the frame.
TFrm_texto *Frm_texto = nullptr;

namespace {

// FormCreate throws when the skin or wallpaper cannot be loaded. The error is reported here and
// the window is still returned, so start-up goes on with a frame that is built but only partly
// dressed.
const Startup::Registrar registerTFrm_texto(Startup::TFrm_texto, "TFrm_texto", [] {
    auto *w = new TFrm_texto();
    try {
        w->FormCreate();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
    return w;
});

// The list lives inside a function so that it exists at the first call. Builders are registered
// from static objects in other source files, whose order of construction C++ does not fix; a plain
// global might not be constructed yet.
std::vector<TFrm_texto::Builder> &builders()
{
    static std::vector<TFrm_texto::Builder> list;
    return list;
}

// Places the side panels of the strip side by side from its left edge, each at its own
// width and the strip's height, whenever one is shown or hidden or the strip resizes.
class StripPlacer : public QObject {
public:
    // Filters the strip and every bar, because a change in either can move the bars. As a child of
    // the strip it is freed with it, so the creator keeps no pointer.
    StripPlacer(QWidget *strip, const QList<QToolBar *> &bars)
        : QObject(strip)
        , m_strip(strip)
        , m_bars(bars)
    {
        strip->installEventFilter(this);
        for (QToolBar *b : bars)
            b->installEventFilter(this);
    }

protected:
    // ShowToParent and HideToParent also arrive while the strip itself is hidden, when a bar gets
    // no plain Show or Hide. Returning false lets each event go on to its widget.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Hide
            || e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            place();
        return false;
    }

private:
    // Walks the bars in list order and gives each shown one the next free x. With only CoolBar6
    // and CoolBar8 shown, both 41 wide, they land at x = 0 and x = 41. isHidden() looks at the
    // bar's own flag, so bars are placed even while the strip is hidden. A resize made here comes
    // back through the filter, but the repeat finds the same geometry and changes nothing more.
    void place()
    {
        int x = 0;
        for (QToolBar *b : std::as_const(m_bars)) {
            if (b->isHidden())
                continue;
            b->setGeometry(x, 0, b->width(), m_strip->height());
            x += b->width();
        }
    }

    QWidget *m_strip;
    QList<QToolBar *> m_bars;
};

// The explicit hide() matters: a child that was never hidden would appear together with its
// parent, whereas these bars stay away until something shows them by name or by game.
QToolBar *makeBar(const char *name, Qt::Orientation orientation, QWidget *parent)
{
    auto *b = new QToolBar(parent);
    b->setObjectName(QLatin1String(name));
    b->setOrientation(orientation);
    b->setMovable(false);
    b->setFloatable(false);
    b->hide();
    return b;
}

} // namespace

WallpaperArea::WallpaperArea(QWidget *parent)
    : QMdiArea(parent)
{
    setObjectName(QStringLiteral("Image1"));
    // A window opened or brought to the front keeps its own size, as the open-or-activate
    // rule sets it to normal: a small chooser is not stretched over the whole area because
    // another window stands maximised.
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // A window that does not fit (one of fixed size under the toolbars) is scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QImage WallpaperArea::readPicture(const QString &file)
{
    // Through its decoder, which reads only the bytes it needs: a file that is no picture
    // (a sparse file of zeros) is refused after its first bytes, not read whole first.
    // The decoder's own limit bounds the pixels of a picture.
    QFile opened;
    PlayerFile::Options any;
    // Lifts the size bound for pictures only; applySkin sets a real one for its own files.
    any.maxBytes = std::numeric_limits<qint64>::max();
    if (!PlayerFile::open(file, opened, any).ok())
        return {};
    // The reader only borrows the open file, so the file object has to outlive the read. A failed
    // decode gives a null image, which loadPicture takes as its failure sign.
    QImageReader reader(&opened);
    return reader.read();
}

bool WallpaperArea::loadPicture(const QString &file)
{
    // Read into a local first: the picture and its file name change together or not at all, so
    // pictureFile() keeps naming the picture on screen after a failed load.
    const QImage img = readPicture(file);
    if (img.isNull())
        return false;
    m_picture = img;
    m_file = file;
    viewport()->update();
    return true;
}

void WallpaperArea::setStretch(bool stretch)
{
    m_stretch = stretch;
    viewport()->update();
}

// The base class paints its background first and the picture goes over it. With no picture loaded
// that background is what remains.
void WallpaperArea::paintEvent(QPaintEvent *e)
{
    QMdiArea::paintEvent(e);
    if (m_picture.isNull())
        return;
    // A scroll area's content is painted on its viewport; a painter opened on the area itself
    // would not work inside this event.
    QPainter p(viewport());
    const QRect r = viewport()->rect();
    if (m_stretch) {
        p.drawImage(r, m_picture);
    } else {
        // Keeps the picture's own size and centres it. In an 800 x 600 viewport the centre is
        // (399, 299), so a 200 x 100 picture starts at (300, 250). One 1000 pixels wide starts at
        // x = -100 and loses an equal strip on both sides.
        QRect target(QPoint(0, 0), m_picture.size());
        target.moveCenter(r.center());
        p.drawImage(target, m_picture);
    }
}

// The order of the steps counts. The bars are parented to Panel1 and Panel2, the clock writes to
// the status labels, and the builders may use any public pointer. Those pointers have no initial
// value in the class, so none may be read before the step that sets it.
TFrm_texto::TFrm_texto(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new WallpaperArea(this))
{
    setObjectName(QStringLiteral("Frm_texto"));
    setWindowTitle(QStringLiteral("Palvexo"));
    resize(1024, 700);
    // The frame fills the screen; the size above is only what "restore" gives back.
    setWindowState(Qt::WindowMaximized);
    // Set before the builders run, so code they call can already find the frame through the global
    // pointer.
    Frm_texto = this;

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    column->addWidget(Panel1);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Wide enough for all five side panels, which add up to 202 pixels. showStrip() replaces this
    // width with 40 when the strip is brought up.
    Panel2->setFixedWidth(210);
    Panel2->hide();
    row->addWidget(Panel2);
    // The stretch factor gives the MDI area all the width the strip leaves, and all of the row
    // when the strip is hidden.
    row->addWidget(m_area, 1);
    column->addLayout(row, 1);
    setCentralWidget(central);

    buildBars();
    buildStatusBar();
    buildMenus();

    // The first tick comes a second after the message loop starts to deliver timers; until then
    // the date and time labels are blank.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TFrm_texto::Timer1Timer));
    Timer1->start();

    // Created idle. FormShow starts it only for an outdated schema, and its handler stops it, so
    // it fires once per start.
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(3000);
    connect(Timer3, &QTimer::timeout, this, guarded(this, &TFrm_texto::Timer3Timer));

    // Runs in order of registration. A builder added after this loop has no effect on this window.
    for (const Builder &b : builders())
        b(this);
}

void TFrm_texto::addBuilder(Builder builder)
{
    builders().push_back(std::move(builder));
}

TFrm_texto::~TFrm_texto()
{
    // Clears the pointer only if it still names this window, so the end of one frame cannot wipe
    // the pointer to another. This happens before the base classes free the children, so handlers
    // that run then find null rather than a half-destroyed frame.
    if (Frm_texto == this)
        Frm_texto = nullptr;
}

// The five toolbars share a vertical layout in Panel1, where hidden ones take up no room. The side
// panels get no layout in Panel2; StripPlacer sets their positions.
void TFrm_texto::buildBars()
{
    auto *top = new QVBoxLayout(Panel1);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    CoolBar1 = makeBar("CoolBar1", Qt::Horizontal, Panel1);
    CoolBar2 = makeBar("CoolBar2", Qt::Horizontal, Panel1);
    CoolBar3 = makeBar("CoolBar3", Qt::Horizontal, Panel1);
    CoolBar7 = makeBar("CoolBar7", Qt::Horizontal, Panel1);
    CoolBar10 = makeBar("CoolBar10", Qt::Horizontal, Panel1);
    for (QToolBar *b : {CoolBar1, CoolBar2, CoolBar3, CoolBar7, CoolBar10})
        top->addWidget(b);

    // Never shown: the start-up timer presses it to start the database refresh.
    spb_versao = new Controls::SpeedButton(CoolBar3);
    spb_versao->setObjectName(QStringLiteral("spb_versao"));
    spb_versao->hide();

    // Left to right at their own widths: with the strip 40 pixels wide only the leftmost
    // visible panel shows (a layout would squeeze them all in).
    CoolBar4 = makeBar("CoolBar4", Qt::Vertical, Panel2);
    CoolBar6 = makeBar("CoolBar6", Qt::Vertical, Panel2);
    CoolBar8 = makeBar("CoolBar8", Qt::Vertical, Panel2);
    CoolBar9 = makeBar("CoolBar9", Qt::Vertical, Panel2);
    CoolBar5 = makeBar("CoolBar5", Qt::Vertical, Panel2);
    // The order here is the order from the left edge, not that of the games or of the numbers in
    // the names. With all five shown they would start at x = 0, 40, 81, 122 and 162.
    const std::pair<QToolBar *, int> panels[] = {{CoolBar4, 40}, {CoolBar6, 41}, {CoolBar8, 41}, {CoolBar9, 40}, {CoolBar5, 40}};
    QList<QToolBar *> order;
    for (const auto &[bar, width] : panels) {
        bar->setFixedWidth(width);
        order << bar;
    }
    new StripPlacer(Panel2, order);
}

void TFrm_texto::buildStatusBar()
{
    stbdatahora = new QStatusBar(this);
    stbdatahora->setObjectName(QStringLiteral("stbdatahora"));
    stbdatahora->setSizeGripEnabled(false);
    const int widths[] = {100, 100, 400, 100};
    for (int i = 0; i < 4; ++i) {
        auto *l = new QLabel(stbdatahora);
        l->setObjectName(QStringLiteral("stbdatahora_%1").arg(i));
        // The last panel, the refresh's progress text, runs to the end of the bar.
        if (i < 3)
            l->setFixedWidth(widths[i]);
        else
            l->setMinimumWidth(widths[i]);
        l->setAlignment(i < 3 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        stbdatahora->addWidget(l, i < 3 ? 0 : 1);
        // The position in this list is the panel's index for showClock() and statusPanel(), so a
        // label inserted in between would shift the others.
        m_panels << l;
    }
    setStatusBar(stbdatahora);
}

// Every entry gets an object name because setControlVisible() finds menu entries by it; renaming
// one breaks callers that pass the old name.
void TFrm_texto::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    Look::keepMdiButtonsReadable(bar);
    // A null handler leaves the entry unconnected, as for Ajuda2, which only carries a tick for
    // others to read.
    auto item = [this](QMenu *menu, const char *name, const QString &text, void (TFrm_texto::*handler)()) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (handler)
            connect(a, &QAction::triggered, this, guarded(this, handler));
        return a;
    };
    auto menu = [bar](const char *name, const QString &text) {
        QMenu *m = bar->addMenu(text);
        m->setObjectName(QLatin1String(name));
        // A menu and its title in the bar are separate objects. The suffix keeps their names
        // apart, so the title is reached as, say, "Exibir1_item".
        m->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("_item"));
        // Qt does not show the tool tips of menu entries unless this is switched on.
        m->setToolTipsVisible(true);
        return m;
    };

    GrandeLivro1 = menu("GrandeLivro1", QStringLiteral("Arquivo"));
    N4 = GrandeLivro1->addSeparator();
    N4->setObjectName(QStringLiteral("N4"));
    Sair = item(GrandeLivro1, "Sair", QStringLiteral("sair"), &TFrm_texto::BTNSairClick);
    // A second name for the same action: hiding or disabling one affects the other.
    ACsair = Sair;

    Configuraes1 = menu("Configuraes1", QStringLiteral("Configurações"));
    Configuraes1->menuAction()->setToolTip(QStringLiteral("Escolha a melhor Aparência para o seu gosto"));
    configuracoes = item(Configuraes1, "configuracoes", QStringLiteral("Configurar Software"), &TFrm_texto::configuracoesClick);

    Exibir1 = menu("Exibir1", QStringLiteral("Exibir"));
    BarradeStatus = item(Exibir1, "BarradeStatus", QStringLiteral("Barra de Status"), &TFrm_texto::BarradeStatusClick);
    BarradeFerramentas = item(Exibir1, "BarradeFerramentas", QStringLiteral("Barra de Ferramentas"), &TFrm_texto::BarradeFerramentasClick);
    BarraLateral1 = item(Exibir1, "BarraLateral1", QStringLiteral("Barra Lateral"), &TFrm_texto::BarraLateral1Click);
    for (QAction *a : {BarradeStatus, BarradeFerramentas, BarraLateral1}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    Janelas1 = menu("Janelas1", QStringLiteral("Janelas"));
    LadoaLado1 = item(Janelas1, "LadoaLado1", QStringLiteral("Lado a Lado"), &TFrm_texto::LadoaLado1Click);
    Cascata1 = item(Janelas1, "Cascata1", QStringLiteral("Cascata"), &TFrm_texto::Cascata1Click);
    Janelas1->addSeparator();
    MinimizarTodas1 = item(Janelas1, "MinimizarTodas1", QStringLiteral("Minimizar Todas"), &TFrm_texto::MinimizarTodas1Click);
    FecharTodas1 = item(Janelas1, "FecharTodas1", QStringLiteral("Fechar Todas"), &TFrm_texto::FecharTodas1Click);

    Ajuda1 = menu("Ajuda1", QStringLiteral("Ajuda"));
    Atualizar_pg = item(Ajuda1, "Atualizar_pg", QStringLiteral("Atualizações"), &TFrm_texto::Atualizar_pgClick);
    Suporte1 = item(Ajuda1, "Suporte1", QStringLiteral("Suporte"), &TFrm_texto::Suporte1Click);
    Sobre1 = item(Ajuda1, "Sobre1", QStringLiteral("Sobre"), &TFrm_texto::Sobre1Click);
    // Ticked at every start, never stored; the windows' tip handlers read it.
    Ajuda2 = item(Ajuda1, "Ajuda2", QStringLiteral("Ajuda"), nullptr);
    Ajuda2->setCheckable(true);
    Ajuda2->setChecked(true);
    Ajuda2->setToolTip(QStringLiteral("Para obter ajuda marque aqui e passe o mouse em cima dos botões"));

    // These entries sit directly in the menu bar with no drop-down, so one click switches the
    // game.
    auto mode = [this, bar](const char *name, const QString &text, void (TFrm_texto::*handler)()) {
        QAction *a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, guarded(this, handler));
        return a;
    };
    FechamentosGarantidos1 = mode("FechamentosGarantidos1", QStringLiteral("Quina"), &TFrm_texto::FechamentosGarantidos1Click);
    Lotofcil9 = mode("Lotofcil9", QStringLiteral("Lotofácil"), &TFrm_texto::Lotofcil9Click);
    Megasena1 = mode("Megasena1", QStringLiteral("Megasena"), &TFrm_texto::Megasena1Click);
    Duplasena1 = mode("Duplasena1", QStringLiteral("Duplasena"), &TFrm_texto::Duplasena1Click);
    Lotomania1 = mode("Lotomania1", QStringLiteral("Lotomania"), &TFrm_texto::Lotomania1Click);
}

// The file has to be read within the size limit, look like a skin and pass the check of its
// pictures before anything is applied. A failure at any of these leaves the present look and
// m_skinFile as they were. The program's own state and tip styles are handed over with each skin.
bool TFrm_texto::applySkin(const QString &file)
{
    QByteArray sheet;
    PlayerFile::Options skin;
    skin.maxBytes = Look::MaxSkinBytes;
    if (!PlayerFile::readAll(file, sheet, skin).ok() || !Look::isSkinText(sheet)
        || !Look::skinPicturesAreFiles(QString::fromUtf8(sheet)))
        return false;
    Look::applySkin(Look::parseSkin(QString::fromUtf8(sheet)), Look::stateStyleSheet() + HoverHelp::tipStyleSheet());
    m_skinFile = file;
    return true;
}

void TFrm_texto::loadWallpaper(const QString &file)
{
    if (!m_area->loadPicture(file))
        throw std::runtime_error(QStringLiteral("Não foi possível carregar a imagem %1").arg(file).toStdString());
}

// Only an unset or missing file falls back to the default. One that exists but cannot be loaded
// raises an error, and the steps after it are not run: a failed skin also skips the wallpaper and
// the hover help.
void TFrm_texto::FormCreate()
{
    // Without a data module both names stay empty, which leads to the default files below.
    const QString initialskin = DM ? DM->initialskin : QString();
    const QString initialimage = DM ? DM->initialimage : QString();

    // The title-bar close is not offered: the program is left through "Sair".
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    const QString skin = (!initialskin.isEmpty() && QFileInfo::exists(initialskin))
        ? initialskin : ProgramFolder::file(QStringLiteral("default.skn"));
    if (!applySkin(skin))
        throw std::runtime_error(QStringLiteral("Não foi possível carregar o arquivo %1").arg(skin).toStdString());

    loadWallpaper((!initialimage.isEmpty() && QFileInfo::exists(initialimage))
                      ? initialimage : ProgramFolder::file(QStringLiteral("default.jpg")));

    HoverHelp::install();
}

// Show events come again later, for instance when the window is restored from the taskbar, so the
// flag limits FormShow to the first. It is set before the call: neither a failure in FormShow nor
// a show event during one of its message boxes can start it twice.
void TFrm_texto::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QMainWindow::showEvent(e);
        if (m_shown)
            return;
        m_shown = true;
        FormShow();
    });
}

void TFrm_texto::FormShow()
{
    // The first game bar shown is that of Lotofácil, which matches default.jpg, the fallback
    // wallpaper.
    CoolBar1->show();
    for (QToolBar *b : {CoolBar2, CoolBar3, CoolBar7, CoolBar10, CoolBar4, CoolBar6, CoolBar8, CoolBar9, CoolBar5})
        b->hide();

    if (DM) {
        // The schema check and the clean-up below still run when the draws cannot be read.
        try {
            // One try around the whole loop: the first set that fails ends it with a single
            // report, and those after it are not reopened.
            for (RowSet *s : {DM->ADOTabLotom15Pedras, DM->ADOTabLotom6Pedras_quina, DM->ADOTabImprimir,
                              DM->ADOTabImprimir_quina})
                s->reopen();
        } catch (const std::exception &ex) {
            Db::reportError(ex);
        }
    }

    QString error;
    // Only Outdated leads to a refresh, begun by Timer3 three seconds later so that the window can
    // appear first. The other results leave the database alone.
    switch (checkSchema(DM, &error)) {
    case SchemaState::Outdated:
        Timer3->start();
        break;
    case SchemaState::Unreadable:
        Dialogs::errorBox(QStringLiteral("Não foi possível ler a versão do banco de dados; ele não será substituído.")
                          + QStringLiteral("\r\n") + error);
        break;
    case SchemaState::NotOpened:   // its failure was told when the modules were created
    case SchemaState::Current:
        break;
    }
    Db::endStartupReport();

    // A file that cannot be removed is passed over without a message and is tried again at the
    // next start.
    for (const QString &f : leftoverUpdateFiles()) {
        const QString path = ProgramFolder::file(f);
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
}

// Opening and reading have separate try blocks, because a database that did not open and one whose
// version cannot be read are treated differently by FormShow. The test is for equality, so a
// version higher than CurrentSchemaVersion also counts as Outdated.
TFrm_texto::SchemaState TFrm_texto::checkSchema(TDM *dm, QString *error)
{
    // The text is optional: a caller that passes no string gets just the state. With a null data
    // module the string is left untouched.
    const auto fail = [error](SchemaState state, const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return state;
    };
    if (!dm)
        return SchemaState::NotOpened;
    try {
        dm->openConnection();
    } catch (const std::exception &e) {
        return fail(SchemaState::NotOpened, e);
    }
    try {
        return Db::schemaVersion(dm->ADOConnection1()) == Db::CurrentSchemaVersion ? SchemaState::Current
                                                                                   : SchemaState::Outdated;
    } catch (const std::exception &e) {
        return fail(SchemaState::Unreadable, e);
    }
}

QStringList TFrm_texto::leftoverUpdateFiles()
{
    return {QStringLiteral("Tmp/palvex.inf"), QStringLiteral("Tmp/palvex.pkg"), QStringLiteral("Tmp/Updater.exe")};
}

void TFrm_texto::Timer3Timer()
{
    // Stopped before the click: the timer repeats, and if the click's work lets events through,
    // another tick could press the button again.
    Timer3->stop();
    spb_versao->Click();
}

void TFrm_texto::Timer1Timer()
{
    showClock(QDateTime::currentDateTime());
}

// Takes the moment as an argument, so any date can be shown without waiting for the timer. Needs
// the labels made by buildStatusBar().
void TFrm_texto::showClock(const QDateTime &now)
{
    m_panels[0]->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
    m_panels[1]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
    m_panels[2]->setText(LongDateText(now.date()));
}

// The date must be valid, since month() is 0 for an invalid one and the month index would be -1.
// For 12 December 2026, a Saturday, dayOfWeek() is 6 and picks "Sabado", and month 12 picks index
// 11, "Dezembro". A Sunday is 7, and 7 % 7 = 0 picks "Domingo".
QString TFrm_texto::LongDateText(const QDate &date)
{
    static const char *const weekdays[] = {"Domingo", "Segunda-Feira", "Terça-Feira", "Quarta-Feira",
                                           "Quinta-Feira", "Sexta-Feira", "Sabado"};
    static const char *const months[] = {"Janeiro", "fevereiro", "Março", "Abril", "Maio", "Junho",
                                         "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Qt numbers the weekdays from Monday = 1 to Sunday = 7.
    const QString weekday = QString::fromUtf8(weekdays[date.dayOfWeek() % 7]);
    return QStringLiteral("%1,%2 de %3 de %4")
        .arg(weekday)
        .arg(date.day())
        .arg(QString::fromUtf8(months[date.month() - 1]))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QLabel *TFrm_texto::statusPanel(int index) const
{
    // value() gives null for an index out of range, where the subscript used in showClock()
    // demands a valid one.
    return m_panels.value(index);
}

// Gives a bare file name; selectGameMode() places it in the program folder. A new game needs a
// case here and in the two lookups below.
QString TFrm_texto::wallpaperFile(GameCode game)
{
    switch (game) {
    case GameCode::Lotofacil: return QStringLiteral("default.jpg");
    case GameCode::Quina: return QStringLiteral("default1.jpg");
    case GameCode::MegaSena: return QStringLiteral("default2.jpg");
    case GameCode::DuplaSena: return QStringLiteral("default3.jpg");
    case GameCode::Lotomania: return QStringLiteral("default4.jpg");
    }
    return {};
}

// SwitchGameBars() calls through the result without a null test, so every game code it is given
// must have a bar here and a panel in sidePanel().
QToolBar *TFrm_texto::toolbar(GameCode game) const
{
    switch (game) {
    case GameCode::Lotofacil: return CoolBar1;
    case GameCode::Quina: return CoolBar2;
    case GameCode::MegaSena: return CoolBar3;
    case GameCode::DuplaSena: return CoolBar7;
    case GameCode::Lotomania: return CoolBar10;
    }
    return nullptr;
}

// The panels do not follow the numbering of the toolbars: MegaSena has CoolBar5, though it stands
// last in the strip's order.
QToolBar *TFrm_texto::sidePanel(GameCode game) const
{
    switch (game) {
    case GameCode::Lotofacil: return CoolBar4;
    case GameCode::Quina: return CoolBar6;
    case GameCode::MegaSena: return CoolBar5;
    case GameCode::DuplaSena: return CoolBar8;
    case GameCode::Lotomania: return CoolBar9;
    }
    return nullptr;
}

// At this width only the bar placed at x = 0 is in view; any further shown panel starts at 40 or
// beyond and is cut off.
void TFrm_texto::showStrip()
{
    Panel2->setFixedWidth(40);
    Panel2->show();
}

// Looks among the widgets of the two panels first and among the menu actions only when no widget
// has the name. The first match is the one changed.
bool TFrm_texto::setControlVisible(const QString &name, bool visible)
{
    // An empty name could match children that have no name of their own, so it is turned away
    // before the search.
    if (name.isEmpty())
        return false;
    // Only the main window's own controls: never a control inside a tool window.
    auto ownControl = [this](const QObject *o) {
        for (; o; o = o->parent())
            if (o == m_area)
                return false;
        return true;
    };
    QWidget *w = nullptr;
    // A panel's own name takes precedence over a child's, and a child found in Panel1 over one in
    // Panel2.
    for (QWidget *panel : {Panel1, Panel2}) {
        if (panel->objectName() == name)
            w = panel;
        else if (!w)
            w = panel->findChild<QWidget *>(name);
    }
    if (w) {
        // A widget placed on a tool bar is shown and hidden through its action.
        if (auto *bar = qobject_cast<QToolBar *>(w->parentWidget())) {
            // The tool bar's layout follows the action's visibility, so a direct hide of the
            // widget would not hold reliably. A child that was never added to the bar, such as
            // spb_versao, has no action and falls through to the plain setVisible() below.
            const auto actions = bar->actions();
            for (QAction *a : actions)
                if (bar->widgetForAction(a) == w) {
                    a->setVisible(visible);
                    return true;
                }
        }
        w->setVisible(visible);
        return true;
    }
    // This search goes through the whole window, tool windows included, hence the test of each
    // result.
    const auto actions = findChildren<QAction *>(name);
    for (QAction *a : actions)
        if (ownControl(a)) {
            a->setVisible(visible);
            return true;
        }
    return false;
}

void TFrm_texto::selectGameMode(GameCode game)
{
    // Comes first because it throws when the picture cannot be read; the bars then still belong to
    // the previous game.
    loadWallpaper(ProgramFolder::file(wallpaperFile(game)));
    SwitchGameBars(game, Bars::toolbar());
    // Runs after the switch, so no game's side panel is left showing when the mode has just
    // changed.
    for (QToolBar *b : {CoolBar4, CoolBar6, CoolBar8, CoolBar9, CoolBar5})
        b->hide();
}

void TFrm_texto::BTNSairClick()
{
    close();
}

void TFrm_texto::configuracoesClick()
{
    OpenToolWindow<TFrm_configuracoes>();
}

// isHidden() tells whether the widget itself was hidden, not whether it can be seen right now. The
// two handlers below toggle their panels the same way.
void TFrm_texto::BarradeStatusClick()
{
    stbdatahora->setVisible(stbdatahora->isHidden());
}

void TFrm_texto::BarradeFerramentasClick()
{
    // The toolbars keep their own visibility inside the panel.
    Panel1->setVisible(Panel1->isHidden());
}

void TFrm_texto::BarraLateral1Click()
{
    Panel2->setVisible(Panel2->isHidden());
}

void TFrm_texto::LadoaLado1Click()
{
    m_area->tileSubWindows();
}

void TFrm_texto::Cascata1Click()
{
    m_area->cascadeSubWindows();
}

void TFrm_texto::MinimizarTodas1Click()
{
    const auto subs = m_area->subWindowList(QMdiArea::StackingOrder);
    // A closed tool window stays in the list, hidden, until it is destroyed; showMinimized() would
    // bring it back into view. The list is a copy, so restacking during the loop does no harm.
    for (QMdiSubWindow *s : subs)
        if (!s->isHidden())
            s->showMinimized();
}

void TFrm_texto::FecharTodas1Click()
{
    CloseAllToolWindows();
}

void TFrm_texto::Atualizar_pgClick()
{
    // A QDialog is also a QWidget, so the dialog test has to come first for the window to run
    // modally. If there is no such object both casts give null and nothing happens.
    QObject *o = Startup::object(QStringLiteral("TForm2"));
    if (auto *d = qobject_cast<QDialog *>(o))
        d->exec();
    else if (auto *w = qobject_cast<QWidget *>(o))
        w->show();
}

void TFrm_texto::Suporte1Click()
{
    OutsideAddresses::openInBrowser(QLatin1String(OutsideAddresses::Support));
}

void TFrm_texto::Sobre1Click()
{
    // A new about box at every click, owned by the application.
    if (QWidget *w = ToolWindows::create(QStringLiteral("Tfrm_sobre"), nullptr)) {
        // Nothing keeps a pointer to the box, so closing it has to free it, or each click would
        // leave another one behind.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
}

// The windows are closed before the question is put, so after a No the frame stays open with the
// strip hidden and its tool windows closed; nothing here opens them again.
bool TFrm_texto::FormCloseQuery()
{
    Panel2->hide();
    CoolBar4->hide();
    CloseAllToolWindows();
    return Dialogs::messageBox(QStringLiteral("Tem Certeza Que Deseja Sair Do Programa?"),
                               QStringLiteral("mtconfirmation"), Dialogs::Yes | Dialogs::No,
                               Dialogs::Icon::Question)
        == Dialogs::Yes;
}

// A first close asks. No keeps the window; Yes with nothing running accepts the event and ends the
// loop. Yes with a run still active refuses this event and closes again once the run is over.
void TFrm_texto::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        // Every close, from "Sair" or from the window manager, takes the same path.
        if (m_exitConfirmed) {
            e->accept();
            return;
        }
        if (!FormCloseQuery()) {
            e->ignore();
            return;
        }
        // Never set back to false. It is what lets the later close() pass without asking the
        // player a second time.
        m_exitConfirmed = true;
        if (LongLoop::anyActive()) {
            // A window's run still works: its close is put off and the run stops; the
            // program stays on the screen until then, and ends after it.
            e->ignore();
            LongLoop::whenIdle(this, guarded([this] {
                // Enters closeEvent() again, which now accepts at the first test and returns
                // without ending the loop, so the exit call has to follow here.
                close();
                QCoreApplication::exit(0);
            }));
            return;
        }
        e->accept();
        // Ends the message loop without closing the other windows again.
        QCoreApplication::exit(0);
    });
}
