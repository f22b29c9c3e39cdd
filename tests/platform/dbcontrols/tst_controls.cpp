/*
 * Drives the data-aware controls with simulated keys and clicks, then compares what the control
 * shows with what the dataset field holds and, in some tests, with what the database stores. A
 * bound test opens the employees query of its own ControlsDb, puts controls in a Window, ties them
 * to a field through setDataSource and setDataField, and types. Refused input is followed along
 * two paths: leaving the control, which records a message in ScriptedPrompts, and Post, which
 * throws DataError. Keyboard focus is shared by the whole application, so the checks depend on the
 * test window being active and on the order of the setFocus calls.
 */
#include "ControlsFixture.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/dbcontrols/DBCheckBox.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "platform/dbcontrols/DBEdit.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/DBRadioGroup.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

using namespace zdbctl;
using controlstest::ControlsDb;

namespace {

// A window with the control and a second edit to take the focus away.
struct Window {
    // Has to be declared before other, whose initializer takes its address. As the parent it also
    // deletes other and the controls made by add, so tests hold plain pointers that are valid only
    // while the Window lives.
    QWidget widget;
    QLineEdit *other = new QLineEdit(&widget);
    // Controls added so far. It is raised before use, so the first control lands at y = 40 and the
    // second at y = 80, leaving the top row to other.
    int count = 0;
    // Creates a control as a child of the window and returns it without ownership. The window is
    // shown and activated on the first call only; later calls find it visible and just place the
    // new control.
    template <typename Control> Control *add() {
        auto *c = new Control(&widget);
        c->move(0, 40 * ++count);
        // Needed for the second and later controls: a child added to a parent that is already
        // visible stays hidden until it is shown itself, and a hidden widget cannot take the
        // focus.
        c->show();
        widget.resize(300, 200);
        if (!widget.isVisible()) {
            widget.show();
            widget.activateWindow();
            // A window that stays inactive only causes a warning here, because the control is
            // returned in either case; the focus checks in the tests then show the consequence.
            if (!QTest::qWaitForWindowActive(&widget))
                qWarning("the test window did not become active");
        }
        return c;
    }
};

// Replaces the whole text by keys, so the control's own input handling sees every change, which
// setText could bypass. An empty text leaves the control emptied. The masked date tests go to the
// start with home(false) and overtype instead.
void clearAndType(QWidget *w, const QString &text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table from which the test of the same name is run once per row.
class TstControls : public QObject {
    Q_OBJECT
private slots:
    void editTypingLimitAndEditState();
    void editFormats();
    void editRefusedNumber();
    void moneyTypedAndShown_data();
    void moneyTypedAndShown();
    void leavingWithRefusedTextKeepsTheFocus();
    void refusedTextShowsOneBox_data();
    void refusedTextShowsOneBox();
    void editReadOnly();
    void editEscRestores();
    void maskedEditTyping_data();
    void maskedEditTyping();
    void maskedDateField();
    void maskedEditClick_data();
    void maskedEditClick();
    void comboBox();
    void comboBoxRefusedText();
    void lookupComboBox();
    void lookupListUnbound();
    void radioGroup();
    void checkBox();
    void typedValuesReachTheDatabase();
};

// Typing alone must move the dataset from Browse to Edit and reach the field while the focus is
// still in the control. The length limit comes from the field, as the test sets none on the edit.
void TstControls::editTypingLimitAndEditState() {
    ControlsDb t(3);
    zdb::Query &q = t.openEmployees();
    // Declared after the ControlsDb in the tests that use both, so it is destroyed first and the
    // controls go before the data sources they are bound to.
    Window w;
    auto *edit = w.add<DBEdit>();
    edit->setDataSource(&t.dsEmployees);
    edit->setDataField(QStringLiteral("NOME"));
    QCOMPARE(edit->text(), QStringLiteral("FUNCIONARIO 000001"));
    QCOMPARE(q.State(), zdb::DatasetState::Browse);

    // Fifty characters are typed and the first forty stay; the field is then checked to hold the
    // same forty, so text and field do not drift apart at the limit.
    clearAndType(edit, QString(50, u'X'));
    QCOMPARE(edit->text(), QString(40, u'X'));
    QCOMPARE(q.State(), zdb::DatasetState::Edit);
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QString(40, u'X'));

    // A fixed one-character field takes one character.
    auto *kind = w.add<DBEdit>();
    kind->setDataSource(&t.dsEmployees);
    kind->setDataField(QStringLiteral("TIPOCOMISSAO"));
    // The second key is dropped, so "$%" leaves "$" both on screen and in the field.
    clearAndType(kind, QStringLiteral("$%"));
    QCOMPARE(kind->text(), QStringLiteral("$"));
    QCOMPARE(q.FieldByName(QStringLiteral("TIPOCOMISSAO"))->AsString(), QStringLiteral("$"));

    // Cancel brings back what the row held, and so does the edit.
    q.Cancel();
    QCOMPARE(edit->text(), QStringLiteral("FUNCIONARIO 000001"));
    // Moving the row shows the other row.
    q.Next();
    QCOMPARE(edit->text(), QStringLiteral("FUNCIONARIO 000002"));
    // Once the dataset is closed there is no current row, and the edit goes empty instead of
    // keeping the last name.
    q.Close();
    QCOMPARE(edit->text(), QString());
}

// A number is shown in one of two forms depending on focus: the display format while the focus is
// elsewhere, the edit format while the user is in the control. Each check therefore follows a
// deliberate focus change.
void TstControls::editFormats() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *commission = w.add<DBEdit>();
    commission->setDataSource(&t.dsEmployees);
    commission->setDataField(QStringLiteral("COMISSAO"));
    auto *value = w.add<DBEdit>();
    value->setDataSource(&t.dsEmployees);
    value->setDataField(QStringLiteral("VALOR"));
    // Takes the focus out of both edits, so the next two checks see the display format.
    w.other->setFocus();

