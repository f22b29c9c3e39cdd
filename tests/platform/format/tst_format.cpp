// Brazilian display and input formats of numbers, dates and values.

#include "platform/format/DateFormat.h"
#include "platform/format/Documents.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/ValueFormat.h"

#include <QtTest>

#include <cmath>

// Each slot with a partner ending in _data runs once per row of that partner's table, and QFETCH
// reads the columns by name. The class has no fields, so rows and tests don't depend on each
// other.
class TstFormat : public QObject {
    Q_OBJECT
private slots:
    void floatPictures_data();
    void floatPictures();
    void currencyAndFixed();
    void numbersTyped_data();
    void numbersTyped();
    void roundedToCents_data();
    void roundedToCents();
    void exactUnits_data();
    void exactUnits();
    void exactUnitsAgreeWithTheDigits();
    void twoDigitYearWindow_data();
    void twoDigitYearWindow();
    void datesTyped_data();
    void datesTyped();
    void displayFormats_data();
    void displayFormats();
    void digitPictures_data();
    void digitPictures();
    void cpfCheckDigits_data();
    void cpfCheckDigits();
};

// Pictures are written with a comma for grouping and a dot for decimals, while the text shown has
// them the other way round: 1234.56 under ###,##0.00 gives 1.234,56.
void TstFormat::floatPictures_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    const QString money = QStringLiteral("###,##0.00");
    QTest::newRow("grouped") << money << 1234.56 << "1.234,56";
    // One comma in the picture turns on grouping for the whole number, so a second separator
    // appears although the picture has room for just one.
    QTest::newRow("millions") << money << 1234567.891 << "1.234.567,89";
    QTest::newRow("small") << money << 0.5 << "0,50";
    QTest::newRow("zero") << money << 0.0 << "0,00";
    QTest::newRow("negative") << money << -1234.5 << "-1.234,50";
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2,67. The expected 2,68 needs rounding on the decimal digits.
    QTest::newRow("rounds half up") << money << 2.675 << "2,68";
    // The carry adds an integer digit, so grouping has to be worked out after rounding: 999.999
    // becomes 1000.00 and only then gets its separator.
    QTest::newRow("rounds carry") << money << 999.999 << "1.000,00";
    // The sign is dropped when no digit other than zero is left, so -0,00 is never expected.
    QTest::newRow("negative rounds to zero") << money << -0.001 << "0,00";
    QTest::newRow("integer picture") << "###,##0" << 1234567.0 << "1.234.567";
    QTest::newRow("optional decimals") << "0.##" << 1.5 << "1,5";
    // With no decimals left to show, the decimal comma goes as well.
    QTest::newRow("optional decimals gone") << "0.##" << 2.0 << "2";
    QTest::newRow("no grouping") << "0.00" << 1234.5 << "1234,50";
    QTest::newRow("literal prefix") << "\"R$ \"#,##0.00" << 10.0 << "R$ 10,00";
    // The second section, after the semicolon, formats negative numbers and supplies its own sign
    // marks: -5 shows as (5,00) with no minus added.
    QTest::newRow("negative section") << "#,##0.00;(#,##0.00)" << -5.0 << "(5,00)";
    // A third section takes over for zero; here it is only a quoted literal, so no digit is shown.
    QTest::newRow("zero section") << "#,##0.00;-#,##0.00;\"-\"" << 0.0 << "-";
    QTest::newRow("empty picture") << "" << 1234.5 << "1234,5";
}

void TstFormat::floatPictures() {
    QFETCH(QString, picture);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(zfmt::formatFloat(picture, value), shown);
}

void TstFormat::currencyAndFixed() {
    QCOMPARE(zfmt::formatCurrency(1234.56), QStringLiteral("R$ 1.234,56"));
    // The minus stands before the currency sign, not between it and the number.
    QCOMPARE(zfmt::formatCurrency(-0.5), QStringLiteral("-R$ 0,50"));
    QCOMPARE(zfmt::formatCurrency(1000000), QStringLiteral("R$ 1.000.000,00"));
    // Fixed format takes a count of decimals and does no grouping, unlike the currency format
    // above.
    QCOMPARE(zfmt::formatFixed(1234.5, 2), QStringLiteral("1234,50"));
    QCOMPARE(zfmt::formatGeneral(10.0), QStringLiteral("10"));
    // The sum is 0.30000000000000004 as a double, so the general format must limit its significant
    // digits to show 0,3.
    QCOMPARE(zfmt::formatGeneral(0.1 + 0.2), QStringLiteral("0,3"));
    QCOMPARE(zfmt::formatInteger(1234567, QStringLiteral("###,##0")), QStringLiteral("1.234.567"));
}

