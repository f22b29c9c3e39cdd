#pragma once

// Internals of the data layer: reading a dataset's rows again when the server no longer
// holds what they show.

#include "platform/db/RecordSet.h"

#include <QMetaObject>

#include <functional>
#include <vector>

namespace zdb {
class Transaction;
}

namespace zdb::detail {

// Three ways the rows fall out of step with the server, each answered by reading again:
// - the connection was lost: the dataset lets go of its statements and cursor at once and,
//   once the connection is made again, runs its select again and goes back to the row it
//   was on;
// - a retaining rollback undid what the dataset wrote since the last commit: read again
//   the same way;
// - the edit of a row whose save was refused as stale is cancelled: that row is read again.
// A row in edit or changes not applied are never thrown away: the re-run waits for
// catchUp(), called once they are posted and applied, or cancelled.
class Resync {
public:
    // Lets go of the dataset's statements, cursor and other server-side objects.
    using DropServerObjects = std::function<void()>;
    // Reads one row again by its values as read; empty when it is no longer there.
    using ReadRow = std::function<std::vector<QVariant>(const std::vector<QVariant> &asRead)>;

    Resync(Query &dataset, const RowLayout &layout, DropServerObjects drop, ReadRow read);
    ~Resync();
    Resync(const Resync &) = delete;
    Resync &operator=(const Resync &) = delete;

    // The dataset now works in `transaction`: follows its commits and rollbacks and its
    // connection's loss and return.
    void watch(Transaction &transaction);
    // A change reached the server (not yet committed).
    void wrote() { m_writtenUncommitted = true; }
    // The dataset closed: nothing it wrote or missed is due any more.
    void closed();
    // After a post, cancel, apply or cancelled updates: the re-run the reconnection left due.
    void catchUp();
    // The edit of `row` was cancelled: a row refused as stale is read again, so the user
    // sees what the other workstation saved. When it cannot be read, it stays as it was.
    void cancelled(Record &row);

private:
    void connectionLost();
    void rolledBack(bool retaining);
    bool settled() const;
    void reopenOnRow();

    Query &m_dataset;
    const RowLayout &m_layout;
    DropServerObjects m_drop;
    ReadRow m_read;
    QMetaObject::Connection m_committed, m_rolledBack, m_lost, m_back;
    bool m_reopenDue = false;          // the connection was made again while a row was in edit
    bool m_writtenUncommitted = false; // a change reached the server since the last commit
};

} // namespace zdb::detail
