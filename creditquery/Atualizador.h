#pragma once
// Hand-over to the suite's updater "atuexe", which lies beside this program.

#include <QString>

// The characters "0" to "9" of the build identifier, in order.
QString DigitosCompilacao(const QString &compilacao);

// Full path of the updater in the given folder.
QString CaminhoAtualizador(const QString &pastaPrograma);

// The updater's single argument: the build digits followed by ";crivex".
QString ArgumentoAtualizador(const QString &compilacao);

// Starts the updater in the folder without waiting for it. False when the file is missing
// (then nothing is started); true once a start was attempted, whatever its outcome.
bool IniciaAtualizador(const QString &pastaPrograma, const QString &compilacao);