    QCOMPARE(commission->text(), QStringLiteral("1.234,56"));
    QCOMPARE(value->text(), QStringLiteral("R$ 1.234,56"));

    commission->setFocus();
    QCOMPARE(commission->text(), QStringLiteral("1234,56")); // edited without grouping
    // Grouping is accepted on input even though the edit format shows none: the dot is taken as a
    // thousands separator and the comma as the decimal one, giving 2500.5. The text is formatted
    // to "2.500,50" only when the focus leaves.
    clearAndType(commission, QStringLiteral("2.500,5"));
    QCOMPARE(q.FieldByName(QStringLiteral("COMISSAO"))->AsFloat(), 2500.5);
    w.other->setFocus();
    QCOMPARE(commission->text(), QStringLiteral("2.500,50"));

    clearAndType(value, QStringLiteral("-7,25"));
    w.other->setFocus();
    // The sign goes in front of the currency symbol, not between the symbol and the digits.
    QCOMPARE(value->text(), QStringLiteral("-R$ 7,25"));
    QCOMPARE(q.FieldByName(QStringLiteral("VALOR"))->AsFloat(), -7.25);

    // Emptied, the field is null.
    clearAndType(commission, QString());
    // Checked with the focus still in the edit: emptying the text is enough to make the field null
    // rather than 0.
    QVERIFY(q.FieldByName(QStringLiteral("COMISSAO"))->IsNull());
}

// An invalid number may be typed and stays visible. It is refused when it has to be written, here
// by Post, and one corrected character is enough to let the same Post succeed.
void TstControls::editRefusedNumber() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *salary = w.add<DBEdit>();
    salary->setDataSource(&t.dsEmployees);
    salary->setDataField(QStringLiteral("SALARIO"));

    clearAndType(salary, QStringLiteral("1500"));
    QCOMPARE(q.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 1500.0);
    // Adds to the valid text instead of replacing it, so the field has already taken 1500 when the
    // text turns into "1500x".
    QTest::keyClicks(salary, QStringLiteral("x"));
    QCOMPARE(salary->text(), QStringLiteral("1500x"));
    // Posting the row first writes what the controls hold: the text is refused, with the
    // reason, and the row stays in edit.
    try {
        q.Post();
        // Reached only when Post returns normally. Without it a missing exception would go
        // unnoticed, since the checks on the message sit in the catch block.
        QFAIL("a text that is no number was accepted");
    } catch (const zdb::DataError &e) {
        QCOMPARE(e.message(), QStringLiteral("'1500x' não é um valor numérico válido"));
    }
    QCOMPARE(q.State(), zdb::DatasetState::Edit);
    QCOMPARE(salary->text(), QStringLiteral("1500x")); // kept for correction
    // Removes just the "x"; the text is "1500" again and the row, still in edit, can be posted.
    QTest::keyClick(salary, Qt::Key_Backspace);
    q.Post();
    QCOMPARE(q.State(), zdb::DatasetState::Browse);
    QCOMPARE(q.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 1500.0);
}

