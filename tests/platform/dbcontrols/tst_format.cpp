/*
 * Pins the text forms of numbers, amounts and dates with comma decimals and day-first dates,
 * together with the behaviour of edit masks. Each method ending in _data fills a table, and its
 * partner runs once per row and reads the columns back by name with QFETCH, so names and types
 * must agree in both. The current year or date is passed in as an argument, so results do not
 * depend on the day the tests run.
 */
#include "platform/dbcontrols/BrFormat.h"
#include "platform/dbcontrols/EditMask.h"

#include <QtTest>

using namespace zdbctl;

class TstFormat : public QObject
{
    Q_OBJECT
private slots:
    void floatPictures_data();
    void floatPictures();
    void currencyAndFixed();
    void numbersTyped_data();
    void numbersTyped();
    void twoDigitYearWindow_data();
    void twoDigitYearWindow();
    void datesTyped_data();
    void datesTyped();
    void dateMask_data();
    void dateMask();
    void maskEditTextAndCompleteness();
    void otherMasks();
};

void TstFormat::floatPictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Pictures use the comma for grouping and the point for decimals; the expected text has them
    // the other way round.
    const QString money = QStringLiteral("###,##0.00");
    QTest::newRow("grouped") << money << 1234.56 << "1.234,56";
    QTest::newRow("millions") << money << 1234567.891 << "1.234.567,89";
    QTest::newRow("small") << money << 0.5 << "0,50";
    QTest::newRow("zero") << money << 0.0 << "0,00";
    QTest::newRow("negative") << money << -1234.5 << "-1.234,50";
    // As a double, 2.675 lies slightly below its written value, so rounding the exact binary value
    // would give 2,67. The row demands rounding by the decimal digits.
    QTest::newRow("rounds half up") << money << 2.675 << "2,68";
    // Rounding must come before grouping: 999.999 becomes 1000.00, which gains a digit and with it
    // a separator.
    QTest::newRow("rounds carry") << money << 999.999 << "1.000,00";
    // The sign follows the rounded value, so a result of zero shows no minus.
    QTest::newRow("negative rounds to zero") << money << -0.001 << "0,00";
    QTest::newRow("integer picture") << "###,##0" << 1234567.0 << "1.234.567";
    QTest::newRow("optional decimals") << "0.##" << 1.5 << "1,5";
    QTest::newRow("optional decimals gone") << "0.##" << 2.0 << "2";
    QTest::newRow("no grouping") << "0.00" << 1234.5 << "1234,50";
    QTest::newRow("literal prefix") << "\"R$ \"#,##0.00" << 10.0 << "R$ 10,00";
    // A section for negatives brings its own marks: -5 appears in brackets and gets no minus in
    // addition.
    QTest::newRow("negative section") << "#,##0.00;(#,##0.00)" << -5.0 << "(5,00)";
    // Sections stand in the order positive, negative, zero. The third holds just a quoted dash, so
    // no digit is shown.
    QTest::newRow("zero section") << "#,##0.00;-#,##0.00;\"-\"" << 0.0 << "-";
    QTest::newRow("empty picture") << "" << 1234.5 << "1234,5";
}

void TstFormat::floatPictures()
{
    QFETCH(QString, picture);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(br::formatFloat(picture, value), shown);
}

void TstFormat::currencyAndFixed()
{
    QCOMPARE(br::formatCurrency(1234.56), QStringLiteral("R$ 1.234,56"));
    // The minus goes before the currency sign, the same order that numbersTyped expects to be
    // readable in "-R$ 2,50".
    QCOMPARE(br::formatCurrency(-0.5), QStringLiteral("-R$ 0,50"));
    QCOMPARE(br::formatCurrency(1000000), QStringLiteral("R$ 1.000.000,00"));
    QCOMPARE(br::formatFixed(1234.5, 2), QStringLiteral("1234,50"));
    QCOMPARE(br::formatGeneral(10.0), QStringLiteral("10"));
    // The sum is 0.30000000000000004 as a double; the general form must not show that tail.
    QCOMPARE(br::formatGeneral(0.1 + 0.2), QStringLiteral("0,3"));
    QCOMPARE(br::formatInteger(1234567, QStringLiteral("###,##0")), QStringLiteral("1.234.567"));
}

