#pragma once
// Ending a program that holds connections, when a signal asks it to end.

namespace zdb {

class Database;

// The Firebird client's own SIGINT/SIGTERM handler shuts its connections down on a thread
// of its own while the program still uses them. This refuses that shutdown: the program
// handles the signals itself (see zdesktop::HandleEndSignals) and ends its connections with
// RollBackAndClose. Call once, before the first connection.
void LeaveEndSignalsToProgram();

// Rolls back every active transaction of db, those made to commit at close too (uncommitted
// work is not kept), then detaches.
// Errors are swallowed: the program is ending.
void RollBackAndClose(Database &db) noexcept;

} // namespace zdb
