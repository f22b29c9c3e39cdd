#pragma once
// Rules a movement row must meet before it is saved, whichever screen writes it, and the
// range the period totals computed from movements are shown and printed in.

#include <QString>

namespace zdb {
class Query;
}

// The largest percentage, either sign, of a movement calculated in "%": a share of the
// salary beyond all of it is a typing slip, and sums of such shares leave the range the
// period procedures compute in.
inline constexpr double MaiorPercentualMovimento = 100.0;

// BeforePost of a dataset over MOVFUNCIONARIO: refuses a "%" movement whose value is
// beyond MaiorPercentualMovimento, with a message; the row stays in edit for correction.
void ConfereValorMovimento(zdb::Query &movimento);

// The totals of the current row of a query over SPTOTALMOVFUNC: refused beyond
// zelvora::schema::MaxComputedAmount with TotaisForaDaFaixa(), so that a figure the
// procedures could not compute to the cent is never shown or printed.
void ConfereFaixaDosTotais(const zdb::Query &totais);
QString TotaisForaDaFaixa();