void TstFormat::numbersTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
    QTest::newRow("plain") << "1234,56" << true << 1234.56;
    QTest::newRow("integer") << "1500" << true << 1500.0;
    // A point counts as grouping alone: "1.500" is 1500 because three digits follow, while "1.5"
    // below is refused instead of being guessed at.
    QTest::newRow("thousands only") << "1.500" << true << 1500.0;
    QTest::newRow("currency") << "R$ 1.234,56" << true << 1234.56;
    QTest::newRow("negative currency") << "-R$ 2,50" << true << -2.5;
    QTest::newRow("negative") << "-12,5" << true << -12.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("blanks") << "  12,00 " << true << 12.0;
    QTest::newRow("dot as decimal") << "1.5" << false << 0.0;
    QTest::newRow("bad grouping") << "12.34,5" << false << 0.0;
    QTest::newRow("letters") << "12a" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    // Empty text yields no value, which callers can tell apart from a typed zero.
    QTest::newRow("empty") << "" << false << 0.0;
}

void TstFormat::numbersTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> read = br::parseNumber(typed);
    QCOMPARE(read.has_value(), valid);
    // Refused rows carry 0.0 as a filler, and dereferencing an empty optional is undefined, so the
    // value is compared for valid rows alone.
    if (valid)
        QCOMPARE(*read, value);
}

void TstFormat::twoDigitYearWindow_data()
{
    QTest::addColumn<int>("twoDigits");
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<int>("year");
    QTest::newRow("recent") << 5 << 2026 << 2005;
    // The window runs from 50 years back to 49 ahead: for 2026 that is 1976 to 2075, so 76 falls
    // in the past and 75 in the future.
    QTest::newRow("first of window") << 76 << 2026 << 1976;
    QTest::newRow("last of window") << 75 << 2026 << 2075;
    QTest::newRow("zero") << 0 << 2026 << 2000;
    QTest::newRow("99") << 99 << 2026 << 1999;
    // For 1999 the window is 1949 to 2048, so 48 and 49 land a century apart.
    QTest::newRow("window across 2000") << 48 << 1999 << 2048;
    QTest::newRow("window across 2000 low end") << 49 << 1999 << 1949;
    QTest::newRow("at a century") << 50 << 2050 << 2050;
}

void TstFormat::twoDigitYearWindow()
{
    QFETCH(int, twoDigits);
    QFETCH(int, currentYear);
    QFETCH(int, year);
    QCOMPARE(br::resolveTwoDigitYear(twoDigits, currentYear), year);
}

void TstFormat::datesTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("masked") << "01/02/05" << QDate(2005, 2, 1);
    QTest::newRow("window old") << "15/08/80" << QDate(1980, 8, 15);
    QTest::newRow("four digits") << "31/12/1999" << QDate(1999, 12, 31);
    QTest::newRow("short parts") << "1/2/5" << QDate(2005, 2, 1);
    QTest::newRow("masked blanks") << " 1/ 2/05" << QDate(2005, 2, 1);
    // The missing year comes from the reference date that datesTyped passes in.
    QTest::newRow("no year") << "10/03" << QDate(2026, 3, 10);
    // A null QDate stands for refused text; value_or in datesTyped maps an empty result to the
    // same null date.
    QTest::newRow("not a day") << "31/02/05" << QDate();
    QTest::newRow("month 13") << "01/13/05" << QDate();
    QTest::newRow("empty mask") << "  /  /  " << QDate();
    QTest::newRow("three-digit year") << "01/01/205" << QDate();
    QTest::newRow("text") << "ontem" << QDate();
}

