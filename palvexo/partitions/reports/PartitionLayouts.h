#pragma once
#include "PartitionKinds.h"
#include "Report.h"
#include <QWidget>
#include <array>

class PartitionCross;
class PartitionStatistics;

// The sixteen printed layouts of the partition statistics: for each size one statistics
// layout and one cross layout, built from one table of positions, fonts and texts.
// Hidden windows created at start-up, each carrying its report QuickRep1 and the legend
// array of 25 texts that the legend labels print.
class PartitionLayout : public QWidget {
    Q_OBJECT
public:
    ~PartitionLayout() override;

    Report *QuickRep1;
    const Partitions::Kind &kind() const { return m_kind; }
    // Rows the layout prints: the groups, less the chosen one in a cross layout.
    int listRows() const { return m_kind.groupCount() - (m_cross ? 1 : 0); }

    ReportLabel *label(const QString &name) const;   // any letter case
    void setCaption(const QString &labelName, const QString &text) const;
    std::array<QString, 25> &legend() { return m_legend; }

    // Print handlers: nx<i>/nm<i> print Np<i>'s text; a legend number its array entry.
    void nxPrint(int i, QString &text) const;
    void legendPrint(const ReportElement &label, QString &text) const;

protected:
    PartitionLayout(const Partitions::Kind &kind, bool cross, const char *className);

private:
    void buildStatistics();
    void buildCross();
    void buildLegend(ReportBand *band, int headingTop, int secondRowTop, const QList<int> &lefts);

    const Partitions::Kind &m_kind;
    bool m_cross;
    std::array<QString, 25> m_legend;
};

namespace PartitionLayouts {

// The live layout of the size, or nullptr.
PartitionLayout *layout(const Partitions::Kind &kind, bool cross);
// "&Imprimir" of a statistics window, "ÍMPRIMIR" of a cross window: fill and preview.
void printStatistics(PartitionStatistics *window);
void printCross(PartitionCross *window);

} // namespace PartitionLayouts

class TfrmPrintLotoEstatPD : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPD();
};

class TfrmPrintLotoEstatPT : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPT();
};

class TfrmPrintLotoEstatPQ : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPQ();
};

class TfrmPrintLotoEstatPQuina : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPQuina();
};

class TfrmPrintLotoEstatPSena : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPSena();
};

class TfrmPrintLotoEstatPOitavo : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPOitavo();
};

class TfrmPrintEstatPNono : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintEstatPNono();
};

class TfrmPrintEstatPDoze : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintEstatPDoze();
};

class TfrmPrintLotoEstatPDuque : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPDuque();
};

class TfrmPrintLotoEstatPTerno : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPTerno();
};

class TfrmPrintLotoEstatPQuadra : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPQuadra();
};

class TfrmPrintLotoEstatPQuinaind : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPQuinaind();
};

class TfrmPrintLotoEstatPSenaind : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPSenaind();
};

class TfrmPrintLotoEstatPOitavoind : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintLotoEstatPOitavoind();
};

class TfrmPrintEstatPNonoind : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintEstatPNonoind();
};

class TfrmPrintEstatPDozeind : public PartitionLayout {
    Q_OBJECT
public:
    explicit TfrmPrintEstatPDozeind();
};
