/*
 * Shows a field's value as one checked radio button and writes the value of the button the user
 * checks. Button ids are item indexes, which connect captions, values and buttons. Changes to the
 * captions or columns rebuild the buttons, and every rebuild ends in a refresh from the field.
 */
#include "platform/dbcontrols/DBRadioGroup.h"

#include "platform/db/Field.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace zdbctl {

DBRadioGroup::DBRadioGroup(QWidget *parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    connect(&link_, &FieldLink::refreshNeeded, this, &DBRadioGroup::refresh);
    // Checking one button also reports the unchecking of another; only the checked one counts, and
    // refresh's own changes must not be written back.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !refreshing_)
            userChecked(id);
    });
}

void DBRadioGroup::setItems(const QStringList &captions) {
    captions_ = captions;
    rebuild();
}

void DBRadioGroup::setValues(const QStringList &values) {
    values_ = values;
    refresh();
}

void DBRadioGroup::setColumns(int columns) {
    columns_ = qMax(1, columns);
    rebuild();
}

QString DBRadioGroup::valueOf(int index) const {
    return index < values_.size() ? values_.at(index) : captions_.value(index);
}

int DBRadioGroup::itemIndex() const { return group_->checkedId(); }

void DBRadioGroup::rebuild() {
    for (QAbstractButton *b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    // Items fill the columns from the top, as many per column as needed.
    const int n = int(captions_.size());
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 per column, so item 3 lands in row 0 of
    // column 1.
    const int perColumn = qMax(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i) {
        auto *button = new QRadioButton(captions_.at(i), this);
        group_->addButton(button, i);
        layout_->addWidget(button, i % perColumn, i / perColumn);
    }
    refresh();
}

void DBRadioGroup::refresh() {
    const QVariant v = link_.value();
    const QString value = v.isNull() ? QString() : v.toString().trimmed();
    int found = -1;
    for (int i = 0; i < captions_.size() && found < 0 && !v.isNull(); ++i)
        if (valueOf(i).trimmed() == value)
            found = i;
    refreshing_ = true;
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while no
    // item may match.
    group_->setExclusive(false);
    for (QAbstractButton *b : group_->buttons())
        b->setChecked(group_->id(b) == found);
    group_->setExclusive(true);
    refreshing_ = false;
}

void DBRadioGroup::userChecked(int index) {
    if (!link_.beginUserChange())
        return;
    link_.write(valueOf(index));
}

} // namespace zdbctl
