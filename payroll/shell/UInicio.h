#pragma once
// Start-up of remivo after the single-instance test: the application title, the long-lived
// windows in their creation order, the user-list check and the login, then the main window
// shown maximized. FinalizaPrograma frees them again, the data module last (closing the
// connection commits what is still active).

enum class TInicio {
  Continua, // the main window is shown; run the message loop
  Encerra,  // the user ended the program (installation dialog cancelled, "Sair do sistema?")
  Falhou,   // start-up failed; the error has been shown
};

TInicio IniciaPrograma();
void FinalizaPrograma();
