/*
 * Keeps a CompactLines store and the views of it in step: every change to the rows is wrapped in
 * the begin and end calls that Qt expects. An edit of rows checks its arguments first, changes the
 * lines between a before and an after call, and reports a changed selection last. m_published is
 * the row count the views were told of, and it may differ from count() while a Batch lives. The
 * marks sit in the line store itself, so code that changes marks must also correct
 * m_selectedCount, and code that moves lines must correct m_current.
 */
#include "BetListModel.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

BetListModel::BetListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BetListModel::rowCount(const QModelIndex &parent) const
{
    // Answers with the published count, so a view never meets rows it has had no insert signal
    // for. With 100 rows published and 20 added in a live batch, this still says 100.
    return parent.isValid() ? 0 : m_published;
}

QVariant BetListModel::data(const QModelIndex &index, int role) const
{
    // Both limits are needed. Rows from m_published on are not announced yet, while inside a batch
    // that has removed lines count() can be below the old m_published.
    if (!index.isValid() || index.row() >= m_published || index.row() >= count())
        return QVariant();
    if (role == Qt::DisplayRole) {
        // A line longer than any bet (a file that is one long line without breaks) is
        // shown by its start: laying out megabytes of text takes the view minutes at
        // every paint. The line itself stays whole in the list.
        const QByteArrayView line = m_lines.line(index.row());
        if (line.size() <= MaxShownChars)
            return QString::fromLatin1(line);
        return QString::fromLatin1(line.first(MaxShownChars)) + QChar(0x2026);
    }
    return QVariant();
}

Qt::ItemFlags BetListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void BetListModel::check(int row) const
{
    // Callers run this before they open a change, so a bad row throws while no begin signal is
    // waiting for its end.
    if (row < 0 || row >= count())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(row).toStdString());
}

QString BetListModel::text(int row) const
{
    check(row);
    return m_lines.text(row);
}

QByteArrayView BetListModel::bytes(int row) const
{
    check(row);
    return m_lines.line(row);
}

// --- change signals -----------------------------------------------------------------
// Outside a batch every change sends its own precise signal. Inside one, rows added
// beyond what the views know of wait for the end of the batch; anything that moves
// known rows turns the batch into one reset.

void BetListModel::beforeInsert(int row, int n)
{
    // Must run before the lines change, as Qt requires of beginInsertRows. The last row is
    // inclusive: 3 lines at row 5 are announced as 5 to 7.
    if (m_batchDepth == 0) {
        ++m_changing;
        beginInsertRows(QModelIndex(), row, row + n - 1);
        return;
    }
    // With 100 rows published, an insert at row 100 or later can wait for the end of the batch.
    // One at row 40 shifts rows the views hold, so the reset opens here, ahead of the change.
    if (!m_batchReset && row < m_published)
        beforeReset();
}

void BetListModel::afterInsert()
{
    if (m_batchDepth != 0)
        return;
    // Set before endInsertRows, because views ask for rowCount() while that signal is delivered.
    // m_changing drops only afterwards, so isChangingRows() holds during the delivery.
    m_published = count();
    endInsertRows();
    --m_changing;
}

void BetListModel::beforeRemove(int row, int n)
{
    if (m_batchDepth == 0) {
        ++m_changing;
        beginRemoveRows(QModelIndex(), row, row + n - 1);
        return;
    }
    // Removing a row at or past m_published needs no signal, since the views never heard of it;
    // the insert sent at the end of the batch is simply shorter.
    if (!m_batchReset && row < m_published)
        beforeReset();
}

void BetListModel::afterRemove()
{
    if (m_batchDepth != 0)
        return;
    m_published = count();
    endRemoveRows();
    --m_changing;
}

void BetListModel::beforeReset()
{
    if (m_batchDepth != 0) {
        // One beginResetModel covers the whole batch. Later changes find the flag set and add
        // nothing, and endBatch closes the reset and takes back the single count in m_changing.
        if (m_batchReset)
            return;
        m_batchReset = true;
    }
    ++m_changing;
    beginResetModel();
}

