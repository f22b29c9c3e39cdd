#include "payroll/movements/LocalizadorFuncionario.h"

#include "payroll/registries/ULocFunc.h"

int ExecutaLocalizador() { return FLocFunc->ShowModal(); }
