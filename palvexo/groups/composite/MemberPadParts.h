#pragma once

class CompositeCombiner;
class QLabel;

namespace Groups {

// Parts that the members with their own tools beside the pad build alike.

// "Image3": the hidden help picture at the pad panel's corner; the window's filter shows
// its message once per entry.
QLabel *AddPadHelpPicture(CompositeCombiner &w);

} // namespace Groups
