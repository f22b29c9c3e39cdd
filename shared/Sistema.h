#pragma once
// Which of the two programs is running. Each chooses its variant once at start
// (DefineSistema); the shared code whose behaviour differs between them follows it.

enum class TSistema {
    Folha,  // remivo, the payroll program
    Crivex, // crivex, the credit-bureau query program
};

void DefineSistema(TSistema sistema);
TSistema Sistema();
