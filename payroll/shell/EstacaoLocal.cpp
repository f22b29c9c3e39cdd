/*
 * Writes the settings of a local workstation by pointing ZELVORA_HOME at the folder for the length
 * of one GravaIni call, then putting the variable back.
 */
#include "payroll/shell/EstacaoLocal.h"

#include "shared/Ufuncoes.h"

#include <QDir>

QString BancoDaEstacaoLocal(const QString &pasta) {
  return QDir(pasta).absolutePath() + QStringLiteral("/zelvora/dados/zelvora.gdb");
}

void GravaEstacaoLocal(const QString &pasta, const QString &senhaBanco) {
  const QString absoluta = QDir(pasta).absolutePath();
  // The settings routines write into the workstation folder named by ZELVORA_HOME.
  const QByteArray anterior = qgetenv("ZELVORA_HOME");
  // qgetenv returns an empty array for an unset variable as for an empty one; this flag tells them
  // apart.
  const bool tinha = qEnvironmentVariableIsSet("ZELVORA_HOME");
  qputenv("ZELVORA_HOME", QFile::encodeName(absoluta));
  // Restores the variable in its destructor, so it also happens when GravaIni throws.
  struct Restaura {
    QByteArray valor;
    bool tinha;
    ~Restaura() {
      if (tinha)
        qputenv("ZELVORA_HOME", valor);
      else
        qunsetenv("ZELVORA_HOME");
    }
  } restaura{anterior, tinha};

  GravaIni(QStringLiteral("DADOS"),
           TChavesIni{{QStringLiteral("MODO"), QStringLiteral("SERVIDOR")},
                      {QStringLiteral("IP"), QString()},
                      {QStringLiteral("UNIDADE"), QString()},
                      {QStringLiteral("SENHA"), CodificaTexto(senhaBanco, DeslocamentoSenha)},
                      {QStringLiteral("TIPOSERVIDOR"), QStringLiteral("L")},
                      {QStringLiteral("DIR"), absoluta}});
}
