#pragma once
// The payroll's datasets declare their fields from the layouts of database/ZelvoraSchema.h
// and present them here, once per column: labels (which the input messages name), money,
// CPF, CEP and date formats and masks, and the fields the payroll requires beyond the
// columns that are NOT NULL. The data module and the movement edit's own query use it.

#include "database/ZelvoraSchema.h"

#include <QString>

namespace zdb {
class Query;
}

// The largest amount, either sign, that a money field takes (999.999.999,99): what the
// server procedures can compute with (database/ZelvoraSchema.h says why).
inline constexpr double MaiorValorMonetario = zelvora::schema::MaxMoneyAmount;

// The columns a dataset declares: a table's, or a procedure's results.
struct TLeiaute {
    TLeiaute(const zdb::TableLayout &tabela) : Nome(tabela.name), Colunas(tabela.columns) {}
    TLeiaute(const zdb::ProcedureLayout &procedimento)
        : Nome(procedimento.name), Colunas(procedimento.results) {}
    const char *Nome;
    std::span<const zdb::ColumnLayout> Colunas;
};

// Declares the fields of the layout's columns and presents them. Money (salary, maximum
// discount, commission, movement value): shown "1.950,50" (the movement value "R$ 1.950,50"),
// edited "1950,50", typed "1950,5", "1.950,50" or "1950.50"; refused beyond
// MaiorValorMonetario with a message giving the range; -0 is stored as 0. CPF and CEP are
// stored as digits only (11 and 8) and shown 746.824.890-02 and 13208-050.
void DeclaraCampos(zdb::Query &q, const TLeiaute &leiaute);

// The warning for a CPF whose check digits are wrong; empty when it is right, empty or not
// 11 digits (the edit takes only complete CPFs).
QString AvisoCpf(const QString &cpf);
