// The dataset layer: parameters, fields, editing, cached updates, generators, master
// link, filter and locate, transactions and refused changes.

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestDatabase.h"

#include <QHash>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <utility>

using namespace zdb;

namespace {

// Each test runs against a fresh database built from these statements, and most expected values
// below come from them. Three FUNC rows: keys 1 and 2 belong to company 1, key 3 to company 2. OBS
// is left out of the inserts, so it is null throughout. The generator stands at 100, so the first
// key drawn is 101. The CHECK on SALARIO gives the tests a write that only the server can refuse.
// Changing a row here shifts counts, filter results and locate targets further down.
const QStringList schema{
    QStringLiteral("CREATE TABLE EMP (CODEMP INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"),
    QStringLiteral("CREATE TABLE FUNC (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                   "STATUS CHAR(1), SIGLA CHAR(3), SALARIO DOUBLE PRECISION, VALOR NUMERIC(18,2), "
                   "ADMISSAO DATE, CODEMP INTEGER, OBS VARCHAR(10), "
                   "CONSTRAINT CK_FUNC_SALARIO CHECK (SALARIO IS NULL OR SALARIO >= 0))"),
    QStringLiteral("CREATE GENERATOR GEN_FUNC"),
    QStringLiteral("SET GENERATOR GEN_FUNC TO 100"),
    QStringLiteral("INSERT INTO EMP VALUES (1, 'Matriz')"),
    QStringLiteral("INSERT INTO EMP VALUES (2, 'Filial')"),
    QStringLiteral("INSERT INTO FUNC (COD, NOME, STATUS, SIGLA, SALARIO, VALOR, ADMISSAO, CODEMP) "
                   "VALUES (1, 'Ana Souza', 'A', 'AS', 1500.5, 10.25, '2020-01-15', 1)"),
    QStringLiteral("INSERT INTO FUNC (COD, NOME, STATUS, SIGLA, SALARIO, VALOR, ADMISSAO, CODEMP) "
                   "VALUES (2, 'Bruno Lima', 'I', 'BL', 2500, 0, '2019-06-01', 1)"),
    QStringLiteral("INSERT INTO FUNC (COD, NOME, STATUS, SIGLA, SALARIO, VALOR, ADMISSAO, CODEMP) "
                   "VALUES (3, 'Carla D''Ávila', 'A', 'CD', 3000, 1.5, '2021-03-10', 2)"),
};

// The columns FuncDataset declares, in the same order. OBS is missing on purpose: the table has
// nine columns and this list eight, which is the difference
// extraColumnsAreIgnoredAndCharKeepsPadding checks.
const QStringList funcColumns{QStringLiteral("COD"),      QStringLiteral("NOME"),
                              QStringLiteral("STATUS"),   QStringLiteral("SIGLA"),
                              QStringLiteral("SALARIO"),  QStringLiteral("VALOR"),
                              QStringLiteral("ADMISSAO"), QStringLiteral("CODEMP")};

// A dataset over FUNC as the data module sets them up: declared fields, cached updates,
// an update object, the generator, and every post/delete applied at once.
struct FuncDataset {
    // With applyAtOnce the AfterPost and AfterDelete handlers push the cache to the server, so a
    // Post either reaches the server or throws. Without it a Post stops in the cache until a test
    // calls ApplyUpdates itself. Cached updates are on in both cases; tests of direct writing
    // switch them off after construction.
    explicit FuncDataset(Database &db, Transaction &tr, bool applyAtOnce = true) {
        q.setObjectName(QStringLiteral("QFunc"));
        q.SetDatabase(&db);
        q.SetTransaction(&tr);
        // The fixed order is what lets tests speak of row 1, 2 and 3 and mean keys 1, 2 and 3.
        q.SetSQL({QStringLiteral("select * from FUNC"), QStringLiteral("ORDER BY COD")});
        q.AddField(QStringLiteral("COD"), FieldType::Integer)
            ->SetDisplayLabel(QStringLiteral("Código"));
        // Makes Post refuse a null key before anything is sent. In normal use the generator fills
        // COD first, so the check shows only when a test removes the generator or clears the
        // field.
        q.FieldByName(QStringLiteral("COD"))->SetRequired(true);
        q.AddField(QStringLiteral("NOME"), FieldType::String, 40)
            ->SetDisplayLabel(QStringLiteral("Nome"));
        q.AddField(QStringLiteral("STATUS"), FieldType::FixedChar, 1);
        q.AddField(QStringLiteral("SIGLA"), FieldType::FixedChar, 3);
        q.AddField(QStringLiteral("SALARIO"), FieldType::Double);
        q.AddField(QStringLiteral("VALOR"), FieldType::Numeric, 18, 2);
        q.AddField(QStringLiteral("ADMISSAO"), FieldType::Date);
        q.AddField(QStringLiteral("CODEMP"), FieldType::Integer);
        q.SetCachedUpdates(true);
        q.SetGenerator(QStringLiteral("COD"), QStringLiteral("GEN_FUNC"));
        up.SetRefreshSQL({QStringLiteral("SELECT * FROM FUNC WHERE COD = :COD")});
        // COD appears twice under different names: :COD is the value now in the row, :OLD_COD the
        // value it was read with. Changing key 2 to 20 therefore sends SET COD = 20 with WHERE COD
        // = 2, and still finds the row.
        up.SetModifySQL(
            {QStringLiteral("UPDATE FUNC SET COD = :COD, NOME = :NOME, STATUS = :STATUS, "
                            "SIGLA = :SIGLA, SALARIO = :SALARIO, VALOR = :VALOR, "
                            "ADMISSAO = :ADMISSAO, CODEMP = :CODEMP"),
             QStringLiteral("WHERE COD = :OLD_COD")});
        up.SetInsertSQL(
            {QStringLiteral(
                 "INSERT INTO FUNC (COD, NOME, STATUS, SIGLA, SALARIO, VALOR, ADMISSAO, CODEMP)"),
             QStringLiteral(
                 "VALUES (:COD, :NOME, :STATUS, :SIGLA, :SALARIO, :VALOR, :ADMISSAO, :CODEMP)")});
        up.SetDeleteSQL({QStringLiteral("DELETE FROM FUNC WHERE COD = :OLD_COD")});
        // The dataset is given the address of the sibling member, so a FuncDataset has to stay
        // where it was built; a copy would leave its query pointing at the first object's
        // statements.
        q.SetUpdateObject(&up);
        if (applyAtOnce) {
            // The handlers use the query they are handed and capture nothing. An exception from
            // ApplyUpdates passes out through Post or Delete, which is how a server refusal
            // reaches the caller.
            q.AfterPost = [](Query &self) { self.ApplyUpdates(); };
            q.AfterDelete = [](Query &self) { self.ApplyUpdates(); };
        }
    }
    Field *f(const char *name) { return q.FieldByName(QLatin1String(name)); }

