/*
 * Configures the simple record screen for positions; LegendaAoLado keeps its default, so the
 * caption stands above the edit.
 */
#include "payroll/registries/UCargos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"

namespace s = zelvora::schema;

TFCargos::TFCargos(TDm &dm, QWidget *parent)
    : TFCadastroSimples(
          dm,
          {QStringLiteral("Cargo"), &dm.QCargos, &dm.DsCargos, s::CARGOS::DESCRICAO, {237, 129}},
          parent) {
    setObjectName(QStringLiteral("FCargos"));
}
