#pragma once
// Shared routines of both programs that need the form library: the open-form test.

// True when that very form instance exists now.
bool FormAberto(const void *form);
