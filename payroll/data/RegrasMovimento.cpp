/*
 * Checks amounts at two moments: a movement about to be saved, and totals already fetched. Both
 * checks throw zdb::DataError to refuse and return silently when there is nothing to check.
 * Neither changes nor closes the query, so the caller decides what happens to it.
 */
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
    // A query without one of these columns passes, as does a movement of another kind.
    if (!tipo || !valor || tipo->AsString() != QLatin1String(s::values::Percentual))
        return;
    // The limit itself is accepted: 100 and -100 pass, 100.01 is refused.
    if (std::abs(valor->AsFloat()) <= MaiorPercentualMovimento)
        return;
    const QString limite =
        zfmt::formatFloat(QStringLiteral("###,##0.00"), MaiorPercentualMovimento);
    throw zdb::DataError(
        QStringLiteral("Um movimento calculado em % não pode passar de %1%: o valor %2 é "
                       "maior. Corrija o valor ou escolha \"$\" em \"Calcular em\".")
            .arg(limite, zfmt::formatFloat(QStringLiteral("###,##0.00"), valor->AsFloat())));
}

QString TotaisForaDaFaixa() {
    return QStringLiteral("Os totais deste funcionário no período passam do que o cálculo "
                          "consegue somar com exatidão (%1): confira os valores dos "
                          "movimentos, em especial os calculados em %.")
        .arg(zfmt::formatFloat(QStringLiteral("###,##0.00"), s::MaxComputedAmount));
}

void ConfereFaixaDosTotais(const zdb::Query &totais) {
    if (!totais.Active() || totais.IsEmpty())
        return;
    for (const zdb::Field *total : totais.Fields()) {
        const double valor = total->AsFloat();
        // The isfinite test is needed because NaN compares false with everything and would slip
        // past the limit.
        if (!std::isfinite(valor) || std::abs(valor) > s::MaxComputedAmount)
            throw zdb::DataError(TotaisForaDaFaixa());
    }
}
