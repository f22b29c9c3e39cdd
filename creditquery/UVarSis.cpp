#include "creditquery/UVarSis.h"

#include "creditquery/UDm.h"
#include "platform/db/Query.h"
#include "platform/desktop/Desktop.h"

QString LeEnderecoMac() { return zdesktop::AdapterAddress(); }

namespace {

// Locate compares without regard to case only when asked; the whole NOME must match.
QString ValorDe(zdb::Query &cds, const QString &nome) {
    if (!cds.Locate(QStringLiteral("NOME"), nome))
        return QString();
    return cds.FieldByName(QStringLiteral("VALOR"))->AsString();
}

} // namespace

QString LeVarSisGlobal(zdb::Query &cds, const QString &nome) {
    TDm::AbreCds(&cds);
    return ValorDe(cds, nome);
}

QString LeVarSisEmpresa(zdb::Query &cds, const QString &codEmpresa, const QString &nome) {
    cds.Close();
    // The company code comes from the database: it is compared as a number, never made part
    // of the filter's text, so no value of it can widen the filter.
    bool numero = false;
    const qlonglong empresa = codEmpresa.trimmed().toLongLong(&numero);
    cds.SetFilter(QString());
    cds.SetFilterPredicate([numero, empresa](zdb::Query &linha) {
        const zdb::Field *campo = linha.FieldByName(QStringLiteral("CODEMPRESA"));
        return numero && !campo->IsNull() && campo->AsLargeInt() == empresa;
    });
    cds.SetFiltered(true);
    TDm::AbreCds(&cds);
    return ValorDe(cds, nome);
}
