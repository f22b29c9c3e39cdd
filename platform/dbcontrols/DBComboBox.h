#pragma once

#include "platform/dbcontrols/FieldControl.h"

#include <QComboBox>

namespace zdbctl {

// A combo box bound to a field: the items are fixed texts (set by the screen); choosing one
// writes its text to the field. Editable (the default) it also takes free typing, limited to
// the field's size, written as typed; typed text the field refuses stays pending, as in
// DBEdit, and is checked when the focus leaves for another control or the row is saved.
class DBComboBox : public QComboBox, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBComboBox(QWidget *parent = nullptr);

    void setEditable(bool editable);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void refresh();
    void userChose(int index);
    void userTyped();

    bool refreshing_ = false;
};

} // namespace zdbctl
