#pragma once
// The customer the launching program left for this workstation: workstation → company →
// customer → person.

#include <QString>

#include <stdexcept>

class TDm;

struct ClienteEstacao {
    QString CodEmpresa; // as found in VARSISGLOBAL
    QString CodCliente; // as found in VARSISEMPRESA
    QString Nome;
    QString Nascimento; // workstation's short date format
    QString CPF;
    QString RG;
};

// Nothing was handed over for this workstation (no company) or for its company (no
// customer); the text is for the user.
class ErroClienteEstacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the lookup with the workstation's adapter address (as LeEnderecoMac gives it). The
// codes are stored in `cliente` as soon as they are found; the customer fields only once the
// whole chain has run. Throws ErroClienteEstacao when a code is not found; database errors
// pass through as zdb::Error.
void LocalizaClienteEstacao(TDm &dm, const QString &enderecoMac, ClienteEstacao &cliente);
