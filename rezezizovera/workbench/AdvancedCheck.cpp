// The workbench's "Conferência Avançada" tab: the bet list against every contest of a
// range, or one typed bet against one contest, summed per prize tier.
#include "CheckWorkbench.h"
#include "BetListModel.h"
#include "CheckEngines.h"
#include "Database.h"
#include "DeliveredLook.h"
#include "DialogService.h"
#include "Formats.h"
#include "Games.h"
#include "GuardedApplication.h"
#include "MemoryTableModel.h"
#include "SuperConfere.h"
#include "WorkbenchParts.h"
#include "WindowHelpers.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using WindowHelpers::named;

void warn(const QString &text)
{
    Dialogs::messageDlg(text, Dialogs::DlgType::Warning, Dialogs::Ok);
}

// Sets the width of the number pad in buildAdvancedTab, where button i goes to row i / cols and
// column i % cols. Button 7 stands at row 1, column 2 in Lotofácil's five columns, and at row 0,
// column 7 in the ten of the other games.
int padColumns(GameCode g)
{
    return g == GameCode::Lotofacil ? 5 : 10;
}

// Lotofácil and Lotomania tiers show the bare hit count; the other games use the tier's name. The
// default branch serves 2 hits, but it would also label any count outside 3 to 6 "Duque", so a new
// tier needs its own case.
QString tierLabel(GameCode g, int hits)
{
    if (g == GameCode::Lotofacil || g == GameCode::Lotomania)
        return QString::number(hits);
    switch (hits) {
    case 6: return QStringLiteral("Sena");
    case 5: return QStringLiteral("Quina");
    case 4: return QStringLiteral("Quadra");
    case 3: return QStringLiteral("Terno");
    default: return QStringLiteral("Duque");
    }
}

// Zero takes the singular like one: "0 Ponto", "1 Ponto", then "2 Pontos".
QString pointsTitle(int k)
{
    return k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k);
}

// The hit counts in the order the range grid shows them.
QList<int> rangeColumnOrder(GameCode g, int d)
{
    QList<int> out;
    // Best result first: with 15 numbers drawn the order is 15, 14, ... 0.
    if (g == GameCode::Lotofacil) {
        for (int k = d; k >= 0; --k)
            out << k;
    } else if (g == GameCode::Lotomania) {
        // The zero-hit column leads here and the loop stops at 1, so it is not added twice: with
        // 20 numbers drawn the order is 0, 20, 19, ... 1.
        out << 0;
        for (int k = d; k >= 1; --k)
            out << k;
    } else {
        for (int k = 0; k <= d; ++k)
            out << k;
    }
    return out;
}

// Colours of the pad buttons: red and blue tell chosen odd numbers from chosen even ones, gray
// marks a number that is not chosen.
const QColor kPadOdd(Qt::red);
const QColor kPadEven(Qt::blue);
const QColor kPadOff(Qt::gray);

} // namespace

// Puts a model over the engine's own cdsPontosAV, so the grid shows what a range check leaves in
// that table without copying it. The view must exist already, which means buildAdvancedTab has to
// run before this.
void CheckWorkbench::bindRangeGrid(GameCheckEngine *e)
{
    m_rangeModel = new MemoryTableModel(&e->cdsPontosAV, this);
    // The contest column comes first, then one column per hit count bound to the field "pts" plus
    // the count, such as "pts11". showAdvancedSummary reads the same field names, so they have to
    // change together.
    QList<MemoryTableModel::Column> columns{{QStringLiteral("nr"), QStringLiteral("Concurso"), {}}};
    for (int k : rangeColumnOrder(m_game->code, m_game->drawnPerContest))
        columns.append({QStringLiteral("pts%1").arg(k), pointsTitle(k), Qt::AlignRight | Qt::AlignVCenter});
    m_rangeModel->setColumns(columns);
    dbgPontosAV->setModel(m_rangeModel);
    Look::keepHeaderCaptionsWhole(dbgPontosAV->horizontalHeader());
}

