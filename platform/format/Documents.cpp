#include "platform/format/Documents.h"

namespace zfmt {

namespace {

int checkDigit(const QString &digits, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits.at(i).digitValue() * (count + 1 - i);
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 0 : digit;
}

} // namespace

bool isValidCpf(const QString &digits)
{
    if (digits.size() != 11)
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    if (digits.count(digits.at(0)) == digits.size())
        return false;
    return checkDigit(digits, 9) == digits.at(9).digitValue()
           && checkDigit(digits, 10) == digits.at(10).digitValue();
}

} // namespace zfmt
