// Faults found in review: what the client shows after a retaining rollback, and a change
// written to a row that is no longer on the server.

#include "DbTestFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QtTest>

using namespace zdb;

namespace {

const QStringList schema{
    QStringLiteral("CREATE TABLE CAD (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"),
    QStringLiteral("CREATE GENERATOR GEN_CAD"),
    QStringLiteral("SET GENERATOR GEN_CAD TO 10"),
    QStringLiteral("INSERT INTO CAD VALUES (1, 'Ana')"),
    QStringLiteral("INSERT INTO CAD VALUES (2, 'Bruno')"),
    QStringLiteral("INSERT INTO CAD VALUES (3, 'Carla')"),
    QStringLiteral(
        "CREATE TABLE ITEM (CODITEM INTEGER NOT NULL PRIMARY KEY, COD INTEGER, DESCR VARCHAR(20))"),
    QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'Ana 1')"),
    QStringLiteral("INSERT INTO ITEM VALUES (2, 1, 'Ana 2')"),
    QStringLiteral("INSERT INTO ITEM VALUES (3, 2, 'Bruno 1')"),
};

// A dataset over CAD; cached with every change applied at once (as the data module has
// them) or written directly.
struct Cadastro {
    Cadastro(Database &db, Transaction &tr, bool cached) {
        q.setObjectName(QStringLiteral("QCad"));
        q.SetDatabase(&db);
        q.SetTransaction(&tr);
        q.SetSQL({QStringLiteral("select * from CAD order by COD")});
        q.AddField(QStringLiteral("COD"), FieldType::Integer);
        q.AddField(QStringLiteral("NOME"), FieldType::String, 40);
        q.SetGenerator(QStringLiteral("COD"), QStringLiteral("GEN_CAD"));
        up.SetRefreshSQL({QStringLiteral("SELECT * FROM CAD WHERE COD = :COD")});
        up.SetModifySQL(
            {QStringLiteral("UPDATE CAD SET COD = :COD, NOME = :NOME WHERE COD = :OLD_COD")});
        up.SetInsertSQL({QStringLiteral("INSERT INTO CAD (COD, NOME) VALUES (:COD, :NOME)")});
        up.SetDeleteSQL({QStringLiteral("DELETE FROM CAD WHERE COD = :OLD_COD")});
        q.SetUpdateObject(&up);
        q.SetCachedUpdates(cached);
        if (cached) {
            q.AfterPost = [](Query &self) { self.ApplyUpdates(); };
            q.AfterDelete = [](Query &self) { self.ApplyUpdates(); };
        }
    }
    QStringList names() {
        QStringList n;
        for (int r = 0; r < q.RecordCount(); ++r)
            n << q.RowValue(r, q.FieldByName(QStringLiteral("NOME"))).toString();
        return n;
    }
    Field *f(const char *name) { return q.FieldByName(QLatin1String(name)); }

    Query q;
    UpdateSql up;
};

QStringList serverNames(Database &db) {
    QStringList n;
    // One row at a time keeps to Execute's single-row answer.
    for (int cod : {1, 2, 3, 11})
        if (const QVariantList row =
                db.Execute(QStringLiteral("SELECT NOME FROM CAD WHERE COD = ?"), {cod});
            !row.isEmpty())
            n << row.value(0).toString();
    return n;
}

} // namespace

class TestDbReview : public QObject {
    Q_OBJECT
private slots:
    void cachedOrDirect_data();
    void rollbackRetainingShowsWhatTheServerHas_data() { cachedOrDirect_data(); }
    void rollbackRetainingShowsWhatTheServerHas();
    void postToARowDeletedElsewhereIsRefused_data() { cachedOrDirect_data(); }
    void postToARowDeletedElsewhereIsRefused();
    void detailInEditFollowsTheMasterOnceSaved();
    void unappliedDetailChangesSurviveAMasterMove();
};

void TestDbReview::cachedOrDirect_data() {
    QTest::addColumn<bool>("cached");
    QTest::newRow("cached, applied at once") << true;
    QTest::newRow("written directly") << false;
}

// A row posted (written, not committed), one appended and one deleted, then the screen's
// cancel path: the rows shown go back to what the server holds, and a later save of the
// row writes what is shown.
void TestDbReview::rollbackRetainingShowsWhatTheServerHas() {
    QFETCH(bool, cached);
    DbTestFixture fx(schema);
    Cadastro c(fx.db, fx.tr, cached);
    c.q.Open();
    c.q.FetchAll();
    c.q.Edit();
    c.f("NOME")->SetAsString(QStringLiteral("Ana Alterada"));
    c.q.Post();
    c.q.Append();
    c.f("NOME")->SetAsString(QStringLiteral("Nova"));
    c.q.Post();
    QVERIFY(c.q.Locate(QStringLiteral("COD"), 3));
    c.q.Delete();
    QCOMPARE(c.names(), (QStringList{QStringLiteral("Ana Alterada"), QStringLiteral("Bruno"),
                                     QStringLiteral("Nova")}));

    c.q.Cancel();
    fx.tr.RollbackRetaining();

    QVERIFY(c.q.Active());
    QCOMPARE(c.q.State(), DatasetState::Browse);
    QVERIFY(!c.q.UpdatesPending());
    QCOMPARE(c.names(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno"),
                                     QStringLiteral("Carla")}));

    // Saving Bruno now writes only Bruno's change: the rolled-back name stays rolled back.
    QVERIFY(c.q.Locate(QStringLiteral("COD"), 2));
    c.q.Edit();
    c.f("NOME")->SetAsString(QStringLiteral("Bruno Lima"));
    c.q.Post();
    fx.tr.CommitRetaining();
    QCOMPARE(serverNames(fx.db), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bruno Lima"),
                                              QStringLiteral("Carla")}));
}

