#include "shared/LocalizacaoBanco.h"

#include "platform/db/Database.h"
#include "platform/forms/MessageBox.h"
#include "shared/NomesIni.h"
#include "shared/URegistra.h"

#include <QDir>

#include <memory>

namespace {

namespace D = zelvora::ini::DADOS;

void MostraInstalacao() {
    auto dialogo = std::make_unique<TFRegistra>(Sistema());
    if (dialogo->ShowModal() != zforms::mrOk)
        throw EInstalacaoCancelada();
}

} // namespace

namespace {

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

std::optional<TConfiguracao> LeConfiguracaoPronta() {
    try {
        const QString caminho = ArquivoIni();
        const TLeituraIni leitura = LeArquivoIni(caminho);
        if (leitura.Estado != TLeituraIni::Legivel || !leitura.Ini.Find(D::Secao, D::TIPOSERVIDOR))
            return std::nullopt;
        return ConfiguracaoDe(leitura, caminho);
    } catch (const std::exception &) {
        return std::nullopt; // LeConfiguracao meets it again and says so
    }
}

TConfiguracao LeConfiguracao() {
    const QString caminho = ArquivoIni();
    TLeituraIni leitura = LeArquivoIni(caminho);
    if (leitura.Estado == TLeituraIni::Recusado)
        throw EErroConfiguracao(
            leitura.Motivo + QStringLiteral(" Corrija-o ou apague-o e inicie o programa de novo."));
    if (leitura.Estado == TLeituraIni::Ausente) {
        MostraInstalacao();
        leitura = LeArquivoIni(caminho);
    } else if (!leitura.Ini.Find(D::Secao, D::TIPOSERVIDOR)) {
        // Nothing the location rule could use: asked before the dialog writes into the file.
        if (zforms::Atencao(
                QStringLiteral("O arquivo de configuração \"%1\" não tem configurações do "
                               "banco de dados utilizáveis (seção DADOS).\n\nDeseja "
                               "informá-las agora na instalação do sistema? Elas serão "
                               "gravadas nesse arquivo.")
                    .arg(QDir::toNativeSeparators(caminho)),
                zforms::MsgIcon::Question, zforms::Yes | zforms::No) != zforms::Yes)
            throw EInstalacaoCancelada();
        MostraInstalacao();
        leitura = LeArquivoIni(caminho);
    }
    if (leitura.Estado == TLeituraIni::Recusado)
        throw EErroConfiguracao(leitura.Motivo);
    return ConfiguracaoDe(leitura, caminho);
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
