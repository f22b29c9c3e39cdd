/*
 * Runs one SQL statement and presents its result as a dataset: rows are fetched on demand into a
 * record list, a current row moves over the visible ones, and a row being edited lives in a
 * separate buffer of values until Post packs it back. Open prepares, binds, opens the cursor and
 * fetches the first visible row; the movement methods post a pending edit first and fetch more
 * rows when they need them. Post and Delete write through the update object at once, or leave the
 * change for ApplyUpdates when updates are cached. The methods share the state in Private, where a
 * row counter and the generation of the cached changes tell a late undo whether it still refers to
 * the same rows.
 */
#include "platform/db/Query.h"

#include "platform/db/ChangeCache.h"
#include "platform/db/DatabaseLink.h"
#include "platform/db/Errors.h"
#include "platform/db/FbApi.h"
#include "platform/db/FieldList.h"
#include "platform/db/LocateKey.h"
#include "platform/db/MasterLink.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Resync.h"
#include "platform/db/RowCursor.h"
#include "platform/db/RowFilter.h"
#include "platform/db/RowLayout.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/Undo.h"
#include "platform/db/UpdateSql.h"
#include "platform/db/UpdateWriter.h"
#include "platform/db/Win1252.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace zdb {

using namespace Firebird;
using detail::Record;
using detail::RowCursor;
using detail::RowData;
using detail::Undo;

namespace {

constexpr auto Modify = detail::UpdateWriter::Modify;
constexpr auto InsertRow = detail::UpdateWriter::Insert;
constexpr auto DeleteRow = detail::UpdateWriter::Delete;

} // namespace

// The parts hold references to one another, so the declaration order matters: rows and layout must
// come before current, changes and resync, which are built on them. The callbacks given to link
// use resync, which is constructed later, so they must not run before construction is over.
struct Query::Private {
    explicit Private(Query *owner)
        : q(owner), link(
                        *owner, [this] { dropStatements(); },
                        [this](Transaction &t) {
                            resync.watch(t);
                            watchCommits(t);
                        }),
          fields(*owner), current(*owner, rows), changes(rows, layout), masterLink(*owner),
          filter(*owner),
          resync(
              *owner, layout, [this] { dropServerObjects(); },
              [this](const std::vector<QVariant> &asRead) {
                  Transaction &t = activeTransaction();
                  return writer.reread(*q, *update, asRead, attachment(), t.handle());
              }) {}

    Query *q;
    detail::DatabaseLink link;

    QStringList sql;
    ParamList params;
    // One name per "?" of the prepared text, so a repeated parameter appears repeatedly. "A = :ID
    // or B = :ID" gives {ID, ID} here but one Param in params, and paramValues then sends its
    // value twice.
    QStringList positionalNames;
    std::unique_ptr<fb::Statement> stmt;
    QString preparedText;
    fb::Ref<IResultSet> cursor;
    // The transaction the cursor was opened in. Rows are unpacked with this handle, not with
    // whatever transaction is active when they are fetched.
    ITransaction *cursorTra = nullptr;
    qint64 rowsAffected = 0;

    detail::FieldList fields;
    detail::RowLayout layout;

    // Two numberings meet here: record indexes, and the indexes of visible rows, which change with
    // the filter. Convert with recordOfRow and rowOfRecord; the latter is negative for a record
    // that is not shown.
    detail::RecordSet rows;
    detail::RowCursor current;
    // Also true when there is no cursor to read from (closed, failed to open, connection lost),
    // which makes fetch return 0 before it touches stmt or cursor.
    bool allFetched = true;

    DatasetState state = DatasetState::Inactive;
    std::vector<QVariant> edit; // values of the row in edit/insert
    // Set by changes flagged as the user's; a generated key or a value set by code leaves it
    // false.
    bool modified = false;
    int returnTo = -1; // current row to go back to when an insert is cancelled

    bool cached = false;
    detail::ChangeCache changes;
    // Becomes null by itself when the update object is destroyed; CanModify then answers false and
    // writeChange throws.
    QPointer<UpdateSql> update;
    detail::UpdateWriter writer;

    QString genField, genName;
    int genIncrement = 1;
    detail::KeyGenerator generator;

    detail::MasterLink masterLink;

    detail::RowFilter filter;
    detail::Resync resync;

    // The last post whose change reached the server and is not committed yet. When the
    // commit fails because the connection went, that work is gone on the server: the row
    // goes back to the edit or insert it came from with the values as typed.
    struct WrittenPost {
        int record = -1;
        Record before; // the record as it was before the post
        std::vector<QVariant> typed;
        DatasetState from = DatasetState::Edit;
        bool modified = false;
        // The row counter at the time of the post. If it differs later, the rows were let go
        // meanwhile and the index in record means nothing any more.
        quint64 rowsEpoch = 0;
    };
    std::optional<WrittenPost> uncommitted;
    quint64 rowsEpoch = 0; // counts the times the rows were let go
    QMetaObject::Connection commitDone, commitLost, rollbackDone;

