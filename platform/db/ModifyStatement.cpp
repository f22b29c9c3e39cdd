/*
 * Takes a plain UPDATE apart into table, assignments and condition, and writes new SQL from those
 * parts. parse searches the masked copy made by topLevel, whose offsets also hold in the statement
 * itself, and cuts the parts out of the original. update, check and reread reuse the same
 * condition, so they address the same row. The indexes passed in count m_assignments and are not
 * range-checked.
 */
#include "platform/db/ModifyStatement.h"

#include <QRegularExpression>

#include <utility>

namespace zdb::detail {

namespace {

// The statement with quoted texts and identifiers and everything inside parentheses
// blanked out (same length), so that words and commas found in it are at the top level.
// Empty when the statement holds a comment or its quotes or parentheses do not close.
QString topLevel(const QString &sql) {
    QString mask = sql;
    int depth = 0;
    // COALESCE(:A, 0) turns into COALESCE(#####) and 'a,b' into #####, so neither comma can split
    // the SET list.
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= sql.size())
                    return {};
                if (sql[j] == c) {
                    if (j + 1 < sql.size() && sql[j + 1] == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            for (qsizetype k = i; k <= j; ++k)
                mask[k] = u'#';
            i = j;
        } else if ((c == u'-' || c == u'/') && i + 1 < sql.size() &&
                   sql[i + 1] == (c == u'-' ? u'-' : u'*')) {
            return {};
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            if (--depth < 0)
                return {};
        } else if (depth > 0) {
            mask[i] = u'#';
        }
    }
    return depth == 0 ? mask : QString();
}

} // namespace

ModifyStatement::ModifyStatement(QString table, QString condition,
                                 std::vector<Assignment> assignments)
    : m_table(std::move(table)), m_condition(std::move(condition)),
      m_assignments(std::move(assignments)) {}

std::optional<ModifyStatement> ModifyStatement::parse(const QString &sql) {
    const QString mask = topLevel(sql);
    if (mask.isEmpty())
        return std::nullopt;
    // The lazy groups stop at the first top-level WHERE, as one in a subquery is blanked out. A
    // closing semicolon and the blanks around it stay outside the condition. A quoted table name
    // with a blank in it is masked and so still counts as one word.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*UPDATE\\s+(\\S+)\\s+SET\\s+(.+?)\\s+WHERE\\s+(.+?)\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = shape.match(mask);
    if (!m.hasMatch())
        return std::nullopt;
    // These clauses would end up inside the condition, where the parentheses and AND tests of
    // update would break them. A quoted column "ROWS" is masked and does not count.
    static const QRegularExpression tail(QStringLiteral("\\b(RETURNING|PLAN|ORDER|ROWS)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (tail.match(m.captured(3)).hasMatch())
        return std::nullopt;

    std::vector<Assignment> assignments;
    // The value counts as a field only when nothing follows it: A = :A gives field A, while A = :A
    // + 1 leaves the field empty. A qualified column such as T.A does not match, and then the
    // whole statement is not taken apart.
    static const QRegularExpression assignment(
        QStringLiteral("^\\s*(\"(?:[^\"]|\"\")+\"|[A-Za-z_][A-Za-z0-9_$]*)\\s*=\\s*(?::([A-Za-z_]["
                       "A-Za-z0-9_$]*)\\s*$)?"));
    const qsizetype setStart = m.capturedStart(2), setEnd = m.capturedEnd(2);
    qsizetype from = setStart;
    // Runs one step past the last character so that the final assignment, which no comma ends, is
    // stored too.
    for (qsizetype i = setStart; i <= setEnd; ++i) {
        if (i < setEnd && mask[i] != u',')
            continue;
        Assignment a;
        a.text = sql.mid(from, i - from).trimmed();
        const QRegularExpressionMatch am = assignment.match(a.text);
        if (!am.hasMatch())
            return std::nullopt;
        a.column = am.captured(1);
        a.field = am.captured(2);
        assignments.push_back(a);
        from = i + 1;
    }
    return ModifyStatement(sql.mid(m.capturedStart(1), m.capturedLength(1)),
                           sql.mid(m.capturedStart(3), m.capturedLength(3)),
                           std::move(assignments));
}

// `written` must hold at least one index, as an empty SET list is not valid SQL. `checked` may
// hold only assignments with a field, since the OLD_ parameter is named after it.
QString ModifyStatement::update(const std::vector<int> &written,
                                const std::vector<int> &checked) const {
    QStringList set;
    for (int i : written)
        set << QStringLiteral("  ") + m_assignments[size_t(i)].text;
    // Without the parentheses, a condition K = :K OR L = :L would have the added AND tests apply
    // to its right half only.
    QStringList sql{QStringLiteral("UPDATE %1 SET").arg(m_table), set.join(QStringLiteral(",\n")),
                    QStringLiteral("WHERE (%1)").arg(m_condition)};
    for (int i : checked) {
        const Assignment &a = m_assignments[size_t(i)];
        sql << QStringLiteral("  AND %1 IS NOT DISTINCT FROM :OLD_%2").arg(a.column, a.field);
    }
    return sql.join(u'\n');
}

QString ModifyStatement::check(const std::vector<int> &checked) const {
    // The constant keeps the select list valid when `checked` is empty and moves the results by
    // one: checked[0] is read from the second column.
    QStringList columns{QStringLiteral("0")};
    for (int i : checked) {
        const Assignment &a = m_assignments[size_t(i)];
        columns
            << QStringLiteral("IIF(%1 IS NOT DISTINCT FROM :OLD_%2, 0, 1)").arg(a.column, a.field);
    }
    // A single arg call fills the three places at once, so a %1 inside the condition, as in LIKE
    // '%1', is not taken for a place to fill.
    return QStringLiteral("SELECT %1\nFROM %2\nWHERE %3")
        .arg(columns.join(QStringLiteral(", ")), m_table, m_condition);
}

QString ModifyStatement::reread() const {
    return QStringLiteral("SELECT * FROM %1\nWHERE %2").arg(m_table, m_condition);
}

// Gives three entries, the middle one holding all the assignments with line breaks between them.
QStringList ModifyStatement::lines() const {
    QStringList set;
    for (const Assignment &a : m_assignments)
        set << QStringLiteral("  ") + a.text;
    return {QStringLiteral("UPDATE %1 SET").arg(m_table), set.join(QStringLiteral(",\n")),
            QStringLiteral("WHERE ") + m_condition};
}

} // namespace zdb::detail
