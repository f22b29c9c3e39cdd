#pragma once
// Where the report templates live. A program run from its build folder, or installed as one
// folder (the executable with "Relatorios" beside it), uses that folder. A program installed
// under a prefix (PREFIX/bin/remivo, the shipped templates in PREFIX/share/zelvora/Relatorios)
// never writes there: its templates folder is "Relatorios" in the workstation folder, where
// each shipped template that is missing is copied on first use, so the templates a user adds,
// copies, renames or designs stay with the user and an upgrade never overwrites them.

#include <QString>

// The folder of shipped templates of an installed program; empty when there is none.
QString PastaModelosInstalados();

// The templates folder the library reads and writes (see above), created when needed.
QString PastaModelosPadrao();