    // --- helpers ---
    QString name() const {
        return q->objectName().isEmpty() ? QStringLiteral("(consulta)") : q->objectName();
    }
    IAttachment *attachment() const { return link.attachment(name()); }
    Transaction &activeTransaction() { return link.activeTransaction(name()); }
    Record *currentRecord() {
        const int cur = current.row();
        return cur >= 0 && cur < rows.rowCount() ? &rows.row(cur) : nullptr;
    }
    void requireActive() const {
        if (state == DatasetState::Inactive)
            throw DataError(QStringLiteral("A consulta %1 não está aberta.").arg(name()));
    }

    void closeCursor() {
        if (!cursor)
            return;
        fb::Status st;
        // A successful close already releases the result set, so the reference is disowned to
        // avoid a second release. After a failed close it is still ours and reset releases it. The
        // failure itself is not raised.
        cursor->close(&st);
        if (!st.failed())
            cursor.disown();
        cursor.reset();
        cursorTra = nullptr;
    }

    // Fetches until `wanted` more visible rows arrived or the result ended.
    int fetch(int wanted) {
        // Returns how many visible rows were added, so 0 tells the callers that the result has
        // ended.
        if (allFetched || wanted <= 0)
            return 0;
        IAttachment *att = attachment();
        if (allFetched)
            return 0; // the connection was made again: the cursor went with the old one
        const int firstVisible = rows.rowCount();
        unsigned char *buffer = stmt->outputBuffer();
        fb::Status st;
        int arrived = 0;
        try {
            while (arrived < wanted) {
                const int r = cursor->fetchNext(&st, buffer);
                if (r == IStatus::RESULT_NO_DATA) {
                    closeCursor();
                    allFetched = true;
                    break;
                }
                if (st.failed())
                    st.raise();
                Record rec{
                    layout.packMessage(buffer, att, cursorTra), {}, UpdateStatus::Unmodified};
                // A record the filter rejects is kept but hidden, and does not count towards
                // wanted. With fetch(1) and three rejected rows before one that passes, four
                // records are read and 1 is returned.
                const bool shown = filter.passes(rec.data.get());
                rows.append(std::move(rec), shown);
                arrived += shown ? 1 : 0;
            }
        } catch (...) {
            // The rows that arrived before the failure stay in the list, so they are announced
            // before the error goes on; otherwise a view would show fewer rows than RecordCount
            // gives.
            if (rows.rowCount() > firstVisible)
                emit q->rowsFetched(firstVisible, rows.rowCount() - firstVisible);
            throw;
        }
        if (arrived > 0)
            emit q->rowsFetched(firstVisible, arrived);
        return arrived;
    }

    void setState(DatasetState s) {
        if (state == s)
            return;
        state = s;
        emit q->stateChanged(s);
    }

    // The movement methods call this before they change anything: when Post throws, the error
    // leaves through them and the current row stays where it is, still in edit.
    void checkBrowseMode() {
        if (q->IsEditing())
            q->Post();
    }

    // Pending cached changes go along with the rows. Raising rowsEpoch makes a WrittenPost still
    // held by a running Post fail the check in remember.
    void clearRows() {
        rows.clear();
        changes.clear();
        uncommitted.reset();
        ++rowsEpoch;
    }

    // Follows one transaction at a time; the old connections are cut first, so the end of an
    // earlier transaction no longer touches the remembered post. After a commit or a rollback
    // there is nothing left to put back.
    void watchCommits(Transaction &t) {
        for (const auto &c : {commitDone, commitLost, rollbackDone})
            QObject::disconnect(c);
        commitDone =
            QObject::connect(&t, &Transaction::committed, q, [this] { uncommitted.reset(); });
        rollbackDone =
            QObject::connect(&t, &Transaction::rolledBack, q, [this] { uncommitted.reset(); });
        commitLost = QObject::connect(&t, &Transaction::commitLost, q, [this] { putBackPost(); });
    }

    // Keeps `post` as the one to put back if its commit is lost, when its change reached the
    // server (applied, rows not read again since).
    void remember(WrittenPost post) {
        // An older post is forgotten even when the new one does not qualify. A cached post that
        // AfterPost did not apply is not Unmodified, and a row taken into edit again by AfterPost
        // is not in Browse; neither is remembered.
        uncommitted.reset();
        if (post.rowsEpoch == rowsEpoch && post.record < rows.recordCount() &&
            rows.record(post.record).status == UpdateStatus::Unmodified &&
            state == DatasetState::Browse)
            uncommitted = std::move(post);
    }

