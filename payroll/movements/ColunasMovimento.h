#pragma once
// MOVFUNCIONARIO as the movement windows' own queries declare and write it.

namespace zdb {
class Query;
class UpdateSql;
} // namespace zdb

// Declares the nine columns of a movement (CODMOVFUNCIONARIO required). For an edit screen
// also VALOR shown as currency, DATA with the mask "!99/99/00;1;_" and CODTIPOMOVFUNC
// required with the label "Tipo".
void DeclaraColunasMovimento(zdb::Query &q, bool paraEdicao);
// The statements over the nine columns, keyed by CODMOVFUNCIONARIO. Without re-reading, a
// written row is not refreshed from the server (the writer already holds its values).
void MontaAtualizacaoMovimento(zdb::UpdateSql &up, bool releLinha);
