#pragma once

#include <QString>

#include <optional>

// Brazilian number conventions: "." groups thousands, "," separates decimals, currency is "R$".
namespace zfmt {

// A number laid out by a picture such as "###,##0.00" ('0' digit always shown, '#' digit
// when significant, ',' thousands grouping, '.' decimal point, "..." or '...' literal text,
// other characters kept as they stand, up to three sections "positive;negative;zero").
// 1234.56 -> "1.234,56". An empty picture gives formatGeneral().
QString formatFloat(const QString &format, double value);

// "R$ 1.234,56"; negative "-R$ 1.234,56".
QString formatCurrency(double value);

// Fixed decimals, no grouping: (1234.5, 2) -> "1234,50". What an amount shows while edited.
QString formatFixed(double value, int decimals);

// Shortest form with up to 15 significant digits: 1234.5 -> "1234,5", 10 -> "10".
QString formatGeneral(double value);

// Integers with an optional picture ("###,##0" -> "1.234"); empty picture: plain digits.
QString formatInteger(qlonglong value, const QString &format = {});

// Whether a display format is a number picture (has a '0' or '#' placeholder).
bool isNumberPicture(const QString &format);

// Reads "1.234,56", "1234,56", "-12", "R$ 1.234,56", and "1950.50": without a comma, a
// single dot before one or two final digits is taken as the decimal point; any other dot
// groups thousands, as Brazilians write them ("1.950" is 1950, "1.95" is 1,95). Empty text
// or anything else gives no value.
std::optional<double> parseNumber(const QString &text);
std::optional<qlonglong> parseInteger(const QString &text);

// The value rounded half up (away from zero) to the given decimals on its first 15
// significant digits, as the formats above show it: on the decimal digits a person typed,
// not on the binary fraction behind them (1.00499999…), so 1,005 -> 1,01 and 2,675 -> 2,68.
// -0 comes back as 0.
double roundDecimal(double value, int decimals);

// The value in units of 10^-8 when its first 15 significant digits end at the eighth decimal
// or before (below 10^7; in cents below 10^10: every amount, every rate of a few places):
// the same digits as the formats above take, without writing the number out. No value
// otherwise, nor for an infinity or NaN.
std::optional<qint64> exactUnits(double value);

// Portuguese texts of the input errors, for the messages the controls raise.
QString invalidNumberMessage(const QString &text);
QString invalidIntegerMessage(const QString &text);

} // namespace zfmt
