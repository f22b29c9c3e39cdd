#include "payroll/registries/UPesqTipoMov.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UTipoMov.h"

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao() {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Tipos de Movimentação");
    c.SombraTitulo = true;
    c.Dataset = &Dm->QTipoMovFunc;
    c.Fonte = &Dm->DsTipoMovFunc;
    c.Tabela = s::TIPOMOVFUNC::Table;
    c.Coluna = s::TIPOMOVFUNC::DESCRICAO;
    c.Colunas = {{s::TIPOMOVFUNC::CODTIPOMOVFUNC, {}, 57},
                 {s::TIPOMOVFUNC::DESCRICAO, {}, 265},
                 {s::TIPOMOVFUNC::TIPO, {}, 31}};
    c.Tamanho = {409, 324};
    c.NenhumEncontrado = QStringLiteral("Nenhum tipo de movimentação encontrado");
    c.AbreCadastro = [] { (new TFTipoMov())->ShowModal(); };
    return c;
}
} // namespace

TFPesqTipoMov::TFPesqTipoMov(QWidget *parent) : TFPesquisa(Configuracao(), parent) {
    setObjectName(QStringLiteral("FPesqTipoMov"));
}
