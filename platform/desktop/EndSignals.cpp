#include "platform/desktop/EndSignals.h"

#include "platform/desktop/ChildSignalMask.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace zdesktop {
namespace {

constexpr int EndSignalNumbers[] = {SIGTERM, SIGINT, SIGHUP};
constexpr time_t CleanupSeconds = 10;

sigset_t g_endSignals; // the end signals it was not started to ignore
int g_loopRead = -1;   // the watchdog writes the first signal's number here for the event loop
int g_loopWrite = -1;
std::atomic<int> g_taken{0};

// Ends the process by the signal's default action. Safe on any thread, whatever the others
// hold: no lock is taken.
[[noreturn]] void endBy(int signalNumber) {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signalNumber, &byDefault, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

// The watchdog takes the signals: it hands the first to the event loop, then ends the
// process within the bound, or at once on a second signal, whatever the event loop does.
void watch() {
    int first = -1;
    while (first < 0)
        first = sigwaitinfo(&g_endSignals, nullptr);
    g_taken = first;
    const auto number = static_cast<unsigned char>(first);
    [[maybe_unused]] const ssize_t written = write(g_loopWrite, &number, 1);
    // A stop and continue (job control, a debugger, the leak checker's thread scan) makes
    // sigtimedwait return early with EINTR: wait again for what is left of the bound.
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += CleanupSeconds;
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        timespec left{deadline.tv_sec - now.tv_sec, deadline.tv_nsec - now.tv_nsec};
        if (left.tv_nsec < 0) {
            left.tv_nsec += 1000000000L;
            --left.tv_sec;
        }
        if (left.tv_sec < 0 || sigtimedwait(&g_endSignals, nullptr, &left) >= 0 || errno != EINTR)
            break;
    }
    endBy(first);
}

} // namespace

void CatchEndSignals() {
    static bool caught = false;
    if (caught)
        return;
    caught = true;
    sigset_t shellMask;
    pthread_sigmask(SIG_SETMASK, nullptr, &shellMask);
    sigemptyset(&g_endSignals);
    sigset_t blockedHere;
    sigemptyset(&blockedHere);
    for (const int signalNumber : EndSignalNumbers) {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        sigaddset(&g_endSignals, signalNumber);
        if (sigismember(&shellMask, signalNumber) == 0)
            sigaddset(&blockedHere, signalNumber);
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe2");
        return;
    }
    g_loopRead = ends[0];
    g_loopWrite = ends[1];
    GiveBackToChildren(blockedHere);
    pthread_sigmask(SIG_BLOCK, &g_endSignals, nullptr);
    std::thread(watch).detach();
}

void HandleEndSignals(std::function<void(int)> cleanup) {
    CatchEndSignals();
    static bool handled = false;
    if (handled || g_loopRead < 0)
        return;
    handled = true;
    auto *notifier =
        new QSocketNotifier(g_loopRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, cleanup = std::move(cleanup)] {
                         unsigned char number = 0;
                         if (read(g_loopRead, &number, 1) != 1)
                             return;
                         notifier->setEnabled(false);
                         cleanup(number);
                         std::fflush(nullptr);
                         endBy(number);
                     });
}

int EndSignalTaken() { return g_taken; }

} // namespace zdesktop
