/*
 * Presents a data source's dataset as a Qt table, reading cells from the dataset on demand. The
 * source's signals drive everything: structural changes reset the model, fetched rows are
 * appended, and single insertions, removals and value changes are passed on to the views. rows_ is
 * the count the views have been told of and may differ briefly from the dataset's own count, so it
 * must change only between the matching begin and end calls. Edits go back through setData, which
 * moves the dataset to the edited row first.
 */
#include "platform/dbcontrols/DataSetModel.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/dbcontrols/FieldText.h"

namespace zdbctl {

// An unknown field name gives an invalid QVariant, so a hook can ask for a field the dataset
// lacks.
QVariant GridRow::value(const QString &fieldName) const {
    const zdb::Field *f = dataset_.FindField(fieldName);
    return f ? dataset_.RowValue(row_, f) : QVariant();
}

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}

zdb::Query *DataSetModel::dataset() const { return source_ ? source_->DataSet() : nullptr; }

void DataSetModel::setDataSource(zdb::DataSource *source) {
    if (source_ == source)
        return;
    source_ = source;
    bind();
}

// The old connections go first, so a replaced source can no longer change this model. A destroyed
// source ends in reset too; source_ is already null by then, which leaves no rows.
void DataSetModel::bind() {
    for (const auto &c : connections_)
        disconnect(c);
    connections_.clear();
    if (zdb::DataSource *s = source_) {
        for (auto signal : {&zdb::DataSource::dataSetChanged, &zdb::DataSource::opened,
                            &zdb::DataSource::closed, &zdb::DataSource::recordsReset})
            connections_ << connect(s, signal, this, &DataSetModel::reset);
        connections_
            << connect(s, &zdb::DataSource::rowsFetched, this, &DataSetModel::syncRowCount)
            << connect(s, &zdb::DataSource::rowInserted, this, &DataSetModel::rowInsertedAt)
            << connect(s, &zdb::DataSource::rowRemoved, this, &DataSetModel::rowRemovedAt)
            << connect(s, &zdb::DataSource::rowChanged, this, &DataSetModel::rowValuesChanged)
            << connect(s, &zdb::DataSource::dataChanged, this, &DataSetModel::currentValuesChanged)
            << connect(s, &zdb::DataSource::stateChanged, this,
                       [this] { currentValuesChanged(nullptr); })
            << connect(s, &zdb::DataSource::currentChanged, this,
                       [this](int recNo) {
                           syncRowCount(); // the row may have come with the move
                           // Record numbers start at 1 and model rows at 0, so record 1 is row 0
                           // and a record number of 0 becomes -1, no row.
                           emit currentRowChanged(recNo - 1);
                       })
            << connect(s, &QObject::destroyed, this, &DataSetModel::reset);
    }
    reset();
}

void DataSetModel::setColumns(const QList<GridColumn> &columns) {
    columns_ = columns;
    reset();
}

