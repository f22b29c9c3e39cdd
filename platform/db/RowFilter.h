#pragma once

// Internals of the data layer: a dataset's client-side filter.

#include "platform/db/FilterExpression.h"

#include <QString>

#include <functional>
#include <memory>

namespace zdb {
class Query;
}

namespace zdb::detail {

// The filter expression and/or predicate and whether they apply. A candidate row is tested
// while it is not yet a row of the dataset: during passes() the dataset's fields read it.
class RowFilter {
public:
    explicit RowFilter(Query &dataset) : m_dataset(dataset) {}

    // Parses first: an expression that does not parse throws DataError and changes nothing.
    void setExpression(const QString &text);
    QString expression() const { return m_text; }
    void setPredicate(std::function<bool(Query &)> predicate) {
        m_predicate = std::move(predicate);
    }
    bool enabled() const { return m_enabled; }
    // Returns whether it changed.
    bool setEnabled(bool enabled);

    // Whether the packed row `row` (not null) is shown.
    bool passes(const char *row);
    // The row being tested, which the fields read; nullptr outside passes().
    const char *candidate() const { return m_candidate; }

private:
    Query &m_dataset;
    QString m_text;
    std::shared_ptr<const FilterExpression> m_expression;
    std::function<bool(Query &)> m_predicate;
    bool m_enabled = false;
    const char *m_candidate = nullptr;
};

} // namespace zdb::detail
