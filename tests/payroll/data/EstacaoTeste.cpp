#include "tests/payroll/data/EstacaoTeste.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/Ufuncoes.h"
#include "zelvora_build_config.h"

#include <QDir>
#include <QFile>
#include <QTest>

EstacaoTeste::EstacaoTeste(ztest::Content conteudo, zdatabase::Procedures procedimentos)
    : banco_(conteudo, procedimentos) {
  DefineSistema(TSistema::Folha);
  const QString dados = pasta_.path() + QStringLiteral("/zelvora/dados");
  QDir().mkpath(dados);
  if (!QFile::link(banco_.filePath(), dados + QStringLiteral("/zelvora.gdb")))
    qFatal("não foi possível ligar o banco de teste à pasta da estação");
  GravaConfiguracao(QString::fromUtf8(zelvora::build::DefaultDatabasePassword));
}

void EstacaoTeste::GravaConfiguracao(const QString &senhaBanco) {
  GravaInstalacaoLinux(pasta_.path(), senhaBanco);
}

QVariantList EstacaoTeste::Executa(const QString &sql, const QVariantList &params) {
  return banco_.connection().Execute(sql, params);
}

QVariant EstacaoTeste::Valor(const QString &sql, const QVariantList &params) {
  zdb::Transaction t(&banco_.connection());
  zdb::Query q;
  q.SetDatabase(&banco_.connection());
  q.SetTransaction(&t);
  q.SetSQL({sql});
  for (int i = 0; i < params.size(); ++i)
    q.Params()[i].SetValue(params.at(i));
  q.Open();
  const QVariant v = q.IsEmpty() ? QVariant() : q.Fields().first()->Value();
  q.Close();
  t.Commit();
  return v;
}
