#pragma once
#include "BetCardLogic.h"
#include "Controls.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

class BetListModel;
class BetListView;
class CurrencyEdit;
class NumberCard;
class NumberPad;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

// The bet card generator window of one game: the number pad with its random fill and
// "&Adicionar", the random cards, the bet list ListApostas with its count and price,
// the card views with their navigation, save, open, clear, send, print and the opening
// of the fixed-plus-random maker. Everything that differs between the games comes from
// its CardGame row; the five window classes below only pick their row.
//
// Handlers carry the names of the Lotofácil window; the other windows' controls of the
// same role (Spbg1, spb_geraraleatorios, quant_apostas, ...) run the same handlers.
class BetCardGeneratorWindow : public QWidget {
    Q_OBJECT
public:
    BetCardGeneratorWindow(const CardGame &game, QWidget *owner);
    ~BetCardGeneratorWindow() override;

    const CardGame &game() const { return *m_game; }
    BetCardLogic &logic() { return m_logic; }
    BetListModel &bets() const;
    int PickedCount() const { return m_logic.pickedCount(); }

    // Largest number of random cards one press makes.
    static constexpr int MaxCards = 1000000;

    // --- handlers
    void FormShow();
    void FormClose();
    void SpeedButtonClick(QObject *sender);
    void SpbgClick();
    void btnaddClick();
    void btnLimparClick();
    void dxbuttonClick();
    void ListApostasClick();
    void PrimeiroClick() { navigate(0); }
    void AnteriorClick() { navigate(1); }
    void ProximoClick() { navigate(2); }
    void UltimoClick() { navigate(3); }
    void cbindividualClick();
    void cbaleatoriosClick();
    void cb_eumarcoClick();
    void SpinEdit1Change();
    void spb_salvarClick();
    void AbrirClick();
    void spb_limparClick();
    void spb_conferirClick();
    void spb_imprimirClick();
    void gerar_fixosealeatoriosClick();
    void cb_ajudaClick();
    void autorelevoClick();
    void spb_videosClick();

    // --- routines
    void NavigateBets(int direction);
    void StepBetsQuina(int direction);
    void PaintCardNumber(int tag, const QString &piece, QStringList &painted);
    void GameCountText();

    // --- controls
    NumberPad *pad() const { return m_pad; }
    Controls::SpeedButton *fillButton() const { return m_fill; }   // Spbg10 / Spbg1
    Controls::SpeedButton *makerButton() const { return m_maker; }
    QLineEdit *countEdit() const { return m_count; }               // Edit51 / quant_apostas
    NumberCard *card(int tag) const;                               // the view of that tag
    Controls::SpeedButton *button(const QString &name) const;

    QLabel *Label1, *Label2, *Label3, *Label7;
    QLabel *LBlG1, *LBlG2, *LBlG3 = nullptr;
    QLabel *lbNumJogos = nullptr;
    Controls::SpinEdit *SpinEdit1, *cartelas, *Extra;
    Controls::SpeedButton *btnadd, *btnLimpar, *dxbutton;
    Controls::SpeedButton *Primeiro, *Anterior, *Proximo, *Ultimo;
    Controls::SpeedButton *spb_salvar, *Abrir, *spb_limpar, *spb_conferir, *spb_imprimir;
    Controls::SpeedButton *videoButton = nullptr;
    Controls::CheckBox *cbindividual, *cb_eumarco, *cbaleatorios, *cb_ajuda;
    Controls::CheckBox *autorelevo = nullptr;
    QComboBox *loteria;
    BetListView *ListApostas;
    CurrencyEdit *CEdit1;
    QLineEdit *Edit27, *Edit28;
    QAction *Ordenar;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildControls();
    Controls::SpeedButton *addButton(const char *name, const QString &caption, void (BetCardGeneratorWindow::*handler)());
    void playSound(const char *file) const;
    void releasePad();
    void colourPick(int number);
    void showPrice(const QString &sizeText);
    void setTotal(double value);
    void clearTotal();
    void clearCards();
    void emptyBets();
    void navigate(int direction);
    void paintLine(int tag, const QString &line);
    void hover(QWidget *w);
    void setHintsShown(QWidget *w, bool shown);
    bool readInteger(const QString &text, int *value) const;

    const CardGame *m_game;
    BetCardLogic m_logic;
    NumberPad *m_pad;
    Controls::SpeedButton *m_fill;
    Controls::SpeedButton *m_maker;
    QLineEdit *m_count;
    QHash<int, NumberCard *> m_cards;
    QHash<QString, Controls::SpeedButton *> m_buttons;
    QHash<QString, QString> m_hoverTexts;   // objectName -> text
    bool m_started = false;
    bool m_keepListOnSizeChange = false;
    QObject *m_ticking = nullptr;   // the mode box whose tick is being handled
};

class TFrm_gerarcartoeslotofacil : public BetCardGeneratorWindow {
    Q_OBJECT
public:
    explicit TFrm_gerarcartoeslotofacil(QWidget *owner = nullptr);
};

class TFrm_gerarcartoesquina : public BetCardGeneratorWindow {
    Q_OBJECT
public:
    explicit TFrm_gerarcartoesquina(QWidget *owner = nullptr);
};

class TFrm_gerarcartoesmegasena : public BetCardGeneratorWindow {
    Q_OBJECT
public:
    explicit TFrm_gerarcartoesmegasena(QWidget *owner = nullptr);
};

class TFrm_gerarcartoesduplasena : public BetCardGeneratorWindow {
    Q_OBJECT
public:
    explicit TFrm_gerarcartoesduplasena(QWidget *owner = nullptr);
};

class TFrm_gerarcartoeslotomania : public BetCardGeneratorWindow {
    Q_OBJECT
public:
    explicit TFrm_gerarcartoeslotomania(QWidget *owner = nullptr);
};
