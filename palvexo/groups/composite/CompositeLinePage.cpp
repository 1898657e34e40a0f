/*
 * Builds a page with two line lists side by side, input on the left and results on the right, and
 * handles its buttons. The joining tools read the left list and hand a job to runIntoRight, which
 * runs it in a LongLoop and changes the right list only once the job has finished without a stop.
 * Other tools rewrite one list in place, move lines between the lists and the host's boxes, send
 * them as bets, or exchange them with files. The setup decides which controls exist: the full tool
 * set adds marking, division, keep/drop and exchange tools, and their handlers rely on controls
 * made in the same branches. Limits are checked before a list is changed, so a refused load, move
 * or join leaves it as it was.
 */
#include "CompositeLinePage.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "BuildEngine.h"
#include "CompositeBoxes.h"
#include "CompositeCombiner.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LineCombinerPanel.h"
#include "LineFiles.h"
#include "LinePageLines.h"
#include "LongLoop.h"
#include "PageControl.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Services.h"
#include "TFDavuzideRiroro2.h"
#include "Utf8.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>

namespace {

// Bare file name only; SpeedButton85Click joins it to the program folder before checking that it
// exists and starting it.
const char *const LineCombinerProgram = "davuzideriroro2.exe";

} // namespace

// Creates the controls from left to right and wires each button to its handler. Controls that
// belong to the full set are made only when fullTools is true, so a handler reading one of them
// must be wired inside a full branch too, or it would use a control that was not built.
CompositeLinePage::CompositeLinePage(CompositeCombiner &host, const Groups::LinePageSetup &setup, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
    , m_setup(setup)
{
    setObjectName(QStringLiteral("linePage"));
    const Groups::LinePageNames &n = m_setup.names;
    const bool full = n.fullTools;
    auto *outer = new QHBoxLayout(this);
    // Both limits are set before the value, so the starting value is judged against the final
    // range. The page is the first parent; spins that belong in a group box are moved there by the
    // caller.
    auto spin = [this](const char *name, int min, int max, int value) {
        auto *s = new Controls::SpinEdit(this);
        s->setObjectName(QLatin1String(name));
        s->setMinValue(min);
        s->setMaxValue(max);
        s->setValue(value);
        s->setMinimumWidth(56);
        s->setMaximumWidth(90);
        return s;
    };
    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };

    // Left: the input lines.
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    concatenar8 = new Controls::CheckBox(utf8("Não apagar jogos desta caixa abaixo"), this);
    concatenar8->setObjectName(QStringLiteral("concatenar8"));
    left->addWidget(concatenar8);
    listboxconcatenar = new BetListView(this);
    listboxconcatenar->setObjectName(QStringLiteral("listboxconcatenar"));
    // Marking, deleting and moving act on a set of chosen lines, so the left list must allow more
    // than one selected line at a time.
    listboxconcatenar->betList()->setSelectionMode(BetListModel::SelectionMode::Multi);
    listboxconcatenar->setMinimumWidth(160);
    left->addWidget(listboxconcatenar, 1);
    lbnumjogos14 = label("lbnumjogos14", QString());
    left->addWidget(lbnumjogos14);
    if (!full) {
        // Same handler and object name as the clear button in the full branch below. Just one of
        // the two is built, so the name stays unique on the page.
        left->addWidget(button("SpeedButton48", utf8(n.clearLeftCaption), [this] { SpeedButton48Click(); }));
        if (n.sort)
            left->addWidget(button(n.sort, QStringLiteral("ordenar"), [this] { SortLeftClick(); }));
    }
    // This branch reaches past the left column to the end of the arrows column, so a page without
    // the full tools has neither the marking tools nor the arrows between the lists.
    if (full) {
    Label66 = label("Label66", QString());
    left->addWidget(Label66);
    auto *marks = new QGridLayout;
    left->addLayout(marks);
    SpinEdit24 = spin("SpinEdit24", 0, 0, 0);
    marks->addWidget(new QLabel(QStringLiteral("Selecionar"), this), 0, 0);
    marks->addWidget(SpinEdit24, 0, 1);
    marks->addWidget(new QLabel(QStringLiteral("linhas"), this), 0, 2);
    auto *marking = button("spb_marcarlinhas", QStringLiteral("Marcar linhas"), [this] { spb_marcarlinhasClick(); });
    marking->setToolTip(QStringLiteral("Filtrar seus jogos, para dimunir os valores de apostas"));
    marks->addWidget(marking, 1, 0, 1, 3);
    auto *deleting = button("spbExcluiJogosMarcados", QStringLiteral("Excluir marcados"),
                            [this] { spbExcluiJogosMarcadosClick(); });
    deleting->setToolTip(QStringLiteral("Exclui jogos selecionados da lista"));
    marks->addWidget(deleting, 2, 0, 1, 3);
    left->addWidget(button("SpeedButton48", utf8(n.clearLeftCaption), [this] { SpeedButton48Click(); }));
    left->addWidget(button("SpeedButton90", utf8("<<<< Conferência"), [this] { SpeedButton90Click(); }));

    // Between the lists: the arrows.
    auto *arrows = new QVBoxLayout;
    outer->addLayout(arrows);
    arrows->addStretch();
    auto *toRight = button("SpeedButton131", QString(), [this] { SpeedButton131Click(); });
    toRight->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    toRight->setToolButtonStyle(Qt::ToolButtonIconOnly);
    arrows->addWidget(toRight);
    auto *fromBox = button("SpeedButton54", QString(), [this] { SpeedButton54Click(); });
    fromBox->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    fromBox->setToolButtonStyle(Qt::ToolButtonIconOnly);
    fromBox->setToolTip(QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
    arrows->addWidget(fromBox);
    arrows->addStretch();
    }

    // Middle: the tools.
    auto *middle = new QVBoxLayout;
    outer->addLayout(middle);
    // The object name and the limits come from the setup because pages differ in them.
    // TabconcatenarShow reads the same maximums again, so a change of limit belongs in the setup,
    // not here.
    spinnumlinhas = spin(n.lines, n.linesMin, n.linesMax, n.linesValue);
    spinIniciar = spin("spinIniciar", 1, n.startMax, 1);
    spinLinhasPorGrupo = spin("spinLinhasPorGrupo", 1, n.strideMax, 1);
    spinRetirar = spin("spinRetirar", 1, 9999, 1);
    auto *counts = new QGridLayout;
    middle->addLayout(counts);
    counts->addWidget(new QLabel(utf8(n.linesCaption), this), 0, 0);
    counts->addWidget(spinnumlinhas, 0, 1);
    if (n.linesAfter)
        counts->addWidget(new QLabel(utf8(n.linesAfter), this), 0, 2);
    counts->addWidget(new QLabel(QStringLiteral("Iniciar na linha"), this), 1, 0);
    counts->addWidget(spinIniciar, 1, 1);
    counts->addWidget(new QLabel(QStringLiteral("Formar grupos de:"), this), 2, 0);
    counts->addWidget(spinLinhasPorGrupo, 2, 1);
    auto *joins = new QGridLayout;
    middle->addLayout(joins);
    joins->addWidget(button("SpeedButton42", QStringLiteral("Combinar linhas"), [this] { SpeedButton42Click(); }), 0, 0);
    joins->addWidget(button(n.concatenate, QStringLiteral("concatenar linhas."), [this] { btnconcatenarClick(); }), 0, 1);
    joins->addWidget(button("SpeedButton44", QStringLiteral("retirar numeros repetidos das linhas"),
                            [this] { SpeedButton44Click(); }),
                     1, 0, 1, 2);
    if (full) {
    joins->addWidget(button("btn_Linha_coluna", QStringLiteral("Linha para coluna"), [this] { btn_Linha_colunaClick(); }),
                     2, 0);
    joins->addWidget(button("SpeedButton122", QStringLiteral("inverter linhas"), [this] { SpeedButton122Click(); }), 2, 1);
    joins->addWidget(button("SpeedButton123", QStringLiteral("Misturar dezenas"), [this] { SpeedButton123Click(); }), 3, 0);
    }
    auto *shortRow = new QHBoxLayout;
    middle->addLayout(shortRow);
    shortRow->addWidget(new QLabel(QStringLiteral("Retirar linhas com menos de"), this));
    shortRow->addWidget(spinRetirar);
    shortRow->addWidget(new QLabel(utf8("número(s)"), this));
    shortRow->addWidget(button("btnRetirar", QStringLiteral("Retirar"), [this] { btnRetirarClick(); }));

    if (full) {
    GroupBox10 = new QGroupBox(QStringLiteral("Deixar/Excluir linhas"), this);
    GroupBox10->setObjectName(QStringLiteral("GroupBox10"));
    auto *g10 = new QGridLayout(GroupBox10);
    for (int i = 0; i < 4; ++i) {
        // The array counts from 0 but the object names count from 1: index 0 is spinDeixarLinha_1
        // and index 3 is spinDeixarLinha_4. btnEscluirProximasClick reads the arrays by index, so
        // row order is pattern order.
        spinDeixarLinha[size_t(i)] = spin(qPrintable(QStringLiteral("spinDeixarLinha_%1").arg(i + 1)), 0, 0, 0);
        spinExclLinha[size_t(i)] = spin(qPrintable(QStringLiteral("spinExclLinha_%1").arg(i + 1)), 0, 0, 0);
        spinDeixarLinha[size_t(i)]->setParent(GroupBox10);
        spinExclLinha[size_t(i)]->setParent(GroupBox10);
        g10->addWidget(new QLabel(QStringLiteral("Deixar"), GroupBox10), i, 0);
        g10->addWidget(spinDeixarLinha[size_t(i)], i, 1);
        g10->addWidget(new QLabel(QStringLiteral("linha(s)  e"), GroupBox10), i, 2);
        g10->addWidget(new QLabel(QStringLiteral("excluir as "), GroupBox10), i, 3);
        g10->addWidget(spinExclLinha[size_t(i)], i, 4);
        g10->addWidget(new QLabel(utf8("próximas"), GroupBox10), i, 5);
    }
    spinDeixarExclLinhasVezes = spin("spinDeixarExclLinhasVezes", 0, 0, 0);
    spinDeixarExclLinhasVezes->setParent(GroupBox10);
    g10->addWidget(new QLabel(QStringLiteral("Repetir"), GroupBox10), 4, 0);
    g10->addWidget(spinDeixarExclLinhasVezes, 4, 1);
    auto *keepDrop = button("btnEscluirProximas", QStringLiteral("Executar"), [this] { btnEscluirProximasClick(); });
    keepDrop->setParent(GroupBox10);
    g10->addWidget(keepDrop, 4, 3, 1, 3);
    middle->addWidget(GroupBox10);

    GroupBox6 = new QGroupBox(this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto *g6 = new QGridLayout(GroupBox6);
    radioDividirLinhas = new Controls::RadioButton(QStringLiteral("Dividir linhas em "), GroupBox6);
    radioDividirLinhas->setObjectName(QStringLiteral("radioDividirLinhas"));
    radioSelecionarPedras = new Controls::RadioButton(QStringLiteral("Selecionar"), GroupBox6);
    radioSelecionarPedras->setObjectName(QStringLiteral("radioSelecionarPedras"));
    radioSelecionarPedras->hide();
    radioNaoDividirNaoSelecionar = new Controls::RadioButton(utf8("Não dividir nem selecionar"), GroupBox6);
    radioNaoDividirNaoSelecionar->setObjectName(QStringLiteral("radioNaoDividirNaoSelecionar"));
    // The starting choice is neither dividing nor selecting, and the three spins below start
    // disabled to match it.
    radioNaoDividirNaoSelecionar->setChecked(true);
    spinDividirLinhas = spin("spinDividirLinhas", 0, 999999, 0);
    spinSelecionarQtePedras = spin("spinSelecionarQtePedras", 0, 999999, 0);
    spinInicioSelecaoPedras = spin("spinInicioSelecaoPedras", 0, 999999, 0);
    for (Controls::SpinEdit *s : {spinDividirLinhas, spinSelecionarQtePedras, spinInicioSelecaoPedras}) {
        s->setParent(GroupBox6);
        s->setEnabled(false);
    }
    g6->addWidget(radioDividirLinhas, 0, 0);
    g6->addWidget(spinDividirLinhas, 0, 1);
    g6->addWidget(new QLabel(utf8("partes aleatórias"), GroupBox6), 0, 2, 1, 3);
    g6->addWidget(radioSelecionarPedras, 1, 0);
    g6->addWidget(spinSelecionarQtePedras, 1, 1);
    g6->addWidget(new QLabel(QStringLiteral("pedras de cada linha iniando na "), GroupBox6), 1, 2);
    g6->addWidget(spinInicioSelecaoPedras, 1, 3);
    g6->addWidget(new QLabel(utf8("ª pedra"), GroupBox6), 1, 4);
    g6->addWidget(radioNaoDividirNaoSelecionar, 2, 0, 1, 3);
    chkComplemento = new Controls::CheckBox(QStringLiteral("Executar Complemento"), GroupBox6);
    chkComplemento->setObjectName(QStringLiteral("chkComplemento"));
    g6->addWidget(chkComplemento, 3, 0, 1, 3);
    auto *execute = button("btnExecDivisao", QStringLiteral("Executar"), [this] { btnExecDivisaoClick(); });
    execute->setParent(GroupBox6);
    g6->addWidget(execute, 3, 3, 1, 2);
    // The click handlers are attached last, after the starting choice is set and the spins exist,
    // so radioDivisaoClick cannot run while the group is half built.
    for (Controls::RadioButton *r : {radioDividirLinhas, radioSelecionarPedras, radioNaoDividirNaoSelecionar})
        r->onClick = [this] { radioDivisaoClick(); };
    middle->addWidget(GroupBox6);
    }

    auto *targets = new QGridLayout;
    middle->addLayout(targets);
    // Three radio buttons to a row: i = 4 gives row 1, column 1, which is Caixa 5. The sixth
    // exists only with the full tools, and SpeedButton61Click treats it as the left list rather
    // than a box of the host. Without it cx[5] is not filled in here.
    for (int i = 0; i < (full ? 6 : 5); ++i) {
        cx[size_t(i)] = new Controls::RadioButton(QStringLiteral("Caixa %1").arg(i + 1), this);
        cx[size_t(i)]->setObjectName(QStringLiteral("cx%1").arg(i + 1));
        targets->addWidget(cx[size_t(i)], i / 3, i % 3);
    }
    targets->addWidget(button(n.toBoxes, QStringLiteral("Enviar para  caixas em jogo"),
                              [this] { SpeedButton61Click(); }),
                       2, 0, 1, 3);

    panelbotoes = new QWidget(this);
    panelbotoes->setObjectName(QStringLiteral("panelbotoes"));
    auto *files = new QGridLayout(panelbotoes);
    files->setContentsMargins(0, 0, 0, 0);
    // The button helper makes the page the parent, so the button is moved into panelbotoes before
    // it joins that panel's grid. The lambda captures locals by reference and must not outlive the
    // constructor; the handlers passed to it capture only the page.
    auto fileButton = [&](const char *name, const char *caption, std::function<void()> handler, int row, int column) {
        Controls::SpeedButton *b = button(name, utf8(caption), std::move(handler));
        b->setParent(panelbotoes);
        files->addWidget(b, row, column);
        return b;
    };
    fileButton("Button1", "Abrir Jogos do Arquivo", [this] { Button1Click(); }, 0, 0);
    // A null name in the setup means the page has no such button. The internal save button and the
    // sort button follow the same rule.
    if (n.internalOpen)
        fileButton(n.internalOpen, n.internalOpenCaption, [this] { SpeedButton86Click(); }, 0, 1);
    fileButton("SpeedButton53", "Salvar em Arquivo <<<", [this] { SpeedButton53Click(); }, 1, 0);
    fileButton("SpeedButton49", "Salvar em Arquivo >>>", [this] { SpeedButton49Click(); }, 1, 1);
    if (n.internalSave)
        fileButton(n.internalSave, n.internalSaveCaption, [this] { InternalSaveClick(); }, 2, 1);
    if (full) {
    fileButton("SpeedButton88", "salvar arquivo1", [this] { SpeedButton88Click(); }, 2, 0);
    fileButton("SpeedButton89", "salvar arquivo2", [this] { SpeedButton89Click(); }, 2, 1);
    fileButton("SpeedButton87", "Ler arquivo do combina", [this] { SpeedButton87Click(); }, 3, 0);
    fileButton("SpeedButton85", "Abrir o Combinar", [this] { SpeedButton85Click(); }, 3, 1);
    // The second set of the same file buttons.
    fileButton("SpeedButton153", "salvar arquivo1", [this] { SpeedButton88Click(); }, 4, 0);
    fileButton("SpeedButton154", "salvar arquivo2", [this] { SpeedButton89Click(); }, 4, 1);
    fileButton("SpeedButton155", "Ler arquivo do combina", [this] { SpeedButton87Click(); }, 5, 0);
    fileButton("SpeedButton156", "Abrir o Combinar", [this] { SpeedButton85Click(); }, 5, 1);
    Controls::SpeedButton *combiner = fileButton("SpeedButton82", "", [this] { SpeedButton82Click(); }, 6, 0);
    combiner->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    combiner->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    middle->addWidget(panelbotoes);
    middle->addStretch();

    // Right: the results.
    auto *right = new QVBoxLayout;
    outer->addLayout(right, 1);
    concatenar9 = new Controls::CheckBox(utf8("Não apagar jogos desta caixa abaixo"), this);
    concatenar9->setObjectName(QStringLiteral("concatenar9"));
    right->addWidget(concatenar9);
    lblConta = label("lblConta", QString());
    right->addWidget(lblConta);
    ListBox2 = new BetListView(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setMinimumWidth(160);
    right->addWidget(ListBox2, 1);
    right->addWidget(button("SpeedButton47", utf8(n.clearRightCaption), [this] { SpeedButton47Click(); }));
    right->addWidget(button(n.send, utf8(n.sendCaption), [this] { SpeedButton45Click(); }));
}

// Single place where the page's buttons are made, so size and style stay alike. The button is a
// child of the page, which keeps the page pointer captured by the handler valid for as long as the
// button can be clicked.
Controls::SpeedButton *CompositeLinePage::button(const char *name, const QString &caption, std::function<void()> handler)
{
    auto *b = new Controls::SpeedButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The width follows the caption in the button's own font: a caption 80 pixels wide gives at
    // least 96. Icon buttons pass an empty caption and get 24.
    b->setMinimumWidth(caption.isEmpty() ? 24 : b->fontMetrics().horizontalAdvance(caption) + 16);
    b->setMinimumHeight(24);
    b->setAutoRaise(true);
    b->onClick = [h = std::move(handler)] { h(); };
    return b;
}

// Shortcut to the model inside the left view. It returns a changeable list although the method is
// const, and it may be called only after the constructor has made the view.
BetListModel &CompositeLinePage::left() const
{
    return *listboxconcatenar->betList();
}

BetListModel &CompositeLinePage::right() const
{
    return *ListBox2->betList();
}

// The limits are put back before the base class handles the event, so they already hold when the
// page appears.
void CompositeLinePage::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        TabconcatenarShow();
        QWidget::showEvent(e);
    });
}

// Sets only the three maximums again from the setup; minimums and current values are not assigned
// here.
void CompositeLinePage::TabconcatenarShow()
{
    spinnumlinhas->setMaxValue(m_setup.names.linesMax);
    spinIniciar->setMaxValue(m_setup.names.startMax);
    spinLinhasPorGrupo->setMaxValue(m_setup.names.strideMax);
}

void CompositeLinePage::LineListCountText()
{
    lbnumjogos14->setText(Groups::LineListCountText(left().lines()));
}

// Entry point for handing lines to this page. The old left lines are replaced, whatever
// concatenar8 says, and the count text is refreshed before the tab is brought up. The parent
// widget is what showPage receives, so this page must sit directly in its tab.
void CompositeLinePage::Feed(const CompactLines &lines)
{
    left().setLines(lines);
    LineListCountText();
    Controls::showPage(m_host.PageControl1, parentWidget());   // nothing changes while the tab is hidden
}

// ------------------------------------------------------------------ joining

bool CompositeLinePage::runIntoRight(const Run &run, bool keep, const QString &suffix)
{
    // The outcome is collected outside the loop, and the right list is not touched until the stop
    // reason is known. Cancelling or hitting a limit therefore loses nothing that was already
    // there.
    LineCombining::Outcome out;
    LineCombining::Existing existing;
    // When the old lines are kept, the job is told their count and text size so it can allow for
    // them in its limits. Otherwise the record stays at its defaults, because those lines are
    // about to be replaced.
    if (keep)
        existing = {right().count(), right().lines().wholeTextSize()};
    const bool ran = LongLoop::run(this, [&](LongLoop &loop) {
        // The job calls this between steps. Pumping first lets a waiting Escape or close request
        // arrive before it is tested; without the pump neither would be noticed until the job
        // ended.
        const LineCombining::KeepGoing keepGoing = [&loop] {
            loop.pump();
            return !loop.escapePressed() && !loop.closeRequested();
        };
        out = run(existing, keepGoing);
    });
    if (!ran)
        return false;
    // Hitting a limit shows a message, while cancelling stays silent because the user asked for
    // it. Each of these returns before the list and lblConta are changed.
    switch (out.stop) {
    case LineCombining::Stop::TooManyCombinations:
        Dialogs::showMessage(LineCombining::tooManyCombinationsText(out.combinations));
        return false;
    case LineCombining::Stop::TooManyLines:
        Dialogs::showMessage(LineCombining::tooManyLinesText());
        return false;
    case LineCombining::Stop::Cancelled:
        return false;
    case LineCombining::Stop::None:
        break;
    }
    if (keep)
        right().appendLines(out.lines);
    else
        right().setLines(std::move(out.lines));
    // Shows the total in the list, not just what this run added: 30 kept lines and 12 new ones
    // read as 42.
    lblConta->setText(QString::number(right().count()) + suffix);
    return true;
}

// Uses only the line count; the start and group spins are not read. With 5 left lines and k = 2
// there are 5 * 4 / 2 = 10 combinations. The existing-lines record is ignored and an empty one
// passed on, since nothing in the right list is kept.
void CompositeLinePage::SpeedButton42Click()
{
    // Every k of the left lines in order, each cleaned of repeated numbers; the right list
    // is replaced whatever its keep box says.
    const int k = spinnumlinhas->value();
    if (k < 1) {   // nothing to take
        lblConta->setText(utf8("0 combinações"));
        return;
    }
    runIntoRight([&](LineCombining::Existing, const LineCombining::KeepGoing &kg) {
        LineCombining::Outcome out;
        // With k = 1 each line is already its own combination, so the list is taken as it stands
        // and combine is not called.
        if (k == 1)
            out.lines = left().lines();
        else
            out = LineCombining::combine(left().lines(), k, 1, 1, {}, kg);
        // Cleaning is skipped after a stop, because runIntoRight throws those lines away.
        if (out.stop == LineCombining::Stop::None)
            out.lines = LineCombining::withoutRepeats(out.lines);
        return out;
    }, false, utf8(" combinações"));
}

// Joins runs of k left lines, using the start line and group size from the spins. Unlike
// SpeedButton42Click it honours concatenar9, so the existing-lines record is passed on to
// concatenate.
void CompositeLinePage::btnconcatenarClick()
{
    const int k = spinnumlinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    if (k < 1) {   // a run of no lines would never end
        lblConta->setText(utf8("0 concatenações"));
        return;
    }
    runIntoRight([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
        if (k > 1)
            return LineCombining::concatenate(left().lines(), k, g, s, e, kg);
        LineCombining::Outcome out;   // runs of one line: the lines from the start on
        // The spin counts lines from 1 and the list from 0. With start 3 and 5 lines, i runs 2, 3,
        // 4 and takes the third to the fifth line. A start past the end gives no lines, and the i
        // >= 0 test covers a start of 0. The group size plays no part here.
        for (qsizetype i = qsizetype(s) - 1; i >= 0 && i < left().count(); ++i)
            out.lines.append(left().lines().line(i));
        return out;
    }, concatenar9->isChecked(), utf8(" concatenações"));
}

// Works on the results already in the right list, in place; the left lines stay untouched.
void CompositeLinePage::SpeedButton44Click()
{
    right().setLines(LineCombining::withoutRepeats(right().lines()));
}

// Filters the right list in place. The count text changes only on pages whose setup supplies a
// wording for it.
void CompositeLinePage::btnRetirarClick()
{
    // Numbers counted as whole pieces: a line with double blanks is no longer than it counts.
    right().setLines(Groups::WithoutShortLines(right().lines(), spinRetirar->value()));
    if (m_setup.names.remainingText)
        lblConta->setText(QString::number(right().count()) + utf8(m_setup.names.remainingText));
}

// Collects four keep/drop pairs and a repeat count into one pattern and applies it to the left
// list. The result replaces the input lines, so a second click works on what the first one left.
void CompositeLinePage::btnEscluirProximasClick()
{
    Groups::KeepDeletePattern p;
    for (size_t i = 0; i < 4; ++i) {
        p.keep[i] = spinDeixarLinha[i]->value();
        p.drop[i] = spinExclLinha[i]->value();
    }
    p.times = spinDeixarExclLinhasVezes->value();
    left().setLines(Groups::KeepAndDelete(left().lines(), p));
    lbnumjogos14->setText(QString::number(left().count()) + QStringLiteral(" linhas"));
}

void CompositeLinePage::spb_marcarlinhasClick()
{
    Groups::MarkRandomLines(left(), SpinEdit24->value());
    // The count comes from the list after marking, so it shows what is really selected rather than
    // the number asked for.
    Label66->setText(QString::number(left().selectedCount()) + QStringLiteral(" linha(s) selecionada(s)"));
}

void CompositeLinePage::spbExcluiJogosMarcadosClick()
{
    left().removeSelected();
    // The first remaining line becomes the current one. An emptied list has no index 0, hence the
    // test.
    if (!left().isEmpty())
        left().setItemIndex(0);
}

// Reads the left list and writes to the right, adding or replacing according to concatenar9. It
// runs directly, without LongLoop, so there is no Escape to stop it.
void CompositeLinePage::btn_Linha_colunaClick()
{
    CompactLines rows = Groups::LinesToColumns(left().lines());
    if (concatenar9->isChecked())
        right().appendLines(rows);
    else
        right().setLines(std::move(rows));
    lblConta->setText(QString::number(right().count()) + utf8(" concatenações"));
}

void CompositeLinePage::SpeedButton122Click()
{
    // With no line or just one, reversing changes nothing, so the list is not rewritten.
    if (left().count() > 1)
        left().setLines(Groups::ReversedLines(left().lines()));
}

void CompositeLinePage::SpeedButton123Click()
{
    // The work is done by the host's own handler; this page only forwards the click.
    m_host.btnEmbaralharClick();
}

// ------------------------------------------------------------------ moves and sends

void CompositeLinePage::SpeedButton131Click()
{
    // The sort that follows covers the whole right list, so lines that were there before the move
    // may change places too.
    Groups::MoveSelectedLines(left(), right());
    right().setSorted(true);   // sorted once; later lines are not kept in order
    right().setSorted(false);
}

void CompositeLinePage::SpeedButton54Click()
{
    // Box numbers start at 1. A setup value outside the host's boxes turns the button into a
    // no-op.
    if (m_setup.moveBox < 1 || m_setup.moveBox > m_host.boxCount())
        return;
    BetListModel &source = m_host.box(m_setup.moveBox);
    // The sum is taken in 64 bits and tested before anything moves, so a refusal leaves both lists
    // whole. The test is on the joint size: 40 left lines and 25 in the box count as 65.
    const qint64 lines = qint64(left().count()) + source.count();
    if (lines > Groups::ListLimit::MaxLines) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(lines), Groups::AttentionCaption());
        return;
    }
    // An empty box moves nothing, and the list is sorted all the same.
    if (!source.isEmpty()) {
        // Append first, then clear: the source lines are read from the very box that is emptied
        // next.
        left().appendLines(source.lines());
        source.clear();
    }
    left().setSorted(true);
    left().setSorted(false);
}

