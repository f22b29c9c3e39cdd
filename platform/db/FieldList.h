#pragma once

// Internals of the data layer: a dataset's fields.

#include "platform/db/Field.h"
#include "platform/db/Statement.h"

#include <memory>
#include <vector>

namespace zdb::detail {

// The fields in order: declared before the dataset opens, or, when none are, taken from
// the result's columns on each open (kept while a column stays the same). `datasetName`
// goes into the messages.
class FieldList {
public:
    explicit FieldList(Query &dataset) : m_dataset(dataset) {}

    // A declared field; fields taken from an earlier result go. A name already declared
    // throws DataError.
    Field &declare(const QString &name, FieldType type, int size, int scale,
                   const QString &datasetName);
    void clear();
    Field *find(const QString &name) const; // case aside; nullptr when unknown
    int count() const { return int(m_fields.size()); }
    const std::vector<std::unique_ptr<Field>> &all() const { return m_fields; }

    // Binds the result's columns to the fields, taking them from the result when none were
    // declared; returns the column of each field. A declared field missing from the result
    // throws DataError.
    std::vector<int> bind(const std::vector<fb::Column> &columns, const QString &datasetName);

private:
    Query &m_dataset;
    std::vector<std::unique_ptr<Field>> m_fields;
    bool m_fromResult = false;
};

} // namespace zdb::detail