    // The commit of the remembered post was lost with the connection.
    void putBackPost() {
        // Emptied before anything else, so the same post cannot be put back twice. The checks
        // repeat those of remember, because rows and state may have changed between the post and
        // the commit.
        std::optional<WrittenPost> post = std::exchange(uncommitted, std::nullopt);
        if (!post || post->rowsEpoch != rowsEpoch || state != DatasetState::Browse ||
            post->record >= rows.recordCount() ||
            rows.record(post->record).status != UpdateStatus::Unmodified)
            return;
        const int row = rows.rowOfRecord(post->record);
        // The filter hides the record, so there is no visible row to edit; nothing is put back.
        if (row < 0)
            return;
        changes.takeBack(post->record, std::move(post->before));
        current.setCurrent(row);
        edit = std::move(post->typed);
        modified = post->modified;
        // Record, current row, buffer and state are all in place before the first signal, so a
        // listener that throws cannot leave the row half restored.
        state = post->from;
        try {
            emit q->stateChanged(state);
            emit q->rowChanged(row);
            emit q->dataChanged(nullptr);
        } catch (...) {
            // The commit's error is the one to report; the row is in edit whatever a
            // control made of the news.
        }
    }

    // The filter changed: a row in edit is posted first, then the visible rows are rebuilt.
    void refilter() {
        // On a closed dataset nothing needs rebuilding: the next Open passes each fetched row
        // through the filter.
        if (!q->Active())
            return;
        checkBrowseMode();
        rebuildVisible();
    }

    void rebuildVisible() {
        // A record without data is a new row not posted yet; there is nothing to test, so it stays
        // visible.
        rows.rebuild([this](const Record &r) { return !r.data || filter.passes(r.data.get()); });
        emit q->recordsReset();
        // The old row index belongs to the previous set of visible rows, so it is dropped before
        // the move to the first one.
        current.drop();
        // None of the records read so far passes the filter, but later ones may: fetch(1) reads on
        // until one does or the result ends. Without it the dataset would look empty too early.
        if (rows.rowCount() == 0)
            fetch(1);
        current.moveTo(current.first(), RowCursor::AtStart | RowCursor::RowsChanged);
    }

    QVariantList paramValues(const QStringList &names) const {
        QVariantList values;
        for (const QString &n : names)
            values << params.ParamByName(n).Value();
        return values;
    }

    // After Post, Cancel, ApplyUpdates, CancelUpdates: what waited for the row in edit to
    // be posted or cancelled and the changes to be applied or cancelled.
    void changesSettled() {
        resync.catchUp();
        masterLink.follow();
    }

    // One null per field, indexed like edit. It stands for the old values of an insert and for the
    // new values of a delete.
    std::vector<QVariant> nulls() const { return std::vector<QVariant>(size_t(fields.count())); }

    // Writes one change through the update object; returns the row's values afterwards.
    // A refusal because another workstation changed the row marks record `record` stale.
    std::vector<QVariant> writeChange(detail::UpdateWriter::Kind kind,
                                      const std::vector<QVariant> &now,
                                      const std::vector<QVariant> &old, int record = -1) {
        if (!update)
            throw DataError(
                QStringLiteral(
                    "A consulta %1 não permite alterações: não tem instruções de gravação.")
                    .arg(name()));
        // The transaction is asked for before the attachment and its handle, and a failure to get
        // one comes before anything is written.
        Transaction &t = activeTransaction();
        try {
            return writer.write(*q, *update, kind, now, old, attachment(), t.handle());
        } catch (const RowChanged &) {
            // A delete passes no record, so the default of -1 skips the mark; the error reaches
            // the caller either way.
            if (record >= 0)
                rows.record(record).stale = true;
            throw;
        }
    }

    // Whether a cached change posted or deleted at `generation` still waits as it was
    // left: not applied since, and no row taken into edit again.
    bool untouchedSince(quint64 generation) const {
        // Both parts are needed: the generation shows that the cache has not moved on, the state
        // that no hook started another edit. The undo steps of Post and Delete act only when this
        // holds.
        return changes.generation() == generation && state == DatasetState::Browse;
    }

    // The generator's next key for a new row (null without a generator); drawing it is no
    // change of the row.
    QVariant drawGeneratedKey() {
        // A generator field that the result does not contain gives null as well, and the new row
        // then starts without a key.
        Field *f = genField.isEmpty() ? nullptr : q->FindField(genField);
        if (!f)
            return {};
        Transaction &t = activeTransaction();
        // Converted to the field's own type, as setFieldValue does with a value given to it.
        return f->convert(generator.draw(genName, genIncrement, attachment(), t.handle()));
    }

    void checkRequired() const {
        for (const auto &f : fields.all()) {
            if (!f->Required())
                continue;
            const QVariant &v = edit[size_t(f->Index())];
            // An empty text counts as missing, but a number 0 does not. The test reads the edit
            // buffer, so it must run while the row is still in edit.
            if (v.isNull() || (isTextType(f->DataType()) && v.toString().isEmpty()))
                throw DataError(
                    QStringLiteral("O campo \"%1\" deve ser preenchido.").arg(f->DisplayLabel()));
        }
    }

    // The posted row leaves edit: browse, with its values as they now are.
    void leaveEdit() {
        // The record must hold its new values before this is called. Once the state is Browse,
        // fieldValue reads the record instead of the buffer, and listeners of these signals read
        // through it.
        edit.clear();
        modified = false;
        setState(DatasetState::Browse);
        emit q->rowChanged(current.row());
        emit q->dataChanged(nullptr);
    }

