#include "payroll/registries/UCargos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"

namespace s = zelvora::schema;

TFCargos::TFCargos(QWidget *parent)
    : TFCadastroSimples(
          {QStringLiteral("Cargo"), &Dm->QCargos, &Dm->DsCargos, s::CARGOS::DESCRICAO, {237, 129}},
          parent) {
    setObjectName(QStringLiteral("FCargos"));
}