// A money field as the programs declare one: shown grouped with two decimals, edited
// without grouping, bounded, -0 stored as 0. What is typed, what shows, what is stored.
void TstControls::moneyTypedAndShown_data() {
    // The columns have a second meaning in the refused rows: an empty "edited" marks the refusal,
    // "shown" then holds the expected message, and "stored" is the 1001.0 the database had before
    // and must still have.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<double>("stored");
    QTest::newRow("one decimal") << "1950,5"
                                 << "1.950,50"
                                 << "1950,50" << 1950.5;
    QTest::newRow("grouped") << "1.950,50"
                             << "1.950,50"
                             << "1950,50" << 1950.5;
    // A dot is read as the decimal separator when one or two digits follow it, so "1950.50" is
    // 1950.5. With exactly three digits after it, as in "1.950", it separates thousands and the
    // value is 1950.
    QTest::newRow("dot before cents") << "1950.50"
                                      << "1.950,50"
                                      << "1950,50" << 1950.5;
    QTest::newRow("dot before one decimal") << "1950.5"
                                            << "1.950,50"
                                            << "1950,50" << 1950.5;
    QTest::newRow("dot before three digits: thousands") << "1.950"
                                                        << "1.950,00"
                                                        << "1950,00" << 1950.0;
    QTest::newRow("integer") << "1200"
                             << "1.200,00"
                             << "1200,00" << 1200.0;
    // Both spellings of minus zero must lose their sign on screen as well as in the database.
    QTest::newRow("minus zero") << "-0"
                                << "0,00"
                                << "0,00" << 0.0;
    QTest::newRow("minus zero with cents") << "-0,00"
                                           << "0,00"
                                           << "0,00" << 0.0;
    // This row and the next type the limits themselves, which shows that both ends of the range
    // are accepted.
    QTest::newRow("largest") << "999.999.999,99"
                             << "999.999.999,99"
                             << "999999999,99" << 999999999.99;
    QTest::newRow("smallest") << "-999999999,99"
                              << "-999.999.999,99"
                              << "-999999999,99" << -999999999.99;
    // The expected text repeats the display label and both limits in the display format that the
    // test sets on the field, so a change to any of them there has to be made here too.
    const QString range = QStringLiteral(
        "O valor do campo \"Salário\" deve estar entre -999.999.999,99 e 999.999.999,99.");
    QTest::newRow("one billion") << "1.000.000.000,00" << range << "" << 1001.0;
    // Far beyond what a 64-bit integer can hold, so this row shows that a huge number ends in the
    // same range message and not in a wrapped value.
    QTest::newRow("twenty-two nines") << "9999999999999999999999" << range << "" << 1001.0;
    QTest::newRow("below the smallest") << "-1000000000" << range << "" << 1001.0;
}

// Sets up the field, types one value and leaves with Tab. An accepted value is followed through
// its display form, its edit form and the database; a refused one is checked on leaving and again
// on Post, after which the test returns early.
void TstControls::moneyTypedAndShown() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    QFETCH(double, stored);
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    zdb::Field *salary = q.FieldByName(QStringLiteral("SALARIO"));
    // The label, formats and limits belong to the field and are set before the edit is bound, so
    // the edit works with them from its first text on.
    salary->SetDisplayLabel(QStringLiteral("Salário"));
    salary->SetDisplayFormat(QStringLiteral("###,##0.00"));
    salary->SetEditFormat(QStringLiteral("0.00"));
    salary->SetMinValue(-999999999.99);
    salary->SetMaxValue(999999999.99);
    zforms::ScriptedPrompts prompts;
    Window w;
    auto *edit = w.add<DBEdit>();
    edit->setDataSource(&t.dsEmployees);
    edit->setDataField(QStringLiteral("SALARIO"));
    // A real tab stop after the edit: accepted input must let the focus arrive here, refused input
    // must not.
    auto *next = w.add<QLineEdit>();

    clearAndType(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    if (edited.isEmpty()) {
        // Refused with one message giving the range; the text stays for correction.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.at(0).text, shown);
        // Retries while events are processed, because the focus need not be back at the moment the
        // key click returns.
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), typed);
        // Saving refuses it the same way; the database keeps what it had.
        try {
            q.Post();
            QFAIL("a value out of range was posted");
        } catch (const zdb::DataError &e) {
            QCOMPARE(e.message(), shown);
        }
        QCOMPARE(q.State(), zdb::DatasetState::Edit);
        // Reads the database and not the field, to show that the refused Post left employee 1 as
        // it was.
        QCOMPARE(t.stored(QStringLiteral("SALARIO"), 1).toDouble(), stored);
        return;
    }
    QCOMPARE(prompts.messages.size(), 0);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(edit->text(), shown);
    // Going back in switches the text from "1.950,50" to "1950,50", for example. The focus leaves
    // again before the Post, so the value has also survived a second visit without typing.
    edit->setFocus();
    QCOMPARE(edit->text(), edited);
    next->setFocus();
    q.Post();
    // Makes the posted value permanent before the database is read back.
    t.tr.CommitRetaining();
    const double inDatabase = t.stored(QStringLiteral("SALARIO"), 1).toDouble();
    QCOMPARE(inDatabase, stored);
    // The comparison above cannot tell -0.0 from 0.0, as the two are equal, so the sign bit is
    // checked on its own. Rows expecting a negative value are let through by the second condition.
    QVERIFY(!std::signbit(inDatabase) || stored < 0);
}

