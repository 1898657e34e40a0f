/*
 * Runs a two-page window where the player types one contest's result and looks through the stored
 * ones, with the differences between games read from a settings row. What is typed stays in the
 * edits while the entry table is in Insert or Edit; saving checks those texts, sets the fields and
 * posts. The entry table comes from the data module, so its state is shared, and its stateChanged
 * signal keeps the buttons in step. The viewing page reads a separate query, which must be
 * reopened to show newly saved draws. A pending record is cancelled on close, on destruction and
 * before another one starts.
 */
#include "ManualEntryWindow.h"
#include "Database.h"
#include "DialogService.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "RecordEdits.h"
#include "RowSet.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Nothing below refers to these objects; their constructors run during static initialisation,
// without a call from the window code.
static const ToolWindowClass<Tfrm_result_manual> registerLotofacil;
static const ToolWindowClass<Tfrm_result_manual_quina> registerQuina;
static const ToolWindowClass<Tfrm_result_manual_msena> registerMegaSena;
static const ToolWindowClass<Tfrm_result_manual_dplsena> registerDuplaSena;
static const ToolWindowClass<Tfrm_result_manual_lotomania> registerLotomania;

namespace {

// Turns a null DM into a Db::Error, so handlers that catch that type can show a message instead of
// dereferencing null. The window's initialiser list calls this outside any try block, so there the
// error leaves the constructor.
TDM &dataModule()
{
    if (!DM)
        throw Db::Error(QStringLiteral("O módulo de dados não está disponível"));
    return *DM;
}

// Calls openConnection on each use before handing the connection out, so callers need not know
// whether it was opened earlier. Both the viewing query and the duplicate count get their
// connection here.
QSqlDatabase mainConnection()
{
    TDM &dm = dataModule();
    dm.openConnection();
    return dm.ADOConnection1();
}

// A key that the contest edit receives as typed text (Tab only moves the focus).
bool isTypedKey(const QKeyEvent *k)
{
    // Tab carries a text character of its own, so the emptiness test alone would let it start a
    // record. Arrow keys carry no text and do not count as typing.
    return !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab;
}

QLineEdit *makeEdit(const QString &name, int width, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(width);
    return e;
}

} // namespace

// The order of the steps matters. buildPage binds edits through m_entryEdits and m_viewEdits, so
// both exist before buildControls. The state handler touches the three record buttons, so it is
// connected after they are made. FormCreate comes last because it may start a record, and the
// buttons must already follow the table by then.
ManualEntryWindow::ManualEntryWindow(const ManualEntryGame &row, QWidget *owner)
    : QWidget(owner)
    , m_row(&row)
    , m_game(&gameInfo(row.game))
    , m_entry(dataModule().entryTable(row.game))
{
    setObjectName(QLatin1String(row.formName));
    setWindowTitle(utf8(row.caption));

    const GameInfo &g = *m_game;
    // Sorted by contest number, so moving to the last row reaches the highest contest.
    IBQuery1 = new RowSet(QStringLiteral("IBQuery1"), [] { return mainConnection(); },
                          QStringLiteral("SELECT * FROM %1 ORDER BY %2 asc").arg(g.drawTableName(), g.contestColumnName()),
                          this);
    m_entryEdits = new RecordEdits(m_entry, this);
    m_viewEdits = new RecordEdits(IBQuery1, this);
    buildControls();

    connect(m_entry, &EntryTable::stateChanged, this, guarded(this, &ManualEntryWindow::DataSource1StateChange));
    // The signal reports only later changes, so the buttons are set once by hand from the state
    // the table already has.
    DataSource1StateChange();
    FormCreate();
}

// The data module is asked again for the table, and m_entry is compared by address before it is
// used: if the module is gone or hands out another table, the old pointer is not followed.
// editing() reads through m_entry, so it has to stay last in the condition.
ManualEntryWindow::~ManualEntryWindow()
{
    // A record left pending by a window that goes without closing is not kept either.
    if (DM && DM->entryTable(m_row->game) == m_entry && editing())
        m_entry->cancel();
}

// ------------------------------------------------------------------ building

