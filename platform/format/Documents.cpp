/*
 * Checks CPF numbers and lays digit strings into printed pictures. Both refuse anything but the
 * digits 0-9 before they index into the text, because the steps after that read positions without
 * testing them.
 */
#include "platform/format/Documents.h"

namespace zfmt {

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// For the first nine digits the weights run from 10 to 2. With 111444777 the sum is 162, the
// remainder by 11 is 8 and the digit is 3; the ten digits 1114447773 sum to 204 and give 5.
int checkDigit(const QString &digits, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits.at(i).digitValue() * (count + 1 - i);
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 0 : digit;
}

} // namespace

bool isValidCpf(const QString &digits) {
    if (digits.size() != 11)
        return false;
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return false;
    if (digits.count(digits.at(0)) == digits.size())
        return false;
    return checkDigit(digits, 9) == digits.at(9).digitValue() &&
           checkDigit(digits, 10) == digits.at(10).digitValue();
}

bool isDigitPicture(const QString &format) {
    if (!format.contains(u'9'))
        return false;
    for (QChar c : format)
        if (c != u'9' && (c.isLetterOrNumber() || c == u'#'))
            return false;
    return true;
}

QString formatDigits(const QString &picture, const QString &text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() != picture.count(u'9'))
        return text;
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return text;
    QString out;
    out.reserve(picture.size());
    // Cannot run past the digits, since their count equals the number of '9's.
    qsizetype next = 0;
    for (QChar c : picture)
        out += c == u'9' ? digits.at(next++) : c;
    return out;
}

} // namespace zfmt
