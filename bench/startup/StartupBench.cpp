// Start-up benchmark: wall time from process start to the main window painted, remivo on the
// demo database against a bare Qt program that shows one maximized window. Both run with
// ZELVORA_QUIT_WHEN_SHOWN=1 and end right after that first paint.
//
// The demo database gets its user list emptied, so remivo asks for no login and the time is
// the program's own: settings, connection, datasets, windows.
//
// Run by hand on a display, e.g.:  xvfb-run -a build/bin/bench_startup [runs]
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

double RunOnce(const QString &program, const QProcessEnvironment &env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  p.start(program, {});
  if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    QTextStream(stderr) << program << " não terminou bem (código " << p.exitCode() << ")\n";
    std::exit(1);
  }
  return clock.nsecsElapsed() / 1e6;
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

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
  QTextStream out(stdout);

  // A single-workstation folder as scripts/demo.sh prepares it.
  QTemporaryDir home;
  const QString database = home.path() + QStringLiteral("/zelvora/dados/zelvora.gdb");
  Tool({QStringLiteral("demo"), database});
  Tool({QStringLiteral("settings"), home.path(), QStringLiteral("--dir"), home.path()});
  {
    zdatabase::Location location;
    location.name = database;
    zdatabase::openDatabase(location)->Execute(QStringLiteral("DELETE FROM USUARIOS"));
  }

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ZELVORA_HOME"), home.path());
  env.insert(QStringLiteral("ZELVORA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));

  const QString remivo = QStringLiteral(REMIVO_EXE);
  const QString bare = QStringLiteral(BARE_EXE);
  RunOnce(remivo, env); // warm the caches of both
  RunOnce(bare, env);
  std::vector<double> tRemivo, tBare;
  for (int i = 0; i < runs; ++i) {
    tRemivo.push_back(RunOnce(remivo, env));
    tBare.push_back(RunOnce(bare, env));
  }
  const double mRemivo = Median(tRemivo), mBare = Median(tBare);
  out << "plataforma: " << env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("(padrão)"))
      << ", " << runs << " execuções de cada\n";
  out << QStringLiteral("remivo até a janela principal: mediana %1 ms\n").arg(mRemivo, 0, 'f', 1);
  out << QStringLiteral("Qt mínimo (uma janela maximizada): mediana %1 ms\n").arg(mBare, 0, 'f', 1);
  out << QStringLiteral("razão: %1 (meta <= 1,5)\n").arg(mRemivo / mBare, 0, 'f', 2);
  return 0;
}
