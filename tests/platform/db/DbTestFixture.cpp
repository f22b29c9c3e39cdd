/*
 * Creates a database in a temporary folder, runs the given statements through it and opens further
 * connections to the same file.
 */
#include "DbTestFixture.h"

#include <QtTest>

DbTestFixture::DbTestFixture(const QStringList &ddl) : tr(&db, zdb::Transaction::OnClose::Commit) {
    m_path = m_dir.filePath(QStringLiteral("teste.fdb"));
    db.SetDatabaseName(m_path);
    db.SetParams(loginParams());
    db.SetDefaultTransaction(&tr);
    db.CreateDatabase();
    for (const QString &statement : ddl)
        db.Execute(statement);
}

DbTestFixture::~DbTestFixture() {
    try {
        // Closed before the members go: m_dir, declared after db, is destroyed first and removes
        // the folder.
        db.Close();
    } catch (...) {
    }
}

QStringList DbTestFixture::loginParams() {
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=qorbindel")};
}

std::unique_ptr<zdb::Database> DbTestFixture::connectAgain() const {
    auto other = std::make_unique<zdb::Database>();
    other->SetDatabaseName(m_path);
    other->SetParams(loginParams());
    other->Open();
    return other;
}
