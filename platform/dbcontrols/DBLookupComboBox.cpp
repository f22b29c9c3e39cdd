/*
 * Fills a combo box with the rows of one dataset and ties the chosen row's key to a field of
 * another. Changes in the list source mark the entries stale and schedule one refresh, which
 * rebuilds them if needed and selects the entry whose key equals the current value. A user's
 * choice goes the other way, through userChose to the field link, or to the list dataset's current
 * row when the link has no data source.
 */
#include "platform/dbcontrols/DBLookupComboBox.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/db/Query.h"
#include "platform/dbcontrols/FieldText.h"

#include <QKeyEvent>
#include <QTimer>

namespace zdbctl {

namespace {
// Integer keys compare by value, so the text "007" matches the number 7; other keys compare as
// trimmed text. Null equals nothing, not even null, so an empty field selects no entry.
bool sameKey(const QVariant &a, const QVariant &b) {
    if (a.isNull() || b.isNull())
        return false;
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a.toString().trimmed() == b.toString().trimmed();
}
} // namespace

DBLookupComboBox::DBLookupComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(false);
    connect(&link_, &FieldLink::refreshNeeded, this, &DBLookupComboBox::refresh);
    connect(this, &QComboBox::activated, this, &DBLookupComboBox::userChose);
}

void DBLookupComboBox::setListSource(zdb::DataSource *source) {
    for (const auto &c : listConnections_)
        disconnect(c);
    listConnections_.clear();
    list_ = source;
    if (source) {
        for (auto signal : {&zdb::DataSource::dataSetChanged, &zdb::DataSource::opened,
                            &zdb::DataSource::closed, &zdb::DataSource::recordsReset})
            listConnections_ << connect(source, signal, this, &DBLookupComboBox::listChanged);
        listConnections_
            << connect(source, &zdb::DataSource::rowsFetched, this, &DBLookupComboBox::listChanged)
            << connect(source, &zdb::DataSource::rowInserted, this, &DBLookupComboBox::listChanged)
            << connect(source, &zdb::DataSource::rowRemoved, this, &DBLookupComboBox::listChanged)
            << connect(source, &zdb::DataSource::rowChanged, this, &DBLookupComboBox::listChanged);
    }
    listChanged();
}

void DBLookupComboBox::setKeyField(const QString &fieldName) {
    keyField_ = fieldName;
    listChanged();
}

void DBLookupComboBox::setListField(const QString &fieldName) {
    listField_ = fieldName;
    listChanged();
}

void DBLookupComboBox::listChanged() {
    itemsStale_ = true;
    // Several changes in a row (a whole list fetched) rebuild the entries once.
    if (!refreshScheduled_) {
        refreshScheduled_ = true;
        // A zero timer runs once control is back in the event loop; with this as its context it is
        // dropped if the combo box is destroyed first.
        QTimer::singleShot(0, this, [this] {
            refreshScheduled_ = false;
            refresh();
        });
    }
}

void DBLookupComboBox::ensureItems() {
    if (!itemsStale_)
        return;
    zdb::Query *q = list_ ? list_->DataSet() : nullptr;
    if (q && q->Active() && !q->AllFetched())
        q->FetchAll(); // the list offers every row of its dataset
    // Cleared only after FetchAll, because rows fetched there can come back through listChanged
    // and mark the entries stale again.
    itemsStale_ = false;
    refreshing_ = true;
    clear();
    zdb::Field *key = q ? q->FindField(keyField_) : nullptr;
    zdb::Field *shown = q ? q->FindField(listField_) : nullptr;
    if (q && q->Active() && key && shown) {
        const int rows = q->RecordCount();
        for (int row = 0; row < rows; ++row)
            addItem(fieldtext::display(*shown, q->RowValue(row, shown)), q->RowValue(row, key));
    }
    refreshing_ = false;
}

void DBLookupComboBox::refresh() {
    ensureItems();
    const QVariant value = link_.dataSource() ? link_.value() : chosenKey_;
    int found = -1;
    for (int i = 0; i < count() && found < 0; ++i)
        if (sameKey(itemData(i), value))
            found = i;
    refreshing_ = true;
    // An index of -1 leaves the box showing nothing, which is how a value without a row appears.
    setCurrentIndex(found);
    refreshing_ = false;
}

void DBLookupComboBox::showPopup() {
    refresh();
    QComboBox::showPopup();
}

void DBLookupComboBox::userChose(int index) {
    if (refreshing_ || index < 0)
        return;
    if (!link_.dataSource()) {
        zdb::Query *q = list_ ? list_->DataSet() : nullptr;
        // The choice is remembered only if Locate finds its row; otherwise the refresh below puts
        // the previous choice back on display.
        if (q && q->Active() && q->Locate(keyField_, itemData(index)))
            chosenKey_ = itemData(index);
        refresh();
        return;
    }
    if (!link_.beginUserChange())
        return;
    link_.write(itemData(index));
}

void DBLookupComboBox::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window decides what Enter does
        return;
    }
    // A scheduled refresh may not have run yet, so the entries are brought up to date before the
    // key moves through them.
    refresh();
    QComboBox::keyPressEvent(event);
}

} // namespace zdbctl
