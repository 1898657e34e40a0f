#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "LineCombining.h"

#include <QWidget>

class BetListModel;
class BetListView;
class QLabel;

// The line combiner "Combinar Linhas 2": new lines out of whole lines of ListBox1
// (combined, concatenated, divided into random parts or cut), cleaned and saved from
// ListBox2. A floating window, freed when closed.
class TFDavuzideRiroro2 : public QWidget {
    Q_OBJECT
public:
    explicit TFDavuzideRiroro2(QWidget *owner = nullptr);
    ~TFDavuzideRiroro2() override;

    BetListModel &source() const;
    BetListModel &results() const;

    // --- handlers
    void btnCombinarClick();
    void btnConcatenarClick();
    void btnExecDivisaoClick();
    void btnRetirarRepetidosClick();
    void btnRetirarClick();
    void btnOrdenarClick();
    void btnImportarArquivoClick();
    void btnSalvarClick();
    void radioClick();

    BetListView *ListBox1;
    BetListView *ListBox2;
    QLabel *lblConta;
    Controls::CheckBox *chkBoxNaoApagar;
    Controls::CheckBox *chkComplemento;
    Controls::SpinEdit *SpinNumLinhas, *spinIniciar, *spinLinhasPorGrupo, *spinRetirar, *spinDividirLinhas,
        *spinSelecionarQtePedras, *spinInicioSelecaoPedras;
    Controls::RadioButton *radioDividirLinhas, *radioSelecionarPedras, *radioNaoDividirNaoSelecionar;
    Controls::Button *btnCombinar, *btnConcatenar, *btnExecDivisao, *btnRetirarRepetidos, *btnRetirar, *btnOrdenar,
        *btnImportarArquivo, *btnSalvar;

private:
    void buildControls();
    using Run = std::function<LineCombining::Outcome(LineCombining::Existing, const LineCombining::KeepGoing &)>;
    void runAndShow(const Run &run, const QString &suffix);
};

// Creates the line combiner owned by `owner`, fills ListBox1 with the lines and shows it.
TFDavuzideRiroro2 *OpenLineCombiner(QWidget *owner, const CompactLines &lines);
