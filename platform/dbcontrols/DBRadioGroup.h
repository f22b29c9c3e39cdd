#pragma once

#include "platform/dbcontrols/FieldControl.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace zdbctl {

// A titled group of radio buttons bound to a field: item i stands for values[i] (the
// caption itself when no values are given). A value that matches no item checks none.
class DBRadioGroup : public QGroupBox, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
public:
    explicit DBRadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &captions);
    QStringList items() const { return captions_; }
    void setValues(const QStringList &values);
    QStringList values() const { return values_; }
    void setColumns(int columns);
    int columns() const { return columns_; }

    // The checked item, -1 for none.
    int itemIndex() const;

private:
    void rebuild();
    void refresh();
    void userChecked(int index);
    QString valueOf(int index) const;

    QStringList captions_;
    QStringList values_;
    int columns_ = 1;
    QButtonGroup *group_;
    QGridLayout *layout_;
    bool refreshing_ = false;
};

} // namespace zdbctl
