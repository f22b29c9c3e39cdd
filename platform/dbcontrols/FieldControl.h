#pragma once

#include "platform/dbcontrols/FieldLink.h"

#include <QString>

namespace zdbctl {

// What every data-aware control has: its link to one field of a data source, and the
// properties that name them. Inherited beside the control's widget class.
class FieldControl {
public:
    void setDataSource(zdb::DataSource *source) { link_.setDataSource(source); }
    zdb::DataSource *dataSource() const { return link_.dataSource(); }
    void setDataField(const QString &fieldName) { link_.setFieldName(fieldName); }
    QString dataField() const { return link_.fieldName(); }

protected:
    FieldControl() = default;
    ~FieldControl() = default;
    FieldControl(const FieldControl &) = delete;
    FieldControl &operator=(const FieldControl &) = delete;

    FieldLink link_;
};

} // namespace zdbctl
