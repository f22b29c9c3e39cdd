#pragma once
// Start-up of remivo after the single-instance test: the application title, the data module
// (settings, connection), the user-list check and the login, then the main window shown
// maximized; the company, branch and configuration datasets are opened and the hidden salary
// receipt screen is created right after the first window is painted, the other long-lived
// windows when first used. FinalizaPrograma frees
// them again, the data module last (closing the connection commits what is still active).

enum class TInicio {
    Continua, // the main window is shown; run the message loop
    Encerra,  // the user ended the program (installation dialog cancelled, "Sair do sistema?")
    Falhou,   // start-up failed; the error has been shown
};

class TConexaoAntecipada;

// `Antecipada`: the connection main began on its own thread, taken over where the database is
// first needed (nothing begun, or none given: the connection is made here).
TInicio IniciaPrograma(TConexaoAntecipada *Antecipada = nullptr);
void FinalizaPrograma();
