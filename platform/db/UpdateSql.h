#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace zdb {

struct TableLayout;
namespace detail {
class ModifyStatement;
}

// The four statements that write a cached-updates dataset's rows. ":NAME" is the row's
// new value of field NAME, ":OLD_NAME" its value as read from the server.
// Refresh re-reads one row after it was inserted or modified (":NAME" = new values).
class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject *parent = nullptr);
    ~UpdateSql() override;

    const QStringList &RefreshSQL() const { return m_refresh; }
    const QStringList &ModifySQL() const { return m_modify; }
    const QStringList &InsertSQL() const { return m_insert; }
    const QStringList &DeleteSQL() const { return m_delete; }
    void SetRefreshSQL(const QStringList &sql) { m_refresh = sql; }
    // A hand-written modify statement of the plain form (detail::ModifyStatement) is taken
    // apart here, once, so that a save writes only the changed columns.
    void SetModifySQL(const QStringList &sql);
    void SetInsertSQL(const QStringList &sql) { m_insert = sql; }
    void SetDeleteSQL(const QStringList &sql) { m_delete = sql; }

    // The statements of a table from its layout, keyed by its key columns: refresh reads the
    // row's columns by key (":KEY"); modify assigns every column where the key is the one
    // read (":OLD_KEY"), and is kept in parts, as the layout gives them; insert gives every
    // column; delete removes by the key read.
    void SetFromLayout(const TableLayout &table);

    // The modify statement in parts: from the layout, or a hand-written one taken apart;
    // nullptr for a statement of another form, which is written as it is.
    const detail::ModifyStatement *ModifyShape() const { return m_modifyShape.get(); }

private:
    QStringList m_refresh, m_modify, m_insert, m_delete;
    std::unique_ptr<const detail::ModifyStatement> m_modifyShape;
};

} // namespace zdb