    Query q;
    UpdateSql up;
};

// Gives the first column of the row Execute returns. An empty answer yields an invalid QVariant,
// which reads as 0 or as an empty string. Execute works outside the transaction a test is editing
// in, so posted but uncommitted work does not show here; that is why tests call CommitRetaining
// before checking what was saved.
QVariant scalar(Database &db, const QString &sql, const QVariantList &params = {}) {
    return db.Execute(sql, params).value(0);
}

// The server ends the connection of `lost` (as when it goes away), asked through `survivor`.
void loseConnection(Database &lost, Database &survivor) {
    // The number has to be asked through the connection that is about to go, since
    // CURRENT_CONNECTION names whoever asks, and it has to be asked before the delete. Deleting
    // its MON$ATTACHMENTS row then makes the server drop that connection, while the client object
    // still believes it is connected until its next call.
    const QVariant id = scalar(lost, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    survivor.Execute(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                     {id});
}

// The names of FUNC's first three rows and of the first drawn key's, as the server has them.
QStringList serverNames(Database &db) {
    // A key without a row adds nothing, so the length of the list counts too: three names mean
    // that key 101 was never committed.
    QStringList n;
    // One row at a time keeps to Execute's single-row answer.
    for (int cod : {1, 2, 3, 101})
        if (const QVariantList row =
                db.Execute(QStringLiteral("SELECT NOME FROM FUNC WHERE COD = ?"), {cod});
            !row.isEmpty())
            n << row.value(0).toString();
    return n;
}

// Reads by row index and leaves the cursor where it is, so it can be called between two steps of a
// test. RecordCount covers only the rows fetched so far; call FetchAll first when the whole result
// matters.
QStringList names(const Query &q) {
    QStringList n;
    for (int r = 0; r < q.RecordCount(); ++r)
        n << q.RowValue(r, q.FieldByName(QStringLiteral("NOME"))).toString();
    return n;
}

// The employees of the current company (EMP), whose name a save writes.
struct Detail {
    // Unlike FuncDataset, this has no AfterPost handler: with cached set, a posted row waits until
    // ApplyUpdates, and without it Post writes the row itself. The two master-move tests differ in
    // just this flag.
    Detail(Database &db, Transaction &tr, DataSource &master, bool cached) {
        q.SetDatabase(&db);
        q.SetTransaction(&tr);
        // The parameter carries the name of a field of the master, which is how the link finds its
        // value: on company 1 the query returns keys 1 and 2, on company 2 key 3.
        q.SetSQL(
            {QStringLiteral("select COD, NOME from FUNC where CODEMP = :CODEMP order by COD")});
        // Only the name is written, and no insert or delete statement is given, so edits are the
        // one kind of change a test can save through this dataset.
        up.SetModifySQL({QStringLiteral("UPDATE FUNC SET NOME = :NOME WHERE COD = :OLD_COD")});
        q.SetUpdateObject(&up);
        q.SetCachedUpdates(cached);
        q.SetDataSource(&master);
    }
    // No fields are declared here, so NOME comes from the result columns. Ask for it after the
    // query has been opened.
    Field *nome() { return q.FieldByName(QStringLiteral("NOME")); }

    Query q;
    UpdateSql up;
};

} // namespace

// Qt Test runs each private slot as a test and, where a slot of the same name ending in _data
// exists, runs it once per row of that table. Every run builds its own TempDatabase, so no data
// passes from one test to another and their order does not matter. Most follow one pattern: act on
// a dataset, commit with CommitRetaining, then read back with scalar on a path that sees committed
// work only.
class TestDbQuery : public QObject {
    Q_OBJECT
private slots:
    void namedParametersAreBoundAsValues();
    void preparedStatementIsReusedAcrossReopens();
    void rowsAreFetchedOnDemand();
    void cursorAfterRowsChange_data();
    void cursorAfterRowsChange();
    void declaredColumnMissingFromResultFailsOpen();
    void extraColumnsAreIgnoredAndCharKeepsPadding();
    void queryWithoutDeclaredFieldsTakesTheResultColumns();
    void repeatedColumnNamesGetNumberedFields();
    void requiredFieldStopsPostNamingItsLabel();
    void generatorDrawsKeyAndCancelledRowLeavesGap();
    void editOnEmptyDatasetStartsNewRow();
    void updateRecordRunsBeforePost();
    void modifiedRule();
    void cachedUpdatesWriteThroughUpdateObject();
    void textRoundTripAndRefusal();
    void masterDetailFollowsMasterRow();
    void detailInEditFollowsTheMasterOnceSaved();
    void unappliedDetailChangesSurviveAMasterMove();
    void filter_data();
    void filter();
    void filterPredicate();
    void locate_data();
    void locate();
    void commitRetainingKeepsDatasetsOpenHardCommitClosesThem();
    void refusedPostKeepsTypedValues();
    void refusedApplyWritesNothingOfTheBatch();
    void refusedDeleteKeepsTheRow();
    // The _data ending keeps Qt Test from running this as a test. The two slots below forward to
    // it, because Qt looks a table up by the name of its own test.
    void cachedOrDirect_data();
    void postToARowDeletedElsewhereIsRefused_data() { cachedOrDirect_data(); }
    void postToARowDeletedElsewhereIsRefused();
    void rollbackRetainingShowsWhatTheServerHas_data() { cachedOrDirect_data(); }
    void rollbackRetainingShowsWhatTheServerHas();
    void lockConflictBetweenTwoWorkstations();
    void lostConnectionKeepsTheEdit();
    void controlThrowingDuringPostKeepsTheEdit_data();
    void controlThrowingDuringPostKeepsTheEdit();
    void reconnectionOpensDatasetsInTheTransactionBeingStarted();
    void commitLostAfterPostPutsTheRowBackInEdit_data();
    void commitLostAfterPostPutsTheRowBackInEdit();
    void newRowRightAfterTheConnectionWasLost();
    void dataSourceRelaysTheDataset();
    void directWritesWithoutCachedUpdates();
    void blobsRoundTrip();
    void fieldTakesTypedText_data();
    void fieldTakesTypedText();
};

// Covers how :NAME markers are found and bound. The statement has to yield two parameters although
// five markers stand in it: COD is used twice and counts once, and the ones inside the quoted text
// and after the comment dashes are not parameters.
void TestDbQuery::namedParametersAreBoundAsValues() {
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select COD, NOME from FUNC"),
              QStringLiteral("where NOME = :NOME or (COD = :COD and NOME <> ':NAO_E_PARAMETRO')"),
              QStringLiteral("or COD = :COD -- :COMENTARIO")});
    QCOMPARE(q.Params().Count(), 2);
    // The lower-case name finds the parameter written as :NOME. The value holds an apostrophe,
    // which would end a literal if it were pasted into the SQL text.
    q.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("Carla D'Ávila"));
    // No row has key -1, so both COD conditions fail and the one row found can come only from the
    // name.
    q.ParamByName(QStringLiteral("COD")).SetAsInteger(-1);
    q.Open();
    QCOMPARE(q.RecordCount(), 1);
    QCOMPARE(q.FieldByName(QStringLiteral("COD"))->AsInteger(), 3);

    // A value written to look like SQL stays a value.
    q.Close();
    // Pasted between quotes this text would make the condition true for every row. Bound as a
    // value it is just a name nobody has, so the result is empty.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x' or '1'='1"));
    q.Open();
    QVERIFY(q.IsEmpty());
    QVERIFY(q.Eof());

    // An optional restriction: "? IS NULL" carries only the null flag.
    Query opt;
    opt.SetDatabase(&f.connection());
    opt.SetSQL({QStringLiteral(
        "select COD from FUNC where (:EMP IS NULL or CODEMP = :EMP) order by COD")});
    // EMP has been given no value and goes out as null: the IS NULL side holds and all three rows
    // come back. With 2 in it that side fails and only key 3 is left. FetchAll is needed for both
    // counts, since opening reads a single row.
    opt.Open();
    opt.FetchAll();
    QCOMPARE(opt.RecordCount(), 3);
    opt.Close();
    opt.ParamByName(QStringLiteral("EMP")).SetAsInteger(2);
    opt.Open();
    opt.FetchAll();
    QCOMPARE(opt.RecordCount(), 1);
}

// Runs one statement three times with different values and then asks the server how many copies of
// it this connection holds. It also pins down that new SQL text drops both the prepared statement
// and the open result.
void TestDbQuery::preparedStatementIsReusedAcrossReopens() {
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select NOME from FUNC where COD = :COD")});
    q.Prepare();
    QVERIFY(q.Prepared());
    // The search is for "COD = ?" because the named marker reaches the server as a question mark.
    // The counting query contains that same text as a literal, so it leaves itself out by skipping
    // statements that mention MON$. Statements of other connections are left out as well.
    const auto prepares = [&] {
        return scalar(f.connection(),
                      QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS S JOIN MON$ATTACHMENTS A "
                                     "ON A.MON$ATTACHMENT_ID = S.MON$ATTACHMENT_ID "
                                     "WHERE S.MON$SQL_TEXT CONTAINING 'where COD = ?' AND "
                                     "S.MON$SQL_TEXT NOT CONTAINING 'MON$' "
                                     "AND A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"))
            .toInt();
    };
    for (int cod = 1; cod <= 3; ++cod) {
        q.Close();
        // Values may be changed while the query is closed; the statement stays prepared through
        // Close, and the next Open only binds again.
        q.ParamByName(QStringLiteral("COD")).SetValue(cod);
        q.Open();
        QVERIFY(q.Prepared());
        QCOMPARE(q.RecordCount(), 1);
    }
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Carla D'Ávila"));
    // One statement after three opens: the reopens left no further copies on the server.
    QCOMPARE(prepares(), 1);
    q.SetSQL({QStringLiteral("select NOME from FUNC")});
    QVERIFY(!q.Prepared());
    QVERIFY(!q.Active());
    // Called with nothing prepared any more; this must pass without an error.
    q.Unprepare();
}

// Follows the number of rows held in memory while the cursor moves through a large result. The
// block adds keys 10 to 1009, a thousand rows, which with the three of the schema makes 1003. From
// the fourth row on, the key is the record number plus 6.
void TestDbQuery::rowsAreFetchedOnDemand() {
    ztest::TempDatabase f(schema);
    f.connection().Execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 10; BEGIN "
        "WHILE (I < 1010) DO BEGIN INSERT INTO FUNC (COD, NOME) VALUES (:I, 'N' || :I); "
        "I = I + 1; END END"));
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select COD, NOME from FUNC order by COD")});
    QSignalSpy fetched(&q, &Query::rowsFetched);
    q.Open();
    // Opening reads one row only, which is why other tests call FetchAll before they compare
    // RecordCount with the size of a result.
    QCOMPARE(q.RecordCount(), 1);
    QVERIFY(!q.AllFetched());
    QCOMPARE(q.FetchMore(99), 99);
    QCOMPARE(q.RecordCount(), 100);
    // One signal for the open and one for FetchMore. The second says 99 rows were added starting
    // at index 1, the first row being index 0.
    QCOMPARE(fetched.size(), 2);
    QCOMPARE(fetched.last().at(0).toInt(), 1);
    QCOMPARE(fetched.last().at(1).toInt(), 99);
    // A jump past what is in memory reads just far enough: 150 rows are held afterwards, not the
    // full 1003.
    q.SetRecNo(150);
    QCOMPARE(q.RecNo(), 150);
    QCOMPARE(q.RecordCount(), 150);
    q.Last();
    QCOMPARE(q.RecordCount(), 1003);
    QVERIFY(q.Eof());
    QCOMPARE(q.FieldByName(QStringLiteral("COD"))->AsInteger(), 1009);
    // Next on the last row stays there and leaves Eof set. MoveBy then returns the distance really
    // moved: two back from record 1003 is record 1001, whose key is 1007.
    q.Next();
    QVERIFY(q.Eof());
    QCOMPARE(q.RecNo(), 1003);
    QCOMPARE(q.MoveBy(-2), -2);
    QCOMPARE(q.FieldByName(QStringLiteral("COD"))->AsInteger(), 1007);
    q.First();
    QVERIFY(q.Bof());
    q.Prior();
    QVERIFY(q.Bof());
    QCOMPARE(q.RecNo(), 1);
    // RowValue counts from 0 while RecNo counts from 1, so index 2 is the third row. The cursor is
    // on the first row and does not move for this.
    QCOMPARE(q.RowValue(2, q.FieldByName(QStringLiteral("NOME"))).toString(),
             QStringLiteral("Carla D'Ávila"));
}

// Each row is a string of one-letter steps with the position, flags, state and signal count
// expected at the end. Bof and Eof record how the cursor got where it is and are not worked out
// from the position: "L" ends on row 3 of 3 with Eof set, while "LA" ends on row 4 of 4 with Eof
// clear.
void TestDbQuery::cursorAfterRowsChange_data() {
    // Steps after opening FUNC (one row fetched): F first, N next, L last, A append,
    // I insert, E edit, T post, C cancel, D delete, R a delete the server refuses,
    // U cancel updates, Y filter to COD 3, X filter to nothing, Z close.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("recNo");
    QTest::addColumn<bool>("bof");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("moves"); // currentChanged signals after the open
    QTest::newRow("aberta") << QString() << 1 << true << false << false << 0;
    QTest::newRow("última") << QStringLiteral("L") << 3 << false << true << false << 1;
    QTest::newRow("nova no fim") << QStringLiteral("LA") << 4 << false << false << true << 2;
    // Cancel returns to row 3, where the append started, but does not bring back the Eof flag that
    // Last had set. The three signals belong to the move to the end, the new row and the return.
    QTest::newRow("nova no fim cancelada")
        << QStringLiteral("LAC") << 3 << false << false << false << 3;
    QTest::newRow("nova no meio") << QStringLiteral("NI") << 2 << false << false << true << 2;
    // Insert at row 2 puts the new row at position 2 and pushes the old one down; after the cancel
    // the old row is at 2 again.
    QTest::newRow("nova no meio cancelada")
        << QStringLiteral("NIC") << 2 << false << false << false << 3;
    QTest::newRow("alterando") << QStringLiteral("LE") << 3 << false << true << true << 1;
    // Edit and Post do not move the cursor: the single signal is from Last, and Eof keeps the
    // value that move gave it.
    QTest::newRow("alteração gravada") << QStringLiteral("LET") << 3 << false << true << false << 1;
    // The row after the deleted one takes over position 1. Bof was set by First, and the delete
    // clears it although the cursor is on the first row.
    QTest::newRow("excluída a primeira")
        << QStringLiteral("LFD") << 1 << false << false << false << 3;
    QTest::newRow("excluída a última") << QStringLiteral("LD") << 2 << false << false << false << 2;
    // The filter leaves only key 3. Deleting it empties the view, and an empty view reports record
    // 0 with both flags set.
    QTest::newRow("excluída a única visível")
        << QStringLiteral("YD") << 0 << true << true << false << 2;
    // Three signals: the move to row 2, the row leaving when the delete starts, and its return
    // once the server has refused. The cursor ends on the same row 2.
    QTest::newRow("exclusão recusada") << QStringLiteral("NR") << 2 << false << false << false << 3;
    QTest::newRow("filtro sem linhas") << QStringLiteral("X") << 0 << true << true << false << 1;
    // Cancelling the cached updates takes the cursor back to the first row, and announces it, even
    // when nothing was waiting in the cache.
    QTest::newRow("alterações canceladas")
        << QStringLiteral("NU") << 1 << true << false << false << 2;
    // Closing gives the same position and flags as an empty result, but sends no currentChanged.
    QTest::newRow("fechada") << QStringLiteral("Z") << 0 << true << true << false << 0;
}

