/*
 * Writes dates and times as Brazilian text and reads typed dates back. A picture is first
 * translated by qtDatePicture() into Qt's own tokens, then handed to a Brazilian Portuguese
 * locale; the last translation is kept per thread, so threads share no changing state. Parsing
 * matches the shape first, widens short years with resolveTwoDigitYear(), and leaves it to QDate
 * to say whether the day exists.
 */
#include "platform/format/DateFormat.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace zfmt {

namespace {

// A date picture (d, m, y, h, n, s tokens) in the form QLocale::toString() reads.
QString qtDatePicture(const QString &picture) {
    QString out;
    // Set by an hour token and cleared by the next day or month token. Separators and literals
    // leave it alone, so "hh:mm" gives minutes while "dd/mm" gives a month, which Qt spells "MM".
    bool afterHour = false;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i].toLower();
        if (picture[i] == u'"' || picture[i] == u'\'') {
            // An unclosed quote takes the rest of the picture as literal text. Qt quotes with
            // apostrophes only, so one inside the literal is doubled.
            const qsizetype end = picture.indexOf(picture[i], i + 1);
            const QString literal = picture.mid(i + 1, (end < 0 ? picture.size() : end) - i - 1);
            out += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end < 0 ? picture.size() : end + 1;
            continue;
        }
        int n = 1;
        while (i + n < picture.size() && picture[i + n].toLower() == c)
            ++n;
        switch (c.unicode()) {
        case 'd':
            out += QString(n, u'd');
            afterHour = false;
            break;
        case 'm':
            out += afterHour ? QString(std::min(n, 2), u'm') : QString(n, u'M');
            afterHour = false;
            break;
        case 'n':
            out += QString(std::min(n, 2), u'm');
            break;
        case 'y':
            out += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case 'h':
            out += QString(std::min(n, 2), u'h');
            afterHour = true;
            break;
        case 's':
            out += QString(std::min(n, 2), u's');
            break;
        default:
            // Other letters are quoted because Qt would read some of them, such as 'a', 'z' or
            // 't', as tokens of its own.
            if (c.isLetter())
                out += u'\'' + picture.mid(i, n) + u'\'';
            else
                out += picture.mid(i, n);
        }
        i += n;
    }
    return out;
}

} // namespace

QString formatDate(const QDate &date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString formatDateTime(const QDateTime &dateTime) {
    if (!dateTime.isValid())
        return {};
    QString out = formatDate(dateTime.date());
    if (dateTime.time() != QTime(0, 0))
        out += u' ' + dateTime.time().toString(QStringLiteral("HH:mm:ss"));
    return out;
}

QString formatDateTime(const QString &picture, const QDateTime &dateTime) {
    if (!dateTime.isValid())
        return {};
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // the last picture translated, kept per thread (a report prints thousands of dates in one)
    thread_local QString lastPicture, lastQtPicture;
    // A null lastPicture means nothing was translated on this thread yet, so a null picture is
    // stored as a non-null text to count as translated too.
    if (lastPicture.isNull() || picture != lastPicture) {
        lastQtPicture = qtDatePicture(picture);
        lastPicture = picture.isNull() ? QStringLiteral("") : picture;
    }
    return brazil.toString(dateTime, lastQtPicture);
}

bool isDatePicture(const QString &format) {
    for (QChar c : format)
        if (QStringLiteral("dmyhns").contains(c.toLower()))
            return true;
    return false;
}

int resolveTwoDigitYear(int twoDigitYear, int currentYear) {
    const int first = currentYear - 50;
    // Starts in the century of the window's first year and moves up one when that falls short: in
    // 2026 the window opens at 1976, so 30 gives 1930 and then 2030, while 80 stays 1980.
    int year = (first / 100) * 100 + twoDigitYear;
    if (year < first)
        year += 100;
    return year;
}

std::optional<QDate> parseDate(const QString &text, const QDate &today) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*(\d{1,2})\s*/\s*(\d{1,2})\s*(?:/\s*(\d{1,4}))?\s*$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    int year = today.year();
    const QString y = m.captured(3);
    if (!y.isEmpty()) {
        year = y.toInt();
        // The count of typed digits decides, not the value: "05" goes through the window, "0005"
        // is the year 5.
        if (y.size() <= 2)
            year = resolveTwoDigitYear(year, today.year());
        else if (y.size() == 3)
            return std::nullopt;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString invalidDateMessage(const QString &text) {
    return QStringLiteral("'%1' não é uma data válida").arg(text);
}

} // namespace zfmt
