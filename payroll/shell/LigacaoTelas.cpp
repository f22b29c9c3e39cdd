#include "payroll/shell/LigacaoTelas.h"

#include "payroll/data/UDm.h"
#include "payroll/movements/LocalizadorFuncionario.h"
#include "payroll/movements/UAddMovFunc.h"
#include "payroll/movements/UMovFuncionarioSimples.h"
#include "payroll/registries/ULocFunc.h"
#include "payroll/reports/URelMovFuncSalaraio.h"

TEntradasFuncionario EntradasDaListaDeFuncionarios() {
    return {
        .NovoMovimento = [](const QString &Tipo) { NovoMovimentoDoFuncionario(*Dm, Tipo); },
        .CopiaMovimentacao = [] { (new TFAddMovFunc(*Dm))->ShowModal(); },
        .ImprimeRecibo = [] { (new TFRelMovFuncSalaraio(*Dm))->ShowModal(); },
    };
}

void LigaLocalizador() {
    DefineLocalizador([] { return FLocFunc.get(*Dm).ShowModal(); });
}
