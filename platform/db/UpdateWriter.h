#pragma once

// Internals of the data layer: writing a dataset's changes through its UpdateSql, and
// drawing generator keys. Statements are prepared once and reused while their text stays.

#include "platform/db/Statement.h"

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace zdb {
class Query;
class UpdateSql;
}

namespace zdb::detail {

class UpdateWriter {
public:
    enum Kind { Modify, Insert, Delete };

    // Writes one change of `dataset` (values by field index: now and as read). Returns
    // the row's values afterwards, re-read by the refresh statement when there is one.
    std::vector<QVariant> write(const Query &dataset, const UpdateSql &update, Kind kind,
                                const std::vector<QVariant> &now, const std::vector<QVariant> &old,
                                Firebird::IAttachment *att, Firebird::ITransaction *tra);
    void reset(); // frees the statements (the update object or the connection changed)

private:
    struct Prepared {
        QString text;
        QStringList names;
        std::unique_ptr<fb::Statement> stmt;
    };
    Prepared &prepare(int slot, const QStringList &lines, Firebird::IAttachment *att,
                      Firebird::ITransaction *tra);

    Prepared m_prepared[4]; // modify, insert, delete, refresh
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
