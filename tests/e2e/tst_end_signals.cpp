// SIGTERM and SIGINT end the real programs from any window, modal or not, on a workstation
// with the database on this computer (embedded) and on one that reaches it through the
// loopback server: the process ends within seconds, by the signal (not by a crash, and
// not by ignoring it), and the database is left detached.

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "tests/e2e/Programas.h"
#include "tests/support/Processes.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Xvfb.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

class TstEndSignals : public QObject {
    Q_OBJECT
    // Workstations: [on the server][with users].
    QTemporaryDir homes_[2][2];
    bool serverReady_ = false;

    // The program as a user starts it (crivex as the launching program does), in `env` with
    // the workstation folder `home`.
    static void startProgram(QProcess &process, const QString &program, const QString &home,
                             QProcessEnvironment env, QProcess::ProcessChannelMode channels) {
        env.insert("ZELVORA_HOME", home);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(channels);
        process.start(program == "remivo" ? QStringLiteral(REMIVO_EXE) : QStringLiteral(CRIVEX_EXE),
                      program == "crivex"
                          ? QStringList{QString::fromUtf8(zelvora::build::LaunchToken)}
                          : QStringList{});
    }

    // A workstation folder with the demo database (and the suite's hand-over rows for
    // crivex); without users when asked, so that remivo starts into its main window.
    bool prepare(const QString &home, bool onServer, bool withUsers) {
        const QString file = ztest::serverDataFolder(home);
        const QString name = onServer ? ztest::testServer() + ":" + file : file;
        QStringList demo = {"demo", name};
        if (onServer)
            demo << "--password" << ztest::testServerPassword();
        if (!ztest::Ferramenta(demo))
            return false;
        QStringList handover = {"handover", name, "--customer", "1"};
        if (onServer)
            handover << "--password" << ztest::testServerPassword();
        if (!ztest::Ferramenta(handover))
            return false;
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        GravaInstalacaoLinux(
            home, onServer ? ztest::testServerPassword() : zelvora::build::DefaultDatabasePassword,
            onServer ? ztest::testServer() + ":" : QString());
        if (!withUsers) {
            zdb::Database db;
            const TConfiguracao config = LeConfiguracao();
            db.SetDatabaseName(NomeBanco(config, TSistema::Folha));
            db.SetParams(ParametrosLogin(config));
            db.Open();
            db.Execute("DELETE FROM USUARIOS");
            db.Close();
        }
        return true;
    }

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("precisa de uma tela X (xvfb-run)");
        QVERIFY(prepare(homes_[0][0].path(), false, false));
        QVERIFY(prepare(homes_[0][1].path(), false, true));
        serverReady_ = ztest::serverAnswers() && prepare(homes_[1][0].path(), true, false) &&
                       prepare(homes_[1][1].path(), true, true);
    }

    // A session without XDG_RUNTIME_DIR: the programs set a private one of their own, so
    // Qt prints no warning a user cannot act on.
    void noRuntimeFolderWarning_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("window");
        QTest::newRow("remivo") << "remivo"
                                << "Zelvora-Folha de Pagamento";
        QTest::newRow("crivex") << "crivex"
                                << "CONSULTA SCPC";
    }
    void noRuntimeFolderWarning() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        const QString home = homes_[0][0].path();
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        GravaIni("SCPC", "CO", "7766");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        startProgram(process, program, home, env, QProcess::MergedChannels);
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ztest::JanelasDe(process.processId(), window).isEmpty(), 30000);
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        const QString output = QString::fromLocal8Bit(process.readAll());
        QVERIFY2(!output.contains("XDG_RUNTIME_DIR"), qPrintable(output));
        struct stat st = {};
        const QByteArray tmp =
            qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
        const QByteArray folder = tmp + "/zelvora-runtime-" + QByteArray::number(geteuid());
        QCOMPARE(::lstat(folder.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0700);
        QCOMPARE(st.st_uid, geteuid());
    }

    // With no session bus and a child started through QProcess::start on the user-interface
    // thread (preloaded), nothing the programs or their libraries start blocks the end signals
    // (what is left behind them, the session bus started on demand and the orphaned child,
    // this process adopts), and SIGTERM ends each of those.
    void startedProcessesKeepTheSignals_data() { noRuntimeFolderWarning_data(); }
    void startedProcessesKeepTheSignals() {
        QFETCH(QString, program);
        QFETCH(QString, window);
        const QString home = homes_[0][program == "crivex"].path();
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        GravaIni("SCPC", {{"CO", "7766"}, {"KEY", ""}});
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        auto notAdopting = qScopeGuard([] { prctl(PR_SET_CHILD_SUBREAPER, 0); });

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("LD_PRELOAD", QStringLiteral(QPROCESS_CHILD_PRELOAD));
        // A sanitized build's runtime must otherwise come first in the list of libraries.
        env.insert("ASAN_OPTIONS",
                   env.value("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
        startProgram(process, program, home, env, QProcess::ForwardedChannels);
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ztest::JanelasDe(process.processId(), window).isEmpty(), 30000);
        QTest::qWait(500);
        QList<qint64> started = ztest::descendantsOf(process.processId());
        auto endWhatIsLeft = qScopeGuard([&] { // when a check fails
            for (const qint64 pid : started)
                ::kill(pid_t(pid), SIGKILL);
            process.kill();
            process.waitForFinished(5000);
        });
        const auto isTheChild = [](qint64 pid) {
            QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
            const QByteArrayList words = command.open(QIODevice::ReadOnly)
                                             ? command.readAll().split('\0')
                                             : QByteArrayList();
            return words.size() == 3 && words[0].endsWith("sleep") && words[1] == "300";
        };
        QVERIFY2(std::any_of(started.cbegin(), started.cend(), isTheChild),
                 "the child started through QProcess is not there");
        for (const qint64 pid : started)
            QVERIFY2(ztest::blockedEndSignals(pid).isEmpty(), qPrintable(QString::number(pid)));

        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), SIGTERM);
        for (const qint64 pid : ztest::descendantsOf(QCoreApplication::applicationPid()))
            if (!started.contains(pid))
                started << pid;
        for (const qint64 pid : started) {
            const QStringList blockedThere = ztest::blockedEndSignals(pid);
            if (blockedThere == QStringList{ztest::NoProcess})
                continue;
            QVERIFY2(blockedThere.isEmpty(), qPrintable(QString::number(pid)));
            ::kill(pid_t(pid), SIGTERM);
            QVERIFY2(ztest::processEnds(pid, 5000), qPrintable(QString::number(pid)));
            waitpid(pid_t(pid), nullptr, WNOHANG);
        }
        endWhatIsLeft.dismiss();
    }

    void endsBySignal_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("onServer");
        QTest::addColumn<bool>("withUsers");
        QTest::addColumn<bool>("withCredentials");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("signal");
        for (const bool onServer : {false, true}) {
            const char *where = onServer ? "server" : "embedded";
            for (const int sig : {SIGTERM, SIGINT}) {
                const char *name = sig == SIGTERM ? "SIGTERM" : "SIGINT";
                QTest::addRow("remivo %s, login, %s", where, name)
                    << "remivo" << onServer << true << false << "Login" << sig;
                QTest::addRow("remivo %s, main window, %s", where, name)
                    << "remivo" << onServer << false << false << "Zelvora-Folha de Pagamento"
                    << sig;
                QTest::addRow("crivex %s, message box, %s", where, name)
                    << "crivex" << onServer << true << false << "Atenção" << sig;
                QTest::addRow("crivex %s, main window, %s", where, name)
                    << "crivex" << onServer << true << true << "CONSULTA SCPC" << sig;
            }
        }
    }
    void endsBySignal() {
        QFETCH(QString, program);
        QFETCH(bool, onServer);
        QFETCH(bool, withUsers);
        QFETCH(bool, withCredentials);
        QFETCH(QString, window);
        QFETCH(int, signal);
        if (onServer && !serverReady_) {
            if (qgetenv("CI") == "true")
                QFAIL("the Firebird server does not answer");
            QSKIP("the Firebird server does not answer (scripts/fbserver.sh start)");
        }
        const QString home = homes_[onServer][withUsers].path();
        qputenv("ZELVORA_HOME", home.toLocal8Bit());
        GravaIni("SCPC", {{"CO", withCredentials ? "7766" : ""}, {"KEY", ""}});

        QProcess process;
        startProgram(process, program, home, QProcessEnvironment::systemEnvironment(),
                     QProcess::ForwardedChannels);
        QVERIFY(process.waitForStarted());
        auto cleanup = qScopeGuard([&] {
            if (process.state() != QProcess::NotRunning) {
                process.kill();
                process.waitForFinished(5000);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(!ztest::JanelasDe(process.processId(), window).isEmpty(), 30000);
        QTest::qWait(500);

        ::kill(pid_t(process.processId()), signal);
        QVERIFY2(process.waitForFinished(5000), "the program did not end within 5 s of the signal");
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(process.exitCode(), signal); // ended by that signal: no segmentation fault

        // Detached: the embedded file opens here at once, and the server lists no attachment
        // of that process.
        zdb::Database db;
        TConfiguracao config = LeConfiguracao();
        db.SetDatabaseName(NomeBanco(config, TSistema::Folha));
        db.SetParams(ParametrosLogin(config));
        db.Open();
        if (onServer) {
            const QVariantList left =
                db.Execute("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$REMOTE_PID = ?",
                           {process.processId()});
            QCOMPARE(left.value(0).toInt(), 0);
        }
        db.Close();
    }
};

QTEST_MAIN(TstEndSignals)
#include "tst_end_signals.moc"
