#include "payroll/registries/Pesquisa.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QHash>

namespace {

// Whether `tabela` has an index COMPUTED BY (coluna COLLATE WIN_PTBR). Asked once per
// connection and table, remembered until the database is connected again.
bool TemIndiceSemAcento(zdb::Query &dataset, const QString &tabela, const QString &coluna) {
    static QHash<const zdb::Database *, QHash<QString, bool>> conhecidos;
    zdb::Database *db = dataset.GetDatabase();
    if (!conhecidos.contains(db)) {
        // Once per database object: its answers go with it and are emptied when it connects
        // again (removing it there would connect these a second time at the next search).
        QObject::connect(db, &QObject::destroyed, [db] { conhecidos.remove(db); });
        QObject::connect(db, &zdb::Database::connected, [db] { conhecidos[db].clear(); });
    }
    QHash<QString, bool> &doBanco = conhecidos[db];
    const QString chave = tabela.toUpper() + QLatin1Char('.') + coluna.toUpper();
    const auto achado = doBanco.constFind(chave);
    if (achado != doBanco.constEnd())
        return *achado;

    zdb::Query indices;
    indices.SetDatabase(db);
    indices.SetTransaction(dataset.GetTransaction());
    indices.SetSQL(
        {QStringLiteral("SELECT RDB$EXPRESSION_SOURCE FROM RDB$INDICES"),
         QStringLiteral("WHERE RDB$RELATION_NAME = :TABELA AND RDB$EXPRESSION_SOURCE IS NOT NULL"),
         QStringLiteral("AND RDB$INDEX_INACTIVE IS DISTINCT FROM 1")});
    indices.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela.toUpper());
    indices.Open();
    const QString procurada = coluna.toUpper() + QStringLiteral("COLLATEWIN_PTBR");
    bool tem = false;
    for (; !indices.Eof() && !tem; indices.Next()) {
        QString expressao = indices.Fields().first()->AsString().toUpper();
        expressao.remove(QLatin1Char(' ')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        expressao.remove(QLatin1Char('\n')).remove(QLatin1Char('\r')).remove(QLatin1Char('\t'));
        tem = expressao == procurada;
    }
    indices.Close();
    doBanco.insert(chave, tem);
    return tem;
}

// What the search compares and orders by, and the typed text as the comparison takes it.
struct Comparacao {
    QString coluna;
    QString texto;
};

Comparacao ComparacaoDe(zdb::Query &dataset, const QString &tabela, const QString &coluna) {
    const QString parametro = QStringLiteral("CAST(:PESQUISA AS VARCHAR(%1) CHARACTER SET WIN1252)")
                                  .arg(TamanhoMaximoPesquisa + 1);
    if (TemIndiceSemAcento(dataset, tabela, coluna))
        return {coluna + QStringLiteral(" COLLATE WIN_PTBR"), parametro};
    return {QStringLiteral("UPPER(%1)").arg(coluna), QStringLiteral("UPPER(%1)").arg(parametro)};
}

} // namespace

void PesquisaPorInicio(zdb::Query &dataset, const QString &tabela, const QString &coluna,
                       const QString &texto, const QString &condicao) {
    // Without wildcards, STARTING WITH means the same as LIKE 'text%' and lets the index
    // serve the search.
    const bool curingas = texto.contains(QLatin1Char('%')) || texto.contains(QLatin1Char('_'));
    const Comparacao c = ComparacaoDe(dataset, tabela, coluna);
    QString onde =
        QStringLiteral("WHERE %1 %2 %3")
            .arg(c.coluna, curingas ? QStringLiteral("LIKE") : QStringLiteral("STARTING WITH"),
                 c.texto);
    if (!condicao.isEmpty())
        onde += QStringLiteral(" AND ") + condicao;
    dataset.Close();
    dataset.SetSQL(
        {QStringLiteral("SELECT * FROM ") + tabela, onde, QStringLiteral("ORDER BY ") + c.coluna});
    dataset.ParamByName(QStringLiteral("PESQUISA"))
        .SetAsString(curingas ? texto + QLatin1Char('%') : texto);
    dataset.Open();
}

void ListaCompleta(zdb::Query &dataset, const QString &tabela, const QString &coluna) {
    dataset.Close();
    dataset.SetSQL(
        {QStringLiteral("SELECT * FROM ") + tabela, QStringLiteral("ORDER BY ") + coluna});
    dataset.Open();
}
