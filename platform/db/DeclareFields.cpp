/*
 * Adds a field to the query for each column, reading names as Latin-1; the table overload passes
 * its columns on.
 */
#include "platform/db/DeclareFields.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace zdb {

void DeclareFields(Query &q, std::span<const ColumnLayout> columns) {
    for (const ColumnLayout &c : columns)
        q.AddField(QString::fromLatin1(c.name), c.type, c.size, c.scale)->SetRequired(c.required);
}

void DeclareFields(Query &q, const TableLayout &table) { DeclareFields(q, table.columns); }

} // namespace zdb
