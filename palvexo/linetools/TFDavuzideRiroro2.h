#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "LineCombinerPanel.h"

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

    LineCombinerPanel *body;

    // --- handlers (the body's)
    void btnCombinarClick() { body->btnCombinarClick(); }
    void btnConcatenarClick() { body->btnConcatenarClick(); }
    void btnExecDivisaoClick() { body->btnExecDivisaoClick(); }
    void btnRetirarRepetidosClick() { body->btnRetirarRepetidosClick(); }
    void btnRetirarClick() { body->btnRetirarClick(); }
    void btnOrdenarClick() { body->btnOrdenarClick(); }
    void btnImportarArquivoClick() { body->btnImportarArquivoClick(); }
    void btnSalvarClick() { body->btnSalvarClick(); }
    void radioClick() { body->radioClick(); }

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
};

// Opens the line combiner (created owned by `owner`, or the live one restored and brought
// to the front), places it at the top-left corner and appends the lines to ListBox1.
TFDavuzideRiroro2 *OpenLineCombiner(QWidget *owner, const CompactLines &lines);
// The live line combiner; nullptr: none.
TFDavuzideRiroro2 *LiveLineCombiner();
