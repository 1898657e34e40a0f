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
#include <QVBoxLayout>

#include <limits>

namespace {

const QString FileFilter = QStringLiteral("Texto|*.txt|Todos|*.*");

} // namespace

TFDavuzideRiroro2::TFDavuzideRiroro2(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FDavuzideRiroro2"));
    setWindowTitle(QStringLiteral("Combinar Linhas 2"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

TFDavuzideRiroro2::~TFDavuzideRiroro2() = default;

BetListModel &TFDavuzideRiroro2::source() const
{
    return *ListBox1->betList();
}

BetListModel &TFDavuzideRiroro2::results() const
{
    return *ListBox2->betList();
}

void TFDavuzideRiroro2::buildControls()
{
    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    left->addWidget(new QLabel(QStringLiteral("pegar deste listbox  "), this));
    ListBox1 = new BetListView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    left->addWidget(ListBox1, 1);

    auto *middle = new QVBoxLayout;
    outer->addLayout(middle);
    auto spin = [this](const char *name, int min, int max, int value) {
        auto *s = new Controls::SpinEdit(this);
        s->setObjectName(QLatin1String(name));
        s->setMinValue(min);
        s->setMaxValue(max);
        s->setValue(value);
        s->setMaximumWidth(110);
        return s;
    };
    auto button = [this](const char *name, const QString &caption) {
        auto *b = new Controls::Button(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    constexpr int Big = std::numeric_limits<int>::max();
    SpinNumLinhas = spin("SpinNumLinhas", 2, Big, 2);
    spinIniciar = spin("spinIniciar", 1, Big, 1);
    spinLinhasPorGrupo = spin("spinLinhasPorGrupo", 1, Big, 1);
    spinRetirar = spin("spinRetirar", 1, 9999, 1);
    spinDividirLinhas = spin("spinDividirLinhas", 0, 999999, 0);
    spinSelecionarQtePedras = spin("spinSelecionarQtePedras", 0, 999999, 0);
    spinInicioSelecaoPedras = spin("spinInicioSelecaoPedras", 0, 999999, 0);
    spinDividirLinhas->setEnabled(false);
    spinSelecionarQtePedras->setEnabled(false);
    spinInicioSelecaoPedras->setEnabled(false);

    auto *grid = new QGridLayout;
    middle->addLayout(grid);
    int row = 0;
    auto line = [&](const QString &before, QWidget *w, const QString &after) {
        grid->addWidget(new QLabel(before, this), row, 0);
        grid->addWidget(w, row, 1);
        if (!after.isEmpty())
            grid->addWidget(new QLabel(after, this), row, 2);
        ++row;
    };
    line(QStringLiteral("Combinar"), SpinNumLinhas, QStringLiteral("linhas"));
    line(QStringLiteral("Iniciar na linha"), spinIniciar, QString());
    line(QStringLiteral("Formar grupos de:"), spinLinhasPorGrupo, QStringLiteral("linhas"));

    btnCombinar = button("btnCombinar", QStringLiteral("Combinar linhas"));
    btnConcatenar = button("btnConcatenar", QStringLiteral("Concatenar linhas."));
    middle->addWidget(btnCombinar);
    middle->addWidget(btnConcatenar);

    auto *options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("GroupBoxDivisao"));
    auto *og = new QGridLayout(options);
    radioDividirLinhas = new Controls::RadioButton(QStringLiteral("Dividir linhas em "), options);
    radioDividirLinhas->setObjectName(QStringLiteral("radioDividirLinhas"));
    radioSelecionarPedras = new Controls::RadioButton(QStringLiteral("Selecionar"), options);
    radioSelecionarPedras->setObjectName(QStringLiteral("radioSelecionarPedras"));
    radioNaoDividirNaoSelecionar = new Controls::RadioButton(QStringLiteral("Não dividir nem selecionar"), options);
    radioNaoDividirNaoSelecionar->setObjectName(QStringLiteral("radioNaoDividirNaoSelecionar"));
    radioNaoDividirNaoSelecionar->setChecked(true);
    spinDividirLinhas->setParent(options);
    spinSelecionarQtePedras->setParent(options);
    spinInicioSelecaoPedras->setParent(options);
    og->addWidget(radioDividirLinhas, 0, 0);
    og->addWidget(spinDividirLinhas, 0, 1);
    og->addWidget(new QLabel(QStringLiteral("partes aleatórias"), options), 0, 2, 1, 3);
    og->addWidget(radioSelecionarPedras, 1, 0);
    og->addWidget(spinSelecionarQtePedras, 1, 1);
    og->addWidget(new QLabel(QStringLiteral("pedras de cada linha iniando na "), options), 1, 2);
    og->addWidget(spinInicioSelecaoPedras, 1, 3);
    auto *ordinal = new QHBoxLayout;
    ordinal->addWidget(new QLabel(QStringLiteral("ª"), options));
    ordinal->addWidget(new QLabel(QStringLiteral("pedra"), options));
    og->addLayout(ordinal, 1, 4);
    og->addWidget(radioNaoDividirNaoSelecionar, 2, 0, 1, 3);
    chkComplemento = new Controls::CheckBox(QStringLiteral("Executar Complemento"), options);
    chkComplemento->setObjectName(QStringLiteral("chkComplemento"));
    og->addWidget(chkComplemento, 3, 0, 1, 3);
    btnExecDivisao = button("btnExecDivisao", QStringLiteral("Executar"));
    og->addWidget(btnExecDivisao, 4, 0);
    middle->addWidget(options);

    btnRetirarRepetidos = button("btnRetirarRepetidos", QStringLiteral("retirar numeros repetidos das linhas"));
    middle->addWidget(btnRetirarRepetidos);
    auto *shortRow = new QHBoxLayout;
    shortRow->addWidget(new QLabel(QStringLiteral("Retirar linhas com menos de"), this));
    shortRow->addWidget(spinRetirar);
    shortRow->addWidget(new QLabel(QStringLiteral("número(s)"), this));
    btnRetirar = button("btnRetirar", QStringLiteral("Retirar"));
    shortRow->addWidget(btnRetirar);
    middle->addLayout(shortRow);
    btnOrdenar = button("btnOrdenar", QStringLiteral("Ordenar"));
    btnImportarArquivo = button("btnImportarArquivo", QStringLiteral("Importar de arquivo"));
    btnSalvar = button("btnSalvar", QStringLiteral("Salvar em arquivo"));
    middle->addWidget(btnOrdenar);
    middle->addWidget(btnImportarArquivo);
    middle->addWidget(btnSalvar);
    middle->addStretch();

    auto *right = new QVBoxLayout;
    outer->addLayout(right, 1);
    chkBoxNaoApagar = new Controls::CheckBox(QStringLiteral("Não apagar os jogos abaixo"), this);
    chkBoxNaoApagar->setObjectName(QStringLiteral("chkBoxNaoApagar"));
    right->addWidget(chkBoxNaoApagar);
    lblConta = new QLabel(QStringLiteral("lblContar"), this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    right->addWidget(lblConta);
    ListBox2 = new BetListView(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    right->addWidget(ListBox2, 1);

    btnCombinar->onClick = [this] { btnCombinarClick(); };
    btnConcatenar->onClick = [this] { btnConcatenarClick(); };
    btnExecDivisao->onClick = [this] { btnExecDivisaoClick(); };
    btnRetirarRepetidos->onClick = [this] { btnRetirarRepetidosClick(); };
    btnRetirar->onClick = [this] { btnRetirarClick(); };
    btnOrdenar->onClick = [this] { btnOrdenarClick(); };
    btnImportarArquivo->onClick = [this] { btnImportarArquivoClick(); };
    btnSalvar->onClick = [this] { btnSalvarClick(); };
    radioDividirLinhas->onClick = [this] { radioClick(); };
    radioSelecionarPedras->onClick = [this] { radioClick(); };
    radioNaoDividirNaoSelecionar->onClick = [this] { radioClick(); };
    resize(1150, 560);
}

void TFDavuzideRiroro2::runAndShow(const Run &run, const QString &suffix)
{
    // Built aside; the result list changes only when the whole run is done.
    LineCombining::Outcome out;
    const bool appending = chkBoxNaoApagar->isChecked();
    LineCombining::Existing existing;
    if (appending)
        existing = {results().count(), results().lines().wholeTextSize()};
    const bool ran = LongLoop::run(this, [&](LongLoop &loop) {
        const LineCombining::KeepGoing keepGoing = [&loop] {
            loop.pump();
            return !loop.escapePressed() && !loop.closeRequested();
        };
        out = run(existing, keepGoing);
    });
    if (!ran)
        return;
    switch (out.stop) {
    case LineCombining::Stop::TooManyCombinations:
        Dialogs::showMessage(LineCombining::tooManyCombinationsText(out.combinations));
        return;
    case LineCombining::Stop::TooManyLines:
        Dialogs::showMessage(LineCombining::tooManyLinesText());
        return;
    case LineCombining::Stop::Cancelled:
        return;
    case LineCombining::Stop::None:
        break;
    }
    if (appending)
        results().appendLines(out.lines);
    else
        results().setLines(std::move(out.lines));
    lblConta->setText(QString::number(results().count()) + suffix);
}

void TFDavuzideRiroro2::btnCombinarClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
        return LineCombining::combine(source().lines(), k, g, s, e, kg);
    }, QStringLiteral(" combinações"));
}

void TFDavuzideRiroro2::btnConcatenarClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
        return LineCombining::concatenate(source().lines(), k, g, s, e, kg);
    }, QStringLiteral(" concatenações"));
}

