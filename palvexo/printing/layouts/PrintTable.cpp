/*
 * Keeps the bets in one flat vector of optional texts, m_k cells to a record. Bet k of a record
 * lies at record * m_k + k - 1, so the vector grows and shrinks by whole records. Bets are
 * numbered from 1 in the calls that set or read them, while value() takes a field index from 0 and
 * adds 1.
 */
#include "PrintTable.h"

#include <stdexcept>

PrintTable::PrintTable(int betsPerRecord, bool extraJogoField) : m_k(betsPerRecord), m_extra(extraJogoField)
{
    if (m_k < 1)
        throw std::invalid_argument("a print table holds at least one bet per record");
}

int PrintTable::appendRecord()
{
    m_cells.resize(m_cells.size() + size_t(m_k));
    return recordCount() - 1;
}

void PrintTable::setBet(int record, int k, const QString &text)
{
    // An empty text stays a bet: a null QString would read as one too.
    m_cells.at(size_t(record) * size_t(m_k) + size_t(k - 1)) = text.isNull() ? QString(QLatin1String("")) : text;
}

void PrintTable::setNull(int record, int k)
{
    m_cells.at(size_t(record) * size_t(m_k) + size_t(k - 1)).reset();
}

const std::optional<QString> &PrintTable::bet(int record, int k) const
{
    return m_cells.at(size_t(record) * size_t(m_k) + size_t(k - 1));
}

void PrintTable::fill(int count, const std::function<QString(int)> &betAt, int perRecord)
{
    m_cells.clear();
    const int per = perRecord > 0 && perRecord < m_k ? perRecord : m_k;
    if (count <= 0)
        return;
    // Rounds up: 7 bets at 3 to a record give (7 + 2) / 3 = 3 records.
    const int records = (count + per - 1) / per;
    m_cells.resize(size_t(records) * size_t(m_k));
    for (int i = 0; i < count; ++i) {
        QString text = betAt(i);
        // The stride stays m_k when per is smaller: with m_k 3 and per 2, bet 3 lands in cell 4
        // and cell 2 stays null.
        m_cells[size_t(i / per) * size_t(m_k) + size_t(i % per)] =
            text.isNull() ? QString(QLatin1String("")) : std::move(text);
    }
}

QStringList PrintTable::fieldNames() const
{
    QStringList names;
    for (int k = 1; k <= m_k; ++k)
        names << QStringLiteral("jogo%1").arg(k);
    if (m_extra)
        names << QStringLiteral("jogo");
    return names;
}

QVariant PrintTable::value(int row, int field) const
{
    if (row < 0 || row >= recordCount() || field < 0 || field >= m_k)
        return {};
    const std::optional<QString> &cell = bet(row, field + 1);
    return cell ? QVariant(*cell) : QVariant();
}
