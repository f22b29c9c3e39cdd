#include "payroll/registries/UPesqTipoMov.h"

#include "payroll/data/UDm.h"
#include "payroll/registries/UTipoMov.h"

namespace {
TConfigPesquisa Configuracao() {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Tipos de Movimentação");
    c.SombraTitulo = true;
    c.Dataset = &Dm->QTipoMovFunc;
    c.Fonte = &Dm->DsTipoMovFunc;
    c.Tabela = QStringLiteral("TIPOMOVFUNC");
    c.Coluna = QStringLiteral("DESCRICAO");
    c.Colunas = {{QStringLiteral("CODTIPOMOVFUNC"), {}, 57},
                 {QStringLiteral("DESCRICAO"), {}, 265},
                 {QStringLiteral("TIPO"), {}, 31}};
    c.Tamanho = {409, 324};
    c.NenhumEncontrado = QStringLiteral("Nenhum tipo de movimentação encontrado");
    c.AbreCadastro = [] { (new TFTipoMov())->ShowModal(); };
    return c;
}
} // namespace

TFPesqTipoMov::TFPesqTipoMov(QWidget *parent) : TFPesquisa(Configuracao(), parent) {
    setObjectName(QStringLiteral("FPesqTipoMov"));
}
