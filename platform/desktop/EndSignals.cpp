#include "platform/desktop/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace zdesktop {
namespace {

constexpr int EndSignalNumbers[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int CleanupSeconds = 10;

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signalNumber : EndSignalNumbers) {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        if (current.sa_handler != SIG_IGN)
            sigaddset(&set, signalNumber);
    }
    return set;
}

sigset_t g_blocked;
bool g_blockedSet = false;

[[noreturn]] void endBy(int signalNumber) {
    std::fflush(nullptr);
    std::signal(signalNumber, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

// Ends the process when the cleanup takes too long or another signal comes meanwhile.
void watch(int signalNumber) {
    std::thread([signalNumber] {
        const timespec limit{CleanupSeconds, 0};
        sigtimedwait(&g_blocked, nullptr, &limit);
        endBy(signalNumber);
    }).detach();
}

} // namespace

void BlockEndSignals() {
    if (g_blockedSet)
        return;
    g_blocked = endSignals();
    g_blockedSet = true;
    pthread_sigmask(SIG_BLOCK, &g_blocked, nullptr);
}

void HandleEndSignals(std::function<void(int)> cleanup) {
    BlockEndSignals();
    static int fd = -1;
    if (fd >= 0)
        return;
    fd = signalfd(-1, &g_blocked, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0) {
        std::perror("signalfd");
        return;
    }
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, cleanup = std::move(cleanup)] {
                         signalfd_siginfo info = {};
                         if (read(fd, &info, sizeof info) != ssize_t(sizeof info))
                             return;
                         notifier->setEnabled(false);
                         const int signalNumber = int(info.ssi_signo);
                         watch(signalNumber);
                         cleanup(signalNumber);
                         endBy(signalNumber);
                     });
}

} // namespace zdesktop
