/*
 * Owns one Firebird attachment, builds its parameter block and brings it back after a loss. Open,
 * CreateDatabase and recovery all go through attach; work on the connection asks
 * requireAttachment, which pings only when the process-wide loss counter has moved since the last
 * check. Transactions register here, so that Close, DropDatabase and recovery can end them or let
 * them go before the attachment goes. Signals tell the datasets when to free statements and when
 * to read again.
 */
#include "platform/db/Database.h"

#include "platform/db/Errors.h"
#include "platform/db/FbApi.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <ibase.h>

namespace zdb {

using namespace Firebird;

Database::Database(QObject *parent) : QObject(parent) {}

Database::~Database() {
    try {
        Close();
    } catch (const Error &) {
        // Nothing sensible to do with a failed detach while being destroyed.
    }
    // Transactions may outlive this object, so those still registered lose their pointer to it.
    for (Transaction *t : std::as_const(m_transactions))
        t->m_database = nullptr;
}

void Database::SetDatabaseName(const QString &name) {
    if (Connected())
        throw DataError(
            QStringLiteral("O nome do banco de dados não pode mudar com a conexão aberta."));
    m_name = name;
}

void Database::SetParams(const QStringList &params) { m_params = params; }

void Database::SetDefaultTransaction(Transaction *transaction) {
    m_defaultTransaction = transaction;
    if (transaction && transaction->GetDatabase() != this)
        transaction->SetDatabase(this);
}

QByteArray Database::buildDpb(bool forCreate, int pageSize) const {
    fb::Status st;
    fb::Ref<IXpbBuilder> dpb(fb::util()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
    st.check();
    for (const QString &line : m_params) {
        // Only the first '=' splits: "Password=a=b" gives the key "password" and the value "a=b".
        // The key is trimmed and lowercased, the value is kept as typed.
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed().toLower();
        const QByteArray value = line.mid(eq + 1).toUtf8();
        if (key.isEmpty())
            continue;
        if (key == u"user_name" || key == u"user")
            dpb->insertString(&st, isc_dpb_user_name, value.constData());
        else if (key == u"password")
            dpb->insertString(&st, isc_dpb_password, value.constData());
        else if (key == u"sql_role_name")
            dpb->insertString(&st, isc_dpb_sql_role_name, value.constData());
        else if (key == u"lc_ctype" || key == u"sql_dialect")
            continue; // the connection always speaks WIN1252, dialect 3
        else
            throw DataError(QStringLiteral("Parâmetro de conexão desconhecido: \"%1\".").arg(line));
        st.check();
    }
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    // Declares the strings as UTF-8, matching the toUtf8 conversions of the values here and of the
    // name in attach.
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    if (forCreate) {
        dpb->insertString(&st, isc_dpb_set_db_charset, "WIN1252");
        dpb->insertInt(&st, isc_dpb_page_size, pageSize);
        dpb->insertInt(&st, isc_dpb_set_db_sql_dialect, 3);
    }
    st.check();
    const unsigned len = dpb->getBufferLength(&st);
    const unsigned char *buf = dpb->getBuffer(&st);
    st.check();
    return QByteArray(reinterpret_cast<const char *>(buf), int(len));
}

void Database::attach(const bool create, const int pageSize) {
    const QByteArray dpb = buildDpb(create, pageSize);
    const QByteArray name = m_name.toUtf8();
    const auto length = unsigned(dpb.size());
    const auto *buffer = reinterpret_cast<const unsigned char *>(dpb.constData());
    fb::Status st;
    fb::Ref<IProvider> provider(fb::master()->getDispatcher());
    fb::Ref<IAttachment> attachment(
        create ? provider->createDatabase(&st, name.constData(), length, buffer)
               : provider->attachDatabase(&st, name.constData(), length, buffer));
    if (st.failed())
        st.raise();
    // Reached only after success, so a failed attach leaves both members as they were. Losses
    // counted up to this moment do not concern the new attachment.
    m_attachment = std::move(attachment);
    m_checkedLosses = detail::connectionLosses();
}

void Database::Open() {
    if (Connected())
        return;
    if (m_name.isEmpty())
        throw DataError(QStringLiteral("O nome do banco de dados não foi informado."));
    try {
        attach();
    } catch (const ConnectionLost &e) {
        // Thrown again as Connecting so that the message is the server's text alone, without the
        // advice about typed data that fits a loss during work.
        throw ConnectionLost(e.serverText(), e.codes(), ConnectionLost::During::Connecting);
    }
    emit connected();
}

void Database::TakeConnection(Database &other) {
    if (Connected() || !other.m_attachment || !other.m_transactions.isEmpty())
        throw DataError(QStringLiteral("A conexão não pôde ser passada adiante."));
    m_name = other.m_name;
    m_params = other.m_params;
    m_attachment = std::move(other.m_attachment);
    // The count travels with the attachment, so a loss reported since `other` last checked still
    // makes the first use here ping.
    m_checkedLosses = other.m_checkedLosses;
    emit connected();
}

IAttachment *Database::requireAttachment() const {
    auto *self = const_cast<Database *>(this);
    IAttachment *attachment = self->restoredAttachment();
    self->announceReconnection();
    return attachment;
}

IAttachment *Database::restoredAttachment() {
    // With the count noted at 2, a loss on any connection in the process makes it 3 and leads to a
    // ping here; m_lost goes straight to a new attach.
    if (m_lost || (m_attachment && m_checkedLosses != detail::connectionLosses()))
        recover();
    if (!m_attachment)
        throw DataError(QStringLiteral("O banco de dados não está conectado."));
    return m_attachment.get();
}

void Database::recover() {
    if (m_attachment) {
        // Noted before the ping, so a loss reported by another thread meanwhile still leaves a
        // difference and causes another check. If the ping succeeds, the connection is kept and
        // nothing is announced.
        m_checkedLosses = detail::connectionLosses();
        fb::Status st;
        m_attachment->ping(&st);
        if (!st.failed())
            return;
        // Gone: what lived on it is let go without asking the server; the server has
        // rolled back what its transactions did.
        emit connectionLost();
        for (Transaction *t : QList<Transaction *>(m_transactions))
            t->connectionGone();
        m_attachment.reset();
        // Keeps Connected() true if the attach below fails; the next use then finds no attachment
        // and only attaches, without signalling the loss twice.
        m_lost = true;
    }
    attach(); // ConnectionLost while the server does not answer: tried again at the next use
    m_lost = false;
    m_reconnectionDue = true;
}

// The datasets read again on reconnected() start their transactions: that happens here,
// never inside a transaction start.
void Database::announceReconnection() {
    if (!m_reconnectionDue)
        return;
    // Cleared before the signal, so a slot that calls requireAttachment does not announce the same
    // reconnection again.
    m_reconnectionDue = false;
    emit reconnected();
}

void Database::CreateDatabase(int pageSize) {
    if (Connected())
        throw DataError(QStringLiteral("Feche a conexão antes de criar um banco de dados."));
    if (m_name.isEmpty())
        throw DataError(QStringLiteral("O nome do banco de dados não foi informado."));
    attach(true, pageSize);
    emit connected();
}

void Database::Close() {
    if (!Connected())
        return;
    m_reconnectionDue = false;
    if (!m_attachment) { // lost and not made again: nothing of it is left on the server
        m_lost = false;
        emit aboutToClose();
        emit disconnected();
        return;
    }
    // Active transactions end as they close; a failure still lets the connection go, and
    // is reported afterwards.
    std::exception_ptr firstError;
    for (Transaction *t : QList<Transaction *>(m_transactions)) {
        try {
            t->close();
        } catch (const Error &) {
            if (!firstError)
                firstError = std::current_exception();
            t->databaseGone();
        }
    }
    emit aboutToClose();
    fb::Status st;
    m_attachment->detach(&st);
    if (!st.failed())
        m_attachment.disown(); // a successful detach released it
    // After a failed detach the reference is still held and is released here; after a successful
    // one disown has already given it up.
    m_attachment.reset();
    emit disconnected();
    if (firstError)
        std::rethrow_exception(firstError);
}

void Database::DropDatabase() {
    // Restores a lost connection first, since the drop needs a live one. A failing rollback or
    // drop throws before disown, which leaves the attachment in place.
    IAttachment *att = requireAttachment();
    for (Transaction *t : QList<Transaction *>(m_transactions))
        if (t->Active())
            t->Rollback();
    emit aboutToClose();
    fb::Status st;
    att->dropDatabase(&st);
    st.check();
    m_attachment.disown(); // a successful drop released it
    emit disconnected();
}

QVariantList Database::Execute(const QString &sql, const QVariantList &params) {
    Transaction t(this);
    QVariantList out = t.Execute(sql, params);
    // An exception from Execute leaves before this line, so a failed statement is not committed.
    t.Commit();
    return out;
}

void Database::attachTransaction(Transaction *t) {
    if (!m_transactions.contains(t))
        m_transactions.append(t);
}

void Database::detachTransaction(Transaction *t) {
    m_transactions.removeAll(t);
    // The default is a plain pointer, so without this, datasets given no transaction would go on
    // using a detached one.
    if (m_defaultTransaction == t)
        m_defaultTransaction = nullptr;
}

} // namespace zdb
