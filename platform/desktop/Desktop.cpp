#include "platform/desktop/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include <uuid/uuid.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

namespace zdesktop {

QString AdapterAddressFrom(const Uuid &first, const Uuid &second) {
    constexpr int node = 10;
    for (int i = node; i < 16; ++i)
        if (first[i] != second[i])
            return QString();
    if (first[node] & 0x01)
        return QString();
    QStringList parts;
    for (int i = node; i < 16; ++i)
        parts << QStringLiteral("%1").arg(first[i], 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char('-'));
}

QString AdapterAddress() {
    // The return value only says whether the identifier is guaranteed unique across
    // processes (uuidd); the node is the same either way.
    uuid_t a, b;
    uuid_generate_time_safe(a);
    uuid_generate_time_safe(b);
    Uuid first{}, second{};
    std::memcpy(first.data(), a, 16);
    std::memcpy(second.data(), b, 16);
    return AdapterAddressFrom(first, second);
}

bool StartDetached(const QString &program, const QStringList &arguments) {
    // Forked by hand so that the program is nobody's child (the intermediate child ends at
    // once) and starts with no signal blocked, whichever thread of this one starts it.
    // A bare name is looked up on PATH here, before the fork.
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    QList<QByteArray> texts{QFile::encodeName(path)};
    for (const QString &argument : arguments)
        texts.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        close(pipeFds[0]);
        if (fork() == 0) {
            sigset_t none;
            sigemptyset(&none);
            pthread_sigmask(SIG_SETMASK, &none, nullptr);
            execv(argv[0], argv.data());
            const char failed = 1;
            [[maybe_unused]] const ssize_t n = write(pipeFds[1], &failed, 1);
            _exit(127);
        }
        _exit(0);
    }
    close(pipeFds[1]);
    waitpid(child, nullptr, 0);
    // The pipe closes on exec: nothing to read means the program started.
    char failed = 0;
    const ssize_t n = read(pipeFds[0], &failed, 1);
    close(pipeFds[0]);
    return n <= 0;
}

void Beep() { QApplication::beep(); }

} // namespace zdesktop
