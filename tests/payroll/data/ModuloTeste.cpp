/*
 * Holds the data module pointer test cases share, null until one creates it.
 */
#include "tests/payroll/data/ModuloTeste.h"

TDm *Dm = nullptr;