void CompositeLinePage::SpeedButton61Click()
{
    int chosen = 0;
    // All six places are scanned on every page, so the null test is needed where the sixth button
    // was not built. The result counts from 1, with 0 meaning no choice.
    for (int i = 0; i < 6; ++i)
        if (cx[size_t(i)] && cx[size_t(i)]->isChecked())
            chosen = i + 1;
    if (chosen == 0)
        return;
    // The sixth choice feeds the results back as input, so another round of joining can start from
    // them. It must be handled before the box test below, which would take 6 for a box number.
    if (chosen == 6 && cx[5]) {
        left().setLines(right().lines());
        return;
    }
    // Two separate limits: how many boxes this page may fill, and how many the host really has.
    if (chosen > m_setup.targetBoxes || chosen > m_host.boxCount())
        return;
    // The box is replaced, not added to, and an empty right list empties it. The jump to the games
    // tab happens only when there was something to send.
    m_host.box(chosen).setLines(right().lines());
    if (!right().isEmpty())
        m_host.PageControl1->setCurrentWidget(m_host.TabJogos);
}

// Sends the results in the mode chosen by the setup, while SpeedButton90Click sends the left lines
// and always uses StartFirst.
void CompositeLinePage::SpeedButton45Click()
{
    SendBetLines(right().lines(), m_host.config().game, m_setup.names.sendMode);
}