// Another workstation deleted the row after it was read: saving an edit of it must not
// report success while nothing was written.
void TestDbReview::postToARowDeletedElsewhereIsRefused() {
    QFETCH(bool, cached);
    DbTestFixture fx(schema);
    Cadastro c(fx.db, fx.tr, cached);
    c.q.Open();
    QVERIFY(c.q.Locate(QStringLiteral("COD"), 2));
    {
        std::unique_ptr<Database> other = fx.connectAgain();
        other->Execute(QStringLiteral("DELETE FROM CAD WHERE COD = 2"));
    }
    c.q.Edit();
    c.f("NOME")->SetAsString(QStringLiteral("Bruno Lima"));
    try {
        c.q.Post();
        QFAIL("a save that wrote nothing was taken as done");
    } catch (const Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("não existe mais")), qPrintable(e.message()));
    }
    QCOMPARE(c.q.State(), DatasetState::Edit);
    QCOMPARE(c.f("NOME")->AsString(), QStringLiteral("Bruno Lima"));
    QVERIFY(!c.q.UpdatesPending());
    c.q.Cancel();
}

// The master moves while a detail row is in edit: the edit is kept (and saved by its own
// Post), and the detail then shows the new master's rows, not the old ones.
void TestDbReview::detailInEditFollowsTheMasterOnceSaved() {
    DbTestFixture fx(schema);
    Cadastro master(fx.db, fx.tr, true);
    DataSource ds;
    ds.SetDataSet(&master.q);
    Query detail;
    UpdateSql up;
    detail.SetDatabase(&fx.db);
    detail.SetTransaction(&fx.tr);
    detail.SetSQL({QStringLiteral("select * from ITEM where COD = :COD order by CODITEM")});
    up.SetModifySQL(
        {QStringLiteral("UPDATE ITEM SET DESCR = :DESCR WHERE CODITEM = :OLD_CODITEM")});
    detail.SetUpdateObject(&up);
    detail.SetDataSource(&ds);
    master.q.Open();
    detail.Open();
    detail.FetchAll();
    QCOMPARE(detail.RecordCount(), 2);
    detail.Edit();
    detail.FieldByName(QStringLiteral("DESCR"))->SetAsString(QStringLiteral("Ana um"));
    master.q.Next(); // Bruno

    QCOMPARE(detail.State(), DatasetState::Edit);
    QCOMPARE(detail.FieldByName(QStringLiteral("DESCR"))->AsString(), QStringLiteral("Ana um"));
    detail.Post();
    QCOMPARE(fx.db.Execute(QStringLiteral("SELECT COUNT(*) FROM ITEM WHERE DESCR = 'Ana um'"), {})
                 .value(0)
                 .toInt(),
             0);
    fx.tr.CommitRetaining();
    QCOMPARE(fx.db.Execute(QStringLiteral("SELECT DESCR FROM ITEM WHERE CODITEM = 1"), {})
                 .value(0)
                 .toString(),
             QStringLiteral("Ana um"));
    detail.FetchAll();
    QCOMPARE(detail.RecordCount(), 1);
    QCOMPARE(detail.FieldByName(QStringLiteral("DESCR"))->AsString(), QStringLiteral("Bruno 1"));

    // The same after a Cancel.
    detail.Edit();
    detail.FieldByName(QStringLiteral("DESCR"))->SetAsString(QStringLiteral("x"));
    master.q.Next(); // Carla: no items
    detail.Cancel();
    QVERIFY(detail.IsEmpty());
}

// A detail with cached changes not yet applied: a master move must not throw them away.
void TestDbReview::unappliedDetailChangesSurviveAMasterMove() {
    DbTestFixture fx(schema);
    Cadastro master(fx.db, fx.tr, true);
    DataSource ds;
    ds.SetDataSet(&master.q);
    Query detail;
    UpdateSql up;
    detail.SetDatabase(&fx.db);
    detail.SetTransaction(&fx.tr);
    detail.SetSQL({QStringLiteral("select * from ITEM where COD = :COD order by CODITEM")});
    up.SetModifySQL(
        {QStringLiteral("UPDATE ITEM SET DESCR = :DESCR WHERE CODITEM = :OLD_CODITEM")});
    detail.SetUpdateObject(&up);
    detail.SetCachedUpdates(true);
    detail.SetDataSource(&ds);
    master.q.Open();
    detail.Open();
    detail.Edit();
    detail.FieldByName(QStringLiteral("DESCR"))->SetAsString(QStringLiteral("Ana um"));
    detail.Post();
    master.q.Next(); // Bruno

    QVERIFY(detail.UpdatesPending());
    detail.ApplyUpdates();
    fx.tr.CommitRetaining();
    QCOMPARE(fx.db.Execute(QStringLiteral("SELECT DESCR FROM ITEM WHERE CODITEM = 1"), {})
                 .value(0)
                 .toString(),
             QStringLiteral("Ana um"));
    detail.FetchAll();
    QCOMPARE(detail.RecordCount(), 1);
    QCOMPARE(detail.FieldByName(QStringLiteral("DESCR"))->AsString(), QStringLiteral("Bruno 1"));
}

QTEST_GUILESS_MAIN(TestDbReview)
#include "tst_db_review.moc"
