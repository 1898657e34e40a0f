#pragma once
#include "Report.h"
#include <QStringList>
#include <QWidget>

// The printouts of the per-number statistics and of the pairings: hidden windows
// created at start-up, each carrying its report QuickRep1 with every label in place.
// The printing window finds the labels by name, sets their captions and previews.

class StatisticsLayoutWindow : public QWidget {
    Q_OBJECT
public:
    Report *QuickRep1;
    // The label by name, any letter case; nullptr when the layout has none.
    ReportLabel *label(const QString &name) const;
    void setCaption(const QString &labelName, const QString &text) const;

protected:
    StatisticsLayoutWindow(const QString &className, const QString &caption, QWidget *parent);
};

// Pairing printouts: one detail band with the header labels and partner rows.
class TPrintLotofacilEstatPP : public StatisticsLayoutWindow {
    Q_OBJECT
public:
    explicit TPrintLotofacilEstatPP(QWidget *parent = nullptr);
    ~TPrintLotofacilEstatPP() override;
};

class TfrmPrintMegaEstatPP : public StatisticsLayoutWindow {
    Q_OBJECT
public:
    explicit TfrmPrintMegaEstatPP(QWidget *parent = nullptr);
    ~TfrmPrintMegaEstatPP() override;
};

// Per-number printouts: four blocks of number and value labels.
class TPrintLotofacilEstatisticas : public StatisticsLayoutWindow {
    Q_OBJECT
public:
    explicit TPrintLotofacilEstatisticas(QWidget *parent = nullptr);
    ~TPrintLotofacilEstatisticas() override;
};

class TfrmPrintMegaEstatv2 : public StatisticsLayoutWindow {
    Q_OBJECT
public:
    explicit TfrmPrintMegaEstatv2(QWidget *parent = nullptr);
    ~TfrmPrintMegaEstatv2() override;
};

// The instances while they live.
extern TPrintLotofacilEstatPP *PrintLotofacilEstatPP;
extern TfrmPrintMegaEstatPP *frmPrintMegaEstatPP;
extern TPrintLotofacilEstatisticas *PrintLotofacilEstatisticas;
extern TfrmPrintMegaEstatv2 *frmPrintMegaEstatv2;

// The layout by class name while it lives, or nullptr.
StatisticsLayoutWindow *statisticsLayout(const QString &className);
