/*
 * Builds a three-column panel and carries out its buttons: the source list on the left, the
 * settings in the middle, the results on the right. Combining, concatenating and dividing read the
 * spins and pass whole source lines to LineCombining through runAndShow, which adds to or replaces
 * the results. Removing repeats or short lines reworks the results themselves through
 * remakeResults, and sorting follows the same pattern by its own route. In each case the new lines
 * are built aside and reach the result list only after the work has ended, so a refused or stopped
 * run leaves it as it was.
 */
#include "LineCombinerPanel.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "LineFileSaving.h"
#include "LineFiles.h"
#include "LongLoop.h"
#include "ProgramFolder.h"
#include "Random.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString FileFilter = QStringLiteral("Texto|*.txt|Todos|*.*");

// Captions may hold accented letters and are read as UTF-8; object names go through QLatin1String
// instead.
QString text(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Object names come from the host's LineCombinerNames. The two optional controls are made only
// when their name is given; otherwise their members stay nullptr, so code that uses them must test
// first.
LineCombinerPanel::LineCombinerPanel(const LineCombinerNames &n, QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    if (n.keepSource) {
        keepSource = new Controls::CheckBox(text(n.keepSourceCaption), this);
        keepSource->setObjectName(QLatin1String(n.keepSource));
        left->addWidget(keepSource);
    }
    left->addWidget(new QLabel(text(n.sourceCaption), this));
    sourceView = new BetListView(this);
    sourceView->setObjectName(QLatin1String(n.source));
    left->addWidget(sourceView, 1);
    // The panel writes this label's text only here; the handlers below leave it alone.
    if (n.sourceCount) {
        sourceCount = new QLabel(text(n.sourceCountCaption), this);
        sourceCount->setObjectName(QLatin1String(n.sourceCount));
        left->addWidget(sourceCount);
    }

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
    // The minimums match what LineCombining accepts: fewer than 2 lines per group, or a start or
    // stride below 1, would give an empty result.
    SpinNumLinhas = spin(n.lines, 2, n.lineSpinMax, 2);
    spinIniciar = spin(n.start, 1, n.lineSpinMax, 1);
    spinLinhasPorGrupo = spin(n.stride, 1, n.lineSpinMax, 1);
    spinRetirar = spin(n.shortLines, 1, 9999, 1);
    // In these three spins 0 means "not chosen": btnExecDivisaoClick decides by their values, not
    // by the radios. They start at 0 and disabled, in agreement with the radio checked further
    // down.
    spinDividirLinhas = spin(n.parts, 0, 999999, 0);
    spinSelecionarQtePedras = spin(n.pick, 0, 999999, 0);
    spinInicioSelecaoPedras = spin(n.pickFrom, 0, 999999, 0);
    spinDividirLinhas->setEnabled(false);
    spinSelecionarQtePedras->setEnabled(false);
    spinInicioSelecaoPedras->setEnabled(false);

    auto *grid = new QGridLayout;
    middle->addLayout(grid);
    int row = 0;
    // Takes `row` by reference, so each call fills the next grid row; an empty `after` adds no
    // third column.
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

    btnCombinar = button(n.combine, QStringLiteral("Combinar linhas"));
    btnConcatenar = button(n.concatenate, QStringLiteral("Concatenar linhas."));
    middle->addWidget(btnCombinar);
    middle->addWidget(btnConcatenar);

    auto *options = new QGroupBox(this);
    // "btnExecDivisao" is 14 characters long, so what a host appends to it is carried over:
    // "btnExecDivisao2" gives "GroupBoxDivisao2". A host's name must keep that 14-character stem.
    options->setObjectName(QStringLiteral("GroupBoxDivisao") + QLatin1String(n.execute).mid(14));
    auto *og = new QGridLayout(options);
    radioDividirLinhas = new Controls::RadioButton(QStringLiteral("Dividir linhas em "), options);
    radioDividirLinhas->setObjectName(QLatin1String(n.radioDivide));
    radioSelecionarPedras = new Controls::RadioButton(QStringLiteral("Selecionar"), options);
    radioSelecionarPedras->setObjectName(QLatin1String(n.radioSelect));
    // With this radio hidden the user has no way to enable the two spins on its row, so they stay
    // at 0 and the select branch is not taken.
    radioSelecionarPedras->setVisible(n.selectShown);
    radioNaoDividirNaoSelecionar = new Controls::RadioButton(QStringLiteral("Não dividir nem selecionar"), options);
    radioNaoDividirNaoSelecionar->setObjectName(QLatin1String(n.radioNone));
    radioNaoDividirNaoSelecionar->setChecked(true);
    // The spin helper made these children of the panel; they belong to the group box that lays
    // them out.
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
    chkComplemento->setObjectName(QLatin1String(n.complement));
    og->addWidget(chkComplemento, 3, 0, 1, 3);
    btnExecDivisao = button(n.execute, QStringLiteral("Executar"));
    og->addWidget(btnExecDivisao, 4, 0);
    middle->addWidget(options);

    btnRetirarRepetidos = button(n.repeats, QStringLiteral("retirar numeros repetidos das linhas"));
    middle->addWidget(btnRetirarRepetidos);
    auto *shortRow = new QHBoxLayout;
    shortRow->addWidget(new QLabel(QStringLiteral("Retirar linhas com menos de"), this));
    shortRow->addWidget(spinRetirar);
    shortRow->addWidget(new QLabel(QStringLiteral("número(s)"), this));
    btnRetirar = button(n.remove, QStringLiteral("Retirar"));
    shortRow->addWidget(btnRetirar);
    middle->addLayout(shortRow);
    btnOrdenar = button(n.sort, QStringLiteral("Ordenar"));
    btnImportarArquivo = button(n.import, QStringLiteral("Importar de arquivo"));
    btnSalvar = button(n.save, QStringLiteral("Salvar em arquivo"));
    middle->addWidget(btnOrdenar);
    middle->addWidget(btnImportarArquivo);
    middle->addWidget(btnSalvar);
    middle->addStretch();

    auto *right = new QVBoxLayout;
    outer->addLayout(right, 1);
    chkBoxNaoApagar = new Controls::CheckBox(QStringLiteral("Não apagar os jogos abaixo"), this);
    chkBoxNaoApagar->setObjectName(QLatin1String(n.keepResults));
    right->addWidget(chkBoxNaoApagar);
    // Placeholder text, shown until a run completes.
    lblConta = new QLabel(QStringLiteral("lblContar"), this);
    lblConta->setObjectName(QLatin1String(n.count));
    right->addWidget(lblConta);
    right->addWidget(new QLabel(text(n.resultsCaption), this));
    resultsView = new BetListView(this);
    resultsView->setObjectName(QLatin1String(n.results));
    right->addWidget(resultsView, 1);

    // Handlers are attached last, so nothing set during construction sets one off.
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
}

BetListModel &LineCombinerPanel::source() const
{
    return *sourceView->betList();
}

BetListModel &LineCombinerPanel::results() const
{
    return *resultsView->betList();
}

// Runs one LineCombining call inside a LongLoop and then commits its outcome. An empty outcome
// without a stop is still a result: combining 5 lines at a time from a list of 3 clears the
// results, unless they are being kept, and shows a count of 0.
void LineCombinerPanel::runAndShow(const Run &run, const QString &suffix)
{
    // Built aside; the result list changes only when the whole run is done.
    LineCombining::Outcome out;
    // Read once, so that the limits and the final append or replace agree even if the box changes
    // while the loop pumps.
    const bool appending = chkBoxNaoApagar->isChecked();
    // Kept lines and bytes count towards the limits: with L lines kept, a run may add at most
    // MaxLines - L. When the results are to be replaced, both stay out of the sum.
    LineCombining::Existing existing;
    if (appending)
        existing = {results().count(), results().lines().wholeTextSize()};
    const bool ran = LongLoop::run(this, [&](LongLoop &loop) {
        // Called once every 16384 groups examined, so a run of 10,000 groups never gets here.
        // Pumping comes first, so that a key press or close request is seen by the tests after it.
        const LineCombining::KeepGoing keepGoing = [&loop] {
            loop.pump();
            return !loop.escapePressed() && !loop.closeRequested();
        };
        out = run(existing, keepGoing);
    });
    if (!ran)
        return;
    // On any stop the collector has already emptied its lines, so there is no partial result to
    // show. Cancelling is the user's own act and gets no message.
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
    // The total in the list, not just this run's share: 10 lines kept and 45 added read as 55.
    lblConta->setText(QString::number(results().count()) + suffix);
}

// Picks every set of k lines from line s on, with no two from the same block of g. With 4 lines, k
// = 2, g = 2 and s = 1, the blocks are 1-2 and 3-4, so 4 of the 6 pairs remain. The limit on
// combinations is tested on the full 6, before blocks and start are applied.
void LineCombinerPanel::btnCombinarClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
        return LineCombining::combine(source().lines(), k, g, s, e, kg);
    }, QStringLiteral(" combinações"));
}

