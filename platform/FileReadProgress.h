#pragma once

// Shows the reading of a large player's file: a box with the file's name and a bar,
// over the active window, the hourglass meanwhile. The box only paints; clicks wait
// until the read is over.
namespace FileReadProgress {
void install();
}
