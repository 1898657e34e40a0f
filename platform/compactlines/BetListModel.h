#pragma once
#include <vector>
#include "CompactLines.h"

#include <QAbstractListModel>
#include <QList>

// The lines of a list box that can grow to millions of lines (bet lists, game boxes,
// combinations), with the list box's selection, item index and sorted mode, as a Qt
// list model for BetListView. Lines are Latin-1 and kept byte for byte.
//
// Rows out of range raise std::out_of_range ("List index out of bounds (n)").
class BetListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class SelectionMode { Single, Multi };
    // What switching the sorted mode does with the selection.
    enum class Marks { Clear, Keep };

    explicit BetListModel(QObject *parent = nullptr);

    // The most characters of one line a view shows; a longer line shows its start and "…".
    static constexpr qsizetype MaxShownChars = 1000;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // --- lines
    int count() const { return int(m_lines.count()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    QString text(int row) const;
    QByteArrayView bytes(int row) const;   // valid until the next change
    const CompactLines &lines() const { return m_lines; }

    // At the end, or in sorted mode at the line's place after its equals. Returns the row.
    int add(const QString &line);
    int add(QByteArrayView latin1);
    // At the row, also in sorted mode (as a list box's insert does).
    void insert(int row, const QString &line);
    void insert(int row, QByteArrayView latin1);
    // Replaces one line in place; a sorted list is not re-sorted, the mark stays.
    void setText(int row, const QString &line);
    void setText(int row, QByteArrayView latin1);
    void remove(int row);
    void clear();
    // Many lines at once, with one change signal (merged in order in sorted mode).
    void appendLines(const CompactLines &more);
    // Room for this many more lines and bytes, so a build of millions grows nothing.
    void reserve(qsizetype lines, qsizetype bytes) { m_lines.reserve(lines, bytes); }
    // Inside a batch of an unsorted list only: n lines of `length` bytes at the end,
    // their bytes written by the caller at the address handed back (line i at
    // i * length) before the batch ends. Views see them when the batch ends.
    char *appendUniform(int n, qsizetype length);
    // Drops the lines from `row` to the end, with one change signal.
    void removeFrom(int row);
    // Replaces every line (sorted in sorted mode); the selection is cleared.
    void setLines(CompactLines lines);
    // New texts for the same rows, as many lines as now: as setText on every row (a
    // sorted list is not re-sorted; the marks and the current row stay), one change signal.
    void setTexts(CompactLines lines);
    // First line equal to the text, letters compared without regard to case; -1 when none.
    int indexOf(const QString &line, int from = 0) const;
    int indexOf(QByteArrayView latin1, int from = 0) const;

    // Every line followed by CR LF, and back (CR, LF or CR LF end a line).
    QByteArray wholeText() const { return m_lines.wholeText(); }
    void setWholeText(QByteArrayView text);
    // Latin-1 files; the save replaces the file atomically. Both throw LinesFileError.
    void loadFromFile(const QString &fileName);
    void saveToFile(const QString &fileName) const { m_lines.saveFile(fileName); }

    // --- sorted mode: lines kept in text order, added lines take their place.
    // Switching it on sorts at once. Switching either way clears the selection unless
    // marks is Keep; setting the mode it already has changes nothing.
    bool isSorted() const { return m_sorted; }
    void setSorted(bool on, Marks marks = Marks::Clear);

    // --- selection. Single: at most one selected line, and it is the item index.
    // Multi: any set of lines; the item index is the focused line.
    SelectionMode selectionMode() const { return m_mode; }
    void setSelectionMode(SelectionMode mode);   // clears the selection
    bool isSelected(int row) const;
    void setSelected(int row, bool on);
    void setSelectedRange(int first, int last, bool on);
    int selectedCount() const { return int(m_selectedCount); }
    void selectAll();                            // Multi only
    void clearSelection();
    QList<int> selectedRows() const;
    void removeSelected();
    // Drops the rows flagged in drop (one flag per row) in one pass; the other lines
    // keep their marks, and the focus follows its line.
    void removeRows(const std::vector<bool> &drop);
    int itemIndex() const { return m_current; }
    // Single: selects the row alone (-1 or a row out of range: nothing selected).
    // Multi: moves the focus only.
    void setItemIndex(int row);

    // Rows are being inserted, removed or reset right now (the model's own signals
    // are on the way); the view ignores the selection model's echoes meanwhile.
    bool isChangingRows() const { return m_changing > 0; }

    // While a batch lives, changes send no per-line signals: lines added at the end
    // appear together when the outermost batch ends, any other change turns the batch
    // into one reset. count() and the lines are current all the time.
    class Batch {
    public:
        explicit Batch(BetListModel &model);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        BetListModel &m_model;
    };

signals:
    // The selection or the item index changed.
    void selectionChanged();

private:
    void check(int row) const;
    void beforeInsert(int row, int n);
    void afterInsert();
    void beforeRemove(int row, int n);
    void afterRemove();
    void beforeReset();
    void afterReset();
    void lineChanged(int row);
    void selectionTouched();
    void endBatch();
    void insertAt(int row, QByteArrayView latin1);
    void dropSelection();   // marks and item index, no signal

    CompactLines m_lines;
    SelectionMode m_mode = SelectionMode::Single;
    bool m_sorted = false;
    int m_current = -1;
    qsizetype m_selectedCount = 0;

    int m_published = 0;   // rows the views know of
    int m_changing = 0;
    int m_batchDepth = 0;
    bool m_batchReset = false;
    bool m_batchSelection = false;
    int m_dirtyFirst = -1;
    int m_dirtyLast = -1;
};
