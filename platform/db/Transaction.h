#pragma once

#include "platform/db/FbRef.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace Firebird {
class ITransaction;
}

namespace zdb {

class Database;
namespace fb {
class Status;
}

// A Firebird transaction. Params are the usual lines, by default "read_committed",
// "rec_version", "nowait" ("concurrency", "consistency", "wait", "read", "write" are also
// understood). A hard Commit/Rollback closes the datasets that use this transaction; the
// retaining forms keep them open.
//
// What is not committed is rolled back when the transaction closes (destroyed, or its
// connection closed), so a short one is written as: work, Commit(); an exception thrown by
// the work leaves nothing behind. A transaction that lives as long as its connection and
// keeps what its datasets wrote is made with OnClose::Commit.
class Transaction : public QObject {
    Q_OBJECT
public:
    // How an active transaction ends when it closes.
    enum class OnClose { Rollback, Commit };

    explicit Transaction(QObject *parent = nullptr);
    explicit Transaction(Database *database, QObject *parent = nullptr);
    Transaction(Database *database, OnClose onClose, QObject *parent = nullptr);
    // Ends an active transaction as OnClose says. Never throws: a failure is logged, and
    // an exception being unwound goes on unchanged.
    ~Transaction() override;

    void SetDatabase(Database *database);
    Database *GetDatabase() const { return m_database; }
    void SetParams(const QStringList &params);
    const QStringList &Params() const { return m_params; }

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool Active() const { return bool(m_handle); }
    // Starts the transaction when it is not active.
    void EnsureActive();

    // Executes one statement in this transaction (started when inactive). "?" marks
    // parameters. Returns the output row of EXECUTE PROCEDURE / RETURNING, else empty.
    QVariantList Execute(const QString &sql, const QVariantList &params = {});

    Firebird::ITransaction *handle() const { return m_handle.get(); }
    Firebird::ITransaction *requireHandle(); // starts when inactive

signals:
    void started();
    // Before a hard Commit/Rollback: the datasets on this transaction close on it.
    void aboutToEnd();
    void committed(bool retaining);
    void rolledBack(bool retaining);
    // A commit failed because the connection was lost: what was written since the last
    // commit is gone on the server. The datasets put back in edit the row they wrote.
    void commitLost();

private:
    friend class Database;
    void close(); // ends an active transaction as OnClose says
    enum class Ending { Commit, Rollback, CommitRetaining, RollbackRetaining };
    void end(Ending how);
    [[noreturn]] void raiseFailedEnd(fb::Status &st, bool commit);
    void databaseGone();
    void connectionGone(); // the connection was lost: the handle is let go, nothing else

    QByteArray buildTpb() const;

    Database *m_database = nullptr;
    OnClose m_onClose = OnClose::Rollback;
    QStringList m_params{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                         QStringLiteral("nowait")};
    fb::Ref<Firebird::ITransaction> m_handle;
};

} // namespace zdb