// Follows one refusal on leaving from the message to the correction, first for a date that does
// not exist and then for a character the field cannot hold.
void TstControls::leavingWithRefusedTextKeepsTheFocus() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    zforms::ScriptedPrompts prompts;
    Window w;
    auto *date = w.add<DBEdit>();
    date->setDataSource(&t.dsEmployees);
    date->setDataField(QStringLiteral("DATAADMISSAO"));
    auto *next = w.add<QLineEdit>();
    date->setFocus();
    // Puts the cursor at the first position without selecting. The four digits then overtype day
    // and month and pass over the slash, turning 01/02/05 into 31/02/05 with the year untouched.
    date->home(false);
    QTest::keyClicks(date, QStringLiteral("3102"));
    QTest::keyClick(date, Qt::Key_Tab);

    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.at(0).text, QStringLiteral("'31/02/05' não é uma data válida"));
    QCOMPARE(prompts.messages.at(0).icon, zforms::MsgIcon::Error);
    QTRY_COMPARE(QApplication::focusWidget(), date);
    QCOMPARE(date->displayText(), QStringLiteral("31/02/05"));
    // The refused text is on screen only; the field still has the date the row came with.
    QCOMPARE(q.FieldByName(QStringLiteral("DATAADMISSAO"))->AsDate(), QDate(2005, 2, 1));

    // Corrected, it lets the focus go and shows the date written.
    date->home(false);
    // Overtypes the day alone: 31/02/05 becomes 28/02/05, which is a valid date.
    QTest::keyClicks(date, QStringLiteral("28"));
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(q.FieldByName(QStringLiteral("DATAADMISSAO"))->AsDate(), QDate(2005, 2, 28));

    // A character the database cannot hold is refused the same way, naming the field.
    auto *name = w.add<DBEdit>();
    name->setDataSource(&t.dsEmployees);
    name->setDataField(QStringLiteral("NOME"));
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("AGUA "));
    // Sent as an event carrying its own text, because keyClicks reduces each character to Latin-1
    // and would lose the check mark.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("✓"), Qt::NoModifier);
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(prompts.messages.size(), 2);
    // The message must quote the field's label, "Nome", and not its column name in capitals.
    QVERIFY2(prompts.messages.at(1).text.contains(QStringLiteral("\"Nome\"")),
             qPrintable(prompts.messages.at(1).text));
    QTRY_COMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("AGUA ✓"));
}

// A refused text shows one error box, whether the focus leaves the edit or the row is
// saved, also when the box is a real window that takes the activation from the edit's
// window; afterwards the focus is back in the edit with the text kept.
void TstControls::refusedTextShowsOneBox_data() {
    // The "save" column selects the path that meets the refusal: true calls Post with the focus
    // still in the edit, false leaves the edit with Tab.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("save");
    // Each case yields two rows, one leaving and one saving. They cover impossible dates, a number
    // too large for a double, whose limit is about 1.8e308, and a character outside the code page.
    const struct {
        const char *name, *field, *typed;
    } cases[] = {{"32/13/26", "DATAADMISSAO", "321326"},
                 {"31/02/26", "DATAADMISSAO", "310226"},
                 {"00/00/00", "DATAADMISSAO", "000000"},
                 {"1e309", "SALARIO", "1e309"},
                 {"outside Windows-1252", "NOME", "AGUA ✓"}};
    for (const auto &c : cases) {
        // The typed text is a plain char string and has to be decoded as UTF-8, otherwise the
        // check mark would arrive as several wrong characters.
        QTest::addRow("%s, leaving", c.name) << c.field << QString::fromUtf8(c.typed) << false;
        QTest::addRow("%s, saving", c.name) << c.field << QString::fromUtf8(c.typed) << true;
    }
}

// Both paths end in the same checks, so leaving and saving must give the user the same result: one
// error box, the focus in the edit, the text unchanged and the row in edit.
void TstControls::refusedTextShowsOneBox() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, save);
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    zforms::ScriptedPrompts prompts;
    prompts.ShowWindows(true);
    Window w;
    auto *edit = w.add<DBEdit>();
    edit->setDataSource(&t.dsEmployees);
    edit->setDataField(field);
    w.add<QLineEdit>();
    edit->setFocus();
    // With a mask the digits overtype from the first position; without one the selection makes the
    // first key replace the old text.
    if (edit->hasEditMask())
        edit->home(false);
    else
        edit->selectAll();
    // Qt's key codes for ASCII letters and digits equal the uppercase character code, so "e" is
    // sent as Key_E with the text "e". Other characters go as Key_unknown and count by their text
    // alone.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, edit,
                            c.isLetterOrNumber() && c.unicode() < 128
                                ? Qt::Key(c.toUpper().unicode())
                                : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    // Remembered before the refusal, because the mask adds to what was typed: the keys 321326 are
    // shown as 32/13/26.
    const QString shown = edit->displayText();
    if (save) {
        try {
            q.Post();
            QFAIL("the refused text was saved");
        } catch (const std::exception &e) {
            zforms::Application::ShowException(e); // as the screens' Gravar does
        }
    } else {
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    // Gives a second box time to appear. Counting right after the focus returned could miss one
    // raised by the box closing or the window being activated again.
    QTest::qWait(100);
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(prompts.messages.first().icon, zforms::MsgIcon::Error);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->displayText(), shown);
    QCOMPARE(q.State(), zdb::DatasetState::Edit);
}

