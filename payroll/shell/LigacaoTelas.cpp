#include "payroll/shell/LigacaoTelas.h"

#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/URelMovFuncSalaraio.h"

TEntradasFuncionario EntradasDaListaDeFuncionarios() {
    return {
        .NovoMovimento = NovoMovimentoDoFuncionario,
        .CopiaMovimentacao = [] { (new TFAddMovFunc)->ShowModal(); },
        .ImprimeRecibo = [] { (new TFRelMovFuncSalaraio)->ShowModal(); },
    };
}

void LigaLocalizador() {
    DefineLocalizador([] { return FLocFunc->ShowModal(); });
}
