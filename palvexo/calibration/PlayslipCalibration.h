#pragma once
#include "CalibrationSpec.h"

#include <QHash>
#include <QObject>
#include <QWidget>

class PlayslipWindow;
class PlayslipLayout;
class QLineEdit;
namespace Controls {
class ScrollBar;
}

// The mock playslip as a model: the place of every cell in mock pixels. The window's
// marker labels (name and numbers) are read and moved where they stand on their tab.
class MockModel {
public:
    MockModel(const CalibrationSpec &spec, QWidget *window);
    int position(const QString &name, Axis axis) const;
    void setPosition(const QString &name, Axis axis, int value);
    QRect cell(const QString &name) const { return m_cells.value(name); }
    const CalibrationSpec &spec() const { return m_spec; }

private:
    const CalibrationSpec &m_spec;
    QWidget *m_window;
    QHash<QString, QRect> m_cells;
};

// The mock painted over a playslip drawing of ours; hints as tooltips.
class MockPlayslip : public QWidget {
    Q_OBJECT
public:
    MockPlayslip(const MockModel &model, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    const MockModel &m_model;
};

// The calibration part of a playslip window: the position bars with their echo edits,
// the three modes, the geometry file and the pre-cut margins. Every path places through
// place(group, value).
class PlayslipCalibration : public QObject {
    Q_OBJECT
public:
    PlayslipCalibration(PlayslipWindow &window, const CalibrationSpec &spec);

    // The window's calibration, made on first use; nullptr for a window without one.
    static PlayslipCalibration *of(PlayslipWindow &window);
    // Installs the built-in geometry into the windows' show step.
    static void install();

    void place(const PlaceGroup &group, int value);

    // The three modes and the file.
    void ApplyBuiltInGeometry();
    void EnterConfigureMode();
    bool LoadSavedGeometry();
    bool SaveGeometry();
    bool SavePrecutMargins();
    void LoadPrecutMargins();
    // A bar's scroll handler: what the player's scrolling runs.
    void barScrolled(const QString &bar);

    Controls::ScrollBar *bar(const QString &name) const;
    QLineEdit *echo(const QString &bar) const;
    const MockModel &mock() const { return m_mock; }
    // The size the whole mock needs: every cell and marker where its bars and the
    // built-in geometry can put it.
    QSize mockExtent() const;
    // What a label bar moves, and the group box it stands in, as the player reads them.
    static QString labelBarText(const BarSpec &b);
    static QString labelBarCaption(const BarSpec &b);
    QString filePath() const;
    QString preCutPath() const;

private:
    void build();
    void placeSheetMarkers();
    void showButtons(bool print, bool save, bool printSaved);
    void setButtons(const QList<QPair<QString, bool>> &buttons);
    PlayslipLayout &layoutOf(MarkLayout which) const;
    const BarSpec *barSpec(const QString &name) const;

    PlayslipWindow &m_window;
    const CalibrationSpec &m_spec;
    MockModel m_mock;
    QHash<QString, Controls::ScrollBar *> m_bars;
    QHash<QString, QLineEdit *> m_echoes;
    // Where each mock bar stands by the player's scrolling in configure mode, the configure
    // step or a load; anywhere else the bar goes back there.
    QHash<QString, int> m_held;
    MockPlayslip *m_mockWidget = nullptr;
};
