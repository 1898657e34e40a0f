#pragma once
#include <QMarginsF>

// Three kinds of places that must not be mixed: the calibration window's mock playslip
// (its own pixels), the layout (pixels from the band's top-left corner, 96 to the
// inch) and the paper (millimetres from the sheet's top-left corner).

struct MockPoint {
    int left = 0;
    int top = 0;
};

struct LayoutPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const LayoutPoint &, const LayoutPoint &) = default;
};

struct PaperPointMm {
    double left = 0;
    double top = 0;
};

namespace LayoutCoordinates {

constexpr double mmPerPixel = 25.4 / 96.0;

// Where a layout point prints on a page whose band starts at the margin corner.
inline PaperPointMm toPaper(LayoutPoint p, const QMarginsF &marginsMm)
{
    return {marginsMm.left() + p.left * mmPerPixel, marginsMm.top() + p.top * mmPerPixel};
}

} // namespace LayoutCoordinates
