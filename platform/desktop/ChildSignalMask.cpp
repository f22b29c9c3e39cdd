#include "platform/desktop/ChildSignalMask.h"

#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>
#include <spawn.h>
#include <unistd.h>

namespace {

sigset_t g_blockedHere;
bool g_givingBack = false;

// The C library's own functions, found once before main (dlsym is not safe in a child).
template <typename Function> Function *next(const char *name) {
    return reinterpret_cast<Function *>(dlsym(RTLD_NEXT, name));
}
using ExecvePtr = int(const char *, char *const[], char *const[]);
using ExecvPtr = int(const char *, char *const[]);
using SpawnPtr = int(pid_t *, const char *, const posix_spawn_file_actions_t *,
                     const posix_spawnattr_t *, char *const[], char *const[]);
ExecvePtr *const g_execve = next<ExecvePtr>("execve");
ExecvPtr *const g_execv = next<ExecvPtr>("execv");
ExecvPtr *const g_execvp = next<ExecvPtr>("execvp");
ExecvePtr *const g_execvpe = next<ExecvePtr>("execvpe");
SpawnPtr *const g_posixSpawn = next<SpawnPtr>("posix_spawn");
SpawnPtr *const g_posixSpawnp = next<SpawnPtr>("posix_spawnp");

void unblockForChild() {
    if (g_givingBack)
        pthread_sigmask(SIG_UNBLOCK, &g_blockedHere, nullptr);
}

// The exec path runs in children that share this program's memory (a clone or vfork) and
// does not return when the exec succeeds: built with AddressSanitizer, its frames would leave
// their guard marks on the parent's stack, which then reports its own later frames there.
#define NOT_INSTRUMENTED __attribute__((no_sanitize_address))

// Unblocks the signals for the exec, and blocks them again if the exec fails (in a thread
// of this program that execs, rather than a child). Async-signal-safe.
template <typename Exec> NOT_INSTRUMENTED int execGivingBack(Exec exec) {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    unblockForChild();
    const int result = exec();
    const int error = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return result;
}

int spawnGivingBack(SpawnPtr *spawn, pid_t *pid, const char *path,
                    const posix_spawn_file_actions_t *actions, const posix_spawnattr_t *given,
                    char *const argv[], char *const envp[]) {
    if (!spawn)
        return ENOSYS;
    short flags = 0;
    if (given)
        posix_spawnattr_getflags(given, &flags);
    if (!g_givingBack || (flags & POSIX_SPAWN_SETSIGMASK))
        return spawn(pid, path, actions, given, argv, envp);
    // The caller's attributes, plus the mask of this thread without the signals blocked here.
    posix_spawnattr_t attributes;
    if (given)
        attributes = *given;
    else
        posix_spawnattr_init(&attributes);
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        if (sigismember(&g_blockedHere, signalNumber) == 1)
            sigdelset(&mask, signalNumber);
    posix_spawnattr_setsigmask(&attributes, &mask);
    posix_spawnattr_setflags(&attributes, short(flags | POSIX_SPAWN_SETSIGMASK));
    const int result = spawn(pid, path, actions, &attributes, argv, envp);
    if (!given)
        posix_spawnattr_destroy(&attributes);
    return result;
}

} // namespace

namespace zdesktop {

void GiveBackToChildren(const sigset_t &blockedHere) {
    g_blockedHere = blockedHere;
    g_givingBack = true;
    pthread_atfork(nullptr, nullptr, unblockForChild);
}

} // namespace zdesktop

extern "C" {

NOT_INSTRUMENTED int execve(const char *path, char *const argv[], char *const envp[]) {
    return execGivingBack([&] { return g_execve(path, argv, envp); });
}

NOT_INSTRUMENTED int execv(const char *path, char *const argv[]) {
    return execGivingBack([&] { return g_execv(path, argv); });
}

NOT_INSTRUMENTED int execvp(const char *file, char *const argv[]) {
    return execGivingBack([&] { return g_execvp(file, argv); });
}

NOT_INSTRUMENTED int execvpe(const char *file, char *const argv[], char *const envp[]) {
    return execGivingBack([&] { return g_execvpe(file, argv, envp); });
}

int posix_spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *actions,
                const posix_spawnattr_t *attributes, char *const argv[], char *const envp[]) {
    return spawnGivingBack(g_posixSpawn, pid, path, actions, attributes, argv, envp);
}

int posix_spawnp(pid_t *pid, const char *file, const posix_spawn_file_actions_t *actions,
                 const posix_spawnattr_t *attributes, char *const argv[], char *const envp[]) {
    return spawnGivingBack(g_posixSpawnp, pid, file, actions, attributes, argv, envp);
}

} // extern "C"
