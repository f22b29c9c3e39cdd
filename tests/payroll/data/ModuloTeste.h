#pragma once
// The data module of a test program. In remivo, main owns the one module and start-up hands
// it to every window; a test makes its own (`Dm = new TDm` on an EstacaoTeste), passes `*Dm`
// to the screens it builds, and frees it again (`delete Dm; Dm = nullptr;`).

class TDm;

extern TDm *Dm;
