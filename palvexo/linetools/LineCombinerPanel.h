#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "LineCombining.h"

#include <QWidget>
#include <climits>
#include <functional>

class BetListModel;
class BetListView;
class QLabel;

// The names a host gives the line combiner's controls, and the few things hosts set apart.
struct LineCombinerNames {
    const char *source = "ListBox1";
    const char *sourceCaption = "pegar deste listbox  ";
    const char *results = "ListBox2";
    const char *resultsCaption = "jjogar neste listbox";
    const char *count = "lblConta";
    const char *keepResults = "chkBoxNaoApagar";
    const char *complement = "chkComplemento";
    const char *lines = "SpinNumLinhas";
    const char *start = "spinIniciar";
    const char *stride = "spinLinhasPorGrupo";
    const char *shortLines = "spinRetirar";
    const char *parts = "spinDividirLinhas";
    const char *pick = "spinSelecionarQtePedras";
    const char *pickFrom = "spinInicioSelecaoPedras";
    const char *radioDivide = "radioDividirLinhas";
    const char *radioSelect = "radioSelecionarPedras";
    const char *radioNone = "radioNaoDividirNaoSelecionar";
    const char *combine = "btnCombinar";
    const char *concatenate = "btnConcatenar";
    const char *execute = "btnExecDivisao";
    const char *repeats = "btnRetirarRepetidos";
    const char *remove = "btnRetirar";
    const char *sort = "btnOrdenar";
    const char *import = "btnImportarArquivo";
    const char *save = "btnSalvar";
    // A keep box above the source list and a count label under it; nullptr: none.
    const char *keepSource = nullptr;
    const char *keepSourceCaption = "Não apagar jogos desta caixa abaixo";
    const char *sourceCount = nullptr;
    const char *sourceCountCaption = "";
    int lineSpinMax = INT_MAX;   // maxima of the lines, start and stride spins
    bool selectShown = true;     // the "Selecionar" radio
};

// The division radios' spins: the chosen way's spins enabled, the others off and at 0.
void ShowDivisionChoice(bool none, bool select, bool divide, Controls::SpinEdit *lines, Controls::SpinEdit *count,
                        Controls::SpinEdit *start);

// The line combiner's body: new lines out of whole lines of the source list (combined,
// concatenated, divided into random parts or cut), cleaned, sorted and saved from the
// result list. Hosted by the line combiner window and by the composite combiners' second
// line page.
class LineCombinerPanel : public QWidget {
    Q_OBJECT
public:
    explicit LineCombinerPanel(const LineCombinerNames &names, QWidget *parent = nullptr);

    BetListModel &source() const;
    BetListModel &results() const;

    void btnCombinarClick();
    void btnConcatenarClick();
    void btnExecDivisaoClick();
    void btnRetirarRepetidosClick();
    void btnRetirarClick();
    void btnOrdenarClick();
    void btnImportarArquivoClick();
    void btnSalvarClick();
    void radioClick();

    BetListView *sourceView;
    BetListView *resultsView;
    QLabel *lblConta;
    QLabel *sourceCount = nullptr;
    Controls::CheckBox *keepSource = nullptr;
    Controls::CheckBox *chkBoxNaoApagar;
    Controls::CheckBox *chkComplemento;
    Controls::SpinEdit *SpinNumLinhas, *spinIniciar, *spinLinhasPorGrupo, *spinRetirar, *spinDividirLinhas,
        *spinSelecionarQtePedras, *spinInicioSelecaoPedras;
    Controls::RadioButton *radioDividirLinhas, *radioSelecionarPedras, *radioNaoDividirNaoSelecionar;
    Controls::Button *btnCombinar, *btnConcatenar, *btnExecDivisao, *btnRetirarRepetidos, *btnRetirar, *btnOrdenar,
        *btnImportarArquivo, *btnSalvar;

private:
    using Run = std::function<LineCombining::Outcome(LineCombining::Existing, const LineCombining::KeepGoing &)>;
    void runAndShow(const Run &run, const QString &suffix);
    // The result list made anew from itself off the window's thread (it may be the whole
    // game), replaced only when done; "Parar" leaves it as it was.
    void remakeResults(const QString &label, const std::function<CompactLines(const CompactLines &)> &make);
};