// A comma is the decimal sign when there is one, and the dots before it must then group by three.
// The rows below also cover text with dots alone, where the number of digits after the dot
// decides.
void TstFormat::numbersTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
    QTest::newRow("plain") << "1234,56" << true << 1234.56;
    QTest::newRow("integer") << "1500" << true << 1500.0;
    // Read as fifteen hundred, whereas 1.5 further down is one and a half: three digits after the
    // dot make a group.
    QTest::newRow("thousands only") << "1.500" << true << 1500.0;
    QTest::newRow("currency") << "R$ 1.234,56" << true << 1234.56;
    QTest::newRow("negative currency") << "-R$ 2,50" << true << -2.5;
    QTest::newRow("negative") << "-12,5" << true << -12.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("blanks") << "  12,00 " << true << 12.0;
    // Without a comma, a dot before one or two final digits is the decimal point; before
    // three it groups thousands, as Brazilians write them.
    QTest::newRow("dot as decimal") << "1.5" << true << 1.5;
    QTest::newRow("dot before cents") << "1950.50" << true << 1950.5;
    QTest::newRow("dot before one decimal") << "1950.5" << true << 1950.5;
    QTest::newRow("negative with dot") << "-0.75" << true << -0.75;
    QTest::newRow("dot before three digits is thousands") << "1.950" << true << 1950.0;
    // Four digits after the dot fit neither reading, neither a group of three nor one or two
    // decimals, so the text is refused instead of guessed at.
    QTest::newRow("dot before four digits") << "1.9500" << false << 0.0;
    // The first dot would group thousands and the second would start the decimals; a dot can't
    // play both parts in one number.
    QTest::newRow("two dots and cents") << "1.950.50" << false << 0.0;
    QTest::newRow("dot and comma as decimals") << "1950.50,1" << false << 0.0;
    // The comma settles the decimals, so the dot must group, and 34 is not a group of three.
    QTest::newRow("bad grouping") << "12.34,5" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TstFormat::numbersTyped() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> read = zfmt::parseNumber(typed);
    QCOMPARE(read.has_value(), valid);
    // The value is read only when a number is expected; for refused text the optional is empty and
    // the row's 0.0 is not compared.
    if (valid)
        QCOMPARE(*read, value);
}

void TstFormat::roundedToCents_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Half up on the decimal digits, not on the binary fraction (1.005 is 1.00499999…).
    QTest::newRow("1,005") << 1.005 << 1.01;
    QTest::newRow("2,675") << 2.675 << 2.68;
    QTest::newRow("1950,555") << 1950.555 << 1950.56;
    QTest::newRow("0,001") << 0.001 << 0.0;
    QTest::newRow("0,005") << 0.005 << 0.01;
    QTest::newRow("-2,675") << -2.675 << -2.68;
    // The result must be plain zero; the sign check in roundedToCents tells it apart from negative
    // zero.
    QTest::newRow("-0,004") << -0.004 << 0.0;
    QTest::newRow("carry 9,995") << 9.995 << 10.0;
    // The carry runs through all nine integer digits, with twelve significant digits in the input,
    // still within what a double holds faithfully.
    QTest::newRow("carry 999999999,995") << 999999999.995 << 1000000000.0;
    QTest::newRow("already cents") << 999999999.99 << 999999999.99;
    QTest::newRow("integer") << 1950.0 << 1950.0;
}

void TstFormat::roundedToCents() {
    QFETCH(double, value);
    QFETCH(double, rounded);
    const double got = zfmt::roundDecimal(value, 2);
    QCOMPARE(got, rounded);
    // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is tested separately. A negative sign
    // is allowed only where the expected result is below zero.
    QVERIFY(!std::signbit(got) || rounded < 0);
}

// A unit is one hundred-millionth: 4674.12 times 10^8 is 467412000000. An empty result means the
// value can't be given exactly in such units.
void TstFormat::exactUnits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<qint64>("units");
    QTest::newRow("cents") << 4674.12 << true << qint64(467412000000);
    QTest::newRow("2,675") << 2.675 << true << qint64(267500000);
    QTest::newRow("negative") << -0.1 << true << qint64(-10000000);
    QTest::newRow("eight places") << 0.12345678 << true << qint64(12345678);
    // The ninth decimal is finer than one unit, so the value is refused and not rounded.
    QTest::newRow("nine places") << 0.123456789 << false << qint64(0);
    QTest::newRow("a third") << 1.0 / 3 << false << qint64(0);
    // Close to the upper limit: twelve significant digits and a result just under 10^18, which a
    // qint64 holds.
    QTest::newRow("cents near 10^10") << 9999999999.99 << true << qint64(999999999999000000);
    // Refused although 10^18 would still fit in a qint64, so the accepted range ends below 10^10.
    QTest::newRow("10^10") << 1e10 << false << qint64(0);
    QTest::newRow("infinity") << qInf() << false << qint64(0);
}

