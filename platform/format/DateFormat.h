#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// Brazilian date conventions: dd/mm/yy, 24-hour times.
namespace zfmt {

// dd/mm/yy; a null date gives the empty text.
QString formatDate(const QDate &date);
// dd/mm/yy hh:mm:ss; the time is left out when it is midnight.
QString formatDateTime(const QDateTime &dateTime);

// A date and time laid out by a picture of tokens d, dd, ddd, dddd, m, mm, mmm, mmmm, yy,
// yyyy, h, hh, n, nn, s, ss ("m"/"mm" right after an hour means minutes; "..." or '...'
// literal text; other letters kept as they stand). Month and day names are Portuguese.
// "dd/mm/yyyy hh:nn" -> "03/02/2005 14:07".
QString formatDateTime(const QString &picture, const QDateTime &dateTime);

// Whether a display format has date or time tokens.
bool isDatePicture(const QString &format);

// The year a two-digit year stands for: the one in the hundred years that start fifty years
// before `currentYear` (in 2026: 76 -> 1976, 75 -> 2075).
int resolveTwoDigitYear(int twoDigitYear, int currentYear);

// Reads d/m/y with one- or two-digit day and month and a year of one, two or four digits
// (short years by the window above); "d/m" takes the current year. Blanks around the numbers
// are allowed. Anything else, including an impossible day, gives no value.
std::optional<QDate> parseDate(const QString &text, const QDate &today = QDate::currentDate());

QString invalidDateMessage(const QString &text);

} // namespace zfmt
