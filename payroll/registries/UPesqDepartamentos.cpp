/*
 * Describes the departments list to TFPesquisa, which supplies all the behaviour.
 */
#include "payroll/registries/UPesqDepartamentos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UDepartamentos.h"

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao(TDm &dm) {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Departamentos");
    c.Dataset = &dm.QDepartamentos;
    c.Fonte = &dm.DsDepartamentos;
    // The search matches Coluna in Tabela, and closing restores the full list from the same pair,
    // so both must fit Dataset.
    c.Tabela = s::DEPARTAMENTOS::Table;
    c.Coluna = s::DEPARTAMENTOS::DESCRICAO;
    c.Colunas = {{s::DEPARTAMENTOS::CODDEPARTAMENTO, {}, 51},
                 {s::DEPARTAMENTOS::DESCRICAO, {}, 202}};
    c.Tamanho = {322, 369};
    c.NenhumEncontrado = QStringLiteral("Nenhum departamento encontrado");
    // Runs once the list has put QDepartamentos into insert or edit; the screen starts no record
    // itself and is freed when it closes.
    c.AbreCadastro = [&dm] { (new TFDepartamentos(dm))->ShowModal(); };
    return c;
}
} // namespace

TFPesqDepartamentos::TFPesqDepartamentos(TDm &dm, QWidget *parent)
    : TFPesquisa(dm, Configuracao(dm), parent) {
    setObjectName(QStringLiteral("FPesqDepartamentos"));
}
