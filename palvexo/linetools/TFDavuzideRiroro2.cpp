/*
 * Shows a single floating line combiner window whose work is all done by the panel it wraps. The
 * constructor builds the panel and republishes its controls as members of the window.
 * OpenLineCombiner reuses the window still alive or makes one, then appends the caller's lines to
 * the source list, so repeated calls add up in one place.
 */
#include "TFDavuzideRiroro2.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "LineFiles.h"
#include "LongLoop.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <limits>

namespace {

// A guarded pointer: Qt sets it to null when the window is destroyed, so after a close the next
// OpenLineCombiner makes a new window instead of touching a freed one.
QPointer<TFDavuzideRiroro2> live;

} // namespace

TFDavuzideRiroro2::TFDavuzideRiroro2(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FDavuzideRiroro2"));
    setWindowTitle(QStringLiteral("Combinar Linhas 2"));
    // Closing destroys the window rather than hiding it, which is also what empties the live
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    body = new LineCombinerPanel(LineCombinerNames{}, this);
    (new QVBoxLayout(this))->addWidget(body);
    // These members are aliases of the panel's own controls, valid only as long as the panel
    // lives.
    ListBox1 = body->sourceView;
    ListBox2 = body->resultsView;
    lblConta = body->lblConta;
    chkBoxNaoApagar = body->chkBoxNaoApagar;
    chkComplemento = body->chkComplemento;
    SpinNumLinhas = body->SpinNumLinhas;
    spinIniciar = body->spinIniciar;
    spinLinhasPorGrupo = body->spinLinhasPorGrupo;
    spinRetirar = body->spinRetirar;
    spinDividirLinhas = body->spinDividirLinhas;
    spinSelecionarQtePedras = body->spinSelecionarQtePedras;
    spinInicioSelecaoPedras = body->spinInicioSelecaoPedras;
    radioDividirLinhas = body->radioDividirLinhas;
    radioSelecionarPedras = body->radioSelecionarPedras;
    radioNaoDividirNaoSelecionar = body->radioNaoDividirNaoSelecionar;
    btnCombinar = body->btnCombinar;
    btnConcatenar = body->btnConcatenar;
    btnExecDivisao = body->btnExecDivisao;
    btnRetirarRepetidos = body->btnRetirarRepetidos;
    btnRetirar = body->btnRetirar;
    btnOrdenar = body->btnOrdenar;
    btnImportarArquivo = body->btnImportarArquivo;
    btnSalvar = body->btnSalvar;
    resize(1150, 560);
}

TFDavuzideRiroro2::~TFDavuzideRiroro2() = default;

BetListModel &TFDavuzideRiroro2::source() const
{
    return body->source();
}

BetListModel &TFDavuzideRiroro2::results() const
{
    return body->results();
}

TFDavuzideRiroro2 *LiveLineCombiner()
{
    return live.data();
}

TFDavuzideRiroro2 *OpenLineCombiner(QWidget *owner, const CompactLines &lines)
{
    TFDavuzideRiroro2 *w = live.data();
    if (!w) {
        w = new TFDavuzideRiroro2(owner);
        live = w;
    }
    // A minimized window must be restored first, since show() alone would leave it minimized.
    if (w->isMinimized())
        w->showNormal();
    w->move(0, 0);
    w->show();
    w->raise();
    w->activateWindow();
    w->source().appendLines(lines);   // what the list held stays
    return w;
}