void LineCombinerPanel::btnConcatenarClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
        return LineCombining::concatenate(source().lines(), k, g, s, e, kg);
    }, QStringLiteral(" concatenações"));
}

// The values choose the way: 2 or more parts divides, otherwise a count and a start both above 0
// select. With neither, nothing runs and the results stay.
void LineCombinerPanel::btnExecDivisaoClick()
{
    const int k = SpinNumLinhas->value(), g = spinLinhasPorGrupo->value(), s = spinIniciar->value();
    const int parts = spinDividirLinhas->value();
    const int t = spinSelecionarQtePedras->value(), f = spinInicioSelecaoPedras->value();
    if (parts > 1) {
        // divide draws its parts through Random::below, so reseeding has to come before the run.
        Random::reseed();
        const bool complement = chkComplemento->isChecked();
        // Each line is split at random into equal parts, and leftovers are dropped: 15 numbers in
        // 2 parts give 7 and 7. The group's first line stays whole and is followed by one part
        // from each other line; with the complement it is split too. A group with a line too short
        // to split is skipped.
        runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::divide(source().lines(), k, g, s, parts, complement, e, kg);
        }, QStringLiteral(" sequências"));
    } else if (t > 0 && f > 0) {
        // Cuts each line by position, three characters per number, then joins the pieces as
        // concatenate does. With t = 5 and f = 3 it takes 15 characters from offset 6, numbers 3
        // to 7. A line too short for f gives an empty piece, which keeps its place so that the
        // grouping does not shift.
        runAndShow([&](LineCombining::Existing e, const LineCombining::KeepGoing &kg) {
            return LineCombining::select(source().lines(), k, g, s, t, f, e, kg);
        }, QStringLiteral(" sequências"));
    }
}

