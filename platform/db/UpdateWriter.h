#pragma once

// Internals of the data layer: writing a dataset's changes through its UpdateSql, and
// drawing generator keys. Statements are prepared once and reused while their text stays.

#include "platform/db/ModifyStatement.h"
#include "platform/db/Statement.h"

#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace zdb {
class Query;
class UpdateSql;
} // namespace zdb

namespace zdb::detail {

class UpdateWriter {
public:
    enum Kind { Modify, Insert, Delete };

    // Writes one change of `dataset` (values by field index: now and as read). Returns
    // the row's values afterwards, re-read by the refresh statement when there is one.
    // A modification writes only the columns whose value changed and refuses (RowChanged)
    // when one of them no longer holds the value read; a row that is gone is refused too.
    std::vector<QVariant> write(const Query &dataset, const UpdateSql &update, Kind kind,
                                const std::vector<QVariant> &now, const std::vector<QVariant> &old,
                                Firebird::IAttachment *att, Firebird::ITransaction *tra);
    // The row as the server holds it now (refresh statement, else the modify statement's
    // table and condition, with the values given); empty when it cannot be read or is gone.
    std::vector<QVariant> reread(const Query &dataset, const UpdateSql &update,
                                 const std::vector<QVariant> &values, Firebird::IAttachment *att,
                                 Firebird::ITransaction *tra);
    void reset(); // frees the statements (the update object or the connection changed)

private:
    struct Prepared {
        QString text;
        QStringList names;
        std::unique_ptr<fb::Statement> stmt;
        // Prepares `sql` unless it is the text already prepared.
        void ready(const QString &sql, Firebird::IAttachment *att, Firebird::ITransaction *tra);
    };
    Prepared &prepare(int slot, const QStringList &lines, Firebird::IAttachment *att,
                      Firebird::ITransaction *tra);
    // Statements built from the modify statement, one per set of changed columns.
    Prepared &prepareBuilt(const QString &text, Firebird::IAttachment *att,
                           Firebird::ITransaction *tra);
    std::vector<QVariant> modify(const Query &q, const ModifyStatement &shape,
                                 const std::vector<QVariant> &now, const std::vector<QVariant> &old,
                                 Firebird::IAttachment *att, Firebird::ITransaction *tra);
    std::vector<QVariant> readRow(const Query &q, Prepared &p, const std::vector<QVariant> &now,
                                  const std::vector<QVariant> &old, Firebird::ITransaction *tra);

    Prepared m_prepared[4]; // modify, insert, delete, refresh
    std::map<QString, Prepared> m_built;
};

class KeyGenerator {
public:
    // The next value of the generator (GEN_ID(generator, increment)).
    QVariant draw(const QString &generator, int increment, Firebird::IAttachment *att,
                  Firebird::ITransaction *tra);
    void reset();

private:
    QString m_text;
    std::unique_ptr<fb::Statement> m_stmt;
};

} // namespace zdb::detail
