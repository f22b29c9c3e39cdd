// Start-up benchmark: wall time from process start to the main window painted, remivo on the
// demo database against a bare Qt program that shows one maximized window with a menu bar
// and text. Both run with ZELVORA_QUIT_WHEN_SHOWN=1: they write "painted" once the window
// has been painted, and the clock stops when that line arrives (not at process exit).
// Runs alternate, one pair after the other; the figures are min/median/max of the pairs.
//
// Two workstations: the demo database with its users, where remivo's first window is the
// login, and a copy with the user list emptied, where it is the main window; the time is the
// program's own: settings, connection, the user list, the first window.
//
// It also times the embedded attach in this process: the first one (the engine starting)
// and a second one, which is what an attach costs once the engine runs.
//
// Run by hand on a display, e.g.:  xvfb-run -a build/bin/bench_startup [pairs, default 15]
// (ZELVORA_BENCH_REMIVO=path measures another build of remivo.)
// (QT_QPA_PLATFORM=offscreen also works and measures without an X server.)

#include "database/ZelvoraDatabase.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Milliseconds from the start of the process to its "painted" line.
double RunOnce(const QString &program, const QProcessEnvironment &env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    p.start(program, {});
    double painted = -1;
    QByteArray out;
    while (painted < 0 && p.waitForReadyRead(60000)) {
        out += p.readAllStandardOutput();
        if (out.contains("painted\n"))
            painted = clock.nsecsElapsed() / 1e6;
    }
    if (painted < 0 || !p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0) {
        QTextStream(stderr) << program << " não terminou bem (código " << p.exitCode() << ")\n";
        std::exit(1);
    }
    return painted;
}

void Tool(const QStringList &args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(ZELVORA_DB_EXE), args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        QTextStream(stderr) << "zelvora-db " << args.join(QLatin1Char(' ')) << " falhou\n";
        std::exit(1);
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

QString Figures(const std::vector<double> &v, int decimals = 1) {
    return QStringLiteral("min %1 / mediana %2 / max %3")
        .arg(*std::min_element(v.begin(), v.end()), 0, 'f', decimals)
        .arg(Median(v), 0, 'f', decimals)
        .arg(*std::max_element(v.begin(), v.end()), 0, 'f', decimals);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    QTextStream out(stdout);

    // Single-workstation folders as scripts/demo.sh prepares them: the demo database with its
    // users (remivo's first window is the login) and one with the user list emptied (no login:
    // the main window).
    QTemporaryDir comLogin, semLogin;
    std::vector<double> attach;
    for (const QTemporaryDir *home : {&comLogin, &semLogin}) {
        const QString database = home->path() + QStringLiteral("/zelvora/dados/zelvora.gdb");
        Tool({QStringLiteral("demo"), database});
        Tool({QStringLiteral("settings"), home->path(), QStringLiteral("--dir"), home->path()});
        if (home == &comLogin)
            continue;
        zdatabase::Location location;
        location.name = database;
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer clock;
            clock.start();
            auto db = zdatabase::openDatabase(location);
            attach.push_back(clock.nsecsElapsed() / 1e6);
            if (i == 0)
                db->Execute(QStringLiteral("DELETE FROM USUARIOS"));
        }
    }

    // ZELVORA_BENCH_REMIVO: another build of remivo to measure (say, an earlier commit's).
    const QString remivo = qEnvironmentVariable("ZELVORA_BENCH_REMIVO", QStringLiteral(REMIVO_EXE));
    const QString bare = QStringLiteral(BARE_EXE);
    for (const QTemporaryDir *home : {&comLogin, &semLogin}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELVORA_HOME"), home->path());
        env.insert(QStringLiteral("ZELVORA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        RunOnce(remivo, env); // warm the caches of both
        RunOnce(bare, env);
        std::vector<double> tRemivo, tBare, ratio;
        for (int i = 0; i < runs; ++i) {
            tRemivo.push_back(RunOnce(remivo, env));
            tBare.push_back(RunOnce(bare, env));
            ratio.push_back(tRemivo.back() / tBare.back());
        }
        out << "plataforma: "
            << env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("(padrão)")) << ", "
            << runs << " pares\n";
        out << (home == &comLogin
                    ? QStringLiteral("remivo até o login pintado (com usuários): %1 ms\n")
                    : QStringLiteral("remivo até a janela principal pintada (sem "
                                     "usuários): %1 ms\n"))
                   .arg(Figures(tRemivo));
        out << QStringLiteral("Qt mínimo (janela maximizada, menus e texto) pintado: %1 ms\n")
                   .arg(Figures(tBare));
        out << QStringLiteral("razão por par: %1 (meta <= 1,25)\n").arg(Figures(ratio, 2));
    }
    out << QStringLiteral("conexão embutida neste processo: a primeira %1 ms (o motor iniciando), "
                          "a seguinte %2 ms\n")
               .arg(attach[0], 0, 'f', 1)
               .arg(attach[1], 0, 'f', 1);
    return 0;
}
