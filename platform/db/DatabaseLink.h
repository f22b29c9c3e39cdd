#pragma once

// Internals of the data layer: the database and transaction a dataset works in.

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace Firebird {
class IAttachment;
}

namespace zdb {
class Database;
class Query;
class Transaction;
} // namespace zdb

namespace zdb::detail {

// The dataset's database and transaction (by default the database's default one). A use
// starts the transaction when it is inactive; the transaction's hard end closes the
// dataset, and so does the database's closing, which also drops its statements.
// `datasetName` goes into the messages.
class DatabaseLink {
public:
    // Drops the dataset's statements (the database closes).
    using DropStatements = std::function<void()>;
    // The dataset now works in `transaction`.
    using Watch = std::function<void(Transaction &transaction)>;

    DatabaseLink(Query &dataset, DropStatements drop, Watch watch);
    ~DatabaseLink();
    DatabaseLink(const DatabaseLink &) = delete;
    DatabaseLink &operator=(const DatabaseLink &) = delete;

    // A change closes and unprepares the dataset.
    void setDatabase(Database *database);
    // A change closes the dataset; without a database of its own it takes the transaction's.
    void setTransaction(Transaction *transaction);
    Database *database() const;
    Transaction *transaction() const;

    // The connection, made again when it was lost; DataError without a database.
    Firebird::IAttachment *attachment(const QString &datasetName) const;
    // The transaction, started; DataError without one.
    Transaction &activeTransaction(const QString &datasetName);

private:
    Query &m_dataset;
    DropStatements m_drop;
    Watch m_watch;
    QPointer<Database> m_db;
    QPointer<Transaction> m_tr;
    QPointer<Transaction> m_watched; // the transaction whose hard end closes the dataset
    QMetaObject::Connection m_trEnding, m_dbClosing;
};

} // namespace zdb::detail
