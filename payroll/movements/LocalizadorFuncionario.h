#pragma once
// How the movement windows run the employee locator: modally, answering its modal result
// (mrOk when an employee was picked; the choice is then the current row of
// Dm->QFuncionarios). By default it is the program's one TFLocFunc; a test may put a
// locator of its own in place.

#include <functional>

using TLocalizador = std::function<int()>;

// Replaces the locator (an empty function restores the program's own). Returns the
// previous one.
TLocalizador DefineLocalizador(TLocalizador localizador);
int ExecutaLocalizador();
