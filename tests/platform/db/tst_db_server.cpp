// The data layer through a Firebird server on loopback (several workstations).

#include "platform/db/Database.h"
#include "platform/db/DeclareFields.h"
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
    void saveWritesOnlyWhatChangedAndRefusesAnOverwrite();
    void readValuesComparedExactly_data();
    void readValuesComparedExactly();

private:
    QStringList params() const;
    std::unique_ptr<Database> connect(const QString &name) const;

    QString m_host;
    QString m_password;
    QTemporaryDir m_dir;
    QString m_path;
};

QStringList TestDbServer::params() const {
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + m_password};
}

std::unique_ptr<Database> TestDbServer::connect(const QString &name) const {
    auto db = std::make_unique<Database>();
    db->SetDatabaseName(name);
    db->SetParams(params());
    db->Open();
    return db;
}

void TestDbServer::initTestCase() {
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
        const QString why =
            QStringLiteral("Servidor Firebird indisponível em %1: %2").arg(m_host, e.message());
        if (qEnvironmentVariable("CI") == u"true")
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    for (const char *ddl :
         {"CREATE TABLE FUNC (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))",
          "INSERT INTO FUNC VALUES (1, 'Ana')", "INSERT INTO FUNC VALUES (2, 'João')",
          "CREATE TABLE CAD (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
          "SIGLA CHAR(3), SALARIO DOUBLE PRECISION, VALOR NUMERIC(18,2), TAXA FLOAT, "
          "DATA DATE, OBS VARCHAR(20))"})
        db.Execute(QString::fromUtf8(ddl));
}

void TestDbServer::cleanupTestCase() {
    try {
        if (auto db = connect(m_host + u':' + m_path))
            db->DropDatabase();
    } catch (const Error &) {
    }
}

// ZELVORA_TEST_SERVER is "host" or "host/port": the port form names the server's port, the
// bare form only reaches a server on the default port.
void TestDbServer::serverAddressForms_data() {
    QTest::addColumn<QString>("prefix");
    const QString host = m_host.section(u'/', 0, 0);
    const QString port = m_host.contains(u'/') ? m_host.section(u'/', 1) : QStringLiteral("3050");
    if (port == QLatin1String("3050"))
        QTest::newRow("host:caminho") << QString(host + u':');
    QTest::newRow("host/porta:caminho") << QString(host + u'/' + port + u':');
}

void TestDbServer::serverAddressForms() {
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
    QVERIFY(
        q.FieldByName(QStringLiteral("PROTOCOLO"))->AsString().startsWith(QStringLiteral("TCP")));
    QCOMPARE(q.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("João"));
}

void TestDbServer::lockConflictBetweenWorkstationsThroughTheServer() {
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
    // B's committed name is not overwritten by what A typed over the name it had read:
    // cancelling shows B's name, and typing again saves.
    QVERIFY_THROWS_EXCEPTION(RowChanged, qA.Post());
    QCOMPARE(qA.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("A"));
    qA.Cancel();
    QCOMPARE(qA.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("B"));
    qA.Edit();
    qA.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("A"));
    qA.Post();
    trA.CommitRetaining();
    QCOMPARE(
        dbB->Execute(QStringLiteral("SELECT NOME FROM FUNC WHERE COD = 1")).value(0).toString(),
        QStringLiteral("A"));
}

namespace {

constexpr ColumnLayout CadColumns[] = {
    {"COD", FieldType::Integer, 0, 0, true},
    {"NOME", FieldType::String, 40},
    {"SIGLA", FieldType::FixedChar, 3},
    {"SALARIO", FieldType::Double},
    {"VALOR", FieldType::Numeric, 18, 2},
    {"TAXA", FieldType::Float},
    {"DATA", FieldType::Date},
    {"OBS", FieldType::String, 20},
};
constexpr const char *CadKey[] = {"COD"};
constexpr TableLayout Cad{"CAD", CadColumns, CadKey, nullptr};

// One workstation's dataset over a CAD row, set up as the data module sets up its registries:
// fields and update statements from the table's layout (every column in the modify statement
// keyed by the old key, the refresh statement), cached updates, and each post applied at once.
struct Workstation {
    Workstation(std::unique_ptr<Database> database, int cod)
        : db(std::move(database)), tr(db.get()) {
        q.SetTransaction(&tr);
        q.SetSQL({QStringLiteral("select * from CAD where COD = %1").arg(cod)});
        DeclareFields(q, Cad);
        q.FieldByName(QStringLiteral("NOME"))->SetDisplayLabel(QStringLiteral("Nome"));
        q.FieldByName(QStringLiteral("SALARIO"))->SetDisplayLabel(QStringLiteral("Salário"));
        up.SetFromLayout(Cad);
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&up);
        q.AfterPost = [](Query &self) { self.ApplyUpdates(); };
        q.Open();
    }
    // The record screen's save: post (applied at once), commit with retaining.
    void save(const QString &field, const QVariant &value) {
        q.Edit();
        q.FieldByName(field)->SetValue(value);
        tr.EnsureActive();
        q.Post();
        tr.CommitRetaining();
    }
    QVariant value(const QString &field) const { return q.FieldByName(field)->Value(); }

    std::unique_ptr<Database> db;
    Transaction tr;
    UpdateSql up;
    Query q;
};

} // namespace

