/*
 * Implements a dataset field as a typed view that stores no value itself: reads go to the Query's
 * fieldValue and writes to its setFieldValue. The typed setters and Clear all pass through
 * SetValue, and the typed getters start from Value() and convert what they get. convert() brings a
 * value to the field's type, taking in Brazilian and ISO text, rounding to Decimals() and applying
 * the range, and throws DataError for what does not fit. The dataset must outlive the field, since
 * its pointer is used on each access.
 */
#include "platform/db/Field.h"

#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/format/NumberFormat.h"

#include <QLocale>

#include <cmath>

namespace zdb {

Field::Field(Query *dataset, const QString &name, FieldType type, int size, int scale)
    : m_dataset(dataset), m_name(name), m_type(type), m_size(size), m_scale(scale) {}

QVariant Field::Value() const { return m_dataset->fieldValue(this); }

void Field::SetValue(const QVariant &value) { m_dataset->setFieldValue(this, value, true); }

bool Field::IsNull() const { return Value().isNull(); }

// An invalid QVariant stands for null, so clearing takes the same path as any other write.
void Field::Clear() { SetValue(QVariant()); }

namespace {

// A plain number with a decimal point is tried first, and only text that fails this is read by
// Brazilian rules: "1950.5" passes at once, "1.950,50" on the second try. Both give 1950.5.
double parseNumber(const QString &text, bool *ok) {
    const QString t = text.trimmed();
    double d = t.toDouble(ok);
    if (!*ok)
        d = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(t, ok);
    return d;
}

// The first format that yields a valid date wins; text matching none gives an invalid QDate, which
// callers must test.
QDate parseDate(const QString &text) {
    const QString t = text.trimmed();
    for (const char *format : {"dd/MM/yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    return {};
}

QDateTime parseDateTime(const QString &text) {
    const QString t = text.trimmed();
    for (const char *format : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "yyyy-MM-ddThh:mm:ss",
                               "yyyy-MM-dd hh:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // A date alone is accepted as the start of that day: "05/03/2024" becomes 5 March 2024, 00:00.
    const QDate d = parseDate(t);
    return d.isValid() ? d.startOfDay() : QDateTime();
}

} // namespace

QVariant Field::convert(const QVariant &value) const {
    if (value.isNull())
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    // Blank text means null for a number or a date, while a text field keeps it as a value.
    if (isText && value.toString().trimmed().isEmpty() && !isTextType(m_type))
        return {};
    // Always throws; the QVariant return type only lets the cases below write "return refuse()".
    auto refuse = [&]() -> QVariant {
        throw DataError(QStringLiteral("\"%1\" não é um valor válido para o campo \"%2\".")
                            .arg(value.toString(), DisplayLabel()));
    };
    bool ok = true;
    switch (m_type) {
    case FieldType::String:
    case FieldType::FixedChar:
    case FieldType::Memo:
        // Gives a date the same day-first form as AsString, where QVariant itself would write the
        // ISO form.
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return value.toString();
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: {
        // Exact when the value is an integer already (a double loses digits past 2^53).
        qint64 n = isText ? value.toString().trimmed().toLongLong(&ok) : 0;
        if (!isText) {
            const int id = value.typeId();
            const bool integral = id == QMetaType::Int || id == QMetaType::LongLong ||
                                  id == QMetaType::UInt || id == QMetaType::ULongLong ||
                                  id == QMetaType::Short;
            ok = integral;
            if (integral)
                n = value.toLongLong();
        }
        // Second chance for doubles and for text that is not a bare integer: "12,0" becomes 12,
        // "12,5" is refused.
        if (!ok) {
            const double d = isText ? parseNumber(value.toString(), &ok) : value.toDouble(&ok);
            // NaN fails the comparison with its floor, and the 9.2e18 limit keeps the cast below
            // within a qint64, whose maximum is about 9.22e18.
            if (!ok || d != std::floor(d) || std::abs(d) > 9.2e18)
                return refuse();
            n = qint64(d);
        }
        // Runs before the size test, so a value that breaks both gets the message that names the
        // allowed range.
        checkRange(double(n));
        if (m_type == FieldType::LargeInt)
            return n;
        // Refuses what lies beyond 32767 or 2147483647 in either direction, so the narrowing to
        // int below cannot change the number.
        if (m_type == FieldType::SmallInt ? std::abs(n) > 32767 : std::abs(n) > 2147483647LL)
            return refuse();
        return int(n);
    }
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double: {
        double d = isText ? parseNumber(value.toString(), &ok) : value.toDouble(&ok);
        if (!ok || std::isnan(d))
            return refuse();
        // Rounding comes before the range check, so the limits apply to the number that is stored:
        // with two decimals and a maximum of 10, 10.004 becomes 10.00 and passes.
        if (Decimals() >= 0)
            d = zfmt::roundDecimal(d, Decimals());
        if (d == 0.0)
            d = 0.0; // -0 is stored as 0
        checkRange(d);
        return d;
    }
    case FieldType::Date: {
        // A date-time loses its time of day here; text must match one of the formats of parseDate.
        QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date()
                  : isText                               ? parseDate(value.toString())
                                                         : value.toDate();
        if (!d.isValid())
            return refuse();
        return d;
    }
    case FieldType::Time: {
        const QTime t =
            value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
        if (!t.isValid())
            return refuse();
        return t;
    }
    case FieldType::DateTime: {
        QDateTime d = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay()
                      : isText                           ? parseDateTime(value.toString())
                                                         : value.toDateTime();
        if (!d.isValid())
            return refuse();
        return d;
    }
    case FieldType::Boolean:
        return value.toBool();
    case FieldType::Blob:
        return value.toByteArray();
    // A field of unknown type takes the value unchanged.
    case FieldType::Unknown:
        break;
    }
    return value;
}

// The field's own setting wins, 0 included; next comes the scale of a Numeric column; -1 tells
// convert() not to round.
int Field::Decimals() const {
    if (m_decimals >= 0)
        return m_decimals;
    return m_type == FieldType::Numeric ? m_scale : -1;
}

void Field::checkRange(double value) const {
    // Two zeros mean no limit. Once one bound is set, the other counts even at 0: a minimum of -5
    // alone allows -5 to 0, both ends included.
    if (m_minValue == 0 && m_maxValue == 0)
        return;
    if (value >= m_minValue && value <= m_maxValue)
        return;
    // The limits are shown the way the field shows its numbers, but only if its display format is
    // a number picture; otherwise the currency picture or an empty one is used.
    const QString picture = zfmt::isNumberPicture(m_displayFormat) ? m_displayFormat
                            : m_currency                           ? QStringLiteral("###,##0.00")
                                                                   : QString();
    throw DataError(QStringLiteral("O valor do campo \"%1\" deve estar entre %2 e %3.")
                        .arg(DisplayLabel(), zfmt::formatFloat(picture, m_minValue),
                             zfmt::formatFloat(picture, m_maxValue)));
}

QString Field::AsString() const {
    const QVariant v = Value();
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double:
        // Pads to the column's scale, not to Decimals(): 1950.5 with scale 2 gives "1950.50". The
        // decimal point is the form parseNumber tries first.
        if (m_type == FieldType::Numeric)
            return QString::number(v.toDouble(), 'f', m_scale);
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

void Field::SetAsString(const QString &value) { SetValue(value); }
int Field::AsInteger() const {
    const QVariant v = Value();
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    return v.typeId() == QMetaType::Double ? int(std::llround(v.toDouble())) : v.toInt();
}
void Field::SetAsInteger(int value) { SetValue(value); }
qint64 Field::AsLargeInt() const { return Value().toLongLong(); }
void Field::SetAsLargeInt(qint64 value) { SetValue(value); }
// Null reads as 0 here and in the integer getters; use IsNull() to tell them apart.
double Field::AsFloat() const { return Value().toDouble(); }
void Field::SetAsFloat(double value) { SetValue(value); }
QDate Field::AsDate() const {
    const QVariant v = Value();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
void Field::SetAsDate(const QDate &value) { SetValue(value); }
QDateTime Field::AsDateTime() const {
    const QVariant v = Value();
    // A plain date is widened to the start of its day, the counterpart of AsDate dropping the
    // time.
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}
void Field::SetAsDateTime(const QDateTime &value) { SetValue(value); }
bool Field::AsBoolean() const {
    const QVariant v = Value();
    // Lets a text column serve as a flag: "S", "T", "TRUE" and "1" are true in either case and
    // with spaces around, and other text, such as "N", is false.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        return s == u"S" || s == u"T" || s == u"TRUE" || s == u"1";
    }
    return v.toBool();
}
void Field::SetAsBoolean(bool value) { SetValue(value); }

} // namespace zdb
