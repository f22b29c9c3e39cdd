#include "payroll/movements/UAddMovFunc.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/ColunasMovimento.h"
#include "platform/db/Errors.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Application.h"
#include "shared/BtnMetal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <climits>
#include <optional>

TFAddMovFunc *FAddMovFunc = nullptr;

namespace {

// The whole number a text holds, or the conversion error naming the text.
int Inteiro(const QString &texto) {
  const std::optional<qlonglong> n = zfmt::parseInteger(texto.trimmed());
  if (!n || *n < INT_MIN || *n > INT_MAX)
    throw zdb::DataError(zfmt::invalidIntegerMessage(texto));
  return int(*n);
}

// "10/" + month + "/" + year read as a day/month/year date.
QDate DiaDez(const QString &mes, const QString &ano) {
  const QString texto = QStringLiteral("10/%1/%2").arg(mes, ano);
  const std::optional<QDate> data = zfmt::parseDate(texto);
  if (!data)
    throw zdb::DataError(zfmt::invalidDateMessage(texto));
  return *data;
}

} // namespace

TFAddMovFunc::TFAddMovFunc(QWidget *parent) : zforms::Form(parent) {
  setObjectName(QStringLiteral("FAddMovFunc"));
  setWindowTitle(QStringLiteral("FAddMovFunc"));
  setWindowFlags(Qt::Tool);
  SetCentred(true);
  SetDefaultCloseAction(zforms::CloseAction::Free);

  QMovFuncionarios.setObjectName(QStringLiteral("QMovFuncionarios"));
  QMovFuncionarios.SetDatabase(&Dm->Db);
  QMovFuncionarios.SetTransaction(&Dm->Ts);
  QMovFuncionarios.SetSQL({QStringLiteral("select * from MOVFUNCIONARIO"),
                           QStringLiteral("WHERE CODFUNCIONARIO=:CODFUNCIONARIO")});
  DeclaraColunasMovimento(QMovFuncionarios, false);
  // The copy's key comes from GEN_MOVFUNCIONARIO in the insert itself: one statement per
  // copy instead of two.
  MontaAtualizacaoMovimento(UpMovFuncionarios, TGravacaoMovimento::Copia);
  QMovFuncionarios.SetCachedUpdates(true);
  QMovFuncionarios.SetUpdateObject(&UpMovFuncionarios);
  QMovFuncionarios.SetDataSource(&Dm->DsFuncionarios);
  QMovFuncionarios.AfterPost = [](zdb::Query &q) { q.ApplyUpdates(); };

  EdMes = new QComboBox(this);
  EdMes->setObjectName(QStringLiteral("EdMes"));
  EdMes->setEditable(true);
  for (int m = 1; m <= 12; ++m)
    EdMes->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  EdAno = new zdbctl::MaskEdit(this);
  EdAno->setObjectName(QStringLiteral("EdAno"));
  EdAno->setEditMask(QStringLiteral("9999"));
  EdAno->setMaxLength(4);
  SpeedButton1 = new TBtnMetal(this);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setText(QStringLiteral("Iniciar"));
  SpeedButton1->setMinimumHeight(26);
  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setValue(0);
  Label1 = new QLabel(QStringLiteral("Esc para Sair"), this);
  Label1->setObjectName(QStringLiteral("Label1"));

  auto *campos = new QFormLayout;
  campos->addRow(QStringLiteral("Para o Mês"), EdMes);
  campos->addRow(QStringLiteral("Ano"), EdAno);
  auto *tudo = new QVBoxLayout(this);
  tudo->addLayout(campos);
  tudo->addWidget(SpeedButton1);
  tudo->addWidget(Gauge1);
  tudo->addWidget(Label1);
  setMinimumWidth(260);

  connect(SpeedButton1, &QPushButton::clicked, this, [this] {
    try {
      SpeedButton1Click();
    } catch (const std::exception &erro) {
      zforms::Application::ShowException(erro);
    }
  });
}

TFAddMovFunc::~TFAddMovFunc() {
  if (FAddMovFunc == this)
    FAddMovFunc = nullptr;
}

