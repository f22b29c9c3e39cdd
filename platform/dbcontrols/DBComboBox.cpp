#include "platform/dbcontrols/DBComboBox.h"

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/dbcontrols/FieldText.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zdbctl {

DBComboBox::DBComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(&link_, &FieldLink::refreshNeeded, this, &DBComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBComboBox::userChose);
    setEditable(true);
}

void DBComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    if (editable) {
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, &DBComboBox::userTyped, Qt::UniqueConnection);
    }
    refresh();
}

void DBComboBox::refresh()
{
    refreshing_ = true;
    zdb::Field *f = link_.field();
    const QString text = f ? fieldtext::edit(*f, link_.value()) : QString();
    setCurrentIndex(findText(text));
    if (isEditable()) {
        lineEdit()->setMaxLength(f && zdb::isTextType(f->DataType()) && f->Size() > 0 ? f->Size() : 32767);
        lineEdit()->setText(text);
    }
    refreshing_ = false;
}

void DBComboBox::writeText(const QString &text)
{
    if (!link_.beginUserChange())
        return;
    link_.write(fieldtext::parse(*link_.field(), text));
}

void DBComboBox::userChose(int index)
{
    if (!refreshing_ && index >= 0)
        writeText(itemText(index));
}

void DBComboBox::userTyped(const QString &text)
{
    if (!refreshing_)
        writeText(text);
}

void DBComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window decides what Enter does
        return;
    }
    QComboBox::keyPressEvent(event);
}

} // namespace zdbctl
