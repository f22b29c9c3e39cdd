#include "payroll/data/RegrasMovimento.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/format/NumberFormat.h"

#include <cmath>

namespace s = zelvora::schema;

void ConfereValorMovimento(zdb::Query &movimento) {
    const zdb::Field *tipo = movimento.FindField(QString::fromLatin1(s::MOVFUNCIONARIO::TIPOMOV));
    const zdb::Field *valor = movimento.FindField(QString::fromLatin1(s::MOVFUNCIONARIO::VALOR));
    if (!tipo || !valor || tipo->AsString() != QLatin1String(s::values::Percentual))
        return;
    if (std::abs(valor->AsFloat()) <= MaiorPercentualMovimento)
        return;
    const QString limite =
        zfmt::formatFloat(QStringLiteral("###,##0.00"), MaiorPercentualMovimento);
    throw zdb::DataError(
        QStringLiteral("Um movimento calculado em % não pode passar de %1%: o valor %2 é "
                       "maior. Corrija o valor ou escolha \"$\" em \"Calcular em\".")
            .arg(limite, zfmt::formatFloat(QStringLiteral("###,##0.00"), valor->AsFloat())));
}
