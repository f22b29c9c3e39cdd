#pragma once
// The installation settings (section "DADOS") and the database location rule of both
// programs: which database to open and with which login, from the settings file.

#include "shared/Sistema.h"
#include "shared/Ufuncoes.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zdb {
class Database;
}

// The six texts of section "DADOS" (SENHA still scrambled).
struct TConfiguracao {
    QString Modo;
    QString IP;
    QString Dir;
    QString TipoServidor;
    QString Senha;
    QString Unidade;
};

// The installation dialog was cancelled: the program ends before any connection attempt.
class EInstalacaoCancelada : public std::exception {
public:
    const char *what() const noexcept override { return "Instalação do sistema cancelada"; }
};

// Reads section "DADOS". When the settings file does not exist, first shows the
// installation dialog modally; throws EInstalacaoCancelada when it is cancelled. A file
// without the section's TIPOSERVIDOR first asks whether to show the dialog (No ends like
// a cancel). A file that is refused (not a regular file, a link, too large: LeArquivoIni)
// throws EErroConfiguracao naming it.
TConfiguracao LeConfiguracao();
// Section "Dados" when the settings file is there, accepted and holds TIPOSERVIDOR; otherwise
// nothing (LeConfiguracao then asks what it asks). Shows nothing and throws nothing.
std::optional<TConfiguracao> LeConfiguracaoPronta();

// The database name: "W" joins IP, UNIDADE, DIR and "\Dados\Zelvora.gdb" (crivex:
// "\Dados\zelvora.gdb"); "L" joins IP, DIR and "/zelvora/dados/zelvora.gdb"; any other
// server type gives the built-in name. Pieces are joined as they are.
QString NomeBanco(const TConfiguracao &config, TSistema sistema = Sistema());
QString NomeBancoPadrao(TSistema sistema = Sistema());

// Exactly "user_name=SYSDBA" and "password=" + the unscrambled SENHA.
QStringList ParametrosLogin(const TConfiguracao &config);

// Writes section "DADOS" for a workstation with the Linux layout: MODO "SERVIDOR", IP as
// given (empty: the database file DIR/zelvora/dados/zelvora.gdb opened on this computer;
// "host:" for a server), UNIDADE ":\", SENHA scrambled, TIPOSERVIDOR "L", DIR. Returns the
// database name the location rule makes of it.
QString GravaInstalacaoLinux(const QString &dir, const QString &senha,
                             const QString &ip = QString());

// LeConfiguracao, the location rule and the connection opened on db. Errors of the
// database rise as its exceptions; the settings file is left unchanged.
void ConectaBanco(zdb::Database &db);