// Read-only can come from the control or from the field. Either way the keys must change nothing
// and must not put the row in edit.
void TstControls::editReadOnly() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *name = w.add<DBEdit>();
    name->setDataSource(&t.dsEmployees);
    name->setDataField(QStringLiteral("NOME"));
    name->setReadOnly(true);
    clearAndType(name, QStringLiteral("OUTRO"));
    QCOMPARE(name->text(), QStringLiteral("FUNCIONARIO 000001"));
    QCOMPARE(q.State(), zdb::DatasetState::Browse);

    // Set before the second edit is bound. That edit is not read-only itself, so only the field
    // can be what refuses the keys.
    q.FieldByName(QStringLiteral("NOME"))->SetReadOnly(true);
    auto *other = w.add<DBEdit>();
    other->setDataSource(&t.dsEmployees);
    other->setDataField(QStringLiteral("NOME"));
    clearAndType(other, QStringLiteral("OUTRO"));
    QCOMPARE(other->text(), QStringLiteral("FUNCIONARIO 000001"));
    QCOMPARE(q.State(), zdb::DatasetState::Browse);
}

// Escape goes back to the last text the field accepted, not to what the row held at first: typing
// "12a" writes 12 on the way, and Escape drops only the "a".
void TstControls::editEscRestores() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *salary = w.add<DBEdit>();
    salary->setDataSource(&t.dsEmployees);
    salary->setDataField(QStringLiteral("SALARIO"));
    clearAndType(salary, QStringLiteral("12a"));
    QTest::keyClick(salary, Qt::Key_Escape);
    QCOMPARE(salary->text(), QStringLiteral("12"));
    QCOMPARE(q.FieldByName(QStringLiteral("SALARIO"))->AsFloat(), 12.0);
    q.Post(); // nothing left unwritten: the post goes through
}

void TstControls::maskedEditTyping_data() {
    // "shown" is the text on screen, with an underscore in each empty position; "text" is what
    // maskedText returns, with a blank there instead.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits only") << "010205"
                                 << "01/02/05"
                                 << "01/02/05";
    QTest::newRow("slashes typed") << "01/02/05"
                                   << "01/02/05"
                                   << "01/02/05";
    // A typed slash ends a part early and moves on to the next. On screen the digit stays where it
    // was typed, "1_", while the returned text has it moved to the right, " 1".
    QTest::newRow("short day and month") << "1/2/05"
                                         << "1_/2_/05"
                                         << " 1/ 2/05";
    QTest::newRow("letters ignored") << "ab0102cd05"
                                     << "01/02/05"
                                     << "01/02/05";
    // An unfinished date is kept as it is: the missing year comes back as two blanks and nothing
    // is filled in.
    QTest::newRow("year missing") << "0102"
                                  << "01/02/__"
                                  << "01/02/  ";
    QTest::newRow("nothing") << ""
                             << "__/__/__"
                             << "  /  /  ";
    // A four-digit year typed keeps its last two digits, as when it is written in.
    QTest::newRow("four-digit year") << "15032026"
                                     << "15/03/26"
                                     << "15/03/26";
    QTest::newRow("four-digit year, slashes typed") << "15/03/2026"
                                                    << "15/03/26"
                                                    << "15/03/26";
    QTest::newRow("year of 1999") << "31121999"
                                  << "31/12/99"
                                  << "31/12/99";
}

// Uses a MaskEdit with no dataset, so only the mask's handling of keys is under test.
void TstControls::maskedEditTyping() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, text);
    Window w;
    auto *edit = w.add<MaskEdit>();
    edit->setEditMask(QStringLiteral("!99/99/00;1;_"));
    QCOMPARE(edit->maskedText(), QStringLiteral("  /  /  "));
    edit->setFocus();
    // Typing has to begin at the first position, wherever taking the focus put the cursor.
    edit->home(false);
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->displayText(), shown);
    QCOMPARE(edit->maskedText(), text);

    // A four-digit year written into it keeps its last two digits.
    edit->setMaskedText(QStringLiteral("01/02/2005"));
    QCOMPARE(edit->maskedText(), QStringLiteral("01/02/05"));
}

// A click into a masked field puts the cursor where typing goes on: past what was typed, at
// the first empty position (at the mask's end the digits typed next were dropped); within it,
// where clicked.
void TstControls::maskedEditClick_data() {
    // "before" is typed first, then the control is left and clicked, and "typed" continues from
    // where the click put the cursor.
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("atEnd"); // clicked at the right end, else at the left
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty date") << "!99/99/00;1;_"
                                << "" << true << "150326"
                                << "15/03/26";
    QTest::newRow("date begun") << "!99/99/00;1;_"
                                << "15" << true << "0326"
                                << "15/03/26";
    // The second part of this mask is 0 where the date masks have 1, yet maskedText still returns
    // the hyphen.
    QTest::newRow("CEP begun") << "00000-000;0;_"
                               << "01001" << true << "000"
                               << "01001-000";
    // Eight more digits follow the first three and pass over the dots and the hyphen by
    // themselves, ending in 123.456.789-09.
    QTest::newRow("CPF begun") << "000.000.000-00;0;_"
                               << "123" << true << "45678909"
                               << "123.456.789-09";
    // Clicked at the left of a full date, the cursor stays there and the 2 overtypes the 1,
    // turning day 15 into 25.
    QTest::newRow("within the typed part") << "!99/99/00;1;_"
                                           << "150326" << false << "2"
                                           << "25/03/26";
}

