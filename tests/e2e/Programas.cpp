#include "tests/e2e/Programas.h"

#include <QProcess>
#include <QRegularExpression>

namespace ztest {

bool Ferramenta(const QStringList &args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral(ZELVORA_DB_EXE), args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QStringList Xdotool(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList JanelasDe(qint64 pid, const QString &titulo) {
    return Xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid),
                    QStringLiteral("--name"),
                    QLatin1Char('^') + QRegularExpression::escape(titulo) + QLatin1Char('$')});
}

} // namespace ztest
