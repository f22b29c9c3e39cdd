#pragma once
// remivo's movement screens on a throwaway demo database: the data module, the locator named
// as the shell names it (the movement edit dialog is made on first use, as in the program),
// and the locator's answer scripted from inside its modal loop (tests/support/Telas.h drives
// the other windows).

#include "tests/payroll/data/EstacaoTeste.h"
#include "tests/payroll/data/ModuloTeste.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class ProgramaTeste {
public:
    ProgramaTeste();
    ~ProgramaTeste();

    EstacaoTeste &Estacao() { return *estacao_; }
    // The first row / its first column, read in a transaction of its own (committed data);
    // parameters are named (":X") and taken in order.
    QVariant Valor(const QString &sql, const QVariantList &params = {});
    QVariantList Linha(const QString &sql, const QVariantList &params = {});

private:
    std::unique_ptr<EstacaoTeste> estacao_;
};

// A new FLocFunc, which the movement windows run as their locator (as the shell names it).
void CriaLocalizador();

// The locator's answer when it opens next: the first active employee whose name begins with
// `nome` (Enter in the search, Enter in the grid), or Esc when `nome` is empty. `depois`
// runs once the locator has closed (to script the window that follows).
void Localizador(const QString &nome, std::function<void()> depois = {});
