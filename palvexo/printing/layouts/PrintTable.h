#pragma once
#include "ReportData.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A print table: one record per page, the page's bets as texts in the fields
// jogo1..jogoK, each a bet or null. Null (no bet) and an empty text (a bet without
// numbers) are kept apart. Offered to a layout as its rows.
class PrintTable : public ReportDataSource {
public:
    // extraJogoField: the table also has the field "jogo", which is never written.
    explicit PrintTable(int betsPerRecord, bool extraJogoField = false);

    int betsPerRecord() const { return m_k; }

    void clear() { m_cells.clear(); }
    int recordCount() const { return int(m_cells.size() / size_t(m_k)); }
    // A new record with every field null; returns its index.
    int appendRecord();
    // k counts from 1.
    void setBet(int record, int k, const QString &text);
    void setNull(int record, int k);
    const std::optional<QString> &bet(int record, int k) const;

    // Emptied, then bets 0..count-1 K to a record (or perRecord, when a job fills fewer
    // than the table holds); the fields after the last bet null; never an empty record.
    void fill(int count, const std::function<QString(int)> &betAt, int perRecord = 0);

    int rowCount() const override { return recordCount(); }
    QStringList fieldNames() const override;
    QVariant value(int row, int field) const override;

private:
    int m_k;
    bool m_extra;
    std::vector<std::optional<QString>> m_cells;
};
