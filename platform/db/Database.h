#pragma once

#include "platform/db/FbRef.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Firebird {
class IAttachment;
}

namespace zdb {

class Transaction;

// One connection to a Firebird database. The name is a local path (opened embedded) or
// "host:path" / "host/port:path" (opened through a server). Params are lines such as
// "user_name=SYSDBA" and "password=..."; the connection always speaks WIN1252, dialect 3.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override; // closes (see Close); never throws

    void SetDatabaseName(const QString &name);
    QString DatabaseName() const { return m_name; }
    void SetParams(const QStringList &params);
    QStringList &Params() { return m_params; }
    const QStringList &Params() const { return m_params; }

    // The transaction used by datasets that are given none.
    void SetDefaultTransaction(Transaction *transaction);
    Transaction *DefaultTransaction() const { return m_defaultTransaction; }

    void Open(); // attaches; does nothing when already connected
    // Takes over `other`'s connection (its name, parameters and attachment), which may have
    // been made on another thread; `other` is left closed. Both must be idle: this one not
    // connected, `other` connected without a transaction of its own.
    void TakeConnection(Database &other);
    // Ends every active transaction of this connection as it closes (rolled back unless
    // made with Transaction::OnClose::Commit), then detaches.
    void Close();
    // Also while the connection is lost and not yet made again (see requireAttachment).
    bool Connected() const { return bool(m_attachment) || m_lost; }

    // Creates the database file named by DatabaseName (default character set WIN1252,
    // dialect 3) and stays attached to it.
    void CreateDatabase(int pageSize = 8192);
    // Drops the attached database (its file is deleted) and disconnects.
    void DropDatabase();

    // Executes one statement in a transaction of its own, committed on success. "?" marks
    // parameters. Returns the output row of EXECUTE PROCEDURE / RETURNING, else empty.
    QVariantList Execute(const QString &sql, const QVariantList &params = {});

    // Connection internals for the classes of this layer.
    Firebird::IAttachment *attachment() const { return m_attachment.get(); }
    // Throws DataError when not connected. After a lost connection was reported (anywhere
    // in the process), the first use checks this one; when it is gone, what lived on it is
    // let go (connectionLost), it is made again (reconnected), or ConnectionLost is thrown
    // while the server does not answer, to be tried again at the next use.
    Firebird::IAttachment *requireAttachment() const;
    QList<Transaction *> transactions() const { return m_transactions; }

signals:
    void connected();
    // After the transactions ended, before detaching: statements are freed on it.
    void aboutToClose();
    void disconnected();
    // The connection was found gone: statements and cursors on it are let go, transactions
    // have lost their work. Then, once it is made again, reconnected().
    void connectionLost();
    void reconnected();

private:
    friend class Transaction;
    void attachTransaction(Transaction *t);
    void detachTransaction(Transaction *t);
    QByteArray buildDpb(bool forCreate, int pageSize) const;
    void attach(bool create = false, int pageSize = 0);
    void recover();
    // requireAttachment in two steps, so that a transaction start made again on a new
    // connection holds its handle before the datasets, read again, open in it.
    Firebird::IAttachment *restoredAttachment();
    void announceReconnection(); // reconnected(), once per connection made again

    QString m_name;
    QStringList m_params;
    Transaction *m_defaultTransaction = nullptr;
    QList<Transaction *> m_transactions;
    fb::Ref<Firebird::IAttachment> m_attachment;
    bool m_lost = false;            // gone, and not made again yet
    bool m_reconnectionDue = false; // made again, not yet announced
    unsigned m_checkedLosses = 0;   // losses reported when this one was last known good
};

} // namespace zdb
