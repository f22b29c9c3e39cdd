#pragma once

// Internals of the data layer: what Locate looks for.

#include "platform/db/Query.h"

namespace zdb::detail {

// Fields (names separated by ";") and the values they must hold: one value, or a
// QVariantList with one per field. Texts compare without trailing blanks, as in SQL (CHAR
// values come padded), or as a prefix with PartialKey; numbers by value; NULL matches only
// NULL.
class LocateKey {
public:
    // Unknown fields, or as many values as fields, throw DataError.
    LocateKey(const Query &dataset, const QString &fieldNames, const QVariant &values,
              LocateOptions options, const QString &datasetName);

    bool matches(int row) const; // visible row `row` of the dataset

private:
    const Query &m_dataset;
    QList<Field *> m_fields;
    QVariantList m_wanted;
    Qt::CaseSensitivity m_case;
    bool m_partial;
};

} // namespace zdb::detail
