/*
 * Binds a masked edit to a field, switching between the plain value while focused and the display
 * format otherwise. Keystrokes pass a check that the row may be changed, then the link takes the
 * text. While text is pending, focus changes leave it as typed; a refresh discards it.
 */
#include "platform/dbcontrols/DBEdit.h"

#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/dbcontrols/FieldText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

namespace zdbctl {

namespace {
constexpr int UnlimitedLength = 32767; // QLineEdit's own default

bool isText(const zdb::Field &f) {
    return f.DataType() == zdb::FieldType::String || f.DataType() == zdb::FieldType::FixedChar ||
           f.DataType() == zdb::FieldType::Memo;
}
} // namespace

DBEdit::DBEdit(QWidget *parent) : MaskEdit(parent) {
    connect(&link_, &FieldLink::refreshNeeded, this, &DBEdit::refresh);
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
    link_.setTextSource([this] { return maskedText(); });
}

void DBEdit::setReadOnly(bool readOnly) {
    link_.setReadOnly(readOnly);
    QLineEdit::setReadOnly(readOnly);
}

void DBEdit::refresh() {
    zdb::Field *f = link_.field();
    link_.setPending(false);
    if (!f) {
        setEditMask(QString());
        setMaxLength(UnlimitedLength);
        setText(QString());
        return;
    }
    // The mask is set before the length, because the length limit applies only without a mask.
    setEditMask(f->EditMask());
    setMaxLength(!hasEditMask() && isText(*f) && f->Size() > 0 ? f->Size() : UnlimitedLength);
    const QVariant v = link_.value();
    setMaskedText(hasFocus() ? fieldtext::edit(*f, v) : fieldtext::display(*f, v));
    setModified(false);
}

void DBEdit::userEdited() {
    if (!link_.beginUserChange())
        return;
    link_.typed();
}

void DBEdit::focusInEvent(QFocusEvent *event) {
    MaskEdit::focusInEvent(event);
    // Pending text exists only in this control, so it must not be replaced by the field's value.
    if (link_.pending() || !link_.field())
        return;
    const QString shown = fieldtext::edit(*link_.field(), link_.value());
    if (shown != maskedText()) {
        setMaskedText(shown);
        setModified(false);
        const Qt::FocusReason r = event->reason();
        // Replacing the text drops the selection made on entry by keyboard, so it is made again.
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
            selectAll();
    }
}

void DBEdit::focusOutEvent(QFocusEvent *event) {
    MaskEdit::focusOutEvent(event);
    if (!link_.focusLeaving(this, event->reason()))
        return; // the focus comes back here
    if (link_.field() && !link_.pending()) {
        setMaskedText(fieldtext::display(*link_.field(), link_.value()));
        setModified(false);
    }
}

void DBEdit::keyPressEvent(QKeyEvent *event) {
    // With nothing to undo, Esc falls through to the base class.
    if (event->key() == Qt::Key_Escape && (link_.pending() || isModified())) {
        refresh();
        selectAll();
        event->accept();
        return;
    }
    // Ctrl+C yields a control character, which is not printable, so copying still works when the
    // row cannot be changed.
    const bool printable = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool changesText =
        printable || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
        event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut);
    // Stops the key before the text changes; otherwise the control would show text that the
    // dataset refuses.
    if (changesText && !isReadOnly() && !link_.canModify()) {
        QApplication::beep();
        event->accept();
        return;
    }
    MaskEdit::keyPressEvent(event);
}

} // namespace zdbctl