    void startNewRow(bool append);

    // The statement and those of the update object and the generator go; the next use
    // prepares them again.
    void dropStatements() {
        stmt.reset();
        preparedText.clear();
        writer.reset();
        generator.reset();
    }

    // The connection was lost: its statements and cursor are gone on the server.
    void dropServerObjects() {
        // Released without a close call, since the server side no longer exists. Rows already read
        // stay usable; allFetched keeps fetch from asking for the rest.
        cursor.reset();
        cursorTra = nullptr;
        dropStatements();
        if (state != DatasetState::Inactive)
            allFetched = true;
    }
};

Query::Query(QObject *parent) : QObject(parent), d(std::make_unique<Private>(this)) {}

Query::~Query() {
    // No hooks while being destroyed: their owner may be half gone.
    BeforeClose = AfterClose = BeforeCancel = AfterCancel = nullptr;
    AfterScroll = nullptr;
    blockSignals(true);
    try {
        Close();
    } catch (const Error &) {
    }
    // Close returns early on a dataset that is not open and leaves prepared statements alone, so
    // cursor and statements are let go here in any case.
    d->closeCursor();
    d->dropStatements();
}

// --- connection ---

void Query::SetDatabase(Database *database) { d->link.setDatabase(database); }

Database *Query::GetDatabase() const { return d->link.database(); }

void Query::SetTransaction(Transaction *transaction) { d->link.setTransaction(transaction); }

Transaction *Query::GetTransaction() const { return d->link.transaction(); }

// --- statement ---

void Query::SetSQL(const QStringList &lines) {
    // The same text changes nothing: an open dataset stays open and its statement prepared.
    if (lines == d->sql)
        return;
    // The statement is closed and unprepared before the text changes. Parameters whose names are
    // still in the new text keep their values.
    Close();
    Unprepare();
    d->sql = lines;
    d->positionalNames = toPositional(SQLText()).names;
    d->params.Reset(d->positionalNames);
}

QStringList Query::SQL() const { return d->sql; }

// Goes through SetSQL, so each added line closes the dataset and parses the whole text again.
void Query::AddSQL(const QString &line) {
    QStringList lines = d->sql;
    lines << line;
    SetSQL(lines);
}

void Query::ClearSQL() { SetSQL({}); }

QString Query::SQLText() const { return d->sql.join(u'\n'); }

ParamList &Query::Params() { return d->params; }

Param &Query::ParamByName(const QString &name) { return d->params.ParamByName(name); }

void Query::Prepare() {
    const QString text = SQLText();
    // An unchanged text reuses the statement, which makes repeated Open and ExecSQL calls with new
    // parameter values cheap. dropStatements clears both members, so the next call prepares again.
    if (d->stmt && d->preparedText == text)
        return;
    if (text.trimmed().isEmpty())
        throw DataError(QStringLiteral("A consulta %1 não tem instrução SQL.").arg(d->name()));
    Transaction &t = d->activeTransaction();
    const PositionalSql pos = toPositional(text);
    d->stmt = std::make_unique<fb::Statement>(d->attachment(), t.handle(), pos.sql);
    d->preparedText = text;
    d->positionalNames = pos.names;
}

void Query::Unprepare() {
    if (Active())
        Close();
    d->stmt.reset();
    d->preparedText.clear();
}

bool Query::Prepared() const { return d->stmt != nullptr; }

void Query::Open() {
    if (Active())
        return;
    // Runs before the text is prepared and the parameters are read, so the hook can still set
    // either.
    if (BeforeOpen)
        BeforeOpen(*this);
    // The transaction first: a connection made again on the way lets the statement go.
    Transaction &t = d->activeTransaction();
    Prepare();
    // Must come before paramValues reads params, so that values it sets there go to the server
    // with this Open.
    d->masterLink.bindParams();
    d->stmt->bind(d->paramValues(d->positionalNames), t.handle());
    if (!d->stmt->returnsRows())
        throw DataError(
            QStringLiteral("A instrução de %1 não devolve linhas; use ExecSQL.").arg(d->name()));
    d->cursor.reset(d->stmt->openCursor(t.handle()));
    d->cursorTra = t.handle();
    // Needed before fetch(1) below, which returns at once while this is true.
    d->allFetched = false;
    try {
        // The fields are bound to the columns first, as the argument of build; fetch can unpack
        // rows only once the layout exists.
        d->layout.build(d->stmt->columns(), d->fields.bind(d->stmt->columns(), d->name()));
        d->clearRows();
        d->current.drop();
        d->fetch(1);
    } catch (...) {
        // The state has not left Inactive yet, so undoing cursor, rows and flag is enough to be
        // closed again. The statement stays prepared for another try.
        d->closeCursor();
        d->clearRows();
        d->allFetched = true;
        throw;
    }
    // Moved quietly because the dataset still counts as closed. The signals and hooks follow by
    // hand after the state is Browse, so that listeners can read fields and move.
    d->current.moveTo(d->current.first(), RowCursor::AtStart | RowCursor::Quiet);
    d->setState(DatasetState::Browse);
    emit opened();
    emit currentChanged(RecNo());
    emit dataChanged(nullptr);
    if (AfterOpen)
        AfterOpen(*this);
    if (AfterScroll)
        AfterScroll(*this);
}

