#include "shared/LocalizacaoBanco.h"

#include "platform/db/Database.h"
#include "shared/URegistra.h"

#include <QFileInfo>

#include <memory>

TConfiguracao LeConfiguracao() {
  if (!QFileInfo::exists(ArquivoIni())) {
    auto dialogo = std::make_unique<TFRegistra>(Sistema());
    if (dialogo->ShowModal() != zforms::mrOk)
      throw EInstalacaoCancelada();
  }
  const QString secao = QStringLiteral("Dados");
  TConfiguracao config;
  config.Modo = LeIni(secao, QStringLiteral("MODO"));
  config.IP = LeIni(secao, QStringLiteral("IP"));
  config.Dir = LeIni(secao, QStringLiteral("DIR"));
  config.TipoServidor = LeIni(secao, QStringLiteral("TIPOSERVIDOR"));
  config.Senha = LeIni(secao, QStringLiteral("SENHA"));
  config.Unidade = LeIni(secao, QStringLiteral("UNIDADE"));
  return config;
}

QString GravaInstalacaoLinux(const QString &dir, const QString &senha, const QString &ip) {
  GravaIni(QStringLiteral("DADOS"),
           TChavesIni{{QStringLiteral("MODO"), QStringLiteral("SERVIDOR")},
                      {QStringLiteral("IP"), ip},
                      {QStringLiteral("UNIDADE"), QStringLiteral(":\\")},
                      {QStringLiteral("SENHA"), CodificaTexto(senha, DeslocamentoSenha)},
                      {QStringLiteral("TIPOSERVIDOR"), QStringLiteral("L")},
                      {QStringLiteral("DIR"), dir}});
  TConfiguracao config;
  config.IP = ip;
  config.Dir = dir;
  config.TipoServidor = QStringLiteral("L");
  return NomeBanco(config);
}

QString NomeBancoPadrao(TSistema sistema) {
  return sistema == TSistema::Crivex ? QStringLiteral("h:\\Zelvora\\Dados\\Zelvora.GDB")
                                     : QStringLiteral("H:\\Zelvora\\Dados\\Zelvora.GDB");
}

QString NomeBanco(const TConfiguracao &config, TSistema sistema) {
  if (config.TipoServidor == QLatin1String("W"))
    return config.IP + config.Unidade + config.Dir +
           (sistema == TSistema::Crivex ? QStringLiteral("\\Dados\\zelvora.gdb")
                                        : QStringLiteral("\\Dados\\Zelvora.gdb"));
  if (config.TipoServidor == QLatin1String("L"))
    return config.IP + config.Dir + QStringLiteral("/zelvora/dados/zelvora.gdb");
  return NomeBancoPadrao(sistema);
}

QStringList ParametrosLogin(const TConfiguracao &config) {
  return {QStringLiteral("user_name=SYSDBA"),
          QStringLiteral("password=") + DecodificaTexto(config.Senha, DeslocamentoSenha)};
}

void ConectaBanco(zdb::Database &db) {
  const TConfiguracao config = LeConfiguracao();
  db.SetDatabaseName(NomeBanco(config));
  db.Params().clear();
  db.SetParams(ParametrosLogin(config));
  db.Open();
}
