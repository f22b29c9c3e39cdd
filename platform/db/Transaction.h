#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace Firebird {
class ITransaction;
}

namespace zdb {

class Database;

// A Firebird transaction. Params are the usual lines, by default "read_committed",
// "rec_version", "nowait" ("concurrency", "consistency", "wait", "read", "write" are also
// understood). A hard Commit/Rollback closes the datasets that use this transaction; the
// retaining forms keep them open.
class Transaction : public QObject {
    Q_OBJECT
public:
    explicit Transaction(QObject *parent = nullptr);
    explicit Transaction(Database *database, QObject *parent = nullptr);
    ~Transaction() override; // commits when still active (the default action); never throws

    void SetDatabase(Database *database);
    Database *GetDatabase() const { return m_database; }
    void SetParams(const QStringList &params);
    const QStringList &Params() const { return m_params; }

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool Active() const { return m_handle != nullptr; }
    // Starts the transaction when it is not active.
    void EnsureActive();

    // Executes one statement in this transaction (started when inactive). "?" marks
    // parameters. Returns the output row of EXECUTE PROCEDURE / RETURNING, else empty.
    QVariantList Execute(const QString &sql, const QVariantList &params = {});

    Firebird::ITransaction *handle() const { return m_handle; }
    Firebird::ITransaction *requireHandle(); // starts when inactive

signals:
    void started();
    // Before a hard Commit/Rollback: the datasets on this transaction close on it.
    void aboutToEnd();
    void committed(bool retaining);
    void rolledBack(bool retaining);

private:
    friend class Database;
    void databaseGone();
    void connectionGone(); // the connection was lost: the handle is let go, nothing else

    QByteArray buildTpb() const;

    Database *m_database = nullptr;
    QStringList m_params{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                         QStringLiteral("nowait")};
    Firebird::ITransaction *m_handle = nullptr;
};

} // namespace zdb
