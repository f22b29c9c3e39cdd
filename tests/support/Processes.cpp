/*
 * Reads the state of processes from /proc, anew on each call, so an answer is a snapshot that may
 * be out of date once returned. statusField extracts one field of a status file, and the public
 * functions interpret it as a signal mask, a parent id or a state letter.
 */
#include "tests/support/Processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMultiHash>
#include <QThread>

#include <csignal>

namespace ztest {
namespace {

// The value of `key` in /proc/PID/status; empty when there is no such process.
QByteArray statusField(qint64 pid, const QByteArray &key) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    // With the colon, a longer field name that begins with the same letters does not match.
    const QByteArray prefix = key + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

} // namespace

QStringList blockedEndSignals(qint64 pid) {
    const QByteArray mask = statusField(pid, "SigBlk");
    bool ok = false;
    const qulonglong bits = mask.toULongLong(&ok, 16);
    if (!ok)
        return {NoProcess};
    QStringList blocked;
    // Signal n is bit n - 1 of the mask: SIGTERM is 15, so a mask of hexadecimal 4000 (bit 14)
    // gives TERM alone.
    for (const auto &[number, name] :
         {std::pair{SIGTERM, "TERM"}, std::pair{SIGINT, "INT"}, std::pair{SIGHUP, "HUP"}})
        if (bits & (1ULL << (number - 1)))
            blocked << QString::fromLatin1(name);
    return blocked;
}

QList<qint64> descendantsOf(qint64 pid) {
    QMultiHash<qint64, qint64> children;
    // Numeric names are process ids. A process that ends during the scan has no PPid left to read
    // and is filed under parent 0.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 process = entry.toLongLong(&ok);
        if (ok)
            children.insert(statusField(process, "PPid").toLongLong(), process);
    }
    // The list grows while the loop walks it by index, so parents come before their children.
    QList<qint64> found = children.values(pid);
    for (qsizetype i = 0; i < found.size(); ++i)
        found += children.values(found[i]);
    return found;
}

bool processEnds(qint64 pid, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QByteArray state = statusField(pid, "State");
        if (state.isEmpty() || state.startsWith('Z'))
            return true;
        // Tested after the state, so even a timeout of 0 looks once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

} // namespace ztest
