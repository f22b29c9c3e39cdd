#include "payroll/registries/UDepartamentos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"

namespace s = zelvora::schema;

TFDepartamentos::TFDepartamentos(QWidget *parent)
    : TFCadastroSimples({QStringLiteral("Departamento"),
                         &Dm->QDepartamentos,
                         &Dm->DsDepartamentos,
                         s::DEPARTAMENTOS::DESCRICAO,
                         {237, 131}},
                        parent) {
    setObjectName(QStringLiteral("FDepartamentos"));
}
