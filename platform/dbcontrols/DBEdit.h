#pragma once

#include "platform/dbcontrols/FieldControl.h"
#include "platform/dbcontrols/MaskEdit.h"

namespace zdbctl {

// An edit bound to a field of the current row. It accepts at most as many characters as a
// text field holds, uses the field's edit mask, shows the display format while it does not
// have the focus and the plain value while the user edits. Typing puts the dataset into edit
// and writes the value to the field as soon as the text is a valid value; text that is not
// (yet) one stays pending and is checked when the focus leaves for another control or the row is
// saved (the dataset is about to post): a refused text raises zdb::DataError with the reason and
// the focus stays here. Esc puts back the field's value.
class DBEdit : public MaskEdit, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
public:
    explicit DBEdit(QWidget *parent = nullptr);

    zdb::Field *field() const { return link_.field(); }

    void setReadOnly(bool readOnly);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    void userEdited();
};

} // namespace zdbctl