void TFAddMovFunc::FormShow() {
  const QDate hoje = QDate::currentDate();
  EdMes->setEditText(QStringLiteral("%1").arg(hoje.month(), 2, 10, QLatin1Char('0')));
  EdAno->setText(QString::number(hoje.year()));
}

void TFAddMovFunc::FormKeyDown(int &key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) {
    key = 0;
    Close();
  }
}

void TFAddMovFunc::SpeedButton1Click() {
  // The movement query must not follow the employee list while it is being walked: each
  // employee's movements are read once, by the explicit reopen below.
  QMovFuncionarios.Close();
  Gera();
  Dm->Ts.EnsureActive();
  Dm->Ts.CommitRetaining();
}

void TFAddMovFunc::Gera() {
  zdb::Query &funcionarios = Dm->QFuncionarios;
  funcionarios.Last();
  funcionarios.First();
  Gauge1->setMaximum(qMax(1, funcionarios.RecordCount()));
  Gauge1->setValue(0);

  const QString mesTexto = EdMes->currentText();
  const QString anoTexto = EdAno->text().trimmed();
  std::optional<int> mes, ano; // converted when first needed, as the loop reaches them

  zdb::Field *fDescricao = QMovFuncionarios.FieldByName(QStringLiteral("DESCRICAO"));
  zdb::Field *fValor = QMovFuncionarios.FieldByName(QStringLiteral("VALOR"));
  zdb::Field *fTipo = QMovFuncionarios.FieldByName(QStringLiteral("TIPO"));
  zdb::Field *fData = QMovFuncionarios.FieldByName(QStringLiteral("DATA"));
  zdb::Field *fCodTipo = QMovFuncionarios.FieldByName(QStringLiteral("CODTIPOMOVFUNC"));
  zdb::Field *fTipoMov = QMovFuncionarios.FieldByName(QStringLiteral("TIPOMOV"));
  zdb::Field *fFuncionario = QMovFuncionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"));
  zdb::Field *fPago = QMovFuncionarios.FieldByName(QStringLiteral("PAGO"));
  zdb::Field *fCodFuncionario = funcionarios.FieldByName(QStringLiteral("CODFUNCIONARIO"));

  const int total = funcionarios.RecordCount();
  int pontoPintado = -1;
  for (int i = 0; i < total; ++i) {
    if (i > 0)
      funcionarios.Next();
    QMovFuncionarios.Open();
    QMovFuncionarios.Last();
    const bool temMovimento = !QMovFuncionarios.IsEmpty();
    // Without a movement the values read are empty and the date is day zero, 30/12/1899:
    // December never passes the month test.
    const QDate data = temMovimento && !fData->IsNull() ? fData->AsDate() : QDate(1899, 12, 30);
    const QVariant descricao = temMovimento ? fDescricao->Value() : QVariant();
    const QVariant valor = temMovimento ? fValor->Value() : QVariant(0);
    const QVariant tipo = temMovimento ? fTipo->Value() : QVariant();
    const QVariant codTipo = temMovimento ? fCodTipo->Value() : QVariant();
    const QVariant tipoMov = temMovimento ? fTipoMov->Value() : QVariant();

    if (!mes)
      mes = Inteiro(mesTexto);
    if (data.month() < *mes) {
      if (!ano)
        ano = Inteiro(anoTexto);
      if (*ano >= data.year()) {
        const QDate dia = DiaDez(mesTexto.trimmed(), anoTexto);
        QMovFuncionarios.Append();
        fFuncionario->SetValue(fCodFuncionario->Value());
        fDescricao->SetValue(descricao);
        fValor->SetValue(valor);
        fTipo->SetValue(tipo);
        fData->SetAsDate(dia);
        fCodTipo->SetValue(codTipo);
        fTipoMov->SetValue(tipoMov);
        fPago->SetAsString(QStringLiteral("N"));
        QMovFuncionarios.Post();
      }
    }
    QMovFuncionarios.Close();
    // One step per employee; the window is repainted when the bar visibly moves.
    Gauge1->setValue(i + 1);
    const int ponto = (i + 1) * 200 / total;
    if (ponto != pontoPintado) {
      pontoPintado = ponto;
      repaint();
    }
  }
}
