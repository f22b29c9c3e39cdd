/*
 * Registers the shell's resource on the first call; later calls do nothing.
 */
#include "payroll/shell/Recursos.h"

#include <QtGlobal>

static void registra() { Q_INIT_RESOURCE(remivo_shell); }

void RegistraRecursosShell() {
    static const bool feito = (registra(), true);
    (void)feito;
}
