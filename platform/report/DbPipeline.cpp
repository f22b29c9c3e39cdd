#include "platform/report/DbPipeline.h"

#include "platform/db/Query.h"

namespace zrep {

DbPipeline::DbPipeline(QString userName, zdb::Query *query)
    : Pipeline(std::move(userName)), m_query(query) {}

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

void DbPipeline::first() {
    if (isOpen())
        m_query->First();
}

void DbPipeline::next() {
    if (isOpen())
        m_query->Next();
}

bool DbPipeline::eof() const { return !isOpen() || m_query->IsEmpty() || m_query->Eof(); }

QVariant DbPipeline::value(const QString &field) const {
    if (eof())
        return {};
    const zdb::Field *f = m_query->FindField(field);
    return f ? f->Value() : QVariant();
}

} // namespace zrep
