/*
 * Finds the named parameters of a statement and keeps their values. toPositional swaps each :NAME
 * for ? and lists the names in upper case, one per occurrence; Reset folds such a list into one
 * Param per name. For A = :X OR B = :x the list is X, X, and both places share one Param.
 */
#include "platform/db/Param.h"

#include "platform/db/Errors.h"

namespace zdb {

Param *ParamList::FindParam(const QString &name) const {
    for (const auto &p : m_params)
        if (p->m_name.compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param &ParamList::ParamByName(const QString &name) const {
    if (Param *p = FindParam(name))
        return *p;
    throw DataError(QStringLiteral("Parâmetro \"%1\" não encontrado.").arg(name));
}

// Names compare exactly here, case included, unlike in FindParam. A Param whose name comes again
// is moved over with its value and address; the others are destroyed, and pointers to them must
// not be used afterwards.
void ParamList::Reset(const QStringList &names) {
    std::vector<std::unique_ptr<Param>> next;
    for (const QString &name : names) {
        bool seen = false;
        for (const auto &p : next)
            seen = seen || p->m_name == name;
        if (seen)
            continue;
        std::unique_ptr<Param> kept;
        // Slots already moved out stay null until m_params is replaced below, so they are skipped.
        for (auto &p : m_params)
            if (p && p->m_name == name)
                kept = std::move(p);
        next.push_back(kept ? std::move(kept) : std::make_unique<Param>(name));
    }
    m_params = std::move(next);
}

// The parameters themselves stay, so references to them hold; only their values become NULL.
void ParamList::ClearValues() {
    for (auto &p : m_params) {
        p->m_value = QVariant();
    }
}

namespace {
bool identStart(QChar c) { return c.isLetter() || c == u'_'; }
bool identPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
} // namespace

PositionalSql toPositional(const QString &sql) {
    PositionalSql out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    // Quoted parts and comments are copied untouched, so the colon in '10:30' starts no parameter.
    // One that is never closed runs to the end of the text.
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text or identifier, '' / "" doubled inside.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.sql += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u':' && i + 1 < n && identStart(sql[i + 1])) {
            // Only a letter or underscore after the colon starts a name; := and :1 are copied as
            // they stand.
            qsizetype j = i + 1;
            while (j < n && identPart(sql[j]))
                ++j;
            out.names << sql.mid(i + 1, j - i - 1).toUpper();
            out.sql += u'?';
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

} // namespace zdb
