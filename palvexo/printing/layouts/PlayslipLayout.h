#pragma once
#include "BetNumbers.h"
#include "LayoutCoordinates.h"
#include "LayoutSpec.h"
#include "PrintOptions.h"
#include "PrintTable.h"
#include "Report.h"

#include <stdexcept>
#include <vector>

// A playslip or sheet layout: a report built from its LayoutSpec. Its element
// positions are the one geometry of the program: the calibration moves elements by
// name, the jobs set the margins, the painter sets fills, enabled states and texts.
//
// The painter runs once per record: every name label, bet label, option mark and
// cell of the page is reset, then the chosen options and the record's bets are
// marked. A null field leaves its slot empty; an empty text is a bet without marks.
class PlayslipLayout : public Report {
    Q_OBJECT
public:
    explicit PlayslipLayout(LayoutId id, QObject *parent = nullptr);
    ~PlayslipLayout() override;

    LayoutId id() const { return m_spec.id; }
    const LayoutSpec &spec() const { return m_spec; }
    QString className() const { return m_spec.className; }
    ReportBand *detailBand() const { return m_detail; }

    // Element places in layout pixels. An unknown name is a programming error and throws
    // std::invalid_argument.
    int top(const QString &name) const;
    int left(const QString &name) const;
    void setTop(const QString &name, int top);
    void setLeft(const QString &name, int left);
    LayoutPoint position(const QString &name) const;
    // Where the element's top-left corner prints, from the current margins.
    PaperPointMm paperPosition(const QString &name) const;
    ReportElement &named(const QString &name) const;

    // The job's margin settings: millimetres, or tenths of a millimetre where the layout
    // keeps them so.
    void setJobMargins(int top, int left);

    void setOptions(const PrintOptions &options) { m_options = options; }
    const PrintOptions &options() const { return m_options; }
    // The records it prints (a PrintTable), not owned.
    void setRecords(const ReportDataSource *records) { setDataSet(records); }

    int runningNumber() const { return m_running; }
    // A layout of its own for a run laid out page by page: this one's places, margins and
    // options, and a copy of the records, which later jobs and calibrations do not touch.
    std::shared_ptr<PlayslipLayout> frozenCopy(const PrintTable &records) const;
    // The check of the bets before a run: their numbers must have a cell.
    BetCheck betCheck() const { return {m_spec.firstNumber, m_spec.lastNumber}; }

    // The maker's web address printed by the address captions; conf.ini, ENDERECOS,
    // SiteFabricante, empty unless set there.
    static QString makerAddress();

protected:
    QVariant runState() const override { return m_running; }
    void restoreRunState(const QVariant &state) override { m_running = state.toInt(); }

private:
    struct Group {
        OptionRole role;
        std::vector<int> values;
        std::vector<std::vector<ReportShape *>> marks;   // [value][slip]
    };

    void build();
    void resolve();
    void reportStart();
    void paint();
    QString labelText(const QString &bet) const;

    const LayoutSpec &m_spec;
    ReportBand *m_detail = nullptr;
    PrintOptions m_options;
    int m_running = 0;

    std::vector<std::vector<ReportShape *>> m_cells;   // [slot][number - first]
    std::vector<ReportLabel *> m_betLabels;
    std::vector<ReportLabel *> m_nameLabels;
    std::vector<Group> m_groups;
    ReportShape *m_officialMirror = nullptr;
    std::vector<int> m_fields;                         // data field of each slot
};
