#pragma once

#include "platform/dbcontrols/FieldControl.h"

#include <QCheckBox>

namespace zdbctl {

// A check box bound to a field: checked writes the checked value ("S" unless set),
// unchecked the unchecked value ("N"). Any other value shows unchecked. A Boolean field
// takes true and false.
class DBCheckBox : public QCheckBox, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString valueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString valueUnchecked READ valueUnchecked WRITE setValueUnchecked)
public:
    explicit DBCheckBox(QWidget *parent = nullptr);

    void setValueChecked(const QString &value);
    QString valueChecked() const { return checked_; }
    void setValueUnchecked(const QString &value);
    QString valueUnchecked() const { return unchecked_; }

private:
    void refresh();
    void userToggled(bool checked);

    QString checked_ = QStringLiteral("S");
    QString unchecked_ = QStringLiteral("N");
    bool refreshing_ = false;
};

} // namespace zdbctl
