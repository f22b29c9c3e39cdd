#include "database/ZelvoraDatabase.h"

#include "database/SqlScript.h"
#include "database/ZelvoraSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/Win1252.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Resources of a static library are registered by hand, outside any namespace.
static void registerSqlResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(zelvora_sql);
        return true;
    }();
    (void)done;
}

namespace zdatabase {
namespace {

QString readResource(const QString &name) {
    registerSqlResources();
    QFile file(QStringLiteral(":/zelvora/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseToolError(QStringLiteral("O script %1 não está no programa.").arg(name));
    return QString::fromUtf8(file.readAll());
}

QString monthText(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM")); }

} // namespace

DatabaseToolError::DatabaseToolError(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

QStringList Location::params() const {
    const QString pass =
        password.isEmpty() ? QString::fromUtf8(zelvora::build::DefaultDatabasePassword) : password;
    return {QStringLiteral("user_name=") + user, QStringLiteral("password=") + pass};
}

bool Location::isLocal() const {
    // "host:path" or "host/port:path"; a single letter before ":" is a Windows drive.
    if (name.startsWith(u'/') || name.startsWith(u'.'))
        return true;
    const qsizetype colon = name.indexOf(u':');
    return colon <= 1;
}

QStringList schemaScripts() {
    return {readResource(QStringLiteral("tables.sql")), readResource(QStringLiteral("indexes.sql")),
            readResource(QStringLiteral("procedures.sql"))};
}

QString demoScript() { return readResource(QStringLiteral("demo.sql")); }

QString demoScriptFor(const QDate &today) {
    QString script = demoScript();
    const QDate first(today.year(), today.month(), 1);
    script.replace(QStringLiteral("{M0}"), monthText(first));
    script.replace(QStringLiteral("{M1}"), monthText(first.addMonths(-1)));
    return script;
}

std::unique_ptr<zdb::Database> openDatabase(const Location &location) {
    auto db = std::make_unique<zdb::Database>();
    db->SetDatabaseName(location.name);
    db->SetParams(location.params());
    db->Open();
    return db;
}

std::unique_ptr<zdb::Database> createDatabase(const Location &location, Procedures procedures) {
    if (location.isLocal()) {
        const QFileInfo file(location.name);
        if (file.exists())
            throw DatabaseToolError(
                QStringLiteral("O banco de dados %1 já existe.").arg(location.name));
        if (!QDir().mkpath(file.absolutePath()))
            throw DatabaseToolError(
                QStringLiteral("Não foi possível criar a pasta %1.").arg(file.absolutePath()));
    }
    auto db = std::make_unique<zdb::Database>();
    db->SetDatabaseName(location.name);
    db->SetParams(location.params());
    db->CreateDatabase();
    // Metadata is committed statement by statement: a procedure can only be compiled once
    // the tables and functions it uses are committed.
    QStringList scripts = schemaScripts();
    if (procedures == Procedures::ContractOnly)
        scripts << readResource(QStringLiteral("procedures_contract.sql"));
    for (const QString &script : std::as_const(scripts)) {
        for (const QString &statement : splitScript(script))
            db->Execute(statement);
    }
    return db;
}

void runScript(zdb::Database &db, const QString &script) {
    zdb::Transaction tr(&db);
    tr.StartTransaction();
    for (const QString &statement : splitScript(script))
        tr.Execute(statement);
    tr.Commit();
}

void loadDemoData(zdb::Database &db, const QDate &today) {
    runScript(db, demoScriptFor(today));
    syncGenerators(db);
}

void syncGenerators(zdb::Database &db) {
    zdb::Transaction tr(&db);
    tr.StartTransaction();
    for (const auto *table : zelvora::schema::Tables) {
        if (!table->generator || table->key.size() != 1)
            continue;
        // GEN_ID with the distance to the highest key lands the generator on it.
        tr.Execute(QStringLiteral("EXECUTE BLOCK AS DECLARE N BIGINT; BEGIN "
                                  "SELECT COALESCE(MAX(%1), 0) - GEN_ID(%2, 0) FROM %3 INTO N; "
                                  "N = GEN_ID(%2, N); END")
                       .arg(QString::fromLatin1(table->key[0]),
                            QString::fromLatin1(table->generator),
                            QString::fromLatin1(table->name)));
    }
    tr.Commit();
}

QString storedPassword(const QString &password, int codUsuario) {
    QByteArray bytes = zdb::win1252::encode(password.toUpper(), QStringLiteral("senha"));
    const int shift = ((codUsuario % 256) + 256) % 256;
    for (char &b : bytes)
        b = char((static_cast<unsigned char>(b) + shift) % 256);
    return zdb::win1252::decode(bytes);
}

} // namespace zdatabase
