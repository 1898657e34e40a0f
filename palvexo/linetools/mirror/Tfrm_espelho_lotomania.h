#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "Games.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

class BetListModel;
class BetListView;
class QLabel;
class QTabWidget;

// The mirror tool: the received lines of one game become, line by line, the numbers of the
// pool ticked on the pad that the line lacks. From the "Espelho" tab the mirror (or the
// waiting list) goes on to the checking program, the game completers and the group
// combiners. Every handler keeps its name: the composite combiners and their presets drive
// the window through them.
class Tfrm_espelho_lotomania : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_espelho_lotomania(QWidget *owner = nullptr);
    ~Tfrm_espelho_lotomania() override;

    // --- handlers (window)
    void FormShow();
    void rg_loteriasClick();
    void SpeedButton10Click();   // Marcar todos
    void SpeedButton6Click();    // Limpar Todos
    void lineBoxClick(QObject *sender);   // CheckBox1 … CheckBox20
    void SpeedButton17Click();   // Marcar Pares
    void SpeedButton18Click();   // Marcar Impares
    void RdbParClick();
    void RdbImparClick();
    void rdb_quaisClick();
    void pega_numerosClick();
    void SpeedButton1Click();    // abrir arquivos (Recebe)
    void SpeedButton2Click();    // Salvar arquivos
    void SpeedButton4Click();    // Limpar (Recebe)
    void SpeedButton19Click();   // mespelho.txt -> LstNumeros
    void SpeedButton5Click();    // abrir arquivos (Dezenas)
    void SpeedButton7Click();    // Limpar (Dezenas)
    void SpeedButton11Click();   // Espelho
    void SpeedButton3Click();    // Limpar (Espelho)
    void SpeedButton12Click();   // >>>
    void SpeedButton13Click();   // Limpar (waiting list)
    void SpeedButton16Click();   // listespelho -> mespelho.txt
    void SpeedButton20Click();
    void SpeedButton8Click();    // count of the received lines
    void BitBtn1Click();
    void SpeedButton9Click();    // Fechar

    // --- hand-off handlers
    void spb_confer_lotofacilClick();
    void spb_dplsenaClick();
    void spb_msenaClick();
    void spb_lotomaniaClick();
    void spb_quinaClick();
    void spb_completa_lotofacilClick();
    void spb_completa_duplasenaClick();
    void spb_completa_megasenaClick();
    void spb_completa_lotomaniaClick();
    void spb_completa_quinaClick();
    void spb_eliminarpedrasClick();
    void SpeedButton14Click();
    void spb_concatenarClick();

    // --- routines
    std::vector<QByteArray> BuildMirrorPool() const;
    void MirrorLines();
    void UntickAllBoxes();
    void TickListedNumbers();
    // The count text of a list written into a label ("Nenhum jogo", "Um jogo com …").
    static void GameCountText(const BetListModel &list, QLabel *label);
    // The pieces of a line: runs of characters above the blank.
    static QList<QByteArray> SplitByDelimiter(QByteArrayView text);
    // Lines of the opener (the hand-off of OpenMirrorFor).
    void ReceiveFromCombiner(GameCode game, const CompactLines &lines);

    int gameIndex() const;
    void setGameIndex(int index);
    // The list the hand-off buttons pass on; nullptr while "Unir Jogos" (concatenar2w) is chosen.
    BetListModel *chosenList() const;

    // --- controls
    BetListModel &received() const;
    BetListModel &picks() const;
    BetListModel &mirror() const;
    BetListModel &waiting() const;
    Controls::CheckBox *numberBox(int number) const { return number >= 1 && number <= 100 ? m_numbers[number - 1] : nullptr; }
    Controls::CheckBox *rowBox(int row) const { return m_rows[row - 1]; }            // 1 … 10
    Controls::CheckBox *columnBox(int column) const { return m_columns[column - 1]; } // 1 … 10
    Controls::SpeedButton *button(const QString &name) const { return m_buttons.value(name); }
    Controls::RadioButton *gameRadio(int index) const { return m_games[index]; }

    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    BetListView *LstNumeros, *pega_numeros, *listespelho, *listespera;
    QLabel *lbNumJogos, *lbnumjogosespelho;
    Controls::RadioButton *cb_concatenar, *RadioButton1, *RdbPar, *RdbImpar, *rdb_quais;
    Controls::RadioButton *cb_conferencia1, *cb_conferencia2, *concatenar2w;
    Controls::CheckBox *concatenar2;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildReceiveTab();
    void buildMirrorTab();
    Controls::SpeedButton *makeButton(const char *name, const QString &caption, QWidget *parent);
    void setColumn(int column, bool on);
    void sendChosen(GameCode game);
    void handToCompleter(GameCode game);
    void handToSimpleCombiner();

    QList<Controls::CheckBox *> m_numbers;   // index = number - 1
    QList<Controls::CheckBox *> m_rows;      // CheckBox1, 2, 13 … 20
    QList<Controls::CheckBox *> m_columns;   // CheckBox3 … 12
    QHash<QByteArray, Controls::CheckBox *> m_byText;
    QHash<QString, Controls::SpeedButton *> m_buttons;
    QList<Controls::RadioButton *> m_games;
    bool m_frameless = false;
};

// Opens (or activates) the mirror for a game with the opener's lines, as the composite
// combiners hand their game boxes over. Empty lines: the refusal, nothing opens.
Tfrm_espelho_lotomania *OpenMirrorFor(GameCode game, const CompactLines &lines, QWidget *owner);
