#pragma once
// The per-user runtime folder that Qt expects in XDG_RUNTIME_DIR. A session without one
// (started from a service, su, a plain terminal) would print Qt's warning at every start;
// then a private folder of our own is set: owned by this user, mode 0700, never a link.

namespace zdesktop {

// Sets XDG_RUNTIME_DIR when it is missing or empty. Call before the application object.
void EnsureRuntimeFolder();

} // namespace zdesktop
