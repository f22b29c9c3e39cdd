/*
 * Configures the simple record screen for departments, binding the shared dataset and its data
 * source as a pair, with the caption above the edit.
 */
#include "payroll/registries/UDepartamentos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"

namespace s = zelvora::schema;

TFDepartamentos::TFDepartamentos(TDm &dm, QWidget *parent)
    : TFCadastroSimples(dm,
                        {QStringLiteral("Departamento"),
                         &dm.QDepartamentos,
                         &dm.DsDepartamentos,
                         s::DEPARTAMENTOS::DESCRICAO,
                         {237, 131}},
                        parent) {
    setObjectName(QStringLiteral("FDepartamentos"));
}
