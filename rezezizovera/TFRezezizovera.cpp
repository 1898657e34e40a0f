#include "TFRezezizovera.h"
#include "BackgroundWork.h"
#include "BetTextCheck.h"
#include "workbench/CheckWorkbench.h"
#include "workbench/ListAhead.h"
#include "CheckEngines.h"
#include "Games.h"
#include "LineText.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "HandoffServer.h"
#include "LongLoop.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

TFRezezizovera *FRezezizovera = nullptr;

namespace {

struct MenuButton {
    const char *name;
    const char *caption;
    int left, top;
    bool visible;
    void (TFRezezizovera::*handler)();
};

const MenuButton kMenuButtons[] = {
    {"btnDuplasena", "DUPLASENA", 15, 16, false, &TFRezezizovera::btnDuplasenaClick},
    {"btnLotofacil", "LOTOFACIL", 231, 16, false, &TFRezezizovera::btnLotofacilClick},
    {"btnLotomania", "LOTOMANIA", 15, 84, false, &TFRezezizovera::btnLotomaniaClick},
    {"btnMegasena", "MEGASENA", 231, 84, false, &TFRezezizovera::btnMegasenaClick},
    {"btnQuina", "QUINA", 15, 152, false, &TFRezezizovera::btnQuinaClick},
    {"btnSair", "SAIR", 231, 152, true, &TFRezezizovera::btnSairClick},
};

} // namespace

TFRezezizovera::TFRezezizovera(QWidget *parent)
    : QMainWindow(parent)
    , m_waitingTimer(new QTimer(this))
    , m_spareTimer(new QTimer(this))
    , m_area(new QMdiArea(this))
{
    m_waitingTimer->setInterval(50);
    connect(m_waitingTimer, &QTimer::timeout, this, guarded(this, &TFRezezizovera::takeWaitingList));
    // Far enough apart that a list just shown is painted and scrolled before a spare
    // takes the window's thread for a moment.
    m_spareTimer->setSingleShot(true);
    m_spareTimer->setInterval(500);
    connect(m_spareTimer, &QTimer::timeout, this, guarded(this, &TFRezezizovera::makeSpare));
    setObjectName(QStringLiteral("FRezezizovera"));
    setWindowTitle(QStringLiteral("Rezezizovera"));
    setCentralWidget(m_area);
    setMinimumSize(788, 617);
    resize(1181, 617);
    // The frame fills the screen, so the maximised workbenches show whole.
    setWindowState(Qt::WindowMaximized);

    // The panel lives on the client area, below the child windows.
    m_pnlMenu = new QFrame(m_area->viewport());
    m_pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    m_pnlMenu->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_pnlMenu->setFixedSize(449, 217);
    QFont big = font();
    big.setPixelSize(21);
    for (const MenuButton &b : kMenuButtons) {
        auto *button = new QPushButton(QString::fromLatin1(b.caption), m_pnlMenu);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.left, b.top, 200, 45);
        button->setFont(big);
        button->setVisible(b.visible);
        connect(button, &QPushButton::clicked, this, guarded(this, b.handler));
    }
    FRezezizovera = this;
}

TFRezezizovera::~TFRezezizovera()
{
    if (FRezezizovera == this)
        FRezezizovera = nullptr;
}

TFRezezizovera::Listening TFRezezizovera::listenForBets(const QString &socketPath)
{
    if (!m_server) {
        m_server = new Handoff::BetLinesServer(this);
        m_server->setBetLinesHandler([this](Handoff::BetLinesServer::Call &call) {
            // The answer stands before the bets are handled, whatever happens to them.
            call.answer = qint32(BetLinesAck);
            call.answer = qint32(ReceiveBetText(call.gameCode, std::move(call.text)));
        });
        m_server->setRaiseHandler([this] { restoreAndRaise(); });
    }
    if (!socketPath.isEmpty())
        m_server->setSocketPath(socketPath);
    switch (m_server->listen()) {
    case Handoff::BetLinesServer::ListenResult::Listening:
        return Listening::Yes;
    case Handoff::BetLinesServer::ListenResult::AnotherInstanceLive:
        return Listening::AnotherInstanceLive;
    case Handoff::BetLinesServer::ListenResult::Failed:
        break;
    }
    QString text = QStringLiteral("O programa não poderá receber apostas do Palvexo: %1").arg(m_server->errorString());
    if (const Handoff::ChannelObstacle obstacle = Handoff::channelObstacle(m_server->socketPath()); obstacle.blocks())
        text += QLatin1Char('\n') + obstacle.remedy;
    Dialogs::errorBox(text);
    return Listening::Failed;
}

