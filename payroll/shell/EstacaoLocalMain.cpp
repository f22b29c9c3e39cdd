// remivo-estacao PASTA: prepares PASTA as a single-workstation folder: its ZELVORA.Ini names
// the local database PASTA/zelvora/dados/zelvora.gdb with the installation's default
// database password (the one zelvora-db creates databases with). scripts/demo.sh uses it.

#include "payroll/shell/EstacaoLocal.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  QTextStream err(stderr);
  if (args.size() != 1) {
    err << "uso: remivo-estacao PASTA\n";
    return 2;
  }
  try {
    GravaEstacaoLocal(args.at(0), QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
    QTextStream(stdout) << "Banco da estação: " << BancoDaEstacaoLocal(args.at(0)) << "\n";
  } catch (const EErroConfiguracao &e) {
    err << "remivo-estacao: " << e.Mensagem() << "\n";
    return 1;
  }
  return 0;
}
