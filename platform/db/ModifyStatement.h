#pragma once

// Internals of the data layer: a modify statement of the plain form
//     UPDATE table SET column = :FIELD, ... WHERE condition
// in parts, so that a save writes only the assignments whose field changed and checks that
// each of those columns still holds the value this workstation read. A table's layout gives
// it directly; a hand-written statement is taken apart once, when it is set, and one of any
// other form (comments, RETURNING, PLAN, ORDER, ROWS, no WHERE) is not taken apart.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zdb::detail {

class ModifyStatement {
public:
    struct Assignment {
        QString text;   // as written
        QString column; // the column assigned
        QString field;  // the field of ":FIELD"; empty when the value is an expression
    };

    ModifyStatement(QString table, QString condition, std::vector<Assignment> assignments);

    static std::optional<ModifyStatement> parse(const QString &sql);

    const QString &table() const { return m_table; }
    const std::vector<Assignment> &assignments() const { return m_assignments; }

    // The UPDATE of the assignments `written` (indexes), whose WHERE also requires every
    // column of `checked` to hold the value read (":OLD_FIELD"), NULL included.
    QString update(const std::vector<int> &written, const std::vector<int> &checked) const;
    // One row when the condition finds the row: a first column 0, then per `checked`
    // assignment 1 when its column no longer holds the value read, else 0.
    QString check(const std::vector<int> &checked) const;
    // The row the condition finds, every column.
    QString reread() const;
    // The whole statement: "UPDATE table SET", the assignments, "WHERE condition".
    QStringList lines() const;

private:
    QString m_table;
    QString m_condition;
    std::vector<Assignment> m_assignments;
};

} // namespace zdb::detail
