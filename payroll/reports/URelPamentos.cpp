#include "payroll/reports/URelPamentos.h"

#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Query.h"

TFRelPamentos::TFRelPamentos(const zdbctl::MaskEdit *EdDataI, const zdbctl::MaskEdit *EdDataF,
                             QWidget *parent)
    : TFTelaRelatorio(QStringLiteral("FRelPamentos"), parent), FEdDataI(EdDataI),
      FEdDataF(EdDataF) {}

void TFRelPamentos::PreparaDados() {
    // The dates and the employee before anything runs.
    const QDate DataI = DataDoCampo(FEdDataI);
    const QDate DataF = DataDoCampo(FEdDataF);
    const int Funcionario = CodigoAtual(
        Dm->QFuncionarios, QStringLiteral("CODFUNCIONARIO"),
        QStringLiteral("Nenhum funcionário escolhido: escolha um com F3 na tela de cálculo."));
    const QString Codigo = QString::number(Funcionario);
    TFBuilder &B = Host();
    const auto Periodo = [&](zdb::Query &Q) {
        Q.ParamByName(QStringLiteral("DATAI")).SetAsDate(DataI);
        Q.ParamByName(QStringLiteral("DATAF")).SetAsDate(DataF);
    };

    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("FUNCIONARIO"),
                    {QStringLiteral("SELECT * FROM FUNCIONARIOS"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo});
    PreparaConsulta(B.Q1, B.Pipe1, QStringLiteral("MOV"),
                    {QStringLiteral("SELECT * FROM SPACRESDESCFUNC(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo,
                     QStringLiteral("ORDER BY FOLHA DESC")},
                    Periodo);
    PreparaConsulta(
        B.Q2, B.Pipe2, QStringLiteral("TOTAL"),
        {QStringLiteral("SELECT * FROM SPTOTALMOVFUNC(:DATAI, :DATAF, :CODFUNCIONARIO);")},
        [&](zdb::Query &Q) {
            Periodo(Q);
            Q.ParamByName(QStringLiteral("CODFUNCIONARIO")).SetAsInteger(Funcionario);
        });
    PreparaConsulta(B.Q3, B.Pipe3, QStringLiteral("COMISSAO"),
                    {QStringLiteral("SELECT * FROM SPCOMISSAOMOV(:DATAI, :DATAF)"),
                     QStringLiteral("WHERE CODFUNCIONARIO=") + Codigo},
                    Periodo);

    CarregaModeloAtual();
}
