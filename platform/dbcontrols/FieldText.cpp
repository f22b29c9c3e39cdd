/*
 * Turns field values into text and typed text back into values, keeping no state between calls.
 * display and edit share one path: the value is formatted by data type, then laid out through the
 * field's edit mask if it has one. parse works in reverse, applying and checking the mask before
 * it converts what remains to the field's type. Text that cannot be converted raises
 * zdb::DataError, which callers can use to tell unfinished input from a null.
 */
#include "platform/dbcontrols/FieldText.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/dbcontrols/EditMask.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"

namespace zdbctl::fieldtext {

namespace {

using zdb::FieldType;

// Expects a value that is not null: a null would convert to 0 or false here and show as if it were
// real data.
QString plainText(const zdb::Field &field, const QVariant &value, bool forEdit) {
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // Editing ignores the display format and shows bare digits.
        return forEdit ? QString::number(value.toLongLong())
                       : zfmt::formatInteger(value.toLongLong(), field.DisplayFormat());
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double: {
        const double v = value.toDouble();
        if (forEdit) {
            if (!field.EditFormat().isEmpty())
                return zfmt::formatFloat(field.EditFormat(), v);
            // Currency decides only when the field has no edit format; it then fixes the text at
            // two decimals.
            return field.Currency() ? zfmt::formatFixed(v, 2) : zfmt::formatGeneral(v);
        }
        if (!field.DisplayFormat().isEmpty())
            return zfmt::formatFloat(field.DisplayFormat(), v);
        return field.Currency() ? zfmt::formatCurrency(v) : zfmt::formatGeneral(v);
    }
    case FieldType::Date: {
        const QDate d = value.toDate();
        // A display format applies outside editing only. An edit gets the default date form,
        // whatever format the field carries.
        if (!forEdit && !field.DisplayFormat().isEmpty())
            return zfmt::formatDateTime(field.DisplayFormat(), QDateTime(d, QTime(0, 0)));
        return zfmt::formatDate(d);
    }
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!forEdit && !field.DisplayFormat().isEmpty())
            return zfmt::formatDateTime(field.DisplayFormat(), dt);
        return zfmt::formatDateTime(dt);
    }
    case FieldType::Time:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Boolean:
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return value.toString();
    }
}

QString text(const zdb::Field &field, const QVariant &value, bool forEdit) {
    // A null still goes through the mask below, so a masked date field shows "  /  /  " and not an
    // empty text.
    const QString shown = value.isNull() ? QString() : plainText(field, value, forEdit);
    if (!field.EditMask().isEmpty())
        return EditMask(field.EditMask()).apply(shown);
    return shown;
}

} // namespace

QString display(const zdb::Field &field, const QVariant &value) {
    return text(field, value, false);
}

QString edit(const zdb::Field &field, const QVariant &value) { return text(field, value, true); }

QVariant parse(const zdb::Field &field, const QString &typed) {
    QString text = typed;
    if (!field.EditMask().isEmpty()) {
        const EditMask mask(field.EditMask());
        // Brings different ways of typing to one layout: with "!99/99/00;1;_", both "010205" and
        // "01/02/2005" become "01/02/05".
        const QString masked = mask.apply(typed);
        // Tested before isComplete, or clearing a field whose mask has required positions would be
        // refused as incomplete and never give null.
        if (mask.isBlank(masked))
            return {};
        if (!mask.isComplete(masked))
            throw zdb::DataError(
                QStringLiteral("Valor incompleto: '%1'. Complete o campo ou use Esc para desfazer.")
                    .arg(mask.editText(masked)));
        // If the mask does not save its literals, the conversion below gets "010205" in place of
        // "01/02/05".
        text = mask.value(masked);
    }
    const bool textType = field.DataType() == FieldType::String ||
                          field.DataType() == FieldType::FixedChar ||
                          field.DataType() == FieldType::Memo;
    // Text is kept untrimmed, so a single space is a value here, while for the other types blank
    // text is null.
    if (textType)
        return text.isEmpty() ? QVariant() : QVariant(text);
    if (text.trimmed().isEmpty())
        return {};
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (const auto v = zfmt::parseInteger(text))
            return QVariant(*v);
        throw zdb::DataError(zfmt::invalidIntegerMessage(text));
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
        if (const auto v = zfmt::parseNumber(text))
            return QVariant(*v);
        throw zdb::DataError(zfmt::invalidNumberMessage(text));
    case FieldType::Date:
        if (const auto v = zfmt::parseDate(text))
            return QVariant(*v);
        throw zdb::DataError(zfmt::invalidDateMessage(text));
    case FieldType::DateTime: {
        // Splits at the first space: "01/02/2005 14:30" gives the date "01/02/2005" and the time
        // "14:30".
        const QString datePart = text.trimmed().section(u' ', 0, 0);
        const QString timePart = text.trimmed().section(u' ', 1).trimmed();
        const auto d = zfmt::parseDate(datePart);
        // Midnight is a valid time, so a date typed alone passes the check below; only a time that
        // was typed and cannot be read fails.
        QTime t(0, 0);
        if (!timePart.isEmpty()) {
            t = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
            if (!t.isValid())
                t = QTime::fromString(timePart, QStringLiteral("H:mm"));
        }
        if (!d || !t.isValid())
            throw zdb::DataError(zfmt::invalidDateMessage(text));
        return QVariant(QDateTime(*d, t));
    }
    case FieldType::Time: {
        // Seconds may be left out: "8:05" fails this pattern and is read by the next one as
        // 08:05:00.
        QTime t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
        if (!t.isValid())
            throw zdb::DataError(QStringLiteral("'%1' não é uma hora válida").arg(text.trimmed()));
        return QVariant(t);
    }
    case FieldType::Boolean: {
        // Upper-casing lets "sim" and "s" match, and "nao" is taken without its tilde.
        const QString t = text.trimmed().toUpper();
        if (t == u"S" || t == u"SIM")
            return QVariant(true);
        if (t == u"N" || t == u"NÃO" || t == u"NAO")
            return QVariant(false);
        throw zdb::DataError(
            QStringLiteral("'%1' não é um valor lógico válido").arg(text.trimmed()));
    }
    // Covers types such as Blob, whose shown text "(BLOB)" does not contain the value.
    default:
        throw zdb::DataError(
            QStringLiteral("O campo %1 não pode ser editado como texto").arg(field.DisplayLabel()));
    }
}

bool isNumeric(const zdb::Field &field) { return zdb::isNumericType(field.DataType()); }

} // namespace zdbctl::fieldtext
