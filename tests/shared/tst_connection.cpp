// Connecting through the settings file: an embedded database and one on the loopback server.
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/forms/Application.h"
#include "shared/Instalacao.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/URegistra.h"
#include "shared/Ufuncoes.h"

#include "tests/support/TestDatabase.h"
#include "tests/support/Workstation.h"
#include "zelvora_build_config.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Creates an empty database under the given name and password and closes it again, so the
// connection checked later is the one ConectaBanco opens itself. The name may be a bare path or
// have the form server:path.
void createDatabase(const QString &name, const QString &password) {
    zdb::Database db;
    db.SetDatabaseName(name);
    db.SetParams({"user_name=SYSDBA", "password=" + password});
    db.CreateDatabase();
    db.Close();
}

} // namespace

class TestConnection : public QObject {
    Q_OBJECT
    ztest::WorkstationHome home_;

private slots:
    // Qt Test calls init before each test function. cancelledInstallationNeverConnects depends on
    // this reset: it must find no settings, though the cases before it wrote some.
    void init() {
        home_.reset();
        DefineSistema(TSistema::Folha);
    }

    void connectsToTheEmbeddedDatabaseOfALocalFolder() {
        QTemporaryDir base;
        // Despite its name, the helper's result is used as the path of the database file itself.
        // It must equal the path ConectaBanco derives from DIR, which the DatabaseName check below
        // confirms.
        const QString file = ztest::serverDataFolder(base.path());
        createDatabase(file, zelvora::build::DefaultDatabasePassword);
        // With MODO SERVIDOR, an empty IP and server type L, the expected name is the bare file
        // path: neither a host nor the ":\" of UNIDADE appears in it. SENHA is stored encoded and
        // must come out decoded in the connection parameters.
        GravaIni("DADOS", {{"MODO", "SERVIDOR"},
                           {"IP", ""},
                           {"UNIDADE", ":\\"},
                           {"SENHA", CodificaTexto(zelvora::build::DefaultDatabasePassword,
                                                   DeslocamentoSenha)},
                           {"TIPOSERVIDOR", "L"},
                           {"DIR", base.path()}});
        zdb::Database db;
        db.SetParams({"lc_ctype=NONE"}); // replaced, not added to
        ConectaBanco(db);
        QVERIFY(db.Connected());
        QCOMPARE(db.DatabaseName(), file);
        QCOMPARE(db.Params(),
                 QStringList({"user_name=SYSDBA",
                              QString("password=") + zelvora::build::DefaultDatabasePassword}));
        // The new database has no tables, so an execute block supplies the one row needed to prove
        // that statements really run.
        QCOMPARE(db.Execute("execute block returns (n integer) as begin n = 42; suspend; end")
                     .value(0)
                     .toInt(),
                 42);
        db.DropDatabase();
    }

    void aMissingDatabaseRaisesTheServersErrorAndKeepsTheFile() {
        QTemporaryDir base;
        GravaIni("DADOS", {{"SENHA", CodificaTexto("x", DeslocamentoSenha)},
                           {"TIPOSERVIDOR", "L"},
                           {"DIR", base.path()}});
        // The file is compared as raw bytes, so even a rewrite with the same values in another
        // layout would fail the test.
        QFile f(ArquivoIni());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        // The same QFile is opened again below, and opening one that is still open fails.
        f.close();
        zdb::Database db;
        QVERIFY_THROWS_EXCEPTION(zdb::ServerError, ConectaBanco(db));
        QVERIFY(!db.Connected());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // Without settings the connection is not attempted and nothing is shown; at a program's
    // start the installation dialog comes first, and cancelling it ends before any attempt.
    void cancelledInstallationNeverConnects() {
        zdb::Database db;
        QVERIFY_THROWS_EXCEPTION(EInstalacaoPendente, ConectaBanco(db));
        // The empty name shows that the exception came before ConectaBanco had set anything on the
        // database.
        QVERIFY(db.DatabaseName().isEmpty());
        // The click has to be queued first, because ComInstalacao blocks while the dialog is open;
        // the timer then fires inside the dialog's own event loop. The dialog is created out of
        // the test's reach, so it is looked up among the top-level windows.
        QTimer::singleShot(50, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<TFRegistra *>(w))
                    QTest::mouseClick(d->findChild<QPushButton *>("BtnCancelar"), Qt::LeftButton);
        });
        QVERIFY_THROWS_EXCEPTION(EInstalacaoCancelada, ComInstalacao([&] { ConectaBanco(db); }));
        QVERIFY(db.DatabaseName().isEmpty());
        QVERIFY(!db.Connected());
    }

    void connectsToTheServerWithTheDialogsLinuxSettings() {
        // Without a server this case is skipped on a workstation but fails where CI is "true", so
        // a build there cannot pass with the server case unrun.
        if (!ztest::serverAnswers()) {
            if (qgetenv("CI") == "true")
                QFAIL("the Firebird server does not answer");
            QSKIP("the Firebird server does not answer (scripts/fbserver.sh start)");
        }
        QTemporaryDir base;
        const QString file = ztest::serverDataFolder(base.path());
        createDatabase(ztest::testServer() + ":" + file, ztest::testServerPassword());

        // A new workstation: the dialog appears, the user picks Linux and types the server.
        QTimer::singleShot(50, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<TFRegistra *>(w);
                if (!d)
                    continue;
                // Linux is chosen before the folder is typed because that click sets EdDir to "/"
                // and would overwrite the text.
                QTest::mouseClick(d->findChild<QRadioButton *>("CbLinux"), Qt::LeftButton);
                QTest::keyClicks(d->findChild<QLineEdit *>("EdIP"), ztest::testServer());
                auto *senha = d->findChild<QLineEdit *>("EdSenha");
                // The field opens with the default password, and keyClicks adds to what is there.
                senha->clear();
                QTest::keyClicks(senha, ztest::testServerPassword());
                auto *dir = d->findChild<QLineEdit *>("EdDir");
                dir->setFocus();
                dir->clear();
                QTest::keyClicks(dir, base.path());
                QTest::keyClick(dir, Qt::Key_Return);
                if (d->isVisible()) // Enter did not confirm: end here instead of waiting
                    QTest::mouseClick(d->findChild<QPushButton *>("BtnCancelar"), Qt::LeftButton);
            }
        });
        zdb::Database db;
        // The first attempt finds no settings, which brings up the dialog; once it is confirmed
        // the connection is made from the file it wrote.
        ComInstalacao([&] { ConectaBanco(db); });
        QVERIFY(db.Connected());
        // The dialog stores the address with a colon at its end, so address and file path join
        // directly into server:path.
        QCOMPARE(db.DatabaseName(), ztest::testServer() + ":" + file);
        // The section was written as DADOS and is read as Dados: the case of a section name does
        // not matter.
        QCOMPARE(LeIni("Dados", "MODO"), QString("CLIENTE"));
        db.DropDatabase();

        // The wrong password: the server's refusal rises, nothing connects.
        GravaIni("DADOS", "SENHA", CodificaTexto("errada", DeslocamentoSenha));
        zdb::Database refused;
        QVERIFY_THROWS_EXCEPTION(zdb::ServerError, ConectaBanco(refused));
        QVERIFY(!refused.Connected());
    }
};

int main(int argc, char **argv) {
    // Widgets need a running application object, so it is created before the tests and outlives
    // them. The result of qExec becomes the exit code, zero when no test failed.
    zforms::Application app(argc, argv);
    TestConnection tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_connection.moc"
