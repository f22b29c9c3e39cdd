#include "payroll/ui/PeriodoReferencia.h"

#include "platform/db/Errors.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/DateFormat.h"
#include "platform/forms/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

const int DiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const QStringList &MesesReferencia() {
    static const QStringList Meses = {
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARCO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    return Meses;
}

QString DoisDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

zdbctl::MaskEdit *CampoData(QWidget *Janela, const QString &Nome) {
    auto *Campo = new zdbctl::MaskEdit(Janela);
    Campo->setObjectName(Nome);
    Campo->setEditMask(QStringLiteral("!99/99/00;1;_"));
    Campo->setMaximumWidth(90);
    return Campo;
}

// The first and the last day of month 1..12 of the year; a four-digit year keeps its last
// two digits in the mask.
void MostraPeriodo(int Mes, int Ano, zdbctl::MaskEdit *DataI, zdbctl::MaskEdit *DataF) {
    DataI->setMaskedText(QStringLiteral("01/%1/%2").arg(DoisDigitos(Mes)).arg(Ano));
    DataF->setMaskedText(
        QStringLiteral("%1/%2/%3").arg(UltimoDiaDoMes(Mes)).arg(DoisDigitos(Mes)).arg(Ano));
}

} // namespace

int UltimoDiaDoMes(int Mes) { return DiasDoMes[qBound(1, Mes, 12) - 1]; }

QDate DataDoCampo(const zdbctl::MaskEdit *Campo) {
    const QString Texto = Campo->maskedText();
    const std::optional<QDate> Data = zfmt::parseDate(Texto);
    if (!Data)
        throw zdb::DataError(zfmt::invalidDateMessage(Texto));
    return *Data;
}

TCamposPeriodo::TCamposPeriodo(QWidget *Janela, const QString &NomeDataI, const QString &NomeDataF)
    : QObject(Janela), CbMes(new QComboBox(Janela)), EdAno(new QLineEdit(Janela)),
      EdDataI(CampoData(Janela, NomeDataI)), EdDataF(CampoData(Janela, NomeDataF)) {
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems(MesesReferencia());
    EdAno->setObjectName(QStringLiteral("EdAno"));
    EdAno->setMaximumWidth(70);
}

void TCamposPeriodo::Dispoe(QGridLayout *Grade, int Linha, int Coluna) const {
    auto *Janela = static_cast<QWidget *>(parent());
    const std::pair<const char *, QWidget *> Campos[] = {{"Mês de Referência", CbMes},
                                                         {"Ano", EdAno},
                                                         {"Data Inicial", EdDataI},
                                                         {"Data Final", EdDataF}};
    for (const auto &[Legenda, Campo] : Campos) {
        auto *Rotulo = new QLabel(QString::fromUtf8(Legenda), Janela);
        Rotulo->setBuddy(Campo);
        Grade->addWidget(Rotulo, Linha, Coluna);
        Grade->addWidget(Campo, Linha + 1, Coluna);
        ++Coluna;
    }
}

void TCamposPeriodo::MostraMesAtual() {
    const QDate Hoje = QDate::currentDate();
    CbMes->setCurrentIndex(Hoje.month() - 1);
    EdAno->setText(QString::number(Hoje.year()));
    if (acompanha_)
        Acompanha();
}

bool TCamposPeriodo::Preenche() {
    bool Ok = false;
    const int Ano = EdAno->text().trimmed().toInt(&Ok);
    if (!Ok) {
        zforms::MessageBox(QGuiApplication::applicationDisplayName(),
                           QStringLiteral("Digite um ano válido"), zforms::MsgIcon::None,
                           zforms::Ok);
        return false;
    }
    MostraPeriodo(CbMes->currentIndex() + 1, Ano, EdDataI, EdDataF);
    return true;
}

void TCamposPeriodo::DatasAcompanhamMesEAno() {
    if (acompanha_)
        return;
    acompanha_ = true;
    connect(CbMes, &QComboBox::currentIndexChanged, this, &TCamposPeriodo::Acompanha);
    connect(EdAno, &QLineEdit::textChanged, this, &TCamposPeriodo::Acompanha);
    Acompanha();
}

void TCamposPeriodo::Acompanha() {
    static const QRegularExpression QuatroDigitos(QStringLiteral("^[0-9]{4}$"));
    const QString Ano = EdAno->text().trimmed();
    if (CbMes->currentIndex() >= 0 && QuatroDigitos.match(Ano).hasMatch()) {
        MostraPeriodo(CbMes->currentIndex() + 1, Ano.toInt(), EdDataI, EdDataF);
    } else {
        EdDataI->setMaskedText(QString());
        EdDataF->setMaskedText(QString());
    }
}
