#pragma once
#include <QApplication>
#include <QLatin1String>
#include <QPushButton>
#include <QString>

// Small pieces the check windows build and run with.
namespace WindowHelpers {

// The hourglass while a long step runs; restored on every way out.
class HourglassScope {
public:
    HourglassScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassScope() { QApplication::restoreOverrideCursor(); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};

} // namespace WindowHelpers
