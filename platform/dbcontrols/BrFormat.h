#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Brazilian display and input conventions: "." groups thousands, "," separates decimals,
// currency is "R$", dates are dd/mm/yy.
namespace zdbctl::br {

// A number laid out by a picture such as "###,##0.00" ('0' digit always shown, '#' digit
// when significant, ',' thousands grouping, '.' decimal point, "..." or '...' literal text,
// up to three sections "positive;negative;zero"). 1234.56 -> "1.234,56".
QString formatFloat(const QString &format, double value);

// "R$ 1.234,56"; negative "-R$ 1.234,56".
QString formatCurrency(double value);

// Fixed decimals, no grouping: (1234.5, 2) -> "1234,50". What an amount shows while edited.
QString formatFixed(double value, int decimals);

// Shortest form with up to 15 significant digits: 1234.5 -> "1234,5", 10 -> "10".
QString formatGeneral(double value);

// Integers with an optional picture ("###,##0" -> "1.234"); empty picture: plain digits.
QString formatInteger(qlonglong value, const QString &format = {});

// Reads "1.234,56", "1234,56", "-12", "R$ 1.234,56". Dots are accepted only as thousands
// groups. Empty text or anything else gives no value.
std::optional<double> parseNumber(const QString &text);
std::optional<qlonglong> parseInteger(const QString &text);

// dd/mm/yy; a null date gives the empty text.
QString formatDate(const QDate &date);
// dd/mm/yy hh:mm:ss; the time is left out when it is midnight.
QString formatDateTime(const QDateTime &dateTime);

// The year a two-digit year stands for: the one in the hundred years that start fifty years
// before `currentYear` (in 2026: 76 -> 1976, 75 -> 2075).
int resolveTwoDigitYear(int twoDigitYear, int currentYear);

// Reads d/m/y with one- or two-digit day and month and a year of one, two or four digits
// (short years by the window above); "d/m" takes the current year. Blanks around the numbers
// are allowed. Anything else, including an impossible day, gives no value.
std::optional<QDate> parseDate(const QString &text, const QDate &today = QDate::currentDate());

// Portuguese texts of the input errors, for the messages the controls raise.
QString invalidNumberMessage(const QString &text);
QString invalidIntegerMessage(const QString &text);
QString invalidDateMessage(const QString &text);

} // namespace zdbctl::br