// Builds the page without a parent and returns it for the caller to place. Widgets needed later
// are kept in members; the two buttons held only in local variables are reached through the
// connections at the end. The layout has the range box and ranking button on the left, the manual
// pad in the middle, the summary on the right, and the counts grid across the bottom.
QWidget *CheckWorkbench::buildAdvancedTab()
{
    const GameCode g = m_game->code;
    auto *tab = new QWidget;
    auto *l = new QGridLayout(tab);

    // Range box.
    auto *range = new QGroupBox;
    auto *rl = new QGridLayout(range);
    rl->addWidget(new QLabel(QStringLiteral("Escolha um Concurso    inicial e um final")), 0, 0, 1, 2);
    cbxConcursoInicialAV = named(new QComboBox, "cbxConcursoInicialAV");
    cbxConcursoInicialAV->setToolTip(QStringLiteral("Escolha um resultado da lotofácil inicial"));
    cbxConcursoFinalAV = named(new QComboBox, "cbxConcursoFinalAV");
    cbxConcursoFinalAV->setToolTip(QStringLiteral("Escolha um resultado da lotofacil para o final"));
    rl->addWidget(cbxConcursoInicialAV, 1, 0);
    rl->addWidget(cbxConcursoFinalAV, 1, 1);
    btnConferirAV = named(new QPushButton(QStringLiteral("Conferir")), "btnConferirAV");
    btnConferirAV->setToolTip(QStringLiteral("Clique aqui para Conferir os jogos escolhidos anteriormente"));
    btnLimparAV = named(new QPushButton(QStringLiteral("Limpar")), "btnLimparAV");
    btnLimparAV->setToolTip(QStringLiteral("Clique para limpar o componente ao lado e os botões"));
    rl->addWidget(btnConferirAV, 2, 0);
    rl->addWidget(btnLimparAV, 2, 1);
    l->addWidget(range, 0, 0);

    // The ranking window opens from here: it checks the bets over a range too.
    auto *superBox = new QWidget;
    auto *sl = new QVBoxLayout(superBox);
    sl->addWidget(new QLabel(QStringLiteral("Confira Jogos por \r\nmais de um concurso")));
    auto *abrirSuper = named(new QPushButton(QStringLiteral("Super Conferência")), "btnAbrirSuperConferencia");
    sl->addWidget(abrirSuper);
    sl->addStretch();
    l->addWidget(superBox, 1, 0);

    // Manual box.
    auto *manual = named(new QGroupBox(QStringLiteral("Conferência Manual")), "grpConferenciaManualAV");
    auto *ml = new QGridLayout(manual);
    pnlPedrasAV = named(new QWidget, "pnlPedrasAV");
    auto *pad = new QGridLayout(pnlPedrasAV);
    pad->setSpacing(1);
    pad->setContentsMargins(0, 0, 0, 0);
    const int cols = padColumns(g);
    // n is the number on the button and i its place counted from 0, so the pad starts in the top
    // left corner whatever the game's first number is. In ten columns starting at 1, number 11 has
    // i = 10 and opens the second row.
    for (int n = m_game->firstNumber, i = 0; n <= m_game->lastNumber; ++n, ++i) {
        auto *b = new QPushButton(numberText(n), pnlPedrasAV);
        b->setFixedSize(30, 22);
        b->setCheckable(true);
        // The checked state is the reverse of the choice: a button that is down is not chosen. The
        // "chosen" property is what the code reads, and it must be set together with the checked
        // state and the colour, here, in btnPedraAVClick and in btnLimparAVClick.
        b->setChecked(true);
        b->setProperty("chosen", false);
        b->setToolTip(QStringLiteral("Clique em um dos Botões para Escolher um Número"));
        Look::setStateColours(b, QColor(), kPadOff);
        // The button is captured by value, since b is a new pointer on each turn of the loop and
        // the click comes long after it has ended.
        connect(b, &QPushButton::clicked, this, guarded([this, b] { btnPedraAVClick(b); }));
        pad->addWidget(b, i / cols, i % cols);
    }
    ml->addWidget(pnlPedrasAV, 0, 0, 1, 4);
    sttResultadoManualAV = named(new QLabel, "sttResultadoManualAV");
    sttResultadoManualAV->setWordWrap(true);
    sttResultadoManualAV->setFrameShape(QFrame::Panel);
    sttResultadoManualAV->setFrameShadow(QFrame::Sunken);
    ml->addWidget(sttResultadoManualAV, 1, 0, 1, 4);
    ml->addWidget(new QLabel(QStringLiteral("Total de Dezenas")), 2, 0);
    lblTotalDezenasAV = named(new QLabel(QStringLiteral("Escolhidas:")), "lblTotalDezenasAV");
    ml->addWidget(lblTotalDezenasAV, 2, 1);
    ml->addWidget(new QLabel(QStringLiteral("Concurso")), 2, 2);
    cbxConcursoManualAV = named(new QComboBox, "cbxConcursoManualAV");
    cbxConcursoManualAV->setToolTip(QStringLiteral("Escolha um resultado da lotofacil para o final"));
    ml->addWidget(cbxConcursoManualAV, 2, 3);
    const bool lfOrLm = g == GameCode::Lotofacil || g == GameCode::Lotomania;
    // The object name depends on the game, so a lookup by name must know which game the window is
    // for. The clear button below follows a different split: only Lotomania uses the AV name
    // there.
    auto *conferirManual = named(new QPushButton(QStringLiteral("Conferir")),
                                 lfOrLm ? "btnConferirManualAvancada" : "btnConferirManualAV");
    btnLimparManualAV = named(new QPushButton(QStringLiteral("Limpar")),
                              g == GameCode::Lotomania ? "btnLimparManualAV" : "btnLimparManualAvancada");
    ml->addWidget(conferirManual, 3, 2);
    ml->addWidget(btnLimparManualAV, 3, 3);
    l->addWidget(manual, 0, 1, 3, 1);

    // Per-contest counts.
    dbgPontosAV = named(new QTableView, "dbgPontosAV");
    dbgPontosAV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPontosAV->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPontosAV->verticalHeader()->setVisible(false);
    dbgPontosAV->verticalHeader()->setDefaultSectionSize(18);
    // Each column as wide as its caption: at a blanket 62 px Lotofácil's seventeen columns
    // passed the grid's right edge, "0 Ponto" cut there with the grid's scroll bar below
    // the page's fold; sized so, every game's columns fit the grid on a 1366 px screen.
    dbgPontosAV->horizontalHeader()->setDefaultSectionSize(40);
    // The grid takes the tab's whole width (Lotomania's twenty-two columns need it).
    l->addWidget(dbgPontosAV, 3, 0, 1, 3);

    // Summary per prize tier.
    auto *summary = named(new QGroupBox, "pnlPremiadosAV");
    auto *pl = new QGridLayout(summary);
    pl->addWidget(new QLabel(QStringLiteral(" Volantes\r\nPremiados")), 0, 1);
    const CheckEngineConfig &c = checkEngineConfig(g);
    // Both lists are refilled in the order of c.tiers(), so index i means the same tier in the
    // labels and in the configuration. showAdvancedSummary pairs them by that index alone.
    m_tierCount.clear();
    m_tierValue.clear();
    int row = 1;
    for (const CheckEngineConfig::Tier &t : c.tiers()) {
        // Each tier takes one row: its label, the number of winning bets and their value. Row 0
        // holds the heading, which is why row starts at 1, and after the loop it points at the
        // line for the grand total.
        pl->addWidget(new QLabel(tierLabel(g, t.hits)), row, 0);
        auto *count = new QLabel(QStringLiteral("0"));
        count->setObjectName(QStringLiteral("sttPremiados%1").arg(t.hits));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setFrameShape(QFrame::Panel);
        count->setFrameShadow(QFrame::Sunken);
        auto *value = new QLabel(QStringLiteral("0,00"));
        value->setObjectName(QStringLiteral("sttRateio%1").arg(t.hits));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(110);
        pl->addWidget(count, row, 1);
        pl->addWidget(value, row, 2);
        m_tierCount << count;
        m_tierValue << value;
        ++row;
    }
    pl->addWidget(new QLabel(QStringLiteral("Total de Prêmios:")), row, 1);
    sttGanhosTotais = named(new QLabel(QStringLiteral("0,00")), "sttGanhosTotais");
    sttGanhosTotais->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sttGanhosTotais->setFrameShape(QFrame::Panel);
    sttGanhosTotais->setFrameShadow(QFrame::Sunken);
    pl->addWidget(sttGanhosTotais, row, 2);
    // The empty row under the total takes the spare height, so the tier rows stay together at the
    // top of the box.
    pl->setRowStretch(row + 1, 1);

    // The warning that the figures are a sample.
    chkAlertaAV = named(new QCheckBox(QStringLiteral("Alerta")), "chkAlertaAV");
    chkAlertaAV->setToolTip(QStringLiteral("Estes resultados são apenas uma amostra do que pode \r\nter ocorrido verifique "
                                           "nas casas lotericas ou no site oficial \r\npara confirmar valores dos "
                                           "possíveis ganhos."));
    Memo2 = named(new QPlainTextEdit, "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringList{QStringLiteral("Estes resultados são apenas "), QStringLiteral("uma "),
                                    QStringLiteral("amostra do que pode ter "), QStringLiteral("ocorrido"),
                                    QStringLiteral("verifique nas casas lotericas "), QStringLiteral("ou no "),
                                    QStringLiteral("site oficial para confirmar "), QStringLiteral("valores."),
                                    QStringLiteral("de possíveis ganhos")}
                            .join(QLatin1Char('\n')));
    // Hidden until the check box is ticked; chkAlertaAVClick then ties its visibility to the box.
    Memo2->setVisible(false);
    Memo2->setMaximumHeight(150);
    // The warning stands under the summary it is about.
    auto *alert = new QVBoxLayout;
    alert->addWidget(summary);
    alert->addWidget(chkAlertaAV);
    alert->addWidget(Memo2);
    alert->addStretch();
    l->addLayout(alert, 0, 2, 3, 1);
    // Spare width goes to the manual box's column and spare height to the counts grid's row.
    l->setColumnStretch(1, 1);
    l->setRowStretch(3, 1);

    // Both check buttons run the same method; the flag tells the list over a range from the one
    // bet picked on the pad.
    connect(btnConferirAV, &QPushButton::clicked, this, guarded([this] { AdvancedCheck(false); }));
    connect(conferirManual, &QPushButton::clicked, this, guarded([this] { AdvancedCheck(true); }));
    // Both clear buttons share a handler too, which tells them apart by the pointer passed in.
    connect(btnLimparAV, &QPushButton::clicked, this, guarded([this] { btnLimparAVClick(btnLimparAV); }));
    connect(btnLimparManualAV, &QPushButton::clicked, this, guarded([this] { btnLimparAVClick(btnLimparManualAV); }));
    connect(chkAlertaAV, &QCheckBox::clicked, this, guarded(this, &CheckWorkbench::chkAlertaAVClick));
    connect(abrirSuper, &QPushButton::clicked, this, guarded(this, &CheckWorkbench::btnAbrirSuperConferenciaClick));
    return tab;
}

