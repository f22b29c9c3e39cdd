#include "platform/db/RowFilter.h"

#include "platform/db/Query.h"
#include "platform/db/Undo.h"

namespace zdb::detail {

void RowFilter::setExpression(const QString &text) {
    m_expression = text.trimmed().isEmpty() ? nullptr : FilterExpression::parse(text);
    m_text = text;
}

bool RowFilter::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return false;
    m_enabled = enabled;
    return true;
}

bool RowFilter::passes(const char *row) {
    if (!m_enabled || (!m_expression && !m_predicate))
        return true;
    m_candidate = row;
    const Undo restore([this] { m_candidate = nullptr; });
    if (m_expression && !m_expression->matches(
                            [this](const QString &f) { return m_dataset.FieldByName(f)->Value(); }))
        return false;
    return !m_predicate || m_predicate(m_dataset);
}

} // namespace zdb::detail
