#pragma once
// Password fields of both programs: every character typed shows as "*", whatever the
// platform's own password character (often "●").

class QLineEdit;

// Puts `campo` in password mode with "*" as its character.
void MostraSenhaComAsteriscos(QLineEdit *campo);
