#pragma once

#include "platform/dbcontrols/FieldControl.h"

#include <QComboBox>
#include <QPointer>

namespace zdbctl {

// A drop-down list bound to a key field (for example CODCIDADE) whose entries are the rows
// of another data source: it shows the list field (DESCRICAO) of the row whose key field
// equals the value, and choosing an entry writes that row's key. An empty list cannot
// change the value; a value with no row in the list shows nothing.
//
// Not bound to a field (no data source): choosing an entry makes that row the current row of
// the list's dataset, and the list shows the last choice (nothing until one is made).
class DBLookupComboBox : public QComboBox, public FieldControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField)
    Q_PROPERTY(QString listField READ listField WRITE setListField)
public:
    explicit DBLookupComboBox(QWidget *parent = nullptr);

    void setListSource(zdb::DataSource *source);
    zdb::DataSource *listSource() const { return list_; }
    void setKeyField(const QString &fieldName);
    QString keyField() const { return keyField_; }
    void setListField(const QString &fieldName);
    QString listField() const { return listField_; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void listChanged();
    void ensureItems();
    void refresh();
    void userChose(int index);

    QPointer<zdb::DataSource> list_;
    QList<QMetaObject::Connection> listConnections_;
    QString keyField_;
    QString listField_;
    bool itemsStale_ = true;
    bool refreshScheduled_ = false;
    bool refreshing_ = false;
    QVariant chosenKey_; // the last choice when not bound to a field
};

} // namespace zdbctl