void LineCombinerPanel::remakeResults(const QString &label,
                                      const std::function<CompactLines(const CompactLines &)> &make)
{
    // A reference into the live list, not a copy: the list must not change until the work has
    // ended.
    const CompactLines &now = results().lines();
    CompactLines made;
    // `make` is not given the control, so it does not look for a stop itself; a Stopped outcome
    // just drops what it made.
    if (BackgroundWork::run(this, label, [&](BackgroundWork::Control &) { made = make(now); })
        == BackgroundWork::Outcome::Stopped)
        return;
    results().setLines(std::move(made));
}

// The first showing of a number stays and the order is kept: "07 03 07 12" becomes "07 03 12".
// Numbers are compared as text, so "5" and "05" differ.
void LineCombinerPanel::btnRetirarRepetidosClick()
{
    remakeResults(QStringLiteral("Retirando os números repetidos..."),
                  [](const CompactLines &lines) { return LineCombining::withoutRepeats(lines); });
}

// Judges by length, not by counting: q numbers of two digits with single blanks take 3q - 1
// characters, so q = 6 keeps lines of 17 or more.
void LineCombinerPanel::btnRetirarClick()
{
    const int q = spinRetirar->value();
    remakeResults(QStringLiteral("Retirando as linhas curtas..."),
                  [q](const CompactLines &lines) { return LineCombining::withoutShortLines(lines, q); });
}

void LineCombinerPanel::btnOrdenarClick()
{
    if (results().isSorted())
        return;
    // A sorted copy is made off the window's thread (the list may be the whole game) and
    // takes the place of the lines; "Parar" leaves them as they were. Its bytes lie in
    // order, so that the list's own check of the order is a quick straight read.
    const CompactLines &now = results().lines();
    CompactLines sorted;
    // Tells the two finished cases apart: a sorted copy is ready, or the lines were already in
    // order and only the mode has to change.
    bool moved = false;
    if (BackgroundWork::run(this, QStringLiteral("Ordenando as linhas..."),
                            [&](BackgroundWork::Control &control) {
                                if (now.isSortedByText() || control.stopRequested())
                                    return;
                                sorted = LineCombining::inTextOrder(now, [&control] { return control.stopRequested(); });
                                moved = true;
                            })
        == BackgroundWork::Outcome::Stopped)
        return;
    if (!moved) {
        results().setSorted(true);
        return;
    }
    // The sorted mode switched on over an empty list, then the lines: the list's check of
    // their order is then the plain one (quick where no letter is upper case).
    results().setLines(CompactLines());
    // `sorted` is a copy of its own, so emptying the list that `now` refers to loses nothing.
    results().setSorted(true);
    results().setLines(std::move(sorted));
}

void LineCombinerPanel::btnImportarArquivoClick()
{
    const QString name = Dialogs::openFileName(QString(), ProgramFolder::path(), FileFilter);
    if (name.isEmpty())
        return;
    // Read aside first, so a failed read leaves the source list untouched; a good one replaces it.
    CompactLines lines;
    QString error;
    if (!LineFiles::readLines(name, lines, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    source().setLines(std::move(lines));
}

void LineCombinerPanel::btnSalvarClick()
{
    LineFileSaving::askAndSave(this, results().lines(), FileFilter, ProgramFolder::path());
}

// Zeroing matters as much as disabling, since btnExecDivisaoClick goes by the values: a part count
// left above 1 would win over a selection. Newly enabled spins keep their value, and with all
// three flags false nothing changes.
void ShowDivisionChoice(bool none, bool select, bool divide, Controls::SpinEdit *lines, Controls::SpinEdit *count,
                        Controls::SpinEdit *start)
{
    if (none) {
        for (Controls::SpinEdit *s : {lines, count, start}) {
            s->setEnabled(false);
            s->setValue(0);
        }
    } else if (select) {
        lines->setEnabled(false);
        lines->setValue(0);
        count->setEnabled(true);
        start->setEnabled(true);
    } else if (divide) {
        lines->setEnabled(true);
        for (Controls::SpinEdit *s : {count, start}) {
            s->setEnabled(false);
            s->setValue(0);
        }
    }
}

// Shared by the three radios: it reads all their states rather than which one was clicked. The
// flags go in the order none, select, divide, unlike the order on the form.
void LineCombinerPanel::radioClick()
{
    ShowDivisionChoice(radioNaoDividirNaoSelecionar->isChecked(), radioSelecionarPedras->isChecked(),
                       radioDividirLinhas->isChecked(), spinDividirLinhas, spinSelecionarQtePedras,
                       spinInicioSelecaoPedras);
}
