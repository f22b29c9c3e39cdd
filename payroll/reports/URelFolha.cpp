/*
 * Fills the report host's pipelines for the payroll of a period: the employees as master, then
 * their movements, commissions, totals and branch, and a separate pipeline with the chosen branch.
 * PreparaDados builds the employee filter and keeps it in filtroFuncionarios_; NadaAImprimir
 * reuses it to ask whether those employees have anything in the period, so it has to run after
 * PreparaDados. Both take the dates from the same two fields of the screen.
 */
#include "payroll/reports/URelFolha.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/db/Query.h"
#include "platform/db/SelectSql.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Hourglass.h"
#include "shared/BtnMetal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace s = zelvora::schema;
namespace F = s::FUNCIONARIOS;
namespace Mov = s::SPACRESDESCFUNC;
namespace Com = s::SPCOMISSAOMOV;
namespace Tot = s::SPTOTALMOVFUNC;

TFRelFolha::TFRelFolha(TDm &dm, QWidget *parent)
    : TFRelatorioPeriodo(dm, QStringLiteral("FRelFolha"),
                         {QStringLiteral("Por Filial"), QStringLiteral("CbFilial"), &dm.DsFiliais,
                          s::FILIAIS::CODFILIAL, s::FILIAIS::NOME},
                         parent),
      CbFilial(CbEscolha) {
    const zforms::Hourglass ampulheta;
    dm.AbreQuery(dm.QTipoMovFunc, true);
    dm.AbreQuery(dm.QFiliais, true);
}

void TFRelFolha::PreparaDados() {
    // Both dates before anything runs: a field that is not a date stops here.
    const auto Periodo = ParametrosPeriodo(EdDatai, EdDataf);
    TFBuilder &B = Host();

    // Stays empty unless "Por Filial" is checked; the employee filter and the header query below
    // both depend on that difference.
    std::optional<int> Filial;
    if (CbFilial->isChecked())
        Filial = CodigoAtual(dm_.QFiliais, s::FILIAIS::CODFILIAL,
                             QStringLiteral("Nenhuma filial para escolher em \"Por Filial\"."));
    // Assigned afresh so that a second run does not pile up conditions. With branch 3 chosen, the
    // lines restrict STATUS to 'A' and add a test of CODFILIAL=3; the code is an int, so it needs
    // no quotes.
    filtroFuncionarios_ = {QStringLiteral("WHERE %1 ='A'").arg(F::STATUS)};
    if (Filial)
        filtroFuncionarios_
            << QStringLiteral("AND %1=%2").arg(F::CODFILIAL, QString::number(*Filial));
    QStringList Funcionarios =
        QStringList{QStringLiteral("SELECT * FROM %1").arg(F::Table)} + filtroFuncionarios_;
    Funcionarios << QStringLiteral("ORDER BY %1").arg(F::NOME);
    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("FUNCIONARIO"), Funcionarios);

    PreparaMovimentosDoPeriodo(dm_, B.Q1, B.Pipe1, QStringLiteral("MOVIMENTACAO"), Mov::Name,
                               {QStringLiteral("ORDER BY %1").arg(Mov::TIPO)}, Periodo,
                               B.PipeMaster);
    PreparaMovimentosDoPeriodo(dm_, B.Q2, B.Pipe2, QStringLiteral("COMISSAO"), Com::Name, {},
                               Periodo, B.PipeMaster);
    PreparaTotais(B.Q3, B.Pipe3, Periodo);
    // No value is set here for the parameter. It bears the name of the employees' branch column,
    // so that the current row of QMaster can supply it.
    PreparaConsulta(B.Q4, B.Pipe4, QStringLiteral("FILIAL"),
                    {QStringLiteral("SELECT * FROM %1").arg(s::FILIAIS::Table),
                     QStringLiteral("WHERE %1=:%2").arg(s::FILIAIS::CODFILIAL, F::CODFILIAL)});

    // The branch the payroll is restricted to, for the templates' header: no row without one.
    PreparaConsulta(B.QID1, B.PipeId1, QStringLiteral("FILIALESCOLHIDA"),
                    {QStringLiteral("SELECT * FROM %1").arg(s::FILIAIS::Table),
                     QStringLiteral("WHERE %1=:%1").arg(s::FILIAIS::CODFILIAL)},
                    [&](zdb::Query &Q) {
                        // A null parameter makes the SQL comparison unknown for each branch, so no
                        // row matches and the pipeline stays empty.
                        if (Filial)
                            Q.ParamByName(s::FILIAIS::CODFILIAL).SetAsInteger(*Filial);
                        else
                            Q.ParamByName(s::FILIAIS::CODFILIAL).Clear();
                    });

    CarregaModeloAtual();
    // The month "Março" and the year "2024" give "Março de 2024".
    B.ExportaTexto(CbMes->currentText() + QStringLiteral(" de ") + EdAno->text(),
                   QStringLiteral("Periodo"));
}

// Nothing to print when no employee of the report has a movement or a commission in the
// period (a month before the company's first records, a branch without movements).
QString TFRelFolha::NadaAImprimir() {
    // While PreparaDados has not run, the filter is empty and this subselect covers every
    // employee.
    const QString Funcionarios =
        QStringLiteral("(SELECT %1 FROM %2 %3)")
            .arg(F::CODFUNCIONARIO, F::Table, filtroFuncionarios_.join(u' '));
    // The same employee column name is used for both procedures, so both must return a column of
    // that name.
    const auto Existe = [&](const char *Procedimento) {
        return QStringLiteral("EXISTS (SELECT 1 FROM %1(:DATAI, :DATAF) WHERE %2 IN %3)")
            .arg(QLatin1String(Procedimento), QLatin1String(Mov::CODFUNCIONARIO), Funcionarios);
    };
    // RDB$DATABASE is Firebird's one-row system table, so the count is 1 when either EXISTS holds
    // and 0 when neither does; no movement rows are fetched.
    zdb::Query Q;
    Q.SetDatabase(&dm_.Db);
    Q.SetTransaction(Host().QMaster.GetTransaction());
    Q.SetSQL({QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE"), Existe(Mov::Name),
              QStringLiteral("OR"), Existe(Com::Name)});
    ParametrosPeriodo(EdDatai, EdDataf)(Q);
    Q.Open();
    const bool Vazio = Q.Fields().front()->AsInteger() == 0;
    Q.Close();
    return Vazio ? QStringLiteral("Nenhum movimento no período.") : QString();
}