void Query::Close() {
    if (!Active())
        return;
    if (BeforeClose)
        BeforeClose(*this);
    // An edit in progress is dropped, not posted, and pending cached changes go with the rows.
    // BeforeClose is the last moment to post or apply them.
    d->closeCursor();
    d->clearRows();
    d->edit.clear();
    d->modified = false;
    d->masterLink.forget();
    d->resync.closed();
    d->current.moveTo(-1, RowCursor::Quiet);
    d->allFetched = true;
    // Rows, buffer and current row are already gone when the state change is announced, so a
    // listener finds an empty, closed dataset.
    d->setState(DatasetState::Inactive);
    emit closed();
    if (AfterClose)
        AfterClose(*this);
}

bool Query::Active() const { return d->state != DatasetState::Inactive; }

// Opens no dataset and calls no hooks. The transaction comes first for the same reason as in Open.
void Query::ExecSQL() {
    Transaction &t = d->activeTransaction();
    Prepare();
    d->stmt->bind(d->paramValues(d->positionalNames), t.handle());
    d->rowsAffected = d->stmt->execute(t.handle());
}

qint64 Query::RowsAffected() const { return d->rowsAffected; }

// --- fields ---

Field *Query::AddField(const QString &name, FieldType type, int size, int scale) {
    // Open builds the layout from the fields, and the edit buffer is indexed by them, so the list
    // must not change while rows are held.
    if (Active())
        throw DataError(QStringLiteral("Campos só podem ser declarados com a consulta %1 fechada.")
                            .arg(d->name()));
    return &d->fields.declare(name, type, size, scale, d->name());
}

void Query::ClearFields() {
    if (Active())
        throw DataError(QStringLiteral("Campos só podem ser removidos com a consulta %1 fechada.")
                            .arg(d->name()));
    d->fields.clear();
}

Field *Query::FindField(const QString &name) const { return d->fields.find(name); }

Field *Query::FieldByName(const QString &name) const {
    if (Field *f = FindField(name))
        return f;
    throw DataError(QStringLiteral("Campo \"%1\" não encontrado em %2.").arg(name, d->name()));
}

QList<Field *> Query::Fields() const {
    QList<Field *> out;
    for (const auto &f : d->fields.all())
        out << f.get();
    return out;
}

int Query::FieldCount() const { return d->fields.count(); }

QVariant Query::fieldValue(const Field *f) const {
    // While the filter tests a row, field reads give that row, which may not be in the list yet.
    // This comes before the state checks because Open fetches, and so filters, while the state is
    // still Inactive.
    if (const char *candidate = d->filter.candidate())
        return d->layout.value(candidate, f->Index());
    if (d->state == DatasetState::Inactive)
        return {};
    // The buffer holds the values as typed; the record keeps the old ones until Post.
    if (IsEditing())
        return d->edit[size_t(f->Index())];
    const int cur = d->current.row();
    const Record *r = cur >= 0 ? &d->rows.row(cur) : nullptr;
    return r && r->data ? d->layout.value(r->data.get(), f->Index()) : QVariant();
}

void Query::setFieldValue(Field *f, const QVariant &value, bool byUser) {
    if (!IsEditing())
        throw DataError(
            QStringLiteral(
                "A consulta %1 não está em edição: o campo \"%2\" não pode receber um valor.")
                .arg(d->name(), f->DisplayLabel()));
    QVariant v = f->convert(value);
    // Text passes through typedText after conversion, with the field's label for its messages. If
    // it or convert throws, the buffer keeps the earlier value.
    if (isTextType(f->DataType()) && !v.isNull())
        v = win1252::typedText(v.toString(), QStringLiteral("\"%1\"").arg(f->DisplayLabel()));
    d->edit[size_t(f->Index())] = v;
    if (byUser)
        d->modified = true;
    emit dataChanged(f);
    emit rowChanged(d->current.row());
    // Last, so the handler sees the new value. A handler that sets a field comes back through this
    // method, and setting its own field calls it again.
    if (f->OnChange)
        f->OnChange(*f);
}

// --- rows ---

void Query::FetchAll() {
    d->requireActive();
    d->fetch(std::numeric_limits<int>::max());
}

int Query::FetchMore(int count) {
    // Closed gives 0 here, while FetchAll throws.
    if (!Active())
        return 0;
    return d->fetch(count);
}

bool Query::AllFetched() const { return d->allFetched; }

// Counts the visible rows read so far, not the size of the result: just after Open it is at most
// 1. Call FetchAll first for a full count.
int Query::RecordCount() const { return d->rows.rowCount(); }

// Counted from 1; without a current row the index is -1 and this gives 0.
int Query::RecNo() const { return d->current.row() + 1; }

