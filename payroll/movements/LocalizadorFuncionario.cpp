#include "payroll/movements/LocalizadorFuncionario.h"

#include "payroll/registries/ULocFunc.h"
#include "platform/db/Errors.h"

int ExecutaLocalizador() {
  if (!FLocFunc)
    throw zdb::DataError(QStringLiteral("O localizador de funcionários não foi criado."));
  return FLocFunc->ShowModal();
}
