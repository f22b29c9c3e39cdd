#pragma once
// A Firebird server of the test's own, on loopback and a port of its own, that the test
// stops and starts again (the shared server on 3050 is never touched). It runs the
// installed server binary with a root folder in a temporary folder: its own firebird.conf
// (port, loopback), its own lock folder and a copy of the installation's security
// database (so SYSDBA has the shared server's password), the rest linked.
//
//   ztest::FirebirdInstance server;
//   if (!server.Start(&why)) QSKIP(...);      // needs the server binary and root's rights
//   server.Address()                          // "127.0.0.1/PORT"
//   server.Kill(); server.Start(&why);        // gone at once, as a crashed or stopped server

#include <QString>
#include <QTemporaryDir>

namespace ztest {

class FirebirdInstance {
public:
    FirebirdInstance();
    ~FirebirdInstance(); // ends the server it started, by its process id
    FirebirdInstance(const FirebirdInstance &) = delete;
    FirebirdInstance &operator=(const FirebirdInstance &) = delete;

    bool Start(QString *why); // true once the server answers
    void Kill();              // SIGKILL to the server this object started, then waits for it
    QString Address() const;

private:
    bool Prepare(QString *why);

    QTemporaryDir m_root;
    int m_port = 0;
    long long m_pid = 0;
    bool m_prepared = false;
};

} // namespace ztest
