#include "payroll/data/FormatoCampos.h"

#include "platform/db/Field.h"
#include "platform/format/Documents.h"

namespace {
const QString MascaraCpf = QStringLiteral("000.000.000-00;0;_");
const QString MascaraCep = QStringLiteral("00000-000;0;_");
} // namespace

void FormataDinheiro(zdb::Field &campo, bool moeda) {
    if (moeda)
        campo.SetCurrency(true);
    else
        campo.SetDisplayFormat(QStringLiteral("###,##0.00"));
    campo.SetEditFormat(QStringLiteral("0.00"));
    campo.SetMinValue(-MaiorValorMonetario);
    campo.SetMaxValue(MaiorValorMonetario);
}

void FormataCpf(zdb::Field &campo) { campo.SetEditMask(MascaraCpf); }

void FormataCep(zdb::Field &campo) { campo.SetEditMask(MascaraCep); }

QString AvisoCpf(const QString &cpf) {
    const QString digitos = cpf.trimmed();
    if (digitos.size() != 11 || zfmt::isValidCpf(digitos))
        return {};
    for (QChar c : digitos)
        if (!c.isDigit())
            return {};
    return QStringLiteral(
               "O CPF %1.%2.%3-%4 não confere com os seus dígitos verificadores. Confira o "
               "número: ele fica gravado como foi digitado.")
        .arg(digitos.left(3), digitos.mid(3, 3), digitos.mid(6, 3), digitos.mid(9));
}
