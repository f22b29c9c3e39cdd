// A program with the end-signal set-up of remivo and crivex, driven by tst_end_signals:
//   end_signals_probe idle      waits in its event loop
//   end_signals_probe children  starts "sleep 300" three ways (QProcess::startDetached,
//                               QProcess::start, posix_spawnp) and prints "child HOW PID" each
//   end_signals_probe blocked   blocks its user-interface thread in a read that never returns
// It prints "ready" once it is set up, and "cleanup N" when its cleanup runs for signal N.

#include "platform/desktop/EndSignals.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>

#include <spawn.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line) {
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv) {
    zdesktop::CatchEndSignals();
    QCoreApplication app(argc, argv);
    zdesktop::HandleEndSignals(
        [](int signalNumber) { say("cleanup " + QByteArray::number(signalNumber)); });

    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QTimer::singleShot(0, [&] {
        if (mode == "children") {
            qint64 detached = 0;
            if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("300")}, {},
                                         &detached))
                return QCoreApplication::exit(1);
            say("child startDetached " + QByteArray::number(detached));
            auto *process = new QProcess(&app);
            process->start(QStringLiteral("sleep"), {QStringLiteral("300")});
            if (!process->waitForStarted())
                return QCoreApplication::exit(1);
            say("child start " + QByteArray::number(process->processId()));
            pid_t spawned = 0;
            char sleep[] = "sleep", seconds[] = "300";
            char *argv[] = {sleep, seconds, nullptr};
            if (posix_spawnp(&spawned, sleep, nullptr, nullptr, argv, environ) != 0)
                return QCoreApplication::exit(1);
            say("child posix_spawnp " + QByteArray::number(spawned));
        }
        say("ready");
        if (mode == "blocked") {
            int never[2];
            if (pipe(never) != 0)
                return QCoreApplication::exit(1);
            char byte = 0;
            [[maybe_unused]] const ssize_t n = read(never[0], &byte, 1);
        }
    });
    return app.exec();
}