void DataSetModel::setCellHook(CellHook hook) {
    hook_ = std::move(hook);
    // The values have not changed, so views are asked to repaint the colours only. Without rows or
    // columns there is no valid index range to report.
    if (rows_ > 0 && !fields_.isEmpty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(fields_.size()) - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

void DataSetModel::setReadOnly(bool readOnly) { readOnly_ = readOnly; }

int DataSetModel::datasetRows() const {
    zdb::Query *q = dataset();
    return q && q->Active() ? q->RecordCount() : 0;
}

// Rebuilds the columns and the row count as one model reset. The flag stops a signal raised by the
// dataset during the rebuild from starting a second reset inside the first.
void DataSetModel::reset() {
    if (resetting_)
        return;
    resetting_ = true;
    beginResetModel();
    fields_.clear();
    zdb::Query *q = dataset();
    if (q && !columns_.isEmpty()) {
        // Declared fields exist while the dataset is closed too: the titles keep their
        // display labels (an empty grid over a closed dataset still reads "Código").
        for (const GridColumn &c : columns_)
            fields_ << q->FindField(c.fieldName);
    } else if (q && q->Active()) {
        for (zdb::Field *f : q->Fields())
            if (f->Visible())
                fields_ << f;
    } else {
        // Null fields hold the places of the declared columns, so headerData can still show their
        // titles without a dataset.
        for (int i = 0; i < columns_.size(); ++i)
            fields_ << nullptr;
    }
    rows_ = datasetRows();
    endResetModel();
    resetting_ = false;
}

// Follows the dataset's count of fetched rows (rows only ever arrive at the end). Rows that
// arrive while the view is being told of others (a view may fetch from its slots) are
// taken in the next round.
void DataSetModel::syncRowCount() {
    if (resetting_ || syncing_)
        return; // the reset, or the round under way, reads the count again
    syncing_ = true;
    // The count is read anew each round because endInsertRows may make a view fetch more. Going
    // from 100 to 200 rows announces rows 100 to 199; if 300 are there afterwards, the next round
    // announces 200 to 299.
    for (int n = datasetRows(); n != rows_; n = datasetRows()) {
        if (n > rows_) {
            beginInsertRows({}, rows_, n - 1);
            rows_ = n;
            endInsertRows();
        } else {
            beginRemoveRows({}, n, rows_ - 1);
            rows_ = n;
            endRemoveRows();
        }
    }
    syncing_ = false;
}

void DataSetModel::rowInsertedAt(int at) {
    if (resetting_)
        return;
    // A single insertion can be announced only if the dataset is exactly one row ahead; with any
    // other difference the positions cannot be relied on and the model is reset.
    if (datasetRows() != rows_ + 1 || at < 0 || at > rows_)
        return reset();
    // The dataset holds the row already; until the view is told, rows from `at` on are
    // one further down in the dataset.
    pendingAt_ = at;
    pendingShift_ = 1;
    // Views may read cells from within this call. With 5 rows and an insertion at 2, the view's
    // row 2 is already row 3 of the dataset, which datasetRow works out from the pending fields.
    // They are cleared before endInsertRows, when both sides number rows alike again.
    beginInsertRows({}, at, at);
    pendingAt_ = -1;
    ++rows_;
    endInsertRows();
}

void DataSetModel::rowRemovedAt(int at) {
    if (resetting_)
        return;
    if (datasetRows() != rows_ - 1 || at < 0 || at >= rows_)
        return reset();
    pendingAt_ = at;
    pendingShift_ = -1;
    // The mirror case: while row 2 is being removed, the view's row 3 is already row 2 of the
    // dataset, and the view's row 2 has no counterpart left.
    beginRemoveRows({}, at, at);
    pendingAt_ = -1;
    --rows_;
    endRemoveRows();
}

void DataSetModel::rowValuesChanged(int row) {
    if (row >= 0 && row < rows_ && !fields_.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(fields_.size()) - 1));
}

// Repaints the current row only. A null field means any value may have changed, so the whole row
// is reported; a field shown in no column matters only if a hook is set, since its colours may
// depend on it.
void DataSetModel::currentValuesChanged(zdb::Field *field) {
    zdb::Query *q = dataset();
    if (!q || !q->Active())
        return;
    const int row = q->RecNo() - 1;
    if (row < 0 || row >= rows_ || fields_.isEmpty())
        return;
    const int changed = field ? int(fields_.indexOf(field)) : -1;
    if (field && changed < 0 && !hook_)
        return;
    if (changed >= 0 && !hook_)
        emit dataChanged(index(row, changed), index(row, changed));
    else
        emit dataChanged(index(row, 0),
                         index(row, int(fields_.size()) - 1)); // a hook may read any field
}

zdb::Field *DataSetModel::fieldAt(int column) const {
    return column >= 0 && column < fields_.size() ? fields_.at(column) : nullptr;
}

int DataSetModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

// The dataset must exist and be active; data checks both before calling.
QVariant DataSetModel::cellValue(int row, const zdb::Field &field) const {
    zdb::Query *q = dataset();
    // The row being edited shows the values as typed.
    if (q->RecNo() - 1 == row && q->State() != zdb::DatasetState::Browse)
        return field.Value();
    return q->RowValue(row, &field);
}

// Runs the hook afresh on each call, and data calls this separately for the background and the
// foreground. A hook should therefore be quick and give the same answer for the same row.
CellStyle DataSetModel::styleOf(int row, const zdb::Field &field) const {
    CellStyle style;
    if (hook_)
        hook_(GridRow(*dataset(), row), field, style);
    return style;
}

// Turns a view's row into the dataset's row while an insertion or removal is being announced; at
// other times pendingAt_ is -1 and the row is returned as it is.
int DataSetModel::datasetRow(int row) const {
    if (pendingAt_ < 0 || row < pendingAt_)
        return row;
    if (pendingShift_ < 0 && row == pendingAt_)
        return -1; // the row the dataset has just dropped
    return row + pendingShift_;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= fields_.size())
        return {};
    const zdb::Field *f = fields_.at(index.column());
    zdb::Query *q = dataset();
    const int row = datasetRow(index.row());
    // rows_ can be ahead of the dataset, for instance after it closes and before the reset
    // arrives, so the row is checked against the dataset's own count as well.
    if (!f || !q || !q->Active() || row < 0 || row >= q->RecordCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return fieldtext::display(*f, cellValue(row, *f));
    case Qt::EditRole:
        return fieldtext::edit(*f, cellValue(row, *f));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            int((fieldtext::isNumeric(*f) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case Qt::BackgroundRole: {
        const QColor c = styleOf(row, *f).background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor c = styleOf(row, *f).foreground;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    default:
        return {};
    }
}

// A column's own title wins, then the field's display label, then the declared field name. Field
// pointers are used only while there is a dataset. Vertical headers fall through to Qt's default
// numbering.
QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= fields_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        if (section < columns_.size() && !columns_.at(section).title.isEmpty())
            return columns_.at(section).title;
        if (const zdb::Field *f = dataset() ? fields_.at(section) : nullptr)
            return f->DisplayLabel();
        return section < columns_.size() ? columns_.at(section).fieldName : QString();
    }
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    zdb::Query *q = dataset();
    const zdb::Field *field = q ? fieldAt(index.column()) : nullptr;
    // The cell is editable only if the model, the field and the dataset all allow it; setData
    // relies on this flag for its own checks.
    if (!readOnly_ && field && q->Active() && !field->ReadOnly() && q->CanModify())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    zdb::Query *q = dataset();
    zdb::Field *f = fields_.at(index.column());
    // Parsing comes before any move or Edit, so refused text leaves the dataset's position and
    // state as they were.
    const QVariant typed = fieldtext::parse(*f, value.toString()); // throws on refused text
    // The field's value belongs to the current row, so the dataset must stand on the edited row
    // before Edit and SetValue. Index row 4 is record 5.
    if (q->RecNo() != index.row() + 1)
        q->SetRecNo(index.row() + 1);
    if (q->State() == zdb::DatasetState::Browse)
        q->Edit();
    // Text that parses to null empties the field instead of storing a value.
    if (typed.isNull())
        f->Clear();
    else
        f->SetValue(typed);
    return true;
}

// A table has no child rows, so a valid parent never has more to fetch.
bool DataSetModel::canFetchMore(const QModelIndex &parent) const {
    zdb::Query *q = dataset();
    return !parent.isValid() && q && q->Active() && !q->AllFetched();
}

void DataSetModel::fetchMore(const QModelIndex &parent) {
    if (!canFetchMore(parent))
        return;
    dataset()->FetchMore(fetchBatch_);
    syncRowCount(); // in case the dataset reported nothing
}

} // namespace zdbctl
