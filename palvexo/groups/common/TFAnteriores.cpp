/*
 * A modal dialog works out from past draws which numbers to mark on a game's pad.
 * ChooseFromPreviousDraws first prepares the contest lists for the game, then runs the dialog.
 * Each rule button goes through apply, which takes the chosen range, reads the draws, lets
 * Groups::PreviousDraws turn them into one flag per number and lists the result. Only then can OK
 * be pressed. After an accepted run the caller asks IsNumberMarked for each number.
 */
#include "TFAnteriores.h"
#include "ContestQueries.h"
#include "Database.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "RowSet.h"
#include "StartupRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TFAnteriores *FAnteriores = nullptr;

// The global is set when this lambda is called, so it is null until then.
static const Startup::Registrar registerTFAnteriores(Startup::GroupSupportWindows, "TFAnteriores", [] {
    auto *w = new TFAnteriores();
    FAnteriores = w;
    return w;
});

TFAnteriores::TFAnteriores(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FAnteriores"));
    setModal(true);
    auto *outer = new QVBoxLayout(this);

    Label1 = new QLabel(QString::fromUtf8("Apuração de dezenas não Sorteadas"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    outer->addWidget(Label1);

    auto *ranges = new QGridLayout;
    outer->addLayout(ranges);
    ranges->addWidget(new QLabel(QStringLiteral("Concurso inicial:"), this), 0, 0);
    cboxInicial = new QComboBox(this);
    cboxInicial->setObjectName(QStringLiteral("cboxInicial"));
    cboxInicial->setMinimumWidth(90);
    ranges->addWidget(cboxInicial, 1, 0);
    ranges->addWidget(new QLabel(QStringLiteral("Concurso final:"), this), 0, 1);
    cboxFinal = new QComboBox(this);
    cboxFinal->setObjectName(QStringLiteral("cboxFinal"));
    cboxFinal->setMinimumWidth(90);
    ranges->addWidget(cboxFinal, 1, 1);
    ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), this);
    ajuda->setObjectName(QStringLiteral("ajuda"));
    ranges->addWidget(ajuda, 1, 2);

    auto *rules = new QGroupBox(QStringLiteral("Jogar com: "), this);
    rules->setObjectName(QStringLiteral("GroupBox1"));
    auto *rl = new QHBoxLayout(rules);
    // Builds one rule button; the member pointer lets the four share this code while each calls
    // its own handler.
    auto rule = [this, rl, rules](const char *name, const char *caption, void (TFAnteriores::*handler)()) {
        auto *b = new Controls::SpeedButton(QString::fromUtf8(caption), rules);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The width follows the caption in the current font, plus 20 pixels, so longer captions
        // are not cut.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
        b->setMinimumHeight(24);
        b->onClick = [this, handler] { (this->*handler)(); };
        rl->addWidget(b);
        return b;
    };
    btnApurarAnteriores = rule("btnApurarAnteriores", "Anteriores", &TFAnteriores::btnApurarAnterioresClick);
    btnApurarRestantes = rule("btnApurarRestantes", "Restantes", &TFAnteriores::btnApurarRestantesClick);
    btnApurarRepetidas = rule("btnApurarRepetidas", "Repetidas", &TFAnteriores::btnApurarRepetidasClick);
    btnNaoRepetidas = rule("btnNaoRepetidas", "Não Repetidas", &TFAnteriores::btnNaoRepetidasClick);
    outer->addWidget(rules);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumHeight(160);
    outer->addWidget(ListBox1);

    auto *buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    buttons->addStretch();
    btnOK = new Controls::Button(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->onClick = [this] { accept(); };
    btnCancel = new Controls::Button(QStringLiteral("Cancelar"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->onClick = [this] { reject(); };
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    for (QWidget *w : {static_cast<QWidget *>(btnApurarAnteriores), static_cast<QWidget *>(btnApurarRestantes),
                       static_cast<QWidget *>(btnApurarRepetidas), static_cast<QWidget *>(btnNaoRepetidas),
                       static_cast<QWidget *>(btnOK), static_cast<QWidget *>(btnCancel)}) {
        // With tracking on, mouse moves arrive without a pressed button, which eventFilter needs
        // to set the tooltip while the pointer hovers.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // OK stays off until ListMarkedNumbers has shown a result.
    btnOK->setEnabled(false);
    setFixedSize(sizeHint().expandedTo(QSize(380, 360)));
}

TFAnteriores::~TFAnteriores()
{
    // Clears the global only if it points to this instance, so destroying another one leaves it
    // intact.
    if (FAnteriores == this)
        FAnteriores = nullptr;
}

// Keyed by the object names given in the constructor; renaming a button there means changing its
// key here. An unknown name gives an empty string, which means no tooltip.
QString TFAnteriores::hoverText(const QString &buttonName)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("btnApurarRepetidas"),
         QString::fromUtf8("Clicando neste botão você verá as     \r\n dezenas que se repetiram do concurso anterior"
                           "\r\n ou Concursos anteriores")},
        {QStringLiteral("btnApurarRestantes"),
         QString::fromUtf8("Clicando neste botão você verá as     \r\n dezenas que  não  sairam do concurso anterior"
                           "\r\n ou Concursos anteriores")},
        {QStringLiteral("btnApurarAnteriores"),
         QString::fromUtf8("Clicando neste botão você verá as     \r\n as dezenas  sorteadas do concurso atual,"
                           "marcando concurso inicial e concurso final igual,\r\n ou as dezenas sorteadas dos "
                           "Concursos \r\n anteriores, escolhendo um concurso para o inicial e outro para o final")},
        {QStringLiteral("btnOK"),
         QString::fromUtf8("Clicando neste botão você marcará estas     \r\n dezenas acima nos botões,para\r\n que "
                           "possa criar os seus jogos")},
        {QStringLiteral("btnCancel"),
         QString::fromUtf8("Clicando neste botão você cancelará     \r\n o que foi feito")},
        {QStringLiteral("btnNaoRepetidas"),
         QString::fromUtf8("Clicando neste botão você verá as     \r\n dezenas que mão se repetiram do concurso "
                           "anterior\r\n ou Concursos anteriores")},
    };
    return texts.value(buttonName);
}

bool TFAnteriores::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The text is set again on every move, so ticking or unticking ajuda takes effect at once.
        // The event still goes on to the base class, so the buttons keep working.
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w)
                w->setToolTip(ajuda->isChecked() ? hoverText(w->objectName()) : QString());
        }
        return QDialog::eventFilter(watched, e);
    });
}

