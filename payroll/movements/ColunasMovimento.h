#pragma once
// MOVFUNCIONARIO as the movement windows' own queries declare and write it.

namespace zdb {
class Query;
class UpdateSql;
} // namespace zdb

// Declares the nine columns of a movement. For an edit screen CODMOVFUNCIONARIO is required
// (it is drawn from GEN_MOVFUNCIONARIO when a row starts), VALOR shown as currency, DATA with
// the mask "!99/99/00;1;_" and CODTIPOMOVFUNC required with the label "Tipo".
void DeclaraColunasMovimento(zdb::Query &q, bool paraEdicao);

enum class TGravacaoMovimento {
  Edicao, // the key comes with the row; a written row is read again
  Copia,  // the insert draws the key from GEN_MOVFUNCIONARIO itself; nothing is read again
};
// The statements over the nine columns, keyed by CODMOVFUNCIONARIO.
void MontaAtualizacaoMovimento(zdb::UpdateSql &up, TGravacaoMovimento gravacao);
