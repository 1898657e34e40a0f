#pragma once
#include <QMdiSubWindow>
#include <QStringList>
#include <functional>

class QListView;
class QPushButton;
class QStringListModel;
struct GameInfo;

// The check window of one game, an MDI child of the checking program's main window.
// One class per game (TFConfereDS .. TFConfereQN), all of this one design; each has a
// process-wide reference that is set while its window exists.
class CheckWorkbench : public QMdiSubWindow {
    Q_OBJECT
public:
    using ClosedEvent = std::function<void(CheckWorkbench *)>;

    ~CheckWorkbench() override;

    const GameInfo &game() const { return *m_game; }

    // Empties the workbench and loads the bet lines of text (CR LF, LF or CR between
    // lines). Every line is checked first: a line that is not a bet of this game
    // throws LineFormatError naming it, and the workbench keeps nothing of the text.
    void LoadFromText(const QString &text);
    void ResetWorkbench();
    QStringList betLines() const;

    // Called with the window when it closes (once); the main window shows its menu again.
    ClosedEvent OnWorkbenchClosed;

protected:
    CheckWorkbench(int gameCode, CheckWorkbench **reference, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;

private:
    void btnFecharClick();
    void clearReference();

    const GameInfo *m_game;
    CheckWorkbench **m_reference;
    bool m_closed = false;
    QStringListModel *m_bets;
    QListView *lboxApostas;
    QPushButton *btnFechar;
};

class TFConfereDS : public CheckWorkbench {
    Q_OBJECT
public:
    explicit TFConfereDS(QWidget *parent = nullptr);
};
class TFConfereLF : public CheckWorkbench {
    Q_OBJECT
public:
    explicit TFConfereLF(QWidget *parent = nullptr);
};
class TFConfereLM : public CheckWorkbench {
    Q_OBJECT
public:
    explicit TFConfereLM(QWidget *parent = nullptr);
};
class TFConfereMS : public CheckWorkbench {
    Q_OBJECT
public:
    explicit TFConfereMS(QWidget *parent = nullptr);
};
class TFConfereQN : public CheckWorkbench {
    Q_OBJECT
public:
    explicit TFConfereQN(QWidget *parent = nullptr);
};

extern CheckWorkbench *FConfereDS;
extern CheckWorkbench *FConfereLF;
extern CheckWorkbench *FConfereLM;
extern CheckWorkbench *FConfereMS;
extern CheckWorkbench *FConfereQN;

// The window caption of a game's workbench ("MEGASENA").
QString workbenchCaption(int gameCode);
// Creates the workbench of a game code 1..5 (nullptr for any other code).
CheckWorkbench *createWorkbench(int gameCode, QWidget *parent = nullptr);
// The process-wide reference of a game's workbench (nullptr when closed or no game).
CheckWorkbench *workbenchOf(int gameCode);
