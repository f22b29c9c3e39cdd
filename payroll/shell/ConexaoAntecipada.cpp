#include "payroll/shell/ConexaoAntecipada.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/Database.h"
#include "platform/db/FbApi.h"
#include "shared/LocalizacaoBanco.h"

#include <QThread>
#include <QVariant>

#include <utility>

TConexaoAntecipada::TConexaoAntecipada() {
    const std::optional<TConfiguracao> config = LeConfiguracaoPronta();
    if (!config)
        return;
    try {
        // The client library starts here: it may name its settings folder in the
        // environment, which must not change while the other thread reads it.
        zdb::fb::master();
    } catch (const std::exception &) {
        return; // start-up meets it again and shows it
    }
    banco_ = std::make_unique<zdb::Database>();
    banco_->SetDatabaseName(NomeBanco(*config, TSistema::Folha));
    banco_->SetParams(ParametrosLogin(*config));
    banco_->moveToThread(nullptr); // used by the thread, then pulled back by Entrega
    thread_ = std::thread([this] { Trabalho(); });
}

TConexaoAntecipada::~TConexaoAntecipada() {
    if (thread_.joinable())
        thread_.join();
    if (banco_) {
        banco_->moveToThread(QThread::currentThread());
        banco_->Close();
    }
}

void TConexaoAntecipada::Trabalho() {
    try {
        banco_->Open();
        namespace U = zelvora::schema::SPUSUARIOLOGADO;
        temUsuarios_ =
            !banco_
                 ->Execute(QStringLiteral("SELECT FIRST 1 %1 FROM %2")
                               .arg(QLatin1String(U::CODUSUARIO), QLatin1String(U::Name)))
                 .isEmpty();
    } catch (...) {
        erro_ = std::current_exception();
    }
    respondida_ = true;
}

std::optional<bool> TConexaoAntecipada::Entrega(zdb::Database &Db) {
    if (!Iniciada())
        return std::nullopt;
    if (thread_.joinable())
        thread_.join();
    std::unique_ptr<zdb::Database> banco = std::move(banco_);
    banco->moveToThread(QThread::currentThread());
    if (erro_)
        std::rethrow_exception(std::exchange(erro_, nullptr));
    Db.TakeConnection(*banco);
    return temUsuarios_;
}
