/*
 * Describes the movement types list to TFPesquisa, with a third column for the type and a shadowed
 * title.
 */
#include "payroll/registries/UPesqTipoMov.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UTipoMov.h"

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao(TDm &dm) {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Tipos de Movimentação");
    c.SombraTitulo = true;
    c.Dataset = &dm.QTipoMovFunc;
    c.Fonte = &dm.DsTipoMovFunc;
    c.Tabela = s::TIPOMOVFUNC::Table;
    c.Coluna = s::TIPOMOVFUNC::DESCRICAO;
    // The widths add up to 57 + 265 + 31 = 353, within the 409 - 16 = 393 pixels that the body's
    // margins leave.
    c.Colunas = {{s::TIPOMOVFUNC::CODTIPOMOVFUNC, {}, 57},
                 {s::TIPOMOVFUNC::DESCRICAO, {}, 265},
                 {s::TIPOMOVFUNC::TIPO, {}, 31}};
    c.Tamanho = {409, 324};
    c.NenhumEncontrado = QStringLiteral("Nenhum tipo de movimentação encontrado");
    // The list has already put QTipoMovFunc into insert or edit when this runs.
    c.AbreCadastro = [&dm] { (new TFTipoMov(dm))->ShowModal(); };
    return c;
}
} // namespace

TFPesqTipoMov::TFPesqTipoMov(TDm &dm, QWidget *parent) : TFPesquisa(dm, Configuracao(dm), parent) {
    setObjectName(QStringLiteral("FPesqTipoMov"));
}
