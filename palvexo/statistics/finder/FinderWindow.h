#pragma once
#include "Controls.h"
#include "FinderGames.h"
#include "TogetherCounter.h"
#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class BetListModel;
class HoverTips;
class NumberCard;
class QLineEdit;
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

    // Tools: quick sets, sends, "apagar", help; Lotofácil also cards and relief.
    QList<Controls::CheckBox *> cbq;                 // cbq1 .. cbq6
    Controls::SpeedButton *SpeedButton1, *SpeedButton2;
    QLineEdit *edtQtdeFica = nullptr;
    Controls::SpeedButton *Apagar = nullptr;
    Controls::CheckBox *cb_ajuda;
    Controls::CheckBox *autorelevo = nullptr;
    QLabel *Image9, *Image2;
    Controls::SpeedButton *spb_videos = nullptr;
    NumberCard *leftCard = nullptr, *rightCard = nullptr;   // Edit1.. (tag 2), Edit1A.. (tag 1)
    QLabel *LBlG1 = nullptr, *LBlG2 = nullptr;
    Controls::SpeedButton *Primeiro = nullptr, *Anterior = nullptr, *Ultimo = nullptr, *Proximo = nullptr;
    HoverTips *tips;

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

    void cbqClick(int box);   // 0-based
    void MoveCardLine(int tag);
    void ListapostasClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ApagarClick();
    void autorelevoClick();
    void cb_ajudaClick();
    void spb_videosClick();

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

class Tfrm_estatisticas_quina : public FinderWindow {
    Q_OBJECT
public:
    explicit Tfrm_estatisticas_quina(QWidget *owner = nullptr);
};

class Tfrm_estatisticas_msena : public FinderWindow {
    Q_OBJECT
public:
    explicit Tfrm_estatisticas_msena(QWidget *owner = nullptr);
};

class Tfrm_estatisticas_dplsena : public FinderWindow {
    Q_OBJECT
public:
    explicit Tfrm_estatisticas_dplsena(QWidget *owner = nullptr);
};