void TstControls::maskedEditClick() {
    QFETCH(QString, mask);
    QFETCH(QString, before);
    QFETCH(bool, atEnd);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Window w;
    auto *edit = w.add<MaskEdit>();
    edit->setEditMask(mask);
    edit->setFocus();
    edit->home(false);
    QTest::keyClicks(edit, before);
    // The control has to lose the focus first, so that the click both gives it back and decides
    // the cursor position.
    w.other->setFocus();
    // Three pixels inside the chosen edge and halfway down, so the click is sure to hit the
    // control.
    const QPoint at(atEnd ? edit->width() - 3 : 3, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    QVERIFY(edit->hasFocus());
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->maskedText(), text);
}

// The date field gives the edit its mask; the test never sets one. The steps build on each other:
// a valid date, an impossible one, an emptied one and a four-digit year, all on the same row.
void TstControls::maskedDateField() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *date = w.add<DBEdit>();
    date->setDataSource(&t.dsEmployees);
    date->setDataField(QStringLiteral("DATAADMISSAO"));
    QCOMPARE(date->maskedText(), QStringLiteral("01/02/05"));

    date->setFocus();
    date->home(false);
    QTest::keyClicks(date, QStringLiteral("150380"));
    QCOMPARE(date->displayText(), QStringLiteral("15/03/80"));
    // A two-digit year is given a century: 80 becomes 1980, while the row's own 05 stands for
    // 2005.
    QCOMPARE(q.FieldByName(QStringLiteral("DATAADMISSAO"))->AsDate(), QDate(1980, 3, 15));

    // An impossible day is refused when the row is saved, and stays for correction.
    date->home(false);
    // Only day and month are overtyped, so the 80 typed before stays and the text reads 31/02/80.
    QTest::keyClicks(date, QStringLiteral("3102"));
    QCOMPARE(date->displayText(), QStringLiteral("31/02/80"));
    QVERIFY_THROWS_EXCEPTION(zdb::DataError, q.Post());
    QCOMPARE(q.State(), zdb::DatasetState::Edit);
    QCOMPARE(date->displayText(), QStringLiteral("31/02/80"));

    // Emptied, the date is null.
    date->selectAll();
    // Deleting the selection clears the digits only; the slashes belong to the mask and stay.
    QTest::keyClick(date, Qt::Key_Delete);
    QCOMPARE(date->displayText(), QStringLiteral("__/__/__"));
    // Succeeds on the row that was refused just before, as an empty mask counts as no date and not
    // as an invalid one.
    q.Post();
    QVERIFY(q.FieldByName(QStringLiteral("DATAADMISSAO"))->IsNull());

    // Typed with a four-digit year, the field gets that year.
    date->setFocus();
    date->home(false);
    QTest::keyClicks(date, QStringLiteral("15/03/2026"));
    QCOMPARE(date->displayText(), QStringLiteral("15/03/26"));
    // The control shows just "26", but the century typed with it must not be lost on the way to
    // the field.
    QCOMPARE(q.FieldByName(QStringLiteral("DATAADMISSAO"))->AsDate(), QDate(2026, 3, 15));
}

// A choice made with the arrow keys and text typed freely both have to reach the field at once,
// without leaving the combo box.
void TstControls::comboBox() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *combo = w.add<DBComboBox>();
    combo->addItems({QStringLiteral("%"), QStringLiteral("$")});
    combo->setDataSource(&t.dsEmployees);
    combo->setDataField(QStringLiteral("TIPOCOMISSAO"));
    QCOMPARE(combo->currentText(), QStringLiteral("%"));

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), QStringLiteral("$"));
    QCOMPARE(q.FieldByName(QStringLiteral("TIPOCOMISSAO"))->AsString(), QStringLiteral("$"));

    // Free typing is accepted, up to the field's size.
    combo->lineEdit()->selectAll();
    // The field holds one character, so the "y" is dropped and "x" is kept, although it is not
    // among the items.
    QTest::keyClicks(combo, QStringLiteral("xy"));
    QCOMPARE(combo->currentText(), QStringLiteral("x"));
    QCOMPARE(q.FieldByName(QStringLiteral("TIPOCOMISSAO"))->AsString(), QStringLiteral("x"));
}

