/*
 * Turns a QVariant into display text by handing it to the date, number or document formatters. The
 * stored type is looked at first and the picture second: dates and times, then numbers, then
 * booleans, and the rest as text that may still suit a digit or number picture. A picture that
 * does not suit the value leads to the type's plain form, not to an error.
 */
#include "platform/format/ValueFormat.h"

#include "platform/format/DateFormat.h"
#include "platform/format/Documents.h"
#include "platform/format/NumberFormat.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace zfmt {

namespace {

QString formatTemporal(const QVariant &value, const QString &format) {
    const int type = value.typeId();
    if (type == QMetaType::QTime) {
        // A time alone stands on the day zero of the date-time type.
        if (isDatePicture(format))
            return formatDateTime(format, QDateTime(QDate(1899, 12, 30), value.toTime()));
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    }
    // A date alone is set at midnight, so a picture with time tokens prints zeros for them.
    const QDateTime dateTime =
        type == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0)) : value.toDateTime();
    if (isDatePicture(format))
        return formatDateTime(format, dateTime);
    return type == QMetaType::QDate ? formatDate(dateTime.date()) : formatDateTime(dateTime);
}

bool isNumeric(int type) {
    switch (type) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return true;
    default:
        return false;
    }
}

} // namespace

QString formatValue(const QVariant &value, const QString &format) {
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime)
        return formatTemporal(value, format);
    if (isNumeric(type)) {
        // Integers go in by their digits: 12345678 with "99999-999" prints "12345-678". Floating
        // values are kept out, as their text may hold a point or an exponent.
        if (isDigitPicture(format) && type != QMetaType::Double && type != QMetaType::Float)
            return formatDigits(format, value.toString());
        if (isNumberPicture(format))
            return formatFloat(format, value.toDouble());
        if (type == QMetaType::Double || type == QMetaType::Float)
            return formatGeneral(value.toDouble());
        return value.toString();
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    // Latin-1 maps each byte to one character, so this conversion cannot fail.
    const QString text =
        type == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray()) : value.toString();
    if (isDigitPicture(format))
        return formatDigits(format, text);
    if (isNumberPicture(format) && !isDatePicture(format)) {
        bool ok = false;
        const double number = QString(text).replace(u',', u'.').toDouble(&ok);
        if (ok)
            return formatFloat(format, number);
    }
    return text;
}

} // namespace zfmt
