#include "platform/dbcontrols/FieldText.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/dbcontrols/BrFormat.h"
#include "platform/dbcontrols/EditMask.h"

namespace zdbctl::fieldtext {

namespace {

using zdb::FieldType;

// A date picture such as "dd/mm/yyyy hh:nn" in the Qt form.
QString qtDatePicture(const QString &picture)
{
    QString out = picture;
    out.replace(QStringLiteral("nn"), QStringLiteral("mm'")); // minutes, marked for below
    out.replace(QStringLiteral("mm"), QStringLiteral("MM"));
    out.replace(QStringLiteral("MM'"), QStringLiteral("mm"));
    out.replace(QStringLiteral("hh"), QStringLiteral("HH"));
    return out;
}

QString plainText(const zdb::Field &field, const QVariant &value, bool forEdit)
{
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return forEdit ? QString::number(value.toLongLong())
                       : br::formatInteger(value.toLongLong(), field.DisplayFormat());
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double: {
        const double v = value.toDouble();
        if (forEdit)
            return field.Currency() ? br::formatFixed(v, 2) : br::formatGeneral(v);
        if (!field.DisplayFormat().isEmpty())
            return br::formatFloat(field.DisplayFormat(), v);
        return field.Currency() ? br::formatCurrency(v) : br::formatGeneral(v);
    }
    case FieldType::Date: {
        const QDate d = value.toDate();
        if (!forEdit && !field.DisplayFormat().isEmpty())
            return d.toString(qtDatePicture(field.DisplayFormat()));
        return br::formatDate(d);
    }
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (!forEdit && !field.DisplayFormat().isEmpty())
            return dt.toString(qtDatePicture(field.DisplayFormat()));
        return br::formatDateTime(dt);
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

QString text(const zdb::Field &field, const QVariant &value, bool forEdit)
{
    const QString shown = value.isNull() ? QString() : plainText(field, value, forEdit);
    if (!field.EditMask().isEmpty())
        return EditMask(field.EditMask()).apply(shown);
    return shown;
}

} // namespace

QString display(const zdb::Field &field, const QVariant &value)
{
    return text(field, value, false);
}

QString edit(const zdb::Field &field, const QVariant &value)
{
    return text(field, value, true);
}

QVariant parse(const zdb::Field &field, const QString &typed)
{
    QString text = typed;
    if (!field.EditMask().isEmpty()) {
        const EditMask mask(field.EditMask());
        const QString masked = mask.apply(typed);
        if (mask.isBlank(masked))
            return {};
        if (!mask.isComplete(masked))
            throw zdb::DataError(QStringLiteral("Valor incompleto: '%1'. Complete o campo ou use Esc para desfazer.")
                                     .arg(mask.editText(masked)));
        text = mask.value(masked);
    }
    const bool textType = field.DataType() == FieldType::String || field.DataType() == FieldType::FixedChar
                          || field.DataType() == FieldType::Memo;
    if (textType)
        return text.isEmpty() ? QVariant() : QVariant(text);
    if (text.trimmed().isEmpty())
        return {};
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (const auto v = br::parseInteger(text))
            return QVariant(*v);
        throw zdb::DataError(br::invalidIntegerMessage(text));
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Double:
        if (const auto v = br::parseNumber(text))
            return QVariant(*v);
        throw zdb::DataError(br::invalidNumberMessage(text));
    case FieldType::Date:
        if (const auto v = br::parseDate(text))
            return QVariant(*v);
        throw zdb::DataError(br::invalidDateMessage(text));
    case FieldType::DateTime: {
        const QString datePart = text.trimmed().section(u' ', 0, 0);
        const QString timePart = text.trimmed().section(u' ', 1).trimmed();
        const auto d = br::parseDate(datePart);
        QTime t(0, 0);
        if (!timePart.isEmpty()) {
            t = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
            if (!t.isValid())
                t = QTime::fromString(timePart, QStringLiteral("H:mm"));
        }
        if (!d || !t.isValid())
            throw zdb::DataError(br::invalidDateMessage(text));
        return QVariant(QDateTime(*d, t));
    }
    case FieldType::Time: {
        QTime t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
        if (!t.isValid())
            throw zdb::DataError(QStringLiteral("'%1' não é uma hora válida").arg(text.trimmed()));
        return QVariant(t);
    }
    case FieldType::Boolean: {
        const QString t = text.trimmed().toUpper();
        if (t == u"S" || t == u"SIM")
            return QVariant(true);
        if (t == u"N" || t == u"NÃO" || t == u"NAO")
            return QVariant(false);
        throw zdb::DataError(QStringLiteral("'%1' não é um valor lógico válido").arg(text.trimmed()));
    }
    default:
        throw zdb::DataError(QStringLiteral("O campo %1 não pode ser editado como texto").arg(field.DisplayLabel()));
    }
}

bool isNumeric(const zdb::Field &field)
{
    return zdb::isNumericType(field.DataType());
}

} // namespace zdbctl::fieldtext
