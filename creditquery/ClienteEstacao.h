#pragma once
// The customer the launching program left for this workstation: workstation → company →
// customer → person.

#include <QString>

class TDm;

struct ClienteEstacao {
  QString CodEmpresa; // as found in VARSISGLOBAL
  QString CodCliente; // as found in VARSISEMPRESA
  QString Nome;
  QString Nascimento; // workstation's short date format
  QString CPF;
  QString RG;
};

// Runs the lookup with the workstation's adapter address (as LeEnderecoMac gives it). The
// codes are stored in `cliente` as soon as they are found; the customer fields only once the
// whole chain has run. Database errors pass through as zdb::Error.
void LocalizaClienteEstacao(TDm &dm, const QString &enderecoMac, ClienteEstacao &cliente);
