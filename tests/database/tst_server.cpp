// Databases created through the loopback Firebird server (scripts/fbserver.sh start).

#include "Rows.h"

#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestServer : public QObject {
    Q_OBJECT

private slots:
    void demoDatabaseOnTheServer() {
        ZTEST_SERVER_DATABASE(db, ztest::Content::Demo);
        QVERIFY(db.name().startsWith(ztest::testServer() + u':'));
        const QDate first = db.demoMonth();
        const auto r =
            dbtest::rows(db.connection(), "SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, 2)",
                         {{"DATAI", first}, {"DATAF", first.addDays(27)}});
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].value("TOTALSALARIO").toDouble(), 1914.5);
        // A second workstation sees the same rows at the same time.
        auto other = db.connect();
        QCOMPARE(dbtest::rows(*other, "SELECT COUNT(*) AS N FROM FUNCIONARIOS")
                     .value(0)
                     .value("N")
                     .toInt(),
                 12);
    }

    void toolCreatesOnTheServer() {
        ZTEST_SERVER_DATABASE(probe, ztest::Content::Empty); // skips or fails without a server
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        const QString name = ztest::testServer() + u':' + dir.filePath("tool.fdb");
        QProcess p;
        p.start(QStringLiteral(ZELVORA_DB_TOOL),
                {"create", name, "--password", ztest::testServerPassword()});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY(QFile::exists(dir.filePath("tool.fdb")));

        // The server refuses a second creation with a one-line error.
        p.start(QStringLiteral(ZELVORA_DB_TOOL),
                {"create", name, "--password", ztest::testServerPassword()});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(err.startsWith("zelvora-db: ") && err.count(u'\n') == 1, qPrintable(err));

        // A wrong password is refused by the server, in one line.
        p.start(QStringLiteral(ZELVORA_DB_TOOL), {"handover", name, "--customer", "1", "--mac",
                                                  "00-1A-2B-3C-4D-5E", "--password", "errada"});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        const QString refused = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(refused.startsWith("zelvora-db: ") && refused.count(u'\n') == 1,
                 qPrintable(refused));
        QVERIFY2(!refused.contains("errada"), qPrintable(refused));

        zdb::Database db;
        db.SetDatabaseName(name);
        db.SetParams({"user_name=SYSDBA", "password=" + ztest::testServerPassword()});
        db.Open();
        db.DropDatabase();
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
