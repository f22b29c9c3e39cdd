#pragma once
// The installation at a program's start: what both programs show when the location rule finds
// no database settings (EInstalacaoPendente): the question, then the installation dialog.

#include "shared/LocalizacaoBanco.h"

#include <exception>
#include <functional>

// The installation was declined or its dialog cancelled: the program ends before any
// connection attempt.
class EInstalacaoCancelada : public std::exception {
public:
    const char *what() const noexcept override { return "Instalação do sistema cancelada"; }
};

// For a file without database settings, first asks whether to show the installation dialog
// (No: EInstalacaoCancelada); then shows the dialog modally (TFRegistra of the running
// program), which writes section "DADOS"; cancelled: EInstalacaoCancelada.
void Instala(const EInstalacaoPendente &pendente);

// Runs `leitura` (what reads the settings: ConectaBanco, a data module's Conecta); when it
// finds the installation pending, installs (Instala) and runs it once more. Pending again
// after the dialog (the file changed meanwhile), it rises as it is.
void ComInstalacao(const std::function<void()> &leitura);