// Plays the letters of the data row against a dataset that applies changes at once, then compares
// the end state with the table.
void TestDbQuery::cursorAfterRowsChange() {
    QFETCH(QString, steps);
    ztest::TempDatabase f(schema);
    // MOV refers to FUNC row 2, so the server refuses to delete that row. The R step depends on
    // the cursor being there, which is why its script is "NR".
    f.connection().Execute(QStringLiteral(
        "CREATE TABLE MOV (CODMOV INTEGER PRIMARY KEY, COD INTEGER REFERENCES FUNC (COD))"));
    f.connection().Execute(QStringLiteral("INSERT INTO MOV VALUES (1, 2)"));
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    Query &q = ds.q;
    // One action per letter. A failed check inside the R action is recorded as a failure but
    // returns only from that lambda, so the remaining steps still run.
    const QHash<QChar, std::function<void()>> run{
        {u'F', [&] { q.First(); }},
        {u'N', [&] { q.Next(); }},
        {u'L', [&] { q.Last(); }},
        {u'A', [&] { q.Append(); }},
        {u'I', [&] { q.Insert(); }},
        {u'E', [&] { q.Edit(); }},
        {u'T', [&] { q.Post(); }},
        {u'C', [&] { q.Cancel(); }},
        {u'D', [&] { q.Delete(); }},
        {u'R', [&] { QVERIFY_THROWS_EXCEPTION(ServerError, q.Delete()); }},
        {u'U', [&] { q.CancelUpdates(); }},
        {u'Y',
         [&] {
             q.SetFilter(QStringLiteral("COD = 3"));
             q.SetFiltered(true);
         }},
        {u'X',
         [&] {
             q.SetFilter(QStringLiteral("CODEMP = 9"));
             q.SetFiltered(true);
         }},
        {u'Z', [&] { q.Close(); }},
    };
    // Attached after Open so that the signals of the opening are not counted; with no steps the
    // expected number is 0.
    QSignalSpy moves(&q, &Query::currentChanged);
    for (const QChar step : steps)
        run.value(step)();
    QTEST(q.RecNo(), "recNo");
    QTEST(q.Bof(), "bof");
    QTEST(q.Eof(), "eof");
    QTEST(q.IsEditing(), "editing");
    QTEST(int(moves.size()), "moves");
}

// Opening has to fail when a declared field has no column in the result. The statement lists all
// the declared columns but ADMISSAO. The error must name both the field and the dataset, whose
// object name is set in FuncDataset, and the dataset must stay closed.
void TestDbQuery::declaredColumnMissingFromResultFailsOpen() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.SetSQL(
        {QStringLiteral("select COD, NOME, STATUS, SIGLA, SALARIO, VALOR, CODEMP from FUNC")});
    try {
        ds.q.Open();
        QFAIL("opened without ADMISSAO");
    } catch (const DataError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("ADMISSAO")), qPrintable(e.message()));
        QVERIFY(e.message().contains(QStringLiteral("QFunc")));
    }
    QVERIFY(!ds.q.Active());
}

// The opposite case to a missing column: the table has one column more than the fields declared,
// and it is left out silently. The rest checks how each column type reads on the first row.
void TestDbQuery::extraColumnsAreIgnoredAndCharKeepsPadding() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open(); // FUNC also has OBS, not declared
    QCOMPARE(ds.q.FieldCount(), int(funcColumns.size()));
    QVERIFY(!ds.q.FindField(QStringLiteral("OBS")));
    // CHAR(3) comes back filled to its length, so 'AS' reads as "AS" plus a blank. Code that
    // compares such a field with typed text has to allow for this, as the filter and locate tests
    // show.
    QCOMPARE(ds.f("SIGLA")->AsString(), QStringLiteral("AS "));
    QCOMPARE(ds.f("STATUS")->AsString(), QStringLiteral("A"));
    QCOMPARE(ds.f("VALOR")->AsFloat(), 10.25);
    QCOMPARE(ds.f("VALOR")->AsString(), QStringLiteral("10.25"));
    QCOMPARE(ds.f("ADMISSAO")->AsDate(), QDate(2020, 1, 15));
    QCOMPARE(ds.f("SALARIO")->AsFloat(), 1500.5);
}

// With no declared fields the dataset builds them from the result: names from the column aliases,
// types, sizes and scales from the columns themselves. The second column is selected under an
// alias, so its field is APELIDO and not NOME.
void TestDbQuery::queryWithoutDeclaredFieldsTakesTheResultColumns() {
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select COD, NOME as APELIDO, SIGLA, VALOR from FUNC where COD = 1")});
    q.Open();
    QCOMPARE(q.FieldCount(), 4);
    QCOMPARE(q.Fields().at(1)->FieldName(), QStringLiteral("APELIDO"));
    QCOMPARE(q.FieldByName(QStringLiteral("SIGLA"))->DataType(), FieldType::FixedChar);
    QCOMPARE(q.FieldByName(QStringLiteral("SIGLA"))->Size(), 3);
    QCOMPARE(q.FieldByName(QStringLiteral("VALOR"))->DataType(), FieldType::Numeric);
    QCOMPARE(q.FieldByName(QStringLiteral("VALOR"))->Scale(), 2);
    QCOMPARE(q.FieldByName(QStringLiteral("APELIDO"))->AsString(), QStringLiteral("Ana Souza"));
    // The pointer is kept to show that closing and opening again reuses the same Field object and
    // does not build a new one.
    Field *kept = q.FieldByName(QStringLiteral("COD"));
    q.Close();
    q.Open();
    QCOMPARE(q.FieldByName(QStringLiteral("COD")), kept); // controls bound to it stay valid
    QVERIFY_THROWS_EXCEPTION(DataError, q.FieldByName(QStringLiteral("NAO_EXISTE")));
}

// Checks the names given when a result repeats a column name. The first column of a name keeps it
// and later ones get the next free number. Here NOME_1 is already taken by the alias in the last
// column, so the second NOME becomes NOME_2 and the third NOME_3, while CODEMP_1 is free for the
// second CODEMP.
void TestDbQuery::repeatedColumnNamesGetNumberedFields() {
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL(
        {QStringLiteral("select F.NOME, E.NOME, F.CODEMP, E.CODEMP, E.NOME, F.SIGLA as NOME_1"),
         QStringLiteral("from FUNC F join EMP E on E.CODEMP = F.CODEMP where F.COD = 3")});
    q.Open();
    QStringList names;
    for (const Field *field : q.Fields())
        names << field->FieldName();
    // NOME_1 is a column of the result itself: the repeated NOME skips it.
    QCOMPARE(names, (QStringList{QStringLiteral("NOME"), QStringLiteral("NOME_2"),
                                 QStringLiteral("CODEMP"), QStringLiteral("CODEMP_1"),
                                 QStringLiteral("NOME_3"), QStringLiteral("NOME_1")}));
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Carla D'Ávila"));
    QCOMPARE(q.FieldByName(QStringLiteral("nome_2"))->AsString(), QStringLiteral("Filial"));
    QCOMPARE(q.FieldByName(QStringLiteral("NOME_1"))->AsString(), QStringLiteral("CD "));
    QCOMPARE(q.FieldByName(QStringLiteral("CODEMP_1"))->AsInteger(), 2);
    Field *second = q.FieldByName(QStringLiteral("NOME_2"));
    q.Close();
    q.Open();
    // The numbered field is the same object after a reopen as well, so the numbering has to come
    // out the same each time.
    QCOMPARE(q.FieldByName(QStringLiteral("NOME_2")), second);

    // "select *" over a join; declared fields take the first column of a name.
    Query joined;
    joined.SetDatabase(&f.connection());
    joined.SetSQL(
        {QStringLiteral("select * from EMP E join FUNC F on F.CODEMP = E.CODEMP where F.COD = 3")});
    joined.Open();
    // EMP stands first in the join, so plain NOME is the company name and the employee's name is
    // NOME_1, the reverse of the query above.
    QCOMPARE(joined.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Filial"));
    QCOMPARE(joined.FieldByName(QStringLiteral("NOME_1"))->AsString(),
             QStringLiteral("Carla D'Ávila"));
    QCOMPARE(joined.FieldByName(QStringLiteral("CODEMP_1"))->AsInteger(), 2);
    joined.Close();
    // Once one field is declared, no others are built from the result: the count falls to 1, and
    // NOME still means the company's column.
    joined.AddField(QStringLiteral("NOME"), FieldType::String, 40);
    joined.Open();
    QCOMPARE(joined.FieldCount(), 1);
    QCOMPARE(joined.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Filial"));
}

// A required field left empty stops Post on the client, and the row stays open with what was typed
// so that it can be completed and posted.
void TestDbQuery::requiredFieldStopsPostNamingItsLabel() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    // Without a generator the key stays null after Append, which is the only way the check on COD
    // can fire here.
    ds.q.SetGenerator({}, {});
    ds.q.Open();
    ds.q.Append();
    ds.f("NOME")->SetAsString(QStringLiteral("Sem código"));
    try {
        ds.q.Post();
        QFAIL("posted without the key");
    } catch (const DataError &e) {
        // The message uses the display label "Código", the word the user sees, and not the column
        // name COD.
        QVERIFY2(e.message().contains(QStringLiteral("\"Código\"")), qPrintable(e.message()));
    }
    QCOMPARE(ds.q.State(), DatasetState::Insert);
    QCOMPARE(ds.f("NOME")->AsString(), QStringLiteral("Sem código"));
    ds.f("COD")->SetAsInteger(50);
    ds.q.Post();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 50")).toString(),
        QStringLiteral("Sem código"));
}

