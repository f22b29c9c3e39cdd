#pragma once
// Lookups of crivex: the workstation's adapter address and the suite's system variables.

#include <QString>

namespace zdb {
class Query;
}

// The workstation's network-adapter address, "XX-XX-XX-XX-XX-XX"; empty when there is none.
QString LeEnderecoMac();

// VALOR of the row of VARSISGLOBAL whose NOME is exactly `nome` (letter case counts);
// empty when none. Opens the copy when it is closed.
QString LeVarSisGlobal(zdb::Query &cds, const QString &nome);

// VALOR of the company's row of VARSISEMPRESA named exactly `nome`; empty when none. The copy
// is reopened filtered on the company, and the filter stays set.
QString LeVarSisEmpresa(zdb::Query &cds, const QString &codEmpresa, const QString &nome);