void TFRezezizovera::restoreAndRaise()
{
    // Shown again as it was left (maximised, as it opens), not restored to a normal size.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (isHidden())
        show();
    keepOnScreen();
    raise();
    activateWindow();
}

void TFRezezizovera::keepOnScreen()
{
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect room = s->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize extra = frame.size() - size();
    // No larger than the screen (never below the minimum size), then moved in whole.
    const QSize fits = size().boundedTo(room.size() - extra).expandedTo(minimumSize());
    if (fits != size())
        resize(fits);
    const QSize outer = fits + extra;
    const int left = std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int top = std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != frame.topLeft())
        move(left, top);
}

quint32 TFRezezizovera::ReceiveBetLines(quint32 gameCode, QByteArrayView data)
{
    return ReceiveBetText(gameCode, data.toByteArray());
}

void TFRezezizovera::starting()
{
    m_starting = true;
}

void TFRezezizovera::started()
{
    m_starting = false;
    // The first look-up of the style's theme icons reads the icon theme (about 10 ms on
    // X), and each icon has a first look-up of its own: the workbench's arrows and its
    // frame's title-bar glyphs are looked up in the first idle turn rather than when a
    // list opens the first workbench (the style keeps them).
    QTimer::singleShot(0, this, guarded([this] {
        for (QStyle::StandardPixmap icon :
             {QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft, QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarNormalButton,
              QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton})
            (void)style()->standardIcon(icon);
        // The busy cursor's first use reads it from the cursor theme (about 4 ms on X),
        // which a list's reception would pay as it starts.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();
    }));
    m_sparesWanted = true;
    m_spareTimer->start();
    if (m_beforeStart.isEmpty())
        return;
    QTimer::singleShot(0, this, guarded([this] {
        const QList<QPair<quint32, QByteArray>> waiting = std::exchange(m_beforeStart, {});
        for (const auto &bets : waiting)
            ReceiveBetText(bets.first, bets.second);
    }));
}

quint32 TFRezezizovera::ReceiveBetText(quint32 gameCode, QByteArray data)
{
    if (m_starting) {
        // A workbench opened before its engine exists would have no contests and no tables.
        m_beforeStart.append({gameCode, std::move(data)});
        return BetLinesAck;
    }
    if (aChildIsBusy()) {
        // Handled inside the busy window's wait: closing it now would end its work and,
        // when it ends, take the new list away with it.
        m_waiting = WaitingList{gameCode, std::move(data)};
        ++m_receptions;   // a list being checked meanwhile gives way to this one
        m_waitingTimer->start();
        return BetLinesAck;
    }
    const quint64 reception = ++m_receptions;
    {
        DialogHold hold;
        try {
            // Compared as unsigned: 0 and anything above 5 open nothing.
            const GameInfo *game = gameCode >= 1 && gameCode <= 5 ? findGame(int(gameCode)) : nullptr;
            BetBytesReading reading;
            bool dropped = false;
            std::unique_ptr<CheckWorkbench> built;   // the new list's window, made while it is read
            // With no window of the game open, its latest contest and prizes are read, and
            // the new window filled, while the list is: nothing on screen shows them yet, so
            // a refused list changes nothing.
            const bool readsContestsAhead = game && !workbenchOf(int(gameCode));
            if (game && !data.isEmpty()) {
                // Checked before anything on screen changes, off the window's thread: a
                // refused or stopped list leaves the open workbench and its bets as they
                // were. A list that arrives meanwhile is the one that stays.
                dropped = BackgroundWork::run(
                              this, QStringLiteral("Recebendo as apostas..."),
                              [&](BackgroundWork::Control &) {
                                  reading = readBetBytes(std::move(data), *game, TextEnd::AtFirstNul);
                              },
                              [&] {
                                  built.reset(prepareWorkbench(int(gameCode), takeSpare(int(gameCode))));
                                  if (readsContestsAhead && built && built->engine()) {
                                      built->engine()->RefreshLatest();
                                      built->fill(CheckWorkbench::Contests::JustRead);
                                  }
                              })
                        == BackgroundWork::Outcome::Stopped
                    || reception != m_receptions;
                if (!dropped && !reading.ok())
                    throw LineFormatError(reading.message);
            }
            if (!dropped) {
                // The new list's table is made on another thread while its workbench opens.
                std::optional<ListAhead> ahead;
                if (game && !reading.lines.isEmpty())
                    ahead.emplace(checkEngineOf(int(gameCode)), std::move(reading.lines), std::move(reading.masks));
                closeAllChildren();
                if (game) {
                    // A workbench opened here read the latest contests as it opened: the
                    // list it takes at once needs no second round to the database.
                    const bool opening = !workbenchOf(int(gameCode));
                    CheckWorkbench *w = openGame(int(gameCode), std::move(built), readsContestsAhead && opening);
                    if (w && ahead)
                        w->LoadCheckedLines(std::move(*ahead), opening ? CheckWorkbench::Contests::JustRead
                                                                       : CheckWorkbench::Contests::Reread);
                }
            }
        } catch (...) {
            reportUncaught(std::current_exception());
        }
        m_held += hold.release();
    }
    if (!m_held.isEmpty())
        QTimer::singleShot(0, this, guarded(this, &TFRezezizovera::showHeldDialogs));
    if (m_sparesWanted && spareMissing())
        m_spareTimer->start();   // put off while lists come
    return BetLinesAck;
}

