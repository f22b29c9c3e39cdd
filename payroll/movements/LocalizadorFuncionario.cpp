#include "payroll/movements/LocalizadorFuncionario.h"

#include "platform/db/Errors.h"

#if __has_include("payroll/registries/ULocFunc.h")
#include "payroll/registries/ULocFunc.h"
#define REMIVO_TEM_LOCFUNC 1
#endif

#include <utility>

namespace {
TLocalizador localizadorDefinido;
}

TLocalizador DefineLocalizador(TLocalizador localizador) {
  return std::exchange(localizadorDefinido, std::move(localizador));
}

int ExecutaLocalizador() {
  if (localizadorDefinido)
    return localizadorDefinido();
#ifdef REMIVO_TEM_LOCFUNC
  if (FLocFunc)
    return FLocFunc->ShowModal();
#endif
  throw zdb::DataError(QStringLiteral("O localizador de funcionários não está disponível."));
}