void Query::SetRecNo(int recNo) {
    d->requireActive();
    d->checkBrowseMode();
    // With 10 rows read, SetRecNo(25) fetches 15 more. If the result ends at 20, the current row
    // stays where it was, without an error.
    if (recNo > RecordCount())
        d->fetch(recNo - RecordCount());
    if (recNo < 1 || recNo > RecordCount())
        return;
    d->current.moveTo(recNo - 1);
}

void Query::First() {
    d->requireActive();
    d->checkBrowseMode();
    d->current.moveTo(d->current.first(), RowCursor::AtStart);
}

void Query::Next() {
    d->requireActive();
    d->checkBrowseMode();
    // Fetches one more visible row only when the current one is the last read. If none comes, the
    // row stays and just the end is marked.
    if (d->current.row() + 1 < RecordCount() || d->fetch(1) > 0)
        d->current.moveTo(d->current.row() + 1);
    else
        d->current.ranPastEnd();
}

void Query::Prior() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->current.row() > 0)
        d->current.moveTo(d->current.row() - 1);
    else
        d->current.ranPastStart();
}

void Query::Last() {
    d->requireActive();
    d->checkBrowseMode();
    // Reads the whole result, which can take long on a large one. An empty result moves to row -1.
    d->fetch(std::numeric_limits<int>::max());
    d->current.moveTo(RecordCount() - 1, RowCursor::AtEnd);
}

int Query::MoveBy(int distance) {
    int moved = 0;
    while (distance > 0 && !Eof()) {
        const int before = d->current.row();
        Next();
        // Stops when a step leaves the row where it was. With five rows and the current index 2,
        // MoveBy(10) reaches 3 and 4, the third Next finds no row, and the result is 2. Moving
        // back counts negative.
        if (d->current.row() == before)
            break;
        --distance;
        ++moved;
    }
    while (distance < 0 && !Bof()) {
        const int before = d->current.row();
        Prior();
        if (d->current.row() == before)
            break;
        ++distance;
        --moved;
    }
    return moved;
}

bool Query::Eof() const { return d->current.eof(); }
bool Query::Bof() const { return d->current.bof(); }

bool Query::IsEmpty() const { return d->rows.rowCount() == 0; }

QVariant Query::RowValue(int row, const Field *field) const {
    if (!field || field->DataSet() != this || row < 0 || row >= RecordCount())
        return {};
    // The row in edit shows its typed values; other rows are read from their records, without
    // moving the current row.
    if (row == d->current.row() && IsEditing())
        return d->edit[size_t(field->Index())];
    const Record &r = d->rows.row(row);
    return r.data ? d->layout.value(r.data.get(), field->Index()) : QVariant();
}

UpdateStatus Query::RowStatus(int row) const {
    if (row < 0 || row >= RecordCount())
        return UpdateStatus::Unmodified;
    return d->rows.row(row).status;
}

// --- editing ---

DatasetState Query::State() const { return d->state; }

void Query::Private::startNewRow(bool append) {
    requireActive();
    checkBrowseMode();
    uncommitted.reset();
    if (q->BeforeInsert)
        q->BeforeInsert(*q);
    // The key before anything changes: a failure leaves the dataset as it was, and a lost
    // connection made again on the way (the rows read again) comes before the new row.
    const QVariant key = drawGeneratedKey();
    // Everything is read first, so the new row really is the last and no later fetch puts rows
    // behind it.
    if (append)
        fetch(std::numeric_limits<int>::max());
    const int cur = current.row();
    // With five rows and the current index 2, Insert puts the new row at 2 and pushes the old one
    // to 3; Append puts it at 5. An empty dataset gives 0 either way.
    const int at = append || cur < 0 ? rows.rowCount() : cur;
    edit = nulls();
    modified = false;
    // Written into the buffer directly, so modified stays false and the screen can tell an
    // untouched new row.
    if (!key.isNull())
        edit[size_t(q->FindField(genField)->Index())] = key;
    // After a cancelled Insert the row pushed down is back at the same index; after a cancelled
    // Append the earlier current row is the one to return to.
    returnTo = append ? cur : at;
    // The record stays without data until Post. The values are in edit, which must be filled
    // before the state is Insert, since reads then index into it.
    rows.insertAt(at, Record{});
    emit q->rowInserted(at);
    setState(DatasetState::Insert);
    current.moveTo(at, RowCursor::RowsChanged);
    if (q->AfterInsert)
        q->AfterInsert(*q);
}

void Query::Append() { d->startNewRow(true); }

void Query::Insert() { d->startNewRow(false); }

void Query::Edit() {
    d->requireActive();
    if (IsEditing())
        return;
    if (IsEmpty()) {
        // Nothing to change: a new row is started, so an edit screen opens on a blank record.
        d->startNewRow(true);
        return;
    }
    Record *r = d->currentRecord();
    if (!r)
        throw DataError(QStringLiteral("Não há registro para alterar em %1.").arg(d->name()));
    if (BeforeEdit)
        BeforeEdit(*this);
    // A post still waiting for its commit is given up once another edit starts, as putting it back
    // would overwrite this one.
    d->uncommitted.reset();
    // A copy: the record keeps the values as read, which Post later passes as the old ones and
    // Cancel falls back on.
    d->edit = d->layout.values(r->data.get());
    d->modified = false;
    d->setState(DatasetState::Edit);
    if (AfterEdit)
        AfterEdit(*this);
}