namespace {

bool sameBox(const DialogHold::Held &a, const DialogHold::Held &b)
{
    return a.icon == b.icon && a.dialog.kind == b.dialog.kind && a.dialog.caption == b.dialog.caption
        && a.dialog.text == b.dialog.text && a.dialog.buttons == b.dialog.buttons;
}

} // namespace

void TFRezezizovera::showHeldDialogs()
{
    // One box at a time, oldest first: lists refused while a box is up wait for it to
    // close instead of stacking over it, and a box like one already shown or waiting
    // is not shown again.
    if (m_showingHeld)
        return;
    m_showingHeld = true;
    // Boxes that come up over a workbench's own dialog leave that window inside its handler.
    m_heldOverDialog = QApplication::activeModalWidget() != nullptr;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_showingHeld};
    while (!m_held.isEmpty()) {
        const DialogHold::Held next = m_held.takeFirst();
        // The box belongs to this window and comes up with it in front. A box owned by
        // the window that happened to be active (the sender's) would sink behind this
        // one when the sender raises it, unseen, and every later box waits behind it.
        restoreAndRaise();
        const Dialogs::BoxParent owner(this);
        DialogHold::show({next});
        m_held.removeIf([&next](const DialogHold::Held &h) { return sameBox(h, next); });
    }
}

bool TFRezezizovera::aChildIsBusy() const
{
    // A window waiting on a dialog of its own (the file to open, a question) is inside
    // its handler: closed now, it would be freed under that handler when the dialog
    // ends. The boxes of refused lists this window shows are no such wait, unless they
    // stand over such a dialog.
    if (QApplication::activeModalWidget() && (!m_showingHeld || m_heldOverDialog))
        return true;
    for (QMdiSubWindow *child : m_area->subWindowList())
        if (LongLoop::isActive(child) || (child->widget() && LongLoop::isActive(child->widget())))
            return true;
    return false;
}

void TFRezezizovera::makeSpare()
{
    // Only from the program's own loop with nothing under way: not inside a dialog, a
    // wait or a list being read, nor while a button is held, where the player would pay for it.
    if (QThread::currentThread()->loopLevel() > 1 || LongLoop::anyActive() || QApplication::activeModalWidget()
        || m_waiting || QGuiApplication::mouseButtons() != Qt::NoButton) {
        m_spareTimer->start();
        return;
    }
    const auto missing = std::find_if(m_spares.begin(), m_spares.end(), [](const auto &s) { return !s; });
    if (missing == m_spares.end())
        return;
    *missing = makeSpareWorkbench(int(missing - m_spares.begin()) + 1);
    // Drawn once off screen at the size it will show in: its texts are measured, its
    // pages laid out and the glyphs and style pieces it uses are cached, so the list that
    // opens it shows about a third sooner.
    if (*missing) {
        (*missing)->resize(m_area->viewport()->size());
        (void)(*missing)->grab();
    }
    if (spareMissing())
        m_spareTimer->start();
}

bool TFRezezizovera::spareMissing() const
{
    return std::any_of(m_spares.cbegin(), m_spares.cend(), [](const auto &s) { return !s; });
}

std::unique_ptr<CheckWorkbench> TFRezezizovera::takeSpare(int gameCode)
{
    if (gameCode < 1 || gameCode > int(m_spares.size()))
        return nullptr;
    return std::move(m_spares[gameCode - 1]);
}

