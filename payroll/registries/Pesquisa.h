#pragma once
// The selects of the search lists and of the employee locator over a shared dataset.
//
// Searching and ordering ignore case and, where the database has our index
// COMPUTED BY (coluna COLLATE WIN_PTBR), accents as well: "joao" finds "JOÃO" and "Álvaro"
// sorts among the A's, the index giving the rows in order. A database without that index
// (the suite's own) gets the upper-cased form: case ignored, accents not.

#include <QString>

namespace zdb {
class Query;
}

// The longest text a search box takes.
constexpr int TamanhoMaximoPesquisa = 200;

// Reopens `dataset` on the rows of `tabela` whose `coluna` begins with `texto`, case (and
// accents, see above) aside, in that same order. The text goes to the server as a parameter:
// "%" and "_" in it act as wildcards, any other character (a quote included) stands for
// itself. `condicao` is a further fixed condition (e.g. "STATUS = 'A'") or empty.
void PesquisaPorInicio(zdb::Query &dataset, const QString &tabela, const QString &coluna,
                       const QString &texto, const QString &condicao = QString());

// Reopens `dataset` on every row of `tabela` ordered by `coluna`.
void ListaCompleta(zdb::Query &dataset, const QString &tabela, const QString &coluna);
