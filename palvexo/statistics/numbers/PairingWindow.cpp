/*
 * Shows how often each other number of a game was drawn together with the one the player picks;
 * the three window classes at work here differ only in the PairingGame they pass. The first show
 * fills the status label and, in Reload mode, the two contest lists. A pick or a range click ends
 * in runCount, which keeps its result in m_count and writes it to the labels and the list.
 * Printing copies those texts into a report layout. The draw rows come from a set on DM whose
 * cursor is shared, so where a run leaves it matters.
 */
#include "DialogService.h"
#include "GuardedApplication.h"
#include "NumberWindows.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "StatisticsLayouts.h"
#include "TDM.h"
#include "ToolWindows.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString Processing = QStringLiteral("Processando...");

// The entry whose text the box shows, or -1 (typed text that is no entry).
int entryOf(const QComboBox *box)
{
    return box->findText(box->currentText(), Qt::MatchExactly);
}

// A value that holds no date becomes an empty text, because an invalid QDate formats to an empty
// string.
QString dateText(const QVariant &v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Only the address of game is kept, so the PairingGame must outlive the window. ComboBox2,
// ComboBox3 and SpeedButton1 are created only with game.range, BitBtn1 only with game.print.
PairingWindow::PairingWindow(const PairingGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
{
    setObjectName(QLatin1String(game.className).mid(1));
    setWindowTitle(game.caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, NumberWindowParts::Teal);
    setPalette(pal);

    auto *content = new QWidget();
    auto *v = new QVBoxLayout(content);
    v->setContentsMargins(6, 6, 6, 6);

    auto *choice = new QHBoxLayout();
    choice->addWidget(new QLabel(QStringLiteral("Informe a pedra para consulta:")));
    ComboBox1 = new QComboBox();
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (int n = game.fields.first; n <= game.fields.last; ++n)
        ComboBox1->addItem(QString::number(n));
    // Adding the first item to an empty combo selects it, so the index is put back to -1. Until
    // the player picks, the text is empty and runCount refuses it.
    ComboBox1->setCurrentIndex(-1);
    // The size a combo reckons for its items leaves no room for the skin's frame: two
    // digits were drawn cut beside the arrow.
    ComboBox1->setMinimumWidth(ComboBox1->minimumSizeHint().width()
                               + ComboBox1->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    choice->addWidget(ComboBox1);
    choice->addStretch();
    v->addLayout(choice);

    auto *result = new QGroupBox(QStringLiteral("Resultado da pesquisa: "));
    auto *rv = new QVBoxLayout(result);
    Label1 = new QLabel(QStringLiteral("Inativo"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel();
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel();
    Label3->setObjectName(QStringLiteral("Label3"));
    rv->addWidget(Label1);
    rv->addWidget(Label2);
    rv->addWidget(Label3);
    v->addWidget(result);

    ListView1 = new SortedListView(QStringLiteral("ListView1"),
                                   {{QStringLiteral("Saiu com a Pedra:"), 100}, {QStringLiteral("Nº de Vezes:"), 75}});
    if (game.banded)
        ListView1->setBanding(QColor(255, 255, 255), QColor(0, 255, 255));
    v->addWidget(ListView1, 1);

    auto *status = new QWidget();
    status->setObjectName(QStringLiteral("Panel7"));
    auto *sv = new QHBoxLayout(status);
    sv->setContentsMargins(2, 2, 2, 2);
    Label7 = new QLabel();
    Label7->setObjectName(QStringLiteral("Label7"));
    sv->addWidget(Label7);
    v->addWidget(status);

    auto button = [](const QString &name, const QString &text) {
        auto *b = new Controls::SpeedButton(text);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(26);
        return b;
    };
    auto *buttons = new QHBoxLayout();
    BitBtn2 = button(QStringLiteral("BitBtn2"), QStringLiteral("LIMPAR"));
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("FECHAR"));
    buttons->addWidget(BitBtn2);
    buttons->addWidget(Button1);
    if (game.print) {
        BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("ÍMPRIMIR"));
        buttons->addWidget(BitBtn1);
        // The control calls onClick directly, so runGuarded is what turns an exception from
        // printing into an error box.
        BitBtn1->onClick = [this] { runGuarded([this] { BitBtn1Click(); }); };
    }
    v->addLayout(buttons);
    BitBtn2->onClick = [this] { BitBtn2Click(); };
    Button1->onClick = [this] { Button1Click(); };

    if (game.range) {
        auto *range = new QHBoxLayout();
        SpeedButton1 = button(QStringLiteral("SpeedButton1"), QStringLiteral("Estatísticas Avançadas"));
        range->addWidget(SpeedButton1);
        range->addWidget(new QLabel(QStringLiteral("Inicial")));
        ComboBox2 = new QComboBox();
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setEditable(true);
        ComboBox2->setMinimumWidth(64);
        range->addWidget(ComboBox2);
        range->addWidget(new QLabel(QStringLiteral("Final")));
        ComboBox3 = new QComboBox();
        ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
        ComboBox3->setEditable(true);
        ComboBox3->setMinimumWidth(64);
        range->addWidget(ComboBox3);
        v->addLayout(range);
        SpeedButton1->onClick = [this] { runGuarded([this] { SpeedButton1Click(); }); };
    }

    // Only the player's pick counts; a pick by code runs nothing.
    connect(ComboBox1, &QComboBox::activated, this, guarded([this] { runGuarded([this] { ComboBox1Change(); }); }));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (game.scrollBox) {
        auto *scroll = new QScrollArea();
        scroll->setObjectName(QStringLiteral("ScrollBox1"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        // QScrollArea::setWidget turns on the content's own background fill, so this has to come
        // after that call. With the viewport's fill off as well, the window's teal shows through.
        content->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        outer->addWidget(scroll);
    } else {
        outer->addWidget(content);
    }
    resize(game.client);
}

PairingWindow::~PairingWindow() = default;

TfrmGeralLotofacil::TfrmGeralLotofacil(QWidget *owner) : PairingWindow(NumberGames::lotofacilPairing(), owner) {}
TfrmGeralMegaSenaPP::TfrmGeralMegaSenaPP(QWidget *owner) : PairingWindow(NumberGames::megaSenaPairing(), owner) {}
TfrmGeralLotomania::TfrmGeralLotomania(QWidget *owner) : PairingWindow(NumberGames::lotomaniaPairing(), owner) {}

RowSet *PairingWindow::drawSet() const
{
    // m_game->set is a pointer to member that picks the game's own set out of DM. Without DM the
    // callers get nullptr and return.
    return DM ? DM->*(m_game->set) : nullptr;
}

void PairingWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Spontaneous events, such as the system restoring a minimised window, are left out. The
        // flag is set before FormShow runs, so a failure there is not repeated at the next show
        // and the contest lists are not filled twice.
        if (m_shown || e->spontaneous())
            return;
        m_shown = true;
        runGuarded([this] { FormShow(); });
    });
}

void PairingWindow::FormShow()
{
    RowSet *set = drawSet();
    if (!set)
        return;
    const DrawFields &f = m_game->fields;
    auto statusOf = [&](int row) {
        return QStringLiteral("Atualizado até o Concurso ") + set->value(row, f.contestField).toString() +
               QStringLiteral(". Sorteado em: ") + dateText(set->value(row, f.dateField));
    };
    // Rows count from 0. Reload reads the set anew and leaves the cursor on the last row; LastRow
    // opens the set only if it is closed, then moves the cursor as well. LastRowNoMove reads the
    // last row by index, row 9 of 10, so the cursor is not sent there.
    switch (m_game->status) {
    case PairingGame::Status::Reload:
        set->reopen();
        set->last();
        if (set->recordCount() > 0)
            Label7->setText(statusOf(set->recNo()));
        // The range lists read every row from the first; the walk ends on the last row,
        // where the shared cursor stays.
        for (int r = 0; r < set->recordCount(); ++r) {
            const QString c = set->value(r, f.contestField).toString();
            ComboBox2->addItem(c);
            ComboBox3->addItem(c);
        }
        // Both lists start on the first contest, so a range click straight after opening finds
        // equal positions and gets RangeMessage until a later final contest is chosen.
        ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
        ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
        break;
    case PairingGame::Status::LastRow:
        if (!set->isOpen())
            set->open();
        set->last();
        if (set->recordCount() > 0)
            Label7->setText(statusOf(set->recNo()));
        break;
    case PairingGame::Status::LastRowNoMove:
        if (!set->isOpen())
            set->open();
        if (set->recordCount() > 0)
            Label7->setText(statusOf(set->recordCount() - 1));
        break;
    }
}

void PairingWindow::setBusyLabels()
{
    // repaint() draws at once. setText alone would only schedule a redraw, and the count that
    // follows keeps the event loop from running it.
    for (QLabel *l : {Label1, Label2, Label3}) {
        l->setText(Processing);
        l->repaint();
    }
}

void PairingWindow::runCount(std::optional<ContestRange> range)
{
    RowSet *set = drawSet();
    if (!set)
        return;
    bool ok = false;
    const QString text = ComboBox1->currentText();
    // An empty text, as before the first pick, fails the conversion too: the error box appears and
    // the previous result stays on screen.
    const int chosen = text.toInt(&ok);
    if (!ok) {
        Dialogs::errorBox(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setBusyLabels();
    // Qt stacks override cursors, so the one set above needs exactly one restore: here before the
    // exception goes on to the caller, or at the end of the method on success.
    try {
        if (!set->isOpen())
            set->open();
        m_count = NumberCounts::pairing(*set, m_game->fields, chosen, range);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    const DrawFields &f = m_game->fields;
    ListView1->clearRows();
    // The chosen number gets no row. The counts are indexed from the game's first number: with
    // first at 1, number 7 reads index 6.
    for (int n = f.first; n <= f.last; ++n)
        if (n != chosen)
            ListView1->addRow({NumberCounts::twoDigits(n), NumberCounts::pairingCountText(m_count.together.at(n - f.first))});
    Label1->setText(QStringLiteral("A pedra ") + text + QStringLiteral(" já saiu ") + QString::number(m_count.times) +
                    QStringLiteral(" vezes."));
    Label2->setText(QStringLiteral("A pedra ") + text + QStringLiteral(" não sai a ") + QString::number(m_count.since) +
                    QStringLiteral(" concursos."));
    Label3->setText(QStringLiteral("O último concurso que saiu a pedra ") + text + QStringLiteral(" foi o ") +
                    QString::number(m_count.last));
    // The shared cursor ends where a walk over the rows read would leave it.
    const int rows = set->recordCount();
    // Without a range this is the last row, 2 for three rows. An empty set gives -1, and the
    // cursor is then not moved.
    const int at = range ? NumberCounts::cursorAfterWalk(m_count.lastRead, rows) : rows - 1;
    if (at >= 0)
        set->moveTo(at);
    ListView1->SortColumn = 0;
    QApplication::restoreOverrideCursor();
}

void PairingWindow::ComboBox1Change()
{
    runCount(std::nullopt);
}

void PairingWindow::SpeedButton1Click()
{
    if (!ComboBox2 || !ComboBox3)
        return;
    // The test compares list positions, not contest numbers; both lists were filled in the same
    // row order. Position 3 in both is refused, as is a typed text that matches no entry (-1).
    const int i = entryOf(ComboBox2), j = entryOf(ComboBox3);
    if (i < 0 || j < 0 || i >= j) {
        Dialogs::showMessage(NumberWindowParts::RangeMessage);
        return;
    }
    Atualiza2();
}

void PairingWindow::Atualiza2()
{
    // Only the presence of both entries is checked here; SpeedButton1Click tests their order
    // before it calls.
    const int i = entryOf(ComboBox2), j = entryOf(ComboBox3);
    if (i < 0 || j < 0)
        return;
    ContestRange r{ComboBox2->itemText(i).toInt(), ComboBox3->itemText(j).toInt()};
    runCount(r);
}

void PairingWindow::BitBtn2Click()
{
    // The pick in ComboBox1 stays, which is what lets BitBtn1Click count again after a clear.
    Label1->setText(QStringLiteral("Inativo"));
    Label2->clear();
    Label3->clear();
    ListView1->clearRows();
}

void PairingWindow::Button1Click()
{
    close();
}

void PairingWindow::BitBtn1Click()
{
    const QString text = ComboBox1->currentText();
    if (text.isEmpty())
        return;
    // After "LIMPAR" the list is empty: count again before printing.
    if (ListView1->rowCount() == 0)
        ComboBox1Change();
    // Looked up at every print, since the layout may no longer exist; the click then ends without
    // a message.
    StatisticsLayoutWindow *layout = statisticsLayout(m_game->layoutClass);
    if (!layout)
        return;
    ListView1->sortBy(1);
    layout->setCaption(QStringLiteral("QRLabel1"), m_game->printTitle + text);
    layout->setCaption(QStringLiteral("QRLabel2"), QStringLiteral("Número de vezes que cada pedra saiu com a pedra ") + text);
    layout->setCaption(QStringLiteral("QRLabel3"), Label1->text());
    layout->setCaption(QStringLiteral("QRLabel4"), Label2->text());
    layout->setCaption(QStringLiteral("QRLabel5"), Label7->text());
    layout->setCaption(QStringLiteral("QRLabel6"), Label3->text());
    const int rows = ListView1->rowCount();
    QString previous;
    // The sort must come first, because the rows are taken from the bottom of the list upwards:
    // with 24 rows, Np1 gets row 23 and Np24 gets row 0.
    for (int i = 1; i <= rows; ++i) {
        const int at = rows - i;
        layout->setCaption(QStringLiteral("Np%1").arg(i), ListView1->text(at, 0) + QLatin1Char(')'));
        const QString count = ListView1->text(at, 1);
        // A repeated count loses its last five characters and gets a ditto mark. previous holds
        // the full text, not the shortened one, so in a run of three equal counts both the second
        // and the third are marked.
        layout->setCaption(QStringLiteral("NS%1").arg(i),
                           i > 1 && count == previous ? count.chopped(5) + QStringLiteral("   ''") : count);
        previous = count;
    }
    layout->QuickRep1->preview();
}

// A pick by code does not emit activated, so the count is started by hand, after a repaint that
// shows the new pick before the count blocks. Nothing is caught here: a failure reaches the
// caller. A number that is not in the list changes nothing.
void PairingWindow::pickAndCount(int number)
{
    const int i = ComboBox1->findText(QString::number(number), Qt::MatchExactly);
    if (i < 0)
        return;
    ComboBox1->setCurrentIndex(i);
    repaint();
    ComboBox1Change();
}

namespace {
const ToolWindowClass<TfrmGeralLotofacil> registerTfrmGeralLotofacil;
const ToolWindowClass<TfrmGeralMegaSenaPP> registerTfrmGeralMegaSenaPP;
const ToolWindowClass<TfrmGeralLotomania> registerTfrmGeralLotomania;
}
