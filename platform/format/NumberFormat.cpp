/*
 * Formats and parses numbers the Brazilian way. Fixed, currency and picture output goes through
 * toDecimal(), which yields digit strings, so rounding works on decimal digits and not on the
 * binary fraction; exactUnits() gives it a shortcut in integers. formatFloat() picks a section
 * from a per-thread cache of parsed pictures and render() lays the digits into it. toDecimal()
 * takes an absolute value, and its callers settle the sign afterwards, leaving the minus out when
 * the rounded digits are all zero. Parsing checks the whole shape with a regular expression before
 * converting.
 */
#include "platform/format/NumberFormat.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace zfmt {

namespace {

constexpr QChar ThousandsSeparator = u'.';
constexpr QChar DecimalSeparator = u',';

// The value as decimal digits rounded half-up to `decimals` places, taken from its first
// 15 significant digits (so 2.675 rounds to 2.68 as a person expects).
struct Decimal {
    QString integer;  // at least "0"
    QString fraction; // exactly `decimals` digits
    // Asked after rounding, so that -0.004 at two decimals counts as zero and prints "0,00"
    // without a minus.
    bool isZero() const {
        return QString(integer + fraction).count(u'0') == integer.size() + fraction.size();
    }
};

// `units` of 10^-8 rounded half up to `decimals` places.
Decimal fromUnits(qint64 units, int decimals) {
    constexpr int UnitPlaces = 8;
    qint64 kept = units;
    int keptPlaces = UnitPlaces;
    if (decimals < UnitPlaces) {
        qint64 step = 1;
        for (int i = decimals; i < UnitPlaces; ++i)
            step *= 10;
        // Integer rounding, with no binary error: 2.675 arrives as 267500000 units, two decimals
        // make the step 1000000, and 267 with a remainder of exactly half a step becomes 268. The
        // units must not be negative, or the remainder test would not round them.
        kept = units / step + (units % step >= step / 2 ? 1 : 0);
        keptPlaces = decimals;
    }
    qint64 scale = 1;
    for (int i = 0; i < keptPlaces; ++i)
        scale *= 10;
    Decimal d;
    d.integer = QString::number(kept / scale);
    // The padding restores leading zeros of the fraction: for 1.05 the remainder is 5 and must
    // read "05".
    d.fraction =
        keptPlaces > 0 ? QString::number(kept % scale).rightJustified(keptPlaces, u'0') : QString();
    if (decimals > keptPlaces)
        d.fraction += QString(decimals - keptPlaces, u'0');
    return d;
}

Decimal toDecimal(double absValue, int decimals) {
    Decimal d;
    // Infinity and NaN have no digits to take and come out as zero here; formatGeneral() is the
    // one that writes them by name.
    if (!std::isfinite(absValue) || absValue == 0.0) {
        d.integer = QStringLiteral("0");
        d.fraction = QString(decimals, u'0');
        return d;
    }
    if (const std::optional<qint64> units = exactUnits(absValue))
        return fromUnits(*units, decimals);
    // The path for values with more decimals or a larger magnitude than exactUnits() takes.
    // Fourteen places after the first digit make 15 significant digits, and the exponent tells
    // where the point falls among them.
    const QString sci = QString::number(absValue, 'e', 14); // d.dddddddddddddde+XX
    const qsizetype ePos = sci.indexOf(u'e');
    QString digits = sci.left(ePos);
    digits.remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    int intDigits = exponent + 1; // digits before the point
    // Below one, the zeros right after the point are put back as digits: 0.001234567891 has
    // exponent -3, so two zeros go in front and the digits start "001234".
    if (intDigits <= 0) {
        digits.prepend(QString(-intDigits, u'0'));
        intDigits = 0;
    }
    // The digit at index `keep` is the first one dropped and decides the rounding, so the text is
    // padded until that digit exists.
    const int keep = intDigits + decimals;
    if (digits.size() < keep + 1)
        digits.append(QString(keep + 1 - digits.size(), u'0'));
    const bool roundUp = digits.at(keep) >= u'5';
    QString kept = digits.left(keep);
    if (roundUp) {
        // The carry runs left through the nines. 99.9999999999 at two decimals keeps "9999", which
        // turns to "0000"; the 1 put in front adds an integer digit, giving "100" and "00". When
        // nothing is kept, as for a value under one without decimals, that 1 is the whole result.
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept.at(i) == u'9') {
            kept[i] = u'0';
            --i;
        }
        if (i >= 0)
            kept[i] = QChar(kept.at(i).unicode() + 1);
        else {
            kept.prepend(u'1');
            ++intDigits;
        }
    }
    d.integer = kept.left(intDigits);
    d.fraction = kept.mid(intDigits);
    while (d.integer.size() > 1 && d.integer.startsWith(u'0'))
        d.integer.remove(0, 1);
    if (d.integer.isEmpty())
        d.integer = QStringLiteral("0");
    return d;
}

