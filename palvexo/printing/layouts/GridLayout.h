#pragma once
#include "LayoutSpec.h"
#include "Report.h"
#include "ReportData.h"

#include <vector>

// The bet-list grid: one entry per bet with a box for every number of the game and an
// "X" in the boxes of the bet's numbers.

// TabelaMemoria3: one record per bet, one field per number ("1".."N"; Lotomania "0".."99"),
// "X" for the bet's numbers and a blank elsewhere.
class GridTable : public ReportDataSource {
public:
    GridTable(int firstNumber, int lastNumber);

    void clear() { m_rows.clear(); }
    // A record with every field blank.
    void appendBlank();
    // A record of the bet: its numbers marked (tokens end at blanks, tabs and control
    // characters; leading zeros drop). Numbers without a field are left out.
    void appendBet(QStringView bet);
    QString fieldText(int row, int number) const;

    int rowCount() const override { return int(m_rows.size()); }
    QStringList fieldNames() const override;
    QVariant value(int row, int field) const override;

private:
    int m_first;
    int m_last;
    std::vector<QByteArray> m_rows;   // one byte per number: 'X' or ' '
};

enum class GridId { Lotofacil, Independencia, Quina, MegaSena, DuplaSena, Lotomania };

// A grid layout (Tqr_resultados_gerais_2 ... Tqr_resultados_gerais_lotomania), built with
// its bands; the job gives it the table, builds its pages and frees it.
class GridLayout : public Report {
    Q_OBJECT
public:
    explicit GridLayout(GridId id, QObject *parent = nullptr);
    GridId id() const { return m_id; }
    QString className() const;
    static GridId forGame(SlipGame game);

private:
    void buildRows();
    void buildBlocks();
    GridId m_id;
};
