/*
 * Gathers one employee's payment statement into the report host's datasets and loads the template
 * over them. PreparaDados settles the period and the employee code, gives each query its own host
 * dataset and pipe, and only then loads the template and exports the period as text. NadaAImprimir
 * judges by the datasets that PreparaDados left behind, so it makes sense only after it.
 */
#include "payroll/reports/URelPamentos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "platform/db/Query.h"
#include "platform/db/SelectSql.h"

namespace s = zelvora::schema;
namespace F = s::FUNCIONARIOS;
namespace Mov = s::SPACRESDESCFUNC;
namespace Com = s::SPCOMISSAOMOV;
namespace Tot = s::SPTOTALMOVFUNC;

TFRelPamentos::TFRelPamentos(TDm &dm, const zdbctl::MaskEdit *EdDataI,
                             const zdbctl::MaskEdit *EdDataF, QWidget *parent)
    : TFTelaRelatorio(dm, QStringLiteral("FRelPamentos"), parent), edDataI_(EdDataI),
      edDataF_(EdDataF) {}

void TFRelPamentos::PreparaDados() {
    // The dates and the employee before anything runs.
    const auto Periodo = ParametrosPeriodo(edDataI_, edDataF_);
    const int Funcionario = CodigoAtual(
        dm_.QFuncionarios, F::CODFUNCIONARIO,
        QStringLiteral("Nenhum funcionário escolhido: escolha um com F3 na tela de cálculo."));
    // An int turned into text can go straight into the WHERE clauses below; the dates go in as
    // parameters through Periodo.
    const QString Codigo = QString::number(Funcionario);
    TFBuilder &B = Host();

    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("FUNCIONARIO"),
                    {QStringLiteral("SELECT * FROM %1").arg(F::Table),
                     QStringLiteral("WHERE %1=%2").arg(F::CODFUNCIONARIO, Codigo)});
    PreparaConsulta(B.Q1, B.Pipe1, QStringLiteral("MOV"),
                    {QStringLiteral("SELECT * FROM %1(:DATAI, :DATAF)").arg(Mov::Name),
                     QStringLiteral("WHERE %1=%2").arg(Mov::CODFUNCIONARIO, Codigo),
                     QStringLiteral("ORDER BY %1 DESC").arg(Mov::FOLHA)},
                    Periodo);
    // The totals take the employee as a query parameter beside the two dates, while the movements
    // and commissions filter the procedure's rows with WHERE.
    PreparaTotais(B.Q2, B.Pipe2, [&](zdb::Query &Q) {
        Periodo(Q);
        Q.ParamByName(Tot::CODFUNCIONARIO).SetAsInteger(Funcionario);
    });
    PreparaConsulta(B.Q3, B.Pipe3, QStringLiteral("COMISSAO"),
                    {QStringLiteral("SELECT * FROM %1(:DATAI, :DATAF)").arg(Com::Name),
                     QStringLiteral("WHERE %1=%2").arg(Com::CODFUNCIONARIO, Codigo)},
                    Periodo);

    CarregaModeloAtual();
    B.ExportaTexto(TextoPeriodo(edDataI_, edDataF_), QStringLiteral("Periodo"));
}

// The statement has nothing to show when the employee has no movement and no commission in
// the period.
QString TFRelPamentos::NadaAImprimir() {
    const TFBuilder &B = Host();
    // Q2 takes no part: an employee with totals but no movement or commission rows gets the
    // message, while a single commission row is enough to print.
    return B.QMaster.IsEmpty() || (B.Q1.IsEmpty() && B.Q3.IsEmpty())
               ? QStringLiteral("Nenhum movimento do funcionário no período.")
               : QString();
}