QString grouped(const QString &integer) {
    QString out;
    const qsizetype n = integer.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes wherever a multiple of three digits is left: "1234567" gets one with six left
        // and one with three. Testing i > 0 keeps "123" from starting with a dot.
        if (i > 0 && (n - i) % 3 == 0)
            out += ThousandsSeparator;
        out += integer.at(i);
    }
    return out;
}

// Cuts at each ';' outside quotes. The quotes stay in the sections, since readPicture() needs them
// to tell literals from placeholders. There is at least one section in the result, which
// formatFloat() relies on.
QStringList splitSections(const QString &format) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// One section of a picture, read once.
struct Picture {
    QString prefix, suffix;
    bool grouping = false;
    // Placeholders before the point counted from the first '0' on, a later '#' included: "#,##0"
    // gives 1, "0##" gives 3.
    int minIntegerDigits = 0;
    // Place of the last '0' after the point, while maxDecimals counts '#' as well: "0.0#" gives 1
    // and 2.
    int minDecimals = 0;
    int maxDecimals = 0;
    // Also decides where text goes while reading: before the first placeholder to the prefix,
    // afterwards to the suffix.
    bool hasPlaceholders = false;
};

Picture readPicture(const QString &section) {
    Picture p;
    bool afterPoint = false;
    bool seenZero = false;
    int intSinceZero = 0;
    int decimalPos = 0;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (p.hasPlaceholders ? p.suffix : p.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (p.hasPlaceholders && !p.suffix.isEmpty()) {
                // Text between placeholders is kept in front of the number.
                p.prefix += p.suffix;
                p.suffix.clear();
            }
            p.hasPlaceholders = true;
            if (afterPoint) {
                ++decimalPos;
                p.maxDecimals = decimalPos;
                if (c == u'0')
                    p.minDecimals = decimalPos;
            } else {
                if (c == u'0')
                    seenZero = true;
                if (seenZero)
                    ++intSinceZero;
            }
        } else if (c == u',' && !afterPoint) {
            // The comma's place does not matter: one anywhere before the point groups the whole
            // integer part in threes. After the point, commas and further dots are plain text.
            p.grouping = true;
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            (p.hasPlaceholders ? p.suffix : p.prefix) += c;
        }
    }
    p.minIntegerDigits = intSinceZero;
    return p;
}