Controls::SpeedButton *ManualEntryWindow::addButton(const EntryButton &b, QWidget *parent,
                                                    void (ManualEntryWindow::*handler)())
{
    auto *button = new Controls::SpeedButton(utf8(b.caption), parent);
    button->setObjectName(QLatin1String(b.name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(110);
    if (b.hint)
        button->setToolTip(utf8(b.hint));
    button->onClick = [this, handler] { (this->*handler)(); };
    return button;
}

// Builds either page from the same plan: contest and date on top, number edits in rows of ten,
// buttons at the foot. The flag chooses which members and which RecordEdits receive the edits, and
// the name prefix keeps the number edits of the two pages apart.
QWidget *ManualEntryWindow::buildPage(bool entry)
{
    const GameInfo &g = *m_game;
    // Has no parent until buildControls passes it to addTab, which takes it over.
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(entry ? m_row->entryPage : m_row->viewPage));
    auto *outer = new QVBoxLayout(page);
    RecordEdits *edits = entry ? m_entryEdits : m_viewEdits;
    const QString prefix = entry ? QStringLiteral("entry_") : QStringLiteral("view_");

    // Contest and date.
    auto *head = new QGridLayout;
    auto *contest = makeEdit(entry ? QLatin1String(m_row->contestEdit) : prefix + g.contestColumnName(), 80, page);
    auto *date = makeEdit(entry ? QStringLiteral("DBEdit3") : prefix + g.dateColumnName(), 90, page);
    date->setMaxLength(10);
    head->addWidget(new QLabel(QStringLiteral("Concurso"), page), 0, 0);
    head->addWidget(contest, 1, 0);
    head->addWidget(new QLabel(QStringLiteral("Data Sorteio"), page), 0, 1);
    head->addWidget(date, 1, 1);
    head->setColumnStretch(2, 1);
    outer->addLayout(head);
    edits->add(contest, g.contestColumnName(), RecordEdits::Show::Integer);
    edits->add(date, g.dateColumnName(), RecordEdits::Show::Date);
    (entry ? contestEdit : viewContestEdit) = contest;
    (entry ? dateEdit : viewDateEdit) = date;
    // eventFilter tells the edits apart by pointer, and only the contest and date edits are
    // watched; the number edits get their keys directly.
    contest->installEventFilter(this);
    date->installEventFilter(this);

    // Numbers: one group per draw where the game draws twice.
    QList<QList<QLineEdit *>> &numbers = entry ? m_numbers : m_viewNumbers;
    for (int d = 1; d <= g.drawsPerContest; ++d) {
        QWidget *holder = page;
        auto *grid = new QGridLayout;
        if (g.drawsPerContest > 1) {
            auto *box = new QGroupBox(utf8(d == 1 ? m_row->firstDrawCaption : m_row->secondDrawCaption), page);
            box->setObjectName(prefix + QStringLiteral("GroupBox%1").arg(d));
            box->setLayout(grid);
            holder = box;
            outer->addWidget(box);
        } else {
            outer->addLayout(grid);
        }
        QList<QLineEdit *> row;
        for (int p = 1; p <= g.drawnPerContest; ++p) {
            const QString column = g.numberColumn(p, d);
            auto *e = makeEdit(prefix + column, 40, holder);
            // Ten numbers to a line, each line taking two grid rows, labels above edits. For p =
            // 13, at is 12 % 10 = 2 and line is 12 / 10 * 2 = 2, so the label sits in row 2 and
            // the edit in row 3, both in column 2.
            const int at = (p - 1) % 10;
            const int line = (p - 1) / 10 * 2;
            grid->addWidget(new QLabel(QStringLiteral("B%1").arg(p), holder), line, at);
            grid->addWidget(e, line + 1, at);
            edits->add(e, column, RecordEdits::Show::TwoDigits);
            row << e;
        }
        // Column 10 lies just past the ten used columns, 0 to 9, and takes the spare width, so the
        // edits stay together at the left.
        grid->setColumnStretch(10, 1);
        numbers << row;
    }

    auto *buttons = new QHBoxLayout;
    if (entry) {
        sbInsere = addButton({"sbInsere", "Adicionar Registro"}, page, &ManualEntryWindow::sbInsereClick);
        sbConfirma = addButton({"sbConfirma", "Gravar"}, page, &ManualEntryWindow::sbConfirmaClick);
        sbCancela = addButton({"sbCancela", "Cancelar"}, page, &ManualEntryWindow::sbCancelaClick);
        // Hidden rather than left out, so the state handler can enable and disable it in every
        // game without a null test.
        sbCancela->setVisible(m_row->cancelShown);
        toViewButton = addButton(m_row->toView, page, &ManualEntryWindow::SpeedButton6Click);
        CheckBox1 = new Controls::CheckBox(QStringLiteral("Conferido"), page);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        for (QWidget *w : std::initializer_list<QWidget *>{sbInsere, sbConfirma, sbCancela, CheckBox1, toViewButton})
            buttons->addWidget(w);
        if (m_row->entryNavigator) {
            DBNavigator2 = new RecordNavigator(m_entry, page);
            DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
            buttons->addWidget(DBNavigator2);
        }
    } else {
        DBNavigator1 = new RecordNavigator(IBQuery1, page);
        DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
        buttons->addWidget(DBNavigator1);
        toEntryButton = addButton(m_row->toEntry, page, &ManualEntryWindow::SpeedButton7Click);
        buttons->addWidget(toEntryButton);
    }
    // Each exit belongs to one page. This method runs once for each page, entry page first, so
    // exitButtons holds that page's exits ahead of the viewing page's.
    for (const EntryExitButton &x : m_row->exits) {
        if (x.onEntryPage != entry)
            continue;
        auto *b = addButton(x.button, page, &ManualEntryWindow::SpeedButton1Click);
        b->setVisible(x.visible);
        buttons->addWidget(b);
        exitButtons << b;
    }
    buttons->addStretch(1);
    // The buttons keep to the foot of the page however large the window grows.
    outer->addStretch(1);
    outer->addLayout(buttons);
    return page;
}

void ManualEntryWindow::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    entryPage = buildPage(true);
    viewPage = buildPage(false);
    PageControl1->addTab(entryPage, utf8(m_row->entryPageCaption));
    PageControl1->addTab(viewPage, utf8(m_row->viewPageCaption));
    // With the tab bar hidden, the player changes page through the two page buttons.
    PageControl1->tabBar()->setVisible(m_row->tabsShown);
    outer->addWidget(PageControl1);
    // Each dimension is the larger of the two: a hint of 700 by 250 becomes 700 by 300.
    resize(sizeHint().expandedTo(QSize(620, 300)));
}