void Query::Post() {
    if (!IsEditing())
        throw DataError(
            QStringLiteral("A consulta %1 não está em edição nem em inclusão.").arg(d->name()));
    // Controls write the text they still hold; a refusal propagates from here, the row
    // still in edit or insert.
    emit aboutToPost();
    if (!IsEditing())
        return; // a control cancelled the row: nothing left to post
    if (BeforePost)
        BeforePost(*this);
    // Before anything is written or packed, so a missing value leaves the row in edit as typed.
    d->checkRequired();
    const DatasetState from = d->state;
    // Kept as a record index, because the hooks below may change which rows are visible.
    const int recIndex = d->rows.recordOfRow(d->current.row());
    RowData posted = d->layout.packValues(d->edit);

    if (!d->cached) {
        // Written at once; the dataset leaves edit only when the server took the row.
        Record &rec = d->rows.record(recIndex);
        const std::vector<QVariant> old =
            from == DatasetState::Insert ? d->nulls() : d->layout.values(rec.data.get());
        // The server may return other values than those typed, so the record is packed from after,
        // not from edit. If this throws, the row is still in edit and nothing here has changed.
        const std::vector<QVariant> after = d->writeChange(
            from == DatasetState::Insert ? InsertRow : Modify, d->edit, old, recIndex);
        // Takes the old data and the typed values out before rec.data is replaced and leaveEdit
        // clears the buffer.
        Private::WrittenPost written{
            recIndex,           Record{std::move(rec.data), {}, rec.status},
            std::move(d->edit), from,
            d->modified,        d->rowsEpoch};
        rec.data = d->layout.packValues(after);
        d->resync.wrote();
        d->leaveEdit();
        if (AfterPost)
            AfterPost(*this);
        d->remember(std::move(written));
        d->changesSettled();
        return;
    }

    // Cached: the change waits in the dataset. AfterPost usually applies it; when the
    // server refuses it there, or a control throws while the posted row is announced, the
    // row goes back to the edit or insert it came from.
    Private::WrittenPost written{
        recIndex,
        d->changes.post(recIndex, std::move(posted), from == DatasetState::Insert),
        std::move(d->edit),
        from,
        d->modified,
        d->rowsEpoch};
    // Read after post has queued the change, so the undo compares against the cache as this post
    // left it.
    const quint64 generation = d->changes.generation();
    // Runs when the scope is left without dismiss, which is when leaveEdit or AfterPost throws. If
    // the cache or the state moved on since, it leaves everything alone.
    Undo undo([&] {
        if (!d->untouchedSince(generation) || recIndex >= d->rows.recordCount())
            return;
        d->changes.takeBack(recIndex, std::move(written.before));
        if (const int row = d->rows.rowOfRecord(recIndex); row >= 0)
            d->current.setCurrent(row);
        d->edit = std::move(written.typed);
        d->modified = written.modified;
        d->setState(from);
        emit rowChanged(d->current.row());
        emit dataChanged(nullptr);
    });
    d->leaveEdit();
    if (AfterPost)
        AfterPost(*this);
    // From here on the post stands; errors from the steps below no longer bring the edit back.
    undo.dismiss();
    d->remember(std::move(written));
    d->changesSettled();
}

void Query::Cancel() {
    if (!IsEditing())
        return;
    if (BeforeCancel)
        BeforeCancel(*this);
    const DatasetState from = d->state;
    d->edit.clear();
    d->modified = false;
    if (from == DatasetState::Insert) {
        const int at = d->current.row();
        d->rows.takeAt(at);
        d->setState(DatasetState::Browse);
        emit rowRemoved(at);
        // returnTo may lie past the end once the new row is gone. Cancelling an Insert in an empty
        // dataset has returnTo 0 and no rows left, so the result is -1, no current row.
        d->current.moveTo(std::min(d->returnTo, RecordCount() - 1), RowCursor::RowsChanged);
    } else {
        if (Record *r = d->currentRecord())
            d->resync.cancelled(*r);
        d->setState(DatasetState::Browse);
        emit rowChanged(d->current.row());
        emit dataChanged(nullptr);
    }
    if (AfterCancel)
        AfterCancel(*this);
    d->changesSettled();
}

