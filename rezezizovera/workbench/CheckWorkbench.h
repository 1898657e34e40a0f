#pragma once
#include "BetMasks.h"
#include "CompactLines.h"
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class BetListModel;
class BetListView;
class FixedRowGridView;
class GameCheckEngine;
class ListAhead;
class MemoryTableModel;
class QAbstractProxyModel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTreeWidget;
class TControlColunas;
struct GameInfo;

// The check window of one game, an MDI child of the checking program's main window.
// One class per game (TFConfereDS .. TFConfereQN), all of this one design; each has a
// process-wide reference that is set while its window exists. The counting is done by
// the game's check engine; without a created engine the window keeps its bet list only.
class CheckWorkbench : public QMdiSubWindow {
    Q_OBJECT
public:
    using ClosedEvent = std::function<void(CheckWorkbench *)>;

    ~CheckWorkbench() override;

    const GameInfo &game() const { return *m_game; }
    GameCheckEngine *engine() const;
    // What emptying the workbench does with the contests: reads the latest from the
    // database again, or keeps those read a moment ago (a workbench opened for a list
    // it takes at once).
    enum class Contests { Reread, JustRead };

    // A workbench from prepareWorkbench() becomes the game's window: bound to the engine
    // and filled as a created one is. Does nothing on a workbench that already is.
    void attach(Contests contests = Contests::Reread);
    // The filling alone, ahead of attach(), while the workbench is not yet on screen. It
    // empties the engine's tables: only while no window of the game is open.
    void fill(Contests contests);

    // Empties the workbench and takes lines already checked for this game (a received
    // list: readBetBytes first), with the masks their reading made (the table is then
    // made without reading them again).
    void LoadCheckedLines(CompactLines lines, BetMasks masks = {});
    // The same, with the table made meanwhile on another thread when it could be.
    void LoadCheckedLines(ListAhead &&ahead, Contests contests = Contests::Reread);
    // Replaces the bet list by a file's bets (appends when "Não apagar jogos" is
    // ticked). A file that cannot be read or holds a line that is no bet shows a
    // message and changes nothing; returns whether the bets were taken.
    bool LoadBetFile(const QString &fileName);
    // Bets handed back by the ranking window, with its hidden columns.
    void TakeBetLines(CompactLines lines, const TControlColunas &mask);
    void RebuildBetTable(const QStringList &lines);
    void ResetWorkbench(Contests contests = Contests::Reread);
    QStringList betLines() const;
    BetListModel *betList() const { return m_bets; }
    QString betCountText() const;

    // --- buttons of the bet list
    void btnAbrirArqJogosClick();
    void SpeedButton1Click();            // matrizlot.txt in
    void btnSalvarInternosClick();       // matrizlot.txt out
    void btnSalvarApostasClick();
    void btnOrdenarDezenasClick();
    void btnOrdenarApostasClick();
    void btnLimparTudoClick();
    void btnFecharClick();

    // --- simple check
    void cboxConcursosChange();
    void btnDisponiveis2SorteadosClick();
    void btnExcluiSorteadoClick();
    void btnLimparResultadoClick();
    void btnConferirMeuResultadoClick();
    void btnConferirTesteClick();
    void btnMatrizParaConferenciaClick();
    void btnZerarAcumuladoClick();
    void radioSorteioClick(int draw);

    // --- filtering and marking
    void btnFiltrarApostasClick();
    void btnSalvarFiltradasClick();
    void btnFixarFiltradasClick();
    void btnRecarregarOriginaisClick();
    void btnMarcarLinhasClick();
    void btnDesmarcarTodasClick();
    void btnExcluirMarcadosOuNaoClick();
    // --- blocks
    // Copies the lines into the block list when given, clears both lists and loads the
    // block bet table (its points and prizes cleared).
    void LoadBlockBets(const QStringList &lines);
    void LoadBlockBets();
    QStringList blockLines() const { return m_blockLines; }
    void btnEnviarSimplesParaMatrizesClick();
    void btnAbrirJogosMatrizesClick();
    void btnSalvarApostaaMatrizesClick();
    void btnSalvarListaMatrizesClick();
    void btnZerarAcumulado2Click();
    void btnTestarPorMatrizClick();
    void btnDeixarExcluirApostasMatrizesClick();
    void btnAddPedrasApostaMatrizClick();
    void btnApostasMatzParaConfSimplesClick();
    void btnEnviarMatrizesParaRezezizoverAimplesClick();
    // The filter text of the bet table ("" when it shows every bet).
    QString filterText() const { return m_filterText; }
    // Whether the table holds a fixed subset of the bet list.
    bool subsetFixed() const { return !m_rowLines.empty(); }
    // The bet-list line (from 0) of the table row with that nr; -1 when none.
    int lineOfRow(int nr) const;

