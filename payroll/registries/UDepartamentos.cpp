#include "payroll/registries/UDepartamentos.h"

#include "payroll/data/UDm.h"

TFDepartamentos::TFDepartamentos(QWidget *parent)
    : TFCadastroSimples(
          {QStringLiteral("Departamento"), &Dm->QDepartamentos, &Dm->DsDepartamentos, {237, 131}},
          parent) {
    setObjectName(QStringLiteral("FDepartamentos"));
}
