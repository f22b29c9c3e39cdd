#pragma once
// Start-up of remivo after the single-instance test: the application title, the data module
// (settings, connection), the user-list check and the login, then the main window shown
// maximized; the company, branch and configuration datasets are opened and the hidden salary
// receipt screen is created right after the first window is painted, the other long-lived
// windows when first used. FinalizaPrograma frees
// them again, the data module last (closing the connection commits what is still active).
// The data module is the caller's (main's): start-up makes it and every window gets it.

#include <memory>

enum class TInicio {
    Continua, // the main window is shown; run the message loop
    Encerra,  // the user ended the program (installation dialog cancelled, "Sair do sistema?")
    Falhou,   // start-up failed; the error has been shown
};

class TConexaoAntecipada;
class TDm;

// `Modulo` receives the data module once it is connected (it stays empty when start-up ends
// before). `Antecipada`: the connection main began on its own thread, taken over where the
// database is first needed (nothing begun, or none given: the connection is made here).
TInicio IniciaPrograma(std::unique_ptr<TDm> &Modulo, TConexaoAntecipada *Antecipada = nullptr);
// Frees the long-lived windows, then the data module.
void FinalizaPrograma(std::unique_ptr<TDm> &Modulo);