// Shows when a key is drawn and what happens to it on a cancel. Append draws 101 at once; the
// cancel drops the row but the generator does not step back, so the next new row gets 102 and the
// table never holds 101.
void TestDbQuery::generatorDrawsKeyAndCancelledRowLeavesGap() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    // Moves to row 2 first, so that the position after the cancel can be told apart from the first
    // and the last row.
    ds.q.Next();
    ds.q.Append(); // fetches every row: the new row goes at the end
    QCOMPARE(ds.f("COD")->AsInteger(), 101);
    QCOMPARE(ds.q.RecNo(), 4);
    ds.q.Cancel();
    QCOMPARE(ds.q.RecordCount(), 3);
    QCOMPARE(ds.q.RecNo(), 2); // back where it was
    ds.q.Insert();
    QCOMPARE(ds.f("COD")->AsInteger(), 102); // 101 was used by the cancelled row
    ds.f("NOME")->SetAsString(QStringLiteral("Nova"));
    ds.q.Post();
    f.transaction().CommitRetaining();
    // Lists every key above 100. A single "102" shows that the cancelled row was not written.
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT LIST(COD) FROM FUNC WHERE COD > 100"))
                 .toString(),
             QStringLiteral("102"));
    // A key already given is kept.
    ds.q.AfterInsert = [](Query &q) { q.FieldByName(QStringLiteral("COD"))->SetAsInteger(500); };
    ds.q.Append();
    QCOMPARE(ds.f("COD")->AsInteger(), 500);
}

// On an empty result Edit has to behave like an insert, running AfterInsert and drawing the key,
// so that a screen can offer editing without asking first whether a row exists.
void TestDbQuery::editOnEmptyDatasetStartsNewRow() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    // The statement is replaced after the fields and the update object were set up; those stay in
    // force, so the new row can still be posted.
    ds.q.SetSQL({QStringLiteral("select * from FUNC where NOME starting with :NOME order by COD")});
    ds.q.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Ninguém"));
    int inserts = 0;
    ds.q.AfterInsert = [&inserts](Query &q) {
        ++inserts;
        q.FieldByName(QStringLiteral("STATUS"))->SetAsString(QStringLiteral("A"));
    };
    ds.q.Open();
    QVERIFY(ds.q.IsEmpty());
    ds.q.Edit();
    QCOMPARE(ds.q.State(), DatasetState::Insert);
    QCOMPARE(inserts, 1);
    QCOMPARE(ds.f("COD")->AsInteger(), 101);
    QCOMPARE(ds.f("STATUS")->AsString(), QStringLiteral("A"));
    QCOMPARE(ds.q.RecordCount(), 1);
    ds.f("NOME")->SetAsString(QStringLiteral("Ninguém Antes"));
    ds.q.Post();
    f.transaction().CommitRetaining();
    // Joins the two columns so that one read proves both the typed name and the status the handler
    // supplied.
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME || STATUS FROM FUNC WHERE COD = 101"))
            .toString(),
        QStringLiteral("Ninguém AntesA"));

    // With a row there, Edit changes it.
    ds.q.Edit();
    // After the Post there is a row, so the same call now gives Edit; the handler count stays at 1
    // because no insert took place.
    QCOMPARE(ds.q.State(), DatasetState::Edit);
    QCOMPARE(ds.f("COD")->AsInteger(), 101);
    QCOMPARE(inserts, 1);
    ds.q.Cancel();
}

// Fixes the order inside Post: the controls are asked through updateRecord to hand over their
// text, then BeforePost runs. A control can stop the save by throwing, and nothing after it may
// run then.
void TestDbQuery::updateRecordRunsBeforePost() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    DataSource src(&ds.q);
    QStringList steps;
    QString held = QStringLiteral("Ana Maria"); // a control's text not yet written
    QString refusal;                            // a control holding text it refuses
    // The lambda plays a control. It writes the text to the field before it throws, so after a
    // refusal NOME already holds the new text while the row is still unsaved. The exception
    // travels back through the signal to Post, which needs the direct call a same-thread
    // connection gives.
    connect(&src, &DataSource::updateRecord, &src, [&] {
        steps << QStringLiteral("controles");
        ds.f("NOME")->SetAsString(held);
        if (!refusal.isEmpty())
            throw DataError(refusal);
    });
    ds.q.BeforePost = [&steps](Query &) { steps << QStringLiteral("BeforePost"); };
    ds.q.Open();

    ds.q.Edit();
    ds.q.Post();
    QCOMPARE(steps, (QStringList{QStringLiteral("controles"), QStringLiteral("BeforePost")}));
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        held);

    // A refusal stops the Post before BeforePost and the required-field check.
    steps.clear();
    refusal = QStringLiteral("'31/02/05' não é uma data válida");
    held = QStringLiteral("Ana Paula");
    ds.q.Edit();
    ds.f("COD")->Clear(); // required: the control's refusal comes first
    try {
        ds.q.Post();
        QFAIL("posted over a refused text");
    } catch (const DataError &e) {
        QCOMPARE(e.message(), refusal);
    }
    // Only the control's step was recorded, so BeforePost was not reached. The message compared
    // above is the control's own and not the one about the missing key.
    QCOMPARE(steps, QStringList{QStringLiteral("controles")});
    QCOMPARE(ds.q.State(), DatasetState::Edit);
    QCOMPARE(ds.f("NOME")->AsString(), held);
    // Moving away posts first: the refusal keeps the row in edit where it is.
    QVERIFY_THROWS_EXCEPTION(DataError, ds.q.Next());
    QCOMPARE(ds.q.RecNo(), 1);
    QCOMPARE(ds.q.State(), DatasetState::Edit);

    refusal.clear();
    // The key was cleared for the refusal test and has to be put back, or the required-field check
    // would stop this Post.
    ds.f("COD")->SetAsInteger(1);
    ds.q.Post();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        held);
}

// Modified answers whether there is something worth saving. A key drawn by the generator does not
// count, values set by a typed entry or by an AfterInsert handler do. Entering edit does not count
// by itself, and Cancel and Post both clear the answer.
void TestDbQuery::modifiedRule() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    // A drawn key alone is no change (a new position only once something is typed).
    ds.q.Append();
    QVERIFY(!ds.f("COD")->IsNull());
    QVERIFY(!ds.q.Modified());
    ds.f("NOME")->SetAsString(QStringLiteral("x"));
    QVERIFY(ds.q.Modified());
    ds.q.Cancel();
    QVERIFY(!ds.q.Modified());
    // Values of an after-insert rule are a change from the start (a new movement type).
    ds.q.AfterInsert = [](Query &q) {
        q.FieldByName(QStringLiteral("STATUS"))->SetAsString(QStringLiteral("A"));
    };
    ds.q.Append();
    QVERIFY(ds.q.Modified());
    ds.q.Cancel();
    ds.q.First();
    ds.q.Edit();
    QVERIFY(!ds.q.Modified());
    ds.f("SALARIO")->SetAsFloat(1600);
    QVERIFY(ds.q.Modified());
    ds.q.Post();
    QVERIFY(!ds.q.Modified());
}

// Collects a changed key, a new row and a deletion in the cache, checks that the server has seen
// none of it, then applies everything together. The second part makes changes and takes them back
// with CancelUpdates.
void TestDbQuery::cachedUpdatesWriteThroughUpdateObject() {
    ztest::TempDatabase f(schema);
    // The false leaves out the handlers that apply each change at once; with them there would be
    // nothing left in the cache to test.
    FuncDataset ds(f.connection(), f.transaction(), false);
    ds.q.Open();
    ds.q.Locate(QStringLiteral("COD"), 2);
    ds.q.Edit();
    ds.f("COD")->SetAsInteger(20); // the key itself changes: WHERE uses :OLD_COD
    ds.f("VALOR")->SetAsFloat(99.99);
    ds.q.Post();
    ds.q.Append();
    const int newKey = ds.f("COD")->AsInteger();
    ds.f("NOME")->SetAsString(QStringLiteral("Dora"));
    ds.f("SIGLA")->SetAsString(QStringLiteral("D"));
    // Typed text is read day first, so this is 5 February; the check against the server below
    // expects exactly that date.
    ds.f("ADMISSAO")->SetAsString(QStringLiteral("05/02/2024"));
    ds.q.Post();
    ds.q.Locate(QStringLiteral("COD"), 1);
    ds.q.Delete();
    QVERIFY(ds.q.UpdatesPending());
    // Three rows plus the new one less the deleted one. The deleted row is out of view but still
    // pending, and the new one is last with status Inserted.
    QCOMPARE(ds.q.RecordCount(), 3);
    QCOMPARE(ds.q.RowStatus(ds.q.RecordCount() - 1), UpdateStatus::Inserted);
    // Keys 1 and 2 are both still on the server although one is deleted and the other renumbered
    // in the dataset.
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC WHERE COD IN (1, 2)"))
                 .toInt(),
             2);

    ds.q.ApplyUpdates();
    QVERIFY(!ds.q.UpdatesPending());
    f.transaction().CommitRetaining();

    // Changes not yet applied can be taken back, a deleted row included.
    ds.q.First();
    // One row deleted, one edited and one added, so the count is 3 before and after CancelUpdates.
    // The count alone proves nothing, which is why both keys are looked up afterwards.
    ds.q.Delete();
    ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("não gravado"));
    ds.q.Post();
    ds.q.Append();
    ds.q.Post();
    QCOMPARE(ds.q.RecordCount(), 3);
    ds.q.CancelUpdates();
    QVERIFY(!ds.q.UpdatesPending());
    QCOMPARE(ds.q.RecordCount(), 3);
    QVERIFY(ds.q.Locate(QStringLiteral("COD"), 3));
    QVERIFY(ds.q.Locate(QStringLiteral("COD"), 20));
    QCOMPARE(ds.f("NOME")->AsString(), QStringLiteral("Bruno Lima"));

    // Key 1 is gone, key 2 has become 20, and the new row is there under its drawn key. The
    // changes that were cancelled afterwards have left no trace.
    QCOMPARE(
        scalar(f.connection(),
               QStringLiteral("SELECT LIST(COD, ',') FROM (SELECT COD FROM FUNC ORDER BY COD)"))
            .toString(),
        QStringLiteral("3,20,%1").arg(newKey));
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT VALOR FROM FUNC WHERE COD = 20")).toDouble(),
        99.99);
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT ADMISSAO FROM FUNC WHERE COD = ?"), {newKey})
            .toDate(),
        QDate(2024, 2, 5));
    // The refresh statement re-read the inserted row: CHAR came back padded.
    QVERIFY(ds.q.Locate(QStringLiteral("COD"), newKey));
    QCOMPARE(ds.f("SIGLA")->AsString(), QStringLiteral("D  "));
    QCOMPARE(ds.q.RecordCount(), 3);
}

