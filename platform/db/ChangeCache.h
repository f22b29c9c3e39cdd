#pragma once

// Internals of the data layer: cached updates, the changes a dataset keeps until it
// applies them.

#include "platform/db/RecordSet.h"
#include "platform/db/UpdateWriter.h"

#include <functional>
#include <vector>

namespace zdb {
class Transaction;
}

namespace zdb::detail {

// A posted row carries its change in the dataset's rows (inserted; or modified, keeping
// the values read from the server as its original); a deleted row waits in a queue.
// Applying writes them all or none; cancelling puts the rows back as they were read.
class ChangeCache {
public:
    ChangeCache(RecordSet &rows, const RowLayout &layout) : m_rows(rows), m_layout(layout) {}

    // Writes one change: values by field index, now and as read; `record` is the row's
    // record, -1 for a queued delete. Returns the row's values afterwards.
    using Write = std::function<std::vector<QVariant>(
        UpdateWriter::Kind kind, const std::vector<QVariant> &now, const std::vector<QVariant> &old,
        int record)>;

    // The posted values of record `index`; returns the record as it was, for takeBack.
    Record post(int index, RowData values, bool inserted);
    // Puts back the record post() found (applying that post was refused).
    void takeBack(int index, Record before);
    // A row taken out of the rows waits for its delete, unless it was never written.
    // Returns whether it was queued.
    bool queueDelete(const Record &removed);
    void dropLastDelete(); // the delete just queued was refused

    bool pending() const;
    // Writes every pending change (inside a savepoint of `transaction` when there are
    // several: all or none) and marks them written; returns the records written. On
    // failure everything stays pending and the error propagates.
    std::vector<int> apply(Transaction &transaction, const Write &write);
    // Inserted rows go, modified ones get back their values as read, deleted ones come
    // back (at the end). The caller rebuilds the visible rows.
    void cancel();
    void clear(); // the rows were let go

    // Counts the applies: a change posted before the last one is no longer pending.
    quint64 generation() const { return m_generation; }

private:
    size_t count() const;
    std::vector<QVariant> nulls() const { return std::vector<QVariant>(size_t(m_layout.count())); }

    RecordSet &m_rows;
    const RowLayout &m_layout;
    std::vector<Record> m_deleted;
    quint64 m_generation = 0;
};

} // namespace zdb::detail