void BetListModel::afterReset()
{
    if (m_batchDepth != 0)
        return;
    m_published = count();
    endResetModel();
    --m_changing;
}

void BetListModel::lineChanged(int row)
{
    if (m_batchDepth == 0) {
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {Qt::DisplayRole});
        return;
    }
    // A pending reset makes the views read everything again, and an unpublished row will arrive
    // with its current text, so neither needs to be noted.
    if (m_batchReset || row >= m_published)
        return;
    // One span covers all changed rows, with -1 meaning none yet. Changes at rows 7, 3 and 5 give
    // 3 to 7, and row 4 is repainted needlessly but harmlessly.
    m_dirtyFirst = m_dirtyFirst < 0 ? row : std::min(m_dirtyFirst, row);
    m_dirtyLast = std::max(m_dirtyLast, row);
}

void BetListModel::selectionTouched()
{
    if (m_batchDepth != 0)
        m_batchSelection = true;
    else
        emit selectionChanged();
}

BetListModel::Batch::Batch(BetListModel &model)
    : m_model(model)
{
    ++m_model.m_batchDepth;
}

BetListModel::Batch::~Batch()
{
    m_model.endBatch();
}

void BetListModel::endBatch()
{
    // Batches nest, and only the outermost one sends signals. The depth is already 0 from here on,
    // so a slot that edits the list gets ordinary signals for its own change.
    if (--m_batchDepth > 0)
        return;
    if (m_batchReset) {
        m_batchReset = false;
        m_published = count();
        endResetModel();
        --m_changing;
    } else {
        const int last = std::min(m_dirtyLast, m_published - 1);
        if (m_dirtyFirst >= 0 && m_dirtyFirst <= last)
            emit dataChanged(index(m_dirtyFirst), index(last), {Qt::DisplayRole});
        // Changed rows were reported first, by numbers the views already know. Now the added tail
        // goes out as one insert: 100 published and 120 present announces rows 100 to 119.
        if (count() > m_published) {
            ++m_changing;
            beginInsertRows(QModelIndex(), m_published, count() - 1);
            m_published = count();
            endInsertRows();
            --m_changing;
        }
    }
    m_dirtyFirst = m_dirtyLast = -1;
    // Sent after the row signals, so listeners read the selection against rows the views have
    // already taken in.
    if (m_batchSelection) {
        m_batchSelection = false;
        emit selectionChanged();
    }
}

// --- lines ----------------------------------------------------------------------------

void BetListModel::insertAt(int row, QByteArrayView latin1)
{
    // Qt counts rows in int, so the list stops at INT_MAX lines. The test comes before
    // beforeInsert to leave no half-open change behind.
    if (count() == INT_MAX)
        throw std::length_error("list is full");
    beforeInsert(row, 1);
    if (row == count())
        m_lines.append(latin1);
    else
        m_lines.insert(row, latin1);
    // The focus stays on its line, not on its row number: with the focus on row 3, an insert at
    // row 3 moves it to 4. Adding at the end leaves it alone.
    if (m_current >= row)
        ++m_current;
    afterInsert();
}

int BetListModel::add(QByteArrayView latin1)
{
    const int row = m_sorted ? int(m_lines.sortedPosition(latin1)) : count();
    insertAt(row, latin1);
    return row;
}

int BetListModel::add(const QString &line)
{
    const QByteArray bytes = line.toLatin1();
    return add(QByteArrayView(bytes));
}

void BetListModel::insert(int row, QByteArrayView latin1)
{
    if (row != count())
        check(row);
    insertAt(row, latin1);
}

void BetListModel::insert(int row, const QString &line)
{
    const QByteArray bytes = line.toLatin1();
    insert(row, QByteArrayView(bytes));
}

void BetListModel::setText(int row, QByteArrayView latin1)
{
    check(row);
    m_lines.replace(row, latin1);
    lineChanged(row);
}

void BetListModel::setText(int row, const QString &line)
{
    const QByteArray bytes = line.toLatin1();
    setText(row, QByteArrayView(bytes));
}