// Covers text with characters beyond ASCII, and the refusal of characters the database cannot
// store, for fields and for parameters alike.
void TestDbQuery::textRoundTripAndRefusal() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    const QString text = QStringLiteral("Ção “€” œ Ÿ ß ÿ ‰");
    ds.q.Open();
    ds.q.Edit();
    ds.f("NOME")->SetAsString(text);
    ds.q.Post();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        text);
    // The number of bytes stored equals the number of characters, so the text is held in a
    // single-byte character set. In UTF-8 the same text would take more bytes than characters.
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT OCTET_LENGTH(NOME) FROM FUNC WHERE COD = 1"))
            .toInt(),
        int(text.size()));
    // Closing and opening makes the dataset read the name from the server again, so the comparison
    // does not merely look at what was left in memory.
    ds.q.Close();
    ds.q.Open();
    QCOMPARE(ds.f("NOME")->AsString(), text);

    ds.q.Edit();
    try {
        ds.f("NOME")->SetAsString(QStringLiteral("Tomé ✓"));
        QFAIL("refused text was taken");
    } catch (const DataError &e) {
        // The refusal comes when the value is set, not at Post. Its message carries the character
        // that cannot be stored and the field's label, and the field keeps its earlier value.
        QVERIFY2(e.message().contains(QStringLiteral("✓")) &&
                     e.message().contains(QStringLiteral("Nome")),
                 qPrintable(e.message()));
    }
    QCOMPARE(ds.f("NOME")->AsString(), text);
    ds.q.Cancel();

    // Parameters are checked the same way before anything is sent.
    Query p;
    p.SetDatabase(&f.connection());
    p.SetSQL({QStringLiteral("select COD from FUNC where NOME = :NOME")});
    p.ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("日本"));
    // The error is a DataError and not a ServerError, and the query does not become active.
    QVERIFY_THROWS_EXCEPTION(DataError, p.Open());
    QVERIFY(!p.Active());
}

// A detail query linked through a DataSource runs again each time the master changes row. The
// "opened" signal counts the runs, which separates a real re-run from a move that went nowhere.
void TestDbQuery::masterDetailFollowsMasterRow() {
    ztest::TempDatabase f(schema);
    Query emp;
    emp.SetDatabase(&f.connection());
    emp.SetSQL({QStringLiteral("select * from EMP order by CODEMP")});
    DataSource dsEmp(&emp);
    Query func;
    func.SetDatabase(&f.connection());
    func.SetSQL({QStringLiteral("select COD from FUNC"), QStringLiteral("WHERE CODEMP=:CODEMP"),
                 QStringLiteral("ORDER BY COD")});
    func.SetDataSource(&dsEmp);
    emp.Open();
    func.Open();
    func.FetchAll();
    QCOMPARE(func.RecordCount(), 2);
    QSignalSpy reopened(&func, &Query::opened);
    emp.Next();
    // Exactly one run per move. Company 2 has the single employee with key 3.
    QCOMPARE(reopened.size(), 1);
    QCOMPARE(func.RecordCount(), 1);
    QCOMPARE(func.FieldByName(QStringLiteral("COD"))->AsInteger(), 3);
    emp.Next(); // already on the last row: nothing moves, nothing re-runs
    QCOMPARE(reopened.size(), 1);
    emp.First();
    QCOMPARE(reopened.size(), 2);
    func.FetchAll();
    QCOMPARE(func.RecordCount(), 2);
}

// The master moves while a detail row is in edit: the edit is kept (and saved by its own
// Post), and the detail then shows the new master's rows, not the old ones.
void TestDbQuery::detailInEditFollowsTheMasterOnceSaved() {
    ztest::TempDatabase f(schema);
    // A company without employees, so that the second half can tell the new master's empty list
    // from rows left over from the old one.
    f.connection().Execute(QStringLiteral("INSERT INTO EMP VALUES (3, 'Sem funcionários')"));
    Query emp;
    emp.SetDatabase(&f.connection());
    emp.SetSQL({QStringLiteral("select * from EMP order by CODEMP")});
    DataSource dsEmp(&emp);
    Detail detail(f.connection(), f.transaction(), dsEmp, false);
    emp.Open();
    detail.q.Open();
    detail.q.FetchAll();
    QCOMPARE(detail.q.RecordCount(), 2);
    detail.q.Edit();
    detail.nome()->SetAsString(QStringLiteral("Ana um"));
    // The detail is in edit, so it does not run again at this point: it still shows Ana's row
    // although the master is now on company 2.
    emp.Next(); // Filial

    QCOMPARE(detail.q.State(), DatasetState::Edit);
    QCOMPARE(detail.nome()->AsString(), QStringLiteral("Ana um"));
    detail.q.Post();
    // Zero, because the Post has written inside the transaction and the count is read from outside
    // it. After CommitRetaining the name is there.
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC WHERE NOME = 'Ana um'"))
            .toInt(),
        0);
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Ana um"));
    detail.q.FetchAll();
    // With the edit finished the detail has caught up with the master and shows the one employee
    // of company 2.
    QCOMPARE(detail.q.RecordCount(), 1);
    QCOMPARE(detail.nome()->AsString(), QStringLiteral("Carla D'Ávila"));

    // The same after a Cancel.
    detail.q.Edit();
    detail.nome()->SetAsString(QStringLiteral("x"));
    // Moves the master to the company without employees; the detail follows only when the Cancel
    // below ends the edit, and is then empty.
    emp.Next(); // no employees
    detail.q.Cancel();
    QVERIFY(detail.q.IsEmpty());
}

// A detail with cached changes not yet applied: a master move must not throw them away.
void TestDbQuery::unappliedDetailChangesSurviveAMasterMove() {
    ztest::TempDatabase f(schema);
    Query emp;
    emp.SetDatabase(&f.connection());
    emp.SetSQL({QStringLiteral("select * from EMP order by CODEMP")});
    DataSource dsEmp(&emp);
    Detail detail(f.connection(), f.transaction(), dsEmp, true);
    emp.Open();
    detail.q.Open();
    detail.q.Edit();
    detail.nome()->SetAsString(QStringLiteral("Ana um"));
    detail.q.Post();
    // The detail is back in browse state here, so only the unapplied change keeps it from running
    // again. If it did run, the posted name would be lost before it reached the server.
    emp.Next(); // Filial

    QVERIFY(detail.q.UpdatesPending());
    // Writes the waiting row, whose company is no longer the current one, and the detail then
    // shows the rows of company 2.
    detail.q.ApplyUpdates();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Ana um"));
    detail.q.FetchAll();
    QCOMPARE(detail.q.RecordCount(), 1);
    QCOMPARE(detail.nome()->AsString(), QStringLiteral("Carla D'Ávila"));
}

// Each row pairs a filter expression with the keys it must leave, joined by commas. As examples,
// the bracketed one takes key 2 for its status and key 3 for its company, both with salaries above
// 2000; OBS is null in all rows, so the IS NULL one is decided by NOT COD = 2 and leaves 1 and 3.
void TestDbQuery::filter_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("codes");
    QTest::newRow("número") << QStringLiteral("CODEMP = 1") << QStringLiteral("1,2");
    QTest::newRow("texto e AND") << QStringLiteral("CODEMP = 1 AND STATUS = 'A'")
                                 << QStringLiteral("1");
    QTest::newRow("OR e parênteses")
        << QStringLiteral("(STATUS = 'I' OR CODEMP = 2) AND SALARIO > 2000")
        << QStringLiteral("2,3");
    // A star at the end of the text asks for names that begin with it. In the row below, an
    // apostrophe inside the text is written twice, as in SQL.
    QTest::newRow("começa com") << QStringLiteral("NOME = 'Carla*'") << QStringLiteral("3");
    QTest::newRow("apóstrofo") << QStringLiteral("NOME = 'Carla D''Ávila'") << QStringLiteral("3");
    // The stored value is 'BL' filled with a blank to three characters; the filter has to match it
    // without the blank.
    QTest::newRow("CHAR preenchido") << QStringLiteral("SIGLA = 'BL'") << QStringLiteral("2");
    QTest::newRow("IS NULL") << QStringLiteral("OBS IS NULL AND NOT COD = 2")
                             << QStringLiteral("1,3");
    QTest::newRow("nenhum") << QStringLiteral("CODEMP = 9") << QString();
}

// The filter is set before Open and so applies to rows as they are fetched. The rows are walked
// with First, Next and Eof to show that the cursor also skips what the filter hides.
void TestDbQuery::filter() {
    QFETCH(QString, expression);
    QFETCH(QString, codes);
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select * from FUNC order by COD")});
    q.SetFilter(expression);
    q.SetFiltered(true);
    q.Open();
    q.FetchAll();
    QStringList got;
    for (q.First(); !q.Eof(); q.Next())
        got << q.FieldByName(QStringLiteral("COD"))->AsString();
    QCOMPARE(got.join(u','), codes);
    // Switching the filter off brings the hidden rows back without running the query again.
    q.SetFiltered(false);
    QCOMPARE(q.RecordCount(), 3);
}

// The same filtering with a function in place of an expression. The function reads the row under
// test through the ordinary field calls; salaries of 2500 and 3000 pass, so keys 2 and 3 remain
// and the cursor is on key 2.
void TestDbQuery::filterPredicate() {
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select * from FUNC order by COD")});
    q.SetFilterPredicate(
        [](Query &row) { return row.FieldByName(QStringLiteral("SALARIO"))->AsFloat() >= 2500; });
    q.SetFiltered(true);
    q.Open();
    q.FetchAll();
    QCOMPARE(q.RecordCount(), 2);
    QCOMPARE(q.FieldByName(QStringLiteral("COD"))->AsInteger(), 2);
    // A broken expression is refused when it is set, not later while rows are being fetched.
    QVERIFY_THROWS_EXCEPTION(DataError, q.SetFilter(QStringLiteral("COD = ")));
}

// One row per kind of search: typed and text values, case, partial keys, several fields, padded
// CHAR, dates. The column "found" holds the key of the row that must become current. Several
// fields are named with semicolons and take their values as a list in the same order.
void TestDbQuery::locate_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QVariant>("values");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("found"); // COD, 0 = not found
    const int ci = int(LocateOption::CaseInsensitive), partial = int(LocateOption::PartialKey);
    QTest::newRow("inteiro") << QStringLiteral("COD") << QVariant(3) << 0 << 3;
    QTest::newRow("inteiro como texto")
        << QStringLiteral("COD") << QVariant(QStringLiteral("2")) << 0 << 2;
    QTest::newRow("texto exato") << QStringLiteral("NOME") << QVariant(QStringLiteral("Bruno Lima"))
                                 << 0 << 2;
    // Without the case option the comparison is exact, so lower-case text finds nothing; the next
    // row repeats it with the option and finds key 2.
    QTest::newRow("caixa diferente")
        << QStringLiteral("NOME") << QVariant(QStringLiteral("bruno lima")) << 0 << 0;
    QTest::newRow("sem caixa") << QStringLiteral("NOME") << QVariant(QStringLiteral("bruno lima"))
                               << ci << 2;
    QTest::newRow("parcial") << QStringLiteral("NOME") << QVariant(QStringLiteral("Car")) << partial
                             << 3;
    QTest::newRow("parcial sem caixa")
        << QStringLiteral("NOME") << QVariant(QStringLiteral("car")) << (ci | partial) << 3;
    QTest::newRow("dois campos") << QStringLiteral("CODEMP;STATUS")
                                 << QVariant(QVariantList{1, QStringLiteral("I")}) << 0 << 2;
    QTest::newRow("CHAR preenchido")
        << QStringLiteral("SIGLA") << QVariant(QStringLiteral("CD")) << 0 << 3;
    QTest::newRow("data") << QStringLiteral("ADMISSAO") << QVariant(QDate(2021, 3, 10)) << 0 << 3;
    QTest::newRow("ausente") << QStringLiteral("COD") << QVariant(77) << 0 << 0;
}

