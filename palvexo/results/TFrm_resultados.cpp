/*
 * Shows the results window and starts the import for the game and server the player picks. The
 * Games table ties each game to its button, its two server radios and their captions, and the
 * controls are found by object name from it. An opener calls setUpFromToolbar() or
 * setUpFromMenu(), a radio click adjusts the button, and a press goes through ButtonClick() to
 * RunImport(). While an import runs, m_importing turns away a second press and holds the window
 * open; a close asked for meanwhile is carried out at the end.
 */
#include "TFrm_resultados.h"
#include "Anchors.h"
#include "DeliveredLook.h"
#include "Controls.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "ProgramFolder.h"
#include "OutsideAddresses.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "ResultsGames.h"
#include "TDMROBO.h"
#include "TableSnapshot.h"
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSysInfo>
#include <QTableView>
#include <QUrl>
#include <array>

namespace {

// Constructed with the program's static objects, so the window class is registered without a call
// from elsewhere.
const ToolWindowClass<TFrm_resultados> registerTFrm_resultados;

// Used when the toolbar opens the window and after any radio click; the menu opens with a place of
// its own.
const QRect ImportButtonPlace(265, 447, 252, 25);

// The names are the object names given to the controls in the constructor. Later lookups go by
// these strings, so a name changed here changes both the control and the search for it, but not
// the literal names used for the radio fields.
struct WindowGame {
    GameCode code;
    int index;                   // the game index of RunImport
    const char *button;
    int tag;
    const char *first;           // the "Primeiro" radio
    const char *second;          // the "Segundo" radio
    const char *firstCaption;    // the caption the "Primeiro" radio gives the button (UTF-8)
    const char *secondCaption;   // the caption the "Segundo" radio gives it
    const char *openerCaption;   // the caption the openers give it
};

// The tag is the game index plus one, and ButtonClick() subtracts one to get back to it: Quina has
// tag 2 and index 1. A tag of 0 is thereby free to mean that a control has none.
const std::array<WindowGame, 5> Games{{
    {GameCode::MegaSena, 0, "Button2", 1, "RBTMS3", "RBTMS2", "Atualizar Resultados da Megasena(Segundo)",
     "Atualizar Resultados da Megasena (Primeiro)", "Atualizar Resultados da Megasena"},
    {GameCode::Quina, 1, "Button1", 2, "RBTQ3", "RBTQ2", "Atualizar Resultados da Quina (Segundo)",
     "Atualizar Resultados da Quina (primeiro)", "Atualizar Resultados da Quina"},
    {GameCode::Lotofacil, 2, "button3", 3, "RBT3", "RBT2", "Atualizar Resultados da Lotofácil (Segundo)",
     "Atualizar Resultados da Lotofácil (Primeiro)", "Atualizar Resultados da Lotofácil agora"},
    {GameCode::Lotomania, 3, "Button4", 4, "RBTMANIA3", "RBTMANIA2", "Atualizar Resultados da Lotomania (segundo)",
     "Atualizar Resultados da Lotomania (primeiro)", "Atualizar Resultados da Lotomania (primeiro)"},
    {GameCode::DuplaSena, 4, "Button5", 5, "RBTDS3", "RBTDS2", "Atualizar Resultados da DuplaSena (segundo)",
     "Atualizar Resultados da DuplaSena (primeiro)", "Atualizar Resultados da DuplaSena"},
}};

// A code without an entry gets the first game, so callers may use the reference without a check.
const WindowGame &windowGame(GameCode code)
{
    for (const WindowGame &g : Games)
        if (g.code == code)
            return g;
    return Games[0];
}

// The game whose radio this is, and whether it is the "Primeiro" one.
const WindowGame *gameOfRadio(const QObject *radio, bool *isFirst)
{
    // A null sender gives an empty name, which matches no entry and ends in nullptr. isFirst is
    // written only on a match, so the caller must test the pointer first.
    const QString name = radio ? radio->objectName() : QString();
    for (const WindowGame &g : Games) {
        if (name == QLatin1String(g.first) || name == QLatin1String(g.second)) {
            *isFirst = name == QLatin1String(g.first);
            return &g;
        }
    }
    return nullptr;
}

// The order in which the press of a button looks at the "Segundo" radios.
constexpr std::array<GameCode, 5> SecondRadioOrder{GameCode::Lotofacil, GameCode::Quina, GameCode::DuplaSena,
                                                   GameCode::MegaSena, GameCode::Lotomania};
// The order in which the import looks for the server: Lotofácil, Mega-Sena, Quina,
// Dupla Sena, Lotomania.
constexpr std::array<GameCode, 5> ServerRadioOrder{GameCode::Lotofacil, GameCode::MegaSena, GameCode::Quina,
                                                   GameCode::DuplaSena, GameCode::Lotomania};

// The leftover archives of earlier versions of the download, removed on close.
const std::array<const char *, 5> LeftoverArchives{"D_mgsasc.zip", "D_quina.zip", "D_lotfac.zip", "D_lotoma.zip",
                                                   "d_dplsen.zip"};

// Tutorial video pages: outside addresses of conf.ini, like the servers'.
constexpr const char *VideoKey = "VideoResultados";
// Read by the second video button, which setUpFromToolbar() shows for Lotomania alone.
constexpr const char *LotomaniaVideoKey = "VideoResultadosLotomania";

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// Creates the controls of all five games at once and leaves them hidden until an opener picks a
// game. The order matters: the fields and the anchors look the buttons and radios up by name, so
// these must already exist as children of the window.
TFrm_resultados::TFrm_resultados(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Frm_resultados"));
    setWindowTitle(QStringLiteral("Frm_resultados"));
    resize(790, 530);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(0, 0, 790, 41);
    spb_videos = new Controls::SpeedButton(QStringLiteral("Vídeo"), Panel1);
    spb_videos->setObjectName(QStringLiteral("spb_videos"));
    spb_videos->setGeometry(8, 8, 60, 25);
    spb_videos->onClick = [this] { spb_videosClick(); };
    Label37 = makeLabel(Panel1, "Label37", QStringLiteral("Assista ao vídeo sobre a atualização dos resultados"));
    Label37->setGeometry(76, 12, 400, 17);
    SpeedButton2 = new Controls::SpeedButton(QStringLiteral("Vídeo"), Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setGeometry(484, 8, 60, 25);
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    // This button and its label start hidden and are shown for one game only, in place of the
    // general video's pair.
    SpeedButton2->hide();
    Label5 = makeLabel(Panel1, "Label5", QStringLiteral("Assista ao vídeo da Lotomania"));
    Label5->setGeometry(552, 12, 230, 17);
    Label5->hide();

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(8, 48, 774, 290);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 344, 774, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    Label1 = makeLabel(this, "Label1",
                       QStringLiteral("Você pode atualizar os resultados  logo após o sorteio do mesmo pela Caixa "
                                      "Econômica Federal a partir das 20:30 horas"));
    Label1->setGeometry(120, 400, 660, 34);
    Label1->setWordWrap(true);
    Label4 = makeLabel(this, "Label4", QStringLiteral("Aguarde a mensagem de término para Fechar"));
    Label4->setGeometry(265, 478, 300, 17);
    Look::setStateColours(Label4, QColor(), QColor(0x80, 0, 0));
    Label3 = makeLabel(this, "Label3", QString());
    Label3->setGeometry(8, 505, 774, 17);

    SpeedButton1 = new Controls::SpeedButton(QStringLiteral("fechar"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(690, 447, 90, 25);
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };

    // The five buttons share one spot and the radio pairs share two, so just one game's controls
    // may be visible at a time. The opener and showOnly() see to that for the buttons.
    for (const WindowGame &g : Games) {
        auto *b = new Controls::Button(QString::fromUtf8(g.openerCaption), this);
        b->setObjectName(QLatin1String(g.button));
        b->setProperty("Tag", g.tag);
        b->setGeometry(ImportButtonPlace);
        b->onClick = [this](QObject *s) { ButtonClick(s); };
        b->hide();
        for (const char *name : {g.first, g.second}) {
            // Compares pointers, not text, which works because name was copied from g.first or
            // g.second in this very list.
            const bool first = name == g.first;
            auto *r = new Controls::RadioButton(first ? QStringLiteral("Primeiro") : QStringLiteral("Segundo"), this);
            r->setObjectName(QLatin1String(name));
            r->setGeometry(16, first ? 447 : 467, 80, 17);
            r->onClick = [this](QObject *s) { RadioClick(s); };
            r->hide();
        }
    }
    // The fields point to the same objects that the lookups by name return; ownership stays with
    // the window as their parent.
    Button2 = importButton(GameCode::MegaSena);
    Button1 = importButton(GameCode::Quina);
    button3 = importButton(GameCode::Lotofacil);
    Button4 = importButton(GameCode::Lotomania);
    Button5 = importButton(GameCode::DuplaSena);
    RBT3 = radio("RBT3");
    RBT2 = radio("RBT2");
    RBTMS3 = radio("RBTMS3");
    RBTMS2 = radio("RBTMS2");
    RBTQ3 = radio("RBTQ3");
    RBTQ2 = radio("RBTQ2");
    RBTDS3 = radio("RBTDS3");
    RBTDS2 = radio("RBTDS2");
    RBTMANIA3 = radio("RBTMANIA3");
    RBTMANIA2 = radio("RBTMANIA2");

    // The grid takes the room the window gets; what lies under it keeps to the foot.
    using A = Controls::Anchors;
    // Anchored to both left and right, a control widens with the window; anchored to the bottom
    // without the top, it keeps its distance from the foot. The grid has all four sides and so
    // takes the extra height.
    m_anchors = new A(this);
    m_anchors->fasten(Panel1, A::Left | A::Top | A::Right);
    m_anchors->fasten(DBGrid1, A::Left | A::Top | A::Right | A::Bottom);
    for (QWidget *w : std::initializer_list<QWidget *>{ProgressBar1, Label1, Label3})
        m_anchors->fasten(w, A::Left | A::Right | A::Bottom);
    m_anchors->fasten(Label4, A::Left | A::Bottom);
    m_anchors->fasten(SpeedButton1, A::Right | A::Bottom);
    for (const WindowGame &g : Games) {
        m_anchors->fasten(importButton(g.code), A::Left | A::Bottom);
        m_anchors->fasten(radio(g.first), A::Left | A::Bottom);
        m_anchors->fasten(radio(g.second), A::Left | A::Bottom);
    }
}

TFrm_resultados::~TFrm_resultados() = default;

Controls::Button *TFrm_resultados::importButton(GameCode game) const
{
    // Only direct children are searched, so a control of the same name deeper in the window cannot
    // be returned. The result is null when nothing matches.
    return findChild<Controls::Button *>(QLatin1String(windowGame(game).button), Qt::FindDirectChildrenOnly);
}

Controls::RadioButton *TFrm_resultados::radio(const char *name) const
{
    return findChild<Controls::RadioButton *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Hides the other four buttons and leaves the given one as it is: showing it is up to the caller.
void TFrm_resultados::showOnly(Controls::Button *button)
{
    for (Controls::Button *b : {Button2, Button1, button3, Button4, Button5})
        if (b != button)
            b->hide();
}

// Brings the button back to its opening state. Enabling and the caption are set each time because
// an earlier import may have left the waiting text on it.
void TFrm_resultados::showImportButton(GameCode code, const QRect &place)
{
    Controls::Button *b = importButton(code);
    b->setEnabled(true);
    b->setText(QString::fromUtf8(windowGame(code).openerCaption));
    b->show();
    m_anchors->place(b, place);
    showOnly(b);
}

// Puts the preselected radio on top and the other 20 pixels below: top 447 gives 447 and 467.
// Which server comes first is thus decided by the order of the arguments.
void TFrm_resultados::showDrawChoice(Controls::RadioButton *checked, Controls::RadioButton *other, int top)
{
    checked->show();
    m_anchors->place(checked, QRect(QPoint(16, top), checked->size()));
    checked->setChecked(true);
    other->show();
    m_anchors->place(other, QRect(QPoint(16, top + 20), other->size()));
}

void TFrm_resultados::setUpFromToolbar(GameCode code)
{
    // Run by name through Qt: a failure stops here and goes on to the caller (CarryAcross).
    atBoundary([&] {
        const WindowGame &g = windowGame(code);
        showImportButton(code, ImportButtonPlace);
        // The toolbar preselects the "Primeiro" radio, so without a further click the import uses
        // the first server.
        showDrawChoice(radio(g.first), radio(g.second), 447);
        // Lotomania has its own video, so the general button and label make way for the second
        // pair. The menu path does not make this exchange.
        if (code == GameCode::Lotomania) {
            SpeedButton2->show();
            Label5->show();
            spb_videos->hide();
            Label37->hide();
        }
    });
}

void TFrm_resultados::setUpFromMenu(GameCode code)
{
    // Run by name through Qt: a failure stops here and goes on to the caller (CarryAcross).
    atBoundary([&] {
        const WindowGame &g = windowGame(code);
        // The menu places the controls higher, with the button at 362 and the radios at 360 and
        // 380, and preselects the "Segundo" radio, which means the second server.
        showImportButton(code, QRect(265, 362, 252, 25));
        showDrawChoice(radio(g.second), radio(g.first), 360);
    });
}

// Besides changing the caption, a click moves the button to ImportButtonPlace, also when the menu
// had put it higher up. Other games' buttons are hidden, so the visible button belongs to the
// radio clicked.
void TFrm_resultados::RadioClick(QObject *sender)
{
    bool isFirst = false;
    const WindowGame *g = gameOfRadio(sender, &isFirst);
    if (!g)
        return;
    Controls::Button *b = importButton(g->code);
    b->setEnabled(true);
    b->setText(QString::fromUtf8(isFirst ? g->firstCaption : g->secondCaption));
    b->show();
    m_anchors->place(b, ImportButtonPlace);
    showOnly(b);
}

// Runs the whole import before it returns. A press that arrives while one is running is dropped by
// the m_importing test.
void TFrm_resultados::ButtonClick(QObject *sender)
{
    auto *pressed = qobject_cast<Controls::Button *>(sender);
    if (!pressed || m_importing)
        return;
    // The waiting caption is set for the first game in this order whose "Segundo" radio is
    // checked, and the loop stops there. With a "Primeiro" radio checked, the caption stays as it
    // was.
    for (GameCode code : SecondRadioOrder) {
        if (radio(windowGame(code).second)->isChecked()) {
            importButton(code)->setText(QStringLiteral("Aguarde um momento por favor"));
            break;
        }
    }

    pressed->setEnabled(false);
    SpeedButton1->setEnabled(false);
    m_importing = true;
    // Runs on every way out of the function, an exception included, so the buttons cannot stay
    // disabled. m_importing must be false before close() is called, or closeEvent() would refuse
    // again and just repeat the request. The caption is not restored here.
    const auto done = qScopeGuard([this, pressed] {
        pressed->setEnabled(true);
        SpeedButton1->setEnabled(true);
        m_importing = false;
        if (m_closeWhenDone) {
            m_closeWhenDone = false;
            close();
        }
    });

    // A missing property reads as 0 and lies outside 1 to 5, so nothing is imported. Tag 3 runs
    // index 2.
    const int tag = pressed->property("Tag").toInt();
    if (tag >= 1 && tag <= 5)
        RunImport(tag - 1);
}

// Finds the server and its address, binds the grid and the bar to a new TRoboLoterica, and lets it
// do the work. It returns once the import has succeeded or its error has been shown.
void TFrm_resultados::RunImport(int gameIndex)
{
    const ResultsGame *game = resultsGameByIndex(gameIndex);
    if (!game)
        return;
    // 0 stands for no choice yet. The "Primeiro" radios are looked at first, and the "Segundo"
    // ones count only when none of those is checked; with no radio checked at all the function
    // ends without a message.
    int server = 0;
    for (GameCode code : ServerRadioOrder)
        if (radio(windowGame(code).first)->isChecked())
            server = 1;
    if (server == 0)
        for (GameCode code : ServerRadioOrder)
            if (radio(windowGame(code).second)->isChecked())
                server = 2;
    if (server == 0)
        return;

    const QString base = ResultsServers::address(server);
    // Checked before any connection or download is started. The message names the section and key
    // of conf.ini, so the player can fill in the right line.
    if (base.isEmpty()) {
        Dialogs::showMessage(
            QStringLiteral("O endereço do %1 servidor de resultados não está configurado.\r"
                           "Informe-o no arquivo conf.ini, seção %2, chave %3.")
                .arg(server == 1 ? QStringLiteral("primeiro") : QStringLiteral("segundo"),
                     QLatin1String(OutsideAddresses::Section), ResultsServers::key(server)));
        return;
    }

    // Every write of the program goes through the main connection.
    if (DM)
        DM->openConnection();
    // The false argument fetches the connection without opening it, as that was done just above.
    // The object lives on the stack and with it the table model shown in the grid, so both end
    // with this function.
    TRoboLoterica robo(QSqlDatabase::database(QLatin1String(TDM::ConnectionName), false), TDMROBO::instance().http());
    // Bound before the import starts, so that the grid shows the table as soon as
    // ParseResultRows() loads it.
    DBGrid1->setModel(robo.table());
    connect(&robo, &TRoboLoterica::transferProgress, this, guarded([this](qint64 received, qint64 total) {
        // While the download runs, the bar counts bytes when the total is known. Otherwise the
        // range 0 to 0 makes Qt draw a busy bar without a value.
        if (total > 0) {
            ProgressBar1->setRange(0, int(qMin<qint64>(total, INT_MAX)));
            ProgressBar1->setValue(int(qMin(received, total)));
        } else {
            ProgressBar1->setRange(0, 0);
        }
    }));
    connect(&robo, &TRoboLoterica::parseProgress, this, guarded([this](int percent) {
        // Sets the range again because the download may have left it in bytes or as a busy bar;
        // from here on the value is a percentage.
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(percent);
    }));
    // Declared after robo and therefore destroyed before it: the grid lets go of the model while
    // the model still exists. It also ends a busy bar that a failed download would leave running.
    const auto unbind = qScopeGuard([this] {
        DBGrid1->setModel(nullptr);
        ProgressBar1->setRange(0, 100);
    });
    // The success message is shown inside ImportResults(), while the grid is still bound, so the
    // new contests are visible behind it. On failure the message gets a line saying that no
    // contest was imported.
    try {
        robo.ImportResults(game->code, game->archiveUrl(base));
    } catch (const ImportError &e) {
        Dialogs::errorBox(e.message() + QStringLiteral("\r\nNenhum concurso foi importado."));
    }
}

void TFrm_resultados::SpeedButton1Click()
{
    close();
}

void TFrm_resultados::spb_videosClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(VideoKey));
}

void TFrm_resultados::SpeedButton2Click()
{
    OutsideAddresses::openInBrowser(QLatin1String(LotomaniaVideoKey));
}

QString TFrm_resultados::WindowsVersionText()
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (version ") + QSysInfo::kernelVersion() + QLatin1Char(')');
}

// Runs at each showing by the program. It replaces the scroll bar policy from the constructor, so
// the horizontal bar is visible even when the columns fit.
void TFrm_resultados::FormShow()
{
    Label3->setText(QStringLiteral("Versão do seu windows  ") + WindowsVersionText());
    DBGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TFrm_resultados::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they do not count as opening the window.
    if (!e->spontaneous())
        FormShow();
}

void TFrm_resultados::closeEvent(QCloseEvent *e)
{
    // The import runs inside the press of a button: the window stays until it ends.
    if (m_importing) {
        // The request is noted and the event refused, since the import still uses the grid and the
        // bar. The scope guard in ButtonClick() calls close() again when the import is over.
        m_closeWhenDone = true;
        e->ignore();
        return;
    }
    // Hides the Lotomania pair, so that the window does not show it when it is next opened for
    // another game.
    SpeedButton2->hide();
    Label5->hide();
    // Looks for these fixed names in the program's folder alone. The result of the removal is not
    // used, so a file that cannot be deleted does not keep the window open.
    for (const char *name : LeftoverArchives) {
        const QString f = ProgramFolder::file(QLatin1String(name));
        if (QFile::exists(f))
            QFile::remove(f);
    }
    e->accept();
}
