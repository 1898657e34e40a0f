#pragma once

// Ends the event loop cleanly when the desktop session sends SIGTERM, SIGHUP or
// SIGINT. The embedded database engine installs handlers of its own for these
// signals that leave the program running, so both programs install this once their
// connections are open. The signal only writes a byte to a pipe; the quit happens in
// the event loop, where it is safe.
namespace Termination {
void installQuitOnSignal();
}
