#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "LineCombining.h"
#include "BetSender.h"

#include <QWidget>
#include <array>
#include <climits>
#include <functional>

class BetListModel;
class BetListView;
class CompositeCombiner;
class QGroupBox;
class QLabel;

namespace Groups {

// The names, captions and ranges of a member's line page; the defaults are Mega-Sena's.
struct LinePageNames {
    const char *lines = "spinnumlinhas";        // k, lines per result line
    const char *linesCaption = "Combinar";
    const char *linesAfter = "Linhas";          // the label after the spin; nullptr: none
    int linesMin = 2, linesMax = INT_MAX, linesValue = 2;
    int startMax = INT_MAX, strideMax = INT_MAX;   // "Iniciar na linha", "Formar grupos de:"
    const char *concatenate = "btnconcatenar";
    const char *send = "SpeedButton45";         // the right list to the checking program
    const char *sendCaption = "Conferência >>>";
    SendMode sendMode = SendMode::StartFirst;
    const char *clearLeftCaption = "<<< Limpar";
    const char *clearRightCaption = "Limpar >>>";
    const char *toBoxes = "SpeedButton61";      // "Enviar para  caixas em jogo"
    // "ordenar": the left list sorted from then on; nullptr: none.
    const char *sort = nullptr;
    // The left list to and from matrizlot.txt; nullptr: none.
    const char *internalSave = nullptr;
    const char *internalSaveCaption = nullptr;
    const char *internalOpen = "SpeedButton86";
    const char *internalOpenCaption = "Abrir J/internos";
    // "Retirar"'s count text after the count; nullptr: lblConta left as it was.
    const char *remainingText = " Combinações que Restaram";
    // "Abrir Jogos do Arquivo": each line's pieces sorted as text without repeats, a blank after
    // each, appended while concatenar8 is ticked; else the lines as read, the list replaced.
    bool openSortsPieces = false;
    // The marking, keep/drop, division and move tools, "Linha para coluna", "inverter linhas",
    // "Misturar dezenas", the left list's send, the sixth target radio and the exchange with the
    // line combiner.
    bool fullTools = true;
};

// What a member's line page "Combinar e Concatenar Linhas" takes from its window.
struct LinePageSetup {
    int targetBoxes = 5;   // "Caixa 1" … "Caixa n" send to those boxes; the next radio to the left list
    int moveBox = 2;       // the box whose lines the arrow under it takes
    LinePageNames names = {};
};

} // namespace Groups

// The line-combining page of a composite combiner: a left list of input lines and a right
// list of results, with the tools that combine, concatenate, clean, cut, keep or drop runs,
// mark, transpose and reverse lines, move them to and from the game boxes, send them to the
// checking program and exchange them with files, the line-combiner program and window.
class CompositeLinePage : public QWidget {
    Q_OBJECT
public:
    CompositeLinePage(CompositeCombiner &host, const Groups::LinePageSetup &setup, QWidget *parent);

    BetListModel &left() const;
    BetListModel &right() const;

    // Lines handed from the Jogos page: the left list replaced, its count, this page shown.
    void Feed(const CompactLines &lines);
    void LineListCountText();

    // --- handlers
    void SpeedButton42Click();        // "Combinar linhas"
    void btnconcatenarClick();        // "concatenar linhas."
    void SpeedButton44Click();        // "retirar numeros repetidos das linhas"
    void btnRetirarClick();
    void btnEscluirProximasClick();   // "Deixar/Excluir linhas"
    void spb_marcarlinhasClick();
    void spbExcluiJogosMarcadosClick();
    void btn_Linha_colunaClick();
    void SpeedButton122Click();       // "inverter linhas"
    void SpeedButton123Click();       // "Misturar dezenas"
    void SpeedButton131Click();       // selected left lines to the right, sorted once
    void SpeedButton54Click();        // every line of the box to the left, sorted once
    void SpeedButton61Click();        // "Enviar para  caixas em jogo"
    void SpeedButton45Click();        // "Conferência >>>"
    void SpeedButton90Click();        // "<<<< Conferência"
    void SpeedButton47Click();        // "Limpar >>>"
    void SpeedButton48Click();        // "<<< Limpar"
    void Button1Click();              // "Abrir Jogos do Arquivo"
    void SpeedButton49Click();        // "Salvar em Arquivo >>>"
    void SpeedButton53Click();        // "Salvar em Arquivo <<<"
    void SpeedButton86Click();        // "Abrir J/internos"
    void SpeedButton88Click();        // "salvar arquivo1" (also SpeedButton153)
    void SpeedButton89Click();        // "salvar arquivo2" (also SpeedButton154)
    void SpeedButton87Click();        // "Ler arquivo do combina" (also SpeedButton155)
    void SpeedButton85Click();        // "Abrir o Combinar" (also SpeedButton156)
    void SpeedButton82Click();        // the left list to the line-combiner window
    void radioDivisaoClick();
    void btnExecDivisaoClick();
    void TabconcatenarShow();
    void SortLeftClick();             // "ordenar"
    void InternalSaveClick();         // the left list to matrizlot.txt

    // Controls of the full tools are nullptr on a page without them.
    BetListView *listboxconcatenar = nullptr;
    BetListView *ListBox2 = nullptr;
    Controls::CheckBox *concatenar8 = nullptr, *concatenar9 = nullptr, *chkComplemento = nullptr;
    QLabel *lbnumjogos14 = nullptr, *lblConta = nullptr, *Label66 = nullptr;
    Controls::SpinEdit *spinnumlinhas = nullptr, *spinIniciar = nullptr, *spinLinhasPorGrupo = nullptr,
                       *spinRetirar = nullptr, *SpinEdit24 = nullptr, *spinDeixarExclLinhasVezes = nullptr,
                       *spinDividirLinhas = nullptr, *spinSelecionarQtePedras = nullptr,
                       *spinInicioSelecaoPedras = nullptr;
    std::array<Controls::SpinEdit *, 4> spinDeixarLinha{}, spinExclLinha{};
    std::array<Controls::RadioButton *, 6> cx{};
    Controls::RadioButton *radioDividirLinhas = nullptr, *radioSelecionarPedras = nullptr,
                          *radioNaoDividirNaoSelecionar = nullptr;
    QGroupBox *GroupBox10 = nullptr, *GroupBox6 = nullptr;
    QWidget *panelbotoes = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    Controls::SpeedButton *button(const char *name, const QString &caption, std::function<void()> handler);
    using Run = std::function<LineCombining::Outcome(LineCombining::Existing, const LineCombining::KeepGoing &)>;
    // The run's lines into the right list (emptied first unless kept); false when refused.
    bool runIntoRight(const Run &run, bool keep, const QString &suffix);
    // A whole file into the left list; the list stays on any failure.
    bool loadLeft(const QString &fileName);
    void save(const BetListModel &list, const QString &fileName);
    void saveAsked(const BetListModel &list);
    QString exchangeFile() const;

    CompositeCombiner &m_host;
    Groups::LinePageSetup m_setup;
};
