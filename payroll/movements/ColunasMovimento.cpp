/*
 * One list of MOVFUNCIONARIO columns feeds both halves of the movement's data access: the fields a
 * query declares and the statements that read back, update, insert and delete its row. Since both
 * functions loop over the same list, a column added there reaches the fields and the SQL together.
 * Nothing here opens a query or runs a statement; the caller does that with the objects it passes
 * in.
 */
#include "payroll/movements/ColunasMovimento.h"

#include "payroll/data/FormatoCampos.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

namespace {

struct Coluna {
    const char *nome;
    zdb::FieldType tipo;
    int tamanho;
    int escala;
};

// The names go into the SQL text unchanged and also serve as parameter names, so each must be both
// a column of the table and a field of the query.
const Coluna Colunas[] = {
    {"CODMOVFUNCIONARIO", zdb::FieldType::Integer, 0, 0},
    {"CODFUNCIONARIO", zdb::FieldType::Integer, 0, 0},
    {"DESCRICAO", zdb::FieldType::String, 40, 0},
    {"VALOR", zdb::FieldType::Numeric, 18, 2},
    {"TIPO", zdb::FieldType::FixedChar, 1, 0},
    {"DATA", zdb::FieldType::Date, 0, 0},
    {"CODTIPOMOVFUNC", zdb::FieldType::Integer, 0, 0},
    {"TIPOMOV", zdb::FieldType::FixedChar, 1, 0},
    {"PAGO", zdb::FieldType::FixedChar, 1, 0},
};

} // namespace

void DeclaraColunasMovimento(zdb::Query &q) {
    for (const Coluna &c : Colunas)
        q.AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho, c.escala);
    q.FieldByName(QStringLiteral("CODMOVFUNCIONARIO"))->SetRequired(true);
    zdb::Field *valor = q.FieldByName(QStringLiteral("VALOR"));
    FormataDinheiro(*valor, true);
    valor->SetDisplayLabel(QStringLiteral("Valor"));
    q.FieldByName(QStringLiteral("DATA"))->SetEditMask(QStringLiteral("!99/99/00;1;_"));
    zdb::Field *tipo = q.FieldByName(QStringLiteral("CODTIPOMOVFUNC"));
    tipo->SetRequired(true);
    tipo->SetDisplayLabel(QStringLiteral("Tipo"));
}

void MontaAtualizacaoMovimento(zdb::UpdateSql &up) {
    QStringList nomes, atribuicoes, valores;
    for (const Coluna &c : Colunas) {
        const QString n = QString::fromLatin1(c.nome);
        nomes << n;
        // Both %1 marks take the same name: VALOR gives "  VALOR = :VALOR". The three lists grow
        // in one loop, which keeps every INSERT value in the position of its column.
        atribuicoes << QStringLiteral("  %1 = :%1").arg(n);
        valores << QLatin1Char(':') + n;
    }
    up.SetRefreshSQL(
        {QStringLiteral("SELECT %1 FROM MOVFUNCIONARIO").arg(nomes.join(QStringLiteral(", "))),
         QStringLiteral("WHERE CODMOVFUNCIONARIO = :CODMOVFUNCIONARIO")});
    // The SET list assigns the key too, so the WHERE uses the OLD_ parameter to find the row by
    // the key it had before the edit.
    up.SetModifySQL(QStringList{QStringLiteral("UPDATE MOVFUNCIONARIO SET")}
                    << atribuicoes.join(QStringLiteral(",\n"))
                    << QStringLiteral("WHERE CODMOVFUNCIONARIO = :OLD_CODMOVFUNCIONARIO"));
    up.SetInsertSQL({QStringLiteral("INSERT INTO MOVFUNCIONARIO"),
                     QStringLiteral("  (%1)").arg(nomes.join(QStringLiteral(", "))),
                     QStringLiteral("VALUES"),
                     QStringLiteral("  (%1)").arg(valores.join(QStringLiteral(", ")))});
    up.SetDeleteSQL({QStringLiteral("DELETE FROM MOVFUNCIONARIO"),
                     QStringLiteral("WHERE CODMOVFUNCIONARIO = :OLD_CODMOVFUNCIONARIO")});
}
