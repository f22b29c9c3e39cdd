// The data layer through a Firebird server on loopback (several workstations).

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"

#include "zelvora_build_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zdb;

class TestDbServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void serverAddressForms_data();
    void serverAddressForms();
    void lockConflictBetweenWorkstationsThroughTheServer();

private:
    QStringList params() const;
    std::unique_ptr<Database> connect(const QString &name) const;

    QString m_host;
    QString m_password;
    QTemporaryDir m_dir;
    QString m_path;
};

QStringList TestDbServer::params() const
{
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + m_password};
}

std::unique_ptr<Database> TestDbServer::connect(const QString &name) const
{
    auto db = std::make_unique<Database>();
    db->SetDatabaseName(name);
    db->SetParams(params());
    db->Open();
    return db;
}

void TestDbServer::initTestCase()
{
    m_host = qEnvironmentVariable("ZELVORA_TEST_SERVER", QStringLiteral("127.0.0.1"));
    m_password = qEnvironmentVariable("ZELVORA_TEST_SERVER_PASSWORD",
                                      QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    // The server runs as its own user: the folder must be open to it.
    QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7777));
    m_path = m_dir.filePath(QStringLiteral("servidor.fdb"));
    Database db;
    db.SetDatabaseName(m_host + u':' + m_path);
    db.SetParams(params());
    try {
        db.CreateDatabase();
    } catch (const ServerError &e) {
        const QString why = QStringLiteral("Servidor Firebird indisponível em %1: %2").arg(m_host, e.message());
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    for (const char *ddl : {"CREATE TABLE FUNC (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))",
                            "INSERT INTO FUNC VALUES (1, 'Ana')", "INSERT INTO FUNC VALUES (2, 'João')"})
        db.Execute(QString::fromUtf8(ddl));
}

void TestDbServer::cleanupTestCase()
{
    try {
        if (auto db = connect(m_host + u':' + m_path))
            db->DropDatabase();
    } catch (const Error &) {
    }
}

void TestDbServer::serverAddressForms_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("host:caminho") << QString(m_host + u':');
    QTest::newRow("host/porta:caminho") << QString(m_host + QStringLiteral("/3050:"));
}

void TestDbServer::serverAddressForms()
{
    QFETCH(QString, prefix);
    auto db = connect(prefix + m_path);
    Query q;
    q.SetDatabase(db.get());
    Transaction tr(db.get());
    q.SetTransaction(&tr);
    q.SetSQL({QStringLiteral("select A.MON$REMOTE_PROTOCOL as PROTOCOLO, F.NOME from FUNC F"),
              QStringLiteral("cross join MON$ATTACHMENTS A"),
              QStringLiteral("where A.MON$ATTACHMENT_ID = CURRENT_CONNECTION and F.COD = :COD")});
    q.ParamByName(QStringLiteral("COD")).SetAsInteger(2);
    q.Open();
    QVERIFY(q.FieldByName(QStringLiteral("PROTOCOLO"))->AsString().startsWith(QStringLiteral("TCP")));
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("João"));
}

void TestDbServer::lockConflictBetweenWorkstationsThroughTheServer()
{
    auto dbA = connect(m_host + u':' + m_path);
    auto dbB = connect(m_host + u':' + m_path);
    Transaction trA(dbA.get()), trB(dbB.get());
    UpdateSql upA, upB;
    Query qA, qB;
    for (auto [q, tr, up] : {std::tuple{&qA, &trA, &upA}, std::tuple{&qB, &trB, &upB}}) {
        q->SetTransaction(tr);
        q->SetSQL({QStringLiteral("select * from FUNC where COD = 1")});
        q->SetCachedUpdates(true);
        up->SetModifySQL({QStringLiteral("UPDATE FUNC SET NOME = :NOME WHERE COD = :OLD_COD")});
        q->SetUpdateObject(up);
        q->AfterPost = [](Query &self) { self.ApplyUpdates(); };
        q->Open();
    }
    qB.Edit();
    qB.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("B"));
    qB.Post();
    qA.Edit();
    qA.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("A"));
    QVERIFY_THROWS_EXCEPTION(LockConflict, qA.Post());
    QCOMPARE(qA.State(), DatasetState::Edit);
    QCOMPARE(qA.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("A"));
    trB.CommitRetaining();
    qA.Post();
    trA.CommitRetaining();
    QCOMPARE(dbB->Execute(QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).value(0).toString(),
             QStringLiteral("A"));
}

QTEST_GUILESS_MAIN(TestDbServer)
#include "tst_db_server.moc"
