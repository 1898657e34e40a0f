#pragma once
#include "Controls.h"
#include "FixedRandomBetMaker.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class BetListModel;
class BetListView;
class CurrencyEdit;
class NumberPad;
class QLineEdit;
class QMdiSubWindow;
class QStatusBar;

// The fixed-plus-random bet maker window of one game: the pool tick boxes CB001..CB100,
// the pool presets, the fixed-number pad, the bet size and number of bets, the generated
// list MemoJogos with its count (Edit51) and price (CEdit1), and the save, send, print
// and close buttons. Everything that differs between the games comes from its
// FixedRandomGame row; the five window classes below only pick their row.
//
// Handlers carry the names of the Lotofácil window; the other windows' controls of the
// same role (spb_jogar, btn_escolho, Button2, ...) run the same handlers.
class FixedRandomMakerWindow : public QWidget {
    Q_OBJECT
public:
    FixedRandomMakerWindow(const FixedRandomGame &game, QWidget *owner);
    ~FixedRandomMakerWindow() override;

    const FixedRandomGame &game() const { return *m_game; }
    const FixedRandomBetMaker &maker() const { return m_maker; }
    BetListModel &bets() const;

    // Statuses of the window's texts.
    static QString calculatingText();
    static QString refusalText();
    static QString allFixedText();
    static QString tooManyFixedText();

    // --- handlers
    void rb_todosClick();
    void rb_paresClick();
    void rb_imparesClick();
    void rb_maior50Click();
    void rb_menor50Click();
    void rb_voumarcarClick();
    void MostrarTodosSpeedButtons();
    void ResetarSpeedButtons();
    void enviarClick();                    // pool to pad
    void SpeedButton1Click(QObject *sender);
    void BtnJogarClick();
    void BtnLimparJogosClick();
    void BtnLimparClick();
    void btnsalvarClick();
    void ConferenciaClick();
    void btn_imprimirClick();
    void BtnSairClick();
    void autorelevoClick();
    void spb_videosClick();
    // Runs each time the window becomes the active window.
    void FormActivate();

    // --- controls
    Controls::CheckBox *poolBox(int number) const;   // CB001..CB100
    NumberPad *pad() const { return m_pad; }
    Controls::RadioButton *rb_todos, *rb_pares, *rb_impares, *rb_maior50, *rb_menor50, *rb_voumarcar;
    Controls::RadioButton *helpSwitch = nullptr;       // Ajuda / cb_ajuda2
    Controls::RadioButton *inertHelpRadio = nullptr;   // Dupla Sena's RadioButton1
    Controls::CheckBox *autorelevo = nullptr;
    QLineEdit *EditSelFixos;
    Controls::SpinEdit *SpinEditNumPossiveis;
    Controls::SpinEdit *SpinEditQuantJogos;
    BetListView *MemoJogos;
    QLineEdit *Edit51;
    CurrencyEdit *CEdit1;
    QStatusBar *StatusBar;
    // A command button by the name in the game's row (BtnJogar, spb_salvar, ...).
    Controls::SpeedButton *command(const char *name) const;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildControls();
    Controls::SpeedButton *addCommand(const MakerControl &c, void (FixedRandomMakerWindow::*handler)());
    void applyPreset(FixedRandomBetMaker::Preset preset);
    void generate();
    void updateCountAndTotal(const QString &sizeText);
    void writeList(const QString &fileName);
    bool confirmReplace(const QString &fileName);
    void setStatus(const QString &text);
    void watchFrame();

    const FixedRandomGame *m_game;
    FixedRandomBetMaker m_maker;
    QList<Controls::CheckBox *> m_boxes;   // index = number - 1
    NumberPad *m_pad;
    QHash<QString, Controls::SpeedButton *> m_commands;
    QHash<QObject *, QString> m_hoverTexts;
    QPointer<QMdiSubWindow> m_frame;
};

// Opens the game's maker as its bet card generator (and the Dupla Sena side panel)
// does: Lotofácil's and Dupla Sena's by the open-or-activate rule with `opener` as
// owner; the other three anew at every call, owned by the main window.
FixedRandomMakerWindow *OpenFixedRandomMaker(GameCode game, QWidget *opener = nullptr);

class TFrm_loterias : public FixedRandomMakerWindow {
    Q_OBJECT
public:
    explicit TFrm_loterias(QWidget *owner = nullptr);
};

class TFrm_loterias_quina : public FixedRandomMakerWindow {
    Q_OBJECT
public:
    explicit TFrm_loterias_quina(QWidget *owner = nullptr);
};

class TFrm_loterias_megasena : public FixedRandomMakerWindow {
    Q_OBJECT
public:
    explicit TFrm_loterias_megasena(QWidget *owner = nullptr);
};

class TFrm_loterias_dplsena : public FixedRandomMakerWindow {
    Q_OBJECT
public:
    explicit TFrm_loterias_dplsena(QWidget *owner = nullptr);
};

class Tfrm_loterias_lotomania : public FixedRandomMakerWindow {
    Q_OBJECT
public:
    explicit Tfrm_loterias_lotomania(QWidget *owner = nullptr);
};
