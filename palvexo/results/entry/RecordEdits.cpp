/*
 * Ties line edits to the fields of a data set's current record and moves the set with four
 * buttons. Both classes redraw themselves from the set's signals, and neither writes a field. A
 * qobject_cast in each constructor decides the behaviour: a plain RowSet gets read-only edits,
 * while on an EntryTable typing calls edit() and a pending record blocks the buttons. The owner
 * must take the typed texts out before the state returns to Browse, because the refresh that
 * follows overwrites them.
 */
#include "RecordEdits.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "RowSet.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>

RecordEdits::RecordEdits(RowSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_entry(qobject_cast<EntryTable *>(set))
{
    connect(set, &RowSet::afterScroll, this, guarded(this, &RecordEdits::refresh));
    connect(set, &RowSet::afterOpen, this, guarded(this, &RecordEdits::refresh));
    connect(set, &RowSet::afterClose, this, guarded(this, &RecordEdits::refresh));
    if (m_entry) {
        connect(m_entry, &EntryTable::newRecord, this, guarded(this, &RecordEdits::refresh));
        // Back to browse: saved (the stored values) or cancelled (the record as it was).
        // Going into edit keeps what the player typed.
        connect(m_entry, &EntryTable::stateChanged, this, guarded([this](EntryTable::State s) {
            if (s == EntryTable::State::Browse || s == EntryTable::State::Inactive)
                refresh();
        }));
    }
}

void RecordEdits::add(QLineEdit *edit, const QString &field, Show show)
{
    m_edits << Bound{edit, field, show};
    if (m_entry) {
        // textEdited fires for the player's typing but not for setText, so a refresh or a date
        // filled in by the window does not put a stored record into edit state.
        connect(edit, &QLineEdit::textEdited, this, guarded([this] {
            // Typing with no current row changes no state, and a record already in Edit or Insert
            // is not put into edit again.
            if (!m_refreshing && m_entry->state() == EntryTable::State::Browse && m_entry->recNo() >= 0)
                m_entry->edit();
        }));
    } else {
        edit->setReadOnly(true);
    }
}

// Null gives empty text. A value that does not fit its format is shown as it is: a date field
// holding a string, or "abc" under TwoDigits, comes back unchanged.
QString RecordEdits::display(const QVariant &value, Show show)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (show) {
    case Show::Date:
        if (value.typeId() == QMetaType::QDateTime)
            return Formats::date(value.toDateTime().date());
        if (value.typeId() == QMetaType::QDate)
            return Formats::date(value.toDate());
        return value.toString();
    case Show::TwoDigits: {
        bool ok = false;
        const int n = value.toInt(&ok);
        return ok ? Formats::twoDigits(n) : value.toString();
    }
    case Show::Integer:
        break;
    }
    return value.toString();
}

void RecordEdits::refresh()
{
    m_refreshing = true;
    // A record being inserted may not have a row number yet, so its state counts as having a
    // record too.
    const bool hasRecord = m_set->isOpen()
                           && (m_set->recNo() >= 0
                               || (m_entry && (m_entry->state() == EntryTable::State::Insert
                                               || m_entry->state() == EntryTable::State::Edit)));
    for (const Bound &b : std::as_const(m_edits)) {
        // The QPointer turns null when its edit is destroyed, so edits that are gone are skipped.
        if (!b.edit)
            continue;
        QString text;
        // A field the set does not have leaves the edit empty.
        if (hasRecord && m_set->fieldIndex(b.field) >= 0)
            text = display(m_set->value(b.field), b.show);
        b.edit->setText(text);
    }
    m_refreshing = false;
}

// QLineEdit::clear does not emit textEdited, so emptying the edits leaves the state of a stored
// record unchanged.
void RecordEdits::clear()
{
    for (const Bound &b : std::as_const(m_edits))
        if (b.edit)
            b.edit->clear();
}

// ---------------------------------------------------------------------------------

RecordNavigator::RecordNavigator(RowSet *set, QWidget *parent)
    : QWidget(parent)
    , m_set(set)
    , m_entry(qobject_cast<EntryTable *>(set))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto make = [&](const char *name, const QString &glyph, const QString &hint, void (RowSet::*move)()) {
        auto *b = new Controls::SpeedButton(glyph, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setMinimumWidth(30);
        b->onClick = [this, move] {
            // The same condition as in updateButtons, tested again at the click, so a move cannot
            // start from a button whose enabled state is out of date.
            if (m_entry && (m_entry->state() == EntryTable::State::Edit || m_entry->state() == EntryTable::State::Insert))
                return;
            (m_set->*move)();
        };
        row->addWidget(b);
        return b;
    };
    nbFirst = make("nbFirst", QStringLiteral("|◀"), QStringLiteral("Primeiro"), &RowSet::first);
    nbPrior = make("nbPrior", QStringLiteral("◀"), QStringLiteral("Anterior"), &RowSet::prior);
    nbNext = make("nbNext", QStringLiteral("▶"), QStringLiteral("Próximo"), &RowSet::next);
    nbLast = make("nbLast", QStringLiteral("▶|"), QStringLiteral("Último"), &RowSet::last);

    connect(set, &RowSet::afterScroll, this, guarded(this, &RecordNavigator::updateButtons));
    connect(set, &RowSet::afterOpen, this, guarded(this, &RecordNavigator::updateButtons));
    connect(set, &RowSet::afterClose, this, guarded(this, &RecordNavigator::updateButtons));
    if (m_entry)
        connect(m_entry, &EntryTable::stateChanged, this, guarded(this, &RecordNavigator::updateButtons));
    // The set may be open already, in which case no signal is due to set the buttons.
    updateButtons();
}

void RecordNavigator::updateButtons()
{
    const bool pending = m_entry
                         && (m_entry->state() == EntryTable::State::Edit || m_entry->state() == EntryTable::State::Insert);
    const bool can = m_set->isOpen() && !m_set->isEmpty() && !pending;
    const int at = m_set->recNo();
    // Rows count from 0: with five records last is 4, so row 0 disables first and prior, and row 4
    // disables next and last. With a single record both ends are row 0 and all four are disabled.
    const int last = m_set->recordCount() - 1;
    nbFirst->setEnabled(can && at > 0);
    nbPrior->setEnabled(can && at > 0);
    nbNext->setEnabled(can && at < last);
    nbLast->setEnabled(can && at < last);
}
