#include "database/ZelvoraDatabase.h"

#include "database/ZelvoraSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace zdatabase {

int writeHandover(zdb::Database &db, int customer, const QString &adapterAddress) {
    namespace s = zelvora::schema;
    const QString globalName =
        QString::fromLatin1(s::values::PrefixoEmpresaEstacao) + adapterAddress;

    // One block: find the customer's company (the first company when the customer names
    // none) and replace both rows, or find nothing and write nothing.
    static const QString sql = QStringLiteral(
        "EXECUTE BLOCK (CLIENTE INTEGER = ?, NOMEGLOBAL VARCHAR(40) = ?, NOMEEMPRESA VARCHAR(40) = "
        "?)\n"
        "RETURNS (ACHOU INTEGER, EMPRESA INTEGER)\n"
        "AS\n"
        "BEGIN\n"
        "  ACHOU = 0;\n"
        "  EMPRESA = NULL;\n"
        "  SELECT 1, C.CODEMPRESA FROM CLIENTES C WHERE C.CODCLIENTE = :CLIENTE\n"
        "    INTO :ACHOU, :EMPRESA;\n"
        "  IF (ACHOU = 1 AND EMPRESA IS NULL) THEN\n"
        "    SELECT MIN(E.CODEMPRESA) FROM EMPRESA E INTO :EMPRESA;\n"
        "  IF (ACHOU = 1 AND EMPRESA IS NOT NULL) THEN\n"
        "  BEGIN\n"
        "    UPDATE VARSISGLOBAL SET VALOR = :EMPRESA WHERE NOME = :NOMEGLOBAL;\n"
        "    IF (ROW_COUNT = 0) THEN\n"
        "      INSERT INTO VARSISGLOBAL (CODIGO, NOME, VALOR)\n"
        "      VALUES (NEXT VALUE FOR GEN_VARSISGLOBAL, :NOMEGLOBAL, :EMPRESA);\n"
        "    UPDATE OR INSERT INTO VARSISEMPRESA (CODEMPRESA, NOME, VALOR)\n"
        "    VALUES (:EMPRESA, :NOMEEMPRESA, :CLIENTE) MATCHING (CODEMPRESA, NOME);\n"
        "  END\n"
        "  SUSPEND;\n"
        "END");

    zdb::Transaction tr(&db);
    tr.StartTransaction();
    const QVariantList out =
        tr.Execute(sql, {customer, globalName, QString::fromLatin1(s::values::ClienteScpc)});
    if (out.size() < 2 || out[0].toInt() != 1)
        throw DatabaseToolError(QStringLiteral("O cliente %1 não está cadastrado.").arg(customer));
    if (out[1].isNull())
        throw DatabaseToolError(QStringLiteral("Não há empresa cadastrada."));
    tr.Commit();
    return out[1].toInt();
}

} // namespace zdatabase
