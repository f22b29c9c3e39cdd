/*
 * Keeps one control in step with one field of a dataset. Signals from the data source come in
 * through bind and go out as refreshNeeded, and the field pointer is looked up by name again when
 * the dataset is replaced, opens or closes. Changes by the user go the other way, through edit and
 * write. Typed text that cannot be written yet is marked pending, and commit settles it when the
 * focus leaves or the dataset is about to post. The writing_ flag holds back most refreshes while
 * the link itself changes the dataset.
 */
#include "platform/dbcontrols/FieldLink.h"

#include "platform/db/DataSource.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/dbcontrols/FieldText.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace zdbctl {

bool leavesControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

FieldLink::FieldLink(QObject *parent) : QObject(parent) {}

FieldLink::~FieldLink() = default;

void FieldLink::setDataSource(zdb::DataSource *source) {
    if (source_ == source)
        return;
    source_ = source;
    bind();
}

void FieldLink::setFieldName(const QString &name) {
    fieldName_ = name;
    resolveField();
    emit refreshNeeded();
}

void FieldLink::bind() {
    // source_ already points to the new source here, so the stored connections are the only handle
    // on the signals of the old one.
    for (const auto &c : connections_)
        disconnect(c);
    connections_.clear();
    if (source_) {
        auto refresh = [this] {
            // Edit and SetValue can raise these signals themselves; a refresh at that moment would
            // make the control show the value again while the user is typing.
            if (!writing_)
                emit refreshNeeded();
        };
        // Does not look at writing_: after a reopen the old field pointer cannot be relied on, so
        // it is always looked up again.
        auto reopen = [this] {
            resolveField();
            emit refreshNeeded();
        };
        connections_ << connect(source_, &zdb::DataSource::dataSetChanged, this, reopen)
                     << connect(source_, &zdb::DataSource::opened, this, reopen)
                     << connect(source_, &zdb::DataSource::closed, this, reopen)
                     << connect(source_, &zdb::DataSource::currentChanged, this, refresh)
                     << connect(source_, &zdb::DataSource::recordsReset, this, refresh)
                     << connect(source_, &zdb::DataSource::dataChanged, this,
                                [this, refresh](zdb::Field *f) {
                                    // A null field is taken as a change that may concern this
                                    // field too.
                                    if (!f || f == field_)
                                        refresh();
                                })
                     << connect(source_, &zdb::DataSource::stateChanged, this, refresh)
                     // The dataset is about to post: the control's unsaved text goes into
                     // the field first, or its refusal stops the post.
                     << connect(source_, &zdb::DataSource::updateRecord, this, [this] { commit(); })
                     << connect(source_, &QObject::destroyed, this, [this] {
                            field_ = nullptr;
                            emit refreshNeeded();
                        });
    }
    resolveField();
    emit refreshNeeded();
}

void FieldLink::resolveField() {
    zdb::Query *q = dataset();
    field_ = (q && !fieldName_.isEmpty()) ? q->FindField(fieldName_) : nullptr;
}

zdb::Query *FieldLink::dataset() const { return source_ ? source_->DataSet() : nullptr; }

zdb::Field *FieldLink::field() const {
    return dataset() ? field_ : nullptr; // a dataset that is gone took its fields along
}

QVariant FieldLink::value() const {
    zdb::Query *q = dataset();
    // An empty dataset gives null unless it is being edited, so the values of a first record being
    // inserted still show.
    if (!field_ || !q || !q->Active() || (q->IsEmpty() && !editing()))
        return {};
    return field_->Value();
}

bool FieldLink::editing() const {
    zdb::Query *q = dataset();
    return q && q->IsEditing();
}

bool FieldLink::canModify() const {
    zdb::Query *q = dataset();
    return !readOnly_ && q && field_ && q->Active() && !field_->ReadOnly() && q->CanModify();
}

bool FieldLink::edit() {
    if (!canModify())
        return false;
    zdb::Query *q = dataset();
    // Only a browsing dataset needs Edit. One already in edit or insert is left alone and gives
    // true below.
    if (q->State() == zdb::DatasetState::Browse) {
        writing_ = true;
        try {
            q->Edit();
        } catch (...) {
            // Without this reset a failed Edit would leave the refreshes switched off.
            writing_ = false;
            throw;
        }
        writing_ = false;
    }
    return editing();
}

bool FieldLink::beginUserChange() {
    bool editable = false;
    try {
        editable = edit();
    } catch (...) {
        emit refreshNeeded();
        throw;
    }
    if (!editable) {
        emit refreshNeeded();
        QApplication::beep();
    }
    return editable;
}

void FieldLink::write(const QVariant &value) {
    if (!edit())
        throw zdb::DataError(QStringLiteral("O campo %1 não pode ser alterado agora")
                                 .arg(field() ? field_->DisplayLabel() : fieldName_));
    writing_ = true;
    try {
        if (value.isNull())
            field_->Clear();
        else
            field_->SetValue(value);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
}

void FieldLink::typed() {
    if (!field() || !text_)
        return;
    try {
        write(fieldtext::parse(*field_, text_()));
        // Reached only when both parse and write succeed. Under the mask "!99/99/00;1;_", "01/02/"
        // lacks required digits and stays pending, while a complete date is written and clears the
        // flag.
        pending_ = false;
    } catch (const zdb::DataError &) {
        pending_ = true; // not a value yet; checked when leaving or saving
    }
}

void FieldLink::commit() {
    if (!pending_ || !field() || !text_)
        return;
    // Unlike typed, this lets the error out. pending_ is then still set, so the next attempt to
    // leave or post checks the text again.
    write(fieldtext::parse(*field_, text_()));
    pending_ = false;
}

bool FieldLink::focusLeaving(QWidget *control, Qt::FocusReason reason) {
    if (!leavesControl(reason))
        return false;
    if (pending_) {
        try {
            commit();
        } catch (...) {
            // The text stays for correction, and so does the focus.
            QPointer<QWidget> back(control);
            // Runs from the event loop, once the focus change in progress is over.
            QTimer::singleShot(0, control, [back] {
                if (back)
                    back->setFocus(Qt::OtherFocusReason);
            });
            throw;
        }
    }
    return true;
}

} // namespace zdbctl
