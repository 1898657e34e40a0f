#pragma once
#include "CompactLines.h"
#include "Controls.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <vector>

class BetListModel;
class BetListView;
class QLabel;

// The number remover "Retirar Pedras": takes the lines a game completer hands it, removes
// the numbers the player ticks from every line holding them, never below the minimum, and
// moves the lines that reach the minimum to box 2. One window for the five games; a game
// radio made visible by a hand-off arranges the number boxes for its game.
class Tfrm_retirar_pedras : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_retirar_pedras(QWidget *owner = nullptr);
    ~Tfrm_retirar_pedras() override;

    // The completers' hand-off: radioName is the game radio (rb_lotofacil ...). The lines
    // are taken over; added to the list kept, the two are joined off the window's thread
    // ("Parar" leaves the window as it was).
    void ReceiveFromCompleter(const QString &radioName, CompactLines lines);

    void HabilitaCheckBox();
    void InformaNumJogos();
    void InformaNumJogos2();
    // The first line that would fall below the minimum, or -1.
    int verificamaximo() const;
    void clicacheckbox(QObject *sender);

    // --- handlers
    void SpeedButton1Click();   // abrir arquivos
    void SpeedButton2Click();   // Salvar arquivos
    void SpeedButton3Click();   // Sair
    void SpeedButton4Click();   // Retirar Números
    void SpeedButton5Click();   // Limpar Caixa 2
    void SpeedButton6Click();   // Conferência, box 1
    void SpeedButton8Click();   // Conferência, box 2
    void gameRadioClick(QObject *sender);
    void LstNumeros_2Enter();

    // --- state and controls
    BetListModel &box1() const;
    BetListModel &box2() const;
    const std::vector<int> &counters() const { return m_counters; }
    const QStringList &removedNumbers() const { return m_removed; }
    Controls::CheckBox *numberBox(int number) const;   // 1..100 (100 = "00")
    Controls::RadioButton *gameRadio(const QString &name) const { return m_gameRadios.value(name); }
    // The game code of the ticked game radio; 0 when none is.
    int gameCode() const;

    BetListView *LstNumeros_2;
    BetListView *recebe_numeros;
    QLabel *lbNumJogos;
    QLabel *lbnumjogos2;
    QLabel *lblChkMarcados;
    Controls::RadioButton *cb_concatenar;
    Controls::RadioButton *RadioButton1;
    Controls::SpinEdit *semaximo;
    Controls::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton8;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // The player's Tab and Backtab pass here; the frame's own activation moves the focus
    // with the same reason without passing here.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    void arrange(int game);
    void setBox1(CompactLines lines);
    QList<Controls::CheckBox *> tickedBoxes() const;
    static QByteArray numberText(int number);

    QList<Controls::CheckBox *> m_boxes;   // index = number - 1
    bool m_tabbing = false;                // a Tab of the player's moves the focus now
    QWidget *m_pad = nullptr;
    QHash<QString, Controls::RadioButton *> m_gameRadios;
    std::vector<int> m_counters;
    QStringList m_removed;
    int m_marked = 0;
};
