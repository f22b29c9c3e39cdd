#pragma once
// The employee locator as the movement windows run it. It is a screen of the registries,
// which the movements do not know: the program names it at start-up (the shell,
// LigacaoTelas.h: the one TFLocFunc, shown modally).

#include <functional>

// Shows the locator modally and returns its modal result (mrOk when an employee was picked;
// the choice is then the current row of the data module's QFuncionarios).
using TLocalizador = std::function<int()>;

void DefineLocalizador(TLocalizador localizador);
int ExecutaLocalizador();