void TstFormat::datesTyped()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    // The fixed reference date sets the two-digit window to 1976 to 2075, so 80 reads as 1980 and
    // 05 as 2005.
    const std::optional<QDate> read = br::parseDate(typed, QDate(2026, 12, 30));
    QCOMPARE(read.value_or(QDate()), date);
    if (date.isValid())
        QCOMPARE(br::formatDate(date), date.toString(QStringLiteral("dd/MM/yy")));
}

void TstFormat::dateMask_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("masked");
    QTest::newRow("full") << "01/02/05" << "01/02/05";
    QTest::newRow("four-digit year keeps its end") << "01/02/2005" << "01/02/05";
    QTest::newRow("month filled from the table") << "28/02/2024" << "28/02/24";
    // The slashes in the value delimit its parts, and a part that is too short is padded on its
    // left.
    QTest::newRow("short part gets leading blank") << "1/2/05" << " 1/ 2/05";
    QTest::newRow("typed part left-aligned") << "1 / 2 /05" << " 1/ 2/05";
    QTest::newRow("typed without slashes") << "010205" << "01/02/05";
    QTest::newRow("empty") << "" << "  /  /  ";
    // A refused character leaves a blank and does not pull later digits forward, so month and year
    // keep their places.
    QTest::newRow("letters refused") << "aa/02/05" << "  /02/05";
    QTest::newRow("missing year") << "01/02" << "01/02/  ";
}

void TstFormat::dateMask()
{
    QFETCH(QString, value);
    QFETCH(QString, masked);
    const EditMask mask(QStringLiteral("!99/99/00;1;_"));
    QCOMPARE(mask.apply(value), masked);
    QCOMPARE(mask.value(masked), masked); // ";1": the slashes are kept in the stored text
}

void TstFormat::maskEditTextAndCompleteness()
{
    const EditMask mask(QStringLiteral("!99/99/00;1;_"));
    QCOMPARE(mask.length(), 8);
    // Blanks are spaces in stored text and underscores in the editor; editText and fromEditText
    // convert between the two.
    QCOMPARE(mask.editText(QString()), QStringLiteral("__/__/__"));
    QCOMPARE(mask.editText(QStringLiteral(" 1/02/05")), QStringLiteral("_1/02/05"));
    QCOMPARE(mask.fromEditText(QStringLiteral("_1/02/05")), QStringLiteral(" 1/02/05"));
    QVERIFY(mask.isBlank(QStringLiteral("  /  /  ")));
    QVERIFY(!mask.isBlank(QStringLiteral("  /  /05")));
    QVERIFY(mask.isComplete(QStringLiteral("  /  /05"))); // day and month are optional digits
    QVERIFY(!mask.isComplete(QStringLiteral("01/02/ 5")));
    // Qt gives the digit codes the opposite meaning: its 0 is optional and its 9 required, so the
    // two must be swapped.
    QCOMPARE(mask.qtInputMask(), QStringLiteral("00/00/99;_"));
}

void TstFormat::otherMasks()
{
    // With 0 in the middle field, value() drops the dash, and apply() must accept text with or
    // without it.
    const EditMask withoutLiterals(QStringLiteral("00000-000;0;_"));
    QCOMPARE(withoutLiterals.apply(QStringLiteral("01310-100")), QStringLiteral("01310-100"));
    QCOMPARE(withoutLiterals.value(QStringLiteral("01310-100")), QStringLiteral("01310100"));
    QCOMPARE(withoutLiterals.apply(QStringLiteral("01310100")), QStringLiteral("01310-100"));
    // Without the leading "!" a part that is too long keeps its start: "123" becomes "12". The
    // date mask above keeps the end, turning 2005 into 05.
    const EditMask leftKept(QStringLiteral("99/99;1;_"));
    QCOMPARE(leftKept.apply(QStringLiteral("123/4")), QStringLiteral("12/4 "));
    const EditMask upper(QStringLiteral(">LL;1;_"));
    QCOMPARE(upper.apply(QStringLiteral("sp")), QStringLiteral("SP"));
    QCOMPARE(upper.qtInputMask(), QStringLiteral(">AA;_"));
}

// Creates a QCoreApplication without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
