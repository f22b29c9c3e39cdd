#pragma once
// The end signals the program blocks for itself are given back to every program it starts.
// A blocked mask passes through fork and exec, so the signals are unblocked in the child at
// the last step before the new program runs, whichever way the child is made:
// - fork: a fork handler (pthread_atfork), for a child that runs on without exec too;
// - execve, execv, execvp and execvpe: defined here, in the program, so that the calls of
//   every library bind to them; a child made without fork handlers (QProcess::start on Qt 6.4
//   clones; vfork) execs through them;
// - posix_spawn and posix_spawnp: the child is given the caller's mask without those signals,
//   unless the caller sets a mask of its own (POSIX_SPAWN_SETSIGMASK).
// Other blocked signals, and every other attribute, pass on as the caller has them. Nothing
// changes before GiveBackToChildren is called: a program without the set-up keeps the
// system's behaviour. Not covered: a child made without fork handlers that execs by execl,
// execlp, execle or fexecve, and system() and popen(), which spawn inside the C library;
// neither the programs nor the libraries they load start anything that way.

#include <csignal>

namespace zdesktop {

// Once, first thing in main, before any thread exists: `blockedHere` are the signals the
// program is about to block that the shell had not blocked.
void GiveBackToChildren(const sigset_t &blockedHere);

} // namespace zdesktop
