#pragma once
// A single-workstation installation written without the installation dialog: the settings
// file of the workstation folder names a local database (TIPOSERVIDOR "L", IP empty, DIR
// the folder), so the database is DIR/zelvora/dados/zelvora.gdb, opened embedded.

#include <QString>

// The database file that such a folder's settings point at.
QString BancoDaEstacaoLocal(const QString &pasta);

// Writes section "DADOS" of pasta/ZELVORA.Ini (the password scrambled as the dialog does).
// Throws EErroConfiguracao when the file cannot be written.
void GravaEstacaoLocal(const QString &pasta, const QString &senhaBanco);