void BetListModel::remove(int row)
{
    check(row);
    beforeRemove(row, 1);
    // The mark goes with the line, so it has to be read before the removal.
    const bool marked = m_lines.isMarked(row);
    m_lines.remove(row);
    bool touched = marked;
    if (marked)
        --m_selectedCount;
    if (m_current == row) {
        m_current = -1;
        touched = true;
    } else if (m_current > row) {
        // The same line keeps the focus under a new number, as when row 2 goes and the focus moves
        // from 5 to 4. That alone sends no selectionChanged.
        --m_current;
    }
    afterRemove();
    if (touched)
        selectionTouched();
}

void BetListModel::clear()
{
    // Read before dropSelection wipes both fields; otherwise it would be unknown whether listeners
    // need a signal.
    const bool hadSelection = m_selectedCount > 0 || m_current >= 0;
    beforeReset();
    m_lines.clear();
    dropSelection();
    afterReset();
    if (hadSelection)
        selectionTouched();
}

void BetListModel::appendLines(const CompactLines &more)
{
    if (more.isEmpty())
        return;
    if (qsizetype(count()) + more.count() > INT_MAX)
        throw std::length_error("list is full");
    if (m_sorted) {
        // The focused line's row may move as the new lines merge in; follow it.
        if (m_current >= 0)
            m_lines.setTag(m_current);
        beforeReset();
        // The old count marks where the unmerged lines start. mergeTail needs it to tell the
        // ordered part from the lines just appended.
        const qsizetype from = m_lines.count();
        m_lines.appendLines(more);
        m_lines.mergeTail(from);
        if (m_current >= 0)
            m_current = int(m_lines.takeTag());
        afterReset();
        return;
    }
    beforeInsert(count(), int(more.count()));
    m_lines.appendLines(more);
    afterInsert();
}

char *BetListModel::appendUniform(int n, qsizetype length)
{
    // The caller fills in the bytes after this returns. Outside a batch the views would be told of
    // the rows before their text exists, and a sorted list could not place lines by text not yet
    // written.
    if (m_batchDepth == 0 || m_sorted)
        throw std::logic_error("appendUniform outside a batch or on a sorted list");
    if (n <= 0)
        return nullptr;
    if (qsizetype(count()) + n > INT_MAX)
        throw std::length_error("list is full");
    beforeInsert(count(), n);
    char *at = m_lines.appendUniform(n, length);
    afterInsert();
    return at;
}

void BetListModel::removeFrom(int row)
{
    row = std::max(row, 0);
    if (row >= count())
        return;
    const int n = count() - row;
    beforeRemove(row, n);
    // The marks in the dropped tail are counted before truncate discards them, so that
    // m_selectedCount can be lowered by the same number.
    qsizetype marked = 0;
    for (int r = row; r < count(); ++r)
        marked += m_lines.isMarked(r) ? 1 : 0;
    m_lines.truncate(row);
    m_selectedCount -= marked;
    const bool touched = marked > 0 || m_current >= row;
    if (m_current >= row)
        m_current = -1;
    afterRemove();
    if (touched)
        selectionTouched();
}

void BetListModel::setLines(CompactLines lines)
{
    if (lines.count() > INT_MAX)
        throw std::length_error("list is full");
    const bool hadSelection = m_selectedCount > 0 || m_current >= 0;
    beforeReset();
    m_lines = std::move(lines);
    // The lines handed in may carry marks of their own. They must go, because m_selectedCount is
    // about to become 0.
    m_lines.clearMarks();
    if (m_sorted)
        m_lines.sort();
    dropSelection();
    afterReset();
    if (hadSelection)
        selectionTouched();
}

