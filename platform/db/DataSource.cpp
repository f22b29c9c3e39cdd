/*
 * Re-emits the signals of one dataset as its own, keeping the connection handles together so that
 * a swap can cut exactly those. SetDataSet does the swap; both it and the death of the dataset end
 * in dataSetChanged, the cue for receivers to read DataSet() again.
 */
#include "platform/db/DataSource.h"

namespace zdb {

DataSource::DataSource(QObject *parent) : QObject(parent) {}

DataSource::DataSource(Query *dataset, QObject *parent) : QObject(parent) { SetDataSet(dataset); }

void DataSource::SetDataSet(Query *dataset) {
    // Setting the dataset already in place emits nothing, and neither does constructing the source
    // with a null one.
    if (dataset == m_dataset)
        return;
    for (const auto &c : std::as_const(m_links))
        disconnect(c);
    m_links.clear();
    m_dataset = dataset;
    if (dataset) {
        m_links << connect(dataset, &Query::aboutToPost, this, &DataSource::updateRecord)
                << connect(dataset, &Query::opened, this, &DataSource::opened)
                << connect(dataset, &Query::closed, this, &DataSource::closed)
                << connect(dataset, &Query::stateChanged, this, &DataSource::stateChanged)
                << connect(dataset, &Query::currentChanged, this, &DataSource::currentChanged)
                << connect(dataset, &Query::dataChanged, this, &DataSource::dataChanged)
                << connect(dataset, &Query::rowsFetched, this, &DataSource::rowsFetched)
                << connect(dataset, &Query::rowInserted, this, &DataSource::rowInserted)
                << connect(dataset, &Query::rowRemoved, this, &DataSource::rowRemoved)
                << connect(dataset, &Query::rowChanged, this, &DataSource::rowChanged)
                << connect(dataset, &Query::recordsReset, this, &DataSource::recordsReset)
                << connect(dataset, &QObject::destroyed, this, [this] {
                       // A QPointer is cleared before destroyed is emitted, so receivers of
                       // dataSetChanged already get null from DataSet().
                       m_links.clear();
                       emit dataSetChanged();
                   });
    }
    emit dataSetChanged();
}

} // namespace zdb
