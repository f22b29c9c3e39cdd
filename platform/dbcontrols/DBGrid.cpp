/*
 * Shows a dataset as a table and keeps the view's current row and the dataset's record in step. A
 * move in the dataset arrives from the model and sets the current cell; a move in the view sets
 * the record number. The flag syncing_ marks the first direction, so that it does not trigger the
 * second. The rest adapts keys, editing and painting, with a text drawn when the dataset is open
 * and empty.
 */
#include "platform/dbcontrols/DBGrid.h"

#include "platform/db/Query.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zdbctl {

namespace {

// Paints a hook's colours: its background instead of the selection highlight, its
// foreground for the text whether highlighted or not. The focus frame stays.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid()) {
            // With the selected state on, the style would paint the highlight instead of the
            // hook's background.
            option->state &= ~QStyle::State_Selected;
            option->backgroundBrush = QBrush(background.value<QColor>());
        }
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid()) {
            const QColor c = foreground.value<QColor>();
            // Both roles are set because the style picks one or the other depending on the
            // selection.
            option->palette.setColor(QPalette::Text, c);
            option->palette.setColor(QPalette::HighlightedText, c);
        }
    }
};

} // namespace

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), model_(new DataSetModel(this)) {
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the next control instead of moving between cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured row by row.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    // A reset drops the column widths and the current cell, so both are put back, the row being
    // read from the dataset.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        followDataset(-2);
    });
    connect(model_, &DataSetModel::currentRowChanged, this, &DBGrid::followDataset);
    // Must come after setModel, which creates the selection model this connects to.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &DBGrid::viewRowChanged);
}

void DBGrid::setDataSource(zdb::DataSource *source) { model_->setDataSource(source); }

void DBGrid::setColumns(const QList<GridColumn> &columns) { model_->setColumns(columns); }

void DBGrid::setReadOnly(bool readOnly) {
    // The model and the edit triggers are changed together: the triggers govern how an editor
    // opens, the model holds the state that readOnly() stands for.
    model_->setReadOnly(readOnly);
    setEditTriggers(readOnly
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
}

void DBGrid::applyWidths() {
    const QList<GridColumn> columns = model_->columns();
    // The model may show fewer columns than the list holds, and a negative width leaves the column
    // as it is.
    for (int i = 0; i < columns.size() && i < model_->columnCount(); ++i)
        if (columns.at(i).width >= 0)
            setColumnWidth(i, columns.at(i).width);
}

// Makes the view's current row the dataset's (row -2: read it from the dataset).
void DBGrid::followDataset(int row) {
    zdb::Query *q = model_->dataset();
    // Record numbers start at 1 and view rows at 0: record 5 is row 4. A closed or absent dataset
    // gives -1, which clears the current cell.
    if (row == -2)
        row = q && q->Active() ? q->RecNo() - 1 : -1;
    if (row >= model_->rowCount())
        return; // not shown yet; the rows arrive first
    // Setting the current index calls viewRowChanged at once, which would otherwise move the
    // dataset in return.
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else if (currentIndex().row() != row) {
        // Stays in the same column; without a current cell the column is -1 and becomes 0.
        const int column = qMax(0, currentIndex().column());
        const QModelIndex target = model_->index(row, column);
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        scrollTo(target);
    }
    syncing_ = false;
}

void DBGrid::viewRowChanged(const QModelIndex &current, const QModelIndex &previous) {
    // A move between cells of one row leaves the dataset alone.
    if (syncing_ || !current.isValid() || current.row() == previous.row())
        return;
    zdb::Query *q = model_->dataset();
    // Already on this record, so setting it again is avoided.
    if (!q || !q->Active() || q->RecNo() == current.row() + 1)
        return;
    // The view has already moved when this runs, so a refused move has to be undone here before
    // the exception goes on.
    try {
        q->SetRecNo(current.row() + 1);
    } catch (...) {
        followDataset(-2); // the dataset stayed where it was; so does the grid
        throw;
    }
}

void DBGrid::keyPressEvent(QKeyEvent *event) {
    // While a cell editor is open, Enter is left to the base class; otherwise it becomes a signal
    // for the window.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState) {
        event->accept();
        emit returnPressed();
        return;
    }
    // Ctrl+End and Ctrl+Home go to the dataset's last and first rows, fetching what is needed.
    zdb::Query *q = model_->dataset();
    if (q && q->Active() && (event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_End || event->key() == Qt::Key_Home) && state() != EditingState) {
        event->accept();
        if (event->key() == Qt::Key_End)
            q->Last();
        else
            q->First();
        return;
    }
    // Arrow and page keys carry no printable text, so navigation still works in a read-only grid.
    if (readOnly() && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept(); // typing does nothing in a read-only grid
        return;
    }
    QTableView::keyPressEvent(event);
}

void DBGrid::setEmptyText(const QString &text) {
    emptyText_ = text;
    viewport()->update();
}

bool DBGrid::showsEmptyText() const {
    const zdb::Query *q = model_->dataset();
    // A row count of 0 is not enough: the dataset may be closed, or its rows not yet in the model.
    // It must be open and report itself empty.
    return !emptyText_.isEmpty() && model_->rowCount() == 0 && q && q->Active() && q->IsEmpty();
}

void DBGrid::paintEvent(QPaintEvent *event) {
    QTableView::paintEvent(event);
    if (!showsEmptyText())
        return;
    // Drawn after the base class has painted, so the text lies on top of the empty table; a scroll
    // area is painted on its viewport, not on the widget itself.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(6, 6, -6, -6);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, emptyText_);
}

void DBGrid::keyboardSearch(const QString &search) {
    // The base search would move the current cell, and with it the dataset's record, to a row
    // matching the typed text.
    if (!readOnly())
        QTableView::keyboardSearch(search);
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *event) {
    // The base class goes first, so an editor may already be open when the signal is sent. The
    // signal is sent wherever the click falls, even outside the cells.
    QTableView::mouseDoubleClickEvent(event);
    emit dblClick();
}

} // namespace zdbctl
