#pragma once
// The pictures of the shell's windows live in a resource of the static library: they are
// registered by hand, before the first window that shows them is built.
void RegistraRecursosShell();
