/*
 * Builds statement text from constant layouts, whose names are read as Latin-1 and put in
 * unquoted, so a name must already be valid SQL as it stands.
 */
#include "platform/db/SelectSql.h"

namespace zdb {

QStringList SelectFrom(const TableLayout &table, const QString &condition, const QString &order) {
    QStringList columns;
    for (const ColumnLayout &c : table.columns)
        columns << QString::fromLatin1(c.name);
    // Both texts go in with one arg call, so a "%" sequence inside the column list is not replaced
    // in turn.
    QStringList sql{QStringLiteral("SELECT %1 FROM %2")
                        .arg(columns.join(QStringLiteral(", ")), QString::fromLatin1(table.name))};
    if (!condition.isEmpty())
        sql << QStringLiteral("WHERE ") + condition;
    if (!order.isEmpty())
        sql << QStringLiteral("ORDER BY ") + order;
    return sql;
}

QString CallOf(const ProcedureLayout &procedure) {
    QStringList params;
    for (const ColumnLayout &p : procedure.params)
        params << QLatin1Char(':') + QString::fromLatin1(p.name);
    return (procedure.selectable ? QStringLiteral("SELECT * FROM ")
                                 : QStringLiteral("EXECUTE PROCEDURE ")) +
           QString::fromLatin1(procedure.name) +
           (params.isEmpty() ? QString()
                             : QStringLiteral("(%1)").arg(params.join(QStringLiteral(", "))));
}

} // namespace zdb
