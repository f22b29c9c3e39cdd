#pragma once

#include "platform/db/FieldType.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace zdb {

class Query;
namespace detail {
class FieldList;
}

// A field of a dataset: presentation settings plus access to the value of the dataset's
// current row (or of the row being edited). Fields are owned by their Query.
class Field {
public:
    Field(Query *dataset, const QString &name, FieldType type, int size, int scale);
    Field(const Field &) = delete;
    Field &operator=(const Field &) = delete;

    Query *DataSet() const { return m_dataset; }
    QString FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    int Size() const { return m_size; }   // characters for text types
    int Scale() const { return m_scale; } // digits after the point for Numeric
    int Index() const { return m_index; } // position in the dataset's field list

    bool Required() const { return m_required; }
    void SetRequired(bool required) { m_required = required; }
    // Label shown by grids and required-field messages; the field name when not set.
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void SetDisplayLabel(const QString &label) { m_displayLabel = label; }
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString &format) { m_displayFormat = format; }
    // What an edit shows while the user types a number ("0.00": 1950,50); empty: the
    // plain value (amounts with two decimals, other numbers in their shortest form).
    QString EditFormat() const { return m_editFormat; }
    void SetEditFormat(const QString &format) { m_editFormat = format; }
    QString EditMask() const { return m_editMask; }
    void SetEditMask(const QString &mask) { m_editMask = mask; }
    bool Currency() const { return m_currency; }
    void SetCurrency(bool currency) { m_currency = currency; }
    // The range a number takes; a value outside it is refused with a message giving the
    // range. Both 0 (the default): any value.
    // Decimals a number keeps: what is set is rounded half up on its decimal digits
    // (zfmt::roundDecimal), so 1950,555 is stored as 1950,56. Unset (-1): a Numeric column
    // keeps its scale, other numbers are stored as given.
    int Decimals() const;
    void SetDecimals(int decimals) { m_decimals = decimals; }
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Value of the current row. Setting needs the dataset in edit or insert state.
    QVariant Value() const;
    QVariant AsVariant() const { return Value(); }
    void SetValue(const QVariant &value);
    void SetAsVariant(const QVariant &value) { SetValue(value); }
    bool IsNull() const;
    void Clear();

    QString AsString() const;
    void SetAsString(const QString &value);
    int AsInteger() const;
    void SetAsInteger(int value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    QDate AsDate() const;
    void SetAsDate(const QDate &value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);

    // Called after the value was set (by code or by a control), the row still in edit.
    std::function<void(Field &)> OnChange;

    // Converts a value to this field's type; throws DataError when it does not fit (or is
    // outside MinValue..MaxValue). A negative zero becomes 0.
    QVariant convert(const QVariant &value) const;

private:
    friend class detail::FieldList;
    void checkRange(double value) const;
    Query *m_dataset;
    QString m_name;
    FieldType m_type;
    int m_size;
    int m_scale;
    int m_index = -1;
    bool m_required = false;
    bool m_currency = false;
    bool m_readOnly = false;
    bool m_visible = true;
    QString m_displayLabel;
    QString m_displayFormat;
    QString m_editFormat;
    QString m_editMask;
    int m_decimals = -1;
    double m_minValue = 0;
    double m_maxValue = 0;
};

} // namespace zdb
