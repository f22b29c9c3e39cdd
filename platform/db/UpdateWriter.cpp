/*
 * Writes one inserted, modified or deleted row through the dataset's statements and draws
 * generator keys, all inside the caller's transaction. A write picks its statement by kind; a
 * modification whose statement is known in parts goes through a path that builds an UPDATE of the
 * changed columns, and other statements run as written. Named parameters are filled from two value
 * lists indexed by field index, so both must cover the dataset's fields. Prepared statements stay
 * between calls and are matched by text alone, so the reset methods must run before another
 * attachment is used.
 */
#include "platform/db/UpdateWriter.h"

#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QRegularExpression>

#include <ibase.h>

namespace zdb::detail {

namespace {

// Lines holding only whitespace count as no statement, the same as an empty list.
bool isBlank(const QStringList &lines) { return lines.join(QString()).trimmed().isEmpty(); }

QString nameOf(const Query &q) {
    return q.objectName().isEmpty() ? QStringLiteral("(consulta)") : q.objectName();
}

// ":NAME" is the new value of field NAME, ":OLD_NAME" its value as read.
QVariantList valuesFor(const Query &q, const QStringList &names, const std::vector<QVariant> &now,
                       const std::vector<QVariant> &old) {
    // One value is added per name, in order, so a name that occurs twice gets its value twice.
    QVariantList values;
    for (const QString &n : names) {
        // The full name is tried first, so a field that is itself called OLD_X gets its new value.
        // Only when there is no such field is the prefix cut: OLD_CODE looks up CODE and takes the
        // value read.
        if (const Field *f = q.FindField(n)) {
            values << now[size_t(f->Index())];
        } else if (const Field *o =
                       n.startsWith(QLatin1String("OLD_")) ? q.FindField(n.mid(4)) : nullptr) {
            values << old[size_t(o->Index())];
        } else {
            throw DataError(QStringLiteral("O parâmetro :%1 das instruções de gravação de %2 não "
                                           "corresponde a nenhum campo.")
                                .arg(n, nameOf(q)));
        }
    }
    return values;
}

// Whether a field's value is the one read: NULL only equals NULL; CHAR values compare
// without their padding, as the server compares them; numbers and dates exactly.
bool sameValue(const QVariant &a, const QVariant &b, FieldType type) {
    // Tested before the types, so NULL and an empty string count as different.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // "AB   " and "AB" are equal here, while " AB" and "AB" are not: only trailing spaces are
    // padding.
    if (type == FieldType::FixedChar) {
        QString x = a.toString(), y = b.toString();
        while (x.endsWith(u' '))
            x.chop(1);
        while (y.endsWith(u' '))
            y.chop(1);
        return x == y;
    }
    return a == b;
}

const QString rowGone =
    QStringLiteral("O registro não foi gravado: ele não existe mais no banco de dados "
                   "(foi excluído ou teve o código alterado em outra estação).");

} // namespace

void UpdateWriter::Prepared::ready(const QString &sql, Firebird::IAttachment *att,
                                   Firebird::ITransaction *tra) {
    if (stmt && text == sql)
        return;
    const PositionalSql pos = toPositional(sql);
    // The statement is built before a member changes, so an exception here leaves the previous
    // statement, names and text matching each other.
    stmt = std::make_unique<fb::Statement>(att, tra, pos.sql);
    names = pos.names;
    text = sql;
}

UpdateWriter::Prepared &UpdateWriter::prepareBuilt(const QString &text, Firebird::IAttachment *att,
                                                   Firebird::ITransaction *tra) {
    // Bounds the cache: each set of changed columns has its own text. Clearing destroys the
    // entries, so a reference returned by an earlier call must not be used after another call to
    // this method.
    if (m_built.size() > 64)
        m_built.clear();
    // If preparing throws, the new entry stays without a statement, and the next call with this
    // text prepares it again.
    Prepared &p = m_built[text];
    p.ready(text, att, tra);
    return p;
}

std::vector<QVariant> UpdateWriter::readRow(const Query &q, Prepared &p,
                                            const std::vector<QVariant> &now,
                                            const std::vector<QVariant> &old,
                                            Firebird::ITransaction *tra) {
    p.stmt->bind(valuesFor(q, p.names, now, old), tra);
    const QVariantList row = p.stmt->fetchFirstRow(tra);
    if (row.isEmpty())
        return {};
    // Starting from the given values lets fields that the statement does not return keep theirs.
    // Returned columns are matched by name, not position, and one without a field is ignored.
    std::vector<QVariant> values = now;
    for (qsizetype c = 0; c < row.size(); ++c)
        if (const Field *f = q.FindField(p.stmt->columns()[size_t(c)].name))
            values[size_t(f->Index())] = f->convert(row[c]);
    return values;
}

// Only the assignments whose field changed are written, each checked against the value
// read, so that a column another workstation saved meanwhile is never written over. An
// assignment's field is found by its name: the assignments need not follow the fields.
std::vector<QVariant> UpdateWriter::modify(const Query &q, const ModifyStatement &shape,
                                           const std::vector<QVariant> &now,
                                           const std::vector<QVariant> &old,
                                           Firebird::IAttachment *att,
                                           Firebird::ITransaction *tra) {
    // Both lists hold positions in the assignments, not field indexes. With assignments CODE,
    // NAME, CITY and only CITY changed, written and checked are both {2}.
    std::vector<int> written, checked;
    const auto &assignments = shape.assignments();
    for (int i = 0; i < int(assignments.size()); ++i) {
        const Field *f = assignments[size_t(i)].field.isEmpty()
                             ? nullptr
                             : q.FindField(assignments[size_t(i)].field);
        if (!f) {
            written.push_back(i); // an expression, or a name valuesFor reports
            continue;
        }
        const size_t at = size_t(f->Index());
        if (sameValue(now[at], old[at], f->DataType()))
            continue;
        written.push_back(i);
        // Blob and memo fields are written when changed but stay out of the checked list.
        if (f->DataType() != FieldType::Blob && f->DataType() != FieldType::Memo)
            checked.push_back(i);
    }
    // With nothing to assign no UPDATE can be built, so none is run; the refresh in write() still
    // follows.
    if (written.empty())
        return now;
    Prepared &w = prepareBuilt(shape.update(written, checked), att, tra);
    w.stmt->bind(valuesFor(q, w.names, now, old), tra);
    if (w.stmt->execute(tra) > 0)
        return now;

    // Nothing written: the row is gone, or a checked column holds another value now.
    Prepared &c = prepareBuilt(shape.check(checked), att, tra);
    c.stmt->bind(valuesFor(q, c.names, now, old), tra);
    const QVariantList row = c.stmt->fetchFirstRow(tra);
    if (row.isEmpty())
        throw DataError(rowGone);
    QStringList changed, all;
    // Column 0 only shows that the row exists; the flag for checked[k] is in column k + 1. With
    // checked = {2, 5}, columns 1 and 2 speak for assignments 2 and 5.
    for (size_t k = 0; k < checked.size(); ++k) {
        // The lookup finds a field here, because only assignments whose field was found enter
        // checked.
        const QString label = q.FindField(assignments[size_t(checked[k])].field)->DisplayLabel();
        all << label;
        if (row.value(qsizetype(k) + 1).toInt() != 0)
            changed << label;
    }
    // When no flag is set, the exception names all the checked columns instead of none.
    throw RowChanged(changed.isEmpty() ? all : changed);
}

UpdateWriter::Prepared &UpdateWriter::prepare(int slot, const QStringList &lines,
                                              Firebird::IAttachment *att,
                                              Firebird::ITransaction *tra) {
    // Slots 0 to 2 are the Kind values and 3 is the refresh statement, so the order of the enum
    // and the array must stay in step.
    Prepared &p = m_prepared[slot];
    p.ready(lines.join(u'\n'), att, tra);
    return p;
}

std::vector<QVariant> UpdateWriter::write(const Query &q, const UpdateSql &update, Kind kind,
                                          const std::vector<QVariant> &now,
                                          const std::vector<QVariant> &old,
                                          Firebird::IAttachment *att, Firebird::ITransaction *tra) {
    const QStringList &lines = kind == Modify   ? update.ModifySQL()
                               : kind == Insert ? update.InsertSQL()
                                                : update.DeleteSQL();
    // Refused before anything is prepared, so a missing statement never passes for a successful
    // write.
    if (isBlank(lines))
        throw DataError(QStringLiteral("A consulta %1 não tem a instrução de %2.")
                            .arg(nameOf(q), kind == Modify   ? QStringLiteral("alteração")
                                            : kind == Insert ? QStringLiteral("inclusão")
                                                             : QStringLiteral("exclusão")));
    std::vector<QVariant> after = now;
    // Null for inserts, deletes and modify statements of another form; those bind all their
    // parameters and write every column they name.
    const ModifyStatement *shape = kind == Modify ? update.ModifyShape() : nullptr;
    if (shape) {
        after = modify(q, *shape, now, old, att, tra);
    } else {
        Prepared &w = prepare(kind, lines, att, tra);
        w.stmt->bind(valuesFor(q, w.names, now, old), tra);
        // A count of 0 is held only against an UPDATE; inserts, deletes and modify texts of
        // another type pass with it.
        const qint64 written = w.stmt->execute(tra);
        // An UPDATE that reached no row wrote nothing: the row is no longer on the server
        // (another workstation deleted it or changed its key). Taking that as saved would
        // lose the change.
        if (kind == Modify && written == 0 && w.stmt->type() == isc_info_sql_stmt_update)
            throw DataError(rowGone);
    }
    // A deleted row has nothing left to read back.
    if (kind == Delete || isBlank(update.RefreshSQL()))
        return after;
    Prepared &r = prepare(3, update.RefreshSQL(), att, tra);
    std::vector<QVariant> refreshed = readRow(q, r, now, old, tra);
    // A refresh that finds no row does not undo the write: the values written are returned.
    return refreshed.empty() ? after : refreshed;
}

std::vector<QVariant> UpdateWriter::reread(const Query &q, const UpdateSql &update,
                                           const std::vector<QVariant> &values,
                                           Firebird::IAttachment *att,
                                           Firebird::ITransaction *tra) {
    // The same values serve as new and old, so :KEY and :OLD_KEY both find the row by the key
    // given.
    if (!isBlank(update.RefreshSQL()))
        return readRow(q, prepare(3, update.RefreshSQL(), att, tra), values, values, tra);
    if (const ModifyStatement *shape = update.ModifyShape())
        return readRow(q, prepareBuilt(shape->reread(), att, tra), values, values, tra);
    return {};
}

void UpdateWriter::reset() {
    for (Prepared &p : m_prepared)
        p = Prepared{};
    m_built.clear();
}

QVariant KeyGenerator::draw(const QString &generator, int increment, Firebird::IAttachment *att,
                            Firebird::ITransaction *tra) {
    // The generator name goes into the SQL as text, since it cannot be a parameter, so only a
    // plain unquoted identifier is let through.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        throw DataError(QStringLiteral("Nome de gerador inválido: \"%1\".").arg(generator));
    const QString text =
        QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment);
    // Only the last text is kept: alternating between two generators, or two increments, prepares
    // again on each draw.
    if (!m_stmt || m_text != text) {
        m_stmt = std::make_unique<fb::Statement>(att, tra, text);
        m_text = text;
    }
    return m_stmt->fetchFirstRow(tra).value(0);
}

void KeyGenerator::reset() {
    m_stmt.reset();
    m_text.clear();
}

} // namespace zdb::detail
