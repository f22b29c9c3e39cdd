#include "payroll/registries/UPesqCargos.h"

#include "payroll/data/UDm.h"
#include "payroll/registries/UCargos.h"

namespace {
TConfigPesquisa Configuracao() {
    TConfigPesquisa c;
    c.Titulo = QStringLiteral("Cargos\\Função");
    c.FonteTitulo = QStringLiteral("Arial");
    c.EtiquetaPesquisa = false;
    c.Dataset = &Dm->QCargos;
    c.Fonte = &Dm->DsCargos;
    c.Tabela = QStringLiteral("CARGOS");
    c.Coluna = QStringLiteral("DESCRICAO");
    c.Colunas = {{QStringLiteral("CODCARGO"), {}, 50}, {QStringLiteral("DESCRICAO"), {}, 211}};
    c.Tamanho = {347, 373};
    c.NenhumEncontrado = QStringLiteral("Nenhum cargo encontrado");
    c.AbreCadastro = [] { (new TFCargos())->ShowModal(); };
    return c;
}
} // namespace

TFPesqCargos::TFPesqCargos(QWidget *parent) : TFPesquisa(Configuracao(), parent) {
    setObjectName(QStringLiteral("FPesqCargos"));
}