// Starts on row 2 and checks both the answer and the row that is current afterwards. When only two
// rows have been read and key 3 is wanted, Locate has to fetch further by itself.
void TestDbQuery::locate() {
    QFETCH(QString, fields);
    QFETCH(QVariant, values);
    QFETCH(int, options);
    QFETCH(int, found);
    ztest::TempDatabase f(schema);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select * from FUNC order by COD")});
    q.Open();
    q.Next(); // a miss keeps the current row
    QCOMPARE(q.Locate(fields, values, LocateOptions(options)), found != 0);
    // A miss leaves the cursor on key 2. Searches whose target is key 2 end there as well, so for
    // them the returned value above is what tells a hit from a miss.
    QCOMPARE(q.FieldByName(QStringLiteral("COD"))->AsInteger(), found ? found : 2);
}

// Compares the ways to end a transaction. The retaining forms leave datasets open and in place; a
// plain Commit or Rollback closes the datasets of that transaction and no others.
void TestDbQuery::commitRetainingKeepsDatasetsOpenHardCommitClosesThem() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    Transaction other(&f.connection());
    Query onOther;
    // Only the transaction is set here: the query reaches the database through it.
    onOther.SetTransaction(&other);
    onOther.SetSQL({QStringLiteral("select * from EMP")});
    QVERIFY(!f.transaction().Active());
    ds.q.Open(); // the transaction starts by itself
    QVERIFY(f.transaction().Active());
    onOther.Open();
    Query onDefault; // no transaction of its own: the database's default one
    onDefault.SetDatabase(&f.connection());
    onDefault.SetSQL({QStringLiteral("select * from EMP")});
    onDefault.Open();
    ds.q.Next();
    ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("Bruno L."));
    ds.q.Post();
    f.transaction().CommitRetaining();
    QVERIFY(ds.q.Active());
    QCOMPARE(ds.q.RecNo(), 2);
    // Only two rows had been read before the commit, so this move fetches the third one afterwards
    // and shows that the open cursor survived.
    ds.q.Next();
    QCOMPARE(ds.f("COD")->AsInteger(), 3);
    f.transaction().RollbackRetaining();
    QVERIFY(ds.q.Active());
    f.transaction().Commit();
    QVERIFY(!ds.q.Active());
    // Closing by commit drops the rows but keeps the prepared statement, so the Open below need
    // not prepare it again.
    QVERIFY(ds.q.Prepared());
    QVERIFY(onOther.Active()); // other transactions' datasets are not touched
    // Closed by the same commit, since f.transaction() is the default transaction this query falls
    // back on.
    QVERIFY(!onDefault.Active());
    ds.q.Open();
    // Back to one row: the reopened dataset starts fetching afresh. The Rollback that follows
    // closes it as Commit did, but cannot undo the name committed earlier.
    QCOMPARE(ds.q.RecordCount(), 1);
    f.transaction().Rollback();
    QVERIFY(!ds.q.Active());
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 2")).toString(),
        QStringLiteral("Bruno L."));
}

// When the server refuses a row, the dataset must look as it did before the Post: same state, same
// typed values, same key, nothing waiting in the cache. The user corrects one field and posts
// again.
void TestDbQuery::refusedPostKeepsTypedValues() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    ds.q.Append();
    const int key = ds.f("COD")->AsInteger();
    QCOMPARE(key, 101);
    ds.f("NOME")->SetAsString(QStringLiteral("Eva"));
    ds.f("SALARIO")->SetAsFloat(-1); // the CHECK refuses it
    try {
        ds.q.Post();
        QFAIL("the server took a negative salary");
    } catch (const ServerError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("CK_FUNC_SALARIO")), qPrintable(e.message()));
    }
    QCOMPARE(ds.q.State(), DatasetState::Insert);
    QVERIFY(ds.q.Modified());
    QCOMPARE(ds.f("COD")->AsInteger(), key);
    QCOMPARE(ds.f("NOME")->AsString(), QStringLiteral("Eva"));
    QCOMPARE(ds.f("SALARIO")->AsFloat(), -1.0);
    // The refused row was taken out of the cache. If it stayed there, a later ApplyUpdates would
    // send it again behind the user's back.
    QVERIFY(!ds.q.UpdatesPending());
    // Three rows from the server plus the new one, still in insert.
    QCOMPARE(ds.q.RecordCount(), 4);
    ds.f("SALARIO")->SetAsFloat(100);
    ds.q.Post();
    QCOMPARE(ds.q.State(), DatasetState::Browse);
    // The row is written but not committed, so a read from outside still counts 3.
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC")).toInt(),
             3); // other transaction
    f.transaction().CommitRetaining();
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = ?"), {key})
                 .toString(),
             QStringLiteral("Eva"));

    // The same for an edit of an existing row.
    ds.q.First();
    ds.q.Edit();
    ds.f("SALARIO")->SetAsFloat(-5);
    QVERIFY_THROWS_EXCEPTION(ServerError, ds.q.Post());
    QCOMPARE(ds.q.State(), DatasetState::Edit);
    QCOMPARE(ds.f("SALARIO")->AsFloat(), -5.0);
    // Cancel goes back to the salary read from the server, 1500.5, and not to the refused one.
    ds.q.Cancel();
    QCOMPARE(ds.f("SALARIO")->AsFloat(), 1500.5);
    QVERIFY(!ds.q.UpdatesPending());
}

// ApplyUpdates writes all waiting rows or none. The update of row 1 is valid and goes first; row 2
// breaks the CHECK. Both must still be pending afterwards, and the commit that follows must not
// carry row 1's new name to the server.
void TestDbQuery::refusedApplyWritesNothingOfTheBatch() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction(), false);
    ds.q.Open();
    ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("Primeira alteração"));
    ds.q.Post();
    ds.q.Next();
    ds.q.Edit();
    ds.f("SALARIO")->SetAsFloat(-10);
    ds.q.Post();
    QVERIFY_THROWS_EXCEPTION(ServerError, ds.q.ApplyUpdates());
    QVERIFY(ds.q.UpdatesPending());
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Ana Souza"));
    // The cursor is still on row 2, so this corrects the very row that was refused.
    ds.q.Edit();
    ds.f("SALARIO")->SetAsFloat(10);
    ds.q.ApplyUpdates(); // posts the edit, then writes both rows
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Primeira alteração"));
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT SALARIO FROM FUNC WHERE COD = 2")).toDouble(),
        10.0);
}

// A delete the server refuses puts the row back in its place and leaves nothing pending. Row 2 is
// referred to by MOV; row 3 is not and can be deleted right after, which shows that the refusal
// did not block the dataset.
void TestDbQuery::refusedDeleteKeepsTheRow() {
    ztest::TempDatabase f(schema);
    f.connection().Execute(QStringLiteral(
        "CREATE TABLE MOV (CODMOV INTEGER PRIMARY KEY, COD INTEGER REFERENCES FUNC (COD))"));
    f.connection().Execute(QStringLiteral("INSERT INTO MOV VALUES (1, 2)"));
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    ds.q.FetchAll();
    ds.q.Next();
    QVERIFY_THROWS_EXCEPTION(ServerError, ds.q.Delete());
    QCOMPARE(ds.q.RecordCount(), 3);
    QCOMPARE(ds.f("COD")->AsInteger(), 2);
    QVERIFY(!ds.q.UpdatesPending());
    ds.q.Next();
    ds.q.Delete();
    QCOMPARE(ds.q.RecordCount(), 2);
    f.transaction().CommitRetaining();
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC")).toInt(), 2);
}

// Runs a test in both writing modes: through the cache with an immediate ApplyUpdates, and with
// Post writing the row by itself. The outcome has to be the same.
void TestDbQuery::cachedOrDirect_data() {
    QTest::addColumn<bool>("cached");
    QTest::newRow("cached, applied at once") << true;
    QTest::newRow("written directly") << false;
}

// Another workstation deleted the row after it was read: saving an edit of it must not
// report success while nothing was written.
void TestDbQuery::postToARowDeletedElsewhereIsRefused() {
    QFETCH(bool, cached);
    ztest::TempDatabase f(schema);
    // The same flag decides on the handlers and on the cache. In direct mode both are off, since
    // Post has already written the row and there is nothing to apply.
    FuncDataset d(f.connection(), f.transaction(), cached);
    d.q.SetCachedUpdates(cached);
    d.q.Open();
    QVERIFY(d.q.Locate(QStringLiteral("COD"), 2));
    // A second connection deletes the row and the delete is committed at once. An UPDATE that
    // matches no row is no error to the server, so the dataset has to notice by itself that
    // nothing was written.
    f.connect()->Execute(QStringLiteral("DELETE FROM FUNC WHERE COD = 2"));
    d.q.Edit();
    d.f("NOME")->SetAsString(QStringLiteral("Bruno Souza"));
    try {
        d.q.Post();
        QFAIL("a save that wrote nothing was taken as done");
    } catch (const Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("não existe mais")), qPrintable(e.message()));
    }
    QCOMPARE(d.q.State(), DatasetState::Edit);
    QCOMPARE(d.f("NOME")->AsString(), QStringLiteral("Bruno Souza"));
    QVERIFY(!d.q.UpdatesPending());
    d.q.Cancel();
}

