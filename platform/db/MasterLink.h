#pragma once

// Internals of the data layer: a detail dataset following its master's current row.

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QVariantList>

namespace zdb {
class DataSource;
class Query;
} // namespace zdb

namespace zdb::detail {

// The detail's parameters named like the master's fields take the master's current row
// on each open; an open detail runs again when that row (or its key) changes. A detail
// row in edit or changes not yet applied are kept: the re-run waits for follow().
class MasterLink {
public:
    explicit MasterLink(Query &detail) : m_detail(detail) {}
    ~MasterLink();
    MasterLink(const MasterLink &) = delete;
    MasterLink &operator=(const MasterLink &) = delete;

    void setMaster(DataSource *master);
    DataSource *master() const;

    // On open: the parameters take the master's current row.
    void bindParams();
    // After a post, cancel, apply or cancelled updates: the re-run the master asked for
    // while a row was in edit or changes were pending.
    void follow();
    // On close: no re-run is due any more.
    void forget() { m_rerunDue = false; }

private:
    Query *masterDataSet() const;
    QVariantList valuesNow() const;
    void masterMoved();

    Query &m_detail;
    QPointer<DataSource> m_master;
    QList<QMetaObject::Connection> m_links;
    QVariantList m_lastValues;
    bool m_rerunDue = false; // the master moved while a row was in edit
};

} // namespace zdb::detail