void Query::Delete() {
    d->requireActive();
    // A new row is not on the server yet, so deleting it is the same as cancelling it. A row in
    // Edit loses its typed values first and is then deleted as it was read.
    if (d->state == DatasetState::Insert) {
        Cancel();
        return;
    }
    if (d->state == DatasetState::Edit)
        Cancel();
    if (!d->currentRecord())
        throw DataError(QStringLiteral("Não há registro para excluir em %1.").arg(d->name()));
    if (BeforeDelete)
        BeforeDelete(*this);
    d->uncommitted.reset();
    const int at = d->current.row();
    if (!d->cached) {
        // Written before the row leaves the list: when the server refuses, the error goes out and
        // the row is still there.
        d->writeChange(DeleteRow, d->nulls(), d->layout.values(d->rows.row(at).data.get()));
        d->resync.wrote();
    }
    Record removed = d->rows.takeAt(at);
    const bool queued = d->cached && d->changes.queueDelete(removed);
    emit rowRemoved(at);
    // The next row takes the place of the deleted one. Deleting index 4 of five rows moves to 3,
    // and deleting the only row gives -1.
    d->current.moveTo(std::min(at, RecordCount() - 1), RowCursor::RowsChanged);
    const quint64 generation = d->changes.generation();
    Undo undo([&] {
        // The server refused the delete: the row comes back where it was.
        if (!d->cached || !d->untouchedSince(generation))
            return;
        if (queued)
            d->changes.dropLastDelete();
        const int visAt = std::min(at, RecordCount());
        d->rows.insertAt(visAt, std::move(removed));
        emit rowInserted(visAt);
        d->current.moveTo(visAt, RowCursor::RowsChanged);
    });
    if (AfterDelete)
        AfterDelete(*this);
    undo.dismiss();
}

bool Query::Modified() const { return IsEditing() && d->modified; }

bool Query::IsEditing() const {
    return d->state == DatasetState::Edit || d->state == DatasetState::Insert;
}

bool Query::CanModify() const { return d->update != nullptr; }

// --- cached updates ---

void Query::SetCachedUpdates(bool cached) {
    if (cached == d->cached)
        return;
    // Post and Delete choose their path by this flag, so it must not change while rows or queued
    // changes exist. Close clears both.
    if (Active())
        throw DataError(
            QStringLiteral("CachedUpdates só muda com a consulta %1 fechada.").arg(d->name()));
    d->cached = cached;
}

bool Query::CachedUpdates() const { return d->cached; }

void Query::SetUpdateObject(UpdateSql *update) {
    d->update = update;
    // The writer's statements belong to the previous update object, so they are prepared anew from
    // this one.
    d->writer.reset();
}

UpdateSql *Query::UpdateObject() const { return d->update; }

bool Query::UpdatesPending() const { return d->changes.pending(); }

void Query::ApplyUpdates() {
    d->requireActive();
    // A row still in edit is posted first, so its change is among those applied.
    d->checkBrowseMode();
    if (!UpdatesPending())
        return;
    // Sends the queued changes in the active transaction and gets back the records written.
    // Nothing is committed here, and an error leaves before any signal is sent.
    const std::vector<int> written = d->changes.apply(
        d->activeTransaction(), [this](auto kind, const auto &now, const auto &old, int record) {
            return d->writeChange(kind, now, old, record);
        });
    d->resync.wrote();
    for (const int record : written)
        if (const int row = d->rows.rowOfRecord(record); row >= 0)
            emit rowChanged(row);
    emit dataChanged(nullptr);
    d->changesSettled();
}

void Query::CancelUpdates() {
    if (!Active())
        return;
    // The row in edit goes first: a new row must be out of the list before the cached changes are
    // undone.
    Cancel();
    d->uncommitted.reset();
    d->changes.cancel();
    // Undoing changes can bring rows back or take them away, so the visible list is built again
    // and the current row becomes the first.
    d->rebuildVisible();
    d->changesSettled();
}

void Query::SetGenerator(const QString &field, const QString &generator, int increment) {
    d->genField = field;
    d->genName = generator;
    d->genIncrement = increment;
    d->generator.reset();
}

// --- master link ---

void Query::SetDataSource(DataSource *master) { d->masterLink.setMaster(master); }

DataSource *Query::GetDataSource() const { return d->masterLink.master(); }

// --- filter and locate ---

void Query::SetFilter(const QString &expression) {
    d->filter.setExpression(expression);
    // While filtering is off the expression is just stored; SetFiltered(true) puts it to use
    // later.
    if (d->filter.enabled())
        d->refilter();
}

QString Query::Filter() const { return d->filter.expression(); }

void Query::SetFilterPredicate(std::function<bool(Query &)> predicate) {
    d->filter.setPredicate(std::move(predicate));
    if (d->filter.enabled())
        d->refilter();
}

void Query::SetFiltered(bool filtered) {
    if (d->filter.setEnabled(filtered))
        d->refilter();
}

bool Query::Filtered() const { return d->filter.enabled(); }

bool Query::Locate(const QString &fieldNames, const QVariant &values, LocateOptions options) {
    d->requireActive();
    d->checkBrowseMode();
    const detail::LocateKey key(*this, fieldNames, values, options, d->name());
    // Searches from the first row, not from the current one, so repeated calls find the same row.
    // Without a match the current row stays, but the whole result has been read by then.
    for (int row = 0;; ++row) {
        if (row >= RecordCount() && d->fetch(256) == 0) // in batches: one signal per batch
            return false;
        if (key.matches(row)) {
            d->current.moveTo(row);
            return true;
        }
    }
}

} // namespace zdb