void TFRezezizovera::takeWaitingList()
{
    if (!m_waiting || aChildIsBusy())
        return;
    m_waitingTimer->stop();
    WaitingList list = std::move(*m_waiting);
    m_waiting.reset();
    ReceiveBetText(list.gameCode, std::move(list.data));
}

void TFRezezizovera::closeAllChildren()
{
    const QList<QMdiSubWindow *> children = m_area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *child : children) {
        QPointer<QMdiSubWindow> guard(child);
        if (guard)
            guard->close();
    }
}

CheckWorkbench *TFRezezizovera::openGame(int gameCode, std::unique_ptr<CheckWorkbench> built, bool contestsJustRead)
{
    m_pnlMenu->hide();
    if (CheckWorkbench *open = workbenchOf(gameCode)) {
        m_area->setActiveSubWindow(open);
        open->raise();
        return open;
    }
    if (!built)
        built = takeSpare(gameCode);
    CheckWorkbench *w = built ? built.release() : createWorkbench(gameCode);
    if (!w)
        return nullptr;
    w->attach(contestsJustRead ? CheckWorkbench::Contests::JustRead : CheckWorkbench::Contests::Reread);
    w->OnWorkbenchClosed = [this](CheckWorkbench *closing) { ShowMenuPanel(closing); };
    m_area->addSubWindow(w);
    w->showMaximized();
    FormResize();
    return w;
}

void TFRezezizovera::btnDuplasenaClick() { openGame(1); }
void TFRezezizovera::btnLotofacilClick() { openGame(2); }
void TFRezezizovera::btnLotomaniaClick() { openGame(3); }
void TFRezezizovera::btnMegasenaClick() { openGame(4); }
void TFRezezizovera::btnQuinaClick() { openGame(5); }

void TFRezezizovera::btnSairClick()
{
    close();
}

void TFRezezizovera::ShowMenuPanel(QObject *)
{
    m_pnlMenu->show();
}

void TFRezezizovera::FormShow()
{
    // The program's own place, for a frame the player has restored from maximised; a
    // frame too large to stand there whole is kept on the screen.
    if (!(windowState() & Qt::WindowMaximized)) {
        move(140, 87);
        keepOnScreen();
    }
}

void TFRezezizovera::FormResize()
{
    const QSize client = m_area->viewport()->size();
    const bool minHeight = height() == minimumHeight();
    const bool minWidth = width() == minimumWidth();
    for (QMdiSubWindow *child : m_area->subWindowList(QMdiArea::CreationOrder)) {
        // Integer division truncates toward zero: a child larger than the client area goes negative.
        const int top = minHeight ? 6 : (client.height() - child->height()) / 2;
        const int left = minWidth ? 6 : (client.width() - child->width()) / 2;
        child->move(left, top);
    }
    m_pnlMenu->move((client.width() - m_pnlMenu->width()) / 2, (client.height() - m_pnlMenu->height()) / 2);
}

bool TFRezezizovera::FormCloseQuery()
{
    return Dialogs::messageDlg(QStringLiteral("Confirma saída do programa ?"), Dialogs::DlgType::Confirmation,
                               Dialogs::Yes | Dialogs::No)
        == Dialogs::Yes;
}

void TFRezezizovera::showEvent(QShowEvent *event)
{
    atBoundary([&] {
        QMainWindow::showEvent(event);
        if (!event->spontaneous())
            FormShow();
        FormResize();
    });
}

void TFRezezizovera::resizeEvent(QResizeEvent *event)
{
    atBoundary([&] {
        QMainWindow::resizeEvent(event);
        FormResize();
    });
}

void TFRezezizovera::closeEvent(QCloseEvent *event)
{
    atBoundary([&] {
        if (!m_exitConfirmed && !FormCloseQuery()) {
            event->ignore();
            return;
        }
        m_exitConfirmed = true;
        if (LongLoop::anyActive()) {
            // A workbench's run still works: the workbenches are asked to close (the run
            // stops), and the program stays on the screen until the run is over.
            event->ignore();
            m_area->closeAllSubWindows();
            LongLoop::whenIdle(this, guarded([this] { close(); }));
            return;
        }
        event->accept();
        // Leaving ends the program, whatever floating window ("Apostas Marcadas") is still
        // shown: the program is never left running without its main window.
        QCoreApplication::quit();
    });
}
