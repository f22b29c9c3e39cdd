#include "platform/db/RowCursor.h"

namespace zdb::detail {

void RowCursor::moveTo(int row, unsigned how) {
    const bool empty = m_rows.rowCount() == 0;
    m_eof = (how & AtEnd) || empty;
    m_bof = (how & AtStart) || empty;
    if (how & Quiet) {
        m_row = row;
        return;
    }
    if (how & RowsChanged)
        m_row = -1;
    if (row >= 0)
        setCurrent(row);
    else if (how & RowsChanged)
        emit m_dataset.currentChanged(0);
}

void RowCursor::setCurrent(int row) {
    if (row == m_row)
        return;
    m_row = row;
    emit m_dataset.currentChanged(m_dataset.RecNo());
    emit m_dataset.dataChanged(nullptr);
    if (m_dataset.AfterScroll)
        m_dataset.AfterScroll(m_dataset);
}

} // namespace zdb::detail