QString render(const Picture &p, double absValue, bool negative) {
    Decimal d = toDecimal(absValue, p.maxDecimals);
    QString fraction = d.fraction;
    // Zeros at the end are dropped only down to the required places: with "0.0#", 1.50 shows "1,5"
    // and 1 shows "1,0".
    while (fraction.size() > p.minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString integer = d.integer;
    // Without a '0' before the point a zero integer part vanishes: "#.##" shows 0.5 as ",5".
    if (integer == u"0" && p.minIntegerDigits == 0)
        integer.clear();
    if (integer.size() < p.minIntegerDigits)
        integer.prepend(QString(p.minIntegerDigits - integer.size(), u'0'));
    // Comes after the padding so that added zeros are grouped too: "0,000" shows 7 as "0.007".
    if (p.grouping)
        integer = grouped(integer);
    QString out = p.prefix + integer;
    if (!fraction.isEmpty())
        out += DecimalSeparator + fraction;
    out += p.suffix;
    // The minus goes before the prefix: with "R$ 0.00", -5 gives "-R$ 5,00".
    if (negative && !d.isZero())
        out.prepend(u'-');
    return out;
}

// A picture's sections as read, kept per thread for the pictures in use (a report formats
// thousands of values with a handful of them).
struct ParsedFormat {
    std::vector<Picture> sections;
    // Runs parallel to `sections`. An empty negative or zero section makes formatFloat() fall back
    // to the first one.
    std::vector<bool> emptySection;
};

// The reference points into this thread's table and holds only until the next call, which may
// clear the table or move its entries.
const ParsedFormat &parsedFormat(const QString &format) {
    thread_local QHash<QString, ParsedFormat> known;
    auto it = known.constFind(format);
    if (it != known.constEnd())
        return *it;
    // Keeps pictures built at run time from growing the table without end; those still in use are
    // simply read again.
    if (known.size() >= 256)
        known.clear();
    ParsedFormat f;
    for (const QString &section : splitSections(format)) {
        f.sections.push_back(readPicture(section));
        f.emptySection.push_back(section.isEmpty());
    }
    return *known.insert(format, std::move(f));
}

QString withoutBlanks(QString text) {
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    return text;
}

} // namespace

QString formatFloat(const QString &format, double value) {
    if (format.isEmpty())
        return formatGeneral(value);
    const ParsedFormat &f = parsedFormat(format);
    const Picture *p = &f.sections.at(0);
    bool negative = value < 0;
    // The section is chosen on the value before rounding, so 0.001 does not take the zero section
    // even when it shows as zero.
    if (value == 0.0 && f.sections.size() > 2 && !f.emptySection.at(2)) {
        p = &f.sections.at(2);
    } else if (negative && f.sections.size() > 1 && !f.emptySection.at(1)) {
        p = &f.sections.at(1);
        // The negative section brings its own sign: "0.00;(0.00)" shows -5 as "(5,00)", with no
        // minus added.
        negative = false;
    }
    // A section without placeholders is text only, and all of it was gathered in the prefix.
    if (!p->hasPlaceholders)
        return p->prefix;
    return render(*p, std::fabs(value), negative);
}

QString formatCurrency(double value) {
    const Decimal d = toDecimal(std::fabs(value), 2);
    QString out = QStringLiteral("R$ ") + grouped(d.integer) + DecimalSeparator + d.fraction;
    if (value < 0 && !d.isZero())
        out.prepend(u'-');
    return out;
}

QString formatFixed(double value, int decimals) {
    const Decimal d = toDecimal(std::fabs(value), decimals);
    QString out = d.integer;
    if (decimals > 0)
        out += DecimalSeparator + d.fraction;
    if (value < 0 && !d.isZero())
        out.prepend(u'-');
    return out;
}

std::optional<qint64> exactUnits(double value) {
    // A double is within half a unit in its last place (about 1e-16 of it) of the decimal it
    // was read from; 15 significant digits are 1e-15 apart at the finest, so when the double
    // is the nearest to units / 10^8 of at most 15 digits, those are its first 15 digits.
    constexpr qint64 Limit = 1'000'000'000'000'000; // 10^15
    if (!std::isfinite(value))
        return std::nullopt;
    const double magnitude = std::fabs(value);
    if (magnitude < 1e7) {
        const double scaled = std::round(value * 1e8);
        const qint64 units = qint64(scaled);
        // Dividing back tells whether the decimal really stands for this double: 0.1 + 0.2 scales
        // to 30000000, but that is 0.3, a different double, so it is refused. Rounding can reach
        // 10^15 itself, hence the limit test.
        if (std::fabs(scaled) < double(Limit) && double(units) / 1e8 == value)
            return units;
    }
    if (magnitude < 1e10) {
        const double scaled = std::round(value * 100);
        const qint64 cents = qint64(scaled);
        if (std::fabs(scaled) < double(Limit) && double(cents) / 100 == value)
            return cents * 1'000'000;
    }
    return std::nullopt;
}

