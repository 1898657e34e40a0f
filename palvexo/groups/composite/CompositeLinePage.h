#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "LineCombining.h"

#include <QWidget>
#include <array>
#include <functional>

class BetListModel;
class BetListView;
class CompositeCombiner;
class QGroupBox;
class QLabel;

namespace Groups {

// What a member's line page "Combinar e Concatenar Linhas" takes from its window.
struct LinePageSetup {
    int targetBoxes = 5;   // "Caixa 1" … "Caixa n" send to those boxes; the next radio to the left list
    int moveBox = 2;       // the box whose lines the arrow under it takes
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
    void ClearLineSourceUnlessKept();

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

    BetListView *listboxconcatenar;
    BetListView *ListBox2;
    Controls::CheckBox *concatenar8, *concatenar9, *chkComplemento;
    QLabel *lbnumjogos14, *lblConta, *Label66;
    Controls::SpinEdit *spinnumlinhas, *spinIniciar, *spinLinhasPorGrupo, *spinRetirar, *SpinEdit24,
        *spinDeixarExclLinhasVezes, *spinDividirLinhas, *spinSelecionarQtePedras, *spinInicioSelecaoPedras;
    std::array<Controls::SpinEdit *, 4> spinDeixarLinha{}, spinExclLinha{};
    std::array<Controls::RadioButton *, 6> cx{};
    Controls::RadioButton *radioDividirLinhas, *radioSelecionarPedras, *radioNaoDividirNaoSelecionar;
    QGroupBox *GroupBox10, *GroupBox6;
    QWidget *panelbotoes;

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
