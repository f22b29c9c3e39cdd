/*
 * Walks a query's records in one of two ways. Without a master the query's own cursor does the
 * work; with one, first() looks the master's value up in an index of row numbers and next() steps
 * through that list, leaving the cursor alone. The index is built at the first need and dropped
 * when the query opens, closes or resets.
 */
#include "platform/report/DbPipeline.h"

#include "platform/db/Query.h"

namespace zrep {

DbPipeline::DbPipeline(QString userName, zdb::Query *query)
    : Pipeline(std::move(userName)), m_query(query) {
    if (!m_query)
        return;
    // m_rows points into m_index, so the two must go together; eof() then stays true for a linked
    // pipeline until first() runs again.
    const auto drop = [this] {
        m_indexed = false;
        m_index.clear();
        m_rows = nullptr;
    };
    m_watch << QObject::connect(m_query, &zdb::Query::opened, drop)
            << QObject::connect(m_query, &zdb::Query::closed, drop)
            << QObject::connect(m_query, &zdb::Query::recordsReset, drop);
}

DbPipeline::~DbPipeline() {
    // The connections have no receiver object to end them, and their lambda holds `this`, so they
    // must be cut here in case the query lives longer.
    for (const QMetaObject::Connection &c : std::as_const(m_watch))
        QObject::disconnect(c);
}

void DbPipeline::setMasterLink(const Pipeline *master, const QString &masterField,
                               const QString &detailField) {
    m_master = master;
    m_masterField = master ? masterField : QString();
    m_detailField = master ? detailField : QString();
    m_indexed = false;
    m_index.clear();
    m_rows = nullptr;
}

QStringList DbPipeline::fieldNames() const {
    if (!m_declared.isEmpty() || !m_query)
        return m_declared;
    QStringList names;
    for (const zdb::Field *f : m_query->Fields())
        names << f->FieldName();
    return names;
}

bool DbPipeline::isOpen() const { return m_query && m_query->Active(); }

void DbPipeline::open() {
    // a query the program gave no statement stays closed: the pipeline is empty
    if (m_query && !m_query->Active() && !m_query->SQLText().trimmed().isEmpty())
        m_query->Open();
}

void DbPipeline::close() {
    if (m_query && m_query->Active())
        m_query->Close();
}

void DbPipeline::buildIndex() {
    m_index.clear();
    m_query->FetchAll();
    const zdb::Field *link = m_query->FindField(m_detailField);
    const int count = m_query->RecordCount();
    // An unknown link field leaves the index empty but marked as built, so no master row finds
    // records.
    for (int row = 0; link && row < count; ++row) {
        const QVariant v = m_query->RowValue(row, link);
        if (!v.isNull())
            m_index[v.toString()].push_back(row);
    }
    m_indexed = true;
}

void DbPipeline::first() {
    if (!isOpen())
        return;
    if (!m_master) {
        m_query->First();
        return;
    }
    if (!m_indexed)
        buildIndex();
    const QVariant key = m_master->value(m_masterField);
    const auto found = key.isNull() ? m_index.constEnd() : m_index.constFind(key.toString());
    m_rows = found == m_index.constEnd() ? nullptr : &*found;
    m_pos = 0;
}

void DbPipeline::next() {
    if (!isOpen())
        return;
    if (!m_master)
        m_query->Next();
    else if (m_rows && m_pos < m_rows->size())
        ++m_pos;
}

bool DbPipeline::eof() const {
    if (!isOpen())
        return true;
    if (m_master)
        return !m_indexed || !m_rows || m_pos >= m_rows->size();
    return m_query->IsEmpty() || m_query->Eof();
}

QVariant DbPipeline::value(const QString &field) const {
    if (eof())
        return {};
    const zdb::Field *f = m_query->FindField(field);
    if (!f)
        return {};
    // A linked read goes by row number: with rows 2, 5, 9 and m_pos 1 it reads row 5.
    return m_master ? m_query->RowValue((*m_rows)[m_pos], f) : f->Value();
}

} // namespace zrep
