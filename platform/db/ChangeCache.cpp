#include "platform/db/ChangeCache.h"

#include "platform/db/Transaction.h"
#include "platform/db/Undo.h"

#include <algorithm>

namespace zdb::detail {

namespace {
bool changed(const Record &r) { return r.status != UpdateStatus::Unmodified && r.data; }
} // namespace

Record ChangeCache::post(int index, RowData values, bool inserted) {
    Record &rec = m_rows.record(index);
    Record before{rec.data ? m_layout.copy(rec.data.get()) : nullptr,
                  rec.original ? m_layout.copy(rec.original.get()) : nullptr, rec.status};
    if (inserted) {
        rec.status = UpdateStatus::Inserted;
    } else if (rec.status == UpdateStatus::Unmodified) {
        rec.original = std::move(rec.data);
        rec.status = UpdateStatus::Modified;
    }
    rec.data = std::move(values);
    return before;
}

void ChangeCache::takeBack(int index, Record before) {
    Record &rec = m_rows.record(index); // keeps `stale`: the refusal may have set it
    rec.data = std::move(before.data);
    rec.original = std::move(before.original);
    rec.status = before.status;
}

bool ChangeCache::queueDelete(const Record &removed) {
    if (removed.status == UpdateStatus::Inserted)
        return false;
    const char *old = removed.original ? removed.original.get() : removed.data.get();
    m_deleted.push_back(Record{m_layout.copy(old), {}, UpdateStatus::Deleted});
    return true;
}

void ChangeCache::dropLastDelete() {
    if (!m_deleted.empty())
        m_deleted.pop_back();
}

bool ChangeCache::pending() const {
    const std::vector<Record> &records = m_rows.records();
    return !m_deleted.empty() || std::any_of(records.begin(), records.end(), [](const Record &r) {
        return r.status != UpdateStatus::Unmodified;
    });
}

size_t ChangeCache::count() const {
    const std::vector<Record> &records = m_rows.records();
    return m_deleted.size() + size_t(std::count_if(records.begin(), records.end(), changed));
}

std::vector<int> ChangeCache::apply(Transaction &transaction, const Write &write) {
    // All or nothing: with several changes, a savepoint lets a refused row undo the rows
    // written before it (one statement alone is atomic already).
    const bool savepoint = count() > 1;
    if (savepoint)
        transaction.Execute(QStringLiteral("SAVEPOINT ZDB_APPLY_UPDATES"));
    Undo undo([&] {
        if (!savepoint)
            return;
        transaction.Execute(QStringLiteral("ROLLBACK TO SAVEPOINT ZDB_APPLY_UPDATES"));
        transaction.Execute(QStringLiteral("RELEASE SAVEPOINT ZDB_APPLY_UPDATES ONLY"));
    });
    for (const Record &r : m_deleted)
        write(UpdateWriter::Delete, nulls(), m_layout.values(r.data.get()), -1);
    std::vector<std::pair<int, std::vector<QVariant>>> written;
    for (int i = 0; i < m_rows.recordCount(); ++i) {
        const Record &r = m_rows.record(i);
        if (!changed(r))
            continue;
        const auto kind =
            r.status == UpdateStatus::Inserted ? UpdateWriter::Insert : UpdateWriter::Modify;
        const std::vector<QVariant> old = r.original ? m_layout.values(r.original.get()) : nulls();
        written.emplace_back(i, write(kind, m_layout.values(r.data.get()), old, i));
    }
    if (savepoint)
        transaction.Execute(QStringLiteral("RELEASE SAVEPOINT ZDB_APPLY_UPDATES ONLY"));
    undo.dismiss();

    m_deleted.clear();
    std::vector<int> records;
    for (auto &[index, values] : written) {
        Record &r = m_rows.record(index);
        r.data = m_layout.packValues(values);
        r.original.reset();
        r.status = UpdateStatus::Unmodified;
        records.push_back(index);
    }
    ++m_generation;
    return records;
}

void ChangeCache::cancel() {
    std::vector<Record> kept;
    for (Record &r : m_rows.records()) {
        if (r.status == UpdateStatus::Inserted)
            continue;
        if (r.status == UpdateStatus::Modified) {
            r.data = std::move(r.original);
            r.status = UpdateStatus::Unmodified;
        }
        kept.push_back(std::move(r));
    }
    for (Record &r : m_deleted) {
        r.status = UpdateStatus::Unmodified;
        kept.push_back(std::move(r));
    }
    m_deleted.clear();
    m_rows.records() = std::move(kept);
}

void ChangeCache::clear() { m_deleted.clear(); }

} // namespace zdb::detail
