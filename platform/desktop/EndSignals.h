#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP) are blocked in every
// thread and taken by a watchdog thread of their own: it hands the first one to the
// user-interface thread's event loop, which runs the program's cleanup from any window, modal
// or not, and it ends the process ten seconds after that signal, or at a second one, whatever
// the user-interface thread is doing (blocked in a call, a frozen server). Either way the
// process ends by the signal's own default action, so that whoever sent it sees which signal
// ended the program (a shell shows 128 + its number).
//
// Why blocked rather than caught by a handler: a handler that runs on the thread that uses
// the embedded engine (the user-interface thread, to which the kernel gives a signal sent to
// the process) leaves that thread's next detach spinning for ever inside the engine, even an
// empty handler on a thread idle in the event loop (measured with Debian 12's Firebird 3.0;
// a detach from another thread, or after a handler that ran on another thread, ends
// normally). Blocked, the signals also never reach the Firebird client's own handler, which
// would shut the connections down on a thread of its own (its shutdown is refused too:
// zdb::LeaveEndSignalsToProgram).
//
// A blocked mask would pass to every process the program starts, so the signals blocked here
// are unblocked in every child before its program runs, however it is made (fork, QProcess,
// posix_spawn, a session bus that libdbus starts on demand): ChildSignalMask.h.

#include <functional>

namespace zdesktop {

// First thing in main, before any thread exists (later threads inherit the blocked mask).
// Signals the program was started to ignore (nohup) stay ignored.
void CatchEndSignals();

// After the application object exists. The cleanup must not throw.
void HandleEndSignals(std::function<void(int signalNumber)> cleanup);

// The first end signal taken so far, 0 before any: for a program without an event loop that
// looks between the steps of its work (the bound of ten seconds holds all the same).
int EndSignalTaken();

} // namespace zdesktop
