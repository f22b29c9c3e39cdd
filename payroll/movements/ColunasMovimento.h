#pragma once
// MOVFUNCIONARIO as the movement edit dialog's own query declares and writes it.

namespace zdb {
class Query;
class UpdateSql;
} // namespace zdb

// Declares the nine columns of a movement: CODMOVFUNCIONARIO required (it is drawn from
// GEN_MOVFUNCIONARIO when a row starts), VALOR shown as currency, DATA with the mask
// "!99/99/00;1;_" and CODTIPOMOVFUNC required with the label "Tipo".
void DeclaraColunasMovimento(zdb::Query &q);

// The statements over the nine columns, keyed by CODMOVFUNCIONARIO; a written row is read
// again.
void MontaAtualizacaoMovimento(zdb::UpdateSql &up);
