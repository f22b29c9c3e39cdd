#include "creditquery/UVarSis.h"

#include "creditquery/UDm.h"
#include "database/ZelvoraSchema.h"
#include "platform/db/Query.h"
#include "platform/desktop/Desktop.h"

#include <string_view>

namespace s = zelvora::schema;

QString LeEnderecoMac() { return zdesktop::AdapterAddress(); }

namespace {

// Both variable tables name a variable and its value alike.
namespace Var = s::VARSISGLOBAL;
static_assert(std::string_view(Var::NOME) == s::VARSISEMPRESA::NOME &&
              std::string_view(Var::VALOR) == s::VARSISEMPRESA::VALOR);

// Locate compares without regard to case only when asked; the whole NOME must match.
QString ValorDe(zdb::Query &cds, const QString &nome) {
    if (!cds.Locate(Var::NOME, nome))
        return QString();
    return cds.FieldByName(Var::VALOR)->AsString();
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
        const zdb::Field *campo = linha.FieldByName(s::VARSISEMPRESA::CODEMPRESA);
        return numero && !campo->IsNull() && campo->AsLargeInt() == empresa;
    });
    cds.SetFiltered(true);
    TDm::AbreCds(&cds);
    return ValorDe(cds, nome);
}
