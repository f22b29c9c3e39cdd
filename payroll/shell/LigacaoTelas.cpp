/*
 * Wires the employee list and the movement windows to each other through lambdas that open the
 * windows only when called.
 */
#include "payroll/shell/LigacaoTelas.h"

#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/URelMovFuncSalaraio.h"

// The lambdas hold dm by reference, so it must outlive the entries.
TEntradasFuncionario EntradasDaListaDeFuncionarios(TDm &dm) {
    return {
        .NovoMovimento = [&dm](const QString &Tipo) { NovoMovimentoDoFuncionario(dm, Tipo); },
        .CopiaMovimentacao = [&dm] { (new TFAddMovFunc(dm))->ShowModal(); },
        .ImprimeRecibo = [&dm] { (new TFRelMovFuncSalaraio(dm))->ShowModal(); },
    };
}

void LigaLocalizador(TDm &dm) {
    DefineLocalizador([&dm] { return FLocFunc.get(dm).ShowModal(); });
}
