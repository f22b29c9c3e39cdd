#pragma once

// Internals of the data layer: the rows a dataset holds.

#include "platform/db/Query.h"
#include "platform/db/RowLayout.h"

#include <functional>
#include <vector>

namespace zdb::detail {

struct Record {
    RowData data;     // current values; empty for the row being inserted
    RowData original; // as read from the server, while a cached modification is pending
    UpdateStatus status = UpdateStatus::Unmodified;
    bool stale = false; // a save was refused: another workstation changed it since it was read
};

// Every fetched or new record in order, and the visible ones among them (a client-side
// filter hides the others) as "rows".
class RecordSet {
public:
    void clear();

    int rowCount() const { return int(m_visible.size()); }
    Record &row(int r) { return m_records[size_t(m_visible[size_t(r)])]; }
    const Record &row(int r) const { return m_records[size_t(m_visible[size_t(r)])]; }
    int recordOfRow(int r) const { return m_visible[size_t(r)]; }
    int rowOfRecord(int record) const; // -1 when hidden
    Record &record(int index) { return m_records[size_t(index)]; }
    int recordCount() const { return int(m_records.size()); }
    std::vector<Record> &records() { return m_records; }
    const std::vector<Record> &records() const { return m_records; }

    void append(Record rec, bool visible); // a fetched record
    void insertAt(int r,
                  Record rec); // before row r's record (at the end for rowCount()), shown as row r
    Record takeAt(int r);      // removes row r and its record
    void rebuild(const std::function<bool(const Record &)> &visible);

private:
    std::vector<Record> m_records;
    std::vector<int> m_visible; // record index of each row
};

} // namespace zdb::detail
