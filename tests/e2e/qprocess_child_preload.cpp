// Loaded into remivo or crivex with LD_PRELOAD by tst_e2e_end_signals: once the program's event
// loop runs, it starts "sleep 300" with QProcess::start on the user-interface thread, where the
// program blocks its end signals, as a feature of the program would.

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace {

void startChildOnceTheLoopRuns() {
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        auto *child = new QProcess(QCoreApplication::instance());
        child->start(QStringLiteral("sleep"), {QStringLiteral("300")});
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startChildOnceTheLoopRuns)
