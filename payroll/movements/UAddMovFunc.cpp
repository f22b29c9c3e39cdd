#include "payroll/movements/UAddMovFunc.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/ui/EdicaoRegistro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/format/DateFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/forms/Application.h"
#include "platform/forms/MessageBox.h"
#include "shared/BtnMetal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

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
// and the first day of their month. For each active employee (STATUS "A" as the server has
// it now), its movement with the highest key is copied when it lies before that month; an
// employee of another status gets nothing and is counted. Returns the number of copies and
// of the employees left out.
const QString CopiaLote =
    QStringLiteral(
        "EXECUTE BLOCK (CODIGOS VARCHAR(%1) = ?, DIA DATE = ?, INICIO DATE = ?)\n"
        "RETURNS (COPIAS INTEGER, INATIVOS INTEGER)\n"
        "AS\n"
        "DECLARE P INTEGER = 1;\n"
        "DECLARE FIM INTEGER;\n"
        "DECLARE CODIGO INTEGER;\n"
        "DECLARE ACHADO SMALLINT;\n"
        "DECLARE SITUACAO CHAR(1);\n"
        "BEGIN\n"
        "  COPIAS = 0;\n"
        "  INATIVOS = 0;\n"
        "  WHILE (P <= CHAR_LENGTH(CODIGOS)) DO\n"
        "  BEGIN\n"
        "    FIM = POSITION(',', CODIGOS, P);\n"
        "    CODIGO = CAST(SUBSTRING(CODIGOS FROM P FOR FIM - P) AS INTEGER);\n"
        "    P = FIM + 1;\n"
        "    ACHADO = 0;\n"
        "    SITUACAO = NULL;\n"
        "    SELECT 1, STATUS FROM FUNCIONARIOS WHERE CODFUNCIONARIO = :CODIGO\n"
        "      INTO :ACHADO, :SITUACAO;\n"
        "    IF (ACHADO = 1 AND SITUACAO IS DISTINCT FROM 'A') THEN\n"
        "      INATIVOS = INATIVOS + 1;\n"
        "    ELSE IF (ACHADO = 1) THEN\n"
        "    BEGIN\n"
        "      INSERT INTO MOVFUNCIONARIO (CODMOVFUNCIONARIO, CODFUNCIONARIO, DESCRICAO, VALOR,\n"
        "                                  TIPO, DATA, CODTIPOMOVFUNC, TIPOMOV, PAGO)\n"
        "        SELECT NEXT VALUE FOR GEN_MOVFUNCIONARIO, M.CODFUNCIONARIO, M.DESCRICAO,\n"
        "               M.VALOR, M.TIPO, :DIA, M.CODTIPOMOVFUNC, M.TIPOMOV, 'N'\n"
        "        FROM MOVFUNCIONARIO M\n"
        "        WHERE M.CODMOVFUNCIONARIO = (SELECT MAX(U.CODMOVFUNCIONARIO)\n"
        "                                     FROM MOVFUNCIONARIO U\n"
        "                                     WHERE U.CODFUNCIONARIO = :CODIGO)\n"
        "          AND M.DATA < :INICIO;\n"
        "      COPIAS = COPIAS + ROW_COUNT;\n"
        "    END\n"
        "  END\n"
        "  SUSPEND;\n"
        "END")
        .arg(TFAddMovFunc::Lote * 12); // a code is at most 11 characters and its comma

// "Nenhuma movimentação copiada para 01/2027.", "1 movimentação ...", "12 movimentações copiadas
// ..."; with the inactive employees left out: "...; 3 funcionários inativos ficaram de fora."
QString Resumo(const TFAddMovFunc::Resultado &r, const QDate &dia) {
    const QString periodo =
        QStringLiteral("%1/%2").arg(dia.month(), 2, 10, QLatin1Char('0')).arg(dia.year());
    QString texto;
    if (r.copias == 0)
        texto = QStringLiteral("Nenhuma movimentação copiada para %1").arg(periodo);
    else if (r.copias == 1)
        texto = QStringLiteral("1 movimentação copiada para %1").arg(periodo);
    else
        texto = QStringLiteral("%1 movimentações copiadas para %2")
                    .arg(zfmt::formatInteger(r.copias, QStringLiteral("#,##0")), periodo);
    if (r.inativos == 1)
        texto += QStringLiteral("; 1 funcionário inativo ficou de fora");
    else if (r.inativos > 1)
        texto += QStringLiteral("; %1 funcionários inativos ficaram de fora")
                     .arg(zfmt::formatInteger(r.inativos, QStringLiteral("#,##0")));
    return texto + QLatin1Char('.');
}

} // namespace

TFAddMovFunc::TFAddMovFunc(TDm &dm, QWidget *parent) : zforms::Form(parent), dm_(dm) {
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
    const Resultado resultado = Gera(dia);
    TEdicaoRegistro(dm_.Ts).Grava(); // every batch in one commit
    zforms::Atencao(Resumo(resultado, dia), zforms::MsgIcon::Information);
}

TFAddMovFunc::Resultado TFAddMovFunc::Gera(const QDate &dia) {
    zdb::Query &funcionarios = dm_.QFuncionarios;
    funcionarios.Last(); // every row fetched; the list is left on its last row
    const int total = funcionarios.RecordCount();
    Gauge1->setMaximum(qMax(1, total));
    Gauge1->setValue(0);
    repaint();

    // The batches go in key order, whatever order the list shows (by name): each then reads
    // and writes neighbouring pages of the movements and their indexes instead of pages all
    // over them, which a large table no longer keeps in the page cache. The result does not
    // depend on the order.
    const zdb::Field *codigo = funcionarios.FieldByName(s::FUNCIONARIOS::CODFUNCIONARIO);
    std::vector<int> codigos;
    codigos.reserve(total);
    for (int i = 0; i < total; ++i) {
        const QVariant valor = funcionarios.RowValue(i, codigo);
        if (!valor.isNull())
            codigos.push_back(valor.toInt());
    }
    std::sort(codigos.begin(), codigos.end());

    const QDate inicio(dia.year(), dia.month(), 1);
    Resultado resultado;
    for (size_t primeiro = 0; primeiro < codigos.size(); primeiro += Lote) {
        const size_t ultimo = qMin(codigos.size(), primeiro + Lote);
        QString lote;
        for (size_t i = primeiro; i < ultimo; ++i)
            lote += QString::number(codigos[i]) + QLatin1Char(',');
        const QVariantList r = dm_.Ts.Execute(CopiaLote, {lote, dia, inicio});
        resultado.copias += r.value(0).toInt();
        resultado.inativos += r.value(1).toInt();
        Gauge1->setValue(int(ultimo));
        repaint();
    }
    Gauge1->setValue(total);
    return resultado;
}
