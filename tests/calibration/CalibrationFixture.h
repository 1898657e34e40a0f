#pragma once
#include "PlayslipCalibration.h"
#include "SetupFixture.h"

#include <QLineEdit>

// The Lotofácil window with its calibration, and the player's scrolling.
struct CalibrationFixture : SetupFixture {
    PlayslipWindow *window = nullptr;
    PlayslipCalibration *calibration = nullptr;

    CalibrationFixture()
    {
        window = open(PlayslipWindowId::Lotofacil);
        calibration = PlayslipCalibration::of(*window);
    }
    PlayslipLayout &slip() const { return window->layouts().slip(); }
    void check(const char *radio) const { child<Controls::RadioButton>(window, radio)->setChecked(true); }
    // The player scrolls a bar to a position: the bar stores it, then its handler runs.
    void scroll(const QString &bar, int position) const
    {
        calibration->bar(bar)->setPosition(position);
        calibration->barScrolled(bar);
    }
    QString echo(const QString &bar) const { return calibration->echo(bar)->text(); }
};
