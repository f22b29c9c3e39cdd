#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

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
class FieldLink : public QObject {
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

    // Text the user types: `typed` writes it to the field when it reads as a value; text that
    // does not (not a date yet, a character the database cannot hold) stays pending, shown
    // by the control and not written, until the focus leaves the control (`focusLeaving`)
    // or the dataset is about to post (DataSource::updateRecord, wired in bind): `commit`
    // then writes it or throws zdb::DataError with the reason. A text control registers how
    // its text is read.
    void setTextSource(std::function<QString()> text) { text_ = std::move(text); }
    void typed();
    void setPending(bool pending) { pending_ = pending; }
    bool pending() const { return pending_; }
    void commit();
    // The control lost the focus. When the user leaves it with a pending text, the text is
    // committed; a refusal puts the focus back into the control and goes on to the standard
    // error box. Returns whether the focus really left (see leavesControl).
    bool focusLeaving(QWidget *control, Qt::FocusReason reason);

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
    std::function<QString()> text_;
    bool pending_ = false;
    bool readOnly_ = false;
    bool writing_ = false;
};

} // namespace zdbctl