void BetListModel::setTexts(CompactLines lines)
{
    if (lines.count() != m_lines.count())
        throw std::invalid_argument("setTexts: another count of lines");
    // Marks belong to the rows here, not to the incoming texts, so those of the new lines are
    // wiped and the current ones copied over by row. m_selectedCount and m_current then stay right
    // unchanged.
    lines.clearMarks();
    if (m_selectedCount > 0)
        for (qsizetype i = 0, n = m_lines.count(); i < n; ++i)
            if (m_lines.isMarked(i))
                lines.setMarked(i, true);
    m_lines = std::move(lines);
    if (count() == 0)
        return;
    if (m_batchDepth == 0) {
        emit dataChanged(index(0), index(count() - 1), {Qt::DisplayRole});
        return;
    }
    lineChanged(0);
    lineChanged(count() - 1);
}

int BetListModel::indexOf(QByteArrayView latin1, int from) const
{
    return int(m_lines.indexOf(latin1, from));
}

int BetListModel::indexOf(const QString &line, int from) const
{
    const QByteArray bytes = line.toLatin1();
    return indexOf(QByteArrayView(bytes), from);
}

void BetListModel::setWholeText(QByteArrayView text)
{
    setLines(CompactLines::fromText(text.toByteArray()));
}

void BetListModel::loadFromFile(const QString &fileName)
{
    // A failure (thrown) leaves the list as it was.
    CompactLines loaded;
    if (const CompactLines::LinesReading r = loaded.readListFile(fileName); !r.file.ok())
        throw LinesFileError(r.file.message);
    setLines(std::move(loaded));
}

// --- sorted mode ------------------------------------------------------------------

void BetListModel::setSorted(bool on, Marks marks)
{
    if (on == m_sorted)
        return;
    m_sorted = on;
    const bool hadSelection = m_selectedCount > 0 || m_current >= 0;
    if (marks == Marks::Clear) {
        m_lines.clearMarks();
        dropSelection();
    }
    if (on && !m_lines.isSortedByText()) {
        // The tag travels with the focused line through the sort, and takeTag then gives its new
        // row. After Marks::Clear there is no focus left to follow.
        if (m_current >= 0)
            m_lines.setTag(m_current);
        beforeReset();
        m_lines.sort();
        if (m_current >= 0)
            m_current = int(m_lines.takeTag());
        afterReset();
    }
    if (marks == Marks::Clear && hadSelection)
        selectionTouched();
}

// --- selection ----------------------------------------------------------------------

void BetListModel::dropSelection()
{
    m_selectedCount = 0;
    m_current = -1;
}

void BetListModel::setSelectionMode(SelectionMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_lines.clearMarks();
    dropSelection();
    selectionTouched();
}

bool BetListModel::isSelected(int row) const
{
    check(row);
    return m_lines.isMarked(row);
}

void BetListModel::setSelected(int row, bool on)
{
    check(row);
    if (m_mode == SelectionMode::Single) {
        if (on) {
            if (m_current == row && m_lines.isMarked(row))
                return;
            // The old mark goes before the new one is set, which keeps at most one line marked in
            // Single mode and lets the count be set to 1 outright.
            if (m_current >= 0 && m_lines.isMarked(m_current))
                m_lines.setMarked(m_current, false);
            m_lines.setMarked(row, true);
            m_selectedCount = 1;
            m_current = row;
        } else {
            if (!m_lines.isMarked(row))
                return;
            m_lines.setMarked(row, false);
            m_selectedCount = 0;
            if (m_current == row)
                m_current = -1;
        }
        selectionTouched();
        return;
    }
    if (m_lines.isMarked(row) == on)
        return;
    m_lines.setMarked(row, on);
    m_selectedCount += on ? 1 : -1;
    selectionTouched();
}

void BetListModel::setSelectedRange(int first, int last, bool on)
{
    check(first);
    check(last);
    if (first > last)
        std::swap(first, last);
    if (m_mode == SelectionMode::Single) {
        // A single selection cannot hold a range, so the higher row wins, also when the ends came
        // swapped: 7 and 3 select row 7.
        if (on)
            setSelected(last, true);
        else if (m_current >= first && m_current <= last)
            setSelected(m_current, false);
        return;
    }
    bool changed = false;
    for (int row = first; row <= last; ++row) {
        if (m_lines.isMarked(row) != on) {
            m_lines.setMarked(row, on);
            m_selectedCount += on ? 1 : -1;
            changed = true;
        }
    }
    if (changed)
        selectionTouched();
}

