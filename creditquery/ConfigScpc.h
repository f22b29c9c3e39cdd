#pragma once
// Section "SCPC" of the installation settings file: the bureau account of this workstation
// and the bureau's addresses.

#include <QString>

// Shift of the scrambled password "KEY"; the database password has a shift of its own.
extern const int DeslocamentoCredencial;

struct CredenciaisScpc {
  QString Codigo; // "CO", as typed
  QString Senha;  // "KEY", scrambled in the file
};

// Missing file or keys read as empty texts.
CredenciaisScpc LeCredenciaisScpc();
// Writes the code first, then the scrambled password.
void GravaCredenciaisScpc(const CredenciaisScpc &credenciais);

// Base address (scheme and host) of the bureau's web service: key "URL", or
// EnderecoScpcPadrao when the key is missing or empty.
inline constexpr const char *EnderecoScpcPadrao = "https://www.boavistaservicos.com.br";
QString LeEnderecoBaseScpc();

// Initial server of the (unused) socket connection group: key "SERVIDOR", or the host of
// the web address.
QString LeServidorSocketScpc();
