#pragma once
// The installation settings (section "DADOS") and the database location rule of both
// programs: which database to open and with which login, from the settings file. Shows
// nothing: what is missing is thrown, for the program's start to show (shared/Instalacao.h).

#include "shared/Sistema.h"
#include "shared/Ufuncoes.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <string>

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

// The settings file holds no database settings the location rule could use: the file is
// missing (Falta::Arquivo) or its section "DADOS" has no TIPOSERVIDOR (Falta::Dados). Nothing
// was shown and no connection attempted; the program's start shows the installation
// (shared/Instalacao.h), which writes the section, and reads again.
class EInstalacaoPendente : public std::exception {
public:
    enum class Falta { Arquivo, Dados };
    EInstalacaoPendente(Falta falta, const QString &arquivo);
    Falta Faltando() const { return falta_; }
    // The sentence naming the file and what it lacks.
    QString Mensagem() const { return mensagem_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    Falta falta_;
    QString mensagem_;
    std::string what_;
};

// Reads section "DADOS"; shows nothing. Throws EInstalacaoPendente when the settings file is
// missing or has no TIPOSERVIDOR there, and EErroConfiguracao naming the file when it is
// refused (not a regular file, a link, too large: LeArquivoIni) or a value holds a NUL.
TConfiguracao LeConfiguracao();
// LeConfiguracao, or nothing where it would throw.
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

// LeConfiguracao, the location rule and the connection opened on db: EInstalacaoPendente
// before any connection attempt; errors of the database rise as its exceptions. The settings
// file is left unchanged.
void ConectaBanco(zdb::Database &db);
