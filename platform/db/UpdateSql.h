#pragma once

#include <QObject>
#include <QStringList>

namespace zdb {

struct TableLayout;

// The four statements that write a cached-updates dataset's rows. ":NAME" is the row's
// new value of field NAME, ":OLD_NAME" its value as read from the server.
// Refresh re-reads one row after it was inserted or modified (":NAME" = new values).
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr) : QObject(parent) {}

    QStringList &RefreshSQL() { return m_refresh; }
    QStringList &ModifySQL() { return m_modify; }
    QStringList &InsertSQL() { return m_insert; }
    QStringList &DeleteSQL() { return m_delete; }
    const QStringList &RefreshSQL() const { return m_refresh; }
    const QStringList &ModifySQL() const { return m_modify; }
    const QStringList &InsertSQL() const { return m_insert; }
    const QStringList &DeleteSQL() const { return m_delete; }
    void SetRefreshSQL(const QStringList &sql) { m_refresh = sql; }
    void SetModifySQL(const QStringList &sql) { m_modify = sql; }
    void SetInsertSQL(const QStringList &sql) { m_insert = sql; }
    void SetDeleteSQL(const QStringList &sql) { m_delete = sql; }

    // The statements of a table from its layout, keyed by its key columns: refresh reads the
    // row's columns by key (":KEY"); modify assigns every column where the key is the one
    // read (":OLD_KEY"); insert gives every column; delete removes by the key read. The
    // modify statement is of the plain form that is written with only the changed columns.
    void SetFromLayout(const TableLayout &table);

private:
    QStringList m_refresh, m_modify, m_insert, m_delete;
};

} // namespace zdb