void TstFormat::exactUnits() {
    QFETCH(double, value);
    QFETCH(bool, exact);
    QFETCH(qint64, units);
    const std::optional<qint64> got = zfmt::exactUnits(value);
    QCOMPARE(got.has_value(), exact);
    if (exact)
        QCOMPARE(*got, units);
}

// Where units are given, they are the value's first 15 significant digits.
void TstFormat::exactUnitsAgreeWithTheDigits() {
    // Reaches the units by another path, through text. Fourteen decimals in exponent form keep 15
    // significant digits; the value is then printed with eight decimals and the dot removed, so
    // 2.675 becomes 2.67500000 and then 267500000.
    const auto units15 = [](double v) {
        const QString fixed = QString::number(QString::number(v, 'e', 14).toDouble(), 'f', 8);
        return QString(fixed).remove(u'.').toLongLong();
    };
    int checked = 0;
    // Steps of 7 vary the final digits while keeping the run short. The four forms give two
    // decimals, four decimals, a product with up to six, and thirds, which have a finite decimal
    // form only when k is a multiple of 3.
    for (qint64 k = -300000; k <= 300000; k += 7)
        for (const double v :
             {double(k) / 100, double(k) / 10000, double(k) * 1234.56 / 100, double(k) / 3}) {
            // A refusal is passed over here; only values that were given units are compared.
            if (const std::optional<qint64> got = zfmt::exactUnits(v)) {
                QCOMPARE(*got, units15(v));
                ++checked;
            }
        }
    // Guards against passing because nearly everything was refused. The loop tries 85715 values of
    // k in four forms, 342860 numbers in all, and many of the thirds are rightly refused.
    QVERIFY(checked > 200000);
}

// The window spans a hundred years, from 50 before the current year to 49 after it. For 2026 that
// is 1976 to 2075, so 76 falls in the past and 75 in the future.
void TstFormat::twoDigitYearWindow_data() {
    QTest::addColumn<int>("twoDigits");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("year");
    QTest::newRow("recent") << 5 << 2026 << 2005;
    QTest::newRow("first of window") << 76 << 2026 << 1976;
    QTest::newRow("last of window") << 75 << 2026 << 2075;
    QTest::newRow("zero") << 0 << 2026 << 2000;
    QTest::newRow("99") << 99 << 2026 << 1999;
    // For 1999 the window is 1949 to 2048, so 48 and 49 land a century apart on its two ends.
    QTest::newRow("window across 2000") << 48 << 1999 << 2048;
    QTest::newRow("window across 2000 low end") << 49 << 1999 << 1949;
    // The window is 2000 to 2099 here, so 50 is the current year itself.
    QTest::newRow("at a century") << 50 << 2050 << 2050;
}

void TstFormat::twoDigitYearWindow() {
    QFETCH(int, twoDigits);
    QFETCH(int, currentYear);
    QFETCH(int, year);
    QCOMPARE(zfmt::resolveTwoDigitYear(twoDigits, currentYear), year);
}

// The day comes first. An invalid QDate in the second column means that the text must be refused.
void TstFormat::datesTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("masked") << "01/02/05" << QDate(2005, 2, 1);
    QTest::newRow("window old") << "15/08/80" << QDate(1980, 8, 15);
    QTest::newRow("four digits") << "31/12/1999" << QDate(1999, 12, 31);
    // A year of one digit goes through the same window as one of two digits.
    QTest::newRow("short parts") << "1/2/5" << QDate(2005, 2, 1);
    QTest::newRow("masked blanks") << " 1/ 2/05" << QDate(2005, 2, 1);
    // The year comes from the reference date passed by the test, even though 10 March is long
    // before its 30 December.
    QTest::newRow("no year") << "10/03" << QDate(2026, 3, 10);
    QTest::newRow("not a day") << "31/02/05" << QDate();
    QTest::newRow("month 13") << "01/13/05" << QDate();
    // A mask with nothing typed in it holds only blanks and slashes, and counts as no date.
    QTest::newRow("empty mask") << "  /  /  " << QDate();
    QTest::newRow("three-digit year") << "01/01/205" << QDate();
    QTest::newRow("text") << "ontem" << QDate();
}

