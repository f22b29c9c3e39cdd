#include "platform/db/UpdateSql.h"

#include "platform/db/TableLayout.h"

namespace zdb {

namespace {

// "K1 = :PREFIXK1 AND K2 = :PREFIXK2"
QString keyCondition(const TableLayout &table, const QString &prefix) {
    QStringList parts;
    for (const char *k : table.key)
        parts << QStringLiteral("%1 = :%2%1").arg(QLatin1String(k), prefix);
    return parts.join(QStringLiteral(" AND "));
}

} // namespace

void UpdateSql::SetFromLayout(const TableLayout &table) {
    const QString name = QString::fromLatin1(table.name);
    QStringList columns, assignments, values;
    for (const ColumnLayout &c : table.columns) {
        const QString column = QString::fromLatin1(c.name);
        columns << column;
        assignments << QStringLiteral("  %1 = :%1").arg(column);
        values << QLatin1Char(':') + column;
    }
    const QString byKey = QStringLiteral("WHERE ") + keyCondition(table, QString());
    const QString byOldKey = QStringLiteral("WHERE ") + keyCondition(table, QStringLiteral("OLD_"));
    m_refresh = {QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), name),
                 byKey};
    m_modify = {QStringLiteral("UPDATE %1 SET").arg(name), assignments.join(QStringLiteral(",\n")),
                byOldKey};
    m_insert = {QStringLiteral("INSERT INTO %1").arg(name),
                QStringLiteral("  (%1)").arg(columns.join(QStringLiteral(", "))),
                QStringLiteral("VALUES"),
                QStringLiteral("  (%1)").arg(values.join(QStringLiteral(", ")))};
    m_delete = {QStringLiteral("DELETE FROM %1").arg(name), byOldKey};
}

} // namespace zdb