// Flips one number of the pad and then rebuilds the bet text and the count from all the buttons.
// That text is the bet itself: AdvancedCheck takes the manual line from the label and not from the
// pad.
void CheckWorkbench::btnPedraAVClick(QPushButton *button)
{
    const bool chosen = !button->property("chosen").toBool();
    button->setProperty("chosen", chosen);
    // The click has already toggled the checkable button, so its state is set outright from the
    // property. setChecked does not emit clicked, so the handler is not entered again.
    button->setChecked(!chosen);   // not chosen: down
    const int n = button->text().toInt();
    const int value = n == 0 && m_game->hundredStoredAsZero ? 100 : n;
    // The choice is tested before the parity: a number not chosen is gray, a chosen 7 is red and a
    // chosen 12 is blue.
    Look::setStateColours(button, QColor(), !chosen ? kPadOff : value % 2 ? kPadOdd : kPadEven);

    QStringList picked;
    // Walking the game's numbers in rising order sorts the bet whatever the order of the clicks:
    // 30 picked before 12 still gives "12 30". A number without a button is skipped.
    for (int v = m_game->firstNumber; v <= m_game->lastNumber; ++v)
        if (QPushButton *b = padButton(v); b && b->property("chosen").toBool())
            picked << b->text();
    sttResultadoManualAV->setText(picked.join(QLatin1Char(' ')));
    lblTotalDezenasAV->setText(QString::number(picked.size()));
}

