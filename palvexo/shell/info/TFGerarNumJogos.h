#pragma once
#include "Controls.h"
#include <QDialog>
#include <QLabel>
#include <QTimer>

// "Nr. de jogos a gerar": asks how many of the bets that can be built the player wants.
// One instance lives from start-up to exit (FGerarNumJogos), hidden between uses.
//
// Unattended runs: a caller that checks RadioButton1 before AskGameCount gets the answer
// within about a second (Timer1 presses OK). Preset runs that build hundreds of times
// call AskGameCountUnattended instead, which gives the same answer at once.
class TFGerarNumJogos : public QDialog {
    Q_OBJECT
public:
    explicit TFGerarNumJogos(QWidget *parent = nullptr);
    ~TFGerarNumJogos() override;

    // max: bets that can be built (callers report 0 themselves; below 1 returns 0 at once).
    // Returns max with "Gerar todos", the spin value held to 1..max with "Gerar", 0 when
    // cancelled or closed.
    int AskGameCount(int max);
    // The same, opening with "Gerar todos" unchecked.
    int AskGameQuantity(int max);
    // What the dialog would answer if confirmed at once, without showing it; the
    // controls are left as a confirmed call leaves them.
    int AskGameCountUnattended(int max);
    int AskGameQuantityUnattended(int max);

    // The callers' own text during unattended runs.
    static QString waitText() { return QStringLiteral("Favor aguardar até a finalização da criação dos jogos"); }
    // Unattended run: RadioButton1 checked, the count controls hidden and Label1 shown with
    // waitText(); EndUnattendedRun puts everything back.
    void BeginUnattendedRun();
    void EndUnattendedRun();
    // The end of a run that leaves the waiting text: the switch off and the count
    // controls shown, Label1 as the run left it.
    void RestoreAfterRun();

    // Handlers.
    void chkGerarTodosJogosClick();
    void chkGerarQteJogosClick();
    void spinGerarQteJogosChange();
    void spinGerarQteJogosExit();
    void spb_quantidadeClick();
    void btnOKClick();
    void btnCancelClick();
    void Timer1Timer();

    QLabel *lbQteJogosAGerar;
    Controls::CheckBox *chkGerarTodosJogos;
    Controls::CheckBox *chkGerarQteJogos;
    Controls::SpinEdit *spinGerarQteJogos;
    Controls::Button *btnCancel;
    Controls::Button *btnOK;
    QTimer *Timer1;
    Controls::RadioButton *RadioButton1;
    QLabel *Label1;
    Controls::SpeedButton *spb_quantidade;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void prepare(int max, bool allGames);
    int confirmedAnswer(int max) const;
    // Sets one check box of the pair without running its own handler.
    static void setQuietly(Controls::CheckBox *box, bool checked);

    bool m_running = false;
};

extern TFGerarNumJogos *FGerarNumJogos;