// A row posted (written, not committed), one appended and one deleted, then the screen's
// cancel path: the rows shown go back to what the server holds, and a later save of the
// row writes what is shown.
void TestDbQuery::rollbackRetainingShowsWhatTheServerHas() {
    QFETCH(bool, cached);
    ztest::TempDatabase f(schema);
    FuncDataset d(f.connection(), f.transaction(), cached);
    d.q.SetCachedUpdates(cached);
    d.q.Open();
    d.q.FetchAll();
    d.q.Edit();
    d.f("NOME")->SetAsString(QStringLiteral("Ana Alterada"));
    d.q.Post();
    d.q.Append();
    d.f("NOME")->SetAsString(QStringLiteral("Nova"));
    d.q.Post();
    QVERIFY(d.q.Locate(QStringLiteral("COD"), 3));
    d.q.Delete();
    // Three names again: one changed, one untouched, one added, and the deleted one gone. All of
    // it is written inside the transaction, none of it committed.
    QCOMPARE(names(d.q), (QStringList{QStringLiteral("Ana Alterada"), QStringLiteral("Bruno Lima"),
                                      QStringLiteral("Nova")}));

    // The dataset is already in browse state, so there is no edit to drop; the work is undone by
    // the rollback on the next line.
    d.q.Cancel();
    f.transaction().RollbackRetaining();

    QVERIFY(d.q.Active());
    QCOMPARE(d.q.State(), DatasetState::Browse);
    QVERIFY(!d.q.UpdatesPending());
    const QStringList read{QStringLiteral("Ana Souza"), QStringLiteral("Bruno Lima"),
                           QStringLiteral("Carla D'Ávila")};
    QCOMPARE(names(d.q), read);

    // Saving Bruno now writes only Bruno's change: the rolled-back name stays rolled back.
    QVERIFY(d.q.Locate(QStringLiteral("COD"), 2));
    d.q.Edit();
    d.f("NOME")->SetAsString(QStringLiteral("Bruno Souza"));
    d.q.Post();
    f.transaction().CommitRetaining();
    // Keys 1, 2, 3 and 101 are asked for and three names come back, so the appended row did not
    // reach the server with the later save either.
    QCOMPARE(serverNames(f.connection()),
             (QStringList{read[0], QStringLiteral("Bruno Souza"), read[2]}));
}

// Two connections edit the same row. The first to post holds it until it commits, and the other
// must get an error quickly and keep what was typed. After the commit, the other's save is still
// refused, because the row is no longer the one it read.
void TestDbQuery::lockConflictBetweenTwoWorkstations() {
    ztest::TempDatabase f(schema);
    auto otherDb = f.connect();
    Transaction otherTr(otherDb.get());
    FuncDataset mine(f.connection(), f.transaction());
    FuncDataset theirs(*otherDb, otherTr);
    mine.q.Open();
    theirs.q.Open();
    theirs.q.Edit();
    theirs.f("NOME")->SetAsString(QStringLiteral("Deles"));
    theirs.q.Post(); // applied, not committed: they hold the row

    mine.q.Edit();
    mine.f("NOME")->SetAsString(QStringLiteral("Meu"));
    QElapsedTimer clock;
    clock.start();
    try {
        mine.q.Post();
        QFAIL("posted over a row the other workstation holds");
    } catch (const LockConflict &e) {
        QVERIFY2(e.message().contains(QStringLiteral("conflict")), qPrintable(e.message()));
    }
    // Both sides run on this one thread, so a Post that waited for the other transaction to end
    // would never return. The limit of five seconds checks that the conflict is reported and not
    // waited out.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(mine.q.State(), DatasetState::Edit);
    QCOMPARE(mine.f("NOME")->AsString(), QStringLiteral("Meu"));

    // Once they committed, their name is not written over with what was typed over the
    // name read before: cancelling shows theirs, typing again saves.
    otherTr.CommitRetaining();
    QVERIFY_THROWS_EXCEPTION(RowChanged, mine.q.Post());
    QCOMPARE(mine.f("NOME")->AsString(), QStringLiteral("Meu"));
    // Cancel here reads the row again and shows the other side's committed name, not the one first
    // read. The edit that follows starts from that name and can therefore be saved.
    mine.q.Cancel();
    QCOMPARE(mine.f("NOME")->AsString(), QStringLiteral("Deles"));
    mine.q.Edit();
    mine.f("NOME")->SetAsString(QStringLiteral("Meu"));
    mine.q.Post();
    f.transaction().CommitRetaining();
    QCOMPARE(scalar(*otherDb, QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
             QStringLiteral("Meu"));
}

// The connection dies while a row is in edit. The Post fails, the typed text stays, the dead
// transaction ends, and a second Post connects again and saves without the user typing anything
// twice.
void TestDbQuery::lostConnectionKeepsTheEdit() {
    ztest::TempDatabase f(schema);
    auto otherDb = f.connect();
    Transaction otherTr(otherDb.get());
    FuncDataset theirs(*otherDb, otherTr);
    theirs.q.Open();
    theirs.q.Edit();
    theirs.f("NOME")->SetAsString(QStringLiteral("Digitado"));
    // Asked through otherTr, so the number is that of the connection the dataset is using.
    const QVariant id =
        otherTr.Execute(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).value(0);
    f.connection().Execute(
        QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"), {id});
    try {
        theirs.q.Post();
        QFAIL("posted through a connection that is gone");
    } catch (const ConnectionLost &e) {
        QVERIFY(e.connectionBroken());
        QVERIFY(!e.message().isEmpty());
    }
    QCOMPARE(theirs.q.State(), DatasetState::Edit);
    QCOMPARE(theirs.f("NOME")->AsString(), QStringLiteral("Digitado"));
    // The transaction of a lost connection is let go: nothing pretends it is still there.
    QVERIFY_THROWS_EXCEPTION(ConnectionLost, otherTr.CommitRetaining());
    QVERIFY(!otherTr.Active());
    // Nothing arrived from the failed Post; this is read on the connection that is still alive.
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Ana Souza"));
    // The next save makes the connection again and writes what was typed; the dataset is
    // read again on the same row.
    theirs.q.Post();
    otherTr.CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Digitado"));
    QCOMPARE(theirs.q.RecNo(), 1);
    QCOMPARE(theirs.f("NOME")->AsString(), QStringLiteral("Digitado"));
}

// A control that throws while the posted row is announced (a list it reads fails) stops the
// save: the row stays in edit with what was typed, nothing waits in the cache, and the next
// post writes it.
void TestDbQuery::controlThrowingDuringPostKeepsTheEdit_data() {
    QTest::addColumn<QString>("signal");
    QTest::newRow("stateChanged") << QStringLiteral("stateChanged");
    QTest::newRow("rowChanged") << QStringLiteral("rowChanged");
    QTest::newRow("dataChanged") << QStringLiteral("dataChanged");
}

void TestDbQuery::controlThrowingDuringPostKeepsTheEdit() {
    QFETCH(QString, signal);
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("Digitado"));
    bool fails = true;
    const auto control = [&] {
        // std::exchange returns the old flag and clears it, so the control fails once only. The
        // signals sent while the dataset recovers, and those of the second Post, pass through
        // without error.
        if (std::exchange(fails, false))
            throw ServerError(QStringLiteral("Invalid resultset interface"), {});
    };
    // Owner of the connection made below. It is declared after the dataset and the flag and so is
    // destroyed before them, which cuts the connection before the lambda's references go out of
    // scope. Connecting only now also keeps the signals of the typing above from using up the
    // single failure.
    QObject context;
    if (signal == u"stateChanged")
        connect(&ds.q, &Query::stateChanged, &context, control);
    else if (signal == u"rowChanged")
        connect(&ds.q, &Query::rowChanged, &context, control);
    else
        connect(&ds.q, &Query::dataChanged, &context, control);

    QVERIFY_THROWS_EXCEPTION(ServerError, ds.q.Post());
    QCOMPARE(ds.q.State(), DatasetState::Edit);
    QVERIFY(ds.q.Modified());
    QCOMPARE(ds.f("NOME")->AsString(), QStringLiteral("Digitado"));
    QVERIFY(!ds.q.UpdatesPending());
    // Commits on purpose: if the failed Post had left its write in the transaction, this would
    // save it and the name read next would have changed.
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Ana Souza"));

    ds.q.Post();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Digitado"));
}

// The connection comes back while the transaction is being started (the save after the
// server returned): the datasets read again on the way are opened in the transaction that
// start gives, so their cursors still fetch and the save reaches the server.
void TestDbQuery::reconnectionOpensDatasetsInTheTransactionBeingStarted() {
    ztest::TempDatabase f(schema);
    auto otherDb = f.connect();
    Transaction otherTr(otherDb.get());
    FuncDataset record(*otherDb, otherTr);
    // The second dataset has read one row only. It matters here because its cursor must go on
    // fetching after the reconnect, in a transaction that is just being started.
    FuncDataset list(*otherDb, otherTr, false);
    record.q.Open();
    list.q.Open(); // one row fetched: the others are read as the list needs them
    QVERIFY(!list.q.AllFetched());
    record.q.Edit();
    record.f("NOME")->SetAsString(QStringLiteral("Digitado"));
    loseConnection(*otherDb, f.connection());
    QVERIFY_THROWS_EXCEPTION(ConnectionLost, record.q.Post());
    // This call is what lets the dead transaction go; only then can StartTransaction below begin a
    // new one.
    QVERIFY_THROWS_EXCEPTION(ConnectionLost, otherTr.CommitRetaining());
    QVERIFY(!otherTr.Active());

    otherTr.StartTransaction(); // the connection is made again here
    QVERIFY(otherTr.Active());
    QVERIFY(list.q.Active());
    // Reads the two rows not yet fetched. A cursor opened in any transaction but the new one would
    // fail here.
    list.q.FetchAll();
    QCOMPARE(list.q.RecordCount(), 3);
    record.q.Post();
    otherTr.CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).toString(),
        QStringLiteral("Digitado"));
    list.q.Close();
    list.q.Open();
    list.q.FetchAll();
    QCOMPARE(list.q.RecordCount(), 3);
}

// The post reached the server and the connection went before the commit: the work is gone
// there, so the row goes back to the edit or insert it came from with the typed values and
// the message says the change was not saved; saving again writes it.
void TestDbQuery::commitLostAfterPostPutsTheRowBackInEdit_data() {
    QTest::addColumn<bool>("newRow");
    QTest::addColumn<bool>("cached");
    QTest::newRow("alteração") << false << true;
    QTest::newRow("inclusão") << true << true;
    QTest::newRow("alteração, gravada de imediato") << false << false;
    QTest::newRow("inclusão, gravada de imediato") << true << false;
}

void TestDbQuery::commitLostAfterPostPutsTheRowBackInEdit() {
    QFETCH(bool, newRow);
    QFETCH(bool, cached);
    ztest::TempDatabase f(schema);
    auto otherDb = f.connect();
    Transaction otherTr(otherDb.get());
    FuncDataset ds(*otherDb, otherTr, cached);
    ds.q.SetCachedUpdates(cached);
    ds.q.Open();
    if (newRow)
        ds.q.Append();
    else
        ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("Digitado"));
    // Key 1 for an edit, 101 for a new row. It is compared again after the loss, so a new row must
    // keep its key and not draw another.
    const int cod = ds.f("COD")->AsInteger();
    const QString written = QStringLiteral("SELECT COUNT(*) FROM FUNC WHERE NOME = 'Digitado'");
    ds.q.Post();
    QCOMPARE(ds.q.State(), DatasetState::Browse);
    // As far as the dataset knows, everything is saved: browse state and an empty cache. The typed
    // values must nevertheless be kept until the commit, or they could not come back.
    QVERIFY(!ds.q.UpdatesPending());

    loseConnection(*otherDb, f.connection());
    try {
        otherTr.CommitRetaining();
        QFAIL("committed through a connection that is gone");
    } catch (const ConnectionLost &e) {
        QVERIFY2(e.message().contains(QStringLiteral("a alteração não foi gravada")),
                 qPrintable(e.message()));
    }
    QCOMPARE(ds.q.State(), newRow ? DatasetState::Insert : DatasetState::Edit);
    QCOMPARE(ds.f("NOME")->AsString(), QStringLiteral("Digitado"));
    QCOMPARE(ds.f("COD")->AsInteger(), cod);
    QCOMPARE(scalar(f.connection(), written).toInt(), 0);

    ds.q.Post();
    otherTr.CommitRetaining();
    QCOMPARE(scalar(f.connection(), written).toInt(), 1);
    // Four rows for an insert and three for an edit: saving a second time wrote the row once, not
    // twice.
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC")).toInt(),
             newRow ? 4 : 3);
    QCOMPARE(scalar(f.connection(), QStringLiteral("SELECT COD FROM FUNC WHERE NOME = 'Digitado'"))
                 .toInt(),
             cod);
}

