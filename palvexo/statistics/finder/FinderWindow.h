#pragma once
#include "Controls.h"
#include "FinderGames.h"
#include "TogetherCounter.h"
#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class BetListModel;
class MemoryTable;
class MemoryTableModel;
class QComboBox;
class QLabel;
class QProgressBar;
class QTableView;
class RowSet;

// The one design of the numbers-drawn-together finders; a game's row says what
// differs. The counting and the simplification run in a long loop: while either runs
// every button but the cancel button is disabled, a close ends it as a confirmed
// cancel, and "Cancelar Gerar" only sets CancelRequested, which the loop asks about.
class FinderWindow : public QWidget {
    Q_OBJECT
public:
    ~FinderWindow() override;

    const FinderGame &game() const { return *m_game; }

    QList<Controls::RadioButton *> RdgQtd;   // items "02" ...
    QList<Controls::CheckBox *> Chk;         // Chk[n - 1] is Chk<n>
    QComboBox *cbInicial, *cbFinal;
    Controls::SpeedButton *BtnGerar, *BtnCancel, *BtnSimplificar, *BtnSair;
    QTableView *DBGrid1, *DBGrid2;
    QProgressBar *Gauge1;
    QLabel *Label3, *lbltotal;
    RowSet *IbqTotal;
    std::unique_ptr<MemoryTable> CdsNum, CdsNum2;
    MemoryTableModel *CdsNumModel, *CdsNum2Model;
    BetListModel *Listapostas;

    std::vector<int> SelectedNumbers;   // index 1..N: n when ticked at the last run, else 0
    bool CancelRequested = false;
    const FinderDraws &draws() const { return m_draws; }

    // k of the ticked radio item.
    int groupSize() const;

    void FormCreate();
    void BtnGerarClick();
    void BtnCancelClick() { CancelRequested = true; }
    void BtnSimplificarClick();
    void BtnSairClick() { close(); }
    void VerificaChecks();
    void SimplificaResultado(int initial, int final_);

    bool isBusy() const { return m_busy; }

protected:
    FinderWindow(const FinderGame &game, QWidget *owner);
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // The loop's pump: events, the gauge, the cancel question. False: stop as cancelled.
    bool pumpLoop(class LongLoop &loop, qint64 gauge);
    void setBusy(bool busy);
    bool gridShowsValue(int row) const;

    const FinderGame *m_game;
    FinderDraws m_draws;
    int m_countedK = 0;
    bool m_busy = false;
    bool m_shown = false;
};

class Tfrm_estatisticas : public FinderWindow {
    Q_OBJECT
public:
    explicit Tfrm_estatisticas(QWidget *owner = nullptr);
};