// A saves the name, then B the salary: both stay (only what changed is written). A, which
// read the salary before B saved it, is then refused when it changes the salary: the row is
// back in edit with the typed value; cancelling shows B's salary; typing again saves.
// A row another workstation deleted is refused as gone, not as changed.
void TestDbServer::saveWritesOnlyWhatChangedAndRefusesAnOverwrite() {
    const QString name = m_host + u':' + m_path;
    connect(name)->Execute(QStringLiteral("INSERT INTO CAD (COD, NOME, SIGLA, SALARIO, VALOR) "
                                          "VALUES (10, 'Ana', 'AN', 1000, 5)"));
    Workstation a(connect(name), 10), b(connect(name), 10);

    a.save(QStringLiteral("NOME"), QStringLiteral("Ana Maria"));
    b.save(QStringLiteral("SALARIO"), 2500.5);
    const QVariantList row =
        a.db->Execute(QStringLiteral("SELECT NOME, SALARIO FROM CAD WHERE COD = 10"));
    QCOMPARE(row.value(0).toString(), QStringLiteral("Ana Maria"));
    QCOMPARE(row.value(1).toDouble(), 2500.5);
    QCOMPARE(b.value(QStringLiteral("NOME")).toString(),
             QStringLiteral("Ana Maria")); // read back after the save

    try {
        a.save(QStringLiteral("SALARIO"), 3000.0);
        QFAIL("the salary another workstation saved was overwritten");
    } catch (const RowChanged &e) {
        QVERIFY2(e.message().contains(QStringLiteral("outra estação")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("Salário")), qPrintable(e.message()));
        QVERIFY2(!e.message().contains(QStringLiteral("não existe mais")), qPrintable(e.message()));
    }
    QCOMPARE(a.q.State(), DatasetState::Edit);
    QCOMPARE(a.value(QStringLiteral("SALARIO")).toDouble(), 3000.0);
    QCOMPARE(
        a.db->Execute(QStringLiteral("SELECT SALARIO FROM CAD WHERE COD = 10")).value(0).toDouble(),
        2500.5);
    a.q.Cancel();
    a.tr.RollbackRetaining();
    QCOMPARE(a.value(QStringLiteral("SALARIO")).toDouble(), 2500.5);
    a.save(QStringLiteral("SALARIO"), 3000.0);
    QCOMPARE(
        b.db->Execute(QStringLiteral("SELECT SALARIO FROM CAD WHERE COD = 10")).value(0).toDouble(),
        3000.0);

    b.db->Execute(QStringLiteral("DELETE FROM CAD WHERE COD = 10"));
    try {
        a.save(QStringLiteral("NOME"), QStringLiteral("Ana M."));
        QFAIL("a save of a deleted row was taken as saved");
    } catch (const RowChanged &e) {
        QFAIL(qPrintable(e.message()));
    } catch (const DataError &e) {
        QVERIFY2(e.message().contains(QStringLiteral("não existe mais")), qPrintable(e.message()));
    }
    QCOMPARE(a.q.State(), DatasetState::Edit);
}

void TestDbServer::readValuesComparedExactly_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("otherValue");
    QTest::addColumn<QVariant>("typed");
    QTest::newRow("double") << QStringLiteral("SALARIO") << QVariant(0.1) << QVariant(2000.0);
    QTest::newRow("numeric") << QStringLiteral("VALOR") << QVariant(7.77) << QVariant(8.88);
    QTest::newRow("float") << QStringLiteral("TAXA") << QVariant(0.25) << QVariant(0.5);
    QTest::newRow("char com brancos") << QStringLiteral("SIGLA") << QVariant(QStringLiteral("B"))
                                      << QVariant(QStringLiteral("C"));
    QTest::newRow("nulo") << QStringLiteral("OBS") << QVariant(QStringLiteral("da outra"))
                          << QVariant(QStringLiteral("desta"));
    QTest::newRow("data") << QStringLiteral("DATA") << QVariant(QDate(2024, 2, 29))
                          << QVariant(QDate(2025, 1, 1));
}

// Values as read come back to the server exactly: a double that is no round decimal, a
// NUMERIC with cents, a FLOAT, a CHAR kept with its padding, a NULL, a date. Changing one
// of them is never refused for nothing, and is refused once another workstation changed it.
void TestDbServer::readValuesComparedExactly() {
    QFETCH(QString, field);
    QFETCH(QVariant, otherValue);
    QFETCH(QVariant, typed);
    const QString name = m_host + u':' + m_path;
    static int nextCod = 20;
    const int cod = nextCod++;
    connect(name)->Execute(
        QStringLiteral("INSERT INTO CAD (COD, NOME, SIGLA, SALARIO, VALOR, TAXA, DATA, OBS) "
                       "VALUES (?, 'Bia', 'A', ?, 1234567.89, 0.1, '2023-05-31', NULL)"),
        {cod, 0.1 + 0.2});
    Workstation a(connect(name), cod), b(connect(name), cod);
    b.save(field, otherValue); // checked against the values inserted
    QVERIFY_THROWS_EXCEPTION(RowChanged, a.save(field, typed));
    QCOMPARE(a.q.State(), DatasetState::Edit);
    a.q.Cancel();
    QCOMPARE(a.value(field), b.value(field));
    a.save(field, typed); // checked against the values B saved, as read again
    QCOMPARE(a.value(field), Workstation(connect(name), cod).value(field));
}

QTEST_GUILESS_MAIN(TestDbServer)
#include "tst_db_server.moc"
