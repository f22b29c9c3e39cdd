#pragma once
// A pipeline over a dataset of the data layer. The dataset keeps its own master link: a
// detail query re-runs when its master's row changes, so `first()` sees that row's records.

#include "platform/report/Pipeline.h"

namespace zdb {
class Query;
}

namespace zrep {

class DbPipeline : public Pipeline {
public:
    // `query` may be null: a pipeline that only declares fields and is always empty.
    DbPipeline(QString userName, zdb::Query *query);

    zdb::Query *query() const { return m_query; }
    // Fields offered to templates regardless of the dataset's state; when none are declared
    // the open dataset's fields are offered.
    void setDeclaredFields(const QStringList &fields) { m_declared = fields; }

    QStringList fieldNames() const override;
    bool isOpen() const override;
    void open() override;
    void close() override;
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    zdb::Query *m_query;
    QStringList m_declared;
};

} // namespace zrep