// The sender decides which inputs are emptied, the range's or the manual ones. The results below
// are cleared in both cases, because the two kinds of check share one grid and one summary.
void CheckWorkbench::btnLimparAVClick(QPushButton *sender)
{
    if (sender == btnLimparAV) {
        // With index -1 the box has no current entry and its text is empty, so the next range
        // check stops at the missing contest instead of reusing the old one.
        cbxConcursoInicialAV->setCurrentIndex(-1);
        cbxConcursoFinalAV->setCurrentIndex(-1);
    } else {
        sttResultadoManualAV->clear();
        lblTotalDezenasAV->setText(QStringLiteral("0"));
        // Puts every button back as buildAdvancedTab made it: not chosen, down and gray. This is
        // done directly rather than through btnPedraAVClick, which would toggle each one and
        // rebuild the text every time.
        for (QPushButton *b : pnlPedrasAV->findChildren<QPushButton *>()) {
            b->setProperty("chosen", false);
            b->setChecked(true);
            Look::setStateColours(b, QColor(), kPadOff);
        }
        cbxConcursoManualAV->setCurrentIndex(-1);
    }
    // Without a live engine there is no table to empty, but the labels are still reset. The hold
    // is local to this block, so it ends as soon as the table has been emptied.
    if (GameCheckEngine *e = engine()) {
        MemoryTable::UpdateHold hold(e->cdsPontosAV);
        e->cdsPontosAV.emptyTable();
    }
    for (QLabel *l : std::as_const(m_tierCount))
        l->setText(QStringLiteral("0"));
    for (QLabel *l : std::as_const(m_tierValue))
        l->setText(QStringLiteral("0,00"));
    sttGanhosTotais->setText(QStringLiteral("0,00"));
}