void TFDavuzideRiroro2::btnExecDivisaoClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    const int parts = spinDividirLinhas->value();
    const int t = spinSelecionarQtePedras->value(), f = spinInicioSelecaoPedras->value();
    if (parts > 1) {
        Random::reseed();
        const bool complement = chkComplemento->isChecked();
        runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::divide(source().lines(), k, g, s, parts, complement, e, kg);
        }, QStringLiteral(" sequências"));
    } else if (t > 0 && f > 0) {
        runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::select(source().lines(), k, g, s, t, f, e, kg);
        }, QStringLiteral(" sequências"));
    }
}

void TFDavuzideRiroro2::btnRetirarRepetidosClick()
{
    results().setLines(LineCombining::withoutRepeats(results().lines()));
}

void TFDavuzideRiroro2::btnRetirarClick()
{
    results().setLines(LineCombining::withoutShortLines(results().lines(), spinRetirar->value()));
}

void TFDavuzideRiroro2::btnOrdenarClick()
{
    results().setSorted(true);
}

void TFDavuzideRiroro2::btnImportarArquivoClick()
{
    const QString name = Dialogs::openFileName(QString(), ProgramFolder::path(), FileFilter);
    if (name.isEmpty())
        return;
    CompactLines lines;
    QString error;
    if (!LineFiles::readLines(name, lines, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    source().setLines(std::move(lines));
}

void TFDavuzideRiroro2::btnSalvarClick()
{
    LineFiles::askAndSave(results().lines(), FileFilter, ProgramFolder::path());
}

void TFDavuzideRiroro2::radioClick()
{
    if (radioNaoDividirNaoSelecionar->isChecked()) {
        for (Controls::SpinEdit *s : {spinDividirLinhas, spinSelecionarQtePedras, spinInicioSelecaoPedras}) {
            s->setEnabled(false);
            s->setValue(0);
        }
    } else if (radioSelecionarPedras->isChecked()) {
        spinDividirLinhas->setEnabled(false);
        spinDividirLinhas->setValue(0);
        spinSelecionarQtePedras->setEnabled(true);
        spinInicioSelecaoPedras->setEnabled(true);
    } else if (radioDividirLinhas->isChecked()) {
        spinDividirLinhas->setEnabled(true);
        for (Controls::SpinEdit *s : {spinSelecionarQtePedras, spinInicioSelecaoPedras}) {
            s->setEnabled(false);
            s->setValue(0);
        }
    }
}

TFDavuzideRiroro2 *OpenLineCombiner(QWidget *owner, const CompactLines &lines)
{
    auto *w = new TFDavuzideRiroro2(owner);
    w->source().setLines(lines);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}
