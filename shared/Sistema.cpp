#include "shared/Sistema.h"

namespace {
TSistema g_sistema = TSistema::Folha;
}

void DefineSistema(TSistema sistema) { g_sistema = sistema; }
TSistema Sistema() { return g_sistema; }
