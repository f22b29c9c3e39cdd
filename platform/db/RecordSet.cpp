#include "platform/db/RecordSet.h"

#include <algorithm>

namespace zdb::detail {

void RecordSet::clear() {
    m_records.clear();
    m_visible.clear();
}

int RecordSet::rowOfRecord(int record) const {
    const auto it = std::find(m_visible.begin(), m_visible.end(), record);
    return it == m_visible.end() ? -1 : int(it - m_visible.begin());
}

void RecordSet::append(Record rec, bool visible) {
    m_records.push_back(std::move(rec));
    if (visible)
        m_visible.push_back(int(m_records.size() - 1));
}

void RecordSet::insertAt(int r, Record rec) {
    const int at = r < rowCount() ? m_visible[size_t(r)] : recordCount();
    m_records.insert(m_records.begin() + at, std::move(rec));
    for (int &v : m_visible)
        if (v >= at)
            ++v;
    m_visible.insert(m_visible.begin() + r, at);
}

Record RecordSet::takeAt(int r) {
    const int at = m_visible[size_t(r)];
    Record rec = std::move(m_records[size_t(at)]);
    m_records.erase(m_records.begin() + at);
    m_visible.erase(m_visible.begin() + r);
    for (int &v : m_visible)
        if (v > at)
            --v;
    return rec;
}

void RecordSet::rebuild(const std::function<bool(const Record &)> &visible) {
    m_visible.clear();
    for (size_t i = 0; i < m_records.size(); ++i)
        if (visible(m_records[i]))
            m_visible.push_back(int(i));
}

} // namespace zdb::detail
