#pragma once

// Internals of the data layer: a dataset's current row.

#include "platform/db/RecordSet.h"

namespace zdb::detail {

// Which of the visible rows is current, and whether a move ran into the first or the last
// one (bof, eof). A move is announced through the dataset: currentChanged, dataChanged for
// every field, then its AfterScroll hook.
class RowCursor {
public:
    // How moveTo moves. Eof and bof are both set when there are no rows; AtStart keeps bof
    // set, AtEnd eof. RowsChanged: the rows changed under the cursor, so the move is
    // announced even when the index stays the same (and so is "no row"). Quiet: nothing is
    // announced (opening announces itself).
    enum Move : unsigned { Step = 0, AtStart = 0x1, AtEnd = 0x2, RowsChanged = 0x4, Quiet = 0x8 };

    RowCursor(Query &dataset, const RecordSet &rows) : m_dataset(dataset), m_rows(rows) {}

    int row() const { return m_row; } // -1: none
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int first() const { return m_rows.rowCount() > 0 ? 0 : -1; }

    // Puts the cursor on visible row `row` (-1: none).
    void moveTo(int row, unsigned how = Step);
    // Moves without touching eof and bof; announced only when the index changes.
    void setCurrent(int row);
    void ranPastEnd() { m_eof = true; }
    void ranPastStart() { m_bof = true; }
    // The rows are rebuilt under the cursor: no current row until moveTo, nothing announced.
    void drop() { m_row = -1; }

private:
    Query &m_dataset;
    const RecordSet &m_rows;
    int m_row = -1;
    bool m_eof = true, m_bof = true;
};

} // namespace zdb::detail
