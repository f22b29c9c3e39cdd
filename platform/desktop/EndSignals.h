#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) are blocked in every
// thread and read from a signalfd by the user-interface thread's event loop, so they are
// handled from any window, modal or not, never inside a library call and never by a
// library's own handler (the Firebird client installs one that shuts its connections down
// on a thread of its own; a signal landing on one of the embedded engine's threads stops
// it and leaves the next detach waiting for ever). The program's cleanup runs in the event
// loop; then the process ends by the signal's own default action, so that whoever sent it
// sees which signal ended the program (a shell shows 128 + its number). A second signal
// during the cleanup, or a cleanup longer than ten seconds, ends the process at once.

#include <functional>

namespace zdesktop {

// First thing in main, before any thread exists: the threads started later inherit the
// blocked signals. Signals the program was started to ignore (nohup) stay ignored.
void BlockEndSignals();

// After the application object exists. The cleanup must not throw.
void HandleEndSignals(std::function<void(int signalNumber)> cleanup);

} // namespace zdesktop
