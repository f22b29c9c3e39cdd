#pragma once

#include <QString>
#include <QVariant>

namespace zdb {
class Field;
}

// How a field's value reads as text in the controls, and how typed text becomes a value.
namespace zdbctl::fieldtext {

// What a grid or an unfocused edit shows: the display format ("###,##0.00"), currency
// ("R$ 1.234,56"), dates dd/mm/yy, the edit mask's layout when the field has one.
QString display(const zdb::Field &field, const QVariant &value);
// What an edit shows while the user types: the edit format ("0.00" -> "1234,50"); without
// one, amounts without grouping ("1234,50") and other numbers in their shortest form.
QString edit(const zdb::Field &field, const QVariant &value);
// The value for typed text, converted to the field's type; an empty text (or a mask with
// nothing typed) is null. Throws zdb::DataError with a Portuguese message otherwise.
QVariant parse(const zdb::Field &field, const QString &text);
// Whether the field's values are numbers (shown right-aligned).
bool isNumeric(const zdb::Field &field);

} // namespace zdbctl::fieldtext
