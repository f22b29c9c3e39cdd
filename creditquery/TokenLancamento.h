#pragma once
// The launch check: crivex runs only when another program of the suite starts it.

#include <QStringList>

// True when argument 1 of the command line (argumentos[0] is the program) is exactly
// the suite's launch token. Later arguments are ignored.
bool LancamentoAutorizado(const QStringList &argumentos);

// argv as given by the system, before Qt takes out its own options.
QStringList ArgumentosLinhaComando(int argc, char **argv);