// True only after OK. A cancelled run may already have changed the marks, so the caller must check
// this result before using them.
bool TFAnteriores::ChooseFromPreviousDraws(const QString &gameName)
{
    if (!PrepareFor(gameName))
        return false;   // no table to read: nothing is shown
    return exec() == QDialog::Accepted;
}

// Empties the controls before looking up the game, so nothing from an earlier one is left on
// screen even when the name is unknown. False means just that: an empty table or a database error
// still returns true.
bool TFAnteriores::PrepareFor(const QString &gameName)
{
    btnOK->setEnabled(false);
    ListBox1->clear();
    cboxInicial->clear();
    cboxFinal->clear();
    setWindowTitle(gameName);
    m_game = Groups::PreviousDrawGame::byName(gameName);
    if (!m_game)
        return false;
    // Number n has its flag at index n - 1.
    m_marks.assign(size_t(m_game->NumberRange), false);

    try {
        // An empty table gives no value and leaves both lists empty, which range() later reports
        // as false. Otherwise the whole history is preselected: with a highest contest of 3 the
        // lists hold 1 to 3, starting at 1 and ending at 3.
        if (const std::optional<int> max = Groups::HighestContest(*m_game)) {
            QStringList items;
            for (int c = 1; c <= *max; ++c)
                items.append(QString::number(c));
            cboxInicial->addItems(items);
            cboxFinal->addItems(items);
            cboxInicial->setCurrentIndex(0);
            cboxFinal->setCurrentIndex(cboxFinal->count() - 1);
        }
    } catch (const Db::Error &e) {
        // The lists are filled after the query, so they are still empty here; the dialog opens,
        // but its rule buttons do nothing.
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    return true;
}

// Numbers outside the game's range are simply not marked, so callers need no check of their own.
bool TFAnteriores::IsNumberMarked(int n) const
{
    return n >= 1 && n <= int(m_marks.size()) && m_marks[size_t(n - 1)];
}

// Copies the draws of contests first to last into plain rows. Database errors are left to the
// caller, which is apply.
QList<Groups::DrawRow> TFAnteriores::readRows(int first, int last) const
{
    QList<Groups::DrawRow> rows;
    if (!m_game)
        return rows;
    RowSet *q = &Groups::DrawQuery();
    // Closes a result that an earlier call may have left open, for example when an exception
    // skipped the close at the end.
    q->close();
    q->setStatement(m_game->rangeStatement());
    q->setParam(QStringLiteral("inicio"), first);
    q->setParam(QStringLiteral("fim"), last);
    q->open();
    const int balls = m_game->BallsPerDraw;
    rows.reserve(q->recordCount());
    for (int r = 0; r < q->recordCount(); ++r) {
        const QVariantList values = q->row(r);
        Groups::DrawRow row;
        // The balls come first in each row and the contest follows them: with 6 balls, columns 0
        // to 5 are the numbers and column 6 is the contest.
        row.contest = values.value(balls).toInt();
        row.numbers.reserve(size_t(balls));
        for (int i = 0; i < balls; ++i) {
            const QVariant v = values.value(i);
            bool ok = false;
            const int n = v.toInt(&ok);
            // A null or non-numeric ball becomes an empty optional instead of being dropped, so
            // each row keeps exactly BallsPerDraw entries.
            row.numbers.push_back(v.isNull() || !ok ? std::nullopt : std::optional<int>(n));
        }
        rows.append(std::move(row));
    }
    q->close();
    return rows;
}

// On false, first and last are left untouched. True also guarantees that m_game is set.
bool TFAnteriores::range(int &first, int &last) const
{
    if (!m_game || cboxInicial->currentIndex() < 0 || cboxFinal->currentIndex() < 0)
        return false;
    first = cboxInicial->currentText().toInt();
    last = cboxFinal->currentText().toInt();
    return true;
}

// Common path of the four rule buttons. The range check comes first because the rules dereference
// m_game without testing it.
void TFAnteriores::apply(const std::function<std::vector<bool>(int, int)> &rule)
{
    int first = 0, last = 0;
    if (!range(first, last))
        return;   // an empty draw table: nothing to read
    try {
        // The rule reads the draws itself, so its database errors land in the catch below. The
        // assignment happens only once it has returned, so after an error the previous marks, list
        // and OK state remain.
        m_marks = rule(first, last);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    ListMarkedNumbers();
}

void TFAnteriores::btnApurarAnterioresClick()
{
    apply([this](int first, int last) { return Groups::PreviousDraws::drawn(*m_game, readRows(first, last)); });
}

void TFAnteriores::btnApurarRestantesClick()
{
    apply([this](int first, int last) { return Groups::PreviousDraws::remaining(*m_game, readRows(first, last)); });
}

void TFAnteriores::btnApurarRepetidasClick()
{
    apply([this](int first, int last) { return Groups::PreviousDraws::repeated(*m_game, readRows(first, last)); });
}

// Compares the last contest with those before it: for 10 to 15 it reads 10 to 14 as one set and 15
// as the other. The two reads may run in either order, since each copies its rows and closes the
// query before returning.
void TFAnteriores::btnNaoRepetidasClick()
{
    apply([this](int first, int last) {
        return Groups::PreviousDraws::notRepeated(*m_game, readRows(first, last - 1), readRows(last, last));
    });
}

// Reached only after a rule has succeeded. OK is enabled even if no number was marked.
void TFAnteriores::ListMarkedNumbers()
{
    ListBox1->clear();
    ListBox1->addItems(Groups::PreviousDraws::listLines(m_marks));
    btnOK->setEnabled(true);
}
