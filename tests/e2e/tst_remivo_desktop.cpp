// remivo on a real X display (run under xvfb-run): the single-instance test, and the demo
// database start with the login typed by xdotool, with screenshots of the login and of the
// main window saved for people to look at.

#include "database/ZelvoraDatabase.h"
#include "platform/db/Database.h"
#include "platform/desktop/TopLevelWindow.h"
#include "tests/e2e/Programas.h"
#include "tests/support/Xvfb.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {

using ztest::Ferramenta;
using ztest::JanelasDe;
using ztest::Xdotool;

const QString ExecutavelRemivo = QStringLiteral(REMIVO_EXE);
const QString Artefatos = QStringLiteral(E2E_ARTIFACTS_DIR);
const QString TituloPrincipal = QStringLiteral("Zelvora-Folha de Pagamento");

// A workstation folder with the demo database, prepared as scripts/demo.sh does; without
// its users when asked.
void PreparaEstacao(const QString &pasta, bool semUsuarios) {
    const QString banco = pasta + QStringLiteral("/zelvora/dados/zelvora.gdb");
    QVERIFY(Ferramenta({QStringLiteral("demo"), banco}));
    QVERIFY(Ferramenta({QStringLiteral("settings"), pasta, QStringLiteral("--dir"), pasta}));
    if (semUsuarios) {
        zdatabase::Location local;
        local.name = banco;
        zdatabase::openDatabase(local)->Execute(QStringLiteral("DELETE FROM USUARIOS"));
    }
}

void Fotografa(const QString &nome) {
    QDir().mkpath(Artefatos);
    const QString arquivo = Artefatos + QLatin1Char('/') + nome;
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo));
    qInfo("captura: %s", qPrintable(arquivo));
}

class ProcessoRemivo {
public:
    explicit ProcessoRemivo(const QString &home, bool sairAoMostrar = false) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELVORA_HOME"), home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (sairAoMostrar)
            env.insert(QStringLiteral("ZELVORA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        processo.setProcessEnvironment(env);
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(ExecutavelRemivo, {});
    }
    ~ProcessoRemivo() {
        if (processo.state() != QProcess::NotRunning) {
            processo.kill();
            processo.waitForFinished(5000);
        }
    }
    QProcess processo;
};

} // namespace

class TstRemivoDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("precisa de uma tela X (xvfb-run)");
    }

    // A "Zelvora RH" window of class TFPrincipal (any letter case) is brought forward and
    // remivo ends at once: not even the settings file is looked at (the folder has none, so
    // going on would show the installation dialog).
    void janelaZelvoraRHAberta() {
        QWidget outra;
        outra.setWindowTitle(QStringLiteral("Zelvora RH"));
        zdesktop::SetWindowClass(&outra, QStringLiteral("tfprincipal"));
        outra.resize(300, 200);
        outra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outra));
        QTRY_VERIFY(zdesktop::FindTopLevelWindow(QStringLiteral("TFPrincipal"),
                                                 QStringLiteral("Zelvora RH")) != 0);

        QTemporaryDir vazia;
        ProcessoRemivo remivo(vazia.path());
        QVERIFY2(remivo.processo.waitForFinished(15000),
                 "remivo não terminou: não achou a janela aberta");
        QCOMPARE(remivo.processo.exitCode(), 0);
        QVERIFY(QDir(vazia.path()).isEmpty());
    }

    // Only another remivo main window ("Zelvora-Folha de Pagamento") is open: a second copy
    // starts and shows its own main window.
    void outraJanelaDoRemivoAberta() {
        QWidget outra;
        outra.setWindowTitle(TituloPrincipal);
        zdesktop::SetWindowClass(&outra, QStringLiteral("TFPRincipal"));
        outra.resize(300, 200);
        outra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outra));

        QTemporaryDir home;
        PreparaEstacao(home.path(), true);
        if (QTest::currentTestFailed())
            return;
        ProcessoRemivo remivo(home.path());
        QTRY_VERIFY_WITH_TIMEOUT(!JanelasDe(remivo.processo.processId(), TituloPrincipal).isEmpty(),
                                 20000);
        QCOMPARE(remivo.processo.state(), QProcess::Running);
    }

    // The demo database: the login shows first and alone; ADMIN / 1234 typed at the keyboard
    // leads to the main window.
    void demoComLogin() {
        QTemporaryDir home;
        PreparaEstacao(home.path(), false);
        if (QTest::currentTestFailed())
            return;
        ProcessoRemivo remivo(home.path());
        const qint64 pid = remivo.processo.processId();
        QStringList login;
        QTRY_VERIFY_WITH_TIMEOUT(!(login = JanelasDe(pid, QStringLiteral("Login"))).isEmpty(),
                                 20000);
        QVERIFY(JanelasDe(pid, TituloPrincipal).isEmpty());
        QTest::qWait(400); // the opening animation
        Fotografa(QStringLiteral("remivo-login.png"));

        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), login.first()});
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                 QStringLiteral("admin")});
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QTest::qWait(300);
        Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                 QStringLiteral("1234")});
        Xdotool({QStringLiteral("key"), QStringLiteral("Return")});

        QTRY_VERIFY_WITH_TIMEOUT(!JanelasDe(pid, TituloPrincipal).isEmpty(), 20000);
        QTRY_VERIFY(JanelasDe(pid, QStringLiteral("Login")).isEmpty());
        // The main window carries its form's class name.
        const QString janela = JanelasDe(pid, TituloPrincipal).first();
        QCOMPARE(zdesktop::WindowClassOf(janela.toUInt()), QStringLiteral("TFPRincipal"));
        QTest::qWait(500);
        Fotografa(QStringLiteral("remivo-principal.png"));
    }
};

QTEST_MAIN(TstRemivoDesktop)
#include "tst_remivo_desktop.moc"
