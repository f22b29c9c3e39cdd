/*
 * Holds a table's refresh, modify, insert and delete statements as lines of text, with a parsed
 * shape beside the modify text. SetModifySQL takes the text and parses the shape from it;
 * SetFromLayout builds the shape from the layout and takes the text from it. Both set the two
 * together, because they must describe the same update.
 */
#include "platform/db/UpdateSql.h"

#include "platform/db/ModifyStatement.h"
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

UpdateSql::UpdateSql(QObject *parent) : QObject(parent) {}

UpdateSql::~UpdateSql() = default;

void UpdateSql::SetModifySQL(const QStringList &sql) {
    m_modify = sql;
    std::optional<detail::ModifyStatement> shape = detail::ModifyStatement::parse(sql.join(u'\n'));
    // Text that parse can't take apart leaves the shape null, while m_modify still keeps the text.
    m_modifyShape.reset(shape ? new detail::ModifyStatement(std::move(*shape)) : nullptr);
}

void UpdateSql::SetFromLayout(const TableLayout &table) {
    const QString name = QString::fromLatin1(table.name);
    QStringList columns, values;
    std::vector<detail::ModifyStatement::Assignment> assignments;
    for (const ColumnLayout &c : table.columns) {
        const QString column = QString::fromLatin1(c.name);
        columns << column;
        assignments.push_back({QStringLiteral("%1 = :%1").arg(column), column, column});
        values << QLatin1Char(':') + column;
    }
    const QString byKey = QStringLiteral("WHERE ") + keyCondition(table, QString());
    // With key ID the refresh looks for ID = :ID, the update and delete for ID = :OLD_ID. The
    // update also assigns ID = :ID, so separate names let it change the key itself.
    const QString byOldKey = QStringLiteral("WHERE ") + keyCondition(table, QStringLiteral("OLD_"));
    m_refresh = {QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), name),
                 byKey};
    m_modifyShape = std::make_unique<const detail::ModifyStatement>(
        name, keyCondition(table, QStringLiteral("OLD_")), std::move(assignments));
    m_modify = m_modifyShape->lines();
    m_insert = {QStringLiteral("INSERT INTO %1").arg(name),
                QStringLiteral("  (%1)").arg(columns.join(QStringLiteral(", "))),
                QStringLiteral("VALUES"),
                QStringLiteral("  (%1)").arg(values.join(QStringLiteral(", ")))};
    m_delete = {QStringLiteral("DELETE FROM %1").arg(name), byOldKey};
}

} // namespace zdb
