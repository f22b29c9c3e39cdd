#pragma once
// Reading whole results in the database tests.

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QVariantMap>

namespace dbtest {

// Every row of a statement, as column -> value; params by name (":NAME" in the text).
inline QList<QVariantMap> rows(zdb::Database &db, const QString &sql,
                               const QVariantMap &params = {}) {
    try {
        zdb::Transaction tr(&db);
        zdb::Query q;
        q.SetDatabase(&db);
        q.SetTransaction(&tr);
        q.SetSQL(sql.split(u'\n'));
        for (auto it = params.begin(); it != params.end(); ++it)
            q.ParamByName(it.key()).SetValue(it.value());
        q.Open();
        QList<QVariantMap> out;
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantMap row;
            for (const zdb::Field *f : q.Fields())
                row.insert(f->FieldName(), f->Value());
            out << row;
        }
        q.Close();
        tr.Commit();
        return out;
    } catch (const zdb::Error &e) {
        // The server's text in the log: Qt Test shows a bare "unhandled exception" otherwise.
        qWarning("%s\n  in: %s", qPrintable(e.message()), qPrintable(sql));
        throw;
    }
}

} // namespace dbtest
