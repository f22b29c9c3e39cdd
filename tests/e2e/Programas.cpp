/*
 * Runs the database tool with its output forwarded and turns a timeout, a crash or a nonzero exit
 * into false.
 */
#include "tests/e2e/Programas.h"

#include <QProcess>

namespace ztest {

bool Ferramenta(const QStringList &args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral(ZELVORA_DB_EXE), args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace ztest
