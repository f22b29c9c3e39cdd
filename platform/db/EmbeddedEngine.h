#pragma once

// Internals of the data layer: how the Firebird engine inside our processes is set up.
//
// A local database is opened by the engine inside the process. In the engine's default
// mode (Super) one process holds a database file alone, so a second program of the suite
// could not open the workstation's database ("Database already opened with engine
// instance, incompatible with current"). In SuperClassic several processes share the file,
// coordinated through the lock table in Firebird's lock folder, which every engine of the
// machine uses. The engine reads its mode from the firebird.conf of its root folder, named
// by the environment variable FIREBIRD before the client library starts: unless the
// environment already names one, we point it at a folder of ours (in this user's runtime
// folder, or a private one in the temporary folder) whose firebird.conf sets the mode and then
// includes the installation's own, and which links everything else of the installation (character
// sets, messages, plugins).

#include <QByteArray>
#include <QString>

namespace Firebird {
class IMaster;
}

namespace zdb::fb {

// Starts the client library, with our engine settings when they apply.
Firebird::IMaster *startClientLibrary();

// Makes the engine's settings file `path` hold `content`, unless it does already. Throws
// zdb::Error, naming the file and why, when it cannot be written: the old file stays whole.
void writeEngineSettings(const QString &path, const QByteArray &content);

} // namespace zdb::fb
