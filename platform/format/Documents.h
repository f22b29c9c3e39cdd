#pragma once

#include <QString>

// Brazilian document numbers.
namespace zfmt {

// Whether a CPF (11 digits, no punctuation) has the right check digits: each of the last
// two is 11 minus the remainder of the weighted sum of the digits before it by 11 (0 when
// that gives 10 or 11), weights from 10 (or 11) down to 2. Eleven equal digits
// ("11111111111") pass that rule but are no CPF. Anything that is not 11 digits is false.
bool isValidCpf(const QString &digits);

} // namespace zfmt
