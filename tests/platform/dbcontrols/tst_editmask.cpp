/*
 * Checks EditMask without any widget: apply lays a value into the mask, value turns masked text
 * into what is stored, and editText and fromEditText convert between blanks and the visible
 * filler. The tests compare exact strings, so the position of each blank counts.
 */
#include "platform/dbcontrols/EditMask.h"

#include <QtTest>

using namespace zdbctl;

class TstEditMask : public QObject {
    Q_OBJECT
private slots:
    void dateMask_data();
    void dateMask();
    void maskEditTextAndCompleteness();
    void otherMasks();
};

// Each row pairs a raw value with its full eight-character form; places without a digit stay
// blank.
void TstEditMask::dateMask_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("masked");
    QTest::newRow("full") << "01/02/05"
                          << "01/02/05";
    QTest::newRow("four-digit year keeps its end") << "01/02/2005"
                                                   << "01/02/05";
    QTest::newRow("month filled from the table") << "28/02/2024"
                                                 << "28/02/24";
    // The leading "!" moves a short part to the right: "1/2/05" becomes " 1/ 2/05".
    QTest::newRow("short part gets leading blank") << "1/2/05"
                                                   << " 1/ 2/05";
    QTest::newRow("typed part left-aligned") << "1 / 2 /05"
                                             << " 1/ 2/05";
    QTest::newRow("typed without slashes") << "010205"
                                           << "01/02/05";
    QTest::newRow("empty") << ""
                           << "  /  /  ";
    QTest::newRow("letters refused") << "aa/02/05"
                                     << "  /02/05";
    QTest::newRow("missing year") << "01/02"
                                  << "01/02/  ";
}

void TstEditMask::dateMask() {
    QFETCH(QString, value);
    QFETCH(QString, masked);
    const EditMask mask(QStringLiteral("!99/99/00;1;_"));
    QCOMPARE(mask.apply(value), masked);
    QCOMPARE(mask.value(masked), masked); // ";1": the slashes are kept in the stored text
}

void TstEditMask::maskEditTextAndCompleteness() {
    const EditMask mask(QStringLiteral("!99/99/00;1;_"));
    QCOMPARE(mask.length(), 8);
    QCOMPARE(mask.editText(QString()), QStringLiteral("__/__/__"));
    QCOMPARE(mask.editText(QStringLiteral(" 1/02/05")), QStringLiteral("_1/02/05"));
    QCOMPARE(mask.fromEditText(QStringLiteral("_1/02/05")), QStringLiteral(" 1/02/05"));
    QVERIFY(mask.isBlank(QStringLiteral("  /  /  ")));
    QVERIFY(!mask.isBlank(QStringLiteral("  /  /05")));
    QVERIFY(mask.isComplete(QStringLiteral("  /  /05"))); // day and month are optional digits
    // The year needs both digits, so a blank in it makes the text incomplete.
    QVERIFY(!mask.isComplete(QStringLiteral("01/02/ 5")));
    // The digit codes swap: in Qt's masks 0 is the optional digit and 9 the required one.
    QCOMPARE(mask.qtInputMask(), QStringLiteral("00/00/99;_"));
}

void TstEditMask::otherMasks() {
    const EditMask withoutLiterals(QStringLiteral("00000-000;0;_"));
    QCOMPARE(withoutLiterals.apply(QStringLiteral("01310-100")), QStringLiteral("01310-100"));
    // With ";0" the hyphen is left out of the stored text, and apply puts it back.
    QCOMPARE(withoutLiterals.value(QStringLiteral("01310-100")), QStringLiteral("01310100"));
    QCOMPARE(withoutLiterals.apply(QStringLiteral("01310100")), QStringLiteral("01310-100"));
    const EditMask leftKept(QStringLiteral("99/99;1;_"));
    // Without "!" parts stay left-aligned: the 3 does not fit and is dropped, and the blank
    // follows the 4.
    QCOMPARE(leftKept.apply(QStringLiteral("123/4")), QStringLiteral("12/4 "));
    const EditMask upper(QStringLiteral(">LL;1;_"));
    QCOMPARE(upper.apply(QStringLiteral("sp")), QStringLiteral("SP"));
    QCOMPARE(upper.qtInputMask(), QStringLiteral(">AA;_"));
}

// No widgets are created, so no GUI application is needed.
QTEST_GUILESS_MAIN(TstEditMask)
#include "tst_editmask.moc"
