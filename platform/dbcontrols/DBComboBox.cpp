/*
 * Binds a combo box to a field. A chosen item is parsed and written at once, while typed text is
 * handed to the link, which reads it back through the text source. A refresh replaces what is
 * shown and drops pending text.
 */
#include "platform/dbcontrols/DBComboBox.h"

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/dbcontrols/FieldText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zdbctl {

DBComboBox::DBComboBox(QWidget *parent) : QComboBox(parent) {
    connect(&link_, &FieldLink::refreshNeeded, this, &DBComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBComboBox::userChose);
    link_.setTextSource([this] { return currentText(); });
    setEditable(true);
}

void DBComboBox::setEditable(bool editable) {
    QComboBox::setEditable(editable);
    if (editable) {
        // Typed text must not join the fixed items. The unique connection lets this method run
        // again on the same line edit without doubling the slot.
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, &DBComboBox::userTyped,
                Qt::UniqueConnection);
    }
    refresh();
}

void DBComboBox::refresh() {
    refreshing_ = true;
    link_.setPending(false);
    zdb::Field *f = link_.field();
    const QString text = f ? fieldtext::edit(*f, link_.value()) : QString();
    // No match gives index -1. Changing the index also rewrites the line edit, so the field's text
    // is set after it.
    setCurrentIndex(findText(text));
    if (isEditable()) {
        lineEdit()->setMaxLength(f && zdb::isTextType(f->DataType()) && f->Size() > 0 ? f->Size()
                                                                                      : 32767);
        lineEdit()->setText(text);
    }
    refreshing_ = false;
}

void DBComboBox::userChose(int index) {
    if (refreshing_ || index < 0 || !link_.beginUserChange())
        return;
    link_.write(fieldtext::parse(*link_.field(), itemText(index)));
    // The choice replaces text typed earlier that was still pending.
    link_.setPending(false);
}

void DBComboBox::userTyped() {
    if (!refreshing_ && link_.beginUserChange())
        link_.typed();
}

void DBComboBox::focusOutEvent(QFocusEvent *event) {
    QComboBox::focusOutEvent(event);
    link_.focusLeaving(this, event->reason());
}

void DBComboBox::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window decides what Enter does
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace zdbctl
