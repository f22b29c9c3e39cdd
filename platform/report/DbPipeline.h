#pragma once
// A pipeline over a dataset of the data layer. The dataset keeps its own master link: a
// detail query re-runs when its master's row changes, so `first()` sees that row's records.
//
// A pipeline may instead be linked to its master here (setMasterLink): the dataset then runs
// once, is read whole, and each master row's records are found through an index of the rows
// by the link field, built once per opening of the dataset, in the dataset's own order.

#include "platform/report/Pipeline.h"

#include <QHash>
#include <QList>
#include <QMetaObject>

#include <vector>

namespace zdb {
class Query;
}

namespace zrep {

class DbPipeline : public Pipeline {
public:
    // `query` may be null: a pipeline that only declares fields and is always empty.
    DbPipeline(QString userName, zdb::Query *query);
    ~DbPipeline() override;

    zdb::Query *query() const { return m_query; }
    // Fields offered to templates regardless of the dataset's state; when none are declared
    // the open dataset's fields are offered.
    void setDeclaredFields(const QStringList &fields) { m_declared = fields; }

    // Each first() takes the rows whose `detailField` equals `master`'s current `masterField`
    // (a null value matches nothing); a null master ends the link.
    void setMasterLink(const Pipeline *master, const QString &masterField,
                       const QString &detailField);
    const Pipeline *linkedMaster() const { return m_master; }

    QStringList fieldNames() const override;
    bool isOpen() const override;
    void open() override;
    void close() override;
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    void buildIndex();

    zdb::Query *m_query;
    QStringList m_declared;

    const Pipeline *m_master = nullptr;
    QString m_masterField, m_detailField;
    // Row numbers of the dataset by the text of their link value (equal values, equal texts).
    QHash<QString, std::vector<int>> m_index;
    bool m_indexed = false;
    const std::vector<int> *m_rows = nullptr; // the master row's records
    size_t m_pos = 0;
    QList<QMetaObject::Connection> m_watch; // a new opening of the dataset drops the index
};

} // namespace zrep
