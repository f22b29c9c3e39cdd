#include "payroll/registries/UCargos.h"

#include "payroll/data/UDm.h"

TFCargos::TFCargos(QWidget *parent)
    : TFCadastroSimples({QStringLiteral("Cargo"), &Dm->QCargos, &Dm->DsCargos, {237, 129}},
                        parent) {
    setObjectName(QStringLiteral("FCargos"));
}
