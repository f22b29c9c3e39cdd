#include "creditquery/ClienteEstacao.h"

#include "creditquery/UDm.h"
#include "creditquery/UVarSis.h"
#include "platform/db/Query.h"

void LocalizaClienteEstacao(TDm &dm, const QString &enderecoMac, ClienteEstacao &cliente) {
    cliente.CodEmpresa =
        LeVarSisGlobal(*dm.CdsVarSysGlobal, QStringLiteral("EMPRESA-") + enderecoMac);
    if (cliente.CodEmpresa.isEmpty())
        throw ErroClienteEstacao("Nenhuma empresa foi informada para esta estação. Os dados do "
                                 "cliente podem ser digitados.");

    dm.CdsEmpresa->Close();
    dm.CdsEmpresa->ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(cliente.CodEmpresa);
    TDm::AbreCds(dm.CdsEmpresa);

    cliente.CodCliente =
        LeVarSisEmpresa(*dm.CdsVarSysEmpresa, cliente.CodEmpresa, QStringLiteral("SCPCCLIENTE"));
    if (cliente.CodCliente.isEmpty())
        throw ErroClienteEstacao("Nenhum cliente foi informado para consulta nesta empresa. Os "
                                 "dados do cliente podem ser digitados.");

    dm.CdsCliente->Close();
    dm.CdsCliente->ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(cliente.CodCliente);
    TDm::AbreCds(dm.CdsCliente);
    TDm::AbreCds(dm.CdsClifisico);

    auto texto = [](zdb::Query *cds, const char *campo) {
        return cds->IsEmpty() ? QString()
                              : cds->FieldByName(QString::fromLatin1(campo))->AsString();
    };
    cliente.Nome = texto(dm.CdsCliente, "NOME");
    cliente.RG = texto(dm.CdsClifisico, "RG");
    cliente.CPF = texto(dm.CdsClifisico, "CPF");
    cliente.Nascimento =
        dm.CdsClifisico->IsEmpty()
            ? QString()
            // The Brazilian short date, whatever the process locale: the bureau reads it so.
            : dm.CdsClifisico->FieldByName(QStringLiteral("DATANASC"))
                  ->AsDate()
                  .toString(QStringLiteral("dd/MM/yyyy"));
}
