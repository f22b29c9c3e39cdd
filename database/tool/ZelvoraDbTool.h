#pragma once
// The zelvora-db command line:
//   zelvora-db create DB                        schema and procedures, no rows
//   zelvora-db demo DB                          created, with the demo data
//   zelvora-db synth DB --employees N           created, demo data plus N employees
//   zelvora-db handover DB --customer N [--mac ADDRESS]
//   zelvora-db settings HOME --dir DIR [--password P]   HOME/ZELVORA.Ini for a local Linux
//                                                        workstation
//                                                        (DIR/zelvora/dados/zelvora.gdb)
//   options: --user USER (SYSDBA)  --password PASSWORD (the build's default)
// DB is a local path (embedded) or host[/port]:path. Errors are one line on err and a
// non-zero result. SIGINT, SIGTERM or SIGHUP while create, demo or synth makes a database
// (zdesktop::CatchEndSignals first in main) drop it and give 128 + the signal's number.

#include <QStringList>
#include <QTextStream>

namespace zdatabase {

int runTool(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace zdatabase
