/*
 * Builds the movement report from two queries over the same rows: a detail list in QMaster and
 * totals per type in QID1. Both share the joins, the date range and the optional type filter held
 * in Juncoes, so the totals match the listed movements. The constructor opens the list of types
 * for the picker; PreparaDados checks the dates, prepares both queries and then loads the
 * template.
 */
#include "payroll/reports/URelVales.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/reports/UBuilder.h"
#include "payroll/ui/PeriodoReferencia.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLookupComboBox.h"
#include "platform/dbcontrols/MaskEdit.h"
#include "platform/forms/Hourglass.h"
#include "shared/BtnMetal.h"

#include <QCheckBox>

namespace s = zelvora::schema;
namespace MF = s::MOVFUNCIONARIO;
namespace F = s::FUNCIONARIOS;
namespace TM = s::TIPOMOVFUNC;

TFRelVales::TFRelVales(TDm &dm, QWidget *parent)
    : TFRelatorioPeriodo(dm, QStringLiteral("FRelVales"),
                         {QStringLiteral("Por tipo"), QStringLiteral("Cbtipo"), &dm.DsTipoMovFunc,
                          TM::CODTIPOMOVFUNC, TM::DESCRICAO},
                         parent),
      Cbtipo(CbEscolha) {
    // Lives to the end of the constructor, so it covers the opening of the type list.
    const zforms::Hourglass ampulheta;
    dm.AbreQuery(dm.QTipoMovFunc, true);
}

// In the totals a null TIPOMOV fails the = '%' test and takes the other branch: a '%' movement of
// 10, a '$' one of 50 and one of 20 without TIPOMOV, all of one type and TIPO, give MOVIMENTOS 3,
// PERCENTUAIS 1 and VALOR 70. Grouping is by TIPO and description, so a type used with two TIPO
// values gets two rows.
void TFRelVales::PreparaDados() {
    // Both dates before anything runs: a field that is not a date stops here.
    const auto Periodo = ParametrosPeriodo(EdDatai, EdDataf);
    TFBuilder &B = Host();

    // The movements of the period with an employee and a type, of one type with "Por tipo".
    QStringList Juncoes = {
        QStringLiteral("JOIN %1 F ON (F.%2 = MF.%3)")
            .arg(F::Table, F::CODFUNCIONARIO, MF::CODFUNCIONARIO),
        QStringLiteral("JOIN %1 TM ON (TM.%2 = MF.%3)")
            .arg(TM::Table, TM::CODTIPOMOVFUNC, MF::CODTIPOMOVFUNC),
        QStringLiteral("WHERE MF.%1 >= :DATAI AND MF.%1 <= :DATAF").arg(MF::DATA)};
    // The AND continues the WHERE, so this entry must come right after it in Juncoes. The + binds
    // tighter than <<, so the condition and its code are added as one entry.
    if (Cbtipo->isChecked())
        Juncoes << QStringLiteral("AND MF.%1 = ").arg(MF::CODTIPOMOVFUNC) +
                       QString::number(CodigoAtual(
                           dm_.QTipoMovFunc, s::TIPOMOVFUNC::CODTIPOMOVFUNC,
                           QStringLiteral(
                               "Nenhum tipo de movimento para escolher em \"Por tipo\".")));
    PreparaConsulta(B.QMaster, B.PipeMaster, QStringLiteral("MOVIMENTACAO"),
                    QStringList{QStringLiteral("SELECT MF.*, F.%1, F.%2, TM.%3 AS TIPO FROM %4 MF")
                                    .arg(F::NOME, F::CODFILIAL, TM::DESCRICAO, MF::Table)} +
                        Juncoes + QStringList{QStringLiteral("ORDER BY F.%1").arg(F::NOME)},
                    Periodo);
    // The same movements per type: how many, how many in "%", the sum of the "$" ones (a
    // movement without TIPOMOV counts as "$", as in the pay calculation).
    PreparaConsulta(
        B.QID1, B.PipeId1, QStringLiteral("TOTAISPORTIPO"),
        QStringList{
            QStringLiteral("SELECT TM.%1, MF.%2, COUNT(*) AS MOVIMENTOS,")
                .arg(TM::DESCRICAO, MF::TIPO),
            QStringLiteral("SUM(IIF(MF.%1 = '%', 1, 0)) AS PERCENTUAIS,").arg(MF::TIPOMOV),
            QStringLiteral("SUM(IIF(MF.%1 = '%', 0, MF.%2)) AS VALOR").arg(MF::TIPOMOV, MF::VALOR),
            QStringLiteral("FROM %1 MF").arg(MF::Table)} +
            Juncoes +
            QStringList{QStringLiteral("GROUP BY MF.%1, TM.%2").arg(MF::TIPO, TM::DESCRICAO),
                        QStringLiteral("ORDER BY MF.%1, TM.%2").arg(MF::TIPO, TM::DESCRICAO)},
        Periodo);

    CarregaModeloAtual();
    B.ExportaTexto(TextoPeriodo(EdDatai, EdDataf), QStringLiteral("Periodo"));
}

// The totals need no test: they read the same rows, and GROUP BY over none yields none.
QString TFRelVales::NadaAImprimir() {
    return Host().QMaster.IsEmpty() ? QStringLiteral("Nenhum movimento no período.") : QString();
}
