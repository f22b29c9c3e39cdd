#pragma once
// The sections and keys of the settings file ZELVORA.Ini that the programs and the database
// tool read and write, named once here as the database is in database/ZelvoraSchema.h.
// Names match in the file without regard to letter case (IniFile.h); these are the
// spellings written.

namespace zelvora::ini {

// The installation (the installation dialog, the database tool): where the database is
// and the password that opens it.
namespace DADOS {
inline constexpr const char *Secao = "DADOS";
inline constexpr const char *MODO = "MODO";
inline constexpr const char *IP = "IP";
inline constexpr const char *UNIDADE = "UNIDADE";
inline constexpr const char *SENHA = "SENHA"; // scrambled by DeslocamentoSenha
inline constexpr const char *TIPOSERVIDOR = "TIPOSERVIDOR";
inline constexpr const char *DIR = "DIR";
} // namespace DADOS

// crivex's bureau: its address and this workstation's account.
namespace SCPC {
inline constexpr const char *Secao = "SCPC";
inline constexpr const char *URL = "URL";
inline constexpr const char *SERVIDOR = "SERVIDOR";
inline constexpr const char *CO = "CO";
inline constexpr const char *KEY = "KEY"; // scrambled by DeslocamentoCredencial
} // namespace SCPC

// Where each payroll report was last sent ("V" the screen, "I" the printer), keyed by the
// report's type.
namespace FOCO {
inline constexpr const char *Secao = "FOCO";
} // namespace FOCO

// The printer of each payroll report that has a dot-matrix form ("M" dot matrix, "O" any
// other), keyed by the report's type.
namespace IMPRESSORAS {
inline constexpr const char *Secao = "IMPRESSORAS";
} // namespace IMPRESSORAS

} // namespace zelvora::ini
