// crivex: queries the SCPC credit bureau about the customer the launching program left for
// this workstation.

#include "creditquery/TokenLancamento.h"
#include "creditquery/UCONSULTASCPCSocket.h"
#include "creditquery/UDm.h"
#include "platform/db/Database.h"
#include "platform/db/ProgramEnd.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/RuntimeFolder.h"
#include "platform/forms/Application.h"

#include "shared/UMensagem.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <unistd.h>

namespace {

// Chromium refuses to run its sandbox as root; only then is it switched off.
void PreparaNavegador() {
    // The web engine reports its GL and context settings at every start: information, not a
    // fault, so crivex starts quietly (warnings still show; QT_LOGGING_RULES overrides).
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    if (geteuid() != 0)
        return;
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox")) {
        if (!flags.isEmpty())
            flags.append(' ');
        flags.append("--no-sandbox");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
}

} // namespace

int main(int argc, char **argv) {
    // Argument 1 is checked as the system passed it, before Qt takes out its own options.
    const QStringList argumentos = ArgumentosLinhaComando(argc, argv);
    PreparaNavegador();
    zdesktop::CatchEndSignals();
    zdesktop::EnsureRuntimeFolder();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    zforms::Application app(argc, argv);
    zforms::LoadPortugueseTranslations();
    DefineSistema(TSistema::Crivex);
    zdb::LeaveEndSignalsToProgram();
    zdesktop::HandleEndSignals([](int) {
        if (Dm)
            zdb::RollBackAndClose(*Dm->Db);
    });

    TDm dm;
    Dm = &dm;
    try {
        if (!dm.Conecta())
            return 0;
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
    }

    TFCONSULTASCPCSocket janela(dm, argumentos);
    FCONSULTASCPCSocket = &janela;
    if (janela.LancamentoRecusado())
        return 0;
    CriaFMensagem();
    janela.Show();
    return app.exec();
}
