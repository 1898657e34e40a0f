#pragma once
#include "CompactLines.h"
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>
#include <memory>

class BetListModel;
class BetListView;
class CheckWorkbench;
class GameCheckEngine;
class MemoryTableModel;
class QAbstractProxyModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTabWidget;
class TControlColunas;
struct GameInfo;
namespace Controls {
class SpinEdit;
}

// The ranking window of one game ("Super Conferência"): every bet's count of contests
// per number of hits over a range of contests, kept in the engine's cdsSuperConf and
// cdsTotaisSuper, with keeping the best, deleting by marks or counts, column sorts and a
// test draw. One design for the five games (TFSuperConfereDS .. TFSuperConfereQN), each
// with a process-wide reference set while its window lives. Opened from the game's
// workbench, which hands over its bets and column mask; "Conferencia" hands them back.
//
// Line n of the list (from 1) is the row whose jogo is n; marks are the jogo values of
// the marked rows, shown as the grid's selection.
class SuperConfere : public QMdiSubWindow {
    Q_OBJECT
public:
    ~SuperConfere() override;

    const GameInfo &game() const { return *m_game; }
    GameCheckEngine *engine() const;

    // Replaces the content by the lines (kept as given); a mask, when given, is copied.
    void LoadSuperBets(CompactLines lines, const TControlColunas *mask);
    void LoadSuperBets(const QStringList &lines, const TControlColunas *mask);
    QStringList lines() const;
    BetListModel *betList() const { return m_lines; }
    const TControlColunas &mask() const { return *m_mask; }

    QSet<int> marks() const { return m_marks; }
    void setMarks(const QSet<int> &jogos);

    void btnCarregarResultadosClick();   // the range check
    void btnDeixarMelhoresClick();       // keep the best N
    void DeleteMarkedBets();
    void btnExcluirNaoMarcadosClick();
    void btnDesmarcarClick();
    // Deletes the bets with (deleteWith) or without a count above 0 at k hits.
    void FilterByPoints(int k, bool deleteWith);
    void btnRetirarJogosClick();
    void btnDeixarJogosClick();
    void grdConfTitleClick(int column);
    void btnConferirTesteClick();
    void btnAbrirJogosClick();
    void btnOrdenarDezenasClick();
    void btnLimpatudoClick();
    void btnConferenciaClick();
    void btnFecharClick();
    void cb_ajudaClick();
    void ShowSuperPool();
    void ShowSuperCount();

protected:
    SuperConfere(int gameCode, SuperConfere **reference, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow();
    void setupGrids();
    void fitTotals();
    void fitColumnsToFigures();
    bool heldRange(int &first, int &last);
    void showMarks();
    void marksFromSelection();
    void showFirstRow();
    int rowCount() const;
    void clearReference();

    const GameInfo *m_game;
    SuperConfere **m_reference;
    bool m_closed = false;
    bool m_syncing = false;
    std::unique_ptr<TControlColunas> m_mask;
    BetListModel *m_lines;
    QSet<int> m_marks;
    MemoryTableModel *m_confModel = nullptr;
    MemoryTableModel *m_totalModel = nullptr;
    QAbstractProxyModel *m_confProxy = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QTableView *grdConf;
    QTableView *grdTotal;
    BetListView *lstNumeros;
    Controls::SpinEdit *spinEdtIni;
    Controls::SpinEdit *spinEdtFim;
    Controls::SpinEdit *spinCondicao;
    Controls::SpinEdit *spinRetirarJogosPontos;
    Controls::SpinEdit *spinDeixarJogosPontos;
    QLineEdit *edtQtdeFica;
    QRadioButton *radioMarcar;
    QRadioButton *radioExcluir;
    QLabel *lblNumPedrasMatriz;
    QLabel *sttTodasPedras;
    QLabel *lblNumJogos;
    QLabel *sttResultadoTestes;
    QCheckBox *cb_ajuda;
    QPushButton *btnDesmarcar;
    QPushButton *btnConferencia;
    QPushButton *btnLimpatudo;
};

class TFSuperConfereDS : public SuperConfere {
    Q_OBJECT
public:
    explicit TFSuperConfereDS(QWidget *parent = nullptr);
};
class TFSuperConfereLF : public SuperConfere {
    Q_OBJECT
public:
    explicit TFSuperConfereLF(QWidget *parent = nullptr);
};
class TFSuperConfereLM : public SuperConfere {
    Q_OBJECT
public:
    explicit TFSuperConfereLM(QWidget *parent = nullptr);
};
class TFSuperConfereMS : public SuperConfere {
    Q_OBJECT
public:
    explicit TFSuperConfereMS(QWidget *parent = nullptr);
};
class TFSuperConfereQN : public SuperConfere {
    Q_OBJECT
public:
    explicit TFSuperConfereQN(QWidget *parent = nullptr);
};

extern SuperConfere *FSuperConfereDS;
extern SuperConfere *FSuperConfereLF;
extern SuperConfere *FSuperConfereLM;
extern SuperConfere *FSuperConfereMS;
extern SuperConfere *FSuperConfereQN;

// The live ranking window of a game code 1..5 (nullptr when none).
SuperConfere *superConfereOf(int gameCode);
// Creates the window of a game code 1..5 (nullptr for any other code).
SuperConfere *createSuperConfere(int gameCode, QWidget *parent = nullptr);
// What the workbench's "Super Conferência" does: the game's window, created when none
// lives (in the workbench's frame, at its left and top), loaded with the workbench's
// bets and mask and brought to the front.
SuperConfere *openSuperConfere(CheckWorkbench *workbench);
// Closes the game's window when one lives.
void closeSuperConfere(int gameCode);
