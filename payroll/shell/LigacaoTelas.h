#pragma once
// Where the screen libraries meet. The registries and the movements do not know each other:
// the shell, which knows both, hands the employee list its movement and receipt entries and
// the movement windows their employee locator.

#include "payroll/registries/UPesqFuncionario.h"

// The employee list's popup: the movement entry of a kind, the monthly generation and a new
// salary receipt window, each on the data module given.
TEntradasFuncionario EntradasDaListaDeFuncionarios(TDm &dm);

// The locator the movement windows run: the program's one TFLocFunc, made on the data module
// when first run.
void LigaLocalizador(TDm &dm);
