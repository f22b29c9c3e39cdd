#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

#include "platform/db/DataSource.h"

namespace zdbctl {

// Whether a focus-out with this reason means that the user leaves the control. A window
// that takes the activation for a while (an error box, a question, a popup list) gives the
// focus back to the same control: its unsaved text is not checked then, or the error box
// that a check shows would make the check run and report again.
bool leavesControl(Qt::FocusReason reason);

// The tie between one control and one field of a data source's dataset: finds the field
// again whenever the dataset opens or is replaced, tells the control when to show the
// value again, and writes what the user chose (putting the dataset into edit first).
class FieldLink : public QObject
{
    Q_OBJECT
public:
    explicit FieldLink(QObject *parent = nullptr);
    ~FieldLink() override;

    void setDataSource(zdb::DataSource *source);
    zdb::DataSource *dataSource() const { return source_; }
    void setFieldName(const QString &name);
    QString fieldName() const { return fieldName_; }

    zdb::Query *dataset() const;
    zdb::Field *field() const; // nullptr while closed or unknown
    QVariant value() const;    // null without a field or row
    bool editing() const;      // the dataset is in edit or insert

    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }
    // Whether a change typed now could reach the field.
    bool canModify() const;
    // Puts the dataset into edit when it browses. False when it cannot be changed.
    bool edit();
    // The start of a change the user makes: puts the dataset into edit. When it cannot be
    // changed the control shows the value again and beeps (false); when going into edit
    // fails the control shows the value again and the error goes on.
    bool beginUserChange();
    // Writes a value (already of the field's type, or null) to the field.
    void write(const QVariant &value);

    // The control's own unsaved text, written by `commit` (which throws when the text is
    // refused). Controls register one; it runs when the dataset is about to post
    // (DataSource::updateRecord, wired in bind).
    void setPendingCommit(std::function<void()> commit) { commit_ = std::move(commit); }
    void setPending(bool pending) { pending_ = pending; }
    bool pending() const { return pending_; }
    void commit();

signals:
    // The control should show the value again (row moved, value changed, state changed,
    // opened, closed).
    void refreshNeeded();

private:
    void bind();
    void resolveField();

    QPointer<zdb::DataSource> source_;
    QString fieldName_;
    zdb::Field *field_ = nullptr;
    QList<QMetaObject::Connection> connections_;
    std::function<void()> commit_;
    bool pending_ = false;
    bool readOnly_ = false;
    bool writing_ = false;
};

} // namespace zdbctl
