/*
 * Lays out a panel of number and parity filters and runs them on the bet list of the target view.
 * The handlers keep the controls consistent: ticking one box of a group clears its rivals, and
 * counters left unused go back to 0. The filter buttons depend on those zeros, because several
 * counters are read without a look at their box. A button hands the list's lines to LineFilters,
 * writes the result back with setLines and then runs onListChanged if one is set.
 */
#include "GameFilterPanel.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "DialogService.h"
#include "LineFilters.h"
#include "Random.h"

#include <climits>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using Groups::LineFilters;

namespace {

// The counter starts disabled, and the handlers enable it once its box allows. onChange is still
// unset here, so writing the 0 runs no handler.
Controls::SpinEdit *spin(QWidget *parent, const char *name, int max)
{
    auto *s = new Controls::SpinEdit(parent);
    s->setObjectName(QLatin1String(name));
    s->setMinValue(0);
    s->setMaxValue(max);
    s->setValue(0);
    s->setMinimumWidth(56);
    s->setEnabled(false);
    return s;
}

Controls::CheckBox *box(QWidget *parent, const char *name, const QString &caption = QString())
{
    auto *b = new Controls::CheckBox(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QLabel *label(QWidget *parent, const char *text)
{
    return new QLabel(QString::fromUtf8(text), parent);
}

} // namespace

// Controls are created and placed first and the handlers attached last, so no value set during
// construction runs a rule. The widgets belong to their Qt parents; m_target is only stored and is
// used when a filter button is pressed.
GameFilterPanel::GameFilterPanel(BetListView *target, QWidget *parent)
    : QWidget(parent)
    , m_target(target)
{
    setObjectName(QStringLiteral("pnlFiltros"));
    auto *outer = new QVBoxLayout(this);

    GroupBox1 = new QGroupBox(QStringLiteral("Retirar:  "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g1 = new QGridLayout(GroupBox1);
    chkRetirarAleatorio = box(GroupBox1, "chkRetirarAleatorio");
    spinRetirarAleatorio = spin(GroupBox1, "spinRetirarAleatorio", 100);
    chkRetirarPares = box(GroupBox1, "chkRetirarPares");
    spinRetirarPares = spin(GroupBox1, "spinRetirarPares", 100);
    chkRetirarImpares = box(GroupBox1, "chkRetirarImpares");
    spinRetirarImpares = spin(GroupBox1, "spinRetirarImpares", 100);
    chkRetirarAbaixo = box(GroupBox1, "chkRetirarAbaixo");
    spinRetirarAbaixo = spin(GroupBox1, "spinRetirarAbaixo", 100);
    spinAbaixode = spin(GroupBox1, "spinAbaixode", 99);
    chkRetirarAcima = box(GroupBox1, "chkRetirarAcima");
    spinRetirarAcima = spin(GroupBox1, "spinRetirarAcima", 100);
    spinAcimade = spin(GroupBox1, "spinAcimade", 99);
    // A side box opens only while one of the three kinds above has a count of at least 1;
    // spinRetirarAleatorioChange sees to that.
    chkRetirarAbaixo->setEnabled(false);
    chkRetirarAcima->setEnabled(false);
    // The last member is the bound the numbers are compared with; it is null for the first three
    // rows, which leaves their column 3 empty.
    const struct {
        Controls::CheckBox *b;
        Controls::SpinEdit *s;
        const char *text;
        Controls::SpinEdit *value;
    } rows1[] = {{chkRetirarAleatorio, spinRetirarAleatorio, "dezenas aleatoriamente", nullptr},
                 {chkRetirarPares, spinRetirarPares, "dezenas pares", nullptr},
                 {chkRetirarImpares, spinRetirarImpares, "dezenas ímpares", nullptr},
                 {chkRetirarAbaixo, spinRetirarAbaixo, "dezenas abaixo de", spinAbaixode},
                 {chkRetirarAcima, spinRetirarAcima, "dezenas acima de ", spinAcimade}};
    int row = 0;
    for (const auto &r : rows1) {
        g1->addWidget(r.b, row, 0);
        g1->addWidget(r.s, row, 1);
        g1->addWidget(label(GroupBox1, r.text), row, 2);
        if (r.value)
            g1->addWidget(r.value, row, 3);
        ++row;
    }
    btnFiltrar = new Controls::Button(QStringLiteral("Filtrar"), GroupBox1);
    btnFiltrar->setObjectName(QStringLiteral("btnFiltrar"));
    g1->addWidget(btnFiltrar, row, 3);
    outer->addWidget(GroupBox1);

    // The control pointers are taken by reference because the lambda creates the controls and
    // stores them in the panel's members. Placing the returned box in a layout is left to the
    // caller.
    auto parityBox = [this](const char *name, const char *caption, Controls::CheckBox *&pares,
                            Controls::SpinEdit *&paresSpin, const char *paresName, const char *paresSpinName,
                            Controls::CheckBox *&impares, Controls::SpinEdit *&imparesSpin, const char *imparesName,
                            const char *imparesSpinName, Controls::Button *&filter, const char *filterName,
                            const char *prefix) {
        auto *g = new QGroupBox(QString::fromUtf8(caption), this);
        g->setObjectName(QLatin1String(name));
        auto *l = new QGridLayout(g);
        pares = box(g, paresName, QString::fromUtf8(prefix));
        paresSpin = spin(g, paresSpinName, 100);
        impares = box(g, imparesName, QString::fromUtf8(prefix));
        imparesSpin = spin(g, imparesSpinName, 100);
        l->addWidget(pares, 0, 0);
        l->addWidget(paresSpin, 0, 1);
        l->addWidget(label(g, "dezenas pares"), 0, 2);
        l->addWidget(impares, 1, 0);
        l->addWidget(imparesSpin, 1, 1);
        l->addWidget(label(g, "dezenas ímpares"), 1, 2);
        filter = new Controls::Button(QStringLiteral("Filtrar"), g);
        filter->setObjectName(QLatin1String(filterName));
        // Row 2 stays free so that GroupBox4 can put its two limits between the parity rows and
        // the button.
        l->addWidget(filter, 3, 3);
        return g;
    };
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    GroupBox2 = parityBox("GroupBox2", "Deixar somente jogos que contenham: ", chkDeixarJogosComPares,
                          spinDeixarJogosComPares, "chkDeixarJogosComPares", "spinDeixarJogosComPares",
                          chkDeixarJogosComImpares, spinDeixarJogosComImpares, "chkDeixarJogosComImpares",
                          "spinDeixarJogosComImpares", btnFiltrar2, "btnFiltrar2", "");
    GroupBox3 = parityBox("GroupBox3", "Retirar somente jogos que contenham: ", chkRetirarJogosComPares,
                          spinRetirarJogosComPares, "chkRetirarJogosComPares", "spinRetirarJogosComPares",
                          chkRetirarJogosComImpares, spinRetirarJogosComImpares, "chkRetirarJogosComImpares",
                          "spinRetirarJogosComImpares", btnFiltrar3, "btnFiltrar3", "");
    GroupBox4 = parityBox("GroupBox4", "Retirar somente jogos que contenham: ", chkRetirarParesEntre,
                          spinRetirarParesEntre, "chkRetirarParesEntre", "spinRetirarParesEntre",
                          chkRetirarImparesEntre, spinRetirarImparesEntre, "chkRetirarImparesEntre",
                          "spinRetirarImparesEntre", btnFiltrar4, "btnFiltrar4", "Somente");
    // The cast holds because parityBox has just given this box a QGridLayout; with another layout
    // type there it would be undefined behaviour.
    auto *band = static_cast<QGridLayout *>(GroupBox4->layout());
    spinEntreMenor = spin(GroupBox4, "spinEntreMenor", 100);
    spinEntreMaior = spin(GroupBox4, "spinEntreMaior", 99);
    band->addWidget(label(GroupBox4, "entre"), 2, 0);
    band->addWidget(spinEntreMenor, 2, 1);
    band->addWidget(label(GroupBox4, "e"), 2, 2);
    band->addWidget(spinEntreMaior, 2, 3);
    columns->addWidget(GroupBox2);
    columns->addWidget(GroupBox3);
    outer->addWidget(GroupBox4);
    outer->addStretch();

    // One handler serves all three, so it is passed the clicked box to know which tick to keep.
    for (Controls::CheckBox *k : {chkRetirarAleatorio, chkRetirarPares, chkRetirarImpares})
        k->onClick = [this](QObject *s) { CheckBoxRetirarClick(s); };
    for (Controls::SpinEdit *k : {spinRetirarAleatorio, spinRetirarPares, spinRetirarImpares})
        k->onChange = [this] { spinRetirarAleatorioChange(); };
    chkRetirarAbaixo->onClick = [this] { chkRetirarAbaixoClick(); };
    chkRetirarAcima->onClick = [this] { chkRetirarAcimaClick(); };
    chkDeixarJogosComPares->onClick = [this] { chkDeixarJogosComParesClick(); };
    chkDeixarJogosComImpares->onClick = [this] { chkDeixarJogosComImparesClick(); };
    chkRetirarJogosComPares->onClick = [this] { chkRetirarJogosComParesClick(); };
    chkRetirarJogosComImpares->onClick = [this] { chkRetirarJogosComImparesClick(); };
    chkRetirarParesEntre->onClick = [this] { chkRetirarParesEntreClick(); };
    chkRetirarImparesEntre->onClick = [this] { chkRetirarImparesEntreClick(); };
    spinRetirarParesEntre->onChange = [this] { spinRetirarParesEntreChange(); };
    spinRetirarImparesEntre->onChange = [this] { spinRetirarParesEntreChange(); };
    btnFiltrar->onClick = [this] { btnFiltrarClick(); };
    btnFiltrar2->onClick = [this] { btnFiltrar2Click(); };
    btnFiltrar3->onClick = [this] { btnFiltrar3Click(); };
    btnFiltrar4->onClick = [this] { btnFiltrar4Click(); };
}

// ------------------------------------------------------------------ interplay

void GameFilterPanel::CheckBoxRetirarClick(QObject *clicked)
{
    // The arrays run in parallel: counts[i] belongs to kinds[i]. With Pares ticked at 2, a tick on
    // Impares zeroes every count, unticks Pares and leaves spinRetirarImpares as the one enabled
    // counter of the three.
    Controls::CheckBox *kinds[] = {chkRetirarAleatorio, chkRetirarPares, chkRetirarImpares};
    Controls::SpinEdit *counts[] = {spinRetirarAleatorio, spinRetirarPares, spinRetirarImpares};
    // The click handlers are held for the rest of the method, so unticking a rival below does not
    // start this routine again.
    Controls::Detached a(chkRetirarAleatorio->onClick), b(chkRetirarPares->onClick), c(chkRetirarImpares->onClick);
    for (Controls::SpinEdit *s : counts)
        s->setValue(0);   // runs the count rule: the two side boxes go off
    // Rivals are unticked only when the clicked box ended up ticked; a null sender leaves the
    // ticks alone. The cast relies on the sender being a Controls::CheckBox.
    for (Controls::CheckBox *k : kinds)
        if (clicked && k != clicked && static_cast<Controls::CheckBox *>(clicked)->isChecked())
            k->setChecked(false);
    for (int i = 0; i < 3; ++i)
        counts[i]->setEnabled(kinds[i]->isChecked());
    // btnFiltrarClick reads the side counts without looking at the side boxes, so a count left
    // behind a disabled box would still go into the removal.
    if (!chkRetirarAbaixo->isEnabled()) {
        chkRetirarAbaixo->setChecked(false);
        spinRetirarAbaixo->setValue(0);
        spinAbaixode->setValue(0);
    }
    if (!chkRetirarAcima->isEnabled()) {
        chkRetirarAcima->setChecked(false);
        spinRetirarAcima->setValue(0);
        spinAcimade->setValue(0);
    }
}

void GameFilterPanel::spinRetirarAleatorioChange()
{
    // The counts decide, not the ticks: a ticked kind still at 0 keeps both side boxes closed.
    // Only the enabled state changes here; CheckBoxRetirarClick clears what a closed side still
    // holds.
    const bool any = spinRetirarAleatorio->value() >= 1 || spinRetirarPares->value() >= 1
        || spinRetirarImpares->value() >= 1;
    chkRetirarAbaixo->setEnabled(any);
    chkRetirarAcima->setEnabled(any);
}

void GameFilterPanel::chkRetirarAbaixoClick()
{
    const bool on = chkRetirarAbaixo->isChecked();
    spinRetirarAbaixo->setEnabled(on);
    spinAbaixode->setEnabled(on);
    // Zeroing is what takes this side out of the removal, as the count is passed on and the tick
    // is not.
    if (!on) {
        spinRetirarAbaixo->setValue(0);
        spinAbaixode->setValue(0);
    }
}

void GameFilterPanel::chkRetirarAcimaClick()
{
    const bool on = chkRetirarAcima->isChecked();
    spinRetirarAcima->setEnabled(on);
    spinAcimade->setEnabled(on);
    if (!on) {
        spinRetirarAcima->setValue(0);
        spinAcimade->setValue(0);
    }
}

void GameFilterPanel::pairClick(Controls::CheckBox *own, Controls::SpinEdit *ownSpin, Controls::CheckBox *other,
                                Controls::SpinEdit *otherSpin, bool spinFollowsBox)
{
    // Both click handlers are held, so the setChecked below cannot call this routine back with the
    // two roles swapped.
    Controls::Detached keep(other->onClick);
    Controls::Detached ownKeep(own->onClick);
    if (own->isChecked()) {
        other->setChecked(false);
        // The filters read the even counter first and take it whenever it is not 0. If an even
        // count of 3 stayed after odd was ticked with 2, bets would be tested for 3 odd numbers
        // instead of 2.
        otherSpin->setValue(0);
        otherSpin->setEnabled(false);
        ownSpin->setEnabled(true);
    } else {
        ownSpin->setValue(0);
        // The between-limits group passes true, so its counter closes together with its box; the
        // other two groups pass false and their zeroed counter stays enabled.
        if (spinFollowsBox)
            ownSpin->setEnabled(false);
    }
}

void GameFilterPanel::chkDeixarJogosComParesClick()
{
    pairClick(chkDeixarJogosComPares, spinDeixarJogosComPares, chkDeixarJogosComImpares, spinDeixarJogosComImpares, false);
}

void GameFilterPanel::chkDeixarJogosComImparesClick()
{
    pairClick(chkDeixarJogosComImpares, spinDeixarJogosComImpares, chkDeixarJogosComPares, spinDeixarJogosComPares, false);
}

void GameFilterPanel::chkRetirarJogosComParesClick()
{
    pairClick(chkRetirarJogosComPares, spinRetirarJogosComPares, chkRetirarJogosComImpares, spinRetirarJogosComImpares,
              false);
}

void GameFilterPanel::chkRetirarJogosComImparesClick()
{
    pairClick(chkRetirarJogosComImpares, spinRetirarJogosComImpares, chkRetirarJogosComPares, spinRetirarJogosComPares,
              false);
}

void GameFilterPanel::chkRetirarParesEntreClick()
{
    pairClick(chkRetirarParesEntre, spinRetirarParesEntre, chkRetirarImparesEntre, spinRetirarImparesEntre, true);
}

void GameFilterPanel::chkRetirarImparesEntreClick()
{
    pairClick(chkRetirarImparesEntre, spinRetirarImparesEntre, chkRetirarParesEntre, spinRetirarParesEntre, true);
}

void GameFilterPanel::spinRetirarParesEntreChange()
{
    // Reached from the two counters' onChange, not from the box clicks. On unticking, pairClick
    // zeroes the counter when the tick is already gone, so a count above 0 closes both limits
    // here. The values of the limits are kept.
    const bool on = chkRetirarParesEntre->isChecked() || chkRetirarImparesEntre->isChecked();
    spinEntreMenor->setEnabled(on);
    spinEntreMaior->setEnabled(on);
}

void GameFilterPanel::UntickKinds()
{
    // The click handlers are not held here, in contrast to CheckBoxRetirarClick.
    for (Controls::CheckBox *k : {chkRetirarAleatorio, chkRetirarPares, chkRetirarImpares})
        k->setChecked(false);
}

// ------------------------------------------------------------------ filters

void GameFilterPanel::btnFiltrarClick()
{
    LineFilters::Removal r;
    // CheckBoxRetirarClick leaves at most one kind ticked by a click; were several ticked, the
    // first in this order would win.
    if (chkRetirarAleatorio->isChecked())
        r.kind = LineFilters::Kind::Any, r.x = spinRetirarAleatorio->value();
    else if (chkRetirarPares->isChecked())
        r.kind = LineFilters::Kind::Even, r.x = spinRetirarPares->value();
    else if (chkRetirarImpares->isChecked())
        r.kind = LineFilters::Kind::Odd, r.x = spinRetirarImpares->value();
    else
        return;
    if (r.x <= 0)
        return;
    r.below = spinRetirarAbaixo->value();
    r.belowValue = spinAbaixode->value();
    r.above = spinRetirarAcima->value();
    r.aboveValue = spinAcimade->value();
    // With the flag set and no side count, the removal becomes a lower side open to all numbers: a
    // count of 3 turns into below 3 with belowValue 2147483647. Without the flag both side counts
    // go on as 0.
    if (removeWithoutSide && r.below == 0 && r.above == 0) {
        r.below = r.x;   // every number lies below this bound
        r.belowValue = INT_MAX;
    }
    r.refusalEnds = refusalEndsRemoval;
    Random::OneReseedScope once;
    BetListModel &list = *m_target->betList();
    // The result comes back apart from the list: out.lines is unset when there is nothing to write
    // back, and messages can come with or without lines.
    const LineFilters::Outcome out = LineFilters::removeNumbers(list.lines(), r);
    // A side that passed is kept even when the other one is refused.
    if (out.lines)
        list.setLines(*out.lines);
    for (const QString &message : out.messages)
        Dialogs::messageBox(message, Groups::AttentionCaption());
    // The messages are shown before this exit, so a full refusal is still explained, while the
    // list stays as it was and neither callback runs.
    if (!out.lines)
        return;
    // Both callbacks run after setLines and so find the new lines in the list. onNumbersRemoved
    // also needs at least one number gone; onListChanged does not.
    if (out.removed > 0 && onNumbersRemoved)
        onNumbersRemoved();
    if (onListChanged)
        onListChanged();
}

void GameFilterPanel::keepOrRemove(bool keep, Controls::CheckBox *pares, Controls::SpinEdit *paresSpin,
                                   Controls::CheckBox *impares, Controls::SpinEdit *imparesSpin)
{
    // The even count is used unless it is 0, then the odd one. Both at 0 means there is nothing to
    // filter by, and the press ends without a message.
    const int t = paresSpin->value() != 0 ? paresSpin->value() : imparesSpin->value();
    if (t == 0)
        return;
    BetListModel &list = *m_target->betList();
    QString error;
    // Parsing comes before any change, so a list that cannot be parsed ends the filter with the
    // parser's message and its lines intact.
    const auto bets = LineFilters::parse(list.lines(), &error);
    if (!bets) {
        Dialogs::messageBox(error, Groups::AttentionCaption());
        return;
    }
    const LineFilters::Parity parity = impares->isChecked() ? LineFilters::Parity::Odd
        : pares->isChecked()                                ? LineFilters::Parity::Even
                                                            : LineFilters::Parity::None;
    // The marks name the bets to delete, one mark to a bet. Under keep, with 10 bets and 7 marked,
    // the question is given 10 - 7 = 3, the bets that stay; otherwise it is given the 7 that go.
    const std::vector<char> marks = LineFilters::markByCount(LineFilters::countParity(*bets, parity), t, keep);
    const qint64 marked = std::count(marks.begin(), marks.end(), 1);
    const qint64 before = list.count();
    const bool evens = pares->isChecked();
    if (marked > 0) {
        bool ask = true;
        QString question;
        if (keep) {
            ask = marked < before;   // every bet marked: no question, nothing deleted
            question = LineFilters::keepQuestion(before - marked, t, evens);
        } else {
            question = LineFilters::removeQuestion(marked, t, evens);
        }
        if (ask && Dialogs::messageDlg(question, Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No)
                       == Dialogs::Yes) {
            list.setLines(LineFilters::withoutMarked(list.lines(), marks));
            if (onListChanged)
                onListChanged();
        }
    }
    // An unchanged count covers three cases: no bet was marked, every bet was marked under keep,
    // or the question was not answered with Yes. All of them end in this notice.
    if (list.count() == before)
        Dialogs::messageDlg(LineFilters::nothingRemovedText(), Dialogs::DlgType::Information, Dialogs::Ok);
}

void GameFilterPanel::btnFiltrar2Click()
{
    keepOrRemove(true, chkDeixarJogosComPares, spinDeixarJogosComPares, chkDeixarJogosComImpares,
                 spinDeixarJogosComImpares);
}

void GameFilterPanel::btnFiltrar3Click()
{
    keepOrRemove(false, chkRetirarJogosComPares, spinRetirarJogosComPares, chkRetirarJogosComImpares,
                 spinRetirarJogosComImpares);
}

void GameFilterPanel::btnFiltrar4Click()
{
    // The count is chosen as in keepOrRemove, which is not used here because this filter counts
    // only within the two limits.
    const int t = spinRetirarParesEntre->value() != 0 ? spinRetirarParesEntre->value() : spinRetirarImparesEntre->value();
    if (t == 0)
        return;
    BetListModel &list = *m_target->betList();
    QString error;
    const auto bets = LineFilters::parse(list.lines(), &error);
    if (!bets) {
        Dialogs::messageBox(error, Groups::AttentionCaption());
        return;
    }
    const LineFilters::Parity parity = chkRetirarParesEntre->isChecked() ? LineFilters::Parity::Even
        : chkRetirarImparesEntre->isChecked()                             ? LineFilters::Parity::Odd
                                                                          : LineFilters::Parity::None;
    const int low = spinEntreMenor->value(), high = spinEntreMaior->value();
    // The final false selects the removing sense, as btnFiltrar3Click does through keepOrRemove:
    // the bets that meet the count are the ones marked.
    const std::vector<char> marks = LineFilters::markByCount(LineFilters::countBand(*bets, parity, low, high), t, false);
    const qint64 marked = std::count(marks.begin(), marks.end(), 1);
    // No match ends here silently, without the notice keepOrRemove shows.
    if (marked == 0)
        return;
    // Any answer but Yes leaves the list as it is, and onListChanged is not run.
    if (Dialogs::messageDlg(LineFilters::bandQuestion(marked, t, chkRetirarParesEntre->isChecked(), low, high),
                            Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No)
        == Dialogs::Yes) {
        list.setLines(LineFilters::withoutMarked(list.lines(), marks));
        if (onListChanged)
            onListChanged();
    }
}
