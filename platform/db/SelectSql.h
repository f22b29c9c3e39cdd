#pragma once
// Selects written from a record layout (TableLayout.h), as UpdateSql::SetFromLayout writes a
// table's update statements: a program names no column or parameter of its own in them.

#include "platform/db/TableLayout.h"

#include <QString>
#include <QStringList>

namespace zdb {

// "SELECT <the layout's columns> FROM table", then "WHERE condition" and "ORDER BY order"
// when given.
QStringList SelectFrom(const TableLayout &table, const QString &condition = {},
                       const QString &order = {});
// A procedure called with its parameters by name: "SELECT * FROM P(:A, :B)" for a selectable
// one, "EXECUTE PROCEDURE P(:A, :B)" for another; without parameters no parentheses.
QString CallOf(const ProcedureLayout &procedure);

} // namespace zdb
