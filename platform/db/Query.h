#pragma once

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/db/Param.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace zdb {

class Database;
class Transaction;
class UpdateSql;
class DataSource;

enum class DatasetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

// A dataset over one SQL statement. Rows are fetched on demand and kept on the client;
// the statement is prepared once and reused while its text stays the same.
//
// Fields: declared with AddField before opening (every declared column must be in the
// result; further columns are ignored; a name the result holds twice binds to its first
// column), or, when none are declared, taken from the result's columns on Open. Taken
// from the result, a column name already used gets a number: the second "TIPO" becomes
// "TIPO_1", the third "TIPO_2" (skipping names the result holds itself).
//
// Changes: with CachedUpdates, Post and Delete keep the change in the dataset until
// ApplyUpdates writes it through the UpdateObject; without, Post and Delete write it at
// once through the UpdateObject. A change the server refuses is never lost: the dataset
// returns to the edit or insert state it came from with the values as typed, and the
// exception carries the server's text; posting again retries.
class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject *parent = nullptr);
    ~Query() override;

    // Connection.
    void SetDatabase(Database *database);
    Database *GetDatabase() const;
    void SetTransaction(Transaction *transaction); // default: the database's default one
    Transaction *GetTransaction() const;

    // Statement. Changing the text closes and unprepares the dataset.
    void SetSQL(const QStringList &lines);
    QStringList SQL() const;
    void AddSQL(const QString &line);
    void ClearSQL();
    QString SQLText() const; // the lines joined by newlines

    // Parameters of the current text (":NAME"), kept by name across text changes.
    ParamList &Params();
    Param &ParamByName(const QString &name);

    void Prepare();
    void Unprepare();
    bool Prepared() const;

    void Open();
    void Close();
    bool Active() const;
    // Executes a statement that returns no rows (DML, DDL, EXECUTE PROCEDURE).
    void ExecSQL();
    qint64 RowsAffected() const;

    // Fields.
    Field *AddField(const QString &name, FieldType type, int size = 0, int scale = 0);
    void ClearFields(); // only while closed
    Field *FindField(const QString &name) const;
    Field *FieldByName(const QString &name) const; // throws DataError when unknown
    QList<Field *> Fields() const;
    int FieldCount() const;
    QVariant FieldValue(const QString &name) const { return FieldByName(name)->Value(); }

    // Rows. RecNo is 1-based over the visible rows (0 when empty).
    void FetchAll();
    int FetchMore(int count); // fetches up to count more rows; returns how many came
    bool AllFetched() const;
    int RecordCount() const; // visible rows fetched so far
    int RecNo() const;
    void SetRecNo(int recNo);
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int distance); // returns how far it moved
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    // Value of a visible row (0-based) without moving the current row.
    QVariant RowValue(int row, const Field *field) const;
    UpdateStatus RowStatus(int row) const;

    // Editing.
    DatasetState State() const;
    bool IsEditing() const; // a row is in edit or insert
    void Append();
    void Insert();
    // Puts the current row into edit. On an empty dataset it starts a new row instead,
    // as Append does (the generator key is drawn, BeforeInsert/AfterInsert run).
    void Edit();
    // Emits aboutToPost first (data-aware controls write the text they still hold; one
    // that throws stops the Post with the row still in edit or insert), then BeforePost,
    // the required-field check, and the write.
    void Post();
    void Cancel();
    void Delete();
    // Whether the row in edit/insert was changed (a drawn key is no change).
    bool Modified() const;
    bool CanModify() const;

    // Cached updates.
    void SetCachedUpdates(bool cached);
    bool CachedUpdates() const;
    void SetUpdateObject(UpdateSql *update);
    UpdateSql *UpdateObject() const;
    // Writes every pending change (inside a savepoint: all or nothing) and, on success,
    // marks them written. On failure the changes stay pending and the error is thrown.
    void ApplyUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;

    // Generator key: on Append/Insert, when the field is empty, draws GEN_ID(generator, n).
    void SetGenerator(const QString &field, const QString &generator, int increment = 1);

    // Master link: parameters named like the master's fields take the master's current
    // row on every open; an open detail re-runs when that row changes.
    void SetDataSource(DataSource *master);
    DataSource *GetDataSource() const;

    // Client-side filter: an expression such as "CODEMPRESA = 3 AND STATUS = 'A'" and/or
    // a predicate, which reads the candidate row through the fields (FieldByName(...)).
    void SetFilter(const QString &expression);
    QString Filter() const;
    void SetFilterPredicate(std::function<bool(Query &)> predicate);
    void SetFiltered(bool filtered);
    bool Filtered() const;

    // Moves to the first visible row whose fields (names separated by ";") equal the
    // values (one value, or a QVariantList). Fetches further rows as needed.
    bool Locate(const QString &fields, const QVariant &values, LocateOptions options = {});

    // Hooks, called with this dataset.
    std::function<void(Query &)> BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    std::function<void(Query &)> BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    std::function<void(Query &)> BeforePost, AfterPost, BeforeCancel, AfterCancel;
    std::function<void(Query &)> BeforeDelete, AfterDelete, AfterScroll;

signals:
    // Start of Post, before BeforePost and the required-field check: whoever holds a value
    // not yet written to a field writes it now, or throws to stop the Post (the row stays
    // in edit or insert). Relayed by every DataSource as updateRecord().
    void aboutToPost();
    void opened();
    void closed();
    void stateChanged(zdb::DatasetState state);
    void currentChanged(int recNo);         // the current row moved (after scroll)
    void dataChanged(zdb::Field *field);    // a value of the current row; nullptr = all
    void rowsFetched(int first, int count); // visible rows [first, first+count) arrived
    void rowInserted(int index);            // a new row appeared at visible index
    void rowRemoved(int index);             // a row left the visible rows
    void rowChanged(int index);             // values of a visible row changed
    void recordsReset();                    // the visible rows were rebuilt (filter)

private:
    friend class Field;
    struct Private;
    std::unique_ptr<Private> d;

    QVariant fieldValue(const Field *f) const;
    void setFieldValue(Field *f, const QVariant &v, bool byUser);
};

} // namespace zdb

Q_DECLARE_OPERATORS_FOR_FLAGS(zdb::LocateOptions)
