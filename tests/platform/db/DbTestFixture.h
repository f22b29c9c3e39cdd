#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A throwaway embedded database in a temporary folder, created with the statements given.
class DbTestFixture {
public:
    explicit DbTestFixture(const QStringList &ddl = {});
    ~DbTestFixture();

    QString path() const { return m_path; }
    static QStringList loginParams();
    // Another connection to the same file (a second workstation).
    std::unique_ptr<zdb::Database> connectAgain() const;

    zdb::Database db;
    zdb::Transaction tr; // the default transaction, committed at close as a data module's is

private:
    QTemporaryDir m_dir;
    QString m_path;
};
