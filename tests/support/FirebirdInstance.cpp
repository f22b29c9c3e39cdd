/*
 * Runs a private Firebird server for tests out of a temporary root folder that is filled once and
 * then reused by later starts. Start has Prepare lay out the folder, pick a port and write the
 * configuration, then launches the server detached and polls the port until a connection is
 * accepted. The process id it stores is what Kill and the destructor work from, so a running
 * server has to be killed before Start is called again.
 */
#include "tests/support/FirebirdInstance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ztest {
namespace {

const QString Binary = QStringLiteral("/usr/sbin/firebird");
const QString Installation = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");
const QString Security = QStringLiteral("/var/lib/firebird/3.0/system/security3.fdb");

sockaddr_in loopback(int port) {
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A port nobody listens on now (the kernel's choice for a socket bound to port 0).
int freePort() {
    // Port 0 makes bind() choose a port and getsockname() reads it back into the same structure. A
    // failed step leaves the result at 0, which Prepare takes as failure.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    int port = 0;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (s >= 0)
        ::close(s);
    return port;
}

// Only a TCP connection is tried and dropped at once: true means that something accepts on the
// port, not that a login would work.
bool answers(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(port);
    const bool ok = s >= 0 && ::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0;
    if (s >= 0)
        ::close(s);
    return ok;
}

} // namespace

FirebirdInstance::FirebirdInstance() = default;

FirebirdInstance::~FirebirdInstance() { Kill(); }

QString FirebirdInstance::Address() const { return QStringLiteral("127.0.0.1/%1").arg(m_port); }

bool FirebirdInstance::Prepare(QString *why) {
    // Later starts keep the folder, port and configuration of the first successful call, so
    // Address() stays the same across Kill and Start.
    if (m_prepared)
        return true;
    const QDir root(m_root.path());
    if (!m_root.isValid() || !QFile::exists(Binary) || !QDir(Installation).exists()) {
        *why = QStringLiteral("sem o servidor Firebird instalado (%1)").arg(Binary);
        return false;
    }
    // A copy and not a link, so that what this server writes to its security database stays out of
    // the installed one.
    if (!QFile::copy(Security, root.filePath(QStringLiteral("security3.fdb")))) {
        *why = QStringLiteral("não foi possível copiar %1 (o teste precisa de root)").arg(Security);
        return false;
    }
    for (const char *entry :
         {"databases.conf", "plugins.conf", "firebird.msg", "plugins", "lib", "UDF"})
        QFile::link(Installation + u'/' + QLatin1String(entry),
                    root.filePath(QLatin1String(entry)));
    // The character sets are not loaded through a link.
    root.mkpath(QStringLiteral("intl"));
    root.mkpath(QStringLiteral("lock"));
    QFile::copy(Installation + QStringLiteral("/intl/libfbintl.so"),
                root.filePath(QStringLiteral("intl/libfbintl.so")));
    QFile::link(Installation + QStringLiteral("/intl/fbintl.conf"),
                root.filePath(QStringLiteral("intl/fbintl.conf")));
    m_port = freePort();
    QFile conf(root.filePath(QStringLiteral("firebird.conf")));
    if (m_port == 0 || !conf.open(QIODevice::WriteOnly)) {
        *why = QStringLiteral("sem porta livre ou pasta para o servidor de teste");
        return false;
    }
    conf.write(
        QStringLiteral("ServerMode = Super\nRemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                       "SecurityDatabase = %2\n")
            .arg(m_port)
            .arg(root.filePath(QStringLiteral("security3.fdb")))
            .toUtf8());
    m_prepared = true;
    return true;
}

bool FirebirdInstance::Start(QString *why) {
    if (!Prepare(why))
        return false;
    QProcess server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD makes the temporary folder the server's root, where it finds the firebird.conf
    // written by Prepare.
    env.insert(QStringLiteral("FIREBIRD"), m_root.path());
    env.insert(QStringLiteral("FIREBIRD_LOCK"), m_root.filePath(QStringLiteral("lock")));
    server.setProcessEnvironment(env);
    server.setProgram(Binary);
    server.setStandardOutputFile(m_root.filePath(QStringLiteral("servidor.log")));
    server.setStandardErrorFile(m_root.filePath(QStringLiteral("servidor.log")));
    qint64 pid = 0;
    if (!server.startDetached(&pid)) {
        *why = QStringLiteral("o servidor de teste não iniciou");
        return false;
    }
    m_pid = pid;
    // 100 tries, 100 ms apart: the server gets about 10 seconds to open its port before it is
    // killed and the start reported as failed.
    for (int i = 0; i < 100; ++i) {
        if (answers(m_port))
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("o servidor de teste não respondeu na porta %1").arg(m_port);
    Kill();
    return false;
}

void FirebirdInstance::Kill() {
    // kill() takes 0 as the caller's own process group and -1 as every process it may signal, so
    // nothing is sent without a stored id. This also makes a second Kill do nothing.
    if (m_pid <= 0)
        return;
    ::kill(pid_t(m_pid), SIGKILL);
    // A detached child is still ours to reap when this process started it.
    for (int i = 0; i < 100 && ::kill(pid_t(m_pid), 0) == 0; ++i) {
        ::waitpid(pid_t(m_pid), nullptr, WNOHANG);
        // Signal 0 sends nothing but still succeeds for a zombie, hence the waitpid in each round.
        // The wait gives up after about 5 seconds (100 x 50 ms).
        QThread::msleep(50);
    }
    m_pid = 0;
}

} // namespace ztest
