/*
 * Keeps a check box and its field in step: a refresh from the link sets the box, and a toggle by
 * the user writes the field.
 */
#include "platform/dbcontrols/DBCheckBox.h"

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"

namespace zdbctl {

DBCheckBox::DBCheckBox(QWidget *parent) : QCheckBox(parent) {
    connect(&link_, &FieldLink::refreshNeeded, this, &DBCheckBox::refresh);
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        if (!refreshing_)
            userToggled(checked);
    });
}

void DBCheckBox::setValueChecked(const QString &value) {
    checked_ = value;
    refresh();
}

void DBCheckBox::setValueUnchecked(const QString &value) {
    unchecked_ = value;
    refresh();
}

void DBCheckBox::refresh() {
    const QVariant v = link_.value();
    const zdb::Field *f = link_.field();
    bool on = false;
    // NULL shows unchecked. Both sides are trimmed, so a padded "S  " still matches "S".
    if (!v.isNull())
        on = f && f->DataType() == zdb::FieldType::Boolean
                 ? v.toBool()
                 : v.toString().trimmed() == checked_.trimmed();
    // setChecked emits toggled at once; the flag keeps that from being written back as a user's
    // change.
    refreshing_ = true;
    setChecked(on);
    refreshing_ = false;
}

void DBCheckBox::userToggled(bool checked) {
    if (!link_.beginUserChange())
        return;
    const zdb::Field *f = link_.field();
    if (f->DataType() == zdb::FieldType::Boolean)
        link_.write(checked);
    else
        link_.write(checked ? checked_ : unchecked_);
}

} // namespace zdbctl
