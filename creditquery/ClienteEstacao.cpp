#include "creditquery/ClienteEstacao.h"

#include "creditquery/UDm.h"
#include "creditquery/UVarSis.h"
#include "database/ZelvoraSchema.h"
#include "platform/db/Query.h"

namespace s = zelvora::schema;

void LocalizaClienteEstacao(TDm &dm, const QString &enderecoMac, ClienteEstacao &cliente) {
    cliente.CodEmpresa = LeVarSisGlobal(
        *dm.CdsVarSysGlobal, QString::fromLatin1(s::values::PrefixoEmpresaEstacao) + enderecoMac);
    if (cliente.CodEmpresa.isEmpty())
        throw ErroClienteEstacao("Nenhuma empresa foi informada para esta estação. Os dados do "
                                 "cliente podem ser digitados.");

    dm.CdsEmpresa->Close();
    dm.CdsEmpresa->ParamByName(s::EMPRESA::CODEMPRESA).SetAsString(cliente.CodEmpresa);
    TDm::AbreCds(dm.CdsEmpresa);

    cliente.CodCliente = LeVarSisEmpresa(*dm.CdsVarSysEmpresa, cliente.CodEmpresa,
                                         QString::fromLatin1(s::values::ClienteScpc));
    if (cliente.CodCliente.isEmpty())
        throw ErroClienteEstacao("Nenhum cliente foi informado para consulta nesta empresa. Os "
                                 "dados do cliente podem ser digitados.");

    dm.CdsCliente->Close();
    dm.CdsCliente->ParamByName(s::CLIENTES::CODCLIENTE).SetAsString(cliente.CodCliente);
    TDm::AbreCds(dm.CdsCliente);
    TDm::AbreCds(dm.CdsClifisico);

    auto texto = [](zdb::Query *cds, const char *campo) {
        return cds->IsEmpty() ? QString() : cds->FieldByName(campo)->AsString();
    };
    cliente.Nome = texto(dm.CdsCliente, s::CLIENTES::NOME);
    cliente.RG = texto(dm.CdsClifisico, s::CLIENTEFISICO::RG);
    cliente.CPF = texto(dm.CdsClifisico, s::CLIENTEFISICO::CPF);
    cliente.Nascimento =
        dm.CdsClifisico->IsEmpty()
            ? QString()
            // The Brazilian short date, whatever the process locale: the bureau reads it so.
            : dm.CdsClifisico->FieldByName(s::CLIENTEFISICO::DATANASC)
                  ->AsDate()
                  .toString(QStringLiteral("dd/MM/yyyy"));
}