void CheckWorkbench::chkAlertaAVClick()
{
    Memo2->setVisible(chkAlertaAV->isChecked());
}

// Checks the inputs in order, has the engine fill cdsPontosAV and then sums it up. Each failed
// step tells the user and returns before the engine's range check, so the figures of the previous
// check stay on screen. The bet list is asked for first in both modes.
void CheckWorkbench::AdvancedCheck(bool manual)
{
    if (m_bets->isEmpty()) {
        if (Dialogs::messageDlg(QStringLiteral("Você não carregou os jogos a serem conferidos.\rDeseja carregar agora ?"),
                                Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No)
            != Dialogs::Yes)
            return;
        QString name;
        // Cancelling the file dialog or failing to load ends the check here; LoadBetFile has shown
        // its own message for a file it could not read or accept.
        if (!askBetFileName(name) || !LoadBetFile(name))
            return;
    }
    GameCheckEngine *e = engine();
    if (!e) {
        warn(QStringLiteral("A conferência da %1 não está disponível: os dados do banco não foram lidos.")
                 .arg(m_game->displayName()));
        return;
    }
    int first = 0;
    int last = 0;
    QStringList lines;
    bool ok = false;
    if (manual) {
        if (sttResultadoManualAV->text().isEmpty()) {
            warn(QStringLiteral("Você não informou as pedras para conferência manual"));
            return;
        }
        // toInt clears ok for an empty text as well as for one that is not a number, so a single
        // test covers a box with nothing selected.
        const int contest = cbxConcursoManualAV->currentText().trimmed().toInt(&ok);
        if (!ok) {
            warn(QStringLiteral("Você não informou o nr. concurso para conferir"));
            return;
        }
        // A contest that is not stored would count as a draw of nothing.
        try {
            if (!e->ReadContest(contest)) {
                warn(QStringLiteral("O concurso %1 não foi encontrado no banco de dados").arg(contest));
                return;
            }
        } catch (const std::exception &err) {
            Db::reportError(err);
            return;
        }
        // One contest is passed as a range whose two ends are equal, so the manual check needs no
        // separate path in the engine.
        first = last = contest;
        QString line = sttResultadoManualAV->text();
        // The engine gets a single bet, so a line break in the text becomes a blank; otherwise the
        // numbers would not form one line.
        line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << line;
    } else {
        first = cbxConcursoInicialAV->currentText().trimmed().toInt(&ok);
        if (!ok) {
            warn(QStringLiteral("Você não informou o concurso inicial"));
            return;
        }
        last = cbxConcursoFinalAV->currentText().trimmed().toInt(&ok);
        if (!ok) {
            warn(QStringLiteral("Você não informou o concurso final"));
            return;
        }
        // Equal ends are allowed and check a single contest: 2000 to 2000 passes, 2000 to 1999 is
        // refused.
        if (last < first) {
            warn(QStringLiteral("Concurso inicial não pode ser maior que o final"));
            return;
        }
    }
    try {
        // The picked bet goes in as a list of one string, while the loaded list is handed over
        // through the model's lines() without being turned into strings here.
        if (manual)
            e->RangeCheck(lines, first, last);
        else
            e->RangeCheckLines(m_bets->lines(), first, last);
    } catch (const CheckEngineError &err) {
        // The engine's own error carries the text for the user; other exceptions go through the
        // database report. Both return before the summary, so it is not computed from a check that
        // failed.
        Dialogs::errorBox(err.message());
        return;
    } catch (const std::exception &err) {
        Db::reportError(err);
        return;
    }
    showAdvancedSummary();
}

