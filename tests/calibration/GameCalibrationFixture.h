/*
 * Opens a playslip window and keeps it paired with its calibration, so that a test can move bars,
 * read mark positions and capture a print. Both pointers are set together on each opening, and the
 * helpers work on that current pair.
 */
#pragma once
#include "PlayslipCalibration.h"
#include "ReportPreview.h"
#include "SetupFixture.h"

#include <QLineEdit>

// A playslip window of any game with its calibration, and the player's scrolling.
struct GameCalibrationFixture : SetupFixture {
    PlayslipWindow *window = nullptr;
    PlayslipCalibration *calibration = nullptr;

    explicit GameCalibrationFixture(PlayslipWindowId id) { reopen(id); }
    void reopen(PlayslipWindowId id)
    {
        // The constructor comes through here too, with window still null and nothing to close.
        if (window) {
            ToolWindows::frameOf(window)->close();
            settle();
        }
        window = open(id);
        calibration = PlayslipCalibration::of(*window);
    }
    PlayslipLayout &slip() const { return window->layouts().slip(); }
    PlayslipLayout &a4() const { return window->layouts().a4(); }
    PlayslipLayout &preCut() const { return *window->layouts().preCut(); }
    void check(const char *radio) const { child<Controls::RadioButton>(window, radio)->setChecked(true); }
    void scroll(const QString &bar, int position) const
    {
        // The position goes first: barScrolled receives only the bar's name, not the new value.
        calibration->bar(bar)->setPosition(position);
        calibration->barScrolled(bar);
    }
    QString echo(const QString &bar) const { return calibration->echo(bar)->text(); }
    int cellTop(const QString &cell) const { return calibration->mock().position(cell, Axis::Top); }
    int cellLeft(const QString &cell) const { return calibration->mock().position(cell, Axis::Left); }
    Controls::SpinEdit *spin(const char *name) const { return child<Controls::SpinEdit>(window, name); }
    // Unlike isVisible(), this stays true for a widget on a tab that is not selected.
    bool visible(const char *name) const { return !child<QWidget>(window, name)->isHidden(); }

    // The first page of the playslip print of a button, with the band's place on it.
    struct Printed {
        ReportPage page;
        QPointF at(const char *mark) const
        {
            // An item at (300, 200) on a band at (240, 20) gives (60, 180).
            return page.itemsNamed(QLatin1String(mark)).value(0).rect.topLeft() - band().topLeft();
        }
        QRectF band() const { return page.bands.value(0).rect; }
    };
    Printed print(const char *button, const QString &bet) const
    {
        // Installed before the click, so that this presenter records what the button shows.
        auto &preview = ReportPreview::RecordingPresenter::installNew();
        window->Listapostas().clear();
        window->Listapostas().add(bet);
        child<Controls::SpeedButton>(window, button)->Click();
        // With nothing shown, value(0) gives default entries, not an out-of-range access.
        Printed p{preview.shown.value(0).document.pages.value(0)};
        ReportPreview::install(nullptr);
        return p;
    }
};
