/*
 * Builds a workstation in a temporary folder: the throwaway database is linked in at the path the
 * location rule expects, then the settings file is written beside it. A local station passes an
 * empty server prefix, a server one passes "host:", and both go through the same private
 * constructor. Executa and Valor work on the test database's own connection, apart from the data
 * module's, so they see what the module has committed.
 */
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
    : EstacaoTeste(std::make_unique<ztest::TempDatabase>(conteudo, procedimentos), QString(),
                   QString::fromUtf8(zelvora::build::DefaultDatabasePassword)) {}

EstacaoTeste::EstacaoTeste(std::unique_ptr<ztest::TempDatabase> banco, const QString &ip,
                           const QString &senha)
    : banco_(std::move(banco)), ip_(ip) {
    DefineSistema(TSistema::Folha);
    const QString dados = pasta_.path() + QStringLiteral("/zelvora/dados");
    QDir().mkpath(dados);
    if (!ip.isEmpty()) {
        // The server runs as its own user: it must reach the file through the folders.
        for (const QString &p : {pasta_.path(), pasta_.path() + QStringLiteral("/zelvora"), dados})
            QFile::setPermissions(p, QFileDevice::Permissions(0x7777));
    }
    // The link fails when its folder is missing, hence mkpath first. The file itself stays with
    // banco_.
    if (!QFile::link(banco_->filePath(), dados + QStringLiteral("/zelvora.gdb")))
        qFatal("não foi possível ligar o banco de teste à pasta da estação");
    GravaConfiguracao(senha);
}

std::unique_ptr<EstacaoTeste> EstacaoTeste::NoServidor(QString *motivo, const QString &servidor,
                                                       const QString &senha,
                                                       ztest::Content conteudo) {
    const QString host = servidor.isEmpty() ? ztest::testServer() : servidor;
    const QString pass = senha.isEmpty() ? ztest::testServerPassword() : senha;
    auto banco = ztest::TempDatabase::onServer(conteudo, host, pass, motivo);
    if (!banco)
        return nullptr;
    // make_unique cannot reach the private constructor, so the object is created with new.
    return std::unique_ptr<EstacaoTeste>(
        new EstacaoTeste(std::move(banco), host + QLatin1Char(':'), pass));
}

void EstacaoTeste::GravaConfiguracao(const QString &senhaBanco) {
    GravaInstalacaoLinux(pasta_.path(), senhaBanco, ip_);
}

QVariantList EstacaoTeste::Executa(const QString &sql, const QVariantList &params) {
    return banco_->connection().Execute(sql, params);
}

// Gives an invalid QVariant when no row comes back. Values are bound by position, so the parameter
// names in the SQL do not matter.
QVariant EstacaoTeste::Valor(const QString &sql, const QVariantList &params) {
    zdb::Transaction t(&banco_->connection());
    zdb::Query q;
    q.SetDatabase(&banco_->connection());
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
