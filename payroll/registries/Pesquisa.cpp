#include "payroll/registries/Pesquisa.h"

#include "platform/db/Query.h"

void PesquisaPorInicio(zdb::Query &dataset, const QString &tabela, const QString &coluna,
                       const QString &texto, const QString &condicao) {
  // Without wildcards, STARTING WITH means the same as LIKE 'text%' and lets the index on
  // the upper-cased column serve the search.
  const bool curingas = texto.contains(QLatin1Char('%')) || texto.contains(QLatin1Char('_'));
  const QString comparacao = curingas ? QStringLiteral("LIKE") : QStringLiteral("STARTING WITH");
  QString onde = QStringLiteral("WHERE UPPER(%1) %2 UPPER(CAST(:PESQUISA AS VARCHAR(%3)))")
                     .arg(coluna, comparacao)
                     .arg(TamanhoMaximoPesquisa + 1);
  if (!condicao.isEmpty())
    onde += QStringLiteral(" AND ") + condicao;
  dataset.Close();
  dataset.SetSQL({QStringLiteral("SELECT * FROM ") + tabela, onde,
                  QStringLiteral("ORDER BY ") + coluna});
  dataset.ParamByName(QStringLiteral("PESQUISA"))
      .SetAsString(curingas ? texto + QLatin1Char('%') : texto);
  dataset.Open();
}

void ListaCompleta(zdb::Query &dataset, const QString &tabela, const QString &coluna) {
  dataset.Close();
  dataset.SetSQL({QStringLiteral("SELECT * FROM ") + tabela, QStringLiteral("ORDER BY ") + coluna});
  dataset.Open();
}
