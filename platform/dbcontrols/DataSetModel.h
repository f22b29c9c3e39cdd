#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QString>

#include <functional>

#include "platform/db/DataSource.h"

namespace zdbctl {

// A column of a grid: the field it shows, its title (the field's display label when empty)
// and its width in pixels (-1: the grid's default).
struct GridColumn {
    QString fieldName;
    QString title;
    int width = -1;
};

// Colours a cell hook may set; an invalid colour keeps the grid's own.
struct CellStyle {
    QColor background;
    QColor foreground;
};

// One row of the dataset as a cell hook sees it, read without moving the current row.
class GridRow {
public:
    GridRow(const zdb::Query &dataset, int row) : dataset_(dataset), row_(row) {}
    int row() const { return row_; }       // 0-based
    int recNo() const { return row_ + 1; } // the dataset's record number
    QVariant value(const QString &fieldName) const;

private:
    const zdb::Query &dataset_;
    int row_;
};

using CellHook = std::function<void(const GridRow &row, const zdb::Field &field, CellStyle &style)>;

// The rows of a data source's dataset as a table. Only the rows the dataset has fetched are
// rows of the model; the view asks for more (canFetchMore/fetchMore) as it scrolls and the
// dataset fetches them then. Nothing is copied: cells are read from the dataset when shown.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject *parent = nullptr);

    void setDataSource(zdb::DataSource *source);
    zdb::DataSource *dataSource() const { return source_; }
    zdb::Query *dataset() const;

    // No columns: every visible field of the dataset, titled by its display label.
    void setColumns(const QList<GridColumn> &columns);
    QList<GridColumn> columns() const { return columns_; }
    zdb::Field *fieldAt(int column) const;

    void setCellHook(CellHook hook);
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }
    // Rows asked of the dataset per fetchMore.
    void setFetchBatch(int rows) { fetchBatch_ = qMax(1, rows); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // The dataset's current row moved to `row` (0-based; -1 when there is none).
    void currentRowChanged(int row);

private:
    void bind();
    void reset();
    void syncRowCount();
    void rowInsertedAt(int index);
    void rowRemovedAt(int index);
    void rowValuesChanged(int row);
    void currentValuesChanged(zdb::Field *field);
    int datasetRows() const;
    int datasetRow(int row) const; // -1: no longer in the dataset
    QVariant cellValue(int row, const zdb::Field &field) const;
    CellStyle styleOf(int row, const zdb::Field &field) const;

    QPointer<zdb::DataSource> source_;
    QList<QMetaObject::Connection> connections_;
    QList<GridColumn> columns_;
    QList<zdb::Field *> fields_;
    int rows_ = 0;
    int fetchBatch_ = 100;
    bool readOnly_ = false;
    bool resetting_ = false;
    bool syncing_ = false;
    int pendingAt_ = -1; // a row the dataset inserted or removed that the view is being told of
    int pendingShift_ = 0;
    CellHook hook_;
};

} // namespace zdbctl
