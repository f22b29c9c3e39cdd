#include "payroll/shell/UInicio.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/shell/LigacaoTelas.h"
#include "payroll/shell/QuitWhenShown.h"
#include "payroll/shell/ULogin.h"
#include "payroll/shell/UPRincipal.h"
#include "platform/desktop/TopLevelWindow.h"
#include "platform/forms/Application.h"
#include "platform/forms/FirstPaint.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/UMensagem.h"
#include "shared/Ufuncoes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

namespace {

bool dadosRecusados = false;

// Once the first window of the run (the login, or the main window) has been painted: the
// company, branch and configuration datasets are opened, and the hidden salary receipt
// screen is created (it holds the name "FRelMovFuncSalaraio", so the receipt screens the
// employee list opens are "FRelMovFuncSalaraio_1", their report type; nothing can open one
// before the main window is up). A failure is shown and ends the program: the login ends
// its modal loop (start-up then reports the failure), the main window its message loop.
void DepoisDaPrimeiraPintura(QWidget *janela) {
    zforms::AfterFirstPaint(janela, [janela] {
        if (!Dm)
            return;
        try {
            Dm->AbreDadosEmpresa();
            if (!FRelMovFuncSalaraio)
                FRelMovFuncSalaraio = new TFRelMovFuncSalaraio();
        } catch (const std::exception &erro) {
            dadosRecusados = true;
            zforms::Application::ShowException(erro);
            if (auto *login = qobject_cast<zforms::Form *>(janela))
                login->SetModalResult(zforms::mrAbort);
            else if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(1);
            else
                janela->close();
        }
    });
}

// The login is asked for only when the user list holds someone; its window is created then.
bool Login() {
    Dm->AbreUsuarioLogado(QString(), QString());
    if (Dm->QUsuarioLogado.IsEmpty())
        return true;
    FLogin = new TFLogin();
    DepoisDaPrimeiraPintura(FLogin);
    return FLogin->ShowModal() == zforms::mrOk;
}

} // namespace

TInicio IniciaPrograma() {
    DefineSistema(TSistema::Folha);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelvora-Folha de Pagamento"));
    dadosRecusados = false;
    LigaLocalizador();
    try {
        // Only what the first window needs: the data module (settings, connection, the user
        // list of the login decision), the login when there are users, then the main window.
        // The hidden salary receipt screen follows the first paint; the other long-lived
        // windows (alert, report host, locator, movement edit) are created when first used
        // (zforms::LazyInstance, CriaFMensagem, GaranteBuilder).
        Dm = new TDm(TDm::TCriacao::SoConexao);
        const bool entrou = Login();
        if (dadosRecusados)
            return TInicio::Falhou;
        if (!entrou)
            return TInicio::Encerra;
        FPRincipal = new TFPRincipal();
    } catch (const EInstalacaoCancelada &) {
        return TInicio::Encerra;
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
        return TInicio::Falhou;
    }
    zdesktop::SetWindowClass(FPRincipal, QStringLiteral("TFPRincipal"));
    DepoisDaPrimeiraPintura(FPRincipal);
    QuitWhenShown::InstallIfRequested(FPRincipal);
    FPRincipal->showMaximized();
    return TInicio::Continua;
}

void FinalizaPrograma() {
    delete FLogin;
    delete FAlterarMov;
    delete FLocFunc;
    delete FRelMovFuncSalaraio;
    LiberaBuilder();
    delete FPRincipal;
    delete FMensagem;
    FMensagem = nullptr;
    delete Dm;
}
