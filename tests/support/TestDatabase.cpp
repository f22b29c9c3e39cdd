/*
 * Creates throwaway Firebird databases for tests, embedded or on a server, and drops them again.
 * The constructors settle the file, name and parameters; then create() builds the schema through
 * the database tool, or the DDL constructor runs the caller's statements. Name and parameters are
 * kept so that connect() can open further connections to the same database. The transaction is
 * built on the fixture's connection, so it is released first.
 */
#include "tests/support/TestDatabase.h"

#include "database/ZelvoraDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>

#include <firebird/Interface.h>

namespace ztest {
namespace {

// The codes that mean no server could be reached. onServer turns only these into a null result;
// other server errors, such as a refused login, go on to the test.
bool isNetworkError(const zdb::ServerError &e) {
    return e.hasCode(isc_network_error) || e.hasCode(isc_net_connect_err) ||
           e.hasCode(isc_net_read_err) || e.hasCode(isc_net_write_err);
}

} // namespace

QString testServer() {
    const QString s = qEnvironmentVariable("ZELVORA_TEST_SERVER");
    return s.isEmpty() ? QStringLiteral("127.0.0.1") : s;
}

QString testServerPassword() {
    const QString s = qEnvironmentVariable("ZELVORA_TEST_SERVER_PASSWORD");
    return s.isEmpty() ? QString::fromUtf8(zelvora::build::DefaultDatabasePassword) : s;
}

bool runningInCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

bool serverAnswers() {
    zdb::Database probe;
    probe.SetDatabaseName(testServer() + QStringLiteral(":employee"));
    probe.SetParams(
        {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + testServerPassword()});
    // A server error still counts as an answer, unless the connection broke or the message speaks
    // of connecting.
    try {
        probe.Open();
    } catch (const zdb::ServerError &e) {
        return !e.connectionBroken() &&
               !e.message().contains(QStringLiteral("connect"), Qt::CaseInsensitive);
    }
    return true;
}

QString serverDataFolder(const QString &base) {
    const QString dados = base + QStringLiteral("/zelvora/dados");
    QDir().mkpath(dados);
    // Each level is opened because the server's user must pass through the outer folders to reach
    // the inner one. 0x7777 is in Qt's hexadecimal flags, not chmod's octal: a 7 (read, write,
    // execute) each for owner, user, group and others.
    for (const QString &dir : {base, base + QStringLiteral("/zelvora"), dados})
        QFile::setPermissions(dir, QFileDevice::Permissions(0x7777));
    return dados + QStringLiteral("/zelvora.gdb");
}

TempDatabase::TempDatabase(Content content, zdatabase::Procedures procedures) {
    if (!m_dir.isValid())
        throw zdatabase::DatabaseToolError(
            QStringLiteral("Não foi possível criar a pasta temporária."));
    m_file = m_dir.filePath(QStringLiteral("zelvora.fdb"));
    m_name = m_file;
    create(content, QString(), procedures);
}

TempDatabase::TempDatabase(const QStringList &ddl) {
    if (!m_dir.isValid())
        throw zdatabase::DatabaseToolError(
            QStringLiteral("Não foi possível criar a pasta temporária."));
    m_file = m_dir.filePath(QStringLiteral("teste.fdb"));
    m_name = m_file;
    m_params = zdatabase::Location(m_name).params();
    m_connection = std::make_unique<zdb::Database>();
    m_connection->SetDatabaseName(m_name);
    m_connection->SetParams(m_params);
    // Must follow the assignment of m_connection: with it set, transaction() uses this still
    // closed connection instead of trying to open a database that does not exist yet.
    transaction();
    m_connection->CreateDatabase();
    for (const QString &statement : ddl)
        m_connection->Execute(statement);
}

TempDatabase::TempDatabase(Content content, const QString &server, const QString &password,
                           ServerTag) {
    if (!m_dir.isValid())
        throw zdatabase::DatabaseToolError(
            QStringLiteral("Não foi possível criar a pasta temporária."));
    // The server runs as its own user: the folder must be writable by anyone.
    QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
    m_file = m_dir.filePath(QStringLiteral("zelvora.fdb"));
    m_name = server + u':' + m_file;
    create(content, password);
}

std::unique_ptr<TempDatabase> TempDatabase::onServer(Content content, QString *why) {
    return onServer(content, testServer(), testServerPassword(), why);
}

std::unique_ptr<TempDatabase> TempDatabase::onServer(Content content, const QString &server,
                                                     const QString &password, QString *why) {
    try {
        // The constructor is private, so make_unique cannot call it. When it throws, ~TempDatabase
        // does not run, but the members already built are destroyed and the temporary folder goes
        // with them.
        return std::unique_ptr<TempDatabase>(
            new TempDatabase(content, server, password, ServerTag{}));
    } catch (const zdb::ServerError &e) {
        if (!isNetworkError(e))
            throw;
        if (why)
            *why = QStringLiteral("O servidor Firebird de teste (%1) não responde: %2 "
                                  "(scripts/fbserver.sh start)")
                       .arg(server, e.message());
        return nullptr;
    }
}

void TempDatabase::create(Content content, const QString &password,
                          zdatabase::Procedures procedures) {
    zdatabase::Location location;
    location.name = m_name;
    location.password = password;
    m_params = location.params();
    m_connection = zdatabase::createDatabase(location, procedures);
    // The first day of the current month, so 17 May gives 1 May; it is set for an empty database
    // too.
    m_demoMonth = QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    if (content == Content::Demo)
        zdatabase::loadDemoData(*m_connection, m_demoMonth);
}

// The drop goes through an open connection, so one that the test closed is opened again. Nothing
// may escape a destructor, hence the catch of everything.
TempDatabase::~TempDatabase() {
    try {
        if (!m_connection)
            m_connection = connect();
        else if (!m_connection->Connected())
            m_connection->Open();
        m_connection->DropDatabase();
    } catch (...) {
        // Another connection still holds it: the folder goes anyway.
    }
    m_transaction.reset();
    m_connection.reset();
}

zdb::Database &TempDatabase::connection() {
    if (!m_connection)
        m_connection = connect();
    return *m_connection;
}

zdb::Transaction &TempDatabase::transaction() {
    if (!m_transaction) {
        zdb::Database &db = m_connection ? *m_connection : connection();
        m_transaction = std::make_unique<zdb::Transaction>(&db, zdb::Transaction::OnClose::Commit);
        // The database gets a plain pointer; the fixture keeps ownership of the transaction.
        db.SetDefaultTransaction(m_transaction.get());
    }
    return *m_transaction;
}

// The caller owns the result and should close it before the fixture ends, as another open
// connection can prevent the drop.
std::unique_ptr<zdb::Database> TempDatabase::connect() const {
    auto db = std::make_unique<zdb::Database>();
    db->SetDatabaseName(m_name);
    db->SetParams(m_params);
    db->Open();
    return db;
}

} // namespace ztest