void CompositeLinePage::SpeedButton90Click()
{
    SendBetLines(left().lines(), m_host.config().game, SendMode::StartFirst);
}

void CompositeLinePage::SpeedButton47Click()
{
    right().clear();
}

void CompositeLinePage::SpeedButton48Click()
{
    left().clear();
}

// ------------------------------------------------------------------ files and programs

QString CompositeLinePage::exchangeFile() const
{
    // One file serves three buttons: SpeedButton88Click writes the left list to it,
    // SpeedButton89Click the right list, and SpeedButton87Click reads it into the left. The two
    // saves overwrite each other, so the last one decides what is read back.
    return ProgramFolder::file(QStringLiteral("jogoscombinar.txt"));
}

bool CompositeLinePage::loadLeft(const QString &fileName)
{
    // The list limit is checked while reading: a file past it is refused, nothing loaded.
    CompactLines read;
    const CompactLines::LinesReading r = read.readListFile(fileName, Groups::ListLimit::MaxLines, Groups::ListLimit::MaxBytes);
    // A file over the limit is kept out of this branch so that it gets the size message below
    // instead of a read error.
    if (!r.file.ok() && !r.overLimit) {
        Dialogs::errorBox(r.file.message);
        return false;
    }
    // The text size is tested again on what was read. The message takes the reader's own line
    // count when the limit was passed, and the loaded count otherwise.
    if (r.overLimit || qint64(read.wholeTextSize()) > Groups::ListLimit::MaxBytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(r.overLimit ? r.lines : read.count()), Groups::AttentionCaption());
        return false;
    }
    // The only place where this method changes the list, so a false return means the old lines are
    // still there. The count text is left to the caller, as Button1Click does.
    left().setLines(std::move(read));
    return true;
}

