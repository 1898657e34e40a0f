#pragma once
#include "CompactLines.h"
#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The generated bets of a full combination generator: K numbers packed per row, one
// byte each, in generation order. Row r is `Combinacao` r + 1; its `Sequencia`
// (" 01 02 03 ") and its list line are formatted when asked for, so 3,268,760 rows of
// fifteen numbers take 49 MB and no text is kept.
//
// "Combina.cds" is written and read in the in-memory tables' file format (fields
// Combinacao integer and Sequencia string 200), streamed from and into the rows.
class CombinationStore {
public:
    int size() const { return m_k; }   // numbers per row
    qint64 rowCount() const { return m_k ? qint64(m_data.size()) / m_k : 0; }
    bool isEmpty() const { return m_data.empty(); }
    void clear();

    // Starts an empty store of rows of k numbers, room made for `expected` rows.
    void reset(int k, qint64 expected = 0);
    void append(const std::uint8_t *numbers) { m_data.insert(m_data.end(), numbers, numbers + m_k); }
    // n more rows, their numbers written by the caller at the address handed back.
    std::uint8_t *appendRows(qint64 n)
    {
        const size_t at = m_data.size();
        m_data.resize(at + size_t(n) * size_t(m_k));
        return m_data.data() + at;
    }
    const std::uint8_t *row(qint64 r) const { return m_data.data() + r * m_k; }

    // " 01 02 03 ": a blank, then each number in two digits followed by a blank.
    QByteArray sequence(qint64 r) const;
    // The list line: the sequence and one more blank (" 01 02 03  "), or in the bet-line
    // form "01 02 03" when betLineForm.
    QByteArray listLine(qint64 r, bool betLineForm) const;
    static int listLineLength(int k, bool betLineForm) { return betLineForm ? 3 * k - 1 : 3 * k + 2; }

    // Keeps only the rows whose flag is false, in their order.
    void removeRows(const std::vector<bool> &remove);

    // Every list line followed by CR LF, as files and the hand-off take them.
    QByteArray wholeText(bool betLineForm) const;
    // Writes the text in pieces; false when a write failed.
    bool writeText(const std::function<bool(const QByteArray &)> &write, bool betLineForm) const;

    // The table file. write() replaces the file atomically and throws std::runtime_error
    // with a message for the player; read() is false (the store unchanged) for a missing,
    // damaged or foreign file, and for one past maxBytes, refused before it is read: the
    // file is read whole, so a damaged file's size must not take the memory it claims.
    void writeFile(const QString &path) const;
    bool readFile(const QString &path, qint64 maxBytes);
    // The size of the file of `rows` rows of k numbers.
    static qint64 fileBytes(qint64 rows, int k);

private:
    int m_k = 0;
    // Big stores in large pages, and rows added without zeroing them first: they are
    // written at once.
    std::vector<std::uint8_t, LargeBlocks::Unzeroed<std::uint8_t>> m_data;
};

// The result grid "Combinação" / "Sequência" over a store.
class CombinationStoreModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CombinationStoreModel(const CombinationStore *store, QObject *parent = nullptr);
    // Detached: the grid shows nothing and the store may change freely (DataNada).
    void setAttached(bool attached);
    bool attached() const { return m_attached; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const CombinationStore *m_store;
    bool m_attached = true;
};
