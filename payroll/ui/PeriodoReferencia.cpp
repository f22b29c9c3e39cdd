#include "payroll/ui/PeriodoReferencia.h"

#include "platform/db/Errors.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/DateFormat.h"
#include "platform/forms/MessageBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace {

const int DiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QString DoisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

const QStringList &MesesReferencia() {
    static const QStringList Meses = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARCO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    return Meses;
}

int UltimoDiaDoMes(int Mes) { return DiasDoMes[qBound(1, Mes, 12) - 1]; }

QString MascaraDataPeriodo() { return QStringLiteral("!99/99/00;1;_"); }

bool PreenchePeriodo(const QComboBox *CbMes, const QLineEdit *EdAno, zdbctl::MaskEdit *EdDataI,
                     zdbctl::MaskEdit *EdDataF) {
    bool Ok = false;
    const int Ano = EdAno->text().trimmed().toInt(&Ok);
    if (!Ok) {
        zforms::MessageBox(QGuiApplication::applicationDisplayName(),
                           QStringLiteral("Digite um ano válido"), zforms::MsgIcon::None,
                           zforms::Ok);
        return false;
    }
    const int Mes = CbMes->currentIndex() + 1;
    // A four-digit year keeps its last two digits in the mask.
    EdDataI->setMaskedText(QStringLiteral("01/%1/%2").arg(DoisDigitos(Mes)).arg(Ano));
    EdDataF->setMaskedText(
        QStringLiteral("%1/%2/%3").arg(UltimoDiaDoMes(Mes)).arg(DoisDigitos(Mes)).arg(Ano));
    return true;
}

QDate DataDoCampo(const zdbctl::MaskEdit *Campo) {
    const QString Texto = Campo->maskedText();
    const std::optional<QDate> Data = zfmt::parseDate(Texto);
    if (!Data)
        throw zdb::DataError(zfmt::invalidDateMessage(Texto));
    return *Data;
}
