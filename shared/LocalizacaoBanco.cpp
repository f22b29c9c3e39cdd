#include "shared/LocalizacaoBanco.h"

#include "platform/db/Database.h"
#include "shared/NomesIni.h"

#include <QDir>

namespace {

namespace D = zelvora::ini::DADOS;

TConfiguracao ConfiguracaoDe(const TLeituraIni &leitura, const QString &caminho) {
    // A NUL would end the text where the database client reads it: another database opened,
    // a password cut short.
    const auto chave = [&](const char *nome) {
        const QString valor = leitura.Le(D::Secao, QString::fromLatin1(nome));
        if (valor.contains(QChar(u'\0')))
            throw EErroConfiguracao(
                QStringLiteral("O arquivo de configuração \"%1\" tem um caractere nulo no valor "
                               "da chave %2 da seção DADOS. Corrija-o e inicie o programa de "
                               "novo.")
                    .arg(QDir::toNativeSeparators(caminho), QString::fromLatin1(nome)));
        return valor;
    };
    TConfiguracao config;
    config.Modo = chave(D::MODO);
    config.IP = chave(D::IP);
    config.Dir = chave(D::DIR);
    config.TipoServidor = chave(D::TIPOSERVIDOR);
    config.Senha = chave(D::SENHA);
    config.Unidade = chave(D::UNIDADE);
    return config;
}

} // namespace

EInstalacaoPendente::EInstalacaoPendente(Falta falta, const QString &arquivo)
    : falta_(falta),
      mensagem_((falta == Falta::Arquivo
                     ? QStringLiteral("O arquivo de configuração \"%1\" não existe.")
                     : QStringLiteral("O arquivo de configuração \"%1\" não tem configurações do "
                                      "banco de dados utilizáveis (seção DADOS)."))
                    .arg(QDir::toNativeSeparators(arquivo))),
      what_(mensagem_.toStdString()) {}

TConfiguracao LeConfiguracao() {
    const QString caminho = ArquivoIni();
    const TLeituraIni leitura = LeArquivoIni(caminho);
    if (leitura.Estado == TLeituraIni::Recusado)
        throw EErroConfiguracao(
            leitura.Motivo + QStringLiteral(" Corrija-o ou apague-o e inicie o programa de novo."));
    if (leitura.Estado == TLeituraIni::Ausente)
        throw EInstalacaoPendente(EInstalacaoPendente::Falta::Arquivo, caminho);
    // Nothing the location rule could use.
    if (!leitura.Ini.Find(D::Secao, D::TIPOSERVIDOR))
        throw EInstalacaoPendente(EInstalacaoPendente::Falta::Dados, caminho);
    return ConfiguracaoDe(leitura, caminho);
}

std::optional<TConfiguracao> LeConfiguracaoPronta() {
    try {
        return LeConfiguracao();
    } catch (const std::exception &) {
        return std::nullopt; // start-up meets it again and shows it
    }
}

QString GravaInstalacaoLinux(const QString &dir, const QString &senha, const QString &ip) {
    GravaIni(D::Secao, TChavesIni{{D::MODO, QStringLiteral("SERVIDOR")},
                                  {D::IP, ip},
                                  {D::UNIDADE, QStringLiteral(":\\")},
                                  {D::SENHA, CodificaTexto(senha, DeslocamentoSenha)},
                                  {D::TIPOSERVIDOR, QStringLiteral("L")},
                                  {D::DIR, dir}});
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