void CompositeLinePage::save(const BetListModel &list, const QString &fileName)
{
    QString error;
    if (!LineFiles::writeLines(fileName, list.lines(), &error))
        Dialogs::errorBox(error);
}

void CompositeLinePage::saveAsked(const BetListModel &list)
{
    // Replaced without a question, whole or not at all.
    QString name = Dialogs::saveFileName(QString(), QStringLiteral("."),
                                         QStringLiteral("txt (*.txt);;apo (*.apo)"), QString(),
                                         Dialogs::Overwrite::CallerAsks);
    if (name.isEmpty())
        return;
    // Adds an ending only when there is none: "jogos" becomes "jogos.txt", while "jogos.apo" keeps
    // its own.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    save(list, name);
}

void CompositeLinePage::Button1Click()
{
    const QString name = Dialogs::openFileName(QString(), QStringLiteral("."), QString());
    if (name.isEmpty())
        return;
    // Plain pages take the file as it is and replace the left list without looking at concatenar8.
    // The sorting path below honours that box.
    if (!m_setup.names.openSortsPieces) {
        if (loadLeft(name))
            LineListCountText();
        return;
    }
    // Read whole first: a failed read leaves the list as it was.
    CompactLines read;
    const CompactLines::LinesReading r = read.readListFile(name, Groups::ListLimit::MaxLines, Groups::ListLimit::MaxBytes);
    if (r.overLimit) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(r.lines), Groups::AttentionCaption());
        return;
    }
    if (!r.ok()) {
        Dialogs::errorBox(r.file.message);
        return;
    }
    // Each line's pieces sorted as text without repeats.
    CompactLines sorted;
    sorted.reserve(read.count(), qsizetype(read.wholeTextSize()) + read.count());
    // The view points into a temporary that lives only until the end of this statement. Keeping
    // the view in a variable for a later append would leave it dangling.
    for (qsizetype i = 0; i < read.count(); ++i)
        sorted.append(QByteArrayView(LineFiles::sortedLine(read.line(i))));
    const bool keep = concatenar8->isChecked();
    // Counts the list as it would be afterwards: 30 kept lines and 20 read ones are tested as 50,
    // but as 20 when the old ones are replaced. Lines and bytes are both tested before the list
    // changes.
    const qint64 lines = (keep ? left().count() : 0) + sorted.count();
    const qint64 bytes = (keep ? qint64(left().lines().wholeTextSize()) : 0) + qint64(sorted.wholeTextSize());
    if (lines > Groups::ListLimit::MaxLines || bytes > Groups::ListLimit::MaxBytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(lines), Groups::AttentionCaption());
        return;
    }
    if (keep)
        left().appendLines(sorted);
    else
        left().setLines(std::move(sorted));
    LineListCountText();
}

