#pragma once

#include "platform/dbcontrols/DataSetModel.h"

#include <QTableView>

namespace zdbctl {

// A grid over a data source. Rows are fetched as the user scrolls; the grid's current row
// is always the dataset's current row (moving either moves the other). Enter and a double
// click are reported (returnPressed, dblClick) for the screen to open the row; Ctrl+End and
// Ctrl+Home go to the dataset's last and first rows; read-only, typing does nothing; Tab
// leaves the grid. Without rows it can show a line saying so. A cell hook colours cells: a
// background it sets replaces the highlight of the current cell, a foreground applies to it too.
class DBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
public:
    explicit DBGrid(QWidget *parent = nullptr);

    void setDataSource(zdb::DataSource *source);
    zdb::DataSource *dataSource() const { return model_->dataSource(); }
    void setColumns(const QList<GridColumn> &columns);
    void setCellHook(CellHook hook) { model_->setCellHook(std::move(hook)); }
    void setReadOnly(bool readOnly);
    bool readOnly() const { return model_->readOnly(); }
    DataSetModel *dataSetModel() const { return model_; }
    // A line the grid shows in place of rows while its open dataset holds none ("Nenhum
    // funcionário encontrado para 'joao'"); empty: nothing.
    void setEmptyText(const QString &text);
    QString emptyText() const { return emptyText_; }
    // Whether the empty text is what the grid shows now.
    bool showsEmptyText() const;

signals:
    void returnPressed();
    void dblClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyboardSearch(const QString &search) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyWidths();
    void followDataset(int row);
    void viewRowChanged(const QModelIndex &current, const QModelIndex &previous);

    DataSetModel *model_;
    QString emptyText_;
    bool syncing_ = false;
};

} // namespace zdbctl
