#pragma once

#include "platform/db/Query.h"

#include <QObject>
#include <QPointer>

namespace zdb {

// What data-aware controls bind to: relays the signals of its dataset, and lets the
// dataset behind it be swapped without rebinding the controls.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    explicit DataSource(Query *dataset, QObject *parent = nullptr);

    void SetDataSet(Query *dataset);
    Query *DataSet() const { return m_dataset; }
    DatasetState State() const { return m_dataset ? m_dataset->State() : DatasetState::Inactive; }

signals:
    void dataSetChanged(); // a different dataset is behind this source
    // The dataset is about to post (Query::aboutToPost): a bound control writes the text
    // it holds into its field, or throws its refusal, which stops the Post. Connect it
    // directly (the default for a receiver in the same thread) so the refusal reaches Post.
    void updateRecord();
    void opened();
    void closed();
    void stateChanged(zdb::DatasetState state);
    void currentChanged(int recNo);
    void dataChanged(zdb::Field *field);
    void rowsFetched(int first, int count);
    void rowInserted(int index);
    void rowRemoved(int index);
    void rowChanged(int index);
    void recordsReset();

private:
    QPointer<Query> m_dataset;
    QList<QMetaObject::Connection> m_links;
};

} // namespace zdb
