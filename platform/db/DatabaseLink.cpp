/*
 * Resolves which database and transaction a dataset works in and closes the dataset when either
 * ends. One set directly wins over one reached through the other. activeTransaction is the gate
 * before work: it restores the connection, starts the transaction, then subscribes to its end.
 */
#include "platform/db/DatabaseLink.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace zdb::detail {

DatabaseLink::DatabaseLink(Query &dataset, DropStatements drop, Watch watch)
    : m_dataset(dataset), m_drop(std::move(drop)), m_watch(std::move(watch)) {}

DatabaseLink::~DatabaseLink() {
    // The slots capture this object but hang on the dataset, which may outlive it, so they are cut
    // by hand.
    QObject::disconnect(m_trEnding);
    QObject::disconnect(m_dbClosing);
}

void DatabaseLink::setDatabase(Database *database) {
    if (database == m_db)
        return;
    // Done while m_db is still the old database, as the cursor and statements belong to its
    // connection.
    m_dataset.Close();
    m_dataset.Unprepare();
    QObject::disconnect(m_dbClosing);
    m_db = database;
    if (database)
        m_dbClosing = QObject::connect(database, &Database::aboutToClose, &m_dataset, [this] {
            m_dataset.Close();
            m_drop();
        });
}

void DatabaseLink::setTransaction(Transaction *transaction) {
    if (transaction == m_tr)
        return;
    m_dataset.Close();
    m_tr = transaction;
    if (transaction && !m_db && transaction->GetDatabase())
        setDatabase(transaction->GetDatabase());
}

Database *DatabaseLink::database() const {
    if (m_db)
        return m_db;
    if (m_tr)
        return m_tr->GetDatabase();
    return nullptr;
}

Transaction *DatabaseLink::transaction() const {
    if (m_tr)
        return m_tr;
    Database *d = database();
    return d ? d->DefaultTransaction() : nullptr;
}

Firebird::IAttachment *DatabaseLink::attachment(const QString &datasetName) const {
    Database *d = database();
    if (!d)
        throw DataError(QStringLiteral("A consulta %1 não tem banco de dados.").arg(datasetName));
    return d->requireAttachment();
}

Transaction &DatabaseLink::activeTransaction(const QString &datasetName) {
    Transaction *t = transaction();
    if (!t)
        throw DataError(QStringLiteral("A consulta %1 não tem transação.").arg(datasetName));
    // A lost connection is made again first: the handle the caller takes next is then one
    // of the new connection, not one let go on the way.
    attachment(datasetName);
    t->EnsureActive();
    // Subscribes once per transaction, not once per use. m_watched turns null when its transaction
    // is destroyed, so a new one at the same address is still subscribed to.
    if (m_watched != t) {
        QObject::disconnect(m_trEnding);
        m_trEnding = QObject::connect(t, &Transaction::aboutToEnd, &m_dataset,
                                      [this] { m_dataset.Close(); });
        m_watch(*t);
        m_watched = t;
    }
    return *t;
}

} // namespace zdb::detail