// The tier counts from the "TOTAL " row, valued with the engine's prize per winner.
void CheckWorkbench::showAdvancedSummary()
{
    GameCheckEngine *e = engine();
    if (!e)
        return;
    const MemoryTable &t = e->cdsPontosAV;
    const int rows = t.recordCount();
    // An empty table has no last row to read, so the labels stay as they are.
    if (rows == 0)
        return;
    // The totals are expected in the last row; a row added after them by the engine would be taken
    // for the totals here.
    const Row total = t.rowAt(rows - 1);
    const bool wide = m_game->code == GameCode::Lotofacil || m_game->code == GameCode::Lotomania;
    double sum = 0.0;
    const auto tiers = e->config().tiers();
    // Both limits are needed: the tiers come from the live engine and the labels from the
    // configuration used when the tab was built, and the index must be valid in each.
    for (int i = 0; i < int(tiers.size()) && i < m_tierCount.size(); ++i) {
        // The count is read as text from the tier's field; an empty or non-numeric value turns
        // into 0. The field is found by the hit count, whereas TierPrize takes the tier's index.
        const qint64 count = total.string(QStringLiteral("pts%1").arg(tiers[size_t(i)].hits)).toLongLong();
        // The value is winners times the prize for one: 3 winning bets at 1000.50 each give
        // 3001.50, which is also added to the grand total.
        const double value = double(count) * e->TierPrize(i);
        sum += value;
        // Lotofácil and Lotomania counts go through the number formatter; the other games pad to
        // two digits, so 7 shows as "07" and 123 stays "123".
        m_tierCount[i]->setText(wide ? Formats::number(double(count), 0)
                                     : QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0')));
        m_tierValue[i]->setText(QStringLiteral("R$ ") + Formats::number(value, 2));
    }
    sttGanhosTotais->setText(QStringLiteral("R$ ") + Formats::number(sum, 2));
    // Over a long range a long list's sums reach nine digits and more.
    WorkbenchParts::fitColumnsToTotals(dbgPontosAV);
}

void CheckWorkbench::btnAbrirSuperConferenciaClick()
{
    openSuperConfere(this);
}
