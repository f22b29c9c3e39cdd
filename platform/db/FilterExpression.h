#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace zdb {

// A client-side filter expression: comparisons (=, <>, <, >, <=, >=) of field names with
// quoted texts or numbers, IS [NOT] NULL, AND, OR, NOT and parentheses, e.g.
// "CODEMPRESA = 3 AND (STATUS = 'A' OR STATUS IS NULL)". A text ending in "*" compared
// with "=" matches values that start with it.
class FilterExpression {
public:
    using ValueOf = std::function<QVariant(const QString &field)>;

    static std::shared_ptr<const FilterExpression> parse(const QString &text); // DataError
    bool matches(const ValueOf &valueOf) const;

    struct Node;
    ~FilterExpression();

private:
    FilterExpression() = default;
    std::unique_ptr<Node> m_root;
};

} // namespace zdb
