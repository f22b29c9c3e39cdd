#pragma once
// How the payroll's money and document fields read and take values; the data module and
// the movement edit's own dataset declare their fields with these.

#include "database/ZelvoraSchema.h"

#include <QString>

namespace zdb {
class Field;
}

// The largest amount, either sign, that a money field takes (999.999.999,99): what the
// server procedures can compute with (database/ZelvoraSchema.h says why).
inline constexpr double MaiorValorMonetario = zelvora::schema::MaxMoneyAmount;

// Money (salary, maximum discount, commission, movement value): shown "1.950,50", edited
// "1950,50", typed "1950,5", "1.950,50" or "1950.50"; refused beyond MaiorValorMonetario
// with a message giving the range; -0 is stored as 0. `moeda` shows "R$ 1.950,50" instead.
void FormataDinheiro(zdb::Field &campo, bool moeda = false);

// CPF and CEP are stored as digits only (11 and 8) and shown 746.824.890-02 and 13208-050.
void FormataCpf(zdb::Field &campo);
void FormataCep(zdb::Field &campo);

// The warning for a CPF whose check digits are wrong; empty when it is right, empty or not
// 11 digits (the edit takes only complete CPFs).
QString AvisoCpf(const QString &cpf);