QString formatGeneral(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    return QString::number(value, 'g', 15).replace(u'.', DecimalSeparator);
}

QString formatInteger(qlonglong value, const QString &format) {
    if (format.isEmpty())
        return QString::number(value);
    return formatFloat(format, double(value));
}

bool isNumberPicture(const QString &format) {
    return format.contains(u'0') || format.contains(u'#');
}

std::optional<double> parseNumber(const QString &input) {
    QString text = withoutBlanks(input);
    // The blanks are gone by now, so "-R$ 5,00", as formatCurrency() writes it, starts with "-R$";
    // three characters are cut and the minus is put back.
    if (text.startsWith(u'-') && text.mid(1).startsWith(u"R$"))
        text = u'-' + text.mid(3);
    else if (text.startsWith(u"R$"))
        text = text.mid(2);
    // Without a comma, one dot before one or two final digits is the decimal point
    // ("1950.50", typed on a keypad with a dot); before three digits it groups thousands.
    static const QRegularExpression dotDecimal(QStringLiteral(R"(^[+-]?\d*\.\d{1,2}$)"));
    // Rewritten with a comma so that the shape below has one decimal sign to deal with; there a
    // dot can only group.
    if (dotDecimal.match(text).hasMatch())
        text.replace(u'.', DecimalSeparator);
    static const QRegularExpression shape(
        QStringLiteral(R"(^([+-]?)(\d{1,3}(?:\.\d{3})+|\d*)(?:,(\d*))?$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString integer = m.captured(2);
    const QString fraction = m.captured(3);
    // Either side of the comma may be missing, so ",5" is 0.5 and "5," is 5, but a lone sign or
    // comma is no number.
    if (integer.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    integer.remove(ThousandsSeparator);
    bool ok = false;
    const double v = QString(m.captured(1) + (integer.isEmpty() ? QStringLiteral("0") : integer) +
                             u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                         .toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double roundDecimal(double value, int decimals) {
    // Decimals outside 0 to 15 leave the value as it is.
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return value;
    const Decimal d = toDecimal(std::abs(value), decimals);
    if (d.isZero())
        return 0.0;
    const QString text = (value < 0 ? QStringLiteral("-") : QString()) + d.integer +
                         (d.fraction.isEmpty() ? QString() : u'.' + d.fraction);
    // Reading the text back gives the double nearest to the rounded decimal. The sign joined the
    // digits after rounding, so -2.675 becomes -2.68, away from zero.
    return text.toDouble();
}

std::optional<qlonglong> parseInteger(const QString &input) {
    // Dots are accepted only between whole groups of three: "1.234" is 1234, "12.34" is refused.
    static const QRegularExpression shape(QStringLiteral(R"(^[+-]?(\d{1,3}(?:\.\d{3})+|\d+)$)"));
    QString text = withoutBlanks(input);
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    text.remove(ThousandsSeparator);
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Digits that do not fit in 64 bits give no value.
    if (!ok)
        return std::nullopt;
    return v;
}

QString invalidNumberMessage(const QString &text) {
    return QStringLiteral("'%1' não é um valor numérico válido").arg(text.trimmed());
}

QString invalidIntegerMessage(const QString &text) {
    return QStringLiteral("'%1' não é um valor inteiro válido").arg(text.trimmed());
}

} // namespace zfmt
