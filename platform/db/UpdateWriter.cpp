#include "platform/db/UpdateWriter.h"

#include "platform/db/Errors.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QRegularExpression>

#include <ibase.h>

namespace zdb::detail {

namespace {

bool isBlank(const QStringList &lines) { return lines.join(QString()).trimmed().isEmpty(); }

QString nameOf(const Query &q)
{
    return q.objectName().isEmpty() ? QStringLiteral("(consulta)") : q.objectName();
}

// ":NAME" is the new value of field NAME, ":OLD_NAME" its value as read.
QVariantList valuesFor(const Query &q, const QStringList &names, const std::vector<QVariant> &now,
                       const std::vector<QVariant> &old)
{
    QVariantList values;
    for (const QString &n : names) {
        if (const Field *f = q.FindField(n)) {
            values << now[size_t(f->Index())];
        } else if (const Field *o = n.startsWith(QLatin1String("OLD_")) ? q.FindField(n.mid(4)) : nullptr) {
            values << old[size_t(o->Index())];
        } else {
            throw DataError(QStringLiteral("O parâmetro :%1 das instruções de gravação de %2 não "
                                           "corresponde a nenhum campo.")
                                .arg(n, nameOf(q)));
        }
    }
    return values;
}

} // namespace

UpdateWriter::Prepared &UpdateWriter::prepare(int slot, const QStringList &lines,
                                              Firebird::IAttachment *att, Firebird::ITransaction *tra)
{
    Prepared &p = m_prepared[slot];
    const QString text = lines.join(u'\n');
    if (!p.stmt || p.text != text) {
        const PositionalSql pos = toPositional(text);
        p.stmt = std::make_unique<fb::Statement>(att, tra, pos.sql);
        p.names = pos.names;
        p.text = text;
    }
    return p;
}

std::vector<QVariant> UpdateWriter::write(const Query &q, const UpdateSql &update, Kind kind,
                                          const std::vector<QVariant> &now,
                                          const std::vector<QVariant> &old,
                                          Firebird::IAttachment *att, Firebird::ITransaction *tra)
{
    const QStringList &lines = kind == Modify ? update.ModifySQL()
                               : kind == Insert ? update.InsertSQL()
                                                : update.DeleteSQL();
    if (isBlank(lines))
        throw DataError(QStringLiteral("A consulta %1 não tem a instrução de %2.")
                            .arg(nameOf(q), kind == Modify   ? QStringLiteral("alteração")
                                            : kind == Insert ? QStringLiteral("inclusão")
                                                             : QStringLiteral("exclusão")));
    Prepared &w = prepare(kind, lines, att, tra);
    w.stmt->bind(valuesFor(q, w.names, now, old), tra);
    const qint64 written = w.stmt->execute(tra);
    // An UPDATE that reached no row wrote nothing: the row is no longer on the server (another
    // workstation deleted it or changed its key). Taking that as saved would lose the change.
    if (kind == Modify && written == 0 && w.stmt->type() == isc_info_sql_stmt_update)
        throw DataError(QStringLiteral("O registro não foi gravado: ele não existe mais no banco de "
                                       "dados (foi excluído ou teve o código alterado em outra estação)."));
    std::vector<QVariant> after = now;
    if (kind == Delete || isBlank(update.RefreshSQL()))
        return after;
    Prepared &r = prepare(3, update.RefreshSQL(), att, tra);
    r.stmt->bind(valuesFor(q, r.names, now, old), tra);
    const QVariantList row = r.stmt->fetchFirstRow(tra);
    for (qsizetype c = 0; c < row.size(); ++c)
        if (const Field *f = q.FindField(r.stmt->columns()[size_t(c)].name))
            after[size_t(f->Index())] = f->convert(row[c]);
    return after;
}

void UpdateWriter::reset()
{
    for (Prepared &p : m_prepared)
        p = Prepared{};
}

QVariant KeyGenerator::draw(const QString &generator, int increment, Firebird::IAttachment *att,
                            Firebird::ITransaction *tra)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!identifier.match(generator).hasMatch())
        throw DataError(QStringLiteral("Nome de gerador inválido: \"%1\".").arg(generator));
    const QString text = QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(increment);
    if (!m_stmt || m_text != text) {
        m_stmt = std::make_unique<fb::Statement>(att, tra, text);
        m_text = text;
    }
    return m_stmt->fetchFirstRow(tra).value(0);
}

void KeyGenerator::reset()
{
    m_stmt.reset();
    m_text.clear();
}

} // namespace zdb::detail
