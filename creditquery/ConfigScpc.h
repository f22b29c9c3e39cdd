#pragma once
// Section "SCPC" of the installation settings file: the bureau account of this workstation
// and the bureau's addresses.

#include "shared/Ufuncoes.h"

#include <QString>

// Shift of the scrambled password "KEY". Printable ASCII (32..126) lands on 160..254: no
// control character, and no blank or quote that the settings reader would trim or unquote
// at either end of the value. The database password has a shift of its own.
inline constexpr int DeslocamentoCredencial = 128;
static_assert(DeslocamentoCredencial != DeslocamentoSenha);

struct CredenciaisScpc {
    QString Codigo; // "CO", as typed
    QString Senha;  // "KEY", scrambled in the file
};

// Missing file or keys read as empty texts.
CredenciaisScpc LeCredenciaisScpc();
// Writes the code and the scrambled password in one change of the file: both or neither.
void GravaCredenciaisScpc(const CredenciaisScpc &credenciais);

// Base address (scheme and host) of the bureau's web service: key "URL". No address is
// built in: empty when the key is missing or empty.
QString LeEnderecoBaseScpc();

// Initial server of the (unused) socket connection group: key "SERVIDOR", or the host of
// the web address.
QString LeServidorSocketScpc();
