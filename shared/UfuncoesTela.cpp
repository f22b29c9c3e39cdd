/*
 * Asks the form library's registry whether it holds this form address.
 */
#include "shared/UfuncoesTela.h"

#include "platform/forms/FormRegistry.h"

bool FormAberto(const void *form) { return zforms::FormRegistry::contains(form); }