void TstFormat::datesTyped() {
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    // The reference date is fixed, so the missing year and the two-digit window don't change with
    // the day the test is run.
    const std::optional<QDate> read = zfmt::parseDate(typed, QDate(2026, 12, 30));
    // An empty optional is turned into the invalid date, so one comparison covers both accepted
    // and refused text.
    QCOMPARE(read.value_or(QDate()), date);
    // The way back always shows two year digits: 31/12/1999 is displayed as 31/12/99. In Qt's own
    // format MM is the month, since mm would be minutes.
    if (date.isValid())
        QCOMPARE(zfmt::formatDate(date), date.toString(QStringLiteral("dd/MM/yy")));
}

void TstFormat::displayFormats_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("thousands") << QVariant(1234.56) << "###,##0.00"
                               << "1.234,56";
    QTest::newRow("millions negative") << QVariant(-1234567.891) << "###,##0.00"
                                       << "-1.234.567,89";
    QTest::newRow("zero") << QVariant(0.0) << "###,##0.00"
                          << "0,00";
    // The double for 2.005 lies just below it, so this too depends on rounding the decimal digits.
    QTest::newRow("rounding") << QVariant(2.005) << "0.00"
                              << "2,01";
    QTest::newRow("integer") << QVariant(qlonglong(1500)) << "#,##0"
                             << "1.500";
    // The currency sign needs no quotes here; characters that are not part of the number picture
    // are copied as they are.
    QTest::newRow("prefix") << QVariant(10.5) << "R$ ###,##0.00"
                            << "R$ 10,50";
    // Text from storage uses a dot for decimals, unlike text typed by a user.
    QTest::newRow("number as text") << QVariant(QStringLiteral("1234.5")) << "###,##0.00"
                                    << "1.234,50";
    QTest::newRow("date default") << QVariant(QDate(2026, 1, 5)) << ""
                                  << "05/01/26";
    QTest::newRow("date dd/mm/yy") << QVariant(QDate(2005, 12, 31)) << "dd/mm/yy"
                                   << "31/12/05";
    QTest::newRow("date dd/mm/yyyy") << QVariant(QDate(2005, 2, 3)) << "dd/mm/yyyy"
                                     << "03/02/2005";
    // The same mm means month after dd and minutes after hh: 02 in the date and 07 in the time.
    QTest::newRow("time hh:mm") << QVariant(QDateTime(QDate(2005, 2, 3), QTime(14, 7)))
                                << "dd/mm/yy hh:mm"
                                << "03/02/05 14:07";
    // Quoted text is copied, so the d in it is not taken for a day, and four m's give the month's
    // Portuguese name.
    QTest::newRow("month name") << QVariant(QDate(2005, 2, 3)) << "dd 'de' mmmm 'de' yyyy"
                                << "03 de fevereiro de 2005";
    QTest::newRow("single-letter tokens") << QVariant(QDate(2005, 2, 3)) << "d/m/yy"
                                          << "3/2/05";
    QTest::newRow("date-time default")
        << QVariant(QDateTime(QDate(2005, 2, 3), QTime(14, 7, 9))) << ""
        << "03/02/05 14:07:09";
    QTest::newRow("time alone") << QVariant(QTime(14, 7, 9)) << ""
                                << "14:07:09";
    QTest::newRow("time hh:nn") << QVariant(QTime(14, 7, 9)) << "hh:nn"
                                << "14:07";
    QTest::newRow("double default") << QVariant(12.5) << ""
                                    << "12,5";
    QTest::newRow("boolean") << QVariant(true) << ""
                             << "Sim";
    QTest::newRow("null") << QVariant() << "###,##0.00"
                          << "";
}

void TstFormat::displayFormats() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QCOMPARE(zfmt::formatValue(value, format), shown);
}

