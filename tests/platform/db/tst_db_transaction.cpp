// What a transaction keeps when it closes without a commit, and which error reaches the caller
// when its work fails.

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace zdb;

namespace {

// Checks what is left in a one-column table after a transaction ends without an explicit commit.
// Each test gets a fresh temporary database, inserts one row through the transaction under test,
// ends that transaction in some way, and then counts rows through the database connection. A count
// of 1 means the insert was committed, 0 that it was undone.
const QStringList schema{QStringLiteral("CREATE TABLE PESSOA (COD INTEGER NOT NULL PRIMARY KEY)")};

// COUNT(*) yields a row even for an empty table, so value(0) is there to read and gives 0.
int rows(Database &db) {
    return db.Execute(QStringLiteral("SELECT COUNT(*) FROM PESSOA")).value(0).toInt();
}

// The key is fixed at 1, so a second call against a table that still holds the row breaks the
// primary key.
void insertRow(Transaction &tr) {
    tr.Execute(QStringLiteral("INSERT INTO PESSOA (COD) VALUES (1)"));
}

// The server ends the connection of tr, as when it goes away: a rollback on it fails.
void loseConnection(Transaction &tr, Database &survivor) {
    // Must be asked through tr: CURRENT_CONNECTION names whichever connection runs the statement.
    const QVariant id =
        tr.Execute(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).value(0);
    // Firebird shuts down an attachment whose row is deleted here, so survivor has to be another
    // connection.
    survivor.Execute(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                     {id});
}

} // namespace

class TestDbTransaction : public QObject {
    Q_OBJECT
private slots:
    void closingKeepsWhatOnCloseSays_data();
    void closingKeepsWhatOnCloseSays();
    void failedWorkLeavesNothingAndKeepsItsError_data();
    void failedWorkLeavesNothingAndKeepsItsError();
};

void TestDbTransaction::closingKeepsWhatOnCloseSays_data() {
    QTest::addColumn<Transaction::OnClose>("onClose");
    QTest::addColumn<bool>("byClosingTheConnection");
    QTest::addColumn<int>("kept");
    QTest::newRow("padrão, destruída") << Transaction::OnClose::Rollback << false << 0;
    QTest::newRow("padrão, conexão fechada") << Transaction::OnClose::Rollback << true << 0;
    QTest::newRow("commit ao fechar, destruída") << Transaction::OnClose::Commit << false << 1;
    QTest::newRow("commit ao fechar, conexão fechada") << Transaction::OnClose::Commit << true << 1;
}

void TestDbTransaction::closingKeepsWhatOnCloseSays() {
    QFETCH(Transaction::OnClose, onClose);
    QFETCH(bool, byClosingTheConnection);
    QFETCH(int, kept);
    ztest::TempDatabase f(schema);
    // Held by pointer so that the test picks the moment of destruction, before the count.
    auto tr = std::make_unique<Transaction>(&f.connection(), onClose);
    insertRow(*tr);
    if (byClosingTheConnection) {
        f.connection().Close();
        // The transaction object outlives the connection here, yet must no longer count as active.
        // Reopening is needed only for the count.
        QVERIFY(!tr->Active());
        f.connection().Open();
    } else {
        tr.reset();
    }
    QCOMPARE(rows(f.connection()), kept);
}

// The work throws before its commit: nothing of it stays, and the caller gets the work's own
// error, also when the rollback that follows fails too.
void TestDbTransaction::failedWorkLeavesNothingAndKeepsItsError_data() {
    QTest::addColumn<bool>("rollbackFails");
    QTest::newRow("desfeita") << false;
    QTest::newRow("desfazer também falha") << true;
}

void TestDbTransaction::failedWorkLeavesNothingAndKeepsItsError() {
    QFETCH(bool, rollbackFails);
    ztest::TempDatabase f(schema);
    // The work runs on a second connection, which leaves the first one usable for counting after
    // the second is lost.
    const auto workstation = f.connect();
    // Registered before the work, because the warning appears while tr is being destroyed; QTest
    // fails the case if it never arrives.
    if (rollbackFails)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^A transação não pôde ser "
                                                               "encerrada: .+")));
    try {
        // Declared inside the try, so unwinding destroys tr before the handler runs. An exception
        // leaving that destructor would terminate the program instead of reaching the catch.
        Transaction tr(workstation.get());
        insertRow(tr);
        if (rollbackFails)
            loseConnection(tr, f.connection());
        throw std::invalid_argument("trabalho recusado");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(e.what(), "trabalho recusado");
    }
    QCOMPARE(rows(f.connection()), 0);
}

QTEST_GUILESS_MAIN(TestDbTransaction)
#include "tst_db_transaction.moc"
