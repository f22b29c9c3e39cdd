#pragma once
// Display formats of data texts, in Brazilian conventions: "###,##0.00" shows 1.234,56,
// "dd/mm/yy" shows 05/01/26. An empty format gives the value's default text.

#include <QString>
#include <QVariant>

namespace zrep {

QString formatValue(const QVariant &value, const QString &displayFormat);
QString formatNumber(double value, const QString &pattern);
bool isEmptyValue(const QVariant &value);

} // namespace zrep