// Typed text that the field refuses (a character outside Windows-1252) stays shown and is
// not half-written: one error box when the focus leaves, the focus back in the combo box;
// saving the row is refused the same way; corrected, the text is written as shown.
void TstControls::comboBoxRefusedText() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    zforms::ScriptedPrompts prompts;
    prompts.ShowWindows(true);
    Window w;
    auto *combo = w.add<DBComboBox>();
    combo->setDataSource(&t.dsEmployees);
    combo->setDataField(QStringLiteral("NOME"));
    w.add<QLineEdit>();
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("AGUA "));
    QTest::sendKeyEvent(QTest::Click, combo, Qt::Key_unknown, QStringLiteral("✓"), Qt::NoModifier);
    // Typing goes on after the refused character, which shows that the refusal does not block or
    // cut the text in the middle.
    QTest::keyClicks(combo, QStringLiteral(" CLARA"));
    QCOMPARE(combo->currentText(), QStringLiteral("AGUA ✓ CLARA"));
    QCOMPARE(prompts.messages.size(), 0); // checked when the user leaves or saves

    QTest::keyClick(combo, Qt::Key_Tab);
    // Leaving puts up the first box; the wait after this line leaves time for an unwanted second
    // one before they are counted.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(combo));
    QTest::qWait(100);
    QCOMPARE(prompts.messages.size(), 1);
    QVERIFY2(prompts.messages.at(0).text.contains(QStringLiteral("✓")),
             qPrintable(prompts.messages.at(0).text));
    QCOMPARE(combo->currentText(), QStringLiteral("AGUA ✓ CLARA"));

    try {
        q.Post();
        QFAIL("the refused text was saved");
    } catch (const zdb::DataError &e) {
        // Post only throws. Showing the exception here is what adds the second message counted
        // below.
        zforms::Application::ShowException(e);
    }
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(combo));
    QTest::qWait(100);
    QCOMPARE(prompts.messages.size(), 2);
    QCOMPARE(q.State(), zdb::DatasetState::Edit);
    QCOMPARE(combo->currentText(), QStringLiteral("AGUA ✓ CLARA"));

    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, QStringLiteral("AGUA CLARA"));
    // Posted straight after typing, with the focus still in the combo box; the message count stays
    // at two, so the corrected text caused no further box.
    q.Post();
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("AGUA CLARA"));
    QCOMPARE(prompts.messages.size(), 2);
}

// Two datasets meet here: the list source supplies the cities to show and choose from, the data
// source the employee whose key is written. The key field links them, so choosing a name stores
// its number.
void TstControls::lookupComboBox() {
    ControlsDb t(2);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *city = w.add<DBLookupComboBox>();
    city->setListSource(&t.dsCities);
    city->setKeyField(QStringLiteral("CODCIDADE"));
    city->setListField(QStringLiteral("DESCRICAO"));
    city->setDataSource(&t.dsEmployees);
    city->setDataField(QStringLiteral("CODCIDADE"));

    // The list is not open yet: nothing to show, nothing to choose.
    QCOMPARE(city->count(), 0);
    QCOMPARE(city->currentText(), QString());
    t.cities().Open();
    // Retries because the list need not be filled yet when Open returns.
    QTRY_COMPARE(city->count(), 3);
    QCOMPARE(city->currentText(), QStringLiteral("JUNDIAÍ")); // employee 1: city 2

    city->setFocus();
    QTest::keyClick(city, Qt::Key_Down); // next in the list ordered by name: SÃO PAULO
    QCOMPARE(city->currentText(), QStringLiteral("SÃO PAULO"));
    QCOMPARE(q.FieldByName(QStringLiteral("CODCIDADE"))->AsInteger(), 3);

    // Typing the beginning of a name picks it.
    QTest::keyClicks(city, QStringLiteral("C"));
    QCOMPARE(city->currentText(), QStringLiteral("CAMPINAS"));
    QCOMPARE(q.FieldByName(QStringLiteral("CODCIDADE"))->AsInteger(), 1);

    // A key with no row in the list shows nothing.
    q.FieldByName(QStringLiteral("CODCIDADE"))->SetAsInteger(99);
    // The text is not left at CAMPINAS, which would show a city the row no longer refers to.
    QCOMPARE(city->currentIndex(), -1);
    // Drops the 99 before moving on, so that Next does not have to deal with the changed row.
    q.Cancel();
    q.Next(); // employee 2: city 3
    QCOMPARE(city->currentText(), QStringLiteral("SÃO PAULO"));
}

// Not bound to a field: the choice moves the list's own dataset to that row, and nothing
// else is written.
void TstControls::lookupListUnbound() {
    // The employees query is opened only to show, at the end, that it stayed in Browse; no control
    // here is bound to it.
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    zdb::Query &cities = t.cities();
    cities.Open();
    Window w;
    auto *city = w.add<DBLookupComboBox>();
    city->setListSource(&t.dsCities);
    city->setKeyField(QStringLiteral("CODCIDADE"));
    city->setListField(QStringLiteral("DESCRICAO"));
    QTRY_COMPARE(city->count(), 3);
    // The dataset stands on its first row, but the control does not take that for a choice: it
    // stays empty until the user picks something.
    QCOMPARE(city->currentIndex(), -1); // nothing chosen yet
    QCOMPARE(cities.RecNo(), 1);

    city->setFocus();
    QTest::keyClicks(city, QStringLiteral("S"));
    QCOMPARE(city->currentText(), QStringLiteral("SÃO PAULO"));
    // The dataset has followed the choice to SÃO PAULO, and the Up key below moves it back to
    // JUNDIAÍ in the same way.
    QCOMPARE(cities.FieldByName(QStringLiteral("CODCIDADE"))->AsInteger(), 3);
    QTest::keyClick(city, Qt::Key_Up);
    QCOMPARE(city->currentText(), QStringLiteral("JUNDIAÍ"));
    QCOMPARE(cities.FieldByName(QStringLiteral("CODCIDADE"))->AsInteger(), 2);
    QCOMPARE(q.State(), zdb::DatasetState::Browse);

    // The list keeps showing the choice when its dataset moves on elsewhere.
    cities.First();
    QCOMPARE(city->currentText(), QStringLiteral("JUNDIAÍ"));
}

