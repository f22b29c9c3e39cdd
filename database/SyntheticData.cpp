#include "database/ZelvoraDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace zdatabase {
namespace {

// Builds "NOME SOBRENOME SOBRENOME" from the code: 30 x 30 x 30 combinations.
QString nameExpression() {
    const QStringList first = {"ANA",      "BRUNO",   "CAMILA",  "DANIEL", "EDUARDA", "FELIPE",
                               "GABRIELA", "HUGO",    "ISABELA", "JOSÉ",   "KÁTIA",   "LUCAS",
                               "MARIA",    "NATÁLIA", "OTÁVIO",  "PAULA",  "RAFAEL",  "SABRINA",
                               "TIAGO",    "VANESSA", "WAGNER",  "ALINE",  "CÉSAR",   "DÉBORA",
                               "FÁBIO",    "GISELE",  "HELENA",  "IGOR",   "JÚLIA",   "LEANDRO"};
    const QStringList last = {"SILVA",    "SANTOS",  "OLIVEIRA",   "SOUZA",    "RODRIGUES",
                              "FERREIRA", "ALVES",   "PEREIRA",    "LIMA",     "GOMES",
                              "COSTA",    "RIBEIRO", "MARTINS",    "CARVALHO", "ALMEIDA",
                              "LOPES",    "SOARES",  "FERNANDES",  "VIEIRA",   "BARBOSA",
                              "ROCHA",    "DIAS",    "NASCIMENTO", "ANDRADE",  "MOREIRA",
                              "NUNES",    "MARQUES", "MACHADO",    "MENDES",   "FREITAS"};
    auto decode = [](const QString &index, const QStringList &names) {
        QString s = QStringLiteral("DECODE(") + index;
        for (int i = 0; i < names.size(); ++i)
            s += QStringLiteral(", %1, '%2'").arg(i).arg(names[i]);
        return s + u')';
    };
    return decode(QStringLiteral("MOD(:C, 30)"), first) + QStringLiteral(" || ' ' || ") +
           decode(QStringLiteral("MOD(:C / 30, 30)"), last) + QStringLiteral(" || ' ' || ") +
           decode(QStringLiteral("MOD(:C / 900, 30)"), last);
}

QString blockSql() {
    // Positions 1-7, departments 1-4, branches 1-2, city 1 and the movement types 1
    // (vale), 3 (INSS), 4 (vale-transporte) and 6 (horas extras) come from the demo data.
    return QStringLiteral(
               "EXECUTE BLOCK (PRIMEIRO INTEGER = ?, QTD INTEGER = ?, M0 DATE = ?, M1 DATE = ?)\n"
               "AS\n"
               "DECLARE I INTEGER;\n"
               "DECLARE C INTEGER;\n"
               "DECLARE SAL DOUBLE PRECISION;\n"
               "DECLARE COM DOUBLE PRECISION;\n"
               "DECLARE FIL INTEGER;\n"
               "BEGIN\n"
               "  I = 0;\n"
               "  WHILE (I < QTD) DO\n"
               "  BEGIN\n"
               "    C = PRIMEIRO + I;\n"
               "    SAL = 1500 + MOD(C * 37, 4500);\n"
               "    COM = IIF(MOD(C, 3) = 0, 2 + MOD(C, 4), 0);\n"
               "    FIL = 1 + MOD(C, 2);\n"
               "    INSERT INTO FUNCIONARIOS (CODFUNCIONARIO, CODFILIAL, CODCIDADE, "
               "CODCARGOINICIAL,\n"
               "      CADCARGOATUAL, CODDEPARTAMENTO, NOME, DATAADMISSAO, CTPS, RG, CPF, ENDERECO, "
               "NR,\n"
               "      BAIRRO, CEP, DESCONTOMAX, COMISSAO, SALARIO, STATUS, LIXEIRA, TIPO,\n"
               "      NRIDENTIFICACAO, CODTURNO, SEXO, SITUACAOPONTO, CARGAHORARIA, CODEMPRESA,\n"
               "      TIPOCOMISSAO, SERIECTPS, DATANASC, PIS)\n"
               "    VALUES (:C, :FIL, 1, 1 + MOD(:C, 7), 1 + MOD(:C, 7), 1 + MOD(:C, 4), %1,\n"
               "      DATEADD(-MOD(:C, 5000) DAY TO :M1), LPAD(:C, 7, '0'), LPAD(:C, 9, '0'),\n"
               "      LPAD(:C, 11, '0'), 'RUA ' || MOD(:C, 500), MOD(:C, 2000), 'CENTRO', "
               "'13000000',\n"
               "      :SAL / 3, :COM, :SAL, IIF(MOD(:C, 10) = 0, 'I', 'A'), 'N', 'CL', LPAD(:C, 6, "
               "'0'),\n"
               "      1 + MOD(:C, 3), IIF(MOD(:C, 2) = 0, 'F', 'M'), 'NORMAL', '44H', 1, '%',\n"
               "      LPAD(MOD(:C, 100000), 5, '0'), DATEADD(-(7000 + MOD(:C, 9000)) DAY TO :M1),\n"
               "      LPAD(:C, 11, '0'));\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'INSS', 8, 'D', :M0, 3, '%', "
               "'N');\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'Vale-transporte', 6, 'D', :M0, "
               "4, '%', 'N');\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'Vale', 100 + MOD(:C, 300), "
               "'D',\n"
               "      DATEADD(14 DAY TO :M0), 1, '$', 'N');\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'Horas extras', 50 + MOD(:C, "
               "200), 'A',\n"
               "      DATEADD(MOD(:C, 28) DAY TO :M0), 6, '$', 'N');\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'INSS', 8, 'D', :M1, 3, '%', "
               "'N');\n"
               "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, "
               "VALOR,\n"
               "      TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
               "    VALUES (NEXT VALUE FOR GEN_MOVFUNCIONARIO, :C, 'Vale', 100 + MOD(:C, 300), "
               "'D',\n"
               "      DATEADD(14 DAY TO :M1), 1, '$', 'N');\n"
               "    IF (COM > 0) THEN\n"
               "    BEGIN\n"
               "      INSERT INTO MOVIMENTO (CODMOVIMENTO, CODEMPRESA, CODFILIAL, CODFUNCIONARIO,\n"
               "        CODCLIENTE, DATA, VALOR, CANCELADO, DATAPGTO, PAGO)\n"
               "      VALUES (NEXT VALUE FOR GEN_MOVIMENTO, 1, :FIL, :C, 1 + MOD(:C, 3),\n"
               "        DATEADD(MOD(:C, 9) DAY TO :M0), 200 + MOD(:C * 13, 5000), 'N', NULL, "
               "'N');\n"
               "      INSERT INTO MOVIMENTO (CODMOVIMENTO, CODEMPRESA, CODFILIAL, CODFUNCIONARIO,\n"
               "        CODCLIENTE, DATA, VALOR, CANCELADO, DATAPGTO, PAGO)\n"
               "      VALUES (NEXT VALUE FOR GEN_MOVIMENTO, 1, :FIL, :C, 1 + MOD(:C, 3),\n"
               "        DATEADD(9 + MOD(:C, 9) DAY TO :M0), 150 + MOD(:C * 7, 3000), 'N', NULL, "
               "'N');\n"
               "      INSERT INTO MOVIMENTO (CODMOVIMENTO, CODEMPRESA, CODFILIAL, CODFUNCIONARIO,\n"
               "        CODCLIENTE, DATA, VALOR, CANCELADO, DATAPGTO, PAGO)\n"
               "      VALUES (NEXT VALUE FOR GEN_MOVIMENTO, 1, :FIL, :C, 1 + MOD(:C, 3),\n"
               "        DATEADD(MOD(:C, 28) DAY TO :M1), 300 + MOD(:C * 11, 4000), 'N', NULL, "
               "'S');\n"
               "    END\n"
               "    I = I + 1;\n"
               "  END\n"
               "END")
        .arg(nameExpression());
}

} // namespace

void loadSyntheticData(zdb::Database &db, int employees, const QDate &today,
                       const std::function<void(int, int)> &progress) {
    if (employees <= 0)
        return;
    const QDate m0(today.year(), today.month(), 1);
    const QDate m1 = m0.addMonths(-1);
    const QString sql = blockSql();

    // The first free code: the next value of the employees' generator once every
    // generator stands on the highest key of its table.
    syncGenerators(db);
    zdb::Transaction tr(&db);
    tr.StartTransaction();
    const QVariantList next =
        tr.Execute(QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS BEGIN N = "
                                  "GEN_ID(GEN_FUNCIONARIOS, 0) + 1; SUSPEND; END"));
    int first = next.isEmpty() ? 1 : next[0].toInt();
    tr.Commit();

    constexpr int batch = 5000;
    int done = 0;
    while (done < employees) {
        const int count = qMin(batch, employees - done);
        tr.StartTransaction();
        tr.Execute(sql, {first + done, count, m0, m1});
        tr.Commit();
        done += count;
        if (progress)
            progress(done, employees);
    }
    syncGenerators(db);
}

} // namespace zdatabase
