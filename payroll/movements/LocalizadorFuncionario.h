#pragma once
// The employee locator as the movement windows run it: the program's one TFLocFunc, shown
// modally. Returns its modal result (mrOk when an employee was picked; the choice is then
// the current row of Dm->QFuncionarios).
int ExecutaLocalizador();
