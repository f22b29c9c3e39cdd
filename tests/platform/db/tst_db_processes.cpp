// One embedded database file opened by two processes at once, as two programs of the suite
// on one workstation open it: both read, one writes, the other sees it once committed, and
// a lock conflict between them behaves as between two workstations.
//
// The other process is this executable again, started with "--outro-processo FILE": it
// opens FILE embedded and answers one line per command read from its input:
//   le              the name of FUNC 1           altera NOME   UPDATE, not committed
//   grava           commit (retaining)           fim           ends

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSql.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QTextStream>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

using namespace zdb;

namespace {

int otherProcess(const QString &file) {
    QTextStream out(stdout);
    Database db;
    db.SetDatabaseName(file);
    db.SetParams(zdatabase::Location(file).params());
    Transaction tr(&db);
    Query q;
    q.SetTransaction(&tr);
    q.SetSQL({QStringLiteral("select NOME from FUNC where COD = 1")});
    try {
        db.Open();
        out << "aberto" << Qt::endl;
    } catch (const Error &e) {
        out << "erro " << e.message().simplified() << Qt::endl;
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line);
        try {
            if (command == u"le") {
                q.Close();
                q.Open();
                out << q.FieldByName(QStringLiteral("NOME"))->AsString() << Qt::endl;
            } else if (command.startsWith(u"altera ")) {
                tr.Execute(QStringLiteral("UPDATE FUNC SET NOME = ? WHERE COD = 1"),
                           {command.mid(7)});
                out << "ok" << Qt::endl;
            } else if (command == u"grava") {
                tr.CommitRetaining();
                out << "ok" << Qt::endl;
            } else {
                break;
            }
        } catch (const Error &e) {
            out << "erro " << e.message().simplified() << Qt::endl;
        }
    }
    return 0;
}

} // namespace

class TestDbProcesses : public QObject {
    Q_OBJECT
private slots:
    void twoProcessesShareOneEmbeddedFile();

private:
    QString ask(QProcess &other, const QString &command);
};

QString TestDbProcesses::ask(QProcess &other, const QString &command) {
    if (!command.isEmpty())
        other.write(command.toUtf8() + '\n');
    while (!other.canReadLine())
        if (!other.waitForReadyRead(10000))
            return QStringLiteral("(sem resposta: %1)")
                .arg(QString::fromLocal8Bit(other.readAllStandardError()));
    return QString::fromUtf8(other.readLine()).trimmed();
}

void TestDbProcesses::twoProcessesShareOneEmbeddedFile() {
    ztest::TempDatabase f(
        {QStringLiteral("CREATE TABLE FUNC (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40))"),
         QStringLiteral("INSERT INTO FUNC VALUES (1, 'Ana')")});
    Query mine;
    UpdateSql up;
    mine.SetTransaction(&f.transaction());
    mine.SetSQL({QStringLiteral("select * from FUNC where COD = 1")});
    up.SetRefreshSQL({QStringLiteral("SELECT * FROM FUNC WHERE COD = :COD")});
    up.SetModifySQL({QStringLiteral("UPDATE FUNC SET"), QStringLiteral("  NOME = :NOME"),
                     QStringLiteral("WHERE COD = :OLD_COD")});
    mine.SetCachedUpdates(true);
    mine.SetUpdateObject(&up);
    mine.AfterPost = [](Query &self) { self.ApplyUpdates(); };
    mine.Open();
    Field *nome = mine.FieldByName(QStringLiteral("NOME"));

    QProcess other;
    other.setProcessChannelMode(QProcess::SeparateChannels);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--outro-processo"), f.filePath()});
    QVERIFY(other.waitForStarted());
    const auto end = qScopeGuard([&] {
        other.write("fim\n");
        if (!other.waitForFinished(10000))
            other.kill();
    });
    QCOMPARE(ask(other, {}), QStringLiteral("aberto"));

    // Both read.
    QCOMPARE(ask(other, QStringLiteral("le")), QStringLiteral("Ana"));
    QCOMPARE(nome->AsString(), QStringLiteral("Ana"));

    // The other holds the row: this one is refused at once and keeps what was typed.
    QCOMPARE(ask(other, QStringLiteral("altera Bia")), QStringLiteral("ok"));
    mine.Close();
    mine.Open();
    QCOMPARE(nome->AsString(), QStringLiteral("Ana"));
    mine.Edit();
    nome->SetAsString(QStringLiteral("Carla"));
    f.transaction().EnsureActive();
    QVERIFY_THROWS_EXCEPTION(LockConflict, mine.Post());
    QCOMPARE(mine.State(), DatasetState::Edit);
    QCOMPARE(nome->AsString(), QStringLiteral("Carla"));

    // Committed there, seen here; what was typed over the old name is not written over it.
    QCOMPARE(ask(other, QStringLiteral("grava")), QStringLiteral("ok"));
    QVERIFY_THROWS_EXCEPTION(RowChanged, mine.Post());
    mine.Cancel();
    QCOMPARE(nome->AsString(), QStringLiteral("Bia"));

    // This one writes; the other sees it after the commit.
    mine.Edit();
    nome->SetAsString(QStringLiteral("Carla"));
    mine.Post();
    QCOMPARE(ask(other, QStringLiteral("le")), QStringLiteral("Bia"));
    f.transaction().CommitRetaining();
    QCOMPARE(ask(other, QStringLiteral("le")), QStringLiteral("Carla"));
}

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--outro-processo") == 0)
        return otherProcess(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestDbProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_db_processes.moc"
