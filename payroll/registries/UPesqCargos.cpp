#include "payroll/registries/UPesqCargos.h"

#include "database/ZelvoraSchema.h"
#include "payroll/data/UDm.h"
#include "payroll/registries/UCargos.h"

namespace s = zelvora::schema;

namespace {
TConfigPesquisa Configuracao() {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Cargos\\Função");
    c.FonteTitulo = QStringLiteral("Arial");
    c.EtiquetaPesquisa = false;
    c.Dataset = &Dm->QCargos;
    c.Fonte = &Dm->DsCargos;
    c.Tabela = s::CARGOS::Table;
    c.Coluna = s::CARGOS::DESCRICAO;
    c.Colunas = {{s::CARGOS::CODCARGO, {}, 50}, {s::CARGOS::DESCRICAO, {}, 211}};
    c.Tamanho = {347, 373};
    c.NenhumEncontrado = QStringLiteral("Nenhum cargo encontrado");
    c.AbreCadastro = [] { (new TFCargos())->ShowModal(); };
    return c;
}
} // namespace

TFPesqCargos::TFPesqCargos(QWidget *parent) : TFPesquisa(Configuracao(), parent) {
    setObjectName(QStringLiteral("FPesqCargos"));
}