void CompositeLinePage::SortLeftClick()
{
    left().setSorted(true);   // kept sorted: later lines take their place
}

// Writes the left list to a fixed file in the program folder, without a dialog. SpeedButton86Click
// reads the same name, so the two must change together.
void CompositeLinePage::InternalSaveClick()
{
    save(left(), ProgramFolder::file(QStringLiteral("matrizlot.txt")));
}

void CompositeLinePage::SpeedButton49Click()
{
    saveAsked(right());
}

void CompositeLinePage::SpeedButton53Click()
{
    saveAsked(left());
}

void CompositeLinePage::SpeedButton86Click()
{
    loadLeft(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
}

void CompositeLinePage::SpeedButton88Click()
{
    save(left(), exchangeFile());
}

void CompositeLinePage::SpeedButton89Click()
{
    save(right(), exchangeFile());
}

void CompositeLinePage::SpeedButton87Click()
{
    loadLeft(exchangeFile());
}

void CompositeLinePage::SpeedButton85Click()
{
    // Only from the program folder, never looked up on the search path.
    const QString path = ProgramFolder::file(QLatin1String(LineCombinerProgram));
    if (!QFileInfo(path).isFile()) {
        Dialogs::showMessage(utf8("O programa davuzideriroro2.exe não foi encontrado na pasta do programa."));
        return;
    }
    // Only the path is handed over; the lines on this page are not passed along.
    Services::processStarter().start(path);
}

void CompositeLinePage::SpeedButton82Click()
{
    if (left().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir o concatenar"));
        return;
    }
    // Tied to this window by lifetime, not as a child: its controls' names stay its own.
    const bool live = LiveLineCombiner() != nullptr;
    TFDavuzideRiroro2 *w = OpenLineCombiner(nullptr, left().lines());
    if (!live)
        connect(&m_host, &QObject::destroyed, w, &QObject::deleteLater);
}

// ------------------------------------------------------------------ division

void CompositeLinePage::radioDivisaoClick()
{
    ShowDivisionChoice(radioNaoDividirNaoSelecionar->isChecked(), radioSelecionarPedras->isChecked(),
                       radioDividirLinhas->isChecked(), spinDividirLinhas, spinSelecionarQtePedras,
                       spinInicioSelecaoPedras);
}

// The spin values decide, not the radio buttons. More than one part divides; otherwise a count and
// a start above 0 select; otherwise nothing happens. With parts 3, count 5 and start 2 the lines
// are divided; with parts 1 and the same rest they are selected.
void CompositeLinePage::btnExecDivisaoClick()
{
    const int k = spinnumlinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    const int parts = spinDividirLinhas->value();
    const int t = spinSelecionarQtePedras->value(), f = spinInicioSelecaoPedras->value();
    const bool keep = concatenar9->isChecked();
    if (parts > 1) {
        // The parts are drawn at random, so the generator is seeded afresh once per click, before
        // the job starts.
        Random::reseed();
        const bool complement = chkComplemento->isChecked();
        // Capturing locals by reference is fine here because runIntoRight finishes the job before
        // it returns. Running it later would need copies.
        runIntoRight([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::divide(left().lines(), k, g, s, parts, complement, e, kg);
        }, keep, utf8(" sequências"));
    } else if (t > 0 && f > 0) {
        runIntoRight([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::select(left().lines(), k, g, s, t, f, e, kg);
        }, keep, utf8(" sequências"));
    }
}