QLineEdit *ManualEntryWindow::numberEdit(int draw, int position) const
{
    // QList::value gives a default for an index out of range, so a draw or position the game does
    // not have, or position 0, returns null. Callers must be ready for that.
    return m_numbers.value(draw - 1).value(position - 1);
}

QLineEdit *ManualEntryWindow::viewNumberEdit(int draw, int position) const
{
    return m_viewNumbers.value(draw - 1).value(position - 1);
}

// ------------------------------------------------------------------ handlers

void ManualEntryWindow::FormCreate()
{
    // Called from the constructor: a database error is shown in a dialog and the window still
    // comes into being.
    try {
        switch (m_row->create) {
        case ManualEntryGame::Create::InsertRecord:
            m_entry->open();
            // Inserts rather than appends, whatever insertAppends says; that setting governs the
            // add button only.
            startRecord(false);
            break;
        case ManualEntryGame::Create::ReopenOnly:
            m_entry->reopen();
            break;
        case ManualEntryGame::Create::Nothing:
            break;
        }
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void ManualEntryWindow::FormShow()
{
    // The page is chosen before the database is touched, so the window opens on the viewing page
    // even when a query fails. An error in the first reopen also skips the entry table's.
    PageControl1->setCurrentWidget(viewPage);
    try {
        IBQuery1->reopen();
        if (m_row->showMovesToLast)
            IBQuery1->last();
        if (m_row->showReopensEntry) {
            m_entry->reopen();
            if (m_row->showEntryToLast)
                m_entry->last();
        }
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void ManualEntryWindow::FormClose()
{
    // A record still pending is dropped: only "Gravar" writes, after its checks.
    if (editing())
        m_entry->cancel();
}

// The window keeps no flag of its own: the table's state alone says whether a record is pending.
bool ManualEntryWindow::editing() const
{
    const EntryTable::State s = m_entry->state();
    return s == EntryTable::State::Edit || s == EntryTable::State::Insert;
}

// Drops what is pending, opens the table if it is closed, then appends or inserts. Errors are
// shown here and not passed on, so the caller cannot learn of a failure from the call itself.
void ManualEntryWindow::startRecord(bool atEnd)
{
    try {
        // A pending record is dropped rather than written without the checks.
        if (editing())
            m_entry->cancel();
        if (m_entry->state() == EntryTable::State::Inactive)
            m_entry->open();
        if (atEnd)
            m_entry->append();
        else
            m_entry->insert();
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void ManualEntryWindow::sbInsereClick()
{
    // Cleared before the record starts, because RecordEdits refreshes on newRecord and clearing
    // afterwards would wipe whatever that shows.
    m_entryEdits->clear();
    startRecord(m_row->insertAppends);
    contestEdit->setFocus();
}

void ManualEntryWindow::sbCancelaClick()
{
    // The edits need no work here: when the state returns to Browse, RecordEdits shows the record
    // again.
    m_entry->cancel();
}

// Adding is offered from Browse only, saving and cancelling from Edit or Insert only. With the
// table inactive all three are disabled, yet a key in the contest edit can still begin a record,
// since startRecord opens the table.
void ManualEntryWindow::DataSource1StateChange()
{
    const EntryTable::State s = m_entry->state();
    sbInsere->setEnabled(s == EntryTable::State::Browse);
    const bool pending = s == EntryTable::State::Edit || s == EntryTable::State::Insert;
    sbConfirma->setEnabled(pending);
    sbCancela->setEnabled(pending);
}

// Hands over the raw texts, numbers as one list per draw in position order. saveRecord counts on
// that same order when it reads the result back.
ManualEntryCheck::Result ManualEntryWindow::checkTexts() const
{
    ManualEntryCheck::Texts t;
    t.contest = contestEdit->text();
    t.date = dateEdit->text();
    for (const QList<QLineEdit *> &draw : m_numbers) {
        QStringList texts;
        for (const QLineEdit *e : draw)
            texts << e->text();
        t.numbers << texts;
    }
    return ManualEntryCheck::check(*m_game, t, CheckBox1->isChecked());
}

// Tells whether a failed post was due to a contest already stored. The server's key violation
// wording settles it at once; otherwise the stored rows are counted. If the count fails too, the
// answer is false and the caller shows the database's own text.
bool ManualEntryWindow::isDuplicate(const QString &databaseText, int contest) const
{
    if (databaseText.contains(QStringLiteral("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive))
        return true;
    // A record that keeps its own contest number cannot collide with itself.
    const QString key = m_game->contestColumnName();
    // When stored contest 2500 is changed and kept as 2500, the count below would find that very
    // record and report a duplicate, hiding the real reason for the failure.
    if (m_entry->state() == EntryTable::State::Edit
        && static_cast<const RowSet *>(m_entry)->value(m_entry->recNo(), key).toInt() == contest)
        return false;
    try {
        QSqlDatabase db = mainConnection();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(m_game->drawTableName(), key));
        q.addBindValue(contest);
        Db::exec(q);
        return Db::next(q) && q.value(0).toInt() > 0;
    } catch (const Db::Error &) {
        return false;
    }
}

// Runs the checks itself because DBEdit1KeyPress comes straight here without them. Fields are set
// only once all texts have passed. A failed post is reported but not cancelled here.
bool ManualEntryWindow::saveRecord()
{
    const ManualEntryCheck::Result r = checkTexts();
    if (!r.ok) {
        Dialogs::showMessage(r.message);
        return false;
    }
    const GameInfo &g = *m_game;
    try {
        m_entry->setValue(g.contestColumnName(), r.contest);
        m_entry->setValue(g.dateColumnName(), Formats::date(r.date));
        // Draws and positions count from 1 but the lists from 0: the third number of the second
        // draw is r.stored[1][2]. An ok result must therefore hold a full list for each draw.
        for (int d = 1; d <= g.drawsPerContest; ++d)
            for (int p = 1; p <= g.drawnPerContest; ++p)
                m_entry->setValue(g.numberColumn(p, d), r.stored[d - 1][p - 1]);
        m_entry->post();
        return true;
    } catch (const Db::Error &e) {
        const QString text = QString::fromUtf8(e.what());
        Dialogs::showMessage(isDuplicate(text, r.contest) ? ManualEntryCheck::duplicateContestMessage()
                                                          : ManualEntryCheck::notSavedMessage(text));
        return false;
    }
}

void ManualEntryWindow::sbConfirmaClick()
{
    if (!editing())
        return;
    // saveRecord repeats these checks, but its false does not tell a refused text from a database
    // error. Testing first separates them: a refused text returns early, while a save attempt,
    // successful or not, ends with the focus on the contest edit.
    const ManualEntryCheck::Result r = checkTexts();
    if (!r.ok) {
        // The focus stays where it is.
        Dialogs::showMessage(r.message);
        return;
    }
    saveRecord();
    contestEdit->setFocus();
}

// In Insert the key simply goes on into the edit. From any other state it means a new contest:
// with a stored record on show, typing "2" empties the edits, appends a record and then lets the
// "2" through. Typing over a stored contest number thus starts a new record instead of renumbering
// the old one.
bool ManualEntryWindow::DBEdit1KeyPress()
{
    const EntryTable::State s = m_entry->state();
    if (s == EntryTable::State::Insert)
        return true;
    // A stored record being changed is saved first, after the same checks as "Gravar".
    if (s == EntryTable::State::Edit && !saveRecord())
        return false;
    m_entryEdits->clear();
    startRecord(true);
    // startRecord reports its errors itself, so only the state shows whether a record was really
    // begun.
    return m_entry->state() == EntryTable::State::Insert;
}

void ManualEntryWindow::DBEdit3Enter()
{
    // Today's date for a new record whose date is not typed yet; a stored draw date
    // is never replaced by merely entering the edit.
    if (m_entry->state() == EntryTable::State::Insert && dateEdit->text().trimmed().isEmpty())
        dateEdit->setText(Formats::date(QDate::currentDate()));
}

// A record already pending is kept when the player returns to the entry page; calling startRecord
// then would cancel it.
void ManualEntryWindow::SpeedButton7Click()
{
    PageControl1->setCurrentWidget(entryPage);
    if (m_row->toEntryStartsRecord && !editing())
        startRecord(false);
}

// The entry table is left alone, so a record being entered stays pending while the player looks at
// the draws.
void ManualEntryWindow::SpeedButton6Click()
{
    PageControl1->setCurrentWidget(viewPage);
    // The page reads the draws again, so the contests saved since it was shown are there.
    try {
        IBQuery1->reopen();
        if (m_row->showMovesToLast)
            IBQuery1->last();
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void ManualEntryWindow::SpeedButton1Click()
{
    // Goes through closeEvent, so an exit button drops a pending record just as closing the
    // window's frame does.
    close();
}

// ------------------------------------------------------------------ events

bool ManualEntryWindow::eventFilter(QObject *watched, QEvent *e)
{
    // Returning true stops the event before the edit sees it, hence the negation below:
    // DBEdit1KeyPress answers true when the key may pass.
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() == QEvent::KeyPress && isTypedKey(static_cast<QKeyEvent *>(e))) {
            if (watched == contestEdit)
                return !DBEdit1KeyPress();
            // The viewing edit is read-only and shows another data set, so the key starts a record
            // on the entry table but is swallowed whatever the outcome.
            if (watched == viewContestEdit && m_row->viewContestStartsRecord) {
                DBEdit1KeyPress();
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            // Whichever date edit gains the focus, the date goes into the entry page's edit. The
            // event itself is passed on, so the focus change completes.
            if (watched == dateEdit || (watched == viewDateEdit && m_row->viewDateFillsEntry))
                DBEdit3Enter();
        }
        return QWidget::eventFilter(watched, e);
    });
}

void ManualEntryWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Once, as the window opens: restoring a minimised window must not drop a pending record.
        if (!e->spontaneous() && !m_shown) {
            // Set before FormShow, so a show event that arrives while it runs, say behind an error
            // dialog, cannot enter it again.
            m_shown = true;
            FormShow();
        }
    });
}

void ManualEntryWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        e->accept();
    });
}

// ------------------------------------------------------------------ the five windows

Tfrm_result_manual::Tfrm_result_manual(QWidget *owner)
    : ManualEntryWindow(manualEntryGame(GameCode::Lotofacil), owner)
{
}

// The base class keeps the address of the row given here, so manualEntryGame has to hand out a
// lasting object, not a temporary.
Tfrm_result_manual_quina::Tfrm_result_manual_quina(QWidget *owner)
    : ManualEntryWindow(manualEntryGame(GameCode::Quina), owner)
{
}

Tfrm_result_manual_msena::Tfrm_result_manual_msena(QWidget *owner)
    : ManualEntryWindow(manualEntryGame(GameCode::MegaSena), owner)
{
}

Tfrm_result_manual_dplsena::Tfrm_result_manual_dplsena(QWidget *owner)
    : ManualEntryWindow(manualEntryGame(GameCode::DuplaSena), owner)
{
}

Tfrm_result_manual_lotomania::Tfrm_result_manual_lotomania(QWidget *owner)
    : ManualEntryWindow(manualEntryGame(GameCode::Lotomania), owner)
{
}
