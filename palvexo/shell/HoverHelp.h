#pragma once
#include <QColor>
#include <QString>

// The application's tips: aqua, shown after 500 ms of rest, hidden after 8000 ms.
namespace HoverHelp {

inline constexpr QRgb TipColour = 0xFF00FFFF;   // aqua
inline constexpr int HintPause = 500;
inline constexpr int HintHidePause = 8000;

// Applies the three settings to the whole application; safe to call again.
void install();
// The tip rule the skins are followed by, so a skin cannot change the tip colour.
QString tipStyleSheet();

} // namespace HoverHelp
