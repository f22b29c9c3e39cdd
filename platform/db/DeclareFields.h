#pragma once
// A query's fields declared from a record layout (platform/db/TableLayout.h), the way a
// program's names header describes its tables and procedures.

#include "platform/db/TableLayout.h"

namespace zdb {

class Query;

// One field per column, in order: the column's name, type, size and scale, required when
// the column is. The query must be closed. A procedure's query takes `procedure.results`.
void DeclareFields(Query &q, std::span<const ColumnLayout> columns);
void DeclareFields(Query &q, const TableLayout &table);

} // namespace zdb
