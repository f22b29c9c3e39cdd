#include "platform/db/Transaction.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/FbApi.h"
#include "platform/db/Statement.h"

#include <QtGlobal>

#include <ibase.h>

namespace zdb {

using namespace Firebird;

Transaction::Transaction(QObject *parent) : QObject(parent) {}

Transaction::Transaction(Database *database, QObject *parent)
    : Transaction(database, OnClose::Rollback, parent) {}

Transaction::Transaction(Database *database, OnClose onClose, QObject *parent)
    : QObject(parent), m_onClose(onClose) {
    SetDatabase(database);
}

Transaction::~Transaction() {
    try {
        close();
    } catch (const std::exception &e) {
        // Thrown from here it would end the program, or take the place of the error that
        // is destroying this transaction. What a lost or released transaction did is rolled
        // back by the server.
        qWarning("A transação não pôde ser encerrada: %s", e.what());
        databaseGone();
    }
    if (m_database)
        m_database->detachTransaction(this);
}

void Transaction::close() {
    if (!Active())
        return;
    if (m_onClose == OnClose::Commit)
        Commit();
    else
        Rollback();
}

void Transaction::SetDatabase(Database *database) {
    if (database == m_database)
        return;
    if (Active())
        throw DataError(QStringLiteral("A transação ativa não pode mudar de banco de dados."));
    if (m_database)
        m_database->detachTransaction(this);
    m_database = database;
    if (m_database)
        m_database->attachTransaction(this);
}

void Transaction::SetParams(const QStringList &params) {
    if (Active())
        throw DataError(QStringLiteral("Os parâmetros de uma transação ativa não podem mudar."));
    m_params = params;
}

QByteArray Transaction::buildTpb() const {
    QByteArray tpb(1, char(isc_tpb_version3));
    for (const QString &raw : m_params) {
        const QString p = raw.trimmed().toLower();
        if (p.isEmpty())
            continue;
        if (p == u"read_committed")
            tpb += char(isc_tpb_read_committed);
        else if (p == u"rec_version")
            tpb += char(isc_tpb_rec_version);
        else if (p == u"no_rec_version")
            tpb += char(isc_tpb_no_rec_version);
        else if (p == u"nowait")
            tpb += char(isc_tpb_nowait);
        else if (p == u"wait")
            tpb += char(isc_tpb_wait);
        else if (p == u"concurrency")
            tpb += char(isc_tpb_concurrency);
        else if (p == u"consistency")
            tpb += char(isc_tpb_consistency);
        else if (p == u"read")
            tpb += char(isc_tpb_read);
        else if (p == u"write")
            tpb += char(isc_tpb_write);
        else
            throw DataError(
                QStringLiteral("Parâmetro de transação desconhecido: \"%1\".").arg(raw));
    }
    return tpb;
}

void Transaction::StartTransaction() {
    if (Active())
        throw DataError(QStringLiteral("A transação já está ativa."));
    if (!m_database)
        throw DataError(QStringLiteral("A transação não tem banco de dados."));
    // A connection made again here is announced once this transaction holds its handle:
    // the datasets read again then open in it instead of starting it a second time.
    IAttachment *att = m_database->restoredAttachment();
    const QByteArray tpb = buildTpb();
    fb::Status st;
    fb::Ref<ITransaction> handle(att->startTransaction(
        &st, unsigned(tpb.size()), reinterpret_cast<const unsigned char *>(tpb.constData())));
    if (st.failed())
        st.raise();
    m_handle = std::move(handle);
    emit started();
    m_database->announceReconnection();
}

void Transaction::EnsureActive() {
    if (!Active())
        StartTransaction();
}

ITransaction *Transaction::requireHandle() {
    EnsureActive();
    return m_handle.get();
}

void Transaction::databaseGone() {
    emit aboutToEnd();
    m_handle.reset();
}

void Transaction::connectionGone() { m_handle.reset(); }

void Transaction::Commit() { end(Ending::Commit); }
void Transaction::Rollback() { end(Ending::Rollback); }
void Transaction::CommitRetaining() { end(Ending::CommitRetaining); }
void Transaction::RollbackRetaining() { end(Ending::RollbackRetaining); }

// A hard end closes the datasets first and lets the handle go (the server released it); a
// retaining one keeps both.
void Transaction::end(Ending how) {
    if (!Active())
        throw DataError(QStringLiteral("A transação não está ativa."));
    const bool retaining = how == Ending::CommitRetaining || how == Ending::RollbackRetaining;
    const bool commit = how == Ending::Commit || how == Ending::CommitRetaining;
    if (!retaining)
        emit aboutToEnd();
    fb::Status st;
    switch (how) {
    case Ending::Commit:
        m_handle->commit(&st);
        break;
    case Ending::Rollback:
        m_handle->rollback(&st);
        break;
    case Ending::CommitRetaining:
        m_handle->commitRetaining(&st);
        break;
    case Ending::RollbackRetaining:
        m_handle->rollbackRetaining(&st);
        break;
    }
    if (st.failed())
        raiseFailedEnd(st, commit);
    if (!retaining)
        m_handle.disown();
    if (commit)
        emit committed(retaining);
    else
        emit rolledBack(retaining);
}

// Throws the error of a failed end. The transaction stays usable, except when the connection
// is gone: then the handle is let go, and a commit says that its work was not saved.
void Transaction::raiseFailedEnd(fb::Status &st, bool commit) {
    try {
        st.raise();
    } catch (const ConnectionLost &e) {
        m_handle.reset();
        if (!commit)
            throw;
        emit commitLost();
        throw ConnectionLost(e.serverText(), e.codes(), ConnectionLost::During::Commit);
    }
}

QVariantList Transaction::Execute(const QString &sql, const QVariantList &params) {
    if (!m_database)
        throw DataError(QStringLiteral("A transação não tem banco de dados."));
    IAttachment *att = m_database->requireAttachment();
    ITransaction *tra = requireHandle();
    fb::Statement stmt(att, tra, sql);
    stmt.bind(params, tra);
    if (stmt.returnsRows())
        return stmt.fetchFirstRow(tra);
    stmt.execute(tra);
    if (stmt.type() == isc_info_sql_stmt_exec_procedure || !stmt.columns().empty())
        return stmt.outputRow(tra);
    return {};
}

} // namespace zdb
