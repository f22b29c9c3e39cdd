/*
 * Gives each test a clean ZELVORA_HOME inside a temporary folder, and reads files whole for
 * comparison.
 */
#include "tests/support/Workstation.h"

#include <QDir>
#include <QFile>

namespace ztest {

void WorkstationHome::reset() {
    const QString folder = m_dir.filePath(QStringLiteral("estacao"));
    qputenv("ZELVORA_HOME", folder.toLocal8Bit());
    // Removed but not created again.
    QDir(folder).removeRecursively();
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace ztest