    // --- advanced check
    // The range check (manual = false) or the check of the typed numbers against one
    // contest (manual = true), with the summary per prize tier.
    void AdvancedCheck(bool manual);
    void btnPedraAVClick(QPushButton *button);    // every button of the pad
    void btnLimparAVClick(QPushButton *sender);   // both "Limpar" of the tab
    void chkAlertaAVClick();
    // Opens (or reloads) the game's ranking window with the bet list and the mask.
    void btnAbrirSuperConferenciaClick();
    const TControlColunas &columnMask() const { return *m_mask; }

    void RecheckBets();
    void CountColumnHits();
    void RefreshMarkedPoints();
    void ShowDrawStats();
    void ShowPoolHits();

    QStringList drawnNumbers() const;
    // Quadrant 1..4 of a number (Mega-Sena and Quina); 0 for the other games.
    int QuadrantOf(int number) const;
    // The pad button of a number (Lotomania's "00" at 100); nullptr when none.
    QPushButton *padButton(int number) const;
    // The texts of the number-panel cell's number as drawn now (empty when hidden).
    QString panelCellText(int row, int column) const;

    // Called with the window when it closes (once); the main window shows its menu again.
    ClosedEvent OnWorkbenchClosed;

protected:
    CheckWorkbench(int gameCode, CheckWorkbench **reference, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    QWidget *buildSimpleTab();
    QWidget *buildAdvancedTab();
    QWidget *buildBlocksTab();
    void showAdvancedSummary();
    void firstShow(Contests contests);
    void bindTables();
    friend CheckWorkbench *prepareWorkbench(int, std::unique_ptr<CheckWorkbench>);
    void bindRangeGrid(GameCheckEngine *e);
    void fillContestLists();
    void resetPointsTable(bool fill);
    void clearReference();
    bool askBetFileName(QString &fileName);
    void setBetLines(const QStringList &lines, bool append);
    void setBetLines(CompactLines lines, bool append);
    void rebuildFromList();
    // The masks of the list just set, made by its reading; taken by the next rebuild.
    BetMasks m_listMasks;
    // A change of the list brought by an event while a rebuild reads the list on
    // another thread waits for the reading to end; that rebuild then drops its work.
    void settleRebuild();
    void showNumberPool(const QString &pool);
    // The new list shown whole: no filter, no fixed subset, the table rebuilt.
    void showWholeList();
    void afterTableLoaded(const QString &pool);
    void setupBetGrid();
    void fitNumberColumnsToTotals();
    void setupPointsGrid();
    void showBetCount();
    void setDrawn(const QStringList &numbers);
    void paintPanel();
    void checkText(const QString &draw);
    void showPointsTab();
    void betGridClicked(int row);
    int saveChoice() const;   // 0 every line, 1 marked, 2 not marked
    // The bet grid's first row in view and whether each row in view shows as marked.
    std::vector<char> shownMarks(int &firstRow) const;
    // Repaints the rows in view whose mark differs from `before` (from shownMarks).
    void repaintChangedMarks(int firstRow, const std::vector<char> &before);
    QString numberText(int n) const;
    void updateFilterButtons();
    void applyFilter();
    bool saveLinesAs(const QStringList &lines, const QString &overwriteQuestion,
                     const QString &title = QStringLiteral("Salvando Apostas"), const QString &filter = QString());
    void SetupBlockGrid();
    void setupBlockPointsGrid();
    void rebuildTable();

    const GameInfo *m_game;
    CheckWorkbench **m_reference;
    bool m_closed = false;
    bool m_attached = false;
    bool m_filled = false;
    std::unique_ptr<TControlColunas> m_mask;
    QStringList m_blockLines;
    QList<QPushButton *> m_padIndex;
    QString m_openFolder;
    QString m_openFile;

    BetListModel *m_bets;
    MemoryTableModel *m_betModel = nullptr;
    MemoryTableModel *m_pointsModel = nullptr;
    MemoryTableModel *m_prizeModel = nullptr;
    QAbstractProxyModel *m_betProxy = nullptr;
    QAbstractProxyModel *m_pointsProxy = nullptr;
    QAbstractProxyModel *m_prizeProxy = nullptr;
    MemoryTableModel *m_blockBetModel = nullptr;
    MemoryTableModel *m_blockPointsModel = nullptr;
    MemoryTableModel *m_blockPrizeModel = nullptr;

    QTabWidget *PageControl1;
    QTabWidget *PageControl2;
    BetListView *lboxApostas;
    FixedRowGridView *dbgApostas;   // millions of rows: nothing kept per row
    FixedRowGridView *dbgPontos;
    QTableView *dbgPremiacao;
    QLabel *lblNumJogos;
    QCheckBox *chkNaoApagarJogos;
    QGroupBox *radioExcluirSalvarMarcs;
    QRadioButton *radioMarcadas;
    QRadioButton *radioNaoMarcadas;
    QWidget *pnlMarcarApostas;
    QSpinBox *spinMarcarLinhas;
    QComboBox *cboxConcursos;
    QComboBox *cbxConcursoInicialAV;
    QComboBox *cbxConcursoFinalAV;
    QComboBox *cbxConcursoManualAV;
    QLabel *sttDataConcurso;
    QListWidget *lboxDisponiveis;
    QListWidget *lboxSorteados;
    QLabel *sttQteDisponiveis;
    QLabel *sttQteSorteados;
    QLabel *lblNrPedrasSorteadas;
    QTableWidget *grdPainelPedras;
    QTreeWidget *lvwDistrPedras;
    QList<QCheckBox *> m_quadrants;
    QCheckBox *chkAcumular;
    QPushButton *btnConferirTeste;
    QSpinBox *spinCondicaoTeste;
    QLabel *sttSorteadosParaTestes;
    QLabel *lblTodasPedrasMatriz;
    QLabel *lblTotalPedrasMatriz;
    QLabel *lblAcertosMatriz;
    QRadioButton *radioSorteio1 = nullptr;
    QRadioButton *radioSorteio2 = nullptr;
    QWidget *pnlPedrasAV;
    QPushButton *btnConferirAV = nullptr;
    QPushButton *btnLimparAV = nullptr;
    QPushButton *btnLimparManualAV = nullptr;
    QLabel *sttResultadoManualAV = nullptr;
    QLabel *lblTotalDezenasAV = nullptr;
    QTableView *dbgPontosAV = nullptr;
    MemoryTableModel *m_rangeModel = nullptr;
    QList<QLabel *> m_tierCount;   // sttPremiados<k>, in the engine's tier order
    QList<QLabel *> m_tierValue;   // sttRateio<k>
    QLabel *sttGanhosTotais = nullptr;
    QCheckBox *chkAlertaAV = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QSpinBox *spinApostasPorMatriz;
    QListWidget *lboxTestesGerados;
    QListWidget *lboxMatrizes;
    QSpinBox *spinDeixarExcluirApostasMatrizes;
    QSpinBox *spinAddPedrasApostaMatriz;
    QLabel *lblNumMatrizes;
    QSpinBox *spinCondicao2;
    QCheckBox *chkAcumular2;
    QListWidget *lboxNumApostasMatrizes;
    QRadioButton *radioDeixarApostasMatriz;
    QRadioButton *radioExcluirApostasMatriz;
    QPushButton *btnTestarPorMatriz;
    QTableView *dbgMatrizes;
    QTableView *dbgPontosMatriz;
    QTableView *dbgPremiacaoMatrizes;
    void handBackToSimple(const QStringList &source);
    QMenu *ppmnuMostrarAposta;
    QPushButton *btnFiltrarApostas;
    QPushButton *btnSalvarFiltradas;
    QPushButton *btnFixarFiltradas;
    QPushButton *btnRecarregarOriginais;
    QString m_filterText;
    std::vector<int> m_rowLines;   // a fixed subset: the list line of each table row
    quint64 m_rebuilds = 0;
    // The numbers of the check that gave the bets their points (empty while the table
    // holds no check): the hits the grids show come from it, never from a drawn list
    // changed since.
    void setChecked(const QStringList &numbers);
    QStringList m_checked;
    QSet<QString> m_checkedSet;   // m_checked, for the grid's look-up per cell
    std::shared_future<void> m_listRead;   // valid while a rebuild reads the list
    bool m_marksRepaintedByRow = false;    // a marking repaints the bet grid's changed rows itself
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
// Its controls, while a list is still being read: bound to the engine but not the
// game's window yet (one still open keeps that); attach() makes it so. A spare of the
// game, when given, is bound and used instead of building anew.
CheckWorkbench *prepareWorkbench(int gameCode, std::unique_ptr<CheckWorkbench> spare = {});
// Its controls alone, made in an idle moment ahead of a list: bound to nothing, so a
// window of the game open meanwhile changes the engine's tables without it.
std::unique_ptr<CheckWorkbench> makeSpareWorkbench(int gameCode);
// The process-wide reference of a game's workbench (nullptr when closed or no game).
CheckWorkbench *workbenchOf(int gameCode);
