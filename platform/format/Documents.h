#pragma once

#include <QString>

// Brazilian document numbers.
namespace zfmt {

// Whether a CPF (11 digits, no punctuation) has the right check digits: each of the last
// two is 11 minus the remainder of the weighted sum of the digits before it by 11 (0 when
// that gives 10 or 11), weights from 10 (or 11) down to 2. Eleven equal digits
// ("11111111111") pass that rule but are no CPF. Anything that is not 11 digits is false.
bool isValidCpf(const QString &digits);

// Digit pictures lay a document number stored as digits only into its printed form: each '9'
// takes the next digit, everything else is printed as it stands.
//   "999.999.999-99" CPF, "99.999.999/9999-99" CNPJ, "99999-999" CEP, "(99) 9999-9999".
// A digit picture holds at least one '9' and, besides, neither digits, letters nor '#', so it
// is never a number picture ("0", "#") nor a date picture (letters).
bool isDigitPicture(const QString &format);

// The text laid into the picture when, blanks around it aside, it is exactly as many digits
// 0-9 as the picture has '9's; any other text (too short, too long, already punctuated,
// empty) comes back unchanged, so no digit is ever lost or made up.
QString formatDigits(const QString &picture, const QString &text);

} // namespace zfmt