void BetListModel::selectAll()
{
    if (m_mode != SelectionMode::Multi || isEmpty() || m_selectedCount == count())
        return;
    for (qsizetype row = 0; row < m_lines.count(); ++row)
        m_lines.setMarked(row, true);
    m_selectedCount = count();
    selectionTouched();
}

void BetListModel::clearSelection()
{
    // In Multi mode the focus outlives the selection, so only the marks go. In Single mode the
    // item index is the selected line and is cleared with it.
    const bool focusGoes = m_mode == SelectionMode::Single && m_current >= 0;
    if (m_selectedCount == 0 && !focusGoes)
        return;
    m_lines.clearMarks();
    m_selectedCount = 0;
    if (m_mode == SelectionMode::Single)
        m_current = -1;
    selectionTouched();
}

QList<int> BetListModel::selectedRows() const
{
    QList<int> rows;
    rows.reserve(m_selectedCount);
    // Stops once all marked lines are found, so a few marks near the top do not cost a pass over
    // millions of lines. This relies on m_selectedCount being exact.
    for (qsizetype row = 0; row < m_lines.count() && rows.size() < m_selectedCount; ++row) {
        if (m_lines.isMarked(row))
            rows.append(int(row));
    }
    return rows;
}

void BetListModel::removeSelected()
{
    if (m_selectedCount == 0)
        return;
    beforeReset();
    const bool focusStays = m_current >= 0 && !m_lines.isMarked(m_current);
    if (focusStays)
        m_lines.setTag(m_current);
    m_lines.removeMarked();
    m_current = focusStays ? int(m_lines.takeTag()) : -1;
    m_selectedCount = 0;
    afterReset();
    selectionTouched();
}

void BetListModel::removeRows(const std::vector<bool> &drop)
{
    const qsizetype n = m_lines.count();
    if (qsizetype(drop.size()) != n)
        throw std::invalid_argument("removeRows: one flag per row");
    if (std::find(drop.begin(), drop.end(), true) == drop.end())
        return;
    // The marks of the kept lines, by their new rows; the mark bit then flags the drops.
    std::vector<bool> kept;
    kept.reserve(size_t(n));
    int current = -1;
    for (qsizetype row = 0; row < n; ++row) {
        if (drop[size_t(row)])
            continue;
        // The size of kept is the new row of the line about to be added. With row 0 dropped and
        // the focus on row 2, kept holds one entry by then, so the focus becomes 1. A dropped
        // focus line leaves -1.
        if (row == m_current)
            current = int(kept.size());
        kept.push_back(m_lines.isMarked(row));
    }
    const qsizetype selectedBefore = m_selectedCount;
    const int currentBefore = m_current;
    beforeReset();
    m_lines.clearMarks();
    for (qsizetype row = 0; row < n; ++row)
        if (drop[size_t(row)])
            m_lines.setMarked(row, true);
    m_lines.removeMarked();
    m_selectedCount = 0;
    for (qsizetype row = 0; row < qsizetype(kept.size()); ++row)
        if (kept[size_t(row)]) {
            m_lines.setMarked(row, true);
            ++m_selectedCount;
        }
    m_current = current;
    afterReset();
    // Marks that only moved up along with their lines are covered by the reset; a signal goes out
    // when the number of marked lines or the focus row differs.
    if (m_selectedCount != selectedBefore || m_current != currentBefore)
        selectionTouched();
}

void BetListModel::setItemIndex(int row)
{
    const bool inRange = row >= 0 && row < count();
    if (m_mode == SelectionMode::Single) {
        if (inRange)
            setSelected(row, true);
        else
            clearSelection();
        return;
    }
    const int current = inRange ? row : -1;
    if (current == m_current)
        return;
    m_current = current;
    selectionTouched();
}
