#include "payroll/shell/UInicio.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/movements/UAlteraMov.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/reports/URelMovFuncSalaraio.h"
#include "payroll/shell/QuitWhenShown.h"
#include "payroll/shell/ULogin.h"
#include "payroll/shell/UPRincipal.h"
#include "platform/desktop/TopLevelWindow.h"
#include "platform/forms/Application.h"
#include "shared/LocalizacaoBanco.h"
#include "shared/UMensagem.h"
#include "shared/Ufuncoes.h"

#include <QGuiApplication>

namespace {

void CriaJanelas() {
  FPRincipal = new TFPRincipal();
  Dm = new TDm();
  FMensagem = CriaFMensagem();
  FBuilder = new TFBuilder();
  FAddMovFunc = new TFAddMovFunc();
  FRelMovFuncSalaraio = new TFRelMovFuncSalaraio();
  FLocFunc = new TFLocFunc();
  FLogin = new TFLogin();
  FAlterarMov = new TFAlterarMov();
}

// The login is asked for only when the user list holds someone.
bool Login() {
  Dm->AbreUsuarioLogado(QString(), QString());
  if (Dm->QUsuarioLogado.IsEmpty()) {
    delete FLogin;
    return true;
  }
  return FLogin->ShowModal() == zforms::mrOk;
}

} // namespace

TInicio IniciaPrograma() {
  DefineSistema(TSistema::Folha);
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelvora-Folha de Pagamento"));
  try {
    CriaJanelas();
    if (!Login())
      return TInicio::Encerra;
  } catch (const EInstalacaoCancelada &) {
    return TInicio::Encerra;
  } catch (const std::exception &erro) {
    zforms::Application::ShowException(erro);
    return TInicio::Falhou;
  }
  zdesktop::SetWindowClass(FPRincipal, QStringLiteral("TFPRincipal"));
  QuitWhenShown::InstallIfRequested(FPRincipal);
  FPRincipal->showMaximized();
  return TInicio::Continua;
}

void FinalizaPrograma() {
  delete FLogin;
  delete FAlterarMov;
  delete FLocFunc;
  delete FAddMovFunc;
  delete FRelMovFuncSalaraio;
  LiberaBuilder();
  delete FPRincipal;
  delete FMensagem;
  FMensagem = nullptr;
  delete Dm;
}