// Captions and stored values are two lists matched by position: index 0 is "Acréscimo" and "A",
// index 1 is "Desconto" and "D". Their order must stay in step.
void TstControls::radioGroup() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *kind = w.add<DBRadioGroup>();
    kind->setTitle(QStringLiteral("Tipo"));
    kind->setColumns(2);
    kind->setItems({QStringLiteral("Acréscimo"), QStringLiteral("Desconto")});
    kind->setValues({QStringLiteral("A"), QStringLiteral("D")});
    kind->setDataSource(&t.dsEmployees);
    kind->setDataField(QStringLiteral("ACRESDESC"));
    // The row holds "D", the second value, hence index 1.
    QCOMPARE(kind->itemIndex(), 1);

    const QList<QRadioButton *> buttons = kind->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Acréscimo"));
    QVERIFY(buttons.at(0)->y() == buttons.at(1)->y()); // two columns, side by side
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QCOMPARE(q.FieldByName(QStringLiteral("ACRESDESC"))->AsString(), QStringLiteral("A"));
    QCOMPARE(q.State(), zdb::DatasetState::Edit);

    q.FieldByName(QStringLiteral("ACRESDESC"))->SetAsString(QStringLiteral("X"));
    // A value missing from the list selects no button, and the field keeps it; Cancel then brings
    // back "D" and with it index 1.
    QCOMPARE(kind->itemIndex(), -1);
    q.Cancel();
    QCOMPARE(kind->itemIndex(), 1);
}

// The box translates between its state and two texts. Unchecking writes "N", a value of its own,
// and does not empty the field.
void TstControls::checkBox() {
    ControlsDb t(1);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *payroll = w.add<DBCheckBox>();
    payroll->setText(QStringLiteral("Em Folha"));
    payroll->setValueChecked(QStringLiteral("S"));
    payroll->setValueUnchecked(QStringLiteral("N"));
    payroll->setDataSource(&t.dsEmployees);
    payroll->setDataField(QStringLiteral("FOLHA"));
    QVERIFY(!payroll->isChecked());

    payroll->setFocus();
    // Space is the key that toggles a focused check box; the field follows without the focus
    // leaving.
    QTest::keyClick(payroll, Qt::Key_Space);
    QVERIFY(payroll->isChecked());
    QCOMPARE(q.FieldByName(QStringLiteral("FOLHA"))->AsString(), QStringLiteral("S"));
    QTest::keyClick(payroll, Qt::Key_Space);
    QCOMPARE(q.FieldByName(QStringLiteral("FOLHA"))->AsString(), QStringLiteral("N"));
}

// Takes three kinds of field the whole way from keys to committed data, on the second row, so that
// a write to the wrong row would show in the first.
void TstControls::typedValuesReachTheDatabase() {
    ControlsDb t(2);
    zdb::Query &q = t.openEmployees();
    Window w;
    auto *name = w.add<DBEdit>();
    name->setDataSource(&t.dsEmployees);
    name->setDataField(QStringLiteral("NOME"));
    auto *date = w.add<DBEdit>();
    date->setDataSource(&t.dsEmployees);
    date->setDataField(QStringLiteral("DATAADMISSAO"));
    auto *commission = w.add<DBEdit>();
    commission->setDataSource(&t.dsEmployees);
    commission->setDataField(QStringLiteral("COMISSAO"));

    q.Next();
    clearAndType(name, QStringLiteral("JOSÉ DA SILVA"));
    date->setFocus();
    date->home(false);
    // Overtypes the whole date; 99 becomes the year 1999.
    QTest::keyClicks(date, QStringLiteral("311299"));
    clearAndType(commission, QStringLiteral("1.000,25"));
    // Leaves the last edit, so all three texts have been through the check on leaving before the
    // Post.
    w.other->setFocus();
    q.Post();
    if (t.tr.Active())
        t.tr.CommitRetaining();

    QCOMPARE(t.stored(QStringLiteral("NOME"), 2).toString(), QStringLiteral("JOSÉ DA SILVA"));
    QCOMPARE(t.stored(QStringLiteral("DATAADMISSAO"), 2).toDate(), QDate(1999, 12, 31));
    QCOMPARE(t.stored(QStringLiteral("COMISSAO"), 2).toDouble(), 1000.25);
    // The neighbouring row must be untouched by the post.
    QCOMPARE(t.stored(QStringLiteral("NOME"), 1).toString(), QStringLiteral("FUNCIONARIO 000001"));
}

// The suite's application object: an exception that reaches the event loop is shown.
int main(int argc, char **argv) {
    // Has to exist before any widget is made, and it is the reason for a main of its own:
    // QTEST_MAIN would create a plain QApplication.
    zforms::Application app(argc, argv);
    TstControls test;
    // Tells Qt Test where this source lies, which it uses when looking up test data. The result of
    // qExec becomes the exit code and is not zero when a test failed.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_controls.moc"
