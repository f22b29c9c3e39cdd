#include "platform/db/Resync.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace zdb::detail {

Resync::Resync(Query &dataset, const RowLayout &layout, DropServerObjects drop, ReadRow read)
    : m_dataset(dataset), m_layout(layout), m_drop(std::move(drop)), m_read(std::move(read)) {}

Resync::~Resync() {
    for (const auto &c : {m_committed, m_rolledBack, m_lost, m_back})
        QObject::disconnect(c);
}

void Resync::watch(Transaction &transaction) {
    for (const auto &c : {m_committed, m_rolledBack, m_lost, m_back})
        QObject::disconnect(c);
    m_committed = QObject::connect(&transaction, &Transaction::committed, &m_dataset,
                                   [this] { m_writtenUncommitted = false; });
    m_rolledBack = QObject::connect(&transaction, &Transaction::rolledBack, &m_dataset,
                                    [this](bool retaining) { rolledBack(retaining); });
    if (Database *db = transaction.GetDatabase()) {
        m_lost = QObject::connect(db, &Database::connectionLost, &m_dataset,
                                  [this] { connectionLost(); });
        m_back = QObject::connect(db, &Database::reconnected, &m_dataset, [this] { catchUp(); });
    }
}

void Resync::closed() {
    m_writtenUncommitted = false;
    m_reopenDue = false;
}

// The statements and cursor are let go (their server side is gone); the rows, a row in
// edit and changes not applied stay.
void Resync::connectionLost() {
    m_drop();
    m_writtenUncommitted = false; // its transaction's work is gone with it
    if (m_dataset.Active())
        m_reopenDue = true;
}

void Resync::catchUp() {
    if (!m_reopenDue || !settled())
        return;
    m_reopenDue = false;
    reopenOnRow();
}

// A retaining rollback undid on the server what this dataset wrote since the last commit;
// its rows would still show it (and a later save of such a row would write it again).
void Resync::rolledBack(bool retaining) {
    if (retaining && m_writtenUncommitted && settled())
        reopenOnRow();
}

void Resync::cancelled(Record &row) {
    if (!row.stale || row.status != UpdateStatus::Unmodified || !m_dataset.CanModify())
        return;
    row.stale = false;
    try {
        const std::vector<QVariant> now = m_read(m_layout.values(row.data.get()));
        if (!now.empty())
            row.data = m_layout.packValues(now);
    } catch (const Error &) {
        // The connection may be gone: the row keeps what was read before.
    }
}

// Re-reading loses nothing: no row in edit, no changes waiting.
bool Resync::settled() const {
    return m_dataset.State() == DatasetState::Browse && !m_dataset.UpdatesPending();
}

// Runs the select again and goes back to the row number it was on; when that fails (the
// connection may be gone) the dataset stays closed rather than showing rows the server may
// no longer have.
void Resync::reopenOnRow() {
    const int recNo = m_dataset.RecNo();
    try {
        m_dataset.Close();
        m_dataset.Open();
        if (recNo > 1) {
            m_dataset.FetchMore(recNo - m_dataset.RecordCount());
            m_dataset.SetRecNo(std::min(recNo, m_dataset.RecordCount()));
        }
    } catch (const Error &) {
        // Stays closed.
    }
}

} // namespace zdb::detail
