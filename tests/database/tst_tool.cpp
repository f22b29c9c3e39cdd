// zelvora-db as a user runs it: what it creates, and one clear line for every refusal.

#include "Rows.h"

#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "tests/support/TestDatabase.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

Run tool(const QStringList &args) {
    QProcess p;
    p.start(QStringLiteral(ZELVORA_DB_TOOL), args);
    if (!p.waitForFinished(120000))
        return {-1, {}, QStringLiteral("não terminou")};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestTool : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void refusalsAreOneLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString existing = m_dir.filePath("existente.fdb");
        QFile f(existing);
        f.open(QIODevice::WriteOnly);
        f.close();
        QTest::newRow("no command") << QStringList{} << "falta o comando";
        QTest::newRow("unknown command")
            << QStringList{"drop", "x.fdb"} << "comando desconhecido: drop";
        QTest::newRow("no database") << QStringList{"create"} << "falta o banco de dados";
        QTest::newRow("unknown option")
            << QStringList{"create", "x.fdb", "--force"} << "opção desconhecida: --force";
        QTest::newRow("option of another command")
            << QStringList{"create", "x.fdb", "--employees", "3"}
            << "opção desconhecida: --employees";
        QTest::newRow("missing value")
            << QStringList{"synth", "x.fdb", "--employees"} << "falta o valor de --employees";
        QTest::newRow("bad number") << QStringList{"synth", "x.fdb", "--employees", "dez"}
                                    << "--employees precisa de um número inteiro positivo: dez";
        QTest::newRow("no customer")
            << QStringList{"handover", "x.fdb"} << "falta a opção --customer";
        QTest::newRow("bad mac") << QStringList{"handover", "x.fdb", "--customer",
                                                "1",        "--mac", "001A2B"}
                                 << "--mac precisa de seis pares hexadecimais";
        QTest::newRow("database exists")
            << QStringList{"create", existing}
            << QStringLiteral("O banco de dados %1 já existe.").arg(existing);
        QTest::newRow("folder cannot be made")
            << QStringList{"create", existing + "/x.fdb"} << "Não foi possível criar a pasta";
        QTest::newRow("settings without dir")
            << QStringList{"settings", m_dir.path()} << "falta a opção --dir";
        QTest::newRow("settings name no user")
            << QStringList{"settings", m_dir.path(), "--dir", "/x", "--user", "OUTRO"}
            << "opção desconhecida: --user";
        QTest::newRow("not a database")
            << QStringList{"handover", existing, "--customer", "1", "--mac", "00-1A-2B-3C-4D-5E"}
            << "zelvora-db: ";
    }
    void refusalsAreOneLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const Run r = tool(args);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.startsWith("zelvora-db: "), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(r.out.isEmpty());
    }

    void createsDemoAndHandsOver() {
        const QString path = m_dir.filePath("demo.fdb");
        Run r = tool({"demo", path});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = tool({"handover", path, "--customer", "2", "--mac", "0a-1b-2c-3d-4e-5f"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        r = tool({"handover", path, "--customer", "42", "--mac", "0A-1B-2C-3D-4E-5F"});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("zelvora-db: O cliente 42 não está cadastrado.\n"));

        zdb::Database db;
        db.SetDatabaseName(path);
        db.SetParams({"user_name=SYSDBA", "password=" + ztest::testServerPassword()});
        db.Open();
        const auto g = dbtest::rows(db, "SELECT NOME, VALOR FROM VARSISGLOBAL");
        QCOMPARE(g.size(), 1);
        QCOMPARE(g[0].value("NOME").toString(), QStringLiteral("EMPRESA-0A-1B-2C-3D-4E-5F"));
        QCOMPARE(
            dbtest::rows(db, "SELECT VALOR FROM VARSISEMPRESA").value(0).value("VALOR").toString(),
            QStringLiteral("2"));
        QCOMPARE(
            dbtest::rows(db, "SELECT COUNT(*) AS N FROM FUNCIONARIOS").value(0).value("N").toInt(),
            12);
    }

    void createsMissingFolders() {
        const QString path = m_dir.filePath("novo/zelvora/dados/zelvora.gdb");
        const Run r = tool({"create", path});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFile::exists(path));
    }

    // A settings file that the programs read as a local Linux workstation.
    void writesWorkstationSettings() {
        const QString home = m_dir.filePath("estacao");
        const Run r = tool({"settings", home, "--dir", "/srv/dados", "--password", "segredo"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains("/srv/dados/zelvora/dados/zelvora.gdb"), qPrintable(r.out));
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        QCOMPARE(LeIni("Dados", "TIPOSERVIDOR"), QStringLiteral("L"));
        QCOMPARE(LeIni("Dados", "IP"), QString());
        QCOMPARE(LeIni("Dados", "DIR"), QStringLiteral("/srv/dados"));
        QCOMPARE(DecodificaTexto(LeIni("Dados", "SENHA"), DeslocamentoSenha),
                 QStringLiteral("segredo"));
        QVERIFY(LeIni("Dados", "SENHA") != QStringLiteral("segredo"));
        const TConfiguracao config = LeConfiguracao();
        QCOMPARE(NomeBanco(config, TSistema::Folha),
                 QStringLiteral("/srv/dados/zelvora/dados/zelvora.gdb"));
        QCOMPARE(ParametrosLogin(config), (QStringList{"user_name=SYSDBA", "password=segredo"}));
    }

    // The bureau address of a workstation, written by our own writer into a CRLF file:
    // the rest of the file stays as it was, the new line ends like the others.
    void writesTheBureauAddress() {
        const QString home = m_dir.filePath("estacao-scpc");
        QVERIFY(tool({"settings", home, "--dir", "/srv/dados"}).exitCode == 0);
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        GravaIni("SCPC", "CO", "7766");
        Run r = tool({"scpc", home, "--url", "http://127.0.0.1:8123"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(LeIni("SCPC", "URL"), QStringLiteral("http://127.0.0.1:8123"));
        QCOMPARE(LeIni("SCPC", "CO"), QStringLiteral("7766"));
        QCOMPARE(LeIni("Dados", "TIPOSERVIDOR"), QStringLiteral("L"));
        QFile f(ArquivoIni());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QCOMPARE(content.count("\r\n"), content.count('\n'));
        // What crivex would refuse to send to is not written: plain http off this computer
        // (the password goes in the address), a user part, a fragment, another scheme.
        for (const char *refused : {"ftp://x", "http://bureau.example.com",
                                    "https://cliente@bureau.example.com", "https://bureau#x"}) {
            r = tool({"scpc", home, "--url", refused});
            QCOMPARE(r.exitCode, 2);
            QVERIFY2(r.err.contains("Endereço do SCPC inválido"), qPrintable(r.err));
            QCOMPARE(LeIni("SCPC", "URL"), QStringLiteral("http://127.0.0.1:8123"));
        }
    }

    void synthAddsEmployees() {
        const QString path = m_dir.filePath("synth.fdb");
        const Run r = tool({"synth", path, "--employees", "250"});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        zdb::Database db;
        db.SetDatabaseName(path);
        db.SetParams({"user_name=SYSDBA", "password=" + ztest::testServerPassword()});
        db.Open();
        const auto n =
            dbtest::rows(db, "SELECT COUNT(*) AS N, MAX(CODFUNCIONARIO) AS M FROM FUNCIONARIOS");
        QCOMPARE(n[0].value("N").toInt(), 262);
        QCOMPARE(n[0].value("M").toInt(), 262);
        const auto m =
            dbtest::rows(db, "SELECT COUNT(*) AS N FROM MOVFUNCIONARIO WHERE CODFUNCIONARIO > 12");
        QCOMPARE(m[0].value("N").toInt(), 250 * 6);
        const auto v =
            dbtest::rows(db, "SELECT COUNT(*) AS N FROM MOVIMENTO WHERE CODFUNCIONARIO > 12");
        QVERIFY(v[0].value("N").toInt() > 0);
        // New rows of the programs draw keys after the synthetic ones.
        const auto gen =
            dbtest::rows(db, "SELECT GEN_ID(GEN_FUNCIONARIOS, 0) AS G FROM RDB$DATABASE");
        QCOMPARE(gen[0].value("G").toInt(), 262);
    }

    // A signal while synth fills the database: the tool says so and drops what it made, so
    // that the same command runs again.
    void synthInterruptedBySignal_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void synthInterruptedBySignal() {
        QFETCH(int, signal);
        const QString path = m_dir.filePath(QStringLiteral("interrompido-%1.fdb").arg(signal));
        QProcess p;
        p.start(QStringLiteral(ZELVORA_DB_TOOL), {"synth", path, "--employees", "2000000"});
        QVERIFY(p.waitForStarted());
        // Into the synthetic rows: the file exists and has grown past the demo data.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 8 * 1024 * 1024, 60000);
        ::kill(pid_t(p.processId()), signal);
        QVERIFY2(p.waitForFinished(15000), "the tool did not end");
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 128 + signal);
        QVERIFY2(
            err.contains(QStringLiteral("interrompido por %1: o banco incompleto %2 foi apagado")
                             .arg(signal == SIGINT ? "SIGINT" : "SIGTERM", path)),
            qPrintable(err));
        QVERIFY2(!err.contains(QStringLiteral("digitado")), qPrintable(err));
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestTool)
#include "tst_tool.moc"