// Document numbers stored as digits print in their usual form; anything else prints as stored.
void TstFormat::digitPictures_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    // Each 9 takes one digit, and the value must have exactly as many digits as the picture has
    // nines: 11, 14 and 8 in these three.
    const QString cpf = QStringLiteral("999.999.999-99");
    const QString cnpj = QStringLiteral("99.999.999/9999-99");
    const QString cep = QStringLiteral("99999-999");
    QTest::newRow("CPF") << QVariant(QStringLiteral("11144477735")) << cpf << "111.444.777-35";
    QTest::newRow("CNPJ") << QVariant(QStringLiteral("12345678000195")) << cnpj
                          << "12.345.678/0001-95";
    QTest::newRow("CEP") << QVariant(QStringLiteral("13208050")) << cep << "13208-050";
    QTest::newRow("phone") << QVariant(QStringLiteral("1932324545")) << "(99) 9999-9999"
                           << "(19) 3232-4545";
    // Trailing blanks are removed before the digits are counted, so ten characters still fit the
    // eight nines.
    QTest::newRow("blank-padded CHAR")
        << QVariant(QStringLiteral("13208050  ")) << cep << "13208-050";
    QTest::newRow("bytes") << QVariant(QByteArray("13208050")) << cep << "13208-050";
    QTest::newRow("integer") << QVariant(qlonglong(12345678000195)) << cnpj << "12.345.678/0001-95";
    // The integer has ten digits for eleven nines. It is shown bare, since adding a zero in front
    // would be guessing at a digit.
    QTest::newRow("integer lost its leading zero")
        << QVariant(qlonglong(1144477735)) << cpf << "1144477735";
    QTest::newRow("too short") << QVariant(QStringLiteral("1114447773")) << cpf << "1114447773";
    QTest::newRow("too long") << QVariant(QStringLiteral("111444777350")) << cpf << "111444777350";
    QTest::newRow("CPF under a CNPJ picture")
        << QVariant(QStringLiteral("11144477735")) << cnpj << "11144477735";
    QTest::newRow("already punctuated")
        << QVariant(QStringLiteral("111.444.777-35")) << cpf << "111.444.777-35";
    // Existing punctuation is left alone, even where it differs from the picture's.
    QTest::newRow("punctuated otherwise")
        << QVariant(QStringLiteral("13.208-050")) << cep << "13.208-050";
    QTest::newRow("letters") << QVariant(QStringLiteral("1320805A")) << cep << "1320805A";
    // Unicode classes these characters as digits too, so the check must accept only 0 to 9.
    QTest::newRow("non-Latin digits") << QVariant(QStringLiteral("١٣٢٠٨٠٥٠")) << cep << "١٣٢٠٨٠٥٠";
    QTest::newRow("negative integer") << QVariant(qlonglong(-13208050)) << cep << "-13208050";
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << cpf << "";
    QTest::newRow("null text") << QVariant(QMetaType(QMetaType::QString)) << cpf << "";
    QTest::newRow("null") << QVariant() << cpf << "";
    // a number picture keeps its meaning on digits held as text
    QTest::newRow("number picture on digits") << QVariant(QStringLiteral("1320")) << "#,##0"
                                              << "1.320";
}

void TstFormat::digitPictures() {
    QFETCH(QVariant, value);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    // On booleans, unequal means exactly one: a picture is either for digits or for numbers, which
    // keeps formatValue from having two ways to read it.
    QVERIFY(zfmt::isDigitPicture(format) != zfmt::isNumberPicture(format));
    QCOMPARE(zfmt::formatValue(value, format), shown);
}

// Worked through for the first row: the first nine digits times 10 down to 2 add up to 301,
// remainder 4 by 11, so the first check digit is 11 - 4 = 7. With that digit included and weights
// 11 down to 2 the sum is 363, remainder 0, so the second is 0.
void TstFormat::cpfCheckDigits_data() {
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "74682489070" << true;
    QTest::newRow("valid, first check digit 0") << "52998224725" << true;
    QTest::newRow("valid, second check digit 0") << "11144477735" << true;
    QTest::newRow("second check digit wrong") << "74682489071" << false;
    QTest::newRow("first check digit wrong") << "74682489060" << false;
    QTest::newRow("both check digits wrong") << "74682489002" << false;
    // Swapping the first two digits lowers the first sum from 301 to 298, remainder 1, which calls
    // for a check digit of 0 where the text has 7.
    QTest::newRow("digits swapped") << "47682489070" << false;
    // Repeated digits satisfy the arithmetic: for all ones the sums are 54 and 65, both with
    // remainder 10, giving 1 each time. They need a rule of their own.
    QTest::newRow("all equal") << "11111111111" << false;
    QTest::newRow("zeros") << "00000000000" << false;
    QTest::newRow("ten digits") << "7468248907" << false;
    // Only bare digits are accepted, so a caller has to remove the punctuation first.
    QTest::newRow("punctuated") << "746.824.890-70" << false;
    QTest::newRow("letters") << "7468248907a" << false;
    QTest::newRow("empty") << "" << false;
}

void TstFormat::cpfCheckDigits() {
    QFETCH(QString, cpf);
    QFETCH(bool, valid);
    QCOMPARE(zfmt::isValidCpf(cpf), valid);
}

QTEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
