#pragma once

#include <QString>
#include <QVariant>

namespace zfmt {

// A value as text by its display format: numbers by a number picture, dates and times by a
// date picture, numbers held as text ("1234.5") by a number picture too, document numbers
// (text or integer digits) by a digit picture ("999.999.999-99", Documents.h). An empty or
// unsuitable format gives the value's default text (numbers formatGeneral, dates dd/mm/yy,
// times hh:mm:ss, booleans "Sim"/"Não"). A null value gives the empty text.
QString formatValue(const QVariant &value, const QString &displayFormat);

} // namespace zfmt
