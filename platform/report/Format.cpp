/*
 * Turns data values into display text under Delphi-style patterns. formatValue chooses the path by
 * the variant's type: dates and times go through qtDateFormat to Qt's own formatting, numbers with
 * a number pattern go to formatNumber, and values without a usable pattern get a default text.
 * Text that reads as a number can take the number path too. No state is kept between calls.
 */
#include "platform/report/Format.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace zrep {
namespace {

bool isNumberPattern(const QString &f)
{
    return f.contains(u'0') || f.contains(u'#');
}

bool hasDateTokens(const QString &f)
{
    // Letters count in either case and also inside quotes, so "0 un" has a date token because of
    // its n.
    for (QChar c : f)
        if (QStringLiteral("dmyhns").contains(c.toLower()))
            return true;
    return false;
}

// Delphi-style date tokens (dd, mm, yy, yyyy, hh, nn, ss; "mm" after "hh" means minutes)
// to a QDateTime format.
QString qtDateFormat(const QString &f)
{
    QString out;
    bool afterHour = false;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == c)
            ++n;
        // Quoted text becomes a Qt literal, with inner apostrophes doubled as Qt expects. An
        // unclosed quote runs to the end of the format.
        if (f[i] == u'"' || f[i] == u'\'') {
            const int end = f.indexOf(f[i], i + 1);
            const QString lit = f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            out += u'\'' + QString(lit).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        switch (c.unicode()) {
        case 'd': out += QString(n, u'd'); afterHour = false; break;
        // In "hh:mm" the h has set afterHour, so mm means minutes; in "dd/mm/yy" it is unset and
        // mm becomes MM, the month. The first m uses the flag up.
        case 'm': out += afterHour ? QString(std::min(n, 2), u'm') : QString(n, u'M'); afterHour = false; break;
        case 'n': out += QString(std::min(n, 2), u'm'); break;
        case 'y': out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        case 'h': out += QString(std::min(n, 2), u'h'); afterHour = true; break;
        case 's': out += QString(std::min(n, 2), u's'); break;
        default:
            // Other letters are quoted, or Qt could read them as format codes of its own.
            if (c.isLetter())
                out += u'\'' + f.mid(i, n) + u'\'';
            else
                out += f.mid(i, n);
        }
        i += n;
    }
    return out;
}

QString defaultNumber(double v)
{
    // The bound of 10^15 also keeps the cast in range. Other values get 15 significant digits,
    // which hides binary noise: 0.1 + 0.2 prints 0,3.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15).replace(u'.', u',');
}

} // namespace

bool isEmptyValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return value.toString().trimmed().isEmpty();
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().isEmpty();
    return false;
}

QString formatNumber(double value, const QString &patternIn)
{
    // positive;negative;zero sections
    const QStringList sections = patternIn.split(u';');
    QString pattern = sections.value(0);
    bool explicitSign = false;
    // A negative section brings its own sign: -5 under "0.00;(0.00)" gives "(5,00)". An empty
    // section falls back to the first.
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        pattern = sections[1];
        explicitSign = true;
    }
    if (value == 0 && sections.size() > 2 && !sections[2].isEmpty())
        pattern = sections[2];

    // start and end enclose the placeholders; what lies outside is printed as prefix and suffix. A
    // comma cannot open the span, and a section without placeholders is returned as it stands.
    int start = -1, end = -1;
    for (int i = 0; i < pattern.size(); ++i)
        if (QStringLiteral("#0.,").contains(pattern[i]) && (start >= 0 || pattern[i] != u',')) {
            if (start < 0)
                start = i;
            end = i;
        }
    if (start < 0)
        return pattern;
    const QString prefix = pattern.left(start), suffix = pattern.mid(end + 1);
    const QString core = pattern.mid(start, end - start + 1);
    const int dot = core.indexOf(u'.');
    const QString intPart = dot < 0 ? core : core.left(dot);
    const QString decPart = dot < 0 ? QString() : core.mid(dot + 1);
    // One comma anywhere in the integer part turns on grouping by three, whatever its place.
    const bool grouping = intPart.contains(u',');
    const int minInt = intPart.count(u'0');
    const int maxDec = decPart.count(u'0') + decPart.count(u'#');
    const int minDec = decPart.count(u'0');

    const double scale = std::pow(10.0, maxDec);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    QString digits = QString::number(rounded, 'f', maxDec);
    QString ip = maxDec > 0 ? digits.section(u'.', 0, 0) : digits;
    QString dp = maxDec > 0 ? digits.section(u'.', 1, 1) : QString();
    // Decimals marked # are dropped while they are zero: under "0.0#", 2.5 is first "2.50" and
    // prints 2,5.
    while (dp.size() > minDec && dp.endsWith(u'0'))
        dp.chop(1);
    if (ip == QLatin1String("0") && minInt == 0)
        ip.clear();
    // Padding comes before grouping, so the added zeros are grouped too: 12 under "0,000" becomes
    // 0012 and then 0.012.
    while (ip.size() < minInt)
        ip.prepend(u'0');
    if (grouping)
        for (int i = ip.size() - 3; i > 0; i -= 3)
            ip.insert(i, u'.');
    QString out = prefix + ip + (dp.isEmpty() ? QString() : u',' + dp) + suffix;
    // Testing the rounded value keeps -0.001 under "0.00" from printing a minus before 0,00. The
    // sign goes before the prefix.
    if (value < 0 && !explicitSign && rounded != 0)
        out.prepend(u'-');
    return out;
}

QString formatValue(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime) {
        QDateTime dt;
        if (type == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (type == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), value.toTime());
        else
            dt = value.toDateTime();
        if (!format.isEmpty() && hasDateTokens(format))
            return dt.toString(qtDateFormat(format));
        if (type == QMetaType::QTime)
            return dt.time().toString(QStringLiteral("hh:mm:ss"));
        if (type == QMetaType::QDateTime && dt.time() != QTime(0, 0))
            return dt.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        return dt.toString(QStringLiteral("dd/MM/yy"));
    }
    const bool numeric = type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::Int
        || type == QMetaType::LongLong || type == QMetaType::UInt || type == QMetaType::ULongLong
        || type == QMetaType::Short || type == QMetaType::Long;
    if (numeric) {
        if (!format.isEmpty() && isNumberPattern(format))
            return formatNumber(value.toDouble(), format);
        if (type == QMetaType::Double || type == QMetaType::Float)
            return defaultNumber(value.toDouble());
        return value.toString();
    }
    if (type == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    QString text = type == QMetaType::QByteArray ? QString::fromLatin1(value.toByteArray()) : value.toString();
    // "1234,5" is read as 1234.5 and formatted, but "1.234,5" becomes "1.234.5", fails to convert
    // and is returned unchanged.
    if (!format.isEmpty() && isNumberPattern(format) && !hasDateTokens(format)) {
        bool ok = false;
        const double d = QString(text).replace(u',', u'.').toDouble(&ok);
        if (ok)
            return formatNumber(d, format);
    }
    return text;
}

} // namespace zrep
