#include "payroll/movements/UAddMovFunc.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/ui/EdicaoRegistro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <climits>
#include <optional>

namespace s = zelvora::schema;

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

// One batch: the employees' codes as a list of "code," followed by the day of the copies
// and the first day of their month. For each employee, its movement with the highest key
// is copied when it lies before that month; returns the number of copies.
const QString CopiaLote =
    QStringLiteral(
        "EXECUTE BLOCK (CODIGOS VARCHAR(%1) = ?, DIA DATE = ?, INICIO DATE = ?)\n"
        "RETURNS (COPIAS INTEGER)\n"
        "AS\n"
        "DECLARE P INTEGER = 1;\n"
        "DECLARE FIM INTEGER;\n"
        "DECLARE CODIGO INTEGER;\n"
        "BEGIN\n"
        "  COPIAS = 0;\n"
        "  WHILE (P <= CHAR_LENGTH(CODIGOS)) DO\n"
        "  BEGIN\n"
        "    FIM = POSITION(',', CODIGOS, P);\n"
        "    CODIGO = CAST(SUBSTRING(CODIGOS FROM P FOR FIM - P) AS INTEGER);\n"
        "    P = FIM + 1;\n"
        "    INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR, "
        "TIPO, DATA,\n"
        "                                CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
        "      SELECT NEXT VALUE FOR GEN_MOVFUNCIONARIO, M.CODFUNCIONARIO, M.DESCRICAO, M.VALOR, "
        "M.TIPO, :DIA,\n"
        "             M.CODTIPOMOVFUNC, M.TIPOMOV, 'N'\n"
        "      FROM MOVFUNCIONARIO M\n"
        "      WHERE M.CODMOVFUNCIONARIO = (SELECT MAX(U.CODMOVFUNCIONARIO) FROM MOVFUNCIONARIO U\n"
        "                                   WHERE U.CODFUNCIONARIO = :CODIGO)\n"
        "        AND M.DATA < :INICIO;\n"
        "    COPIAS = COPIAS + ROW_COUNT;\n"
        "  END\n"
        "  SUSPEND;\n"
        "END")
        .arg(TFAddMovFunc::Lote * 12); // a code is at most 11 characters and its comma

// "Nenhuma movimentação copiada para 01/2027.", "1 movimentação ...", "12 movimentações copiadas
// ...".
QString Resumo(int copias, const QDate &dia) {
    const QString periodo =
        QStringLiteral("%1/%2").arg(dia.month(), 2, 10, QLatin1Char('0')).arg(dia.year());
    if (copias == 0)
        return QStringLiteral("Nenhuma movimentação copiada para %1.").arg(periodo);
    if (copias == 1)
        return QStringLiteral("1 movimentação copiada para %1.").arg(periodo);
    return QStringLiteral("%1 movimentações copiadas para %2.")
        .arg(zfmt::formatInteger(copias, QStringLiteral("#,##0")), periodo);
}

} // namespace

TFAddMovFunc::TFAddMovFunc(QWidget *parent) : zforms::Form(parent) {
    setObjectName(QStringLiteral("FAddMovFunc"));
    setWindowTitle(QStringLiteral("FAddMovFunc"));
    setWindowFlags(Qt::Tool);
    SetCentred(true);
    SetDefaultCloseAction(zforms::CloseAction::Free);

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
    // Month and year are read before anything is written.
    const QString mesTexto = EdMes->currentText().trimmed();
    const QString anoTexto = EdAno->text().trimmed();
    Inteiro(mesTexto);
    Inteiro(anoTexto);
    const QDate dia = DiaDez(mesTexto, anoTexto);
    const int copias = Gera(dia);
    TEdicaoRegistro(Dm->Ts).Grava(); // every batch in one commit
    zforms::Atencao(Resumo(copias, dia), zforms::MsgIcon::Information);
}

int TFAddMovFunc::Gera(const QDate &dia) {
    zdb::Query &funcionarios = Dm->QFuncionarios;
    funcionarios.Last(); // every row fetched; the list is left on its last row
    const int total = funcionarios.RecordCount();
    Gauge1->setMaximum(qMax(1, total));
    Gauge1->setValue(0);
    repaint();

    const zdb::Field *codigo = funcionarios.FieldByName(s::FUNCIONARIOS::CODFUNCIONARIO);
    const QDate inicio(dia.year(), dia.month(), 1);
    int copias = 0;
    for (int primeiro = 0; primeiro < total; primeiro += Lote) {
        const int ultimo = qMin(total, primeiro + Lote);
        QString codigos;
        for (int i = primeiro; i < ultimo; ++i) {
            const QVariant valor = funcionarios.RowValue(i, codigo);
            if (!valor.isNull())
                codigos += QString::number(valor.toInt()) + QLatin1Char(',');
        }
        copias += Dm->Ts.Execute(CopiaLote, {codigos, dia, inicio}).value(0).toInt();
        Gauge1->setValue(ultimo);
        repaint();
    }
    return copias;
}
