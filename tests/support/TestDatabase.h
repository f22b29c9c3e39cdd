#pragma once
// Throwaway databases for tests: Zelvora's, or one of the test's own tables.
//
//   ztest::TempDatabase db(ztest::Content::Demo);   // embedded file in a temporary folder
//   ztest::TempDatabase db({"CREATE TABLE ..."});    // only what the statements create
//   zdb::Database &c = db.connection();              // open connection owned by the fixture
//   zdb::Transaction &t = db.transaction();          // its default transaction
//   db.name(), db.params(), db.connect()             // further connections (workstations)
//   db.demoMonth()                                   // first day of the demo's current month
//                                                    // (its movements are in this month and
//                                                    // the one before; see database/README.md)
//
// On the loopback Firebird server (address from ZELVORA_TEST_SERVER, default 127.0.0.1,
// optionally "host/port"; SYSDBA password from ZELVORA_TEST_SERVER_PASSWORD, default the
// build's), inside a test function:
//
//   ZTEST_SERVER_DATABASE(db, ztest::Content::Empty);  // QSKIP when no server answers,
//                                                      // QFAIL instead when CI=true
//
// The database is dropped and its folder removed when the fixture goes away.

#include "database/ZelvoraDatabase.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zdb {
class Database;
class Transaction;
} // namespace zdb

namespace ztest {

enum class Content {
    Empty, // tables, indexes and procedures, no rows
    Demo,  // with the demo data
};

class TempDatabase {
public:
    // An embedded database; throws (zdb or zdatabase errors) when it cannot be created.
    // Procedures::ContractOnly gives the movement procedures as the suite's own database has
    // them (no optional input, no result column of ours).
    explicit TempDatabase(Content content = Content::Demo,
                          zdatabase::Procedures procedures = zdatabase::Procedures::Ours);
    // An embedded database holding only what the statements create, for tests of the data
    // layer; its default transaction exists from the start.
    explicit TempDatabase(const QStringList &ddl);
    // A database on the test server; nullptr with *why filled when no server answers.
    static std::unique_ptr<TempDatabase> onServer(Content content, QString *why);
    // The same on another server ("host" or "host/port") with that SYSDBA password.
    static std::unique_ptr<TempDatabase> onServer(Content content, const QString &server,
                                                  const QString &password, QString *why);
    ~TempDatabase();
    TempDatabase(const TempDatabase &) = delete;
    TempDatabase &operator=(const TempDatabase &) = delete;

    QString name() const { return m_name; }     // path, or "host:path" on the server
    QString filePath() const { return m_file; } // the file itself
    QStringList params() const { return m_params; }
    QDate demoMonth() const { return m_demoMonth; }
    zdb::Database &connection(); // opened on first use; then as the test leaves it
    // The connection's default transaction, created on first use; it commits what it holds
    // when the connection closes, as a data module's does.
    zdb::Transaction &transaction();
    std::unique_ptr<zdb::Database> connect() const; // a further, separate connection

private:
    struct ServerTag {};
    TempDatabase(Content content, const QString &server, const QString &password, ServerTag);
    void create(Content content, const QString &password,
                zdatabase::Procedures procedures = zdatabase::Procedures::Ours);

    QTemporaryDir m_dir;
    QString m_file;
    QString m_name;
    QStringList m_params;
    QDate m_demoMonth;
    std::unique_ptr<zdb::Database> m_connection;
    std::unique_ptr<zdb::Transaction> m_transaction;
};

// The server test settings.
QString testServer();
QString testServerPassword();
bool runningInCi(); // CI=true
// Whether the test server answers at all (an unknown alias is an answer).
bool serverAnswers();
// The data folder of the location rule under base (base/zelvora/dados), open to the
// server's own user; returns the database file name in it.
QString serverDataFolder(const QString &base);

} // namespace ztest

#define ZTEST_SERVER_DATABASE(var, content)                                                        \
    std::unique_ptr<ztest::TempDatabase> var##Holder_;                                             \
    {                                                                                              \
        QString why_;                                                                              \
        var##Holder_ = ztest::TempDatabase::onServer(content, &why_);                              \
        if (!var##Holder_) {                                                                       \
            if (ztest::runningInCi())                                                              \
                QFAIL(qPrintable(why_));                                                           \
            QSKIP(qPrintable(why_));                                                               \
        }                                                                                          \
    }                                                                                              \
    ztest::TempDatabase &var = *var##Holder_