// "Novo" as the first thing after the server came back: the key is drawn on the connection
// made again, and the rows read again on the way come before the new row is placed.
void TestDbQuery::newRowRightAfterTheConnectionWasLost() {
    ztest::TempDatabase f(schema);
    auto otherDb = f.connect();
    Transaction otherTr(otherDb.get());
    FuncDataset ds(*otherDb, otherTr);
    ds.q.Open();
    ds.q.FetchAll();
    loseConnection(*otherDb, f.connection());
    // The client learns of the loss at this call, before the new row is asked for.
    QVERIFY_THROWS_EXCEPTION(ConnectionLost, otherTr.CommitRetaining());

    ds.q.Append();
    QCOMPARE(ds.q.State(), DatasetState::Insert);
    QCOMPARE(ds.q.RecordCount(), 4);
    QCOMPARE(ds.q.RecNo(), 4);
    // Still 101, as no key was drawn before. The count of 4 is the three rows read again plus the
    // new one, which stands last.
    QCOMPARE(ds.f("COD")->AsInteger(), 101);
    QVERIFY(ds.f("NOME")->IsNull());
    ds.f("NOME")->SetAsString(QStringLiteral("Nova"));
    ds.q.Post();
    otherTr.CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 101")).toString(),
        QStringLiteral("Nova"));
    // The row has been posted and committed, so Cancel has nothing to undo and the count stays at
    // 4.
    ds.q.Cancel();
    QCOMPARE(ds.q.RecordCount(), 4);
}

// A DataSource passes on the signals of the dataset it points to, so controls can connect to it
// and never to the dataset. The spies are attached before SetDataSet, so that the change of
// dataset is itself counted.
void TestDbQuery::dataSourceRelaysTheDataset() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    DataSource src;
    QSignalSpy changed(&src, &DataSource::dataSetChanged);
    QSignalSpy state(&src, &DataSource::stateChanged);
    QSignalSpy moved(&src, &DataSource::currentChanged);
    QSignalSpy field(&src, &DataSource::dataChanged);
    src.SetDataSet(&ds.q);
    QCOMPARE(changed.size(), 1);
    ds.q.Open();
    QCOMPARE(src.State(), DatasetState::Browse);
    ds.q.Next();
    QCOMPARE(moved.last().at(0).toInt(), 2);
    ds.q.Edit();
    ds.f("NOME")->SetAsString(QStringLiteral("x"));
    QCOMPARE(field.last().at(0).value<Field *>(), ds.f("NOME"));
    ds.q.Cancel();
    // Open, Edit and Cancel each change the state, which makes three; the test allows for further
    // signals.
    QVERIFY(state.size() >= 3);
}

// With the cache off and no handlers, Post and Delete write by themselves. A refused Post must
// behave as in cached mode: the row stays in edit with the typed value.
void TestDbQuery::directWritesWithoutCachedUpdates() {
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction(), false);
    ds.q.SetCachedUpdates(false);
    ds.q.Open();
    ds.q.Edit();
    ds.f("SALARIO")->SetAsFloat(-3);
    QVERIFY_THROWS_EXCEPTION(ServerError, ds.q.Post());
    QCOMPARE(ds.q.State(), DatasetState::Edit);
    QCOMPARE(ds.f("SALARIO")->AsFloat(), -3.0);
    ds.f("SALARIO")->SetAsFloat(1700);
    ds.q.Post();
    QVERIFY(!ds.q.UpdatesPending());
    ds.q.Next();
    ds.q.Delete();
    f.transaction().CommitRetaining();
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT SALARIO FROM FUNC WHERE COD = 1")).toDouble(),
        1700.0);
    QCOMPARE(
        scalar(f.connection(), QStringLiteral("SELECT COUNT(*) FROM FUNC WHERE COD = 2")).toInt(),
        0);

    // This query has no update object and so no statement to write with. CanModify says so, yet
    // Edit and setting a value still work; only Post refuses, and the row stays in edit.
    Query readOnly;
    readOnly.SetDatabase(&f.connection());
    readOnly.SetSQL({QStringLiteral("select * from EMP")});
    readOnly.Open();
    QVERIFY(!readOnly.CanModify());
    readOnly.Edit();
    readOnly.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(DataError, readOnly.Post());
    QCOMPARE(readOnly.State(), DatasetState::Edit);
}

// Writes a long text and a block of raw bytes through an insert statement and reads both back
// after closing, so the values come from the server and not from the dataset's memory.
void TestDbQuery::blobsRoundTrip() {
    ztest::TempDatabase f(
        {QStringLiteral("CREATE TABLE DOC (COD INTEGER NOT NULL PRIMARY KEY, "
                        "TEXTO BLOB SUB_TYPE TEXT, DADOS BLOB SUB_TYPE BINARY)")});
    // Large enough not to fit in one blob segment, whose length is at most 65535 bytes. Steps of 7
    // wrap around at 256 and run through all byte values, zero included, so a reader that stops at
    // a zero byte would fail.
    QByteArray bytes(100000, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    // 25 characters repeated 3000 times give 75000, with accented letters and line breaks
    // throughout.
    const QString memo = QStringLiteral("Relatório com acentuação\n").repeated(3000);
    Query q;
    q.SetDatabase(&f.connection());
    q.SetSQL({QStringLiteral("select * from DOC")});
    UpdateSql up;
    up.SetInsertSQL({QStringLiteral("INSERT INTO DOC VALUES (:COD, :TEXTO, :DADOS)")});
    q.SetUpdateObject(&up);
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("COD"))->SetAsInteger(1);
    q.FieldByName(QStringLiteral("TEXTO"))->SetAsString(memo);
    q.FieldByName(QStringLiteral("DADOS"))->SetValue(bytes);
    q.Post();
    f.transaction().CommitRetaining();
    q.Close();
    q.Open();
    // The sub type decides the field type: text blobs become Memo and read as strings, binary ones
    // become Blob and read as bytes.
    QCOMPARE(q.FieldByName(QStringLiteral("TEXTO"))->DataType(), FieldType::Memo);
    QCOMPARE(q.FieldByName(QStringLiteral("DADOS"))->DataType(), FieldType::Blob);
    QCOMPARE(q.FieldByName(QStringLiteral("TEXTO"))->AsString(), memo);
    QCOMPARE(q.FieldByName(QStringLiteral("DADOS"))->Value().toByteArray(), bytes);
}

// Text as a user types it, with the value the field must hold or the fact that it must refuse.
// Blanks around a number are dropped, and an empty text means null, not 0.
void TestDbQuery::fieldTakesTypedText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("inteiro") << QStringLiteral("CODEMP") << QStringLiteral(" 42 ") << false
                             << QVariant(42);
    QTest::newRow("inteiro vazio é nulo")
        << QStringLiteral("CODEMP") << QString() << false << QVariant();
    QTest::newRow("inteiro com letras")
        << QStringLiteral("CODEMP") << QStringLiteral("4x") << true << QVariant();
    QTest::newRow("inteiro fracionário")
        << QStringLiteral("CODEMP") << QStringLiteral("4.5") << true << QVariant();
    // With a decimal comma the point only groups digits, so "1.234,56" is 1234.56. The next row
    // has no comma, and there the point is the decimal mark: "1234.5" is 1234.5.
    QTest::newRow("real brasileiro")
        << QStringLiteral("SALARIO") << QStringLiteral("1.234,56") << false << QVariant(1234.56);
    QTest::newRow("real com ponto")
        << QStringLiteral("SALARIO") << QStringLiteral("1234.5") << false << QVariant(1234.5);
    QTest::newRow("numérico") << QStringLiteral("VALOR") << QStringLiteral("10,25") << false
                              << QVariant(10.25);
    // 29 February exists in 2024, so the date is taken, typed day first or in ISO form. 31
    // February is refused and not turned into a day in March.
    QTest::newRow("data dd/mm/aaaa") << QStringLiteral("ADMISSAO") << QStringLiteral("29/02/2024")
                                     << false << QVariant(QDate(2024, 2, 29));
    QTest::newRow("data ISO") << QStringLiteral("ADMISSAO") << QStringLiteral("2024-02-29") << false
                              << QVariant(QDate(2024, 2, 29));
    QTest::newRow("data impossível")
        << QStringLiteral("ADMISSAO") << QStringLiteral("31/02/2024") << true << QVariant();
}

void TestDbQuery::fieldTakesTypedText() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QVariant, stored);
    ztest::TempDatabase f(schema);
    FuncDataset ds(f.connection(), f.transaction());
    ds.q.Open();
    ds.q.Edit();
    Field *target = ds.q.FieldByName(field);
    const QVariant before = target->Value();
    if (refused) {
        try {
            target->SetAsString(typed);
            QFAIL("the typed text was taken");
        } catch (const DataError &e) {
            // The message must repeat the typed text and name the field by its label, so that the
            // user can find the entry that was refused.
            QVERIFY2(e.message().contains(typed) && e.message().contains(target->DisplayLabel()),
                     qPrintable(e.message()));
        }
        // A refused text leaves the old value in place. There is nothing to save in this case, so
        // the test ends here.
        QCOMPARE(target->Value(), before);
        return;
    }
    target->SetAsString(typed);
    QCOMPARE(target->Value(), stored);
    ds.q.Post();
    f.transaction().CommitRetaining();
    // The column name is put into the SQL text because a name cannot be a parameter; it comes from
    // the table above.
    const QVariant inDb =
        scalar(f.connection(), QStringLiteral("SELECT %1 FROM FUNC WHERE COD = 1").arg(field));
    QCOMPARE(inDb.isNull(), stored.isNull());
    // Compared as text, so the type in which the server's value arrives need not be the one
    // written in the table. A null has been settled by the check before.
    if (!stored.isNull())
        QCOMPARE(inDb.toString(), stored.toString());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestDbQuery)
#include "tst_db_query.moc"
