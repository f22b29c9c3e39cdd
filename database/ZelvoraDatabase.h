#pragma once
// Creating and filling Zelvora databases: the schema of database/sql (embedded in the
// library), the demo data, synthetic data at scale and the hand-over rows for crivex.
// Everything runs through platform/db; errors are zdb exceptions with the server's text
// or DatabaseToolError with a text of our own.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace zdb {
class Database;
}

namespace zdatabase {

// A refusal of ours (the file exists, a customer that is not there...), in Portuguese.
class DatabaseToolError : public std::runtime_error {
public:
    explicit DatabaseToolError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Where a database is and who logs in. The name is a local path (embedded) or
// "host:path" / "host/port:path" (a server).
struct Location {
    Location() = default;
    explicit Location(const QString &databaseName) : name(databaseName) {}

    QString name;
    QString user = QStringLiteral("SYSDBA");
    QString password; // empty: the build's default database password

    QStringList params() const; // "user_name=...", "password=..."
    bool isLocal() const;       // a path without a host part
};

// The SQL files in the order they build a database, and the demo script. Read from the
// library's resources: nothing is looked up on disk.
QStringList schemaScripts(); // tables, indexes, procedures
QString demoScript();        // with the {M0}/{M1} month markers still in

// The procedures a new database gets: ours (with the optional CODFUNC input of the two
// movement procedures and result columns of our own), or only the inputs and result columns
// the programs rely on, as the suite's own database has them.
enum class Procedures { Ours, ContractOnly };

// Opens an existing database.
std::unique_ptr<zdb::Database> openDatabase(const Location &location);

// Creates the database (WIN1252, dialect 3) and runs the schema, each statement committed
// on its own. Refuses a local file that already exists (a server refuses on its own) and
// creates the folders of a local path.
std::unique_ptr<zdb::Database> createDatabase(const Location &location,
                                              Procedures procedures = Procedures::Ours);

// Runs the statements of a script in one transaction, committed at the end.
void runScript(zdb::Database &db, const QString &script);

// The demo month: movements and sales are dated in the month of `today` and the month
// before it. Every generator is then moved to the highest key of its table.
void loadDemoData(zdb::Database &db, const QDate &today = QDate::currentDate());
QString demoScriptFor(const QDate &today); // demoScript() with the months filled in

// Synthetic employees (after the highest existing code) with four movements in the month
// of `today`, two in the month before, and three sales a month for every third employee,
// who earns a commission. Needs the demo's positions, departments and types.
// progress(done, total) is called after each batch.
void loadSyntheticData(zdb::Database &db, int employees, const QDate &today = QDate::currentDate(),
                       const std::function<void(int, int)> &progress = {});

// Moves GEN_<TABLE> of every table to the table's highest key.
void syncGenerators(zdb::Database &db);

// The two rows that the suite's launching program leaves for crivex: VARSISGLOBAL
// "EMPRESA-" + adapter address -> the customer's company, VARSISEMPRESA "SCPCCLIENTE" of
// that company -> the customer. Existing rows with those names are replaced. Refuses a
// customer that does not exist. Returns the company code.
int writeHandover(zdb::Database &db, int customer, const QString &adapterAddress);

// The stored form of a user's password as the database returns SENHA: each Windows-1252
// byte of the upper-cased password plus codUsuario, modulo 256, read back as WIN1252 text
// (every byte has a character there, so nothing is lost).
QString storedPassword(const QString &password, int codUsuario);

} // namespace zdatabase
