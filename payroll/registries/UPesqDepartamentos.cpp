#include "payroll/registries/UPesqDepartamentos.h"

#include "payroll/data/UDm.h"
#include "payroll/registries/UDepartamentos.h"

namespace {
TConfigPesquisa Configuracao() {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Departamentos");
    c.Dataset = &Dm->QDepartamentos;
    c.Fonte = &Dm->DsDepartamentos;
    c.Tabela = QStringLiteral("DEPARTAMENTOS");
    c.Coluna = QStringLiteral("DESCRICAO");
    c.Colunas = {{QStringLiteral("CODDEPARTAMENTO"), {}, 51},
                 {QStringLiteral("DESCRICAO"), {}, 202}};
    c.Tamanho = {322, 369};
    c.NenhumEncontrado = QStringLiteral("Nenhum departamento encontrado");
    c.AbreCadastro = [] { (new TFDepartamentos())->ShowModal(); };
    return c;
}
} // namespace

TFPesqDepartamentos::TFPesqDepartamentos(QWidget *parent) : TFPesquisa(Configuracao(), parent) {
    setObjectName(QStringLiteral("FPesqDepartamentos"));
}
