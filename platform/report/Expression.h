#pragma once
// Expressions of calculated fields: a small language of our own over the fields of the
// current records, parsed once and evaluated per record. Nothing else is ever run.
//
//   numbers     100   8.5            (decimal point; "," and ";" separate arguments)
//   texts       'A'   "Vale"
//   fields      VALOR                 (of the component's pipeline)
//               FUNCIONARIO.SALARIO   (of the current record of the pipeline so named)
//   operators   + - * /  (also × ÷), unary -, = <> < > <= >=, parentheses
//   functions   SE(condição; valor [; senão])    ARRED(valor [; casas])
//
// Numbers are decimal, exact to eight places (no binary surprises: 0.1 + 0.2 = 0.3); a field
// holding a binary floating-point number is read on its first 15 significant digits, as the
// screens show it. ARRED rounds half up (away from zero), to cents unless told otherwise. An
// empty field counts as zero in arithmetic and as '' in comparisons; "+" with a text joins
// texts. SE without "senão" and ARRED of an empty value give an empty value, which prints
// nothing.

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zrep {

// A bad expression (position: 1-based character, 0 when found while evaluating).
class ExpressionError : public std::runtime_error {
public:
    ExpressionError(const QString &message, int position = 0);
    QString message() const { return m_message; }
    int position() const { return m_position; }

private:
    QString m_message;
    int m_position;
};

class Expression {
public:
    struct FieldRef {
        QString pipeline; // empty: the component's own pipeline
        QString field;
    };
    // The value of a field of the current record; an invalid variant when there is none.
    using Lookup = std::function<QVariant(const FieldRef &)>;

    explicit Expression(const QString &text); // ExpressionError on a syntax error
    ~Expression();
    Expression(Expression &&) noexcept;
    Expression &operator=(Expression &&) noexcept;

    QString text() const { return m_text; }
    // Every field the expression reads, in order of appearance, each once.
    const std::vector<FieldRef> &fields() const { return m_fields; }

    // A double for a number, a QString for a text, an invalid variant for an empty value.
    // ExpressionError on division by zero, a text where a number is needed, or a number too
    // large.
    QVariant evaluate(const Lookup &lookup) const;

    struct Node;

private:
    QString m_text;
    std::unique_ptr<Node> m_root;
    std::vector<FieldRef> m_fields;
};

} // namespace zrep
