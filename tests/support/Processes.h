#pragma once
// Other processes as /proc shows them: the signals they block, whether they are still running.

#include <QStringList>

namespace ztest {

// The end signals (SIGTERM, SIGINT, SIGHUP) that process `pid` blocks, by name ("TERM", "INT",
// "HUP"); NoProcess alone when there is no such process.
QStringList blockedEndSignals(qint64 pid);
inline const QString NoProcess = QStringLiteral("(no process)");

// Every process below `pid` (its children, theirs and so on) as they are now.
QList<qint64> descendantsOf(qint64 pid);

// True when process `pid` is gone (or left only as a zombie) within `timeoutMs`.
bool processEnds(qint64 pid, int timeoutMs);

} // namespace ztest
