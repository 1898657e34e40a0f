#pragma once
#include "HeldDialogs.h"
#include <QByteArrayView>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>

class CheckWorkbench;

namespace Handoff { class BetLinesServer; }
class QFrame;
class QPushButton;

// The checking program's main window: the MDI frame of the check workbenches, with
// a centred menu panel whose only visible button is "SAIR". Workbenches open only
// when the main program sends bets (ReceiveBetLines).
class TFRezezizovera : public QMainWindow {
    Q_OBJECT
public:
    // The answer to every bet hand-off that was read, whatever it held.
    static constexpr quint32 BetLinesAck = 1234;

    explicit TFRezezizovera(QWidget *parent = nullptr);
    ~TFRezezizovera() override;

    QMdiArea *mdiArea() const { return m_area; }
    QFrame *pnlMenu() const { return m_pnlMenu; }

    enum class Listening { Yes, AnotherInstanceLive, Failed };
    // Starts taking bets on the user's hand-off socket (a test passes a socket of its
    // own). Another live checking program of this user owns the socket: the caller
    // ends quietly. Any other failure is shown and the window goes on without it.
    Listening listenForBets(const QString &socketPath = QString());
    Handoff::BetLinesServer *betLinesServer() const { return m_server; }

    // Bets from the main program: closes every child window, opens a fresh workbench
    // of the game code (1..5) and loads the text into it (up to the first NUL,
    // Latin-1). Returns the answer for the sender. Boxes raised meanwhile are kept
    // back and shown once the sender has its answer (showHeldDialogs, queued).
    quint32 ReceiveBetLines(quint32 gameCode, QByteArrayView data);
    // The same, taking the received bytes whole (no copy of a text of millions of lines).
    // The text is checked first: a list that is refused changes nothing on screen. A
    // list that comes while a window is busy (a file being read, a check running, a
    // dialog of its own up) waits until every window is free, and is taken then (a
    // newer one in its place).
    quint32 ReceiveBetText(quint32 gameCode, QByteArray data);
    bool hasWaitingList() const { return m_waiting.has_value(); }
    // Shows the boxes kept back while bets were received, one at a time.
    void showHeldDialogs();
    // While the program starts, bets that come (a box shown at start-up handles events)
    // are answered and wait until every module exists; started() hands them on, in
    // the order they came, from the message loop.
    void starting();
    void started();
    // The sender asks for the window: shown again as it was left when hidden or
    // minimised (maximised, as it opens), on the screen, then raised.
    void restoreAndRaise();

    // Game openers: open the game's workbench, or bring it forward.
    void btnDuplasenaClick();
    void btnLotofacilClick();
    void btnLotomaniaClick();
    void btnMegasenaClick();
    void btnQuinaClick();
    void btnSairClick();

    void ShowMenuPanel(QObject *sender = nullptr);
    void FormShow();
    void FormResize();
    // Asks whether to leave; true means the window may close.
    bool FormCloseQuery();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // built: the game's workbench made ahead (prepareWorkbench), used when none is open.
    // contestsJustRead: the game's latest contests were read a moment ago.
    CheckWorkbench *openGame(int gameCode, std::unique_ptr<CheckWorkbench> built = {}, bool contestsJustRead = false);
    // A frame that is not maximised stands whole on its screen.
    void keepOnScreen();
    void closeAllChildren();
    bool aChildIsBusy() const;
    // Builds the controls of one game's next workbench while the program is idle, so a
    // list that comes opens in a window already made.
    void makeSpare();
    bool spareMissing() const;
    std::unique_ptr<CheckWorkbench> takeSpare(int gameCode);
    void takeWaitingList();

    struct WaitingList {
        quint32 gameCode;
        QByteArray data;
    };
    std::optional<WaitingList> m_waiting;
    QTimer *m_waitingTimer;
    QTimer *m_spareTimer;
    std::array<std::unique_ptr<CheckWorkbench>, 5> m_spares;   // by game code - 1
    bool m_sparesWanted = false;   // from started() on: the program's own window, not a test's

    QMdiArea *m_area;
    QFrame *m_pnlMenu;
    Handoff::BetLinesServer *m_server = nullptr;
    QList<DialogHold::Held> m_held;
    bool m_showingHeld = false;
    bool m_heldOverDialog = false;   // the boxes shown stand over a window's own dialog
    quint64 m_receptions = 0;   // lists received so far: a list checked after a newer one came is dropped
    bool m_starting = false;
    bool m_exitConfirmed = false;   // "Sim" given: a close put off by a run asks no more
    QList<QPair<quint32, QByteArray>> m_beforeStart;   // bets that came while the program started
};

extern TFRezezizovera *FRezezizovera;
