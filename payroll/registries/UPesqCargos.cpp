/*
 * Describes the positions list to TFPesquisa, which does the searching, drawing and key handling.
 */
#include "payroll/registries/UPesqCargos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UCargos.h"

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao(TDm &dm) {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Cargos\\Função");
    c.FonteTitulo = QStringLiteral("Arial");
    c.EtiquetaPesquisa = false;
    // Dataset and Fonte must belong together: the search runs on the first and the grid shows the
    // second.
    c.Dataset = &dm.QCargos;
    c.Fonte = &dm.DsCargos;
    c.Tabela = s::CARGOS::Table;
    c.Coluna = s::CARGOS::DESCRICAO;
    c.Colunas = {{s::CARGOS::CODCARGO, {}, 50}, {s::CARGOS::DESCRICAO, {}, 211}};
    c.Tamanho = {347, 373};
    c.NenhumEncontrado = QStringLiteral("Nenhum cargo encontrado");
    // TFCargos frees itself on closing, hence new without delete. dm is captured by reference and
    // must outlive the list.
    c.AbreCadastro = [&dm] { (new TFCargos(dm))->ShowModal(); };
    return c;
}
} // namespace

TFPesqCargos::TFPesqCargos(TDm &dm, QWidget *parent) : TFPesquisa(dm, Configuracao(dm), parent) {
    setObjectName(QStringLiteral("FPesqCargos"));
}
