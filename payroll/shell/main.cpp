// remivo, the payroll program of the Zelvora suite.
//
// Environment: ZELVORA_HOME, the workstation folder holding ZELVORA.Ini;
// ZELVORA_QUIT_WHEN_SHOWN=1 ends the program once the main window has been painted
// (start-up timing).

#include "payroll/data/UDm.h"
#include "payroll/shell/ConexaoAntecipada.h"
#include "payroll/shell/UInicio.h"
#include "platform/db/ProgramEnd.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/RuntimeFolder.h"
#include "platform/desktop/TopLevelWindow.h"
#include "platform/forms/Application.h"

#include <memory>

int main(int argc, char **argv) {
    zdesktop::CatchEndSignals();
    zdesktop::EnsureRuntimeFolder();
    // The connection and the user list on a thread of their own from here on, taken over
    // where start-up first needs the database.
    TConexaoAntecipada conexao;
    zforms::Application app(argc, argv);
    // One copy per desktop: an open "Zelvora RH" main window is brought forward instead. Asked
    // on the application's own connection to the display, before any window of ours exists.
    if (const zdesktop::WindowId aberta = zdesktop::FindTopLevelWindow(
            QStringLiteral("TFPrincipal"), QStringLiteral("Zelvora RH"))) {
        zdesktop::BringToFront(aberta);
        return 0;
    }
    QCoreApplication::setApplicationName(QStringLiteral("remivo"));
    zforms::LoadPortugueseTranslations();
    // The program's one data module, made by start-up and handed to every window.
    std::unique_ptr<TDm> modulo;
    // SIGTERM, SIGINT, SIGHUP: what was not saved is rolled back, the database detached.
    zdb::LeaveEndSignalsToProgram();
    zdesktop::HandleEndSignals([&modulo](int) {
        if (modulo)
            zdb::RollBackAndClose(modulo->Db);
    });

    int resultado = 0;
    switch (IniciaPrograma(modulo, &conexao)) {
    case TInicio::Continua:
        resultado = app.exec();
        break;
    case TInicio::Encerra:
        break;
    case TInicio::Falhou:
        resultado = 1;
        break;
    }
    FinalizaPrograma(modulo);
    return resultado;
}
