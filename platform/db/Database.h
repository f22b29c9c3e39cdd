#pragma once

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
    ~Database() override; // closes (committing active transactions); never throws

    void SetDatabaseName(const QString &name);
    QString DatabaseName() const { return m_name; }
    void SetParams(const QStringList &params);
    QStringList &Params() { return m_params; }
    const QStringList &Params() const { return m_params; }

    // The transaction used by datasets that are given none.
    void SetDefaultTransaction(Transaction *transaction);
    Transaction *DefaultTransaction() const { return m_defaultTransaction; }

    void Open();  // attaches; does nothing when already connected
    void Close(); // commits every active transaction of this connection, then detaches
    bool Connected() const { return m_attachment != nullptr; }

    // Creates the database file named by DatabaseName (default character set WIN1252,
    // dialect 3) and stays attached to it.
    void CreateDatabase(int pageSize = 8192);
    // Drops the attached database (its file is deleted) and disconnects.
    void DropDatabase();

    // Executes one statement in a transaction of its own, committed on success. "?" marks
    // parameters. Returns the output row of EXECUTE PROCEDURE / RETURNING, else empty.
    QVariantList Execute(const QString &sql, const QVariantList &params = {});

    // Connection internals for the classes of this layer.
    Firebird::IAttachment *attachment() const { return m_attachment; }
    Firebird::IAttachment *requireAttachment() const; // throws DataError when not connected
    QList<Transaction *> transactions() const { return m_transactions; }

signals:
    void connected();
    // After the transactions ended, before detaching: statements are freed on it.
    void aboutToClose();
    void disconnected();

private:
    friend class Transaction;
    void attachTransaction(Transaction *t);
    void detachTransaction(Transaction *t);
    QByteArray buildDpb(bool forCreate, int pageSize) const;

    QString m_name;
    QStringList m_params;
    Transaction *m_defaultTransaction = nullptr;
    QList<Transaction *> m_transactions;
    Firebird::IAttachment *m_attachment = nullptr;
};

} // namespace zdb
