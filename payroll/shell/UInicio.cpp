#include "payroll/shell/UInicio.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/shell/ConexaoAntecipada.h"
#include "payroll/shell/LigacaoTelas.h"
#include "payroll/shell/QuitWhenShown.h"
#include "payroll/shell/ULogin.h"
#include "payroll/shell/UPRincipal.h"
#include "platform/desktop/TopLevelWindow.h"
#include "platform/forms/Application.h"
#include "platform/forms/FirstPaint.h"
#include "shared/Instalacao.h"
#include "shared/UMensagem.h"
#include "shared/Ufuncoes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <memory>
#include <optional>

namespace {

bool dadosRecusados = false;

// Once the first window of the run (the login, or the main window) has been painted: the
// company, branch and configuration datasets are opened, and the hidden salary receipt
// screen is created (it holds the name "FRelMovFuncSalaraio", so the receipt screens the
// employee list opens are "FRelMovFuncSalaraio_1", their report type; nothing can open one
// before the main window is up). A failure is shown and ends the program: the login ends
// its modal loop (start-up then reports the failure), the main window its message loop.
void DepoisDaPrimeiraPintura(QWidget *janela, TDm &dm) {
    // The window goes before the data module (FinalizaPrograma): if it runs, dm is there.
    zforms::AfterFirstPaint(janela, [janela, &dm] {
        try {
            dm.AbreDadosEmpresa();
            if (!FRelMovFuncSalaraio)
                FRelMovFuncSalaraio = new TFRelMovFuncSalaraio(dm);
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

// The login is asked for only when the user list holds someone; its window is created then
// (and reads the list). `temUsuarios`: the answer start-up's own connection already has.
bool Login(TDm &dm, std::optional<bool> temUsuarios) {
    if (!temUsuarios) {
        dm.AbreUsuarioLogado(QString(), QString());
        temUsuarios = !dm.QUsuarioLogado.IsEmpty();
    }
    if (!*temUsuarios)
        return true;
    FLogin = new TFLogin(dm);
    DepoisDaPrimeiraPintura(FLogin, dm);
    QuitWhenShown::InstallIfRequested(FLogin);
    return FLogin->ShowModal() == zforms::mrOk;
}

} // namespace

TInicio IniciaPrograma(std::unique_ptr<TDm> &Modulo, TConexaoAntecipada *Antecipada) {
    DefineSistema(TSistema::Folha);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelvora-Folha de Pagamento"));
    dadosRecusados = false;
    std::unique_ptr<TFPRincipal> principal;
    try {
        // Only what the first window needs: the data module (settings, connection, the user
        // list of the login decision), the login when there are users, then the main window.
        // The hidden salary receipt screen follows the first paint; the other long-lived
        // windows (alert, report host, locator, movement edit) are created when first used
        // (zforms::LazyInstance, CriaFMensagem, GaranteBuilder).
        auto modulo = std::make_unique<TDm>(TDm::TCriacao::SemConexao);
        TDm &dm = *modulo;
        LigaLocalizador(dm);
        std::optional<bool> temUsuarios;
        if (Antecipada && Antecipada->Iniciada()) {
            // The main window reads no data: while the connection is still being made on its
            // own thread, it is made in the meantime (and becomes the program's main window
            // after the login, when there is one).
            if (!Antecipada->Respondida())
                principal = std::make_unique<TFPRincipal>(dm);
            temUsuarios = Antecipada->Entrega(modulo->Db);
        }
        if (!modulo->Db.Connected())
            ComInstalacao([&] { modulo->Conecta(); });
        Modulo = std::move(modulo);
        const bool entrou = Login(dm, temUsuarios);
        if (dadosRecusados)
            return TInicio::Falhou;
        if (!entrou)
            return TInicio::Encerra;
        FPRincipal = principal ? principal.release() : new TFPRincipal(dm);
    } catch (const EInstalacaoCancelada &) {
        return TInicio::Encerra;
    } catch (const std::exception &erro) {
        zforms::Application::ShowException(erro);
        return TInicio::Falhou;
    }
    zdesktop::SetWindowClass(FPRincipal, QStringLiteral("TFPRincipal"));
    DepoisDaPrimeiraPintura(FPRincipal, *Modulo);
    QuitWhenShown::InstallIfRequested(FPRincipal);
    FPRincipal->showMaximized();
    return TInicio::Continua;
}

void FinalizaPrograma(std::unique_ptr<TDm> &Modulo) {
    delete FLogin;
    delete FAlterarMov;
    delete FLocFunc;
    delete FRelMovFuncSalaraio;
    LiberaBuilder();
    delete FPRincipal;
    delete FMensagem;
    FMensagem = nullptr;
    Modulo.reset();
}
